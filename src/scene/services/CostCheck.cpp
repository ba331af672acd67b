/*
 * Compares needed amounts with the own character's balances and builds the texts that show them.
 * OwnAmount alone maps a kind to a balance; HasEnough, Check and CheckWithPrompt ask KnownKind
 * before they call it. FormatHaveNeed and CostText work on the caller's numbers and need no
 * character.
 */
#include "scene/services/CostCheck.h"

#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"

namespace scene {

namespace {

bool KnownKind(int32_t kind) { return kind >= 0 && kind <= 4; }

const framework::OwnBalances& Balances() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    if (!own) throw NoOwnCharacter();
    return own->OwnBalances;
}

std::string Format(const std::string& format, const std::string& a, const std::string& b) {
    return framework::FormatIndexedSafe(format, {a, b});
}

}  // namespace

int64_t CostCheck::OwnAmount(int32_t kind) {
    const framework::OwnBalances& b = Balances();
    switch (kind) {
        case 0:
            return b.value4;
        case 1:
            return b.value3;
        case 2:
            return b.value2;
        case 3:
            return b.value1;
        // Kind 4 lands here, but so would any unknown kind, hence the KnownKind checks before the
        // calls. Both values are widened before the addition.
        default:
            return int64_t(b.value4) + int64_t(b.value3);
    }
}

// An unknown kind is false before any balance is read, so it cannot throw. Owning exactly the
// amount is enough.
bool CostCheck::HasEnough(int32_t amount, int32_t kind) { return KnownKind(kind) && OwnAmount(kind) >= amount; }

// Needing 50 and owning 80 gives "50/80", with only the 80 coloured; an unknown kind gives "50/"
// when not coloured.
std::string CostCheck::Check(int32_t amount, int32_t kind, bool coloured) {
    std::string owned = KnownKind(kind) ? std::to_string(OwnAmount(kind)) : std::string();
    if (coloured)
        owned = Format(framework::TextTable::GetText(kColourEntryKey),
                       HasEnough(amount, kind) ? kEnoughColour : kShortColour, owned);
    return Format(kNeedHaveFormat, std::to_string(amount), owned);
}

// Here the colour wraps the whole text: 50 needed and 80 owned give "[ffffff]50/80[-]", 30 owned
// gives "[ff0000]50/30[-]".
std::string CostCheck::CheckWithPrompt(int32_t amount, int32_t kind, bool coloured) {
    std::string text = std::to_string(amount) + kSeparator;
    if (KnownKind(kind)) text += std::to_string(OwnAmount(kind));
    if (!coloured) return text;
    return Format(kColourWrapFormat, HasEnough(amount, kind) ? kPromptEnoughColour : kShortColour, text);
}

std::string CostCheck::FormatHaveNeed(int32_t have, int32_t need) {
    // The comparison is strict: 6 and 5 give "[00ff00]6/5", 5 and 5 give "[ff0000]5/5".
    return std::string(have > need ? kHaveMorePrefix : kHaveLessPrefix) + std::to_string(have) + kSeparator +
           std::to_string(need);
}

std::string CostCheck::CostText(const CostAmounts& cost, bool withFirst, bool withFourth) {
    using framework::TextTable;
    const std::string word = TextTable::GetText(kCostWordKey);
    // `name` is an index into kNameKeys, whose order differs from the record's: second uses entry
    // 3, third 2, first 1 and fourth 0.
    auto item = [&](int32_t amount, int name) {
        return word + std::to_string(amount) + TextTable::GetText(kNameKeys[name]);
    };
    std::string text;
    if (cost.second >= 1) text += item(cost.second, 3);
    if (cost.third >= 1) text += kListSeparator + item(cost.third, 2);
    if (cost.first >= 1 && withFirst) text += kListSeparator + item(cost.first, 1);
    if (cost.fourth >= 1 && withFourth) text += kListSeparator + item(cost.fourth, 0);
    return text;
}

}  // namespace scene
