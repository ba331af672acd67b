/*
 * Draws the shop's record lists as cells in a scrolling grid, with two wallet amounts below and a
 * button to Module21's window. A list is asked for by notification, comes back through the
 * mediator into ShowData and stays in the static data, so a kind already loaded is drawn without a
 * new request. A purchase also runs over notifications: the cell's Buy opens the count window and
 * names itself the pending cell, the mediator stores that cell and the order, and the
 * purchase-done note makes ApplyPurchase lower the cell's remaining count. Cells draw themselves
 * 0.1 s after they are given a record.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/LinkPreparation.h"
#include "features/module20/Module20Names.h"
#include "features/module20/Module20Windows.h"
#include "features/names/FeatureNames.h"
#include "features/notes/OwnCharacterNotes.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/notice/NoticeManager.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;
using Pivot = uikit::UIElementPivot;

// ---- the window's layout
constexpr int32_t kWidth = 974, kHeight = 535;
constexpr float kClipX = 195, kClipY = -235, kClipW = 942, kClipH = 420;
constexpr int32_t kCellH = 140, kCellW = 465, kSpacing = -95;
constexpr float kCellOffsetX = -35;
constexpr int32_t kGridX = 305, kGridY = -20, kGridZ = -1;
constexpr int32_t kShortcutGroup = 12;
constexpr float kBarX = -127, kBarY = -7;
// ---- the cell's
constexpr int32_t kNameX = -155, kNameY = -55, kLimitY = -115, kPriceY = -90, kRankX = -235, kRankY = -138;
constexpr int32_t kIconMode = 9, kIconModeCurrency2 = 17, kPriceGap = 15;
// Indexed by a value's position in the record: the first value's tag stands rightmost and the next
// ones 75 further left.
constexpr int32_t kTagX[3] = {145, 70, -5};
constexpr int32_t kRankText = 100932, kLimitText1006 = 100933, kLimitText1007 = 100934;

std::string ShopWindowText(const char* key) { return TextTable::GetText(key); }

// The sprite's name is the prefix with the currency number behind it, so currency 2 gives the
// prefix followed by "2".
std::string ShopWindowCurrencySprite(int32_t currency) {
    return n::kModule20CurrencySpritePrefix + std::to_string(currency);
}

engine::Handle<uikit::UILabel> ShopWindowLabel(engine::GameObject* parent, const std::string& text, int x, int y,
                                               int depth) {
    auto label = UIFactory::CreateLabel(parent, text, x, y, 100, 30, 20);
    label->SetDepth(depth);
    return label;
}

// A cell's text: it starts at its position.
engine::Handle<uikit::UILabel> LeftLabel(engine::GameObject* parent, int x, int y) {
    auto label = ShopWindowLabel(parent, "", x, y, 2);
    label->SetPivot(Pivot::Left);
    label->transform()->SetLocalPosition(Vector3(float(x), float(y), 0));
    return label;
}

// The own rank value: the own character record's VIP value (its last two
// digits the VIP step, 0 for none).
int32_t OwnRank() {
    // Without an own character record the rank counts as 0, which Refresh treats as meeting no
    // rank.
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->Field21 : 0;
}

}  // namespace

// ---------------------------------------------------------------- cell

void Module20ShopCell::Build() {
    ListCell::Build();
    engine::GameObject* go = gameObject();
    transform()->SetLocalScale(Vector3(1, 1, 1));
    frame = UIFactory::CreateButton(go, n::kModule20FrameSprite, -35, -95);
    frame->SetDimensions(460, 135);
    divider = UIFactory::CreateButton(go, n::kModule20DividerSprite, 0, -70);
    divider->SetDimensions(300, 4);
    strikeLine = UIFactory::CreateButton(go, n::kModule20StrikeSprite, -100, -90);
    strikeLine->SetDimensions(120, 5);
    strikeLine->SetDepth(5);
    // Hidden until Refresh finds an old price to strike out.
    strikeLine->gameObject()->SetActive(false);
    for (int32_t x : kTagX) {
        // Named when a record shows it; 60 x 60.
        auto tag = UIFactory::CreateSprite(go, "", float(x), -57, 0, 60, 60);
        tag->SetDepth(1);
        tag->gameObject()->SetActive(false);
        // Kept in the order of kTagX, since Refresh picks the icon by the value's index.
        tagIcons.push_back(tag);
    }
    oldPriceLabel = LeftLabel(go, -155, kPriceY);
    oldPriceLabel->SetDimensions(100, 18);
    // A child of its label, as is the second icon below, so it moves along when Refresh shifts the
    // price label.
    auto icon0 = UIFactory::CreateAtlasSprite(oldPriceLabel->gameObject(), 66, 2, 0.01f, 3, 2);
    icon0->gameObject()->SetActive(false);
    priceLabel = LeftLabel(go, -5, kPriceY);
    priceLabel->SetDimensions(100, 18);
    auto icon1 = UIFactory::CreateAtlasSprite(priceLabel->gameObject(), 65, 2, 0.01f, 3, 2);
    icon1->gameObject()->SetActive(false);
    // Index 0 belongs to the old price and index 1 to the current price; Refresh relies on this
    // order.
    currencyIcons = {icon0, icon1};
    rankLabel = LeftLabel(go, kRankX, kRankY);
    nameLabel = LeftLabel(go, kNameX, kNameY);
    limitLabel = LeftLabel(go, kNameX, kLimitY);
    iconCell = UIFactory::AddChildComponent<ui::ItemIconCell>(go, -200, -85, -1);
    // The standard icon size: a cell left at its 1 x 1 start shows its
    // picture as a dot.
    iconCell->SetSize(FeatureJumpDispatcher::slotCellWidth, FeatureJumpDispatcher::slotCellHeight);
    iconCell->SetDepth(3);
    iconCell->ShowCountLabel(false);
    iconCell->SetContextKind(kIconMode);
    buyButton = UIFactory::CreateWidget(go, ShopWindowText(n::kModule20TextBuy), 132, -125, 104, 50, 24);
    buyButton->SetDepth(3);
    buyButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module20ShopCell::Buy);
    // A record may be set before the labels exist, and Refresh then returns without drawing, so
    // the drawing is asked for again here.
    if (record) Invoke(kRefreshMethod, 0.1f);
}

// An element that holds no Module20RecordPtr leaves the record null, and Refresh then returns at
// once.
void Module20ShopCell::SetRecordData(const engine::Value& element) {
    const Module20RecordPtr* r = element.TryAs<Module20RecordPtr>();
    record = r ? *r : nullptr;
    Invoke(kRefreshMethod, 0.1f);
}

void Module20ShopCell::SetRecord(const Module20RecordPtr& r, int32_t value) {
    externalValue = value;
    record = r;
    Invoke(kRefreshMethod, 0.1f);
}

// Runs by name through Invoke, so the record or the labels may still be absent when it is called.
void Module20ShopCell::Refresh() {
    if (!record || !nameLabel) return;
    // The item is replaced even when the lookup finds nothing; it is then null and Buy does
    // nothing.
    item = ui::ItemUtil::GetItemData(std::to_string(record->itemId));
    if (item) {
        item->count = 1;
        // Buy hands over the item alone, so the record has to travel with it.
        item->shopRecord = record;
        item->State = record->value11;
        // For currency 2 the item's State is 2 whatever value11 says, and the icon gets its own
        // context kind. Both are set before SetData, so the icon cell receives the item with its
        // final state.
        if (record->currency == 2) {
            item->State = 2;
            iconCell->SetContextKind(kIconModeCurrency2);
        }
        iconCell->SetData(item);
        nameLabel->SetText(ui::ItemUtil::ColoredNameById(item->IdText));
    }
    const std::string separator = ShopWindowText(n::kModule20TextPriceSeparator);
    // An old price below 1 means there is none: text, currency icon and strike line go together.
    if (record->value5 < 1) {
        oldPriceLabel->SetText("");
        currencyIcons[0]->gameObject()->SetActive(false);
        strikeLine->gameObject()->SetActive(false);
    } else {
        oldPriceLabel->SetText(ShopWindowText(n::kModule20TextOldPrice) + separator + std::to_string(record->value5));
        currencyIcons[0]->gameObject()->SetActive(true);
        strikeLine->gameObject()->SetActive(true);
    }
    currencyIcons[0]->SetSpriteName(ShopWindowCurrencySprite(record->currency));
    if (record->price < 1) {
        priceLabel->SetText("");
        currencyIcons[1]->gameObject()->SetActive(false);
    } else {
        priceLabel->SetText(ShopWindowText(n::kModule20TextPrice) + separator + std::to_string(record->price));
        currencyIcons[1]->gameObject()->SetActive(true);
        currencyIcons[1]->SetSpriteName(ShopWindowCurrencySprite(record->currency));
        // The price starts 15 after the end of the printed old price, so the old price text must
        // be set before this is measured. With the old price label at -155 and a printed width of
        // 90, x becomes -155 + 90 + 15 = -50.
        const float x = oldPriceLabel->transform()->localPosition().x + oldPriceLabel->GetPrintedSize().x + kPriceGap;
        priceLabel->transform()->SetLocalPosition(Vector3(x, float(kPriceY), 0));
    }
    // The loop below can only switch tags on, so those of the previous drawing are hidden first.
    // The rank text is emptied for the same reason.
    for (auto& tag : tagIcons) tag->gameObject()->SetActive(false);
    rankLabel->SetText("");
    static constexpr const char* kTags[3] = {n::kModule20Tag1Sprite, n::kModule20Tag2Sprite, n::kModule20Tag3Sprite};
    // The values are codes of several sorts in one list: 1001 to 1003 choose a tag picture, 1006
    // and 1007 a limit text, 1008 to 1017 a required rank.
    for (size_t i = 0; i < record->values.size(); ++i) {
        const int32_t v = record->values[i];
        // The position in the list chooses the place and the code chooses the picture: 1002 as the
        // second value shows kTags[1] in tagIcons[1] at x 70. Tag codes from the fourth value on
        // are skipped, as there are just three icons.
        if (v >= 1001 && v <= 1003 && i < 3) {
            tagIcons[i]->gameObject()->SetActive(true);
            tagIcons[i]->SetSpriteName(
                framework::AssetPaths::BundlePathMapped(n::kModule20Bundle, kTags[v - 1001], n::kModule20BundleFolder));
        }
        if (v >= 1008 && v <= 1017) {
            // Codes 1008 to 1017 become the ranks 1 to 10.
            const int32_t k = v - 1007;
            const int32_t r = OwnRank();
            // The last two digits of the own value plus one is the highest rank met. An own value
            // of 304 gives 4 + 1 = 5, so code 1012 (rank 5) is met and 1013 (rank 6) is not. An
            // own value of 0 meets none, not even rank 1.
            const bool met = k <= (r % 100) + 1 && r != 0;
            // Should a record carry several rank codes, the last one decides the text.
            rankLabel->SetText(ShopWindowText(met ? n::kModule20TextRankMet : n::kModule20TextRankUnmet) +
                               framework::FormatIndexedSafe(TextTable::GetTextById(kRankText), {std::to_string(k)}));
        }
        // A limitKind below 1 means the record has no purchase limit. Otherwise 1006 or 1007
        // selects the wording, filled with the remaining count first and the total second.
        if (record->limitKind < 1) {
            limitLabel->SetText("");
        } else if (v == 1007 || v == 1006) {
            limitLabel->SetText(
                framework::FormatIndexedSafe(TextTable::GetTextById(v == 1007 ? kLimitText1007 : kLimitText1006),
                                             {std::to_string(record->remaining), std::to_string(record->limitTotal)}));
        }
    }
}

// Starts a purchase by showing the count window with this cell's item; the order itself is not
// sent from here.
void Module20ShopCell::Buy(engine::GameObject*) {
    if (!item) return;
    Module20Runner::Instance()->InvokeLater(item);
    // Tells the mediator which cell to update once the purchase is done. It is passed as a handle,
    // which ApplyPurchase resolves and tests for null before use.
    framework::Send(framework::AppFacade::Instance(), Module20Mediator::PendingCell,
                    engine::Handle<Module20ShopCell>(this));
}

void Module20ShopCell::HookC() {
    for (auto& tag : tagIcons)
        if (tag) engine::Object::Destroy(tag->gameObject());
    // Build appends to this list, so it must be empty if the cell is built again, or the indices
    // would point at destroyed icons.
    tagIcons.clear();
    ListCell::HookC();
}

// ---------------------------------------------------------------- window

Module20Window::Module20Window() = default;
// Defined here and not in the header, where ScrollGrid is just declared: destroying the unique_ptr
// needs the complete type.
Module20Window::~Module20Window() = default;

void Module20Window::Start() {
    WindowBase::Start();
    // Registered before the request below, so that the mediator is there to receive the list.
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<Module20Mediator>(this));
    // SelectKind sends nothing while data is null, so with no list loaded yet the request goes out
    // from here.
    if (!data) {
        if (auto number = Module20Kinds::NumberOf(currentKind))
            framework::Send(framework::AppFacade::Instance(), Module20Note::RequestList, *number);
    }
}

void Module20Window::OnBuilt() {
    // A feature link that opened the window names the kind it shows first;
    // a name that is no kind leaves the first kind.
    if (!PendingLinks::Module20Text.empty()) {
        if (Module20Kinds::NumberOf(PendingLinks::Module20Text)) currentKind = PendingLinks::Module20Text;
        // Emptied after one use, so that the link does not choose the kind again at the next
        // opening.
        PendingLinks::Module20Text.clear();
    }
    Init(kWidth, kHeight);
    gameObject()->SetName(n::kModule20WindowName);
    engine::GameObject* root = contentRoot.get();
    amountIcon3 = UIFactory::CreateAtlasSprite(root, 55, -495, -0.01f, 3, 2);
    amountLabel3 = ShopWindowLabel(root, "", 75, -495, 2);
    amountLabel3->SetPivot(Pivot::Left);
    amountIcon2 = UIFactory::CreateAtlasSprite(root, 240, -495, -0.01f, 2, 2);
    amountLabel2 = ShopWindowLabel(root, "", 260, -495, 2);
    amountLabel2->SetPivot(Pivot::Left);
    module21Button = UIFactory::CreateWidget(root, ShopWindowText(n::kModule20TextModule21), 897, -495, 104, 50, 20);
    module21Button->onClick = uikit::UIObjectEventHandler::Callback(this, &Module20Window::OpenModule21);
    // These parts hang on the window's own object and not on the content root; the test keeps a
    // repeated build from making them twice.
    if (!tabBack1) {
        tabBack1 = UIFactory::CreateButton(gameObject(), n::kModule20TabBackSprite, 115, -545);
        tabBack1->SetDimensions(160, 30);
        tabBack1->SetDepth(1);
        tabBack2 = UIFactory::CreateButton(gameObject(), n::kModule20TabBackSprite, 300, -545);
        tabBack2->SetDimensions(160, 30);
        tabBack2->SetDepth(1);
        hintLabel = ShopWindowLabel(gameObject(), ShopWindowText(n::kModule20TextHint), 50, -465, 1);
        hintLabel->gameObject()->SetActive(false);
    }
    grid = std::make_unique<ui::ScrollGrid>(root, ui::ScrollGrid::HORIZONTAL, n::kModule20GridName, kClipX, kClipY,
                                            kClipW, kClipH);
    grid->SetupCells<Module20ShopCell>(kCellH, kCellW, 2, 1, kSpacing, kCellOffsetX);
    grid->SetLayout(kGridX, kGridY, kGridZ);
    grid->SetDepth(GetPanelDepth() + 1);
    grid->ResetList();
    // Must follow the creation of the grid: with data already loaded this leads straight to
    // ShowData, which can fill rows only when a grid exists.
    SelectKind(currentKind);
    ShowWallet();
}

// Makes a kind the current one and shows it from the loaded lists, or asks for its list, which
// ShowData draws when it arrives. The kind is stored even when nothing can be shown yet, because
// ShowData and Start read it later.
void Module20Window::SelectKind(const std::string& kind) {
    currentKind = kind;
    if (!data) return;
    const auto number = Module20Kinds::NumberOf(kind);
    if (!number) return;
    if (data->lists.count(*number)) {
        ShowData(data);
    } else {
        framework::Send(framework::AppFacade::Instance(), Module20Note::RequestList, *number);
    }
}

// Takes over a table as the new data and draws the list of currentKind, which need not be the kind
// that was asked for if another was selected in the meantime. A null table, an unknown kind or a
// table without that kind leaves the grid empty.
void Module20Window::ShowData(const std::shared_ptr<Module20ListData>& table) {
    if (!shortcutBar) {
        shortcutBar = UIFactory::AddChildComponent<ui::WindowShortcutBar>(contentRoot.get(), kBarX, kBarY, 0);
        shortcutBar->SetTarget(kShortcutGroup, currentKind);
    }
    // Emptied before the checks below, so that an early return does not leave the rows of the
    // previous kind on show.
    if (grid) grid->Reload({});
    data = table;
    if (!data) return;
    Module20Kinds::flag = data->flag == 1;
    const auto number = Module20Kinds::NumberOf(currentKind);
    if (!number) return;
    auto it = data->lists.find(*number);
    if (it == data->lists.end() || !grid) return;
    std::vector<engine::Value> rows;
    // The row holds the record pointer that SetRecordData unpacks. Cell and loaded list thus share
    // one record, and a count lowered by ApplyPurchase still holds when the kind is drawn again.
    for (const auto& r : it->second) rows.emplace_back(r);
    grid->Reload(std::move(rows));
}

// Called at build and again on each balance note. Without an own character record the labels keep
// their text.
void Module20Window::ShowWallet() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    if (!own) return;
    if (amountLabel3) amountLabel3->SetText(std::to_string(own->OwnBalances.value3));
    if (amountLabel2) amountLabel2->SetText(std::to_string(own->OwnBalances.value2));
}

// Lowers the bought record's remaining count locally, without asking for the list again. It needs
// both the pending cell and the pending order; a record with limitKind 0 has no count to lower.
void Module20Window::ApplyPurchase() {
    Module20ShopCell* cell = pendingCell.get();
    if (!cell || !cell->record || cell->record->limitKind == 0) return;
    // The order must be for the item the cell shows now, or another record's count would be
    // lowered.
    if (!pendingPurchase || pendingPurchase->itemId != cell->record->itemId) return;
    // With 5 remaining and an order of 2, the record is left with 3.
    cell->record->remaining -= pendingPurchase->count;
    cell->SetData(engine::Value(cell->record));
    // Once the cell is forgotten, another purchase-done note changes nothing until a new pending
    // cell is named.
    pendingCell = {};
}

void Module20Window::OpenModule21(engine::GameObject*) {
    framework::SoundFacade::PlayClick();
    // The same server switch the other openers of Module21's window test.
    if (ui::GameGlobals::Switch06) {
        framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                        framework::WindowOpenRequest{n::kModule20Module21Window, 0, 0, {}});
    } else {
        framework::services::ShowNotice(ShopWindowText(n::kModule20TextModule21Closed));
    }
}

void Module20Window::Close() {
    // A second call returns here, so the bundle is released and the mediator removed once for one
    // opening.
    if (!isOpen) return;
    // The kind is static and would outlive the window; reset, the next opening starts with the
    // first kind unless a link names another.
    currentKind = n::kModule20Kind1;
    // The cells' tags show pictures from the bundle released below, so the grid goes first.
    if (grid) {
        grid->Destroy();
        grid.reset();
    }
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule20Bundle, n::kModule20BundleFolder));
    WindowBase::Close();
    // The mediator was made with this window, so it must not go on receiving notes for it.
    framework::AppFacade::Instance().RemoveMediator(Module20Mediator::NAME);
}

// ---------------------------------------------------------------- mediator

Module20Mediator::Module20Mediator(Module20Window* window) : WindowMediator(NAME, window) {}

// Each name here has its branch in HandleNotification; a new note has to be added in both places.
std::vector<std::string> Module20Mediator::ListNotificationInterests() {
    return {OwnCharacterNote::OwnBalancesChanged.Name(), Module20Note::ListReceived.Name(), PendingCell.Name(),
            Module20Note::PendingPurchase.Name(), Module20Note::PurchaseDone.Name()};
}

void Module20Mediator::HandleNotification(framework::INotification& notification) {
    auto* window = Window();
    if (!window) return;
    if (OwnCharacterNote::OwnBalancesChanged.Matches(notification)) {
        window->ShowWallet();
    } else if (Module20Note::ListReceived.Matches(notification)) {
        if (const auto* body = framework::BodyOf(Module20Note::ListReceived, notification)) window->ShowData(*body);
    } else if (PendingCell.Matches(notification)) {
        // A body of another type clears the pending cell, so a later purchase-done note does not
        // touch an old one.
        const auto* cell = notification.Body().TryAs<engine::Handle<Module20ShopCell>>();
        window->pendingCell = cell ? *cell : engine::Handle<Module20ShopCell>();
    } else if (Module20Note::PendingPurchase.Matches(notification)) {
        // Likewise, a note without an order empties the stored one, and ApplyPurchase then returns
        // without a change.
        const auto* order = notification.Body().TryAs<Module20Order>();
        window->pendingPurchase = order ? std::optional<Module20Order>(*order) : std::nullopt;
    } else if (Module20Note::PurchaseDone.Matches(notification)) {
        // Uses the cell and order stored by the two branches above, so both notes must come before
        // this one.
        window->ApplyPurchase();
    }
}

}  // namespace features
