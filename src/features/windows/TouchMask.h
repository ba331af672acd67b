// The guide's pointing overlay: the whole screen darkened and blocked but
// for one hole (an ellipse or a rectangle) over the element the player is to
// tap next, with a pointer on it. A tap in the hole reaches the element under
// it (its press and click handlers, once each), the mask hides and the
// region's callback runs; a tap elsewhere reaches nothing.
//
//   TouchMask::Instance()->Show(region, target, 0);   // or a delay in seconds
//   TouchMask::Close();                              // gone for good
//
// A forwarded tap never reaches the mask's own hole (it cannot re-enter
// the hole's handler), and a Close while a delayed show waits cancels it.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class BoxCollider;
}
namespace framework {
class LoadParam;
}
namespace uikit {
class UIAtlasSprite;
class UIEventRelay;
class UIRenderPanel;
}  // namespace uikit

namespace features {

struct TouchRegion {
    int32_t Kind = 0;  // 0 ellipse, 1 rectangle
    engine::Callback<void()> Callback;
    int32_t Width = 0, Height = 0;
    int32_t X = 0, Y = 0;                // the hole's centre; with an anchor, from the anchor
    int32_t PointerX = 0, PointerY = 0;  // 0: X, Y
};

// What the mask asks of the guide and the scene; none installed: nothing.
class ITouchMaskHooks {
public:
    static constexpr const char* kServiceName = "features::ITouchMaskHooks";
    virtual ~ITouchMaskHooks() = default;
    virtual void CloseTouchBlocker() {}
    virtual void ClearScreenForGuide() {}
    virtual void SetScreenColliderEnabled(bool) {}
};

class TouchMask : public engine::MonoBehaviour {
public:
    static constexpr int32_t kQueue = 3490;
    static constexpr int32_t kPointerQueue = 3500;
    static constexpr int32_t kRestoreTicks = 5;

    static inline engine::Handle<TouchMask> instance;
    static inline bool IsShowing = false;
    static inline engine::Color MaskColor{2.0f / 255, 2.0f / 255, 2.0f / 255, 0.2f};
    static inline bool IsClosed = true;
    static inline int32_t HoleZ = -1;

    static TouchMask* Instance();
    void Show(const TouchRegion& region, engine::GameObject* anchor, float delay);
    static void Close();
    // The press and click handlers of the target, or its messages.
    static void ForwardClick(engine::GameObject* target);

    void ShowPending();
    void OnHoleClick(engine::GameObject* sender);
    void RestoreScreenCollider();
    void Hide();
    // The pointer's bundle is in: its pointer is made once per mask and
    // drawn over the mask.
    void OnPointerLoaded(framework::LoadParam& loaded);

    engine::Handle<uikit::UIAtlasSprite> overlay;
    engine::Handle<engine::BoxCollider> maskCollider, holeCollider;
    engine::Handle<uikit::UIRenderPanel> panel;
    int32_t depth = 0;
    engine::Handle<engine::GameObject> holder, pointer, hole, primitive;
    engine::Handle<uikit::UIAtlasSprite> holeSprite;
    std::shared_ptr<TouchRegion> region, pendingRegion;
    bool started = false;
    engine::Handle<engine::GameObject> anchor;

protected:
    void Start() override;
    // The hole and the pointer keep to the anchor while the mask shows: a
    // target that still slides into place when the mask comes up (the main
    // screen's parts move in as a guide step starts) keeps its hole.
    void LateUpdate() override;

private:
    void ApplyRegion();
    void PlaceHole();
    void PlacePointer();
    void ForwardTouch();
    bool forwarding_ = false;
    // The region's own offset from its anchor (its X and Y before the first
    // placement writes the hole's centre into them).
    int32_t offsetX_ = 0, offsetY_ = 0;
};

}  // namespace features
