// The item drop-down list: its layout, selection by press and keys, the
// change callback and closing.
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "ui/RegisterTypes.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/widgets/ItemDropDown.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"

using engine::Value;
using engine::Vector3;

namespace {

// The skin and the font sit in the static UIAssets, so the fixture clears it both before and after
// each test. The font matters as much as the skin: without one the list does not open, as the last
// test shows.
class DropList : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        ui::UIAssets::Clear();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its skin.
        ASSERT_TRUE(ui::SkinAtlas::LoadDevSkin(DEVDATA_DIR));
        root = uikit::UITools::CreateUI(false);
        font = engine::GameObject::Create("font")->AddComponent<uikit::UIFont>();
        ui::UIAssets::SetFont(font.get());
    }
    void TearDown() override {
        // Assets are cleared while the engine is still up, ahead of the shutdown.
        ui::UIAssets::Clear();
        engine::test::Shutdown();
    }
    engine::Handle<uikit::UIRenderPanel> root;
    engine::Handle<uikit::UIFont> font;
};

TEST_F(DropList, OpensWithPlaceholdersAndLaysOutItsEntries) {
    auto drop = ui::UIFactory::CreateDropDownList(root->gameObject());
    engine::test::Step(1);
    EXPECT_TRUE(drop->IsOpen());
    // No items were given, so the five entries are placeholders. SetItemList then rebuilds the
    // open list at once, without another frame.
    EXPECT_EQ(drop->views.size(), 5u);
    drop->SetItemList({Value("a"), Value("b"), Value("c")});
    ASSERT_TRUE(drop->IsOpen());
    ASSERT_EQ(drop->views.size(), 3u);
    // The border is read from the background, so the expected layout follows whatever border the
    // skin's sprite has.
    const engine::Vector4 border = drop->background->GetBorder();
    const float bx = border.x, by = border.y;
    // Entries are 40 apart below a margin of 4, which puts them at y = -4, -44 and -84.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(drop->views[std::size_t(i)]->transform()->localPosition(),
                  Vector3(bx + 4, -4.0f - 40.0f * float(i), -0.01f));
    // The background's height is held in its scale: three entries take 120, the margin 4, and the
    // border counts twice.
    EXPECT_FLOAT_EQ(drop->background->transform()->localScale().y, 2 * by + 4 + 3 * 40);
    EXPECT_EQ(drop->views[1]->GetData(), Value("b"));
}

TEST_F(DropList, SelectionByPressAndKeys) {
    auto drop = ui::UIFactory::CreateDropDownList(root->gameObject());
    drop->isAnimated = false;
    std::vector<std::pair<int, bool>> changes;
    // Besides the index, the callback notes whether the static current points at this list during
    // the call. It must be null again afterwards.
    drop->onChange.Add(ui::ItemDropDownChanged::CallbackType(
        [&](int32_t i, ui::ListItemView*) { changes.emplace_back(i, ui::ItemDropDown::current == drop.get()); }));
    // Items set before the first frame are what the list opens with, in place of the placeholders.
    drop->items = {Value("a"), Value("b"), Value("c")};
    engine::test::Step(1);
    // Six inputs follow and three are reported: the first press gives 0 and the first two down
    // keys give 1 and 2.
    drop->OnItemPress(drop->views[0]->gameObject(), true);
    drop->OnItemPress(drop->views[0]->gameObject(), true);  // the same entry reports nothing
    drop->OnKey(nullptr, ui::ItemDropDown::kKeyUp);         // nothing above the first
    drop->OnKey(nullptr, ui::ItemDropDown::kKeyDown);
    drop->OnKey(nullptr, ui::ItemDropDown::kKeyDown);
    drop->OnKey(nullptr, ui::ItemDropDown::kKeyDown);  // nothing below the last
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, true}, {1, true}, {2, true}}));
    EXPECT_EQ(ui::ItemDropDown::current, nullptr);
    EXPECT_EQ(drop->GetHighlightedIndex(), 2);
    EXPECT_EQ(drop->GetSelected(), drop->views[2].get());
    drop->OnKey(nullptr, ui::ItemDropDown::kKeyEscape);
    EXPECT_FALSE(drop->IsOpen());
}

TEST_F(DropList, AnimatedCloseFadesThenRemovesTheList) {
    auto drop = ui::UIFactory::CreateDropDownList(root->gameObject());
    drop->items = {Value("a")};
    engine::test::Step(1);
    // The test keeps its own handle to watch the object: it turns false once the list is
    // destroyed.
    engine::Handle<engine::GameObject> list = drop->listObject;
    // The list counts as closed at once, although its object lives on until the fade ends.
    drop->OnSelect(false);
    EXPECT_FALSE(drop->IsOpen());
    engine::test::Step(1);
    ASSERT_TRUE(list);
    // Colliders go off as soon as the fade begins, so a vanishing entry cannot take a press.
    for (const auto& box : list->GetComponentsInChildren<engine::BoxCollider>()) EXPECT_FALSE(box->enabled());
    engine::test::StepFor(0.3);
    EXPECT_FALSE(list);
}

TEST_F(DropList, StaysClosedWithoutAFont) {
    // This takes away the font that SetUp installed, before the list is created.
    ui::UIAssets::SetFont(nullptr);
    auto drop = ui::UIFactory::CreateDropDownList(root->gameObject());
    engine::test::Step(2);
    EXPECT_FALSE(drop->IsOpen());
}

}  // namespace
