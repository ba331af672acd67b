// "{0}", "{1}", ... replaced by the arguments, as the runtime's string
// formatting does (framework/text/IndexedFormat.h): FormatIndexed fails on
// a placeholder without an argument (std::runtime_error), FormatIndexedSafe,
// for texts from outside, keeps it.
#pragma once

#include "framework/text/IndexedFormat.h"

namespace features {

using framework::FormatIndexed;
using framework::FormatIndexedSafe;

}  // namespace features
