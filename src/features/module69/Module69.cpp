/*
 * Carries the group match between the server and the views. Notifications reach the command, which
 * checks the body's type and calls a send method of the proxy; replies come back through the
 * handlers the proxy binds when it is registered. Board and ranking replies are first turned into
 * plain records by BuildResult and BuildRows, then handed on without being kept. Panels, board and
 * scene are looked up when a reply arrives, and one that is not there is passed over. The scene
 * variant is the one value of a reply that stays, in Module69Data's static state.
 */
#include "features/module69/Module69.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "features/messages/MainConnection.h"
#include "features/module69/Module69Data.h"
#include "features/module69/Module69Names.h"
#include "features/module69/Module69Views.h"
#include "features/names/FeatureNames.h"
#include "features/requesthub/HubNotes.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0328.h"
#include "net/messages/Msg0329.h"
#include "net/messages/Msg0333.h"
#include "net/messages/Msg0334.h"
#include "net/messages/Msg0335.h"
#include "net/messages/Msg0338.h"
#include "net/messages/Msg0344.h"
#include "net/messages/Msg0390.h"
#include "net/messages/Msg1054.h"
#include "net/messages/Msg1064.h"
#include "net/messages/Msg1066.h"
#include "scene/SceneNames.h"
#include "scene/entry/MapEntryNotes.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/widgets/SpriteNumber.h"

namespace features {

namespace {

namespace n = names;
using framework::AppFacade;
using framework::TextTable;

constexpr engine::Color kOwnColour(0, 1, 0, 1);
constexpr engine::Color kInfoLineColour(0.0941176f, 1, 0, 1);
constexpr int32_t kNumberWidth = 150;
constexpr int32_t kNumberHeight = 44;
constexpr int32_t kResultTextBase = 100750;
// The page the scene forwards from the info panel's page buttons on the map
// is this module's rank-page request.
static_assert(std::string_view(scene::names::kMap30201ValueNote) == Module69Notes::RequestRankPage);

// Closing travels on the same kWindowOpen notification as opening, so the -1 and 2 in the request
// are what sets a close apart. The list code's OpenWindow sends 0 in the first place and a mode of
// 0 or 1 in the second.
void CloseWindow(const char* name) {
    framework::Send(AppFacade::Instance(), framework::kWindowOpen, framework::WindowOpenRequest{name, -1, 2, {}});
}

IModule68Board* Board() { return engine::Service<IModule68Board>::Get(); }

// Empty both without a local player and without an ExtraText. RowOf reads an empty own name as "no
// row is mine", so callers need no check of their own.
std::string OwnName() {
    auto& own = framework::DataManager::Instance().LocalPlayer;
    return own && own->ExtraText ? *own->ExtraText : std::string();
}

// Without a local player this gives 0, which is not kMapId, so the map test in OnMsg0333 simply
// fails.
int32_t OwnMapId() {
    auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->MapId : 0;
}

// The colours of the rows' groups: the own group is read once, the first
// time a row needs it.
class GroupColours {
public:
    engine::Color operator()(int64_t groupId) {
        // The optional marks "not read yet", because 0 is a valid answer of OwnGroupId: with a
        // plain 0 as the mark, a player without a group would be looked up again for each row. A
        // new object is made for each list, so a change of group shows in the next reply.
        if (!own_) own_ = Module69Data::OwnGroupId();
        return Module69Data::GroupColour(groupId, *own_);
    }

private:
    std::optional<int64_t> own_;
};

// Makes one row for either ranking list. Without withValues, as for Msg0333, groupValue and
// thirdNumber keep InfoEntry's defaults and no row is marked as the player's own.
InfoEntry RowOf(const net::Msg1066& e, bool withValues, const std::string& ownName, GroupColours& groupColour) {
    InfoEntry entry;
    entry.firstNumber = e.number;
    entry.name = e.name;
    entry.scoreText = std::to_string(e.score);
    entry.id = e.id;
    // The own row is found by name, as the id of a row is a group's. The test for an empty own
    // name matters: without it, a row with an empty name would turn green while there is no local
    // player.
    const bool own = withValues && !ownName.empty() && e.name == ownName;
    if (withValues) {
        entry.groupValue = e.valueA;
        entry.thirdNumber = e.valueB;
    }
    // The conditional asks for a group colour only when the row is not the own one. The row's id
    // is compared as a group id: the own group's rows are white, the others red.
    const engine::Color colour = own ? kOwnColour : groupColour(e.id);
    entry.colours[0] = entry.colours[1] = entry.colours[2] = colour;
    return entry;
}

}  // namespace

// ---------------------------------------------------------------- proxy

Module69Proxy::Module69Proxy() : framework::Proxy(std::string(NAME)) { connection_ = MainConnectionAtStart(NAME); }

void Module69Proxy::OnRegister() {
    // Bound once the facade holds the proxy, so that the handlers follow its
    // life (a replaced proxy hears nothing more).
    if (listening_) return;
    // Set before binding and never cleared, so a second OnRegister on the same proxy binds
    // nothing. Bound twice, each reply would run its handler twice.
    listening_ = true;
    framework::OnReply(this, &Module69Proxy::OnMsg0328);
    // Bound by packet id with the raw packet, since the handler reads nothing from it. The other
    // six replies are bound by their message type.
    framework::OnPacketReply(this, n::kModule69CloseReplyId, &Module69Proxy::OnPlainReply);
    framework::OnReply(this, &Module69Proxy::OnMsg0335);
    framework::OnReply(this, &Module69Proxy::OnMsg0333);
    framework::OnReply(this, &Module69Proxy::OnMsg0338);
    framework::OnReply(this, &Module69Proxy::OnMsg0344);
    framework::OnReply(this, &Module69Proxy::OnMsg0390);
}

void Module69Proxy::SendMsg0329(int32_t value) {
    net::Msg0329 m;
    m.value = value;
    SendOnMainConnection(connection_, m);
}

void Module69Proxy::SendCommand10400317() {
    SendOnMainConnection(connection_, framework::CommandRequest(n::kModule69EnterCommand));
}

// The page goes out as given. Keeping it from falling below 0 is the work of
// Module69Data::StepRankPage, not of this method.
void Module69Proxy::SendMsg0334(int32_t value) {
    net::Msg0334 m;
    m.page = value;
    SendOnMainConnection(connection_, m);
}

// Flattens the reply's groups into one list with three slots each, so slot j of group g is
// Members[3 * g + j]. With groups of 2 and 4 members the list has 6 slots: the third slot of the
// first group stays blank and the fourth member of the second group is left out.
Module69Result Module69Proxy::BuildResult(const net::Msg0328& m) {
    Module69Result r;
    r.Stage = m.stage;
    r.Mode = m.mode;
    r.MarkedId = m.markedId;
    size_t zeros = 0;
    r.Ids.reserve(std::max<size_t>(m.ids.size(), 3));
    for (size_t i = 0; i < m.ids.size(); ++i) {
        r.Ids.push_back(m.ids[i]);
        if (m.ids[i] == 0) ++zeros;
    }
    // True when at least one id is not 0. It compares with the reply's own count, before the
    // padding below: {0, 7} gives 1 < 2, true; {0, 0} gives 2 < 2 and an empty list 0 < 0, both
    // false.
    r.HasIds = zeros < m.ids.size();
    while (r.Ids.size() < 3) r.Ids.push_back(0);
    r.Members.reserve(3 * m.groups.size());
    // Read in turn: each group is made for its turn only, not kept in the
    // message beside the slots made of it.
    for (const auto& group : m.groups) {
        // A null group counts as one without members and still yields three blank slots. Skipping
        // it would shift the slots of the groups after it.
        const size_t count = group ? group->members.size() : 0;
        for (size_t j = 0; j < 3; ++j) {
            Module69Slot member;
            if (j < count) {
                const net::Msg1054* e = group->members[j].get();
                if (e) {
                    member.Id = e->id;
                    member.Name = e->name;
                    // Only members that get a slot are compared, so a marked fourth member leaves
                    // MarkedName empty. If several members match, the last one gives the name.
                    if (member.Id == r.MarkedId) r.MarkedName = member.Name;
                }
            }
            r.Members.push_back(std::move(member));
        }
    }
    return r;
}

void Module69Proxy::OnMsg0328(const net::Msg0328& m) {
    const Module69Result result = BuildResult(m);
    if (IModule68Board* board = Board()) board->Show(result);
}

// The reply's arrival is the whole message. The board comes last, so a missing board does not keep
// the two windows open.
void Module69Proxy::OnPlainReply(const framework::NetPacket&) {
    CloseWindow(n::kModule65WindowName);
    CloseWindow(n::kModule42WindowName);
    if (IModule68Board* board = Board()) board->Close();
}

// The own name is read once for the whole list. Null entries are skipped, so there may be fewer
// rows than entries in the message.
std::vector<InfoEntry> Module69Proxy::BuildRows(const net::Msg0335& m) {
    const std::string ownName = OwnName();
    std::vector<InfoEntry> rows;
    rows.reserve(m.entries.size());
    GroupColours groupColour;
    for (const auto& e : m.entries)
        if (e) rows.push_back(RowOf(*e, true, ownName, groupColour));
    return rows;
}

// Passes an empty own name along with withValues off, so the colours here come from the group
// alone.
std::vector<InfoEntry> Module69Proxy::BuildRows(const net::Msg0333& m) {
    std::vector<InfoEntry> rows;
    rows.reserve(m.entries.size());
    GroupColours groupColour;
    for (const auto& e : m.entries)
        if (e) rows.push_back(RowOf(*e, false, {}, groupColour));
    return rows;
}

// Fills an info panel that already exists in the scene. When none is found the rows are dropped,
// and a panel opened later stays without them until the next reply.
void Module69Proxy::OnMsg0335(const net::Msg0335& m) {
    std::vector<InfoEntry> rows = BuildRows(m);
    engine::Handle<InfoPanel> panel = engine::FindObjectOfType<InfoPanel>();
    if (!panel) return;
    panel->SetLayout(n::kModule69InfoLayout);
    panel->SetSubLayout(std::move(rows));
    panel->SetSecondTexts("", "", "");
    panel->SetTexts(TextTable::GetText(n::kModule69TextHeaderRank), TextTable::GetText(n::kModule69TextHeaderName),
                    TextTable::GetText(n::kModule69TextHeaderScore));
    panel->SetColoredText(TextTable::GetText(n::kModule69TextTimeLeft), kInfoLineColour);
}

// One reply serves three displays, tried in order: mode 1 shows the big countdown number,
// otherwise a live board gets its timer started, and only when neither applies is the ranking
// panel filled. Rows are built on that last path only.
void Module69Proxy::OnMsg0333(const net::Msg0333& m) {
    // Mode 1 ends here even when there is no number widget to show it, so such a reply never
    // reaches the board or the ranking.
    if (m.mode == 1) {
        if (ui::TimedSpriteNumber* number = ui::TimedSpriteNumber::Instance())
            number->Show(m.remainingSeconds, framework::AssetPaths::SimplePath(n::kModule69CountdownTexture),
                         kNumberWidth, kNumberHeight, true);
        return;
    }
    // Having no board is an ordinary case here: the reply then goes on to the ranking panel.
    IModule68Board* board = engine::Service<IModule68Board>::Find();
    if (board && board->IsLive()) {
        board->StartTimer(m.remainingSeconds);
        return;
    }
    std::vector<InfoEntry> rows = BuildRows(m);
    Module69RankPanel* panel = Module69RankPanel::Instance();
    if (!panel) return;
    panel->SetValues(TextTable::GetText(n::kModule69TextRankTitle), std::to_string(m.valueA), std::to_string(m.valueB));
    panel->SetEntries(std::move(rows));
    // Reached only when the ranking panel exists, because of the return above. Elsewhere than on
    // the match's own map the ranking is still filled, but the countdown text is not touched.
    if (OwnMapId() == Module69Data::kMapId)
        if (Module69CountdownLabel* label = Module69CountdownLabel::Instance())
            label->SetMapText(TextTable::GetText(n::kModule69TextCountdown) +
                              framework::DateTimeText::Instance().FormatMinSec(m.remainingSeconds));
}

// The ranking panel and the countdown label are closed before the text is chosen, so they go away
// even when the result names no text and no dialog follows.
void Module69Proxy::OnMsg0338(const net::Msg0338& m) {
    if (Module69RankPanel::Current) Module69RankPanel::Current->Close();
    if (Module69CountdownLabel::Current) Module69CountdownLabel::Current->Close();
    // The server's two results pick the text; a pair past the text ids' range
    // shows no dialog.
    const int64_t textId = int64_t(m.resultA) + 2 * int64_t(m.resultB) + kResultTextBase;
    // Results 1 and 1 give 1 + 2 + 100750 = 100753. The sum is made in 64 bits because a large
    // result would overflow an int32: 2000000000 for resultB alone gives 4000100750. Past this
    // test the cast to int32 below loses nothing.
    if (textId < std::numeric_limits<int32_t>::min() || textId > std::numeric_limits<int32_t>::max()) {
        engine::Debug::LogWarning("Module69: result " + std::to_string(m.resultA) + "/" + std::to_string(m.resultB) +
                                  " names no text");
        return;
    }
    ui::DialogCallback confirmed;
    // The callback is a static method, so the dialog holds no pointer to the proxy and can be
    // confirmed after the proxy has been replaced.
    confirmed += engine::Callback<void()>(&Module69Proxy::OnResultConfirmed);
    ui::ConfirmDialog::Instance()->Show(TextTable::GetTextById(int32_t(textId)), std::move(confirmed),
                                        TextTable::GetText(n::kModule69TextResultButton), {}, 0, false, 24, 400, 250);
}

void Module69Proxy::OnResultConfirmed() { framework::Send(AppFacade::Instance(), HubNote::Command10400902); }

void Module69Proxy::OnMsg0344(const net::Msg0344& m) {
    // Only the value 1 spawns; any other value makes the reply do nothing.
    if (m.spawn != 1) return;
    if (IModule69Scene* scene = engine::Service<IModule69Scene>::Get()) scene->SpawnConfiguredObjects();
}

void Module69Proxy::OnMsg0390(const net::Msg0390& m) {
    // Must be set before the load, since SceneDataName reads Variant to build the file name. The
    // load also allows the marker walk to start again.
    Module69Data::Variant = m.variant;
    Module69Data::LoadSceneData(true);
}

// ---------------------------------------------------------------- command

void Module69Command::Execute(framework::INotification& notification) {
    // May be null, so each branch tests it before sending. The body is checked first, which means
    // a wrong type is logged even when there is no proxy.
    auto proxy = framework::RetrieveProxy<Module69Proxy>();
    if (Module69Note::Submit.Matches(notification)) {
        // An int32 body only: any other type is refused, not converted.
        const int32_t* value = notification.Body().TryAs<int32_t>();
        if (!value) {
            engine::Debug::Log("Module69: the submit's body is no int32; nothing sent");
            return;
        }
        if (proxy) proxy->SendMsg0329(*value);
    } else if (Module69Note::Enter.Matches(notification)) {
        if (proxy) proxy->SendCommand10400317();
    } else if (scene::kMap30201ValueNote.Matches(notification)) {
        const int32_t* page = notification.Body().TryAs<int32_t>();
        if (!page) {
            engine::Debug::Log("Module69: the rank page's body is no int32; nothing sent");
            return;
        }
        if (proxy) proxy->SendMsg0334(*page);
    }
}

// ---------------------------------------------------------------- registration

void RegisterModule69() {
    // These three names have to match the branches of Execute: a name without a branch runs the
    // command to no effect, and a branch whose name is not listed here is not reached through this
    // entry.
    framework::AppFacade::SetCommandEntry<Module69Command>(
        framework::CommandSlot::Module69Command,
        {Module69Note::Submit.Name(), Module69Note::Enter.Name(), scene::kMap30201ValueNote.Name()});
    framework::AppFacade::SetProxyEntry<Module69Proxy>(framework::ProxySlot::Module69Proxy);
    engine::Class<Module69PuzzleWindow>(n::kModule69PuzzleName).Base<ui::WindowBase>();
}

}  // namespace features
