// Module20's windows: the shop window (Module20Window) with its entry cell
// and mediator, the count window (Module20View, one for the run through
// Module20Runner), the gift window (Module20GiftWindow) with its mediator,
// the combine window (Module20CombineWindow) with its mediator and the
// info overlay (Module20InfoOverlay).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "features/module20/Module20Data.h"
#include "features/module20/Module20Names.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"
#include "ui/window/WindowShortcutBar.h"

namespace engine {
class GameObject;
}
namespace framework {
class ItemData;
class GeneralItemData;
class JsonValue;
struct Module75Data;
}  // namespace framework
namespace uikit {
class UIAtlasSprite;
class UILabel;
class UIRenderPanel;
}  // namespace uikit
namespace ui {
class GameSprite;
class IconCell;
class InputField;
class ItemIconCell;
class NumberLabelView;
class ScalableView;
class ScrollGrid;
class SpriteButton;
}  // namespace ui

namespace tween {
class TweenEngine;
}

namespace features {

using Module20Item = std::shared_ptr<framework::ItemData>;

// ---------------------------------------------------------------- shop window

class Module20ShopCell : public ui::ListCell {
public:
    static constexpr const char* kRefreshMethod = "Refresh";
    static constexpr int32_t kTagCount = 3;

    Module20RecordPtr record;
    Module20Item item;
    int32_t externalValue = 0;
    engine::Handle<uikit::UIAtlasSprite> frame, divider, strikeLine;
    engine::Handle<uikit::UILabel> oldPriceLabel, priceLabel, rankLabel, nameLabel, limitLabel;
    engine::Handle<ui::ItemIconCell> iconCell;
    engine::Handle<ui::SpriteButton> buyButton;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> currencyIcons;
    std::vector<engine::Handle<ui::GameSprite>> tagIcons;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& element) override { SetRecordData(element); }
    // The list's data hook: the record, drawn 0.1 s later.
    void SetRecordData(const engine::Value& element);
    // Another module's entry: a record and a value of its own.
    void SetRecord(const Module20RecordPtr& r, int32_t value);
    Module20RecordPtr GetRecord() const { return record; }
    void Refresh();
    void Buy(engine::GameObject*);
    void HookC() override;
};

class Module20Window : public ui::WindowBase, public ui::IPagedWindow {
public:
    static inline std::string currentKind = names::kModule20Kind1;

    // The last list data; it outlives the window, so that a reopened window
    // shows the kinds already loaded without asking again.
    static inline std::shared_ptr<Module20ListData> data;

    std::unique_ptr<ui::ScrollGrid> grid;
    engine::Handle<uikit::UIAtlasSprite> amountIcon3, amountIcon2;
    engine::Handle<uikit::UILabel> amountLabel3, amountLabel2;
    engine::Handle<ui::SpriteButton> module21Button;
    engine::Handle<uikit::UIAtlasSprite> tabBack1, tabBack2;
    engine::Handle<uikit::UILabel> hintLabel;
    engine::Handle<ui::WindowShortcutBar> shortcutBar;
    engine::Handle<Module20ShopCell> pendingCell;
    std::optional<Module20Order> pendingPurchase;

    Module20Window();
    ~Module20Window() override;

    void SelectKind(const std::string& kind);
    // The kind tabs' page host entry.
    void ShowPage(const std::string& kind) override { SelectKind(kind); }
    void ShowData(const std::shared_ptr<Module20ListData>& table);
    void ShowWallet();
    void ApplyPurchase();
    void OpenModule21(engine::GameObject*);
    void Close() override;

protected:
    void Start() override;
    void OnBuilt() override;
};

class Module20Mediator : public WindowMediator<Module20Window> {
public:
    static constexpr const char* NAME = names::kModule20MediatorName;
    // Body of the pending-cell notification: the cell being bought from.
    static constexpr framework::NotificationDef<engine::Handle<Module20ShopCell>> PendingCell{
        "Module20Note.PendingCell"};

    explicit Module20Mediator(Module20Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

// ---------------------------------------------------------------- count window

class Module20View : public ui::WindowBase {
public:
    static constexpr const char* kShowItemMethod = "ShowItem";
    static constexpr const char* kPlusName = "Module20Plus";
    static constexpr const char* kMinusName = "Module20Minus";
    static constexpr const char* kPlusTenName = "Module20PlusTen";
    static constexpr int32_t kMaxCount = 999;

    // One object for the run: closing hides it.
    Module20View() { destroyOnClose = false; }

    Module20Item item;
    std::shared_ptr<Module20HandOverTarget> handOverTarget;
    int32_t step = 1;
    bool affordable = false;
    engine::Handle<ui::ItemIconCell> iconCell;
    engine::Handle<uikit::UILabel> nameLabel, infoLabel, unitPriceLabel, totalLabel;
    engine::Handle<uikit::UIAtlasSprite> unitCurrencyIcon, totalCurrencyIcon;
    engine::Handle<ui::NumberLabelView> countField;
    engine::Handle<ui::IconCell> plusButton, minusButton, plusTenButton;
    engine::Handle<ui::SpriteButton> confirmButton;

    // Shows the window with the item; its parts are filled 0.1 s later.
    void InvokeLater(const Module20Item& shown);
    void InvokeLaterWithTarget(const Module20Item& shown, const std::shared_ptr<Module20HandOverTarget>& target);
    void ShowItem();
    void Refresh();
    void OnCountButton(engine::GameObject* clicked);
    void OnCountChanged();
    void Buy(engine::GameObject*);
    void Confirm();
    int32_t Count() const;
    Module20RecordPtr Record() const;
    // The amount of a currency (1-3) the own character holds; 0 for others.
    static int64_t OwnedOf(int32_t currency);
    void Close() override;

protected:
    void OnBuilt() override;

private:
    void ClampToRemaining();
};

// The count window's single object.
class Module20Runner {
public:
    static Module20View* Instance();
    // The window when it was made and is not destroyed; never makes one.
    static Module20View* Existing();
};

// ---------------------------------------------------------------- gift window

class Module20GiftWindow : public ui::WindowBase {
public:
    static constexpr const char* kShowItemMethod = "ShowItem";
    static constexpr const char* kCheckMethod = "CheckRecipient";

    static Module20GiftWindow* Instance();
    static Module20GiftWindow* Existing();
    // One object for the run: closing hides it.
    Module20GiftWindow() { destroyOnClose = false; }

    Module20Item item;
    engine::Handle<ui::InputField> recipientField;
    engine::Handle<uikit::UILabel> warningLabel, nameLabel, totalLabel, shortageLabel;
    engine::Handle<ui::NumberLabelView> countField;
    engine::Handle<uikit::UIAtlasSprite> currencyIcon;
    engine::Handle<ui::ItemIconCell> iconCell;
    engine::Handle<ui::SpriteButton> pickerButton, confirmButton;

    void InvokeLater(const Module20Item& shown);
    void ShowItem();
    void Refresh();
    void OnRecipientChanged();
    void CheckRecipient();
    void OnEntryChosen(const framework::Module75Data& entry);
    void Send(engine::GameObject*);
    void SendConfirmed();
    std::string RecipientText() const;
    int32_t Count() const;
    static int64_t OwnedOf(int32_t currency);
    void Close() override;

protected:
    void OnBuilt() override;
};

class Module20GiftMediator : public WindowMediator<Module20GiftWindow> {
public:
    static constexpr const char* NAME = names::kModule20GiftMediatorName;
    static constexpr framework::NotificationDef<framework::Module75Data> EntryChosen{names::kModule75EntryChosenNote};
    static constexpr framework::NotificationDef<framework::Module75Data> EntryChosenB{names::kModule75EntryChosenBNote};

    explicit Module20GiftMediator(Module20GiftWindow* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

// ---------------------------------------------------------------- combine window

using Module20CandidateTable = std::map<int32_t, std::shared_ptr<framework::GeneralItemData>>;

// The combine candidates: the owned items of the catalog's first tab whose
// type text carries the marker, by key.
Module20CandidateTable BuildCombineTable();

class Module20CombineWindow : public ui::WindowBase {
public:
    static constexpr int32_t kSlots = 5;
    static constexpr const char* kAutoFillName = "Module20AutoFill";
    static constexpr const char* kConfirmName = "Module20Confirm";
    static constexpr const char* kCellPrefix = "Module20Cell";
    static constexpr const char* kResultArrivedMethod = "OnResultArrived";
    // Rows 0-4 the slots, row 5 the result cell: a ring round the
    // decoration's centre (341, -269), the result in its middle.
    static constexpr int32_t kPositions[6][2] = {{341, -130}, {461, -240}, {411, -380},
                                                 {271, -380}, {221, -240}, {341, -270}};

    std::vector<engine::Handle<ui::ScalableView>> effects;
    std::vector<int32_t> selectedKeys;
    std::vector<engine::Handle<ui::ItemIconCell>> cells;
    std::vector<engine::Handle<ui::GameSprite>> slotFrames;
    std::vector<engine::Handle<uikit::UILabel>> slotLabels;
    engine::Handle<uikit::UILabel> title;
    std::unique_ptr<ui::ScrollGrid> grid;
    Module20CandidateTable candidates;
    engine::Handle<ui::SpriteButton> autoFillButton;
    int32_t resultId = 0;
    // The list the grid shows, in order (for tests and the spring-back).
    std::vector<int32_t> listedKeys;

    Module20CombineWindow();
    ~Module20CombineWindow() override;

    void SelectItem(int32_t key);
    void DeselectItem(const std::shared_ptr<framework::ItemData>& shown);
    void AutoFill();
    void RefreshList();
    void SendCombine();
    int32_t SelectedQuality() const;
    bool AnySelectedInStateTwo() const;
    void OnClick(engine::GameObject* clicked);
    void OnSecondConfirm();
    void ShowResult(int32_t id);
    void OnResultArrived();
    void OnEffectArrived(tween::TweenEngine&, const engine::Value&);
    static void ShowHelp(engine::GameObject*);
    engine::IEnumerator CommitRoutine();
    engine::IEnumerator ResultRoutine();
    void Close() override;

protected:
    void Start() override;
    void OnBuilt() override;

private:
    bool CellHolds(size_t i) const;
    void ClearResultIfShown();
    void PutInSlot(size_t slot, int32_t key);
};

class Module20CombineMediator : public WindowMediator<Module20CombineWindow> {
public:
    static constexpr const char* NAME = names::kModule20CombineMediatorName;

    explicit Module20CombineMediator(Module20CombineWindow* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

// ---------------------------------------------------------------- info overlay

class Module20InfoOverlay : public engine::MonoBehaviour {
public:
    static constexpr int32_t kRowValues = 7;
    static Module20InfoOverlay* Instance();

    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<uikit::UILabel> textLabel;
    engine::Handle<uikit::UIRenderPanel> panel;
    int32_t higherCount = 0;
    int32_t lowestQuality = 6;

    // The label's text for the items (key to item) and the rows (one list of
    // at least seven values a quality); whether a second block is shown.
    static std::string BuildText(const std::map<int32_t, std::shared_ptr<framework::ItemData>>& items,
                                 const framework::JsonValue* rows, int32_t* lowest, int32_t* higher);
    void OnTap(engine::GameObject*);

protected:
    void Start() override;

private:
    void BuildLabels();
    void Fill();
};

void RegisterModule20Windows();

}  // namespace features
