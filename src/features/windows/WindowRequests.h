// The window-open notification as the item windows send it: a name the
// component registry does not know, or a window that cannot be made, is
// logged and nothing else happens (the caller's action goes on).
//
//   SendWindowRequest("Module62Window", 0, 0);   // toggle
//   SendWindowRequest("GuideWindow", -1, 2);     // close only
#pragma once

#include <cstdint>
#include <string>

namespace features {

bool SendWindowRequest(const std::string& name, int32_t argument, int32_t mode);

}  // namespace features
