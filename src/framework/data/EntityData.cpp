#include "framework/data/EntityData.h"

#include <charconv>
#include <utility>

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

ExtendedItemData::ExtendedItemData(std::string first, std::string second, std::string third, const ItemData& source)
    : text1(std::move(first)), text2x(std::move(second)), text3(std::move(third)) {
    // The owned state, in the item interface's order.
    Container = source.Container;
    Index = source.Index;
    IdText = source.IdText;
    Id = source.Id;
    count = source.count;
    iconPath = source.iconPath;
    Extra = source.Extra;
    State = source.State;
    StatRecord = source.StatRecord;
    // The configured attributes, from the name to the stat list.
    itemName = source.itemName;
    number1 = source.number1;
    price = source.price;
    currency = source.currency;
    ref1 = source.ref1;
    ref2 = source.ref2;
    description = source.description;
    this->source = source.source;
    quality = source.quality;
    level = source.level;
    ref3 = source.ref3;
    number2 = source.number2;
    stackLimit = source.stackLimit;
    number3 = source.number3;
    kindNumber = source.kindNumber;
    jumpId = source.jumpId;
    iconId = source.iconId;
    askAmount = source.askAmount;
    number4 = source.number4;
    arrayNode = source.arrayNode;
}

}  // namespace framework
