/*
 * Carries the match feature between the server, the window and the shared state. Module68Command
 * turns notifications into calls on the proxy, which sends the requests; replies reach the proxy's
 * handlers, which keep match data and log entries in Module68Data and send notifications on, and
 * Module68Mediator turns those into calls on the open window. The current match result has two
 * writers, the proxy and MatchResult, which update one object through EnsureResult.
 * RegisterModule68 enters the command and the proxy, and InstallModule68Services publishes the
 * objects through which other modules reach the windows and the board.
 */
#include "features/module68/Module68.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "features/messages/MainConnection.h"
#include "features/module42/Module42Data.h"
#include "features/module46/Module46.h"
#include "features/module46/Module46Data.h"
#include "features/module46/Module46Outcome.h"
#include "features/module65/Module65Names.h"
#include "features/module65/Module65Records.h"
#include "features/module68/Module68Data.h"
#include "features/module68/Module68Names.h"
#include "features/module68/Module68Panel.h"
#include "features/module68/Module68Window.h"
#include "features/module69/Module69Data.h"
#include "features/names/FeatureNames.h"
#include "features/windows/FeatureNotice.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/data/EntityTable.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0275.h"
#include "net/messages/Msg0276.h"
#include "net/messages/Msg0277.h"
#include "net/messages/Msg0278.h"
#include "net/messages/Msg0279.h"
#include "net/messages/Msg0282.h"
#include "net/messages/Msg0283.h"
#include "net/messages/Msg0284.h"
#include "net/messages/Msg0313.h"
#include "net/messages/Msg0319.h"
#include "net/messages/Msg0320.h"
#include "net/messages/Msg0482.h"
#include "net/messages/Msg0483.h"
#include "net/messages/Msg1057.h"
#include "net/messages/Msg1058.h"
#include "net/messages/Msg1059.h"
#include "scene/entry/MapEntryHooks.h"

namespace features {

namespace {

namespace n = names;
using framework::AppFacade;

void OpenWindow(const std::string& name, int32_t argument, int32_t mode) {
    framework::Send(AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{name, argument, mode, {}});
}

// Both overloads have to stand above PageBody: the message types live in namespace net, so
// argument-dependent lookup would not find a features function declared after the template.
Module68RankEntry EntryOf(const net::Msg1057& r) {
    return Module68RankEntry{r.columnA, r.ownerId, r.columnB, r.columnC, r.columnD, r.columnE};
}
Module68GroupRankEntry EntryOf(const net::Msg1058& r) {
    return Module68GroupRankEntry{r.number, r.groupId, r.name, r.note, r.scoreA, r.scoreB};
}

// A ranking page: the rows always (empty when the reply has none), the own
// row only when the reply carries one. Rows are read by position, since
// the elements of a received list decode when first read.
template <class Msg>
Module68Body PageBody(const Msg& m) {
    // For example, page 2 of 5 with ten entries, one of them null, gives Page 2, PageCount 5 and
    // nine rows: null entries are left out, so a row's place can differ from its place in the
    // reply.
    Module68Body body;
    body[Module68Keys::Page] = m.page;
    body[Module68Keys::PageCount] = m.pageCount;
    std::vector<engine::Value> rows;
    for (size_t i = 0; i < m.entries.size(); ++i)
        if (const auto& row = m.entries[i]) rows.emplace_back(EntryOf(*row));
    body[Module68Keys::Rows] = std::move(rows);
    // Without an own entry the key stays absent, so a reader has to look for OwnRow before using
    // it.
    if (m.ownEntry) body[Module68Keys::OwnRow] = EntryOf(*m.ownEntry);
    return body;
}

// Copies the whole description of a side and leaves its bars alone; those come with OnMatchUpdate
// and SetBars.
void SideOf(Module68Result::Side& side, const net::Msg1059& s) {
    side.Id = s.entityId;
    side.Name = s.name;
    side.ValueA = s.firstValue;
    side.ValueB = s.level;
    side.ValueC = s.number;
    side.ValueD = s.iconNumber;
}

// The arena switch's windows.
class ArenaWindows final : public IModule68Windows {
public:
    void CloseForArena() override {
        // Current is read instead of Instance(), so a window that does not exist is not made just
        // to be closed.
        if (Module68Window* w = Module68Window::Current.get(); w && w->IsOpen()) w->Close();
        if (Module68CountdownWindow* c = Module68CountdownWindow::Current.get(); c && c->IsOpen()) c->Close();
    }
    void ShowWindow() override { Module68Window::Instance()->Show(); }
};

}  // namespace

// ---------------------------------------------------------------- proxy

Module68Proxy::Module68Proxy() : framework::Proxy(std::string(NAME)) { connection_ = MainConnectionAtStart(NAME); }

void Module68Proxy::OnRegister() {
    // Bound once the facade holds the proxy: a proxy replaced by a newer one
    // of its name and gone hears nothing more.
    if (listening_) return;
    // Set before the binding, so a second OnRegister on the same proxy returns early and no reply
    // is handled twice.
    listening_ = true;
    // On the arena map an entity that changes its id is the arena entity.
    framework::EntityTable::SetTrackedId = [](int64_t newId) { Module68Data::ArenaEntityId = newId; };
    using framework::OnPacketReply;
    using framework::OnReply;
    // Replies bound with OnPacketReply are found by their id and hand over the raw packet, which
    // these handlers ignore. Those bound with OnReply give no id: the message type in the
    // handler's signature picks the reply, so changing that parameter changes what is heard.
    OnPacketReply(this, n::kModule68JoinedReplyId, &Module68Proxy::OnJoined);
    OnPacketReply(this, n::kModule68EnteredReplyId, &Module68Proxy::OnEntered);
    OnReply(this, &Module68Proxy::OnRankPage);
    OnReply(this, &Module68Proxy::OnGroupRankPage);
    OnReply(this, &Module68Proxy::OnActivityState);
    OnPacketReply(this, n::kModule68StateChangedReplyId, &Module68Proxy::OnStateChanged);
    OnPacketReply(this, n::kModule68ExtraReplyId, &Module68Proxy::OnExtra);
    OnReply(this, &Module68Proxy::OnCount);
    OnReply(this, &Module68Proxy::OnLogEntry);
    OnReply(this, &Module68Proxy::OnMatchStart);
    OnReply(this, &Module68Proxy::OnMatchEnd);
    OnReply(this, &Module68Proxy::OnCountdown);
    OnReply(this, &Module68Proxy::OnMatchUpdate);
}

// Serves the six requests that consist of a command id alone; the two ranking requests need a page
// number and build their own messages.
void Module68Proxy::SendCommand(int32_t id) { SendOnMainConnection(connection_, framework::CommandRequest(id)); }

void Module68Proxy::RequestJoin() { SendCommand(n::kModule68JoinCommand); }
void Module68Proxy::RequestEnter() { SendCommand(n::kModule68EnterCommand); }
void Module68Proxy::RequestState() { SendCommand(n::kModule68StateCommand); }
void Module68Proxy::RequestOpen() { SendCommand(n::kModule68OpenCommand); }
void Module68Proxy::RequestClose() { SendCommand(n::kModule68CloseCommand); }
void Module68Proxy::RequestInfoPage() { SendCommand(n::kModule68InfoPageCommand); }

void Module68Proxy::SendRankPage(int32_t page) {
    net::Msg0275 m;
    m.page = page;
    SendOnMainConnection(connection_, m);
}

void Module68Proxy::SendGroupRankPage(int32_t page) {
    net::Msg0277 m;
    m.page = page;
    SendOnMainConnection(connection_, m);
}

// The notification goes out before the requests, so the join button is disabled without waiting
// for a ranking. Both rankings are then asked for from page 1.
void Module68Proxy::OnJoined(const framework::NetPacket&) {
    framework::Send(*this, Module68Note::Joined);
    SendGroupRankPage(1);
    SendRankPage(1);
}

void Module68Proxy::OnEntered(const framework::NetPacket&) {
    OpenWindow(n::kModule42WindowName, -1, 2);
    framework::Send(*this, Module68Note::Entered);
}

Module68Body Module68Proxy::RankBody(const net::Msg0276& m) { return PageBody(m); }
Module68Body Module68Proxy::GroupRankBody(const net::Msg0278& m) { return PageBody(m); }

void Module68Proxy::OnRankPage(const net::Msg0276& m) {
    framework::Send(*this, Module68Note::RankPageArrived, RankBody(m));
}

void Module68Proxy::OnGroupRankPage(const net::Msg0278& m) {
    framework::Send(*this, Module68Note::GroupRankPageArrived, GroupRankBody(m));
}

// The three values travel under keys in one body, which the mediator hands to ShowActivityState as
// a Module68Body; renaming or dropping a key here affects its readers.
void Module68Proxy::OnActivityState(const net::Msg0284& m) {
    Module68Body body{{Module68Keys::Active, m.active},
                      {Module68Keys::StateValue, m.stateValue},
                      {Module68Keys::SecondsLeft, m.remainingSeconds}};
    framework::Send(*this, Module68Note::ActivityStateArrived, std::move(body));
}

void Module68Proxy::OnStateChanged(const framework::NetPacket&) { framework::Send(*this, Module68Note::StateChanged); }

void Module68Proxy::OnExtra(const framework::NetPacket&) { framework::Send(*this, Module68Note::ExtraArrived); }

void Module68Proxy::OnCount(const net::Msg0320& m) {
    // This note belongs to Module65, not to Module68Note. The cast fixes the body's type as
    // int32_t, which matters because bodies are read back by exact type.
    SendNotification(Module65Notes::ValueChanged, engine::Value(int32_t(m.count)));
}

void Module68Proxy::OnLogEntry(const net::Msg0279& m) {
    // The entry is stored before the notification goes out, because LogChanged has no body and its
    // listener can only find the new entry in Module68Data.
    Module68Data::AddLogEntry(Module68Body{{Module68Keys::FirstId, m.firstId},
                                           {Module68Keys::FirstName, m.firstName},
                                           {Module68Keys::FirstExtra, m.firstExtra},
                                           {Module68Keys::SecondId, m.secondId},
                                           {Module68Keys::SecondName, m.secondName},
                                           {Module68Keys::SecondExtra, m.secondExtra},
                                           {Module68Keys::Outcome, m.outcome}});
    framework::Send(*this, Module68Note::LogChanged);
}

// Starts a match from a fresh result instead of EnsureResult, so bars and names of the previous
// match do not carry over. A side the reply leaves out keeps the defaults of Module68Result.
void Module68Proxy::OnMatchStart(const net::Msg0282& m) {
    auto result = std::make_shared<Module68Result>();
    result->Head1 = m.remainingSeconds;
    result->Head2 = m.head2;
    result->Head3 = m.head3;
    if (m.firstSide) SideOf(result->First, *m.firstSide);
    if (m.secondSide) SideOf(result->Second, *m.secondSide);
    // The result is in place before the arena switch runs and the window opens, so whatever they
    // read from CurrentResult belongs to the new match.
    Module68Data::CurrentResult = std::move(result);
    Module68Data::UpdateForMap();
    OpenWindow(n::kModule65WindowName, 0, 2);
}

// Result 1, for example, shows the Outcome1 notice, sets outcomeFlag to true, plays the Won sound
// and gives true to the splash; result 2 sets it to false and plays NotWon. The switch has to come
// before the sound and the splash, since both read the flag.
void Module68Proxy::OnMatchEnd(const net::Msg0283& m) {
    auto notice = [](const char* key) { ShowNotice(framework::TextTable::GetText(key)); };
    switch (m.result) {
        case 2:
            notice(Module68Texts::Outcome2);
            Module46Data::outcomeFlag = false;
            break;
        case 1:
            notice(Module68Texts::Outcome1);
            Module46Data::outcomeFlag = true;
            break;
        case 0:
            notice(Module68Texts::Outcome0);
            break;
        default:
            break;
    }
    // Resets the first four values to -1, so outcomeValues must hold at least four elements.
    std::fill_n(Module46Data::outcomeValues.begin(), 4, -1);
    // Makes the mediator call ShowLog on the window, although no entry is added here.
    framework::Send(*this, Module68Note::LogChanged);
    framework::SoundFacade::Play(Module46Data::outcomeFlag ? Module68Sounds::Won : Module68Sounds::NotWon, false);
    Module46ResultSplash::Instance()->ShowOutcome(Module46Data::outcomeFlag);
}

// A further reply during a running countdown takes the same path: the window is shown again and
// its seconds are replaced by the new number.
void Module68Proxy::OnCountdown(const net::Msg0313& m) {
    Module68CountdownWindow* window = Module68CountdownWindow::Instance();
    window->Show();
    window->SetSeconds(m.remainingSeconds);
}

// Overwrites only the eight bar fields, so names, ids and header numbers from the match start
// survive. EnsureResult makes a result when there is none, so an update that arrives before the
// match start still has a place to go.
void Module68Proxy::OnMatchUpdate(const net::Msg0319& m) {
    Module68Result& r = Module68Data::EnsureResult();
    r.First.BarA = m.firstBarA;
    r.First.BarAMax = m.firstBarAMax;
    r.First.BarB = m.firstBarB;
    r.First.BarBMax = m.firstBarBMax;
    r.Second.BarA = m.secondBarA;
    r.Second.BarAMax = m.secondBarAMax;
    r.Second.BarB = m.secondBarB;
    r.Second.BarBMax = m.secondBarBMax;
    // The notification carries no numbers; a listener reads them from the shared result, which is
    // why it is sent after the last field is written.
    framework::Send(AppFacade::Instance(), Module68Note::ResultNumbersSet);
}

// ---------------------------------------------------------------- command

void Module68Command::Execute(framework::INotification& notification) {
    // The proxy is looked up on the first notification and kept for later ones. While none is
    // registered the notification is dropped, and the next one tries again.
    if (!proxy) proxy = framework::RetrieveProxy<Module68Proxy>();
    if (!proxy) return;
    const std::string& name = notification.Name();
    // Gives the page number only when the body really holds an int32_t, otherwise null, so a
    // ranking notification with no body or another type sends no request. A RankPage with body 3
    // leads to SendRankPage(3).
    auto page = [&](const framework::NotificationDef<int32_t>& def) -> const int32_t* {
        return notification.Body().TryAs<int32_t>() ? framework::BodyOf(def, notification) : nullptr;
    };
    if (name == Module68Note::Join.Name()) {
        proxy->RequestJoin();
    } else if (name == Module68Note::RequestEnter.Name()) {
        proxy->RequestEnter();
    } else if (name == Module68Note::RequestState.Name()) {
        proxy->RequestState();
    } else if (name == Module68Note::RankPage.Name()) {
        if (const int32_t* p = page(Module68Note::RankPage)) proxy->SendRankPage(*p);
    } else if (name == Module68Note::GroupRankPage.Name()) {
        if (const int32_t* p = page(Module68Note::GroupRankPage)) proxy->SendGroupRankPage(*p);
    } else if (name == Module68Note::Opened.Name()) {
        proxy->RequestOpen();
    } else if (name == Module68Note::Closed.Name()) {
        proxy->RequestClose();
    } else if (name == Module68Note::InfoPageShown.Name()) {
        proxy->RequestInfoPage();
    }
}

// ---------------------------------------------------------------- mediator

Module68Mediator::Module68Mediator(Module68Window* window) : WindowMediator(NAME, window) {}

// Only notifications named here are delivered, so a new branch in HandleNotification also needs
// its name in this list.
std::vector<std::string> Module68Mediator::ListNotificationInterests() {
    return {Module68Note::Joined.Name(),
            Module68Note::Entered.Name(),
            Module68Note::StateChanged.Name(),
            Module68Note::RankPageArrived.Name(),
            Module68Note::GroupRankPageArrived.Name(),
            Module68Note::LogChanged.Name(),
            Module68Note::ActivityStateArrived.Name()};
}

// Without a window there is nothing to update, so the notification is dropped; log entries are not
// lost by this, as they stay in Module68Data.
void Module68Mediator::HandleNotification(framework::INotification& notification) {
    Module68Window* window = Window();
    if (!window) return;
    const std::string& name = notification.Name();
    if (name == Module68Note::Joined.Name()) {
        window->DisableJoin();
    } else if (name == Module68Note::StateChanged.Name()) {
        Module68Window::ShowStateNotice();
    } else if (name == Module68Note::RankPageArrived.Name()) {
        // The body is read as the type PageBody returns; the proxy and this branch have to change
        // together.
        window->ShowRankPage(notification.Body().TryAs<Module68Body>());
    } else if (name == Module68Note::LogChanged.Name()) {
        window->ShowLog();
    } else if (name == Module68Note::ActivityStateArrived.Name()) {
        window->ShowActivityState(notification.Body().TryAs<Module68Body>());
    }
}

// ---------------------------------------------------------------- registration

void ShowModule68Panel() { Module68Panel::Instance()->Show(); }

// The eight names are the ones Module68Command::Execute compares against. A name added to only one
// of the two places has no effect: it is either not routed to the command or matches no branch.
void RegisterModule68() {
    framework::AppFacade::SetCommandEntry<Module68Command>(
        framework::CommandSlot::Module68Command,
        {Module68Note::Join.Name(), Module68Note::RequestEnter.Name(), Module68Note::RequestState.Name(),
         Module68Note::RankPage.Name(), Module68Note::GroupRankPage.Name(), Module68Note::Opened.Name(),
         Module68Note::Closed.Name(), Module68Note::InfoPageShown.Name()});
    framework::AppFacade::SetProxyEntry<Module68Proxy>(framework::ProxySlot::Module68Proxy);
    RegisterModule68Windows();
}

namespace {

// Module46's two match replies fill the shared match result (made when
// there is none) and say which part changed.
class MatchResult final : public IModule46MatchResult {
public:
    // Writes the same eight fields as OnMatchUpdate and sends the same notification, so listeners
    // need not know which reply brought the bars. A new bar field has to be added in both.
    void SetBars(const net::Msg0482& m) override {
        Module68Result& r = Module68Data::EnsureResult();
        r.First.BarA = m.firstBarA;
        r.First.BarAMax = m.firstBarAMax;
        r.First.BarB = m.firstBarB;
        r.First.BarBMax = m.firstBarBMax;
        r.Second.BarA = m.secondBarA;
        r.Second.BarAMax = m.secondBarAMax;
        r.Second.BarB = m.secondBarB;
        r.Second.BarBMax = m.secondBarBMax;
        framework::Send(framework::AppFacade::Instance(), Module68Note::ResultNumbersSet);
    }
    void SetSides(const net::Msg0483& m) override {
        Module68Result& r = Module68Data::EnsureResult();
        // Narrower than SideOf: Id and ValueB are not touched and keep what the match start gave
        // them.
        auto side = [](Module68Result::Side& s, const net::Msg1059& e) {
            s.Name = e.name;
            s.ValueA = e.firstValue;
            s.ValueC = e.number;
            s.ValueD = e.iconNumber;
        };
        side(r.First, *m.firstSide);
        side(r.Second, *m.secondSide);
        // Replaces the first header number, which OnMatchStart fills with the remaining seconds;
        // Head2 and Head3 stay as they were.
        r.Head1 = m.headerNumber;
        framework::Send(framework::AppFacade::Instance(), Module68Note::ResultSidesSet);
    }
};

}  // namespace

// Looks at the handle alone, so asking the question never makes a window.
bool Module68InfoPopupHost::Module68WindowOpen() const { return static_cast<bool>(Module68Window::Current); }

// The services are installed as plain pointers, so each object is a function-local static that
// lives on after the return and is built once, even if this runs again.
void InstallModule68Services() {
    static Module68InfoPopupHost infoPopupHost;
    engine::Service<scene::IInfoPopupHost>::Install(&infoPopupHost);
    static ArenaWindows windows;
    static MatchResult result;
    // The Installed() check leaves an implementation that was installed earlier in place; the same
    // holds for the other guarded services below.
    if (!engine::Service<IModule68Windows>::Installed()) engine::Service<IModule68Windows>::Install(&windows);
    if (!engine::Service<IModule46MatchResult>::Installed()) engine::Service<IModule46MatchResult>::Install(&result);
    // Module69's group result shows on the board.
    struct Board final : IModule68Board {
        void Show(const Module69Result& group) override {
            Module68BoardState state;
            state.Stage = group.Stage;
            state.Mode = group.Mode;
            state.MarkedName = group.MarkedName;
            state.MarkedId = group.MarkedId;
            // The panel shows the first groups' slots only.
            const size_t shown = std::min<size_t>(group.Members.size(), Module68Panel::kMembers);
            state.Members.reserve(shown);
            for (size_t i = 0; i < shown; ++i) state.Members.push_back({group.Members[i].Name, group.Members[i].Id});
            state.Ids = group.Ids;
            if (Module68Panel* panel = Module68Panel::Instance()) panel->Show(state);
        }
        // This and the two methods below go through Current, so they never make the panel: with no
        // board standing, StartTimer and Close do nothing. Only Show goes through Instance().
        bool IsLive() const override { return bool(Module68Panel::Current); }
        void StartTimer(int32_t seconds) override {
            if (Module68Panel::Current) Module68Panel::Current->StartTimer(seconds);
        }
        void Close() override {
            if (Module68Panel::Current) Module68Panel::Current->Close();
        }
    };
    static Board board;
    if (!engine::Service<IModule68Board>::Installed()) engine::Service<IModule68Board>::Install(&board);
    // Module65's window opens the panel.
    struct PanelOpener final : IModule68PanelOpener {
        void ShowModule68Panel() override { features::ShowModule68Panel(); }
    };
    static PanelOpener panelOpener;
    // Module42's reply code 0 and activity 100000007 show the window and
    // the panel.
    struct Module42Views final : IModule42Module68Views {
        void ShowModule68Window() override { Module68Window::Instance()->Show(); }
        void ShowModule68Panel() override { features::ShowModule68Panel(); }
    };
    static Module42Views module42Views;
    // Installed without a check, unlike its neighbours, so this object takes the place on every
    // call.
    engine::Service<IModule42Module68Views>::Install(&module42Views);
    if (!engine::Service<IModule68PanelOpener>::Installed())
        engine::Service<IModule68PanelOpener>::Install(&panelOpener);
    // The map entry runs the arena switch on every map.
    struct MapUpdate final : scene::IModule68MapUpdate {
        // Reaches the same arena switch that OnMatchStart runs, so it can run both on map entry
        // and at a match start, and more than once on the same map.
        void Module68UpdateForMap() override { Module68Data::UpdateForMap(); }
    };
    static MapUpdate mapUpdate;
    if (!engine::Service<scene::IModule68MapUpdate>::Installed())
        engine::Service<scene::IModule68MapUpdate>::Install(&mapUpdate);
}

}  // namespace features
