// The instance's timed choice window: its countdown and picks.
#include "InstanceServerFixture.h"
#include "features/instance/InstanceChoiceWindow.h"

TEST_P(InstanceWindows, TheChoiceCountsDownAndPicksOnce) {
    support::NotificationRecorder hub({HubNote::Msg0998.Name()});
    auto* window = OpenWindow<InstanceChoiceWindow>(n::kInstanceChoiceWindow);
    ASSERT_NE(window, nullptr);
    Pump(1);  // started: its bundle asked for
    ASSERT_TRUE(RunUntilLoadsEnd());
    // The centre picture, the options and the badges from the window's own atlas.
    ASSERT_TRUE(window->picture && window->atlas);
    EXPECT_EQ(window->picture->GetAtlas(), window->atlas.get());
    EXPECT_EQ(window->options[4]->GetAtlas(), window->atlas.get());
    EXPECT_EQ(window->badges[0]->GetAtlas(), window->atlas.get());
    // The base's start centres the window after its build hook, the
    // background with it: all of its 549 units stand on the 640-unit screen.
    const engine::Vector3 at = window->transform()->localPosition();
    EXPECT_EQ(at, engine::Vector3(-197, 274, -10));
    EXPECT_TRUE(at.y <= 320 && at.y - 549 >= -320) << "top " << at.y;
    ASSERT_NE(window->GetBackgroundObject(), nullptr);
    EXPECT_EQ(window->GetBackgroundObject()->transform()->localPosition(), at);
    auto state = std::make_shared<net::Msg0984>();
    state->secondsLeft = 12;
    state->badges = {2, 0, 1, 9};  // one more than the slots
    state->pictures = {3, 4};      // fewer pictures than slots
    framework::Send(AppFacade::Instance(), HubReplyNote::Msg0984Arrived, std::shared_ptr<const net::Msg0984>(state));
    Pump(2);
    EXPECT_EQ(window->secondsLeft, 12);
    EXPECT_FALSE(window->slotLabels[0]->gameObject()->activeSelf());
    EXPECT_TRUE(window->slotLabels[1]->gameObject()->activeSelf()) << "a 0 result shows the slot text";
    EXPECT_EQ(window->slotPictures, (std::array<int32_t, 3>{2, 3, 0}));
    // The title bar stands on the window, the options below its header.
    const float optionTop =
        window->contentRoot->transform()->localPosition().y + window->options[0]->transform()->localPosition().y + 34;
    EXPECT_LT(optionTop, window->texts[0]->transform()->localPosition().y - 16) << "the first option clears the title";
    support::CompareWithGolden(GoldenDir(), "instance_choice_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    window->Pick(1);
    window->Pick(3);
    ASSERT_EQ(hub.entries.size(), 2u);
    EXPECT_EQ(*hub.entries[1].body.TryAs<int32_t>(), 4);
    for (int i = 0; i < 13; ++i) window->Tick();
    EXPECT_EQ(InstanceChoiceWindow::Instance(), nullptr) << "closed one tick after 0";
    EXPECT_EQ(hub.entries.size(), 2u) << "picked already: no random pick";
}

// An unpicked choice closes with a random pick of options 1-4, also when
// the server's state ended it.
TEST_P(InstanceWindows, AnUnpickedChoiceGetsARandomPickOfTheFirstFour) {
    support::NotificationRecorder hub({HubNote::Msg0998.Name()});
    std::set<int32_t> picks;
    for (int seed = 0; seed < 24; ++seed) {
        engine::Random::InitState(seed);
        auto* window = OpenWindow<InstanceChoiceWindow>(n::kInstanceChoiceWindow);
        ASSERT_NE(window, nullptr);
        Pump(3);
        if (seed == 0) {
            auto ended = std::make_shared<net::Msg0984>();
            ended->ended = 1;
            window->ApplyState(ended);
        } else {
            for (int i = 0; i < 16; ++i) window->Tick();
        }
        ASSERT_EQ(hub.entries.size(), size_t(seed + 1)) << "15 s and one more tick, or the server's end";
        picks.insert(*hub.entries.back().body.TryAs<int32_t>());
        Pump(3);
    }
    EXPECT_EQ(picks, (std::set<int32_t>{1, 2, 3, 4})) << "never 5";
}
