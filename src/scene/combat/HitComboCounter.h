// The running hit count of the own character on the main screen: a digit
// number that pops on every hit above a bar that stays full for 15 ticks of
// the scene channel and then drains over 60; when it is empty the count
// disappears and starts again from 1.
#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"

namespace uikit {
class UIAtlasSprite;
}
namespace ui {
class SpriteNumber;
}

namespace scene {

class HitComboCounter {
public:
    static constexpr const char* kObjectName = "HitCombo";
    // Plain pictures (no slicing border), drawn at their own size.
    static constexpr const char* kBackgroundSprite = "dev_hitcombo_bg";
    static constexpr const char* kBarSprite = "dev_hitcombo_bar";
    static constexpr const char* kNumberPrefix = "combo_";
    static constexpr int32_t kFullTicks = 16;
    static constexpr int32_t kEndTicks = 75;
    static constexpr float kPopGap = 0.05f;

    static HitComboCounter& Instance();
    // Forgets the singleton (its objects stay; tests, a new main screen).
    static void ResetInstance();

    void CountHit();
    void Reset(bool hide);
    void Tick();
    bool IsPaused() const { return paused_; }
    void SetPaused(bool paused);

    int32_t Count() const { return count_; }
    int32_t Ticks() const { return ticks_; }
    engine::Handle<engine::GameObject> Root() const { return root_; }
    engine::Handle<uikit::UIAtlasSprite> Bar() const { return bar_; }
    engine::Handle<ui::SpriteNumber> Number() const { return number_; }

private:
    explicit HitComboCounter(engine::GameObject* parent);
    void Listen();
    void StopListening();

    bool paused_ = false;
    int32_t ticks_ = 0;
    int32_t count_ = 0;
    engine::Handle<engine::GameObject> root_;
    engine::Handle<uikit::UIAtlasSprite> bar_;
    engine::Handle<uikit::UIAtlasSprite> background_;
    engine::Handle<ui::SpriteNumber> number_;
    double lastHitTime_ = -1;
};

}  // namespace scene
