// The main screen's icon groups: their rows, entries and anchors.
#include "Module82HudFixture.h"
#include "features/module82/Module82FeatureMenu.h"
#include "features/module82/Module82IconGroup.h"

// The group anchors follow the map flag and their group's feature; an
// entry message with a value that is no int32 changes nothing.
TEST_F(Module82Hud, TheGroupAnchorsFollowTheirFeatureAndTheMapFlag) {
    // The anchor is looked up in the feature menu itself, while the entries it stands for live in
    // groupOne, so the test drives the two separately.
    Module82FeatureMenu* menu = hud_->featureMenu.get();
    ui::IconCell* anchor = menu->FindEntry(Module82IconGroupOne::kAnchorEntry);
    ASSERT_NE(anchor, nullptr);
    // A shown entry of the group opens its feature on every relayout: with
    // its entries hidden the anchor follows the feature alone.
    ASSERT_TRUE(menu->groupOne);
    for (const auto& e : menu->groupOne->entries) e->gameObject()->SetActive(false);
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "open" : "closed");
        ui::GameGlobals::SetFeatureOpen(Module82IconGroupOne::kFeature, open);
        // The notification makes the menu work out the anchor again; setting the feature alone is
        // not what the test relies on. With open false the expected result is false whatever the
        // map flag says; with open true it equals the map flag.
        Notify(hudnote::kGroupAnchors, engine::Value());
        EXPECT_EQ(anchor->gameObject()->activeSelf(), open && menu->UpdateMapFlag());
    }
    ASSERT_FALSE(menu->groupOne->entries.empty());
    // One shown entry is enough to undo the closing on the next line: the relayout started by the
    // notification opens the feature again, which is why the loop above needed every entry hidden.
    menu->groupOne->entries.front()->gameObject()->SetActive(true);
    ui::GameGlobals::SetFeatureOpen(Module82IconGroupOne::kFeature, false);
    Notify(hudnote::kGroupAnchors, engine::Value());
    EXPECT_TRUE(ui::GameGlobals::IsFeatureOpen(Module82IconGroupOne::kFeature, false));
    // UpdateMapFlag gives the value that fits the current map. The field is then set to the
    // opposite, so a message that recalculates it can be told from one that is ignored.
    const bool expected = menu->UpdateMapFlag();
    auto message = [](engine::Value value) {
        return engine::Value(std::map<std::string, engine::Value>{
            {names::kModule82EntryNameKey, engine::Value(std::string("x"))}, {names::kModule82EntryValueKey, value}});
    };
    menu->mapFlag = !expected;
    // The value is the text 1, not the number. The handler checks the type before it does
    // anything, so the deliberately wrong flag survives; the int32 1 sent afterwards passes the
    // check and the flag is put right.
    Notify(hudnote::kMenuEntryMessage, message(engine::Value(std::string("1"))));
    EXPECT_EQ(menu->mapFlag, !expected) << "a value that is no int32 is refused";
    Notify(hudnote::kMenuEntryMessage, message(engine::Value(int32_t(1))));
    EXPECT_EQ(menu->mapFlag, expected);
}

TEST_F(Module82Hud, TheFirstIconGroupHoldsTheRowsOfItsGroupWhoseLevelIsReached) {
    Module82IconGroup* group = hud_->featureMenu->groupOne.get();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(Module82IconGroupOne::instance, group);
    EXPECT_EQ(hud_->featureMenu->groupTwo.get(), nullptr) << "no anchor entry for group two";
    // Only one row of the group has its level reached at the start. Its entry exists even though
    // its feature is closed: the level decides whether an entry is made, the feature whether it
    // shows.
    ASSERT_EQ(group->entries.size(), 1u);
    ui::IconCell* module53 = group->FindEntry("Module53Window");
    ASSERT_NE(module53, nullptr);
    EXPECT_FALSE(module53->gameObject()->activeSelf()) << "its feature is closed";
    EXPECT_EQ(group->gameObject()->name(), names::kModule82GroupOneRootName);
    EXPECT_EQ(group->entries[0]->width, Module82IconGroup::kCellWidth);
    EXPECT_EQ(group->entries[0]->height, Module82IconGroup::kCellHeight);
    EXPECT_FALSE(group->gameObject()->activeSelf());
    // The anchor entry opens it, its entries refreshed; a tap outside closes it.
    ui::GameGlobals::SetFeatureOpen("Module53Window", true);
    // The feature must be open before the click, since the click refreshes the entries while
    // opening the popup and the entry takes its visibility from the feature at that moment.
    hud_->featureMenu->OnEntryClick(hud_->featureMenu->FindEntry("GroupOneEntry")->gameObject());
    EXPECT_TRUE(group->shown);
    EXPECT_TRUE(module53->gameObject()->activeSelf());
    group->OnClose(nullptr);
    EXPECT_FALSE(group->shown);
    // Reaching level 50 adds the second row at the next slot.
    framework::DataManager::Instance().LocalPlayer->Level = 50;
    // A new level is not picked up by itself here; the rebuild reads the rows again and compares
    // their levels with the player's.
    group->RebuildEntries();
    ASSERT_EQ(group->entries.size(), 2u);
    // Slots are 81 apart across and 80 down, starting at (-125, 40). The second slot is therefore
    // at -125 + 81 = -44, still in the first row.
    EXPECT_EQ(group->entries[1]->transform()->localPosition(), engine::Vector3(-44, 40, -10));
    // A hidden entry leaves no gap; the fifth shown one starts the second row.
    for (const char* name : {"Module05Window", "Module39Window", "Module66Window", "Module55Window"})
        group->AddEntry(name);
    // Six entries now exist. Closing this feature hides entry 0, so entry 1 moves to slot 0 at x
    // -125 and entry 5 becomes the fifth shown one, slot 4, which wraps to column 0 of the second
    // row at 40 - 80 = -40.
    ui::GameGlobals::SetFeatureOpen("Module53Window", false);
    group->RefreshEntries();
    EXPECT_EQ(group->entries[1]->transform()->localPosition(), engine::Vector3(-125, 40, -10));
    EXPECT_EQ(group->entries[5]->transform()->localPosition(), engine::Vector3(-125, -40, -10));
    EXPECT_EQ(group->background->GetWidth(), 325);
    // The height grows with the rows in use: five shown entries need two rows and give 180, while
    // four need one row and give 100, a step of 80 for each row.
    EXPECT_EQ(group->background->GetHeight(), 180);
    // With entry 0 shown again the positions move on by one, so entry 4 is now the fifth shown and
    // opens the second row in place of entry 5.
    ui::GameGlobals::SetFeatureOpen("Module53Window", true);
    group->RefreshEntries();
    EXPECT_EQ(group->entries[4]->transform()->localPosition(), engine::Vector3(-125, -40, -10));
    // With nothing shown the background keeps its size.
    for (const auto& e : group->entries) e->gameObject()->SetActive(false);
    // Refresh lays out the entries as they stand, whereas RefreshEntries first decides their
    // visibility anew. The features are open here, so RefreshEntries would show the entries just
    // hidden and the empty case could not be reached.
    group->Refresh();
    EXPECT_EQ(group->background->GetHeight(), 180);
    for (size_t i = 0; i < 4; ++i) group->entries[i]->gameObject()->SetActive(true);
    group->Refresh();
    EXPECT_EQ(group->background->GetHeight(), 100) << "four shown fill one row";
    // On map 60100 only level 1 reaches.
    auto own = framework::DataManager::Instance().LocalPlayer;
    // This map replaces the usual comparison with a test on the player's level alone. Level 1
    // passes a requirement of 30, which it would otherwise fail, and level 2 fails a requirement
    // of 1, which it would otherwise pass.
    own->MapId = 60100;
    own->Level = 1;
    EXPECT_TRUE(Module82IconGroup::IsLevelReached(30));
    own->Level = 2;
    EXPECT_FALSE(Module82IconGroup::IsLevelReached(1));
}

TEST_F(Module82Hud, AnIconGroupsEntriesShowByFeatureAndSwitchAndActByTheirRow) {
    // A separate group on its own object keeps the entries added by name apart from the rows that
    // the menu's own group one has built.
    auto object = ui::UIFactory::AddChildAt(hud_->featureMenu->gameObject(), 0, 0, 0);
    auto group = object->AddComponent<Module82IconGroup>();
    group->Build(nullptr, Module82IconGroupOne::kKind);
    const char* known[] = {"Module42Window", "ExternalLinkWindow",
                           "Module36Window", "Module20Window",
                           "Module27Window", names::kModule82GroupOneSpecialEntry,
                           "Module30Window", "Unknown"};
    for (const char* name : known) group->AddEntry(name);
    // Visibility: a feature with its switch, a start-up flag that only hides.
    ui::GameGlobals::SetFeatureOpen("Module30Window", true);
    // The feature is open but its switch is off, so a hidden entry proves that both conditions are
    // required. Turning the switch on further down, with the feature untouched, shows it.
    ui::GameGlobals::Switch20 = false;
    boot::StartupState::ListPassStarted = false;
    // The entry is hidden by hand while the start-up flag is clear. The refresh leaves it hidden,
    // so whoever hides this entry must also show it again; the flag can only take it away.
    group->FindEntry(names::kModule82GroupOneSpecialEntry)->gameObject()->SetActive(false);
    group->RefreshEntries();
    EXPECT_FALSE(group->FindEntry("Module30Window")->gameObject()->activeSelf()) << "its switch is off";
    EXPECT_FALSE(group->FindEntry(names::kModule82GroupOneSpecialEntry)->gameObject()->activeSelf())
        << "the refresh never shows it";
    // A name without a rule of its own stays visible after a refresh.
    EXPECT_TRUE(group->FindEntry("Unknown")->gameObject()->activeSelf());
    ui::GameGlobals::Switch20 = true;
    group->FindEntry(names::kModule82GroupOneSpecialEntry)->gameObject()->SetActive(true);
    group->RefreshEntries();
    EXPECT_TRUE(group->FindEntry("Module30Window")->gameObject()->activeSelf());
    EXPECT_TRUE(group->FindEntry(names::kModule82GroupOneSpecialEntry)->gameObject()->activeSelf());
    boot::StartupState::ListPassStarted = true;
    group->RefreshEntries();
    EXPECT_FALSE(group->FindEntry(names::kModule82GroupOneSpecialEntry)->gameObject()->activeSelf());
    // These flags are static and outlive the test, so they go back to their resting values. The
    // start-up flag must also be clear before the taps below.
    boot::StartupState::ListPassStarted = false;
    ui::GameGlobals::Switch20 = false;

    // Taps: the window opens, the badge clears, the tab (the entry's feature
    // id) goes before or after; every tap closes the popup.
    ui::FeatureBadgeState::ResetForTests();
    // The parsed configuration is cached apart from the table, so it is dropped here; otherwise a
    // copy loaded earlier could be used in place of the table set next.
    ui::FeatureBadgeConfig::Cached.reset();
    framework::ConfigTables::Instance().SetTableForTests(
        ui::globals_names::kFeatureBadgeTableName,
        framework::Json::Deserialize(R"({"badges": {"1159": {"window": "ExternalLinkWindow"}}})"));
    // With the commands for both notifications removed, a tap's messages reach the recorder
    // without the application's own handling of them running as well.
    framework::AppFacade::Instance().RemoveCommand(framework::kWindowOpen.Name());
    framework::AppFacade::Instance().RemoveCommand(Module82Note::TabSelected.Name());
    support::NotificationRecorder recorder({framework::kWindowOpen.Name(), Module82Note::TabSelected.Name()});
    const struct {
        const char* name;
        std::vector<std::string> sent;
        bool badgeCleared;
    } cases[] = {
        {"Module42Window", {"Module42Window"}, true},
        {"ExternalLinkWindow", {"tab1159", "ExternalLinkWindow"}, false},
        {"Module20Window", {"Module20Window", "tab0"}, false},
        {"Module27Window", {"Module27Window", "tab0"}, true},
        {"Module36Window", {}, false},    // its switch is off
        {"Unknown", {"Unknown"}, false},  // the development menu's further entries
    };
    ui::GameGlobals::Switch28 = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder is shared by the cases, so the messages of the last tap are dropped to let
        // each case compare its own complete list, order included.
        recorder.entries.clear();
        ui::IconCell* cell = group->FindEntry(c.name);
        // The badge and the popup are both switched on first; only then can the checks below tell
        // a tap that clears or closes them from one that leaves them alone.
        cell->ShowBadge(true);
        group->SetShown(true);
        group->OnEntryClick(cell->gameObject());
        // This holds for the entry with its switch off too: nothing is sent, yet the popup closes.
        EXPECT_FALSE(group->shown);
        std::vector<std::string> sent;
        for (const auto& e : recorder.entries) {
            const auto* open = e.body.TryAs<framework::WindowOpenRequest>();
            const auto* id = e.body.TryAs<int32_t>();
            // Both kinds of message are flattened to text so that their order can be compared in
            // one list. A body that is neither a window request nor an int32 becomes tab-1, which
            // matches no expected case.
            sent.push_back(open ? open->windowName : "tab" + std::to_string(id ? *id : -1));
        }
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(!cell->badgeShown, c.badgeCleared);
    }
}

TEST_F(Module82Hud, GroupTwosFeatureStaysOpenExactlyWhileOneOfItsEntriesShows) {
    auto object = ui::UIFactory::AddChildAt(hud_->featureMenu->gameObject(), 0, 0, 0);
    auto group = object->AddComponent<Module82IconGroupTwo>();
    group->Build(nullptr, Module82IconGroupTwo::kKind);
    // Adding an entry is enough to open the group's feature, with no call to Refresh by the test.
    // Closing it needs the Refresh below, because hiding an entry's object does not tell the
    // group.
    ui::IconCell* entry = group->AddEntry("Module63Window");
    EXPECT_TRUE(ui::GameGlobals::IsFeatureOpen(Module82IconGroupTwo::kFeature, false));
    entry->gameObject()->SetActive(false);
    group->Refresh();
    EXPECT_FALSE(ui::GameGlobals::IsFeatureOpen(Module82IconGroupTwo::kFeature, false));
}

TEST_F(Module82Hud, Module27sEntryStandsInTheSecondGroupFromItsOpenPushToItsClosePush) {
    auto group = Module82IconGroupTwo::Create(hud_->featureMenu->gameObject(), nullptr);
    ASSERT_EQ(Module82IconGroupTwo::instance, group.get());
    EXPECT_EQ(group->gameObject()->name(), names::kModule82GroupTwoRootName);
    // Rows of kind 2 belong to the second group. Both have level 1, so the level cannot be what
    // keeps one out; the difference between them comes from the open state of the ranking.
    group->menuTable = std::make_shared<framework::JsonValue>(framework::Json::Deserialize(
        R"({"1": {"name": "Module27Window", "level": 1, "kind": 2}, "2": {"name": "Module90Window", "level": 1, "kind": 2}})"));
    Module82IconGroupTwo::instance = group.get();
    group->RebuildEntries();
    EXPECT_EQ(group->FindEntry("Module27Window"), nullptr) << "the ranking is not open yet";
    EXPECT_NE(group->FindEntry("Module90Window"), nullptr);
    // The push does two things: it marks the ranking as open and rebuilds the group, so the entry
    // appears without a call to RebuildEntries. The close push reverses both, and the other row's
    // entry is untouched throughout.
    Notify(Module27Note::Opened.Name(), engine::Value(std::make_shared<net::Msg0937>()));
    EXPECT_NE(group->FindEntry("Module27Window"), nullptr);
    Notify(Module27Note::Closed.Name(), engine::Value(std::make_shared<net::Msg0938>()));
    EXPECT_EQ(group->FindEntry("Module27Window"), nullptr);
    EXPECT_NE(group->FindEntry("Module90Window"), nullptr);
    // Both members are static. The group goes away with this scope, so the pointer must not be
    // left for the next test, and a ranking left open would add its entry there.
    Module82IconGroupTwo::instance = nullptr;
    Module82IconGroupTwo::module27Open = false;
}

// Group one's listed entry follows the switch only while the session value
// is listed; its rows' levels remove entries of any group; its feature opens
// at the first shown entry and is never closed by the group.
TEST_F(Module82Hud, GroupOnesListedEntryFollowsTheSwitchOnlyForAListedSession) {
    auto object = ui::UIFactory::AddChildAt(hud_->featureMenu->gameObject(), 0, 0, 0);
    auto group = object->AddComponent<Module82IconGroupOne>();
    group->Build(nullptr, Module82IconGroupOne::kKind);
    // Kind 3 marks the rows of group one and kind 2 those of group two. The third row is there to
    // show that a rebuild passes over the other group's rows.
    group->menuTable = std::make_shared<framework::JsonValue>(
        framework::Json::Deserialize(R"({"1": {"name": "GroupOneListedEntry", "level": 1, "kind": 3},)"
                                     R"( "2": {"name": "Module90Window", "level": 1, "kind": 3},)"
                                     R"( "3": {"name": "Module91Window", "level": 1, "kind": 2}})"));
    framework::ConfigTables::Instance().SetTableForTests(names::kModule82ListedSessionsTable,
                                                         framework::Json::Deserialize(R"({"listed": [7, 9]})"));
    // The feature starts closed so that the check after the loop can only succeed if the rebuilds
    // opened it.
    ui::GameGlobals::SetFeatureOpen(Module82IconGroupOne::kFeature, false);
    struct Case {
        int32_t session;
        bool switchOn, present;
    };
    // In order: listed and on adds, unlisted leaves it, listed and off removes.
    for (const Case& c : {Case{9, true, true}, Case{3, false, true}, Case{7, false, false}, Case{3, true, false}}) {
        scene::SessionGlobals::SetInt26(c.session);
        ui::GameGlobals::ListedEntrySwitch = c.switchOn;
        group->RebuildEntries();
        EXPECT_EQ(group->FindEntry(names::kModule82GroupOneListedEntry) != nullptr, c.present) << c.session;
        EXPECT_NE(group->FindEntry("Module90Window"), nullptr);
        EXPECT_EQ(group->FindEntry("Module91Window"), nullptr) << "a row of group two";
    }
    EXPECT_TRUE(ui::GameGlobals::IsFeatureOpen(Module82IconGroupOne::kFeature, false));
    for (const auto& e : group->entries) e->gameObject()->SetActive(false);
    // Group two closes its feature in this same situation, with no entry shown. Group one leaves
    // it open, so the two groups must not share one rule here.
    group->Refresh();
    EXPECT_TRUE(ui::GameGlobals::IsFeatureOpen(Module82IconGroupOne::kFeature, false)) << "never closed here";
    // The session value, the switch and the set of open features are global and would carry over
    // into other tests.
    scene::SessionGlobals::SetInt26(0);
    ui::GameGlobals::ListedEntrySwitch = false;
    ui::GameGlobals::ResetOpenFeatures();
}

// Group one's link entry comes only once the external link has an id; then
// the feature badges get their states and the link's badge is refreshed. A
// menu row that is no table ends the rebuild there, after the rows before it.
TEST_F(Module82Hud, GroupOnesLinkEntryWaitsForTheLinksIdAndABrokenRowEndsTheRebuild) {
    struct Link final : IExternalLinkViews {
        void ShowBanner(int32_t) override {}
        void SetTextWindowValue(int64_t value) override { id = value; }
        int64_t LinkId() const override { return id; }
        bool SetTextWindowText(const std::string&) override { return false; }
        int64_t id = -1;
    } link;
    // The service is registered for this scope only. Since link is declared first it is destroyed
    // last, so the registration never points to a dead object.
    engine::ScopedService<IExternalLinkViews> linkSlot{&link};
    ui::FeatureBadgeState::ResetForTests();
    ui::FeatureBadgeConfig::Cached.reset();
    framework::ConfigTables::Instance().SetTableForTests(
        ui::globals_names::kFeatureBadgeTableName,
        framework::Json::Deserialize(R"({"badges": {"1046": {"name": "GroupOneLinkEntry", "kind": 3}}})"));
    support::NotificationRecorder log({hudnote::kFeatureBadgeChanged});
    auto object = ui::UIFactory::AddChildAt(hud_->featureMenu->gameObject(), 0, 0, 0);
    auto group = object->AddComponent<Module82IconGroupOne>();
    group->Build(nullptr, Module82IconGroupOne::kKind);
    group->menuTable = std::make_shared<framework::JsonValue>(
        framework::Json::Deserialize(R"({"1": {"name": "GroupOneLinkEntry", "level": 1, "kind": 3},)"
                                     R"( "2": {"name": "Module90Window", "level": 1, "kind": 3}})"));
    group->RebuildEntries();
    EXPECT_EQ(group->FindEntry(names::kModule82GroupOneLinkEntry), nullptr) << "no link id yet";
    EXPECT_NE(group->FindEntry("Module90Window"), nullptr);
    // No badge message may go out while the link has no id, even though the rebuild itself ran and
    // added the ordinary row.
    EXPECT_EQ(log.Last<int32_t>(hudnote::kFeatureBadgeChanged), nullptr);
    link.id = 7;
    // The id is read during a rebuild, so a new one has no effect until the next. This rebuild
    // adds the entry, fills the badge states and sends the change message with the record's id,
    // 1046.
    group->RebuildEntries();
    EXPECT_NE(group->FindEntry(names::kModule82GroupOneLinkEntry), nullptr);
    const int32_t* badge = log.Last<int32_t>(hudnote::kFeatureBadgeChanged);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(*badge, 1046);
    ASSERT_TRUE(ui::FeatureBadgeState::States);
    EXPECT_EQ(ui::FeatureBadgeState::States->count(1046), 1u);

    // The number 5 stands where a row object is expected. Rows are handled in order and entries
    // are added as they are read, so row 1 takes effect, row 2 throws and row 3 is not reached.
    group->menuTable = std::make_shared<framework::JsonValue>(
        framework::Json::Deserialize(R"({"1": {"name": "Module91Window", "level": 1, "kind": 3}, "2": 5,)"
                                     R"( "3": {"name": "Module92Window", "level": 1, "kind": 3}})"));
    // The exception leaves RebuildEntries, and what was added before it is not rolled back. A
    // caller that catches it has a partly rebuilt group.
    EXPECT_THROW(group->RebuildEntries(), std::runtime_error);
    EXPECT_NE(group->FindEntry("Module91Window"), nullptr) << "the row before the broken one";
    EXPECT_EQ(group->FindEntry("Module92Window"), nullptr) << "the row after it";
    ui::FeatureBadgeState::ResetForTests();
    ui::FeatureBadgeConfig::Cached.reset();
}

TEST_F(Module82Hud, TheGuideLocatorFindsAnEntryOrItsGroupsAnchorAndRevealsAHiddenOne) {
    Module82FeatureMenu* menu = hud_->featureMenu.get();
    ui::IconCell* own = menu->FindEntry("Module88Window");
    ui::IconCell* anchor = menu->FindEntry("GroupOneEntry");
    ASSERT_TRUE(own && anchor);
    struct Case {
        const char* name;
        ui::IconCell* located;
    };
    // Three outcomes: an entry of the menu is returned itself, an entry inside the first group is
    // answered with the anchor that opens the group, and an unknown name gives null.
    const Case cases[] = {{"Module88Window", own}, {"Module53Window", anchor}, {"Nothing", nullptr}};
    for (const Case& c : cases) {
        EXPECT_EQ(menu->LocateButton(c.name), c.located) << c.name;
        // The name is remembered even when nothing is found, so locatedName does not tell whether
        // the search succeeded.
        EXPECT_EQ(menu->locatedName, c.name);
    }
    // A hidden entry is shown and stands at its slot at once.
    menu->Layout();
    // The slot is taken from a layout with the entry shown. It is then hidden and laid out again,
    // so the position compared below must come from LocateButton and not from a later layout.
    const engine::Vector3 slot = own->transform()->localPosition();
    own->gameObject()->SetActive(false);
    menu->Layout();
    EXPECT_EQ(menu->LocateButton("Module88Window"), own);
    EXPECT_TRUE(own->gameObject()->activeSelf());
    EXPECT_EQ(own->transform()->localPosition(), slot);
    // Only the shown entries of list one before it count.
    EXPECT_EQ(menu->VisibleIndexOf("Module88Window"), 0);
    own->gameObject()->SetActive(false);
    EXPECT_EQ(menu->VisibleIndexOf("GroupOneEntry"), 0);
    own->gameObject()->SetActive(true);
    EXPECT_EQ(menu->VisibleIndexOf("GroupOneEntry"), 1);
    EXPECT_EQ(menu->VisibleIndexOf("Module78Window"), -1) << "an entry of list two";
    // The introduction overlay flies into the located entry of the main
    // screen's menu.
    InstallModule82Services();
    IFeatureIntroTargets* targets = engine::Service<IFeatureIntroTargets>::Find();
    ASSERT_NE(targets, nullptr);
    // The service passes on the menu's answer as a game object instead of a cell, with null for a
    // name that is not found.
    EXPECT_EQ(targets->LocateButton("Module53Window"), anchor->gameObject());
    EXPECT_EQ(targets->LocateButton("Nothing"), nullptr);
    // The service outlives the main screen and looks it up on each call, so the same pointer can
    // still be asked afterwards and answers null.
    Module82Controller::Destroy();
    // The controller's globals measured the screen: the next windows start at scale 1.
    framework::SceneContext::ContentScale = framework::SceneContext::DesignScale = 1;
    EXPECT_EQ(targets->LocateButton("Module88Window"), nullptr) << "no main screen";
}

// A record of another kind ends with the second icon group's badge (on
// while one of 1050-1054 has state 1); Module29's mark goes with kind 2
// only; the second fixed feature is told on.
TEST_F(Module82Hud, OtherKindsOfBadgeRecordsMarkTheSecondGroupAndModule29IsToldOnlyForKindTwo) {
    ui::FeatureBadgeState::ResetForTests();
    ui::FeatureBadgeConfig::Cached.reset();
    framework::ConfigTables::Instance().SetTableForTests(
        ui::globals_names::kFeatureBadgeTableName,
        framework::Json::Deserialize(R"({"badges": {"1052": {"name": "Other", "kind": 3},)"
                                     R"( "60": {"name": "Module29Window", "kind": 1},)"
                                     R"( "61": {"name": "Module29Window", "kind": 2},)"
                                     R"( "62": {"name": "BadgeFeatureB", "kind": 0}}})"));
    auto object = ui::UIFactory::AddChildAt(hud_->featureMenu->gameObject(), 0, 0, 0);
    auto group = object->AddComponent<Module82IconGroupTwo>();
    group->Build(nullptr, Module82IconGroupTwo::kKind);
    ui::IconCell* named = group->AddEntry(Module82IconGroupTwo::kBadgeEntry);
    ASSERT_NE(named, nullptr);
    // The badge handling reaches the second group through this static pointer, so a group that was
    // only built, as above, would not be marked.
    Module82IconGroupTwo::instance = group.get();
    support::NotificationRecorder told({Module29Note::Mark.Name(), Module82Note::BadgeNotifyB.Name()});
    // 1052 lies within 1050-1054, so state 1 lights the group's named entry. State 2 puts it out
    // again, which shows that the test is for exactly 1 and not for any state other than 0.
    ui::FeatureBadgeState::SetState(1052, 1);
    EXPECT_TRUE(named->badgeShown);
    ui::FeatureBadgeState::SetState(1052, 2);
    EXPECT_FALSE(named->badgeShown) << "state 1 only";
    // Records 60 and 61 name the same window and differ only in kind. The first must send nothing,
    // so the kind is checked as well as the name.
    ui::FeatureBadgeState::SetState(60, 1);
    EXPECT_TRUE(told.entries.empty()) << "a kind-1 record of Module29's window";
    ui::FeatureBadgeState::SetState(61, 1);
    ui::FeatureBadgeState::SetState(62, 1);
    // One message each from 61 and 62, in the order the states were set; the count also shows that
    // 1052 and 60 added none.
    ASSERT_EQ(told.entries.size(), 2u);
    EXPECT_EQ(told.entries[0].name, Module29Note::Mark.Name());
    EXPECT_EQ(told.entries[1].name, Module82Note::BadgeNotifyB.Name());
    Module82IconGroupTwo::instance = nullptr;
    ui::FeatureBadgeState::ResetForTests();
    ui::FeatureBadgeConfig::Cached.reset();
}

TEST_F(Module82Hud, IconGroupOneTakesModule86sModule99sAndModule15sEntries) {
    Module82IconGroup* group = hud_->featureMenu->groupOne.get();
    ASSERT_NE(group, nullptr);
    auto counts = [](int32_t seconds, int32_t badge) {
        return engine::Value(
            std::map<std::string, engine::Value>{{names::kModule82Module86SecondsKey, engine::Value(seconds)},
                                                 {names::kModule82Module86BadgeKey, engine::Value(badge)}});
    };
    // The entry exists while either number is above zero. With 30 seconds and no badge it is 66
    // wide and counts down; with 0 seconds and a badge of 2 the same cell is 76 wide and badged.
    Notify(hudnote::kModule86Entry, counts(30, 0));
    ui::IconCell* entry = group->FindEntry(names::kModule82Module86Entry);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->countdownSeconds, 30);
    EXPECT_EQ(entry->GetWidth(), 66);
    EXPECT_FALSE(entry->badgeShown);
    Notify(hudnote::kModule86Entry, counts(0, 2));
    EXPECT_EQ(entry->GetWidth(), 76);
    EXPECT_TRUE(entry->badgeShown);
    // With both numbers at zero the entry is removed from the group, so the entry pointer must not
    // be used from here on.
    Notify(hudnote::kModule86Entry, counts(0, 0));
    EXPECT_EQ(group->FindEntry(names::kModule82Module86Entry), nullptr);

    Notify(hudnote::kModule99Entry,
           engine::Value(std::map<std::string, engine::Value>{{names::kModule99BadgeCountKey, engine::Value(2)}}));
    ui::IconCell* module99 = group->FindEntry(names::kModule82Module99Entry);
    ASSERT_NE(module99, nullptr);
    EXPECT_TRUE(module99->badgeShown);
    EXPECT_TRUE(group->anyBadge);
    // The badge message carries no count, so the handler reads it from this static. It has to be
    // set before the notification.
    Module99Data::entryBadgeCount = 0;
    Notify(hudnote::kModule99Badge);
    EXPECT_FALSE(module99->badgeShown);

    // The order matters: the first pass adds the entry and the second removes it, since the same
    // message with the feature closed takes away an entry that is already there.
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open ? "open" : "closed");
        ui::GameGlobals::SetFeatureOpen(names::kModule82Module15Entry, open);
        Notify(hudnote::kModule15Entry, engine::Value(int32_t(1)));
        ui::IconCell* module15 = group->FindEntry(names::kModule82Module15Entry);
        EXPECT_EQ(module15 != nullptr, open);
        if (module15) EXPECT_TRUE(module15->badgeShown);
    }
}

// Group one's update entry is badged while the list pass has started and
// the server's start state is clear, and only while it shows.
TEST_F(Module82Hud, GroupOnesUpdateEntryIsBadgedWhileTheListPassRunsAndTheStartStateIsClear) {
    Module82FeatureMenu* menu = hud_->featureMenu.get();
    ASSERT_TRUE(menu->groupOne);
    menu->groupOne->AddEntry(names::kModule82GroupOneSpecialEntry);
    ui::IconCell* entry = menu->groupOne->FindEntry(names::kModule82GroupOneSpecialEntry);
    ASSERT_NE(entry, nullptr);
    const struct {
        bool listPass, start, shown, badged;
    } cases[] = {
        {true, false, true, true},
        {true, true, true, false},
        {false, false, true, false},
        {true, false, false, false},
    };
    for (const auto& c : cases) {
        // Each case starts without a badge, so one lit by the previous case cannot pass for a
        // result of this one.
        entry->ShowBadge(false);
        entry->gameObject()->SetActive(c.shown);
        boot::StartupState::ListPassStarted = c.listPass;
        boot::StartupState::StartFlag = c.start;
        // Only the badge is worked out here. A full RefreshEntries would hide this entry while the
        // list pass has started, and the first case, which needs it shown, could not be tested.
        // The last case has the same flags as the first and differs only in being hidden.
        menu->RefreshGroupBadge();
        EXPECT_EQ(entry->badgeShown, c.badged) << c.listPass << c.start << c.shown;
    }
    // The start-up flags are static, and a list pass left on would hide this entry in later tests.
    boot::StartupState::ListPassStarted = false;
    boot::StartupState::StartFlag = false;
}
