// Module03's side panel on the main screen: the kind by the map, the rows,
// the mode buttons and their strip, the arrow, the go button, and the
// other features' panels it takes in.
#include "Module03TestFixture.h"
#include "features/module03/Module03PlaceCell.h"
#include "features/module03/Module03SidePanel.h"

namespace {

// Runs Module03's side panel on a holder object and checks its rows, modes, sliding, travel and
// the panels it borrows. A test usually stores tracked entries first and then calls Open, which
// steps the frames in which the panel builds from the shared records and the current map. The map
// text, NewsFlag and tracked lists are shared state, so a test that needs another map sets it
// before Open. The fixture destroys the holder in TearDown, and a test that removes it earlier
// empties the handle itself.
class Module03SideTest : public Module03Test {
protected:
    void SetUp() override {
        Module03Test::SetUp();
        // Map 40103 yields kind 3 whatever was remembered, the kind whose rows the tests list. It
        // is set after the base SetUp and before any panel is built.
        framework::SceneMath::MapIdText = "40103";
    }
    void TearDown() override {
        // The holder goes before the base TearDown, while the records and the engine are still up
        // for the panel's own cleanup.
        if (host) engine::Object::DestroyImmediate(host.get());
        framework::SceneMath::MapIdText = framework::SceneMath::kDefaultMapIdText;
        Module03SidePanel::NewsFlag = false;
        Module03Test::TearDown();
    }
    // Tracked entries of kind 3 (tab 4), each with a place.
    static std::vector<Module03Entry> Tracked(std::vector<std::pair<int32_t, int64_t>> idAndFlag) {
        std::vector<Module03Entry> list;
        for (auto [id, flag] : idAndFlag) {
            Module03Entry e = Entry(id, 4, flag);
            e.Position = std::array<int32_t, 2>{10, 20};
            e.Seconds = 2;
            list.push_back(e);
        }
        return list;
    }
    Module03SidePanel* Open() {
        host = engine::GameObject::Create("Side");
        // The layer is set before the panel builds in the frames below, so the objects it creates
        // can take it over.
        host->SetLayer(kHolderLayer);
        auto side = host->AddComponent<Module03SidePanel>();
        // The panel builds on its first frame, its mode strip on the next.
        engine::test::Step(2);
        // The pointer does not own the panel: it is valid only as long as the holder lives.
        return side.get();
    }
    static constexpr int kHolderLayer = 5;
    engine::Handle<engine::GameObject> host;
};

}  // namespace

TEST_F(Module03SideTest, TheMapDecidesTheKind) {
    // Maps 40103 and 40113 give 3 and map 40104 gives 4, overriding the remembered kind: 40113
    // with 4 remembered still gives 3. Other maps keep what was remembered, so 10400 with 2 gives
    // 2.
    for (auto [map, remembered, kind] : std::vector<std::tuple<int32_t, int32_t, int32_t>>{
             {40103, 0, 3}, {40113, 4, 3}, {40104, 3, 4}, {40104, 0, 4}, {10400, 2, 2}, {0, 0, 0}})
        EXPECT_EQ(Module03SidePanel::KindForMap(map, remembered), kind) << map;
}

TEST_F(Module03SideTest, RowsRebuildOnlyWhenAnEndFlagChangesAndSevenEntriesDrag) {
    Module03Data& d = Module03Data::Instance();
    // Stored before Open, because the panel makes its first rows from the tracked list while it
    // builds.
    d.StoreTrackList(Tracked({{1, 0}, {2, 0}}));
    Module03SidePanel* side = Open();
    ASSERT_EQ(Module03SidePanel::Current(), side);
    ASSERT_EQ(side->places.size(), 2u);
    EXPECT_FALSE(side->dragEnabled);
    // The list creates its cells over several frames, so they can be counted only after these have
    // run.
    features::test::Frames(features::test::ListBuildFrames(2));
    // The rows draw with the holder's camera: every object of the frame is
    // on the holder's layer, not the default one.
    auto cells = side->list->ContentObject()->GetComponentsInChildren<Module03PlaceCell>(true);
    ASSERT_EQ(cells.size(), 2u);
    for (const auto& cell : cells) EXPECT_EQ(cell->gameObject()->layer(), kHolderLayer);
    EXPECT_EQ(side->modeButtons[0]->gameObject()->layer(), kHolderLayer);

    // The first refresh rebuilds; a list with the same ids and flags (one
    // more entry) does not, a changed flag does.
    side->RefreshFromTracked();
    // Clearing first leaves the list stored next as the only tracked one.
    d.ClearTrackLists();
    d.StoreTrackList(Tracked({{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}}));
    side->RefreshFromTracked();
    // Ids 1 and 2 still carry flag 0, so the five new ids alone leave the two old rows standing.
    // Dragging is decided separately, by the seven entries.
    EXPECT_EQ(side->places.size(), 2u);
    EXPECT_TRUE(side->dragEnabled) << "seven entries drag even without a rebuild";
    d.ClearTrackLists();
    // Id 1 goes from flag 0 to 5, which triggers the rebuild, and all six entries become rows.
    d.StoreTrackList(Tracked({{1, 5}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}));
    side->RefreshFromTracked();
    EXPECT_EQ(side->places.size(), 6u);
    EXPECT_FALSE(side->dragEnabled) << "six do not";

    // An entry without a place gets no row.
    d.ClearTrackLists();
    // Flag 9 replaces id 1's earlier 5. Without that change nothing would be rebuilt, six rows
    // would remain and the missing place would go untested.
    auto list = Tracked({{1, 9}, {2, 0}});
    list[1].Position.reset();
    d.StoreTrackList(list);
    side->RefreshFromTracked();
    EXPECT_EQ(side->places.size(), 1u);
}

// Each mode button shows its own sprite of the development skin.
TEST_F(Module03SideTest, EachModeButtonHasASpriteOfItsOwn) {
    auto skin = ui::SkinAtlas::LoadDevSkin(DEVDATA_DIR);
    ASSERT_TRUE(skin);
    uikit::UISpriteAtlas* before = ui::UIAssets::GetAtlasA();
    // The skin is made current before Open, so the buttons are built while it is in use.
    ui::UIAssets::SetAtlasA(skin.get());
    Module03SidePanel* side = Open();
    const char* sprites[] = {n::kModule03SideModeSprite0, n::kModule03SideModeSprite1, n::kModule03SideModeSprite2,
                             n::kModule03SideModeSprite3};
    for (size_t m = 0; m < 4; ++m) {
        ASSERT_TRUE(side->modeButtons[m]) << m;
        EXPECT_EQ(side->modeButtons[m]->GetSpriteName(), sprites[m]) << m;
    }
    // The atlas is shared by all UI code, so the previous one is put back for later tests.
    ui::UIAssets::SetAtlasA(before);
}

// The mode buttons sit on a clipped strip that drags sideways only, from
// any of its buttons (the strip's own collider is off). The strip's box
// keeps its clip region to its own size from its first frame on.
TEST_F(Module03SideTest, TheModeButtonsSitOnASidewaysStripThatEachButtonDrags) {
    Module03SidePanel* side = Open();
    ASSERT_TRUE(side->scroller && side->scroller->clipPanel && side->scroller->dragPanel);
    EXPECT_EQ(side->scroller->transform()->localPosition(), engine::Vector3(20, 103, 0));
    // The scale multiplies the drag on each axis: 1 keeps the sideways part, 0 cancels the
    // vertical one.
    EXPECT_EQ(side->scroller->dragPanel->axisScale, engine::Vector3(1, 0, 0));
    ASSERT_TRUE(side->scroller->dragCollider);
    EXPECT_FALSE(side->scroller->dragCollider->enabled());
    for (size_t m = 0; m < 4; ++m) {
        ASSERT_TRUE(side->modeButtons[m]) << m;
        EXPECT_EQ(side->modeButtons[m]->transform()->parent(), side->scroller->clipPanel->transform()) << m;
        // This component passes a button's drag on to a panel. It must name the strip's own drag
        // panel, or dragging from that button would not move the strip.
        auto forward = side->modeButtons[m]->gameObject()->GetComponent<uikit::UILegacyDragContents>();
        ASSERT_TRUE(forward) << m;
        EXPECT_EQ(forward->dragPanel.get(), side->scroller->dragPanel.get()) << m;
    }
    // Shown again, the buttons shift by a pixel, and back the next time.
    const float built = side->modeButtons[0]->transform()->localPosition().x;
    host->SetActive(false);
    host->SetActive(true);
    // The first showing again lands on the built position; only the second moves a pixel. The last
    // button goes from 152 to 153 accordingly.
    EXPECT_EQ(side->modeButtons[0]->transform()->localPosition().x, built);
    EXPECT_EQ(side->modeButtons[3]->transform()->localPosition().x, 152);
    host->SetActive(false);
    host->SetActive(true);
    EXPECT_EQ(side->modeButtons[0]->transform()->localPosition().x, built + 1);
    EXPECT_EQ(side->modeButtons[3]->transform()->localPosition().x, 153);
}

TEST_F(Module03SideTest, TheArrowSlidesTheFrameAwayAndBackAndModesDimTheOtherButtons) {
    Module03SidePanel* side = Open();
    ASSERT_TRUE(side->root && side->arrow);
    EXPECT_EQ(side->root->transform()->localPosition(), engine::Vector3(-473, -18, 0));
    // Before any SetMode call the dimmed alpha is 100/255, about 0.392, whereas SetMode dims to
    // 0.39. The two are too far apart for a float comparison to accept one for the other.
    EXPECT_FLOAT_EQ(side->modeButtons[1]->GetAlpha(), 100.0f / 255.0f);
    side->ToggleSlide();
    // Half a second lets the slide finish, so the positions compared are end points and not some
    // point on the way.
    engine::test::StepFor(0.5);
    EXPECT_EQ(side->root->transform()->localPosition(), engine::Vector3(-746, -18, 0));
    // The arrow travels a shorter way than the frame: 218 units from -320 to -538, against 273
    // from -473 to -746. Their heights stay the same.
    EXPECT_EQ(side->arrow->gameObject()->transform()->localPosition(), engine::Vector3(-538, 85, 0));
    side->ToggleSlide();
    engine::test::StepFor(0.5);
    EXPECT_EQ(side->root->transform()->localPosition(), engine::Vector3(-473, -18, 0));
    EXPECT_EQ(side->arrow->gameObject()->transform()->localPosition(), engine::Vector3(-320, 85, 0));

    side->SetMode(2);
    // The background belongs to mode 0 only, so leaving that mode hides it and returning shows it.
    EXPECT_FALSE(side->background->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(side->modeButtons[2]->GetAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(side->modeButtons[0]->GetAlpha(), 0.39f);
    side->SetMode(0);
    EXPECT_TRUE(side->background->gameObject()->activeSelf());

    Module03SidePanel::NewsFlag = true;
    // Changing NewsFlag does nothing by itself: the badge follows at the next RefreshBadge, which
    // drops the object when the flag is off.
    side->RefreshBadge();
    ASSERT_TRUE(side->newsBadge);
    Module03SidePanel::NewsFlag = false;
    side->RefreshBadge();
    EXPECT_FALSE(side->newsBadge);
}

TEST_F(Module03SideTest, AnotherKindBuildsNoListAndGoingClearsTheTrackedLists) {
    // Overrides the fixture's map before Open. This map has no kind of its own, so the panel
    // builds no list although an entry is tracked.
    framework::SceneMath::MapIdText = "10400";
    Module03Data::Instance().StoreTrackList(Tracked({{1, 0}}));
    Module03SidePanel* side = Open();
    EXPECT_FALSE(side->list);
    side->RefreshFromTracked();
    EXPECT_TRUE(side->places.empty());
    // One and a half seconds is long enough to include a once-a-second tick.
    engine::test::StepFor(1.5);  // the tick has no list to count down
    // Plain destruction, without Teardown or GiveBackAndRemove, must also clear the current panel
    // and the tracked lists.
    engine::Object::DestroyImmediate(host.get());
    host = {};
    EXPECT_EQ(Module03SidePanel::Current(), nullptr);
    // Index 4 is the tab that Tracked gives its entries.
    EXPECT_TRUE(Module03Data::Instance().TrackedByKind()[4].empty());
}

TEST_F(Module03SideTest, TheGoButtonOfTheTwoMapsTravelsToTheFixedPlaceOnceTheAutomaticPlayStops) {
    engine::Handle<engine::GameObject> screen = engine::GameObject::Create("Screen");
    screen->SetLayer(kHolderLayer);
    // Open is not used here, because the holder needs a parent before the panel builds and picks
    // the place of its button.
    host = engine::GameObject::Create("Side");
    host->SetLayer(kHolderLayer);
    host->transform()->SetParent(screen->transform(), false);
    Module03SidePanel* side = host->AddComponent<Module03SidePanel>().get();
    engine::test::Step(1);
    ASSERT_TRUE(side->goButton);
    EXPECT_EQ(side->goButton->transform()->parent(), screen->transform()) << "without a main screen, by the holder";
    {
        // With the main screen's root, the button hangs there whatever holds the panel.
        engine::Handle<engine::GameObject> mainRoot = engine::GameObject::Create("MainRoot");
        // The button's parent is chosen while the panel builds, so the root is set before the
        // second panel gets its frame.
        ui::GameObjectUtil::SetSlot18(mainRoot.get());
        auto other = engine::GameObject::Create("Corner");
        auto second = other->AddComponent<Module03SidePanel>();
        engine::test::Step(1);
        ASSERT_TRUE(second->goButton);
        EXPECT_EQ(second->goButton->transform()->parent(), mainRoot->transform());
        EXPECT_EQ(second->goButton->transform()->localPosition(), engine::Vector3(-44, -164, 0));
        engine::Object::DestroyImmediate(other.get());
        engine::Object::DestroyImmediate(mainRoot.get());
        // Cleared so that nothing later reads the root destroyed just above.
        ui::GameObjectUtil::SetSlot18(nullptr);
    }

    // The pending journey is static and could be left from elsewhere; it has to be empty for the
    // checks below to mean anything.
    ui::AutoTravel::pendingRequest.reset();
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->MapId = 40103;
    framework::DataManager::Instance().LocalPlayer = own;
    // With the automatic play running, the journey cannot start at once: GoToFixedPlace stops the
    // play and leaves the request to a later timer tick.
    framework::SceneContext::PeriodicActionRunning = true;
    side->GoToFixedPlace();
    EXPECT_FALSE(framework::SceneContext::PeriodicActionRunning) << "the automatic play stops first";
    EXPECT_FALSE(ui::AutoTravel::pendingRequest) << "and the journey waits for a tick";
    // The wait runs on the main timer channel: frames alone do not end it.
    for (int i = 0; i < 2 * framework::EventChannel::TicksPerSecond; ++i) framework::EventChannels::TickAll();
    EXPECT_FALSE(ui::AutoTravel::pendingRequest) << "no second of real time has passed";
    // Firing the channel by hand stands for one elapsed second, and that single tick is enough to
    // place the request.
    framework::EventChannels::GetTimer(framework::kMainChannelName)->Fire();
    ASSERT_TRUE(ui::AutoTravel::pendingRequest);
    EXPECT_EQ(ui::AutoTravel::pendingRequest->First, 10400);
    EXPECT_EQ(ui::AutoTravel::pendingRequest->X, 9275);
    EXPECT_EQ(ui::AutoTravel::pendingRequest->Y, 811);
    EXPECT_EQ(ui::AutoTravel::pendingRequest->Last, scene::LocalPlayer::kModeMapPoint) << "the walk's move argument";
    EXPECT_EQ(ui::AutoTravel::pendingRequest->Third, -1);

    // A separate handle is kept because it turns false once its object is destroyed, which is how
    // the removal is seen after Teardown.
    engine::Handle<engine::GameObject> go = side->goButton->gameObject();
    side->Teardown();
    // The removal takes effect with the next frame, not inside Teardown.
    engine::test::Step(1);
    EXPECT_FALSE(go) << "the teardown removes the button";
    ui::AutoTravel::Reset();
    framework::DataManager::Instance().LocalPlayer.reset();
    engine::Object::DestroyImmediate(host.get());
    host = {};
    engine::Object::DestroyImmediate(screen.get());
}

namespace {

// Offers three test objects through the service the side panel asks for panels to adopt. It holds
// handles, so the test can still see whether each object survived the panel.
class FakeAdoptedPanels final : public IModule03AdoptedPanels {
public:
    std::array<engine::Handle<engine::GameObject>, 3> objects;
    engine::GameObject* Panel1() override { return objects[0].get(); }
    engine::GameObject* Panel2() override { return objects[1].get(); }
    engine::GameObject* Object3() override { return objects[2].get(); }
};

}  // namespace

TEST_F(Module03SideTest, OtherFeaturesPanelsAreTakenInShownByTheirModeAndGivenBack) {
    engine::Handle<engine::GameObject> home = engine::GameObject::Create("Home");
    FakeAdoptedPanels panels;
    for (size_t i = 0; i < 3; ++i) {
        panels.objects[i] = engine::GameObject::Create("Adopted" + std::to_string(i));
        panels.objects[i]->transform()->SetParent(home->transform(), false);
        // Each object gets a position of its own, so the check after the return would notice a
        // swapped or forgotten one.
        panels.objects[i]->transform()->SetLocalPosition(engine::Vector3(float(i), 7, 0));
    }
    // Installed before Open, because the panel takes the objects in while it builds.
    engine::Service<IModule03AdoptedPanels>::Install(&panels);
    Module03Data::Instance().StoreTrackList(Tracked({{1, 0}}));
    Module03SidePanel* side = Open();
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(panels.objects[i]->transform()->parent(), side->root->transform()) << i;
        EXPECT_FALSE(panels.objects[i]->activeSelf()) << "mode 0 shows the list only";
    }
    EXPECT_EQ(panels.objects[0]->transform()->localPosition(), engine::Vector3(-86, 50, 0));
    EXPECT_EQ(panels.objects[2]->transform()->localPosition(), engine::Vector3(0, 42, 0));

    // Mode m shows object m - 1, so mode 2 shows the second object and hides its neighbours.
    side->SetMode(2);
    EXPECT_FALSE(panels.objects[0]->activeSelf());
    EXPECT_TRUE(panels.objects[1]->activeSelf());
    EXPECT_FALSE(panels.objects[2]->activeSelf());

    // Returning the objects comes before the panel's removal; as children of its root they would
    // otherwise be destroyed with it.
    side->GiveBackAndRemove();
    engine::test::Step(1);
    EXPECT_FALSE(host) << "the panel goes";
    host = {};
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(panels.objects[i]) << "the adopted objects are not the panel's to destroy";
        EXPECT_EQ(panels.objects[i]->transform()->parent(), home->transform()) << i;
        EXPECT_EQ(panels.objects[i]->transform()->localPosition(), engine::Vector3(float(i), 7, 0)) << i;
    }
    EXPECT_FALSE(panels.objects[1]->activeSelf()) << "the mode-2 panel is hidden on its way back";
    // The fake is a local variable, so the service must let go of it before the test returns.
    engine::Service<IModule03AdoptedPanels>::Uninstall(&panels);
    engine::Object::DestroyImmediate(home.get());
}

// In the client the party panel is the side panel's mode-3 content: taken in
// while the side panel lives, shown in mode 3 only, and given back.
TEST_F(Module03SideTest, ThePartyPanelIsTheThirdContentOfTheSidePanel) {
    // InstallModule97Services puts its own provider in this slot, so the earlier one is remembered
    // and restored at the end.
    IModule03AdoptedPanels* before = engine::Service<IModule03AdoptedPanels>::Find();
    InstallModule97Services();
    engine::Handle<engine::GameObject> screen = engine::GameObject::Create("Screen");
    // Held by a unique_ptr so that the manager can be ended at a chosen point, before the screen
    // it was given is destroyed.
    auto party = std::make_unique<Module97Manager>(screen.get());
    engine::Handle<engine::GameObject> partyRoot = Module97Manager::root;
    ASSERT_TRUE(partyRoot);
    Module03Data::Instance().StoreTrackList(Tracked({{1, 0}}));
    Module03SidePanel* side = Open();
    EXPECT_EQ(partyRoot->transform()->parent(), side->root->transform());
    EXPECT_EQ(partyRoot->transform()->localPosition(), engine::Vector3(0, 42, 0));
    // Mode 3 comes last, so the panel is first seen hidden in each of the other modes.
    for (int32_t mode : {0, 1, 2, 3}) {
        side->SetMode(mode);
        EXPECT_EQ(partyRoot->activeSelf(), mode == 3) << mode;
    }
    side->GiveBackAndRemove();
    engine::test::Step(1);
    host = {};
    ASSERT_TRUE(partyRoot);
    EXPECT_EQ(partyRoot->transform()->parent(), screen->transform());
    party.reset();
    engine::Object::DestroyImmediate(screen.get());
    engine::Service<IModule03AdoptedPanels>::Install(before);
}
