/*
 * Turns server messages into shared state in Module33Data and shows it in a paged summary window,
 * a ranking window, a small member panel and a banner. User actions travel as notifications to
 * Module33Command, which calls Module33Proxy, which writes the request to the main connection.
 * Replies come back to the proxy's handlers; these store their data first and then send a change
 * notification without it, so the windows behind the mediators read Module33Data again. The member
 * panel and the banner have no mediator: the proxy calls them directly. RegisterModule33 ties the
 * command, the proxy, the window names and the reflected types together, and
 * InstallModule33Services offers the panel and a threshold to other screens.
 */
#include "features/module33/Module33.h"

#include <algorithm>
#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/messages/MainConnection.h"
#include "features/models/ModelPreview.h"
#include "features/module33/Module33Names.h"
#include "features/module33/ValueSelector.h"
#include "features/windows/WindowWidgets.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SocketClient.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityTable.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0575.h"
#include "net/messages/Msg0577.h"
#include "net/messages/Msg0578.h"
#include "net/messages/Msg0584.h"
#include "net/messages/Msg0585.h"
#include "net/messages/Msg0588.h"
#include "net/messages/Msg0589.h"
#include "net/messages/Msg0590.h"
#include "net/messages/Msg0591.h"
#include "net/messages/Msg1059.h"
#include "net/messages/Msg1095.h"
#include "net/messages/Msg1098.h"
#include "net/messages/Msg1100.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/notice/NoticeManager.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/ObjectPairPopup.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TwoStateToggle.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interaction/UIGridLayout.h"
#include "uikit/text/UILabel.h"
#include "uikit/text/UITextLayout.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::AppFacade;
using framework::TextTable;
using ui::UIFactory;

// The 64-bit parameter lets entity ids and 32-bit numbers share one conversion without narrowing.
std::string Dec(int64_t v) { return std::to_string(v); }
// A player's name as typed: its brackets are no colour codes.
std::string Shown(const std::string& name) { return uikit::UITextLayout::EscapeSymbols(name); }
std::string Text(int32_t id) { return TextTable::GetTextById(id); }

// Asks for a window by name through the facade instead of making it here. Argument and mode are
// passed on unchanged, and the request's last member stays empty.
void OpenRequest(const char* name, int32_t argument, int32_t mode) {
    framework::Send(AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{name, argument, mode, {}});
}

// Prefers the installed notice service and falls back to the NoticeManager singleton, so a notice
// does not depend on a service being installed.
void Notice(int32_t textId) {
    if (auto* notices = engine::Service<framework::INoticeService>::Find())
        notices->Show(Text(textId));
    else
        ui::NoticeManager::Instance().Show(Text(textId));
}

// An exact boxed entry of a body table; none when missing or of another type.
template <class T>
std::optional<T> Exact(const BodyTable& body, const char* key) {
    // No conversion is tried: a page id boxed as int32_t gives none when read as int64_t, even
    // though its value would fit. Whoever fills a table for RequestPage or SendJoin must box the
    // exact types.
    auto it = body.find(key);
    if (it == body.end()) return std::nullopt;
    if (const T* v = it->second.TryAs<T>()) return *v;
    return std::nullopt;
}

// Any number or numeric text of a body table as a whole number; 0 when
// missing or not a number.
int64_t Number(const BodyTable& body, const char* key) {
    auto it = body.find(key);
    if (it == body.end()) return 0;
    const engine::Value& v = it->second;
    if (const auto* a = v.TryAs<int32_t>()) return *a;
    if (const auto* b = v.TryAs<int64_t>()) return *b;
    // The cast drops the fraction, so 2.9 becomes 2 and -2.9 becomes -2.
    if (const auto* c = v.TryAs<double>()) return int64_t(*c);
    if (const auto* d = v.TryAs<float>()) return int64_t(*d);
    if (const auto* s = v.TryAs<std::string>()) {
        // from_chars reads leading digits and leaves out untouched when it fails: "12abc" gives
        // 12, while "abc", " 12", "+5", an empty text or a number too large for 64 bits gives 0.
        int64_t out = 0;
        std::from_chars(s->data(), s->data() + s->size(), out);
        return out;
    }
    return 0;
}

// The two part keys of the item helpers (the look's slots 2 and 11).
int32_t PartKeyA() { return ui::ItemUtil::TypeConstants()[1]; }
// The slots are counted from one in the comment above and from zero here: slot 2 is index 1 and
// slot 11 is index 10.
int32_t PartKeyB() { return ui::ItemUtil::TypeConstants()[10]; }

// Lends the table without taking a share in it: the pointer is null for an empty handle and is
// valid only while the caller keeps its shared pointer.
const framework::JsonValue* Root(const std::shared_ptr<const framework::JsonValue>& t) { return t.get(); }

// The players of the scene whose ids are listed get the mark.
void MarkScenePlayers(const std::vector<int64_t>& ids, int64_t mark) {
    // The scene is walked and each player looked up in ids, so a listed player who is not in the
    // scene is passed over. Players who are not listed keep the mark they had.
    for (const auto& [key, entity] : ui::EntityRegistry::Second()) {
        if (!entity) continue;
        // Entities that are not players, or have no data yet, fail this cast and are skipped.
        auto* player = dynamic_cast<framework::PlayerData*>(entity->GetData());
        if (player && std::find(ids.begin(), ids.end(), player->EntityId) != ids.end()) player->SideMark = mark;
    }
}

// The page's main player, as its model preview shows it.
std::shared_ptr<framework::PlayerData> PlayerOf(const net::Msg1059& m) {
    auto p = std::make_shared<framework::PlayerData>();
    // The id has to come through unchanged, because ShowSummary takes 0 here to mean that the page
    // has no player.
    p->EntityId = m.entityId;
    p->Kind = framework::EntityKind::Kind259;
    p->ExtraText = m.name;
    p->Field5 = m.iconNumber;
    p->KindText = n::kModule33KindText;
    p->ModelName = Dec(m.iconNumber);
    p->InScene = false;
    // Taken by reference, since a copy would lose the three numbers written below. The summary
    // cell reads DisplayNumber back for its number label and PopupNumber for the player menu.
    Module33PlayerState& s = Module33StateOf(*p);
    s.DisplayNumber = m.level;
    s.NumberB = m.secondValue;
    s.PopupNumber = m.number;
    return p;
}

// A sprite of the module's art (or of the badge's bundle).
std::string ArtPath(const char* asset, const char* bundle = n::kModule33ArtBundle) {
    // The folder stays the module's own even when another bundle is named, as happens for the
    // badge. ReleaseBundle builds its path from the same folder.
    return framework::AssetPaths::BundlePathMapped(bundle, asset, n::kModule33ArtFolder);
}

// The path must already be resolved, usually by ArtPath. An empty path gives a sprite whose image
// is set later, as the ranking medal does.
engine::Handle<ui::GameSprite> ArtSprite(engine::GameObject* parent, const std::string& path, float x, float y, float z,
                                         int w, int h, int depth) {
    auto s = UIFactory::CreateSprite(parent, path, x, y, z, w, h);
    s->SetDepth(depth);
    return s;
}

// Gives a bundle back by its path. Callers first destroy the sprites they took from it and release
// it last.
void ReleaseBundle(const char* bundle) {
    framework::ResourceLoader::Instance().Release(framework::AssetPaths::BundlePath(bundle, n::kModule33ArtFolder));
}

// The player menu's record of a player of the page: its id, its name and
// its popup number.
std::shared_ptr<ui::PlayerRef> PopupRecord(int64_t id, const std::string& name, int32_t popupNumber) {
    auto r = std::make_shared<ui::PlayerRef>();
    r->id = id;
    r->name = name;
    // The menu's level member carries the popup number, which is a different value from the level
    // shown beside a name in the list.
    r->level = popupNumber;
    return r;
}

// The player menu for the record, placed under the cell.
void ShowPlayerMenu(const std::shared_ptr<ui::PlayerRef>& record, const Vector3& at) {
    // Without a popup instance the click has no effect.
    ui::ObjectPairPopup* popup = ui::ObjectPairPopup::Instance();
    if (!popup) return;
    popup->Show(&ui::ObjectPairPopup::OptionsB(), record);
    // This is a local position, so it is measured from the popup's parent and not from the label
    // that was clicked.
    popup->transform()->SetLocalPosition(at);
}

// ---- texts and layout
constexpr int32_t kTextStatus = 107585, kTextHeader = 107586, kTextBack = 107587, kTextFooter = 107588,
                  kTextFirstPage = 107589, kTextLastPage = 107590, kTextNoPlayer = 107591, kTextTitle = 107592,
                  kTextSupport = 107593, kTextTotal = 107594, kTextNoAmount = 107595, kTextEnded = 107596,
                  kTextJoin = 107597, kTextRanking = 107598, kTextRankTitle = 107599, kTextNumber = 105452,
                  kTextState = 110306;
// The first four texts form a table of own or other player against won or lost, from which
// HandleEvent picks one. The fifth is a format that takes the event's value.
constexpr int32_t kEventOwnWon = 106907, kEventOwnLost = 106906, kEventOtherWon = 106909, kEventOtherLost = 106908,
                  kEventAmount = 106910;
// The page dots' grid: 30 x 30 cells about the centre.
constexpr float kDotCell = 30.0f;
constexpr int kDotPivot = 4;

}  // namespace

// The parameter types are part of the contract: RequestPage accepts only an int64_t id and an
// int32_t mode, and these parameters box exactly those. Id 0 is used when no particular page is
// known, as on opening and closing the window.
BodyTable Module33PageRequest(int64_t pageId, int32_t mode) {
    return BodyTable{{n::kModule33KeyId, pageId}, {n::kModule33KeyMode, mode}};
}

// ================================================================ proxy

Module33Proxy::Module33Proxy() : framework::Proxy(std::string(NAME)) {
    // There may be no connection yet at this point, so SendCommand looks for one again when it
    // finds this empty.
    connection_ = MainConnectionAtStart(NAME);
    using framework::OnPacketReply;
    using framework::OnReply;
    // Bound by reply id with the raw packet as argument, unlike the typed handlers below, whose
    // message type selects the reply.
    OnPacketReply(this, n::kModule33Module42CloseReplyId, &Module33Proxy::HandleModule42Close,
                  framework::ReplyCodes::Any);
    // Any result code is let through because HandleSummary deals with a non-zero one itself.
    OnReply(this, &Module33Proxy::HandleSummary, framework::ReplyCodes::Any);
    OnReply(this, &Module33Proxy::HandleRanking);
    OnReply(this, &Module33Proxy::HandleMembers);
    OnReply(this, &Module33Proxy::HandleState);
    OnPacketReply(this, n::kModule33AckReplyId, &Module33Proxy::HandleAck, framework::ReplyCodes::Any);
    OnReply(this, &Module33Proxy::HandlePair);
    OnReply(this, &Module33Proxy::HandleEvent);
}

void Module33Proxy::SendOn(net::MessageBase& message) { SendOnMainConnection(connection_, message); }

void Module33Proxy::SendCommand(int32_t commandId) {
    // A connection found late is kept, so later commands do not search again.
    if (!connection_) connection_ = MainConnectionIfAny();
    if (!connection_) {
        // The command is dropped and not queued: once a connection exists, the caller has to ask
        // again.
        engine::Debug::Log("Module33: no game connection; command " + Dec(commandId) + " dropped");
        return;
    }
    connection_->Send(framework::CommandRequest(commandId));
}

void Module33Proxy::SendOpenRequest() { SendCommand(n::kModule33OpenCommand); }

bool Module33Proxy::RequestPage(const BodyTable& body) {
    // Both entries are checked before anything is built, so a bad table leads to a log line and
    // false, with nothing sent. Id and mode are read strictly, without the conversions Number
    // makes.
    const auto id = Exact<int64_t>(body, n::kModule33KeyId);
    const auto mode = Exact<int32_t>(body, n::kModule33KeyMode);
    if (!id || !mode) {
        engine::Debug::LogError("Module33: a page request needs the page id (int64) and the mode (int32)");
        return false;
    }
    net::Msg0577 m;
    // The message's characterId member carries the page id here. SendSupport and SendJoin put the
    // summary's id into the member of the same name.
    m.characterId = *id;
    m.mode = *mode;
    SendOn(m);
    return true;
}

// More lenient than RequestPage: Number turns a missing or unreadable entry into 0 and the message
// still goes out. The check for an amount of at least 1 is therefore made by the summary cell
// before it sends the notification.
void Module33Proxy::SendSupport(const BodyTable& body) {
    net::Msg0590 m;
    m.characterId = Number(body, n::kModule33KeyId);
    m.side = int32_t(Number(body, n::kModule33KeySide));
    m.amount = int32_t(Number(body, n::kModule33KeyAmount));
    SendOn(m);
}

void Module33Proxy::RequestRanking() { SendCommand(n::kModule33RankingCommand); }

bool Module33Proxy::SendJoin(const BodyTable& body) {
    const auto id = Exact<int64_t>(body, n::kModule33KeyId);
    // The join value must be boxed as int32_t, which is why OnJoinClicked writes int32_t(1)
    // explicitly.
    const auto join = Exact<int32_t>(body, n::kModule33KeyJoin);
    if (!id || !join) {
        engine::Debug::LogError("Module33: a join request needs the summary id (int64) and the join value (int32)");
        return false;
    }
    net::Msg0588 m;
    m.characterId = *id;
    m.join = *join;
    SendOn(m);
    return true;
}

// The packet's content is not read; its arrival alone triggers the window request.
void Module33Proxy::HandleModule42Close(const framework::NetPacket&) {
    OpenRequest(n::kModule33Module42WindowName, -1, 2);
}

void Module33Proxy::HandleSummary(const net::Msg0578& m, const framework::NetPacket& packet) {
    // On a failing result no message field is used and Module33Data keeps the last summary. No
    // SummaryChanged goes out either, just the window request.
    if (packet.ResultCode() != 0) {
        OpenRequest(n::kModule33WindowName, 0, 2);
        return;
    }
    // A new record is made for each reply instead of changing the stored one, so a cell still
    // holding the earlier summary keeps a consistent set of values.
    auto summary = std::make_shared<Module33Summary>();
    summary->Id = m.summaryId;
    summary->TotalA = m.totalA;
    summary->TotalB = m.totalB;
    summary->OwnSupport = m.ownSupport;
    // A missing character is replaced by an empty message, so Player is set in every summary built
    // here and may be dereferenced below without a test.
    net::Msg1059 none;
    summary->Player = PlayerOf(m.character ? *m.character : none);
    if (m.parts) {
        // A value of 0 means that the part is absent and leaves its key out of the map. With
        // partA1 = 0 and partA2 = 5, ItemsA ends up with one item, filled from "5", under
        // PartKeyB.
        auto put = [](std::map<int32_t, std::shared_ptr<framework::ItemData>>& table, int32_t key, int32_t value) {
            if (value == 0) return;
            auto item = std::make_shared<framework::GeneralItemData>();
            item->Fill(Dec(value));
            table[key] = item;
        };
        framework::PlayerData& p = *summary->Player;
        // Both maps use the same two keys; the A pair of the message goes to ItemsA and the B pair
        // to ItemsB.
        put(p.ItemsA, PartKeyA(), m.parts->partA1);
        put(p.ItemsA, PartKeyB(), m.parts->partA2);
        put(p.ItemsB, PartKeyA(), m.parts->partB1);
        put(p.ItemsB, PartKeyB(), m.parts->partB2);
    }
    // The ids of the previous page are dropped first, so that the marking below reaches the
    // players of this page alone.
    ListedIds.clear();
    // A listed player is a line of the name list: it keeps what the line
    // shows, not a whole player record.
    ListedIds.reserve(m.players.size());
    summary->Players.reserve(m.players.size());
    for (const auto& entry : m.players) {
        // Empty entries are skipped in both lists at once, so ListedIds and Players stay in step
        // even when they are shorter than the message's list.
        if (!entry) continue;
        ListedIds.push_back(entry->entityId);
        summary->Players.push_back(Module33ListedPlayer{entry->entityId, entry->name, entry->level, entry->number});
    }
    // Listed players who stand in the scene get mark 1 here; HandleMembers gives 0 to the ones it
    // lists.
    MarkScenePlayers(ListedIds, 1);
    summary->SupportOpen = m.supportOpen != 0;
    summary->JoinOpen = m.joinOpen != 0;
    summary->Phase = m.phase;
    summary->PageIds = m.pageIds;
    summary->Countdown = m.countdown;
    // Summary and title id must both be stored before the notification goes out: the window and
    // its cell take them from Module33Data, as the notification carries no body.
    Module33Data::Summary = summary;
    Module33Data::SummaryTitleId = m.titleId;
    framework::Send(AppFacade::Instance(), Module33Note::SummaryChanged);
}

void Module33Proxy::HandleRanking(const net::Msg0584& m) {
    auto ranking = std::make_shared<std::vector<Module33RankEntry>>();
    for (const auto& e : m.entries) {
        if (!e) continue;
        Module33RankEntry r{e->rank, e->memberId, e->name, e->score, e->seconds};
        // The own entry is recognised by its rank and not by its member id. It has to be copied
        // before the next line moves r, and its name with it, into the list.
        if (r.Rank == m.ownRank) Module33Data::OwnRank = r;
        ranking->push_back(std::move(r));
    }
    // The finished list replaces the old one in a single assignment, so a reader does not meet a
    // half-filled ranking.
    Module33Data::Ranking = ranking;
    framework::Send(AppFacade::Instance(), Module33Note::RankingChanged);
}

void Module33Proxy::HandleMembers(const net::Msg0575& m) {
    auto members = std::make_shared<std::vector<Module33Member>>();
    MemberIds.clear();
    for (const auto& e : m.entries) {
        if (!e) continue;
        members->push_back(Module33Member{e->number, e->memberId, e->name, e->status});
        MemberIds.push_back(e->memberId);
    }
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    if (own) {
        // A reference into the player record, so the assignment below changes the local player
        // itself. The current mark is passed to OwnSideMark along with the new members, and its
        // result replaces it.
        int64_t& mark = own->SideMark;
        mark = Module33Data::OwnSideMark(*members, own->EntityId, mark);
    }
    // Members and the title id are stored before the panel refreshes, because Refresh reads both
    // from Module33Data. A panel that does not exist yet catches up at the end of its own Build.
    Module33Data::Members = members;
    Module33Data::HudTitleId = m.hudTitleId;
    if (Module33Hud::Instance) Module33Hud::Instance->Refresh();
    Module33Data::HasStatusTwo =
        std::any_of(members->begin(), members->end(), [](const Module33Member& e) { return e.Status == 2; });
    MarkScenePlayers(MemberIds, 0);
    // Sends the same request, page id 0 with mode 1, that the main window sends when it closes.
    framework::Send(AppFacade::Instance(), Module33Note::RequestPage, Module33PageRequest(0, 1));
}

// Unlike the other change notifications, StateChanged carries a body: a text item whose kind
// depends on the state. State 2 gives id 1 and kind 6 and also sends a request for each of the two
// windows; any other state gives kind 5 and leaves the id at its default.
void Module33Proxy::HandleState(const net::Msg0585& m) {
    Module33Data::State = m.state;
    scene::TextItem item;
    item.text = Text(kTextState);
    if (m.state == 2) {
        item.id = 1;
        item.kind = 6;
        OpenRequest(n::kModule33WindowName, 0, 2);
        OpenRequest(n::kModule33SecondWindowName, 0, 2);
    } else {
        item.kind = 5;
    }
    framework::Send(AppFacade::Instance(), Module33Note::StateChanged, item);
}

void Module33Proxy::HandlePair(const net::Msg0589& m) {
    Module33Data::Pair = std::make_pair(m.first, m.second);
    framework::Send(AppFacade::Instance(), Module33Note::PairChanged);
}

void Module33Proxy::HandleEvent(const net::Msg0591& m) {
    switch (m.kind) {
        // Kind 1 is a bare signal: neither the message's value nor its character id is passed on.
        case 1:
            framework::Send(AppFacade::Instance(), Module33Note::Event);
            break;
        case 2:
            // Instance() makes the banner window on first use, so the first such event also builds
            // it.
            if (auto* banner = Module33BannerWindow::Instance()) banner->Show();
            break;
        case 3: {
            const auto& own = framework::DataManager::Instance().LocalPlayer;
            // Without a local player the event counts as someone else's. An own event with value 3
            // picks kEventOwnWon, and another player's event with value 0 picks kEventOtherLost.
            const bool isOwn = own && m.characterId == own->EntityId;
            const int32_t text = isOwn ? (m.value != 0 ? kEventOwnWon : kEventOwnLost)
                                       : (m.value != 0 ? kEventOtherWon : kEventOtherLost);
            if (auto* dialog = ui::ConfirmDialog::Instance())
                dialog->Show(Text(text), ui::DialogCallback{}, "", ui::DialogCallback{}, 0, true, 30, 340, 200);
            break;
        }
        case 4:
            // Here the value is an amount inserted into the text, while in kind 3 it is just
            // tested against 0.
            if (auto* dialog = ui::ConfirmDialog::Instance())
                dialog->Show(framework::FormatIndexedSafe(Text(kEventAmount), {Dec(m.value)}), ui::DialogCallback{}, "",
                             ui::DialogCallback{}, 0, false, 30, 400, 250);
            break;
        // Kinds not listed above are ignored without a log line.
        default:
            break;
    }
}

// ================================================================ command

std::vector<std::string> Module33Command::Names() {
    // These names and the branches of Execute must be kept in step: RegisterModule33 registers the
    // command for this list, so a notification with a branch but no name here would not reach it.
    return {Module33Note::Open.Name(), Module33Note::RequestPage.Name(), Module33Note::Support.Name(),
            Module33Note::RequestRanking.Name(), Module33Note::Join.Name()};
}

void Module33Command::Execute(framework::INotification& notification) {
    // The proxy is looked up on the first notification and then kept. While there is none, the
    // notification is dropped.
    if (!proxy) proxy = framework::RetrieveProxy<Module33Proxy>();
    if (!proxy) return;
    // Stands in for a missing body. It is static because the lambda returns a reference that must
    // outlive the call. RequestPage and SendJoin refuse an empty table, while SendSupport would
    // send zeros.
    static const BodyTable kNone;
    auto body = [&](const framework::NotificationDef<BodyTable>& def) -> const BodyTable& {
        const BodyTable* t = framework::BodyOf(def, notification);
        return t ? *t : kNone;
    };
    if (Module33Note::Open.Matches(notification)) {
        proxy->SendOpenRequest();
    } else if (Module33Note::RequestPage.Matches(notification)) {
        proxy->RequestPage(body(Module33Note::RequestPage));
    } else if (Module33Note::Support.Matches(notification)) {
        proxy->SendSupport(body(Module33Note::Support));
    } else if (Module33Note::RequestRanking.Matches(notification)) {
        proxy->RequestRanking();
    } else if (Module33Note::Join.Matches(notification)) {
        proxy->SendJoin(body(Module33Note::Join));
    }
}

// ================================================================ mediators

Module33Mediator::Module33Mediator(Module33Window* window) : WindowMediator(NAME, window) {}
std::vector<std::string> Module33Mediator::ListNotificationInterests() { return {Module33Note::SummaryChanged.Name()}; }
// The window fetches the summary from Module33Data itself, so the arrival of the notification is
// all that matters. A mediator that has no window does nothing.
void Module33Mediator::HandleNotification(framework::INotification& notification) {
    if (Module33Note::SummaryChanged.Matches(notification))
        if (Module33Window* w = Window()) w->ShowSummary();
}

Module33SecondMediator::Module33SecondMediator(Module33SecondWindow* window) : WindowMediator(NAME, window) {}
std::vector<std::string> Module33SecondMediator::ListNotificationInterests() {
    return {Module33Note::RankingChanged.Name()};
}
// The ranking counterpart: the notification is a signal, and Refresh reads both the list and the
// own entry from Module33Data.
void Module33SecondMediator::HandleNotification(framework::INotification& notification) {
    if (Module33Note::RankingChanged.Matches(notification))
        if (Module33SecondWindow* w = Window()) w->Refresh();
}

// ================================================================ summary cell

Module33SummaryCell::Module33SummaryCell() = default;
// Defined where ModelPreview.h is included, since destroying an owned preview needs its complete
// type.
Module33SummaryCell::~Module33SummaryCell() = default;

// Tick is registered under the name that SetData gives to InvokeRepeating and IsInvoking. If the
// two names differed, the countdown would not reach the method.
void Module33SummaryCell::RegisterType() {
    engine::Class<Module33SummaryCell>("Module33SummaryCell")
        .Base<ui::ListCell>()
        .Method(n::kModule33TickMethod, &Module33SummaryCell::Tick);
}

void Module33SummaryCell::Build() {
    table = framework::ConfigTables::Instance().Get(n::kModule33ConfigTable);
    // A table that is not an object has no keys to look up, so it is dropped here and treated like
    // a missing one.
    if (table && !table->IsObject()) table.reset();
    // The amounts are kept as texts for the two selectors and must be read before BuildParts
    // passes them on. They stay empty when the path is missing or does not hold an array.
    amounts.clear();
    if (const auto* node = ui::ConfigPath::GetNode(Root(table), n::kModule33AmountsPath))
        if (const auto* list = node->TryArray())
            for (const auto& v : *list) amounts.push_back(v.ToText());
    // Kept in a member because Tick formats the title with it every second.
    titleFormat = Text(kTextTitle);
    BuildParts();
}

void Module33SummaryCell::BuildParts() {
    engine::GameObject* go = gameObject();
    auto label = [&](const std::string& text, float x, float y, int32_t depth, bool dark) {
        auto l = dark ? UIFactory::CreateLabelC(go, text, 0, 0, 100, 30, 20)
                      : UIFactory::CreateLabel(go, text, 0, 0, 100, 30, 20);
        // Labels are made at the origin and then moved to their place; the ones that change their
        // pivot afterwards are placed once more.
        l->transform()->SetLocalPosition(Vector3(x, y, 0));
        l->SetDepth(depth);
        return l;
    };
    auto sliced = [&](const char* sprite, float x, float y, int w, int h, int32_t depth) {
        return SizedSprite(go, sprite, x, y, w, h, depth);
    };
    auto widget = [&](int32_t textId, int x, int y) {
        auto b = UIFactory::CreateWidget(go, Text(textId), x, y, 104, 50, 28);
        b->SetDepth(3);
        return b;
    };
    title = label("", 95, 33, 2, true);
    title->gameObject()->SetName(n::kModule33TitleName);
    title->SetFontSize(22);
    title->SetPivot(uikit::UIElementPivot::Center);
    // Placed again because a pivot change keeps the drawn box where it was, so the position set
    // earlier no longer puts the text where it belongs.
    title->transform()->SetLocalPosition(Vector3(95, 33, 0));
    leftPanel = sliced(n::kModule33PanelSprite, -148, -177, 304, 366, 1);
    nameBar = sliced(n::kModule33BarSprite, -150, -20, 240, 35, 2);
    nameLabel = UIFactory::CreateLabelStyled(go, "", 0, 0, 100, 30, 20);
    nameLabel->transform()->SetLocalPosition(Vector3(-155, -20, 0));
    nameLabel->SetDepth(3);
    nameLabel->SetPivot(uikit::UIElementPivot::Center);
    nameLabel->transform()->SetLocalPosition(Vector3(-155, -20, 0));
    // The collider gives the label an area that can be hit, 150 x 30, and the relay passes the
    // click on to OnNameClicked.
    nameLabel->gameObject()->AddComponent<engine::BoxCollider>()->SetSize(Vector3(150, 30, 0));
    uikit::UIEventRelay::Get(nameLabel->gameObject())->onClick =
        uikit::UIObjectEventHandler::Callback(this, &Module33SummaryCell::OnNameClicked);
    badge = ArtSprite(go, ArtPath(n::kModule33BadgeAsset, n::kModule33BadgeBundle), -225, -60, 0, 70, 35, 2);
    numberLabel = label(n::kModule33NumberStart, -180, -45, 3, false);
    // The bitmap font is optional; without it the label keeps the font it was created with.
    if (auto* font = ui::UIAssets::GetFont()) numberLabel->SetBitmapFont(font);
    numberLabel->SetFontSize(28);
    numberLabel->SetPivot(0);
    // The number's top left corner stands at its place, under the name bar:
    // the pivot change alone would keep the centred box and lift the digits
    // into the bar.
    numberLabel->transform()->SetLocalPosition(Vector3(-180, -45, 0));
    numberLabel->SetEffectStyle(0);
    emblem = ArtSprite(go, ArtPath(n::kModule33EmblemAsset), 100, -140, 0, 158, 158, 2);
    joinButton = widget(kTextJoin, 100, -265);
    // Starts in the look of a closed join. SetData later sets the flag to the opposite of
    // JoinOpen.
    joinButton->SetTintFlag(true);
    joinButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module33SummaryCell::OnJoinClicked);
    rankingButton = widget(kTextRanking, 100, -335);
    rankingButton->gameObject()->SetName(n::kModule33RankingButtonName);
    rankingButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module33SummaryCell::OnRankingClicked);
    rightPanel = sliced(n::kModule33PanelSprite, 345, -177, 300, 366, 1);
    // Both selectors offer the same list of amounts. What sets them apart is the side for which
    // OnSupportClicked reads them.
    selectorA = ValueSelector::Create(go, amounts, -215, -385, -400);
    selectorA->SetSize(175, 30);
    selectorA->SetDepth(ui::WindowManager::NextDepth());
    selectorA->gameObject()->SetName(n::kModule33SelectorAName);
    supportButtonA = widget(kTextSupport, -45, -395);
    // The name is more than a label: both support buttons share one handler, which tells the side
    // from the clicked object's name.
    supportButtonA->gameObject()->SetName(n::kModule33SideOneButtonName);
    supportButtonA->onClick = uikit::UIObjectEventHandler::Callback(this, &Module33SummaryCell::OnSupportClicked);
    totalLabelA = label(Text(kTextTotal), -300, -420, 2, true);
    marker = SizedSprite(totalLabelA->gameObject(), n::kModule33MarkerSprite, 60, 0, 25, 25, 2);
    selectorB = ValueSelector::Create(go, amounts, 275, -385, -200);
    selectorB->SetSize(175, 30);
    selectorB->SetDepth(ui::WindowManager::NextDepth());
    selectorB->gameObject()->SetName(n::kModule33SelectorBName);
    supportButtonB = widget(kTextSupport, 445, -395);
    supportButtonB->gameObject()->SetName(n::kModule33SideTwoButtonName);
    supportButtonB->onClick = uikit::UIObjectEventHandler::Callback(this, &Module33SummaryCell::OnSupportClicked);
    totalLabelB = label(Text(kTextTotal), 190, -420, 2, true);
    marker = SizedSprite(totalLabelB->gameObject(), n::kModule33MarkerSprite, 60, 0, 25, 25, 2);
    // The cover is half transparent and has a collider of its own size, 805 x 445. It starts
    // hidden, and SetData shows it together with coverSprite in phase 1.
    cover = sliced(n::kModule33CoverSprite, 100, -210, 805, 445, 70);
    cover->transform()->SetLocalPosition(Vector3(100, -210, -500));
    cover->SetAlpha(0.5f);
    auto box = cover->gameObject()->AddComponent<engine::BoxCollider>();
    box->SetSize(Vector3(805, 445, 0));
    cover->gameObject()->SetActive(false);
    coverSprite = ArtSprite(go, ArtPath(n::kModule33CoverAsset), -160, -185, -400, 1, 1, 80);
    coverSprite->transform()->SetLocalPosition(Vector3(-160, -185, -400));
    coverSprite->gameObject()->SetActive(false);
    // An empty parent for the name lines. BuildNameList fills it and places each line relative to
    // it.
    nameGrid = UIFactory::AddChildAt(go, 210, -15, 0);
    nameGrid->SetName("Module33NameGrid");
}

void Module33SummaryCell::SetData(const engine::Value& data) {
    // The cell is reused from page to page, so the countdown of the previous summary is stopped
    // before anything else; otherwise it would go on ticking with the new texts.
    CancelInvoke();
    const auto* s = data.TryAs<std::shared_ptr<const Module33Summary>>();
    summary = s ? *s : nullptr;
    // Data of another type, or a null summary, ends here with the countdown stopped and the
    // widgets left as they were.
    if (!summary) return;
    // The old model is taken down before the new one is made, as both would stand at the same
    // place.
    if (preview) preview->Destroy();
    preview.reset();
    if (summary->Player) {
        // The summary is read-only, but it holds its player by pointer, so these settings can
        // still be written. They go into the shared record before the preview is built from it.
        summary->Player->PreviewModeA = 2;
        summary->Player->PreviewModeB = 1;
        preview = std::make_unique<ModelPreview>(gameObject(), "", summary->Player, nullptr, nullptr);
        preview->Place(-170, -335, -250);
        preview->Refresh();
    }
    // The sign of OwnSupport carries the side: 300 puts "300" into selector B, -300 puts "300"
    // into selector A, and 0 changes neither. The value is widened before it is negated, so the
    // smallest int32_t does not overflow.
    if (summary->OwnSupport >= 1 && selectorB)
        selectorB->SetValue(Dec(summary->OwnSupport));
    else if (summary->OwnSupport < 0 && selectorA)
        selectorA->SetValue(Dec(-int64_t(summary->OwnSupport)));
    if (summary->Player) {
        if (nameLabel) nameLabel->SetText(Shown(summary->Player->ExtraText.value_or("")));
        if (numberLabel) numberLabel->SetText(Dec(Module33StateOf(*summary->Player).DisplayNumber));
    }
    if (cover) cover->gameObject()->SetActive(summary->Phase == 1);
    if (coverSprite) coverSprite->gameObject()->SetActive(summary->Phase == 1);
    if (joinButton) {
        // Tint and enabled state are opposites: a closed join is tinted and cannot be pressed.
        joinButton->SetTintFlag(!summary->JoinOpen);
        joinButton->SetEnabled(summary->JoinOpen);
    }
    if (supportButtonA) supportButtonA->SetEnabled(summary->SupportOpen);
    if (supportButtonB) supportButtonB->SetEnabled(summary->SupportOpen);
    if (totalLabelA) totalLabelA->SetText(Text(kTextTotal) + n::kModule33SideOneSeparator + Dec(summary->TotalA));
    if (totalLabelB) totalLabelB->SetText(Text(kTextTotal) + n::kModule33SideTwoSeparator + Dec(summary->TotalB));
    // The title id serves twice, as the key of the name in the config table and as the number
    // shown between the brackets after it. An id without an entry gives an empty name, but the
    // number is still shown.
    const std::string idText = Dec(Module33Data::SummaryTitleId);
    titleName = ui::ConfigPath::GetString(Root(table), idText).value_or("");
    remaining = summary->Countdown;
    namePart = titleName + n::kModule33TitleOpen + idText + n::kModule33TitleClose;
    suffix = ui::ConfigPath::GetString(Root(table), n::kModule33TitleSuffixPath).value_or("");
    // A countdown already at 0 or below gets the ended text at once, and the last line of this
    // method then starts no ticking.
    if (title)
        title->SetText(remaining >= 1 ? framework::FormatIndexedSafe(titleFormat, {namePart, Dec(remaining), suffix})
                                      : framework::FormatIndexedSafe(Text(kTextEnded), {namePart, "0", suffix}));
    BuildNameList();
    // The first tick comes after one second, because the full countdown value has just been shown.
    // The test prevents a second repeat from running alongside the first.
    if (remaining >= 1 && !IsInvoking(n::kModule33TickMethod)) InvokeRepeating(n::kModule33TickMethod, 1, 1);
}

// Shows the value first and lowers it afterwards. From a countdown of 3 the ticks show 3, 2 and 1;
// the fourth finds 0, replaces the title with the ended text and stops the repeat.
void Module33SummaryCell::Tick() {
    if (title) title->SetText(framework::FormatIndexedSafe(titleFormat, {namePart, Dec(remaining), suffix}));
    const int32_t before = remaining;
    --remaining;
    if (before <= 0) {
        if (title) title->SetText(framework::FormatIndexedSafe(Text(kTextEnded), {namePart, "0", suffix}));
        CancelInvoke();
    }
}

void Module33SummaryCell::BuildNameList() {
    // The method can run again for every new summary, so the lines of the last one go first.
    ClearNameList();
    if (!summary || !nameGrid) return;
    for (size_t i = 0; i < summary->Players.size(); ++i) {
        const Module33ListedPlayer& p = summary->Players[i];
        auto name = UIFactory::CreateLabel(nameGrid.get(), Shown(p.Name), 0, 0, 100, 30, 20);
        // Lines run downwards 30 apart: the third, with i = 2, stands at y = -60.
        name->transform()->SetLocalPosition(Vector3(0, -30.0f * float(i), 0));
        name->SetDepth(3);
        name->gameObject()->SetName(n::kModule33NamePrefix + Dec(int64_t(i)));
        auto box = name->gameObject()->AddComponent<engine::BoxCollider>();
        // Centred at 130 and 270 wide, the box reaches from -5 to 265. It thus also covers the
        // level label at 135, and a click on either text counts for the line.
        box->SetCenter(Vector3(130, 0, 0));
        box->SetSize(Vector3(270, 25, 0));
        uikit::UIEventRelay::Get(name->gameObject())->onClick =
            uikit::UIObjectEventHandler::Callback(this, &Module33SummaryCell::OnListNameClicked);
        nameLabels.push_back(name);
        // The level label is a child of the name label, so its position is relative to the name
        // and follows it.
        auto level =
            UIFactory::CreateLabel(name->gameObject(), Text(kTextNumber) + Dec(p.DisplayNumber), 0, 0, 100, 30, 20);
        level->transform()->SetLocalPosition(Vector3(135, 0, 0));
        level->SetDepth(3);
        level->gameObject()->SetName(n::kModule33LevelPrefix + Dec(int64_t(i)));
        levelLabels.push_back(level);
        // The three lists are filled once per player, so the same index means the same line in
        // each. OnListNameClicked depends on this.
        popupRecords.push_back(PopupRecord(p.Id, p.Name, p.PopupNumber));
    }
}

// The menu record is built on the click from the current summary, while those of the list lines
// are prepared in BuildNameList.
void Module33SummaryCell::OnNameClicked(engine::GameObject*) {
    if (!summary || !summary->Player) return;
    framework::PlayerData& p = *summary->Player;
    ShowPlayerMenu(PopupRecord(p.EntityId, p.ExtraText.value_or(""), Module33StateOf(p).PopupNumber),
                   Vector3(-320, 65, 0));
}

void Module33SummaryCell::OnListNameClicked(engine::GameObject* clicked) {
    for (size_t i = 0; i < nameLabels.size() && i < popupRecords.size(); ++i)
        if (nameLabels[i] && nameLabels[i]->gameObject() == clicked) {
            ShowPlayerMenu(popupRecords[i], Vector3(-30, 60 - 30.0f * float(i), 0));
            return;
        }
}

// All three lists are emptied together, so that an index cannot pair a label of one summary with a
// record of another.
void Module33SummaryCell::ClearNameList() {
    for (auto& l : nameLabels)
        if (l) engine::Object::Destroy(l->gameObject());
    nameLabels.clear();
    for (auto& l : levelLabels)
        if (l) engine::Object::Destroy(l->gameObject());
    levelLabels.clear();
    popupRecords.clear();
}

void Module33SummaryCell::OnSupportClicked(engine::GameObject* clicked) {
    if (!clicked || !summary) return;
    // Any name other than side one's counts as side two, so the handler must be attached to
    // nothing but the two support buttons.
    const bool sideOne = clicked->name() == n::kModule33SideOneButtonName;
    ValueSelector* selector = sideOne ? selectorA.get() : selectorB.get();
    // The amount stays 0 when there is no selector or its text does not start with a number. The
    // test below then shows the notice and nothing is sent.
    int32_t amount = 0;
    if (selector) {
        const std::string v = selector->GetValue();
        std::from_chars(v.data(), v.data() + v.size(), amount);
    }
    if (amount < 1) {
        Notice(kTextNoAmount);
        return;
    }
    request = BodyTable{{n::kModule33KeyId, summary->Id},
                        {n::kModule33KeySide, int32_t(sideOne ? 1 : 2)},
                        {n::kModule33KeyAmount, amount}};
    framework::Send(AppFacade::Instance(), Module33Note::Support, request);
}

// The join goes out before the window request. The id and the value are boxed with the types that
// SendJoin checks for.
void Module33SummaryCell::OnJoinClicked(engine::GameObject*) {
    if (!summary) return;
    framework::Send(AppFacade::Instance(), Module33Note::Join,
                    BodyTable{{n::kModule33KeyId, summary->Id}, {n::kModule33KeyJoin, int32_t(1)}});
    OpenRequest(n::kModule33WindowName, 0, 0);
}

void Module33SummaryCell::OnRankingClicked(engine::GameObject*) {
    // Closing the window destroys the grid that holds this cell, so no member may be used after
    // this line. OpenRequest is a free function and is given constants only.
    if (Module33Window::Instance) Module33Window::Instance->Close();
    OpenRequest(n::kModule33SecondWindowName, 0, 1);
}

void Module33SummaryCell::Cleanup() {
    CancelInvoke();
    if (joinButton) joinButton->ReleaseEffect();
    if (preview) preview->Destroy();
    preview.reset();
    ClearNameList();
    // The loop goes over the addresses of the handles so that each can be emptied after its sprite
    // is destroyed; a later pass then finds nothing to destroy.
    for (auto* art : {&badge, &emblem, &coverSprite}) {
        if (*art) (*art)->DestroySprite();
        *art = {};
    }
    // Only the badge's bundle is given back here. The module's art bundle is released by the
    // window's Close, after the grid and its cells are gone.
    ReleaseBundle(n::kModule33BadgeBundle);
}

// ================================================================ main window

std::optional<int32_t> Module33Window::NextAutoPage(int32_t page, int32_t count) {
    // Up to page 2, and never past the last page.
    if (page >= 2 || page + 1 >= count) return std::nullopt;
    // With 5 pages, page 0 leads to 1 and 1 to 2, where it ends. With 2 pages, page 1 is already
    // the last, and with no pages there is no next one.
    return page + 1;
}

Module33Window::Module33Window() = default;
Module33Window::~Module33Window() = default;

void Module33Window::OnBuilt() {
    Instance = engine::Handle<Module33Window>(this);
    // The mediator is registered before the request below goes out, so that it is there when the
    // reply raises SummaryChanged.
    AppFacade::Instance().RegisterMediator(std::make_shared<Module33Mediator>(this));
    Init(974, 535);
    zOffset = 485;
    SetBackgroundSprite(n::kModule33FrameSprite);
    Build();
    framework::Send(AppFacade::Instance(), Module33Note::RequestPage, Module33PageRequest(0, 0));
    ++pageRequests;
    ui::WindowManager::SetBackdropZ(490);
}

void Module33Window::Build() {
    engine::GameObject* root = contentRoot.get();
    // The frame hangs on the window object itself, while the arrows, grid and footer hang on the
    // content root.
    frame = SizedSprite(gameObject(), n::kModule33FrameSprite, 500, -318, 935, 460, 0);
    frame->SetSpriteType(uikit::UISpriteType::Sliced);
    frame->gameObject()->SetName(n::kModule33FrameName);
    // Both arrows share one click handler, which tells them apart by the name given here.
    auto arrow = [&](const char* name, const char* normal, const char* pressed, int x) {
        auto a = UIFactory::CreateIconCell(root, name, normal, pressed, "", x, -230,
                                           uikit::UIObjectEventHandler::Callback(this, &Module33Window::OnArrowClicked),
                                           n::kModule33ArrowBundle, true);
        a->SetDepth(2);
        return a;
    };
    prevArrow = arrow(n::kModule33PrevArrowName, n::kModule33PrevArrowSprite, n::kModule33PrevArrowPressedSprite, 65);
    nextArrow = arrow(n::kModule33NextArrowName, n::kModule33NextArrowSprite, n::kModule33NextArrowPressedSprite, 935);
    // The grid holds a single summary cell at a time. Turning the page does not scroll it: another
    // page is requested, and ShowSummary reloads the grid with the answer.
    grid = std::make_unique<ui::ScrollGrid>(root, ui::ScrollGrid::HORIZONTAL, n::kModule33GridName, 96, -196, 818, 478);
    grid->SetupCells<Module33SummaryCell>(400, 825, 1, 1, -160, 0);
    grid->SetLayout(400, -58, -1);
    grid->SetDepth(ui::WindowManager::NextDepth());
    grid->SetScrollBarVisible(false);
    footer = UIFactory::CreateLabelC(root, Text(kTextFooter), 625, -517, 100, 30, 20);
    footer->gameObject()->SetName(n::kModule33FooterName);
    footer->SetFontSize(22);
    footer->SetDepth(2);
}

void Module33Window::OnArrowClicked(engine::GameObject* clicked) {
    // Set before the name is looked at: any click here ends the automatic paging in ShowSummary
    // until the window closes.
    userPaged = true;
    if (!clicked) return;
    const std::string name = clicked->name();
    if (name == n::kModule33NextArrowName) {
        // The page is raised first and pulled back at the end. With 3 pages and page 2 shown it
        // becomes 3, the notice appears and it returns to 2. The max keeps it at 0 when there are
        // no pages, where pageCount - 1 would be -1.
        const int32_t before = page;
        page += 1;
        if (before >= pageCount - 1) {
            Notice(kTextLastPage);
            page = std::max(0, pageCount - 1);
        }
    } else if (name == n::kModule33PrevArrowName) {
        // The same at the other end: on page 0 the value drops to -1, the notice appears and it
        // returns to 0.
        const int32_t before = page;
        page -= 1;
        if (before < 1) {
            Notice(kTextFirstPage);
            page = 0;
        }
    } else {
        return;
    }
    // This also runs after a notice, so a click at either end requests the current page once more.
    ShowPage(page);
}

void Module33Window::ShowPage(int32_t value) {
    // An index outside the pages falls back to the first page, which also covers an empty page
    // list.
    if (value < 0 || value >= pageCount) value = 0;
    const auto& s = Module33Data::Summary;
    // Without page ids there is no page to ask for.
    if (s && value < int32_t(s->PageIds.size())) {
        // The list index is translated into the server's page id. The page's content arrives
        // later, through HandleSummary and ShowSummary.
        framework::Send(AppFacade::Instance(), Module33Note::RequestPage, Module33PageRequest(s->PageIds[value], 0));
        ++pageRequests;
    }
    // The index is taken over even when no request could be sent, so the dots agree with it.
    page = value;
    UpdateDots();
}

// The loop is bounded by both the page count and the dots that exist, so the two may differ for a
// moment. Exactly the current page's toggle gets state 1.
void Module33Window::UpdateDots() {
    for (int32_t i = 0; i < pageCount && i < int32_t(dots.size()); ++i)
        if (dots[i])
            if (auto toggle = dots[i]->GetComponent<ui::TwoStateToggle>()) toggle->SetState(i == page ? 1 : 0);
}

void Module33Window::BuildDots() {
    // One row of dots for the page count (built again when it changes).
    if (dotContainer && int32_t(dots.size()) == pageCount) return;
    // The old container takes its dots with it, so clearing the list of handles is enough.
    if (dotContainer) engine::Object::Destroy(dotContainer.get());
    dots.clear();
    dotContainer = UIFactory::AddChildAt(contentRoot.get(), 487, -515, 0);
    dotContainer->SetName(n::kModule33DotsName);
    // The container's grid lays the dots out in 30 x 30 cells centred on
    // it; the places they are made at last only until its first layout.
    auto layout = dotContainer->AddComponent<uikit::UIGridLayout>();
    layout->cellWidth = kDotCell;
    layout->cellHeight = kDotCell;
    layout->pivot = kDotPivot;
    for (int32_t i = 0; i < pageCount; ++i) {
        auto dot = UIFactory::AddChildAt(dotContainer.get(), 35.0f * float(dots.size()) + 250.0f, -435, 0);
        dot->SetName(n::kModule33DotPrefix + Dec(i));
        auto toggle = dot->AddComponent<ui::TwoStateToggle>();
        toggle->SetState(0);
        toggle->SetSprites(n::kModule33DotSprite, n::kModule33DotOnSprite);
        dots.push_back(dot);
    }
}

void Module33Window::ShowSummary() {
    const auto s = Module33Data::Summary;
    // Id 0 marks a page without a player. Close tears down the grid and the dots, so the method
    // must return right after the notice.
    if (s && s->Player && s->Player->EntityId == 0) {
        Close();
        Notice(kTextNoPlayer);
        return;
    }
    // Without a summary the page count is 0, which hides both arrows and leaves an empty row of
    // dots.
    pageCount = s ? int32_t(s->PageIds.size()) : 0;
    if (prevArrow) prevArrow->gameObject()->SetActive(pageCount >= 1);
    if (nextArrow) nextArrow->gameObject()->SetActive(pageCount >= 1);
    BuildDots();
    // Pages in phase 1 are skipped until the user turns a page. ShowPage requests the next one,
    // and this summary is not drawn; its answer comes back here with page one higher. With 4 pages
    // all in phase 1, page 0 leads to 1 and then to 2, which is shown. As page grows each time,
    // the chain ends.
    if (s && s->Phase == 1 && !userPaged) {
        if (auto next = NextAutoPage(page, pageCount)) {
            ShowPage(*next);
            return;
        }
    }
    UpdateDots();
    // The grid gets one entry even without a summary; the cell finds it empty and leaves its
    // widgets alone.
    if (grid) grid->Reload({engine::Value(s)});
}

void Module33Window::Close() {
    // The frame's background outlives the window: the next window opened
    // here takes it over, so it gets the shared background back.
    SetBackgroundSprite(kBackgroundSprite);
    WindowBase::Close();
    // The next opening may page automatically again.
    userPaged = false;
    // Each arrow gives back its icon bundle as it goes.
    if (prevArrow) prevArrow->DestroyCell();
    prevArrow = {};
    if (nextArrow) nextArrow->DestroyCell();
    nextArrow = {};
    // The grid is destroyed, and its cells with it, before the art bundle is released at the end,
    // because the cells' sprites come from that bundle.
    if (grid) grid->Destroy();
    grid.reset();
    if (dotContainer) engine::Object::Destroy(dotContainer.get());
    dotContainer = {};
    dots.clear();
    framework::Send(AppFacade::Instance(), Module33Note::RequestPage, Module33PageRequest(0, 1));
    // Once the mediator is removed, a summary that arrives late still lands in Module33Data but no
    // longer calls this closed window.
    AppFacade::Instance().RemoveMediator(Module33Mediator::NAME);
    ReleaseBundle(n::kModule33ArtBundle);
}

// ================================================================ ranking

void Module33RankCell::RegisterType() { engine::Class<Module33RankCell>("Module33RankCell").Base<ui::ListCell>(); }

void Module33RankCell::Build() {
    ListCell::Build();
    engine::GameObject* go = gameObject();
    // Empty until a rank of the top three sets its medal.
    medal = ArtSprite(go, "", -180, -60, 0, 30, 30, 5);
    medal->SetSpriteType(uikit::UISpriteType::Sliced);
    auto label = [&](float x) {
        auto l = UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
        l->transform()->SetLocalPosition(Vector3(x, -60, 0));
        l->SetDepth(5);
        l->SetPivot(uikit::UIElementPivot::Center);
        l->transform()->SetLocalPosition(Vector3(x, -60, 0));
        return l;
    };
    rankLabel = label(-145);
    rankLabel->gameObject()->SetName(n::kModule33RankLabelName);
    nameLabel = label(-10);
    scoreLabel = label(145);
    timeLabel = label(270);
    separator = SizedSprite(go, n::kModule33LineSprite, 75, -80, 560, 2, 5);
}

// Ranks count from one and the array from zero, so rank 3 takes index 2. Any other rank leaves the
// sprite untouched.
void Module33RankCell::ShowMedal(int32_t rank) {
    static const char* const kMedals[] = {n::kModule33MedalAsset1, n::kModule33MedalAsset2, n::kModule33MedalAsset3};
    if (medal && rank >= 1 && rank <= 3) medal->SetSpriteName(ArtPath(kMedals[rank - 1]));
}

void Module33RankCell::ShowTexts(const Module33RankEntry& e) {
    if (rankLabel) rankLabel->SetText(Dec(e.Rank));
    if (nameLabel) nameLabel->SetText(Shown(e.Name));
    // A score of 0 is not written, nor is a time of 0 below, so in a freshly built row these
    // columns stay blank instead of showing a zero.
    if (scoreLabel && e.Score != 0) scoreLabel->SetText(Dec(e.Score));
    if (timeLabel && e.Seconds != 0) timeLabel->SetText(framework::DateTimeText::Instance().FormatMinSec(e.Seconds));
}

void Module33RankCell::SetData(const engine::Value& data) {
    const auto* e = data.TryAs<Module33RankEntry>();
    // The row expects the entry boxed by value, as Refresh does it. Anything else clears the
    // stored entry and leaves the texts alone.
    if (!e) {
        entry.reset();
        return;
    }
    entry = *e;
    ShowMedal(e->Rank);
    // The own row is found by rank: with an own rank of 5, the row of rank 5 turns green. White is
    // set explicitly, so that a reused row which was green changes back.
    if (Module33Data::OwnRank) {
        const engine::Color c =
            e->Rank == Module33Data::OwnRank->Rank ? engine::Color(0, 1, 0, 1) : engine::Color(1, 1, 1, 1);
        for (auto* l : {rankLabel.get(), nameLabel.get(), scoreLabel.get(), timeLabel.get()})
            if (l) l->SetColor(c);
    }
    ShowTexts(*e);
}

// Fills the fixed row below the list, which is not a grid cell and therefore does not go through
// SetData. It is green without any comparison and has no separator; without an own entry it stays
// as it was built.
void Module33RankCell::SetOwnEntry(const std::optional<Module33RankEntry>& own) {
    if (!own) return;
    ShowMedal(own->Rank);
    for (auto* l : {rankLabel.get(), nameLabel.get(), scoreLabel.get(), timeLabel.get()})
        if (l) l->SetColor(engine::Color(0, 1, 0, 1));
    if (separator) separator->gameObject()->SetActive(false);
    ShowTexts(*own);
}

// The medal is the row's one sprite from the art bundle, so it has to go before the window
// releases that bundle.
void Module33RankCell::Cleanup() {
    if (medal) medal->DestroySprite();
    medal = {};
}

Module33SecondWindow::Module33SecondWindow() = default;
Module33SecondWindow::~Module33SecondWindow() = default;

void Module33SecondWindow::OnBuilt() {
    // Registered before the ranking is requested below, so that RankingChanged finds its listener.
    AppFacade::Instance().RegisterMediator(std::make_shared<Module33SecondMediator>(this));
    Init(630, 500);
    SetBackgroundSprite(kBackgroundSprite);
    Build();
    framework::Send(AppFacade::Instance(), Module33Note::RequestRanking);
}

void Module33SecondWindow::Build() {
    engine::GameObject* root = contentRoot.get();
    auto sliced = [&](const char* sprite, float x, float y, int w, int h, int32_t depth) {
        return SizedSprite(root, sprite, x, y, w, h, depth);
    };
    titleBar = sliced(n::kModule33BarSprite, 315, 23, 440, 35, 0);
    titleBar->gameObject()->SetName(n::kModule33RankTitleBarName);
    titleLabel = UIFactory::CreateLabel(root, Text(kTextRankTitle), 315, 22, 100, 30, 20);
    titleLabel->gameObject()->SetName(n::kModule33RankTitleLabelName);
    titleLabel->SetFontSize(24);
    titleLabel->SetDepth(3);
    titleLabel->SetPivot(uikit::UIElementPivot::Center);
    titleLabel->transform()->SetLocalPosition(Vector3(315, 22, 0));
    listBack = sliced(n::kModule33PanelSprite, 317, -186, 594, 376, 0);
    headerBar = sliced(n::kModule33BarSprite, 314, -23, 565, 40, 2);
    headerLabel = UIFactory::CreateLabel(root, Text(kTextHeader), 75, -23, 100, 30, 20);
    headerLabel->SetDepth(3);
    TextTable::BuildLabelBlock(headerLabel.get(), root);
    backButton = UIFactory::CreateWidget(root, Text(kTextBack), 315, -410, 125, 60, 24);
    backButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module33SecondWindow::OnBackClicked);
    grid =
        std::make_unique<ui::ScrollGrid>(root, ui::ScrollGrid::VERTICAL, n::kModule33RankGridName, 75, -184, 570, 280);
    grid->SetupCells<Module33RankCell>(40, 550, 1, 1, -60, 80);
    grid->SetLayout(240, -5, -1);
    grid->SetDepth(ui::WindowManager::NextDepth());
    grid->SetScrollBarVisible(false);
    footerBar = sliced(n::kModule33BarSprite, 317, -350, 575, 35, 2);
    // Made directly under the content root and not by the grid, so it does not scroll with the
    // list. Refresh has to fill it, and Close has to clean it up.
    ownRow = UIFactory::AddChildComponent<Module33RankCell>(root, 240, -290, 0);
    ownRow->gameObject()->SetName(n::kModule33OwnRowName);
}

void Module33SecondWindow::Refresh() {
    // Each row gets its own copy of an entry, independent of a later ranking. Without a ranking
    // the list is reloaded empty.
    std::vector<engine::Value> rows;
    if (Module33Data::Ranking)
        for (const Module33RankEntry& e : *Module33Data::Ranking) rows.emplace_back(e);
    if (grid) grid->Reload(std::move(rows));
    if (ownRow) ownRow->SetOwnEntry(Module33Data::OwnRank);
}

// The counterpart of OnRankingClicked in the summary cell: there the main window closes and this
// one is requested, here the reverse.
void Module33SecondWindow::OnBackClicked(engine::GameObject*) {
    Close();
    OpenRequest(n::kModule33WindowName, 0, 1);
}

void Module33SecondWindow::Close() {
    WindowBase::Close();
    if (grid) grid->Destroy();
    grid.reset();
    // The grid does not know this row, so its medal is given back by hand before the bundle is
    // released.
    if (ownRow) ownRow->Cleanup();
    ownRow = {};
    AppFacade::Instance().RemoveMediator(Module33SecondMediator::NAME);
    ReleaseBundle(n::kModule33ArtBundle);
}

// ================================================================ member panel

void Module33Hud::RegisterType() { engine::Class<Module33Hud>(n::kModule33HudName).Base<engine::MonoBehaviour>(); }

// Splits the status text at its commas and keeps empty pieces, so the position in the list still
// matches the status number: "a,,c" gives "a", "" and "c". A text without a comma gives one entry,
// and so does an empty text.
Module33Hud::Module33Hud() {
    const std::string all = Text(kTextStatus);
    size_t start = 0;
    for (size_t at = all.find(',');; at = all.find(',', start)) {
        statusTexts.push_back(all.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
}

void Module33Hud::Start() {
    // From here on HandleMembers can reach the panel. Members that arrived earlier are picked up
    // from Module33Data at the end of Build.
    Instance = engine::Handle<Module33Hud>(this);
    // Build appends to both lists, so they must start empty.
    nameLabels.clear();
    statusLabels.clear();
    Build();
}

void Module33Hud::Build() {
    engine::GameObject* go = gameObject();
    back = UIFactory::CreateButton(go, n::kModule33PanelSprite, 600, 155);
    back->gameObject()->SetName(n::kModule33HudBackName);
    back->SetDimensions(428, 100);
    back->SetAlpha(0.5f);
    titleBack = SizedSprite(go, n::kModule33BarSprite, 475, 180, 155, 50, 1);
    titleBack->gameObject()->SetName(n::kModule33HudTitleBackName);
    auto label = [&](float x, float y, const engine::Color& colour) {
        auto l = UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
        l->transform()->SetLocalPosition(Vector3(x, y, 0));
        l->SetDepth(2);
        l->SetPivot(uikit::UIElementPivot::Center);
        l->transform()->SetLocalPosition(Vector3(x, y, 0));
        l->SetColor(colour);
        return l;
    };
    const float columns[kColumns] = {457, 605, 745};
    // Each column has a name with its status 25 below it. Both lists grow in the same pass, so one
    // index fits both in Refresh.
    for (int32_t i = 0; i < kColumns; ++i) {
        nameLabels.push_back(label(columns[i], 145, engine::Color(0, 1, 0, 1)));
        nameLabels.back()->gameObject()->SetName(n::kModule33HudNamePrefix + Dec(i));
        statusLabels.push_back(label(columns[i], 120, engine::Color(1, 1, 1, 1)));
        statusLabels.back()->gameObject()->SetName(n::kModule33HudStatusPrefix + Dec(i));
    }
    title = label(680, 175, engine::Color(1, 0, 0, 1));
    title->gameObject()->SetName(n::kModule33HudTitleName);
    title->SetFontSize(22);
    // Until a members message has arrived there is nothing to show, so the panel hides itself; the
    // Refresh that follows such a message shows it again.
    if (!Module33Data::Members)
        SetVisible(false);
    else
        Refresh();
}

void Module33Hud::Refresh() {
    SetVisible(true);
    if (Module33Data::Members) {
        const auto& members = *Module33Data::Members;
        // Members beyond the last column are not shown. With fewer members than columns the
        // remaining labels keep their text.
        for (size_t i = 0; i < members.size() && i < nameLabels.size(); ++i) {
            if (nameLabels[i]) nameLabels[i]->SetText(Shown(members[i].Name));
            // Statuses count from one and the texts from zero, so status 2 shows statusTexts[1]. A
            // status outside 1 to 4, or one without a matching text, leaves the label as it is.
            const int32_t status = members[i].Status;
            if (status >= 1 && status <= 4 && size_t(status - 1) < statusTexts.size() && statusLabels[i])
                statusLabels[i]->SetText(statusTexts[status - 1]);
        }
    }
    // As in the summary cell, the id is both the key of the title in the config and the number
    // written after it.
    const std::string id = Dec(Module33Data::HudTitleId);
    if (title)
        title->SetText(ui::ConfigPath::GetString(Module33Config::GetTable().get(), id).value_or("") +
                       n::kModule33TitleOpen + id + n::kModule33TitleClose);
}

// Switches the whole object off while keeping it alive, so Instance still refers to it and Refresh
// can bring it back.
void Module33Hud::SetVisible(bool visible) { gameObject()->SetActive(visible); }

namespace {
// Lets another screen add the panel through the IModule33Hud service without knowing Module33Hud.
// It gets back the new object, or null when there is no parent or the panel could not be made.
class MainScreenHud final : public IModule33Hud {
public:
    engine::GameObject* AddHud(engine::GameObject* parent, const Vector3& p) override {
        if (!parent) return nullptr;
        auto hud = UIFactory::AddChildComponent<Module33Hud>(parent, p.x, p.y, p.z);
        if (!hud) return nullptr;
        hud->gameObject()->SetName(n::kModule33HudName);
        return hud->gameObject();
    }
};
}  // namespace

// The value is looked up in the config table on each call and not stored here.
int32_t Module33CountdownThreshold::Threshold() const {
    return ui::ConfigPath::GetInt(Module33Config::GetTable().get(), n::kModule33CountdownPath);
}

// The services are installed by address, so the objects have to outlive this call; as function
// statics they last until the program ends. A second call installs the same two objects again.
void InstallModule33Services() {
    static MainScreenHud hud;
    engine::Service<IModule33Hud>::Install(&hud);
    static Module33CountdownThreshold threshold;
    engine::Service<ui::IIconCountdownThreshold>::Install(&threshold);
}

// ================================================================ banner

namespace {
// The handle is created on first use and returned by reference, so that Instance can store the new
// window in it.
engine::Handle<Module33BannerWindow>& BannerSlot() {
    static engine::Handle<Module33BannerWindow> slot;
    return slot;
}
}  // namespace

Module33BannerWindow* Module33BannerWindow::Instance() {
    // The window is made on the first call and handed out again while the handle holds.
    // destroyOnClose is switched off so that closing the banner keeps the object for the next
    // event.
    if (!BannerSlot()) {
        auto go = engine::GameObject::Create(n::kModule33BannerName);
        BannerSlot() = go->AddComponent<Module33BannerWindow>();
        BannerSlot()->destroyOnClose = false;
    }
    return BannerSlot().get();
}

// The name registered for Tick must match the one Build passes to InvokeRepeating, or the banner
// would not close by itself.
void Module33BannerWindow::RegisterType() {
    engine::Class<Module33BannerWindow>(n::kModule33BannerName)
        .Base<ui::WindowBase>()
        .Method(n::kModule33TickMethod, &Module33BannerWindow::Tick);
}

void Module33BannerWindow::OnBuilt() {
    zOffset = -200;
    Init(633, 240);
    Build();
}

void Module33BannerWindow::Build() {
    engine::GameObject* root = contentRoot.get();
    // The window's standard close button is hidden and replaced by closeWidget at the banner's own
    // place. The standard background is hidden further down for the banner art.
    if (closeButton) closeButton->gameObject()->SetActive(false);
    closeWidget = UIFactory::CreateWidget(root, "", 200, 100, 58, 58, 24);
    closeWidget->SetDepth(10);
    closeWidget->spriteName = n::kModule33CloseSprite;
    closeWidget->onClick = uikit::UIObjectEventHandler::Callback(this, &Module33BannerWindow::OnCloseClicked);
    banner = ArtSprite(root, ArtPath(n::kModule33BannerAsset), 0, 65, 0, 633, 177, 5);
    banner->SetSpriteType(uikit::UISpriteType::Sliced);
    if (background) background->gameObject()->SetActive(false);
    rankingButton =
        UIFactory::CreateButton(root, n::kModule33RankingSprite, 0, -5,
                                uikit::UIObjectEventHandler::Callback(this, &Module33BannerWindow::OnRankingClicked));
    rankingButton->SetDepth(8);
    rankingButton->gameObject()->SetName(n::kModule33BannerRankingName);
    // The test keeps a second repeat from starting, which would make the countdown run twice as
    // fast.
    if (countdown > 0 && !IsInvoking(n::kModule33TickMethod)) InvokeRepeating(n::kModule33TickMethod, 1, 1);
}

// The old value is tested, so the window closes one tick after the counter reaches 0: from a
// countdown of 2 the ticks see 2, 1 and 0, and the third one closes it.
void Module33BannerWindow::Tick() {
    const int32_t before = countdown;
    --countdown;
    if (before <= 0) {
        CancelInvoke();
        Close();
    }
}

void Module33BannerWindow::OnRankingClicked(engine::GameObject*) {
    OpenRequest(n::kModule33SecondWindowName, 0, 1);
    Close();
}

void Module33BannerWindow::Close() {
    CancelInvoke();
    // The object outlives its closing, so the counter is set back here for the next showing. The
    // repeat is stopped first, as the user may close the banner before the time is up.
    countdown = kCountdownStart;
    WindowBase::Close();
    if (banner) banner->DestroySprite();
    banner = {};
    ReleaseBundle(n::kModule33ArtBundle);
}

// ================================================================ registration

void RegisterModule33() {
    // The command is registered together with the notifications it answers, the proxy under its
    // own slot.
    framework::AppFacade::SetCommandEntry<Module33Command>(framework::CommandSlot::Module33Command,
                                                           Module33Command::Names());
    framework::AppFacade::SetProxyEntry<Module33Proxy>(framework::ProxySlot::Module33Proxy);
    // Both window names point to the same module name, so a request for either window leads to
    // this module.
    framework::WindowNames::Provide(n::kModule33WindowName, "Module33");
    framework::WindowNames::Provide(n::kModule33SecondWindowName, "Module33");
    engine::Class<Module33Window>(n::kModule33WindowName).Base<ui::WindowBase>();
    engine::Class<Module33SecondWindow>(n::kModule33SecondWindowName).Base<ui::WindowBase>();
    // The cells, the panel, the banner and the selector register themselves, because some of them
    // add a method that is called by name. The two windows above need only their name and base.
    Module33SummaryCell::RegisterType();
    Module33RankCell::RegisterType();
    Module33Hud::RegisterType();
    Module33BannerWindow::RegisterType();
    ValueSelector::RegisterType();
}

}  // namespace features
