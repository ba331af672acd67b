// Module29's level window: a level's values beside the next level's.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "features/module29/Module29LevelWindow.h"
#include "features/module29/Module29Names.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "ui/widgets/GameSprite.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

using namespace features;
namespace n = features::names;

namespace {

// Builds the window by hand and passes a small table straight to Fill, so no server or loaded
// configuration decides the numbers.
class Module29LevelWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        go = engine::GameObject::Create(n::kModule29LevelWindowName);
        window = go->AddComponent<Module29LevelWindow>();
        window->Build();
    }
    void TearDown() override { engine::Object::DestroyImmediate(go.get()); }
    // Caption texts have consecutive ids, one for each row, starting at 110714.
    static std::string Caption(int32_t i) { return framework::TextTable::GetTextById(110714 + i); }
    // Levels 5 and 6 are full neighbours, 20 is the top level, and 19 has just two of the eight
    // values.
    framework::JsonValue table = framework::Json::Deserialize(
        R"({"5":[1,2,3,4,5,6,7,8],"6":[11,12,13,14,15,16,17,18],"20":[91,92,93,94,95,96,97,98],"19":[1,2]})");
    engine::Handle<engine::GameObject> go;
    engine::Handle<Module29LevelWindow> window;
};

TEST_F(Module29LevelWindowTest, ALevelShowsItsValuesBesideTheNextOnes) {
    window->level = 5;
    window->Fill(&table);
    // The caption carries level 5's own value, 1, while the column beside it shows level 6's, 11.
    // The last row adds a unit suffix to both.
    EXPECT_EQ(window->captions[0]->GetText(), Caption(0) + "1");
    EXPECT_EQ(window->values[0]->GetText(), "11");
    EXPECT_EQ(window->captions[7]->GetText(), Caption(7) + "8" + n::kModule29LevelUnitSuffix);
    EXPECT_EQ(window->values[7]->GetText(), std::string("18") + n::kModule29LevelUnitSuffix);
    EXPECT_TRUE(window->nextHeader->gameObject()->activeSelf());
}

TEST_F(Module29LevelWindowTest, TheTopLevelHidesTheNextColumn) {
    window->level = 20;
    window->Fill(&table);
    EXPECT_EQ(window->captions[3]->GetText(), Caption(3) + "94");
    EXPECT_EQ(window->values[3]->GetText(), "");
    EXPECT_FALSE(window->nextHeader->gameObject()->activeSelf());
    // Counts hidden objects instead of naming them: one for each row, with the remaining object
    // left visible.
    int32_t hiddenRows = 0;
    for (const auto& o : window->objects)
        if (!o->gameObject()->activeSelf()) ++hiddenRows;
    EXPECT_EQ(hiddenRows, Module29LevelWindow::kRows);  // the decoration stays
}

TEST_F(Module29LevelWindowTest, LevelZeroOrAShortListKeepsTheWindowWhole) {
    // The level is still at its default here, for which the table has no list, so the caption
    // stands without a number.
    window->Fill(&table);
    EXPECT_EQ(window->captions[0]->GetText(), Caption(0));
    window->level = 19;  // two values, and no level 20 list beyond them
    window->Fill(&table);
    EXPECT_EQ(window->captions[1]->GetText(), Caption(1) + "2");
    EXPECT_EQ(window->captions[5]->GetText(), Caption(5));
    // The next column comes from level 20's list, whose second value is 92.
    EXPECT_EQ(window->values[1]->GetText(), "92");
}

}  // namespace
