/*
 * Keeps the wanted look in plain fields and brings the widgets into line with them. Start creates
 * the face, label, collider and event hooks; until then the widget handles are empty, so setters
 * store their value and skip the drawing. Setters that raise dirty are gathered into one Rebuild
 * at the next Update, while SetOn and SetDepth reach the widgets directly. Pointer events arrive
 * through the relay: a press goes to the owner's handler, a click drives the group logic.
 */
#include "ui/widgets/SwitchView.h"

#include <algorithm>
#include <map>

#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/sound/SoundFacade.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/skin/LiteralTable.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UITools.h"
#include "uikit/panel/UISpriteFrameAnimation.h"
#include "uikit/text/UILabel.h"

namespace ui {

SwitchView::SwitchView() : atlas(UIAssets::GetAtlasA()) {}

void SwitchView::ClearGroup(const std::string& name) { ToggleGroup::GetOrCreate(name)->ClearAll(); }

void SwitchView::SetSize(int32_t w, int32_t h) {
    width = w;
    height = h;
    dirty = true;
}

void SwitchView::SetText(const std::string& value) {
    text = value;
    dirty = true;
}

void SwitchView::SetEnabled(bool value) {
    if (value == enabled) return;
    enabled = value;
    dirty = true;
}

void SwitchView::SetColliderZ(float z) {
    colliderZ = z;
    dirty = true;
}

void SwitchView::SetOffset(float x, float y, float z) {
    offset = engine::Vector3(x, y, z);
    dirty = true;
}

// Before Start only the flag is stored; Start's ApplyState shows it later.
void SwitchView::SetOn(bool value) {
    if (value == on) return;
    on = value;
    if (sprite) ApplyState();
}

void SwitchView::SetDepth(int32_t value) {
    depth = value;
    if (sprite) sprite->SetDepth(depth);
    // The label sits one depth above the face so that the face does not cover it.
    if (label) label->SetDepth(depth + 1);
}

void SwitchView::SetPosition(int32_t x, int32_t y, int32_t z, int32_t labelLocalY) {
    transform()->SetLocalPosition(engine::Vector3(float(x), float(y), float(z)));
    if (label) label->transform()->SetLocalPosition(engine::Vector3(0, float(labelLocalY), 0.01f));
}

// Leaves the old group before joining the new one, so a switch belongs to one group at a time;
// naming the current group again changes nothing.
void SwitchView::SetGroup(const std::string& name) {
    if (group && *group == name) return;
    if (group) ToggleGroup::GetOrCreate(*group)->Remove(this);
    group = name;
    ToggleGroup::GetOrCreate(name)->Add(this);
}

void SwitchView::SetLabelOutline(bool outline) {
    // The style is not remembered, so this has an effect only once Start has made the label.
    if (!label) return;
    if (outline) {
        label->SetEffectStyle(uikit::UILabel::Effect::Outline);
        label->SetEffectColor(engine::Color(0.51111114f, 0.25777778f, 0.08444444f, 1));
    } else {
        label->SetEffectStyle(uikit::UILabel::Effect::None);
    }
}

void SwitchView::SetGray(bool value) {
    gray = value;
    // Without a face there is nothing to colour yet; the pending flag makes Start call this again
    // once the face exists.
    if (!sprite) {
        grayPending = true;
        return;
    }
    if (value) sprite->SetColor(engine::Color(0.5f, 0.5f, 0.5f, 1));
}

void SwitchView::ApplyTint(bool highlight) {
    if (!sprite) return;
    sprite->SetColor(highlight ? engine::Color(0, 255, 255, 255) : engine::Color(1, 1, 1, 1));
}

void SwitchView::PlayClickSound() { framework::SoundFacade::PlayClick(); }

void SwitchView::ShowPart(const char* part) {
    const std::string& name = LiteralTable::Get(skinName, part);
    if (sprite) sprite->SetSpriteName(name);
    // The pointer-state component gets the same name, so its looks agree with the face after a
    // state change.
    if (imageState) imageState->SetNames(name);
}

void SwitchView::ApplyState() { ShowPart(on ? kOnPart : kOffPart); }

void SwitchView::Start() {
    transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    sprite = uikit::UITools::CreateWidget<uikit::UILegacySlicedSprite>(gameObject());
    sprite->SetDepth(depth);
    sprite->gameObject()->SetName(kFaceName);
    sprite->SetAtlas(atlas);
    sprite->SetSpriteName(LiteralTable::Get(skinName, kOffPart));
    sprite->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    sprite->transform()->SetLocalScale(engine::Vector3(float(width), float(height), 1));
    {
        // Without the alternate bitmap font the label draws with the shared
        // text font; before, it was left out and every tab showed blank.
        label = UIFactory::CreateLabel(gameObject(), kLabelName, 0, 0, 100, 30, 20);
        label->gameObject()->SetName(kLabelName);
        if (uikit::UIFont* font = UIAssets::GetFontAlt()) label->SetBitmapFont(font);
        label->SetText(text);
        label->SetRawPivot(uikit::UIElementPivot::Center);
        label->SetEffectStyle(uikit::UILabel::Effect::None);
        label->SetColor(engine::Color(0, 0, 0, 1));
        label->transform()->SetLocalPosition(engine::Vector3(0, float(labelY), -0.1f));
        label->SetFontSize(24);
    }
    // Must come after the face is created, or SetGray would only mark itself pending again.
    if (grayPending) {
        SetGray(gray);
        grayPending = false;
    }
    collider = uikit::UITools::AddBoxCollider(gameObject());
    uikit::UIEventRelay* relay = uikit::UIEventRelay::Get(gameObject());
    relay->onPress.Add(uikit::UIBoolEventHandler::Callback(this, &SwitchView::OnPress));
    relay->onClick.Add(uikit::UIObjectEventHandler::Callback(this, &SwitchView::OnClick));
    // Added before ApplyState below, so that it receives the first sprite name together with the
    // face.
    imageState = gameObject()->AddComponent<ImageStateButton>();
    imageState->target = sprite;
    ApplyState();
    SetDepth(depth);
}

void SwitchView::Rebuild() {
    if (label) label->SetText(text);
    if (enabled)
        ApplyState();
    else
        ShowPart(kDisabledPart);
    if (sprite) {
        sprite->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        sprite->MakePixelPerfect();
        // Comes after MakePixelPerfect so that the configured size is the one that stands.
        sprite->SetDimensions(width, height);
    }
    if (collider) {
        // A disabled switch takes no pointer hits, which is why OnPress and OnClick need no check
        // of enabled.
        collider->SetEnabled(enabled);
        collider->SetCenter(engine::Vector3(0, 0, colliderZ));
        collider->SetSize(engine::Vector3(float(width), float(height), 0));
    }
    dirty = false;
}

void SwitchView::Update() {
    if (dirty) Rebuild();
    // 1 asks for the highlight, 2 for plain white and 0 for nothing. A request made before the
    // face exists waits here until it can be applied.
    if (tintPending != 0 && sprite) {
        ApplyTint(tintPending == 1);
        tintPending = 0;
    }
}

// The group holds this object by pointer, so it must leave before it goes away.
void SwitchView::OnDestroy() {
    grayPending = false;
    if (group) ToggleGroup::GetOrCreate(*group)->Remove(this);
}

void SwitchView::OnPress(engine::GameObject* go, bool pressed) {
    // The relay reports press and release alike; only the press is passed on, and a switch without
    // a handler ignores it.
    if (pressed && pressHandler) pressHandler.Invoke(go);
}

void SwitchView::Select() {
    // Clearing comes first because it turns this member off too; in the other order the switch
    // would end up off.
    if (group) ClearGroup(*group);
    SetOn(true);
}

void SwitchView::OnClick(engine::GameObject*) {
    if (group) {
        // A click on the member that is already on does nothing, so clicking cannot leave the
        // group with none on.
        if (!on) Select();
    } else if (!on && clickSound) {
        PlayClickSound();
    }
}

}  // namespace ui
