/*
 * Completes and copies entity and item records. An entity's model name is worked out on request
 * and kept, and its folder then follows from that name. Item records reduce a key to text, parse
 * an id from it and pass themselves to the item configuration service for the rest.
 */
#include "framework/data/EntityData.h"

#include <charconv>
#include <stdexcept>
#include <utility>

#include "engine/core/Service.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"

namespace framework {

namespace {
// The deleter type marks the records made by ItemSubRecord::Make.
struct SubRecordDeleter {
    void operator()(ItemSubRecord* p) const { delete p; }
};
}  // namespace

std::shared_ptr<ItemSubRecord> ItemSubRecord::Make() {
    return std::shared_ptr<ItemSubRecord>(new ItemSubRecord(), SubRecordDeleter{});
}

ItemSubRecord* ItemSubRecord::Of(const std::shared_ptr<void>& extra) {
    // The cast from void is valid only because the deleter type proves that Make created the
    // object; other records and null give null.
    if (!extra || !std::get_deleter<SubRecordDeleter>(extra)) return nullptr;
    return static_cast<ItemSubRecord*>(extra.get());
}

void ItemData::SetKey(std::any v) {
    // any_cast matches the exact type, so a string literal or an unsigned number falls through and
    // clears the key.
    if (const auto* text = std::any_cast<std::string>(&v))
        IdText = *text;
    else if (const auto* n = std::any_cast<int32_t>(&v))
        IdText = std::to_string(*n);
    else if (const auto* l = std::any_cast<int64_t>(&v))
        IdText = std::to_string(*l);
    else
        IdText.clear();
}

namespace {

// A configured node's text (numbers in their decimal form); none for a
// missing node or one of another kind.
std::optional<std::string> TextAt(const JsonValue* root, const std::string& path) {
    const JsonValue* node = JsonAtPath(root, path);
    if (node == nullptr) return std::nullopt;
    if (node->IsString()) return node->AsString();
    if (node->kind() == JsonValue::Kind::Int) return std::to_string(node->AsInt());
    return std::nullopt;
}

}  // namespace

const std::string& EntityData::GetModelName() {
    namespace n = entity_data_names;
    // The fixed name overwrites the stored one, so it remains after the flag is cleared.
    if (useFixedModel) {
        ModelName = n::kFixedModel;
    } else if (!ModelName) {
        std::optional<std::string> text;
        if (ConfigKey)
            if (auto table = ConfigTables::Instance().Get(n::kModelTable))
                text = TextAt(table.get(), *ConfigKey + n::kModelNameSuffix);
        // With key "12" the lookup reads "12.model" and falls back to "12". Without a key the name
        // becomes empty, and that is kept too.
        ModelName = text ? *text : ConfigKey.value_or("");
    }
    return *ModelName;
}

const std::string& EntityData::GetModelFolder() {
    namespace n = entity_data_names;
    // A kept folder wins, so a later change of model name does not choose a new one.
    if (ModelFolder) return *ModelFolder;
    const std::string& name = GetModelName();
    if (name.empty()) throw std::invalid_argument("an entity record without a model name has no model folder");
    const char c = name.front();
    if (c == n::kNpcFolderCharacter)
        ModelFolder = n::kNpcFolder;
    else if (c == n::kActorFolderCharacters[0] || c == n::kActorFolderCharacters[1])
        ModelFolder = n::kActorFolder;
    else
        ModelFolder = n::kMonsterFolder;
    return *ModelFolder;
}

GeneralItemData& GeneralItemData::Fill(const std::string& idText) {
    IdText = idText;
    int64_t id = 0;
    auto r = std::from_chars(idText.data(), idText.data() + idText.size(), id);
    // The whole text must be a number: "42" gives 42, while "42a", an empty text or a value beyond
    // 64 bits gives 0.
    Id = (r.ec == std::errc() && r.ptr == idText.data() + idText.size()) ? id : 0;
    // IdText and Id are set first because the service receives this record; without a service the
    // other fields keep their values.
    if (auto* items = engine::Service<IItemConfiguration>::Get()) items->FillGeneral(*this);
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
    // Copies the pointer only, so both items share one extra object; StatRecord and ref1 to ref3
    // work likewise.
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
    // The parameter hides the member of the same name, hence the explicit this.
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
