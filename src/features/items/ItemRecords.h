// The records that carry item state between the item module's replies, the
// item catalog and the windows, the module's body tables and their keys,
// and the own character's balances.
//
//   BodyTable body{{keys::Kind, int32_t{2}}, {keys::Index, int32_t{25}}};
//   int32_t kind = BodyInt(body, keys::Kind);   // throws without the key
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Value.h"
#include "framework/data/EntityData.h"
#include "ui/popup/PopupSupport.h"

namespace net {
class Msg1090;
}

namespace features {

// A body of the item module's notifications and requests: fixed text keys
// to boxed values.
using BodyTable = ui::KeyValueTable;

// The keys of the body tables, shared by the proxy, the command and the
// windows.
namespace keys {
inline constexpr const char* Kind = "kind";
inline constexpr const char* Index = "index";
inline constexpr const char* Index2 = "index2";
inline constexpr const char* Ask = "ask";
inline constexpr const char* Amount = "amount";
inline constexpr const char* Value2 = "value2";
inline constexpr const char* Remaining = "remaining";
inline constexpr const char* Total = "total";
inline constexpr const char* Value5 = "value5";
inline constexpr const char* Count = "count";
inline constexpr const char* Entries = "entries";
inline constexpr const char* Extra = "extra";
inline constexpr const char* A = "a";
inline constexpr const char* C = "c";
inline constexpr const char* First = "first";
inline constexpr const char* SecondLess1 = "secondLess1";
}  // namespace keys

// The value under the key as T. A missing key or a value of another type
// throws std::invalid_argument naming the key (the request senders rely on
// it: nothing is sent).
template <class T>
const T& BodyValue(const BodyTable& body, const char* key) {
    auto it = body.find(key);
    if (it == body.end()) throw std::invalid_argument(std::string("body without the key ") + key);
    const T* value = it->second.TryAs<T>();
    if (!value) throw std::invalid_argument(std::string("body key ") + key + " holds another type");
    return *value;
}
inline int32_t BodyInt(const BodyTable& body, const char* key) { return BodyValue<int32_t>(body, key); }

// A (first, second) pair of a server list.
struct ItemPair {
    int32_t first = 0;
    int32_t second = 0;
    bool operator==(const ItemPair&) const = default;
};

// The details that only general items have: with the server's stat lists
// (the gem and nested lists, and the extra attributes with their bounds).
struct ItemListPair {
    int32_t first = 0;
    std::shared_ptr<void> extraRecord;
    std::vector<ItemPair> listA;
    std::vector<ItemPair> listB;
    int32_t fourth = 0;
    std::vector<framework::Module64Entry> statEntries;
    framework::Module64Lists module64Lists;
};

// One server entry of an item list.
struct ItemGroupEntry {
    ItemGroupEntry() = default;
    ItemGroupEntry(int32_t container, int32_t index, std::string id, int32_t amount, int32_t state)
        : container(container), index(index), id(std::move(id)), amount(amount), state(state) {}

    int32_t container = 0;
    int32_t index = 0;
    std::string id;
    int32_t amount = 0;
    int32_t state = 0;
    std::shared_ptr<ItemListPair> details;
    std::shared_ptr<net::Msg1090> statRecord;
    int32_t ninth = 1;
    int32_t extraValue = 0;
    std::shared_ptr<void> extraRef;
    // The two bonus percentages the character module reads for own
    // equipment from its set records.
    float bonusFirst = 0, bonusSecond = 0;

    // "[entry container,index,id,amount state=N]"
    std::string ToString() const;
};
using ItemGroupList = std::vector<std::shared_ptr<ItemGroupEntry>>;

// One pending change of the catalog: 1 add or replace, 2 remove.
struct ItemRef {
    int32_t index = 0;
    std::shared_ptr<ItemGroupEntry> entry;
    int32_t op = 1;
};

// The bag's totals of one identifier.
struct ItemRow {
    int32_t amount = 0;
    int32_t index = 0;
    int32_t container = 0;
    int32_t state = 0;
};

// The two tags of a change set: additions and removals.
struct ItemChangeTags {
    static constexpr const char* Added = "added";
    static constexpr const char* Removed = "removed";
};

// The own character's equipment by part (1-12), kept beside the worn
// looks of its data; the character module fills it, the item panels read it.
struct EquipStore {
    static inline std::map<int32_t, std::shared_ptr<framework::ItemData>> Table;
};

// A batch of changed or removed entries of one container.
struct ItemChangeSet {
    std::string tag;
    int32_t count = 0;
    int32_t kind = 0;
    ItemGroupList entries;
};

}  // namespace features
