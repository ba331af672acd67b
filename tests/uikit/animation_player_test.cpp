// The animation player on a legacy Animation and on an Animator (real-time
// steps, directions, activation rules, finish callbacks), the animation
// trigger driven by its notifications, and the toggle's active animation.
#include <memory>
#include <string>
#include <vector>

#include "UikitTestSupport.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/Model.h"
#include "uikit/tween/UIAnimationPlayer.h"
#include "uikit/tween/UITriggers.h"

using engine::Handle;
using uikit::EventCallback;
using uikit::EventDelegate;
using uikit::UIAnimationPlayer;
using uikit::UIDeactivateRule;
using uikit::UIInactiveTargetRule;
using uikit::UIPlayDirection;

namespace {

// Counts the calls that reach OnShown by name. The registrar below ties the text "OnShown" to the
// method, and a test puts the same text into legacyMessage, so the two strings must stay equal or
// the message finds no receiver.
class LegacyFinish : public engine::MonoBehaviour {
public:
    int got = 0;
    void OnShown() { ++got; }
};
const engine::ClassRegistrar kLegacyFinishClass = engine::Class<LegacyFinish>("AnimationPlayerTestLegacyFinish")
                                                      .Base<engine::MonoBehaviour>()
                                                      .Method("OnShown", &LegacyFinish::OnShown);

// Wraps a lambda for EventCallback. The lambdas in this file capture test locals such as finished
// by reference, so a list that holds one must not fire after the test body has returned.
engine::Callback<void()> Fn(std::function<void()> f) { return engine::Callback<void()>(std::move(f)); }

class AnimationPlayerTest : public uikit::test::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        // One second: the object slides from x 0 to x 10.
        clip_ = std::make_shared<engine::AnimationClip>("slide");
        engine::AnimationChannel c;
        c.property = engine::AnimationPath::Translation;
        // Key times in seconds, matched by index with the values below. As x runs from 0 to 10
        // over one second, x / 10 is the played share of the clip: x 6 means 0.6. The tests read
        // progress and direction from x on this basis.
        c.times = {0, 1};
        c.values = {engine::Vector4(0, 0, 0, 0), engine::Vector4(10, 0, 0, 0)};
        clip_->AddChannel(c);
    }
    // The time scale is global, and a test here sets it to 0 without putting it back. Restoring it
    // in TearDown also covers a test that leaves early through a failed ASSERT.
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        KitTest::TearDown();
    }

    // Builds an object whose only clip is the slide. Automatic play is turned off so that x moves
    // only when the player or a trigger asks for it. The clip itself stays owned by clip_, which
    // outlives the test body.
    Handle<engine::Animation> Animated(const char* name = "panel") {
        Handle<engine::GameObject> go = engine::GameObject::Create(name);
        Handle<engine::Animation> anim = go->AddComponent<engine::Animation>();
        anim->SetPlayAutomatically(false);
        anim->AddClip(Handle<engine::AnimationClip>(clip_.get()));
        return anim;
    }
    // Builds the Animator counterpart of Animated(). The tests play the state "open", while the
    // state refers to its clip as "slide", so the name given to clip_ in SetUp and the one in the
    // JSON have to agree. The state does not loop, which lets a play come to an end.
    Handle<engine::Animator> WithAnimator() {
        std::string error;
        controller_ = engine::AnimatorController::FromJson(
            R"({"states": [{"name": "open", "clip": "slide", "loop": false}]})", "ui", &error);
        // EXPECT cannot leave a helper that returns a value the way ASSERT would, so a parse error
        // is reported with its text and the helper runs on.
        EXPECT_TRUE(controller_) << error;
        Handle<engine::GameObject> go = engine::GameObject::Create("animated");
        Handle<engine::Animator> a = go->AddComponent<engine::Animator>();
        a->AddClip(Handle<engine::AnimationClip>(clip_.get()));
        a->SetRuntimeAnimatorController(Handle<engine::AnimatorController>(controller_.get()));
        a->SetEnabled(false);  // stepped by the player alone
        return a;
    }
    static float X(const engine::Component* c) { return c->transform()->localPosition().x; }

    std::shared_ptr<engine::AnimationClip> clip_;
    std::shared_ptr<engine::AnimatorController> controller_;
};

}  // namespace

TEST_F(AnimationPlayerTest, PlaysOnRealTimeBothWaysAndFinishesOnce) {
    Handle<engine::Animation> anim = Animated();
    engine::test::Step();
    // With scaled time at a standstill, any movement of x below must come from real time.
    engine::Time::SetTimeScale(0);  // the game is paused; the UI is not
    UIAnimationPlayer* player = UIAnimationPlayer::Play(anim.get(), "slide", UIPlayDirection::Forward);
    ASSERT_NE(player, nullptr);
    EXPECT_FALSE(anim->enabled()) << "the player samples it by hand";
    int finished = 0;
    EventDelegate::Add(&player->onFinished, EventCallback(Fn([&finished] {
                                                              // current() is set just while the callbacks run: it
                                                              // is checked here from inside one, and again after
                                                              // the play, where it must be null.
                                                              EXPECT_NE(UIAnimationPlayer::current(), nullptr);
                                                              ++finished;
                                                          }),
                                                          "done"));
    engine::test::Step(15);
    // The bounds stand for 0.3 s and 0.7 s of the one-second clip. They are wide so that a frame
    // of lag at the start does not matter, yet they exclude a clip that has not moved or has
    // already jumped to its end.
    EXPECT_GT(X(anim.get()), 3.0f);
    EXPECT_LT(X(anim.get()), 7.0f);
    EXPECT_TRUE(player->IsPlaying());
    // Together with the 15 steps above this passes the end of the clip. x must stop at exactly 10
    // and not run past it, and the player then switches itself off.
    engine::test::Step(21);
    EXPECT_FLOAT_EQ(X(anim.get()), 10.0f);
    EXPECT_FALSE(player->enabled());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(UIAnimationPlayer::current(), nullptr);
    engine::test::Step(9);
    EXPECT_EQ(finished, 1) << "one notification a play";

    // A forward play at the end starts again from 0.
    player = UIAnimationPlayer::Play(anim.get(), "slide", UIPlayDirection::Forward);
    EXPECT_FLOAT_EQ(X(anim.get()), 0.0f);
    EXPECT_TRUE(player->onFinished.empty()) << "each static play empties the list";
    // Toggle after a forward play goes backward.
    engine::test::Step(12);
    // Toggle takes its direction from the last play, which was forward. The turn happens part way,
    // after 12 steps, so the 30 steps that follow are more than the way back needs.
    player->PlayClip("slide", UIPlayDirection::Toggle);
    EXPECT_EQ(player->lastDirection(), UIPlayDirection::Reverse);
    engine::test::Step(30);
    EXPECT_FLOAT_EQ(X(anim.get()), 0.0f);
    // A backward play at 0 starts from the end.
    UIAnimationPlayer::Play(anim.get(), "slide", UIPlayDirection::Reverse);
    EXPECT_FLOAT_EQ(X(anim.get()), 10.0f);
    // Finish and Rewind jump to the ends of the direction.
    player->Rewind();
    player->Finish();
    engine::test::Step();
    EXPECT_FLOAT_EQ(X(anim.get()), 0.0f);
    EXPECT_FALSE(player->enabled());
}

TEST_F(AnimationPlayerTest, ToggleOnAFreshPlayerPlaysForwardAndTheLegacyMessageFollows) {
    Handle<engine::Animation> anim = Animated();
    Handle<LegacyFinish> receiver = anim->gameObject()->AddComponent<LegacyFinish>();
    // This overload names no clip; the animation has just one to play. A new player has no earlier
    // direction to turn round, so Toggle resolves to Forward.
    UIAnimationPlayer* player = UIAnimationPlayer::Play(anim.get(), UIPlayDirection::Toggle);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->lastDirection(), UIPlayDirection::Forward);
    // Receiver and message are set after Play has begun and still take effect, because they are
    // needed at the finish and not at the start.
    player->legacyReceiver = Handle<engine::GameObject>(anim->gameObject());
    player->legacyMessage = "OnShown";
    // Half a second more than the clip lasts, so a message sent again after the end would raise
    // the count above 1.
    engine::test::StepFor(1.5);
    EXPECT_EQ(receiver->got, 1);
}

TEST_F(AnimationPlayerTest, InactiveObjectsAreSkippedOrActivatedAndDeactivatedAfterTheirDirection) {
    Handle<engine::Animation> anim = Animated();
    anim->gameObject()->SetActive(false);
    // With Skip, an inactive target makes Play return null. The two checks below make sure it gave
    // up before changing anything: the object stays inactive and gets no player component.
    EXPECT_EQ(UIAnimationPlayer::Play(anim.get(), "slide", UIPlayDirection::Forward, UIInactiveTargetRule::Skip,
                                      UIDeactivateRule::AfterForward),
              nullptr);
    EXPECT_FALSE(anim->gameObject()->activeSelf());
    EXPECT_FALSE(anim->gameObject()->GetComponent<UIAnimationPlayer>()) << "nothing added";

    // The same request with Activate wakes the object first. AfterForward then acts at the end of
    // the play, not at its start, which is why activeSelf is still true straight after the call.
    UIAnimationPlayer* player = UIAnimationPlayer::Play(anim.get(), "slide", UIPlayDirection::Forward,
                                                        UIInactiveTargetRule::Activate, UIDeactivateRule::AfterForward);
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(anim->gameObject()->activeSelf());
    engine::test::StepFor(1.5);
    EXPECT_FALSE(anim->gameObject()->activeSelf()) << "deactivated after the forward play";

    // The forward play has just deactivated the object, so this call has to activate it again. The
    // rule is still AfterForward, but the direction is now Reverse, so the end at x 0 does not
    // trigger it.
    player = UIAnimationPlayer::Play(anim.get(), "slide", UIPlayDirection::Reverse, UIInactiveTargetRule::Activate,
                                     UIDeactivateRule::AfterForward);
    engine::test::StepFor(1.5);
    EXPECT_TRUE(anim->gameObject()->activeSelf()) << "a backward play leaves it active";
    EXPECT_FLOAT_EQ(X(anim.get()), 0.0f);
}

TEST_F(AnimationPlayerTest, AnAnimatorStateIsSteppedByHandAndASecondPlayOnlyTurnsIt) {
    Handle<engine::Animator> animator = WithAnimator();
    engine::test::Step();
    UIAnimationPlayer* player = UIAnimationPlayer::Play(animator.get(), "open", UIPlayDirection::Forward,
                                                        UIInactiveTargetRule::Skip, UIDeactivateRule::Never);
    ASSERT_NE(player, nullptr);
    int finished = 0;
    EventDelegate::Add(&player->onFinished, EventCallback(Fn([&finished] { ++finished; }), "done"));
    engine::test::StepFor(0.6);
    float halfway = X(animator.get());
    EXPECT_GT(halfway, 3.0f);
    // GetPlaybackTime is a share from 0 to 1, not seconds. With x at 6 it should be near 0.6; the
    // tolerance of 0.01 equals 0.1 in x.
    EXPECT_NEAR(player->GetPlaybackTime(), halfway / 10.0f, 0.01f);
    // The same state again, backward, while it runs: it turns round where
    // it is, without a restart and without a second notification owed.
    player->PlayClip("open", UIPlayDirection::Reverse);
    EXPECT_FLOAT_EQ(X(animator.get()), halfway);
    // About 0.6 s was played forward, so one second is enough to come back to 0.
    engine::test::StepFor(1.0);
    EXPECT_FLOAT_EQ(X(animator.get()), 0.0f);
    EXPECT_FLOAT_EQ(player->GetPlaybackTime(), 0.0f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(player->enabled());
    EXPECT_EQ(finished, 1);
}

// --- animation trigger ---

TEST_F(AnimationPlayerTest, HoverTriggersPlayEachWayOnceAndClicksCanPlayBackward) {
    Handle<engine::Animation> anim = Animated("button");
    // Enabled explicitly, so that the later check for a disabled animation shows the trigger's
    // doing and not a starting state.
    anim->SetEnabled(true);
    Handle<uikit::UIAnimationTrigger> hover = anim->gameObject()->AddComponent<uikit::UIAnimationTrigger>();
    hover->trigger = uikit::UITriggerCondition::Hover;
    hover->clipName = "slide";
    int finished = 0;
    EventDelegate::Add(&hover->onFinished, EventCallback(Fn([&finished] { ++finished; }), "done"));
    engine::test::Step();
    EXPECT_EQ(hover->target.get(), anim.get()) << "found on its object at start";
    EXPECT_FALSE(anim->enabled());

    hover->OnHover(true);
    engine::test::StepFor(0.3);
    float partway = X(anim.get());
    EXPECT_GT(partway, 0.0f);
    // A repeated enter that restarted the clip would put x back near 0, below partway, and fail
    // the comparison two lines down.
    hover->OnHover(true);  // no leave in between: nothing new
    engine::test::Step();
    EXPECT_GT(X(anim.get()), partway);
    engine::test::StepFor(1.0);
    EXPECT_FLOAT_EQ(X(anim.get()), 10.0f);
    EXPECT_EQ(finished, 1);
    hover->OnHover(false);
    engine::test::StepFor(1.2);
    EXPECT_FLOAT_EQ(X(anim.get()), 0.0f);
    // The trigger's own list is not emptied between plays, in contrast to the player's after a
    // static Play, so a single callback counts both the enter and the leave.
    EXPECT_EQ(finished, 2);

    // A click trigger with the reverse direction plays backward each click.
    hover->trigger = uikit::UITriggerCondition::Click;
    hover->playDirection = UIPlayDirection::Reverse;
    hover->OnClick();
    EXPECT_FLOAT_EQ(X(anim.get()), 10.0f) << "a backward play from 0 starts at the end";
    engine::test::StepFor(1.2);
    EXPECT_FLOAT_EQ(X(anim.get()), 0.0f);
    // Clicks have no repeat filter like the one for hover: a second click in the same direction
    // plays again, and as x is back at 0 it jumps to 10 first.
    hover->OnClick();
    EXPECT_FLOAT_EQ(X(anim.get()), 10.0f);
}

TEST_F(AnimationPlayerTest, OnlyAFoundAnimationIsStoppedAtStart) {
    Handle<engine::Animation> anim = Animated("button");
    anim->SetEnabled(true);
    Handle<uikit::UIAnimationTrigger> assigned = anim->gameObject()->AddComponent<uikit::UIAnimationTrigger>();
    // The target must be set before the first step, because the trigger looks for one itself when
    // it starts. Here it has nothing to find, so it does not disable the animation as it did in
    // the hover test.
    assigned->target = anim;
    engine::test::Step();
    EXPECT_TRUE(anim->enabled()) << "an assigned animation is left as it was set up";
}

TEST_F(AnimationPlayerTest, PressTriggersFollowTheDragOffAndBack) {
    Handle<engine::Animation> anim = Animated("button");
    Handle<uikit::UIAnimationTrigger> press = anim->gameObject()->AddComponent<uikit::UIAnimationTrigger>();
    // No clip name is set in this test, so the trigger plays the animation's own clip.
    press->trigger = uikit::UITriggerCondition::Press;
    engine::test::Step();
    press->OnPress(true);
    engine::test::StepFor(1.2);
    EXPECT_FLOAT_EQ(X(anim.get()), 10.0f);
    // The drag leaves the object (nothing hovered): backward.
    press->OnDragOut(anim->gameObject());
    engine::test::StepFor(1.2);
    EXPECT_FLOAT_EQ(X(anim.get()), 0.0f);
    // It comes back as the dragged object: forward again.
    uikit::UIPointerState pointer;
    pointer.draggedObject = Handle<engine::GameObject>(anim->gameObject());
    // The camera's static pointer now refers to a local variable, so it has to be cleared before
    // this test returns. Clearing it straight after OnDragOver is early enough, as the direction
    // is decided within that call.
    uikit::UICamera::currentPointer = &pointer;
    press->OnDragOver(anim->gameObject());
    uikit::UICamera::currentPointer = nullptr;
    engine::test::StepFor(1.2);
    EXPECT_FLOAT_EQ(X(anim.get()), 10.0f);
}

// --- toggle ---

TEST_F(AnimationPlayerTest, AToggleShowsItsStateThroughItsAnimation) {
    Handle<engine::Animation> anim = Animated("tick");
    Handle<engine::GameObject> go = engine::GameObject::Create("toggle");
    Handle<uikit::UIToggleSwitch> toggle = go->AddComponent<uikit::UIToggleSwitch>();
    toggle->activeAnimation = anim;
    // Both fields are set before the first step, in which the toggle starts and applies its
    // initial state.
    toggle->startsActive = true;
    engine::test::Step();
    EXPECT_FLOAT_EQ(X(anim.get()), 0.0f) << "sampled at once; the end comes with the player's first steps";
    engine::test::Step(3);
    EXPECT_FLOAT_EQ(X(anim.get()), 10.0f) << "the start state shows without playing";
    toggle->OnClick();
    engine::test::StepFor(0.5);
    EXPECT_GT(X(anim.get()), 0.0f);
    EXPECT_LT(X(anim.get()), 10.0f);
    // With the 0.5 s before, 1.3 s have passed since the click, which covers the whole one-second
    // way back.
    engine::test::StepFor(0.8);
    EXPECT_FLOAT_EQ(X(anim.get()), 0.0f) << "off plays it backward";
}

// --- through the event camera ---

namespace {

// Based on EventTest instead of the fixture above, since the test needs its Root, Button, Mouse
// and At helpers: hover has to arrive from mouse events and not from a direct OnHover call.
class AnimationTriggerInput : public uikit::test::EventTest {};

}  // namespace

TEST_F(AnimationTriggerInput, TheMouseOverAButtonPlaysItsIconsAnimationAndLeavingPlaysItBack) {
    auto clip = std::make_shared<engine::AnimationClip>("grow");
    engine::AnimationChannel c;
    c.property = engine::AnimationPath::Scale;
    // Half a second, from scale 1 to scale 2. At rest x is 1, not 0, so leaving the button must
    // bring it back to 1.
    c.times = {0, 0.5f};
    c.values = {engine::Vector4(1, 1, 1, 0), engine::Vector4(2, 2, 1, 0)};
    clip->AddChannel(c);
    Handle<uikit::UIRenderPanel> root = Root(engine::RuntimePlatform::LinuxPlayer);
    Handle<engine::GameObject> button = Button(root->gameObject(), "B", 0, 0);
    // The animation sits on a child while the trigger sits on the button. No target is assigned,
    // so the search at start has to go below the trigger's own object.
    Handle<engine::GameObject> icon = uikit::UITools::AddChild(button.get());
    Handle<engine::Animation> anim = icon->AddComponent<engine::Animation>();
    anim->SetPlayAutomatically(false);
    anim->AddClip(Handle<engine::AnimationClip>(clip.get()));
    Handle<uikit::UIAnimationTrigger> trigger = button->AddComponent<uikit::UIAnimationTrigger>();
    trigger->trigger = uikit::UITriggerCondition::Hover;
    engine::test::Step(2);
    // An ASSERT, because the scale checks below would say nothing about hover if the trigger drove
    // another animation or none.
    ASSERT_EQ(trigger->target.get(), anim.get()) << "the first Animation below the button";

    using T = engine::InputEvent::Type;
    Mouse(T::MouseMove, At(button.get()));
    engine::test::Step(30);
    EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 2.0f);
    // An offset of 300 to the side takes the pointer off the button, which counts as leaving it.
    Mouse(T::MouseMove, At(button.get(), engine::Vector2(300, 0)));
    engine::test::Step(30);
    EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 1.0f);
}
