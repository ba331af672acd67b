/*
 * Keeps Module03's entries, sorted into one list per tab, and works out their state and the tabs'
 * badges. Entries are made from network messages by From, then completed with name, value and kind
 * from the config table when a list is stored. Listed and tracked entries are held apart, and both
 * are created on first use. Storing adds to what a list already holds.
 */
#include "features/module03/Module03Data.h"

#include <charconv>

#include "engine/core/Log.h"
#include "features/module03/Module03Names.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ConfigTables.h"
#include "net/messages/Msg1011.h"
#include "net/messages/Msg1059.h"
#include "net/messages/Msg1089.h"
#include "ui/util/ConfigPath.h"

namespace features {

namespace {

namespace n = names;

// The own character's level (the level lock of kind-2 entries); 0 before
// the own character is known.
int32_t OwnLevel() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->Level : 0;
}

// Holds the instance in one place, so that ResetForTests can drop it and the next Instance call
// makes a new one.
std::unique_ptr<Module03Data>& Slot() {
    static std::unique_ptr<Module03Data> instance;
    return instance;
}

// The static pointer keeps the table alive for the caller. It is replaced on each call, so the
// result should be used at once and not stored.
const framework::JsonValue* Table() {
    static std::shared_ptr<const framework::JsonValue> kept;
    kept = framework::ConfigTables::Instance().Get(n::kModule03EntryTable);
    return kept.get();
}

std::string Path(int32_t id, const char* suffix) { return std::to_string(id) + suffix; }

// Reads the leading digits of a table text: "12a" gives 12. A missing text, one that starts with
// no number or one too large for 32 bits gives 0.
int32_t Number(int32_t id, const char* suffix) {
    const std::string text = ui::ConfigPath::GetString(Table(), Path(id, suffix)).value_or("");
    int32_t v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

// Room in each tab's list for the entries of the tab, so that a long list
// is moved in once.
void ReserveByTab(Module03Data::Lists& lists, const std::vector<Module03Entry>& list) {
    std::array<size_t, Module03Data::TabCount> counts{};
    for (const Module03Entry& e : list)
        if (e.Tab >= 0 && e.Tab < Module03Data::TabCount) ++counts[size_t(e.Tab)];
    for (size_t t = 0; t < counts.size(); ++t) lists[t].reserve(lists[t].size() + counts[t]);
}

}  // namespace

// Copies only what the message carries. Name, ConfigValue and Kind come later from the table, and
// absent track or position data leave their fields empty.
Module03Entry Module03Entry::From(const net::Msg1089& m) {
    Module03Entry e;
    e.Id = m.id;
    e.EndFlag = m.endFlag;
    e.Seconds = m.seconds;
    if (m.trackInfo) e.TrackInfo = m.trackInfo->entityId;
    e.Note = m.note;
    e.DetailId = m.detailId;
    e.Tab = m.tab;
    e.TargetMapId = m.targetMapId;
    if (m.position) e.Position = std::array<int32_t, 2>{m.position->x, m.position->y};
    e.Count = m.count;
    e.Blocked = m.blocked;
    return e;
}

Module03Data& Module03Data::Instance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new Module03Data());
    return *slot;
}

// References taken from Instance before this call are invalid afterwards.
void Module03Data::ResetForTests() {
    Slot().reset();
    SelectedKind = 0;
    Badges = {};
    PanelBadges = {};
}

Module03Data::Lists& Module03Data::EntriesByKind() {
    if (!entries_) entries_.emplace();
    return *entries_;
}

Module03Data::Lists& Module03Data::TrackedByKind() {
    if (!tracked_) tracked_.emplace();
    return *tracked_;
}

bool Module03Data::StoreEntryList(std::vector<Module03Entry> list) {
    TimeBase = framework::SceneContext::ServerTime;
    Lists& lists = EntriesByKind();
    ReserveByTab(lists, list);
    bool ok = true;
    // Entries of one id in a row read the id's table values once.
    const Module03Entry* previous = nullptr;
    // Lives outside the loop because it is not stored in the entry: a following entry of the same
    // id still needs it.
    int32_t level = 0;
    for (Module03Entry& e : list) {
        if (e.Tab < 0 || e.Tab >= TabCount) {
            engine::Debug::LogError("Module03: an entry on tab " + std::to_string(e.Tab) + ", outside the six tabs");
            ok = false;
            // The rest of the list is dropped, but the entries before it stay stored and the
            // badges are still updated.
            break;
        }
        if (previous && previous->Id == e.Id) {
            e.Name = previous->Name;
            e.ConfigValue = previous->ConfigValue;
            e.Kind = previous->Kind;
        } else {
            e.Name = ui::ConfigPath::GetString(Table(), Path(e.Id, n::kModule03NamePath)).value_or("");
            e.ConfigValue = Number(e.Id, n::kModule03ValuePath);
            e.Kind = Number(e.Id, n::kModule03KindPath);
            level = e.Kind == 2 ? Number(e.Id, n::kModule03LevelPath) : 0;
        }
        // The later rule wins. A kind-2 entry with EndFlag 1, Count 0 and level 40 needed by a
        // level 30 character goes from 1 to 0 and ends at 2.
        if (e.EndFlag >= 1) e.State = 1;
        if (e.Kind == 2) {
            if (e.Count == 0) e.State = 0;
            if (OwnLevel() < level) e.State = 2;
        }
        // Tab 3's badge goes on with an open entry, the other tabs' go off.
        if (e.State == 1 && e.Tab >= 1) PanelBadges[size_t(e.Tab)] = e.Tab == 3;
        // The entry has been moved from, so previous points to the stored one. It is read before
        // the next insertion, which could move the list.
        previous = &lists[size_t(e.Tab)].emplace_back(std::move(e));
    }
    // Tab 0 gets no badge. A tab without an open entry in this list keeps its earlier PanelBadges
    // value.
    Badges[0] = false;
    for (int32_t t = 1; t < TabCount; ++t) Badges[size_t(t)] = PanelBadges[size_t(t)];
    return ok;
}

bool Module03Data::StoreTrackList(std::vector<Module03Entry> list) {
    Lists& lists = TrackedByKind();
    ReserveByTab(lists, list);
    // Entries of one id in a row read the id's table values once.
    const Module03Entry* previous = nullptr;
    for (Module03Entry& e : list) {
        // Stops without a log message; entries already added remain.
        if (e.Tab < 0 || e.Tab >= TabCount) return false;
        if (previous && previous->Id == e.Id) {
            e.Name = previous->Name;
            e.ConfigValue = previous->ConfigValue;
        } else {
            e.Name = ui::ConfigPath::GetString(Table(), Path(e.Id, n::kModule03NamePath)).value_or("");
            e.ConfigValue = Number(e.Id, n::kModule03ValuePath);
        }
        previous = &lists[size_t(e.Tab)].emplace_back(std::move(e));
    }
    return true;
}

// Matches on EndFlag and passes over entries without TrackInfo. The first hit in tab order wins; 0
// means none.
int64_t Module03Data::FindTrackedEntity(int64_t id) {
    for (const auto& list : TrackedByKind())
        for (const Module03Entry& e : list)
            if (e.EndFlag == id && e.TrackInfo) return *e.TrackInfo;
    return 0;
}

}  // namespace features
