// The base record of an item: eight values with a virtual getter and
// setter each, a text form and a copy; beside it an empty marker class and
// a component that keeps one object reference. Also the tagged item lists
// and the registry that refreshes the views of changed items.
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

namespace scene {

class ItemRecord {
public:
    // In the text form's order.
    ItemRecord(int32_t numberA, int32_t numberB, std::any key, int32_t amount, std::optional<std::string> iconPath,
               std::any extraB, int32_t numberC, std::any extraC)
        : iconPath_(std::move(iconPath)),
          extraB_(std::move(extraB)),
          amount_(amount),
          numberB_(numberB),
          numberA_(numberA),
          key_(std::move(key)),
          numberC_(numberC),
          extraC_(std::move(extraC)) {}
    // The values an item data object starts with.
    ItemRecord() : ItemRecord(0, -1, {}, 0, std::nullopt, {}, 0, {}) {}
    virtual ~ItemRecord() = default;

    virtual int32_t GetNumberA() const { return numberA_; }
    virtual void SetNumberA(int32_t v) { numberA_ = v; }
    virtual int32_t GetNumberB() const { return numberB_; }
    virtual void SetNumberB(int32_t v) { numberB_ = v; }
    virtual const std::any& GetKey() const { return key_; }
    virtual void SetKey(std::any v) { key_ = std::move(v); }
    virtual int32_t GetAmount() const { return amount_; }
    virtual void SetAmount(int32_t v) { amount_ = v; }
    virtual const std::any& GetExtraB() const { return extraB_; }
    virtual void SetExtraB(std::any v) { extraB_ = std::move(v); }
    virtual const std::optional<std::string>& GetIconPath() const { return iconPath_; }
    virtual void SetIconPath(std::optional<std::string> v) { iconPath_ = std::move(v); }
    virtual int32_t GetNumberC() const { return numberC_; }
    virtual void SetNumberC(int32_t v) { numberC_ = v; }
    virtual const std::any& GetExtraC() const { return extraC_; }
    virtual void SetExtraC(std::any v) { extraC_ = std::move(v); }

    // Labels and values (extra object C not written; absent objects add nothing).
    virtual std::string ToText() const;
    // A base record with the same values (objects shared, not copied).
    std::unique_ptr<ItemRecord> Copy() const;

private:
    std::optional<std::string> iconPath_;
    std::any extraB_;
    int32_t amount_;
    int32_t numberB_;
    int32_t numberA_;
    std::any key_;
    int32_t numberC_;
    std::any extraC_;
};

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

// A view that shows one item: its record and its refresh.
class ItemView {
public:
    virtual ~ItemView() = default;
    virtual ItemRecord* GetRecord() = 0;
    virtual void Refresh() = 0;
};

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
