// Module17 end to end against the development game server: the window asks
// for the state, shows the target, the progress line and at most five
// rewards; the button claims once the target is reached and opens the
// top-up window before; a level record change asks again; a target of 0
// hides the button; failed replies change nothing.
#include "../../support/DevResources.h"
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/FeaturesTestSupport.h"
#include "../support/ModuleWindowFixture.h"
#include "features/module17/Module17.h"
#include "features/module17/Module17Names.h"
#include "features/module21/Module21PayNotes.h"
#include "features/names/FeatureNames.h"
#include "framework/mvc/WindowCommands.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

class Module17OnTheServer : public features::test::ModuleWindowTest {
protected:
    // The claim button's looks and the picture come from the development
    // resources.
    support::DevResources resources_;
    features::test::SkinAtlasDecoder decoder_;
    engine::ScopedService<framework::IAtlasDecoder> decoderSlot_{&decoder_};
    Module17OnTheServer() { tickLoader_ = true; }
    std::vector<std::string> Tables() const override { return {ui::ItemUtil::kItemTable}; }
    void Register() override { RegisterModule17(); }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module17Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module17Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module17Mediator::NAME);
    }
    static std::string Shown(Module17Window* w) {
        std::string out;
        for (const auto& c : w->itemCells) out += c->gameObject()->activeSelf() ? "1" : "0";
        return out;
    }
};

constexpr const char* kSevenRewards =
    "rewards=[{\"2\":200001,\"3\":1,\"6\":1},{\"2\":200002,\"3\":2},{\"2\":200003,\"3\":3},{\"2\":200001,\"3\":4},"
    "{\"2\":200002,\"3\":5},{\"2\":200003,\"3\":6},{\"2\":200001,\"3\":7}]";

}  // namespace

TEST_P(Module17OnTheServer, TheButtonPaysBeforeTheTargetAndClaimsAfterIt) {
    support::ModuleServer server(DEVSERVER_PATH, std::string("on message 11401806\n"
                                                             "  reply Msg0915 0 target=100 current=99 ") +
                                                     kSevenRewards + "\n");
    Connect(server);
    AppFacade::Instance().RemoveCommand(framework::kWindowOpen.Name());
    support::NotificationRecorder recorder({Module17Notes::StateUpdated.Name(), framework::kWindowOpen.Name()});
    auto* window = OpenWindow<Module17Window>(n::kModule17WindowName);
    ASSERT_NE(window, nullptr);
    auto frame = server.WaitForFrame(n::kModule17StateCommand, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, "");
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); }));
    Pump(4);
    EXPECT_FALSE(window->reached);
    EXPECT_EQ(window->targetLabel->GetText(), "100");
    EXPECT_EQ(window->progressLabel->GetText(), "累计充值：[ff6060]99/100[-]");
    EXPECT_EQ(window->claimButton->textLabel->GetText(), framework::TextTable::GetTextById(100905));
    EXPECT_EQ(Shown(window), "11111");
    EXPECT_EQ(window->markers.size(), 1u);
    // The claim button shows its look from the top-up window's atlas.
    EXPECT_TRUE(RunUntil([&] { return window->claimButton->GetIcon() != nullptr; }));
    // The window's picture comes on its own: the frame is compared once
    // every bundle asked for is in, however long the files take.
    ASSERT_TRUE(RunUntilLoadsEnd()) << "a bundle never came";
    support::CompareWithGolden(GoldenDir(), "module17_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    window->OnClaimClick(nullptr);
    const auto* open = recorder.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
    ASSERT_TRUE(open);
    EXPECT_EQ(open->windowName, n::kModule21PayWindowName);
    EXPECT_EQ(open->mode, 0);

    // Reached, with two rewards: the others keep what they showed.
    Module17State s{100, 100, {{200001, 1, 0, 0, 0}, {200002, 1, 0, 0, 0}}};
    window->SetState(s);
    EXPECT_TRUE(window->reached);
    EXPECT_TRUE(window->markers.empty());
    EXPECT_EQ(window->claimButton->textLabel->GetText(), framework::TextTable::GetTextById(100105));
    window->OnClaimClick(nullptr);
    auto claim = server.WaitForFrame(n::kModule17ClaimCommand, [&] { Pump(); });
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->payloadHex, "");

    framework::Send(AppFacade::Instance(), PayNotes::LevelRecordChanged);
    ASSERT_TRUE(server.WaitForFrame(
        n::kModule17StateCommand, [&] { Pump(); }, 2));

    window->SetState(Module17State{0, 0, {}});
    EXPECT_TRUE(window->reached);
    EXPECT_FALSE(window->claimButton->gameObject()->activeSelf());
}

TEST_P(Module17OnTheServer, AFailedStateChangesNothing) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 11401806\n  reply Msg0915 -1 target=100 current=100\n"
                                 "  reply Msg0914 -1 flag=1\n");
    Connect(server);
    support::NotificationRecorder recorder({Module17Notes::StateUpdated.Name(), Module17Notes::Flag.Name()});
    auto* window = OpenWindow<Module17Window>(n::kModule17WindowName);
    ASSERT_TRUE(server.WaitForFrame(n::kModule17StateCommand, [&] { Pump(); }));
    Pump(30);
    EXPECT_TRUE(recorder.entries.empty());
    EXPECT_FALSE(window->reached);
    EXPECT_EQ(window->targetLabel->GetText(), "");
    EXPECT_EQ(Shown(window), "00000");
}

INSTANTIATE_TEST_SUITE_P(Backends, Module17OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
