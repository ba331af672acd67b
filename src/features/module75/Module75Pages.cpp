/*
 * Builds, fills and tears down the list pages of a tabbed window. The common steps read a table of
 * values through Look(), so the pages differ mainly in data; page 0 alone replaces Build, to add
 * status lines and buttons. A show builds what is missing and sends the page's query, SetList
 * stores a list and reloads the grid, and a hide destroys grid and frame but keeps the records.
 * ApplyStatus fills widgets that page 0's Build made. The pages share static state: the cells'
 * profile-button switch, the page depth and the current page.
 */
#include "features/module75/Module75Pages.h"

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/module75/Module75ListCell.h"
#include "features/module75/Module75Names.h"
#include "features/notes/SharedNotes.h"
#include "features/text/TextFormat.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0881.h"
#include "scene/state/SceneState.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;

// The list grid of every page: two columns of cells 438 wide.
constexpr int32_t kCellHeight = 105, kCellWidth = 438, kPagesCellsPerLine = 2, kCellRows = 1;
constexpr float kCellStartX = 183;
constexpr int32_t kPagesGridX = 53, kPagesGridY = -67, kPagesGridZ = -2;
constexpr int32_t kPagesFrameDepth = 1;
// The empty-list hint.
constexpr int32_t kHintX = 470, kHintY = -210, kHintFontSize = 30;
// Page 0's status lines, buttons and badge.
constexpr int32_t kStatusWidth = 150, kStatusHeight = 30, kStatusFontSize = 20;
constexpr float kStatusX = 43, kStatusRightX = 252;
constexpr float kStatusY1 = -350, kStatusY2 = -378, kStatusY3 = -405;
// As bytes this is 255, 235, 4: 0.92156863 is 235/255 and 0.015686275 is 4/255.
const engine::Color kStatusColour{1, 0.92156863f, 0.015686275f, 1};
constexpr float kStatusLinkWidth = 100, kStatusLinkHeight = 30, kStatusLinkX = 127;
constexpr int32_t kButtonAX = 801, kButtonBX = 603, kPagesButtonY = -374;
constexpr int32_t kButtonWidth = 172, kButtonHeight = 54, kButtonFontSize = 24;
constexpr float kBadgeLabelX = 75, kBadgeLabelWideX = 70, kBadgeLabelY = 18;
// The label's depth is one above the icon's, so the number is drawn over the badge.
constexpr int32_t kBadgeLabelDepth = 8, kBadgeIconDepth = 7, kBadgeIconSize = 30;
constexpr float kBadgeIconX = 81, kBadgeIconY = 19;
// The scene-instance window's group that the status line opens.
constexpr int32_t kInstanceGroup = 22000;

// Read afresh on each call, so the answer at build time and at a later status message can differ.
// That is why ApplyStatus still checks each button and badge handle.
bool ActionsEnabled() { return ui::GameGlobals::Switch23; }

}  // namespace

// ---------------------------------------------------------------- common list page

Module75ListPage::Module75ListPage() = default;
// Defined here because the header only forward-declares ScrollGrid, and the unique_ptr needs the
// complete type to delete it.
Module75ListPage::~Module75ListPage() = default;

// The virtual Look() is usable here because Awake runs on a fully constructed page; in the base
// constructor it would not reach the derived page.
void Module75ListPage::Awake() {
    gameObject()->SetName(Look().pageName);
    transform()->SetLocalScale(Vector3(1, 1, 1));
}

// Does nothing while a grid exists, so a repeated build keeps the current rows. OnPageHide resets
// the pointer, which lets the next build make a new grid.
void Module75ListPage::BuildGrid() {
    if (grid) return;
    const Module75PageLook& look = Look();
    // The switch is one static shared by all pages' cells, so each grid build writes its own
    // page's value before setting up cells. Without this, a page built after page 0 would inherit
    // its true.
    Module75ListCell::showProfileButton = look.profileButtons;
    grid = std::make_unique<ui::ScrollGrid>(gameObject(), ui::ScrollGrid::VERTICAL, n::kModule75ListName, look.clipX,
                                            look.clipY, look.clipWidth, look.clipHeight);
    grid->SetupCells<Module75ListCell>(kCellHeight, kCellWidth, kPagesCellsPerLine, kCellRows, 0, kCellStartX);
    grid->SetLayout(kPagesGridX, kPagesGridY, kPagesGridZ);
    grid->SetScrollBarVisible(false);
    grid->SetDepth(ui::WindowManager::NextDepth());
}

// Guarded like the grid: the frame is made again only after OnPageHide has cleared the handle.
void Module75ListPage::BuildFrame() {
    if (frame) return;
    const Module75PageLook& look = Look();
    frame = ui::UIFactory::CreateButton(gameObject(), n::kModule75FrameSprite, look.frameX, look.frameY);
    frame->SetDimensions(look.frameWidth, look.frameHeight);
    frame->SetDepth(kPagesFrameDepth);
    frame->gameObject()->SetName(n::kModule75FrameName);
}

void Module75ListPage::Build() {
    BuildGrid();
    BuildFrame();
    Module75Helper::pageDepth = ui::WindowManager::NextDepth();
    // Needs the grid from BuildGrid, since SetList stops early without one. The copy keeps the
    // argument from being the very member that SetList assigns to. hasRecords tells a list that
    // was received empty, which should show the hint, from no list at all.
    if (Look().applyKeptList && hasRecords) SetList(Module75List(records));
    built = true;
}

// The label is made on the first call even when show is false, and is then merely switched off.
// Later calls reuse it until a hide destroys it, so its text is looked up only at creation.
void Module75ListPage::ShowEmptyHint(bool show) {
    if (!emptyHint) {
        emptyHint =
            ui::UIFactory::CreateLabelFit(gameObject(), TextTable::GetTextById(Look().hintText), kHintX, kHintY);
        emptyHint->SetFontSize(kHintFontSize);
        emptyHint->SetDepth(ui::WindowManager::NextDepth());
        emptyHint->gameObject()->SetName(n::kModule75HintName);
    }
    emptyHint->gameObject()->SetActive(show);
}

// Works before the page is built: the records are kept and the grid part is skipped. With a grid
// and three records, three values go to Reload and the hint ends hidden; with none, the grid is
// emptied and the hint ends visible.
void Module75ListPage::SetList(const Module75List& list) {
    records = list;
    hasRecords = true;
    // Runs ahead of the grid check, so a page with this switch shows the hint even when it has no
    // grid yet.
    if (Look().hintBeforeReload) ShowEmptyHint(true);
    if (!grid) return;
    std::vector<engine::Value> items;
    items.reserve(records.size());
    for (const Module75Record& record : records) items.emplace_back(record);
    grid->Reload(std::move(items));
    // Has the last word on the hint, undoing the early show above when there are records.
    ShowEmptyHint(records.empty());
}

// Building comes before the request, so a list that answers it finds a grid to fill. Build is
// virtual, which is how page 0 gets its extra widgets from this same path.
void Module75ListPage::OnPageShow() {
    if (!built) Build();
    const Module75PageLook& look = Look();
    // Both pointers may be null, and then the page only builds: no request goes out and the shared
    // current page keeps its value.
    if (look.query) framework::Send(framework::AppFacade::Instance(), *look.query);
    if (look.pageIndex) Module75Helper::currentPage = *look.pageIndex;
}

// Leaves records and hasRecords alone, so a page with applyKeptList can show its old list at once
// on the next build. Page 0's status lines, buttons and badge are not touched either; its Build
// finds their handles set and reuses them.
void Module75ListPage::OnPageHide() {
    // The next show builds the page anew; its hint (where the page lets it
    // go) and frame go with the list, so that the new ones replace them.
    if (Look().hideForgetsHint && emptyHint) {
        engine::Object::Destroy(emptyHint->gameObject());
        emptyHint = {};
    }
    if (grid) {
        // Destroy has to come before reset, which frees the object it is called on.
        grid->Destroy();
        grid.reset();
    }
    if (frame) {
        engine::Object::Destroy(frame->gameObject());
        frame = {};
    }
    // Without this the next OnPageShow would skip Build and leave the page with no grid or frame.
    built = false;
}

std::string Module75ListPage::GetPageTitle() const { return TextTable::GetTextById(Look().titleText); }

// ---------------------------------------------------------------- the pages' values

const Module75PageLook& Module75Page0::Look() const {
    // Filled once, on the first call, and shared by every instance of the page. Fields not set
    // here keep the defaults of Module75PageLook; the same holds for the other pages.
    static const Module75PageLook look = [] {
        Module75PageLook l;
        l.pageName = n::kModule75Page0Name;
        l.titleText = 100000;
        l.hintText = 100035;
        l.query = &Module75Note::QueryList1;
        l.pageIndex = &Module75Helper::page0Index;
        // The clip and frame are shorter than the defaults, 318 and 326 against 396 and 411, which
        // leaves room for the status lines from y -350 down and the buttons at -374.
        l.clipY = -109;
        l.clipHeight = 318;
        l.frameY = -173;
        l.frameHeight = 326;
        l.profileButtons = true;
        l.hintBeforeReload = false;
        // Page 0's own Build does not read this switch, so setting it to true would change nothing
        // unless that Build also applied the kept list.
        l.applyKeptList = false;
        l.hideForgetsHint = true;
        return l;
    }();
    return look;
}

const Module75PageLook& Module75Page1::Look() const {
    static const Module75PageLook look = [] {
        Module75PageLook l;
        l.pageName = n::kModule75Page1Name;
        l.titleText = 100001;
        l.hintText = 100034;
        l.query = &Module75Note::QueryList6;
        l.pageIndex = &Module75Helper::page1Index;
        // The hint label outlives a hide here, and ShowEmptyHint goes on using the same one after
        // the next build.
        l.hideForgetsHint = false;
        return l;
    }();
    return look;
}

const Module75PageLook& Module75Page2::Look() const {
    static const Module75PageLook look = [] {
        Module75PageLook l;
        l.pageName = n::kModule75Page2Name;
        l.titleText = 100002;
        l.hintText = 100033;
        l.query = &Module75Note::QueryList3;
        l.pageIndex = &Module75Helper::page2Index;
        // After a rebuild the old records are not shown. As the hint is destroyed on hide too, the
        // page has neither rows nor hint until the next SetList.
        l.applyKeptList = false;
        return l;
    }();
    return look;
}

// Keeps the default for each switch: the hint precedes a reload, a kept list is shown on build,
// and a hide destroys the hint.
const Module75PageLook& Module75Page3::Look() const {
    static const Module75PageLook look = [] {
        Module75PageLook l;
        l.pageName = n::kModule75Page3Name;
        l.titleText = 100070;
        l.hintText = 100071;
        l.query = &Module75Note::QueryList5;
        l.pageIndex = &Module75Helper::page3Index;
        return l;
    }();
    return look;
}

// Uses page 1's title and hint texts but leaves query and pageIndex null, so a show does no more
// than build.
const Module75PageLook& Module75PageSpare::Look() const {
    static const Module75PageLook look = [] {
        Module75PageLook l;
        l.pageName = n::kModule75PageSpareName;
        l.titleText = 100001;
        l.hintText = 100034;
        l.hintBeforeReload = false;
        l.hideForgetsHint = false;
        return l;
    }();
    return look;
}

// ---------------------------------------------------------------- page 0

void Module75Page0::Build() {
    // The base Build is not called, so a kept list is not applied here. The guards below matter
    // because a hide clears built but leaves these widgets in place; without them each show would
    // add duplicates.
    BuildGrid();
    BuildFrame();
    engine::GameObject* go = gameObject();
    // Makes one status label unless its handle is already set. The text stays empty until
    // FillStatus writes it.
    auto line = [&](engine::Handle<uikit::UILabel>& label, const char* name, float x, float y) {
        if (label) return;
        label = ui::UIFactory::CreateLabel(go, "", 0, 0, 100, 30, kStatusFontSize);
        label->SetDepth(uikit::UITools::NextWidgetDepth(go));
        label->gameObject()->SetName(name);
        label->SetFontSize(kStatusFontSize);
        label->transform()->SetLocalPosition(Vector3(x, y, 0));
        label->SetDimensions(kStatusWidth, kStatusHeight);
        label->SetColor(kStatusColour);
    };
    line(statusLine1, n::kModule75StatusLine1Name, kStatusX, kStatusY1);
    line(statusLine2, n::kModule75StatusLine2Name, kStatusX, kStatusY2);
    line(statusLine3, n::kModule75StatusLine3Name, kStatusX, kStatusY3);
    // Shares the third line's height and sits to its right, at x 252 against 43.
    line(statusLine4, n::kModule75StatusLine4Name, kStatusRightX, kStatusY3);
    // Tested on each build, so buttons skipped while the switch was off are added by a later build
    // once it is on.
    if (ActionsEnabled()) {
        if (!buttonA) {
            buttonA = ui::UIFactory::CreateWidget(go, TextTable::GetText(n::kModule75TextButtonA), kButtonAX,
                                                  kPagesButtonY, kButtonWidth, kButtonHeight, kButtonFontSize);
            buttonA->SetDepth(uikit::UITools::NextWidgetDepth(go));
            buttonA->onClick = uikit::UIObjectEventHandler::Callback(this, &Module75Page0::OnButtonA);
            buttonA->gameObject()->SetName(n::kModule75ButtonAName);
        }
        // The badge label and icon are children of button A, so their positions are relative to it
        // and they move and hide with it.
        engine::GameObject* a = buttonA->gameObject();
        if (!badgeLabel) {
            badgeLabel = ui::UIFactory::CreateLabel(a, "0", 0, 0, 100, 30, kStatusFontSize);
            badgeLabel->gameObject()->SetName(n::kModule75BadgeLabelName);
            badgeLabel->SetFontSize(kStatusFontSize);
            badgeLabel->transform()->SetLocalPosition(Vector3(kBadgeLabelX, kBadgeLabelY, 0));
            badgeLabel->SetDepth(kBadgeLabelDepth);
            badgeLabel->SetText("");
        }
        if (!badgeIcon) {
            badgeIcon = ui::UIFactory::CreateButton(a, n::kModule75BadgeSprite, kBadgeIconX, kBadgeIconY);
            badgeIcon->SetDepth(kBadgeIconDepth);
            badgeIcon->gameObject()->SetName(n::kModule75BadgeIconName);
            badgeIcon->SetDimensions(kBadgeIconSize, kBadgeIconSize);
        }
        if (!buttonB) {
            buttonB = ui::UIFactory::CreateWidget(go, TextTable::GetText(n::kModule75TextButtonB), kButtonBX,
                                                  kPagesButtonY, kButtonWidth, kButtonHeight, kButtonFontSize);
            buttonB->SetDepth(uikit::UITools::NextWidgetDepth(go));
            buttonB->onClick = uikit::UIObjectEventHandler::Callback(this, &Module75Page0::OnButtonB);
            buttonB->gameObject()->SetName(n::kModule75ButtonBName);
        }
    }
    Module75Helper::pageDepth = ui::WindowManager::NextDepth();
    built = true;
}

// With the switch off nothing is written, not even the status lines. Otherwise a pendingCount of 0
// disables button A and hides the badge, while any other count enables the button and shows the
// number.
void Module75Page0::ApplyStatus(const net::Msg0881& status) {
    if (!ActionsEnabled()) return;
    FillStatus(status);
    const int32_t count = status.pendingCount;
    if (buttonA) buttonA->SetEnabled(count != 0);
    if (count == 0) {
        if (badgeLabel) badgeLabel->gameObject()->SetActive(false);
        if (badgeIcon) badgeIcon->gameObject()->SetActive(false);
        return;
    }
    if (badgeLabel) {
        badgeLabel->SetText(std::to_string(count));
        // Wider numbers start 5 further left to stay over the icon: a count of 7 puts the label at
        // x 75, a count of 12 at x 70.
        badgeLabel->transform()->SetLocalPosition(
            Vector3(count >= 10 ? kBadgeLabelWideX : kBadgeLabelX, kBadgeLabelY, 0));
        badgeLabel->gameObject()->SetActive(true);
    }
    if (badgeIcon) badgeIcon->gameObject()->SetActive(true);
}

void Module75Page0::FillStatus(const net::Msg0881& status) {
    auto text = [](const char* key, int32_t a, int32_t b) {
        return TextFormat(TextTable::GetText(key), {std::to_string(a), std::to_string(b)});
    };
    if (statusLine1) statusLine1->SetText(text(n::kModule75TextStatus1, status.statusA, status.statusB));
    if (statusLine2) statusLine2->SetText(text(n::kModule75TextStatus2, status.statusC, status.statusD));
    if (statusLine3) statusLine3->SetText(TextTable::GetText(n::kModule75TextStatus3));
    if (statusLine4) statusLine4->SetText(text(n::kModule75TextStatus4, status.statusG, status.statusF));
    // The third line opens the scene-instance window; its hit area is
    // added once.
    if (statusLine3 && !statusLinkAdded_) {
        engine::GameObject* go = statusLine3->gameObject();
        // The label needs a collider to receive clicks. The box is 100 wide and centred on x 127,
        // so it covers 77 to 177 in the label's own coordinates.
        auto box = go->AddComponent<engine::BoxCollider>();
        box->SetSize(Vector3(kStatusLinkWidth, kStatusLinkHeight, 0));
        box->SetCenter(Vector3(kStatusLinkX, 0, 0));
        // The target is a static method, so the callback holds no page pointer and one instance
        // can serve every page object.
        static const uikit::UIObjectEventHandler::Callback open(&Module75Page0::OpenInstanceWindow);
        uikit::UIEventRelay::Get(go)->onClick = open;
        // Each status message comes through here, and without the flag each would add another
        // collider. The flag is not reset on hide because the label is not destroyed there.
        statusLinkAdded_ = true;
    }
}

void Module75Page0::OnButtonA(engine::GameObject*) {
    framework::Send(framework::AppFacade::Instance(), Module75Note::Send0882, 1);
}

void Module75Page0::OnButtonB(engine::GameObject*) {
    framework::Send(framework::AppFacade::Instance(), Module75Note::Send0880Zero, 0);
}

// Does nothing outside the required map band or while the window's feature is closed.
void Module75Page0::OpenInstanceWindow(engine::GameObject*) {
    if (!scene::SceneState::IsMapBand100()) return;
    if (!ui::GameGlobals::IsFeatureOpen(SceneInstanceWindow::kWindowName, true)) return;
    // Set before the open request goes out, so the window can find its group as soon as it opens.
    SceneInstanceWindow::openGroup = kInstanceGroup;
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{SceneInstanceWindow::kWindowName, 0, 0, {}});
}

// The classes are registered directly on MonoBehaviour; the abstract page classes between them are
// not registered here.
void RegisterModule75Pages() {
    engine::Class<Module75Page0>("Module75Page0").Base<engine::MonoBehaviour>();
    engine::Class<Module75Page1>("Module75Page1").Base<engine::MonoBehaviour>();
    engine::Class<Module75Page2>("Module75Page2").Base<engine::MonoBehaviour>();
    engine::Class<Module75Page3>("Module75Page3").Base<engine::MonoBehaviour>();
    engine::Class<Module75PageSpare>("Module75PageSpare").Base<engine::MonoBehaviour>();
}

}  // namespace features
