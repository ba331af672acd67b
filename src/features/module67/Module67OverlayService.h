// Module67's overlay (a countdown and a count) as other modules reach it;
// absent until Module67 installs it.
#pragma once

#include <cstdint>

namespace features {

class IModule67Overlay {
public:
    static constexpr const char* kServiceName = "features::IModule67Overlay";
    virtual ~IModule67Overlay() = default;
    virtual void Open() = 0;
    virtual void SetValues(int32_t seconds, int32_t count) = 0;
};

}  // namespace features
