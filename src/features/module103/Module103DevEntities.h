// The two players that the development game server announces beside the
// own character on the development map once it has entered the game, and
// the walk between their two points that it sends them over and over,
// once the client's main scene has asked for its surroundings. One
// table for tools/devserver and the client's tests.
#pragma once

#include <cstdint>

namespace features::module103_dev {

struct DevEntity {
    int64_t id;
    const char* name;
    int32_t modelNumber;
    // The point it appears at and the other end of its walk.
    int32_t x, y;
    int32_t walkX, walkY;
};

inline constexpr DevEntity kDevEntities[] = {
    {20001, "巡山客", 2, 600, 740, 600, 900},
    {20002, "采药人", 3, 200, 880, 360, 880},
};
// The walk speed in hundredths (the player record's field 15).
inline constexpr int32_t kDevSpeed = 250;
// The main scene's request when it starts: the server announces the
// players after it.
inline constexpr int32_t kSceneReadyCommand = 10400703;
// How often the server sends the next leg of the walk.
inline constexpr int32_t kDevWalkEveryMs = 3000;

}  // namespace features::module103_dev
