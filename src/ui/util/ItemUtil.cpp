/*
 * Classifies items by the leading digits of their id, builds item data from the rows of the item
 * table, and makes the coloured texts that show an item's name and counts. Fixed facts come from
 * the config table, while owned counts come from the IItemCatalog service; Describe joins both and
 * leaves its result in the shared currentItem. Labels it prepares carry the item id as their
 * object's name, which OnItemIconClick later reads back to open the window. Failures are handled
 * in three ways: single-field reads return a fallback, the builders keep what they read before the
 * failure, and id parsing and the stricter text methods throw.
 */
#include "ui/util/ItemUtil.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/scene/Physics.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "ui/util/ConfigPath.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

namespace ui {

namespace {

// With leadingEmpty the list starts with an empty string, so the first id's text sits at index 1
// and index 0 means no text.
std::vector<std::string> TextsOf(std::initializer_list<int32_t> ids, bool leadingEmpty) {
    std::vector<std::string> out;
    if (leadingEmpty) out.emplace_back();
    for (int32_t id : ids) out.push_back(framework::TextTable::GetTextById(id));
    return out;
}

// Both ends are included: 107022 to 107025 gives four texts. With leadingEmpty the text of first
// moves to index 1.
std::vector<std::string> TextRange(int32_t first, int32_t last, bool leadingEmpty) {
    std::vector<std::string> out;
    if (leadingEmpty) out.emplace_back();
    for (int32_t id = first; id <= last; ++id) out.push_back(framework::TextTable::GetTextById(id));
    return out;
}

// Reads count decimal digits of the id from position at, so Digits("2015", 1, 2) gives 1. It
// throws when the id is too short or a character in that span is not a digit; characters outside
// the span are not checked. The callers here ask for one or two digits, so the value stays below
// 100.
int32_t Digits(std::string_view id, std::size_t at, std::size_t count) {
    if (id.size() < at + count) throw std::out_of_range("item id too short: " + std::string(id));
    int32_t value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        char c = id[i];
        if (c < '0' || c > '9') throw std::invalid_argument("item id is not a number: " + std::string(id));
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

// Other methods pick from this table by index, so the order matters as much as the values: index
// 10 is type 11, and the last entry jumps to 22.
const std::array<int32_t, 13>& ItemUtil::TypeConstants() {
    static const std::array<int32_t, 13> kTable = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 22};
    return kTable;
}

// The indices resolve to the types 4, 8, 9, 10, 11 and 12.
const std::vector<int32_t>& ItemUtil::ListedTypes() {
    static const std::vector<int32_t> kList = {TypeConstants()[3], TypeConstants()[7],  TypeConstants()[8],
                                               TypeConstants()[9], TypeConstants()[10], TypeConstants()[11]};
    return kList;
}

const std::array<std::string, 2>& ItemUtil::ListedTypeKeys() {
    // The keys K18 and K13 of the item rows.
    static const std::array<std::string, 2> kKeys = {Keys::GeneralCtoM[5], Keys::GeneralCtoM[0]};
    return kKeys;
}

// Indexed by quality 0 to 6. The entries must match QualityColorCodes one for one, for example {0,
// 102, 255} here and "0066ff" there, or a tinted widget and a coloured text would disagree on the
// same quality.
const std::array<ItemUtil::Color32, 7>& ItemUtil::QualityColors() {
    static const std::array<Color32, 7> kColors = {{{0, 0, 0, 255},
                                                    {255, 255, 255, 255},
                                                    {0, 255, 0, 255},
                                                    {0, 102, 255, 255},
                                                    {255, 0, 255, 255},
                                                    {255, 127, 0, 255},
                                                    {255, 0, 0, 255}}};
    return kColors;
}

// The same seven colours as hexadecimal text, for use inside labels. Entry 6, red, also serves as
// the colour of a count that is too low in Describe and CostText.
const std::array<std::string, 7>& ItemUtil::QualityColorCodes() {
    static const std::array<std::string, 7> kCodes = {"000000", "ffffff", "00ff00", "0066ff",
                                                      "ff00ff", "ff7f00", "ff0000"};
    return kCodes;
}

// Derived from the codes on the first call, so a changed code needs no second edit here; quality 2
// gives "[00ff00]".
const std::array<std::string, 7>& ItemUtil::QualityTags() {
    static const std::array<std::string, 7> kTags = [] {
        std::array<std::string, 7> tags;
        for (std::size_t q = 0; q < tags.size(); ++q) tags[q] = "[" + QualityColorCodes()[q] + "]";
        return tags;
    }();
    return kTags;
}

// Channels are fractions of 255: 0.92156863 is 235/255 and 0.64705884 is 165/255. The order
// differs from the quality tables, so a quality must not be used as an index here.
const std::array<engine::Color, 5>& ItemUtil::ColorTable() {
    static const std::array<engine::Color, 5> kColors = {
        engine::Color(1, 0, 0, 1), engine::Color(1, 0.92156863f, 0.015686275f, 1), engine::Color(1, 1, 1, 1),
        engine::Color(0.09019608f, 0.64705884f, 1, 1), engine::Color(1, 0.09019608f, 0.9019608f, 1)};
    return kColors;
}

namespace {

// The five text lists are looked up together on the first use of any of them,
// so they all come from one language.
struct ItemTextLists {
    std::vector<std::string> a = TextsOf({107000, 107001, 107002}, false);
    std::vector<std::string> b = TextRange(107022, 107025, false);
    // Thirteen entries: the empty one, then twelve texts, with 107003 at index 1.
    std::vector<std::string> c = TextRange(107003, 107014, true);
    std::vector<std::string> d = TextRange(107015, 107021, false);
    std::vector<std::string> e = TextRange(107026, 107028, true);
};

// Built once and kept for the run, so texts that change in the text table afterwards do not reach
// these lists.
const ItemTextLists& TextLists() {
    static const ItemTextLists kLists;
    return kLists;
}

}  // namespace

const std::vector<std::string>& ItemUtil::TextListA() { return TextLists().a; }
const std::vector<std::string>& ItemUtil::TextListB() { return TextLists().b; }
const std::vector<std::string>& ItemUtil::TextListC() { return TextLists().c; }
const std::vector<std::string>& ItemUtil::TextListD() { return TextLists().d; }
const std::vector<std::string>& ItemUtil::TextListE() { return TextLists().e; }

const std::array<int32_t, 6>& ItemUtil::ShortTable() {
    static const std::array<int32_t, 6> kTable = {1, 5, 10, 20, 50, 100};
    return kTable;
}

// The first digit of the id; an empty id throws.
int32_t ItemUtil::KindOf(std::string_view id) { return Digits(id, 0, 1); }
// The second and third digits as one number, so the id needs at least three characters.
int32_t ItemUtil::SubKindOf(std::string_view id) { return Digits(id, 1, 2); }

// Folds kind and sub-kind into one number. Kinds 1, 3, 4 and 5 stand for themselves, 0 and 6 to 9
// give -1, and kind 2 adds its sub-kind: an id starting with 201 gives 201, one starting with 213
// gives 213, and one starting with 200 gives 0. Only kind 2 reads past the first digit, so a short
// id of another kind does not throw.
int32_t ItemUtil::KindCode(std::string_view id) {
    int32_t kind = KindOf(id);
    if (kind == 0 || kind > 5) return -1;
    if (kind != 2) return kind;
    int32_t sub = SubKindOf(id);
    return sub >= 1 ? 200 + sub : sub;
}

int32_t ItemUtil::KindClass(std::string_view id) {
    switch (KindCode(id)) {
        case 1:
            return 1;
        case 200:
            return 2;
        case 201:
            return 3;
        default:
            return 4;
    }
}

// An id outside kind 1 gives 1 without a table lookup. Within kind 1, type 11 gives 2 and the rest
// give 3, including an id with no row, since ItemConfig then returns -1.
int32_t ItemUtil::TypeClass(std::string_view id) {
    if (KindCode(id) != 1) return 1;
    return ItemConfig(id) == TypeConstants()[10] ? 2 : 3;
}

namespace {

std::shared_ptr<const framework::JsonValue> ItemTable() {
    return framework::ConfigTables::Instance().Get(ItemUtil::kItemTable);
}

// Runs read on the id's row and returns fallback when the table or row is missing, the row is not
// an object, or something throws. Callers therefore cannot tell a missing item from a broken one.
// The table pointer is held until read has returned because row is a raw pointer obtained from it;
// read must hand back a value, not a pointer into the row.
template <class T, class F>
T ReadOr(std::string_view id, T fallback, F read) {
    try {
        auto table = ItemTable();
        if (!table) return fallback;
        const framework::JsonValue* row = ConfigPath::GetNode(table.get(), id);
        if (row == nullptr || !row->IsObject()) return fallback;
        return read(row);
    } catch (const std::exception&) {
        return fallback;
    }
}

}  // namespace

// The item's type number, or -1 when there is no row, no such key or the read fails.
int32_t ItemUtil::ItemConfig(std::string_view id) {
    return ReadOr<int32_t>(id, -1, [](const framework::JsonValue* row) {
        return row->AsObject().Contains(kTypeKey) ? ConfigPath::GetInt(row, kTypeKey) : -1;
    });
}

int32_t ItemUtil::ItemConfigValue(std::string_view id) {
    return ReadOr<int32_t>(id, -1, [](const framework::JsonValue* row) {
        return row->AsObject().Contains(kModelKey) ? ConfigPath::GetInt(row, kModelKey) : -1;
    });
}

std::string ItemUtil::ConfigText(std::string_view id) {
    return ReadOr<std::string>(id, std::string(), [](const framework::JsonValue* row) {
        return row->AsObject().Contains(kTagKey) ? ConfigPath::GetString(row, kTagKey).value_or("") : std::string();
    });
}

// True only for the value 1. A row that holds the key with 0 gives false here but true from
// HasConfigFlag, which tests the key's presence alone.
bool ItemUtil::ConfigFlag(std::string_view id) {
    return ReadOr<bool>(id, false, [](const framework::JsonValue* row) {
        return row->AsObject().Contains(kFlagKey) && ConfigPath::GetInt(row, kFlagKey) == 1;
    });
}

bool ItemUtil::HasConfigFlag(std::string_view id) {
    return ReadOr<bool>(id, false, [](const framework::JsonValue* row) { return row->AsObject().Contains(kFlagKey); });
}

bool ItemUtil::HasConfigEntry(std::string_view id) {
    return ReadOr<bool>(id, false,
                        [](const framework::JsonValue* row) { return row->AsObject().Contains(kConfigEntryKey); });
}

bool ItemUtil::HasSubRecord(std::string_view id) {
    return ReadOr<bool>(id, false,
                        [](const framework::JsonValue* row) { return row->AsObject().Contains(kSubRecordKey); });
}

// Throws outside 0 to 6, unlike CodeOf below, which answers a bad quality with an empty code.
ItemUtil::Color32 ItemUtil::QualityColor(int32_t quality) {
    if (quality < 0 || quality > 6) throw std::out_of_range("quality " + std::to_string(quality));
    return QualityColors()[std::size_t(quality)];
}

bool ItemUtil::HasMarker(std::string_view text) { return text.starts_with(kMarker); }
bool ItemUtil::ContainsMarker(std::string_view text) { return text.find(kInnerMarker) != std::string_view::npos; }
// The one matching text gives type 2; any other text, an empty one included, gives type 11 unless
// it equals kSecondSlotText.
int32_t ItemUtil::TypeForText(std::string_view text) {
    return text == kSecondSlotText ? TypeConstants()[1] : TypeConstants()[10];
}

namespace {

// Empty both when no catalog service is registered and when the catalog has no item for the id;
// callers treat the two alike.
std::optional<CatalogItem> CatalogItemOf(std::string_view id) {
    IItemCatalog* catalog = engine::Service<IItemCatalog>::Get();
    return catalog != nullptr ? catalog->CreateItem(id) : std::nullopt;
}

// Returns a reference, so the fallback is a static string that outlives the call.
const std::string& CodeOf(int32_t quality) {
    static const std::string kNone;
    return quality >= 0 && quality < 7 ? ItemUtil::QualityColorCodes()[std::size_t(quality)] : kNone;
}

// Sizes the label's touch box to its text, names its object with the id
// and lets a tap open the item's window. The box comes from the kit, so it
// refits whenever the caller sets the label's final text afterwards.
void MakeTappable(uikit::UILabel* label, const framework::ItemData* item) {
    if (label == nullptr) return;
    engine::GameObject* go = label->gameObject();
    engine::Handle<engine::BoxCollider> box = uikit::UITools::AddBoxCollider(go);
    // Without a box the label could not receive a tap, so the name and the handler are left unset
    // too.
    if (!box) return;
    // Centred on the text of a label anchored at its left edge.
    const engine::Vector2 size = label->GetPrintedSize();
    box->SetSize(engine::Vector3(size.x, size.y, 0));
    // The box is centred half its width to the right: a text 80 wide gets its centre at 40 and
    // covers 0 to 80.
    box->SetCenter(engine::Vector3(size.x * 0.5f, 0, 0));
    // The name is the only link from the tapped object back to the item: OnItemIconClick passes it
    // on as the id, so renaming the object later would open the wrong item or none.
    go->SetName(item ? item->IdText : std::string());
    uikit::UIEventRelay::Get(go)->onClick = uikit::UIObjectEventHandler::Callback(&ItemUtil::OnItemIconClick);
}

// Shared body of BuildDescription and BuildDescriptionB. It fills currentItem, makes the label
// tappable and returns the text, which the caller must set on the label itself. An id whose first
// digit is neither 1 nor 2 has no item data and throws.
std::string Describe(std::string_view id, int32_t required, uikit::UILabel* label, int32_t mode, bool check,
                     const char* enoughCode, bool second) {
    // Stays in use when check is false, so the count then looks sufficient whatever the player
    // owns.
    std::string colour = enoughCode;
    // The item data of the id, as the item tables describe it; its count
    // is what the player owns.
    ItemUtil::currentItem = ItemUtil::GetItemData(id);
    const int32_t owned = ItemUtil::OwnedCount(id);
    if (!ItemUtil::currentItem) throw std::invalid_argument("no item data for " + std::string(id));
    // Overwrites the count of 1 that the builders set for an item with a row.
    ItemUtil::currentItem->count = owned;
    if (check && !ItemUtil::HasAtLeast(id, required)) colour = ItemUtil::QualityColorCodes()[6];
    const std::string name = ItemUtil::ColoredName(ItemUtil::currentItem.get());
    MakeTappable(label, ItemUtil::currentItem.get());
    const std::string r = std::to_string(required), o = std::to_string(owned);
    // With 5 required and 3 owned, mode 1 shows 5 alone, mode 2 shows 5 then 3, mode 3 shows 5 in
    // the item's quality colour, and mode 4 shows 3 then 5. Other modes give the bare name. The
    // check's colour plays no part in mode 3.
    switch (mode) {
        case 1:
            return name + ItemUtil::kS1 + ItemUtil::Colored(r, colour);
        case 2:
            // The second variant colours both numbers and the separator between them; the first
            // colours only the owned count.
            return second ? name + ItemUtil::kS2 + ItemUtil::Colored(r + ItemUtil::kS3 + o, colour)
                          : name + ItemUtil::kS2 + r + ItemUtil::kS3 + ItemUtil::Colored(o, colour);
        case 3:
            return name + ItemUtil::Colored(ItemUtil::kS4 + r, CodeOf(ItemUtil::currentItem->quality));
        case 4:
            return name + ItemUtil::kS2 + ItemUtil::Colored(o, colour) + ItemUtil::kS3 + r;
        default:
            return name;
    }
}

}  // namespace

// The colour markup comes from the text table, so it can be changed there; a pattern must take the
// code as its first argument and the text as its second.
std::string ItemUtil::Colored(const std::string& text, const std::string& code) {
    std::string pattern = framework::TextTable::GetText(kColorPatternKey);
    // A lookup that yields nothing or just the key counts as missing, and the built-in pattern is
    // used so the key never shows up in a label.
    if (pattern.empty() || pattern == kColorPatternKey) pattern = kColorPattern;
    return framework::FormatIndexedSafe(pattern, {code, text});
}

std::string ItemUtil::ColoredName(const std::optional<CatalogItem>& item) {
    if (!item) return kNoItemText;
    return Colored(item->itemName, CodeOf(item->quality));
}

std::string ItemUtil::ColoredName(const framework::ItemData* item) {
    if (!item) return kNoItemText;
    return Colored(item->itemName, CodeOf(item->quality));
}

// An unknown id gives kNoItemText; ColoredNameStrict throws for the same id.
std::string ItemUtil::ColoredNameById(std::string_view id) { return ColoredName(CatalogItemOf(id)); }

std::string ItemUtil::ColoredNameStrict(std::string_view id) {
    std::optional<CatalogItem> item = CatalogItemOf(id);
    if (!item) throw std::invalid_argument("no catalog item " + std::string(id));
    return ColoredName(item);
}

// The count is added inside the colour, and only when it is not 0, so such items show their plain
// name.
std::string ItemUtil::ColoredNameWithCount(const CatalogItem& item) {
    std::string text = item.itemName;
    if (item.listedCount != 0) text += kCountSeparator + std::to_string(item.listedCount);
    return Colored(text, CodeOf(item.quality));
}

std::string ItemUtil::ColoredNameAndNumber(std::string_view id, int32_t n) {
    std::optional<CatalogItem> item = CatalogItemOf(id);
    if (!item) throw std::invalid_argument("no catalog item " + std::string(id));
    return Colored(item->itemName + kNumberSeparator + std::to_string(n), CodeOf(item->quality));
}

std::string ItemUtil::ColoredNameAndNumberB(std::string_view id, int32_t n) {
    std::optional<CatalogItem> item = CatalogItemOf(id);
    if (!item) throw std::invalid_argument("no catalog item " + std::string(id));
    return Colored(item->itemName + kNumberSeparatorB + std::to_string(n), CodeOf(item->quality));
}

// An id the catalog does not know counts as 0 owned, the same as an item the player has run out
// of.
int32_t ItemUtil::OwnedCount(std::string_view id) {
    std::optional<CatalogItem> item = CatalogItemOf(id);
    return item ? item->count : 0;
}

// Asks for the catalog's CombinedCount rather than the item's own count, so its answer can differ
// from OwnedCount(id) > 0.
bool ItemUtil::HasAny(std::string_view id) {
    IItemCatalog* catalog = engine::Service<IItemCatalog>::Get();
    return catalog != nullptr && catalog->CombinedCount(id) > 0;
}

// How many are still needed, never negative: for 10 needed, owning 3 gives 7 and owning 12 gives
// 0.
int32_t ItemUtil::Shortfall(std::string_view id, int32_t n) {
    const int32_t owned = OwnedCount(id);
    return owned >= n ? 0 : n - owned;
}

std::string ItemUtil::BuildDescription(std::string_view id, int32_t required, uikit::UILabel* label, int32_t mode,
                                       bool check) {
    return Describe(id, required, label, mode, check, kEnoughCode, false);
}

// Differs from BuildDescription in the colour for a sufficient count and in mode 2, where that
// colour spans both numbers.
std::string ItemUtil::BuildDescriptionB(std::string_view id, int32_t required, uikit::UILabel* label, int32_t mode,
                                        bool check) {
    return Describe(id, required, label, mode, check, kEnoughCodeB, true);
}

std::string ItemUtil::CostText(std::string_view id, int32_t required) {
    std::optional<CatalogItem> item = CatalogItemOf(id);
    if (!item) throw std::invalid_argument("no catalog item " + std::string(id));
    const std::string colour = item->count < required ? QualityColorCodes()[6] : std::string(kEnoughCode);
    // The colours are nested: with 5 required and 3 owned, the 5 is red inside a part that is
    // otherwise in kEnoughCode, so the 3 and the separators keep that colour.
    return Colored(item->itemName, CodeOf(item->quality)) +
           Colored(kS2 + Colored(std::to_string(required), colour) + kS3 + std::to_string(item->count), kEnoughCode);
}

// Laid out like CostText but with n on both sides, so it reads as fully met; the owned count is
// not looked at.
std::string ItemUtil::AmountText(std::string_view id, int32_t n) {
    std::optional<CatalogItem> item = CatalogItemOf(id);
    if (!item) throw std::invalid_argument("no catalog item " + std::string(id));
    const std::string number = std::to_string(n);
    return Colored(item->itemName, CodeOf(item->quality)) +
           Colored(kS2 + Colored(number, kEnoughCode) + kS3 + number, kEnoughCode);
}

void ItemUtil::OnItemIconClick(engine::GameObject* go) {
    if (go == nullptr) return;
    if (IItemCatalog* catalog = engine::Service<IItemCatalog>::Get())
        catalog->OpenForItem(kDetailWindowMode, go->name());
}

namespace {

// A null row answers false, but a row that is not null must be an object, which the builders make
// sure of before calling.
bool Has(const framework::JsonValue* row, const char* key) { return row != nullptr && row->AsObject().Contains(key); }

int32_t IntOf(const framework::JsonValue* row, const char* key) { return ConfigPath::GetInt(row, key); }

std::optional<std::string> TextOf(const framework::JsonValue* row, const char* key) {
    return ConfigPath::GetString(row, key);
}

// Must run after the row's icon key is read. An iconId of -1 means the item has no separate icon,
// and the picture is then looked up under the item's own id.
void SetIconPath(framework::ItemData& item, std::string_view id) {
    const std::string name = item.iconId != -1 ? std::to_string(item.iconId) : std::string(id);
    item.iconPath = framework::AssetPaths::BundlePathMapped(ItemUtil::kIconAtlas, name, ItemUtil::kIconFolder);
}

// Reads the optional fields common to general items and equipment. A key that is absent leaves the
// field as it was, which is how equipment keeps the description set before the call.
void ReadActivation(const framework::JsonValue* row, framework::ItemData& item) {
    using Keys = ItemUtil::Keys;
    if (Has(row, Keys::Level)) item.level = IntOf(row, Keys::Level);
    if (Has(row, Keys::Jump)) item.jumpId = IntOf(row, Keys::Jump);
    if (Has(row, Keys::KindNumber)) item.kindNumber = IntOf(row, Keys::KindNumber);
    if (Has(row, Keys::Price)) item.price = IntOf(row, Keys::Price);
    if (Has(row, Keys::Currency)) item.currency = IntOf(row, Keys::Currency);
    if (Has(row, Keys::Description)) item.description = TextOf(row, Keys::Description).value_or("");
    if (Has(row, Keys::Source)) item.source = TextOf(row, Keys::Source).value_or("");
    if (Has(row, Keys::Number1)) item.number1 = IntOf(row, Keys::Number1);
    if (Has(row, Keys::Number2)) item.number2 = IntOf(row, Keys::Number2);
    if (Has(row, Keys::Number3)) item.number3 = IntOf(row, Keys::Number3);
}

}  // namespace

// Chooses the builder by the first digit. Null means another kind or a table that is not
// available; an id that is empty or does not start with a digit throws from KindOf.
std::shared_ptr<framework::ItemData> ItemUtil::GetItemData(std::string_view id) {
    switch (KindOf(id)) {
        case 1:
            return BuildItemData(id);
        case 2:
            return BuildEquipmentData(id);
        default:
            return nullptr;
    }
}

// Null only when the table is missing. An id without a row still yields an item, named by its id.
// The reads run in order inside one try, so if one throws, the fields before it are kept and those
// after it, the icon path among them, stay unset.
std::shared_ptr<framework::GeneralItemData> ItemUtil::BuildItemData(std::string_view id) {
    auto table = ItemTable();
    if (!table) return nullptr;
    auto item = std::make_shared<framework::GeneralItemData>();
    item->Fill(std::string(id));
    item->itemName = std::string(id);
    try {
        const framework::JsonValue* row = ConfigPath::GetNode(table.get(), id);
        if (row == nullptr || !row->IsObject()) return item;
        item->count = 1;
        item->itemName = TextOf(row, Keys::Name).value_or("");
        item->quality = IntOf(row, Keys::Quality);
        item->valueA = IntOf(row, Keys::ValueA);
        if (Has(row, Keys::ValueB)) item->valueB = IntOf(row, Keys::ValueB);
        item->valueC = IntOf(row, Keys::ValueC);
        // The first general value is held twice, in general2 and in slot 0, and both must be
        // written together.
        if (Has(row, Keys::GeneralA)) item->general2 = item->generalValues[0] = IntOf(row, Keys::GeneralA);
        item->textA = TextOf(row, Keys::TextA);
        if (Has(row, Keys::TextB)) item->textB = TextOf(row, Keys::TextB);
        item->valueD = IntOf(row, Keys::ValueD);
        item->valueE = IntOf(row, Keys::ValueE);
        // The type number is the equipment part, the second general value the
        // required class; the item views read them under those names.
        item->part = item->typeNumber = IntOf(row, kTypeKey);
        item->partExtra = item->generalValues[1] = IntOf(row, Keys::GeneralB);
        // Slots 0 and 1 hold GeneralA and GeneralB, so these eleven keys fill slots 2 to 12 and
        // GeneralN takes slot 13. GeneralCtoM[5], for example, lands in slot 7.
        for (std::size_t i = 0; i < 11; ++i)
            if (Has(row, Keys::GeneralCtoM[i])) item->generalValues[2 + i] = IntOf(row, Keys::GeneralCtoM[i]);
        if (Has(row, kTagKey)) item->SetText(TextOf(row, kTagKey).value_or(""));
        if (Has(row, Keys::ValueF)) item->valueF = IntOf(row, Keys::ValueF);
        if (Has(row, Keys::ValueG)) item->valueG = IntOf(row, Keys::ValueG);
        // A node of another type clears generalNode, while an absent key leaves it untouched.
        if (const framework::JsonValue* node = row->Find(Keys::Node))
            item->generalNode = node->IsObject() ? std::optional<framework::JsonValue>(*node) : std::nullopt;
        item->valueH = IntOf(row, Keys::ValueH);
        if (Has(row, Keys::Icon)) item->iconId = IntOf(row, Keys::Icon);
        if (Has(row, Keys::GeneralN)) item->generalValues[13] = IntOf(row, Keys::GeneralN);
        if (Has(row, Keys::Number4)) item->number4 = IntOf(row, Keys::Number4);
        ReadActivation(row, *item);
        SetIconPath(*item, id);
        // The presence of one key decides whether the four values are read. The record is attached
        // only after all four, so a throw in between leaves the item without a record rather than
        // with a half-filled one.
        if (Has(row, kSubRecordKey)) {
            auto record = framework::ItemSubRecord::Make();
            record->configA = IntOf(row, Keys::SubValues[0]);
            record->configB = IntOf(row, Keys::SubValues[1]);
            record->configC = IntOf(row, Keys::SubValues[2]);
            record->configD = IntOf(row, Keys::SubValues[3]);
            item->extraRecord = std::move(record);
        }
    } catch (const std::exception&) {
        // What was read so far stays.
    }
    return item;
}

// Refreshes an existing item in place, using its IdText as the key. Fields not listed here, such
// as count and valueA, keep their values, so an owned item does not lose its count. With no table,
// nothing changes.
void ItemUtil::FillFromConfig(framework::GeneralItemData& item) {
    auto table = ItemTable();
    if (!table) return;
    const std::string& id = item.IdText;
    // These reads address a field by a dotted path from the table's root, the id then the key,
    // instead of going through the row.
    const std::string prefix = id + ".";
    try {
        item.itemName = ConfigPath::GetString(table.get(), prefix + Keys::Name).value_or("");
        item.part = item.typeNumber = ConfigPath::GetInt(table.get(), prefix + kTypeKey);
        item.description = ConfigPath::GetString(table.get(), prefix + Keys::Description).value_or("");
        item.level = ConfigPath::GetInt(table.get(), prefix + Keys::Level);
        item.partExtra = item.generalValues[1] = ConfigPath::GetInt(table.get(), prefix + Keys::GeneralB);
        item.quality = ConfigPath::GetInt(table.get(), prefix + Keys::Quality);
        const framework::JsonValue* row = ConfigPath::GetNode(table.get(), id);
        if (row == nullptr || !row->IsObject()) return;
        if (Has(row, Keys::GeneralA)) item.general2 = item.generalValues[0] = IntOf(row, Keys::GeneralA);
        if (Has(row, Keys::Icon)) item.iconId = IntOf(row, Keys::Icon);
        if (Has(row, kTagKey)) item.SetText(TextOf(row, kTagKey).value_or(""));
        // Unlike BuildItemData, a node that is not an object leaves the item's present one in
        // place.
        if (const framework::JsonValue* node = row->Find(Keys::Node); node != nullptr && node->IsObject())
            item.generalNode = *node;
        if (Has(row, Keys::Number4)) item.number4 = IntOf(row, Keys::Number4);
        SetIconPath(item, id);
    } catch (const std::exception&) {
        // What was read so far stays, as with the builders.
    }
}

// The counterpart of BuildItemData for kind 2, with the same rule that a failed read keeps the
// earlier fields. It does not return early when the row is missing; the row-only fields are
// skipped instead.
std::shared_ptr<framework::EquipmentData> ItemUtil::BuildEquipmentData(std::string_view id) {
    auto table = ItemTable();
    if (!table) return nullptr;
    auto item = std::make_shared<framework::EquipmentData>();
    item->IdText = std::string(id);
    item->textA = std::string(id);
    // Without a row of its own the item keeps its identifier as description.
    item->description = std::string(id);
    try {
        const framework::JsonValue* row = ConfigPath::GetNode(table.get(), id);
        // Turning a row of another type into null lets the single check below cover both cases.
        if (row != nullptr && !row->IsObject()) row = nullptr;
        item->count = 1;
        item->itemName = TextOf(row, Keys::Name).value_or("");
        item->quality = IntOf(row, Keys::Quality);
        item->valueA = IntOf(row, Keys::ValueA);
        if (row != nullptr) {
            if (Has(row, Keys::ValueB)) item->valueB = IntOf(row, Keys::ValueB);
            item->valueC = IntOf(row, Keys::ValueC);
            // Replaces the id set above with the row's text, without first testing for the key.
            item->textA = TextOf(row, Keys::TextA);
            if (Has(row, Keys::TextB)) item->textB = TextOf(row, Keys::TextB);
            item->valueD = IntOf(row, Keys::ValueD);
            item->valueE = IntOf(row, Keys::ValueE);
            item->equipmentType = IntOf(row, Keys::EquipmentType);
            if (Has(row, Keys::EquipNumber)) item->equipNumber = IntOf(row, Keys::EquipNumber);
            item->valueH = IntOf(row, Keys::ValueH);
            if (Has(row, Keys::EquipmentText)) item->equipmentText = TextOf(row, Keys::EquipmentText);
            if (Has(row, Keys::TextC)) item->textC = TextOf(row, Keys::TextC);
            if (Has(row, Keys::ValueF)) item->valueF = IntOf(row, Keys::ValueF);
            if (Has(row, Keys::ValueG)) item->valueG = IntOf(row, Keys::ValueG);
            if (Has(row, Keys::Icon)) item->iconId = IntOf(row, Keys::Icon);
            // Only the value 1 sets the flag; other numbers clear it. AskAmount below works the
            // same way.
            if (Has(row, Keys::FlagA)) item->flagA = IntOf(row, Keys::FlagA) == 1;
            if (const framework::JsonValue* list = row->Find(Keys::List))
                item->arrayNode = list->IsArray() ? std::optional<framework::JsonValue>(*list) : std::nullopt;
            if (Has(row, Keys::ValueI)) item->valueI = IntOf(row, Keys::ValueI);
            ReadActivation(row, *item);
            if (Has(row, Keys::StackLimit)) item->stackLimit = IntOf(row, Keys::StackLimit);
            if (Has(row, Keys::AskAmount)) item->askAmount = IntOf(row, Keys::AskAmount) == 1;
        }
        // Stands outside the row check, so it does not depend on a row; it comes last because it
        // needs the iconId read above.
        SetIconPath(*item, id);
    } catch (const std::exception&) {
        // What was read so far stays.
    }
    return item;
}

}  // namespace ui
