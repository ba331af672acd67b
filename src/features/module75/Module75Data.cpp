/*
 * Keeps the own character's player lists and the operations that search, grow and shrink them.
 * Each operation reaches its list through OwnModule75State, so without an own character lookups
 * find nothing and additions are dropped. A removal runs in two steps: ids wait in a pending
 * vector, then a RemovePending call takes their records out and returns them, and AddToKindList
 * can put that result into another list. Changes to the lists are announced through AppFacade. The
 * state has no locking and belongs to the main thread.
 */
#include "features/module75/Module75Data.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "features/module75/Module75Names.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "ui/UIFactory.h"
#include "uikit/UIAtlasSprite.h"

namespace features {

namespace {

using framework::AppFacade;

// The own list of each kind the operations below use; none without an own
// character.
Module75List* OwnList(Module75List Module75State::*list) {
    // The list is named by a pointer to member, so one lookup serves every list. The result points
    // into the own character's state, so it is fetched per operation and not stored.
    Module75State* state = OwnModule75State();
    return state ? &(state->*list) : nullptr;
}

// Null entries in a list are passed over, and a null list contains nothing.
bool Contains(const Module75List* list, int64_t id) {
    if (!list) return false;
    return std::any_of(list->begin(), list->end(), [id](const Module75Record& r) { return r && r->Id == id; });
}

Module75Record Take(Module75List* list, int64_t id) {
    if (!list) return nullptr;
    auto it = std::find_if(list->begin(), list->end(), [id](const Module75Record& r) { return r && r->Id == id; });
    if (it == list->end()) return nullptr;
    // The shared pointer is copied before the erase, which destroys the list's entry and
    // invalidates the iterator. The caller thus gets the same record object, and the remaining
    // records keep their order.
    Module75Record record = *it;
    list->erase(it);
    return record;
}

// The result has one entry per pending id, in the same order: with 7 and 9 pending and only 9
// listed, it is a null followed by the record of 9. Callers must allow for the nulls, as
// AddToKindList does. The notification goes out even when no id was found.
Module75List RemovePending(std::vector<int64_t>& pending, Module75Record (*take)(int64_t),
                           const framework::NotificationDef<>& shrunk) {
    Module75List result;
    if (pending.empty()) return result;
    result.reserve(pending.size());
    for (int64_t id : pending) result.push_back(take(id));
    // Cleared before the notification goes out, so its handlers find no ids pending and a repeated
    // call returns an empty result.
    pending.clear();
    framework::Send(AppFacade::Instance(), shrunk);
    return result;
}

}  // namespace

Module75State& Module75StateOf(framework::PlayerData& player) { return player.Modules.Get<Module75State>(); }

Module75State* OwnModule75State() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? &Module75StateOf(*own) : nullptr;
}

// The one instance is made on the first call and lives until the program ends.
Module75Status& Module75Status::Instance() {
    static Module75Status status;
    return status;
}

bool Module75Helper::IsInList1(int64_t id) { return Contains(OwnList(&Module75State::list1), id); }
bool Module75Helper::IsInList3(int64_t id) { return Contains(OwnList(&Module75State::list3), id); }

Module75Record Module75Helper::TakeFromList1(int64_t id) { return Take(OwnList(&Module75State::list1), id); }
Module75Record Module75Helper::TakeFromList3(int64_t id) { return Take(OwnList(&Module75State::list3), id); }
Module75Record Module75Helper::TakeFromListSpare(int64_t id) { return Take(OwnList(&Module75State::listSpare), id); }

Module75List Module75Helper::RemovePendingFromList1() {
    return RemovePending(pendingList1, &TakeFromList1, Module75Note::List1Shrunk);
}
Module75List Module75Helper::RemovePendingFromList3() {
    return RemovePending(pendingList3, &TakeFromList3, Module75Note::List3Shrunk);
}
Module75List Module75Helper::RemovePendingFromListSpare() {
    return RemovePending(pendingListSpare, &TakeFromListSpare, Module75Note::ListSpareShrunk);
}

// The kinds are plain static variables, not constants, so they can't be case labels and are
// compared one by one. Unlike AddToList1, this doesn't look for an id already listed: adding a
// record twice lists it twice.
void Module75Helper::AddToKindList(const Module75List& records, int32_t kind) {
    Module75List Module75State::*list = nullptr;
    const framework::NotificationDef<>* changed = nullptr;
    if (kind == kind1) {
        list = &Module75State::list1;
        changed = &Module75Note::List1Changed;
    } else if (kind == kind3) {
        list = &Module75State::list3;
        changed = &Module75Note::List3Changed;
    } else if (kind == kind5) {
        list = &Module75State::list5;
        changed = &Module75Note::List5Changed;
    } else {
        return;
    }
    for (const Module75Record& record : records) {
        if (!record) continue;
        // Looked up anew for each record, so that no list pointer is kept across the notification
        // sent for the record before.
        Module75List* target = OwnList(list);
        if (!target) return;
        target->push_back(record);
        framework::Send(AppFacade::Instance(), *changed);
    }
}

void Module75Helper::AddToList1(const Module75Record& record) {
    if (record && !IsInList1(record->Id)) {
        if (Module75List* list1 = OwnList(&Module75State::list1)) {
            list1->push_back(record);
            framework::Send(AppFacade::Instance(), Module75Note::List1Changed);
        }
    }
    // Outside the condition, so a null record or one already listed also uses up the flag.
    addDetailsToList1 = false;
}

// Mind the order of the whole-number arguments: z, width, x, height, y, depth. Swapping two of
// them still compiles.
void Module75Helper::CreateWidget(engine::GameObject* parent, bool active, int32_t z, int32_t width, int32_t x,
                                  int32_t height, int32_t y, int32_t depth) {
    if (!parent) return;
    if (!marker) marker = ui::UIFactory::CreateButton(parent, names::kModule75MarkerSprite, 0, 0);
    if (!marker) return;
    engine::GameObject* go = marker->gameObject();
    // The shared marker leaves its last parent first; position, size, depth and scale are then all
    // set again, so nothing from its previous place carries over.
    go->transform()->SetParent(nullptr);
    go->transform()->SetParent(parent->transform(), false);
    go->SetActive(active);
    go->transform()->SetLocalPosition(engine::Vector3(float(x), float(y), float(z)));
    marker->SetDimensions(width, height);
    marker->SetDepth(depth);
    go->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
}

void Module75Helper::PostListNotification(int64_t id, int32_t kind) {
    Module75BodyTable body;
    body[names::kModule75IdsKey] = engine::Value(std::vector<int64_t>{id});
    // The kind must be boxed as int32_t, because the proxy sends nothing for a body without an
    // int32 kind.
    body[names::kModule75KindKey] = engine::Value(kind);
    framework::Send(AppFacade::Instance(), Module75Note::AddToList, std::move(body));
}

void Module75Helper::ResetForTests() {
    pendingList1.clear();
    pendingList3.clear();
    pendingListSpare.clear();
    lastRemoveKind = 0;
    currentPage = 0;
    searchSelection = nullptr;
    addDetailsToList1 = false;
    marker = {};
    pageDepth = 0;
    routeTarget = engine::Value();
    // The status lives outside this class but is reset too, since a value other than 0 changes
    // what a tap on a cell's action button does.
    Module75Status::Instance().value = 0;
}

}  // namespace features
