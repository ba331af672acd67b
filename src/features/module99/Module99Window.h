// Module99's window and its views: the vertical tab list on the left (tab
// cells), and to its right the panel of the selected tab, created on first
// selection: the board (eighteen slot cells and the piece), the entry list
// (paged strip of entry cells with two costed actions), the activities
// (activity and reward cells, a text field) and the milestone page (its
// markers, reward icons and grid cells).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "features/module99/Module99.h"
#include "features/windows/SubView.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"

namespace engine {
class Transform;
}
namespace framework {
class ItemData;
class LoadParam;
}  // namespace framework
namespace uikit {
class UIAtlasSprite;
class UIGridLayout;
class UILabel;
class UILegacyDragPanel;
class UILegacySlicedSprite;
class UIRenderPanel;
}  // namespace uikit
namespace ui {
class GameSprite;
class InputField;
class GameSprite;
class ItemIconCell;
class ScrollGrid;
class SpriteButton;
class ValueBar;
}  // namespace ui

namespace features {

// ---------------------------------------------------------------- tab cell

class Module99TabCell : public ui::ListCell {
public:
    engine::Handle<uikit::UILabel> nameLabel;
    std::string tabName;
    engine::Handle<ui::GameSprite> frameSprite;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { SetData(data); }
    void SetData(const engine::Value& data);
    void OnClick(engine::GameObject* clicked);
    void HookC() override { Clear(); }
    void Clear();
};

// ---------------------------------------------------------------- board

struct Module99SlotReward {
    std::shared_ptr<framework::ItemData> item;
    int32_t slot = 0;
    int32_t extraA = -1, extraB = -1, extraC = -1;
};

class Module99SlotCell : public engine::MonoBehaviour {
public:
    // [0] the normal slot, [1] a passed slot, [2] the same as [0].
    static inline const std::array<std::string, 3> slotSprites{
        names::kModule99SlotSprite, names::kModule99SlotPassedSprite, names::kModule99SlotSprite};

    Module99SlotReward reward;
    engine::Handle<ui::ItemIconCell> itemIcon;
    engine::Handle<uikit::UIAtlasSprite> slotBackground;
    engine::Handle<ui::GameSprite> numberSprite;
    engine::Handle<uikit::UIAtlasSprite> passedMark;
    engine::Handle<engine::GameObject> effect;
    engine::Handle<uikit::UILabel> leftLabel, rightLabel;
    engine::Handle<ui::GameSprite> extraBack, extraSpriteA, extraSpriteB;
    bool effectRequested = false;

    void Build();
    void Refresh();
    void OnClick(engine::GameObject* clicked);
    void OnConfirm();
    void OnClaim();
    void OnEffectLoaded(framework::LoadParam& loaded);
    void Clear();
    void SetLocalPosition(int32_t x, int32_t y, int32_t z);
    static int32_t LevelOffset(int32_t value) { return value < 100 ? 0 : value - 99; }
    // The path of a picture of the module's sprite bundle.
    static std::string PicturePath(const std::string& name);

protected:
    void Start() override { Build(); }
};

class Module99BoardPanel : public SubView {
public:
    int32_t slotPositions[18][2] = {};

    Module99BoardPanel();
    std::vector<engine::Handle<Module99SlotCell>> slotCells;
    engine::Handle<uikit::UILabel> counterLabel;
    const framework::JsonValue* stageTables = nullptr;
    const framework::JsonValue* stageNode = nullptr;
    const framework::JsonValue* slotEntries = nullptr;
    engine::Handle<engine::GameObject> piece;
    engine::Handle<Module99SlotCell> lastCell;
    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<uikit::UIAtlasSprite> topBar;
    engine::Handle<uikit::UILabel> topLabel;
    int32_t nextSlot = 0;

    void OnInit() override;
    // The refresh hook (its argument is not read): clears the slots built so
    // far, then builds the current stage's slots, one per tick.
    void Refresh(int32_t);
    void BuildNextSlot();
    void ShowCounter(int32_t count);
    void OnCounterClicked(engine::GameObject*);
    void OnSlotResult(int32_t result);
    void OnBoardValue(int32_t) {}
    void ShowPiece();
    void OnPieceLoaded(framework::LoadParam& loaded);
    void PlayClaimEffect();
    void OnClose() override;

private:
    void ClearSlots();
};

// ---------------------------------------------------------------- entry list

class Module99EntryCell : public ui::ListCell {
public:
    engine::Handle<uikit::UILabel> nameLabel, secondLabel, detailLabel;
    engine::Handle<ui::SpriteButton> firstButton, secondButton;
    engine::Handle<uikit::UIAtlasSprite> cellBackground;
    std::shared_ptr<net::Msg1056> entry;
    engine::Handle<uikit::UIAtlasSprite> iconSprite;

    void Build() override;
    void Fill(const std::shared_ptr<net::Msg1056>& record);
    void OnFirstClicked(engine::GameObject*);
    void OnSecondClicked(engine::GameObject*);
    void ConfirmSecond();
    void OnShortfall();
    static void RemoveEntry(int32_t id);
    void SetLocalPosition(int32_t x, int32_t y, int32_t z);
};

class Module99ListPanel : public SubView {
public:
    static constexpr int32_t kCellSlots[4][2] = {{-402, 266}, {-32, 266}, {-402, 46}, {-32, 46}};
    static constexpr int32_t stripX = 780, stripY = -441, clipX = -219, clipY = 151, pageWidth = 762, clipHeight = 461;

    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<uikit::UILabel> hintLabel;
    engine::Handle<ui::SpriteButton> allFirstButton, allSecondButton;
    engine::Handle<engine::GameObject> stripObject;
    engine::Handle<uikit::UILegacyDragPanel> dragPanel;
    engine::Handle<uikit::UIRenderPanel> clipPanel;
    engine::Handle<engine::GameObject> gridObject;
    std::vector<engine::Handle<engine::GameObject>> pageDots;
    std::vector<engine::Handle<engine::GameObject>> cells;
    engine::Handle<engine::GameObject> currentPage, currentDot, dotBar;
    engine::Handle<uikit::UILabel> titleLabel;
    engine::Handle<uikit::UIAtlasSprite> titleBar;
    std::vector<engine::Handle<engine::GameObject>> pages;

    void OnInit() override;
    void Refresh();
    void OnDragFinished();
    // The page a drag ends on (d: the drag's x, stripLocalX: the strip's
    // x, clipRegionX: the clip region's x); -1 when the drag is too short.
    static int32_t PageAfterDrag(float d, float stripLocalX, float clipRegionX, int32_t dotCount);
    void SetPageIndicator(int32_t page);
    void OnAllFirstClicked(engine::GameObject*);
    void OnAllSecondClicked(engine::GameObject*);
    void ConfirmAllSecond();
    void OnShortfall();
    void OnClose() override;
};

// ---------------------------------------------------------------- activities

class Module99ActivityCell : public ui::ListCell {
public:
    engine::Handle<uikit::UIAtlasSprite> cellBackground, titleBand;
    engine::Handle<uikit::UILabel> activityLabel;
    Module99ActivityPtr activity;
    engine::Handle<uikit::UIAtlasSprite> pictureSprite;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { SetData(data); }
    void SetData(const engine::Value& data);
    void OnClick(engine::GameObject* clicked);
};

class Module99RewardCell : public ui::ListCell {
public:
    engine::Handle<ui::ItemIconCell> itemIcon;
    std::shared_ptr<framework::ItemData> item;
    engine::Handle<uikit::UILegacySlicedSprite> overlaySprite;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { SetData(data); }
    void SetData(const engine::Value& data);
};

class Module99ActivityPanel : public SubView {
public:
    engine::Handle<uikit::UIAtlasSprite> background;
    std::unique_ptr<ui::ScrollGrid> activityGrid;
    std::unique_ptr<ui::ScrollGrid> rewardGrid;
    engine::Handle<uikit::UILabel> listTitleLabel, listLabel, detailTextLabel, inputTitleLabel, titleLabel;
    engine::Handle<uikit::UIAtlasSprite> bandSprite, titleBar;
    engine::Handle<ui::InputField> inputField;
    engine::Handle<ui::SpriteButton> submitButton;

    Module99ActivityPanel();
    ~Module99ActivityPanel() override;
    void OnInit() override;
    void ShowActivities(const std::vector<Module99ActivityPtr>& list);
    void ShowRewards(const std::vector<std::shared_ptr<framework::ItemData>>& items,
                     const Module99ActivityEntry& activity);
    void OnSubmitClicked(engine::GameObject*);
    void OnClose() override;
};

// ---------------------------------------------------------------- milestone page

// On the flying copy of a claimed reward: the copy goes when its move ends.
class Module99FlyOut : public engine::Component {
public:
    void OnFlown();
};

class Module99MilestoneMark : public ui::ListCell {
public:
    static const std::array<std::string, 6>& StatePaths();
    static constexpr const char* kClaimedKey = "claimed";
    static constexpr const char* kLockedKey = "locked";
    static constexpr const char* kReachedKey = "reached";

    int32_t markIndex = 0;
    std::string normalSpritePath, selectedSpritePath;
    engine::Handle<ui::GameSprite> lockedSprite, reachedSprite, claimedSprite;
    engine::Handle<engine::BoxCollider> markCollider;
    std::string stateKey;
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

class Module99RewardIcon : public ui::ListCell {
public:
    std::shared_ptr<framework::ItemData> item;
    engine::Handle<ui::ItemIconCell> itemIcon;

    void Build() override;
    void SetData(const std::shared_ptr<framework::ItemData>& data);
    void SetLocalPosition(int32_t x, int32_t y, int32_t z);
    static void RequestSlot();
};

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

class Module99MilestonePanel : public SubView {
public:
    static inline int32_t shownThreshold = 0;
    static constexpr int32_t kRewardPositions[5][2] = {{250, -215}, {340, -215}, {430, -215}, {520, -215}, {610, -215}};
    static constexpr int32_t kMarkerPositions[4][2] = {{300, -140}, {420, -140}, {540, -140}, {660, -140}};

    engine::Handle<uikit::UILabel> progressLabel;
    engine::Handle<ui::SpriteButton> claimButton;
    engine::Handle<engine::GameObject> stripRoot;
    engine::Handle<uikit::UIRenderPanel> stripPanel;
    engine::Handle<engine::GameObject> stripGrid;
    std::vector<engine::Handle<engine::GameObject>> pageDots;
    std::vector<engine::Handle<Module99RewardIcon>> rewardIcons;
    std::vector<engine::Handle<engine::GameObject>> gridCellObjects;
    engine::Handle<uikit::UIAtlasSprite> iconSprite, divider, backdrop;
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

// ---------------------------------------------------------------- window

class Module99Window : public ui::WindowBase {
public:
    static inline engine::Handle<engine::Transform> root;

    std::shared_ptr<Module99Mediator> mediator;
    std::unique_ptr<ui::ScrollGrid> tabGrid;
    std::vector<engine::Handle<SubView>> panels;
    engine::Handle<Module99BoardPanel> boardPanel;
    engine::Handle<Module99ListPanel> listPanel;
    engine::Handle<Module99ActivityPanel> activityPanel;
    engine::Handle<Module99MilestonePanel> milestonePanel;
    int32_t switchCount = 0;
    std::string currentTab;

    Module99Window();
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
