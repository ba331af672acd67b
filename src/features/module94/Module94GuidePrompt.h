// The prompt shown with the guide window when the server reports the
// module's first state: a question and two clickable answers. Either answer
// closes the guide window and removes the prompt; the first one also opens
// the main window for players above level 31. Built 0.2 s after it starts.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace uikit {
class UILabel;
}

namespace features {

class Module94GuidePrompt : public engine::MonoBehaviour {
public:
    static constexpr int32_t kPanelDepth = 500;
    static constexpr int32_t kStartingRenderQueue = 4500;
    static constexpr float kBuildDelay = 0.2f;
    // Players above this level reach the main window by the first answer.
    static constexpr int32_t kMainWindowLevel = 31;

    // The prompt being shown; a destroyed one tests as null.
    static inline engine::Handle<Module94GuidePrompt> Instance;

    engine::Handle<uikit::UILabel> yesLabel;
    engine::Handle<uikit::UILabel> noLabel;

    void Build();
    void OnAnswer(engine::GameObject* clicked);

    static void RegisterType();

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace features
