// The tabbed pages of a window. The window registers its page components
// (each an ITabPage) by type, places the bar and chooses the first page;
// the bar builds, when it starts, one page object per type under a page
// root and one tab (a SwitchView) per page in a row under a tab root.
// Pressing a tab shows its page, hides the others, reshapes the tabs (the
// selected one taller) and plays the tab sound (not for the first two
// selections of the first page). Selection, underline size and tab layout
// happen in the bar's update, so a window may select a page before the bar
// is built.
//
//   auto bar = UIFactory::CreateTabBar(window);
//   bar->AddPage<BagPage>();
//   bar->AddPage<ShopPage>();
//   bar->SetPosition(-420, 230);
//   bar->SetSelectedIndex(1);
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Value.h"

namespace uikit {
class UILegacySlicedSprite;
}

namespace ui {

class SwitchView;

// A page of a tab bar.
class ITabPage {
public:
    virtual ~ITabPage() = default;
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
    virtual bool IsAvailable() const = 0;
    virtual std::string GetTitle() const = 0;
    virtual std::string GetName() const = 0;
};

class TabBar : public engine::MonoBehaviour {
public:
    static constexpr const char* kTabRootName = "Tabs";
    static constexpr const char* kPageRootName = "Pages";
    static constexpr const char* kUnderlineName = "TabUnderline";
    static constexpr const char* kSkinName = "tab";
    static constexpr const char* kUnderlinePart = "normal";
    static constexpr const char* kInitialTabText = "Tab";
    // A tab's object name: its page's name and this.
    static constexpr const char* kTabNameSuffix = "Tab";

    // A registered page type: its name (the C++ class name), how to add it
    // to an object and how to find it there.
    struct PageType {
        std::string name;
        std::function<ITabPage*(engine::GameObject*)> add;
        std::function<ITabPage*(engine::GameObject*)> find;
    };

    engine::Handle<engine::GameObject> tabRoot;
    engine::Handle<engine::GameObject> pageRoot;
    engine::Handle<uikit::UILegacySlicedSprite> underline;
    bool built = false;
    std::string skinName = kSkinName;
    int32_t selectedTabWidth = 114;
    int32_t selectedTabHeight = 53;
    int32_t tabWidth = 114;
    int32_t tabHeight = 44;
    int32_t firstTabX = 60;
    bool underlineEnabled = false;
    int32_t selectionCount = 0;
    int32_t depth = -1;
    bool hidePages = true;
    int32_t tabGap = 20;
    std::vector<engine::Handle<SwitchView>> tabs;
    std::vector<PageType> pageTypes;
    int32_t selectedIndex = -1;
    int32_t underlineWidth = 0;
    int32_t underlineHeight = 0;
    bool underlineDirty = false;
    bool layoutDirty = false;
    bool selectDirty = false;

    // Registers page class T. Before the build it waits for the build (none
    // is returned); after it the page and its tab are made at once and the
    // new page is returned.
    template <class T>
    T* AddPage() {
        static_assert(std::is_base_of_v<ITabPage, T>, "a tab page implements ITabPage");
        PageType type{engine::ShortTypeName(typeid(T)),
                      [](engine::GameObject* go) -> ITabPage* { return go->AddComponent<T>().get(); },
                      [](engine::GameObject* go) -> ITabPage* { return go->GetComponent<T>().get(); }};
        pageTypes.push_back(type);
        return built ? dynamic_cast<T*>(AddTab(pageTypes.back())) : nullptr;
    }
    void SetSelectedIndex(int32_t index);
    int32_t GetSelectedIndex() const { return selectedIndex; }
    void SelectPageByName(const std::string& name);
    int32_t IndexOfPage(const std::string& name) const;
    std::optional<std::string> GetSelectedPageName() const;
    engine::GameObject* GetPage(int32_t index) const;
    engine::GameObject* GetPageByName(const std::string& name) const { return GetPage(IndexOfPage(name)); }
    void SelectTab(int32_t index);
    void SetUnderlineSize(int32_t w, int32_t h);
    void SetUnderlineEnabled(bool value);
    void SetDepth(int32_t value) { depth = value; }
    void SetPosition(int32_t x, int32_t y);
    void SetTabHighlights(const std::vector<bool>& flags);

    void Build();
    ITabPage* AddTab(const PageType& type);
    void OnTabPressed(engine::GameObject* pressed);
    void LayoutTabs();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace ui
