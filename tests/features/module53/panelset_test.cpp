// The panel set's rules that need no window: the detail panels' texts and
// layout steps, the item panels' grid and body kinds, the record lists made
// from a Msg0236, and Module74's state texts.
#include <memory>

#include <gtest/gtest.h>

#include "features/items/StatKeys.h"
#include "features/module53/ItemDetailPanel.h"
#include "features/module53/ItemInfoPanel.h"
#include "features/module53/ItemRecordTexts.h"
#include "features/module53/Module53Names.h"
#include "features/module74/Module74Names.h"
#include "features/module74/Module74Window.h"
#include "features/names/FeatureNames.h"
#include "features/text/IndexedFormat.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0236.h"
#include "net/messages/Msg0686.h"
#include "net/messages/Msg1113.h"
#include "net/messages/Msg1114.h"
#include "net/messages/Msg1115.h"

using namespace features;
namespace n = features::names;

// Calls static functions of the panels with plain values and compares the returned strings, tiers
// and offsets with expected ones, largely through tables of cases. The record test fills one
// GeneralItemData from the same Msg0236 three times, so its later steps build on what the earlier
// ones left. The state-text tests share a fixture that loads a small text table and builds
// messages with recognisable numbers for TextsOf. The text table and Module62Data::Table are
// static, so the tests that set them also reset them.
TEST(Module53PanelSetTexts, PaddingAndGapsFollowTheTextLength) {
    struct Case {
        std::string text;
        std::string padded;
        std::string gap;
    };
    // PadValue and ColumnGap treat lengths differently. An empty value gets no padding but the gap
    // of a six-character one, three characters get ten plain spaces as their gap, and eleven
    // characters get no padding and again the gap of six.
    const std::vector<Case> cases = {
        {"", "", ItemRecordTexts::Padding(6)},
        {"123", "123" + ItemRecordTexts::Padding(3), std::string(10, ' ')},
        {"12345", "12345" + ItemRecordTexts::Padding(5), ItemRecordTexts::Padding(8)},
        {"123456", "123456" + ItemRecordTexts::Padding(6), ItemRecordTexts::Padding(6)},
        {"12345678901", "12345678901", ItemRecordTexts::Padding(6)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ItemRecordTexts::PadValue(c.text), c.padded) << c.text;
        EXPECT_EQ(ItemRecordTexts::ColumnGap(c.text), c.gap) << c.text;
    }
    EXPECT_NE(ItemRecordTexts::Padding(3), ItemRecordTexts::Padding(4)) << "each length pads to its own column";
}

TEST(Module53PanelSetTexts, ScoreComparesAsDoublesAndShowsTruncatedDifferences) {
    framework::GeneralItemData worn;
    const std::string up = n::kDetailUpOpen, down = n::kDetailDownOpen, close = n::kDetailScoreClose;
    // The marker and the number are searched for together, so the direction and the amount are
    // checked at once: 1234.7 against 1200.2 truncates to 1234 - 1200 = 34.
    EXPECT_NE(DetailSectionsPanel::ScoreText(1234.7, &worn, 1200.2).find(up + "34"), std::string::npos);
    EXPECT_NE(DetailSectionsPanel::ScoreText(100.9, &worn, 100.2).find(up + "0"), std::string::npos)
        << "greater as doubles, 0 apart as ints";
    // A lower score shows the size of the difference without a sign: 90 against 100.5 gives the
    // down marker and 10, not 10.5.
    EXPECT_NE(DetailSectionsPanel::ScoreText(90, &worn, 100.5).find(down + "10"), std::string::npos);
    EXPECT_EQ(DetailSectionsPanel::ScoreText(50, &worn, 50), DetailSectionsPanel::ScoreText(50, nullptr, 0))
        << "equal scores read as nothing worn";
    // With nothing worn there is no up marker, yet the closing part is still written.
    EXPECT_EQ(DetailSectionsPanel::ScoreText(50, nullptr, 0).find(up), std::string::npos);
    EXPECT_NE(DetailSectionsPanel::ScoreText(50, nullptr, 0).find(close), std::string::npos);
}

TEST(Module53PanelSetLayout, StarsGridRowsAndRecordSteps) {
    struct Star {
        int32_t level, star, tier;
    };
    // The cases fit level / 10 as the base tier, with one more for stars whose zero-based index
    // lies below level % 10. Level 23 gives base 2 and remainder 3, so star 2 is tier 3 and star 3
    // is tier 2; level 10 has remainder 0, so star 9 stays at tier 1.
    for (const Star& s : std::vector<Star>{{0, 0, 0}, {0, 9, 0}, {10, 0, 1}, {10, 9, 1}, {23, 2, 3}, {23, 3, 2}})
        EXPECT_EQ(ItemDetailPanel::StarTier(s.level, s.star), s.tier) << s.level << " " << s.star;

    struct Rows {
        int32_t count, drop;
    };
    // Three cells make a row and every started row adds 50: 3 items are one row, 4 items two, and
    // 7 items three, which gives 150. No items drop nothing.
    for (const Rows& r : std::vector<Rows>{{0, 0}, {1, 50}, {3, 50}, {4, 100}, {5, 100}, {7, 150}})
        EXPECT_EQ(ItemPackPanel::RowsDrop(r.count), r.drop) << r.count;
    // Cells run left to right, three to a row, 55 apart both ways from the given top. Index 4 is
    // column 1 of row 1, so x = 55 + 55 = 110 and y = -200 - 55 = -255.
    const std::vector<std::pair<float, float>> five = {{55, -200}, {110, -200}, {165, -200}, {55, -255}, {110, -255}};
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(ItemPackPanel::CellPosition(i, -200), five[std::size_t(i)]) << i;

    EXPECT_EQ(DetailSectionsPanel::RecordsDrop(3, 40), 40) << "an odd count moves by the printed height";
    EXPECT_EQ(DetailSectionsPanel::RecordsDrop(2, 40), 23);

    struct Body {
        int32_t id, kind;
    };
    // The listed ids fit the parity of id / 1000: 3500 gives 3, odd, so kind 1, while 999 gives 0,
    // even, so kind 2. The pairs 1999 and 2000 pin the boundary.
    for (const Body& b : std::vector<Body>{{1000, 1}, {1999, 1}, {2000, 2}, {2999, 2}, {3500, 1}, {999, 2}})
        EXPECT_EQ(EquipPreviewPanel::BodyKindOf(b.id), b.kind) << b.id;
}

TEST(Module53PanelSetTexts, RecordListsComeFromTheNestedLists) {
    net::Msg0236 record;
    record.recordLists = std::make_unique<net::Msg1115>();
    record.recordLists->listValue = 9;
    record.recordLists->firstList = std::make_unique<net::Msg1114>();
    // The middle row has value 0 and must still be copied, which is why three entries are expected
    // below.
    for (int32_t v : {5, 0, 7}) {
        auto row = std::make_unique<net::Msg1113>();
        row->entryValue3 = 1;
        row->statIndex = 2;
        row->value = v;
        row->colourIndex = 3;
        row->highBound = 11;
        record.recordLists->firstList->entries.push_back(std::move(row));
    }
    auto nested = std::make_unique<net::Msg1114>();
    // The nested row keeps its defaults, since the test looks at how the lists are nested and not
    // at the values in them.
    nested->entries.push_back(std::make_unique<net::Msg1113>());
    record.recordLists->nestedLists.push_back(std::move(nested));
    framework::GeneralItemData item;
    // A stale entry, there to show that filling the item also clears attributeList when the
    // message has no extra stats.
    item.attributeList.push_back({});
    ItemRecordTexts::FillRecordLists(item, record);
    EXPECT_EQ(item.attributeLists.value, 9);
    ASSERT_EQ(item.attributeLists.first.size(), 3u);
    // The inputs are distinct, so a swapped field would show: colourIndex 3 lands in Value4, value
    // 5 in Value5 and highBound 11 in Value6.
    const framework::Module64Entry& e = item.attributeLists.first[0];
    EXPECT_EQ(std::vector<int32_t>({e.StatIndex, e.Value3, e.Value4, e.Value5, e.Value6}),
              std::vector<int32_t>({2, 1, 3, 5, 11}));
    // secondList was left null in the message, which gives an empty list.
    EXPECT_TRUE(item.attributeLists.second.empty());
    ASSERT_EQ(item.attributeLists.nested.size(), 1u);
    EXPECT_EQ(item.attributeLists.nested[0].size(), 1u);
    EXPECT_TRUE(item.attributeList.empty()) << "no extra stats: an empty list replaces the old one";

    // An extra stat whose range is not configured keeps 0 and 0.
    record.extraStats = std::make_unique<net::Msg1114>();
    auto extra = std::make_unique<net::Msg1113>();
    extra->statIndex = 4;
    extra->value = 30;
    record.extraStats->entries.push_back(std::move(extra));
    ItemRecordTexts::FillRecordLists(item, record);
    // The item is filled again without being cleared, so a size of 1 also shows that the extra
    // stats replace the earlier list.
    ASSERT_EQ(item.attributeList.size(), 1u);
    EXPECT_EQ(item.attributeList[0].Value5, 30);
    EXPECT_EQ(item.attributeList[0].Value6, 0);
    EXPECT_EQ(item.attributeList[0].Value7, 0);
    // A configured one takes its row of Module62's table, in the table's
    // own key form (the stat index, then ".range").
    Module62Data::Table = std::make_shared<framework::JsonValue>(
        framework::Json::Deserialize(R"({"4": {"range": [25, 100]}, "statRanges": {"4": [1, 2]}})"));
    ItemRecordTexts::FillRecordLists(item, record);
    // The range's low end goes to Value7 and its high end to Value6, the reverse of their order in
    // the table. The result 25 and 100 also shows that the "statRanges" entry with 1 and 2 is not
    // the one read.
    EXPECT_EQ(item.attributeList[0].Value7, 25);
    EXPECT_EQ(item.attributeList[0].Value6, 100);
    // The table is dropped here because the BonusText check at the end of this test expects none
    // to be loaded.
    Module62Data::ResetForTests();

    EXPECT_EQ(ItemRecordTexts::StatLinesText(nullptr), "");
    framework::EquipmentData equipment;
    EXPECT_EQ(ItemRecordTexts::StatLinesText(&equipment), "") << "only general items have stat lines";
    EXPECT_EQ(EquipPreviewPanel::BuildStatText(&equipment), "");
    framework::GeneralItemData general;
    general.level = 4;
    EXPECT_EQ(ItemRecordTexts::BonusText(general, n::kStatA), "") << "no Module62 table";
}

// Supplies a text table and ready-made state messages, so that the expected strings can be written
// out in full.
class Module74StateTexts : public ::testing::Test {
protected:
    void SetUp() override {
        framework::TextTable::ResetForTests();
        // Each entry has its own wording or separator, so a result shows which text was used. The
        // group names are one comma-separated entry of ten, which sets the range of valid groups
        // to 1 to 10.
        framework::TextTable::Load(std::string("110453={0}-{1}\n") + n::kModule74TextGroupNames +
                                   "=A,B,C,D,E,F,G,H,I,J\n" + n::kModule74TextNextTitle + "=next {0}-{1}\n" +
                                   n::kModule74TextValues + "={0}|{1}|{2}|{3}|{4}|{5}|{6}\n" + n::kModule74TextNoNext +
                                   "=none\n" + n::kModule74TextCostThousands + "={0}k{1}\n" + n::kModule74TextCost +
                                   "=cost \n" + n::kModule74TextCount + "=count {1}/\n");
    }
    void TearDown() override { framework::TextTable::ResetForTests(); }
    static std::unique_ptr<net::Msg0686> State(int32_t group, int32_t step, int32_t lit) {
        auto state = std::make_unique<net::Msg0686>();
        net::Msg0686& m = *state;
        m.group = group;
        m.step = step;
        m.litCount = lit;
        // The seven current values and seven increments all differ, so each number in a result
        // names the field it came from. Cost, count and pending fields stay at their defaults for
        // the tests to set.
        m.currentA = 100, m.currentB = 200, m.currentC = 300, m.currentD = 400;
        m.currentE = 500, m.currentF = 600, m.currentG = 700;
        m.incrementA = 1, m.incrementB = 2, m.incrementC = 3, m.incrementD = 4;
        m.incrementE = 5, m.incrementF = 6, m.incrementG = 7;
        return state;
    }
    // Builds the increment part with the format the window's texts use, so the expectations hold
    // whatever that format contains.
    static std::string Plus(int32_t v) { return FormatIndexedSafe(n::kModule74IncrementFormat, {std::to_string(v)}); }
};

TEST_F(Module74StateTexts, TitlesFollowTheGroupAndStep) {
    struct Case {
        int32_t group, step;
        std::string titleA, titleB;
    };
    for (const Case& c :
         std::vector<Case>{{2, 5, "B-5", "next B-6"}, {3, 10, "C-10", "next D-1"}, {10, 10, "J-10", ""}}) {
        auto t = Module74Window::TextsOf(*State(c.group, c.step, 0));
        ASSERT_TRUE(t) << c.group;
        EXPECT_EQ(t->titleA, c.titleA);
        EXPECT_EQ(t->titleB, c.titleB);
    }
    EXPECT_EQ(Module74Window::TextsOf(*State(10, 10, 0))->valuesB, "none");
    // Groups outside the ten draw nothing.
    for (int32_t group : {0, 11, -3}) EXPECT_FALSE(Module74Window::TextsOf(*State(group, 1, 0))) << group;
}

TEST_F(Module74StateTexts, ValuesShowTheIncrementOfTheLitIndex) {
    auto t = Module74Window::TextsOf(*State(2, 5, 2));
    ASSERT_TRUE(t);
    // With a lit count of 2 the first two values are reduced, 100 - 1 = 99 and 200 - 2 = 198, and
    // the other five stay.
    EXPECT_EQ(t->valuesA, "99|198|300|400|500|600|700") << "the lit values lose their increments";
    // The second line keeps the full values and marks the one at index 2, the first that is not
    // yet lit.
    EXPECT_EQ(t->valuesB, "100|200|300" + Plus(3) + "|400|500|600|700");
    auto pending = State(2, 5, 2);
    pending->pendingCount = 3;
    t = Module74Window::TextsOf(*pending);
    EXPECT_EQ(t->valuesA, "100|200|300|400|500|600|700") << "nothing is reduced while pending";
    // While pending, every value shows its increment, although the lit count is still 2.
    EXPECT_EQ(t->valuesB, "100" + Plus(1) + "|200" + Plus(2) + "|300" + Plus(3) + "|400" + Plus(4) + "|500" + Plus(5) +
                              "|600" + Plus(6) + "|700" + Plus(7));
    EXPECT_TRUE(t->pending);
}

TEST_F(Module74StateTexts, CostAboveAThousandUsesTheThousandsFormat) {
    EXPECT_EQ(Module74Window::CostText(1234), "1k34");
    // The bound is exclusive: 1000 itself is still printed in full.
    EXPECT_EQ(Module74Window::CostText(1000), "1000");
    EXPECT_EQ(Module74Window::CostText(999), "999");
    // Group and step must be valid here, because TextsOf gives nothing for a group outside the
    // ten.
    auto state = State(1, 1, 0);
    net::Msg0686& m = *state;
    m.cost = 50, m.costOwned = 20;
    // The expected text is joined first and formatted afterwards, so placeholders in the prefix,
    // the table text and the suffix are all filled from one argument list.
    EXPECT_EQ(Module74Window::TextsOf(m)->cost,
              FormatIndexedSafe(std::string(n::kModule74CostPrefix) + "cost " + n::kModule74ShortSuffix, {"50"}));
    // The count line takes the cost line's colour; only a pending count
    // has its own.
    m.countNeeded = 10, m.countOwned = 12;
    // Each line picks its suffix from its own numbers: the cost is short with 20 of 50, yet the
    // count with 12 of 10 is enough.
    EXPECT_EQ(
        Module74Window::TextsOf(m)->count,
        FormatIndexedSafe(std::string(n::kModule74CostPrefix) + "count {1}/" + n::kModule74EnoughSuffix, {"10", "12"}));
    // The needed and owned counts 10 and 12 are still set, so this also shows that a pending count
    // takes their place.
    m.pendingCount = 5, m.pendingOwned = 3;
    EXPECT_EQ(
        Module74Window::TextsOf(m)->count,
        FormatIndexedSafe(std::string(n::kModule74CountPrefix) + "count {1}/" + n::kModule74ShortSuffix, {"5", "3"}));
}
