// The timer panel inside the timed instance maps: its countdown, its guide
// check and the wave reply's progress line.
#include "InstanceServerFixture.h"
#include "features/instance/Instance.h"
#include "features/instance/InstanceTimerPanel.h"

TEST_P(InstanceWindows, TheTimerPanelCountsDownAndItsGuideCheckEnds) {
    framework::DataManager::Instance().LocalPlayer->MapId = 20350;
    engine::Handle<engine::GameObject> go = engine::GameObject::Create("timer");
    go->transform()->SetParent(root_->transform(), false);
    auto panel = go->AddComponent<InstanceTimerPanel>();
    net::Msg0228 full;
    full.remainingSeconds = 76;
    for (int32_t v : {3, 4, 5}) {
        auto e = std::make_unique<net::Msg1050>();
        e->itemId = v;
        full.entries.push_back(std::move(e));
    }
    full.stageStep = 1;
    full.stageNumber = 2;
    panel->ApplyProgress(full);  // before the build: kept
    Pump(1);                     // started: its bundle asked for
    ASSERT_TRUE(RunUntilLoadsEnd());
    ASSERT_TRUE(panel->timeLabel && panel->atlas);
    // The stage map's goal line: the stage's name of the hub's stage table.
    EXPECT_EQ(panel->goalLabel->GetText(), "关卡：石桥");
    EXPECT_EQ(scene::SceneState::HubValue1, 2);
    EXPECT_EQ(scene::SceneState::HubValue2, 1);
    EXPECT_EQ(panel->shownNumber, 12);
    scene::SceneMapRecord::X = scene::SceneMapRecord::Y = 7;
    panel->OnSecond();
    EXPECT_EQ(panel->timeLabel->GetText(), InstanceTimerPanel::TimeText(75));
    EXPECT_EQ(scene::SceneMapRecord::X, -1) << "the run's first tick resets the map record";
    EXPECT_EQ(scene::SceneMapRecord::MapId, 20350);
    EXPECT_NE(InstanceTimerPanel::TimeText(65).find("05"), std::string::npos) << "seconds padded";
    panel->secondsLeft = 0;
    const std::string shown = panel->timeLabel->GetText();
    panel->OnSecond();
    EXPECT_EQ(panel->timeLabel->GetText(), shown) << "the tick from 0 changes no text";
    // Its art: without the countdown ring a lost atlas hides the panel; with
    // the ring the panel takes the ring's atlas and shows.
    FakeHubViews hubViews;
    engine::ScopedService<IHubSceneViews> hubViewsSlot(&hubViews);
    uikit::UISpriteAtlas* skin = panel->background->GetAtlas();
    ASSERT_NE(skin, nullptr);
    hubViews.countdown = false;
    panel->CheckAtlas();
    EXPECT_EQ(panel->transform()->localScale(), engine::Vector3(1, 1, 1));
    panel->background->SetAtlas(nullptr);
    panel->CheckAtlas();
    EXPECT_EQ(panel->transform()->localScale(), engine::Vector3(0, 0, 0));
    hubViews.countdown = true;
    hubViews.atlas = skin;
    panel->CheckAtlas();
    EXPECT_EQ(panel->transform()->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(panel->background->GetAtlas(), skin);
    // The hub's start of the map's scene run starts the guide check.
    InstallInstanceServices();
    RequestHubProxy hub;
    hub.OnStartSceneRun(framework::NetPacket());
    EXPECT_TRUE(panel->IsInvoking(InstanceTimerPanel::kGuideCheckStep));
    panel->Invoke(InstanceTimerPanel::kWalkStep, 3.0f);
    panel->CheckGuideTarget();
    EXPECT_FALSE(panel->IsInvoking(InstanceTimerPanel::kGuideCheckStep)) << "no entity 50: the check ends";
    EXPECT_TRUE(panel->IsInvoking(InstanceTimerPanel::kWalkStep)) << "a walk already asked for stays";
    engine::Object::DestroyImmediate(go.get());
    EXPECT_EQ(InstanceTimerPanel::Instance(), nullptr);
    EXPECT_EQ(framework::ResourceLoader::Instance().loaded().count(InstanceTimerPanel::AtlasPath()), 0u)
        << "the bundle goes with the panel";
}

// The hub's wave reply reaches the timer panel's progress line, the line of
// the full record's wave numbers (on the maps 28000-28999, where it is), and
// stores the wave value.
TEST_P(InstanceWindows, TheWaveReplyWritesTheTimerPanelsProgressLine) {
    InstallInstanceServices();
    RequestHubProxy hub;
    framework::DataManager::Instance().LocalPlayer->MapId = 28120;
    engine::Handle<engine::GameObject> go = engine::GameObject::Create("timer");
    go->transform()->SetParent(root_->transform(), false);
    auto panel = go->AddComponent<InstanceTimerPanel>();
    Pump(1);  // started: its bundle asked for
    ASSERT_TRUE(RunUntilLoadsEnd());
    ASSERT_TRUE(panel->progressLabel);
    net::Msg0228 full;
    full.wave = 1;
    full.waves = 6;
    panel->ApplyProgress(full);
    const std::string afterRecord = panel->progressLabel->GetText();
    net::Msg0230 wave;
    wave.wave = 4;
    wave.waves = 6;
    hub.HandleMsg0230(wave);
    EXPECT_EQ(scene::SceneState::HubCounter, 4);
    const std::string afterWave = panel->progressLabel->GetText();
    EXPECT_NE(afterWave, afterRecord) << "the wave reply wrote no progress line";
    full.wave = 4;
    panel->ApplyProgress(full);
    EXPECT_EQ(panel->progressLabel->GetText(), afterWave) << "the record and the wave reply write one line";
    // The hub's record gives the result line its runner stage.
    IHubInstanceViews* views = engine::Service<IHubInstanceViews>::Find();
    ASSERT_NE(views, nullptr);
    for (const auto& [stage, text] : {std::pair<int32_t, const char*>{0, "挑战未完成"}, {2, "挑战成功"}}) {
        full.runnerStage = stage;
        views->ApplyRecord(full);
        EXPECT_EQ(InstanceTimerPanel::LastValue, stage);
        EXPECT_EQ(panel->resultLabel->GetText(), text) << stage;
    }
    engine::Object::DestroyImmediate(go.get());
    engine::Service<IHubInstanceViews>::Uninstall(views);
}
