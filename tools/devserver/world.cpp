#include "world.h"

#include <algorithm>
#include <chrono>
#include <iostream>

#include "boot/login/LoginNames.h"
#include "features/chat/ChatNames.h"
#include "features/module103/Module103DevEntities.h"
#include "features/module78/Module78Names.h"
#include "features/module88/Module88Names.h"
#include "features/module92/Module92Names.h"
#include "features/module94/Module94Names.h"
#include "net/Registry.h"
#include "net/messages/Msg0006.h"
#include "net/messages/Msg0007.h"
#include "net/messages/Msg0008.h"
#include "net/messages/Msg0009.h"
#include "net/messages/Msg0014.h"
#include "net/messages/Msg0015.h"
#include "net/messages/Msg0020.h"
#include "net/messages/Msg0022.h"
#include "net/messages/Msg0027.h"
#include "net/messages/Msg0032.h"
#include "net/messages/Msg0033.h"
#include "net/messages/Msg0034.h"
#include "net/messages/Msg0035.h"
#include "net/messages/Msg0039.h"
#include "net/messages/Msg0040.h"
#include "net/messages/Msg0041.h"
#include "net/messages/Msg0042.h"
#include "net/messages/Msg0044.h"
#include "net/messages/Msg0045.h"
#include "net/messages/Msg0047.h"
#include "net/messages/Msg0048.h"
#include "net/messages/Msg0049.h"
#include "net/messages/Msg0054.h"
#include "net/messages/Msg0058.h"
#include "net/messages/Msg0061.h"
#include "net/messages/Msg0142.h"
#include "net/messages/Msg0246.h"
#include "net/messages/Msg0247.h"
#include "net/messages/Msg0250.h"
#include "net/messages/Msg0351.h"
#include "net/messages/Msg0367.h"
#include "net/messages/Msg0368.h"
#include "net/messages/Msg0541.h"
#include "net/messages/Msg0708.h"
#include "net/messages/Msg0744.h"
#include "net/messages/Msg0792.h"
#include "net/messages/Msg1011.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1016.h"
#include "net/messages/Msg1017.h"
#include "net/messages/Msg1018.h"
#include "net/messages/Msg1019.h"
#include "net/messages/Msg1022.h"
#include "net/messages/Msg1118.h"
#include "net/messages/Msg1128.h"
#include "scene/SceneNames.h"
#include "scene/main/MainSceneNames.h"

namespace devserver {

namespace {

namespace login = boot::login;
namespace chat = features::chat_names;
namespace fn = features::names;

constexpr int32_t kBag = 2;
constexpr int32_t kWorn = 1;
// The equipment parts of the item kinds that are worn: a sword is the
// weapon (part 1), armour the body's piece (part 3).
constexpr int32_t kWeaponPart = 1;
constexpr int32_t kArmourPart = 3;
constexpr int32_t kParts = 12;
constexpr int32_t kPotionKind = 3;
constexpr int32_t kPotionHealth = 500;
// Quest states of the records: to take, taken, to hand in, handed in (the
// last one only kept here).
constexpr int32_t kQuestOffered = 2;
constexpr int32_t kQuestTaken = 3;
constexpr int32_t kQuestDone = 4;
constexpr int32_t kQuestHandedIn = 5;
// The colour grade of the players' entries in the list of those around (the
// first colour of the item colours).
constexpr int32_t kNearbyColourGrade = 98;
// How long a dead monster lies before it leaves the map.
constexpr int64_t kCorpseMs = 1500;
// The hit kind of a health record that brings an actor back to life.
constexpr int32_t kRevival = 7;

// The error table's "错误的请求": a purchase of goods the shop does not sell.
constexpr int32_t kCodeBadRequest = -1001;
constexpr int32_t kWalk = 8;
constexpr int32_t kCast = 54;
constexpr int32_t kPickUp = 246;
constexpr int32_t kUseItem = 32;
constexpr int32_t kBagList = 27;
constexpr int32_t kBagSort = 30;
constexpr int32_t kBagDrop = 33;
constexpr int32_t kBagMove = 34;
constexpr int32_t kBagOffer = 509;
// The bag's slot looked at (its new mark gone; -1: every slot, as the bag closes).
constexpr int32_t kBagSeen = 744;
constexpr int32_t kPurchase = 367;
constexpr int32_t kNpcQuests = 45;
constexpr int32_t kTakeQuest = 42;
constexpr int32_t kHandIn = 44;

int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void Log(const std::string& line) { std::cout << "world: " << line << std::endl; }

void Put32(World::Bytes& b, int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

template <class M>
World::Bytes FrameOf(M& m, int32_t code = 0) {
    return World::MakeFrame(M::kMessageId, code, net::MessageRegistry::Instance().Serialize(m));
}

template <class M>
std::unique_ptr<M> Read(const World::Bytes& payload) {
    return net::MessageRegistry::Instance().Deserialize<M>(payload);
}

// The part an item is worn on, 0 when it is not worn.
int32_t PartOf(const ItemRow& row) { return row.kind == 1 ? kWeaponPart : row.kind == 2 ? kArmourPart : 0; }

// The frame of an attribute change of an entity without a source: its new
// value alone (kind 1 health, 2 mana, 3 power).
World::Bytes AttributeChange(int64_t entityId, int32_t kind, int32_t newValue) {
    net::Msg0058 m;
    m.entityId = entityId;
    m.change->changeKind = kind;
    m.change->newValue = newValue;
    return FrameOf(m);
}

// A bag's or the equipment's entry of an item: its slot, id and amount, and
// its star level in its details when it has one.
std::unique_ptr<net::Msg1014> EntryOf(const WorldItem& item) {
    auto e = std::make_unique<net::Msg1014>();
    e->index = item.slot;
    e->itemId = item.itemId;
    e->amount = item.amount;
    if (item.star > 0) e->details->starLevel = item.star;
    // 0 marks the item new in the client's bag.
    e->newFlag = item.seen ? 1 : 0;
    return e;
}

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
    try {
        if (!data_.Load(tables, start, scene::names::kDevMapId, error)) return false;
    } catch (const std::exception& e) {
        if (error) *error = std::string("the world's data: ") + e.what();
        return false;
    }
    for (const SpawnRow& s : data_.spawns) {
        Monster m;
        m.spawn = s;
        m.maxHealth = m.health = data_.monsters[s.monster].health;
        monsters_[s.entityId] = m;
    }
    for (const DropRow& d : data_.drops) {
        drops_[d.entityId] = {d.entityId, d.itemId, d.amount, d.x, d.y, 0};
        nextDropId_ = std::max(nextDropId_, d.entityId + 1);
    }
    ticker_ = std::thread([this] {
        for (;;) {
            {
                std::lock_guard<std::recursive_mutex> lock(mutex_);
                if (stop_) return;
                Tick();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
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
    // A character that leaves the game leaves the others' view.
    if (link->inMap && !link->chat && link->roleId != 0) {
        net::Msg0007 gone;
        gone.entityId = link->roleId;
        ToMap(FrameOf(gone));
        SendNearbyToMap();
    }
}

void World::SendNearbyToMap() {
    namespace dev = features::module103_dev;
    for (const auto& to : links_) {
        if (!to->inMap || to->chat || to->roleId == 0) continue;
        net::Msg0792 list;
        auto add = [&](int64_t id, const std::string& name, int32_t level, int32_t x, int32_t y) {
            auto e = std::make_unique<net::Msg1128>();
            e->entityId = id;
            e->name = name;
            e->value = level;
            e->point->x = x;
            e->point->y = y;
            e->secondValue = kNearbyColourGrade;
            list.entries.push_back(std::move(e));
        };
        for (const auto& e : dev::kDevEntities) add(e.id, e.name, dev::kDevLevel, e.x, e.y);
        for (const auto& l : links_) {
            if (l == to || !l->inMap || l->chat || l->roleId == 0 || l->roleId == to->roleId) continue;
            if (auto role = store_.RoleById(l->roleId)) add(role->id, role->name, role->level, l->mapX, l->mapY);
        }
        to->write(FrameOf(list));
    }
}

std::optional<WorldRole> World::Login(Link& link, const std::string& account) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    link.gameAccount = store_.GameAccountOf(account);
    auto role = store_.RoleOfAccount(link.gameAccount);
    link.roleId = role ? role->id : 0;
    return role;
}

std::optional<WorldRole> World::RoleOf(const Link& link) {
    if (link.roleId == 0) return std::nullopt;
    return store_.RoleById(link.roleId);
}

bool World::ChatLogin(Link& link, int64_t characterId) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    link.chat = true;
    // Only a role signed in on a game link of this server may chat as itself.
    const bool online = std::any_of(links_.begin(), links_.end(), [&](const std::shared_ptr<Link>& l) {
        return !l->chat && l->roleId != 0 && l->roleId == characterId;
    });
    link.roleId = online ? characterId : 0;
    return online;
}

int32_t World::CreateRole(Link& link, const std::string& name, int32_t job) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (link.gameAccount == 0) return login::kCodeBadName;
    if (store_.RoleOfAccount(link.gameAccount)) return login::kCodeHasRole;
    WorldRole role;
    role.gameAccount = link.gameAccount;
    role.name = name;
    role.job = job;
    role.sex = link.sex;
    role.level = data_.start.level;
    role.experience = data_.start.experience;
    role.health = data_.start.health;
    role.mana = data_.start.mana;
    role.power = data_.start.power;
    role.wallet = data_.start.wallet;
    auto made = store_.CreateRole(role, kFirstRoleId);
    if (!made) return login::kCodeNameTaken;
    link.roleId = made->id;
    for (const auto& [slot, item, amount, star] : data_.start.bag)
        store_.PutItem(made->id, {kBag, slot, item, amount, star, true});
    for (const auto& [part, item, star] : data_.start.WornOf(job))
        store_.PutItem(made->id, {kWorn, part, item, 1, star, true});
    if (data_.start.firstQuest != 0) store_.PutQuest(made->id, {data_.start.firstQuest, kQuestOffered, 0});
    Log("role " + std::to_string(made->id) + " '" + name + "' made (job " + std::to_string(job) + ", sex " +
        std::to_string(link.sex) + ", level " + std::to_string(made->level) + ")");
    return 0;
}

bool World::AnswersBeforeScripts(int32_t id) { return id == kCast || id == kTakeQuest || id == kHandIn; }

bool World::AnswersAfterScripts(int32_t id) {
    return id == features::module103_dev::kSceneReadyCommand || id == fn::kModule78InfoCommand;
}

bool World::RepliesInPlaceOfScript(int32_t requestId, int32_t replyId) {
    return requestId == features::module103_dev::kSceneReadyCommand && replyId == net::Msg0708::kMessageId;
}

bool World::Handle(Link& link, int32_t id, const Bytes& payload) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (link.chat) {
        if (id != chat::kChannelMessageId && id != chat::kPrivateMessageId) return false;
        ChatLine(link, id, payload);
        return true;
    }
    if (link.roleId == 0) return false;
    if (id == features::module103_dev::kSceneReadyCommand)
        EnterMap(link);
    else if (id == kWalk)
        Walk(link, payload);
    else if (id == fn::kModule78InfoCommand)
        CharacterInfo(link);
    else if (id == kCast)
        Cast(link, payload);
    else if (id == kPickUp)
        PickUp(link, payload);
    else if (id == kPurchase)
        Purchase(link, payload);
    else if (id == kUseItem)
        UseItem(link, payload);
    else if (id == kBagList || id == kBagSort || id == kBagDrop || id == kBagMove || id == kBagOffer || id == kBagSeen)
        BagRequest(link, id, payload);
    else if (id == fn::kModule94ListCommand && payload.empty())
        QuestList(link);
    else if (id == kNpcQuests)
        QuestOffers(link, payload);
    else if (id == kTakeQuest)
        TakeQuest(link, payload);
    else if (id == kHandIn)
        HandIn(link, payload);
    else
        return false;
    return true;
}

// ---------------------------------------------------------------- the map

void World::EnterMap(Link& link) {
    auto role = RoleOf(link);
    if (!role) return;
    link.inMap = true;
    link.mapX = scene::mainnames::kDevEntryX;
    link.mapY = scene::mainnames::kDevEntryY;
    SendBalances(link, *role);
    for (int32_t container : {kBag, kWorn}) SendList(link, role->id, container);
    SendStats(link, *role);
    SendPools(link, *role);
    // The other characters in the map come into this one's view, and this
    // one into theirs.
    for (const auto& l : links_) {
        if (l.get() == &link || !l->inMap || l->chat || l->roleId == 0 || l->roleId == role->id) continue;
        if (auto other = store_.RoleById(l->roleId)) SendPlayer(link, *l, *other);
        SendPlayer(*l, link, *role);
    }
    for (const auto& [id, m] : monsters_)
        if (m.respawnAtMs == 0 || (m.dead && m.goneAtMs != 0)) SendMonster(link, m);
    for (const auto& [id, d] : drops_) SendDrop(link, d);
    SendNearbyToMap();
    SendPairList(link, *role);
    Log("role " + std::to_string(role->id) + " entered the map");
}

void World::SendPairList(Link& link, const WorldRole& role) {
    // One pair of the two development players, the main screen's travel
    // offer; the second pair holds the role itself, which is not offered.
    namespace dev = features::module103_dev;
    const auto& first = dev::kDevEntities[0];
    const auto& second = dev::kDevEntities[1];
    net::Msg0708 list;
    auto pair = [&](int64_t firstId, const std::string& firstName) {
        auto p = std::make_unique<net::Msg1118>();
        p->firstId = firstId;
        p->firstName = firstName;
        p->secondId = second.id;
        p->secondName = second.name;
        list.pairs.push_back(std::move(p));
    };
    pair(first.id, first.name);
    pair(role.id, role.name);
    link.write(FrameOf(list));
}

void World::Walk(Link& link, const Bytes& payload) {
    auto walk = Read<net::Msg0008>(payload);
    if (!walk || !link.inMap) return;
    net::Msg0009 path;
    path.entityId = link.roleId;
    path.direction = walk->direction;
    for (const auto& cell : walk->points) {
        if (!cell) continue;
        auto copy = std::make_unique<net::Msg1011>();
        copy->x = cell->x;
        copy->y = cell->y;
        path.points.push_back(std::move(copy));
        link.mapX = cell->x;
        link.mapY = cell->y;
    }
    if (path.points.empty()) return;
    // The walker moves itself; the others see it walk.
    const Bytes frame = FrameOf(path);
    for (const auto& l : links_)
        if (l.get() != &link && l->inMap && !l->chat && l->roleId != link.roleId) l->write(frame);
}

void World::SendPlayer(Link& link, const Link& of, const WorldRole& role) {
    namespace dev = features::module103_dev;
    net::Msg0006 m;
    m.entityId = role.id;
    m.name = role.name;
    m.level = role.level;
    // Its body class, the class it was made with.
    m.modelNumber = role.job;
    m.mapId = scene::names::kDevMapId;
    m.mapX = of.mapX;
    m.mapY = of.mapY;
    // The pools' maxima, as the own record has them.
    m.playerValue11 = MaxHealth(role);
    m.playerValue13 = MaxMana(role);
    m.speed = dev::kDevSpeed;
    // Its look: what it wears (the own record's too).
    m.appearanceA2 = m.appearanceB2 = WornItem(role.id, kOutfitPart);
    m.appearanceA11 = m.appearanceB11 = WornItem(role.id, kHeldPart);
    link.write(FrameOf(m));
    link.write(AttributeChange(role.id, 1, role.health));
}

void World::SendPools(Link& link, const WorldRole& role) {
    // The current health and mana (attribute kinds 1 and 2).
    link.write(AttributeChange(role.id, 1, role.health));
    link.write(AttributeChange(role.id, 2, role.mana));
}

void World::SendMonster(Link& link, const Monster& m) {
    net::Msg0142 appear;
    appear.entityId = m.spawn.entityId;
    appear.typeId = m.spawn.monster;
    appear.speed = 150;
    // Field 10: its health maximum.
    appear.playerValue11 = m.maxHealth;
    appear.mapX = m.spawn.x;
    appear.mapY = m.spawn.y;
    link.write(FrameOf(appear));
    // Its health: an attribute change without a source. The client builds
    // a newcomer without health, and one whose model is in already lies down
    // as dead; the health record of a revival stands it up.
    net::Msg0058 health;
    health.entityId = m.spawn.entityId;
    health.change->changeKind = 1;
    health.change->newValue = m.health;
    health.change->hitKind = kRevival;
    link.write(FrameOf(health));
}

void World::SendDrop(Link& link, const Drop& d) {
    net::Msg0250 m;
    m.entityId = d.id;
    m.dropKind = 1;
    m.keySource = 1;
    m.itemKey = d.itemId;
    m.x = d.x;
    m.y = d.y;
    m.amount = d.amount;
    if (d.owner != 0) m.ownerIds.push_back(d.owner);
    link.write(FrameOf(m));
}

void World::ToMap(const Bytes& frame) {
    for (const auto& l : links_)
        if (l->inMap) l->write(frame);
}

int32_t World::WornStats(int64_t roleId) {
    int32_t worn = 0;
    for (const WorldItem& item : store_.Items(roleId, kWorn))
        if (const ItemRow* row = data_.Item(item.itemId)) worn += row->statTotal;
    return worn;
}

int32_t World::WornItem(int64_t roleId, int32_t part) {
    for (const WorldItem& item : store_.Items(roleId, kWorn))
        if (item.slot == part) return item.itemId;
    return 0;
}

int32_t World::Attack(const WorldRole& role) { return std::max(1, 40 + 10 * role.level + WornStats(role.id)); }

int32_t World::Power(const WorldRole& role) { return role.power + 10 * role.level + WornStats(role.id); }

int32_t World::MaxHealth(const WorldRole&) const { return data_.start.health; }

int32_t World::MaxMana(const WorldRole&) const { return data_.start.mana; }

void World::Cast(Link& link, const Bytes& payload) {
    auto cast = Read<net::Msg0054>(payload);
    auto role = RoleOf(link);
    if (!cast || !role) return;
    std::vector<int64_t> targets;
    for (const auto& t : cast->targets)
        if (t) targets.push_back(t->entityId);
    if (targets.empty() && cast->selectedTargetId != 0) targets.push_back(cast->selectedTargetId);
    const int32_t damage = Attack(*role);
    for (int64_t target : targets) {
        auto it = monsters_.find(target);
        if (it == monsters_.end() || it->second.dead) continue;
        Monster& m = it->second;
        m.health = std::max(0, m.health - damage);
        net::Msg0058 hit;
        hit.entityId = target;
        hit.change->changeKind = 1;
        hit.change->value = -damage;
        hit.change->sourceId = role->id;
        hit.change->skillId = cast->skillId;
        hit.change->newValue = m.health;
        ToMap(FrameOf(hit));
        Log("role " + std::to_string(role->id) + " hits " + std::to_string(target) + " for " + std::to_string(damage) +
            ": health " + std::to_string(m.health));
        if (m.health > 0) continue;
        // The kill: its slow motion for the killer, the end of the monster's
        // action (it lies down), a while later it leaves the map.
        const MonsterRow& row = data_.monsters[m.spawn.monster];
        m.dead = true;
        m.goneAtMs = NowMs() + kCorpseMs;
        m.respawnAtMs = NowMs() + int64_t(row.respawnSeconds) * 1000;
        net::Msg0541 slow;
        slow.entityId = role->id;
        slow.targetId = target;
        link.write(FrameOf(slow));
        net::Msg0351 end;
        end.entityId = target;
        ToMap(FrameOf(end));
        Log("monster " + std::to_string(target) + " (" + row.name + ") killed by role " + std::to_string(role->id));
        if (row.dropItem != 0) {
            Drop d{nextDropId_++, row.dropItem, row.dropAmount, m.spawn.x, m.spawn.y, role->id};
            drops_[d.id] = d;
            for (const auto& l : links_)
                if (l->inMap) SendDrop(*l, d);
        }
        GainExperience(link, *role, int64_t(row.level) * row.experience);
        CountForQuests(link, role->id, m.spawn.monster);
    }
}

void World::Tick() {
    const int64_t now = NowMs();
    for (auto& [id, m] : monsters_) {
        if (m.goneAtMs != 0 && now >= m.goneAtMs) {
            m.goneAtMs = 0;
            net::Msg0007 gone;
            gone.entityId = id;
            ToMap(FrameOf(gone));
        }
        if (m.respawnAtMs != 0 && now >= m.respawnAtMs && m.goneAtMs == 0) {
            m.respawnAtMs = 0;
            m.dead = false;
            m.health = m.maxHealth;
            for (const auto& l : links_)
                if (l->inMap) SendMonster(*l, m);
            Log("monster " + std::to_string(id) + " stands again");
        }
    }
}

void World::PickUp(Link& link, const Bytes& payload) {
    auto request = Read<net::Msg0246>(payload);
    if (!request) return;
    auto it = drops_.find(request->entityId);
    if (it == drops_.end() || (it->second.owner != 0 && it->second.owner != link.roleId)) return;
    const Drop d = it->second;
    if (!GiveItem(link, link.roleId, d.itemId, d.amount)) return;
    drops_.erase(it);
    net::Msg0247 taken;
    taken.entityId = d.id;
    link.write(FrameOf(taken));
    net::Msg0007 gone;
    gone.entityId = d.id;
    for (const auto& l : links_)
        if (l->inMap && l.get() != &link) l->write(FrameOf(gone));
    Log("role " + std::to_string(link.roleId) + " picked up " + std::to_string(d.amount) + " x item " +
        std::to_string(d.itemId));
    CountForQuests(link, link.roleId, 0);
}

// ---------------------------------------------------------------- the own character

void World::SendBalances(Link& link, const WorldRole& role) {
    net::Msg0041 m;
    m.value1 = static_cast<int32_t>(role.wallet[0]);
    m.value2 = static_cast<int32_t>(role.wallet[1]);
    m.value3 = static_cast<int32_t>(role.wallet[2]);
    m.value4 = static_cast<int32_t>(role.wallet[3]);
    m.value5 = role.wallet[4];
    m.value6 = static_cast<int32_t>(role.wallet[5]);
    m.value7 = role.wallet[6];
    m.value8 = role.wallet[7];
    m.value9 = role.wallet[8];
    link.write(FrameOf(m));
}

void World::CharacterInfo(Link& link) {
    // The module's info reply carries its group; the attributes are the
    // role's own, in its stat record.
    if (auto role = RoleOf(link)) SendStats(link, *role);
}

void World::SendStats(Link& link, const WorldRole& role) {
    net::Msg0061 m;
    m.entityId = role.id;
    m.level = role.level;
    m.statsValue3 = role.experience;
    // The pools' maxima, which the own record keeps.
    m.playerValue11 = MaxHealth(role);
    m.playerValue13 = MaxMana(role);
    // The six attributes (the character window's): the start's, the attack
    // the rule's.
    const auto& a = data_.start.attributes;
    m.statsValue6 = a[0];
    m.statsValue7 = a[1];
    m.statsValue8 = Attack(role);
    m.statsValue9 = a[3];
    m.statsValue10 = a[4];
    m.statsValue11 = a[5];
    link.write(FrameOf(m));
    // The power follows the level and what the role wears (attribute kind 3).
    link.write(AttributeChange(role.id, 3, Power(role)));
}

void World::GainExperience(Link& link, WorldRole& role, int64_t amount) {
    if (amount <= 0) return;
    role.experience += amount;
    for (int64_t need = data_.NeedOf(role.level); need > 0 && role.experience >= need;
         need = data_.NeedOf(role.level)) {
        role.experience -= need;
        ++role.level;
        Log("role " + std::to_string(role.id) + " rises to level " + std::to_string(role.level));
    }
    store_.SaveRole(role);
    Log("role " + std::to_string(role.id) + " gains " + std::to_string(amount) + " experience (level " +
        std::to_string(role.level) + ", " + std::to_string(role.experience) + ")");
    SendStats(link, role);
}

bool World::GiveItem(Link& link, int64_t roleId, int32_t itemId, int32_t amount) {
    const ItemRow* row = data_.Item(itemId);
    const int32_t stack = row ? row->stack : 1;
    std::vector<WorldItem> bag = store_.Items(roleId, kBag);
    net::Msg0040 changed;
    changed.container = kBag;
    while (amount > 0) {
        WorldItem* into = nullptr;
        for (WorldItem& item : bag)
            if (item.itemId == itemId && item.amount < stack) into = &item;
        WorldItem fresh{kBag, 0, itemId, 0};
        if (!into) {
            int32_t slot = 0;
            while (slot < data_.start.bagSlots &&
                   std::any_of(bag.begin(), bag.end(), [&](const WorldItem& i) { return i.slot == slot; }))
                ++slot;
            if (slot >= data_.start.bagSlots) break;
            fresh.slot = slot;
            bag.push_back(fresh);
            into = &bag.back();
        }
        const int32_t put = std::min(amount, stack - into->amount);
        into->amount += put;
        into->seen = false;  // what arrives is new
        amount -= put;
        store_.PutItem(roleId, *into);
        changed.entries.push_back(EntryOf(*into));
    }
    if (!changed.entries.empty()) link.write(FrameOf(changed));
    return amount == 0;
}

void World::TakeItem(Link& link, int64_t roleId, int32_t itemId, int32_t amount) {
    net::Msg0039 removed;
    removed.container = kBag;
    for (WorldItem item : store_.Items(roleId, kBag)) {
        if (amount <= 0) break;
        if (item.itemId != itemId) continue;
        const int32_t take = std::min(amount, item.amount);
        item.amount -= take;
        amount -= take;
        store_.PutItem(roleId, item);
        auto e = std::make_unique<net::Msg1017>();
        e->index = item.slot;
        e->amount = take;
        removed.entries.push_back(std::move(e));
    }
    if (!removed.entries.empty()) link.write(FrameOf(removed));
}

int32_t World::HeldAmount(int64_t roleId, int32_t itemId) {
    int32_t held = 0;
    for (const WorldItem& item : store_.Items(roleId, kBag))
        if (item.itemId == itemId) held += item.amount;
    return held;
}

void World::Purchase(Link& link, const Bytes& payload) {
    auto request = Read<net::Msg0367>(payload);
    auto role = RoleOf(link);
    if (!request || !role) return;
    const GoodsRow* goods = data_.Goods(request->kind, request->itemId);
    const int32_t times = request->times;
    if (!goods || times < 1 || goods->priceKind < 1 || goods->priceKind > kWalletKinds) {
        link.write(MakeFrame(net::Msg0368::kMessageId, kCodeBadRequest, {}));
        return;
    }
    const int64_t cost = int64_t(goods->price) * times;
    int64_t& purse = role->wallet[size_t(goods->priceKind - 1)];
    if (purse < cost) {
        Log("role " + std::to_string(role->id) + " cannot pay " + std::to_string(cost) + " for item " +
            std::to_string(goods->itemId) + " (has " + std::to_string(purse) + ")");
        link.write(MakeFrame(net::Msg0368::kMessageId, fn::kModule92CodeShortOfMoney, {}));
        return;
    }
    purse -= cost;
    store_.SaveRole(*role);
    if (!GiveItem(link, role->id, goods->itemId, times)) Log("role " + std::to_string(role->id) + ": the bag is full");
    SendBalances(link, *role);
    net::Msg0368 bought;
    bought.kind = request->kind;
    bought.itemId = goods->itemId;
    link.write(FrameOf(bought));
    Log("role " + std::to_string(role->id) + " bought " + std::to_string(times) + " x item " +
        std::to_string(goods->itemId) + " for " + std::to_string(cost));
    CountForQuests(link, role->id, 0);
}

void World::UseItem(Link& link, const Bytes& payload) {
    auto request = Read<net::Msg0032>(payload);
    auto role = RoleOf(link);
    if (!request || !role || request->container != kBag) return;
    std::optional<WorldItem> used;
    for (const WorldItem& item : store_.Items(role->id, kBag))
        if (item.slot == request->index) used = item;
    if (!used) return;
    const ItemRow* row = data_.Item(used->itemId);
    if (!row) return;
    if (const int32_t part = PartOf(*row); part != 0) {
        // Put on: out of the bag, onto its part; what was worn there goes
        // back into the bag's slot.
        std::optional<WorldItem> worn;
        for (const WorldItem& item : store_.Items(role->id, kWorn))
            if (item.slot == part) worn = item;
        net::Msg0039 removed;
        removed.container = kBag;
        auto e = std::make_unique<net::Msg1017>();
        e->index = used->slot;
        e->amount = used->amount;
        removed.entries.push_back(std::move(e));
        link.write(FrameOf(removed));
        store_.PutItem(role->id, {kBag, used->slot, used->itemId, 0});
        const WorldItem put{kWorn, part, used->itemId, 1, used->star, true};
        store_.PutItem(role->id, put);
        net::Msg0040 on;
        on.container = kWorn;
        on.entries.push_back(EntryOf(put));
        link.write(FrameOf(on));
        if (worn) {
            const WorldItem back{kBag, used->slot, worn->itemId, 1, worn->star, true};
            store_.PutItem(role->id, back);
            net::Msg0040 gained;
            gained.container = kBag;
            gained.entries.push_back(EntryOf(back));
            link.write(FrameOf(gained));
        }
        Log("role " + std::to_string(role->id) + " puts on item " + std::to_string(used->itemId) + " (part " +
            std::to_string(part) + ")");
        SendStats(link, *role);
        return;
    }
    const int32_t amount = std::clamp(request->amount, 1, used->amount);
    net::Msg0039 removed;
    removed.container = kBag;
    auto e = std::make_unique<net::Msg1017>();
    e->index = used->slot;
    e->amount = amount;
    removed.entries.push_back(std::move(e));
    link.write(FrameOf(removed));
    store_.PutItem(role->id, {kBag, used->slot, used->itemId, used->amount - amount, used->star, used->seen});
    if (row->kind == kPotionKind) {
        role->health = std::min(MaxHealth(*role), role->health + kPotionHealth * amount);
        store_.SaveRole(*role);
        net::Msg0058 healed;
        healed.entityId = role->id;
        healed.change->changeKind = 1;
        healed.change->value = kPotionHealth * amount;
        healed.change->sourceId = role->id;
        healed.change->newValue = role->health;
        link.write(FrameOf(healed));
    }
    Log("role " + std::to_string(role->id) + " uses " + std::to_string(amount) + " x item " +
        std::to_string(used->itemId));
}

void World::SendList(Link& link, int64_t roleId, int32_t container) {
    net::Msg0035 list;
    list.container = container;
    list.count = container == kBag ? data_.start.bagSlots : kParts;
    for (const WorldItem& item : store_.Items(roleId, container)) list.entries.push_back(EntryOf(item));
    link.write(FrameOf(list));
}

void World::BagRequest(Link& link, int32_t id, const Bytes& payload) {
    std::vector<WorldItem> bag = store_.Items(link.roleId, kBag);
    auto at = [&](int32_t slot) -> WorldItem* {
        for (WorldItem& item : bag)
            if (item.slot == slot) return &item;
        return nullptr;
    };
    if (id == kBagList) {
        auto request = Read<net::Msg0027>(payload);
        link.write(MakeFrame(fn::kModule88EmptyReplyAId, 0, {}));
        SendList(link, link.roleId, request && request->value == kWorn ? kWorn : kBag);
        return;
    }
    if (id == kBagSeen) {
        // Nothing to answer: the next list carries the marks.
        if (auto request = Read<net::Msg0744>(payload)) store_.SeeItems(link.roleId, kBag, request->value);
        return;
    }
    if (id == kBagSort) {
        link.write(MakeFrame(fn::kModule88EmptyReplyBId, 0, {}));
        for (const WorldItem& item : bag) store_.PutItem(link.roleId, {kBag, item.slot, item.itemId, 0});
        std::stable_sort(bag.begin(), bag.end(),
                         [](const WorldItem& a, const WorldItem& b) { return a.itemId < b.itemId; });
        for (size_t i = 0; i < bag.size(); ++i) {
            bag[i].slot = static_cast<int32_t>(i);
            store_.PutItem(link.roleId, bag[i]);
        }
    } else if (id == kBagDrop) {
        auto request = Read<net::Msg0033>(payload);
        WorldItem* item = request && request->container == kBag ? at(request->index) : nullptr;
        if (!item) return;
        net::Msg0039 removed;
        removed.container = kBag;
        auto e = std::make_unique<net::Msg1017>();
        e->index = item->slot;
        e->amount = item->amount;
        removed.entries.push_back(std::move(e));
        link.write(FrameOf(removed));
        store_.PutItem(link.roleId, {kBag, item->slot, item->itemId, 0});
        Log("role " + std::to_string(link.roleId) + " drops the bag's slot " + std::to_string(request->index));
        return;
    } else if (id == kBagMove) {
        auto request = Read<net::Msg0034>(payload);
        if (!request || request->container != kBag || request->index2 < 0 || request->index2 >= data_.start.bagSlots)
            return;
        WorldItem* from = at(request->index);
        if (!from) return;
        WorldItem* to = at(request->index2);
        const WorldItem moved = *from;
        store_.PutItem(link.roleId, {kBag, from->slot, 0, 0});
        if (to) store_.PutItem(link.roleId, {kBag, moved.slot, to->itemId, to->amount, to->star, to->seen});
        store_.PutItem(link.roleId, {kBag, request->index2, moved.itemId, moved.amount, moved.star, moved.seen});
    }
    SendList(link, link.roleId, kBag);
}

// ---------------------------------------------------------------- quests

namespace {
// A quest whose only task is a talk: it counts no monster and no item.
bool IsTalk(const QuestRow& row) { return row.monster == 0 && row.item == 0; }
}  // namespace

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
    link.write(FrameOf(m));
}

void World::QuestList(Link& link) {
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
    link.write(FrameOf(list));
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
    link.write(FrameOf(offers));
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
    if (r.item != 0) {
        if (HeldAmount(role->id, r.item) < r.count) return;
        TakeItem(link, role->id, r.item, r.count);
    }
    q->state = kQuestHandedIn;
    store_.PutQuest(role->id, *q);
    link.write(MakeFrame(fn::kModule94RewardResultReplyId, 0, {}));
    SendQuestUpdate(link, 2, q->questId, kQuestDone, q->progress);
    Log("role " + std::to_string(role->id) + " hands in quest " + std::to_string(q->questId));
    if (auto reward = data_.rewards.find(r.reward); reward != data_.rewards.end()) {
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

// ---------------------------------------------------------------- chat

void World::ChatLine(Link& link, int32_t id, const Bytes& payload) {
    if (link.roleId == 0) return;
    auto role = RoleOf(link);
    auto line = std::make_unique<net::Msg1016>();
    line->senderId = link.roleId;
    line->senderName = role ? role->name : std::string();
    line->sendTime = static_cast<int32_t>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
    line->showHead = 1;
    line->headNumber = role ? role->job : 0;
    if (id == chat::kChannelMessageId) {
        auto m = Read<net::Msg0014>(payload);
        if (!m) return;
        line->channel = m->channel;
        line->lineKind = m->kind;
        line->voiceValue = m->seconds;
        line->text = m->text;
        net::Msg0020 out;
        out.lines.push_back(std::move(line));
        const Bytes frame = MakeFrame(chat::kChannelLineId, 0, net::MessageRegistry::Instance().Serialize(out));
        for (const auto& l : links_)
            if (l->chat) l->write(frame);
        Log("chat: '" + (role ? role->name : std::string()) + "' on channel " + std::to_string(m->channel));
        return;
    }
    auto m = Read<net::Msg0015>(payload);
    if (!m) return;
    line->channel = chat::kPrivateChannel;
    line->receiverId = m->targetId;
    line->lineKind = m->kind;
    line->voiceValue = m->seconds;
    line->text = m->text;
    net::Msg0022 out;
    out.lines.push_back(std::move(line));
    const Bytes frame = MakeFrame(chat::kPrivateLineId, 0, net::MessageRegistry::Instance().Serialize(out));
    for (const auto& l : links_)
        if (l->chat && (l.get() == &link || l->roleId == m->targetId)) l->write(frame);
    Log("chat: '" + (role ? role->name : std::string()) + "' to " + std::to_string(m->targetId));
}

}  // namespace devserver
