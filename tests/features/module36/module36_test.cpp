// Module36's and Module37's rules without a server: the record lines (the
// width rule over CJK ideographs, the line end, names from the server
// escaped), how many cells a result reply fills (a reply shorter than its
// mode expects), a result's stat lines, Module37's thousands text and the
// item detail view's number line (a board slot given its data before its
// build is in module37/).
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
#include "ui/util/ItemUtil.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using namespace features;
namespace n = features::names;

namespace {

// Loads a small text table and a two-item config table around each test that uses it. Both tables
// are reached through static calls, so what one test loads would still be there for the next
// unless it is cleared.
class RecordLines : public ::testing::Test {
protected:
    void SetUp() override {
        framework::TextTable::ResetForTests();
        // Text 110425 holds only the closing [/url]; the opening tag with the player's id and name
        // has to come from the line builder. 107538 and module37.thousands have the same pattern
        // but separate keys.
        framework::TextTable::Load(
            "110425={1}[/url]获得了\n107538={0}千{1}\nitem_detail.number=编号：\n"
            "module37.thousands={0}千{1}\n");
        ItemConfigRoot::ResetForTests();
        // Quality 2 is expected as 00ff00 in the lines below, while 9 lies outside the colour
        // table and exercises the fallback to white.
        framework::ConfigTables::Instance().SetTableForTests(
            ui::ItemUtil::kItemTable,
            framework::Json::Deserialize(
                R"({"200001":{"name":"青龙剑","quality":2},"200002":{"name":"甲","quality":9}})"));
    }
    // Putting in a default JsonValue replaces the test items, so tests that run later don't find
    // 200001 or 200002.
    void TearDown() override {
        framework::TextTable::ResetForTests();
        ItemConfigRoot::ResetForTests();
        framework::ConfigTables::Instance().SetTableForTests(ui::ItemUtil::kItemTable, framework::JsonValue());
    }
    // Number and count differ on purpose: a builder that took the wrong one would print 2 where 3
    // is expected. Callers dereference the temporary inside one full expression, which is as long
    // as the entry lives.
    static std::unique_ptr<net::Msg1047> Entry(const std::string& name, int32_t item) {
        auto e = std::make_unique<net::Msg1047>();
        e->playerName = name;
        e->itemId = item;
        e->playerId = 77;
        e->number = 3;
        e->count = 2;
        return e;
    }
};

}  // namespace

// The module's name on the shared fixture's tests.
using Module36RecordLines = RecordLines;

// Both bounds of the range are exclusive: U+4E00 and U+9FBB count 1, U+4E01 and U+9FBA count 2.
// Widths go by code point and not by byte, so a four-byte emoji is still 1, and "a云" is 1 + 2 = 3.
TEST_F(Module36RecordLines, DisplayWidthCountsTheIdeographRangeTwice) {
    struct Case {
        std::string text;
        int32_t width;
    } cases[] = {
        {"", 0},       {"abc1!", 5},  {"\u4E00", 1}, {"\u4E01", 2}, {"\u9FBA", 2},
        {"\u9FBB", 1}, {"云天行", 6}, {"é", 1},      {"😀", 1},      {"a云", 3},
    };
    for (const auto& c : cases) EXPECT_EQ(Module36Data::DisplayWidth(c.text), c.width) << c.text;
}

// The limit is inclusive and measures the bare names, not the url and colour tags around them.
// Seven ideographs give 14 + 6 = 20 and keep the line end; eight give 16 + 6 = 22 and lose it.
TEST_F(Module36RecordLines, TheLineEndFollowsANamePairOfTwentyOrLess) {
    // Six ideographs of name and the item's name of three make 18; "龙葵龙葵龙葵龙" (7) with it 20.
    struct Case {
        std::string name;
        bool ends;
    } cases[] = {{"云天行云天行", true}, {"云天行云天行云", true}, {"云天行云天行云天", false}, {"", true}};
    for (const auto& c : cases) {
        const std::string line = Module36Data::FormatRecordLine(*Entry(c.name, 200001), 0);
        // The size is checked first because back() on an empty string is undefined.
        const bool ends = line.size() >= 1 && line.back() == '\n';
        EXPECT_EQ(ends, c.ends) << c.name << " -> " << line;
        const std::string lineB = Module36Data::FormatRecordLineB(*Entry(c.name, 200001), 0);
        EXPECT_EQ(!lineB.empty() && lineB.back() == '\n', c.ends) << lineB;
    }
    // The third builder keeps its own text: one line end from its format, never a second.
    const std::string lineC = Module36Data::FormatRecordLineC(*Entry("云", 200001), 1);
    // The 3 is the entry's number field, and the player's name stands here without a link.
    EXPECT_EQ(lineC, "云获得了3个[00ff00]青龙剑[-]\n");
}

TEST_F(Module36RecordLines, TheLineShowsTheEntryAndTheItemInItsQualityColour) {
    EXPECT_EQ(Module36Data::FormatRecordLine(*Entry("雪见", 200001), 4),
              "[url=77:雪见]雪见[/url]获得了[00ff00]青龙剑[-]\n");
    // A quality outside the colour table and an unknown item show in white.
    EXPECT_EQ(Module36Data::FormatRecordLine(*Entry("A", 200002), 0), "[url=77:A]A[/url]获得了[ffffff]甲[-]\n");
    EXPECT_EQ(Module36Data::FormatRecordLine(*Entry("A", 299999), 0), "[url=77:A]A[/url]获得了[ffffff]???[-]\n");
    // A player's name cannot open a colour code of its own.
    const std::string line = Module36Data::FormatRecordLine(*Entry("[ff0000]坏", 200001), 0);
    // The name goes into the line twice, in the link target and as the shown text. Searching the
    // whole line covers both places.
    EXPECT_EQ(line.find("[ff0000]"), std::string::npos) << line;
}

// The cells shown are the smaller of the mode's limit and the result count. Mode 1 stops at 1,
// modes 2 and 3 at 10, so 50 results in mode 3 still fill 10 cells, and an empty reply fills none.
TEST(Module36Results, AReplyShorterThanItsModeFillsOnlyItsResults) {
    struct Case {
        int32_t mode;
        size_t count;
        int32_t cells;
    } cases[] = {{1, 1, 1}, {1, 0, 0}, {1, 3, 1}, {2, 10, 10}, {2, 4, 4}, {2, 0, 0}, {3, 50, 10}, {3, 7, 7}};
    for (const auto& c : cases)
        EXPECT_EQ(Module36ResultPopup::ShownCells(c.mode, c.count), c.cells) << c.mode << " " << c.count;
}

TEST(Module36Results, StatLinesTakeTheirValuesAndTheStatTableBounds) {
    Module62Data::ResetForTests();
    framework::ConfigTables::Instance().SetTableForTests(n::kModule62Table,
                                                         framework::Json::Deserialize(R"({"5":{"range":[30,40]}})"));
    Module36Result r;
    // The fields change order on the way to the item: in {1, 5, 3, 4} the second becomes
    // StatIndex, the first Value3, the fourth Value4 and the third Value5.
    r.stats = {{1, 5, 3, 4}, {9, 6, 8, 7}};
    framework::GeneralItemData item;
    Module36ResultPopup::FillItemStats(item, r);
    ASSERT_EQ(item.attributeList.size(), 2u);
    const auto& a = item.attributeList[0];
    EXPECT_EQ(a.StatIndex, 5);
    EXPECT_EQ(a.Value3, 1);
    EXPECT_EQ(a.Value4, 4);
    EXPECT_EQ(a.Value5, 3);
    // The range's lower bound lands in Value7 and its upper bound in Value6, so the higher field
    // number holds the smaller value.
    EXPECT_EQ(a.Value7, 30);
    EXPECT_EQ(a.Value6, 40);
    EXPECT_EQ(item.attributeList[1].Value7, 0);  // no table entry for stat 6
    // This is a plain TEST without a fixture, so it empties the table and resets the data itself.
    framework::ConfigTables::Instance().SetTableForTests(n::kModule62Table, framework::JsonValue());
    Module62Data::ResetForTests();
}

TEST_F(Module36RecordLines, ThousandsAndNumberLines) {
    EXPECT_EQ(Module37Window::FormatThousands(999), "999");
    EXPECT_EQ(Module37Window::FormatThousands(12345), "12千345");
    // the part below the thousands keeps its three places
    EXPECT_EQ(Module37Window::FormatThousands(1000), "1千000");
    // 12045 splits into 12 and 45, and the rest is padded to 045; without the padding it would
    // read like 12 thousand and 45 hundredths.
    EXPECT_EQ(Module37Window::FormatThousands(12045), "12千045");
    // Unlike FormatThousands, this line splits only above 1000 and does not pad the rest: 1000
    // stays in digits and 1001 becomes 1千1.
    EXPECT_EQ(ItemDetailView::NumberText(1000), "编号：1000");
    EXPECT_EQ(ItemDetailView::NumberText(1001), "编号：1千1");
    EXPECT_EQ(ItemDetailView::NumberText(2500), "编号：2千500");
}

// Runs the view inside the real detail window. Both types are registered before the registry is
// asked for the window, and frames are stepped after each Show before the panel is examined.
TEST(Module36ItemDetailViewInTheDetailWindow, ACategoryItemShowsTheViewSizedToItsDescription) {
    test::ResetItemWindows();
    framework::TextTable::ResetForTests();
    framework::TextTable::Load("item_detail.number=编号：\n105500=关闭\n107538={0}千{1}\n");
    auto root = uikit::UITools::CreateUI(false);
    RegisterItemDetailView();
    ItemDetailWindow::RegisterType();
    auto* detail =
        dynamic_cast<ItemDetailWindow*>(ui::ComponentRegistry::Instance().Get(ItemDetailWindow::kRegistryName, true));
    ASSERT_NE(detail, nullptr);
    detail->Open(0);
    engine::test::Step(1);
    auto prize = std::make_shared<framework::ItemData>();
    prize->IdText = "200001";
    prize->itemName = "组合奖励";
    prize->kindNumber = n::kItemDetailViewCategory;
    prize->description = "";
    prize->number1 = 2500;
    detail->Show(12, prize);
    engine::test::StepFor(0.2);
    engine::test::Step(3);
    // This raw pointer is good only while the window keeps the panel; it must not be used after
    // the second Show below.
    ItemDetailView* view = detail->kind3004Panel.get();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->built);
    EXPECT_FALSE(view->pending);
    EXPECT_EQ(view->numberLabel->GetText(), "编号：2千500");
    EXPECT_NE(view->nameLabel->GetText().find("组合奖励"), std::string::npos);
    // The icon takes no taps: its collider is off.
    ASSERT_TRUE(view->iconCell->collider);
    EXPECT_FALSE(view->iconCell->collider->enabled());
    // The cursor went down by 10 and the description's height; the window
    // and the view's background follow it.
    EXPECT_LE(view->cursor, ItemDetailView::kStartCursor - 10);
    // Both sizes hang on the view's height: a view 200 high would need a window of 210 and a
    // background of 150.
    EXPECT_EQ(detail->GetHeight(), view->GetHeight() + 10);
    EXPECT_EQ(view->background->GetWidth(), 320);
    EXPECT_EQ(view->background->GetHeight(), view->GetHeight() - 50);
    // Another category gets its own panel, and the view goes.
    prize->kindNumber = 3003;
    // The same item object is passed again with only its category changed, so the window has to go
    // by the category and not by a new pointer.
    detail->Show(12, prize);
    engine::test::StepFor(0.2);
    engine::test::Step(2);
    EXPECT_FALSE(detail->kind3004Panel);
    framework::TextTable::ResetForTests();
    ui::ComponentRegistry::ResetInstance();
    ui::WindowManager::ResetForTests();
    ui::UIRoots::Reset();
    engine::test::Shutdown();
}

// Adding the component does not build it. Data set before the first frames is held as pending,
// then applied and released once the build has run.
TEST(Module36ItemDetailViewInTheTip, DataGivenBeforeTheBuildIsShownOnceBuilt) {
    test::ResetItemWindows();
    auto root = uikit::UITools::CreateUI(false);
    auto go = engine::GameObject::Create("View");
    go->transform()->SetParent(root->transform(), false);
    auto view = go->AddComponent<ItemDetailView>();
    auto item = std::make_shared<framework::ItemData>();
    item->itemName = "玄青药";
    item->number1 = 1000;
    view->SetData(item, nullptr);
    EXPECT_TRUE(view->pending);
    EXPECT_FALSE(view->nameLabel);
    view->SetData(nullptr, nullptr);  // no item: nothing changes
    // The null call must leave the item that is already waiting in place.
    EXPECT_EQ(view->pendingItem, item);
    engine::test::Step(2);
    EXPECT_TRUE(view->built);
    EXPECT_FALSE(view->pending);
    EXPECT_EQ(view->pendingItem, nullptr);
    ASSERT_TRUE(view->nameLabel);
    EXPECT_NE(view->nameLabel->GetText().find("玄青药"), std::string::npos);
    // This test loads no texts, so the prefix is read through the same lookup instead of being
    // spelled out. 1000 is not above the split limit and stays in digits.
    EXPECT_EQ(view->numberLabel->GetText(), framework::TextTable::GetText(n::kItemDetailNumberKey) + "1000");
    ui::UIRoots::Reset();
    engine::test::Shutdown();
}

TEST(Module36GroupLayout, SectionsRowsOffsetsAndBlocks) {
    // Sections of 8, 3 and 13 items: three rows of six at most.
    auto record = [](int32_t items) {
        auto r = std::make_shared<Module36GroupRecord>();
        // Items are dealt alternately to two groups. Three items split 2 and 1 yet must take one
        // row, so rows come from the section's total. The entries can be null because only their
        // number matters here.
        for (int32_t i = 0; i < items; ++i) (*r->groups)[i % 2].push_back(nullptr);
        return r;
    };
    const auto shown = Module36GroupWindow::ShownRecords({record(8), record(3), record(13)}, {2, 7, 6}, 3);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0]->blockRows, 2);
    EXPECT_EQ(shown[1]->blockRows, 1);
    EXPECT_EQ(shown[2]->blockRows, 3);
    EXPECT_EQ(shown[0]->rowOffset, 0);
    EXPECT_EQ(shown[1]->rowOffset, 1);
    // The expected offsets match a running sum of the rows that earlier sections leave unused out
    // of three: the first leaves 1, the second 2, which makes 3.
    EXPECT_EQ(shown[2]->rowOffset, 3);
    EXPECT_EQ(shown[2]->kind, 6);
    EXPECT_EQ(Module36GroupWindow::CellHeight(3), 320);
    EXPECT_EQ(Module36GroupWindow::Spacing(3), -58);
    EXPECT_EQ(Module36GroupWindow::CellHeight(0), 27);
    EXPECT_EQ(Module36GroupWindow::Spacing(0), 77);
    EXPECT_EQ(Module36GroupCell::BlockHeight(6), 110);
    // The argument is an item count: the seventh item opens a second row of six and adds 90 to the
    // height.
    EXPECT_EQ(Module36GroupCell::BlockHeight(7), 200);
    EXPECT_EQ(Module36GroupCell::CompactHeight(2), 187);
    EXPECT_EQ(Module36GroupCell::CompactHeight(3), 276);
    EXPECT_EQ(Module36GroupCell::CaptionText(6), 110422);
    EXPECT_EQ(Module36GroupCell::CaptionText(3), 0);
}

// Position 199 is the last open one, with state 2; from 200 the state is 0. A second argument of 3
// gives state 1 at position 5, although that is below the limit.
TEST(Module36GridSlots, EmptyPositionsAreOpenBelowTwoHundred) {
    EXPECT_EQ(Module36GridView::EmptySlotState(0, 0), 2);
    EXPECT_EQ(Module36GridView::EmptySlotState(199, 0), 2);
    EXPECT_EQ(Module36GridView::EmptySlotState(200, 0), 0);
    EXPECT_EQ(Module36GridView::EmptySlotState(5, 3), 1);
}
