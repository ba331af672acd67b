#include "features/instance/InstancePanels.h"

namespace features {}  // namespace features
