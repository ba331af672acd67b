// Buttons under the event camera: tint states through press, release and
// hover by control scheme, disabling through the collider, click callbacks,
// sprites per state; the messenger's triggers and the activator.
#include <functional>

#include "UikitTestSupport.h"
#include "uikit/interact/UIButtons.h"
#include "uikit/tween/UIPropertyTweens.h"

using namespace uikit::test;
using engine::Color;
using engine::Vector2;
using uikit::UIButtonState;
using uikit::UIPushButton;

namespace {

// Adds to the event fixture what the button tests share: a push button with a known default colour
// and a way to read the tint shown.
class Buttons : public EventTest {
protected:
    // The default colour is set to white outright, so the tests can compare the Normal tint with a
    // fixed value. The object should already have its collider, or the button starts disabled.
    Handle<UIPushButton> PushButton(engine::GameObject* go) {
        auto b = go->AddComponent<UIPushButton>();
        b->SetDefaultColor(Color(1, 1, 1, 1));
        return b;
    }
    // Reads the colour of the element on the object, which is what the tint changes, not a colour
    // setting of the button. The object must carry a UIElement.
    static Color ColorOf(engine::GameObject* go) { return go->GetComponent<uikit::UIElement>()->GetColor(); }
};

}  // namespace

TEST_F(Buttons, PressAndReleaseUnderTheMouse) {
    // The platform given here selects the mouse, so hovering counts. The tests that call Root()
    // without one run under the touch scheme.
    auto root = Root(engine::RuntimePlatform::LinuxPlayer);
    auto go = Button(root->gameObject(), "Ok", 0, 0);
    auto button = PushButton(go.get());
    int clicks = 0;
    UIPushButton* seen = nullptr;
    uikit::EventDelegate::Add(&button->clickCallbacks, uikit::EventCallback(engine::Callback<void()>([&] {
        ++clicks;
        // current() is set only while the callbacks run, so it has to be captured in here; after
        // the click it is null again.
        seen = UIPushButton::current();
    })));
    // The frames come before At() because the root scales itself in its first frame, and a
    // position read earlier could be off.
    engine::test::Step(2);
    const Vector2 at = At(go.get());
    Mouse(engine::InputEvent::Type::MouseMove, at);
    engine::test::Step();
    EXPECT_EQ(button->GetState(), UIButtonState::Hover);
    EXPECT_NE(ColorOf(go.get()), button->hoverColor) << "the tint takes its time";
    // A quarter of a second outlasts the default tint, so the colour can be compared exactly with
    // its end value.
    engine::test::StepFor(0.25);
    EXPECT_EQ(ColorOf(go.get()), button->hoverColor);
    Mouse(engine::InputEvent::Type::MouseDown, at);
    engine::test::Step();
    EXPECT_EQ(button->GetState(), UIButtonState::Pressed);
    engine::test::StepFor(0.25);
    EXPECT_EQ(ColorOf(go.get()), button->pressedColor);
    // The pointer has not moved since the press, so the release counts as a click and the button
    // falls back to Hover, not Normal.
    Mouse(engine::InputEvent::Type::MouseUp, at);
    engine::test::Step();
    EXPECT_EQ(button->GetState(), UIButtonState::Hover) << "released on it";
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(seen, button.get());
    EXPECT_EQ(UIPushButton::current(), nullptr);

    // Pressed, then released away from it: normal, no click.
    Mouse(engine::InputEvent::Type::MouseDown, at);
    engine::test::Step();
    // The move leaves the button while it is held. The release then happens outside, so the click
    // count has to stay at 1.
    Mouse(engine::InputEvent::Type::MouseMove, at + Vector2(300, 200));
    engine::test::Step();
    Mouse(engine::InputEvent::Type::MouseUp, at + Vector2(300, 200));
    engine::test::Step();
    EXPECT_EQ(button->GetState(), UIButtonState::Normal);
    engine::test::StepFor(0.25);
    EXPECT_EQ(ColorOf(go.get()), Color(1, 1, 1, 1));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, DisablingGoesThroughTheCollider) {
    auto root = Root();
    auto go = Button(root->gameObject(), "Ok", 0, 0);
    auto button = PushButton(go.get());
    engine::test::Step(2);
    // With the collider off the event camera can no longer hit the button, yet its component keeps
    // running and can still tint towards the disabled colour.
    button->SetIsEnabled(false);
    EXPECT_FALSE(go->GetComponent<engine::Collider>()->enabled());
    EXPECT_TRUE(button->enabled()) << "the component stays on to show its state";
    engine::test::StepFor(0.25);
    EXPECT_EQ(ColorOf(go.get()), button->disabledColor);
    int clicks = 0;
    uikit::EventDelegate::Add(&button->clickCallbacks,
                              uikit::EventCallback(engine::Callback<void()>([&] { ++clicks; })));
    // Calling the handlers directly goes round the collider, so this checks that the button itself
    // ignores clicks and hovering while disabled.
    button->OnClick();
    button->OnHover(true);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->GetState(), UIButtonState::Disabled);
    // The state changes within the call; only the colour needs the time stepped below.
    button->SetIsEnabled(true);
    EXPECT_EQ(button->GetState(), UIButtonState::Normal);
    engine::test::StepFor(0.25);
    EXPECT_EQ(ColorOf(go.get()), Color(1, 1, 1, 1));

    // Without a collider a push button starts disabled.
    auto bare = uikit::UITools::CreateWidget<uikit::UITextureQuad>(root->gameObject());
    auto plain = bare->gameObject()->AddComponent<UIPushButton>();
    engine::test::Step();
    EXPECT_EQ(plain->GetState(), UIButtonState::Disabled);
}

TEST_F(Buttons, TouchShowsNormalWhenEnabledAndSpritesFollowTheState) {
    auto root = Root();
    auto atlas = MakeAtlas(8, 8, {{"up", 0, 0, 4, 4}, {"down", 4, 0, 4, 4}, {"hover", 0, 4, 4, 4}});
    auto sprite = uikit::UITools::AddSprite(root->gameObject(), atlas.get(), "up");
    // Without this collider the button would start disabled and show none of the states below.
    uikit::UITools::AddBoxCollider(sprite->gameObject());
    auto button = sprite->gameObject()->AddComponent<UIPushButton>();
    // Only the pressed sprite is named. The hover name stays empty, which sets up the case where
    // the sprite is left as it was.
    button->pressedSpriteName = "down";
    engine::test::Step(2);
    // Nobody set the normal sprite: the button took it from the name the sprite had when it
    // started.
    EXPECT_EQ(button->GetNormalSprite(), "up");
    // The last argument says whether the tint is instant. The sprite changes at once either way,
    // so no step is needed before the check.
    button->SetState(UIButtonState::Pressed, false);
    EXPECT_EQ(sprite->GetSpriteName(), "down");
    button->SetState(UIButtonState::Hover, false);
    EXPECT_EQ(sprite->GetSpriteName(), "down") << "no hover sprite: the previous one stays";
    button->SetState(UIButtonState::Normal, true);
    EXPECT_EQ(sprite->GetSpriteName(), "up");
    // The same state again: no new tint, the sprite is still applied.
    sprite->SetSpriteName("hover");
    // The sprite was changed without the button knowing. Setting the state it already has must put
    // its own sprite back.
    button->SetState(UIButtonState::Normal, true);
    EXPECT_EQ(sprite->GetSpriteName(), "up");
    // The button is in Normal, so the new normal sprite has to show at once and not at the next
    // change of state.
    button->SetNormalSprite("hover");
    EXPECT_EQ(sprite->GetSpriteName(), "hover");
    sprite->gameObject()->SetActive(false);
    sprite->gameObject()->SetActive(true);
    EXPECT_EQ(button->GetState(), UIButtonState::Normal) << "touch scheme";
}

TEST_F(Buttons, EnablingAndDisablingShowTheStatesSprite) {
    auto root = Root();
    auto atlas = MakeAtlas(8, 8, {{"up", 0, 0, 4, 4}, {"down", 4, 0, 4, 4}, {"off", 0, 4, 4, 4}});
    auto sprite = uikit::UITools::AddSprite(root->gameObject(), atlas.get(), "up");
    auto* collider = uikit::UITools::AddBoxCollider(sprite->gameObject()).get();
    auto button = sprite->gameObject()->AddComponent<UIPushButton>();
    button->pressedSpriteName = "down";
    button->disabledSpriteName = "off";
    engine::test::Step(2);
    // The cases are steps of one sequence on the same button, each starting from the state the one
    // before left, so their order matters. Both the state and the sprite are checked after every
    // step.
    struct Case {
        const char* what;
        std::function<void()> act;
        int state;
        const char* sprite;
    } cases[] = {
        {"pressed", [&] { button->SetState(UIButtonState::Pressed, false); }, UIButtonState::Pressed, "down"},
        {"disabled while pressed", [&] { button->SetIsEnabled(false); }, UIButtonState::Disabled, "off"},
        {"enabled again", [&] { button->SetIsEnabled(true); }, UIButtonState::Normal, "up"},
        {"pressed again", [&] { button->SetState(UIButtonState::Pressed, false); }, UIButtonState::Pressed, "down"},
        {"re-enabled under touch", [&] { button->OnEnable(); }, UIButtonState::Normal, "up"},
        {"re-enabled without its collider",
         [&] {
             // The collider is switched off directly, not through SetIsEnabled, and OnEnable has
             // to notice it. This comes last because it leaves the button without a working
             // collider.
             collider->SetEnabled(false);
             button->OnEnable();
         },
         UIButtonState::Disabled, "off"},
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_EQ(button->GetState(), c.state) << c.what;
        EXPECT_EQ(sprite->GetSpriteName(), c.sprite) << c.what;
    }
}

TEST_F(Buttons, TintsTweenOverTheirDurationAndInstantOnesJump) {
    auto root = Root();
    auto go = Button(root->gameObject(), "Ok", 0, 0);
    auto button = PushButton(go.get());
    // Longer than the default, so that a step of 0.2 s ends well inside the tint.
    button->tintDuration = 0.5f;
    engine::test::Step(2);
    button->SetState(UIButtonState::Pressed, false);
    // The first tint that is not instant puts the tween on the object; before it there may be none
    // to find.
    auto tween = go->GetComponent<uikit::UIColorTween>();
    ASSERT_TRUE(tween);
    EXPECT_FLOAT_EQ(tween->duration, 0.5f);
    EXPECT_EQ(tween->to, button->pressedColor);
    engine::test::StepFor(0.2);
    // At 0.2 of 0.5 s the red has left the white's 1 but not reached the pressed value, so it must
    // lie strictly between them.
    const Color mid = ColorOf(go.get());
    EXPECT_LT(mid.r, 1.0f);
    EXPECT_GT(mid.r, button->pressedColor.r) << "still on its way";
    // Instant: the end colour at once and the tween stopped.
    button->SetState(UIButtonState::Hover, true);
    EXPECT_EQ(ColorOf(go.get()), button->hoverColor);
    EXPECT_FALSE(tween->enabled());
    // Switched off mid-tint: back to the default colour at once.
    button->SetState(UIButtonState::Pressed, false);
    engine::test::Step();
    // The tween has to stop along with the button, or it would go on writing the pressed tint over
    // the restored default colour.
    button->SetEnabled(false);
    EXPECT_EQ(button->GetState(), UIButtonState::Normal);
    EXPECT_EQ(ColorOf(go.get()), Color(1, 1, 1, 1));
    EXPECT_FALSE(tween->enabled());
}

namespace {
// One list shared by all receivers, so a single check sees who was called. It lives as long as the
// process, which is why the test clears it before sending.
std::vector<std::string>& Received() {
    static std::vector<std::string> r;
    return r;
}
class Receiver : public engine::MonoBehaviour {
public:
    // Notes the receiver and the sender, as in "Target<-Sender", so the test can tell which object
    // got the message and from whom.
    void OnOk(engine::GameObject* from) { Received().push_back(gameObject()->name() + "<-" + from->name()); }
};
}  // namespace

TEST_F(Buttons, MessengerSendsOnItsTrigger) {
    // The messenger knows the method only by the string in functionName, so OnOk has to be
    // registered under that name before anything is sent.
    engine::Class<Receiver>("InteractButtonReceiver").Base<engine::MonoBehaviour>().Method("OnOk", &Receiver::OnOk);
    auto root = Root();
    auto go = Button(root->gameObject(), "Sender", 0, 0);
    auto target = uikit::UITools::AddChild(root->gameObject());
    target->SetName("Target");
    target->AddComponent<Receiver>();
    auto child = uikit::UITools::AddChild(target.get());
    child->SetName("Child");
    child->AddComponent<Receiver>();
    auto messenger = go->AddComponent<uikit::UIButtonMessenger>();
    messenger->target = target;
    messenger->functionName = "OnOk";
    messenger->trigger = uikit::ButtonMessageTrigger::Release;
    Received().clear();
    // The trigger is Release, so the press sends nothing and only the call with false adds an
    // entry.
    messenger->OnPress(true);
    messenger->OnPress(false);
    EXPECT_EQ(Received(), (std::vector<std::string>{"Target<-Sender"}));
    // Now both Target and Child receive the message, which adds two entries to the first one and
    // makes three.
    messenger->includeChildren = true;
    messenger->OnPress(false);
    EXPECT_EQ(Received().size(), 3u);
    // With no function name there is nothing to call, so the count stays at 3.
    messenger->functionName.clear();
    messenger->OnPress(false);
    EXPECT_EQ(Received().size(), 3u);

    auto activator = go->AddComponent<uikit::UIButtonActivator>();
    activator->target = target;
    // A click gives the target this state, so false makes the activator hide it.
    activator->activeState = false;
    activator->OnClick();
    EXPECT_FALSE(target->activeSelf());
}
