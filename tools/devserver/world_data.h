// The development world's rules' data: the tables the client reads
// (data/dev/src/res/config/tables: monsters, maps, items, quests and their
// rewards, the shop's goods, the level table) and the start of a new role
// (data/dev/native/world.json), read once when the server starts, so that
// client and server agree on every row.
//
// The rules, each played by its system's file (world.h lists them): the
// cast, a monster's life, experience from a kill and the drop in
// world_combat.cpp; the attack, the power and the level-up in
// world_character.cpp; equipping and the potion in world_items.cpp; the
// purchase in world_shop.cpp; the quests' goals and rewards in
// world_quests.cpp; a role's look in world_map.cpp and world_login.cpp:
//   damage of a cast   = 40 + 10 x the caster's level + the stat values of
//                        the items it wears, at least 1; the target's health
//                        falls by that much (not below 0)
//   attack             = 40 + 10 x the role's level + the stat values of the
//                        items it wears (the stat record's field 8, which
//                        the character window shows)
//   power              = the role's own (world.json "power") + 10 x its
//                        level + the stat values of the items it wears (a
//                        generated item's stat list, a listed piece's
//                        configured stats, item.gen.json "baseStats")
//   a monster's health = its row's "health" (monster.json); at 0 it dies, and
//                        its row's "respawn" seconds later it stands again at
//                        its spawn point of the map (map.json "monsters");
//                        its health, its death and its time to stand again
//                        are kept in the store, as is every drop on the map
//   a monster's strike = a monster with a row "attack" strikes a role in its
//                        row's "reach" (map units, to the end of the role's
//                        last walk) once every "rate" ms: the role that hit
//                        it last, else another that hit it, else (a row
//                        "aggressive") the nearest role in reach; damage =
//                        its "attack" - the role's defence (the stat
//                        record's field 9) x world.json "strike"
//                        "defencePercent" / 100, at least 1; the role's
//                        health falls by it, at 0 the role dies
//   a revival          = at the revive point (revive kind 1: the map's
//                        entry) free, with the whole health; in place with
//                        the revive item (kind 2, one taken from the bag),
//                        or without it while the role has free revivals
//                        left (world.json "revive" "free", the ones
//                        Module98's record counts); in place for 10 x max(1,
//                        "revive" "priceCount") of its "priceKind" (the paid
//                        revive)
//   experience         = the monster's level x its row's "experience",
//                        shared by every role that hit it by its share of
//                        the damage dealt (rounded down; the rest to the
//                        killer); the level table (level.json, the client's
//                        one table of each level's need) gives each level's
//                        need; a role that reaches it goes up a level and
//                        keeps the rest; at the table's highest level ("max")
//                        it rises no more
//   a drop             = the monster row's "drop" [item, amount], lying where
//                        it died, for the killer to pick up
//   a map object       = map.json "objects" (a herb, a chest: rows of
//                        monster.json with "gives" [item, amount]): a herb's
//                        gathering (its bar on the client, then 311) or a
//                        chest's opening (863 starts it, the server's bar;
//                        863 again once its row's "openMs" have run opens
//                        it) gives the item; the object leaves the map and
//                        stands again its row's "respawn" seconds later,
//                        kept in the store
//   a purchase         = the goods' price (module92.json "goods") x the count,
//                        taken from the wallet amount of the goods' currency
//                        kind (the client's cost check kinds: 0 the fourth
//                        amount, 1 the third, 2 the second, 3 the first, 4
//                        the fourth and then the third); too little answers
//                        the kind's kModule92CodeShortOfKindN;
//                        goods the bag cannot hold all of are refused first
//                        (kCodeBagFull), and no item is ever half given;
//                        the goods' "costs" (item, count a unit) x the count
//                        leave the bag with the price, and fewer held is
//                        refused before the price (kModule92CodeShortOfItems)
//   using an item      = by its row (the same rule marks the item table's
//                        rows, tools/devdata item_uses): one piece of a
//                        sword (kind 1) or armour (kind 2) is put on its
//                        part, the row's "type" when it names one, else part
//                        1 (the weapon) for a sword and part 3 for armour,
//                        the rest of its stack staying in the slot, and what
//                        was worn there goes back to the bag (the emptied
//                        slot, else the first free one; refused with
//                        kCodeBagFull when there is none); a potion (kind 3) gives back
//                        500 health up to the maximum; a pack (its row in
//                        packcontents.json) opens: it leaves the bag and its
//                        contents arrive, refused (kCodeBagFull) when the bag cannot take
//                        them; any other item has no use of its own (a gem's
//                        is the socket window's, a token's its feature's, on
//                        the client): refused with kModule88CodeNoUse, and it
//                        stays; an item keeps its star level (world.json's
//                        start rows: the bag's fourth value, the worn pieces'
//                        third) wherever it goes, and its entries carry it in
//                        their details
//   taking off         = the worn piece goes to the first free slot of the
//                        bag; refused with a full bag (kCodeBagFull)
//   an extra bag move  = the slot's whole count (676: from the bag, 682:
//                        from the extra bag, world.json "extraBag" at the
//                        start, "extraBagSlots" slots) goes onto the other
//                        container's stacks of the item with room, the rest
//                        into its lowest free slots; refused whole
//                        (kCodeBagFull) when the other cannot hold it all
//   an extra bag slot  = a locked slot asked for (680) opens with the
//                        locked ones before it, kModule38SlotPrice each
//                        from the first wallet amount (元宝), kept with the
//                        role; too little money answers
//                        kModule92CodeShortOfKind3, an open slot or one
//                        past kModule38MostSlots kCodeBadRequest
//   the draw store     = Module36's container 6 ("drawStore"): an item
//                        taken back (765 with 0 and its place) moves as an
//                        extra bag move does, into the bag; arranging it
//                        (765 with 1, the sort 30 of container 6) lays its
//                        items by item id from the first place
//   a rename           = the name dialog's item (its row's "jump"
//                        kModule88NameDialogJump) in the bag slot of 618
//                        renames the role with the text: one of it is
//                        spent; a slot without one answers
//                        kModule88CodeNoNameItem, a name breaking the role
//                        name's rule kCodeBadName, one a role has
//                        kCodeNameTaken, nothing spent
//   the limited sale   = a row's item (world.json "sale"), up to what is
//                        left of its limit for the role, at its price each
//                        from the first wallet amount, into the bag; an
//                        item of no row or a count not left answers
//                        kCodeBadRequest, a bag that cannot hold them
//                        kCodeBagFull (before the money), too little money
//                        kModule92CodeShortOfKind3, nothing bought
//   a sale             = the item's price (the item table's "price", the 售价
//                        of its detail) x the amount, into the wallet amount
//                        of its "currency" (a kind 0 to 4, kind 4 into the
//                        fourth amount): a generated item's
//                        price is 10 x (1 + (37 n) mod 500) in currency
//                        1 + n mod 4 (n its place in the recipe), a listed
//                        one's its row's (10 and the first amount when the row
//                        names none), and goods of Module92's shops sell back
//                        for half their lowest price (at least 1) in that
//                        goods' currency; an item of price 0 is not bought
//                        back (kModule88CodeNotSold) and a sale holding one,
//                        or an amount the slot does not hold, sells nothing
//   a role's look      = the outfit it wears on part 2 (its body's look) and
//                        the piece on part 11 (held); a new role wears the
//                        start's pieces with its class's own in their place
//                        (world.json "classWorn")
//   a quest reward     = questreward.json: "a1" experience, "a2".."a6" the
//                        wallet amounts 1 to 5, "items" [item, amount] rows
//   a cast             = refused whole (nothing changes, a log line) when
//                        its skill has no row in the skill table
//                        (module93.json), names a target twice, names
//                        more targets than the skill hits (1; an area skill,
//                        its row's "kind" 1 or 2, every one in reach), has a
//                        target farther from where the role may be (as for
//                        a walk) than the skill reaches (its row's
//                        larger of "range" and "range2", plus "radius" for an
//                        area skill, plus kReachSlackCells, in cells of
//                        kCellUnits map units), or comes sooner after the
//                        role's last cast of the skill than 3/4 of its
//                        cooldown (the row's "cd" + the combo step's index,
//                        seconds; kCastRateTolerancePercent); a dead or
//                        unknown target is passed over
//   a walk             = refused (the role stays where the world has it, and
//                        the world sends the walker that place back: as far
//                        as it can have walked) when a point lies outside
//                        the map (map.json's "width" x "height"; the map's
//                        walk cells are the client's file, not read here)
//                        or its first point is farther than a step (as
//                        below; a walk of one point, a straight walk:
//                        kReachSlackCells cells plus kStraightWalkUnits)
//                        from where the role may be, or one of its steps
//                        (from a point to the next) is longer than
//                        kWalkStepCells plus kReachSlackCells cells. Where
//                        the role may be: on its last route (from where it
//                        may have stood when that walk came, through the
//                        walk's points: a path from the point nearest its
//                        first cell, a walk of one point keeping the last
//                        kStraightWalkUnits walked), from the route's start
//                        up to the guess, as far as kWalkUnitsPerSecond
//                        takes it since the walk came; a client whose
//                        frames run late is behind the guess, never ahead
//                        of it
//   a pick-up          = only within kPickUpReachCells cells of the drop,
//                        from where the role may be (as for a walk); a
//                        gathering or an opening only within
//                        kInteractReachCells plus kReachSlackCells cells of
//                        the object, from there (refused: a gathering is
//                        answered with its failure, an opening with its
//                        bar's end, so the client lets the object go)
//   an exit            = map.json "exits" of the map the role walks on: a
//                        walk (on the development map, or on another map
//                        the role reached, within its "width" x "height")
//                        that ends within kExitReachCells cells of one (its
//                        route walked to its end, and no walk since for
//                        kExitStandMs: a client walking on reports its next
//                        cells sooner, so an exit a walk passes over on its
//                        way elsewhere keeps the role) carries the role
//                        through it: the arrival (Msg0233)
//                        on the map it leads to, at that map's "born"
//                        point; the development map's field (its monsters,
//                        objects, drops and the others) is only for those
//                        on it; an arrival the scripts answer (a teleport,
//                        a travel) moves the role as it moves the client
//   a quest's goal     = questmain.json: "monster" (kill "count" of them),
//                        "item" (hold "count" of it, taken at the hand-in),
//                        neither: a talk, done by talking to the one it
//                        is handed in to once taken; "next" the quest
//                        the hand-in offers
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace devserver {

struct MonsterRow {
    std::string name;
    int32_t level = 1;
    int32_t health = 100;
    int32_t experience = 0;  // per level of the monster
    int32_t respawnSeconds = 5;
    int32_t dropItem = 0;
    int32_t dropAmount = 0;
    // Its strike: the skill it casts, the damage before the target's
    // defence, how far it reaches and how often it strikes; an aggressive
    // one strikes a role in reach that never hit it.
    int32_t skill = 0;
    int32_t attack = 0;  // 0: it never strikes
    int32_t reach = 0;
    int32_t rateMs = 1500;
    bool aggressive = false;
    // A map object's: what gathering or opening it gives, and how long an
    // opening takes on the server before the object opens (0: none).
    int32_t givesItem = 0;
    int32_t givesAmount = 0;
    int32_t openMs = 0;
};

struct SpawnRow {
    int64_t entityId = 0;
    int32_t monster = 0;
    int32_t x = 0, y = 0;
};

// A map's exit: where it stands on its map and the map it leads to.
struct ExitRow {
    int32_t toMap = 0;
    int32_t x = 0, y = 0;
};

// A map of map.json: its bounds, its arrival point ("born") and its exits.
struct MapRow {
    int32_t width = 0, height = 0;
    int32_t arrivalX = 0, arrivalY = 0;
    std::vector<ExitRow> exits;
};

struct DropRow {
    int64_t entityId = 0;
    int32_t itemId = 0;
    int32_t amount = 1;
    int32_t x = 0, y = 0;
};

struct ItemRow {
    int32_t kind = 0;
    int32_t stack = 1;
    int32_t statTotal = 0;  // the sum of its stat list's values
    int32_t quality = 0;
    int32_t level = 0;
    // A listed item's configured stat values by their names' keys
    // ("baseStats": kStatA ...), which its detail shows.
    std::map<std::string, int32_t> stats;
    int32_t part = 0;  // the equipment part its row names ("type"), 0 for none
    // What the world pays for one and in which currency kind (0 to 4);
    // price 0: not bought back.
    int32_t price = 0;
    int32_t currency = 0;
    // A pack's contents ([item, amount] rows of packcontents.json).
    std::vector<std::pair<int32_t, int32_t>> contents;
    // The feature its use opens on the client ("jump"; 0 for none).
    int32_t jump = 0;
};

// A row of Module25's limited sale (world.json "sale" "rows": [item, shown
// price, price, limit, fourth value, catalog value], Msg1104's fields 1, 2,
// 3, 4, 6 and 8): a role buys up to `limit` of the item, at `price` each
// from its first wallet amount.
struct SaleRow {
    int32_t itemId = 0;
    int32_t shownPrice = 0;
    int32_t price = 0;
    int32_t limit = 0;
    int32_t fourth = 0;
    int32_t catalog = 0;
};

// The limited sale: its rows and the seconds its countdown shows ("sale"
// "seconds").
struct SaleRules {
    int32_t seconds = 0;
    std::vector<SaleRow> rows;
    const SaleRow* Row(int32_t itemId) const;
};

// What using an item does (the rule "using an item").
enum class ItemUse { kNone, kWear, kHeal, kOpen };

// A skill's row of the skill table (module93.json): its reach in cells,
// its cooldown of each combo step in ms, and whether it strikes an area.
struct SkillRow {
    int32_t rangeCells = 0;
    int32_t radiusCells = 0;  // an area skill's
    bool area = false;
    std::array<int32_t, 3> cooldownMs{};
    int32_t CooldownOf(int32_t comboStep) const;
};

// The checks' constants: the map unit length of a cell (the client's reach
// cell), the slack of a reach or a walk's start in cells (the client's place
// runs a little behind or ahead of the world's), the share of a cooldown a
// cast must wait (the rest is the link's jitter), the pick-up's reach and the
// fastest a role walks (map units a second, the role's speed with room for
// the link's delay).
inline constexpr int32_t kCellUnits = 30;
inline constexpr int32_t kReachSlackCells = 2;
inline constexpr int32_t kCastRateTolerancePercent = 75;
inline constexpr int32_t kPickUpReachCells = 3;
inline constexpr int32_t kInteractReachCells = 3;
// How near an exit a walk comes to go through it (the client walks onto
// the exit's point).
inline constexpr int32_t kExitReachCells = 2;
// How long a role stands at its walk's end before an exit there takes it
// (ms of the walks' clock, after the fastest walk would have got there).
inline constexpr int64_t kExitStandMs = 1000;
inline constexpr int32_t kWalkUnitsPerSecond = 400;
// The longest step between two points of a walk, in cells: a client's path
// goes from a cell to a neighbour, its report from its place to the next
// cells.
inline constexpr int32_t kWalkStepCells = 3;
// The longest straight walk of one point: the client walks straight to a
// target in its skill's reach (three of its 272-unit reach cells) when the
// way there is clear.
inline constexpr int32_t kStraightWalkUnits = 3 * 272;

struct GoodsRow {
    int32_t shop = 0;
    int32_t itemId = 0;
    int32_t priceKind = 0;
    int32_t price = 0;
    // The items a unit costs besides its price (item id, count a unit).
    std::vector<std::pair<int32_t, int32_t>> costs;
};

struct QuestRow {
    int32_t id = 0;
    int32_t kind = 0;
    int32_t acceptNpc = 0, submitNpc = 0;
    int32_t count = 0;
    int32_t monster = 0;
    int32_t item = 0;
    int32_t reward = 0;
    int32_t next = 0;
};

struct RewardRow {
    int64_t experience = 0;
    std::array<int64_t, 5> wallet{};
    std::vector<std::pair<int32_t, int32_t>> items;
};

struct StartRow {
    int32_t level = 1;
    int64_t experience = 0;
    int32_t health = 100, mana = 100, power = 0;
    // The character's six attributes as the stat record's fields 6 to 11
    // carry them ("attributes"); field 8, the attack, is the rule's.
    std::array<int32_t, 6> attributes{};
    std::array<int64_t, 9> wallet{};
    std::vector<std::array<int32_t, 4>> bag;   // slot, item, amount, star level
    std::vector<std::array<int32_t, 3>> worn;  // part, item, star level
    // A class's own pieces (its outfit: its body's look), worn in place of
    // the start's on their parts ("classWorn": class -> rows as "worn").
    std::map<int32_t, std::vector<std::array<int32_t, 3>>> classWorn;
    // What a new role of the class wears.
    std::vector<std::array<int32_t, 3>> WornOf(int32_t job) const;
    int32_t bagSlots = 50;
    // The extra bag (Module38's store): its slots and what a new role keeps
    // in it ("extraBag": rows as "bag").
    int32_t extraBagSlots = 30;
    std::vector<std::array<int32_t, 4>> extraBag;
    // Module36's draw store (container 6: "drawStore" rows as "bag", in
    // "drawStoreSlots" places). Module21's container 7 holds the mount's
    // pieces, which a role puts on itself (world_mount.cpp).
    int32_t drawStoreSlots = 12;
    std::vector<std::array<int32_t, 4>> drawStore;
    int32_t firstQuest = 0;
    // The players a new role has on its friends' list ("friends": the
    // map's development players who greet a newcomer).
    std::vector<int64_t> friends;
};

// The rules' constants that are no table's: a strike's share of the
// defence, the paid revival's price and a role's free revivals (world.json
// "strike", "revive").
struct RulesRow {
    int32_t defencePercent = 50;
    int32_t revivePriceKind = 1;
    int32_t revivePriceCount = 1;
    int32_t freeRevives = 0;  // a role's free revivals in place
};

// A cell of the dice board: its kind (1-3 plain, 4 forward, 5 back, 6
// stop, 7 more draws, 8 an item, 9 a changing cell), the kind a changing
// cell becomes (`extra`), its value (cells to jump, turns to stay, draws)
// and the item it gives (an item cell's; cell 31's, the lap's reward).
struct BoardCell {
    int32_t kind = 1;
    int32_t extra = 0;
    int32_t value = 0;
    int32_t item = 0;
    int32_t amount = 0;
};

// The dice board (world.json "board"): the boards a role walks, one after
// the other, each of kBoardCells cells ("boards": rows [kind, extra,
// value] or [kind, extra, value, item, amount]); the free draws a role
// starts with and gets back to ("freeDraws"), the refill's wait and draws
// ("refillSeconds", "refillAmount"), the laps before the game is done
// ("lapLimit"), the draws whose number the player picks ("choices"), the
// price of a draw without the wait (yuan bao per "costStepSeconds" of it,
// "costPerStep").
struct BoardRules {
    static constexpr int32_t kBoardCells = 32;
    std::vector<std::vector<BoardCell>> boards;
    int32_t freeDraws = 5;
    int32_t refillSeconds = 3600;
    int32_t refillAmount = 5;
    int32_t lapLimit = 3;
    int32_t choices = 1;
    int32_t costStepSeconds = 600;
    int32_t costPerStep = 10;
};

// Module57's transfer of an upgrade level (world_transfer.cpp): the item it
// costs and how many, by the second item's quality and its level step
// (Module57Names.h: none below the level the cost starts at).
struct TransferRules {
    int32_t costItem = 0;
    std::map<std::pair<int32_t, int32_t>, int32_t> counts;  // (quality, step) -> count
    int32_t CountFor(int32_t quality, int32_t level) const;
};

// Module28's second collection (world_module28.cpp), from its table: the
// top level, what the upgrade at each level costs (the upgrade item's count
// and the currency), and the entry each tier of ten levels unlocks.
struct GrowthRules {
    int32_t maxLevel = 0;
    std::map<int32_t, std::pair<int32_t, int64_t>> costs;  // level -> (items, currency)
    std::map<int32_t, int32_t> stages;                     // tier -> entry id
};

// Module58's sockets (world_sockets.cpp): what each socket needs of an
// item to be open, in socket order; the last three are the special ones.
struct SocketRow {
    int32_t upgrade = 0;  // its upgrade (star) level at least
    int32_t grade = 0;    // its quality at least
    int32_t level = 0;    // its level at least
};

struct WorldData {
    std::map<int32_t, MonsterRow> monsters;
    std::vector<SpawnRow> spawns;         // of the development map
    std::vector<SpawnRow> objects;        // the map's herbs and chests (their row in `monster`)
    std::vector<DropRow> drops;           // lying on it from the start, for everyone
    int32_t mapWidth = 0, mapHeight = 0;  // the development map's bounds (map units)
    std::map<int32_t, MapRow> maps;       // every map of map.json (its exits lead there)
    std::map<int32_t, SkillRow> skills;
    std::map<int32_t, int64_t> levelNeed;
    int32_t maxLevel = 0;  // the level table's highest level
    std::map<int32_t, ItemRow> items;
    std::vector<GoodsRow> goods;
    std::map<int32_t, QuestRow> quests;
    std::map<int32_t, RewardRow> rewards;
    StartRow start;
    RulesRow rules;
    BoardRules board;
    SaleRules sale;
    TransferRules transfer;
    GrowthRules growth;
    std::vector<SocketRow> sockets;

    // Reads the tables of TABLES and the start of START (a JSON file); false
    // with a one-line reason.
    bool Load(const std::string& tables, const std::string& start, int32_t mapId, std::string* error);
    const ItemRow* Item(int32_t id) const;
    const SkillRow* Skill(int32_t id) const;
    static ItemUse UseOf(const ItemRow& row);
    // The part a worn piece goes on (0: the row is not worn).
    static int32_t WearPart(const ItemRow& row);
    const GoodsRow* Goods(int32_t shop, int32_t itemId) const;
    const MapRow* Map(int32_t id) const;
    // The experience the level needs to rise; 0 at the table's end and at
    // its highest level.
    int64_t NeedOf(int32_t level) const;
};

}  // namespace devserver
