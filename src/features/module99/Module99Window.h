// Module99's window: the vertical tab list on the left (tab cells) and to
// its right the panel of the selected tab, created on first selection.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "features/module99/Module99.h"
#include "features/module99/Module99ActivityPanel.h"
#include "features/module99/Module99BoardPanel.h"
#include "features/module99/Module99ListPanel.h"
#include "features/module99/Module99MilestonePanel.h"
#include "features/windows/SubView.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"

namespace engine {
class Transform;
}  // namespace engine
namespace ui {
class GameSprite;
class ScrollGrid;
}  // namespace ui
namespace uikit {
class UILabel;
}  // namespace uikit

namespace features {

// ---------------------------------------------------------------- tab cell

class Module99TabCell : public ui::ListCell {
public:
    engine::Handle<uikit::UILabel> nameLabel;
    // Row key in the tab order table and the body of the ShowTab note sent on a tap.
    std::string tabName;
    // Empty before the first Build and after Clear, which makes the next Build create it.
    engine::Handle<ui::GameSprite> frameSprite;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { SetData(data); }
    void SetData(const engine::Value& data);
    void OnClick(engine::GameObject* clicked);
    void HookC() override { Clear(); }
    void Clear();
};

// ---------------------------------------------------------------- window

class Module99Window : public ui::WindowBase {
public:
    // Static, so it can be reached without a window pointer; each OnBuilt overwrites it with the
    // newest window's transform.
    static inline engine::Handle<engine::Transform> root;

    // Shared with AppFacade's registration; Close gives up both references.
    std::shared_ptr<Module99Mediator> mediator;
    std::unique_ptr<ui::ScrollGrid> tabGrid;
    // The created panels in order of first use, as SubView handles, so ShowTab can hide them
    // without knowing their types. The four handles below refer to the same objects and stay empty
    // until their tab is first shown.
    std::vector<engine::Handle<SubView>> panels;
    engine::Handle<Module99BoardPanel> boardPanel;
    engine::Handle<Module99ListPanel> listPanel;
    engine::Handle<Module99ActivityPanel> activityPanel;
    engine::Handle<Module99MilestonePanel> milestonePanel;
    // Counts real tab changes only; ShowTab uses it to keep the first board openings silent.
    int32_t switchCount = 0;
    // Empty until the first ShowTab, so the first named tab always counts as a change.
    std::string currentTab;

    Module99Window();
    // Defined in the source file because destroying tabGrid needs the full ScrollGrid type, which
    // is only declared here.
    ~Module99Window() override;
    static void RegisterType();

    void OnBuilt() override;
    void BuildTabList();
    void ShowTab(const std::string& name);
    void RefreshTabs(bool delayed);
    void RefreshTabList();
    void ShowActivityRewards(const Module99ActivityEntry& entry);
    void OnBoardState();
    void OnBoardSlotResult(int32_t result);
    void OnBoardCounter(int32_t count);
    void OnEntryListChanged();
    void OnMilestonesChanged();
    void OnActivityList(const std::vector<Module99ActivityPtr>& list);
    void Close() override;
};

}  // namespace features
