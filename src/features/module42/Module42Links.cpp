// Module42's links to the features built beside it: Module33's shared
// activity (its id and two flags live in Module33Data) and Module42's own
// window, the board Module87's window opens on, and the shared flag
// Module23's choice window reads (the special activity is open: it confirms
// without its dialog). Module68 installs its window and panel itself
// (IModule42Module68Views).
#include "engine/core/Service.h"
#include "features/module23/Module23.h"
#include "features/module33/Module33State.h"
#include "features/module42/Module42.h"
#include "features/module42/Module42Data.h"
#include "features/module42/Module42Window.h"
#include "features/module87/Module87Data.h"

namespace features {

namespace {

class Module42Links : public IModule42Links {
public:
    int32_t Module33ActivityId() override { return Module33Data::KeyId; }
    bool Module33FlagA() override { return Module33Data::FlagA; }
    bool Module33FlagB() override { return Module33Data::HasStatusTwo; }
    void SetModule33Flags(bool a, bool b) override {
        Module33Data::FlagA = a;
        Module33Data::HasStatusTwo = b;
    }
    void SetModule87Id(int32_t id) override { Module87Board::Id = id; }
    bool WindowAlive() override { return Module42Window::Instance() != nullptr; }
};

class Module23Hooks : public IModule23Hooks {
public:
    bool Module42Flag() override { return Module42Data::SpecialOpen; }
};

}  // namespace

void InstallModule42Services() {
    static Module42Links links;
    engine::Service<IModule42Links>::Install(&links);
    static Module23Hooks module23;
    engine::Service<IModule23Hooks>::Install(&module23);
}

}  // namespace features
