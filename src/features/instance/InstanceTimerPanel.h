// The timer panel inside the timed instance maps.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace framework {
class LoadParam;
}  // namespace framework
namespace net {
class Msg0228;
class Msg0229;
}  // namespace net
namespace ui {
class SpriteNumber;
}  // namespace ui
namespace uikit {
class UIAtlasSprite;
class UILabel;
class UISpriteAtlas;
}  // namespace uikit

namespace features {

// The panel inside the maps 20300-20399, 20700-20899 and 28100-28740:
// name, countdown, goal line, a number and (maps 28000-28999) progress and
// result lines. The request hub feeds it (ApplyProgress, SetResultText,
// SetNumber) and starts its guide check (RestartGuideCheck) and its count
// (Resume).
class InstanceTimerPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* kCheckAtlasStep = "CheckAtlas";
    static constexpr const char* kGuideCheckStep = "CheckGuideTarget";
    static constexpr const char* kWalkStep = "WalkToGuideTarget";
    static constexpr int64_t kGuideEntity = 50;
    static inline int32_t LastValue = 0;
    static InstanceTimerPanel* Instance();
    static std::string TimeText(int32_t seconds);

    InstanceTimerPanel();
    void Awake() override;
    ~InstanceTimerPanel() override;

    engine::Handle<uikit::UILabel> titleLabel, timeLabel, goalLabel, noteLabel, progressLabel, resultLabel;
    // The number in digit sprites.
    engine::Handle<ui::SpriteNumber> number;
    engine::Handle<uikit::UIAtlasSprite> background, titleBar;
    // The atlas of the panel's own bundle.
    engine::Handle<uikit::UISpriteAtlas> atlas;
    std::shared_ptr<const net::Msg0228> lastProgress;
    int32_t lastGoalValue = 0;
    int32_t secondsLeft = 0;
    int32_t shownNumber = 0;
    bool ticking = false;

    void ApplyProgress(const net::Msg0228& m);
    void SetResultText(int32_t v);
    void SetNumber(const net::Msg0229& m);
    // The wave reply's two numbers on the progress line (maps 28000-28999,
    // where the line is).
    void ShowWave(int32_t wave, int32_t waves);
    void OnSecond();
    // The hub's pause and resume of the count (while it takes over the view).
    void Suspend();
    void Resume();
    void RestartGuideCheck();
    void CheckAtlas();
    void CheckGuideTarget();
    void WalkToGuideTarget();
    static std::string AtlasPath();
    void Build(framework::LoadParam& loaded);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void BuildFrame();
    int32_t MapId() const;
};

}  // namespace features
