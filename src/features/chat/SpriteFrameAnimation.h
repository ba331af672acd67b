// Animates an atlas sprite through a numbered series of sprite names
// (PREFIX1, PREFIX2, ...) at a fixed frame rate, at most one frame a frame.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace uikit {
class UIAtlasSprite;
}

namespace features {

class SpriteFrameAnimation : public engine::MonoBehaviour {
public:
    void Setup(const std::string& prefix, int32_t count, int32_t fps);
    int32_t FrameCount() const { return static_cast<int32_t>(frameNames.size()); }
    int32_t FramesPerSecond() const { return framesPerSecond; }
    void SetFramesPerSecond(int32_t fps) { framesPerSecond = fps; }
    bool Loop() const { return loop; }
    void SetLoop(bool on) { loop = on; }
    bool IsPlaying() const { return playing; }
    void Restart() {
        playing = true;
        frame = 0;
    }
    void Update() override;

    int32_t framesPerSecond = 30;
    bool loop = true;
    engine::Handle<uikit::UIAtlasSprite> sprite;
    float elapsed = 0;
    int32_t frame = 0;
    bool playing = true;
    std::vector<std::string> frameNames;

private:
    void Show(const std::string& name);
};

}  // namespace features
