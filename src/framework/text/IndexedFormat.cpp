#include "framework/text/IndexedFormat.h"

namespace framework {

std::string FormatIndexedSafe(const std::string& format, const std::vector<std::string>& args) {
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
        // At most 9 digits: no overflow, and any index beyond the arguments stays.
        if (index.empty() || index.size() > 9 || index.find_first_not_of("0123456789") != std::string::npos) {
            out += c;
            continue;
        }
        const size_t k = size_t(std::stoul(index));
        if (k >= args.size()) {
            out.append(format, i, close - i + 1);
        } else {
            out += args[k];
        }
        i = close;
    }
    return out;
}

}  // namespace framework
