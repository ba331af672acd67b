// The walk grid (cells and centres, cell reads, line walks and the nearest
// walkable cell), the map-id tests, the angle helpers and the item-id
// tables, as tables of cases.
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/Service.h"
#include "engine/scene/Physics.h"
#include "framework/data/DataManager.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "ui/UIFactory.h"
#include "ui/util/ItemUtil.h"
#include "ui/util/WalkGrid.h"
#include "uikit/text/UILabel.h"

using engine::Vector2;
using ui::ItemUtil;
using ui::WalkGrid;

namespace {

// The grid, the cell size and the local player are static, so SetUp installs known values and
// TearDown takes them away again. With cells of 32 by 32, a point's cell is its coordinates
// divided by 32.
class UtilTablesWalk : public ::testing::Test {
protected:
    void SetUp() override {
        framework::SceneMath::CellWidth = 32;
        framework::SceneMath::CellHeight = 32;
        // Five columns, three rows; 5 and more walk.
        auto data = std::make_shared<ui::WalkData>();
        data->columns = 5;
        data->rows = 3;
        // Indexed by row first, then column: cell (1,1) is the 9. The last row is one value short
        // on purpose, so that column 4 of row 2 lies inside the declared size but has no data.
        data->cells = {{5, 5, 4, 5, 5}, {5, 9, 0, 7, -1}, {8, 5, 5, 5}};
        WalkGrid::grid = data;
    }
    void TearDown() override {
        WalkGrid::grid.reset();
        // Sets the cell size again after the 32s above, and after the test that changes the width.
        // The player goes too, because the map-id test installs one.
        framework::SceneMath::Initialise();
        framework::DataManager::Instance().LocalPlayer.reset();
    }
};

TEST_F(UtilTablesWalk, CellsCentresAndReads) {
    // Division truncates toward zero: 95.9 / 32 = 2.99 gives column 2, and below, -40 / 32 = -1.25
    // gives -1 where rounding down would give -2.
    EXPECT_EQ(WalkGrid::CellOf(95.9, 0), Vector2(2, 0));
    EXPECT_EQ(WalkGrid::CellOf(-40, 64), Vector2(-1, 2));
    EXPECT_EQ(WalkGrid::CellCenter(2, 0), Vector2(80, 16));
    // Point to cell and back to its middle: (70,33) lies in cell (2,1), whose centre is 2 * 32 +
    // 16 = 80 and 1 * 32 + 16 = 48.
    EXPECT_EQ(WalkGrid::SnapToCellCenter(70, 33), Vector2(80, 48));
    // The width is read at each call, not kept with the grid: 2 * 30 + 15 = 75. It must return to
    // 32 before the reads below.
    framework::SceneMath::CellWidth = 30;
    EXPECT_EQ(WalkGrid::CellCenter(2, 0).x, 75);
    framework::SceneMath::CellWidth = 32;

    struct Case {
        // The four -1 results have different causes: (4,1) stores -1 itself, (4,2) is past the end
        // of the short row, (0,3) is below the last row and (9,0) is right of the last column.
        int x, y, value;
    } cases[] = {{0, 0, 5}, {2, 0, 4}, {1, 1, 9}, {4, 1, -1}, {4, 2, -1}, {0, 3, -1}, {9, 0, -1}};
    for (const Case& c : cases) EXPECT_EQ(WalkGrid::Cell(c.x, c.y), c.value) << c.x << "," << c.y;
    // A negative column throws, unlike one that is too large, which reads as -1. Callers that may
    // leave the grid on the left have to check first.
    EXPECT_THROW(WalkGrid::Cell(-1, 0), std::out_of_range);
    WalkGrid::grid.reset();
    EXPECT_EQ(WalkGrid::Cell(0, 0), -1);
    EXPECT_FALSE(WalkGrid::IsLineWalkable(0, 0, 0, 0)) << "without a grid no line walks";
}

TEST_F(UtilTablesWalk, LineWalksAndTheNearestWalkableCell) {
    struct Case {
        Vector2 a, b;
        bool walkable;
    } lines[] = {
        {{10, 10}, {10, 10}, true},    // one cell
        {{10, 10}, {40, 10}, true},    // (0,0) -> (1,0)
        {{10, 10}, {100, 10}, false},  // meets the 4 at (2,0)
        {{10, 40}, {10, 70}, true},    // (0,1) -> (0,2): 5 and 8
        {{110, 10}, {150, 10}, true},  // (3,0) -> (4,0)
        {{10, 10}, {-40, 10}, false},  // leaves the grid (-20 still truncates into column 0)
        {{70, 40}, {70, 40}, false},   // a blocked cell alone
    };
    for (const Case& c : lines)
        EXPECT_EQ(WalkGrid::IsLineWalkable(c.a.x, c.a.y, c.b.x, c.b.y), c.walkable)
            << c.a.x << "," << c.a.y << " -> " << c.b.x << "," << c.b.y;

    // From a blocked end back toward the start.
    EXPECT_EQ(WalkGrid::FirstWalkableCell(0, 0, 2, 0), Vector2(1, 0));
    // The end (2,1) holds 0 and is blocked; one step back toward the start is (1,1) with 9, which
    // walks.
    EXPECT_EQ(WalkGrid::FirstWalkableCell(0, 1, 2, 1), Vector2(1, 1));
    // Both cells are blocked here, 0 at (2,1) and 4 at (2,0), so the result may itself be
    // unwalkable and a caller can't take it as proof of free ground.
    EXPECT_EQ(WalkGrid::FirstWalkableCell(2, 1, 2, 0), Vector2(2, 1)) << "nothing walkable: the start";
    // The same search with points: (80,16) lies in the blocked cell (2,0), the search stops at
    // (1,0), and the answer is that cell's centre, 32 + 16 = 48 and 16.
    EXPECT_EQ(WalkGrid::NearestWalkablePoint(10, 10, 80, 16), Vector2(48, 16));
}

// The cases sit on the edges of the ranges: small ids end at 19999 and the next band runs from
// 20000 to 29999.
TEST_F(UtilTablesWalk, MapIdsAndAngles) {
    EXPECT_TRUE(ui::MapKind::IsSmallId(19999));
    EXPECT_FALSE(ui::MapKind::IsSmallId(20000));
    EXPECT_TRUE(ui::MapKind::IsBand200Id(29999));
    EXPECT_FALSE(ui::MapKind::IsBand200Id(30000));
    EXPECT_FALSE(ui::MapKind::IsBand200Id(19999));
    EXPECT_FALSE(ui::MapKind::IsBand200Id(std::numeric_limits<int32_t>::min()));
    // A small id loses its last two digits, 10199 to 10100, while 20150 lies outside that range
    // and stays as it is.
    EXPECT_EQ(ui::MapKind::BaseId(10199), 10100);
    EXPECT_EQ(ui::MapKind::BaseId(20150), 20150);
    // Id 0 stands for the map the local player is on, so without player data there is nothing to
    // test and the call throws.
    EXPECT_THROW(ui::MapKind::IsSmallId(0), std::logic_error) << "the current map is not known yet";
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->MapId = 25000;
    framework::DataManager::Instance().LocalPlayer = own;
    // With the player on map 25000, 0 is judged as 25000, which isn't small. BaseId still hands
    // back the 0 it was given, not 25000.
    EXPECT_FALSE(ui::MapKind::IsSmallId(0));
    EXPECT_EQ(ui::MapKind::BaseId(0), 0);

    // The arguments are two points, from (0,0) to (0,1): straight along y, a quarter turn.
    EXPECT_DOUBLE_EQ(ui::AngleMath::Atan2Between(0, 0, 0, 1), std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(ui::AngleMath::RadToDeg(ui::AngleMath::Atan2Between(0, 0, 0, 1)), 90);
    // From (1,1) to (0,1) the difference is (-1,0), which points along negative x and gives pi.
    EXPECT_DOUBLE_EQ(ui::AngleMath::Atan2BetweenInt(1, 1, 0, 1), std::numbers::pi);
    EXPECT_FLOAT_EQ(ui::AngleMath::Distance(0, 0, 3, 4), 5);
}

// The kind is the id's first digit. The code is that digit too for most kinds listed, but kind 2
// uses three digits, as 213 does, with 200 giving 0, and kinds 0 and 7 have no code and give -1.
// The class separates 201 (3) from 213 (4), although both are of kind 2.
TEST(ItemIds, KindsCodesAndClasses) {
    struct Case {
        const char* id;
        int kind, code, kindClass;
    } cases[] = {
        {"100301", 1, 1, 1}, {"213005", 2, 213, 4}, {"201010", 2, 201, 3}, {"200100", 2, 0, 4},
        {"300001", 3, 3, 4}, {"512", 5, 5, 4},      {"012345", 0, -1, 4},  {"712345", 7, -1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(ItemUtil::KindOf(c.id), c.kind);
        EXPECT_EQ(ItemUtil::KindCode(c.id), c.code);
        EXPECT_EQ(ItemUtil::KindClass(c.id), c.kindClass);
    }
    // The sub-kind is the second and third digit: 2|13|005 gives 13.
    EXPECT_EQ(ItemUtil::SubKindOf("213005"), 13);
    // The exception tells the failure apart: a first character that is no digit is an invalid
    // argument, an id that is too short is out of range.
    EXPECT_THROW(ItemUtil::KindOf("x1"), std::invalid_argument);
    EXPECT_THROW(ItemUtil::SubKindOf("21"), std::out_of_range);
    EXPECT_THROW(ItemUtil::KindOf(""), std::out_of_range);
    EXPECT_EQ(ItemUtil::TypeClass("213005"), 1) << "equipment";
}

TEST(ItemIds, StaticTables) {
    EXPECT_EQ(ItemUtil::TypeConstants().back(), 22);
    EXPECT_EQ(ItemUtil::ListedTypes(), (std::vector<int32_t>{4, 8, 9, 10, 11, 12}));
    EXPECT_EQ(ItemUtil::QualityColor(3), (ItemUtil::Color32{0, 102, 255, 255}));
    EXPECT_EQ(ItemUtil::QualityColor(6), (ItemUtil::Color32{255, 0, 0, 255}));
    // Quality 6 is the last with a colour; a higher one throws and gets no substitute.
    EXPECT_THROW(ItemUtil::QualityColor(7), std::out_of_range);
    EXPECT_EQ(ItemUtil::TextListC().size(), 13u);
    EXPECT_EQ(ItemUtil::TextListC().front(), "");
    EXPECT_EQ(ItemUtil::TextListD().size(), 7u);
    EXPECT_EQ(ItemUtil::TextListE().size(), 4u);
    EXPECT_EQ(ItemUtil::TypeForText(ItemUtil::kSecondSlotText), 2);
    // A text that matches no entry still gets a type, 11, so the result can't be used to detect
    // unknown texts.
    EXPECT_EQ(ItemUtil::TypeForText("other"), 11);
    // Marked ids are decimal: the marker leads them, and they are general
    // items (kind class 1), the class the combine window lists.
    EXPECT_TRUE(ItemUtil::HasMarker("1810003"));
    EXPECT_EQ(ItemUtil::KindClass("1810003"), 1);
    // The position counts: this id has the same digits as the marked one above, but in another
    // order. An id of one character is handled as unmarked and doesn't throw.
    EXPECT_FALSE(ItemUtil::HasMarker("1018003"));
    EXPECT_FALSE(ItemUtil::HasMarker("1"));
    // This check differs from HasMarker: it finds its marker in the middle of a text.
    EXPECT_TRUE(ItemUtil::ContainsMarker("a@b"));
}

// The rows cover a full record, one with an unreadable value, one that is a number instead of an
// object, and an id without a row. None of them may throw; each getter falls back to its own
// default.
TEST(ItemIds, ConfigValuesFallBackToTheirDefaults) {
    auto row = [](const char* json) { return framework::Json::Deserialize(json); };
    framework::ConfigTables::Instance().SetTableForTests(
        ItemUtil::kItemTable, row(R"({"100301": {"type": 11, "model": 7, "tag": "x", "sub": {}, "flag": 1},
                "100302": {"type": "bad", "flag": 2},
                "100303": 5})"));
    EXPECT_EQ(ItemUtil::ItemConfig("100301"), 11);
    // Type 11 falls in class 2. Further down, the unreadable type of 100302 reads as -1 and ends
    // in class 3.
    EXPECT_EQ(ItemUtil::TypeClass("100301"), 2);
    EXPECT_EQ(ItemUtil::ItemConfigValue("100301"), 7);
    EXPECT_EQ(ItemUtil::ConfigText("100301"), "x");
    EXPECT_TRUE(ItemUtil::ConfigFlag("100301"));
    // Being there is enough: the "sub" object is empty and still counts as a sub-record.
    EXPECT_TRUE(ItemUtil::HasSubRecord("100301"));
    EXPECT_EQ(ItemUtil::ItemConfig("100302"), -1) << "a value that does not read";
    // The flag is set by the value 1 alone; the 2 in this row doesn't count as true.
    EXPECT_FALSE(ItemUtil::ConfigFlag("100302"));
    EXPECT_EQ(ItemUtil::TypeClass("100302"), 3);
    // A row that isn't an object behaves exactly like a missing row.
    for (const char* id : {"100303", "199999"}) {
        EXPECT_EQ(ItemUtil::ItemConfig(id), -1);
        EXPECT_EQ(ItemUtil::ItemConfigValue(id), -1);
        EXPECT_EQ(ItemUtil::ConfigText(id), "");
        EXPECT_FALSE(ItemUtil::HasSubRecord(id));
    }
}

}  // namespace

namespace {

// Stands in for the item catalog. It knows the ids that begin with 1, and its counts are plain
// fields, so a test can change what is owned between two calls.
struct FakeCatalog : ui::IItemCatalog {
    std::optional<ui::CatalogItem> CreateItem(std::string_view id) override {
        // substr from position 0 is valid on an empty view too, so an empty id is reported as
        // unknown and doesn't throw.
        if (id.substr(0, 1) != "1") return std::nullopt;
        return ui::CatalogItem{std::string(id), "药水", 3, owned, listed};
    }
    int32_t CombinedCount(std::string_view) override { return combined; }
    void OpenForItem(int32_t mode, std::string_view id) override { opened.emplace_back(mode, std::string(id)); }
    bool CheckFree(std::string_view) override { return true; }
    int32_t owned = 4, listed = 0, combined = 0;
    std::vector<std::pair<int32_t, std::string>> opened;
};

// The item tables' row of the potion the cost texts describe: its name and
// quality there differ from the catalog's on purpose.
void InstallPotionRow() {
    // Quality 2 and another name here, against quality 3 in FakeCatalog: each text built below
    // shows which of the two sources it was taken from.
    framework::ConfigTables::Instance().SetTableForTests(
        ItemUtil::kItemTable, framework::Json::Deserialize(R"({"100301": {"name": "药剂", "quality": 2}})"));
}

TEST(ItemIds, NamesAmountsAndCostTexts) {
    InstallPotionRow();
    FakeCatalog catalog;
    // The service points at a local object. `catalog` is declared first, so it is destroyed after
    // the service has been taken out.
    engine::ScopedService<ui::IItemCatalog> installed(&catalog);
    // The codes are indexed by quality: 3 is the catalog item's own, 6 the one used for amounts
    // that fall short.
    const std::string blue = ItemUtil::QualityColorCodes()[3], red = ItemUtil::QualityColorCodes()[6];
    EXPECT_EQ(ItemUtil::ColoredNameById("100301"), ItemUtil::Colored("药水", blue));
    EXPECT_EQ(ItemUtil::ColoredNameById("300001"), ItemUtil::kNoItemText);
    // The strict form throws for an id the catalog doesn't know, where the plain one returns a
    // text to show.
    EXPECT_THROW(ItemUtil::ColoredNameStrict("300001"), std::invalid_argument);
    // The last field decides on the amount: with 0 the name stands alone, with 5 it follows the
    // separator, inside the same colour. The 1 before it isn't shown in either case.
    EXPECT_EQ(ItemUtil::ColoredNameWithCount({"100301", "药水", 3, 1, 0}), ItemUtil::Colored("药水", blue));
    EXPECT_EQ(ItemUtil::ColoredNameWithCount({"100301", "药水", 3, 1, 5}),
              ItemUtil::Colored(std::string("药水") + ItemUtil::kCountSeparator + "5", blue));

    // Needed minus owned, 10 - 4 = 6. With 12 owned the result stops at 0 and doesn't become -2.
    EXPECT_EQ(ItemUtil::Shortfall("100301", 10), 6);
    catalog.owned = 12;
    EXPECT_EQ(ItemUtil::Shortfall("100301", 10), 0);
    // Owning exactly the needed amount is enough.
    EXPECT_TRUE(ItemUtil::HasEnough("100301", 12));
    // HasAny goes by the combined count, not by `owned`: 12 are owned here and it is still false
    // until `combined` changes.
    EXPECT_FALSE(ItemUtil::HasAny("100301"));
    catalog.combined = 2;
    EXPECT_TRUE(ItemUtil::HasAny("100301"));

    // Too few with the check: the amounts in colour code 6. The cost texts
    // name the item as its item data does (the tables' name and quality),
    // and count what the catalog says is owned.
    catalog.owned = 2;
    const std::string name = ItemUtil::Colored("药剂", ItemUtil::QualityColorCodes()[2]);
    // Mode 1 shows only the needed amount, so that is what turns red when 2 of 5 are owned.
    EXPECT_EQ(ItemUtil::BuildDescription("100301", 5, nullptr, 1, true),
              name + ItemUtil::kS1 + ItemUtil::Colored("5", red));
    // Mode 2 shows needed and owned; only the owned 2 is red and the 5 stays plain.
    EXPECT_EQ(ItemUtil::BuildDescription("100301", 5, nullptr, 2, true),
              name + ItemUtil::kS2 + "5" + ItemUtil::kS3 + ItemUtil::Colored("2", red));
    // Without the check the amounts aren't compared: 2 of 5 still get the colour for enough, and
    // both numbers share one colour span.
    EXPECT_EQ(ItemUtil::BuildDescriptionB("100301", 5, nullptr, 2, false),
              name + ItemUtil::kS2 + ItemUtil::Colored(std::string("5") + ItemUtil::kS3 + "2", ItemUtil::kEnoughCodeB));
    EXPECT_EQ(ItemUtil::BuildDescription("100301", 5, nullptr, 9, true), name) << "another mode: the name alone";
    // Each build leaves its item in the static `currentItem`, whose count is the 2 the catalog
    // reports as owned.
    ASSERT_TRUE(ItemUtil::currentItem);
    EXPECT_EQ(ItemUtil::currentItem->count, 2);
    EXPECT_EQ(ItemUtil::currentItem->IdText, "100301");
    EXPECT_THROW(ItemUtil::BuildDescription("300001", 1, nullptr, 1, false), std::invalid_argument);
}

}  // namespace

namespace {

// The cost label's touch box covers its text: the label is anchored at its
// left edge, so the box is centred half the text's width to the right.
class CostLabel : public ui::test::SkinTest {};

// The width is measured before the build and still matches the box afterwards, so the box is made
// for the text the label already has. The build also names the object after the item id, as the
// last check shows.
TEST_F(CostLabel, TheTouchBoxCoversTheTextRightOfTheLabelsAnchor) {
    InstallPotionRow();
    FakeCatalog catalog;
    engine::ScopedService<ui::IItemCatalog> installed(&catalog);
    auto label = ui::UIFactory::CreateLabel(root->gameObject(), "药水 需要5个", 0, 0, 300, 30, 20);
    const float width = label->GetPrintedSize().x;
    ASSERT_GT(width, 0);
    ItemUtil::BuildDescription("100301", 5, label.get(), 1, true);
    auto box = label->gameObject()->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(box->size().x, width);
    EXPECT_FLOAT_EQ(box->center().x, width / 2);
    EXPECT_EQ(label->gameObject()->name(), "100301");
}

// Windows build the cost text first and set it on the label afterwards; the
// box then follows the label's new, longer text.
TEST_F(CostLabel, TheTouchBoxFollowsTheTextSetAfterTheBuild) {
    InstallPotionRow();
    FakeCatalog catalog;
    engine::ScopedService<ui::IItemCatalog> installed(&catalog);
    // The label is empty while the cost text is built, so a box sized once at that moment would
    // have no width to cover the text set later.
    auto label = ui::UIFactory::CreateLabel(root->gameObject(), "", 0, 0, 300, 30, 20);
    const std::string text = ItemUtil::BuildDescription("100301", 5, label.get(), 2, true);
    label->SetText("消耗：" + text);
    const float width = label->GetPrintedSize().x;
    // Makes sure the label really printed the longer text; otherwise the comparisons below could
    // pass with a width near 0.
    ASSERT_GT(width, 40);
    auto box = label->gameObject()->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(box->size().x, width);
    EXPECT_FLOAT_EQ(box->center().x, width / 2);
}

// Covers how a row's keys land in the record's fields, and what a record holds when the row is
// broken or absent.
TEST(ItemIds, BuildersFillWhatTheRowHolds) {
    framework::ConfigTables::Instance().SetTableForTests(ItemUtil::kItemTable, framework::Json::Deserialize(R"({
            "100301": {"name": "药水", "quality": 3, "valueA": 7, "valueC": 2, "textA": "a", "type": 11,
                       "model": 9, "generalH": 4, "tag": "t", "node": {"k": 1}, "valueH": 5, "icon": 5001,
                       "sub": {}, "subA": 1, "subB": 2, "subC": 3, "subD": 4},
            "100302": {"name": "坏", "quality": 2, "valueA": "x", "valueC": 8},
            "100303": {"name": "券", "number1": 40, "number4": 6},
            "213005": {"name": "剑", "quality": 4, "equipType": 3, "flagA": 1, "list": [1, 2], "node": 5,
                       "equipNumber": 1, "number1": 12}})"));
    // GetItemData picks the record type from the id's kind: 1 gives general data, 2 equipment, and
    // 300001 at the end of the test gives null. The casts check that type.
    auto general = std::dynamic_pointer_cast<framework::GeneralItemData>(ItemUtil::GetItemData("100301"));
    ASSERT_TRUE(general);
    EXPECT_EQ(general->itemName, "药水");
    EXPECT_EQ(general->count, 1);
    EXPECT_EQ(general->quality, 3);
    EXPECT_EQ(general->typeNumber, 11);
    // The values are stored by position: "model" goes to index 1 and "generalH" to index 7.
    EXPECT_EQ(general->generalValues[1], 9);
    EXPECT_EQ(general->generalValues[7], 4);
    EXPECT_EQ(general->GetText(), "t");
    ASSERT_TRUE(general->generalNode);
    EXPECT_EQ(general->iconId, 5001);
    EXPECT_NE(general->iconPath.find("5001"), std::string::npos);
    ASSERT_TRUE(general->extraRecord);
    // The presence of "sub" creates the extra record; its values come from subA to subD, which lie
    // beside "sub" in the row and not inside it.
    const framework::ItemSubRecord* record = framework::ItemSubRecord::Of(general->extraRecord);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->configA, 1);
    EXPECT_EQ(record->configD, 4);
    EXPECT_EQ(general->number4, 0) << "absent keys keep their defaults";
    auto ticket = ItemUtil::BuildItemData("100303");
    EXPECT_EQ((std::pair{ticket->number1, ticket->number4}), (std::pair{40, 6}));

    // A value that does not read ends the build with what was read.
    auto broken = ItemUtil::BuildItemData("100302");
    EXPECT_EQ(broken->quality, 2);
    // "valueC" is 8 in the row, but reading stopped at the unreadable "valueA" before it, so the
    // field keeps 0. The order in which keys are read therefore decides what a broken row still
    // delivers.
    EXPECT_EQ(broken->valueC, 0);
    // No row: named by its id, count and icon path at their defaults.
    auto missing = ItemUtil::BuildItemData("109999");
    EXPECT_EQ(missing->itemName, "109999");
    EXPECT_EQ(missing->count, 0);
    EXPECT_TRUE(missing->iconPath.empty());

    auto sword = std::dynamic_pointer_cast<framework::EquipmentData>(ItemUtil::GetItemData("213005"));
    ASSERT_TRUE(sword);
    EXPECT_EQ(sword->equipmentType, 3);
    EXPECT_TRUE(sword->flagA);
    // "list" fills `arrayNode`, and the flag's 1 becomes true.
    ASSERT_TRUE(sword->arrayNode);
    EXPECT_EQ(sword->count, 1);
    EXPECT_EQ((std::pair{sword->equipNumber, sword->number1}), (std::pair{1, 12}));
    // An equipment id without a row still gets its count and an icon path
    // from the id, and keeps the id as its description.
    auto bare = ItemUtil::BuildEquipmentData("219999");
    EXPECT_EQ(bare->count, 1);
    EXPECT_EQ(bare->description, "219999");
    EXPECT_EQ(bare->itemName, "");
    EXPECT_NE(bare->iconPath.find("219999"), std::string::npos);
    EXPECT_EQ(ItemUtil::GetItemData("300001"), nullptr);
}

// A general item record made from its id alone reads its configuration: what
// the item windows show of it (name, grade, level, part, icon) is there.
TEST(ItemIds, AGeneralRecordFilledByItsIdReadsItsConfiguration) {
    // GeneralItemData reaches its configuration through this service. The reader passes
    // FillGeneral on to ItemUtil, which ties Fill to the item table without the program's full
    // setup.
    struct Reader final : framework::IItemConfiguration {
        void Configure(framework::GeneralItemData&) const override {}
        void FillGeneral(framework::GeneralItemData& item) const override { ItemUtil::FillFromConfig(item); }
    } reader;
    engine::ScopedService<framework::IItemConfiguration> slot{&reader};
    framework::ConfigTables::Instance().SetTableForTests(ItemUtil::kItemTable, framework::Json::Deserialize(R"({
            "100301": {"name": "药水", "quality": 3, "level": 20, "type": 11, "model": 2, "desc": "回复",
                       "generalA": 30, "icon": 5001, "tag": "t", "node": {"k": 1}, "number4": 7},
            "100304": {"name": "石", "icon": -1},
            "100305": {"name": "坏", "quality": 2, "level": "x"}})"));
    framework::GeneralItemData potion;
    // Fill takes the id as text, stores it as a number and then has the reader fill in the rest
    // from the row.
    potion.Fill("100301");
    EXPECT_EQ(potion.Id, 100301);
    EXPECT_EQ(potion.itemName, "药水");
    // Some keys arrive under other names: "type" becomes part (11), "model" partExtra (2) and
    // "generalA" general2 (30).
    EXPECT_EQ((std::vector<int32_t>{potion.quality, potion.level, potion.part, potion.partExtra, potion.general2,
                                    potion.iconId, potion.number4}),
              (std::vector<int32_t>{3, 20, 11, 2, 30, 5001, 7}));
    EXPECT_EQ(potion.description, "回复");
    EXPECT_EQ(potion.GetText(), "t");
    EXPECT_TRUE(potion.generalNode);
    EXPECT_NE(potion.iconPath.find("5001"), std::string::npos);
    // This differs from BuildItemData, which sets a count of 1 when it finds a row.
    EXPECT_EQ(potion.count, 0) << "the amount is the catalogue's";

    // An icon key of -1 names the icon by the id, as no key does.
    framework::GeneralItemData stone;
    stone.Fill("100304");
    EXPECT_NE(stone.iconPath.find("100304"), std::string::npos);
    // No row: the id only.
    framework::GeneralItemData none;
    none.Fill("109999");
    EXPECT_EQ(none.Id, 109999);
    // Another difference from BuildItemData: that one puts the id in place of the missing name,
    // this one leaves the name empty.
    EXPECT_EQ(none.itemName, "");
    EXPECT_TRUE(none.iconPath.empty());
    // A value that does not read keeps what was read before it.
    framework::GeneralItemData broken;
    broken.Fill("100305");
    // The name is read before "level", whose "x" ends the reading, so the name is kept and the
    // level stays at 0.
    EXPECT_EQ(broken.itemName, "坏");
    EXPECT_EQ(broken.level, 0);
}

}  // namespace
