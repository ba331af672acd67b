// The instance window: the list of instance maps (two lists and three side
// panels behind the shortcut bar's five tabs), the detail panel that opens
// under the selected cell with its four tier tabs, enter and sweep, and
// its mediator. The list's cells are entry cells
// (InstanceEntryCell), each showing a copy of its entry node; the window is
// their host while it is open. Also the feature's proxy and
// command, which carry nothing (nothing registers them).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "features/instance/InstanceData.h"
#include "features/instance/InstanceEntryCell.h"
#include "features/requesthub/StageStarIcon.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"
#include "ui/window/WindowShortcutBar.h"

namespace engine {
class GameObject;
}
namespace framework {
class IConnection;
}
namespace framework {
class LoadParam;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
class UISpriteAtlas;
}  // namespace uikit
namespace ui {
class ScrollGrid;
class SpriteButton;
class WindowShortcutBar;
}  // namespace ui

namespace features {

// What the instance window tells the windows it opens.
struct InstanceEnterTarget {
    static inline std::string entry;  // key of the entry node the lobby shows
};
struct InstanceSweepTarget {
    static inline int32_t mapId = 0;
};

class InstanceWindow;
class InstanceSidePanel;

class Feature52MediatorC : public WindowMediator<InstanceWindow> {
public:
    static constexpr const char* NAME = names::kInstanceMediatorC;
    explicit Feature52MediatorC(InstanceWindow* window);
    InstanceWindow* View() const { return Window(); }
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

// Lies on the entry list's panel, two levels above the cells: the cells'
// action sends their selection message there by name.
class InstanceEntryRelay : public engine::MonoBehaviour {
public:
    void OnEntryCellChosen(engine::GameObject* cellObject);
};

class InstanceWindow : public ui::WindowBase, public ui::IPagedWindow {
public:
    // One step of an action button's blink.
    static constexpr float kBlinkRate = 0.05f;
    static constexpr int32_t kExpandHeight = 135;
    static inline int32_t pendingId = InstanceRules::kNoPending;
    static inline int32_t listDepth = 0;
    static inline std::string selectedEntry;  // key of the selected entry node
    static inline int32_t selectedTier = 0;
    static inline std::string purchaseEntry;  // key of the entry whose attempts are bought
    static InstanceWindow* Instance();

    InstanceWindow();
    void Awake() override;
    ~InstanceWindow() override;

    std::shared_ptr<Feature52MediatorC> mediator;
    // The detail panel's tier tabs: the stage star icons of tiers 0-3.
    std::array<engine::Handle<StageStarIcon>, 4> tierTabs;
    engine::Handle<engine::GameObject> detailPanel, extraMarker;
    engine::Handle<ui::SpriteButton> sweepButton, enterButton, nameButton;
    std::unique_ptr<ui::ScrollGrid> grid;
    std::array<engine::Handle<InstanceSidePanel>, 3> sidePanels;
    engine::Handle<uikit::UIAtlasSprite> infoStrip, backdrop;
    engine::Handle<uikit::UILabel> detailName;
    engine::Handle<ui::WindowShortcutBar> shortcutBar;
    std::vector<std::string> listA, listB;
    bool expanded = false;
    int32_t expandedIndex = 0;
    std::map<std::string, std::vector<bool>> newFlags;
    std::vector<bool> newFlagsA, newFlagsB;
    bool anyNewA = false, anyNewB = false;
    bool listAMode = true;
    engine::Handle<InstanceEntryCell> selectedCell;
    bool badgesPending = true;
    bool closeAfterEnter = true;
    bool built = false;
    // The atlas of the window's bundle and the path it was loaded under.
    engine::Handle<uikit::UISpriteAtlas> atlas;
    std::string bundlePath;
    int32_t awaitedCells = -1;             // cells of the list being built, -1 when none
    std::vector<std::string> awaitedKeys;  // the entries they are to show

    // --- records and entry actions
    void OnRecords(const net::Msg0478* m);
    void OnCellRefresh(int32_t mapId);
    void OnEnter(engine::GameObject*);
    void OnSweep(engine::GameObject*);
    void OnSweepConfirmed();
    void SetNameButton(const std::string& name);
    void OpenTextWindow(engine::GameObject*);
    static int32_t FreeBagSlots();
    int32_t UnlockedTier() const;

    // The window's bundle has loaded: the window builds on its atlas.
    void OnBundleLoaded(framework::LoadParam& loaded);

    // --- selection and the accordion
    void OnListBuilt(engine::GameObject*);
    void SelectById(int32_t id);
    void ShowSelected();
    // A cell's action chose it: it becomes the selected cell.
    void OnEntryCellChosen(engine::GameObject* cellObject);
    // The cells whose row asks for the effect blink; the others stop.
    void ScheduleBlinks();
    void ShowEntry(const std::string& entry);
    // The enter button's look: the style of that name.
    void SetEnterStyle(const std::string& style);
    void PlaceDetail(InstanceEntryCell* cell, bool show);
    void ScrollToEnd(int32_t index);
    void ApplyNewFlags();
    void RefreshBadges();
    void ResetCells();
    // A tier tab was clicked: its tier becomes the selected one.
    void OnTierClick(engine::GameObject* tab);
    void SwitchTab(const std::string& name);
    void ShowPage(const std::string& window) override { SwitchTab(window); }
    // The list's cells in index order, each named by its index.
    std::vector<InstanceEntryCell*> Cells() const;
    void Close() override;

    // --- what the entry cells need of the window (IInstanceEntryHost,
    // installed by the instance feature)
    static int32_t RaiseStep();
    // The row's entry becomes the selected one and the entry whose attempts
    // are bought; the row's attempt values go back into the table.
    static void SetSelectedRow(const InstanceEntryRow& row);
    static int32_t OwnProgressValue();
    static void ClearPendingValue();

protected:
    void OnBuilt() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void ReleaseBundle();
    void Build();
    void ReloadList(const std::vector<std::string>& keys);
    void MoveCells(const std::vector<InstanceEntryCell*>& cells, int32_t from, int32_t to, float dy);
    void Spring(float y);
    const framework::JsonValue* SelectedNode() const;
};

// The feature's proxy and command: named, never registered (nothing of the
// game sends them anything).
class InstanceProxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kInstanceProxyName;
    InstanceProxy();
    std::shared_ptr<framework::IConnection> connection;
};

class InstanceCommand : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
};

}  // namespace features
