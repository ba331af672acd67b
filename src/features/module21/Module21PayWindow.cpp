/*
 * Lists products as cards in a scrolling grid, shows the player's balance and level progress, and
 * turns a tap on a card into a payment. A tap stores the card's product as the shared choice and
 * sends a product request; the payment itself starts later, when the mediator receives the status
 * notification and calls Pay, which uses the choice up. The mediator also passes balance and level
 * changes to the window. Start registers it and Close removes it, so notifications reach the
 * window between those two calls. Cards draw in two steps, the big number at once and the rest in
 * the next Update.
 */
#include "features/module21/Module21PayWindow.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "boot/start/SDKInterface.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/module21/Module21Names.h"
#include "features/module21/Module21Window.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/SpriteNumber.h"
#include "ui/widgets/ValueBar.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

// ---- the window's layout (design units)
constexpr int32_t kWidth = 974, kHeight = 535, kPanelDepth = 3410, kZOffset = -500;
// The clip is 344 high, so two rows of 167 (334) fit with 10 units to spare.
constexpr float kClipX = 307, kClipY = -90, kClipW = 926, kClipH = 344;
// The products in rows of three cards, each cell 310 wide and 167 high:
// two rows show in the clip.
constexpr int32_t kGridX = 189, kGridY = -292, kGridZ = -1, kCellH = 167, kCellW = 310, kColumns = 3, kRows = 3;
constexpr int32_t kCurrencyText = 102514, kPrivilegesText = 110361, kTopLevelText = 110363, kNextLevelText = 110362;
// This code is handled apart in ShowLevel because 109 % 100 + 1 is 10, a level that takes two
// digit pictures, while the general rule there names a single one.
constexpr int32_t kTopLevelCode = 109;
// The bar stands 10 units above the design's -120: there its lower half
// (to -133) and its text lay over the upper half of the next-level line
// (20 high at -133), which is now clear under it.
constexpr int32_t kProgressX = 245, kProgressY = -110, kProgressW = 495, kProgressH = 26;
constexpr int32_t kCloseX = 982, kCloseY = -3, kCloseDepth = 2;
// The product numbers: depth, spacing and digit height of the big and the
// small one. A digit is as wide as the spacing (36 x 46 and 29 x 37), so
// neighbouring digits stand side by side.
constexpr int32_t kBigDepth = 31, kBigSpacing = 36, kBigDigit = 46;
constexpr int32_t kSmallDepth = 25, kSmallSpacing = 29, kSmallDigit = 37;
// The session text that carries the order text to the payment.
constexpr int kOrderTextField = 23;

std::string PayWindowText(int32_t id) { return TextTable::GetTextById(id); }

// Looked up at each call and not kept, so a source installed after the window was opened is found
// by the next ShowLevel. The result is null while none is installed.
IPayWindowSource* Source() { return engine::Service<IPayWindowSource>::Get(); }

// A picture of one of the window's bundles, in its own size unless one is
// given.
engine::Handle<ui::GameSprite> BundleSprite(engine::GameObject* parent, const char* bundle, const char* sprite, float x,
                                            float y, float z, int w, int h, int depth) {
    // A size counts only when both parts are positive. If either is missing, 1 x 1 is passed,
    // which stands for the picture's own size: 495 x 45 goes through unchanged, while 0 x 45 loses
    // its 45 as well.
    const bool own = w <= 0 || h <= 0;
    auto s =
        UIFactory::CreateSprite(parent, framework::AssetPaths::BundlePathMapped(bundle, sprite, n::kModule21AtlasKind),
                                x, y, z, own ? 1 : w, own ? 1 : h);
    s->SetDepth(depth);
    return s;
}

engine::Handle<ui::SpriteNumber> ProductNumber(engine::GameObject* parent, float x, float y, int32_t depth,
                                               int32_t spacing, int32_t digit) {
    // The prefix, depth, spacing and digit size are set here, before the first SetNumber, so that
    // the digits are drawn with them. The spacing doubles as the digit width.
    auto number = UIFactory::AddChildComponent<ui::SpriteNumber>(parent, x, y, 0);
    number->prefix = n::kModule21ProductDigits;
    number->depth = depth;
    number->spacing = spacing;
    number->SetDigitSize(spacing, digit);
    return number;
}

// Takes a value written as a number or as a string, so 30 and "30" both give 30. stoi stops at the
// first character that is no digit, hence the length check: "30x" reads 30 from two of three
// characters and is refused. Missing, empty and out-of-range values throw too, and the exception
// leaves Module21ProductsOf.
int32_t IntOf(const framework::JsonValue* v) {
    if (!v) throw std::invalid_argument("product value missing");
    const std::string text = v->IsString() ? v->AsString() : v->ToText();
    size_t used = 0;
    const int32_t value = std::stoi(text, &used);
    if (used != text.size()) throw std::invalid_argument("product value '" + text + "' is no number");
    return value;
}

}  // namespace

// Reads the rows by their keys "1", "2" and so on, which fixes the order of the cards whatever
// order the table stores them in. The row count is the last key tried, so the keys have to run
// without gaps: with rows 1, 2 and 4 the loop ends at 3. A table that is no object gives an empty
// list.
std::vector<Module21ProductEntry> Module21ProductsOf(const framework::JsonValue& table) {
    std::vector<Module21ProductEntry> out;
    const framework::JsonObject* rows = table.TryObject();
    if (!rows) return out;
    for (size_t i = 1; i <= rows->size(); ++i) {
        const framework::JsonValue* row = rows->Find(std::to_string(i));
        if (!row) continue;
        Module21ProductEntry e;
        e.payAmount = IntOf(row->Find(n::kModule21ProductPayKey));
        e.shownValue = IntOf(row->Find(n::kModule21ProductShownKey));
        e.productNumber = IntOf(row->Find(n::kModule21ProductNumberKey));
        out.push_back(e);
    }
    return out;
}

// ---------------------------------------------------------------- product view and cell

void Module21ProductView::Build() {
    // The numbers' depths, 31 and 25, lie far above the pictures' 1 and 2, so the digits are drawn
    // over the card, its icon and its tag. The positions of the icon and the numbers are
    // provisional; ApplyLayout sets them from the digit count.
    engine::GameObject* go = gameObject();
    background = BundleSprite(go, n::kModule21PayAtlasB, n::kModule21PayCellSprite, 0, 0, 0, 0, 0, 1);
    icon = BundleSprite(go, n::kModule21PayAtlasB, n::kModule21PayIconSprite, 78, -7, 0, 0, 0, 2);
    tag = BundleSprite(go, n::kModule21PayAtlasB, n::kModule21PayTagSprite, -110, 50, 0, 0, 0, 2);
    bigNumber = ProductNumber(go, 0, 0, kBigDepth, kBigSpacing, kBigDigit);
    smallNumber = ProductNumber(go, -76, 56, kSmallDepth, kSmallSpacing, kSmallDigit);
    label = UIFactory::CreateLabel(go, "", -4, -64, 100, 30, 20);
    label->SetDepth(2);
    label->SetPivot(4);
    // Given again after the pivot, so that this is the final position whatever SetPivot does to
    // it.
    label->transform()->SetLocalPosition(Vector3(-4, -64, 0));
}

void Module21ProductView::Show(const Module21ProductEntry& e) {
    // The entry is stored even when the view is not built, because a tap on the cell and
    // ApplyLayout both read it from here. A reused card passes through the same steps, and its
    // layout is marked pending again.
    entry = e;
    if (!bigNumber) return;
    bigNumber->SetNumber(e.payAmount, "");
    layoutPending = true;  // once the number is drawn: the next frame
}

void Module21ProductView::ApplyLayout() {
    layoutPending = false;
    // The digit count of the amount moves the parts so that longer numbers keep clear of the icon.
    // For 500, three digits, the big number goes to x = -6, the icon to 53 and the small number to
    // -57; for 5 they go to -34, 29 and -107. This local n hides the namespace alias n, so the
    // names constants can't be reached through it in this method.
    const int32_t n = int32_t(std::to_string(entry.payAmount).size());
    // The big number was drawn when it was shown: placing it now moves its
    // units digit to the place and keeps the row growing to its left, so
    // that the icon right of it stays clear.
    if (bigNumber) bigNumber->SetPosition(14 * n - 48, -10, 0);
    if (icon) icon->transform()->SetLocalPosition(Vector3(float(12 * n + 17), -7, 0));
    if (smallNumber) {
        // Placed first and drawn second, the reverse of the big number, so these digits are laid
        // out from the new position at once.
        smallNumber->SetPosition(25 * n - 132, 49, 0);
        smallNumber->SetNumber(entry.shownValue, "");
    }
    if (label) label->gameObject()->SetActive(LabelShown);
}

void Module21ProductView::Update() {
    // ApplyLayout clears the flag, so the layout runs once after a Show and not in every frame.
    if (layoutPending) ApplyLayout();
}

void Module21ProductView::OnDestroy() {
    // Clearing the handles lets a later call find nothing to destroy, and makes Show and
    // ApplyLayout skip the widgets.
    for (engine::Handle<ui::GameSprite>* s : {&background, &icon, &tag}) {
        if (*s) (*s)->DestroySprite();
        *s = {};
    }
    bigNumber = smallNumber = {};
    label = {};
}

void Module21ProductCell::Build() {
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module21ProductCell::OnClick);
    ListCell::Build();
}

void Module21ProductCell::HookB(const engine::Value& item) {
    // The view is made when the first data arrives and reused for later items. It is built before
    // Show, which draws nothing without the big number. An item of another type leaves the card as
    // it was.
    if (!view) {
        auto child = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
        child->SetName(n::kModule21ProductViewName);
        view = child->AddComponent<Module21ProductView>();
        view->Build();
    }
    if (const auto* e = item.TryAs<Module21ProductEntry>()) view->Show(*e);
}

void Module21ProductCell::OnClick(engine::GameObject*) {
    framework::SoundFacade::PlayClick();
    // The choice is the entry the card shows at the moment of the tap. A cell that has had no data
    // yet plays the sound and chooses nothing.
    if (view) Module21PayWindow::Choose(view->entry);
}

// ---------------------------------------------------------------- window

Module21PayWindow::Module21PayWindow() = default;
// Defined here, where ScrollGrid.h is included, because deleting the grid through its owning
// pointer needs the complete type.
Module21PayWindow::~Module21PayWindow() = default;

std::shared_ptr<const framework::JsonValue> Module21PayWindow::LoadProducts() {
    // The packages of the SDK interface's list F read the first table.
    const char* name = boot::SDKInterface::IsPackageInListF() ? n::kModule21ProductTableA : n::kModule21ProductTableB;
    auto table = framework::ConfigTables::Instance().Get(name);
    // A table that is missing or no object comes back as null, which OnBuilt takes as a reason not
    // to build the contents and to try loading again the next time it runs.
    return table && table->IsObject() ? table : nullptr;
}

void Module21PayWindow::Choose(const Module21ProductEntry& entry) {
    // The choice is complete before the request is sent, so an answer arriving during Send would
    // already find it. There is one choice, not a queue: after taps on A and then B, the first
    // status notification pays for B and a second one is ignored.
    selectedPayAmount = entry.payAmount;
    selectedProductNumber = entry.productNumber;
    choiceMade = true;
    framework::Send(framework::AppFacade::Instance(), Module25Shared::Request0101);
}

void Module21PayWindow::Start() {
    // Registered before the base class starts, so notifications can arrive while the widgets are
    // still missing. That is why the Show methods and SetProgress test their handles.
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<Module21PayMediator>(this));
    choiceMade = false;
    WindowBase::Start();
}

void Module21PayWindow::OnBuilt() {
    Init(kWidth, kHeight);
    ApplyPanelDepth(kPanelDepth);
    zOffset = kZOffset;
    if (!products) products = LoadProducts();
    if (!products) {
        engine::Debug::LogWarning("Module21PayWindow: no product table");
        // The window stays open without its contents. The grid and the labels are then null, which
        // Close and the Show methods allow for.
        return;
    }
    Build();
    // Sent after Build, so that the digits and the bar exist when the level record comes in.
    framework::Send(framework::AppFacade::Instance(), PayNotes::Module98Request0804);
}

void Module21PayWindow::Build() {
    engine::GameObject* root = contentRoot.get();
    sprites.push_back(BundleSprite(root, n::kModule21PayAtlasB, n::kModule21PayHeaderSprite, 251, -11, 0, 495, 45, 1));
    auto second = BundleSprite(root, n::kModule21PayAtlasB, n::kModule21PayHeaderSprite, 745, -11, 0, 495, 45, 1);
    // One picture serves both halves of the header: turned half round the vertical axis, it
    // appears mirrored on the right. The centre piece, one depth higher, covers the place where
    // they meet.
    second->transform()->SetLocalEulerAngles(Vector3(0, 180, 0));
    sprites.push_back(second);
    sprites.push_back(
        BundleSprite(root, n::kModule21PayAtlasB, n::kModule21PayHeaderCentreSprite, 499, -9, 0, 80, 40, 2));
    sprites.push_back(
        BundleSprite(root, n::kModule21PayAtlasA, n::kModule21PayBackgroundSprite, 499, -330, 0, 946, 352, 0));
    // The window's own header stands in for the frame's title bar, its own
    // close button for the frame's.
    if (titleBar) titleBar->gameObject()->SetActive(false);
    if (closeButton) closeButton->gameObject()->SetActive(false);
    closeCell = UIFactory::CreateIconCell(root, n::kModule21PayCloseName, n::kModule21PayCloseSprite,
                                          n::kModule21PayCloseSprite, n::kModule21PayCloseSprite, kCloseX, kCloseY,
                                          uikit::UIObjectEventHandler::Callback(this, &Module21PayWindow::OnCloseCell),
                                          ui::widgets::kSharedAtlasKey, true);
    closeCell->SetDepth(kCloseDepth);
    grid = std::make_unique<ui::ScrollGrid>(gameObject(), ui::ScrollGrid::VERTICAL, "Module21PayGrid", kClipX, kClipY,
                                            kClipW, kClipH);
    grid->SetupCells<Module21ProductCell>(kCellH, kCellW, kColumns, kRows, 0, 0);
    grid->SetLayout(kGridX, kGridY, kGridZ);
    // Above the window panel, which the window raises.
    grid->SetDepth(std::max(ui::WindowManager::NextDepth(), GetPanelDepth() + 1));
    grid->SetScrollBarVisible(false);
    currencyLabel = UIFactory::CreateLabel(root, PayWindowText(kCurrencyText) + "0", 584, -520, 100, 30, 20);
    currencyLabel->SetEffectStyle(0);
    // Colour parts run from 0 to 1, so 125 becomes about 0.49. The divisor must stay a float,
    // since the integer division 125 / 255 would give 0, which is black.
    currencyLabel->SetColor(125 / 255.0f, 0, 0, 1);
    currencyLabel->SetPivot(5);
    currencyLabel->transform()->SetLocalPosition(Vector3(584, -520, 0));
    UIFactory::CreateButton(root, n::kModule21PayCurrencyIcon, 605, -518)->SetDepth(1);
    // The level panel, from the privileges window's bundle, under the
    // window's second content object.
    engine::GameObject* panel = prefabChild ? prefabChild.get() : root;
    const char* privileges = n::kPrivilegesWindowName;
    sprites.push_back(BundleSprite(panel, privileges, n::kModule21PayLevelPanelSprite, 500, -145, -1, 936, 108, 0));
    sprites.push_back(BundleSprite(panel, privileges, n::kModule21PayLevelTagSprite, 155, -105, 0, 84, 24, 1));
    sprites.push_back(BundleSprite(panel, privileges, n::kModule21PayLevelFrameSprite, 155, -156, 0, 92, 84, 0));
    sprites.push_back(BundleSprite(panel, privileges, n::kModule21PayLevelIconSprite, 145, -155, 0, 34, 18, 0));
    sprites.push_back(BundleSprite(panel, privileges, n::kModule21PayLevelBarSprite, 500, -133, 0, 380, 34, 1));
    progressBar = UIFactory::AddChildComponent<ui::ValueBar>(panel, 0, 0, 0);
    progressBar->SetPosition(kProgressX, kProgressY);
    progressBar->SetSize(kProgressW, kProgressH);
    progressBar->SetDepth(1);
    nextLevelLabel = UIFactory::CreateLabel(panel, nextLevelText, 345, -133, 308, 20, 20);
    nextLevelLabel->SetOverflowMethod(0);
    // Made to grow with its text, the empty label shrank to nothing before
    // its overflow became shrinking: it takes its size again, so that the
    // text it is given later is printed in it.
    nextLevelLabel->SetDimensions(308, 20);
    nextLevelLabel->SetAlignment(2);
    nextLevelLabel->SetDepth(2);
    // The level as two digit pictures.
    firstDigit = UIFactory::CreateButton(panel, n::kModule21LevelDigitZero, 170, -155);
    secondDigit = UIFactory::CreateButton(panel, n::kModule21LevelDigitZero, 180, -155);
    for (auto* digit : {firstDigit.get(), secondDigit.get()}) {
        digit->SetDimensions(16, 20);
        digit->SetDepth(2);
    }
    privilegesButton = UIFactory::CreateWidget(panel, PayWindowText(kPrivilegesText), 858, -155, 155, 58, 24);
    privilegesButton->onClick = uikit::UIObjectEventHandler::Callback(&Module21PayWindow::OpenPrivileges);
    privilegesButton->SetDepth(2);
    // An empty bar stands here until a level record is known; ShowLevel at the end of Build
    // replaces it if the record is already there.
    SetProgress(100, 0, "");
    std::vector<engine::Value> list;
    // Each entry travels through the grid as an engine::Value, and the cell's HookB unpacks it as
    // Module21ProductEntry, so the type has to be the same at both ends. OnBuilt has made sure
    // that products is not null.
    for (const Module21ProductEntry& e : Module21ProductsOf(*products)) list.emplace_back(e);
    grid->Reload(std::move(list));
    ShowCurrency();
    ShowLevel();
}

void Module21PayWindow::SetProgress(int32_t max, int32_t value, const std::string& text) {
    // The values are kept even when there is no bar to show them on.
    progressMax = max;
    progressValue = value;
    progressText = text;
    if (!progressBar) return;
    progressBar->SetMax(max);
    progressBar->SetValue(value);
    progressBar->SetText(text);
    progressBar->gameObject()->SetActive(true);
}

void Module21PayWindow::OnCloseCell(engine::GameObject*) {
    framework::SoundFacade::PlayClick();
    Close();
}

void Module21PayWindow::Pay(const std::string* text) {
    // Only the answer to this window's own product request starts a payment.
    if (!choiceMade) {
        engine::Debug::Log("Module21PayWindow: a payment start without a chosen product is ignored");
        return;
    }
    // Used up before the payment is requested, so a repeated status notification can't start a
    // second payment for the same tap. It is used up as well when there is no SDK interface, and
    // the player then has to tap again.
    choiceMade = false;
    // Written before the payment request and also when there is no text, so that the text of an
    // earlier order does not stay in the session and go along with this one.
    framework::services::SetSessionText(kOrderTextField, text ? std::optional<std::string>(*text) : std::nullopt);
    boot::SDKInterface* sdk = boot::SDKInterface::Instance();
    if (!sdk) {
        engine::Debug::Log("Module21PayWindow: no SDK interface; amount " + std::to_string(selectedPayAmount));
        return;
    }
    sdk->RequestPayment(selectedPayAmount, selectedProductNumber);
}

void Module21PayWindow::ShowCurrency() {
    // The first of the own character's two balances.
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    // Until the own character is loaded the balance reads 0.
    const int64_t currency = own ? own->OwnBalances.value1 : 0;
    if (currencyLabel) currencyLabel->SetText(PayWindowText(kCurrencyText) + std::to_string(currency));
}

void Module21PayWindow::ShowLevel() {
    const IPayWindowSource* source = Source();
    const std::optional<PayLevelRecord> record = source ? source->LevelRecord() : std::nullopt;
    // Without a source, a record or the digits, the display stays as it is. Testing the first
    // digit is enough for both, as Build creates them together and Close clears them together.
    if (!record || !firstDigit) return;
    if (record->code == kTopLevelCode) {
        firstDigit->SetSpriteName(n::kModule21LevelDigitTop);
        secondDigit->SetSpriteName(n::kModule21LevelDigitZero);
        secondDigit->gameObject()->SetActive(true);
    } else {
        // Apart from 0, which shows as level 0, the level is the code's last two digits plus one:
        // 100 shows 1 and 104 shows 5, the picture "num_yellow_5". One picture holds one digit, so
        // this branch covers remainders from 0 to 8.
        firstDigit->SetSpriteName(n::kModule21LevelDigitPrefix +
                                  std::to_string(record->code != 0 ? record->code % 100 + 1 : 0));
        secondDigit->gameObject()->SetActive(false);
    }
    ShowProgress(*record);
}

void Module21PayWindow::ShowProgress(const PayLevelRecord& r) {
    const std::string sep = n::kModule21ProgressSeparator;
    // No points needed means there is no next level: the bar is filled by using the reached points
    // for both ends, so 1200 reached reads "1200/1200".
    if (r.needed < 1) {
        nextLevelText = PayWindowText(kTopLevelText) + std::to_string(r.reached);
        SetProgress(r.reached, r.reached, std::to_string(r.reached) + sep + std::to_string(r.reached));
    } else {
        // The next level is one above the level ShowLevel draws: code 104 shows 5, so the next is
        // 6, and code 0 leads to 1. With 500 needed and 320 reached, the text is given 180 and 6,
        // and the bar reads "320/500".
        const int32_t next = r.code != 0 ? r.code % 100 + 2 : 1;
        nextLevelText = framework::FormatIndexedSafe(PayWindowText(kNextLevelText),
                                                     {std::to_string(r.needed - r.reached), std::to_string(next)});
        SetProgress(r.needed, r.reached, std::to_string(r.reached) + sep + std::to_string(r.needed));
    }
    if (nextLevelLabel) {
        nextLevelLabel->SetText(nextLevelText);
        nextLevelLabel->gameObject()->SetActive(true);
    }
}

void Module21PayWindow::OpenPrivileges(engine::GameObject*) {
    // Uses nothing of a window object, which is why the button's callback is bound without one.
    auto& facade = framework::AppFacade::Instance();
    framework::Send(facade, framework::kWindowOpen, framework::WindowOpenRequest{n::kPrivilegesWindowName, 0, 2, {}});
    framework::Send(facade, framework::kWindowOpen, framework::WindowOpenRequest{n::kPrivilegesWindowName, 0, 1, {}});
}

void Module21PayWindow::Close() {
    // The sprites go before their bundles are released further down, since they draw from them.
    ui::GameObjectUtil::DestroySprites(&sprites);
    if (grid) grid->Destroy();
    grid.reset();
    currencyLabel = nextLevelLabel = {};
    progressBar = {};
    firstDigit = secondDigit = {};
    privilegesButton = {};
    closeCell = {};
    // From here on no notification reaches this window, whose handles have just been cleared.
    framework::AppFacade::Instance().RemoveMediator(Module21PayMediator::NAME);
    // A payment starts only after a product's tap in an open window; the
    // choice itself stays for the next opening.
    choiceMade = false;
    auto& loader = framework::ResourceLoader::Instance();
    // These are the bundles the window's BundleSprite calls draw from, the product cards'
    // included.
    for (const char* bundle : {n::kModule21PayAtlasA, n::kModule21PayAtlasB, n::kPrivilegesWindowName})
        loader.Release(framework::AssetPaths::BundlePath(bundle, n::kModule21AtlasKind));
    WindowBase::Close();
}

void Module21PayWindow::ResetForTests() {
    // Without the products the next OnBuilt loads the table again. The choice belongs to the class
    // and not to one window, so it would otherwise carry over from one test to the next.
    products.reset();
    selectedPayAmount = selectedProductNumber = 0;
    choiceMade = false;
}

// ---------------------------------------------------------------- mediator

Module21PayMediator::Module21PayMediator(Module21PayWindow* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module21PayMediator::ListNotificationInterests() {
    // A mediator receives only the notifications it lists, so one handled below has to be named
    // here too.
    return {PayNotes::Module98Status.Name(), PayNotes::Module25Got0722.Name(), PayNotes::LevelRecordChanged.Name()};
}

void Module21PayMediator::HandleNotification(framework::INotification& notification) {
    auto* window = Window();
    // A notification that finds no window is dropped. The status notification has no body, so Pay
    // is called without an order text, and the text that comes with Module25Got0722 is not read.
    if (!window) return;
    if (PayNotes::Module98Status.Matches(notification))
        window->Pay(nullptr);
    else if (PayNotes::Module25Got0722.Matches(notification))
        window->ShowCurrency();
    else if (PayNotes::LevelRecordChanged.Matches(notification))
        window->ShowLevel();
}

// ---------------------------------------------------------------- registration

void RegisterModule21Windows() {
    // For each window the name and the class are registered under the same constant, which ties
    // the name used in an open request to the type that is created.
    framework::WindowNames::Provide(n::kModule21WindowName, "Module21");
    engine::Class<Module21Window>(n::kModule21WindowName).Base<ui::WindowBase>();
    framework::WindowNames::Provide(n::kModule21PayWindowName, "Module21");
    engine::Class<Module21PayWindow>(n::kModule21PayWindowName).Base<ui::WindowBase>();
}

}  // namespace features
