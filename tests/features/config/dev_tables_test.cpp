// The development tables the game downloads hold what the main job and the
// test scenes show: the items they name by id have names and icons, and the
// text keys of the quest tracker and the item details are in the text table
// (a missing row shows the bare id or key on the screen); every NPC,
// monster and player model has its portrait placement (without one the
// quest tracker draws its target a hundredfold, too large for its view).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../support/FeaturesTestSupport.h"
#include "features/items/DetailPanels.h"
#include "features/module94/GuideTalkWindow.h"
#include "features/module94/Module94Names.h"
#include "features/module94/QuestViews.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"

namespace {

TEST(DevelopmentTables, TheItemsTheScenesAndTheServerNameHaveNamesAndIcons) {
    framework::ConfigTables::Instance().SetTableForTests(
        ui::ItemUtil::kItemTable, framework::Json::Deserialize(features::test::DevConfigText("item.json.gz")));
    // 100301-100304: the item tests' and the scenes' general items; 200001
    // and 200004: the development server's bag; 1300101, 1300102, 1300201,
    // 1300301 and 1300302: the looks the development world's Module73 and
    // Module98 list.
    for (const char* id : {"100301", "100302", "100303", "100304", "200001", "200004", "1300101", "1300102", "1300201",
                           "1300301", "1300302"}) {
        auto item = ui::ItemUtil::GetItemDataFor(id);
        ASSERT_TRUE(item) << id;
        EXPECT_FALSE(item->itemName.empty() || item->itemName == id) << id << " has no name";
        EXPECT_NE(item->iconId, -1) << id << " has no icon";
    }
    framework::ConfigTables::Instance().SetTableForTests(ui::ItemUtil::kItemTable, framework::JsonValue());
}

// An item's name is drawn in its quality's colour (the drop's plate on the
// map, the cells' names): quality 0's colour is black, which reads on none
// of them, so every item of the table has a quality from 1 to 6.
TEST(DevelopmentTables, EveryItemHasAQualityWhoseColourReads) {
    const framework::JsonValue rows = framework::Json::Deserialize(features::test::DevConfigText("item.json.gz"));
    ASSERT_TRUE(rows.IsObject());
    int32_t checked = 0;
    for (const auto& [id, row] : rows.AsObject()) {
        const int32_t quality = ui::ConfigPath::GetInt(&row, ui::ItemUtil::Keys::Quality);
        EXPECT_TRUE(quality >= 1 && quality <= 6) << id << " has quality " << quality;
        ++checked;
    }
    EXPECT_GT(checked, 1000);
}

TEST(DevelopmentTables, TheQuestTrackerAndItemDetailKeysAreInTheTextTable) {
    framework::TextTable::ResetForTests();
    framework::TextTable::Load(features::test::DevConfigText("texts.gz"));
    for (const char* key : {features::names::kQuestTrackerNoQuestText, features::panel_names::kLevelKey,
                            ui::ItemUtil::kColorPatternKey}) {
        const std::string text = framework::TextTable::GetText(key);
        EXPECT_FALSE(text.empty() || text == key) << key << " is not in the text table";
    }
    framework::TextTable::ResetForTests();
}

// The talk keeps its NPC portraits at their usual place and size, and the
// tracker draws each model at its own scale: a scale of the table, far below
// the 80 or 100 a model without an entry gets.
TEST(DevelopmentTables, EveryModelOfTheWorldHasItsPortraitPlacement) {
    auto& tables = framework::ConfigTables::Instance();
    using features::test::DevConfigText;
    tables.SetTableForTests(features::names::kQuestPortraitTable,
                            framework::Json::Deserialize(DevConfigText("questportrait.json.gz")));
    // The own character's model of each of the four body classes a role can
    // be made with.
    std::vector<std::string> models;
    for (int32_t bodyClass = 1; bodyClass <= 4; ++bodyClass)
        models.push_back(std::string(framework::DataManager::kModelNamePrefix) + std::to_string(bodyClass));
    for (const char* file : {"npc.json.gz", "monster.json.gz"}) {
        const framework::JsonValue rows = framework::Json::Deserialize(DevConfigText(file));
        ASSERT_TRUE(rows.IsObject()) << file;
        // The monster rows name their models as the NPC rows do.
        for (const auto& [id, row] : rows.AsObject())
            if (auto model = ui::ConfigPath::GetString(&rows, id + framework::entity_data_names::kModelNameSuffix))
                models.push_back(*model);
    }
    for (const std::string& model : models) {
        SCOPED_TRACE(model);
        EXPECT_EQ(features::GuideTalkWindow::GetPortraitPosition(model), engine::Vector3(-388, -200, -100));
        EXPECT_EQ(features::GuideTalkWindow::GetPortraitScale(model), 2.0f);
        EXPECT_LT(features::QuestTracker::PlacementOf(model).scale, 80.0f);
    }
    tables.SetTableForTests(features::names::kQuestPortraitTable, framework::JsonValue());
}

}  // namespace
