// The base of the kit's component tweens: a factor runs from 0 to 1 over a
// duration after an optional delay, once, looped or back and forth; each
// frame it is eased, passed through a curve and handed to the concrete
// tween (UIPropertyTweens.h), which writes the value into its target. A
// once tween that reaches its end disables itself and runs onFinished.
//
//   UIPositionTween::Begin(panel, 0.2f, Vector3(0, 40, 0))->AddOnFinished(EventCallback(...));
//
// Tweens run on the kit's real-time clock unless useRealTime is cleared.
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "uikit/input/EventDelegate.h"

namespace uikit {

enum class UITweenStyle : int { Once = 0, Loop = 1, PingPong = 2 };
enum class UITweenEasing : int { Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3, BounceIn = 4, BounceOut = 5 };
enum class UIPlayDirection : int { Reverse = -1, Toggle = 0, Forward = 1 };

// A keyed curve with an in and an out slope per key, evaluated as cubic
// Hermite segments; outside its keys it holds the end values.
class UITweenCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inSlope = 0.0f;
        float outSlope = 0.0f;
    };
    std::vector<Key> keys;

    // The tween's default: (0, 0) leaving with slope 1, (1, 1) arriving with
    // slope 1: the identity on 0..1.
    static UITweenCurve Default();
    float Evaluate(float t) const;
    bool empty() const { return keys.empty(); }
};

class UITweenBase : public engine::MonoBehaviour {
public:
    UITweenEasing method = UITweenEasing::Linear;
    UITweenStyle style = UITweenStyle::Once;
    UITweenCurve curve = UITweenCurve::Default();  // no keys: no curve step
    bool useRealTime = true;
    float delay = 0.0f;
    float duration = 1.0f;
    bool steeper = false;
    int group = 0;
    EventDelegateList onFinished;
    engine::Handle<engine::GameObject> legacyReceiver;
    std::string legacyMessage;

    // The tween whose finish callbacks are running, else null.
    static UITweenBase* current();

    float GetRate();
    float GetFactor() const { return factor_; }
    void SetFactor(float value);
    UIPlayDirection GetDirection() const { return rate_ < 0.0f ? UIPlayDirection::Reverse : UIPlayDirection::Forward; }

    void SetOnFinished(const EventCallback& callback) { EventDelegate::Set(&onFinished, callback); }
    void SetOnFinished(std::shared_ptr<EventDelegate> entry) { EventDelegate::Set(&onFinished, std::move(entry)); }
    void AddOnFinished(const EventCallback& callback) { EventDelegate::Add(&onFinished, callback); }
    void AddOnFinishedEntry(const std::shared_ptr<EventDelegate>& entry) { EventDelegate::Add(&onFinished, entry); }
    void RemoveOnFinished(const EventDelegate& entry);

    void Play(bool forward);
    // The older form of PlayForward.
    void Play() { Play(true); }
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Toggle();
    void Rewind();
    void Sample(float factor, bool finished);

    // Copy the current value into the start or end value (the concrete
    // tweens), and the reverse (where a tween offers it).
    virtual void CaptureFrom() {}
    virtual void CaptureTo() {}
    virtual void AssumeFrom() {}
    virtual void AssumeTo() {}

    // The bounce curve: four parabolic arcs.
    static float BounceCurve(float x);

    // The group-0 tween of type T on the object (added when there is none),
    // reset for one pass of `duration` and enabled; a duration of 0 or less
    // samples the end at once and leaves it disabled. Null object: null.
    template <class T>
    static T* Begin(engine::GameObject* go, float duration);
    // Begin, then from the current value (GetValue) to `to`; a duration of 0
    // or less lands on `to` at once. For tweens with from/to fields.
    template <class T, class V>
    static T* BeginTo(engine::GameObject* go, float duration, const V& to);

    void Reset();
    void Start() override;
    void Update() override;
    void OnDisable() override;

protected:
    // Writes the value for an eased factor.
    virtual void OnUpdate(float factor, bool finished) = 0;

private:
    void BeginPass(float duration);

    bool started_ = false;
    float startTime_ = 0.0f;
    float cachedDuration_ = 0.0f;
    float rate_ = 1000.0f;
    float factor_ = 0.0f;
    EventDelegateList* running_ = nullptr;
};

template <class T>
T* UITweenBase::Begin(engine::GameObject* go, float duration) {
    if (go == nullptr) return nullptr;
    engine::Handle<T> tween = go->GetComponent<T>();
    if (tween && tween->group != 0) {
        tween = {};
        for (const engine::Handle<T>& t : go->GetComponents<T>())
            if (t->group == 0) {
                tween = t;
                break;
            }
    }
    if (!tween) tween = go->AddComponent<T>();
    tween->BeginPass(duration);
    return tween.get();
}

template <class T, class V>
T* UITweenBase::BeginTo(engine::GameObject* go, float duration, const V& to) {
    T* t = Begin<T>(go, duration);
    if (t == nullptr) return nullptr;
    t->from = t->GetValue();
    t->to = to;
    if (duration <= 0.0f) {
        t->Sample(1.0f, true);
        t->SetEnabled(false);
    }
    return t;
}

}  // namespace uikit
