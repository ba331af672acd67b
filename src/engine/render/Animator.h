// The Animator and its controller: a state machine over a model's clips.
//
// Controllers are the project's own small JSON (an asset of type "text" in
// a bundle, or the "animator" object in the extras of a model file, which
// ModelAsset::Instantiate puts on the root's Animator):
//
//   {
//     "parameters": [{"name": "speed", "type": "float", "default": 0},
//                    {"name": "attack", "type": "trigger"}],     // float int bool trigger
//     "defaultState": "idle",                                     // else the first state
//     "states": [{"name": "idle", "clip": "idle", "speed": 1, "tag": "", "loop": true}],
//     "transitions": [
//       {"from": "idle", "to": "run",                             // "from": "any" for any state
//        "conditions": [{"parameter": "speed", "mode": "greater", "threshold": 0.1}],
//        "exitTime": 0.9}                                         // optional: normalised time
//     ]
//   }
//
// Condition modes: "if" / "ifNot" (bool or trigger set / not set),
// "greater", "less" (float or int), "equals", "notEqual" (int).
//
// Each frame, after Update and the coroutines and before LateUpdate, every
// enabled Animator on an active game object advances its state's time by
// deltaTime * speed * the state's speed, then takes at most one transition:
// any-state transitions first, then the current state's, each in file
// order; a transition is taken when every condition holds and, when it has
// an exit time, the state's normalised time has reached it. Triggers that a
// taken transition tested are used up; untaken ones stay set. An any-state
// transition into the state already playing is not taken again. A new state
// starts at time 0; transitions switch at once (no blending). Then the tree
// below the Animator is posed: a looping state wraps its clip, another holds
// the last pose. Normalised time is time / clip length (it keeps growing for
// a looping state: 2.5 is halfway through the third loop).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class AnimationClip;

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

class AnimatorController final : public Object {
public:
    // Null with `error` set for text that is no valid controller (unknown
    // state or parameter names, a bad type or mode).
    static std::shared_ptr<AnimatorController> FromJson(std::string_view text, std::string name,
                                                        std::string* error = nullptr);

    explicit AnimatorController(std::string name) : Object(std::move(name)) {}

    struct Parameter {
        std::string name;
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
        float defaultValue = 0;
    };
    struct State {
        std::string name, clip, tag;
        float speed = 1;
        bool loop = true;
    };
    enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
    struct Condition {
        int parameter = 0;
        ConditionMode mode = ConditionMode::If;
        float threshold = 0;
    };
    struct Transition {
        int from = -1;  // -1: any state
        int to = 0;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 0;
    };

    const std::vector<Parameter>& parameters() const { return parameters_; }
    const std::vector<State>& states() const { return states_; }
    const std::vector<Transition>& transitions() const { return transitions_; }
    int defaultState() const { return defaultState_; }
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;

private:
    std::vector<Parameter> parameters_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    int defaultState_ = 0;
};

struct AnimatorStateInfo {
    std::string name, tag;
    float normalizedTime = 0;
    float length = 0;  // the clip's, seconds
    float speed = 1;
    bool loop = false;
    bool IsName(std::string_view n) const { return !name.empty() && name == n; }
    bool IsTag(std::string_view t) const { return tag == t; }
};

class Animator final : public Behaviour {
public:
    Animator();
    Animator(const Animator& other);
    ~Animator() override;

    Handle<AnimatorController> runtimeAnimatorController() const;
    // Starts the controller's default state with every parameter at its
    // default.
    void SetRuntimeAnimatorController(const Handle<AnimatorController>& controller);
    // The clips states name, looked up by clip name.
    void AddClip(const Handle<AnimationClip>& clip);

    float speed() const { return speed_; }
    void SetSpeed(float s) { speed_ = s; }

    // Switches to the state at once, at `normalizedTime` (0 by default);
    // an unknown name is a warning and changes nothing. Layer must be 0 or -1.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0);
    // By state hash: 0 names the current state, which starts again at
    // `normalizedTime` (a replayed effect). No other hash names a state here:
    // a warning, nothing changes. Without a current state nothing happens.
    void Play(int stateNameHash, int layer = -1, float normalizedTime = 0);

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

    // One step of the frame's evaluation (see above); the engine calls it.
    void Evaluate(float dt);

    // Starts the controller over: the default state at time 0, every
    // parameter at its default (what a replayed model does when it is
    // activated again).
    void Rebind();

    std::shared_ptr<Component> Clone(CloneContext& ctx) const override;

    // Advances every enabled animator and legacy animation on an active
    // game object (the frame's animation phase).
    static void UpdateAll(float dt);

private:
    float* Param(std::string_view name, AnimatorControllerParameterType type, const char* what);
    const float* Param(std::string_view name, AnimatorControllerParameterType type, const char* what) const;
    bool Holds(const AnimatorController::Transition& t) const;
    void Enter(int state, float time);
    const AnimationClip* ClipOf(int state) const;
    void Pose() const;

    std::shared_ptr<AnimatorController> controller_;
    // Held, as a renderer holds its mesh: the clips outlive the bundle of
    // the model they came from.
    std::vector<std::shared_ptr<AnimationClip>> clips_;
    std::vector<float> values_;
    int state_ = -1;
    float time_ = 0;
    float speed_ = 1;
    // The transforms the posed clip's channels move, looked up once for
    // the clip and again when the tree below changed (treeChanges).
    struct Bound {
        const AnimationClip* clip = nullptr;
        size_t channels = 0;
        uint64_t epoch = 0;
        std::vector<Transform*> targets;
        Bound() = default;
        Bound(const Bound&) {}  // a copy looks its own up
        Bound& operator=(const Bound&) {
            clip = nullptr;
            return *this;
        }
    };
    mutable Bound bound_;
};

}  // namespace engine
