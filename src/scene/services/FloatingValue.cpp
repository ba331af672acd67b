/*
 * Shows a signed amount as an icon, a sign and digit sprites that can rise together. Start creates
 * the three parts; a Show that comes earlier is stored and replayed at the end of Start. The parts
 * are reused, so Show sets positions, sizes and visibility anew on each call. StartRise moves the
 * whole object and is called separately from Show.
 */
#include "scene/services/FloatingValue.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/scene/Transform.h"
#include "scene/services/NumberSprites.h"
#include "tween/TweenTypes.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/util/GameObjectUtil.h"
#include "uikit/UIAtlasSprite.h"

namespace scene {

using engine::Vector3;

void FloatingValue::Start() {
    icon = ui::UIFactory::CreateButton(gameObject(), kIconSprite1, -60, 0);
    icon->SetDepth(100);
    sign = ui::UIFactory::CreateButton(gameObject(), kSignSprite, 0, 0, nullptr, ui::UIAssets::GetSlot8());
    sign->transform()->SetLocalPosition(Vector3(0, 0, -200));
    sign->SetDepth(100);
    number = ui::UIFactory::AddChildComponent<NumberSprites>(gameObject(), 0, 0, 0);
    number->digitWidth = 22;
    number->transform()->SetLocalRotation(ui::RotationTable::Rotations[9]);
    number->SetDepth(100);
    // Must be set before the replay below, or Show would only store the values again.
    started = true;
    if (hasPending) {
        Show(pendingValue, pendingKind, "");
        hasPending = false;
    }
}

void FloatingValue::Show(int32_t value, int32_t kind, const std::string& iconName) {
    if (!started) {
        // One request is kept, so a later early call replaces the earlier one.
        pendingValue = value;
        pendingKind = kind;
        hasPending = true;
        return;
    }
    // Keeps the index inside the eight sprite sets: kind 9 or -1 uses set 0. The icon choice below
    // still compares the original kind.
    const std::size_t k = kind >= 0 && kind < 8 ? std::size_t(kind) : 0;
    gameObject()->SetActive(true);
    // Hides the icon and restores its place first, since an earlier call with kind 7 may have
    // shown and moved it.
    icon->gameObject()->SetActive(false);
    icon->transform()->SetLocalPosition(iconPosition);
    number->transform()->SetLocalPosition(numberPosition);
    positive = value >= 1;
    nonZero = value != 0;
    if (kind == 7) {
        icon->SetSpriteName(kIconSprite3);
        icon->gameObject()->SetActive(true);
        icon->transform()->SetLocalPosition(Vector3(-85, -10, 0));
    } else if (kind == 3) {
        icon->SetSpriteName(kIconSprite2);
        icon->gameObject()->SetActive(true);
    } else if (kind == 2) {
        icon->SetSpriteName(kIconSprite1);
        icon->gameObject()->SetActive(true);
    } else if (!iconName.empty()) {
        icon->SetSpriteName(iconName);
    }
    if (kind == 2) {
        number->SetDigitSize(digitWidth + 2, digitHeight + 2);
        number->digitWidth = 23;
    } else {
        // Puts back the normal size after a kind 2 value, whose digits are 2 larger each way.
        number->SetDigitSize(digitWidth, digitHeight);
        number->digitWidth = 22;
    }
    if (value >= 1)
        sign->SetSpriteName(FloatingValueSprites::kPlusSigns[k]);
    else if (value < 0)
        sign->SetSpriteName(FloatingValueSprites::kMinusSigns[k]);
    // Follows the choice of sprites, because the size is taken from the sprite in use.
    sign->MakePixelPerfect();
    icon->MakePixelPerfect();
    sign->gameObject()->SetActive(value != 0);
    number->gameObject()->SetActive(value != 0);
    number->spritePrefix = FloatingValueSprites::kDigitPrefixes[k];
    // The magnitude in 64 bits: the lowest value has no 32-bit one.
    number->Show(int32_t(std::min<int64_t>(std::llabs(int64_t(value)), INT32_MAX)));
}

tween::ArgTablePtr FloatingValue::TweenOptions() {
    // Built on the first call and reused: a move of half a second to the local position (0, 0,
    // 110).
    if (!tweenOptions)
        tweenOptions = tween::TweenEngine::BuildArgs({"duration", 0.5f, "easing", "circout",  // easing kind 19

                                                      "local", true, "position", Vector3(0, 0, 110)});
    return tweenOptions;
}

void FloatingValue::StartRise() {
    if (gameObject()) tween::TweenEngine::StartMove(engine::Handle<engine::GameObject>(gameObject()), TweenOptions());
}

void FloatingValue::Clear() {
    // The number does not exist until Start has run, so an earlier Clear does nothing.
    if (number) number->Clear();
}

}  // namespace scene
