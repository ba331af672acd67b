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
    static constexpr const char* kIconActive = "ui/gauge?gauge_icon_on";
    static constexpr const char* kIconInactive = "ui/gauge?gauge_icon_off";
    static constexpr const char* kBarBackground = "ui/gauge?gauge_bar_bg";
    static constexpr const char* kBarFill = "ui/gauge?gauge_bar_fill";
    static constexpr int32_t kSteps = 5;

    void Build();
    void SetCaption(const std::string& text) { caption = text; }
    // Moves by delta fifths; the step stays within 0..5.
    void Step(int32_t delta);
    void SetActiveLook(bool active);
    void Clear();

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
