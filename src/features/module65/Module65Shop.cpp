/*
 * Runs a shop whose entries come from a config table, while the points and the remaining units
 * arrive by notification. LoadTab fills the grid, and each cell stores its entry in
 * Module65ShopStock when it gets its data, which is where TryBuy looks items up by id. A points
 * reply goes through the mediator to the window, which keeps the stock rows and passes them to the
 * cells; a cell that gets its data later asks for its row with a notification. TryBuy checks the
 * stored entry and opens the buy dialog, which sends the chosen quantity.
 */
#include "features/module65/Module65Shop.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Transform.h"
#include "features/items/BagGrid.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/items/JumpListWindow.h"
#include "features/module65/Module65Data.h"
#include "features/module65/Module65Names.h"
#include "features/module65/Module65Records.h"
#include "features/notes/OwnCharacterNotes.h"
#include "features/windows/TextPopup.h"
#include "features/windows/WindowRequests.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1042.h"
#include "scene/services/CostCheck.h"
#include "ui/UIFactory.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/notice/NoticeManager.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/NumberEntry.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/interact/UIScrollHelpers.h"
#include "uikit/text/UILabel.h"

namespace features {

// Comparing through string_view checks the characters rather than the pointers, and does so while
// compiling: changing one of the two constants without the other stops the build.
static_assert(std::string_view(ui::shortcut::kHostP44) == names::kModule65ShopWindowName,
              "the tab bar's group 13 finds the shop under its registry name");
static_assert(std::string_view(ui::shortcut::kP44Tab) == names::kModule65ShopDefaultTab,
              "the tab bar's group 13 entry is the shop's default tab");

namespace {

namespace n = names;
using engine::Vector3;
using framework::AppFacade;
using framework::TextTable;
using ui::UIFactory;

std::string ShopText(int32_t id) { return TextTable::GetTextById(id); }
void ShopNotice(int32_t id) { ui::NoticeManager::Instance().Show(ShopText(id)); }

// A picture of the shop's own bundle, drawn at the given size.
engine::Handle<uikit::UIAtlasSprite> ShopArt(engine::GameObject* parent, const char* sprite, float x, float y, int w,
                                             int h) {
    return UIFactory::CreateSprite(
        parent, framework::AssetPaths::BundlePathMapped(n::kModule65ShopBundle, sprite, n::kModule65ShopFolder), x, y,
        0, w, h);
}

int32_t ToInt(const std::string& text) { return int32_t(ui::ConfigPath::ParseInteger(text, INT32_MIN, INT32_MAX)); }
int32_t IntAt(const framework::JsonValue* node, const std::string& path) { return ui::ConfigPath::GetInt(node, path); }

// The range check protects the index into kNameKeys. A kind outside 0 to 3 gives empty text, so a
// price of that kind shows as a bare number.
std::string CurrencyName(int32_t kind) {
    if (kind < 0 || kind >= 4) return "";
    return TextTable::GetText(scene::CostCheck::kNameKeys[kind]);
}

// Null while there is no local player. Callers must handle that; TryBuy then counts the level as
// 0.
const Module65State* ShopOwnState() {
    auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? &Module65StateOf(*own) : nullptr;
}

// The window fills this slot in OnBuilt and empties it in Close, so the handle is empty before the
// first shop opens and after the last one closes.
engine::Handle<Module65ShopWindow>& ShopSlot() {
    static engine::Handle<Module65ShopWindow> slot;
    return slot;
}
engine::Handle<Module65BuyDialog>& DialogSlot() {
    static engine::Handle<Module65BuyDialog> slot;
    return slot;
}

// Falls back to 0 points without an open shop, which makes both the dialog's start quantity and
// the cell's item count fall back to their minimum.
int32_t ShopPoints() {
    Module65ShopWindow* shop = Module65ShopWindow::Instance();
    return shop ? shop->points : 0;
}

engine::Handle<uikit::UILabel> ShopLabel(engine::GameObject* parent, const std::string& text, int x, int y,
                                         const char* name = nullptr) {
    auto label = UIFactory::CreateLabel(parent, text, x, y, 100, 30, 20);
    if (name) label->gameObject()->SetName(name);
    return label;
}

// The stock rows of a points reply: (item id, remaining) as the proxy's
// pairs or as Msg1042 records.
std::vector<std::pair<int32_t, int32_t>> StockRowsOf(const engine::Value& value) {
    std::vector<std::pair<int32_t, int32_t>> rows;
    auto add = [&](const engine::Value& v) {
        if (const auto* m = v.TryAs<std::shared_ptr<net::Msg1042>>()) {
            if (*m) rows.emplace_back((*m)->first, (*m)->second);
        } else if (const auto* p = v.TryAs<std::pair<int32_t, int32_t>>()) {
            rows.push_back(*p);
        }
    };
    // The list may come in three forms, tried in turn. Only the list of engine::Value can mix
    // messages and pairs, so its elements are tested one by one in add. Null messages are skipped,
    // and a value of another type gives no rows.
    if (const auto* list = value.TryAs<std::vector<engine::Value>>())
        for (const engine::Value& v : *list) add(v);
    else if (const auto* pairs = value.TryAs<std::vector<Module65Pair>>())
        for (const Module65Pair& p : *pairs) rows.emplace_back(p.First, p.Second);
    else if (const auto* msgs = value.TryAs<std::vector<std::shared_ptr<net::Msg1042>>>())
        for (const auto& m : *msgs)
            if (m) rows.emplace_back(m->first, m->second);
    return rows;
}

// Null means either that the key is missing or that its value has another type; callers can't tell
// the two apart. The pointer leads into the table itself, so it must not outlive it.
template <class T>
const T* ValueIn(const Module65KeyTable& body, const char* key) {
    auto it = body.find(key);
    return it == body.end() ? nullptr : it->second.TryAs<T>();
}

}  // namespace

// ---------------------------------------------------------------- stock and the check before buying

void Module65ShopStock::Store(const Module65ShopEntry& entry) {
    // The map is created by the first Store, so a null Entries means that nothing has been stored
    // yet. Storing an id again replaces its entry, including the tab it came from.
    if (!Entries) Entries = std::make_unique<std::map<std::string, Module65ShopEntry>>();
    (*Entries)[entry.ItemId] = entry;
}

// The checks run in a fixed order and the first that fails shows its notice and ends the attempt,
// so the player sees one reason at a time: sold out, then level, then the cost. An id that was
// never stored ends silently, without a notice.
void Module65ShopStock::TryBuy(const std::string& itemId) {
    if (itemId.empty() || !Entries) return;
    auto it = Entries->find(itemId);
    if (it == Entries->end()) return;
    const Module65ShopEntry& entry = it->second;
    if (entry.Remaining == 0) return ShopNotice(n::kModule65TextSoldOut);
    const Module65State* own = ShopOwnState();
    if ((own ? own->Level : 0) < entry.LevelRequired) return ShopNotice(n::kModule65TextLevelLow);
    if (entry.Kind == Module65ShopEntry::kExchangeKind) {
        // Only the first pair is checked.
        if (entry.ExchangeItems.empty()) return ShopNotice(n::kModule65TextExchangeShort);
        const auto& [id, count] = entry.ExchangeItems.front();
        auto row = ItemCatalog::Instance().GetRow(id);
        // An item without a catalog row counts as short, the same as one whose amount is too
        // small.
        if (!row || row->amount < count) return ShopNotice(n::kModule65TextExchangeShort);
    } else if (entry.Kind == Module65ShopEntry::kPointsKind) {
        // Compares the count shared through Module65Data, not the window's own points field that
        // ShopPoints reads for the dialog's start quantity.
        if (Module65Data::SharedCount < entry.PointsPrice) return ShopNotice(n::kModule65TextPointsShort);
    } else if (!scene::CostCheck::HasEnough(entry.Price, entry.Kind)) {
        // For the kinds left over here, Kind doubles as the currency, which is why it goes to
        // HasEnough with the price and to CurrencyName in the cell.
        return ShopNotice(n::kModule65TextCurrencyShort);
    }
    Module65BuyDialog* dialog = Module65BuyDialog::Instance();
    dialog->Show();
    // The dialog gets a copy of its own, because a later Store for this id overwrites the map's
    // entry in place and would otherwise change the offer while it is open.
    dialog->SetEntry(std::make_shared<Module65ShopEntry>(entry));
}

// Starts at the most the points can buy, at least 1 and at most what remains. With 100 points and
// a price of 30 this gives 3, or 2 if only 2 remain; 10 points give 0, raised to 1. The cap by
// remaining comes last and wins, so 0 remaining gives 0. A price of 0 skips the division and
// starts at 1.
int32_t Module65StartQuantity(int32_t points, int32_t price, int32_t remaining) {
    int32_t quantity = price != 0 ? points / price : 0;
    if (quantity < 1) quantity = 1;
    if (quantity >= remaining) quantity = remaining;
    return quantity;
}

// ---------------------------------------------------------------- buy dialog

Module65BuyDialog* Module65BuyDialog::Existing() { return DialogSlot().get(); }

// Creates the dialog on first use and afterwards returns the one in the slot; use Existing to look
// for it without creating it.
Module65BuyDialog* Module65BuyDialog::Instance() {
    if (Module65BuyDialog* dialog = Existing()) return dialog;
    auto go = engine::GameObject::Create(n::kModule65BuyDialogName);
    DialogSlot() = go->AddComponent<Module65BuyDialog>();
    return DialogSlot().get();
}

void Module65BuyDialog::OnBuilt() { Build(); }

// Shows the object even when value is null, but then keeps the entry it already had.
void Module65BuyDialog::SetEntry(std::shared_ptr<Module65ShopEntry> value) {
    gameObject()->SetActive(true);
    if (!value) return;
    entry = std::move(value);
    // Before Build has run there are no widgets to fill, so the entry only waits in the field and
    // Build hands it in again at its end.
    if (built) Invoke(kRefreshMethod, 0.1f);
}

void Module65BuyDialog::Build() {
    Init(350, 230);
    engine::GameObject* root = contentRoot ? contentRoot.get() : gameObject();
    if (!backdrop) {
        backdrop = UIFactory::CreateButton(root, n::kModule65BuyBackdropSprite, 178, -40);
        backdrop->SetDimensions(305, 150);
    }
    auto caption = [&](int32_t text, int y) {
        auto label = ShopLabel(root, ShopText(text), 45, y);
        label->SetDepth(1);
        return label;
    };
    if (!unitCaption) unitCaption = caption(100712, 2);
    if (!quantityCaption) quantityCaption = caption(12, -35);
    if (!totalCaption) totalCaption = caption(100711, -80);
    if (!unitPriceLabel) {
        unitPriceLabel = ShopLabel(root, "", 168, 0, n::kModule65BuyUnitName);
        unitPriceLabel->SetPivot(3);
    }
    if (!quantityInput) {
        quantityInput = ui::UIFactory::CreateNumberLabelView(
            root, ui::NumberLabelView::kObjectName, 130, 25, 95, -35,
            ui::NumberLabelView::GameDelegate(this, &Module65BuyDialog::OnQuantityChanged));
        quantityInput->gameObject()->SetName(n::kModule65BuyQuantityName);
        // A provisional value: Refresh replaces it with the entry's Remaining.
        quantityInput->SetInt(kMaxQuantity);
    }
    if (!totalLabel) {
        totalLabel = ShopLabel(root, "", 168, -82, n::kModule65BuyTotalName);
        totalLabel->SetPivot(3);
    }
    auto confirm = UIFactory::CreateWidget(root, ShopText(11), 185, -143, 125, 60, 24);
    confirm->onClick = uikit::UIObjectEventHandler::Callback(this, &Module65BuyDialog::OnConfirm);
    ApplyPanelDepth(3410);
    built = true;
    // Has to follow built = true: this call schedules the Refresh for an entry that arrived before
    // the widgets existed. Without an entry it only activates the object.
    SetEntry(entry);
}

int32_t Module65BuyDialog::Quantity() const { return quantityInput ? quantityInput->GetValue() : 0; }

void Module65BuyDialog::SetQuantity(int32_t value) {
    if (quantityInput) quantityInput->SetValue(value);
}

void Module65BuyDialog::ShowTotal() {
    // The price is widened before multiplying, since the product can pass the 32-bit limit: 100000
    // points times 30000 units is 3000000000, above 2147483647.
    if (totalLabel && entry) totalLabel->SetText(std::to_string(int64_t(entry->PointsPrice) * Quantity()));
}

// Runs 0.1 seconds after SetEntry and reads whichever entry is held by then, so of two entries set
// in quick succession the later one is shown.
void Module65BuyDialog::Refresh() {
    if (!entry) return;
    SetQuantity(Module65StartQuantity(ShopPoints(), entry->PointsPrice, entry->Remaining));
    if (quantityInput) quantityInput->SetInt(entry->Remaining);
    if (unitPriceLabel) unitPriceLabel->SetText(std::to_string(entry->PointsPrice));
    ShowTotal();
}

// Pulls a quantity above the stock back before the total is worked out: with 5 remaining, an
// entered 8 becomes 5 and the total is for 5. At 0 only the notice appears and the total label
// keeps its previous text.
void Module65BuyDialog::OnQuantityChanged() {
    if (!entry) return;
    const int32_t quantity = Quantity();
    if (quantity == 0) return ShopNotice(n::kModule65TextQuantityZero);
    if (quantity > entry->Remaining) SetQuantity(entry->Remaining);
    ShowTotal();
}

void Module65BuyDialog::OnConfirm(engine::GameObject*) {
    if (!entry) return;
    // Alpha carries the tab's value from the config table, the same key that ApplyPoints compares
    // with tabValue in a reply. The item id is text within the shop and becomes a number only for
    // this message.
    Module65KeyTable body{{Module65Keys::Alpha, entry->TabKind},
                          {Module65Keys::Gamma, ToInt(entry->ItemId)},
                          {Module65Keys::Beta, Quantity()}};
    AppFacade::Instance().SendNotification(Module65Notes::ShopBuy, engine::Value(std::move(body)));
    Close();
}

// ---------------------------------------------------------------- mediator

std::vector<std::string> Module65ShopMediator::ListNotificationInterests() {
    // Must list the same names that HandleNotification tests. A branch added there without its
    // name here is never reached, because the facade delivers just the names a mediator asks for.
    return {Module65Notes::ShopPointsArrived,          Module65Notes::ShopCellShown,
            item_names::ItemListKind2Done.Name(),      item_names::RefreshAllNote.Name(),
            item_names::CatalogChangeNote.Name(),      OwnCharacterNote::OwnBalancesChanged.Name(),
            ui::ItemIconCell::SelectionChanged.Name(), item_names::OpenPanelNote.Name()};
}

// The window may be gone while a notification is still on its way, hence the check. Bodies are
// read with TryAs, so a points or cell note with an unexpected body is ignored.
void Module65ShopMediator::HandleNotification(framework::INotification& notification) {
    Module65ShopWindow* w = Window();
    if (!w) return;
    const std::string& name = notification.Name();
    const engine::Value& body = notification.Body();
    if (name == Module65Notes::ShopPointsArrived) {
        if (const auto* table = body.TryAs<Module65KeyTable>()) w->ApplyPoints(*table);
    } else if (name == Module65Notes::ShopCellShown) {
        if (const auto* id = body.TryAs<std::string>()) w->OnCellShown(*id);
    } else if (name == item_names::ItemListKind2Done.Name()) {
        w->JumpFill();
    } else if (name == item_names::RefreshAllNote.Name()) {
        w->JumpRefresh();
    } else if (!w->jumpPanel) {
        // The branches below use jumpPanel without a check, so they must stay after this one.
        // Those above either don't need the panel or, like JumpFill and JumpRefresh, test it
        // themselves.
        return;
    } else if (name == item_names::CatalogChangeNote.Name()) {
        w->jumpPanel->FillForItem(body.TryAs<ItemChangeSet>());
    } else if (name == OwnCharacterNote::OwnBalancesChanged.Name()) {
        w->jumpPanel->ShowOwnerText();
    } else if (name == ui::ItemIconCell::SelectionChanged.Name()) {
        if (const auto* state = body.TryAs<int32_t>()) w->jumpPanel->SetEntry(*state);
    } else if (name == item_names::OpenPanelNote.Name()) {
        w->jumpPanel->Open();
    }
}

// ---------------------------------------------------------------- cell

void Module65ShopCell::Build() {
    // A tap on the cell itself does nothing; the purchase starts from the icon. The empty handler
    // is set before the base class builds its part.
    clickHandler = uikit::UIObjectEventHandler::Callback([](engine::GameObject*) {});
    ListCell::Build();
    engine::GameObject* go = gameObject();
    if (!backdrop) {
        backdrop = ShopArt(go, n::kModule65ShopCellSprite, 68, -35, 230, 124);
        // Keeps the picture behind the icon and the labels, which each take the next depth as they
        // are created.
        backdrop->SetDepth(-1);
    }
    if (!itemIcon) {
        auto holder = UIFactory::AddChildAt(go, 8, -48, 0);
        holder->SetName(n::kModule65ShopIconName);
        itemIcon = holder->AddComponent<ui::ItemIconCell>();
        itemIcon->SetSize(FeatureJumpDispatcher::slotCellWidth, FeatureJumpDispatcher::slotCellHeight);
        // A drag that starts on the icon still scrolls the list.
        holder->AddComponent<uikit::UIScrollDragForwarder>();
        itemIcon->SetDepth(uikit::UITools::NextWidgetDepth(go));
    }
    auto label = [&](int x, int y, const char* name) {
        auto l = UIFactory::CreateLabelC(go, "", x, y, 100, 30, 20);
        l->gameObject()->SetName(name);
        l->SetDepth(uikit::UITools::NextWidgetDepth(go));
        l->SetColor(engine::Color::white);
        return l;
    };
    if (!remainingLabel) {
        remainingLabel = label(50, -65, n::kModule65ShopRemainingName);
        remainingLabel->SetFontSize(18);
    }
    if (!priceLabel) {
        priceLabel = label(51, -28, n::kModule65ShopPriceName);
        priceLabel->SetMultiLine(true);
        priceLabel->transform()->SetLocalPosition(Vector3(50, -28, 0));
        priceLabel->SetFontSize(18);
    }
    if (!nameLabel) nameLabel = label(40, 0, n::kModule65ShopNameName);
}

void Module65ShopCell::SetData(const engine::Value& data) {
    const auto* e = data.TryAs<Module65ShopEntry>();
    // The cell works on its own copy, so SetRemaining doesn't alter the list's data. A cell that
    // is given the same data again therefore starts from the table's Remaining until the stock row
    // is applied once more.
    entry = e ? std::make_shared<Module65ShopEntry>(*e) : nullptr;
    if (itemIcon) {
        // A tap opens the item panel whose buy action starts the purchase;
        // the count the points buy stays hidden.
        itemIcon->SetContextKind(kItemPanelBuyKind);
        itemIcon->ShowCountLabel(false);
    }
    if (!entry) return;
    try {
        itemData = ui::ItemUtil::GetItemData(entry->ItemId);
    } catch (const std::exception&) {
        // A lookup that throws is treated as no item data, so the entry is still stored and its
        // price still shown.
        itemData = nullptr;
    }
    if (itemData) {
        itemData->State = entry->UnitCount;
        // How many times the points cover the price, at least 1: 250 points at a price of 100 give
        // 2, while 50 points give 0, raised to 1. The test for 0 prevents a division by zero.
        const int32_t n = entry->PointsPrice != 0 ? ShopPoints() / entry->PointsPrice : 0;
        itemData->count = std::max(n, 1);
        if (itemIcon) itemIcon->SetData(itemData);
        if (nameLabel) nameLabel->SetText(itemData->itemName);
    }
    Module65ShopStock::Store(*entry);
    std::string price;
    if (entry->Kind == Module65ShopEntry::kExchangeKind) {
        // Every pair is listed, although TryBuy checks only the first. The line separator is left
        // out after the last pair, so two pairs get it once, and an item without data appears
        // under its id.
        for (size_t i = 0; i < entry->ExchangeItems.size(); ++i) {
            const auto& [id, count] = entry->ExchangeItems[i];
            std::string name;
            try {
                auto item = ui::ItemUtil::GetItemData(id);
                name = item ? item->itemName : id;
            } catch (const std::exception&) {
                name = id;
            }
            price += name + n::kModule65ShopPairSeparator + std::to_string(count);
            if (i + 1 < entry->ExchangeItems.size()) price += n::kModule65ShopLineSeparator;
        }
    } else if (entry->Kind == Module65ShopEntry::kPointsKind) {
        price = ShopText(100662) + std::to_string(entry->PointsPrice);
    } else {
        price = std::to_string(entry->Price) + CurrencyName(entry->Kind);
    }
    // The units remaining come from the server's stock rows (SetRemaining).
    if (priceLabel) priceLabel->SetText(price);
    // Sent last, because the answer may come back within this call: the mediator has the window
    // look up the stock row, and SetRemaining then stores the server's count. A Store after that
    // would put the table's count back.
    AppFacade::Instance().SendNotification(Module65Notes::ShopCellShown, engine::Value(entry->ItemId));
}

// Writes the count to the stock as well as to the label, so that TryBuy and the dialog use the
// server's number instead of the table's.
void Module65ShopCell::SetRemaining(int32_t remaining) {
    if (remainingLabel) remainingLabel->SetText(ShopText(100655) + std::to_string(remaining));
    if (!entry) return;
    entry->Remaining = remaining;
    Module65ShopStock::Store(*entry);
}

// ---------------------------------------------------------------- window

Module65ShopWindow* Module65ShopWindow::Instance() { return ShopSlot().get(); }

Module65ShopWindow::Module65ShopWindow() = default;

// Defined where ScrollGrid is a complete type, which the unique_ptr holding the grid needs in
// order to delete it.
Module65ShopWindow::~Module65ShopWindow() = default;

// A tab is spread over several keys that start with its name: the list of item ids, the tab's
// value, and one object per item reached by the name, a separator and the id. Entries keep the
// order of the id list, and an id without an object is skipped.
std::vector<Module65ShopEntry> Module65ShopWindow::EntriesOf(const framework::JsonValue* table,
                                                             const std::string& key) {
    std::vector<Module65ShopEntry> entries;
    const framework::JsonValue* items = ui::ConfigPath::GetNode(table, key + n::kModule65ShopItemsSuffix);
    if (!items || !items->IsArray()) return entries;
    const int32_t tabValue = IntAt(table, key + n::kModule65ShopValueSuffix);
    for (const framework::JsonValue& element : items->AsArray()) {
        const std::string id = ui::ConfigPath::TextOf(element);
        const framework::JsonValue* node = ui::ConfigPath::GetNode(table, key + n::kModule65ShopEntrySeparator + id);
        if (!node || !node->IsObject()) continue;
        Module65ShopEntry e;
        e.Kind = IntAt(node, n::kModule65ShopKindKey);
        e.LevelRequired = IntAt(node, n::kModule65ShopLevelKey);
        e.UnitCount = IntAt(node, n::kModule65ShopUnitKey);
        e.ItemId = id;
        e.TabKind = tabValue;
        // The kind decides which cost is read: item pairs, points or a currency price. The other
        // cost fields keep their defaults.
        if (e.Kind == Module65ShopEntry::kExchangeKind) {
            const framework::JsonValue* pairs = node->Find(n::kModule65ShopExchangeKey);
            if (pairs && pairs->IsArray())
                for (const framework::JsonValue& pair : pairs->AsArray()) {
                    // A pair needs an id and a count; shorter ones are dropped and elements beyond
                    // the second are ignored.
                    if (!pair.IsArray() || pair.AsArray().size() < 2) continue;
                    e.ExchangeItems.emplace_back(ui::ConfigPath::TextOf(pair.AsArray()[0]),
                                                 ToInt(ui::ConfigPath::TextOf(pair.AsArray()[1])));
                }
        } else if (e.Kind == Module65ShopEntry::kPointsKind) {
            const framework::JsonValue* price = node->Find(n::kModule65ShopPointsKey);
            e.PointsPrice = ToInt(price ? ui::ConfigPath::TextOf(*price) : n::kModule65ShopDefaultNumber);
        } else {
            e.Price = IntAt(node, n::kModule65ShopPriceKey);
        }
        // Only a starting value, used until a stock row for the item arrives.
        e.Remaining = IntAt(node, n::kModule65ShopRemainingKey);
        entries.push_back(std::move(e));
    }
    return entries;
}

void Module65ShopWindow::OnBuilt() {
    // The shop other code reaches; cleared again when it closes.
    ShopSlot() = engine::Handle<Module65ShopWindow>(this);
    mediator = std::make_shared<Module65ShopMediator>(this);
    AppFacade::Instance().RegisterMediator(mediator);
    Init(974, 535);
    if (contentRoot) contentRoot->transform()->SetLocalPosition(Vector3(21, -120, 0));
    gameObject()->SetName(n::kModule65ShopWindowName);
    if (!table) {
        auto found = framework::ConfigTables::Instance().Get(n::kModule65ShopWindowName);
        // The table is kept only if it is an object, so a missing or malformed config leaves the
        // field null.
        if (found && found->IsObject()) table = found;
    }
    engine::GameObject* root = contentRoot ? contentRoot.get() : gameObject();
    bottomBar = ShopArt(gameObject(), n::kModule65ShopBarSprite, 265, -532, 471, 30);
    grid = std::make_unique<ui::ScrollGrid>(root, ui::ScrollGrid::HORIZONTAL, n::kModule65ShopGridName, 185, -171, 488,
                                            400);
    grid->SetupCells<Module65ShopCell>(134, 240, 2, 1, -35, 70);
    grid->SetLayout(58, -7, 0);
    grid->SetScrollBarPosition(397, -157, -1);
    grid->SetScrollBarVisible(false);
    grid->SetDepth(GetPanelDepth() + 1);
    SetDepth(GetPanelDepth() + 3);
    pointsLabel = UIFactory::CreateLabel(root, "", 30, -415, 160, 32, 22);
    pointsLabel->gameObject()->SetName(n::kModule65ShopPointsName);
    pointsCaption = UIFactory::CreateLabel(root, ShopText(100657), 209, -415, 213, 32, 22);
    pointsCaption->gameObject()->SetName(n::kModule65ShopCaptionName);
    pointsCaption->SetEffectStyle(0);
    tabKey = n::kModule65ShopDefaultTab;
    tabValue = 0;
    // Asks for the points before the tab has loaded. The mediator is already registered and
    // tabValue is 0 like the request, so ApplyPoints accepts a matching reply at any time from
    // here; its rows wait in stockRows until the cells ask for them.
    AppFacade::Instance().SendNotification(Module65Notes::ShopPointsRequest, engine::Value(int32_t(0)));
    auto panelObject = engine::GameObject::Create(n::kModule65ShopJumpPanelName);
    panelObject->SetLayer(root->layer());
    panelObject->transform()->SetParent(root->transform(), false);
    panelObject->transform()->SetLocalPosition(Vector3(539, -15, 0));
    jumpPanel = panelObject->AddComponent<BagGridPanel>();
    jumpPanel->layoutValueA = jumpPanelX;
    jumpPanel->layoutValueB = jumpPanelY;
    jumpPanel->SetDepth(GetPanelDepth() + 1);
    UpdateJumpButtons();
    Invoke(kJumpRefreshMethod, 0.1f);
    // Both calls go by name and work only with the methods paired in RegisterModule65Shop. The tab
    // loads last, after the jump panel has had its first refresh.
    Invoke(kReloadMethod, 0.5f);
}

void Module65ShopWindow::LoadTab(const std::string& key) {
    tabKey = key;
    std::vector<engine::Value> list;
    // The returned vector lives until the loop ends, so its entries can be moved out instead of
    // copied.
    for (Module65ShopEntry& e : EntriesOf(table.get(), key)) list.emplace_back(std::move(e));
    if (grid) grid->Reload(std::move(list));
    // From here on ApplyPoints drops replies meant for the previous tab. The request sent 0.3
    // seconds later reads tabValue when it fires, so after a quick second switch it asks for the
    // tab now open.
    tabValue = IntAt(table.get(), key + n::kModule65ShopValueSuffix);
    Invoke(kRequestMethod, 0.3f);
}

void Module65ShopWindow::RequestPoints() {
    AppFacade::Instance().SendNotification(Module65Notes::ShopPointsRequest, engine::Value(tabValue));
}

void Module65ShopWindow::ApplyPoints(const Module65KeyTable& body) {
    const int32_t* kind = ValueIn<int32_t>(body, Module65Keys::Alpha);
    // A reply without a kind, or for another tab, changes nothing; otherwise its points and stock
    // would appear under the wrong tab.
    if (!kind || *kind != tabValue) return;
    if (const int32_t* value = ValueIn<int32_t>(body, Module65Keys::Epsilon)) points = *value;
    if (pointsLabel) {
        pointsLabel->SetText(ShopText(100658) + std::to_string(points));
        pointsLabel->SetFontSize(22);
    }
    auto it = body.find(Module65Keys::Items);
    // The rows are replaced, not merged: a reply without items empties them. A reply without
    // points, by contrast, keeps the earlier number.
    stockRows = it == body.end() ? std::vector<std::pair<int32_t, int32_t>>{} : StockRowsOf(it->second);
    hasStockRows = true;
    for (const auto& [id, remaining] : stockRows) ApplyStock(id, remaining);
}

void Module65ShopWindow::OnCellShown(const std::string& itemId) {
    // Until the first accepted reply there is nothing to apply, and the cell keeps the count from
    // the table.
    if (!hasStockRows) return;
    // Ids are compared as text, so the table must write them in plain decimal form: row 7 matches
    // "7" but not "007".
    for (const auto& [id, remaining] : stockRows)
        if (std::to_string(id) == itemId) return ApplyStock(id, remaining);
}

// Reaches only an item that a cell currently holds. For others nothing happens now; the row stays
// in stockRows, and OnCellShown applies it once a cell shows the item.
void Module65ShopWindow::ApplyStock(int32_t itemId, int32_t remaining) {
    if (!grid || !grid->GetList()) return;
    const std::string id = std::to_string(itemId);
    for (const auto& cell : grid->GetList()->cells)
        if (auto* shopCell = dynamic_cast<Module65ShopCell*>(cell.get()); shopCell && shopCell->HasItem(id))
            return shopCell->SetRemaining(remaining);
}

void Module65ShopWindow::UpdateJumpButtons() {
    if (!jumpPanel) return;
    // While one of the companion windows asks for it, the second layout.
    if (JumpListWindow::CompanionOpen())
        jumpPanel->CreateButton(0, true);
    else
        jumpPanel->CreateButton(1, false);
}

void Module65ShopWindow::JumpFill() {
    if (jumpPanel) jumpPanel->Fill(jumpMode, 1, 0);
}

// Makes the same call as JumpFill, but is also registered by name so that the timer started in
// OnBuilt can reach it.
void Module65ShopWindow::JumpRefresh() {
    if (jumpPanel) jumpPanel->Fill(jumpMode, 1, 0);
}

void Module65ShopWindow::Close() {
    if (auto* hud = engine::Service<IModule65Hud>::Find()) hud->SetVisible(true);
    if (bottomBar) engine::Object::Destroy(bottomBar->gameObject());
    bottomBar = {};
    if (grid) grid->Destroy();
    grid.reset();
    // Stops the timed reload, request and refresh that may still be waiting, so none of them runs
    // on a window whose grid is gone.
    CancelInvoke();
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule65ShopBundle, n::kModule65ShopFolder));
    // The slot is emptied only if it still points here; a newer shop that has already taken it
    // stays reachable.
    if (ShopSlot().get() == this) ShopSlot() = {};
    WindowBase::Close();
    // Ends the notifications to this window. The facade and the window each hold the mediator, so
    // both references are given up.
    AppFacade::Instance().RemoveMediator(Module65ShopMediator::NAME);
    mediator.reset();
    SendWindowRequest(JumpListWindow::kRegistryName, -1, 2);
}

// Invoke finds its target by name, so each method started by a timer in the window or the dialog
// needs its pairing here, as does any new one.
void RegisterModule65Shop() {
    framework::WindowNames::Provide(n::kModule65ShopWindowName, "Module65");
    engine::Class<Module65ShopWindow>(n::kModule65ShopWindowName)
        .Base<ui::WindowBase>()
        .Method(Module65ShopWindow::kReloadMethod, &Module65ShopWindow::ReloadTab)
        .Method(Module65ShopWindow::kRequestMethod, &Module65ShopWindow::RequestPoints)
        .Method(Module65ShopWindow::kJumpRefreshMethod, &Module65ShopWindow::JumpRefresh);
    engine::Class<Module65BuyDialog>(n::kModule65BuyDialogName)
        .Base<ui::WindowBase>()
        .Method(Module65BuyDialog::kRefreshMethod, &Module65BuyDialog::Refresh);
    engine::Class<Module65ShopCell>("Module65ShopCell").Base<ui::ListCell>();
}

}  // namespace features
