// Sizes its own object to the screen, to a camera's view or to a container
// object: horizontally, vertically, both, by the height alone, or keeping an
// aspect ratio so that it covers or fits inside the area. It sizes an atlas
// sprite, any other element, a clipped panel, or else the transform's scale.
// By default it runs once at start and again whenever the screen size
// changes (the kit's ScreenResized list).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace engine {
class Animation;
}  // namespace engine

namespace uikit {

class UIAtlasSprite;
class UIElement;
class UIRenderPanel;
class UIScreenRoot;

struct StretchStyle {
    static constexpr int None = 0, Horizontal = 1, Vertical = 2, Both = 3, BasedOnHeight = 4, FillKeepingRatio = 5,
                         FitInsideKeepingRatio = 6;
};

class UIScreenStretch : public engine::MonoBehaviour {
public:
    engine::Handle<engine::Camera> uiCamera;
    engine::Handle<engine::GameObject> container;
    int style = StretchStyle::None;
    bool runOnlyOnce = true;
    engine::Vector2 relativeSize = engine::Vector2(1, 1);
    engine::Vector2 initialSize = engine::Vector2(1, 1);
    engine::Vector2 borderPadding;
    engine::Handle<UIElement> legacyElementContainer;
    engine::Rect area;
    bool started = false;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;
    void ScreenSizeChanged();

private:
    // The object's legacy animation: while it plays, the object is left as
    // it animates.
    engine::Handle<engine::Animation> animation_;
    engine::Handle<UIElement> element_;
    engine::Handle<UIAtlasSprite> sprite_;
    engine::Handle<UIRenderPanel> panel_;
    engine::Handle<UIScreenRoot> root_;
    bool subscribed_ = false;
};

}  // namespace uikit
