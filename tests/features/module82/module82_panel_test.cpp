// The main screen's side panel: its tabs, skill buttons, cooldowns and timed
// effects.
#include "Module82HudFixture.h"
#include "engine/core/Clock.h"
#include "features/module03/Module03SidePanel.h"
#include "features/module82/EntryButtonBar.h"
#include "features/module82/Module82Panel.h"
#include "features/module82/Module82Ui.h"
#include "features/module97/Module97Panel.h"

// a travel quest comes 20 ticks later on the named skill's slot.
TEST_F(Module82Hud, TheGuidesMarksStandOnTheHudAndThePanelsStepComesTwentyTicksLater) {
    InstallModule82Services();
    IGuideHost* host = engine::Service<IGuideHost>::Get();
    ASSERT_NE(host, nullptr);
    ASSERT_NE(host->MainEntryPart(), nullptr);
    EXPECT_EQ(host->MainEntryPart(), hud_->GetPlayerFrameWidget());
    EntryButtonBar::Instance()->Init();
    engine::GameObject* entry = host->FindEntry("Module53");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->name(), std::string(EntryButtonBar::kEntryPrefix) + "Module53");
    EXPECT_EQ(host->FindEntry("Nothing"), nullptr);

    Module82Panel* panel = hud_->sidePanel.get();
    ASSERT_NE(panel, nullptr);
    panel->FillSlots({0, 11, 12});
    GuideSession::targetItem = "12";
    host->SchedulePanelStep();
    // The channel's first tick takes the step in; it runs 20 ticks after.
    for (int i = 0; i < 20; ++i) framework::EventChannels::TickAll();
    EXPECT_FALSE(GuideSession::lastTarget) << "not before 20 ticks";
    framework::EventChannels::TickAll();
    ASSERT_TRUE(panel->slots[2]);
    EXPECT_EQ(GuideSession::lastTarget.get(), panel->slots[2]->gameObject());
    for (int i = 0; i < 40; ++i) framework::EventChannels::TickAll();
    EXPECT_EQ(GuideSession::lastTarget.get(), panel->slots[2]->gameObject()) << "once";

    // The quest done: without a named skill the hint goes.
    GuideSession::targetItem.reset();
    host->UpdatePanelGuide();
    EXPECT_FALSE(panel->hint);

    // While the panel is away from its place the step waits for it.
    GuideSession::ResetForTests();
    GuideSession::targetItem = "11";
    const engine::Vector3 home = panel->transform()->localPosition();
    panel->transform()->SetLocalPosition(home + engine::Vector3(30, 0, 0));
    panel->StartGuide();
    for (int i = 0; i < 40; ++i) framework::EventChannels::TickAll();
    EXPECT_FALSE(GuideSession::lastTarget) << "still away";
    panel->transform()->SetLocalPosition(home);
    for (int i = 0; i < 16; ++i) framework::EventChannels::TickAll();
    EXPECT_EQ(GuideSession::lastTarget.get(), panel->slots[1]->gameObject()) << "back at its place";

    // A skill on no slot marks nothing.
    GuideSession::ResetForTests();
    GuideSession::targetItem = "99";
    panel->StartGuide();
    EXPECT_FALSE(GuideSession::lastTarget);
    GuideSession::ResetForTests();
}

TEST_F(Module82Hud, TheSkillButtonsStandOnTheirArcAndAShortListLeavesTheRestEmpty) {
    Module82Panel* panel = hud_->sidePanel.get();
    ASSERT_EQ(Module82Panel::current, panel);
    const engine::Vector3 ring[] = {
        {-135.2f, -36.2f, -10}, {-128.9f, 54.7f, -10}, {-67.9f, 122.4f, -10}, {21.9f, 138.3f, -10}};
    for (int32_t i = 1; i <= 4; ++i) {
        const engine::Vector3 p = Module82Panel::SlotPosition(i);
        EXPECT_NEAR(p.x, ring[i - 1].x, 0.1) << i;
        EXPECT_NEAR(p.y, ring[i - 1].y, 0.1) << i;
    }
    // The slot views: the attack button's frame and the ring's, the ring's
    // icons 65 wide.
    engine::test::Step();
    for (int32_t i = 0; i < Module82Panel::kSlots; ++i) {
        Module93SlotView* slot = panel->slots[i].get();
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->SlotIndex, i);
        EXPECT_EQ(*slot->FrameSpriteName,
                  i == 0 ? names::kModule82SidePanelMainSprite : names::kModule82SidePanelRingSprite);
        EXPECT_EQ(slot->IconSize, i == 0 ? 0 : 65);
        EXPECT_EQ(slot->transform()->localPosition().z, -10);
    }
    EXPECT_EQ(panel->slots[0]->gameObject()->GetComponent<uikit::UIPressScale>()->duration, 0.3f);
    auto skills = [&] {
        std::vector<int32_t> ids;
        for (const auto& slot : panel->slots) ids.push_back(slot->SkillId);
        return ids;
    };
    auto flags = [&](bool (Module93SlotView::*flag)() const) {
        std::vector<bool> on;
        for (const auto& slot : panel->slots) on.push_back(((*slot).*flag)());
        return on;
    };
    const int32_t attack = panel->SkillAt(0);
    panel->FillSlots({900, 11, 12});
    EXPECT_EQ(skills(), (std::vector<int32_t>{attack, 11, 12, 0, 0}));
    panel->OnSkillUsed(11);
    EXPECT_EQ(flags(&Module93SlotView::IsDimmed), (std::vector<bool>{attack >= 1, false, true, false, false}));
    EXPECT_FALSE(panel->slots[1]->IsReady()) << "cooling";
    panel->SetReadyAll(false);
    EXPECT_EQ(flags(&Module93SlotView::IsReady), (std::vector<bool>{attack >= 1, false, false, false, false}));
    // The value icon is made once.
    Notify(hudnote::kSidePanelValue, engine::Value(int32_t(3)));
    Notify(hudnote::kSidePanelValue, engine::Value(int32_t(4)));
    ASSERT_TRUE(panel->valueIcon);
    EXPECT_EQ(panel->shownValue, 3);
    EXPECT_EQ(panel->valueIcon->GetSpritePath(),
              framework::AssetPaths::BundlePathMapped(names::kModule82SidePanelValueBundle, "3",
                                                      names::kModule82SidePanelValueKind));
}

// The skill data asks the main screen and the own character: slot 0 is the
// basic attack of the own class, the resource is what the server's
// attribute change of kind 2 gave the own actor, the upgrade's requirement A
// is the balances the server sent, the bar shows the skills it is given and
// a cooled skill that the guide waits for points the guide at its button.
TEST_F(Module82Hud, TheSkillDataReadsTheOwnCharacterAndDrivesTheSkillButtons) {
    InstallModule82Services();
    IModule93Hooks* hooks = engine::Service<IModule93Hooks>::Get();
    ASSERT_NE(hooks, nullptr);
    struct Classes final : framework::IRouteLookup {
        std::array<int32_t, 4> ClassTable() const override { return {11, 21, 31, 41}; }
    } classes;
    engine::ScopedService<framework::IRouteLookup> classSlot(&classes);
    auto own = framework::DataManager::Instance().LocalPlayer;
    own->Field6 = 2;
    own->EntityId = 10001;
    own->Kind = framework::EntityKind::Kind262;
    // The main screen built once the own character's record is there.
    Module82Controller::Destroy();
    hud_ = &Module82Controller::Create();
    Module93Data::ResetForTests();
    Module93Data::SetSlots(std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{0, 1002, 1001, 0, 0}));
    EXPECT_EQ(Module93Data::GetSlot(0), 31) << "the basic attack of the own class";

    // The resource: 0 before the own actor exists, then the server's value.
    EXPECT_EQ(hooks->OwnResource(), 0);
    scene::SpawnOwnCharacter(own);
    auto player = scene::ExistingOwnEntity();
    ASSERT_TRUE(player);
    net::Msg1022 resource;
    resource.changeKind = 2;
    resource.newValue = 60;
    player->ApplyAttributeChange(resource);
    EXPECT_EQ(hooks->OwnResource(), 60);
    struct Case {
        int32_t cost;
        bool usable;
    };
    for (const Case& c : {Case{59, true}, Case{60, false}, Case{0, true}}) {
        Module93Skill skill;
        skill.Id = 1002;
        skill.Cost = c.cost;
        Module93Data::PutSkill(1002, skill);
        EXPECT_EQ(Module93Data::IsUsable(1002), c.usable) << "cost " << c.cost;
    }

    // Requirement A: the balances' third and fourth amounts.
    Module88Proxy balances;
    net::Msg0041 amounts;
    amounts.value3 = 3600;
    amounts.value4 = 52000;
    balances.OnBalances(amounts);
    EXPECT_EQ(hooks->RequirementAmounts(), (std::pair<int32_t, int32_t>{3600, 52000}));

    // The bar: the skills' icons on slots 1 and 2, the rest empty; a slot's
    // object is the flight target of the new-skill popup.
    Module82Panel* panel = hud_->sidePanel.get();
    ASSERT_EQ(Module82Panel::current, panel);
    EXPECT_EQ(panel->SkillAt(0), 31) << "the attack button";
    engine::test::Step();
    hooks->FillMainBar(*Module93Data::Slots);
    for (int32_t i = 0; i < Module82Panel::kSlots; ++i)
        EXPECT_EQ(panel->SkillAt(i), (std::vector<int32_t>{31, 1002, 1001, 0, 0})[size_t(i)]) << i;
    ASSERT_TRUE(panel->slots[1]->Icon);
    EXPECT_EQ(panel->slots[1]->Icon->GetSpritePath(), Module93SlotView::SkillIconPath(1002));
    EXPECT_EQ(panel->slots[0]->Icon->GetSpritePath(), Module93SlotView::SkillIconPath(31));
    EXPECT_EQ(hooks->MainBarSlot(2), panel->slots[2]->gameObject());
    EXPECT_EQ(hooks->MainBarSlot(5), nullptr);

    // The guide's step is the skill: its cooldown's end marks its button.
    GuideSession::ResetForTests();
    Module93Skill cooling;
    cooling.Id = 1001;
    cooling.Ready = false;
    Module93Data::PutSkill(1001, cooling);
    GuideSession::guideName = "1001";
    GuideSession::targetItem = "1001";
    Module93Data::SetCoolingDown(1001, false);
    EXPECT_EQ(GuideSession::lastTarget.get(), panel->slots[2]->gameObject());
    GuideSession::ResetForTests();
    GuideSession::targetItem = "1001";
    Module93Data::SetCoolingDown(1001, false);
    EXPECT_FALSE(GuideSession::lastTarget) << "another step: the bar is not told";

    GuideSession::ResetForTests();
    scene::ResetLocalPlayer();
    Module93Data::ResetForTests();
}

// Which tabs stand where after the offer, and which group lights up and
// which page shows after each tap. Tab 4 switches pages only; the second
// tab-2 button lights and dims with tab 2.
TEST_F(Module82Hud, TheSidePanelsTabsLightTheirGroupAndShowTheirPage) {
    Module82SidePanel* panel = Module82SidePanel::Instance;
    ASSERT_EQ(panel, hud_->ui.get());
    ASSERT_TRUE(panel->tab2b && panel->recordList);
    struct Offer {
        std::vector<int32_t> ids;
        std::vector<int32_t> active;  // of tabs 0-3
        const char* page;             // the page of the first id
    };
    auto page = [&] {
        if (panel->recordList->gameObject()->activeSelf()) return "C";
        if (panel->pageA->activeSelf()) return "A";
        return panel->pageB->activeSelf() ? "B" : "-";
    };
    for (const Offer& o : {Offer{{0, 2, 3}, {0, 2, 3}, "A"}, Offer{{1, 2}, {1, 2}, "A"}, Offer{{2, 3}, {2, 3}, "B"},
                           Offer{{3, 7, 1}, {1, 3}, "C"}, Offer{{4}, {}, "A"}}) {
        panel->SetTabs(0, o.ids);
        for (int32_t id = 0; id < 4; ++id) {
            const bool expected = std::find(o.active.begin(), o.active.end(), id) != o.active.end();
            EXPECT_EQ(panel->TabButton(id)->activeSelf(), expected) << o.ids.front() << " tab " << id;
        }
        for (std::size_t i = 0; i < o.ids.size(); ++i)
            EXPECT_EQ(panel->TabButton(o.ids[i])->transform()->localPosition().x, 42 + 72 * float(i));
        EXPECT_STREQ(page(), o.page) << o.ids.front();
    }
    struct Tap {
        int32_t id;  // -1: the second tab-2 button
        float one, three, two;
        const char* page;
    };
    for (const Tap& t : {Tap{0, 1, 0.5f, 0.5f, "A"}, Tap{-1, 0.5f, 0.5f, 1, "B"}, Tap{3, 0.5f, 1, 0.5f, "C"},
                         Tap{4, 0.5f, 1, 0.5f, "A"}, Tap{1, 1, 0.5f, 0.5f, "A"}, Tap{2, 0.5f, 0.5f, 1, "B"}}) {
        panel->OnTabTap(t.id < 0 ? panel->tab2b->gameObject() : panel->TabButton(t.id));
        EXPECT_EQ(panel->TabAlpha(0), t.one) << t.id;
        EXPECT_EQ(panel->TabAlpha(1), t.one) << t.id;
        EXPECT_EQ(panel->TabAlpha(3), t.three) << t.id;
        EXPECT_EQ(panel->TabAlpha(2), t.two) << t.id;
        EXPECT_EQ(panel->tab2b->GetAlpha(), t.two) << t.id;
        EXPECT_STREQ(page(), t.page) << t.id;
    }
}

// A party the own character joins shows at once: Module97's panel change
// turns the side panel to the party tab (where the map offers it); later
// changes, and a change without a party, leave the chosen tab alone.
TEST_F(Module82Hud, TheSidePanelTurnsToThePartyTheOwnCharacterJoins) {
    Module82SidePanel* panel = hud_->ui.get();
    ASSERT_TRUE(panel);
    auto page = [&] { return panel->pageB->activeSelf() ? "B" : panel->pageA->activeSelf() ? "A" : "-"; };
    Module97State* party = Module97Helper::Own();
    ASSERT_TRUE(party);
    panel->SetTabs(0, {0, 2, 3});
    ASSERT_STREQ(page(), "A");
    framework::Send(kModule97PanelChanged, true);
    EXPECT_STREQ(page(), "A") << "no party: the quest tab stays";
    party->InParty = true;
    framework::Send(kModule97PanelChanged, true);
    EXPECT_STREQ(page(), "B") << "the party just joined";
    EXPECT_EQ(panel->TabAlpha(2), 1);
    panel->OnTabTap(panel->TabButton(0));
    framework::Send(kModule97PanelChanged, true);
    EXPECT_STREQ(page(), "A") << "the player's own choice stays while the party lasts";
    party->InParty = false;
    framework::Send(kModule97PanelChanged, true);
    panel->SetTabs(0, {0, 3});
    party->InParty = true;
    framework::Send(kModule97PanelChanged, true);
    EXPECT_STREQ(page(), "A") << "a map without the party tab";
    party->InParty = false;
}

// The entered map's info record picks the tab set by its kind; kind 2
// puts the panel away and kinds without a set leave the tabs as they are.
TEST_F(Module82Hud, TheMapInfoRecordChoosesTheSidePanelsTabs) {
    Module82SidePanel* panel = hud_->ui.get();
    auto send = [](int32_t kind) {
        auto info = std::make_shared<scene::TextItem>();
        info->id = 10400;
        info->kind = kind;
        framework::Send(scene::kMapInfoANote, info);
    };
    auto activeTabs = [&] {
        std::vector<int32_t> out;
        for (int32_t id = 0; id < 4; ++id)
            if (panel->TabButton(id)->activeSelf()) out.push_back(id);
        return out;
    };
    send(4);
    EXPECT_EQ(activeTabs(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(panel->TabButton(1)->transform()->localPosition().x, 42);
    send(7);
    EXPECT_EQ(activeTabs(), (std::vector<int32_t>{1, 2, 3})) << "no tab set for kind 7";
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    send(2);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_EQ(activeTabs(), (std::vector<int32_t>{1, 2, 3}));
    send(5);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(activeTabs(), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(panel->TabButton(3)->transform()->localPosition().x, 114);
}

// The slide button's sprite and place tell the state; the root slides
// 300 to the left and back.
TEST_F(Module82Hud, TheSidePanelSlidesAwayAndBackWithItsButton) {
    Module82SidePanel* panel = hud_->ui.get();
    const engine::Vector3 home = panel->RestPosition();
    Module82SidePanel::ThirdTabHidden = false;
    EXPECT_TRUE(panel->slideSpriteOut);
    panel->SetSlidOut(true);
    EXPECT_FALSE(panel->SlidIn()) << "already out: nothing";
    panel->OnSlideTap(panel->slideButton->gameObject());
    EXPECT_FALSE(panel->slideSpriteOut);
    EXPECT_EQ(panel->slideButton->transform()->localPosition(), engine::Vector3(325, 0, 0));
    engine::test::Step(30);
    EXPECT_EQ(panel->transform()->localPosition(), home - engine::Vector3(300, 0, 0));
    panel->SetThirdTabShown(false);
    EXPECT_EQ(panel->slideButton->transform()->localPosition().x, 325) << "slid in: the button stays";
    panel->SetSlidOut(true);
    EXPECT_TRUE(panel->slideSpriteOut);
    EXPECT_EQ(panel->slideButton->transform()->localPosition().x, 188) << "the third tab is hidden";
    engine::test::Step(30);
    EXPECT_EQ(panel->transform()->localPosition(), home);
    panel->SetThirdTabShown(true);
    EXPECT_EQ(panel->slideButton->transform()->localPosition().x, 252);
    EXPECT_TRUE(panel->TabButton(3)->activeSelf());
}

TEST_F(Module82Hud, TheShortNoticeGoesAfterFiveSecondsAndTheLockHidesTheSkillButtons) {
    // The notice counts the clock's seconds (the second ticker), not frames.
    int64_t clock = 1500000000000LL;
    engine::Clock::SetNow(clock);
    framework::SecondTicker::Check();
    const auto tickSecond = [&clock] {
        engine::Clock::SetNow(clock += 1000);
        framework::SecondTicker::Check();
    };
    Notify(hudnote::kShortNotice);
    ASSERT_TRUE(hud_->shortNoticeLabel);
    EXPECT_EQ(hud_->shortNoticeLabel->transform()->localPosition(), engine::Vector3(0, 325, -250));
    for (int i = 0; i < 30 * 10; ++i) framework::EventChannels::TickAll();
    EXPECT_TRUE(hud_->shortNoticeLabel) << "frames alone do not end it";
    for (int i = 0; i < 5; ++i) tickSecond();
    EXPECT_TRUE(hud_->shortNoticeLabel) << "five ticks of a second are left";
    tickSecond();
    EXPECT_FALSE(hud_->shortNoticeLabel);
    framework::SecondTicker::Reset();
    engine::Clock::UseSystemClock();

    Notify(hudnote::kControlsLocked, engine::Value(true));
    EXPECT_FALSE(hud_->sidePanel->gameObject()->activeSelf());
    EXPECT_FALSE(hud_->targetSwitch->gameObject()->activeSelf());
    ASSERT_TRUE(hud_->lockedLabel);
    Notify(hudnote::kControlsLocked, engine::Value(false));
    EXPECT_TRUE(hud_->sidePanel->gameObject()->activeSelf());
    EXPECT_TRUE(hud_->targetSwitch->gameObject()->activeSelf());
    EXPECT_FALSE(hud_->lockedLabel);
}

TEST_F(Module82Hud, ASkillsCooldownCountsDownOnItsButtonAndTheOthersShareIt) {
    Module93Table::ResetForTests();
    Module93Data::ResetForTests();
    framework::ConfigTables::Instance().SetTableForTests(scene::combat_names::kSkillTable,
                                                         framework::Json::Deserialize(R"({"501": {"cooldown": 2.5}})"));
    Module82Panel* panel = hud_->sidePanel.get();
    ASSERT_EQ(Module82Panel::current, panel);
    engine::test::Step();
    panel->FillSlots({0, 501, 502, 0, 0});
    auto text = [&](int i) {
        return panel->slots[i]->CooldownLabel ? panel->slots[i]->CooldownLabel->GetText() : std::string();
    };
    auto dimmed = [&] {
        std::vector<bool> on;
        for (const auto& slot : panel->slots) on.push_back(slot->IsDimmed());
        return on;
    };
    const bool attack = panel->SkillAt(0) >= 1;

    panel->OnSkillUsed(501);
    EXPECT_FALSE(panel->slots[1]->IsReady());
    EXPECT_EQ(text(1), "2") << "2.5 s shown whole";
    EXPECT_EQ(dimmed(), (std::vector<bool>{attack, false, true, false, false}));
    // The slot counts on the main channel's ticks.
    engine::test::StepFor(1.0);
    framework::EventChannels::TickAll();
    EXPECT_EQ(text(1), "2");
    engine::test::StepFor(1.6);
    framework::EventChannels::TickAll();
    EXPECT_TRUE(panel->slots[1]->IsReady());
    // The attack skill's id starts no cooldown of its own; the skill
    // buttons still share it.
    panel->SetSharedCooldown(0, false);
    panel->OnSkillUsed(0);
    EXPECT_TRUE(panel->slots[1]->IsReady() && panel->slots[2]->IsReady());
    EXPECT_EQ(dimmed(), (std::vector<bool>{attack, true, true, false, false}));
    panel->SetSharedCooldown(0, false);

    // What the skills cost greys them; a skill without a record stays.
    Module93Skill dear;
    dear.Cost = 50;
    Module93Data::PutSkill(501, dear);
    panel->RefreshUsable(false, 20);
    EXPECT_TRUE(panel->slots[1]->IsGreyed());
    EXPECT_FALSE(panel->slots[2]->IsGreyed());
    panel->RefreshUsable(false, 50);
    EXPECT_FALSE(panel->slots[1]->IsGreyed());
    panel->RefreshUsable(false, 0);
    panel->RefreshUsable(true, 0);
    EXPECT_FALSE(panel->slots[1]->IsGreyed());
    // A tap without the own character does nothing.
    panel->OnSkillClick(panel->slots[1]->gameObject());
    Module93Data::ResetForTests();
    Module93Table::ResetForTests();
}

// The scene ends the shared cooldown (an action's end, the timed ground
// effect) through what the main screen installs: every skill's slot but
// the skipped one; empty slots keep theirs.
TEST_F(Module82Hud, TheScenesEndOfTheSharedCooldownReachesTheCurrentPanel) {
    InstallModule82Services();
    auto* screen = engine::Service<scene::IMainScreenPanel>::Get();
    ASSERT_NE(screen, nullptr);
    Module82Panel* panel = hud_->sidePanel.get();
    engine::test::Step();
    panel->FillSlots({0, 501, 502, 0, 503});
    auto dimmed = [&] {
        std::vector<bool> on;
        for (const auto& slot : panel->slots) on.push_back(slot->IsDimmed());
        return on;
    };
    for (const auto& slot : panel->slots) slot->Dimmed = true;
    screen->SetSharedCooldown(0, false);
    const bool attack = panel->SkillAt(0) < 1;  // an empty attack slot keeps its flag
    EXPECT_EQ(dimmed(), (std::vector<bool>{attack, false, false, true, false}));
    screen->SetSharedCooldown(502, true);
    EXPECT_EQ(dimmed(), (std::vector<bool>{true, true, false, true, true}));
    // Without a panel nothing is reached.
    Module82Panel::current = nullptr;
    screen->SetSharedCooldown(0, false);
    EXPECT_TRUE(panel->slots[1]->IsDimmed());
    Module82Panel::current = panel;
}

// The Module03 feature's notice badges Module03's side panel and stays for
// the next one.
TEST_F(Module82Hud, TheModule03NoticeBadgesTheSidePanelAndIsKeptForTheNextOne) {
    ui::FeatureBadgeState::ResetForTests();
    ui::FeatureBadgeConfig::Cached.reset();
    framework::ConfigTables::Instance().SetTableForTests(
        ui::globals_names::kFeatureBadgeTableName,
        framework::Json::Deserialize(R"({"badges": {"1007": {"name": "Module03BadgeFeature", "kind": 3}}})"));
    Module03SidePanel::NewsFlag = false;
    ui::FeatureBadgeState::SetState(1007, 1);
    EXPECT_TRUE(Module03SidePanel::NewsFlag) << "no panel: the flag waits for one";
    ui::FeatureBadgeState::SetState(1007, 0);
    EXPECT_FALSE(Module03SidePanel::NewsFlag);
    ui::FeatureBadgeState::ResetForTests();
    ui::FeatureBadgeConfig::Cached.reset();
}

// The timed effect's seconds: the thresholds of the effect's last digit
// pick the row of the own effect level.
TEST_F(Module82Hud, TheTimedEffectsSecondsFollowTheEffectLevelsRow) {
    Module100Table::ResetForTests();
    framework::ConfigTables::Instance().SetTableForTests(
        names::kModule100Table,
        framework::Json::Deserialize(R"({"7": {"levels": [0, 10, 20, 30], "seconds": [5, 8, 12, 20]},)"
                                     R"( "3": {"levels": [0], "seconds": [9, 1]}})"));
    Module82Panel* panel = hud_->sidePanel.get();
    ASSERT_NE(panel, nullptr);
    auto& values = framework::DataManager::Instance().LocalPlayer->Values.Values;
    const struct {
        int32_t effect, level, seconds;
    } cases[] = {
        {7, 5, 5},    // below the first threshold: row 0
        {7, 10, 5},   // exactly on threshold 1: row 0
        {7, 20, 8},   // exactly on threshold 2: row 1
        {7, 29, 8},   // below threshold 3: row 1
        {7, 30, 12},  // at or above the last: row count - 2
        {7, 99, 12},  // likewise
        {17, 20, 8},  // 17 reads 7's row
        {3, 50, 9},   // thresholds shorter than 2: row 0
    };
    for (const auto& c : cases) {
        values[names::kModule82EffectLevelKey] = c.level;
        EXPECT_EQ(panel->ComputeEffectDuration(c.effect), c.seconds) << c.effect << " at " << c.level;
        EXPECT_EQ(panel->GetEffectDuration(), c.seconds);
    }
    Module100Table::ResetForTests();
}

// The timed effect's prefab stands beside the icon on the panel's root, a
// second replaces the first, and both go with the icon after the seconds.
TEST_F(Module82Hud, TheTimedEffectStandsBesideTheClusterForItsSecondsAndASecondReplacesTheFirst) {
    Module82Panel* panel = hud_->sidePanel.get();
    ASSERT_NE(panel, nullptr);
    panel->ShowTimedEffect(4);
    ASSERT_TRUE(panel->effectIcon);
    EXPECT_EQ(panel->effectIcon->transform()->localPosition().x, -250);
    panel->effectSeconds = 2;
    framework::LoadParam loaded = EffectBundle(names::kModule82TimedEffect);
    panel->OnEffectPrefabLoaded(loaded);
    engine::Handle<engine::GameObject> first = panel->effectObject;
    ASSERT_TRUE(first);
    framework::LoadParam again = EffectBundle(names::kModule82TimedEffect);
    panel->OnEffectPrefabLoaded(again);
    engine::test::Step();
    EXPECT_FALSE(first) << "a second effect destroys the first";
    ASSERT_TRUE(panel->effectObject);
    EXPECT_EQ(panel->effectObject->name(), names::kModule82TimedEffectObject);
    EXPECT_EQ(panel->effectObject->transform()->parent(), panel->transform());
    EXPECT_EQ(panel->effectObject->transform()->localPosition(), engine::Vector3(-250, -15, -10));
    Ticks(60);
    EXPECT_TRUE(panel->effectObject);
    Ticks(1);
    engine::test::Step();
    EXPECT_FALSE(panel->effectObject);
    EXPECT_FALSE(panel->effectIcon);
}
