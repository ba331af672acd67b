// The chapter quests' story scenes drawn over the game screen: the quest
// panel of an ordinary chapter quest (its dialogue, then its description,
// rewards and buttons), the reward scene that throws the reward items for
// the player to collect, the intro quest's view with its choice panel, and
// the prize reel opened from that panel. Module94Flow::ShowScene puts the
// first view of a quest on screen; each view hands over to the next:
//
//   Module94Flow::Instance().ShowForCurrentQuest();   // the tracker's quest
//
// The replies reach the running scenes through their class-wide instances
// (the reward count, the choice's outcome, the reel's prize). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "features/module94/Module94Data.h"
#include "ui/window/RegisteredView.h"

namespace engine {
class AssetBundle;
}  // namespace engine
namespace framework {
class LoadParam;
class ItemData;
}  // namespace framework
namespace net {
class Msg1014;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
class UIRenderPanel;
}  // namespace uikit
namespace ui {
class GameSprite;
class ItemIconCell;
class SpriteButton;
class SpriteNumber;
}  // namespace ui

namespace features {

// The amounts of a quest's two rewards at the own character's level (the
// quest's reward node, keys suffixed with the level less 30).
struct Module94RewardAmounts {
    int32_t a = 0;
    int32_t b = 0;
    static Module94RewardAmounts ForQuest(int32_t questId);
};

class Module94QuestPanel : public engine::MonoBehaviour {
public:
    static constexpr int32_t kDepth = 200;
    static constexpr int32_t kLoweredDepth = 5;

    engine::Handle<engine::GameObject> content;
    engine::Handle<uikit::UIAtlasSprite> blocker;
    engine::Handle<uikit::UILabel> descriptionLabel;
    engine::Handle<uikit::UILabel> rewardLabelA;
    engine::Handle<uikit::UILabel> rewardLabelB;
    engine::Handle<uikit::UILabel> introLabel;
    engine::Handle<ui::GameSprite> completedMark;
    engine::Handle<ui::SpriteButton> quickButton;
    engine::Handle<ui::SpriteButton> acceptButton;
    engine::Handle<ui::SpriteButton> startButton;
    bool completedMode = false;

    // The confirmation's message for the quick-finish item's first value and
    // the own status value.
    static std::string QuickFinishMessage(int32_t itemValue, int32_t statusValue);
    // The description with the target placeholder named when the first
    // condition's kind is one of the two target kinds.
    static std::string Description(const QuestRecord& entry);

    void Build();
    void FillTexts();
    void OnBlockerClick(engine::GameObject*) {}
    void OnQuickFinish(engine::GameObject* clicked);
    void OnQuickConfirmed();
    void RestoreDepth();
    void PollCompleted();
    void OnAccept(engine::GameObject* clicked);
    void ChainFollowUp();
    // A new panel in completed mode under the UI root: the guide window's
    // close callback after a follow-up quest (static, as the panel that set
    // it is gone by then).
    static void ShowCompletedPanel();
    void OnStart(engine::GameObject* clicked);
    void StartRewardScene();
    void OnIntroLabelClick(engine::GameObject* clicked);
    void OnMarkLoaded(framework::LoadParam& loaded);

    static void RegisterType();

protected:
    void Start() override;

private:
    void SetDepth(int32_t depth);
};

class Module94RewardScene : public engine::MonoBehaviour {
public:
    static inline engine::Handle<Module94RewardScene> instance;
    static constexpr float kHolderScale = 200;

    engine::Handle<engine::GameObject> holder;
    engine::Handle<engine::GameObject> model;
    int32_t questId = 0;
    int32_t countdown = 10;
    float totalItems = 0;
    float thrownItems = 0;
    int32_t count = 0;
    int32_t burstSize = 0;
    int32_t extraShown = 0;
    std::vector<engine::Handle<engine::GameObject>> items;
    engine::Handle<engine::AssetBundle> itemA, itemB, burstA, burstB, extraEffect;

    // Items in all and items a burst for a count other than 0.
    static std::pair<float, int32_t> Totals(int32_t count);
    // Whether a touch (UI units) collects an item at p; the second kind's
    // rectangle sits 10 lower.
    static bool Hits(const engine::Vector2& p, bool secondKind, const engine::Vector2& touch);
    // Which asset a loaded path holds: 0 itemA, 1 itemB, 2 burstA, 3 burstB,
    // 4 extraEffect, none for the model (a name counts after the first
    // character only).
    static std::optional<int32_t> AssetOfPath(const std::string& path);

    void Play(int32_t value);
    void OnBundleLoaded(framework::LoadParam& loaded);
    void PlayFinale();
    void SpawnBurst();
    void ShowExtra();
    void CountdownTick();
    void EndCollecting();
    void ShowResult();
    void ToQuestPanel();
    void Finish();
    // One frame of collecting with the touch held at the point (UI units).
    void Collect(const engine::Vector2& touch);

    static void RegisterType();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

class Module94IntroView : public engine::MonoBehaviour {
public:
    engine::Handle<engine::GameObject> model;
    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<uikit::UIAtlasSprite> blocker;
    bool returnMode = false;

    void OnBlockerClick(engine::GameObject*) {}
    void OnIntroLoaded(framework::LoadParam& loaded);
    void OnGuideDone();
    void OnShrunk();
    void OnSecondLoaded(framework::LoadParam& loaded);
    void LoadReturnModel();
    void OnReturnLoaded(framework::LoadParam& loaded);
    void ShowChoices();
    void OnCloseClick(engine::GameObject* clicked);

    static void RegisterType();

protected:
    void Start() override;

private:
    engine::Handle<engine::GameObject> PlaceModel(framework::LoadParam& loaded, const char* name, float scale);
};

class Module94ChoicePanel : public engine::MonoBehaviour {
public:
    static inline engine::Handle<Module94ChoicePanel> instance;

    bool viewOnly = false;
    engine::Handle<uikit::UIAtlasSprite> choiceButtonA;
    engine::Handle<uikit::UIAtlasSprite> reelButton;
    engine::Handle<uikit::UIAtlasSprite> choiceButtonB;
    engine::Handle<ui::SpriteNumber> amountA;
    engine::Handle<ui::SpriteNumber> amountB;

    // An amount's x: shifted left by half a digit for each digit past the
    // first (a minus sign counts as one).
    static int32_t AmountX(int32_t value, float baseX);

    void OnClick(engine::GameObject* clicked);
    void OnResult(bool first);
    void OnGuideDone();

    static void RegisterType();

protected:
    void Start() override;
    void OnDestroy() override;
};

class Module94PrizeReel : public engine::MonoBehaviour {
public:
    static inline engine::Handle<Module94PrizeReel> instance;
    static constexpr int32_t kCellWidth = 80;
    static constexpr int32_t kRepeatedCells = 5;

    bool viewOnly = false;
    bool goingBack = false;
    engine::Handle<uikit::UILabel> nameLabel;
    engine::Handle<uikit::UIAtlasSprite> backButton;
    engine::Handle<uikit::UIAtlasSprite> spinButton;
    engine::Handle<engine::GameObject> strip;
    std::vector<std::string> entries;
    std::vector<engine::Handle<ui::ItemIconCell>> cells;
    bool spinning = false;
    engine::Handle<uikit::UIRenderPanel> hiddenPanel;
    engine::Handle<engine::GameObject> driver;
    int32_t resultItemId = 0;
    int32_t resultAmount = 0;
    int32_t lastIndex = -1;
    float position = 0;
    int32_t speed = 2;

    // The prizes in their fixed order (item id, a comma, the count).
    static const std::vector<std::string>& FixedEntries();
    // The strip index under the pointer for the strip's local x.
    static int32_t IndexAt(float stripX);
    // The driver's target x for the won cell's index.
    static float TargetX(size_t entryCount, int32_t index);

    void OnBack(engine::GameObject* clicked);
    void OnSpin(engine::GameObject* clicked);
    void OnResult(const net::Msg1014& record);
    void OnDriverUpdate(engine::GameObject* object);
    void Step();
    void HideOuterPanel();

    static void RegisterType();

protected:
    void Start() override;
    void OnDestroy() override;
};

class Module94ReelDriver : public engine::MonoBehaviour {
public:
    engine::Handle<Module94PrizeReel> reel;
    int32_t itemId = 0;
    int32_t amount = 0;

    void Forward(engine::GameObject* object);
    void ShowPrize();
    void OpenClosingDialogue();
    void OnGuideDone();
};

// The Module94 registered view the popup's confirm hands its object to:
// the module's main window while it is open.
struct Module94View {
    static inline engine::Handle<ui::RegisteredView> instance;
};

// A small code-built popup: a picture, a line naming the own character, a
// body text, confirm and close. Confirming sends the popup's object to the
// second child of the Module94 view's confirm target before it closes.
class Module94Popup : public ui::RegisteredView {
public:
    static inline engine::Handle<Module94Popup> instance;

    // The popup, made on a new scene object on first use.
    static Module94Popup* Instance();
    void Build();
    void OnConfirm(engine::GameObject* clicked);
    void OnClose(engine::GameObject* clicked);
    void Close() override;

    static void RegisterType();

protected:
    void Start() override;
};

void RegisterModule94StoryViews();

}  // namespace features
