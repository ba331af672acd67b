// A widget that a builder places by code: it keeps an extent (two ints),
// the three sprite names of its looks and a click handler for its owner,
// and moves its object when its position is set. GameGlobals makes them
// (CreateAnchoredWidget).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "uikit/input/UIEventRelay.h"

namespace ui {

class AnchoredWidget : public engine::MonoBehaviour {
public:
    void SetExtent(int32_t a, int32_t b) {
        extentA = a;
        extentB = b;
    }
    void SetSpriteNames(std::string one, std::string two, std::string three) {
        spriteNames = {std::move(one), std::move(two), std::move(three)};
    }
    void SetPosition(int32_t x, int32_t y, int32_t z);

    int32_t extentA = 0;
    int32_t extentB = 0;
    std::array<std::string, 3> spriteNames;
    uikit::UIObjectEventHandler clickHandler;
};

}  // namespace ui
