// The status bar of a two-sided battle across the bottom of the screen,
// shown while the HUD is hidden: for each side a portrait, a name, a level,
// a main bar with its percentage and a thin second bar, and in the middle a
// countdown of the battle's first phase, followed by its second phase. It
// reads Module68's current result (Module68Data::CurrentResult); its art is
// Module68's atlas.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class FillBar;
class GameSprite;
class SpriteNumber;
}  // namespace ui

namespace features {

struct Module68Result;

class Module82CompactBar : public engine::MonoBehaviour {
public:
    static constexpr const char* kClassName = "Module82CompactBar";
    static constexpr const char* kTickMethod = "Tick";
    static constexpr int32_t kWidth = 960;
    static constexpr int32_t kCountdownPhase = 2, kSecondPhase = 3;
    static constexpr int32_t kLevelTextId = 110300;
    static constexpr int32_t kPauseMap = 50001;

    // The atlas path of a sprite of Module68's atlas.
    static std::string SpritePath(const std::string& sprite);

    // "<prefix>35" for -999..999, else text 110300 with level / 1000 and level % 1000.
    static std::string FormatLevel(int32_t level);
    // The whole percentage clamped to 1..100; 0 of anything shows the zero text.
    static std::string PercentText(int32_t value, int32_t maximum);

    void Bind();
    void RefreshBars();
    void StartCountdown(int32_t seconds);
    void Tick();
    void EndCountdown();
    void ShowCount(int32_t number);
    void SetPosition(int32_t px, int32_t py, int32_t pz);
    void SetVisible(bool shown);
    void Release();

    engine::Handle<engine::GameObject> root, holder;
    engine::Handle<ui::GameSprite> leftPortrait, rightPortrait, background, frame, baseSprite;
    engine::Handle<uikit::UILabel> leftName, leftLevel, rightName, rightLevel, leftPercent, rightPercent;
    engine::Handle<ui::FillBar> leftSecond, leftMain, rightSecond, rightMain;
    engine::Handle<ui::SpriteNumber> countdown;
    std::shared_ptr<Module68Result> battle;
    int32_t x = 0, y = 0;
    bool visible = false;
    int32_t count = 0;
    int32_t shownCount = 0;

protected:
    void Start() override;
};

void RegisterModule82CompactBar();

}  // namespace features
