// Where Module30's and Module31's test scenes start: the development skin,
// texts and the upgrade family's tables, a new own character, and the
// entries the entry window shows: entry 1 at level 15 and training level 3
// (owned), entry 2 not owned, entry 3 locked, on track A or B.
#pragma once

#include <vector>

#include "features/module29/Module29Upgrade.h"

namespace features {

void PrepareModule31EntryScene();
std::vector<Module29EntryPtr> Module31SceneEntries(bool trackA);

}  // namespace features
