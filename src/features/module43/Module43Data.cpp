/*
 * Holds the last entry list as three groups and answers lookups in it. Fill replaces all groups at
 * once, and the lookups scan a group in arrival order, so the first match wins. The state is
 * static and shared by all readers.
 */
#include "features/module43/Module43Data.h"

#include <stdexcept>

#include "framework/mvc/Services.h"
#include "net/messages/Msg1059.h"
#include "net/messages/Msg1089.h"

namespace features {

// The message's field names differ from what they fill: endFlag gives the scene object's id, note
// the owner's name, detailId the owner's id. The group is copied unchecked; Fill tests it.
Module43Record Module43Record::From(const net::Msg1089& m) {
    Module43Record r;
    r.key = m.id;
    r.entityId = m.endFlag;
    r.secondsLeft = m.seconds;
    if (m.trackInfo) r.linkedId = m.trackInfo->entityId;
    r.ownerName = m.note;
    r.ownerId = m.detailId;
    r.group = m.tab;
    return r;
}

bool Module43Data::Fill(std::vector<Module43Record> entries) {
    arrivalTime = framework::SceneContext::ServerTime;
    for (Group& g : groups) g.emplace();
    for (Module43Record& e : entries) {
        // Widened before subtracting, so the lowest int32 cannot overflow. Group 3 gives index 2;
        // group 0 gives -1 and ends the filling.
        const int64_t index = int64_t(e.group) - 1;
        if (index < 0 || index > 2) return false;
        groups[size_t(index)]->push_back(std::move(e));
    }
    return true;
}

const Module43Data::Group& Module43Data::GetGroup(int32_t index) {
    if (index < 0 || index > 2) throw std::out_of_range("Module43Data: no group " + std::to_string(index));
    return groups[size_t(index)];
}

int64_t Module43Data::FindLinkedId(int64_t entityId) {
    if (currentGroup < 0 || currentGroup > 2) return 0;
    const Group& g = groups[size_t(currentGroup)];
    if (!g) return 0;
    for (const Module43Record& e : *g)
        if (e.entityId == entityId && e.linkedId) return *e.linkedId;
    return 0;
}

// The pointer leads into the group's vector and is dead after the next Fill or Reset, so use it at
// once.
const Module43Record* Module43Data::FindByKey(int32_t group, int32_t key) {
    const Group& g = GetGroup(group);
    if (!g) return nullptr;
    for (const Module43Record& e : *g)
        if (e.key == key) return &e;
    return nullptr;
}

void Module43Data::Reset() { groups = {}; }

void Module43Data::ResetForTests() {
    groups = {};
    currentGroup = 0;
    arrivalTime = 0;
}

}  // namespace features
