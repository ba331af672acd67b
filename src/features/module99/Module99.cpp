/*
 * Keeps the Module99 window supplied with server data and turns its notifications into requests. A
 * notification reaches the command, which calls the proxy to send a message on the main
 * connection. The reply handlers store the result in the static fields of Module99Data, then send
 * a notification that the mediator passes to the window. Since the window and proxy share those
 * fields, handlers fill them before announcing the change. RegisterModule99 ties command, proxy
 * and window to the framework, so it has to run before these notifications can have an effect.
 */
#include "features/module99/Module99.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/config/LenientConfig.h"
#include "features/messages/MainConnection.h"
#include "features/messages/MessageCopy.h"
#include "features/module99/Module99Names.h"
#include "features/module99/Module99Window.h"
#include "features/windows/FeatureNotice.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0256.h"
#include "net/messages/Msg0257.h"
#include "net/messages/Msg0258.h"
#include "net/messages/Msg0259.h"
#include "net/messages/Msg0270.h"
#include "net/messages/Msg0271.h"
#include "net/messages/Msg0272.h"
#include "net/messages/Msg0445.h"
#include "net/messages/Msg0457.h"
#include "net/messages/Msg0458.h"
#include "net/messages/Msg0465.h"
#include "net/messages/Msg0494.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1056.h"
#include "net/messages/Msg1084.h"
#include "ui/UIFactory.h"
#include "ui/widgets/GameSprite.h"
#include "uikit/UIAtlasSprite.h"

namespace features {

namespace {

namespace n = names;
using framework::AppFacade;

// The highlight frames: size and place under their parent.
constexpr int32_t kSmallW = 135, kSmallH = 64, kSmallX = 70, kSmallY = -32;
constexpr int32_t kLargeW = 259, kLargeH = 215, kLargeX = 100, kLargeY = 0;
constexpr int32_t kHighlightDepth = 2;
// The further tab's place among the configured orders.
constexpr int32_t kExtraTabOrder = 3;
constexpr int32_t kTextNoticePrefix = 101335;

// Gives null for a missing table, for one that isn't a JSON object and for a load that throws,
// which is also logged. Callers therefore see a single failure form, and one bad table doesn't
// stop the others from loading.
std::shared_ptr<const framework::JsonValue> FetchTable(const char* name) {
    try {
        auto table = framework::ConfigTables::Instance().Get(name);
        return table && table->IsObject() ? table : nullptr;
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("Module99: table ") + name + ": " + e.what());
        return nullptr;
    }
}

// Creates the frame on first use and afterwards moves the same one from parent to parent, so one
// frame per handle serves every place that can be highlighted. The size counts only at creation,
// while position, visibility and depth are set again on each call.
void ShowHighlight(engine::Handle<uikit::UIAtlasSprite>& sprite, const char* spriteName, engine::GameObject* parent,
                   bool visible, int32_t z, int32_t w, int32_t h, int32_t x, int32_t y) {
    // Without a parent nothing changes: an existing frame stays where it was, with the visibility
    // it had.
    if (!parent) return;
    if (!sprite)
        sprite = engine::Handle<uikit::UIAtlasSprite>(
            ui::UIFactory::CreateSprite(
                parent,
                framework::AssetPaths::BundlePathMapped(n::kModule99SpriteBundle, spriteName, n::kModule99UiFolder), 0,
                0, 0, w, h)
                .get());
    // Creation can leave the handle empty, so it is tested again before its game object is used.
    if (!sprite) return;
    engine::GameObject* go = sprite->gameObject();
    // The false argument keeps the frame's local values instead of its world placement; the local
    // position set next is then relative to the new parent.
    go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition(engine::Vector3(float(x), float(y), float(z)));
    go->SetActive(visible);
    sprite->SetDepth(kHighlightDepth);
}

// Safe to call on an empty handle: the cast gives null, the second branch is skipped and the
// handle is simply cleared. Clearing it lets the next ShowHighlight build a new frame.
void DestroyHighlight(engine::Handle<uikit::UIAtlasSprite>& sprite) {
    // The frame gives its bundle back as it goes.
    if (auto* frame = dynamic_cast<ui::GameSprite*>(sprite.get()))
        frame->DestroySprite();
    else if (sprite)
        engine::Object::Destroy(sprite->gameObject());
    sprite = {};
}

}  // namespace

// ---------------------------------------------------------------- data

void Module99Data::FetchTables() {
    if (tablesFetched_) return;
    // Set before the loads, so a table that fails stays null and is not tried again on later
    // calls. Only ResetForTests lowers the flag.
    tablesFetched_ = true;
    boardTable_ = FetchTable(n::kModule99BoardTable);
    tabOrderTable_ = FetchTable(n::kModule99TabOrderTable);
    milestoneTable_ = FetchTable(n::kModule99MilestoneTable);
    entryTable_ = FetchTable(n::kModule99EntryTab);
}

// Loads all four tables on the first call to any of these getters. The raw pointer is owned by
// Module99Data and can be null; callers should not keep it past ResetForTests, which drops the
// owning pointers.
const framework::JsonValue* Module99Data::BoardTable() {
    FetchTables();
    return boardTable_.get();
}
const framework::JsonValue* Module99Data::TabOrderTable() {
    FetchTables();
    return tabOrderTable_.get();
}
const framework::JsonValue* Module99Data::MilestoneTable() {
    FetchTables();
    return milestoneTable_.get();
}
const framework::JsonValue* Module99Data::EntryTable() {
    FetchTables();
    return entryTable_.get();
}

// Picks by priority: the tab already selected, then the first badge, then the first tab of the
// list, else an empty name. With nothing selected, one badge on the entry tab and three tab names,
// the entry tab wins even if it is last in the list.
std::string Module99Data::GetInitialTab() {
    if (!selectedTab.empty()) return selectedTab;
    if (!badges.empty()) return badges.front().first;
    if (!tabNames.empty()) return tabNames.front();
    return "";
}

// The pointer leads into the badges vector, so it holds only until a badge is added or removed.
// Null means the name has no badge, which is different from a stored count.
const int32_t* Module99Data::BadgeOf(const std::string& name) {
    for (const auto& [key, count] : badges)
        if (key == name) return &count;
    return nullptr;
}

// Changes an existing count in place and appends a new name at the end. Names stay unique and keep
// their order of arrival, which matters because GetInitialTab takes the front one.
void Module99Data::SetBadge(const std::string& name, int32_t count) {
    for (auto& [key, value] : badges)
        if (key == name) {
            value = count;
            return;
        }
    badges.emplace_back(name, count);
}

void Module99Data::RemoveBadge(const std::string& name) {
    std::erase_if(badges, [&](const auto& entry) { return entry.first == name; });
}

void Module99Data::ShowSmallHighlight(engine::GameObject* parent, bool visible, int32_t z) {
    ShowHighlight(smallHighlight, n::kModule99SmallHighlightSprite, parent, visible, z, kSmallW, kSmallH, kSmallX,
                  kSmallY);
}

void Module99Data::ShowLargeHighlight(engine::GameObject* parent, bool visible, int32_t z) {
    ShowHighlight(largeHighlight, n::kModule99LargeHighlightSprite, parent, visible, z, kLargeW, kLargeH, kLargeX,
                  kLargeY);
}

// Destroys the frame objects themselves, whereas ResetForTests only lets go of the handles.
void Module99Data::DestroyHighlights() {
    DestroyHighlight(smallHighlight);
    DestroyHighlight(largeHighlight);
}

// The key is the id in decimal followed by the order suffix, so entry 12 is looked up as "12" plus
// that suffix. OnTabs builds its keys the same way from tab names.
int32_t Module99Data::EntryOrder(int32_t entryId) {
    return config::IntAt(EntryTable(), std::to_string(entryId) + n::kModule99OrderSuffix);
}

void Module99Data::ResetForTests() {
    activityRewards.clear();
    tabNames.clear();
    boardStage = 1;
    boardSlot = boardCounter = boardPieceShown = entryBadgeCount = 0;
    badges.clear();
    milestoneProgress = 0;
    milestoneClaimed.clear();
    entries.clear();
    smallHighlight = {};
    largeHighlight = {};
    counterLabelMode = 0;
    selectedTab.clear();
    windowDepth = 0;
    activitySelected = false;
    boardTable_ = tabOrderTable_ = milestoneTable_ = entryTable_ = nullptr;
    tablesFetched_ = false;
}

// The installed service is looked up on every call, so one installed later is picked up at once.
// Until then the shared default object answers, and callers never have to test for null.
IModule99Neighbours& Module99Neighbours() {
    static IModule99Neighbours none;
    if (auto* installed = engine::Service<IModule99Neighbours>::Find()) return *installed;
    return none;
}

// ---------------------------------------------------------------- proxy

Module99Proxy::Module99Proxy() : framework::Proxy(std::string(NAME)) { connection_ = MainConnectionAtStart(NAME); }

void Module99Proxy::OnRegister() {
    // A second registration returns here; otherwise every handler would be added again and each
    // reply handled twice.
    if (listening_) return;
    listening_ = true;
    using framework::OnReply;
    using framework::ReplyCodes;
    OnReply(this, &Module99Proxy::OnTabs);
    // The board handlers ask for replies with any result code and test the code themselves: the
    // state handler still notifies the window after a failure, and the slot handler drops it.
    OnReply(this, &Module99Proxy::OnBoardState, ReplyCodes::Any);
    OnReply(this, &Module99Proxy::OnBoardSlotResult, ReplyCodes::Any);
    OnReply(this, &Module99Proxy::OnSummary);
    OnReply(this, &Module99Proxy::OnEntryList);
    // The three acknowledgement ids share one handler that ignores the packet's content, so they
    // are registered by id and not by message type.
    for (int32_t id : {n::kModule99AckReplyA, n::kModule99AckReplyB, n::kModule99AckReplyC})
        framework::OnPacketReply(this, id, &Module99Proxy::OnAck);
    OnReply(this, &Module99Proxy::OnActivities);
    OnReply(this, &Module99Proxy::OnTextResult);
    framework::OnPacketReply(this, n::kModule99MilestonesReplyId, &Module99Proxy::OnMilestones);
}

// Lowers the local count by one without waiting for the server; a name without a badge is left
// alone. A count of 3 becomes 2 and nothing is announced. A count of 1 becomes 0, so the badge is
// removed, and the tabs are told only if another badge remains.
void Module99Proxy::DecrementBadge(const std::string& name) {
    const int32_t* count = Module99Data::BadgeOf(name);
    if (!count) return;
    // The count is copied out here because the calls below can change or erase the element the
    // pointer refers to.
    const int32_t left = *count - 1;
    if (left != 0) {
        Module99Data::SetBadge(name, left);
        return;
    }
    Module99Data::RemoveBadge(name);
    if (!Module99Data::badges.empty()) framework::Send(AppFacade::Instance(), Module99Note::TabBadgesChanged, true);
}

void Module99Proxy::RequestBoard() {
    SendOnMainConnection(connection_, framework::CommandRequest(n::kModule99BoardCommand));
}

// Sends the slot held in Module99Data::boardSlot, which OnBoardState last accepted, so the caller
// passes none. The badge drops as the request goes out, not when the result arrives.
void Module99Proxy::SendBoardSlot() {
    DecrementBadge(n::kModule99BoardTab);
    net::Msg0257 m;
    m.slot = Module99Data::boardSlot;
    SendOnMainConnection(connection_, m);
}

void Module99Proxy::RequestMilestones() {
    SendOnMainConnection(connection_, framework::CommandRequest(n::kModule99MilestonesCommand));
}

// The argument is ignored: one call lowers the milestone badge by one whatever value the
// notification carried.
void Module99Proxy::ClearMilestoneBadge(int32_t) { DecrementBadge(n::kModule99MilestonePage); }

void Module99Proxy::RequestSummary() {
    SendOnMainConnection(connection_, framework::CommandRequest(n::kModule99SummaryCommand));
}

void Module99Proxy::SendEntryPair(const BodyTable& body) {
    // Both values are read before anything changes: a body without them
    // sends nothing and lowers no badge.
    net::Msg0270 m;
    m.entryId = BodyInt(body, n::kModule99EntryIdKey);
    m.action = BodyInt(body, n::kModule99ActionKey);
    DecrementBadge(n::kModule99EntryTab);
    SendOnMainConnection(connection_, m);
}

// Removes the entry badge whole, however high its count, where SendEntryPair takes off just one.
// The tabs are told whenever other badges remain, even if the entry tab had none.
void Module99Proxy::SendEntryId(int32_t value) {
    Module99Data::RemoveBadge(n::kModule99EntryTab);
    if (!Module99Data::badges.empty()) framework::Send(AppFacade::Instance(), Module99Note::TabBadgesChanged, true);
    net::Msg0271 m;
    m.choice = value;
    SendOnMainConnection(connection_, m);
}

void Module99Proxy::RequestTabs() {
    SendOnMainConnection(connection_, framework::CommandRequest(n::kModule99TabsCommand));
}

void Module99Proxy::RequestActivities() {
    SendOnMainConnection(connection_, framework::CommandRequest(n::kModule99ActivitiesCommand));
}

void Module99Proxy::SubmitText(const std::string& text) {
    net::Msg0457 m;
    m.text = text;
    SendOnMainConnection(connection_, m);
}

void Module99Proxy::OnTabs(const net::Msg0445& m) {
    Module99Data::tabNames.clear();
    // The map sorts the names by their configured order and holds one name per order, so of two
    // names with an equal order the later one stays. Orders 5 and 1 with the extra tab shown give
    // the tabs 1, 3, 5.
    std::map<int32_t, std::string> ordered;
    const framework::JsonValue* table = Module99Data::TabOrderTable();
    for (size_t i = 0; i < m.names.size(); ++i)
        ordered[config::IntAt(table, m.names[i] + n::kModule99OrderSuffix)] = m.names[i];
    // Added after the server's names, so the extra tab takes place 3 even when a configured name
    // already holds it.
    if (Module99Neighbours().ExtraTabShown()) ordered[kExtraTabOrder] = n::kModule99ExtraTab;
    for (const auto& [order, name] : ordered) Module99Data::tabNames.push_back(name);
    framework::Send(AppFacade::Instance(), Module99Note::TabListChanged);
}

void Module99Proxy::OnBoardState(const net::Msg0256& m, const framework::NetPacket& packet) {
    if (packet.ResultCode() == 0) {
        // A stage or slot out of the board's range is kept out: the slot
        // indexes the eighteen slot positions.
        Module99Data::boardStage = m.stage;
        // Slots 0 to 17 are accepted. An 18 or a negative value is logged and the former slot
        // stays, which is also the one SendBoardSlot would send next.
        if (m.slot >= 0 && m.slot < 18)
            Module99Data::boardSlot = m.slot;
        else
            engine::Debug::LogWarning("Module99: board slot " + std::to_string(m.slot) + " out of range, kept " +
                                      std::to_string(Module99Data::boardSlot));
        Module99Data::boardCounter = m.counter;
        Module99Data::boardPieceShown = m.pieceShown;
    }
    // Both notifications go out after a failed reply too, carrying the values stored before, so
    // the window is brought back to the last known state. The counter comes first, then the board.
    framework::Send(AppFacade::Instance(), Module99Note::BoardCounter, Module99Data::boardCounter);
    framework::Send(AppFacade::Instance(), Module99Note::BoardState);
}

void Module99Proxy::OnBoardSlotResult(const net::Msg0258& m, const framework::NetPacket& packet) {
    // A failed result changes no data and sends no notification.
    if (packet.ResultCode() != 0) return;
    framework::Send(AppFacade::Instance(), Module99Note::SlotResult, m.result);
    Module99Data::boardPieceShown = 0;
    framework::Send(AppFacade::Instance(), Module99Note::BoardCounter, m.counter);
}

void Module99Proxy::OnSummary(const net::Msg0259& m) {
    Module99Data::entryBadgeCount = m.boardBadge;
    Module99Data::counterLabelMode = m.counterMode;
    // The reply replaces the whole badge list. Zero counts are not stored, so a name in the list
    // means there is something to show, and the board is added before the entry tab so that
    // GetInitialTab prefers it.
    Module99Data::badges.clear();
    if (m.boardBadge != 0) Module99Data::SetBadge(n::kModule99BoardTab, m.boardBadge);
    if (m.entryBadge != 0) Module99Data::SetBadge(n::kModule99EntryTab, m.entryBadge);
    PostEntryBadge();
    // The window is opened only when the board has a badge and the server's flag is 1. This comes
    // last, so the badges are in place when the window reads them.
    if (m.boardBadge != 0 && m.openFlag == 1)
        framework::Send(AppFacade::Instance(), framework::kWindowOpen,
                        framework::WindowOpenRequest{n::kModule99WindowName, 0, 0, {}});
}

// The milestones reply comes under its own id; its body has the layout of
// Msg0494 (the progress, a value, then the claimed list), which decodes it.
void Module99Proxy::OnMilestones(const framework::NetPacket& packet) {
    auto m = framework::MessageHub::Deserialize<net::Msg0494>(packet.Payload());
    // A body that can't be decoded leaves the former progress and claimed list untouched and sends
    // nothing.
    if (!m) return;
    Module99Data::milestoneProgress = m->progress;
    Module99Data::milestoneClaimed = m->claimed;
    framework::Send(AppFacade::Instance(), Module99Note::MilestonesChanged);
}

void Module99Proxy::OnEntryList(const net::Msg0272& m) {
    // Each entry's order is read from the table once, not at every
    // comparison of the sort.
    std::vector<std::pair<int32_t, std::shared_ptr<net::Msg1056>>> ordered;
    ordered.reserve(m.entries.size());
    // Null entries are skipped and the others copied, so the stored list doesn't depend on the
    // reply object.
    for (const auto& e : m.entries)
        if (e) ordered.emplace_back(Module99Data::EntryOrder(e->entryId), CopyMessage(*e));
    // The stable sort keeps the server's sequence among equal orders: entries with orders 2, 1, 2
    // come out as the second, the first, the third.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Module99Data::entries.clear();
    Module99Data::entries.reserve(ordered.size());
    for (auto& o : ordered) Module99Data::entries.push_back(std::move(o.second));
    framework::Send(AppFacade::Instance(), Module99Note::EntryListChanged);
}

// Goes through the notification instead of calling RequestSummary directly, so the request takes
// the usual path over Module99Command. The summary that comes back then rebuilds the badges.
void Module99Proxy::OnAck(const framework::NetPacket&) {
    framework::Send(AppFacade::Instance(), Module99Note::RequestSummary);
}

// Splits each activity in two: the displayed fields travel in the notification's list, while the
// rewards stay in Module99Data under the activity's id. The id is the only link between them, so
// for a repeated id the list has both entries but the rewards of the last one.
void Module99Proxy::OnActivities(const net::Msg0465& m) {
    // Cleared first so that rewards of activities absent from the new reply don't linger.
    Module99Data::activityRewards.clear();
    auto list = std::make_shared<std::vector<Module99ActivityPtr>>();
    for (size_t i = 0; i < m.activities.size(); ++i) {
        const net::Msg1084* e = m.activities[i].get();
        if (!e) continue;
        auto entry = std::make_shared<Module99ActivityEntry>();
        entry->id = e->id;
        entry->label = e->label;
        entry->detailText = e->detailText;
        entry->secondValue = e->secondValue;
        entry->icon = e->icon;
        list->push_back(entry);
        std::vector<std::shared_ptr<net::Msg1014>> rewards;
        for (size_t r = 0; r < e->rewards.size(); ++r)
            if (e->rewards[r]) rewards.push_back(CopyMessage(*e->rewards[r]));
        Module99Data::activityRewards[e->id] = std::move(rewards);
    }
    framework::Send(AppFacade::Instance(), Module99Note::ActivityList, Module99ActivityList(list));
}

void Module99Proxy::OnTextResult(const net::Msg0458& m) {
    // The configured text comes first and the server's text is appended to it as received.
    ShowNotice(framework::TextTable::GetTextById(kTextNoticePrefix) + m.text);
    // Asks for the activities again after each result; on the way the command also resets
    // activitySelected.
    framework::Send(AppFacade::Instance(), Module99Note::RequestActivities);
}

void Module99Proxy::PostEntryBadge() {
    BodyTable body{{n::kModule99BadgeCountKey, int32_t{Module99Data::entryBadgeCount}},
                   {n::kModule99BadgeFlagKey, int32_t{1}}};
    framework::Send(AppFacade::Instance(), Module99Note::EntryBadge, body);
}

// ---------------------------------------------------------------- command

void Module99Command::Execute(framework::INotification& notification) {
    // The proxy is looked up on first use and kept. If there is none yet, the notification is
    // dropped and the next one tries again.
    if (!proxy) proxy = framework::RetrieveProxy<Module99Proxy>();
    if (!proxy) return;
    using N = Module99Note;
    if (N::RequestBoard.Matches(notification)) {
        proxy->RequestBoard();
    } else if (N::SendBoardSlot.Matches(notification)) {
        proxy->SendBoardSlot();
    } else if (N::RequestMilestones.Matches(notification)) {
        proxy->RequestMilestones();
    } else if (N::ClearMilestoneBadge.Matches(notification)) {
        // The body must hold an integer for the badge to be lowered, although the proxy ignores
        // its value. The other branches with a body likewise do nothing when it is missing or of
        // another type.
        if (const int32_t* value = framework::BodyOf(N::ClearMilestoneBadge, notification))
            proxy->ClearMilestoneBadge(*value);
    } else if (N::RequestSummary.Matches(notification)) {
        proxy->RequestSummary();
    } else if (N::SendEntryPair.Matches(notification)) {
        if (const BodyTable* body = framework::BodyOf(N::SendEntryPair, notification)) proxy->SendEntryPair(*body);
    } else if (N::SendEntryId.Matches(notification)) {
        if (const int32_t* value = framework::BodyOf(N::SendEntryId, notification)) proxy->SendEntryId(*value);
    } else if (N::RequestTabs.Matches(notification)) {
        proxy->RequestTabs();
    } else if (N::RequestActivities.Matches(notification)) {
        // Lowered before the request goes out, so the selection mark is already clear when the new
        // list arrives.
        Module99Data::activitySelected = false;
        proxy->RequestActivities();
    } else if (N::SubmitText.Matches(notification)) {
        if (const std::string* text = framework::BodyOf(N::SubmitText, notification)) proxy->SubmitText(*text);
    }
}

// ---------------------------------------------------------------- mediator

Module99Mediator::Module99Mediator(Module99Window* window) : WindowMediator(NAME, window) {}

// Only notifications named here are delivered, so a new branch in HandleNotification also needs
// its name in this list.
std::vector<std::string> Module99Mediator::ListNotificationInterests() {
    using N = Module99Note;
    return {N::ShowTab.Name(),      N::BoardState.Name(),       N::SlotResult.Name(),
            N::BoardCounter.Name(), N::EntryListChanged.Name(), N::TabBadgesChanged.Name(),
            N::BoardValue.Name(),   N::TabListChanged.Name(),   N::ActivityList.Name(),
            N::ShowActivity.Name(), N::MilestoneMark.Name(),    N::MilestonesChanged.Name()};
}

void Module99Mediator::HandleNotification(framework::INotification& notification) {
    Module99Window* w = Window();
    // A notification can arrive when the mediator has no window; it is then ignored, and the data
    // stays in Module99Data.
    if (!w) return;
    using N = Module99Note;
    if (N::ShowTab.Matches(notification)) {
        if (const std::string* name = framework::BodyOf(N::ShowTab, notification)) w->ShowTab(*name);
    } else if (N::BoardState.Matches(notification)) {
        w->OnBoardState();
    } else if (N::SlotResult.Matches(notification)) {
        if (const int32_t* result = framework::BodyOf(N::SlotResult, notification)) w->OnBoardSlotResult(*result);
    } else if (N::BoardCounter.Matches(notification)) {
        if (const int32_t* count = framework::BodyOf(N::BoardCounter, notification)) w->OnBoardCounter(*count);
    } else if (N::EntryListChanged.Matches(notification)) {
        w->OnEntryListChanged();
    } else if (N::TabBadgesChanged.Matches(notification)) {
        // The body says whether the refresh is delayed: the proxy sends true after a badge goes,
        // while a changed tab list below always refreshes with false.
        if (const bool* delayed = framework::BodyOf(N::TabBadgesChanged, notification)) w->RefreshTabs(*delayed);
    } else if (N::TabListChanged.Matches(notification)) {
        w->RefreshTabs(false);
    } else if (N::ActivityList.Matches(notification)) {
        // Two tests are needed, since the body may be absent and the shared pointer in it may be
        // null; only then is the list itself passed on.
        if (const auto* list = framework::BodyOf(N::ActivityList, notification); list && *list)
            w->OnActivityList(**list);
    } else if (N::ShowActivity.Matches(notification)) {
        if (const auto* entry = framework::BodyOf(N::ShowActivity, notification); entry && *entry)
            w->ShowActivityRewards(**entry);
    } else if (N::MilestonesChanged.Matches(notification)) {
        w->OnMilestonesChanged();
    }
    // The board value and the milestone marks change nothing.
}

// ---------------------------------------------------------------- registration

void RegisterModule99() {
    using N = Module99Note;
    // These names must match the branches of Module99Command::Execute: a name missing here never
    // reaches the command, and one without a branch there does nothing.
    framework::AppFacade::SetCommandEntry<Module99Command>(
        framework::CommandSlot::Module99Command,
        {N::RequestBoard.Name(), N::SendBoardSlot.Name(), N::RequestMilestones.Name(), N::ClearMilestoneBadge.Name(),
         N::RequestSummary.Name(), N::SendEntryPair.Name(), N::SendEntryId.Name(), N::RequestTabs.Name(),
         N::RequestActivities.Name(), N::SubmitText.Name()});
    framework::AppFacade::SetProxyEntry<Module99Proxy>(framework::ProxySlot::Module99Proxy);
    framework::WindowNames::Provide(n::kModule99WindowName, "Module99");
    Module99Window::RegisterType();
}

}  // namespace features
