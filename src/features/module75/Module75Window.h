// Module75's main window: the own lists of other players on six tab pages
// (Module75Pages.h), the shared shortcut bar, the record popup over a
// tapped record and the status badge. It registers Module75Mediator when
// it starts and builds its parts one frame later; the mediator's
// notifications refresh the pages. Other features choose the first page
// through selectedPage before they open it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Coroutine.h"
#include "features/module75/Module75Data.h"
#include "features/windows/SubView.h"
#include "ui/window/WindowBase.h"

namespace net {
class Msg0881;
}
namespace uikit {
class UIAtlasSprite;
}
namespace ui {
class TabBar;
class WindowShortcutBar;
}  // namespace ui

namespace features {

class Module75ListCell;
class Module75Mediator;
class Module75Page;
class Module75Page0;

// The record popup the window opens over a tapped record: a sub-view that
// takes the record (SetData) and a panel depth.
class Module75PopupView : public SubView {
public:
    virtual void SetDepth(int32_t) {}
};

// The parts of the window that the search, management and popup files
// provide: the two pages' types added to the tab bar (at indexes 4 and 5)
// and the popup made on an object under the window's content. Unset, the
// window goes without them.
struct Module75WindowParts {
    static inline std::function<void(ui::TabBar&)> addPage4;
    static inline std::function<void(ui::TabBar&)> addPage5;
    static inline std::function<engine::Handle<Module75PopupView>(engine::GameObject*)> createPopup;
};

class Module75Window : public ui::WindowBase {
public:
    static constexpr int32_t kWidth = 974, kHeight = 535;
    static constexpr int32_t kPageCount = 6;
    static constexpr int32_t kShortcutGroup = 10;

    // The window constructed first while none was set.
    static inline Module75Window* Instance = nullptr;
    // The page shown first; other features set it before they open the
    // window, which sets it back to 0 when it closes.
    static inline int32_t selectedPage = 0;

    std::shared_ptr<Module75Mediator> mediator;
    engine::Handle<Module75PopupView> recordPopup;
    engine::Handle<ui::WindowShortcutBar> shortcutBar;
    engine::Handle<ui::TabBar> pageGrid;
    std::array<engine::Handle<Module75Page>, kPageCount> pages;
    engine::Handle<Module75ListCell> selectedCell;
    engine::Handle<uikit::UIAtlasSprite> badge;
    int64_t popupRecordId = 0;
    bool partsBuilt = false;

    Module75Window();
    ~Module75Window() override;

    void BindPages();
    Module75Page* PageAt(int32_t index) const;
    Module75Page0* Page0() const;
    void RefreshPage0();
    void RefreshPage1();
    void RefreshPage2();
    void RefreshPage3();
    void RefreshPage5();
    void ShowSearchResults(const Module75List& list);
    void ShowRecord(const Module75Record& record);
    void RefreshSearchPage();
    // Opens the popup for the record at the pointer, or closes it on a
    // second tap on the same record.
    void ShowRecordPopup(const Module75Record& record);
    // The popup's place for a tap at (x, y) relative to the window's root.
    static engine::Vector2 PopupPlace(float x, float y);
    void ApplyStatus(const net::Msg0881& status);
    void SetPopupVisible(bool visible);
    void SetShortcutBarVisible(bool visible);
    void Close() override;

protected:
    void OnBuilt() override;
    engine::IEnumerator BuildRoutine();
    void BuildParts();
};

void RegisterModule75Window();

}  // namespace features
