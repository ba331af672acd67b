/*
 * Turns a kind from 0 to 2 into its card's picture path and texts, and keeps the page number
 * inside its range. The lookups share one range check, so an unknown kind gives an empty string
 * instead of an index outside the arrays. The paging state is static, so a step made by one caller
 * is seen by the next.
 */
#include "features/module66/Module66Data.h"

#include <array>

#include "features/module66/Module66Names.h"
#include "framework/resources/AssetPaths.h"
#include "framework/text/Texts.h"

namespace features {

namespace {

namespace n = names;

constexpr std::array<int32_t, 3> kTitleIds{102406, 102407, 102408};
constexpr std::array<int32_t, 3> kTextIds{102403, 102404, 102405};
constexpr std::array<int32_t, 3> kCaptionIds{102400, 102401, 102402};
constexpr std::array<const char*, 3> kImages{n::kModule66CardImage0, n::kModule66CardImage1, n::kModule66CardImage2};

bool Known(int32_t kind) { return kind >= 0 && kind < 3; }

std::string ById(const std::array<int32_t, 3>& ids, int32_t kind) {
    return Known(kind) ? framework::TextTable::GetTextById(ids[size_t(kind)]) : std::string();
}

}  // namespace

std::string Module66Data::CardImagePath(int32_t kind) {
    if (!Known(kind)) return {};
    return framework::AssetPaths::BundlePathMapped(n::kModule66CardBundle, kImages[size_t(kind)],
                                                   n::kModule66CardFolder);
}

std::string Module66Data::CardTitle(int32_t kind) { return ById(kTitleIds, kind); }
std::string Module66Data::CardText(int32_t kind) { return ById(kTextIds, kind); }
std::string Module66Data::CardCaption(int32_t kind) { return ById(kCaptionIds, kind); }

int32_t Module66Data::StepPage(int32_t step) {
    if (step == 1) {
        // A page beyond a lowered PageCount is pulled back here: with Page 5 and PageCount 3, step
        // 1 gives 3.
        if (Page >= PageCount)
            Page = PageCount;
        else
            ++Page;
    } else if (step == -1) {
        const int32_t old = Page;
        Page = old < 2 ? 1 : old - 1;
    } else {
        Page = 1;
    }
    return Page;
}

void Module66Data::ResetForTests() {
    Page = 1;
    PageCount = 1;
    WalkPending = false;
    WalkName.clear();
    InfoEntries.clear();
    // TargetId is a reference, so this also zeroes ProtectedEntityB in the game globals.
    Module66Target::TargetId = 0;
}

}  // namespace features
