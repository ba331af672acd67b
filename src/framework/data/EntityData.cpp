#include "framework/data/EntityData.h"

#include <charconv>

#include "engine/core/Service.h"
#include "framework/data/ItemConfigReader.h"

namespace framework {

GeneralItemData& GeneralItemData::Fill(const std::string& idText) {
    IdText = idText;
    int64_t id = 0;
    auto r = std::from_chars(idText.data(), idText.data() + idText.size(), id);
    Id = (r.ec == std::errc() && r.ptr == idText.data() + idText.size()) ? id : 0;
    if (auto* reader = engine::Service<IItemConfigReader>::Get()) reader->FillGeneral(*this);
    return *this;
}

}  // namespace framework
