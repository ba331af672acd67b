/*
 * Makes, fills, hides and destroys the count badge of a cell. Both parts are children of the
 * cell's own object, made on demand, and their handles tell whether they exist.
 */
#include "ui/widgets/BadgeBehaviour.h"

#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "ui/UIFactory.h"
#include "ui/widgets/WidgetNames.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace ui {

// Sprite and label are tested apart, so a missing one is made again without a second copy of the
// other. Both are made even for a count of 0, so the code below can use both handles untested and
// simply hides them.
void BadgeBehaviour::SetBadgeCount(int32_t newCount) {
    count = newCount;
    if (!badgeSprite) {
        badgeSprite = UIFactory::CreateButton(gameObject(), widgets::kCountBadgeSprite, 23, 23);
        badgeSprite->SetDimensions(25, 25);
        badgeSprite->SetDepth(1);
    }
    if (!badgeLabel) {
        badgeLabel = UIFactory::CreateLabel(gameObject(), "", 22, 23, 100, 30, 20);
        badgeLabel->SetOverflowMethod(0);
        badgeLabel->SetAlignment(2);
        badgeLabel->SetPivot(4);
        badgeLabel->transform()->SetLocalPosition(engine::Vector3(22, 23, 0));
        badgeLabel->SetDepth(2);
        badgeLabel->SetDimensions(20, 20);
        badgeLabel->SetText(std::to_string(count));
    }
    const bool shown = count >= 1;
    badgeSprite->gameObject()->SetActive(shown);
    badgeLabel->gameObject()->SetActive(shown);
    if (shown) badgeLabel->SetText(count < 100 ? std::to_string(count) : std::string(kManyText));
}

void BadgeBehaviour::ClearBadge() {
    if (badgeSprite) {
        engine::Object::Destroy(badgeSprite->gameObject());
        badgeSprite = nullptr;
    }
    // The label is a child of the cell, not of the sprite: it goes as well.
    if (badgeLabel) engine::Object::Destroy(badgeLabel->gameObject());
    badgeLabel = nullptr;
}

}  // namespace ui
