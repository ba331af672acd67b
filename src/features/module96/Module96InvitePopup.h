// The small popup that asks whether to accept another player's invitation:
// the inviter's name and two clickable texts inside the guide window. A
// click sends the answer, removes the popup and closes the guide window.
// At most one exists at a time.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace uikit {
class UILabel;
}

namespace features {

class Module96InvitePopup : public engine::MonoBehaviour {
public:
    static constexpr int32_t kPanelDepth = 200;

    // The popup that exists at the moment; a destroyed one tests as null.
    static inline engine::Handle<Module96InvitePopup> Instance;

    engine::Handle<uikit::UILabel> acceptLabel;
    engine::Handle<uikit::UILabel> refuseLabel;
    engine::Handle<uikit::UILabel> questionLabel;

    void Build();
    void OnClick(engine::GameObject* clicked);

    static void RegisterType();

protected:
    void Start() override;
};

}  // namespace features
