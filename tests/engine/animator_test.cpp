// The Animator: the development character's controller (idle, run, attack)
// driven through its transitions, its state info, its place in the frame,
// and controllers that are refused.
#include "engine/render/Animator.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Testing.h"
#include "engine/io/AssetBundle.h"
#include "engine/io/Assets.h"
#include "engine/render/Model.h"
#include "engine/scene/Transform.h"

using namespace engine;

namespace {

// Drives the animator of a model loaded from a bundle and checks its state, its pose and the
// events it calls. The fixture loads the bundle, takes the model asset from it and instantiates
// that into a scene object, whose Animator the tests use. Most tests advance time by hand through
// Evaluate, so clip positions can be worked out exactly; one runs whole engine frames to check the
// order within a frame. The last two tests need no bundle: they build a clip or a controller
// directly.
class Animators : public ::testing::Test {
protected:
    void SetUp() override {
        test::Reset();
        std::string error;
        bundle_ = AssetBundle::LoadFromFile(
            std::filesystem::path(DEVDATA_DIR) / "res" / "model" / "character.iphone.assetbundle", &error);
        ASSERT_TRUE(bundle_) << error;
        model_ = bundle_->LoadAsset<ModelAsset>("character");
        ASSERT_TRUE(model_);
        root_ = model_->Instantiate();
        animator_ = root_->GetComponent<Animator>();
        ASSERT_TRUE(animator_) << "the model carries its controller";
    }
    void TearDown() override {
        bundle_->Unload(true);
        test::Reset();
    }
    Handle<AssetBundle> bundle_;
    Handle<ModelAsset> model_;
    Handle<GameObject> root_;
    Handle<Animator> animator_;
};

}  // namespace

// The rows form one continuous run: each starts in the state and at the time the row before left
// behind, so inserting or reordering rows changes the expected values after them.
TEST_F(Animators, TransitionsFollowParametersExitTimesAndTriggers) {
    // Clip lengths: idle 2 s, run 0.5 s (state speed 1.5), attack 0.6 s.
    struct Step {
        const char* what;
        float speed;   // the "speed" parameter before the step
        bool trigger;  // set "attack" before the step
        // Seconds passed to Evaluate. A step that takes a transition enters the new state at 0,
        // and none of its time carries over: the 0.1 s that switches to run leaves run at 0.
        float dt;
        const char* state;
        // Position as a fraction of the clip, with the state's speed applied: 0.5 s of idle gives
        // 0.5 / 2 = 0.25, and 0.1 s of run gives 0.1 * 1.5 / 0.5 = 0.3. Attack gains 0.5 from each
        // 0.3 s, so its second such step reaches 1 and leaves for idle.
        float normalizedTime;
    } steps[] = {
        {"idle advances", 0, false, 0.5f, "idle", 0.25f},
        {"speed up: to run at once, from the start", 1, false, 0.1f, "run", 0},
        {"run advances at its state speed", 1, false, 0.1f, "run", 0.3f},
        {"the trigger leaves any state for attack", 1, true, 0.1f, "attack", 0},
        {"the used trigger does not restart it", 1, false, 0.3f, "attack", 0.5f},
        {"exit time reached: back to idle", 1, false, 0.3f, "idle", 0},
        {"speed still up: run", 1, false, 0.1f, "run", 0},
        {"speed down: idle", 0, false, 0.1f, "idle", 0},
        {"idle again", 0, false, 1.0f, "idle", 0.5f},
    };
    AnimatorStateInfo first = animator_->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(first.IsName("idle"));
    EXPECT_TRUE(first.IsTag("Idle"));
    for (const Step& s : steps) {
        animator_->SetFloat("speed", s.speed);
        // The test never clears the trigger. Evaluate uses it up when the transition is taken,
        // which the row after it relies on.
        if (s.trigger) animator_->SetTrigger("attack");
        animator_->Evaluate(s.dt);
        AnimatorStateInfo info = animator_->GetCurrentAnimatorStateInfo(0);
        EXPECT_TRUE(info.IsName(s.state)) << s.what << ": in " << info.name;
        EXPECT_NEAR(info.normalizedTime, s.normalizedTime, 1e-4f) << s.what;
    }
    EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(0).IsTag("Idle"));
    EXPECT_FALSE(animator_->GetCurrentAnimatorStateInfo(0).IsTag("Move"));
}

TEST_F(Animators, PlayParametersAndSpeed) {
    // Play takes effect at once: the state and time are read back with no Evaluate in between.
    animator_->Play("run", 0, 0.5f);
    AnimatorStateInfo info = animator_->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("run"));
    EXPECT_NEAR(info.normalizedTime, 0.5f, 1e-5f);
    // The length is that of the clip in seconds, not divided by the state's speed of 1.5.
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    animator_->Play("fly");  // unknown: a warning, nothing changes
    EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(0).IsName("run"));
    EXPECT_FALSE(animator_->GetCurrentAnimatorStateInfo(1).IsName("run"));  // only layer 0

    animator_->SetBool("speed", true);  // wrong type: refused
    EXPECT_FLOAT_EQ(animator_->GetFloat("speed"), 0);
    // The parameter must stay up for the checks below: at 0, the next Evaluate would take the
    // transition from run back to idle, even with the animator frozen.
    animator_->SetFloat("speed", 2);
    EXPECT_FLOAT_EQ(animator_->GetFloat("speed"), 2);

    animator_->SetSpeed(0);  // frozen: no time passes, transitions still looked at
    animator_->Evaluate(1);
    EXPECT_NEAR(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);

    // The pose follows the state: run at a quarter second has the hips up.
    animator_->SetSpeed(1);
    animator_->Play("run", 0, 0);
    // At state speed 1.5, 0.25 / 1.5 s of time moves the clip by 0.25 s, half of its 0.5 s length.
    animator_->Evaluate(0.25f / 1.5f);
    EXPECT_NEAR(root_->transform()->Find("Hips")->localPosition().y, 0.2f, 1e-4f);
}

// A scene model keeps playing once the model asset it came from is gone: the
// animator holds its clips as a renderer holds its mesh.
TEST_F(Animators, TheClipsOutliveTheModelTheyCameFrom) {
    // The handle in model_ does not keep the asset alive, so the sweep takes it although root_ was
    // made from it and is still in the scene.
    EXPECT_GE(Assets::UnloadUnused(), 1);
    EXPECT_FALSE(model_) << "nothing held the model asset";
    animator_->SetFloat("speed", 2);
    animator_->Play("run", 0, 0);
    EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).length, 0.5f);
    animator_->Evaluate(0.25f / 1.5f);
    EXPECT_NEAR(root_->transform()->Find("Hips")->localPosition().y, 0.2f, 1e-4f);
}

// The animator keeps the transforms its clip moves from frame to frame: a
// bone renamed, moved, replaced or destroyed is looked up again, so the
// pose goes where a fresh lookup by name would put it.
TEST_F(Animators, APoseFollowsRenamedReplacedAndDestroyedBones) {
    Transform* root = root_->transform();
    // Each call restarts run and poses it at the same moment, so a transform the clip drives ends
    // at 0.2, whatever it held before. The speed parameter keeps the controller in run.
    auto pose = [&] {
        animator_->SetFloat("speed", 2);
        animator_->Play("run", 0, 0);
        animator_->Evaluate(0.25f / 1.5f);  // Hips at 0.2 high
    };
    // Makes a second child named "Hips" at height 7, a value the pose would overwrite with 0.2.
    // The sibling index decides which of two equal names comes first.
    auto standIn = [&](int siblingIndex) {
        Handle<GameObject> go = GameObject::Create("Hips");
        go->transform()->SetParent(root, false);
        go->transform()->SetSiblingIndex(siblingIndex);
        go->transform()->SetLocalPosition(Vector3(0, 7, 0));
        return go;
    };
    pose();  // the bones looked up once
    Transform* hips = root->Find("Hips");
    ASSERT_NE(hips, nullptr);
    EXPECT_NEAR(hips->localPosition().y, 0.2f, 1e-4f);

    hips->gameObject()->SetName("Moved");
    // The height of 7 serves as a marker: if the pose still wrote to this bone through a
    // remembered transform, it would read 0.2 afterwards.
    hips->SetLocalPosition(Vector3(0, 7, 0));
    pose();
    EXPECT_EQ(hips->localPosition().y, 7.0f) << "renamed: no longer the clip's Hips";
    hips->gameObject()->SetName("Hips");
    pose();
    EXPECT_NEAR(hips->localPosition().y, 0.2f, 1e-4f) << "named back";

    Handle<GameObject> first = standIn(0);
    hips->SetLocalPosition(Vector3(0, 7, 0));
    pose();
    EXPECT_NEAR(first->transform()->localPosition().y, 0.2f, 1e-4f) << "the first of its name among the siblings";
    EXPECT_EQ(hips->localPosition().y, 7.0f);

    // The destruction is immediate, so the very next pose must already go back to the remaining
    // "Hips".
    Object::DestroyImmediate(first);
    pose();
    EXPECT_NEAR(hips->localPosition().y, 0.2f, 1e-4f) << "the stand-in destroyed";
    // The raw pointer hips is not to be used after this; the last check goes through the new
    // object's handle instead.
    Object::DestroyImmediate(hips->gameObject());
    Handle<GameObject> last = standIn(0);
    pose();
    EXPECT_NEAR(last->transform()->localPosition().y, 0.2f, 1e-4f) << "the bone destroyed, another in its place";
}

// A hash of 0 stands for the current state rather than for a state to look up. Without a time it
// starts over from 0, and with one it jumps there, so run goes from 0.5 to 0 and then to 0.25.
TEST_F(Animators, HashZeroRestartsTheCurrentState) {
    animator_->Play("run", 0, 0.5f);
    animator_->Play(0);
    AnimatorStateInfo info = animator_->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("run"));
    EXPECT_NEAR(info.normalizedTime, 0.0f, 1e-5f);
    // Layer -1 is accepted here and still reaches the state that is read back from layer 0.
    animator_->Play(0, -1, 0.25f);
    EXPECT_NEAR(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-5f);
    animator_->Play(12345);  // no such hash: a warning, nothing changes
    EXPECT_NEAR(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-5f);
}

TEST_F(Animators, TheFrameEvaluatesAfterUpdateAndBeforeLateUpdate) {
    auto go = GameObject::Create("driver");
    auto probe = go->AddComponent<test::Probe>();
    std::string seenInLate;
    // The parameter changes only inside Update. LateUpdate of the same frame can see "run" only if
    // the animator is evaluated between the two; evaluated before Update, it would still be in
    // idle.
    probe->onUpdate = [&](test::Probe&) { animator_->SetFloat("speed", 1); };
    probe->onLateUpdate = [&](test::Probe&) { seenInLate = animator_->GetCurrentAnimatorStateInfo(0).name; };
    test::Step();
    EXPECT_EQ(seenInLate, "run");
    // Disabled: it stays where it is.
    probe->onUpdate = [&](test::Probe&) { animator_->SetFloat("speed", 0); };
    // The probe now lowers the speed, which would send an enabled animator back to idle. The late
    // callback writes seenInLate anew in this frame, so "run" is not left over from the first one.
    animator_->SetEnabled(false);
    test::Step();
    EXPECT_EQ(seenInLate, "run");
}

// A copy starts in the state its source is in at that moment, and from then on the two move apart:
// playing run on the copy leaves the original in attack.
TEST_F(Animators, CopiesCarryTheirOwnState) {
    animator_->Play("attack");
    Handle<GameObject> copy = Object::Instantiate(root_);
    Handle<Animator> other = copy->GetComponent<Animator>();
    ASSERT_TRUE(other);
    EXPECT_TRUE(other->GetCurrentAnimatorStateInfo(0).IsName("attack"));
    other->Play("run");
    EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(0).IsName("attack"));
}

// --- animation events ---

namespace {

// Takes the model's animation events by name.
class EventProbe : public MonoBehaviour {
public:
    std::vector<std::string> got;
    void OnEvent1() { got.push_back("OnEvent1"); }
    void OnEvent2() { got.push_back("OnEvent2"); }
    // The number comes from the value stored with the event, so the recorded text shows which
    // event made the call.
    void Tagged(int n) { got.push_back("Tagged " + std::to_string(n)); }
};
// Events find their method by these registered strings, so each must match the name stored in the
// clip. A method missing here could not be reached by name.
const ClassRegistrar kEventProbe = Class<EventProbe>("AnimatorTestEventProbe")
                                       .Base<MonoBehaviour>()
                                       .Method("OnEvent1", &EventProbe::OnEvent1)
                                       .Method("OnEvent2", &EventProbe::OnEvent2)
                                       .Method("Tagged", &EventProbe::Tagged);

}  // namespace

// Attack lasts 0.6 s, and its position after each step is 0, 0.25, 0.35 and then past the end.
// Each event must be called in the step that crosses its time, and only once.
TEST_F(Animators, TheAttacksEventsCallTheModelByNameOncePerPlay) {
    Handle<AnimationClip> attack = model_->FindClip("attack");
    ASSERT_TRUE(attack);
    ASSERT_EQ(attack->events().size(), 2u) << "read from the model file";
    Handle<EventProbe> probe = root_->AddComponent<EventProbe>();
    animator_->SetTrigger("attack");
    animator_->Evaluate(0.1f);  // into attack, at 0
    animator_->Evaluate(0.25f);
    EXPECT_TRUE(probe->got.empty());
    animator_->Evaluate(0.1f);  // passes 0.3: the hit
    EXPECT_EQ(probe->got, (std::vector<std::string>{"OnEvent1"}));
    // The step runs from 0.35 to 0.65, beyond the clip's end. The event at the end must still be
    // called although the same step also leaves the state.
    animator_->Evaluate(0.3f);  // passes the end: the second event, then back to idle
    EXPECT_EQ(probe->got, (std::vector<std::string>{"OnEvent1", "OnEvent2"}));
    EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(0).IsName("idle"));
    // This is longer than the 2 s idle clip, so it goes past idle's end as well.
    animator_->Evaluate(2.5f);
    EXPECT_EQ(probe->got.size(), 2u) << "idle has no events";

    // The legacy component calls them as well.
    probe->got.clear();
    // With the animator off, the legacy component is the only thing left that could call the
    // probe.
    animator_->SetEnabled(false);
    Handle<Animation> legacy = root_->AddComponent<Animation>();
    legacy->AddClip(attack);
    legacy->Play("attack");
    // The three steps reach 0.35, 0.7 and 1.05 s, so the 0.6 s clip ends during the second. Were
    // it to loop, the third would pass 0.3 again, at 0.9, and record a second OnEvent1.
    legacy->Advance(0.35f);
    legacy->Advance(0.35f);
    legacy->Advance(0.35f);
    EXPECT_EQ(probe->got, (std::vector<std::string>{"OnEvent1", "OnEvent2"}));
}

TEST(AnimationEvents, AStepCallsTheEventsItPasses) {
    test::Reset();
    AnimationClip clip("c");
    AnimationChannel ch;
    // The keys at 0 and 1 make the clip one second long, which is where the looping cases wrap
    // around.
    ch.times = {0, 1};
    ch.values = {Vector4(0, 0, 0, 0), Vector4(1, 0, 0, 0)};
    clip.AddChannel(ch);
    // The events are added out of time order on purpose; the cases expect the calls in order of
    // time.
    clip.AddEvent({1.0f, "Tagged", Value(int32_t(3))});
    clip.AddEvent({0.0f, "Tagged", Value(int32_t(1))});
    clip.AddEvent({0.5f, "Tagged", Value(int32_t(2))});
    Handle<GameObject> go = GameObject::Create("receiver");
    Handle<EventProbe> probe = go->AddComponent<EventProbe>();
    struct Case {
        // A step includes its end but not its start, so two steps that meet at 0.5 call that event
        // once. Time 0 is the exception: a step that starts there and moves on calls the event at
        // 0, while a step from 0 to 0 calls nothing. Looping from 0.9 to 2.1 passes 1.0, where
        // both the end and the new start count, then 1.5, then 2.0 with both again, which makes
        // five calls.
        float from, to;
        bool loop;
        std::vector<std::string> got;
    } cases[] = {
        {0, 0.25f, false, {"Tagged 1"}},
        {0.25f, 0.5f, false, {"Tagged 2"}},
        {0.5f, 2, false, {"Tagged 3"}},
        {1, 2, false, {}},
        {0, 0, false, {}},
        {0.9f, 2.1f, true, {"Tagged 3", "Tagged 1", "Tagged 2", "Tagged 3", "Tagged 1"}},
        {0.2f, 0.4f, true, {}},
    };
    for (const Case& c : cases) {
        probe->got.clear();
        clip.FireEvents(go.get(), c.from, c.to, c.loop);
        EXPECT_EQ(probe->got, c.got) << c.from << " to " << c.to << (c.loop ? " looping" : "");
    }
    test::Reset();
}

// Each text has one flaw and is otherwise acceptable, so the reason reported can only be about
// that flaw. The transition to the missing state, for example, has an exit time, because without
// one or a condition it would be refused like the last case.
TEST(AnimatorControllers, BadControllersAreRefusedWithTheReason) {
    struct Case {
        const char* json;
        const char* reason;
    } cases[] = {
        {"[", "not valid JSON"},
        {R"({"states": []})", "needs a state"},
        {R"({"states": [{"name": "a"}, {"name": "a"}]})", "differ"},
        {R"({"states": [{"name": "a"}], "defaultState": "b"})", "does not exist"},
        {R"({"parameters": [{"name": "p", "type": "vector"}], "states": [{"name": "a"}]})", "unknown type"},
        {R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "b", "exitTime": 1}]})", "missing state"},
        {R"({"states": [{"name": "a"}], "transitions": [{"from": "any", "to": "a",
            "conditions": [{"parameter": "q", "mode": "if"}]}]})",
         "missing parameter"},
        {R"({"parameters": [{"name": "p", "type": "bool"}], "states": [{"name": "a"}],
            "transitions": [{"from": "any", "to": "a", "conditions": [{"parameter": "p", "mode": "maybe"}]}]})",
         "unknown condition mode"},
        {R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "a"}]})", "needs a condition"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(AnimatorController::FromJson(c.json, "c", &error)) << c.json;
        // Only a fragment of the message is compared, so the wording around it may change freely.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.json << " -> " << error;
    }
}
