/*
 * Loads animator controllers from JSON and steps the animators that play them, once a frame.
 * FromJson turns names into indexes, so the per-frame code works on integers: state_ indexes the
 * controller's states and values_ runs parallel to its parameters. Constructors put each animator
 * in a shared list and the destructor takes it out; the frame hook goes through that list by way
 * of UpdateAll. Evaluate then moves the time on, fires clip events, tries transitions through
 * Holds, switches with Enter and writes the transforms in Pose. A controller must be set before
 * anything plays, and clips are matched to states by name when needed.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/CloneContext.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Assets.h"
#include "engine/render/Model.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Non-owning pointers in creation order. Both constructors add to it and the destructor erases, so
// an entry lasts exactly as long as its animator.
std::vector<Animator*>& Live() {
    static std::vector<Animator*> all;
    return all;
}

// Adds the hook once per process, however many callers ask. A second registration would run
// UpdateAll twice a frame and double the playing speed.
void EnsureHook() {
    static bool added = false;
    if (added) return;
    added = true;
    Engine::AddHook(FrameHook::Animation, [] { Animator::UpdateAll(Time::deltaTime()); });
}

// Returns false so that a reader can report and leave in one statement; a null `error` drops the
// message.
bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

}  // namespace

namespace detail {
void EnsureAnimationHook() { EnsureHook(); }
}  // namespace detail

// --- controller --------------------------------------------------------------

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return int(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return int(i);
    return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(std::string_view text, std::string name,
                                                                 std::string* error) {
    using nlohmann::json;
    // With exceptions turned off, bad text gives a discarded value, which is tested further down
    // before read() runs.
    json j = json::parse(text.begin(), text.end(), nullptr, false);
    auto c = std::make_shared<AnimatorController>(std::move(name));
    // Fills `c` step by step and stops at the first error. The caller then returns null and drops
    // `c`, so a half-read controller never gets out.
    auto read = [&]() -> bool {
        // This test and the ones on nested items come before any value() call, because json::value
        // throws on something that is no object.
        if (!j.is_object()) return Fail(error, "a controller is a JSON object");
        // A missing key and a value of the wrong type both come back empty, so the later checks
        // for an empty or unknown name cover both.
        auto str = [](const json& o, const char* key) {
            return o.contains(key) && o[key].is_string() ? o[key].get<std::string>() : std::string();
        };
        auto num = [](const json& o, const char* key, float fallback) {
            return o.contains(key) && o[key].is_number() ? o[key].get<float>() : fallback;
        };
        for (const json& p : j.value("parameters", json::array())) {
            if (!p.is_object()) return Fail(error, "parameters are objects");
            Parameter par;
            par.name = str(p, "name");
            std::string type = str(p, "type");
            if (type == "float") {
                par.type = AnimatorControllerParameterType::Float;
            } else if (type == "int") {
                par.type = AnimatorControllerParameterType::Int;
            } else if (type == "bool") {
                par.type = AnimatorControllerParameterType::Bool;
            } else if (type == "trigger") {
                par.type = AnimatorControllerParameterType::Trigger;
            } else {
                return Fail(error, "parameter '" + par.name + "' has an unknown type '" + type + "'");
            }
            // The new parameter is not in the list yet, so a hit here is an earlier one of the
            // same name.
            if (par.name.empty() || c->FindParameter(par.name) >= 0)
                return Fail(error, "parameter names must be given and differ");
            // Values of all four types are kept as floats: a default of true becomes 1, false
            // becomes 0, and a number is taken as it is.
            if (p.contains("default") && p["default"].is_boolean())
                par.defaultValue = p["default"].get<bool>() ? 1.0f : 0.0f;
            else
                par.defaultValue = num(p, "default", 0);
            c->parameters_.push_back(std::move(par));
        }
        for (const json& s : j.value("states", json::array())) {
            if (!s.is_object()) return Fail(error, "states are objects");
            State st;
            st.name = str(s, "name");
            st.clip = str(s, "clip");
            st.tag = str(s, "tag");
            st.speed = num(s, "speed", 1);
            // Loops unless the file gives an actual boolean false; a value of another type counts
            // as not given.
            st.loop = s.contains("loop") && s["loop"].is_boolean() ? s["loop"].get<bool>() : true;
            if (st.name.empty() || c->FindState(st.name) >= 0)
                return Fail(error, "state names must be given and differ");
            c->states_.push_back(std::move(st));
        }
        // defaultState_ starts as index 0, which needs at least one state to point at.
        if (c->states_.empty()) return Fail(error, "a controller needs a state");
        // Without the key the index stays 0, the first state in the file.
        if (std::string d = str(j, "defaultState"); !d.empty()) {
            c->defaultState_ = c->FindState(d);
            if (c->defaultState_ < 0) return Fail(error, "default state '" + d + "' does not exist");
        }
        // Read last, since transitions refer to states and parameters by name and both lists must
        // be complete to be searched.
        for (const json& t : j.value("transitions", json::array())) {
            if (!t.is_object()) return Fail(error, "transitions are objects");
            Transition tr;
            std::string from = str(t, "from"), to = str(t, "to");
            // -1 stands for any state here but is also FindState's answer for an unknown name. The
            // check below therefore looks at the text too: "any" passes with -1, a misspelt state
            // name with -1 fails.
            tr.from = from == "any" ? -1 : c->FindState(from);
            tr.to = c->FindState(to);
            if ((from != "any" && tr.from < 0) || tr.to < 0)
                return Fail(error, "transition from '" + from + "' to '" + to + "' names a missing state");
            if (t.contains("exitTime") && t["exitTime"].is_number()) {
                tr.hasExitTime = true;
                tr.exitTime = t["exitTime"].get<float>();
            }
            for (const json& k : t.value("conditions", json::array())) {
                if (!k.is_object()) return Fail(error, "conditions are objects");
                Condition cond;
                std::string pn = str(k, "parameter"), mode = str(k, "mode");
                // Kept as an index into parameters_, which is also the index of the live value in
                // Animator::values_.
                cond.parameter = c->FindParameter(pn);
                if (cond.parameter < 0) return Fail(error, "condition on a missing parameter '" + pn + "'");
                static const std::pair<const char*, ConditionMode> kModes[] = {
                    {"if", ConditionMode::If},           {"ifNot", ConditionMode::IfNot},
                    {"greater", ConditionMode::Greater}, {"less", ConditionMode::Less},
                    {"equals", ConditionMode::Equals},   {"notEqual", ConditionMode::NotEqual}};
                auto it =
                    std::find_if(std::begin(kModes), std::end(kModes), [&](const auto& m) { return mode == m.first; });
                if (it == std::end(kModes)) return Fail(error, "unknown condition mode '" + mode + "'");
                cond.mode = it->second;
                cond.threshold = num(k, "threshold", 0);
                tr.conditions.push_back(cond);
            }
            // With neither, Holds would be true at once and the state would be left on its first
            // evaluation.
            if (tr.conditions.empty() && !tr.hasExitTime)
                return Fail(error, "a transition needs a condition or an exit time");
            c->transitions_.push_back(std::move(tr));
        }
        return true;
    };
    // Tested before read(), which would otherwise report the less exact message that a controller
    // is an object.
    if (j.is_discarded()) {
        Fail(error, "controller is not valid JSON");
        return nullptr;
    }
    if (!read()) return nullptr;
    return c;
}

// --- animator ----------------------------------------------------------------

Animator::Animator() {
    Live().push_back(this);
    EnsureHook();
}
// bound_ is left out on purpose: its targets are transforms under the other animator's tree, and
// an empty one makes Pose look up this copy's own. Controller and clips are shared, while
// parameter values, state and time go on separately from here. The hook is already in place, added
// when the first animator was constructed.
Animator::Animator(const Animator& other)
    : Behaviour(other),
      controller_(other.controller_),
      clips_(other.clips_),
      values_(other.values_),
      state_(other.state_),
      time_(other.time_),
      speed_(other.speed_) {
    Live().push_back(this);
}
// Without this the next UpdateAll would build a handle from a dangling pointer.
Animator::~Animator() { std::erase(Live(), this); }

Handle<AnimatorController> Animator::runtimeAnimatorController() const {
    return Handle<AnimatorController>(controller_.get());
}

// Resets everything tied to the old controller before the null check, so clearing the controller
// leaves state_ at -1 and Evaluate does nothing. Clips and speed are kept.
void Animator::SetRuntimeAnimatorController(const Handle<AnimatorController>& controller) {
    controller_ = Assets::Keep(controller);
    bound_.clip = nullptr;
    values_.clear();
    state_ = -1;
    time_ = 0;
    if (!controller_) return;
    // Same order as the controller's parameters: Param and Holds use one index for both lists.
    for (const auto& p : controller_->parameters()) values_.push_back(p.defaultValue);
    Enter(controller_->defaultState(), 0);
}

// Unlike setting the controller again, this keeps the bound targets, since neither clips nor tree
// change. Without a controller it does nothing.
void Animator::Rebind() {
    if (!controller_) return;
    values_.clear();
    for (const auto& p : controller_->parameters()) values_.push_back(p.defaultValue);
    Enter(controller_->defaultState(), 0);
}

// Clips may be added before or after the controller, as states find them by name at each use. When
// two share a name, the one added first is found.
void Animator::AddClip(const Handle<AnimationClip>& clip) {
    bound_.clip = nullptr;
    if (auto kept = Assets::Keep(clip)) clips_.push_back(std::move(kept));
}

// Null when there is no controller, no current state or no clip of that name; callers take that as
// length 0 and nothing to pose. A non-negative `state` must be an index into the current
// controller's states.
const AnimationClip* Animator::ClipOf(int state) const {
    if (!controller_ || state < 0) return nullptr;
    const std::string& name = controller_->states()[size_t(state)].clip;
    for (const auto& c : clips_)
        if (c && c->name() == name) return c.get();
    return nullptr;
}

// Only moves the playhead. The transforms follow at the next Pose, so a Play from game code shows
// once Evaluate has run.
void Animator::Enter(int state, float time) {
    state_ = state;
    time_ = time;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (layer > 0) {
        Debug::LogWarning("Animator.Play: only layer 0 exists");
        return;
    }
    int s = controller_ ? controller_->FindState(stateName) : -1;
    if (s < 0) {
        Debug::LogWarning("Animator.Play: no state named '" + std::string(stateName) + "'");
        return;
    }
    const AnimationClip* clip = ClipOf(s);
    // time_ is in seconds: 0.5 on a clip of 2 s enters at 1 s. Without a clip the state starts at
    // 0.
    Enter(s, normalizedTime * (clip ? clip->length() : 0));
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    if (layer > 0) {
        Debug::LogWarning("Animator.Play: only layer 0 exists");
        return;
    }
    if (stateNameHash != 0) {
        Debug::LogWarning("Animator.Play: no state of hash " + std::to_string(stateNameHash));
        return;
    }
    if (state_ < 0) return;
    const AnimationClip* clip = ClipOf(state_);
    Enter(state_, normalizedTime * (clip ? clip->length() : 0));
}

// Shared lookup behind the getters and setters. The type must match exactly, so GetFloat on an int
// parameter warns and reads 0. The pointer goes into values_ and is good only until that list is
// refilled, hence callers use it at once.
float* Animator::Param(std::string_view name, AnimatorControllerParameterType type, const char* what) {
    int i = controller_ ? controller_->FindParameter(name) : -1;
    if (i < 0 || controller_->parameters()[size_t(i)].type != type) {
        Debug::LogWarning(std::string("Animator.") + what + ": no parameter '" + std::string(name) +
                          "' of that type on " +
                          (gameObject() != nullptr ? gameObject()->name() : std::string("a detached animator")));
        return nullptr;
    }
    return &values_[size_t(i)];
}
// The cast is sound because the other overload changes no member; it only hands out a writable
// pointer, made const again here.
const float* Animator::Param(std::string_view name, AnimatorControllerParameterType type, const char* what) const {
    return const_cast<Animator*>(this)->Param(name, type, what);
}

void Animator::SetFloat(std::string_view name, float value) {
    if (float* v = Param(name, AnimatorControllerParameterType::Float, "SetFloat")) *v = value;
}
float Animator::GetFloat(std::string_view name) const {
    const float* v = Param(name, AnimatorControllerParameterType::Float, "GetFloat");
    return v ? *v : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    // Stored as a float, which holds whole numbers up to 16777216 exactly.
    if (float* v = Param(name, AnimatorControllerParameterType::Int, "SetInteger")) *v = float(value);
}
int Animator::GetInteger(std::string_view name) const {
    const float* v = Param(name, AnimatorControllerParameterType::Int, "GetInteger");
    return v ? int(*v) : 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (float* v = Param(name, AnimatorControllerParameterType::Bool, "SetBool")) *v = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
    const float* v = Param(name, AnimatorControllerParameterType::Bool, "GetBool");
    return v && *v != 0;
}
void Animator::SetTrigger(std::string_view name) {
    // Stays 1 over any number of frames until a taken transition tests it or ResetTrigger clears
    // it.
    if (float* v = Param(name, AnimatorControllerParameterType::Trigger, "SetTrigger")) *v = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    if (float* v = Param(name, AnimatorControllerParameterType::Trigger, "ResetTrigger")) *v = 0;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    // Takes layer 0 only, where Play also accepts -1. Otherwise the result has an empty name, for
    // which IsName is false.
    if (layer != 0 || !controller_ || state_ < 0) return info;
    const AnimatorController::State& s = controller_->states()[size_t(state_)];
    const AnimationClip* clip = ClipOf(state_);
    info.name = s.name;
    info.tag = s.tag;
    info.length = clip ? clip->length() : 0;
    // Not wrapped, so loops can be counted: 5 s into a clip of 2 s gives 2.5. A length of 0 gives
    // 0 instead of a division by zero.
    info.normalizedTime = info.length > 0 ? time_ / info.length : 0;
    info.speed = s.speed;
    info.loop = s.loop;
    return info;
}

// Conditions are joined by "and", and an empty list passes on to the exit time. Nothing is changed
// here: triggers are cleared in Evaluate, once a transition is really taken.
bool Animator::Holds(const AnimatorController::Transition& t) const {
    using Mode = AnimatorController::ConditionMode;
    for (const auto& c : t.conditions) {
        float v = values_[size_t(c.parameter)];
        bool ok = false;
        switch (c.mode) {
            case Mode::If:
                ok = v != 0;
                break;
            case Mode::IfNot:
                ok = v == 0;
                break;
            case Mode::Greater:
                ok = v > c.threshold;
                break;
            case Mode::Less:
                ok = v < c.threshold;
                break;
            case Mode::Equals:
                ok = v == c.threshold;
                break;
            case Mode::NotEqual:
                ok = v != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    if (t.hasExitTime) {
        const AnimationClip* clip = ClipOf(state_);
        float length = clip ? clip->length() : 0;
        // A state without a clip, or with one of length 0, counts as played through, so an exit
        // time up to 1 does not hold it back. With a clip of 2 s, an exit time of 0.9 is reached
        // at 1.8 s and stays reached in later loops, as time_ is not wrapped.
        float normalized = length > 0 ? time_ / length : 1;
        if (normalized < t.exitTime) return false;
    }
    return true;
}

void Animator::Evaluate(float dt) {
    if (!controller_ || state_ < 0) return;
    float before = time_;
    int played = state_;
    // With dt 0.1, animator speed 2 and state speed 0.5 the state moves on by 0.1 s.
    time_ += dt * speed_ * controller_->states()[size_t(state_)].speed;
    // Events fire only when time moved forward; a speed of zero or below fires none.
    if (const AnimationClip* clip = ClipOf(state_); clip && time_ > before) {
        // An event handler may destroy this animator. The handle tells, and no member may be
        // touched before it has been checked.
        Handle<Animator> self(this);
        clip->FireEvents(gameObject(), before, time_, controller_->states()[size_t(state_)].loop);
        if (!self) return;
        // A handler that switched the state: the new state stands as it
        // was entered, without a transition on top.
        if (state_ != played) {
            Pose();
            return;
        }
    }
    // Fetched after the events, since a handler may have set another controller and the old list
    // could be gone.
    const auto& all = controller_->transitions();
    const AnimatorController::Transition* taken = nullptr;
    // The first pass tries the any-state transitions, the second those of the current state. The
    // first match in file order ends the search, so at most one is taken per step.
    for (int pass = 0; pass < 2 && !taken; ++pass) {
        for (const auto& t : all) {
            // Without the `t.to != state_` test, a condition that stays true, such as a bool,
            // would restart the target state at time 0 on every step.
            bool mine = pass == 0 ? t.from == -1 && t.to != state_ : t.from == state_;
            if (mine && Holds(t)) {
                taken = &t;
                break;
            }
        }
    }
    if (taken) {
        for (const auto& c : taken->conditions)
            if (controller_->parameters()[size_t(c.parameter)].type == AnimatorControllerParameterType::Trigger)
                values_[size_t(c.parameter)] = 0;  // used up
        Enter(taken->to, 0);
    }
    // Runs after the switch, so a new state's first pose shows in the same frame.
    Pose();
}

// const although it fills the mutable bound_, which is only a cache of the lookup.
void Animator::Pose() const {
    const AnimationClip* clip = ClipOf(state_);
    if (!clip) return;
    bool loop = controller_->states()[size_t(state_)].loop;
    Bound& b = bound_;
    // Looks the targets up again when the clip differs, its number of channels changed or the tree
    // has changed since. Stale entries could point at transforms that have gone.
    if (b.clip != clip || b.channels != clip->channels().size() || b.epoch != transform()->treeChanges()) {
        clip->Targets(gameObject(), b.targets);
        b.clip = clip;
        b.channels = clip->channels().size();
        b.epoch = transform()->treeChanges();
    }
    // At 5 s on a clip of 2 s, a looping state is sampled at 1 s and any other holds its end at 2
    // s.
    clip->SampleAnimation(std::span<Transform* const>(b.targets),
                          WrapClipTime(time_, clip->length(), loop ? WrapMode::Loop : WrapMode::ClampForever));
}

std::shared_ptr<Component> Animator::Clone(CloneContext& ctx) const { return ctx.Copy(*this); }

// Works on a snapshot of handles because event handlers can create or destroy animators, which
// changes Live() during the walk. One destroyed on the way tests false and is skipped; one created
// on the way waits for the next call. Legacy animations run after all animators.
void Animator::UpdateAll(float dt) {
    std::vector<Handle<Animator>> now;
    now.reserve(Live().size());
    for (Animator* a : Live()) now.emplace_back(a);
    for (const auto& a : now)
        if (a && a->isActiveAndEnabled()) a->Evaluate(dt);
    Animation::UpdateAll(dt);
}

}  // namespace engine
