/*
 * Glides a panel toward a target in real seconds, and pushes animated alpha or colour values onto
 * elements and panels. Begin sets up the spring and enables it, Start looks up the panel, and each
 * Update takes one step until the remaining distance is small enough, when the spring disables
 * itself and runs onFinished. The two animators look up their components in OnEnable and write
 * their field again in each LateUpdate.
 */
#include "uikit/UIPanelSpring.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/scene/Transform.h"
#include "uikit/UIElement.h"
#include "uikit/UIKitServices.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UIRealClock.h"
#include "uikit/panel/UIRenderPanel.h"

namespace uikit {

using engine::Vector3;

namespace {

UIPanelSpring*& CurrentSpring() {
    static UIPanelSpring* current = nullptr;
    return current;
}

}  // namespace

UIPanelSpring* UIPanelSpring::current() { return CurrentSpring(); }

UIPanelSpring* UIPanelSpring::Begin(engine::GameObject* go, const Vector3& position, float strength) {
    engine::Handle<UIPanelSpring> sp = go->GetComponent<UIPanelSpring>();
    if (!sp) sp = go->AddComponent<UIPanelSpring>();
    sp->target = position;
    sp->strength = strength;
    // Listeners of an earlier glide are dropped here, so a caller adds its own after Begin
    // returns.
    sp->onFinished.Clear();
    sp->threshold = 0.0f;
    sp->SetEnabled(true);
    return sp.get();
}

void UIPanelSpring::Start() { panel_ = gameObject()->GetComponent<UIRenderPanel>(); }

void UIPanelSpring::AdvanceTowardsPosition() {
    const float dt = UIRealClock::GetDelta();
    engine::Transform* t = transform();
    bool finished = false;
    // Arrival is 0.5% of the starting distance, squared to match sqrMagnitude: 400 units give m =
    // 2 and a threshold of 4. The lower bound keeps it above zero when the spring starts on its
    // target.
    if (threshold == 0.0f) {
        float d = (t->localPosition() - target).magnitude();
        float m = std::max(d * 0.005f, 0.00001f);
        threshold = m * m;
    }
    Vector3 before = t->localPosition();
    Vector3 after = UIMathUtil::SpringLerp(before, target, strength, dt);
    if ((after - target).sqrMagnitude() <= threshold) {
        after = target;
        // Switched off before onFinished runs, so a listener that calls Begin on this object can
        // enable it again.
        SetEnabled(false);
        finished = true;
    }
    t->SetLocalPosition(after);
    Vector3 offset = after - before;
    if (UIRenderPanel* p = panel_.get()) {
        engine::Vector2 co = p->GetClipOffset();
        p->SetClipOffset(co.x - offset.x, co.y - offset.y);
    }
    if (auto* interaction = engine::Service<IUIInteraction>::Get()) interaction->ScrollAreaPanelMoved(*gameObject());
    if (finished && onFinished) {
        UIPanelSpring* previous = CurrentSpring();
        CurrentSpring() = this;
        try {
            onFinished.Invoke();
        } catch (...) {
            CurrentSpring() = previous;
            throw;
        }
        CurrentSpring() = nullptr;
    }
}

void UIAlphaAnimator::OnEnable() {
    element_ = gameObject()->GetComponent<UIElement>();
    panel_ = gameObject()->GetComponent<UIRenderPanel>();
    LateUpdate();
}

void UIAlphaAnimator::LateUpdate() {
    if (UIElement* e = element_.get()) e->SetAlpha(alpha);
    if (UIRenderPanel* p = panel_.get()) p->SetAlpha(alpha);
}

void UIColorAnimator::OnEnable() {
    element_ = gameObject()->GetComponent<UIElement>();
    if (UIElement* e = element_.get()) e->SetColor(color);
}

void UIColorAnimator::LateUpdate() {
    if (UIElement* e = element_.get()) e->SetColor(color);
}

}  // namespace uikit
