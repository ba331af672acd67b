/*
 * Turns finished box and mark sprites into a working check box on one object. The box must have
 * its size beforehand, as the hit area is computed from it: 30 x 30 gives 45 x 45.
 */
#include "ui/widgets/CheckBoxWiring.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Physics.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/interaction/UIToggleSwitch.h"

namespace ui {

CheckBoxParts WireCheckBox(engine::GameObject* go, uikit::UIAtlasSprite& box, uikit::UIAtlasSprite& mark, bool state,
                           const engine::Callback<void(bool)>& stateHandler,
                           const uikit::UIObjectEventHandler::Callback& clickHandler,
                           uikit::UIObjectEventHandler::Callback ownClick) {
    CheckBoxParts parts;
    parts.collider = go->AddComponent<engine::BoxCollider>();
    parts.collider->SetSize(engine::Vector3(float(box.GetWidth()) * 1.5f, float(box.GetHeight()) * 1.5f, 1));

    parts.checkBox = go->AddComponent<uikit::UILegacyCheckbox>();
    parts.checkBox->checkSprite = engine::Handle<uikit::UIElement>(&mark);
    // The start state is set before the owner's state handler is attached, so it is not reported
    // to that handler.
    parts.checkBox->SetChecked(state);
    if (stateHandler) parts.checkBox->onStateChange += stateHandler;

    uikit::UIEventRelay* relay = uikit::UIEventRelay::Get(go);
    if (clickHandler) relay->onClick += clickHandler;
    relay->onClick += std::move(ownClick);
    return parts;
}

}  // namespace ui
