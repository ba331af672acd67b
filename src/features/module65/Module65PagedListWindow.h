// The base of the Module65 list windows that show a server list one page at
// a time (Module65's popup and filtered lists, Module71's ranking list): a
// 974 x 535 window with a clipped scroll grid; scrolling to the end asks for
// the next page, and each page arrives as a key-value body (Module65Keys::
// Page, PageCount and Items, a list of Module65State). Also what the list
// windows need of modules built elsewhere: the Module71 window's model (shown
// again when a list closes) and the cells that show a Module65State row.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Value.h"
#include "features/module65/Module65Data.h"
#include "features/module65/Module65Records.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"

namespace engine {
class GameObject;
}
namespace uikit {
class UILabel;
}
namespace ui {
class GroupedToggle;
class ScrollGrid;
}  // namespace ui

namespace features {

// The Module71 window as the list windows reach it; none installed: nothing
// is shown again.
class IModule71WindowView {
public:
    static constexpr const char* kServiceName = "features::IModule71WindowView";
    virtual ~IModule71WindowView() = default;
    virtual bool Exists() const = 0;
    virtual void SetModelVisible(bool visible) = 0;
};

// The cells of a Module65State row: a ranking row and a row that can be
// selected and marked. None installed: the lists use Module65's plain rows.
class IModule65StateCells {
public:
    static constexpr const char* kServiceName = "features::IModule65StateCells";
    virtual ~IModule65StateCells() = default;
    virtual void SetupRankCells(ui::ScrollGrid& grid, int32_t cellHeight, int32_t cellWidth, int32_t offsetX) = 0;
    virtual void SetupEntryCells(ui::ScrollGrid& grid, int32_t cellHeight, int32_t cellWidth, int32_t offsetX) = 0;
    // The entry cell's own state; false for another cell.
    virtual bool IsSelected(ui::ListItemView& cell) = 0;
    // Kind 1 and the done text; kind 0 and the pending text.
    virtual void MarkDone(ui::ListItemView& cell) = 0;
    virtual void MarkPending(ui::ListItemView& cell) = 0;
};

// Module71's ranking list: Module70's all-white ranking rows. None
// installed: the ranking rows of IModule65StateCells.
class IModule70RankCells {
public:
    static constexpr const char* kServiceName = "features::IModule70RankCells";
    virtual ~IModule70RankCells() = default;
    virtual void SetupModule70RankCells(ui::ScrollGrid& grid, int32_t cellHeight, int32_t cellWidth,
                                        int32_t offsetX) = 0;
};

// The entry cell operations: through IModule65StateCells when installed,
// else on Module65's plain rows.
bool Module65StateCellSelected(ui::ListItemView& cell);
void Module65StateCellDone(ui::ListItemView& cell);
void Module65StateCellPending(ui::ListItemView& cell);

// Module65's plain row of a Module65State (used when no other module offers
// the state cells): rank, name, number and points; a selection toggle and a
// done or pending caption for the filtered list.
class Module65StateCell : public ui::ListCell {
public:
    engine::Handle<uikit::UILabel> rankLabel, nameLabel, numberLabel, pointsLabel;
    engine::Handle<ui::GroupedToggle> selectToggle;
    bool selectable = false;
    Module65State state;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override;
    bool IsSelected() const;
    void MarkDone();
    void MarkPending();
};
class Module65EntryStateCell : public Module65StateCell {
public:
    Module65EntryStateCell() { selectable = true; }
};

// The rows of a page body (a list of Module65State, boxed or typed); empty
// for a missing or other list.
std::vector<engine::Value> Module65PageRows(const Module65Body& page);

class Module65PagedListWindow : public ui::WindowBase {
public:
    static constexpr int32_t kWidth = 974;
    static constexpr int32_t kHeight = 535;
    static constexpr int32_t kLastPageText = 7;

    std::unique_ptr<ui::ScrollGrid> grid;
    // The page most recently received or asked for, and the server's count.
    int32_t page = 1;
    int32_t totalPages = 0;

    Module65PagedListWindow();
    ~Module65PagedListWindow() override;

    // Brings the window up: shown and active.
    void ShowWindow();
    void Hide();
    void OnCloseClicked(engine::GameObject* sender) override;
    // The next page's request; the base asks for nothing.
    virtual void RequestPage() {}
    // Page 1 replaces the list, a later page is appended. A body without a
    // whole-number page or count is refused (logged) and changes nothing. A
    // page that comes before the window has started is shown when it starts.
    virtual void SetPageData(const Module65Body* data);
    // The grid reached the end of its list: the counter moves on a page, and
    // the next page is asked for while there is one, else the last-page
    // notice shows. The next page that arrives sets the counter again.
    void OnScrollEnd();
    void Layout() override;
    void Close() override;

protected:
    std::optional<Module65Body> pendingPage_;
    // The window's size and its grid (made once).
    void BuildList();
    // The grid's cells: ranking rows, or selectable entry rows.
    void SetupStateCells(bool entries);
    // The ranking rows of Module70 (Module65's plain rows without the service).
    void SetupModule70RankCells();
    void OnBuilt() override { BuildList(); }
};

}  // namespace features
