#include "ui/util/ItemUtil.h"

#include <stdexcept>

#include "framework/resources/ConfigTables.h"
#include "framework/text/Texts.h"
#include "ui/util/ConfigPath.h"

namespace ui {

namespace {

std::vector<std::string> TextsOf(std::initializer_list<int32_t> ids, bool leadingEmpty) {
    std::vector<std::string> out;
    if (leadingEmpty) out.emplace_back();
    for (int32_t id : ids) out.push_back(framework::TextTable::GetTextById(id));
    return out;
}

std::vector<std::string> TextRange(int32_t first, int32_t last, bool leadingEmpty) {
    std::vector<std::string> out;
    if (leadingEmpty) out.emplace_back();
    for (int32_t id = first; id <= last; ++id) out.push_back(framework::TextTable::GetTextById(id));
    return out;
}

int32_t Digits(std::string_view id, std::size_t at, std::size_t count) {
    if (id.size() < at + count) throw std::out_of_range("item id too short: " + std::string(id));
    int32_t value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        char c = id[i];
        if (c < '0' || c > '9') throw std::invalid_argument("item id is not a number: " + std::string(id));
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

const std::array<int32_t, 13>& ItemUtil::TypeConstants() {
    static const std::array<int32_t, 13> kTable = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 22};
    return kTable;
}

const std::vector<int32_t>& ItemUtil::ListedTypes() {
    static const std::vector<int32_t> kList = {TypeConstants()[3], TypeConstants()[7],  TypeConstants()[8],
                                               TypeConstants()[9], TypeConstants()[10], TypeConstants()[11]};
    return kList;
}

const std::array<std::string, 2>& ItemUtil::ListedTypeKeys() {
    // The keys K18 and K13 of the item rows.
    static const std::array<std::string, 2> kKeys = {"valueH6", "valueC1"};
    return kKeys;
}

const std::array<ItemUtil::Color32, 7>& ItemUtil::QualityColors() {
    static const std::array<Color32, 7> kColors = {{{0, 0, 0, 255},
                                                    {255, 255, 255, 255},
                                                    {0, 255, 0, 255},
                                                    {0, 102, 255, 255},
                                                    {255, 0, 255, 255},
                                                    {255, 127, 0, 255},
                                                    {255, 0, 0, 255}}};
    return kColors;
}

const std::array<std::string, 7>& ItemUtil::QualityColorCodes() {
    static const std::array<std::string, 7> kCodes = {"000000", "ffffff", "00ff00", "0066ff",
                                                      "ff00ff", "ff7f00", "ff0000"};
    return kCodes;
}

const std::array<engine::Color, 5>& ItemUtil::ColorTable() {
    static const std::array<engine::Color, 5> kColors = {
        engine::Color(1, 0, 0, 1), engine::Color(1, 0.92156863f, 0.015686275f, 1), engine::Color(1, 1, 1, 1),
        engine::Color(0.09019608f, 0.64705884f, 1, 1), engine::Color(1, 0.09019608f, 0.9019608f, 1)};
    return kColors;
}

const std::vector<std::string>& ItemUtil::TextListA() {
    static const std::vector<std::string> kList = TextsOf({107000, 107001, 107002}, false);
    return kList;
}
const std::vector<std::string>& ItemUtil::TextListB() {
    static const std::vector<std::string> kList = TextRange(107022, 107025, false);
    return kList;
}
const std::vector<std::string>& ItemUtil::TextListC() {
    static const std::vector<std::string> kList = TextRange(107003, 107014, true);
    return kList;
}
const std::vector<std::string>& ItemUtil::TextListD() {
    static const std::vector<std::string> kList = TextRange(107015, 107021, false);
    return kList;
}
const std::vector<std::string>& ItemUtil::TextListE() {
    static const std::vector<std::string> kList = TextRange(107026, 107028, true);
    return kList;
}

const std::array<int32_t, 6>& ItemUtil::ShortTable() {
    static const std::array<int32_t, 6> kTable = {1, 5, 10, 20, 50, 100};
    return kTable;
}

int32_t ItemUtil::KindOf(std::string_view id) { return Digits(id, 0, 1); }
int32_t ItemUtil::SubKindOf(std::string_view id) { return Digits(id, 1, 2); }

int32_t ItemUtil::KindCode(std::string_view id) {
    int32_t kind = KindOf(id);
    if (kind == 0 || kind > 5) return -1;
    if (kind != 2) return kind;
    int32_t sub = SubKindOf(id);
    return sub >= 1 ? 200 + sub : sub;
}

int32_t ItemUtil::KindClass(std::string_view id) {
    switch (KindCode(id)) {
        case 1:
            return 1;
        case 200:
            return 2;
        case 201:
            return 3;
        default:
            return 4;
    }
}

int32_t ItemUtil::TypeClass(std::string_view id) {
    if (KindCode(id) != 1) return 1;
    return ItemConfig(id) == TypeConstants()[10] ? 2 : 3;
}

namespace {

template <class T, class F>
T ReadOr(std::string_view id, T fallback, F read) {
    try {
        auto table = framework::ConfigTables::Instance().Get(ItemUtil::kItemTable);
        if (!table) return fallback;
        const framework::JsonValue* row = ConfigPath::GetNode(table.get(), id);
        if (row == nullptr || !row->IsObject()) return fallback;
        return read(row);
    } catch (const std::exception&) {
        return fallback;
    }
}

}  // namespace

int32_t ItemUtil::ItemConfig(std::string_view id) {
    return ReadOr<int32_t>(id, -1, [](const framework::JsonValue* row) {
        return row->AsObject().Contains(kTypeKey) ? ConfigPath::GetInt(row, kTypeKey) : -1;
    });
}

int32_t ItemUtil::ItemConfigValue(std::string_view id) {
    return ReadOr<int32_t>(id, -1, [](const framework::JsonValue* row) {
        return row->AsObject().Contains(kModelKey) ? ConfigPath::GetInt(row, kModelKey) : -1;
    });
}

std::string ItemUtil::ConfigText(std::string_view id) {
    return ReadOr<std::string>(id, std::string(), [](const framework::JsonValue* row) {
        return row->AsObject().Contains(kTagKey) ? ConfigPath::GetString(row, kTagKey).value_or("") : std::string();
    });
}

bool ItemUtil::ConfigFlag(std::string_view id) {
    return ReadOr<bool>(id, false, [](const framework::JsonValue* row) {
        return row->AsObject().Contains(kFlagKey) && ConfigPath::GetInt(row, kFlagKey) == 1;
    });
}

bool ItemUtil::HasSubRecord(std::string_view id) {
    return ReadOr<bool>(id, false,
                        [](const framework::JsonValue* row) { return row->AsObject().Contains(kSubRecordKey); });
}

ItemUtil::Color32 ItemUtil::QualityColor(int32_t quality) {
    if (quality < 0 || quality > 6) throw std::out_of_range("quality " + std::to_string(quality));
    return QualityColors()[std::size_t(quality)];
}

bool ItemUtil::HasMarker(std::string_view text) { return text.starts_with(kMarker); }
bool ItemUtil::ContainsMarker(std::string_view text) { return text.find(kInnerMarker) != std::string_view::npos; }
int32_t ItemUtil::TypeForText(std::string_view text) {
    return text == kSecondSlotText ? TypeConstants()[1] : TypeConstants()[10];
}

}  // namespace ui
