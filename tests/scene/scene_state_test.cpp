// The map-kind rules of the scene state: the predicates on a given and on
// the current map, the safe ones without the own character's data, the
// small rules and what a reset keeps.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Services.h"
#include "scene/entity/ConfiguredSceneEntity.h"
#include "scene/entity/MapObjectSpawner.h"
#include "scene/entity/SceneEntity.h"
#include "scene/entry/MapEntryHooks.h"
#include "scene/entry/MapEntryNotes.h"
#include "scene/map/MapData.h"
#include "scene/state/SceneState.h"
#include "ui/GameServices.h"
#include "ui/util/EntityRegistry.h"

using scene::SceneState;

namespace {

// Fixture that puts a fresh own character record into the data manager, since the map predicates
// take the current map from there. The flags of the scene state are static, so they are reset both
// before and after a test.
class SceneStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        // Must be read before the next line replaces it. TearDown puts it back even when a test
        // has set the shared pointer to null in between.
        saved_ = framework::DataManager::Instance().LocalPlayer;
        framework::DataManager::Instance().LocalPlayer = own;
        SceneState::ResetAllForTests();
    }
    void TearDown() override {
        SceneState::ResetAllForTests();
        framework::DataManager::Instance().LocalPlayer = saved_;
        engine::test::Shutdown();
    }
    // The data manager holds this same record, so the new id is the current map at once.
    void OnMap(int32_t id) { own->MapId = id; }
    // GoogleTest builds a new fixture for each test, so a map id set by one test does not reach
    // the next.
    std::shared_ptr<framework::LocalPlayerData> own = std::make_shared<framework::LocalPlayerData>();

private:
    std::shared_ptr<framework::LocalPlayerData> saved_;
};

// One predicate with the first and last map it accepts, both included. A rule for a single map has
// lo equal to hi.
struct RangeCase {
    const char* name;
    std::function<bool(int32_t)> test;  // on a given map
    int32_t lo, hi;
};

// Tests both ends and their outer neighbours. For band 201 that means 20099 false, 20100 and 20199
// true, 20200 false, while the own character stays on 1001, so a given id must win over the
// current map.
TEST_F(SceneStateTest, GivenMapPredicatesTestTheirInclusiveRanges) {
    const RangeCase cases[] = {
        {"band 201", SceneState::IsMapBand201, 20100, 20199},
        {"band 202", SceneState::IsMapBand202, 20200, 20299},
        {"band 203", SceneState::IsMapBand203, 20300, 20399},
        {"band 204", SceneState::IsMapBand204, 20400, 20499},
        {"20500-20699", SceneState::IsMap20500to20699, 20500, 20699},
        {"20700-20899", SceneState::IsMap20700to20899, 20700, 20899},
        {"20900-21999", SceneState::IsMap20900to21999, 20900, 21999},
        {"22000-22099", SceneState::IsMap22000to22099, 22000, 22099},
        {"23000-23041", SceneState::IsMap23000to23041, 23000, 23041},
        {"24000-24041", SceneState::IsMap24000to24041, 24000, 24041},
        {"28100-28740", SceneState::IsMap28100to28740, 28100, 28740},
        {"28700-28740", SceneState::IsMap28700to28740, 28700, 28740},
        {"30102", SceneState::IsMap30102, 30102, 30102},
        {"40001", SceneState::IsMap40001, 40001, 40001},
        {"50001", SceneState::IsMap50001, 50001, 50001},
        {"band 600", SceneState::IsMapBand600, 60000, 69999},
    };
    // 1001 lies outside every range in the table, so asking with 0 has to give false until the map
    // is changed.
    OnMap(1001);
    for (const RangeCase& c : cases) {
        EXPECT_FALSE(c.test(c.lo - 1)) << c.name;
        EXPECT_TRUE(c.test(c.lo)) << c.name;
        EXPECT_TRUE(c.test(c.hi)) << c.name;
        EXPECT_FALSE(c.test(c.hi + 1)) << c.name;
        // 0 stands for the current map.
        EXPECT_FALSE(c.test(0)) << c.name;
        // Now the same 0 must give true, as the current map is the last one of the range. Going
        // back to 1001 afterwards restores what the next case starts from.
        OnMap(c.hi);
        EXPECT_TRUE(c.test(0)) << c.name;
        OnMap(1001);
    }
}

// These predicates take no map id, so the test moves the own character instead.
TEST_F(SceneStateTest, CurrentMapPredicatesFollowTheOwnCharacter) {
    const std::pair<std::function<bool()>, int32_t> singles[] = {
        {SceneState::IsMap10400, 10400}, {SceneState::IsMap21201, 21201}, {SceneState::IsMap30001, 30001},
        {SceneState::IsMap30401, 30401}, {SceneState::IsMap30501, 30501}, {SceneState::IsMap30502, 30502},
        {SceneState::IsMap40004, 40004}, {SceneState::IsMap40005, 40005}, {SceneState::IsMap40006, 40006},
        {SceneState::IsMap40007, 40007}, {SceneState::IsMap40008, 40008}, {SceneState::IsMap40009, 40009},
        {SceneState::IsMap50101, 50101}, {SceneState::IsMap50201, 50201}, {SceneState::IsMap60200, 60200},
        {SceneState::IsMap70301, 70301}, {SceneState::IsMap30201, 30201}, {SceneState::IsMap40003, 40003},
    };
    for (const auto& [test, id] : singles) {
        OnMap(id);
        EXPECT_TRUE(test()) << id;
        // The next id is often another entry's map, such as 30502 after 30501 or 40005 after
        // 40004, so neighbouring rules are also shown not to overlap.
        OnMap(id + 1);
        EXPECT_FALSE(test()) << id;
    }
    // 19999 and 20000 are neighbours on either side of the border between two bands.
    OnMap(19999);
    EXPECT_TRUE(SceneState::IsMapBand100());
    EXPECT_FALSE(SceneState::IsMapBand200());
    OnMap(20000);
    EXPECT_TRUE(SceneState::IsMapBand200());
    OnMap(70199);
    EXPECT_TRUE(SceneState::IsMapBand701());
    EXPECT_FALSE(SceneState::IsMapBand702());
    // 21107 is the last map of its range and must satisfy both the range's own rule and the
    // combined one.
    OnMap(21107);
    EXPECT_TRUE(SceneState::IsMap21101to21107());
    EXPECT_TRUE(SceneState::IsMap40101or40104or21101to21107());
    for (int32_t m : {40101, 40104}) {
        OnMap(m);
        EXPECT_TRUE(SceneState::IsMap40101or40104or21101to21107()) << m;
    }
    // Lies between 40101 and 40104 and is refused, so these two are single maps in the combined
    // rule and not the ends of a range.
    OnMap(40102);
    EXPECT_FALSE(SceneState::IsMap40101or40104or21101to21107());
    // 20150 is band 201 whatever the current map.
    EXPECT_TRUE(SceneState::IsMapBand201(20150));
}

// Without the own character's data there is no current map. Some predicates then answer false,
// others throw std::logic_error. Map 30001 has one of each kind: the Checked form is false and the
// plain form throws, so one cannot simply replace the other.
TEST_F(SceneStateTest, SafePredicatesAnswerFalseWithoutTheOwnCharacterOthersFail) {
    framework::DataManager::Instance().LocalPlayer = nullptr;
    EXPECT_FALSE(SceneState::IsMap21101to21107());
    EXPECT_FALSE(SceneState::IsMap30001Checked());
    EXPECT_FALSE(SceneState::IsMap30201());
    EXPECT_FALSE(SceneState::IsMap40003());
    EXPECT_FALSE(SceneState::IsMap40101or40104or21101to21107());
    EXPECT_THROW(SceneState::IsMap30001(), std::logic_error);
    // The 0 sends the predicate to the current map, which is what fails here; the 20150 below
    // never needs it.
    EXPECT_THROW(SceneState::IsMapBand201(0), std::logic_error);
    EXPECT_TRUE(SceneState::IsMapBand201(20150));  // a given map needs no own character
}

TEST_F(SceneStateTest, AlternativeGridsLoadOnlyOnTheirMaps) {
    OnMap(20000);
    SceneState::LoadMapAssets(40001, 2);  // not one of those maps: nothing is asked for
    // The path is built from the arguments, not from the current map, which is 20000 here. A
    // variant of -1 gives the plain file name, while 2 adds "_v2".
    EXPECT_EQ(SceneState::MapAssetPath(40001, -1), "/map/40001/40001.bytes");
    EXPECT_EQ(SceneState::MapAssetPath(40001, 2), "/map/40001/40001_v2.bytes");
}

// Each condition that forbids the automatic action is tried alone. A flag is cleared before the
// next one is set, and both are off again when map 30102 is tried.
TEST_F(SceneStateTest, AutomaticActionAndEntityRules) {
    OnMap(1001);
    EXPECT_TRUE(SceneState::AllowsAutoAction());
    SceneState::Map40005Flag = true;
    EXPECT_FALSE(SceneState::AllowsAutoAction());
    SceneState::Map40005Flag = false;
    SceneState::Map50001Flag = true;
    EXPECT_FALSE(SceneState::AllowsAutoAction());
    SceneState::Map50001Flag = false;
    OnMap(30102);
    EXPECT_FALSE(SceneState::AllowsAutoAction());

    // A configured scene entity is hidden on map 40001 only; another kind
    // with the same record is shown.
    auto entity = std::make_shared<scene::ConfiguredSceneEntity>();
    // Both entities below share this record, so the different answers on map 40001 can only come
    // from the entity's class.
    auto data = std::make_shared<scene::PlacedObjectData>();
    data->type = 1;
    entity->data = data;
    OnMap(40001);
    EXPECT_FALSE(SceneState::ShowsEntity(entity.get()));
    // A null entity counts as shown, even on the map where the configured one is hidden.
    EXPECT_TRUE(SceneState::ShowsEntity(nullptr));
    auto other = std::make_shared<scene::SceneEntity>();
    other->data = data;
    EXPECT_TRUE(SceneState::ShowsEntity(other.get()));
    OnMap(40002);
    EXPECT_TRUE(SceneState::ShowsEntity(entity.get()));
}

// The limit is 40 on each axis and itself no longer counts as near. With the player at x 100 and z
// 200, the first point is 39.9 away on both axes and passes. The other two are exactly 40 away on
// one axis and 0 on the other, so one axis alone is enough to fail.
TEST_F(SceneStateTest, NearnessIsStrictOnBothAxes) {
    scene::test::FakePlayer player;
    player.root = engine::Vector3(100, 0, 200);
    // Declared after the player it points to, so it is destroyed first and the slot never refers
    // to a dead object.
    engine::ScopedService<scene::ILocalPlayerView> slot(&player);
    EXPECT_TRUE(SceneState::IsNearLocalPlayer(139.9f, 160.1f));
    EXPECT_FALSE(SceneState::IsNearLocalPlayer(140, 200));
    EXPECT_FALSE(SceneState::IsNearLocalPlayer(100, 160));
}

TEST_F(SceneStateTest, ResetClearsTheMapFlagsAndKeepsTheSharedValues) {
    // Everything checked below gets a value that differs from what a cleared field would hold;
    // otherwise a reset that does nothing could pass.
    SceneState::SpecialMapId = 50001;
    SceneState::HubCounter = 4;
    SceneState::SmallMapOverlayWanted = true;
    SceneState::Map30201Flag = SceneState::Map30101Flag = SceneState::Map40001Flag = true;
    SceneState::Map50001Flag = SceneState::Map40005Flag = SceneState::Map40006Flag = SceneState::Band20500Flag = true;
    SceneState::PendingViewName = "view";
    SceneState::HubValue1 = 3;
    SceneState::MapBannerWanted = SceneState::SeventyBandFlag = SceneState::Map30301Flag = true;
    SceneState::LocalPlayerFlag = true;
    SceneState::Instance().PeriodicPlayAtGate = true;

    SceneState::Reset();
    EXPECT_EQ(SceneState::SpecialMapId, 0);
    EXPECT_EQ(SceneState::HubCounter, 0);
    EXPECT_FALSE(SceneState::SmallMapOverlayWanted);
    EXPECT_FALSE(SceneState::Map30201Flag || SceneState::Map30101Flag || SceneState::Map40001Flag ||
                 SceneState::Map50001Flag || SceneState::Map40005Flag || SceneState::Map40006Flag ||
                 SceneState::Band20500Flag);
    EXPECT_FALSE(SceneState::Instance().PeriodicPlayAtGate);  // a new instance
    // From here on come the values a reset must leave alone. The names do not tell the two groups
    // apart: HubCounter is cleared but HubValue1 is kept, and Map30301Flag survives although the
    // other map flags checked above do not.
    EXPECT_EQ(SceneState::PendingViewName, "view");
    EXPECT_EQ(SceneState::HubValue1, 3);
    EXPECT_TRUE(SceneState::MapBannerWanted && SceneState::SeventyBandFlag && SceneState::Map30301Flag &&
                SceneState::LocalPlayerFlag);
    // After a reset the entered map reads 9999999 and not 0, so code that compares it must not
    // take 0 for "none".
    EXPECT_EQ(SceneState::GetEnteredMapId(), 9999999);
}

// Hands the loader's result straight to the callback, so no file is read. A good file has to
// replace the walk grid and fill the map data cache; a broken one must change nothing.
TEST_F(SceneStateTest, AnAlternativeGridFileBecomesTheWalkGrid) {
    scene::test::ResetSceneState();
    OnMap(40001);
    framework::LoadParam loaded;
    loaded.path = SceneState::MapAssetPath(40001, 2);
    loaded.bytes = std::make_shared<const std::vector<uint8_t>>(scene::test::MapFileBuilder{}.Build());
    EXPECT_THROW(SceneState::OnExtraMapFileLoaded(loaded), std::logic_error);  // no grid of the map yet

    // An empty grid is enough for the callback to go on. Holding it in old keeps it alive, so a
    // different address below really means a new object and not a reused one.
    auto old = std::make_shared<ui::WalkData>();
    ui::WalkGrid::grid = old;
    SceneState::OnExtraMapFileLoaded(loaded);
    ASSERT_NE(ui::WalkGrid::grid, old);
    // The 5 comes from the file that MapFileBuilder builds by default, so the new grid was filled
    // from the loaded bytes.
    EXPECT_EQ(ui::WalkGrid::grid->GetCell(1, 0), 5);
    ASSERT_TRUE(scene::MapDataCache::Instance().Get(40001));

    // A broken file leaves the grid in place.
    const auto current = ui::WalkGrid::grid;
    // Three bytes cannot be read as a map. Unlike the missing grid above, this must not throw, and
    // the pointer has to stay the same.
    loaded.bytes = std::make_shared<const std::vector<uint8_t>>(std::vector<uint8_t>{0, 30, 0});
    SceneState::OnExtraMapFileLoaded(loaded);
    EXPECT_EQ(ui::WalkGrid::grid, current);
    scene::test::ResetSceneState();
}

// Writes down each walk as "x,y kind", for example "300,420 6". The other two ways to move record
// nothing and return false, so a gate walk that used one of them would leave the list empty and
// fail the test.
class Mover : public ui::ITravelMover {
public:
    bool MoveTo(const framework::IndexPair&, int32_t) override { return false; }
    bool MoveToPoint(engine::Vector2 point, int32_t kind) override {
        moves.push_back(std::to_string(int(point.x)) + "," + std::to_string(int(point.y)) + " " + std::to_string(kind));
        return true;
    }
    bool MovePlayerTo(float, float) override { return false; }
    std::vector<std::string> moves;
};

TEST_F(SceneStateTest, TheGateWalkGoesToEntity50OnlyDuringPeriodicPlay) {
    ui::EntityRegistry::ResetForTests();
    scene::test::RecordEntityHooks hooks;
    engine::ScopedService<ui::IEntityRegistryHooks> hookSlot(&hooks);
    Mover mover;
    engine::ScopedService<ui::ITravelMover> moverSlot(&mover);
    EXPECT_THROW(SceneState::WalkToGate(), std::logic_error);  // no gate

    auto gate = std::make_shared<scene::PlacedSceneryData>();
    gate->EntityId = 50;
    gate->MapX = 300;
    gate->MapY = 420;
    ui::EntityRegistry::CreatePlacedScenery(gate);
    framework::SceneContext::PeriodicActionRunning = false;
    SceneState::WalkToGate();
    EXPECT_TRUE(mover.moves.empty());
    framework::SceneContext::PeriodicActionRunning = true;
    SceneState::WalkToGate();
    // Switched off before the result is checked, because the flag is static and other code reads
    // it. The list must hold exactly one walk, which also shows that the call without periodic
    // play added none.
    framework::SceneContext::PeriodicActionRunning = false;
    EXPECT_EQ(mover.moves, (std::vector<std::string>{"300,420 6"}));
    ui::EntityRegistry::ResetForTests();
}

class Features : public scene::IMapEntryFeatures {
public:
    bool Module46ReturnFlag() const override { return false; }
    void ClearModule46ReturnFlag() override {}
    bool Module46SecondFlag() const override { return false; }
    void ClearModule46SecondFlag() override {}
    // Multiplying by 10 makes the converted value differ from the raw one, so the test can tell
    // which of them was sent.
    int32_t Module69Value(int32_t v) const override { return v * 10; }
};

// Collects the values carried by the one note it subscribes to, in the order they arrive.
class Listener : public framework::Mediator {
public:
    Listener() : framework::Mediator("Map30201Listener") {}
    std::vector<std::string> ListNotificationInterests() override { return {scene::kMap30201ValueNote.Name()}; }
    void HandleNotification(framework::INotification& n) override {
        if (const int32_t* v = framework::BodyOf(scene::kMap30201ValueNote, n)) values.push_back(*v);
    }
    std::vector<int32_t> values;
};

// The same value 4 is sent from two maps with the listener already registered. On 30200 nothing
// may arrive; on 30201 the feature turns 4 into 40. The single entry 40 therefore proves both the
// map check and the conversion.
TEST_F(SceneStateTest, Map30201ValuesAreForwardedOnlyThere) {
    Features features;
    engine::ScopedService<scene::IMapEntryFeatures> slot(&features);
    auto listener = std::make_shared<Listener>();
    framework::Facade::InstanceBase().RegisterMediator(listener);
    OnMap(30200);
    SceneState::ForwardMap30201Value(4);
    OnMap(30201);
    SceneState::ForwardMap30201Value(4);
    // The facade outlives the test, so the listener has to be taken out again by its name.
    framework::Facade::InstanceBase().RemoveMediator(listener->MediatorName());
    EXPECT_EQ(listener->values, (std::vector<int32_t>{40}));
}

}  // namespace
