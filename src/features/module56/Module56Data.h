// Module56's state for the whole run: what the server's board messages
// bring (phase, token cell, free draws, counters, rewards, the two record
// lists of the board's cells, the refill countdown and its cost) and the
// flags that the window's views pass between one another during a turn.
// The two small records the proxy builds are here too: a draw's result and
// one board cell's record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace framework {
class ItemData;
}

namespace features {

struct ItemGroupEntry;

// The four values of a draw result: Value2 is the number drawn, Value3 the
// cell the server has the token on, Value4 the free draws after the turn.
struct Module56DrawResult {
    int32_t Value1 = 0, Value2 = 0, Value3 = 0, Value4 = 0;
};

// A board cell's record: its kind (what a landing does), value and extra
// value, and the item a reward cell grants (none for other cells).
struct Module56RewardRecord {
    int32_t Kind = 0;
    int32_t Value = 0;
    int32_t Extra = 0;
    std::shared_ptr<ItemGroupEntry> Item;
};
using Module56RecordList = std::vector<std::shared_ptr<Module56RewardRecord>>;

struct Module56Data {
    using ItemRef = std::shared_ptr<framework::ItemData>;

    static inline bool Busy = false;
    static inline int32_t Phase = 1;
    // None until the first full state.
    static inline std::optional<std::vector<ItemRef>> Rewards;
    static inline int32_t DrawKey = 0;
    static inline int32_t CounterA = 0;
    static inline int32_t CounterB = 0;
    static inline int32_t FreeDraws = 0;
    static inline Module56RecordList RecordsA;
    static inline Module56RecordList RecordsB;
    static inline int32_t SpinResult = 0;
    static inline bool RefreshOnly = false;
    static inline bool RequestPending = false;
    static inline bool ChoiceSent = false;
    static inline bool Wrapped = false;
    static inline bool PassedEnd = false;
    static inline int32_t LapCount = 0;
    static inline int32_t LapLimit = 0;
    static inline int32_t RefillSeconds = 0;
    static inline int32_t SkipCost = 0;
    static inline int32_t RefillAmount = 0;
    static inline int32_t CostStepSeconds = 0;
    static inline int32_t CostPerStep = 0;
    static inline bool RefillChanged = false;

    // The cost of skipping the refill wait: the whole steps of
    // CostStepSeconds still to wait (rounded up) times CostPerStep, in
    // single precision and saturated to the int32 range. A step of 0
    // seconds or less gives no cost: the wait cannot be split into steps.
    static int32_t ComputeSkipCost(int32_t seconds, int32_t stepSeconds, int32_t perStep);
    // Back to the start of the run (tests).
    static void ResetForTests();
};

}  // namespace features
