/*
 * Layers the mask and the collider rule over the base cell: each override of a build, layout, icon
 * or clear step runs the inherited version first and then adjusts its own part. The mask sprite
 * may not exist, so its uses are guarded.
 */
#include "ui/widgets/MaskedItemCell.h"

#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "uikit/UIAtlasSprite.h"

namespace ui {

void MaskedItemCell::ApplyColliderRule() {
    // Changing colliderGate alone has no effect until this runs again, as it does after a build or
    // a layout.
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
    if (!fillSprite) return;
    fillSprite->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    fillSprite->SetDimensions(kIconSize, kIconSize);
}

void MaskedItemCell::ApplyLayout() {
    ItemIconCell::ApplyLayout();
    // A layout after LoadIcon replaces the fixed icon size with the cell's own.
    if (fillSprite) {
        fillSprite->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        fillSprite->SetDimensions(width, height);
    }
    ApplyColliderRule();
}

void MaskedItemCell::Clear() {
    ItemIconCell::Clear();
    // Reset before RefreshMask, which reads it; otherwise a cleared cell would stay dark.
    masked = false;
    RefreshMask();
}

void MaskedItemCell::OnTap() {
    if (!masked) ItemIconCell::OnTap();
}

void MaskedItemCell::RefreshMask() {
    if (!fillSprite) return;
    if (!masked) {
        fillSprite->SetFillAmount(0);
        return;
    }
    fillSprite->SetFillAmount(1);
    fillSprite->SetColor(kMaskColour);
}

}  // namespace ui
