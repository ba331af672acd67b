// Module51 end to end against the development game server: the info reply
// opens the window with its options, the chosen option, the round start and
// the item reports go out byte for byte, the kind table and the round's
// items start the game, a finished game leaves a second one free to start,
// the list window shows at most ten rows, and failed replies change nothing.
#include <fstream>
#include <sstream>

#include "../../support/DevResources.h"
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/FeaturesTestSupport.h"
#include "../support/ModuleWindowFixture.h"
#include "features/instance/Feature52Window.h"
#include "features/module51/Module51.h"
#include "features/module51/Module51Data.h"
#include "features/module51/Module51Game.h"
#include "features/module51/Module51Names.h"
#include "features/module51/Module51Window.h"
#include "features/notes/SharedNotes.h"
#include "framework/mvc/WindowCommands.h"
#include "net/messages/Msg0285.h"
#include "net/messages/Msg0288.h"
#include "net/messages/Msg0291.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// In the kind tables key 1 is the kind and key 2 its speed; in the round's entries key 1 is the
// column and key 3 the kind. Kind 61 comes with Msg0286 but not with Msg0290, and kind 999 is in
// neither table. The checks below rest on these numbers, so a change here needs one there.
constexpr const char* kGameScript =
    "on message kModule51InfoCommand\n"
    "  reply Msg0290 0 status=0 chosenOption=0 entries=[{\"1\":31,\"2\":5,\"3\":10},{\"1\":51,\"2\":4}] "
    "optionValuesA=[0,20,50] optionValuesB=[1,2,3] round=0 roundCount=3\n"
    "on message 285\n"
    "  expect Msg0285 choiceIndex=2\n"
    "  reply Msg0286 0 entries=[{\"1\":31,\"2\":5,\"3\":10},{\"1\":61,\"2\":3,\"3\":20}] chosenOption=2 total=0\n"
    "on message kModule51StartCommand\n"
    "  reply Msg0287 0 entries=[{\"1\":0,\"2\":0.0,\"3\":31},{\"1\":20,\"2\":0.5,\"3\":61},{\"1\":3,\"2\":9.0,"
    "\"3\":999},{\"1\":7,\"2\":1.0,\"3\":31}] round=1 roundCount=3\n"
    "on message 288\n"
    "  reply Msg0289 0 total=10 countA=1 countB=0 countC=0 roundOver=2 gameOver=0\n";

// The subsystem-52 window: closed before Module51's window opens.
struct Feature52 : IFeature52Window {
    int closes = 0;
    bool module51Open = false;
    void CloseFeature52Window() override {
        ++closes;
        // The flag is taken at the moment of the call, because once the test has waited for the
        // window both orders would look the same. True would mean that Module51's window already
        // existed when this one was closed.
        module51Open = Module51Window::Instance() != nullptr;
    }
};

class Module51OnTheServer : public features::test::ModuleWindowTest {
protected:
    // The window's picture, the module's art, atlas and picture bundle come
    // from the development resources.
    support::DevResources resources_;
    // Declared before the slot that takes its address: members are destroyed in reverse order, so
    // the slot goes first and does not outlive the decoder it points to.
    features::test::SkinAtlasDecoder decoder_;
    engine::ScopedService<framework::IAtlasDecoder> decoderSlot_{&decoder_};
    // Module51Data is static and keeps its values from one test to the next in the same process,
    // so it is reset before the module registers and again in Unregister.
    void Register() override {
        Module51Data::ResetForTests();
        RegisterModule51();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module51Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module51Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module51Mediator::NAME);
        AppFacade::Instance().RemoveMediator(Module51ListMediator::NAME);
        Module51Data::ResetForTests();
    }
};

}  // namespace

TEST_P(Module51OnTheServer, TheInfoReplyOpensTheOptionsAndTheChoiceStartsTheGame) {
    support::ModuleServer server(DEVSERVER_PATH, kGameScript);
    Connect(server);
    support::NotificationRecorder recorder(
        {Module51Note::ShowGame.Name(), Module51Note::RoundItems.Name(), Module51Note::Refresh.Name()});
    Feature52 other;
    engine::ScopedService<IFeature52Window> otherSlot(&other);
    framework::Send(AppFacade::Instance(), Module51Shared::RequestInfo);
    auto info = server.WaitForFrame(n::kModule51InfoCommand, [&] { Pump(); });
    ASSERT_TRUE(info) << "no info request";
    EXPECT_EQ(info->payloadHex, "");
    ASSERT_TRUE(RunUntil([&] { return Module51Window::Instance() != nullptr; })) << "the window did not open";
    Module51Window* window = Module51Window::Instance();
    Pump(10);
    EXPECT_TRUE(Module51Data::infoOpened);
    EXPECT_EQ(other.closes, 1);
    EXPECT_FALSE(other.module51Open) << "closed first";
    EXPECT_EQ(Module51Data::optionValuesA.at(2), 50);
    EXPECT_EQ(Module51Data::roundCount, 3);
    ASSERT_TRUE(window->optionPanel);
    EXPECT_TRUE(window->optionHolder->activeSelf());
    EXPECT_FALSE(window->gameHolder->activeSelf());
    EXPECT_FALSE(window->iconBar->activeSelf()) << "options only";
    // The reply carries chosenOption=0, yet the panel starts with option 1 marked: options count
    // from 1, so 0 names none of them.
    EXPECT_EQ(window->optionPanel->selected, 1) << "option 1 by default";
    // The options' pictures, the window's picture and its close button, once loaded.
    ASSERT_TRUE(RunUntilLoadsEnd());
    support::CompareWithGolden(GoldenDir(), "module51_options", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // Option 2, confirmed: the kind table shows the game.
    window->optionPanel->cells[1]->Select();
    // Cells count from 0 and options from 1, so cells[1] is option 2, the value that goes out as
    // choiceIndex. Selecting it must also switch off cell 0, which was on by default.
    EXPECT_EQ(window->optionPanel->selected, 2);
    EXPECT_FALSE(window->optionPanel->cells[0]->GetState());
    window->optionPanel->OnConfirm(nullptr);
    // The expected bytes come from encoding a message of the same type with the fields set here,
    // so a field sent by mistake fails the comparison as well as a wrong value.
    net::Msg0285 choose;
    choose.choiceIndex = 2;
    auto frame = server.WaitForFrame(285, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(choose));
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); })) << "no kind table";
    Pump(5);
    EXPECT_TRUE(Module51Data::inGame);
    EXPECT_TRUE(window->gameHolder->activeSelf());
    EXPECT_FLOAT_EQ(Module51Data::speedByKind.at(61), 3.0f);
    ASSERT_TRUE(window->gamePanel);
    Pump(5);
    support::CompareWithGolden(GoldenDir(), "module51_game_panel", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // A press asks for the round once; its items arrive in reply order.
    window->gamePanel->OnLeftPress(nullptr, true);
    // The second press comes with no release and no pumped frame in between, so the panel has to
    // refuse it by itself, before the server has answered the first.
    window->gamePanel->OnRightPress(nullptr, true);
    auto start = server.WaitForFrame(n::kModule51StartCommand, [&] { Pump(); });
    ASSERT_TRUE(start) << "no round start";
    ASSERT_TRUE(RunUntil([&] { return recorder.Last<Module51Items>(Module51Note::RoundItems.Name()) != nullptr; }));
    const Module51Items items = *recorder.Last<Module51Items>(Module51Note::RoundItems.Name());
    ASSERT_EQ(items.size(), 4u);
    // The x follows from the column as 213 + 26.2 * column: column 0 gives 213 and column 20 gives
    // 213 + 524 = 737.
    EXPECT_FLOAT_EQ(items[0]->spawnX, 213.0f);
    EXPECT_FLOAT_EQ(items[1]->spawnX, 737.0f);
    EXPECT_EQ(items[3]->index, 3);
    EXPECT_FALSE(items[2]->hasSpeed) << "kind 999 has no speed entry";
    // The item stays in the list with a speed of 0 instead of being dropped, so the index of the
    // item after it still matches its place in the reply, which is what a report names.
    EXPECT_EQ(items[2]->fallSpeed, 0.0f);
    EXPECT_EQ(window->gamePanel->roundsStarted, 1);
    // The 2 asks for the second such frame, as the first has already been seen. The wait is
    // expected to run out, so a passing run spends the full 200 ms here.
    EXPECT_FALSE(server.WaitForFrame(
        n::kModule51StartCommand, [&] { Pump(); }, 2, std::chrono::milliseconds(200)))
        << "a second press asked again";

    // A caught item with index 3 in column 7 goes out as Msg0288 2 = [3], 3 = 7.
    items[3]->caught = true;
    framework::Send(AppFacade::Instance(), Module51Note::ReportItem, items[3]);
    net::Msg0288 report;
    report.caught = {3};
    report.column = 7;
    auto reported = server.WaitForFrame(288, [&] { Pump(); });
    ASSERT_TRUE(reported);
    EXPECT_EQ(reported->payloadHex, features::test::HexOf(report));
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0285 ok"}));
    // total reaches 10 once Msg0289 has been applied, so the check on roundOver that follows looks
    // at the state after the reply and not before it.
    ASSERT_TRUE(RunUntil([&] { return Module51Data::total == 10; }));
    EXPECT_FALSE(Module51Data::roundOver) << "a flag of 2 is no flag";
}

TEST_P(Module51OnTheServer, AFinishedGameLeavesTheNextGameFreeToStart) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 285\n"
                                 "  reply Msg0286 0 entries=[{\"1\":31,\"2\":5,\"3\":10}] chosenOption=1 total=0\n"
                                 "on message 291\n"
                                 "  expect Msg0291 endValue=0\n"
                                 "  reply Msg0292 0 countA=4 countB=5 countC=6 bonusA=5\n");
    Connect(server);
    Module51Data::infoOpened = true;
    Module51Data::chosenOption = 1;
    auto* window = OpenWindow<Module51Window>(n::kModule51WindowName);
    ASSERT_NE(window, nullptr);
    Pump(5);
    ASSERT_TRUE(window->gamePanel);
    // The last round's progress: the window ends the game.
    Module51Data::gameOver = true;
    Module51Data::roundOver = true;
    // Both flags are set before Refresh, which makes the window send Msg0291 for a finished game;
    // the test sends no request itself.
    window->Refresh();
    auto end = server.WaitForFrame(291, [&] { Pump(); });
    ASSERT_TRUE(end);
    net::Msg0291 ended;
    ended.endValue = 0;
    EXPECT_EQ(end->payloadHex, features::test::HexOf(ended));
    ASSERT_TRUE(RunUntil([&] { return Module51ResultWindow::Instance()->countLabels[0] != nullptr; }));
    Pump(3);
    auto* result = Module51ResultWindow::Instance();
    EXPECT_EQ(result->countLabels[0]->GetText(), "5");  // count B first
    // The bonus labels follow the order of the counts: the reply carries bonusA alone, and it is
    // shown at index 1, after B.
    EXPECT_TRUE(result->bonusLabels[1]->gameObject()->activeSelf());

    // A new game: its kind table clears both flags, so a press asks for a round.
    framework::Send(AppFacade::Instance(), Module51Note::ChooseOption, 1);
    // The answer to the choice arrives some frames later, and until then the finished game's flags
    // still stand. Were gameOver to stay set, the panel's RequestStart would refuse every round of
    // the new game.
    ASSERT_TRUE(RunUntil([&] { return !Module51Data::gameOver; })) << "the game-over flag stayed";
    EXPECT_FALSE(Module51Data::roundOver);
}

// The development world's own answers: a round's fourth report ends it, the
// third round's ends the game, and the window then asks for the result.
TEST_P(Module51OnTheServer, TheWorldEndsEachRoundAndThenTheGame) {
    std::stringstream world;
    // A file that cannot be opened throws nothing here and leaves the script empty, so a wrong
    // WORLD_DIR would show up in the waits below.
    world << std::ifstream(std::string(WORLD_DIR) + "/module51.script").rdbuf();
    support::ModuleServer server(DEVSERVER_PATH, world.str());
    Connect(server);
    Module51Data::infoOpened = true;
    auto* window = OpenWindow<Module51Window>(n::kModule51WindowName);
    ASSERT_NE(window, nullptr);
    Pump(5);
    framework::Send(AppFacade::Instance(), Module51Note::ChooseOption, 2);
    ASSERT_TRUE(RunUntil([&] { return Module51Data::inGame; })) << "no kind table";
    EXPECT_TRUE(Module51Data::speedByKind.count(Module51Data::kStunKind));
    EXPECT_TRUE(Module51Data::speedByKind.count(Module51Data::kSplashKind));
    ASSERT_TRUE(window->gamePanel);
    for (int32_t round = 1; round <= 3; ++round) {
        window->gamePanel->OnLeftPress(nullptr, true);
        window->gamePanel->OnLeftPress(nullptr, false);
        // Nothing is reported by hand; the items fall and send their own reports while frames are
        // pumped. The round number is tested along with the flag, so a roundOver still set from
        // round 1 cannot end the wait for round 2.
        ASSERT_TRUE(RunUntil([&] { return Module51Data::round == round && Module51Data::roundOver; }))
            << "round " << round << " did not end";
        EXPECT_EQ(Module51Data::gameOver, round == 3) << "round " << round;
    }
    net::Msg0291 ended;
    ended.endValue = 0;
    auto end = server.WaitForFrame(291, [&] { Pump(); });
    ASSERT_TRUE(end) << "the finished game asked for no result";
    EXPECT_EQ(end->payloadHex, features::test::HexOf(ended));
    ASSERT_TRUE(RunUntil([&] { return Module51Data::bonusC != 0; }));
    EXPECT_EQ(Module51Data::bonusB, 3);
}

TEST_P(Module51OnTheServer, AFailedInfoOpensNothingAndTheListKeepsTenRows) {
    std::string entries;
    // Builds twelve rows, two more than the window shows. Row 1 has "p1" and 99, row 12 has "p12"
    // and 88, and a comma leads each row but the first.
    for (int i = 1; i <= 12; ++i)
        entries += std::string(i > 1 ? "," : "") + "{\"1\":" + std::to_string(i) + ",\"3\":\"p" + std::to_string(i) +
                   "\",\"4\":" + std::to_string(100 - i) + ",\"5\":0}";
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message kModule51InfoCommand\n  reply Msg0290 -3\n"
                                 "on message kModule51ListCommand\n  reply Msg0534 0 entries=[" +
                                     entries + "]\n");
    Connect(server);
    framework::Send(AppFacade::Instance(), Module51Shared::RequestInfo);
    ASSERT_TRUE(server.WaitForFrame(n::kModule51InfoCommand, [&] { Pump(); }));
    // A window that must stay closed cannot be waited for, so the failed reply gets 20 pumps to
    // arrive and be handled before the test looks.
    Pump(20);
    EXPECT_EQ(Module51Window::Instance(), nullptr);
    EXPECT_FALSE(Module51Data::infoOpened);

    auto* list = OpenWindow<Module51ListWindow>(n::kModule51ListWindowName);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(server.WaitForFrame(n::kModule51ListCommand, [&] { Pump(); })) << "no list request";
    ASSERT_TRUE(RunUntil([&] { return list->shownRows > 0; })) << "no list";
    EXPECT_EQ(list->shownRows, 10u);
    Pump(10);
}

INSTANTIATE_TEST_SUITE_P(Backends, Module51OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
