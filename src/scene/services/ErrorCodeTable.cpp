/*
 * Turns numeric result codes into the text a player sees. Load fills one static table from the
 * data file, TextOf answers three codes from the built-in texts and sends the others to Get, and
 * IsSilent tests a fixed list that does not depend on loading.
 */
#include "scene/services/ErrorCodeTable.h"

#include <algorithm>
#include <array>

#include "engine/core/Text.h"
#include "framework/text/Texts.h"

namespace scene {

namespace {

constexpr std::array<int32_t, 7> kSilentCodes = {-1002, -1205, -1209, -1210, -1225, -3001, -3002};

}  // namespace

void ErrorCodeTable::Load(std::string_view text) {
    // Set even when the text is empty, so Loaded tells that Load ran, not that the table has
    // entries.
    loaded_ = true;
    std::string_view rest = engine::TrimSpace(text);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (engine::TrimSpace(line).empty()) continue;
        // The text may hold the separator itself: "7=a=b" gives the key "7" and the text "a=b".
        const std::size_t at = line.find(kSeparator);
        if (at == std::string_view::npos) continue;
        // The first line of a key wins.
        table_.try_emplace(std::string(line.substr(0, at)), std::string(line.substr(at + 1)));
    }
}

std::string ErrorCodeTable::Get(const std::string& key) {
    auto it = table_.find(key);
    return it == table_.end() ? key : it->second;
}

std::string ErrorCodeTable::TextOf(int32_t code) {
    switch (code) {
        case -1004:
            return framework::BuiltinText::Get(kCode1004Key);
        case -1005:
            return framework::BuiltinText::Get(kCode1005Key);
        case -1006:
            return framework::BuiltinText::Get(kCode1006Key);
        default:
            return Get(std::to_string(code));
    }
}

bool ErrorCodeTable::IsSilent(int32_t code) {
    return std::find(kSilentCodes.begin(), kSilentCodes.end(), code) != kSilentCodes.end();
}

void ErrorCodeTable::ResetForTests() {
    table_.clear();
    loaded_ = false;
}

}  // namespace scene
