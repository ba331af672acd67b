/*
 * Start builds the button under this object and sets it moving, then schedules DestroySelf through
 * the method name that the registration at the end binds.
 */
#include "features/module82/Module82FloatingMarker.h"

#include "engine/core/Reflection.h"
#include "engine/scene/Transform.h"
#include "features/module82/Module82Names.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/globals/HudScreenAnchors.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/tween/UIPropertyTweens.h"
#include "uikit/tween/UITweenBase.h"

namespace features {

using engine::Vector3;

void Module82FloatingMarker::Start() {
    Vector3 anchor{};
    if (engine::GameObject* a = ui::HudScreenAnchors::BottomRightAnchor.get()) anchor = a->transform()->localPosition();
    // Without an anchor object the base stays zero, and the button is asked for at (-400, 150).
    marker = ui::UIFactory::CreateButton(gameObject(), names::kModule82FloatingMarkerSprite, anchor.x - 400,
                                         anchor.y + 150, nullptr, ui::UIAssets::GetSlot8());
    if (marker) {
        engine::Transform* t = marker->transform();
        t->SetLocalScale(Vector3(0.2f, 0.2f, 1));
        // The target is relative to the button's current local position.
        uikit::UIPositionTween::Begin(marker->gameObject(), kRiseSeconds, t->localPosition() + Vector3(0, 50, 0));
        uikit::UIScaleTween::Begin(marker->gameObject(), kRiseSeconds, Vector3(1, 1, 1));
    }
    // Outside the check, so the object goes even when no button was created.
    Invoke(kDestroyMethod, kLifeSeconds);
}

void Module82FloatingMarker::DestroySelf() { engine::Object::Destroy(gameObject()); }

void RegisterModule82FloatingMarker() {
    // Invoke passes this same name constant; keep both in step.
    engine::Class<Module82FloatingMarker>(Module82FloatingMarker::kClassName)
        .Method(Module82FloatingMarker::kDestroyMethod, &Module82FloatingMarker::DestroySelf);
}

}  // namespace features
