// The scene-instance feature's data: its working copy of the instance table
// (the configuration rows with the server's records merged in), the rules
// the windows share (tier record ids, unlocked tiers, the two entry lists,
// attempt costs, level and power texts) and the feature's notifications
// that are not the request hub's.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "features/instance/InstanceEntryCell.h"
#include "features/instance/InstanceNames.h"
#include "features/names/FeatureNames.h"
#include "framework/mvc/Notifications.h"
#include "framework/resources/Json.h"

namespace net {
class Msg0478;
class Msg1086;
}  // namespace net

namespace features {

// The five tabs of the instance window: list A, list B and the three side
// panels (the shortcut bar's entry names, also nodes of the table).
struct InstanceTabs {
    static const char* ListA();
    static const char* ListB();
    static const char* Panel(int32_t k);            // k = 1-3
    static int32_t PanelOf(std::string_view name);  // 1-3, 0 for a list tab
};

struct InstanceNote {
    // From the request hub's reply handlers to the windows' mediators.
    static constexpr framework::NotificationDef<std::shared_ptr<const net::Msg0478>> Records{
        names::kInstanceRecordsNote};
    // The choice window's state, the milestone window's tab count, state and
    // claim come as the request hub's replies (HubReplyNote::Msg0984Arrived,
    // StageMapMsg0401, StageMapMsg0551 and AckReceived).
    // The selected entry's cell row (its map id text under the id key): from
    // a cell click and from the window's own selection.
    static constexpr framework::NotificationDef<InstanceEntryRow> EntrySelected{names::kInstanceEntryCellSelectedNote};
    static constexpr framework::NotificationDef<int32_t> MilestoneSelectTab{names::kMilestoneSelectTabNote};
};

// The game-wide set of active feature ids (the side panel's badge reads and
// clears 1058).
struct InstanceFeatureIds {
    static inline std::set<int32_t> active;
};

// The instance table: a copy of the configuration table that the records of
// the server are merged into (the loaded configuration stays untouched).
class InstanceTable {
public:
    // The working copy, taken from the configuration tables on first use.
    static framework::JsonValue& Get();
    static void ResetForTests();
    static const framework::JsonValue* Node(std::string_view name);
    // The record stored in the node under the map id's text (a record is kept
    // as an object of its six fields by number), or null.
    static const framework::JsonValue* Record(const framework::JsonValue* node, int32_t mapId);
    static int32_t RecordField(const framework::JsonValue* record, int32_t field);
    static framework::JsonValue RecordValue(const net::Msg1086& r);
    // The record as its message again (none for no record).
    static std::unique_ptr<net::Msg1086> RecordMessage(const framework::JsonValue* record);
    // Writes the remaining and purchasable attempts (those given) into the
    // entry node under the key.
    static void StoreAttempts(const std::string& key, const framework::JsonValue* remaining,
                              const framework::JsonValue* purchasable);
    // The node bought as an entry: its map id and purchasable attempts.
    static void SetMapAndPurchasable(const std::string& key, int32_t mapId, int32_t purchasable);

    // Merges the records of the reply into the table (see the window's
    // records handler for the rules).
    static void Merge(const net::Msg0478& m);

    struct Lists {
        std::vector<std::string> a, b;
        std::vector<bool> newA, newB;
        bool listBPending = false;  // the pending id picked an entry of list B
    };
    // The entries listed for the own level, in table order.
    static Lists BuildLists(int32_t ownLevel, int32_t pendingId, const std::string& kindA);
};

struct InstanceRules {
    static constexpr int32_t kNoPending = 99999999;
    // The record id that tier tab k (0-3) of the entry shows.
    static int32_t TierRecordId(int32_t mapId, int32_t tier);
    // The record id that sweeping the tier reads.
    static int32_t SweepRecordId(int32_t mapId, int32_t tier);
    // Highest tier 0-3 that the level unlocks with the entry's tier levels
    // (level1..level4 of the node).
    static int32_t UnlockedTier(int32_t level, const framework::JsonValue* node);
    // The side panels' default tier: the last tier whose level is reached.
    static int32_t LastReachedTier(int32_t level, const framework::JsonValue* node);
    static int32_t TierLevel(const framework::JsonValue* node, int32_t k);  // k = 1-4
    // Pending ids match entries by hundreds.
    static bool SameHundred(int32_t a, int32_t b) { return a / 100 == b / 100; }
    // Whole attempts cost: n x base + step x n(n - 1) / 2, 0 below 1.
    static int64_t TotalCost(int32_t n, int32_t base, int32_t step);
    // "v / 1000 转 v % 1000" above 1000, else v followed by the unit.
    static std::string LevelText(int32_t v);
    static std::string TierName(int32_t tierIndex);  // 1-4
    static engine::Color TierColor(int32_t tierIndex);
    // The x of a centred row of n reward icons 93 apart.
    static float RewardRowX(int32_t n);
    // The thousands format of a power value (text id 110215).
    static std::string FormatPower(int32_t v);
    // The progress view's entity classes: picture id and text 1-3.
    static int32_t KindIconId(int32_t entityId);
    static int32_t KindTextIndex(int32_t entityId);
    // Minutes and seconds of a count, the seconds as they are or padded.
    static std::pair<int32_t, int32_t> MinutesSeconds(int32_t seconds);
};

}  // namespace features
