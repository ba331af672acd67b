// The game settings: the server record's conversions both ways, the
// low-frame-rate preset; the display filter's states by mode, distance,
// screen and owner; the frame-rate monitor on a fixed clock.
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "engine/core/Service.h"
#include "features/settings/EntityDisplayFilter.h"
#include "features/settings/FrameRateMonitor.h"
#include "features/settings/GameSettings.h"
#include "features/settings/GameSettingsServices.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/sound/SoundSettings.h"
#include "net/messages/Msg1029.h"
#include "net/messages/Msg1078.h"
#include "scene/SceneServices.h"
#include "scene/entity/CompanionActors.h"

using namespace features;
using Class = DisplayTarget::Class;
using Part = DisplayTarget::Part;

namespace {

// A record (the caller keeps it) with the option list and channel 1.
const net::Msg1078& GameSettingsRecord(std::vector<int32_t> options, int32_t level1 = 0, int32_t on1 = 0) {
    // The static vector owns every record until the program ends, which keeps the returned
    // reference valid. It holds pointers, so a growing vector moves the pointers and not the
    // records handed out earlier.
    static std::vector<std::unique_ptr<net::Msg1078>> kept;
    auto m = std::make_unique<net::Msg1078>();
    m->channel1 = std::make_unique<net::Msg1029>();
    // In a channel message, first carries the on switch and second the whole-number level.
    m->channel1->first = on1;
    m->channel1->second = level1;
    m->options = std::move(options);
    kept.push_back(std::move(m));
    return *kept.back();
}

// Settings, display filter and facade are process-wide, so they are reset on both sides of each
// test. Other statics that tests change, such as the sound levels, the map id text and
// FrameRateMonitor::Enabled, are not covered here and must be put back by the test itself.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        framework::AppFacade::Reset();
        GameSettings::Reset();
        EntityDisplayFilter::Instance().Reset();
    }
    void TearDown() override {
        GameSettings::Reset();
        EntityDisplayFilter::Instance().Reset();
        framework::AppFacade::Reset();
    }
};

}  // namespace

TEST_F(SettingsTest, BeforeAnyReplyTheDefaultsHold) {
    const GameSettingsData& d = GameSettings::Instance().Data();
    EXPECT_EQ(d.DisplayMode, 3);
    EXPECT_FALSE(d.Channel1On || d.Channel2On);
    EXPECT_EQ(d.Channel1Level, 0);
    for (int32_t i = 0; i < GameSettingsData::kOptionCount; ++i) EXPECT_FALSE(d.Option(i)) << i;
    EXPECT_FALSE(GameSettings::Instance().Loaded());
}

TEST_F(SettingsTest, ALevelTravelsAsAWholeNumberBothWays) {
    // A level of 3 reads as 0.6, so one step is a fifth of the full volume.
    auto d = GameSettingsData::FromRecord(GameSettingsRecord(std::vector<int32_t>(17, 0), 3, 1));
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->Channel1On);
    EXPECT_FLOAT_EQ(d->Channel1Level, 0.6f);
    EXPECT_EQ(d->ToRecord()->channel1->second, 3);
    // Each of the six levels must survive the trip through a float. As the conversion back
    // truncates, a product landing just under a whole number would lose a step.
    for (int32_t level = 0; level <= 5; ++level) {
        auto back = GameSettingsData::FromRecord(GameSettingsRecord(std::vector<int32_t>(11, 0), level))->ToRecord();
        EXPECT_EQ(back->channel1->second, level);
    }
    // A volume set freely comes back truncated.
    GameSettingsData free;
    // In fifths, 0.39 is 1.95, and truncation leaves 1 where rounding would give 2.
    free.Channel1Level = 0.39f;
    EXPECT_EQ(free.ToRecord()->channel1->second, 1);
}

TEST_F(SettingsTest, TheSettingsLevelsBecomeTheMusicAndEffectsLevels) {
    // These two levels are statics outside the fixture's reset. They are saved here and written
    // back at the end, which is reached even after a failed check because EXPECT does not leave
    // the test.
    const float music = framework::SoundSettings::MusicLevel, effects = framework::SoundSettings::EffectsLevel;
    GameSettingsData& d = GameSettings::Instance().Data();
    d.Channel1Level = 0.4f;
    d.Channel2Level = 0.8f;
    GameSettings::ApplySoundSettings();
    EXPECT_FLOAT_EQ(framework::SoundSettings::MusicLevel, 0.4f);
    EXPECT_FLOAT_EQ(framework::SoundSettings::EffectsLevel, 0.8f);
    framework::SoundSettings::MusicLevel = music;
    framework::SoundSettings::EffectsLevel = effects;
}

TEST_F(SettingsTest, TheOptionListsLengthDecidesWhichOptionsItCarries) {
    struct Case {
        size_t count;
        int32_t setIndex;
        bool expected;
    };
    // Carrying an entry is not just a matter of the list being long enough. Entry 16 counts in a
    // list of 17 but not in one of 18, and the last entry of a list of 12 or 14 is ignored, while
    // entry 10 is read at both 11 and 20.
    const Case cases[] = {
        {17, 16, true},  {18, 16, false}, {15, 14, true}, {16, 15, true}, {16, 14, true},
        {12, 11, false}, {14, 13, false}, {11, 10, true}, {20, 10, true},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> list(c.count, 0);
        // Every row has setIndex below count, a rule new rows must keep because this index is
        // unchecked.
        list[size_t(c.setIndex)] = 1;
        auto d = GameSettingsData::FromRecord(GameSettingsRecord(list));
        ASSERT_TRUE(d) << c.count;
        EXPECT_EQ(d->Option(c.setIndex), c.expected) << c.count << " entries, entry " << c.setIndex;
    }
    // Values other than 1 count as false; a short list is refused.
    EXPECT_FALSE(GameSettingsData::FromRecord(GameSettingsRecord({2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}))->Option0);
    // Ten entries is one short of the smallest accepted list, the eleven used just above, so the
    // result is empty and must not be dereferenced.
    EXPECT_FALSE(GameSettingsData::FromRecord(GameSettingsRecord(std::vector<int32_t>(10, 1))));
    // The record sent always carries 17 entries.
    EXPECT_EQ(GameSettingsData::FromRecord(GameSettingsRecord(std::vector<int32_t>(12, 1)))->ToRecord()->options.size(),
              17u);
}

TEST_F(SettingsTest, TheSceneFollowsTheOptionsOfTheSettingsTheServerSent) {
    // The client's installation; each record replaces the settings object,
    // and the scene reads the one held now.
    InstallGameSettingsServices();
    using S = scene::ISceneDisplaySettings;
    // Pairs the one entry set in a record with the scene questions that must then answer true.
    // They are held as member pointers so that the loop can put any of them to the installed
    // service.
    struct Case {
        int32_t entry;
        std::vector<bool (S::*)() const> on;
    };
    // Entry 11 switches two answers at once, while entries 0 and 3 switch none of these seven.
    const Case cases[] = {
        {4, {&S::ActorLabelsHidden}},
        {5, {&S::DropLabelsHidden}},
        {11, {&S::HideOwnEffects, &S::HideOwnName}},
        {1, {&S::HideOthersEffects}},
        {2, {&S::HideOtherNames}},
        {12, {&S::WholeMapPicture}},
        {0, {}},
        {3, {}},
    };
    // Every record is checked against the whole list, so an entry that also turns on an unrelated
    // answer fails. A question added to the rows above must be added here too, or it is not asked.
    const std::vector<bool (S::*)() const> all = {&S::ActorLabelsHidden, &S::DropLabelsHidden, &S::HideOwnEffects,
                                                  &S::HideOthersEffects, &S::HideOtherNames,   &S::HideOwnName,
                                                  &S::WholeMapPicture};
    for (const Case& c : cases) {
        std::vector<int32_t> list(17, 0);
        list[size_t(c.entry)] = 1;
        // A reference taken from Data() before this call must not be relied on after it, so the
        // loop asks through the service each time.
        GameSettings::Instance().SetData(GameSettingsData::FromRecord(GameSettingsRecord(list)));
        for (auto option : all) {
            const bool expected = std::find(c.on.begin(), c.on.end(), option) != c.on.end();
            EXPECT_EQ(scene::DisplaySetting(option), expected) << "entry " << c.entry;
        }
    }
    GameSettings::Instance().Data().Option12 = false;
    EXPECT_FALSE(scene::DisplaySetting(&S::WholeMapPicture)) << "a local change counts at once";
    // The fixture does not uninstall services, so the test removes the one it had installed.
    engine::Service<S>::Uninstall(engine::Service<S>::Find());
    // Entry 3 filters the companions with their owners.
    using C = scene::ICompanionDisplayOption;
    // Entry 4 is the counter-check: it is a set option as well, yet must leave the companions
    // unfiltered.
    for (int32_t entry : {3, 4}) {
        std::vector<int32_t> list(17, 0);
        list[size_t(entry)] = 1;
        GameSettings::Instance().SetData(GameSettingsData::FromRecord(GameSettingsRecord(list)));
        ASSERT_NE(engine::Service<C>::Find(), nullptr);
        EXPECT_EQ(engine::Service<C>::Find()->CompanionsFiltered(), entry == 3) << "entry " << entry;
    }
    engine::Service<C>::Uninstall(engine::Service<C>::Find());
}

TEST_F(SettingsTest, TheLowPresetKeepsTheDisplayModeAndSavesOnce) {
    // The recorder has to exist before the preset runs, or the save it sends would go unseen.
    support::NotificationRecorder saves({GameSettingsNote::Save.Name()});
    GameSettingsData& d = GameSettings::Instance().Data();
    d.DisplayMode = 1;
    // Options 7 and 9 start on to show that the preset clears them. Option 4 starts on to show
    // that the preset leaves it alone.
    d.Option9 = d.Option7 = d.Option4 = true;
    GameSettings::ApplyLowFrameRatePreset();
    EXPECT_EQ(d.DisplayMode, 1);
    EXPECT_TRUE(d.Option0 && d.Option1 && d.Option2 && d.Option3 && d.Option6);
    EXPECT_FALSE(d.Option9 || d.Option7 || d.Option8);
    EXPECT_TRUE(d.Option4);
    // The filter runs in mode 2 although the stored DisplayMode is still 1, so the two values may
    // differ after the preset. Code that needs the mode in force has to read the filter, and code
    // that saves the setting has to read the data.
    EXPECT_EQ(EntityDisplayFilter::Instance().Mode, 2);
    EXPECT_EQ(saves.entries.size(), 1u);
}

// ---------------------------------------------------------------- the filter

namespace {

// Stands in for an entity on the map: the filter reads the plain fields through the const methods
// and writes its decisions back into state and shown, where the tests look at them.
class FakeTarget : public DisplayTarget {
public:
    Class cls = Class::Player;
    int32_t kind = 0;
    bool inView = true;
    engine::Vector2 pos;
    int32_t state = 0;
    int64_t ownerId = 0;
    std::shared_ptr<FakeTarget> owner, attached;
    // Holds the last value given for each part. A part that is missing was never passed to Show,
    // which is different from one that was hidden.
    std::map<Part, bool> shown;
    int32_t setCalls = 0;

    Class ClassOf() const override { return cls; }
    int32_t DataKind() const override { return kind; }
    bool InView() const override { return inView; }
    engine::Vector2 Position() const override { return pos; }
    int32_t DisplayState() const override { return state; }
    void SetDisplayStateField(int32_t s) override { state = s; }
    // Only this setter counts its calls. SetDisplayStateField writes the same state without
    // counting, so setCalls tells which of the two ways the filter took.
    void SetDisplayState(int32_t s) override {
        state = s;
        ++setCalls;
    }
    void Show(Part part, bool show) override { shown[part] = show; }
    std::shared_ptr<DisplayTarget> Owner() const override { return owner; }
    int64_t OwnerId() const override { return ownerId; }
    std::shared_ptr<DisplayTarget> Attached() const override { return attached; }
};

// The y coordinate is 0 and the fake scene puts the local position at the origin, so a
// non-negative x is also the distance from the own character.
std::shared_ptr<FakeTarget> Make(Class c, float x, int32_t state = 0) {
    auto t = std::make_shared<FakeTarget>();
    t->cls = c;
    t->pos = engine::Vector2(x, 0);
    t->state = state;
    return t;
}

// The scene the filter works on, with each answer set by a field. Players come from one list and
// everything else from another, so tests can compare the states of either in the order they were
// added.
class FakeScene : public IDisplayScene {
public:
    std::vector<std::shared_ptr<FakeTarget>> players, others;
    std::map<int64_t, std::shared_ptr<FakeTarget>> byId;
    // Only x decides whether a point is on screen: 999 is inside, 1000 and beyond is outside.
    float screenRight = 1000;
    int32_t mapId = 10100;
    int64_t ownId = 1;
    bool flagA = false, flagB = false, flagC = false;
    bool routes = true;

    std::vector<DisplayTargetPtr> Players() override { return {players.begin(), players.end()}; }
    // Players come before the other entities, so a filter that walks this list meets owners in
    // players ahead of what they own.
    std::vector<DisplayTargetPtr> All() override {
        std::vector<DisplayTargetPtr> all(players.begin(), players.end());
        all.insert(all.end(), others.begin(), others.end());
        return all;
    }
    DisplayTargetPtr Find(int64_t id) override {
        // Ids are looked up in byId alone. A target placed in players or others is not found by id
        // until the test enters it here as well, and an unknown id gives null.
        auto it = byId.find(id);
        return it == byId.end() ? nullptr : it->second;
    }
    bool ContainsScreen(engine::Vector2 p) const override { return p.x < screenRight; }
    int32_t MapId() const override { return mapId; }
    int64_t OwnId() const override { return ownId; }
    // One switch answers for every target, so a test cannot give a route to some players and not
    // to others.
    bool HasRoute(const DisplayTarget&) override { return routes; }
    std::optional<engine::Vector2> LocalPosition() const override { return engine::Vector2(0, 0); }
    bool MapFlagA() const override { return flagA; }
    bool MapFlagB() const override { return flagB; }
    bool MapFlagC() const override { return flagC; }
};

std::vector<int32_t> States(const std::vector<std::shared_ptr<FakeTarget>>& list) {
    std::vector<int32_t> out;
    for (const auto& t : list) out.push_back(t->state);
    return out;
}

}  // namespace

TEST_F(SettingsTest, ModeOneShowsOnlyTheOwnCharacter) {
    FakeScene scene;
    scene.players = {Make(Class::LocalPlayer, 0), Make(Class::Player, 10, 1), Make(Class::Player, 20)};
    EntityDisplayFilter& filter = EntityDisplayFilter::Instance();
    filter.Mode = 1;
    filter.Apply(scene);
    EXPECT_EQ(filter.Limit, 0);
    // The own character gets state 3, outside the limit of 0. The second player was shown with
    // state 1 and still goes to 0, so having been shown before does not help when there are no
    // places.
    EXPECT_EQ(States(scene.players), (std::vector<int32_t>{3, 0, 0}));
}

TEST_F(SettingsTest, ThePlayersShownBeforeKeepTheirPlacesThenTheNearest) {
    FakeScene scene;
    scene.players.push_back(Make(Class::LocalPlayer, 0));
    // Twelve candidates: two shown before (the farthest), ten hidden at 10-100.
    for (int i = 1; i <= 10; ++i) scene.players.push_back(Make(Class::Player, float(i * 10)));
    scene.players.push_back(Make(Class::Player, 500, 1));
    scene.players.push_back(Make(Class::Player, 600, 2));
    EntityDisplayFilter& filter = EntityDisplayFilter::Instance();
    filter.Mode = 3;
    filter.Apply(scene);
    EXPECT_EQ(filter.Limit, 10);
    // Of ten places, two go to the players shown before, at 500 and 600, which also keep their
    // states 1 and 2. The eight left go to the nearest hidden ones, 10 to 80, so those at 90 and
    // 100 stay at 0.
    EXPECT_EQ(States(scene.players), (std::vector<int32_t>{3, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 2}));
}

TEST_F(SettingsTest, AModeOutsideOneToFourKeepsThePreviousLimit) {
    FakeScene scene;
    scene.players = {Make(Class::Player, 10), Make(Class::Player, 20)};
    EntityDisplayFilter& filter = EntityDisplayFilter::Instance();
    // Mode 7 sets no limit of its own, so the one in force after the reset applies, and with 0
    // places both players are hidden.
    filter.Mode = 7;
    filter.Apply(scene);  // 0 before the first run
    EXPECT_EQ(States(scene.players), (std::vector<int32_t>{0, 0}));
    // Mode 2 sets a limit of 5. The later switch to mode 0 leaves that 5 in place, and both
    // players fit in it.
    filter.Mode = 2;
    filter.Apply(scene);
    filter.Mode = 0;
    filter.Apply(scene);
    EXPECT_EQ(filter.Limit, 5);
    EXPECT_EQ(States(scene.players), (std::vector<int32_t>{1, 1}));
}

TEST_F(SettingsTest, PlayersOffScreenOrWithoutARouteAreHidden) {
    FakeScene scene;
    // The target's own InView answer stays true, so the position test alone has to hide it, even
    // though it was shown before.
    auto off = Make(Class::Player, 2000, 1);  // in view, outside the screen rectangle
    auto near = Make(Class::Player, 10);
    scene.players = {off, near};
    EntityDisplayFilter& filter = EntityDisplayFilter::Instance();
    filter.Apply(scene);
    EXPECT_EQ(off->state, 0);
    EXPECT_EQ(near->state, 1);
    // On a big map with the route switch on, no route hides the player.
    scene.mapId = 20001;
    scene.routes = false;
    // The switch and the missing route hide the player together with the map id, and all three are
    // in place for this run.
    filter.RequireRoute = true;
    filter.Apply(scene);
    EXPECT_EQ(near->state, 0);
    // The switch stays on and there is still no route; only the map id changes. At 19999 the route
    // is not asked for and the player returns, while 20001 required it.
    scene.mapId = 19999;
    filter.Apply(scene);
    EXPECT_EQ(near->state, 1);
}

TEST_F(SettingsTest, OwnedActorsFollowTheirOwnerUnlessHidden) {
    FakeScene scene;
    auto shownOwner = Make(Class::Player, 10);
    auto hiddenOwner = Make(Class::Player, 2000);
    scene.players = {shownOwner, hiddenOwner};
    // All three stand at the same visible spot, so any difference in their states comes from the
    // owner: one shown, one off screen at 2000, one missing.
    auto a = Make(Class::OwnedActor, 10), b = Make(Class::OwnedActor, 10), lonely = Make(Class::OwnedActor, 10);
    auto linked = Make(Class::LinkedActor, 10);
    a->owner = shownOwner;
    b->owner = hiddenOwner;
    scene.others = {a, b, lonely, linked};
    EntityDisplayFilter& filter = EntityDisplayFilter::Instance();
    filter.Apply(scene);
    // An owned actor without an owner is hidden like one whose owner is hidden. The linked actor
    // gets 3 without having any owner.
    EXPECT_EQ(States(scene.others), (std::vector<int32_t>{1, 0, 0, 3}));
    GameSettings::Instance().Data().Option3 = true;
    filter.Apply(scene);
    // Option 3 hides the owned actor even though its owner is still shown, and does not touch the
    // linked one.
    EXPECT_EQ(States(scene.others), (std::vector<int32_t>{0, 0, 0, 3}));
}

TEST_F(SettingsTest, OnMap10200TheKind100EntitiesFollowTheirOwner) {
    FakeScene scene;
    scene.mapId = 10200;
    auto other = Make(Class::Player, 10);
    other->ownerId = 0;
    scene.players = {other};
    // The entity of kind 100 knows its owner only by id, so the player has to be entered under 7
    // for the filter to find it.
    scene.byId[7] = other;
    auto own = Make(Class::Actor, 10), others = Make(Class::Actor, 10);
    own->kind = others->kind = 100;
    // Equals the scene's own id, which makes this entity the own character's. It gets 3 without a
    // player of that id in the scene.
    own->ownerId = 1;
    others->ownerId = 7;
    scene.others = {own, others};
    EntityDisplayFilter& filter = EntityDisplayFilter::Instance();
    filter.Apply(scene);
    EXPECT_EQ(own->state, 3);
    EXPECT_EQ(others->state, 1);
    // Two separate causes hide the two entities in the next run. This option hides the own one,
    // while mode 1 leaves no place for the other player, whose entity follows it to 0.
    GameSettings::Instance().Data().HideOwnKindEntity = true;
    filter.Mode = 1;
    filter.Apply(scene);
    EXPECT_EQ(own->state, 0);
    EXPECT_EQ(others->state, 0);
}

TEST_F(SettingsTest, AMapFlagShowsEveryPlayerWithoutALimit) {
    FakeScene scene;
    auto local = Make(Class::LocalPlayer, 0);
    local->attached = Make(Class::Actor, 0);
    scene.players = {local};
    // At 5000 these players are far outside the screen edge of 1000, and mode 1 would allow none
    // of them. Their state of 1 below can therefore come only from the map flag.
    for (int i = 0; i < 4; ++i) scene.players.push_back(Make(Class::Player, 5000));
    scene.flagC = true;
    EntityDisplayFilter& filter = EntityDisplayFilter::Instance();
    filter.Mode = 1;
    filter.Apply(scene);
    EXPECT_EQ(States(scene.players), (std::vector<int32_t>{3, 1, 1, 1, 1}));
    // On this path the state is written through SetDisplayStateField, so whatever a target does in
    // SetDisplayState does not run.
    EXPECT_EQ(scene.players[1]->setCalls, 0);  // the field only
    // The attached entity is in neither scene list; it gets its state through the own character it
    // hangs on.
    EXPECT_EQ(local->attached->state, 3);
}

TEST_F(SettingsTest, PartsFollowTheOptionsAndExtrasKeepTheirState) {
    FakeScene scene;
    auto p = Make(Class::Player, 10);
    scene.players = {p};
    // Both start at 2, a value that neither showing with 1 nor hiding with 0 would leave, so an
    // unchanged state can be told from a rewritten one.
    auto actor = Make(Class::Actor, 10, 2), drop = Make(Class::DropItem, 10, 2);
    actor->kind = EntityDisplayFilter::kExtraActorKind;
    drop->kind = EntityDisplayFilter::kExtraDropKind;
    scene.others = {actor, drop};
    GameSettingsData& d = GameSettings::Instance().Data();
    d.Option2 = d.Option15 = d.Option4 = true;
    EntityDisplayFilter::Instance().Apply(scene);
    // The maps are compared whole: the filter must have passed exactly these six parts to Show,
    // and a part left out fails as much as a wrong value.
    EXPECT_EQ(p->shown, (std::map<Part, bool>{{Part::AttachmentA, true},
                                              {Part::AttachmentB, false},
                                              {Part::AttachmentC, true},
                                              {Part::AttachmentD, true},
                                              {Part::AttachmentE, false},
                                              {Part::AttachmentF, true}}));
    // Option 4 hides the extra part of the actor but not that of the drop, whose own option is off
    // here.
    EXPECT_EQ(actor->shown[Part::Extra], false);
    EXPECT_EQ(drop->shown[Part::Extra], true);
    EXPECT_EQ(actor->state, 2);
    EXPECT_EQ(drop->state, 2);
}

// ---------------------------------------------------------------- the frame-rate monitor

namespace {

// Counts the preset's applications (each sends one save) while the
// monitor runs at a fixed rate for a number of seconds.
int PresetsAt(float fps, float seconds, int32_t displayMode = 3, bool autoPreset = true) {
    // A new recorder in each call makes the count start at 0, so calls in one test do not add up.
    support::NotificationRecorder saves({GameSettingsNote::Save.Name()});
    GameSettingsData& d = GameSettings::Instance().Data();
    // The settings object stays the same between calls, so both values are written each time and
    // do not leak from the call before.
    d.DisplayMode = displayMode;
    d.AutoLowPreset = autoPreset;
    FrameRateMonitor monitor;
    monitor.Begin(0);
    // The product is cut to whole frames: 4 a second for 7.9 seconds is 31.6, so 31 frames run and
    // the last is at 7.75 seconds.
    const int frames = int(fps * seconds);
    // Each time is computed from the frame number instead of being summed up, so rounding errors
    // do not build up over a long run.
    for (int i = 1; i <= frames; ++i) monitor.Step(float(i) / fps);
    return int(saves.entries.size());
}

}  // namespace

TEST_F(SettingsTest, ASlowFrameRateAppliesTheLowPreset) {
    // A map has been entered.
    framework::SceneMath::MapIdText = "40101";
    // Rates whose frame times are exact in binary: 4 and 8 a second (an
    // interval closes with its ninth frame, 8.0 a second), 16 a second.
    EXPECT_EQ(PresetsAt(4, 9), 1);
    // The 31 frames end at 7.75 seconds, too early for the preset, while the 36 frames of the
    // check above end at 9 and apply it.
    EXPECT_EQ(PresetsAt(4, 7.9f), 0);
    EXPECT_EQ(PresetsAt(16, 40), 0);
    // The rate and time are those that applied the preset above. Here display mode 1 holds it
    // back, and in the next line the automatic preset being off does.
    EXPECT_EQ(PresetsAt(4, 9, 1), 0);
    EXPECT_EQ(PresetsAt(4, 9, 3, false), 0);
    // 8 to 11 a second: only the 30-second window counts them.
    EXPECT_EQ(PresetsAt(8, 29), 0);
    // The last of 256 frames is at 32 seconds, past the 30-second window. The run before it ended
    // at 29 and applied nothing.
    EXPECT_EQ(PresetsAt(8, 32), 1);
    FrameRateMonitor::Enabled = false;
    EXPECT_EQ(PresetsAt(4, 9), 0);
    // The switch is static and not part of the fixture's reset, so leaving it off would stop the
    // monitor in later tests.
    FrameRateMonitor::Enabled = true;
    // Before the first map nothing is counted.
    framework::SceneMath::MapIdText = framework::SceneMath::kDefaultMapIdText;
    // Uses the same rate and length as the first check, so only the default map id text makes the
    // difference. That text is also what the test leaves behind for the next ones.
    EXPECT_EQ(PresetsAt(4, 9), 0);
}

TEST_F(SettingsTest, TheMonitorPublishesTheRateAndSkipsFastIntervals) {
    framework::SceneMath::MapIdText = "40101";
    GameSettings::Instance().Data().AutoLowPreset = true;
    FrameRateMonitor monitor;
    monitor.Begin(0);
    // The published rate is shared state, so it is cleared to make sure that the 4 below comes
    // from this monitor.
    framework::SceneContext::FrameRate = 0;
    for (int i = 1; i <= 5; ++i) monitor.Step(float(i) * 0.25f);  // 4 a second
    EXPECT_EQ(framework::SceneContext::FrameRate, 4);             // 5 frames in 1.25 s
    // One slow interval is counted and nothing more: 4 a second is under the 8 to 11 that the
    // longer window is for.
    EXPECT_EQ(monitor.LowCount, 1);
    // An interval of 12 or more a second counts nowhere and leaves the rate
    // published until the next frame.
    monitor.Begin(10);
    // At 13 a second the fourteenth frame comes about 1.08 seconds after the start, so the
    // interval runs for more than a second and is fast enough to be skipped.
    for (int i = 1; i <= 14; ++i) monitor.Step(10 + float(i) / 13.0f);
    // Still 1, so neither the second Begin nor the fast interval cleared the count from the slow
    // one.
    EXPECT_EQ(monitor.LowCount, 1);
    EXPECT_EQ(monitor.MidCount, 0);
    EXPECT_EQ(framework::SceneContext::FrameRate, 4);
    // This is the next frame, and it brings the fast rate out. The check is a lower bound because
    // thirteenths of a second are not exact in binary.
    monitor.Step(11.2f);
    EXPECT_GE(framework::SceneContext::FrameRate, 12);
    // The map id text is static, so it goes back to the value that means no map has been entered.
    framework::SceneMath::MapIdText = framework::SceneMath::kDefaultMapIdText;
}
