// Keyboard and controller navigation through the event camera's selection:
// while an object with a UIKeyFocusNav is selected, arrow keys and Tab move
// the selection to the neighbouring target, through explicit links or by
// searching the other targets in that direction. UILegacyButtonKeys is the
// older form with old-style links. UIKeyShortcut binds a key (with an
// optional modifier) to its object: it presses and clicks it, or selects it.
//
// Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "uikit/UIFastList.h"

namespace uikit {

struct UIKeyNavConstraint {
    static constexpr int None = 0, Vertical = 1, Horizontal = 2, Explicit = 3;
};

class UIKeyFocusNav : public engine::MonoBehaviour {
public:
    int constraint = UIKeyNavConstraint::None;
    engine::Handle<engine::GameObject> upTarget;
    engine::Handle<engine::GameObject> downTarget;
    engine::Handle<engine::GameObject> leftTarget;
    engine::Handle<engine::GameObject> rightTarget;
    engine::Handle<engine::GameObject> clickTarget;
    bool selectOnEnable = false;

    // The enabled targets.
    static UIFastList<engine::Handle<UIKeyFocusNav>>& navTargets();

    engine::GameObject* GetLeft();
    engine::GameObject* GetRight();
    engine::GameObject* GetUp();
    engine::GameObject* GetDown();
    engine::GameObject* FindInDirection(const engine::Vector3& direction, bool horizontal);
    static engine::Vector3 GetCenter(engine::GameObject* go);

    void OnEnable() override;
    void OnDisable() override;
    void OnKey(int key);
    void OnClick();
};

class UILegacyButtonKeys : public UIKeyFocusNav {
public:
    // Old-format links: other navigation components, whose objects the new
    // links take.
    engine::Handle<UIKeyFocusNav> legacyClick;
    engine::Handle<UIKeyFocusNav> legacyUp;
    engine::Handle<UIKeyFocusNav> legacyDown;
    engine::Handle<UIKeyFocusNav> legacyLeft;
    engine::Handle<UIKeyFocusNav> legacyRight;

    void UpgradeLinks();
    void OnEnable() override;
};

class UIKeyShortcut : public engine::MonoBehaviour {
public:
    struct Modifier {
        static constexpr int None = 0, Shift = 1, Control = 2, Alt = 3;
    };
    struct Action {
        static constexpr int PressAndClick = 0, Select = 1;
    };

    int key = 0;
    int modifier = Modifier::None;
    int action = Action::PressAndClick;

    bool IsModifierDown() const;
    void OnInputSubmitted();

    void Start() override;
    void Update() override;

private:
    bool ignoreNextKeyUp_ = false;
    bool hasInputField_ = false;
};

}  // namespace uikit
