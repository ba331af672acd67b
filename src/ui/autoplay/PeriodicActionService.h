// The periodic action service: the client's automatic play. While it is on
// it wakes on every fifth tick of the main channel and may pick up a drop,
// choose a target by rules that depend on the current map, choose one of
// the character's configured actions, and use it on the target when it is
// in range or walk towards it. Gatherable objects (configuration keys that
// start with kGatherPrefix) are handled by a continuation that goes from one
// object to the next.
//
// The scene's parts it drives (local player, path navigator, target
// selector, registry) are reached through IAutoPlayScene, the feature
// modules' (the action book, ...) through their small interfaces
// (AutoPlayScene.h); without a scene the steps do nothing. Whether it is on is
// framework::SceneContext::PeriodicActionRunning. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/mvc/Notifications.h"
#include "framework/resources/Json.h"
#include "ui/autoplay/AutoPlayScene.h"
#include "ui/widgets/SceneConstants.h"

namespace net {
class Msg1073;
}

namespace ui {

inline constexpr framework::NotificationDef<> kPeriodicActionStartedNote{"PeriodicActionStarted"};
inline constexpr framework::NotificationDef<> kPeriodicActionStoppedNote{"PeriodicActionStopped"};
inline constexpr framework::NotificationDef<bool> kPeriodicActionRunningNote{"PeriodicActionRunning"};
inline constexpr framework::NotificationDef<std::shared_ptr<net::Msg1073>> kPeriodicActionSettingsNote{
    "PeriodicActionSettings"};

// A candidate of a search: entity id and truncated distance.
struct TargetCandidate {
    int64_t id = 0;
    int32_t distance = 0;
};

class PeriodicActionService {
public:
    // The excluded-map list: table and path (entries are map id texts).
    static constexpr const char* kExcludedTable = "autoplay";
    static constexpr const char* kExcludedPath = "nogather";
    // The scene's object prefix: a herb or a chest of the map is gathered or
    // opened, never attacked.
    static constexpr const char* kGatherPrefix = SceneConstants::kObjectKeyPrefix;
    static constexpr const char* kStatusKeyA = "508000050";
    static constexpr const char* kStatusKeyB = "508000051";
    static constexpr int32_t kPausedMap = 10100;  // Resume does nothing here
    static constexpr int32_t kResumeTextId = 101817;
    static constexpr int32_t kBagFullTextId = 101818;
    static constexpr int32_t kTargetKind = 261;
    static constexpr int32_t kTickInterval = 5;
    static constexpr float kFarPoint = -10000;

    static PeriodicActionService& Instance();

    void Start();
    void Stop();
    void Toggle();
    void ResetState(bool clearDrops);
    void Pause();
    void Resume();
    void Tick();
    void StepTarget();
    void ActOnTarget();
    void ContinueGather();
    void ScheduleGather(int32_t interval);
    // (-10000, -10000) stands for the local player's position.
    std::optional<AutoPlayPlayer> FindNearestOpponentPlayer();
    std::optional<AutoPlayActor> FindNearestActor(float x, float y);
    // The nearest opponent (actor) made the current target; none: no target.
    std::optional<AutoPlayPlayer> TargetNearestOpponent();
    std::optional<AutoPlayActor> TargetNearestActor(float x, float y);
    // The first ready id at or after index, else before it; 0 when none.
    static int32_t NextReadyAction(const std::vector<int32_t>& list, int32_t& index, const IAutoPlayActionBook* book);
    // NextReadyAction on the group list (group index) or on the single list
    // (single index); ActOnTarget makes the same calls itself.
    int32_t NextGroupAction();
    int32_t NextSingleAction();
    static bool IsSpecialActor(const AutoPlayActor& actor);
    static bool IsExcludedSpecialActor(const AutoPlayActor& actor, const IInstanceProgress* progress);
    static bool HasGatherPrefix(const std::string& key);

    // ---- drop pickup
    bool StepPickup();
    int32_t ScanDrops();
    void SetPickupEnabled(bool enabled);
    bool IsPickupEnabled() const { return pickupEnabled; }

    // ---- state (in the order of the service's fields)
    bool paused = false;
    std::vector<int32_t> groupActions;
    std::vector<int32_t> singleActions;
    bool gatherAllowed = true;
    // The excluded-map list (a copy, so the instance progress view can drop
    // the current map from it).
    std::optional<std::vector<std::string>> excludedMaps;
    int32_t groupIndex = 0;
    int32_t singleIndex = 0;
    std::optional<int64_t> currentTarget;
    std::vector<TargetCandidate> candidates;
    std::optional<std::vector<AutoPlayDrop>> pickList;
    bool pickupEnabled = true;
    int32_t nextPickTime = -1;

    static bool gatherListenerOn;

    // A fresh instance (tests).
    static void ResetForTests();

private:
    PeriodicActionService();
    static IAutoPlayScene* Scene();
    static IAutoPlayActionBook* ActionBook();
    int32_t MapId() const;
    void ActOn(const AutoPlayActor& actor);
    void SelectTarget(int64_t id);
};

// The automatic-play settings the game-settings module loads and saves.
class PeriodicActionSettings {
public:
    static int32_t PercentBounds[2];
    static int32_t FirstPair[2];
    static bool Switches[2];
    static int32_t SecondPair[2];
    static int32_t Value;
    // The automatic revival switch: a death during automatic play is taken
    // over by the revival item (record field 8).
    static bool FlagOne;
    static bool FlagTwo;
    static bool FlagThree;
    static int32_t MinimumDropQuality;

    static void Apply(const net::Msg1073& record);
    // A record of the settings (bools as 1 or 0, the rest at defaults),
    // sent with PeriodicActionSettingsNote.
    static void Save();
    static void MakeRecord(net::Msg1073& out);
    static void StaticInit();
};

// The service's values the server's status reply gives: the count of
// actions waiting and a value of the server's.
struct PeriodicActionStore {
    static inline int32_t PendingCount = 0;
    static inline int32_t ServerValue = 0;
};

}  // namespace ui
