// The frame-rate line a debug command shows at the upper left.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace ui {
class SpriteButton;
}  // namespace ui
namespace uikit {
class UILabel;
}  // namespace uikit

namespace features {

// The frame rate and frame time in a text line at the upper left, shown by a
// debug command; its button switches the longer form and asks for the
// detail window.
class PerformanceMonitor : public engine::MonoBehaviour {
public:
    static constexpr const char* kObjectName = "PerformanceMonitor";
    static constexpr const char* kDetailWindow = "PerformanceDetailWindow";
    static constexpr int32_t kPanelDepth = 200;
    static inline bool shown = false;
    static PerformanceMonitor* Instance();
    void Show();
    // "FPS 30.0  33.3ms" for the rate and the time; the expanded form adds
    // the memory in use and the device's: "FPS 30.0  33.3ms  12.5MB / 16000MB".
    static std::string Line(float frameRate, float frameTime);
    static std::string ExpandedLine(float frameRate, float frameTime, double usedMiB, int32_t deviceMB);
    // On Android the device's own figures in whole megabytes: its memory in
    // use (total less free) and its total.
    static std::string DeviceLine(float frameRate, float frameTime, int32_t totalMB, int32_t freeMB);
    // The label's text for the monitor's form (on Android the device's
    // figures).
    std::string Text() const;
    void OnToggle(engine::GameObject* clicked);
    // The toggle shows the sprite (every state of the button shows it).
    void SetToggleSprite(const char* sprite);

    engine::Handle<uikit::UILabel> label;
    engine::Handle<ui::SpriteButton> toggle;
    float interval = 1.0f;
    float lastTime = 0;
    int32_t frames = 0;
    float frameRate = 0, frameTime = 0;
    bool expanded = true;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace features
