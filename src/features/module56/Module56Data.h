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

#include "features/notes/SharedNotes.h"

namespace framework {
class ItemData;
}
namespace net {
class Msg1062;
template <class T>
class MessageList;
}  // namespace net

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

// The board cells' records of a server list, each made the first time it is
// read: the board reads the records of its cells, not every record of a long
// list. Records added with push_back come after the list's.
class Module56RecordList {
public:
    using Records = net::MessageList<net::Msg1062>;

    Module56RecordList() = default;
    explicit Module56RecordList(std::shared_ptr<const Records> records);

    size_t size() const;
    bool empty() const { return size() == 0; }
    void clear();
    void push_back(std::shared_ptr<Module56RewardRecord> record);
    // Record i (i < size()); the same record each time it is read.
    const std::shared_ptr<Module56RewardRecord>& operator[](size_t i) const;

private:
    std::shared_ptr<const Records> source_;
    size_t sourceCount_ = 0;
    // One slot a record, filled when the record is read (and by push_back).
    mutable std::vector<std::shared_ptr<Module56RewardRecord>> made_;
};

struct Module56Data {
    using ItemRef = std::shared_ptr<framework::ItemData>;

    static inline bool Busy = false;
    // The state value the link labels read (Module56Shared).
    static inline int32_t& Phase = Module56Shared::Phase;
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
