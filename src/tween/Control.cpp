// Stopping, pausing, resuming and counting tweens by object, type or name.
#include <cctype>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Time.h"
#include "tween/TweenEngine.h"
#include "tween/TweenInternal.h"

namespace tween {

using engine::Value;
namespace key = detail::key;

namespace {

// The public calls are pairs of these two: StopByName is Stop with Name, PauseAll is Pause with
// All. The text passed along is read only for Type and Name.
enum class Effect { Stop, Pause, Resume };
enum class Filter { All, Type, Name };

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast matters because tolower is undefined for negative values, which a plain char can
    // hold.
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The kind text followed by the variant text, lower-cased, begins with the
// type (lower-cased). A type longer than both texts together names nothing.
bool TypeMatches(std::string_view kind, std::string_view variant, std::string_view type) {
    // With kind "move" and variant "to" the joined text is "moveto": "MoveT" matches it, "to" does
    // not. An empty type matches every tween.
    const std::string both = Lower(std::string(kind) + std::string(variant));
    const std::string t = Lower(type);
    if (t.size() > both.size()) return false;
    return both.compare(0, t.size(), t) == 0;
}

GameObjectRef TargetOf(const ArgTablePtr& table) {
    const Value* v = table->Find(key::target);
    // ThrowNull must not return, since v is dereferenced next. One table without a target
    // therefore ends a whole walk over the registry.
    if (v == nullptr || v->IsNull()) detail::ThrowNull(key::target);
    return v->As<GameObjectRef>();
}

// The target of every registry table, in registry order (an object with
// several tweens comes several times).
std::vector<GameObjectRef> RegistryTargets() {
    // The targets are copied out before an effect is applied, so a walk over this list is not
    // disturbed when an effect changes Registry.
    std::vector<GameObjectRef> out;
    out.reserve(TweenEngine::Registry.size());
    for (const ArgTablePtr& t : TweenEngine::Registry) out.push_back(TargetOf(t));
    return out;
}

}  // namespace

// The effects on one component, reached through this friend.
struct TweenAccess {
    static void Stop(TweenEngine& t) { t.Dispose(); }

    static void Pause(TweenEngine& t) {
        // A paused tween's delay was shortened when it was paused; pausing
        // again must not take the same waited time off twice.
        if (t.paused) return;
        // Takes the time already waited off the delay. With a delay of 2 seconds begun at time 10
        // and a pause at 10.5, 1.5 seconds are left. The running wait is stopped as well, or it
        // would go on counting during the pause.
        if (t.delaySeconds > 0.0f) {
            t.delaySeconds -= engine::Time::time() - t.delayStartTime;
            t.StopCoroutine("DelayRoutine");
        }
        // Set before the component is disabled, so code that runs on disabling already finds the
        // flag.
        t.paused = true;
        t.SetEnabled(false);
    }

    // Does not look at paused, so a component disabled in some other way is enabled too. The flag
    // and the shortened delay are left as they are here.
    static void Resume(TweenEngine& t) { t.SetEnabled(true); }

    static void Apply(Effect e, TweenEngine& t) {
        switch (e) {
            case Effect::Stop:
                Stop(t);
                break;
            case Effect::Pause:
                Pause(t);
                break;
            case Effect::Resume:
                Resume(t);
                break;
        }
    }

    static bool Qualifies(const TweenEngine& t, Filter f, std::string_view text) {
        switch (f) {
            case Filter::All:
                return true;
            case Filter::Type:
                return TypeMatches(t.kindName, t.variantName, text);
            case Filter::Name:
                // Names must match exactly, including case, unlike types. A tween without a name
                // does not match even an empty text.
                return t.tweenName.has_value() && *t.tweenName == text;
        }
        return false;
    }

    // Acts on the components of this one object. It does not test target itself but hands it to
    // detail::Live, so callers walking many objects skip the empty references first.
    static void OnObject(const GameObjectRef& target, Effect e, Filter f, std::string_view text) {
        engine::GameObject& go = detail::Live(target);
        for (const auto& h : go.GetComponents<TweenEngine>()) {
            // Each handle is resolved only when its turn comes, so one that gives no component by
            // then is passed over.
            if (TweenEngine* t = h.get()) {
                if (Qualifies(*t, f, text)) Apply(e, *t);
            }
        }
    }

    // Works from the parent down, finishing one child's whole subtree before the next child. The
    // target is resolved a second time after the effect, so it must still exist then.
    static void WithChildren(const GameObjectRef& target, Effect e, Filter f, std::string_view text) {
        OnObject(target, e, f, text);
        engine::Transform* tr = detail::Live(target).transform();
        std::vector<GameObjectRef> children;
        // The children are gathered before the effect reaches them, so changes to the hierarchy
        // cannot shift the indexes of this loop. Each one is tested again just before its turn.
        for (int i = 0; i < tr->childCount(); ++i) children.emplace_back(tr->GetChild(i)->gameObject());
        for (const GameObjectRef& child : children)
            if (child) WithChildren(child, e, f, text);
    }

    static void EveryTarget(Effect e, Filter f, std::string_view text) {
        // An object with two tweens in the registry is visited twice, and each visit covers all
        // its matching components. The early return in Pause keeps the second visit from
        // shortening a delay again.
        for (const GameObjectRef& go : RegistryTargets())
            if (go) OnObject(go, e, f, text);
    }
};

// --- stop -----------------------------------------------------------------------

void TweenEngine::StopAll() {
    for (const GameObjectRef& go : RegistryTargets()) StopAll(go);
    // Also drops the tables whose object is gone, which the loop above passes over.
    Registry.clear();
}

void TweenEngine::StopAll(const GameObjectRef& target) {
    // An empty target is ignored here, while StopByType and StopByName for one object pass theirs
    // straight on to detail::Live.
    if (!target) return;
    TweenAccess::OnObject(target, Effect::Stop, Filter::All, {});
}

void TweenEngine::StopAll(const GameObjectRef& target, bool includeChildren) {
    if (!includeChildren) return StopAll(target);
    if (!target) return;
    TweenAccess::WithChildren(target, Effect::Stop, Filter::All, {});
}

// Objects are found through the registry, so a tween on an object without a registry table is not
// reached.
void TweenEngine::StopByType(std::string_view type) { TweenAccess::EveryTarget(Effect::Stop, Filter::Type, type); }
void TweenEngine::StopByType(const GameObjectRef& target, std::string_view type) {
    TweenAccess::OnObject(target, Effect::Stop, Filter::Type, type);
}
void TweenEngine::StopByType(const GameObjectRef& target, std::string_view type, bool includeChildren) {
    if (!includeChildren) return StopByType(target, type);
    TweenAccess::WithChildren(target, Effect::Stop, Filter::Type, type);
}

void TweenEngine::StopByName(std::string_view name) { TweenAccess::EveryTarget(Effect::Stop, Filter::Name, name); }
void TweenEngine::StopByName(const GameObjectRef& target, std::string_view name) {
    TweenAccess::OnObject(target, Effect::Stop, Filter::Name, name);
}
void TweenEngine::StopByName(const GameObjectRef& target, std::string_view name, bool includeChildren) {
    if (!includeChildren) return StopByName(target, name);
    TweenAccess::WithChildren(target, Effect::Stop, Filter::Name, name);
}

// --- pause and resume ------------------------------------------------------------

void TweenEngine::PauseAll() {
    // Pausing leaves the registry as it is, so it can be walked directly.
    for (std::size_t i = 0; i < Registry.size(); ++i) {
        GameObjectRef go = TargetOf(Registry[i]);
        if (go) PauseAll(go);
    }
}
void TweenEngine::PauseAll(const GameObjectRef& target) {
    TweenAccess::OnObject(target, Effect::Pause, Filter::All, {});
}
void TweenEngine::PauseAll(const GameObjectRef& target, bool includeChildren) {
    if (!includeChildren) return PauseAll(target);
    TweenAccess::WithChildren(target, Effect::Pause, Filter::All, {});
}
void TweenEngine::PauseByType(std::string_view type) { TweenAccess::EveryTarget(Effect::Pause, Filter::Type, type); }
void TweenEngine::PauseByType(const GameObjectRef& target, std::string_view type) {
    TweenAccess::OnObject(target, Effect::Pause, Filter::Type, type);
}
void TweenEngine::PauseByType(const GameObjectRef& target, std::string_view type, bool includeChildren) {
    if (!includeChildren) return PauseByType(target, type);
    TweenAccess::WithChildren(target, Effect::Pause, Filter::Type, type);
}

void TweenEngine::ResumeAll() {
    // The size is read anew at each step and the tables are reached by index, so a table appended
    // while resuming does not break the loop.
    for (std::size_t i = 0; i < Registry.size(); ++i) {
        GameObjectRef go = TargetOf(Registry[i]);
        if (go) ResumeAll(go);
    }
}
void TweenEngine::ResumeAll(const GameObjectRef& target) {
    TweenAccess::OnObject(target, Effect::Resume, Filter::All, {});
}
void TweenEngine::ResumeAll(const GameObjectRef& target, bool includeChildren) {
    if (!includeChildren) return ResumeAll(target);
    TweenAccess::WithChildren(target, Effect::Resume, Filter::All, {});
}
void TweenEngine::ResumeByType(std::string_view type) { TweenAccess::EveryTarget(Effect::Resume, Filter::Type, type); }
void TweenEngine::ResumeByType(const GameObjectRef& target, std::string_view type) {
    TweenAccess::OnObject(target, Effect::Resume, Filter::Type, type);
}
void TweenEngine::ResumeByType(const GameObjectRef& target, std::string_view type, bool includeChildren) {
    if (!includeChildren) return ResumeByType(target, type);
    TweenAccess::WithChildren(target, Effect::Resume, Filter::Type, type);
}

// --- counts ----------------------------------------------------------------------

int32_t TweenEngine::CountAll() { return int32_t(Registry.size()); }

// Counts components on the object itself, without its children and without asking the registry.
// Paused tweens are not filtered out.
int32_t TweenEngine::CountAll(const GameObjectRef& target) {
    return int32_t(detail::Live(target).GetComponents<TweenEngine>().size());
}

int32_t TweenEngine::CountByType(std::string_view type) {
    int32_t n = 0;
    for (const ArgTablePtr& t : Registry) {
        // A table lacking a kind or variant counts as having an empty one. With both missing, only
        // an empty type matches it.
        const std::string kind = detail::ReadText(*t, key::kind).value_or(std::string());
        const std::string variant = detail::ReadText(*t, key::variant).value_or(std::string());
        if (TypeMatches(kind, variant, type)) ++n;
    }
    return n;
}

int32_t TweenEngine::CountByType(const GameObjectRef& target, std::string_view type) {
    int32_t n = 0;
    // Reads the names from the component's own fields, where the registry-wide count takes them
    // from the tables.
    for (const auto& h : detail::Live(target).GetComponents<TweenEngine>())
        if (const TweenEngine* t = h.get(); t && TypeMatches(t->kindName, t->variantName, type)) ++n;
    return n;
}

// --- approach ----------------------------------------------------------------------

float TweenEngine::ApproachFloat(float current, float target, float speed) {
    // Covers a fraction of the remaining distance, so steps shrink near the target. From 0 towards
    // 10 with speed 5 and a frame of 0.02 seconds the fraction is 0.1, giving 1, then 1.9. The
    // result lies between the two values as long as speed times the frame time stays within 0 to
    // 1.
    return current + (target - current) * speed * engine::Time::deltaTime();
}

engine::Vector2 TweenEngine::ApproachVector2(const engine::Vector2& c, const engine::Vector2& t, float speed) {
    return {ApproachFloat(c.x, t.x, speed), ApproachFloat(c.y, t.y, speed)};
}

engine::Vector3 TweenEngine::ApproachVector3(const engine::Vector3& c, const engine::Vector3& t, float speed) {
    // All components use the same fraction, so the point moves on a straight line towards the
    // target.
    return {ApproachFloat(c.x, t.x, speed), ApproachFloat(c.y, t.y, speed), ApproachFloat(c.z, t.z, speed)};
}

engine::Color TweenEngine::ApproachColour(const engine::Color& c, const engine::Color& t, float speed) {
    // Alpha is eased along with the colour channels, so a differing target alpha also fades.
    return {ApproachFloat(c.r, t.r, speed), ApproachFloat(c.g, t.g, speed), ApproachFloat(c.b, t.b, speed),
            ApproachFloat(c.a, t.a, speed)};
}

}  // namespace tween
