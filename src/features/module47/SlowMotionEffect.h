// The slow motion of a hit by the own character: the whole game slows down
// for a moment and a one-shot effect object shows at the target.
//
// Clocks: SetScale and Trigger change the engine's time scale and scale the
// fixed step with it (fixed step = time scale x 0.033 s), so scaled time,
// fixed steps, Invoke delays and scaled waits all slow down together. The
// shared event channel is not slowed: it ticks once per rendered frame
// whatever the time scale, and every delay of the effect (restore at 30
// ticks, late restore at 80, removal of the effect object 90 ticks after
// the restore) counts those ticks. Real-time clocks do not scale either.
//
// Normal speed always comes back: 30 ticks after the effect's model loaded,
// and as well when the model cannot be loaded or never arrives (then on the
// late-restore tick count after the trigger). A map change restores at once
// (the main scene calls Restore through scene::ISlowMotion).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "scene/SceneServices.h"
#include "scene/entity/BasicSceneEntity.h"

namespace features {

class SlowMotionEffect : public scene::BasicSceneEntity {
public:
    static constexpr float kSlowScale = 0.1f;
    static constexpr float kActorScale = 0.15f;
    static constexpr float kNormalScale = 1.0f;
    static constexpr float kStepFactor = 0.033f;
    static constexpr int64_t kEntityId = 101010;
    static constexpr int32_t kRestoreTicks = 30;
    static constexpr int32_t kLateRestoreTicks = 80;
    static constexpr int32_t kRemovalTicks = 90;

    static void SetScale(float scale);
    static void Trigger(const std::shared_ptr<scene::SceneEntity>& target);
    static std::shared_ptr<SlowMotionEffect> Create(const scene::SceneEntity& target);
    static void Restore();
    static void DestroyEffectObject();
    static bool PendingRestore() { return pendingRestore; }
    static void ResetForTests();

    std::string resourcePath;
    // True once the countdowns are scheduled (the model arrived or failed).
    bool restoreScheduled = false;

    void OnModelLoaded(framework::LoadParam& loaded) override;
    void OnModelLoadStatus(framework::LoadRequest& request) override;
    void ScheduleRestore();
    void OnLateRestore();
    // The guard of a model that never arrives.
    void OnLoadTimeout();

private:
    static void ApplyScale(float scale);
    static inline bool pendingRestore = false;
};

// The scene's side of the effect.
class SlowMotionService final : public scene::ISlowMotion {
public:
    void SetScale(float scale) override { SlowMotionEffect::SetScale(scale); }
    void Trigger(const std::shared_ptr<scene::SceneEntity>& target) override { SlowMotionEffect::Trigger(target); }
    void Restore() override { SlowMotionEffect::Restore(); }
};

}  // namespace features
