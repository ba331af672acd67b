/*
 * Strips colour marks and line breaks from a text, the opening marks before the two fixed texts.
 */
#include "ui/util/TextUtil.h"

#include <regex>

namespace ui {

namespace {
// Each search restarts at the front, so "[-[-]]" ends up empty.
void RemoveAll(std::string& text, const std::string& part) {
    for (std::size_t at; (at = text.find(part)) != std::string::npos;) text.erase(at, part.size());
}
}  // namespace

std::string TextUtil::CleanText(const std::string& text) {
    static const std::regex mark(kColourMarkPattern);
    std::string out = std::regex_replace(text, mark, "");
    RemoveAll(out, kColourEndMark);
    RemoveAll(out, kLineBreak);
    return out;
}

}  // namespace ui
