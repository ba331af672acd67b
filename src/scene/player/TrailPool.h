// The shared registry of trail objects for every player: one deactivated
// template and one pool of parked objects per trail id. A player takes its
// trail from the template once a trail id has been loaded, its copies from
// the pool, and parks its copies there when its trail changes or it goes.
// It serves as the model object pools while no feature has installed its
// own (ModelObjectPools.h). Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "scene/player/ModelObjectPools.h"

namespace scene {

class TrailPool : public IModelObjectPools {
public:
    static TrailPool& Instance();

    // Whether no template is registered for the id; when none is, every
    // pool and template is dropped first (their objects destroyed).
    bool IsMissing(int32_t id) override;
    // fromPool false: a clone of the id's template (none without one).
    // fromPool true: none when the id's pool is missing or empty; with two
    // or more pooled objects the second leaves the pool; with exactly one,
    // a clone of it (the first stays as the pool's master).
    engine::Handle<engine::GameObject> Take(int32_t id, bool fromPool) override;
    void Return(int32_t id, const engine::Handle<engine::GameObject>& object);
    void SetTemplate(int32_t id, const engine::Handle<engine::GameObject>& object);
    void Put(int32_t id, const engine::Handle<engine::GameObject>& object) override { Return(id, object); }
    void AddTemplate(int32_t id, const engine::Handle<engine::GameObject>& object) override { SetTemplate(id, object); }
    void ClearPools() override { Clear(); }
    // The parked objects of an id that still exist.
    std::size_t PoolSize(int32_t id);
    void Clear();

private:
    void Prune(int32_t id);
    std::map<int32_t, engine::Handle<engine::GameObject>> templates_;
    std::map<int32_t, std::vector<engine::Handle<engine::GameObject>>> pools_;
};

}  // namespace scene
