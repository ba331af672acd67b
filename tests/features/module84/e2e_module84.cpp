// Module84 end to end against the development game server: the window asks
// for the info (a command request) and shows the reply (the spelled level,
// the stage, the pips, the stats); the stage choice and the advance go out
// byte for byte, the advance once and only after the shortfall answer; the
// stage and reward replies land on the views and a failed one changes
// nothing; the reward window claims with one request per click.
#include <algorithm>

#include "../../support/DevResources.h"
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "features/module84/Module84.h"
#include "features/module84/Module84Data.h"
#include "features/module84/Module84Names.h"
#include "features/module84/Module84Popups.h"
#include "features/module84/Module84Window.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0905.h"
#include "net/messages/Msg0907.h"
#include "net/messages/Msg1140.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

constexpr const char* kInfo =
    "on message kModule84InfoCommand\n"
    "  reply Msg0904 0 entries=[{\"1\":1,\"2\":3,\"3\":100},{\"1\":1,\"2\":25,\"3\":400}] displayedStage=0 "
    "rewardCount=2\n";

class Module84OnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {n::kModule84TableName}; }
    void Register() override {
        Module84Data::ResetForTests();
        ui::KeyedTipPopup::answers.clear();
        RegisterModule84();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module84Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module84Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module84Mediator::NAME);
        Module84Data::ResetForTests();
        ui::KeyedTipPopup::answers.clear();
    }
    Module84Window* OpenAndShow(support::ModuleServer& server) {
        Module84Window* window = OpenWindow<Module84Window>(n::kModule84WindowName);
        if (!window) return nullptr;
        auto frame = server.WaitForFrame(n::kModule84InfoCommand, [&] { Pump(); });
        EXPECT_TRUE(frame) << "no info request";
        if (frame) EXPECT_EQ(frame->payloadHex, "");
        EXPECT_TRUE(RunUntil([&] { return Module84Data::Current != nullptr; })) << "no info";
        Pump(10);
        return window;
    }
};

}  // namespace

TEST_P(Module84OnTheServer, TheInfoFillsTheWindowAndTheStageChoiceGoesOut) {
    support::ModuleServer server(DEVSERVER_PATH, std::string(kInfo) +
                                                     "on message 907\n  expect Msg0907 entryId=1 apply=1 stage=3\n"
                                                     "  reply Msg0908 -1 stage=9\n  reply Msg0908 0 stage=3\n");
    Connect(server);
    // The window's own pictures and the stage names' come from two bundles.
    support::DevResources resources;
    std::vector<std::string> bundles;
    for (const char* bundle : {n::kModule84PanelFolder, n::kModule84TableName})
        bundles.push_back(framework::AssetPaths::BundlePath(bundle, n::kModule84UiAssetKind));
    auto loaded = [&] {
        return std::all_of(bundles.begin(), bundles.end(),
                           [](const std::string& path) { return framework::ResourceLoader::Instance().Loaded(path); });
    };
    Module84Window* window = OpenAndShow(server);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(RunUntil(support::DevResources::Loading(loaded))) << "the window's pictures";
    Pump(3);
    ASSERT_TRUE(Module84Data::Current);
    EXPECT_EQ(Module84Data::Current->level, 25) << "the last entry of the list";
    EXPECT_EQ(Module84Data::MaxLevel, 70);
    EXPECT_EQ(window->levelLabel->GetText(), "三阶五级");
    Module84StageViewer& viewer = *window->modelPanel;
    Module84DetailPanel& panel = *window->upgradePanel;
    EXPECT_EQ(viewer.stage, 3);
    EXPECT_EQ(viewer.appliedStage, 0);
    // The state text, then the stage's name; each arrow its own sprite of the arrows' atlas.
    EXPECT_EQ(viewer.levelLabel->GetText(),
              framework::TextTable::GetTextById(110960) + framework::TextTable::GetTextById(108433));
    for (const auto& [arrow, name] : {std::pair{viewer.leftArrow, n::kModule84LeftArrowName},
                                      std::pair{viewer.rightArrow, n::kModule84RightArrowName}}) {
        EXPECT_EQ(arrow->normalSprite, name);
        EXPECT_EQ(arrow->atlasName, n::kModule84ArrowAtlas);
    }
    EXPECT_EQ(viewer.bundleSprites.size(), 1u) << "the stage-name sprite";
    for (int32_t i = 0; i < 10; ++i)
        EXPECT_EQ(panel.pips[size_t(i)]->GetSpriteName(), i < 5 ? n::kModule84PipFilled : n::kModule84PipEmpty) << i;
    EXPECT_EQ(panel.scoreLabel->GetText(), std::to_string(PowerScore(Module84DetailPanel::StatsForLevel(25))));
    support::CompareWithGolden(GoldenDir(), "module84_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    viewer.OnChooseClick(nullptr);
    net::Msg0907 choice;
    choice.entryId = 1;
    choice.apply = 1;
    choice.stage = 3;
    auto sent = server.WaitForFrame(907, [&] { Pump(); });
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->payloadHex, features::test::HexOf(choice));
    ASSERT_TRUE(RunUntil([&] { return viewer.appliedStage != 0; }));
    EXPECT_EQ(viewer.appliedStage, 3) << "the failed reply before it changed nothing";
    EXPECT_FALSE(viewer.ApplyFlag()) << "choosing the displayed stage asks to stop displaying it";
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0907 ok"}));

    // Browsing: stage 7 is the last, and a locked stage cannot be chosen.
    for (int i = 0; i < 6; ++i) viewer.OnArrowClick(viewer.rightArrow->gameObject());
    EXPECT_EQ(viewer.stage, 7);
    EXPECT_FALSE(viewer.chooseButton->IsEnabled()) << "stage 7 is beyond level 25";
    for (int i = 0; i < 9; ++i) viewer.OnArrowClick(viewer.leftArrow->gameObject());
    EXPECT_EQ(viewer.stage, 1);

    // Both picture bundles go with the window.
    window->Close();
    Pump(3);
    for (const std::string& path : bundles)
        EXPECT_FALSE(framework::ResourceLoader::Instance().Loaded(path)) << "kept after the close: " << path;
}

TEST_P(Module84OnTheServer, TheAdvanceGoesOutWithTheShortfallTipAndAgainCoveredOnItsConfirm) {
    support::ModuleServer server(
        DEVSERVER_PATH, std::string(kInfo) + "on message 905\n  reply Msg0906 0 entry={\"1\":1,\"2\":30,\"3\":0}\n");
    Connect(server);
    Module84Window* window = OpenAndShow(server);
    ASSERT_NE(window, nullptr);
    Module84DetailPanel& panel = *window->upgradePanel;
    ASSERT_GE(panel.ShortfallCost(), 1);
    ASSERT_FALSE(panel.checkbox->GetState());
    // The tip shows and the request goes out as it stands, not covered.
    panel.OnAdvanceClick(nullptr);
    auto sent = server.WaitForFrame(905, [&] { Pump(); });
    ASSERT_TRUE(sent);
    net::Msg0905 advance;
    advance.entryId = 1;
    advance.useCurrency = 0;
    EXPECT_EQ(sent->payloadHex, features::test::HexOf(advance));
    // Its confirm sends it again, covered.
    panel.OnTipConfirm();
    sent = server.WaitForFrame(
        905, [&] { Pump(); }, 2);
    ASSERT_TRUE(sent);
    advance.useCurrency = 1;
    EXPECT_EQ(sent->payloadHex, features::test::HexOf(advance));
    EXPECT_TRUE(panel.checkbox->GetState());
    ASSERT_TRUE(RunUntil([&] { return Module84Data::CurrentLevel() == 30; })) << "no entry update";
    Pump(5);
    EXPECT_EQ(window->modelPanel->stage, 4) << "level 30 reaches a new tier";
    EXPECT_EQ(panel.lastShownLevel, 30);
    EXPECT_EQ(window->levelLabel->GetText(), "四阶零级");
    // With the box on the request goes out at once, and only once.
    panel.OnAdvanceClick(nullptr);
    ASSERT_TRUE(server.WaitForFrame(
        905, [&] { Pump(); }, 3));
    framework::Send(AppFacade::Instance(), Module84Note::RewardRequest);
    ASSERT_TRUE(server.WaitForFrame(n::kModule84RewardCommand, [&] { Pump(); }));
    EXPECT_EQ(server.FramesOf(905).size(), 3u);
    window->Close();
}

TEST_P(Module84OnTheServer, TheRewardWindowClaimsAndShowsTheNewCount) {
    support::ModuleServer server(
        DEVSERVER_PATH, std::string(kInfo) + "on message kModule84RewardCommand\n  reply Msg1002 0 rewardCount=7\n");
    Connect(server);
    Module84Window* window = OpenAndShow(server);
    ASSERT_NE(window, nullptr);
    window->OnAdvanceClick(nullptr);
    Pump(10);
    Module84RewardWindow* reward = Module84RewardWindow::OpenInstance();
    ASSERT_NE(reward, nullptr) << "the advance button opens the reward window";
    // Level 25, offset 0: row 3 (needs 15), then row 4 (needs 20).
    EXPECT_EQ(reward->progressLabel->GetText(), "进度：2/15，下一档：20");
    const std::string score = window->upgradePanel->scoreLabel->GetText();
    reward->OnClaimClick(nullptr);
    auto sent = server.WaitForFrame(n::kModule84RewardCommand, [&] { Pump(); });
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->payloadHex, "");
    ASSERT_TRUE(RunUntil([&] { return Module84Data::RewardCount() == 7; }));
    Pump(5);
    EXPECT_EQ(reward->progressLabel->GetText(), "进度：7/15，下一档：20");
    EXPECT_NE(window->upgradePanel->scoreLabel->GetText(), score) << "the score counts the reward bonus";
    // Arrows and model clicks wait while the reward window is open.
    const int32_t stage = window->modelPanel->stage;
    window->modelPanel->OnArrowClick(window->modelPanel->rightArrow->gameObject());
    EXPECT_EQ(window->modelPanel->stage, stage);
    reward->Close();
    window->Close();
}

TEST_P(Module84OnTheServer, TheRewardPopupStandsInItsOwnBackground) {
    support::ModuleServer server(DEVSERVER_PATH, kInfo);
    Connect(server);
    Module84Window* window = OpenAndShow(server);
    ASSERT_NE(window, nullptr);
    window->OnAdvanceClick(nullptr);
    Pump(10);
    Module84RewardWindow* reward = Module84RewardWindow::OpenInstance();
    ASSERT_NE(reward, nullptr);
    // Where the framework places it, the popup keeps its own place.
    EXPECT_EQ(reward->transform()->localPosition(), engine::Vector3(-54, 61, -10));
    // The background hangs from its top edge (y 100) down to -249, and
    // every part of the popup lies on it; the close button on its corner.
    engine::Transform* popup = reward->transform();
    const engine::Vector3* box = reward->backgroundBox->GetWorldCorners();
    const engine::Vector3 low = popup->InverseTransformPoint(box[0]), high = popup->InverseTransformPoint(box[2]);
    EXPECT_NEAR(high.y, 100, 0.5f);
    EXPECT_NEAR(low.y, -249, 0.5f);
    struct Part {
        const char* name;
        engine::Transform* part;
    };
    for (const Part& p :
         {Part{"title", reward->titleLabel->transform()}, Part{"bonus", reward->bonusLabel->transform()},
          Part{"reward", reward->rewardLabel->transform()}, Part{"progress", reward->progressLabel->transform()},
          Part{"content", reward->contentBox->transform()}, Part{"claim", reward->claimButton->transform()},
          Part{"close", reward->closeButtonB->transform()}}) {
        const engine::Vector3 at = popup->InverseTransformPoint(p.part->position());
        EXPECT_TRUE(at.x >= low.x - 10 && at.x <= high.x + 10 && at.y >= low.y && at.y <= high.y) << p.name;
    }
    EXPECT_FALSE(reward->background && reward->background->gameObject()->activeSelf())
        << "the frame's own background stays hidden";
    reward->Close();
    window->Close();
}

INSTANTIATE_TEST_SUITE_P(Backends, Module84OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
