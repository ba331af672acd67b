// Module15 end to end against the development game server: the window asks
// for the list (a command request), the rows show their level text, rewards
// and claim state; a claim goes out byte for byte and its confirmation marks
// every row of that level; the status message opens and closes the feature;
// failed replies change nothing.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/scene/Transform.h"
#include "features/module15/Module15.h"
#include "features/module15/Module15Names.h"
#include "net/messages/Msg0535.h"
#include "ui/globals/GameGlobals.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// The reply has no "on message" line of its own, so each test can put it behind the list command.
// Value 1 is the level, 2 the state (0 not yet claimable, 1 claimable, 2 claimed) and 3 the
// rewards. Level 40 comes twice, the second time without rewards, to show that a claim marks both
// rows and that a missing list gives no reward cells.
constexpr const char* kRows =
    "  reply Msg0537 0 rows=[{\"1\":30,\"2\":2,\"3\":[{\"2\":200001,\"3\":2}]},"
    "{\"1\":40,\"2\":1,\"3\":[{\"2\":200001,\"3\":1},{\"2\":200002,\"3\":5},{\"2\":200003,\"3\":1}]},"
    "{\"1\":1001,\"2\":0,\"3\":[{\"2\":200002,\"3\":3}]},{\"1\":40,\"2\":1}]\n";

// The claimed caption of the text table.
std::string Claimed() { return framework::TextTable::GetTextById(100354); }

class Module15OnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {ui::ItemUtil::kItemTable}; }
    void Register() override { RegisterModule15(); }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module15Proxy>()); }
    // The facade is a singleton that outlives the test, so the proxy and the window's mediator are
    // removed by name before the next test registers its own.
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module15Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module15Mediator::NAME);
    }
    // Keeps only cells that hold a row, since the list may also contain cells with none. The raw
    // pointers are owned by the list, so callers fetch them anew for each use instead of storing
    // them.
    std::vector<Module15Cell*> Cells(Module15Window* window) {
        std::vector<Module15Cell*> out;
        for (const auto& cell : window->grid->GetList()->cells)
            if (auto* c = dynamic_cast<Module15Cell*>(cell.get()); c && c->row) out.push_back(c);
        return out;
    }
    // Flattens each row to "label:button:on or off:reward x positions", so one comparison covers
    // the whole window. Three rewards read "-70,12,94,", a step of 82 from -70; a row without
    // rewards ends at the last colon.
    std::vector<std::string> Rows(Module15Window* window) {
        std::vector<std::string> out;
        for (Module15Cell* c : Cells(window)) {
            std::string xs;
            for (const auto& r : c->rewardCells) xs += std::to_string(int(r->transform()->localPosition().x)) + ",";
            out.push_back(c->rowLabel->GetText() + ":" + c->claimButton->GetText() + ":" +
                          (c->claimButton->IsEnabled() ? "on" : "off") + ":" + xs);
        }
        return out;
    }
};

}  // namespace

TEST_P(Module15OnTheServer, TheRowsComeFromTheServerAndAClaimMarksThem) {
    support::ModuleServer server(DEVSERVER_PATH, std::string("on message 11401451\n") + kRows +
                                                     "on message 535\n"
                                                     "  expect Msg0535 rowId=40\n"
                                                     "  reply Msg0536 0 rowId=40\n"
                                                     "  reply Msg0538 0 featureOpen=0 status=3\n");
    Connect(server);
    support::NotificationRecorder recorder({Module15Notes::ListUpdated.Name(), Module15Notes::Status.Name()});
    auto* window = OpenWindow<Module15Window>(n::kModule15WindowName);
    ASSERT_NE(window, nullptr);
    auto frame = server.WaitForFrame(n::kModule15ListCommand, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, "");
    // The list notification shows that the reply has been handled; the frames pumped after it let
    // the grid build its cells before they are read.
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); }));
    Pump(6);
    // A claimed row says so (the development texts' 100354).
    EXPECT_EQ(Claimed(), "已领取");
    EXPECT_EQ(Rows(window),
              (std::vector<std::string>{"30级奖励:" + Claimed() + ":off:-70,", "40级奖励:领取:on:-70,12,94,",
                                        "1转1级奖励:领取:off:-70,", "40级奖励:领取:on:"}));
    support::CompareWithGolden(GoldenDir(), "module15_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // Set open by hand, so that finding it closed later can only come from the status message's
    // featureOpen=0.
    ui::GameGlobals::SetFeatureOpen(n::kModule15WindowName, true);
    // Index 1 is the first of the two level 40 rows. The claim carries the level as rowId, not the
    // row's position.
    Cells(window)[1]->OnClaimClick(nullptr);
    net::Msg0535 claim;
    claim.rowId = 40;
    auto sent = server.WaitForFrame(535, [&] { Pump(); });
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->payloadHex, features::test::HexOf(claim));
    // The list left one entry already, so a second one means that the server's answer to the claim
    // is being handled.
    ASSERT_TRUE(RunUntil([&] { return recorder.entries.size() >= 2; }));
    Pump(2);
    // Rows 1 and 3 both change, as they share level 40. Level 1001 keeps its unclaimed caption and
    // disabled button, and the reward positions stay as they were.
    EXPECT_EQ(Rows(window), (std::vector<std::string>{"30级奖励:" + Claimed() + ":off:-70,",
                                                      "40级奖励:" + Claimed() + ":off:-70,12,94,",
                                                      "1转1级奖励:领取:off:-70,", "40级奖励:" + Claimed() + ":off:"}));
    EXPECT_FALSE(ui::GameGlobals::IsFeatureOpen(n::kModule15WindowName, false));
    // Last gives a null pointer when no such notification came, so it is checked before the value
    // is read.
    const int32_t* status = recorder.Last<int32_t>(Module15Notes::Status.Name());
    ASSERT_TRUE(status);
    EXPECT_EQ(*status, 3);
    // The server decodes the claim on its side as well, so the script's expect line confirms the
    // field by name beside the byte comparison.
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0535 ok"}));
}

// Every answer to the claim carries an error code other than 0, yet otherwise holds values that
// would show if applied: a claim of level 40, a closed feature and a list without rows.
TEST_P(Module15OnTheServer, FailedRepliesChangeNothing) {
    support::ModuleServer server(DEVSERVER_PATH, std::string("on message 11401451\n") + kRows +
                                                     "on message 535\n"
                                                     "  reply Msg0536 -1 rowId=40\n"
                                                     "  reply Msg0538 -1 featureOpen=0\n"
                                                     "  reply Msg0537 -2\n");
    Connect(server);
    support::NotificationRecorder recorder(
        {Module15Notes::ListUpdated.Name(), Module15Notes::Claimed.Name(), Module15Notes::Status.Name()});
    auto* window = OpenWindow<Module15Window>(n::kModule15WindowName);
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); }));
    Pump(6);
    // Taken after the first good list is shown, as the state the failed replies must leave alone.
    const auto before = Rows(window);
    ui::GameGlobals::SetFeatureOpen(n::kModule15WindowName, true);
    Cells(window)[1]->OnClaimClick(nullptr);
    ASSERT_TRUE(server.WaitForFrame(535, [&] { Pump(); }));
    // Failed replies send no notification to wait for, so a fixed number of frames gives them time
    // to arrive and be handled.
    Pump(30);
    // The single entry is the first list's update. Claimed is recorded here too, so a confirmation
    // wrongly passed on would raise the count.
    EXPECT_EQ(recorder.entries.size(), 1u);
    EXPECT_EQ(Rows(window), before);
    EXPECT_TRUE(ui::GameGlobals::IsFeatureOpen(n::kModule15WindowName, false));
}

// Runs each test once per graphics backend, with the backend's name in the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, Module15OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
