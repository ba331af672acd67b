// Module36's store window: the module store as a paged item grid
// (Module36GridView, ten pages of twenty positions read from
// Module36Data::store) beside the player's bag panel. While it is open the
// main window's centre view is hidden. Its mediator forwards the page,
// refresh and item-change notifications of the store and of the bag to
// the two panels.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "features/items/BagGrid.h"
#include "features/items/ItemRecords.h"
#include "features/module36/Module36Data.h"
#include "features/module36/Module36Names.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Notifications.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
class UIRenderPanel;
}  // namespace uikit
namespace ui {
class ProgressItemCell;
class ScrollGrid;
class SpriteButton;
}  // namespace ui

namespace features {

class ItemGridPage;
class ItemSlotView;
class Module36StorageWindow;

class Module36GridView : public engine::MonoBehaviour {
public:
    static constexpr int32_t kPageCount = 10;
    static constexpr int32_t kOpenPositions = 200;
    static constexpr int32_t kNoTarget = -1;
    // The timed steps by method name.
    static constexpr const char* kRequestedNextMethod = "BuildRequestedNextPage";
    static constexpr const char* kSecondPageMethod = "BuildSecondPage";
    static constexpr const char* kRequestListMethod = "RequestList";
    static void RegisterType();

    bool footerPending = false;
    int32_t columns = 5, rows = 4, pageSize = 20;
    int32_t currentPage = 1;
    int32_t classFilter = 0;
    float backgroundRect[4] = {180, -158, 460, 390};
    std::map<std::string, engine::Handle<ui::ProgressItemCell>> cells;
    std::map<std::string, engine::Handle<ItemSlotView>> slotViews;
    std::map<int32_t, int32_t> marked;
    // Per-item progress shown on cells, by item id text.
    std::map<std::string, SceneRecordA> extraRecords;
    engine::Handle<ui::ProgressItemCell> lastCell;
    engine::Handle<ItemSlotView> lastSlotView;
    engine::Handle<uikit::UIRenderPanel> panel, ownPanel;
    int32_t pageCount = kPageCount;
    int32_t tipMode = 0;
    engine::Handle<ui::SpriteButton> actionButton, selectButton, arrangeButton;
    engine::Handle<uikit::UILabel> footerLabel;
    int32_t depth = 0;
    std::unique_ptr<ui::ScrollGrid> grid;
    bool firstPageChange = true;
    engine::Handle<uikit::UIAtlasSprite> background;
    int32_t pagesLoaded = 0;
    // The owner's two layout values (the view does not read them).
    float ownerValueA = -2.0f, ownerValueB = 1.3f;

    ~Module36GridView() override;

    // ---- what the owner calls
    void SetDepth(int32_t d);
    void SetRect(float x, float y, float width, float height);
    void BuildFooter();
    void FillPage(int32_t mode, int32_t page, int32_t filter);
    void BuildActionButtons(bool withSelect, bool remove);
    void OnPageLoaded();
    void ApplyChanges(const ItemChangeSet& set);
    void Release();
    int32_t GetClassFilter() const { return classFilter; }
    void SetClassFilter(int32_t v) { classFilter = v; }
    int32_t GetPageSize() const { return pageSize; }

    // ---- paging and filling
    void EnsurePage(int32_t page);
    void ShowFirstPage();
    void OnPageChanged(int32_t page, bool final);
    ui::ProgressItemCell* FindSlotCell(const std::string& name);
    void FillSlot(const std::string& name, const std::shared_ptr<framework::ItemData>& entry, int32_t mode);
    void ShowSlot(const std::string& name, bool active);
    void SetMarkerState(int32_t position, int32_t state, int32_t secondId);
    void ClearMarkers(int32_t page);
    void ClearCells();
    void RequestList();
    void StartGuideStep();
    void BuildRequestedNextPage();
    void BuildSecondPage() { EnsurePage(2); }
    // The empty positions' slot state: 1 with a class filter, else 2 below
    // the open positions, 0 from there on.
    static int32_t EmptySlotState(int32_t position, int32_t filter);

    // ---- select mode, marks and changes
    void OnSelectButtonClick(engine::GameObject*);
    void SetSelectButtonState(int32_t state);
    void ShowSelectBoxes(bool show);
    void MarkAll(bool flag);
    void RefreshSelectBoxes();
    void OnActionButtonClick(engine::GameObject*);
    bool RefuseWhileMarked();
    int32_t MarkedCount() const { return int32_t(marked.size()); }
    void ApplyKindMarks();
    void MarkForKind1();
    void MarkForKind11();
    void SetMarked(int32_t position, bool flag);
    void ApplyCellMarks(ui::ProgressItemCell* cell);
    ui::ProgressItemCell* FindCellByIndex(int32_t position);
    ui::ProgressItemCell* FindCellByKey(const std::string& id);
    bool ReduceCellCount(int32_t position, int32_t amount);
    void SetMarkerValues(int32_t position, int32_t a, int32_t b);
    void OnArrangeClick(engine::GameObject*);

    std::vector<ItemGridPage*> Pages() const;

protected:
    void Awake() override;
    void Start() override;

private:
    void Register(ItemGridPage& page);
    std::string SelectCaption() const;
};

class Module36SecondMediator : public WindowMediator<Module36StorageWindow> {
public:
    static constexpr const char* NAME = names::kModule36StoreMediatorName;
    explicit Module36SecondMediator(Module36StorageWindow* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class Module36StorageWindow : public ui::WindowBase {
public:
    static constexpr int32_t kStoreKind = 26;
    static inline Module36StorageWindow* instance = nullptr;

    int32_t storeKind = kStoreKind;
    int32_t bagKind = 0;
    engine::Handle<Module36GridView> grid;
    engine::Handle<BagGridPanel> bagPanel;
    std::shared_ptr<Module36SecondMediator> mediator;

    ~Module36StorageWindow() override;

    void OnStorePageBuilt();
    void OnBagPageBuilt();
    void RefillBag();
    void RefillStore();
    void ApplyBagChanges(const ItemChangeSet* changes);
    void ApplyStoreChanges(const ItemChangeSet* changes);
    void Close() override;

protected:
    void OnBuilt() override;

private:
    void Build();
};

// The store window's, its grid's and the page's classes.
void RegisterModule36StoreTypes();

}  // namespace features
