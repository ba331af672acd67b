/*
 * Keeps Module53's shared state in static members and supplies the functions that fill, look up
 * and reset it. A row list comes in through TakeRows, which rebuilds the list and the id map
 * together and may choose the current row; GetRow and SpawnLinkedActor then work from that map.
 * Detail messages are flattened into Module53Detail, with their nested records copied by
 * ShareRecords. Module53RecordStore holds the same record pointers in a list and in a slot map, so
 * changes have to go through Put and Remove to keep the two in step.
 */
#include "features/module53/Module53Data.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Service.h"
#include "features/config/ConfigCache.h"
#include "features/guidance/GuideSession.h"
#include "features/messages/MessageCopy.h"
#include "features/module29/ChainedFeatureSwitches.h"
#include "features/module53/Module53Names.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "net/messages/Msg0099.h"
#include "net/messages/Msg0124.h"
#include "net/messages/Msg0604.h"
#include "net/messages/Msg1013.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1030.h"
#include "net/messages/Msg1031.h"
#include "scene/entity/CompanionActors.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/EntityRegistry.h"

namespace features {

namespace {
namespace n = names;
}

Module53Row ShareRow(const net::Msg1030& r) { return CopyMessage(r); }

Module53Record ShareRecord(const net::Msg1031& r) { return CopyMessage(r); }

void ActionLock::SendModule53CostQuery(int32_t itemId, int32_t count, int32_t amount) {
    auto m = std::make_shared<net::Msg0604>();
    auto item = std::make_unique<net::Msg1014>();
    item->index = itemId;  // field 1: the item id, field 2: the count
    item->itemId = count;
    // The move leaves item empty, so its fields have to be set above this line.
    m->items.push_back(std::move(item));
    m->price = std::make_unique<net::Msg1013>();
    m->price->amount = amount;
    framework::Send(framework::AppFacade::Instance(), PriceQueryNote::PriceQueryRequest, m);
}

std::shared_ptr<Module53Detail> Module53Detail::FromFull(const net::Msg0099& m) {
    auto d = std::make_shared<Module53Detail>();
    d->name = m.name;
    d->id = m.id;
    d->value11 = m.value11;
    d->value2 = m.kind;
    d->value4 = m.deployed;
    d->value5 = m.valueB;
    d->value6 = m.valueA;
    d->value7 = m.score;
    d->value12 = m.pipTotalA;
    d->value13 = m.pipTotalB;
    d->value14 = m.pipTotalC;
    // The three attributes do not follow the numbering: value9 takes attrC and value10 takes
    // attrB. Readers that want A, B, C must use value8, value10, value9, as the detail page's
    // FillTexts does.
    d->value8 = m.attrA;
    d->value9 = m.attrC;
    d->value10 = m.attrB;
    d->value16 = m.statA;
    d->value17 = m.statB;
    d->value18 = m.statC;
    d->value19 = m.tableValueA;
    d->value20 = m.tableValueB;
    d->value21 = m.tableValueC;
    d->value22 = m.progress;
    d->value23 = m.progressMax;
    d->value24 = m.unlockedSlots;
    d->value26 = m.bonus;
    d->value27 = m.refuseFlagB;
    d->entries = ShareRecords(m.entries);
    return d;
}

// Leaves value4, value5, value16 to value21, value24, value26, value27 and entries at their
// defaults, so a zero there does not mean that the server sent zero.
std::shared_ptr<Module53Detail> Module53Detail::FromShort(const net::Msg0124& m) {
    auto d = std::make_shared<Module53Detail>();
    d->name = m.name;
    d->id = m.id;
    d->value11 = m.value11;
    d->value2 = m.kind;
    d->value6 = m.valueA;
    d->value7 = m.score;
    d->value12 = m.pipTotalA;
    d->value13 = m.pipTotalB;
    d->value14 = m.pipTotalC;
    d->value8 = m.attrA;
    d->value9 = m.attrC;
    d->value10 = m.attrB;
    d->value22 = m.progress;
    d->value23 = m.progressMax;
    return d;
}

Module53Row Module53Data::GetRow(int64_t id) {
    auto it = rowsById.find(id);
    return it == rowsById.end() ? nullptr : it->second;
}

int32_t Module53Data::DisplayIdOf(int32_t templateId) {
    return ui::ConfigPath::GetInt(ConfigCache::Table5(), std::to_string(templateId) + n::kModule53DisplayIdKey);
}

// One pass finds both indexes. Equal high scores keep the first row, equal low scores the last: 5,
// 3, 3, 9 gives {3, 2}. A row that raises the high is not tested as the low, and an empty list
// gives {0, 0}.
std::pair<int32_t, int32_t> Module53Data::ScoreIndexes(const std::vector<Module53Row>& list) {
    int32_t high = 0, highValue = 0, low = 0;
    int32_t lowValue = !list.empty() && list[0] ? list[0]->score : 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) continue;
        const int32_t v = list[i]->score;
        if (v > highValue) {
            high = int32_t(i);
            highValue = v;
        } else if (v <= lowValue) {
            low = int32_t(i);
            lowValue = v;
        }
    }
    return {high, low};
}

void Module53Data::TakeRows(const std::vector<Module53Row>& list) {
    rowsByIdCreated = true;
    rowsById.clear();
    std::vector<Module53Row> fresh;
    int64_t candidateId = 0;
    int32_t candidateDisplay = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const Module53Row& row = list[i];
        if (!row) continue;
        rowsById[row->rowId] = row;
        fresh.push_back(row);
        // The first entry is only a fallback; each later preferred row overwrites it, so the last
        // one wins.
        if (i == 0 || row->preferred == 1) {
            candidateId = row->rowId;
            candidateDisplay = DisplayIdOf(row->templateId);
        }
    }
    // Has to come before the guide step: null entries are gone from rows, so the score indexes
    // count positions in rows and not in the incoming list.
    rows = fresh;
    // The row guide marks the best and the weakest row.
    if (GuideSession::IsCurrent(std::string(n::kModule53RowGuideStep))) {
        const auto [high, low] = ScoreIndexes(rows);
        GuideSession::targetItem = std::to_string(high);
        GuideSession::entryId = std::to_string(low);
    }
    // Zero means that no row is current. An id chosen earlier is kept, so a new list does not move
    // the selection.
    if (currentId == 0) {
        currentChosen = true;
        currentId = candidateId;
        displayId = candidateDisplay;
    }
    // Runs last so that an empty list clears even a current id kept from before.
    if (fresh.empty()) {
        currentId = 0;
        displayId = 0;
    }
}

// Returning currentId to zero lets the next TakeRows choose a row again. The rows, the id map and
// the detail record stay as they are.
void Module53Data::ResetOnClose() {
    currentChosen = false;
    currentId = 0;
    displayId = n::kModule53DefaultDisplayId;
    linkedPanel = {};
}

void Module53Data::SpawnLinkedActor(int64_t id) {
    Module53Row row = GetRow(id);
    if (!row) {
        currentId = id;
        return;
    }
    // The row's linked actor, owned by the own character; the values the
    // server's record gives other linked actors: the row's level, no map
    // point, the normal speed.
    auto data = std::make_shared<scene::LinkedActorData>();
    data->EntityId = id;
    data->ConfigKey = std::to_string(row->templateId);
    data->ModelName =
        ui::ConfigPath::GetString(ConfigCache::Table5(), std::to_string(row->templateId) + n::kModule53DisplayIdKey);
    data->ExtraText = row->name;
    data->grade = data->level = row->value3;
    data->speed = 1.0;
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    // Owner id 0 stands for the case that there is no local player yet.
    data->ownerId = own ? own->EntityId : 0;
    data->ownCompanion = true;
    ui::EntityRegistry::CreateLinkedActor(data, data->ownerId, true);
}

// Static members live as long as the process, so without this one test's rows, selection or busy
// lock would carry over into the next.
void Module53Data::ResetForTests() {
    currentId = 0;
    selectValue = 0;
    displayId = n::kModule53DefaultDisplayId;
    currentChosen = false;
    rowsById.clear();
    rowsByIdCreated = false;
    linkedPanel = {};
    optionToggleState = false;
    detail.reset();
    rows.clear();
    selectedKind = 0;
    selectionFrame = {};
    ActionLock::busy = false;
}

void Module53Current::ResetForTests() {
    rowSelection.reset();
    slotRecords.clear();
    slotSelection.reset();
    selected.reset();
    entries.clear();
}

// A record whose slot is already stored replaces the old one at the same list position, so the
// insertion order holds; a new slot goes to the end. A null record is ignored.
void Module53RecordStore::Put(const Module53Record& record) {
    if (!record) return;
    bySlot[record->slot] = record;
    bool replaced = false;
    for (auto& r : records) {
        if (r && r->slot == record->slot) {
            r = record;
            replaced = true;
        }
    }
    if (!replaced) records.push_back(record);
}

void Module53RecordStore::Remove(int32_t slot) {
    records.erase(
        std::remove_if(records.begin(), records.end(), [&](const Module53Record& r) { return r && r->slot == slot; }),
        records.end());
    bySlot.erase(slot);
}

void Module53RecordStore::ResetForTests() {
    records.clear();
    bySlot.clear();
    ShowModels = false;
    Current.reset();
    HiddenObject = {};
    Chosen.clear();
}

std::string Module53Util::TotalAmount(int32_t id, int32_t level, int32_t start) {
    int64_t total = start;
    if (level < 2) return std::to_string(start);
    // The level itself is not counted. For level 3 and start 10 the keys end in 2 and 1;
    // configured amounts of 20 and 5 would give "35". The sum is 64-bit, so adding many levels
    // does not overflow 32 bits.
    for (int32_t k = level - 1; k >= 1; --k)
        total += ui::ConfigPath::GetInt(ConfigCache::Table4(),
                                        std::to_string(id) + n::kModule53RecordStoreSeparator + std::to_string(k));
    return std::to_string(total);
}

// ---------------------------------------------------------------- action lock services

namespace {
class ActionLockSwitches final : public ChainedFeatureSwitches {
public:
    using ChainedFeatureSwitches::ChainedFeatureSwitches;
    // Frees the action lock first, then runs the base class's handling; leaving out the base call
    // would cut that handling off.
    void ClearRequestPending() override {
        ActionLock::busy = false;
        ChainedFeatureSwitches::ClearRequestPending();
    }
};
}  // namespace

void InstallActionLockServices() { ChainedFeatureSwitches::InstallLink<ActionLockSwitches>(); }

}  // namespace features
