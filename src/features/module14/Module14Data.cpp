/*
 * Merges hub entries that share a name and clears the static hub data. Counts are kept as text, so
 * merging parses them, adds them and writes the sum back as text.
 */
#include "features/module14/Module14Data.h"

#include <charconv>
#include <unordered_map>

namespace features {

namespace {

int32_t CountOf(const std::string& text) {
    int32_t v = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be a number in int32 range: "12" gives 12, while "", "12x" and
    // "99999999999" give 0.
    return error == std::errc() && end == text.data() + text.size() ? v : 0;
}

}  // namespace

std::vector<HubViewEntry> Module14Data::MergeByName(const std::vector<HubViewEntry>& list) {
    std::vector<HubViewEntry> merged;
    // Maps a name to its index in merged, not to a pointer, because push_back may move the
    // entries.
    std::unordered_map<std::string, size_t> seen;
    for (const HubViewEntry& e : list) {
        auto it = seen.find(e.Name);
        if (it == seen.end()) {
            seen.emplace(e.Name, merged.size());
            merged.push_back(e);
            continue;
        }
        HubViewEntry& first = merged[it->second];
        // The sum is taken in 64 bits, as two int32 counts can exceed 32. Counts "3" and "4"
        // become "7".
        first.Count = std::to_string(int64_t(CountOf(first.Count)) + CountOf(e.Count));
    }
    return merged;
}

void Module14Data::ResetForTests() {
    Lists.clear();
    ValueA = ValueB = 0;
    Countdown = 0;
}

}  // namespace features
