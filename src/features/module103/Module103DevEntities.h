// The two players that the development game server announces beside the
// own character on the development map once it has entered the game, with
// their look (the player record's appearance items, mount, badges, title,
// ornaments, back part, piece, trail, attachment and companion), and the
// walk between their two points that it sends them over and over, once the
// client's main scene has asked for its surroundings. One table for
// tools/devserver, tools/devdata (the bundles and sprites of their look)
// and the client's tests; one field a line.
#pragma once

#include <cstdint>

namespace features::module103_dev {

struct DevEntity {
    int64_t id;
    const char* name;
    int32_t modelNumber;
    // The point it appears at and the other end of its walk.
    int32_t x;
    int32_t y;
    int32_t walkX;
    int32_t walkY;
    // The player record's first appearance table: the outfit (field 20)
    // and the held item (field 19), item ids of the item table.
    int32_t outfitItem;
    int32_t heldItem;
    // The mount (field 21, 0 for none) and its level (field 37).
    int32_t mount;
    int32_t mountLevel;
    // Badges A and B (fields 22, 43) and the title (field 24).
    int32_t badgeA;
    int32_t badgeB;
    int32_t title;
    // Ornament ids A and the step of B (fields 38, 39), the back part (40).
    int32_t ornamentA;
    int32_t ornamentStep;
    int32_t backPart;
    // The piece record's second field (field 44), the trail (45).
    int32_t piece;
    int32_t trail;
    // The attachment value and level (fields 30, 31).
    int32_t attachment;
    int32_t attachmentLevel;
    // The companion's entity id (field 29; 0 for none), announced with the
    // companion table's model key kDevCompanionModelKey.
    int64_t companion;
};

inline constexpr DevEntity kDevEntities[] = {
    {20001, "巡山客", 2,       600, 740, 600, 900, 103000301, 103000401, 600000001, 5,
     250,   21005,    1000061, 1,   5,   1,   3,   1,         5,         10,        20011},
    {20002, "采药人", 3, 200, 880, 360, 880, 103000302, 103000401, 0, 0, 0, 0, 0, 1, 5, 1, 0, 1, 5, 0, 0},
};
// The walk speed in hundredths (the player record's field 15).
inline constexpr int32_t kDevSpeed = 250;
// Their level (the player record's field 3).
inline constexpr int32_t kDevLevel = 20;
// Their health maximum (the player record's field 11); a health record
// after the appearance gives them as much.
inline constexpr int32_t kDevHealth = 2400;
// The companions' model key in the companion table and their name.
inline constexpr int32_t kDevCompanionModelKey = 504;
inline constexpr const char* kDevCompanionName = "小白";
// The main scene's request when it starts: the server announces the
// players after it.
inline constexpr int32_t kSceneReadyCommand = 10400703;
// How often the server sends the next leg of the walk.
inline constexpr int32_t kDevWalkEveryMs = 3000;

}  // namespace features::module103_dev
