/*
 * Counts frames and, about once per SampleInterval, turns the count into a rate. Slow samples are
 * tallied in two separate windows, a short one for very low rates and a long one for moderately
 * low rates, and a window that collects enough of them applies the low-frame-rate preset. Start
 * and Update only pass in the clock, so Begin and Step can be driven with chosen times.
 */
#include "features/settings/FrameRateMonitor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "features/settings/GameSettings.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/Services.h"

namespace features {

FrameRateMonitor* FrameRateMonitor::Ensure() {
    // Looking the object up by name lets repeated calls return the same monitor instead of adding
    // another.
    if (auto existing = engine::GameObject::Find(kObjectName))
        if (auto monitor = existing->GetComponent<FrameRateMonitor>()) return monitor.get();
    auto go = engine::GameObject::Create(kObjectName);
    engine::Object::DontDestroyOnLoad(go.get());
    return go->AddComponent<FrameRateMonitor>().get();
}

void FrameRateMonitor::Start() { Begin(engine::Time::realtimeSinceStartup()); }
void FrameRateMonitor::Update() { Step(engine::Time::realtimeSinceStartup()); }

void FrameRateMonitor::Begin(float now) {
    LowWindowStart = MidWindowStart = LastSampleTime = now;
    FrameCount = 0;
}

void FrameRateMonitor::Step(float now) {
    const GameSettingsData& settings = GameSettings::Instance().Data();
    // Nothing is counted until a map has been entered (the current map's id
    // text still its start value).
    if (!Enabled || framework::SceneMath::MapIdText == framework::SceneMath::kDefaultMapIdText ||
        settings.DisplayMode == 1 || !settings.AutoLowPreset)
        return;
    ++FrameCount;
    if (now > LastSampleTime + SampleInterval) {
        // Divides by the time really elapsed, as a sample usually ends a little late. For example,
        // 9 frames in 1.2 seconds give 7.5, which is cut to 7 and counts as low.
        CurrentRate = float(FrameCount) / (now - LastSampleTime);
        FrameCount = 0;
        LastSampleTime = now;
        const int32_t r = int32_t(CurrentRate);
        if (r <= 7) {
            ++LowCount;
        } else if (r <= 11) {
            ++MidCount;
        } else {
            return;
        }
        // The current sample is already in the tally. Count and start are reset whether or not the
        // preset follows, so slow samples do not carry over into the next window.
        if (now > LowWindowStart + 8) {
            const bool slow = LowCount >= 6;
            LowCount = 0;
            LowWindowStart = now;
            if (slow) {
                GameSettings::ApplyLowFrameRatePreset();
                return;
            }
        }
        if (now > MidWindowStart + 30) {
            const bool sluggish = MidCount >= 20;
            MidCount = 0;
            MidWindowStart = now;
            if (sluggish) {
                GameSettings::ApplyLowFrameRatePreset();
                return;
            }
        }
    }
    framework::SceneContext::FrameRate = int32_t(CurrentRate);
}

}  // namespace features
