// The count window (Module20View) and the gift window (Module20GiftWindow).
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "features/module20/Module20Names.h"
#include "features/module20/Module20Windows.h"
#include "features/notes/OwnCharacterNotes.h"
#include "features/notes/SharedNotes.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "scene/services/CostCheck.h"
#include "ui/UIFactory.h"
#include "ui/notice/NoticeManager.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/InputField.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/NumberEntry.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/WidgetNames.h"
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

// Runs two reusable windows for a shop item: one to choose how many to buy, use or hand over, the
// other to send it as a gift. Both are opened through InvokeLater, which shows the window, stores
// the item and has ShowItem fill the widgets a moment later. Changes to the count lead to Refresh,
// which recomputes the total from the item's record. Their main buttons open a confirm dialog, and
// only its callback sends a notification for the proxy or another module. The gift window also has
// a mediator, present while it is open, for balance changes and for recipients picked from a list.
constexpr int32_t kExceedsRemainingText = 101029, kPlusTenText = 100929;

std::string Text(const char* key) { return TextTable::GetText(key); }
// The sprite name is the prefix with the number attached, so currency 3 gives the prefix followed
// by 3.
std::string CurrencySprite(int32_t currency) { return n::kModule20CurrencySpritePrefix + std::to_string(currency); }
void Notice(const std::string& text) { framework::services::ShowNotice(text); }

engine::Handle<uikit::UILabel> Label(engine::GameObject* parent, const std::string& text, int x, int y, int depth) {
    auto label = UIFactory::CreateLabel(parent, text, x, y, 100, 30, 20);
    label->SetDepth(depth);
    return label;
}

engine::Handle<uikit::UIAtlasSprite> Box(engine::GameObject* parent, const char* sprite, float x, float y, int w, int h,
                                         int depth) {
    auto box = UIFactory::CreateButton(parent, sprite, x, y);
    box->SetDimensions(w, h);
    box->SetDepth(depth);
    return box;
}

// Reads the leading number: "12ab" gives 12. Text without one, or a number too large for an int,
// makes stoi throw and gives 0.
int32_t ParseId(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        return 0;
    }
}

// The range check protects the index into kNameKeys; a currency outside 0 to 3 has no name.
std::string CurrencyName(int32_t currency) {
    if (currency < 0 || currency >= 4) return "";
    return TextTable::GetText(scene::CostCheck::kNameKeys[currency]);
}

template <class T>
ui::DialogCallback CountWindowsOneCall(T* target, void (T::*method)()) {
    ui::DialogCallback call;
    call += ui::DialogCallback::CallbackType(target, method);
    return call;
}

// The one place that holds the window's handle, shared by Instance, which creates the window, and
// Existing, which does not.
engine::Handle<Module20View>& ViewSlot() {
    static engine::Handle<Module20View> slot;
    return slot;
}

engine::Handle<Module20GiftWindow>& GiftSlot() {
    static engine::Handle<Module20GiftWindow> slot;
    return slot;
}

}  // namespace

// ---------------------------------------------------------------- count window

Module20View* Module20Runner::Instance() {
    if (!ViewSlot()) {
        engine::GameObject* go = engine::GameObject::Create(n::kModule20ViewObject).get();
        ViewSlot() = go->AddComponent<Module20View>();
    }
    return ViewSlot().get();
}

// For callers that want to reach the window only if there is one; the result is null before the
// first Instance call.
Module20View* Module20Runner::Existing() { return ViewSlot().get(); }

// Gives 0 for an unknown currency and while there is no local player, so anything with a price
// then counts as not affordable.
int64_t Module20View::OwnedOf(int32_t currency) {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    if (!own) return 0;
    switch (currency) {
        case 1:
            return own->OwnBalances.value1;
        case 2:
            return own->OwnBalances.value2;
        case 3:
            return own->OwnBalances.value3;
        default:
            return 0;
    }
}

// ShowItem is called by name 0.1 seconds after Show, and it skips any widget that is not there.
// The item has to be stored before that call comes.
void Module20View::InvokeLater(const Module20Item& shown) {
    Show();
    item = shown;
    Invoke(kShowItemMethod, 0.1f);
}

// The target is kept for Confirm, which writes the chosen count into it when the record asks for
// the object to be handed over.
void Module20View::InvokeLaterWithTarget(const Module20Item& shown,
                                         const std::shared_ptr<Module20HandOverTarget>& target) {
    handOverTarget = target;
    InvokeLater(shown);
}

// Builds the widgets without any item data; ShowItem and Refresh fill the empty labels and icons
// later.
void Module20View::OnBuilt() {
    Init(340, 510);
    SetBackgroundSprite(n::kModule20CountFrameSprite);
    engine::GameObject* root = contentRoot.get();
    Box(root, n::kModule20TitleSprite, 170, 25, 300, 30, 0);
    Label(root, Text(n::kModule20TextCountTitle), 145, 25, 1);
    Box(root, n::kModule20PanelSprite, 170, -185, 310, 370, 0);
    iconCell = UIFactory::AddChildComponent<ui::ItemIconCell>(root, 72, -60, 0);
    iconCell->ShowCountLabel(false);
    nameLabel = Label(root, "", 125, -40, 1);
    Box(root, n::kModule20DividerSprite, 170, -105, 270, 3, 1);
    infoLabel = Label(root, "", 35, -122, 1);
    infoLabel->SetPivot(Pivot::TopLeft);
    infoLabel->transform()->SetLocalPosition(Vector3(35, -122, 0));
    infoLabel->SetOverflowMethod(3);
    infoLabel->SetDimensions(275, 20);
    Box(root, n::kModule20PanelSprite, 170, -265, 290, 185, 1);
    Label(root, "", 35, -195, 2);
    unitCurrencyIcon = UIFactory::CreateAtlasSprite(root, 290, -190, -0.01f, 3, 2);
    unitPriceLabel = Label(root, "", 270, -195, 2);
    // The right pivot keeps the end of the price at x 270, next to the icon at 290, however many
    // digits it has. The position is set after the pivot so that it applies to the new anchor
    // point.
    unitPriceLabel->SetPivot(Pivot::Right);
    unitPriceLabel->transform()->SetLocalPosition(Vector3(270, -195, 0));
    Box(root, n::kModule20DividerSprite, 170, -215, 270, 3, 2);
    Label(root, Text(n::kModule20TextCountCaption), 36, -235, 2);
    // One handler serves the plus, minus and plus-ten buttons; OnCountButton tells them apart by
    // the names given here.
    auto onCount = uikit::UIObjectEventHandler::Callback(this, &Module20View::OnCountButton);
    plusButton =
        UIFactory::CreateIconCell(root, kPlusName, n::kModule20PlusSprite, n::kModule20PlusSprite,
                                  n::kModule20PlusSprite, 195, -268, onCount, n::kModule20CountIconAtlas, true);
    plusButton->SetSize(35, 35);
    plusButton->SetDepth(2);
    countField =
        ui::UIFactory::CreateNumberLabelView(root, ui::NumberLabelView::kObjectName, 95, 25, 77, -270,
                                             ui::NumberLabelView::GameDelegate(this, &Module20View::OnCountChanged));
    countField->SetInt(kMaxCount);
    minusButton =
        UIFactory::CreateIconCell(root, kMinusName, n::kModule20MinusSprite, n::kModule20MinusSprite,
                                  n::kModule20MinusSprite, 55, -268, onCount, n::kModule20CountIconAtlas, true);
    minusButton->SetSize(35, 35);
    minusButton->SetDepth(2);
    plusTenButton =
        UIFactory::CreateIconCell(root, kPlusTenName, n::kModule20PlusTenSprite, n::kModule20PlusTenSprite,
                                  n::kModule20PlusTenSprite, 265, -268, onCount, n::kModule20CountIconAtlas, true);
    plusTenButton->SetSize(90, 35);
    plusTenButton->SetDepth(2);
    auto plusTenCaption = Label(plusTenButton->gameObject(), TextTable::GetTextById(kPlusTenText), 0, 0, 3);
    plusTenCaption->SetPivot(Pivot::Center);
    plusTenCaption->transform()->SetLocalPosition(Vector3(0, 0, 0));
    Box(root, n::kModule20PanelSprite, 170, -325, 275, 30, 2);
    totalLabel = Label(root, "", 265, -325, 3);
    totalLabel->SetPivot(Pivot::Right);
    totalLabel->transform()->SetLocalPosition(Vector3(265, -325, 0));
    Label(root, Text(n::kModule20TextTotalCaption), 35, -325, 3);
    totalCurrencyIcon = UIFactory::CreateAtlasSprite(root, 285, -325, -0.01f, 3, 3);
    confirmButton = UIFactory::CreateWidget(root, Text(n::kModule20TextConfirm), 170, -410, 125, 60, 24);
    confirmButton->transform()->SetLocalPosition(Vector3(170, -410, -10));
    confirmButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module20View::Buy);
}

// The record is looked up afresh on each use and may be null, so callers check it or fall back to
// zeros.
Module20RecordPtr Module20View::Record() const { return item ? Module20RecordOf(*item) : nullptr; }

int32_t Module20View::Count() const { return countField ? countField->GetValue() : 0; }

// Fills the window for the stored item. Count and limit are set anew each time, because the same
// window object serves one item after another.
void Module20View::ShowItem() {
    if (!item) return;
    // A count of 0 would make the step 0 as well, and the plus and minus buttons would do nothing.
    if (item->count == 0) item->count = 1;
    if (iconCell) iconCell->SetData(item);
    if (nameLabel) nameLabel->SetText(ui::ItemUtil::ColoredNameById(item->IdText));
    if (infoLabel) infoLabel->SetText(item->description);
    if (countField) {
        // Puts the general limit back before the new count goes in, since the previous item may
        // have left a smaller one.
        countField->SetInt(kMaxCount);
        countField->SetValue(item->count);
    }
    // The item's own count becomes the step of plus and minus. It is read before the remaining
    // amount narrows the field.
    step = Count();
    const Module20RecordPtr record = Record();
    // A remaining amount below 1 sets no limit here; ClampToRemaining treats it the same way.
    if (record && record->remaining >= 1 && countField) countField->SetInt(record->remaining);
    if (unitPriceLabel) unitPriceLabel->SetText(std::to_string(record ? record->price : 0));
    Refresh();
}

// Recomputes total, icons and the affordable flag that Confirm reads. Without a record it shows a
// total of 0 in currency 0.
void Module20View::Refresh() {
    const Module20RecordPtr record = Record();
    const int32_t currency = record ? record->currency : 0;
    const int64_t price = record ? record->price : 0;
    // The count is widened before multiplying: 9999 times 300000 is 2999700000, more than 32 bits
    // can hold with a sign.
    const int64_t total = int64_t(Count()) * price;
    affordable = total <= OwnedOf(currency);
    if (totalLabel) totalLabel->SetText(std::to_string(total));
    if (unitCurrencyIcon) unitCurrencyIcon->SetSpriteName(CurrencySprite(currency));
    if (totalCurrencyIcon) totalCurrencyIcon->SetSpriteName(CurrencySprite(currency));
}

// Cuts the count back to what remains and says so. With 5 remaining and 8 entered, the notice
// names 5 and the field goes to 5; a second call then finds nothing to do.
void Module20View::ClampToRemaining() {
    const Module20RecordPtr record = Record();
    if (!record || record->remaining < 1 || !countField) return;
    if (countField->GetValue() > record->remaining) {
        Notice(framework::FormatIndexedSafe(TextTable::GetTextById(kExceedsRemainingText),
                                            {std::to_string(record->remaining)}));
        countField->SetValue(record->remaining);
    }
}

// Works out the new count, then limits it, then refreshes, so that the total belongs to the
// corrected count.
void Module20View::OnCountButton(engine::GameObject* clicked) {
    if (!clicked || !countField) return;
    const std::string& name = clicked->name();
    int32_t value = countField->GetValue();
    if (name == kPlusName) {
        value += step;
    } else if (name == kMinusName) {
        // Keeps the count above zero. With a step of 20, a count of 50 goes to 30, then to 10, and
        // stays there.
        if (value > step) value -= step;
    } else if (name == kPlusTenName) {
        value += 10;
    } else {
        return;
    }
    countField->SetValue(value);
    ClampToRemaining();
    Refresh();
}

// Typed counts take the same two steps as the buttons, the limit before the total.
void Module20View::OnCountChanged() {
    ClampToRemaining();
    Refresh();
}

// Checks that there is something to buy and asks; nothing is sent from here. Confirm sends once
// the player agrees.
void Module20View::Buy(engine::GameObject*) {
    const Module20RecordPtr record = Record();
    if (!item || !record) return;
    const int32_t count = Count();
    if (count == 0) {
        Notice(Text(n::kModule20TextZeroCount));
        return;
    }
    const std::string coloured = ui::ItemUtil::ColoredNameById(item->IdText);
    // The pieces are total price, currency name, coloured item name and count, in the order in
    // which the format text numbers them. Three items at 200 each put 600 in first place.
    const std::string message = framework::FormatIndexedSafe(
        Text(n::kModule20TextConfirmFormat), {std::to_string(int64_t(count) * record->price),
                                              CurrencyName(record->currency), coloured, std::to_string(count)});
    ui::ConfirmDialog::Instance()->Show(message, CountWindowsOneCall(this, &Module20View::Confirm),
                                        Text(n::kModule20TextConfirmTitle) + coloured, {}, 0, false, 24, 400, 250);
}

// Reads record and count again, since they may have changed while the dialog was open. The
// record's flags are tested in a fixed order and the first that applies decides, so the purchase
// at the end is for records with none of them.
void Module20View::Confirm() {
    const Module20RecordPtr record = Record();
    if (!item || !record) return;
    const int32_t count = Count();
    // Direct use sends the item id alone; the chosen count plays no part.
    if (record->useDirect) {
        framework::Send(framework::AppFacade::Instance(), Module20Note::SendMsg0455, ParseId(item->IdText));
        Close();
        return;
    }
    // Here the item itself, carrying the chosen count, goes to the receiver of CountChosen, and no
    // purchase is sent.
    if (record->handOver) {
        item->count = count;
        framework::Send(framework::AppFacade::Instance(), Module25Shared::CountChosen, item);
        Close();
        return;
    }
    // Like the case above, but the count goes into the target given to InvokeLaterWithTarget,
    // which may be null.
    if (record->handOverObject) {
        if (handOverTarget) handOverTarget->count = count;
        framework::Send(framework::AppFacade::Instance(), Module20OtherNotes::Module23CountChosen, handOverTarget);
        Close();
        return;
    }
    // The last field is the recipient, which stays empty for a purchase; the gift window fills it.
    Module20Order order{record->kind, ParseId(item->IdText), count, ""};
    // Announces orders with a limit before the purchase itself goes out, so a listener knows the
    // order by the time a reply comes.
    if (record->limitKind >= 1) framework::Send(framework::AppFacade::Instance(), Module20Note::PendingPurchase, order);
    // Only this kind is checked against the balance here; other kinds are sent without that check.
    // The window stays open after the notice, so the count can be lowered.
    if (record->kind == Module20Kinds::kCheckedKind && !affordable) {
        Notice(Text(n::kModule20TextShortOfAmount));
        return;
    }
    framework::Send(framework::AppFacade::Instance(), Module20Note::SendMsg0191, order);
    // The window stays open until the purchase's reply closes it.
    if (!startFlag) Close();
}

void Module20View::Close() {
    // A second call does nothing, so the atlas is not released twice for one closing.
    if (!isOpen) return;
    // The count buttons let go of their looks before their atlas goes.
    for (const engine::Handle<ui::IconCell>& button : {plusButton, minusButton, plusTenButton}) {
        // A button that was never built is skipped; for the others the icon drops its atlas first
        // and then the load record is released.
        if (!button) continue;
        if (uikit::UIAtlasSprite* icon = button->GetIcon()) icon->SetAtlas(nullptr);
        button->ReleaseLoadRecord();
    }
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule20CountIconAtlas, ui::widgets::kAtlasBundleFolder));
    WindowBase::Close();
}

// ---------------------------------------------------------------- gift window

Module20GiftWindow* Module20GiftWindow::Instance() {
    // Works like the count window's Instance: one object is created when needed and reused for
    // later gifts.
    if (!GiftSlot()) {
        engine::GameObject* go = engine::GameObject::Create(n::kModule20GiftObject).get();
        GiftSlot() = go->AddComponent<Module20GiftWindow>();
    }
    return GiftSlot().get();
}

Module20GiftWindow* Module20GiftWindow::Existing() { return GiftSlot().get(); }

int64_t Module20GiftWindow::OwnedOf(int32_t currency) {
    // Currency 2 owns nothing here (the whole total shows as missing).
    return currency == 2 ? 0 : Module20View::OwnedOf(currency);
}

void Module20GiftWindow::InvokeLater(const Module20Item& shown) {
    // The window object stays for the run; each opening registers the
    // mediator its close removes.
    auto& facade = framework::AppFacade::Instance();
    // The check avoids a second registration when the window is asked to show another item while
    // still open.
    if (!facade.RetrieveMediator(Module20GiftMediator::NAME))
        facade.RegisterMediator(std::make_shared<Module20GiftMediator>(this));
    Show();
    item = shown;
    Invoke(kShowItemMethod, 0.1f);
}

// Builds the widgets without item data, as in the count window. The count field calls Refresh
// directly, so a changed count only updates the cost lines.
void Module20GiftWindow::OnBuilt() {
    Init(360, 422);
    SetBackgroundSprite(n::kModule20CountFrameSprite);
    engine::GameObject* root = contentRoot.get();
    Box(root, n::kModule20PanelSprite, 183, -140, 324, 290, 0);
    Box(root, n::kModule20DividerSprite, 185, -100, 300, 2, 1);
    Label(root, Text(n::kModule20TextRecipient), 45, -125, 1);
    Label(root, Text(n::kModule20TextGiftCount), 45, -198, 1);
    Label(root, Text(n::kModule20TextGiftCost), 45, -240, 1);
    nameLabel = Label(root, "", 120, -50, 1);
    nameLabel->SetPivot(Pivot::Left);
    iconCell = UIFactory::AddChildComponent<ui::ItemIconCell>(root, 72, -52, 0);
    iconCell->ShowCountLabel(false);
    currencyIcon = UIFactory::CreateAtlasSprite(root, 95, -235, -0.01f, 0, 1);
    recipientField = UIFactory::CreateInputField(root, 85, -115, 130, 25);
    // Each edit goes to OnRecipientChanged, which has the name checked a little later.
    recipientField->changeHandler =
        uikit::UIObjectEventHandler::Callback([this](engine::GameObject*) { OnRecipientChanged(); });
    warningLabel = Label(root, Text(n::kModule20TextNotFriend), 85, -160, 1);
    warningLabel->SetPivot(Pivot::Left);
    // Hidden at first; CheckRecipient and OnEntryChosen decide from then on whether it shows.
    warningLabel->gameObject()->SetActive(false);
    pickerButton = UIFactory::CreateWidget(root, Text(n::kModule20TextPicker), 280, -125, 125, 60, 24);
    pickerButton->transform()->SetLocalPosition(Vector3(280, -125, -10));
    pickerButton->gameObject()->SetName(n::kModule20PickerButtonName);
    // The picker gets the button's name. The chosen entry comes back as a notification, through
    // Module20GiftMediator to OnEntryChosen.
    pickerButton->onClick = uikit::UIObjectEventHandler::Callback(
        [](engine::GameObject* button) { Module20Neighbours().OpenModule75Picker(button ? button->name() : ""); });
    countField =
        ui::UIFactory::CreateNumberLabelView(root, ui::NumberLabelView::kObjectName, 130, 25, 85, -198,
                                             ui::NumberLabelView::GameDelegate(this, &Module20GiftWindow::Refresh));
    countField->SetInt(Module20View::kMaxCount);
    totalLabel = Label(root, "", 110, -240, 1);
    totalLabel->SetPivot(Pivot::Left);
    shortageLabel = Label(root, "", 85, -265, 1);
    shortageLabel->SetPivot(Pivot::Left);
    confirmButton = UIFactory::CreateWidget(root, Text(n::kModule20TextSend), 180, -325, 125, 60, 24);
    confirmButton->transform()->SetLocalPosition(Vector3(180, -325, -10));
    confirmButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module20GiftWindow::Send);
}

int32_t Module20GiftWindow::Count() const { return countField ? countField->GetValue() : 0; }

std::string Module20GiftWindow::RecipientText() const { return recipientField ? recipientField->GetText() : ""; }

// Each item starts with a count of 1, whatever count it carries itself. Refresh comes last because
// it reads the count field.
void Module20GiftWindow::ShowItem() {
    if (!item) return;
    if (iconCell) iconCell->SetData(item);
    if (nameLabel) nameLabel->SetText(ui::ItemUtil::ColoredNameById(item->IdText));
    if (countField) countField->SetValue(1);
    Refresh();
}

// Called for a new item, a changed count and a changed balance. The last can arrive before an item
// is set, so a missing record leaves the labels as they are.
void Module20GiftWindow::Refresh() {
    const Module20RecordPtr record = item ? Module20RecordOf(*item) : nullptr;
    if (!record) return;
    const int64_t price = record->price;
    const int64_t owned = OwnedOf(record->currency);
    const int64_t total = int64_t(Count()) * price;
    if (shortageLabel)
        shortageLabel->SetText(price <= owned ? ""
                                              : framework::FormatIndexedSafe(
                                                    Text(n::kModule20TextShortage),
                                                    {CurrencyName(record->currency), std::to_string(total - owned)}));
    // The owned amount stands in brackets with its own colour: a price of 200, a count of 3 and
    // 1000 owned give "600 [00ff00](1000)[-]".
    if (totalLabel)
        totalLabel->SetText(std::to_string(total) + " " + (price > owned ? "[ff0000]" : "[00ff00]") + "(" +
                            std::to_string(owned) + ")[-]");
    if (currencyIcon) currencyIcon->SetSpriteName(CurrencySprite(record->currency));
}

// The check reads the field when it runs, not when it is requested, so after quick typing it sees
// the text as it then stands.
void Module20GiftWindow::OnRecipientChanged() { Invoke(kCheckMethod, 0.1f); }

// Shows the warning unless the name equals that of one of the player's entries. It only informs:
// neither Send nor SendConfirmed asks for its outcome.
void Module20GiftWindow::CheckRecipient() {
    if (!warningLabel) return;
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    // Has to be a named object, because entries refers to it when there is no local player.
    const std::vector<framework::Module75Data> empty;
    const auto& entries = own ? own->PlayerEntries : empty;
    // Without any entry nobody can be confirmed.
    if (entries.empty()) {
        warningLabel->gameObject()->SetActive(true);
        return;
    }
    // The whole trimmed text is the name; an empty one names nobody.
    std::string text = RecipientText();
    const auto first = text.find_first_not_of(" \t");
    // Cuts spaces and tabs at both ends. For "  abc " the first kept position is 2 and the last 4,
    // so 3 characters remain; text of blanks alone becomes empty.
    text = first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t") - first + 1);
    // The comparison is exact, including upper and lower case.
    const bool known = !text.empty() && std::any_of(entries.begin(), entries.end(),
                                                    [&](const framework::Module75Data& e) { return e.Name == text; });
    warningLabel->gameObject()->SetActive(!known);
}

// Takes over a picked entry and closes the picker. The warning is decided by the entry's id here,
// while typed text is looked up by name.
void Module20GiftWindow::OnEntryChosen(const framework::Module75Data& entry) {
    if (recipientField) recipientField->SetText(entry.Name);
    Module20Neighbours().CloseModule75Picker();
    if (warningLabel) warningLabel->gameObject()->SetActive(Module20Neighbours().Module75Member(entry.Id) == 0);
}

// Checks recipient and count, then asks. As in the count window, nothing goes out before the
// dialog is confirmed.
void Module20GiftWindow::Send(engine::GameObject*) {
    const Module20RecordPtr record = item ? Module20RecordOf(*item) : nullptr;
    if (!record) return;
    if (RecipientText().empty()) {
        Notice(Text(n::kModule20TextNoRecipient));
        return;
    }
    if (Count() == 0) {
        Notice(Text(n::kModule20TextZeroCount));
        return;
    }
    const std::string cost = framework::FormatIndexedSafe(
        Text(n::kModule20TextGiftCostFormat), {std::to_string(int64_t(Count()) * record->price), CurrencyName(3),
                                               ui::ItemUtil::ColoredNameById(item->IdText), std::to_string(Count())});
    // The finished cost sentence becomes the first piece of the outer text and the recipient the
    // second.
    const std::string message = framework::FormatIndexedSafe(Text(n::kModule20TextGiftFormat), {cost, RecipientText()});
    ui::ConfirmDialog::Instance()->Show(message, CountWindowsOneCall(this, &Module20GiftWindow::SendConfirmed), "", {},
                                        0, false, 24, 400, 250);
}

// Uses item, count and recipient as they are when the dialog is confirmed. Unlike a purchase, a
// gift closes the window right after sending, without waiting for a reply.
void Module20GiftWindow::SendConfirmed() {
    const Module20RecordPtr record = item ? Module20RecordOf(*item) : nullptr;
    if (!record) return;
    framework::Send(framework::AppFacade::Instance(), Module20Note::SendMsg0189,
                    Module20Order{record->kind, ParseId(item->IdText), Count(), RecipientText()});
    Close();
}

// Removes the mediator that InvokeLater registered, so the next opening registers a new one. When
// the window is not open nothing happens.
void Module20GiftWindow::Close() {
    if (!isOpen) return;
    WindowBase::Close();
    framework::AppFacade::Instance().RemoveMediator(Module20GiftMediator::NAME);
}

Module20GiftMediator::Module20GiftMediator(Module20GiftWindow* window) : WindowMediator(NAME, window) {}

// Two notifications can bring a picked entry; both are listed here and handled alike.
std::vector<std::string> Module20GiftMediator::ListNotificationInterests() {
    return {OwnCharacterNote::OwnBalancesChanged.Name(), EntryChosen.Name(), EntryChosenB.Name()};
}

// A new balance changes the owned amount and its colour, so the cost lines are redrawn. A picked
// entry is used only if the body really holds one.
void Module20GiftMediator::HandleNotification(framework::INotification& notification) {
    auto* window = Window();
    if (!window) return;
    if (OwnCharacterNote::OwnBalancesChanged.Matches(notification)) {
        window->Refresh();
    } else if (EntryChosen.Matches(notification) || EntryChosenB.Matches(notification)) {
        if (const auto* entry = notification.Body().TryAs<framework::Module75Data>()) window->OnEntryChosen(*entry);
    }
}

}  // namespace features
