// The chat's word filter offered to the other features as their text filter.
#pragma once

namespace features {

void InstallChatTextFilter();

}  // namespace features
