/*
 * Keeps the skill bar and the known skills in static state and reports changes in two ways:
 * notifications for edits of the bar, hooks for affordability, cooldowns and the guide. Edits
 * change the local state first and post afterwards, without waiting for the server; a later slot
 * list replaces the whole bar. Configuration tables are loaded on first use and kept. MaxCost
 * summarises the costs in Skills, so code that stores a skill also has to raise it.
 */
#include "features/module93/Module93Data.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "features/items/ItemRecords.h"
#include "features/module93/Module93Names.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/ConfigTables.h"
#include "scene/combat/CombatNames.h"
#include "ui/util/ConfigPath.h"

namespace features {

namespace {

namespace n = names;

// The service is looked up on each call, so hooks installed later take effect at once; until then
// the fallback's defaults answer.
IModule93Hooks& Hooks() {
    static IModule93Hooks fallback;
    IModule93Hooks* installed = engine::Service<IModule93Hooks>::Find();
    return installed ? *installed : fallback;
}

std::shared_ptr<const framework::JsonValue>& Cached(int which) {
    static std::shared_ptr<const framework::JsonValue> tables[2];
    return tables[which];
}

const framework::JsonValue* Fetch(int which, const char* name) {
    auto& cached = Cached(which);
    if (!cached) {
        auto table = framework::ConfigTables::Instance().Get(name);
        // Only a table that is an object is kept. A failed load leaves the entry empty, so the
        // next call tries again, and the caller gets null for now.
        if (table && table->IsObject()) cached = table;
    }
    return cached.get();
}

void Post(const char* name, engine::Value body) {
    framework::AppFacade::Instance().SendNotification(name, std::move(body));
}

}  // namespace

const framework::JsonValue* Module93Table::Get() { return Fetch(0, scene::combat_names::kSkillTable); }
const framework::JsonValue* Module93Table::GetSecondTable() {
    return Fetch(1, scene::combat_names::kMonsterSkillTable);
}
// Pointers handed out by Get or GetSecondTable before this call must not be used after it, as the
// cache gives up its hold on the tables.
void Module93Table::ResetForTests() {
    Cached(0).reset();
    Cached(1).reset();
    DragDepth = 0;
}

void Module93Data::ClearSkills() {
    Skills.clear();
    MaxCost = 0;
}

void Module93Data::SetSlots(std::shared_ptr<std::vector<int32_t>> slots) {
    // The caller's object itself is kept, so later edits of the bar show in the caller's list too.
    // A null list becomes a new one, so Slots stays dereferenceable.
    Slots = slots ? std::move(slots) : std::make_shared<std::vector<int32_t>>();
    if (Slots->empty()) Slots->push_back(0);
    (*Slots)[0] = Hooks().DefaultSkillId();
}

bool Module93Data::CheckSlotIndex(int32_t index) {
    // Slot 0 is refused because it belongs to the default skill. A bar of five entries accepts 1
    // to 4.
    if (index >= 1 && index < static_cast<int32_t>(Slots->size())) return true;
    engine::Debug::Log(n::kModule93BadSlotText + std::to_string(index));
    return false;
}

void Module93Data::SetSlot(int32_t index, int32_t id) {
    if (!CheckSlotIndex(index)) return;
    int32_t& slot = (*Slots)[static_cast<size_t>(index)];
    // The old id is saved before it is overwritten, since the skill leaving the slot needs its own
    // change report. Setting the id already there reports it twice.
    const int32_t old = slot;
    slot = id;
    Post(n::kModule93SetSlotNote, engine::Value(BodyTable{{n::kModule93SlotKey, index}, {n::kModule93IdKey, id}}));
    if (old >= 1) Post(n::kModule93SkillChangedNote, engine::Value(old));
    if (id >= 1) Post(n::kModule93SkillChangedNote, engine::Value(id));
}

void Module93Data::SwapSlots(int32_t i, int32_t j) {
    // Both indexes are checked before anything moves, so one bad index leaves the bar as it was
    // and posts nothing.
    if (!CheckSlotIndex(i) || !CheckSlotIndex(j)) return;
    std::swap((*Slots)[static_cast<size_t>(i)], (*Slots)[static_cast<size_t>(j)]);
    Post(n::kModule93SwapSlotsNote, engine::Value(BodyTable{{n::kModule93FirstKey, i}, {n::kModule93SecondKey, j}}));
}

void Module93Data::UpdateAffordable(int32_t value) {
    if (MaxCost <= value) {
        // The bar is refreshed once on becoming fully affordable, but on every call below that.
        // With MaxCost 30 and the flag still true, 50 calls no hook, 20 and then 10 each refresh
        // with false, and 30 refreshes once with true.
        if (AllAffordable) return;
        AllAffordable = true;
        Hooks().RefreshAffordable(true, value);
        return;
    }
    AllAffordable = false;
    Hooks().RefreshAffordable(false, value);
}

void Module93Data::SetSkillLevel(int32_t id, int32_t level) {
    auto it = Skills.find(id);
    if (it == Skills.end()) return;
    it->second.Level = level;
    int32_t cost = 0;
    try {
        if (const framework::JsonValue* table = Module93Table::Get())
            cost = ui::ConfigPath::GetInt(table, std::to_string(id) + n::kModule93CostPath + std::to_string(level));
    } catch (const std::exception&) {
        cost = 0;  // a missing cost reads as 0
    }
    it->second.Cost = cost;
    // The maximum can only rise here; a lower new cost leaves it standing until ClearSkills.
    RaiseMaxCost(cost);
}

void Module93Data::SetCoolingDown(int32_t id, bool cooling) {
    auto it = Skills.find(id);
    if (it == Skills.end()) return;
    if (cooling) {
        it->second.Ready = false;
        Hooks().StartBarCooldown(id);
        return;
    }
    // The flag is set before the guide is told, so a hook that looks at the skill already finds it
    // ready.
    it->second.Ready = true;
    if (Hooks().GuideWaitsFor(std::to_string(id))) Hooks().GuideCooldownDone(id);
}

// The search includes slot 0, and id 0 is found as soon as one slot is empty.
bool Module93Data::IsInSlots(int32_t id) { return std::find(Slots->begin(), Slots->end(), id) != Slots->end(); }

std::optional<Module93Skill> Module93Data::GetSkill(int32_t id) {
    if (id < 1) return std::nullopt;
    // The caller gets a copy; changing it does not touch Skills.
    if (auto it = Skills.find(id); it != Skills.end()) return it->second;
    Module93Skill fresh;
    fresh.Id = id;
    return fresh;
}

int32_t Module93Data::GetSlot(int32_t index) {
    // Unlike CheckSlotIndex this accepts slot 0 and logs nothing; an index out of range reads like
    // an empty slot.
    if (index < 0 || index >= static_cast<int32_t>(Slots->size())) return 0;
    return (*Slots)[static_cast<size_t>(index)];
}

bool Module93Data::IsUsable(int32_t id) {
    // Without a held id the hook's default of 0 also rules out the id of an empty slot.
    if (Blocked || id == Hooks().Module102HeldId()) return false;
    auto it = Skills.find(id);
    return it != Skills.end() && it->second.Ready && it->second.Cost < Hooks().OwnResource();
}

void Module93Data::ResetForTests() {
    Points = 0;
    MaxCost = 0;
    // A new list is made instead of emptying the old one, which a caller may still share. The
    // cached tables are reset separately by Module93Table.
    Slots = std::make_shared<std::vector<int32_t>>();
    Skills.clear();
    AllAffordable = true;
    Blocked = false;
}

}  // namespace features
