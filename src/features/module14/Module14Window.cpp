/*
 * Builds Module14's windows and moves their data between notifications and grids. The entry window
 * loads a bundle of button sprites, and its buttons open the other windows or send a request. The
 * board and item windows register a mediator when they are built, send a request note, and get the
 * answer back through that mediator, which hands it to the window and so to a grid whose cells
 * unpack one engine::Value each. Mediators are therefore registered before the first request and
 * removed on close. The windows keep no shared state but the board window's Instance handle, which
 * its pages read while building.
 */
#include "features/module14/Module14Window.h"

#include <charconv>

#include "engine/core/EraseEach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Transform.h"
#include "features/items/ItemNames.h"
#include "features/module14/Module14.h"
#include "features/module14/Module14Names.h"
#include "features/names/FeatureNames.h"
#include "features/notes/OwnCharacterNotes.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0912.h"
#include "net/messages/Msg0917.h"
#include "net/messages/Msg0918.h"
#include "net/messages/Msg1141.h"
#include "net/messages/Msg1143.h"
#include "ui/UIFactory.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/notice/NoticeManager.h"
#include "ui/popup/PositionedPopup.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureView.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

std::string Dec(int64_t v) { return std::to_string(v); }
int32_t Next(engine::GameObject* go) { return uikit::UITools::NextWidgetDepth(go); }

// Reads the leading decimal digits of a kind constant: "12" gives 12. Text that does not start
// with a number leaves v at 0, as from_chars does not write to it on failure, and the error is not
// reported.
int32_t KindNumber(const char* kind) {
    int32_t v = 0;
    std::from_chars(kind, kind + std::char_traits<char>::length(kind), v);
    return v;
}

// The name must be one a window class is registered under, as in RegisterModule14Windows; the
// request carries nothing else that tells the windows apart.
void OpenToggle(const char* name) {
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{name, 0, 0, {}});
}

// Points into the local player's own data, so use it at once and do not keep it. It is null while
// there is no local player, and the balance labels then show 0.
const framework::OwnBalances* Balances() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? &own->OwnBalances : nullptr;
}

// ---- entry window
constexpr int32_t kWidth = 1085, kHeight = 586, kBackgroundW = 1125, kBackgroundH = 626;
// The close button's distance from the window's top-right corner.
constexpr int32_t kCloseInset = 40;
// Y runs downwards from the window's top as negative numbers, here and in the other positions of
// this window.
constexpr float kButtonY = -475;
constexpr int32_t kButtonW = 108, kButtonH = 112;
constexpr int32_t kHelpText = 111100, kHelpTitle = 110273;
// ---- board window
constexpr int32_t kBoardWidth = 974, kBoardHeight = 535;
constexpr int32_t kNoMorePages = 100715;
constexpr float kPageSpring = 15;
// ---- item windows
constexpr int32_t kStockText = 110279, kStockTextB = 100933;

}  // namespace

// ================================================================ entry window

std::string Module14Window::BundleLoadPath() {
    // The load and the release both need exactly this string, so change the path here and nowhere
    // else. First the removed part is cut out of the mapped path, then a separator left at the end
    // is dropped.
    std::string path =
        engine::EraseEach(framework::AssetPaths::BundlePathMapped(n::kModule14WindowName, "", n::kModule14UiFolder),
                          n::kModule14RemovedPathPart);
    // The mapped path ends in the asset separator of its empty asset name.
    const std::string separator = framework::AssetPaths::AssetSeparator;
    // The length check must come first: the sizes are unsigned, so a path shorter than the
    // separator would make the subtraction wrap to a huge offset and compare would throw.
    if (path.size() >= separator.size() &&
        path.compare(path.size() - separator.size(), separator.size(), separator) == 0)
        path.erase(path.size() - separator.size());
    return path;
}

// Init sets the window's size before Build adds the picture.
void Module14Window::OnBuilt() {
    WindowBase::OnBuilt();
    Init(kWidth, kHeight);
    Build();
}

void Module14Window::Build() {
    WindowBase::Build();
    LoadBackground();
}

// The buttons need the atlas and are made in OnAssetsLoaded, while the picture, title and close
// button are set up here without waiting for it. Both orders of arrival work, since the picture
// has depth 0 and the buttons depth 1.
void Module14Window::LoadBackground() {
    framework::ResourceLoader::Instance().LoadAtlas(
        BundleLoadPath(), framework::LoadCallback(this, &Module14Window::OnAssetsLoaded), {}, {}, {}, 2);
    // The child is placed at the negated window position, which puts the picture at the origin of
    // the window's parent. A window at (-542.5, 293) gives a child at (542, -293): the cast drops
    // the fraction.
    const Vector3 p = transform()->localPosition();
    background =
        UIFactory::AddChildComponent<ui::TextureView>(gameObject(), float(-int32_t(p.x)), float(-int32_t(p.y)), 0);
    // The picture is 40 units larger than the window both ways: 1125 by 626 against 1085 by 586.
    background->SetSize(kBackgroundW, kBackgroundH);
    background->SetTextureName(framework::AssetPaths::SimplePath(n::kModule14BackgroundPicture));
    background->SetDepth(0);
    background->gameObject()->SetName(n::kModule14BackgroundName);
    // The picture is the whole window and the frame stays hidden but for its
    // close button: none of the picture's buttons closes the window, so
    // without it a player who opened it could not leave it.
    if (frameObject) frameObject->SetActive(true);
    if (titleBar) titleBar->gameObject()->SetActive(false);
    if (titleLabel) titleLabel->SetText("");
    if (closeButton) closeButton->gameObject()->SetActive(true);
    PlaceCloseButton();
}

// The base layout runs first so that the position set here is the last one and holds.
void Module14Window::Layout() {
    WindowBase::Layout();
    PlaceCloseButton();
}

// Works out to (1045, -40): 1085 less the inset of 40, and 40 down from the top. It is called
// after building and again after each layout, and does nothing for a window without a close
// button.
void Module14Window::PlaceCloseButton() {
    // The frame's corner lies on the screen's edge for this full-screen
    // window: the button stands inside the picture's top-right corner.
    if (closeButton) closeButton->SetPosition(kWidth - kCloseInset, -kCloseInset, -10);
}

// Runs when the bundle has arrived. The cast gives null if the loaded object is not a sprite
// atlas, and the buttons are then created with a null atlas.
void Module14Window::OnAssetsLoaded(framework::LoadParam& loaded) {
    atlas = engine::Handle<uikit::UISpriteAtlas>(dynamic_cast<uikit::UISpriteAtlas*>(loaded.atlas.get()));
    engine::GameObject* c = contentRoot.get();
    // Handlers are plain static functions, so they hold no pointer to the window. The sprite name
    // is also set as the object's name, so renaming a sprite renames the object too.
    auto button = [&](const char* sprite, float x, void (*handler)(engine::GameObject*)) {
        auto b = UIFactory::CreateButton(c, sprite, x, kButtonY, uikit::UIObjectEventHandler::Callback(handler),
                                         atlas.get());
        b->SetDimensions(kButtonW, kButtonH);
        b->SetDepth(1);
        b->gameObject()->SetName(sprite);
        return b;
    };
    // The x positions are picked to fit spots in the background picture, not an even spacing, so a
    // new picture needs them checked.
    helpButton = button(n::kModule14HelpSprite, 80, &Module14Window::ShowHelp);
    rewardButton = button(n::kModule14RewardSprite, 521, &Module14Window::OpenRewardList);
    hubButton = button(n::kModule14HubSprite, 761, &Module14Window::RequestHubData);
    itemButton = button(n::kModule14ItemSprite, 881, &Module14Window::OpenItemWindowA);
    boardButton = button(n::kModule14BoardSprite, 1001, &Module14Window::OpenBoard);
}

// Does nothing when there is no popup instance. The lead and trail strings enclose the whole help
// text, so a changed lead still needs its matching trail.
void Module14Window::ShowHelp(engine::GameObject*) {
    ui::PositionedPopup* popup = ui::PositionedPopup::Instance();
    if (!popup) return;
    popup->Show(TextTable::Concat({n::kModule14HelpLead, TextTable::GetTextById(kHelpText), n::kModule14HelpTrail}),
                TextTable::GetTextById(kHelpTitle), 526, 273, 20, 0, 0, true);
}

// Sends a note and opens nothing itself; what follows depends on whoever listens to that note.
void Module14Window::RequestHubData(engine::GameObject*) {
    framework::Send(framework::AppFacade::Instance(), Module14Note::RequestHubData);
}

void Module14Window::OpenBoard(engine::GameObject*) { OpenToggle(n::kModule14BoardWindowName); }
// This window belongs to Module13, so its name is not among those registered at the end of these
// sources.
void Module14Window::OpenRewardList(engine::GameObject*) { OpenToggle(n::kModule13RewardListWindowName); }
void Module14Window::OpenItemWindowA(engine::GameObject*) { OpenToggle(n::kModule14ItemWindowAName); }

void Module14Window::Close() {
    // The load and the release name the same bundle.
    framework::ResourceLoader::Instance().Release(BundleLoadPath());
    WindowBase::Close();
}

// ================================================================ board window

std::string Module14BoardRow::FormatThousands(int32_t v) {
    // Numbers below 1000, negative ones included, take the plain path. From 1000 up the lower part
    // is padded to three digits, or 1005 would lose its zeros: it becomes "1" and "005", and 61728
    // becomes "61" and "728". Larger numbers still get one split, so 1234567 gives "1234" and
    // "567".
    if (v < 1000) return Dec(v);
    std::string low = Dec(v % 1000);
    // The remainder has one to three digits here, so the unsigned subtraction gives 0 to 2 and
    // cannot wrap.
    low.insert(0, 3 - low.size(), '0');
    return framework::FormatIndexedSafe(TextTable::GetText(n::kModule14TextThousands), {Dec(v / 1000), low});
}

// A click on a row runs an empty handler. It is set before the base build so that it is already
// there when that build runs.
void Module14BoardRow::Build() {
    clickHandler = uikit::UIObjectEventHandler::Callback([](engine::GameObject*) {});
    ListCell::Build();
    engine::GameObject* go = gameObject();
    separator = UIFactory::CreateButton(go, n::kModule14SeparatorSprite, 0, 0);
    separator->SetDepth(Next(go));
    separator->transform()->SetLocalPosition(Vector3(214, -30, 0.2f));
    separator->SetDimensions(800, 7);
    // The label is created at the origin and moved after its pivot is set to the centre, so x is
    // the middle of the column and long or short text stays centred on it.
    auto label = [&](const char* name, float x) {
        auto l = UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
        l->SetDepth(Next(go));
        l->gameObject()->SetName(name);
        l->SetPivot(uikit::UIElementPivot::Center);
        l->SetEffectStyle(0);
        l->transform()->SetLocalPosition(Vector3(x, -2, 0));
        return l;
    };
    // These x values follow the title positions in kColumnX, shifted by the cell's own offset: 84
    // against -131 is 215, 258 against 44 is 214, and the rest are 214 as well. Move a title and
    // its column together.
    firstLabel = label(n::kModule14RowFirstName, -131);
    nameLabel = label(n::kModule14RowNameName, 44);
    valueLabel = label(n::kModule14RowValueName, 209);
    fourthLabel = label(n::kModule14RowFourthName, 380);
    fifthLabel = label(n::kModule14RowFifthName, 543);
}

// Expects exactly the shared pointer type that Module14BoardPage::SetData puts in the list;
// another type or a null pointer clears the row and ends here.
void Module14BoardRow::SetRow(const engine::Value& data) {
    const auto* m = data.TryAs<std::shared_ptr<const net::Msg1143>>();
    if (!m || !*m) {
        row.reset();
        return;
    }
    row = *m;
    // The row is kept even if the labels are not built yet. Build creates the five labels
    // together, so testing the first covers them all.
    if (!firstLabel) return;
    firstLabel->SetText(Dec(row->first));
    nameLabel->SetText(row->name);
    valueLabel->SetText(FormatThousands(row->value));
    fourthLabel->SetText(Dec(row->fourth));
    fifthLabel->SetText(Dec(row->fifth));
}

Module14BoardPage::Module14BoardPage() = default;
Module14BoardPage::~Module14BoardPage() = default;

// The two boards differ in their fifth title alone. The order is that of the row's labels from
// left to right.
std::vector<std::string> Module14BoardPageA::GetTitles() const {
    return {TextTable::GetText(n::kModule14TextTitleA), TextTable::GetText(n::kModule14TextTitleB),
            TextTable::GetText(n::kModule14TextTitleC), TextTable::GetText(n::kModule14TextTitleD),
            TextTable::GetText(n::kModule14TextTitleBoard1)};
}
std::string Module14BoardPageA::GetTitle() const { return TextTable::GetText(n::kModule14TextCaptionBoard1); }

std::vector<std::string> Module14BoardPageB::GetTitles() const {
    return {TextTable::GetText(n::kModule14TextTitleA), TextTable::GetText(n::kModule14TextTitleB),
            TextTable::GetText(n::kModule14TextTitleC), TextTable::GetText(n::kModule14TextTitleD),
            TextTable::GetText(n::kModule14TextTitleBoard2)};
}
std::string Module14BoardPageB::GetTitle() const { return TextTable::GetText(n::kModule14TextCaptionBoard2); }

// A page is built the first time it is shown, so a board that is never opened sends no request.
// Later shows keep the grid and the rows it has.
void Module14BoardPage::OnShow() {
    if (built) return;
    built = true;
    Build();
}

// Lays out titles, header strip and grid, then asks for page 1. The request goes last because
// SetData ignores a reply while there is no grid.
void Module14BoardPage::Build() {
    engine::GameObject* go = gameObject();
    const std::vector<std::string> titles = GetTitles();
    // Five is the length of kColumnX. A shorter title list leaves its last columns blank instead
    // of reading past the end.
    for (int32_t i = 0; i < 5; ++i) {
        auto l = UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
        l->SetDepth(Next(go));
        l->gameObject()->SetName(n::kModule14TitlePrefix + Dec(i));
        l->transform()->SetLocalPosition(Vector3(float(kColumnX[i]), -33, 0));
        l->SetText(size_t(i) < titles.size() ? titles[size_t(i)] : "");
        l->SetColor(engine::Color::white);
        l->SetEffectStyle(0);
    }
    headerBar = UIFactory::CreateButton(go, n::kModule14HeaderSprite, 463, -31);
    headerBar->SetDimensions(937, 36);
    headerBar->SetDepth(2);
    grid =
        std::make_unique<ui::ScrollGrid>(go, ui::ScrollGrid::VERTICAL, n::kModule14BoardListName, 211, -173, 882, 364);
    grid->SetupCells<Module14BoardRow>(56, 882, 1, 1, 0, 215);
    grid->SetLayout(243, -71, -1);
    // Lets the grid ask for more rows through NextPage, which sends the request; the rows come
    // later through SetData.
    grid->loadNextEnabled = true;
    grid->onLoadNext = framework::GameDelegate(this, &Module14BoardPage::NextPage);
    // Draws the list one level above the window's panel. The handle is set because the window
    // assigns it before it builds its tabs.
    if (Module14BoardWindow::Instance) grid->SetDepth(Module14BoardWindow::Instance->GetPanelDepth() + 1);
    // ResetScroll reads pageNumber when the list changes, so SetData has to store the new number
    // before it touches the grid.
    grid->listChanged = uikit::UIObjectEventHandler::Callback(this, &Module14BoardPage::ResetScroll);
    SendRequest(1);
}

// The body is passed as a pointer to const, the type given with the note; the message is complete
// before it is sent and is not changed after that.
void Module14BoardPage::SendRequest(int32_t page) {
    auto m = std::make_shared<net::Msg0917>();
    m->boardKind = GetKind();
    m->pageNumber = page;
    framework::Send(framework::AppFacade::Instance(), Module14Note::RequestPage,
                    std::shared_ptr<const net::Msg0917>(m));
}

// Compares the number from before the step with the page count. On page 1 of 3 it moves to 2 and
// asks for page 2; on page 3 of 3 it shows the notice and sends nothing. While a request is out,
// pageNumber is already the requested page, and the reply's own number replaces it in SetData.
void Module14BoardPage::NextPage() {
    const int32_t remembered = pageNumber;
    ++pageNumber;
    if (remembered >= pageCount) {
        ui::NoticeManager::Instance().Show(TextTable::GetTextById(kNoMorePages));
        return;
    }
    SendRequest(pageNumber);
}

// Both parameters must refer to the same message: the rows are read from reply, but keep is what
// owns them. Page 1 replaces the list and later pages are added to its end, so reloading page 1
// starts the board afresh.
void Module14BoardPage::SetData(const net::Msg0918& reply, const std::shared_ptr<const net::Msg0918>& keep) {
    if (!grid) return;
    std::vector<engine::Value> rows;
    for (size_t i = 0; i < reply.rows.size(); ++i) {
        // The rows live as long as the reply does.
        const net::Msg1143* r = reply.rows[i].get();
        // Uses shared_ptr's aliasing constructor: the pointer leads to one row but shares
        // ownership of the whole reply, so nothing is copied and one row held by a cell keeps the
        // entire message alive. Null rows are left out.
        if (r) rows.push_back(std::shared_ptr<const net::Msg1143>(keep, r));
    }
    // Stored before the grid changes, as both the branch below and ResetScroll depend on it.
    pageNumber = reply.pageNumber;
    pageCount = reply.pageCount;
    if (pageNumber == 1)
        grid->Reload(rows);
    else
        grid->AppendPage(rows);
    grid->ResetList();
}

// Springs the list back to the top for the first page alone. Doing so for later pages would throw
// a player who scrolled down for more rows back to the start.
void Module14BoardPage::ResetScroll(engine::GameObject*) {
    if (pageNumber != 1 || !grid || !grid->PanelObject()) return;
    uikit::UIPanelSpring::Begin(grid->PanelObject(), Vector3(0, 0, 0), kPageSpring);
}

Module14BoardMediator::Module14BoardMediator(Module14BoardWindow* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module14BoardMediator::ListNotificationInterests() { return {Module14Note::PageData.Name()}; }

// A notification without a body of the expected type gives no pointer and is dropped. The window
// may be gone by the time a reply arrives, hence the first test.
void Module14BoardMediator::HandleNotification(framework::INotification& notification) {
    auto* window = Window();
    if (!window) return;
    if (const auto* reply = framework::BodyOf(Module14Note::PageData, notification)) window->OnPageData(*reply);
}

// BuildTabs must stay last: a page that builds takes its depth from Instance and sends a request
// whose answer comes back through the mediator.
void Module14BoardWindow::OnBuilt() {
    Init(kBoardWidth, kBoardHeight);
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<Module14BoardMediator>(this));
    Instance = engine::Handle<Module14BoardWindow>(this);
    BuildTabs();
}

void Module14BoardWindow::BuildTabs() {
    tabs = UIFactory::CreateTabBar(gameObject());
    tabs->selectedTabWidth = 120;
    tabs->tabWidth = 110;
    tabs->firstTabX = 80;
    tabs->tabGap = 1;
    // The order matters: a board's kind is its tab index plus one, so board 1 is added first.
    // PageOfKind and OnPageData both rely on this.
    tabs->AddPage<Module14BoardPageA>();
    tabs->AddPage<Module14BoardPageB>();
    tabs->SetSelectedIndex(0);
    // The framed area under both boards.
    tabs->SetUnderlineEnabled(true);
    tabs->SetPosition(40, -95);
    tabs->SetUnderlineSize(937, 436);
}

// Kind 1 maps to tab 0 and kind 2 to tab 1. Other kinds, a missing tab bar or a missing page give
// null, which the caller has to test.
Module14BoardPage* Module14BoardWindow::PageOfKind(int32_t kind) const {
    if (!tabs || (kind != 1 && kind != 2)) return nullptr;
    engine::GameObject* page = tabs->GetPage(kind - 1);
    if (!page) return nullptr;
    if (kind == 1) return page->GetComponent<Module14BoardPageA>().get();
    return page->GetComponent<Module14BoardPageB>().get();
}

// Replies are matched to their board by kind, since the player can change tabs while one is on its
// way. The selected board takes the rows. The other one drops them and steps its number back: if
// board 1 had gone from page 1 to 2 for the request, it returns to 1 and asks for page 2 again
// next time.
void Module14BoardWindow::OnPageData(const std::shared_ptr<const net::Msg0918>& reply) {
    if (!reply || !tabs) return;
    const int32_t kind = reply->boardKind;
    Module14BoardPage* page = PageOfKind(kind);
    if (!page) return;  // another kind
    if (kind - 1 == tabs->GetSelectedIndex())
        page->SetData(*reply, reply);
    else
        page->PageBack();
}

void Module14BoardWindow::Close() {
    WindowBase::Close();
    // Cleared only while it still points to this window, so closing an old window does not wipe
    // the handle of a newer one.
    if (Instance.get() == this) Instance = {};
    framework::AppFacade::Instance().RemoveMediator(Module14BoardMediator::NAME);
}

// ================================================================ item windows

void Module14ItemCell::Build() {
    ListCell::Build();
    BuildParts();
}

// Creates the fixed parts of a cell with no data in them; SetEntry fills them in whenever the cell
// gets an entry.
void Module14ItemCell::BuildParts() {
    engine::GameObject* go = gameObject();
    transform()->SetLocalScale(Vector3(1, 1, 1));
    background = UIFactory::CreateButton(go, n::kModule14CellBackSprite, 133, -119);
    background->SetDimensions(300, 196);
    background->gameObject()->SetName(n::kModule14CellBackName);
    // Presses on the cell's picture and icon still drag the grid.
    background->gameObject()->AddComponent<uikit::UILegacyDragContents>();
    auto label = [&](const char* name, int x, int y) {
        auto l = UIFactory::CreateLabelC(go, "", x, y, 100, 30, 20);
        l->gameObject()->SetName(name);
        l->SetDepth(2);
        l->SetColor(engine::Color::white);
        return l;
    };
    nameLabel = label(n::kModule14CellNameName, 130, -47);
    nameLabel->SetPivot(uikit::UIElementPivot::Center);
    nameLabel->transform()->SetLocalPosition(Vector3(130, -47, 0));
    nameLabel->SetAlignment(2);
    auto iconObject = UIFactory::AddChildAt(go, 0, 0, 0);
    iconObject->SetName(n::kModule14CellIconName);
    icon = iconObject->AddComponent<ui::ItemIconCell>();
    icon->SetPosition(131, -99, -1);
    icon->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
    // Mode 3 and context 9 hold for a cell that has no item yet. SetEntry changes them to mode 2
    // and a context chosen by the entry's kind.
    icon->SetShowMode(3);
    icon->ShowCountLabel(false);
    iconObject->AddComponent<uikit::UILegacyDragContents>();
    icon->SetContextKind(9);
    // The y given at creation is not the final one: after the pivot moves to the top left, the
    // label is placed again at -149. The stock label goes from -170 to -181 in the same way.
    priceLabel = label(n::kModule14CellPriceName, 70, -140);
    priceLabel->SetPivot(uikit::UIElementPivot::TopLeft);
    priceLabel->transform()->SetLocalPosition(Vector3(70, -149, 0));
    priceLabel->SetDimensions(100, 18);
    stockLabel = label(n::kModule14CellStockName, 74, -170);
    stockLabel->SetPivot(uikit::UIElementPivot::TopLeft);
    stockLabel->transform()->SetLocalPosition(Vector3(74, -181, 0));
    stockLabel->SetDimensions(100, 18);
}

// Fills a cell in two stages: price and stock come from the entry alone, then icon and name from
// the item's data if there is any. Data that is not an entry clears the stored one and ends here.
void Module14ItemCell::SetEntry(const engine::Value& data) {
    const Module92Entry* e = data.TryAs<Module92Entry>();
    if (!e) {
        entry.reset();
        return;
    }
    entry = *e;
    itemId = e->ItemId;
    // The entry and its id are kept even before the parts exist. This label stands for all of
    // them, as BuildParts makes them in one go.
    if (!priceLabel) return;
    // The limit less the amount used: window A's entries put the limit in extra11 and the used
    // count in extra10, so 5 and 2 leave 3.
    const int32_t remaining = e->extra11 - e->extra10;
    const int32_t kindA = KindNumber(Module92Ids::KindA), kindB = KindNumber(Module92Ids::KindB);
    // Kind A shows price8 with the first prefix, and its stock line is a text followed by the
    // number left.
    if (e->Kind == kindA) priceLabel->SetText(TextTable::GetText(n::kModule14TextPrefixA) + Dec(e->price8));
    stockLabel->SetText(TextTable::GetTextById(kStockText) + Dec(remaining));
    // Kind B shows price9 with the second prefix and replaces the stock line just set by one with
    // both numbers, such as 3 left of 5.
    if (e->Kind == kindB) {
        priceLabel->SetText(TextTable::GetText(n::kModule14TextPrefixB) + Dec(e->price9));
        stockLabel->SetText(
            framework::FormatIndexedSafe(TextTable::GetTextById(kStockTextB), {Dec(remaining), Dec(e->extra11)}));
    }
    // An item without item data keeps the icon and the name as they were.
    std::shared_ptr<framework::ItemData> data2;
    // The lookup can throw; an exception is treated like an item that was not found and does not
    // break the filling of the list.
    try {
        data2 = ui::ItemUtil::GetItemData(e->ItemId);
    } catch (const std::exception&) {}
    if (!data2) return;
    item = data2;
    // The entry's third value is the item's server state (the icon cell marks
    // states 2 and 4).
    item->State = e->extra3;
    // The purchase popup the item window opens reads the shown entry here.
    item->shopRecord = std::make_shared<Module92Entry>(*e);
    // Handed over after the state and the shop record are set, because the icon cell reads the
    // item's state to draw its marks.
    icon->SetOrClearData(item);
    icon->SetShowMode(2);
    // The context differs by currency: 33 for kind A, 35 for the rest. It replaces the starting
    // value from BuildParts.
    icon->SetContextKind(e->Kind == kindA ? 33 : 35);
    icon->ShowCountLabel(false);
    nameLabel->SetText(item->itemName);
}

Module14ItemWindowBase::Module14ItemWindowBase() = default;
Module14ItemWindowBase::~Module14ItemWindowBase() = default;

// Called first by both windows' BuildList, since entries that arrive without a grid are dropped by
// Reload. The cells are Module14ItemCell, so the list's values must hold Module92Entry.
void Module14ItemWindowBase::BuildGrid() {
    grid = std::make_unique<ui::ScrollGrid>(contentRoot.get(), ui::ScrollGrid::VERTICAL, n::kModule14ItemListName, 442,
                                            -219, 954, 400);
    grid->SetupCells<Module14ItemCell>(206, 310, 3, 1, -112, 102);
    grid->SetLayout(55, -35, -1);
    grid->SetScrollBarPosition(785, -206, -1);
    grid->SetDepth(GetPanelDepth() + 1);
    grid->ResetList();
}

// Each entry is copied into an engine::Value of its own, so the list passed in need not outlive
// the call. An empty list empties the grid.
void Module14ItemWindowBase::Reload(const std::vector<Module92Entry>& list) {
    if (grid) grid->Reload(std::vector<engine::Value>(list.begin(), list.end()));
}

// Turns Module14's item list into the entry type window B gets from Module92, so that one cell
// class serves both. Null entries are skipped, and the order of the others is kept.
std::vector<Module92Entry> Module14ItemWindowA::EntriesOf(const net::Msg0912& m) {
    std::vector<Module92Entry> list;
    for (const auto& r : m.entries) {
        if (!r) continue;
        Module92Entry e;
        e.ItemId = Dec(r->itemId);
        e.extra10 = r->used;
        e.extra3 = r->valueC;
        // Kind A's price belongs in price8; SetEntry reads price9 for kind B alone.
        e.price8 = r->price;
        e.extra11 = r->limit;
        e.Kind = KindNumber(Module92Ids::KindA);
        // An empty list rather than a null pointer, so a reader of Extra may go through it without
        // a test.
        e.Extra = std::make_shared<std::vector<engine::Value>>();
        list.push_back(e);
    }
    return list;
}

void Module14ItemWindowA::OnBuilt() {
    Init(974, 535);
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<Module14ItemMediatorA>(this));
    BuildList();
}

// The grid exists before the request is sent, so the answer finds it. The balance is shown at once
// from the local player's data and does not wait for a reply.
void Module14ItemWindowA::BuildList() {
    BuildGrid();
    balanceLabel = UIFactory::CreateLabel(gameObject(), "", 203, -552, 100, 30, 20);
    ShowBalance();
    framework::Send(framework::AppFacade::Instance(), Module14Note::RequestItemList);
}

// Called when the window is built and when the balances change. It rereads the balance and does
// not ask for the items again.
void Module14ItemWindowA::ShowBalance() {
    const framework::OwnBalances* w = Balances();
    if (balanceLabel) balanceLabel->SetText(TextTable::GetText(n::kModule14TextPrefixA) + Dec(w ? w->value8 : 0));
}

// A null body leaves the shown list alone, while a body without entries empties it.
void Module14ItemWindowA::FillList(const std::shared_ptr<const net::Msg0912>& body) {
    if (!body) return;
    Reload(EntriesOf(*body));
}

// The mediator is removed so that later item lists and balance changes are not sent to a closed
// window.
void Module14ItemWindowA::Close() {
    WindowBase::Close();
    framework::AppFacade::Instance().RemoveMediator(Module14ItemMediatorA::NAME);
}

void Module14ItemWindowB::OnBuilt() {
    Init(974, 535);
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<Module14ItemMediatorB>(this));
    BuildList();
}

// The entries come from Module92, asked for by kind, and return in its EntryList note, not in
// Module14's own list note.
void Module14ItemWindowB::BuildList() {
    BuildGrid();
    balanceLabel = UIFactory::CreateLabelB(gameObject(), "", 39, -543, 300, 30, 20);
    balanceLabel->SetColor(engine::Color(0, 0, 0, 1));
    RefreshBalance();
    framework::Send(framework::AppFacade::Instance(), Module92Note::RequestEntries, KindNumber(Module92Ids::KindB));
}

// Also asks for the entries again, so a changed balance renews prices and stock too. The answer
// goes to ReloadList, which does not call this method, so the two cannot set each other off in a
// loop.
void Module14ItemWindowB::RefreshBalance() {
    framework::Send(framework::AppFacade::Instance(), Module92Note::RequestEntries, KindNumber(Module92Ids::KindB));
    const framework::OwnBalances* w = Balances();
    if (balanceLabel) balanceLabel->SetText(TextTable::GetText(n::kModule14TextPrefixB) + Dec(w ? w->value9 : 0));
}

void Module14ItemWindowB::Close() {
    WindowBase::Close();
    framework::AppFacade::Instance().RemoveMediator(Module14ItemMediatorB::NAME);
}

Module14ItemMediatorA::Module14ItemMediatorA(Module14ItemWindowA* window) : WindowMediator(NAME, window) {}

// The names here decide which notes reach HandleNotification: a branch added there needs its note
// in this list as well.
std::vector<std::string> Module14ItemMediatorA::ListNotificationInterests() {
    return {Module14Note::ItemListData.Name(), OwnCharacterNote::OwnBalancesChanged.Name()};
}

void Module14ItemMediatorA::HandleNotification(framework::INotification& notification) {
    auto* window = Window();
    if (!window) return;
    if (Module14Note::ItemListData.Matches(notification)) {
        // A body of another class leaves the grid as it is.
        if (const auto* body = framework::BodyOf(Module14Note::ItemListData, notification)) window->FillList(*body);
    } else if (OwnCharacterNote::OwnBalancesChanged.Matches(notification)) {
        // The note serves as a signal here; the value shown is read from the local player, not
        // from the body.
        window->ShowBalance();
    }
}

Module14ItemMediatorB::Module14ItemMediatorB(Module14ItemWindowB* window) : WindowMediator(NAME, window) {}

// Listens to Module92's list where mediator A listens to Module14's; the balance note is common to
// both.
std::vector<std::string> Module14ItemMediatorB::ListNotificationInterests() {
    return {Module92Note::EntryList.Name(), OwnCharacterNote::OwnBalancesChanged.Name()};
}

void Module14ItemMediatorB::HandleNotification(framework::INotification& notification) {
    auto* window = Window();
    if (!window) return;
    if (Module92Note::EntryList.Matches(notification)) {
        if (const auto* list = framework::BodyOf(Module92Note::EntryList, notification)) window->ReloadList(*list);
    } else if (OwnCharacterNote::OwnBalancesChanged.Matches(notification)) {
        window->RefreshBalance();
    }
}

// ================================================================ registration

void RegisterModule14Windows() {
    // Has to run before one of these windows is opened, as OpenToggle passes nothing but these
    // names.
    engine::Class<Module14Window>(n::kModule14WindowName).Base<ui::WindowBase>();
    engine::Class<Module14BoardWindow>(n::kModule14BoardWindowName).Base<ui::WindowBase>();
    engine::Class<Module14ItemWindowA>(n::kModule14ItemWindowAName).Base<ui::WindowBase>();
    engine::Class<Module14ItemWindowB>(n::kModule14ItemWindowBName).Base<ui::WindowBase>();
    // Pages and cells are named in the code by their type, in AddPage and SetupCells, so these
    // strings are not used elsewhere here.
    engine::Class<Module14BoardPageA>("Module14BoardPageA").Base<engine::MonoBehaviour>();
    engine::Class<Module14BoardPageB>("Module14BoardPageB").Base<engine::MonoBehaviour>();
    engine::Class<Module14BoardRow>("Module14BoardRow").Base<ui::ListCell>();
    engine::Class<Module14ItemCell>("Module14ItemCell").Base<ui::ListCell>();
}

}  // namespace features
