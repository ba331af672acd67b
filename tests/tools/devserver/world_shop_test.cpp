// The world's shop: a purchase the bag cannot hold is refused before any
// money moves.
#include "WorldFixture.h"
#include "features/names/FeatureNames.h"

namespace {

using namespace support;

class WorldShop : public WorldFixture {};

// Swords do not stack: a purchase of one more than the bag's free slots is
// refused with the full bag's code and takes nothing; one that fills them
// is paid and arrives whole; then one more is refused again.
TEST_F(WorldShop, APurchaseTheBagCannotHoldIsRefusedBeforeAnyMoneyMoves) {
    constexpr int32_t kSword = 200101, kPrice = 20, kStart = 1200, kBagSlots = 60;
    WorldServer server(folder_);
    Player p(server.port());
    ASSERT_TRUE(Enter(p, "buyer", "买家", 1));
    const Holdings start = HoldingsOf(p);
    ASSERT_EQ(start.money, kStart);
    ASSERT_TRUE(start.bag);
    const int32_t free = kBagSlots - int32_t(start.bag->entries.size());
    ASSERT_GT(free, 1);
    struct Step {
        int32_t times;
        int32_t code;
        int32_t swords;  // held after it
    } steps[] = {
        {free + 1, features::names::kCodeBagFull, 0}, {free, 0, free}, {1, features::names::kCodeBagFull, free}};
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.times) + " swords");
        p.Forget();
        Buy(p, 11, kSword, step.times);
        auto reply = p.WaitFor(368);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->code, step.code);
        // The map's entry again brings the wallet and the bag as they are.
        p.SendRaw(kSceneReady, {});
        const Holdings now = HoldingsOf(p);
        EXPECT_EQ(now.Count(kSword), step.swords);
        EXPECT_EQ(now.money, kStart - kPrice * step.swords);
    }
}

}  // namespace
