// The tab panels of Module03's window on one panel base: the entry list,
// the selected entry's details, countdown, reward icons and action button.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "features/module03/Module03.h"
#include "features/module03/Module03Data.h"
#include "ui/widgets/TabBar.h"

namespace framework {
class EntityData;
class ItemData;
}  // namespace framework
namespace ui {
class GameSprite;
class ItemIconCell;
class ScalableView;
class ScrollGrid;
class SpriteButton;
}  // namespace ui
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit

namespace features {

// Where an entry's model stands in a panel.
struct Module03Placement {
    float scale = 1;
    engine::Vector3 rotation{15, 180, 0};
    engine::Vector3 position{444, -364, -213};
};

class Module03PanelBase : public engine::MonoBehaviour, public ui::ITabPage {
public:
    // The divider bundle's path and a picture's path in it.
    static std::string DividerBundlePath();
    static std::string DividerPath(const char* picture);
    // The placement of a model id (the default for ids without their own).
    static Module03Placement PlacementOf(int64_t modelId);

    // The container the item link's item is shown from.
    static constexpr int32_t kItemLinkContainer = 4;
    // Which of the seven detail labels each kind (0-4) shows.
    static const std::array<std::array<bool, 7>, 5> kKindVisibility;
    // The point of the last kind-3 entry a panel travelled to.
    static inline engine::Vector2 TravelPosition{0, 0};

    engine::Handle<uikit::UILabel> headerLabel;
    std::unique_ptr<ui::ScrollGrid> entryList;
    int32_t pageCounter = 1;
    int32_t pageLimit = 0;
    engine::Handle<uikit::UIAtlasSprite> frameA, frameB, frameC;
    // The five divider and badge pictures of the panel's divider bundle and
    // the two decorative buttons over dividers 4 and 5.
    engine::Handle<ui::GameSprite> divider1, divider2, divider3, divider4, divider5;
    engine::Handle<uikit::UIAtlasSprite> tabButtonA, tabButtonB;
    engine::Handle<ui::SpriteButton> actionButton;
    engine::Handle<uikit::UILabel> line1Label, line2Label, detailLabel1, itemLinkLabel, detailLabel3, detailLabel4,
        noteLabel, countdownLabel, levelLabel, countLabel, emptyLabel;
    bool built = false;
    std::vector<engine::Handle<uikit::UILabel>> detailLabels;
    std::vector<Module03Entry> listData, entries;
    std::array<engine::Handle<ui::ItemIconCell>, 6> rewardCells;
    int32_t selectedIndex = 0;
    int64_t selectedId = 0;
    int32_t remainingSeconds = 0;
    std::optional<Module03Enter> enterArgs;
    bool retried = false;
    int32_t shownKind = 0;
    int32_t selectedEntryId = 0;
    // The loaded models by entry id, one shown at a time.
    std::map<int64_t, engine::Handle<ui::ScalableView>> models;
    bool modelLoaded = false;
    // The records of the models being loaded (one at a time).
    std::vector<std::shared_ptr<framework::EntityData>> modelData;

    Module03PanelBase();
    ~Module03PanelBase() override;

    virtual void BuildPanel() {}
    virtual int32_t GetKind() const { return -1; }
    // The page of the window's tab strip: shown, it activates; hidden, it
    // does nothing; its title is its tab's, its name its class's.
    void OnShow() override { Activate(); }
    void OnHide() override {}
    bool IsAvailable() const override { return true; }
    std::string GetTitle() const override;
    // A page's second line under its title: none by default.
    virtual std::string GetSubtitle() const { return {}; }
    std::string GetName() const override;
    virtual bool NeedsRefresh() const { return false; }
    virtual void SetNeedsRefresh(bool) {}

    void Activate();
    void BuildLayout();
    void RefreshKind(int32_t tab);
    void ShowKind(int32_t kind);
    void RetryShowKind();
    void SelectEntry(int32_t id);
    void SetKindLook(int32_t kind);
    void ApplyVisibility(int32_t kind);
    int32_t IndexOfEntry(int64_t id);
    void StartCountdown(int32_t seconds, int64_t endFlag);
    void StopCountdown();
    void OnCountdownTick();
    void OnActionClicked(engine::GameObject*);
    // The item link shows the fixed item's window; the note opens the
    // selected entry's detail window (none without a detail id).
    void OnItemLinkClicked(engine::GameObject*);
    void OnDetailClicked(engine::GameObject*);
    void ConfirmEnter();
    void ConfirmEnterWithCost();
    void RequestNextPage();
    void ShowModel(int64_t id);
    void LoadModel(int64_t id);
    void LoadModelAt(size_t index, int64_t id);
    void ShowCurrentModel();
    void DestroyModels();
    void OnModelPlaced();
    // The level text of a configured level value.
    static std::string LevelText(const std::string& configured, int32_t formatText);
    // The item of one element of an entry's reward list, as the reward grid
    // shows it (null when the element names no known item).
    static std::shared_ptr<framework::ItemData> RewardItem(const framework::JsonValue& element);

protected:
    void OnDestroy() override;

private:
    void FillDetails(const Module03Entry& entry, int32_t levelFormat);
    void ShowRewards(const Module03Entry& entry);
    const Module03Entry* Selected();
    int64_t endFlag_ = 0;
};

// The tab panels: their tab, and whether they ask the server or show the
// stored entries when first built.
template <int32_t Tab>
class Module03Panel : public Module03PanelBase {
public:
    static inline bool RefreshFlag = false;
    int32_t GetKind() const override { return Tab; }
    bool NeedsRefresh() const override { return RefreshFlag; }
    void SetNeedsRefresh(bool flag) override { RefreshFlag = flag; }
    void BuildPanel() override;
};

}  // namespace features
