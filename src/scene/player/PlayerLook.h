// What a player character's model assembly reads of its record beyond the
// framework's PlayerData: the body class, the decoration numbers, the mount,
// the badges and the group. The player-appear handler fills it from the
// player record, and the own character's reader from the own record (kept in
// the record's ModuleStates, so every PlayerData has one). The two
// appearance tables, keyed by equipment slot, hold GeneralItemData whose
// text is the model text, generalNode the part node, level the item level,
// IdText the configuration key and textC the texture name: the first is the
// record's ItemsB (the player record's fields 20 and 19, the own record's 26
// and 25), the second its ItemsA (fields 18 and 17, the own record's 24 and
// 23); the first table's items come first.
//
//   PlayerLook& look = LookOf(*record);
//   look.bodyClass = 2;
//   if (auto* outfit = SlotItem(FirstTable(*record), PlayerLook::kOutfitSlot)) ...
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/EntityData.h"

namespace net {
class Msg0005;
}

namespace scene {

// A player's mount: the model name is the mount number in decimal; while
// the hide flag is set (a failed load) the default mount model stands in.
// Its speed factor multiplies the rider's walk.
class MountData : public framework::EntityData {
public:
    int32_t level = 0;
    bool hidden = false;
    float speedFactor = 1.0f;
    std::string GetModelName() const;
};

struct PlayerLook {
    // The equipment slots of the appearance tables and the title key.
    static constexpr int32_t kOutfitSlot = 2;
    static constexpr int32_t kHeldSlot = 11;
    static constexpr int32_t kTitleKey = 22;

    int32_t bodyClass = 1;
    bool variant = false;
    bool dimming = true;
    // Title key -> the entry's first value.
    std::map<int32_t, int32_t> titles;
    int32_t badgeA = 0;
    int32_t badgeB = 0;
    std::shared_ptr<MountData> mount;
    int64_t companionId = 0;
    int32_t ornamentA = 0;
    int32_t ornamentB = 0;
    int32_t backPartId = 0;
    // The piece record's second field, when the record has one.
    std::optional<int32_t> piece;
    int32_t trailId = 0;
    int32_t attachmentValue = 0;
    int32_t attachmentLevel = 0;
    int64_t groupId = 0;
    std::string groupName;
    std::vector<int32_t> stateIds;
    bool pose7 = false;
};

using AppearanceTable = std::map<int32_t, std::shared_ptr<framework::ItemData>>;
inline AppearanceTable& FirstTable(framework::PlayerData& record) { return record.ItemsB; }
inline const AppearanceTable& FirstTable(const framework::PlayerData& record) { return record.ItemsB; }
inline AppearanceTable& SecondTable(framework::PlayerData& record) { return record.ItemsA; }
inline const AppearanceTable& SecondTable(const framework::PlayerData& record) { return record.ItemsA; }

PlayerLook& LookOf(framework::PlayerData& record);
const PlayerLook* FindLook(const framework::PlayerData& record);

// The own character's look from its own record (Msg0005): the body class
// (its model number), badge A, the two ornament ids, the back part, the
// piece and the mount with its level. The data manager runs it as an
// own-character reader (RegisterOwnLookReader).
void ReadOwnLook(const net::Msg0005& record, framework::LocalPlayerData& own);
void RegisterOwnLookReader();

// The general item of an appearance table's slot: present when the table
// has the slot (the item may still be null).
bool HasSlot(const std::map<int32_t, std::shared_ptr<framework::ItemData>>& table, int32_t slot);
framework::GeneralItemData* SlotItem(const std::map<int32_t, std::shared_ptr<framework::ItemData>>& table,
                                     int32_t slot);

}  // namespace scene
