// Module47 without a server: the detail panel's score and stat rows, the
// shared data's pieces and pulse, the remembered entry's list walk, the
// panel's progress bar, the command's routing, and the slow-motion effect
// on the engine's clocks (which scale and which do not), with its restore
// on time also when the effect's model cannot be loaded.
#include "features/module47/Module47.h"

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "../../support/JsonOnlyGlb.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/io/AssetBundle.h"
#include "features/items/ItemCatalog.h"
#include "features/module47/Module47Data.h"
#include "features/module47/Module47Names.h"
#include "features/module47/SlowMotionEffect.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/ItemUtil.h"

using namespace features;
namespace n = features::names;

namespace {

// One entry with two levels and four pieces. The thresholds are running totals, not steps: level 0
// spans 0 to 100 and level 1 spans 100 to 300, a range of 200. Piece 2 brings attack 30, which the
// score checks below rely on. Changing a number here shifts the expected values of several tests.
const char* kModule47Table = R"({
  "100010": {"icon": "dev_icon_gem",
            "levels": [{"hp": 100, "attack": 10}, {"hp": 200, "attack": 20}],
            "baseStats": {"hp": 50},
            "pieceStats": [{"hp": 100}, {"attack": 30}, {"defense": 3}, {"crit": 2}],
            "pieces": [[0, 0], [10, 0], [20, 0], [30, 0]],
            "thresholds": [100, 300]}
})";

// Stat numbers count from 1 while the arrays count from 0, so {2, 30} lands in slot 1. A key of 0
// would wrap to a huge index, so callers must pass 1 or more. Stats not listed stay marked as
// absent, which differs from being present with value 0.
Module47Stats Stats(std::initializer_list<std::pair<int32_t, int32_t>> values) {
    Module47Stats s;
    for (auto [k, v] : values) {
        s.values[size_t(k - 1)] = v;
        s.present[size_t(k - 1)] = true;
    }
    return s;
}

// The engine is reset before the channels, the facade and the module's statics, and at the end it
// is shut down after them. The data lives in statics and singletons, so a test that skipped either
// half would leak held pieces, marked ids or listeners into the next one.
class Module47Test : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        framework::EventChannels::ClearAll();
        framework::AppFacade::Reset();
        Module47Data::ResetForTests();
        ItemCatalog::ResetForTests();
        // Both tables are put in place directly, so no test here waits for a config load. The item
        // table names the four pieces, whose ids are the entry's id plus the piece number: 100011
        // is piece 1 of 100010.
        framework::ConfigTables::Instance().SetTableForTests(n::kModule47ConfigTable,
                                                             framework::Json::Deserialize(kModule47Table));
        framework::ConfigTables::Instance().SetTableForTests(ui::ItemUtil::kItemTable, framework::Json::Deserialize(R"({
            "100011": {"name": "a"}, "100012": {"name": "b"}, "100013": {"name": "c"}, "100014": {"name": "d"}})"));
    }
    void TearDown() override {
        Module47Data::ResetForTests();
        ItemCatalog::ResetForTests();
        framework::EventChannels::ClearAll();
        framework::AppFacade::Reset();
        engine::test::Shutdown();
    }
    // The bag holding the pieces of the given ids with their counts.
    void Hold(std::initializer_list<std::pair<int32_t, int32_t>> pieces) {
        // Calling Init each time lets a later Hold replace an earlier one. Hold({}) depends on
        // this to empty the bag in the middle of a test.
        ItemCatalog::Instance().Init(25, ItemGroupList{});
        // Each item gets its own slot in the order given, so two pieces cannot claim the same
        // place in the bag.
        int32_t slot = 0;
        for (auto [id, count] : pieces) {
            auto item = std::make_shared<framework::ItemData>();
            item->IdText = std::to_string(id);
            item->Container = ItemCatalog::kBagContainer;
            item->Index = slot++;
            item->count = count;
            ItemCatalog::Instance().PutItem(item);
        }
    }
};

TEST_F(Module47Test, TheScoreCountsTheChosenStatsWithTheirWeights) {
    // With no list of numbers, every stat counts. With the list {2}, attack 30 alone gives 60, so
    // it counts twice. An empty list is not the same as no list: it chooses nothing and the score
    // is 0.
    const Module47Stats s = Stats({{1, 100}, {2, 30}});
    struct Case {
        std::optional<std::vector<int32_t>> numbers;
        float score;
    } cases[] = {{std::nullopt, 64}, {std::vector<int32_t>{2}, 60}, {std::vector<int32_t>{}, 0}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Module47DetailPanel::ComputeScore(s, c.numbers), c.score);
    // Stats 4 and 5 count twice; 6 and 7 once; a fraction keeps its half.
    EXPECT_FLOAT_EQ(Module47DetailPanel::ComputeScore(Stats({{4, 3}, {5, 1}, {6, 2}, {7, 5}}), std::nullopt),
                    2 * (6 + 2 + 2 + 5));
    EXPECT_EQ(Module47DetailPanel::FormatScore(Module47DetailPanel::ComputeScore(Stats({{1, 25}}), std::nullopt)),
              "0.5");
}

TEST_F(Module47Test, StatRowsFollowTheDisplayOrderAndColourOnlyTheChosen) {
    // Each value equals its stat's number, so the digits in the text tell which stat a row shows
    // and a swapped pair is visible.
    const Module47Stats s = Stats({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}});
    const std::string gain = Module47DetailPanel::FormatStats(s, std::nullopt, false, true);
    // Rows 6 and 7 show stats 7 and 6.
    const std::string h = n::kModule47HighlightColour, g = n::kModule47GainMarker, sep = n::kModule47RowSeparator;
    EXPECT_EQ(gain, h + g + "1" + sep + h + g + "2" + sep + h + g + "3" + sep + h + g + "4" + sep + h + g + "5" + sep +
                        h + g + "7" + sep + h + g + "6" + n::kModule47RowClosing);
    // Not completed: the placed pieces' stats highlighted, the others dim.
    const std::string open = Module47DetailPanel::FormatStats(s, std::vector<int32_t>{2}, false, false);
    // Position 0 means that the dim colour opens the very first row, so stat 1 is both first in
    // order and not among the chosen.
    EXPECT_EQ(open.find(n::kModule47DimColour + g + "1"), 0u);
    EXPECT_NE(open.find(h + g + "2"), std::string::npos);
    // Completed with no numbers: no colour at all.
    const std::string done = Module47DetailPanel::FormatStats(s, std::vector<int32_t>{}, false, true);
    // The first bracket found must be the one of the closing tag; a colour code would put an
    // earlier one in the text. If the text had no bracket, both searches would return npos and
    // still agree.
    EXPECT_EQ(done.find('['), done.find("[-]"));
}

TEST_F(Module47Test, PiecesHeldPlacedAndPending) {
    // Pieces 1 and 4 of entry 100010 are in the bag. The count of 3 for the last one must not make
    // its id appear three times below.
    Hold({{100011, 1}, {100014, 3}});
    EXPECT_EQ(Module47Data::OwnedPieceIds(100010), (std::vector<int32_t>{100011, 100014}));
    // HasPiece takes the piece's number within the entry, not an item id: 4 stands for item
    // 100014, which is held, and 2 for 100012, which is not.
    EXPECT_TRUE(Module47Data::HasPiece(100010, 4));
    EXPECT_FALSE(Module47Data::HasPiece(100010, 2));
    // Both held pieces are already listed as placed, so nothing is left to place while the entry
    // is open. Once it is completed, the placed list no longer holds the pieces back.
    Module47Entry e{0, 0, 0, 0, {1, 4}, 100010};
    EXPECT_FALSE(Module47Data::HasPendingPiece(e)) << "both held pieces are placed";
    e.completed = 1;
    EXPECT_TRUE(Module47Data::HasPendingPiece(e)) << "a completed entry with a held piece";
    // The entry stays completed here, so the answer turns false because of the empty bag alone.
    Hold({});
    EXPECT_FALSE(Module47Data::HasPendingPiece(e));
    EXPECT_EQ(Module47Data::GetPieceItems(100010).size(), 4u) << "pieces the bag lacks are listed, held 0 times";
    EXPECT_EQ(Module47Data::GroupOf(100013), 100010);
}

TEST_F(Module47Test, ThePulseRunsOnceEverySixtyTicks) {
    // The pulse starts midway between its bounds: (0.1 + 1.0) / 2 = 0.55. A quarter of the way
    // round, at tick 15, it reaches the upper bound, and at tick 60 it is back at the middle.
    EXPECT_NEAR(Module47Data::PulseAlpha(0, 0.1f, 1.0f, 2.0f), 0.55f, 1e-6);
    EXPECT_NEAR(Module47Data::PulseAlpha(15, 0.1f, 1.0f, 2.0f), 1.0f, 1e-6);
    EXPECT_NEAR(Module47Data::PulseAlpha(60, 0.1f, 1.0f, 2.0f), 0.55f, 1e-5);
    // Starting the pulse hooks it to the main channel, so ticking that channel by hand is enough
    // to move the counter; no engine frame is needed.
    Module47Data::StartPulse(0.1f, 1.0f, 2.0f);
    auto main = framework::EventChannels::Get(framework::kMainChannelName);
    for (int i = 0; i < 3; ++i) main->Tick();
    EXPECT_GT(Module47Data::pulseCounter, 0);
    // The count is compared with itself after the stop instead of with a fixed number, so the
    // check holds whatever the counter advances by per tick.
    const int32_t counted = Module47Data::pulseCounter;
    Module47Data::StopPulse();
    for (int i = 0; i < 3; ++i) main->Tick();
    EXPECT_EQ(Module47Data::pulseCounter, counted);
}

TEST_F(Module47Test, TheRememberedEntryIsFoundByItsWalk) {
    // The counter starts at -5 and goes up by one for each id walked, the match included.
    // Remembering 100010 takes two steps, -5 + 2 = -3, and remembering 8 among nine ids takes
    // eight, giving 3. An id that is not found walks the whole list, -5 + 9 = 4, and selects 0.
    // With 0 remembered the first id is selected without any step, and an empty list leaves both
    // values at their start.
    struct Case {
        std::vector<int32_t> ids;
        int32_t remembered, selected, counter;
    } cases[] = {
        {{40000, 100010}, 100010, 100010, -3},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9}, 8, 8, 3},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9}, 99, 0, 4},
        {{40000, 100010}, 0, 40000, -5},
        {{}, 0, 0, -5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Module47Window::RememberedWalk(c.ids, c.remembered), std::make_pair(c.selected, c.counter))
            << c.remembered;
    }
}

TEST_F(Module47Test, TheProgressBarSpansTheCurrentLevel) {
    auto go = engine::GameObject::Create("panel");
    auto panel = go->AddComponent<Module47DetailPanel>();
    // Build comes before the first Show, because the labels, the bar and the button that Show
    // fills in must exist by then.
    panel->Build();
    // The bar starts from zero at each level. With 150 points at level 1, the 100 already spent on
    // level 0 are taken off: 150 - 100 = 50 out of 300 - 100 = 200. At the top level there is
    // nothing left to fill, so the bar is a full 1 of 1 while the caption keeps the last level's
    // range, 200/200.
    struct Case {
        Module47Entry entry;
        int64_t range, value;
        std::string caption;
    } cases[] = {
        {{1, 0, 40, 0, {}, 100010}, 100, 40, "40/100"},
        {{1, 1, 150, 0, {}, 100010}, 200, 50, "50/200"},
        {{1, 2, 300, 0, {}, 100010}, 1, 1, "200/200"},
    };
    // One panel goes through all the cases, so each Show must overwrite everything the previous
    // one left behind.
    for (const Case& c : cases) {
        panel->Show(c.entry);
        EXPECT_EQ(panel->barRange, c.range) << c.entry.level;
        EXPECT_EQ(panel->barValue, c.value) << c.entry.level;
        EXPECT_EQ(panel->barCaption, c.caption) << c.entry.level;
    }
    // These two checks read the state left by the loop, so the top-level case has to stay last in
    // the table.
    EXPECT_TRUE(panel->topLevelLabel->gameObject()->activeSelf()) << "the last case is at the top level";
    EXPECT_FALSE(panel->levelButton->gameObject()->activeSelf());
    // Not completed: no bar, no level texts, only the placed pieces' stats count.
    panel->Show({0, 0, 0, 0, {2}, 100010});
    // The same panel was showing a completed entry a moment ago. Its bar and level text must be
    // taken away, not merely left unfilled.
    EXPECT_FALSE(panel->progressBar->gameObject()->activeSelf());
    EXPECT_EQ(panel->levelLabel->GetText(), "");
    EXPECT_EQ(panel->scoreLabel->GetText(), "60") << "attack 30 of the placed second piece";
}

TEST_F(Module47Test, PlacingWithoutHeldPiecesShowsTheNoticeAndSendsNothing) {
    // Both recorders are set up before any click, since they can log only what happens while they
    // exist.
    support::NoticeLog notices;
    support::NotificationRecorder sent({Module47Notes::PlacePieces.Name()});
    auto go = engine::GameObject::Create("panel");
    auto panel = go->AddComponent<Module47DetailPanel>();
    panel->Build();
    panel->OnLevelUpClick(nullptr);
    EXPECT_TRUE(sent.entries.empty()) << "nothing shown yet";
    // The entry is now known but the bag is empty, so the click ends in a notice. The notice count
    // is read after both clicks and must be one in total.
    panel->Show({1, 0, 0, 0, {}, 100010});
    panel->OnLevelUpClick(nullptr);
    EXPECT_TRUE(sent.entries.empty());
    EXPECT_EQ(notices.shown.size(), 1u);
    // The panel is not shown again after the bag changes, so the click has to look up the held
    // pieces at that moment. Two of piece 100012 are held, yet its id is sent once.
    Hold({{100012, 2}});
    panel->OnLevelUpClick(nullptr);
    // The size is asserted, not just expected, because the next lines index the list and follow
    // the body pointer.
    ASSERT_EQ(sent.entries.size(), 1u);
    const auto* body = sent.entries[0].body.TryAs<Module47PlaceBody>();
    ASSERT_TRUE(body);
    EXPECT_EQ(*body, (Module47PlaceBody{100010, {100012}, 1}));
}

// ---------------------------------------------------------------- slow motion

class SlowMotion : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        framework::EventChannels::ClearAll();
        ui::EntityRegistry::Clear();
        SlowMotionEffect::ResetForTests();
        // The fixed step starts at the value that belongs to a time scale of 1, because the effect
        // sets it to scale times kStepFactor.
        engine::Time::SetFixedDeltaTime(SlowMotionEffect::kStepFactor);
    }
    void TearDown() override {
        // The registry keeps the triggered effect alive, so it is emptied while the channels and
        // the engine still exist; the engine goes down last.
        ui::EntityRegistry::Clear();
        framework::EventChannels::ClearAll();
        SlowMotionEffect::ResetForTests();
        engine::test::Shutdown();
    }
    // One rendered frame: the engine's and the channels' tick.
    void Frame(int frames = 1) {
        // The engine steps before the channels tick. The exact frame counts in the tests below
        // depend on this order: an object destroyed from a channel tick is still there until the
        // next frame's step ends.
        for (int i = 0; i < frames; ++i) {
            engine::test::Step();
            framework::EventChannels::TickAll();
        }
    }
    std::shared_ptr<scene::BasicSceneEntity> Target() {
        auto target = std::make_shared<scene::BasicSceneEntity>();
        // The fractions and the negative sign are there to show how map coordinates are cut:
        // towards zero, so 12.7 becomes 12 and -3.9 becomes -3, where rounding down would give -4.
        target->position = engine::Vector2(12.7f, -3.9f);
        return target;
    }
    // A bundle with the effect's model (one empty node), or with a text only.
    static std::vector<uint8_t> EmptyModel() {
        // The smallest scene that still produces an object: one named node without a mesh, so no
        // binary data is needed.
        std::string text = R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],"nodes":[{"name":"fx"}]})";
        return support::JsonOnlyGlb(text);
    }
    // Builds what a finished load hands over, so that tests can call OnModelLoaded themselves
    // without a loader. Without the model the bundle is still valid and readable, which separates
    // a missing asset from a broken bundle.
    framework::LoadParam Bundle(bool withModel) {
        engine::BundleWriter w("fx");
        if (withModel)
            w.Add(n::kSlowMotionModelName, engine::AssetType::Model, EmptyModel());
        else
            w.Add("other", engine::AssetType::Text, {'x'});
        framework::LoadParam p;
        p.path = "fx/slow";
        p.bundle = engine::AssetBundle::LoadFromMemory(w.Write());
        return p;
    }
};

// The module's name on the shared fixture's tests.
using Module47SlowMotion = SlowMotion;

TEST_F(Module47SlowMotion, OnlyTheScaledClocksSlowDown) {
    struct Counter : engine::MonoBehaviour {
        int fixed = 0;
        void FixedUpdate() override { ++fixed; }
    };
    auto counter = engine::GameObject::Create("counter")->AddComponent<Counter>();
    // One frame passes before the starting values are read, so whatever the new component does in
    // its first frame stays out of the counts.
    Frame();
    int ticks = 0;
    auto main = framework::EventChannels::Get(framework::kMainChannelName);
    main->AddListener(0, 0, framework::ChannelListener([&] { ++ticks; }));
    const float scaledBefore = engine::Time::time(), realBefore = engine::Time::realtimeSinceStartup();
    const int fixedBefore = counter->fixed;
    // The scale is applied to the fixed step as well: 0.15 * 0.033 = 0.00495 seconds. If the step
    // kept its full length, physics would update just once in several frames and look jerky.
    SlowMotionEffect::SetScale(SlowMotionEffect::kActorScale);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.15f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.15f * 0.033f);
    // Thirty frames make one real second, so scaled time moves 0.15. Divided by the step of
    // 0.00495 that is about 30.3 fixed updates, hence the tolerance of one.
    Frame(30);
    // Scaled time advances at 0.15; real time and the channel do not slow;
    // the fixed step shrinks with the scale, so about one runs per frame.
    EXPECT_NEAR(engine::Time::time() - scaledBefore, 0.15f, 1e-3);
    EXPECT_NEAR(engine::Time::realtimeSinceStartup() - realBefore, 1.0f, 1e-3);
    EXPECT_EQ(ticks, 30);
    EXPECT_NEAR(counter->fixed - fixedBefore, 30, 1);
    // Setting the scale alone marks a restore as pending; no effect has been triggered here.
    EXPECT_TRUE(SlowMotionEffect::PendingRestore());
    SlowMotionEffect::Restore();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.033f);
}

TEST_F(Module47SlowMotion, TriggerSlowsAndTheLoadedEffectRestoresThirtyTicksLater) {
    SlowMotionEffect::Trigger(nullptr);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "no target, no slow motion";
    // The actor scale of 0.15 is set first to show that Trigger replaces it with its own 0.1 and
    // does not multiply the two.
    SlowMotionEffect::SetScale(SlowMotionEffect::kActorScale);
    SlowMotionEffect::Trigger(Target());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
    EXPECT_NEAR(engine::Time::fixedDeltaTime(), 0.0033f, 1e-6);
    // Trigger returns nothing, so the effect is fetched from the registry under its fixed id. The
    // cast also gives null if something else is registered there.
    auto effect = std::dynamic_pointer_cast<SlowMotionEffect>(ui::EntityRegistry::Get(SlowMotionEffect::kEntityId));
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->data->MapX, 12);
    EXPECT_EQ(effect->data->MapY, -3);
    framework::LoadParam bundle = Bundle(true);
    // Called by hand in place of the loader. It creates the effect's object and starts the 30-tick
    // wait for the restore.
    effect->OnModelLoaded(bundle);
    ASSERT_TRUE(engine::GameObject::Find(n::kSlowMotionObjectName));
    Frame(30);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f) << "tick 30 comes one tick after the interval";
    Frame();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(SlowMotionEffect::PendingRestore());
    // Removed 90 ticks after the restore (the tick after it sees the
    // listener first; the object goes at the end of the next frame).
    int frames = 0;
    // The limit of 200 keeps the loop from running forever if the object is never removed; the
    // count checked below would then be wrong and fail.
    while (engine::GameObject::Find(n::kSlowMotionObjectName) && frames < 200) {
        Frame();
        ++frames;
    }
    // 90 ticks of waiting, one more before the listener fires, and one frame for the destroyed
    // object to go.
    EXPECT_EQ(frames, 92);
}

TEST_F(Module47SlowMotion, AnEffectThatCannotLoadStillRestores) {
    // No object of the effect's name in its bundle, a failed load, and a
    // model that never arrives: normal speed comes back every time.
    for (int way = 0; way < 3; ++way) {
        // Every round slows time afresh, because the previous one ended at normal speed and would
        // otherwise make the check pass for nothing.
        SlowMotionEffect::SetScale(SlowMotionEffect::kActorScale);
        SlowMotionEffect::Trigger(Target());
        auto effect = std::dynamic_pointer_cast<SlowMotionEffect>(ui::EntityRegistry::Get(SlowMotionEffect::kEntityId));
        ASSERT_TRUE(effect);
        if (way == 0) {
            framework::LoadParam bundle = Bundle(false);
            effect->OnModelLoaded(bundle);
        } else if (way == 1) {
            framework::LoadRequest failed(framework::LoadKind::Bundle, "fx/slow", 2);
            effect->OnModelLoadStatus(failed);
        }
        // This waits for the latest restore there is, plus the one tick by which a listener fires
        // after its interval. In the third way no callback is made, so only this late restore can
        // help.
        Frame(SlowMotionEffect::kLateRestoreTicks + 1);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << way;
        EXPECT_FALSE(SlowMotionEffect::PendingRestore()) << way;
        // Drops this round's effect, so the next lookup cannot find it in place of the newly
        // triggered one.
        ui::EntityRegistry::Clear();
    }
}

TEST_F(Module47SlowMotion, AMapLoadRestoresAtOnceAndTheLateRestoreStillRuns) {
    // A restore without a slow-down before it must return without touching the channel, which is
    // why the entry list is checked right after it.
    SlowMotionEffect::Restore();
    EXPECT_TRUE(framework::EventChannels::Get(framework::kMainChannelName)->Entries().empty())
        << "nothing pending, nothing scheduled";
    SlowMotionService service;
    service.SetScale(SlowMotionEffect::kActorScale);
    service.Trigger(Target());
    auto effect = std::dynamic_pointer_cast<SlowMotionEffect>(ui::EntityRegistry::Get(SlowMotionEffect::kEntityId));
    framework::LoadParam bundle = Bundle(true);
    effect->OnModelLoaded(bundle);
    // Ten ticks into the wait of thirty, so the scheduled restore has not run yet when the service
    // restores by hand.
    Frame(10);
    service.Restore();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    auto main = framework::EventChannels::Get(framework::kMainChannelName);
    // A listener built anew compares equal to the registered one when target and method match, so
    // no handle has to be kept. The early restore takes away its own pending entry but leaves the
    // effect's late one.
    EXPECT_FALSE(main->HasListener(framework::ChannelListener(&SlowMotionEffect::Restore)));
    EXPECT_TRUE(main->HasListener(framework::ChannelListener(effect.get(), &SlowMotionEffect::OnLateRestore)));
    // Slowed again before the late restore: it brings normal speed back.
    engine::Time::SetTimeScale(0.5f);
    // Ten frames have already gone by, so this brings the total to kLateRestoreTicks + 1, the tick
    // on which the late restore fires.
    Frame(SlowMotionEffect::kLateRestoreTicks - 9);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(Module47SlowMotion, SchedulingTheRestoreTwiceKeepsOneEntry) {
    auto effect = std::make_shared<SlowMotionEffect>();
    effect->ScheduleRestore();
    effect->ScheduleRestore();
    // Entries are counted by their callback, since the channel may also carry others, such as the
    // late restore.
    size_t restores = 0;
    for (const auto& e : framework::EventChannels::Get(framework::kMainChannelName)->Entries())
        if (e.Callback == framework::ChannelListener(&SlowMotionEffect::Restore)) ++restores;
    EXPECT_EQ(restores, 1u);
}

}  // namespace

namespace {

TEST_F(Module47Test, APieceCellPlacesAHeldPieceOrOpensTheItem) {
    support::NotificationRecorder sent({Module47Notes::PlacePieces.Name()});
    auto cell = engine::GameObject::Create("cell")->AddComponent<Module47PieceCell>();
    cell->Build();
    // Nothing is put in the bag here: the cell judges whether a piece is held by the count on the
    // item it was given. The entry's id, 100010, is worked out from the piece's id 100013.
    auto held = std::make_shared<framework::ItemData>();
    held->IdText = "100013";
    held->count = 2;
    cell->SetData(engine::Value(held));
    cell->OnClick(nullptr);
    ASSERT_EQ(sent.entries.size(), 1u);
    EXPECT_EQ(*sent.entries[0].body.TryAs<Module47PlaceBody>(), (Module47PlaceBody{100010, {100013}, 0}));
    auto missing = std::make_shared<framework::ItemData>();
    missing->IdText = "100014";
    cell->SetData(engine::Value(missing));
    cell->OnClick(nullptr);
    EXPECT_EQ(sent.entries.size(), 1u) << "a piece not held opens its item window and sends nothing";
    // The missing text is read as number 0, and the entry derived from it is 0 too; the click must
    // neither crash nor be dropped.
    auto unnamed = std::make_shared<framework::ItemData>();
    unnamed->count = 1;
    cell->SetData(engine::Value(unnamed));
    cell->OnClick(nullptr);
    ASSERT_EQ(sent.entries.size(), 2u) << "a held piece without an id text is placed as piece 0";
    EXPECT_EQ(*sent.entries[1].body.TryAs<Module47PlaceBody>(), (Module47PlaceBody{0, {0}, 0}));
}

TEST_F(Module47Test, AnEntryCellShowsItsMarkerOrItsDot) {
    // Piece 1 is held and no case lists it as placed, so the bag stays the same and only the entry
    // and the mark decide what is shown.
    Hold({{100011, 1}});
    auto cell = engine::GameObject::Create("cell")->AddComponent<Module47EntryCell>();
    cell->Build();
    struct Case {
        Module47Entry entry;
        bool marked, marker, dot;
    } cases[] = {
        {{1, 0, 0, 0, {}, 100010}, false, false, true},   // completed, below the top, a held piece
        {{1, 2, 0, 0, {}, 100010}, false, false, false},  // at the top level
        {{0, 0, 0, 0, {}, 100010}, true, true, false},    // marked and open: the marker, never the dot
        {{1, 0, 0, 0, {}, 100010}, true, false, true},    // marked but completed: no marker
    };
    for (const Case& c : cases) {
        // The marked ids are static and are read when the cell gets its data, so they are set
        // before SetData, and set to empty again for the unmarked cases.
        Module47Data::markedIds = c.marked ? std::vector<int32_t>{100010} : std::vector<int32_t>{};
        cell->SetData(engine::Value(c.entry));
        EXPECT_EQ(cell->newMarker->gameObject()->activeSelf(), c.marker) << c.entry.level << c.marked;
        EXPECT_EQ(cell->dot->gameObject()->activeSelf(), c.dot) << c.entry.level << c.marked;
    }
}

}  // namespace
