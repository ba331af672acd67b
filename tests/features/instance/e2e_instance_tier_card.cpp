// The tier cards of the side panels: the cleared stamp and the darkening
// below their level.
#include "InstanceServerFixture.h"
#include "features/instance/InstanceTierCard.h"

// Panel A's cards show the cleared stamp for a record whose field 4 is
// exactly 1 and the tier's cost; a card is darkened when its picture arrives
// only while the own level is below the tier's (40 is tier 2's level).
TEST_P(InstanceWindows, TierCardsStampClearedTiersAndDarkenOnlyBelowTheirLevel) {
    SetOwnLevel(40);
    JsonValue& panelA = InstanceTable::Get().AsObject()[InstanceTabs::Panel(1)];
    panelA.AsObject().Set("22000", JsonValue(framework::JsonObject{{"4", 1}}));
    panelA.AsObject().Set("22010", JsonValue(framework::JsonObject{{"4", 2}}));
    struct Case {
        int32_t panel, tier;
        bool stamp, darkened;
    };
    const Case cases[] = {{1, 1, true, false}, {1, 2, false, false}, {2, 2, false, false}, {3, 3, false, true}};
    std::vector<engine::Handle<InstanceTierCard>> cards;
    for (const Case& c : cases) {
        engine::Handle<engine::GameObject> go = engine::GameObject::Create("card");
        go->transform()->SetParent(root_->transform(), false);
        engine::Handle<InstanceTierCard> card;
        if (c.panel == 1) card = go->AddComponent<InstanceTierCardA>();
        if (c.panel == 2) card = go->AddComponent<InstanceTierCardB>();
        if (c.panel == 3) card = go->AddComponent<InstanceTierCardC>();
        card->tierIndex = c.tier;
        cards.push_back(card);
    }
    Pump(2);
    for (size_t i = 0; i < cards.size(); ++i) {
        const Case& c = cases[i];
        InstanceTierCard* card = cards[i].get();
        SCOPED_TRACE(std::to_string(c.panel) + "/" + std::to_string(c.tier));
        ASSERT_TRUE(card->nameLabel);
        EXPECT_EQ(card->TierMap(), 21000 + 1000 * c.panel + 10 * (c.tier - 1));
        EXPECT_EQ(card->nameLabel->GetText(), InstanceRules::TierName(c.tier));
        EXPECT_EQ(card->levelLabel->GetText(),
                  InstanceRules::LevelText(InstanceRules::TierLevel(card->Node(), c.tier)));
        EXPECT_EQ(bool(card->stamp), c.stamp);
        EXPECT_EQ(bool(card->costLabel), c.panel == 1) << "only panel A has the cost line";
        EXPECT_EQ(card->nameLabel->GetGradientBottom(), InstanceRules::TierColor(c.tier));
        card->OnPictureLoaded("");
        EXPECT_EQ(card->nameLabel->GetGradientBottom() == engine::Color(0, 0, 0, 1), c.darkened);
    }
    EXPECT_EQ(cards[0]->costLabel->GetText(), framework::TextTable::GetText(n::kInstanceTextCost) + "1");
}
