#include "features/windows/WindowServices.h"

#include "engine/core/Service.h"
#include "features/windows/TouchBlocker.h"
#include "features/windows/TouchMask.h"

namespace features {

namespace {

// The touch blocker for the guide's mask (closed before a delayed mask
// shows).
struct MaskHooks final : ITouchMaskHooks {
    void CloseTouchBlocker() override {
        if (TouchBlocker::shown) TouchBlocker::Close();
    }
};

}  // namespace

void InstallWindowServices() {
    static MaskHooks maskHooks;
    if (!engine::Service<ITouchMaskHooks>::Installed()) engine::Service<ITouchMaskHooks>::Install(&maskHooks);
}

}  // namespace features
