// The level display shared by several windows: below the boundary one
// number (the level's rest after thousands), from it on two numbers (the
// thousands and the rest) in the shared two-number format. The boundary
// differs by window: 1001 where 1000 shows "0" with the suffix, 1000 where
// it shows (1, 0). A window whose display is symmetric also gives levels at
// or below minus the boundary the two numbers; the others show every level
// below the boundary, negative ones too, as its one number.
#pragma once

#include <cstdint>
#include <string>

#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"

namespace features {

// oneFormat gets the rest as {0}; twoFormat the thousands as {0} and the rest as {1}.
inline std::string LevelText(int32_t level, int32_t boundary, const std::string& oneFormat,
                             const std::string& twoFormat, bool symmetric) {
    const int32_t q = level / 1000, r = level - 1000 * q;
    if (level >= boundary || (symmetric && level <= -boundary))
        return framework::FormatIndexedSafe(twoFormat, {std::to_string(q), std::to_string(r)});
    return framework::FormatIndexedSafe(oneFormat, {std::to_string(r)});
}

}  // namespace features
