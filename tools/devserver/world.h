// The development world (devserver game --world DIR): keeps every player's
// state as a game server does, in DIR/world.sqlite (world_store.h), with
// the rules of world_data.h over the development data.
//
// A request reaches its system through one table from message id to
// handler (World::Handle): each system's file adds its routes (the
// request's id, its handler, whether it comes on the chat link, and where
// a module's script answers the same request: before or after the world's
// answer). Where each system lives:
//   world.cpp            opening the world, links, the dispatch table, the tick
//   world_login.cpp      game accounts, roles and their creation
//   world_map.cpp        entering the map, walks, other characters, players around
//   world_character.cpp  the own character: balances, stats, power, pools,
//                        experience and the level-up, the character window
//   world_combat.cpp     monsters, casts, kills, drops and their pick-up
//   world_items.cpp      the bag and the equipment: item use, the bag's order,
//                        items given and taken
//   world_shop.cpp       purchases
//   world_quests.cpp     quests: the list, offers, taking, progress, hand-in
//   world_chat.cpp       the chat login, channel and private lines
//   world_kit.h          what the system files share (containers, frames, log)
// Each system's tests are tests/tools/devserver/world_<system>_test.cpp.
//
// Every request is one transaction of the store (Atomically): its changes
// are kept whole or not at all, its frames go out once they are kept, and
// one not kept is answered with kCodeSystemError and logged. Nothing of the
// world waits on a socket: a link's write only queues the frame for its
// connection (game_server.cpp).
//
// What it keeps and the messages that carry each change:
//   game accounts        one per account of the account server (the login
//                        request's account)
//   roles                create role (4): the name, class and sex (the sex of
//                        the connection's last random-name request); -1101 a
//                        name against the rules, -1102 a taken name, -1103
//                        an account that has a role; each its own id from
//                        10001, the start level and values of world.json;
//                        the login reply's role list (3) and the session
//                        data (5) carry the role's own values
//   balances             the nine wallet amounts: Msg0041 after each change
//   bag and equipment    container 2 (the bag) and 1 (what the role wears):
//                        the lists (Msg0035) on entering the map, then
//                        Msg0040 for a slot that gains or changes, Msg0039
//                        for an amount that leaves a slot
//   level, experience    Msg0061 (the stat record: level, field 3 the
//                        experience, fields 4 and 5 the pools' maxima,
//                        fields 6 to 11 the attributes, 8 the attack) after
//                        each gain, each change of what it wears and the
//                        character window's info request (10400600); a
//                        level-up raises its level; the power with it
//                        (Msg0058 attribute change kind 3)
//   health and mana      Msg0058 (attribute change kinds 1 and 2) on entering
//                        the map and after a change
//   other characters     each role in the map sees the others: Msg0006 (its
//                        name, level, look, field 11 its health maximum, its
//                        place: the end of its last walk) and its health
//                        (Msg0058) when it or they enter, Msg0007 when one
//                        leaves the game
//   players around       the list of the other players in the map (Msg0792:
//                        the development players and the roles, with their
//                        level) to every role there when one enters or leaves
//   walks                a role's walk (8: its path's cells) goes to every
//                        other role in the map as that role's path (Msg0009)
//   monsters             the map's spawns (Msg0142, field 10 the health
//                        maximum, and their health, Msg0058),
//                        shared by every player: a cast (54) at one takes its
//                        health down (Msg0058 from the caster), at 0 it dies
//                        (the killer's slow motion Msg0541, the end of its
//                        action Msg0351), leaves the map (Msg0007) and stands
//                        again later; its drop lies where it died (Msg0250)
//   drops                a pick-up (246) takes the drop (Msg0247 to the
//                        picker, Msg0007 to the others) into the bag
//   quests               per role: the list (11400325 -> Msg0047), a
//                        villager's offers (45 -> Msg0048), taking (42) and
//                        progress (Msg0049 operation 3), the hand-in (44: the
//                        rewards, Msg0049 operation 2, the next quest with
//                        operation 1)
//   purchases            Module92's purchase (367): the price leaves the wallet
//                        and the goods arrive in the bag, then the bought
//                        reply (Msg0368); too little money: the code
//                        kModule92CodeShortOfMoney
//   item use             32 on the bag, and Module78's 116 (answered with its
//                        bare reply kModule78ReplyAId): a potion heals, an
//                        equipment piece is put on (the worn one goes back
//                        to the bag), a pack opens into the bag (Msg0039
//                        for what leaves, Msg0040 for what arrives); an item
//                        with no use is refused, under the request's id (or
//                        the bare reply) with kModule88CodeNoUse
//   take-off             Module78's 117: the worn piece into the bag (Msg0039
//                        on container 1, Msg0040 on the bag, the stat record
//                        and the power), then its bare reply
//                        kModule78ReplyBId; a full bag: that reply with
//                        kCodeBagFull
//   sales                33 (a bag slot, all it holds) and 369 (the batch
//                        sale's slots and amounts): the items leave (Msg0039)
//                        and their price arrives (Msg0041), then for 369 the
//                        bare reply kModule88SelectionSentReplyId; an item
//                        not bought back: kModule88CodeNotSold, nothing sold
//   the bag's order      27 (the list again), 30 (the sort: the items close
//                        up in the order of their ids), 34 (a move: two
//                        slots swap), 509 (the list again): the list
//                        (Msg0035) after each
//   chat                 a channel line (14) comes back as Msg0020 signed with
//                        the sender's role name to every chat link; a private
//                        line (15) as Msg0022 to the sender and the receiver
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "world_data.h"
#include "world_store.h"

namespace devserver {

class World {
public:
    using Bytes = std::vector<uint8_t>;
    // One connection of a client to the game server.
    struct Link {
        int id = 0;
        int64_t gameAccount = 0;
        int64_t roleId = 0;                       // 0 until the login found a role, or one was made
        bool inMap = false;                       // the main scene's first request arrived
        bool chat = false;                        // the chat link
        int32_t sex = 0;                          // of the last random-name request
        int32_t mapX = 0, mapY = 0;               // the end of its last walk (the entry point at first)
        std::function<void(const Bytes&)> write;  // a whole frame; safe from any thread
    };

    // The id the first role gets; then one more each.
    static constexpr int64_t kFirstRoleId = 10001;
    // The error table's "系统错误": the answer to a request whose change the
    // store could not keep (nothing of it was kept).
    static constexpr int32_t kCodeSystemError = -1007;

    World() = default;
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Opens FOLDER's store and reads the data; false with a one-line reason
    // (another game server keeps the folder, its store is empty or damaged,
    // the data cannot be read).
    bool Open(const std::string& folder, const std::string& tables, const std::string& start, std::string* error);
    // A fault for the tests, planted in the store (world_store.h).
    void PlantFault(const WriteFault& fault);

    void Attach(const std::shared_ptr<Link>& link);
    void Detach(const std::shared_ptr<Link>& link);

    // The login request's account: the link's game account and its role
    // (the game account 0 when the store failed).
    std::optional<WorldRole> Login(Link& link, const std::string& account);
    // Role creation; the reply's code (0: made, the link now has it;
    // kCodeSystemError when the store failed, and nothing was made).
    int32_t CreateRole(Link& link, const std::string& name, int32_t job);
    std::optional<WorldRole> RoleOf(const Link& link);
    // The chat login's character: the link chats as that role when it is
    // signed in on a game link; false (and no lines taken) otherwise.
    bool ChatLogin(Link& link, int64_t characterId);
    // The pools' maxima of a role (its session data and stat record).
    int32_t MaxHealth(const WorldRole& role) const;
    int32_t MaxMana(const WorldRole& role) const;
    // The item a role wears on a part (0: none): its look is the outfit on
    // kOutfitPart and the piece on kHeldPart.
    static constexpr int32_t kOutfitPart = 2, kHeldPart = 11;
    int32_t WornItem(int64_t roleId, int32_t part);

    // The events the world answers even where a module's script answers
    // too: before the script's frames (a cast, taking and handing in a
    // quest: the modules add their shows), or after them (the main scene's
    // entry: the modules push their states, the world its own character's,
    // last; the character window's info request: the module's group, then
    // the role's attributes).
    static bool AnswersBeforeScripts(int32_t id);
    static bool AnswersAfterScripts(int32_t id);
    // A script's reply the world sends in its place to a role in the world
    // (a role's own pair list on the main scene's entry: the script's is
    // fixed to the development character's id).
    static bool RepliesInPlaceOfScript(int32_t requestId, int32_t replyId);
    // The world's answer to a client frame; false when it has none.
    bool Handle(Link& link, int32_t id, const Bytes& payload);

    // The frame of a message: length, id, code, payload.
    static Bytes MakeFrame(int32_t id, int32_t code, const Bytes& payload);

private:
    // ---- the dispatch table (world.cpp)
    using Handler = void (World::*)(Link& link, const Bytes& payload);
    // Where a module's script answers the same request too: the script
    // alone (the world does not answer), or the world's answer before the
    // script's frames, or after them.
    enum class Turn { kAlone, kBeforeScripts, kAfterScripts };
    struct Route {
        Handler handler = nullptr;
        bool chat = false;      // a request of the chat link; else of a game link with a role
        bool bodyless = false;  // taken only without a payload (the same id with one is a module's)
        Turn turn = Turn::kAlone;
        // The reply that carries kCodeSystemError when the request's change
        // could not be kept (0: one under the request's own id).
        int32_t failureReply = 0;
    };
    using Routes = std::map<int32_t, Route>;
    // The table, made once from every system's routes; a request id two
    // systems claim stops the program at its first use.
    static const Routes& Table();
    static void Add(Routes& routes, int32_t id, Route route);
    // Each system's routes, in its own file.
    static void MapRoutes(Routes& routes);
    static void CharacterRoutes(Routes& routes);
    static void CombatRoutes(Routes& routes);
    static void ItemRoutes(Routes& routes);
    static void ShopRoutes(Routes& routes);
    static void QuestRoutes(Routes& routes);
    static void ChatRoutes(Routes& routes);

    // Runs a request's change as one transaction of the store: it is kept
    // whole or not at all, and the frames it sends (Send) go out only once
    // it is kept; when it fails, the map's field and the link's place are
    // put back as they were, nothing is sent, and the reason is in `why`.
    bool Atomically(int32_t requestId, Link* link, const std::function<void()>& change, std::string* why);
    // A frame to a link: every answer of the world goes out through here
    // (held back while a request runs, until its change is kept).
    void Send(Link& link, const Bytes& frame);
    // To every link in the map.
    void ToMap(const Bytes& frame);
    void Tick();

    // ---- the map (world_map.cpp)
    void EnterMap(Link& link, const Bytes& payload);
    // A character that leaves the game leaves the others' view.
    void LeaveMap(Link& link);
    void SendPairList(Link& link, const WorldRole& role);
    void Walk(Link& link, const Bytes& payload);
    // The players around each role in the map (Msg0792): the development
    // players and the other roles in it, their level as the value.
    void SendNearbyToMap();
    // Another role in view (signed in on the link `of`): its appearance
    // (Msg0006) where it stands, and its health.
    void SendPlayer(Link& link, const Link& of, const WorldRole& role);

    // ---- the own character (world_character.cpp)
    void CharacterInfo(Link& link, const Bytes& payload);
    void SendBalances(Link& link, const WorldRole& role);
    void SendStats(Link& link, const WorldRole& role);
    // The own character's current pools (Msg0058 kinds 1 and 2).
    void SendPools(Link& link, const WorldRole& role);
    // Experience for the role; a level-up when it reaches the need.
    void GainExperience(Link& link, WorldRole& role, int64_t amount);
    // The sum of the stat values of what the role wears.
    int32_t WornStats(int64_t roleId);
    int32_t Attack(const WorldRole& role);
    // The power the main screen shows: the role's own, 10 a level and the
    // stat values of what it wears.
    int32_t Power(const WorldRole& role);

    // ---- monsters and drops (world_combat.cpp)
    struct Monster {
        SpawnRow spawn;
        int32_t health = 0;
        int32_t maxHealth = 0;
        bool dead = false;
        int64_t goneAtMs = 0;     // leaves the map then (0: stays)
        int64_t respawnAtMs = 0;  // stands again then (0: alive)
    };
    struct Drop {
        int64_t id = 0;
        int32_t itemId = 0;
        int32_t amount = 0;
        int32_t x = 0, y = 0;
        int64_t owner = 0;  // 0: everyone's
    };
    // The map's monsters and what lies on it, shared by every player.
    struct Field {
        std::map<int64_t, Monster> monsters;
        std::map<int64_t, Drop> drops;
        int64_t nextDropId = 40001;
    };
    // The field as the data lays it out when the server starts.
    void SetUpField();
    // The monsters standing or lying and the drops, to a role entering.
    void SendField(Link& link);
    void Cast(Link& link, const Bytes& payload);
    void PickUp(Link& link, const Bytes& payload);
    void SendMonster(Link& link, const Monster& m);
    void SendDrop(Link& link, const Drop& d);
    // The dead leave the map, and stand again when their time comes.
    void TickField();

    // ---- the bag and the equipment (world_items.cpp)
    // The bag's use request (32) and Module78's (116, for the kind of the
    // own equipment): the slot's item used by its kind.
    void UseItem(Link& link, const Bytes& payload);
    void UseEquipment(Link& link, const Bytes& payload);
    // Uses up to AMOUNT of the bag slot's item; 0, or the code of the refusal
    // (nothing changed then).
    int32_t UseBagSlot(Link& link, int32_t slot, int32_t amount);
    // Module78's take-off (117): the worn piece into the bag.
    void TakeOff(Link& link, const Bytes& payload);
    // The bag's own requests: its list again, the sort, a move, a slot
    // looked at.
    void BagList(Link& link, const Bytes& payload);
    void BagOffer(Link& link, const Bytes& payload);
    void BagSort(Link& link, const Bytes& payload);
    void BagMove(Link& link, const Bytes& payload);
    void BagSeen(Link& link, const Bytes& payload);
    void SendList(Link& link, int64_t roleId, int32_t container);
    // Items into the bag (a free slot, or the slot of a stack); false, and
    // nothing given, when the bag cannot hold them all.
    bool GiveItem(Link& link, int64_t roleId, int32_t itemId, int32_t amount);
    // Several items (item, amount) at once, in one bag change (Msg0040).
    bool GiveItems(Link& link, int64_t roleId, const std::vector<std::pair<int32_t, int32_t>>& items);
    // Whether the bag holds room for all these items (item, amount), after
    // an amount of one item leaves it (`leaving`: item, amount).
    bool Fits(int64_t roleId, const std::vector<std::pair<int32_t, int32_t>>& items,
              std::pair<int32_t, int32_t> leaving = {0, 0});
    // Takes an amount of an item from the bag.
    void TakeItem(Link& link, int64_t roleId, int32_t itemId, int32_t amount);
    int32_t HeldAmount(int64_t roleId, int32_t itemId);

    // ---- the shop (world_shop.cpp)
    void Purchase(Link& link, const Bytes& payload);
    // The sale of a bag slot (33: all it holds) and of the batch sale's
    // selection (369: slots and amounts): the items leave the bag, their
    // price arrives in the wallet; all or nothing.
    void SellSlot(Link& link, const Bytes& payload);
    void SellSelection(Link& link, const Bytes& payload);
    // Sells SALE ([slot, amount]); 0, or the code of the refusal.
    int32_t Sell(Link& link, const std::vector<std::pair<int32_t, int32_t>>& sale);

    // ---- quests (world_quests.cpp)
    void QuestList(Link& link, const Bytes& payload);
    void QuestOffers(Link& link, const Bytes& payload);
    void TakeQuest(Link& link, const Bytes& payload);
    void HandIn(Link& link, const Bytes& payload);
    // After a kill or an item gain: the role's quests that count it.
    void CountForQuests(Link& link, int64_t roleId, int32_t monster);
    void SendQuestUpdate(Link& link, int32_t operation, int32_t questId, int32_t state, int32_t progress);

    // ---- chat (world_chat.cpp)
    void ChannelLine(Link& link, const Bytes& payload);
    void PrivateLine(Link& link, const Bytes& payload);

    WorldStore store_;
    WorldData data_;
    std::recursive_mutex mutex_;
    std::vector<std::shared_ptr<Link>> links_;
    Field field_;
    // The frames of the running request, sent once its change is kept.
    struct Outgoing {
        Link* link = nullptr;
        Bytes frame;
    };
    std::vector<Outgoing> outbox_;
    bool collecting_ = false;
    bool stop_ = false;  // under mutex_
    std::thread ticker_;
};

}  // namespace devserver
