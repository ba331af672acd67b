/*
 * Shows the own character's worn and carried items as tabbed lists for several host windows, and
 * holds the window that uses the ranked mode. A shown page builds its list and sends it as a fill
 * note; the panel's mediator gives the list back to the page of the shown tab, which loads the
 * grid, and the cells draw the items. Clicks leave as notifications that the host answers. Mode,
 * selection, config rows and host callbacks are static and shared by panel, pages and cells, so a
 * host must set the mode before it creates the panel.
 */
#include "features/items/ItemListPanel.h"

#include <algorithm>
#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Transform.h"
#include "features/config/LenientConfig.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemValues.h"
#include "features/items/StatKeys.h"
#include "features/names/FeatureNames.h"
#include "features/windows/FeatureNotice.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using framework::TextTable;
using ui::UIFactory;

using config::IntAt;
using config::NodeAt;

// A missing node or one that is no array counts as zero, so loops over config rows are simply
// skipped.
size_t CountOf(const framework::JsonValue* list) { return list && list->IsArray() ? list->AsArray().size() : 0; }

// Null for an empty item as well as for one that is no general item, so callers need to test just
// the result.
const framework::GeneralItemData* ItemListPanelGeneral(const ItemListItem& item) {
    return dynamic_cast<const framework::GeneralItemData*>(item.get());
}

// Group 0 stands in until the own character is there.
int32_t OwnGroup() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->Field6 : 0;
}

// The amount held of an id, read from the item the catalog creates for it; 0 when it gives none.
int32_t HeldCount(const std::string& id) {
    ItemPtr held = ItemCatalog::Instance().CreateItem(id);
    return held ? held->count : 0;
}

// Whether the mode's first filled cell selects itself.
bool SelectsItself(int32_t mode) {
    switch (mode) {
        case 1:
        case 2:
        case 4:
        case 5:
        case 8:
        case 9:
        case 10:
            return true;
        default:
            return false;
    }
}

// Both minimums come from the config node and are inclusive, as is the upper level of 100, while
// gradeLimit is exclusive. Module60Filter passes 6 and so accepts up to grade 5; Module61Filter
// passes 5 and accepts up to grade 4.
bool UpgradeFilter(const framework::ItemData& item, const char* node, int32_t gradeLimit) {
    const framework::JsonValue* config = NodeAt(Module62Data::GetTable(), node);
    const int32_t level = ItemValues::Level(item), grade = ItemValues::Grade(item);
    return level >= IntAt(config, n::kUpgradeMinLevel) && grade >= IntAt(config, n::kUpgradeMinGrade) && level <= 100 &&
           grade < gradeLimit;
}

// Copies the fields that the naming helpers take. The listed count exists on general items alone,
// so other items keep the default.
ui::CatalogItem CatalogOf(const framework::ItemData& item) {
    ui::CatalogItem c;
    c.id = item.IdText;
    c.itemName = item.itemName;
    c.quality = item.quality;
    c.count = item.count;
    if (const auto* g = dynamic_cast<const framework::GeneralItemData*>(&item)) c.listedCount = g->listedCount;
    return c;
}

// The key is the first element of the first attribute pair, as text. A missing or malformed list
// gives an empty text instead of an error; SocketCheck compares items by this key.
std::string FirstStatKey(const framework::ItemData& item) {
    if (!item.arrayNode || !item.arrayNode->IsArray() || item.arrayNode->AsArray().empty()) return {};
    const framework::JsonValue& pair = item.arrayNode->AsArray().front();
    if (!pair.IsArray() || pair.AsArray().empty()) return {};
    return ui::ConfigPath::TextOf(pair.AsArray().front());
}

}  // namespace

// ---------------------------------------------------------------- hosts

void ItemListHosts::Reset() {
    // Users of these callbacks test them before calling. With none set, the Module63 and Module64
    // filters accept an item, the Module62 and Module63 flags stay off, and SocketCheck relies on
    // its own counts.
    module57First = {}, module57Second = {};
    module58HasFreeSocket = {};
    module62Open = {}, module63Open = {};
    module63CanUpgrade = {};
    module64IsEligible = {};
    module59GuideRunning = {};
    module59GuideCell = {};
}

// ---------------------------------------------------------------- slot cell

std::string ItemSlotCell::GradeEffect(int32_t grade) {
    // Grades outside 3 to 6 have no effect, and SetData takes the empty text as a sign to create
    // none.
    switch (grade) {
        case 3:
            return n::kItemSlotGrade3Effect;
        case 4:
            return n::kItemSlotGrade4Effect;
        case 5:
            return n::kItemSlotGrade5Effect;
        case 6:
            return n::kItemSlotGrade6Effect;
        default:
            return {};
    }
}

void ItemSlotCell::SetData(const ui::ItemRef& item) {
    ui::ItemIconCell::SetData(item);
    if (!item || !data) return;
    // Cells are reused, so the previous item's effect goes before the new item is looked at; an
    // item that gets no effect must not inherit the old one.
    if (gradeEffect) engine::Object::Destroy(gradeEffect->gameObject());
    gradeEffect = {};
    const auto* g = dynamic_cast<const framework::GeneralItemData*>(item.get());
    if (!g) return;
    const int32_t level = ItemValues::UpgradeLevel(*g);
    // The level text appears from upgrade level 1, except for items whose RowValue3 is 3.
    if (level >= 1 && ItemValues::RowValue3(*g) != 3) {
        // Created on first need and then kept; later items change its text and visibility. Its
        // offset of 4 above the cell's depth has to match the one in SetDepth.
        if (!levelLabel) {
            levelLabel = UIFactory::CreateLabel(gameObject(), "", 0, 0, 100, 30, 20);
            levelLabel->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
            levelLabel->SetPivot(8);
            levelLabel->transform()->SetLocalPosition(engine::Vector3(30, 13, 0));
            levelLabel->SetDepth(cellDepth + 4);
        }
        levelLabel->SetText(TextTable::GetText(n::kItemSlotLevelPrefix) + std::to_string(level) +
                            TextTable::GetText(n::kItemSlotLevelSuffix));
        levelLabel->gameObject()->SetActive(true);
    } else if (levelLabel) {
        levelLabel->SetText("");
        levelLabel->gameObject()->SetActive(false);
    }
    const std::string effect = GradeEffect(ItemValues::Grade(*g));
    // The effect needs upgrade level 8 or more, a grade from 3 to 6 and effects enabled. A grade 5
    // item at level 8 gets the grade 5 effect, and the same item at level 7 gets none. List cells
    // switch effects off in Build.
    if (level >= 8 && effectEnabled && !effect.empty())
        gradeEffect = UIFactory::CreateScaledChild(
            gameObject(), framework::AssetPaths::BundlePath(effect, n::kItemEffectFolder), 0, 0, 0);
}

// The label is hidden and kept for the next item, whereas the effect is destroyed, because SetData
// creates a new one for each item that needs it.
void ItemSlotCell::Clear() {
    ui::ItemIconCell::Clear();
    if (levelLabel) {
        levelLabel->SetText("");
        levelLabel->gameObject()->SetActive(false);
    }
    if (gradeEffect) engine::Object::Destroy(gradeEffect->gameObject());
    gradeEffect = {};
}

void ItemSlotCell::SetDepth(int32_t d) {
    ui::ItemIconCell::SetDepth(d);
    if (levelLabel) levelLabel->SetDepth(d + 4);
}

// ---------------------------------------------------------------- cell

void ItemListCell::Build() {
    ListCell::Build();
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &ItemListCell::OnClick);
    engine::GameObject* go = gameObject();
    background = UIFactory::CreateButton(go, n::kItemListCellBackSprite, 82.5f, 0);
    background->gameObject()->SetName(n::kItemListCellBack);
    background->SetDimensions(270, 95);
    background->SetDepth(0);
    marker = UIFactory::CreateButton(go, n::kItemListCellMarkerSprite, 82.5f, 0);
    marker->gameObject()->SetName(n::kItemListCellMarker);
    marker->SetDimensions(270, 95);
    marker->SetDepth(10);
    // Marker and flag start hidden; SetData decides about them for each entry.
    marker->gameObject()->SetActive(false);
    icon = UIFactory::AddChildComponent<ItemSlotCell>(go, -5, 0, 0);
    icon->gameObject()->SetName(n::kItemListCellIcon);
    icon->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
    icon->SetShowMode(3);
    icon->SetEffectEnabled(false);
    nameLabel = UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
    nameLabel->gameObject()->SetName(n::kItemListCellName);
    nameLabel->transform()->SetLocalPosition(engine::Vector3(120, 10, 0));
    nameLabel->SetDepth(2);
    nameLabel->SetPivot(4);
    // Set again after the pivot, so that the label ends at (120, 10) whatever the pivot change
    // does to its position.
    nameLabel->transform()->SetLocalPosition(engine::Vector3(120, 10, 0));
    captionLabel = UIFactory::CreateLabel(go, TextTable::GetTextById(n::kItemListCellCaptionId), 78, -22, 100, 30, 20);
    captionLabel->gameObject()->SetName(n::kItemListCellCaption);
    captionLabel->SetDepth(2);
    flag = UIFactory::CreateButton(go, n::kItemListCellFlagSprite, 205, 35);
    flag->gameObject()->SetName(n::kItemListCellFlag);
    flag->SetDimensions(15, 15);
    flag->SetDepth(2);
    flag->gameObject()->SetActive(false);
}

void ItemListCell::SetData(const engine::Value& value) {
    // A value that holds no entry, or an entry without an item, leaves the cell without an entry,
    // and OnClick then ignores it.
    const auto* e = value.TryAs<ItemListEntry>();
    if (!e || !e->Item) {
        entry.reset();
        return;
    }
    entry = *e;
    const ItemListItem& item = e->Item;
    if (SelectsItself(e->Mode)) {
        // A selectedKey of -1 means that no particular item is wanted, and the first cell filled
        // while none is selected takes the selection. With a key of 7, the cell whose item has
        // RowValue2 equal to 7 takes it, even if another cell is selected. The key stays in force
        // over refills until a click or OnClose sets it back to -1.
        const bool take = ItemListPage::selectedKey == -1 ? !ItemListPage::selectedCell
                                                          : ItemValues::RowValue2(*item) == ItemListPage::selectedKey;
        if (take) {
            ItemListPage::selectedCell = engine::Handle<ItemListCell>(this);
            SetSelected(true);
            // Sends the note that a tap on an item sends, so the host shows the preselected item
            // without a click.
            framework::Send(framework::AppFacade::Instance(), ui::ItemIconCell::ItemTapped, item);
        }
    }
    if (icon) {
        icon->SetContextKind(12);
        icon->SetOrClearData(item);
    }
    // The marker covers items whose part group differs from the own character's.
    if (marker) marker->gameObject()->SetActive(ItemValues::PartGroup(*item) != OwnGroup());
    if (nameLabel) nameLabel->SetText(ui::ItemUtil::ColoredNameWithCount(CatalogOf(*item)));
    bool flagOn = false;
    // Module62Check and Module63Check do more than answer: they also store their result in the
    // catalog's mark tables by part, so filling a cell updates those marks.
    switch (e->Mode) {
        case 1:
            flagOn = Module62Check(item);
            break;
        case 2:
            flagOn = Module63Check(item);
            break;
        case 5:
            flagOn = SocketCheck(item);
            break;
        case 7:
            // While the Module59 guide runs, the first cell found at index 3 or lower with an item
            // of upgrade level 0 becomes the guide's cell. Once set, the handle is not replaced
            // here.
            if (ItemListHosts::module59GuideRunning && ItemListHosts::module59GuideRunning() &&
                ItemValues::UpgradeLevel(*item) == 0 && !ItemListHosts::module59GuideCell && index <= 3)
                ItemListHosts::module59GuideCell = engine::Handle<ItemListCell>(this);
            break;
        default:
            break;
    }
    // Written for every mode, so a reused cell loses a flag left by its previous entry.
    if (flag) flag->gameObject()->SetActive(flagOn);
}

void ItemListCell::OnClick(engine::GameObject*) {
    if (!entry) return;
    // The user's choice replaces a preset key; otherwise the next refill would move the selection
    // back to the keyed item.
    ItemListPage::selectedKey = -1;
    // The old cell is switched off before the new one is switched on, so clicking the selected
    // cell again leaves it selected.
    if (ItemListPage::selectedCell) ItemListPage::selectedCell->SetSelected(false);
    ItemListPage::selectedCell = engine::Handle<ItemListCell>(this);
    SetSelected(true);
    // Module64 asks about the item with a query of its own, while the other modes report a plain
    // tap.
    if (entry->Mode == static_cast<int32_t>(ItemListMode::Module64))
        framework::Send(framework::AppFacade::Instance(), ItemListNote::Module64QueryItem,
                        Module64ItemQuery{0, entry->Item});
    else
        framework::Send(framework::AppFacade::Instance(), ui::ItemIconCell::ItemTapped, entry->Item);
}

void ItemListCell::SetSelected(bool on) {
    selected_ = on;
    if (background) background->SetSpriteName(on ? n::kItemListCellSelectedSprite : n::kItemListCellBackSprite);
}

void ItemListCell::HookC() {
    // The icon is released before the base class hook runs, and its handle is emptied so that
    // SetData skips it.
    if (icon) icon->Release();
    icon = {};
    ListCell::HookC();
}

// Tells whether the next upgrade can be paid for. The item's upgrade level picks the config row,
// which names a material id and the count needed; the held count must reach it. Items at MaxLevel
// are refused before the lookup.
bool ItemListCell::Module62Check(const ItemListItem& item) {
    if (!item) return false;
    const int32_t level = ItemValues::UpgradeLevel(*item);
    if (level >= Module62Data::MaxLevel) return false;
    const std::string row = std::to_string(level);
    const int32_t needed = IntAt(ItemListPanel::upgradeRows, row + n::kModule62UpgradeCount);
    const int32_t material = IntAt(ItemListPanel::upgradeRows, row + n::kModule62UpgradeMaterial);
    const bool ready = needed <= HeldCount(std::to_string(material));
    // Stored whether or not the Module62 host is open. The returned flag also needs the host's
    // callback to say that it is open.
    ItemCatalog::markTableA[ItemValues::Part(*item)] = ready;
    return ready && ItemListHosts::module62Open && ItemListHosts::module62Open();
}

bool ItemListCell::Module63Check(const ItemListItem& item) {
    if (!item) return false;
    const int32_t level = ItemValues::Level(*item), grade = ItemValues::Grade(*item);
    // Accepts levels 20 to 90 from grade 4 up, with grade 6 starting at level 50. At level 40 a
    // grade 5 item goes on to the material check and a grade 6 item is refused. The lower grade
    // bound also keeps the index grade - 4 below from going negative.
    if (level < 20 || level > 90 || grade < 4 || (grade == 6 && level < 50)) return false;
    const framework::JsonValue* rows = ItemListPanel::materialRows;
    const int32_t part = ItemValues::Part(*item);
    bool ready = true;
    for (size_t i = 0; i < CountOf(rows); ++i) {
        const std::string row = std::to_string(i);
        // Rows are matched by the exact level, and the first match ends the search. Within the
        // row, materials are indexed by grade - 4 and then part - 1, so grade 5 and part 3 read
        // entry 1, then 2. One material held in too small a number is enough to clear the result.
        if (IntAt(rows, row + n::kUpgradeRowLevel) != level) continue;
        const framework::JsonValue* materials = NodeAt(rows, row + n::kUpgradeRowMaterial + std::to_string(grade - 4) +
                                                                 n::kUpgradePathSep + std::to_string(part - 1));
        if (materials && materials->IsArray())
            for (const framework::JsonValue& m : materials->AsArray())
                if (HeldCount(std::to_string(IntAt(&m, n::kUpgradeItemId))) < IntAt(&m, n::kUpgradeItemCount))
                    ready = false;
        break;
    }
    // As in Module62Check, the mark is kept even when the host is closed and the returned flag is
    // false.
    ItemCatalog::markTableB[part] = ready;
    return ready && ItemListHosts::module63Open && ItemListHosts::module63Open();
}

bool ItemListCell::SocketCheck(const ItemListItem& item) {
    const auto* g = ItemListPanelGeneral(item);
    if (!g) return false;
    const framework::JsonValue* levels = NodeAt(ItemListPanel::socketing, n::kModule62SocketLevels);
    int32_t open = 0;
    // Counts the config levels that the item's general3 has reached, then takes off the entries of
    // extraListA and the non-zero ids of extraListB. With three levels reached, one entry in the
    // first list and one non-zero id in the second, 1 stays open.
    for (size_t i = 0; i < CountOf(levels); ++i)
        if (IntAt(levels, std::to_string(i) + n::kModule62SuffixA) <= g->general3) ++open;
    open -= int32_t(g->extraListA.size());
    for (const auto& [id, value] : g->extraListB)
        if (id != 0) --open;
    int32_t gems = 0;
    if (const std::optional<ItemTable> held = ItemCatalog::Instance().SelectId(0)) {
        const std::string prefix = n::kGemIdPrefix;
        for (const auto& [key, heldItem] : *held) {
            const auto* gem = dynamic_cast<const framework::EquipmentData*>(heldItem.get());
            if (!gem || gem->IdText.compare(0, prefix.size(), prefix) != 0) continue;
            // With nothing in extraListA, each held item with the gem prefix counts once.
            if (g->extraListA.empty()) {
                ++gems;
                continue;
            }
            const std::string gemKey = FirstStatKey(*gem);
            // Otherwise a held gem counts once for each entry whose first stat key differs from
            // its own, or whose item data is missing. Against entries with keys X and Y, a gem of
            // key Z adds 2 and a gem of key X adds 1. The sum is a yes-or-no test and not a number
            // of gems.
            for (const auto& [socketId, value] : g->extraListA) {
                ItemListItem socketed = ui::ItemUtil::GetItemData(std::to_string(socketId));
                if (!socketed || FirstStatKey(*socketed) != gemKey) ++gems;
            }
        }
    }
    if (open < 1 || gems < 1) return false;
    // The host has the last word, but is asked only after both counts have passed.
    if (ItemListHosts::module58HasFreeSocket) return ItemListHosts::module58HasFreeSocket(item);
    return true;
}

// ---------------------------------------------------------------- pages

ItemListPage::ItemListPage() = default;
ItemListPage::~ItemListPage() = default;

std::string EquippedItemsPage::GetTitle() const { return TextTable::GetTextById(n::kItemListEquippedTitle); }
std::string CarriedItemsPage::GetTitle() const { return TextTable::GetTextById(n::kItemListCarriedTitle); }

void ItemListPage::Start() {
    gameObject()->SetName(GetName());
    BuildView();
}

void ItemListPage::BuildView() {
    // Start and OnShow both come here, and whichever runs first builds the view.
    if (built) return;
    built = true;
    engine::GameObject* go = gameObject();
    grid = std::make_unique<ui::ScrollGrid>(go, ui::ScrollGrid::VERTICAL, n::kItemListGridName, 80, -150, 280, 404);
    grid->SetupCells<ItemListCell>(100, 270, 1, 1, 0, 82);
    grid->SetLayout(55, -67, -2);
    // The grid stays hidden until SetData has loaded a list into it.
    grid->SetRootActive(false);
    grid->SetDepth(ui::WindowManager::NextDepth());
    emptyLabel = UIFactory::CreateLabelC(go, TextTable::GetText(n::kItemListEmptyText), 17, -210, 100, 30, 20);
    emptyLabel->SetFontSize(24);
    emptyLabel->gameObject()->SetName(n::kItemListEmptyLabel);
    emptyLabel->gameObject()->SetActive(false);
    emptyLabel->SetDepth(ui::WindowManager::NextDepth());
}

void ItemListPage::OnShow() {
    BuildView();
    Publish();
}

void ItemListPage::Publish() {
    transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    // In gated mode nothing is sent until the host enables sending. The panel's OnClose enables it
    // again, so the hold does not carry over to the next host.
    if (ItemListPanel::mode == ItemListMode::Gated && !ItemListPanel::sendEnabled) return;
    // The page does not fill itself here. The list travels as a note to the panel's mediator,
    // which hands it to the page of the shown tab.
    if (Equipped())
        framework::Send(framework::AppFacade::Instance(), ItemListNote::FillFirstTab, BuildEquippedList());
    else
        framework::Send(framework::AppFacade::Instance(), ItemListNote::FillSecondTab, BuildCarriedList());
}

void ItemListPage::OnDestroy() {
    if (grid) grid->Destroy();
    grid.reset();
}

namespace {

// The Module57 pair filter.
bool Module57Filter(const ItemListItem& item) {
    // Once a first item is chosen, candidates must share its part and partExtra and be neither the
    // first nor the second item; these two are told apart by pointer, not by id. Before that, a
    // general item qualifies with general3 or general4 above 0, or with flagA set.
    const auto* g = ItemListPanelGeneral(item);
    ItemListItem first = ItemListHosts::module57First ? ItemListHosts::module57First() : nullptr;
    if (first) {
        ItemListItem second = ItemListHosts::module57Second ? ItemListHosts::module57Second() : nullptr;
        const auto* f = ItemListPanelGeneral(first);
        if (item == first || !g || !f) return false;
        if (ItemValues::Part(*item) != ItemValues::Part(*first) || g->partExtra != f->partExtra) return false;
        return !second || item != second;
    }
    return g && (g->general3 > 0 || g->general4 > 0 || g->flagA);
}

// The tests of a listed item by mode, after the Module57 and marker tests.
bool ModeAccepts(const ItemListItem& item, int32_t mode) {
    // Without a host callback, modes 2 and 4 accept the item, so the list also works before a host
    // has installed its test.
    switch (mode) {
        case 2:
            return !ItemListHosts::module63CanUpgrade || ItemListHosts::module63CanUpgrade(item);
        case 8:
            return ItemListPanel::Module61Filter(*item);
        case 10:
            return ItemListPanel::Module60Filter(*item);
        case 4:
            return !ItemListHosts::module64IsEligible || ItemListHosts::module64IsEligible(item);
        case 9:
            return ItemValues::RowValue4(*item) == 0;
        default:
            return true;
    }
}

bool Listed(const ItemListItem& item, int32_t mode) {
    if (!item) return false;
    if (mode == static_cast<int32_t>(ItemListMode::Module57) && !Module57Filter(item)) return false;
    // Marked ids are left out in every mode, ahead of the mode's own test.
    if (ui::ItemUtil::HasMarker(item->IdText)) return false;
    return ModeAccepts(item, mode);
}

void Rank(ItemListEntries& list) { std::sort(list.begin(), list.end(), &ItemListPanel::RankedBefore); }

}  // namespace

ItemListEntries ItemListPage::BuildEquippedList() {
    data.clear();
    const int32_t mode = ItemListPanel::Mode();
    if (const auto& own = framework::DataManager::Instance().LocalPlayer) {
        // Walking the parts from 1 to 12 gives the list a fixed order by part, which the ranked
        // mode then replaces by its sorting.
        for (int32_t part = 1; part <= 12; ++part) {
            auto it = own->ItemsA.find(part);
            if (it == own->ItemsA.end() || !Listed(it->second, mode)) continue;
            data.push_back(ItemListEntry{it->second, mode});
        }
    }
    if (mode == static_cast<int32_t>(ItemListMode::Ranked)) Rank(data);
    // Hosts learn of the new list here, before the page shows it. That holds for Refresh as well,
    // which builds the list without a fill note.
    framework::Send(framework::AppFacade::Instance(), ItemListNote::Changed, data);
    return data;
}

ItemListEntries ItemListPage::BuildCarriedList() {
    data.clear();
    const int32_t mode = ItemListPanel::Mode();
    const bool guide = mode == static_cast<int32_t>(ItemListMode::Gated) && ItemListHosts::module59GuideRunning &&
                       ItemListHosts::module59GuideRunning();
    for (const auto& general : ItemCatalog::Instance().Rebuild()) {
        ItemListItem item = general;
        if (!Listed(item, mode)) continue;
        // The ranked mode keeps just the carried items of the own character's group; the worn list
        // has no such test.
        if (mode == static_cast<int32_t>(ItemListMode::Ranked) && general->partExtra != OwnGroup()) continue;
        // While the Module59 guide runs in gated mode, carried items below level 20 are left out.
        if (guide && ItemValues::Level(*general) < 20) continue;
        data.push_back(ItemListEntry{item, mode});
    }
    if (mode == static_cast<int32_t>(ItemListMode::Ranked)) Rank(data);
    framework::Send(framework::AppFacade::Instance(), ItemListNote::Changed, data);
    return data;
}

void ItemListPage::SetData(const ItemListEntries& list) {
    data = list;
    const int32_t mode = ItemListPanel::Mode();
    if (grid) {
        // Gated mode loads an empty list before the real one.
        if (mode == static_cast<int32_t>(ItemListMode::Gated)) grid->Reload({});
        std::vector<engine::Value> values;
        values.reserve(list.size());
        for (const ItemListEntry& e : list) values.emplace_back(e);
        grid->Reload(std::move(values));
        grid->SetRootActive(true);
    }
    if (!emptyLabel) return;
    const bool empty = list.empty();
    // The empty text is used by the Module61, Module60 and ranked modes, the latter two with
    // wording of their own. Other modes do not touch the label, which BuildView left hidden.
    if (mode == static_cast<int32_t>(ItemListMode::Module61)) {
        emptyLabel->gameObject()->SetActive(empty);
    } else if (mode == static_cast<int32_t>(ItemListMode::Module60)) {
        emptyLabel->transform()->SetLocalPosition(engine::Vector3(38, -210, 0));
        emptyLabel->SetAlignment(1);
        emptyLabel->SetFontSize(20);
        emptyLabel->SetOverflowMethod(3);
        emptyLabel->SetDimensions(209, 60);
        emptyLabel->SetText(n::kItemListModule60EmptyText);
        emptyLabel->gameObject()->SetActive(empty);
        emptyLabel->SetColor(1, 1, 1, 1);
    } else if (mode == static_cast<int32_t>(ItemListMode::Ranked)) {
        emptyLabel->SetText(n::kItemListRankedEmptyText);
        emptyLabel->gameObject()->SetActive(empty);
    }
}

// ---------------------------------------------------------------- panel

bool ItemListPanel::Module60Filter(const framework::ItemData& item) { return UpgradeFilter(item, n::kModule60Node, 6); }
bool ItemListPanel::Module61Filter(const framework::ItemData& item) { return UpgradeFilter(item, n::kModule61Node, 5); }

// Sorts by score, then grade, then part, highest first: with equal scores, grade 5 comes before
// grade 4. Entries without an item go last. Full ties return false in both directions, as
// std::sort requires of its comparison.
bool ItemListPanel::RankedBefore(const ItemListEntry& a, const ItemListEntry& b) {
    if (!a.Item || !b.Item) return a.Item && !b.Item;
    const double sa = ItemValues::Score(*a.Item), sb = ItemValues::Score(*b.Item);
    if (sa != sb) return sa > sb;
    const int32_t ga = ItemValues::Grade(*a.Item), gb = ItemValues::Grade(*b.Item);
    if (ga != gb) return ga > gb;
    return ItemValues::Part(*a.Item) > ItemValues::Part(*b.Item);
}

// These values outlive a single panel, so they have to be put back by hand for a fresh start.
void ItemListPanel::ResetStatics() {
    mode = ItemListMode::Plain;
    sendEnabled = true;
    upgradeRows = materialRows = socketing = nullptr;
    ItemListPage::selectedCell = {};
    ItemListPage::selectedKey = -1;
    ItemListHosts::Reset();
}

void ItemListPanel::OnInit() {
    SubView::OnInit();
    // Panel mediators share one name, so one left by an earlier panel is removed before this panel
    // registers its own.
    framework::AppFacade::Instance().RemoveMediator(ItemListPanelMediator::NAME);
    const framework::JsonValue* table = Module62Data::GetTable();
    upgradeRows = NodeAt(table, n::kModule62UpgradeRows);
    materialRows = NodeAt(table, n::kModule62MaterialRows);
    socketing = NodeAt(table, n::kModule62Socketing);
    // The cells use these nodes without checking their shape again, so a node of the wrong kind is
    // treated as missing. Upgrade rows may be an array or an object; material rows must be an
    // array and socketing an object.
    if (upgradeRows && !upgradeRows->IsArray() && !upgradeRows->IsObject()) upgradeRows = nullptr;
    if (materialRows && !materialRows->IsArray()) materialRows = nullptr;
    if (socketing && !socketing->IsObject()) socketing = nullptr;
    // Registered before the pages are added, so a list that a page publishes while opening already
    // finds its receiver.
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<ItemListPanelMediator>(this));
    if (!tabs) {
        tabs = UIFactory::CreateTabBar(gameObject());
        tabs->SetPosition(0, 0);
        tabs->SetUnderlineSize(290, 425);
        tabs->SetDepth(5);
        tabs->SetUnderlineEnabled(true);
        tabs->SetSelectedIndex(currentTab);
        // Page set 1 adds the worn items, 2 the carried ones and 3 both. With 2, the carried page
        // is tab 0, which is why the page kind cannot be told from the tab index.
        if (pageSet == 1 || pageSet == 3) tabs->AddPage<EquippedItemsPage>();
        if (pageSet == 2 || pageSet == 3) tabs->AddPage<CarriedItemsPage>();
    }
    transform()->SetLocalScale(engine::Vector3(1, 1, 1));
}

void ItemListPanel::OnClose() {
    SubView::OnClose();
    // These handles are filled by ShownPage, so they name the pages it last found.
    if (equippedPage) engine::Object::Destroy(equippedPage.get());
    if (carriedPage) engine::Object::Destroy(carriedPage.get());
    equippedPage = {};
    carriedPage = {};
    // The statics go back to their defaults here, so a held send or a preset key does not reach
    // the next host.
    sendEnabled = true;
    ItemListPage::selectedKey = -1;
}

// Looks at the shown tab alone and returns null when it holds the other kind of page. Refresh uses
// this to tell the kinds apart, and a fill note for a tab that is not shown is dropped. The found
// page is remembered for OnClose.
ItemListPage* ItemListPanel::ShownPage(bool equipped) {
    if (!tabs) return nullptr;
    const int32_t shown = tabs->GetSelectedIndex();
    engine::GameObject* object = tabs->GetPage(shown);
    if (!object) return nullptr;
    ItemListPage* page = nullptr;
    if (equipped) {
        if (auto p = object->GetComponent<EquippedItemsPage>()) page = p.get();
        equippedPage = engine::Handle<ItemListPage>(page);
    } else {
        if (auto p = object->GetComponent<CarriedItemsPage>()) page = p.get();
        carriedPage = engine::Handle<ItemListPage>(page);
    }
    return page;
}

void ItemListPanel::ShowFirstTab(const ItemListEntries& list) {
    if (ItemListPage* page = ShownPage(true)) page->SetData(list);
}

void ItemListPanel::ShowSecondTab(const ItemListEntries& list) {
    if (ItemListPage* page = ShownPage(false)) page->SetData(list);
}

void ItemListPanel::Refresh() {
    if (!tabs) return;
    currentTab = tabs->GetSelectedIndex();
    // The shown tab's page, whichever kind it is: a host with only the
    // carried page has it as tab 0.
    if (ItemListPage* page = ShownPage(true)) {
        // Built and set directly, without the fill note, so a refresh is not held back by
        // sendEnabled in gated mode.
        page->SetData(page->BuildEquippedList());
    } else if (ItemListPage* carried = ShownPage(false)) {
        carried->SetData(carried->BuildCarriedList());
    }
}

ItemListPanelMediator::ItemListPanelMediator(ItemListPanel* panel)
    : framework::Mediator(std::string(NAME)), panel_(engine::Handle<engine::Object>(panel)) {}

std::vector<std::string> ItemListPanelMediator::ListNotificationInterests() {
    return {ItemListNote::FillFirstTab.Name(), ItemListNote::FillSecondTab.Name()};
}

void ItemListPanelMediator::HandleNotification(framework::INotification& notification) {
    // An empty handle or an object of another type gives null, and the note is then ignored.
    auto* panel = dynamic_cast<ItemListPanel*>(panel_.get());
    if (!panel) return;
    // A missing list counts as empty.
    if (ItemListNote::FillFirstTab.Matches(notification)) {
        const auto* list = framework::BodyOf(ItemListNote::FillFirstTab, notification);
        panel->ShowFirstTab(list ? *list : ItemListEntries{});
    } else if (ItemListNote::FillSecondTab.Matches(notification)) {
        const auto* list = framework::BodyOf(ItemListNote::FillSecondTab, notification);
        panel->ShowSecondTab(list ? *list : ItemListEntries{});
    }
}

// ---------------------------------------------------------------- item list window

ItemListWindowMediator::ItemListWindowMediator(ItemListWindow* window) : WindowMediator(NAME, window) {}

std::vector<std::string> ItemListWindowMediator::ListNotificationInterests() {
    return {ItemListNote::Module59ItemDone.Name(), ui::ItemIconCell::ItemTapped.Name()};
}

void ItemListWindowMediator::HandleNotification(framework::INotification& notification) {
    ItemListWindow* window = Window();
    if (!window) return;
    if (ItemListNote::Module59ItemDone.Matches(notification)) {
        window->OnItemDone();
    } else if (ui::ItemIconCell::ItemTapped.Matches(notification)) {
        const ui::ItemRef* item = framework::BodyOf(ui::ItemIconCell::ItemTapped, notification);
        // A note without an item is passed on as null, which clears the icon.
        window->ShowItem(item ? *item : nullptr);
    }
}

ItemListWindow::ItemListWindow() = default;
ItemListWindow::~ItemListWindow() = default;

// Opens on the worn tab when at least one worn item has a RowValue4 of 0, else on the carried tab.
int32_t ItemListWindow::InitialTab() {
    if (const auto& own = framework::DataManager::Instance().LocalPlayer)
        for (int32_t part = 1; part <= 12; ++part) {
            auto it = own->ItemsA.find(part);
            if (it != own->ItemsA.end() && it->second && ItemValues::RowValue4(*it->second) == 0) return 0;
        }
    return 1;
}

void ItemListWindow::OnBuilt() {
    // The widgets are built before the mediator is registered, so the notes it delivers find them
    // in place.
    Build();
    mediator = std::make_shared<ItemListWindowMediator>(this);
    framework::AppFacade::Instance().RegisterMediator(mediator);
}

void ItemListWindow::Build() {
    Init(974, 535);
    engine::GameObject* frame = gameObject();
    engine::GameObject* content = contentRoot ? contentRoot.get() : gameObject();
    auto back = UIFactory::CreateButton(frame, n::kItemWindowBackSprite, 350, -335);
    back->SetDimensions(615, 470);
    back->SetDepth(0);
    auto heading = UIFactory::CreateLabelB(content, n::kItemListWindowHeading, 67, -71, 350, 60, 20);
    heading->SetDepth(3);
    nameLabel = UIFactory::CreateLabel(content, "", 313, -204, 150, 30, 20);
    nameLabel->transform()->SetLocalPosition(engine::Vector3(350, -208, 0));
    nameLabel->SetPivot(4);
    nameLabel->transform()->SetLocalPosition(engine::Vector3(350, -208, 0));
    nameLabel->SetDepth(3);
    countLabel = UIFactory::CreateLabel(content, "", 257, -333, 300, 30, 20);
    countLabel->SetDepth(3);
    itemCell = UIFactory::AddChildComponent<ui::ItemIconCell>(content, 352, -265, 0);
    itemCell->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
    itemCell->SetShowMode(2);
    itemCell->SetContextKind(12);
    itemCell->SetDepth(2);
    handInButton = UIFactory::CreateWidget(content, n::kItemListWindowButton, 355, -420, 125, 60, 24);
    handInButton->SetSize(125, 60);
    handInButton->SetDepth(2);
    handInButton->onClick = uikit::UIObjectEventHandler::Callback(this, &ItemListWindow::OnButton);
    // Pages and cells read the static mode, so it is set before the panel is created. The page set
    // and the tab must be in place before the panel's OnInit uses them to build its tabs.
    ItemListPanel::mode = ItemListMode::Ranked;
    panel = UIFactory::AddChildComponent<ItemListPanel>(content, 680, -55, 0);
    panel->pageSet = 3;
    panel->currentTab = InitialTab();
    UpdateCountLabel();
}

void ItemListWindow::UpdateCountLabel() {
    if (!countLabel) return;
    countLabel->SetText(std::string(n::kItemListWindowCountPrefix) +
                        ui::ItemUtil::BuildDescription(n::kItemListWindowMaterial, 1, countLabel.get(), 2, true));
}

void ItemListWindow::ShowItem(const ItemListItem& item) {
    const auto* g = ItemListPanelGeneral(item);
    // The icon takes general items only and is cleared for anything else, though the name below is
    // still set for an item of another kind.
    if (itemCell) itemCell->SetOrClearData(g ? item : nullptr);
    if (!nameLabel) return;
    std::string text = item ? ui::ItemUtil::ColoredName(CatalogOf(*item)) : ui::ItemUtil::ColoredName(std::nullopt);
    // Adds the level behind the item's name inside the coloured text. With the name Sword and a
    // general3 of 40, each Sword becomes Sword, the separator and 40. An empty name is excluded
    // because it would match at every position.
    if (g && g->general3 != 0 && !g->itemName.empty()) {
        const std::string with = g->itemName + n::kItemListWindowLevelSep + std::to_string(g->general3);
        // The search goes on behind the inserted text. That text contains the name itself, so
        // starting again at the same place would never end.
        for (size_t at = text.find(g->itemName); at != std::string::npos;
             at = text.find(g->itemName, at + with.size())) {
            text.replace(at, g->itemName.size(), with);
        }
    }
    nameLabel->SetText(text);
}

void ItemListWindow::OnButton(engine::GameObject*) {
    if (!itemCell || !itemCell->GetData()) return;
    const std::optional<ItemRow> row = ItemCatalog::Instance().GetRow(n::kItemListWindowMaterial);
    // No row and an amount of 0 both mean that the material is not held; the user gets a notice
    // instead of the dialog.
    if (!row || row->amount == 0) {
        ShowNotice(n::kItemListWindowNotHeld);
        return;
    }
    const std::string name = nameLabel ? nameLabel->GetText() : std::string();
    const std::string message = framework::FormatIndexedSafe(n::kItemListWindowConfirm, {name});
    ui::DialogCallback ok;
    // The request goes out from the dialog's confirmation, not from the button itself.
    ok += engine::Callback<void()>(this, &ItemListWindow::SendRequest);
    ui::ConfirmDialog::Instance()->Show(message, std::move(ok), "", {}, 0, true, 22, 400, 250);
}

void ItemListWindow::SendRequest() {
    // The item is read again at confirmation, since the cell may have been cleared or refilled
    // while the dialog was open.
    ItemListItem item = itemCell ? itemCell->GetData() : nullptr;
    if (!item) return;
    framework::Send(framework::AppFacade::Instance(), ItemListNote::Module59ItemRequest,
                    Module59ItemBody{item->IdText, ItemValues::RowValue3(*item), ItemValues::RowValue2(*item)});
}

void ItemListWindow::OnItemDone() {
    // Cleared before the list is refilled: a cell that selects itself during the refill sends
    // ItemTapped, and clearing afterwards would wipe the item it had just shown.
    if (itemCell) itemCell->SetOrClearData(nullptr);
    if (nameLabel) nameLabel->SetText("");
    UpdateCountLabel();
    if (panel) panel->Refresh();
}

void ItemListWindow::Close() {
    // The panel is closed by hand so that its pages go and the shared statics are put back before
    // the window itself closes.
    if (panel) panel->OnClose();
    framework::AppFacade::Instance().RemoveMediator(ItemListWindowMediator::NAME);
    mediator.reset();
    WindowBase::Close();
}

void RegisterItemListPanel() {
    // The window hands its item in through Module59's request.
    framework::WindowNames::Provide(n::kItemListWindowName, "Module59");
    engine::Class<ItemListWindow>(n::kItemListWindowName).Base<ui::WindowBase>();
}

}  // namespace features
