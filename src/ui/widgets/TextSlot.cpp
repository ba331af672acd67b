/*
 * Puts a labelled sprite button together from code and keeps its look in step with its fields.
 * Build reads the stored values, creates the sprite, label, collider and click relay, and ends in
 * SetGreyed to apply the stored state. After that the label and grey setters act on the live parts
 * through handles, which Clear empties again.
 */
#include "ui/widgets/TextSlot.h"

#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "framework/sound/SoundFacade.h"
#include "ui/UIFactory.h"
#include "ui/widgets/WidgetNames.h"

namespace ui {

using engine::Color;
using engine::Vector3;

const Color TextSlot::kYellow(1, 0.92156863f, 0.015686275f, 1);
const Color TextSlot::kGreyText(0.5f, 0.5f, 0.5f, 1);

std::string TextSlot::Shown() const {
    // The field keeps the raw text and the wrapping is added on the way to the label, so a text
    // read back and set again is not wrapped twice.
    return decorateText ? std::string(widgets::kDecorOpen) + text + widgets::kDecorClose : text;
}

void TextSlot::MakeLabel() {
    label = UIFactory::CreateLabel(gameObject(), kLabelPlaceholder, 0, 0, 100, 30, 20);
    label->SetSpacingX(2);
    label->SetPivot(uikit::UIElementPivot::Center);
    label->gameObject()->SetName(kLabelName);
    // Two above the sprite, so the default depth of 2 puts the label at 4.
    label->SetDepth(depth + 2);
    label->transform()->SetLocalPosition(Vector3(0, 0, 0));
}

void TextSlot::Build() {
    engine::GameObject* go = gameObject();
    sprite = UIFactory::CreateSprite(go, normalSprite, 0, 0, 0, width, height);
    // 1 x 1 keeps the sprite's own pixel size.
    if (width != 1 || height != 1) sprite->SetDimensions(width, height);
    sprite->gameObject()->SetName(kSpriteName);
    sprite->SetDepth(depth);
    sprite->SetSpriteType(uikit::UISpriteType::Sliced);
    MakeLabel();
    if (decorateText) {
        label->SetColor(kYellow);
        label->SetEffectStyle(2);
    } else {
        label->SetColor(Color::white);
        label->SetEffectStyle(1);
    }
    label->SetEffectColor(Color(0, 0, 0, 1));
    label->SetText(Shown());
    // 2 is the field's default and leaves the style picked above, so a plain label keeps 1; a
    // stored 3 would replace either choice.
    if (labelEffectStyle != 2) label->SetEffectStyle(labelEffectStyle);
    collider = go->AddComponent<engine::BoxCollider>();
    collider->SetSize(Vector3(float(width), float(height), 0));
    collider->SetCenter(Vector3(0, 0, 0));
    uikit::UIEventRelay* relay = uikit::UIEventRelay::Get(go);
    // What the slot held, then the owner's handler as it is now, then the
    // click sound.
    relay->onClick.Add(
        uikit::UIObjectEventHandler::Callback([atBuild = clickHandler](engine::GameObject* o) { atBuild(o); }));
    relay->onClick.Add(uikit::UIObjectEventHandler::Callback(this, &TextSlot::OnClick));
    // Has to come last: SetGreyed returns early without sprite and label, and it switches the
    // collider too.
    SetGreyed(greyed);
}

void TextSlot::OnClick(engine::GameObject*) { framework::SoundFacade::PlayClick(); }

void TextSlot::OnPress(bool pressed) {
    if (sprite) sprite->SetSpriteName(pressed ? pressedSprite : normalSprite);
}

// Only stores the size; Build is what hands it to the sprite and collider.
void TextSlot::SetSize(int32_t w, int32_t h) {
    width = w;
    height = h;
}

// An empty name copies normalSprite as it is at this call, so the normal name has to be set first.
void TextSlot::SetPressedSprite(const std::string& name) { pressedSprite = name.empty() ? normalSprite : name; }

void TextSlot::SetDisabledSprite(const std::string& name) { disabledSprite = name.empty() ? normalSprite : name; }

void TextSlot::SetPosition(float x, float y, float z) { transform()->SetLocalPosition(Vector3(x, y, z)); }

void TextSlot::SetLabelPosition(float x, float y, float z) {
    if (label) label->transform()->SetLocalPosition(Vector3(x, y, z));
}

void TextSlot::SetLabelText(const std::string& value) {
    text = value;
    if (label) label->SetText(Shown());
}

void TextSlot::SetLabelEffect(int32_t style) {
    labelEffectStyle = style;
    if (label) label->SetEffectStyle(style);
}

void TextSlot::SetGreyed(bool value) {
    greyed = value;
    if (!sprite || !label) return;
    if (value) {
        // With no disabled name stored, a tint marks the greyed state instead of another sprite.
        if (disabledSprite.empty())
            sprite->SetColor(0, 1, 1, 1);
        else
            sprite->SetSpriteName(disabledSprite);
    } else {
        // Greying changes either the name or the tint, so both are put back.
        sprite->SetSpriteName(normalSprite);
        sprite->SetColor(1, 1, 1, 1);
    }
    if (collider) collider->SetEnabled(!value);
    label->SetColor(value ? kGreyText : (decorateText ? kYellow : Color::white));
}

void TextSlot::RebuildLabel() {
    if (label) engine::Object::Destroy(label.get());
    MakeLabel();
    label->SetText(text);
}

void TextSlot::Clear() {
    if (sprite) {
        sprite->DestroySprite();
        sprite = {};
    }
    if (label) {
        label->SetText("");
        label = {};
    }
}

}  // namespace ui
