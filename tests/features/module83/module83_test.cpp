// Module83's rules: where a travel request goes for a region, an exit or a
// point; the map picture's scroll limits; which configured points next to
// an arrival count; the walk notification's journey.
#include "features/module83/Module83.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Service.h"
#include "features/module83/Module83Window.h"
#include "features/notes/SharedNotes.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/sound/SoundSettings.h"
#include "ui/GameServices.h"

using namespace features;

namespace {

framework::JsonValue Parse(const char* text) { return framework::Json::Deserialize(text); }

// Supplies a map value the test can change and records each reported point with its guide flag, in
// call order.
struct ArrivalFake : IModule83Arrival {
    int32_t mapValue = 1001;
    std::vector<std::pair<int32_t, bool>> points;
    int32_t CurrentMapValue() override { return mapValue; }
    void OnNearbyPoint(int32_t id, bool openGuide) override { points.emplace_back(id, openGuide); }
};

// Records MoveTo requests only; the two other moves succeed without leaving a trace, so an entry
// in moves proves that MoveTo was the call used.
struct MoverFake : ui::ITravelMover {
    std::vector<framework::IndexPair> moves;
    bool MoveTo(const framework::IndexPair& r, int32_t kind) override {
        moves.push_back(r);
        // The kind overwrites Last in the recorded copy, so one entry holds both the destination
        // and the kind of move.
        moves.back().Last = kind;
        return true;
    }
    bool MoveToPoint(engine::Vector2, int32_t) override { return true; }
    bool MovePlayerTo(float, float) override { return true; }
};

// Puts the own character at (500, 500) on map 1001; the nearby-point distances below are measured
// from there, so changing the position shifts which points count.
class Module83Rules : public ::testing::Test {
protected:
    void SetUp() override {
        own = std::make_shared<framework::LocalPlayerData>();
        own->MapId = 1001;
        own->MapX = 500;
        own->MapY = 500;
        framework::DataManager::Instance().LocalPlayer = own;
        ui::AutoTravel::Reset();
        Module83State::Reset();
    }
    void TearDown() override {
        framework::DataManager::Instance().LocalPlayer.reset();
        // Drops the table a test may have installed, so that the next test does not read it.
        framework::ConfigTables::Instance().Reset();
        ui::AutoTravel::Reset();
        Module83State::Reset();
    }
    std::shared_ptr<framework::LocalPlayerData> own;
};

}  // namespace

TEST_F(Module83Rules, ARegionOrAnExitTravelsToItsMapsArrivalPoint) {
    // The keys are map ids as text and "born" holds x, then y. Map 1003 has an entry without
    // "born", which covers the fallback.
    const framework::JsonValue table = Parse(R"({"1002": {"born": [512, 300]}, "1003": {}})");
    struct Case {
        int32_t map, x, y;
        // Tells an exit from a point: both carry coordinates, so (40, 2048) becomes (512, 300)
        // with the flag set and stays as it is without it.
        bool useArrival;
        int32_t sentX, sentY;
    };
    const Case cases[] = {
        {1002, 0, 0, false, 512, 300},      // a region: only its map
        {1002, 40, 2048, true, 512, 300},   // an exit: not its own position
        {1002, 40, 2048, false, 40, 2048},  // a point: itself
        {1002, 0, 7, false, 0, 7},          // one coordinate set is a point
        {1003, 0, 0, false, 0, 0},          // no arrival configured: (0, 0) of its map
    };
    for (const Case& c : cases) {
        ui::TravelTarget t;
        t.mapId = c.map;
        t.x = c.x;
        t.y = c.y;
        t.useArrival = c.useArrival;
        const ui::TravelTarget sent = Module83TravelPrompt::TravelPoint(t, &table);
        EXPECT_EQ(sent.mapId, c.map);
        EXPECT_EQ(sent.x, c.sentX) << c.map << " " << c.x << "," << c.y;
        EXPECT_EQ(sent.y, c.sentY) << c.map << " " << c.x << "," << c.y;
    }
}

TEST_F(Module83Rules, TheMapScrollsNoFurtherThanThePicture) {
    struct Case {
        engine::Vector2 offset, picture, expected;
    };
    // The axes run in opposite directions: for a 1000 by 800 picture x stays within -510 to 0 and
    // y within 0 to 374. The offset (-50, 30) appears twice to show that the picture's size alone
    // decides whether it is kept or becomes (0, 0).
    const Case cases[] = {
        {{-50, 30}, {400, 300}, {0, 0}},          // smaller than the viewport: never scrolls
        {{-50, 30}, {1000, 800}, {-50, 30}},      // inside the limits
        {{-900, 900}, {1000, 800}, {-510, 374}},  // past the far edges
        {{20, -10}, {1000, 800}, {0, 0}},         // past the near edges
    };
    for (const Case& c : cases) {
        const engine::Vector2 got = Module83ListPanel::ClampScroll(c.offset, c.picture);
        EXPECT_EQ(got.x, c.expected.x) << c.offset.x << "," << c.offset.y;
        EXPECT_EQ(got.y, c.expected.y) << c.offset.x << "," << c.offset.y;
    }
}

TEST_F(Module83Rules, OnlyPointsCloserThanAHundredOnBothAxesCountAfterAnArrival) {
    // Distances from (500, 500): 301 is 99 away on x, 302 is 100, and 303 is 99 on y, with its
    // coordinate given as text that must still be read as a number. 304 has no numeric x and no y,
    // and 305 has no x.
    framework::ConfigTables::Instance().SetTableForTests("idmap", Parse(R"({"1001": {"data": {
            "301": {"x": 599, "y": 500},
            "302": {"x": 600, "y": 500},
            "303": {"x": 500, "y": "401"},
            "801040012": {"x": 510, "y": 510},
            "304": {"x": "far"},
            "305": {"y": 500}}}})"));
    ArrivalFake arrival;
    // Declared after the fake, so it is destroyed first and the service never outlives the object
    // it points to.
    engine::ScopedService<IModule83Arrival> slot(&arrival);
    Module83Proxy proxy;
    // Without a journey asked for, nothing is checked.
    proxy.CheckNearbyPoints();
    EXPECT_TRUE(arrival.points.empty());
    framework::IndexPair request;
    // The request names the map the fake reports, 1001; no coordinates are needed for the check to
    // run.
    request.First = 1001;
    ui::AutoTravel::pendingRequest = request;
    proxy.CheckNearbyPoints();
    // 301 at 99 counts, 302 at 100 does not; the quiet point opens no guide;
    // points without both coordinates are left out.
    EXPECT_EQ(arrival.points, (std::vector<std::pair<int32_t, bool>>{{301, true}, {303, true}, {801040012, false}}));
    EXPECT_EQ(Module83State::GuidePoint, 801040012) << "the last one in range wins";
    EXPECT_EQ(TalkNpc::id, 801040012) << "the talk window speaks for the point reached";
    // No map record: no check.
    arrival.points.clear();
    // The fake now reports the value that stands for no map, and the list was emptied first, so
    // any entry would come from this call.
    arrival.mapValue = Module83Proxy::kNoMapValue;
    proxy.CheckNearbyPoints();
    EXPECT_TRUE(arrival.points.empty());
}

TEST_F(Module83Rules, TheWalkNotificationWalksTheOwnCharacterWithTheTravelMoveKind) {
    MoverFake mover;
    engine::ScopedService<ui::ITravelMover> slot(&mover);
    // The command is run directly, without the facade, so the note's name and body are all it has
    // to work from.
    Module83Command command;
    scene::TravelTarget target;
    target.mapId = 1001;
    target.x = 5326;
    target.y = 5207;
    framework::Notification note(Module83Shared::TravelNotification.Name(), engine::Value(target));
    command.Execute(note);
    ASSERT_EQ(mover.moves.size(), 1u);
    EXPECT_EQ(mover.moves[0].First, 1001);
    EXPECT_EQ(mover.moves[0].X, 5326);
    EXPECT_EQ(mover.moves[0].Y, 5207);
    // Compares the kind passed to MoveTo, which the fake stored in Last, not a field of the travel
    // target.
    EXPECT_EQ(mover.moves[0].Last, ui::AutoTravel::kTravelMoveKind);
}

TEST_F(Module83Rules, ATeleportQuietensTheSoundEvenWhenItIsDropped) {
    // Starting from reset settings, a set Suppressed flag can only come from the command.
    framework::SoundSettings::Reset();
    Module83Command command;
    // The braces fix the body's type as int32_t, the destination id's type.
    framework::Notification note(Module83Note::TeleportRequest.Name(), engine::Value(int32_t{7}));
    command.Execute(note);  // no proxy: nothing goes out
    EXPECT_TRUE(framework::SoundSettings::Suppressed);
    // Suppressed and Muted are separate flags, and a teleport must leave Muted alone.
    EXPECT_FALSE(framework::SoundSettings::Muted);
    // TearDown does not touch the sound settings, so the test restores them itself; the EXPECT
    // checks above do not end the test early, so this line is reached even when one fails.
    framework::SoundSettings::Reset();
}
