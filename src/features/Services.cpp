#include "features/Services.h"

#include "engine/core/Service.h"
#include "features/module65/Module65.h"
#include "framework/mvc/Services.h"

namespace features {

void InstallServices() { engine::Service<framework::IServerTimeListener>::Install(&Module65ServerTimeListener()); }

}  // namespace features
