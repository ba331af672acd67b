// The tween event component with its stored form and parameter map, named
// paths, the button panel, the camera follow rig, and the scene description
// that holds them.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "engine/core/Log.h"
#include "engine/render/Gui.h"
#include "tween/CameraFollow.h"
#include "tween/Errors.h"
#include "tween/SceneData.h"
#include "tween/events/NamedTweenPath.h"
#include "tween/events/TweenEventComponent.h"
#include "tween/events/TweenEventParameterMap.h"

namespace {

using namespace tween::test;
using engine::LogType;
using tween::NamedTweenPath;
using tween::PointArray;
using tween::TweenEventComponent;
using tween::TweenEventKind;
using tween::TweenEventParameterMap;
using tween::TweenOptionType;

// Covers the path from stored data to a running tween. A TweenEventComponent keeps its options as
// parallel lists of keys, slots and alternatives beside one value array per type; the parameter
// map says which type a key has for an event kind, and so which array a slot counts in. Playing
// rebuilds the options, looks up a named path if one is given and starts a tween under a fresh
// name, by which a later stop finds it. Components that must be set up before they wake are added
// to an inactive object, which is then activated. Frames last 0.25 s.
class Events : public TweenTest {
protected:
    void SetUp() override {
        TweenTest::SetUp();
        engine::test::Reset(0.25, 1);
    }
    // An inactive object, so fields can be set before the components wake.
    static engine::Handle<engine::GameObject> Inactive(const std::string& name) {
        auto go = Make(name);
        go->SetActive(false);
        return go;
    }
    // Reads the table at the front of the registry, so at least one named tween must be
    // registered.
    static std::string NameOfNewest() { return TweenEngine::Registry.at(0)->Find("name")->As<std::string>(); }
};

// --- parameter map -----------------------------------------------------------------

TEST(ParameterMap, EveryKindHasItsOptions) {
    // Indexed by the number of the kind: entry 17, for example, is the 27 options of Move. Adding
    // an option to a kind means changing its entry here and the total of 601 below.
    const int counts[36] = {17, 17, 4,  15, 15, 21, 21, 8,  17, 17, 3,  17, 17, 3, 24, 24, 27, 27,
                            10, 22, 19, 18, 20, 20, 20, 20, 6,  19, 19, 19, 19, 5, 22, 18, 17, 14};
    const auto& map = TweenEventParameterMap::map();
    ASSERT_EQ(36u, map.size());
    int total = 0;
    for (int k = 0; k < 36; ++k) {
        // Stops the test on a missing kind, because at() on the next line would throw for it.
        ASSERT_TRUE(map.count(TweenEventKind(k))) << k;
        EXPECT_EQ(counts[k], int(map.at(TweenEventKind(k)).size())) << "kind " << k;
        total += int(map.at(TweenEventKind(k)).size());
    }
    EXPECT_EQ(601, total);
}

// The same key can have another type under another kind: amount is a float for Fade and a vector
// for MoveAdd. A lookup therefore needs both the kind and the key.
TEST(ParameterMap, TypesDependOnTheKind) {
    struct Case {
        TweenEventKind kind;
        const char* key;
        TweenOptionType type;
    };
    const Case cases[] = {
        {TweenEventKind::Fade, "amount", TweenOptionType::Float},
        {TweenEventKind::CameraFade, "amount", TweenOptionType::Float},
        {TweenEventKind::MoveAdd, "amount", TweenOptionType::Vector3},
        {TweenEventKind::Move, "path", TweenOptionType::PathValue},
        {TweenEventKind::Move, "position", TweenOptionType::PointValue},
        {TweenEventKind::Move, "onbegintarget", TweenOptionType::GameObject},
        {TweenEventKind::Rotate, "easing", TweenOptionType::Easing},
        {TweenEventKind::Colour, "colourproperty", TweenOptionType::String},
        {TweenEventKind::SoundShot, "clip", TweenOptionType::AudioClip},
        {TweenEventKind::ShakePosition, "space", TweenOptionType::Space},
    };
    for (const Case& c : cases) EXPECT_EQ(c.type, TweenEventParameterMap::TypeOf(c.kind, c.key)) << c.key;

    // Each of these keys is an ordinary option of other kinds, so the lookup must fail for the
    // pair and not fall back on a type known from elsewhere.
    const std::pair<TweenEventKind, const char*> absent[] = {
        {TweenEventKind::SoundShot, "duration"},   {TweenEventKind::SoundShot, "realtime"},
        {TweenEventKind::ShakePosition, "easing"}, {TweenEventKind::PunchScale, "easing"},
        {TweenEventKind::MoveStep, "delay"},       {TweenEventKind::ScaleStep, "speed"},
    };
    for (const auto& [kind, key] : absent)
        EXPECT_THROW(TweenEventParameterMap::TypeOf(kind, key), tween::KeyNotFoundError) << key;
    // Kinds run from 0 to 35, so 36 is the first number past the end. It fails with the same error
    // as an unknown key.
    EXPECT_THROW(TweenEventParameterMap::TypeOf(TweenEventKind(36), "duration"), tween::KeyNotFoundError);
}

// --- the component --------------------------------------------------------------------

TEST(EventOptions, EachIndexCountsWithinTheListOfItsType) {
    // names, indices and texts grow together, one entry per option, while ints and floats grow
    // only with options of their type.
    std::vector<std::string> names;
    std::vector<int32_t> indices;
    std::vector<std::optional<std::string>> texts;
    std::vector<int32_t> ints;
    std::vector<float> floats;
    TweenEventComponent::AddOption(names, indices, ints, texts, "a", int32_t(4));
    TweenEventComponent::AddOption(names, indices, floats, texts, "b", 2.5f, std::string("tagged"));
    // The pair form must append just as the form with separate key and value does.
    TweenEventComponent::AddOption(names, indices, ints, texts, std::pair<std::string, int32_t>("c", 7));
    TweenEventComponent::AddOption(names, indices, floats, texts, std::pair<std::string, float>("d", 1.0f),
                                   std::string("t"));
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c", "d"}));
    // a and b are each the first of their type and get 0; c is the second int and d the second
    // float, so both get 1. An option added without a tag still takes a place in texts, as
    // nullopt, to keep the lists aligned.
    EXPECT_EQ(indices, (std::vector<int32_t>{0, 0, 1, 1}));
    EXPECT_EQ(ints, (std::vector<int32_t>{4, 7}));
    EXPECT_EQ(floats, (std::vector<float>{2.5f, 1.0f}));
    EXPECT_EQ(texts, (std::vector<std::optional<std::string>>{std::nullopt, "tagged", std::nullopt, "t"}));
}

TEST_F(Events, ANewEventPlaysAMoveOnStartWithOnlyItsName) {
    auto go = Make("g");
    auto event = go->AddComponent<TweenEventComponent>();
    EXPECT_EQ("", event->eventName);
    EXPECT_TRUE(event->playOnStart);
    EXPECT_EQ(0.0f, event->startDelay);
    EXPECT_EQ(TweenEventKind::Move, event->eventKind);
    // Stored data holds the kind as a number, as the scene description further down does with 17,
    // so renumbering the kinds would change what saved events play.
    EXPECT_EQ(17, int32_t(TweenEventKind::Move));
    Step(1);
    ASSERT_EQ(1, TweenEngine::CountAll());
    // The keys are sorted before the comparison so that the test does not depend on the order in
    // which the table gives them.
    std::vector<std::string> keys;
    for (const auto& [k, v] : *TweenEngine::Registry[0]) keys.push_back(k);
    std::sort(keys.begin(), keys.end());
    // These five are present although the event stores no options at all; values such as the
    // duration are not written into the table as defaults.
    EXPECT_EQ((std::vector<std::string>{"id", "kind", "name", "target", "variant"}), keys);
    const std::string name = NameOfNewest();
    // rfind with position 0 looks at the very start of the text, so a result of 0 means the name
    // begins with the prefix.
    EXPECT_EQ(0u, name.rfind(std::string(TweenEventComponent::EventTweenPrefix), 0));
    // The text of a GUID has 32 hexadecimal digits and 4 hyphens, 36 characters. The event has no
    // name of its own here, so nothing else adds to the length.
    EXPECT_EQ(TweenEventComponent::EventTweenPrefix.size() + 36, name.size()) << "prefix and GUID text";
    EXPECT_EQ(name, event->runningTweenName);
}

// Every value type goes into its typed array and comes back as it was.
TEST_F(Events, ValuesGoIntoTheStoredFormAndComeBack) {
    auto go = Inactive("g");
    auto other = Make("other");
    auto event = go->AddComponent<TweenEventComponent>();
    event->eventKind = TweenEventKind::Move;
    const PointArray path = {{1, 0, 0}, {2, 0, 0}};
    const tween::TransformArray members = {other->transform(), go->transform()};
    // The order matters for the checks below, since the stored lists follow it: duration is entry
    // 0, position entry 1 and facetarget entry 8.
    auto values = TweenEngine::BuildArgs({
        "duration",    2.0f,
        "position",    Vector3(9, 9, 9),
        "path",        path,
        "easing",      tween::EasingKind::BounceOut,
        "loop",        tween::LoopKind::Restart,
        "local",       true,
        "faceaxis",    "y",
        "onendtarget", tween::GameObjectRef(other),
        "facetarget",  tween::TransformRef(other->transform()),
        "speed",       3.0f,
    });
    event->SetValues(values);

    EXPECT_EQ(10u, event->keys.size());
    // duration gets float slot 0 and speed slot 1, although eight options of other types lie
    // between them.
    EXPECT_EQ((std::vector<float>{2.0f, 3.0f}), event->floatValues);
    ASSERT_EQ(3u, event->vectorValues.size()) << "the path's points lie beside the single vector";
    ExpectExact(Vector3(9, 9, 9), event->vectorValues[0]);
    ASSERT_EQ(1u, event->vectorPaths.size());
    // The single vector came first and has index 0, so the two points of the path are at 1 and 2.
    // A path is stored as a list of such indices, not as points.
    EXPECT_EQ((std::vector<int32_t>{1, 2}), event->vectorPaths[0].positions);
    // Position and facetarget accept more than one form of value, so a tag records which array the
    // slot belongs to. Duration has one form and needs no tag.
    EXPECT_EQ(std::optional<std::string>(TweenEventComponent::VectorTag), event->alternatives[1]);
    EXPECT_EQ(std::optional<std::string>(TweenEventComponent::TransformTag), event->alternatives[8]);
    EXPECT_FALSE(event->alternatives[0].has_value());

    // Drops the table held in memory. Without this, Values() could hand back the table just set
    // and the stored arrays would go untested.
    event->values.reset();
    const ArgTablePtr& restored = event->Values();
    ASSERT_EQ(values->Count(), restored->Count());
    // Options are looked up by key, so the restored table may hold them in another order.
    // Comparing the counts first rules out extra ones.
    for (const auto& [k, v] : *values) {
        ASSERT_TRUE(restored->Has(k)) << k;
        EXPECT_TRUE(tween::OptionValuesEqual(v, *restored->Find(k))) << k;
    }

    // The other path forms.
    event->SetValues(TweenEngine::BuildArgs({"path", members}));
    ASSERT_EQ(1u, event->transformPaths.size());
    // The positions start at 0 again and there is one path, so storing replaces the arrays of the
    // previous call and does not append to them.
    EXPECT_EQ((std::vector<int32_t>{0, 1}), event->transformPaths[0].positions);
    event->SetValues(TweenEngine::BuildArgs({"path", "Harbour"}));
    EXPECT_EQ(std::optional<std::string>(TweenEventComponent::PathNameTag), event->alternatives[0]);
    EXPECT_EQ((std::vector<std::string>{"Harbour"}), event->stringValues);
    // An empty path must come back as an empty array of points, not as a missing option.
    event->SetValues(TweenEngine::BuildArgs({"path", PointArray{}}));
    event->values.reset();
    EXPECT_TRUE(event->Values()->Find("path")->As<PointArray>().empty());
    // A point stored as none comes back as a none transform.
    event->SetValues(TweenEngine::BuildArgs({"position", Value()}));
    event->values.reset();
    EXPECT_FALSE(event->Values()->Find("position")->As<tween::TransformRef>());
}

TEST_F(Events, StoringAndRestoringFailures) {
    auto go = Inactive("g");
    auto event = go->AddComponent<TweenEventComponent>();
    event->eventKind = TweenEventKind::Fade;

    // A key the kind does not take, and a value of the wrong type: the stored
    // form keeps what it had.
    event->SetValues(TweenEngine::BuildArgs({"alpha", 0.5f}));
    // alpha is valid and comes first, yet its 0.1 must not reach the stored form when position
    // fails after it. The floats checked below still hold 0.5.
    EXPECT_THROW(event->SetValues(TweenEngine::BuildArgs({"alpha", 0.1f, "position", Vector3()})),
                 tween::KeyNotFoundError);
    EXPECT_THROW(event->SetValues(TweenEngine::BuildArgs({"alpha", true})), engine::BadValueCast);
    EXPECT_EQ((std::vector<float>{0.5f}), event->floatValues);
    // With no table in memory there is nothing to write, and storing reports that instead of
    // clearing the arrays.
    event->values.reset();
    EXPECT_THROW(event->StoreValues(), tween::NullReferenceError);

    // Restoring stops at a key the kind does not take, keeping what came before.
    event->keys = {"alpha", "speed", "duration"};
    // One slot and one alternative per key: the three lists are set together and must keep the
    // same length.
    event->slots = {0, 0, 0};
    event->alternatives = {std::nullopt, std::nullopt, std::nullopt};
    EXPECT_THROW(event->RestoreValues(), tween::KeyNotFoundError);
    EXPECT_EQ(1, event->values->Count());
    event->keys = {"alpha"};
    // The float array holds a single value, so slot 3 lies past its end.
    event->slots = {3};
    event->alternatives = {std::nullopt};
    EXPECT_THROW(event->RestoreValues(), tween::IndexOutOfRangeError);

    // Point and path options without a tag are dropped.
    event->eventKind = TweenEventKind::Move;
    event->keys = {"position", "path", "duration"};
    event->slots = {0, 0, 0};
    event->alternatives = {std::nullopt, std::nullopt, std::nullopt};
    // duration still finds the 0.5 in float slot 0, while position and path have no tag to say
    // which array their slots mean. They are left out without an error, which leaves one option.
    event->RestoreValues();
    EXPECT_EQ(1, event->values->Count());
    EXPECT_TRUE(event->values->Has("duration"));
}

TEST_F(Events, PlayingAgainReplacesTheFirstRun) {
    auto go = Inactive("g");
    auto event = go->AddComponent<TweenEventComponent>();
    // Keeps the activation below from launching a run of its own, so that each run here comes from
    // a call to Play.
    event->playOnStart = false;
    event->eventName = "slide";
    event->SetValues(TweenEngine::BuildArgs({"position", Vector3(4, 0, 0), "duration", 5.0f}));
    go->SetActive(true);
    event->Play();
    // Without a start delay Play launches before it returns, so the running name can be read at
    // once. It has the event's name in it, which helps to tell tweens apart.
    const std::string first = event->runningTweenName;
    EXPECT_NE(std::string::npos, first.find("slide"));
    event->startDelay = 0.5f;
    event->Play();  // stops the first run at once; launches after the delay
    Step(1);
    EXPECT_EQ(0, TweenEngine::CountAll());
    EXPECT_TRUE(Tweens(go).empty());
    // Three frames or 0.75 s after the second Play, past its delay of 0.5 s. One frame after it,
    // neither run was there: the first had been stopped and the second was still waiting.
    Step(2);
    ASSERT_EQ(1, TweenEngine::CountAll());
    // Each launch gets a new name, so a stop meant for an old run cannot hit the new one.
    EXPECT_NE(first, event->runningTweenName);
    EXPECT_EQ(event->runningTweenName, NameOfNewest());
}

TEST_F(Events, AStopDuringTheStartDelayCancelsThePlay) {
    auto go = Inactive("g");
    auto event = go->AddComponent<TweenEventComponent>();
    event->playOnStart = false;
    event->startDelay = 0.5f;
    event->SetValues(TweenEngine::BuildArgs({"position", Vector3(4, 0, 0)}));
    go->SetActive(true);
    event->Play();
    Step(1);
    event->Stop();
    // Two plays have now been started and stopped within one delay. Both have to stay cancelled,
    // not just the latest.
    event->Play();  // played and stopped again while waiting
    event->Stop();
    // Six frames are 1.5 s, well past the time at which either play would have launched.
    Step(6);
    EXPECT_EQ(0, TweenEngine::CountAll());
    ExpectExact(Vector3(0, 0, 0), go->transform()->position());

    // The earlier stops must not block a later play. After 0.75 s its delay is over and the move,
    // with the default duration of 1 s, is still running.
    event->Play();
    Step(3);
    EXPECT_EQ(1, TweenEngine::CountAll());
}

// A stop always stops by the running name, the empty one too: a tween named
// with the empty text goes, an unnamed one stays.
TEST_F(Events, AStopWithNoRunningNameStopsTheTweensNamedEmpty) {
    auto go = Make("g");
    auto event = go->AddComponent<TweenEventComponent>();
    // The object is active, so the flag has to be cleared before the first Step, in which a new
    // event would otherwise play by itself.
    event->playOnStart = false;
    TweenEngine::StartMove(go, TweenEngine::BuildArgs({"position", Vector3(4, 0, 0), "name", ""}));
    TweenEngine::StartScale(go, TweenEngine::BuildArgs({"scale", Vector3(2, 2, 2)}));
    Step(1);
    ASSERT_EQ(2, TweenEngine::CountAll());
    event->Stop();
    Step(1);
    ASSERT_EQ(1, TweenEngine::CountAll());
    // tweenName is optional: no value means the tween was started without a name, which differs
    // from a name that is the empty text.
    EXPECT_FALSE(Tweens(go)[0]->tweenName.has_value());
}

TEST_F(Events, FindingEventsByName) {
    auto go = Make("Door");
    auto a = go->AddComponent<TweenEventComponent>();
    auto b = go->AddComponent<TweenEventComponent>();
    a->playOnStart = b->playOnStart = false;
    a->eventName = b->eventName = "open";
    // Two events share the name, and the one added first is found.
    EXPECT_EQ(a.get(), &TweenEventComponent::FindByName(go, "open"));
    try {
        TweenEventComponent::FindByName(go, "close");
        FAIL() << "no such event";
    } catch (const tween::KeyNotFoundError& e) {
        // The message must give both the event looked for and the object searched, or the error
        // could not be traced in a scene with many events.
        EXPECT_NE(std::string::npos, std::string(e.what()).find("close"));
        EXPECT_NE(std::string::npos, std::string(e.what()).find("Door"));
    }
}

TEST_F(Events, AnUnknownKindLaunchesNothing) {
    engine::test::LogCapture log;
    auto go = Inactive("g");
    auto event = go->AddComponent<TweenEventComponent>();
    // 40 lies outside the kinds 0 to 35. The failure ends up in the log as an exception with that
    // number and does not reach the caller of Step.
    event->eventKind = TweenEventKind(40);
    go->SetActive(true);
    Step(1);
    EXPECT_EQ(0, TweenEngine::CountAll());
    EXPECT_EQ(1, log.Count(LogType::Exception, "40"));
    // The running name is given before the kind is examined, so it is set even though no tween
    // carries it.
    EXPECT_FALSE(event->runningTweenName.empty());
}

TEST_F(Events, TheButtonPanelPlaysAndStopsItsEvents) {
    auto target = Make("target");
    auto first = target->AddComponent<TweenEventComponent>();
    first->playOnStart = false;
    first->eventName = std::string(tween::TweenEventButtonPanel::FirstEventName);
    auto panel = Make("panel")->AddComponent<tween::TweenEventButtonPanel>();
    panel->panelTarget = target;
    // The switch for the GUI pass is static and shared by all tests, which is why it is turned on
    // here and off again at the end.
    engine::GuiPass::SetEnabled(true);
    engine::GuiPass::Click(tween::TweenEventButtonPanel::PlayFirstEventCaption);
    // The click takes effect in the frame that follows, so each one needs a Step before the count
    // is checked.
    Step(1);
    EXPECT_EQ(1, TweenEngine::CountAll());
    engine::GuiPass::Click(tween::TweenEventButtonPanel::StopFirstEventCaption);
    Step(1);
    EXPECT_EQ(0, TweenEngine::CountAll());
    engine::GuiPass::SetEnabled(false);
}

// --- named paths ---------------------------------------------------------------------------

TEST_F(Events, NamedPathsAreFoundInAnyCaseAndHandedOutAsCopies) {
    auto go = Inactive("p");
    auto path = go->AddComponent<NamedTweenPath>();
    path->pathName = "Harbour Road";
    path->nodes = {{0, 0, 0}, {5, 0, 0}};
    // The path registers under its name when the object becomes active, so the name and the nodes
    // have to be set before this.
    go->SetActive(true);
    auto one = NamedTweenPath::GetPoints("HARBOUR road");
    ASSERT_TRUE(one.has_value());
    ASSERT_EQ(2u, one->size());
    (*one)[1] = Vector3(99, 0, 0);
    // The caller has just overwritten its own second point with 99; the registered path must still
    // give 5.
    ExpectExact(Vector3(5, 0, 0), NamedTweenPath::GetPoints("harbour road")->at(1));

    engine::test::LogCapture log;
    EXPECT_FALSE(NamedTweenPath::GetPoints("nowhere").has_value());
    // An unknown name is an ordinary outcome: an empty result and a plain log entry, not an error.
    EXPECT_EQ(1, log.Count(LogType::Log, "nowhere"));

    // A path registered under a name in use is refused with an error; the
    // first one keeps the name.
    auto again = Inactive("p2");
    auto newer = again->AddComponent<NamedTweenPath>();
    newer->pathName = "harbour ROAD";
    // Three nodes against the two of the first path, so the size alone shows which path a lookup
    // returned.
    newer->nodes = {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}};
    again->SetActive(true);
    EXPECT_EQ(1, log.Count(LogType::Error, "harbour road"));
    EXPECT_EQ(2u, NamedTweenPath::GetPoints("Harbour Road")->size());

    // The path stays found when its object is gone.
    engine::Object::DestroyImmediate(path->gameObject());
    EXPECT_EQ(2u, NamedTweenPath::GetPoints("Harbour Road")->size());

    // Every cased letter is lower-cased, not only ASCII; other scripts are
    // kept as they are.
    struct Case {
        const char* registered;
        // The pairs differ in case but have the same number of letters: ß stands unchanged on both
        // sides, so no pair needs a letter expanded to two. The last pair has no case at all.
        const char* looked;
    } names[] = {{"Ärm Straße", "äRM STRAßE"}, {"ΔΡΌΜΟΙ", "δρόμοι"}, {"дорога", "ДОРОГА"}, {"城门", "城门"}};
    for (const auto& c : names) {
        SCOPED_TRACE(c.registered);
        auto named = Inactive(c.registered);
        named->AddComponent<NamedTweenPath>()->pathName = c.registered;
        named->SetActive(true);
        EXPECT_TRUE(NamedTweenPath::GetPoints(c.looked).has_value());
    }

    // A new component registers under the empty name with two origin points.
    Make("unnamed")->AddComponent<NamedTweenPath>();
    auto empty = NamedTweenPath::GetPoints("");
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(2u, empty->size());
}

TEST_F(Events, NamedPathsDrawTheirCurveWhenEnabled) {
    auto go = Inactive("p");
    auto path = go->AddComponent<NamedTweenPath>();
    path->pathName = "drawn";
    path->nodes = {{0, 0, 0}, {1, 0, 0}};
    path->lineColour = engine::Color::magenta;
    go->SetActive(true);
    engine::GuiPass::Run();
    engine::Gizmos::SetEnabled(true);
    engine::GuiPass::Run();
    // Two nodes make one stretch of curve, drawn as 40 short lines.
    EXPECT_EQ(40u, engine::Gizmos::lines().size());
    EXPECT_EQ(engine::Color::magenta, engine::Gizmos::lines()[0].color);
    path->SetEnabled(false);
    engine::GuiPass::Run();
    // The lines of the pass before are gone, so a pass starts from an empty list and does not add
    // to the last one.
    EXPECT_TRUE(engine::Gizmos::lines().empty());
    // Gizmo drawing is a static switch too and must not stay on for the tests that follow.
    engine::Gizmos::SetEnabled(false);
}

// A path given by name is looked up on every play.
TEST_F(Events, APathNameIsResolvedOnEveryPlay) {
    auto go = Inactive("g");
    auto event = go->AddComponent<TweenEventComponent>();
    event->playOnStart = false;
    // The string is stored as the name of a path and not resolved here, so the option can be set
    // before any such path exists.
    event->SetValues(
        TweenEngine::BuildArgs({"path", "Later Path", "duration", 0.5f, "easing", tween::EasingKind::Linear}));
    go->SetActive(true);
    engine::test::LogCapture log;
    event->Play();  // no such path yet: the path option holds no points and the entry fails
    EXPECT_EQ(0, TweenEngine::CountAll());

    auto holder = Inactive("path");
    auto path = holder->AddComponent<NamedTweenPath>();
    // The spelling differs from the event's Later Path in case, which the lookup ignores.
    path->pathName = "later path";
    path->nodes = {{0, 0, 0}, {0, 6, 0}};
    holder->SetActive(true);
    event->Play();
    // Five frames are 1.25 s, more than twice the duration of 0.5 s, so the object has reached the
    // last node.
    Step(5);
    ExpectNear(Vector3(0, 6, 0), go->transform()->position(), 1e-5f);
}

// --- camera follow and the scene description --------------------------------------

TEST_F(Events, ANewCameraRigStartsFromRest) {
    auto rig = Make("rig")->AddComponent<tween::CameraFollow>();
    EXPECT_EQ(0.3f, rig->smoothTime);
    ExpectExact(Vector3(0, 0, 0), rig->velocity);
    EXPECT_FALSE(rig->rig);
    EXPECT_FALSE(rig->followTarget);
}

TEST_F(Events, ASceneDescriptionMakesTheObjectsAndTheirComponents) {
    // Made before the scene is loaded: the description names Player without defining it, so
    // references must also find objects that already exist.
    auto player = Make("Player", Vector3(3, 0, 0));
    // The slots are all 0 because each option is the first of its own array: the path name in
    // stringValues, the duration in floatValues, and so on. Route/Cart names an object by its way
    // down the hierarchy.
    const char* scene = R"({"objects": [
        {"name": "Route", "components": [
            {"type": "NamedTweenPath", "pathName": "Scene Route", "lineColour": [1, 0, 0, 1],
             "nodes": [[0, 0, 0], [0, 0, 8]]}]},
        {"name": "Cart", "parent": "Route", "localPosition": [0, 0, 0], "components": [
            {"type": "TweenEventComponent", "eventName": "go", "eventKind": 17, "startDelay": 0.25,
             "keys": ["path", "duration", "easing", "onendtarget"], "slots": [0, 0, 0, 0],
             "alternatives": ["pathname", null, null, null],
             "stringValues": ["scene route"], "floatValues": [1.0], "easingValues": ["linear"],
             "objectValues": ["Player"]}]},
        {"name": "Rig", "active": false, "components": [
            {"type": "CameraFollow", "smoothTime": 0.5, "followTarget": "Route/Cart"}]},
        {"name": "Buttons", "components": [{"type": "TweenEventButtonPanel", "panelTarget": "Route/Cart"}]}]})";
    auto made = tween::LoadTweenScene(scene);
    // The objects come back in the order of the description: Route, Cart, Rig, Buttons. The
    // indices below rely on it.
    ASSERT_EQ(4u, made.size());
    EXPECT_EQ(made[1], made[3]->GetComponent<tween::TweenEventButtonPanel>()->panelTarget);
    auto cart = made[1];
    EXPECT_EQ(made[0]->transform(), cart->transform()->parent());
    EXPECT_FALSE(made[2]->activeSelf());
    // The rig is inactive, yet its component exists and its fields and reference are already set.
    auto rig = made[2]->GetComponent<tween::CameraFollow>();
    EXPECT_EQ(0.5f, rig->smoothTime);
    EXPECT_EQ(cart->transform(), rig->followTarget.get());

    auto event = cart->GetComponent<TweenEventComponent>();
    EXPECT_EQ(TweenEventKind::Move, event->eventKind);
    EXPECT_EQ(player, event->Values()->Find("onendtarget")->As<tween::GameObjectRef>());
    // Ten frames are 2.5 s. The delay of 0.25 s and the run of 1 s fit in with time to spare, and
    // the last node of Scene Route is the end.
    Step(10);  // plays on start after its delay, along the named path
    ExpectNear(Vector3(0, 0, 8), cart->transform()->position(), 1e-5f);
}

TEST_F(Events, AMalformedSceneDescriptionLeavesNothingBehind) {
    // Each text breaks at a different stage: parsing, the top-level list, the component type, an
    // event kind of 36, a node with two coordinates, a reference to a missing object, and keys
    // without matching slots.
    const char* bad[] = {
        "not json",
        R"({"things": []})",
        R"({"objects": [{"name": "A", "components": [{"type": "Wobbler"}]}]})",
        R"({"objects": [{"name": "A", "components": [{"type": "TweenEventComponent", "eventKind": 36}]}]})",
        R"({"objects": [{"name": "A", "components": [{"type": "NamedTweenPath", "nodes": [[0, 0]]}]}]})",
        R"({"objects": [{"name": "A"}, {"name": "B", "components": [{"type": "CameraFollow", "followTarget": "Nowhere"}]}]})",
        R"({"objects": [{"name": "A", "components": [{"type": "TweenEventComponent", "keys": ["duration"]}]}]})",
        R"({"objects": [{"name": "A", "components": [{"type": "TweenEventButtonPanel", "panelTarget": "Nowhere"}]}]})",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_THROW(tween::LoadTweenScene(text), tween::SceneDataError);
        // Nothing else is made in this test, so any object found would come from the failed load.
        // In the text with A and B, A is fine and must go as well, and at once, since no frame
        // passes in between.
        EXPECT_TRUE(engine::FindObjectsOfType<engine::GameObject>(true).empty());
    }
}

}  // namespace
