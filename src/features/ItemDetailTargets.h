// The item detail window's routes to the feature modules, installed by the
// area's InstallServices().
#pragma once

namespace features {

void InstallItemDetailTargets();

}  // namespace features
