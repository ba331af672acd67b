#include "framework/data/ItemRecord.h"

#include "framework/data/EntityData.h"

namespace framework {

namespace {

// An object's text form: text as it is, numbers in decimal, an item
// record by its own text form; an absent object adds nothing.
std::string TextOf(const std::any& value) {
    if (!value.has_value()) return "";
    if (const auto* s = std::any_cast<std::string>(&value)) return *s;
    if (const auto* i = std::any_cast<int32_t>(&value)) return std::to_string(*i);
    if (const auto* l = std::any_cast<int64_t>(&value)) return std::to_string(*l);
    if (const auto* r = std::any_cast<std::shared_ptr<ItemRecord>>(&value)) return *r ? (*r)->ToText() : "";
    if (const auto* d = std::any_cast<std::shared_ptr<ItemData>>(&value)) return *d ? (*d)->ToText() : "";
    return "";
}

}  // namespace

std::string ItemRecord::ToText() const {
    return "ItemRecord{numberA=" + std::to_string(GetNumberA()) + ", numberB=" + std::to_string(GetNumberB()) +
           ", key=" + TextOf(GetKey()) + ", amount=" + std::to_string(GetAmount()) +
           ", icon=" + GetIconPath().value_or("") + ", extra=" + TextOf(GetExtraB()) +
           ", numberC=" + std::to_string(GetNumberC()) + "}";
}

std::unique_ptr<ItemRecord> ItemRecord::Copy() const {
    return std::make_unique<ItemRecord>(GetNumberA(), GetNumberB(), GetKey(), GetAmount(), GetIconPath(), GetExtraB(),
                                        GetNumberC(), GetExtraC());
}

}  // namespace framework
