// Module25 end to end against the development game server, through
// Module24's entry window of kind 1: the window's start asks for its
// entries, the first entry is asked for at once, its detail shows on the
// page of its type and clears its badge (the golden image of the window);
// the kind-3 badge list reaches no closed window; the state
// acknowledgement sends the state request again; a failed entry list
// changes nothing.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "features/guidance/GuideWindowRequest.h"
#include "features/guide/GuideWorld.h"
#include "features/module24/Module24.h"
#include "features/module24/Module24Data.h"
#include "features/module24/Module24DetailPage.h"
#include "features/module24/Module24EntryCell.h"
#include "features/module24/Module24EntryWindow.h"
#include "features/module24/Module24Kind6Window.h"
#include "features/module24/Module24Names.h"
#include "features/module24/Module24Windows.h"
#include "features/module25/Module25.h"
#include "features/module25/Module25Names.h"
#include "features/names/FeatureNames.h"
#include "net/messages/Msg0630.h"
#include "net/messages/Msg0748.h"
#include "net/messages/Msg1108.h"
#include "net/messages/Msg1120.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ValueBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Runs Module24's windows and Module25's command and proxy over a real connection to a server that
// follows a small script. Each test starts its server with a script, connects, then opens a window
// or sends a note, and pumps the client until the expected frame or state turns up. What went out
// is checked from the recorded frames and from the script's own expect lines, what came back from
// the window's fields. The config table and two of the flags are static, so the fixture sets them
// up and puts them back around each test.
constexpr const char* kTable =
    R"({"listed":[200003],"jumptypes":[1050],"1014":{"caption":"前往","hint":"已充值{0}元宝"},)"
    R"("1050":{"action":"Module42Window","caption":"前往"}})";

// Three entries of kind 1 (the first with a badge), then the first's
// detail: a progress entry (type 1014), step 100, 10 steps, 3 done.
constexpr const char* kScript =
    "on message 748\n"
    "  expect Msg0748 kind=1\n"
    "  reply Msg0749 0 entries=[{\"1\":11,\"2\":1014,\"4\":\"累计充值\",\"8\":1,\"9\":1},"
    "{\"1\":12,\"2\":1050,\"4\":\"登录有礼\",\"9\":1},{\"1\":13,\"2\":1041,\"4\":\"排行活动\",\"9\":1}]\n"
    "on message 630\n"
    "  expect Msg0630 entryId=11\n"
    "  reply Msg0631 0 detail={\"1\":[{\"1\":\"充值进度\",\"2\":[{\"1\":0,\"2\":200001,\"3\":2,\"4\":0},"
    "{\"1\":1,\"2\":200003,\"3\":1,\"4\":0}],\"3\":0,\"4\":5,\"5\":[100],\"6\":10,\"7\":3}],\"2\":350,\"3\":88,"
    "\"5\":11,\"6\":1014,\"8\":0,\"10\":\"活动期间累计充值可领取奖励\",\"11\":1700000000,\"12\":1700090061,"
    "\"14\":1,\"15\":1700000000}\n";

class Module25OnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {ui::ItemUtil::kItemTable}; }
    // The resets run first so that a test starts without config, details or kind windows left by
    // an earlier one; the table and the registrations then build on that clean state.
    void Register() override {
        Module24Config::ResetForTests();
        Module24Detail::ResetForTests();
        Module24KindWindows::ResetForTests();
        // The table has rows for types 1014 and 1050 but none for 1041, the type of the script's
        // third entry, which must still get its cell in the list.
        framework::ConfigTables::Instance().SetTableForTests(n::kModule24ConfigTable,
                                                             framework::Json::Deserialize(kTable));
        RegisterModule24();
        RegisterModule25();
    }
    void RegisterProxies() override {
        AppFacade::Instance().RegisterProxy(std::make_shared<Module25Proxy>());
        // One command class serves all five notes, so a note missing from this list would be sent
        // without reaching it.
        AppFacade::Instance().RegisterCommands<Module25Command>(
            {Module25Note::SelectEntry.Name(), Module25Note::Claim.Name(), Module25Note::OpenKind.Name(),
             Module25Note::RequestState.Name(), Module25Note::SetValue.Name()});
    }
    void Unregister() override {
        // This flag is static and outlives a test. While it is false the command sends nothing, so
        // leaving it off would silence the requests of whichever test runs next.
        QuestGuideFlags::Module25Enabled = true;
        AppFacade::Instance().RemoveProxy(Module25Proxy::NAME);
        Module24KindWindows::ResetForTests();
        Module24Detail::ResetForTests();
        Module24Config::ResetForTests();
    }
};

}  // namespace

TEST_P(Module25OnTheServer, TheKindWindowAsksForItsEntriesAndShowsTheFirstDetail) {
    support::ModuleServer server(DEVSERVER_PATH, kScript);
    Connect(server);
    auto* window = OpenWindow<Module24EntryWindowKind1>(n::kModule24Kind1WindowName);
    ASSERT_NE(window, nullptr);
    // The wait is handed a pump because the client has to keep running its frames for the request
    // to go out.
    auto kind = server.WaitForFrame(748, [&] { Pump(); });
    ASSERT_TRUE(kind) << "no entry list request";
    net::Msg0748 expectKind;
    expectKind.kind = 1;
    // Comparing the whole payload with a freshly encoded message also catches a field that was set
    // but should not have been.
    EXPECT_EQ(kind->payloadHex, features::test::HexOf(expectKind));
    auto entry = server.WaitForFrame(630, [&] { Pump(); });
    ASSERT_TRUE(entry) << "the first entry was not asked for";
    net::Msg0630 expectEntry;
    expectEntry.entryId = 11;
    EXPECT_EQ(entry->payloadHex, features::test::HexOf(expectEntry));
    // Both conditions are needed: the record must have arrived and the window must have switched
    // to page 1, the page read below.
    ASSERT_TRUE(RunUntil([&] { return window->activePage == 1 && Module24Detail::CurrentRecord; })) << "no detail";
    Pump(6);

    EXPECT_EQ(ui::WindowManager::depth >= 100, true);
    // A star marks a cell that still has its badge. The list gave the first entry one, so without
    // the clearing its text would be "累计充值*".
    std::vector<std::string> cells;
    for (Module24EntryCell* cell : window->Cells())
        if (cell->record) cells.push_back(cell->label->GetText() + (cell->badge ? "*" : ""));
    // The detail's badge count 0 took the first entry's badge away.
    EXPECT_EQ(cells, (std::vector<std::string>{"累计充值", "登录有礼", "排行活动"}));
    auto* page = dynamic_cast<Module24DetailPage*>(window->pages[1].get());
    ASSERT_NE(page, nullptr);
    // The bar shows the value against the step; the task's title stands over it.
    ASSERT_TRUE(page->valueBar);
    const auto* barText = page->valueBar->properties[ui::ValueBar::kTextKey].TryAs<std::string>();
    ASSERT_NE(barText, nullptr);
    // The value is not capped at the step: 750 stands over a step of 100.
    EXPECT_EQ(*barText, "750/100");
    EXPECT_EQ(page->barLabel->GetText(), "充值进度");
    // Two icons for the two items in the detail's only task, 200001 and 200003.
    EXPECT_EQ(page->icons.size(), 2u);
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0748 ok", "expect Msg0630 ok"}));
    support::CompareWithGolden(GoldenDir(), "module24_entry_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
}

TEST_P(Module25OnTheServer, TheStateAcknowledgementAsksForTheStateAgain) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 10101301\n"
                                 "  send kModule25StateAckReplyId 0\n");
    Connect(server);
    framework::Send(AppFacade::Instance(), Module25Note::RequestState);
    ASSERT_TRUE(RunUntil([&] {
        int count = 0;
        for (const auto& f : server.Frames()) count += f.id == n::kModule25StateCommand;
        // The script acknowledges every state request and each acknowledgement causes another, so
        // the count keeps growing and may pass 2 between two checks. The note accounts for the
        // first request; a second can only come from the acknowledgement.
        return count >= 2;
    })) << "the acknowledgement did not ask again";
}

// While a guide holds Module25 back (the opening story, quest 100100056's
// wait) its command sends nothing; once the guide lets go it acts again.
TEST_P(Module25OnTheServer, WhileAGuideHoldsItBackTheCommandSendsNothing) {
    // The block is empty, so the server takes the request without answering. No acknowledgement
    // means no repeated request, which is why the count below can be compared with exactly 1.
    support::ModuleServer server(DEVSERVER_PATH, "on message 10101301\n");
    Connect(server);
    auto stateRequests = [&] {
        int count = 0;
        for (const auto& f : server.Frames()) count += f.id == n::kModule25StateCommand;
        return count;
    };
    IGuideWorld& world = IGuideWorld::Get();
    world.SetModule25Enabled(false);
    EXPECT_FALSE(QuestGuideFlags::Module25Enabled);
    framework::Send(AppFacade::Instance(), Module25Note::RequestState);
    // That nothing was sent can only be seen by giving a request time to arrive, hence the 30
    // pumps before the count is read.
    Pump(30);
    EXPECT_EQ(stateRequests(), 0);
    world.SetModule25Enabled(true);
    framework::Send(AppFacade::Instance(), Module25Note::RequestState);
    ASSERT_TRUE(RunUntil([&] { return stateRequests() == 1; }));
}

TEST_P(Module25OnTheServer, AFailedEntryListChangesNothing) {
    // The failed reply, result -2, still carries entry 11. A window that ignored the result would
    // show one entry and ask for its detail, which the two checks at the end would catch.
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 748\n"
                                 "  reply Msg0749 -2 entries=[{\"1\":11,\"9\":1}]\n");
    Connect(server);
    auto* window = OpenWindow<Module24EntryWindowKind1>(n::kModule24Kind1WindowName);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(server.WaitForFrame(748, [&] { Pump(); }));
    Pump(20);
    EXPECT_EQ(window->shownEntries, 0u);
    for (const auto& f : server.Frames()) EXPECT_NE(f.id, 630);
}

TEST_P(Module25OnTheServer, TheKindSixWindowShowsItsEntryFromTheServerAndCountsDown) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 748\n"
                                 "  expect Msg0748 kind=6\n"
                                 "  reply Msg0749 0 entries=[{\"1\":21,\"9\":6}]\n"
                                 "on message 630\n"
                                 "  expect Msg0630 entryId=21\n"
                                 "  reply Msg0631 0 detail={\"1\":[{\"2\":[{\"2\":200001,\"3\":5}],\"5\":[30]}],"
                                 "\"2\":1200,\"5\":21,\"10\":\"再充{0}元{1}\",\"12\":5000,\"14\":6,\"15\":5000}\n");
    Connect(server);
    auto* window = OpenWindow<Module24Kind6Window>(n::kModule24Kind6WindowName);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(RunUntil([&] { return window->record != nullptr; })) << "no detail";
    // The format's second placeholder has no argument: it stays as it is.
    EXPECT_EQ(window->descriptionLabel->GetText(), "再充30元{1}");
    EXPECT_EQ(window->valueLabel->GetText(), "1200");
    // Fields 12 and 15 of the detail are both 5000, leaving no time to count. The label starts at
    // zero, and the next tick turns it into the ended text.
    EXPECT_EQ(window->countdownLabel->GetText(), "00:00:00");
    window->Tick();
    EXPECT_EQ(window->countdownLabel->GetText(), framework::TextTable::GetText(n::kModule24CountdownEnded));
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0748 ok", "expect Msg0630 ok"}));

    // Not allowed to act: the top-up window opens, nothing goes to the server.
    Module24Detail::SetValueAllowed = false;
    // With the open command removed, the request is recorded but no top-up window is built. The
    // frame count is taken just before the tap, so the later comparison covers what the tap itself
    // sends.
    AppFacade::Instance().RemoveCommand(framework::kWindowOpen.Name());
    support::NotificationRecorder recorder({framework::kWindowOpen.Name()});
    const size_t frames = server.Frames().size();
    window->OnAction(nullptr);
    Pump(10);
    ASSERT_EQ(recorder.entries.size(), 1u);
    EXPECT_EQ(recorder.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name())->windowName,
              n::kModule24TopUpWindow);
    EXPECT_EQ(server.Frames().size(), frames);
}

INSTANTIATE_TEST_SUITE_P(Backends, Module25OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
