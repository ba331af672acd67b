// The chat's word filter offered to the other features as their text filter,
// and to the login front end as its role name check.
#pragma once

namespace features {

void InstallChatTextFilter();

}  // namespace features
