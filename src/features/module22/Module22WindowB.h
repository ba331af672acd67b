// Module22's request list window and its mediator.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "features/module22/Module22Names.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/window/WindowBase.h"

namespace net {
class Msg1129;
}  // namespace net
namespace ui {
class GroupedToggle;
}  // namespace ui

namespace features {

class Module22WindowBMediator;

// The paged list of groups to ask to join, with a filter that hides the
// full ones (field 5 of 3).
class Module22WindowB : public ui::WindowBase {
public:
    std::unique_ptr<ui::ScrollGrid> grid;
    engine::Handle<ui::GroupedToggle> filterToggle;
    std::shared_ptr<Module22WindowBMediator> mediator;
    std::vector<std::shared_ptr<net::Msg1129>> lastList;

    ~Module22WindowB() override;
    void Create();
    void ShowList(const std::vector<std::shared_ptr<net::Msg1129>>& list);
    void MarkPendingDone();
    void LoadMore();
    void OnFilterChanged(ui::GroupedToggle*, bool);
    void Close() override;

protected:
    void OnBuilt() override { Create(); }
};

class Module22WindowBMediator : public WindowMediator<Module22WindowB> {
public:
    static constexpr const char* NAME = names::kModule22WindowBMediatorName;
    explicit Module22WindowBMediator(Module22WindowB* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

}  // namespace features
