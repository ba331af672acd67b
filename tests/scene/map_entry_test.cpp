// The map entry: what it announces, in which order, on the maps of its
// chain, recorded through a watching mediator and fake hooks that write
// into the same log.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "scene/SceneNames.h"
#include "scene/SceneServices.h"
#include "scene/entity/Map30201Handler.h"
#include "scene/entry/MapEntryHooks.h"
#include "scene/entry/MapEntryNotes.h"
#include "scene/entry/MapEntryServices.h"
#include "scene/state/SceneState.h"
#include "ui/util/EntityRegistry.h"

using scene::SceneState;

namespace {

using Log = std::vector<std::string>;

std::string Bool(bool b) { return b ? "true" : "false"; }

// Every notification of the entry, with its body as text.
class Watcher : public framework::Mediator {
public:
    explicit Watcher(Log& log) : framework::Mediator("MapEntryWatcher"), log_(log) {}
    std::vector<std::string> ListNotificationInterests() override {
        namespace n = scene::names;
        // A mediator is handed only the notifications it lists, so a note added to the entry stays
        // out of the log until its name is added here. The order of this list has no effect on the
        // log.
        return {n::kMapEntryNote,
                n::kMapLeaveNote,
                n::kMapKindNote,
                n::kMapLayoutNote,
                n::kMapModeNote,
                n::kMapAuxNote,
                n::kMapInfoANote,
                n::kMapInfoBNote,
                n::kMapInfoCNote,
                n::kMapPanelNote,
                n::kMapPanel2Note,
                scene::kTargetLostNote.Name(),
                n::kMapDefaultNote,
                n::kMapNormal1Note,
                n::kMapNormal2Note,
                n::kMapArenaNote,
                framework::kWindowOpen.Name()};
    }
    // Turns a note into one line of text: the name, then the body if it has a known type. A bool
    // or integer goes in round brackets, map info as [value,kind], a window request as
    // (name,argument,mode). A note with any other body, or none, leaves just its name, as in
    // "MapLeft".
    void HandleNotification(framework::INotification& note) override {
        std::string line = note.Name();
        const engine::Value& body = note.Body();
        if (const bool* b = body.TryAs<bool>()) line += "(" + Bool(*b) + ")";
        if (const int32_t* i = body.TryAs<int32_t>()) line += "(" + std::to_string(*i) + ")";
        if (const auto* info = body.TryAs<scene::MapInfoPtr>())
            line += "[" + std::to_string((*info)->value) + "," + std::to_string((*info)->kind) + "]";
        if (const auto* w = body.TryAs<framework::WindowOpenRequest>())
            line += "(" + w->windowName + "," + std::to_string(w->openArgument) + "," + std::to_string(w->mode) + ")";
        log_.push_back(line);
    }

private:
    Log& log_;
};

// Stands in for all seven hook interfaces at once. Calls that act are written to the same log as
// the notes, so one list shows how hooks and notes interleave. The queries answer from public
// fields that a test sets beforehand, and they leave no line in the log.
class FakeHooks : public scene::IMapEntryScene,
                  public scene::IModule82Hooks,
                  public scene::IMapEntryOverlays,
                  public scene::IRequestHubHooks,
                  public scene::IMapEntryFeatures,
                  public scene::IModule68MapUpdate,
                  public scene::IMapEntryGuide {
public:
    explicit FakeHooks(Log& log) : log_(log) {}
    void CloseSceneOverlay() override { log_.push_back("closeSceneOverlay"); }
    void TurnLocalPlayer(int32_t a) override { log_.push_back("turn(" + std::to_string(a) + ")"); }
    void SetGateVisibleFlag() override { log_.push_back("gateFlag"); }
    void SetHidden(bool h) override { log_.push_back("hidden(" + Bool(h) + ")"); }
    void ApplyMapLayout(bool on) override { log_.push_back("layout82(" + Bool(on) + ")"); }
    void CollapseRefsPanel() override { log_.push_back("refsTween"); }
    void OpenModule67Overlay() override { log_.push_back("open67"); }
    void CloseModule67Overlay() override { log_.push_back("close67"); }
    bool MapOverlayOpen() const override { return mapOverlayOpen; }
    // Only logs; mapOverlayOpen stays as the test set it.
    void CloseMapOverlay() override { log_.push_back("closeMapOverlay"); }
    void CreateSmallMapOverlay() override { log_.push_back("smallMapOverlay"); }
    bool CloseOpenPanel() override {
        log_.push_back("closePanel");
        return true;
    }
    void ShowGate(bool v) override { log_.push_back("gate(" + Bool(v) + ")"); }
    void CreateHubOverlay() override { log_.push_back("hubOverlay"); }
    void CreateHubCornerOverlay() override { log_.push_back("hubCorner"); }
    void ShowAnimatedModelView() override { log_.push_back("animatedView"); }
    void Module68UpdateForMap() override { log_.push_back("module68"); }
    bool Module46ReturnFlag() const override { return returnFlag; }
    // Clearing changes the field without a log line, so a test checks the field itself to see that
    // the flag was used up.
    void ClearModule46ReturnFlag() override { returnFlag = false; }
    bool Module46SecondFlag() const override { return secondFlag; }
    void ClearModule46SecondFlag() override { secondFlag = false; }
    bool mapOverlayOpen = false;
    bool returnFlag = false;
    bool secondFlag = false;

private:
    Log& log_;
};

class MapEntryTest : public ::testing::Test {
protected:
    // The hook services are fixture members and so are already in place when this runs. The player
    // is global, so the old one is kept for TearDown and replaced by one whose MapId the tests
    // control. The watcher is registered last, after the state has been reset.
    void SetUp() override {
        engine::test::Reset();
        saved_ = framework::DataManager::Instance().LocalPlayer;
        framework::DataManager::Instance().LocalPlayer = own;
        SceneState::ResetAllForTests();
        ui::EntityRegistry::actionBlock = false;
        framework::Facade::InstanceBase().RegisterMediator(watcher);
    }
    void TearDown() override {
        // The facade shares ownership of the watcher, which holds a reference to this fixture's
        // log. It has to be removed here, or it would go on writing to a log that no longer
        // exists.
        framework::Facade::InstanceBase().RemoveMediator(watcher->MediatorName());
        SceneState::ResetAllForTests();
        framework::DataManager::Instance().LocalPlayer = saved_;
        engine::test::Shutdown();
    }
    // Enters the map as the main scene does: the own character is there first.
    Log Enter(int32_t mapId) {
        own->MapId = mapId;
        // Each call starts with an empty log, so the result covers this entry alone. It is
        // returned by value, and a later entry does not change it.
        log.clear();
        SceneState::OnMapEntered(mapId);
        return log;
    }
    // The lines of the log after the prologue's kind(1).
    static Log Chain(const Log& all) {
        // The part before MapKind(1) depends on the map being left, for example MapLeft after
        // 40001, so chain tests drop it. Without a MapKind(1) the result is empty, which fails any
        // comparison with an expected chain.
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i] == "MapKind(1)") return Log(all.begin() + long(i) + 1, all.end());
        return {};
    }

    // The order of these members matters: the watcher and the hooks keep references to the log,
    // and the services point at the hooks. Members are destroyed in reverse, so the services go
    // first and the log outlives everything that writes to it.
    Log log;
    std::shared_ptr<framework::LocalPlayerData> own = std::make_shared<framework::LocalPlayerData>();
    std::shared_ptr<Watcher> watcher = std::make_shared<Watcher>(log);
    FakeHooks hooks{log};
    engine::ScopedService<scene::IMapEntryScene> s1{&hooks};
    engine::ScopedService<scene::IModule82Hooks> s2{&hooks};
    engine::ScopedService<scene::IMapEntryOverlays> s3{&hooks};
    engine::ScopedService<scene::IRequestHubHooks> s4{&hooks};
    engine::ScopedService<scene::IMapEntryFeatures> s5{&hooks};
    engine::ScopedService<scene::IModule68MapUpdate> s5b{&hooks};
    engine::ScopedService<scene::IMapEntryGuide> s6{&hooks};

private:
    std::shared_ptr<framework::LocalPlayerData> saved_;
};

TEST_F(MapEntryTest, Map40004AfterAnOrdinaryMapInOrder) {
    Enter(30000);
    // The first five lines are the prologue up to MapKind(1), the last four the chain of map
    // 40004. As the map left is an ordinary one, nothing stands between close67 and module68.
    const Log expected = {"MapEntered(true)", "open67",        "close67",
                          "module68",         "MapKind(1)",    "OpenWindow(Module43Window,-1,2)",
                          "MapMode(false)",   "MapInfoA[1,3]", "MapInfoB[1,3]"};
    EXPECT_EQ(Enter(40004), expected);
    EXPECT_EQ(SceneState::GetEnteredMapId(), 40004);
    EXPECT_EQ(SceneState::Instance().MapInfo->kind, 3);
}

TEST_F(MapEntryTest, ChainRowsOfChosenMaps) {
    struct Case {
        int32_t map;
        Log chain;
    };
    // The whole chain is compared, order included: 30101 sends info A before info B, 70301 the
    // other way round. A later line can replace an earlier one, as in 40104 with MapMode(false)
    // and then MapMode(true), or in 40005, where MapKind(4) follows the prologue's MapKind(1). The
    // six maps from 20150 to 28741 end with hubCorner, and the others here do not have it.
    const Case cases[] = {
        {30101, {"MapPanel(false)", "MapInfoA[0,7]", "MapInfoB[0,7]", "MapPanel2(false)", "refsTween", "hidden(true)"}},
        {30102, {"MapPanel(false)", "MapInfoB[0,1]", "MapPanel2(false)", "refsTween", "hidden(true)"}},
        {40103, {"MapPanel(true)"}},
        {50201, {"MapMode(false)", "MapInfoB[0,3]", "MapInfoA[0,3]", "MapPanel(true)", "open67"}},
        {40003, {"MapMode(false)", "MapPanel2(false)", "MapInfoC[2,1]", "MapInfoA[2,3]", "hidden(true)"}},
        {40005,
         {"MapPanel(false)", "MapEntered(false)", "MapMode(false)", "MapInfoB[0,5]", "MapInfoA[0,5]", "MapArena(false)",
          "MapKind(4)", "MapPanel2(false)"}},
        {40001, {"HudTargetGone", "MapMode(false)", "MapPanel2(false)", "MapInfoB[2,1]", "MapInfoA[2,3]"}},
        {28700,
         {"OpenWindow(MapEntryWindowE,0,2)", "MapLayout", "MapMode(false)", "MapPanel(true)", "MapInfoB[1,2]",
          "MapInfoA[1,2]", "hubCorner"}},
        // The whole arena series takes the row, not only its last maps.
        {28350,
         {"OpenWindow(MapEntryWindowE,0,2)", "MapLayout", "MapMode(false)", "MapPanel(true)", "MapInfoB[1,2]",
          "MapInfoA[1,2]", "hubCorner"}},
        // Past the series: an ordinary map of band 200.
        {28741,
         {"MapDefault(false)", "MapInfoA[0,0]", "MapInfoB[0,0]", "MapMode(true)", "MapNormal1(true)", "MapNormal2",
          "MapPanel(true)", "gateFlag", "layout82(true)", "hidden(false)", "hubCorner"}},
        {50001,
         {"OpenWindow(Module46Window,0,2)", "MapMode(false)", "MapAux", "turn(-5)", "HudTargetGone",
          "MapPanel(false)"}},
        {30001, {"MapInfoB[4,7]", "MapInfoA[4,7]", "OpenWindow(Module65Window,-1,2)", "refsTween"}},
        {70150, {"MapMode(false)", "MapInfoB[1,1]", "MapInfoA[1,1]", "layout82(false)", "MapPanel(false)"}},
        {70301, {"MapMode(false)", "MapInfoB[5,1]", "MapInfoA[5,1]"}},
        {40104,
         {"OpenWindow(MapEntryWindowG,-1,2)", "MapMode(false)", "MapMode(true)", "refsTween", "MapInfoA[1,3]",
          "MapInfoB[1,3]"}},
        {40101,
         {"OpenWindow(MapEntryWindowG,-1,2)", "MapMode(false)", "MapPanel(false)", "MapInfoA[3,3]", "MapInfoB[3,3]"}},
        {23010, {"MapLayout", "MapMode(false)", "MapPanel(true)", "MapInfoB[1,3]", "MapInfoA[1,3]", "hubCorner"}},
        {20550,
         {"MapLayout", "MapMode(false)", "MapInfoB[1,1]", "MapInfoA[1,1]", "MapPanel(false)", "layout82(false)",
          "hubCorner"}},
        {60150, {"MapMode(false)", "MapPanel(false)", "MapInfoA[0,3]"}},
        {20150,
         {"MapLayout", "MapMode(false)", "MapInfoB[1,1]", "MapInfoA[1,1]", "MapPanel(false)", "layout82(false)",
          "hubCorner"}},
    };
    for (const Case& c : cases) {
        // Every case starts from the same map, so its result does not depend on which row of the
        // table came before.
        Enter(1001);
        EXPECT_EQ(Chain(Enter(c.map)), c.chain) << c.map;
    }
}

TEST_F(MapEntryTest, AnOrdinaryMapAnnouncesItselfAsNormal) {
    // The full chain of an ordinary map, ten lines. Map 28741 in the table above gives the same
    // ten and then hubCorner.
    const Log expected = {"MapDefault(false)", "MapInfoA[0,0]",  "MapInfoB[0,0]", "MapMode(true)",  "MapNormal1(true)",
                          "MapNormal2",        "MapPanel(true)", "gateFlag",      "layout82(true)", "hidden(false)"};
    EXPECT_EQ(Chain(Enter(30000)), expected);
}

TEST_F(MapEntryTest, LeavingMap40001SendsLeaveAndClosesTheSceneOverlayFirst) {
    Enter(40001);
    EXPECT_TRUE(SceneState::Map40001Flag);
    const Log all = Enter(30000);
    // Seven lines are the prologue here: the five of an ordinary change plus MapLeft and
    // closeSceneOverlay, which come after close67 and before module68.
    const Log head(all.begin(), all.begin() + 7);
    EXPECT_EQ(head,
              (Log{"MapEntered(true)", "open67", "close67", "MapLeft", "closeSceneOverlay", "module68", "MapKind(1)"}));
    EXPECT_FALSE(SceneState::Map40001Flag);  // cleared by the next entry
}

TEST_F(MapEntryTest, TheMap30301FlagWaitsForTheFirstMapNoEarlierRowTakes) {
    Enter(30301);
    EXPECT_TRUE(SceneState::Map30301Flag);
    EXPECT_EQ(SceneState::SpecialMapId, 30301);
    // Band 201 comes before the consuming row: the flag stays.
    Enter(20150);
    EXPECT_TRUE(SceneState::Map30301Flag);
    // The overlay counts as open, so the row that uses up the flag has something to close. That
    // gives the closeMapOverlay line at the head of the chain.
    hooks.mapOverlayOpen = true;
    const Log chain = Chain(Enter(30000));
    EXPECT_FALSE(SceneState::Map30301Flag);
    // Compared with the usual chain of map 30000, MapDefault(false) is gone and so are the four
    // lines from MapPanel(true) to hidden(false). The flag thus changes what an ordinary map
    // announces, for one entry.
    EXPECT_EQ(chain, (Log{"closeMapOverlay", "MapInfoA[0,0]", "MapInfoB[0,0]", "MapMode(true)", "MapNormal1(true)",
                          "MapNormal2"}));
}

TEST_F(MapEntryTest, SmallMapsOpenTheWantedOverlayOrCloseThePanel) {
    // The wish holds for one entry: the first visit creates the overlay and clears the flag, and
    // the second visit to the same map closes the open panel instead. Only the presence of each
    // line is checked, not its place.
    SceneState::SmallMapOverlayWanted = true;
    Log all = Enter(10010);
    EXPECT_NE(std::find(all.begin(), all.end(), "smallMapOverlay"), all.end());
    EXPECT_FALSE(SceneState::SmallMapOverlayWanted);
    all = Enter(10010);
    EXPECT_NE(std::find(all.begin(), all.end(), "closePanel"), all.end());
}

TEST_F(MapEntryTest, ClosingStepMakesTheHubOverlaysAndThePendingView) {
    SceneState::PendingViewName = scene::names::kPendingAnimatedModelView;
    own->MapId = 20310;
    SceneState::SpecialMapId = 7;  // kept on band 203
    const Log chain = Chain(Enter(20310));
    // Only the last three lines are compared, because the closing step runs after the map's own
    // row. The pending view comes last, behind both hub overlays.
    const Log tail(chain.end() - 3, chain.end());
    EXPECT_EQ(tail, (Log{"hubOverlay", "hubCorner", "animatedView"}));
}

TEST_F(MapEntryTest, GateMapsRestartPeriodicPlayAndHideTheGate) {
    SceneState::Instance().PeriodicPlayAtGate = false;
    const Log chain = Chain(Enter(20750));
    // Calling front on an empty vector is undefined, so the test stops here if the prologue line
    // was not found. After that only the head of the chain is checked: the gate is hidden before
    // anything else is announced.
    ASSERT_FALSE(chain.empty());
    EXPECT_EQ(chain.front(), "gate(false)");
}

TEST_F(MapEntryTest, InstalledServiceRunsTheEntry) {
    // The other tests call SceneState directly. This one goes through the installed IMapEntry
    // service, so it sets the player's map and clears the log itself, as Enter would. It checks
    // that the entry ran, not what it announced.
    scene::InstallMapEntryServices();
    own->MapId = 40004;
    log.clear();
    engine::Service<scene::IMapEntry>::Get()->OnMapEntered(40004);
    EXPECT_EQ(SceneState::GetEnteredMapId(), 40004);
    EXPECT_FALSE(log.empty());
}

TEST_F(MapEntryTest, Module46sReturnOpensWindowBAndAnnouncesANormalMap) {
    hooks.returnFlag = true;
    // The window opens with mode 1, where map 50001 opens the same window with mode 2. The five
    // lines after it equal those that follow closeMapOverlay in the test of the 30301 flag.
    const Log expected = {"OpenWindow(Module46Window,0,1)",
                          "MapInfoA[0,0]",
                          "MapInfoB[0,0]",
                          "MapMode(true)",
                          "MapNormal1(true)",
                          "MapNormal2"};
    EXPECT_EQ(Chain(Enter(30000)), expected);
    // The flag is used up by the entry, so the next map is announced in the usual way.
    EXPECT_FALSE(hooks.returnFlag);
}

// Entering map 30201 sets it up through the map's handler (its feature
// loads the plain walk data); the landing's run is not the entry's.
TEST_F(MapEntryTest, EnteringMap30201SetsItUpThroughItsHandler) {
    // Counts the two calls apart, so that a Run made by the entry would show. NameColour is there
    // only because the interface demands it.
    struct Handler final : scene::IMap30201Handler {
        int runs = 0, setUps = 0;
        void Run() override { ++runs; }
        void SetUp() override { ++setUps; }
        engine::Color NameColour(int64_t) const override { return engine::Color(1, 1, 1, 1); }
    } handler;
    // Declared after the handler and so destroyed before it; the service never points at a dead
    // object.
    engine::ScopedService<scene::IMap30201Handler> slot{&handler};
    Enter(20001);
    EXPECT_EQ(handler.setUps, 0);
    Enter(30201);
    EXPECT_EQ(handler.setUps, 1);
    // Leaving the map must not set it up again, so the count stays at 1.
    Enter(20001);
    EXPECT_EQ(handler.setUps, 1);
    EXPECT_EQ(handler.runs, 0);
}

// Each entry clears the flag of the map before it and raises its own, so the maps are entered one
// after another without a reset. The 30301 flag is different: it stays up across maps until a row
// uses it.
TEST_F(MapEntryTest, MapFlagsAreRaisedForTheirMapAndClearedByTheNext) {
    Enter(20550);
    EXPECT_TRUE(SceneState::Band20500Flag);
    Enter(70150);
    EXPECT_FALSE(SceneState::Band20500Flag);
    EXPECT_TRUE(SceneState::SeventyBandFlag);
    Enter(50001);
    EXPECT_TRUE(SceneState::Map50001Flag);
    EXPECT_FALSE(SceneState::SeventyBandFlag);
    // Automatic actions are refused while the player is on map 50001.
    EXPECT_FALSE(SceneState::AllowsAutoAction());
    Enter(40005);
    EXPECT_TRUE(SceneState::Map40005Flag);
    EXPECT_FALSE(SceneState::Map50001Flag);
}

}  // namespace
