// Module13 end to end against the development game server: the window's
// start asks for the state (a command request) and the state fills the info
// panel, the stage path of its chapter, the digits and the claimed node; the
// upgrade goes out byte for byte and its payload-less answer arrives as the
// action notification, while a state with an error code changes nothing; a
// node's click opens the node window, which asks for its node and shows it.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/scene/Physics.h"
#include "features/items/ItemCatalog.h"
#include "features/module13/Module13.h"
#include "features/module13/Module13Names.h"
#include "features/module13/Module13Window.h"
#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "net/messages/Msg0920.h"
#include "net/messages/Msg0921.h"
#include "net/messages/Msg0922.h"
#include "net/messages/Msg0923.h"
#include "net/messages/Msg0924.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/ValueBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

constexpr const char* kModule13Script =
    "on message 11403101\n"
    "  reply Msg0922 0 steps=23 progress=400 claimedRewards=[420000022] nodeValues=[5,20,5,5]\n"
    "on message 920\n"
    "  expect Msg0920 autoTopUp=0\n"
    "  send kModule13ActionDoneReplyId 0\n"
    "  reply Msg0922 -1 steps=40 progress=1\n"
    "on message 924\n"
    "  expect Msg0924 rewardId=420000022\n"
    "  reply Msg0923 0 nodeLevel=3 costCount=5 nodeMaxed=0\n"
    "on message 921\n"
    "  expect Msg0921 rewardId=420000022\n";

size_t CountOf(const support::NotificationRecorder& r, const char* name) {
    size_t k = 0;
    for (const auto& e : r.entries) k += e.name == name ? 1 : 0;
    return k;
}

class Module13OnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override {
        return {n::kModule13Table, n::kModule12RuleTable, ui::ItemUtil::kItemTable};
    }
    void Register() override {
        Module13Config::ResetForTests();
        Module13Window::currentState.reset();
        auto own = std::make_shared<framework::LocalPlayerData>();
        framework::DataManager::Instance().LocalPlayer = own;
        RegisterModule13();
        features::test::ServerSendsBalances(0, 0, 1000, 200);
    }
    engine::ScopedService<ui::IItemCatalog> catalog_{&TheItemCatalogService()};
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module13Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module13Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module13Mediator::NAME);
        if (Module13NodeWindow::instance) engine::Object::Destroy(Module13NodeWindow::instance->gameObject());
        Module13NodeWindow::instance = {};
        Module13Window::currentState.reset();
        framework::DataManager::Instance().LocalPlayer.reset();
        Module13Config::ResetForTests();
    }
};

}  // namespace

TEST_P(Module13OnTheServer, TheStateFillsTheWindowAndTheUpgradeAndNodeRequestsGoOut) {
    support::ModuleServer server(DEVSERVER_PATH, kModule13Script);
    Connect(server);
    support::NotificationRecorder recorder(
        {Module13Note::InfoReceived.Name(), Module13Note::ActionDone.Name(), Module13Note::NodeReceived.Name()});
    Module13Window* window = OpenWindow<Module13Window>(n::kModule13WindowName);
    ASSERT_NE(window, nullptr);
    auto frame = server.WaitForFrame(n::kModule13InfoCommand, [&] { Pump(); });
    ASSERT_TRUE(frame) << "no state request";
    EXPECT_EQ(frame->payloadHex, "");
    ASSERT_TRUE(RunUntil([&] { return CountOf(recorder, Module13Note::InfoReceived.Name()) == 1; })) << "no state";
    Pump(14);  // the new chapter's markers appear one a frame

    // Steps 23: chapter 3, digits 3 and 3, three of ten pips full.
    EXPECT_EQ(window->chapter, 3);
    EXPECT_TRUE(window->leftArrow->selected);
    EXPECT_TRUE(window->rightArrow->selected);
    Module13InfoPanel* panel = window->infoPanel.get();
    for (size_t i = 0; i < 10; ++i)
        EXPECT_EQ(panel->pips[i]->GetSpriteName(), i < 3 ? n::kModule13FullPipSprite : n::kModule13EmptyPipSprite) << i;
    EXPECT_EQ(panel->progressBar->properties.at(ui::ValueBar::kTextKey).As<std::string>(), "400/1000");
    EXPECT_TRUE(panel->upgradeButton->gameObject()->activeSelf());
    // Stats of the 23 steps of the development table; the marker at the stat of step 23.
    EXPECT_EQ(panel->scoreLabel->GetText(), std::to_string(Module13InfoPanel::Score(Module13InfoPanel::SumStats(23))));
    EXPECT_NE(panel->scoreLabel->GetText(), "0");
    EXPECT_TRUE(panel->nextStatMarker->gameObject()->activeSelf());
    // The stage path of chapter 3: markers 0-2 done, 3 current, the rest ahead.
    Module13StagePath* path = window->stagePath.get();
    ASSERT_EQ(path->markers.size(), 10u);
    // The markers name sprites of the module's own atlas.
    EXPECT_EQ(path->markers[2]->GetSpritePath(), Module13Sprite(n::kModule13DoneStepSprite));
    EXPECT_EQ(path->markers[3]->GetSpritePath(), Module13Sprite(n::kModule13CurrentStepSprite));
    EXPECT_EQ(path->markers[4]->GetSpritePath(), Module13Sprite(n::kModule13FutureStepSprite));
    EXPECT_TRUE(path->markers[8]->gameObject()->activeSelf());
    // Node 1 is claimed (420000022); the others are not.
    ASSERT_EQ(window->nodes.size(), 4u);
    EXPECT_TRUE(window->nodes[1]->claimed);
    EXPECT_TRUE(window->nodes[1]->reward->gameObject()->activeSelf());
    EXPECT_FALSE(window->nodes[0]->claimed);
    EXPECT_TRUE(window->nodes[0]->locked->gameObject()->activeSelf());
    // A node's base is the module's node art; its collider takes the art's
    // size when the art arrives.
    ui::GameSprite* base = window->nodes[0]->base.get();
    EXPECT_NE(base->GetSpritePath().find(n::kModule13NodeBaseSprite), std::string::npos);
    base->SetDimensions(104, 60);
    auto collider = base->gameObject()->GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(collider);
    EXPECT_EQ(collider->size(), engine::Vector3(104, 60, 0));
    support::CompareWithGolden(GoldenDir(), "module13_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // The arrows page the chapters between 1 and 7.
    window->OnArrow(window->rightArrow->gameObject());
    EXPECT_EQ(window->chapter, 4);
    for (int i = 0; i < 5; ++i) window->OnArrow(window->leftArrow->gameObject());
    EXPECT_EQ(window->chapter, 1);
    EXPECT_FALSE(window->leftArrow->selected);
    Pump(14);

    // The upgrade (auto-buy off); the answer's error state changes nothing.
    panel->SendUpgrade();
    net::Msg0920 upgrade;
    upgrade.autoTopUp = 0;
    auto sent = server.WaitForFrame(920, [&] { Pump(); });
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->payloadHex, features::test::HexOf(upgrade));
    ASSERT_TRUE(RunUntil([&] { return CountOf(recorder, Module13Note::ActionDone.Name()) == 1; }));
    Pump(4);
    EXPECT_EQ(CountOf(recorder, Module13Note::InfoReceived.Name()), 1u) << "the error state is dropped";
    EXPECT_EQ(Module13Window::currentState->steps, 23);
    EXPECT_EQ(window->chapter, 1) << "still the chapter paged to";

    // The last level (given here as the mediator would): chapter 7, digits 7
    // and 10, every pip full, no upgrade, the level-up effect shown.
    auto last = std::make_shared<net::Msg0922>();
    last->steps = 70;
    last->lastLevelReached = 1;
    last->progress = 5;
    window->OnInfo(last);
    EXPECT_EQ(window->chapter, 7);
    EXPECT_EQ(Module13Window::LevelDigits(*last), std::make_pair(std::string("7"), std::string("10")));
    for (const auto& pip : panel->pips) EXPECT_EQ(pip->GetSpriteName(), n::kModule13FullPipSprite);
    EXPECT_FALSE(panel->upgradeButton->gameObject()->activeSelf());
    EXPECT_FALSE(panel->autoBuy->gameObject()->activeSelf());
    EXPECT_FALSE(panel->nextStatMarker->gameObject()->activeSelf());
    EXPECT_TRUE(panel->hintLabel->gameObject()->activeSelf());
    EXPECT_EQ(panel->hintLabel->transform()->localPosition().x, -70);
    EXPECT_EQ(panel->statsLabel->transform()->localPosition().x, 44);
    // The seven stat lines stand apart, between the title bar (bottom -102)
    // and the progress bar (top -251.5).
    EXPECT_GT(panel->statsLabel->GetSpacingY(), 0);
    const float statsY = panel->statsLabel->transform()->localPosition().y;
    const float halfHeight = panel->statsLabel->GetPrintedSize().y / 2;
    EXPECT_LT(statsY + halfHeight, -102.0f);
    EXPECT_GT(statsY - halfHeight, -251.5f);
    // Its first line stands level with the first next-stat marker (-115).
    const float lineStep = float(panel->statsLabel->GetFontSize() + panel->statsLabel->GetSpacingY());
    EXPECT_NEAR(statsY + halfHeight - lineStep / 2, -115.0f, 3.0f);
    EXPECT_EQ(panel->progressBar->properties.at(ui::ValueBar::kTextKey).As<std::string>(), "1000/1000");
    EXPECT_TRUE(panel->effect->gameObject()->activeSelf()) << "a level-up";
    Pump(30);
    EXPECT_FALSE(panel->effect->gameObject()->activeSelf()) << "hidden after 0.5 s";

    // A click on node 1 opens the node window, which asks for its node.
    window->nodes[1]->OnClick(nullptr);
    net::Msg0924 node;
    node.rewardId = 420000022;
    auto asked = server.WaitForFrame(924, [&] { Pump(); });
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->payloadHex, features::test::HexOf(node));
    ASSERT_TRUE(RunUntil([&] { return CountOf(recorder, Module13Note::NodeReceived.Name()) == 1; }));
    Pump(2);
    Module13NodeWindow* nodeWindow = Module13NodeWindow::instance.get();
    ASSERT_NE(nodeWindow, nullptr);
    EXPECT_EQ(nodeWindow->currentLevelLabel->GetText(), "Lv.3");
    EXPECT_EQ(nodeWindow->nextLevelLabel->GetText(), "Lv.4");
    EXPECT_EQ(nodeWindow->currentTextLabel->GetText(), "防御+30");
    EXPECT_EQ(nodeWindow->nextTextLabel->GetText(), "[00ff00]防御+40[-]");
    EXPECT_TRUE(nodeWindow->claimButton->gameObject()->activeSelf());

    // The claim goes out and asks for the state again; so does the close.
    const auto stateRequests = [&] {
        size_t k = 0;
        for (const auto& f : server.Frames()) k += f.id == n::kModule13InfoCommand ? 1 : 0;
        return k;
    };
    nodeWindow->OnClaim(nullptr);
    net::Msg0921 claim;
    claim.rewardId = 420000022;
    auto claimed = server.WaitForFrame(921, [&] { Pump(); });
    ASSERT_TRUE(claimed);
    EXPECT_EQ(claimed->payloadHex, features::test::HexOf(claim));
    ASSERT_TRUE(RunUntil([&] { return stateRequests() == 2; }));
    nodeWindow->Close();
    ASSERT_TRUE(RunUntil([&] { return stateRequests() == 3; }));
    EXPECT_FALSE(Module13NodeWindow::instance) << "the next click makes a new node window";
    // A node's answer arriving after the close opens nothing and asks for no node.
    window->ShowNode(net::Msg0923{});
    Pump(4);
    EXPECT_FALSE(Module13NodeWindow::instance);
    EXPECT_EQ(server.FramesOf(924).size(), 1u);
    EXPECT_EQ(server.ExpectResults(),
              (std::vector<std::string>{"expect Msg0920 ok", "expect Msg0924 ok", "expect Msg0921 ok"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, Module13OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
