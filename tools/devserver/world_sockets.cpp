// The world's gem sockets (Module58, 670): gems set into a piece's sockets,
// taken out and exchanged, kept with the piece. The rules:
//   the sockets     module62.json's socketing list, one row a socket: open
//                   while the piece's upgrade level, quality and level reach
//                   the row's; the last three are special. A piece's gems
//                   fill its open normal sockets in order (and the open
//                   special ones in order): a gem goes into the first free
//                   one of the kind the request names
//   put in (1)      one gem of the bag (an id led by kModule58GemIdPrefix)
//                   into a free socket; none free: "错误的请求"; no such gem
//                   in the bag: "材料不足"
//   take out (2)    the socket's gem (the first of that id) back into the bag;
//                   a bag with no room for it: kCodeBagFull
//   replace (3)     the gem that goes in takes the place of the one that
//                   comes out, which goes back into the bag
//   the answer      the piece again in its place with its gems (Msg0040),
//                   then the reply naming it (Msg0671, dropCode 0); a refusal
//                   is the reply's id with the code, and nothing moved
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "features/module58/Module58Names.h"
#include "features/module92/Module92Names.h"
#include "features/names/FeatureNames.h"
#include "net/messages/Msg0040.h"
#include "net/messages/Msg0670.h"
#include "net/messages/Msg0671.h"
#include "world.h"
#include "world_kit.h"

namespace devserver {

using namespace world_kit;

namespace {

namespace fn = features::names;

constexpr int32_t kSocketRequest = net::Msg0670::kMessageId;
constexpr int32_t kPutIn = 1, kTakeOut = 2, kReplace = 3;
// The special sockets: the list's last ones.
constexpr size_t kSpecialSockets = 3;

bool IsGem(int32_t itemId) { return std::to_string(itemId).starts_with(fn::kModule58GemIdPrefix); }

}  // namespace

void World::SocketRoutes(Routes& routes) {
    // The pieces of a role are the world's; a module script answers without one.
    Add(routes, kSocketRequest, {&World::SocketGems, false, false, Turn::kInPlaceOfScripts, net::Msg0671::kMessageId});
}

std::pair<size_t, size_t> World::OpenSockets(const WorldItem& piece) const {
    const ItemRow* row = data_.Item(piece.itemId);
    const std::vector<SocketRow>& sockets = data_.sockets;
    size_t normal = 0, special = 0;
    for (size_t i = 0; row && i < sockets.size(); ++i) {
        const SocketRow& s = sockets[i];
        if (piece.star < s.upgrade || row->quality < s.grade || row->level < s.level) continue;
        if (i + kSpecialSockets >= sockets.size())
            ++special;
        else
            ++normal;
    }
    return {normal, special};
}

void World::SocketGems(Link& link, const Bytes& payload) {
    auto request = Read<net::Msg0670>(payload);
    if (!request) return;
    const int64_t roleId = link.roleId;
    const std::string who = "role " + std::to_string(roleId);
    auto refuse = [&](int32_t code, const std::string& why) {
        Log(who + " cannot change the gems: " + why);
        Send(link, MakeFrame(net::Msg0671::kMessageId, code, {}));
    };
    std::optional<WorldItem> piece = HeldPiece(roleId, request->itemClass, request->itemKey, request->itemId);
    if (!piece || !data_.Item(piece->itemId)) return refuse(kCodeBadRequest, "a piece it does not hold");
    const bool special = request->specialSocket != 0;
    std::vector<std::pair<int32_t, int32_t>>& gems = special ? piece->specialGems : piece->gems;
    const auto [openNormal, openSpecial] = OpenSockets(*piece);
    const size_t open = special ? openSpecial : openNormal;
    const int32_t op = request->operation;
    if (op != kPutIn && op != kTakeOut && op != kReplace) return refuse(kCodeBadRequest, "no such operation");
    const int32_t in = op == kTakeOut ? 0 : request->inGemId;
    const int32_t out = op == kPutIn ? 0 : request->outGemId;
    if (in != 0 && !IsGem(in)) return refuse(kCodeBadRequest, "item " + std::to_string(in) + " is no gem");
    if (op != kTakeOut && HeldAmount(roleId, in) < 1)
        return refuse(fn::kModule92CodeShortOfItems, "no gem " + std::to_string(in) + " in the bag");
    auto set = std::find_if(gems.begin(), gems.end(), [&](const auto& g) { return g.first == out; });
    if (op != kPutIn && set == gems.end())
        return refuse(kCodeBadRequest, "no gem " + std::to_string(out) + " in the piece");
    if (op == kPutIn && gems.size() >= open) return refuse(kCodeBadRequest, "no free socket");

    // The gem that comes out needs room in the bag the one going in leaves.
    if (out != 0 && !Fits(roleId, {{out, 1}}, {in, in != 0 ? 1 : 0}))
        return refuse(fn::kCodeBagFull, "the bag has no room for gem " + std::to_string(out));
    if (in != 0) TakeItem(link, roleId, in, 1);
    if (out != 0) GiveItem(link, roleId, out, 1);
    if (op == kPutIn)
        gems.emplace_back(in, 0);
    else if (op == kTakeOut)
        gems.erase(set);
    else
        *set = {in, 0};
    store_.PutItem(roleId, *piece);
    Send(link, Gained(piece->container, {*piece}));
    net::Msg0671 done;
    done.itemId = piece->itemId;
    Send(link, FrameOf(done));
    Log(who +
        (op == kPutIn     ? " sets gem " + std::to_string(in)
         : op == kTakeOut ? " takes out gem " + std::to_string(out)
                          : " replaces gem " + std::to_string(out) + " with " + std::to_string(in)) +
        " in item " + std::to_string(piece->itemId) + (special ? " (a special socket)" : ""));
}

}  // namespace devserver
