// Small helpers the shared popups share: the own character's values they
// read (map, type index, level), the map rules, and the table request that
// hands a key/value table on as the two-field request Msg0055.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Value.h"

namespace ui {

// A key/value table of boxed values, as the requests and replies of the
// popups carry them.
using KeyValueTable = std::map<std::string, engine::Value>;

class GameState {
public:
    // The own character's map id, type index (0-3) and level; 0 without an
    // own character.
    static int32_t CurrentMapId();
    static int32_t OwnTypeIndex();
    static int32_t OwnLevel();
    // The own character's status value: the entity-data value that a
    // PlayerRef copies from other players, their level (the player menus
    // need both players above the lowest level).
    static int32_t OwnStatus();
    static bool IsMap(int32_t mapId) { return CurrentMapId() == mapId; }
    // The current map lies in 20200-20299.
    static bool IsMapBand202() { return CurrentMapId() >= 20200 && CurrentMapId() <= 20299; }
    static bool IsMap24000to24041() { return CurrentMapId() >= 24000 && CurrentMapId() <= 24041; }
    // The revive and countdown request's mode: 4 on map 50101, 2 on the
    // 20200-20299 band, 1 elsewhere.
    static int32_t ReviveMode();
};

class TableMessageBuilder {
public:
    // Msg0055 from the table's two int32 entries (the mode key into field 1,
    // the value key into field 2), sent as the scene's table request
    // (framework::SceneRequests::SendTable). A missing entry or one of
    // another type sends nothing (logged there), and so does a missing game
    // connection.
    static void Build(const KeyValueTable& table);
    // The table of a mode and a value.
    static KeyValueTable Make(int32_t mode, int32_t value);
};

}  // namespace ui
