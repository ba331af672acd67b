// "{0}", "{1}", ... replaced by the arguments, as the runtime's string
// formatting does; a placeholder without an argument is a format error
// (std::runtime_error). "{{" and "}}" stand for braces.
#pragma once

#include <string>
#include <vector>

#include "framework/text/IndexedFormat.h"

namespace features {

std::string FormatIndexed(const std::string& format, const std::vector<std::string>& args);

// The same for texts from outside (framework/text/IndexedFormat.h).
using framework::FormatIndexedSafe;

}  // namespace features
