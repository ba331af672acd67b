// A short-lived scene entity: the model of its record flies from where it
// stands to the fixed target point (1.5 s), the screen-wide touch blocker
// keeping taps out meanwhile. It is watched every 10 ticks: arrived within
// 3 units, it rests 60 ticks; not arrived after 85 ticks, it gives up. Then
// the blocker closes and, 100 ticks later, the model's bundle is released.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "scene/entity/BasicSceneEntity.h"

namespace features {

// The touch blocker and the flight's target object (their modules install
// it). Fallback: no blocker, no target.
class IFlyToTargetHost {
public:
    static constexpr const char* kServiceName = "features::IFlyToTargetHost";
    virtual ~IFlyToTargetHost() = default;
    virtual void ShowTouchBlocker() {}
    virtual void CloseTouchBlocker() {}
    virtual std::optional<engine::Vector2> Target() { return std::nullopt; }
};

class FlyToTargetEntity : public scene::BasicSceneEntity {
public:
    static constexpr int32_t kPollTicks = 10, kTimeoutTicks = 85, kFinishTicks = 60, kReleaseTicks = 100;
    static constexpr float kFlightSeconds = 1.5f;
    static constexpr float kTargetDrop = 40, kFlightZ = 250, kArrivedWithin = 3;

    std::string assetPath;

    // The model bundle's load: the blocker, the model, the flight.
    void OnModelLoaded(framework::LoadParam& loaded) override;
    void StartFlight();
    void CheckArrived();
    void OnTimeout();
    void Finish();
    void ReleaseAsset();
};

}  // namespace features
