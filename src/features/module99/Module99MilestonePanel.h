// The milestone page of Module99's window: its markers, reward icons and
// grid cells.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "features/windows/SubView.h"
#include "ui/grid/ListItemView.h"

namespace framework {
// Declared by name only, which keeps the widget headers out of every file that includes this one.
class ItemData;
class LoadParam;
}  // namespace framework
namespace ui {
class GameSprite;
class ItemIconCell;
class ScrollGrid;
class SpriteButton;
class ValueBar;
}  // namespace ui
namespace uikit {
class UIAtlasSprite;
class UILabel;
class UIRenderPanel;
}  // namespace uikit

namespace features {

// One mark in the milestone row. It has three sprites, one for each state, with one visible at a
// time, and two effects used only in the reached state.
class Module99MilestoneMark : public ui::ListCell {
public:
    // Six paths, the three normal ones first and then the selected ones in the same order.
    static const std::array<std::string, 6>& StatePaths();
    static constexpr const char* kClaimedKey = "claimed";
    static constexpr const char* kLockedKey = "locked";
    static constexpr const char* kReachedKey = "reached";

    int32_t markIndex = 0;
    // Set by SetIndex for the current state, so SetSelected can switch pictures without working
    // the state out again.
    std::string normalSpritePath, selectedSpritePath;
    engine::Handle<ui::GameSprite> lockedSprite, reachedSprite, claimedSprite;
    engine::Handle<engine::BoxCollider> markCollider;
    // Holds one of the three keys above, or is empty before the first SetIndex. Being a
    // std::string, it is compared by content and not by address.
    std::string stateKey;
    // Empty until the first load for a reached mark succeeds; after that they are only shown or
    // hidden.
    engine::Handle<engine::GameObject> effectA, effectB;

    void Build() override;
    void SetIndex(int32_t index);
    void SetSelected(bool selected);
    void OnClick(engine::GameObject*);
    void OnEffectALoaded(framework::LoadParam& loaded);
    void OnEffectBLoaded(framework::LoadParam& loaded);
    void Clear();
    void SetLocalPosition(int32_t x, int32_t y, int32_t z);

private:
    void PlaceEffect(engine::Handle<engine::GameObject>& slot, framework::LoadParam& loaded, const char* name);
};

// Shows one reward item. ShowMilestone creates these icons anew for each choice and destroys the
// old ones.
class Module99RewardIcon : public ui::ListCell {
public:
    // The last data that was not null.
    std::shared_ptr<framework::ItemData> item;
    engine::Handle<ui::ItemIconCell> itemIcon;

    void Build() override;
    void SetData(const std::shared_ptr<framework::ItemData>& data);
    void SetLocalPosition(int32_t x, int32_t y, int32_t z);
    static void RequestSlot();
};

// Cell type that the panel's hidden grid is set up with.
class Module99MilestoneCell : public ui::ListCell {
public:
    engine::Handle<uikit::UILabel> topLabel;
    engine::Handle<ui::SpriteButton> actionButton;
    engine::Handle<uikit::UIAtlasSprite> cellBackground;
    engine::Handle<uikit::UILabel> middleLabel, bottomLabel;
    engine::Handle<uikit::UIAtlasSprite> iconFrame, iconSprite;

    void OnBuild() override { Build(); }
    void Build() override;
    void SetLocalPosition(int32_t x, int32_t y, int32_t z);
    void OnAction(engine::GameObject*) {}
};

// Owns the marks, reward icons and strip, while the progress and the claimed list live in
// Module99Data, so closing the page does not lose them.
class Module99MilestonePanel : public SubView {
public:
    // Static, so it is shared by all instances and keeps its value after a panel closes.
    // ShowMilestone sets it.
    static inline int32_t shownThreshold = 0;
    // Icons stand 90 apart in one row. ShowMilestone's limit of 5 must match the size of this
    // table.
    static constexpr int32_t kRewardPositions[5][2] = {{250, -215}, {340, -215}, {430, -215}, {520, -215}, {610, -215}};
    // Marks stand 120 apart. The count of 4 is also written out in BuildMarkers and
    // FirstUnclaimed, so a fifth mark needs changes there too.
    static constexpr int32_t kMarkerPositions[4][2] = {{300, -140}, {420, -140}, {540, -140}, {660, -140}};

    engine::Handle<uikit::UILabel> progressLabel;
    engine::Handle<ui::SpriteButton> claimButton;
    engine::Handle<engine::GameObject> stripRoot;
    engine::Handle<uikit::UIRenderPanel> stripPanel;
    engine::Handle<engine::GameObject> stripGrid;
    // The number of dots sets the highest page that OnDragFinished can reach.
    std::vector<engine::Handle<engine::GameObject>> pageDots;
    std::vector<engine::Handle<Module99RewardIcon>> rewardIcons;
    std::vector<engine::Handle<engine::GameObject>> gridCellObjects;
    engine::Handle<uikit::UIAtlasSprite> iconSprite, divider, backdrop;
    // Position in the list equals the milestone index, which ShowMilestone uses to find the
    // selected mark.
    std::vector<engine::Handle<Module99MilestoneMark>> markers;
    std::vector<engine::Handle<uikit::UILabel>> thresholdLabels;
    std::unique_ptr<ui::ScrollGrid> hiddenGrid;
    engine::Handle<ui::ValueBar> progressBar;

    Module99MilestonePanel();
    ~Module99MilestonePanel() override;
    void OnInit() override;
    void Refresh();
    void BuildMarkers();
    void ShowMilestone(int32_t index);
    void SetPage(int32_t page);
    void OnDragFinished();
    void OnClaimClicked(engine::GameObject*);
    void OnClaimed();
    void ShowProgress();
    void OnClose() override;
    // The threshold of milestone i (0 when the table lacks it).
    static int32_t Threshold(int32_t i);
    // The first unclaimed milestone, 0 when all four are claimed.
    static int32_t FirstUnclaimed();
};

}  // namespace features
