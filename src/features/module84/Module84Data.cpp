/*
 * Keeps Module84's state in static members and answers from it: lookups with zero defaults,
 * spelled levels, configured offsets and stage arithmetic. NumberTextHelper takes the entries and
 * the cap from Module84Data and fetches its table on demand, while the module84 functions hold no
 * state and get the cap as an argument. MaxLevel must be set before a level is spelled, because at
 * 0 even level 0 counts as capped.
 */
#include "features/module84/Module84Data.h"

#include <algorithm>

#include "features/config/LenientConfig.h"
#include "features/module84/Module84Names.h"
#include "features/text/TextFormat.h"
#include "framework/resources/ConfigTables.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0904.h"
#include "net/messages/Msg1140.h"

namespace features {

namespace n = names;

int32_t Module84Data::CurrentLevel() { return Current ? Current->level : 0; }

int32_t Module84Data::RewardCount() { return Data ? Data->rewardCount : 0; }

void Module84Data::ResetForTests() {
    Data.reset();
    Current.reset();
    HintFlag = false;
    MaxLevel = 0;
    NumberTextHelper::ResetForTests();
}

// ---------------------------------------------------------------- NumberTextHelper

const framework::JsonValue* NumberTextHelper::GetTable() {
    // Only an object is kept, so a failed fetch is tried again on the next call. The shared
    // pointer keeps the returned raw pointer valid until ResetForTests.
    if (!table_) {
        auto table = framework::ConfigTables::Instance().Get(n::kModule84TableName);
        if (table && table->IsObject()) table_ = table;
    }
    return table_.get();
}

// Hands out a new record either way, so a caller can change it without touching the stored list.
std::shared_ptr<net::Msg1140> NumberTextHelper::FindEntry(int32_t id) {
    if (const net::Msg0904* data = Module84Data::Data.get()) {
        for (size_t i = 0; i < data->entries.size(); ++i) {
            const net::Msg1140* e = data->entries[i].get();
            if (e && e->entryId == id) {
                auto copy = std::make_shared<net::Msg1140>();
                copy->entryId = e->entryId;
                copy->level = e->level;
                copy->progress = e->progress;
                return copy;
            }
        }
    }
    auto fresh = std::make_shared<net::Msg1140>();
    fresh->entryId = id;
    return fresh;
}

// With cap 100, level 37 gives 108434 and 108437. At the cap the tier uses the lower base, so 100
// gives 108440, the same tier word as 95 and not one past it.
std::pair<int32_t, int32_t> NumberTextHelper::TensUnitsIds(int32_t value, int32_t cap) {
    if (value >= cap) return {kStepWordBase + cap / 10, kCapStepWord};
    const int32_t tens = value / 10, units = value - tens * 10;
    return {kTierWordBase + tens, units == 0 ? kZeroStepWord : kStepWordBase + units};
}

std::string NumberTextHelper::FormatTensUnits(int32_t value) {
    const auto [tier, step] = TensUnitsIds(value, Module84Data::MaxLevel);
    using framework::TextTable;
    return TextFormat(TextTable::GetText(n::kModule84TextLevelFormat),
                      {TextTable::GetTextById(tier), TextTable::GetTextById(step)});
}

engine::Vector3 NumberTextHelper::GetOffset(bool which, int32_t id) {
    const std::string prefix = std::string(which ? n::kModule84OffsetPrefixA : n::kModule84OffsetPrefixB) +
                               n::kModule84OffsetSeparator + std::to_string(id);
    const framework::JsonValue* table = GetTable();
    return engine::Vector3(float(config::IntAt(table, prefix + n::kModule84AxisX)),
                           float(config::IntAt(table, prefix + n::kModule84AxisY)),
                           float(config::IntAt(table, prefix + n::kModule84AxisZ)));
}

void NumberTextHelper::ResetForTests() { table_.reset(); }

// ---------------------------------------------------------------- rules

namespace module84 {

int32_t StageForLevel(int32_t level, int32_t maxLevel) { return level / 10 + (level == maxLevel ? 0 : 1); }

// With cap 100, 39 to 40 gives 5, the stage just begun; 99 to 100 gives 10, as no stage follows.
int32_t TierModelFor(int32_t oldLevel, int32_t newLevel, int32_t maxLevel) {
    if (oldLevel >= newLevel || newLevel % 10 != 0) return 0;
    return newLevel < maxLevel ? newLevel / 10 + 1 : newLevel / 10;
}

int32_t RewardRow(int32_t level, int32_t maxLevel, int32_t offset) {
    return level >= maxLevel ? level / 10 - offset : level / 10 + 1 - offset;
}

int32_t ShortfallCost(int32_t needItems, int32_t haveItems, int64_t needCoins, int64_t haveCoins, int32_t unitPrice) {
    // Adding 999 rounds up: 1500 missing coins cost 2. The sums are 64-bit, so large shortfalls
    // are clamped and do not wrap.
    const int64_t coinPart = needCoins > haveCoins ? (needCoins - haveCoins + 999) / 1000 : 0;
    const int64_t itemPart = int64_t(unitPrice) * std::max<int64_t>(int64_t(needItems) - haveItems, 0);
    return int32_t(std::clamp<int64_t>(coinPart + itemPart, 0, INT32_MAX));
}

// Pips count from 0: level 37 gives 6, and 40, which completes a row, gives 9.
int32_t FlyerPip(int32_t level, int32_t maxLevel) { return level % 10 == 0 || level == maxLevel ? 9 : level % 10 - 1; }

bool PipFilled(int32_t i, int32_t level, int32_t maxLevel) { return level >= maxLevel || i < level % 10; }

// Level 37 is in stage 4, so stage 5 is locked.
bool StageLocked(int32_t stage, int32_t level) { return stage > level / 10 + 1; }

}  // namespace module84

}  // namespace features
