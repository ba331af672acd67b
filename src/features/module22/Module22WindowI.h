// Module22's own group page pair.
#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "ui/widgets/TabBar.h"
#include "ui/window/WindowBase.h"

namespace net {
class Msg0800;
}  // namespace net

namespace features {

// The group's own page pair: the text entry and the member list, as the two
// pages of a tab bar; the member record goes to the list page.
class Module22WindowI : public ui::WindowBase {
public:
    engine::Handle<ui::TabBar> tabs;
    std::shared_ptr<framework::Mediator> mediator;

    using WindowBase::Show;
    void Build();
    // The list page must be built (the tab bar builds its pages when it
    // starts); else throws.
    void Show(std::shared_ptr<net::Msg0800> r);
    void Layout() override;
    void Close() override;

protected:
    void OnBuilt() override;
};

}  // namespace features
