// Module70 end to end against the development game server: the bracket asks
// for its state and draws it (cells, stage winners, match buttons, markers,
// the own match; golden image); the entry window backs the chosen entrant
// and the request goes out byte for byte, the action reply closes it and
// asks for the state again; failed replies change nothing where the handler
// tests the code, and the pushed records are read whatever it is; the command
// reads its bodies; the sub-windows, slots window, result window, event
// panel and head-up view follow their rules.
#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>

#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Service.h"
#include "engine/scene/Physics.h"
#include "features/items/ItemRecords.h"
#include "features/module70/Module70.h"
#include "features/module70/Module70Data.h"
#include "features/module70/Module70EntryWindow.h"
#include "features/module70/Module70Hud.h"
#include "features/module70/Module70Lists.h"
#include "features/module70/Module70Names.h"
#include "features/module70/Module70Window.h"
#include "features/text/IndexedFormat.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/resources/AssetPaths.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0884.h"
#include "net/messages/Msg0926.h"
#include "net/messages/Msg0930.h"
#include "net/messages/Msg0933.h"
#include "net/messages/Msg0934.h"
#include "net/messages/Msg0939.h"
#include "net/messages/Msg0942.h"
#include "net/messages/Msg0947.h"
#include "net/messages/Msg0951.h"
#include "net/messages/Msg0952.h"
#include "net/messages/Msg1029.h"
#include "net/messages/Msg1039.h"
#include "net/messages/Msg1057.h"
#include "net/messages/Msg1144.h"
#include "ui/UIFactory.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureView.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// One entrant as a script value (fields by number).
std::string EntrantJson(int64_t id, const std::string& name, int32_t r0, int32_t r1, int32_t serverId) {
    // Field 3 holds the three match results, of which r0 is the first stage's and r1 the second's;
    // the third stays 0. Field 12 is the server name that labels put before the entrant's name,
    // and field 13 the server id that decides whether they do.
    return "{\"1\":" + std::to_string(id) + ",\"2\":\"" + name + "\",\"3\":[" + std::to_string(r0) + "," +
           std::to_string(r1) + ",0],\"12\":\"二服\",\"13\":" + std::to_string(serverId) + "}";
}

// The second stage: the middle of each group won its first match; group 4
// (entrants 12-14) has the own side (1013); group 8's second place is empty.
std::string StateScript(int32_t code) {
    // The list is built as text so that the reply passes through the server's script reader and
    // the message decoding like any other. Index i stands for bracket place i, and places 3g to 3g
    // + 2 form group g.
    std::string list = "[";
    for (int32_t i = 0; i < 27; ++i) {
        if (i) list += ",";
        // Place 25 is the middle of group 8 (3 * 8 + 1) and would have been its winner. It carries
        // id 0 and nothing else, which is how an empty place is written.
        if (i == 25) {
            list += "{\"1\":0}";
            continue;
        }
        // Result 2 goes to the middle of each group and 1 to its neighbours. Odd places belong to
        // server 2 and even ones to server 7, so with own server 7 place 1 gets a server prefix
        // and place 4 does not.
        list += EntrantJson(1000 + i, "甲" + std::to_string(i), i % 3 == 1 ? 2 : 1, 0, i % 2 ? 2 : 7);
    }
    list += "]";
    // The code goes into the reply header, so the same complete body serves both the accepted and
    // the failed case. Phase 1 keeps the action hidden, a countdown above zero starts the tick,
    // and 202 names the own match as stage 2, slot 2.
    return "on message kModule70StateCommand\n  reply Msg0926 " + std::to_string(code) +
           " stage=2 stageValue=5 phase=1 countdown=3725 entrants=" + list +
           " ownMatches=[{\"1\":202}] ownEntrantId=1013 ownServerId=7\n";
}

// The default server 7 is also the own server in the tests that set one, so a name appears without
// its server unless the test passes another id, such as 2.
std::shared_ptr<net::Msg1144> Entrant(int64_t id, const std::string& name, int32_t serverId = 7) {
    auto e = std::make_shared<net::Msg1144>();
    e->id = id;
    e->name = name;
    e->serverName = "二服";
    e->serverId = serverId;
    e->valueB = 88;
    return e;
}

// Each test runs against the real proxy, mediators and command, with a scripted development server
// behind them where the test needs replies. The window fixture calls the three overrides around a
// test, and the parameter picks the rendering backend.
class Module70OnTheServer : public features::test::ModuleWindowTest {
protected:
    void Register() override {
        // Module70State is static and outlives a test, so it is cleared before registration as
        // well as afterwards. Values such as the own entrant id or the last result would otherwise
        // leak into the next test.
        Module70State::ResetForTests();
        RegisterModule70();
        // Showing a state also writes a value into the local player's module data, so a player
        // object has to exist before a window receives a reply.
        framework::DataManager::Instance().LocalPlayer = std::make_shared<framework::LocalPlayerData>();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module70Proxy>()); }
    // The facade and the data manager are single shared instances, so what was registered on them
    // has to be taken off by name. A mediator left behind would still be there when the next test
    // sends its notes.
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module70Proxy::NAME);
        for (const char* m : {Module70Mediator::NAME, Module70EntryMediator::NAME, Module70SlotsMediator::NAME})
            AppFacade::Instance().RemoveMediator(m);
        framework::DataManager::Instance().LocalPlayer.reset();
        Module70State::ResetForTests();
    }
    template <class W>
    W* Registered(const char* name) {
        // The cast yields null both when no window stands under this name and when one of another
        // class does. Tests use that null to show that a window was not opened.
        return dynamic_cast<W*>(ui::ComponentRegistry::Instance().Get(name, false));
    }
    // The bracket builds its cells some frames after opening, hence the 35 pumped frames. A null
    // window is handed on rather than asserted here, because a fatal assertion cannot be used in a
    // function that returns a value; callers assert it themselves.
    Module70Window* OpenBracket() {
        Module70Window* window = OpenWindow<Module70Window>(n::kModule70WindowName);
        if (window) Pump(35);  // the deferred build
        return window;
    }
};

// This looks at the object's own flag, so a shown component under a hidden parent still counts as
// active. A null component counts as inactive, which means that an expectation of false also
// passes when the component does not exist.
bool Active(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }

}  // namespace

// One scripted reply is followed all the way: request, static state, player data, labels, buttons,
// markers and at last the picture. The order matters, since the positions of the frame are checked
// before the reply and everything drawn from the state after it.
TEST_P(Module70OnTheServer, TheBracketShowsTheSecondStage) {
    support::ModuleServer server(DEVSERVER_PATH, StateScript(0));
    Connect(server);
    features::test::SwitchableWindowsListed switchable;
    Module70Window* window = OpenBracket();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->built);
    // The frame stays hidden but for its close button, which the bracket shows.
    ASSERT_TRUE(window->closeButton);
    // Here the whole parent chain has to be visible, because the button belongs to a frame that is
    // otherwise hidden. The title bar check accepts a missing bar as well as a hidden one.
    EXPECT_TRUE(window->closeButton->gameObject()->activeInHierarchy());
    EXPECT_FALSE(window->titleBar && window->titleBar->gameObject()->activeInHierarchy());
    // The full-screen window is not one of the switchable windows (which
    // stand 20 to the right and 45 lower): it covers the 1136 x 640 screen
    // from its top-left corner, its close button in the top-right corner.
    EXPECT_EQ(window->transform()->localPosition().x, -570);
    // 320 is half of the 640 screen height. With the offset of the switchable windows the corner
    // would stand at y 275 (45 lower) and x -550 (20 to the right) instead.
    EXPECT_EQ(window->transform()->localPosition().y, 320);
    // Adding two local positions gives the place relative to the window's parent only while the
    // button hangs directly below the window and the window is neither scaled nor rotated. Moving
    // the button under another node would call for a different sum.
    const engine::Vector3 at = window->transform()->localPosition() + window->closeButton->transform()->localPosition();
    EXPECT_EQ(at.x, 1115 - 570);
    EXPECT_EQ(at.y, 320 - 35);
    // The wait pumps frames through its callback, because client and server both need to make
    // progress. Seeing the request frame says nothing about the reply, so the window's state is
    // awaited separately on the next line.
    ASSERT_TRUE(server.WaitForFrame(n::kModule70StateCommand, [&] { Pump(); }));
    ASSERT_TRUE(RunUntil([&] { return window->state != nullptr; })) << "no state";
    Pump(5);
    EXPECT_EQ(Module70State::stageValue, 5);
    EXPECT_EQ(Module70State::ownEntrantId, 1013);
    // The own entrant id is also copied out of the module for the attack rules, so a change to how
    // the state is stored has to keep both places in step.
    EXPECT_EQ(scene::FeatureHeldIds::bracketSide, 1013) << "the side the attack rules spare on map 70301";
    // This 7 is ownServerId from the reply. It is kept in the static state for comparing servers
    // and copied into the local player's module value as well.
    EXPECT_EQ(Module70State::stateValue, 7);
    EXPECT_EQ(framework::DataManager::Instance().LocalPlayer->Modules.Get<Module70PlayerValue>().value, 7);

    ASSERT_EQ(window->cells.size(), 27u);
    // Place 13 is odd and so belongs to server 2, while the own server is 7. That is why even the
    // own entrant shows its server name inside the green colour tags.
    EXPECT_EQ(window->cells[13]->nameLabel->GetText(), "[00ff00]二服·甲13[-]") << "the own entrant, marked";
    // The own name must not answer taps, and this is done by switching off its collider; the label
    // itself stays visible.
    EXPECT_FALSE(window->cells[13]->nameLabel->gameObject()->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_EQ(window->cells[1]->nameLabel->GetText(), "二服·甲1") << "another server";
    EXPECT_EQ(window->cells[4]->nameLabel->GetText(), "甲4");
    EXPECT_EQ(window->cells[25]->nameLabel->GetText(), "") << "an empty place";
    ASSERT_EQ(window->stageTwo.size(), 9u);
    // In groups 0 to 7 the winner is the middle, for example 1000 + 3 * 4 + 1 = 1013 for group 4.
    // Group 8 has an empty middle and both others at result 1, and its first entrant, 1024, is the
    // one that moves up.
    for (size_t g = 0; g < 9; ++g) EXPECT_EQ(window->stageTwo[g]->id, g == 8 ? 1024 : int64_t(1000 + 3 * g + 1)) << g;

    // The own match of stage 2 is its slot 2 (202): one tinted, unclickable button there.
    EXPECT_EQ(window->FindMatchSlot(2), 1);
    // With an own match, button 0 alone is used and moved to that match, whichever index the match
    // has. The others are hidden, so a button's index says nothing about its match in this case.
    ASSERT_TRUE(Active(window->matchButtons[0].get()));
    EXPECT_EQ(window->matchButtons[0]->transform()->localPosition(), engine::Vector3(795, -218, 0));
    EXPECT_FALSE(window->matchButtons[0]->gameObject()->GetComponent<engine::BoxCollider>()->enabled());
    for (size_t k = 1; k < 9; ++k) EXPECT_FALSE(Active(window->matchButtons[k].get())) << k;
    EXPECT_EQ(window->markers.size(), 12u) << "nine first-stage and three second-stage markers";
    // Markers are keyed by their position, and a match button is placed at the same coordinates as
    // the marker it covers. The two points must therefore stay equal, or the lookup with at()
    // throws and a marker shows through the button.
    EXPECT_FALSE(Active(window->markers.at({795, -218}).get())) << "under the shown button";
    EXPECT_FALSE(Active(window->markers.at({748, -390}).get())) << "group 8 has a bye";
    EXPECT_TRUE(Active(window->markers.at({251, -81}).get()));
    // The scripted state is in phase 1. The own entrant did win its first match, so the phase
    // alone keeps the glow hidden here.
    EXPECT_FALSE(Active(window->rewardGlow.get())) << "the action needs phase 2";
    EXPECT_TRUE(window->IsInvoking(n::kModule70CountdownTickName));
    support::CompareWithGolden(GoldenDir(), "module70_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
}

// The reply has a complete body and differs only in its code, -2, so reading the body without
// testing the code would show up in each of the checks below.
TEST_P(Module70OnTheServer, AFailedStateChangesNothing) {
    support::ModuleServer server(DEVSERVER_PATH, StateScript(-2));
    Connect(server);
    // The recorder exists before the window opens, since the window asks for its state by itself
    // and a note sent early would otherwise be missed.
    support::NotificationRecorder recorder({Module70Note::StateReceived.Name()});
    Module70Window* window = OpenBracket();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(server.WaitForFrame(n::kModule70StateCommand, [&] { Pump(); }));
    // Something that must not happen cannot be awaited, so a fixed number of frames gives the
    // reply time to arrive and be handled before the checks.
    Pump(20);
    EXPECT_TRUE(recorder.entries.empty());
    EXPECT_EQ(window->state, nullptr);
    EXPECT_EQ(window->cells[0]->nameLabel->GetText(), "");
}

// The flow runs from the match notes through choice, amount, balance test and dialog to the
// request, then back through the reply. Each step needs the one before it: without three entrants,
// an amount and enough balance no dialog opens.
TEST_P(Module70OnTheServer, TheEntryBacksTheChosenEntrantAndTheReplyClosesIt) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 947\n"
                                 "  expect Msg0947 stage=2 amount=500 match=1 entrantId=123456789012 stageValue=7\n"
                                 "  send kModule70ActionReplyId 0\n");
    Connect(server);
    auto* window = OpenWindow<Module70EntryWindow>(n::kModule70EntryWindowName);
    ASSERT_NE(window, nullptr);
    Pump(3);
    auto& facade = AppFacade::Instance();
    // The notes come in the order in which the bracket sends them: three entrants, then the match
    // index, then the state. The entry window gathers its request from all of these, as no single
    // note holds the complete data.
    auto sendMatch = [&](std::vector<std::shared_ptr<net::Msg1144>> entrants) {
        for (auto& e : entrants) framework::Send(facade, Module70Note::MatchEntrant, e);
        // MatchInfo carries two kinds of body under one name. A number is the zero-based match
        // index, and 0 becomes match=1 in the request; a state record supplies stage and
        // stageValue.
        facade.SendNotification(Module70Note::MatchInfo, engine::Value(0));
        auto state = std::make_shared<net::Msg0926>();
        state->stage = 2;
        state->stageValue = 7;
        facade.SendNotification(Module70Note::MatchInfo, engine::Value(state));
    };
    // An earlier match fills the slots; the next one replaces them all.
    sendMatch({Entrant(11, "旧一"), Entrant(12, "旧二"), Entrant(13, "旧三")});
    // The second match differs from the first in every id, so a leftover card would be noticed.
    // Its middle place has id 0, and the last id exceeds 32 bits.
    sendMatch({Entrant(21, "云天行"), Entrant(0, ""), Entrant(123456789012, "风无痕", 2)});
    EXPECT_EQ(window->entrant1->id, 21);
    EXPECT_EQ(window->chosenEntrantId, 21) << "the first entrant starts chosen";
    Pump(3);
    EXPECT_TRUE(Active(window->card1.get()));
    EXPECT_FALSE(Active(window->card2.get())) << "an empty place stays hidden";
    // The card's object is named after the entrant id, and selecting a card hands over just this
    // object. 123456789012 is larger than 4294967295, so an id cut to 32 bits would show up here
    // and again in chosenEntrantId.
    EXPECT_EQ(window->card3->gameObject()->name(), "123456789012");
    EXPECT_EQ(window->card3->line1Label->GetText(), "名字：风无痕");
    auto amounts = std::make_shared<net::Msg0884>();
    amounts->amounts = {500, 1000, 2000};
    framework::Send(facade, Module70Note::AmountOptions, amounts);
    // The first option is taken as soon as the list arrives, so a request can be confirmed without
    // touching the amount.
    EXPECT_EQ(window->amount, 500);
    window->SelectEntrant(window->card3->gameObject());
    EXPECT_EQ(window->chosenEntrantId, 123456789012);

    // The last two balances are added before the comparison: 200 + 299 = 499 is below 500, while
    // 200 + 300 passes because the sum may equal the amount.
    features::test::ServerSendsBalances(0, 0, 200, 299);
    // The dialog keeps its flag in a static member, so it is cleared first. If an earlier dialog
    // had left it true, the next check would fail for a reason unrelated to the balance.
    ui::ConfirmDialog::isShowing = false;
    window->Confirm(nullptr);
    EXPECT_FALSE(ui::ConfirmDialog::isShowing) << "499 is short of 500";
    features::test::ServerSendsBalances(0, 0, 200, 300);
    window->Confirm(nullptr);
    ASSERT_TRUE(ui::ConfirmDialog::isShowing) << "the sum equal to the amount is enough";
    EXPECT_EQ(ui::ConfirmDialog::message, "确定为风无痕押注500吗？");
    // Calling the stored callback stands in for a tap on the dialog's first button. Confirm on the
    // window has only opened the dialog so far.
    ui::ConfirmDialog::firstCallback();

    // The expected bytes come from a message filled in by hand, not from the window's fields, so a
    // wrong source for a field is found. The server's own expectation compares the decoded fields
    // in addition.
    net::Msg0947 expected;
    expected.stage = 2;
    expected.amount = 500;
    expected.match = 1;
    expected.entrantId = 123456789012;
    expected.stageValue = 7;
    auto sent = server.WaitForFrame(947, [&] { Pump(); });
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->payloadHex, features::test::HexOf(expected));
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0947 ok"}));
    ASSERT_TRUE(server.WaitForFrame(n::kModule70StateCommand, [&] { Pump(); })) << "the action asks for the state";
    engine::Handle<Module70EntryWindow> kept(window);
    Pump(3);
    // Closing may destroy the window or only hide it, and both count as shut. A destroyed object
    // makes the handle test false, which is why the handle is tested before the call.
    EXPECT_TRUE(!kept || !kept->IsOpen()) << "the reply toggles the open window shut";
}

// The entry window is not open in this test. Since an accepted reply toggles that window, a toggle
// on the failed one would open it here, and the null at the end shows that none took place.
TEST_P(Module70OnTheServer, AFailedActionNeitherClosesNorAsksAgain) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message kModule70ActionCommand\n  send kModule70ActionReplyId -5\n");
    Connect(server);
    framework::Send(AppFacade::Instance(), Module70Note::RequestAction);
    ASSERT_TRUE(server.WaitForFrame(n::kModule70ActionCommand, [&] { Pump(); }));
    Pump(20);
    // This wait is expected to run out: for 200 ms no state request may appear. It comes after the
    // pumped frames, so the failed reply has had its time to be handled.
    EXPECT_FALSE(server.WaitForFrame(
        n::kModule70StateCommand, [&] { Pump(); }, 1, std::chrono::milliseconds(200)));
    EXPECT_EQ(Registered<Module70EntryWindow>(n::kModule70EntryWindowName), nullptr);
}

TEST_P(Module70OnTheServer, TheCommandReadsItsBodies) {
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    auto& facade = AppFacade::Instance();
    // The body is a pair of texts, the stage value first and the entrant id second. Texts keep the
    // 64-bit id whole until the command parses it.
    framework::Send(facade, Module70Note::RequestEntry, std::vector<std::string>{"3", "123456789012"});
    net::Msg0951 entry;
    entry.stageValue = 3;
    entry.entrantId = 123456789012;
    auto frame = server.WaitForFrame(951, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(entry)) << "the whole 64-bit id";
    framework::Send(facade, Module70Note::RequestEntrants, 2);
    net::Msg0942 entrants;
    entrants.stageValue = 2;
    frame = server.WaitForFrame(942, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(entrants));
    // The bad bodies are one text too few, a first text that is no number, digits followed by a
    // letter, and one text too many. A plain std::stoll would read "12a" as 12 without complaint,
    // so the command has to make sure that the whole text was used.
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"3"}, {"x", "1"}, {"3", "12a"}, {"3", "1", "2"}}) {
        // The command is called directly and not through the facade, so that its exception reaches
        // the expectation unchanged.
        Module70Command command;
        framework::Notification note(Module70Note::RequestEntry.Name(), engine::Value(bad));
        EXPECT_THROW(command.Execute(note), std::invalid_argument) << bad.size();
    }
    Module70Command command;
    // The table needs stage, amount, match, entrantId and stageValue. With stage alone, the first
    // missing key raises out_of_range, and no half-filled message is sent.
    framework::Notification table(Module70Note::SendMsg0947.Name(), engine::Value(Module70EntryTable{{"stage", 1}}));
    EXPECT_THROW(command.Execute(table), std::out_of_range) << "a table without its five keys";
    // A name the command does not know is passed over in silence, so registering it for a further
    // note has no effect until a branch for that note exists.
    framework::Notification other("Module70.Unknown");
    EXPECT_NO_THROW(command.Execute(other));
}

// One request brings five records in a fixed order, and the order carries the test. The link
// arrives before any view exists, the failed pair 8/88 then creates the view, the failed result is
// followed by a good one, and the pair 6/66 has to join the first pair.
TEST_P(Module70OnTheServer, PushedRecordsAreReadWhateverTheirCode) {
    support::ModuleServer server(
        DEVSERVER_PATH,
        "on message kModule70TableCommand\n"
        "  reply Msg0930 0 sourceEntityId=1 linkFlag=1 targetEntityId=2\n"
        "  reply Msg0932 -3 entrantId=8 entityId=88\n"
        "  reply Msg0933 -1 winnerId=1 chosenId=1 resultKind=1\n"
        "  reply Msg0933 0 winnerId=5 chosenId=6 resultKind=4 entrants=[{\"1\":5,\"2\":\"甲\"},{\"1\":6,\"2\":\"乙\"},"
        "{\"1\":7,\"2\":\"丙\"}]\n"
        "  reply Msg0932 0 entrantId=6 entityId=66\n");
    Connect(server);
    framework::Send(AppFacade::Instance(), Module70Note::RequestTable);
    ASSERT_TRUE(RunUntil([&] { return bool(Module70Hud::Instance); })) << "the entity pair makes the view";
    Pump(10);
    EXPECT_EQ(Module70Hud::Instance->entityOfEntrant, (std::map<int64_t, int64_t>{{6, 66}, {8, 88}}))
        << "the failed pair too";
    EXPECT_FALSE(Module70Hud::Instance->linkLayer) << "a link before the view is dropped";
    ASSERT_TRUE(Module70State::lastResult);
    // The failed result names winner 1 and the good one winner 5. Both are read, and the later
    // simply takes the earlier one's place, so this check depends on their order in the script.
    EXPECT_EQ(Module70State::lastResult->winnerId, 5) << "the last result, after the failed one";
    Pump(5);
    auto* result = Registered<Module70ResultWindow>(n::kModule70ResultWindowName);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->IsOpen());
    ASSERT_EQ(result->panels.size(), 3u);
    // The list arrives as 5, 6, 7 and the chosen entrant 6 is moved to the front, which gives the
    // panel order 6, 5, 7.
    EXPECT_EQ(result->panels[0]->entrant->id, 6) << "the chosen entrant first";
    EXPECT_EQ(result->panels[1]->entrant->id, 5);
    // For kind 4 the line gives the winner's place in the panel order, not in the received list.
    // The panels stand as 6, 5, 7, so winner 5 is second; in the received order 5, 6, 7 it would
    // have been first.
    EXPECT_EQ(result->resultLabel->GetText(), "获得第2名") << "the winner is second in the list";
    // The caption counts 10 down to 0; the tick showing 0 closes the window.
    engine::Handle<Module70ResultWindow> kept(result);
    // The loop below ticks by hand and expects the first caption to be 10. It therefore relies on
    // the scheduled tick not having fired during the few frames pumped so far.
    EXPECT_TRUE(result->IsInvoking(n::kModule70ResultTickName));
    // Eleven ticks show 10 down to 0. The window must still be open before each of them, including
    // the one that shows 0, and the handle is tested again after the tick because that call may
    // have destroyed the window.
    for (int i = 10; i >= 0; --i) {
        ASSERT_TRUE(kept && kept->IsOpen()) << i;
        kept->Tick();
        if (kept) EXPECT_EQ(kept->closeButtonOfResult->GetText(), "关闭(" + std::to_string(i) + ")");
    }
    Pump(2);
    EXPECT_TRUE(!kept || !kept->IsOpen());
}

// The text is chosen from two things: whether the winner is the chosen entrant, and the kind. With
// 6 as both winner and chosen, kinds 1 to 3 give the three success lines and kind 9 none; a
// different winner at kind 3 gives the red line.
TEST_P(Module70OnTheServer, TheResultLineFollowsTheRecord) {
    auto* window = OpenWindow<Module70ResultWindow>(n::kModule70ResultWindowName);
    ASSERT_NE(window, nullptr);
    Pump(3);
    struct Case {
        int64_t winner, chosen;
        int32_t kind;
        const char* text;
        bool red;
    };
    for (const Case& c : {Case{6, 6, 1, "恭喜晋级9强", false}, Case{6, 6, 2, "恭喜晋级3强", false},
                          Case{6, 6, 3, "恭喜获得冠军", false}, Case{6, 6, 9, "", false},
                          Case{5, 6, 3, "很遗憾，比赛失利", true}, Case{7, 6, 4, "获得第3名", false}}) {
        // A fresh record is made for each case with the entrants 5, 6 and 7. For winner 7 and
        // chosen 6 at kind 4 the panels stand as 6, 5, 7, so the line names third place.
        auto r = std::make_shared<net::Msg0933>();
        r->winnerId = c.winner;
        r->chosenId = c.chosen;
        r->resultKind = c.kind;
        for (int64_t id : {5, 6, 7}) {
            auto e = std::make_unique<net::Msg1144>();
            e->id = id;
            r->entrants.push_back(std::move(e));
        }
        // ShowResult takes no argument and reads the static last result, so that has to be set
        // before the call. Resetting it to null, as done after the loop, clears the panels.
        Module70State::lastResult = r;
        window->ShowResult();
        EXPECT_EQ(window->resultLabel->GetText(), c.text) << c.winner << " " << c.kind;
        // Red is expected as r 1 and g 0, green as r 0 and g 1. The green also holds for kind 9,
        // where the text is empty.
        EXPECT_EQ(window->resultLabel->color.r, c.red ? 1.0f : 0.0f) << c.kind;
        EXPECT_EQ(window->resultLabel->color.g, c.red ? 0.0f : 1.0f) << c.kind;
        EXPECT_EQ(window->panels.size(), 3u) << "a new result replaces the panels";
    }
    Module70State::lastResult.reset();
    window->ShowResult();
    EXPECT_TRUE(window->panels.empty());
}

TEST_P(Module70OnTheServer, TheSlotsWindowFillsItsPlates) {
    // The window compares each entrant's server with this value. It is set before the first
    // entrant so that server 2 gets its name in front and server 7 does not.
    Module70State::stateValue = 7;
    auto* window = OpenWindow<Module70SlotsWindow>(n::kModule70SlotsWindowName);
    ASSERT_NE(window, nullptr);
    Pump(3);
    auto& facade = AppFacade::Instance();
    // One note carries both kinds of update, so the body's type decides: a number sets the state
    // and an entrant takes the next free plate.
    auto update = [&](engine::Value v) { facade.SendNotification(Module70Note::SlotsUpdate, std::move(v)); };
    update(engine::Value(0));
    update(engine::Value(Entrant(0, "轮空")));
    update(engine::Value(Entrant(5, "云天行", 2)));
    // The first empty place took plate 1 and entrant 5 took plate 2. This second empty place is
    // skipped without using up plate 3, which therefore stays free for a later entrant.
    update(engine::Value(Entrant(0, "轮空")));
    EXPECT_EQ(window->slotLabel1->GetText(), "轮空");
    EXPECT_EQ(window->slotLabel2->GetText(), "二服·云天行");
    EXPECT_EQ(window->slotLabel3->GetText(), "") << "an empty place takes only the first plate";
    EXPECT_TRUE(Active(window->marker.get()));
    // A number changes the state line and the marker but does not restart the filling. Entrant 6
    // lands on plate 3 because that was the one still free, and after it no plate is left.
    update(engine::Value(1));
    update(engine::Value(Entrant(6, "风无痕")));
    EXPECT_EQ(window->slotLabel3->GetText(), "风无痕");
    update(engine::Value(Entrant(7, "白露")));
    EXPECT_EQ(window->slotLabel3->GetText(), "风无痕") << "a fourth entry changes no plate";
    EXPECT_EQ(window->stateLabel->GetText(), "押注中");
    EXPECT_FALSE(Active(window->marker.get()));
    update(engine::Value(3));
    // The new state is stored even when there is no text for it. The field and the shown line can
    // therefore differ, and code that needs the state should read the field.
    EXPECT_EQ(window->state, 3);
    EXPECT_EQ(window->stateLabel->GetText(), "押注中") << "an unknown state keeps the line";
}

TEST_P(Module70OnTheServer, TheEventPanelShowsItsRowsAndCountsDown) {
    Module70State::stateValue = 7;
    auto panel = ui::UIFactory::AddChildComponent<Module70EventPanel>(nullptr, 0, 0, 0);
    Pump(2);
    // The panel sets this handle itself when it comes up, and the handle turns false once the
    // panel's object has been destroyed.
    ASSERT_EQ(Module70EventPanel::Instance.get(), panel.get());
    // Each row serves one colour rule. Row 0 has owner 100, equal to firstId; row 1 has group 9,
    // equal to secondId; later rows match neither. Row 0 is also the one from server 7, so it
    // shows no server name.
    auto record = [](int32_t kind, int32_t rows, int32_t seconds) {
        auto r = std::make_shared<net::Msg0939>();
        r->kind = kind;
        r->firstId = 100;
        r->secondId = 9;
        r->count = rows;
        r->remainingSeconds = seconds;
        for (int32_t i = 0; i < rows; ++i) {
            auto e = std::make_unique<net::Msg1057>();
            e->ownerId = 100 + i;
            e->groupId = i == 1 ? 9 : 0;
            e->columnB = "名" + std::to_string(i);
            e->columnE = 10 * i;
            e->columnF = i == 0 ? 7 : 2;
            e->serverName = "二服";
            r->entries.push_back(std::move(e));
        }
        return r;
    };
    panel->SetData(record(1, 5, 61));
    EXPECT_EQ(panel->titleLabel->GetText(), "跨服预选");
    ASSERT_EQ(panel->rowLabels.size(), 5u);
    EXPECT_EQ(panel->rowLabels[0]->GetText(), "1. 名0  0") << "the own server shows no server name";
    EXPECT_EQ(panel->rowLabels[1]->GetText(), "2. 二服·名1  10");
    // The three colours are told apart by two channels: green has g 1 and b 0, white has b 1, and
    // red has g 0.
    EXPECT_EQ(panel->rowLabels[0]->color.g, 1.0f);
    EXPECT_EQ(panel->rowLabels[0]->color.b, 0.0f) << "the first id is green";
    EXPECT_EQ(panel->rowLabels[1]->color.b, 1.0f) << "the group id is white";
    EXPECT_EQ(panel->rowLabels[2]->color.g, 0.0f) << "others are red";
    // The tick counts down before it shows, so 61 seconds first appear as 01:00 and then as 00:59.
    panel->Tick();
    EXPECT_EQ(panel->countdownLabel->GetText(), "剩余：01:00");
    panel->Tick();
    EXPECT_EQ(panel->countdownLabel->GetText(), "剩余：00:59");
    // The shorter record rewrites rows 0 to 2 and does not touch the others. Row 4 keeps the first
    // record's text, whose value is 10 * 4 = 40.
    panel->SetData(record(4, 3, 0));
    EXPECT_EQ(panel->titleLabel->GetText(), "跨服预选") << "kind 4 keeps the title";
    EXPECT_EQ(panel->rowLabels[4]->GetText(), "5. 二服·名4  40") << "a shorter list leaves the rows below";
    // With 0 seconds two ticks in a row must show 00:00, so the count stops at zero and does not
    // turn negative.
    panel->Tick();
    panel->Tick();
    EXPECT_EQ(panel->countdownLabel->GetText(), "剩余：00:00");
    engine::Object::Destroy(panel->gameObject());
    Pump(2);
    EXPECT_FALSE(Module70EventPanel::Instance);
}

TEST_P(Module70OnTheServer, TheHudCountsDownAndEndsTheMatch) {
    // This scene answers the questions the view asks about the world and writes down what it is
    // told to do. Calls go into one list so that their order can be compared too; the methods not
    // overridden keep the interface's defaults.
    struct Scene : IModule70Scene {
        std::vector<std::string> calls;
        bool OnMatchMap() const override { return true; }
        void LoadMapAssets(int32_t map, int32_t flag) override {
            calls.push_back("assets " + std::to_string(map) + " " + std::to_string(flag));
        }
        void RemoveEntity(int64_t id) override { calls.push_back("remove " + std::to_string(id)); }
        std::string OwnName() const override { return "风无痕"; }
        int32_t OwnStatusValue() const override { return 0; }
        // The flag stays false even after ShowDetailPopup, so to the view the popup looks closed
        // at each tick. This is what makes a repeated opening visible in the counter.
        bool DetailPopupShown() const override { return shown; }
        void ShowDetailPopup() override { ++popups; }
        bool shown = false;
        int popups = 0;
    } scene;
    // The service slot is declared after the scene and so is destroyed before it. The view reaches
    // the scene through this slot and must not find it pointing to a dead object.
    engine::ScopedService<IModule70Scene> slot(&scene);
    // Entrant 1 is the own side by this id, while entrant 2 bears the name that OwnName returns.
    // Either match is enough, so both labels carry the own-side prefix.
    Module70State::ownEntrantId = 1;
    auto hud = ui::UIFactory::AddChildComponent<Module70Hud>(nullptr, 0, 0, 0);
    // The handle is set by hand because the view is added directly here, without the entity pair
    // that otherwise makes it.
    Module70Hud::Instance = hud;
    auto record = std::make_shared<net::Msg0934>();
    record->seconds = 7;
    for (auto [id, name] : {std::pair<int64_t, const char*>{1, "云天行"}, {2, "风无痕"}}) {
        auto e = std::make_unique<net::Msg1144>();
        e->id = id;
        e->name = name;
        e->valueA = 3;
        record->entrants.push_back(std::move(e));
    }
    hud->SetState(record);
    Pump(2);
    ASSERT_TRUE(hud->leaderLabel1);
    EXPECT_EQ(hud->leaderLabel1->GetText(), "我方 云天行 3");
    EXPECT_EQ(hud->leaderLabel2->GetText(), "我方 风无痕 3") << "the own side found by name";
    EXPECT_EQ(hud->leaderLabel3->GetText(), "") << "fewer than three entrants";
    ASSERT_TRUE(hud->tensDigit);
    EXPECT_EQ(scene.calls, (std::vector<std::string>{"assets 70301 1"}));
    // Seven ticks bring the countdown from 7 to 0 and the digits still stand. The eighth tick
    // finds it at 0 and ends the match.
    for (int i = 0; i < 7; ++i) hud->Tick();
    EXPECT_EQ(hud->countdown, 0);
    EXPECT_TRUE(hud->tensDigit) << "the tick showing 0 and 1 does not end the match";
    hud->Tick();
    EXPECT_FALSE(hud->tensDigit);
    // The end undoes what the start did: the map assets called for with flag 1 are called for
    // again with -1, and then the entities 100 to 102 are removed, in that order.
    EXPECT_EQ(scene.calls, (std::vector<std::string>{"assets 70301 1", "assets 70301 -1", "remove 100", "remove 101",
                                                     "remove 102"}));
    EXPECT_EQ(scene.popups, 1) << "the closed detail popup is not opened again each second";
    engine::Object::Destroy(hud->gameObject());
    Pump(2);
    EXPECT_FALSE(Module70Hud::Instance);
}

TEST_P(Module70OnTheServer, TheSummaryCellsAndListsShowTheirRows) {
    // Values below 1000 are shown as they are. Above it the thousands form the first part and the
    // rest the level, so 25003 gives 25 and 3. Exactly 1000 is the edge: the rest, 0, is shown
    // without a first part.
    for (auto [value, text] : std::vector<std::pair<int32_t, std::string>>{
             {999, "999级"}, {1000, "0级"}, {1001, "1转1级"}, {25003, "25转3级"}})
        EXPECT_EQ(Module70SummaryCell::LevelText(value), text) << value;
    EXPECT_EQ(Module70SummaryCell::KindText(0), "");
    EXPECT_EQ(Module70SummaryCell::KindText(4), "");
    auto* summary = OpenWindow<Module70SummaryWindow>(n::kModule70SummaryWindowName);
    ASSERT_NE(summary, nullptr);
    Pump(3);
    auto record = std::make_shared<net::Msg0952>();
    record->nameText = "云天行";
    record->count = 3;
    framework::Send(AppFacade::Instance(), Module70Note::Msg0952Received, record);
    auto second = std::make_shared<net::Msg0952>();
    second->nameText = "韩菱纱";
    second->count = 3;
    // The second record is sent while the first one's labels still exist. The labels are created
    // anew and the window's fields are redirected to them, so code holding a label from before
    // shows the older record.
    framework::Send(AppFacade::Instance(), Module70Note::Msg0952Received, second);
    Pump(2);
    ASSERT_TRUE(summary->nameLabel);
    EXPECT_EQ(summary->nameLabel->GetText(), "名字：韩菱纱") << "the fields name the newest set";
    int first = 0, newest = 0;
    // The children are counted on the content node itself, because the window's field can name
    // only one set of labels. One label with each name shows that the second record added to the
    // first.
    for (int i = 0; i < summary->contentRoot->transform()->childCount(); ++i)
        if (auto label = summary->contentRoot->transform()->GetChild(i)->gameObject()->GetComponent<uikit::UILabel>()) {
            first += label->GetText() == "名字：云天行";
            newest += label->GetText() == "名字：韩菱纱";
        }
    EXPECT_EQ(first, 1) << "the labels of the first record stay";
    EXPECT_EQ(newest, 1);
}

namespace {

// The cell of a list showing the Msg1144 or Msg1039 row with this id.
template <class Cell, class Row>
Cell* CellOf(ui::ScrollGrid* grid, int64_t id) {
    // A missing grid or list gives null, so the caller's assertion fails with a clear place
    // instead of the search running into a null pointer.
    if (!grid || !grid->GetList()) return nullptr;
    for (const auto& c : grid->GetList()->cells) {
        // The data is a value of open type, and TryAs gives null when it holds something other
        // than this row type. Row therefore has to be the exact message type the list was filled
        // with, or no cell is found.
        const auto* row = c ? c->GetData().TryAs<std::shared_ptr<Row>>() : nullptr;
        if (row && *row && (*row)->id == id) return dynamic_cast<Cell*>(c.get());
    }
    return nullptr;
}

}  // namespace

// The development world fills the stage's roster (places, one or two
// members, results, the notice for a side not in it), the stage's table with
// the own side in green, and a summary's members with their classes.
TEST_P(Module70OnTheServer, TheWorldFillsTheRosterEntrantAndSummaryLists) {
    std::stringstream world;
    // The temporary stream lives until the end of this statement, long enough for its buffer to be
    // copied. If the file cannot be opened nothing is copied, and the waits for list cells further
    // down then fail.
    world << std::ifstream(std::string(WORLD_DIR) + "/module70.script").rdbuf();
    support::ModuleServer server(DEVSERVER_PATH, world.str());
    Connect(server);
    // Side 1012 is absent from the stage's roster but present in the stage's table. The one id
    // thus tests the notice in the first window and the green row in the second.
    Module70State::ownEntrantId = 1012;
    auto* roster = OpenWindow<Module70RosterWindow>(n::kModule70RosterWindowName);
    ASSERT_NE(roster, nullptr);
    // The window asks for its data by itself and the cells appear when the reply has come, so
    // their number is awaited before any cell is looked up.
    ASSERT_TRUE(RunUntil([&] { return roster->grid && roster->grid->GetList()->cells.size() == 6; }));
    Pump(3);
    using Roster = Module70RosterRowCell;
    // Three rows cover the cases: 20001 has two members and has won, 20002 has one member and has
    // lost, and 20004 has the third result.
    Roster* two = CellOf<Roster, net::Msg1144>(roster->grid.get(), 20001);
    Roster* one = CellOf<Roster, net::Msg1144>(roster->grid.get(), 20002);
    Roster* bye = CellOf<Roster, net::Msg1144>(roster->grid.get(), 20004);
    ASSERT_TRUE(two && one && bye);
    const auto text = [](const char* key) { return framework::TextTable::GetText(key); };
    EXPECT_EQ(two->placeLabel->GetText(), text(n::kModule70TextPlace1));
    EXPECT_EQ(two->firstNameLabel->GetText(), "云天行");
    EXPECT_EQ(two->secondNameLabel->GetText(), "萧逸风");
    EXPECT_EQ(two->resultLabel->GetText(), text(n::kModule70TextWinShort));
    EXPECT_EQ(two->resultLabel->color, engine::Color(0, 1, 0, 1));
    EXPECT_EQ(one->firstNameLabel->transform()->localPosition().y, 12) << "a single member between the rows";
    EXPECT_EQ(one->secondNameLabel->GetText(), "");
    EXPECT_EQ(one->resultLabel->color, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(bye->resultLabel->GetText(), text(n::kModule70TextResult3));
    EXPECT_TRUE(Active(roster->noticeLabel.get())) << "the own side is not in the roster";
    roster->Close();

    auto* entrants = OpenWindow<Module70EntrantWindow>(n::kModule70EntrantWindowName);
    ASSERT_NE(entrants, nullptr);
    ASSERT_TRUE(RunUntil([&] { return entrants->grid && entrants->grid->GetList()->cells.size() == 6; }));
    Pump(3);
    auto* own = CellOf<Module70EntrantRowCell, net::Msg1144>(entrants->grid.get(), 1012);
    auto* other = CellOf<Module70EntrantRowCell, net::Msg1144>(entrants->grid.get(), 20001);
    ASSERT_TRUE(own && other);
    EXPECT_EQ(own->nameLabel->GetText(), "一区测试角色");
    EXPECT_EQ(own->valueLabel->color, engine::Color(0, 1, 0, 1));
    EXPECT_EQ(other->valueLabel->color, engine::Color(1, 1, 1, 1));
    entrants->Close();

    auto* summary = OpenWindow<Module70SummaryWindow>(n::kModule70SummaryWindowName);
    ASSERT_NE(summary, nullptr);
    // The summary hears its record through its mediator, and the reply is not sent twice. The
    // request therefore waits until the mediator is in place, or the record could arrive with no
    // one listening.
    ASSERT_TRUE(RunUntil([&] { return summary->mediator != nullptr; })) << "the summary hears its record once built";
    framework::Send(AppFacade::Instance(), Module70Note::RequestEntry, std::vector<std::string>{"5", "20001"});
    ASSERT_TRUE(RunUntil([&] { return summary->grid && summary->grid->GetList()->cells.size() == 5; }));
    Pump(3);
    auto* warrior = CellOf<Module70SummaryCell, net::Msg1039>(summary->grid.get(), 20001);
    auto* turned = CellOf<Module70SummaryCell, net::Msg1039>(summary->grid.get(), 20003);
    ASSERT_TRUE(warrior && turned);
    EXPECT_EQ(warrior->kindLabel->GetText(), "战士");
    EXPECT_EQ(turned->kindLabel->GetText(), "道士");
    // The row's value is 1052, which gives a first part of 1 and a level of 52 by the rule tested
    // above.
    EXPECT_EQ(turned->levelLabel->GetText(), Module70SummaryCell::LevelText(1052));
}

namespace {

// A bracket state: entrants 1000 + i named 甲i, all of server 7 (the own
// server), with no results; the test gives the results it needs.
std::shared_ptr<net::Msg0926> BracketState(int32_t stage, int32_t phase) {
    // All 27 entrants start with three zero results on the own server 7, so labels carry no server
    // name, and what a test sees drawn comes from the results it sets itself.
    auto r = std::make_shared<net::Msg0926>();
    r->stage = stage;
    r->stageValue = 5;
    r->phase = phase;
    r->ownServerId = 7;
    for (int32_t i = 0; i < 27; ++i) {
        auto e = std::make_unique<net::Msg1144>();
        e->id = 1000 + i;
        e->name = "甲" + std::to_string(i);
        e->results = {0, 0, 0};
        e->serverId = 7;
        r->entrants.push_back(std::move(e));
    }
    return r;
}

// The code is the stage times 100 plus the slot counted from 1, so 103 is the third match of stage
// 1.
void OwnMatch(net::Msg0926& r, int32_t code) {
    auto m = std::make_unique<net::Msg1029>();
    m->first = code;
    r.ownMatches.push_back(std::move(m));
}

// Stage-one winners at the middle of each group.
void MiddlesWin(net::Msg0926& r) {
    // The winners stand at places 1, 4, 7 and so on up to 25. The others keep result 0 and not 1,
    // which makes this state a little different from the scripted one.
    for (size_t g = 0; g < 9; ++g) r.entrants[3 * g + 1]->results = {2, 0, 0};
}

engine::Vector3 At(const engine::Component* c) { return c->transform()->localPosition(); }
// Only the end of the path is compared, since the sprite's path may have a folder before the image
// name. The length test comes first because the subtraction would wrap around for a shorter path.
bool Shows(const ui::GameSprite* s, const std::string& image) {
    const std::string& path = s->GetSpritePath();
    return path.size() >= image.size() && path.compare(path.size() - image.size(), image.size(), image) == 0;
}

}  // namespace

TEST_P(Module70OnTheServer, TheBracketIsBuiltOnceAndAnswersItsTaps) {
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    // Module22 is replaced by a recorder, so the bracket's query to it can be checked without that
    // module running.
    struct Queries : IModule22Queries {
        std::vector<int32_t> stages;
        void QueryStage(int32_t stage) override { stages.push_back(stage); }
        void RequestEntryDetail(int64_t) override {}
    } module22;
    engine::ScopedService<IModule22Queries> slot(&module22);
    Module70Window* window = OpenBracket();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->built) << "the deferred build, whether the picture came or not";
    EXPECT_EQ(window->backgroundTexture->GetTextureName(),
              framework::AssetPaths::SimplePath(n::kModule70BackgroundTexture));
    // A picture that arrives after the deferred build builds nothing more.
    window->OnBackgroundLoaded(window->backgroundTexture->GetTextureName());
    Pump(2);
    EXPECT_EQ(window->cells.size(), 27u);
    // The components are counted in the object tree as well as in the vector. A second build that
    // refilled the vector but left the old cells in the tree would be found only by this count.
    EXPECT_EQ(window->contentRoot->GetComponentsInChildren<Module70EntrantCell>(true).size(), 27u);

    // MatchInfo and SlotsUpdate are plain names because their bodies come in more than one type;
    // the other two are typed notes and are asked for their name.
    support::NotificationRecorder recorder({Module70Note::RequestAction.Name(), Module70Note::MatchEntrant.Name(),
                                            Module70Note::MatchInfo, Module70Note::SlotsUpdate});
    // The action area (x = 206) sends only while its glow shows.
    ASSERT_EQ(window->bottomAreas.size(), 5u);
    engine::GameObject* actionArea = window->bottomAreas[1]->gameObject();
    window->OnBottomAreaClick(actionArea);
    EXPECT_TRUE(recorder.entries.empty()) << "no action without the glow";
    // The glow is switched on by hand, because it is the glow's visibility that decides whether a
    // tap sends the action.
    window->rewardGlow->gameObject()->SetActive(true);
    window->OnBottomAreaClick(actionArea);
    EXPECT_EQ(recorder.Names(), std::vector<std::string>{Module70Note::RequestAction.Name()});

    // Match button 1 of stage two: the stage's places 3-5, Module22's stage
    // query (102), then the match index and the state.
    auto state = BracketState(2, 1);
    MiddlesWin(*state);
    window->ShowState(state);
    recorder.entries.clear();
    window->OnMatchButtonClick(window->matchButtons[1]->gameObject());
    EXPECT_EQ(window->selectedMatch, 1);
    EXPECT_TRUE(window->IsInvoking(n::kModule70MatchSendName)) << "sent 0.3 s later";
    // The delayed send is cancelled and then called directly. If it were left scheduled, the same
    // notes could go out a second time while later frames are pumped.
    window->CancelInvoke(n::kModule70MatchSendName);
    window->SendMatchEntrants();
    // Five notes are expected: three entrants, the index and the state. The entry window fills
    // itself from this sequence.
    ASSERT_EQ(recorder.entries.size(), 5u);
    for (size_t j = 0; j < 3; ++j) {
        const auto* e = recorder.entries[j].body.TryAs<Module70Entrant>();
        ASSERT_TRUE(e && *e) << j;
        // Match index 1 covers the groups 3, 4 and 5, whose winners are the middles 1010, 1013 and
        // 1016.
        EXPECT_EQ((*e)->id, 1000 + 3 * (3 + int64_t(j)) + 1) << "the winner of group " << 3 + j;
    }
    EXPECT_EQ(module22.stages, std::vector<int32_t>{102});
    EXPECT_EQ(recorder.entries[3].body.TryAs<int32_t>() ? *recorder.entries[3].body.TryAs<int32_t>() : -1, 1);
    EXPECT_TRUE(recorder.entries[4].body.TryAs<std::shared_ptr<net::Msg0926>>());

    // A marker of stage one, group 0: entrant 2 won, entrant 1 is an empty
    // place; the slots hear the state and the group led by entrant 2, five
    // channel ticks later.
    auto first = BracketState(1, 1);
    first->entrants[0]->results = {1, 0, 0};
    first->entrants[1]->id = 0;
    first->entrants[2]->results = {2, 0, 0};
    window->ShowState(first);
    recorder.entries.clear();
    window->OnMarkerClick(window->markers.at(window->matchPositions[0])->gameObject());
    // Three frames are too few and three plus four are enough, which brackets the delay of five
    // ticks. Changing that delay means changing both numbers.
    Pump(3);
    EXPECT_TRUE(recorder.entries.empty()) << "not before the fifth tick";
    Pump(4);
    ASSERT_EQ(recorder.entries.size(), 4u);
    EXPECT_EQ(*recorder.entries[0].body.TryAs<int32_t>(), 1) << "the stage plays, in phase 1";
    std::vector<int64_t> order;
    for (size_t j = 1; j < 4; ++j) order.push_back((*recorder.entries[j].body.TryAs<Module70Entrant>())->id);
    // The winner 1002 leads, the empty place keeps the middle, and the loser 1000 comes last. The
    // slots window depends on this order, as it fills its plates in the order of arrival.
    EXPECT_EQ(order, (std::vector<int64_t>{1002, 0, 1000}));

    // The countdown's last tick shows zero, stops and leaves -1.
    window->secondsLeft = 0;
    // The tick is scheduled by hand so that the later check for its absence has something to show.
    // The call then shows 0, takes the schedule away and steps the counter to -1.
    window->InvokeRepeating(n::kModule70CountdownTickName, 1, 1);
    window->TickCountdown();
    EXPECT_EQ(window->countdownLabel->GetText(),
              FormatIndexedSafe(framework::TextTable::GetText(n::kModule70TextCountdown1), {"00:00:00"}))
        << "phase 1's format";
    EXPECT_FALSE(window->IsInvoking(n::kModule70CountdownTickName));
    EXPECT_EQ(window->secondsLeft, -1);
}

TEST_P(Module70OnTheServer, TheStatePlacesTheMatchButtons) {
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    Module70Window* window = OpenBracket();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->built);
    const auto& mp = window->matchPositions;
    const auto& fp = window->finalPositions;
    using P = Module70Window::Point;
    // Applied in turn on one window: a button the row does not place keeps
    // what the rows before left.
    struct Row {
        const char* what;
        int32_t stage, phase, ownMatch;
        int64_t champion;
        std::vector<std::pair<size_t, P>> shown;  // every other button hidden
    };
    // The expected lists include what earlier rows left behind. The third row places nothing, so
    // its positions are those of the second; the fourth puts button 0 at mp[2], as 103 is the
    // third slot. Rows therefore cannot be reordered or removed on their own.
    const Row rows[] = {
        {"stage 1, no own match",
         1,
         1,
         0,
         0,
         {{0, mp[0]}, {1, mp[1]}, {2, mp[2]}, {3, mp[3]}, {4, mp[4]}, {5, mp[5]}, {6, mp[6]}, {7, mp[7]}, {8, mp[8]}}},
        {"stage 2: buttons 0-2 move to the final places, 3-8 stay",
         2,
         1,
         0,
         0,
         {{0, fp[0]}, {1, fp[1]}, {2, fp[2]}, {3, mp[3]}, {4, mp[4]}, {5, mp[5]}, {6, mp[6]}, {7, mp[7]}, {8, mp[8]}}},
        {"phase 2 places none",
         2,
         2,
         0,
         0,
         {{0, fp[0]}, {1, fp[1]}, {2, fp[2]}, {3, mp[3]}, {4, mp[4]}, {5, mp[5]}, {6, mp[6]}, {7, mp[7]}, {8, mp[8]}}},
        {"stage 1, own match 103: one button at the own place", 1, 1, 103, 0, {{0, mp[2]}}},
        {"stage 3 with a champion: the final's button placed, then hidden", 3, 1, 0, 1004, {}},
    };
    for (const Row& row : rows) {
        auto state = BracketState(row.stage, row.phase);
        MiddlesWin(*state);
        if (row.stage == 3)
            for (size_t k : {4, 13, 22}) state->entrants[k]->results = {2, 2, 0};
        if (row.ownMatch) OwnMatch(*state, row.ownMatch);
        state->championId = row.champion;
        window->ShowState(state);
        for (size_t k = 0; k < 9; ++k) {
            // A button missing from the list is expected to be hidden, and its position is not
            // checked then. This is why the final's hidden button has a check of its own below.
            auto it = std::find_if(row.shown.begin(), row.shown.end(), [&](const auto& s) { return s.first == k; });
            EXPECT_EQ(Active(window->matchButtons[k].get()), it != row.shown.end()) << row.what << ": button " << k;
            if (it != row.shown.end())
                EXPECT_EQ(At(window->matchButtons[k].get()), engine::Vector3(it->second.first, it->second.second, 0))
                    << row.what << ": button " << k;
        }
        // The own match's button can be seen but not tapped: its collider is off and its label is
        // tinted with red 0, green 1 and blue 1.
        if (row.ownMatch) {
            engine::GameObject* b = window->matchButtons[0]->gameObject();
            EXPECT_FALSE(b->GetComponent<engine::BoxCollider>()->enabled()) << row.what;
            const engine::Color c = b->GetComponentInChildren<uikit::UILabel>()->color;
            EXPECT_EQ(std::vector<float>({c.r, c.g, c.b}), std::vector<float>({0, 1, 1})) << row.what;
        }
        // Even with a champion the button is moved to the final's place before it is hidden, so
        // its position can still be read.
        if (row.stage == 3) EXPECT_EQ(At(window->matchButtons[0].get()), engine::Vector3(572, -220, 0)) << row.what;
    }
}

TEST_P(Module70OnTheServer, TheStateShowsTheActionTheCountdownAndNothingAtStageZero) {
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    Module70Window* window = OpenBracket();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->built);
    // The action shows in phase 2 for an own entrant that lost no match.
    struct Row {
        int32_t phase;
        int64_t own;
        std::vector<int32_t> results;
        bool glow;
    };
    // The rows vary one condition at a time: no own id, all conditions met, a lost second match,
    // the wrong phase, and an own id that is not among the entrants. The results always go to
    // place 4, which is entrant 1004.
    for (const Row& r : {Row{2, 0, {2, 0, 0}, false}, Row{2, 1004, {2, 0, 0}, true}, Row{2, 1004, {2, 1, 0}, false},
                         Row{1, 1004, {2, 0, 0}, false}, Row{2, 99, {2, 0, 0}, false}}) {
        auto state = BracketState(1, r.phase);
        state->ownEntrantId = r.own;
        state->entrants[4]->results = r.results;
        window->ShowState(state);
        EXPECT_EQ(Active(window->rewardGlow.get()), r.glow) << r.phase << " " << r.own;
        EXPECT_EQ(window->rewardIcon->color.r, r.glow ? 1.0f : 0.0f) << "white only with the action";
    }
    auto running = BracketState(1, 1);
    running->countdown = 100;
    window->ShowState(running);
    EXPECT_EQ(window->secondsLeft, 100);
    // No frame is pumped between the two states, so the counter still holds exactly 100. A
    // countdown of 0 means that there is nothing new to set and does not stop the running tick.
    auto still = BracketState(1, 1);
    still->countdown = 0;
    window->ShowState(still);
    EXPECT_EQ(window->secondsLeft, 100) << "no countdown leaves the running one";
    EXPECT_TRUE(window->IsInvoking(n::kModule70CountdownTickName));
    const std::string shown = window->cells[0]->nameLabel->GetText();
    auto none = BracketState(0, 1);
    none->countdown = 5;
    // Both the changed name and the countdown of 5 would be visible if stage 0 were drawn. The
    // state object itself is still stored, so a set state does not mean that the bracket shows it.
    none->entrants[0]->name = "乙";
    window->ShowState(none);
    EXPECT_EQ(window->state, none);
    EXPECT_EQ(window->cells[0]->nameLabel->GetText(), shown) << "stage 0 draws nothing";
    EXPECT_EQ(window->secondsLeft, 100);
}

TEST_P(Module70OnTheServer, TheFinalLightsTheWinnersPaths) {
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    Module70Window* window = OpenBracket();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->built);
    // The final's entrants by their stage-two place (the group winners are
    // the middles, entrant 3p + 1), and the champion's place (-1: none).
    struct Row {
        const char* what;
        std::vector<size_t> finalists;
        int champion;
        std::vector<std::string> lines;  // left, right, bottom
        std::vector<std::pair<size_t, std::string>> connectors;
    };
    const std::string lit = n::kModule70HighLineImage, plain = n::kModule70PlainLineImage,
                      dim = n::kModule70DimLineImage, reached = n::kModule70StageImage,
                      out = n::kModule70EliminatedImage;
    // Place p belongs to match p / 3. The middle one lights line p / 3, the first connector 2 * (p
    // / 3) and the last the one after it: place 5 uses connector 3 and place 6 connector 4. A
    // finalist who is not champion shows the eliminated image, and without a champion all show the
    // reached one.
    const Row rows[] = {
        {"the finalists of places 1, 4, 7, the champion of 4", {1, 4, 7}, 4, {dim, lit, dim}, {}},
        {"places 0, 5, 6, the champion of 5", {0, 5, 6}, 5, {plain, plain, plain}, {{0, out}, {3, reached}, {4, out}}},
        {"places 2, 3, 8 and no champion yet",
         {2, 3, 8},
         -1,
         {plain, plain, plain},
         {{1, reached}, {2, reached}, {5, reached}}},
    };
    for (const Row& row : rows) {
        auto state = BracketState(3, 2);
        MiddlesWin(*state);
        // Two wins make a finalist, set on the middle of the group: place 4 is entrant 13, and the
        // champion id for it is 1013. A champion of -1 becomes id 0, meaning none yet.
        for (size_t p : row.finalists) state->entrants[3 * p + 1]->results = {2, 2, 0};
        state->championId = row.champion < 0 ? 0 : 1000 + 3 * row.champion + 1;
        window->ShowState(state);
        for (const auto& c : window->finalConnectors) EXPECT_TRUE(Shows(c.get(), reached)) << row.what;
        for (size_t k = 0; k < 3; ++k)
            EXPECT_TRUE(Shows(window->lines[k].get(), row.lines[k]))
                << row.what << ": line " << k << " shows " << window->lines[k]->GetSpritePath();
        for (const auto& [k, image] : row.connectors)
            EXPECT_TRUE(Shows(window->connectors[k].get(), image))
                << row.what << ": connector " << k << " shows " << window->connectors[k]->GetSpritePath();
    }
}

TEST_P(Module70OnTheServer, TheCellsJoinTheBracket) {
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    Module70Window* window = OpenBracket();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->built);
    window->ShowState(BracketState(1, 1));
    Pump(2);
    const std::string connector = n::kModule70ConnectorImage, thin = n::kModule70ThinLineImage;
    struct Row {
        size_t cell;
        float sx, sy, x, y;
        int32_t w, h;
        std::string image;
    };
    // The cells from 9 to 17 mirror the left side, hence the negative x scale and x position. The
    // y scale turns the corner piece up or down, and a height of 5 marks the straight thin lines,
    // which use another image.
    for (const Row& r : {Row{0, 1, -1, 113, -21, 57, 48, connector}, Row{2, 1, 1, 113, 21, 57, 48, connector},
                         Row{7, 1, 1, 160, 21, 150, 48, connector}, Row{9, -1, -1, -113, -21, 57, 48, connector},
                         Row{10, -1, -1, -160, -22, 150, 48, connector}, Row{11, -1, 1, -113, 21, 57, 48, connector},
                         Row{16, -1, 1, -160, 21, 150, 48, connector}, Row{4, 1, -1, 112, -0.5f, 56, 5, thin},
                         Row{13, -1, -1, -112, -0.5f, 56, 5, thin}, Row{18, 1, 1, 3, 37, 40, 5, thin},
                         Row{19, 1, 1, 3, 27, 17, 5, thin}}) {
        ui::GameSprite* c = window->cells[r.cell]->connector.get();
        ASSERT_TRUE(c) << r.cell;
        const engine::Vector3 scale = c->transform()->localScale();
        EXPECT_EQ(std::vector<float>({scale.x, scale.y}), std::vector<float>({r.sx, r.sy})) << "cell " << r.cell;
        EXPECT_EQ(At(c), engine::Vector3(r.x, r.y, 0)) << "cell " << r.cell;
        EXPECT_EQ(std::vector<int32_t>({c->GetWidth(), c->GetHeight()}), std::vector<int32_t>({r.w, r.h}))
            << "cell " << r.cell;
        // A thin line shows its line variant, once.
        EXPECT_TRUE(Shows(c, r.h == 5 ? r.image + n::kModule70LineSuffix : r.image))
            << "cell " << r.cell << " shows " << c->GetSpritePath();
    }
    EXPECT_NEAR(window->cells[18]->connector->transform()->localEulerAngles().z, 90, 1e-3);

    // The connector's image follows the results; a thin line keeps one suffix.
    struct Result {
        size_t cell;
        std::vector<int32_t> results;
        std::string image;
        int32_t depth;
    };
    const std::string reached = n::kModule70StageImage, out = n::kModule70EliminatedImage;
    const std::string h = n::kModule70LineSuffix;
    // With three results, 1 in the first place keeps the plain connector at depth 0, a later 1
    // shows the eliminated image, and otherwise the reached one is shown. The list of two entries
    // gives the reached image although it starts with 1. Cell 4 is set twice to show that the
    // suffix does not pile up.
    for (const Result& r :
         {Result{0, {1, 0, 0}, connector, 0}, Result{0, {2, 0, 0}, reached, 1}, Result{0, {2, 1, 0}, out, 1},
          Result{0, {2, 2, 0}, reached, 1}, Result{0, {1, 0}, reached, 1}, Result{4, {2, 0, 0}, reached + h, 1},
          Result{4, {2, 0, 0}, reached + h, 1}, Result{18, {2, 0, 1}, out + h, 1}}) {
        Module70EntrantCell& cell = *window->cells[r.cell];
        auto e = Entrant(1, "云天行");
        e->results = r.results;
        cell.SetEntrant(e);
        EXPECT_TRUE(Shows(cell.connector.get(), r.image))
            << "cell " << r.cell << " shows " << cell.connector->GetSpritePath();
        EXPECT_EQ(cell.connector->GetDepth(), r.depth) << "cell " << r.cell;
    }
}

TEST_P(Module70OnTheServer, AnEntryNeedsTheMatchsThreePlaces) {
    auto* window = OpenWindow<Module70EntryWindow>(n::kModule70EntryWindowName);
    ASSERT_NE(window, nullptr);
    Pump(3);
    auto& facade = AppFacade::Instance();
    auto state = std::make_shared<net::Msg0926>();
    state->stage = 1;
    // The state is sent before the entrants here and no match index is sent, so the dialog depends
    // on the three places and not on the order used by the bracket.
    facade.SendNotification(Module70Note::MatchInfo, engine::Value(state));
    framework::Send(facade, Module70Note::MatchEntrant, Entrant(21, "云天行"));
    framework::Send(facade, Module70Note::MatchEntrant, Entrant(22, "风无痕"));
    // The balances are ample, so the missing third place is the only reason left for the first
    // Confirm to open nothing.
    features::test::ServerSendsBalances(0, 0, 1000, 1000);
    ui::ConfirmDialog::isShowing = false;
    window->Confirm(nullptr);
    EXPECT_FALSE(ui::ConfirmDialog::isShowing) << "two of three places";
    framework::Send(facade, Module70Note::MatchEntrant, Entrant(23, "韩菱纱"));
    window->Confirm(nullptr);
    EXPECT_TRUE(ui::ConfirmDialog::isShowing);
}

TEST_P(Module70OnTheServer, TheHudDrawsLinksMarksLeadersAndLabelsPickedActors) {
    struct Scene : IModule70Scene {
        // Points, models and owners are all keyed by entity id, while the match record speaks of
        // entrant ids. MapEntity joins the two, and the tests below keep the number ranges apart.
        std::map<int64_t, std::pair<float, float>> points;
        std::map<int64_t, std::string> models;
        std::map<int64_t, int64_t> owners;
        std::vector<std::string> calls;
        int64_t picked = 0;
        bool onMap = true;
        bool OnMatchMap() const override { return onMap; }
        void LoadMapAssets(int32_t map, int32_t flag) override {
            calls.push_back("assets " + std::to_string(map) + " " + std::to_string(flag));
        }
        bool HasEntity(int64_t id) const override { return models.count(id) > 0; }
        // An entity without a point returns false and leaves x and z untouched, so the view must
        // not use them in that case; it then draws no link.
        bool GroundPoint(int64_t id, float& x, float& z) const override {
            auto it = points.find(id);
            if (it == points.end()) return false;
            x = it->second.first;
            z = it->second.second;
            return true;
        }
        std::string ModelName(int64_t id) const override { return models.count(id) ? models.at(id) : ""; }
        void ReplaceModel(int64_t id, const std::string& model, const std::string& text) override {
            // The new model is stored as well as recorded, so the next tick finds it in place.
            // Without this the view would replace the model again at each tick.
            models[id] = model;
            calls.push_back("model " + std::to_string(id) + " " + model + " " + text);
        }
        int64_t PickedActor() const override { return picked; }
        int64_t OwnerOf(int64_t id) const override { return owners.count(id) ? owners.at(id) : 0; }
        void ShowNameText(int64_t id, const std::string& text) override {
            calls.push_back("name " + std::to_string(id) + " " + text);
        }
        int64_t OwnEntityId() const override { return 10001; }
        int32_t OwnStatusValue() const override { return 1; }
        void BeginOwnLink(float x, float y) override {
            // The coordinates are cut to whole numbers for the comparison, so the point 40.7, 80.2
            // is recorded as 40 80.
            calls.push_back("begin " + std::to_string(int(x)) + " " + std::to_string(int(y)));
        }
        void EndOwnLink() override { calls.push_back("end"); }
    } scene;
    engine::ScopedService<IModule70Scene> slot(&scene);
    Module70State::ownEntrantId = 1;
    auto hud = ui::UIFactory::AddChildComponent<Module70Hud>(nullptr, 0, 0, 0);
    Module70Hud::Instance = hud;
    auto record = std::make_shared<net::Msg0934>();
    record->seconds = 0;
    for (auto [id, name, marked] :
         {std::tuple<int64_t, const char*, int32_t>{1, "云天行", 1}, {2, "风无痕", 1}, {3, "韩菱纱", 0}}) {
        auto e = std::make_unique<net::Msg1144>();
        e->id = id;
        e->name = name;
        e->serverName = "二服";
        // Entrants 1 and 2 are marked and 3 is not, so the entity of entrant 3 must keep its
        // model.
        e->marked = marked;
        record->entrants.push_back(std::move(e));
    }
    hud->SetState(record);
    Pump(2);
    EXPECT_FALSE(hud->tensDigit) << "a match of 0 seconds has no digits";
    EXPECT_TRUE(scene.calls.empty()) << "and loads no map assets";

    // Links: a ground point each; flag 0 removes the target's link.
    scene.points = {{10, {100, 100}}, {11, {100 + 95 * 2, 100}}, {12, {0, 0}}, {10001, {40.7f, 80.2f}}};
    struct Link {
        int64_t from, to;
        int32_t flag;
        bool drawn;
        float yaw, length;
    };
    // yaw = 90 - atan(dy / dx) toward a target on the lower x side, else -(atan + 90).
    for (const Link& l : {Link{11, 10, 1, true, 90, 2}, Link{10, 11, 1, true, -90, 2},
                          Link{10, 12, 1, true, 45, 100 * 1.41421356f / 95}, Link{10, 99, 1, false, 0, 0},
                          Link{10, 11, 0, false, 0, 0}}) {
        // The links are shown one after another on the same view. From 11 to 10 the distance is
        // 190, and 190 / 95 gives length 2; from 10 to 12 the slope is 1, so the yaw is 90 - 45 =
        // 45. Target 99 has no ground point, and the last row removes the link that the second one
        // drew.
        net::Msg0930 m;
        m.sourceEntityId = l.from;
        m.targetEntityId = l.to;
        m.linkFlag = l.flag;
        hud->ShowLink(m);
        Pump(1);
        ASSERT_TRUE(hud->linkLayer);
        // Each link hangs below a holder named after its target, so the target alone identifies it
        // for removal. One frame is pumped before the lookup to let the removal take effect.
        engine::Transform* holder = hud->linkLayer->transform()->Find(std::to_string(l.to));
        EXPECT_EQ(holder != nullptr, l.drawn) << l.from << " -> " << l.to << " flag " << l.flag;
        if (!holder || !l.drawn) continue;
        ASSERT_EQ(holder->childCount(), 1);
        engine::Transform* effect = holder->GetChild(0);
        EXPECT_NEAR(effect->localScale().z, l.length, 1e-4) << "the distance over 95";
        // The rotations are compared by the angle between them, because the same rotation can be
        // written with different Euler angles.
        EXPECT_LT(engine::Quaternion::Angle(effect->localRotation(), engine::Quaternion::Euler(0, l.yaw, 0)), 0.01f)
            << l.from << " -> " << l.to;
        EXPECT_EQ(effect->localPosition(), engine::Vector3(scene.points[l.to].first, -145, scene.points[l.to].second));
    }
    // A link onto the own character holds it at the point under the bar;
    // the link's end takes the bar away.
    net::Msg0930 own;
    own.sourceEntityId = 10;
    own.targetEntityId = 10001;
    own.linkFlag = 1;
    hud->ShowLink(own);
    EXPECT_EQ(scene.calls.back(), "begin 40 80");
    own.linkFlag = 0;
    hud->ShowLink(own);
    EXPECT_EQ(scene.calls.back(), "end");

    // Marked entrants' entities take the leader models of their lines, once.
    scene.calls.clear();
    scene.models = {{20, "wolf"},
                    {21, n::kModule70MarkerModel2},
                    {30, n::kModule70PickModel1},
                    {31, n::kModule70PickModel2},
                    {32, n::kModule70PickModel3},
                    {33, n::kModule70PickModel1},
                    {34, "wolf"}};
    // Entity 20 has a foreign model and must change, 21 already shows the model of the second
    // line, and 22 belongs to the unmarked entrant. This leaves exactly one replacement for the
    // first tick.
    hud->MapEntity(1, 20);
    hud->MapEntity(2, 21);
    hud->MapEntity(3, 22);
    scene.owners = {{30, 1}, {31, 3}, {32, 3}, {33, 2}, {34, 2}};
    // The picked actor 34 has an owner in the match but a model outside the three, so the model is
    // what keeps it from being labelled.
    scene.picked = 34;
    hud->Tick();
    ASSERT_EQ(scene.calls.size(), 1u);
    // Only the start of the call is compared, which pins the entity and its model and leaves the
    // text that follows open.
    EXPECT_EQ(scene.calls[0].rfind("model 20 " + std::string(n::kModule70MarkerModel1) + " ", 0), 0u) << scene.calls[0];
    hud->Tick();
    EXPECT_EQ(scene.calls.size(), 1u) << "a model already shown is not replaced";
    EXPECT_TRUE(hud->taggedEntities.empty()) << "an actor of another model is not labelled";
    // Picked actors of the three models are labelled by their owner's entrant:
    // the own side by name, the others with their server; never twice, and
    // three at most.
    const std::string ownText = FormatIndexedSafe(framework::TextTable::GetText(n::kModule70TextOwnFormat), {"云天行"});
    const std::string otherText =
        FormatIndexedSafe(framework::TextTable::GetText(n::kModule70TextOtherFormat), {"二服", "韩菱纱"});
    // Actor 30 is picked twice and gets its label once. Actors 31 and 32 share owner 3 and are
    // both labelled, so the rule counts actors and not owners; 33 would be the fourth and gets
    // nothing although its model and owner fit.
    for (const auto& [id, calls] :
         std::vector<std::pair<int64_t, std::vector<std::string>>>{{30, {"name 30 " + ownText}},
                                                                   {30, {}},
                                                                   {31, {"name 31 " + otherText}},
                                                                   {32, {"name 32 " + otherText}},
                                                                   {33, {}}}) {
        scene.calls.clear();
        scene.picked = id;
        hud->Tick();
        EXPECT_EQ(scene.calls, calls) << "picked " << id;
    }
    EXPECT_EQ(hud->taggedEntities.size(), 3u);

    // Off the match map the view goes.
    scene.onMap = false;
    // The view looks at the map in its own tick and removes itself. The handle is checked after
    // two more frames, which give the destruction time to happen.
    hud->Tick();
    Pump(2);
    EXPECT_FALSE(Module70Hud::Instance);
}

// Parameterized tests need this line to run at all. It runs each of them once for every backend,
// with the backend's name in the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, Module70OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
