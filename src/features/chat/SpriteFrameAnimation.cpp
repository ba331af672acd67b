/*
 * Steps an atlas sprite through numbered names: Setup builds the name list and shows the first,
 * then Update adds up the elapsed time and moves on by at most one name a call.
 */
#include "features/chat/SpriteFrameAnimation.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "uikit/UIAtlasSprite.h"

namespace features {

void SpriteFrameAnimation::Setup(const std::string& prefix, int32_t count, int32_t fps) {
    if (!sprite) sprite = gameObject()->GetComponent<uikit::UIAtlasSprite>();
    frameNames.clear();
    if (!sprite || !sprite->GetAtlas()) return;
    framesPerSecond = fps;
    for (int32_t i = 1; i <= count; ++i) frameNames.push_back(prefix + std::to_string(i));
    if (!frameNames.empty()) Show(frameNames.front());
}

void SpriteFrameAnimation::Show(const std::string& name) {
    if (!sprite) return;
    sprite->SetSpriteName(name);
    sprite->MakePixelPerfect();
}

void SpriteFrameAnimation::Update() {
    if (!playing || frameNames.size() < 2 || !engine::Application::isPlaying() || framesPerSecond < 1) return;
    elapsed += engine::Time::deltaTime();
    const float step = 1.0f / static_cast<float>(framesPerSecond);
    if (step >= elapsed) return;
    // The remainder is carried over: at 10 frames a second, 0.25 s leaves 0.15 for the next
    // updates.
    elapsed = step > 0 ? elapsed - step : 0;
    ++frame;
    if (frame >= FrameCount()) {
        frame = 0;
        // Without looping, the last sprite stays on screen, since Show is skipped below.
        playing = loop;
    }
    if (playing) Show(frameNames[static_cast<std::size_t>(frame)]);
}

}  // namespace features
