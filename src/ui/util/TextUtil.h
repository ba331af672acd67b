// The shared cleaner of typed text: the kit's colour marks ("[rrggbb]" and
// the closing "[-]") and line breaks are taken out, so that a typed name or
// text shows as typed wherever a label renders marks.
//
//   std::string name = TextUtil::CleanText(label->GetText());
#pragma once

#include <string>

namespace ui {

class TextUtil {
public:
    // The colour opening mark, as a pattern, and the two fixed texts removed.
    static constexpr const char* kColourMarkPattern = "\\[[0-9A-Fa-f]{6}\\]";
    static constexpr const char* kColourEndMark = "[-]";
    static constexpr const char* kLineBreak = "\n";

    static std::string CleanText(const std::string& text);
};

}  // namespace ui
