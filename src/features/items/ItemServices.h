// What the item records and the bag catalog answer for the layers below: the
// item catalog and the item cells' hooks.
#pragma once

namespace features {

void InstallItemServices();

}  // namespace features
