// The world's mount (Module21): a marked item of the bag goes on the mount
// slot its id names and its stats join the mount's, a piece comes off into
// the bag, five marked items of one quality combine into one of the next;
// what is refused moves nothing, and a restart keeps the mount.
#include <fstream>

#include <nlohmann/json.hpp>

#include "WorldFixture.h"
#include "features/module21/Module21Names.h"
#include "features/module88/Module88Names.h"
#include "features/names/FeatureNames.h"
#include "net/messages/Msg0039.h"
#include "net/messages/Msg0040.h"
#include "net/messages/Msg0858.h"
#include "net/messages/Msg0859.h"
#include "net/messages/Msg0860.h"
#include "net/messages/Msg0861.h"
#include "net/messages/Msg0862.h"

namespace {
namespace mount_test {

using namespace support;
namespace fn = features::names;
using Json = nlohmann::json;

constexpr int32_t kRefused = -1001;
// The marked materials of item.gen.json: 精铁 (slot 0: attack 60, defence
// 12), 锦缎 (slot 1: health 300, resistance 8), and the next quality's 百炼钢
// (slot 0).
constexpr int32_t kIron = 1820001, kSilk = 1820002, kSteel = 1830001;
// The mount's own stats (Module21Names.h), in the state's order.
const std::vector<int32_t> kOwn = {1200, 340, 180, 95, 60, 45, 30};

class WorldMount : public WorldFixture {
protected:
    // The development start with this bag (rows [slot, item, amount]);
    // `full`: the bag has no free slot.
    std::vector<std::string> StartWith(const Json& bag, bool full = false) {
        return StartFile(folder_, [&](Json& start) {
            if (!bag.is_null()) start["bag"] = bag;
            if (full) start["bagSlots"] = start["bag"].size();
        });
    }
    static std::vector<int32_t> Stats(Player& p) {
        p.SendRaw(fn::kModule21StateCommand, {});
        auto state = p.Next<net::Msg0862>();
        if (!state) return {};
        EXPECT_EQ(state->modelId, fn::kModule21MountModel);
        return std::vector<int32_t>(state->stats.begin(), state->stats.end());
    }
    static std::vector<int32_t> Plus(std::vector<int32_t> s, const std::vector<int32_t>& add) {
        for (size_t i = 0; i < s.size() && i < add.size(); ++i) s[i] += add[i];
        return s;
    }
    // The refresh reply's code of a put-on (a bag slot) or a take-off (a
    // mount slot).
    static int32_t PutOn(Player& p, int32_t bagSlot) {
        net::Msg0860 m;
        m.value = bagSlot;
        p.Send(m);
        auto reply = p.WaitFor(fn::kModule21RefreshReplyId);
        return reply ? reply->code : 99;
    }
    static int32_t TakeOff(Player& p, int32_t slot) {
        net::Msg0861 m;
        m.value = slot;
        p.Send(m);
        auto reply = p.WaitFor(fn::kModule21RefreshReplyId);
        return reply ? reply->code : 99;
    }
    // The mount's pieces as the entry's list brings them (slot -> item).
    static std::map<int32_t, int32_t> MountOnEntry(Player& p) {
        std::map<int32_t, int32_t> out;
        auto list = p.Next<net::Msg0035>([](const net::Msg0035& m) { return m.container == 7; });
        EXPECT_TRUE(list);
        if (!list) return out;
        EXPECT_EQ(list->count, fn::kModule21MountSlots);
        for (const auto& e : list->entries) out[e->index] = e->itemId;
        return out;
    }
};

// Put on from the bag (slot 40: 精铁, slot 41: 锦缎), a second piece for the
// same slot swaps the first back into the bag; the pieces' stats join the
// mount's own; what has no slot on the mount and an empty slot's take-off
// are refused, moving nothing; a restart keeps the pieces, and one taken
// off goes back to the bag.
TEST_F(WorldMount, PiecesGoOnTheirSlotsAddTheirStatsAndARestartKeepsThem) {
    const std::vector<int32_t> iron = {60, 12, 0, 0, 0, 0, 0}, silk = {0, 0, 300, 0, 8, 0, 0};
    {
        WorldServer server(folder_);
        Player p(server.port());
        ASSERT_TRUE(Enter(p, "rider", "骑手", 1));
        EXPECT_TRUE(MountOnEntry(p).empty()) << "a new role's mount is bare";
        EXPECT_EQ(Stats(p), kOwn);

        struct Step {
            int32_t bagSlot, code;
            std::vector<int32_t> stats;
        };
        const std::vector<Step> steps = {
            {40, 0, Plus(kOwn, iron)},
            {41, 0, Plus(Plus(kOwn, iron), silk)},
            {1, fn::kModule88CodeNoUse, Plus(Plus(kOwn, iron), silk)},   // stones: no mount slot
            {59, fn::kModule88CodeNoUse, Plus(Plus(kOwn, iron), silk)},  // an empty bag slot
        };
        for (const Step& s : steps) {
            SCOPED_TRACE("bag slot " + std::to_string(s.bagSlot));
            p.Forget();
            EXPECT_EQ(PutOn(p, s.bagSlot), s.code);
            if (s.code == 0) {
                EXPECT_TRUE(p.Kept(net::Msg0039::kMessageId));
                auto on = p.Next<net::Msg0040>([](const net::Msg0040& m) { return m.container == 7; });
                ASSERT_TRUE(on);
            } else {
                EXPECT_FALSE(p.Kept(net::Msg0039::kMessageId)) << "nothing moved";
            }
            EXPECT_EQ(Stats(p), s.stats);
        }
        EXPECT_EQ(TakeOff(p, 5), kRefused) << "an empty mount slot";
    }
    {
        WorldServer server(folder_);
        Player p(server.port());
        ASSERT_TRUE(Return(p, "rider"));
        auto bag = p.Next<net::Msg0035>([](const net::Msg0035& m) { return m.container == 2; });
        ASSERT_TRUE(bag);
        for (const auto& e : bag->entries) EXPECT_NE(e->itemId, kIron) << "the piece is on the mount, not in the bag";
        EXPECT_EQ(MountOnEntry(p), (std::map<int32_t, int32_t>{{0, kIron}, {1, kSilk}}));
        EXPECT_EQ(Stats(p), Plus(Plus(kOwn, iron), silk));

        p.Forget();
        EXPECT_EQ(TakeOff(p, 0), 0);
        auto back = p.Next<net::Msg0040>([](const net::Msg0040& m) { return m.container == 2; });
        ASSERT_TRUE(back);
        EXPECT_GE(SlotOf(*back, kIron), 0);
        EXPECT_EQ(Stats(p), Plus(kOwn, silk));
    }
}

// A full bag has no room for the piece a put-on swaps back out of a stack,
// nor for a piece taken off that has no stack there: refused, nothing moved.
TEST_F(WorldMount, AFullBagKeepsThePieceOnTheMount) {
    const Json bag = {{0, kIron, 3}, {1, kSilk, 1}};
    WorldServer server(folder_, {}, StartWith(bag, true));
    Player p(server.port());
    ASSERT_TRUE(Enter(p, "full-rider", "满袋", 1));
    EXPECT_EQ(PutOn(p, 0), 0);
    EXPECT_EQ(PutOn(p, 0), fn::kCodeBagFull) << "two 精铁 stay in the full bag, no slot for the one off";
    EXPECT_EQ(PutOn(p, 1), 0) << "锦缎's slot is freed";
    Buy(p, 11, 200101);
    ASSERT_TRUE(p.Next<net::Msg0040>([](const net::Msg0040& m) { return SlotOf(m, 200101) == 1; }));
    EXPECT_EQ(TakeOff(p, 1), fn::kCodeBagFull) << "no 锦缎 stack, no free slot";
    p.Forget();
    p.SendRaw(kSceneReady, {});
    EXPECT_EQ(MountOnEntry(p), (std::map<int32_t, int32_t>{{0, kIron}, {1, kSilk}}));
    auto after = p.Next<net::Msg0035>([](const net::Msg0035& m) { return m.container == 2; });
    ASSERT_TRUE(after);
    std::map<int32_t, std::pair<int32_t, int32_t>> slots;
    for (const auto& e : after->entries) slots[e->index] = {e->itemId, e->amount};
    EXPECT_EQ(slots[0], std::make_pair(kIron, 2));
    EXPECT_EQ(slots[1].first, 200101);
}

// Five marked items of one quality make the next quality's item for the
// first one's slot; four, a slot twice, an empty slot, a stone, mixed
// qualities or items with no next quality are refused with nothing taken.
TEST_F(WorldMount, FiveOfOneQualityCombineIntoTheNext) {
    const Json bag = {{0, kIron, 3}, {1, kIron, 1},  {2, kSilk, 2},  {3, kSteel, 5}, {4, 200008, 4}, {5, kSilk, 1},
                      {6, kIron, 1}, {7, kSteel, 1}, {8, kSteel, 1}, {9, kSteel, 1}, {10, kSteel, 1}};
    WorldServer server(folder_, {}, StartWith(bag));
    Player p(server.port());
    ASSERT_TRUE(Enter(p, "smith", "合成者", 1));
    auto combine = [&](const std::vector<int32_t>& keys) {
        p.Forget();
        net::Msg0858 m;
        for (int32_t k : keys) m.itemKeys.push_back(k);
        p.Send(m);
        auto reply = p.WaitFor(net::Msg0859::kMessageId);
        return reply ? reply->code : 99;
    };
    const std::vector<std::vector<int32_t>> refused = {
        {0, 1, 2, 5},      // four
        {0, 0, 1, 2, 5},   // a slot twice
        {0, 1, 2, 5, 11},  // an empty slot
        {0, 1, 2, 5, 4},   // a stone
        {0, 1, 2, 5, 3},   // mixed qualities
        {3, 7, 8, 9, 10},  // quality 3: no next one in the table
    };
    for (const auto& keys : refused) {
        SCOPED_TRACE("keys from " + std::to_string(keys.front()) + ", " + std::to_string(keys.size()));
        EXPECT_EQ(combine(keys), kRefused);
        EXPECT_FALSE(p.Kept(net::Msg0039::kMessageId)) << "nothing taken";
    }
    // The first is 精铁 (slot 0 of the mount): 百炼钢 comes.
    p.Forget();
    net::Msg0858 five;
    for (int32_t k : {1, 0, 2, 5, 6}) five.itemKeys.push_back(k);
    p.Send(five);
    auto gone = p.Next<net::Msg0039>([](const net::Msg0039& m) { return m.container == 2; });
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->entries.size(), 5u);
    auto made = p.Next<net::Msg0040>([](const net::Msg0040& m) { return m.container == 2; });
    ASSERT_TRUE(made);
    EXPECT_GE(SlotOf(*made, kSteel), 3) << "onto a stack of it";
    auto result = p.Next<net::Msg0859>();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->value, kSteel);
    EXPECT_TRUE(p.WaitFor(fn::kModule21ReopenReplyId));

    p.Forget();
    p.SendRaw(kSceneReady, {});
    auto after = p.Next<net::Msg0035>([](const net::Msg0035& m) { return m.container == 2; });
    ASSERT_TRUE(after);
    std::map<int32_t, std::pair<int32_t, int32_t>> slots;
    for (const auto& e : after->entries) slots[e->index] = {e->itemId, e->amount};
    EXPECT_EQ(slots[0], std::make_pair(kIron, 2));
    EXPECT_FALSE(slots.count(1));
    EXPECT_EQ(slots[2], std::make_pair(kSilk, 1));
    int32_t steel = 0;
    for (const auto& [slot, item] : slots)
        if (item.first == kSteel) steel += item.second;
    EXPECT_EQ(steel, 5 + 4 + 1);
    EXPECT_FALSE(slots.count(5));
    EXPECT_FALSE(slots.count(6));
}

}  // namespace mount_test
}  // namespace
