// What a player character's model assembly reads of its record beyond the
// framework's PlayerData: the body class, the decoration numbers, the mount,
// the badges and the group. The player-appear handler fills it from the
// player record (kept in the record's ModuleStates, so every PlayerData has
// one); the two appearance tables are the record's ItemsA (first) and
// ItemsB (second), keyed by equipment slot, holding GeneralItemData whose
// text is the model text, generalNode the part node, level the item level,
// IdText the configuration key and textC the texture name.
//
//   PlayerLook& look = LookOf(*record);
//   look.bodyClass = 2;
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/EntityData.h"

namespace scene {

// A player's mount: the model name is the mount number in decimal; while
// the hide flag is set (a failed load) the default mount model stands in.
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
    // Set by a failed body load: the body of the class stands in.
    std::optional<std::string> fallbackModel;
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
    float modelScale = 1.0f;
};

PlayerLook& LookOf(framework::PlayerData& record);
const PlayerLook* FindLook(const framework::PlayerData& record);

// The general item of an appearance table's slot: present when the table
// has the slot (the item may still be null).
bool HasSlot(const std::map<int32_t, std::shared_ptr<framework::ItemData>>& table, int32_t slot);
framework::GeneralItemData* SlotItem(const std::map<int32_t, std::shared_ptr<framework::ItemData>>& table,
                                     int32_t slot);

}  // namespace scene
