// Module35 end to end against the development game server: the window's
// layout asks for the state (a command request); the state with an open
// draw shows panel B and the ten tiles; a roll-again request goes out byte
// for byte and its tiles come back to the tiles; a failed collect reply
// changes nothing; the exchange dialog shows over the window; closing the
// window gives the module's art bundle back.
#include "../../support/DevResources.h"
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Application.h"
#include "features/module35/Module35.h"
#include "features/module35/Module35Names.h"
#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "net/messages/Msg0690.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/NumberEntry.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

constexpr const char* kModule35Script =
    "on message 11402205\n"
    "  reply Msg0695 0 tileValues=[3,7,12,21,0,5,16,9,1,20] tileCounters=[0,1,0,1,0,0,1,0,1,0] counterA=125 "
    "counterB=40 firstCost=50 drawsUsed=3 secondCost=20 thirdCost=30 fourthCost=10\n"
    "on message 690\n"
    "  expect Msg0690 payKind=1\n"
    "  reply Msg0692 0 tileValues=[4,4,4,4,4,4,4,4,4,4] tileCounters=[1,1,1,1,1,0,0,0,0,0]\n"
    "on message 11402203\n"
    "  reply Msg0693 -5 counterA=999 counterB=999\n";

class Module35OnTheServer : public features::test::ModuleWindowTest {
protected:
    // The module's art and the tiles' symbols come from the development
    // resources.
    support::DevResources resources_;
    features::test::SkinAtlasDecoder decoder_;
    engine::ScopedService<framework::IAtlasDecoder> decoderSlot_{&decoder_};
    void Register() override {
        RegisterModule35();
        own_ = std::make_shared<framework::LocalPlayerData>();
        framework::DataManager::Instance().LocalPlayer = own_;
        features::test::ServerSendsBalances(100, 0, 0, 0);
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module35Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module35Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module35Mediator::NAME);
        framework::DataManager::Instance().LocalPlayer.reset();
    }
    std::shared_ptr<framework::LocalPlayerData> own_;
};

}  // namespace

TEST_P(Module35OnTheServer, TheStateShowsTheOpenDrawAndARollAgainRedrawsTheTiles) {
    support::ModuleServer server(DEVSERVER_PATH, kModule35Script);
    Connect(server);
    support::NotificationRecorder recorder(
        {Module35Note::StateUpdated.Name(), Module35Note::TilesUpdated.Name(), Module35Note::CollectUpdated.Name()});
    Module35Window* window = OpenWindow<Module35Window>(n::kModule35WindowName);
    ASSERT_NE(window, nullptr);
    auto frame = server.WaitForFrame(n::kModule35StateCommand, [&] { Pump(); });
    ASSERT_TRUE(frame) << "no state request";
    EXPECT_EQ(frame->payloadHex, "");
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); })) << "no state";
    // The module's art and the tiles' symbols, from the download folder.
    const std::string art = framework::AssetPaths::BundlePath(n::kModule35ArtBundle, n::kModule35ArtFolder);
    ASSERT_TRUE(RunUntil(support::DevResources::Loading(
        [&] { return framework::ResourceLoader::Instance().Loaded(art) && window->tiles[9]->symbol; })));
    Pump(10);
    EXPECT_TRUE(window->panelB->activeSelf());
    EXPECT_FALSE(window->panelA->activeSelf());
    EXPECT_EQ(window->tiles[3]->value, 21);
    EXPECT_EQ(window->tiles[6]->counter, 1);
    EXPECT_EQ(window->labelA->GetText(), "积分：125");
    EXPECT_EQ(window->costLabel4->GetText(), "10");
    // The symbols come from their bundles in the window's layer, which its
    // camera draws.
    ASSERT_TRUE(RunUntilLoadsEnd());
    Pump(10);
    ASSERT_TRUE(RunUntilLoadsEnd());
    ASSERT_TRUE(window->tiles[3]->symbol) << "no symbol";
    EXPECT_EQ(window->tiles[3]->symbol->layer(), window->gameObject()->layer());
    support::CompareWithGolden(GoldenDir(), "module35_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    window->OnButton(window->rerollButton1->gameObject());
    net::Msg0690 reroll;
    reroll.payKind = 1;
    auto sent = server.WaitForFrame(690, [&] { Pump(); });
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->payloadHex, features::test::HexOf(reroll));
    ASSERT_TRUE(RunUntil([&] { return recorder.entries.size() >= 2; })) << "no tiles";
    for (int i = 0; i < 10; ++i) EXPECT_EQ(window->tiles[i]->value, 4) << i;
    EXPECT_EQ(window->tiles[0]->counter, 1);
    EXPECT_EQ(window->effectsStarted, 1) << "100 pays the fourth cost of 10";

    // A failed collect: the request goes, the reply changes nothing.
    window->busy = false;
    window->OnButton(window->collectButton->gameObject());
    ASSERT_TRUE(server.WaitForFrame(n::kModule35CollectCommand, [&] { Pump(); }));
    Pump(10);
    EXPECT_EQ(recorder.entries.size(), 2u);
    EXPECT_EQ(window->counterA, 125);
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0690 ok"}));

    // The exchange dialog over the window, with the counters of the state.
    window->OnButton(window->exchangeButton->gameObject());
    Pump(10);
    Module35ExchangeDialog* dialog = Module35ExchangeDialog::Instance();
    ASSERT_TRUE(dialog->stepper);
    EXPECT_EQ(dialog->stepper->GetValue(), 1);
    ASSERT_EQ(dialog->icons.size(), 6u);
    for (const auto& icon : dialog->icons) EXPECT_NE(icon->GetAtlas(), nullptr) << "the module's art";
    support::CompareWithGolden(GoldenDir(), "module35_exchange", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    dialog->Close();
    Pump(2);

    // Closing gives the module's art back: the next opening loads it again.
    EXPECT_TRUE(framework::ResourceLoader::Instance().Loaded(art));
    window->Close();
    Pump(2);
    EXPECT_FALSE(framework::ResourceLoader::Instance().Loaded(art));
}

INSTANTIATE_TEST_SUITE_P(Backends, Module35OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
