/*
 * Turns log entries into display lines and looks up the module's table and store size. Each line
 * builder takes the item's colour and name from the item configuration, escapes both names and
 * fills an indexed format, so the order of the values passed must match the slots in the text. The
 * first two builders share one text and may add a line end, depending on display width. The table
 * is cached in a static member once it has been found.
 */
#include "features/module36/Module36Data.h"

#include <limits>
#include <vector>

#include "features/items/ItemCatalog.h"
#include "features/module36/Module36Names.h"
#include "features/text/IndexedFormat.h"
#include "framework/resources/ConfigTables.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1047.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "uikit/text/UITextLayout.h"

namespace features {

namespace n = names;

namespace {

constexpr int32_t kRecordTextId = 110425;
constexpr int32_t kWidthLimit = 20;
constexpr char32_t kWideFirst = 0x4E01, kWideLast = 0x9FBA;
constexpr const char* kUnknownColour = "ffffff";

struct ItemLook {
    std::string colour;
    std::string name;
};

// The quality colour and name of the item from the item configuration; an
// item without them shows in white as the catalog's unknown text.
ItemLook LookOf(int32_t itemId) {
    ItemLook look{kUnknownColour, ui::ItemUtil::kNoItemText};
    auto root = ItemConfigRoot::Get();
    if (!root) return look;
    const std::string id = std::to_string(itemId);
    if (const auto* q = ui::ConfigPath::GetNode(root.get(), id + n::kRecordQualityPath)) {
        // -1 means no readable quality: it fails the range check below, so the colour stays white.
        int64_t quality = -1;
        if (q->IsInt())
            quality = q->AsInt();
        else if (const std::string* text = q->TryString())
            quality = ui::ConfigPath::ParseInteger(*text, -1, 1000);
        const auto& codes = ui::ItemUtil::QualityColorCodes();
        if (quality >= 0 && quality < int64_t(codes.size())) look.colour = codes[size_t(quality)];
    }
    // Looked up apart from the quality, so an item without a usable quality still shows its name,
    // in white.
    if (auto name = ui::ConfigPath::GetString(root.get(), id + n::kRecordNamePath)) look.name = *name;
    return look;
}

// Measures the plain names, not the escaped ones, and leaves the rest of the line out of the sum.
// Names of 12 and 8 get the line end, 12 and 9 do not.
std::string WithLineEnd(std::string line, const net::Msg1047& entry, const ItemLook& look) {
    if (Module36Data::DisplayWidth(entry.playerName + look.name) <= kWidthLimit) line += n::kRecordLineEnd;
    return line;
}

std::string Escaped(const std::string& text) { return uikit::UITextLayout::EscapeSymbols(text); }

}  // namespace

// Only an object is cached. Until one is found each call asks again and returns null, so callers
// must expect null. The cached pointer also keeps alive the nodes that the group window points to.
std::shared_ptr<const framework::JsonValue> Module36Data::GetTable() {
    if (!table) {
        auto value = framework::ConfigTables::Instance().Get(n::kModule36ConfigTable);
        if (value && value->IsObject()) table = value;
    }
    return table;
}

void Module36Data::ResetForTests() {
    table.reset();
    store.clear();
}

// The map is sorted, so the last key is the highest. Gaps count too: keys 0 and 4 give 5.
int32_t Module36Data::PositionCount() {
    if (store.empty() || store.rbegin()->first < 0) return 0;
    const int32_t last = store.rbegin()->first;
    // Adding one to the largest int32_t would overflow, so that value is returned as it is.
    return last == std::numeric_limits<int32_t>::max() ? last : last + 1;
}

int32_t Module36Data::DisplayWidth(std::string_view s) {
    int32_t width = 0;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        char32_t cp = c;
        size_t len = 1;
        // A lead byte with too few bytes after it is tried as a shorter sequence, down to a single
        // byte, so the index stays inside the text and moves on each round. The bytes E4 B8 AD
        // give U+4E2D, which counts 2.
        if (c >= 0xF0 && i + 3 < s.size()) {
            cp = char32_t(c & 0x07) << 18 | char32_t(s[i + 1] & 0x3F) << 12 | char32_t(s[i + 2] & 0x3F) << 6 |
                 char32_t(s[i + 3] & 0x3F);
            len = 4;
        } else if (c >= 0xE0 && i + 2 < s.size()) {
            cp = char32_t(c & 0x0F) << 12 | char32_t(s[i + 1] & 0x3F) << 6 | char32_t(s[i + 2] & 0x3F);
            len = 3;
        } else if (c >= 0xC0 && i + 1 < s.size()) {
            cp = char32_t(c & 0x1F) << 6 | char32_t(s[i + 1] & 0x3F);
            len = 2;
        }
        width += cp >= kWideFirst && cp <= kWideLast ? 2 : 1;
        i += len;
    }
    return width;
}

std::string Module36Data::FormatRecordLine(const net::Msg1047& e, int32_t index) {
    const ItemLook look = LookOf(e.itemId);
    const std::string format =
        std::string(n::kRecordPrefix) + framework::TextTable::GetTextById(kRecordTextId) + n::kRecordSuffixA;
    const std::string line =
        FormatIndexed(format, {std::to_string(e.playerId), Escaped(e.playerName), std::to_string(index),
                               std::to_string(e.itemId), look.colour, Escaped(look.name)});
    return WithLineEnd(line, e, look);
}

// The count is the fifth value here and moves colour and name to sixth and seventh, so this suffix
// cannot be swapped with that of FormatRecordLine.
std::string Module36Data::FormatRecordLineB(const net::Msg1047& e, int32_t index) {
    const ItemLook look = LookOf(e.itemId);
    const std::string format =
        std::string(n::kRecordPrefix) + framework::TextTable::GetTextById(kRecordTextId) + n::kRecordSuffixB;
    const std::string line =
        FormatIndexed(format, {std::to_string(e.playerId), Escaped(e.playerName), std::to_string(index),
                               std::to_string(e.itemId), std::to_string(e.count), look.colour, Escaped(look.name)});
    return WithLineEnd(line, e, look);
}

std::string Module36Data::FormatRecordLineC(const net::Msg1047& e, int32_t index) {
    const ItemLook look = LookOf(e.itemId);
    // The entry's number becomes part of the format itself, so it takes no slot; the values keep
    // the order of FormatRecordLineB.
    const std::string format = std::string(n::kRecordTextC1) + std::to_string(e.number) + n::kRecordTextC2;
    return FormatIndexed(format, {std::to_string(e.playerId), Escaped(e.playerName), std::to_string(index),
                                  std::to_string(e.itemId), std::to_string(e.count), look.colour, Escaped(look.name)});
}

}  // namespace features
