// Module70's shared state: the last values of the bracket's state record
// and the last result record, read by the module's cells, sub-windows,
// head-up view and event panel; and the two small services through which
// the module reaches its neighbours (Module22's command and Module32's row
// cell) and the main scene. Each service's default does nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "scene/combat/CombatWorld.h"

namespace net {
class Msg0933;
}
namespace ui {
class ScrollGrid;
}

namespace features {

struct Module70State {
    // The own server id (the state record's field 9); entrants of this
    // server show their names without the server name.
    static int32_t stateValue;
    // The stage value sent with the entry and entrant requests.
    static int32_t stageValue;
    // The own side's entrant (0 = none); the attack rules read it as the
    // side whose players and belongings are not attacked on map 70301.
    static inline int64_t& ownEntrantId = scene::FeatureHeldIds::bracketSide;
    // The last result record, read by the result window when it starts.
    static std::shared_ptr<const net::Msg0933> lastResult;

    static void ResetForTests();
};

// The own character's Module70 value (the own server id of the bracket),
// kept on its record by the bracket window.
struct Module70PlayerValue {
    int32_t value = 0;
};

// What Module70 asks of Module22's command: the stage query (the stage +
// 100), sent before a match's details, and the entry request for a history
// row's record id.
class IModule22Queries {
public:
    static constexpr const char* kServiceName = "features::IModule22Queries";
    virtual ~IModule22Queries() = default;
    virtual void QueryStage(int32_t stage) = 0;
    virtual void RequestEntryDetail(int64_t id) = 0;
};

// Gives Module70's table window's grid the Msg1057 row cell of Module32.
class IModule32TableCells {
public:
    static constexpr const char* kServiceName = "features::IModule32TableCells";
    virtual ~IModule32TableCells() = default;
    virtual void SetupTableCells(ui::ScrollGrid& grid) = 0;
};

// What the head-up view needs of the main scene. Entities are named by
// their scene ids.
class IModule70Scene {
public:
    static constexpr const char* kServiceName = "features::IModule70Scene";
    virtual ~IModule70Scene() = default;
    virtual bool OnMatchMap() const { return false; }
    // Loads (1) or unloads (-1) the match map's extra assets.
    virtual void LoadMapAssets(int32_t, int32_t) {}
    virtual void SpawnConfiguredObjects() {}
    virtual void RemoveEntity(int64_t) {}
    virtual bool HasEntity(int64_t) const { return false; }
    // The entity's ground point (x, z of its local position); false without
    // an entity or its object.
    virtual bool GroundPoint(int64_t, float&, float&) const { return false; }
    virtual std::string ModelName(int64_t) const { return {}; }
    // Gives the entity a new model and name text and rebuilds its actor.
    virtual void ReplaceModel(int64_t, const std::string&, const std::string&) {}
    // The first picked actor (0 = none) and its owner.
    virtual int64_t PickedActor() const { return 0; }
    virtual int64_t OwnerOf(int64_t) const { return 0; }
    virtual void ShowNameText(int64_t, const std::string&) {}
    virtual int64_t OwnEntityId() const { return 0; }
    virtual std::string OwnName() const { return {}; }
    virtual int32_t OwnStatusValue() const { return -1; }
    // Puts the own character at the ground point and shows the action bar.
    virtual void BeginOwnLink(float, float) {}
    virtual void EndOwnLink() {}
    // The detail popup (10, 2) while the own status value is 0.
    virtual bool DetailPopupShown() const { return true; }
    virtual void ShowDetailPopup() {}
};

}  // namespace features
