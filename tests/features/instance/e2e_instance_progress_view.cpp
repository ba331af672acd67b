// The progress panel inside the instance maps: the stored state shown once
// it is built.
#include "InstanceServerFixture.h"
#include "features/instance/InstanceProgressView.h"

TEST_P(InstanceWindows, TheProgressViewShowsWhatCameBeforeItWasBuilt) {
    // The view takes its map (the first entry of it) out of the periodic
    // action's excluded maps.
    framework::SceneMath::MapIdText = "23001";
    auto& excluded = ui::PeriodicActionService::Instance().excludedMaps;
    excluded = std::vector<std::string>{"23001", "20100", "23001"};
    FakeHubViews hubViews;
    engine::ScopedService<IHubSceneViews> hubViewsSlot(&hubViews);
    engine::Handle<engine::GameObject> go = engine::GameObject::Create("progress");
    go->transform()->SetParent(root_->transform(), false);
    auto view = go->AddComponent<InstanceProgressView>();
    ASSERT_EQ(InstanceProgressView::Instance(), view.get());
    EXPECT_EQ(*excluded, (std::vector<std::string>{"20100", "23001"}));
    excluded.reset();
    net::Msg0228 full;
    full.remainingSeconds = 70;
    full.totalSeconds = 100;
    full.kindId = 508000088;
    full.stage = 1;
    full.stageCount = 5;
    view->SetProgress(full);
    net::Msg0241 score;
    score.stage = 5;
    score.stageTotal = 5;
    view->SetScore(score);
    Pump(1);  // started: its bundle asked for
    ASSERT_TRUE(RunUntilLoadsEnd());
    ASSERT_TRUE(view->countLabel);
    EXPECT_EQ(view->frame->GetAtlas(), view->atlas.get()) << "the frame from the view's own atlas";
    EXPECT_EQ(view->secondsLeft, 70);
    EXPECT_TRUE(view->countReached) << "the count came later and wins";
    EXPECT_EQ(view->kindIcon->GetSpriteName(), "instance_kind_508000009");
    EXPECT_TRUE(view->kindIcon->gameObject()->activeSelf());
    view->OnSecond();
    EXPECT_EQ(view->secondsLeft, 69);
    ASSERT_EQ(hubViews.fills.size(), 1u);
    EXPECT_FLOAT_EQ(hubViews.fills[0], 0.69f) << "the ring shows the remaining share";
    // While the hub's start countdown counts, the view and the ring stand still.
    hubViews.overlay = true;
    view->OnSecond();
    EXPECT_EQ(view->secondsLeft, 69);
    EXPECT_EQ(hubViews.fills.size(), 1u);
    engine::Object::DestroyImmediate(go.get());
    EXPECT_EQ(InstanceProgressView::Instance(), nullptr);
    framework::SceneMath::MapIdText = framework::SceneMath::kDefaultMapIdText;
}
