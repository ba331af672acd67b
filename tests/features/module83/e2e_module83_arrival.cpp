// The game's arrival adapter against the development game server: the
// teleport goes out byte for byte, and its arrival makes Module82's skill
// slots ready before the own character is placed, on the same map and
// after a map change.
#include <memory>

#include "../../support/FacadeRecorders.h"
#include "../support/ModuleWindowFixture.h"
#include "features/module82/Module82.h"
#include "features/module82/Module82Panel.h"
#include "features/module83/Module83.h"
#include "features/module93/Module93SlotView.h"
#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "net/messages/Msg0011.h"
#include "ui/UIFactory.h"

using namespace features;
using framework::AppFacade;

namespace {

// Fixture with a hand-built panel in place of an opened window. What Register puts in place is
// shared static state, so Unregister has to undo it, or the next backend's run would start with
// this run's player and panel.
class Module83ArrivalOnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {"map"}; }
    void Register() override {
        Module83State::Reset();
        ui::AutoTravel::Reset();
        // Map 1001 is also the map of the server's first reply, so that arrival stays on the same
        // map and only the second one, to 1002, changes it.
        auto own = std::make_shared<framework::LocalPlayerData>();
        own->MapId = 1001;
        framework::DataManager::Instance().LocalPlayer = own;
        RegisterModule83();
        InstallModule83Services();
        InstallModule82Services();
        panelObject_ = engine::GameObject::Create("Panel");
        panel_ = panelObject_->AddComponent<Module82Panel>();
        // The slots are added by hand so that the test can read each one's IsReady afterwards; the
        // expected list below has five entries, so kSlots has to be 5.
        for (int32_t i = 0; i < Module82Panel::kSlots; ++i)
            panel_->slots.push_back(ui::UIFactory::AddChildComponent<Module93SlotView>(panelObject_.get(), 0, 0, 0));
        Module82Panel::current = panel_.get();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module83Proxy>()); }
    // Clears the static panel pointer first, as Register set it from a handle that belongs to this
    // fixture.
    void Unregister() override {
        Module82Panel::current = nullptr;
        AppFacade::Instance().RemoveProxy(Module83Proxy::NAME);
        framework::DataManager::Instance().LocalPlayer.reset();
        ui::AutoTravel::Reset();
        Module83State::Reset();
    }
    engine::Handle<engine::GameObject> panelObject_;
    engine::Handle<Module82Panel> panel_;
};

}  // namespace

TEST_P(Module83ArrivalOnTheServer, TheTeleportGoesOutAndItsArrivalReadiesTheSkillSlots) {
    // One request draws two replies: 1001 at (300, 400), then 1002 at (40, 50).
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 11\n"
                                 "  expect Msg0011 destinationId=9\n"
                                 "  reply Msg0233 0 mapId=1001 x=300 y=400 flag=0 value=2\n"
                                 "  reply Msg0233 0 mapId=1002 x=40 y=50 flag=0 value=2\n");
    Connect(server);
    using N = Module83Note;
    // Recording starts before the request is sent, so no notification from either reply can be
    // missed.
    support::NotificationRecorder log({N::MapChanged.Name(), N::ArrivalDone.Name()});
    framework::Send(AppFacade::Instance(), N::TeleportRequest, 9);
    auto frame = server.WaitForFrame(11, [&] { Pump(); });
    ASSERT_TRUE(frame);
    net::Msg0011 m;
    m.destinationId = 9;
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(m));
    // Three entries are due: ArrivalDone alone for the same map, then MapChanged and ArrivalDone
    // for the new one.
    ASSERT_TRUE(RunUntil([&] { return log.entries.size() >= 3; })) << "no arrival";
    EXPECT_EQ(log.Names(),
              (std::vector<std::string>{N::ArrivalDone.Name(), N::MapChanged.Name(), N::ArrivalDone.Name()}));
    std::vector<bool> ready;
    for (const auto& slot : panel_->slots) ready.push_back(slot->IsReady());
    EXPECT_EQ(ready, (std::vector<bool>{false, true, true, true, true})) << "slot 0 stays";
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    // Map 1002 and x 40 come from the second reply; 1001 and 300 would mean that only the first
    // had been applied.
    EXPECT_EQ(own->MapId, 1002);
    EXPECT_EQ(own->MapX, 40);
    EXPECT_EQ(server.ExpectResults(), std::vector<std::string>{"expect Msg0011 ok"});
}

INSTANTIATE_TEST_SUITE_P(Backends, Module83ArrivalOnTheServer, backendtest::BothBackends(), backendtest::BackendName);
