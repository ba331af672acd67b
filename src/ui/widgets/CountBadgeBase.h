// The base of the icon widgets that can show a number badge: a small sprite
// with the count on it in the cell's top right corner, made on first use.
#pragma once

#include <cstdint>

#include "ui/widgets/UIBehaviourBase.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace ui {

class CountBadgeBase : public UIBehaviourBase {
public:
    static constexpr const char* kOverHundredText = "99+";

    engine::Handle<uikit::UIAtlasSprite> badgeSprite;
    int32_t badgeFlag = 0;
    engine::Handle<uikit::UILabel> numberLabel;
    int32_t count = 0;

    // Shows the count on the badge; below 1 hides the badge.
    void SetCount(int32_t value);
    // Destroys the badge sprite and forgets the label.
    void ClearBadge();
};

}  // namespace ui
