// Argument tables: building, normalising, launching into the registry, and
// what a tween component reads from its table.
#include <cstdint>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "engine/core/Log.h"
#include "tween/Errors.h"

namespace {

using namespace tween::test;
using engine::LogType;
using tween::ArgTable;
using tween::EasingKind;
using tween::LoopKind;

// Checks how option tables are built from key and value pairs, normalised, put into the registry
// by a launch, and read by the component that the launch adds. Each test gets an empty engine,
// registry and log from the shared fixture. A caller's list becomes a table, cleaning makes a
// second table with lower-case keys, and the launch puts a table at the front of the registry.
// From there the tests look at what the component read, and at whether exactly its own table goes
// when the tween ends, is stopped or loses its object. The registry is static, so its size after a
// step shows whether a table was left behind.
class Args : public TweenTest {};

TEST_F(Args, BuildArgsPairsKeysWithValues) {
    auto empty = TweenEngine::BuildArgs({});
    ASSERT_TRUE(empty);
    EXPECT_EQ(0, empty->Count());

    // The mixed value types matter here: the plain 2 is still an int32_t at this stage, because
    // building a table converts nothing. Both number conversion and lower-casing are left to
    // CleanArgs.
    auto t = TweenEngine::BuildArgs({"position", Vector3(1, 2, 3), "duration", 2, "Local", true});
    ASSERT_TRUE(t);
    EXPECT_EQ(3, t->Count());
    EXPECT_TRUE(t->Find("duration")->Is<int32_t>());
    EXPECT_TRUE(t->Has("Local"));  // keys stay as given until the table is cleaned

    // Three entries leave "duration" without a value. An odd list is reported as one logged error
    // and a null table, not as an exception, so a caller has to check the result.
    engine::test::LogCapture log;
    EXPECT_EQ(nullptr, TweenEngine::BuildArgs({"position", Vector3(), "duration"}));
    EXPECT_EQ(1, log.Count(LogType::Error));

    // A repeated key throws instead of letting the later value win. This differs from the odd list
    // above, which only logs.
    EXPECT_THROW(TweenEngine::BuildArgs({"x", 1.0f, "x", 2.0f}), tween::ArgumentError);
}

TEST_F(Args, CleanArgsLowerCasesKeysAndTurnsNumbersIntoFloats) {
    // One entry for each conversion rule: an int32_t and a double that become floats, an int64_t,
    // a string and an enumeration. The keys vary in case so that the clean table can be told from
    // the caller's.
    auto caller = TweenEngine::BuildArgs(
        {"Duration", 2, "DELAY", 0.25, "count", int64_t(7), "Name", "Door", "easing", tween::EasingKind::Linear});
    auto clean = TweenEngine::CleanArgs(caller);

    // The caller's own table has its numbers changed too.
    EXPECT_TRUE(caller->Find("Duration")->Is<float>());
    EXPECT_EQ(2.0f, caller->Find("Duration")->As<float>());
    EXPECT_TRUE(caller->Find("DELAY")->Is<float>());

    EXPECT_EQ(2.0f, clean->Find("duration")->As<float>());
    EXPECT_EQ(0.25f, clean->Find("delay")->As<float>());
    EXPECT_TRUE(clean->Find("count")->Is<int64_t>()) << "other number types are left alone";
    EXPECT_EQ("Door", clean->Find("name")->As<std::string>()) << "values keep their case";
    EXPECT_FALSE(clean->Has("Duration"));
    // The clean table is a new object, so the lower-case keys never show up in the caller's table
    // even though its numbers were changed in place.
    EXPECT_NE(caller.get(), clean.get());
}

// A value keeps its identity through CleanArgs and a copied table; a value
// added or set anew has its own, however equal.
TEST_F(Args, ValuesKeepTheirIdentityThroughCleanArgsAndCopies) {
    const tween::PointArray points{{0, 0, 0}, {1, 0, 0}};
    auto caller = TweenEngine::BuildArgs({"Path", points, "time", 2});
    auto clean = TweenEngine::CleanArgs(caller);
    auto copy = clean->Copy();
    auto fresh = TweenEngine::BuildArgs({"path", points});
    // Zero is the identity of an absent key, as the last check of this test shows, so a stored
    // value must have a nonzero one for the comparisons below to mean anything.
    EXPECT_NE(0u, caller->Identity("Path"));
    EXPECT_EQ(caller->Identity("Path"), clean->Identity("path"));
    EXPECT_EQ(clean->Identity("path"), copy->Identity("path"));
    EXPECT_NE(clean->Identity("path"), fresh->Identity("path"));
    EXPECT_TRUE(tween::SameOption(*clean, *copy, "path"));
    EXPECT_FALSE(tween::SameOption(*clean, *fresh, "path")) << "equal points, another array";
    EXPECT_TRUE(tween::OptionValuesEqual(*clean->Find("path"), *fresh->Find("path")));
    // The two tables hold separately added values, so this passes only because numbers are
    // compared by value. The caller's int 2 was turned into 2.0f by CleanArgs and therefore equals
    // the 2.0f given here.
    EXPECT_TRUE(tween::SameOption(*clean, *TweenEngine::BuildArgs({"time", 2.0f}), "time")) << "numbers by value";
    EXPECT_FALSE(tween::SameOption(*clean, *fresh, "time")) << "absent key";
    // Setting the key again with the very same points still counts as a new value, so the copy
    // stops sharing its identity with the table it came from.
    copy->Set("path", points);
    EXPECT_NE(clean->Identity("path"), copy->Identity("path"));
    EXPECT_EQ(0u, clean->Identity("none"));
}

TEST_F(Args, CleanArgsRefusesNullValuesAndKeysThatMeet) {
    auto withNull = std::make_shared<ArgTable>();
    // The null value is accepted by Add and refused only when the table is cleaned.
    withNull->Add("position", Value());
    EXPECT_THROW(TweenEngine::CleanArgs(withNull), tween::NullReferenceError);
    EXPECT_THROW(TweenEngine::CleanArgs(nullptr), tween::NullReferenceError);
    // BuildArgs accepts "Time" beside "time" because keys keep their case there. Lower-casing
    // makes them the same key, and that clash throws instead of dropping one of the values.
    EXPECT_THROW(TweenEngine::CleanArgs(TweenEngine::BuildArgs({"Time", 1.0f, "time", 2.0f})), tween::ArgumentError);
}

TEST_F(Args, LaunchRegistersTheTableNewestFirst) {
    auto go = Make("g");
    TweenEngine::StartMove(go, TweenEngine::BuildArgs({"position", Vector3(1, 0, 0)}));
    TweenEngine::StartScale(go, TweenEngine::BuildArgs({"scale", Vector3(2, 2, 2), "id", "mine"}));
    ASSERT_EQ(2u, TweenEngine::Registry.size());
    const ArgTable& newest = *TweenEngine::Registry[0];
    EXPECT_EQ("mine", newest.Find("id")->As<std::string>()) << "a caller's id is kept";
    EXPECT_EQ("scale", newest.Find("kind")->As<std::string>());
    EXPECT_EQ(go, newest.Find("target")->As<tween::GameObjectRef>());

    // The move was launched first, so it sits at index 1, and it was given no id, so this one was
    // generated. The alphabet has 26 + 26 + 8 = 60 characters, leaving out the digits 0 and 1.
    const std::string id = TweenEngine::Registry[1]->Find("id")->As<std::string>();
    EXPECT_EQ(15u, id.size());
    const std::string alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ23456789";
    for (char c : id) EXPECT_NE(std::string::npos, alphabet.find(c)) << c;
    std::set<std::string> ids;
    for (int i = 0; i < 50; ++i) ids.insert(TweenEngine::GenerateId());
    EXPECT_EQ(50u, ids.size());
}

TEST_F(Args, AComponentReadsItsOptionsAndTheDefaults) {
    auto go = Make("g");
    TweenEngine::StartMove(go, TweenEngine::BuildArgs({"position", Vector3(1, 0, 0)}));
    // No frame has run since the launch: on an active object the options are already read when
    // StartMove returns.
    TweenEngine& plain = *Tweens(go)[0];
    EXPECT_EQ("move", plain.kindName);
    EXPECT_EQ("to", plain.variantName);
    EXPECT_EQ(1.0f, plain.durationSeconds);
    EXPECT_EQ(0.0f, plain.delaySeconds);
    EXPECT_EQ(EasingKind::ExpoOut, plain.easingKind);
    EXPECT_EQ(LoopKind::Once, plain.loopMode);
    EXPECT_EQ(engine::Space::Self, plain.coordinateSpace);
    EXPECT_FALSE(plain.isLocal);
    EXPECT_FALSE(plain.useRealTime);
    EXPECT_FALSE(plain.tweenName.has_value());

    auto other = Make("h");
    // Every option here differs from its default, so a field that was not read would show.
    // "Duration" and the easing and loop names also prove that neither keys nor these names depend
    // on case.
    TweenEngine::StartMove(
        other, TweenEngine::BuildArgs({"position", Vector3(1, 0, 0), "Duration", 3, "delay", 0.5, "easing", "BOUNCEin",
                                       "loop", "backandforth", "space", engine::Space::World, "local", true, "realtime",
                                       true, "name", "slide"}));
    TweenEngine& set = *Tweens(other)[0];
    EXPECT_EQ(3.0f, set.durationSeconds);
    EXPECT_EQ(0.5f, set.delaySeconds);
    EXPECT_EQ(EasingKind::BounceIn, set.easingKind);
    EXPECT_EQ(LoopKind::BackAndForth, set.loopMode);
    EXPECT_EQ(engine::Space::World, set.coordinateSpace);
    EXPECT_TRUE(set.isLocal);
    EXPECT_TRUE(set.useRealTime);
    EXPECT_EQ("slide", set.tweenName.value_or(""));
}

// Unreadable enumeration options give a warning and a default; a number
// given as an easing is not an easing kind.
TEST_F(Args, UnreadableEnumerationsFallBackWithAWarning) {
    struct Case {
        const char* key;
        Value value;
        const char* warning;
    };
    // Each value is either the wrong type for its option or a name that matches nothing. The 21
    // and the 1.0f show that a number is not taken as an enumerator's index.
    const Case cases[] = {
        {"easing", 21, "easing"}, {"easing", "Quadratic", "easing"},          {"loop", "sometimes", "loop"},
        {"space", 1.0f, "space"}, {"colourproperty", true, "colourproperty"},
    };
    // All four fields are checked in every pass, so a bad value for one option must not disturb
    // the others. The capture is made anew each time, which keeps a warning from counting in a
    // later case.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value.TypeName());
        engine::test::LogCapture log;
        auto go = Make("g");
        TweenEngine::StartMove(go, TweenEngine::BuildArgs({"position", Vector3(1, 0, 0), c.key, c.value}));
        TweenEngine& t = *Tweens(go)[0];
        EXPECT_EQ(1, log.Count(LogType::Warning, c.warning));
        EXPECT_EQ(EasingKind::ExpoOut, t.easingKind);
        EXPECT_EQ(LoopKind::Once, t.loopMode);
        EXPECT_EQ(engine::Space::Self, t.coordinateSpace);
        EXPECT_EQ(tween::ColourProperty::MainColour, t.colourPropertyKind);
    }
}

TEST_F(Args, AFloatOptionOfAnotherTypeFailsWhenTheOptionsAreRead) {
    engine::test::LogCapture log;
    auto go = Make("g");
    // CleanArgs leaves an int64_t alone, so the duration reaches the component as a non-float and
    // the read fails. The failure ends up in the log as an exception and StartMove itself returns
    // normally.
    TweenEngine::StartMove(go, TweenEngine::BuildArgs({"position", Vector3(1, 0, 0), "duration", int64_t(2)}));
    EXPECT_EQ(1, log.Count(LogType::Exception));
}

// Two launches on an inactive object: each component wakes with the table
// its own launch gave it, and neither table stays behind.
TEST_F(Args, EveryLaunchHandsItsOwnTableToItsComponent) {
    auto go = Make("g");
    go->SetActive(false);
    TweenEngine::StartMove(go, TweenEngine::BuildArgs({"position", Vector3(4, 0, 0), "duration", 0.2f}));
    TweenEngine::StartScale(go, TweenEngine::BuildArgs({"scale", Vector3(2, 2, 2), "duration", 0.4f}));
    // Both components wake only here, after both tables were registered. If a component simply
    // took the newest table, the move would wake with the scale's options. The components come
    // back in the order they were added, while the registry runs newest first.
    go->SetActive(true);
    auto tweens = Tweens(go);
    ASSERT_EQ(2u, tweens.size());
    EXPECT_EQ("move", tweens[0]->kindName);
    EXPECT_EQ(0.2f, tweens[0]->durationSeconds);
    EXPECT_EQ("scale", tweens[1]->kindName);
    EXPECT_EQ(0.4f, tweens[1]->durationSeconds);
    EXPECT_NE(tweens[0]->argTable, tweens[1]->argTable);

    // Twenty frames of 1/30 s are about 0.67 s, enough for the longer tween of 0.4 s to end and
    // remove its component and table.
    Step(20);
    ExpectExact(Vector3(4, 0, 0), go->transform()->position());
    ExpectExact(Vector3(2, 2, 2), go->transform()->localScale());
    EXPECT_TRUE(TweenEngine::Registry.empty());
    EXPECT_TRUE(Tweens(go).empty());
}

TEST_F(Args, ATableNamingAnotherTargetStillBelongsToItsLaunch) {
    auto mover = Make("mover");
    auto elsewhere = Make("elsewhere");
    // The component is added to the object passed to StartMove, and that object moves whatever the
    // table's "target" says. The table must also leave the registry at the end, so removal cannot
    // depend on the target matching the component's object.
    TweenEngine::StartMove(mover, TweenEngine::BuildArgs({"position", Vector3(0, 3, 0), "duration", 0.1f, "target",
                                                          tween::GameObjectRef(elsewhere)}));
    Step(10);
    ExpectExact(Vector3(0, 3, 0), mover->transform()->position());
    EXPECT_TRUE(TweenEngine::Registry.empty());
}

// A target that is no object is refused at the launch: nothing is
// registered and no component is added.
TEST_F(Args, ATargetThatIsNoObjectIsRefused) {
    auto go = Make("g");
    EXPECT_THROW(TweenEngine::StartMove(go, TweenEngine::BuildArgs({"position", Vector3(1, 0, 0), "target", "g"})),
                 engine::BadValueCast);
    EXPECT_TRUE(TweenEngine::Registry.empty());
    EXPECT_TRUE(Tweens(go).empty());
    TweenEngine::PauseAll();  // the registry-wide walk meets no bad table
}

// Two tweens under one caller-given id: stopping one takes its own table,
// not the other's.
TEST_F(Args, DisposeTakesTheTweensOwnTable) {
    auto a = Make("a"), b = Make("b");
    TweenEngine::StartMove(a, TweenEngine::BuildArgs({"position", Vector3(1, 0, 0), "id", "door", "name", "first"}));
    TweenEngine::StartMove(b, TweenEngine::BuildArgs({"position", Vector3(2, 0, 0), "id", "door"}));
    ASSERT_EQ(2u, TweenEngine::Registry.size());
    // The registry holds b's table at index 0 and a's at index 1, both with the id "door".
    // Removing the first table with a matching id would take b's, so the check below that b
    // remains catches a removal by id alone.
    TweenEngine::StopByName(a, "first");
    ASSERT_EQ(1u, TweenEngine::Registry.size());
    EXPECT_EQ(b, TweenEngine::Registry[0]->Find("target")->As<tween::GameObjectRef>());
}

// A tween whose object is destroyed leaves the registry with it.
TEST_F(Args, DestroyingTheObjectTakesItsTablesAlong) {
    auto go = Make("g");
    TweenEngine::StartMove(go, Vector3(5, 0, 0), 2.0f);
    TweenEngine::StartScale(go, Vector3(2, 2, 2), 2.0f);
    EXPECT_EQ(2, TweenEngine::CountAll());
    engine::Object::Destroy(go);
    // The destruction needs a frame to take effect, so the count is read only after this step.
    Step();
    EXPECT_EQ(0, TweenEngine::CountAll());
    TweenEngine::PauseAll();  // meets no dead target

    // Also when the object never woke its tweens.
    auto asleep = Make("asleep");
    asleep->SetActive(false);
    // The launch registers the table at once although the component has not woken, hence the count
    // of 1. Clean-up therefore cannot rely on the component having read its options.
    TweenEngine::StartMove(asleep, Vector3(5, 0, 0), 2.0f);
    EXPECT_EQ(1, TweenEngine::CountAll());
    engine::Object::Destroy(asleep);
    Step();
    EXPECT_EQ(0, TweenEngine::CountAll());
}

}  // namespace
