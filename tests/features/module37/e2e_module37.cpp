// Module37 end to end against the development game server: the window asks
// for its state; the state reply fills prizes, board and countdown, the
// records reply the progress, duration and the last five log lines; the
// first action sends one draw until the next draw reply; the claim confirm
// sends the three keys; records and flag replies are passed on whatever
// their result code; the window gives its bundle back once. The window's picture on both backends.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Application.h"
#include "features/items/ItemCatalog.h"
#include "features/module36/Module36Data.h"
#include "features/module37/Module37.h"
#include "features/module37/Module37Names.h"
#include "features/module37/Module37Window.h"
#include "features/notes/SharedNotes.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/resources/ResourceLoader.h"
#include "net/messages/Msg0991.h"
#include "net/messages/Msg0992.h"
#include "net/messages/Msg0993.h"
#include "net/messages/Msg0995.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Nine slots as the JSON list the server script takes. Keys 4 and 5 differ within a slot (slot 3
// has 4 and 3), so a sum over the wrong key shows: without slot 4, key 5 adds up to 32 and key 4
// to 40.
std::string Slots() {
    std::string out = "[";
    for (int32_t i = 0; i < 9; ++i) {
        // The negative item number is what makes slot 4 the taken one: the board test expects its
        // highlight on and its counter left out of the sum. Key 6 is 1 for slot 2 alone, which
        // gives the one badge.
        const int32_t item = i == 4 ? -200005 : 200001 + i;
        out += std::string(i ? "," : "") + "{\"1\":" + std::to_string(item) +
               ",\"2\":1,\"4\":" + std::to_string(i + 1) + ",\"5\":" + std::to_string(i) +
               ",\"6\":" + (i == 2 ? "1" : "0") + "}";
    }
    return out + "]";
}

// Each name carries its index, so a test can tell which entries a log kept and in what order. Keep
// the count at ten or below where a single name is searched for, since "玩家1" is also found inside
// "玩家10".
std::string Entries(int32_t count) {
    std::string out = "[";
    for (int32_t i = 0; i < count; ++i)
        out += std::string(i ? "," : "") + "{\"1\":\"玩家" + std::to_string(i) +
               "\",\"2\":200001,\"3\":" + std::to_string(i) + ",\"5\":1}";
    return out + "]";
}

// The replies to the window's state request. The text starts without indentation because each test
// puts the "on message" line and two spaces before it, and it ends in a newline so that another
// "on message" block can follow directly.
const std::string kState = "reply Msg0991 0 slots=" + Slots() +
                           " secondsLeft=3725 prizes=[{\"2\":200010},{\"2\":200011}] combinedPrizes=[{\"2\":200020,"
                           "\"3\":2},{\"2\":200021,\"3\":1}] periodStart=1767225600 periodEnd=1767830400\n"
                           "  reply Msg0992 0 progressFirst=3 progressSecond=9 duration=12345 entries=" +
                           Entries(7) + "\n";

class Module37OnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {ui::ItemUtil::kItemTable}; }
    // Runs before each test and sets process-wide state (data path, loader, decoder service, local
    // player, last records), so whatever is added here needs its counterpart in Unregister or
    // TearDown.
    void Register() override {
        // The module's atlas and Module36's art, as built.
        engine::Application::SetPersistentDataPath(DEVDATA_DIR);
        framework::ResourceLoader::Instance().Reset();
        engine::Service<framework::IAtlasDecoder>::Install(&decoder_);
        RegisterModule37();
        // The last records are static and outlive a window. Left over from an earlier test, they
        // would meet half of OpenBoard's wait before this server had replied.
        Module37Window::lastRecords.reset();
        auto own = std::make_shared<framework::LocalPlayerData>();
        framework::DataManager::Instance().LocalPlayer = own;
        features::test::ServerSendsBalances(640, 0, 0, 0);
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module37Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module37Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module37Mediator::NAME);
        framework::DataManager::Instance().LocalPlayer.reset();
        Module37Window::lastRecords.reset();
        // The decoder is a member of the fixture, so the service must let go of its address before
        // the fixture is destroyed.
        engine::Service<framework::IAtlasDecoder>::Uninstall(&decoder_);
    }
    // The path is cleared after the base teardown, which therefore still runs with the development
    // data in place.
    void TearDown() override {
        ModuleWindowTest::TearDown();
        engine::Application::SetPersistentDataPath("");
    }
    engine::ScopedService<ui::IItemCatalog> catalog_{&TheItemCatalogService()};
    features::test::SkinAtlasDecoder decoder_;

    // The window with its layout, built once the module's atlas has come.
    Module37Window* OpenBoard(support::ModuleServer& server) {
        Module37Window* window = OpenWindow<Module37Window>(n::kModule37WindowName);
        EXPECT_TRUE(window);
        // ASSERT macros need a function returning void, so this helper reports with EXPECT and
        // returns null; callers must check the result before using the window.
        if (!window) return nullptr;
        EXPECT_TRUE(server.WaitForFrame(n::kModule37StateCommand, [&] { Pump(); }));
        EXPECT_TRUE(RunUntilLoadsEnd());
        EXPECT_TRUE(window->laidOut);
        // State and records come as two separate replies, and the tests read values from both, so
        // one of them alone is not enough.
        EXPECT_TRUE(RunUntil([&] { return window->lastState && Module37Window::lastRecords; })) << "no state";
        // Gives the window some frames to act on the replies; the second wait then covers loads
        // that were started in those frames.
        Pump(12);
        EXPECT_TRUE(RunUntilLoadsEnd());
        return window;
    }
};

}  // namespace

TEST_P(Module37OnTheServer, TheStateAndRecordsFillTheBoard) {
    support::ModuleServer server(DEVSERVER_PATH, "on message 11400154\n  " + kState);
    Connect(server);
    Module37Window* window = OpenBoard(server);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(server.FramesOf(n::kModule37StateCommand)[0].payloadHex, "");
    EXPECT_EQ(window->progressLabel->GetText(), "进度：3/9");
    EXPECT_EQ(window->durationLabel->GetText(), "累计时长：12,345");
    // The cases stand at the edges of the grouping: 999 takes no comma, 1000 is the first to take
    // one, and 12045 must keep the zero that leads its last group, giving 12,045 and not 12,45.
    for (const auto& [value, text] : std::vector<std::pair<int32_t, std::string>>{
             {999, "999"}, {1000, "1,000"}, {12045, "12,045"}, {12345, "12,345"}})
        EXPECT_EQ(Module37Window::FormatThousands(value), text) << value;
    // Seven entries: the last five, in order.
    const std::string log = window->logLabel->GetText();
    // Entries 0 to 6 were sent, so keeping five leaves 2 to 6, and 1 is the newest one dropped.
    EXPECT_EQ(log.find("玩家1"), std::string::npos) << log;
    ASSERT_NE(log.find("玩家2"), std::string::npos) << log;
    EXPECT_LT(log.find("玩家2"), log.find("玩家6"));
    // Slots 0-8 less the taken slot 4: counters 0+1+2+3+5+6+7+8.
    EXPECT_EQ(window->counterSum, 32);
    EXPECT_EQ(window->markValue, 1);
    ASSERT_EQ(window->slotViews.size(), 9u);
    EXPECT_EQ(window->slotViews[4]->transform()->localPosition(), engine::Vector3(660, 72, 0));
    EXPECT_EQ(window->slotViews[8]->transform()->localPosition(), engine::Vector3(859, 216, 0));
    EXPECT_TRUE(window->slotViews[4]->highlight->gameObject()->activeSelf());
    EXPECT_TRUE(window->slotViews[2]->badge->gameObject()->activeSelf());
    EXPECT_FALSE(window->slotViews[3]->badge->gameObject()->activeSelf());
    // The combined prize: the last item, its text listing both parts, category 3004.
    ASSERT_TRUE(window->combinedCell->data);
    EXPECT_EQ(window->combinedCell->data->kindNumber, 3004);
    EXPECT_NE(window->combinedText.find("\n"), std::string::npos);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. Only hours and minutes are looked for,
    // because the seconds run down while the board is being opened.
    EXPECT_NE(window->countdownLabel->GetText().find("1小时2分钟"), std::string::npos)
        << window->countdownLabel->GetText();
    EXPECT_TRUE(window->IsInvoking(Module37Window::kTickMethod));
    // The picture is taken here, while the board is still shown; the steps below hide it.
    support::CompareWithGolden(GoldenDir(), "module37_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    // Covered by a full-screen view, the board comes back when the player
    // view closes.
    window->HideBoard();
    EXPECT_FALSE(window->visible);
    framework::Send(AppFacade::Instance(), features::Module79Note::Closed);
    EXPECT_TRUE(window->visible);
}

TEST_P(Module37OnTheServer, TheFirstActionDrawsOnceUntilTheNextDrawReply) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 11400154\n  " + kState + "on message 993\n  expect Msg0993 mode=1\n");
    Connect(server);
    Module37Window* window = OpenBoard(server);
    ASSERT_NE(window, nullptr);
    window->markValue = 0;  // no marked slot: no question first
    window->OnActionClick(window->actionButtons[0]->gameObject());
    // Nothing is pumped between the two clicks, and the script has no reply to message 993, so the
    // second click meets an action still waiting for its draw reply.
    window->OnActionClick(window->actionButtons[0]->gameObject());
    auto frame = server.WaitForFrame(993, [&] { Pump(); });
    ASSERT_TRUE(frame);
    net::Msg0993 draw;
    draw.mode = 1;
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(draw));
    // A second draw would need time to reach the server, so some frames pass before the count is
    // taken.
    Pump(10);
    EXPECT_EQ(server.FramesOf(993).size(), 1u);
    EXPECT_FALSE(window->firstActionReady);
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0993 ok"}));
}

TEST_P(Module37OnTheServer, TheClaimConfirmSendsTheThreeKeys) {
    support::ModuleServer server(DEVSERVER_PATH, "on message 11400154\n  " + kState +
                                                     "on message 995\n  expect Msg0995 firstKey=0 secondKey=0 "
                                                     "thirdKey=0\n");
    Connect(server);
    Module37Window* window = OpenBoard(server);
    ASSERT_NE(window, nullptr);
    window->OnActionClick(window->actionButtons[2]->gameObject());
    Pump(2);
    // 32 is the counter sum of the untaken slots, so the question is built from the state reply.
    EXPECT_NE(ui::ConfirmDialog::message.find("32"), std::string::npos) << ui::ConfirmDialog::message;
    // The handler is called directly and not through the dialog's button, so the dialog may still
    // be up afterwards; it is shared between tests and is dismissed at the end.
    window->OnClaimConfirm();
    ASSERT_TRUE(server.WaitForFrame(995, [&] { Pump(); }));
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0995 ok"}));
    if (auto* dialog = ui::ConfirmDialog::instance.get()) dialog->Dismiss();
}

TEST_P(Module37OnTheServer, RecordsAndFlagRepliesArePassedOnWhateverTheirCode) {
    // Both replies to the draw carry result code -4. The progress of 8 differs from the 3 of the
    // opening state, so the check below can tell the new records from the old.
    support::ModuleServer server(DEVSERVER_PATH, "on message 11400154\n  " + kState +
                                                     "on message 993\n  reply Msg0992 -4 progressFirst=8 entries=" +
                                                     Entries(1) + "\n  reply Msg0997 -4 flag=1\n");
    Connect(server);
    Module37Window* window = OpenBoard(server);
    ASSERT_NE(window, nullptr);
    support::NotificationRecorder flags({Module37ReplyNote::FlagUpdated.Name()});
    // Sent as a notification and not by a click, so the window's own readiness check and question
    // play no part.
    framework::Send(AppFacade::Instance(), Module37Note::RequestDraw, 0);
    ASSERT_TRUE(server.WaitForFrame(993, [&] { Pump(); }));
    // The script sends the flag after the records, so once the flag has been passed on the records
    // have had their turn too.
    ASSERT_TRUE(RunUntil([&] { return !flags.entries.empty(); })) << "no flag notification";
    ASSERT_TRUE(Module37Window::lastRecords);
    EXPECT_EQ(Module37Window::lastRecords->progressFirst, 8);
    // TryAs gives a pointer, checked before it is read, so a body of another type fails the test
    // without a null access.
    const bool* flag = flags.entries[0].body.TryAs<bool>();
    ASSERT_TRUE(flag);
    EXPECT_TRUE(*flag);
}

TEST_P(Module37OnTheServer, TheBundleIsGivenBackOncePerLoad) {
    support::ModuleServer server(DEVSERVER_PATH, "on message 11400154\n  " + kState);
    Connect(server);
    // OpenBoard is not used here because it waits until the loads have ended, and this test needs
    // the load still pending so it can complete it by hand.
    Module37Window* window = OpenWindow<Module37Window>(n::kModule37WindowName);
    ASSERT_NE(window, nullptr);
    Pump();
    EXPECT_TRUE(window->loadPending);
    framework::LoadParam load;
    window->OnBundleLoaded(load);
    EXPECT_TRUE(window->bundleHeld);
    EXPECT_TRUE(window->laidOut);
    // A late second completion neither holds a second reference nor lays out again.
    window->OnBundleLoaded(load);
    // Laying out again would have added nine more views, making 18.
    EXPECT_EQ(window->slotViews.size(), 9u);
    window->Close();
    EXPECT_FALSE(window->bundleHeld);
    EXPECT_FALSE(window->loadPending);
}

INSTANTIATE_TEST_SUITE_P(Backends, Module37OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
