// The main screen's player frame: its bars, power, badges and effects.
#include "Module82HudFixture.h"
#include "features/module82/EntryButtonBar.h"
#include "features/module82/Module82PlayerFrame.h"

TEST(Module82Rules, ExpiryDatesTakeTheTimeZonesOffsetAtTheDateShown) {
    const char* old = std::getenv("TZ");
    const std::string kept = old ? old : "";
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    // Winter (+1) and summer (+2) dates each with their own offset.
    EXPECT_EQ(Module82PlayerFrame::ExpiryDate(1735689600), "2025-01-01 01:00");
    EXPECT_EQ(Module82PlayerFrame::ExpiryDate(1751328000), "2025-07-01 02:00");
    if (old)
        setenv("TZ", kept.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST_F(Module82Hud, AnEntryBarBadgeNeedsStateOneAndAnOpenFeatureAndMarksThePlayerFrame) {
    ui::FeatureBadgeState::ResetForTests();
    framework::ConfigTables::Instance().SetTableForTests(
        ui::globals_names::kFeatureBadgeTableName,
        framework::Json::Deserialize(R"({"badges": {"90": {"window": "Module62Window", "kind": 2,)"
                                     R"( "entry": "BarEntryModule62"}, "91": {"window": "", "kind": 2}},)"
                                     R"( "entrybar": {"BarEntryModule62": [91, 90], "BarEntryModule88": 90}})"));
    EntryButtonBar* bar = EntryButtonBar::Instance();
    bar->Init();
    ui::IconCell* cell = bar->FindCell("BarEntryModule62");
    ASSERT_NE(cell, nullptr);
    ui::FeatureBadgeState::SetState(90, 1);  // the feature is closed: no badge
    EXPECT_FALSE(cell->badgeShown);
    ui::GameGlobals::SetFeatureOpen("Module62Window", true);
    bar->RefreshOpenStates();
    ui::FeatureBadgeState::SetState(90, 1);
    EXPECT_TRUE(cell->badgeShown);
    EXPECT_TRUE(bar->HasActiveBadge());
    EXPECT_TRUE(hud_->playerFrame->rootMark);
    bar->RefreshEntryBadge("BarEntryModule88");  // not a list: no badge
    EXPECT_FALSE(bar->FindCell("BarEntryModule88")->badgeShown);
    bar->RefreshEntryBadge("NoSuchEntry");
    ui::FeatureBadgeState::SetState(90, 2);  // only state 1 marks
    EXPECT_FALSE(cell->badgeShown);
    EXPECT_FALSE(hud_->playerFrame->rootMark);
    ui::GameGlobals::OpenFeatures.clear();
    ui::FeatureBadgeState::ResetForTests();
}

TEST_F(Module82Hud, ThePlayerFrameCarriesThePkSelectorThatTheSlideOutFolds) {
    auto route = hud_->playerFrame->routeMarker;
    ASSERT_TRUE(route);
    EXPECT_EQ(route->transform()->parent(), hud_->playerFrame->transform());
    route->Start();
    route->Build(nullptr);
    ASSERT_EQ(scene::PkModePanel::GetShared(), route.get());
    route->SetExpanded(true);
    Notify(ui::kHudExpandedNote.Name(), engine::Value(int32_t(0)));
    EXPECT_FALSE(route->IsExpanded());
    scene::PkModePanel::ClearShared();
}

// The player frame stands on its own panel with the frame and both bars on
// a holder the two-bar gauge drives; the power is a row of digit sprites
// placed by its number of digits, the name framed by its texts.
TEST_F(Module82Hud, ThePlayerFrameDrawsItsBarsOnAHolderAndPlacesThePowerByItsDigits) {
    Module82PlayerFrame* frame = hud_->playerFrame.get();
    ASSERT_TRUE(frame->panel && frame->barHolder && frame->barGauge && frame->portrait && frame->rating &&
                frame->powerNumber && frame->powerCaption);
    EXPECT_EQ(frame->panel->GetDepth(), 12);
    EXPECT_EQ(frame->barHolder->transform()->localPosition(), engine::Vector3(0, 0, 0.2f));
    EXPECT_EQ(frame->barOne->transform()->parent(), frame->barHolder->transform());
    EXPECT_EQ(frame->frame->transform()->parent(), frame->barHolder->transform());
    EXPECT_EQ(frame->portrait->depth, -1);
    EXPECT_EQ(frame->portraitFrame->GetDepth(), -2);
    EXPECT_EQ(frame->powerCaption->GetEffectStyle(), 2);

    auto own = framework::DataManager::Instance().LocalPlayer;
    own->ExtraText = "李白";
    own->Field6 = 2;
    engine::test::Step();  // the gauge and the number start
    frame->Refresh();
    EXPECT_EQ(frame->nameLabel->GetText(),
              std::string(names::kModule82NameTextPrefix) + "李白" + names::kModule82NameTextSuffix);
    EXPECT_EQ(frame->portrait->GetName(),
              framework::AssetPaths::SimplePath(std::string(names::kModule82PortraitPrefix) + "2" +
                                                names::kModule82PortraitSuffix));
    // No own entity: power 0, one digit.
    EXPECT_EQ(frame->powerNumber->transform()->localPosition(), engine::Vector3(155, -100, 0));
    // The gauge's bars: 125 and 135 wide when full.
    frame->barGauge->SetFirst(50, 100);
    frame->RefreshBarTwo(300);
    EXPECT_EQ(frame->barOne->GetWidth(), 62);
    EXPECT_TRUE(frame->barOne->gameObject()->activeSelf());
    EXPECT_EQ(frame->barTwo->GetWidth(), 135) << "no maximum: a value fills the second bar";
    EXPECT_EQ(frame->barOne->GetSpriteName(), names::kModule82PlayerBarOneSprite);

    // The rating view follows the own rating when the rating applies.
    framework::DataManager::Instance().LocalPlayer->Modules.Get<Module78State>().Rating = 4;
    frame->ApplyRating(true);
    EXPECT_EQ(frame->rating->value, ui::RatingView::Shown(4));
    frame->ShowRatingVisible(false);
    EXPECT_FALSE(frame->rating->gameObject()->activeSelf());
}

// The level and the name stand on one row, the name's label just past the
// level's printed width: its first glyph must still stand clear of the
// level's last one, whatever the level's digits.
TEST_F(Module82Hud, TheNameStandsClearOfTheLevelOnTheFramesTopRow) {
    Module82PlayerFrame* frame = hud_->playerFrame.get();
    ASSERT_TRUE(frame->levelLabel && frame->nameLabel);
    auto own = framework::DataManager::Instance().LocalPlayer;
    own->ExtraText = "云天行";
    for (int32_t level : {5, 30, 1200}) {
        own->Level = level;
        frame->Refresh();
        const float levelEnd = frame->levelLabel->transform()->localPosition().x + float(frame->levelLabel->GetWidth());
        const float nameX = frame->nameLabel->transform()->localPosition().x;
        const int32_t shownWidth = frame->nameLabel->GetWidth();
        frame->nameLabel->SetText("云天行");  // the bare name: where its ink would end
        const float inkStart = nameX + float(shownWidth - frame->nameLabel->GetWidth());
        EXPECT_GE(inkStart - levelEnd, 4.0f) << "level " << level << ": the name runs into the level";
        EXPECT_LT(inkStart - levelEnd, 30.0f) << "level " << level << ": the name drifts off the level";
    }
}

// The bars' maxima are the own record's (its stat record raises them); the
// current values are the own entity's (none here: 0) or the second bar's
// reported value.
// The power the server reports for the own character (an attribute change
// of kind 3 after the main screen is built) reaches the player frame: the
// number is placed by its digits, and a later change replaces it; another
// actor's report leaves the own power as it is.
TEST_F(Module82Hud, ThePlayerFrameShowsTheOwnPowerTheServerReportsLater) {
    auto own = framework::DataManager::Instance().LocalPlayer;
    own->EntityId = 10001;
    own->Kind = framework::EntityKind::Kind262;
    Module82Controller::Destroy();
    hud_ = &Module82Controller::Create();
    scene::SpawnOwnCharacter(own);
    auto player = scene::ExistingOwnEntity();
    ASSERT_TRUE(player);
    Module82PlayerFrame* frame = hud_->playerFrame.get();
    ASSERT_TRUE(frame && frame->powerNumber);
    engine::test::Step();  // the number starts
    EXPECT_EQ(frame->powerNumber->transform()->localPosition(), engine::Vector3(155, -100, 0)) << "no power yet";
    struct Case {
        int32_t entity;
        int64_t power;
        float x;  // 12 a digit of the own power, from 143
    };
    for (const Case& c : {Case{10001, 8650, 191}, Case{10001, 12345, 203}, Case{20001, 99, 203}}) {
        net::Msg1022 change;
        change.changeKind = 3;
        change.newValue = c.power;
        if (c.entity == 10001) {
            player->ApplyAttributeChange(change);
        } else {
            auto other = std::make_shared<scene::ActorEntity>();
            auto data = std::make_shared<scene::ActorData>();
            data->EntityId = c.entity;
            other->SetEntityData(data);
            other->ApplyAttributeChange(change);
        }
        EXPECT_EQ(frame->powerNumber->transform()->localPosition(), engine::Vector3(c.x, -100, 0))
            << c.entity << " reports " << c.power;
    }
}

TEST_F(Module82Hud, ThePlayerFramesBarsShowTheOwnRecordsMaxima) {
    Module82PlayerFrame* frame = hud_->playerFrame.get();
    auto own = framework::DataManager::Instance().LocalPlayer;
    own->Field14 = 3600;
    own->Field16 = 1500;
    engine::test::Step();
    frame->RefreshBarOne();
    frame->RefreshBarTwo(1280);
    EXPECT_EQ(frame->barOneLabel->GetText(), "0/3600");
    EXPECT_EQ(frame->barTwoLabel->GetText(), "1280/1500");
    EXPECT_EQ(frame->barTwo->GetWidth(), 115) << "1280 of 1500 of the 135 wide bar";
}

// The count button: tinted for no count, white for one or more; -1 keeps a
// positive count; below level 20 (and on the maps 60000-69999) its sprite goes.
TEST_F(Module82Hud, TheCountButtonTintsByItsCountAndLosesItsSpriteBelowLevelTwenty) {
    Module82PlayerFrame* frame = hud_->playerFrame.get();
    auto own = framework::DataManager::Instance().LocalPlayer;
    own->Level = 30;
    frame->SetCountState(0);
    ASSERT_TRUE(frame->countButton);
    auto sprite = frame->countButton->GetComponent<uikit::UIAtlasSprite>();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(frame->countButton->transform()->localPosition(), engine::Vector3(265, -100, 0));
    EXPECT_EQ(sprite->GetColor(), engine::Color(0, 1, 1, 1));
    frame->SetCountState(3);
    EXPECT_EQ(sprite->GetColor(), engine::Color::white);
    frame->SetCountState(-1);
    EXPECT_EQ(frame->countState, 3);
    own->Level = 10;
    frame->SetCountState(1);
    engine::test::Step();
    EXPECT_TRUE(frame->countButton) << "the button stays";
    EXPECT_FALSE(frame->countButton->GetComponent<uikit::UIAtlasSprite>());
}

// An effect asked for while the frame is slid away waits for the slide in.
TEST_F(Module82Hud, AnEffectAskedForWhileTheFrameIsAwayWaitsForTheSlideIn) {
    Module82PlayerFrame* frame = hud_->playerFrame.get();
    frame->Slide(false);
    frame->ShowEffect();
    EXPECT_TRUE(frame->pending);
    frame->Slide(true);
    EXPECT_FALSE(frame->pending);
}

TEST_F(Module82Hud, APowerChangePopsUpUnlessTheLoadingOverlayShows) {
    scene::PanelShowQueue::ResetForTests();
    hud_->playerFrame->lastPower = 100;
    ui::LoadingOverlay::showing = true;
    hud_->playerFrame->Refresh();
    EXPECT_FALSE(scene::ValueChangePopup::current);
    ui::LoadingOverlay::showing = false;
    hud_->playerFrame->lastPower = 100;
    hud_->playerFrame->Refresh();  // no own entity: the power is 0
    EXPECT_EQ(hud_->playerFrame->powerChange, -100);
    EXPECT_TRUE(scene::ValueChangePopup::current) << "the loss is shown";
    EXPECT_FALSE(scene::PanelShowQueue::Ready());
    scene::PanelShowQueue::ResetForTests();
}

// The points tip: plain points up to 10, styled from 11, the limit always
// styled, "unlimited" by the flag; the level's figure is level x 90 + 500.
TEST_F(Module82Hud, ThePointsTipStylesThePointsFromElevenAndGivesTheLevelsFigure) {
    framework::TextTable::ResetForTests();
    framework::TextTable::Load("106401={0}|{1}|{2}\n106402=无限\n");
    auto own = framework::DataManager::Instance().LocalPlayer;
    auto& values = own->Values.Values;
    values[names::kModule82OwnPointsLimitKey] = 5000;
    const std::string limit = ui::GameObjectUtil::FormatNumber(5000);
    const struct {
        int32_t points, level, unlimited;
        std::string text;
    } cases[] = {
        {10, 1, 0, "10/" + limit + "|10|590"},
        {11, 10, 0, ui::GameObjectUtil::FormatNumber(11) + "/" + limit + "|10|1400"},
        {3, 1, 1, "无限|10|590"},
    };
    for (const auto& c : cases) {
        values[names::kModule82OwnPointsKey] = c.points;
        values[names::kModule82OwnPointsUnlimitedKey] = c.unlimited;
        own->Level = c.level;
        EXPECT_EQ(Module82PlayerFrame::PointsTipText(), c.text) << c.points;
    }
    framework::TextTable::ResetForTests();
}

// The frame's window button does nothing in the start scene and only tells
// the player while the scene forbids leaving.
TEST_F(Module82Hud, TheFramesWindowButtonWaitsOutTheStartSceneAndABlockedScene) {
    framework::AppFacade::Instance().RemoveCommand(framework::kWindowOpen.Name());
    support::NotificationRecorder log({framework::kWindowOpen.Name()});
    scene::MainScene::CurrentSceneName = names::kModule82FrameIdleScene;
    hud_->playerFrame->OnWindowButton(nullptr);
    EXPECT_TRUE(log.entries.empty());
    scene::MainScene::CurrentSceneName = "Main";
    scene::SceneState::JumpBlocked = true;
    hud_->playerFrame->OnWindowButton(nullptr);
    EXPECT_TRUE(log.entries.empty());
    scene::SceneState::JumpBlocked = false;
    hud_->playerFrame->OnWindowButton(nullptr);
    ASSERT_EQ(log.entries.size(), 1u);
    scene::MainScene::CurrentSceneName.clear();
}
