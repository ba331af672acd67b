/*
 * Rounds a money shortfall up to a whole exchange amount and words the question about it, with its
 * texts looked up by id.
 */
#include "features/items/CoverShortfall.h"

#include <cmath>

#include "features/text/IndexedFormat.h"
#include "framework/text/Texts.h"

namespace features {

namespace {
constexpr int32_t kUnitTenths = 101225, kUnitHundredths = 101224, kMessage = 101226, kFirstButton = 100205;
}  // namespace

ShortfallAmounts ShortfallOf(int32_t tenths, int32_t hundredths) {
    ShortfallAmounts a;
    // The floating divisors keep the fraction that integer division would drop before the rounding
    // up.
    a.amount = static_cast<int32_t>(std::ceil(hundredths / 100.0 + tenths / 10.0));
    const bool byTenths = tenths != 0;
    a.unitTextId = byTenths ? kUnitTenths : kUnitHundredths;
    // Taken from the rounded amount, not the input: 25 tenths alone give 3, shown as 30.
    a.shownCost = a.amount * (byTenths ? 10 : 100);
    return a;
}

std::string ShortfallMessage(const ShortfallAmounts& amounts) {
    // Cost and unit form one argument with no space added between them.
    return FormatIndexedSafe(
        framework::TextTable::GetTextById(kMessage),
        {std::to_string(amounts.amount),
         std::to_string(amounts.shownCost) + framework::TextTable::GetTextById(amounts.unitTextId)});
}

std::string ShortfallFirstButtonText() { return framework::TextTable::GetTextById(kFirstButton); }

}  // namespace features
