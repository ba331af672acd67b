// Module46 end to end against the development game server: the state reply
// fills the module's data, the value goes out byte for byte, an event while
// the window is closed waits for it, the payload-less replies arm their
// flags, and the counter board shows the server's three numbers for five
// seconds; failed replies change nothing.
#include <fstream>
#include <sstream>

#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "features/module46/Module46.h"
#include "features/module46/Module46Data.h"
#include "features/module46/Module46Names.h"
#include "features/module46/Module46Outcome.h"
#include "features/module46/Module46Window.h"
#include "features/module68/Module68.h"
#include "features/module68/Module68Data.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Services.h"
#include "net/messages/Msg0474.h"
#include "scene/state/SceneState.h"
#include "ui/UIFactory.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// The order of the sends matters to the tests: the state sets a cooldown of 40, the reopen id arms
// its flag, and the cooldown id comes last to bring the 40 down to 0. The keys inside players and
// entries are the numbers of the message's fields; a key left out, as 6, 7 and 9 are for the
// second player, reaches the client as a default value.
constexpr const char* kStateScript =
    "on message kModule46Request01\n"
    "  reply Msg0472 0 headerNumber=3 remainingCount=2 cooldownSeconds=40 refreshSeconds=600 stateFlag=1 "
    "players=[{\"1\":9,\"2\":\"云天行\",\"3\":4,\"4\":7,\"6\":200008,\"7\":200001,\"9\":200002,\"11\":2},{\"1\":8,"
    "\"2\":\"乙\",\"3\":2}] "
    "entries=[{\"1\":30,\"3\":1,\"4\":\"胜\",\"5\":5}]\n"
    "  reply Msg0480 0 firstText=甲 secondText=乙 number=3\n"
    "  send kModule46ReopenReplyId 0\n"
    "  send kModule46CooldownReplyId 0\n"
    "on message 474\n"
    "  expect Msg0474 value=4\n";

// Runs the module's real proxy and mediator against a scripted server process, once for each
// backend. What the module keeps is static and outlives a test, so Register and Unregister both
// reset it.
class Module46OnTheServer : public features::test::ModuleWindowTest {
protected:
    void Register() override {
        Module46Data::ResetForTests();
        // The UI scale the main scene gives this screen: the board stretches
        // to the screen in UI units.
        framework::SceneContext::UiScale = float(H) / 640.0f;
        // No test in this suite gives the record an id or a map, so a map number that turns up in
        // a result cannot have come from here.
        framework::DataManager::Instance().LocalPlayer = std::make_shared<framework::LocalPlayerData>();
        RegisterModule46();
        InstallModule68Services();  // the match result the two match replies fill
    }
    // Unregister takes the proxy off again by name, so that the next test registers a new one and
    // gets no replies through the old one.
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module46Proxy>()); }
    void Unregister() override {
        // The board belongs to its static handle and not to a window, so it can still be open when
        // a test ends. It is destroyed through the handle first, and the handle is cleared after
        // that.
        if (Module46CounterBoard::instance) engine::Object::Destroy(Module46CounterBoard::instance->gameObject());
        Module46CounterBoard::instance = {};
        AppFacade::Instance().RemoveProxy(Module46Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module46Mediator::NAME);
        framework::DataManager::Instance().LocalPlayer.reset();
        Module46Data::ResetForTests();
        // The scale is static too; without this the value taken from this screen's height would
        // carry over to whatever runs next in the process.
        framework::SceneContext::UiScale = 1;
    }
};

}  // namespace

// Follows one state request from the notification to the data, then sends the chosen value back.
// No window is opened, which is what makes the event stay in pendingEvent.
TEST_P(Module46OnTheServer, TheStateFillsTheDataAndTheValueGoesOut) {
    support::ModuleServer server(DEVSERVER_PATH, kStateScript);
    Connect(server);
    // The recorder has to exist before the request goes out, or it would miss the early
    // notifications. It listens for these three names only, so the comparison below is about their
    // presence and order and not about other traffic.
    support::NotificationRecorder recorder(
        {Module46Note::StateChanged.Name(), Module46Note::EventArrived.Name(), Module46Note::CooldownCleared.Name()});
    framework::Send(AppFacade::Instance(), Module46Note::Request01);
    // The lambda keeps the client's frames running while the test waits for the server to report
    // the frame.
    auto frame = server.WaitForFrame(n::kModule46Request01, [&] { Pump(); });
    ASSERT_TRUE(frame) << "no state request";
    EXPECT_EQ(frame->payloadHex, "");
    // A cooldown of 0 alone would prove little, as the count may be 0 before the state arrives.
    // The reopen flag is armed while the cooldown still stands at 40, so both conditions hold
    // together only after the last of the four replies.
    ASSERT_TRUE(RunUntil([&] { return Module46Data::cooldownSeconds == 0 && Module46Data::reopenOnReturn; }));
    // A few more frames give an event notification the chance to show up before the list is
    // compared.
    Pump(4);
    EXPECT_EQ(recorder.Names(),
              (std::vector<std::string>{Module46Note::StateChanged.Name(), Module46Note::CooldownCleared.Name()}))
        << "the event waits for the window";
    EXPECT_EQ(Module46Data::headerNumber, 3);
    EXPECT_EQ(Module46Data::remainingCount, 2);
    EXPECT_EQ(Module46Data::refreshSeconds, 600);
    EXPECT_TRUE(Module46Data::stateFlag);
    ASSERT_EQ(Module46Data::players.size(), 2u);
    // The data keeps the order of the reply here, so index 0 is the player with id 9. Padding and
    // reversing the list happen only when a window takes the state.
    EXPECT_EQ(Module46Data::players[0].value, 4);
    EXPECT_EQ(Module46Data::players[0].name, "云天行");
    const auto record = Module46Data::players[0].Record();
    EXPECT_EQ(record->ExtraText, "云天行");
    // The outfit (field 7) and the held item (field 6) go under the worn-item
    // slots every preview reads; field 9 is the second table's outfit.
    const int32_t outfit = ui::ItemUtil::TypeConstants()[1], held = ui::ItemUtil::TypeConstants()[10];
    // The exact size also shows that field 9's item did not slip into the first table.
    ASSERT_EQ(record->ItemsA.size(), 2u);
    // Both keys are asserted first because at() throws on a missing key, which would hide the real
    // failure.
    ASSERT_TRUE(record->ItemsA.count(outfit) && record->ItemsA.count(held));
    EXPECT_EQ(record->ItemsA.at(outfit)->IdText, "200001");
    EXPECT_EQ(record->ItemsA.at(held)->IdText, "200008");
    ASSERT_TRUE(record->ItemsB.count(outfit));
    EXPECT_EQ(record->ItemsB.at(outfit)->IdText, "200002");
    EXPECT_EQ(Module46Data::players[0].numberC, 7);
    EXPECT_EQ(record->Field16, 7) << "the record keeps the third number";
    EXPECT_EQ(record->Field13, 1) << "the record is shown as a preview";
    // This number comes from key 11 of the player, not from key 6, which is the held item.
    EXPECT_EQ(record->Field6, 2);
    EXPECT_TRUE(Module46Data::players[1].Record()->ItemsA.empty()) << "item ids 0 add nothing";
    ASSERT_EQ(Module46Data::entries.size(), 1u);
    // The reply leaves out key 2, so the second member is 0, and the 1 under key 3 is read as
    // true.
    EXPECT_EQ(Module46Data::entries[0], (Module46ListEntry{30, 0, true, "胜", 5, false}));
    ASSERT_TRUE(Module46Data::pendingEvent);
    EXPECT_EQ(*Module46Data::pendingEvent, (Module46EventRecord{"甲", "乙", 3}));

    // The value is set by hand here; in the window it is a cell's action that stores it before
    // anything is sent.
    Module46Data::chosenValue = 4;
    Module46Data::SendChosenValue();
    // The expected bytes come from encoding the same message type locally. That alone would miss
    // an error shared by both sides, so the server's own expect line, read at the end, decodes the
    // frame and compares the value with 4.
    net::Msg0474 value;
    value.value = 4;
    auto sent = server.WaitForFrame(474, [&] { Pump(); });
    ASSERT_TRUE(sent) << "no value";
    EXPECT_EQ(sent->payloadHex, features::test::HexOf(value));
    Pump(6);
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0474 ok"}));
}

// The board comes up from the reply alone, without the module's window. The reply names its third
// number first, so the labels must go by field name and not by position, and the -12 must keep its
// sign in the text.
TEST_P(Module46OnTheServer, TheCounterBoardShowsItsNumbersForFiveSeconds) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message kModule46Request01\n"
                                 "  reply Msg0473 0 thirdNumber=-12 firstNumber=30 secondNumber=45\n");
    Connect(server);
    framework::Send(AppFacade::Instance(), Module46Note::Request01);
    ASSERT_TRUE(server.WaitForFrame(n::kModule46Request01, [&] { Pump(); }));
    ASSERT_TRUE(RunUntil([&] { return bool(Module46CounterBoard::instance); })) << "no board";
    Pump(6);
    // The plain pointer is read again straight after the tick that closes the board, so closing
    // must not free the object on the spot.
    Module46CounterBoard* board = Module46CounterBoard::instance.get();
    EXPECT_EQ(board->firstLabel->GetText(), "30");
    EXPECT_EQ(board->secondLabel->GetText(), "45");
    EXPECT_EQ(board->thirdLabel->GetText(), "本场获得 -12 积分");
    EXPECT_EQ(board->secondsLeft, 5);
    // The picture has to be taken before ShowValues below replaces the three numbers.
    support::CompareWithGolden(GoldenDir(), "module46_board", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    // A second showing starts the count again without a second tick.
    board->Tick();
    board->ShowValues(1, 2, 3);
    EXPECT_EQ(board->secondsLeft, 5);
    // The first tick had brought the count to 4 and ShowValues put it back to 5, so four ticks
    // leave 1. Had the count not been restarted, they would already have reached 0.
    for (int i = 0; i < 4; ++i) board->Tick();
    EXPECT_EQ(board->secondsLeft, 1);
    board->Tick();
    EXPECT_EQ(board->secondsLeft, 0);
    EXPECT_FALSE(board->ticking) << "the fifth tick closes the board";
}

// Opening the window sends the state request by itself; the test sends none. The reply then passes
// through the data to the cells and labels, and the second half drives the window's own tick by
// hand.
TEST_P(Module46OnTheServer, TheWindowShowsFourCellsAndCountsDown) {
    support::ModuleServer server(DEVSERVER_PATH, kStateScript);
    Connect(server);
    support::NotificationRecorder recorder({Module46Note::StateChanged.Name()});
    Module46Window* window = OpenWindow<Module46Window>(n::kModule46WindowName);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(server.WaitForFrame(n::kModule46Request01, [&] { Pump(); })) << "no state request";
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); })) << "no state";
    Pump(20);
    // Two players and two fillers (values 3 and 4), reversed.
    EXPECT_EQ(window->shownValues, (std::vector<int32_t>{4, 3, 2, 4}));
    // The reply's values are 4 and 2. Fillers 3 and 4 are appended to give 4, 2, 3, 4, and the
    // reversal makes that 4, 3, 2, 4, so index 0 is now the last filler.
    EXPECT_TRUE(Module46Data::players[0].filler);
    // The reply's first player has moved to the last index.
    EXPECT_FALSE(Module46Data::players[3].filler);
    EXPECT_EQ(window->headerLabel->GetText(), "第3轮");
    EXPECT_EQ(window->remainingLabel->GetText(), "剩余次数：2");
    EXPECT_FALSE(window->entriesLabel->GetText().empty());
    // Compared before the ticks below rewrite the cooldown and refresh texts.
    support::CompareWithGolden(GoldenDir(), "module46_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    // The event that came while the window was closed is queued on the
    // next one; a tick counts the refresh down.
    const int32_t refresh = Module46Data::refreshSeconds;
    // Kept now because the tick overwrites this label with a differently worded text.
    const std::string stateRefresh = window->refreshLabel->GetText();
    // The tick counts down first and writes afterwards: 61 becomes 60 and the label reads 01:00.
    // The cooldown reply had already cleared the count, so it has to be set again for this.
    Module46Data::cooldownSeconds = 61;
    window->OnSecondTick();
    // No frame is pumped between reading the old value and this check, so the window's running
    // timer cannot take a second off in between.
    EXPECT_EQ(Module46Data::refreshSeconds, refresh - 1);
    // The tick's own texts, not the state's.
    EXPECT_EQ(window->cooldownLabel->GetText(), "冷却剩余：01:00");
    // Finding the prefix at position 0 is a starts-with test; the time after it is left open. The
    // state's text begins with the shorter wording, so neither text can pass for the other.
    EXPECT_EQ(window->refreshLabel->GetText().rfind("距刷新：", 0), 0u) << window->refreshLabel->GetText();
    EXPECT_EQ(stateRefresh.rfind("刷新：", 0), 0u) << stateRefresh;
    // Open, the window runs without the base's per-frame relayout, its
    // holder at z 16; its buttons carry their names.
    EXPECT_FALSE(window->enabled());
    EXPECT_EQ(window->zOffset, Module46Window::kHolderZ);
    EXPECT_EQ(window->actionButton->gameObject()->name(), n::kModule46ActionButtonName);
    EXPECT_EQ(window->requestButton->gameObject()->name(), n::kModule46RequestButtonName);
    ASSERT_TRUE(window->helpLabel);
    EXPECT_EQ(window->helpLabel->gameObject()->name(), ui::UIFactory::kLabelButtonName);
    Module46Data::refreshSeconds = 0;
    window->OnSecondTick();
    // Opening the window has already sent one such request, so the wait is for the second frame
    // with this id.
    auto again = server.WaitForFrame(
        n::kModule46Request01, [&] { Pump(); }, 2);
    EXPECT_TRUE(again) << "a refresh at 0 asks for the state again";
    Module46EventRecord event{"甲", "乙", 1};
    window->OnEventArrived(&event);
    ASSERT_FALSE(window->messages.empty());
    // The handler was given a local record, and messages holds the finished sentence, built with
    // the first text before the second and added at the end of the list.
    EXPECT_EQ(window->messages.back(), "甲击败了乙");
}

// The development world's first state brings a challenge: the popup asks with
// the module's check box caption and title, and accepting it is answered with
// the duel's outcome and board, not with another challenge.
TEST_P(Module46OnTheServer, TheWorldsChallengeIsAskedOnceAndAcceptingFightsIt) {
    std::stringstream world;
    // The temporary stream lives until the end of this statement, long enough to be copied. If the
    // script cannot be opened the text stays empty, and the test then fails at the wait for the
    // popup.
    world << std::ifstream(std::string(WORLD_DIR) + "/module46.script").rdbuf();
    support::ModuleServer server(DEVSERVER_PATH, world.str());
    Connect(server);
    // The popup's state is static; a popup left by an earlier test would satisfy the wait below at
    // once.
    ui::KeyedTipPopup::ResetForTests();
    support::NotificationRecorder recorder({Module46Note::ValueArrived.Name()});
    Module46Window* window = OpenWindow<Module46Window>(n::kModule46WindowName);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(RunUntil([&] { return bool(ui::KeyedTipPopup::instance); })) << "no challenge popup";
    Pump(5);
    EXPECT_EQ(ui::KeyedTipPopup::key, n::kModule46ValueKey);
    EXPECT_EQ(ui::KeyedTipPopup::message, "对方挑战你，积分520，是否应战？");
    EXPECT_EQ(ui::KeyedTipPopup::ToggleCaption(), framework::TextTable::GetText(n::kModule46TextButton1));
    EXPECT_EQ(ui::KeyedTipPopup::title, framework::TextTable::GetText(n::kModule46TextButton2));
    ui::KeyedTipPopup::instance->OnConfirm(nullptr);
    ASSERT_TRUE(server.WaitForFrame(n::kModule46Request04, [&] { Pump(); })) << "accepting sent nothing";
    ASSERT_TRUE(RunUntil([&] { return bool(Module46CounterBoard::instance); })) << "no board after the duel";
    // These frames leave time for a second challenge to arrive before the recorder is counted.
    Pump(10);
    EXPECT_EQ(recorder.entries.size(), 1u) << "accepting brought another challenge";
    ui::KeyedTipPopup::ResetForTests();
}

// The empty script gives no replies, so the test looks purely at what leaves. Each frame is
// awaited before the next notification is sent, so a note tied to the wrong id shows up as a
// missing frame.
TEST_P(Module46OnTheServer, EachRequestLeavesAsItsCommandWithoutPayload) {
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    const std::pair<const framework::NotificationDef<>*, int32_t> cases[] = {
        {&Module46Note::Request06, n::kModule46Request06},
        {&Module46Note::Request04, n::kModule46Request04},
        {&Module46Note::Request02, n::kModule46Request02},
        {&Module46Note::Request07, n::kModule46Request07},
        {&Module46Note::Request05, n::kModule46Request05}};
    for (const auto& [note, id] : cases) {
        framework::Send(AppFacade::Instance(), *note);
        auto frame = server.WaitForFrame(id, [&] { Pump(); });
        ASSERT_TRUE(frame) << "no request " << id;
        EXPECT_EQ(frame->payloadHex, "") << id;
    }
    // A value of another type is refused by the command; nothing leaves.
    framework::AppFacade::Instance().SendNotification(Module46Note::SendValue.Name(), engine::Value(std::string("4")));
    Pump(10);
    // The value's notification carries an int32_t. The text "4" holds the same digit but is not
    // converted.
    EXPECT_TRUE(server.FramesOf(474).empty());
}

// The reply goes through the service slot to the outcome views. With Module46Joined clear it opens
// the panel at once; when the flag is set the splash comes first.
TEST_P(Module46OnTheServer, AnOutcomeWhileNotJoinedShowsTheResultPanel) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message kModule46Request01\n"
                                 "  reply Msg0479 0 outcome=1 valueB=20 valueA=30 valueC=40 valueD=0 "
                                 "valueE=60\n");
    Connect(server);
    Module46OutcomeViews views;
    // The slot holds the address of the views declared just above. Locals are destroyed in reverse
    // order, so the slot is given up before the views are gone.
    engine::ScopedService<IModule46OutcomeViews> slot(&views);
    scene::SceneState::Module46Joined = false;
    framework::Send(AppFacade::Instance(), Module46Note::Request01);
    ASSERT_TRUE(RunUntil([&] { return bool(Module46ResultPanel::instance); })) << "no result panel";
    Module46ResultPanel* panel = Module46ResultPanel::instance.get();
    EXPECT_TRUE(panel->outcomeFlag);
    EXPECT_EQ(panel->value1, 30) << "field 3 first";
    EXPECT_EQ(panel->value2, 20);
    EXPECT_EQ(panel->value5, 60);
    // The own character's record has no map set in this suite, so 50001 is given by the module for
    // an outcome shown directly.
    EXPECT_EQ(panel->mapId, 50001);
    EXPECT_FALSE(Module46ResultSplash::instance);
    // Unregister takes care of the counter board but not of this panel, so the test removes it and
    // clears its static handle.
    engine::Object::Destroy(panel->gameObject());
    Module46ResultPanel::instance = {};
}

TEST_P(Module46OnTheServer, FailedRepliesChangeNothing) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message kModule46Request01\n"
                                 "  reply Msg0472 -2\n  reply Msg0475 -2\n  send kModule46ReopenReplyId -2\n");
    Connect(server);
    support::NotificationRecorder recorder(
        {Module46Note::StateChanged.Name(), Module46Note::CountChanged.Name(), Module46Note::ReopenArmed.Name()});
    // A value other than 0 is needed: a handler that copied the empty body of a failed reply would
    // turn the 7 into something else.
    Module46Data::remainingCount = 7;
    framework::Send(AppFacade::Instance(), Module46Note::Request01);
    ASSERT_TRUE(server.WaitForFrame(n::kModule46Request01, [&] { Pump(); }));
    // No change is expected, so there is nothing to wait on; a fixed run of frames lets all three
    // replies come in.
    Pump(30);
    EXPECT_TRUE(recorder.entries.empty());
    EXPECT_EQ(Module46Data::remainingCount, 7);
    EXPECT_FALSE(Module46Data::reopenOnReturn);
}

TEST_P(Module46OnTheServer, TheMatchRepliesFillTheSharedResult) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message kModule46Request01\n"
                                 "  reply Msg0482 0 firstBarA=40 firstBarAMax=100 firstBarB=3 firstBarBMax=5 "
                                 "secondBarA=60 secondBarAMax=90 secondBarB=1 secondBarBMax=4\n"
                                 "  reply Msg0483 0 firstSide={\"1\":5,\"2\":\"云天行\",\"3\":7,\"7\":1200,\"10\":2} "
                                 "secondSide={\"2\":\"龙葵\",\"3\":8,\"7\":900,\"10\":3} headerNumber=12\n"
                                 "on message kModule46Request02\n"
                                 "  reply Msg0482 -1 firstBarA=1\n  reply Msg0483 -1 headerNumber=99\n");
    Connect(server);
    // The result is static and shared with Module68. It must be empty here to show that the
    // replies create it themselves.
    Module68Data::CurrentResult.reset();
    support::NotificationRecorder recorder(
        {Module68Note::ResultNumbersSet.Name(), Module68Note::ResultSidesSet.Name()});
    framework::Send(AppFacade::Instance(), Module46Note::Request01);
    ASSERT_TRUE(RunUntil([&] { return recorder.entries.size() == 2; })) << "no match replies";
    EXPECT_EQ(recorder.Names(),
              (std::vector<std::string>{Module68Note::ResultNumbersSet.Name(), Module68Note::ResultSidesSet.Name()}));
    ASSERT_TRUE(Module68Data::CurrentResult) << "made when there was none";
    // The bars come from the first reply and the names from the second, all read after both
    // arrived. The second reply therefore has to fill the existing result and not replace it.
    const Module68Result& r = *Module68Data::CurrentResult;
    EXPECT_EQ(r.First.BarA, 40);
    EXPECT_EQ(r.First.BarAMax, 100);
    EXPECT_EQ(r.First.BarBMax, 5);
    EXPECT_EQ(r.Second.BarA, 60);
    EXPECT_EQ(r.Second.BarBMax, 4);
    EXPECT_EQ(r.First.Name, "云天行");
    // For each side key 3 goes to ValueA, key 7 to ValueC and key 10 to ValueD.
    EXPECT_EQ(r.First.ValueA, 7);
    EXPECT_EQ(r.First.ValueC, 1200);
    EXPECT_EQ(r.First.ValueD, 2);
    EXPECT_EQ(r.First.Id, 0) << "the side's id is not read";
    EXPECT_EQ(r.Second.Name, "龙葵");
    EXPECT_EQ(r.Second.ValueD, 3);
    EXPECT_EQ(r.Head1, 12);
    // Failed replies leave the result as it was.
    framework::Send(AppFacade::Instance(), Module46Note::Request02);
    ASSERT_TRUE(server.WaitForFrame(n::kModule46Request02, [&] { Pump(); }));
    // The failed pair carries a bar of 1 and a header of 99, so a handler that overlooked the
    // status would change the values checked below.
    Pump(30);
    EXPECT_EQ(recorder.entries.size(), 2u);
    EXPECT_EQ(Module68Data::CurrentResult->Head1, 12);
    EXPECT_EQ(Module68Data::CurrentResult->First.BarA, 40);
    // The fixture resets only Module46's data, so the shared result is cleared here for the tests
    // that follow.
    Module68Data::CurrentResult.reset();
}

INSTANTIATE_TEST_SUITE_P(Backends, Module46OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
