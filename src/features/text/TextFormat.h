// A text of the text table filled in: "{1}", "{2}", ... take the arguments
// in order (TextTable::Format); a placeholder without an argument is dropped,
// so a text from the table or the server never makes it fail.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/text/Texts.h"

namespace features {

inline std::string TextFormat(const std::string& format, const std::vector<std::string>& args) {
    std::vector<std::optional<std::string>> parts{format};
    parts.insert(parts.end(), args.begin(), args.end());
    return framework::TextTable::Format(parts);
}

}  // namespace features
