#include "framework/text/IndexedFormat.h"

#include <stdexcept>

namespace framework {

namespace {

// Both forms in one walk: `strict` fails on a placeholder it cannot fill,
// the other form keeps such a placeholder as it is.
std::string Fill(const std::string& format, const std::vector<std::string>& args, bool strict) {
    std::string out;
    out.reserve(format.size());
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        const size_t close = format.find('}', i);
        const std::string index = close == std::string::npos ? "" : format.substr(i + 1, close - i - 1);
        const bool number = !index.empty() && index.find_first_not_of("0123456789") == std::string::npos;
        if (strict) {
            if (close == std::string::npos)
                throw std::runtime_error("format text without its closing brace: " + format);
            if (!number) throw std::runtime_error("format placeholder is no number: " + format);
        } else if (!number || index.size() > 9) {
            // At most 9 digits: no overflow, and any index beyond the arguments stays.
            out += c;
            continue;
        }
        const size_t k = size_t(std::stoul(index));
        if (k < args.size()) {
            out += args[k];
        } else if (strict) {
            throw std::runtime_error("format placeholder {" + index + "} has no argument: " + format);
        } else {
            out.append(format, i, close - i + 1);
        }
        i = close;
    }
    return out;
}

}  // namespace

std::string FormatIndexed(const std::string& format, const std::vector<std::string>& args) {
    return Fill(format, args, true);
}

std::string FormatIndexedSafe(const std::string& format, const std::vector<std::string>& args) {
    return Fill(format, args, false);
}

}  // namespace framework
