/*
 * Builds three forms, one for writing a post, one for exchanging two kinds of amount and one for
 * an option with a number, and turns their input into facade notifications. Input is checked here
 * before a request goes out, and a refusal ends in a notice. Remaining and total counts come from
 * Module65Data; the exchange form's mediator redraws balances or limits when a notification says
 * they changed. The settings form writes its option and number to the store on closing, and only
 * if one differs. Both of these forms use the same mediator name, so the order of registering and
 * removing matters.
 */
#include "features/module65/Module65FormWindows.h"

#include <charconv>
#include <regex>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Transform.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemRecords.h"
#include "features/module65/Module65Data.h"
#include "features/module65/Module65Names.h"
#include "features/module65/Module65Records.h"
#include "features/names/FeatureNames.h"
#include "features/text/IndexedFormat.h"
#include "features/text/TextFilter.h"
#include "features/windows/FeatureNotice.h"
#include "features/windows/WindowWidgets.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/InputField.h"
#include "ui/widgets/NumberEntry.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::AppFacade;
using framework::TextTable;
using ui::UIFactory;

// ---- the post window
constexpr int32_t kPostW = 370, kPostH = 484;
constexpr int32_t kPostTitleText = 110263, kPostTitleCaptionText = 110264, kPostTextCaptionText = 110265;
constexpr int32_t kPostConfirmSecondText = 8;
// The kind of post, sent under the Alpha key; everything else in the two requests is built the
// same way.
constexpr int32_t kPlainPost = 1, kItemPost = 2;
// ---- the exchange window
constexpr int32_t kExchangeW = 370, kExchangeH = 405, kExchangeDepth = 3400;
// Starting amounts of the two entries. They are stored in the views before those are built and
// applied by HideLabel1 and HideLabel2.
constexpr int32_t kFirstStart = 100, kSecondStart = 1;
// ---- the settings window
constexpr int32_t kSettingsW = 277, kSettingsH = 260;
constexpr int32_t kSettingsDescText = 100680, kSettingsHintText = 100681;
// ---- shared
const engine::Color kBrown{96.0f / 255, 36.0f / 255, 0, 1};

std::string FormWindowsText(int32_t id) { return TextTable::GetTextById(id); }
std::string FormWindowsText(const char* key) { return TextTable::GetText(key); }
void FormWindowsNote(const char* name, engine::Value body = {}) {
    AppFacade::Instance().SendNotification(name, std::move(body));
}

// Creation takes whole coordinates, so a fraction is cut off there. A named label gets its
// position again from the floats, together with the parent's next widget depth; an unnamed one
// keeps what creation gave it.
engine::Handle<uikit::UILabel> Label(engine::GameObject* parent, const std::string& text, float x, float y,
                                     int fontSize = 20, const char* name = nullptr) {
    auto label = UIFactory::CreateLabel(parent, text, int(x), int(y), 100, 30, fontSize);
    if (name) {
        label->SetDepth(uikit::UITools::NextWidgetDepth(parent));
        label->gameObject()->SetName(name);
        label->transform()->SetLocalPosition(Vector3(x, y, 0));
    }
    return label;
}

// A width of 0 keeps the size the sprite was created with, and a negative depth keeps its depth;
// the exchange form's small icons use both.
engine::Handle<uikit::UIAtlasSprite> Sprite(engine::GameObject* parent, const char* sprite, float x, float y, int w,
                                            int h, int32_t depth = -1) {
    auto s = UIFactory::CreateButton(parent, sprite, x, y);
    if (w > 0) s->SetDimensions(w, h);
    if (depth >= 0) s->SetDepth(depth);
    return s;
}

engine::Handle<ui::SpriteButton> Button(engine::GameObject* parent, const std::string& caption, const char* name,
                                        int32_t x, int32_t y, int32_t w, int32_t h,
                                        uikit::UIObjectEventHandler::Callback onClick) {
    auto b = UIFactory::CreateWidget(parent, caption, 0, 0, 125, 60, 24);
    b->SetPosition(x, y, -10);
    b->SetSize(w, h);
    b->gameObject()->SetName(name);
    b->SetLabelEffect(0, kBrown.r, kBrown.g, kBrown.b, kBrown.a);
    b->onClick = std::move(onClick);
    return b;
}

engine::Handle<ui::GameSprite> Image(engine::GameObject* parent, const char* image, float x, float y) {
    return UIFactory::CreateSprite(
        parent, framework::AssetPaths::BundlePathMapped(n::kModule65ImageFolder, image, n::kModule65ImageExtension), x,
        y, 0, 1, 1);
}

// Cuts whitespace at both ends: "  ab " has its first other character at 2 and its last at 3,
// which leaves "ab". Blank text returns early, so the second search is sure to find something.
std::string Trimmed(const std::string& text) {
    const char* space = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// A whole int32, or nothing for another text.
std::optional<int32_t> ParseInt32(const std::string& text) {
    // The whole text has to be the number: "12a" stops before the end and gives nothing, and so
    // does "3000000000", which is out of range. A leading minus is read, a leading plus or space
    // is not.
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

// Null while there is no own player, which callers treat as balances of 0. The pointer leads into
// the player's record, so fetch it anew for each use instead of keeping it.
const framework::OwnBalances* Purse() {
    auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? &own->OwnBalances : nullptr;
}

std::string ShownText(const ui::InputField* input) { return InputText(input); }

}  // namespace

// ================================================================ post

void Module65PostWindow::BuildLayout() {
    Init(kPostW, kPostH);
    // Without a content root the widgets hang on the window object itself; the other two layouts
    // fall back the same way.
    engine::GameObject* root = contentRoot ? contentRoot.get() : gameObject();
    windowTitle = Label(root, FormWindowsText(kPostTitleText), 152, 16, 23);
    titleCaption = Label(root, FormWindowsText(kPostTitleCaptionText), 33, -27);
    titleCaption->SetEffectStyle(0);
    textCaption = Label(root, FormWindowsText(kPostTextCaptionText), 33, -86);
    textCaption->SetEffectStyle(0);
    titleBar = Sprite(root, n::kModule65ListHeaderSprite, 181, 20, 281, 32);
    titleBar->SetSpriteType(uikit::UISpriteType::Sliced);
    panel = Sprite(root, n::kModule65ListPanelSprite, 184, -205, 334, 396);
    panel->SetSpriteType(uikit::UISpriteType::Sliced);
    option1Label = Label(root, FormWindowsText(n::kModule65TextOption1), 30, -300, 20, n::kModule65OptionAName);
    option1Label->SetEffectStyle(0);
    option2Label = Label(root, FormWindowsText(n::kModule65TextOption2), 30, -360, 20, n::kModule65OptionBName);
    option2Label->SetEffectStyle(0);
    titleInput = UIFactory::CreateInputField(root, 0, 0, 100, 30);
    titleInput->SetPosition(31, -39, 0);
    titleInput->SetSize(312, 30);
    // The hint is set as the input's text, so TitleRefusal has to recognise it by the same text
    // key. Changing the key in one place alone would let the untouched hint pass as a title; the
    // text input and SendPost are tied in the same way.
    titleInput->SetInitialText(FormWindowsText(n::kModule65TextTitleHint));
    titleInput->maxLength = kTitleLimit;
    textInput = UIFactory::CreateInputFieldB(root, 0, 0, 100, 30);
    textInput->SetPosition(31, -102, 0);
    textInput->SetSize(312, 150);
    textInput->SetInitialText(FormWindowsText(n::kModule65TextTextHint));
    // Read once, at the build: a later change of the limit reaches the next window, not an open
    // one.
    textInput->maxLength = Module65Data::InputLimit;
    const std::string caption = FormWindowsText(n::kModule65TextPostButton);
    plainButton = Button(root, caption, n::kModule65PostPlainName, 301, -299, 87, 49,
                         uikit::UIObjectEventHandler::Callback(this, &Module65PostWindow::PostPlain));
    itemButton = Button(root, caption, n::kModule65PostItemName, 301, -362, 87, 49,
                        uikit::UIObjectEventHandler::Callback(this, &Module65PostWindow::PostWithItem));
}

// Gives the text key of the notice to show, or null for an accepted title. The first failing test
// decides the notice: a title of one space is reported as forbidden, not as empty, because
// whitespace is tested first.
const char* Module65PostWindow::TitleRefusal(const std::string& title) {
    // A space is refused here too, with or without the chat's word lists.
    if (title.find_first_of(" \t\r\n\f\v") != std::string::npos || TextRefused(title, true, 0))
        return n::kModule65TextTitleForbidden;
    const std::string trimmed = Trimmed(title);
    // The masked form serves for comparison only. Any difference means that something in the title
    // was masked, and the title is then refused instead of being sent in its masked form.
    const std::string filtered = TextMasked(trimmed, 0);
    if (filtered != trimmed) return n::kModule65TextWordsForbidden;
    // An untouched input counts as empty. The hint is trimmed as well, so that both sides of the
    // comparison have the same form.
    if (filtered.empty() || filtered == Trimmed(FormWindowsText(n::kModule65TextTitleHint)))
        return n::kModule65TextTitleEmpty;
    return nullptr;
}

bool Module65PostWindow::TitleAccepted() const {
    if (const char* refusal = TitleRefusal(ShownText(titleInput.get()))) {
        ShowNotice(FormWindowsText(refusal));
        return false;
    }
    return true;
}

// Does not test the title itself: both button handlers call TitleAccepted before anything can lead
// here. The inputs are read at this moment, not when the button was pressed.
void Module65PostWindow::SendPost(int32_t kind) const {
    // An input never typed into shows its hint, which is no text of the
    // post: sent as it stands, a post without a text would carry the hint's
    // sentence as if the player had written it.
    std::string text = ShownText(textInput.get());
    // Compared as a whole, so a text that merely contains the hint is sent unchanged.
    if (text == FormWindowsText(n::kModule65TextTextHint)) text.clear();
    Module65Body body{{Module65Keys::TextA, ShownText(titleInput.get())},
                      {Module65Keys::TextB, std::move(text)},
                      {Module65Keys::Alpha, kind}};
    FormWindowsNote(Module65Notes::RequestMsg0158, std::move(body));
}

void Module65PostWindow::PostPlain(engine::GameObject*) {
    if (TitleAccepted()) SendPost(kPlainPost);
}

// Posts at once when the catalog gives the item with a count other than 0. Otherwise a dialog asks
// first, and its confirmation leads to the same SendItemPost; closing it without confirming sends
// nothing from here.
void Module65PostWindow::PostWithItem(engine::GameObject*) {
    if (!TitleAccepted()) return;
    const std::string id = std::to_string(n::kModule65PostItemId);
    ItemPtr item = ItemCatalog::Instance().CreateItem(id);
    if (item && item->count != 0) return SendItemPost();
    ui::DialogCallback confirm;
    confirm += engine::Callback<void()>(this, &Module65PostWindow::SendItemPost);
    // The question carries the item's valueA and its coloured name; without an item from the
    // catalog the number is 0.
    const std::string text =
        FormatIndexedSafe(FormWindowsText(n::kModule65TextPostConfirm),
                          {std::to_string(item ? item->valueA : 0), ui::ItemUtil::ColoredNameById(id)});
    ui::ConfirmDialog::Instance()->Show(text, std::move(confirm), FormWindowsText(kPostConfirmSecondText), {}, 0, false,
                                        24, 400, 250);
}

// Reached directly or through the dialog, and the request is the same, so it does not tell the
// receiver which way was taken.
void Module65PostWindow::SendItemPost() { SendPost(kItemPost); }

// ================================================================ exchange

std::vector<std::string> Module65ExchangeMediator::ListNotificationInterests() {
    return {Module65Notes::ReplyNoticeA, Module65Notes::TotalsChanged};
}

void Module65ExchangeMediator::HandleNotification(framework::INotification& notification) {
    Module65ExchangeWindow* w = Window();
    // The settings window registers this mediator without a window; every notification then ends
    // here.
    if (!w) return;
    if (notification.Name() == Module65Notes::ReplyNoticeA)
        w->ShowOwnAmounts();
    else if (notification.Name() == Module65Notes::TotalsChanged)
        w->ShowLimits();
}

// Rounds to the nearest step, a half going up, and then holds the result between the two bounds.
// Were the step 100, 149 would give 100 and 150 would give 200, before the bounds apply.
int32_t Module65ExchangeWindow::RoundFirst(int32_t value) {
    // Worked out in 64 bits, since adding half a step to a value near the int32 maximum would
    // overflow.
    const int64_t rounded = (int64_t{value} + kStepFirst / 2) / kStepFirst * kStepFirst;
    if (rounded > kMinFirst && rounded < kMaxFirst) return int32_t(rounded);
    return rounded <= kMinFirst ? kMinFirst : kMaxFirst;
}

void Module65ExchangeWindow::OnBuilt() {
    ApplyPanelDepth(kExchangeDepth);
    // Registered before the layout is built, because the layout's last step requests the state and
    // the mediator has to be listening when the answer is announced.
    mediator = std::make_shared<Module65ExchangeMediator>(this);
    AppFacade::Instance().RegisterMediator(mediator);
    Init(kExchangeW, kExchangeH);
    BuildLayout();
}

void Module65ExchangeWindow::BuildLayout() {
    engine::GameObject* root = contentRoot ? contentRoot.get() : gameObject();
    // Frames and icons hang on the background object, if there is one, while labels, entries and
    // buttons hang on the content root.
    engine::GameObject* back = GetBackgroundObject() ? GetBackgroundObject() : gameObject();
    titleBar = Sprite(root, n::kModule65ListHeaderSprite, 190, 20, 345, 36, 1);
    titleImage = Image(root, n::kModule65ExchangeTitleImage, 185, 20);
    titleImage->SetDimensions(122, 26);
    titleImage->SetDepth(2);
    panel = Sprite(back, n::kModule65ListPanelSprite, 189, -205, 330, 370, 0);
    innerPanel = Sprite(back, n::kModule65ListInnerSprite, 189, -130, 310, 150, 1);
    amountFrame1 = Sprite(back, n::kModule65ListLineSprite, 110, -364, 145, 25);
    // A child of its frame, so -55 counts from the frame's own position and the icon moves along
    // with it.
    amountIcon1 = Sprite(amountFrame1->gameObject(), n::kModule65ListIconSprite, -55, 0, 0, 0);
    amountFrame2 = Sprite(back, n::kModule65ListLineSprite, 270, -364, 145, 25);
    amountIcon2 = Sprite(amountFrame2->gameObject(), n::kModule65ListIconSprite, -55, 0, 0, 0);
    icon1 = Image(back, n::kModule65ExchangeIconA, 79, -239);
    icon1->SetDepth(1);
    icon2 = Image(back, n::kModule65ExchangeIconB, 79, -289);
    icon2->SetDepth(1);
    descriptionLabel = Label(root, "", 40, -75, 20, n::kModule65DescriptionName);
    descriptionLabel->SetDimensions(295, 140);
    descriptionLabel->SetOverflowMethod(0);
    descriptionLabel->SetSpacingY(5);
    descriptionLabel->SetEffectStyle(0);
    // The description comes from the configuration table, not from the text table; with no string
    // at that path the label stays empty.
    descriptionLabel->SetText(
        ui::ConfigPath::GetString(Module65Data::GetTable(), n::kModule65ExchangeTextPath).value_or(""));
    hiddenLabel = Label(root, "", 210, -150, 20, n::kModule65HiddenName);
    hiddenLabel->gameObject()->SetActive(false);
    // The button beside this entry does not exchange anything: it passes its click on to the
    // entry, and ExchangeFirst runs when the entry calls back.
    amountView1 =
        ui::UIFactory::CreateNumberLabelView(root, ui::NumberLabelView::kObjectName, 120, 30, 120, -191,
                                             engine::Callback<void()>(this, &Module65ExchangeWindow::ExchangeFirst));
    amountView1->SetInt(kMaxFirst);
    // Stored as plain data here, because the entry's label may not exist yet; HideLabel1 applies
    // it once the entry reports that it is built.
    amountView1->value = kFirstStart;
    amountView1->onBuilt += engine::Callback<void()>(this, &Module65ExchangeWindow::HideLabel1);
    // Stands where the player would expect the amount: it shows used and total counts, while the
    // entry's own label is moved out of the way by HideLabel1.
    usageLabel1 = Label(root, "", 180, -191, 20, n::kModule65UsageAName);
    usageLabel1->SetDimensions(111, 20);
    usageLabel1->SetOverflowMethod(0);
    usageLabel1->SetPivot(4);
    // Placed after the pivot is chosen, so that the given point is where the label's transform
    // ends up.
    usageLabel1->transform()->SetLocalPosition(Vector3(180, -191, 0));
    usageLabel1->SetDepth(10);
    usageLabel2 = Label(root, "", 180, -239, 20, n::kModule65UsageBName);
    usageLabel2->SetDimensions(111, 20);
    usageLabel2->SetOverflowMethod(0);
    usageLabel2->SetPivot(4);
    usageLabel2->transform()->SetLocalPosition(Vector3(180, -239, 0));
    usageLabel2->SetDepth(10);
    amountView2 =
        ui::UIFactory::CreateNumberLabelView(root, ui::NumberLabelView::kObjectName, 120, 30, 120, -240,
                                             engine::Callback<void()>(this, &Module65ExchangeWindow::ExchangeSecond));
    amountView2->SetInt(kMaxSecond);
    amountView2->value = kSecondStart;
    amountView2->onBuilt += engine::Callback<void()>(this, &Module65ExchangeWindow::HideLabel2);
    const std::string caption = FormWindowsText(n::kModule65TextExchangeButton);
    keypadButton1 = Button(root, caption, n::kModule65KeypadAName, 294, -190, 80, 47,
                           uikit::UIObjectEventHandler::Callback(this, &Module65ExchangeWindow::OpenKeypad1));
    keypadButton2 = Button(root, caption, n::kModule65KeypadBName, 294, -239, 80, 47,
                           uikit::UIObjectEventHandler::Callback(this, &Module65ExchangeWindow::OpenKeypad2));
    ownAmountLabel0 = Label(root, "", 73, -315, 20, n::kModule65OwnAmountAName);
    ownAmountLabel3 = Label(root, "", 232, -315, 20, n::kModule65OwnAmountBName);
    optionToggle = UIFactory::CreateGroupedToggle(root, FormWindowsText(n::kModule65TextExchangeOption), 50, -279);
    // The limits come with the reply to the state request: shown before
    // it, stale ones would lower the starting amounts for good.
    ShowOwnAmounts();
    FormWindowsNote(Module65Notes::RequestCommand10100626);
}

void Module65ExchangeWindow::ShowOwnAmounts() {
    // A notification can arrive while the layout is not built yet; there is nothing to fill then.
    if (!ownAmountLabel0) return;
    const framework::OwnBalances* purse = Purse();
    // Shows value4 alone, while ExchangeFirst measures against value4 and value3 together. An
    // exchange can therefore pass although the number shown is smaller than the amount.
    ownAmountLabel0->SetText(std::to_string(purse ? purse->value4 : 0));
    if (ownAmountLabel3) ownAmountLabel3->SetText(std::to_string(purse ? purse->value1 : 0));
}

// Lowers the entries to what remains but does not raise them again, so an entry cut to 0 stays
// there until the player enters a new amount. The counts arrive as remaining and total, and the
// label wants the used part: a total of 500 with 380 remaining shows 120 and 500.
void Module65ExchangeWindow::ShowLimits() {
    if (amountView1 && amountView1->GetValue() > Module65Data::RemainingA)
        amountView1->SetValue(Module65Data::RemainingA);
    if (amountView2 && amountView2->GetValue() > Module65Data::RemainingB)
        amountView2->SetValue(Module65Data::RemainingB);
    const std::string format = FormWindowsText(n::kModule65TextUsage);
    if (usageLabel1)
        usageLabel1->SetText(FormatIndexedSafe(format, {std::to_string(Module65Data::TotalA - Module65Data::RemainingA),
                                                        std::to_string(Module65Data::TotalA)}));
    if (usageLabel2)
        usageLabel2->SetText(FormatIndexedSafe(format, {std::to_string(Module65Data::TotalB - Module65Data::RemainingB),
                                                        std::to_string(Module65Data::TotalB)}));
}

// The kind is 0 for the first entry and 1 for the second. The option toggle goes along with both,
// as 1 while it is on.
void Module65ExchangeWindow::Send(int32_t amount, int32_t kind) {
    const int32_t option = optionToggle && optionToggle->GetState() ? 1 : 0;
    FormWindowsNote(
        Module65Notes::RequestMsg0181,
        Module65Body{{Module65Keys::Alpha, amount}, {Module65Keys::Beta, option}, {Module65Keys::Delta, kind}});
    // Asked for again right after each exchange, so that the limits are brought up to date without
    // reopening the window.
    FormWindowsNote(Module65Notes::RequestCommand10100626);
}

void Module65ExchangeWindow::ExchangeFirst() {
    if (!amountView1) return;
    // The rounded amount is written back to the entry before any test, so the player sees the
    // amount that the notices and the request refer to.
    const int32_t shown = RoundFirst(amountView1->GetValue());
    amountView1->SetValue(shown);
    // The count starts at 0 in the store, so an exchange tried before the first state reply is
    // refused here as well.
    if (Module65Data::RemainingA < 1) return ShowNotice(FormWindowsText(n::kModule65TextNoneLeftA));
    if (shown < 1) return ShowNotice(FormWindowsText(n::kModule65TextAmountMissingA));
    const framework::OwnBalances* purse = Purse();
    // Summed in 64 bits: two large int32 balances could overflow, and a negative sum would refuse
    // a player who has enough.
    const int64_t own = purse ? int64_t{purse->value4} + purse->value3 : 0;
    if (own < shown) return ShowNotice(FormWindowsText(n::kModule65TextNotEnoughA));
    // Never asks for more than remains: an amount of 300 with 250 left sends 250.
    Send(std::min(shown, Module65Data::RemainingA), 0);
    sentTotal1 += shown;
}

// Works without rounding. The entry is cut to the total and the request to what remains: with a
// total of 10, 4 remaining and 12 entered, the entry shows 10 and the request carries 4.
void Module65ExchangeWindow::ExchangeSecond() {
    if (!amountView2) return;
    if (amountView2->GetValue() >= Module65Data::TotalB) amountView2->SetValue(Module65Data::TotalB);
    const int32_t shown = amountView2->GetValue();
    const int32_t amount = std::min(shown, Module65Data::RemainingB);
    if (Module65Data::RemainingB < 1) return ShowNotice(FormWindowsText(n::kModule65TextNoneLeftB));
    if (shown < 1) return ShowNotice(FormWindowsText(n::kModule65TextAmountMissingB));
    const framework::OwnBalances* purse = Purse();
    // Only value1 pays for this kind; there is no second balance to add as in ExchangeFirst.
    if ((purse ? purse->value1 : 0) < shown) return ShowNotice(FormWindowsText(n::kModule65TextNotEnoughB));
    Send(amount, 1);
    sentTotal2 += shown;
}

// Hands the click to the entry as if it had been clicked itself; there is no sender to pass, hence
// the null.
void Module65ExchangeWindow::OpenKeypad1(engine::GameObject*) {
    if (amountView1) amountView1->OnClick(nullptr);
}
void Module65ExchangeWindow::OpenKeypad2(engine::GameObject*) {
    if (amountView2) amountView2->OnClick(nullptr);
}

// Runs when the entry has built its label, which is the earliest moment the starting amount can be
// applied. The label is moved far to the left, not removed, so the entry can go on writing its
// value to it.
void Module65ExchangeWindow::HideLabel1() {
    if (amountView1 && amountView1->label) {
        amountView1->SetValue(amountView1->value);
        amountView1->label->transform()->SetLocalPosition(Vector3(-800, 0, 0));
    }
}
void Module65ExchangeWindow::HideLabel2() {
    if (amountView2 && amountView2->label) {
        amountView2->SetValue(amountView2->value);
        amountView2->label->transform()->SetLocalPosition(Vector3(-800, 0, 0));
    }
}

void Module65ExchangeWindow::Close() {
    FormWindowsNote(Module65Notes::WindowBuilt);
    // The mediator points at this window, so it leaves the facade before the window is closed; a
    // later notification would otherwise reach a window that is gone.
    AppFacade::Instance().RemoveMediator(Module65ExchangeMediator::NAME);
    mediator.reset();
    WindowBase::Close();
    // Each handle is tested and then emptied, so a second call finds nothing left to destroy.
    for (auto* image : {&icon1, &icon2, &titleImage}) {
        if (*image) engine::Object::Destroy((*image)->gameObject());
        *image = {};
    }
}

// ================================================================ settings

std::string Module65SettingsWindow::DigitsOf(const std::string& text) {
    // Static, so the pattern is compiled once and not on every change of the input. It is matched
    // against one char at a time, and characters that fail are dropped while the rest keep their
    // order.
    static const std::regex digit(n::kModule65DigitPattern);
    std::string digits;
    for (char c : text)
        if (std::regex_match(std::string(1, c), digit)) digits.push_back(c);
    return digits;
}

void Module65SettingsWindow::OnBuilt() {
    // Only while no exchange window has registered its own.
    if (!AppFacade::Instance().HasMediator(Module65ExchangeMediator::NAME)) {
        // Created without a window, so it occupies the name and ignores what it is told. The
        // member stays null when another mediator was there, and Close uses that to know whether
        // there is anything to take back.
        mediator = std::make_shared<Module65ExchangeMediator>(nullptr);
        AppFacade::Instance().RegisterMediator(mediator);
    }
    Init(kSettingsW, kSettingsH);
    BuildLayout();
}

void Module65SettingsWindow::BuildLayout() {
    engine::GameObject* root = contentRoot ? contentRoot.get() : gameObject();
    flagToggle = UIFactory::CreateGroupedToggle(root, "", 54, -11);
    flagToggle->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module65SettingsWindow::OnToggleClicked);
    headerImage = Image(root, n::kModule65SettingsHeaderImage, 150, 22);
    headerImage->SetDepth(1);
    // Starts with the unchecked picture whatever the option is; Refresh at the end of the layout
    // puts the right one in.
    checkImage = Image(root, n::kModule65UncheckedImage, 130, -11);
    checkImage->SetDepth(1);
    divider = UIFactory::CreateButton(gameObject(), n::kModule65DividerSprite, 125, -81);
    divider->SetDimensions(230, 2);
    valueInput = UIFactory::CreateInputField(root, 28, -35, 100, 30);
    // The number is taken from the store here only; Refresh covers the flag and its picture, not
    // this input.
    valueInput->SetInitialText(std::to_string(Module65Data::OptionValue));
    valueInput->maxLength = kInputLimit;
    valueInput->SetDepth(1);
    valueInput->changeHandler = uikit::UIObjectEventHandler::Callback(this, &Module65SettingsWindow::OnValueChanged);
    descriptionLabel = Label(root, "", 18, -90, 20, n::kModule65DescriptionName);
    // The text first, the box after it: a label that still sizes itself to
    // its text would shrink the box to the one line, and the line spacing
    // would then shrink the text to fit it.
    descriptionLabel->SetText(FormWindowsText(kSettingsDescText));
    descriptionLabel->SetOverflowMethod(0);
    descriptionLabel->SetDimensions(240, 140);
    descriptionLabel->SetAlignment(1);
    descriptionLabel->SetPivot(uikit::UIElementPivot::Left);
    descriptionLabel->SetEffectStyle(0);
    descriptionLabel->SetSpacingY(10);
    hintLabel = Label(root, "", 18, -163, 20, n::kModule65HintName);
    hintLabel->SetText(FormWindowsText(kSettingsHintText));
    hintLabel->SetOverflowMethod(0);
    hintLabel->SetDimensions(240, 60);
    hintLabel->SetAlignment(1);
    hintLabel->SetEffectStyle(0);
    // Has to come last, since it sets both the toggle and the check picture.
    Refresh();
}

void Module65SettingsWindow::ShowCheck(bool on) {
    if (checkImage)
        checkImage->SetSpriteName(framework::AssetPaths::BundlePathMapped(
            n::kModule65ImageFolder, on ? n::kModule65CheckedImage : n::kModule65UncheckedImage,
            n::kModule65ImageExtension));
}

void Module65SettingsWindow::Refresh() {
    if (flagToggle) flagToggle->SetState(Module65Data::OptionFlag);
    ShowCheck(Module65Data::OptionFlag);
}

// Changes the picture alone. The stored option waits for Close, which reads the toggle again.
void Module65SettingsWindow::OnToggleClicked(engine::GameObject*) { ShowCheck(flagToggle && flagToggle->GetState()); }

void Module65SettingsWindow::OnValueChanged(engine::GameObject*) {
    if (!valueInput) return;
    const std::string digits = DigitsOf(valueInput->GetText());
    // Text that is already clean ends here. This also stops a second round, should writing the
    // text below call this handler again.
    if (digits == valueInput->GetText()) return;
    valueInput->SetInitialText(digits);
    valueInput->SetText(digits);
}

void Module65SettingsWindow::Close() {
    WindowBase::Close();
    std::string text = ShownText(valueInput.get());
    // A cleared input counts as the default number, so it is not mistaken for a value too large to
    // parse, which would become the maximum.
    if (text.empty()) text = n::kModule65DefaultNumber;
    // Only digits reach the input; a value past int32 counts as the most.
    const int32_t value = std::max(ParseInt32(text).value_or(INT32_MAX), kMinValue);
    const bool flag = flagToggle && flagToggle->GetState();
    // Closing without a change writes nothing and sends nothing. The store is written before the
    // notifications because neither has a body: receivers have to find the new values in
    // Module65Data.
    if (flag != Module65Data::OptionFlag || value != Module65Data::OptionValue) {
        Module65Data::OptionFlag = flag;
        Module65Data::OptionValue = value;
        FormWindowsNote(Module65Notes::RequestMsg0453);
        FormWindowsNote(Module65Notes::RecordPageArrived);
    }
    // The facade keeps the first mediator of a name: the one this window
    // registered, left on it, would stop the exchange window's own.
    if (mediator) {
        // Compared by identity, not just by name: the name may belong to another window's mediator
        // by now, and that one must stay registered.
        if (AppFacade::Instance().RetrieveMediator(Module65ExchangeMediator::NAME) == mediator)
            AppFacade::Instance().RemoveMediator(Module65ExchangeMediator::NAME);
        mediator.reset();
    }
    for (auto* image : {&checkImage, &headerImage}) {
        if (*image) engine::Object::Destroy((*image)->gameObject());
        *image = {};
    }
}

// Each window name is used twice, once to assign the window to Module65 and once to register the
// class behind it. Both must use the same constant, or a request for the name would not lead to
// its class.
void RegisterModule65FormWindows() {
    framework::WindowNames::Provide(n::kModule65TextInputWindowName, "Module65");
    framework::WindowNames::Provide(n::kModule65ExchangeWindowName, "Module65");
    framework::WindowNames::Provide(n::kModule65OptionWindowName, "Module65");
    engine::Class<Module65PostWindow>(n::kModule65TextInputWindowName).Base<ui::WindowBase>();
    engine::Class<Module65ExchangeWindow>(n::kModule65ExchangeWindowName).Base<ui::WindowBase>();
    engine::Class<Module65SettingsWindow>(n::kModule65OptionWindowName).Base<ui::WindowBase>();
}

}  // namespace features
