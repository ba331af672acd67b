// The world's core: opening it, the links, the dispatch table from message
// id to each system's handler, and the tick. The systems are in their own
// files (world.h says which).
#include "world.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "features/module103/Module103DevEntities.h"
#include "features/module25/Module25Names.h"
#include "features/module36/Module36Names.h"
#include "net/messages/Msg0035.h"
#include "net/messages/Msg0066.h"
#include "net/messages/Msg0198.h"
#include "net/messages/Msg0607.h"
#include "net/messages/Msg0708.h"
#include "net/messages/Msg0828.h"
#include "scene/SceneNames.h"
#include "world_kit.h"

namespace devserver {

using namespace world_kit;

namespace {

void Put32(World::Bytes& b, int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

// How often the tick runs (the dead leave the map and stand again, the
// monsters strike, the map's objects stand again).
constexpr int kTickMs = 100;

}  // namespace

World::Bytes World::MakeFrame(int32_t id, int32_t code, const Bytes& payload) {
    Bytes f;
    f.reserve(12 + payload.size());
    Put32(f, static_cast<int32_t>(8 + payload.size()));
    Put32(f, id);
    Put32(f, code);
    f.insert(f.end(), payload.begin(), payload.end());
    return f;
}

World::~World() {
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        stop_ = true;
    }
    if (ticker_.joinable()) ticker_.join();
}

bool World::Open(const std::string& folder, const std::string& tables, const std::string& start, std::string* error) {
    if (!store_.Open(folder, error)) return false;
    if (!session::LoadOrMakeKey(folder, &sessionKey_, error)) return false;
    try {
        if (!data_.Load(tables, start, scene::names::kDevMapId, error)) return false;
    } catch (const std::exception& e) {
        if (error) *error = std::string("the world's data: ") + e.what();
        return false;
    }
    Table();  // a request claimed twice stops the server before it serves
    if (!SetUpField(error)) return false;
    ticker_ = std::thread([this] {
        for (;;) {
            {
                std::lock_guard<std::recursive_mutex> lock(mutex_);
                if (stop_) return;
                Tick();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(wall_clock::RealMs(kTickMs)));
        }
    });
    return true;
}

void World::Attach(const std::shared_ptr<Link>& link) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    links_.push_back(link);
}

void World::Detach(const std::shared_ptr<Link>& link) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    links_.erase(std::remove(links_.begin(), links_.end(), link), links_.end());
    LeaveMap(*link);
    if (!link->chat && link->roleId != 0) LeavePartyOf(link->roleId, false);
}

void World::PlantFault(const WriteFault& fault) { store_.Plant(fault); }

void World::Send(Link& link, const Bytes& frame) {
    if (collecting_)
        outbox_.push_back({&link, frame});
    else
        link.write(frame);
}

bool World::Atomically(int32_t requestId, Link* link, const std::function<void()>& change, std::string* why) {
    if (collecting_) {
        // Inside a running request: part of its transaction.
        change();
        return true;
    }
    // What the store does not keep, put back by hand when the change fails.
    const Field field = field_;
    const Link place = link ? *link : Link();
    outbox_.clear();
    collecting_ = true;
    const bool kept = store_.Transaction(requestId, change, why);
    collecting_ = false;
    std::vector<Outgoing> out;
    out.swap(outbox_);
    if (!kept) {
        field_ = field;
        if (link) {
            link->gameAccount = place.gameAccount;
            link->roleId = place.roleId;
            link->inMap = place.inMap;
            link->mapId = place.mapId;
            link->exitsArmed = place.exitsArmed;
            link->mapX = place.mapX;
            link->mapY = place.mapY;
            link->route = place.route;
            link->routeWalked = place.routeWalked;
            link->routeAtMs = place.routeAtMs;
            link->castAtMs = place.castAtMs;
        }
        return false;
    }
    for (const Outgoing& o : out) o.link->write(o.frame);
    return true;
}

void World::ToMap(const Bytes& frame) {
    for (const auto& l : links_)
        if (l->inMap) Send(*l, frame);
}

void World::ToMapOf(Link& link, const Bytes& frame) {
    Send(link, frame);
    for (const auto& l : links_)
        if (l.get() != &link && Together(*l, link)) Send(*l, frame);
}

void World::Tick() {
    std::string why;
    if (!Atomically(
            0, nullptr,
            [this] {
                TickField();
                TickStrikes();
                TickObjects();
                TickExits();
                TickArrivals();
            },
            &why))
        Log("the tick's change was not kept: " + why);
}

// ---------------------------------------------------------------- the dispatch table

void World::Add(Routes& routes, int32_t id, Route route) {
    if (!routes.emplace(id, route).second) {
        std::cerr << "world: request " << id << " is claimed by two systems" << std::endl;
        std::abort();
    }
}

const World::Routes& World::Table() {
    static const Routes table = [] {
        Routes routes;
        for (auto* add :
             {&World::MapRoutes, &World::CharacterRoutes, &World::CombatRoutes, &World::ReviveRoutes,
              &World::ObjectRoutes, &World::ItemRoutes, &World::ShopRoutes, &World::QuestRoutes, &World::ChatRoutes,
              &World::SocialRoutes, &World::BoardRoutes, &World::SaleRoutes, &World::MountRoutes,
              &World::TransferRoutes, &World::SocketRoutes, &World::Module13Routes, &World::GrowthRoutes})
            add(routes);
        return routes;
    }();
    return table;
}

bool World::AnswersBeforeScripts(int32_t id) {
    auto it = Table().find(id);
    return it != Table().end() && it->second.turn == Turn::kBeforeScripts;
}

bool World::AnswersAfterScripts(int32_t id) {
    auto it = Table().find(id);
    return it != Table().end() && it->second.turn == Turn::kAfterScripts;
}

bool World::AnswersInPlaceOfScripts(const Link& link, int32_t id, const Bytes& payload) {
    auto it = Table().find(id);
    if (it == Table().end() || it->second.turn != Turn::kInPlaceOfScripts) return false;
    if (link.chat || link.roleId == 0) return false;
    if (it->second.takesFrom && !it->second.takesFrom(link)) return false;
    if (it->second.takesOf && !(this->*it->second.takesOf)(link, payload)) return false;
    return !it->second.takes || it->second.takes(payload);
}

bool World::RepliesInPlaceOfScript(int32_t requestId, int32_t replyId) {
    // The map's entry: a role's own pair list, its own friends' list and
    // the party requests the world keeps (world_social.cpp) in place of the
    // scripts', fixed to the development character's. The party-request
    // entry's queue takes both kinds of request: a party's (Msg0198) and a
    // team's invitation (Msg0828); a scripted one would stand there for
    // every role, in a party or not, and its answer would reach no one.
    // The entry's container lists are the role's own too (world_map.cpp:
    // the mount's pieces among them), as are the draw store's list
    // (world_items.cpp) and the limited sale's rows the overview brings
    // (world_sale.cpp).
    if (requestId == features::names::kModule36StorageCommand) return replyId == net::Msg0035::kMessageId;
    if (requestId == features::names::kModule25OverviewCommand) return replyId == net::Msg0607::kMessageId;
    return requestId == features::module103_dev::kSceneReadyCommand &&
           (replyId == net::Msg0708::kMessageId || replyId == net::Msg0066::kMessageId ||
            replyId == net::Msg0198::kMessageId || replyId == net::Msg0828::kMessageId ||
            replyId == net::Msg0035::kMessageId);
}

bool World::Handle(Link& link, int32_t id, const Bytes& payload) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    auto it = Table().find(id);
    if (it == Table().end()) return false;
    const Route& route = it->second;
    // A chat link takes only chat lines; a game link's requests need its role.
    if (route.chat != link.chat || (!route.chat && link.roleId == 0)) return false;
    if (route.bodyless && !payload.empty()) return false;
    // The request's change is kept whole and answered, or nothing of it is
    // kept and the failure is answered and logged.
    std::string why;
    if (!Atomically(
            id, &link, [&] { (this->*route.handler)(link, payload); }, &why)) {
        Log("request " + std::to_string(id) + " of role " + std::to_string(link.roleId) +
            " not kept, answered as failed: " + why);
        link.write(MakeFrame(route.failureReply != 0 ? route.failureReply : id, kCodeSystemError, {}));
    }
    return true;
}

}  // namespace devserver
