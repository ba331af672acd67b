// The character module's shared data: the own equipment store (the own
// equipped items by slot key, read by the item panels, tooltips and the
// character window), the equipment set state, the level text of levels in
// the tier encoding (1000 and above: tier = level / 1000, level within the
// tier = level % 1000), the own values the character window shows, and the
// notifications other features send or hear.
//
//   label->SetText(Module78Helper::FormatThousands(level));   // "2转57级"
//   if (auto it = Module78Helper::EquipStore.find(slot); it != Module78Helper::EquipStore.end()) ...
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "features/items/ItemRecords.h"
#include "features/module78/Module78Names.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Notifications.h"
#include "net/messages/Msg1103.h"

namespace features {

struct ItemGroupEntry;

// The own character's values the character module keeps (on the own
// record): the extra value and grade of its replies, and the values its
// window shows once the own-data updates set them; a value not set yet
// shows as 0. The experience is the own record's own (its experience
// field), and so are the six attribute values (Module78Stat).
struct Module78State {
    int32_t ExtraValue = 0;
    int32_t ExtraGrade = 0;
    int32_t GroupValue = 0;
    std::optional<int32_t> PairOneCurrent, PairOneMax, PairTwoCurrent, PairTwoMax;
    std::optional<int32_t> PoolOneCurrent, PoolOneMax, PoolTwoCurrent, PoolTwoMax;
    std::optional<int32_t> Score;
    std::optional<int32_t> Rating;
    std::optional<int32_t> PanelValue;
};

// The state on a player's record (made empty on first use).
Module78State& Module78StateOf(framework::PlayerData& player);

// The six attribute values of the character info reply (its fields 1 to 6)
// are the values the own stat record's fields 6, 7, 10, 8, 11 and 9 set: one
// value each, which either message sets, so that the window shows the last
// one the server sent (the attack an equipment change brings with the stat
// record).
inline constexpr std::array<int32_t framework::LocalPlayerData::StatRecord::*, 6> kModule78StatFields{
    &framework::LocalPlayerData::StatRecord::StatsF06, &framework::LocalPlayerData::StatRecord::StatsF07,
    &framework::LocalPlayerData::StatRecord::StatsF10, &framework::LocalPlayerData::StatRecord::StatsF08,
    &framework::LocalPlayerData::StatRecord::StatsF11, &framework::LocalPlayerData::StatRecord::StatsF09};
// Attribute value `number` (1 to 6) of the own record.
int32_t Module78Stat(const framework::LocalPlayerData& own, int number);
void SetModule78Stat(framework::LocalPlayerData& own, int number, int32_t value);

class Module78Helper {
public:
    using ItemPtr = std::shared_ptr<framework::ItemData>;
    static constexpr std::size_t kTierCount = 12;

    // The own equipped items by slot key (the item panels read the same
    // table).
    static inline std::map<int32_t, ItemPtr>& EquipStore = features::EquipStore::Table;
    // The set state: setActive 1 while the set bonus holds, setLevel the
    // reached set level.
    static inline net::Msg1103 SetState;
    // Entry k-1 belongs to tier k; only its level within the tier is used.
    static inline std::array<int32_t, kTierCount> LevelTable{1080, 2080, 3085, 4085,  5090,  6090,
                                                             7095, 8095, 9100, 10100, 11100, 12100};

    // Builds the item of an own-equipment entry and stores it under the
    // entry's slot key, here and in the own character's items; an entry whose
    // item has no configuration is returned unstored, a missing one gives null.
    static ItemPtr StoreEntry(const ItemGroupEntry& entry);
    // Removes a slot key from the store and from the own character's items.
    static void RemoveEntry(int32_t key);
    // The level the own character shows: below 1000 the level; from 1000
    // on the larger of the level within the tier and the tier's entry.
    static int32_t DisplayLevel();
    static int32_t DisplayLevelOf(int32_t level);
    // The level as text with the level suffix: the short form up to 999,
    // the tier format (tier, level within the tier) from 1000 on.
    static std::string FormatThousands(int32_t value);
    static void ResetForTests();
};

struct Module78Note {
    static constexpr framework::NotificationDef<> EquipMerged{names::kModule78EquipMergedNote};
    static constexpr framework::NotificationDef<> EquipMergedAll{names::kModule78EquipMergedAllNote};
    static constexpr framework::NotificationDef<int32_t> EquipSlotChanged{names::kEquipSlotChangedNote};
    static constexpr framework::NotificationDef<> ScoreRequest{names::kModule78ScoreRequestNote};
    static constexpr framework::NotificationDef<> OwnPoolOneChanged{names::kOwnPoolOneChangedNote};
    static constexpr framework::NotificationDef<int32_t> OwnPoolTwoChanged{names::kOwnPoolTwoChangedNote};
    static constexpr framework::NotificationDef<> OwnExperienceChanged{names::kOwnExperienceChangedNote};
};

// What the character module needs of the scene, the mode selector and the
// feature jump dispatcher; none installed: the calls do nothing.
class IModule78Hooks {
public:
    static constexpr const char* kServiceName = "features::IModule78Hooks";
    virtual ~IModule78Hooks() = default;
    // Whether the shared mode selector exists.
    virtual bool HasModeSelector() const = 0;
    // Puts the selector back on its first tab.
    virtual void ResetModeSelector() = 0;
    virtual void ApplyMode(int32_t mode) = 0;
    virtual void ClearSelectedTarget() = 0;
    // The dispatcher's follow-up window after the first payload-less reply.
    virtual void OpenAfterReply() = 0;
    // The local player entity reloads its equipment effects.
    virtual void RefreshEquipEffects() = 0;
};

// The name input window's operations for the modules that reach it: where a
// random name the server suggests goes, and its close (the window made on
// first use, then closed), which Module94's report reply runs.
class IModule78NameSink {
public:
    static constexpr const char* kServiceName = "features::IModule78NameSink";
    virtual ~IModule78NameSink() = default;
    virtual void SetRandomName(const std::string& name) = 0;
    virtual void CloseNameWindow() = 0;
};

}  // namespace features
