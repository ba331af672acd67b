// The word filter over word tables set as configuration tables: refusing
// and masking, the two lists, separators, '*' and case, the weighted
// patterns and the picks, and a weights table that makes loading fail.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "features/chat/WordFilter.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"

using features::WordFilter;
namespace wn = features::word_filter_names;

namespace {

// The filter reads its tables on the first Instance() call after a reset, so a test sets its
// tables before it asks for the instance. The reset on both sides of a test keeps a filter built
// from one test's words out of the next.
class WordFilterTest : public ::testing::Test {
protected:
    void SetUp() override { WordFilter::ResetForTests(); }
    void TearDown() override {
        auto& tables = framework::ConfigTables::Instance();
        // Setting a null value clears the table for later tests in this process; the reset below
        // only drops the filter built from it.
        for (const char* name : {wn::kWords, wn::kWordsExtra, wn::kListOne, wn::kPicks, wn::kWeights})
            tables.SetTableForTests(name, framework::JsonValue());
        WordFilter::ResetForTests();
    }
    static void Set(const char* name, const std::string& text) {
        framework::ConfigTables::Instance().SetTableForTests(name, framework::JsonValue(text));
    }
    static void SetJson(const char* name, const std::string& json) {
        framework::ConfigTables::Instance().SetTableForTests(name, framework::Json::Deserialize(json));
    }
};

}  // namespace

TEST_F(WordFilterTest, RefusesAndMasksTheListedWords) {
    Set(wn::kWords, "坏蛋\nbad|*star\n坏人");
    Set(wn::kWordsExtra, "bad\nsp(am)");
    const WordFilter& f = WordFilter::Instance();
    // A missing text stays missing after masking and an empty one stays empty. List 2 refuses
    // nothing, and its masked result is no text at all, even for a listed word.
    struct {
        std::optional<std::string> text;
        // With this set, a plain space is enough for a refusal: "hello world" is refused though no
        // word in it is listed.
        bool rejectSpaces;
        int list;
        bool refused;
        // A masked word becomes two asterisks whatever its length: the three letters of "bad" and
        // the six characters of "sp(am)" both give "**".
        std::optional<std::string> masked;
    } cases[] = {
        {std::nullopt, false, 0, false, std::nullopt},
        {"坏蛋", false, 2, false, std::nullopt},
        {"", false, 0, false, ""},
        {"你是坏蛋吗", false, 0, true, "你是**吗"},
        {"坏人和坏蛋", false, 0, true, "**和**"},  // two words of one first character
        {"so bad", false, 0, true, "so **"},       // listed twice: the same result
        {"so BAD", false, 0, false, "so BAD"},     // case counts
        {"hello world", true, 0, true, "hello world"},
        {"hello world", false, 0, false, "hello world"},
        {"坏 蛋", false, 0, true, "坏 蛋"},  // broken up by a separator: refused, not masked
        {"a *star", false, 0, false, "a *star"},
        {"sp(am)", false, 0, true, "**"},  // group texts are plain characters
        {"spam", false, 0, false, "spam"},
        {"坏蛋", false, 1, true, "**"},  // no list 1: list 0
    };
    for (const auto& c : cases) {
        const std::string label = c.text.value_or("<none>") + " list " + std::to_string(c.list);
        EXPECT_EQ(f.Filter(c.text, c.rejectSpaces, c.list), c.refused) << label;
        // ApplyList takes no space switch, so rows that set it are checked for refusal only.
        if (!c.rejectSpaces) EXPECT_EQ(f.ApplyList(c.text, c.list), c.masked) << label;
    }
}

TEST_F(WordFilterTest, ListOneWeightsAndPicks) {
    Set(wn::kWords, "坏蛋");
    Set(wn::kListOne, "笨蛋");
    // A weight may be a number or a numeric string. The raw string leaves "\\d" to the JSON
    // parser, which turns it into the regex class \d.
    SetJson(wn::kWeights, R"([{"pattern": "free gold", "weight": 2.5}, {"pattern": "qq\\d+", "weight": "1"}])");
    Set(wn::kPicks, "甲\r\n乙");
    const WordFilter& f = WordFilter::Instance();
    // Once list 1 has its own table it is used in place of list 0: the word of the main table
    // passes under list 1.
    EXPECT_TRUE(f.Filter("笨蛋", false, 1));
    EXPECT_FALSE(f.Filter("坏蛋", false, 1));
    // Each matching pattern adds its weight, 2.5 + 1 = 3.5, and unlike the word lists the patterns
    // ignore case.
    EXPECT_FLOAT_EQ(f.Score("FREE GOLD at QQ123"), 3.5f);
    EXPECT_FLOAT_EQ(f.Score("hello"), 0.0f);
    // The pick is random, so it is drawn repeatedly and checked against the allowed results, an
    // empty pick among them. A "\r" left over from the line break would fail here.
    for (int i = 0; i < 20; ++i) {
        const std::string pick = f.RandomPick();
        EXPECT_TRUE(pick == "甲" || pick == "乙" || pick.empty()) << pick;
    }
}

TEST_F(WordFilterTest, NoTablesMeansNoWordsAndABadWeightsTableFailsTheLoad) {
    EXPECT_FALSE(WordFilter::Instance().Filter("anything", false, 0));
    EXPECT_EQ(WordFilter::Instance().RandomPick(), "");
    EXPECT_FLOAT_EQ(WordFilter::Instance().Score("x"), 0.0f);
    // The calls above have already built a filter without weights; without this reset the table
    // set next would not be read.
    WordFilter::ResetForTests();
    SetJson(wn::kWeights, R"([{"pattern": "x", "weight": "heavy"}])");
    EXPECT_THROW(WordFilter::Instance(), std::invalid_argument);
    // No reset is needed between these steps: a load that throws leaves no instance behind, so the
    // next Instance() call reads the tables again.
    SetJson(wn::kWeights, R"([{"pattern": "(", "weight": 1}])");
    EXPECT_THROW(WordFilter::Instance(), std::regex_error);
    SetJson(wn::kWeights, "[]");
    EXPECT_NO_THROW(WordFilter::Instance());
}
