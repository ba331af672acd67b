// The map rank panel fed by Module14's hub replies from the development game
// server (its first tab's rows, footer value and countdown), and two instance
// entry cells (one with its action button, one selected with its badge),
// both compared with golden images on both render backends.
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "features/instance/InstanceEntryCell.h"
#include "features/instance/InstanceNames.h"
#include "features/items/ItemCatalog.h"
#include "features/module14/Module14.h"
#include "features/module14/Module14Data.h"
#include "features/requesthub/MapRankPanel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/resources/Json.h"
#include "ui/UIFactory.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/TextureView.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Msg0910 carries two entries and Msg0913 one item, so the row count of 2 checked later tells
// which of the two lists the first tab took. Msg0913 also brings the footer's 42 and the countdown
// of 3725 that the test waits for.
constexpr const char* kRequesthubViews2Script =
    "on message 10403001\n"
    "  reply Msg0910 0 entries=[{\"2\":\"云天行\",\"3\":30,\"4\":1,\"5\":{\"1\":10,\"2\":20}},"
    "{\"2\":\"雪见\",\"3\":12,\"4\":2,\"5\":{\"1\":-1,\"2\":0}}]\n"
    "  reply Msg0913 0 items=[{\"2\":200001,\"3\":2}] valueA=42 valueB=8 countdown=3725\n";

class HubViews2OnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {ui::ItemUtil::kItemTable}; }
    // Module14Data is static and outlives a test. Without the reset here, a countdown of 3725 left
    // by the run on the other backend would end the wait before any reply had come.
    void Register() override {
        Module14Data::ResetForTests();
        auto own = std::make_shared<framework::LocalPlayerData>();
        own->ExtraText = "龙葵";
        framework::DataManager::Instance().LocalPlayer = own;
        RegisterModule14();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module14Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module14Proxy::NAME);
        framework::DataManager::Instance().LocalPlayer.reset();
        Module14Data::ResetForTests();
    }
    // The two service slots are filled when the fixture is constructed, so both services are in
    // place before Register runs, and they are given back after Unregister has finished.
    engine::ScopedService<ui::IItemCatalog> catalog_{&TheItemCatalogService()};
    engine::ScopedService<IModule14HubView> hubSlot_{&MapRankPanelHubView()};
};

}  // namespace

TEST_P(HubViews2OnTheServer, Module14sRepliesFillTheRankPanel) {
    support::ModuleServer server(DEVSERVER_PATH, kRequesthubViews2Script);
    Connect(server);
    MapRankPanel* panel = AddMapRankPanel(root_->gameObject());
    panel->transform()->SetLocalPosition(engine::Vector3(-120, 150, 0));
    Pump(2);
    ASSERT_TRUE(panel->list);

    framework::Send(AppFacade::Instance(), Module14Note::RequestHubData);
    // The countdown belongs to the second scripted reply, while the row count below needs the
    // first. Waiting for the later one lets the checks follow without a wait of their own.
    ASSERT_TRUE(RunUntil([&] { return Module14Data::Countdown == 3725; })) << "no summary";
    EXPECT_EQ(panel->list->GetList()->items.size(), 2u) << "the first tab shows the second hub list";
    EXPECT_EQ(panel->countdownSeconds, 3725);
    EXPECT_EQ(panel->footerValueLabel->GetText(), "42");
    // Firing the main timer by hand makes one tick without waiting a real second: 3725 becomes
    // 3724, which is also the state the golden image is taken in.
    framework::EventChannels::GetTimer(framework::kMainChannelName)->Fire();
    EXPECT_EQ(panel->countdownSeconds, 3724);
    Pump(3);
    support::CompareWithGolden(GoldenDir(), "hub_map_rank_panel", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
}

TEST_P(HubViews2OnTheServer, TwoEntryCells) {
    // The first row has nothing remaining and an empty reward list. The second has 2 remaining and
    // a variant title, title_0, beside its plain title.
    const char* rows[2] = {R"({"id":"20201","title":"幽谷","raised":"0","remaining":0,"rewards":[]})",
                           R"({"id":"20202","title":"寒潭","remaining":2,"title_0":"寒潭·一"})"};
    for (int32_t i = 0; i < 2; ++i) {
        // The cells are stacked 170 apart so they do not share a place in the image: the first at
        // y 120, the second at 120 - 170 = -50.
        auto cell = ui::UIFactory::AddChildComponent<InstanceEntryCell>(root_->gameObject(), 0, 120 - 170 * i, 0);
        cell->width = InstanceEntryCell::kWidth;
        cell->height = InstanceEntryCell::kHeight;
        // The size is set before the objects are built, and the row is given afterwards, when the
        // picture and title label used below exist.
        cell->BuildObjects();
        cell->SetRow(engine::Value(std::make_shared<framework::JsonValue>(framework::Json::Deserialize(rows[i]))));
        // The entry pictures are not among the development files: without
        // one the picture is a blank quad over the whole row.
        cell->picture->gameObject()->SetActive(false);
        if (i == 1) {
            // Selecting with variant 0 makes the title read the variant caption followed by
            // title_0, in place of the row's plain title.
            cell->SetSelected(true, 0);
            cell->ShowBadge(true);
            EXPECT_EQ(cell->titleLabel->GetText(),
                      framework::TextTable::GetText(n::kInstanceEntryVariantCaption) + "寒潭·一");
        }
    }
    Pump(3);
    support::CompareWithGolden(GoldenDir(), "hub_instance_entry_cells", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
}

INSTANTIATE_TEST_SUITE_P(Backends, HubViews2OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
