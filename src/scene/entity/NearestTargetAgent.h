// The base of automatic target finding: it keeps the entity registry's
// collections and finds, among the actors on the map, the nearest one that
// passes the target test (ActorEntity.IsTargetable) and that the own
// character can walk to (the path navigator plans a route, asked at the
// time of the search). Its overridable hooks are empty here. Nothing in the
// client adds it; a scene may carry it.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/Component.h"
#include "framework/data/EntityTable.h"

namespace scene {

class NearestTargetAgent : public engine::MonoBehaviour {
public:
    // The registry's second index and its collection of entities, as taken
    // by Refresh (read live afterwards); none before the first.
    framework::EntityTable* entityIndex = nullptr;
    const std::unordered_map<std::string, framework::EntityPtr>* entities = nullptr;

    // Takes the collections, then runs the first hook.
    void Refresh();
    virtual void OnRefreshed() {}
    virtual bool CanAct() const { return false; }
    // The nearest actor that passes the target test and has a route, the
    // first in collection order among equals; none when no actor does.
    // Throws std::logic_error without the own character or before Refresh.
    framework::EntityPtr FindNearest() const;
};

}  // namespace scene
