// The group lobby: the instance enter window with its map list, four tier
// tabs, the tier's rewards, three member cards and the leader's and the
// members' buttons, and its mediator. The instance window and its side
// panels set the target (SceneInstanceWindow's map and tier, the entry)
// before they open it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/instance/InstanceData.h"
#include "features/windows/WindowMediator.h"
#include "features/world/TeamRoster.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"

namespace net {
class Msg0323;
class Msg1081;
}  // namespace net
namespace framework {
class LoadParam;
}  // namespace framework
namespace uikit {
class UISpriteAtlas;
class UIAtlasSprite;
class UIGridLayout;
class UILabel;
}  // namespace uikit
namespace ui {
class ItemIconCell;
class SpriteButton;
class TextureView;
}  // namespace ui

namespace features {

// A cell that shows nothing of its own (the lobby's list cells).
class InstanceBlankCell : public ui::ListItemView {
public:
    void HookB(const engine::Value&) override {}
};

class DropListSelector;

// The members' ready states and details come as the request hub's replies
// (HubReplyNote::Msg0323Arrived and Msg0413List).
struct InstanceLobbyNote {
    // A new target map for the members (its id as text).
    static constexpr framework::NotificationDef<std::string> TargetMap{names::kInstanceTeamTargetMapNote};
};

// One team slot: a member of the own team (picture, name, power, level,
// ready mark, leader badge and state marker) or an empty slot, with one
// button whose caption decides what a click does. The lobby hands it an
// entry of the team's list (SetData: a TeamRosterMember, anything else is
// an empty slot); it shows the entry once its atlas has come.
class TeamMemberCard : public ui::ListItemView {
public:
    engine::Handle<uikit::UILabel> nameLabel, powerLabel, levelLabel, detailLabel;
    engine::Handle<uikit::UIAtlasSprite> readyMarker, background, leaderBadge, stateMarker;
    engine::Handle<ui::SpriteButton> actionButton;
    engine::Value pendingData;
    engine::Handle<uikit::UISpriteAtlas> atlas;
    bool hasPending = false;
    std::optional<TeamRosterMember> member;

    // The address the cards' atlas is asked for (and released under).
    static std::string AtlasPath();
    // The power as the card prints it: thousands and the rest from 1000 (or
    // -1000) on, else the digits.
    static std::string PowerText(int32_t power);

    void Load();
    void Build(framework::LoadParam& loaded);
    void Refresh(const engine::Value& entry);
    void SetReady(bool ready);
    void ShowDetail(const net::Msg1081& record);
    void OnClick(engine::GameObject*);
    void SetCountdown(int32_t value);
    void ShowCountdown(int32_t value);
    void ReleaseAtlas();
    void ResetColliderSize();

protected:
    void OnBuild() override { Load(); }
    void HookB(const engine::Value& entry) override { Refresh(entry); }
    void OnDestroy() override;

private:
    std::string Caption() const;
};

// The recruit countdown of the member cards: Start counts from 15, one down
// a second, handing each value to the open lobby's cards, and stops once the
// value is below -9.
class RecruitCountdown {
public:
    static constexpr int32_t kFirstValue = 15;
    static constexpr int32_t kLastValue = -10;
    static RecruitCountdown& Instance();
    int32_t value = 0;
    void Start();
    void OnTick();
};

class InstanceEnterWindow;

class InstanceEnterMediator : public WindowMediator<InstanceEnterWindow> {
public:
    static constexpr const char* NAME = names::kInstanceEnterMediator;
    explicit InstanceEnterMediator(InstanceEnterWindow* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class InstanceEnterWindow : public ui::WindowBase {
public:
    static constexpr int32_t kTeamSize = 3;
    static constexpr int32_t kRewardSlots = 6;
    static constexpr int32_t kRecruitSeconds = 30;
    static constexpr int32_t kPanelDepth = 3420;
    // The caption of the last tier's tab.
    static constexpr int32_t kLastTierTextId = 110309;
    // SelectTier without a tab: the tier stays.
    static constexpr int32_t kNoTab = -1;
    // What the window runs by name once its map list is filled.
    static constexpr const char* kSelectTargetMapMethod = "SelectTargetMap";
    static constexpr const char* kRefreshTiersMethod = "RefreshTiers";
    static inline int32_t FreeSlots = 2;
    static inline bool FirstOpenDone = false;
    static inline int32_t RecruitReadyAt = 0;
    static InstanceEnterWindow* Instance();
    // The map id a tier of the target asks for.
    static int32_t TierMapId(int32_t target, int32_t tier);

    InstanceEnterWindow();
    void Awake() override;
    ~InstanceEnterWindow() override;

    std::shared_ptr<InstanceEnterMediator> mediator;
    // The group instances (their table nodes, each with its key written in
    // under the map-id child), one row each.
    engine::Handle<DropListSelector> mapSelector;
    // The divider (in the frame's place) and the picture over the list.
    engine::Handle<uikit::UIAtlasSprite> frame;
    engine::Handle<ui::TextureView> picture;
    std::array<engine::Handle<ui::SpriteButton>, 4> tabs;
    std::array<engine::Handle<uikit::UIAtlasSprite>, 4> highlights;
    // The frames of the six reward places and, over them, the cells of the
    // tier's rewards (made as the rewards need them, kept for later tiers).
    std::array<engine::Handle<uikit::UIAtlasSprite>, kRewardSlots> rewardFrames;
    engine::Handle<engine::GameObject> rewardGrid;
    engine::Handle<uikit::UIGridLayout> rewardLayout;
    std::vector<engine::Handle<ui::ItemIconCell>> rewardCells;
    std::array<engine::Handle<TeamMemberCard>, kTeamSize> cards;
    engine::Handle<ui::SpriteButton> inviteButton, startButton, readyButton, leaveButton;
    engine::Handle<uikit::UILabel> titleLabel;
    std::string selectedEntry;
    int32_t requestedMapId = 0;
    // The map id SetTargetMap was last given.
    int32_t targetMap = 0;
    int32_t shownRewards = 0;
    int32_t recruitSeconds = 0;
    // Ticks left before OnDelayTick asks for the target map again: 3 at
    // construction, 5 after a map click. Nothing adds the tick to a timer
    // channel today, so the counter only counts when it is called.
    int32_t delayCounter = 3;

    // Fills the map list; LoadMaps then selects the target map and, later,
    // locks the list and the tabs above the own level.
    void LoadMaps();
    void ReloadMaps();
    void SelectTargetMap();
    void RefreshTiers();
    void SelectMap(int32_t mapId);
    void SelectTier(int32_t tier);
    void HighlightTier(int32_t tier);
    void OnTeamChanged();
    void OnReadyStates(const net::Msg0323* m);
    void OnMemberDetails(const std::vector<std::shared_ptr<const net::Msg1081>>& list);
    void OnTargetMap(const std::string& text);
    // A member takes the leader's target map: its tier (from the map id on
    // maps 28110-28140), its entry and title; a member's tabs stop taking taps.
    void SetTargetMap(int32_t mapId);
    void OnInvite(engine::GameObject*);
    void OnStart(engine::GameObject*);
    void OnReady(engine::GameObject*);
    void OnLeave(engine::GameObject*);
    void OnRecruit();
    // Shows the cooldown left until RecruitReadyAt on the invite button and
    // counts it down each second.
    void StartRecruitCooldown();
    void OnRecruitTick();
    // Each second of the recruit countdown: every card gets the value.
    void UpdateCardCountdowns(int32_t value);
    // One tick of the delay: when it runs out, the target map is asked for
    // and the tick leaves the timer channel.
    void OnDelayTick();
    void Close() override;
    // The window base's refresh; once built, the mediator is registered
    // again and the first-open step runs (the build's team refresh does not).
    void RefreshDepth() override;

protected:
    void OnBuilt() override;

private:
    // Selects the list's first entry of that map id.
    void SelectEntryOf(int32_t mapId);
    void RequestTarget(int32_t mapId);
    void OnMapClicked(engine::GameObject* selector);
    void OnTabClick(engine::GameObject* button);
    // A reward cell's tap: the item's detail window.
    void OnRewardClick(engine::GameObject* clicked);
    void FirstOpen();
};

}  // namespace features
