// Module09's window: two item grids side by side, the positions of the
// server's list (Module09ItemPanel, pages of 5 x 4) and the own items (the
// bag grid panel), with its mediator; the item panel's pages and slots.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "features/module09/Module09Names.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"

namespace net {
class Msg0755;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
class UIRenderPanel;
}  // namespace uikit
namespace ui {
class ItemIconCell;
class ScrollGrid;
class SpriteButton;
}  // namespace ui

namespace features {

struct ItemChangeSet;

class BagGridPanel;

// The background of one position: its state (0 closed, 1 holding or open,
// 2 free) and the position it stands for.
class Module09SlotCell : public engine::MonoBehaviour {
public:
    engine::Handle<uikit::UIAtlasSprite> sprite;
    int32_t state = 0;
    int32_t secondId = -1;
    int32_t kind = 0;
    bool flag = false;

    void Build();
    void SetState(int32_t value);
};

// One page: twenty slots with an item cell on each.
class Module09PageView : public ui::ListCell {
public:
    std::vector<engine::Handle<ui::ItemIconCell>> iconCells;
    std::vector<engine::Handle<Module09SlotCell>> slotCells;
    bool prepared = false;
    int32_t pageNumber = 0;

    void OnBuild() override;
};

class Module09ItemPanel : public engine::MonoBehaviour {
public:
    static constexpr int32_t kPerPage = 20;
    static constexpr const char* kSecondPageMethod = "ShowSecondPage";
    static constexpr const char* kTargetPageMethod = "ShowPageAfterTarget";
    static constexpr const char* kClearMethod = "ClearCells";
    // With a target page the second page is prepared under a name of its
    // own, which closing the window leaves to run.
    static constexpr const char* kNeighbourPageMethod = "ShowNeighbourPage";
    static constexpr const char* kHighlightMethod = "HighlightGuideItem";
    static constexpr int32_t kNoGuideItemText = 107559, kNoGuideCellText = 107560;

    bool built = false;
    bool titlePending = false;
    int32_t columns = 5, rows = 4, perPage = kPerPage;
    int32_t currentPage = 1;
    int32_t fillMode = 0;
    float backgroundRect[4] = {180, -158, 460, 390};
    std::map<std::string, engine::Handle<ui::ItemIconCell>> iconCells;
    std::map<std::string, engine::Handle<Module09SlotCell>> slotCells;
    std::map<int32_t, int32_t> markedPositions;
    int32_t pageCount = 1;
    int32_t kind = 0;
    int32_t depth = 0;
    int32_t stepCount = 0;
    bool firstCallback = true;
    std::unique_ptr<ui::ScrollGrid> grid;
    engine::Handle<uikit::UIRenderPanel> innerPanel, secondPanel;
    engine::Handle<uikit::UIAtlasSprite> background, header;
    engine::Handle<ui::SpriteButton> actionButton, recordsButton;
    engine::Handle<uikit::UILabel> titleLabel, helpLabel, counterLabel;

    // Pages of 20 for the slot count (one at least).
    static int32_t PagesFor(int32_t slotCount);

    Module09ItemPanel();
    ~Module09ItemPanel() override;
    void Fill(int32_t kindValue, int32_t page, int32_t mode);
    // The catalogue's change of items: a removal lowers the shown count of
    // the cell holding the item (refilling when it runs out), an addition
    // gives the cell holding it the catalogue's item (refilling when no cell
    // holds it). With a fill mode only items of that kind class refill.
    void OnItemsChanged(const ItemChangeSet& set);
    void SetDepth(int32_t value);
    void SetButtons(int32_t, int32_t);
    void SetBackgroundRect(float x, float y, float w, float h);
    void AddTitle();
    void Step();
    void UpdateCounterText();
    void Reset();
    void OnActionClick(engine::GameObject*);
    static void OnRecordsClick(engine::GameObject*);
    static void OnHelpClick(engine::GameObject*);
    void OnPage(int32_t page, bool selected);
    // While the selection mode is on: lock-free items are marked, every
    // item shows its check box, ticked when it is in the selection.
    void ApplySelectionMarks();
    void PreparePage(int32_t page);
    void ShowSecondPage() { PreparePage(2); }
    void ShowPageAfterTarget();
    void ClearCells();
    // The guide's item: its page becomes the target, or it is marked now.
    void GuideStep();
    void HighlightGuideItem();
    // The slot cell of a position takes a state and a second id (no slot
    // there: nothing).
    void SetSlotValues(int32_t position, int32_t state, int32_t secondId);
    // The slot state of a position (-1 without a slot there).
    int32_t SlotState(int32_t position) const;

protected:
    void Start() override;

private:
    void Register(Module09PageView& view);
    void ResetPageSlots(int32_t page);
};

class Module09Window;

class Module09Mediator : public WindowMediator<Module09Window> {
public:
    static constexpr const char* NAME = names::kModule09MediatorName;

    explicit Module09Mediator(Module09Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class Module09Window : public ui::WindowBase {
public:
    int32_t panelsBuilt = 0;
    int32_t itemPanelKind = 27;
    int32_t jumpListKind = 28;
    engine::Handle<Module09ItemPanel> itemPanel;
    engine::Handle<BagGridPanel> jumpList;

    void OnList(const net::Msg0755& m);
    void BuildPanels();
    void RefreshItemPanel();
    void Close() override;

protected:
    void Start() override;
    // Sized, and Module65's on-screen panel hidden while the window shows.
    void OnBuilt() override;
};

void RegisterModule09Window();

}  // namespace features
