// The story's introduction: a blocker over the whole screen, two models
// (the second grows into view) and a passage in the guide window; when the
// window closes the introduction goes and the story goes on.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "uikit/input/UIEventRelay.h"

namespace framework {
class LoadParam;
}

namespace uikit {
class UIAtlasSprite;
}

namespace features {

class StoryIntroView : public engine::MonoBehaviour {
public:
    static constexpr int32_t kMargin = 200;
    static constexpr float kGrowSeconds = 2.0f;

    uikit::UIObjectEventHandler OnFinished;
    engine::Handle<uikit::UIAtlasSprite> Blocker;

    void Start() override;
    void OnFirstModelLoaded(framework::LoadParam& loaded);
    void OnSecondModelLoaded(framework::LoadParam& loaded);
    void OnWindowClosed(engine::GameObject*);
    // The blocker's size on a screen of w x h pixels at the UI scale k.
    static engine::Vector2 BlockerSize(int32_t w, int32_t h, float k);

private:
    static std::string PathA();
    static std::string PathB();
    bool closed_ = false;
};

}  // namespace features
