// The pages of Module75Window's tab bar. Every page is a component on its
// own page object that answers the tab bar's page interface; the list pages
// show one of the own lists as a clipped grid of Module75ListCell cells
// with a hint while the list is empty. A page builds on its first show and
// asks the server for its list on every show; the window hands it the list
// on each list notification and drops its widgets when it closes (the next
// show builds them anew, replacing the ones it had).
//
// Pages 0-3 and the spare page are here; the window takes the search page
// (index 4) and the list-1 management page (index 5) from
// Module75WindowParts (Module75Window.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "features/module75/Module75Data.h"
#include "ui/widgets/TabBar.h"

namespace net {
class Msg0881;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class ScrollGrid;
class SpriteButton;
}  // namespace ui

namespace features {

// What the window asks of any of its six pages. The tab bar's page
// interface is answered through the page operations below.
class Module75Page : public engine::MonoBehaviour, public ui::ITabPage {
public:
    virtual void OnPageShow() {}
    virtual void OnPageHide() {}
    virtual bool IsPageEnabled() const { return true; }
    virtual std::string GetPageTitle() const { return {}; }
    virtual std::string GetPageName() const { return {}; }
    // The list to show (kept when the page is not built yet).
    virtual void SetList(const Module75List&) {}
    // The search page's record detail and the removal of its chosen record.
    virtual void ShowDetail(const Module75Record&) {}
    virtual void RemoveSelection() {}

    void OnShow() override { OnPageShow(); }
    void OnHide() override { OnPageHide(); }
    bool IsAvailable() const override { return IsPageEnabled(); }
    std::string GetTitle() const override { return GetPageTitle(); }
    std::string GetName() const override { return GetPageName(); }
};

// How the list pages differ: names, texts, the request of their show, the
// current page they set, the clip rectangle and the frame.
struct Module75PageLook {
    const char* pageName = "";
    int32_t titleText = 0;
    int32_t hintText = 0;
    // The request notification its show sends; none for the spare page.
    const framework::NotificationDef<>* query = nullptr;
    // The current page its show sets; none (nullptr) for the spare page.
    const int32_t* pageIndex = nullptr;
    float clipX = 400, clipY = -148, clipWidth = 886, clipHeight = 396;
    float frameX = 457, frameY = -215;
    int32_t frameWidth = 918, frameHeight = 411;
    // The profile-button switch of the cells its list makes.
    bool profileButtons = false;
    // SetList shows the hint before the reload; the build shows a list kept
    // before it.
    bool hintBeforeReload = true;
    bool applyKeptList = true;
    // The show's hide forgets the hint label.
    bool hideForgetsHint = true;
};

// The common list page: the grid, the hint, the kept list, the frame.
class Module75ListPage : public Module75Page {
public:
    std::unique_ptr<ui::ScrollGrid> grid;
    engine::Handle<uikit::UILabel> emptyHint;
    Module75List records;
    bool hasRecords = false;
    bool built = false;
    engine::Handle<uikit::UIAtlasSprite> frame;

    Module75ListPage();
    ~Module75ListPage() override;

    virtual const Module75PageLook& Look() const = 0;
    virtual void Build();
    void ShowEmptyHint(bool show);
    void SetList(const Module75List& list) override;
    void OnPageShow() override;
    void OnPageHide() override;
    std::string GetPageTitle() const override;
    std::string GetPageName() const override { return Look().pageName; }

protected:
    void Awake() override;
    void BuildGrid();
    void BuildFrame();
};

// List 1 with the status lines and the two action buttons below it.
class Module75Page0 : public Module75ListPage {
public:
    static constexpr int32_t kStatusLines = 4;

    engine::Handle<uikit::UIAtlasSprite> badgeIcon;
    engine::Handle<uikit::UILabel> statusLine1, statusLine2, statusLine3, statusLine4;
    engine::Handle<ui::SpriteButton> buttonA, buttonB;
    engine::Handle<uikit::UILabel> badgeLabel;

    const Module75PageLook& Look() const override;
    void Build() override;
    void ApplyStatus(const net::Msg0881& status);
    void FillStatus(const net::Msg0881& status);
    void OnButtonA(engine::GameObject*);
    void OnButtonB(engine::GameObject*);
    static void OpenInstanceWindow(engine::GameObject*);

private:
    bool statusLinkAdded_ = false;
};

// List 6.
class Module75Page1 : public Module75ListPage {
public:
    const Module75PageLook& Look() const override;
};

// List 3.
class Module75Page2 : public Module75ListPage {
public:
    const Module75PageLook& Look() const override;
};

// List 5.
class Module75Page3 : public Module75ListPage {
public:
    const Module75PageLook& Look() const override;
};

// The layout of page 1 without a request or a current page; no window
// attaches it.
class Module75PageSpare : public Module75ListPage {
public:
    const Module75PageLook& Look() const override;
};

void RegisterModule75Pages();

}  // namespace features
