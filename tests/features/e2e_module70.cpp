// Module70 end to end against the development game server: the bracket asks
// for its state and draws it (cells, stage winners, match buttons, markers,
// the own match; golden image); the entry window backs the chosen entrant
// and the request goes out byte for byte, the action reply closes it and
// asks for the state again; failed replies change nothing where the handler
// tests the code, and the pushed records are read whatever it is; the command
// reads its bodies; the sub-windows, slots window, result window, event
// panel and head-up view follow their rules.
#include <functional>
#include <string>

#include "../support/FacadeRecorders.h"
#include "../support/Golden.h"
#include "ModuleWindowFixture.h"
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
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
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
#include "net/messages/Msg1039.h"
#include "net/messages/Msg1057.h"
#include "net/messages/Msg1144.h"
#include "ui/UIFactory.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// One entrant as a script value (fields by number).
std::string EntrantJson(int64_t id, const std::string& name, int32_t r0, int32_t r1, int32_t serverId) {
    // The name goes in unescaped, so it must hold no quote or backslash. r0 and r1 are the first
    // two entries of the three-entry array under 3; the last stays 0.
    return "{\"1\":" + std::to_string(id) + ",\"2\":\"" + name + "\",\"3\":[" + std::to_string(r0) + "," +
           std::to_string(r1) + ",0],\"12\":\"二服\",\"13\":" + std::to_string(serverId) + "}";
}

// The second stage: the middle of each group won its first match; group 4
// (entrants 12-14) has the own side (1013); group 8's second place is empty.
std::string StateScript(int32_t code) {
    std::string list = "[";
    for (int32_t i = 0; i < 27; ++i) {
        if (i) list += ",";
        // Place 25 is 8 * 3 + 1, the second of group 8. The place stays in the list as a record
        // with id 0, so the entrants after it keep their index.
        if (i == 25) {
            list += "{\"1\":0}";
            continue;
        }
        // A first result of 2 marks the winner of a group, here the place with i % 3 == 1. Odd
        // places are on server 2 and even ones on 7, the own server of the reply, which decides
        // whether a cell shows the server name.
        list += EntrantJson(1000 + i, "甲" + std::to_string(i), i % 3 == 1 ? 2 : 1, 0, i % 2 ? 2 : 7);
    }
    list += "]";
    // The same full record goes out whatever the code is, so a run with a failing code differs
    // from a good one in the code alone.
    return "on message kModule70StateCommand\n  reply Msg0926 " + std::to_string(code) +
           " stage=2 stageValue=5 phase=1 countdown=3725 entrants=" + list +
           " ownMatches=[{\"1\":202}] ownEntrantId=1013 ownServerId=7\n";
}

// The default server 7 is the value the tests below use for the own server, so such an entrant is
// shown without a server name; passing 2 brings the "二服·" prefix.
std::shared_ptr<net::Msg1144> Entrant(int64_t id, const std::string& name, int32_t serverId = 7) {
    auto e = std::make_shared<net::Msg1144>();
    e->id = id;
    e->name = name;
    e->serverName = "二服";
    e->serverId = serverId;
    e->valueB = 88;
    return e;
}

// Gives the tests a fresh Module70State, the registered module and an empty local player. Tests
// that need the wire make a ModuleServer and call Connect themselves; the others set the state by
// hand or send the notes the handlers would send.
class Module70OnTheServer : public features::test::ModuleWindowTest {
protected:
    void Register() override {
        Module70State::ResetForTests();
        RegisterModule70();
        // The state handler also writes the state value into the player's Modules, so a player has
        // to exist before a reply comes in.
        framework::DataManager::Instance().LocalPlayer = std::make_shared<framework::LocalPlayerData>();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module70Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module70Proxy::NAME);
        // The three mediators are taken off by name, so that a later registration starts without
        // one left from this run.
        for (const char* m : {Module70Mediator::NAME, Module70EntryMediator::NAME, Module70SlotsMediator::NAME})
            AppFacade::Instance().RemoveMediator(m);
        framework::DataManager::Instance().LocalPlayer.reset();
        Module70State::ResetForTests();
    }
    template <class W>
    W* Registered(const char* name) {
        // Gives null both when nothing is registered under the name and when the component found
        // is not a W, so a null result does not tell the two apart.
        return dynamic_cast<W*>(ui::ComponentRegistry::Instance().Get(name, false));
    }
    Module70Window* OpenBracket() {
        Module70Window* window = OpenWindow<Module70Window>(n::kModule70WindowName);
        if (window) Pump(35);  // the deferred build
        return window;
    }
};

// A missing component counts as inactive, so a false result does not prove that the object exists.
// It reads the object's own flag and ignores hidden parents, unlike the activeInHierarchy checks
// on the frame.
bool Active(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }

}  // namespace

TEST_P(Module70OnTheServer, TheBracketShowsTheSecondStage) {
    support::ModuleServer server(DEVSERVER_PATH, StateScript(0));
    Connect(server);
    Module70Window* window = OpenBracket();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->built);
    // The frame stays hidden but for its close button, which the bracket shows.
    ASSERT_TRUE(window->closeButton);
    EXPECT_TRUE(window->closeButton->gameObject()->activeInHierarchy());
    EXPECT_FALSE(window->titleBar && window->titleBar->gameObject()->activeInHierarchy());
    // The full-screen window stands in the entry bar's set, offset from the
    // screen's corner; its close button keeps its centre on the 1136 x 640
    // screen (the frame moves with the window).
    const engine::Vector3 at = window->transform()->localPosition() + window->closeButton->transform()->localPosition();
    EXPECT_EQ(at.x, 1115 - 570);
    EXPECT_EQ(at.y, 320 - 35);
    ASSERT_TRUE(server.WaitForFrame(n::kModule70StateCommand, [&] { Pump(); }));
    // The request frame seen above only proves that the bracket asked. The reply has still to come
    // back and be handled, hence this second wait before the state is read.
    ASSERT_TRUE(RunUntil([&] { return window->state != nullptr; })) << "no state";
    Pump(5);
    EXPECT_EQ(Module70State::stageValue, 5);
    EXPECT_EQ(Module70State::ownEntrantId, 1013);
    EXPECT_EQ(scene::FeatureHeldIds::bracketSide, 1013) << "the side the attack rules spare on map 70301";
    // The 7 is the reply's ownServerId. The line below checks the copy kept with the local player,
    // which has to agree with it.
    EXPECT_EQ(Module70State::stateValue, 7);
    EXPECT_EQ(framework::DataManager::Instance().LocalPlayer->Modules.Get<Module70PlayerValue>().value, 7);

    ASSERT_EQ(window->cells.size(), 27u);
    // Entrant 1013 has the odd index 13 and so sits on server 2, which is why even the own entrant
    // carries the server name here.
    EXPECT_EQ(window->cells[13]->nameLabel->GetText(), "[00ff00]二服·甲13[-]") << "the own entrant, marked";
    EXPECT_FALSE(window->cells[13]->nameLabel->gameObject()->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_EQ(window->cells[1]->nameLabel->GetText(), "二服·甲1") << "another server";
    EXPECT_EQ(window->cells[4]->nameLabel->GetText(), "甲4");
    EXPECT_EQ(window->cells[25]->nameLabel->GetText(), "") << "an empty place";
    ASSERT_EQ(window->stageTwo.size(), 9u);
    // A group's winner is its middle entrant, 1000 + 3 * g + 1, so group 4 gives 1013. Group 8 has
    // nobody in the middle, and its first entrant, 1024, moves up without a result of 2.
    for (size_t g = 0; g < 9; ++g) EXPECT_EQ(window->stageTwo[g]->id, g == 8 ? 1024 : int64_t(1000 + 3 * g + 1)) << g;

    // The own match of stage 2 is its slot 2 (202): one tinted, unclickable button there.
    EXPECT_EQ(window->FindMatchSlot(2), 1);
    // Slot 2 has index 1 because slots count from 1 and the index from 0. It also follows from the
    // own group: second-stage matches join three groups, and 4 / 3 is 1. The button itself is the
    // first of the pool, not the one at the slot's index.
    ASSERT_TRUE(Active(window->matchButtons[0].get()));
    EXPECT_EQ(window->matchButtons[0]->transform()->localPosition(), engine::Vector3(795, -218, 0));
    EXPECT_FALSE(window->matchButtons[0]->gameObject()->GetComponent<engine::BoxCollider>()->enabled());
    for (size_t k = 1; k < 9; ++k) EXPECT_FALSE(Active(window->matchButtons[k].get())) << k;
    EXPECT_EQ(window->markers.size(), 12u) << "nine first-stage and three second-stage markers";
    // The marker has the same position as the button checked above, and showing both would draw
    // one over the other.
    EXPECT_FALSE(Active(window->markers.at({795, -218}).get())) << "under the shown button";
    EXPECT_FALSE(Active(window->markers.at({748, -390}).get())) << "group 8 has a bye";
    EXPECT_TRUE(Active(window->markers.at({251, -81}).get()));
    EXPECT_FALSE(Active(window->rewardGlow.get())) << "the action needs phase 2";
    EXPECT_TRUE(window->IsInvoking(n::kModule70CountdownTickName));
    support::CompareWithGolden(GoldenDir(), "module70_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
}

TEST_P(Module70OnTheServer, AFailedStateChangesNothing) {
    support::ModuleServer server(DEVSERVER_PATH, StateScript(-2));
    Connect(server);
    // The recorder listens before the window opens, so a note sent during the opening or the build
    // would be caught too.
    support::NotificationRecorder recorder({Module70Note::StateReceived.Name()});
    Module70Window* window = OpenBracket();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(server.WaitForFrame(n::kModule70StateCommand, [&] { Pump(); }));
    // Nothing can be waited for when nothing should happen, so a fixed number of frames gives the
    // failed reply time to arrive.
    Pump(20);
    EXPECT_TRUE(recorder.entries.empty());
    EXPECT_EQ(window->state, nullptr);
    // The cells come from the build and not from the reply, so they exist here and their labels
    // are blank.
    EXPECT_EQ(window->cells[0]->nameLabel->GetText(), "");
}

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
    // Plays one match into the window in the order it reads it: the entrants first, then MatchInfo
    // twice, once with a number and once with a state record. The same note carries both kinds of
    // body, told apart by type. The record supplies the stage 2 and stageValue 7 that the request
    // carries later.
    auto sendMatch = [&](std::vector<std::shared_ptr<net::Msg1144>> entrants) {
        for (auto& e : entrants) framework::Send(facade, Module70Note::MatchEntrant, e);
        facade.SendNotification(Module70Note::MatchInfo, engine::Value(0));
        auto state = std::make_shared<net::Msg0926>();
        state->stage = 2;
        state->stageValue = 7;
        facade.SendNotification(Module70Note::MatchInfo, engine::Value(state));
    };
    // An earlier match fills the slots; the next one replaces them all.
    sendMatch({Entrant(11, "旧一"), Entrant(12, "旧二"), Entrant(13, "旧三")});
    // The set has an ordinary entrant, an empty place and an id too large for 32 bits, which would
    // come out changed if any step on the way narrowed it.
    sendMatch({Entrant(21, "云天行"), Entrant(0, ""), Entrant(123456789012, "风无痕", 2)});
    EXPECT_EQ(window->entrant1->id, 21);
    EXPECT_EQ(window->chosenEntrantId, 21) << "the first entrant starts chosen";
    Pump(3);
    EXPECT_TRUE(Active(window->card1.get()));
    EXPECT_FALSE(Active(window->card2.get())) << "an empty place stays hidden";
    // The object's name is the full id in decimal, and it is this object that SelectEntrant
    // receives below.
    EXPECT_EQ(window->card3->gameObject()->name(), "123456789012");
    EXPECT_EQ(window->card3->line1Label->GetText(), "名字：风无痕");
    auto amounts = std::make_shared<net::Msg0884>();
    amounts->amounts = {500, 1000, 2000};
    framework::Send(facade, Module70Note::AmountOptions, amounts);
    // With no choice made by the player, the first amount of the list is taken.
    EXPECT_EQ(window->amount, 500);
    window->SelectEntrant(window->card3->gameObject());
    EXPECT_EQ(window->chosenEntrantId, 123456789012);

    // The last two balances are added up: 200 + 299 is 499 and falls short. Neither of them covers
    // 500 alone, so a check on a single balance would also refuse the second try with 200 + 300.
    features::test::ServerSendsBalances(0, 0, 200, 299);
    // The flag is static and may still be set from earlier use, so it is cleared before it can say
    // anything about this Confirm.
    ui::ConfirmDialog::isShowing = false;
    window->Confirm(nullptr);
    EXPECT_FALSE(ui::ConfirmDialog::isShowing) << "499 is short of 500";
    features::test::ServerSendsBalances(0, 0, 200, 300);
    window->Confirm(nullptr);
    ASSERT_TRUE(ui::ConfirmDialog::isShowing) << "the sum equal to the amount is enough";
    EXPECT_EQ(ui::ConfirmDialog::message, "确定为风无痕押注500吗？");
    // Stands for the player's press on the first button. Confirm by itself only opens the dialog;
    // the request leaves from this callback.
    ui::ConfirmDialog::firstCallback();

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
    // The reply may destroy the window during the next frames. The handle turns null then, while
    // the raw pointer would dangle.
    engine::Handle<Module70EntryWindow> kept(window);
    Pump(3);
    EXPECT_TRUE(!kept || !kept->IsOpen()) << "the reply toggles the open window shut";
}

TEST_P(Module70OnTheServer, AFailedActionNeitherClosesNorAsksAgain) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message kModule70ActionCommand\n  send kModule70ActionReplyId -5\n");
    Connect(server);
    framework::Send(AppFacade::Instance(), Module70Note::RequestAction);
    ASSERT_TRUE(server.WaitForFrame(n::kModule70ActionCommand, [&] { Pump(); }));
    Pump(20);
    // Expects the wait to run out: the 200 ms limit keeps the check short, and a frame within that
    // time would mean that the failed reply asked for the state.
    EXPECT_FALSE(server.WaitForFrame(
        n::kModule70StateCommand, [&] { Pump(); }, 1, std::chrono::milliseconds(200)));
    // The entry window was never opened here. A good reply toggles it, so a handler that ignored
    // the code would have opened it now, and a null result shows that the toggle did not run.
    EXPECT_EQ(Registered<Module70EntryWindow>(n::kModule70EntryWindowName), nullptr);
}

TEST_P(Module70OnTheServer, TheCommandReadsItsBodies) {
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    auto& facade = AppFacade::Instance();
    // The body is two strings, the stage value and then the entrant id. Both are parsed by the
    // command before the request is built.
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
    // Four ways to be malformed: too few strings, a first one that is no number, digits followed
    // by a letter, and too many strings. The "12a" case matters because a plain std::stoll would
    // read 12 and stop without complaint.
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"3"}, {"x", "1"}, {"3", "12a"}, {"3", "1", "2"}}) {
        // Execute is called directly, not through the facade, so the exception reaches the check
        // without passing through the notification code.
        Module70Command command;
        framework::Notification note(Module70Note::RequestEntry.Name(), engine::Value(bad));
        EXPECT_THROW(command.Execute(note), std::invalid_argument) << bad.size();
    }
    Module70Command command;
    // Only "stage" is present, so the lookup of the next key has to fail, not send a request with
    // a default in the gap.
    framework::Notification table(Module70Note::SendMsg0947.Name(), engine::Value(Module70EntryTable{{"stage", 1}}));
    EXPECT_THROW(command.Execute(table), std::out_of_range) << "a table without its five keys";
    framework::Notification other("Module70.Unknown");
    // An unknown note name is passed over without an exception, unlike a known name with a bad
    // body.
    EXPECT_NO_THROW(command.Execute(other));
}

TEST_P(Module70OnTheServer, PushedRecordsAreReadWhateverTheirCode) {
    // The order of the replies matters. The link comes while there is no view yet, the failed pair
    // then creates the view, the failed result is overwritten by the good one, and the last pair
    // lands in a view that already exists.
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
    // The map sorts by entrant id, so 6 stands before 8 although the pair for 8 arrived first.
    EXPECT_EQ(Module70Hud::Instance->entityOfEntrant, (std::map<int64_t, int64_t>{{6, 66}, {8, 88}}))
        << "the failed pair too";
    EXPECT_FALSE(Module70Hud::Instance->linkLayer) << "a link before the view is dropped";
    ASSERT_TRUE(Module70State::lastResult);
    EXPECT_EQ(Module70State::lastResult->winnerId, 5) << "the last result, after the failed one";
    Pump(5);
    auto* result = Registered<Module70ResultWindow>(n::kModule70ResultWindowName);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->IsOpen());
    ASSERT_EQ(result->panels.size(), 3u);
    // The record lists 5, 6, 7. The chosen entrant 6 is moved to the front and the others keep
    // their order, which gives 6, 5, 7.
    EXPECT_EQ(result->panels[0]->entrant->id, 6) << "the chosen entrant first";
    EXPECT_EQ(result->panels[1]->entrant->id, 5);
    // The place is counted in the order of the panels and not in that of the record: winner 5 is
    // first in the record but second in 6, 5, 7, hence place 2.
    EXPECT_EQ(result->resultLabel->GetText(), "获得第2名") << "the winner is second in the list";
    // The caption counts 10 down to 0; the tick showing 0 closes the window.
    engine::Handle<Module70ResultWindow> kept(result);
    EXPECT_TRUE(result->IsInvoking(n::kModule70ResultTickName));
    // Eleven ticks, from 10 to 0, are made by hand. No Pump runs inside the loop, so the window's
    // own timer cannot add a tick and shift the numbers.
    for (int i = 10; i >= 0; --i) {
        ASSERT_TRUE(kept && kept->IsOpen()) << i;
        kept->Tick();
        // The handle is tested again after the tick because the one that shows 0 closes the window
        // and may take the label with it.
        if (kept) EXPECT_EQ(kept->closeButtonOfResult->GetText(), "关闭(" + std::to_string(i) + ")");
    }
    Pump(2);
    EXPECT_TRUE(!kept || !kept->IsOpen());
}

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
    // Kinds 1 to 3 give their own line when the winner is the chosen entrant, and the red line of
    // defeat when it is not. Kind 4 gives a place and stays green even though 7 beat 6: the order
    // 6, 5, 7 puts 7 third. Kind 9 has no line and leaves the text empty.
    for (const Case& c : {Case{6, 6, 1, "恭喜晋级9强", false}, Case{6, 6, 2, "恭喜晋级3强", false},
                          Case{6, 6, 3, "恭喜获得冠军", false}, Case{6, 6, 9, "", false},
                          Case{5, 6, 3, "很遗憾，比赛失利", true}, Case{7, 6, 4, "获得第3名", false}}) {
        auto r = std::make_shared<net::Msg0933>();
        r->winnerId = c.winner;
        r->chosenId = c.chosen;
        r->resultKind = c.kind;
        for (int64_t id : {5, 6, 7}) {
            auto e = std::make_unique<net::Msg1144>();
            e->id = id;
            r->entrants.push_back(std::move(e));
        }
        // ShowResult takes no argument and reads lastResult, so the record has to be stored before
        // the call.
        Module70State::lastResult = r;
        window->ShowResult();
        EXPECT_EQ(window->resultLabel->GetText(), c.text) << c.winner << " " << c.kind;
        EXPECT_EQ(window->resultLabel->color.r, c.red ? 1.0f : 0.0f) << c.kind;
        EXPECT_EQ(window->resultLabel->color.g, c.red ? 0.0f : 1.0f) << c.kind;
        // The window stays the same through the six cases. Panels added without removing the old
        // ones would give 6 on the second pass.
        EXPECT_EQ(window->panels.size(), 3u) << "a new result replaces the panels";
    }
    // Without a result the window drops the panels it had and does not keep the last ones on show.
    Module70State::lastResult.reset();
    window->ShowResult();
    EXPECT_TRUE(window->panels.empty());
}

TEST_P(Module70OnTheServer, TheSlotsWindowFillsItsPlates) {
    // No reply sets the own server here, so it is given by hand; entrants on server 7 then appear
    // without a server name.
    Module70State::stateValue = 7;
    auto* window = OpenWindow<Module70SlotsWindow>(n::kModule70SlotsWindowName);
    ASSERT_NE(window, nullptr);
    Pump(3);
    auto& facade = AppFacade::Instance();
    // One note serves two purposes: a number sets the state, a record fills a plate.
    auto update = [&](engine::Value v) { facade.SendNotification(Module70Note::SlotsUpdate, std::move(v)); };
    update(engine::Value(0));
    update(engine::Value(Entrant(0, "轮空")));
    update(engine::Value(Entrant(5, "云天行", 2)));
    // This is the same empty entrant that was accepted as the first entry. Coming third it is
    // dropped, and it does not use up the plate.
    update(engine::Value(Entrant(0, "轮空")));
    EXPECT_EQ(window->slotLabel1->GetText(), "轮空");
    EXPECT_EQ(window->slotLabel2->GetText(), "二服·云天行");
    EXPECT_EQ(window->slotLabel3->GetText(), "") << "an empty place takes only the first plate";
    EXPECT_TRUE(Active(window->marker.get()));
    update(engine::Value(1));
    // The number sent just before changes the state without starting the plates over, so this
    // entrant goes to plate 3, still free after the dropped one.
    update(engine::Value(Entrant(6, "风无痕")));
    EXPECT_EQ(window->slotLabel3->GetText(), "风无痕");
    update(engine::Value(Entrant(7, "白露")));
    EXPECT_EQ(window->slotLabel3->GetText(), "风无痕") << "a fourth entry changes no plate";
    EXPECT_EQ(window->stateLabel->GetText(), "押注中");
    EXPECT_FALSE(Active(window->marker.get()));
    update(engine::Value(3));
    // The number is stored even though it has no line of its own, so state and text may disagree
    // after an unknown value.
    EXPECT_EQ(window->state, 3);
    EXPECT_EQ(window->stateLabel->GetText(), "押注中") << "an unknown state keeps the line";
}

TEST_P(Module70OnTheServer, TheEventPanelShowsItsRowsAndCountsDown) {
    Module70State::stateValue = 7;
    auto panel = ui::UIFactory::AddChildComponent<Module70EventPanel>(nullptr, 0, 0, 0);
    Pump(2);
    // The panel enters itself as Instance within these frames; nothing here assigns it, unlike the
    // head-up view below.
    ASSERT_EQ(Module70EventPanel::Instance.get(), panel.get());
    // Row 0 carries the record's firstId as owner and the own server 7, row 1 carries the secondId
    // as group, and the rows after that match neither. This gives one row for each of the three
    // colours.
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
    EXPECT_EQ(panel->rowLabels[0]->color.g, 1.0f);
    EXPECT_EQ(panel->rowLabels[0]->color.b, 0.0f) << "the first id is green";
    EXPECT_EQ(panel->rowLabels[1]->color.b, 1.0f) << "the group id is white";
    EXPECT_EQ(panel->rowLabels[2]->color.g, 0.0f) << "others are red";
    // A tick takes the second off before it writes the text, so 61 first appears as 01:00 and not
    // as 01:01.
    panel->Tick();
    EXPECT_EQ(panel->countdownLabel->GetText(), "剩余：01:00");
    panel->Tick();
    EXPECT_EQ(panel->countdownLabel->GetText(), "剩余：00:59");
    panel->SetData(record(4, 3, 0));
    EXPECT_EQ(panel->titleLabel->GetText(), "跨服预选") << "kind 4 keeps the title";
    // Three entries write rows 1 to 3. Row 5 still holds the text of the first record because rows
    // past the new count are not cleared.
    EXPECT_EQ(panel->rowLabels[4]->GetText(), "5. 二服·名4  40") << "a shorter list leaves the rows below";
    // Starting from 0, two ticks must leave the text at 00:00: the count stops there and does not
    // go negative.
    panel->Tick();
    panel->Tick();
    EXPECT_EQ(panel->countdownLabel->GetText(), "剩余：00:00");
    engine::Object::Destroy(panel->gameObject());
    Pump(2);
    EXPECT_FALSE(Module70EventPanel::Instance);
}

TEST_P(Module70OnTheServer, TheHudCountsDownAndEndsTheMatch) {
    // Stands in for the game scene and logs the calls in one list, so that their order can be
    // checked as well as their content. ShowDetailPopup counts but leaves shown false, like a
    // popup the player has closed; a view that opened it again whenever it is not shown would push
    // the count past 1.
    struct Scene : IModule70Scene {
        std::vector<std::string> calls;
        bool OnMatchMap() const override { return true; }
        void LoadMapAssets(int32_t map, int32_t flag) override {
            calls.push_back("assets " + std::to_string(map) + " " + std::to_string(flag));
        }
        void RemoveEntity(int64_t id) override { calls.push_back("remove " + std::to_string(id)); }
        std::string OwnName() const override { return "风无痕"; }
        int32_t OwnStatusValue() const override { return 0; }
        bool DetailPopupShown() const override { return shown; }
        void ShowDetailPopup() override { ++popups; }
        bool shown = false;
        int popups = 0;
    } scene;
    // Declared after scene, so it is destroyed first and the service never points to a dead
    // object.
    engine::ScopedService<IModule70Scene> slot(&scene);
    // Entrant 1 counts as the own side by this id. Entrant 2 does so by its name, which equals
    // OwnName(), although its id differs.
    Module70State::ownEntrantId = 1;
    auto hud = ui::UIFactory::AddChildComponent<Module70Hud>(nullptr, 0, 0, 0);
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
    // Seven ticks bring 7 down to 0 and leave the digits standing. The end comes with the eighth
    // tick, the one that finds the count already at 0.
    for (int i = 0; i < 7; ++i) hud->Tick();
    EXPECT_EQ(hud->countdown, 0);
    EXPECT_TRUE(hud->tensDigit) << "the tick showing 0 and 1 does not end the match";
    hud->Tick();
    EXPECT_FALSE(hud->tensDigit);
    // The end undoes the start in a fixed order: the map assets are switched back with -1, then
    // entities 100 to 102 are removed.
    EXPECT_EQ(scene.calls, (std::vector<std::string>{"assets 70301 1", "assets 70301 -1", "remove 100", "remove 101",
                                                     "remove 102"}));
    EXPECT_EQ(scene.popups, 1) << "the closed detail popup is not opened again each second";
    engine::Object::Destroy(hud->gameObject());
    Pump(2);
    EXPECT_FALSE(Module70Hud::Instance);
}

TEST_P(Module70OnTheServer, TheSummaryCellsAndListsShowTheirRows) {
    // Up to 999 the value is the level itself. Above 1000 the thousands and the rest are shown
    // apart: 25003 gives 25 and 3. Exactly 1000 is a case of its own and shows just the rest, 0.
    for (auto [value, text] : std::vector<std::pair<int32_t, std::string>>{
             {999, "999级"}, {1000, "0级"}, {1001, "1转1级"}, {25003, "25转3级"}})
        EXPECT_EQ(Module70SummaryCell::LevelText(value), text) << value;
    // A kind without a text gives an empty string, so the cell can show the result as it is.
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
    // Each record adds its own set of labels under contentRoot, and the window's fields then point
    // to the new set, so the older labels can be found only by walking the children.
    framework::Send(AppFacade::Instance(), Module70Note::Msg0952Received, second);
    Pump(2);
    ASSERT_TRUE(summary->nameLabel);
    EXPECT_EQ(summary->nameLabel->GetText(), "名字：韩菱纱") << "the fields name the newest set";
    int first = 0, newest = 0;
    for (int i = 0; i < summary->contentRoot->transform()->childCount(); ++i)
        if (auto label = summary->contentRoot->transform()->GetChild(i)->gameObject()->GetComponent<uikit::UILabel>()) {
            // The comparison adds 0 or 1, so a label written twice would show up as 2 below.
            first += label->GetText() == "名字：云天行";
            newest += label->GetText() == "名字：韩菱纱";
        }
    EXPECT_EQ(first, 1) << "the labels of the first record stay";
    EXPECT_EQ(newest, 1);
}

// Runs each test above once per backend in the same process, which is why the static state has to
// be reset on both sides of a run.
INSTANTIATE_TEST_SUITE_P(Backends, Module70OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
