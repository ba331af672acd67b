// The world's quests, per role: the list, a villager's offers, taking,
// progress from kills and held items, and the hand-in with its rewards and
// the next quest. The rules (world_data.h): questmain.json gives each
// quest's goal (a monster to kill "count" times, an item to hold, or a talk)
// and the next; questreward.json its reward. A hand-in is one transaction:
// the quest handed in, its items taken, its reward and the next quest's
// offer are kept together, so a hand-in the server did not keep is still
// to hand in; one whose reward items the bag cannot hold is refused.
#include <algorithm>

#include "features/module94/Module94Names.h"
#include "features/names/FeatureNames.h"
#include "net/messages/Msg0042.h"
#include "net/messages/Msg0044.h"
#include "net/messages/Msg0045.h"
#include "net/messages/Msg0047.h"
#include "net/messages/Msg0048.h"
#include "net/messages/Msg0049.h"
#include "net/messages/Msg1018.h"
#include "net/messages/Msg1019.h"
#include "world.h"
#include "world_kit.h"

namespace devserver {

using namespace world_kit;

namespace {

namespace fn = features::names;

constexpr int32_t kNpcQuests = 45;
constexpr int32_t kTakeQuest = 42;
constexpr int32_t kHandIn = 44;

// A quest whose only task is a talk: it counts no monster and no item.
bool IsTalk(const QuestRow& row) { return row.monster == 0 && row.item == 0; }

}  // namespace

void World::QuestRoutes(Routes& routes) {
    // The quest list without a payload; the same id with one is a module's.
    Add(routes, fn::kModule94ListCommand, {&World::QuestList, false, true});
    Add(routes, kNpcQuests, {&World::QuestOffers});
    // Taking and handing in: the modules add their shows after the world's answer.
    Add(routes, kTakeQuest, {&World::TakeQuest, false, false, Turn::kBeforeScripts});
    Add(routes, kHandIn, {&World::HandIn, false, false, Turn::kBeforeScripts, fn::kModule94RewardResultReplyId});
}

void World::SendQuestUpdate(Link& link, int32_t operation, int32_t questId, int32_t state, int32_t progress) {
    net::Msg0049 m;
    m.operation = operation;
    m.quest->questId = questId;
    m.quest->state = state;
    auto o = std::make_unique<net::Msg1018>();
    o->index = 0;
    o->progress = progress;
    if (auto it = data_.quests.find(questId); it != data_.quests.end()) o->required = it->second.count;
    m.quest->objectives.push_back(std::move(o));
    Send(link, FrameOf(m));
}

void World::QuestList(Link& link, const Bytes&) {
    net::Msg0047 list;
    for (const WorldQuest& q : store_.Quests(link.roleId)) {
        if (q.state == kQuestHandedIn) continue;
        auto r = std::make_unique<net::Msg1019>();
        r->questId = q.questId;
        r->state = q.state;
        auto o = std::make_unique<net::Msg1018>();
        o->index = 0;
        o->progress = q.progress;
        if (auto it = data_.quests.find(q.questId); it != data_.quests.end()) o->required = it->second.count;
        r->objectives.push_back(std::move(o));
        list.quests.push_back(std::move(r));
    }
    Send(link, FrameOf(list));
}

void World::QuestOffers(Link& link, const Bytes& payload) {
    auto request = Read<net::Msg0045>(payload);
    if (!request) return;
    net::Msg0048 offers;
    for (WorldQuest q : store_.Quests(link.roleId)) {
        auto row = data_.quests.find(q.questId);
        if (row == data_.quests.end()) continue;
        // A taken talk is done by talking to the one it is handed in to.
        if (q.state == kQuestTaken && IsTalk(row->second) && row->second.submitNpc == request->npcId) {
            q.state = kQuestDone;
            store_.PutQuest(link.roleId, q);
            Log("role " + std::to_string(link.roleId) + " talks to " + std::to_string(request->npcId) + " for quest " +
                std::to_string(q.questId));
            SendQuestUpdate(link, 3, q.questId, q.state, q.progress);
        }
        const bool offered = q.state == kQuestOffered && row->second.acceptNpc == request->npcId;
        const bool toHandIn = q.state == kQuestDone && row->second.submitNpc == request->npcId;
        if (!offered && !toHandIn) continue;
        auto r = std::make_unique<net::Msg1019>();
        r->questId = q.questId;
        r->kind = row->second.kind;
        r->state = q.state;
        offers.quests.push_back(std::move(r));
    }
    Send(link, FrameOf(offers));
}

void World::TakeQuest(Link& link, const Bytes& payload) {
    auto request = Read<net::Msg0042>(payload);
    if (!request) return;
    auto q = store_.Quest(link.roleId, request->questId);
    auto row = data_.quests.find(request->questId);
    if (!q || q->state != kQuestOffered || row == data_.quests.end()) return;
    // Taken, every kind alike: a talk is done by the talk that follows.
    q->state = kQuestTaken;
    store_.PutQuest(link.roleId, *q);
    Log("role " + std::to_string(link.roleId) + " takes quest " + std::to_string(q->questId));
    SendQuestUpdate(link, 3, q->questId, q->state, q->progress);
    CountForQuests(link, link.roleId, 0);
}

void World::CountForQuests(Link& link, int64_t roleId, int32_t monster) {
    for (WorldQuest q : store_.Quests(roleId)) {
        if (q.state != kQuestTaken) continue;
        auto row = data_.quests.find(q.questId);
        if (row == data_.quests.end()) continue;
        const QuestRow& r = row->second;
        int32_t progress = q.progress;
        if (r.monster != 0 && monster == r.monster) ++progress;
        if (r.item != 0) progress = std::min(r.count, HeldAmount(roleId, r.item));
        if (progress == q.progress) continue;
        q.progress = std::min(progress, r.count);
        if (q.progress >= r.count) q.state = kQuestDone;
        store_.PutQuest(roleId, q);
        Log("role " + std::to_string(roleId) + ": quest " + std::to_string(q.questId) + " at " +
            std::to_string(q.progress) + " of " + std::to_string(r.count));
        SendQuestUpdate(link, 3, q.questId, q.state, q.progress);
    }
}

void World::HandIn(Link& link, const Bytes& payload) {
    auto request = Read<net::Msg0044>(payload);
    auto role = RoleOf(link);
    if (!request || !role) return;
    auto q = store_.Quest(role->id, request->questId);
    auto row = data_.quests.find(request->questId);
    if (!q || q->state != kQuestDone || row == data_.quests.end()) return;
    const QuestRow& r = row->second;
    if (r.item != 0 && HeldAmount(role->id, r.item) < r.count) return;
    auto reward = data_.rewards.find(r.reward);
    if (reward != data_.rewards.end() && !Fits(role->id, reward->second.items, {r.item, r.item != 0 ? r.count : 0})) {
        Log("role " + std::to_string(role->id) + " cannot hold the reward of quest " + std::to_string(q->questId) +
            ": the hand-in is refused");
        Send(link, MakeFrame(fn::kModule94RewardResultReplyId, fn::kCodeBagFull, {}));
        return;
    }
    if (r.item != 0) TakeItem(link, role->id, r.item, r.count);
    q->state = kQuestHandedIn;
    store_.PutQuest(role->id, *q);
    Send(link, MakeFrame(fn::kModule94RewardResultReplyId, 0, {}));
    SendQuestUpdate(link, 2, q->questId, kQuestDone, q->progress);
    Log("role " + std::to_string(role->id) + " hands in quest " + std::to_string(q->questId));
    if (reward != data_.rewards.end()) {
        for (size_t k = 0; k < reward->second.wallet.size(); ++k) role->wallet[k] += reward->second.wallet[k];
        store_.SaveRole(*role);
        SendBalances(link, *role);
        for (const auto& [item, amount] : reward->second.items) GiveItem(link, role->id, item, amount);
        GainExperience(link, *role, reward->second.experience);
    }
    if (r.next != 0 && data_.quests.count(r.next) && !store_.Quest(role->id, r.next)) {
        store_.PutQuest(role->id, {r.next, kQuestOffered, 0});
        SendQuestUpdate(link, 1, r.next, kQuestOffered, 0);
    }
}

}  // namespace devserver
