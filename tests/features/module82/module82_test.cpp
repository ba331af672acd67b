// Module82's rules and its controller: the gauge percentage, the level text,
// the mediator's text-bool bodies and the routes to the controller (slide in
// and out once, parts that are missing), the battle bar, the name window, the
// trackers and the effects on the HUD's root.
#include "Module82HudFixture.h"
#include "engine/core/Clock.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/module03/Module03PanelBase.h"
#include "features/module78/Module78.h"
#include "features/module82/Module82BottomInfo.h"
#include "features/module82/Module82Hud.h"
#include "features/module82/Module82Item.h"
#include "features/module92/Module92Names.h"
#include "features/notes/SharedNotes.h"

TEST(Module82Rules, GaugePercentTruncatesAndStaysWithinOneToAHundred) {
    const struct {
        int64_t value, maximum;
        int32_t percent;
    } cases[] = {{57, 100, 57}, {999, 1000, 99},   {0, 100, 1}, {150, 100, 100},
                 {1, 1000, 1},  {1000, 1000, 100}, {5, 0, 100}, {0, 0, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(GaugePercent(c.value, c.maximum), c.percent) << c.value << " of " << c.maximum;
}

TEST(Module82Rules, LevelsAreWrittenWithThousandsSeparators) {
    const std::pair<int64_t, const char*> cases[] = {
        {5, "5"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {-4500, "-4,500"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(FormatThousands(value), text);
}

TEST(Module82Rules, FeatureIdsThatAreNeverSent) {
    for (int32_t id : {1038, 1039, 1045}) EXPECT_TRUE(Module82Proxy::IsUnsentFeatureId(id)) << id;
    for (int32_t id : {0, 1037, 1040, 1044, 1046}) EXPECT_FALSE(Module82Proxy::IsUnsentFeatureId(id)) << id;
}

TEST(Module82Rules, TextBoolBodiesReadTrueAndFalseInAnyCaseWithBlanks) {
    using V = engine::Value;
    EXPECT_EQ(Module82Mediator::TextBool(V(std::string("  True "))), true);
    EXPECT_EQ(Module82Mediator::TextBool(V(std::string("true"))), true);
    EXPECT_EQ(Module82Mediator::TextBool(V(std::string("FALSE"))), false);
    EXPECT_EQ(Module82Mediator::TextBool(V(true)), true);
    EXPECT_EQ(Module82Mediator::TextBool(V(std::string("yes"))), std::nullopt);
    EXPECT_EQ(Module82Mediator::TextBool(V(int32_t(1))), std::nullopt);
    EXPECT_EQ(Module82Mediator::TextBool(V()), std::nullopt);
}

TEST_F(Module82Hud, ThePartsStandAtTheirAnchorsAndTheEntryRowAboveTheBottomEdge) {
    ASSERT_TRUE(hud_->playerFrame && hud_->targetFrame && hud_->featureMenu && hud_->ui && hud_->entryRow);
    EXPECT_EQ(hud_->playerFrame->transform()->localPosition(), engine::Vector3(-568, 320, -10));
    EXPECT_EQ(hud_->targetFrame->transform()->localPosition(), engine::Vector3(-228, 320, 0));
    EXPECT_FALSE(hud_->targetFrame->gameObject()->activeSelf());
    EXPECT_EQ(hud_->featureMenu->transform()->localPosition(), engine::Vector3(408, 320, 0));
    EXPECT_EQ(hud_->ui->transform()->localPosition(), engine::Vector3(-571, 100, 0));
    EXPECT_EQ(hud_->sidePanel->transform()->localPosition(), engine::Vector3(488, -235, 0));
    // A 640-pixel-high screen at scale 1: 160 above the edge.
    EXPECT_EQ(hud_->entryRow->transform()->localPosition(), engine::Vector3(0, -160, 0));
    EXPECT_EQ(hud_->featureMenu->home, engine::Vector3(120, -210, 0));
    EXPECT_EQ(hud_->featureMenu->listOne.size(), 2u);
    EXPECT_EQ(hud_->featureMenu->listTwo.size(), 1u);
}

TEST_F(Module82Hud, Module33sMemberPanelStandsOnTheRootHiddenUntilAMemberListArrives) {
    EXPECT_FALSE(hud_->module33Hud) << "no panel without Module33";
    InstallModule33Services();
    Module33Hud::RegisterType();
    Module33Data::ResetForTests();
    hud_ = &Module82Controller::Create();
    ASSERT_TRUE(hud_->module33Hud);
    EXPECT_EQ(hud_->module33Hud->name(), names::kModule33HudName);
    EXPECT_EQ(hud_->module33Hud->transform()->parent(), hud_->root->transform());
    EXPECT_EQ(hud_->module33Hud->transform()->localPosition(), engine::Vector3(-340, 115, 0));
    engine::test::Step();
    EXPECT_FALSE(hud_->module33Hud->activeSelf()) << "no members yet";
    ASSERT_TRUE(Module33Hud::Instance);
    Module33Member member;
    member.Name = "云天行";
    member.Status = 2;
    Module33Data::Members = std::make_shared<const std::vector<Module33Member>>(std::vector<Module33Member>{member});
    Module33Hud::Instance->Refresh();
    EXPECT_TRUE(hud_->module33Hud->activeSelf());
    ASSERT_FALSE(Module33Hud::Instance->nameLabels.empty());
    EXPECT_EQ(Module33Hud::Instance->nameLabels[0]->GetText(), "云天行");
    // The next main screen's controller takes the panel away with the old one.
    engine::Handle<engine::GameObject> old = hud_->module33Hud;
    hud_ = &Module82Controller::Create();
    engine::test::Step();
    EXPECT_FALSE(old);
    engine::Service<IModule33Hud>::Uninstall(engine::Service<IModule33Hud>::Find());
    Module33Data::ResetForTests();
}

// The parts under the screen anchors go with the controller that made them:
// the next main screen's controller leaves no second set behind.
TEST_F(Module82Hud, ThePartsUnderTheAnchorsGoWithTheirController) {
    ASSERT_TRUE(hud_->bottomLeftControl);
    ASSERT_TRUE(hud_->targetSwitch);
    engine::Handle<engine::GameObject> bottomLeft = hud_->bottomLeftControl;
    engine::Handle<engine::GameObject> targetSwitch(hud_->targetSwitch->gameObject());
    hud_ = &Module82Controller::Create();
    engine::test::Step();
    EXPECT_FALSE(bottomLeft);
    EXPECT_FALSE(targetSwitch);
    ASSERT_TRUE(hud_->bottomLeftControl);
    // The new controller's movement pad is the anchor's only child.
    EXPECT_EQ(hud_->bottomLeftControl->transform()->parent()->childCount(), 1);
}

// The bottom-left control is the movement pad: a press on its touch area
// ends a running action bar, and the pad still takes the press itself.
TEST_F(Module82Hud, APressOnTheMovementPadEndsARunningAction) {
    ASSERT_TRUE(hud_->bottomLeftControl);
    engine::test::Step();
    auto pad = hud_->bottomLeftControl->GetComponent<boot::VirtualJoystick>();
    ASSERT_TRUE(pad);
    // The pad's touch area is its child with a collider.
    const auto colliders = hud_->bottomLeftControl->GetComponentsInChildren<engine::BoxCollider>();
    ASSERT_EQ(colliders.size(), 1u);
    engine::Transform* area = colliders.front()->transform();
    auto& bar = scene::ActionProgressBar::Instance();
    bar.running = true;
    uikit::UIEventRelay::Get(area->gameObject())->onPress(area->gameObject(), true);
    EXPECT_FALSE(bar.IsRunning());
    EXPECT_TRUE(pad->pressed);
    uikit::UIEventRelay::Get(area->gameObject())->onPress(area->gameObject(), false);
    EXPECT_FALSE(pad->pressed);
}

TEST_F(Module82Hud, SlidingInOrOutTwiceSlidesOnce) {
    const int32_t start = Tweens();
    Notify(ui::kHudExpandedNote.Name(), engine::Value(int32_t(1)));
    EXPECT_EQ(Tweens(), start) << "already in";
    Notify(ui::kHudExpandedNote.Name(), engine::Value(int32_t(0)));
    EXPECT_FALSE(Module82Controller::Expanded);
    const int32_t out = Tweens();
    EXPECT_GT(out, start);
    Notify(ui::kHudExpandedNote.Name(), engine::Value(int32_t(2)));
    EXPECT_EQ(Tweens(), out) << "already out";
    EXPECT_FALSE(hud_->playerFrame->built);
    // A body of another type does nothing.
    Notify(ui::kHudExpandedNote.Name(), engine::Value(std::string("1")));
    EXPECT_FALSE(Module82Controller::Expanded);
    Notify(ui::kHudExpandedNote.Name(), engine::Value(int32_t(1)));
    EXPECT_TRUE(Module82Controller::Expanded);
    EXPECT_TRUE(hud_->playerFrame->built);
}

// The entry state tells its first two values and gives Module40 its entry
// id only while the second value is not 0.
TEST_F(Module82Hud, TheEntryStateGivesModule40ItsEntryIdWhileItsSecondValueIsSet) {
    Module82Proxy proxy;
    support::NotificationRecorder log({Module82Note::Triple.Name()});
    struct Case {
        int32_t valueA, valueB, entryId, expected;
    };
    for (const Case& c : {Case{4, 1, 3, 3}, Case{5, 0, 9, -1}, Case{6, 2, 7, 7}}) {
        net::Msg0634 m;
        m.valueA = c.valueA;
        m.valueB = c.valueB;
        m.entryId = c.entryId;
        proxy.OnTripleReply(m);
        EXPECT_EQ(Module40State::EntryId, c.expected) << c.entryId;
        const auto* body = log.Last<ui::KeyValueTable>(Module82Note::Triple.Name());
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->at(names::kModule82TripleValueAKey).As<int32_t>(), c.valueA);
        EXPECT_EQ(body->at(names::kModule82TripleValueBKey).As<int32_t>(), c.valueB);
    }
    Module40State::EntryId = -1;
}

// The settings reply marks the settings entry for a 2 only, and tells the
// marker's listeners each time.
TEST_F(Module82Hud, TheSettingsReplyMarksTheSettingsEntryForATwo) {
    Module82Proxy proxy;
    support::NotificationRecorder log({GameSettingsNote::EntryMarker.Name()});
    for (const auto& [setting, marked] : {std::pair{2, true}, std::pair{1, false}, std::pair{0, false}}) {
        net::Msg0603 m;
        m.setting = setting;
        proxy.OnSettingReply(m);
        EXPECT_EQ(GameSettings::Instance().Data().EntryMarker, marked) << setting;
        const bool* told = log.Last<bool>(GameSettingsNote::EntryMarker.Name());
        ASSERT_NE(told, nullptr);
        EXPECT_TRUE(*told);
    }
    GameSettings::Instance().Data().EntryMarker = false;
}

namespace {

// A reply as the connection hands it to the hub: its id, result code and
// payload bytes.
void DeliverBytes(int32_t id, int32_t code, std::vector<uint8_t> payload) {
    framework::NetPacket packet;
    framework::NetPacket::HeaderBytes header{};
    for (int i = 0; i < 4; ++i) header[size_t(i)] = uint8_t(uint32_t(id) >> (8 * i));
    for (int i = 0; i < 4; ++i) header[size_t(4 + i)] = uint8_t(uint32_t(code) >> (8 * i));
    packet.SetHeader(header);
    packet.SetPayload(std::move(payload));
    framework::MessageHub::Broadcast(id, engine::Value(framework::SharePacket(std::move(packet))));
}
void Deliver(net::MessageBase& m, int32_t code) {
    DeliverBytes(framework::MessageIdOf(m), code, framework::MessageEncoder::Serialize(m));
}
}  // namespace

// The body-less start-cleared and ready replies do nothing for an error
// code; with 0 they clear the start flag and tell the ready state.
TEST_F(Module82Hud, BodylessRepliesWithAnErrorCodeChangeNothing) {
    Module82Proxy proxy;
    support::NotificationRecorder log({Module82Note::StartState.Name(), Module82Note::Ready.Name()});
    for (const auto& [code, told] : {std::pair{-3, false}, std::pair{0, true}}) {
        boot::StartupState::StartFlag = true;
        log.entries.clear();
        DeliverBytes(names::kModule82StartClearedReplyId, code, {});
        DeliverBytes(names::kModule82ReadyReplyId, code, {});
        EXPECT_EQ(boot::StartupState::StartFlag, !told) << code;
        EXPECT_EQ(log.entries.size(), told ? 2u : 0u) << code;
    }
    framework::MessageHub::Clear();
    boot::StartupState::StartFlag = false;
}

// The status list sets the skill lock by its lock status and tells its
// statuses to the side panel.
TEST_F(Module82Hud, TheStatusListLiftsTheLockBeforeItIsReadAndTellsItsEntries) {
    Module82Proxy proxy;
    support::NotificationRecorder log({Module82Note::StatusList.Name()});
    net::Msg0510 m;
    for (int32_t id : {5020, 5020, 12}) {
        auto e = std::make_unique<net::Msg1088>();
        e->statusId = id;
        e->value = id * 2;
        m.entries.push_back(std::move(e));
    }
    Deliver(m, 0);
    EXPECT_TRUE(Module93Data::Blocked);
    const auto* told = log.Last<std::vector<StatusEntry>>(Module82Note::StatusList.Name());
    ASSERT_NE(told, nullptr);
    ASSERT_EQ(told->size(), 3u);
    EXPECT_EQ((*told)[2].Value, 24);
    // A list without the lock status lifts the lock; an error reply changes nothing.
    net::Msg0510 none;
    Deliver(none, -2);
    EXPECT_TRUE(Module93Data::Blocked);
    Deliver(none, 0);
    EXPECT_FALSE(Module93Data::Blocked);
    ASSERT_EQ(log.entries.size(), 2u);
    EXPECT_TRUE(log.Last<std::vector<StatusEntry>>(Module82Note::StatusList.Name())->empty());
    framework::MessageHub::Clear();
    Module82State::ResetForTests();
}

// The server's marks set and clear the features' badges: the states start
// from the badge table with every id at 0, each change is told with its id.
// The first guide reply is told once per proxy.
TEST_F(Module82Hud, TheServersMarksSetTheFeatureBadgesAndTheFirstGuideReplyIsToldOnce) {
    Module82State::ResetForTests();
    ui::FeatureBadgeState::ResetForTests();
    framework::ConfigTables::Instance().SetTableForTests(
        ui::globals_names::kFeatureBadgeTableName,
        framework::Json::Deserialize(R"({"badges": {"7": {"window": "A"}, "8": {"window": "B"}}})"));
    Module82Proxy proxy;
    {
        support::NotificationRecorder told({ui::globals_names::kFeatureBadgeChanged});
        net::Msg0392 set;
        set.markedId = 9;
        proxy.OnFlagSet(set);
        net::Msg0393 many;
        many.markedIds = {7, 8};
        proxy.OnFlagsSet(many);
        net::Msg0400 cleared;
        cleared.clearedId = 8;
        proxy.OnFlagCleared(cleared);
        EXPECT_EQ(ui::FeatureBadgeState::States, (std::map<int32_t, int32_t>{{7, 1}, {8, 0}, {9, 1}}));
        std::vector<int32_t> ids;
        for (const auto& e : told.entries) ids.push_back(*e.body.TryAs<int32_t>());
        EXPECT_EQ(ids, (std::vector<int32_t>{9, 7, 8, 8}));
    }
    ui::FeatureBadgeState::ResetForTests();
    support::NotificationRecorder log({Module82Note::FirstGuideReply.Name()});
    net::Msg0422 guide;
    proxy.OnGuideFeatures(guide);
    proxy.OnGuideFeatures(guide);
    EXPECT_EQ(log.entries.size(), 1u);
    Module82State::ResetForTests();
}

TEST_F(Module82Hud, TheFloatingMarkerRisesBesideTheBottomRightAnchorGrowsAndGoesAfterThreeSeconds) {
    const engine::Vector3 a = ui::HudScreenAnchors::BottomRightAnchor->transform()->localPosition();
    auto holder = ui::UIFactory::AddChildAt(root_->gameObject(), 0, 0, 0);
    auto marker = ui::UIFactory::AddChildComponent<Module82FloatingMarker>(holder.get(), 0, 0, 0);
    engine::Handle<engine::GameObject> object(marker->gameObject());
    engine::test::Step(1);
    ASSERT_TRUE(marker->marker);
    engine::Transform* icon = marker->marker->transform();
    EXPECT_LT(icon->localScale().x, 0.5f) << "it starts small";
    engine::test::StepFor(0.5);
    EXPECT_EQ(icon->localPosition(), engine::Vector3(a.x - 400, a.y + 200, 0)) << "150 above, then 50 higher";
    EXPECT_EQ(icon->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_TRUE(object);
    engine::test::StepFor(2.4);
    EXPECT_TRUE(object) << "not before three seconds";
    engine::test::StepFor(0.2);
    EXPECT_FALSE(object);
}

// The scripted guides' marks on the main screen: the player frame's
// portrait first, then the entry bar's button; the skill panel's step after
// The ticker's layout flag is the HUD's slid-in state: while the HUD is in,
// a new notice leaves the strip below the top row; once it slid out, the
// strip goes up under the top edge.
TEST_F(Module82Hud, TheTickersLayoutFlagFollowsTheHudsSlide) {
    InstallModule82Services();
    auto* layout = engine::Service<scene::IMainScreenLayout>::Get();
    ASSERT_NE(layout, nullptr);
    hud_->SetExpanded(1);
    EXPECT_TRUE(layout->LayoutFlag());
    hud_->SetExpanded(2);
    EXPECT_FALSE(layout->LayoutFlag());
    hud_->SetExpanded(1);
    EXPECT_TRUE(layout->LayoutFlag());
}

TEST(Module82Rules, StatusTextsTakeOneValueAPassAndClocksShowMinutesAndSeconds) {
    EXPECT_EQ(FormatOnce(FormatOnce("+{0} and {{0}}%", 3), 7), "+3 and 7%");
    EXPECT_EQ(FormatOnce("no placeholder", 1), "no placeholder");
    EXPECT_EQ(ClockText(74), "01:14");
    EXPECT_EQ(ClockText(0), "00:00");
    EXPECT_EQ(ClockText(-5), "00:00");
}

TEST_F(Module82Hud, TheMatchCountdownShowsEachSecondAndGoesOnTheTickAfterOne) {
    framework::TextTable::Load("106900=start {0}\n106901=end {0}\n");
    // The countdowns follow the clock's seconds (the second ticker).
    int64_t clock = 1500000000000LL;
    engine::Clock::SetNow(clock);
    framework::SecondTicker::Check();
    auto tickSecond = [&clock] {
        engine::Clock::SetNow(clock += 1000);
        framework::SecondTicker::Check();
    };
    Module33State::Current = Module33Record{1, 3};
    Notify(hudnote::kMatchCountdown);
    ASSERT_TRUE(hud_->matchLabel);
    EXPECT_EQ(hud_->matchLabel->GetText(), "start 3");
    for (int i = 0; i < 3 * framework::EventChannel::TicksPerSecond; ++i) framework::EventChannels::TickAll();
    EXPECT_EQ(hud_->matchSeconds, 3) << "frames alone count nothing";
    EXPECT_EQ(hud_->matchLabel->transform()->localPosition(), engine::Vector3(0, 325, -350));
    // Every second one text, until the label goes.
    std::vector<std::string> shown{hud_->matchLabel->GetText()};
    for (int i = 0; i < 10 && hud_->matchLabel; ++i) {
        tickSecond();
        const std::string now = hud_->matchLabel ? hud_->matchLabel->GetText() : std::string("-");
        if (now != shown.back()) shown.push_back(now);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"start 3", "start 2", "start 1", "-"}));
    // A second state while one runs restarts it with one tick.
    Module33State::Current = Module33Record{2, 5};
    Notify(hudnote::kMatchCountdown);
    Notify(hudnote::kMatchCountdown);
    EXPECT_EQ(hud_->matchLabel->transform()->localPosition(), engine::Vector3(0, 130, -350));
    for (int i = 0; i < 3; ++i) tickSecond();
    EXPECT_EQ(hud_->matchSeconds, 2) << "one count a second";
    // No seconds: the label stays, empty.
    Module33State::Current = Module33Record{1, 0};
    Notify(hudnote::kMatchCountdown);
    ASSERT_TRUE(hud_->matchLabel);
    EXPECT_EQ(hud_->matchLabel->GetText(), "");
    // The second phase away from its map only sets the flag.
    Module33State::Current = Module33Record{3, 9};
    Notify(hudnote::kMatchCountdown);
    EXPECT_TRUE(Module33State::SecondCountdownActive);
    EXPECT_FALSE(hud_->secondLabel);
    Module33State::ResetForTests();
    framework::TextTable::ResetForTests();
    framework::SecondTicker::Reset();
    engine::Clock::UseSystemClock();
}

// The two effects stand on the root side by side under their own names, and
// each goes 500 channel ticks after it came.
TEST_F(Module82Hud, EffectsAAndBStandOnTheRootAndGoOnTheirOwnTimers) {
    auto loaded = [](const char* asset) {
        framework::LoadParam request;
        request.path = framework::AssetPaths::BundlePath(asset, names::kModule82EffectFolder);
        std::string error;
        request.bundle = engine::AssetBundle::LoadFromFile(std::filesystem::path(DEVDATA_DIR) / "res" /
                                                               names::kModule82EffectFolder /
                                                               (std::string(asset) + ".iphone.assetbundle"),
                                                           &error);
        EXPECT_TRUE(request.bundle) << error;
        return request;
    };
    auto shown = [this](const char* name) {
        engine::test::Step();
        return hud_->root->transform()->Find(name) != nullptr;
    };
    framework::LoadParam a = loaded(names::kModule82EffectAssetA);
    hud_->OnEffectALoaded(a);
    for (int i = 0; i < 250; ++i) framework::EventChannels::TickAll();
    framework::LoadParam b = loaded(names::kModule82EffectAssetB);
    hud_->OnEffectBLoaded(b);
    EXPECT_TRUE(shown(names::kModule82EffectObjectA));
    EXPECT_TRUE(shown(names::kModule82EffectObjectB));
    for (int i = 0; i < 260; ++i) framework::EventChannels::TickAll();
    EXPECT_FALSE(shown(names::kModule82EffectObjectA));
    EXPECT_TRUE(shown(names::kModule82EffectObjectB));
    for (int i = 0; i < 260; ++i) framework::EventChannels::TickAll();
    EXPECT_FALSE(shown(names::kModule82EffectObjectB));
}

TEST(Module82Rules, FeatureLinksSplitAtTheirFirstSeparatorAfterTheFirstCharacter) {
    struct Case {
        const char* link;
        const char* key;
        const char* parameter;
    } cases[] = {{"Module04Window", "Module04Window", ""},
                 {"Module04Window_3", "Module04Window", "3"},
                 {"_3", "", ""},
                 {"Module91Window_a_b", "Module91Window", "a"}};
    for (const Case& c : cases) {
        const LinkParts parts = SplitLink(c.link);
        EXPECT_EQ(parts.key, c.key) << c.link;
        EXPECT_EQ(parts.parameter, c.parameter) << c.link;
    }
}

TEST(Module82Rules, PreparingALinkChecksItsSwitchesAndLeavesTheParameterForItsWindow) {
    engine::test::Reset();
    framework::ConfigTables::Instance().SetTableForTests(ui::globals_names::kTipTableName,
                                                         framework::Json::Deserialize("{}"));
    PendingLinks::ResetForTests();
    GameGlobals::OpenFeatures.clear();
    GameGlobals::AllOpen = false;
    GameGlobals::Switch28 = false;
    GameGlobals::Switch34 = false;
    // Module20's text only with a parameter.
    PendingLinks::Module20Text = "kept";
    EXPECT_TRUE(PrepareLink(names::kLinkKeyModule20));
    EXPECT_EQ(PendingLinks::Module20Text, "kept");
    EXPECT_TRUE(PrepareLink(std::string(names::kLinkKeyModule20) + "_hello"));
    EXPECT_EQ(PendingLinks::Module20Text, "hello");
    // Module19's tab: refused while its switch is off, then the tens digit less one.
    EXPECT_FALSE(PrepareLink(std::string(names::kLinkKeyModule19) + "_1234"));
    // The feature jump to Module92's eighth shop is refused too.
    const std::string blockedShop = std::string(names::kLinkKeyJump) + "_" + names::kModule92ShopKey8;
    EXPECT_FALSE(PrepareLink(blockedShop));
    EXPECT_FALSE(FeatureJumpDispatcher::openedByJump);
    GameGlobals::Switch28 = true;
    for (auto [parameter, tab] : std::vector<std::pair<const char*, int32_t>>{{"1234", 2}, {"7", -1}, {"215", 0}}) {
        EXPECT_TRUE(PrepareLink(std::string(names::kLinkKeyModule19) + "_" + parameter));
        EXPECT_EQ(PendingLinks::Module19Tab, tab) << parameter;
    }
    EXPECT_FALSE(PrepareLink(std::string(names::kLinkKeyModule19) + "_x")) << "not a number";
    EXPECT_EQ(PendingLinks::Module19Tab, 0);
    // The jump leaves its parameter as the dispatcher's pending one (the shop
    // Module92's window opens on), even when the feature is closed.
    EXPECT_FALSE(PrepareLink(blockedShop)) << "a closed feature, no longer a refusal";
    ASSERT_TRUE(FeatureJumpDispatcher::openedByJump);
    ASSERT_TRUE(FeatureJumpDispatcher::openedRecord);
    EXPECT_EQ(*std::static_pointer_cast<std::string>(FeatureJumpDispatcher::openedRecord), names::kModule92ShopKey8);
    FeatureJumpDispatcher::openedByJump = false;
    // Module53's link opens its view on the dispatcher's page 5.
    EXPECT_FALSE(PrepareLink(names::kLinkKeyModule53)) << "closed";
    EXPECT_FALSE(FeatureJumpDispatcher::openedByJump);
    GameGlobals::SetFeatureOpen(names::kLinkModule53Feature, true);
    {
        support::NotificationRecorder opened({framework::kWindowOpen.Name()});
        EXPECT_FALSE(PrepareLink(names::kLinkKeyModule53)) << "it opens the view itself";
        const auto* request = opened.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
        ASSERT_NE(request, nullptr);
        EXPECT_EQ(request->windowName, names::kLinkModule53View);
    }
    EXPECT_TRUE(FeatureJumpDispatcher::openedByJump);
    EXPECT_EQ(FeatureJumpDispatcher::subPage, 5);
    FeatureJumpDispatcher::openedByJump = false;
    FeatureJumpDispatcher::openedRecord.reset();
    FeatureJumpDispatcher::subPage = 0;
    // Module04: parameter 3 needs its switch even when the feature is open.
    GameGlobals::SetFeatureOpen(names::kLinkKeyModule04, true);
    EXPECT_FALSE(PrepareLink(std::string(names::kLinkKeyModule04) + "_3"));
    EXPECT_TRUE(PrepareLink(std::string(names::kLinkKeyModule04) + "_4"));
    EXPECT_EQ(Module04Start::InitialTabIndex, 4) << "the tab Module04's window opens on";
    Module04Start::InitialTabIndex = 0;
    // The instance link's parameter is a feature, and as a number the map
    // the scene map window opens on.
    EXPECT_FALSE(PrepareLink(std::string(names::kLinkKeyInstance) + "_20001")) << "closed";
    EXPECT_EQ(SceneMapStart::MapId, 0);
    GameGlobals::SetFeatureOpen("20001", true);
    EXPECT_TRUE(PrepareLink(std::string(names::kLinkKeyInstance) + "_20001"));
    EXPECT_EQ(SceneMapStart::MapId, 20001);
    SceneMapStart::MapId = 0;
    // A key outside the table is a feature check of the key.
    EXPECT_FALSE(PrepareLink("Module99Window_1"));
    GameGlobals::SetFeatureOpen("Module99Window", true);
    EXPECT_TRUE(PrepareLink("Module99Window"));
    // Module40's second window answers whether Module40's window is shown;
    // Module42's entry answers Module42's check of the entry and is kept
    // for its window either way, and needs a number.
    InstallModule82Services();
    EXPECT_FALSE(PrepareLink(names::kLinkKeyModule40));
    auto shown = engine::GameObject::Create("Module40Window")->AddComponent<Module40Window>();
    Module40Window::Current = shown.get();
    EXPECT_TRUE(PrepareLink(names::kLinkKeyModule40));
    Module40Window::Current = nullptr;
    GameGlobals::Switch25 = false;  // field 25: entry 100000044's switch
    // The entry is the one Module42's window selects when it opens.
    EXPECT_FALSE(PrepareLink(std::string(names::kLinkKeyModule42) + "_100000044"));
    EXPECT_EQ(Module42Window::SelectedId, 100000044);
    EXPECT_TRUE(PrepareLink(std::string(names::kLinkKeyModule42) + "_7"));
    EXPECT_EQ(Module42Window::SelectedId, 7);
    EXPECT_FALSE(PrepareLink(names::kLinkKeyModule42)) << "no entry";
    EXPECT_FALSE(PrepareLink(std::string(names::kLinkKeyModule42) + "_x")) << "not a number";
    EXPECT_EQ(Module42Window::SelectedId, 7);
    Module42Window::SelectedId = Module42Window::kNoSelection;
    GameGlobals::OpenFeatures.clear();
    PendingLinks::ResetForTests();
    framework::ConfigTables::Instance().Reset();
    engine::test::Shutdown();
}

namespace {

struct FakeHubSignal final : IHubSignalWidget {
    std::vector<std::pair<int32_t, int32_t>> starts;
    int closes = 0;
    void Start(int32_t kind, int32_t seconds) override { starts.emplace_back(kind, seconds); }
    void Close() override { ++closes; }
};
struct FakeGuideOverlay final : IGuideEntries {
    int closes = 0;
    void StartGuideOverlay() override {}
    void CloseGuideOverlay() override { ++closes; }
};
}  // namespace

// The request hub's guide signal reaches the HUD under its one name: a
// record starts the hub's countdown (kind 3) with the signal's seconds on
// the countdown maps and none elsewhere; no record shows the target notice
// and closes the guide overlay early and the countdown. Without a countdown
// a record only logs.
TEST_F(Module82Hud, TheGuideSignalTimesTheHubCountdownOnlyOnTheCountdownMaps) {
    ui::NamedPopupEntry::ResetForTests();
    FakeHubSignal widget;
    FakeGuideOverlay guide;
    auto signal = std::make_shared<net::Msg0373>();
    signal->signal = 45;
    {
        engine::ScopedService<IHubSignalWidget> widgetSlot(&widget);
        engine::ScopedService<IGuideEntries> guideSlot(&guide);
        Notify(names::kHudAltTargetPopupNote, engine::Value(signal));
        framework::DataManager::Instance().LocalPlayer->MapId = 28701;
        Notify(names::kHudAltTargetPopupNote, engine::Value(signal));
        EXPECT_EQ(widget.starts, (std::vector<std::pair<int32_t, int32_t>>{{3, 0}, {3, 45}}));
        EXPECT_EQ(guide.closes, 0);
        Notify(names::kHudAltTargetPopupNote);
        EXPECT_EQ(widget.closes, 1);
        EXPECT_EQ(guide.closes, 1);
        EXPECT_EQ(ui::NamedPopupEntry::Popups().count(names::kModule82TargetNoticeName), 1u);
    }
    engine::test::LogCapture log;
    Notify(names::kHudAltTargetPopupNote, engine::Value(signal));
    EXPECT_TRUE(log.Contains("no hub countdown"));
    EXPECT_EQ(widget.starts.size(), 2u);
    ui::NamedPopupEntry::ResetForTests();
}

namespace {

// Refuses texts with a space (when asked) or the word "bad".
struct FakeTextFilter : ITextFilter {
    bool Refuses(const std::string& text, bool rejectSpaces, int) override {
        return (rejectSpaces && text.find(' ') != std::string::npos) || text.find("bad") != std::string::npos;
    }
};
}  // namespace

TEST(Module82Rules, TheNameFieldTakesLettersDigitsAndTheCommonIdeographsOnly) {
    struct Case {
        char16_t c;
        bool taken;
    } cases[] = {{u'a', true},
                 {u'B', true},
                 {u'1', true},
                 {u'-', false},
                 {u'_', false},
                 {u' ', false},
                 {char16_t(0x4E00), true},
                 {char16_t(0x9FA5), true},
                 {char16_t(0x9FA6), false},
                 {char16_t(0x4DFF), false}};
    for (const Case& c : cases) EXPECT_EQ(NameInputWindow::FilterChar(u"", 0, c.c) != 0, c.taken) << int(c.c);
}

TEST_F(Module82Hud, TheNameWindowAsksAgainForARefusedSuggestionAFewTimesAndRefusesBadNames) {
    FakeTextFilter filter;
    engine::ScopedService<ITextFilter> slot{&filter};
    support::NotificationRecorder told({Module78Requests::RequestText.Name(), NameInputWindow::kNameSubmit});
    NameInputWindow* window = NameInputWindow::Instance();
    window->Build();
    EXPECT_EQ(told.entries.size(), 1u) << "the first suggestion is asked for at once";
    window->SetRandomName("good");
    EXPECT_EQ(window->LabelText(), "good");
    for (int i = 0; i < 10; ++i) window->SetRandomName("bad name");
    EXPECT_EQ(window->LabelText(), "good");
    EXPECT_EQ(told.entries.size(), 1u + NameInputWindow::kMaxRefusedSuggestions);
    // A name with a space or the forbidden text is refused; a good one goes.
    auto confirm = engine::GameObject::Find(NameInputWindow::kConfirmButton);
    ASSERT_TRUE(confirm);
    window->input->label->SetText("a b");
    window->OnButton(confirm.get());
    window->input->label->SetText("GMx");
    window->OnButton(confirm.get());
    // The shared cleaner takes the colour marks out of the typed text.
    window->input->label->SetText("[ff0000]Lin[-]");
    window->OnButton(confirm.get());
    ASSERT_EQ(told.entries.back().name, NameInputWindow::kNameSubmit);
    const std::string* sent = told.entries.back().body.TryAs<std::string>();
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(*sent, "Lin");
    EXPECT_EQ(std::count_if(told.entries.begin(), told.entries.end(),
                            [](const auto& e) { return e.name == NameInputWindow::kNameSubmit; }),
              1);
    // Shown, the framework's backdrop is darker; closed, it is back to its
    // usual alpha and the chosen name is the own character's.
    window->Show();
    EXPECT_TRUE(window->isOpen);
    ASSERT_TRUE(window->backdrop) << "the window framework's backdrop is up";
    EXPECT_FLOAT_EQ(window->backdrop->GetColor().a, 0.8f);
    window->Close();
    EXPECT_FALSE(window->isOpen);
    ASSERT_TRUE(window->backdrop);
    EXPECT_FLOAT_EQ(window->backdrop->GetColor().a, 0.5f);
    EXPECT_EQ(framework::DataManager::Instance().LocalPlayer->ExtraText, std::optional<std::string>("Lin"));
    // Opened again, the same backdrop is darkened again.
    window->Show();
    ASSERT_TRUE(window->backdrop);
    EXPECT_FLOAT_EQ(window->backdrop->GetColor().a, 0.8f);
    window->Close();
}

TEST(Module82Rules, TheModule03TrackersButtonsFollowTheMap) {
    for (auto [map, mode] :
         std::vector<std::pair<int32_t, int32_t>>{{40101, 1}, {21101, 0}, {21107, 0}, {21108, 2}, {1001, 2}})
        EXPECT_EQ(Module03Tracker::ModeForMap(map), mode) << map;
}

TEST_F(Module82Hud, Module03sTrackerComesHiddenHidesForAnUntrackedIdAndGoesWithItsLists) {
    InstallModule03Overlay();
    IModule03Overlay* overlay = engine::Service<IModule03Overlay>::Find();
    ASSERT_NE(overlay, nullptr);
    scene::TargetSelection::selectedId = 0;
    overlay->ShowTracker(true);
    Module03Tracker* tracker = Module03Tracker::Instance;
    ASSERT_NE(tracker, nullptr);
    EXPECT_EQ(ui::GameObjectUtil::GetSlot18(), hud_->root.get()) << "the controller's root is the shared parent";
    EXPECT_EQ(tracker->transform()->parent(), hud_->root->transform());
    ASSERT_TRUE(tracker->buttonA && tracker->buttonB && tracker->buttonC);
    EXPECT_FALSE(tracker->buttonA->gameObject()->activeSelf() || tracker->buttonB->gameObject()->activeSelf() ||
                 tracker->buttonC->gameObject()->activeSelf());
    tracker->SetMode(2);
    EXPECT_TRUE(tracker->buttonB->gameObject()->activeSelf() && tracker->buttonC->gameObject()->activeSelf());
    tracker->Show(4242);  // no tracked entry carries it
    EXPECT_EQ(Module03Tracker::TrackedEntityId, 0);
    EXPECT_FALSE(tracker->buttonC->gameObject()->activeSelf());
    overlay->ShowTracker(false);
    engine::test::Step();
    EXPECT_EQ(Module03Tracker::Instance, nullptr);
}

// Module03's tracker follows the alternative frame's target while it has
// health, and lets it go at no health and when the target is cleared.
TEST_F(Module82Hud, Module03sTrackerFollowsTheAlternativeTargetUntilItsHealthIsGoneOrTheTargetCleared) {
    InstallModule03Overlay();
    IModule03Overlay* overlay = engine::Service<IModule03Overlay>::Find();
    ASSERT_NE(overlay, nullptr);
    scene::TargetSelection::selectedId = 0;
    overlay->ShowTracker(true);
    ASSERT_NE(Module03Tracker::Instance, nullptr);
    // The tracked entry's entity, a player of the scene.
    auto player = std::make_shared<scene::PlayerEntity>();
    auto playerData = std::make_shared<framework::PlayerData>();
    playerData->EntityId = 77;
    player->SetEntityData(playerData);
    ui::EntityRegistry::Add(player);
    Module03Entry tracked;
    tracked.EndFlag = 78;
    tracked.TrackInfo = 77;
    auto& lists = Module03Data::Instance().TrackedByKind();
    lists[3] = {tracked};
    auto flagged = std::make_shared<scene::ActorData>();
    flagged->EntityId = 78;
    flagged->altFrameKind = 1;
    flagged->maxHp = 100;
    flagged->hp = 60;
    Notify(hudnote::kTargetSelected, engine::Value(std::shared_ptr<framework::EntityData>(flagged)));
    Notify(hudnote::kTargetHealth, engine::Value(std::shared_ptr<framework::EntityData>(flagged)));
    EXPECT_EQ(Module03Tracker::TrackedEntityId, 77) << "the tracker shows the target's tracked entity";
    flagged->hp = 0;
    Notify(hudnote::kTargetHealth, engine::Value(std::shared_ptr<framework::EntityData>(flagged)));
    EXPECT_EQ(Module03Tracker::TrackedEntityId, 0) << "no health left";
    flagged->hp = 60;
    Notify(hudnote::kTargetHealth, engine::Value(std::shared_ptr<framework::EntityData>(flagged)));
    ASSERT_EQ(Module03Tracker::TrackedEntityId, 77);
    hud_->ClearTarget();
    EXPECT_EQ(Module03Tracker::TrackedEntityId, 0) << "the target cleared";
    lists[3].clear();
    overlay->ShowTracker(false);
    engine::test::Step();
    ui::EntityRegistry::RemoveEntity(player);
}

TEST(Module82CompactBarTexts, PercentsAndLevels) {
    struct Case {
        int32_t value, maximum;
        const char* text;
    };
    const Case percents[] = {{0, 1000, "0%"},      {1, 1000, "1%"}, {999, 1000, "99%"},
                             {1000, 1000, "100%"}, {5, 0, "100%"},  {1200, 1000, "100%"}};
    for (const Case& c : percents)
        EXPECT_EQ(Module82CompactBar::PercentText(c.value, c.maximum), c.text) << c.value << "/" << c.maximum;
    EXPECT_EQ(Module82CompactBar::FormatLevel(35), "Lv.35");
    EXPECT_EQ(Module82CompactBar::FormatLevel(-999), "Lv.-999");
    framework::TextTable::ResetForTests();
    framework::TextTable::Load("110300={0}转{1}级");
    EXPECT_EQ(Module82CompactBar::FormatLevel(2035), "2转35级");
    framework::TextTable::ResetForTests();
}

namespace {

// A match of three rounds between two named sides, the first a quarter down,
// as the arena's current result.
std::shared_ptr<Module68Result> SampleBattle() {
    auto battle = std::make_shared<Module68Result>();
    battle->Head1 = 3;
    battle->First.Name = "云天行";
    battle->First.ValueA = 35;
    battle->First.BarA = 250;
    battle->First.BarAMax = 1000;
    battle->Second.Name = "雪见";
    Module68Data::CurrentResult = battle;
    // The arena's flag, as the map entry raises it on the battle maps.
    scene::SceneState::Map30101Flag = true;
    return battle;
}
void EndBattle() {
    Module68Data::CurrentResult.reset();
    scene::SceneState::Map30101Flag = false;
}
}  // namespace

TEST_F(Module82Hud, TheBattleBarStandsInForTheHiddenHudAndCountsIntoTheSecondPhase) {
    auto battle = SampleBattle();
    battle->Head2 = Module82CompactBar::kCountdownPhase;
    battle->Head3 = 30;
    hud_->HideHud();
    engine::test::Step();
    Module82CompactBar* bar = hud_->compactBar.get();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->visible);
    EXPECT_EQ(bar->leftName->GetText(), "云天行");
    EXPECT_EQ(bar->leftLevel->GetText(), "Lv.35");
    EXPECT_EQ(bar->count, 3);
    hud_->RefreshCompactBar();
    EXPECT_EQ(bar->leftPercent->GetText(), "25%");
    // The first phase runs out: the second phase's countdown starts.
    for (int i = 0; i < 4; ++i) bar->Tick();
    EXPECT_EQ(battle->Head2, Module82CompactBar::kSecondPhase);
    EXPECT_EQ(bar->count, 30);
    EXPECT_EQ(bar->shownCount, 30);
    hud_->ShowHud();
    EXPECT_FALSE(hud_->compactBar);
    EndBattle();
}

// Module68's arena switch and the match replies reach the HUD by its own
// notification names: the battle bar comes in on the arena, follows the
// result's bars and sides, and goes when the player leaves.
TEST_F(Module82Hud, TheArenaSwitchAndTheMatchRepliesDriveTheBattleBar) {
    auto battle = SampleBattle();
    auto& own = *framework::DataManager::Instance().LocalPlayer;
    own.MapId = names::kModule68ArenaMap;
    Module68Data::UpdateForMap();
    engine::test::Step();
    EXPECT_TRUE(hud_->hidden);
    EXPECT_FALSE(hud_->bottomExpanded) << "the bottom parts slide out on the arena";
    Module82CompactBar* bar = hud_->compactBar.get();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->visible);
    EXPECT_EQ(bar->leftName->GetText(), "云天行");

    battle->First.BarA = 500;
    framework::Send(framework::AppFacade::Instance(), Module68Note::ResultNumbersSet);
    EXPECT_EQ(bar->leftPercent->GetText(), "50%");
    battle->First.Name = "景天";
    framework::Send(framework::AppFacade::Instance(), Module68Note::ResultSidesSet);
    EXPECT_EQ(bar->leftName->GetText(), "景天");

    own.MapId = 1001;
    Module68Data::UpdateForMap();
    EXPECT_FALSE(hud_->hidden);
    EXPECT_TRUE(hud_->bottomExpanded);
    EXPECT_FALSE(hud_->compactBar);
    EndBattle();
}

// Entering the arena again while the battle bar is shown starts its
// countdown over from the battle's first-phase seconds.
TEST_F(Module82Hud, TheArenaEntryRestartsTheShownBattleBarsCountdown) {
    auto battle = SampleBattle();
    framework::Send(framework::AppFacade::Instance(), Module68Note::ArenaEntered);
    EXPECT_FALSE(hud_->compactBar) << "no bar while the HUD is shown";
    hud_->HideHud();
    engine::test::Step();
    Module82CompactBar* bar = hud_->compactBar.get();
    ASSERT_NE(bar, nullptr);
    bar->Tick();
    bar->Tick();
    EXPECT_EQ(bar->count, 1);
    framework::Send(framework::AppFacade::Instance(), Module68Note::ArenaEntered);
    EXPECT_EQ(bar->count, 3);
    EXPECT_EQ(bar->shownCount, 3);
    hud_->ShowHud();
    EndBattle();
}

// The battle bar's art is Module68's atlas: sliced background and frame,
// the right side's own bar sprites, portraits empty until a battle is bound
// and labels without effect; it binds at its start only with the arena's
// flag, and on map 50001 only a member of Module46's match counts down.
TEST_F(Module82Hud, TheBattleBarsPartsComeFromModule68sAtlasAndBindOnTheArena) {
    auto battle = SampleBattle();
    battle->First.ValueB = 2;
    battle->Second.ValueB = 3;
    scene::SceneState::Map30101Flag = false;
    hud_->ShowCompactBar(true);
    engine::test::Step();
    Module82CompactBar* bar = hud_->compactBar.get();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->leftName->GetText(), "") << "no bind without the arena's flag";
    EXPECT_EQ(bar->leftPortrait->GetSpritePath(), "");
    ASSERT_NE(ui::GameObjectUtil::GetSlot18(), nullptr);
    EXPECT_EQ(bar->root->transform()->parent(), ui::GameObjectUtil::GetSlot18()->transform());
    EXPECT_EQ(bar->background->GetSpritePath(), Module82CompactBar::SpritePath(names::kModule82DuelBackSprite));
    EXPECT_EQ(bar->frame->GetSpritePath(), Module82CompactBar::SpritePath(names::kModule82DuelFrameSprite));
    for (ui::GameSprite* sliced : {bar->background.get(), bar->frame.get()})
        EXPECT_EQ(sliced->GetSpriteType(), uikit::UISpriteType::Sliced);
    EXPECT_EQ(bar->background->requestedWidth, 1109);
    EXPECT_EQ(bar->frame->requestedWidth, 1110);
    EXPECT_EQ(bar->rightMain->spritePath, Module82CompactBar::SpritePath(names::kModule82DuelMainBarSpriteRight));
    EXPECT_EQ(bar->rightSecond->spritePath, Module82CompactBar::SpritePath(names::kModule82DuelSmallBarSpriteRight));
    EXPECT_EQ(bar->leftMain->spritePath, Module82CompactBar::SpritePath(names::kModule82DuelMainBarSprite));
    EXPECT_EQ(bar->leftName->GetEffectStyle(), 0);
    EXPECT_EQ(bar->leftPercent->GetEffectStyle(), 0);
    bar->Bind();
    EXPECT_EQ(bar->leftPortrait->GetSpritePath(),
              Module82CompactBar::SpritePath(std::string(names::kModule82DuelPortraitFormat) + "2"));
    EXPECT_EQ(bar->rightPortrait->GetSpritePath(),
              Module82CompactBar::SpritePath(std::string(names::kModule82DuelPortraitFormatRight) + "3"));
    EXPECT_EQ(bar->count, 3);
    // Map 50001: a member of the match counts down, an onlooker does not.
    framework::DataManager::Instance().LocalPlayer->MapId = 50001;
    bar->SetVisible(true);
    bar->count = 0;
    scene::SceneState::Module46Joined = false;
    bar->Bind();
    EXPECT_EQ(bar->count, 0);
    EXPECT_FALSE(bar->IsInvoking(Module82CompactBar::kTickMethod));
    scene::SceneState::Module46Joined = true;
    bar->Bind();
    EXPECT_EQ(bar->count, 3);
    EXPECT_TRUE(bar->IsInvoking(Module82CompactBar::kTickMethod));
    scene::SceneState::Module46Joined = false;
    // Released, the parts go with their objects.
    engine::Handle<engine::GameObject> back(bar->background->gameObject());
    hud_->ShowCompactBar(false);
    engine::test::Step();
    EXPECT_FALSE(back);
    EndBattle();
}

TEST(Module82TextEntry, OnlyLettersDigitsAndIdeographsAreTypedAndThePlaceholderIsNeverSent) {
    struct Typed {
        char16_t c;
        bool accepted;
    };
    const Typed typed[] = {{u'a', true},
                           {u'Z', true},
                           {u'1', true},
                           {u'!', false},
                           {u' ', false},
                           {char16_t(0x4E00), true},
                           {char16_t(0x9FA5), true},
                           {char16_t(0x9FA6), false}};
    for (const Typed& t : typed) EXPECT_EQ(TextEntryWindow::ValidateChar(u"", 0, t.c) != 0, t.accepted) << int(t.c);
    framework::TextTable::ResetForTests();
    framework::TextTable::Load("107540=请输入名字");
    EXPECT_EQ(TextEntryWindow::CheckText(TextEntryWindow::Cleaned("请输入名字")), TextEntryWindow::Check::Ignore);
    EXPECT_EQ(TextEntryWindow::CheckText(TextEntryWindow::Cleaned("")), TextEntryWindow::Check::Ignore);
    EXPECT_EQ(TextEntryWindow::CheckText(TextEntryWindow::Cleaned("小GM")), TextEntryWindow::Check::Refuse);
    EXPECT_EQ(TextEntryWindow::Cleaned("云\u3000天"), "云天");
    EXPECT_EQ(TextEntryWindow::Cleaned("[ff0000]云[-][b]天[/b]"), "云天") << "the markup goes";
    // A space is not trimmed away: the word filter refuses it.
    struct SpaceFilter : ITextFilter {
        bool Refuses(const std::string& text, bool rejectSpaces, int) override {
            return rejectSpaces && text.find(' ') != std::string::npos;
        }
    } filter;
    engine::Service<ITextFilter>::Install(&filter);
    EXPECT_EQ(TextEntryWindow::CheckText(TextEntryWindow::Cleaned(" 云天")), TextEntryWindow::Check::Refuse);
    engine::Service<ITextFilter>::Uninstall(&filter);
    EXPECT_EQ(TextEntryWindow::CheckText("云天"), TextEntryWindow::Check::Send);
    framework::TextTable::ResetForTests();
}

TEST(Module82NoticeTexts, TheGradeTextAndItsColour) {
    framework::TextTable::ResetForTests();
    framework::TextTable::Load("105716=普通\n105717=精良\n105718=卓越\n105719=传说");
    const std::pair<int32_t, const char*> grades[] = {{100, "普通"}, {101, "精良"}, {102, "卓越"}, {7, "传说"}};
    for (const auto& [grade, text] : grades) EXPECT_EQ(Module82NoticeWindow::GradeText(grade), text) << grade;
    EXPECT_EQ(Module82NoticeWindow::ColourText(101, "x"), "[3cb4ff]x[-]");
    EXPECT_EQ(Module82NoticeWindow::ColourText(0, "x"), "[ffffff]x[-]");
    framework::TextTable::ResetForTests();
}

TEST(Module82MapPanelRules, TheFirstMatchingRuleWins) {
    using P = Module82MapPanels;
    struct Case {
        int32_t map, current;
        bool listed;
        std::optional<P::Panel> show, hide;
        bool map40005;
    };
    const Case cases[] = {
        {20150, 40004, false, P::HubViewA, std::nullopt, false},  // rule 1 before the current map's rules
        {40001, 0, false, P::InfoPanel, std::nullopt, false},
        {20750, 0, false, P::HubPanelC, std::nullopt, false},
        {1, 28100, false, P::HubPanelC, std::nullopt, false},  // the current map in 28100-28740
        {1, 40104, false, P::Module03Panel, std::nullopt, false},
        {1, 40005, true, std::nullopt, std::nullopt, true},  // the map 40005 notice, before the id list
        {1, 12345, true, P::Module01Panel, std::nullopt, false},
        {1, 70150, false, P::Module22PanelA, P::Module22PanelB, false},
        {1, 70250, false, P::Module22PanelB, P::Module22PanelA, false},
        {1, 40009, false, P::HubPanelA, std::nullopt, false},
        {1, 1001, false, std::nullopt, std::nullopt, false},  // no rule
    };
    for (const Case& c : cases) {
        const P::Rule r = P::RuleFor(c.map, c.current, c.listed);
        EXPECT_EQ(r.show, c.show) << c.map << "/" << c.current;
        EXPECT_EQ(r.hide, c.hide) << c.map << "/" << c.current;
        EXPECT_EQ(r.map40005, c.map40005) << c.map << "/" << c.current;
    }
    EXPECT_TRUE(P::RuleFor(30201, 0, false).module69Counter);
}

// The hub's stats panel takes the quest list's place under the list's
// parent and gives it back; a second show keeps the one panel.
TEST_F(Module82Hud, TheHubsStatsPanelTakesTheQuestListsPlace) {
    auto holder = ui::UIFactory::AddChildAt(root_->gameObject(), 0, 0, 0);
    auto list = ui::UIFactory::AddChildComponent<QuestListPanel>(holder.get(), 0, -50, 0);
    ASSERT_EQ(QuestListPanel::instance.get(), list.get());
    Module82MapPanels::SwapHubPanel(true);
    HubStatsPanel* stats = HubStatsPanel::Instance.get();
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->transform()->parent(), holder->transform());
    EXPECT_EQ(stats->transform()->localPosition(), engine::Vector3(99, -115, 0));
    EXPECT_FALSE(list->gameObject()->activeSelf());
    Module82MapPanels::SwapHubPanel(true);
    EXPECT_EQ(HubStatsPanel::Instance.get(), stats);
    Module82MapPanels::SwapHubPanel(false);
    engine::test::Step(1);
    EXPECT_FALSE(HubStatsPanel::Instance);
    EXPECT_TRUE(list->gameObject()->activeSelf());
    // Without a panel to take away the list is left as it is.
    list->gameObject()->SetActive(false);
    Module82MapPanels::SwapHubPanel(false);
    EXPECT_FALSE(list->gameObject()->activeSelf());
}

TEST_F(Module82Hud, TheDisplayModeFollowsTheFirstDisplayOptionSet) {
    GameSettingsData& d = GameSettings::Instance().Data();
    EntityDisplayFilter& filter = EntityDisplayFilter::Instance();
    const GameSettingsData saved = d;
    d.Option9 = d.Option6 = false;
    d.Option7 = d.Option8 = true;
    Notify(hudnote::kDisplayMode);
    EXPECT_EQ(filter.Mode, 3);
    d.Option7 = d.Option8 = false;
    Notify(hudnote::kDisplayMode);
    EXPECT_EQ(filter.Mode, 3) << "no option set keeps the mode";
    d = saved;
    filter.Reset();
}

// The main screen's target button is the target cycle button: the next
// target call cycles the scene's candidates into the target frame.
TEST_F(Module82Hud, TheTargetSwitchSelectsTheScenesNextCandidate) {
    struct Scene final : ITargetCycleScene {
        std::vector<TargetCycleCandidate> list;
        std::shared_ptr<framework::EntityData> data;
        std::string selected;
        std::vector<TargetCycleCandidate> Candidates() override { return list; }
        bool Exists(const std::string& key) override { return key == "78"; }
        bool IsHostile(const std::string&) override { return true; }
        std::shared_ptr<framework::EntityData> DataOf(const std::string&) override { return data; }
        std::string SelectedId() override { return selected; }
        void SetSelectedId(const std::string& key) override { selected = key; }
    } scene;
    engine::ScopedService<ITargetCycleScene> installed(&scene);
    ASSERT_NE(hud_->targetSwitch.get(), nullptr);
    Notify(hudnote::kSelectNextTarget);  // no candidate: nothing
    EXPECT_EQ(hud_->target, nullptr);
    auto actor = std::make_shared<scene::ActorData>();
    actor->EntityId = 78;
    actor->hp = actor->maxHp = 10;
    scene.data = actor;
    scene.list = {{"78", 50, 2, false, 0}};
    Notify(hudnote::kSelectNextTarget);
    EXPECT_EQ(scene.selected, "78");
    EXPECT_EQ(hud_->target.get(), actor.get());
}

TEST_F(Module82Hud, EffectBStandsOnTheRootOnceAndGoesFiveHundredTicksLater) {
    framework::LoadParam request;
    request.path = framework::AssetPaths::BundlePath(names::kModule82EffectAssetB, names::kModule82EffectFolder);
    std::string error;
    request.bundle =
        engine::AssetBundle::LoadFromFile(std::filesystem::path(DEVDATA_DIR) / "res" / names::kModule82EffectFolder /
                                              (std::string(names::kModule82EffectAssetB) + ".iphone.assetbundle"),
                                          &error);
    ASSERT_TRUE(request.bundle) << error;
    hud_->OnEffectBLoaded(request);
    engine::Handle<engine::GameObject> first = hud_->effectB;
    hud_->OnEffectBLoaded(request);
    ASSERT_NE(hud_->effectB.get(), nullptr);
    EXPECT_NE(hud_->effectB.get(), first.get()) << "a second load replaces the first";
    EXPECT_EQ(hud_->effectB->transform()->parent(), hud_->root->transform());
    EXPECT_EQ(hud_->effectB->name(), names::kModule82EffectObjectB);
    auto shown = [this] {
        engine::test::Step();
        return hud_->root->transform()->Find(names::kModule82EffectObjectB) != nullptr;
    };
    EXPECT_TRUE(shown());
    for (int i = 0; i < 490; ++i) framework::EventChannels::TickAll();
    EXPECT_TRUE(shown());
    for (int i = 0; i < 20; ++i) framework::EventChannels::TickAll();
    EXPECT_FALSE(shown());
}
