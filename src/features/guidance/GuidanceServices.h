// What the guide session answers for the layers below: the game globals' and
// the start-up's hooks, and the next-feature hint's host on the main screen.
#pragma once

namespace features {

void InstallGuidanceServices();

}  // namespace features
