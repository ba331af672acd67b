// A UI part that can show a small number badge at its top right: a sprite
// with the count on it. The code-built icon cell derives from it. The badge
// is made on the first SetBadgeCount; a count below 1 hides it, a count of
// 100 or more shows kManyText (the stored count stays as it is).
#pragma once

#include <cstdint>
#include <string>

#include "ui/widgets/UIBehaviourBase.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit

namespace ui {

class BadgeBehaviour : public UIBehaviourBase {
public:
    static constexpr const char* kBadgeSprite = "dev_icon_gold";
    static constexpr const char* kManyText = "99+";

    void SetBadgeCount(int32_t count);
    int32_t GetValue() const { return value; }
    // Destroys the badge sprite and its label; the next count makes new ones.
    void ClearBadge();

    engine::Handle<uikit::UIAtlasSprite> badgeSprite;
    int32_t value = 0;
    engine::Handle<uikit::UILabel> badgeLabel;
    int32_t count = 0;
};

}  // namespace ui
