// What Module75 installs: its player list as the picker of Module20's gift
// window, with the membership test of list 1.
#include <cstdint>
#include <string>

#include "engine/core/Service.h"
#include "features/module20/Module20Data.h"
#include "features/module75/Module75.h"
#include "features/module75/Module75Data.h"

namespace features {

namespace {

// The gift window's picker is Module75's; its membership test is list 1.
class Module20Picker final : public IModule20Neighbours {
public:
    void OpenModule75Picker(const std::string& opener) override {
        if (auto* picker = engine::Service<IModule75Picker>::Find()) picker->Open(opener);
    }
    void CloseModule75Picker() override {
        if (auto* picker = engine::Service<IModule75Picker>::Find()) picker->Close();
    }
    int32_t Module75Member(int64_t id) override { return Module75Helper::IsInList1(id) ? 1 : 0; }
};

}  // namespace

void InstallModule75Services() {
    static Module20Picker module20;
    if (!engine::Service<IModule20Neighbours>::Installed()) engine::Service<IModule20Neighbours>::Install(&module20);
}

}  // namespace features
