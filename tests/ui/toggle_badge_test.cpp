// The two-state toggle and the number badge, on the development skin.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "ui/RegisterTypes.h"
#include "ui/UIAssets.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/skin/SkinSprites.h"
#include "ui/widgets/BadgeBehaviour.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/TwoStateToggle.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace {

// SkinTest supplies the `root` that parts hang from; each test makes the widget it needs and reads
// its sprites and labels directly.
class ToggleBadges : public ui::test::SkinTest {
protected:
    // Gives a handle to a new T on an object of its own below `root`, so a test can destroy or
    // count that part's children without touching another's.
    template <class T>
    engine::Handle<T> Make() {
        auto o = engine::GameObject::Create("Part");
        o->transform()->SetParent(root->transform(), false);
        return o->template AddComponent<T>();
    }
};

TEST_F(ToggleBadges, ToggleShowsTheFirstSpriteForStateZeroOnly) {
    auto t = Make<ui::TwoStateToggle>();
    // The two sprites come into being with the first SetState, so naming them earlier throws
    // instead of being remembered for later.
    EXPECT_THROW(t->SetSprites("a", "b"), std::logic_error) << "nothing built yet";
    // Any state other than 0 shows the second sprite, negative ones included. The closing 0 proves
    // that the first sprite comes back.
    for (auto [state, firstShown] : {std::pair{0, true}, {1, false}, {2, false}, {-1, false}, {0, true}}) {
        t->SetState(state);
        EXPECT_EQ(t->first->gameObject()->activeSelf(), firstShown) << state;
        EXPECT_EQ(t->second->gameObject()->activeSelf(), !firstShown) << state;
    }
    // Five SetState calls have run by now; two children mean that the later calls reuse the pair
    // from the first.
    EXPECT_EQ(t->gameObject()->transform()->childCount(), 2) << "built once";
    EXPECT_EQ(t->first->width, 17);
    t->SetSprites(ui::skin::kIconGem, ui::skin::kTab);
    EXPECT_EQ(t->first->GetSpriteName(), ui::skin::kIconGem);
    EXPECT_EQ(t->first->width, 32) << "the sprite's own size";
    EXPECT_EQ(t->second->GetSpriteName(), ui::skin::kTab);
}

TEST_F(ToggleBadges, BadgeHidesBelowOneAndIsRebuiltAfterAClear) {
    auto b = Make<ui::BadgeBehaviour>();
    b->SetBadgeCount(5);
    ASSERT_TRUE(b->badgeSprite);
    EXPECT_EQ(b->badgeLabel->GetText(), "5");
    EXPECT_TRUE(b->badgeSprite->gameObject()->activeSelf());
    b->SetBadgeCount(99);
    EXPECT_EQ(b->badgeLabel->GetText(), "99");
    // Above the two-digit range the label switches to the fixed text, while `count` keeps the real
    // 150.
    b->SetBadgeCount(150);
    EXPECT_EQ(b->badgeLabel->GetText(), ui::BadgeBehaviour::kManyText);
    EXPECT_EQ(b->count, 150);
    // Kept to tell hiding from rebuilding: counts of 0 and -3 must leave this same sprite in
    // place, and the count after ClearBadge must bring another.
    auto sprite = b->badgeSprite;
    for (int hidden : {0, -3}) {
        b->SetBadgeCount(hidden);
        EXPECT_FALSE(b->badgeSprite->gameObject()->activeSelf()) << hidden;
        EXPECT_FALSE(b->badgeLabel->gameObject()->activeSelf()) << hidden;
        EXPECT_EQ(b->badgeSprite, sprite) << "hidden, not destroyed";
    }
    // Clearing empties both handles, and the next positive count builds sprite and label again
    // without any further setup.
    b->ClearBadge();
    EXPECT_FALSE(b->badgeSprite);
    EXPECT_FALSE(b->badgeLabel);
    b->SetBadgeCount(2);
    ASSERT_TRUE(b->badgeSprite);
    EXPECT_NE(b->badgeSprite.get(), sprite.get());
    EXPECT_EQ(b->badgeLabel->GetText(), "2");
}

// The icon cells carry the same badge: a 25 x 25 sprite and the count at
// (22, 23) in font 20, both children of the cell.
TEST_F(ToggleBadges, IconCellCarriesTheBadge) {
    auto cell = Make<ui::IconCell>();
    cell->SetBadgeCount(7);
    ASSERT_TRUE(cell->badgeSprite);
    ASSERT_TRUE(cell->badgeLabel);
    EXPECT_EQ(cell->badgeSprite->gameObject()->transform()->parent(), cell->gameObject()->transform());
    EXPECT_EQ(cell->badgeLabel->gameObject()->transform()->parent(), cell->gameObject()->transform());
    EXPECT_EQ(cell->badgeSprite->width, 25);
    EXPECT_EQ(cell->badgeLabel->GetFontSize(), 20);
    const auto at = cell->badgeLabel->transform()->localPosition();
    EXPECT_EQ(std::pair(at.x, at.y), std::pair(22.f, 23.f));
    EXPECT_EQ(cell->badgeLabel->GetText(), "7");
    // The badge's 7 is separate from the cell's own value, which stays 0.
    EXPECT_EQ(cell->GetValue(), 0);
}

}  // namespace
