/*
 * Builds a tabbed window in two stages and feeds its pages from the shared Module75State. OnBuilt
 * registers the mediator at once, while the tab bar, badge, shortcut bar and popup come after a
 * coroutine yield, so methods the mediator can reach test their handles first. A refresh binds the
 * pages again, picks one by index and hands it a list; search results and single records go to
 * page 4 straight from the argument. Close takes down the mediator first, then pages, popup and
 * selection, and the base window last.
 */
#include "features/module75/Module75Window.h"

#include <algorithm>

#include "engine/core/Reflection.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Transform.h"
#include "features/items/LinkPreparation.h"
#include "features/module75/Module75.h"
#include "features/module75/Module75ListCell.h"
#include "features/module75/Module75Names.h"
#include "features/module75/Module75Pages.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "net/messages/Msg0881.h"
#include "ui/UIFactory.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TabBar.h"
#include "ui/window/WindowShortcutBar.h"
#include "uikit/UIAtlasSprite.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;

// Layout.
constexpr float kShortcutBarX = -127, kShortcutBarY = -7;
// The popup's place while it is still hidden; ShowRecordPopup moves it before showing it.
constexpr float kPopupX = 352, kPopupY = -180;
constexpr float kBadgeX = 144, kBadgeY = -112;
constexpr int32_t kBadgeDepth = 5, kBadgeSize = 15;
constexpr int32_t kWindowGridX = 43, kWindowGridY = -105;
constexpr int32_t kGridUnderlineWidth = 930, kGridUnderlineHeight = 420;
// The popup's two columns and two rows, and where the pointer switches them.
constexpr float kPopupLeftX = 420, kPopupRightX = 290, kPopupSwitchX = 570, kPopupMinX = 20;
constexpr float kPopupUpperY = -100, kPopupLowerY = -225, kPopupSwitchY = 298;
constexpr float kPopupZ = -10;

Module75State* State() { return OwnModule75State(); }

}  // namespace

Module75Window::Module75Window() {
    // A second window built while one is alive leaves Instance on the first.
    if (!Instance) Instance = this;
}

Module75Window::~Module75Window() {
    // Without this test, destroying a second window would clear the pointer to the first.
    if (Instance == this) Instance = nullptr;
}

void Module75Window::OnBuilt() {
    Init(kWidth, kHeight);
    gameObject()->SetName(n::kModule75WindowName);
    StartCoroutine(BuildRoutine());
    mediator = std::make_shared<Module75Mediator>(this);
    framework::AppFacade::Instance().RegisterMediator(mediator);
}

engine::IEnumerator Module75Window::BuildRoutine() {
    // Until this resumes, pageGrid, badge, shortcutBar and recordPopup are empty handles.
    co_yield nullptr;
    BuildParts();
}

void Module75Window::BuildParts() {
    // A feature link that opened the window names the page it opens on.
    if (PendingLinks::Module75Number != 0) {
        // The link's number wins over a selectedPage set earlier and is used up here, or the next
        // opening would land on the same page again. Zero stands for no link, so a link cannot ask
        // for page 0.
        selectedPage = PendingLinks::Module75Number;
        PendingLinks::Module75Number = 0;
    }
    engine::GameObject* content = contentRoot ? contentRoot.get() : gameObject();
    {
        auto barObject = engine::GameObject::Create(n::kModule75ShortcutBarName);
        barObject->SetLayer(content->layer());
        barObject->transform()->SetParent(content->transform(), false);
        barObject->transform()->SetLocalPosition(Vector3(kShortcutBarX, kShortcutBarY, 0));
        shortcutBar = barObject->AddComponent<ui::WindowShortcutBar>();
        shortcutBar->SetTarget(kShortcutGroup, n::kModule75WindowName);
    }
    if (Module75WindowParts::createPopup) {
        recordPopup = Module75WindowParts::createPopup(content);
        if (recordPopup) {
            engine::GameObject* popup = recordPopup->gameObject();
            popup->SetName(n::kModule75PopupName);
            recordPopup->SetPosition(kPopupX, kPopupY, 0);
            popup->transform()->SetLocalScale(Vector3(1, 1, 1));
            // Starting inactive matters to ShowRecordPopup: popupRecordId begins at 0, and a first
            // tap on a record with Id 0 still opens the popup because it is not active.
            popup->SetActive(false);
        }
    }
    badge = ui::UIFactory::CreateButton(gameObject(), n::kModule75BadgeSprite, kBadgeX, kBadgeY);
    badge->SetDepth(kBadgeDepth);
    badge->gameObject()->SetName(n::kModule75BadgeName);
    badge->SetDimensions(kBadgeSize, kBadgeSize);
    badge->gameObject()->SetActive(false);
    if (!pageGrid) {
        pageGrid = ui::UIFactory::CreateTabBar(gameObject());
        pageGrid->SetPosition(kWindowGridX, kWindowGridY);
        pageGrid->SetUnderlineSize(kGridUnderlineWidth, kGridUnderlineHeight);
        pageGrid->SetUnderlineEnabled(true);
        // The pages are told of a hide only when the window closes.
        pageGrid->hidePages = false;
        pageGrid->SetSelectedIndex(selectedPage);
        // The order of these calls matters, since BindPages and PageAt find the pages by position;
        // page 4 has to be added before page 5.
        pageGrid->AddPage<Module75Page0>();
        pageGrid->AddPage<Module75Page1>();
        pageGrid->AddPage<Module75Page2>();
        pageGrid->AddPage<Module75Page3>();
        if (Module75WindowParts::addPage4) Module75WindowParts::addPage4(*pageGrid);
        if (Module75WindowParts::addPage5) Module75WindowParts::addPage5(*pageGrid);
    }
    partsBuilt = true;
}

// Looks the page components up again on each call, because they may appear after the window does.
// An index without an object or a Module75Page component keeps the handle it had.
void Module75Window::BindPages() {
    if (!pageGrid) return;
    for (int32_t i = 0; i < kPageCount; ++i) {
        engine::GameObject* item = pageGrid->GetPage(i);
        if (!item) continue;
        if (auto page = item->GetComponent<Module75Page>()) pages[size_t(i)] = page;
    }
}

// Gives null for an index outside 0 to 5 and for a page not bound yet, so callers test the result.
Module75Page* Module75Window::PageAt(int32_t index) const {
    if (index < 0 || index >= kPageCount) return nullptr;
    return pages[size_t(index)].get();
}

Module75Page0* Module75Window::Page0() const { return dynamic_cast<Module75Page0*>(PageAt(0)); }

// A refresh before the pages exist (the mediator listens from the start,
// the pages come one frame later) leaves them alone: each page asks for its
// list when it is first shown.
namespace {
// The list is named by a pointer to member, so it is read from the state only after the state
// itself is known to exist.
void Give(Module75Window& window, int32_t index, Module75List Module75State::*list) {
    window.BindPages();
    Module75Page* page = window.PageAt(index);
    Module75State* state = State();
    if (page && state) page->SetList(state->*list);
}
}  // namespace

// Page numbers and list numbers differ: page 1 shows list6 and page 3 shows list5. Pages 0 and 5
// both show list1, so a change to that list concerns two pages.
void Module75Window::RefreshPage0() { Give(*this, Module75Helper::page0Index, &Module75State::list1); }
void Module75Window::RefreshPage1() { Give(*this, Module75Helper::page1Index, &Module75State::list6); }
void Module75Window::RefreshPage2() { Give(*this, Module75Helper::page2Index, &Module75State::list3); }
void Module75Window::RefreshPage3() { Give(*this, Module75Helper::page3Index, &Module75State::list5); }
void Module75Window::RefreshPage5() { Give(*this, Module75Helper::page5Index, &Module75State::list1); }

void Module75Window::ShowSearchResults(const Module75List& list) {
    BindPages();
    if (Module75Page* page = PageAt(Module75Helper::page4Index)) page->SetList(list);
}

void Module75Window::ShowRecord(const Module75Record& record) {
    BindPages();
    if (Module75Page* page = PageAt(Module75Helper::page4Index)) page->ShowDetail(record);
}

void Module75Window::RefreshSearchPage() {
    BindPages();
    if (Module75Page* page = PageAt(Module75Helper::page4Index)) page->RemoveSelection();
}

// Snaps a tap to one of four places, left or right column, upper or lower row. A tap at (600, 100)
// is past 570 and above 298, giving (290, -100); a tap at (100, 298) gives (420, -225).
engine::Vector2 Module75Window::PopupPlace(float x, float y) {
    const float px = std::max(x, kPopupMinX) < kPopupSwitchX ? kPopupLeftX : kPopupRightX;
    const float py = y < kPopupSwitchY ? kPopupUpperY : kPopupLowerY;
    return engine::Vector2(px, py);
}

void Module75Window::ShowRecordPopup(const Module75Record& record) {
    if (!record || !recordPopup) return;
    engine::GameObject* root = contentRoot ? contentRoot.get() : gameObject();
    const Vector3 rootPosition = root->transform()->localPosition();
    const Vector3 mouse = engine::Input::mousePosition();
    const float x = mouse.x - rootPosition.x;
    // The mouse's y is turned round to count down from the top, and the root's offset is taken
    // out. With a screen height of 600, the mouse at (500, 450) and the root at (100, -50), x is
    // 400 and y is 600 - 450 - 50 = 100.
    const float y = float(engine::Screen::height()) - mouse.y + rootPosition.y;
    const engine::Vector2 place = PopupPlace(x, y);
    engine::GameObject* popup = recordPopup->gameObject();
    // popupRecordId outlives the closing of the popup, so the active flag is tested too; otherwise
    // a tap on the same record after closing would not open it again.
    if (popupRecordId == record->Id && popup->activeSelf()) {
        SetPopupVisible(false);
        return;
    }
    // Hidden before it moves, so a popup open for another record is not seen jumping across.
    SetPopupVisible(false);
    recordPopup->SetPosition(place.x, place.y, kPopupZ);
    popupRecordId = record->Id;
    SetPopupVisible(true);
    recordPopup->SetData(engine::Value(record));
    recordPopup->SetDepth(Module75Helper::pageDepth);
}

// Page 0 gets the whole status; the badge and this window's button in the shortcut bar need just
// whether the count is non-zero. Parts that do not exist yet are skipped.
void Module75Window::ApplyStatus(const net::Msg0881& status) {
    const int32_t count = status.pendingCount;
    BindPages();
    if (Module75Page0* page = Page0()) page->ApplyStatus(status);
    if (badge) badge->gameObject()->SetActive(count != 0);
    if (shortcutBar)
        if (ui::SpriteButton* button = shortcutBar->FindChildComponent(n::kModule75WindowName))
            button->ShowBadge(count != 0);
}

void Module75Window::SetPopupVisible(bool visible) {
    if (recordPopup) recordPopup->gameObject()->SetActive(visible);
}

void Module75Window::SetShortcutBarVisible(bool visible) {
    if (shortcutBar) shortcutBar->gameObject()->SetActive(visible);
}

// The static selectedPage is reset here, or the next window would open on this one's page. The
// mediator goes before the pages, so no notification reaches the window through it while they are
// being dropped.
void Module75Window::Close() {
    Module75Helper::currentPage = -1;
    selectedPage = 0;
    framework::AppFacade::Instance().RemoveMediator(Module75Mediator::NAME);
    mediator.reset();
    SetPopupVisible(false);
    if (Module75Helper::marker) Module75Helper::marker = {};
    for (auto& page : pages) {
        // With hidePages off in the tab bar, this is where the pages hear that they are hidden.
        if (page) page->OnPageHide();
        page = {};
    }
    if (recordPopup) recordPopup->OnClose();
    recordPopup = {};
    if (selectedCell) selectedCell->Release();
    selectedCell = {};
    // Comes last, after the window's own parts have been told and their handles emptied.
    WindowBase::Close();
}

void RegisterModule75Window() {
    framework::WindowNames::Provide(n::kModule75WindowName, "Module75");
    engine::Class<Module75Window>(n::kModule75WindowName).Base<ui::WindowBase>();
    RegisterModule75Pages();
    RegisterModule75ListCell();
}

}  // namespace features
