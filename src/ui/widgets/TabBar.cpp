/*
 * Keeps pages and tabs as parallel rows: the registered type, the page object under the page root
 * and the tab under the tab root share one index, so their order must stay the same. Build turns
 * the registered types into objects through AddTab, and later registrations go the same way.
 * Setters mostly record a wish and raise a flag that Update carries out. Every selection, by press
 * or by code, takes effect in OnTabPressed.
 */
#include "ui/widgets/TabBar.h"

#include "engine/scene/Transform.h"
#include "framework/sound/SoundFacade.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/skin/LiteralTable.h"
#include "ui/widgets/SwitchView.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UITools.h"
#include "uikit/panel/UISpriteFrameAnimation.h"

namespace ui {

void TabBar::Start() {
    // A bar its window built early keeps its one set of tabs.
    if (!built) Build();
}

void TabBar::Build() {
    transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    tabRoot = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    tabRoot->SetName(kTabRootName);
    // With the default height of 53 the pages start at y -36 and the underline, below, at -40.
    pageRoot = UIFactory::AddChildAt(gameObject(), 0, float(17 - selectedTabHeight), 0);
    pageRoot->SetName(kPageRootName);
    underline = uikit::UITools::CreateWidget<uikit::UILegacySlicedSprite>(gameObject());
    underline->SetDepth(depth);
    underline->SetRawPivot(uikit::UIElementPivot::TopLeft);
    underline->gameObject()->SetName(kUnderlineName);
    underline->SetAtlas(UIAssets::GetAtlasA());
    underline->SetSpriteName(LiteralTable::Get(skinName, kUnderlinePart));
    underline->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    underline->transform()->SetLocalPosition(engine::Vector3(-8, float(13 - selectedTabHeight), 0));
    underline->SetEnabled(underlineEnabled);
    built = true;
    for (const PageType& type : pageTypes) AddTab(type);
    // An index chosen before the build has already raised selectDirty; only when none was chosen
    // does the first page become the selection.
    if (selectedIndex == -1) {
        selectedIndex = 0;
        selectDirty = true;
    }
}

ITabPage* TabBar::AddTab(const PageType& type) {
    // The page's object is on the bar's layer, under its page root, before
    // the page is added: a page that builds its elements as it comes builds
    // them on that layer, under the panel that draws them.
    engine::Handle<engine::GameObject> go = engine::GameObject::Create();
    go->SetLayer(pageRoot->layer());
    go->transform()->SetParent(pageRoot->transform());
    ITabPage* page = type.add(go.get());
    go->SetName(page->GetName());
    go->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    go->transform()->SetLocalScale(engine::Vector3(1, 1, 1));

    engine::Handle<SwitchView> tab = UIFactory::CreateSwitchView(tabRoot.get(), kInitialTabText, 0, 0, 104, 50);
    tab->gameObject()->SetName(page->GetName() + kTabNameSuffix);
    tab->SetSize(selectedTabWidth, selectedTabHeight);
    tab->pressHandler = uikit::UIObjectEventHandler::Callback(this, &TabBar::OnTabPressed);
    // The bar plays its own sound in OnTabPressed, so the tab must stay silent.
    tab->clickSound = false;
    tab->skinName = skinName;
    // Leaves the underline lowest: with the default depth of -1 it draws at -1, the tab's face at
    // 1 and its label at 2.
    tab->SetDepth(depth + 2);
    tab->SetText(page->GetTitle());
    // An unnamed page's tab is named by its place in the bar.
    const std::string pageName = page->GetName();
    // The tab is not in the list yet, so the count is its own index: an unnamed first page gives
    // Tab0.
    tab->gameObject()->SetName(pageName.empty() ? kInitialTabText + std::to_string(tabs.size())
                                                : pageName + kTabNameSuffix);
    tabs.push_back(tab);
    layoutDirty = true;
    return page;
}

void TabBar::SetSelectedIndex(int32_t index) {
    if (index == selectedIndex) return;
    selectedIndex = index;
    selectDirty = true;
}

// An unknown name selects -1. Before the build that ends as the first page; afterwards the shown
// page stays, but no page name is reported as selected.
void TabBar::SelectPageByName(const std::string& name) { SetSelectedIndex(IndexOfPage(name)); }

int32_t TabBar::IndexOfPage(const std::string& name) const {
    // If a type is registered twice, the first one is found.
    for (std::size_t i = 0; i < pageTypes.size(); ++i)
        if (pageTypes[i].name == name) return int32_t(i);
    return -1;
}

std::optional<std::string> TabBar::GetSelectedPageName() const {
    if (selectedIndex < 0 || selectedIndex >= int32_t(pageTypes.size())) return std::nullopt;
    return pageTypes[std::size_t(selectedIndex)].name;
}

engine::GameObject* TabBar::GetPage(int32_t index) const {
    if (index < 0 || !pageRoot || index >= pageRoot->transform()->childCount()) return nullptr;
    return pageRoot->transform()->GetChild(index)->gameObject();
}

// Runs the press handler at once, with its page callbacks and sound, where SetSelectedIndex waits
// for the next update. An index without a tab is ignored.
void TabBar::SelectTab(int32_t index) {
    if (index >= 0 && index < int32_t(tabs.size()) && tabs[std::size_t(index)])
        OnTabPressed(tabs[std::size_t(index)]->gameObject());
}

void TabBar::SetUnderlineSize(int32_t w, int32_t h) {
    underlineWidth = w;
    underlineHeight = h;
    underlineDirty = true;
}

void TabBar::SetUnderlineEnabled(bool value) {
    underlineEnabled = value;
    if (underline) underline->SetEnabled(value);
}

void TabBar::SetPosition(int32_t x, int32_t y) {
    transform()->SetLocalPosition(engine::Vector3(float(x), float(y), 0));
}

void TabBar::SetTabHighlights(const std::vector<bool>& flags) {
    // Stops at the shorter list; tabs without a flag keep their tint.
    for (std::size_t i = 0; i < tabs.size() && i < flags.size(); ++i)
        if (tabs[i]) tabs[i]->ApplyTint(flags[i]);
}

// Visits every tab in order, so pages before the pressed one get OnHide ahead of its OnShow and
// later ones after it. OnHide also reaches pages that were already hidden, and pressing the
// selected tab again repeats OnShow, so pages must bear repeated calls.
void TabBar::OnTabPressed(engine::GameObject* pressed) {
    const int32_t count = tabRoot->transform()->childCount();
    for (int32_t i = 0; i < count; ++i) {
        engine::Handle<SwitchView> tab = tabRoot->transform()->GetChild(i)->gameObject()->GetComponent<SwitchView>();
        engine::GameObject* pageObject = GetPage(i);
        if (!tab || pageObject == nullptr || i >= int32_t(pageTypes.size())) continue;
        ITabPage* page = pageTypes[std::size_t(i)].find(pageObject);
        if (tab->gameObject() != pressed) {
            tab->SetOn(false);
            tab->SetSize(tabWidth, tabHeight);
            pageObject->SetActive(false);
            if (hidePages && page != nullptr) page->OnHide();
        } else {
            // Written directly, since SetSelectedIndex would raise selectDirty and run the
            // selection a second time.
            selectedIndex = i;
            tab->SetOn(true);
            tab->SetSize(selectedTabWidth, selectedTabHeight);
            pageObject->SetActive(true);
            if (page != nullptr) page->OnShow();
            // The count covers selections of all pages. Opening on page 0 is silent; going to page
            // 1 sounds, and returning to page 0 sounds as well, because the count is then 2.
            if (i >= 1 || selectionCount >= 2) framework::SoundFacade::PlayFixed2();
            ++selectionCount;
        }
    }
    layoutDirty = true;
}

void TabBar::LayoutTabs() {
    const int32_t count = tabRoot->transform()->childCount();
    for (int32_t i = 0; i < count; ++i) {
        engine::Handle<SwitchView> tab = tabRoot->transform()->GetChild(i)->gameObject()->GetComponent<SwitchView>();
        if (!tab) continue;
        const bool selected = i == selectedIndex;
        // The step uses the selected width for every tab, so the row does not shift with the
        // selection. The defaults give x 60, 194 and 328.
        const int32_t x = firstTabX + (tabGap + selectedTabWidth) * i;
        // Integer division makes half of 53 equal 26, so the selected tab sits at y -17 and the
        // others at -18.
        const int32_t y = (selected ? 9 : 8) - selectedTabHeight / 2;
        tab->SetPosition(x, y, 0, selected ? -7 : -9);
    }
}

void TabBar::Update() {
    if (underlineDirty) {
        if (underline) underline->SetDimensions(underlineWidth, underlineHeight);
        underlineDirty = false;
    }
    if (layoutDirty) {
        layoutDirty = false;
        LayoutTabs();
    }
    // Selecting raises layoutDirty after the layout step above has run, so the tabs take their new
    // positions in the following update.
    if (selectDirty) {
        SelectTab(selectedIndex);
        selectDirty = false;
    }
}

}  // namespace ui
