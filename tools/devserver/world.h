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
//   world_login.cpp      game accounts (the sign-in's ticket, one game link an
//                        account), roles and their creation
//   world_map.cpp        entering the map, walks, other characters, players around
//   world_character.cpp  the own character: balances, stats, power, pools,
//                        experience and the level-up, the character window
//   world_combat.cpp     monsters, casts, kills, drops and their pick-up,
//                        the monsters' strikes, the map's field in the store
//   world_revive.cpp     a role's death and its revival (the revive popup's
//                        options)
//   world_objects.cpp    the map's objects: a herb gathered, a chest opened
//   world_items.cpp      the bag and the equipment: item use, the bag's order,
//                        the extra bag and the stores, the name item, items
//                        given and taken
//   world_shop.cpp       purchases
//   world_sale.cpp       the limited sale: each role's rows and purchases
//   world_board.cpp      the dice board: each role's board, its draws, the
//                        rewards it collects and their claim into the bag
//   world_mount.cpp      the mount: its slots' pieces, its stats, the combine
//   world_transfer.cpp   an upgrade level's transfer from one piece to another
//   world_sockets.cpp    the gems in a piece's sockets
//   world_claims.cpp     the rewards a module's script gives once a role
//                        (its claim: module_script.h)
//   world_quests.cpp     quests: the list, offers, taking, progress, hand-in
//   world_chat.cpp       the chat login, channel and private lines, broadcasts
//   world_social.cpp     each role's friends' and blocked lists, parties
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
//                        request's account, taken only with the login
//                        ticket its server list gave for the account
//                        server's token: session_key.h; else the code
//                        kCodeBadTicket); a second sign-in of an account
//                        closes the first game link (the heartbeat reply
//                        440 with code -3001 first) and its chat links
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
//   other characters     each role on a map (the development map or another)
//                        sees the others on it: Msg0006 (its name, level,
//                        look, its map, field 11 its health maximum, its
//                        place: the end of its last walk) and its health
//                        (Msg0058) when it or they enter or arrive, Msg0007
//                        when one leaves the game or the map
//   players around       the list of the other players on the map (Msg0792:
//                        the roles, with their level, and on the development
//                        map its development players) to every role there
//                        when one enters, arrives or leaves
//   walks                a role's walk (8: its path's cells) goes to every
//                        other role on its map as that role's path (Msg0009)
//   monsters             the map's spawns (Msg0142, field 10 the health
//                        maximum, and their health, Msg0058),
//                        shared by every player: a cast (54) at one takes its
//                        health down (Msg0058 from the caster), at 0 it dies
//                        (the killer's slow motion Msg0541, the end of its
//                        action Msg0351), leaves the map (Msg0007) and stands
//                        again later; its drop lies where it died (Msg0250);
//                        its experience is shared by the damage each role
//                        dealt; its health, death and time to stand again are
//                        kept in the store
//   strikes              a monster strikes a role in its reach (the one that
//                        hit it, or any when it is aggressive): its cast
//                        (Msg0057, caster the monster, target the role) and
//                        the role's health falling (Msg0058 kind 1 from the
//                        monster) to every role in the map
//   death and revival    at 0 health the role dies: the killer (Msg0621) to
//                        it, then the health record of 0; the revive popup's
//                        requests: 55 kind 1 at the revive point (Msg0056,
//                        then the health record of a revival, Msg0058 hit
//                        kind 7, to the map), 55 kind 2 with the revive item
//                        in place (one taken, Msg0039, or a free revival of
//                        the role's), 442 the paid
//                        revive's offer (Msg0443), 444 the paid revive in
//                        place (the price taken, Msg0041); a refusal is the
//                        request's id with the code (-1001, -1201)
//   map objects          the map's herbs and chests (Msg0142): a gathering
//                        (311) or an opening (863: the server's bar, Msg0864;
//                        863 again once it has run) gives its item (Msg0040,
//                        the gain notice Msg0412) and the object leaves the
//                        map (Msg0007) to stand again later, kept in the store
//   drops                a pick-up (246) takes the drop (Msg0247 to the
//                        picker, Msg0007 to the others) into the bag; the
//                        drops on the map are kept in the store
//   quests               per role: the list (11400325 -> Msg0047), a
//                        villager's offers (45 -> Msg0048), taking (42) and
//                        progress (Msg0049 operation 3), the hand-in (44: the
//                        rewards, Msg0049 operation 2, the next quest with
//                        operation 1)
//   purchases            Module92's purchase (367): the price leaves the wallet
//                        and the goods arrive in the bag, then the bought
//                        reply (Msg0368); too little money: the code of the
//                        price's currency, kModule92CodeShortOfKindN, and for
//                        a coin price whose shortfall the role's yuan bao
//                        cover, the exchange offer (Msg0506: the units, 1000
//                        coins each, bound for a bound coin price)
//   item use             32 on the bag and Module78's 116 (answered with its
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
//                        slots swap), 509 (the coin exchange confirmed,
//                        then the list again): the list (Msg0035) after each
//   chat                 the chat login (13) holds for the role signed in on
//                        a game link with the account and chat ticket that
//                        link's chat endpoint (Msg0879) gave it, else the
//                        chat link is closed;
//                        a channel line (14) comes back as Msg0020 signed with
//                        the sender's role name to every chat link; a private
//                        line (15) as Msg0022 to the sender and the receiver;
//                        a broadcast (18, on the game link) takes one
//                        broadcast item (Msg0039), answers 18 and comes as
//                        Msg0021 to every game link with a role; without
//                        one it is refused (kCodeNoBroadcastItem); the item
//                        prompt's count (750, 1 to a stack) of broadcast
//                        items comes into the bag (Msg0040), all or none
//   players' lists       per role: its friends (list 1) and the players it
//                        blocks (list 3): 62 -> Msg0066, 63 -> Msg0067, 64,
//                        65 -> Msg0069, 77 -> Msg0078 (world_social.cpp)
//   parties              while their members are signed in: 194 an
//                        invitation or an application (Msg0198 to who
//                        answers), 195 / 196 its answer (Msg0197 to every
//                        member, or Msg0199 to who asked), 10100302 formed,
//                        10100306 left; the instance lobby's rows (293 ->
//                        Msg0413 and Msg0323 of the party's members, none
//                        in no party) and its ready switch (301 -> Msg0323
//                        to every member; refused in no party)
//   claims               per role, the keys of the modules' rewards it
//                        claimed (a script's claim, of one key or of
//                        several together): the items arrive in the bag
//                        (Msg0040), a wallet amount in the wallet (Msg0041),
//                        a second claim of a key and a claim the bag cannot
//                        take are refused; the scripts' state replies read
//                        them ($claimed, $claims)
//   the mount            per role (world_mount.cpp): Module21's container
//                        (its eight slots, in the lists on entering the map);
//                        11400414 -> Msg0862 (its model, its own stats and
//                        its pieces'), 860 puts a bag's marked item on its
//                        slot and 861 takes a piece off (Msg0039, Msg0040,
//                        then the bare refresh reply), 858 combines five
//                        marked items of one quality (Msg0039, Msg0040,
//                        Msg0859, the bare reopen reply)
//   transfers            Module57's 668 (world_transfer.cpp): the first piece's
//                        upgrade level to the second of its part, for the
//                        cost items (or, covered, yuan bao for the missing):
//                        Msg0039 and Msg0041 for the cost, Msg0040 for each
//                        piece, then Msg0669
//   gem sockets          Module58's 670 (world_sockets.cpp): a bag's gem set
//                        into a piece's open socket, taken out or exchanged
//                        (Msg0039 and Msg0040 for the bag, Msg0040 for the
//                        piece with its gems, then Msg0671); the gems stay
//                        with the piece wherever it goes
//   the dice board       per role (world_board.cpp): 11401511 -> Msg0314,
//                        317 -> Msg0318 and Msg0532, 315 (a draw) ->
//                        Msg0316 (and Msg0532 when a refill's wait starts),
//                        11401513 (the claim) -> Msg0040 and the claim
//                        reply, 11401515 (the skip) -> Msg0041, Msg0314 and
//                        Msg0532
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "module_script.h"
#include "session_key.h"
#include "world_data.h"
#include "world_store.h"

namespace net {
class Msg0008;
class Msg0054;
}  // namespace net

namespace devserver {

class World {
public:
    using Bytes = std::vector<uint8_t>;
    // One connection of a client to the game server.
    struct Link {
        int id = 0;
        int64_t gameAccount = 0;
        int64_t roleId = 0;          // 0 until the login found a role, or one was made
        bool inMap = false;          // the main scene's first request arrived
        bool chat = false;           // the chat link
        int32_t sex = 0;             // of the last random-name request
        int32_t mapX = 0, mapY = 0;  // the end of its last walk (the entry point at first)
        // The map it stands on (0: the development map, where every entry
        // starts); inMap only while there.
        int32_t mapId = 0;
        // Whether its exits are open to it: once it stands away from them
        // (an arrival beside one does not carry it straight back).
        bool exitsArmed = false;
        // When the goal map's word is due to it (an arrival on the hub's goal
        // map, world_exits.cpp): 0 none.
        int64_t goalMapWordAtMs = 0;
        // Its last walk's route (the place alone at first; a walk's from
        // where the role may stand when it came, through the walk's points,
        // world_route.h) and when it came; when it last cast each skill (the
        // checks of world_data.h).
        std::vector<std::pair<int32_t, int32_t>> route;
        double routeWalked = 0;  // how much of the route was walked when it came
        int64_t routeAtMs = 0;
        std::map<int32_t, int64_t> castAtMs;
        std::string account;                      // the signed-in user id (empty until a login held)
        std::string chatTicket;                   // what its chat login must bring (world_login.cpp)
        std::function<void(const Bytes&)> write;  // a whole frame; safe from any thread
        std::function<void()> close;              // ends the connection (its session then detaches it)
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

    // The login request: its account (the account server's user id) with
    // the session texts 19 and 20 of that user's server list, the login
    // ticket of the sign-in (session_key.h). 0 when the ticket holds for the
    // account: the link has its game account and role, and an earlier game
    // link of the account is closed (the second sign-in replaces the first);
    // else the refusal's code (kCodeSystemError when the store failed), and
    // the link has no account.
    int32_t Login(Link& link, const std::string& account, const std::string& text19, const std::string& text20);
    // The server list's session texts for the user of an access token (the
    // sign-in's, which the list's query carries): none when the token does
    // not hold for that user.
    std::optional<session::LoginTicket> TicketFor(const std::string& userId, const std::string& token) const;
    // Role creation; the reply's code (0: made, the link now has it;
    // kCodeSystemError when the store failed, and nothing was made).
    int32_t CreateRole(Link& link, const std::string& name, int32_t job);
    std::optional<WorldRole> RoleOf(const Link& link);
    // Whether some role already bears the name.
    bool NameTaken(const std::string& name);
    // The power the main screen shows for the role (world_character.cpp).
    int32_t PowerOf(const WorldRole& role);
    // How far (x, y) lies from the part of the role's last route it can have
    // walked by now (world_route.h): the client acts on the way (a pick-up
    // or a blow while it walks), anywhere it may be, behind the guess when
    // its frames run late, never ahead of it.
    double DistanceFromRoute(const Link& link, int32_t x, int32_t y) const;
    // Where the role stands by the guess: as far along its last route as the
    // fastest walk takes it since the route came.
    std::pair<int32_t, int32_t> GuessedPlace(const Link& link) const;
    // The tests' clock of the walks: every walk counts as having come this
    // many ms earlier than it did (negative: later); 0 in a played world.
    void SetWalkClockOffset(int64_t ms) { walkClockOffsetMs_ = ms; }
    // The tests' dice: the board's draws from this seed on (else a random one).
    void SeedDice(uint32_t seed);
    // The role's free revivals in place not used yet.
    int32_t FreeRevivesLeft(const WorldRole& role);
    // The seconds since the role was made, by the server's clock; a role of
    // a world made before the roles' times were kept counts from the first
    // time it is asked.
    int64_t AgeOf(const WorldRole& role);
    // When the role of that id was made (Unix seconds, the server's clock);
    // nullopt for a role the world does not know or whose time it never kept.
    std::optional<int64_t> MadeAtOf(int64_t roleId);
    // The chat login: the link chats as the role of the character id when
    // that role is signed in on a game link whose account (text 13) and chat
    // ticket (text 20, which the game link's chat endpoint gave) it brings;
    // false (and no lines taken) otherwise.
    bool ChatLogin(Link& link, int64_t characterId, const std::string& text13, const std::string& text20);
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
    // Whether the world answers this request of the link's role in place of
    // a module's script (whose section then does not run): the requests
    // between players (friends, parties), whose scripts answer with the
    // development character's rows.
    bool AnswersInPlaceOfScripts(const Link& link, int32_t id, const Bytes& payload);
    // A script's reply the world sends in its place to a role in the world
    // (a role's own pair list on the main scene's entry: the script's is
    // fixed to the development character's id; its container lists).
    static bool RepliesInPlaceOfScript(int32_t requestId, int32_t replyId);
    // The world's answer to a client frame; false when it has none.
    bool Handle(Link& link, int32_t id, const Bytes& payload);
    // A script's answer went to the link: an arrival (Msg0233) or a place
    // (Msg0056) moves the role as it moves the client (world_exits.cpp).
    void ScriptReplied(Link& link, int32_t replyId, int32_t code, const Bytes& payload);
    // A module script's reply as the role's state has it: the path's state
    // (Msg0922) with the role's node values (world_module13.cpp).
    void FillScriptReply(const Link& link, int32_t replyId, Bytes& payload);
    // The link's role claims a module script's rewards (module_script.h's
    // claim: items into the bag, wallet amounts) under their keys, once a
    // key: the keys it has not claimed yet are given together. 0 when they
    // are given (the bag's gain, Msg0040, and the balances, Msg0041) and
    // their keys kept; kCodeBadRequest when the role claimed every key
    // before, kCodeBagFull when the bag cannot take every item of them
    // (nothing given, no key kept), kCodeSystemError when the store could
    // not keep it.
    int32_t Claim(Link& link, const std::vector<ScriptClaim>& claims);
    // The keys the link's role has claimed (none without a role).
    std::set<std::string> ClaimsOf(const Link& link);
    // Where a role signs in: the map it was last on (kept with it over a
    // restart) at that map's arrival point, or the development map's entry.
    struct Place {
        int32_t mapId = 0;
        int32_t x = 0, y = 0;
    };
    Place SignInPlace(int64_t roleId);

    // The frame of a message: length, id, code, payload.
    static Bytes MakeFrame(int32_t id, int32_t code, const Bytes& payload);

private:
    // ---- the dispatch table (world.cpp)
    using Handler = void (World::*)(Link& link, const Bytes& payload);
    // Where a module's script answers the same request too: the script
    // alone (the world does not answer), or the world's answer before the
    // script's frames, or after them.
    enum class Turn { kAlone, kBeforeScripts, kAfterScripts, kInPlaceOfScripts };
    struct Route {
        Handler handler = nullptr;
        bool chat = false;      // a request of the chat link; else of a game link with a role
        bool bodyless = false;  // taken only without a payload (the same id with one is a module's)
        Turn turn = Turn::kAlone;
        // The reply that carries kCodeSystemError when the request's change
        // could not be kept (0: one under the request's own id).
        int32_t failureReply = 0;
        // In place of the scripts: only the requests this takes (none: all).
        bool (*takes)(const Bytes& payload) = nullptr;
        // In place of the scripts: only from the links this takes (none: all).
        bool (*takesFrom)(const Link& link) = nullptr;
        // In place of the scripts: only the requests this takes of the link's
        // role (none: all).
        bool (World::*takesOf)(const Link& link, const Bytes& payload) = nullptr;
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
    static void ReviveRoutes(Routes& routes);
    static void ObjectRoutes(Routes& routes);
    static void ItemRoutes(Routes& routes);
    static void ShopRoutes(Routes& routes);
    static void QuestRoutes(Routes& routes);
    static void ChatRoutes(Routes& routes);
    static void SocialRoutes(Routes& routes);
    static void BoardRoutes(Routes& routes);
    static void SaleRoutes(Routes& routes);
    static void MountRoutes(Routes& routes);
    static void Module13Routes(Routes& routes);
    static void TransferRoutes(Routes& routes);
    static void SocketRoutes(Routes& routes);
    static void GrowthRoutes(Routes& routes);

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
    // To the link and every other role on its map (the development map or
    // another).
    void ToMapOf(Link& link, const Bytes& frame);
    void Tick();

    // ---- the map (world_map.cpp)
    void EnterMap(Link& link, const Bytes& payload);
    // A character that leaves the game (or its map) leaves the view and the
    // lists of those around of the others on its map.
    void LeaveMap(Link& link);
    // The roles on the link's map and it come into each other's view.
    void MeetOthers(Link& link, const WorldRole& role);
    // A walk passed on to the others on the walker's map as its path
    // (Msg0009), no longer than a client walks.
    void PassOnWalk(const Link& link, const net::Msg0008& walk);
    void SendPairList(Link& link, const WorldRole& role);
    void Walk(Link& link, const Bytes& payload);
    // Puts the role at (x, y): its place and its route there, from now.
    static void PlaceAt(Link& link, int32_t x, int32_t y);
    // Why the walk is refused (world_data.h), empty when it is not.
    std::string WalkRefusal(const Link& link, const net::Msg0008& walk) const;

    // ---- the exits and the other maps (world_exits.cpp)
    // A walk on a map other than the development map: kept within that
    // map's bounds, and through its exits.
    void WalkElsewhere(Link& link, const net::Msg0008& walk);
    // The exit of the role's map its walk ends within reach of: carried
    // through it (true), or not (false).
    bool ThroughExit(Link& link);
    // Whether the role has stood at its route's end for kExitStandMs.
    bool WalkEnded(const Link& link) const;
    // The leave request on the hub's goal map: the role goes out through
    // the map's exit (the first of its exits), to the arrival point of the
    // map it leads to.
    void LeaveGoalMap(Link& link, const Bytes& payload);
    // Each role whose walk has taken it onto an exit by now goes through.
    void TickExits();
    bool AwayFromExits(const Link& link) const;
    // Sends the arrival on MAP at (x, y), and moves the role there.
    void Arrive(Link& link, int32_t mapId, int32_t x, int32_t y);
    // Moves the role to (x, y) of MAP, as an arrival has moved its client:
    // leaving the development map it leaves the others' view; coming back,
    // it gets the map's field and the others see it.
    void MoveAcross(Link& link, int32_t mapId, int32_t x, int32_t y);
    // Every arrival on a map passes here (an exit's, a script's, a sign-in
    // on the kept map): on the hub's goal map the map's word is due once the
    // client has entered it, and an entry (ENTERED: from another map, not a
    // sign-in) begins the role's timed stay there.
    void ArrivedOn(Link& link, int32_t mapId, bool entered);
    // The seconds left of the role's timed stay on the map (none kept: all).
    int32_t StaySecondsLeft(int64_t roleId, int32_t mapId);
    // The goal map's word to each link it is due to by now.
    void TickArrivals();
    static int32_t MapOf(const Link& link);
    // Whether the link is a role's game link on a map: the development map
    // (inMap) or another one it entered or came to (mapId).
    static bool OnAMap(const Link& link);
    // Whether two links are two roles on one map.
    static bool Together(const Link& a, const Link& b);
    // The players around each role on MAP (Msg0792): the other roles on
    // it, their level as the value, and on the development map its
    // development players too. `leaving` (on its way off the map) is in
    // no one's list.
    void SendNearbyOn(int32_t mapId, const Link* leaving = nullptr);
    // Another role in view (signed in on the link `of`): its appearance
    // (Msg0006) where it stands, and its health.
    void SendPlayer(Link& link, const Link& of, const WorldRole& role);

    // ---- the own character (world_character.cpp)
    void CharacterInfo(Link& link, const Bytes& payload);
    void SendBalances(Link& link, const WorldRole& role);
    void SendStats(Link& link, const WorldRole& role);
    // The own character's current pools (Msg0058 kinds 1 and 2).
    void SendPools(Link& link, const WorldRole& role);
    // Experience for the role; a level-up when it reaches the need. Without
    // a link (a role not signed in) the store alone takes it.
    void GainExperience(Link& link, WorldRole& role, int64_t amount);
    void GainExperience(Link* link, WorldRole& role, int64_t amount);
    // The role's defence: the stat record's field 9.
    int32_t Defence(const WorldRole& role) const;
    // The game link in the map of a role (none when it is not there).
    Link* MapLinkOf(int64_t roleId);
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
        // The damage each role dealt it since it stood (its experience's
        // shares), and the roles that hit it, the last one last.
        std::map<int64_t, int64_t> damageBy;
        std::vector<int64_t> foes;
        int64_t nextStrikeMs = 0;  // it may strike then (0: not yet set)
    };
    // A herb or a chest of the map.
    struct Object {
        SpawnRow spawn;
        bool present = true;
        int64_t standsAtMs = 0;               // when it stands again (0: it stands)
        std::map<int64_t, int64_t> openings;  // role -> when its opening started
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
        std::map<int64_t, Object> objects;
        std::map<int64_t, Drop> drops;
        int64_t nextDropId = 40001;
    };
    // The field as the store keeps it; a new store's as the data lays it out
    // (false with the reason when the store does not keep it).
    bool SetUpField(std::string* error);
    // A monster's and an object's state into the store.
    void KeepMonster(const Monster& m);
    void KeepObject(const Object& o);
    // The monsters standing or lying and the drops, to a role entering.
    void SendField(Link& link);
    void Cast(Link& link, const Bytes& payload);
    // Why the cast is refused (world_data.h), empty when it is not; the
    // targets it strikes.
    std::string CastRefusal(const Link& link, const net::Msg0054& cast, std::vector<int64_t>& targets) const;
    void PickUp(Link& link, const Bytes& payload);
    void SendMonster(Link& link, const Monster& m);
    void SendDrop(Link& link, const Drop& d);
    // The dead leave the map, and stand again when their time comes.
    void TickField();
    // The monsters strike the roles in their reach when their time comes.
    void TickStrikes();
    void Strike(Monster& m, Link& target);
    // A kill's experience to every role that hit the monster, by its share.
    void ShareExperience(Link& killer, WorldRole& killerRole, const Monster& m, int64_t experience);

    // ---- death and revival (world_revive.cpp)
    // The role's health falls to 0: it dies; the monsters forget it.
    void RoleDies(Link& link, WorldRole& role, const Monster& killer);
    void ReviveRequest(Link& link, const Bytes& payload);
    void ReviveOffer(Link& link, const Bytes& payload);
    void PaidRevive(Link& link, const Bytes& payload);
    // Brings a dead role back with its whole health, in place or at the
    // revive point.
    void Revive(Link& link, WorldRole& role, bool atRevivePoint);
    // The role's health record as a revival, to its link alone.
    void SendRevival(Link& link, const WorldRole& role);
    // To a dead role's link: who struck it down (its revive popup names the
    // killer and offers the revive point), before its health; nothing for
    // the living.
    void SendKillerOfDead(Link& link, const WorldRole& role);

    // ---- the map's objects (world_objects.cpp)
    void SendObject(Link& link, const Object& o);
    void Gather(Link& link, const Bytes& payload);
    void OpenChest(Link& link, const Bytes& payload);
    // The object gives its item to the role and leaves the map.
    void TakeObject(Link& link, Object& o);
    void TickObjects();

    // ---- the bag and the equipment (world_items.cpp)
    // The bag's use request (32) and Module78's (116, for the kind of the
    // own equipment): the slot's item used by its kind.
    void UseItem(Link& link, const Bytes& payload);
    void UseEquipment(Link& link, const Bytes& payload);
    // Uses up to AMOUNT of the bag slot's item; 0, or the code of the refusal
    // (nothing changed then).
    int32_t UseBagSlot(Link& link, int32_t slot, int32_t amount);
    // The bag's lowest free slot, -1 when it has none.
    int32_t FreeBagSlot(int64_t roleId);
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
    // The extra bag's requests: its list, and an item's move from the bag
    // into it or back; the move takes the slot's whole count into the
    // other container (its stacks with room, then its lowest free slot),
    // refused with nothing changed when that one cannot hold it all.
    void ExtraBagList(Link& link, const Bytes& payload);
    void ExtraBagIn(Link& link, const Bytes& payload);
    void ExtraBagOut(Link& link, const Bytes& payload);
    // The extra bag's locked slots up to the one asked for open, paid from
    // the first wallet amount (Module38Names.h), kept with the role.
    void ExtraBagOpen(Link& link, const Bytes& payload);
    // Moves a slot's whole count into the other container; its answer
    // (Msg0677 for the extra bag's moves, the done value and the entries;
    // a refusal's code alone for another) under REPLY.
    void MoveItem(Link& link, int32_t from, int32_t slot, int32_t to, int32_t reply);
    // The slots a container of the role holds (the extra bag's those the
    // role opened).
    int32_t SlotsOf(int64_t roleId, int32_t container);
    // Module36's draw store: its list, an item taken back into the bag (765
    // with 0 and its place) and the store arranged (765 with 1, and the
    // bag's sort for container 6).
    void DrawStoreList(Link& link, const Bytes& payload);
    void DrawStoreRequest(Link& link, const Bytes& payload);
    void ArrangeStore(Link& link, int32_t container);
    // An item used with a text (618): the name dialog's item renames the
    // role (Module88Names.h).
    void NameItem(Link& link, const Bytes& payload);
    // Items into the bag (a free slot, or the slot of a stack); false, and
    // nothing given, when the bag cannot hold them all.
    bool GiveItem(Link& link, int64_t roleId, int32_t itemId, int32_t amount);
    // Several items (item, amount) at once, in one bag change (Msg0040).
    bool GiveItems(Link& link, int64_t roleId, const std::vector<std::pair<int32_t, int32_t>>& items);
    // The gain notice of items given (Msg0412, an item entry each): what the
    // player reads of a chest's or a pack's contents.
    void SendGainNotice(Link& link, const std::vector<std::pair<int32_t, int32_t>>& items);
    // Whether the bag holds room for all these items (item, amount), after
    // an amount of one item leaves it (`leaving`: item, amount).
    bool Fits(int64_t roleId, const std::vector<std::pair<int32_t, int32_t>>& items,
              std::pair<int32_t, int32_t> leaving = {0, 0});
    // Takes an amount of an item from the bag.
    void TakeItem(Link& link, int64_t roleId, int32_t itemId, int32_t amount);
    int32_t HeldAmount(int64_t roleId, int32_t itemId);

    // ---- the shop (world_shop.cpp)
    void Purchase(Link& link, const Bytes& payload);
    void OfferCoins(Link& link, const WorldRole& role, int32_t kind, int64_t shortfall, int32_t itemId);
    bool ExchangeCoins(Link& link, const Bytes& payload);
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
    void BroadcastLine(Link& link, const Bytes& payload);
    void BroadcastItems(Link& link, const Bytes& payload);

    // ---- players' lists and parties (world_social.cpp)
    // The lists of other players (Module75: 62 lists, 63 adds or moves, 64
    // removes, 65 searches by name, 77 one player's record).
    void PlayerListRequest(Link& link, const Bytes& payload);
    void AddToPlayerList(Link& link, const Bytes& payload);
    void RemoveFromPlayerList(Link& link, const Bytes& payload);
    void SearchPlayers(Link& link, const Bytes& payload);
    void PlayerRecordRequest(Link& link, const Bytes& payload);
    void SendPlayerList(Link& link, int32_t kind);
    // Parties (Module97): 194 invites a player to the own party or asks to
    // join the player's (295 the instance lobby's invitation), 195 and 196
    // answer a request, 10100302 forms a party, 10100306 leaves it,
    // 10100403 the players the lobby may invite.
    void InviteOrApply(Link& link, const Bytes& payload);
    void LobbyInvite(Link& link, const Bytes& payload);
    void AnswerApplication(Link& link, const Bytes& payload);
    void AnswerInvitation(Link& link, const Bytes& payload);
    void FormParty(Link& link, const Bytes& payload);
    void LeaveParty(Link& link, const Bytes& payload);
    void InvitablePlayers(Link& link, const Bytes& payload);
    // The instance lobby: 293 its rows of the role's party (none in no
    // party), 301 a member's ready switch.
    void LobbyRows(Link& link, const Bytes& payload);
    void LobbyReady(Link& link, const Bytes& payload);
    // What the map's entry sends of them (the friends' list, the party).
    void SendSocialOnEntry(Link& link);
    // A role that leaves the game leaves its party.
    void LeavePartyOf(int64_t roleId, bool told);
    struct Party {
        int64_t leader = 0;
        std::vector<int64_t> members;  // the leader first
        std::set<int64_t> ready;       // the members ready in the instance lobby
    };
    // The party a role is in (none: nullptr).
    Party* PartyOf(int64_t roleId);
    void SendParty(const Party& party);
    // The game link of an online role (nullptr: not signed in).
    Link* GameLinkOf(int64_t roleId);
    // A request waiting for its answer: the asking role and its kind (0 an
    // application to the answering leader's party, 1 an invitation into the
    // asking role's party), by the answering role.
    struct PartyRequest {
        int64_t from = 0;
        int32_t kind = 0;
    };
    std::map<int64_t, Party> parties_;                    // by the leader
    std::multimap<int64_t, PartyRequest> partyRequests_;  // by the answering role

    // ---- Module25's limited sale (world_sale.cpp)
    // The sale's rows with what the role may still buy of each (with the
    // overview, 10100101), and a purchase (608: a row's item, the count).
    void SaleList(Link& link, const Bytes& payload);
    void SaleBuy(Link& link, const Bytes& payload);
    void SendSale(Link& link, int64_t roleId);
    // ---- the transfer of an upgrade level (world_transfer.cpp)
    void Transfer(Link& link, const Bytes& payload);
    // The role's item of that id in the slot of the worn pieces or the bag
    // (none for another container, slot or id).
    std::optional<WorldItem> HeldPiece(int64_t roleId, int32_t container, int32_t slot, int32_t itemId);

    // ---- gem sockets (world_sockets.cpp)
    void SocketGems(Link& link, const Bytes& payload);
    // How many of the piece's normal and special sockets are open.
    std::pair<size_t, size_t> OpenSockets(const WorldItem& piece) const;

    // ---- the mount (world_mount.cpp)
    // ---- Module28's second collection (world_module28.cpp)
    void GrowthState(Link& link, const Bytes& payload);
    void GrowthUpgrade(Link& link, const Bytes& payload);
    void GrowthChoose(Link& link, const Bytes& payload);
    void MountState(Link& link, const Bytes& payload);
    void MountPutOn(Link& link, const Bytes& payload);
    void MountTakeOff(Link& link, const Bytes& payload);

    // ---- the path's nodes (world_module13.cpp)
    int32_t Module13Level(int64_t roleId, int32_t rewardId);
    bool Module13Upgrades(const Link& link, const Bytes& payload);
    void SendModule13Node(Link& link, int32_t rewardId);
    void Module13Node(Link& link, const Bytes& payload);
    void Module13Upgrade(Link& link, const Bytes& payload);
    void MountCombine(Link& link, const Bytes& payload);
    // The bag slot's marked item into its mount slot; 0, or the code of the
    // refusal (nothing moved then).
    int32_t PutOnMount(Link& link, int32_t bagSlot);
    // The mount's seven stats: its own and its pieces'.
    std::vector<int32_t> MountStats(int64_t roleId);
    // What five marked items like this one combine into (none: nothing).
    std::optional<int32_t> CombineResult(int32_t itemId) const;

    // ---- the dice board (world_board.cpp)
    void BoardOpen(Link& link, const Bytes& payload);
    void BoardFullState(Link& link, const Bytes& payload);
    void BoardDraw(Link& link, const Bytes& payload);
    void BoardClaim(Link& link, const Bytes& payload);
    void BoardSkip(Link& link, const Bytes& payload);
    std::mt19937 dice_{std::random_device{}()};

    WorldStore store_;
    WorldData data_;
    int64_t walkClockOffsetMs_ = 0;
    std::string sessionKey_;  // shared with the account server through the folder (session_key.h)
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
