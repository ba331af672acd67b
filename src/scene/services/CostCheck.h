// Whether the own character can pay an amount of one of its four amount
// kinds, and the texts that show what is needed next to what is owned. The
// kinds read the own character's balances (framework::OwnBalances): 0 its
// value4, 1 its value3, 2 its value2, 3 its value1, 4 value4 and value3
// together; any other kind is never enough and has no owned text. Kinds 0-4
// need the own character's data (its absence throws NoOwnCharacter).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace scene {

// The four amounts of a server cost record, in the record's order.
struct CostAmounts {
    int32_t first = 0;
    int32_t second = 0;
    int32_t third = 0;
    int32_t fourth = 0;
};

class NoOwnCharacter : public std::runtime_error {
public:
    NoOwnCharacter() : std::runtime_error("cost check: no own character data") {}
};

class CostCheck {
public:
    // --- fixed texts: text-table keys of the four amount names and the cost word
    static constexpr const char* kNameKeys[4] = {"cost_name1", "cost_name2", "cost_name3", "cost_name4"};
    static constexpr const char* kCostWordKey = "cost_word";
    // The text-table entry that wraps a text in a colour code ({0} code, {1} text).
    static constexpr const char* kColourEntryKey = "cost_colour";
    // Colour codes of the kit's bracket colour codes.
    static constexpr const char* kEnoughColour = "[00ff00]";
    static constexpr const char* kShortColour = "[ff0000]";
    static constexpr const char* kPromptEnoughColour = "[ffffff]";
    // {0} the amount needed, {1} the owned text.
    static constexpr const char* kNeedHaveFormat = "{0}/{1}";
    // {0} the colour code, {1} the text.
    static constexpr const char* kColourWrapFormat = "{0}{1}[-]";
    static constexpr const char* kSeparator = "/";
    static constexpr const char* kListSeparator = "，";
    static constexpr const char* kHaveMorePrefix = "[00ff00]";
    static constexpr const char* kHaveLessPrefix = "[ff0000]";

    static bool HasEnough(int32_t amount, int32_t kind);
    static std::string Check(int32_t amount, int32_t kind, bool coloured);
    static std::string CheckWithPrompt(int32_t amount, int32_t kind, bool coloured);
    static std::string FormatHaveNeed(int32_t have, int32_t need);
    static std::string CostText(const CostAmounts& cost, bool withFirst, bool withFourth);

    // The own amount of a kind 0-4 (kind 4 as a 64-bit sum, so it cannot wrap).
    static int64_t OwnAmount(int32_t kind);
};

}  // namespace scene
