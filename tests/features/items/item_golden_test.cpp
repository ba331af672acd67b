// The bag grid and the item detail window with an equipment compared with
// the worn one, drawn with the development skin and compared with golden
// images on both backends.
//
// CLIENT_UPDATE_GOLDEN=1 writes the images anew from the software backend
// instead of comparing.
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../../support/BackendParam.h"
#include "../../support/Golden.h"
#include "../support/FeaturesTestSupport.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/input/Screen.h"
#include "engine/render/Display.h"
#include "features/guidance/GuideSession.h"
#include "features/items/BagGrid.h"
#include "features/items/DetailPanels.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemDetailWindow.h"
#include "features/module88/Module88.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/text/Texts.h"
#include "ui/RegisterTypes.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/util/ItemUtil.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UIScreenRoot.h"

using namespace features;

namespace {

// The roots made by Root() use a fixed height of 640 units, so at 320 pixels high one pixel covers
// two UI units and the 568 pixel width shows 1136 units. Changing either number changes the golden
// images.
constexpr int W = 568, H = 320;

// A new fixture object is built for each test and each renderer kind. SetUp clears the
// process-wide singletons and loads fixed texts and item configuration, so the drawn pixels don't
// depend on which test ran before. The tests then build their widgets, advance frames through Run
// and hand the result to the golden comparison.
class ItemGolden : public ::testing::TestWithParam<engine::RendererKind> {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        RegisterModule88();
        engine::Screen::SetResolution(W, H, false);
        engine::Display::SetRasterEnabled(true);
        backendtest::UseBackend(GetParam());
        ui::UIAssets::Clear();
        framework::EventChannels::ClearAll();
        ui::UIRoots::Reset();
        ui::WindowManager::ResetForTests();
        ui::GameGlobals::StaticInit();
        ui::ComponentRegistry::ResetInstance();
        framework::AppFacade::Reset();
        test::SetItemConfig();
        ItemCatalog::ResetForTests();
        FeatureJumpDispatcher::ResetForTests();
        GuideSession::ResetForTests();
        // One key=value pair per line. These texts end up in the images, so editing one that is
        // drawn means writing the golden files anew.
        framework::TextTable::Load(
            "100201=整理\n110413=背包\n105452=评分\n107029=基础属性\n105501=售价\n105502=不可出售\n100585=职业\n"
            "100557=部位\nitem.button.JumpButton=使用\nitem.button.FeatureCButton=合成\n"
            "item.button.ChatLinkButton=展示\nitem.level=等级 \nstat.a=攻击\nstat.b=防御\nstat.c=体力\n"
            "class.0=通用\npart.0=饰品");
        // A new player for each test, so worn items from an earlier test can't turn up in a
        // comparison. The detail test dereferences this pointer, so it must be set before the body
        // runs.
        framework::DataManager::Instance().LocalPlayer = std::make_shared<framework::LocalPlayerData>();
    }
    void TearDown() override {
        framework::DataManager::Instance().LocalPlayer.reset();
        framework::EventChannels::ClearAll();
        ui::ComponentRegistry::ResetInstance();
        ui::WindowManager::ResetForTests();
        ui::UIRoots::Reset();
        ui::UIAssets::Clear();
        framework::AppFacade::Reset();
        ItemCatalog::ResetForTests();
        engine::test::Shutdown();
        // Renderer and resolution are global too. They are put back last, so that later tests in
        // the same binary don't inherit the small screen or the backend of this parameter.
        engine::Display::SetRenderer(engine::RendererKind::GL);
        engine::Screen::SetResolution(1136, 640, true);
    }
    // As a member it is registered before SetUp runs and released only after TearDown has
    // finished, so the catalog service stays available through both.
    engine::ScopedService<ui::IItemCatalog> catalog_{&TheItemCatalogService()};
    engine::Handle<uikit::UIRenderPanel> Root() {
        auto root = uikit::UITools::CreateUI(false);
        root->GetScreenRoot()->scalingStyle = uikit::ScreenScalingStyle::FixedHeight;
        root->GetScreenRoot()->manualHeight = 640;
        return root;
    }
    // Each frame steps the engine first and ticks the event channels second. What a handler
    // changes during a tick is therefore seen by Step in the next frame at the earliest, and a
    // single frame may not be enough after an event.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine::test::Step(1);
            framework::EventChannels::TickAll();
        }
    }
};

// Only index 4 gets 2 as the last argument; other indices get 0. Entry(4, "100301", 1) thus
// differs from its neighbours in that value as well.
std::shared_ptr<ItemGroupEntry> Entry(int32_t index, const char* id, int32_t amount) {
    return std::make_shared<ItemGroupEntry>(2, index, id, amount, index == 4 ? 2 : 0);
}

TEST_P(ItemGolden, TheBagGridMatchesTheGoldenImage) {
    ASSERT_TRUE(ui::SkinAtlas::LoadDevSkin(DEVDATA_DIR));
    auto root = Root();
    // The indices 0, 4 and 9 leave gaps, and "22001" appears twice with the amounts 3 and 12, so
    // the image covers empty places and a repeated id.
    ItemCatalog::Instance().Init(17, ItemGroupList{Entry(0, "22001", 3), Entry(4, "100301", 1), Entry(9, "22001", 12)});
    test::ServerSendsBalances(1200, 35, 8, 0);
    auto panel = ui::UIFactory::AddChildComponent<BagGridPanel>(root->gameObject(), -240, 230, 0);
    panel->SetDepth(4);
    panel->CreateButton(0, false);
    panel->AddTitle();
    Run(3);
    // The bag window's mediator's part: the six page notices reach the panel.
    for (int i = 0; i < BagGridPanel::kPages; ++i) panel->Open();
    Run(30);
    // Stops the test before the image comparison if too few cells were built, which says more than
    // a pixel difference would.
    ASSERT_GE(panel->slotCells.size(), 20u);
    support::CompareWithGolden(std::filesystem::path(CLIENT_TEST_SOURCE_DIR) / "golden", "bag_grid", {8, 0.005},
                               support::GoldenWriter::SoftwareOnly);
}

TEST_P(ItemGolden, AnEquipmentDetailWithItsComparisonMatchesTheGoldenImage) {
    ASSERT_TRUE(ui::SkinAtlas::LoadDevSkin(DEVDATA_DIR));
    auto root = Root();
    // The third base attribute is the item's configured one.
    framework::ConfigTables::Instance().SetTableForTests(ui::ItemUtil::kItemTable, framework::Json::Deserialize(R"({
        "100301": {"name": "药水", "quality": 2, "type": 3, "level": 5, "statC": 8},
        "100302": {"name": "宝箱", "quality": 1, "type": 3, "level": 1}
    })"));
    auto worn = std::make_shared<framework::GeneralItemData>();
    worn->IdText = "100302";
    worn->generalValues[4] = 10;
    worn->generalValues[5] = 20;
    // The key comes from the configuration of the shown item "100301", while the value stored
    // under it is the worn "100302". The item table has to be set before this line, because the
    // key is looked up here.
    framework::DataManager::Instance().LocalPlayer->ItemsA[ui::ItemUtil::ItemConfig("100301")] = worn;
    auto item = std::make_shared<framework::GeneralItemData>();
    item->IdText = "100301";
    item->itemName = "药水";
    item->quality = 2;
    item->level = 25;
    item->price = 300;
    item->general3 = 13;
    // Against the worn item, entries 4 and 5 are each 20 higher (30 to 10, 40 to 20). Entries 6
    // and 7 are set on this item alone.
    item->generalValues[4] = 30;
    item->generalValues[5] = 40;
    item->generalValues[6] = 5;
    item->generalValues[7] = 9;
    auto* window =
        dynamic_cast<ItemDetailWindow*>(ui::ComponentRegistry::Instance().Get(ItemDetailWindow::kRegistryName, true));
    // The cast gives null both for a missing component and for one of another type, so this must
    // stand before the first use of the window.
    ASSERT_NE(window, nullptr);
    window->Open(0);
    Run(2);
    window->Show(0, item);
    Run(10);
    ASSERT_TRUE(window->comparePanel);
    // Being an EXPECT, a wrong button count is reported and the image is still compared.
    EXPECT_EQ(window->buttons.size(), 3u);
    support::CompareWithGolden(std::filesystem::path(CLIENT_TEST_SOURCE_DIR) / "golden", "item_detail_compare",
                               {8, 0.005}, support::GoldenWriter::SoftwareOnly);
}

// Without this line the TEST_P bodies have no parameters to run with. Both backends are held
// against the same image names.
INSTANTIATE_TEST_SUITE_P(Backends, ItemGolden, backendtest::BothBackends(), backendtest::BackendName);

}  // namespace
