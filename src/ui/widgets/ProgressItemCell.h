// An item cell that can show a running progress over its icon: a filled
// overlay whose fill is value / total, a label below it (the number, or a
// waiting text whose dots cycle with every call), and one highlight owner
// among all cells.
//
// Its base is the item icon cell: the context kind, the item key and the
// count are the cell's.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "ui/widgets/ItemIconCell.h"

namespace framework {
class LoadParam;
class LoadRequest;
}  // namespace framework
namespace uikit {
class UILabel;
class UILegacyFilledSprite;
}  // namespace uikit

namespace ui {

class ProgressItemCellBase : public ItemIconCell {
public:
    // Cells that show their value as a number.
    virtual bool ShowsNumericLabel() const { return false; }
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
    void SetDepth(int32_t value) override;
    // The collider only while the first flag is set and the cell holds a count.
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
    // The highlight effect: the bundle (folder, name) and the object in it,
    // and the name of its placed copy.
    static constexpr const char* kEffectName = "item_glow";
    static constexpr const char* kEffectBundleName = "effect";
    static constexpr const char* kEffectObjectName = "ItemGlow";
    // The context kinds whose cells may carry it.
    static constexpr int32_t kEffectContextKinds[2] = {0, 22};
    // Invoked 0.1 s after ShowEffect: shows the effect once it has loaded.
    static constexpr const char* kEffectCheckMethod = "CheckLoadedEffect";
    static constexpr float kEffectCheckDelay = 0.1f;

    bool progressShown = false;
    engine::Handle<uikit::UILabel> label;
    bool highlighted = false;

    void ClearProgress();
    void EnsureLabel();
    void SetDepth(int32_t value) override;
    // A fill of current / total; a percent of 100 clears the progress, a
    // total of 0 or less shows an empty fill.
    void ShowProgress(int32_t percent, int32_t current, int32_t total);
    void ShowWaiting();
    void SetHighlighted(bool on);
    static void ReleaseEffect();
    bool IsProgressShown() const { return progressShown; }
    // Puts the shared effect on this cell when it qualifies (highlighted,
    // no progress, a context kind of kEffectContextKinds, its item key the
    // bag's slot count), loading it on first use; else the effect goes.
    void ShowEffect();
    void OnEffectLoaded(framework::LoadParam& asset);
    void OnEffectFailed(framework::LoadRequest& request);
    // The delayed step of ShowEffect: once the effect has loaded (it comes
    // inactive), ShowEffect runs again and shows it; while the load is out
    // it checks again after the delay.
    void CheckLoadedEffect();
    // The bundle path of the effect.
    static std::string EffectPath();
    static inline bool effectLoading = false;
    void Refresh() override { ProgressItemCellBase::Refresh(); }
};

}  // namespace ui
