// Texts filled in as the runtime's string formatting does: "{0}", "{1}",
// ... replaced by the arguments, "{{" and "}}" standing for braces.
#pragma once

#include <string>
#include <vector>

namespace framework {

// A placeholder without an argument is a format error (std::runtime_error).
std::string FormatIndexed(const std::string& format, const std::vector<std::string>& args);

// The same for texts from outside (the text table, the server,
// configuration): it never throws and reads only the arguments given. A
// placeholder without its argument, one that is no number, and a brace
// without its partner stay in the text as they are.
std::string FormatIndexedSafe(const std::string& format, const std::vector<std::string>& args);

}  // namespace framework
