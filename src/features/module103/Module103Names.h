// The ids, keys and names Module103 chose itself. One constant a line, in
// the forms the development server and tools/devdata read (inline constexpr
// const char* kName = "text"; and inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// The most cells of a path that are walked: the client walks no more of an
// entity's path, and the game server passes no more of a walk on.
inline constexpr int32_t kModule103PathCellLimit = 512;

}  // namespace features::names
