// Module33 end to end against the development game server: the window's
// start asks for page 0; the summary fills the cell (the main player, the
// listed players, the totals, the page dots); a support click goes out
// byte for byte; a failed summary reply closes the window, and the close
// leaves the pages with mode 1; Module42's open request reaches the server
// and the member list it brings fills the module's data.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "features/module33/Module33.h"
#include "features/module33/Module33Names.h"
#include "features/module33/Module33State.h"
#include "features/module33/ValueSelector.h"
#include "features/module42/Module42Data.h"
#include "net/messages/Msg0577.h"
#include "net/messages/Msg0590.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// The text is one reply line, indented so that it continues the block it is appended to. Three
// page ids give the three dots, two listed players give the two name labels, and titleId 3 returns
// in the cell's title as （3）.
constexpr const char* kSummary =
    "  reply Msg0578 0 summaryId=301 totalA=1200 totalB=800 ownSupport=-50 "
    "character={\"1\":9001,\"2\":\"云天行\",\"4\":12} "
    "players=[{\"1\":9002,\"2\":\"雪见\",\"4\":20},{\"1\":9003,\"2\":\"龙葵\",\"4\":21}] "
    "supportOpen=1 joinOpen=1 countdown=90 phase=0 pageIds=[301,302,303] titleId=3\n";

class Module33OnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {n::kModule33ConfigTable}; }
    // The module's data is static, so it is cleared before the module registers; what an earlier
    // test stored would otherwise satisfy the waits for new data.
    void Register() override {
        Module33Data::ResetForTests();
        RegisterModule33();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module33Proxy>()); }
    // The facade is one instance for the whole process. The proxy and the mediator are taken out
    // by name so that the next run, on the other backend too, can register its own.
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module33Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module33Mediator::NAME);
        Module33Data::ResetForTests();
    }
    // The expected bytes come from encoding a message with the wanted fields, so the tests compare
    // field values and need no byte strings kept by hand.
    static std::string PageHex(int64_t id, int32_t mode) {
        net::Msg0577 m;
        m.characterId = id;
        m.mode = mode;
        return features::test::HexOf(m);
    }
};

}  // namespace

TEST_P(Module33OnTheServer, TheSummaryFillsTheWindowAndASupportGoesOut) {
    // The summary follows directly under the 577 block and so becomes its reply. The 590 block
    // expects characterId=301, which is the summaryId of that reply and not the main player's
    // 9001.
    const std::string script = std::string("on message 577\n  expect Msg0577 characterId=0 mode=0\n") + kSummary +
                               "on message 590\n  expect Msg0590 characterId=301 side=1 amount=50\n";
    support::ModuleServer server(DEVSERVER_PATH, script);
    Connect(server);
    // The recorder has to exist before the window opens, because the summary may arrive during one
    // of the pumps of the frame wait below.
    support::NotificationRecorder recorder({Module33Note::SummaryChanged.Name()});
    Module33Window* window = OpenWindow<Module33Window>(n::kModule33WindowName);
    ASSERT_NE(window, nullptr);
    auto frame = server.WaitForFrame(577, [&] { Pump(); });
    ASSERT_TRUE(frame) << "no page request";
    EXPECT_EQ(frame->payloadHex, PageHex(0, 0));
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); })) << "no summary";
    // The note only says that the data has arrived. The further frames let the window build its
    // cell and dots before they are read.
    Pump(6);
    ASSERT_TRUE(Module33Data::Summary);
    EXPECT_EQ(Module33Data::Summary->Players.size(), 2u);
    EXPECT_EQ(window->pageCount, 3);
    EXPECT_EQ(window->dots.size(), 3u);
    // The container's grid lays the three dots 30 apart about its centre.
    for (size_t i = 0; i < window->dots.size(); ++i) {
        // Dot 0 lies at -30, dot 1 at 0 and dot 2 at 30.
        const engine::Vector3 p = window->dots[i]->transform()->localPosition();
        EXPECT_NEAR(p.x, -30.0f + 30.0f * float(i), 1e-3) << i;
        EXPECT_NEAR(p.y, 0, 1e-3) << i;
    }
    // The main player is previewed with its two display settings.
    EXPECT_EQ(Module33Data::Summary->Player->PreviewModeA, 2);
    EXPECT_EQ(Module33Data::Summary->Player->PreviewModeB, 1);
    EXPECT_TRUE(window->nextArrow->gameObject()->activeSelf());
    auto* list = window->grid->GetList();
    // A missing grid list, an empty one and a cell of another type all end as null here, so the
    // one assertion below catches the three cases.
    auto* cell = dynamic_cast<Module33SummaryCell*>(list && !list->cells.empty() ? list->cells[0].get() : nullptr);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->nameLabel->GetText(), "云天行");
    // The test looks for a prefix only, since the countdown behind the title runs on while the
    // test pumps frames.
    EXPECT_EQ(cell->title->GetText().find("雪原杯（3）"), 0u) << cell->title->GetText();
    EXPECT_EQ(cell->nameLabels.size(), 2u);
    // The own support of 50 on side 1 is selected on that side's selector.
    EXPECT_EQ(cell->selectorA->GetValue(), "50");
    support::CompareWithGolden(GoldenDir(), "module33_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    cell->OnSupportClicked(cell->supportButtonA->gameObject());
    net::Msg0590 support;
    support.characterId = 301;
    support.side = 1;
    support.amount = 50;
    auto sent = server.WaitForFrame(590, [&] { Pump(); });
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->payloadHex, features::test::HexOf(support));
    Pump(4);
    // The server's own verdict on the script's expect lines, in the order of the script; it also
    // covers the first page request, which the recorder does not see.
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0577 ok", "expect Msg0590 ok"}));
}

TEST_P(Module33OnTheServer, AFailedSummaryClosesTheWindowWhichLeavesThePages) {
    support::ModuleServer server(DEVSERVER_PATH, "on message 577\n  reply Msg0578 -3\n");
    Connect(server);
    Module33Window* window = OpenWindow<Module33Window>(n::kModule33WindowName);
    ASSERT_NE(window, nullptr);
    // The last argument asks for the second 577 frame. The first is the window's opening request
    // with mode 0, the second is sent when the failed reply closes the window.
    auto leave = server.WaitForFrame(
        577, [&] { Pump(); }, 2);
    ASSERT_TRUE(leave) << "no second page request";
    const auto frames = server.FramesOf(577);
    // Exactly two frames: a failed reply must not make the window ask for the page again.
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1].payloadHex, PageHex(0, 1));
    EXPECT_FALSE(Module33Data::Summary) << "a failed reply stores nothing";
}

TEST_P(Module33OnTheServer, Module42sOpenRequestBringsTheMemberList) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 10401202\n  reply Msg0575 0 hudTitleId=3 "
                                 "entries=[{\"number\":1,\"memberId\":9002,\"name\":\"雪见\",\"status\":2}]\n");
    Connect(server);
    // No window is opened in this test, so the request has to work from the notification alone.
    framework::Send(AppFacade::Instance(), Module42Note::Module33Request);
    ASSERT_TRUE(server.WaitForFrame(n::kModule33OpenCommand, [&] { Pump(); })) << "no open request";
    ASSERT_TRUE(RunUntil([&] { return Module33Data::Members != nullptr; })) << "no member list";
    EXPECT_EQ(Module33Data::Members->size(), 1u);
    EXPECT_EQ(Module33Data::HudTitleId, 3);
    // The flag follows from the single scripted entry, whose status is 2.
    EXPECT_TRUE(Module33Data::HasStatusTwo);
}

// Each TEST_P above runs once for each backend, which is why the fixture has to leave no
// registration or data behind.
INSTANTIATE_TEST_SUITE_P(Backends, Module33OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
