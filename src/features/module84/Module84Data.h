// What Module84 (the stage advancement) keeps for its views and for other
// subsystems: the last progress message and the current entry, the hint
// flag the HUD sets, the level cap, and NumberTextHelper, which spells a
// level as a tier word and a step word and reads the module's table. Also
// the module's pure rules (stages, reward rows, the shortfall cost), so
// that they are checked without windows.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "framework/mvc/Notifications.h"
#include "framework/resources/Json.h"

namespace net {
class Msg0904;
class Msg1140;
}  // namespace net

namespace features {

class Module84Data {
public:
    // The last full progress message and the current entry (copies that
    // outlive their packets; they stay after the window closes).
    static inline std::shared_ptr<net::Msg0904> Data;
    static inline std::shared_ptr<net::Msg1140> Current;
    // Shows the hint dot on the window's advance button (the HUD sets it,
    // then sends AttentionMarkersChanged).
    static inline bool HintFlag = false;
    // The maximum level, read from the table when the detail panel is built
    // (a level at or above it counts as maxed).
    static inline int32_t MaxLevel = 0;

    static int32_t CurrentLevel();
    static int32_t RewardCount();
    static void ResetForTests();
};

// Posted by the HUD after it has set Module84Data::HintFlag.
struct Module84SharedNote {
    static constexpr framework::NotificationDef<> AttentionMarkersChanged{"Module84.AttentionMarkersChanged"};
};

class NumberTextHelper {
public:
    static constexpr int32_t kStepWordBase = 108430;
    static constexpr int32_t kTierWordBase = 108431;
    static constexpr int32_t kCapStepWord = 108440;
    static constexpr int32_t kZeroStepWord = 110956;

    // Module84's configuration table, fetched once it is there (null while
    // it is missing or not an object).
    static const framework::JsonValue* GetTable();
    // The entry of the stored progress list with the id (first match); a
    // fresh entry with the id and zero values when none matches or nothing
    // is stored yet.
    static std::shared_ptr<net::Msg1140> FindEntry(int32_t id);
    // The tier word and the step word of a level, joined by the format text.
    static std::string FormatTensUnits(int32_t value);
    // The text ids FormatTensUnits picks: {tier word, step word}.
    static std::pair<int32_t, int32_t> TensUnitsIds(int32_t value, int32_t cap);
    // Three configured ints (x, y, z) under the first or the second prefix.
    static engine::Vector3 GetOffset(bool which, int32_t id);

    static void ResetForTests();

private:
    static inline std::shared_ptr<const framework::JsonValue> table_;
};

// The rules of Module84's views.
namespace module84 {
// The stage a level shows when neither an argument nor a choice names one:
// level / 10, plus 1 below the cap.
int32_t StageForLevel(int32_t level, int32_t maxLevel);
// The tier model to load when an update reaches a new multiple of ten:
// 0 when it reaches none.
int32_t TierModelFor(int32_t oldLevel, int32_t newLevel, int32_t maxLevel);
// The reward row of a level (offset o between stages and rows).
int32_t RewardRow(int32_t level, int32_t maxLevel, int32_t offset);
// What covering a shortfall costs in premium currency: 1 per started 1000
// missing coins plus the unit price per missing item.
int32_t ShortfallCost(int32_t needItems, int32_t haveItems, int64_t needCoins, int64_t haveCoins, int32_t unitPrice);
// The pip the level-up flyer starts from.
int32_t FlyerPip(int32_t level, int32_t maxLevel);
// Whether pip i is filled for the level.
bool PipFilled(int32_t i, int32_t level, int32_t maxLevel);
// Whether a stage is beyond what the level has reached.
bool StageLocked(int32_t stage, int32_t level);
}  // namespace module84

}  // namespace features
