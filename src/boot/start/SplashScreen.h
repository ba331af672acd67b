// The very first scene's component: it creates the SDK-interface object,
// shows the application's splash picture for three seconds on a black
// background when there is one (fitted into the 1136 x 640 design), then
// loads the start scene and removes itself.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Camera;
class Texture2D;
}  // namespace engine

namespace boot {

class SplashScreen : public engine::MonoBehaviour {
public:
    static constexpr int kDesignWidth = 1136;
    static constexpr int kDesignHeight = 640;
    static constexpr float kShowSeconds = 3.0f;

    void Finish();
    void ReleaseAsset(const std::string& path);
    // The smaller of width / 1136 and height / 640 (margins ignored).
    static float FitScale(int screenWidth, int screenHeight);

    engine::Handle<engine::Camera> camera;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Handle<engine::Texture2D> picture_;
};

}  // namespace boot
