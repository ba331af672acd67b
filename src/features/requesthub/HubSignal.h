// The request hub's on-screen countdown (its signal widget), which the hub's
// scene views own: other modules start and close it through this interface.
// None installed: callers log and go on.
//
//   if (auto* widget = engine::Service<IHubSignalWidget>::Find()) widget->Start(3, seconds);
#pragma once

#include <cstdint>

namespace features {

class IHubSignalWidget {
public:
    static constexpr const char* kServiceName = "features::IHubSignalWidget";
    virtual ~IHubSignalWidget() = default;
    // Made on first use, then started with the kind and the seconds (0: no time).
    virtual void Start(int32_t kind, int32_t seconds) = 0;
    // Destroys the widget when one exists.
    virtual void Close() = 0;
};

}  // namespace features
