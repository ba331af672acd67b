// The scene-instance feature's other views: the three side panels of the
// instance window, the attempt purchase window, the timed choice window
// with its mediator, and the in-instance progress view that the request
// hub's reply handlers feed (Apply... entry points, alive checks by
// Instance()).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "features/instance/InstanceData.h"
#include "features/instance/InstanceNames.h"
#include "features/windows/WindowMediator.h"
#include "ui/grid/ListItemView.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/NumberEntry.h"
#include "ui/widgets/ValueBar.h"
#include "ui/window/WindowBase.h"

namespace engine {
class GameObject;
}
namespace framework {
class LoadParam;
}
namespace net {
class Msg0228;
class Msg0229;
class Msg0241;
class Msg0551;
class Msg0984;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
class UISpriteAtlas;
}  // namespace uikit
namespace ui {
class SpriteNumber;
class ItemIconCell;
class SpriteButton;
class TextureView;
}  // namespace ui

namespace features {

// What the instance window tells the windows it opens.
struct InstanceEnterTarget {
    static inline std::string entry;  // key of the entry node the lobby shows
};
struct InstanceSweepTarget {
    static inline int32_t mapId = 0;
};

// A tier card of a side panel: the tier's picture, its name in the tier's
// colour and the level it needs; darkened once its picture has arrived while
// the own level is below the tier's. The panel adds it and sets tierIndex
// (1-4) before it starts. One class per panel: A (maps 22000-22030, with the
// cleared stamp and the cost line), B (23000-23030) and C (24000-24030).
class InstanceTierCard : public engine::MonoBehaviour {
public:
    engine::Handle<ui::TextureView> picture;
    engine::Handle<uikit::UILabel> nameLabel, levelLabel, costLabel;
    engine::Handle<engine::GameObject> stamp;
    int32_t tierIndex = 1;

    // The panel (1-3) and the tier's map id.
    virtual int32_t PanelKind() const = 0;
    int32_t TierMap() const { return 21000 + 1000 * PanelKind() + 10 * (tierIndex - 1); }
    // The panel's node of the instance table (null without one).
    const framework::JsonValue* Node() const;
    std::string PictureName() const;
    void Build();
    void OnPictureLoaded(const std::string& path);

protected:
    void Start() override { Build(); }
};

class InstanceTierCardA : public InstanceTierCard {
public:
    int32_t PanelKind() const override { return 1; }
};
class InstanceTierCardB : public InstanceTierCard {
public:
    int32_t PanelKind() const override { return 2; }
};
class InstanceTierCardC : public InstanceTierCard {
public:
    int32_t PanelKind() const override { return 3; }
};

// A side panel of the instance window (kind 1-3: maps 22000, 23000, 24000):
// four tier cards, the frame on the chosen one, its rewards, the attempts
// line (kinds 2 and 3) or the cost line with its purchase popup (kind 1),
// enter, (kind 1) sweep and the help link.
class InstanceSidePanel : public engine::MonoBehaviour {
public:
    static constexpr float kHideDelay = 0.2f, kRefreshRepeat = 0.5f;
    int32_t kind = 2;
    int32_t selectedTier = 0;
    std::array<engine::Handle<engine::GameObject>, 4> cards;
    std::array<engine::Handle<InstanceTierCard>, 4> tierCards;
    engine::Handle<uikit::UIAtlasSprite> frame, buyButton, currencyIcon;
    engine::Handle<engine::GameObject> rewardRow, cardHolder, purchasePopup;
    std::vector<engine::Handle<ui::ItemIconCell>> rewardCells;
    engine::Handle<uikit::UILabel> attemptsLabel, helpLink, caption, costCaption, costLabel;
    engine::Handle<ui::SpriteButton> enterButton, sweepButton;
    std::vector<float> rewardX;

    int32_t BaseMap() const { return 21000 + 1000 * kind; }
    const framework::JsonValue* PanelNode() const;
    void Build();
    void ChooseTier(int32_t tier);
    void OnCardClick(engine::GameObject* card);
    void OnEnter(engine::GameObject*);
    void ShowHelp(engine::GameObject*);
    void OnSweep(engine::GameObject*);
    void OnSweepConfirmed();
    void OpenCurrencyWindow();
    // Panel A's cost line: the points the chosen tier costs and those held.
    void RefreshCostLabel();
    void ShowPurchasePopup(engine::GameObject*);
    void HidePurchasePopup();
    void KeepPurchasePopup(engine::GameObject*);
    void OpenAttemptPurchase(engine::GameObject*);
    void OpenBenefitView(engine::GameObject*);

protected:
    void Start() override { Build(); }
    // Panel A: a press anywhere hides the open purchase popup shortly after.
    void Update() override;
};

class AttemptPurchaseWindow : public ui::WindowBase {
public:
    static AttemptPurchaseWindow* Instance();
    static inline int32_t lastCount = 1;
    static inline std::string priceText;
    static inline int32_t basePrice = 1;
    static inline int32_t quotedCost = 1;
    static inline int32_t quotedMax = 1;
    static constexpr int32_t kStep = 5;
    static constexpr int32_t kInputMax = 999;
    static constexpr int32_t kSpecialMap = 22000;
    // The price reply (the request hub hands it over): the base price, the
    // cost and, but for the side panel's points, the maximum and text; then
    // a refresh of the open window.
    static void ApplyPrice(int32_t mapId, int32_t cost, int32_t max, const std::string& text);

    AttemptPurchaseWindow();
    void Awake() override;
    ~AttemptPurchaseWindow() override;

    int32_t count = 1;
    int32_t priceStep = kStep;
    int32_t shownCost = 1;
    engine::Handle<ui::IconCell> plusButton, minusButton, maxButton;
    engine::Handle<ui::SpriteButton> buyButton;
    engine::Handle<ui::NumberLabelView> countInput;
    engine::Handle<uikit::UILabel> countCaption, costCaption, priceLabel, costLabel, pointsLabel;
    engine::Handle<uikit::UIAtlasSprite> costBar, currencyIcon;

    // The map of the entry being bought (InstanceWindow::purchaseEntry).
    static int32_t PurchaseMapId();
    int32_t MapId() const { return PurchaseMapId(); }
    int32_t Purchasable() const;
    void Refresh();
    void ClampCount();
    // +1, -1 or the maximum (step 0), then the clamp and a price query.
    void Step(int32_t delta, bool toMax);
    // A step button's click, told by the button's object name.
    void OnStepClick(engine::GameObject* button);
    // The count input changed: clamped, written back and quoted.
    void OnCountInput();
    // Types the value into the count input (the input's own change).
    void SetCountInput(int32_t value);
    void OnBuy(engine::GameObject*);
    void Close() override;

protected:
    void OnBuilt() override;

private:
    void SendQuery();
};

class InstanceChoiceWindow;

class Feature52MediatorB : public WindowMediator<InstanceChoiceWindow> {
public:
    static constexpr const char* NAME = names::kInstanceMediatorB;
    explicit Feature52MediatorB(InstanceChoiceWindow* window);
    InstanceChoiceWindow* View() const { return Window(); }
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

// Five options on a pentagon, three result slots and a seconds countdown.
class InstanceChoiceWindow : public ui::WindowBase {
public:
    static InstanceChoiceWindow* Instance();
    static constexpr int32_t kStartSeconds = 15;
    static constexpr int32_t kSlots = 3;

    InstanceChoiceWindow();
    void Awake() override;
    ~InstanceChoiceWindow() override;

    std::shared_ptr<Feature52MediatorB> mediator;
    // The window's own atlas (its bundle), the centre picture and the five
    // options drawn from it.
    engine::Handle<uikit::UISpriteAtlas> atlas;
    engine::Handle<uikit::UIAtlasSprite> picture;
    std::array<engine::Handle<uikit::UIAtlasSprite>, 5> options;
    std::array<engine::Handle<uikit::UIAtlasSprite>, kSlots> slots, badges;
    std::array<engine::Handle<uikit::UILabel>, kSlots> slotLabels;
    std::array<engine::Handle<uikit::UILabel>, 10> texts;
    engine::Handle<uikit::UILabel> countdownLabel;
    std::array<int32_t, kSlots> slotPictures{0, 0, 0};
    std::array<int32_t, kSlots> slotBadges{0, 0, 0};
    int32_t secondsLeft = kStartSeconds;
    bool pickPending = true;
    bool closed = false;
    std::shared_ptr<const net::Msg0984> state;

    void OnOptionClicked(engine::GameObject* button);
    void Pick(int32_t index);  // 0-4
    void ApplyState(std::shared_ptr<const net::Msg0984> m);
    void StartCountdown(int32_t seconds);
    void Tick();
    // Cancels every invocation (for the engine to call by name).
    void StopInvokes();
    void Close() override;
    static std::string AtlasPath();
    void OnAtlasLoaded(framework::LoadParam& loaded);

protected:
    void OnBuilt() override;
    void OnDestroy() override;
};

// The panel inside the instance maps 23000-23041: name, countdown, count,
// stage and the entity's picture and text.
class InstanceProgressView : public engine::MonoBehaviour {
public:
    static InstanceProgressView* Instance();

    engine::Handle<uikit::UILabel> titleLabel, timeLabel, countLabel, stageLabel, noteLabel, kindLabel, infoLabel;
    engine::Handle<uikit::UIAtlasSprite> frame, cover, kindIcon, titleBar;
    // The atlas of the view's own bundle.
    engine::Handle<uikit::UISpriteAtlas> atlas;
    int32_t totalSeconds = 1;
    int32_t secondsLeft = 0;
    bool countReached = false;
    bool stageDone = false;
    bool ticking = false;
    std::shared_ptr<const net::Msg0228> lastProgress;
    std::shared_ptr<const net::Msg0229> lastStage;
    std::shared_ptr<const net::Msg0241> lastScore;

    InstanceProgressView();
    void Awake() override;
    ~InstanceProgressView() override;
    void SetProgress(const net::Msg0228& m);
    void SetStage(const net::Msg0229& m);
    void SetScore(const net::Msg0241& m);
    void OnSecond();
    static std::string TimeText(int32_t seconds, bool padded);
    static std::string AtlasPath();
    void OnAtlasLoaded(framework::LoadParam& loaded);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void BuildFrame();
    // The kind icon of the entity's picture id, shown.
    void ShowKindIcon(int32_t entityId);
};

// The panel inside the maps 20300-20399, 20700-20899 and 28100-28740:
// name, countdown, goal line, a number and (maps 28000-28999) progress and
// result lines. The request hub feeds it (ApplyProgress, SetResultText,
// SetNumber) and starts its guide check (RestartGuideCheck) and its count
// (Resume).
class InstanceTimerPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* kCheckAtlasStep = "CheckAtlas";
    static constexpr const char* kGuideCheckStep = "CheckGuideTarget";
    static constexpr const char* kWalkStep = "WalkToGuideTarget";
    static constexpr int64_t kGuideEntity = 50;
    static inline int32_t LastValue = 0;
    static InstanceTimerPanel* Instance();
    static std::string TimeText(int32_t seconds);

    InstanceTimerPanel();
    void Awake() override;
    ~InstanceTimerPanel() override;

    engine::Handle<uikit::UILabel> titleLabel, timeLabel, goalLabel, noteLabel, progressLabel, resultLabel;
    // The number in digit sprites.
    engine::Handle<ui::SpriteNumber> number;
    engine::Handle<uikit::UIAtlasSprite> background, titleBar;
    // The atlas of the panel's own bundle.
    engine::Handle<uikit::UISpriteAtlas> atlas;
    std::shared_ptr<const net::Msg0228> lastProgress;
    int32_t lastGoalValue = 0;
    int32_t secondsLeft = 0;
    int32_t shownNumber = 0;
    bool ticking = false;

    void ApplyProgress(const net::Msg0228& m);
    void SetResultText(int32_t v);
    void SetNumber(const net::Msg0229& m);
    // The wave reply's two numbers on the progress line (maps 28000-28999,
    // where the line is).
    void ShowWave(int32_t wave, int32_t waves);
    void OnSecond();
    // The hub's pause and resume of the count (while it takes over the view).
    void Suspend();
    void Resume();
    void RestartGuideCheck();
    void CheckAtlas();
    void CheckGuideTarget();
    void WalkToGuideTarget();
    static std::string AtlasPath();
    void Build(framework::LoadParam& loaded);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void BuildFrame();
    int32_t MapId() const;
};

// One reward of a tier (a row: item id and count) as an item icon.
class InstanceRewardCell : public ui::ListItemView {
public:
    engine::Handle<ui::ItemIconCell> icon;
    void OnBuild() override;
    void HookB(const engine::Value& data) override;  // a row node of the instance table
    void ShowRow(const framework::JsonValue& row);
};

// A cell that shows nothing of its own (the lobby's list cells).
class InstanceBlankCell : public ui::ListItemView {
public:
    void HookB(const engine::Value&) override {}
};

// Module77's popup: two pictures (the second by the entry index), a
// greeting with the own name, a text, a footnote and a go button.
class Module77Popup : public ui::WindowBase {
public:
    static Module77Popup* Instance();
    int32_t index = 0;
    std::array<std::string, 2> pictureNames{features::names::kModule77PopupPictureA,
                                            features::names::kModule77PopupPictureB};
    engine::Handle<ui::SpriteButton> goButton;
    engine::Handle<ui::GameSprite> picture1, picture2;
    engine::Handle<uikit::UILabel> greetingLabel, textLabel, noteLabel;
    int32_t releases = 0;

    void ShowIndex(int32_t i);
    static void OnGo(engine::GameObject*);
    void Close() override;

protected:
    void Start() override;
    void OnBuilt() override;
};

class MilestoneRewardWindow;

class Feature52MediatorA : public WindowMediator<MilestoneRewardWindow> {
public:
    static constexpr const char* NAME = names::kInstanceMediatorA;
    explicit Feature52MediatorA(MilestoneRewardWindow* window);
    MilestoneRewardWindow* View() const { return Window(); }
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

// Up to five category tabs, a counter with four milestones (12, 24, 36, 48)
// and the rewards of the chosen milestone; claims the first one reached.
// Its pictures come from its own bundle, released when it closes.
class MilestoneRewardWindow : public ui::WindowBase {
public:
    static constexpr int32_t kMaxTabs = 5;
    static constexpr int32_t kSlots = 4;
    static constexpr int32_t kRewards = 4;
    static MilestoneRewardWindow* Instance();
    static int32_t LevelOf(int32_t slot) { return 12 * slot + 12; }
    static std::string CounterText(int32_t counter);
    // A sprite of the window's own bundle, and the bundle itself.
    static std::string PicturePath(const std::string& sprite);
    static std::string BundlePath();
    // The dotted paths of a milestone's reward list and of a reward's value
    // in the reward table.
    static std::string RewardListPath(int32_t kind, int32_t slot);
    static std::string RewardPath(int32_t kind, int32_t slot, int32_t reward, const char* suffix);

    MilestoneRewardWindow();
    void Awake() override;
    ~MilestoneRewardWindow() override;

    std::shared_ptr<Feature52MediatorA> mediator;
    engine::Handle<uikit::UILabel> counterLabel;
    engine::Handle<ui::ValueBar> progressBar;
    engine::Handle<ui::SpriteButton> claimButton;
    engine::Handle<engine::GameObject> rewardContainer;
    std::vector<engine::Handle<ui::SpriteButton>> tabButtons;
    std::array<engine::Handle<ui::GameSprite>, kSlots> slotSprites;
    std::array<engine::Handle<engine::GameObject>, kSlots> slotEffects;
    std::array<engine::Handle<ui::GameSprite>, 3> decorations;
    std::array<engine::Handle<ui::GameSprite>, kSlots> levelImages;
    std::vector<engine::Handle<ui::ItemIconCell>> rewardCells;
    int32_t selectedSlot = -1;
    int32_t currentKind = 0;
    int32_t counter = 0;

    void Open(int32_t argument) override;
    void BuildTabs(int32_t count);
    void AlignTabLabels();
    void SelectTab(int32_t index);
    void TabClicked(engine::GameObject* tab);
    void SlotClicked(engine::GameObject* slot);
    void ClaimClicked(engine::GameObject*);
    void ShowState(const net::Msg0551* m);
    void OnClaimed();
    bool Claimed(int32_t slot) const;
    void Close() override;

protected:
    void OnBuilt() override;

private:
    void ShowSlot(int32_t slot, const char* sprite);
};

}  // namespace features
