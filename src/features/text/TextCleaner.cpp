/*
 * Strips label markup in two passes, first by pattern and then by a search for fixed marks.
 */
#include "features/text/TextCleaner.h"

#include <regex>

namespace features {

std::string TextCleaner::Clean(const std::string& text) {
    static const std::regex pattern(kPattern);
    std::string cleaned = std::regex_replace(text, pattern, "");
    for (const char* removed : kRemovedTexts) {
        const std::string r(removed);
        // Each search starts over from the front, so a mark formed by an erasure goes too:
        // "[[-]-]" becomes "[-]", then nothing.
        for (std::size_t at; (at = cleaned.find(r)) != std::string::npos;) cleaned.erase(at, r.size());
    }
    return cleaned;
}

}  // namespace features
