// A small icon that rises over the main screen for a moment: it appears at a
// fifth of its size 400 left of and 150 above the bottom-right screen
// anchor, grows to full size while it rises 50 units in 0.2 seconds, and
// destroys its own object 3 seconds after its start. The Msg0622 reply
// handler adds one under the second UI root. Main thread only.
#pragma once

#include "engine/core/Component.h"

namespace uikit {
class UIAtlasSprite;
}

namespace features {

class Module82FloatingMarker : public engine::MonoBehaviour {
public:
    static constexpr const char* kClassName = "Module82FloatingMarker";
    static constexpr const char* kDestroyMethod = "DestroySelf";
    static constexpr float kRiseSeconds = 0.2f;
    static constexpr float kLifeSeconds = 3.0f;

    void DestroySelf();

    engine::Handle<uikit::UIAtlasSprite> marker;

protected:
    void Start() override;
};

void RegisterModule82FloatingMarker();

}  // namespace features
