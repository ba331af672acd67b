// An object of static storage that removes its mediator when it is
// destroyed, made before the application facade is first used (as a panel
// kept by a static holder of a scene is): its destructor runs after the
// statics made later, and the facade must still be there. Run as its own
// program (a test checks that it ends normally; under the sanitizers a use
// of freed memory makes it fail).
#include <cstdio>
#include <memory>

#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Facade.h"

namespace {

constexpr const char* kName = "AtExitMediator";

struct Holder {
    ~Holder() {
        auto& facade = framework::AppFacade::Instance();
        if (facade.RetrieveMediator(kName)) facade.RemoveMediator(kName);
        std::printf("facade_at_exit: the mediator was removed at exit\n");
    }
};

}  // namespace

int main() {
    static Holder holder;  // its destructor is registered before the facade exists
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<framework::Mediator>(kName));
    if (!framework::AppFacade::Instance().HasMediator(kName)) {
        std::fprintf(stderr, "facade_at_exit: the mediator was not registered\n");
        return 1;
    }
    return 0;
}
