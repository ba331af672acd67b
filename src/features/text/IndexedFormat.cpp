/*
 * Fills numbered placeholders in one pass from left to right, so braces inside an inserted
 * argument are copied as they are and not read as placeholders.
 */
#include "features/text/IndexedFormat.h"

#include <stdexcept>

namespace features {

std::string FormatIndexed(const std::string& format, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size());
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // A doubled brace stands for one literal brace and is tested before a placeholder is:
        // "{{0}}" comes out as "{0}" with no argument used.
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        const size_t close = format.find('}', i);
        if (close == std::string::npos) throw std::runtime_error("format text without its closing brace: " + format);
        const std::string index = format.substr(i + 1, close - i - 1);
        if (index.empty() || index.find_first_not_of("0123456789") != std::string::npos)
            throw std::runtime_error("format placeholder is no number: " + format);
        const size_t k = std::stoul(index);
        if (k >= args.size()) throw std::runtime_error("format placeholder {" + index + "} has no argument: " + format);
        out += args[k];
        // Resumes after the closing brace: in "{0}}}" the placeholder ends at index 2 and the
        // remaining pair yields one "}".
        i = close;
    }
    return out;
}

}  // namespace features
