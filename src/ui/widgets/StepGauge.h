// A gauge of five steps: an icon with a caption on its left, a background
// bar and a fill bar filled in fifths. Stepping moves the fill by whole
// fifths and switches the icon and caption between an active and an
// inactive look.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace uikit {
class UILabel;
}

namespace ui {

class FillBar;
class GameSprite;

class StepGauge : public engine::MonoBehaviour {
public:
    // The sprites: assets of the gauge's bundle in the UI folder.
    static constexpr const char* kBundle = "gauge";
    static constexpr const char* kFolder = "ui";
    static constexpr const char* kIconActive = "gauge_icon_on";
    static constexpr const char* kIconInactive = "gauge_icon_off";
    static constexpr const char* kBarBackground = "gauge_bar_bg";
    static constexpr const char* kBarFill = "gauge_bar_fill";
    static constexpr int32_t kSteps = 5;

    // The sprite path of one of the gauge's assets.
    static std::string PathOf(const char* asset);

    void Build();
    void SetCaption(const std::string& text) { caption = text; }
    // Moves by delta fifths; past 5 it falls back to 0, and below 0 it
    // stays at 0; at 0 the gauge shows its inactive look.
    void Step(int32_t delta);
    void SetActiveLook(bool active);
    // Forgets the owner and destroys the bar, the icon and the background.
    void Clear();

    // What the gauge is shown for; set by its user, forgotten by Clear.
    engine::Handle<engine::Object> owner;
    engine::Handle<FillBar> bar;
    engine::Handle<GameSprite> icon;
    int32_t steps = 0;
    float fraction = 0;
    int32_t depth = 0;
    engine::Handle<GameSprite> background;
    std::string caption;
    engine::Handle<uikit::UILabel> label;

protected:
    void Start() override { Build(); }
};

}  // namespace ui
