// What the periodic action service needs of the scene: the local player
// and its path navigator, the target selector, the entity registry (as
// snapshots of the actors, players and drops), the action indicator and the
// scene flags its map rules read. The scene installs it; without it the
// service's steps do nothing (the first call logs once). What it needs of
// the feature modules is in the four small interfaces below it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace ui {

// A registered actor (ActorEntity) as the service's rules see it.
struct AutoPlayActor {
    int64_t id = 0;
    int32_t kind = 0;            // the data kind; 261 for targets
    std::string key;             // the configuration key
    bool actionable = false;     // ActorEntity.IsActionable
    bool stateFlagB = false;     // ActorEntity.IsStateFlagB
    bool reachable = false;      // PathNavigator.Navigate with it and 0
    engine::Vector2 position{};  // on the map
};

// A registered player character (PlayerEntity).
struct AutoPlayPlayer {
    int64_t id = 0;
    int64_t side = 0;                // PlayerData.SideMark
    std::optional<int64_t> groupId;  // none without a group record
    int64_t teamId = 0;
    bool exempt = false;
    bool stateFlagB = false;
    bool reachable = false;
    engine::Vector2 position{};
};

// A drop on the ground (DropItemEntity).
struct AutoPlayDrop {
    int64_t id = 0;
    bool objectExists = false;
    int32_t quality = 0;
    int32_t pickableFrom = 0;  // scene clock
    std::string itemKey;
    bool pickable = false;  // DropItemEntity.IsPickable
};

class IAutoPlayScene {
public:
    static constexpr const char* kServiceName = "ui::IAutoPlayScene";
    virtual ~IAutoPlayScene() = default;

    // ---- the local player
    virtual bool HasLocalPlayer() const = 0;
    virtual bool LocalStateFlagB() const = 0;
    virtual int32_t LocalModelState() const = 0;
    virtual int32_t LocalActionKind() const = 0;  // LocalPlayer.CurrentActionKind
    virtual engine::Vector2 LocalPosition() const = 0;
    virtual int64_t OwnId() const = 0;
    virtual int64_t OwnSide() const = 0;  // the own character's PlayerData.SideMark
    virtual std::optional<int64_t> OwnGroupId() const = 0;
    virtual int64_t OwnTeamId() const = 0;
    virtual bool OwnHasStatus(int32_t statusId) const = 0;  // the own stat table's status entry
    virtual void StopAction() = 0;
    virtual void MoveToEntity(int64_t id, int32_t actionKind) = 0;
    virtual void MoveToPoint(engine::Vector2 point, int32_t actionKind) = 0;

    // ---- the path navigator
    virtual float DistanceTo(engine::Vector2 point) const = 0;
    virtual void NavigateToEntity(int32_t actionId) = 0;
    virtual int32_t CurrentActionId() const = 0;
    virtual void SetAction(int32_t actionId) = 0;
    virtual int32_t NavigatorMode() const = 0;
    virtual int32_t CurrentActionRange() const = 0;
    virtual int32_t CurrentActionAltRange() const = 0;
    virtual float LastActionRequestTime() const = 0;
    virtual float MinActionInterval() const = 0;
    virtual float RangeUnit() const = 0;  // MapInfo.RangeUnit

    // ---- the target selector and the registry
    virtual void RefreshSelector() = 0;
    virtual int32_t SelectorCandidateCount() const = 0;
    virtual int32_t SelectorSecondKind() const = 0;
    virtual std::vector<AutoPlayActor> Actors() const = 0;
    virtual std::vector<AutoPlayPlayer> Players() const = 0;
    virtual std::vector<AutoPlayDrop> Drops() const = 0;
    virtual void SetSelected(int64_t id, bool selected) = 0;  // ActorEntity.SetSelected
    virtual void SendTargetChosen(int64_t id) = 0;            // TargetChosenNote with its data
    virtual int64_t SelectedEntity() const = 0;               // TargetState.SelectedEntity
    virtual void SetSelectedEntity(int64_t id) = 0;
    virtual void SetRouting(bool routing) = 0;  // TargetState.SetRouting

    // ---- actions
    virtual bool RouteKnows(int32_t id) const = 0;      // RouteLookup.Contains
    virtual int32_t ActionRange(int32_t id) const = 0;  // from the action table
    virtual int32_t DefaultActionId() const = 0;
    virtual void SetIndicator(int32_t state, bool flag) = 0;  // ActionIndicator.SetState

    // ---- scene flags
    virtual bool TargetLock() const = 0;  // the main scene's target-lock flag
    virtual void SetTargetLock(bool on) = 0;
    virtual bool Map30301Flag() const = 0;
    virtual bool Map70Flag() const = 0;        // maps 70100-70299 and 70301
    virtual bool SharedStateFlag() const = 0;  // SceneSharedState.GetFlag
    virtual bool HasActionBar() const = 0;
    virtual void EndActionBar(bool a, bool b) = 0;  // ActionProgressBar.End
    // The marked opponents (OpponentMarkA, and OpponentMarkB of map 10300).
    virtual int64_t MarkedOpponentA() const = 0;
    virtual int64_t MarkedOpponentB() const = 0;

    // ---- drops
    virtual int32_t DropCounter() const = 0;
    virtual void SetDropCounter(int32_t count) = 0;
    virtual bool BagHasRoomFor(const std::string& itemKey) const = 0;  // ItemCatalog.CheckFree
};

// What the service needs of the feature modules, each part installed by
// the module that has it.
//
// The skill module's action book: the skills on the own character's bar in
// order, and whether one is ready to use (known, not blocked or held, and
// affordable). Without it there are no configured actions (the default
// action is used).
class IAutoPlayActionBook {
public:
    static constexpr const char* kServiceName = "ui::IAutoPlayActionBook";
    virtual ~IAutoPlayActionBook() = default;
    virtual std::vector<int32_t> ConfiguredActionIds() const = 0;
    virtual bool IsActionReady(int32_t id) const = 0;
};

// Module69's walk to its nearest marker, taken instead of the target step
// while its map's walk data is loaded.
class IModule69Walk {
public:
    static constexpr const char* kServiceName = "ui::IModule69Walk";
    virtual ~IModule69Walk() = default;
    virtual bool Module69Walking() const = 0;
    virtual void RunModule69Walk() = 0;
};

// Module44's two walk flags, cleared when the service stops on its map.
class IModule44Flags {
public:
    static constexpr const char* kServiceName = "ui::IModule44Flags";
    virtual ~IModule44Flags() = default;
    virtual void ClearModule44Flags() = 0;
};

// The scene instance's progress view: whether it exists, and whether both
// its completion flags are set.
class IInstanceProgress {
public:
    static constexpr const char* kServiceName = "ui::IInstanceProgress";
    virtual ~IInstanceProgress() = default;
    virtual bool InstanceViewExists() const = 0;
    virtual bool InstanceViewComplete() const = 0;
};

}  // namespace ui
