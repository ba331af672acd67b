// The staged map event on screen: a small panel with the map's name, the
// event's countdown and two caption lines; the stage markers placed in the
// scene one after the other from the map's configuration (entity stage +
// 99, the one before removed); a speech bubble with a random line over the
// target entity every 16 seconds; and, while the periodic action plays,
// the walk to the stage's point.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace net {
class Msg0228;
}
namespace scene {
class SceneEntity;
}
namespace uikit {
class UILabel;
}

namespace features {

class HubSceneController : public engine::MonoBehaviour {
public:
    static constexpr int32_t kBubbleEvery = 16;
    static constexpr float kBubbleSeconds = 3, kWalkDelay = 5, kMarkerDelay = 2;
    static constexpr int32_t kWalkMode = 6;
    static constexpr std::array<engine::Vector2, 4> kStagePoints = {
        {{5380, 2202}, {3528, 1091}, {5730, 547}, {7410, 547}}};

    // The live controller, or none.
    static HubSceneController* Instance();

    engine::Handle<uikit::UILabel> mapNameLabel, countdownLabel, targetLabel;
    int32_t stage = -1;
    std::vector<std::string> bubbleLines;
    engine::Handle<engine::GameObject> bubble;
    int32_t targetSeconds = 0;
    int32_t bubbleMark = 0;
    int32_t pointIndex = 0;
    std::weak_ptr<scene::SceneEntity> targetEntity;
    int32_t remaining = 0;

    HubSceneController();
    ~HubSceneController() override;

    void Build();
    void Apply(const net::Msg0228& m);
    void Step(int32_t stage);
    void SetTarget(int64_t entityId, int32_t mapId, int32_t seconds);
    void Tick();
    void ShowBubble();
    void HideBubble();
    void RemovePreviousMarker();
    void WalkToPoint();
    void Suspend();
    void Resume();
    // The caption followed by minutes and seconds (padded below 10).
    static std::string CountdownText(int32_t seconds);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::string RandomLine() const;
};

}  // namespace features
