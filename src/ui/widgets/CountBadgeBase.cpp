/*
 * Makes the badge on the first count and afterwards only rewrites and switches it. Sprite and
 * label are separate objects, each created when its handle is empty, so a SetCount after
 * ClearBadge builds them again.
 */
#include "ui/widgets/CountBadgeBase.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "ui/UIFactory.h"
#include "ui/widgets/WidgetNames.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace ui {

// The raw value is stored even when it is 0 or negative and the badge is hidden.
void CountBadgeBase::SetCount(int32_t value) {
    count = value;
    if (!badgeSprite) {
        badgeSprite = UIFactory::CreateButton(gameObject(), widgets::kCountBadgeSprite, 23, 23);
        badgeSprite->SetDimensions(25, 25);
        badgeSprite->SetDepth(1);
    }
    if (!numberLabel) {
        numberLabel = UIFactory::CreateLabel(gameObject(), "", 22, 23, 20, 20, 18);
        numberLabel->SetOverflowMethod(uikit::UILabel::Overflow::ShrinkContent);
        numberLabel->SetAlignment(2);
        numberLabel->SetPivot(uikit::UIElementPivot::Center);
        numberLabel->SetDimensions(20, 20);
        numberLabel->SetDepth(2);
    }
    const bool shown = value >= 1;
    badgeSprite->gameObject()->SetActive(shown);
    numberLabel->gameObject()->SetActive(shown);
    // 99 still prints as 99, while 100 is the first count to print as 99+.
    if (shown) numberLabel->SetText(value >= 100 ? kOverHundredText : std::to_string(value));
}

void CountBadgeBase::ClearBadge() {
    if (badgeSprite) engine::Object::Destroy(badgeSprite->gameObject());
    badgeSprite = {};
    numberLabel = {};
}

}  // namespace ui
