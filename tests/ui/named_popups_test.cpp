// The named effect popups (shown once at a time, the replacing pair, the
// fade over 20 steps of 6 ticks) and the timed close popup (its close
// button appears after three seconds; closing lets the guide go on).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/resources/AssetPaths.h"
#include "ui/RegisterTypes.h"
#include "ui/UIAssets.h"
#include "ui/notice/NamedPopup.h"
#include "ui/skin/LiteralTable.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureCells.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIElement.h"

namespace {

// Runs the named popups on channel ticks and the timed popup on engine time. The named popups sit
// in a static map under their names, which is how a second show finds the first and how a finished
// popup is seen to be gone. Their fade needs no frames, but the picture it colours exists only
// after the view has been stepped once. Since the map, channels, roots and windows are all static,
// the fixture resets them around each test.
class NamedPopups : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        framework::EventChannels::ClearAll();
        ui::RegisterTypes();
        ui::UIRoots::Reset();
        ui::UIAssets::Clear();
        ui::WindowManager::ResetForTests();
        // A failed assert in `SetUp` keeps the test body from running without its skin.
        ASSERT_TRUE(ui::SkinAtlas::LoadDevSkin(DEVDATA_DIR));
    }
    void TearDown() override {
        // The popups go first, while the channels and the engine objects behind their views still
        // exist.
        ui::NamedPopupEntry::ResetForTests();
        framework::EventChannels::ClearAll();
        ui::WindowManager::ResetForTests();
        ui::UIRoots::Reset();
        ui::UIAssets::Clear();
        engine::test::Shutdown();
    }
    // Moves only the channels on. No engine frame runs, so nothing that waits for a frame happens
    // here.
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) framework::EventChannels::TickAll();
    }
};

TEST_F(NamedPopups, NamedPopupShowsOnceFadesAndIsReplaced) {
    ui::NamedPopupEntry::Show("gold", 120);
    ASSERT_EQ(ui::NamedPopupEntry::Popups().size(), 1u);
    // The entry is copied out of the map because `active` is read again after the map has dropped
    // it.
    auto gold = ui::NamedPopupEntry::Popups().at("gold");
    EXPECT_EQ(gold->view->transform()->localPosition().y, 120);
    // The different height is ignored as well: `y` stays 120.
    ui::NamedPopupEntry::Show("gold", 0);  // already shown: nothing
    EXPECT_EQ(ui::NamedPopupEntry::Popups().at("gold"), gold);
    EXPECT_EQ(gold->y, 120);

    ui::NamedPopupEntry::Show(ui::NamedPopupEntry::kReplacedName, 0);
    ui::NamedPopupEntry::Show(ui::NamedPopupEntry::kReplacingName, 0);
    EXPECT_FALSE(ui::NamedPopupEntry::Popups().count(ui::NamedPopupEntry::kReplacedName));
    EXPECT_TRUE(ui::NamedPopupEntry::Popups().count(ui::NamedPopupEntry::kReplacingName));

    // Twenty fade steps, one every six ticks.
    Ticks(1 + 6 * 19);
    // The first tick only starts the count, so step k falls on tick 1 + 6k. These 115 ticks make
    // 19 steps; six more reach tick 121 and the twentieth, which ends the popup.
    EXPECT_TRUE(gold->active);
    Ticks(6);
    EXPECT_FALSE(gold->active);
    EXPECT_FALSE(ui::NamedPopupEntry::Popups().count("gold"));
}

// The popup is the picture of its name; each step colours the picture
// (the view's first child) with the alpha before lowering it.
TEST_F(NamedPopups, APopupIsItsNamesPictureFadingStepByStep) {
    ui::NamedPopupEntry::Show("gold", 120);
    auto gold = ui::NamedPopupEntry::Popups().at("gold");
    engine::test::Step(1);  // the view builds its picture
    ASSERT_TRUE(gold->view);
    EXPECT_EQ(gold->view->GetName(), framework::AssetPaths::SimplePath(std::string(ui::NamedPopupEntry::kPathPrefix) +
                                                                       "gold" + ui::NamedPopupEntry::kPathSuffix));
    ASSERT_GT(gold->view->transform()->childCount(), 0);
    auto picture = gold->view->transform()->GetChild(0)->gameObject()->GetComponent<uikit::UIElement>();
    ASSERT_TRUE(picture);
    // The first step comes on tick 7 and paints 1.0 before lowering the alpha to 0.95. The step on
    // tick 13 paints that 0.95, so the picture is always one step behind.
    Ticks(7);
    EXPECT_FLOAT_EQ(picture->GetColor().a, 1.0f);
    Ticks(6);
    EXPECT_FLOAT_EQ(picture->GetColor().a, 0.95f);
    // Taken before the close, so the object's end can be seen without going through the popup's
    // view.
    engine::Handle<engine::GameObject> object(gold->view->gameObject());
    gold->Close();
    engine::test::Step(1);
    EXPECT_FALSE(object) << "the closed popup's view is gone";
}

TEST_F(NamedPopups, TimedPopupShowsItsCloseButtonAfterThreeSeconds) {
    // The first call makes the popup and later calls return the same one until it is closed.
    ui::TimedClosePopup* popup = ui::TimedClosePopup::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(ui::TimedClosePopup::Instance(), popup);
    engine::test::Step(2);
    ASSERT_TRUE(popup->closeButton);
    EXPECT_EQ(popup->closeButton->spriteName, ui::LiteralTable::kCloseSkin);
    EXPECT_EQ(popup->GetPanelDepth(), 3410);
    // Together the two waits come to 3.1 seconds, so they close in on the three-second mark from
    // both sides.
    engine::test::StepFor(2.9);
    EXPECT_FALSE(popup->closeButton->gameObject()->activeSelf());
    engine::test::StepFor(0.2);
    EXPECT_TRUE(popup->closeButton->gameObject()->activeSelf());

    popup->OnCloseClicked(popup->closeButton->gameObject());
    // Asking for the instance already makes the next popup. The old pointer is only compared here,
    // not followed.
    EXPECT_NE(ui::TimedClosePopup::Instance(), popup) << "the closed popup is no longer the instance";
    engine::test::Step(1);
    EXPECT_NE(ui::TimedClosePopup::Instance(), nullptr) << "a new popup after the close";
}

}  // namespace
