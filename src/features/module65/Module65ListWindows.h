// Module65's list windows: the popup ranking list (made in code, fed by
// Module65 while the own state's flag is set), the filtered list of
// selectable entries (registered; fed through its mediator while the flag
// is clear) and the paged record list with its cells.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "features/module65/Module65PagedListWindow.h"
#include "features/windows/WindowMediator.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"

namespace net {
class Msg0637;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GroupedToggle;
class ScrollGrid;
class SpriteButton;
}  // namespace ui

namespace features {

class Module65PopupListWindow : public Module65PagedListWindow {
public:
    engine::Handle<ui::SpriteButton> openMainButton;
    engine::Handle<uikit::UILabel> ownValueLabel, captionLabel, headerLabel;
    engine::Handle<uikit::UIAtlasSprite> contentSprite, headerBar;

    // The single window, made on first use (on a new object at (0, 0, -5)).
    static Module65PopupListWindow* Instance();
    static bool Exists();
    void RequestPage() override;
    void OnOpenMainClicked(engine::GameObject*);
    void Close() override;

protected:
    void OnBuilt() override;

private:
    static inline engine::Handle<Module65PopupListWindow> instance_;
};

class Module65FilteredListWindow;

class Module65FilteredListMediator : public WindowMediator<Module65FilteredListWindow> {
public:
    static constexpr const char* NAME = "Module65FilteredListMediator";
    explicit Module65FilteredListMediator(Module65FilteredListWindow* w) : WindowMediator(NAME, w) {}
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class Module65FilteredListWindow : public Module65PagedListWindow {
public:
    // True from the window's start until it closes.
    static inline bool isOpen = false;

    engine::Handle<ui::SpriteButton> actionButtonA, actionButtonB;
    engine::Handle<ui::GroupedToggle> filterToggle;
    engine::Handle<uikit::UIAtlasSprite> headerBar, contentSprite;
    // The inner panel: like the content sprite it hangs on the window base's
    // background, which the next window under the same holder takes over,
    // so both are hidden while the window is closed.
    engine::Handle<uikit::UIAtlasSprite> innerPanel;
    engine::Handle<uikit::UILabel> headerLabel;
    std::shared_ptr<Module65FilteredListMediator> mediator;

    // Shows or hides the list area's panels on the shared background.
    void ShowBackPanels(bool shown);
    void RequestPage() override;
    void RequestFilteredPage();
    void Layout() override;
    // With the filter on, kind-2 entries are left out.
    void SetPageData(const Module65Body* data) override;
    void OnFilterChanged(bool on);
    void SendSelected(engine::GameObject*);
    void OpenOtherWindow(engine::GameObject*);
    void ResetCells();
    void Close() override;

protected:
    void OnBuilt() override;

private:
    bool registered_ = false;
};

class Module65RecordListWindow;

class Module65RecordListMediator : public WindowMediator<Module65RecordListWindow> {
public:
    static constexpr const char* NAME = "Module65RecordListMediator";
    explicit Module65RecordListMediator(Module65RecordListWindow* w) : WindowMediator(NAME, w) {}
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

// What a record row shows of its Msg1038 element.
struct Module65RecordRow {
    int32_t number = 0;
    int64_t id = 0;
    std::string name;
    int32_t level = 0;
    int32_t rowValue = 0;
    bool operator==(const Module65RecordRow&) const = default;
};

// One record row (Module65RecordRow): four columns and the choose button; the own entry's row
// is green.
class Module65RecordCell : public ui::ListCell {
public:
    engine::Handle<uikit::UILabel> column1Label, column2Label, column3Label, column4Label;
    engine::Handle<ui::SpriteButton> chooseButton;
    int64_t recordId = 0;
    bool filled = false;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { Fill(data); }
    void Fill(const engine::Value& data);
    void OnChoose(engine::GameObject*);
};

class Module65RecordListWindow : public ui::WindowBase {
public:
    std::unique_ptr<ui::ScrollGrid> grid;
    int32_t page = 1;
    int32_t totalPages = 1;
    std::shared_ptr<Module65RecordListMediator> mediator;

    Module65RecordListWindow();
    ~Module65RecordListWindow() override;
    void RequestPage();
    void OnScrollEnd();
    void SetPage(const net::Msg0637& m);
    void Close() override;

protected:
    void OnBuilt() override;
};

// What Module65's proxy and window reach of these windows
// (IModule65ListWindows, IModule65Views).
bool Module65EntryWindowIsOpen();
void Module65ShowListWindow();
// False when no popup list is there to take the page.
bool Module65ShowRankList(const engine::Value& body);

void RegisterModule65ListWindows();
// The popup list as Module65Data's list view (IModule65Views), unless one is installed.
void InstallModule65ListServices();

}  // namespace features
