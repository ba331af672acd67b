#include "framework/FrameworkServices.h"

#include "engine/core/Service.h"
#include "framework/mvc/Services.h"

namespace framework {

void InstallServices() {
    // Lives as long as the program: the slot may be read until the end.
    static FrameworkEffects effects;
    engine::Service<IFrameworkEffects>::Install(&effects);
}

}  // namespace framework
