// Module03's command.
#pragma once

#include <memory>

#include "features/module03/Module03Proxy.h"
#include "framework/mvc/Facade.h"

namespace features {

class Module03Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    // Empty until the first notification arrives; Execute then looks it up and keeps it for later
    // ones.
    std::shared_ptr<Module03Proxy> proxy;
};

}  // namespace features
