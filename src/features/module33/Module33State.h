// Module33's shared state. The match state the main screen's countdowns
// read: the current record (kind 1 the start countdown, 2 the end
// countdown, 3 the second phase) and whether the second phase's countdown
// runs. The contest's data the module's replies fill and other modules
// read (Module33Data: the summary page, the member list, the ranking, the
// module state and the pair), the module's configuration table
// (Module33Config) and the side a player is on (Module33PlayerState, on
// each player's record). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "features/module33/Module33Names.h"
#include "framework/data/EntityData.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"

namespace features {

struct Module33Record {
    int32_t kind = 0;
    int32_t seconds = 0;
};

// The member panel Module33 places on the main screen (the module
// installs it; without it the main screen goes without the panel).
class IModule33Hud {
public:
    static constexpr const char* kServiceName = "features::IModule33Hud";
    virtual ~IModule33Hud() = default;
    // The panel under the parent at the position (its object).
    virtual engine::GameObject* AddHud(engine::GameObject* parent, const engine::Vector3& position) = 0;
};

struct Module33State {
    static inline std::optional<Module33Record> Current;
    static inline bool SecondCountdownActive = false;
    static void ResetForTests() {
        Current.reset();
        SecondCountdownActive = false;
    }
};

// What Module33 keeps on a player's record: the summary's numbers of the
// player (its side mark is on the record itself, for the periodic action
// service).
struct Module33PlayerState {
    int32_t DisplayNumber = 0;
    int32_t NumberB = 0;
    int32_t PopupNumber = 0;
};

inline Module33PlayerState& Module33StateOf(framework::PlayerData& player) {
    return player.Modules.Get<Module33PlayerState>();
}

// A listed player of a summary page: its id, its name, and the numbers the
// page has of it (the one its name list shows, and the popup's).
struct Module33ListedPlayer {
    int64_t Id = 0;
    std::string Name;
    int32_t DisplayNumber = 0;
    int32_t PopupNumber = 0;
};

// One summary page: the main player, the listed players, the two side
// totals, the own support (0 none, positive on side 2, negative minus the
// amount on side 1), the two switches, the countdown, the phase and the
// ids of the pages.
struct Module33Summary {
    int64_t Id = 0;
    std::shared_ptr<framework::PlayerData> Player;
    std::vector<Module33ListedPlayer> Players;
    int64_t TotalA = 0;
    int64_t TotalB = 0;
    int32_t OwnSupport = 0;
    bool SupportOpen = false;
    bool JoinOpen = false;
    int32_t Countdown = 0;
    int32_t Phase = 0;
    std::vector<int64_t> PageIds;
};

struct Module33Member {
    int32_t Number = 0;
    int64_t Id = 0;
    std::string Name;
    // 1 to 4 select one of four status texts.
    int32_t Status = 0;
};

struct Module33RankEntry {
    int32_t Rank = 0;
    int64_t Id = 0;
    std::string Name;
    int32_t Score = 0;
    int32_t Seconds = 0;
};

struct Module33Data {
    static constexpr int64_t kKeyIdStart = 100000019;
    static inline int32_t KeyId = int32_t(kKeyIdStart);
    static inline bool FlagA = false;
    static inline bool HasStatusTwo = false;
    static inline std::shared_ptr<const Module33Summary> Summary;
    static inline std::shared_ptr<const std::vector<Module33Member>> Members;
    static inline std::shared_ptr<const std::vector<Module33RankEntry>> Ranking;
    static inline std::optional<Module33RankEntry> OwnRank;
    static inline int32_t State = -1;
    static inline bool FlagB = false;
    static inline int32_t HudTitleId = 0;
    static inline int32_t SummaryTitleId = 0;
    // The pair of numbers of the last pair reply (first, second).
    static inline std::optional<std::pair<int32_t, int32_t>> Pair;

    // The own character's side mark for a member list: each member sets it
    // (1 when it is the own character, else 2), so the last one decides; an
    // empty list leaves the mark as it was.
    static int64_t OwnSideMark(const std::vector<Module33Member>& members, int64_t ownId, int64_t current) {
        return members.empty() ? current : (members.back().Id == ownId ? 1 : 2);
    }

    static void ResetForTests() {
        KeyId = int32_t(kKeyIdStart);
        FlagA = false;
        HasStatusTwo = false;
        Summary.reset();
        Members.reset();
        Ranking.reset();
        OwnRank.reset();
        State = -1;
        FlagB = false;
        HudTitleId = 0;
        SummaryTitleId = 0;
        Pair.reset();
    }
};

// The module's configuration table, fetched until it is there and then kept.
struct Module33Config {
    static inline std::shared_ptr<const framework::JsonValue> Table;

    static std::shared_ptr<const framework::JsonValue> GetTable() {
        if (!Table) {
            auto t = framework::ConfigTables::Instance().Get(names::kModule33ConfigTable);
            if (t && t->IsObject()) Table = t;
        }
        return Table;
    }
    static void ResetForTests() { Table.reset(); }
};

}  // namespace features
