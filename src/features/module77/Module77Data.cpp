/*
 * Counts the claimable entries and picks icon names and texts by index or state, working on the
 * static lists of the header, which their readers share.
 */
#include "features/module77/Module77Data.h"

#include <algorithm>

#include "features/names/FeatureNames.h"
#include "framework/text/Texts.h"

namespace features {

int32_t Module77Data::CountClaimable() {
    // Recounted in full, so it overwrites a count set elsewhere; states 1 and 0 give 1.
    claimable = static_cast<int32_t>(
        std::count_if(entries.begin(), entries.end(), [](const Module77Entry& e) { return e.state == 1; }));
    return claimable;
}

std::string Module77Data::IconName(int32_t index) { return index == 1 ? names::kModule77IconB : names::kModule77IconA; }

// Any other state, such as 2, gives an empty string.
std::string Module77Data::StateTextA(int32_t state) {
    if (state == 0) return framework::TextTable::GetTextById(102504);
    if (state == 1) return framework::TextTable::GetTextById(102505);
    return {};
}

std::string Module77Data::StateTextB(int32_t state) {
    if (state == 0) return framework::TextTable::GetTextById(102512);
    if (state == 1) return framework::TextTable::GetTextById(102513);
    return {};
}

void Module77Data::ResetForTests() {
    entries.clear();
    claimable = 0;
    summaryValue = 0;
}

}  // namespace features
