// The client's --update step: before the start-up files and tables are
// loaded, the update flow brings the downloadable resources in the data
// folder (DATA/res) up to date from the --resources root, one log line per
// file with the files, bytes and percent so far. A small driver in this
// program ticks the flow each frame until the start-up component takes it
// over.
#pragma once

#include <functional>

#include "ResourceRoot.h"

namespace app {

// Starts the update; `next` runs in the frame after it finished complete.
// An update that fails, or ends with files missing, ends the run.
void StartResourceUpdate(const ResourcesOption& resources, std::function<void()> next);
// After the run: 0 when the update (if one ran) finished complete, else 1.
int FinishResourceUpdate();

}  // namespace app
