// The world's path nodes (Module13): each role's four reward nodes and
// their levels, kept in the store as the role's counts. The rules:
//   the node        (924, a reward id) the node's level, the count of the
//                   node cost item its next level costs (0 at the last
//                   level) and whether it is at its last level (Msg0923);
//                   nothing changes. An id of no node: "错误的请求"
//   the upgrade     (921, the reward id of a node claimed before: the
//                   state's fixed claimed rewards) the cost leaves the bag
//                   and the node goes up a
//                   level; the node as above, at its new level. Too few of
//                   the cost item: kModule92CodeShortOfItems, a node at its
//                   last level: "错误的请求"; nothing taken then. A claim of
//                   another node is the module script's (once a node).
//   the state       every Msg0922 a script answers carries the role's node
//                   values: a node's level, kModule13NodeDoneValue at its
//                   last level
// The levels (where they start, what each step costs) are Module13Names.h's.
#include <algorithm>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "features/module13/Module13Names.h"
#include "features/module92/Module92Names.h"
#include "net/messages/Msg0921.h"
#include "net/messages/Msg0922.h"
#include "net/messages/Msg0923.h"
#include "net/messages/Msg0924.h"
#include "world.h"
#include "world_kit.h"

namespace devserver {

using namespace world_kit;

namespace {

namespace fn = features::names;

constexpr int32_t kNodeAsked = net::Msg0924::kMessageId;
constexpr int32_t kNodeClaimed = net::Msg0921::kMessageId;

std::vector<int32_t> Numbers(const std::string& text) {
    std::vector<int32_t> out;
    std::stringstream in(text);
    for (std::string word; std::getline(in, word, ',');) out.push_back(std::stoi(word));
    return out;
}

const std::vector<int32_t>& UpgradeCosts() {
    static const std::vector<int32_t> costs = Numbers(fn::kModule13NodeUpgradeCosts);
    return costs;
}

int32_t LastLevel() { return int32_t(UpgradeCosts().size()) + 1; }

// The node of a reward id (0 to 3); none for an id of no node.
std::optional<int32_t> NodeOf(int32_t rewardId) {
    const int32_t node = rewardId - fn::kModule13FirstRewardId;
    if (node < 0 || node >= fn::kModule13NodeCount) return std::nullopt;
    return node;
}

std::string LevelKey(int32_t rewardId) { return "module13.node." + std::to_string(rewardId); }

std::string NodeWho(int64_t roleId, int32_t rewardId) {
    return "role " + std::to_string(roleId) + "'s node " + std::to_string(rewardId);
}

}  // namespace

void World::Module13Routes(Routes& routes) {
    // The node's level is the world's; a module script answers without one.
    Add(routes, kNodeAsked, {&World::Module13Node, false, false, Turn::kInPlaceOfScripts, net::Msg0923::kMessageId});
    Route upgrade{&World::Module13Upgrade, false, false, Turn::kInPlaceOfScripts, net::Msg0923::kMessageId};
    upgrade.takesOf = &World::Module13Upgrades;
    Add(routes, kNodeClaimed, upgrade);
}

int32_t World::Module13Level(int64_t roleId, int32_t rewardId) {
    if (auto kept = store_.CountOf(roleId, LevelKey(rewardId))) return int32_t(*kept);
    const std::vector<int32_t> start = Numbers(fn::kModule13NodeStartLevels);
    const std::optional<int32_t> node = NodeOf(rewardId);
    return node && size_t(*node) < start.size() ? start[size_t(*node)] : 1;
}

bool World::Module13Upgrades(const Link& link, const Bytes& payload) {
    auto request = Read<net::Msg0921>(payload);
    if (!request || !NodeOf(request->rewardId)) return false;
    // A node the role claims itself is the script's claim, once: its second
    // claim is refused there as every module's is.
    (void)link;
    const std::vector<int32_t> before = Numbers(fn::kModule13NodesClaimedBefore);
    return std::find(before.begin(), before.end(), request->rewardId) != before.end();
}

void World::SendModule13Node(Link& link, int32_t rewardId) {
    const int32_t level = Module13Level(link.roleId, rewardId);
    net::Msg0923 m;
    m.nodeLevel = level;
    m.nodeMaxed = level >= LastLevel() ? 1 : 0;
    m.costCount = m.nodeMaxed ? 0 : UpgradeCosts()[size_t(std::max(level, 1) - 1)];
    Send(link, FrameOf(m));
}

void World::Module13Node(Link& link, const Bytes& payload) {
    auto request = Read<net::Msg0924>(payload);
    if (!request) return;
    if (!NodeOf(request->rewardId)) {
        Log("role " + std::to_string(link.roleId) + " asks for node " + std::to_string(request->rewardId) +
            ": no such node");
        Send(link, MakeFrame(net::Msg0923::kMessageId, kCodeBadRequest, {}));
        return;
    }
    SendModule13Node(link, request->rewardId);
}

void World::Module13Upgrade(Link& link, const Bytes& payload) {
    auto request = Read<net::Msg0921>(payload);
    if (!request) return;
    const int32_t rewardId = request->rewardId;
    auto refuse = [&](int32_t code, const std::string& why) {
        Log(NodeWho(link.roleId, rewardId) + " not upgraded: " + why);
        Send(link, MakeFrame(net::Msg0923::kMessageId, code, {}));
    };
    if (!Module13Upgrades(link, payload)) return refuse(kCodeBadRequest, "not claimed");
    const int32_t level = Module13Level(link.roleId, rewardId);
    if (level >= LastLevel()) return refuse(kCodeBadRequest, "at its last level");
    const int32_t cost = UpgradeCosts()[size_t(std::max(level, 1) - 1)];
    const int32_t costItem = std::stoi(fn::kModule13NodeCostItem);
    const int32_t held = HeldAmount(link.roleId, costItem);
    if (held < cost)
        return refuse(fn::kModule92CodeShortOfItems, "it costs " + std::to_string(cost) + " of item " +
                                                         std::to_string(costItem) + ", the bag holds " +
                                                         std::to_string(held));
    TakeItem(link, link.roleId, costItem, cost);
    store_.PutCount(link.roleId, LevelKey(rewardId), level + 1);
    Log(NodeWho(link.roleId, rewardId) + " goes up to level " + std::to_string(level + 1) + " for " +
        std::to_string(cost) + " of item " + std::to_string(costItem));
    SendModule13Node(link, rewardId);
}

void World::FillScriptReply(const Link& link, int32_t replyId, Bytes& payload) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (replyId != net::Msg0922::kMessageId || link.chat || link.roleId == 0) return;
    auto state = Read<net::Msg0922>(payload);
    if (!state) return;
    state->nodeValues.clear();
    for (int32_t node = 0; node < fn::kModule13NodeCount; ++node) {
        const int32_t level = Module13Level(link.roleId, fn::kModule13FirstRewardId + node);
        state->nodeValues.push_back(level >= LastLevel() ? fn::kModule13NodeDoneValue : level);
    }
    payload = net::MessageRegistry::Instance().Serialize(*state);
}

}  // namespace devserver
