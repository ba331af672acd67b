// Module100's window (a tab bar of six stage pages, the shortcut bar and a
// hint effect over the next stage's tab), its mediator, and the stage page
// shared by the six tabs: a preview of the own character in the stage's
// look, a start view for a stage not begun and a progress view for a begun
// one, their buttons and purchase tip, and the milestone effects.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "features/module100/Module100Data.h"
#include "features/module100/Module100Names.h"
#include "features/windows/WindowMediator.h"
#include "ui/widgets/TabBar.h"
#include "ui/window/WindowBase.h"

namespace engine {
class Transform;
}
namespace framework {
class ItemData;
class LoadParam;
class PlayerData;
}  // namespace framework
namespace scene {
class PlayerModelPreview;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GameSprite;
class GroupedToggle;
class ItemIconCell;
class RebuildWidget;
class SpriteButton;
class ValueBar;
}  // namespace ui

namespace features {

class ModelPreview;

// The own character's look as the page shows it: the module's pair (stage,
// level) and whether it is a preview-only copy with the form value.
struct Module100Look {
    int32_t stage = 0;
    int32_t level = 0;
    bool previewOnly = false;
    bool withForm = false;
    bool withLastValues = true;
};

class Module100TabPage : public engine::MonoBehaviour, public ui::ITabPage {
public:
    // The reward cells (74 high) stand between the progress text line and
    // the progress bar.
    static constexpr float kCellPositions[3][2] = {{606, -241}, {691, -241}, {776, -241}};
    static constexpr int32_t kEffectTicks = 50;
    static constexpr int32_t kFirstEffectTicks = 200;

    std::unique_ptr<ModelPreview> preview;
    engine::Handle<uikit::UIAtlasSprite> previewBackdrop;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> rowBackgrounds;
    engine::Handle<uikit::UIAtlasSprite> titleBar;
    Module100EntryPtr entry;
    engine::Handle<uikit::UIAtlasSprite> pedestal, startBar;
    engine::Handle<uikit::UILabel> requirementLabel;
    engine::Handle<uikit::UIAtlasSprite> sidePanel, startPanel;
    engine::Handle<uikit::UILabel> startStatsLabel, progressTextLabel;
    engine::Handle<uikit::UIAtlasSprite> divider;
    engine::Handle<ui::GameSprite> icon;
    engine::Handle<uikit::UIAtlasSprite> wornMarker;
    engine::Handle<uikit::UILabel> descriptionLabel, costLinesLabel;
    engine::Handle<ui::SpriteButton> beginButton;
    engine::Handle<engine::GameObject> startView;
    engine::Handle<ui::GameSprite> picture;
    engine::Handle<ui::GameSprite> segments[3];
    engine::Handle<ui::SpriteButton> wearButton;
    engine::Handle<uikit::UIAtlasSprite> headerStrip;
    engine::Handle<uikit::UILabel> titleLabel;
    engine::Handle<uikit::UIAtlasSprite> infoStrip;
    engine::Handle<uikit::UILabel> statsCaption, currentStatsLabel, nextStatsLabel, levelTextLabel;
    engine::Handle<ui::ValueBar> progressBar;
    engine::Handle<uikit::UILabel> costCaptionLabel;
    engine::Handle<ui::RebuildWidget> itemCostDisplay, purchaseCostDisplay;
    engine::Handle<ui::GroupedToggle> autoBuy;
    engine::Handle<ui::SpriteButton> advanceButton;
    engine::Handle<engine::GameObject> progressView;
    engine::Handle<ui::ItemIconCell> lastCell;
    std::vector<engine::Handle<ui::ItemIconCell>> cells;
    const framework::JsonValue* row = nullptr;
    const framework::JsonValue* costTable = nullptr;
    bool hasEnoughItems = false;
    std::string costItemName;
    int32_t missingCount = 0;
    std::shared_ptr<framework::ItemData> costItem;
    bool purchaseConfirmed = false;
    std::vector<std::string> loadedPaths;
    std::vector<engine::Handle<engine::GameObject>> spawnedObjects;
    engine::Handle<engine::GameObject> effect1, effect2, stageEffect, effect3, effect4, effect5;
    engine::Handle<engine::Transform> movedScenePart;
    const framework::JsonValue* cellThresholds = nullptr;
    const framework::JsonValue* levelMarks = nullptr;
    bool firstBuild = true;
    int32_t stageAtClick = 0;
    engine::Handle<uikit::UILabel> purchaseNoteLabel;
    std::unique_ptr<scene::PlayerModelPreview> milestonePreview;

    Module100TabPage();
    ~Module100TabPage() override;
    static void RegisterTypes();

    virtual void SetUp();
    virtual void Refresh(const Module100EntryPtr& shown);
    virtual void ShowOwnAppearance();
    virtual void Close();
    virtual int32_t TitleTextId() const = 0;
    virtual const char* PageName() const = 0;

    // ui::ITabPage
    void OnShow() override {}
    void OnHide() override {}
    bool IsAvailable() const override { return true; }
    std::string GetTitle() const override;
    std::string GetName() const override { return PageName(); }

    void ApplyLayout(bool begun);
    void RefreshCells();
    bool ReachedCellThreshold() const;
    bool ReachedLevelMark() const;
    void OnEffectLoaded(framework::LoadParam& loaded);
    void OnMilestoneEffectLoaded(framework::LoadParam& loaded);
    void OnEffectTick();
    void RefreshPreviewLook();
    void OnActionClicked(engine::GameObject* clicked);
    void SendActionRequest();
    void OnSkipTipToggled(bool);

    // The text of the progress label for a level and the level marks
    // (none when no rule applies and the label keeps its text).
    static std::optional<std::string> ProgressText(int32_t level, const std::vector<int32_t>& marks,
                                                   const std::string& name);
    // The pieces of the cost item still missing for the next level.
    static int32_t MissingCount(int32_t required, int32_t owned) { return std::max(0, required - owned); }
    // The exchange amount the purchase adds: the shortfall of the held
    // currency in thousands, rounded up.
    static int32_t ExtraAmount(int32_t amount, int32_t held) {
        return amount > held ? (amount - held + 999) / 1000 : 0;
    }
    // The display copy of the own character with the module's pair.
    static std::shared_ptr<framework::PlayerData> DisplayCopy(const Module100Look& look);
    // The own character's form value (3 gives the lower preview place).
    static int32_t OwnForm();

protected:
    void Awake() override;
    void Start() override;

private:
    void RequestEffect(int32_t effect, const char* folder, const char* name);
    std::vector<int32_t> Marks() const;
    int32_t Threshold(int32_t i) const;
    void ShowBeginTip(const std::string& itemId, int32_t required, int32_t owned);
    void ShowAdvanceTip();
    void ShowTip(int32_t total, int32_t missing, const std::shared_ptr<framework::ItemData>& item,
                 const std::string& itemName);
    void StopHoldRepeat();
};

#define FEATURES_MODULE100_PAGE(Index)                                                       \
    class Module100Page##Index : public Module100TabPage {                                   \
    public:                                                                                  \
        int32_t TitleTextId() const override { return 106518 + Index; }                      \
        const char* PageName() const override { return names::kModule100Page##Index##Name; } \
        void SetUp() override;                                                               \
    };
FEATURES_MODULE100_PAGE(0)
FEATURES_MODULE100_PAGE(1)
FEATURES_MODULE100_PAGE(2)
FEATURES_MODULE100_PAGE(3)
FEATURES_MODULE100_PAGE(4)
FEATURES_MODULE100_PAGE(5)
#undef FEATURES_MODULE100_PAGE

class Module100Window;

class Module100Mediator : public WindowMediator<Module100Window> {
public:
    static constexpr const char* NAME = names::kModule100MediatorName;
    explicit Module100Mediator(Module100Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class Module100Window : public ui::WindowBase {
public:
    static constexpr float kHintPositions[6] = {100, 215, 330, 445, 560, 675};
    static constexpr int32_t kPageCount = 6;
    static inline bool FirstDataPending = false;

    engine::Handle<ui::TabBar> tabView;
    std::shared_ptr<Module100Mediator> mediator;
    std::vector<bool> tabMarks;
    engine::Handle<engine::GameObject> hintEffect;

    static void RegisterType();
    void OnBuilt() override;
    void Build();
    void OnInfoUpdated();
    void OnEntryUpdated(const Module100EntryPtr& updated);
    void OnStageChanged();
    void RefreshTabMarks();
    void RefreshHint();
    void OnHintLoaded(framework::LoadParam& loaded);
    void Close() override;
    // The page component shown at the tab index, or none.
    Module100TabPage* PageAt(int32_t index) const;

private:
    void RemoveHint();
};

}  // namespace features
