/*
 * Turns a state and a mode into one integer and writes it to the model's animator, skipping values
 * already applied. SetState first passes the basic states on to the attached animators, then
 * computes the value and hands it to Apply. Attaching or dropping a model goes through SetState
 * again, because a first attachment changes the value of the same state.
 */
#include "ui/widgets/ModelAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/scene/Transform.h"
#include "framework/mvc/Services.h"

namespace ui {

ModelAnimator::ModelAnimator(engine::GameObject* model) : animator(FindAnimator(model)) {}

engine::Animator* ModelAnimator::FindAnimator(engine::GameObject* model) {
    if (model == nullptr) return nullptr;
    return model->GetComponent<engine::Animator>().get();
}

void ModelAnimator::SetModel(engine::GameObject* model) {
    // Writes nothing to the new animator: appliedValue still describes the old one, so repeating
    // the same state needs force.
    animator = engine::Handle<engine::Animator>(FindAnimator(model));
}

void ModelAnimator::AttachFirst(engine::GameObject* model) {
    firstAttached = engine::Handle<engine::Animator>(FindAnimator(model));
    // Mode 1 is only a starting point: attaching in state 1 moves the model from 1 to 2001, and
    // dropping the attachment moves it back to 1.
    SetState(requestedState, 1, false);
}

void ModelAnimator::AttachSecond(engine::GameObject* model) {
    secondAttached = engine::Handle<engine::Animator>(FindAnimator(model));
    SetState(requestedState, 1, false);
}

void ModelAnimator::SetState(int32_t state, int32_t mode, bool force) {
    if (state == 0 || state == 1) {
        framework::IMainScene::IdleOrRunRequested = true;
        if (firstAttached) {
            // The remembered state starts at -1, so even state 0 is written the first time.
            if (state != firstAttachedState) {
                firstAttached->SetInteger(kParameterName, state);
                firstAttachedState = state;
            }
            mode = 2;
        }
        if (secondAttached && state != secondAttachedState) {
            secondAttached->SetInteger(kParameterName, state);
            secondAttachedState = state;
        }
    }
    const int32_t value = mode < 2 ? state : mode * 1000 + state;
    if (value == appliedValue && !force) return;
    requestedState = state;
    Apply(value);
}

void ModelAnimator::Apply(int32_t value) {
    if (!animator) {
        engine::Debug::Log(kNoAnimatorMessage);
        return;
    }
    // Recorded even if the inactive check below skips the write. Without an animator it is left
    // alone, so the same state can be tried again later.
    appliedValue = value;
    engine::GameObject* own = animator->gameObject();
    engine::Transform* parent = own->transform()->parent();
    // Looks at the direct parent only, not at objects further up.
    const bool parentActive = parent == nullptr || parent->gameObject()->activeSelf();
    if (parentActive && own->activeSelf()) animator->SetInteger(kParameterName, value);
}

bool ModelAnimator::HasCurrentTag(const std::string& tag) const {
    return animator && animator->GetCurrentAnimatorStateInfo(0).IsTag(tag);
}

bool ModelAnimator::IsCurrentState(const std::string& name) const {
    return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(name);
}

bool ModelAnimator::IsInState() const { return bool(firstAttached) || HasCurrentTag(kInStateTag); }

}  // namespace ui
