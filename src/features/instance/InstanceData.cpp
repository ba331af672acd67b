/*
 * Keeps the working table of instance maps and answers the questions the windows ask of it. Get
 * loads the table once from the config, and Merge then writes the replies' map records into its
 * nodes. BuildLists reads the result to choose the entries of the two lists for the player's
 * level. InstanceRules holds the arithmetic on map ids, tiers, costs and texts, and takes any node
 * it needs as an argument. The table is shared by all callers, so a change made through one method
 * is seen by the others.
 */
#include "features/instance/InstanceData.h"

#include <charconv>

#include "features/module01/Module01Data.h"
#include "features/requesthub/HubTextKeys.h"
#include "features/text/IndexedFormat.h"
#include "framework/resources/ConfigTables.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0478.h"
#include "net/messages/Msg1086.h"
#include "ui/util/ConfigPath.h"
#include "ui/window/WindowShortcutBar.h"

namespace features {

namespace {

namespace n = names;
using framework::JsonObject;
using framework::JsonValue;
using ui::ConfigPath;

constexpr int32_t kPowerFormat = 110215;
constexpr int32_t kNoOverwriteMap = 20300;

// Owns the one table. It is empty until the first Get and again after ResetForTests, which ends
// the life of every reference and node pointer taken from it.
std::unique_ptr<JsonValue>& Slot() {
    static std::unique_ptr<JsonValue> table;
    return table;
}

std::string Key(int32_t id) { return std::to_string(id); }

// Null when the table is no object, the key is missing or its value is no object, so callers can
// write to the node after a single test.
JsonValue* MutableNode(JsonValue& table, const std::string& key) {
    JsonObject* object = table.TryObject();
    if (!object) return nullptr;
    JsonValue* node = object->Find(key);
    return node && node->IsObject() ? node : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- tabs

const char* InstanceTabs::ListA() { return HubTextKeys::key1; }
const char* InstanceTabs::ListB() { return HubTextKeys::key2; }
// Panels count from 1, so panel 1 is the first entry of the array; a number outside 1 to 3 gets
// the empty text.
const char* InstanceTabs::Panel(int32_t k) {
    const char* const panels[3] = {HubTextKeys::key3, HubTextKeys::key4, HubTextKeys::key5};
    return k >= 1 && k <= 3 ? panels[k - 1] : "";
}
// The reverse of Panel. 0 means the name belongs to no panel, which BuildLists uses to keep panel
// nodes out of list B.
int32_t InstanceTabs::PanelOf(std::string_view name) {
    for (int32_t k = 1; k <= 3; ++k)
        if (name == Panel(k)) return k;
    return 0;
}

// ---------------------------------------------------------------- table

JsonValue& InstanceTable::Get() {
    auto& slot = Slot();
    // The replies are written into this copy, not into the loaded config. A missing or malformed
    // config leaves an empty table, which is kept as well: later calls do not load again.
    if (!slot) {
        auto loaded = framework::ConfigTables::Instance().Get(n::kInstanceConfigTable);
        slot = std::make_unique<JsonValue>(loaded && loaded->IsObject() ? *loaded : JsonValue(JsonObject{}));
    }
    return *slot;
}

void InstanceTable::ResetForTests() { Slot().reset(); }

const JsonValue* InstanceTable::Node(std::string_view name) {
    const JsonValue* node = Get().Find(name);
    return node && node->IsObject() ? node : nullptr;
}

// Accepts a null node so that it can be chained onto Node without a test in between.
const JsonValue* InstanceTable::Record(const JsonValue* node, int32_t mapId) {
    if (!node) return nullptr;
    const JsonValue* r = node->Find(Key(mapId));
    return r && r->IsObject() ? r : nullptr;
}

int32_t InstanceTable::RecordField(const JsonValue* record, int32_t field) {
    return ConfigPath::GetInt(record, Key(field));
}

// The keys "1" to "6" are the field numbers that RecordMessage and RecordField read back, so the
// order must stay the same in both. BuildLists relies on field 5.
JsonValue InstanceTable::RecordValue(const net::Msg1086& r) {
    return JsonValue(JsonObject{
        {"1", r.mapId}, {"2", r.remaining}, {"3", r.stars}, {"4", r.cleared}, {"5", r.listed}, {"6", r.purchasable}});
}

std::unique_ptr<net::Msg1086> InstanceTable::RecordMessage(const JsonValue* record) {
    if (!record) return nullptr;
    auto m = std::make_unique<net::Msg1086>();
    m->mapId = RecordField(record, 1);
    m->remaining = RecordField(record, 2);
    m->stars = RecordField(record, 3);
    m->cleared = RecordField(record, 4);
    m->listed = RecordField(record, 5);
    m->purchasable = RecordField(record, 6);
    return m;
}

// A null value leaves that count as it is. A key without a node is ignored; no node is made for
// it.
void InstanceTable::StoreAttempts(const std::string& key, const JsonValue* remaining, const JsonValue* purchasable) {
    JsonValue* node = MutableNode(Get(), key);
    if (!node) return;
    if (remaining) node->AsObject().Set(n::kInstanceKeyRemaining, *remaining);
    if (purchasable) node->AsObject().Set(n::kInstanceKeyPurchasable, *purchasable);
}

void InstanceTable::SetMapAndPurchasable(const std::string& key, int32_t mapId, int32_t purchasable) {
    JsonValue* node = MutableNode(Get(), key);
    if (!node) return;
    node->AsObject().Set(n::kInstanceKeyMapId, mapId);
    node->AsObject().Set(n::kInstanceKeyPurchasable, purchasable);
}

// Files each record under the node it belongs to: the map's own, else that of the tier's base map,
// else a side panel's. Three maps are also copied into special nodes, whether or not a node was
// found.
void InstanceTable::Merge(const net::Msg0478& m) {
    JsonValue& table = Get();
    for (const auto& r : m.records) {
        if (!r) continue;
        const std::string key = Key(r->mapId);
        JsonValue* base = MutableNode(table, key);
        if (base) {
            // This one map keeps the counts its node already has; its record is still stored
            // below.
            if (r->mapId != kNoOverwriteMap) {
                base->AsObject().Set(n::kInstanceKeyRemaining, r->remaining);
                base->AsObject().Set(n::kInstanceKeyPurchasable, r->purchasable);
            }
        } else {
            // The nearest lower map wins: 20120 without a node of its own tries 20110, then 20100,
            // then 20090.
            for (int32_t back : {10, 20, 30}) {
                base = MutableNode(table, Key(r->mapId - back));
                if (base) break;
            }
            // A side panel's four tiers (its base map + 10 k) belong to the
            // panel's node, which the table keeps under the panel's name.
            for (int32_t k = 1; k <= 3 && !base; ++k) {
                // For k = 1 the base is 22000, so map 22010 has offset 10 and goes to panel 1,
                // while 22040 and 22015 match nothing.
                const int32_t offset = r->mapId - (21000 + 1000 * k);
                if (offset >= 0 && offset <= 30 && offset % 10 == 0) base = MutableNode(table, InstanceTabs::Panel(k));
            }
        }
        if (base) base->AsObject().Set(key, RecordValue(*r));
        const char* special = nullptr;
        const char* specialKey = nullptr;
        // These three lie 40 above their base map, one step beyond the 30 tried above.
        // TierRecordId gives the same ids for the fourth tier of those maps.
        if (r->mapId == 20540) special = InstanceTabs::ListA(), specialKey = n::kInstanceSpecialKeyA;
        if (r->mapId == 20140) special = n::kInstanceSpecialNodeB, specialKey = n::kInstanceSpecialKeyB;
        if (r->mapId == 20840) special = n::kInstanceSpecialNodeC, specialKey = n::kInstanceSpecialKeyC;
        if (special) {
            JsonObject* object = table.TryObject();
            if (!object) continue;
            // This may add an entry to the table, so the node pointer found above must not be used
            // after it.
            JsonValue& node = (*object)[special];
            if (!node.IsObject()) node = JsonValue(JsonObject{});
            node.AsObject().Set(specialKey, RecordValue(*r));
        }
    }
}

// Sorts the table's nodes into list A (those of the given kind) and list B (other maps with
// numeric names). Each list has a flag list beside it telling whether attempts remain, and the two
// must grow together so that their indices match.
InstanceTable::Lists InstanceTable::BuildLists(int32_t ownLevel, int32_t pendingId, const std::string& kindA) {
    Lists out;
    JsonValue& table = Get();
    JsonObject* object = table.TryObject();
    if (!object) return out;
    // The names are copied first, so the loop below does not walk the table while writing to its
    // nodes.
    std::vector<std::string> keys;
    for (const auto& [name, value] : *object) keys.push_back(name);
    for (const std::string& name : keys) {
        JsonValue* node = MutableNode(table, name);
        if (!node) continue;
        int32_t asInt = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), asInt);
        // The whole name must be a number that fits: "20100" counts, "20100x" does not.
        const bool numeric = !name.empty() && error == std::errc() && end == name.data() + name.size();
        if (numeric && Module01IdList::Contains(asInt)) continue;
        // Written before the filters below, so a node they leave out still gets its name as map
        // id.
        node->AsObject().Set(n::kInstanceKeyMapId, name);
        if (numeric) {
            const JsonValue* own = Record(node, asInt);
            // Only a record that says so hides the map: a node without a record of its own yet
            // stays in.
            if (own && RecordField(own, 5) < 1) continue;
        }
        if (name == n::kInstanceExcludedMember) continue;
        // The first tier's level decides; higher tiers do not keep a map out.
        if (InstanceRules::TierLevel(node, 1) > ownLevel) continue;
        const bool hasAttempts = ConfigPath::GetInt(node, n::kInstanceKeyRemaining) >= 1;
        if (ConfigPath::GetString(node, n::kInstanceKeyKind).value_or("") == kindA) {
            out.a.push_back(name);
            out.newA.push_back(hasAttempts);
        } else if (InstanceTabs::PanelOf(name) == 0 && name != n::kInstanceSpecialNodeB &&
                   name != n::kInstanceSpecialNodeC && name != InstanceTabs::ListA() && numeric) {
            out.b.push_back(name);
            if (InstanceRules::SameHundred(asInt, pendingId)) out.listBPending = true;
            out.newB.push_back(hasAttempts);
        }
    }
    return out;
}

// ---------------------------------------------------------------- rules

int32_t InstanceRules::TierRecordId(int32_t mapId, int32_t tier) {
    if (tier == 3 && (mapId == 20100 || mapId == 20500 || mapId == 20800)) return mapId + 40;
    return mapId + 10 * tier;
}

int32_t InstanceRules::SweepRecordId(int32_t mapId, int32_t tier) {
    // Looks at the sum instead of the map and tier: 20100 with tier 3 gives 20130 and becomes
    // 20140, as in TierRecordId.
    const int32_t key = mapId + 10 * tier;
    if (key == 20130 || key == 20530 || key == 20830) return key + 10;
    return key;
}

int32_t InstanceRules::TierLevel(const JsonValue* node, int32_t k) {
    return ConfigPath::GetInt(node, std::string(n::kInstanceKeyTierLevel) + Key(k));
}

// Returns a zero-based tier. With levels 10, 30, 50 and 70, a player at 55 gets 2. The first
// tier's level is not tested, so 0 does not prove that even that one is open.
int32_t InstanceRules::UnlockedTier(int32_t level, const JsonValue* node) {
    int32_t t = level >= TierLevel(node, 2) ? 1 : 0;
    if (level >= TierLevel(node, 3)) t = 2;
    if (level >= TierLevel(node, 4)) t = 3;
    return t;
}

int32_t InstanceRules::LastReachedTier(int32_t level, const JsonValue* node) {
    int32_t tier = 0;
    // The highest tier whose level is met wins, as k runs upwards: with the same levels, 55 last
    // matches at k = 3 and gives 2.
    for (int32_t k = 1; k <= 4; ++k)
        if (level >= TierLevel(node, k)) tier = k - 1;
    return tier;
}

// The sum of count prices that start at base and rise by step: 3 at base 10 and step 5 cost 10 +
// 15 + 20 = 45, here 30 + 5 * 3 * 2 / 2. The product is even, so the halving loses nothing.
int64_t InstanceRules::TotalCost(int32_t count, int32_t base, int32_t step) {
    if (count < 1) return 0;
    const int64_t c = count;
    return c * base + int64_t(step) * c * (c - 1) / 2;
}

std::string InstanceRules::LevelText(int32_t v) {
    // Above 1000 the thousands and the rest fill the format separately: 2050 gives 2 and 50.
    if (v > 1000)
        return FormatIndexedSafe(framework::TextTable::GetText(n::kInstanceTextLevelFormat),
                                 {Key(v / 1000), Key(v % 1000)});
    // 1000 itself: tier 1, level 0 reads better as the full level than as 0.
    return Key(v) + framework::TextTable::GetText(n::kInstanceTextLevelUnit);
}

// Tiers count from 1 here but their text keys from 0, so tier 1 reads the key ending in 0.
std::string InstanceRules::TierName(int32_t tierIndex) {
    if (tierIndex < 1 || tierIndex > 4) return "";
    return framework::TextTable::GetText(std::string(n::kInstanceTextTier) + Key(tierIndex - 1));
}

// Uses the same 1 to 4 as TierName: green, cyan, magenta and red, with white for any other index.
engine::Color InstanceRules::TierColor(int32_t tierIndex) {
    switch (tierIndex) {
        case 1:
            return engine::Color(62 / 255.0f, 205 / 255.0f, 34 / 255.0f, 1);
        case 2:
            return engine::Color(32 / 255.0f, 220 / 255.0f, 222 / 255.0f, 1);
        case 3:
            return engine::Color(236 / 255.0f, 38 / 255.0f, 234 / 255.0f, 1);
        case 4:
            return engine::Color(234 / 255.0f, 26 / 255.0f, 26 / 255.0f, 1);
        default:
            return engine::Color(1, 1, 1, 1);
    }
}

// The x of the first cell in a row centred on 0 with cells 93 apart. Three cells start at -93
// (-93, 0, 93), four at -139.5, since an even row has its middle between two cells.
float InstanceRules::RewardRowX(int32_t count) {
    const int32_t half = count / 2;
    if (count % 2 == 1) return -float(half) * 93.0f;
    return -93.0f * (float(half) - 1 + 0.5f);
}

std::string InstanceRules::FormatPower(int32_t v) {
    // From 1000 on the value is split for the format: 12345 gives 12 and 345, while 999 is shown
    // as it is.
    if (v >= 1000 || v <= -1000)
        return framework::FormatIndexedSafe(framework::TextTable::GetTextById(kPowerFormat),
                                            {Key(v / 1000), Key(v % 1000)});
    return Key(v);
}

// The last return takes everything between and below the two tested ranges, so 508000090 and
// 508000084 both give 508000010. KindTextIndex uses the same bounds and must change with it.
int32_t InstanceRules::KindIconId(int32_t e) {
    if (e >= 508000085 && e <= 508000088) return 508000009;
    if (e > 508000092) return 508000011;
    return 508000010;
}

int32_t InstanceRules::KindTextIndex(int32_t e) {
    if (e >= 508000085 && e <= 508000088) return 1;
    if (e > 508000092) return 3;
    return 2;
}

// 125 seconds give 2 and 5.
std::pair<int32_t, int32_t> InstanceRules::MinutesSeconds(int32_t seconds) { return {seconds / 60, seconds % 60}; }

}  // namespace features
