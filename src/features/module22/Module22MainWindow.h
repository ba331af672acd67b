// Module22's main window with its tab panels.
#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "features/module22/Module22TabPanelA.h"
#include "features/module22/Module22TabPanelB.h"
#include "features/module22/Module22TabPanelC.h"
#include "ui/window/WindowBase.h"

namespace net {
// Forward declarations are enough here because the message types appear only inside shared_ptr
// parameters; code that reads a message needs its full definition.
class Msg0327;
class Msg0794;
class Msg0805;
class Msg0870;
}  // namespace net
namespace ui {
class TextSlot;
class TextureView;
}  // namespace ui

namespace features {

class Module22MainMediator;

class Module22MainWindow : public ui::WindowBase {
public:
    engine::Handle<ui::TextureView> backgroundView;
    engine::Handle<ui::TextSlot> tab1, tab2, tab3;
    engine::Handle<Module22TabPanelA> panelA;
    engine::Handle<Module22TabPanelB> panelB;
    engine::Handle<Module22TabPanelC> panelC;
    std::shared_ptr<Module22MainMediator> mediator;

    void OnBackgroundLoaded();
    // Also named as text by kModule22SelectFirstTabMethod, so a rename here has to be repeated
    // there; the same holds for RefreshTick and kModule22RefreshMethod.
    void SelectFirstTab();
    void OnTabClick(engine::GameObject* clicked);
    void RefreshTick();
    void ShowState(const std::shared_ptr<net::Msg0794>& r);
    void ShowList(const std::shared_ptr<net::Msg0805>& r);
    void ShowTables(const std::shared_ptr<net::Msg0870>& r);
    void ShowRecord(const std::shared_ptr<net::Msg0327>& r);
    void Close() override;
    // Static, so it has no window to read: the caller passes both the tab and the look it should
    // get.
    static void SetTabSelected(engine::GameObject* tab, bool selected);

protected:
    void OnBuilt() override;
};

}  // namespace features
