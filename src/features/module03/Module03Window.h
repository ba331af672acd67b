// Module03's window with its tab strip and badge dots, and its mediator.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "features/module03/Module03Names.h"
#include "features/module03/Module03PanelBase.h"
#include "features/names/FeatureNames.h"
#include "features/windows/TouchMask.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "ui/widgets/TabBar.h"
#include "ui/window/WindowBase.h"

namespace ui {
class GameSprite;
}  // namespace ui

namespace features {

class Module03Window;

class Module03Mediator : public WindowMediator<Module03Window> {
public:
    static constexpr const char* NAME = names::kModule03MediatorName;

    explicit Module03Mediator(Module03Window* window) : WindowMediator(NAME, window) {}
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class Module03Window : public ui::WindowBase {
public:
    static inline int32_t Depth = 0;
    // The window's own object, from its build on (gone with the window).
    static inline engine::Handle<engine::GameObject> RootObject;
    static Module03Window* Instance() { return dynamic_cast<Module03Window*>(instance_.get()); }

    // The module's UI bundle (the tab dots' picture) and the dot's path.
    static std::string UiBundlePath();
    static std::string DotPath();

    // The tab strip holding the six pages, each page's panel in tab order.
    engine::Handle<ui::TabBar> tabs;
    std::vector<engine::Handle<Module03PanelBase>> panels;
    engine::Handle<ui::GameSprite> lastDot;
    std::vector<engine::Handle<ui::GameSprite>> TabDots;

    void Build();
    // While a guide runs, only tab 3's button takes a tap.
    void StartGuideStep();
    // The touch region over one tab button, in screen pixels.
    static std::shared_ptr<TouchRegion> GuideRegion(int32_t tab);
    // Selects a tab of the strip as a tap on it would.
    void SelectTab(int32_t tab);
    int32_t SelectedTab() const;
    void OnEntries(int32_t kind);
    void OnSelection(int32_t id);
    void OnShowModel();
    void Open(int32_t argument) override;
    void Close() override;

protected:
    void Start() override;
    void OnBuilt() override;

private:
    static inline engine::Handle<engine::Object> instance_;
};

}  // namespace features
