/*
 * Joins the configuration table with the item catalog to tell which pieces an entry has, which are
 * held and which still wait to be placed, and drives the alpha of the held piece sprites. All
 * state is static and shared by the module's views: the cached table, the marked ids, the sprite
 * handles and the pulse settings. StartPulse stores the range and then registers PulseTick on the
 * main channel; each tick gives one common alpha to the sprites that AddPieceSprite collected.
 */
#include "features/module47/Module47Data.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "features/items/ItemCatalog.h"
#include "features/module47/Module47Names.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ConfigTables.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "uikit/UIElement.h"

namespace features {

namespace {

namespace n = names;

// Returned by reference, so that GetTable can fill the cache and ResetForTests can empty it.
std::shared_ptr<const framework::JsonValue>& CachedTable() {
    static std::shared_ptr<const framework::JsonValue> table;
    return table;
}

std::shared_ptr<framework::EventChannel> Main() { return framework::EventChannels::Get(framework::kMainChannelName); }

int32_t HeldCount(const Module47Data::ItemPtr& item) { return item ? item->count : 0; }

int32_t IdOf(const Module47Data::ItemPtr& item) {
    if (!item) return 0;
    return int32_t(ui::ConfigPath::ParseInteger(item->IdText, INT32_MIN, INT32_MAX));
}

}  // namespace

int32_t Module47Data::pulseCounter = 0;

bool Module47Entry::HasPlaced(int32_t index) const {
    return std::find(placed.begin(), placed.end(), index) != placed.end();
}

// A failed load or a table that is not an object leaves the cache empty, so the next call asks
// again. The pointer is borrowed from the cache; callers must not free it.
const framework::JsonValue* Module47Data::GetTable() {
    auto& table = CachedTable();
    if (!table) {
        auto loaded = framework::ConfigTables::Instance().Get(n::kModule47ConfigTable);
        if (loaded && loaded->IsObject()) table = loaded;
    }
    return table.get();
}

const framework::JsonValue* Module47Data::Row(int32_t entryId) {
    const framework::JsonValue* row = ui::ConfigPath::GetNode(GetTable(), std::to_string(entryId));
    return row && row->IsObject() ? row : nullptr;
}

const framework::JsonValue* Module47Data::PiecePositions(int32_t entryId) {
    const framework::JsonValue* node =
        ui::ConfigPath::GetNode(GetTable(), std::to_string(entryId) + n::kModule47PiecesSuffix);
    return node && node->IsArray() ? node : nullptr;
}

int32_t Module47Data::PieceCount(int32_t entryId) {
    const framework::JsonValue* positions = PiecePositions(entryId);
    return positions ? int32_t(positions->AsArray().size()) : 0;
}

std::vector<Module47Data::ItemPtr> Module47Data::GetPieceItems(int32_t entryId) {
    std::vector<ItemPtr> items;
    const int32_t count = PieceCount(entryId);
    for (int32_t i = 1; i <= count; ++i) {
        // Added in 64 bits, so an id near the int32 limit cannot overflow. Entry 200100 with seven
        // positions gives 200101 to 200107.
        const std::string id = std::to_string(int64_t(entryId) + i);
        ItemPtr item = ItemCatalog::Instance().CreateItem(id);
        if (!item) {
            // Not in the bag (or no bag yet): the piece as the item table
            // describes it, held 0 times.
            item = ui::ItemUtil::GetItemDataFor(id);
            if (!item) {
                item = std::make_shared<framework::ItemData>();
                item->IdText = id;
            }
            item->count = 0;
        }
        items.push_back(item);
    }
    return items;
}

// Runs over the fixed indices 1 to 7 and does not consult the table, unlike GetPieceItems.
std::vector<int32_t> Module47Data::OwnedPieceIds(int32_t entryId) {
    std::vector<int32_t> ids;
    for (int32_t i = 1; i <= 7; ++i) {
        ItemPtr item = ItemCatalog::Instance().CreateItem(std::to_string(int64_t(entryId) + i));
        if (HeldCount(item) != 0) ids.push_back(IdOf(item));
    }
    return ids;
}

bool Module47Data::HasOwnedPieces(int32_t entryId) {
    for (const ItemPtr& item : GetPieceItems(entryId))
        if (HeldCount(item) >= 1) return true;
    return false;
}

// Compares full piece ids: entry 200100 with k = 3 looks for 200103 among the held ones.
bool Module47Data::HasPiece(int32_t entryId, int32_t k) {
    const std::vector<int32_t> owned = OwnedPieceIds(entryId);
    return std::find(owned.begin(), owned.end(), GroupOf(entryId) + k) != owned.end();
}

// Item i is piece i + 1, the numbering that `placed` uses. With pieces 1 and 3 placed, a held
// piece 3 is not pending, but a held piece 2 is.
bool Module47Data::HasPendingPiece(const Module47Entry& entry) {
    const std::vector<ItemPtr> items = GetPieceItems(entry.id);
    for (size_t i = 0; i < items.size(); ++i) {
        if (HeldCount(items[i]) < 1) continue;
        if (!entry.HasPlaced(int32_t(i) + 1) || entry.completed == 1) return true;
    }
    return false;
}

bool Module47Data::IsMarked(int32_t entryId) {
    return std::find(markedIds.begin(), markedIds.end(), entryId) != markedIds.end();
}

void Module47Data::AddPieceSprite(uikit::UIElement* sprite) {
    if (sprite) pieceSprites.emplace_back(sprite);
}

void Module47Data::ClearPieceSprites() { pieceSprites.clear(); }

// The settings are stored before the listener is added, so the first tick already uses them. The
// counter is not reset: the wave goes on from its last phase.
void Module47Data::StartPulse(float min, float max, float period) {
    pulseMin = min;
    pulseMax = max;
    pulsePeriod = period;
    Main()->AddListener(1, 2147483647, framework::ChannelListener(&Module47Data::PulseTick));
}

void Module47Data::StopPulse() { Main()->RemoveListener(framework::ChannelListener(&Module47Data::PulseTick)); }

// Counts 30 ticks as a second and maps the sine from -1..1 to min..max. With 0.1, 1.0 and a period
// of 2, tick 0 gives 0.55, tick 15 gives 1.0 and tick 45 gives 0.1.
float Module47Data::PulseAlpha(int32_t counter, float min, float max, float period) {
    const float seconds = float(counter) / 30.0f;
    const double s = std::sin(double(seconds) * 2.0 * std::numbers::pi / double(period));
    return float(double(min) + (s * 0.5 + 0.5) * double(max - min));
}

// The counter advances even without sprites, so a sprite added later joins the common phase.
void Module47Data::PulseTick() {
    const int32_t c = pulseCounter++;
    // A zero period would divide by zero: the pulse then holds its top.
    const float alpha = pulsePeriod == 0 ? pulseMax : PulseAlpha(c, pulseMin, pulseMax, pulsePeriod);
    for (const auto& handle : pieceSprites)
        if (auto* sprite = dynamic_cast<uikit::UIElement*>(handle.get())) sprite->SetAlpha(alpha);
}

void Module47Data::ResetForTests() {
    CachedTable().reset();
    markedIds.clear();
    pieceSprites.clear();
    pulseCounter = 0;
    pulseMin = pulseMax = pulsePeriod = 0;
}

}  // namespace features
