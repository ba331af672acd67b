// What Module95 installs: its two-model scene for Module96's scene replies,
// and the gift window's purchase through Module20's order and its request
// of Module75's list.
#include <memory>
#include <utility>

#include "engine/core/Service.h"
#include "features/module20/Module20Data.h"
#include "features/module75/Module75Data.h"
#include "features/module95/Module95.h"
#include "features/module95/Module95Notes.h"
#include "features/module95/Module95Scene.h"
#include "features/module96/Module96State.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Notifications.h"
#include "net/messages/Msg0707.h"

namespace features {

namespace {

struct TwoModelScene final : IModule95TwoModelScene {
    void StartScene(std::shared_ptr<net::Msg0707> record) override {
        Module95Scene::Start(std::make_shared<Module95Scene>(), std::move(record));
    }
    void EndScene() override {
        if (auto running = Module95Scene::running) running->End();
    }
};

// The gift window's purchase goes out as Module20's order; its cells ask
// for Module75's list 1 again before a held count is read.
class GiftWindowLinks final : public IModule95Windows {
public:
    void Purchase(int32_t kind, int32_t count, int32_t itemId) override {
        framework::Send(framework::AppFacade::Instance(), Module20Note::SendMsg0189,
                        Module20Order{kind, itemId, count, {}});
    }
    void RequestModule75() override { framework::Send(framework::AppFacade::Instance(), Module75Note::QueryList1); }
};

}  // namespace

void InstallModule95Services() {
    static TwoModelScene twoModels;
    if (!engine::Service<IModule95TwoModelScene>::Installed())
        engine::Service<IModule95TwoModelScene>::Install(&twoModels);
    static GiftWindowLinks giftWindow;
    if (!engine::Service<IModule95Windows>::Installed()) engine::Service<IModule95Windows>::Install(&giftWindow);
}

}  // namespace features
