/*
 * Shows a shop's goods and takes the player from a goods cell through the purchase popup to a buy
 * request. Two windows each own a grid of goods cells and a mediator: choosing a shop sends a
 * request, and the entry list that returns as a notification refills the grid. A cell stores the
 * count it offers in its entry and hangs a copy of that entry on the item, from which the popup
 * reads shop, price and cost items. The popup limits the quantity by the wallet and the held items
 * and sends the purchase once the player confirms. Without a local player the wallet amounts count
 * as 0.
 */
#include "features/module92/Module92Window.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/items/BagGrid.h"
#include "features/items/DetailPanels.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemNames.h"
#include "features/items/JumpListWindow.h"
#include "features/module19/Module19Window.h"
#include "features/module92/Module92Names.h"
#include "features/names/FeatureNames.h"
#include "features/notes/OwnCharacterNotes.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/FeatureNotice.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0911.h"
#include "scene/services/CostCheck.h"
#include "ui/UIFactory.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/NumberEntry.h"
#include "ui/widgets/SmallComponents.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/WindowShortcutBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/interact/UIButtons.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
namespace jn = jump_list_names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

constexpr int32_t kPivotTopLeft = 0, kPivotLeft = 3, kCentre = 4, kPivotRight = 5;
constexpr int32_t kMainTapMode = 6, kOtherTapMode = 4;
constexpr int32_t kShortcutGroup = 8;

// The bar's pages are the shop keys, in the keys' order.
constexpr bool SameKey(const char* a, const char* b) { return std::string_view(a) == std::string_view(b); }
// Table entries 0 to 11 pair with shop keys 1 to 12, and entry 13 pairs with key 13; entry 12 is
// not compared. Reordering either list so that a pair no longer matches stops the build here.
static_assert(
    SameKey(ui::shortcut::kM92[0], n::kModule92ShopKey1) && SameKey(ui::shortcut::kM92[1], n::kModule92ShopKey2) &&
        SameKey(ui::shortcut::kM92[2], n::kModule92ShopKey3) && SameKey(ui::shortcut::kM92[3], n::kModule92ShopKey4) &&
        SameKey(ui::shortcut::kM92[4], n::kModule92ShopKey5) && SameKey(ui::shortcut::kM92[5], n::kModule92ShopKey6) &&
        SameKey(ui::shortcut::kM92[6], n::kModule92ShopKey7) && SameKey(ui::shortcut::kM92[7], n::kModule92ShopKey8) &&
        SameKey(ui::shortcut::kM92[8], n::kModule92ShopKey9) && SameKey(ui::shortcut::kM92[9], n::kModule92ShopKey10) &&
        SameKey(ui::shortcut::kM92[10], n::kModule92ShopKey11) &&
        SameKey(ui::shortcut::kM92[11], n::kModule92ShopKey12) &&
        SameKey(ui::shortcut::kM92[13], n::kModule92ShopKey13),
    "the shortcut table names Module92's pages by its shop keys");

std::string Text(int32_t id) { return TextTable::GetTextById(id); }

// Null while there is no local player; the callers then use 0 for the amounts. The pointer leads
// into the player object, so it is fetched anew for each use and not stored.
const framework::OwnBalances* Balances() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? &own->OwnBalances : nullptr;
}

// Entries hold the shop as a number and the keys are text, so the key is converted for the
// comparison. An entry left at its default shop id of -1 matches none of the keys, which are all
// positive.
bool IsShop(int32_t shopId, const char* key) { return shopId == Module92Data::IdOf(key); }

// Whole units of a price the amount pays for, kept within 1..INT32_MAX.
int32_t Affordable(int64_t amount, int64_t price) {
    // An amount of 100 at a price of 30 gives 3. An amount of 10 gives 0 units, which the clamp
    // lifts to 1, and a price of 0 or less ends at 1 as well without dividing. The upper bound
    // keeps the cast to int32_t in range.
    const int64_t units = price > 0 ? amount / price : 0;
    return int32_t(std::clamp<int64_t>(units, 1, std::numeric_limits<int32_t>::max()));
}

// A window the registry does not return counts as closed.
bool WindowOpen(const char* name) {
    ui::RegisteredView* view = ui::ComponentRegistry::Instance().Get(name, false);
    return view && view->IsOpen();
}

void OpenRequest(const std::string& name, int32_t argument, int32_t mode) {
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{name, argument, mode, {}});
}

// The factory gets 0, 0 and the position is set last, so x and y hold whatever setting the pivot
// does to the transform.
engine::Handle<uikit::UILabel> Label(engine::GameObject* parent, const std::string& text, float x, float y,
                                     int32_t pivot, int32_t depth) {
    auto label = UIFactory::CreateLabelC(parent, text, 0, 0, 100, 30, 20);
    label->SetPivot(pivot);
    label->SetDepth(depth);
    label->transform()->SetLocalPosition(Vector3(x, y, 0));
    return label;
}

// The purchase popup's labels: white with the black shadow.
engine::Handle<uikit::UILabel> PopupLabel(engine::GameObject* parent, const std::string& text, float x, float y) {
    auto label = UIFactory::CreateLabel(parent, text, 0, 0, 100, 30, 20);
    label->SetPivot(kPivotLeft);
    label->SetDepth(1);
    label->transform()->SetLocalPosition(Vector3(x, y, 0));
    return label;
}

// The item holds its record as an untyped pointer and the cast checks nothing. It is valid only
// for items whose record was made from a Module92Entry, as SetData does; the event host stores a
// Module20Record in the same field, and such an item must not come here.
const Module92Entry* EntryOfItem(const framework::ItemData* item) {
    return item ? static_cast<const Module92Entry*>(item->shopRecord.get()) : nullptr;
}

// A lookup that finds nothing or throws falls back to the id, so the cost line still has something
// to name, for example 200003x2.
std::string ItemName(const std::string& id) {
    try {
        if (auto data = ui::ItemUtil::GetItemData(id)) return data->itemName;
    } catch (const std::exception&) {}
    return id;
}

}  // namespace

// ---------------------------------------------------------------- goods cell

Module92PriceShown Module92GoodsCell::PriceOf(const Module92Entry& e, const framework::OwnBalances* w) {
    using Rule = Module92PriceShown::Rule;
    // The first price that is not 0 decides, in the order Price, price5, price6, price7. Price and
    // price5 show the total for the entry's count: 3 units at 40 show 120, computed in 64 bits.
    // price6 and price7 show the unit price behind a text and no icon. An entry with none of the
    // four keeps the rule None, an empty text and its own count.
    Module92PriceShown shown;
    shown.count = e.count;
    const int64_t count = e.count;
    if (e.Price != 0) {
        shown.rule = Rule::Main;
        shown.iconSprite = n::kModule92PriceIconPrefix + std::to_string(e.Kind);
        shown.text = std::to_string(count * e.Price);
    } else if (e.price5 != 0) {
        shown.rule = Rule::Amount5;
        shown.iconSprite = n::kModule92Price5Sprite;
        shown.text = std::to_string(count * e.price5);
        // For price5, price6 and price7 the offered count becomes what the balance pays for, at
        // least 1: a balance of 100 at a price of 30 offers 3. Goods sold for Price keep the count
        // they came with.
        shown.count = Affordable(w ? w->value5 : 0, e.price5);
    } else if (e.price6 != 0) {
        shown.rule = Rule::Amount6;
        shown.text = Text(kAmount6Text) + std::to_string(e.price6);
        shown.count = Affordable(w ? w->value6 : 0, e.price6);
    } else if (e.price7 != 0) {
        shown.rule = Rule::Amount7;
        shown.text = Text(kAmount7Text) + std::to_string(e.price7);
        shown.count = Affordable(w ? w->value7 : 0, e.price7);
    }
    return shown;
}

void Module92GoodsCell::Build() {
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module92GoodsCell::OnClick);
    ListCell::Build();
    engine::GameObject* go = gameObject();
    // A double tap buys (the purchase popup), a long press asks for the
    // goods' offers; both reach the cell by name. A plain tap opens the item
    // window only: the offers' reply replaces the list, which a request on
    // every press did under the item window the same tap opened.
    auto sender = go->AddComponent<uikit::UIButtonMessenger>();
    // The messenger calls the cell's own object by method name, so the name constant and the
    // method OpenPurchase have to change together.
    sender->target = go;
    sender->trigger = uikit::ButtonMessageTrigger::DoubleClick;
    sender->functionName = n::kModule92OpenPurchaseMethod;
    go->AddComponent<ui::LongPressDetector>();
    background = UIFactory::CreateButton(go, n::kModule92CellSprite, 85, -75);
    background->SetDimensions(220, 145);
    background->SetDepth(0);
    priceIcon = UIFactory::CreateAtlasSprite(go, 97, -67, -0.01f, 3, 0);
    priceIcon->SetDimensions(24, 24);
    priceIcon->SetDepth(2);
    itemIcon = UIFactory::AddChildComponent<ui::ItemIconCell>(go, 40, -85, -1);
    itemIcon->gameObject()->SetName(n::kModule92CellIconName);
    itemIcon->SetSize(FeatureJumpDispatcher::slotCellWidth, FeatureJumpDispatcher::slotCellHeight);
    itemIcon->SetShowMode(3);
    itemIcon->ShowCountLabel(false);
    priceLabel = Label(go, "", 115, -70, kPivotLeft, 2);
    priceLabel->gameObject()->SetName(n::kModule92CellPriceName);
    costLabel = Label(go, "", 80, -85, kPivotTopLeft, 2);
    costLabel->gameObject()->SetName(n::kModule92CellCostName);
    costLabel->SetMultiLine(true);
    costLabel->SetDimensions(100, 20);
    costLabel->SetOverflowMethod(3);
    nameLabel = UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
    nameLabel->gameObject()->SetName(n::kModule92CellNameName);
    nameLabel->SetPivot(kCentre);
    nameLabel->SetDepth(2);
    nameLabel->transform()->SetLocalPosition(Vector3(90, -30, 0));
}

// Keeps a copy of the entry, shows its price, then loads the item and attaches the entry to it for
// the tap and the popup. Data that holds no entry clears the stored one and returns before the
// widgets are touched.
void Module92GoodsCell::SetData(const engine::Value& data) {
    const Module92Entry* e = data.TryAs<Module92Entry>();
    if (!e) {
        entry.reset();
        return;
    }
    entry = *e;
    // Data can be set before Build has made the widgets; then only the entry is kept.
    if (!priceLabel) return;
    const bool mainShop = IsShop(e->shopId, Module92Data::ShopKey1);
    itemIcon->ShowCountLabel(mainShop);
    itemIcon->SetContextKind(mainShop ? kMainTapMode : kOtherTapMode);
    const Module92PriceShown shown = PriceOf(*entry, Balances());
    using Rule = Module92PriceShown::Rule;
    priceIcon->gameObject()->SetActive(!shown.iconSprite.empty());
    if (!shown.iconSprite.empty()) priceIcon->SetSpriteName(shown.iconSprite);
    priceLabel->gameObject()->SetActive(!shown.text.empty());
    priceLabel->SetText(shown.text);
    // These two rules have no icon, so the price text starts at 80 instead of 115, in the place
    // the icon would take.
    if (shown.rule == Rule::Amount6 || shown.rule == Rule::Amount7)
        priceLabel->transform()->SetLocalPosition(Vector3(80, -58, 0));
    // With no price line the cost text moves up, from -95 to -65.
    costLabel->transform()->SetLocalPosition(Vector3(80, shown.rule == Rule::None ? -65 : -95, 0));
    // This has to come before the entry is copied into the item below: the popup starts its
    // quantity from the count in that copy.
    entry->count = shown.count;
    try {
        item = ui::ItemUtil::GetItemData(entry->ItemId);
    } catch (const std::exception&) {
        item = nullptr;
    }
    if (item) {
        item->number4 = entry->itemValue;
        item->count = entry->count;
        // The item owns a separate copy of the entry. A popup that holds the item can therefore
        // still read shop and price after the grid has been reloaded with other goods.
        item->shopRecord = std::make_shared<Module92Entry>(*entry);
        // The goods id, which the item detail window's detail button sends.
        item->ref1 = std::make_shared<IntRecord>(IntRecord{entry->goodsId});
        itemIcon->SetOrClearData(item);
        nameLabel->SetText(item->itemName);
        itemIcon->SetShowMode(2);
    } else {
        itemIcon->SetOrClearData(nullptr);
        nameLabel->SetText("");
    }
    std::string cost;
    // The shop of wallet amount 5 shows no cost items; the popup makes the same exception in each
    // place where it handles them. In the other shops each pair takes its own line, giving the
    // item's name and the count per unit.
    if (!IsShop(entry->shopId, Module92Data::ShopKey8)) {
        for (size_t i = 0; i < entry->Pairs.size(); ++i) {
            if (i) cost += n::kModule92LineSeparator;
            cost += ItemName(std::to_string(entry->Pairs[i].first)) + n::kModule92CostSeparator +
                    std::to_string(entry->Pairs[i].second);
        }
    }
    costLabel->SetText(cost);
}

// The tap acts by the icon's tap mode: the item window with the goods'
// detail button (the main shop) or its buy button (the other shops).
void Module92GoodsCell::OnClick(engine::GameObject*) {
    if (itemIcon) itemIcon->HandleTap();
}

// A cell whose item was not found has nothing to buy and opens no popup.
void Module92GoodsCell::OpenPurchase() {
    if (!item) return;
    if (Module92PurchasePopup* popup = Module92PurchasePopup::Instance()) popup->Open(item);
}

void Module92GoodsCell::OnLongPress(bool held) {
    if (held) RequestDetail();
}

// Sends the goods id and not the item id. The cell changes nothing itself; new goods reach it only
// through the list that answers.
void Module92GoodsCell::RequestDetail() {
    if (entry)
        framework::Send(framework::AppFacade::Instance(), ItemDetailRequests::Module92DetailRequest, entry->goodsId);
}

// ---------------------------------------------------------------- shop window mediator

Module92Mediator::Module92Mediator(Module92Window* window) : WindowMediator(NAME, window) {}

// HandleNotification receives only what is named here, so a new branch there needs its
// notification added to this list.
std::vector<std::string> Module92Mediator::ListNotificationInterests() {
    return {Module92Replies::GoodsList.Name(),    Module92Replies::MainShopList.Name(),
            Module92Note::EntryList.Name(),       OwnCharacterNote::OwnBalancesChanged.Name(),
            item_names::ItemListKind2Done.Name(), item_names::RefreshAllNote.Name(),
            item_names::CatalogChangeNote.Name(), ui::ItemIconCell::SelectionChanged.Name(),
            item_names::OpenPanelNote.Name(),     Module92Replies::Bought.Name()};
}

void Module92Mediator::HandleNotification(framework::INotification& notification) {
    Module92Window* w = Window();
    if (!w) return;
    const auto& name = notification.Name();
    // Both lists fill the grid in the same way. A body of another type arrives in ShowList as null
    // and leaves the grid empty.
    if (Module92Replies::GoodsList.Matches(notification) || Module92Note::EntryList.Matches(notification)) {
        w->ShowList(notification.Body().TryAs<Module92List>());
    } else if (Module92Replies::MainShopList.Matches(notification)) {
        w->ShowMainList(notification.Body().TryAs<Module92List>());
    } else if (name == OwnCharacterNote::OwnBalancesChanged.Name()) {
        w->RefreshAmounts();
    } else if (item_names::ItemListKind2Done.Matches(notification)) {
        w->FillJumpList();
    } else if (item_names::RefreshAllNote.Matches(notification)) {
        w->FillJumpListIfOpen();
    } else if (item_names::CatalogChangeNote.Matches(notification)) {
        if (w->jumpPanel) w->jumpPanel->FillForItem(framework::BodyOf(item_names::CatalogChangeNote, notification));
    } else if (const int32_t* v = framework::TryBodyOf(ui::ItemIconCell::SelectionChanged, notification)) {
        w->SetJumpEntry(*v);
    } else if (item_names::OpenPanelNote.Matches(notification)) {
        w->OpenJumpList();
    } else if (Module92Replies::Bought.Matches(notification)) {
        w->OnBought(framework::BodyOf(Module92Replies::Bought, notification));
    }
}

// ---------------------------------------------------------------- shop window

Module92Window::Module92Window() = default;
Module92Window::~Module92Window() = default;

// These are the shops whose balance stands below the goods. ShowCurrency chooses among the same
// three and takes wallet amount 6 for any key it does not test, so a shop added here needs its own
// branch there and in RefreshAmounts.
bool Module92Window::HasCurrency(const std::string& key) {
    return key == Module92Data::ShopKey9 || key == Module92Data::ShopKey11 || key == Module92Data::ShopKey8;
}

// The mediator is registered before the contents are built because BuildContents already sends the
// first shop request; a reply that comes at once then finds its listener.
void Module92Window::OnBuilt() {
    transform()->SetLocalScale(Vector3(1, 1, 1));
    mediator = std::make_shared<Module92Mediator>(this);
    framework::AppFacade::Instance().RegisterMediator(mediator);
    BuildContents();
}

// Module19's window shows a model under where this window opens: it is
// hidden while this window is open.
static void SetModule19ModelVisible(bool visible) {
    if (Module19Window* window = Module19Window::instance.get())
        if (window->panel) window->panel->SetModelVisible(visible);
}

void Module92Window::Open(int32_t openArgument) {
    WindowBase::Open(openArgument);
    SetJumpMode(openArgument);
    SetModule19ModelVisible(false);
}

void Module92Window::BuildContents() {
    Init(kWidth, kHeight);
    gameObject()->SetName(n::kModule92WindowName);
    config = Module92Data::GetConfigTable();
    // Without the configuration table the window stays an empty frame: no grid, bar or labels are
    // made and no shop is requested. The other methods therefore test these parts before they use
    // them.
    if (!config) return;
    engine::GameObject* go = gameObject();
    // The background stands under the goods grid's clip (centred 100 units
    // lower than its rectangle's -233, where the grid's layout puts it), so
    // the third row of goods lies on it.
    background = UIFactory::CreateButton(go, n::kModule92PanelSprite, 260, -333);
    background->SetDimensions(465, 475);
    goodsGrid =
        std::make_unique<ui::ScrollGrid>(go, ui::ScrollGrid::VERTICAL, n::kModule92GridName, 197, -233, 476, 470);
    goodsGrid->SetLayout(60, -100, -1);
    goodsGrid->SetupCells<Module92GoodsCell>(155, 230, 2, 1, -75, 84);
    goodsGrid->SetDepth(GetPanelDepth() + 1);
    goodsGrid->ResetList();
    auto bar = UIFactory::AddChildAt(go, -132, -75, 0);
    tabBar = bar->AddComponent<ui::WindowShortcutBar>();
    // specialOpen wins over a jump, and a jump wins over the default shop. The jump's record is
    // cast without a check, so it must hold a std::string, as the one from Module92's jump target
    // does: its record 1 holds key 12.
    std::string first = Module92Data::ShopKey2;
    if (specialOpen) {
        first = Module92Data::ShopKey8;
    } else if (FeatureJumpDispatcher::openedByJump && FeatureJumpDispatcher::openedRecord) {
        // The jumps that open this window leave the key of the shop they ask for.
        first = *std::static_pointer_cast<std::string>(FeatureJumpDispatcher::openedRecord);
    }
    currentShopKey = first;
    tabBar->SetTarget(kShortcutGroup, first);
    // SelectShop ends in ShowCurrency, which does nothing yet because the labels are created
    // further down. That is why ShowCurrency is called once more at the end of this method.
    SelectShop(first);
    currencyIcon = UIFactory::CreateAtlasSprite(go, 50, -420, -0.01f, 3, 2);
    currencyIcon->SetDimensions(24, 24);
    currencyIcon->gameObject()->SetActive(false);
    amountLabel = Label(go, "", 480, -550, kPivotRight, 2);
    amountLabel->gameObject()->SetName(n::kModule92AmountLabelName);
    amountLabel->gameObject()->SetActive(false);
    captionLabel = UIFactory::CreateLabel(go, TextTable::GetText(n::kModule92TextCaptionC), 155, -550, 100, 30, 20);
    captionLabel->gameObject()->SetName(n::kModule92CaptionLabelName);
    captionLabel->SetPivot(kCentre);
    captionLabel->SetDepth(2);
    captionLabel->SetEffectStyle(0);
    captionLabel->gameObject()->SetActive(false);
    // 52 units lower than -82, level with the goods' background: the frame's
    // corner and its close button stay clear of the side panel's top row.
    auto panelObject = UIFactory::AddChildAt(go, 550, -134, 0);
    panelObject->SetName(n::kModule92JumpPanelName);
    jumpPanel = panelObject->AddComponent<BagGridPanel>();
    jumpPanel->layoutValueA = jumpValue1;
    jumpPanel->layoutValueB = jumpValue2;
    jumpPanel->SetDepth(GetPanelDepth() + 1);
    UpdateJumpButtons();
    // The panel is filled 0.1 seconds later by a call that finds the method by name, so the
    // constant must stay equal to the name of FillJumpListIfOpen.
    Invoke(n::kModule92FillJumpMethod, 0.1f);
    ShowCurrency(HasCurrency(currentShopKey));
}

void Module92Window::SetJumpMode(int32_t mode) {
    // The main screen and most windows open the shop with 0, which names no
    // mode: the bag beside the goods then keeps the shop's own, in which a
    // tap shows the item's sale and the batch sale ticks its check boxes
    // (a bag mode of 0 would use or put on what the player taps).
    jumpMode = mode == 0 ? kSaleMode : mode;
    // The buttons depend on the mode, so they are renewed after it is stored. Both calls do
    // nothing while the panel is not there; BuildContents then sets up the buttons and the list
    // from the stored mode.
    UpdateJumpButtons();
    FillJumpListIfOpen();
}

// The key becomes current before the request goes out, so an answer that arrives at once is shown
// under the right tab. The main shop has a request without a body; the others share the entry
// request with the key as a number, so key 11 sends 11. The old goods stay in the grid until the
// answer comes.
void Module92Window::SelectShop(const std::string& key) {
    currentShopKey = key;
    if (key == Module92Data::ShopKey1)
        framework::Send(framework::AppFacade::Instance(), Module92Requests::MainShop);
    else
        framework::Send(framework::AppFacade::Instance(), Module92Note::RequestEntries,
                        Module92Data::IdOf(key.c_str()));
    ShowCurrency(HasCurrency(key));
}

void Module92Window::ShowList(const Module92List* list) {
    if (goodsGrid) {
        // The old rows are dropped first, then the new ones are loaded. With a null list the
        // second load is empty too.
        goodsGrid->Reload({});
        std::vector<engine::Value> rows;
        if (list)
            for (const Module92Entry& e : *list) rows.emplace_back(e);
        goodsGrid->Reload(std::move(rows));
    }
    // A list does not say here which shop is current: the bar is set to the key chosen last.
    if (tabBar) tabBar->SetTarget(kShortcutGroup, currentShopKey);
}

// Makes the main shop current whichever tab was chosen before. ShowList has just set the bar to
// the earlier key, so the bar is pointed at the main shop and laid out again afterwards.
void Module92Window::ShowMainList(const Module92List* list) {
    ShowList(list);
    currentShopKey = Module92Data::ShopKey1;
    if (tabBar) {
        tabBar->SetTarget(kShortcutGroup, Module92Data::ShopKey1);
        tabBar->Layout();
    }
}

void Module92Window::ShowCurrency(bool show) {
    // The labels are created late in BuildContents and the amount label is cleared in Close; calls
    // outside that span change nothing.
    if (!amountLabel || !captionLabel) return;
    const framework::OwnBalances* w = Balances();
    if (show) {
        if (currentShopKey == Module92Data::ShopKey11)
            amountLabel->SetText(Text(kAmount7Text) + std::to_string(w ? w->value7 : 0));
        else if (currentShopKey == Module92Data::ShopKey8)
            amountLabel->SetText(TextTable::GetText(n::kModule92TextAmountPrefix) + std::to_string(w ? w->value5 : 0));
        else
            amountLabel->SetText(Text(kAmount6Text) + std::to_string(w ? w->value6 : 0));
    }
    // One caption label serves all shops, so each branch sets the position as well as the text.
    // Left out of the last branch, the place 376, -480 would remain after the player moves on from
    // the shop of wallet amount 7.
    if (currentShopKey == Module92Data::ShopKey9) {
        captionLabel->SetText(TextTable::GetText(n::kModule92TextCaptionA));
        captionLabel->transform()->SetLocalPosition(Vector3(155, -550, 0));
    } else if (currentShopKey == Module92Data::ShopKey11) {
        captionLabel->SetText(TextTable::GetText(n::kModule92TextCaptionB));
        captionLabel->transform()->SetLocalPosition(Vector3(376, -480, 0));
    } else {
        captionLabel->SetText(TextTable::GetText(n::kModule92TextCaptionC));
        captionLabel->transform()->SetLocalPosition(Vector3(155, -550, 0));
    }
    amountLabel->gameObject()->SetActive(show);
    captionLabel->gameObject()->SetActive(show);
}

// Runs when the wallet changes and writes the text even in shops where the label is hidden. That
// does no harm, because ShowCurrency writes the text again before it shows the label. Visibility
// and caption are left alone.
void Module92Window::RefreshAmounts() {
    if (amountLabel) {
        const framework::OwnBalances* w = Balances();
        if (currentShopKey == Module92Data::ShopKey9)
            amountLabel->SetText(Text(kAmount6Text) + std::to_string(w ? w->value6 : 0));
        else if (currentShopKey == Module92Data::ShopKey11)
            amountLabel->SetText(Text(kAmount7Text) + std::to_string(w ? w->value7 : 0));
        else
            amountLabel->SetText(TextTable::GetText(n::kModule92TextAmountPrefix) + std::to_string(w ? w->value5 : 0));
    }
    if (jumpPanel) jumpPanel->ShowOwnerText();
}

// After a purchase the goods go back to a count of 1 and each cell works out its price and offered
// count from the current wallet. This happens only if the purchase was made in the shop now shown:
// shop id 11 is compared as the text 11 with the current key.
void Module92Window::OnBought(const Module92Table* table) {
    if (!table || table->empty() || !goodsGrid || !goodsGrid->GetList()) return;
    // The table's first value stands in for the shop id when the shop key is absent. If that key
    // is present its value is taken, and a value that is no int32_t gives null, so nothing is
    // refreshed.
    const int32_t* shop = table->begin()->second.TryAs<int32_t>();
    auto it = table->find(n::kModule92BoughtShopKey);
    if (it != table->end()) shop = it->second.TryAs<int32_t>();
    if (!shop || std::to_string(*shop) != currentShopKey) return;
    for (auto& cell : goodsGrid->GetList()->cells) {
        if (!cell) continue;
        Module92Entry* e = cell->data.TryAs<Module92Entry>();
        if (!e) continue;
        // The reset is written into the cell's stored data, and SetData then gets a copy of it.
        // For goods priced in wallet amounts 5 to 7, SetData raises the count in its own entry
        // again to what the balance pays for.
        e->count = 1;
        Module92Entry copy = *e;
        cell->SetData(engine::Value(copy));
    }
}

// The open windows and the mode are looked at only when this is called, from BuildContents and
// SetJumpMode. Opening one of the two windows later does not change the button by itself.
void Module92Window::UpdateJumpButtons() {
    if (!jumpPanel) return;
    if (WindowOpen(jump_names::Module48Window) || WindowOpen(n::kModule81ComposeWindowName) || jumpMode == 13 ||
        jumpMode == 14)
        jumpPanel->CreateButton(0, true);
    else
        jumpPanel->CreateButton(1, false);
}

void Module92Window::FillJumpList() {
    if (jumpPanel) jumpPanel->Fill(jumpMode, 1, 0);
}

// Exists under this name for the delayed call in BuildContents; FillJumpList itself tests whether
// there is a panel.
void Module92Window::FillJumpListIfOpen() { FillJumpList(); }

void Module92Window::SetJumpEntry(int32_t v) {
    if (jumpPanel) jumpPanel->SetEntry(v);
}

void Module92Window::OpenJumpList() {
    if (jumpPanel) jumpPanel->Open();
}

void Module92Window::Close() {
    // A batch sale left open ends with the window: its picks are not kept
    // for a later sale.
    if (jumpPanel && jumpPanel->batchButton && FeatureJumpDispatcher::Instance().selectionMode) jumpPanel->SetEntry(-1);
    // BuildContents picks the first shop from these flags. Left set, openedByJump would send a
    // later plain opening to the shop of the last jump.
    specialOpen = false;
    currentShopKey = Module92Data::ShopKey2;
    FeatureJumpDispatcher::openedByJump = false;
    // The mediator stays registered until near the end of Close, so each part is emptied once its
    // objects are destroyed. A balance or list notification that arrives in between then meets an
    // empty pointer and is ignored.
    if (goodsGrid) goodsGrid->Destroy();
    goodsGrid.reset();
    if (jumpPanel) jumpPanel->Reset();
    jumpPanel = {};
    if (currencyIcon) engine::Object::Destroy(currencyIcon->gameObject());
    if (amountLabel) engine::Object::Destroy(amountLabel->gameObject());
    currencyIcon = {};
    amountLabel = {};
    framework::ResourceLoader::Instance().UnloadUnused();
    WindowBase::Close();
    framework::AppFacade::Instance().RemoveMediator(Module92Mediator::NAME);
    SetModule19ModelVisible(true);
}

// ---------------------------------------------------------------- list window

Module92ListMediator::Module92ListMediator(Module92ListWindow* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module92ListMediator::ListNotificationInterests() {
    return {Module92Note::EntryList.Name(), OwnCharacterNote::OwnBalancesChanged.Name()};
}

void Module92ListMediator::HandleNotification(framework::INotification& notification) {
    Module92ListWindow* w = Window();
    if (!w) return;
    if (Module92Note::EntryList.Matches(notification))
        w->SetList(notification.Body().TryAs<Module92List>());
    else if (notification.Name() == OwnCharacterNote::OwnBalancesChanged.Name())
        w->ShowCurrency();
}

Module92ListWindow::Module92ListWindow() = default;
Module92ListWindow::~Module92ListWindow() = default;

// As in the shop window, the mediator has to be there before BuildContents sends its request.
void Module92ListWindow::OnBuilt() {
    transform()->SetLocalScale(Vector3(1, 1, 1));
    mediator = std::make_shared<Module92ListMediator>(this);
    framework::AppFacade::Instance().RegisterMediator(mediator);
    BuildContents();
    SetPosition(-369, 215, -10);
}

void Module92ListWindow::BuildContents() {
    Init(kWidth, kHeight);
    if (closeButton) closeButton->gameObject()->SetActive(false);
    engine::GameObject* go = gameObject();
    headerBar = UIFactory::CreateButton(contentRoot.get(), n::kModule92HeaderSprite, 214, -368);
    headerBar->SetDimensions(385, 30);
    goodsGrid =
        std::make_unique<ui::ScrollGrid>(go, ui::ScrollGrid::VERTICAL, n::kModule92GridName, 188, -190, 385, 380);
    goodsGrid->SetLayout(30, -15, -1);
    goodsGrid->SetupCells<Module92GoodsCell>(125, 190, 2, 1, -62, 93);
    goodsGrid->SetScrollBarPosition(410, -200, -1);
    goodsGrid->SetDepth(GetPanelDepth() + 1);
    goodsGrid->ResetList();
    currencyIcon = UIFactory::CreateAtlasSprite(go, 50, -420, -0.01f, 3, 2);
    currencyIcon->SetSpriteName(n::kModule92CurrencySprite);
    amountLabel = Label(go, "", 76, -420, kPivotLeft, 2);
    amountLabel->gameObject()->SetName(n::kModule92AmountLabelName);
    ShowCurrency();
    // The request goes out last, when the grid exists: SetList drops a list that arrives before
    // the grid is there.
    framework::Send(framework::AppFacade::Instance(), Module92Note::RequestEntries,
                    Module92Data::IdOf(Module92Data::ShopKey8));
}

// Puts the window 35 units higher than OnBuilt does, at 250 instead of 215.
void Module92ListWindow::PlaceAlternate() { SetPosition(-369, 250, -10); }

// A null list, as from a body of another type, empties the grid.
void Module92ListWindow::SetList(const Module92List* list) {
    if (!goodsGrid) return;
    std::vector<engine::Value> rows;
    if (list)
        for (const Module92Entry& e : *list) rows.emplace_back(e);
    goodsGrid->Reload(std::move(rows));
}

void Module92ListWindow::ShowCurrency() {
    const framework::OwnBalances* w = Balances();
    if (amountLabel) amountLabel->SetText(std::to_string(w ? w->value5 : 0));
}

void Module92ListWindow::Close() {
    FeatureJumpDispatcher::openedByJump = false;
    if (goodsGrid) goodsGrid->Destroy();
    goodsGrid.reset();
    framework::ResourceLoader::Instance().UnloadUnused();
    WindowBase::Close();
    framework::AppFacade::Instance().RemoveMediator(Module92ListMediator::NAME);
    // Each close also asks for the jump list window, after this window has closed and its mediator
    // is gone.
    OpenRequest(JumpListWindow::kRegistryName, -1, 2);
    if (currencyIcon) engine::Object::Destroy(currencyIcon->gameObject());
    if (amountLabel) engine::Object::Destroy(amountLabel->gameObject());
    currencyIcon = {};
    amountLabel = {};
}

// ---------------------------------------------------------------- purchase popup

Module92PurchasePopup::Pricing Module92PurchasePopup::PricingOf(const Module92Entry& e,
                                                                const framework::OwnBalances* w) {
    // Reads one wallet field through a member pointer. Without a wallet the amount is 0, and any
    // positive price then limits the quantity to 1.
    auto amount = [&](auto member) -> int64_t { return w ? int64_t(w->*member) : 0; };
    // The shop decides which price counts, not the first price that is set as in PriceOf. An entry
    // of shop 18 is priced by price6 against value6 even if its other prices are filled in. Shops
    // 20, 1, 2 and 17 use price7, price8, price9 and price5 in the same way.
    if (IsShop(e.shopId, Module92Data::ShopKey9)) return {e.price6, amount(&framework::OwnBalances::value6)};
    if (IsShop(e.shopId, Module92Data::ShopKey11)) return {e.price7, amount(&framework::OwnBalances::value7)};
    if (IsShop(e.shopId, Module92Data::ShopKey13)) return {e.price8, amount(&framework::OwnBalances::value8)};
    if (IsShop(e.shopId, Module92Data::ShopKey12)) return {e.price9, amount(&framework::OwnBalances::value9)};
    if (IsShop(e.shopId, Module92Data::ShopKey8)) return {e.price5, amount(&framework::OwnBalances::value5)};
    // In all other shops Price is paid from two wallet amounts together: 30 in value3 and 50 in
    // value4 give a balance of 80. The sum is taken in 64 bits.
    return {e.Price, amount(&framework::OwnBalances::value3) + amount(&framework::OwnBalances::value4)};
}

// Applies the price limit first and then each cost item to the quantity left so far. Quantity 10
// at a price of 30 with a balance of 100 becomes 3; a cost of 2 per unit with 4 held then lowers
// it to 2. The products are taken in 64 bits because quantity times price can exceed int32_t.
int32_t Module92PurchasePopup::Clamp(int32_t q, const Module92Entry& e, const framework::OwnBalances* w,
                                     const std::vector<int64_t>& ownedCostItems) {
    const Pricing p = PricingOf(e, w);
    if (int64_t(q) * p.unitPrice > p.balance) q = p.unitPrice > 0 ? Affordable(p.balance, p.unitPrice) : 1;
    if (!IsShop(e.shopId, Module92Data::ShopKey8)) {
        for (size_t i = 0; i < e.Pairs.size(); ++i) {
            const int64_t per = e.Pairs[i].second;
            // ownedCostItems follows the order of the entry's pairs. A count that is not supplied
            // is taken as 0, which brings any positive quantity down to 1.
            const int64_t owned = i < ownedCostItems.size() ? ownedCostItems[i] : 0;
            if (int64_t(q) * per > owned) q = per > 0 ? Affordable(owned, per) : 1;
        }
    }
    // Only a limit lifts a quantity to 1: a 0 the player typed stays for the
    // confirm's notice.
    return q;
}

// Later tests overwrite earlier ones. Price with cost items gives 3, but the same entry with
// price6 set gives 5. price8 has no number here, since OnConfirm sends goods sold for it alone
// through SendExternalBuy. An entry with no price and no cost items yields no value, and SendBuy
// then sends nothing.
std::optional<int32_t> Module92PurchasePopup::PriceKind(const Module92Entry& e) {
    std::optional<int32_t> kind;
    const bool price = e.Price != 0, costs = !e.Pairs.empty();
    if (price && !costs) kind = 1;
    if (!price && costs) kind = 2;
    if (price && costs) kind = 3;
    if (e.price5 != 0) kind = 4;
    if (e.price6 != 0) kind = 5;
    if (e.price7 != 0) kind = 6;
    if (e.price9 != 0) kind = 8;
    return kind;
}

// The value types are part of the contract: the proxy sends nothing for a table with a value of
// another type. The item id goes as text, the other three as int32_t.
Module92Table Module92PurchasePopup::BuyBody(const Module92Entry& e, const std::string& itemId, int32_t q,
                                             int32_t priceKind) {
    return Module92Table{{n::kModule92ShopIdKey, engine::Value(e.shopId)},
                         {n::kModule92ItemIdKey, engine::Value(itemId)},
                         {n::kModule92QuantityKey, engine::Value(q)},
                         {n::kModule92PriceKindKey, engine::Value(priceKind)}};
}

// The cast gives null when the registry returns no view or one of another type, so callers have to
// test the result.
Module92PurchasePopup* Module92PurchasePopup::Instance() {
    return dynamic_cast<Module92PurchasePopup*>(
        ui::ComponentRegistry::Instance().Get(n::kModule92PurchasePopupName, true));
}

// The popup closes before its confirmation opens, and the confirmation's
// callback is its own: it stays (hidden) between openings, with its item,
// its quantity and its buy flag.
Module92PurchasePopup::Module92PurchasePopup() { destroyOnClose = false; }

// A kind below 0 or past the end of the key table gives an empty name and never indexes the array.
std::string Module92PurchasePopup::CurrencyName(int32_t kind) {
    constexpr int32_t kinds = int32_t(std::size(scene::CostCheck::kNameKeys));
    return kind >= 0 && kind < kinds ? TextTable::GetText(scene::CostCheck::kNameKeys[kind]) : std::string();
}

const Module92Entry* Module92PurchasePopup::Entry() const { return EntryOfItem(item.get()); }

// The item is stored at once, while the widgets take it over in Refresh 0.1 seconds later.
// Cancelling first removes a refresh still waiting, so two quick openings lead to one refresh,
// with the later item.
void Module92PurchasePopup::Open(const std::shared_ptr<framework::ItemData>& shown) {
    RegisteredView::Open(0);
    item = shown;
    CancelInvoke(n::kModule92PopupRefreshMethod);
    Invoke(n::kModule92PopupRefreshMethod, 0.1f);
}

void Module92PurchasePopup::BuildContents() {
    Init(kWidth, kHeight);
    engine::GameObject* root = contentRoot.get();
    auto back = UIFactory::CreateButton(root, n::kModule92PanelSprite, 185, -115);
    back->SetDimensions(322, 280);
    auto line = UIFactory::CreateButton(root, n::kModule92LineSprite, 185, -90);
    line->SetDimensions(300, 2);
    line->SetDepth(1);
    itemIcon = UIFactory::AddChildComponent<ui::ItemIconCell>(root, 72, -35, 0);
    itemIcon->gameObject()->SetName(n::kModule92PopupIconName);
    itemIcon->SetSize(FeatureJumpDispatcher::slotCellWidth, FeatureJumpDispatcher::slotCellHeight);
    itemIcon->SetShowMode(2);
    itemIcon->ShowCountLabel(false);
    auto named = [](engine::Handle<uikit::UILabel> label, const char* name) {
        label->gameObject()->SetName(name);
        return label;
    };
    nameLabel = named(PopupLabel(root, "", 110, -35), n::kModule92PopupNameName);
    captionLabel =
        named(PopupLabel(root, TextTable::GetText(n::kModule92TextQuantity), 45, -155), n::kModule92PopupCaptionName);
    // Each change of the number runs OnQuantityChanged, which limits it and rewrites the cost and
    // the total.
    quantityInput = ui::UIFactory::CreateNumberLabelView(
        root, ui::NumberLabelView::kObjectName, 130, 25, 93, -155,
        ui::NumberLabelView::GameDelegate(this, &Module92PurchasePopup::OnQuantityChanged));
    quantityInput->gameObject()->SetName(n::kModule92PopupQuantityName);
    unitPriceLabel = named(PopupLabel(root, TextTable::GetText(n::kModule92TextUnitPrice), 45, -115),
                           n::kModule92PopupUnitPriceName);
    totalLabel =
        named(PopupLabel(root, TextTable::GetText(n::kModule92TextTotal), 45, -195), n::kModule92PopupTotalName);
    costLabel = named(PopupLabel(root, CostCaption(), 40, -230), n::kModule92PopupCostName);
    costLabel->gameObject()->SetActive(false);
    confirmButton = UIFactory::CreateWidget(root, TextTable::GetText(n::kModule92TextOk), 0, 0, 125, 60, 24);
    confirmButton->gameObject()->SetName(n::kModule92PopupConfirmName);
    confirmButton->SetSize(104, 52);
    confirmButton->SetPosition(185, -290, -10);
    confirmButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module92PurchasePopup::OnConfirm);
}

void Module92PurchasePopup::Refresh() {
    const Module92Entry* e = Entry();
    // The delayed call may find no item with an entry, or widgets that have not been built;
    // nothing is shown then.
    if (!e || !nameLabel) return;
    itemIcon->SetOrClearData(item);
    captionLabel->SetText(TextTable::GetText(n::kModule92TextQuantity));
    // Starts from the count the cell worked out. In the shops of wallet amounts 5 to 7 that is the
    // most the balance pays for.
    SetInput(e->count);
    // The item's own id is preferred and the entry's id is the fallback. SendBuy makes the same
    // choice, so the name shown belongs to the item that is bought.
    nameLabel->SetText(ui::ItemUtil::ColoredNameById(item->IdText.empty() ? e->ItemId : item->IdText));
    const Pricing p = PricingOf(*e, Balances());
    unitPriceLabel->SetText(TextTable::GetText(n::kModule92TextUnitPrice) + std::to_string(p.unitPrice));
    // SetData gave the item and its entry the same count, so this total fits the quantity set
    // above: 3 units at 30 show 90.
    totalLabel->SetText(TextTable::GetText(n::kModule92TextTotal) + std::to_string(int64_t(item->count) * p.unitPrice));
    // The popup is kept between openings: the goods shown before leave
    // nothing in the cost label.
    costLabel->SetText(CostCaption());
    costLabel->gameObject()->SetActive(false);
    if (!IsShop(e->shopId, Module92Data::ShopKey8)) {
        costLabel->gameObject()->SetActive(true);
        // The amounts here are those for one unit; OnQuantityChanged writes them for the whole
        // quantity.
        for (const auto& [id, per] : e->Pairs)
            costLabel->SetText(costLabel->GetText() +
                               ui::ItemUtil::BuildDescription(std::to_string(id), per, costLabel.get(), 2, true));
    }
}

std::string Module92PurchasePopup::CostCaption() {
    return ui::GameObjectUtil::BuildTextList(TextTable::GetText(n::kModule92TextCost), ui::TextStyle::CodeA);
}

// Before the input exists the stored quantity counts. An input without its label is read through
// its plain value.
int32_t Module92PurchasePopup::InputValue() const {
    if (!quantityInput) return quantity;
    return quantityInput->label ? quantityInput->GetValue() : quantityInput->value;
}

// Keeps the stored quantity equal to the number shown. SendBuy and SendExternalBuy read only the
// stored one.
void Module92PurchasePopup::SetInput(int32_t q) {
    quantity = q;
    if (quantityInput) quantityInput->SetValue(q);
}

// Applies the limits in the same order as Clamp, but looks up each held count in the item catalog
// as it goes and rebuilds the cost text along the way.
void Module92PurchasePopup::OnQuantityChanged() {
    const Module92Entry* e = Entry();
    if (!e) return;
    int32_t q = InputValue();
    const Pricing p = PricingOf(*e, Balances());
    // A limit lifts the quantity to at least 1 (the server decides); a 0 that
    // exceeds nothing stays, and the confirm refuses it.
    if (int64_t(q) * p.unitPrice > p.balance) q = p.unitPrice > 0 ? Affordable(p.balance, p.unitPrice) : 1;
    SetInput(q);
    // The items are appended below, so the label first goes back to the bare caption; otherwise
    // each change would add the list again.
    if (costLabel) costLabel->SetText(CostCaption());
    if (!IsShop(e->shopId, Module92Data::ShopKey8)) {
        for (const auto& [id, per] : e->Pairs) {
            if (costLabel) costLabel->gameObject()->SetActive(true);
            ItemPtr held = ItemCatalog::Instance().CreateItem(std::to_string(id));
            // An item the player does not hold counts as 0, which lowers any positive quantity to
            // 1.
            const int64_t owned = held ? held->count : 0;
            // With quantity 5, 2 per unit and 6 held, 10 exceeds 6 and the quantity falls to 3.
            // The new value goes back into the input at once.
            if (int64_t(q) * per > owned) {
                q = per > 0 ? Affordable(owned, per) : 1;
                SetInput(q);
            }
            if (costLabel)
                costLabel->SetText(costLabel->GetText() + ui::ItemUtil::BuildDescription(std::to_string(id), q * per,
                                                                                         costLabel.get(), 2, true));
        }
    }
    // The total is that of the quantity left after every limit, the one
    // shown and bought: left at the price-limited quantity, it would show
    // a total for a quantity the input no longer holds.
    if (totalLabel)
        totalLabel->SetText(TextTable::GetText(n::kModule92TextTotal) + std::to_string(int64_t(q) * p.unitPrice));
}

void Module92PurchasePopup::OnConfirm(engine::GameObject*) {
    const Module92Entry* e = Entry();
    if (!e) return;
    const int32_t q = InputValue();
    // The popup stays open after this notice, so the player can correct the number.
    if (q == 0) {
        ShowNotice(TextTable::GetText(n::kModule92TextZero));
        return;
    }
    // The request is sent later from the dialog's callback, which reads the stored quantity and
    // not the input.
    quantity = q;
    std::string cost;
    if (!IsShop(e->shopId, Module92Data::ShopKey8))
        for (const auto& [id, per] : e->Pairs)
            cost += ui::ItemUtil::BuildDescription(std::to_string(id), int32_t(q) * per, nullptr, 1, true);
    const std::string name = item ? item->itemName : "";
    const std::string qs = std::to_string(q);
    // The product is taken in 64 bits: 3 units at 40 give 120, and large purchases do not overflow
    // int32_t.
    auto total = [&](int32_t price) { return std::to_string(int64_t(q) * price); };
    std::vector<std::string> args;
    bool external = false;
    // The first price that is not 0 supplies the text. The order of the arguments belongs to the
    // format text: total, currency, cost items, item name, quantity. Goods paid only with items
    // put the cost first and leave the next two places empty, so name and quantity keep their
    // positions.
    if (e->Price != 0)
        args = {total(e->Price), CurrencyName(e->Kind), cost, name, qs};
    else if (e->price5 != 0)
        args = {total(e->price5), TextTable::GetText(n::kModule92TextKindA), cost, name, qs};
    else if (e->price6 != 0)
        args = {total(e->price6), TextTable::GetText(n::kModule92TextKindB), cost, name, qs};
    else if (e->price7 != 0)
        args = {total(e->price7), TextTable::GetText(n::kModule92TextKindC), cost, name, qs};
    else if (e->price8 != 0) {
        args = {total(e->price8), n::kModule92TextKindD, cost, name, qs};
        // Goods sold for price8 are sent as Module14's purchase message instead of this module's
        // buy table.
        external = true;
    } else if (e->price9 != 0)
        args = {total(e->price9), n::kModule92TextKindE, cost, name, qs};
    else if (!e->Pairs.empty())
        args = {cost, "", "", name, qs};
    // Everything the dialog shows has been copied into args by now. Closing comes before the test
    // for empty args, so the popup also closes for goods without a price.
    Close();
    // Goods without any price are not offered for confirmation.
    if (args.empty()) return;
    ui::DialogCallback confirm;
    if (external)
        confirm += engine::Callback<void()>(this, &Module92PurchasePopup::SendExternalBuy);
    else
        confirm += engine::Callback<void()>(this, &Module92PurchasePopup::SendBuy);
    ui::ConfirmDialog::Instance()->Show(FormatIndexedSafe(TextTable::GetText(n::kModule92TextConfirm), args), confirm,
                                        TextTable::GetText(n::kModule92TextConfirmButton), {}, 0, false, 24, 400, 250);
}

// Runs once the dialog is confirmed. It reads the item, its entry and the quantity from the popup
// again, which stays alive while hidden.
void Module92PurchasePopup::SendBuy() {
    const Module92Entry* e = Entry();
    if (!e || !item) return;
    const std::optional<int32_t> kind = PriceKind(*e);
    if (!kind) return;
    Module92Table body = BuyBody(*e, item->IdText.empty() ? e->ItemId : item->IdText, quantity, *kind);
    if (buyFlag) {
        framework::Send(framework::AppFacade::Instance(), Module92Requests::Buy, std::move(body));
    } else {
        // With the flag off, one purchase goes out as an exchange request with the same table. The
        // flag is switched on before sending, so the purchases after it use the buy request again.
        buyFlag = true;
        framework::Send(framework::AppFacade::Instance(), Module92Requests::Exchange, std::move(body));
    }
}

void Module92PurchasePopup::SendExternalBuy() {
    const Module92Entry* e = Entry();
    if (!e) return;
    auto m = std::make_shared<net::Msg0911>();
    // The message takes a number while the entry holds the id as text; text that is no number
    // becomes 0.
    m->valueA = Module92Data::IdOf(e->ItemId.c_str());
    m->valueB = quantity;
    // The notification is declared with a pointer to a const message, so the filled message is
    // converted to exactly that type before it is sent.
    framework::Send(framework::AppFacade::Instance(), Module92Replies::Module14Purchase,
                    std::shared_ptr<const net::Msg0911>(m));
}

}  // namespace features
