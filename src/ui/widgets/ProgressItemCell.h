// An item cell that can show a running progress over its icon: a filled
// overlay whose fill is value / total, a label below it (the number, or a
// waiting text whose dots cycle with every call), and one highlight owner
// among all cells.
//
// It is the cooldown cell: its base is the masked item cell, whose mask
// sprite is the progress fill (made when the cell first shows progress);
// the context kind, the item key and the count are the item icon cell's.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "ui/widgets/MaskedItemCell.h"

namespace framework {
class LoadParam;
class LoadRequest;
}  // namespace framework
namespace uikit {
class UILabel;
class UILegacyFilledSprite;
}  // namespace uikit

namespace ui {

class ProgressItemCellBase : public MaskedItemCell {
public:
    // Cells that show their value as a number.
    virtual bool ShowsNumericLabel() const { return false; }
    static constexpr const char* kFillSpriteName = "ProgressFill";
    static constexpr const char* kFillSprite = "dev_bar_fill";
    // The overlay's size: the item icon's.
    static inline int32_t overlayWidth = kIconSize;
    static inline int32_t overlayHeight = kIconSize;

    // The first of the waiting flags is the masked cell's collider gate.
    bool waitingFlagB = true;
    std::string waitingText;

    void EnsureFillSprite();
    void SetDepth(int32_t value) override;
    // The collider only while the collider gate is set and the cell holds a
    // count.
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
    static inline const engine::Color kOverlayColor = kMaskColour;
    // The name under which the cell's quick use schedules its delayed call.
    static constexpr const char* kQuickUseCall = "QuickUseStep";
    // The marker shown on the quick-use cell (none until a quick use shows it).
    static inline engine::Handle<engine::GameObject> quickUseMarker;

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
    int32_t quickUse = 0;

    // Clears the progress, then unmasks.
    void Clear() override;
    // The item, then the progress cleared.
    void SetData(const ItemRef& item) override;
    // Releases the icon, forgets (does not destroy) the mask sprite and
    // cancels the pending quick-use call.
    void Release() override;
    // Deactivates (does not destroy) the quick-use marker.
    static void HideQuickUseMarker();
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

// The cell that takes part in the cooldown tracker and in quick use.
using CooldownItemCell = ProgressItemCell;

}  // namespace ui
