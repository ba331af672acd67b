// Module46's outcome views: the result splash (two picture sequences, by
// the outcome), the start splash (two pictures, then the camera goes
// back), and the result panel that shows the outcome's numbers for three
// seconds; and the outcome views the proxy reaches through its service.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "features/module46/Module46.h"
#include "ui/window/RegisteredView.h"

namespace uikit {
class UILabel;
}
namespace ui {
class GameSprite;
class SpriteNumber;
class TextureView;
}  // namespace ui

namespace features {

class Module46ResultSplash : public ui::RegisteredView {
public:
    // The two flagged times differ and add up to 1.7 seconds, while kStepSeconds is a single time
    // of 1 second.
    static constexpr float kFlaggedFirstSeconds = 0.9f, kFlaggedSecondSeconds = 0.8f, kStepSeconds = 1.0f;
    // The three strings spell the names of methods declared below, letter for letter, so a method
    // and its string have to be renamed together.
    static constexpr const char* kContinueFlagged = "ContinueFlagged";
    static constexpr const char* kContinuePlain = "ContinuePlain";
    static constexpr const char* kFinish = "Finish";

    // Being inline, the handle needs no definition in a source file, and all files that include
    // this header share the same one.
    static inline engine::Handle<Module46ResultSplash> instance;
    static Module46ResultSplash* Instance();

    bool outcomeFlag = false;
    engine::Handle<ui::TextureView> frame, flaggedFirst, flaggedSecond, plainFirst, plainSecond;
    engine::Vector3 startScale{4, 4, 4};

    void ShowOutcome(bool outcome);
    void Show() override;
    void Layout() override;
    void Build();
    void Play();
    void ContinueFlagged();
    void ContinuePlain();
    void Finish();
    void Close() override;
};

class Module46StartSplash : public ui::RegisteredView {
public:
    static constexpr const char* kSwap = "Swap";
    static constexpr const char* kFinish = "Finish";

    static inline engine::Handle<Module46StartSplash> instance;
    static Module46StartSplash* Instance();

    engine::Handle<ui::TextureView> frame, firstPicture, secondPicture;

    // Goes through the virtual Show, so it adds no step of its own.
    void Display() { Show(); }
    void Show() override;
    void Layout() override;
    void Build();
    void Begin();
    void Swap();
    void Finish();
    void Close() override;
};

class Module46ResultValueRow : public engine::MonoBehaviour {
public:
    int32_t depthBase = 0;
    engine::Handle<ui::GameSprite> leftIcon, rightIcon;
    engine::Handle<uikit::UILabel> caption, firstValue, secondValue;

    void Build();
    void SetValues(int32_t first, int32_t second);
    void Clear();
};

class Module46ResultItemRow : public engine::MonoBehaviour {
public:
    int32_t depthBase = 0;
    engine::Callback<void()> onButton;
    engine::Handle<ui::GameSprite> icon, secondIcon, button;
    engine::Handle<ui::SpriteNumber> firstNumber, secondNumber;

    void Build();
    // The numbers do not come in the order of their names: value4 is first and the flag second.
    // Three of the four are plain integers, so two of them swapped at a call would still compile.
    void Show(int32_t value4, bool outcomeFlag, int32_t value3, int32_t value5);
    // The unnamed argument gives the method the shape of a click handler, as the window's and the
    // cell's tap methods have it.
    void OnButton(engine::GameObject*);
    void Clear();
};

class Module46ResultPanel : public ui::RegisteredView {
public:
    static constexpr int32_t kWidth = 450, kHeight = 270, kCountdownStart = 3;
    // Spells the name of the Tick method below and has to follow it when that is renamed.
    static constexpr const char* kTick = "Tick";

    static inline engine::Handle<Module46ResultPanel> instance;
    static Module46ResultPanel* Instance();

    using RegisteredView::Show;
    engine::Handle<ui::GameSprite> background;
    engine::Handle<Module46ResultItemRow> itemRow;
    engine::Handle<Module46ResultValueRow> valueRow;
    engine::Handle<uikit::UILabel> mapLabel;
    // The initializer runs only when the object is made. A panel object shown a second time needs
    // the count set back to kCountdownStart.
    int32_t countdown = kCountdownStart;
    bool outcomeFlag = false;
    // value5 is declared before value4, the reverse of their order in Show, so these fields are
    // better set by name than by position.
    int32_t value1 = 0, value2 = 0, value3 = 0, value5 = 0, value4 = 0;
    int32_t mapId = 0;

    // This overload would hide the base class's Show without the using line above. As an example,
    // Show(false, 120, 340, 7, 0, 9, 50001) passes 120 as value1, 340 as value2, 7 as value3, 0 as
    // value4, 9 as value5 and 50001 as the map.
    void Show(bool outcomeFlag, int32_t value1, int32_t value2, int32_t value3, int32_t value4, int32_t value5,
              int32_t mapId);
    void ShowView();
    void Layout() override;
    void Build();
    void Refresh();
    void Tick();
    void OnItemButton();
    void Hide() { Close(); }
    void Close() override;
};

// The splash and panel behind the proxy's outcome service.
class Module46OutcomeViews final : public IModule46OutcomeViews {
public:
    void ShowSplash(bool outcome) override;
    // The array type fixes the count at five, as many numbers as the panel's own Show takes; the
    // map id travels apart from them.
    void ShowResultPanel(bool outcome, const std::array<int32_t, 5>& values, int32_t mapId) override;
};

void RegisterModule46Outcome();

}  // namespace features
