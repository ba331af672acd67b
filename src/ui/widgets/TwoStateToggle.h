// Shows one of two sprites: the first for state 0, the second for any other
// state (page dots, on/off marks). The sprites are built by the first
// SetState; SetSprites renames them afterwards and resizes each to its
// sprite's pixel size.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace uikit {
class UIAtlasSprite;
}

namespace ui {

class TwoStateToggle : public engine::MonoBehaviour {
public:
    static constexpr const char* kFirstSprite = "dev_check_off";
    static constexpr const char* kSecondSprite = "dev_check_on";
    static constexpr const char* kFirstName = "StateOff";
    static constexpr const char* kSecondName = "StateOn";

    void Build();
    void SetState(int32_t state);
    // Before the first SetState there is nothing to rename: a logic error.
    void SetSprites(const std::string& first, const std::string& second);

    engine::Handle<uikit::UIAtlasSprite> first;
    engine::Handle<uikit::UIAtlasSprite> second;
};

}  // namespace ui
