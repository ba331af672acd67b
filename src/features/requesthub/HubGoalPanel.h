// The request hub's goal panel on a map: the map's name, a yellow caption,
// the four goal counters, a red countdown in minutes and seconds, a help
// button and a green link that walks the own character to the map's fixed
// target. It loads the countdown ring's atlas; goals that arrive before
// its parts exist (HubViewState::LastMsg0856) are applied when it builds.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"

namespace framework {
class LoadParam;
}
namespace net {
class Msg0856;
}
namespace ui {
class IconCell;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
class UISpriteAtlas;
}  // namespace uikit

namespace features {

class HubGoalPanel : public engine::MonoBehaviour {
public:
    static constexpr int32_t kStartCountdown = 100;
    static constexpr float kTargetX = 5792, kTargetY = 538;

    // The live panel, or none.
    static HubGoalPanel* Instance();

    engine::Handle<uikit::UISpriteAtlas> atlas;
    engine::Handle<uikit::UILabel> titleLabel, captionLabel, goalsLabel, countdownLabel, walkLabel;
    engine::Handle<uikit::UIAtlasSprite> titleBar, background;
    engine::Handle<ui::IconCell> helpButton;
    int32_t countdown = kStartCountdown;

    HubGoalPanel();
    ~HubGoalPanel() override;

    void SetGoals(const net::Msg0856& m);
    void Tick();
    void ShowHelp(engine::GameObject*);
    void GoToTarget(engine::GameObject*);
    void OnAtlasLoaded(framework::LoadParam& loaded);
    // Builds the parts over an atlas (the load's callback, and tests).
    void BuildParts(uikit::UISpriteAtlas* loadedAtlas);
    bool Built() const;

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace features
