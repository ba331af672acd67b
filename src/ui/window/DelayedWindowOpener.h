// Opens two windows side by side: asks for both through the window-open
// notification and, a tenth of a second later, places them next to each
// other beside the shortcut bar with the backdrop under both, the touch
// blocker of the upper one switched off so that both take touches.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Value.h"

namespace engine {
class BoxCollider;
}

namespace ui {

class WindowBase;

// The data the pair's windows are handed.
struct OpenPairContext {
    engine::Value payload;
    int32_t index = 0;
};

// A window of a pair that takes the pair's item once the two are laid out
// (the item tip window the held item, the detail window the pending one).
class IItemPairWindow {
public:
    virtual ~IItemPairWindow() = default;
    virtual void ShowPairItem(const engine::Value& item, const OpenPairContext& context) = 0;
};

class DelayedWindowOpener : public engine::MonoBehaviour {
public:
    static constexpr float kArrangeDelay = 0.1f;
    // Width kept free for the shortcut bar at the screen's left edge.
    static constexpr int32_t kShortcutBarReservedWidth = 63;
    // The item window that takes its own touches and gets the pair's item
    // (the item tip window registers under this name).
    static constexpr const char* kItemWindowName = "ItemTipWindow";
    // The window second in a pair that takes the pair's context (the item
    // detail window registers under this name).
    static constexpr const char* kContextWindowName = "MainScreenView";
    static constexpr int kSlideSteps = 10;

    // The opener on the UI root, made on first use.
    static DelayedWindowOpener* Instance();

    // Opens both and arranges them kArrangeDelay seconds later. A second
    // call before the first pair is arranged replaces it: the pending
    // arrangement is cancelled and the new pair arranged a full delay later.
    void OpenLater(const std::string& firstName, const std::string& secondName, engine::Value item,
                   const OpenPairContext* context);
    void OpenFirstLater();
    void ArrangePair();
    void SlideStep();
    void StopSlide();
    // Drops a pair still waiting to be arranged and stops its slide.
    void Reset();

    std::string firstName, secondName;
    bool hasContext = false;
    OpenPairContext context;
    engine::Value item;
    int32_t stepCount = 0;
    float stepA = 0, stepB = 0;
    engine::Handle<WindowBase> first, second;
    float rowY = 0, firstX = 0, secondX = 0;
    bool sliding = false;
    engine::Handle<engine::BoxCollider> blockingCollider;

    static void ResetForTests();
};

}  // namespace ui
