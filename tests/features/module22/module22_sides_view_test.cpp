// The two-sided strip of Module22's maps 70102 and 70202: its bars, its
// countdown and its slots' players.
#include "Module22TestFixture.h"
#include "features/module22/Module22SidesView.h"
#include "features/module46/Module46Names.h"
#include "features/module46/Module46Outcome.h"

// Checks the bar arithmetic without a scene. The last argument of BarScale limits the result to 1:
// 300 of 120 gives 1.0 with it and 2.5 without. A maximum of 0 gives an empty bar and 0% instead
// of a division by zero.
TEST(Module22Rules, BarsAndPercentagesOfTheStrip) {
    EXPECT_FLOAT_EQ(Module22SidesSlot::BarScale(30, 120, true), 0.25f);
    EXPECT_FLOAT_EQ(Module22SidesSlot::BarScale(300, 120, true), 1.0f);
    EXPECT_FLOAT_EQ(Module22SidesSlot::BarScale(300, 120, false), 2.5f);
    EXPECT_FLOAT_EQ(Module22SidesSlot::BarScale(30, 0, true), 0.0f);
    EXPECT_EQ(Module22SidesSlot::Percent(30, 120), "25%");
    EXPECT_EQ(Module22SidesSlot::Percent(30, 0), "0%");
}

// Runs the strip through its whole life on a main screen. The first pushed record makes the view,
// which hides the tab panel and moves the target frame away; a second record goes into the same
// view. Once the tick finds another map, the view removes itself, stops the hit count and puts the
// main screen back as it was.
TEST_F(Module22Test, TheStripCountsDownAndLeavesWithTheMap) {
    SetMap(70202);
    auto r = std::make_shared<net::Msg0866>();
    // Two entries on the first side and none on the second: of the six slots, 0 to 2 belong to the
    // first side and 3 to 5 to the second, so only slots 0 and 1 show.
    for (int i = 0; i < 2; ++i) {
        auto e = std::make_unique<net::Msg1134>();
        e->entityId = 50 + i;
        e->name = "甲";
        e->valueA = 30;
        e->maxA = 120;
        r->firstSide.push_back(std::move(e));
    }
    r->seconds = 12;
    // The main screen whose tab panel goes and whose target frame moves away.
    uikit::InstallInputServices();
    ui::UIRoots::SetUIRoot(root_->gameObject());
    engine::Handle<engine::GameObject> anchors[6];
    for (auto& a : anchors) a = engine::GameObject::Create("Anchor");
    ui::HudScreenAnchors::Place(anchors[0].get(), anchors[1].get(), anchors[2].get(), anchors[3].get(),
                                anchors[4].get(), anchors[5].get());
    RegisterModule82();
    Module82Controller& hud = Module82Controller::Create();
    ASSERT_TRUE(hud.ui && hud.targetFrame);
    // A position of its own lets the end of the test tell a restored frame from one merely reset
    // to the origin.
    hud.targetFrame->SetCoordinates(40, -20, 0);
    Module22SidesView::ShowPushed(r);
    auto view = Module22SidesView::Instance;
    ASSERT_TRUE(view);
    engine::test::Step(2);
    EXPECT_FALSE(hud.ui->gameObject()->activeSelf());
    EXPECT_EQ(hud.targetFrame->transform()->localPosition(), engine::Vector3(-960, 0, 0));
    ASSERT_EQ(view->slots.size(), 6u);
    EXPECT_TRUE(view->slots[1]->gameObject()->activeSelf());
    EXPECT_FALSE(view->slots[2]->gameObject()->activeSelf());
    for (size_t k = 3; k < 6; ++k) EXPECT_FALSE(view->slots[k]->gameObject()->activeSelf()) << k;
    EXPECT_EQ(view->slots[0]->percentLabelA->GetText(), "25%");
    // One tick shows 12 as the digits 1 and 2 and then lowers the record to 11, so the record is
    // one ahead of the display.
    Seconds(1.05);
    const std::string prefix = n::kModule22DigitPrefix;
    EXPECT_EQ(Module22AtlasSpriteName(*view->tensDigit), prefix + "1");
    EXPECT_EQ(Module22AtlasSpriteName(*view->onesDigit), prefix + "2");
    EXPECT_EQ(view->onesDigit->GetSpritePath(), SidesSpritePath(prefix + "2"));
    EXPECT_EQ(r->seconds, 11);
    // A second record reuses the view.
    auto next = std::make_shared<net::Msg0866>();
    // Only one entry this time, so slot 1, filled by the first record, must hide again.
    next->firstSide.push_back(std::make_unique<net::Msg1134>());
    next->seconds = 0;
    Module22SidesView::ShowPushed(next);
    EXPECT_EQ(Module22SidesView::Instance.get(), view.get());
    EXPECT_FALSE(view->slots[1]->gameObject()->activeSelf());
    // With 0 seconds left the next tick hides the digits instead of showing a zero.
    Seconds(1);
    EXPECT_FALSE(view->tensDigit->gameObject()->activeSelf());
    // A running hit count is up while the strip is.
    scene::HitComboCounter& combo = scene::HitComboCounter::Instance();
    // The count must really be running and visible before the map changes, or its stop below would
    // prove nothing.
    combo.CountHit();
    combo.CountHit();
    engine::test::Step();
    ASSERT_EQ(combo.Count(), 2);
    ASSERT_TRUE(combo.Root()->activeSelf());
    SetMap(1001);
    // The strip notices the new map only at its next tick, and the step after it completes the
    // removal.
    Seconds(1);
    engine::test::Step();
    EXPECT_FALSE(view);
    EXPECT_FALSE(Module22SidesView::Instance);
    EXPECT_EQ(combo.Count(), 0) << "the hit count stops with the strip";
    EXPECT_FALSE(combo.Root()->activeSelf());
    // A count of 0 alone would not show that the counter has stopped, so its ticks are compared
    // over three more frames.
    const int32_t ticks = combo.Ticks();
    engine::test::Step(3);
    EXPECT_EQ(combo.Ticks(), ticks) << "and no longer ticks";
    // The counter is a single shared instance and would otherwise carry over into later tests.
    scene::HitComboCounter::ResetInstance();
    EXPECT_TRUE(hud.ui->gameObject()->activeSelf());
    EXPECT_EQ(hud.targetFrame->transform()->localPosition(), engine::Vector3(40, -20, 0));
    Module82Controller::Destroy();
    // The controller's globals measured the screen: the next windows start at scale 1.
    framework::SceneContext::ContentScale = framework::SceneContext::DesignScale = 1;
    ui::UIRoots::Reset();
}

// A player the registry holds without loading a model.
struct QuietPlayer : scene::PlayerEntity {
    void Load() override {}
};

// A slot starts with the values of the pushed record and from the first tick on takes those of the
// registered player with the same entity id. The record and the player are given different values,
// so each percentage tells which source was read. The clicks at the end tell the two sides apart:
// only a slot of the second side sends the own character to its player.
TEST_F(Module22Test, ASlotShowsItsPlayersLiveBarsAndARedSlotWalksToThatPlayer) {
    SetMap(70202);
    auto data = std::make_shared<framework::PlayerData>();
    // The id must equal the entity id of the record's entry below, as this is how the slot finds
    // the player.
    data->EntityId = 60;
    auto player = std::make_shared<QuietPlayer>();
    player->Init(data);
    ui::EntityRegistry::Add(player);
    player->Values().hp = 90;
    player->Values().maxHp = 120;
    // The second bar's value as the player's attribute changes leave it.
    player->Values().secondStat = 2;
    // The player's record: its second maximum is the second bar's; its
    // other values the bars do not read.
    data->Field16 = 10;
    data->Field15 = 1;
    data->Field17 = 4;
    auto r = std::make_shared<net::Msg0866>();
    // An entry with default values gives the first side a visible slot to click later.
    r->firstSide.push_back(std::make_unique<net::Msg1134>());
    auto e = std::make_unique<net::Msg1134>();
    e->entityId = 60;
    e->valueA = 30;
    e->maxA = 120;
    e->valueB = 5;
    e->maxB = 10;
    r->secondSide.push_back(std::move(e));
    // A negative value means no countdown; the slots are still refreshed by the tick.
    r->seconds = -1;
    Module22SidesView::ShowPushed(r);
    auto view = Module22SidesView::Instance;
    ASSERT_TRUE(view);
    engine::test::Step(2);
    ASSERT_EQ(view->slots.size(), 6u);
    // The second side's first slot is number 3, after the three of the first side.
    auto slot = view->slots[3];
    EXPECT_EQ(slot->percentLabelA->GetText(), "25%") << "first the record's values";
    EXPECT_EQ(slot->percentLabelB->GetText(), "50%");
    // The first bar now reads 90 of 120, 75%, and the second 2 of the player's Field16, 10, so
    // 20%.
    Seconds(1.05);
    EXPECT_EQ(slot->percentLabelA->GetText(), "75%") << "then the live player's";
    EXPECT_EQ(slot->percentLabelB->GetText(), "20%") << "the live second value against the player's maximum";
    EXPECT_FLOAT_EQ(slot->barB->transform()->localScale().x, 0.2f);
    // An attribute change of the second value shows at the next tick.
    net::Msg1022 change;
    // Kind 2 replaces the second value: it becomes 7, not 2 + 7, and 7 of 10 is 70%.
    change.changeKind = 2;
    change.newValue = 7;
    player->ApplyAttributeChange(change);
    Seconds(1);
    EXPECT_EQ(slot->percentLabelB->GetText(), "70%");
    EXPECT_FLOAT_EQ(slot->barB->transform()->localScale().x, 0.7f);
    // A raised maximum during the match shows too.
    data->Field16 = 20;
    // The maximum is read anew at each tick: 7 of 20 gives 35%.
    Seconds(1);
    EXPECT_EQ(slot->percentLabelB->GetText(), "35%");
    EXPECT_FLOAT_EQ(slot->barB->transform()->localScale().x, 0.35f);

    // The own character must exist before the clicks, since its target is what they are checked
    // by.
    scene::LocalPlayer& own = scene::LocalPlayer::Create();
    own.EnsureRoot();
    view->slots[0]->OnClick(nullptr);
    EXPECT_FALSE(own.TargetEntity()) << "a green slot does nothing";
    slot->OnClick(nullptr);
    EXPECT_EQ(scene::TargetSelection::selectedId, 60);
    EXPECT_EQ(own.TargetEntity().get(), player.get()) << "a red slot sends the own character to the player";
    // The selection, the own character and the registry are shared by the whole process, so they
    // are emptied for the tests that follow.
    scene::TargetSelection::Reset();
    scene::LocalPlayer::ResetInstance();
    ui::EntityRegistry::ResetForTests();
}

// The strip's countdown with the start effect shows Module46's start splash
// at its last second (the splash's public entry), once; without the effect it
// shows none.
TEST_F(Module22Test, TheCountdownsLastSecondShowsTheStartSplashWhenTheRecordAsks) {
    RegisterModule46Outcome();
    // Both cases run in one test, so each pass has to end with neither a splash nor a view left
    // over.
    for (const int32_t effect : {1, 0}) {
        SCOPED_TRACE(effect);
        SetMap(70102);
        auto r = std::make_shared<net::Msg0866>();
        r->firstSide.push_back(std::make_unique<net::Msg1134>());
        // The first tick shows 2 and leaves 1, the second handles 1, the last second, and brings
        // the splash, and the ticks after it take the value below 0.
        r->seconds = 2;
        r->effectFlag = effect;
        Module22SidesView::ShowPushed(r);
        ASSERT_TRUE(Module22SidesView::Instance);
        engine::test::Step(2);
        Seconds(1.05);
        EXPECT_FALSE(Module46StartSplash::instance) << "not before the last second";
        Seconds(1);
        EXPECT_EQ(bool(Module46StartSplash::instance), effect == 1);
        Seconds(1);
        EXPECT_LT(r->seconds, 0) << "the countdown ran out";
        if (Module46StartSplash::instance) {
            EXPECT_EQ(Module46StartSplash::instance->gameObject()->name(), std::string(n::kModule46StartSplashName));
            // Left open, the splash would still be there in the second pass, which expects none.
            Module46StartSplash::instance->Close();
        }
        // Leaving the map removes the view; otherwise the next record would go into this one
        // instead of a new view.
        SetMap(1001);
        Seconds(1);
        engine::test::Step();
        EXPECT_FALSE(Module22SidesView::Instance);
    }
}
