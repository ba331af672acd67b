// A text with each occurrence of a part taken out, left to right (what two
// pieces join into after an erase is not looked at again), as a loader
// takes a marker out of a mapped bundle path.
#pragma once

#include <string>
#include <string_view>

namespace engine {

inline std::string EraseEach(std::string text, std::string_view part) {
    if (part.empty()) return text;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
    return text;
}

}  // namespace engine
