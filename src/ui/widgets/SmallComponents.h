// Small components attached to UI objects by windows and scene builders:
// the long-press detector, the shared counter with the number reveals that
// count it down and its reset overlay, the panel that fits itself to the
// screen's aspect, and a diagnostic overlay of channel ticks.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/scene/Transform.h"
#include "uikit/panel/UIRenderPanel.h"

namespace ui {

// Turns a press held still (within 10 pixels) for half a second into the
// message kMessage (true) to the object's components; the release of a
// recognised long press sends it with false.
class LongPressDetector : public engine::MonoBehaviour {
public:
    static constexpr const char* kMessage = "OnLongPress";
    static constexpr float kStillPixels = 10.0f;

    bool pressed = false;
    float heldTime = 0;
    engine::Vector3 pressPosition{0, 0, 0};
    bool longPressFired = false;
    float threshold = 0.5f;

    void OnPress(bool isPressed);

protected:
    void Update() override;
};

// The count and the flag that a set of number reveals share.
class SharedCounterState : public engine::MonoBehaviour {
public:
    static constexpr int32_t kStartCount = 3;
    static int32_t count;
    static bool flag;
};

// One of a set of objects that count the shared counter down once each and,
// when revealed, show a number picked at random from a fixed list.
class RandomNumberReveal : public engine::MonoBehaviour {
public:
    static constexpr const char* kSuffix = "倍";
    static constexpr std::array<int32_t, 10> kValues = {1, 2, 2, 3, 3, 5, 5, 8, 10, 20};

    bool counted = false;
    engine::Handle<engine::GameObject> target;
    engine::Handle<engine::GameObject> bonus;
    std::array<int32_t, 10> values = kValues;

    // Run by the object's press (CountDown) and click (Reveal).
    void CountDown();
    void Reveal();
    void OnPress(bool isPressed) {
        if (isPressed) CountDown();
    }
    void OnClick() { Reveal(); }
};

// Draws the shared count with a reset button that, once every reveal has
// run, puts the count back to its start and shows the reveals again.
class CounterResetOverlay : public engine::MonoBehaviour {
public:
    static constexpr int32_t kCountTextBefore = 1074012;
    static constexpr int32_t kCountTextAfter = 1074013;
    static constexpr int32_t kResetTextId = 1074014;

    std::vector<engine::Handle<engine::GameObject>> items;
    engine::Handle<engine::GameObject> extraObject;

    void OnGUI();

protected:
    void Start() override;
};

// Evens out a panel's scale and widens its clip range by the screen's
// aspect, 0.1 s after it starts.
class PanelScreenFit : public engine::MonoBehaviour {
public:
    static constexpr const char* kFitMethod = "Fit";

    int32_t fitMode = 1;
    float referenceSize = 1.0f;
    engine::Handle<engine::Transform> savedParent;
    engine::Handle<engine::Transform> firstChild;
    float uniformScale = 0;
    float clipWidthFactor = 0, clipHeightFactor = 0;
    engine::Handle<uikit::UIRenderPanel> panel;

    void Fit();

protected:
    void Start() override;
};

// Draws the screen size and counts of channel ticks (diagnostics).
class TickCounterOverlay : public engine::MonoBehaviour {
public:
    static constexpr const char* kTitle = "ticks";
    static constexpr const char* kWidthPrefix = "w:";
    static constexpr const char* kHeightPrefix = "h:";
    static constexpr const char* kFramePrefix = "frame:";
    static constexpr const char* kSecondPrefix = "second:";

    std::string title;
    int32_t secondTicks = 0;
    int32_t frameTicks = 0;

    void CountSecond() { ++secondTicks; }
    void CountFrame() { ++frameTicks; }
    void OnGUI();

protected:
    void Start() override;
};

}  // namespace ui
