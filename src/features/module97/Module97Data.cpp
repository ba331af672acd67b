/*
 * Queues party requests that wait for an answer and answers party queries from the own character's
 * record. The queue and the entry row move together: adding a request announces the entry, and
 * removing one withdraws it once the queue is empty. Queries read the state through Own(), which
 * is null before login, so each has an answer for that case.
 */
#include "features/module97/Module97Data.h"

#include "features/module97/Module97Names.h"
#include "features/windows/EntryBar.h"
#include "features/windows/FeatureNotice.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/text/Texts.h"

namespace features {

namespace n = names;

Module97State* Module97Helper::Own() {
    auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? &Module97StateOf(*own) : nullptr;
}

void Module97Helper::AddRequest(int32_t kind, int64_t id, const std::string& name, int32_t first, int32_t second) {
    Module97Request request;
    request[n::kModule97RequestKindKey] = engine::Value(kind);
    request[n::kModule97RequestIdKey] = engine::Value(id);
    request[n::kModule97RequestNameKey] = engine::Value(name);
    request[n::kModule97RequestFirstKey] = engine::Value(first);
    request[n::kModule97RequestSecondKey] = engine::Value(second);
    PendingRequests.push_back(std::move(request));
    Module82Entry entry;
    entry.name = n::kModule97PartyEntryKind;
    // One entry kind stands for the whole queue, so RemoveRequest is what withdraws it.
    entry.removeOnTap = false;
    framework::Send(framework::AppFacade::Instance(), EntryBarNote::Add, entry);
}

// Drops at most one request: with ids 5, 7, 5 queued, RemoveRequest(5) leaves 7, 5. The break is
// needed because erase invalidates the iterator.
void Module97Helper::RemoveRequest(int64_t id) {
    for (auto it = PendingRequests.begin(); it != PendingRequests.end(); ++it) {
        auto key = it->find(n::kModule97RequestIdKey);
        if (key == it->end()) continue;
        const int64_t* queued = key->second.TryAs<int64_t>();
        if (queued && *queued == id) {
            PendingRequests.erase(it);
            break;
        }
    }
    if (PendingRequests.empty())
        framework::Send(framework::AppFacade::Instance(), EntryBarNote::Remove,
                        std::string(n::kModule97PartyEntryKind));
}

// Only the notice depends on InParty; the request sent is the same either way.
void Module97Helper::InviteOrApply(int64_t id) {
    if (!IsPartyAllowed()) {
        ShowNotice(framework::TextTable::GetText(n::kModule97TextNotHere));
        return;
    }
    const Module97State* party = Own();
    ShowNotice(
        framework::TextTable::GetText(party && party->InParty ? n::kModule97TextInParty : n::kModule97TextNoParty));
    framework::Send(framework::AppFacade::Instance(), Module97Note::SendMsg0194, id);
}

bool Module97Helper::IsPartyAllowed() {
    auto& own = framework::DataManager::Instance().LocalPlayer;
    return !own || own->MapId != n::kModule97NoPartyMap;
}

// InParty is checked first, so entries left in Members count for nothing outside a party.
bool Module97Helper::IsPartyMember(int64_t id) {
    const Module97State* party = Own();
    if (!party || !party->InParty) return false;
    for (const Module97Member& member : party->Members)
        if (member.Id == id) return true;
    return false;
}

}  // namespace features
