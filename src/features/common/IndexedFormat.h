// "{0}", "{1}", ... replaced by the arguments, as the runtime's string
// formatting does; a placeholder without an argument is a format error
// (std::runtime_error). "{{" and "}}" stand for braces.
#pragma once

#include <string>
#include <vector>

namespace features {

std::string FormatIndexed(const std::string& format, const std::vector<std::string>& args);

}  // namespace features
