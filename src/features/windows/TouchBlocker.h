// The screen-wide touch blocker: an almost transparent dark cover and a
// screen-sized collider above the open windows, so that no tap reaches
// anything below while the game waits (a model loading for a UI part).
//
//   TouchBlocker::Instance()->Show();   // raised above the windows
//   TouchBlocker::Close();              // gone; the next Instance makes a new one
//
// The cover and the collider take the screen's size (in screen units) at
// the blocker's start. Main thread only.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class BoxCollider;
}
namespace uikit {
class UIAtlasSprite;
class UIRenderPanel;
}  // namespace uikit

namespace features {

class TouchBlocker : public engine::MonoBehaviour {
public:
    static constexpr const char* kObjectName = "TouchBlocker";
    static constexpr const char* kCoverName = "TouchBlockerCover";
    static constexpr const char* kCoverSprite = "dev_backdrop";
    static constexpr int32_t kQueue = 4000;
    static constexpr int32_t kDepthAboveWindows = 15;
    static inline engine::Color Tint{2.0f / 255, 2.0f / 255, 2.0f / 255, 0.1f};
    static inline engine::Handle<TouchBlocker> instance;
    static inline bool shown = false;

    static TouchBlocker* Instance();
    // Closes the blocker when there is one (never makes one to close it).
    static void Close();
    void Show();
    void EnableCollider();

    engine::Handle<engine::BoxCollider> collider;
    engine::Handle<uikit::UIRenderPanel> panel;
    engine::Handle<uikit::UIAtlasSprite> cover;
    engine::Handle<engine::GameObject> holder;
    int32_t depth = 0;
    bool started = false;

protected:
    void Start() override;
};

}  // namespace features
