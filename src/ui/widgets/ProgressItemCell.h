// An item cell that can show a running progress over its icon: a filled
// overlay whose fill is value / total, a label below it (the number, or a
// waiting text whose dots cycle with every call), and one highlight owner
// among all cells.
//
// ItemCellBase is the cell's small base until the main screen's item icon
// cell takes its place: a button view with an item id, a second id, an
// item value and the numeric-label test.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "ui/widgets/ButtonView.h"

namespace uikit {
class UILabel;
class UILegacyFilledSprite;
}  // namespace uikit

namespace ui {

class ItemCellBase : public ButtonView {
public:
    int32_t itemId = 0;
    int32_t secondId = 0;
    int32_t itemValue = 0;

    int32_t GetItemId() const { return itemId; }
    int32_t GetSecondId() const { return secondId; }
    // Cells that show their value as a number.
    virtual bool ShowsNumericLabel() const { return false; }
    // The cell's depth step.
    virtual void ApplyDepth(int32_t value) { ButtonView::SetDepth(value); }
    // The cell's refresh step.
    virtual void Refresh() {}
};

class ProgressItemCellBase : public ItemCellBase {
public:
    static constexpr const char* kFillSpriteName = "ProgressFill";
    static constexpr const char* kFillSprite = "dev_bar_fill";
    // The overlay's size.
    static inline int32_t overlayWidth = 80;
    static inline int32_t overlayHeight = 80;

    engine::Handle<uikit::UILegacyFilledSprite> fillSprite;
    bool waitingFlagA = true;
    bool waitingFlagB = true;
    std::string waitingText;

    void EnsureFillSprite();
    void ApplyDepth(int32_t value) override;
    // The collider only while the first flag is set and the cell holds a value.
    void Refresh() override;
};

class ProgressItemCell : public ProgressItemCellBase {
public:
    static constexpr const char* kLabelName = "ProgressLabel";
    static constexpr const char* kLabelPlaceholder = "progress";
    static constexpr int32_t kWaitingTextId = 110213;
    static constexpr const char* kWaitingText = " ";
    static constexpr const char* kDot = ".";
    // The overlay's colour: black at half opacity.
    static inline const engine::Color kOverlayColor{0, 0, 0, 0.5f};

    // Calls of ShowProgress by all cells (the dots cycle with it).
    static inline int32_t callCount = 0;
    // The one highlighted cell and the highlight effect object.
    static inline engine::Handle<engine::GameObject> effectOwner;
    static inline engine::Handle<engine::GameObject> effect;

    bool progressShown = false;
    engine::Handle<uikit::UILabel> label;
    bool highlighted = false;

    void ClearProgress();
    void EnsureLabel();
    void ApplyDepth(int32_t value) override;
    // 100 clears the progress; a total of 0 or less shows an empty fill.
    void ShowProgress(int32_t value, int32_t total);
    void ShowWaiting();
    void SetHighlighted(bool on);
    static void ReleaseEffect();
    bool IsProgressShown() const { return progressShown; }
    void Refresh() override { ProgressItemCellBase::Refresh(); }
};

}  // namespace ui
