// The stage map's rules: chests reached, claimed and claimable by the star
// total; the node look from its record (stars past three, locked); the
// chapter steps of the first opening; the highlighted node; the time part of
// the stage detail line.
#include <gtest/gtest.h>

#include "features/names/FeatureNames.h"
#include "features/requesthub/StageDetailPopup.h"
#include "features/requesthub/StageMapWindow.h"
#include "features/requesthub/StageRewardPreview.h"
#include "framework/text/Texts.h"

using namespace features;
namespace n = features::names;

namespace {

// Builds a node's record; open 0 means locked, and marked matters only for the highlight.
StageRecord Rec(int32_t stars, int32_t open, int32_t marked = 0) {
    StageRecord r;
    r.stars = stars;
    r.open = open;
    r.marked = marked;
    return r;
}

// Pads a chapter to its eight nodes with locked, starless records, so a test writes only the nodes
// that matter to it.
std::vector<StageRecord> Chapter(std::vector<StageRecord> first) {
    first.resize(8, Rec(0, 0));
    return first;
}

}  // namespace

// Both masks hold one bit for each chest, the lowest for 12 stars, then 16, 20 and 24. With 20
// stars and 16 claimed, three chests are reached (0b111) and bit 1 drops out of the claimable
// ones, leaving 0b101.
TEST(StageMapRules, ChestsFollowTheStarTotalAndTheClaimedThresholds) {
    struct Case {
        int32_t total;
        std::vector<int32_t> claimed;
        int32_t reached, claimable;
    };
    for (const Case& c : {Case{0, {}, 0, 0}, Case{11, {}, 0, 0}, Case{12, {}, 0b1, 0b1}, Case{15, {}, 0b1, 0b1},
                          Case{16, {}, 0b11, 0b11}, Case{20, {16}, 0b111, 0b101}, Case{24, {}, 0b1111, 0b1111},
                          Case{24, {12, 16, 20, 24}, 0b1111, 0},
                          // A threshold not yet reached, or no threshold at all, takes nothing away.
                          Case{12, {24}, 0b1, 0b1}, Case{16, {13, 0, -4, 28}, 0b11, 0b11},
                          // Past 24 every chest stays reached; no fifth one appears.
                          Case{40, {}, 0b1111, 0b1111}}) {
        EXPECT_EQ(StageMapRules::ReachedMask(c.total), c.reached) << c.total;
        EXPECT_EQ(StageMapRules::ClaimableMask(c.total, c.claimed), c.claimable) << c.total;
    }
    // The four thresholds lie 4 apart, so 12 / 4 - 3 gives chest 0 and 24 gives chest 3.
    for (int32_t t : {12, 16, 20, 24}) EXPECT_EQ(StageMapRules::ChestOf(t), t / 4 - 3);
    // The division alone would not do: 13 / 4 - 3 is also 0 and 28 gives 4, so a value that is no
    // threshold has to be turned away separately.
    for (int32_t t : {0, 8, 13, 28, 400, -12}) EXPECT_EQ(StageMapRules::ChestOf(t), -1) << t;
    // Counts chests from one, unlike ChestOf, which puts 20 at index 2.
    EXPECT_EQ(StageRewardPreview::StarTotal(3), 20);
}

TEST(StageMapRules, TheNodeLookComesFromItsRecord) {
    // The lock is decided before the stars are looked at. Open nodes then give their star count,
    // held between 0 and 3.
    EXPECT_EQ(StageMapRules::NodeState(Rec(2, 0)), -1) << "locked whatever its stars";
    EXPECT_EQ(StageMapRules::NodeState(Rec(0, 1)), 0);
    EXPECT_EQ(StageMapRules::NodeState(Rec(3, 1)), 3);
    EXPECT_EQ(StageMapRules::NodeState(Rec(9, 1)), 3) << "at most three stars";
    EXPECT_EQ(StageMapRules::NodeState(Rec(-2, 1)), 0);
    // Pages run from 1 to 7; the values tried are the ends and their outer neighbours.
    for (int32_t page : {0, 8, -1}) EXPECT_FALSE(StageMapRules::ValidPage(page)) << page;
    for (int32_t page : {1, 7}) EXPECT_TRUE(StageMapRules::ValidPage(page)) << page;
}

TEST(StageMapRules, AnUntouchedChapterStepsBackOnceAndACompleteOneForward) {
    using Step = StageMapRules::Step;
    // Untouched means the first node is open without stars and the rest are locked.
    const auto untouched = Chapter({Rec(0, 1), Rec(0, 0)});
    auto complete = Chapter({Rec(3, 1), Rec(3, 1)});
    // A star on the last node completes the chapter, even with the nodes between still locked in
    // this data.
    complete[7] = Rec(1, 1);
    struct Case {
        const char* what;
        std::vector<StageRecord> records;
        int32_t page;
        bool firstOpen, stepForward;
        Step step;
        bool firstAfter, forwardAfter;
    };
    // A step back uses up firstOpen and asks for a possible step forward; a step forward uses up
    // that request. Where the neighbouring page does not exist, on page 1 or 7, the chapter is
    // drawn and both flags stay as they were.
    for (const Case& c : {
             Case{"untouched, page 3", untouched, 3, true, false, Step::Back, false, true},
             Case{"untouched, page 1", untouched, 1, true, false, Step::Draw, true, false},
             Case{"untouched, once only", untouched, 3, false, true, Step::Draw, false, true},
             Case{"back, then complete", complete, 2, false, true, Step::Forward, false, false},
             Case{"complete page 7", complete, 7, false, true, Step::Draw, false, true},
             Case{"complete, no step asked", complete, 4, true, false, Step::Draw, true, false},
             // Short replies read no record they do not have.
             Case{"one record", {Rec(0, 1)}, 3, true, true, Step::Draw, true, true},
         }) {
        // PageStep changes the flags it is given, so it works on copies and the case keeps its
        // starting values.
        bool first = c.firstOpen, forward = c.stepForward;
        EXPECT_EQ(StageMapRules::PageStep(c.records, c.page, first, forward), c.step) << c.what;
        EXPECT_EQ(first, c.firstAfter) << c.what;
        EXPECT_EQ(forward, c.forwardAfter) << c.what;
    }
}

TEST(StageMapRules, TheHighlightGoesToTheNextNodeToPlay) {
    // The highlight goes to the locked node right after an open one, here index 2.
    EXPECT_EQ(StageMapRules::HighlightOf(Chapter({Rec(3, 1, 1), Rec(1, 1, 1), Rec(0, 0)})), 2);
    EXPECT_EQ(StageMapRules::HighlightOf(Chapter({Rec(0, 0)})), -1) << "all locked";
    EXPECT_EQ(StageMapRules::HighlightOf(Chapter({Rec(3, 1, 1), Rec(0, 0), Rec(2, 1, 1), Rec(0, 0)})), 3)
        << "of two open-to-locked steps the last keeps the one highlight";
    // With no locked node to step to, the mark decides: an open node with marked 0 takes the
    // highlight, and once all are marked there is none.
    std::vector<StageRecord> allOpen(8, Rec(3, 1, 1));
    allOpen[5].marked = 0;
    EXPECT_EQ(StageMapRules::HighlightOf(allOpen), 5) << "no locked node: the first open unmarked one";
    allOpen[5].marked = 1;
    EXPECT_EQ(StageMapRules::HighlightOf(allOpen), -1);
}

TEST(StageDetailPopupText, TheTimePartShowsMinutesAndTwoDigitSeconds) {
    // This test has no fixture, so it clears the shared text table itself, before and after.
    framework::TextTable::ResetForTests();
    framework::TextTable::Load("108030=（未开放）\nhub.stage.no_time= 不限时\n");
    EXPECT_EQ(StageDetailPopup::TimeText(0, 65), "（未开放）") << "status 0 whatever the limit";
    // A limit of 0 means no limit, and the text keeps the leading space it has in the table.
    EXPECT_EQ(StageDetailPopup::TimeText(2, 0), " 不限时");
    // 65 seconds are one minute and five seconds, both padded to two digits.
    EXPECT_EQ(StageDetailPopup::TimeText(2, 65), "01:05");
    framework::TextTable::ResetForTests();
}
