// Module06 end to end against the development game server: the window's
// start asks for the state (a command request); the state message (decoded
// into Module06Data as the main screen's proxy does, by a stand-in here)
// selects the first claimable day and its button; a claim goes out byte for
// byte; the period shows open-ended when the end time is 0.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "features/module06/Module06.h"
#include "features/module06/Module06Data.h"
#include "features/module06/Module06Names.h"
#include "features/names/FeatureNames.h"
#include "framework/connection/MessageHub.h"
#include "net/messages/Msg0525.h"
#include "net/messages/Msg0526.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/ValueBar.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Count 3: days 1-2 claimed, day 3 claimable, the rest not reached.
constexpr const char* kModule06Script =
    "on message 11401803\n"
    "  reply Msg0525 0 currentValue=3 slotStates=[2,2,1,0,0,0,0,0] activeFlag=1 startTime=1700000000 endTime=0\n"
    "on message 526\n"
    "  expect Msg0526 slotIndex=2\n";

// What the main screen's proxy does with the state message.
void StoreState(const engine::Value& argument) {
    const framework::NetPacket* p = framework::PacketOf(argument);
    if (!p || p->ResultCode() != 0) return;
    auto m = framework::MessageHub::Deserialize<net::Msg0525>(p->Payload());
    if (!m) return;
    Module06Data& d = Module06Data::Instance();
    d.count = m->currentValue;
    d.statuses = m->slotStates;
    d.active = m->activeFlag != 0;
    d.startTime = m->startTime;
    d.endTime = m->endTime;
    framework::Send(AppFacade::Instance(), Module06Note::Changed);
}

class Module06OnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {n::kModule06FeatureName}; }
    void Register() override {
        Module06Data::ResetForTests();
        RegisterModule06();
    }
    void RegisterProxies() override {
        framework::MessageHub::AddListener(framework::KeyOf(525), framework::MessageHandler(&StoreState));
        AppFacade::Instance().RegisterProxy(std::make_shared<Module06Proxy>());
    }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module06Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module06Mediator::NAME);
        Module06Data::ResetForTests();
    }
};

}  // namespace

TEST_P(Module06OnTheServer, TheStateSelectsTheClaimableDayAndItsClaimGoesOut) {
    support::ModuleServer server(DEVSERVER_PATH, kModule06Script);
    Connect(server);
    support::NotificationRecorder recorder({Module06Note::Changed.Name()});
    Module06Window* window = OpenWindow<Module06Window>(n::kModule06WindowName);
    ASSERT_NE(window, nullptr);
    auto frame = server.WaitForFrame(n::kModule06StateCommand, [&] { Pump(); });
    ASSERT_TRUE(frame) << "no state request";
    EXPECT_EQ(frame->payloadHex, "");
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); })) << "no state";
    Pump(4);

    ASSERT_EQ(window->dayStrip->slots.size(), 8u);
    EXPECT_TRUE(window->dayStrip->slots[2]->IsSelected());
    EXPECT_FALSE(window->dayStrip->slots[0]->IsSelected());
    EXPECT_EQ(window->rewardBar->dayIndex, 2);
    EXPECT_EQ(window->rewardBar->items.size(), 3u);
    EXPECT_EQ(window->rewardBar->claimButton->text, "领取");
    EXPECT_TRUE(window->rewardBar->claimButton->isEnabled);
    // The progress bar: the count against the next day's value.
    const auto& bar = window->infoPanel->progress->properties;
    EXPECT_EQ(bar.at(ui::ValueBar::kTextKey).As<std::string>(), "3/4");
    EXPECT_EQ(bar.at(ui::ValueBar::kValueKey).As<int64_t>(), 3);
    EXPECT_FLOAT_EQ(bar.at(ui::ValueBar::kMaximumKey).As<float>(), 4);
    EXPECT_EQ(window->rewardBar->periodLabel->transform()->localPosition().x, -116) << "open-ended";
    support::CompareWithGolden(GoldenDir(), "module06_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    window->rewardBar->OnClaim(nullptr);
    net::Msg0526 claim;
    claim.slotIndex = 2;
    auto sent = server.WaitForFrame(526, [&] { Pump(); });
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->payloadHex, features::test::HexOf(claim));
    Pump(4);
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0526 ok"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, Module06OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
