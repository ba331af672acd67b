// What the shared windows answer for the guide's touch mask: the touch
// blocker, closed before a delayed mask shows.
#pragma once

namespace features {

void InstallWindowServices();

}  // namespace features
