// The parts the code-built check boxes share once their box and mark
// sprites exist: a hit area one and a half times the box, the kit's check
// box showing the mark for the state, and the click relay.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "uikit/input/UIEventRelay.h"

namespace engine {
class BoxCollider;
class GameObject;
}  // namespace engine
namespace uikit {
class UIAtlasSprite;
class UILegacyCheckbox;
}  // namespace uikit

namespace ui {

struct CheckBoxParts {
    engine::Handle<engine::BoxCollider> collider;
    engine::Handle<uikit::UILegacyCheckbox> checkBox;
};

// Adds the parts to the object. The owner's handlers (either may be empty)
// come first: the state handler on the check box, the click handler on the
// relay before the widget's own click.
CheckBoxParts WireCheckBox(engine::GameObject* go, uikit::UIAtlasSprite& box, uikit::UIAtlasSprite& mark, bool state,
                           const engine::Callback<void(bool)>& stateHandler,
                           const uikit::UIObjectEventHandler::Callback& clickHandler,
                           uikit::UIObjectEventHandler::Callback ownClick);

}  // namespace ui
