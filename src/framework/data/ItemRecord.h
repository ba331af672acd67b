// The base record of every item data object: eight values with a virtual
// getter and setter each, a text form and a copy. Item data (ItemData)
// derives from it and keeps the values in its own named fields.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace framework {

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
    virtual std::any GetKey() const { return key_; }
    virtual void SetKey(std::any v) { key_ = std::move(v); }
    virtual int32_t GetAmount() const { return amount_; }
    virtual void SetAmount(int32_t v) { amount_ = v; }
    virtual std::any GetExtraB() const { return extraB_; }
    virtual void SetExtraB(std::any v) { extraB_ = std::move(v); }
    virtual std::optional<std::string> GetIconPath() const { return iconPath_; }
    virtual void SetIconPath(std::optional<std::string> v) { iconPath_ = std::move(v); }
    virtual int32_t GetNumberC() const { return numberC_; }
    virtual void SetNumberC(int32_t v) { numberC_ = v; }
    virtual std::any GetExtraC() const { return extraC_; }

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

// An object that shows one item: its item, a new item for it, and a redraw
// of what it shows. The scene's item view registry writes the bag's new
// amount, position and list into a watched object's item and has it redraw.
class ItemWatcher {
public:
    virtual ~ItemWatcher() = default;
    virtual ItemRecord* GetRecord() = 0;
    virtual void SetRecord(const std::shared_ptr<ItemRecord>& item) = 0;
    virtual void Refresh() = 0;
};

}  // namespace framework
