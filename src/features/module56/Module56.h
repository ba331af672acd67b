// Module56, the dice board: its notifications, its proxy (five server
// messages, two requests with a body and three without), its command, its
// mediator, the window with its spin view and board view, the board's cell,
// the draw and choice pages and the reward popup. The state lives in
// features/module56/Module56Data.h.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "features/items/ItemRecords.h"
#include "features/module56/Module56Data.h"
#include "features/module56/Module56Names.h"
#include "features/names/FeatureNames.h"
#include "features/windows/SubView.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"
#include "net/Message.h"
#include "ui/grid/ListItemView.h"
#include "ui/widgets/ButtonView.h"
#include "ui/window/RegisteredView.h"
#include "ui/window/WindowBase.h"

namespace framework {
class IConnection;
class LoadParam;
class NetPacket;
}  // namespace framework
namespace net {
class Msg1014;
class Msg1062;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GameSprite;
class IconCell;
class ItemIconCell;
class SpriteButton;
}  // namespace ui

namespace features {

class Module56Window;

struct Module56Note {
    // From the scene-instance panel: ask the server for the board's phase.
    static constexpr framework::NotificationDef<int32_t> Spin{names::kModule56SpinNote};
    static constexpr framework::NotificationDef<int32_t> Draw{names::kModule56DrawNote};
    static constexpr framework::NotificationDef<> Claim{names::kModule56ClaimNote};
    static constexpr framework::NotificationDef<> Skip{names::kModule56SkipNote};
    static constexpr framework::NotificationDef<int32_t> SpinTarget{names::kModule56SpinTargetNote};
    static constexpr framework::NotificationDef<> SpinStopped{names::kModule56SpinStoppedNote};
    static constexpr framework::NotificationDef<Module56DrawResult> DrawResult{names::kModule56DrawResultNote};
    static constexpr framework::NotificationDef<> DataRefreshed{names::kModule56DataRefreshedNote};
    static constexpr framework::NotificationDef<int32_t> SwitchPage{names::kModule56SwitchPageNote};
    static constexpr framework::NotificationDef<> Claimed{names::kModule56ClaimedNote};
    static constexpr framework::NotificationDef<> DrawNow{names::kModule56DrawNowNote};
    static constexpr framework::NotificationDef<> RefillChanged{names::kModule56RefillChangedNote};
};

class Module56Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule56ProxyName;

    Module56Proxy();
    void RequestOpen();
    void RequestClaim();
    void RequestSkip();
    void SendSpin(int32_t value);
    void SendDraw(int32_t value);
    void OnState(const framework::NetPacket& packet);
    void OnFullState(const framework::NetPacket& packet);
    void OnDrawResult(const framework::NetPacket& packet);
    void OnClaimed(const framework::NetPacket& packet);
    void OnRefill(const framework::NetPacket& packet);

    // An item entry of a server item record (kind 12; the star level as
    // its details when the record has them).
    static std::shared_ptr<ItemGroupEntry> ToEntry(const net::Msg1014& record);
    static std::vector<Module56Data::ItemRef> ToItemList(const net::MessageList<net::Msg1014>& list);
    // A board cell's record of a server record.
    static std::shared_ptr<Module56RewardRecord> ToRecord(const net::Msg1062& record);
    // The records of a server list, made when they are read.
    static Module56RecordList ToRecordList(std::shared_ptr<const net::MessageList<net::Msg1062>> list);

private:
    std::shared_ptr<framework::IConnection> connection_;
};

class Module56Command : public framework::Command {
public:
    static std::vector<std::string> Names();
    void Execute(framework::INotification& notification) override;
};

class Module56Mediator : public WindowMediator<Module56Window> {
public:
    static constexpr const char* NAME = names::kModule56MediatorName;

    explicit Module56Mediator(Module56Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

// One cell of the board: a record drawn by its kind and value, or a floor
// tile.
class Module56BoardCell : public ui::ListCell {
public:
    std::shared_ptr<Module56RewardRecord> Record;
    engine::Handle<ui::ButtonView> Picture;
    int32_t Depth = 0;

    static std::string PictureName(const Module56RewardRecord& record);
    static std::array<int32_t, 2> PictureSize(int32_t kind);
    static void Release(Module56BoardCell* cell);

    void OnBuild() override;
    void SetDepth(int32_t depth);
    void SetRecord(const std::shared_ptr<Module56RewardRecord>& record);
    void SetTileStyle(int32_t style);
    const std::shared_ptr<Module56RewardRecord>& GetRecord() const { return Record; }
    void SetPosition(int32_t x, int32_t y, float z);
    void Release();

private:
    void Draw();
};

// Phase 1: three pictures lit in turn until the server's target comes up.
class Module56SpinView : public SubView {
public:
    static constexpr int32_t kMinSteps = 16;
    static constexpr float kStepSeconds = 0.15f;
    static constexpr const char* kTickMethod = "Tick";

    engine::Handle<ui::IconCell> SpinButton;
    engine::Handle<uikit::UIAtlasSprite> Frame;
    engine::Handle<ui::ButtonView> PictureA, PictureB, PictureC;
    bool Running = false;
    int32_t Current = 0;
    int32_t Target = -1;
    bool TargetSet = false;
    int32_t Steps = 0;
    bool Clicked = false;
    engine::Handle<uikit::UILabel> Caption;
    engine::Handle<ui::GameSprite> Background;

    static void RegisterType();
    // The picture the light stops on for a target: the server's 0-2, and
    // the third picture (the one the board's token shows for such a value)
    // for any other target.
    static int32_t StopIndex(int32_t target) { return target >= 0 && target <= 2 ? target : 2; }

    void OnInit() override;
    void SetTarget(int32_t index);
    void OnSpinClicked(engine::GameObject*);
    void StartSpin();
    void Tick();
    void StartGuide();
    void OnClose() override;
};

// The controls' first page: the dice, the roll and choose buttons, the
// hint and status labels.
class Module56DrawView : public SubView {
public:
    static constexpr const char* kShowDiceMethod = "ShowDice";
    static constexpr const char* kShowRollResultMethod = "ShowRollResult";
    static constexpr int32_t kDiceRenderQueue = 3400;

    engine::Handle<ui::SpriteButton> RollButton, ChooseButton;
    engine::Handle<uikit::UILabel> HintLabel, StatusLabel;
    engine::Handle<ui::GameSprite> Bowl;
    engine::Handle<engine::GameObject> Prompt;
    bool PromptLoaded = false;
    engine::Handle<engine::GameObject> Dice, DiceHolder;
    int32_t RollValue = 0;

    static void RegisterType();

    void OnInit() override;
    void OnRollClicked(engine::GameObject*);
    void Roll() { OnRollClicked(nullptr); }
    void OnChooseClicked(engine::GameObject*);
    void SendRoll();
    void PlayRoll(int32_t value);
    void LoadPrompt();
    void DestroyDice();
    void PoseDice(bool rolling);
    void StartGuide();
    void OnDiceLoaded(framework::LoadParam& loaded);
    void OnPromptLoaded(framework::LoadParam& loaded);
    void ShowDice();
    void ShowRollResult();
    void OnClose() override;
};

// The controls' second page: six numbers to choose the next draw from.
class Module56ChoiceView : public SubView {
public:
    static constexpr std::array<std::array<float, 2>, 6> kOptionPositions{
        {{{346, -134}}, {{437, -134}}, {{526, -134}}, {{346, -215}}, {{437, -215}}, {{526, -215}}}};

    engine::Handle<ui::SpriteButton> BackButton, ConfirmButton;
    std::array<engine::Handle<ui::ButtonView>, 6> Options;
    int32_t Selected = -1;
    engine::Handle<uikit::UILabel> CountLabel;
    engine::Handle<ui::GameSprite> Marker;

    void OnInit() override;
    void RefreshCount();
    void OnOptionClicked(engine::GameObject* option);
    void PlaceMarker(engine::GameObject* option, bool active, int32_t width, int32_t x, int32_t height, int32_t y,
                     float z);
    void OnBackClicked(engine::GameObject*);
    void OnConfirmClicked(engine::GameObject*);
    void OnChoiceConfirmed();
    void OnClose() override;
};

// The board: 32 cells around a rectangle, the token, the two control pages,
// four reward slots with the claim button, the free draws and the refill
// countdown with its skip button.
class Module56BoardView : public SubView {
public:
    static constexpr int32_t kCells = 32;
    static constexpr int32_t kRewardSlots = 4;
    // Jumps one landing may chain (a forward and a back cell can send the
    // token between them for ever); the turn ends at the next landing.
    static constexpr int32_t kMaxJumpsPerTurn = 8;
    static constexpr const char* kApplyMoveMethod = "ApplyMove";
    static constexpr const char* kJumpStepMethod = "JumpStep";
    static constexpr const char* kJumpLandMethod = "JumpLand";
    static constexpr const char* kWalkStepMethod = "WalkStep";
    static constexpr const char* kFootprintTickMethod = "FootprintTick";
    static constexpr const char* kCountdownTickMethod = "CountdownTick";

    engine::Handle<uikit::UIAtlasSprite> frame;
    engine::Handle<ui::ButtonView> portrait;
    engine::Handle<ui::SpriteButton> claimButton;
    std::vector<engine::Handle<ui::ItemIconCell>> rewardCells;
    std::vector<engine::Handle<Module56BoardCell>> cells;
    std::vector<engine::Handle<Module56BoardCell>> cellBases;
    engine::Handle<ui::ButtonView> token;
    std::vector<engine::Vector3> waypoints;
    engine::Vector3 lastStep{0, 0, 0};
    std::optional<Module56DrawResult> rollResult;
    bool walkingForward = false;
    engine::Handle<Module56DrawView> drawView;
    engine::Handle<Module56ChoiceView> choiceView;
    int32_t pendingCell = -1;
    std::vector<engine::Handle<ui::GameSprite>> footprintPool;
    int32_t footprintLife = 20;
    std::vector<engine::Handle<ui::GameSprite>> footprints;
    engine::Handle<uikit::UILabel> cellInfoLabel, drawsLabel, countdownLabel;
    engine::Handle<ui::SpriteButton> skipButton;
    engine::Handle<ui::GameSprite> titlePicture;
    engine::Handle<uikit::UIAtlasSprite> divider;
    engine::Handle<ui::GameSprite> boardPicture;
    int32_t footprintCount = 0;
    engine::Handle<engine::GameObject> effect;
    engine::Handle<ui::ItemIconCell> flyCell;
    // Jumps since the turn's draw result.
    int32_t jumpsThisTurn = 0;
    // The remaining life of each footprint on the board, by its sprite.
    std::vector<int32_t> footprintLives;

    static void RegisterType();
    // A cell's centre on the view; (0, 0) for any index outside 0-31.
    static engine::Vector2 CellPosition(int32_t cell);
    static float RewardSlotX(int32_t slot) { return float(-336 + 92 * slot); }

    void OnInit() override;
    Module56BoardCell* GetCell(int32_t index) const;
    void ShowPage(int32_t page);
    void DrawNow();
    void RefreshRewards() { RefreshRewardCells(); }
    void ReleaseDice();
    void OnClose() override;

    // ---- the turn
    void OnRollResult(const Module56DrawResult& result);
    void ApplyRoll(const Module56DrawResult& result);
    void ApplyMove();
    bool IsOnStopCell() const;
    void MarkCell(int32_t cell, int32_t kind, int32_t value);
    void StartWalk(int32_t steps);
    void WalkStep();
    void BeginJump();
    void JumpStep();
    void JumpLand();
    void RestartFromStart();
    void ResumeWalk();
    void ResolveLanding();
    void SettlePendingCell();
    void EndTurn();
    void FinishBoard();
    void FillCells(bool fromA, int32_t position);
    void RefreshBoard();
    void OnBoardChanged();

    // ---- refill countdown, skip and claim
    void StartCountdown();
    void CountdownTick();
    void UpdateSkipCost();
    void RefreshSkipHint();
    void RefreshRollCount();
    void RefreshPageLabels();
    void OnSkipClicked(engine::GameObject*);
    void OnSkipConfirmed();
    void OnClaimClicked(engine::GameObject*);

    // ---- rewards, effects and footprints
    void RefreshRewardCells();
    void GrantReward(const std::shared_ptr<ItemGroupEntry>& entry, int32_t cell);
    void FlyReward(const Module56Data::ItemRef& item, int32_t cell, int32_t slot);
    void OnFlyRewardDone();
    void PlayEffect(bool stop, int32_t kind);
    void OnEffectLoaded(framework::LoadParam& loaded);
    void DropFootprint(int32_t cell);
    void FootprintTick();

private:
    void ResolveLandingOnce(int32_t rewrites);
    void PlaceToken(int32_t cell);
};

class Module56Window : public ui::WindowBase {
public:
    static constexpr const char* kApplyPhaseMethod = "ApplyPhase";
    static constexpr const char* kRefreshBoardMethod = "RefreshBoard";

    engine::Handle<Module56SpinView> SpinView;
    engine::Handle<Module56BoardView> BoardView;
    engine::Handle<ui::GameSprite> Background;
    engine::Handle<uikit::UIAtlasSprite> CloseButton;

    static void RegisterType();
    static float ScreenW();
    static float ScreenH();

    void Layout() override;
    void ApplyPhase();
    void RefreshBoard();
    void OnCloseClicked(engine::GameObject* sender) override;
    void Close() override;

    void SetSpinTarget(int32_t value);
    void OnSpinStopped();
    void ShowDrawResult(const Module56DrawResult& result);
    void RefreshData();
    void SwitchPage(int32_t page);
    void OnClaimed();
    void DrawNow();
    void OnRefillChanged();

protected:
    void OnBuilt() override;
};

// Shown when the window closes with rewards still to collect: up to four of
// them and a button that collects them and closes the window.
class Module56RewardPopup : public ui::RegisteredView {
public:
    engine::Handle<uikit::UIAtlasSprite> Background;
    engine::Handle<uikit::UILabel> Title;
    engine::Handle<ui::SpriteButton> ConfirmButton;
    std::vector<engine::Handle<ui::ItemIconCell>> Cells;
    // The cells' frames, gone with the cells when a show builds again.
    std::vector<engine::Handle<engine::GameObject>> Frames;

    static Module56RewardPopup* Instance();
    static void RegisterType();

    void Show() override;
    void ShowAgain() { Show(); }
    void Layout() override;
    void Fill();
    void OnConfirmClicked(engine::GameObject*);

private:
    void Build();
};

// A picture of the module's picture bundle, as game sprites and button
// views load it.
std::string Module56Picture(const std::string& name);
// The token's icon for a spin result (0, 1, anything else).
std::string Module56TokenPicture(int32_t spinResult);

engine::Handle<ui::ButtonView> Module56PictureButton(engine::GameObject* parent, const std::string& path, int x, int y,
                                                     int width, int height);
// A reward slot's frame at (x, y): the item frame at the icon's size, depth 4.
engine::GameObject* Module56SlotFrame(engine::GameObject* parent, float x, float y);

void RegisterModule56();
// Registers its test scenes (client --scene list names them).
void RegisterModule56Scenes();

}  // namespace features
