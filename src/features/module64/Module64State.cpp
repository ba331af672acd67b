/*
 * Converts attribute rows between the server's messages, Module64Row and the entries stored on an
 * item, and works out which items qualify and how many rows their grade opens.
 */
#include "features/module64/Module64State.h"

#include <algorithm>

#include "framework/data/DataManager.h"
#include "net/messages/Msg1113.h"
#include "net/messages/Msg1114.h"

namespace features {

bool Module64State::IsEligible(const framework::ItemData& item) { return item.quality >= MinLevel; }

// Grade 3 gives 2 rows, grades 5 and 6 both give 4, and grade 0 gives 0 instead of -1.
int32_t Module64State::ActiveRowsFor(int32_t grade) { return grade == 6 ? 4 : std::max(grade - 1, 0); }

void Module64State::ResetForTests() {
    MinLevel = 0;
    LockFlags.clear();
    ActiveRows = 5;
    ProgressMax = 10000;
}

Module64Row RowOf(const net::Msg1113& m) {
    return Module64Row{m.entryValue3, m.statIndex, m.value, m.colourIndex, m.highBound};
}

Module64Set SetOf(const net::Msg1114* m) {
    Module64Set set;
    if (!m) return set;
    // Null entries are left out, so later rows move up.
    for (const auto& r : m->entries)
        if (r) set.push_back(RowOf(*r));
    return set;
}

std::vector<framework::Module64Entry> EntriesOf(const Module64Set& set) {
    std::vector<framework::Module64Entry> entries;
    for (const Module64Row& r : set) {
        framework::Module64Entry e;
        e.StatIndex = r.statIndex;
        e.Value4 = r.quality;
        e.Value5 = r.value;
        e.Value6 = r.extra;
        entries.push_back(e);
    }
    return entries;
}

Module64Row RowOf(const framework::Module64Entry& e, bool withTag) {
    // Value5 comes before Value4 because Module64Row holds the amount ahead of the quality.
    return Module64Row{withTag ? e.Value3 : 0, e.StatIndex, e.Value5, e.Value4, e.Value6};
}

std::shared_ptr<framework::GeneralItemData> WornItem(int32_t part) {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    if (!own) return nullptr;
    auto it = own->ItemsA.find(part);
    if (it == own->ItemsA.end()) return nullptr;
    // An item of another type casts to null, the same answer as an empty part.
    return std::dynamic_pointer_cast<framework::GeneralItemData>(it->second);
}

}  // namespace features
