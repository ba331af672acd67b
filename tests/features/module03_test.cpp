// Module03's rules: the entry list's states and the tabs' badges, the
// tracked entity look-up, the fixed entries, and the level text.
#include "features/module03/Module03.h"

#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../support/OneConnectionFactory.h"
#include "FeaturesTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "features/module03/Module03Data.h"
#include "features/module03/Module03Names.h"
#include "features/module65/Module65Proxy.h"
#include "features/module97/Module97.h"
#include "features/module97/Module97Panel.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/NetworkSession.h"
#include "framework/connection/Packet.h"
#include "framework/connection/SocketClient.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0173.h"
#include "net/messages/Msg1090.h"
#include "scene/entity/LocalPlayer.h"
#include "ui/UIAssets.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/travel/AutoTravel.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/ScrollBox.h"
#include "ui/window/RegisteredView.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using namespace features;
namespace n = features::names;

namespace {

// Gives each test a fresh engine, a three-row entry table, empty Module03 data, one level format
// and an own character of level 30. The data sits in singletons and statics, so it is reset both
// before and after a test; otherwise one test's lists or badges would show up in the next.
class Module03Test : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        // The rows differ in what they leave out: 10 has kind, level and name, 11 only a kind, 12
        // no name. A value carried over from one id to the next therefore shows up as a name or a
        // lock where the row has none. The numbers are written as strings.
        framework::ConfigTables::Instance().SetTableForTests(
            n::kModule03EntryTable, framework::Json::Deserialize(R"({"10": {"kind": "2", "level": "40", "name": "试炼"},
                                             "11": {"kind": "1"}, "12": {"kind": "2", "level": "5"}})"));
        Module03Data::ResetForTests();
        framework::TextTable::ResetForTests();
        framework::TextTable::Load("110516={1}转{2}\n");
        // The own character, as the login's own-character record gives it.
        auto own = std::make_shared<framework::LocalPlayerData>();
        // Level 30 lies between the table's two limits: row 12 (level 5) is reached and row 10
        // (level 40) is not.
        own->Level = 30;
        framework::DataManager::Instance().LocalPlayer = own;
    }
    void TearDown() override {
        framework::DataManager::Instance().LocalPlayer.reset();
        Module03Data::ResetForTests();
        framework::TextTable::ResetForTests();
        engine::test::Shutdown();
    }
    // The own character's record as the sign-in gives it, at the level.
    static void OwnAtLevel(int32_t level) {
        // Puts a new record in place instead of changing the present one, so fields other than the
        // level return to their defaults.
        auto own = std::make_shared<framework::LocalPlayerData>();
        own->Level = level;
        framework::DataManager::Instance().LocalPlayer = own;
    }
    // Fills just the four fields the state and tab rules depend on. The count defaults to 1, so an
    // entry counts as having one unless a test passes 0; track info, position and seconds keep
    // their defaults until a test sets them.
    static Module03Entry Entry(int32_t id, int32_t tab, int64_t endFlag, int32_t count = 1) {
        Module03Entry e;
        e.Id = id;
        e.Tab = tab;
        e.EndFlag = endFlag;
        e.Count = count;
        return e;
    }
};

}  // namespace

TEST_F(Module03Test, StoredEntriesTakeTheirStateAndTheBadgesFollowTheOpenOnes) {
    OwnAtLevel(30);
    Module03Data& d = Module03Data::Instance();
    // With end flag 0 a count of 1 is not enough: the state stays 0 and no badge lights.
    d.StoreEntryList({Entry(11, 1, 0), Entry(11, 2, 0)});
    for (auto& e : d.EntriesByKind()[1]) EXPECT_EQ(e.State, 0);
    EXPECT_EQ(Module03Data::Badges, (std::array<bool, 6>{}));

    // Kind 2, open, no count, above the player's level: closed, then locked.
    d.ClearEntryLists();
    // Three outcomes in one list: id 10 is locked by its level (40 against 30) and gets state 2,
    // id 12 passes its limit of 5 and gets state 1 with badge 3, and id 11 on tab 4 leaves badge 4
    // dark.
    d.StoreEntryList({Entry(10, 0, 1, 0), Entry(12, 3, 1), Entry(11, 4, 1)});
    EXPECT_EQ(d.EntriesByKind()[0][0].State, 2);
    EXPECT_EQ(d.EntriesByKind()[0][0].Name, "试炼");
    EXPECT_EQ(d.EntriesByKind()[3][0].State, 1);
    EXPECT_EQ(Module03Data::Badges, (std::array<bool, 6>{false, false, false, true, false, false}));
    Module03Data::PanelBadges[4] = true;
    d.StoreEntryList({Entry(11, 4, 2)});
    EXPECT_FALSE(Module03Data::Badges[4]) << "an open entry on tab 4 clears its badge";

    // An entry outside the six tabs ends the list there.
    d.ClearEntryLists();
    // Tab numbers run from 0 to 5, so 6 is the first one out of range. Storing stops at that entry
    // and reports false, but what came before it is kept: one entry on tab 1, none on tab 2.
    EXPECT_FALSE(d.StoreEntryList({Entry(11, 1, 0), Entry(11, 6, 0), Entry(11, 2, 0)}));
    EXPECT_EQ(d.EntriesByKind()[1].size(), 1u);
    EXPECT_TRUE(d.EntriesByKind()[2].empty());
}

TEST_F(Module03Test, EntriesOfOneIdInARowEachTakeTheIdsValuesAndTheirOwnState) {
    OwnAtLevel(30);
    Module03Data& d = Module03Data::Instance();
    // The list holds runs of equal ids: three of 10, two of 12, one of 11. Each member of a run
    // must get the row's name and kind, not just the first, while its state follows its own flag
    // and count.
    ASSERT_TRUE(d.StoreEntryList(
        {Entry(10, 0, 1, 0), Entry(10, 2, 1), Entry(10, 1, 0), Entry(12, 1, 1), Entry(12, 1, 1, 0), Entry(11, 1, 1)}));
    const auto& lists = d.EntriesByKind();
    ASSERT_EQ(lists[0].size(), 1u);
    ASSERT_EQ(lists[1].size(), 4u);
    ASSERT_EQ(lists[2].size(), 1u);
    // These three differ in flag and count (1 and 0, 1 and 1, 0 and 1), and all end at state 2: a
    // level out of reach overrides what the flag and the count would give.
    for (const Module03Entry* e : {&lists[0][0], &lists[2][0], &lists[1][0]}) {
        EXPECT_EQ(e->Name, "试炼");
        EXPECT_EQ(e->Kind, 2);
        EXPECT_EQ(e->State, 2) << "level 40 is above the player's";
    }
    EXPECT_EQ(lists[1][1].Kind, 2);
    EXPECT_EQ(lists[1][1].State, 1) << "open, with a count, level 5 reached";
    EXPECT_EQ(lists[1][2].State, 0) << "open without a count";
    // Row 12 has no name, so the name found for the preceding id 10 must not linger here.
    EXPECT_EQ(lists[1][2].Name, "");
    EXPECT_EQ(lists[1][3].Kind, 1);
    // Row 11 sets no level, and an entry without a limit is not locked: flag 1 and count 1 give
    // state 1.
    EXPECT_EQ(lists[1][3].State, 1);
}

TEST_F(Module03Test, TrackedEntriesOfOneIdInARowEachTakeTheIdsName) {
    Module03Data& d = Module03Data::Instance();
    // The run of id 10 spans two tabs, so the name has to reach both lists. The change to id 12
    // then has to drop it, since that row has none.
    ASSERT_TRUE(d.StoreTrackList({Entry(10, 1, 0), Entry(10, 2, 0), Entry(12, 2, 0)}));
    const auto& lists = d.TrackedByKind();
    ASSERT_EQ(lists[1].size(), 1u);
    ASSERT_EQ(lists[2].size(), 2u);
    EXPECT_EQ(lists[1][0].Name, "试炼");
    EXPECT_EQ(lists[2][0].Name, "试炼");
    EXPECT_EQ(lists[2][1].Name, "");
}

TEST_F(Module03Test, TheTrackedEntityIsTheFirstMatchFromTabZeroOn) {
    Module03Data& d = Module03Data::Instance();
    // The third argument is the end flag, and 77 is the key the look-up compares. All three
    // entries match it; they differ in tab and in track info, which is the value returned.
    Module03Entry onTwo = Entry(11, 2, 77), onOne = Entry(11, 1, 77), untracked = Entry(11, 0, 77);
    onTwo.TrackInfo = 2002;
    onOne.TrackInfo = 1001;
    d.StoreTrackList({onTwo, onOne, untracked});
    EXPECT_EQ(d.FindTrackedEntity(77), 1001);
    // A flag that no entry carries gives 0, so 0 means "not found" to a caller.
    EXPECT_EQ(d.FindTrackedEntity(5), 0);
}

TEST_F(Module03Test, LevelTextsAbove999UseTheFormat) {
    // Above 999 the thousands fill {1} and the rest fills {2}: 2050 gives 2 and 50, and 1000 gives
    // 1 and 0. The values 999 and -5 come back as they are, and an empty value gives the fixed
    // no-level text. The format is text 110516, which the fixture loads.
    const std::pair<const char*, const char*> cases[] = {
        {"2050", "2转50"}, {"1000", "1转0"}, {"999", "999"}, {"-5", "-5"}, {"", n::kModule03NoLevel}};
    for (auto [value, text] : cases) EXPECT_EQ(Module03PanelBase::LevelText(value, 110516), text) << value;
}

// A model row's second name goes to the record, its prefab key names the
// object the bundle's instance is made of (the model's name without one).
TEST_F(Module03Test, AModelRowNamesItsRecordAndTheObjectOfItsBundle) {
    // Row 77 fills every column, row 78 has just a model, and id 79 has no row at all, so the
    // three cases below go through each fallback.
    framework::ConfigTables::Instance().SetTableForTests(
        n::kModule03ModelTable,
        framework::Json::Deserialize(R"({"77": {"model": "m77", "name2": "二号", "prefab": "m77_show"},
                                         "78": {"model": "m78"}})"));
    auto host = engine::GameObject::Create("Panel");
    auto panel = host->AddComponent<Module03Panel<0>>();
    struct Case {
        int64_t id;
        std::optional<std::string> second;
        const char* prefab;
        const char* bundle;
    };
    // Without a prefab key the model's name serves for both object and bundle (78 gives m78
    // twice); without a row the id itself, as text, serves for both (79). The second name is then
    // absent, which is not the same as an empty string.
    const Case cases[] = {
        {77, "二号", "m77_show", "m77"}, {78, std::nullopt, "m78", "m78"}, {79, std::nullopt, "79", "79"}};
    for (const Case& c : cases) {
        // The same panel loads one model after another. The record list must hold exactly one
        // record each time, so a load replaces the previous record instead of adding to it.
        panel->LoadModel(c.id);
        ASSERT_EQ(panel->modelData.size(), 1u) << c.id;
        EXPECT_EQ(panel->modelData[0]->SecondaryName, c.second) << c.id;
        EXPECT_EQ(panel->modelData[0]->ConfigKey, std::to_string(c.id)) << c.id;
        ASSERT_TRUE(panel->models[c.id]) << c.id;
        EXPECT_EQ(panel->models[c.id]->prefabName, c.prefab) << c.id;
        EXPECT_EQ(panel->models[c.id]->GetAssetPath(),
                  framework::AssetPaths::BundlePath(c.bundle, panel->modelData[0]->GetModelFolder()))
            << c.id;
    }
    engine::Object::DestroyImmediate(host.get());
    framework::ResourceLoader::Instance().Reset();  // the loads asked for go with the test
}

TEST(Module03Placement, ModelsStandByTheirIdsTable) {
    struct Case {
        int64_t id;
        float scale;
        engine::Vector3 rotation, position;
    };
    // Ids can share a placement, as the first two do, and a difference in the last digits can
    // change scale, turn and position together, as with 503001001 and 503001004. The last case
    // shows what a small id unlike the others gets: scale 1, half a turn and its own height.
    const Case cases[] = {
        {503001001, 0.6f, {3, -140, 7}, {444, -312, -213}},  {506004001, 0.6f, {3, -140, 7}, {444, -312, -213}},
        {503001004, 1.3f, {15, -180, 0}, {444, -330, -213}}, {506003008, 0.8f, {15, -137, 10}, {444, -300, -284}},
        {506004005, 1.0f, {8, 130, -8}, {444, -347, -213}},  {999, 1.0f, {15, 180, 0}, {444, -364, -213}},
    };
    for (const Case& c : cases) {
        const Module03Placement p = Module03PanelBase::PlacementOf(c.id);
        EXPECT_FLOAT_EQ(p.scale, c.scale) << c.id;
        EXPECT_EQ(p.rotation, c.rotation) << c.id;
        EXPECT_EQ(p.position, c.position) << c.id;
    }
}

TEST_F(Module03Test, APlaceShowsItsTimeLeftOrTheTimeOutText) {
    // The formats are loaded here because the fixture's text table holds only the level format.
    // The value and the name have separate formats, which makes it visible in which order the cell
    // joins them.
    framework::TextTable::Load(std::string(n::kModule03TextTimeOut) + "=已刷新\n" + n::kModule03TextPlaceValue +
                               "=[{1}]\n" + n::kModule03TextPlaceName + "={1}\n");
    // 3725 seconds are 1 hour (3600), 2 minutes (120) and 5 seconds. Zero and negative values give
    // the time-out text, so a countdown that runs past its end never shows a negative time.
    EXPECT_EQ(Module03PlaceCell::TimeText(3725), "01:02:05");
    EXPECT_EQ(Module03PlaceCell::TimeText(0), "已刷新");
    EXPECT_EQ(Module03PlaceCell::TimeText(-3), "已刷新");
    auto go = engine::GameObject::Create("place");
    auto cell = go->AddComponent<Module03PlaceCell>();
    cell->SetSeconds(9);  // before its labels exist: kept only
    EXPECT_EQ(cell->seconds, 9);
    cell->Build();
    // The place brings 0 seconds, which replaces the 9 kept earlier, so the time label changes to
    // the time-out text. The name label puts the formatted value 35 before the name.
    cell->SetData(engine::Value(Module03Place{"雪狼", 0, 120, 340, 10400, 35}));
    EXPECT_EQ(cell->nameLabel->GetText(), "[35]雪狼");
    EXPECT_EQ(cell->timeLabel->GetText(), "已刷新");
    EXPECT_EQ(cell->targetMapId, 10400);
    // Once the labels exist, setting the seconds rewrites the time text at once, without a frame
    // in between: 61 is one minute and one second.
    cell->SetSeconds(61);
    EXPECT_EQ(cell->timeLabel->GetText(), "00:01:01");
}

// ---------------------------------------------------------------- side panel

namespace {

// Adds a side panel on a map whose kind is 3, so that the panel builds its list. The map text and
// the news flag are statics and go back to their defaults after each test.
class Module03SideTest : public Module03Test {
protected:
    void SetUp() override {
        Module03Test::SetUp();
        framework::SceneMath::MapIdText = "40103";
    }
    void TearDown() override {
        // The panel has to go while the engine still runs, so this comes before the base class
        // shuts it down. A test that has already destroyed its panel leaves an empty handle, and
        // the step is skipped.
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
            // The position is what earns an entry its row; an entry without one is left out of the
            // places.
            e.Position = std::array<int32_t, 2>{10, 20};
            e.Seconds = 2;
            list.push_back(e);
        }
        return list;
    }
    // Sets the layer before adding the component, so the panel finds it when it builds its
    // objects. The returned pointer belongs to the host and must not be used after the host is
    // destroyed.
    Module03SidePanel* Open() {
        host = engine::GameObject::Create("Side");
        host->SetLayer(kHolderLayer);
        auto side = host->AddComponent<Module03SidePanel>();
        // The panel builds on its first frame, its mode strip on the next.
        engine::test::Step(2);
        return side.get();
    }
    static constexpr int kHolderLayer = 5;
    engine::Handle<engine::GameObject> host;
};

}  // namespace

TEST_F(Module03SideTest, TheMapDecidesTheKind) {
    // The remembered kind counts only on maps without a kind of their own: 40113 gives 3 although
    // 4 is remembered, and 40104 gives 4 although 3 is, while 10400 keeps the remembered 2.
    for (auto [map, remembered, kind] : std::vector<std::tuple<int32_t, int32_t, int32_t>>{
             {40103, 0, 3}, {40113, 4, 3}, {40104, 3, 4}, {40104, 0, 4}, {10400, 2, 2}, {0, 0, 0}})
        EXPECT_EQ(Module03SidePanel::KindForMap(map, remembered), kind) << map;
}

TEST_F(Module03SideTest, RowsRebuildOnlyWhenAnEndFlagChangesAndSevenEntriesDrag) {
    Module03Data& d = Module03Data::Instance();
    d.StoreTrackList(Tracked({{1, 0}, {2, 0}}));
    Module03SidePanel* side = Open();
    ASSERT_EQ(Module03SidePanel::Current(), side);
    ASSERT_EQ(side->places.size(), 2u);
    EXPECT_FALSE(side->dragEnabled);
    // The list makes its rows over several frames, so the cells can be looked up only after as
    // many frames as two rows take.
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
    d.ClearTrackLists();
    // Ids 1 and 2 keep flag 0, so the comparison finds no change and the two old rows stay,
    // although five entries are new. Dragging is decided from the entry count on each refresh,
    // apart from the rebuild.
    d.StoreTrackList(Tracked({{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}}));
    side->RefreshFromTracked();
    EXPECT_EQ(side->places.size(), 2u);
    EXPECT_TRUE(side->dragEnabled) << "seven entries drag even without a rebuild";
    d.ClearTrackLists();
    // Entry 1 goes from flag 0 to 5, and that single change rebuilds all the rows, now six. Six
    // entries against seven marks the limit where dragging starts.
    d.StoreTrackList(Tracked({{1, 5}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}));
    side->RefreshFromTracked();
    EXPECT_EQ(side->places.size(), 6u);
    EXPECT_FALSE(side->dragEnabled) << "six do not";

    // An entry without a place gets no row.
    d.ClearTrackLists();
    // The new flag 9 forces the rebuild; without it the six old rows would remain and the missing
    // position would not be seen.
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
    // The atlas must be in place before the panel opens, because the buttons take their sprites
    // from it. It is a global raw pointer, so the previous one is put back before the skin goes
    // out of scope.
    ui::UIAssets::SetAtlasA(skin.get());
    Module03SidePanel* side = Open();
    const char* sprites[] = {n::kModule03SideModeSprite0, n::kModule03SideModeSprite1, n::kModule03SideModeSprite2,
                             n::kModule03SideModeSprite3};
    for (size_t m = 0; m < 4; ++m) {
        ASSERT_TRUE(side->modeButtons[m]) << m;
        EXPECT_EQ(side->modeButtons[m]->GetSpriteName(), sprites[m]) << m;
    }
    ui::UIAssets::SetAtlasA(before);
}

// The mode buttons sit on a clipped strip that drags sideways only, from
// any of its buttons (the strip's own collider is off). The strip's box
// keeps its clip region to its own size from its first frame on.
TEST_F(Module03SideTest, TheModeButtonsSitOnASidewaysStripThatEachButtonDrags) {
    Module03SidePanel* side = Open();
    ASSERT_TRUE(side->scroller && side->scroller->clipPanel && side->scroller->dragPanel);
    EXPECT_EQ(side->scroller->transform()->localPosition(), engine::Vector3(20, 103, 0));
    // The scale multiplies the drag movement by axis: x passes in full, y and z become nothing.
    EXPECT_EQ(side->scroller->dragPanel->axisScale, engine::Vector3(1, 0, 0));
    ASSERT_TRUE(side->scroller->dragCollider);
    EXPECT_FALSE(side->scroller->dragCollider->enabled());
    for (size_t m = 0; m < 4; ++m) {
        ASSERT_TRUE(side->modeButtons[m]) << m;
        // A button moves with the strip and is clipped by it only as a child of the clip panel.
        // Its drag component must also point to this same strip's drag panel, since the strip's
        // own collider takes no drags.
        EXPECT_EQ(side->modeButtons[m]->transform()->parent(), side->scroller->clipPanel->transform()) << m;
        auto forward = side->modeButtons[m]->gameObject()->GetComponent<uikit::UILegacyDragContents>();
        ASSERT_TRUE(forward) << m;
        EXPECT_EQ(forward->dragPanel.get(), side->scroller->dragPanel.get()) << m;
    }
    // Shown again, the buttons shift by a pixel, and back the next time.
    const float built = side->modeButtons[0]->transform()->localPosition().x;
    // The first hide and show leaves the buttons where they were built, and the second moves them
    // by one: button 3 goes from 152 to 153. Code that reads these positions has to allow for that
    // pixel.
    host->SetActive(false);
    host->SetActive(true);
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
    // At first a button that is not chosen has alpha 100/255, about 0.3922, while a later mode
    // change dims it to 0.39. The float comparison tells the two apart, so they cannot be swapped
    // for each other.
    EXPECT_FLOAT_EQ(side->modeButtons[1]->GetAlpha(), 100.0f / 255.0f);
    side->ToggleSlide();
    // Half a second is enough for the slide to end. The frame moves 273 to the left and the arrow
    // 218, so each has its own pair of end positions, and the second toggle must restore both
    // exactly.
    engine::test::StepFor(0.5);
    EXPECT_EQ(side->root->transform()->localPosition(), engine::Vector3(-746, -18, 0));
    EXPECT_EQ(side->arrow->gameObject()->transform()->localPosition(), engine::Vector3(-538, 85, 0));
    side->ToggleSlide();
    engine::test::StepFor(0.5);
    EXPECT_EQ(side->root->transform()->localPosition(), engine::Vector3(-473, -18, 0));
    EXPECT_EQ(side->arrow->gameObject()->transform()->localPosition(), engine::Vector3(-320, 85, 0));

    side->SetMode(2);
    EXPECT_FALSE(side->background->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(side->modeButtons[2]->GetAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(side->modeButtons[0]->GetAlpha(), 0.39f);
    side->SetMode(0);
    EXPECT_TRUE(side->background->gameObject()->activeSelf());

    // The flag alone changes nothing on screen: the badge is made or removed when RefreshBadge
    // reads it, and the handle is empty right after the second call, with no frame in between.
    Module03SidePanel::NewsFlag = true;
    side->RefreshBadge();
    ASSERT_TRUE(side->newsBadge);
    Module03SidePanel::NewsFlag = false;
    side->RefreshBadge();
    EXPECT_FALSE(side->newsBadge);
}

TEST_F(Module03SideTest, AnotherKindBuildsNoListAndGoingClearsTheTrackedLists) {
    // Has to be set before the panel opens. Map 10400 has no kind of its own, so no list is built
    // even though a tracked entry waits on tab 4, and a refresh then adds no places.
    framework::SceneMath::MapIdText = "10400";
    Module03Data::Instance().StoreTrackList(Tracked({{1, 0}}));
    Module03SidePanel* side = Open();
    EXPECT_FALSE(side->list);
    side->RefreshFromTracked();
    EXPECT_TRUE(side->places.empty());
    engine::test::StepFor(1.5);  // the tick has no list to count down
    engine::Object::DestroyImmediate(host.get());
    host = {};
    // Destroying the panel also unregisters it as the current one and empties the tracked lists,
    // so the next panel does not start with this one's entries.
    EXPECT_EQ(Module03SidePanel::Current(), nullptr);
    EXPECT_TRUE(Module03Data::Instance().TrackedByKind()[4].empty());
}

TEST_F(Module03SideTest, TheGoButtonOfTheTwoMapsTravelsToTheFixedPlaceOnceTheAutomaticPlayStops) {
    engine::Handle<engine::GameObject> screen = engine::GameObject::Create("Screen");
    screen->SetLayer(kHolderLayer);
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
        // The slot holds the main screen's root and takes precedence over the holder: the second
        // panel's holder is a separate object, yet its button ends up under the root. The slot
        // keeps a raw pointer, so it is cleared once the root is destroyed.
        ui::GameObjectUtil::SetSlot18(mainRoot.get());
        auto other = engine::GameObject::Create("Corner");
        auto second = other->AddComponent<Module03SidePanel>();
        engine::test::Step(1);
        ASSERT_TRUE(second->goButton);
        EXPECT_EQ(second->goButton->transform()->parent(), mainRoot->transform());
        EXPECT_EQ(second->goButton->transform()->localPosition(), engine::Vector3(-44, -164, 0));
        engine::Object::DestroyImmediate(other.get());
        engine::Object::DestroyImmediate(mainRoot.get());
        ui::GameObjectUtil::SetSlot18(nullptr);
    }

    ui::AutoTravel::pendingRequest.reset();
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->MapId = 40103;
    framework::DataManager::Instance().LocalPlayer = own;
    framework::SceneContext::PeriodicActionRunning = true;
    side->GoToFixedPlace();
    EXPECT_FALSE(framework::SceneContext::PeriodicActionRunning) << "the automatic play stops first";
    EXPECT_FALSE(ui::AutoTravel::pendingRequest) << "and the journey waits for a tick";
    // The request comes from the event channels' ticks, not from the call itself, so two seconds'
    // worth of ticks are run by hand before it is looked for.
    for (int i = 0; i < 2 * framework::EventChannel::TicksPerSecond; ++i) framework::EventChannels::TickAll();
    ASSERT_TRUE(ui::AutoTravel::pendingRequest);
    EXPECT_EQ(ui::AutoTravel::pendingRequest->First, 10400);
    EXPECT_EQ(ui::AutoTravel::pendingRequest->X, 9275);
    EXPECT_EQ(ui::AutoTravel::pendingRequest->Y, 811);
    EXPECT_EQ(ui::AutoTravel::pendingRequest->Last, scene::LocalPlayer::kModeMapPoint) << "the walk's move argument";
    EXPECT_EQ(ui::AutoTravel::pendingRequest->Third, -1);

    // The handle is taken before the teardown so that the object can still be checked afterwards.
    // One frame is run first, and the handle then reads as empty.
    engine::Handle<engine::GameObject> go = side->goButton->gameObject();
    side->Teardown();
    engine::test::Step(1);
    EXPECT_FALSE(go) << "the teardown removes the button";
    ui::AutoTravel::Reset();
    framework::DataManager::Instance().LocalPlayer.reset();
    engine::Object::DestroyImmediate(host.get());
    host = {};
    engine::Object::DestroyImmediate(screen.get());
}

namespace {

// Hands out three objects that the test itself holds, so their parent, position and visibility can
// still be checked after the side panel has given them back and gone.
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
        // Each object gets an x of its own (0, 1, 2), so a position restored to the wrong object
        // would be noticed.
        panels.objects[i]->transform()->SetLocalPosition(engine::Vector3(float(i), 7, 0));
    }
    // Installed before the panel opens, because the panel takes the objects in while it builds.
    // The service points to a local variable, so it has to be uninstalled before the test returns.
    engine::Service<IModule03AdoptedPanels>::Install(&panels);
    Module03Data::Instance().StoreTrackList(Tracked({{1, 0}}));
    Module03SidePanel* side = Open();
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(panels.objects[i]->transform()->parent(), side->root->transform()) << i;
        EXPECT_FALSE(panels.objects[i]->activeSelf()) << "mode 0 shows the list only";
    }
    EXPECT_EQ(panels.objects[0]->transform()->localPosition(), engine::Vector3(-86, 50, 0));
    EXPECT_EQ(panels.objects[2]->transform()->localPosition(), engine::Vector3(0, 42, 0));

    side->SetMode(2);
    EXPECT_FALSE(panels.objects[0]->activeSelf());
    EXPECT_TRUE(panels.objects[1]->activeSelf());
    EXPECT_FALSE(panels.objects[2]->activeSelf());

    // Giving back restores the former parent and the former local position, and has to come before
    // the panel is removed: objects still under its root would be destroyed with it.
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
    engine::Service<IModule03AdoptedPanels>::Uninstall(&panels);
    engine::Object::DestroyImmediate(home.get());
}

// In the client the party panel is the side panel's mode-3 content: taken in
// while the side panel lives, shown in mode 3 only, and given back.
TEST_F(Module03SideTest, ThePartyPanelIsTheThirdContentOfTheSidePanel) {
    // The service that was installed before is kept and put back at the end, since installing
    // Module97's services can replace it for the tests that follow.
    IModule03AdoptedPanels* before = engine::Service<IModule03AdoptedPanels>::Find();
    InstallModule97Services();
    engine::Handle<engine::GameObject> screen = engine::GameObject::Create("Screen");
    auto party = std::make_unique<Module97Manager>(screen.get());
    // Keeps a handle of the party panel's root from before it is adopted, so the same object can
    // be followed from the screen to the side panel and back.
    engine::Handle<engine::GameObject> partyRoot = Module97Manager::root;
    ASSERT_TRUE(partyRoot);
    Module03Data::Instance().StoreTrackList(Tracked({{1, 0}}));
    Module03SidePanel* side = Open();
    EXPECT_EQ(partyRoot->transform()->parent(), side->root->transform());
    EXPECT_EQ(partyRoot->transform()->localPosition(), engine::Vector3(0, 42, 0));
    for (int32_t mode : {0, 1, 2, 3}) {
        side->SetMode(mode);
        EXPECT_EQ(partyRoot->activeSelf(), mode == 3) << mode;
    }
    side->GiveBackAndRemove();
    engine::test::Step(1);
    host = {};
    ASSERT_TRUE(partyRoot);
    EXPECT_EQ(partyRoot->transform()->parent(), screen->transform());
    // The manager goes first, while the screen it was created on still exists.
    party.reset();
    engine::Object::DestroyImmediate(screen.get());
    engine::Service<IModule03AdoptedPanels>::Install(before);
}

TEST_F(Module03Test, ARewardItemClaimsTheRewardContainerAndCarriesItsStatRecord) {
    features::test::SetListedStatItemConfig();
    struct Case {
        const char* id;
        int32_t listed;
        int32_t grade;
        int32_t level;
    };
    // The first id is listed in the stat configuration and takes grade 4 and level 30 from there;
    // the second is not and falls back to grade 1 and level 1. The other checked stat fields come
    // out the same for both.
    for (const Case& c : {Case{"100301", 1, 4, 30}, Case{"100302", 0, 1, 1}}) {
        auto item =
            Module03PanelBase::RewardItem(framework::Json::Deserialize(std::string(R"({"id": ")") + c.id + "\"}"));
        ASSERT_TRUE(item && item->StatRecord) << c.id;
        EXPECT_EQ(item->Container, 4) << c.id;
        const net::Msg1090& stat = *item->StatRecord;
        EXPECT_EQ(stat.statKeyIndex, c.listed) << c.id;
        EXPECT_EQ(stat.setGrade, c.grade) << c.id;
        EXPECT_EQ(stat.setLevel, c.level) << c.id;
        EXPECT_EQ(stat.pieceCount, 1) << c.id;
        EXPECT_EQ(stat.value5, 0) << c.id;
        EXPECT_EQ(stat.completeFlag, 0) << c.id;
    }
    // An element without an id, or with an unknown one, gives no item.
    EXPECT_FALSE(Module03PanelBase::RewardItem(framework::Json::Deserialize("{}")));
    EXPECT_FALSE(Module03PanelBase::RewardItem(framework::Json::Deserialize(R"({"id": "900001"})")));
}

namespace {

using SentMessagesFactory = testsupport::OneConnectionFactory<testsupport::RecordingConnection>;

}  // namespace

// Module03 and Module65 send the one page request class: the same message id
// and the same bytes for the same value.
TEST_F(Module03Test, ThePageRequestIsOneClassForModule03AndModule65) {
    framework::MessageHub::Clear();
    framework::ConnectionRegistry::ResetForTests();
    auto factory = std::make_shared<SentMessagesFactory>();
    // The factory must be registered before the proxies send, because its recording connection is
    // where their messages are read from afterwards.
    framework::ConnectionRegistry::SetFactory(factory);
    {
        Module03Proxy module03;
        Module65Proxy module65;
        module03.SendMsg0173(1);
        module65.SendMsg0173(1);
        module03.SendMsg0173(-7);
    }
    net::Msg0173 expected;
    expected.page = 1;
    const auto bytes = framework::MessageEncoder::Serialize(expected);
    // Asserted, not just expected, because the three entries are read by index below. Entries 0
    // and 1 come from different proxies and must match the same expected bytes.
    ASSERT_EQ(factory->connection->sent.size(), 3u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(factory->connection->sent[i].id, 173) << i;
        EXPECT_EQ(factory->connection->sent[i].payload, bytes) << i;
    }
    expected.page = -7;
    EXPECT_EQ(factory->connection->sent[2].payload, framework::MessageEncoder::Serialize(expected));
    // Registry and hub are shared by the whole process; clearing them keeps the recording
    // connection out of later tests.
    framework::ConnectionRegistry::ResetForTests();
    framework::MessageHub::Clear();
}

// While a guide runs, the window's guide step makes tab 3's button the only
// place a tap reaches: a rectangle of the unselected tab's size, in screen
// pixels at the UI's scale.
TEST(Module03Guide, TheGuideRegionCoversTabThreeAtTheScreenScale) {
    struct Case {
        float scale;
        int32_t width, height, x, y;
    };
    // At scale 1.5 the size 130 by 50 becomes 195 by 75. The position 15, 253 becomes 22.5 and
    // 379.5, and 22 and 379 are expected, so fractions are cut off and not rounded up.
    for (const Case& c : {Case{1.0f, 130, 50, 15, 253}, Case{1.5f, 195, 75, 22, 379}}) {
        ui::RegisteredView::ResetStatics();
        framework::SceneContext::ContentScale = c.scale;
        const std::shared_ptr<TouchRegion> region = Module03Window::GuideRegion(3);
        ASSERT_TRUE(region);
        EXPECT_EQ(region->Kind, 1);
        EXPECT_EQ(std::vector<int32_t>({region->Width, region->Height, region->X, region->Y}),
                  std::vector<int32_t>({c.width, c.height, c.x, c.y}))
            << c.scale;
    }
    // The view statics and the scale outlive the test, and a scale left at 1.5 would shift
    // whatever later tests measure in screen pixels.
    ui::RegisteredView::ResetStatics();
    framework::SceneContext::ContentScale = 1.0f;
}
