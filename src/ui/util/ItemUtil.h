// Item ids and what the item configuration says about them. An item id is
// a text of decimal digits whose first digit is the item's kind (1 general
// item, 2 equipment, 3-5 further kinds without item data) and, for
// equipment, whose second and third digits are the sub-kind:
//
//   ItemUtil::KindCode("213005");   // 213
//   ItemUtil::ItemConfig("100301"); // the type number of that item's row, -1 without one
//
// The static tables (type constants, quality colours and colour codes, the
// text lists) are made on first use; the texts are those of the language
// active then. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Service.h"
#include "framework/data/EntityData.h"
#include "ui/util/ItemMarkers.h"

namespace engine {
class GameObject;
}
namespace uikit {
class UILabel;
}

namespace ui {

// An item as the item catalog knows it: its configured name and quality,
// the owned count and the amount listed beside its name.
struct CatalogItem {
    std::string id;
    std::string itemName;
    int32_t quality = 0;
    int32_t count = 0;
    int32_t listedCount = 0;
};

// The item catalog and the item window, as the item helpers use them.
// Fallback: no item is known (none, nothing owned) and no window opens.
class IItemCatalog {
public:
    static constexpr const char* kServiceName = "ui::IItemCatalog";
    virtual ~IItemCatalog() = default;
    // The catalog's item of the id with its owned count; none for an id
    // without item data.
    virtual std::optional<CatalogItem> CreateItem(std::string_view id) = 0;
    // The summed count over the catalog's entries of the id.
    virtual int32_t CombinedCount(std::string_view id) = 0;
    virtual void OpenForItem(int32_t mode, std::string_view id) = 0;
    // ItemCatalog.CheckFree: the bag has room for the item.
    virtual bool CheckFree(std::string_view id) = 0;
};

class ItemUtil {
public:
    // The item configuration table and the keys the single-value readers read.
    static constexpr const char* kItemTable = "item";
    static constexpr const char* kTypeKey = "type";      // the type number of general items
    static constexpr const char* kModelKey = "model";    // an int of the row
    static constexpr const char* kTagKey = "tag";        // a text of the row
    static constexpr const char* kSubRecordKey = "sub";  // present: the item has a sub-record
    static constexpr const char* kFlagKey = "flag";      // 1: the flag is set
    // The key of an item's entry for Module73's window (its registry name).
    static constexpr const char* kConfigEntryKey = "Module73Window";
    // The marker texts of HasMarker, ContainsMarker and TypeForText. Marked
    // items are those whose decimal id begins with kMarker (ItemMarkers.h);
    // the last digit of such an id names the item's slot. The combine window
    // lists the marked ones of the bag's general items.
    static constexpr const char* kMarker = item_markers::kMarker;
    static constexpr const char* kInnerMarker = "@";
    static constexpr const char* kSecondSlotText = "2";

    // The keys of an item's row that the item builders read, in reading order.
    struct Keys {
        static constexpr const char* Name = "name";        // itemName
        static constexpr const char* Quality = "quality";  // 0-6
        static constexpr const char* ValueA = "valueA";
        static constexpr const char* ValueB = "valueB";  // only when present
        static constexpr const char* ValueC = "valueC";
        static constexpr const char* GeneralA = "generalA";  // only when present
        static constexpr const char* TextA = "textA";
        static constexpr const char* TextB = "textB";  // only when present
        static constexpr const char* ValueD = "valueD";
        static constexpr const char* ValueE = "valueE";
        static constexpr const char* GeneralB = "model";  // the value ItemConfigValue reads
        // generalValueC .. generalValueM, each only when present.
        static constexpr const char* GeneralCtoM[11] = {"generalC", "generalD", "generalE", "generalF",
                                                        "generalG", "generalH", "generalI", "generalJ",
                                                        "generalK", "generalL", "generalM"};
        static constexpr const char* ValueF = "valueF";  // only when present
        static constexpr const char* ValueG = "valueG";  // only when present
        static constexpr const char* Node = "node";      // an object, only when present
        static constexpr const char* ValueH = "valueH";
        static constexpr const char* Icon = "icon";          // only when present
        static constexpr const char* GeneralN = "generalN";  // only when present
        static constexpr const char* SubValues[4] = {"subA", "subB", "subC", "subD"};
        static constexpr const char* EquipmentType = "equipType";
        static constexpr const char* EquipmentText = "equipText";  // only when present
        static constexpr const char* TextC = "textC";              // only when present
        static constexpr const char* FlagA = "flagA";              // 1 sets it; only when present
        static constexpr const char* List = "list";                // a list, only when present
        static constexpr const char* ValueI = "valueI";            // only when present
        // Read by both builders, each only when present.
        static constexpr const char* Level = "level";
        static constexpr const char* Jump = "jump";
        static constexpr const char* KindNumber = "kindNumber";
        static constexpr const char* StackLimit = "stackLimit";  // equipment only
        static constexpr const char* AskAmount = "askAmount";    // equipment only; 1 sets it
        // Read by both builders for the item windows, each only when present.
        static constexpr const char* Price = "price";
        static constexpr const char* Currency = "currency";
        static constexpr const char* Description = "desc";
        static constexpr const char* Source = "source";
        static constexpr const char* Number1 = "number1";
        static constexpr const char* Number2 = "number2";
        static constexpr const char* Number3 = "number3";
        static constexpr const char* Number4 = "number4";          // general items only
        static constexpr const char* EquipNumber = "equipNumber";  // equipment only
    };
    // Item icons: sprites of the icon atlas bundle (named by the icon id)
    // in the icon folder.
    static constexpr const char* kIconAtlas = "itemicons";
    static constexpr const char* kIconFolder = "icon";

    struct Color32 {
        uint8_t r = 0, g = 0, b = 0, a = 0;
        bool operator==(const Color32&) const = default;
    };

    // The equipment part whose worn item the player effect sequence takes
    // off the own character while it plays (the held item's slot).
    static inline int32_t SwapPart = 11;

    static const std::array<int32_t, 13>& TypeConstants();
    static const std::vector<int32_t>& ListedTypes();
    static const std::array<std::string, 2>& ListedTypeKeys();
    static const std::array<Color32, 7>& QualityColors();
    static const std::array<std::string, 7>& QualityColorCodes();
    // The colour tag of each quality ("[" code "]"), as the chat's item links open.
    static const std::array<std::string, 7>& QualityTags();
    static const std::array<engine::Color, 5>& ColorTable();
    static const std::vector<std::string>& TextListA();
    static const std::vector<std::string>& TextListB();
    static const std::vector<std::string>& TextListC();
    static const std::vector<std::string>& TextListD();
    static const std::vector<std::string>& TextListE();
    static const std::array<int32_t, 6>& ShortTable();

    // The first digit; the number of the second and third digit. A non-digit
    // throws std::invalid_argument, a too short id std::out_of_range.
    static int32_t KindOf(std::string_view id);
    static int32_t SubKindOf(std::string_view id);
    // -1 for a first digit 0 or above 5; the digit for kinds 1, 3, 4, 5; for
    // equipment 200 + the sub-kind, or 0 for sub-kind 0.
    static int32_t KindCode(std::string_view id);
    // 1 for code 1, 2 for 200, 3 for 201, else 4.
    static int32_t KindClass(std::string_view id);
    // 1 unless the id is a general item; general items 2 for type 11, else 3.
    static int32_t TypeClass(std::string_view id);

    // A new item data object of the id from the item configuration: kind 1
    // a general item, kind 2 equipment, else none. None without the item
    // table; a row that does not read ends the build with what was read.
    static std::shared_ptr<framework::ItemData> GetItemData(std::string_view id);
    static std::shared_ptr<framework::ItemData> GetItemDataFor(std::string_view id) { return GetItemData(id); }
    static std::shared_ptr<framework::GeneralItemData> BuildItemData(std::string_view id);
    // What a general item record reads of its identifier's configuration
    // (name, part, description, level, required class, grade, the optional
    // members of its row and the icon path); nothing without a row.
    static void FillFromConfig(framework::GeneralItemData& item);
    static std::shared_ptr<framework::EquipmentData> BuildEquipmentData(std::string_view id);

    // The single values of an item's configuration row; the default (-1,
    // -1, empty, false, false) when the table, the row or the key is
    // missing or the value does not read.
    static int32_t ItemConfig(std::string_view id);
    static int32_t ItemConfigValue(std::string_view id);
    static std::string ConfigText(std::string_view id);
    static bool ConfigFlag(std::string_view id);
    // The item's row holds the flag key at all (whatever its value).
    static bool HasConfigFlag(std::string_view id);
    // The item's row holds an entry for Module73's window (kConfigEntryKey).
    static bool HasConfigEntry(std::string_view id);
    static bool HasSubRecord(std::string_view id);

    // The colour of quality 0-6; another quality throws std::out_of_range.
    static Color32 QualityColor(int32_t quality);

    // --- names and amounts (through the item catalog)
    static constexpr const char* kColorPatternKey = "item.colored";
    static constexpr const char* kColorPattern = "[{0}]{1}[-]";
    static constexpr const char* kNoItemText = "???";
    static constexpr const char* kCountSeparator = " x";
    static constexpr const char* kNumberSeparator = " x";
    static constexpr const char* kNumberSeparatorB = " ";
    static constexpr const char* kEnoughCode = "00ff00";
    static constexpr const char* kEnoughCodeB = "ffffff";
    static constexpr const char* kS1 = " ";
    static constexpr const char* kS2 = " ";
    static constexpr const char* kS3 = "/";
    static constexpr const char* kS4 = " x";
    static constexpr int32_t kDetailWindowMode = 12;
    // The item data the last cost text built for its id (none for an id of
    // a kind without item data).
    static inline std::shared_ptr<framework::ItemData> currentItem;

    // The text wrapped in a colour code.
    static std::string Colored(const std::string& text, const std::string& code);
    static std::string ColoredName(const std::optional<CatalogItem>& item);
    static std::string ColoredName(const framework::ItemData* item);
    static std::string ColoredNameById(std::string_view id);
    // As ColoredNameById; an unknown item throws std::invalid_argument.
    static std::string ColoredNameStrict(std::string_view id);
    static std::string ColoredNameWithCount(const CatalogItem& item);
    static std::string ColoredNameAndNumber(std::string_view id, int32_t n);
    static std::string ColoredNameAndNumberB(std::string_view id, int32_t n);
    static int32_t OwnedCount(std::string_view id);
    static bool HasAtLeast(std::string_view id, int32_t n) { return OwnedCount(id) >= n; }
    static bool HasEnough(std::string_view id, int32_t n) { return HasAtLeast(id, n); }
    static bool HasAny(std::string_view id);
    static int32_t Shortfall(std::string_view id, int32_t n);
    // A cost text (mode 1-4; another mode gives the coloured name alone);
    // with a label, tapping the text opens the item's window.
    static std::string BuildDescription(std::string_view id, int32_t required, uikit::UILabel* label, int32_t mode,
                                        bool check);
    static std::string BuildDescriptionB(std::string_view id, int32_t required, uikit::UILabel* label, int32_t mode,
                                         bool check);
    static std::string CostText(std::string_view id, int32_t required);
    static std::string AmountText(std::string_view id, int32_t n);
    // Opens the window of the item whose id is the object's name.
    static void OnItemIconClick(engine::GameObject* go);

    static bool HasMarker(std::string_view text);
    static bool ContainsMarker(std::string_view text);
    // Type constant 2 for the second-slot text, else 11.
    static int32_t TypeForText(std::string_view text);
};

}  // namespace ui
