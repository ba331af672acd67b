// Module69's rules: the ranking page step, group colours and the group and
// party tests, the entry question, the marker walk, the walk data's name;
// the board record of a match reply; the rows' score and idle-time texts;
// the paged lists' page counter; the state rows' switch; the action menu's
// layout by the own state; the puzzle's shuffle, swaps and refusals.
#include "features/module69/Module69.h"

#include <limits>
#include <map>
#include <utility>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/module42/Module42Data.h"
#include "features/module42/Module42Names.h"
#include "features/module46/Module46.h"
#include "features/module65/Module65Names.h"
#include "features/module65/Module65PagedListWindow.h"
#include "features/module65/Module65Pages.h"
#include "features/module65/Module65Proxy.h"
#include "features/module69/Module69Data.h"
#include "features/module69/Module69Views.h"
#include "features/module79/Module79.h"
#include "features/module82/Module82Names.h"
#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/Json.h"
#include "framework/text/DateTimeText.h"
#include "net/messages/Msg0328.h"
#include "net/messages/Msg0335.h"
#include "net/messages/Msg1054.h"
#include "net/messages/Msg1064.h"
#include "net/messages/Msg1066.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/Map30201Handler.h"
#include "scene/entry/MapEntryHooks.h"
#include "scene/player/PlayerEntity.h"
#include "scene/player/PlayerLook.h"
#include "scene/state/SceneState.h"
#include "ui/GameServices.h"
#include "ui/UIFactory.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/ObjectPairPopup.h"
#include "ui/popup/PopupNames.h"
#include "ui/travel/AutoTravel.h"
#include "ui/util/EntityRegistry.h"
#include "ui/widgets/ButtonView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureCells.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// A scene the tests can steer: they place entities, kill the own character or dissolve the party
// by setting fields, then read back the walks, loads and spawns. Player 77 is the party's one
// member.
struct FakeScene : IModule69Scene {
    std::map<int64_t, engine::Vector2> entities;
    std::optional<engine::Vector2> own = engine::Vector2(0, 0);
    bool dead = false;
    std::vector<std::pair<int64_t, int32_t>> moves;
    std::vector<std::string> loads;
    int32_t spawns = 0;
    void SpawnConfiguredObjects() override { ++spawns; }
    void LoadWalkData(int32_t, const std::string& path) override { loads.push_back(path); }
    bool LocalPlayerDead() const override { return dead; }
    std::optional<engine::Vector2> LocalPlayerPosition() const override { return own; }
    // An id that was not placed has no position, which is how a test says that a marker is not on
    // the map.
    std::optional<engine::Vector2> EntityPosition(int64_t id) const override {
        auto it = entities.find(id);
        return it == entities.end() ? std::nullopt : std::optional<engine::Vector2>(it->second);
    }
    void MoveTo(int64_t id, int32_t action) override { moves.emplace_back(id, action); }
    bool PartyActive() const override { return partyActive; }
    bool PartyHasMember(int64_t id) const override { return id == 77; }
    bool partyActive = true;
};

// The fixture for rules that need no window backend. The own character has entity id 5 and no
// group until a test gives it one.
class Module69Rules : public ::testing::Test {
protected:
    // The module data and Module42's entries are static and outlive a test. They are cleared here
    // as well as in TearDown, so a test starts clean whatever ran before it.
    void SetUp() override {
        engine::test::Reset();
        framework::AppFacade::Reset();
        Module69Data::ResetForTests();
        Module65Data::ResetForTests();
        own_ = std::make_shared<framework::LocalPlayerData>();
        own_->EntityId = 5;
        framework::DataManager::Instance().LocalPlayer = own_;
        Module42Data::Entries.clear();
    }
    // The records and the facade are let go before the engine shuts down. The scene slot is a
    // member and is still installed while this runs.
    void TearDown() override {
        framework::DataManager::Instance().LocalPlayer = nullptr;
        Module42Data::Entries.clear();
        Module69Data::ResetForTests();
        framework::AppFacade::Reset();
        engine::test::Shutdown();
    }
    std::shared_ptr<framework::LocalPlayerData> own_;
    FakeScene scene_;
    engine::ScopedService<IModule69Scene> sceneSlot_{&scene_};
};

}  // namespace

// A change of 0 restarts at page 1, -1 goes back but not below 0, and 1 goes on. Any bigger jump
// also restarts: 3 changed by 5 gives 1, not 8.
TEST_F(Module69Rules, StepRankPageStepsAndRestarts) {
    struct Case {
        int32_t start, change, expected;
    };
    for (const Case& c :
         {Case{0, -1, 0}, Case{1, -1, 0}, Case{0, 0, 1}, Case{7, 0, 1}, Case{0, 1, 1}, Case{4, 1, 5}, Case{3, 5, 1}}) {
        // The page is static, so each case sets its own start and does not depend on the case
        // before it.
        Module69Data::RankPage = c.start;
        EXPECT_EQ(Module69Data::StepRankPage(c.change), c.expected) << c.start << " by " << c.change;
        EXPECT_EQ(Module69Data::RankPage, c.expected);
    }
}

// Arriving on the map asks for the first page (Module82's map panels step
// the page with 0 and send their count, which is Module69's request); the
// info panel's two edge pulls, forwarded by the scene only on the map, step
// it (not below 0), and each step asks the server for the page it reached.
TEST_F(Module69Rules, TheRankingPageFollowsTheArrivalAndThePagePulls) {
    InstallModule69Services();
    IModule69MapCounter* arrival = engine::Service<IModule69MapCounter>::Find();
    ASSERT_NE(arrival, nullptr);
    engine::ScopedService<scene::IMapEntryFeatures> features{&Module46MapEntryFeatures()};
    // The steps share one running page and their order matters. The pull off the map leaves it at
    // 2, which is why the "previous" after it asks for 1.
    struct Step {
        const char* what;
        int32_t map;
        int32_t change;  // 0: the arrival
        std::vector<int32_t> pages;
    };
    const Step steps[] = {
        {"arrival", Module69Data::kMapId, 0, {1}},
        {"next", Module69Data::kMapId, 1, {2}},
        {"next again", Module69Data::kMapId, 1, {3}},
        {"previous", Module69Data::kMapId, -1, {2}},
        {"a pull off the map", 20001, 1, {}},
        {"previous", Module69Data::kMapId, -1, {1}},
        {"previous", Module69Data::kMapId, -1, {0}},
        {"previous at 0", Module69Data::kMapId, -1, {0}},
        {"arrival again", Module69Data::kMapId, 0, {1}},
    };
    for (const Step& step : steps) {
        // The map is set before the step because the forwarding looks at where the own character
        // is at that moment.
        own_->MapId = step.map;
        // A new recorder for each step holds just that step's requests.
        support::NotificationRecorder recorder({Module69Notes::RequestRankPage});
        // An arrival sends the page only when the counter returns one. The pulls need no such send
        // here, as the forwarding itself leads to the request.
        if (step.change == 0) {
            if (std::optional<int32_t> page = arrival->AdjustModule69Counter())
                AppFacade::Instance().SendNotification(n::kModule82MapPanelsModule69Count, engine::Value(*page));
        } else {
            scene::SceneState::ForwardMap30201Value(step.change);
        }
        std::vector<int32_t> pages;
        for (const auto& e : recorder.entries)
            if (const int32_t* page = e.body.TryAs<int32_t>()) pages.push_back(*page);
        // At page 0 a further pull back still asks the server, for page 0 again. Off the map the
        // list must be empty.
        EXPECT_EQ(pages, step.pages) << step.what;
    }
}

// Entering the map loads its plain walk data (the automatic play then
// chooses targets); the landing there loads the variant's.
TEST_F(Module69Rules, EnteringTheMapLoadsItsPlainWalkData) {
    InstallModule69Services();
    own_->MapId = Module69Data::kMapId;
    // Set to true beforehand, so that finding it false afterwards proves the plain load cleared
    // it.
    Module69Data::VariantLoaded = true;
    scene::SceneState::OnMapEntered(Module69Data::kMapId);
    ASSERT_EQ(scene_.loads.size(), 1u);
    // The expected path is built with the module's own name function, so the check holds whatever
    // variant number is set.
    EXPECT_EQ(scene_.loads.back(), framework::AssetPaths::Locate(Module69Data::SceneDataName(false)));
    EXPECT_FALSE(Module69Data::VariantLoaded);
    // The map's handler is run directly here in place of a real landing.
    engine::Service<scene::IMap30201Handler>::Get()->Run();
    ASSERT_EQ(scene_.loads.size(), 2u);
    EXPECT_EQ(scene_.loads.back(), framework::AssetPaths::Locate(Module69Data::SceneDataName(true)));
    EXPECT_TRUE(Module69Data::VariantLoaded);
}

// Hiding the map's info panel takes the ranking panel and the countdown
// label off the screen; with neither shown it does nothing.
TEST_F(Module69Rules, HidingTheInfoPanelClosesTheRankingAndTheCountdown) {
    InstallModule69Services();
    IModule69MapCounter* panels = engine::Service<IModule69MapCounter>::Find();
    ASSERT_NE(panels, nullptr);
    // Handles taken before the close tell whether the objects themselves are gone. Looking at
    // Current alone would also pass if the pointer were cleared and the panel left on screen.
    engine::Handle<Module69RankPanel> rank(Module69RankPanel::Instance());
    engine::Handle<Module69CountdownLabel> label(Module69CountdownLabel::Instance());
    ASSERT_TRUE(rank && label);
    panels->CloseModule69Pickers();
    // Destruction takes effect with the frame, so one step has to pass before the handles are
    // read.
    engine::test::Step(1);
    EXPECT_FALSE(Module69RankPanel::Current);
    EXPECT_FALSE(Module69CountdownLabel::Current);
    EXPECT_FALSE(rank);
    EXPECT_FALSE(label);
    panels->CloseModule69Pickers();
}

// GroupColour compares the two group ids as they are, so 0 matches 0 and gives white. IsSameGroup
// is stricter and refuses group 0 even when both sides have it.
TEST_F(Module69Rules, GroupTestsAndColours) {
    const engine::Color white(1, 1, 1, 1), red(1, 0, 0, 1);
    EXPECT_EQ(Module69Data::GroupColour(0), white) << "no group on either side is the same group";
    EXPECT_EQ(Module69Data::GroupColour(9), red);
    Module65StateOf(*own_).Id = 9;
    EXPECT_EQ(Module69Data::GroupColour(9), white);
    EXPECT_EQ(Module69Data::GroupColour(0), red);

    framework::PlayerData other;
    other.EntityId = 77;
    EXPECT_FALSE(Module69Data::IsSameGroup(nullptr));
    EXPECT_FALSE(Module69Data::IsSameGroup(&other)) << "a player without a group";
    Module65StateOf(other).Id = 9;
    EXPECT_TRUE(Module69Data::IsSameGroup(&other));
    // Both groups go back to 0 and stay there, so the teammate checks below show that a party
    // member counts without any shared group.
    Module65StateOf(*own_).Id = 0;
    Module65StateOf(other).Id = 0;
    EXPECT_FALSE(Module69Data::IsSameGroup(&other)) << "group 0 is no group, even when the own is 0";

    EXPECT_TRUE(Module69Data::IsTeammate(&other));
    // The fake party knows only 77, so 78 is a stranger although the party is active.
    other.EntityId = 78;
    EXPECT_FALSE(Module69Data::IsTeammate(&other));
    other.EntityId = 77;
    // The id is the member's again, so the inactive party is the one reason left for a refusal.
    scene_.partyActive = false;
    EXPECT_FALSE(Module69Data::IsTeammate(&other));
    EXPECT_FALSE(Module69Data::IsTeammate(nullptr));
}

// On the map the players' names take their groups' colours, through the
// map's handler: white for the own group's, red for another's.
TEST_F(Module69Rules, ThePlayersOfTheMapAreColouredByTheirGroups) {
    InstallModule69Services();
    Module65StateOf(*own_).Id = 9;
    // The player is put together by hand, with a record and a name label, because it never passes
    // through the scene's own spawning.
    auto player = std::make_shared<scene::PlayerEntity>();
    auto record = std::make_shared<framework::PlayerData>();
    record->EntityId = 78;
    record->MapId = Module69Data::kMapId;
    player->data = record;
    player->nameLabel =
        ui::UIFactory::CreateLabel(engine::GameObject::Create("labels").get(), "name", 0, 0, 80, 20, 18)->gameObject();
    // With the own group at 9, a player of group 9 turns white and one of group 5 turns red.
    for (const auto& [group, colour] :
         {std::pair{int64_t{9}, engine::Color(1, 1, 1, 1)}, std::pair{int64_t{5}, engine::Color(1, 0, 0, 1)}}) {
        // The name colour reads the group from the player's look, not from Module65's state, so
        // that is where the test writes it.
        scene::LookOf(*record).groupId = group;
        player->RefreshNameColor();
        EXPECT_EQ(player->nameColor, colour) << "group " << group;
    }
}

// The activity entry's state decides: without an entry nothing happens, state 1 sends the request
// at once, and state 2 opens the question and sends after the answer.
TEST_F(Module69Rules, AskEnterByTheActivityState) {
    support::NotificationRecorder recorder({Module69Notes::Enter});
    Module69Data::AskEnter();
    EXPECT_TRUE(recorder.entries.empty()) << "no activity entry: nothing";

    // Module42's activity code 1 reaches the prompt through the service the
    // module installs.
    InstallModule69Services();
    // The same entry is used twice: here with state 1, and further down changed to 2 in place.
    Module42Data::Entries[Module69Data::kActivityId] = Module42Entry{Module69Data::kActivityId, 1};
    EXPECT_TRUE(Module42Data::DispatchCode(names::kModule42Code1));
    EXPECT_EQ(recorder.entries.size(), 1u) << "state 1 asks at once";
    EXPECT_FALSE(ui::ConfirmDialog::isShowing);

    Module42Data::Entries[Module69Data::kActivityId].state = 2;
    Module69Data::AskEnter();
    EXPECT_EQ(recorder.entries.size(), 1u) << "state 2 waits for the question";
    EXPECT_TRUE(ui::ConfirmDialog::isShowing);
    // The answer is given by calling the handler directly, without pressing the dialog's button.
    Module69Data::OnEnterConfirmed();
    EXPECT_EQ(recorder.entries.size(), 2u);
}

// Markers 101 and 102 are both 50 away (30 and 40 make 50) and 100 is about 141 away. So distance
// is compared first, as 100 has the lowest id, and the id settles the tie for 101.
TEST_F(Module69Rules, TheMarkerWalkTakesTheNearestOnceALoad) {
    scene_.own = engine::Vector2(0, 0);
    scene_.entities = {{101, {30, 40}}, {102, {0, 50}}, {100, {100, 100}}};
    Module69Data::WalkToNearestMarker();
    ASSERT_EQ(scene_.moves.size(), 1u);
    EXPECT_EQ(scene_.moves[0], (std::pair<int64_t, int32_t>{101, 9})) << "equal distances: the lower id";
    Module69Data::WalkToNearestMarker();
    EXPECT_EQ(scene_.moves.size(), 1u) << "at most once a load";

    // Loading the walk data allows one more walk. The attempts below would therefore move the
    // character if death or the missing markers did not stop them.
    Module69Data::LoadSceneData(false);
    EXPECT_FALSE(Module69Data::VariantLoaded);
    scene_.dead = true;
    Module69Data::WalkToNearestMarker();
    EXPECT_EQ(scene_.moves.size(), 1u) << "not while dead";
    scene_.dead = false;
    // With the character alive again, the empty map is the only thing that prevents the walk.
    scene_.entities.clear();
    Module69Data::WalkToNearestMarker();
    EXPECT_EQ(scene_.moves.size(), 1u) << "no marker there";
    // A walk that could not start does not use up the one allowed, so a later attempt can still
    // succeed.
    EXPECT_FALSE(Module69Data::MarkerWalkStarted);
}

TEST_F(Module69Rules, TheWalkDataNameCarriesTheVariant) {
    // The variant number goes into the name only when the variant's data is asked for; the plain
    // name ignores it.
    Module69Data::Variant = 3;
    EXPECT_EQ(Module69Data::SceneDataName(true), "map/30201/30201_3.bytes");
    EXPECT_EQ(Module69Data::SceneDataName(false), "map/30201/30201.bytes");
    // Entering does both jobs at once: it spawns the configured objects and loads the variant's
    // walk data.
    Module69Data::EnterMap();
    EXPECT_EQ(scene_.spawns, 1);
    ASSERT_EQ(scene_.loads.size(), 1u);
    // The load receives a located path, so the test looks for the file name inside it and does not
    // compare the whole string.
    EXPECT_NE(scene_.loads[0].find("30201_3.bytes"), std::string::npos);
    EXPECT_TRUE(Module69Data::VariantLoaded);
}

TEST(Module69Board, TheMatchReplyBuildsTheRecord) {
    // Builds one group of a match reply from id and name pairs. The message owns its members
    // through unique pointers, so each is moved in.
    auto group = [](std::vector<std::pair<int64_t, std::string>> members) {
        auto g = std::make_unique<net::Msg1064>();
        for (auto& [id, name] : members) {
            auto m = std::make_unique<net::Msg1054>();
            m->id = id;
            m->name = name;
            g->members.push_back(std::move(m));
        }
        return g;
    };
    // Ids are filled up with zeros to at least three but never cut: one id becomes 5, 0, 0 and
    // four stay four. HasIds needs an id that is not zero, so a list of two zeros does not count.
    struct Case {
        std::vector<int64_t> ids;
        std::vector<int64_t> expectedIds;
        bool hasIds;
    };
    for (const Case& c : {Case{{0, 0}, {0, 0, 0}, false}, Case{{5}, {5, 0, 0}, true}, Case{{}, {0, 0, 0}, false},
                          Case{{1, 2, 3, 4}, {1, 2, 3, 4}, true}}) {
        net::Msg0328 m;
        m.ids = c.ids;
        const Module69Result r = Module69Proxy::BuildResult(m);
        EXPECT_EQ(r.Ids, c.expectedIds);
        EXPECT_EQ(r.HasIds, c.hasIds);
    }
    net::Msg0328 m;
    m.stage = 2;
    m.mode = 4;
    m.markedId = 12;
    m.groups.push_back(group({{11, "甲"}}));
    // Four members for three slots: 14 is left out. Id 12 stands twice, first as 乙 and then as 丁,
    // to show which name is taken for the marked player.
    m.groups.push_back(group({{12, "乙"}, {13, "丙"}, {12, "丁"}, {14, "戊"}}));
    const Module69Result r = Module69Proxy::BuildResult(m);
    EXPECT_EQ(r.Stage, 2);
    EXPECT_EQ(r.Mode, 4);
    ASSERT_EQ(r.Members.size(), 6u) << "three slots a group, extra members left out";
    EXPECT_EQ(r.Members[0].Name, "甲");
    // The first group has one member, so its slots 1 and 2 are empty, with id 0 and no name; the
    // second group starts at slot 3.
    EXPECT_EQ(r.Members[1].Id, 0);
    EXPECT_EQ(r.Members[2].Name, "");
    EXPECT_EQ(r.MarkedName, "丁") << "a later match wins";
    // An id found in no group leaves the marked name empty.
    m.markedId = 99;
    EXPECT_EQ(Module69Proxy::BuildResult(m).MarkedName, "");
}

// The name is tested before the group. The first row has the own name but a foreign group and is
// green, the second has the own group and is white, and the third has neither and is red.
TEST_F(Module69Rules, InfoRowsOfTheOwnNameAreGreenWhateverTheirGroup) {
    own_->ExtraText = "云天行";
    Module65StateOf(*own_).Id = 900;
    net::Msg0335 m;
    struct Row {
        const char* name;
        int64_t group;
    };
    for (const Row& r : {Row{"云天行", 901}, Row{"风无痕", 900}, Row{"雪见", 901}}) {
        auto e = std::make_unique<net::Msg1066>();
        e->name = r.name;
        e->id = r.group;
        e->valueA = 4;
        m.entries.push_back(std::move(e));
    }
    const std::vector<InfoEntry> rows = Module69Proxy::BuildRows(m);
    ASSERT_EQ(rows.size(), 3u);
    const engine::Color green(0, 1, 0, 1), white(1, 1, 1, 1), red(1, 0, 0, 1);
    const engine::Color expected[3] = {green, white, red};
    // All three colours of a row follow the same rule, so each column is checked against the row's
    // one expected colour.
    for (size_t i = 0; i < 3; ++i)
        for (size_t c = 0; c < 3; ++c) EXPECT_EQ(rows[i].colours[c], expected[i]) << rows[i].name << " colour " << c;
    // The message's valueA arrives in the row as groupValue.
    EXPECT_EQ(rows[0].groupValue, 4);
    EXPECT_EQ(rows[1].id, 900) << "each row carries its group";
}

TEST(Module69EntryRowTexts, IdleTimeAndScore) {
    // The texts come from this small table, so the expected strings don't depend on the game's
    // real text files.
    framework::TextTable::ResetForTests();
    framework::TextTable::Load(
        "27=天前\n28=小时前\n30=很久以前\nmodule69.idle_now=在线\nmodule69.idle_prefix=1\n"
        "module69.score_format={0}.{1}千\n");
    // Exactly 0 reads as online and anything under an hour as one hour. After that whole units
    // count: 86399 seconds are 23 hours, 172800 are 2 days, and from 691200, which is 8 days, the
    // text no longer gives a number.
    struct Idle {
        int64_t seconds;
        const char* text;
    };
    for (const Idle& c :
         {Idle{0, "在线"}, Idle{59, "1小时前"}, Idle{-5, "1小时前"}, Idle{3600, "1小时前"}, Idle{7200, "2小时前"},
          Idle{86399, "23小时前"}, Idle{172800, "2天前"}, Idle{691199, "7天前"}, Idle{691200, "很久以前"}})
        EXPECT_EQ(Module69EntryRow::FormatIdleTime(c.seconds), c.text) << c.seconds;
    // Below a thousand the number is written plainly. From there the thousands and the remainder
    // fill the two places of the format: 12345 gives 12 and 345.
    struct Score {
        int32_t value;
        const char* text;
    };
    for (const Score& c : {Score{999, "999"}, Score{-999, "-999"}, Score{1000, "1.0千"}, Score{12345, "12.345千"},
                           Score{-1500, "-1.-500千"}})
        EXPECT_EQ(Module69EntryRow::FormatScore(c.value), c.text) << c.value;
    // The table is shared by the whole test program, so these short texts must not stay in it.
    framework::TextTable::ResetForTests();
}

// ---------------------------------------------------------------- views with the development skin

namespace {

// The fixture for Module69's views, run on a window backend. Entity id 5 marks the own character
// here too, and the tests use it to build rows that are the player's own.
class Module69Views : public features::test::ModuleWindowTest {
protected:
    void Register() override {
        Module65Data::ResetForTests();
        own_ = std::make_shared<framework::LocalPlayerData>();
        own_->EntityId = 5;
        framework::DataManager::Instance().LocalPlayer = own_;
        RegisterModule69();
        // The state rows' collective switch is a service of the module; the
        // action menu's character button opens Module79's window.
        InstallModule69Services();
        RegisterModule79();
        // The views' requests reach Module65's command, which needs its proxy
        // (not connected: what it sends is dropped).
        framework::AppFacade::Instance().RegisterProxy(std::make_shared<Module65Proxy>());
    }
    // Module69's own proxy is not needed: the requests seen here are Module65's, and its proxy is
    // added in Register.
    void RegisterProxies() override {}
    // The puzzle's instance and its Draw hook are static. A hook left set would steer the shuffle
    // of the next test, so both are cleared.
    void Unregister() override {
        framework::AppFacade::Instance().RemoveProxy(Module65Proxy::NAME);
        if (Module69PuzzleWindow::Instance) engine::Object::Destroy(Module69PuzzleWindow::Instance->gameObject());
        Module69PuzzleWindow::Instance = {};
        Module69PuzzleWindow::Draw = nullptr;
        framework::DataManager::Instance().LocalPlayer = nullptr;
        Module65Data::ResetForTests();
    }
    // Iota is the number of pieces, and Eta is 1 for a puzzle to solve and 2 for a finished one.
    // Kappa and Lambda give the point to travel to. The exact int32 types matter, because Setup
    // refuses others.
    static Module65Body PuzzleTable(int32_t count, int32_t state) {
        return Module65Body{{Module65Keys::Gamma, int32_t(3)},
                            {Module65Keys::Iota, count},
                            {Module65Keys::Eta, state},
                            {Module65Keys::Kappa, int32_t(120)},
                            {Module65Keys::Lambda, int32_t(88)}};
    }
    // The frames pumped here let the window build before it is read. The result is null when no
    // window opened, so callers check it first.
    Module69PuzzleWindow* OpenPuzzle(const Module65Body& table) {
        Module69PuzzleWindow::Open(table);
        Pump(3);
        return Module69PuzzleWindow::Instance.get();
    }
    // The places are listed by piece, not by slot: entry 0 tells where piece 1 lies at the moment.
    // Comparing two such lists shows whether anything moved.
    static std::vector<engine::Vector2> PiecePlaces(const Module69PuzzleWindow& w) {
        std::vector<engine::Vector2> out;
        for (const auto& p : w.Pieces) {
            const engine::Vector3 at = p->transform()->localPosition();
            out.emplace_back(at.x, at.y);
        }
        return out;
    }
    std::shared_ptr<framework::LocalPlayerData> own_;
    // Collects the notices shown to the player, so a test can tell a refusal with a message from a
    // silent one.
    support::NoticeLog notices_;
};

}  // namespace

TEST_P(Module69Views, ThePuzzleShufflesFromTheReversedOrder) {
    // Every draw 0: the ten swaps change nothing, leaving the reversal.
    Module69PuzzleWindow::Draw = [](int32_t upper) {
        EXPECT_EQ(upper, 5) << "the last index is never drawn";
        return 0;
    };
    Module69PuzzleWindow* w = OpenPuzzle(PuzzleTable(6, 1));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Pieces.size(), 6u);
    EXPECT_TRUE(w->SixPieces);
    EXPECT_FALSE(w->Locked);
    // Six pieces lie in three columns 186 apart and two rows 205 apart. In the reversed order
    // piece 1 takes the last slot at (551, -331) and piece 6 the first at (179, -126).
    const std::vector<engine::Vector2> expected{{551, -331}, {365, -331}, {179, -331},
                                                {551, -126}, {365, -126}, {179, -126}};
    EXPECT_EQ(PiecePlaces(*w), expected);
    // The name joins the table's Gamma value 3 and the piece's number, which starts at 1.
    EXPECT_EQ(w->Pieces[0]->gameObject()->name(), "3/1");
}

TEST_P(Module69Views, PuzzleSwapsNeighboursOnly) {
    // With every draw 0 the starting order is known, so the clicks below can be planned.
    Module69PuzzleWindow::Draw = [](int32_t) { return 0; };
    Module69PuzzleWindow* w = OpenPuzzle(PuzzleTable(4, 1));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Pieces.size(), 4u);
    // Four pieces reversed: 4 3 / 2 1 in the slots of 1 2 / 3 4.
    auto click = [&](int32_t k) { w->OnPieceClick(w->Pieces[size_t(k)]->gameObject()); };
    // In the reversed order pieces 1 and 4 lie in opposite corners, and so do 2 and 3. These are
    // the two diagonals a swap must refuse.
    struct Case {
        int32_t a, b;
        bool moves;
        const char* what;
    };
    for (const Case& c : {Case{0, 0, false, "the same piece twice deselects"}, Case{0, 3, false, "diagonal neighbours"},
                          Case{1, 2, false, "the other diagonal"}}) {
        const auto before = PiecePlaces(*w);
        const size_t noticesBefore = notices_.shown.size();
        click(c.a);
        click(c.b);
        EXPECT_EQ(PiecePlaces(*w), before) << c.what;
        // A refused pair also drops the first choice, so the next click starts a new pair and does
        // not complete the old one.
        EXPECT_FALSE(w->FirstPiece) << c.what;
        // A refused swap tells the player once; taking back one's own choice gives no notice.
        if (c.a != c.b) EXPECT_EQ(notices_.shown.size(), noticesBefore + 1) << c.what;
    }
    support::NotificationRecorder solved({Module65Notes::PuzzleSolved});
    // Side by side, then above each other, until every piece is home; only
    // the last swap completes the picture.
    for (auto [a, b] : std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {0, 3}, {1, 2}, {2, 3}}) {
        // From 4 3 / 2 1 the swaps give 4 3 / 1 2, then 1 3 / 4 2, then 1 2 / 4 3, and at last 1 2
        // / 3 4. The lock is checked before each swap, so solving too early would fail.
        EXPECT_FALSE(w->Locked);
        click(a);
        click(b);
    }
    EXPECT_EQ(PiecePlaces(*w), (std::vector<engine::Vector2>{{179, -126}, {458, -126}, {179, -331}, {458, -331}}));
    EXPECT_TRUE(w->Locked);
    // Solving reports itself a single time, and the clicks on the locked board further down must
    // not report it again.
    EXPECT_EQ(solved.entries.size(), 1u);
    const auto done = PiecePlaces(*w);
    click(0);
    click(1);
    EXPECT_EQ(PiecePlaces(*w), done) << "a solved puzzle takes no clicks";
    EXPECT_EQ(solved.entries.size(), 1u);
}

TEST_P(Module69Views, FinishedAndRefusedPuzzles) {
    Module69PuzzleWindow* w = OpenPuzzle(PuzzleTable(6, 2));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Locked);
    // The pieces are counted from 0 in the list but from 1 in GetPiecePosition, hence the added 1.
    for (size_t i = 0; i < w->Pieces.size(); ++i)
        EXPECT_EQ(PiecePlaces(*w)[i], w->GetPiecePosition(int32_t(i) + 1)) << "home slots";
    ASSERT_TRUE(w->ResultLabel);
    EXPECT_TRUE(w->ResultLabel->gameObject()->activeSelf());
    EXPECT_NE(w->ResultLabel->GetText().find("120"), std::string::npos);
    EXPECT_NE(w->ResultLabel->GetText().find("88"), std::string::npos);
    EXPECT_TRUE(w->GoButton->gameObject()->activeSelf());
    // Opening a finished puzzle already turns on the watch for its point, before the go button is
    // ever pressed.
    EXPECT_TRUE(Module65Data::TargetWatchEnabled);
    EXPECT_EQ(Module65Data::TargetPoint, engine::Vector2(120, 88));
    // Compared now, because the Setup calls below rebuild the board in the same window.
    support::CompareWithGolden(GoldenDir(), "module69_puzzle", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // A table of other types is refused and leaves the pieces.
    EXPECT_FALSE(w->Setup(Module65Body{{Module65Keys::Gamma, int64_t(3)}}));
    EXPECT_EQ(w->Pieces.size(), 6u);
    // Any count builds that many pieces, on the two-column board unless it
    // is six; a new table replaces the pieces of the last one.
    struct Case {
        int32_t count;
        size_t pieces;
        bool six;
    };
    // A count of 0 is accepted too and clears the board, unlike the negative counts refused below.
    for (const Case& c : {Case{4, 4, false}, Case{5, 5, false}, Case{2, 2, false}, Case{0, 0, false}}) {
        EXPECT_TRUE(w->Setup(PuzzleTable(c.count, 2))) << c.count;
        EXPECT_EQ(w->Pieces.size(), c.pieces) << c.count;
        EXPECT_EQ(w->SixPieces, c.six) << c.count;
    }
    // The place is worked out from the column count, not from an existing piece: the board is
    // empty by now. Two rows of 205 below -126 give -536.
    EXPECT_EQ(w->GetPiecePosition(5), engine::Vector2(179, -536)) << "the fifth piece starts the third row";
    // A count the board cannot hold, above six or below none, is refused and
    // leaves the pieces (the shuffle's draws below count - 1 never see it).
    ASSERT_TRUE(w->Setup(PuzzleTable(4, 2)));
    // State 1 would shuffle, so the count has to be refused before that. The smallest int32 is
    // included because subtracting 1 from it would overflow.
    for (const int32_t count : {7, -1, std::numeric_limits<int32_t>::min()}) {
        EXPECT_FALSE(w->Setup(PuzzleTable(count, 1))) << count;
        EXPECT_EQ(w->Pieces.size(), 4u) << count;
    }
    // A puzzle to solve after a finished one takes clicks again.
    EXPECT_TRUE(w->Setup(PuzzleTable(4, 1)));
    // The finished tables above left the window locked; a table with state 1 has to unlock it.
    EXPECT_FALSE(w->Locked);
}

TEST_P(Module69Views, PagedListsAskNothingPastTheLastPage) {
    support::NotificationRecorder requests({Module65Notes::RequestEntryPage, Module65Notes::RequestMsg0168});
    auto page = engine::GameObject::Create("Page");
    page->transform()->SetParent(root_->transform(), false);
    // This table has page numbers but no rows. It comes before the page is shown, when there is no
    // grid to fill.
    Module65Body early{{Module65Keys::Page, int32_t(1)}, {Module65Keys::PageCount, int32_t(10)}};
    auto entries = page->AddComponent<Module69EntryListPanel>();
    EXPECT_FALSE(entries->SetData(&early)) << "no grid before the build";
    Module69SetEntryListData(page.get(), &early);
    EXPECT_FALSE(entries->Grid) << "a page table before the page is shown builds nothing";
    Module69ShowEntryList(page.get());
    // Showing the list builds its grid and sends exactly one request, for page 1.
    ASSERT_EQ(requests.entries.size(), 1u);
    EXPECT_EQ(*requests.entries[0].body.TryAs<int32_t>(), 1);

    std::vector<Module69Entry> rows{{1, "云天行", 0, 1200, 3, 1, 5, 0, 0}, {2, "风无痕", 40, 80, 4, 2, 5, 7200, 0}};
    Module65Body first{{Module65Keys::Page, int32_t(1)}, {Module65Keys::PageCount, int32_t(10)}};
    first[Module65Keys::Items] = rows;
    Module69SetEntryListData(page.get(), &first);
    // The table said page 1 of 10, so the next page is asked for as number 2.
    entries->RequestNextPage();
    ASSERT_EQ(requests.entries.size(), 2u);
    EXPECT_EQ(*requests.entries[1].body.TryAs<int32_t>(), 2);

    Module65Body last{{Module65Keys::Page, int32_t(10)}, {Module65Keys::PageCount, int32_t(10)}};
    last[Module65Keys::Items] = rows;
    EXPECT_TRUE(entries->SetData(&last));
    // Three asks at page 10 of 10 send nothing; each shows a notice and moves the counter, from 10
    // to 13.
    for (int i = 0; i < 3; ++i) entries->RequestNextPage();
    EXPECT_EQ(requests.entries.size(), 2u) << "nothing asked past the last page";
    EXPECT_EQ(entries->CurrentPage, 13) << "each ask at the last page moves the counter on";
    EXPECT_EQ(notices_.shown.size(), 3u);

    // The page number is int64 here, so the table is refused and the counter keeps its 13.
    Module65Body wrong{{Module65Keys::Page, int64_t(2)}, {Module65Keys::PageCount, int32_t(10)}};
    EXPECT_FALSE(entries->SetData(&wrong));
    EXPECT_EQ(entries->CurrentPage, 13);
    EXPECT_TRUE(entries->SetData(&last));
    EXPECT_EQ(entries->CurrentPage, 10) << "a table sets the counter again";

    // The window's close lets the grid go; shown again, the list builds a
    // new one and asks for its first page.
    Module69ReleaseList(page.get());
    EXPECT_FALSE(entries->Grid);
    EXPECT_FALSE(page->GetComponent<Module69RecordListPanel>()) << "the close adds no list of the other kind";
    Module69ShowEntryList(page.get());
    EXPECT_TRUE(entries->Grid);
    // The rebuilt list starts over at page 1, whatever page it had reached before the close.
    ASSERT_EQ(requests.entries.size(), 3u);
    EXPECT_EQ(*requests.entries[2].body.TryAs<int32_t>(), 1);

    // The record list asks with its own request.
    Module69ShowRecordList(page.get());
    ASSERT_EQ(requests.entries.size(), 4u);
    EXPECT_EQ(requests.entries[3].name, Module65Notes::RequestMsg0168);
    engine::Object::Destroy(page.get());
}

// Module65's list pages hand their showing to Module69's lists: the page
// asks for its first page and then says once that it is shown.
TEST_P(Module69Views, AListPageAsksThenSaysOnceThatItIsShown) {
    support::NotificationRecorder sent(
        {Module65Notes::RequestEntryPage, Module65Notes::RequestMsg0168, Module65Notes::PageShown});
    auto page = engine::GameObject::Create("Page");
    page->transform()->SetParent(root_->transform(), false);
    // The host is shown by calling OnShown directly. Comparing the whole list of names checks the
    // order and also that neither note is sent twice.
    page->AddComponent<Module65EntryListHost>()->OnShown();
    EXPECT_EQ(sent.Names(), (std::vector<std::string>{Module65Notes::RequestEntryPage, Module65Notes::PageShown}));
    auto other = engine::GameObject::Create("OtherPage");
    other->transform()->SetParent(root_->transform(), false);
    // Cleared so that the second page is compared without the first page's notes.
    sent.entries.clear();
    other->AddComponent<Module65RecordListHost>()->OnShown();
    EXPECT_EQ(sent.Names(), (std::vector<std::string>{Module65Notes::RequestMsg0168, Module65Notes::PageShown}));
    engine::Object::Destroy(page.get());
    engine::Object::Destroy(other.get());
}

// The heads-up page hands a shortcut its row before the cell builds: the
// picture comes first and the caption is laid over it.
TEST_P(Module69Views, AShortcutsCaptionLiesOverItsPicture) {
    auto go = engine::GameObject::Create("Shortcut");
    go->transform()->SetParent(root_->transform(), false);
    // The row is built from the same key constants the cell reads, so a renamed key can't make the
    // test pass or fail by itself.
    Module69AttachShortcut(go.get(), framework::Json::Deserialize(std::string(R"({")") + n::kModule69ShortcutIdKey +
                                                                  R"(": ")" + n::kModule69Shortcut1 + R"(", ")" +
                                                                  n::kModule69ShortcutCaptionKey + R"(": "商店"})"));
    auto cell = go->GetComponent<Module69ShortcutCell>();
    ASSERT_TRUE(cell);
    EXPECT_FALSE(cell->CaptionLabel) << "the row is only stored";
    // The cell builds its button and caption in the frames after it was attached, not during the
    // call.
    Pump(2);
    ASSERT_TRUE(cell->IconButton);
    ASSERT_TRUE(cell->CaptionLabel);
    EXPECT_EQ(cell->CaptionLabel->GetText(), "商店");
    // The part with the greater depth is drawn on top, so the caption must be above the button's
    // depth.
    EXPECT_GT(cell->CaptionLabel->GetDepth(), cell->IconButton->depth);
    // Its words are centred in its 100-wide box from x 7, under the icon
    // at x 50, however long the caption is.
    cell->SetCaption("排行榜奖励");
    // The longer caption must not widen the label: the width stays 100 and the overflow is
    // clamped.
    EXPECT_EQ(cell->CaptionLabel->GetWidth(), 100);
    EXPECT_EQ(cell->CaptionLabel->GetAlignment(), 2);
    EXPECT_EQ(cell->CaptionLabel->GetOverflowMethod(), uikit::UILabel::Overflow::ClampContent);
}

TEST_P(Module69Views, TheStateToggleRowSwitchesItsRecord) {
    support::NotificationRecorder requests({Module65Notes::RequestMsg0159, Module65Notes::RequestMsg0160});
    auto go = engine::GameObject::Create("Row");
    go->transform()->SetParent(root_->transform(), false);
    auto row = go->AddComponent<Module69StateToggleRow>();
    row->Build();
    // The row is given a pointer to this record and writes into it, so the test reads the result
    // here. The record has to live as long as the row uses it.
    Module65State state;
    state.Id = 42;
    state.RowValue2 = 2;
    row->SetData(engine::Value(&state));
    EXPECT_FALSE(row->IsButtonEnabled()) << "only 0 and 1 can be switched";

    state.RowValue2 = 1;
    // The button's state is worked out in SetData, so after changing the record the test hands it
    // over again.
    row->SetData(engine::Value(&state));
    EXPECT_TRUE(row->IsButtonEnabled());
    // The first click takes the value from 1 to 0 and the second takes it back. Each direction has
    // its own request: switching off sends the bare id, switching on a list holding the one id.
    row->OnToggle(nullptr);
    EXPECT_EQ(state.RowValue2, 0);
    row->OnToggle(nullptr);
    EXPECT_EQ(state.RowValue2, 1) << "two clicks leave the value as it was";
    ASSERT_EQ(requests.Names(),
              (std::vector<std::string>{Module65Notes::RequestMsg0160, Module65Notes::RequestMsg0159}));
    EXPECT_EQ(*requests.entries[0].body.TryAs<int64_t>(), 42);
    const auto* ids = requests.entries[1].body.TryAs<std::vector<engine::Value>>();
    // Both conditions are tested in one step, so a missing list is never asked for its size.
    ASSERT_TRUE(ids && ids->size() == 1);
    EXPECT_EQ(*(*ids)[0].TryAs<int64_t>(), 42);

    // MarkOn and MarkOff write the value and send no request, unlike a click on the row.
    row->MarkOn();
    EXPECT_EQ(state.RowValue2, 1);
    EXPECT_EQ(requests.entries.size(), 2u) << "the collective switch sends nothing itself";
    row->MarkOff();
    EXPECT_EQ(state.RowValue2, 0);
    EXPECT_TRUE(row->Toggled);

    // A row given a copy (as Module65's lists fill their grids) writes
    // Module65's kept record, which the lists' filter reads.
    Module65State kept;
    kept.Id = 43;
    kept.RowValue2 = 0;
    // The list stores a copy of the record and the row gets another, so a change found in
    // StateList can't have come through the local variable.
    Module65Data::StateList = {kept};
    row->SetData(engine::Value(kept));
    row->OnToggle(nullptr);
    EXPECT_EQ(Module65Data::StateList[0].RowValue2, 1);
    row->MarkOff();
    EXPECT_EQ(Module65Data::StateList[0].RowValue2, 0);

    // The collective switch takes every row that can be switched, on or off.
    auto* cells = engine::Service<IModule65StateCells>::Find();
    ASSERT_NE(cells, nullptr);
    // The same values that enable the row's button make it selectable, and 2 is excluded from
    // both.
    for (const auto& [value, taken] : std::vector<std::pair<int32_t, bool>>{{0, true}, {1, true}, {2, false}}) {
        state.RowValue2 = value;
        row->SetData(engine::Value(&state));
        EXPECT_EQ(cells->IsSelected(*row), taken) << value;
    }
    engine::Object::Destroy(go.get());
}

// With the own character in state B, three of the menu's buttons are shown for another player's
// entry. The rest stay hidden and leave no gaps.
TEST_P(Module69Views, TheActionMenuFollowsTheOwnState) {
    auto view = engine::GameObject::Create("Detail");
    view->transform()->SetParent(root_->transform(), false);
    Module65StateOf(*own_).StateId = Module65Data::StateIdB;
    Module69Entry entry{9, "风无痕", 0, 0, 0, 0, 0, 0, 0};
    Module69ShowDetailEntry(view.get(), &entry, 20);
    Pump(2);
    engine::Handle<Module69ActionMenu> menu = view->GetComponent<Module69ActionMenu>();
    ASSERT_TRUE(menu && menu->Built);
    std::vector<std::pair<int32_t, float>> shown;
    for (int32_t k = 0; k < Module69ActionMenu::kButtonCount; ++k) {
        // Each pair holds the button's number, counted from 1, and its height, so one comparison
        // checks both the choice and the layout.
        const auto& b = menu->ButtonSlots[size_t(k)];
        if (b->gameObject()->activeSelf()) shown.emplace_back(k + 1, b->transform()->localPosition().y);
    }
    // The visible buttons start at 0 and follow 41 apart, whatever their numbers are.
    EXPECT_EQ(shown, (std::vector<std::pair<int32_t, float>>{{3, 0}, {4, -41}, {5, -82}}));
    EXPECT_EQ(menu->Background->GetHeight(), 160);

    support::NotificationRecorder actions(
        {Module65Notes::EntryActionC, Module65Notes::EntryActionA, framework::kWindowOpen.Name()});
    // Slot 3 is the fourth button. The click hides the menu and asks for confirmation, and no
    // action goes out until that is given.
    menu->OnButton(menu->ButtonSlots[3]->gameObject());
    EXPECT_TRUE(actions.entries.empty()) << "the confirmation comes first";
    EXPECT_FALSE(view->activeSelf());
    // The confirmation is given by calling its handler directly. It still knows entry 9 although
    // the view is already hidden.
    menu->OnConfirmC();
    ASSERT_EQ(actions.entries.size(), 1u);
    EXPECT_EQ(*actions.entries[0].body.TryAs<int64_t>(), 9);

    // The character button opens the character view of the entry.
    view->SetActive(true);
    // Slot 2 is the third button. It needs no confirmation: the window request goes out with the
    // click, and the menu hides itself again.
    menu->OnButton(menu->ButtonSlots[2]->gameObject());
    const auto* open = actions.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
    ASSERT_NE(open, nullptr) << "no character window asked for";
    EXPECT_EQ(open->windowName, ui::popup::kPlayerViewWindow);
    EXPECT_FALSE(view->activeSelf());
    engine::Object::Destroy(view.get());
}

// In own state A the button shows for others in states B and C, in state B only for those in C,
// and in state C for nobody in C. The own row, id 5, never shows it.
TEST_P(Module69Views, TheEntryRowsActionButtonByTheOwnState) {
    auto go = engine::GameObject::Create("Row");
    go->transform()->SetParent(root_->transform(), false);
    auto row = go->AddComponent<Module69EntryRow>();
    row->Build();
    const int32_t a = Module65Data::StateIdA, b = Module65Data::StateIdB, c = Module65Data::StateIdC;
    struct Case {
        int32_t ownState;
        int64_t entryId;
        int32_t entryState;
        bool shown;
    };
    for (const Case& k : {Case{a, 9, c, true}, Case{a, 5, c, false}, Case{a, 9, b, true}, Case{b, 9, c, true},
                          Case{b, 9, a, false}, Case{b, 9, b, false}, Case{b, 5, c, false}, Case{c, 9, c, false}}) {
        // The own state is set before SetData, which is where the button's visibility is decided.
        Module65StateOf(*own_).StateId = k.ownState;
        row->SetData(engine::Value(Module69Entry{k.entryId, "风无痕", k.entryState, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(row->ActionButton->gameObject()->activeSelf(), k.shown)
            << "own state " << k.ownState << ", entry " << k.entryId << " in " << k.entryState;
    }
    // The own row in the third state is green; another type changes nothing.
    row->SetData(engine::Value(Module69Entry{5, "云天行", c, 1500, 0, 0, 0, 0, 0}));
    EXPECT_EQ(row->NameLabel->GetColor(), engine::Color(0, 1, 0, 1));
    // A string is no entry, so the row keeps the one it had, name included.
    row->SetData(engine::Value(std::string("x")));
    EXPECT_EQ(row->Entry->Name, "云天行");
    engine::Object::Destroy(go.get());
}

TEST_P(Module69Views, TheNamePageRowShowsTheNameAndItsAge) {
    auto go = engine::GameObject::Create("Row");
    go->transform()->SetParent(root_->transform(), false);
    auto row = go->AddComponent<Module69RecordRow>();
    row->Build();
    // The seconds are given as int64 and the name as a string, matching the types the row reads.
    row->SetData(engine::Value(
        Module65Body{{Module65Keys::EntryName, std::string("风无痕")}, {Module65Keys::EntrySeconds, int64_t(7200)}}));
    EXPECT_EQ(row->TextLabel->GetText(), "风无痕");
    // The expected text comes from the same formatter the row uses, so the check holds whatever
    // the age texts say.
    EXPECT_EQ(row->TimeLabel->GetText(), framework::DateTimeText::Instance().FormatAge(7200));
    // A value of another type leaves the row as it was.
    row->SetData(engine::Value(std::string("x")));
    EXPECT_EQ(row->TextLabel->GetText(), "风无痕");
    engine::Object::Destroy(go.get());
}

namespace {
// Records the straight walks it is asked for and reports them as started. The two other ways of
// moving answer false and are not recorded.
struct Walks : ui::ITravelMover {
    std::vector<engine::Vector2> walks;
    bool MoveTo(const framework::IndexPair&, int32_t) override { return false; }
    bool MoveToPoint(engine::Vector2, int32_t) override { return false; }
    bool MovePlayerTo(float x, float y) override {
        walks.emplace_back(x, y);
        return true;
    }
};
}  // namespace

// The go button keeps the puzzle's point on map 10300 as the journey's
// target and, on that map, walks straight there.
TEST_P(Module69Views, TheGoButtonTravelsToThePuzzlesPoint) {
    Walks walks;
    engine::ScopedService<ui::ITravelMover> slot{&walks};
    // The own character already stands on the target map, so no change of map comes before the
    // walk.
    own_->MapId = Module69PuzzleWindow::kTargetMap;
    Module69PuzzleWindow* w = OpenPuzzle(PuzzleTable(6, 2));
    ASSERT_NE(w, nullptr);
    w->OnGoButton(nullptr);
    ASSERT_TRUE(ui::AutoTravel::currentTarget);
    EXPECT_EQ(ui::AutoTravel::currentTarget->mapId, Module69PuzzleWindow::kTargetMap);
    // The point is the 120 and 88 from the puzzle's table, and the walk below has to end at the
    // same place.
    EXPECT_EQ(ui::AutoTravel::currentTarget->x, 120);
    EXPECT_EQ(ui::AutoTravel::currentTarget->y, 88);
    EXPECT_EQ(walks.walks, (std::vector<engine::Vector2>{{120, 88}}));
    // The journey's target is static and would otherwise still be set in the next test.
    ui::AutoTravel::Reset();
}

// A click on another player's entry row opens the shared character popup
// for that player beside the list; the own row opens nothing.
TEST_P(Module69Views, AnEntryRowOpensTheCharacterPopupForAnotherPlayer) {
    auto go = engine::GameObject::Create("Row");
    go->transform()->SetParent(root_->transform(), false);
    auto row = go->AddComponent<Module69EntryRow>();
    row->Build();
    row->SetData(engine::Value(Module69Entry{5, "云天行", 0, 1500, 0, 0, 0, 0, 0}));
    row->ShowEntryInfo(nullptr);
    // Either there is no popup at all or it has no target; both count as nothing opened.
    EXPECT_FALSE(ui::ObjectPairPopup::instance && ui::ObjectPairPopup::instance->target) << "the own row";
    row->SetData(engine::Value(Module69Entry{9, "风无痕", 0, 1500, 0, 0, 0, 0, 0}));
    row->ShowEntryInfo(nullptr);
    ASSERT_TRUE(ui::ObjectPairPopup::instance);
    ASSERT_TRUE(ui::ObjectPairPopup::instance->target);
    // The popup gets the id and the name from the row's entry; this player is not in the scene.
    EXPECT_EQ(ui::ObjectPairPopup::instance->target->id, 9);
    EXPECT_EQ(ui::ObjectPairPopup::instance->target->name, "风无痕");
    EXPECT_FLOAT_EQ(ui::ObjectPairPopup::instance->transform()->localPosition().x, 397);
    engine::Object::Destroy(go.get());
}

// On the ranking map a click on a listed player of another camp makes him
// the own character's target; off that map, or for a player not in the
// scene, nothing happens.
TEST_P(Module69Views, ARankingRowGoesForAListedPlayerOfAnotherCamp) {
    scene::LocalPlayer& local = scene::LocalPlayer::Spawn(own_);
    local.PlaceAt(1000, 1000);
    // The camps must differ, 1 against 2, for the other player to become a target.
    own_->Camp = 1;
    auto other = std::make_shared<scene::PlayerEntity>();
    auto data = std::make_shared<framework::PlayerData>();
    data->EntityId = 77;
    data->Camp = 2;
    other->SetEntityData(data);
    other->SetMapPosition(1200, 1000);
    // The click looks the player up by entity id. Only 77 is added here, so 78 stands for a listed
    // player who is not in the scene.
    ui::EntityRegistry::Add(other);
    auto go = engine::GameObject::Create("RankRow");
    auto cell = go->AddComponent<Module69RankCell>();
    InfoEntry entry;
    entry.entityId = 78;
    // The entry has to be set before the loop, which changes the id inside it and does not create
    // one.
    cell->Entry = entry;
    struct Case {
        int32_t map;
        int64_t entity;
        bool targeted;
    };
    // The case that succeeds comes last. A target stays set after a click, so an earlier success
    // would spoil the two refusals.
    for (const Case& c : {Case{40003, 78, false}, Case{10001, 77, false}, Case{40003, 77, true}}) {
        own_->MapId = c.map;
        cell->Entry->entityId = c.entity;
        cell->OnClick(nullptr);
        EXPECT_EQ(local.TargetEntity() == other, c.targeted) << c.map << " " << c.entity;
    }
    engine::Object::Destroy(go.get());
    // The own character and the registry are shared by all tests, so both are reset to keep these
    // players out of the next one.
    scene::LocalPlayer::ResetInstance();
    ui::EntityRegistry::ResetForTests();
}

// Only the view tests are repeated for each backend; the rule tests above draw nothing that is
// compared and run once.
INSTANTIATE_TEST_SUITE_P(Backends, Module69Views, backendtest::BothBackends(), backendtest::BackendName);
