/*
 * Creates a page and a tab for each registered page type and switches between them. The parts are
 * matched by position alone: child i of the tab root, child i of the page root and pageTypes[i]
 * belong together, so the three must keep the same order. Clicks and selections by index both end
 * in OnTabClicked, which is the one place that shows and hides pages. New tabs and requested
 * selections only raise flags, and Update settles them, layout first.
 */
#include "ui/widgets/SideTabBar.h"

#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/sound/SoundFacade.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/window/WindowBase.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace ui {

namespace {

// The shared label effect distance of the game's labels.
const engine::Vector2 kLabelEffectDistance{1, 1};

}  // namespace

// Finds the face and the title by child name, so AddPage must have named both before this call. A
// missing child leaves its handle empty, and SetSelected then skips that part. The label style set
// here comes after AddPage's own and replaces it: font size 24 instead of 18, and no effect
// instead of the outline.
void SideTabEntry::Setup(const std::string& title, const std::string& page) {
    if (engine::Transform* face = transform()->Find(UIFactory::kDefaultChildName))
        sprite = face->gameObject()->GetComponent<uikit::UIAtlasSprite>();
    if (engine::Transform* text = transform()->Find(SideTabBar::kTabLabelName))
        label = text->gameObject()->GetComponent<uikit::UILabel>();
    if (label) {
        label->SetEffectStyle(uikit::UILabel::Effect::None);
        label->SetColor(engine::Color(0, 0, 0, 1));
        label->SetFontSize(24);
        label->SetEffectDistance(kLabelEffectDistance);
        if (uikit::UIFont* font = UIAssets::GetFont()) label->SetBitmapFont(font);
        label->SetText(title);
    }
    pageName = page;
}

void SideTabEntry::SetSelected(bool selected) {
    if (sprite) {
        sprite->SetSpriteName(selected ? SideTabBar::kTabSelectedSprite : SideTabBar::kTabSprite);
        // The face has its pivot at the bottom right, so its position is its right edge. Selected,
        // it spans x 0 to 110; otherwise 22 to 102. It therefore grows to both sides, by 22 on the
        // left and 8 on the right.
        sprite->SetDimensions(selected ? 110 : 80, 70);
        sprite->transform()->SetLocalPosition(engine::Vector3(selected ? 110.0f : 102.0f, -47, 0));
    }
    if (label)
        label->SetEffectColor(selected ? engine::Color(0.34902f, 0.13333f, 0.06667f, 1)
                                       : engine::Color(0.08235f, 0.16471f, 0.29804f, 1));
}

void SideTabBar::Build() {
    transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    tabRoot = UIFactory::AddChildAt(gameObject(), -16, -80, 0);
    tabRoot->SetName(kTabRootName);
    pageRoot = UIFactory::AddChildAt(gameObject(), 0, 30, 0);
    pageRoot->SetName(kPageRootName);
    // Raised before the loop: types registered before this point are built by the loop, and later
    // ones by AddPageType itself.
    built = true;
    for (const TabBar::PageType& type : pageTypes) AddPage(type);
}

void SideTabBar::AddPage(const TabBar::PageType& type) {
    // On the bar's layer under its page root before the page is added (see
    // TabBar::AddTab).
    engine::Handle<engine::GameObject> pageObject = engine::GameObject::Create(WindowBase::kContentRootName);
    pageObject->SetLayer(pageRoot->layer());
    pageObject->transform()->SetParent(pageRoot->transform());
    // The page component has to exist before the tab is made, because the tab's title and page
    // name are asked from it below, before any OnShow.
    ITabPage* page = type.add(pageObject.get());
    pageObject->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    pageObject->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));

    lastTab = engine::GameObject::Create();
    // On the bar's layer from the start, so that its face and title are too.
    lastTab->SetLayer(tabRoot->layer());
    engine::Handle<engine::BoxCollider> box = lastTab->AddComponent<engine::BoxCollider>();
    box->SetSize(engine::Vector3(80, 40, 1));
    box->SetCenter(engine::Vector3(70, -20, 0));
    uikit::UIEventRelay* relay = uikit::UIEventRelay::Get(lastTab.get());
    // A starting depth only; SetPanelDepth at the end of this method replaces it with the window
    // manager's next one.
    lastTab->AddComponent<uikit::UIRenderPanel>()->SetDepth(2);

    auto face = UIFactory::CreateButton(lastTab.get(), kTabSprite, 74, -21, nullptr, UIAssets::GetAtlasA());
    face->SetSize(71, 45);
    face->gameObject()->SetName(UIFactory::kDefaultChildName);
    face->SetPivot(uikit::UIElementPivot::BottomRight);

    auto title = UIFactory::CreateLabel(lastTab.get(), "", 70, -25, 72, 30, 20);
    title->gameObject()->SetName(kTabLabelName);
    if (uikit::UIFont* font = UIAssets::GetFont()) title->SetBitmapFont(font);
    title->SetEffectStyle(uikit::UILabel::Effect::Outline);
    title->SetEffectColor(engine::Color(0, 0, 0, 1));
    title->SetEffectDistance(engine::Vector2(1, 1));
    title->SetAlignment(0);
    title->SetMultiLine(false);
    title->SetOverflowMethod(0);
    title->SetDimensions(72, 30);
    title->SetDepth(3);
    title->SetFontSize(18);
    title->SetRawPivot(uikit::UIElementPivot::Center);
    title->transform()->SetLocalPosition(engine::Vector3(70, -15, 0));

    lastTab->SetLayer(tabRoot->layer());
    lastTab->transform()->SetParent(tabRoot->transform());
    // A provisional place: layoutDirty makes the next update put the tab into the column.
    lastTab->transform()->SetLocalPosition(engine::Vector3(0, 300, -1));
    lastTab->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    engine::Handle<SideTabEntry> entry = lastTab->GetComponent<SideTabEntry>();
    if (!entry) entry = lastTab->AddComponent<SideTabEntry>();
    entry->Setup(page->GetTitle(), page->GetName());
    relay->onClick = uikit::UIObjectEventHandler::Callback(this, &SideTabBar::OnTabClicked);
    layoutDirty = true;
    SetPanelDepth(WindowManager::NextDepth());
}

// Reaches only the tab added last. Earlier tabs keep the depth they received when they were the
// newest.
void SideTabBar::SetPanelDepth(int32_t depth) {
    panelDepth = depth;
    if (lastTab)
        if (engine::Handle<uikit::UIRenderPanel> panel = lastTab->GetComponent<uikit::UIRenderPanel>())
            panel->SetDepth(depth);
}

// Gives null before the build, for an index outside the column, and for a tab without an entry
// component.
SideTabEntry* SideTabBar::GetEntry(int32_t index) const {
    if (!tabRoot || index < 0 || index >= tabRoot->transform()->childCount()) return nullptr;
    return tabRoot->transform()->GetChild(index)->gameObject()->GetComponent<SideTabEntry>().get();
}

engine::GameObject* SideTabBar::GetPage(int32_t index) const {
    if (!pageRoot || index < 0 || index >= pageRoot->transform()->childCount()) return nullptr;
    return pageRoot->transform()->GetChild(index)->gameObject();
}

// Goes through all tabs in one pass, so the new page may be shown before a later one is hidden.
// Each page other than the clicked one gets OnHide, even if it was hidden already, and clicking
// the selected tab again runs its OnShow again.
void SideTabBar::OnTabClicked(engine::GameObject* tab) {
    if (tab == nullptr) return;
    if (engine::Handle<SideTabEntry> clicked = tab->GetComponent<SideTabEntry>()) clicked->SetSelected(true);
    const int32_t count = tabRoot->transform()->childCount();
    for (int32_t i = 0; i < count; ++i) {
        engine::GameObject* tabObject = tabRoot->transform()->GetChild(i)->gameObject();
        engine::GameObject* pageObject = GetPage(i);
        if (pageObject == nullptr || i >= int32_t(pageTypes.size())) continue;
        ITabPage* page = pageTypes[std::size_t(i)].find(pageObject);
        if (tabObject != tab) {
            if (SideTabEntry* entry = GetEntry(i)) entry->SetSelected(false);
            // OnHide runs while the page object has not yet been switched off by this pass; in the
            // other branch OnShow runs before the object is switched on, so a page can prepare
            // itself before it appears.
            if (page != nullptr) page->OnHide();
            pageObject->SetActive(false);
        } else {
            selectedIndex = i;
            if (page != nullptr) page->OnShow();
            pageObject->SetActive(true);
            // The first tab stays silent until two selections have been made, so opening the bar
            // on it makes no sound: with selectionCount at 0 or 1 nothing plays, from 2 on it
            // does. The other tabs sound every time.
            if ((i == 0 && selectionCount >= 2) || i >= 1) framework::SoundFacade::PlayFixed2();
            ++selectionCount;
        }
    }
}

// Takes effect at once, through the same path as a click. An index without a tab changes no page,
// but a waiting request is dropped either way.
void SideTabBar::SelectIndex(int32_t index) {
    if (tabRoot && index >= 0 && index < tabRoot->transform()->childCount())
        OnTabClicked(tabRoot->transform()->GetChild(index)->gameObject());
    selectDirty = false;
}

// Stores the index at once, so GetSelectedIndex reports it before the page is shown. Asking for
// the index already held does nothing; use SelectIndex to run a page's OnShow again.
void SideTabBar::RequestSelect(int32_t index) {
    if (index == selectedIndex) return;
    selectedIndex = index;
    selectDirty = true;
}

void SideTabBar::SetPosition(int32_t x, int32_t y) {
    transform()->SetLocalPosition(engine::Vector3(float(x), float(y), 0));
}

void SideTabBar::SetPair(int32_t a, int32_t b) {
    pair[0] = a;
    pair[1] = b;
    pairDirty = true;
}

void SideTabBar::LayoutTabs() {
    const int32_t count = tabRoot ? tabRoot->transform()->childCount() : 0;
    // Each tab stands 80 below the one before: the third, i = 2, is at y -160.
    for (int32_t i = 0; i < count; ++i)
        tabRoot->transform()->GetChild(i)->SetLocalPosition(engine::Vector3(-72, float(-80 * i), 0));
    layoutDirty = false;
}

void SideTabBar::Update() {
    pairDirty = false;
    if (layoutDirty) LayoutTabs();
    if (selectDirty) SelectIndex(selectedIndex);
}

}  // namespace ui
