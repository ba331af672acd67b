// The argument table of a tween: named options with boxed values.
//
// Keys are texts compared by their characters (case-sensitive); the entries
// keep the order in which they were added. Adding a key that is present
// fails with ArgumentError, setting replaces the value, looking up an absent
// key gives nothing. Values keep their exact type (engine::Value): a 32-bit
// int is not a float, a Handle<Component> is not a Handle<Transform>.
//
// Tables are shared: callers, the registry and the tween components hold the
// same table through ArgTablePtr, and what one writes the others see.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Value.h"

namespace tween {

class ArgTable {
public:
    using Entry = std::pair<std::string, engine::Value>;

    ArgTable() = default;
    explicit ArgTable(std::size_t capacity) {
        entries_.reserve(capacity);
        identities_.reserve(capacity);
    }

    int Count() const { return int(entries_.size()); }
    bool empty() const { return entries_.empty(); }

    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    // The value under key, or null when the key is absent.
    const engine::Value* Find(std::string_view key) const;
    engine::Value* Find(std::string_view key);
    // A copy of the value under key; a null value when the key is absent.
    engine::Value Get(std::string_view key) const;

    // Throws ArgumentError when the key is present already.
    void Add(std::string key, engine::Value value);
    // Adds the value found under fromKey in another table as that very
    // value: the two entries share its identity (see Identity). Throws as
    // Add does; a key absent from `from` adds a null value of its own.
    void AddFrom(std::string key, const ArgTable& from, std::string_view fromKey);
    // Adds or replaces.
    void Set(std::string_view key, engine::Value value);
    // False when the key was absent.
    bool Remove(std::string_view key);

    const std::vector<Entry>& entries() const { return entries_; }
    // The identity of the value under key, 0 when the key is absent. Adding
    // or setting a value gives it a new identity; a copied table and AddFrom
    // keep it. Arrays are told apart by it: a table holds a copy of the
    // array it was given, and two entries hold "the same array" when one
    // came from the other.
    uint64_t Identity(std::string_view key) const;
    // Changes whenever a key is added or removed (the values of the keys
    // may change in place without it); unique among the program's tables,
    // so that a reader can keep what it found under (table, version).
    uint64_t version() const { return version_; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    // A new table with the same entries (the values are copied, so boxed
    // handles still name the same objects).
    std::shared_ptr<ArgTable> Copy() const { return std::make_shared<ArgTable>(*this); }

private:
    static uint64_t NextVersion();
    static uint64_t NextIdentity();
    std::vector<Entry> entries_;
    std::vector<uint64_t> identities_;  // one per entry, in the same order
    uint64_t version_ = NextVersion();
};

using ArgTablePtr = std::shared_ptr<ArgTable>;

// Equality of two option values as the conflict check needs it: same exact
// type and equal by that type's own rule. Numbers, vectors, colours and rects
// compare exactly by component (NaN equal to NaN, as boxed floats compare),
// texts by their characters, handles by the object they name, callbacks by
// target and method. Arrays (a path of points or of transforms) compare
// element by element: a table keeps its own copy of the array it was given,
// so two tables made from the same array hold equal copies, and that is
// how "the same array" shows here.
bool OptionValuesEqual(const engine::Value& a, const engine::Value& b);

// Whether two tables hold the same option under key, as the conflict check
// compares them: arrays (a path of points or of transforms) are the same
// only when they are one array (the same Identity), however equal their
// elements; every other value as OptionValuesEqual. False when either
// table lacks the key.
bool SameOption(const ArgTable& a, const ArgTable& b, std::string_view key);

}  // namespace tween
