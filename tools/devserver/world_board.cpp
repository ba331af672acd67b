// The world's dice board (Module56): each role's board kept in the store,
// the draws that move its token, the rewards it collects and their claim
// into the bag. The rules (world_data.h "board"):
//   the state       a role's token cell (0-31), free draws left and when the
//                   refill comes (refillAmount more draws refillSeconds after
//                   the draws fell below freeDraws), the laps walked, the
//                   board walked (the data's boards in turn, the cells it
//                   used up marked), the turns left on a stop cell, the draws
//                   whose number the player picks, the rewards waiting, and
//                   whether the game is done; made on the first full state
//                   (317) with a token picture drawn from the dice
//   a draw (315)    spends a free draw (none left: the draw result with
//                   kModule56CodeNoDraws, nothing changed) and a pick when the
//                   player picked the number; the dice give 1-6, a picked
//                   number jumps the token, a thrown one walks it; the cell it
//                   leaves is used up; the landing as the client plays it:
//                   kinds 1-3 nothing, 4 and 5 a jump forward or back by the
//                   value, 6 the token stays for the value's draws, 7 the
//                   value's free draws more, 8 the cell's item to the rewards,
//                   9 the cell turns into its extra kind and lands again
//                   (kinds 7 and 8 are used up then); passing cell 31 gives
//                   its item (the lap's reward) and, once the laps reached the
//                   limit, ends the game; passing cell 0 goes on on the next
//                   board. The result tells the number, the cell the turn ends
//                   on and the free draws left.
//   the next board  the full state a client asks for while its token walks
//                   over cell 0 (317 with 2) is the board as it stood when the
//                   token came onto it, with the rewards of then: the client
//                   plays the rest of the turn on it itself
//   a claim         the rewards waiting go into the bag (a bag that cannot
//                   take them all: kCodeBagFull, none given) and are cleared
//   the skip        a refill at once for its price in yuan bao (the wait's
//                   started steps x costPerStep; too few: the error table's
//                   "元宝不足"), then the state (314) and the new refill's wait
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/module56/Module56Names.h"
#include "features/module92/Module92Names.h"
#include "features/names/FeatureNames.h"
#include "net/messages/Msg0314.h"
#include "net/messages/Msg0315.h"
#include "net/messages/Msg0316.h"
#include "net/messages/Msg0317.h"
#include "net/messages/Msg0318.h"
#include "net/messages/Msg0532.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1062.h"
#include "world.h"
#include "world_kit.h"

namespace devserver {

using namespace world_kit;

namespace {

namespace fn = features::names;
using Json = nlohmann::json;

constexpr int32_t kDraw = 315;
constexpr int32_t kState = 317;
constexpr int32_t kCells = BoardRules::kBoardCells;
constexpr int32_t kLastCell = kCells - 1;
// The full state asked for the next board while the token walks over cell
// 0 (1 on opening and after the spin).
constexpr int32_t kAskNextBoard = 2;
// The jumps of one turn, as the client's board allows them: a jump cell
// beyond them, and one of no cells, ends the turn where the token is.
constexpr int kMostJumps = 8;
// A landing that lands again ends after this many (a guard behind the
// jumps' bound).
constexpr int kMostLandings = 16;

struct Reward {
    int32_t item = 0;
    int32_t amount = 0;
};

struct RoleBoard {
    int32_t spin = 0;  // the token's picture (0-2)
    int32_t cell = 0;
    int32_t freeDraws = 0;
    int64_t refillAt = 0;  // Unix seconds; 0: no refill coming
    int32_t laps = 0;
    int32_t board = 0;  // the data's board walked (its index)
    int32_t stopLeft = 0;
    int32_t choices = 0;
    bool done = false;
    std::vector<BoardCell> cells;
    std::vector<Reward> rewards;
    // The next board as the token came onto it, for the client's ask while
    // it walks there.
    bool shownKept = false;
    std::vector<BoardCell> shownCells;
    std::vector<Reward> shownRewards;
};

Json CellsJson(const std::vector<BoardCell>& cells) {
    Json out = Json::array();
    for (const BoardCell& c : cells) out.push_back({c.kind, c.extra, c.value, c.item, c.amount});
    return out;
}

Json RewardsJson(const std::vector<Reward>& rewards) {
    Json out = Json::array();
    for (const Reward& r : rewards) out.push_back({r.item, r.amount});
    return out;
}

std::vector<BoardCell> CellsOf(const Json& j) {
    std::vector<BoardCell> out;
    for (const Json& c : j)
        out.push_back({c.at(0).get<int32_t>(), c.at(1).get<int32_t>(), c.at(2).get<int32_t>(), c.at(3).get<int32_t>(),
                       c.at(4).get<int32_t>()});
    return out;
}

std::vector<Reward> RewardsOf(const Json& j) {
    std::vector<Reward> out;
    for (const Json& r : j) out.push_back({r.at(0).get<int32_t>(), r.at(1).get<int32_t>()});
    return out;
}

std::string Text(const RoleBoard& s) {
    Json j = {{"spin", s.spin},
              {"cell", s.cell},
              {"free", s.freeDraws},
              {"refillAt", s.refillAt},
              {"laps", s.laps},
              {"board", s.board},
              {"stopLeft", s.stopLeft},
              {"choices", s.choices},
              {"done", s.done},
              {"cells", CellsJson(s.cells)},
              {"rewards", RewardsJson(s.rewards)}};
    if (s.shownKept) j["shown"] = {{"cells", CellsJson(s.shownCells)}, {"rewards", RewardsJson(s.shownRewards)}};
    return j.dump();
}

// The kept state; a text the store holds that is no state throws, and the
// request fails whole.
RoleBoard StateOf(const std::string& text) {
    const Json j = Json::parse(text);
    RoleBoard s;
    s.spin = j.at("spin").get<int32_t>();
    s.cell = j.at("cell").get<int32_t>();
    s.freeDraws = j.at("free").get<int32_t>();
    s.refillAt = j.at("refillAt").get<int64_t>();
    s.laps = j.at("laps").get<int32_t>();
    s.board = j.at("board").get<int32_t>();
    s.stopLeft = j.at("stopLeft").get<int32_t>();
    s.choices = j.at("choices").get<int32_t>();
    s.done = j.at("done").get<bool>();
    s.cells = CellsOf(j.at("cells"));
    s.rewards = RewardsOf(j.at("rewards"));
    if (auto shown = j.find("shown"); shown != j.end()) {
        s.shownKept = true;
        s.shownCells = CellsOf(shown->at("cells"));
        s.shownRewards = RewardsOf(shown->at("rewards"));
    }
    if (s.cells.size() != size_t(kCells) && !s.done) throw std::runtime_error("a kept board without its 32 cells");
    return s;
}

// The data's board after the one of that index (they come round again).
const std::vector<BoardCell>* BoardAfter(const BoardRules& rules, int32_t index) {
    if (rules.boards.empty()) return nullptr;
    return &rules.boards[size_t(index + 1) % rules.boards.size()];
}

// One turn of the token, as the client plays it out on its board.
class TokenTurn {
public:
    TokenTurn(RoleBoard& s, const BoardRules& rules) : s_(s), rules_(rules) {}

    void Walk(int32_t steps) {
        LeaveCell();
        for (int32_t k = 1; k <= steps; ++k) {
            const int32_t index = (s_.cell + k) % kCells;
            if (index == kLastCell) {
                LapReward();
                if (s_.done) {
                    s_.cell = kLastCell;
                    return;
                }
            }
            if (index == 0) NextBoard();
        }
        s_.cell = (s_.cell + steps) % kCells;
        Land();
    }

    void Jump(int32_t by) {
        LeaveCell();
        JumpBy(by);
    }

private:
    // The cell the token leaves is used up (the first and the last, and the
    // jump cells, stay).
    void LeaveCell() { Mark(s_.cell, 3, 0); }

    void Mark(int32_t cell, int32_t kind, int32_t value) {
        if (cell <= 0 || cell >= kLastCell || size_t(cell) >= s_.cells.size()) return;
        BoardCell& c = s_.cells[size_t(cell)];
        if (c.kind == 4 || c.kind == 5) return;
        c.kind = kind;
        c.value = value;
    }

    void LapReward() {
        const BoardCell& last = s_.cells[size_t(kLastCell)];
        if (last.item != 0 && last.amount > 0) s_.rewards.push_back({last.item, last.amount});
        if (s_.laps >= rules_.lapLimit) {
            s_.done = true;
            s_.cells.clear();
            s_.stopLeft = 0;
        }
    }

    void NextBoard() {
        const std::vector<BoardCell>* next = BoardAfter(rules_, s_.board);
        if (!next) return;
        s_.board = int32_t(size_t(s_.board + 1) % rules_.boards.size());
        s_.cells = *next;
        ++s_.laps;
        s_.shownKept = true;
        s_.shownCells = s_.cells;
        s_.shownRewards = s_.rewards;
    }

    void JumpBy(int32_t by) {
        const bool passesEnd = s_.cell <= kLastCell - 1 && s_.cell + by >= kLastCell;
        int32_t to = std::max(0, s_.cell + by);
        const bool wraps = to >= kCells;
        s_.cell = to % kCells;
        if (passesEnd) {
            LapReward();
            if (s_.done) return;
        }
        Land();
        if (wraps) {
            // The client lands on the old board's cell first, then comes
            // round from cell 0 to the same cell of the next board.
            NextBoard();
            if (s_.done || ++landings_ > kMostLandings) return;
            Land();
        }
    }

    void Land() {
        if (s_.done || ++landings_ > kMostLandings) return;
        Resolve(false);
        if (pending_ >= 0) {
            const int32_t cell = pending_;
            pending_ = -1;
            if (size_t(cell) < s_.cells.size()) s_.cells[size_t(cell)] = {3, 0, 0, 0, 0};
        }
    }

    void Resolve(bool rewritten) {
        if (s_.done || size_t(s_.cell) >= s_.cells.size()) return;
        const BoardCell c = s_.cells[size_t(s_.cell)];
        switch (c.kind) {
            case 4:
            case 5:
                if (c.value == 0 || jumps_ >= kMostJumps) return;
                ++jumps_;
                JumpBy(c.kind == 4 ? c.value : -c.value);
                return;
            case 6:
                s_.stopLeft = std::max(0, c.value);
                return;
            case 7:
                s_.freeDraws += std::max(0, c.value);
                Mark(s_.cell, 3, 0);
                return;
            case 8:
                if (c.item != 0 && c.amount > 0) s_.rewards.push_back({c.item, c.amount});
                Mark(s_.cell, 3, 0);
                return;
            case 9:
                if (c.extra == 6) {
                    s_.stopLeft = std::max(0, c.value);
                    return;
                }
                // Turned once; a cell that would turn again, or into no kind
                // of the board, ends the turn (so do the first and the last
                // cells, which never turn).
                if (rewritten || c.extra < 1 || c.extra > 8 || s_.cell == 0 || s_.cell == kLastCell) return;
                if (c.extra == 4 || c.extra == 5) pending_ = s_.cell;
                s_.cells[size_t(s_.cell)].kind = c.extra;
                s_.cells[size_t(s_.cell)].value = c.value;
                Resolve(true);
                return;
            default:
                return;  // plain and used cells, and kinds the board does not know
        }
    }

    RoleBoard& s_;
    const BoardRules& rules_;
    int landings_ = 0;
    int jumps_ = 0;
    int32_t pending_ = -1;
};

std::unique_ptr<net::Msg1014> ItemEntry(int32_t index, int32_t item, int32_t amount) {
    auto e = std::make_unique<net::Msg1014>();
    e->index = index;
    e->itemId = item;
    e->amount = amount;
    return e;
}

void PutCells(net::MessageList<net::Msg1062>& out, const std::vector<BoardCell>& cells) {
    for (const BoardCell& c : cells) {
        auto r = std::make_unique<net::Msg1062>();
        r->kind = c.kind;
        r->extra = c.extra;
        r->value = c.value;
        if (c.item != 0) r->item = ItemEntry(0, c.item, c.amount);
        out.push_back(std::move(r));
    }
}

// The pick's counters of the draw page: the picks left, and 0 while there
// are some (-1 blocks the page's pick button).
int32_t CounterA(const RoleBoard& s) { return s.choices > 0 ? 0 : -1; }

}  // namespace

void World::BoardRoutes(Routes& routes) {
    // The board's requests of a role are the world's; a module script
    // answers them without one.
    Add(routes, fn::kModule56OpenCommand, {&World::BoardOpen, false, true, Turn::kInPlaceOfScripts});
    Add(routes, kState, {&World::BoardFullState, false, false, Turn::kInPlaceOfScripts});
    Add(routes, kDraw, {&World::BoardDraw, false, false, Turn::kInPlaceOfScripts});
    Add(routes, fn::kModule56ClaimCommand,
        {&World::BoardClaim, false, true, Turn::kInPlaceOfScripts, fn::kModule56ClaimReplyId});
    Add(routes, fn::kModule56SkipCommand, {&World::BoardSkip, false, true, Turn::kInPlaceOfScripts});
}

void World::SeedDice(uint32_t seed) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    dice_.seed(seed);
}

namespace {

// The refill that has come by now: its draws, and the next wait while the
// draws are below the start's.
void CatchUpRefill(RoleBoard& s, const BoardRules& rules, int64_t now) {
    if (s.refillAt != 0 && now >= s.refillAt) {
        s.freeDraws += rules.refillAmount;
        s.refillAt = 0;
    }
    if (s.refillAt == 0 && s.freeDraws < rules.freeDraws) s.refillAt = now + rules.refillSeconds;
}

// The wait for the next free draws: the seconds left, -1 with none running.
World::Bytes RefillOf(const RoleBoard& s, const BoardRules& rules, int64_t now) {
    net::Msg0532 refill;
    refill.seconds = s.refillAt != 0 ? int32_t(std::max<int64_t>(0, s.refillAt - now)) : -1;
    refill.refillAmount = rules.refillAmount;
    return FrameOf(refill);
}

}  // namespace

void World::BoardOpen(Link& link, const Bytes&) {
    // A role that has not drawn its token yet sees the spin first (phase 1).
    net::Msg0314 m;
    m.phase = store_.BoardOf(link.roleId) ? 2 : 1;
    Send(link, FrameOf(m));
}

void World::BoardFullState(Link& link, const Bytes& payload) {
    auto request = Read<net::Msg0317>(payload);
    if (!request) return;
    const BoardRules& rules = data_.board;
    devserver::RoleBoard s;
    if (auto kept = store_.BoardOf(link.roleId)) {
        s = StateOf(*kept);
    } else {
        s.spin = int32_t(dice_() % 3);
        s.freeDraws = rules.freeDraws;
        s.choices = rules.choices;
        if (rules.boards.empty())
            s.done = true;
        else
            s.cells = rules.boards.front();
    }
    const int64_t now = wall_clock::NowSeconds();
    CatchUpRefill(s, rules, now);
    const bool shown = request->value == kAskNextBoard && s.shownKept;
    net::Msg0318 m;
    m.spinResult = s.spin;
    m.freeDraws = s.freeDraws;
    m.drawKey = s.cell;
    m.counterB = s.choices;
    m.counterA = CounterA(s);
    m.lapCount = s.laps;
    m.lapLimit = rules.lapLimit;
    m.costStepSeconds = rules.costStepSeconds;
    m.costPerStep = rules.costPerStep;
    const std::vector<Reward>& rewards = shown ? s.shownRewards : s.rewards;
    for (size_t i = 0; i < rewards.size(); ++i)
        m.items.push_back(ItemEntry(int32_t(i), rewards[i].item, rewards[i].amount));
    if (!s.done || shown) {
        PutCells(m.recordsA, shown ? s.shownCells : s.cells);
        if (const auto* next = BoardAfter(rules, s.board)) PutCells(m.recordsB, *next);
    }
    if (request->value != kAskNextBoard) s.shownKept = false;
    if (shown) {
        s.shownKept = false;
        s.shownCells.clear();
        s.shownRewards.clear();
    }
    store_.PutBoard(link.roleId, Text(s));
    Send(link, FrameOf(m));
    Send(link, RefillOf(s, rules, now));
}

void World::BoardDraw(Link& link, const Bytes& payload) {
    auto request = Read<net::Msg0315>(payload);
    auto kept = store_.BoardOf(link.roleId);
    if (!request || !kept) {
        Send(link, MakeFrame(net::Msg0316::kMessageId, kCodeBadRequest, {}));
        return;
    }
    const BoardRules& rules = data_.board;
    RoleBoard s = StateOf(*kept);
    const int64_t now = wall_clock::NowSeconds();
    CatchUpRefill(s, rules, now);
    const bool picked = request->choice != 0;
    if (s.done || request->choice < 0 || request->choice > 6 || (picked && s.choices < 1)) {
        Send(link, MakeFrame(net::Msg0316::kMessageId, kCodeBadRequest, {}));
        return;
    }
    if (s.freeDraws < 1) {
        Send(link, MakeFrame(net::Msg0316::kMessageId, fn::kModule56CodeNoDraws, {}));
        return;
    }
    --s.freeDraws;
    if (picked) --s.choices;
    const int64_t refillBefore = s.refillAt;
    CatchUpRefill(s, rules, now);
    const int32_t roll = picked ? request->choice : int32_t(dice_() % 6) + 1;
    s.shownKept = false;
    if (s.stopLeft > 0) {
        // On a stop cell the token stays this draw.
        --s.stopLeft;
    } else {
        TokenTurn turn(s, rules);
        if (picked)
            turn.Jump(roll);
        else
            turn.Walk(roll);
    }
    store_.PutBoard(link.roleId, Text(s));
    net::Msg0316 m;
    m.value2 = roll;
    m.value3 = s.cell;
    m.value4 = s.freeDraws;
    m.counterB = s.choices;
    m.counterA = CounterA(s);
    Send(link, FrameOf(m));
    if (s.refillAt != refillBefore) Send(link, RefillOf(s, rules, now));
}

void World::BoardClaim(Link& link, const Bytes&) {
    auto kept = store_.BoardOf(link.roleId);
    if (!kept) {
        Send(link, MakeFrame(fn::kModule56ClaimReplyId, kCodeBadRequest, {}));
        return;
    }
    RoleBoard s = StateOf(*kept);
    std::vector<std::pair<int32_t, int32_t>> items;
    for (const Reward& r : s.rewards) items.emplace_back(r.item, r.amount);
    if (!items.empty() && !GiveItems(link, link.roleId, items)) {
        Send(link, MakeFrame(fn::kModule56ClaimReplyId, fn::kCodeBagFull, {}));
        return;
    }
    s.rewards.clear();
    store_.PutBoard(link.roleId, Text(s));
    Send(link, MakeFrame(fn::kModule56ClaimReplyId, 0, {}));
}

void World::BoardSkip(Link& link, const Bytes&) {
    auto kept = store_.BoardOf(link.roleId);
    auto role = RoleOf(link);
    if (!kept || !role) {
        Send(link, MakeFrame(fn::kModule56SkipCommand, kCodeBadRequest, {}));
        return;
    }
    const BoardRules& rules = data_.board;
    RoleBoard s = StateOf(*kept);
    const int64_t now = wall_clock::NowSeconds();
    CatchUpRefill(s, rules, now);
    if (s.refillAt != 0) {
        // The wait's started steps, each at its price.
        const int64_t left = s.refillAt - now;
        const int64_t price = (left + rules.costStepSeconds - 1) / rules.costStepSeconds * rules.costPerStep;
        if (role->wallet[kYuanBao] < price) {
            Send(link, MakeFrame(fn::kModule56SkipCommand, fn::kModule92CodeShortOfKind3, {}));
            return;
        }
        role->wallet[kYuanBao] -= price;
        store_.SaveRole(*role);
        SendBalances(link, *role);
        s.refillAt = now;
        CatchUpRefill(s, rules, now);
        store_.PutBoard(link.roleId, Text(s));
    }
    net::Msg0314 state;
    state.phase = 2;
    Send(link, FrameOf(state));
    Send(link, RefillOf(s, rules, now));
}

}  // namespace devserver
