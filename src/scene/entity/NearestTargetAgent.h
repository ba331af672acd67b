// The base of automatic target finding: it keeps a snapshot of the
// registry's actors, as the automatic play sees them (the target test
// ActorEntity.IsActionable and whether the path navigator plans a route to
// each), and finds the nearest one the own character can walk to. Its
// overridable hooks are empty here. Nothing in the client adds it; a scene
// may carry it.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "framework/data/EntityTable.h"
#include "ui/autoplay/AutoPlayScene.h"

namespace scene {

class NearestTargetAgent : public engine::MonoBehaviour {
public:
    // The actors as last taken by Refresh; none before the first.
    std::optional<std::vector<ui::AutoPlayActor>> entities;

    // Takes the snapshot, then runs the first hook.
    void Refresh();
    virtual void OnRefreshed() {}
    virtual void SecondHook() {}
    virtual void ThirdHook() {}
    virtual bool CanAct() const { return false; }
    // The nearest actor that passes the target test and has a route, the
    // first in registry order among equals; none when no actor does. Throws
    // std::logic_error without the own character or before Refresh.
    framework::EntityPtr FindNearest() const;
};

}  // namespace scene
