// Two horizontal bars whose widths follow a value against a maximum (the
// main panel's gauges). It builds its background and first bar itself, or
// adopts the two bar sprites already under its object.
//
//   auto bars = go->AddComponent<BarPairWidget>();
//   bars->build = false;           // before Start: adopt the children
//   bars->SetFirst(hp, maxHp);
//
// Main thread only.
#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/Component.h"

namespace uikit {
class UIAtlasSprite;
}

namespace scene {

class BarPairWidget : public engine::MonoBehaviour {
public:
    bool build = true;
    engine::Handle<uikit::UIAtlasSprite> firstBar;
    engine::Handle<uikit::UIAtlasSprite> secondBar;
    int32_t firstFullWidth = 68;
    int32_t secondFullWidth = 77;
    float lastWidth = 0;
    // The entity the bars show, kept for the owner (0: none).
    int64_t EntityId = 0;

    void Start() override;
    void SetFullWidths(int32_t first, int32_t second) {
        firstFullWidth = first;
        secondFullWidth = second;
    }
    // Before the start has built the bar, the value waits for it.
    void SetFirst(int32_t current, int32_t maximum);
    void SetSecond(int64_t current, int64_t maximum);
    // Both bars at their fixed full widths (70 and 75).
    void SetFull();
    // Lays both bars out again from the values they were last given.
    void SyncBars(bool flag);

    // The width of a bar for a value: the ratio is capped at 1 (a maximum
    // of 0 gives the full bar for a positive value, none otherwise).
    static float WidthFor(double current, double maximum, int32_t fullWidth);

private:
    double first_ = 0, firstMaximum_ = 0, second_ = 0, secondMaximum_ = 0;
    bool hasFirst_ = false, hasSecond_ = false;
    void Apply(uikit::UIAtlasSprite* bar, double current, double maximum, int32_t fullWidth);
};

}  // namespace scene
