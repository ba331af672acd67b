/*
 * Enabled navigation components enter themselves in one static list, which the directional search
 * walks. OnKey turns a key code into a neighbour through the four direction getters, which try
 * their explicit link first and search only if the constraint allows it, and hands the result to
 * UICamera as the new selection. UIKeyShortcut stays out of that list: it polls its own key each
 * frame and acts through UICamera's selection and messages.
 */
#include "uikit/interaction/UIKeyFocusNav.h"

#include <limits>

#include "engine/input/Input.h"
#include "engine/scene/Transform.h"
#include "uikit/UIElement.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/text/UIInput.h"

namespace uikit {
namespace {

constexpr int kTab = 9, kUp = 273, kDown = 274, kRight = 275, kLeft = 276;
constexpr int kRightShift = 303, kLeftShift = 304, kRightControl = 305, kLeftControl = 306, kRightAlt = 307,
              kLeftAlt = 308;

// An empty or inactive link counts as no link, so the direction getters fall through to their
// search.
engine::GameObject* ActiveLink(const engine::Handle<engine::GameObject>& link) {
    return link && link->activeInHierarchy() ? link.get() : nullptr;
}

}  // namespace

// The list is built on first use, so it does not depend on the order in which static objects are
// initialized.
UIFastList<engine::Handle<UIKeyFocusNav>>& UIKeyFocusNav::navTargets() {
    static UIFastList<engine::Handle<UIKeyFocusNav>> list;
    return list;
}

void UIKeyFocusNav::OnEnable() {
    navTargets().Add(engine::Handle<UIKeyFocusNav>(this));
    if (selectOnEnable) {
        engine::GameObject* selected = UICamera::GetSelectedObject();
        // Focus is taken only when no active object holds it, so of several components with
        // selectOnEnable the first keeps it. The scheme already reads Controller when the
        // selection changes.
        if (selected == nullptr || !selected->activeInHierarchy()) {
            UICamera::currentScheme = UIControlScheme::Controller;
            UICamera::SetSelectedObject(gameObject());
        }
    }
}

void UIKeyFocusNav::OnDisable() { navTargets().Remove(engine::Handle<UIKeyFocusNav>(this)); }

// An active link wins under any constraint. Vertical and Explicit rule out only the search, and
// null means there is nowhere to go.
engine::GameObject* UIKeyFocusNav::GetLeft() {
    if (engine::GameObject* go = ActiveLink(leftTarget)) return go;
    if (constraint == UIKeyNavConstraint::Vertical || constraint == UIKeyNavConstraint::Explicit) return nullptr;
    return FindInDirection(engine::Vector3(-1, 0, 0), true);
}

engine::GameObject* UIKeyFocusNav::GetRight() {
    if (engine::GameObject* go = ActiveLink(rightTarget)) return go;
    if (constraint == UIKeyNavConstraint::Vertical || constraint == UIKeyNavConstraint::Explicit) return nullptr;
    return FindInDirection(engine::Vector3(1, 0, 0), true);
}

// Mirrors the sideways getters, with Horizontal ruling out the search; the false makes the search
// penalise sideways offset instead of vertical.
engine::GameObject* UIKeyFocusNav::GetUp() {
    if (engine::GameObject* go = ActiveLink(upTarget)) return go;
    if (constraint == UIKeyNavConstraint::Horizontal || constraint == UIKeyNavConstraint::Explicit) return nullptr;
    return FindInDirection(engine::Vector3(0, 1, 0), false);
}

engine::GameObject* UIKeyFocusNav::GetDown() {
    if (engine::GameObject* go = ActiveLink(downTarget)) return go;
    if (constraint == UIKeyNavConstraint::Horizontal || constraint == UIKeyNavConstraint::Explicit) return nullptr;
    return FindInDirection(engine::Vector3(0, -1, 0), false);
}

// Corners 0 and 2 lie diagonally opposite, so their mean is the middle: (0, 0) and (100, 40) give
// (50, 20). This holds wherever the element's pivot is; objects without an element fall back to
// their position.
engine::Vector3 UIKeyFocusNav::GetCenter(engine::GameObject* go) {
    if (engine::Handle<UIElement> e = go->GetComponent<UIElement>()) {
        const engine::Vector3* corners = e->GetWorldCorners();
        return (corners[0] + corners[2]) * 0.5f;
    }
    return go->transform()->position();
}

engine::GameObject* UIKeyFocusNav::FindInDirection(const engine::Vector3& direction, bool horizontal) {
    engine::Transform* t = transform();
    // The direction is given in this object's own axes, so "left" follows a rotated layout.
    engine::Vector3 dir = t->TransformDirection(direction);
    engine::Vector3 origin = GetCenter(gameObject());
    float best = std::numeric_limits<float>::max();
    engine::GameObject* found = nullptr;
    UIFastList<engine::Handle<UIKeyFocusNav>>& list = navTargets();
    for (int i = 0; i < list.size; ++i) {
        UIKeyFocusNav* nav = list[i].get();
        if (nav == nullptr || nav == this) continue;
        engine::Vector3 v = GetCenter(nav->gameObject()) - origin;
        // 0.707 is about the cosine of 45 degrees, so only targets within a quarter-turn cone
        // around the direction qualify.
        if (engine::Vector3::Dot(dir, v.normalized()) < 0.707f) continue;
        // Back in local axes, the offset across the direction counts double, which favours targets
        // straight ahead. Searching right, a target at (100, 0) scores 10000 and one at (80, 40)
        // scores 6400 + 6400 = 12800, so the first wins although the second is nearer.
        v = t->InverseTransformDirection(v);
        if (horizontal)
            v.y *= 2.0f;
        else
            v.x *= 2.0f;
        float d = v.sqrMagnitude();
        // Equal scores pass this test, so of two equally good targets the later one in the list is
        // taken.
        if (d > best) continue;
        found = nav->gameObject();
        best = d;
    }
    return found;
}

void UIKeyFocusNav::OnKey(int key) {
    if (!UITools::GetActiveBehaviour(this)) return;
    engine::GameObject* go = nullptr;
    switch (key) {
        case kUp:
            go = GetUp();
            break;
        case kDown:
            go = GetDown();
            break;
        case kLeft:
            go = GetLeft();
            break;
        case kRight:
            go = GetRight();
            break;
        case kTab:
            // Shift+Tab tries the directions in exactly the reverse order of Tab.
            if (engine::Input::GetKey(kLeftShift) || engine::Input::GetKey(kRightShift)) {
                go = GetLeft();
                if (go == nullptr) go = GetUp();
                if (go == nullptr) go = GetDown();
                if (go == nullptr) go = GetRight();
            } else {
                go = GetRight();
                if (go == nullptr) go = GetDown();
                if (go == nullptr) go = GetUp();
                if (go == nullptr) go = GetLeft();
            }
            break;
        default:
            break;
    }
    // Without a neighbour the selection stays where it is.
    if (go != nullptr) UICamera::SetSelectedObject(go);
}

void UIKeyFocusNav::OnClick() {
    if (UITools::GetActiveBehaviour(this) && ActiveLink(clickTarget) != nullptr)
        UICamera::SetSelectedObject(clickTarget.get());
}

void UILegacyButtonKeys::UpgradeLinks() {
    // A link already set in the new form wins and leaves the old one untouched. Once moved, the
    // old link is cleared, so later calls change nothing.
    auto upgrade = [](engine::Handle<engine::GameObject>& link, engine::Handle<UIKeyFocusNav>& old) {
        if (!link && old) {
            link = engine::Handle<engine::GameObject>(old->gameObject());
            old = {};
        }
    };
    upgrade(clickTarget, legacyClick);
    upgrade(leftTarget, legacyLeft);
    upgrade(rightTarget, legacyRight);
    upgrade(upTarget, legacyUp);
    upgrade(downTarget, legacyDown);
}

void UILegacyButtonKeys::OnEnable() {
    // The links must be in place before the base call, which may select this object.
    UpgradeLinks();
    UIKeyFocusNav::OnEnable();
}

// Either the left or the right key will do. None does not ask for the modifiers to be up, so such
// a shortcut also fires with Shift held; an unknown value never fires.
bool UIKeyShortcut::IsModifierDown() const {
    using engine::Input;
    switch (modifier) {
        case Modifier::None:
            return true;
        case Modifier::Shift:
            return Input::GetKey(kLeftShift) || Input::GetKey(kRightShift);
        case Modifier::Control:
            return Input::GetKey(kLeftControl) || Input::GetKey(kRightControl);
        case Modifier::Alt:
            return Input::GetKey(kLeftAlt) || Input::GetKey(kRightAlt);
        default:
            return false;
    }
}

void UIKeyShortcut::Start() {
    engine::Handle<UIInput> input = gameObject()->GetComponent<UIInput>();
    hasInputField_ = bool(input);
    if (input) EventDelegate::Add(&input->onSubmit, EventCallback(this, "OnInputSubmitted"));
}

// If the submitting key is also the shortcut, its release would select the field again at once;
// the flag makes Update swallow that release.
void UIKeyShortcut::OnInputSubmitted() {
    if (UICamera::currentKey == key && IsModifierDown()) ignoreNextKeyUp_ = true;
}

void UIKeyShortcut::Update() {
    if (key == 0 || !IsModifierDown()) return;
    if (action == Action::Select) {
        if (!engine::Input::GetKeyUp(key)) return;
        // An object without an input field is selected on each release. One with a field is
        // selected only if no input has focus and the release is not the swallowed one.
        if (!hasInputField_ || (!ignoreNextKeyUp_ && !UICamera::inputHasFocus))
            UICamera::SetSelectedObject(gameObject());
        ignoreNextKeyUp_ = false;
        return;
    }
    // Keys typed into a focused input must not press buttons.
    if (UICamera::inputHasFocus) return;
    // Handlers of the messages below find a current pointer aimed at this object; the target is
    // cleared again afterwards.
    UICamera::currentPointer = &UICamera::controllerPointer;
    UICamera::currentScheme = UIControlScheme::Mouse;
    UICamera::controllerPointer.currentTarget = engine::Handle<engine::GameObject>(gameObject());
    if (engine::Input::GetKeyDown(key)) UICamera::Notify(gameObject(), "OnPress", engine::Value(true));
    // The release is sent before the click. A key that goes down and up within one frame gives
    // press, release and click in that order.
    if (engine::Input::GetKeyUp(key)) {
        UICamera::Notify(gameObject(), "OnPress", engine::Value(false));
        UICamera::Notify(gameObject(), "OnClick");
    }
    UICamera::controllerPointer.currentTarget = {};
}

}  // namespace uikit
