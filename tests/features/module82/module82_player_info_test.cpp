// The player information's level bar.
#include "Module82HudFixture.h"
#include "features/module78/Module78Names.h"
#include "features/module82/Module82PlayerInfo.h"
#include "features/requesthub/RequestHubNames.h"
#include "features/scenes/DevData.h"
#include "ui/util/ConfigPath.h"

TEST(Module82Rules, TheLevelBarFillsByTheProgressTowardsTheNextLevel) {
    const auto table = framework::Json::Deserialize(R"({"max": 100, "5": [1000], "6": [0], "7": ["x"]})");
    EXPECT_EQ(Module82PlayerInfo::FillWidth(&table, 1005, 500), 545);
    EXPECT_EQ(Module82PlayerInfo::FillWidth(&table, 5, 5000), 1090) << "capped at the full width";
    EXPECT_EQ(Module82PlayerInfo::FillWidth(&table, 100, 0), 1090) << "the highest level";
    EXPECT_EQ(Module82PlayerInfo::FillWidth(&table, 6, 10), 0) << "a zero need";
    EXPECT_EQ(Module82PlayerInfo::FillWidth(&table, 7, 10), 0);
    EXPECT_EQ(Module82PlayerInfo::FillWidth(&table, 8, 10), 0) << "no entry";
    EXPECT_EQ(Module82PlayerInfo::FillWidth(nullptr, 5, 10), 0);
}

// The level bar stands on the bottom-centre anchor at the UI's scale; its
// fill is a plain sprite of the first shared atlas, as wide as the own
// character's share of its level's need.
TEST_F(Module82Hud, TheLevelBarTakesTheUiScaleAndFillsFromTheLevelTable) {
    framework::ConfigTables::Instance().SetTableForTests(names::kModule82LevelTable,
                                                         framework::Json::Deserialize(R"({"10": [1000], "max": 100})"));
    framework::DataManager::Instance().LocalPlayer->Field18 = 500;
    if (auto* old = engine::FindObjectOfType<Module82PlayerInfo>(true).get())
        engine::Object::DestroyImmediate(old->gameObject());
    framework::SceneContext::UiScale = 1.5f;
    Module82PlayerInfo* bar = Module82PlayerInfo::Instance();
    framework::SceneContext::UiScale = 1.0f;
    EXPECT_EQ(bar->transform()->parent(), ui::HudScreenAnchors::BottomCentreAnchor->transform());
    EXPECT_EQ(bar->transform()->localScale(), engine::Vector3(1.5f, 1.5f, 1.5f));
    EXPECT_EQ(bar->transform()->localPosition(), engine::Vector3(0, -6, 0));
    engine::test::Step();
    ASSERT_TRUE(bar->fill);
    EXPECT_EQ(bar->fill->GetAtlas(), ui::UIAssets::GetAtlasA());
    EXPECT_FALSE(bar->fill->gameObject()->GetComponent<engine::BoxCollider>()) << "a sprite, no button";
    EXPECT_EQ(bar->fill->GetWidth(), 545);
    EXPECT_EQ(bar->fill->GetHeight(), 7);
}

// One table of experience per level: the level bar, the character window's
// experience bar and the result page's bar each read their table of the
// development data by their own name and path, and find the same need for
// a level; at level 30 half of it fills half the bar.
TEST(Module82Rules, TheBarsReadTheOneLevelTableOfTheDevelopmentData) {
    auto tableOf = [](const char* name) {
        return framework::Json::Deserialize(
            features::scenes::DevConfigFile(std::string(name) + framework::ConfigTables::kTableSuffix, DEVDATA_DIR));
    };
    const auto bar = tableOf(names::kModule82LevelTable);
    const auto character = tableOf(names::kModule78ExperienceTable);
    const auto result = tableOf(names::kHubResultLevelTable);
    const int64_t need = ui::ConfigPath::GetLong(&result, std::string("30") + names::kHubResultLevelNeedSuffix);
    ASSERT_GT(need, 0) << "the result page's level table";
    const framework::JsonValue* row =
        ui::ConfigPath::GetNode(&character, std::string(names::kModule78ExperiencePrefix) + "30");
    ASSERT_TRUE(row && row->IsArray() && !row->AsArray().empty()) << "the character window's level table";
    EXPECT_EQ(ui::ConfigPath::TextOf(row->AsArray()[0]), std::to_string(need));
    EXPECT_EQ(Module82PlayerInfo::FillWidth(&bar, 30, need / 2), 545) << "the level bar at half the need";
    EXPECT_EQ(Module82PlayerInfo::FillWidth(&bar, 30, need), 1090);
}
