// The walk of the own character to a scene entity that the hub's target
// list asks for on a row's tap (entity id, action kind); the request hub
// installs the scene's own character's walk.
#pragma once

#include <cstdint>

namespace features {

class IHubTargetWalk {
public:
    static constexpr const char* kServiceName = "features::IHubTargetWalk";
    virtual ~IHubTargetWalk() = default;
    virtual void MoveTo(int64_t entityId, int32_t action) = 0;
};

}  // namespace features
