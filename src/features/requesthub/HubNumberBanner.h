// The hub's number banner on the challenge maps (20100-20199, 20300-20399):
// two numbers drawn as digit sprites, revealed by a clipped sweep, the
// second sliding in from below whenever it changes. It removes itself as
// soon as the player is on another map.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace framework {
class LoadParam;
}
namespace uikit {
class UIAtlasSprite;
class UIRenderPanel;
class UISpriteAtlas;
}  // namespace uikit
namespace ui {
class SpriteNumber;
}

namespace features {

class HubNumberBanner : public engine::MonoBehaviour {
public:
    static constexpr int32_t kSweepStart = -150;
    static constexpr int32_t kSweepEnded = -161;

    // The live banner, or none.
    static HubNumberBanner* Instance();
    // Adds the banner when none lives, then shows the values on it.
    static void Show(int32_t second, int32_t first);
    // The configured bundle path of the banner's atlas.
    static std::string AtlasBundlePath();

    engine::Handle<uikit::UIRenderPanel> sweepPanel;
    engine::Handle<uikit::UIRenderPanel> framePanel;
    engine::Handle<ui::SpriteNumber> firstNumber;
    engine::Handle<ui::SpriteNumber> secondNumber;
    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<uikit::UIAtlasSprite> sweep;
    engine::Handle<uikit::UIAtlasSprite> cover;
    engine::Handle<uikit::UISpriteAtlas> atlas;
    int32_t shownFirst = 0;
    int32_t shownSecond = 0;
    int32_t sweepStep = kSweepStart;

    HubNumberBanner();
    ~HubNumberBanner() override;

    void Load();
    void OnLoaded(framework::LoadParam& loaded);
    // Builds the banner over an atlas (the load's callback, and tests).
    void BuildOver(uikit::UISpriteAtlas* loadedAtlas);
    void SetValues(int32_t second, int32_t first);
    void Tick();
    void Close();

protected:
    void Start() override { Load(); }
    void OnDestroy() override;

private:
    bool listening_ = false;
    bool loading_ = false;
};

}  // namespace features
