// The engine's shared bookkeeping, for the engine's own .cpp files only.
// Game code never includes this.
#pragma once

#include <atomic>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {

class TypeInfo;
struct MethodInfo;
class Renderer;

namespace detail {

using PromiseHandle = std::coroutine_handle<IEnumerator::promise_type>;

struct CoroutineState {
    PromiseHandle frame;
    MonoBehaviour* owner = nullptr;
    std::string method;                                  // set when started by name
    Wait wait;                                           // what it waits for now
    int waitFrame = 0;                                   // frame in which the wait began
    double until = 0;                                    // for timed waits
    std::vector<std::weak_ptr<CoroutineState>> waiters;  // coroutines waiting on this one
    bool running = false;
    bool done = false;
    bool stopRequested = false;
};

struct BehaviourState {
    bool awoken = false;
    uint8_t steps = kAllSteps;  // the per-frame steps its class declares
    std::vector<std::shared_ptr<CoroutineState>> coroutines;
};

struct InvokeEntry {
    std::weak_ptr<Object> life;
    MonoBehaviour* owner = nullptr;
    std::string method;
    double due = 0;
    double rate = 0;
    bool repeating = false;
    bool cancelled = false;
    int lastFrame = -1;
    uint64_t seq = 0;
};

struct DestroyRequest {
    std::weak_ptr<Object> target;
    double due = 0;
};

struct HookEntry {
    int id;
    FrameHook where;
    std::function<void()> fn;
};

struct SceneEntry {
    std::string name;
    SceneManager::Builder builder;
    std::string description;
};

struct LoadRequest {
    std::string name;
    int frame;  // carried out at the start of the first frame >= this
    std::shared_ptr<AsyncOperation> op;
};

struct EngineState {
    // Objects, in creation order. Slots of destroyed objects are null until
    // the end of the frame compacts the lists.
    std::vector<std::shared_ptr<GameObject>> objects;
    std::vector<std::shared_ptr<MonoBehaviour>> behaviours;
    std::vector<std::shared_ptr<MonoBehaviour>> startQueue;
    // The behaviours whose class declares each per-frame step, in creation
    // order: subsequences of `behaviours` (which keeps them alive), compacted
    // with it.
    std::vector<MonoBehaviour*> fixedSteppers;
    std::vector<MonoBehaviour*> updaters;
    std::vector<MonoBehaviour*> lateSteppers;
    // Destroyed objects stay allocated until the frame ends, so a callback
    // that destroyed its own object can finish safely.
    std::vector<std::shared_ptr<Object>> graveyard;
    // Something was destroyed since the lists were last compacted (most
    // frames destroy nothing, and then the lists stay as they are).
    bool destroyedSinceCompact = false;
    // The steps (StepBits) that behaviours left since then (LeaveSteps):
    // the end of the frame takes them out of those steps' lists.
    uint8_t stepsLeftSinceCompact = 0;
    std::vector<DestroyRequest> destroys;
    std::vector<InvokeEntry> invokes;
    uint64_t invokeSeq = 0;
    std::vector<std::shared_ptr<CoroutineState>> waiting;
    std::vector<std::shared_ptr<CoroutineState>> endOfFrame;

    std::vector<SceneEntry> scenes;
    std::vector<LoadRequest> loads;
    Scene active;

    // Time
    double time = 0, deltaTime = 0, unscaledTime = 0, unscaledDelta = 0;
    double fixedTime = 0, levelLoadTime = 0;
    double realtimeAtFrame = 0;
    int frameCount = 0;
    float timeScale = 1.0f;
    float fixedDelta = 0.02f;
    float maxDelta = 1.0f / 3.0f;
    int targetFrameRate = 30;
    bool inFixedStep = false;

    bool inFrame = false;
    FramePhase phase = FramePhase::Idle;
    std::unique_ptr<FrameDriver> driver;
    std::vector<HookEntry> hooks;
    int nextHookId = 1;
    // Raised whenever a parent, an active state or a component list changes
    // anywhere (what a search up the hierarchy finds may then differ).
    uint64_t hierarchyChanges = 1;
    // While a camera's pass runs its listeners: the renderers freed since
    // the first one ran (a renderer the pass listed is gone when it is
    // here, whatever is made at its address later).
    std::vector<const Renderer*>* renderersFreed = nullptr;
    // Deterministic wall clock, when the deterministic driver is in use.
    bool fakeWallClock = false;
    int64_t wallClockStartMs = 0;
};

EngineState& State();

// Runs one callback with its exception caught and logged as "Class.what".
template <class F>
void Isolated(const Object* obj, std::string_view what, F&& fn);
std::string CallContext(const Object* obj, std::string_view what);

}  // namespace detail

// Friend of the engine classes: every private member the engine's .cpp files
// touch goes through here.
struct EngineAccess {
    static detail::BehaviourState& Of(MonoBehaviour* mb) { return *mb->state_; }
    static const detail::BehaviourState& Of(const MonoBehaviour* mb) { return *mb->state_; }
    static bool& started(MonoBehaviour* mb) { return mb->started_; }
    static bool& enabledNotified(MonoBehaviour* mb) { return mb->enabledNotified_; }
    static uint8_t leftSteps(const MonoBehaviour* mb) { return mb->leftSteps_; }
    static bool& destroyed(Object* o) { return o->destroyed_; }
    static bool& destroying(Object* o) { return o->destroying_; }
    static bool destroying(const Object* o) { return o->destroying_; }
    static GameObject*& gameObject(Component* c) { return c->gameObject_; }
    static std::vector<std::shared_ptr<Component>>& components(GameObject* go) { return go->components_; }
    static uint32_t& marks(GameObject* go) { return go->marks_; }
    static void MarkAdded(GameObject* go, const Component* c) { go->MarkAdded(c); }
    static void RecountMarks(GameObject* go) { go->RecountMarks(); }
    static const std::vector<std::shared_ptr<Component>>& components(const GameObject* go) { return go->components_; }
    static Transform*& transform(GameObject* go) { return go->transform_; }
    static bool& activeSelf(GameObject* go) { return go->activeSelf_; }
    static bool& activeInHierarchy(GameObject* go) { return go->activeInHierarchy_; }
    static bool& dontDestroyOnLoad(GameObject* go) { return go->dontDestroyOnLoad_; }
    static size_t& registryIndex(GameObject* go) { return go->registryIndex_; }
    static Transform*& parent(Transform* t) {
        t->Changed();  // the caller sets it
        ++detail::State().hierarchyChanges;
        return t->parent_;
    }
    static std::vector<Transform*>& children(Transform* t) { return t->children_; }
    static const std::vector<Transform*>& children(const Transform* t) { return t->children_; }
    static std::shared_ptr<GameObject> NewGameObject(std::string name);

    // Message calls on a behaviour, isolated.
    static void Awake(MonoBehaviour* mb);
    static void OnEnable(MonoBehaviour* mb);
    static void OnDisable(MonoBehaviour* mb);
    static void Start(MonoBehaviour* mb);
    static void FixedUpdate(MonoBehaviour* mb);
    static void Update(MonoBehaviour* mb);
    static void LateUpdate(MonoBehaviour* mb);
    static void OnDestroy(MonoBehaviour* mb);

    static detail::PromiseHandle Release(IEnumerator& e) { return std::exchange(e.handle_, nullptr); }
    static IEnumerator MakeEnumerator(detail::PromiseHandle h) { return IEnumerator(h); }
    static const std::shared_ptr<detail::CoroutineState>& StateOf(const Coroutine& c) { return c.state_; }
    static Coroutine MakeCoroutine(std::shared_ptr<detail::CoroutineState> s) { return Coroutine(std::move(s)); }
    static void Finish(AsyncOperation& op) { op.done_ = true; }
};

namespace detail {

// --- lifetime (Object.cpp / GameObject.cpp) ---
// Enters a new behaviour in the engine's lists; `steps` as BehaviourState.
void AddBehaviour(std::shared_ptr<MonoBehaviour> mb, uint8_t steps);
void DestroyNow(Object* obj);
// The behaviour became active and enabled, or stopped being so.
void ActivateBehaviour(MonoBehaviour* mb);
void DeactivateBehaviour(MonoBehaviour* mb);
// Recomputes active-in-hierarchy below `go` and runs the callbacks.
void RefreshActive(GameObject* go);
// Pre-order list of the game objects at and below `go`.
void CollectSubtree(GameObject* go, std::vector<GameObject*>& out);
void ProcessDestroys();
void CompactLists();

// --- coroutines (Coroutine.cpp) ---
Coroutine StartRoutine(MonoBehaviour* owner, IEnumerator routine, std::string method);
void StopRoutine(const std::shared_ptr<CoroutineState>& state);
void StopAllRoutines(MonoBehaviour* owner);
void StopRoutinesNamed(MonoBehaviour* owner, std::string_view method);
void ResumeWaiting();
void ResumeEndOfFrame();
void ClearRoutines();

// --- invokes (Component.cpp) ---
void RunInvokes();
void CancelInvokes(MonoBehaviour* owner);

// --- scenes (Scene.cpp) ---
void RunSceneLoads();

// --- reflection (Reflection.cpp) ---
// Calls a registered method by name on `obj`; arg may be null. Returns false
// when the class has no such method. Exceptions are isolated and logged.
bool CallByName(Object* obj, const MethodInfo& method, const Value* arg);

}  // namespace detail

template <class F>
void detail::Isolated(const Object* obj, std::string_view what, F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::LogException(e, CallContext(obj, what));
    } catch (...) {
        Debug::LogException("unknown exception", CallContext(obj, what));
    }
}

}  // namespace engine
