// Swaps an atlas sprite between a base name and two alternatives as the
// event camera notifies its object: pressed shows the first alternative,
// hovered the second, and the end of either puts the base name back. The
// sprite button keeps the three names in step with its state sprites.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace uikit {
class UIAtlasSprite;
}

namespace ui {

class SpriteStateSwitch : public engine::MonoBehaviour {
public:
    engine::Handle<uikit::UIAtlasSprite> sprite;
    std::string baseName;
    std::string firstName;
    std::string secondName;

    void Awake() override;
    // Answers the press notification.
    void SetFirstState(bool on);
    // Answers the hover notification.
    void SetSecondState(bool on);
};

}  // namespace ui
