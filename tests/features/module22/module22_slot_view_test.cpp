// A player slot of Module22's tab A: the model built from the player's
// record.
#include "Module22TestFixture.h"
#include "features/module22/Module22SlotView.h"

TEST(Module22Rules, ASlotsModelIsBuiltFromThePlayersRecord) {
    net::Msg0327 p;
    p.playerId = 12;
    p.playerClass = 2;
    p.modelNumber = 5;
    p.lookA = 7;
    p.lookB = 8;
    p.lookC = 31;
    p.lookD = 47;
    p.effectLevel = 6;
    p.lookRecord = std::make_unique<net::Msg1029>();
    p.lookRecord->second = 4;
    p.lookE = 9;
    p.lookItemA2 = 3000101;
    p.lookItemB11 = 3000404;
    auto d = Module22SlotView::PlayerDataOf(p);
    EXPECT_EQ(d->ModelName, std::optional<std::string>("25"));
    EXPECT_EQ(d->Field6, 2);
    EXPECT_FALSE(d->InScene);
    EXPECT_EQ(d->Kind, framework::EntityKind::Kind259);
    EXPECT_EQ(d->ExtraText, std::optional<std::string>(""));
    // The fourth look value is taken in tens, from 1.
    const std::vector<int32_t> values{d->Field31, d->Field32, d->Field40, d->Field41Step, d->Field42};
    EXPECT_EQ(values, (std::vector<int32_t>{7, 8, 31, 5, 6}));
    const scene::PlayerLook* look = scene::FindLook(*d);
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->bodyClass, 2);
    EXPECT_EQ(look->piece, std::optional<int32_t>(4));
    EXPECT_EQ(look->trailId, 9);
    // Equipment: field 20 is the first table's outfit, 17 the second's held
    // item; fields left at 0 add nothing.
    ASSERT_EQ(d->ItemsA.size(), 1u);
    ASSERT_EQ(d->ItemsB.size(), 1u);
    EXPECT_EQ(d->ItemsA.at(scene::PlayerLook::kOutfitSlot)->IdText, "3000101");
    EXPECT_EQ(d->ItemsB.at(scene::PlayerLook::kHeldSlot)->IdText, "3000404");
    p.lookRecord.reset();
    EXPECT_FALSE(scene::FindLook(*Module22SlotView::PlayerDataOf(p))->piece);
    EXPECT_EQ(Module22SlotView::ModelPosition(2).y, 104);
    EXPECT_EQ(Module22SlotView::ModelPosition(3).y, 90);
}
