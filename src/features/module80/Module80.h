// Module80, the player view's command: the detail and second-record
// request notifications become the requests of the view's proxy (found by
// its name, through the requests interface it offers).
#pragma once

#include "features/module79/PlayerViewRequests.h"
#include "framework/mvc/Facade.h"

namespace features {

class Module80Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
};

void RegisterModule80();

}  // namespace features
