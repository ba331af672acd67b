/*
 * Builds an icon and a label under its own object and applies changed settings to them at most
 * once per frame. Most setters only store a value and set dirty; Update then calls Rebuild, which
 * writes text, colour, position, size and sprite together. The label's effect style has a flag of
 * its own, so changing it does not cause a rebuild. Position, depth and the icon's visibility take
 * effect at once.
 */
#include "ui/widgets/RebuildWidget.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/widgets/WidgetNames.h"
#include "uikit/UITools.h"

namespace ui {

using engine::Vector3;

void RebuildWidget::Build() {
    transform()->SetLocalScale(Vector3(1, 1, 1));
    Vector3 p = transform()->localPosition();
    transform()->SetLocalPosition(Vector3(p.x, p.y, 0));
    icon = UIFactory::CreateAtlasSprite(gameObject(), 0, 0, -0.01f, 3, 0);
    icon->SetDepth(depth);
    // This also sets dirty, so the first Update replaces the placeholder with values stored before
    // Build.
    SetIconVisible(iconVisible);
    if (uikit::UIFont* font = UIAssets::GetFontAlt()) {
        label = uikit::UITools::CreateWidget<uikit::UILabel>(gameObject());
        label->gameObject()->SetName(kLabelName);
        label->SetBitmapFont(font);
        label->SetText(kLabelPlaceholder);
        label->crispness = 0;
        label->SetEffectStyle(1);
        // The pivot is read only here, so SetLabelPivot has to be called before Build to have an
        // effect.
        label->SetPivot(labelPivot);
        label->transform()->SetLocalPosition(Vector3(float(labelOffsetX), 0, 0));
        label->transform()->SetLocalScale(Vector3(20, 20, 1));
    }
}

void RebuildWidget::Rebuild() {
    // Returning before dirty is cleared keeps the request pending until there is a label.
    if (!label) return;
    label->SetText(text);
    label->SetColor(color);
    // With the icon hidden the label moves to x 0 and takes its place; otherwise it stands
    // labelOffsetX to the right, 22 by default.
    label->transform()->SetLocalPosition(Vector3(iconVisible ? float(labelOffsetX) : 0.0f, -1, 0));
    label->SetFontSize(fontSize);
    if (icon) {
        // The kind is the end of the sprite name, so kind 3 asks for the prefix followed by "3".
        // The size is fitted afterwards because it depends on the chosen sprite.
        icon->SetSpriteName(std::string(widgets::kKindIconPrefix) + std::to_string(kind));
        icon->MakePixelPerfect();
    }
    dirty = false;
    ++rebuilds;
}

void RebuildWidget::Update() {
    if (dirty) Rebuild();
    if (effectDirty && label) {
        effectDirty = false;
        label->SetEffectStyle(effectStyle);
    }
}

void RebuildWidget::SetIconVisible(bool visible) {
    if (icon) icon->gameObject()->SetActive(visible);
    iconVisible = visible;
    dirty = true;
}

void RebuildWidget::SetFloats(float r, float g, float b, float a) {
    color = engine::Color(r, g, b, a);
    dirty = true;
}

void RebuildWidget::SetObject(const std::string& value) {
    text = value;
    dirty = true;
}

void RebuildWidget::SetKind(int32_t value) {
    kind = value;
    dirty = true;
}

void RebuildWidget::SetPosition(float x, float y, float z) { transform()->SetLocalPosition(Vector3(x, y, z)); }

void RebuildWidget::SetDepth(int32_t value) {
    depth = value;
    if (icon) icon->SetDepth(value);
}

void RebuildWidget::SetInt(int32_t style) {
    if (style == effectStyle) return;
    effectStyle = style;
    effectDirty = true;
}

}  // namespace ui
