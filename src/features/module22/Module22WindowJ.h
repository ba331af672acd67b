// Module22's group window.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "features/module22/Module22PlayerBadge.h"
#include "features/module22/Module22SideCard.h"
#include "ui/window/WindowBase.h"

namespace net {
class Msg0807;
}  // namespace net

namespace features {

// The group window: the group's badge and a card per member, up to three.
class Module22WindowJ : public ui::WindowBase {
public:
    engine::Handle<engine::GameObject> cards;
    engine::Handle<Module22PlayerBadge> badge;
    engine::Handle<Module22SideCard> firstCard;
    std::vector<engine::Handle<Module22SideCard>> moreCards;
    std::shared_ptr<framework::Mediator> mediator;

    using WindowBase::Show;
    void Build();
    void Show(std::shared_ptr<net::Msg0807> r);
    void Close() override;

protected:
    void OnBuilt() override;
};

}  // namespace features
