// Module37's window: two information panels on the left (six prize cells
// and the combined prize cell, progress, duration and log texts), the 3 x 3
// board of slot views, three action buttons, the period text, the end
// countdown and the own amount. The layout is built once the module's
// bundle has loaded (or failed to load: then from the shared skin); the
// window holds one reference of the bundle per completed load and gives it
// back once when it closes.
//
// Module37SlotView is one board slot; Module37ConfirmPopup a small
// confirmation popup whose OK button sends one of the module's requests.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "features/windows/SubView.h"
#include "framework/data/EntityData.h"
#include "ui/window/WindowBase.h"

namespace net {
class Msg0991;
class Msg0992;
class Msg0994;
class Msg0996;
class Msg1047;
class Msg1152;
}  // namespace net
namespace framework {
class LoadParam;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
class UISpriteAtlas;
}  // namespace uikit
namespace ui {
class GameSprite;
class GroupedToggle;
class IconCell;
class ItemIconCell;
class SpriteButton;
}  // namespace ui

namespace features {

class Module37SlotView : public engine::MonoBehaviour {
public:
    engine::Handle<uikit::UIAtlasSprite> badge, highlight;
    engine::Handle<uikit::UILabel> firstLabel, secondLabel;
    std::vector<engine::Handle<ui::ItemIconCell>> cells;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> frames;

    void Build();
    void BuildCell(float x, float y);
    void SetData(int32_t mark, int32_t first, int32_t second, const std::shared_ptr<framework::ItemData>& item,
                 bool highlighted);
    void SetPosition(float x, float y, float z);

protected:
    void Start() override { Build(); }

private:
    // What the window last gave the slot: a reply handled in the frame the
    // slot was made (before its start built its widgets) is shown once
    // they exist, so that the board does not stay empty.
    struct Shown {
        int32_t mark = 0, first = 0, second = 0;
        std::shared_ptr<framework::ItemData> item;
        bool highlighted = false;
    };
    std::optional<Shown> shown_;
    void Show();
};

class Module37Window : public ui::WindowBase {
public:
    static constexpr int32_t kSlots = 9;
    static constexpr int32_t kPrizeCells = 6;
    static constexpr int32_t kStartCountdown = 15;
    static constexpr const char* kRefreshMethod = "Refresh";
    static constexpr const char* kTickMethod = "TickCountdown";
    static constexpr const char* kStopMethod = "StopInvokes";

    static inline engine::Handle<Module37Window> instance;
    static inline std::shared_ptr<const net::Msg0992> lastRecords;

    engine::Handle<uikit::UISpriteAtlas> atlas;
    engine::Handle<uikit::UILabel> captionLabel, progressLabel, durationLabel, logLabel, countdownLabel, periodLabel,
        amountLabel;
    engine::Handle<ui::IconCell> closeCell;
    engine::Handle<uikit::UIAtlasSprite> panelA, panelB, boardFrame, amountFrame;
    engine::Handle<ui::ItemIconCell> combinedCell;
    std::vector<engine::Handle<ui::ItemIconCell>> prizeCells;
    std::vector<engine::Handle<Module37SlotView>> slotViews;
    std::vector<engine::Handle<engine::GameObject>> prizeEffects, slotEffects;
    std::vector<engine::Handle<ui::SpriteButton>> actionButtons;
    // The action buttons' pictures and the prize cells' frames, of Module36's
    // art (the first button's picture kept as well).
    std::vector<engine::Handle<ui::GameSprite>> buttonPictures, prizeFrames;
    engine::Handle<ui::GameSprite> firstButtonPicture;
    bool visible = true;
    int32_t markValue = 0;
    int32_t tipAmount = 0;
    int32_t drawCount = 0;
    int32_t counterSum = 0;
    bool secondModeUsed = false;
    bool firstActionReady = true;
    std::shared_ptr<const net::Msg0991> lastState;
    std::string combinedText;
    std::shared_ptr<const net::Msg0994> lastDraw;
    std::shared_ptr<const net::Msg0996> lastClaim;
    int32_t countdown = kStartCountdown;
    // Bundle bookkeeping: a load asked for, and a reference held.
    bool loadPending = false;
    bool bundleHeld = false;
    bool laidOut = false;

    void OnBundleLoaded(framework::LoadParam& load);
    void OnBundleFailed();
    void Close() override;
    void OnCloseClick(engine::GameObject*);
    static void OnHelpClick(engine::GameObject*);

    void ShowState(std::shared_ptr<const net::Msg0991> state);
    void Refresh();
    void ShowDraw(std::shared_ptr<const net::Msg0994> draw);
    void ShowClaim(std::shared_ptr<const net::Msg0996> claim);
    void HideBoard();
    void RestoreBoard();
    void ShowRecords(std::shared_ptr<const net::Msg0992> records);
    void ShowLog(const std::vector<const net::Msg1047*>& entries);
    void StartCountdown(int32_t seconds);
    void TickCountdown();
    void StopInvokes() { CancelInvoke(); }
    void ShowDrawTip();
    void OnActionClick(engine::GameObject* clicked);
    void OnFirstTipConfirm();
    void OnSecondTipConfirm();
    void OnDrawTipConfirm() {}
    void OnClaimConfirm();
    static std::string FormatDate(const std::string& seconds);
    static std::string FormatThousands(int32_t n);
    static std::string BundlePath();
    std::string CountdownText() const;

protected:
    void Start() override;
    void OnBuilt() override;
    void OnDestroy() override;

private:
    void BuildLayout(uikit::UISpriteAtlas* loaded);
    enum class StepMode { Refresh, Claim };
    void BoardStep(const net::Msg1152& r, int32_t i, StepMode mode);
    engine::Handle<engine::GameObject> AddEffect(engine::GameObject* parent, float y);
};

class Module37ConfirmPopup : public SubView {
public:
    static inline engine::Handle<Module37ConfirmPopup> shared;

    std::string message;
    bool withCheckBox = true;
    std::string modeKey;
    engine::Handle<uikit::UILabel> messageLabel;
    engine::Handle<ui::GroupedToggle> checkBox;
    engine::Handle<ui::SpriteButton> okButton;
    bool checked = false;

    static Module37ConfirmPopup* Show();
    using SubView::SetData;
    void SetData(const std::string& text, bool checkBoxShown, const std::string& key);
    void OnInit() override { Build(); }
    void OnConfirmClick(engine::GameObject*);
    void OnToggleChanged(bool state) { checked = state; }
    void OnDimClick(engine::GameObject*) { OnClose(); }
    void OnCloseClick(engine::GameObject*) { OnClose(); }
    void OnClose() override;

private:
    void Build();
};

void RegisterModule37Windows();

}  // namespace features
