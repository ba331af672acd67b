// The word filter of typed and suggested texts, offered by the chat (which
// owns the word lists). Without it texts pass unfiltered, with a log line.
#pragma once

#include <string>

namespace features {

class ITextFilter {
public:
    static constexpr const char* kServiceName = "features::ITextFilter";
    virtual ~ITextFilter() = default;
    // True when the text is to be refused: a word of the list, or a space
    // when rejectSpaces.
    virtual bool Refuses(const std::string& text, bool rejectSpaces, int list) = 0;
    // The text with the list's words masked.
    virtual std::string Masked(const std::string& text, int /*list*/) { return text; }
};

bool TextRefused(const std::string& text, bool rejectSpaces, int list);
// The text with the list's words masked; unchanged without a filter.
std::string TextMasked(const std::string& text, int list);

}  // namespace features
