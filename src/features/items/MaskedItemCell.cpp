/*
 * Keeps an icon cell's mask sprite and collider in step with the cell's state. The build, icon and
 * layout overrides let the base class work first and then reapply depth, mask size or collider
 * state. The cooldown cell uses the same sprite's fill for its progress, so masking and progress
 * share one value.
 */
#include "features/items/MaskedItemCell.h"

#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "scene/services/OverlayColours.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace features {

void MaskedItemCell::ApplyColliderRule() {
    if (collider) collider->SetEnabled(colliderGate && touchable);
}

void MaskedItemCell::Build() {
    ItemIconCell::Build();
    ApplyColliderRule();
}

void MaskedItemCell::CreateSprite() {
    ButtonView::CreateSprite();
    // The new element and the mask take their depths from the cell's.
    SetDepth(cellDepth);
}

void MaskedItemCell::LoadIcon(const std::string& path) {
    ButtonView::LoadIcon(path);
    if (!maskSprite) return;
    // A mask left at the layout's size would not match the new icon.
    maskSprite->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    maskSprite->SetDimensions(kIconSize, kIconSize);
}

void MaskedItemCell::ApplyLayout() {
    ItemIconCell::ApplyLayout();
    if (maskSprite) {
        maskSprite->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        maskSprite->SetDimensions(width, height);
    }
    ApplyColliderRule();
}

void MaskedItemCell::Clear() {
    ItemIconCell::Clear();
    masked = false;
    RefreshMask();
}

void MaskedItemCell::OnTap() {
    if (!masked) ItemIconCell::OnTap();
}

void MaskedItemCell::RefreshMask() {
    if (!maskSprite) return;
    if (!masked) {
        // Hides the mask by its fill and leaves the object active.
        maskSprite->SetFillAmount(0);
        return;
    }
    maskSprite->SetFillAmount(1);
    maskSprite->SetColor(scene::SweepMesh::kSharedMaskColour);
}

void CooldownItemCell::ClearProgress() {
    // The fill is reset only if progress was shown, so a plain mask survives.
    if (progressShown && maskSprite) maskSprite->SetFillAmount(0);
    progressShown = false;
    if (label) label->SetText("");
}

void CooldownItemCell::Clear() {
    ClearProgress();
    MaskedItemCell::Clear();
}

void CooldownItemCell::SetData(const ui::ItemRef& item) {
    ItemIconCell::SetData(item);
    ClearProgress();
}

void CooldownItemCell::Release() {
    ItemIconCell::Release();
    maskSprite = nullptr;
    // Otherwise the delayed call could still run on a released cell.
    CancelInvoke(kQuickUseCall);
}

void CooldownItemCell::HideQuickUseMarker() {
    if (auto& marker = FeatureJumpDispatcher::Instance().quickUseMarker) marker->SetActive(false);
}

}  // namespace features
