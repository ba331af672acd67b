// The pooled scene objects that the player model builders share: one
// template object per id and, per id, a list whose first element is a
// prototype and whose further elements are spare instances. The feature
// that owns the pools installs them through this engine::Service slot;
// without one, TrailPool (the scene's own registry) serves. Main thread only.
#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"

namespace scene {

class IModelObjectPools {
public:
    static constexpr const char* kServiceName = "scene::IModelObjectPools";
    virtual ~IModelObjectPools() = default;
    // True when no template is registered for the id; every pool and
    // template is dropped first in that case.
    virtual bool IsMissing(int32_t id) = 0;
    // fromPool false: a copy of the id's template (none without one).
    // fromPool true: a spare instance (the second element leaves the list),
    // a copy of the prototype when it is the list's only element, none
    // without a list.
    virtual engine::Handle<engine::GameObject> Take(int32_t id, bool fromPool) = 0;
    // Appends the object to the id's list (the first one becomes its prototype).
    virtual void Put(int32_t id, const engine::Handle<engine::GameObject>& object) = 0;
    // Registers the id's template.
    virtual void AddTemplate(int32_t id, const engine::Handle<engine::GameObject>& object) = 0;
    virtual void ClearPools() = 0;
};

// The installed pools, or the scene's own registry.
IModelObjectPools& ModelObjectPools();

}  // namespace scene
