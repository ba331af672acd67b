// Module14's windows: the entry window (a full-screen picture with five
// picture buttons from its own bundle), the board window (two paged boards
// in two tabs, each page asking for its rows a page at a time), and the two
// item windows (three priced entries a line with the balance of their
// currency: window A Module14's own list, window B Module92's entries).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "features/module14/Module14Names.h"
#include "features/module92/Module92Shared.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "ui/grid/ListItemView.h"
#include "ui/widgets/TabBar.h"
#include "ui/window/WindowBase.h"

namespace framework {
class ItemData;
class LoadParam;
}  // namespace framework
namespace net {
class Msg0912;
class Msg0918;
class Msg1143;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
class UISpriteAtlas;
}  // namespace uikit
namespace ui {
class ItemIconCell;
// Incomplete in this header. Classes that own one through unique_ptr therefore declare their
// constructor and destructor here and define them in the .cpp file, where the type is complete;
// defaulting them inline would not compile.
class ScrollGrid;
class TextureView;
}  // namespace ui

namespace features {

// ---------------------------------------------------------------- entry window

class Module14Window : public ui::WindowBase {
public:
    // The bundle of the window's buttons (loaded and released by the same path).
    static std::string BundleLoadPath();

    engine::Handle<ui::TextureView> background;
    // Empty until OnAssetsLoaded has run, so test them before use.
    engine::Handle<uikit::UIAtlasSprite> helpButton, hubButton, boardButton, rewardButton, itemButton;
    // The sprites of the five buttons; null if the loaded object was of another type.
    engine::Handle<uikit::UISpriteAtlas> atlas;

    void Build();
    void LoadBackground();
    void OnAssetsLoaded(framework::LoadParam& loaded);
    void Layout() override;
    // Shared by LoadBackground and Layout, so the button keeps its place after a new layout.
    void PlaceCloseButton();
    void Close() override;

    // The five click handlers are static and ignore the clicked object, so they can run without a
    // window instance.
    static void ShowHelp(engine::GameObject*);
    static void RequestHubData(engine::GameObject*);
    static void OpenBoard(engine::GameObject*);
    static void OpenRewardList(engine::GameObject*);
    static void OpenItemWindowA(engine::GameObject*);

protected:
    void OnBuilt() override;
};

// ---------------------------------------------------------------- board window

class Module14BoardRow : public ui::ListCell {
public:
    // v / 1000 and v % 1000 (three digits) in the thousands format from
    // 1000 up; below, v in decimal.
    static std::string FormatThousands(int32_t v);

    engine::Handle<uikit::UILabel> firstLabel, nameLabel, valueLabel, fourthLabel, fifthLabel;
    engine::Handle<uikit::UIAtlasSprite> separator;
    // Shares ownership of the whole reply the row came in. Null until valid data arrives, and
    // again after invalid data.
    std::shared_ptr<const net::Msg1143> row;

    void OnBuild() override { Build(); }
    void Build() override;
    // The way list data comes in: the value must hold the pointer type that SetRow asks for.
    void HookB(const engine::Value& data) override { SetRow(data); }
    void SetRow(const engine::Value& data);
};

class Module14BoardPage : public engine::MonoBehaviour, public ui::ITabPage {
public:
    // Title positions on the page. The labels in Module14BoardRow stand in line with them, so
    // change both together; the title loop's bound of five is this array's length.
    static constexpr int32_t kColumnX[5] = {84, 258, 423, 594, 757};

    // Null until the page is first shown and built; replies before that are ignored.
    std::unique_ptr<ui::ScrollGrid> grid;
    engine::Handle<uikit::UIAtlasSprite> headerBar;
    // Comes from the last reply taken. While it is 0, NextPage sends no request, because page 1 is
    // already past the count.
    int32_t pageCount = 0;
    // The page shown, or the page asked for while a request is out. Starts at 1 to match the first
    // request.
    int32_t pageNumber = 1;
    bool built = false;

    Module14BoardPage();
    ~Module14BoardPage() override;

    // Should give five texts in column order; missing ones are shown as blank titles.
    virtual std::vector<std::string> GetTitles() const = 0;
    // Goes out with the request and comes back in the reply as boardKind. It has to equal the
    // page's tab index plus one.
    virtual int32_t GetKind() const = 0;
    void OnShow() override;
    void OnHide() override {}
    // The boards ask nothing of the tab bar.
    bool IsAvailable() const override { return false; }

    void Build();
    void SetData(const net::Msg0918& reply, const std::shared_ptr<const net::Msg0918>& keep);
    void NextPage();
    // Takes back the step NextPage made when the reply came while the other tab was selected and
    // its rows were dropped.
    void PageBack() { --pageNumber; }
    void ResetScroll(engine::GameObject*);
    void SendRequest(int32_t page);
};

class Module14BoardPageA : public Module14BoardPage {
public:
    std::vector<std::string> GetTitles() const override;
    int32_t GetKind() const override { return 1; }
    std::string GetTitle() const override;
    std::string GetName() const override { return names::kModule14BoardPageAName; }
};

class Module14BoardPageB : public Module14BoardPage {
public:
    std::vector<std::string> GetTitles() const override;
    int32_t GetKind() const override { return 2; }
    std::string GetTitle() const override;
    std::string GetName() const override { return names::kModule14BoardPageBName; }
};

class Module14BoardWindow;

class Module14BoardMediator : public WindowMediator<Module14BoardWindow> {
public:
    // Used both to register and to remove the mediator, so one name stands for one open board
    // window.
    static constexpr const char* NAME = names::kModule14BoardMediatorName;

    explicit Module14BoardMediator(Module14BoardWindow* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class Module14BoardWindow : public ui::WindowBase {
public:
    // Set before the tabs are built and cleared on close. The pages read it for their grid's
    // depth, and must test it first.
    static inline engine::Handle<Module14BoardWindow> Instance;

    engine::Handle<ui::TabBar> tabs;

    void BuildTabs();
    // Null for kinds other than 1 and 2 and while there are no tabs.
    Module14BoardPage* PageOfKind(int32_t kind) const;
    void OnPageData(const std::shared_ptr<const net::Msg0918>& reply);
    void Close() override;

protected:
    void OnBuilt() override;
};

// ---------------------------------------------------------------- item windows

class Module14ItemCell : public ui::ListCell {
public:
    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<uikit::UILabel> nameLabel, priceLabel, stockLabel;
    engine::Handle<ui::ItemIconCell> icon;
    // The last item whose data was found. It also carries the entry as its shop record, which the
    // purchase popup reads.
    std::shared_ptr<framework::ItemData> item;
    // A copy of the entry shown, so it does not depend on the list it came from; empty when the
    // cell was given something else.
    std::optional<Module92Entry> entry;
    std::string itemId;

    void OnBuild() override { Build(); }
    void Build() override;
    void BuildParts();
    // The value must hold a Module92Entry itself, not a pointer to one.
    void HookB(const engine::Value& data) override { SetEntry(data); }
    void SetEntry(const engine::Value& data);
};

// Window A and B share their grid.
class Module14ItemWindowBase : public ui::WindowBase {
public:
    // Created by each window's own BuildList and not by BuildGrid, as the two place and colour it
    // differently.
    engine::Handle<uikit::UILabel> balanceLabel;
    std::unique_ptr<ui::ScrollGrid> grid;

    Module14ItemWindowBase();
    ~Module14ItemWindowBase() override;
    void BuildGrid();
    // Replaces the whole list; does nothing before BuildGrid.
    void Reload(const std::vector<Module92Entry>& list);
};

class Module14ItemWindowA : public Module14ItemWindowBase {
public:
    // Window A's entries of the item list (kind A).
    static std::vector<Module92Entry> EntriesOf(const net::Msg0912& m);

    // Called once from OnBuilt, after the mediator is registered, because it ends by sending the
    // request.
    void BuildList();
    void ShowBalance();
    void FillList(const std::shared_ptr<const net::Msg0912>& body);
    void Close() override;

protected:
    void OnBuilt() override;
};

class Module14ItemWindowB : public Module14ItemWindowBase {
public:
    void BuildList();
    // Unlike window A's ShowBalance, this also requests the entries again.
    void RefreshBalance();
    void ReloadList(const std::vector<Module92Entry>& list) { Reload(list); }
    void Close() override;

protected:
    void OnBuilt() override;
};

// Passes the item list and balance changes to window A. It keeps no data of its own.
class Module14ItemMediatorA : public WindowMediator<Module14ItemWindowA> {
public:
    static constexpr const char* NAME = names::kModule14ItemMediatorAName;
    explicit Module14ItemMediatorA(Module14ItemWindowA* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

// Window B's counterpart, fed by Module92's entry list.
class Module14ItemMediatorB : public WindowMediator<Module14ItemWindowB> {
public:
    static constexpr const char* NAME = names::kModule14ItemMediatorBName;
    explicit Module14ItemMediatorB(Module14ItemWindowB* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

// Call it once at start-up, before a window is opened by name.
void RegisterModule14Windows();

}  // namespace features
