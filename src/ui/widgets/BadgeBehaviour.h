// A UI part that can show a small number badge at its top right: a sprite
// with the count on it. The code-built icon cells derive from it, so every
// icon cell can carry a badge. The badge is made on the first SetBadgeCount;
// a count below 1 hides it, a count of 100 or more shows kManyText (the
// stored count stays as it is).
#pragma once

#include <cstdint>
#include <string>

#include "ui/widgets/UIBehaviourBase.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace ui {

class BadgeBehaviour : public UIBehaviourBase {
public:
    static constexpr const char* kManyText = "99+";

    void SetBadgeCount(int32_t count);
    // The int value subclasses set.
    int32_t GetValue() const { return badgeValue; }
    // Destroys the badge sprite and forgets its label; the next count makes new ones.
    void ClearBadge();

    engine::Handle<uikit::UIAtlasSprite> badgeSprite;
    int32_t badgeValue = 0;
    engine::Handle<uikit::UILabel> badgeLabel;
    int32_t count = 0;
};

}  // namespace ui
