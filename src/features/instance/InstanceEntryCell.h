// The cell of the scene-instance window's entry list: one configuration row
// (a JSON object, handed in as std::shared_ptr<framework::JsonValue>) shown
// as a picture with a title, a raised value, a remaining value, an action
// button that can carry a looping effect and blink, a badge, a selection
// frame and a strip of item cells. A click reports the row; the action
// button checks the row and the own character's progress and then opens the
// attempt purchase window. The instance window lists its entries with it,
// each row made from an entry node of its table; what the cell needs of the
// window it reaches through IInstanceEntryHost (installed by the instance
// feature).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Service.h"
#include "features/instance/InstanceNames.h"
#include "framework/mvc/Notifications.h"
#include "ui/grid/ListItemView.h"

namespace framework {
class JsonValue;
class LoadParam;
class LoadRequest;
}  // namespace framework
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class ScrollGrid;
class TextureView;
}  // namespace ui

namespace features {

using InstanceEntryRow = std::shared_ptr<framework::JsonValue>;

// What the cell needs of the instance window that lists it.
class IInstanceEntryHost {
public:
    static constexpr const char* kServiceName = "features::IInstanceEntryHost";
    virtual ~IInstanceEntryHost() = default;
    // The window's depth; the item strip lies one above it.
    virtual int32_t ListDepth() { return 0; }
    // What a raise adds to the raised value (the purchase window's count).
    virtual int32_t RaiseStep() { return 0; }
    // The window's selected row.
    virtual void SetSelectedRow(const InstanceEntryRow&) {}
    // The own character's progress value (the action's notices below 110).
    virtual int32_t OwnProgressValue() { return 0; }
    // The scene value the action resets before the action window opens.
    virtual void ClearPendingValue() {}
};

struct InstanceEntryNote {};

class InstanceEntryCell : public ui::ListCell {
public:
    static constexpr int32_t kWidth = 923, kHeight = 146;
    static constexpr int32_t kLowProgress = 108, kProgressNoticeLevel = 109;
    // The effect shows while the action button lies inside the list's band.
    static constexpr int32_t kVisibleBand = 450;
    static constexpr float kBlinkStep = 0.05f;
    static constexpr int32_t kBundlePriority = 2;

    static bool EffectShown(int32_t listY, int32_t buttonY) {
        return listY < buttonY && buttonY < listY + kVisibleBand;
    }
    // The name of the object of the last cell click (the instance window
    // also sets it to the cell it selects).
    static inline std::string lastClickedName;

    engine::Handle<uikit::UIAtlasSprite> selectFrame;
    engine::Handle<ui::TextureView> picture;
    engine::Handle<uikit::UILabel> raisedLabel;
    engine::Handle<uikit::UIAtlasSprite> actionButton;
    engine::Handle<engine::GameObject> decoration;
    engine::Handle<uikit::UILabel> noteLabel;
    engine::Handle<uikit::UIAtlasSprite> badge;
    InstanceEntryRow row;
    engine::Handle<uikit::UILabel> remainingLabel;
    std::unique_ptr<ui::ScrollGrid> itemStrip;
    engine::Handle<uikit::UILabel> titleLabel;
    std::string rowId;
    int32_t remainingValue = 0;
    float blinkAlpha = 1.0f;
    float blinkDirection = 1.0f;
    engine::Handle<engine::GameObject> effect;
    int32_t raisedValue = 0;

    InstanceEntryCell();
    ~InstanceEntryCell() override;

    // The list-cell build: the cell's bundle is asked for, its objects
    // follow in OnLoaded.
    void Build() override;
    void OnBuild() override { Build(); }
    void OnLoaded(framework::LoadParam& loaded);
    void OnLoadFailed(framework::LoadRequest& request);
    // Builds the objects (also without the bundle: they are code-built).
    void BuildObjects();
    void HookB(const engine::Value& data) override { SetRow(data); }
    void SetRow(const engine::Value& data);
    // The shown row's id text; empty until a row is shown.
    std::string RowId() const { return row ? rowId : std::string(); }
    void SetSelected(bool selected, int32_t variant);
    void Raise();
    void SetRaisedText(int32_t value);
    void ShowBadge(bool shown);
    void StopEffect();
    int32_t GetActionValue() const;
    // Whether the shown row asks for the action button's effect: attempts
    // left and none raised yet.
    bool WantsEffect() const;
    void OnEffectLoaded(framework::LoadParam& loaded);
    void OnDecorationLoaded(framework::LoadParam& loaded);
    void BlinkStep();
    void OnClick(engine::GameObject* clicked);
    void OnAction(engine::GameObject* clicked);
    // The visibility hook the list's culling calls on its cells: the effect
    // shows only while the action button is inside the list's window.
    void SetCellVisible(bool visible) override;
    void HookC() override;

    static std::string BundlePath();

private:
    void SetActionEnabled(bool enabled);
    void ReloadStrip(const framework::JsonValue* list);
    bool pendingRow_ = false;
    engine::Value pendingData_;
};

}  // namespace features
