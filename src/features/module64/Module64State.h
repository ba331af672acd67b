// Module64's shared state (its two windows and the item list panel's
// Module64 mode read it): the minimum item grade, the row counts, the lock
// flag of every row and the progress bar's maximum; and the attribute rows
// as the module handles them. An item's rows are framework::Module64Entry
// records (Value3 the tag, Value4 the quality, Value5 the amount, Value6 the
// extra value, Value7 the configured value), kept in the item's
// attributeLists (first: the rows in force, second: the rolled rows).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/data/EntityData.h"

namespace net {
class Msg1113;
class Msg1114;
}  // namespace net

namespace features {

// One attribute row as the server sends it (a Msg1113).
struct Module64Row {
    int32_t tag = 0;
    int32_t statIndex = 0;
    int32_t value = 0;
    int32_t quality = 0;
    int32_t extra = 0;
    bool operator==(const Module64Row&) const = default;
};
// One row set (a Msg1114).
using Module64Set = std::vector<Module64Row>;

class Module64State {
public:
    static inline int32_t MinLevel = 0;
    static inline std::vector<bool> LockFlags;
    static inline int32_t ActiveRows = 5;
    static constexpr int32_t MaxRows = 5;
    static inline int32_t ProgressMax = 10000;

    // The item's grade reaches MinLevel.
    static bool IsEligible(const framework::ItemData& item);
    // The rows in use for an item of the grade: grade - 1, but 4 for
    // grade 6; never below 0.
    static int32_t ActiveRowsFor(int32_t grade);
    // The lock flag of row i (false beyond the list).
    static bool Locked(size_t i) { return i < LockFlags.size() && LockFlags[i]; }
    static void ResetForTests();
};

// The attribute rows of an entry.
inline int32_t Quality(const framework::Module64Entry& e) { return e.Value4; }
inline int32_t Amount(const framework::Module64Entry& e) { return e.Value5; }

Module64Row RowOf(const net::Msg1113& m);
Module64Set SetOf(const net::Msg1114* m);
// An applied set as the rows in force (the tag stays 0).
std::vector<framework::Module64Entry> EntriesOf(const Module64Set& set);
// A row back from an entry, with its tag (rows in force) or without it.
Module64Row RowOf(const framework::Module64Entry& e, bool withTag);
// The worn item of a part (the local player's worn items), none without one.
std::shared_ptr<framework::GeneralItemData> WornItem(int32_t part);

}  // namespace features
