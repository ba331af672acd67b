// A text of the text table filled in as the runtime's string formatting
// does: "{0}", "{1}", ... take the arguments in order
// (framework::FormatIndexedSafe); a placeholder without its argument stays
// as it is, so a text from the table or the server never makes it fail.
#pragma once

#include <string>
#include <vector>

#include "framework/text/IndexedFormat.h"

namespace features {

inline std::string TextFormat(const std::string& format, const std::vector<std::string>& args) {
    return framework::FormatIndexedSafe(format, args);
}

}  // namespace features
