// Module69's shared values and the small rules the rest of the game asks it
// about: the scene variant of its map (30201) and the walk data file it
// loads, the ranking page the request hub steps, the group colour of a
// name, whether another player is in the own group or party, the entry
// question over the activity list and the walk to the nearest of three
// markers. Everything is static and runs on the main thread. What the rules
// need of the scene goes through IModule69Scene (none installed: nothing
// spawns, loads or walks). Module69Result is the board record that
// Module69's proxy hands to Module68's board.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "features/module65/Module65Data.h"
#include "features/module69/Module69Names.h"

namespace framework {
class PlayerData;
}

namespace features {

// A member's slot in a group of the board record: the two values the board
// reads of the member.
struct Module69Slot {
    int64_t Id = 0;
    std::string Name;
};

struct Module69Result {
    int32_t Stage = 0;
    int64_t MarkedId = 0;
    // Three per group of the reply; slots without a member have Id 0.
    std::vector<Module69Slot> Members;
    // The reply's ids, then 0 until there are three.
    std::vector<int64_t> Ids;
    std::string MarkedName;
    bool HasIds = false;
    int32_t Mode = 0;
};

// The scene's side of the rules.
class IModule69Scene {
public:
    static constexpr const char* kServiceName = "features::IModule69Scene";
    virtual ~IModule69Scene() = default;
    // The map-object spawner's configured objects (argument 0).
    virtual void SpawnConfiguredObjects() = 0;
    // Loads the walk data file at the full path and makes it the map's
    // current walk data.
    virtual void LoadWalkData(int32_t mapId, const std::string& path) = 0;
    // The local player's scene entity: whether it is dead, and its map
    // position (none without an entity).
    virtual bool LocalPlayerDead() const = 0;
    virtual std::optional<engine::Vector2> LocalPlayerPosition() const = 0;
    // The map position of a scene entity by id (none when it is not there).
    virtual std::optional<engine::Vector2> EntityPosition(int64_t id) const = 0;
    // The local player goes to the entity and runs the action there.
    virtual void MoveTo(int64_t entityId, int32_t action) = 0;
    // The own party record: active, and whether an entity id is a member.
    virtual bool PartyActive() const = 0;
    virtual bool PartyHasMember(int64_t entityId) const = 0;
};

// Module82's map panels' extra steps on Module69: arriving on its map sets
// the ranking's page to 1 (the value returned, which the panels then ask
// for), and hiding the info panel closes the ranking panel and the
// countdown label. None installed: nothing.
class IModule69MapCounter {
public:
    static constexpr const char* kServiceName = "features::IModule69MapCounter";
    virtual ~IModule69MapCounter() = default;
    virtual std::optional<int32_t> AdjustModule69Counter() = 0;
    virtual void CloseModule69Pickers() = 0;
};

// Module68's board as Module69's replies use it; none installed: the
// board calls are logged and skipped.
class IModule68Board {
public:
    static constexpr const char* kServiceName = "features::IModule68Board";
    virtual ~IModule68Board() = default;
    virtual void Show(const Module69Result& result) = 0;
    // The board exists (then the countdown reply starts its timer).
    virtual bool IsLive() const = 0;
    virtual void StartTimer(int32_t seconds) = 0;
    virtual void Close() = 0;
};

class Module69Data {
public:
    static constexpr int32_t kMapId = names::kModule69MapId;
    static constexpr int32_t kSecondWalkMapId = 60400;
    static constexpr int64_t kMarkerIds[3] = {100, 101, 102};
    static constexpr int32_t kActivityId = 100000007;
    static constexpr int32_t kAskState = 2;
    static constexpr int32_t kMarkerAction = 9;

    static inline int32_t Variant = 1;
    static inline int32_t RankPage = 0;
    static inline bool VariantLoaded = false;
    static inline bool MarkerWalkStarted = false;

    // Spawns the map's configured objects and loads the variant walk data.
    static void EnterMap();
    static void LoadSceneData(bool withVariant);
    // The walk data file's relative name (before the platform prefix).
    static std::string SceneDataName(bool withVariant);
    // 1 and -1 step the page (not below 0); anything else sets it to 1.
    static int32_t StepRankPage(int32_t change);
    // White for the own Module65 group, red for any other.
    static engine::Color GroupColour(int64_t groupId);
    // The same with the own group's id read already (OwnGroupId).
    static engine::Color GroupColour(int64_t groupId, int64_t ownGroupId);
    // The own character's Module65 group id; 0 without an own character.
    static int64_t OwnGroupId();
    // Module42's activity 100000007: in state 2 the question comes first,
    // in any other the entry is asked for at once; without it nothing.
    static void AskEnter();
    static void OnEnterConfirmed();
    // At most once a load, and not while the player is dead.
    static void WalkToNearestMarker();
    static bool IsSameGroup(const framework::PlayerData* player);
    static bool IsTeammate(const framework::PlayerData* player);

    static void ResetForTests();
};

}  // namespace features
