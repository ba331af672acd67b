// The item list panel: the shared sub-view in which an item window lets the
// player pick one of their items, on up to two tabs (the worn items, one per
// part 1-12, and the carried general items), each a scroll list of cells
// with the item's icon and coloured name. The host window sets the panel's
// mode (ItemListPanel::mode, which items qualify, whether the first cell
// selects itself, what a cell's flag means, how an empty list shows, the
// ranked order) and its page set before the panel starts:
//
//   ItemListPanel::mode = ItemListMode::Module60;
//   panel = ui::UIFactory::AddChildComponent<ItemListPanel>(content, 680, -55, 0);
//   panel->pageSet = 3;
//   panel->currentTab = InitialTab();
//   ...
//   panel->Refresh();   // after every change that can alter the lists
//   panel->OnClose();   // when the host closes
//
// A tapped cell announces its item with ui::ItemIconCell::ItemTapped (the item
// icon cell's tap notification; in Module64's mode Module64QueryItem
// instead). A window may fill a tab itself with FillFirstTab / FillSecondTab;
// every list the panel builds is announced with Changed first.
//
// The hosts' own checks reach the panel through ItemListHosts, which each
// host fills when its module registers; an empty hook is a host that is not
// there (its check passes, its window is not open).
//
// Also the item slot cell (an item icon cell with the upgrade level and a
// grade effect) and the item list window (ranked items handed in through
// Module59's item request).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "features/names/FeatureNames.h"
#include "features/windows/SubView.h"
#include "features/windows/WindowMediator.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"
#include "framework/resources/Json.h"
#include "ui/grid/ListItemView.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/TabBar.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit

namespace ui {
class ScalableView;
class ScrollGrid;
class SpriteButton;
}  // namespace ui

namespace features {

using ItemListItem = std::shared_ptr<framework::ItemData>;

// The panel's mode (its static): which host set it.
enum class ItemListMode : int32_t {
    Plain = 0,
    Module62 = 1,
    Module63 = 2,
    Module64 = 4,
    Module58 = 5,
    Module57 = 6,
    Gated = 7,  // Module59
    Module61 = 8,
    Ranked = 9,  // the item list window
    Module60 = 10,
};

// One listed item and the panel mode it was listed for.
struct ItemListEntry {
    ItemListItem Item;
    int32_t Mode = 0;
    bool operator==(const ItemListEntry&) const = default;
};
using ItemListEntries = std::vector<ItemListEntry>;

// Module64's item query from a tapped cell.
struct Module64ItemQuery {
    int32_t mode = 0;
    ItemListItem item;
    bool operator==(const Module64ItemQuery&) const = default;
};

// The request of the item list window: the item's id text, its row values
// 3 and 2.
struct Module59ItemBody {
    std::string itemId;
    int32_t rowValue3 = 0;
    int32_t itemB = 0;
    bool operator==(const Module59ItemBody&) const = default;
};

struct ItemListNote {
    static constexpr framework::NotificationDef<ItemListEntries> FillFirstTab{names::kItemListFillFirstTab};
    static constexpr framework::NotificationDef<ItemListEntries> FillSecondTab{names::kItemListFillSecondTab};
    static constexpr framework::NotificationDef<ItemListEntries> Changed{names::kItemListChanged};
    // The chosen item (body: the item): the item icon cell's tap notification.
    static constexpr framework::NotificationDef<Module64ItemQuery> Module64QueryItem{names::kModule64QueryItem};
    // Module59's item request and its success (sent by Module59's proxy).
    static constexpr framework::NotificationDef<Module59ItemBody> Module59ItemRequest{names::kModule59ItemRequest};
    static constexpr framework::NotificationDef<> Module59ItemDone{names::kModule59ItemDone};
};

class ItemListCell;

// The host windows' checks, filled by the hosts' modules.
struct ItemListHosts {
    // Module57's window: its first and second chosen item.
    static inline std::function<ItemListItem()> module57First, module57Second;
    // Module58's window while it is open: whether the item has a free socket.
    static inline std::function<bool(const ItemListItem&)> module58HasFreeSocket;
    // Whether Module62's / Module63's window is open.
    static inline std::function<bool()> module62Open, module63Open;
    static inline std::function<bool(const ItemListItem&)> module63CanUpgrade;
    static inline std::function<bool(const ItemListItem&)> module64IsEligible;
    // Whether Module59's guide runs; the cell its guide points at.
    static inline std::function<bool()> module59GuideRunning;
    static inline engine::Handle<ItemListCell> module59GuideCell;
    static void Reset();
};

// An item icon cell with the item's upgrade level and, from level 8 at
// grade 3 and above, a grade effect.
class ItemSlotCell : public ui::ItemIconCell {
public:
    engine::Handle<uikit::UILabel> levelLabel;
    engine::Handle<ui::ScalableView> gradeEffect;
    bool effectEnabled = true;

    void SetData(const ui::ItemRef& item) override;
    void Clear() override;
    void SetDepth(int32_t d) override;
    void SetEffectEnabled(bool on) { effectEnabled = on; }
    // The effect's asset name for a grade (none below 3).
    static std::string GradeEffect(int32_t grade);
};

class ItemListPage;

// One cell of a page's list: the entry's item icon, name and flag.
class ItemListCell : public ui::ListCell {
public:
    engine::Handle<uikit::UIAtlasSprite> background, marker, flag;
    engine::Handle<ItemSlotCell> icon;
    engine::Handle<uikit::UILabel> nameLabel, captionLabel;
    std::optional<ItemListEntry> entry;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { SetData(data); }
    void HookC() override;
    void SetData(const engine::Value& data);
    void OnClick(engine::GameObject*);
    void SetSelected(bool on);
    bool IsSelected() const { return selected_; }

    // The checks behind the flag (false without an item).
    static bool Module62Check(const ItemListItem& item);
    static bool Module63Check(const ItemListItem& item);
    static bool SocketCheck(const ItemListItem& item);

private:
    bool selected_ = false;
};

// The base of both tab pages: the scroll list, the empty-list label and the
// entries shown.
class ItemListPage : public engine::MonoBehaviour, public ui::ITabPage {
public:
    static inline engine::Handle<ItemListCell> selectedCell;
    static inline int32_t selectedKey = -1;

    std::unique_ptr<ui::ScrollGrid> grid;
    engine::Handle<uikit::UILabel> emptyLabel;
    ItemListEntries data;
    bool built = false;

    ItemListPage();
    ~ItemListPage() override;

    virtual bool Equipped() const = 0;
    ItemListEntries BuildEquippedList();
    ItemListEntries BuildCarriedList();
    void SetData(const ItemListEntries& list);
    void BuildView();
    // Publishes the page's list (the activation step).
    void Publish();

    void OnShow() override;
    void OnHide() override {}
    bool IsAvailable() const override { return true; }

protected:
    void Start() override;
    void OnDestroy() override;
};

class EquippedItemsPage : public ItemListPage {
public:
    bool Equipped() const override { return true; }
    std::string GetTitle() const override;
    std::string GetName() const override { return names::kItemListEquippedPage; }
};

class CarriedItemsPage : public ItemListPage {
public:
    bool Equipped() const override { return false; }
    std::string GetTitle() const override;
    std::string GetName() const override { return names::kItemListCarriedPage; }
};

class ItemListPanel : public SubView {
public:
    static inline ItemListMode mode = ItemListMode::Plain;
    static inline bool sendEnabled = true;
    static inline const framework::JsonValue* upgradeRows = nullptr;
    static inline const framework::JsonValue* materialRows = nullptr;
    static inline const framework::JsonValue* socketing = nullptr;
    static int32_t Mode() { return static_cast<int32_t>(mode); }

    engine::Handle<ui::TabBar> tabs;
    int32_t pageSet = 1;  // 1 worn items, 2 carried items, 3 both
    int32_t currentTab = 0;
    engine::Handle<ItemListPage> carriedPage, equippedPage;

    void OnInit() override;
    void OnClose() override;
    // Rebuilds and shows the list of the shown tab.
    void Refresh();
    // The page of that kind on the shown tab, none when it has another.
    ItemListPage* ShownPage(bool equipped);
    void ShowFirstTab(const ItemListEntries& list);
    void ShowSecondTab(const ItemListEntries& list);

    // The upgrade windows' filters (the module's settings node of
    // Module62's table): level and grade ranges.
    static bool Module60Filter(const framework::ItemData& item);
    static bool Module61Filter(const framework::ItemData& item);
    // Whether entry a comes before b in the ranked order.
    static bool RankedBefore(const ItemListEntry& a, const ItemListEntry& b);
    static void ResetStatics();
};

class ItemListPanelMediator : public framework::Mediator {
public:
    static constexpr const char* NAME = names::kItemListPanelMediatorName;
    explicit ItemListPanelMediator(ItemListPanel* panel);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;

private:
    engine::Handle<engine::Object> panel_;
};

// ---------------------------------------------------------------- item list window

class ItemListWindow;

class ItemListWindowMediator : public WindowMediator<ItemListWindow> {
public:
    static constexpr const char* NAME = names::kItemListWindowMediatorName;
    explicit ItemListWindowMediator(ItemListWindow* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class ItemListWindow : public ui::WindowBase {
public:
    engine::Handle<uikit::UILabel> nameLabel, countLabel;
    engine::Handle<ui::SpriteButton> handInButton;
    engine::Handle<ui::ItemIconCell> itemCell;
    std::shared_ptr<ItemListWindowMediator> mediator;
    engine::Handle<ItemListPanel> panel;

    ItemListWindow();
    ~ItemListWindow() override;

    void Build();
    // 0 when a worn item qualifies (row value 4 is 0), else 1.
    static int32_t InitialTab();
    void UpdateCountLabel();
    void ShowItem(const ItemListItem& item);
    void OnButton(engine::GameObject*);
    void SendRequest();
    void OnItemDone();
    void Close() override;

protected:
    void OnBuilt() override;
};

void RegisterItemListPanel();

}  // namespace features
