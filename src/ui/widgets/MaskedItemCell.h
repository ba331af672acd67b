// Item cells that can grey their item out: while masked, a dark,
// half-transparent sprite covers the icon and taps are ignored. The mask
// sprite is made by the subclass that needs one (the cooldown cell when it
// first shows progress); without one the mask shows nothing. The tagged cell
// carries a text and a number for its owner.
//
//   cell->SetMasked(true);
//   cell->RefreshMask();   // owners refresh after setting
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "ui/widgets/ItemIconCell.h"

namespace uikit {
class UILegacyFilledSprite;
}  // namespace uikit

namespace ui {

class MaskedItemCell : public ItemIconCell {
public:
    // The mask's size over a freshly loaded icon (the dispatcher's default
    // icon size).
    static constexpr int32_t kIconSize = 70;
    // Black at half opacity.
    static inline const engine::Color kMaskColour{0, 0, 0, 0.5f};

    bool masked = false;
    // The mask sprite (the cooldown cell's progress fill).
    engine::Handle<uikit::UILegacyFilledSprite> fillSprite;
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

protected:
    void ApplyColliderRule();
};

class TaggedItemCell : public MaskedItemCell {
public:
    void SetTag(std::string value) { tag_ = std::move(value); }
    void SetNumber(int32_t value) { number_ = value; }

private:
    std::string tag_;
    int32_t number_ = 1;
};

}  // namespace ui
