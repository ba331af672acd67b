// Module37 without a server: its slots' data given before the build.
#include <gtest/gtest.h>

#include "../support/FeaturesTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/scene/Physics.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemDetailView.h"
#include "features/items/ItemDetailWindow.h"
#include "features/items/StatKeys.h"
#include "features/items/WindowOpenHelper.h"
#include "features/module36/Module36Data.h"
#include "features/module36/Module36GroupWindow.h"
#include "features/module36/Module36ResultPopup.h"
#include "features/module36/Module36StoreWindow.h"
#include "features/module37/Module37Names.h"
#include "features/module37/Module37Window.h"
#include "features/names/FeatureNames.h"
#include "framework/data/EntityData.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1047.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using namespace features;
namespace n = features::names;

// A reply handled in the frame the window made its slots (before their start
// built the widgets) still shows on the board once they are built.
TEST(Module37Slots, DataGivenBeforeTheBuildIsShownOnceBuilt) {
    // A plain test without a fixture: it makes its own UI root and must clear the roots and shut
    // the engine down itself at the end.
    auto root = uikit::UITools::CreateUI(false);
    auto go = engine::GameObject::Create("Slot");
    // Layer and parent are set before the component is added, so the slot already stands under the
    // UI root when its start builds the widgets.
    go->SetLayer(root->gameObject()->layer());
    go->transform()->SetParent(root->transform(), false);
    auto slot = go->AddComponent<Module37SlotView>();
    auto item = std::make_shared<framework::ItemData>();
    item->itemName = "玄青药";
    // The two counters differ, 3 and 5, so labels filled the wrong way round would fail below.
    slot->SetData(2, 3, 5, item, true);
    // Proves the data really came first: no label exists yet, so SetData has to keep the values
    // for the build.
    EXPECT_FALSE(slot->firstLabel);
    // Stepping the engine lets the slot's start run, which builds the widgets and shows the stored
    // data.
    engine::test::Step(2);
    ASSERT_TRUE(slot->firstLabel && slot->secondLabel && slot->badge && slot->highlight);
    ASSERT_EQ(slot->cells.size(), 1u);
    EXPECT_EQ(slot->firstLabel->GetText(), std::string(n::kModule37CounterPrefixA) + "3" + n::kModule37CounterSuffix);
    EXPECT_EQ(slot->secondLabel->GetText(), std::string(n::kModule37CounterPrefixB) + "5" + n::kModule37CounterSuffix);
    EXPECT_TRUE(slot->badge->gameObject()->activeSelf());
    EXPECT_TRUE(slot->highlight->gameObject()->activeSelf());
    // Compares pointers: the cell must hold the very item given, not a copy.
    EXPECT_EQ(slot->cells[0]->data, item);
    // A second build makes nothing new and keeps what is shown.
    auto first = slot->firstLabel;
    // Build has already run from the slot's start, so this call checks that it can be repeated:
    // same label object, still one cell, badge still on.
    slot->Build();
    EXPECT_EQ(slot->firstLabel, first);
    EXPECT_EQ(slot->cells.size(), 1u);
    EXPECT_TRUE(slot->badge->gameObject()->activeSelf());
    ui::UIRoots::Reset();
    engine::test::Shutdown();
}
