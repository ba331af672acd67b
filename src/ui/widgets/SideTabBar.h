// A page switcher whose tabs stand in a column on the left: one page
// object per registered page type (an ITabPage) under a page root, and one
// small tab (a sprite face with a title label, on a panel of its own that
// takes a fresh window depth, so later tabs draw above earlier ones) under
// a tab root. Clicking a tab shows its page and hides the others; nothing
// is selected until RequestSelect (applied by the next update) or
// SelectIndex.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "ui/widgets/TabBar.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit

namespace ui {

class SideTabEntry : public engine::MonoBehaviour {
public:
    engine::Handle<uikit::UIAtlasSprite> sprite;
    engine::Handle<uikit::UILabel> label;
    std::string pageName;

    void Setup(const std::string& title, const std::string& page);
    void SetSelected(bool selected);
};

class SideTabBar : public engine::MonoBehaviour {
public:
    static constexpr const char* kTabRootName = "SideTabs";
    static constexpr const char* kPageRootName = "SidePages";
    static constexpr const char* kTabSprite = "dev_tab_face";
    static constexpr const char* kTabSelectedSprite = "dev_tab_selected";
    static constexpr const char* kTabLabelName = "SideTabLabel";
    static constexpr const char* kSkinName = "tab";

    engine::Handle<engine::GameObject> tabRoot;
    engine::Handle<engine::GameObject> pageRoot;
    engine::Handle<engine::GameObject> lastTab;
    bool built = false;
    std::string skinName = kSkinName;
    int32_t tabSize[2] = {60, 10};
    std::vector<TabBar::PageType> pageTypes;
    int32_t selectedIndex = -1;
    int32_t pair[2] = {0, 0};
    int32_t spacing = 10;
    bool pairDirty = false;
    bool layoutDirty = false;
    bool selectDirty = false;
    int32_t selectionCount = 0;
    int32_t panelDepth = 1;

    // Queued before the build, built at once after it.
    template <class T>
    void AddPageType() {
        static_assert(std::is_base_of_v<ITabPage, T>, "a tab page implements ITabPage");
        pageTypes.push_back({engine::ShortTypeName(typeid(T)),
                             [](engine::GameObject* go) -> ITabPage* { return go->AddComponent<T>().get(); },
                             [](engine::GameObject* go) -> ITabPage* { return go->GetComponent<T>().get(); }});
        if (built) AddPage(pageTypes.back());
    }
    void Build();
    void AddPage(const TabBar::PageType& type);
    void SetPanelDepth(int32_t depth);
    SideTabEntry* GetEntry(int32_t index) const;
    engine::GameObject* GetPage(int32_t index) const;
    void OnTabClicked(engine::GameObject* tab);
    void SelectIndex(int32_t index);
    int32_t GetSelectedIndex() const { return selectedIndex; }
    void RequestSelect(int32_t index);
    void ClearPairDirty() { pairDirty = false; }
    void SetPosition(int32_t x, int32_t y);
    void SetPair(int32_t a, int32_t b);
    void LayoutTabs();

protected:
    void Start() override { Build(); }
    void Update() override;
};

}  // namespace ui
