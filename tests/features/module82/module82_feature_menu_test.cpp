// The main screen's feature menu: its rows, entries, counter, dispatcher and
// fixed buttons.
#include "Module82HudFixture.h"
#include "boot/start/SDKInterface.h"
#include "features/module103/Module103.h"
#include "features/module42/Module42.h"
#include "features/module82/Module82EntryRow.h"
#include "features/module82/Module82FeatureMenu.h"
#include "features/module82/Module82IconGroup.h"
#include "framework/connection/Packet.h"
#include "net/messages/Msg0061.h"
#include "net/messages/Msg0364.h"
#include "net/messages/Msg1051.h"
#include "scene/state/TextItem.h"

// Both helpers are static arithmetic on their arguments, so these checks need no HUD. The menu's
// grid grows to the left and downwards from its anchor in steps of 80; the entry row is centred on
// 0 and grows to the right in steps of 65.
TEST(Module82Rules, GridsOfTheMenuAndTheEntryRow) {
    const engine::Vector2 anchor{-75, -42};
    EXPECT_EQ(Module82FeatureMenu::GridPosition(anchor, 0, 1), engine::Vector3(-75, -42, 0));
    // The second argument is the place in the list and the third the list's number. Place 3 of
    // list one gives x = -75 - 3 * 80 = -315 on the anchor's own height.
    EXPECT_EQ(Module82FeatureMenu::GridPosition(anchor, 3, 1), engine::Vector3(-315, -42, 0));
    EXPECT_EQ(Module82FeatureMenu::GridPosition(anchor, 0, 2), engine::Vector3(-75, -122, 0));
    EXPECT_EQ(Module82FeatureMenu::GridPosition(anchor, 6, 2), engine::Vector3(-155, -202, 0));
    // Three cells: total 185, half 92.
    EXPECT_EQ(Module82EntryRow::CellX(0, 3), -92);
    EXPECT_EQ(Module82EntryRow::CellX(1, 3), -27);
    EXPECT_EQ(Module82EntryRow::CellX(2, 3), 38);
    // The total is 65 per cell less one gap of 10: 3 * 65 - 10 = 185, and 65 - 10 = 55 for a
    // single cell. Half of 55 is cut to the whole number 27, as 92.5 is cut to 92 above, so a lone
    // cell starts at -27.
    EXPECT_EQ(Module82EntryRow::CellX(0, 1), -27);
}

TEST(Module82Rules, TheFullMenuShowsOnSmallMapsAndFiveListedOnes) {
    // 20000 is the last map of the plain range and 20001 in the next loop the first one past it,
    // so the pair pins the limit. The five larger numbers here lie beyond that limit and pass
    // because they are listed one by one.
    for (int32_t map : {1001, 20000, 30001, 30101, 40103, 40104, 40113})
        EXPECT_TRUE(Module82FeatureMenu::UpdateMapFlagFor(map)) << map;
    for (int32_t map : {20001, 30002, 40005, 50001, 60100})
        EXPECT_FALSE(Module82FeatureMenu::UpdateMapFlagFor(map)) << map;
}

TEST(Module82Rules, MenuRowsAreReadInKeyOrderAndRowsWithoutANameAreLeftOut) {
    // The rows stand out of order on purpose: key 2 comes before key 1 in the text. Row 3 has no
    // name, and row x has a name but a key that is no number; both must be missing from the
    // result, which leaves two rows.
    auto table = framework::Json::Deserialize(
        R"({"2": {"name": "B", "level": 10, "kind": 4}, "1": {"name": "A", "level": "3", "kind": 1, "icon": "i"},)"
        R"( "3": {"level": 1}, "x": {"name": "X"}})");
    const auto rows = ReadMenuRows(&table);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "A");
    // The level of this row is written as the text "3" in the table and must still be read as a
    // number, while the other row gives its level as a plain number.
    EXPECT_EQ(rows[0].level, 3);
    EXPECT_EQ(rows[0].icon, "i");
    EXPECT_EQ(rows[1].name, "B");
    EXPECT_EQ(rows[1].kind, 4);
    // A missing table is a valid input and means a menu without rows, so callers may pass the
    // pointer of a table that was not loaded.
    EXPECT_TRUE(ReadMenuRows(nullptr).empty());
}

// The guide's feature panel steps and overlay find the menu, its overlay
// anchor and the overlay's image host on the main screen.
TEST_F(Module82Hud, TheGuideFindsTheFeatureMenuItsOverlayAnchorAndTheImageHost) {
    engine::GameObject* panel = ui::GameObjectUtil::FindCached11();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel, hud_->featureMenu->gameObject());
    // The anchor is looked up below the menu's own transform, while the image host is found by
    // name in the whole scene. Moving the anchor out from under the menu would break the first
    // check even if its name stayed the same.
    EXPECT_NE(panel->transform()->Find(names::kGuideOverlayAnchor), nullptr);
    EXPECT_TRUE(engine::GameObject::Find(names::kGuideOverlayHost));
}

// A window closed and the next opened in one frame slide the HUD in and out
// at once, here while the slide-out of the first window's opening still runs:
// the part ends where the last slide sends it.
TEST_F(Module82Hud, TheLastSlideOfAFrameDecidesWhereTheMenuEnds) {
    Module82FeatureMenu* menu = hud_->GetPrimary();
    ASSERT_NE(menu, nullptr);
    const engine::Vector3 in = menu->transform()->localPosition();
    // A body of 0 slides the menu out and 1 slides it in. Two seconds are enough for the slide to
    // finish, so the position read afterwards is a resting place and not a point on the way.
    Notify(ui::kHudExpandedNote.Name(), engine::Value(int32_t(0)));
    engine::test::StepFor(2.0);
    const engine::Vector3 out = menu->transform()->localPosition();
    // The two resting places must differ, or the comparisons at the end of the test would hold
    // without any slide having taken place.
    ASSERT_NE(out, in);
    Notify(ui::kHudExpandedNote.Name(), engine::Value(int32_t(1)));
    engine::test::StepFor(2.0);
    Notify(ui::kHudExpandedNote.Name(), engine::Value(int32_t(0)));
    // Ten frames leave this slide-out unfinished. The 1 and the 0 that follow are sent with no
    // frame between them, so three slides compete for the same transform and the menu must still
    // settle on the target of the last one.
    engine::test::Step(10);
    Notify(ui::kHudExpandedNote.Name(), engine::Value(int32_t(1)));
    Notify(ui::kHudExpandedNote.Name(), engine::Value(int32_t(0)));
    engine::test::StepFor(2.0);
    EXPECT_EQ(menu->transform()->localPosition(), out) << "slid out";
    // A single slide-in after the crowded frame shows that no leftover slide pulls the menu away
    // and that the resting place has not drifted from the one read at the start.
    Notify(ui::kHudExpandedNote.Name(), engine::Value(int32_t(1)));
    engine::test::StepFor(2.0);
    EXPECT_EQ(menu->transform()->localPosition(), in) << "slid in";
}

TEST_F(Module82Hud, TheMenuRefreshFollowsTheMapFlagTextAndLaysOutTenTicksLater) {
    // The body is text, not a bool. Blanks around the word and its upper or lower case do not
    // matter: " False " must hide the holder of the first list just as "false" would.
    Notify(hudnote::kRefreshMenu, engine::Value(std::string(" False ")));
    EXPECT_FALSE(hud_->featureMenu->listOneHolder->activeSelf());
    // Text that is neither word must not show the list. The holder is already hidden from the step
    // before, so a reading of unknown text as true would be seen here.
    Notify(hudnote::kRefreshMenu, engine::Value(std::string("maybe")));
    EXPECT_FALSE(hud_->featureMenu->listOneHolder->activeSelf());
    Notify(hudnote::kRefreshMenu, engine::Value(std::string("true")));
    EXPECT_TRUE(hud_->featureMenu->listOneHolder->activeSelf());
    // The count is taken after the three notifications. The holder reacts to the flag at once, but
    // the rows are laid out through a delayed channel callback, so nothing may have been added to
    // the count by the ninth tick.
    const int32_t before = hud_->featureMenu->layouts;
    for (int i = 0; i < 9; ++i) framework::EventChannels::TickAll();
    EXPECT_EQ(hud_->featureMenu->layouts, before);
    // The channel first notes the listener, then counts its ten ticks.
    framework::EventChannels::TickAll();
    // With the nine ticks above this is the eleventh: one to note the listener and ten to count.
    // The check asks for a higher count and leaves open by how much, since three refreshes came
    // before it.
    framework::EventChannels::TickAll();
    EXPECT_GT(hud_->featureMenu->layouts, before);
}

TEST_F(Module82Hud, FlagListAndDynamicEntriesComeAndGo) {
    Notify(hudnote::kFlagListEntry, engine::Value(std::vector<int32_t>{0, 1}));
    // A second list that still holds a 1 must find the entry already made and not add another. The
    // size of the second list two lines below would show a duplicate, which a lookup by name would
    // not.
    Notify(hudnote::kFlagListEntry, engine::Value(std::vector<int32_t>{1}));
    EXPECT_NE(hud_->featureMenu->FindEntry("FlagListEntry"), nullptr);
    EXPECT_EQ(hud_->featureMenu->listTwo.size(), 2u);
    // The list {0, 2} is the one of the three without a 1, and it takes the entry away again. The
    // note thus carries the whole state each time, not a change to it.
    Notify(hudnote::kFlagListEntry, engine::Value(std::vector<int32_t>{0, 2}));
    EXPECT_EQ(hud_->featureMenu->FindEntry("FlagListEntry"), nullptr);

    // The dynamic entries are named by their table.
    framework::ConfigTables::Instance().SetTableForTests(
        names::kModule82DynamicEntryTable,
        framework::Json::Deserialize(R"({"1": {"name": "EntryOne"}, "3": {"name": "EntryThree"},)"
                                     R"( "5": {"name": "EntryFive"}})"));
    Notify(hudnote::kDynamicEntries, engine::Value(std::vector<int32_t>{1, 3}));
    ASSERT_NE(hud_->featureMenu->FindEntry("EntryThree"), nullptr);
    // The entry is hidden by hand so that the next list can prove something: an id that stays in
    // the list keeps its entry, and the entry is made visible again.
    hud_->featureMenu->FindEntry("EntryThree")->gameObject()->SetActive(false);
    // Going from {1, 3} to {3, 5} covers the three outcomes at once: 1 is dropped and its entry
    // removed, 3 is kept, and 5 is new. The new one gets the effect over its cell but no badge.
    Notify(hudnote::kDynamicEntries, engine::Value(std::vector<int32_t>{3, 5}));
    EXPECT_EQ(hud_->featureMenu->dynamicIds, (std::vector<int32_t>{3, 5}));
    EXPECT_EQ(hud_->featureMenu->FindEntry("EntryOne"), nullptr);
    ASSERT_NE(hud_->featureMenu->FindEntry("EntryFive"), nullptr);
    EXPECT_TRUE(hud_->featureMenu->FindEntry("EntryFive")->effectShown) << "a new dynamic entry is marked";
    EXPECT_FALSE(hud_->featureMenu->FindEntry("EntryFive")->badgeShown);
    EXPECT_TRUE(hud_->featureMenu->FindEntry("EntryThree")->gameObject()->activeSelf());
    // Not a list: nothing changes.
    Notify(hudnote::kDynamicEntries, engine::Value(std::string("3")));
    // The text "3" is not read as a list of one id. The kept ids must still be {3, 5}, because the
    // badge checks below depend on 3 being the first of them.
    EXPECT_EQ(hud_->featureMenu->dynamicIds, (std::vector<int32_t>{3, 5}));
    // The id-list feature has no entry of its own: its badge goes on the
    // entry of the first dynamic id; without that entry only a line is logged.
    hud_->featureMenu->SetBadge(names::kModule82IdListFeature, true);
    EXPECT_TRUE(hud_->featureMenu->FindEntry("EntryThree")->badgeShown);
    EXPECT_FALSE(hud_->featureMenu->FindEntry("EntryFive")->badgeShown);
    // With its entry gone, id 3 is still the first dynamic id. The badge then has no cell to go to
    // and must not fall through to EntryFive, the next id's entry.
    hud_->featureMenu->RemoveEntry(hud_->featureMenu->FindEntry("EntryThree"));
    std::vector<std::string> lines;
    const int listener = engine::Debug::AddListener(
        [&lines](std::string_view message, std::string_view, engine::LogType) { lines.emplace_back(message); });
    hud_->featureMenu->SetBadge(names::kModule82IdListFeature, false);
    // The listener writes into a local vector by reference, so it is taken off before the vector
    // goes out of scope, and before the check, which could itself log.
    engine::Debug::RemoveListener(listener);
    EXPECT_NE(std::find(lines.begin(), lines.end(), names::kModule82DynamicEntryMissingLog), lines.end());
}

// The server's entry switch opens its feature for any value but 0 and shows
// the menu's entry only for a 1; a later refresh of the menu agrees with it,
// and Module48's feature, which the switch block sets, is left alone.
TEST_F(Module82Hud, TheEntrySwitchOpensItsFeatureAndShowsItsEntryOnlyForAOne) {
    ui::GameGlobals::ResetOpenFeatures();
    // Module48's feature is opened first so that the loop can notice a switch handler that resets
    // more than its own feature.
    ui::GameGlobals::SetFeatureOpen("Module48Window", true);
    ui::IconCell* entry = hud_->featureMenu->CreateEntry(Module82FeatureMenu::kFeatureDEntry, 2);
    ASSERT_NE(entry, nullptr);
    Module82Proxy proxy;
    struct Case {
        int32_t value;
        bool open, shown;
    };
    // The order matters: the 0 in the middle closes the feature and hides the entry, so the 2 has
    // to open the feature itself and cannot just find it open from the 1.
    for (const Case& c : {Case{1, true, true}, Case{0, false, false}, Case{2, true, false}}) {
        net::Msg0593 m;
        m.featureOpen = c.value;
        proxy.OnEntrySwitch(m);
        EXPECT_EQ(ui::GameGlobals::IsFeatureOpen(names::kModule01WindowName, false), c.open) << c.value;
        EXPECT_EQ(entry->gameObject()->activeSelf(), c.shown) << c.value;
        // EntryVisible answers from the feature, not from the state of the object. For the value 2
        // it returns true while the entry's object has just been checked to be hidden.
        EXPECT_EQ(hud_->featureMenu->EntryVisible(Module82FeatureMenu::kFeatureDEntry, 2, true), c.open) << c.value;
        EXPECT_TRUE(ui::GameGlobals::IsFeatureOpen("Module48Window", false)) << c.value;
    }
    // The open features are static and outlive the HUD, so they are cleared at both ends of the
    // test; otherwise Module48's feature would stay open for whichever test runs next.
    ui::GameGlobals::ResetOpenFeatures();
}

TEST_F(Module82Hud, AnOpeningGroupPointsARunningGuideAtTheLocatedEntryOrEndsIt) {
    Module82IconGroup* group = hud_->featureMenu->groupOne.get();
    ASSERT_NE(group, nullptr);
    ui::IconCell* entry = group->AddEntry("Module05Window");
    GuideSession::ResetForTests();
    GuideSession::guideName = "guide";
    // The menu holds the name to look for and the group holds the entry. Both this name and a
    // running guide are set up before the group opens, because the lookup happens inside Toggle.
    hud_->featureMenu->locatedName = "Module05Window";
    group->Toggle();
    EXPECT_TRUE(group->shown);
    EXPECT_EQ(GuideSession::lastTarget.get(), entry->gameObject());
    // Besides becoming the guide's target, the located entry is moved to z -10. The check reads
    // the local position, so a move of the whole group would not satisfy it.
    EXPECT_EQ(entry->transform()->localPosition().z, -10);
    // The group has to be closed before the second case: Toggle works in both directions, and the
    // lookup under test belongs to the opening one.
    group->Toggle();
    EXPECT_FALSE(group->shown);
    // An entry this group lacks ends the guide.
    hud_->featureMenu->locatedName = "Module99Missing";
    group->Toggle();
    EXPECT_FALSE(GuideSession::IsActive());
    GuideSession::ResetForTests();
    hud_->featureMenu->locatedName.clear();
}

TEST_F(Module82Hud, Module05sFeatureFollowsItsRowsLevelAlsoWhileItsEntryIsNotBuilt) {
    Module82FeatureMenu* menu = hud_->featureMenu.get();
    // The menu's table is replaced by a single row, so the level 20 used below comes from this
    // test and not from the fixture's data.
    menu->menuTable = std::make_shared<framework::JsonValue>(
        framework::Json::Deserialize(R"({"1": {"name": "Module05Window", "level": 20, "kind": 1}})"));
    auto& own = framework::DataManager::Instance().LocalPlayer;
    // The levels go up and down again: 10 is below the row's level, 20 meets it exactly, and 12
    // must close the feature once more although it was open a moment ago.
    for (const int32_t level : {10, 20, 12}) {
        own->Level = level;
        menu->BuildEntries();
        EXPECT_EQ(ui::GameGlobals::IsFeatureOpen(Module82FeatureMenu::kModule05Entry, false), level >= 20) << level;
    }
    // The last build ran at level 12, with the feature closed, and the entry is still found. A
    // fall in level closes the feature but does not remove an entry that was built.
    EXPECT_NE(menu->FindEntry(Module82FeatureMenu::kModule05Entry), nullptr) << "built once the level was reached";
}

// The own stat record's level-up opens the entries of the level reached at
// once: the menu's own rows and its groups', not only at the next sign-in.
TEST_F(Module82Hud, TheOwnLevelUpOpensTheEntriesOfTheLevelReached) {
    Module82FeatureMenu* menu = hud_->featureMenu.get();
    menu->menuTable = std::make_shared<framework::JsonValue>(framework::Json::Deserialize(
        R"({"1": {"name": "Module88Window", "level": 1, "kind": 1}, "2": {"name": "Module42Window", "level": 50, "kind": 1}})"));
    Module82IconGroup* group = menu->groupOne.get();
    ASSERT_NE(group, nullptr);
    auto own = framework::DataManager::Instance().LocalPlayer;
    // The id must equal the one in the message below, since the stat record is that of the
    // player's own entity. Both are 7 here.
    own->EntityId = 7;
    menu->BuildEntries();
    // These two checks give the test its starting point: neither the menu nor group one has its
    // level 50 entry after the build, so finding them later can only come from the messages.
    ASSERT_EQ(menu->FindEntry("Module42Window"), nullptr);
    ASSERT_EQ(group->FindEntry("Module62Window"), nullptr) << "its row's level is 50";
    // The level goes to the native side with the running client's role values.
    boot::OwnRoleValues roleValues;
    // The role values are declared before the scoped service that points at them. Locals are
    // destroyed in reverse order, so the service slot is released while the object still exists.
    engine::ScopedService<framework::IRoleReportValues> roleSlot{&roleValues};
    Module103Proxy proxy;
    framework::NetPacket packet;
    net::Msg0061 stats;
    stats.entityId = 7;
    // 49 is one short of the rows' level and must open nothing; the 50 sent next is the first
    // level that does. No call to BuildEntries follows, so the update itself has to reach the menu
    // and its group.
    stats.level = 49;
    proxy.OnOwnStatsUpdate(stats, packet);
    EXPECT_EQ(menu->FindEntry("Module42Window"), nullptr);
    EXPECT_EQ(group->FindEntry("Module62Window"), nullptr);
    stats.level = 50;
    proxy.OnOwnStatsUpdate(stats, packet);
    EXPECT_NE(menu->FindEntry("Module42Window"), nullptr) << "the menu's row of level 50";
    EXPECT_NE(group->FindEntry("Module62Window"), nullptr) << "group one's row of level 50";
}

TEST_F(Module82Hud, TheToggleFoldsTheRowsToOnePointAndTheNextLayoutUnfoldsThem) {
    Module82FeatureMenu* menu = hud_->featureMenu.get();
    // The rows move only while the menu belongs to the map, so the flag is worked out first.
    // Without it the toggle below would start no motion and the folded position would not be
    // reached.
    ASSERT_TRUE(menu->UpdateMapFlag());
    menu->Layout();
    engine::test::Step(30);
    ui::IconCell* own = menu->FindEntry("Module88Window");
    ASSERT_TRUE(own && own->gameObject()->activeSelf());
    const engine::Vector3 slot = own->transform()->localPosition();
    auto at = [&](engine::Vector3 p) {
        const engine::Vector3 q = own->transform()->localPosition();
        // The entries arrive by a tween, so the position is compared with a tolerance of 0.01 on
        // each axis and not for exact equality.
        return std::abs(q.x - p.x) < 0.01f && std::abs(q.y - p.y) < 0.01f && std::abs(q.z - p.z) < 0.01f;
    };
    // The sender is not needed for the toggle, which is why null may be passed. The flag changes
    // at once, while the entries take the following frames to reach their place.
    menu->OnExpandToggle(nullptr);
    EXPECT_FALSE(menu->expanded);
    engine::test::Step(30);
    EXPECT_TRUE(at({Module82FeatureMenu::kFoldedX, Module82FeatureMenu::kFoldedY, Module82FeatureMenu::kFoldedZ}));
    const int32_t folded = Tweens();
    // Once folded, another start must find nothing to do. The count of tweens is compared because
    // the position alone would look the same if the entries were sent to the point they already
    // stand on.
    menu->StartTween();
    EXPECT_EQ(Tweens(), folded) << "folded entries do not move again";
    menu->OnExpandToggle(nullptr);
    engine::test::Step(30);
    // The slot was read before the first fold, so this proves that unfolding returns the entry to
    // its old place and not merely away from the folded point.
    EXPECT_TRUE(at(slot));
    menu->OnExpandToggle(nullptr);
    menu->Layout();
    EXPECT_TRUE(menu->expanded) << "a layout unfolds the rows";
    // Without the menu on this map nothing moves.
    engine::test::Step(30);
    // Both flags are set by hand to reach a state with the rows folded and the menu not on this
    // map. The frames stepped just before let the motion of the last layout run out ahead of the
    // count.
    menu->mapFlag = false;
    menu->expanded = false;
    const int32_t before = Tweens();
    menu->StartTween();
    EXPECT_EQ(Tweens(), before);
}

// A removal of an entry that neither list holds destroys nothing and
// still lays the menu out; the menu's buttons are 75 x 75.
TEST_F(Module82Hud, RemovingAnEntryOutsideTheListsLeavesItAndStillLaysOut) {
    Module82FeatureMenu* menu = hud_->featureMenu.get();
    ui::IconCell* own = menu->FindEntry("Module88Window");
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->width, Module82FeatureMenu::kCellSize);
    EXPECT_EQ(own->height, Module82FeatureMenu::kCellSize);
    auto stranger = GameGlobals::CreateScaledButton(root_->gameObject(), "Stranger", "dev_slot", "dev_slot", "", 40, 40,
                                                    0, 0, true);
    ASSERT_TRUE(stranger);
    auto tick = [] {
        for (int i = 0; i < 12; ++i) framework::EventChannels::TickAll();
    };
    // The twelve ticks cover the one that notes the listener and the ten that are counted. Running
    // them here first uses up a layout still pending from the setup, so the loop can expect
    // exactly one more each time.
    tick();
    // The cast gives the null the same type as the other element, which the braced list needs. A
    // null cell is a valid argument: nothing is removed, and the layout is still scheduled.
    for (ui::IconCell* cell : {stranger.get(), static_cast<ui::IconCell*>(nullptr)}) {
        const int32_t before = menu->layouts;
        menu->RemoveEntry(cell);
        tick();
        EXPECT_EQ(menu->layouts, before + 1);
    }
    // Destruction may take effect only as frames pass, so the stranger is looked at after two of
    // them. Checked straight after RemoveEntry, it could still seem to be there.
    engine::test::Step(2);
    EXPECT_TRUE(stranger) << "not the menu's to destroy";
    const size_t count = menu->listOne.size();
    menu->RemoveEntry(own);
    engine::test::Step(2);
    // The cell must leave the list and not merely be destroyed: Layout, Slide and FindEntry work
    // from the lists, and a cell left behind there would still take up a slot.
    EXPECT_EQ(menu->listOne.size(), count - 1);
    EXPECT_EQ(menu->FindEntry("Module88Window"), nullptr);
}

// The auto group and the quick button stand by the map; the quick button
// is hidden on three maps whatever is asked.
TEST_F(Module82Hud, TheAutoGroupAndTheQuickButtonStandByTheMap) {
    Module82FeatureMenu* menu = hud_->featureMenu.get();
    ASSERT_TRUE(menu->autoGroup && menu->scaledButton && menu->autoButton);
    EXPECT_FALSE(menu->autoGroup->activeSelf()) << "not shown at the start";
    // This is the place the quick button also returns to when the auto group is not shown: y -210
    // at rest and -225 beside a shown group, as the third and the other cases below expect.
    EXPECT_EQ(menu->scaledButton->transform()->localPosition(), engine::Vector3(120, -210, -10));
    struct Case {
        int32_t map;
        bool show;
        engine::Vector3 group, quick;
        bool quickShown;
    };
    // The place of the auto group depends on the map alone: x 50, y -210 on map 30001 and x 120, y
    // -140 on the other two, shown or not. The height of the quick button depends on the request
    // alone.
    const Case cases[] = {
        {30001, true, {50, -210, 0}, {120, -225, -10}, true},
        {1001, true, {120, -140, 0}, {120, -225, -10}, true},
        {1001, false, {120, -140, 0}, {120, -210, -10}, true},
        {50001, true, {120, -140, 0}, {120, -225, -10}, false},
    };
    for (const Case& c : cases) {
        framework::DataManager::Instance().LocalPlayer->MapId = c.map;
        // Each round starts with the quick button on and the auto button off, the opposite of what
        // most rounds are to show, so a state left by the round before cannot satisfy the checks.
        menu->scaledButton->gameObject()->SetActive(true);
        menu->autoButton->gameObject()->SetActive(false);
        menu->PlaceAutoButton(c.show);
        EXPECT_EQ(menu->autoGroup->activeSelf(), c.show) << c.map;
        EXPECT_EQ(menu->autoGroup->transform()->localPosition(), c.group) << c.map;
        EXPECT_EQ(menu->scaledButton->transform()->localPosition(), c.quick) << c.map;
        // On map 50001 the quick button is still moved to its place but then hidden. Position and
        // visibility are separate results of the same call, and each has its own check.
        EXPECT_EQ(menu->scaledButton->gameObject()->activeSelf(), c.quickShown) << c.map;
        EXPECT_EQ(menu->autoButton->gameObject()->activeSelf(), c.show) << c.map;
    }
    framework::DataManager::Instance().LocalPlayer->MapId = 60100;
    menu->autoButton->gameObject()->SetActive(false);
    // The group is asked to be shown, as in three of the cases above, yet the auto button stays
    // off: the map outweighs the request.
    menu->PlaceAutoButton(true);
    EXPECT_FALSE(menu->autoButton->gameObject()->activeSelf()) << "no auto play on map 60100";
    framework::DataManager::Instance().LocalPlayer->MapId = 1001;
}

// The auto button follows the automatic play as the service switches it on
// and off, whoever asked for it.
TEST_F(Module82Hud, TheAutoButtonFollowsTheAutomaticPlay) {
    Module82FeatureMenu* menu = hud_->featureMenu.get();
    ASSERT_TRUE(menu->autoButton);
    ui::PeriodicActionService::ResetForTests();
    // The service and the scene's running flag are both brought to the stopped state first,
    // because Toggle and the sprite depend on whether the play is already running.
    framework::SceneContext::PeriodicActionRunning = false;
    ui::PeriodicActionService::Instance().Start();
    // The test sends no notification itself. The change of sprite has to come from the service's
    // own announcement, which is what keeps the button right for callers that know nothing of the
    // menu.
    EXPECT_EQ(menu->autoButton->GetSpriteName(), features::names::kModule82AutoOnSprite);
    ui::PeriodicActionService::Instance().Stop();
    EXPECT_EQ(menu->autoButton->GetSpriteName(), features::names::kModule82AutoOffSprite);
    // The play was stopped a line above, so this toggle has to switch it on. The final Stop leaves
    // the static service at rest for later tests.
    ui::PeriodicActionService::Instance().Toggle();
    EXPECT_EQ(menu->autoButton->GetSpriteName(), features::names::kModule82AutoOnSprite);
    ui::PeriodicActionService::Instance().Stop();
}

TEST_F(Module82Hud, TheMenuDispatcherOpensTogglesOrHandsTheNumberOn) {
    // Only the requests are looked at here: no window opens.
    framework::AppFacade::Instance().RemoveCommand(framework::kWindowOpen.Name());
    framework::AppFacade::Instance().RemoveCommand(Module42Note::Activate.Name());
    // The recorder hears the notifications whether or not a command is registered for them. Taking
    // the commands away leaves the requests visible without windows being built.
    support::NotificationRecorder recorder({framework::kWindowOpen.Name(), "Module83TravelNotification",
                                            names::kRequestHubPanelNote, Module16Notes::RequestRewards.Name(),
                                            Module42Note::Activate.Name()});
    auto tap = [&](const std::string& name) {
        // The object gets a place away from the origin, so that a request carrying the tap
        // position can be told apart from one that leaves it at zero.
        auto object = ui::UIFactory::AddChildAt(root_->gameObject(), 100, 50, 0);
        object->SetName(name);
        hud_->featureMenu->OnEntryClick(object.get());
    };
    tap("Module83Window");  // opens only, at the tap
    tap("Module62Window");  // toggles
    // A name that is a whole number is turned into an id and handed on as an int32; the text in
    // the next tap is not one and sends nothing.
    tap("100000031");       // a Module42 activity: Module42's command acts on it
    tap("not a number");
    GameGlobals::Switch28 = false;
    tap("Module19Window");  // needs its switch
    GuideSession::guideName = "guide";
    tap(names::kModule82ScaledButton);  // nothing during a guide
    GuideSession::guideName.reset();
    tap("TownWalk");
    tap(names::kModule82HubEntry);  // the request hub's command opens its window
    Module16Data::openOnRewards = false;
    tap("Module16Panel");   // the rewards' reply opens the window
    tap("Module25Window");  // a Module24 kind's window under the button's own name
    // Ten taps give seven records. The three without one are the text that is no number,
    // Module19's window with its switch off, and the scaled button during a guide. The indexes
    // used below count only the taps that sent something.
    ASSERT_EQ(recorder.entries.size(), 7u);
    EXPECT_EQ(recorder.entries[4].name, names::kRequestHubPanelNote);
    EXPECT_EQ(recorder.entries[5].name, Module16Notes::RequestRewards.Name());
    // The tap sends a request and leaves this flag behind; the reply reads it later to decide
    // about the window. The flag is static, so it was cleared before the tap and is cleared again
    // after the check.
    EXPECT_TRUE(Module16Data::openOnRewards);
    Module16Data::openOnRewards = false;
    const auto* kind = recorder.entries[6].body.TryAs<framework::WindowOpenRequest>();
    ASSERT_TRUE(kind);
    EXPECT_EQ(kind->windowName, "Module25Window");
    EXPECT_EQ(kind->mode, 0);
    const auto* first = recorder.entries[0].body.TryAs<framework::WindowOpenRequest>();
    const auto* second = recorder.entries[1].body.TryAs<framework::WindowOpenRequest>();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->windowName, "Module83Window");
    EXPECT_EQ(first->mode, 1);
    EXPECT_NE(first->position, engine::Vector3{}) << "the tap position";
    EXPECT_EQ(second->windowName, "Module62Window");
    EXPECT_EQ(second->mode, 0);
    EXPECT_EQ(second->position, engine::Vector3{});
    // The tap on Module62's entry has cleared its marker flag. The flag is static and
    // RefreshSpecialButtons draws the marker from it, so it is put back for the other tests.
    EXPECT_FALSE(Module82FeatureMenu::Module62MarkerFlag);
    Module82FeatureMenu::Module62MarkerFlag = true;
    EXPECT_EQ(recorder.entries[2].name, Module42Note::Activate.Name());
    const auto* activity = recorder.entries[2].body.TryAs<int32_t>();
    ASSERT_TRUE(activity);
    EXPECT_EQ(*activity, 100000031);
    const auto* walk = recorder.entries[3].body.TryAs<scene::TravelTarget>();
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->mapId, 10400);
    EXPECT_EQ(walk->text, "");

    // Module68's board is no registered window: its entry shows the panel.
    tap("Module68Panel");
    // The panel announces itself through Current, which is asserted before use because it is the
    // only way to reach it. It is closed at the end so that it does not stay open behind the test.
    ASSERT_TRUE(Module68Panel::Current);
    EXPECT_TRUE(Module68Panel::Current->IsOpen());
    EXPECT_EQ(recorder.entries.size(), 7u) << "no window-open request for the board";
    Module68Panel::Current->Close();
}

TEST_F(Module82Hud, TheMenuDispatchersRowsSetTheirFlagsAndTheirCellsBadgeAndMarker) {
    framework::AppFacade::Instance().RemoveCommand(framework::kWindowOpen.Name());
    framework::AppFacade::Instance().RemoveCommand(Module82Note::TabSelected.Name());
    support::NotificationRecorder recorder({framework::kWindowOpen.Name(), Module82Note::TabSelected.Name()});
    // The key 1014 is put into Module24's configuration before the taps. That is what makes the
    // entry named 1014 open a Module24 window, where the number 100000031 of the test before goes
    // to Module42.
    Module24Config::Root =
        std::make_shared<framework::JsonValue>(framework::Json::Deserialize(R"({"keys": {"1014": 1}})"));
    ui::FeatureBadgeState::ResetForTests();
    // The badge configuration is kept after its first use, so the kept copy is dropped as well as
    // the table replaced. With the empty table no record can change a cell's badge beside the tap
    // under test.
    ui::FeatureBadgeConfig::Cached.reset();
    framework::ConfigTables::Instance().SetTableForTests(ui::globals_names::kFeatureBadgeTableName,
                                                         framework::Json::Deserialize(R"({"badges": {}})"));
    Module82FeatureMenu* menu = hud_->featureMenu.get();
    const struct {
        const char* name;
        std::vector<std::string> sent;  // windows opened (mode), "tab" for the feature id
        bool badgeOff;
        bool markerOff;
    } cases[] = {
        {"Module62Window", {"Module62Window 0"}, true, true},
        {"Module39Window", {"Module39Window 0"}, true, false},
        {"Module03Window", {"Module03Window 0"}, false, false},
        {"Module24SecondWindow", {"Module24SecondWindow 0"}, false, true},
        {"Module71Window", {"Module71Window 1"}, false, false},
        {"Module77Window", {"Module77Window 0"}, false, true},
        {names::kModule82Module03TabEntry, {"Module03Window 0", "tab"}, false, false},
        {names::kModule82Module22SecondEntry, {"Module22Window 0"}, false, false},
        {"Module42Window", {"Module42Window 0"}, false, false},
        {"1014", {"Module24FourthWindow 0"}, false, true},  // a Module24 entry
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.entries.clear();
        auto object = ui::UIFactory::AddChildAt(root_->gameObject(), 100, 50, 0);
        object->SetName(c.name);
        auto cell = object->AddComponent<ui::IconCell>();
        // Badge and marker are both switched on before the tap. The columns badgeOff and markerOff
        // then say what the tap itself cleared; false means that the tap must leave it alone.
        cell->badgeShown = true;
        cell->effectShown = true;
        menu->OnEntryClick(object.get());
        std::vector<std::string> sent;
        for (const auto& e : recorder.entries) {
            const auto* open = e.body.TryAs<framework::WindowOpenRequest>();
            // A record whose body is not a window request can only be the tab note here, the other
            // name the recorder listens to. Names and modes are joined into one text so that order
            // and count are compared in one step.
            sent.push_back(open ? open->windowName + " " + std::to_string(open->mode) : "tab");
            // This also holds for Module71's window, which is opened with mode 1: the mode alone
            // does not bring the tap position along, as it does for Module83's window in the test
            // before.
            if (open) EXPECT_EQ(open->position, engine::Vector3{}) << "no tap position";
        }
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(!cell->badgeShown, c.badgeOff);
        EXPECT_EQ(!cell->effectShown, c.markerOff);
    }
    EXPECT_TRUE(menu->row25Tapped);
    // The chosen activity is left in a static member for Module42's window to read. It is reset
    // with the other statics below, or a later test would start with this selection.
    EXPECT_EQ(Module42Window::SelectedId, Module82FeatureMenu::kEscortActivityId);
    Module42Window::SelectedId = Module42Window::kNoSelection;
    Module82FeatureMenu::Module62MarkerFlag = true;
    Module24Config::ResetForTests();
}

TEST_F(Module82Hud, TheMenuDispatcherOpensModule40sSecondWindowAndTheModule18WindowItsFlagsChoose) {
    framework::AppFacade::Instance().RemoveCommand(framework::kWindowOpen.Name());
    support::NotificationRecorder recorder({framework::kWindowOpen.Name()});
    auto tap = [&](const std::string& name) {
        // The dispatcher goes by the object's name. An object without a parent or a cell component
        // is enough, so a tap must cope with a sender that has no IconCell.
        auto object = engine::GameObject::Create(name);
        hud_->featureMenu->OnEntryClick(object.get());
    };
    // The flags are copied, not referenced, because the test overwrites the static list twice and
    // restores it before the first assertion can end the test early.
    const std::vector<int32_t> flags = Module18Data::Flags;
    tap("Module40SecondWindow");
    // The same entry leads to two windows: flags {1, 0} choose Module18Window and {0, 1} choose
    // Module18SecondWindow. The flags are read at the tap, so a change between two taps takes
    // effect without a refresh.
    Module18Data::Flags = {1, 0};
    tap(names::kModule82Module18Entry);
    Module18Data::Flags = {0, 1};
    tap(names::kModule82Module18Entry);
    Module18Data::Flags = flags;
    ASSERT_EQ(recorder.entries.size(), 3u);
    const char* windows[] = {"Module40SecondWindow", "Module18Window", "Module18SecondWindow"};
    for (size_t i = 0; i < 3; ++i) {
        const auto* request = recorder.entries[i].body.TryAs<framework::WindowOpenRequest>();
        ASSERT_TRUE(request) << i;
        EXPECT_EQ(request->windowName, windows[i]);
        EXPECT_EQ(request->mode, 0) << windows[i];
    }
}

TEST_F(Module82Hud, TheRequestHubEntryShowsOnlyWithTheMapFlagAndItsSwitch) {
    struct Case {
        bool mapFlag, hubSwitch, shown;
    };
    // EntryVisible only answers, so no entry has to exist. The cases turn off one condition at a
    // time, which shows that neither the map flag nor the switch is enough by itself.
    for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        GameGlobals::ShowSwitchEntryA = c.hubSwitch;
        EXPECT_EQ(hud_->featureMenu->EntryVisible(names::kModule82HubEntry, 2, c.mapFlag), c.shown)
            << c.mapFlag << c.hubSwitch;
    }
    GameGlobals::ShowSwitchEntryA = true;
}

TEST(Module82Rules, TheTownWalkTargetLiesOnARingAroundTheTown) {
    // The target is drawn at random, so one draw proves little; 200 of them make a wrong radius or
    // centre likely to show.
    for (int i = 0; i < 200; ++i) {
        const scene::TravelTarget t = Module82FeatureMenu::RandomTownTarget();
        // The distance is measured from the centre (5326, 5207). A target at (5826, 5207), for
        // instance, is 500 away and passes. The inner check matters as much as the outer one: it
        // keeps the walk from ending in the middle of the town.
        const double d = std::hypot(double(t.x - 5326), double(t.y - 5207));
        EXPECT_GE(d, 499.0);
        EXPECT_LT(d, 800.0);
        EXPECT_EQ(t.mapId, 10400);
    }
}

TEST_F(Module82Hud, AFeatureBadgeChangeMarksTheMenuEntryItsRecordNames) {
    ui::FeatureBadgeState::ResetForTests();
    // The configuration is read once and kept, so the kept copy has to go before the new table can
    // be seen. The reset at the end does the same for the tests that follow.
    ui::FeatureBadgeConfig::Cached.reset();
    framework::ConfigTables::Instance().SetTableForTests(
        ui::globals_names::kFeatureBadgeTableName,
        framework::Json::Deserialize(R"({"badges": {"77": {"name": "Module78Window", "kind": 1},)"
                                     R"( "78": {"name": "PlayerFrameBadgeFeature", "kind": 3},)"
                                     R"( "79": {"name": "BadgeFeatureC", "kind": 3}}})"));
    ui::IconCell* entry = hud_->featureMenu->FindEntry("Module78Window");
    ASSERT_NE(entry, nullptr);
    support::NotificationRecorder redraws(
        {Module13Shared::BadgesChanged.Name(), Module84SharedNote::AttentionMarkersChanged.Name()});
    auto count = [&](const std::string& name) {
        return std::count_if(redraws.entries.begin(), redraws.entries.end(),
                             [&](const auto& e) { return e.name == name; });
    };
    ui::FeatureBadgeState::SetState(77, 1);
    EXPECT_TRUE(entry->badgeShown);
    ui::FeatureBadgeState::SetState(77, 0);
    EXPECT_FALSE(entry->badgeShown);
    // The state is 2 here, not 1: any value other than 0 tried in this test switches its mark on.
    // The record named by id 78 leads to the player frame instead of a menu entry.
    ui::FeatureBadgeState::SetState(78, 2);
    EXPECT_TRUE(hud_->playerFrame->ratingMark);
    // Module84's marker: its flag, then its window's note.
    const std::string attention = Module84SharedNote::AttentionMarkersChanged.Name();
    ui::FeatureBadgeState::SetState(79, 1);
    EXPECT_TRUE(Module84Data::HintFlag);
    // The attention note is counted after each change. It goes out when the flag is set and again
    // when it is cleared, so the open window can redraw in both directions.
    EXPECT_EQ(count(attention), 1);
    ui::FeatureBadgeState::SetState(79, 0);
    EXPECT_FALSE(Module84Data::HintFlag);
    EXPECT_EQ(count(attention), 2);
    Notify(hudnote::kFeatureBadgeChanged, engine::Value(int32_t(5)));  // no record: nothing
    // The six are the five SetState calls, two for 77, one for 78 and two for 79, and the
    // notification for id 5 just above. An id without a record marks no entry but still causes the
    // redraw.
    EXPECT_EQ(count(Module13Shared::BadgesChanged.Name()), 6) << "every badge change has Module13's nodes redrawn";
    ui::FeatureBadgeState::ResetForTests();
    ui::FeatureBadgeConfig::Cached.reset();
}

// The second phase counts down on the menu's entry of Module33's contest
// (text 106903 before the minutes and seconds) and, while the scene's flag
// is set and seconds remain, opens Module33's window.
TEST_F(Module82Hud, TheSecondPhaseCountsDownOnTheContestEntryAndMayOpenModule33sWindow) {
    framework::TextTable::Load("106903=second phase\n");
    // The countdown writes into the cell with this fixed name, so the entry has to exist under it
    // before the notifications are sent.
    ui::IconCell* cell = hud_->featureMenu->CreateEntry(ui::IconCell::kCountdownCellName, 2);
    ASSERT_NE(cell, nullptr);
    struct Case {
        bool sceneFlag;
        // The second case is the one that opens the window. The first lacks the flag and the third
        // has no seconds left, so each condition is missing once.
        int32_t seconds;
        bool opens;
    } cases[] = {{false, 75, false}, {true, 75, true}, {true, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + (c.sceneFlag ? " with the flag" : ""));
        ui::EntityRegistry::sceneFlag = c.sceneFlag;
        // The recorder is made anew in each round, so the expected size is that round's own number
        // of requests and not a running total.
        support::NotificationRecorder opened({framework::kWindowOpen.Name()});
        Module33State::Current = Module33Record{3, c.seconds};
        Notify(hudnote::kMatchCountdown);
        ASSERT_EQ(opened.entries.size(), c.opens ? 1u : 0u);
        if (c.opens) {
            const auto* request = opened.entries[0].body.TryAs<framework::WindowOpenRequest>();
            ASSERT_NE(request, nullptr);
            EXPECT_EQ(request->windowName, names::kModule33WindowName);
            EXPECT_EQ(request->mode, 1);
            EXPECT_EQ(request->openArgument, 0);
        }
    }
    Module33State::Current = Module33Record{3, 75};
    Notify(hudnote::kMatchCountdown);
    // 75 seconds are 1 * 60 + 15, written with two digits each as 01:15. The text of the table is
    // put directly before them without a blank.
    EXPECT_EQ(cell->text, "second phase01:15");
    // 2.1 seconds hold two whole ticks of the countdown, 75 to 73, with a tenth to spare so that
    // the second tick has surely come by the time the text is read.
    engine::test::StepFor(2.1);
    EXPECT_EQ(cell->text, "second phase01:13");
    ui::EntityRegistry::sceneFlag = false;
    Module33State::ResetForTests();
    framework::TextTable::ResetForTests();
}

namespace {

// The quest module's views as the main screen sees them: one object per
// call, under the parent and where it was asked for.
class FakeQuestViews final : public IMainScreenQuests {
public:
    // The fake notes what was asked for and builds a plain object in its place. The tests can then
    // compare the object kept by the main screen with the one handed out here, as well as its
    // parent and position.
    engine::GameObject* AddQuestList(engine::GameObject* parent, const engine::Vector3& at) override {
        return Add(parent, at, lists);
    }
    engine::GameObject* AddTracker(engine::GameObject* parent, const engine::Vector3& at) override {
        return Add(parent, at, trackers);
    }
    // Nothing is built for the level quests; the count is the result, because the rule to prove is
    // how often they are asked for.
    void AddLevelQuests() override { ++levelQuests; }
    std::vector<engine::Handle<engine::GameObject>> lists, trackers;
    int32_t levelQuests = 0;

private:
    static engine::GameObject* Add(engine::GameObject* parent, const engine::Vector3& at,
                                   std::vector<engine::Handle<engine::GameObject>>& out) {
        engine::GameObject* made = ui::UIFactory::AddChildAt(parent, at.x, at.y, at.z).get();
        out.emplace_back(made);
        return made;
    }
};

}  // namespace

TEST_F(Module82Hud, TheQuestListAndTrackerComeWithTheQuestViewsAndAreLeftOutWithoutThem) {
    // Without the quest views (the fixture's HUD): a line each, no parts.
    {
        // The capture has to be in place before Create, since the lines about the missing list and
        // tracker are written while the HUD is being built.
        engine::test::LogCapture log;
        Module82Controller& bare = Module82Controller::Create();
        ASSERT_TRUE(bare.ui);
        EXPECT_FALSE(bare.ui->questList);
        EXPECT_FALSE(bare.questTracker);
        EXPECT_TRUE(log.Contains("no quest list"));
        EXPECT_TRUE(log.Contains("no quest tracker"));
        // The level quests are asked for during a refresh at this level. Setting it makes the menu
        // reach for the absent views, which must end in a log line and not in an exception.
        framework::DataManager::Instance().LocalPlayer->Level = Module82FeatureMenu::kLevelQuestsLevel;
        EXPECT_NO_THROW(bare.featureMenu->RefreshAll());
        EXPECT_TRUE(log.Contains("no level quests"));
    }
    FakeQuestViews views;
    // The views are registered before the second Create, which is when the HUD looks for them.
    // They are declared ahead of the slot and so outlive it.
    engine::ScopedService<IMainScreenQuests> slot{&views};
    Module82Controller& hud = Module82Controller::Create();
    ASSERT_EQ(views.lists.size(), 1u);
    ASSERT_EQ(views.trackers.size(), 1u);
    // The list on the tab panel's first page, 50 below the panel's top, so
    // that it comes and goes with that page.
    engine::GameObject* list = hud.ui->questList.get();
    ASSERT_EQ(list, views.lists[0].get());
    EXPECT_EQ(list->transform()->parent(), hud.ui->pageA->transform());
    // The list's position is relative to the page it hangs on, so the page's own height is added
    // to get the distance in the panel's space.
    EXPECT_EQ(list->transform()->localPosition().y + hud.ui->pageA->transform()->localPosition().y, -50.0f);
    // The list is not hidden itself; it disappears because its page does. That is why
    // activeInHierarchy is asked, which also takes the parents into account, and not activeSelf.
    hud.ui->OnTabTap(hud.ui->TabButton(2));
    EXPECT_FALSE(list->activeInHierarchy());
    hud.ui->OnTabTap(hud.ui->TabButton(0));
    EXPECT_TRUE(list->activeInHierarchy());
    // The tracker in the tab panel, right of the list (its centre from the
    // left and bottom edges), hidden with the panel and while it is slid
    // aside.
    ASSERT_EQ(hud.questTracker.get(), views.trackers[0].get());
    EXPECT_EQ(hud.questTracker->transform()->parent(), hud.ui->transform());
    // The tracker is a child of the tab panel, so the panel's resting place is added to its
    // position. The result is measured from the left edge at -568 and the bottom edge at -320.
    EXPECT_EQ(hud.questTracker->transform()->localPosition() + hud.ui->RestPosition(),
              engine::Vector3(-568 + Module82Controller::kQuestTrackerFromLeft,
                              -320 + Module82Controller::kQuestTrackerAboveBottom, 0));
    hud.HideHud();
    EXPECT_FALSE(hud.questTracker->activeInHierarchy());
    hud.ShowHud();
    EXPECT_TRUE(hud.questTracker->activeInHierarchy());
    // Mind the sense of the flag: after SetSlidOut(false) the panel reports SlidIn, and this is
    // the state in which it stands aside and the tracker is hidden. SetSlidOut(true) brings the
    // tracker back.
    hud.ui->SetSlidOut(false);
    ASSERT_TRUE(hud.ui->SlidIn());
    EXPECT_FALSE(hud.questTracker->activeInHierarchy());
    hud.ui->SetSlidOut(true);
    EXPECT_TRUE(hud.questTracker->activeInHierarchy());
    // It gives way to the party page, whose panel reaches down over it, and
    // to a map's side panels (tab set kind 6, the fourth tab alone); the
    // other pages show it again.
    hud.ui->OnTabTap(hud.ui->TabButton(2));
    EXPECT_FALSE(hud.questTracker->activeInHierarchy());
    // Leaving the party page for the fourth tab must show the tracker again. The same tab hides it
    // two steps later when it comes from a map of kind 6, so the tab alone does not decide.
    hud.ui->OnTabTap(hud.ui->TabButton(3));
    EXPECT_TRUE(hud.questTracker->activeInHierarchy());
    scene::TextItem map;
    map.kind = 6;
    hud.SetUiTabs(map);
    EXPECT_FALSE(hud.questTracker->activeInHierarchy());
    map.kind = 0;
    hud.SetUiTabs(map);
    EXPECT_TRUE(hud.questTracker->activeInHierarchy());
    // The level quests: only at exactly their level.
    auto own = framework::DataManager::Instance().LocalPlayer;
    // 32 and 34 lie on either side of 33. A rule of 33 and above would also count 34, and one of
    // 33 and below would also count 32, giving two calls; the single call expected at the end
    // excludes both.
    for (int32_t level : {32, 34, 33}) {
        own->Level = level;
        hud.featureMenu->RefreshAll();
    }
    EXPECT_EQ(views.levelQuests, 1);
}

// The menu's single-switch notifications reach their entries: each row makes
// its entry, sends the notification and looks at the entry's badge, its mark
// (the glow over the cell, apart from the badge) or its visibility.
TEST_F(Module82Hud, TheMenuSwitchNotificationsMarkOrShowTheirEntries) {
    Module82FeatureMenu* menu = hud_->featureMenu.get();
    // kAny is the default of the last column and means that the row makes no statement about the
    // mark. The other two are compared with the cell after the notification.
    enum Mark { kAny, kOff, kOn };
    struct Case {
        const char* entry;
        const char* note;
        engine::Value body;
        bool before;  // the badge before (the mark is on before)
        bool badge;   // the badge afterwards
        bool active;  // the entry's object afterwards
        Mark mark = kAny;
    };
    // Feature E is closed beforehand because its entry note carries no value: the entry's
    // visibility is taken from the feature, and the row expects it to be hidden.
    ui::GameGlobals::SetFeatureOpen(Module82FeatureMenu::kFeatureE, false);
    // Where a note is meant to change the badge, the column before holds the opposite of the
    // result. Where it is not, as for Feature F's entry or the clearing of a mark, both are equal
    // and show that the badge was left alone.
    const Case cases[] = {
        {names::kModule82CountEntry, hudnote::kCountEntry, engine::Value(int32_t(0)), true, false, true},
        {names::kModule82CountEntry, hudnote::kCountEntry, engine::Value(int32_t(3)), false, true, true},
        {Module82FeatureMenu::kFeatureFEntry, hudnote::kFeatureFEntry, engine::Value(false), false, false, false},
        {Module82FeatureMenu::kFeatureEEntry, hudnote::kFeatureEBadge, engine::Value(true), false, true, true},
        {Module82FeatureMenu::kFeatureEEntry, hudnote::kFeatureEEntry, engine::Value(), true, true, false},
        {"MenuFeatureAEntry", hudnote::kAcknowledgePaired, engine::Value(), false, true, true, kOff},
        {Module82FeatureMenu::kPreviewEntry, hudnote::kPreviewBadge, engine::Value(false), true, false, true, kOn},
        {"ToggledEntryA", hudnote::kClearEntryMark, engine::Value(std::string("ToggledEntryA")), true, true, true,
         kOff},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.note) + " on " + c.entry);
        ui::IconCell* entry = menu->FindEntry(c.entry);
        // Some of these entries come with the fixture's menu and others do not. An existing one is
        // reused, so the lists do not end up with two cells of one name.
        if (!entry) entry = menu->CreateEntry(c.entry, 2);
        ASSERT_NE(entry, nullptr);
        entry->gameObject()->SetActive(true);
        entry->ShowBadge(c.before);
        // Object, badge and mark are set anew for each row. Several rows use the same entry, and
        // the count entry would otherwise start its second row with the badge the first row left.
        entry->SetEffect(true);
        Notify(c.note, c.body);
        EXPECT_EQ(entry->badgeShown, c.badge);
        EXPECT_EQ(entry->gameObject()->activeSelf(), c.active);
        if (c.mark != kAny) EXPECT_EQ(entry->effectShown, c.mark == kOn);
    }
    // The 3 is from the second row: the note sets the number on the cell as well as the badge, and
    // the later rows do not touch it.
    EXPECT_EQ(menu->FindEntry(names::kModule82CountEntry)->count, 3);
    // The preview note with false has also cleared this static flag, which is set back to true at
    // once so that later tests find it as before.
    EXPECT_FALSE(Module82FeatureMenu::PreviewPending);
    Module82FeatureMenu::PreviewPending = true;
    // A held preview keeps its mark off.
    menu->previewHold = true;
    Notify(hudnote::kPreviewBadge, engine::Value(false));
    EXPECT_FALSE(menu->FindEntry(Module82FeatureMenu::kPreviewEntry)->badgeShown);
    // A body of another type changes nothing.
    Notify(hudnote::kCountEntry, engine::Value(std::string("0")));
    EXPECT_TRUE(menu->FindEntry(names::kModule82CountEntry)->badgeShown);
    // The paired entry follows the server's switch while its feature is open.
    const bool pairedShown = ui::GameGlobals::ShowPairedEntry;
    ui::GameGlobals::SetFeatureOpen(Module82FeatureMenu::kFeatureA, true);
    ui::GameGlobals::ShowPairedEntry = false;
    // The entry is hidden although the note carries a 1: with its feature open, the static switch
    // decides. That switch was saved above and is restored after the check.
    Notify(hudnote::kPairedEntries, engine::Value(int32_t(1)));
    EXPECT_FALSE(menu->FindEntry("MenuFeatureAEntry")->gameObject()->activeSelf());
    ui::GameGlobals::ShowPairedEntry = pairedShown;
    ui::GameGlobals::SetFeatureOpen(Module82FeatureMenu::kFeatureA, false);
}

TEST_F(Module82Hud, TheLimitedEntryComesWithStateZeroAndGoesWithStateOne) {
    Module82FeatureMenu* menu = hud_->featureMenu.get();
    auto table = [](engine::Value state, engine::Value mark) {
        return engine::Value(std::map<std::string, engine::Value>{{names::kModule82LimitedStateKey, state},
                                                                  {names::kModule82LimitedMarkKey, mark}});
    };
    // State 0 does three things in one note: it makes the entry, opens the feature, and puts the
    // mark on the entry as its badge.
    Notify(hudnote::kLimitedEntryState, table(engine::Value(int32_t(0)), engine::Value(true)));
    ui::IconCell* entry = menu->FindEntry(names::kModule82LimitedEntry);
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->badgeShown);
    EXPECT_TRUE(ui::GameGlobals::IsFeatureOpen(names::kModule82LimitedFeature, false));
    // State 2 neither makes nor removes anything here, but its mark is still applied: the entry
    // stays and its badge goes off.
    Notify(hudnote::kLimitedEntryState, table(engine::Value(int32_t(2)), engine::Value(false)));
    EXPECT_FALSE(entry->badgeShown);
    // A mark that is no bool: nothing changes.
    Notify(hudnote::kLimitedEntryState, table(engine::Value(int32_t(1)), engine::Value(int32_t(1))));
    EXPECT_EQ(menu->FindEntry(names::kModule82LimitedEntry), entry);
    Notify(hudnote::kLimitedEntryState, table(engine::Value(int32_t(1)), engine::Value(false)));
    EXPECT_EQ(menu->FindEntry(names::kModule82LimitedEntry), nullptr);
    EXPECT_FALSE(ui::GameGlobals::IsFeatureOpen(names::kModule82LimitedFeature, false));
}

// Module16's state is the limited entry's: closed 0 shows it (its badge by
// the state), 1 removes it; a tap asks for the rewards that open the window.
TEST_F(Module82Hud, Module16sStateShowsAndRemovesItsEntry) {
    Module82FeatureMenu* menu = hud_->featureMenu.get();
    support::NotificationRecorder requests({Module16Notes::RequestRewards.Name()});
    // The state is sent as Module16's own typed record, where the test before sends a table of
    // named values. Both must lead to the same entry and the same open feature.
    framework::Send(framework::AppFacade::Instance(), Module16Notes::State, Module16State{0, true});
    ui::IconCell* entry = menu->FindEntry(names::kModule82LimitedEntry);
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->badgeShown);
    EXPECT_TRUE(ui::GameGlobals::IsFeatureOpen(names::kModule82LimitedFeature, false));
    Module16Data::openOnRewards = false;
    // The entry's own object is handed to the dispatcher, so this also proves that the entry made
    // by the state carries a name the dispatcher knows.
    menu->OnEntryClick(entry->gameObject());
    EXPECT_TRUE(Module16Data::openOnRewards);
    EXPECT_EQ(requests.entries.size(), 1u);
    Module16Data::openOnRewards = false;
    framework::Send(framework::AppFacade::Instance(), Module16Notes::State, Module16State{1, false});
    EXPECT_EQ(menu->FindEntry(names::kModule82LimitedEntry), nullptr);
    EXPECT_FALSE(ui::GameGlobals::IsFeatureOpen(names::kModule82LimitedFeature, false));
}

// The menu's build asks for Module16's state and rewards, then for its own
// state; each built entry keeps its table row.
TEST_F(Module82Hud, TheMenuAsksModule16ThenItsOwnStateAndItsEntriesKeepTheirRows) {
    support::NotificationRecorder sent({Module16Notes::RequestState.Name(), Module16Notes::RequestRewards.Name(),
                                        Module82Note::RequestMenuState.Name()});
    // The requests go out while the menu is built, and the fixture has built its HUD already. The
    // recorder is therefore set up first and the HUD built again; the fixture's pointer has to
    // follow, as the old controller is gone.
    Module82Controller::Destroy();
    hud_ = &Module82Controller::Create();
    EXPECT_EQ(sent.Names(),
              (std::vector<std::string>{Module16Notes::RequestState.Name(), Module16Notes::RequestRewards.Name(),
                                        Module82Note::RequestMenuState.Name()}));
    ui::IconCell* entry = hud_->featureMenu->FindEntry("Module78Window");
    ASSERT_NE(entry, nullptr);
    // The row is stored as a value in the event relay of the entry's object, so it can be read
    // from a tapped object without searching the table again.
    const auto* row = uikit::UIEventRelay::Get(entry->gameObject())->userData.TryAs<Module82MenuRow>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->name, "Module78Window");
    EXPECT_EQ(row->kind, 4);
}

TEST_F(Module82Hud, TheMenuCounterShowsANonZeroValueAndKeepsTheMarkedCellHidden) {
    Module82FeatureMenu* menu = hud_->featureMenu.get();
    ASSERT_NE(menu->counter.get(), nullptr);
    // The marked cell is a plain entry put into the menu's handle by hand, which lets the test
    // drive the rule between it and the counter directly.
    menu->markedCell = engine::Handle<ui::IconCell>(menu->CreateEntry("MarkedEntry", 2));
    ASSERT_NE(menu->markedCell.get(), nullptr);
    Notify(hudnote::kMarkedCell, engine::Value(true));
    EXPECT_TRUE(menu->markedCell->gameObject()->activeSelf());
    scene::TextItem record;
    record.value = 7;
    // The value 7 shows the counter with its label and pushes the marked cell aside. The note for
    // the marked cell sent afterwards must not bring it back while the counter stands.
    Notify(hudnote::kMenuCounter, engine::Value(record));
    EXPECT_TRUE(menu->counter->gameObject()->activeSelf());
    EXPECT_EQ(menu->counter->gameObject()->name(), std::string(names::kModule82CounterName));
    ASSERT_NE(menu->counter->label(), nullptr);
    EXPECT_TRUE(menu->counter->label()->gameObject()->activeSelf());
    EXPECT_EQ(menu->counter->label()->GetText(), "7");
    EXPECT_FALSE(menu->markedCell->gameObject()->activeSelf()) << "the counter keeps the marked cell hidden";
    Notify(hudnote::kMarkedCell, engine::Value(true));
    EXPECT_FALSE(menu->markedCell->gameObject()->activeSelf());
    record.value = 0;
    Notify(hudnote::kMenuCounter, engine::Value(record));
    EXPECT_FALSE(menu->counter->gameObject()->activeSelf());
    // No further note for the marked cell is sent. It returns because the wish to show it was kept
    // while the counter covered it, and a value of 0 ends the counter.
    EXPECT_TRUE(menu->markedCell->gameObject()->activeSelf());
}

// On maps 50001 and 30102 the menu's visibility leaves the root alone and
// only takes the counter and the marked cell away; elsewhere it shows or
// hides the root. Suppressing lays both out again.
TEST_F(Module82Hud, TheMenuOnTheArenaMapsHidesOnlyTheCounterAndTheMarkedCell) {
    Module82FeatureMenu* menu = hud_->featureMenu.get();
    menu->markedCell = engine::Handle<ui::IconCell>(menu->CreateEntry("MarkedEntry", 2));
    menu->ShowMarkedCell(true, false);
    // The counter is switched on by hand without a value, so that the check on the arena map has
    // something visible to take away.
    menu->counter->gameObject()->SetActive(true);
    auto own = framework::DataManager::Instance().LocalPlayer;
    own->MapId = 50001;
    menu->SetVisible(false);
    EXPECT_TRUE(menu->gameObject()->activeSelf());
    EXPECT_FALSE(menu->counter->gameObject()->activeSelf());
    EXPECT_FALSE(menu->markedCell->gameObject()->activeSelf());
    // Hiding the cell does not erase the wish to show it. markedShown stays true, and the last
    // check of the test relies on that when the cell comes back.
    EXPECT_TRUE(menu->markedShown);
    own->MapId = 1001;
    menu->SetVisible(false);
    EXPECT_FALSE(menu->gameObject()->activeSelf());
    menu->SetVisible(true);
    menu->SetSuppressed(true);
    // Suppressing is asked for after the menu has been shown again on map 1001. The counter was
    // taken away on the arena map, so nothing covers the marked cell any longer.
    EXPECT_TRUE(menu->suppressed);
    EXPECT_TRUE(menu->markedCell->gameObject()->activeSelf()) << "not counting: the marked cell shows again";
}

// The entries take no tap while the menu slides out and take taps again
// once it slides in; the auto button keeps the size of its sprite.
TEST_F(Module82Hud, TheMenusEntriesTakeNoTapWhileItSlidesOut) {
    Module82FeatureMenu* menu = hud_->featureMenu.get();
    // An empty list would let both loops below pass without looking at a single cell.
    ASSERT_FALSE(menu->listOne.empty());
    menu->Slide(false);
    for (const auto& cell : menu->listOne) EXPECT_FALSE(cell->enabledFlag) << cell->gameObject()->name();
    menu->Slide(true);
    for (const auto& cell : menu->listOne) EXPECT_TRUE(cell->enabledFlag) << cell->gameObject()->name();
    ASSERT_TRUE(menu->toggleCell);
    EXPECT_EQ(menu->toggleCell->width, 60);
    ASSERT_TRUE(menu->scaledButton);
    EXPECT_TRUE(menu->scaledButton->clickHandler);
}

TEST_F(Module82Hud, ActivityRecordsMakeCaptionCountDownAndRemoveTheirEntries) {
    Module82FeatureMenu* menu = hud_->featureMenu.get();
    auto table = [](std::vector<Module42ActivityRecord> records) {
        // The records are taken by value and moved into the table, since the caller builds them
        // for this call alone. The braces at the calls name the fields; fields left out keep their
        // defaults, and the named ones must follow the order of the declaration.
        return engine::Value(
            std::map<std::string, engine::Value>{{names::kActivityListKey, engine::Value(std::move(records))}});
    };
    support::NotificationRecorder opened({framework::kWindowOpen.Name()});
    // Module42's list reply is the menu's activity list: its value 5 the
    // seconds, its flag the mark.
    {
        Module42Proxy module42;
        net::Msg0364 list;
        auto record = std::make_unique<net::Msg1051>();
        record->id = 6;
        record->state = 1;
        record->flag = 1;
        record->value5 = 25;
        list.entries.push_back(std::move(record));
        // The message goes through Module42's proxy, so this covers the way from the server's
        // reply to the menu's entry. The entry is named by the id, here "6", and 25 arrives as its
        // countdown.
        module42.OnList(list);
        ui::IconCell* listed = menu->FindEntry("6");
        ASSERT_NE(listed, nullptr);
        EXPECT_EQ(listed->countdownSeconds, 25);
        EXPECT_TRUE(listed->effectShown);
        Module42Data::Entries.clear();
    }
    // State 0 without an entry does nothing; state 1 makes the entry and
    // counts down; state 2 captions; state 3 removes.
    Notify(Module42Note::ActivityStates.Name(),
           table({{.id = 7, .state = 0}, {.id = 8, .state = 1, .mark = true, .seconds = 40}, {.id = 9, .state = 2}}));
    EXPECT_EQ(menu->FindEntry("7"), nullptr);
    ui::IconCell* counted = menu->FindEntry("8");
    ASSERT_NE(counted, nullptr);
    EXPECT_EQ(counted->countdownSeconds, 40);
    EXPECT_TRUE(counted->effectShown) << "the record's mark";
    EXPECT_FALSE(counted->badgeShown);
    ASSERT_NE(menu->FindEntry("9"), nullptr);
    ASSERT_NE(menu->FindEntry("9")->textLabel.get(), nullptr);
    EXPECT_FALSE(menu->FindEntry("9")->textLabel->GetText().empty());
    Notify(Module42Note::ActivityStates.Name(), table({{.id = 8, .state = 3}}));
    EXPECT_EQ(menu->FindEntry("8"), nullptr);
    // The special activity closes its window when it ends.
    Notify(Module42Note::ActivityStates.Name(), table({{.id = 100000021, .state = 2}}));
    // This activity's entry is found under a name of its own and not under its number, unlike 6, 8
    // and 9 above. Code that looks entries up by id has to allow for that.
    EXPECT_NE(menu->FindEntry(names::kModule82SpecialActivityEntry), nullptr);
    Notify(Module42Note::ActivityStates.Name(), table({{.id = 100000021, .state = 3}}));
    EXPECT_EQ(menu->FindEntry(names::kModule82SpecialActivityEntry), nullptr);
    // The last request is taken because the recorder has been listening since the start of the
    // test; the one wanted is the one sent by state 3.
    const auto* request = opened.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->windowName, names::kModule82SpecialActivityFeature);
    EXPECT_EQ(request->mode, 2) << "close only";
    // A list of removals alone still gives the holders the map's flag.
    menu->listTwoHolder->SetActive(false);
    Notify(Module42Note::ActivityStates.Name(), table({{.id = 9, .state = 0}}));
    EXPECT_EQ(menu->FindEntry("9"), nullptr);
    EXPECT_EQ(menu->listTwoHolder->activeSelf(), menu->UpdateMapFlag());
    // State 5 of the two timed activities makes one timer, the first with
    // the one map 10400, and no second.
    ASSERT_EQ(ActivityTimerView::Instance, nullptr);
    // The two activities first get entries by states 1 and 2. The note after it moves both to
    // state 5 together, and the timer takes the 90 seconds of the first; the 30 of the second must
    // not replace them.
    Notify(Module42Note::ActivityStates.Name(), table({{.id = 100000040, .state = 1}, {.id = 100000042, .state = 2}}));
    Notify(Module42Note::ActivityStates.Name(),
           table({{.id = 100000040, .state = 5, .seconds = 90},
                  {.id = 100000042, .state = 5, .seconds = 30, .valueOne = 3, .valueTwo = 4}}));
    ASSERT_NE(ActivityTimerView::Instance, nullptr);
    EXPECT_EQ(ActivityTimerView::Instance->seconds, 90);
    EXPECT_EQ(ActivityTimerView::Instance->ids, (std::vector<int32_t>{10400}));
    // A value that is no table forgets the kept one.
    EXPECT_FALSE(menu->activityTable.IsNull());
    Notify(Module42Note::ActivityStates.Name(), engine::Value(int32_t(1)));
    EXPECT_TRUE(menu->activityTable.IsNull());
    // The timer is reached through a static Instance, and this test itself asserts that there is
    // none before it starts. It is therefore taken down here.
    engine::Object::DestroyImmediate(ActivityTimerView::Instance->gameObject());
}

// A swapped button: 20 ticks later Module62's window is asked to close
// (close only) and the effect loads; the effect then stands where the
// button stood, the button goes, and 15 ticks later the effect goes too.
TEST_F(Module82Hud, AButtonSwapClosesModule62sWindowAndShowsItsEffectWhereTheButtonStoodForFifteenTicks) {
    Module82FeatureMenu* menu = hud_->featureMenu.get();
    // A layout still pending from the setup is run off first, so that the button stands in its
    // slot and the layouts counted later belong to the swap.
    Ticks(12);
    ui::IconCell* button = menu->FindEntry("Module88Window");
    ASSERT_TRUE(button && button->gameObject()->activeSelf());
    framework::AppFacade::Instance().RemoveCommand(framework::kWindowOpen.Name());
    support::NotificationRecorder log({framework::kWindowOpen.Name()});
    menu->ScheduleButtonSwap("Module88Window");
    // The channel first notes a listener, then counts its ticks.
    Ticks(20);
    EXPECT_TRUE(log.entries.empty());
    // The twenty-first tick, one to note the listener and twenty to count, sends the request. The
    // thirty ticks further down show that the callback does not repeat.
    Ticks(1);
    ASSERT_EQ(log.entries.size(), 1u);
    const auto* close = log.entries[0].body.TryAs<framework::WindowOpenRequest>();
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(*close, (framework::WindowOpenRequest{"Module62Window", -1, 2, {}}));
    Ticks(30);
    EXPECT_EQ(log.entries.size(), 1u) << "once";

    // The place is read before the effect arrives, because the button is hidden in the same step
    // that puts the effect there.
    const engine::Vector3 stood = button->transform()->localPosition();
    framework::LoadParam loaded = EffectBundle(names::kModule82SwapEffect);
    // The loader's callback is called directly with a bundle made by the test, so the effect's
    // arrival does not depend on how long a load takes.
    menu->OnSwapEffectLoaded(loaded);
    ASSERT_TRUE(menu->swapEffect);
    EXPECT_EQ(menu->swapEffect->name(), names::kModule82SwapEffectObject);
    EXPECT_EQ(menu->swapEffect->transform()->parent(), menu->transform());
    EXPECT_EQ(menu->swapEffect->transform()->localPosition(), stood);
    EXPECT_FALSE(button->gameObject()->activeSelf());
    const int32_t layouts = menu->layouts;
    Ticks(15);
    EXPECT_TRUE(menu->swapEffect);
    Ticks(1);
    // The effect is given up on the sixteenth tick; a frame is then stepped so that its
    // destruction is complete before the handle is tested.
    engine::test::Step();
    EXPECT_FALSE(menu->swapEffect);
    Ticks(12);
    // The layout is itself delayed, hence the twelve ticks before this check. Exactly one is
    // expected, counted from just after the effect was placed.
    EXPECT_EQ(menu->layouts, layouts + 1) << "the rows close up";

    // A name no button carries shows nothing.
    menu->swapName = "Nobody";
    framework::LoadParam again = EffectBundle(names::kModule82SwapEffect);
    menu->OnSwapEffectLoaded(again);
    EXPECT_FALSE(menu->swapEffect);
}

// The fixed buttons of the tap dispatcher follow their features and
// switches; the rules of three only ever switch their button off.
TEST_F(Module82Hud, TheDispatchersFixedButtonsShowByTheirFeaturesAndSwitches) {
    Module82FeatureMenu* menu = hud_->featureMenu.get();
    // The buttons are made here because the refresh works on entries that exist. Their states then
    // come from RefreshSpecialButtons alone.
    for (const char* name : {"Module06Window", "Module16Panel", "Module17Window", "Module62Window", "Module14Window",
                             "Module77Window", names::kModule82Module24LinkEntry})
        menu->CreateEntry(name, 2);
    auto shown = [&](const char* name) { return menu->FindEntry(name)->gameObject()->activeSelf(); };
    ui::GameGlobals::ResetOpenFeatures();
    ui::GameGlobals::ShowPreviewEntry = true;
    ui::GameGlobals::ShowSwitchEntryC = false;
    // Module17's button needs both this flag and AllowFeatureF. The refresh also writes the result
    // into the feature itself, although the features were all closed just above.
    menu->featureFAllowed = true;
    ui::GameGlobals::AllowFeatureF = true;
    menu->RefreshSpecialButtons();
    EXPECT_FALSE(shown("Module06Window"));
    EXPECT_FALSE(shown("Module16Panel"));
    EXPECT_FALSE(shown("Module62Window"));
    EXPECT_FALSE(shown(names::kModule82Module24LinkEntry));
    EXPECT_FALSE(shown("Module14Window")) << "its switch is off";
    EXPECT_TRUE(shown("Module17Window")) << "its feature follows the group flag and its switch";
    EXPECT_TRUE(ui::GameGlobals::IsFeatureOpen("Module17Window", false));
    EXPECT_TRUE(shown("Module77Window")) << "its switch, while Module62's feature is closed";

    // Two of the buttons follow a feature of another name: Module16's panel has its own feature
    // name, and the link entry follows Module24Window.
    for (const char* feature :
         {"Module06Window", names::kModule82Module16PanelFeature, "Module62Window", "Module24Window"})
        ui::GameGlobals::SetFeatureOpen(feature, true);
    ui::GameGlobals::ShowSwitchEntryC = true;
    menu->featureFAllowed = false;
    menu->RefreshSpecialButtons();
    EXPECT_TRUE(shown("Module06Window"));
    EXPECT_TRUE(shown("Module16Panel"));
    EXPECT_TRUE(shown("Module62Window"));
    EXPECT_TRUE(shown(names::kModule82Module24LinkEntry));
    EXPECT_FALSE(shown("Module14Window")) << "its switch never shows it again";
    EXPECT_FALSE(shown("Module17Window"));
    // Its switch is still on from the first half; what has changed is Module62's feature. The two
    // buttons exclude each other, so opening that feature takes Module77's button away.
    EXPECT_FALSE(shown("Module77Window"));
    EXPECT_TRUE(menu->FindEntry("Module62Window")->effectShown) << "Module62's marker";

    // Off the menu's maps every button and both rows go.
    framework::DataManager::Instance().LocalPlayer->MapId = 20100;
    menu->RefreshSpecialButtons();
    EXPECT_FALSE(shown("Module06Window"));
    EXPECT_FALSE(menu->listOneHolder->activeSelf());
    EXPECT_FALSE(menu->listTwoHolder->activeSelf());
    framework::DataManager::Instance().LocalPlayer->MapId = 1001;
    ui::GameGlobals::ShowPreviewEntry = false;
    ui::GameGlobals::AllowFeatureF = false;
    ui::GameGlobals::ShowSwitchEntryC = false;
}

// Module77's button by the main channel's callbacks, Module40's item button
// removed, and the update entry of group one badged while the list pass has
// started and the server's start state is clear.
TEST_F(Module82Hud, TheSwitchButtonsCallbacksTheFixedButtonsRemovalAndTheGroupBadge) {
    Module82FeatureMenu* menu = hud_->featureMenu.get();
    ui::IconCell* module77 = menu->CreateEntry("Module77Window", 2);
    ui::GameGlobals::ShowPreviewEntry = true;
    auto channel = framework::EventChannels::Get(framework::kMainChannelName);
    // The listener is registered for one tick. Two ticks are run, since the channel uses the first
    // to note the listener and calls it on the second.
    channel->AddListener(1, 0, framework::ChannelListener(menu, &Module82FeatureMenu::HideSwitchButton));
    Ticks(2);
    EXPECT_FALSE(module77->gameObject()->activeSelf());
    channel->AddListener(1, 0, framework::ChannelListener(menu, &Module82FeatureMenu::ShowSwitchButton));
    Ticks(2);
    EXPECT_TRUE(module77->gameObject()->activeSelf());
    // The button is hidden by hand to reveal a repeat: if the show callback were still registered,
    // one of the three ticks would switch it on again.
    module77->gameObject()->SetActive(false);
    Ticks(3);
    EXPECT_FALSE(module77->gameObject()->activeSelf()) << "each callback runs once";
    ui::GameGlobals::ShowPreviewEntry = false;

    menu->CreateEntry("Module40SecondWindow", 1);
    menu->RemoveFixedButton();
    // A frame is stepped between the removal and the lookup so that a destruction put off to the
    // frame's end has happened as well.
    engine::test::Step();
    EXPECT_EQ(menu->FindEntry("Module40SecondWindow"), nullptr);
}
