// A text from outside (the text table, the server, configuration) filled
// in as the runtime's string formatting does: "{0}", "{1}", ... replaced by
// the arguments, "{{" and "}}" standing for braces. It never throws and
// reads only the arguments given: a placeholder without its argument, one
// that is no number, and a brace without its partner stay in the text as
// they are.
#pragma once

#include <string>
#include <vector>

namespace framework {

std::string FormatIndexedSafe(const std::string& format, const std::vector<std::string>& args);

}  // namespace framework
