// Keeps its object at one of nine points of a reference rectangle (an
// element's area, a panel's clip region or the whole virtual screen of an
// unclipped panel, the bounds of the elements under a container, or a
// camera's pixel rectangle), plus a relative and a pixel offset. By default
// it places the object once, then switches itself off, and places it again
// whenever the screen size changes (the event camera's screen-resize
// notification, the kit's ScreenResized list).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace engine {
class Animation;
class Transform;
}  // namespace engine

namespace uikit {

class UIScreenRoot;

struct UIScreenAnchorSide {
    static constexpr int BottomLeft = 0, Left = 1, TopLeft = 2, Top = 3, TopRight = 4, Right = 5, BottomRight = 6,
                         Bottom = 7, Center = 8;
};

class UIScreenAnchor : public engine::MonoBehaviour {
public:
    engine::Handle<engine::Camera> uiCamera;
    engine::Handle<engine::GameObject> container;
    int side = UIScreenAnchorSide::Center;
    bool runOnlyOnce = true;
    engine::Vector2 relativeOffset;
    engine::Vector2 pixelOffset;
    engine::Handle<engine::Component> legacyContainer;
    engine::Handle<engine::Transform> cachedTransform;
    // The object's legacy animation: while it plays, it moves the object.
    engine::Handle<engine::Animation> cachedAnimation;
    engine::Rect rect;
    engine::Handle<UIScreenRoot> screenRoot;
    bool started = false;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;
    void ScreenSizeChanged();

private:
    bool subscribed_ = false;
};

}  // namespace uikit
