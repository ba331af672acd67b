// Item ids and what the item configuration says about them. An item id is
// a text of decimal digits whose first digit is the item's kind (1 general
// item, 2 equipment, 3-5 further kinds without item data) and, for
// equipment, whose second and third digits are the sub-kind:
//
//   ItemUtil::KindCode("213005");   // 213
//   ItemUtil::ItemConfig("100301"); // the type number of that item's row, -1 without one
//
// The static tables (type constants, quality colours and colour codes, the
// text lists) are made on first use; the texts are those of the language
// active then. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace ui {

class ItemUtil {
public:
    // The item configuration table and the keys the single-value readers read.
    static constexpr const char* kItemTable = "item";
    static constexpr const char* kTypeKey = "type";      // the type number of general items
    static constexpr const char* kModelKey = "model";    // an int of the row
    static constexpr const char* kTagKey = "tag";        // a text of the row
    static constexpr const char* kSubRecordKey = "sub";  // present: the item has a sub-record
    static constexpr const char* kFlagKey = "flag";      // 1: the flag is set
    // The marker texts of HasMarker, ContainsMarker and TypeForText.
    static constexpr const char* kMarker = "#";
    static constexpr const char* kInnerMarker = "@";
    static constexpr const char* kSecondSlotText = "2";

    struct Color32 {
        uint8_t r = 0, g = 0, b = 0, a = 0;
        bool operator==(const Color32&) const = default;
    };

    static const std::array<int32_t, 13>& TypeConstants();
    static const std::vector<int32_t>& ListedTypes();
    static const std::array<std::string, 2>& ListedTypeKeys();
    static const std::array<Color32, 7>& QualityColors();
    static const std::array<std::string, 7>& QualityColorCodes();
    static const std::array<engine::Color, 5>& ColorTable();
    static const std::vector<std::string>& TextListA();
    static const std::vector<std::string>& TextListB();
    static const std::vector<std::string>& TextListC();
    static const std::vector<std::string>& TextListD();
    static const std::vector<std::string>& TextListE();
    static const std::array<int32_t, 6>& ShortTable();

    // The first digit; the number of the second and third digit. A non-digit
    // throws std::invalid_argument, a too short id std::out_of_range.
    static int32_t KindOf(std::string_view id);
    static int32_t SubKindOf(std::string_view id);
    // -1 for a first digit 0 or above 5; the digit for kinds 1, 3, 4, 5; for
    // equipment 200 + the sub-kind, or 0 for sub-kind 0.
    static int32_t KindCode(std::string_view id);
    // 1 for code 1, 2 for 200, 3 for 201, else 4.
    static int32_t KindClass(std::string_view id);
    // 1 unless the id is a general item; general items 2 for type 11, else 3.
    static int32_t TypeClass(std::string_view id);

    // The single values of an item's configuration row; the default (-1,
    // -1, empty, false, false) when the table, the row or the key is
    // missing or the value does not read.
    static int32_t ItemConfig(std::string_view id);
    static int32_t ItemConfigValue(std::string_view id);
    static std::string ConfigText(std::string_view id);
    static bool ConfigFlag(std::string_view id);
    static bool HasSubRecord(std::string_view id);

    // The colour of quality 0-6; another quality throws std::out_of_range.
    static Color32 QualityColor(int32_t quality);

    static bool HasMarker(std::string_view text);
    static bool ContainsMarker(std::string_view text);
    // Type constant 2 for the second-slot text, else 11.
    static int32_t TypeForText(std::string_view text);
};

}  // namespace ui
