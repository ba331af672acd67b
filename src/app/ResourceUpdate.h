// The client's --update step: before the start-up files and tables are
// loaded, the update flow brings the downloadable resources in the data
// folder (DATA/res) up to date from the --resources root, one log line per
// file with the files, bytes and percent so far. The version check runs
// first (the channel's resource folder); it hands over to the update, whose
// message boxes wait for their atlas, loaded as the update begins. A small
// driver in this program ticks the flow each frame until the start-up
// component takes it over; once the update is complete the shared UI font
// and atlases are loaded beside the rest of the start-up.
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
