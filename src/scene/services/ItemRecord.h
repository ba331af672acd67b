// Beside the item record (framework::ItemRecord, the base of every item
// data object): an empty marker class and a component that keeps one
// object reference. Also the tagged item lists and the registry that
// refreshes the views of changed items.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "framework/data/ItemRecord.h"

namespace scene {

using framework::ItemRecord;

class EmptyMarker {
public:
    EmptyMarker() = default;
};

// Keeps one object; a null argument leaves the kept one.
class ObjectSlot : public engine::MonoBehaviour {
public:
    const std::shared_ptr<void>& Get() const { return value_; }
    void Set(std::shared_ptr<void> value) {
        if (value) value_ = std::move(value);
    }

private:
    std::shared_ptr<void> value_;
};

// A view that shows one item: its record and its refresh (the item icon
// cell of the window framework is one).
using ItemView = framework::ItemWatcher;

// A list of entries with a kind tag.
class LabelItemView {
public:
    explicit LabelItemView(std::string tag) : tag(std::move(tag)) {}
    const std::vector<std::any>& GetView() const { return entries_; }
    void SetEntries(std::vector<std::any> entries) { entries_ = std::move(entries); }
    void Add(std::any entry) { entries_.push_back(std::move(entry)); }

    std::string tag;
    std::any spare;

private:
    std::vector<std::any> entries_;
};

// Holds one object, given when it is made.
class ValueHolder {
public:
    explicit ValueHolder(std::any v) : value(std::move(v)) {}
    std::any value;
};

struct ItemListTags {
    static constexpr const char* kFirst = "items_changed";
    static constexpr const char* kSecond = "items_removed";
};

// The four configured counts of an item (ItemCatalog.GetRow). Fallback: none.
class IItemRowSource {
public:
    static constexpr const char* kServiceName = "scene::IItemRowSource";
    virtual ~IItemRowSource() = default;
    virtual std::optional<std::array<int32_t, 4>> GetRow(int64_t itemId) const = 0;
};

class ItemViewRegistry {
public:
    static ItemViewRegistry& Instance();

    void Add(int64_t id, ItemView* view);
    void Remove(int64_t id, ItemView* view);
    void AddPending(int64_t id) { pending_.push_back(id); }
    // The views of every pending id get the configured counts and refresh.
    void ApplyPending();
    void Reset();

    const std::vector<ItemView*>* ViewsOf(int64_t id) const;

private:
    std::unordered_map<int64_t, std::vector<ItemView*>> views_;
    std::vector<int64_t> pending_;
};

}  // namespace scene
