// Drives the Animator of a character model through one integer parameter,
// and lets up to two attached models (a mount, a companion part) follow the
// model's basic state. The value written encodes a state and a mode: the
// state when the mode is below 2, else mode x 1000 + state. Every basic
// state (0 or 1) set switches the main scene's auto-target on again.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace ui {

class ModelAnimator {
public:
    static constexpr const char* kParameterName = "State";
    static constexpr const char* kInStateTag = "Ride";
    static constexpr const char* kNoAnimatorMessage = "ModelAnimator: the model has no animator";

    explicit ModelAnimator(engine::GameObject* model);

    // The object's Animator, or none.
    static engine::Animator* FindAnimator(engine::GameObject* model);
    void SetModel(engine::GameObject* model);
    // Binds (or with null, drops) an attached model's Animator and re-applies
    // the current state.
    void AttachFirst(engine::GameObject* model);
    void AttachSecond(engine::GameObject* model);
    void SetState(int32_t state, int32_t mode, bool force);
    void Apply(int32_t value);
    bool HasCurrentTag(const std::string& tag) const;
    // The main animator's current state on layer 0 has that name.
    bool IsCurrentState(const std::string& name) const;
    bool IsInState() const;

    int32_t GetState() const { return requestedState; }
    int32_t GetAppliedValue() const { return appliedValue; }
    engine::Animator* GetAnimator() const { return animator.get(); }
    engine::Animator* GetFirstAttached() const { return firstAttached.get(); }
    engine::Animator* GetSecondAttached() const { return secondAttached.get(); }

    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::Animator> firstAttached;
    engine::Handle<engine::Animator> secondAttached;
    int32_t requestedState = 0;
    int32_t appliedValue = 0;
    int32_t firstAttachedState = -1;
    int32_t secondAttachedState = -1;
};

}  // namespace ui
