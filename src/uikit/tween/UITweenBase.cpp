/*
 * Moves a factor between 0 and 1 over time, shapes it by easing and curve, and hands the result to
 * OnUpdate, which applies it. Play, Toggle and BeginPass set the sign of rate_ and enable the
 * component; Update then advances factor_ by rate_ times the frame's delta and calls Sample. The
 * sign of rate_ is the direction, so forward and back share one path. A Once pass ends in Update,
 * which disables the tween before running the finish callbacks.
 */
#include "uikit/tween/UITweenBase.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "uikit/UIRealClock.h"

namespace uikit {
namespace {

constexpr float kHalfPi = 1.5707964f;
constexpr float kTwoPi = 6.2831855f;

UITweenBase*& CurrentTween() {
    static UITweenBase* current = nullptr;
    return current;
}

}  // namespace

UITweenCurve UITweenCurve::Default() {
    UITweenCurve c;
    c.keys = {{0.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f}};
    return c;
}

float UITweenCurve::Evaluate(float t) const {
    // No keys means the input passes unchanged, and times outside the keys hold the nearest end
    // value. The search expects keys sorted by time.
    if (keys.empty()) return t;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        if (t > b.time) continue;
        float span = b.time - a.time;
        if (span <= 0.0f) return b.value;
        float s = (t - a.time) / span;
        float s2 = s * s, s3 = s2 * s;
        // Cubic Hermite blend of both values and slopes; slopes are per unit of time, hence the
        // factor span. From 0 to 1 over a span of 1 with both slopes 1, s = 0.5 gives 0.125 + 0.5
        // - 0.125 = 0.5.
        return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outSlope + (-2 * s3 + 3 * s2) * b.value +
               (s3 - s2) * span * b.inSlope;
    }
    return keys.back().value;
}

UITweenBase* UITweenBase::current() { return CurrentTween(); }

float UITweenBase::GetRate() {
    // The rate is rebuilt only when duration has changed, and otherwise keeps the sign that Play
    // or a ping-pong turn gave it. A duration of 0.5 gives 2 per second; zero or less gives 1000,
    // which crosses the range almost at once.
    if (duration != cachedDuration_) {
        cachedDuration_ = duration;
        rate_ = duration > 0.0f ? std::fabs(1.0f / duration) : 1000.0f;
    }
    return rate_;
}

void UITweenBase::SetFactor(float value) { factor_ = engine::Mathf::Clamp01(value); }

void UITweenBase::RemoveOnFinished(const EventDelegate& entry) {
    EventDelegate::Remove(&onFinished, entry);
    // While callbacks run, their entries sit in a separate list that is later merged back, so an
    // entry must leave both or it would return.
    if (running_ != nullptr) EventDelegate::Remove(running_, entry);
}

void UITweenBase::Play(bool forward) {
    rate_ = std::fabs(GetRate());
    if (!forward) rate_ = -rate_;
    SetEnabled(true);
    // The first step happens within the call, not a frame later.
    Update();
}

void UITweenBase::Toggle() {
    // Any position above 0 turns the current direction round; at 0 the tween always goes forward.
    rate_ = factor_ > 0.0f ? -GetRate() : std::fabs(GetRate());
    SetEnabled(true);
}

void UITweenBase::Rewind() {
    started_ = false;
    // The start of a backward pass is factor 1, so the sign of rate_ decides which end is sampled.
    factor_ = rate_ < 0.0f ? 1.0f : 0.0f;
    Sample(factor_, false);
}

float UITweenBase::BounceCurve(float x) {
    if (x < 0.363636f) return 7.5625f * x * x;
    if (x < 0.727272f) {
        // Each later piece is the same parabola shifted to its own low point and raised. For x =
        // 0.5 the shift gives about -0.04545, and the result is about 0.0156 + 0.75 = 0.7656.
        x -= 0.545454f;
        return 7.5625f * x * x + 0.75f;
    }
    if (x < 0.90909f) {
        x -= 0.818181f;
        return 7.5625f * x * x + 0.9375f;
    }
    x -= 0.9545454f;
    return 7.5625f * x * x + 0.984375f;
}

void UITweenBase::Sample(float factor, bool finished) {
    float v = engine::Mathf::Clamp01(factor);
    switch (method) {
        case UITweenEasing::EaseIn:
            v = 1.0f - std::sin(kHalfPi * (1.0f - v));
            if (steeper) v *= v;
            break;
        case UITweenEasing::EaseOut:
            v = std::sin(kHalfPi * v);
            if (steeper) v = 1.0f - (1.0f - v) * (1.0f - v);
            break;
        case UITweenEasing::EaseInOut:
            if (steeper) {
                // Works on the distance from the middle, so both halves mirror each other. For v =
                // 0.25, w is -0.5 and u is 0.5, giving -0.75 * 0.5 + 0.5 = 0.125.
                float w = 2.0f * v - 1.0f;
                float s = w < 0.0f ? -1.0f : 1.0f;
                float u = 1.0f - std::fabs(w);
                v = s * (1.0f - u * u) * 0.5f + 0.5f;
            } else {
                v = v - std::sin(kTwoPi * v) / kTwoPi;
            }
            break;
        case UITweenEasing::BounceIn:
            v = BounceCurve(v);
            break;
        case UITweenEasing::BounceOut:
            v = 1.0f - BounceCurve(1.0f - v);
            break;
        default:
            break;
    }
    if (!curve.empty()) v = curve.Evaluate(v);
    OnUpdate(v, finished);
}

void UITweenBase::BeginPass(float newDuration) {
    started_ = false;
    duration = newDuration;
    factor_ = 0.0f;
    rate_ = std::fabs(rate_);
    style = UITweenStyle::Once;
    curve = UITweenCurve::Default();
    legacyReceiver = {};
    legacyMessage.clear();
    SetEnabled(true);
    // With no time to spend, the end value is applied here and the tween switched off, without
    // going through Update and so without finish callbacks.
    if (newDuration <= 0.0f) {
        Sample(1.0f, true);
        SetEnabled(false);
    }
}

void UITweenBase::Reset() {
    if (started_) return;
    CaptureFrom();
    CaptureTo();
}

void UITweenBase::Start() { Update(); }

// Enabling again counts as a fresh start, so the delay is waited out once more.
void UITweenBase::OnDisable() { started_ = false; }

void UITweenBase::Update() {
    float delta = useRealTime ? UIRealClock::GetDelta() : engine::Time::deltaTime();
    float time = useRealTime ? UIRealClock::GetTime() : engine::Time::time();
    if (!started_) {
        started_ = true;
        startTime_ = time + delay;
    }
    if (time < startTime_) return;

    factor_ += GetRate() * delta;
    switch (style) {
        case UITweenStyle::Loop:
            if (factor_ > 1.0f) factor_ -= std::floor(factor_);
            Sample(factor_, false);
            return;
        case UITweenStyle::PingPong:
            if (factor_ > 1.0f) {
                // The overshoot is reflected, not cut off: 1.2 becomes 0.8 and the direction
                // turns, which keeps the pace even at the ends.
                factor_ = 1.0f - (factor_ - std::floor(factor_));
                rate_ = -rate_;
            } else if (factor_ < 0.0f) {
                factor_ = -factor_;
                factor_ -= std::floor(factor_);
                rate_ = -rate_;
            }
            Sample(factor_, false);
            return;
        case UITweenStyle::Once:
            if (duration == 0.0f || factor_ > 1.0f || factor_ < 0.0f) break;
            Sample(factor_, false);
            return;
        default:
            Sample(factor_, false);
            return;
    }

    // The end of a once pass.
    factor_ = engine::Mathf::Clamp01(factor_);
    Sample(factor_, true);
    // Disabling comes before the callbacks, so one that plays this tween again leaves it enabled.
    if (duration == 0.0f || (factor_ == 1.0f && rate_ > 0.0f) || (factor_ == 0.0f && rate_ < 0.0f)) SetEnabled(false);
    CurrentTween() = this;
    // Run the callbacks from a list of their own: one-shot entries leave,
    // persistent ones come back, and those added while running stay.
    EventDelegateList running;
    running.swap(onFinished);
    running_ = &running;
    EventDelegate::Execute(&running);
    for (const std::shared_ptr<EventDelegate>& entry : running)
        if (entry) EventDelegate::Add(&onFinished, entry, entry->oneShot);
    running_ = nullptr;
    if (legacyReceiver && !legacyMessage.empty())
        legacyReceiver->SendMessage(legacyMessage, engine::Value(static_cast<engine::Object*>(this)),
                                    engine::SendMessageOptions::DontRequireReceiver);
    CurrentTween() = nullptr;
}

}  // namespace uikit
