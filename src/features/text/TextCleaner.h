// Typed text made plain before it is checked and sent: the label markup a
// player could type (colour codes such as [ff0000], the colour end, and the
// bold marks) is removed.
#pragma once

#include <string>

namespace features {

class TextCleaner {
public:
    // A colour code: six hexadecimal digits in brackets.
    static constexpr const char* kPattern = R"(\[[0-9a-fA-F]{6}\])";
    static constexpr const char* kRemovedTexts[3] = {"[-]", "[b]", "[/b]"};

    // Every match of the pattern removed, then every occurrence of the three
    // texts.
    static std::string Clean(const std::string& text);
};

}  // namespace features
