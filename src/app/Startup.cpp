#include "Startup.h"

#include "engine/core/RegisterTypes.h"
#include "framework/RegisterTypes.h"
#include "tween/RegisterTypes.h"
#include "uikit/RegisterTypes.h"

namespace app {

void RegisterAreas() {
    // Classes by name, lower areas first.
    engine::RegisterTypes();
    uikit::RegisterTypes();
    tween::RegisterTypes();
    framework::RegisterTypes();
}

}  // namespace app
