// The tween component: argument tables, the registry, reading the options,
// and the run cycle (delay, begin, steps, finish, loops, callbacks).
#include "tween/TweenEngine.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Physics.h"
#include "tween/MathUtil.h"
#include "tween/TweenInternal.h"

namespace tween {

using engine::Value;
namespace key = detail::key;
namespace msg = detail::msg;

std::vector<ArgTablePtr> TweenEngine::Registry;

namespace {
// Components freed after the registry itself (at the end of the program)
// must leave it alone. Made after the registry, so gone before it.
bool registryAlive = false;
struct RegistryLife {
    RegistryLife() { registryAlive = true; }
    ~RegistryLife() { registryAlive = false; }
} registryLife;

void Unregister(const ArgTablePtr& table) {
    if (!table || !registryAlive) return;
    auto& r = TweenEngine::Registry;
    auto it = std::find(r.begin(), r.end(), table);
    if (it != r.end()) r.erase(it);
}
}  // namespace

namespace {

// The table Launch hands to the component it is adding.
ArgTablePtr& PendingLaunchArgs() {
    static ArgTablePtr pending;
    return pending;
}

constexpr std::string_view kIdAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ23456789";
static_assert(kIdAlphabet.size() == 60);

std::string LowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The text form of a key given to BuildArgs.
std::string KeyText(const Value& k) {
    if (const auto* s = k.TryAs<std::string>()) return *s;
    if (k.IsNull()) detail::ThrowNull("key");
    if (const auto* b = k.TryAs<bool>()) return *b ? "True" : "False";
    if (const auto* i = k.TryAs<int32_t>()) return std::to_string(*i);
    if (const auto* l = k.TryAs<int64_t>()) return std::to_string(*l);
    return k.TypeName();
}

// The enumeration rule: the enumeration itself, or a member name in any
// letter case; nothing when unreadable.
template <class E>
std::optional<E> ReadEnum(const Value& v, std::optional<E> (*parse)(std::string_view)) {
    if (const E* e = v.TryAs<E>()) return *e;
    if (const auto* s = v.TryAs<std::string>()) return parse(*s);
    return std::nullopt;
}

}  // namespace

// --- helpers of TweenInternal.h -------------------------------------------------

namespace detail {

void ThrowNull(std::string_view what) {
    throw NullReferenceError("Object reference not set to an instance of an object (" + std::string(what) + ").");
}

std::optional<std::string> ReadText(const ArgTable& t, std::string_view k) {
    const Value* v = t.Find(k);
    if (v == nullptr || v->IsNull()) return std::nullopt;
    return v->As<std::string>();
}

engine::Transform& TransformOf(const Value& v, std::string_view what) {
    const TransformRef& h = As<TransformRef>(v, what);
    engine::Transform* t = h.get();
    if (t == nullptr) ThrowNull(what);
    return *t;
}

engine::GameObject& Live(const GameObjectRef& go, std::string_view what) {
    engine::GameObject* g = go.get();
    if (g == nullptr) ThrowNull(what);
    return *g;
}

PointArray ReadPath(const Value& v) {
    if (const auto* points = v.TryAs<PointArray>()) return *points;
    const TransformArray& transforms = As<TransformArray>(v, key::path);
    PointArray out;
    out.reserve(transforms.size());
    for (const TransformRef& t : transforms) {
        if (!t) ThrowNull("path transform");
        out.push_back(t->position());
    }
    return out;
}

float StepSmoothing(const ArgTable& t) {
    if (t.Has(key::duration)) return ReadFloat(t, key::duration) * TweenDefaults::StepTimeFactor;
    return TweenDefaults::StepTime;
}

void SetAxes(const ArgTable& t, engine::Vector3& v) {
    if (t.Has(key::x)) v.x = ReadFloat(t, key::x);
    if (t.Has(key::y)) v.y = ReadFloat(t, key::y);
    if (t.Has(key::z)) v.z = ReadFloat(t, key::z);
}

void AddAxes(const ArgTable& t, engine::Vector3& v, float factor) {
    if (t.Has(key::x)) v.x += factor * ReadFloat(t, key::x);
    if (t.Has(key::y)) v.y += factor * ReadFloat(t, key::y);
    if (t.Has(key::z)) v.z += factor * ReadFloat(t, key::z);
}

engine::Vector3 AmountOption(const ArgTable& t) {
    if (t.Has(key::amount)) return ReadVector3(t, key::amount);
    engine::Vector3 a;
    SetAxes(t, a);
    return a;
}

float SpeedDuration(const ArgTable& t, float distance, float duration) {
    if (!t.Has(key::speed)) return duration;
    return MathUtil::Abs(distance) / ReadFloat(t, key::speed);
}

void SpeedOverTargets(TweenEngine& tw) {
    tw.durationSeconds = SpeedDuration(*tw.argTable, engine::Vector3::Distance(tw.workVector3[0], tw.workVector3[1]),
                                       tw.durationSeconds);
}

void ExpandTransformOption(ArgTable& t, std::string_view k) {
    const Value* v = t.Find(k);
    if (v == nullptr || !IsTransform(*v)) return;
    engine::Transform& tr = TransformOf(*v, k);
    const engine::Vector3 position = tr.position(), angles = tr.eulerAngles(), scale = tr.localScale();
    t.Set(key::position, position);
    t.Set(key::rotation, angles);
    t.Set(key::scale, scale);
}

void LaunchAs(const GameObjectRef& target, const ArgTablePtr& args, std::string_view kind, std::string_view variant) {
    args->Set(key::kind, std::string(kind));
    args->Set(key::variant, std::string(variant));
    TweenEngine::Launch(target, args);
}

void TranslateOnStartAxes(engine::Transform& tr, bool facing, const engine::Vector3& startAngles,
                          const engine::Vector3& delta, engine::Space space) {
    engine::Vector3 turned;
    if (facing) {
        turned = tr.eulerAngles();
        tr.SetEulerAngles(startAngles);
    }
    tr.Translate(delta, space);
    if (facing) tr.SetEulerAngles(turned);
}

}  // namespace detail

// --- construction ----------------------------------------------------------------

TweenEngine::TweenEngine() : launchArgs_(std::exchange(PendingLaunchArgs(), nullptr)) {}

// A component that never woke (its object was destroyed while inactive)
// gets no OnDestroy: its table goes here.
TweenEngine::~TweenEngine() { Unregister(argTable ? argTable : launchArgs_); }

engine::Transform& TweenEngine::Own() const { return ownTransform_ ? *ownTransform_ : *transform(); }

// --- argument tables --------------------------------------------------------------

ArgTablePtr TweenEngine::BuildArgs(std::initializer_list<Value> args) {
    return BuildArgs(std::span<const Value>(args.begin(), args.size()));
}

ArgTablePtr TweenEngine::BuildArgs(std::span<const Value> args) {
    auto table = std::make_shared<ArgTable>(args.size() / 2);
    if (args.size() % 2 != 0) {
        engine::Debug::LogError(msg::OddArgumentCount);
        return nullptr;
    }
    for (std::size_t i = 0; i + 1 < args.size(); i += 2) table->Add(KeyText(args[i]), args[i + 1]);
    return table;
}

ArgTablePtr TweenEngine::CleanArgs(const ArgTablePtr& args) {
    if (!args) detail::ThrowNull("argument table");
    // Numbers first, in the caller's table.
    const ArgTable scratch = *args;
    for (const auto& [k, v] : scratch) {
        if (v.IsNull()) detail::ThrowNull(k);
        if (const auto* i = v.TryAs<int32_t>())
            args->Set(k, float(*i));
        else if (const auto* d = v.TryAs<double>())
            args->Set(k, float(*d));
    }
    auto result = std::make_shared<ArgTable>(std::size_t(args->Count()));
    // The caller's values themselves: an array stays the caller's array.
    for (const auto& entry : *args) result->AddFrom(LowerAscii(entry.first), *args, entry.first);
    return result;
}

void TweenEngine::Launch(const GameObjectRef& target, const ArgTablePtr& args) {
    if (!args) detail::ThrowNull("argument table");
    engine::GameObject& go = detail::Live(target);
    if (!args->Has(key::id)) args->Set(key::id, GenerateId());
    if (const Value* given = args->Find(key::target)) {
        // The registry-wide operations read every table's target as an
        // object: a table with anything else there is refused before it
        // is registered.
        (void)detail::As<GameObjectRef>(*given, key::target);
    } else {
        args->Set(key::target, GameObjectRef(&go));
    }
    Registry.insert(Registry.begin(), args);
    // The new component takes this very table, whatever else is registered
    // for its object (and also when the object is inactive and the component
    // wakes up later).
    PendingLaunchArgs() = args;
    try {
        go.AddComponent<TweenEngine>();
    } catch (...) {
        PendingLaunchArgs() = nullptr;
        throw;
    }
    PendingLaunchArgs() = nullptr;
}

std::string TweenEngine::GenerateId() {
    std::string id;
    id.reserve(15);
    for (int i = 0; i < 15; ++i) id.push_back(kIdAlphabet[std::size_t(engine::Random::Range(0, 60))]);
    return id;
}

void TweenEngine::RetrieveArgs() {
    if (launchArgs_) {
        argTable = launchArgs_;
    } else {
        // A component added without Launch takes the newest table of its object.
        for (const ArgTablePtr& t : Registry) {
            const Value* tg = t->Find(key::target);
            const GameObjectRef* h = tg ? tg->TryAs<GameObjectRef>() : nullptr;
            if (h != nullptr && *h == gameObject()) {
                argTable = t;
                break;
            }
        }
    }
    if (!argTable) return;
    const ArgTable& t = *argTable;
    if (!t.Has(key::id)) return;

    tweenId = detail::ReadText(t, key::id).value_or(std::string());
    kindName = detail::ReadText(t, key::kind).value_or(std::string());
    tweenName = detail::ReadText(t, key::name);
    variantName = detail::ReadText(t, key::variant).value_or(std::string());

    durationSeconds = t.Has(key::duration) ? detail::ReadFloat(t, key::duration) : TweenDefaults::Duration;
    if (gameObject()->GetComponent<engine::Rigidbody>()) usePhysics = true;
    delaySeconds = t.Has(key::delay) ? detail::ReadFloat(t, key::delay) : TweenDefaults::Delay;

    if (const Value* v = t.Find(key::colourproperty)) {
        auto p = ReadEnum<ColourProperty>(*v, &ParseColourProperty);
        if (!p) engine::Debug::LogWarning(msg::BadColourProperty);
        colourPropertyKind = p.value_or(ColourProperty::MainColour);
    } else {
        colourPropertyKind = TweenDefaults::ColourProperty;
    }
    if (const Value* v = t.Find(key::loop)) {
        auto l = ReadEnum<LoopKind>(*v, &ParseLoopKind);
        if (!l) engine::Debug::LogWarning(msg::BadLoop);
        loopMode = l.value_or(LoopKind::Once);
    } else {
        loopMode = LoopKind::Once;
    }
    if (const Value* v = t.Find(key::easing)) {
        auto e = ReadEnum<EasingKind>(*v, &ParseEasingKind);
        if (!e) engine::Debug::LogWarning(msg::BadEasing);
        easingKind = e.value_or(TweenDefaults::Easing);
    } else {
        easingKind = TweenDefaults::Easing;
    }
    if (const Value* v = t.Find(key::space)) {
        auto s = ReadEnum<engine::Space>(*v, &ParseSpace);
        if (!s) engine::Debug::LogWarning(msg::BadSpace);
        coordinateSpace = s.value_or(TweenDefaults::Space);
    } else {
        coordinateSpace = TweenDefaults::Space;
    }
    isLocal = t.Has(key::local) ? detail::ReadBool(t, key::local) : TweenDefaults::IsLocal;
    useRealTime = t.Has(key::realtime) ? detail::ReadBool(t, key::realtime) : TweenDefaults::RealTime;
    SelectEasing();
    // An easing kind without a function (None, or a number outside the
    // kinds) given to a kind that eases falls back to the default easing.
    if (easingFunction == nullptr && kindName != detail::kind::punch && kindName != detail::kind::shake &&
        kindName != detail::kind::soundshot)
        easingFunction = EasingFor(TweenDefaults::Easing);
}

void TweenEngine::Dispose() {
    disposed_ = true;
    // The tween's own table; a component without one removes the newest
    // table carrying its id, as a table found by id is its own.
    auto it = Registry.end();
    if (argTable) it = std::find(Registry.begin(), Registry.end(), argTable);
    if (it == Registry.end() && !argTable) {
        it = std::find_if(Registry.begin(), Registry.end(), [&](const ArgTablePtr& t) {
            const Value* id = t->Find(key::id);
            const auto* s = id ? id->TryAs<std::string>() : nullptr;
            return s != nullptr && *s == tweenId;
        });
    }
    if (it != Registry.end()) Registry.erase(it);
    engine::Object::Destroy(this);
}

// --- engine callbacks -------------------------------------------------------------

void TweenEngine::OnDestroy() {
    // Destroyed with its object (or by anyone) without being disposed: its
    // table must not stay behind in the registry.
    Unregister(argTable ? argTable : launchArgs_);
}

void TweenEngine::Awake() {
    ownTransform_ = transform();
    RetrieveArgs();
    lastRealTime = engine::Time::realtimeSinceStartup();
    if (!argTable) {
        // Nothing to run: report it once and go.
        engine::Debug::LogError(msg::NoTable);
        disposed_ = true;
        engine::Object::Destroy(this);
        return;
    }
    // A tween steps either in the physics step or in the frame step, as its
    // object had a rigid body now, and turns to a look target only for the
    // kinds that move or swing it: the frame need not visit the thousands of
    // tweens of a crowded scene for steps that do nothing.
    LeaveSteps(usePhysics ? engine::detail::kUpdateStep : engine::detail::kFixedStep);
    if (kindName != detail::kind::move && kindName != detail::kind::shake && kindName != detail::kind::punch)
        LeaveSteps(engine::detail::kLateStep);
}

void TweenEngine::Start() {
    if (disposed_) return;
    if (delaySeconds > 0.0f) {
        beginAfterDelay_ = true;
        StartCoroutine("DelayRoutine");
    } else {
        BeginTween();
    }
}

engine::IEnumerator TweenEngine::DelayRoutine() {
    delayStartTime = engine::Time::time();
    co_yield engine::WaitForSeconds(delaySeconds);
    if (disposed_) co_return;  // stopped during the delay
    if (startAfterDelay) {
        startAfterDelay = false;
        beginAfterDelay_ = false;
        BeginTween();
    } else if (beginAfterDelay_) {
        beginAfterDelay_ = false;
        BeginTween();
    }
}

engine::IEnumerator TweenEngine::RestartRoutine() {
    if (delaySeconds > 0.0f) {
        delayStartTime = engine::Time::time();
        co_yield engine::WaitForSeconds(delaySeconds);
    }
    if (disposed_) co_return;
    restarting = true;
    BeginTween();
}

void TweenEngine::ResumeDelay() { StartCoroutine("DelayRoutine"); }

void TweenEngine::BeginTween() {
    beginAfterDelay_ = false;
    SendCallback(key::onbegin);
    if (disposed_) return;  // the start callback stopped the tween
    if (!restarting) {
        generationFailed_ = false;
        try {
            ConflictCheck();
            GenerateTargets();
        } catch (...) {
            // Options the generation cannot read: the tween ends here, and
            // the failure goes on to the engine's log.
            Dispose();
            throw;
        }
        if (generationFailed_) return;
    }
    if (kindName == detail::kind::soundshot) {
        engine::AudioSource* src = soundSource.get();
        if (src != nullptr && src->clip()) src->PlayOneShot(src->clip(), 1.0f);
    }
    running = true;
}

void TweenEngine::Step() {
    if (!reversed) {
        if (progress < 1.0f)
            UpdatePercentage();
        else
            Finish();
    } else {
        if (progress > 0.0f)
            UpdatePercentage();
        else
            Finish();
    }
}

void TweenEngine::Update() {
    if (running && !usePhysics) Step();
}

void TweenEngine::FixedUpdate() {
    if (running && usePhysics) Step();
}

const TweenEngine::FrameKeys& TweenEngine::FrameKeysNow() {
    // While no table anywhere has had a key added or removed, this one's
    // keys are as they were: the table itself (a cache miss with thousands
    // of tweens, twice a frame each) is not read.
    const uint64_t latest = detail::LatestTableVersion();
    if (frameKeys_.table == argTable.get() && frameKeys_.seen == latest) return frameKeys_;
    if (frameKeys_.table != argTable.get() || frameKeys_.version != argTable->version()) {
        frameKeys_.table = argTable.get();
        frameKeys_.version = argTable->version();
        frameKeys_.onstep = argTable->Has(key::onstep);
        frameKeys_.facetarget = argTable->Has(key::facetarget);
    }
    frameKeys_.seen = latest;
    return frameKeys_;
}

void TweenEngine::LateUpdate() {
    if (!argTable) return;
    if (!FrameKeysNow().facetarget || !running) return;
    if (kindName == detail::kind::move || kindName == detail::kind::shake || kindName == detail::kind::punch)
        StepLook(GameObjectRef(gameObject()), argTable);
}

void TweenEngine::OnEnable() {
    if (paused) {
        paused = false;
        if (delaySeconds > 0.0f) {
            startAfterDelay = true;
            ResumeDelay();
        } else if (beginAfterDelay_) {
            // Paused just as its delay ran out, before the run began.
            BeginTween();
        }
    }
}

void TweenEngine::UpdatePercentage() {
    if (applyFunction == nullptr) {
        // No operation for this kind and variant: say so once and end.
        if (!reportedNoApply_) {
            reportedNoApply_ = true;
            engine::Debug::LogError(std::string(msg::NoApply) + kindName + " " + variantName);
        }
        running = false;
        Dispose();
        return;
    }
    (this->*applyFunction)();
    SendCallback(key::onstep);
    StepTime();
}

void TweenEngine::StepTime() {
    const float now = engine::Time::realtimeSinceStartup();
    elapsedSeconds += useRealTime ? now - lastRealTime : engine::Time::deltaTime();
    if (durationSeconds > 0.0f) {
        progress = elapsedSeconds / durationSeconds;
        if (reversed) progress = 1.0f - elapsedSeconds / durationSeconds;
    } else {
        // No time to run: the run is over at its end (the start when reversed).
        progress = reversed ? 0.0f : 1.0f;
    }
    lastRealTime = now;
}

void TweenEngine::Finish() {
    running = false;
    progress = progress > 0.5f ? 1.0f : 0.0f;
    if (applyFunction == nullptr) {
        UpdatePercentage();  // reports and disposes
        return;
    }
    (this->*applyFunction)();
    if (kindName == detail::kind::value) SendCallback(key::onstep);
    if (loopMode != LoopKind::Once)
        Loop();
    else
        Dispose();
    SendCallback(key::onend);
}

void TweenEngine::Loop() {
    switch (loopMode) {
        case LoopKind::Restart:
            elapsedSeconds = 0.0f;
            progress = 0.0f;
            (this->*applyFunction)();
            StartCoroutine("RestartRoutine");
            break;
        case LoopKind::BackAndForth:
            reversed = !reversed;
            elapsedSeconds = 0.0f;
            StartCoroutine("RestartRoutine");
            break;
        default:
            break;
    }
}

void TweenEngine::SendCallback(std::string_view k) {
    if (!argTable) return;
    if (k == key::onstep && !FrameKeysNow().onstep) return;
    const Value* cb = argTable->Find(k);
    if (cb == nullptr) return;
    if (argTable->Has(key::childcopy)) return;
    const Value callback = *cb;  // the table may change inside the call
    try {
        engine::GameObject* receiver = gameObject();
        const std::string targetKey = std::string(k) + "target";
        if (const Value* r = argTable->Find(targetKey))
            receiver = &detail::Live(detail::As<GameObjectRef>(*r, targetKey));
        const Value param = argTable->Get(std::string(k) + "args");
        if (const auto* message = callback.TryAs<std::string>()) {
            receiver->SendMessage(*message, param, engine::SendMessageOptions::DontRequireReceiver);
        } else if (const auto* fn = callback.TryAs<TweenCallback>()) {
            (*fn)(*this, param);
        } else {
            engine::Debug::LogError(msg::BadCallback);
            running = false;
            Dispose();
        }
    } catch (const std::exception& e) {
        // A callback that fails (its receiver gone, or the call itself
        // throwing) is reported; the tween goes on with its run, so a step
        // whose callback failed still advances the time.
        engine::Debug::LogError(std::string(msg::CallbackFailed) + std::string(k) + ": " + e.what());
    }
}

}  // namespace tween
