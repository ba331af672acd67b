// A widget that a builder places by code: it keeps an extent (two ints),
// the three sprite names of its looks or three ints, and a click handler
// for its owner, and moves its object when its position is set.
// GameGlobals makes the looked ones, UIFactory the ones with three ints
// (both CreateAnchoredWidget).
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
    void SetValues(int32_t a, int32_t b, int32_t c) { values = {a, b, c}; }
    void SetPosition(int32_t x, int32_t y, int32_t z);

    int32_t extentA = 0;
    int32_t extentB = 0;
    std::array<std::string, 3> spriteNames;
    std::array<int32_t, 3> values{};
    uikit::UIObjectEventHandler clickHandler;
};

}  // namespace ui
