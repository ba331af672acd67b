// The knockout bracket of Module22's tab C: its first stage's marks, the
// connectors' stages and the slot lines.
#include "Module22TestFixture.h"
#include "features/module22/Module22TabPanelC.h"

// MarkFirstStage writes into the mark field of the record's own entries, so the checks read the
// same record back after the call.
TEST(Module22Rules, TheBracketMarksItsFirstStage) {
    // No quarterfinal yet: every mark -1 (empty places 2).
    auto r = Bracket({0, 0, 0, 0, 0, 0, 0, 0});
    r->firstStage[6]->entryId = 0;
    Module22Bracket::MarkFirstStage(*r);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(r->firstStage[size_t(i)]->mark, i == 6 ? 2 : -1) << i;
    // With a quarterfinal: entries 4 and 5 both empty give 4 and 2.
    r = Bracket({100, 0, 0, 0, 0, 0, 0, 0});
    r->firstStage[4]->entryId = 0;
    r->firstStage[5]->entryId = 0;
    // Entry 2 keeps its non-zero id, so a mark of 1 it carried before the call has to come through
    // unchanged.
    r->firstStage[2]->mark = 1;
    Module22Bracket::MarkFirstStage(*r);
    EXPECT_EQ(r->firstStage[4]->mark, 4);
    EXPECT_EQ(r->firstStage[5]->mark, 2);
    EXPECT_EQ(r->firstStage[2]->mark, 1);
    // The last two are never marked 4.
    r->firstStage[14]->entryId = r->firstStage[15]->entryId = 0;
    Module22Bracket::MarkFirstStage(*r);
    EXPECT_EQ(r->firstStage[14]->mark, 2);
}

TEST(Module22Rules, ConnectorsAskForTheirStageAndEntriesMatchByNonZeroId) {
    const std::pair<float, int32_t> stages[] = {{-260, 16}, {262, 16}, {205, 8}, {-205, 8},
                                                {141, 4},   {-141, 4}, {0, 2},   {50, 0}};
    // The sign of x makes no difference in these samples: 205 and -205 both ask for stage 8. The
    // match allows some slack, since -260 and 262 both give 16, and an x like 50 that fits no
    // column gives 0.
    for (const auto& [x, stage] : stages) EXPECT_EQ(Module22Bracket::StageOfConnector(x), stage) << x;
    auto a = Entry(7), b = Entry(8), none = Entry(0);
    // The zero-id entry is itself in the list, at index 0, so the -1 expected for it comes from
    // refusing id 0 and not from a search that found nothing.
    std::vector<const net::Msg1135*> list{none.get(), b.get(), a.get()};
    EXPECT_EQ(Module22Bracket::IndexOfEntry(a.get(), list), 2);
    EXPECT_EQ(Module22Bracket::IndexOfEntry(none.get(), list), -1);
    EXPECT_EQ(Module22Bracket::IndexOfEntry(nullptr, list), -1);
}

TEST(Module22Rules, TheSlotLineFollowsTheMark) {
    struct Case {
        int32_t mark;
        engine::Vector3 anchor;
        const char* sprite;
        int32_t depth;
        engine::Vector3 at;
    };
    const engine::Vector3 below(150, -15, 0), above(-150, 15, 0);
    // Sprite A keeps the anchor's x, while sprite B moves it one unit towards the centre: 150
    // becomes 149 and -150 becomes -149.
    const Case cases[] = {
        {3, below, n::kModule22SlotLineA, 1, {150, -14, 0}},  {3, above, n::kModule22SlotLineA, 1, {-150, 15, 0}},
        {1, below, n::kModule22SlotLineB, 1, {149, -15, 0}},  {4, below, n::kModule22SlotLineA, 0, {150, -13, 0}},
        {4, above, n::kModule22SlotLineA, 0, {-150, 14, 0}},  {2, below, n::kModule22SlotLineA, 0, {150, -15, 0}},
        {0, above, n::kModule22SlotLineB, 0, {-149, 14, 0}},  {-1, above, n::kModule22SlotLineB, 0, {-149, 15, 0}},
        {-1, below, n::kModule22SlotLineB, 0, {149, -15, 0}},
    };
    for (const Case& c : cases) {
        const auto line = Module22Bracket::LineFor(c.mark, c.anchor);
        EXPECT_STREQ(line.sprite, c.sprite) << c.mark;
        EXPECT_EQ(line.depth, c.depth) << c.mark;
        EXPECT_EQ(line.position, c.at) << c.mark << " at " << c.anchor.y;
    }
}
