// The item detail window's routes to the feature modules, installed by the
// area's InstallServices().
#pragma once

namespace features {

class IItemDetailTargets;
IItemDetailTargets& ItemDetailTargets();
void InstallItemDetailTargets();

}  // namespace features
