#include "framework/data/EntityData.h"

#include <charconv>

namespace framework {

void ItemData::SetKey(std::any v) {
    if (const auto* text = std::any_cast<std::string>(&v))
        IdText = *text;
    else if (const auto* n = std::any_cast<int32_t>(&v))
        IdText = std::to_string(*n);
    else if (const auto* l = std::any_cast<int64_t>(&v))
        IdText = std::to_string(*l);
    else
        IdText.clear();
}

GeneralItemData& GeneralItemData::Fill(const std::string& idText) {
    IdText = idText;
    int64_t id = 0;
    auto r = std::from_chars(idText.data(), idText.data() + idText.size(), id);
    Id = (r.ec == std::errc() && r.ptr == idText.data() + idText.size()) ? id : 0;
    return *this;
}

}  // namespace framework
