// The guide's entries that other feature modules call: the guide installs
// them (features::InstallGuideServices); without it the callers log and go
// on.
//
//   if (auto* guide = engine::Service<IGuideEntries>::Find()) guide->StartGuideOverlay();
#pragma once

#include <cstdint>

namespace features {

class IGuideEntries {
public:
    static constexpr const char* kServiceName = "features::IGuideEntries";
    virtual ~IGuideEntries() = default;
    // The guide overlay over the main screen for its lifetime; its early
    // close (nothing when none shows).
    virtual void StartGuideOverlay() = 0;
    virtual void CloseGuideOverlay() = 0;
    // The guide sequence runner starts (or resumes) at the start id.
    virtual void StartStory(int32_t /*startId*/) {}
};

}  // namespace features
