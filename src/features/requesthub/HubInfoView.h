// The hub's information view: one line of text and two picture buttons
// whose clicks change nothing; created by the component registry under its
// registry name.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "ui/window/RegisteredView.h"

namespace uikit {
class UILabel;
}
namespace ui {
class SpriteButton;
}

namespace features {

class HubInfoView : public ui::RegisteredView {
public:
    static constexpr int32_t kLabelText = 107504, kFirstButtonText = 107505, kSecondButtonText = 102325,
                             kTitleText = 107506;

    engine::Handle<uikit::UILabel> textLabel;
    engine::Handle<ui::SpriteButton> firstButton, secondButton;

    void Build();
    std::string GetTitle() const;
    void OnFirstButton(engine::GameObject*) {}
    void OnSecondButton(engine::GameObject*) {}

protected:
    void Start() override;
};

void RegisterHubInfoView();

}  // namespace features
