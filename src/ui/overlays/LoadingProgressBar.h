// The loading overlay's progress bar: a frame, a fill whose width follows
// the percentage, a head sprite riding on the end of the fill inside a
// clipped panel, and a message line under the bar. Values given before the
// parts exist are kept and applied when they are built; the parts are built
// as soon as the shared UI atlas (slot 7) is there, polled every 0.01 s
// until then. The overlay creates, places and destroys it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
class UIRenderPanel;
}  // namespace uikit

namespace ui {

class LoadingProgressBar : public engine::MonoBehaviour {
public:
    static constexpr const char* kBuildMethod = "Build";
    static constexpr const char* kBackSprite = "dev_bar_bg";
    static constexpr const char* kFillSprite = "dev_bar_fill";
    static constexpr const char* kHeadSprite = "dev_icon_gem";
    static constexpr const char* kFrameName = "BarFrame";
    static constexpr const char* kFillName = "BarFill";
    static constexpr const char* kClipName = "BarClip";
    static constexpr const char* kHeadName = "BarHead";
    static constexpr const char* kLabelName = "BarMessage";

    void SetText(const std::string& text);
    void SetPercent(int32_t percent);
    void SetDepth(int32_t depth);
    void AttachDecoration(engine::Transform* decoration);
    // Builds the parts once the shared atlas is there (also called by name
    // while it is polled).
    void Build();

    int32_t barWidth = 500;
    float scale = 0;
    engine::Handle<uikit::UIAtlasSprite> frame;
    engine::Handle<uikit::UIAtlasSprite> fill;
    engine::Handle<uikit::UIAtlasSprite> head;
    engine::Handle<uikit::UILabel> messageLabel;
    engine::Handle<uikit::UIRenderPanel> clipPanel;
    int32_t depth = 0;
    int32_t fillWidth = 0;
    std::string pendingText;
    bool hasPendingText = false;
    engine::Handle<engine::Transform> pendingDecoration;

protected:
    void Start() override;
};

}  // namespace ui
