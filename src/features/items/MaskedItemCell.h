// Item cells that can grey their item out: while masked, a dark,
// half-transparent sprite covers the icon and taps are ignored. The
// cooldown cell takes part in the cooldown display and the quick use of the
// feature dispatcher; the tagged cell carries a text and a number for its
// owner. A mask sprite is made by the subclass that needs one (the cooldown
// cell when it first shows progress); without one the mask shows nothing.
//
//   cell->SetMasked(true);
//   cell->RefreshMask();   // owners refresh after setting
#pragma once

#include <cstdint>
#include <string>

#include "ui/widgets/ItemIconCell.h"

namespace uikit {
class UILabel;
class UILegacyFilledSprite;
}  // namespace uikit

namespace features {

class MaskedItemCell : public ui::ItemIconCell {
public:
    // The mask's size over a freshly loaded icon (the dispatcher's default
    // icon size).
    static constexpr int32_t kIconSize = 70;

    bool masked = false;
    engine::Handle<uikit::UILegacyFilledSprite> maskSprite;
    // The collider is enabled only while this and the button's touchable
    // flag are both set.
    bool colliderGate = true;

    void Build() override;
    void CreateSprite() override;
    void LoadIcon(const std::string& path) override;
    void ApplyLayout() override;
    void Clear() override;
    // A masked cell ignores the tap.
    void OnTap() override;
    // Invisible (fill 0) while unmasked; full and in the mask colour while
    // masked; nothing without a mask sprite.
    void RefreshMask();
    bool IsMasked() const { return masked; }
    // Only stores; callers refresh afterwards.
    void SetMasked(bool value) { masked = value; }
    // Called by the main screen and several features; does nothing.
    void Touch() {}

protected:
    void ApplyColliderRule();
};

class CooldownItemCell : public MaskedItemCell {
public:
    // The name under which the cell's quick use schedules its delayed call.
    static constexpr const char* kQuickUseCall = "QuickUseStep";
    static inline int32_t callCount = 0;

    bool progressShown = false;
    engine::Handle<uikit::UILabel> label;
    int32_t quickUse = 0;

    void Clear() override;
    void SetData(const ui::ItemRef& item) override;
    // Releases the icon, forgets (does not destroy) the mask sprite and
    // cancels the pending quick-use call.
    void Release() override;
    void ClearProgress();
    // Deactivates (does not destroy) the dispatcher's quick-use marker.
    static void HideQuickUseMarker();
};

class TaggedItemCell : public MaskedItemCell {
public:
    const std::string& GetTag() const { return tag_; }
    void SetTag(std::string value) { tag_ = std::move(value); }
    void SetNumber(int32_t value) { number_ = value; }
    int32_t Number() const { return number_; }

private:
    std::string tag_;
    int32_t number_ = 1;
};

}  // namespace features
