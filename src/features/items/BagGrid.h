// The bag grid: the paged panel of bag slots that the bag window and the
// windows beside it embed (six pages of five by four slots, the four own
// amounts under it, an action and a batch button), its page cells and its
// two cell kinds. A slot cell shows the item of its slot with a mask over
// items the own character cannot use, a new-item mark, an arrow against the
// worn item and a bonus label, and tells a quick tap (use or jump) from a
// longer press (the detail window). A lock cell stands on each slot from
// the capacity on and asks for the slot to be opened when tapped.
//
//   auto panel = UIFactory::AddChildComponent<BagGridPanel>(window, 552, -103, 0);
//   panel->SetDepth(GetPanelDepth() + 2);
//   panel->CreateButton(0, false);
//   // the window's mediator: OpenPanelNote -> panel->Open(); change sets -> FillForItem
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemNames.h"
#include "features/items/ItemRecords.h"
#include "framework/mvc/Notifications.h"
#include "ui/grid/ListItemView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ProgressItemCell.h"

namespace uikit {
class UILabel;
class UIRenderPanel;
class UIAtlasSprite;
}  // namespace uikit
namespace ui {
class ScrollGrid;
class SpriteButton;
}  // namespace ui

namespace features {

namespace bag_names {
using framework::NotificationDef;
// The action button tidies the bag: the item module's tidy request (body:
// 2, the bag), which its command sends to the server; the batch button in
// its ready state sells the selection: the item module's selection request.
inline constexpr const char* kSharedChannel = "Main";
// Pictures and object names.
inline constexpr const char* kMaskSprite = "bag_mask";
inline constexpr const char* kNewMarkSprite = "bag_new";
inline constexpr const char* kArrowUpSprite = "bag_arrow_up";
inline constexpr const char* kArrowDownSprite = "bag_arrow_down";
inline constexpr const char* kLockSprite = "bag_lock";
inline constexpr const char* kLockHiddenSprite = "bag_lock_hidden";
inline constexpr const char* kMaskName = "UnusableMask";
inline constexpr const char* kBonusLabelName = "BonusLabel";
inline constexpr const char* kBonusFormat = "+{0}";
// The notice of a quick tap on an item that has no use of its own.
inline constexpr const char* kNoUseNoticeKey = "bag.no_use";
inline constexpr const char* kItemCellPrefix = "BagSlot";
inline constexpr const char* kLockCellPrefix = "BagLock";
inline constexpr const char* kPagePrefix = "BagPage";
inline constexpr const char* kCellText = "bag";
inline constexpr const char* kTipName = "BagTip";
inline constexpr const char* kMarkedNoticeKey = "bag.marked";
}  // namespace bag_names

// The cell base of the bag cells: the busy test, the tip of the first
// locked slot and the data steps of the item icon cell.
class SlotCellBase : public ui::ProgressItemCell {
public:
    bool busy = false;
    std::string cellText;

    bool IsBusy() const { return busy; }
    // A cell holding an item counts its progress in figures; an empty or
    // locked cell shows the waiting text with its dots.
    bool ShowsNumericLabel() const override { return GetData() != nullptr; }
    virtual void SetCellText(const std::string& text) { cellText = text; }
    // The first locked cell becomes the dispatcher's lock cell; the others
    // hide the dispatcher's tip.
    void SetFirstLocked(bool first);
    void ShowTip();
    void HideTip();
    // Destroys the dispatcher's tip and forgets it and the lock cell.
    static void ClearTip();
};

class BagSlotCell : public SlotCellBase {
public:
    engine::Handle<ui::GameSprite> unusableMask;
    engine::Handle<ui::GameSprite> newMark;
    engine::Handle<uikit::UIAtlasSprite> compareArrow;
    int32_t pressCount = 0;
    bool pressing = false;
    bool clicked = false;
    engine::Handle<uikit::UILabel> bonusLabel;
    ui::ItemRef item;

    void Build() override;
    void SetData(const ui::ItemRef& value) override;
    void Clear() override;
    void Release() override;
    void OnPress();
    void OnClick();
    void OnDelayedTap();
    void ResetPress();
    // Drops a pending press (and its click): the press became a drag.
    void CancelPress() {
        if (!pressing) return;
        clicked = false;
        ResetPress();
    }
    void UpdateNewMark();
    engine::IEnumerator StartCompare(ui::ItemRef compared);

private:
    void OnPressEvent(engine::GameObject*, bool pressed) {
        if (pressed) OnPress();
    }
    void OnClickEvent(engine::GameObject*) { OnClick(); }
    void OnDragEvent(engine::GameObject*, engine::Vector2) { CancelPress(); }
    void ShowMask(bool show);
};

class BagLockCell : public BagSlotCell {
public:
    int32_t state = -1;
    int32_t lockKind = -1;
    int32_t timerA = -1;
    int32_t timerB = -1;

    void Build() override;
    void SetState(int32_t s);
    void ApplyState();
    void OnClick(engine::GameObject* sender);
    void OnTap() override { OnClick(nullptr); }
    int32_t GetState() const { return state; }
    int32_t GetLockKind() const { return lockKind; }
    void SetLockKind(int32_t v) { lockKind = v; }
    int32_t GetTimerA() const { return timerA; }
    void SetTimerA(int32_t v) { timerA = v; }
    int32_t GetTimerB() const { return timerB; }
    void SetTimerB(int32_t v) { timerB = v; }
};

// One page of the grid: twenty slot cells and the lock cells of the slots
// from the capacity on.
class BagGridPage : public ui::ListCell {
public:
    int32_t slotCount = 20;
    int32_t pageColumns = 5;
    std::vector<engine::Handle<BagLockCell>> lockCellList;
    std::vector<engine::Handle<BagSlotCell>> slotCellList;
    int32_t pageNumber = 0;
    bool built = false;

    void OnBuild() override { OnCreated(); }
    void OnCreated();
    void BuildPage(int32_t page);
    void Rebuild() { BuildPage(pageNumber); }
    bool IsBuilt() const { return built; }
    void Release();
};

// A progress in course of one item id.
struct SceneRecordA {
    std::string id;
    int32_t current = 0;
    int32_t total = 0;
    int32_t percent = 0;
};

class BagGridPanel : public engine::MonoBehaviour {
public:
    static inline std::string lockNamePrefix = bag_names::kLockCellPrefix;
    static constexpr int32_t kPages = 6;
    // Names of the timed steps.
    static constexpr const char* kArmMethod = "ArmActionButton";
    static constexpr const char* kSecondPageMethod = "BuildSecondPage";
    static constexpr const char* kNextRequestedMethod = "BuildNextRequestedPage";
    static constexpr const char* kMarkGuideMethod = "MarkGuideItem";
    static constexpr const char* kShowTipMethod = "ShowTip";
    static void RegisterType();

    ~BagGridPanel() override;

    bool titlePending = false;
    int32_t pageSize = 20;
    int32_t currentPage = 1;
    int32_t kindFilter = 0;
    float frameRect[4] = {180, -158, 460, 390};
    // The two layout settings its host window copies in.
    float layoutValueA = 0;
    float layoutValueB = 0;
    std::map<std::string, engine::Handle<BagSlotCell>> slotCells;
    std::map<std::string, engine::Handle<BagLockCell>> lockCells;
    std::set<int32_t> markedKeys;
    std::map<std::string, SceneRecordA> progressRecords;
    engine::Handle<BagSlotCell> lastSlotCell;
    engine::Handle<BagLockCell> lastLockCell;
    engine::Handle<uikit::UILabel> amountLabels[4];
    engine::Handle<uikit::UIRenderPanel> backPanel;
    engine::Handle<uikit::UIRenderPanel> frontPanel;
    int32_t mode = 0;
    engine::Handle<ui::SpriteButton> actionButton;
    engine::Handle<ui::SpriteButton> batchButton;
    int32_t depth = 0;
    engine::Handle<engine::GameObject> amountsRoot;
    std::unique_ptr<ui::ScrollGrid> grid;
    bool firstPageChange = true;
    engine::Handle<uikit::UIAtlasSprite> frame;
    bool actionArmed = false;
    int32_t pageNotices = 0;
    std::optional<SceneRecordA> lastRecord;
    // Pieces held back from the shown counts, by bag key (the exchange
    // window's own offer): a cell shows a copy of its item with the count
    // less them, or stays empty when none is left. The catalog's items are
    // not touched.
    std::map<int32_t, int32_t> heldBack;

    // ---- operations of the embedding windows
    void SetDepth(int32_t d);
    void Fill(int32_t fillMode, int32_t page, int32_t filter);
    void CreateButton(int32_t kind, bool remove);
    void SetFrameRect(float x, float y, float w, float h);
    void AddTitle();
    void Open();
    void FillForItem(const ItemChangeSet* set);
    void ShowOwnerText();
    void SetEntry(int32_t state);
    void SetProgress(const std::string& id, int32_t percent, int32_t current, int32_t total);
    void SetLockTimer(int32_t slot, int32_t a, int32_t b);
    int32_t GetKindFilter() const { return kindFilter; }
    void SetKindFilter(int32_t v) { kindFilter = v; }
    int32_t GetPageSize() const { return pageSize; }
    std::vector<std::string> GetProgressKeys() const;
    bool WarnIfMarked();
    int32_t MarkedCount() const { return int32_t(markedKeys.size()); }
    void Reset();

    // ---- inner steps
    void SetupGrid();
    void Build();
    void OnPageChanged(int32_t page, bool settled);
    void OnPageShown(int32_t page);
    void EnsurePageBuilt(int32_t page);
    void SetCellItem(const std::string& name, const ui::ItemRef& item, int32_t cellMode);
    void SetCellVisible(const std::string& name, bool visible);
    void SetLockCell(int32_t slot, int32_t state, int32_t number, bool first);
    void ResetLockCells(int32_t page);
    BagSlotCell* FindSlotCell(const std::string& name);
    BagSlotCell* FindCellByItemKey(int32_t key);
    BagSlotCell* FindCellByItemId(const std::string& id);
    void DecorateCell(BagSlotCell& cell);
    void ClearAllCells();
    void BuildSecondPage() { EnsurePageBuilt(2); }
    void BuildNextRequestedPage();
    void ArmActionButton() { actionArmed = true; }
    void OnActionButton(engine::GameObject*);
    void OnBatchButton(engine::GameObject*);
    void ShowAllMarks(bool show);
    void MarkUncheckable(bool mark);
    void SetMarked(int32_t key, bool mark);
    void AutoMark();
    void MarkForMode11();
    void MarkForMode1();
    bool ReduceCount(int32_t key, int32_t amount);
    void ShowTip();
    void HideTip();
    void LocateGuideItem();
    void MarkGuideItem();
    // A drag of the grid: the tip goes, and a press it began on a cell is a
    // scroll, not a tap (the cell's delayed action does not run).
    void OnGridDrag();

    // The cells of all pages, in the grid's order (lookups walk them).
    std::vector<BagGridPage*> Pages() const;

protected:
    void Awake() override { SetupGrid(); }
    void Start() override { Build(); }

private:
    void Collect(BagGridPage& page);
    std::string BatchCaption() const;
};

}  // namespace features
