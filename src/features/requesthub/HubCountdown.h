// The request hub's two timers on its timed maps: the 3-2-1 overlay shown on
// entering a hub map (while it exists the other hub views hold still), and
// the small countdown ring beside the screen's top-right corner that runs
// the map's two stages and then shows the progress the hub's panels pass it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace framework {
class JsonValue;
class LoadParam;
}  // namespace framework
namespace uikit {
class UIAtlasSprite;
class UILabel;
class UISpriteAtlas;
}  // namespace uikit

namespace features {

class StartCountdownOverlay : public engine::MonoBehaviour {
public:
    static constexpr const char* kWaitMethod = "WaitForLoading";
    static constexpr const char* kTickMethod = "Tick";

    // The live overlay, or none.
    static StartCountdownOverlay* Instance();

    engine::Handle<uikit::UIAtlasSprite> digit;
    int32_t count = 3;

    StartCountdownOverlay();
    ~StartCountdownOverlay() override;

    void WaitForLoading();
    void ShowCountdown();
    void Tick();

protected:
    // The live instance from the moment the component is added.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

class CountdownWidget : public engine::MonoBehaviour {
public:
    static constexpr const char* kTickMethod = "Tick";
    static constexpr const char* kWatchMethod = "WatchMap";

    // The live widget, or none.
    static CountdownWidget* Instance();

    engine::Handle<uikit::UIAtlasSprite> ringFill, marker1, marker2, marker3;
    engine::Handle<uikit::UILabel> stageLabel;
    // The widget's own atlas once loaded (the hub's number banner borrows it).
    engine::Handle<uikit::UISpriteAtlas> atlas;
    int32_t startMapId = 0;
    int32_t elapsed = 0;
    float remaining = 10;
    float stageLength = 0;
    float firstStageLength = 0;
    float secondStageLength = 0;
    bool running = true;
    // The stages still open, which the first two markers show (kept here,
    // so that an atlas without the marker sprites still counts down).
    bool firstStageOpen = true;
    bool secondStageOpen = true;

    CountdownWidget();
    ~CountdownWidget() override;

    void SetElapsed(int32_t seconds);
    void RestartTick();
    void StopTick();
    // The ring shows the fraction once both stages are over.
    void ResetFill(float fraction);
    void Tick();
    void WatchMap();
    void OnAtlasLoaded(framework::LoadParam& loaded);
    // Builds the parts over an atlas (the load's callback, and tests).
    void BuildParts(uikit::UISpriteAtlas* loadedAtlas);
    // The configured bundle path of the widget's atlas.
    static std::string AtlasBundlePath();

protected:
    // The live instance from the moment the component is added (a reply in
    // the same frame finds it).
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowStage(float length, int32_t open);
};

// The bundle path of one of the hub's atlases: the mapped path with every
// `cut` taken out and without its trailing asset separator.
std::string HubAtlasBundlePath(const char* atlas, const char* suffix, const char* cut);

// Adds a countdown widget under the screen's top-right anchor at
// (-160, -58, 0) when none exists.
void AddCountdownWidget();
// Adds a start overlay under the UI root when none exists.
void AddStartCountdownOverlay();

}  // namespace features
