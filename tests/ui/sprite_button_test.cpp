// The sprite button: deferred set-up, state looks, groups, auto-repeat,
// badge and effect placement; the toggle group and the state switch on
// their own.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/resources/ResourceLoader.h"
#include "ui/RegisterTypes.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/skin/SkinSprites.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/SpriteStateSwitch.h"
#include "ui/widgets/ToggleGroup.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UISpriteFrameAnimation.h"
#include "uikit/text/UILabel.h"

using engine::Vector3;
using ui::SpriteButton;

namespace {

// Toggle groups, event channels and the asset slots are static and outlive a test, so the fixture
// clears them on both sides of it. Nothing a test registers by name, such as the group "tabs", can
// then be met by the next one.
class SpriteButtons : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        ui::UIAssets::Clear();
        ui::ToggleGroup::ResetAll();
        framework::EventChannels::ClearAll();
        atlas = ui::SkinAtlas::LoadDevSkin(DEVDATA_DIR);
        ASSERT_TRUE(atlas);
        // The slot receives the raw pointer while the fixture keeps its handle. Buttons find their
        // sprites through this slot, so it has to be filled before a test runs its first frame.
        ui::UIAssets::SetAtlasA(atlas.get());
        root = uikit::UITools::CreateUI(false);
    }
    void TearDown() override {
        ui::ToggleGroup::ResetAll();
        framework::EventChannels::ClearAll();
        ui::UIAssets::Clear();
        engine::test::Shutdown();
    }
    static void Frame(int n = 1) { ui::test::Frame(n); }
    // The button comes back unstarted, so its label and background do not exist until a test has
    // run frames. Fields and setters used before that act as initial values.
    engine::Handle<SpriteButton> Make(const std::string& caption, int w = 125, int h = 60) {
        return ui::UIFactory::CreateWidget(root->gameObject(), caption, 10, 20, w, h, 24);
    }
    static uikit::UIEventRelay* Relay(const engine::Handle<SpriteButton>& b) {
        return uikit::UIEventRelay::Get(b->gameObject());
    }
    engine::Handle<uikit::UISpriteAtlas> atlas;
    engine::Handle<uikit::UIRenderPanel> root;
};

TEST_F(SpriteButtons, SettersBeforeStartTakeEffectInTheFirstFrameAfterTheBuild) {
    auto b = Make("购买");
    // Make already passed size 24, so finding 30 on the label below shows that the later value
    // wins although no label existed to receive it.
    b->SetFontSize(30);
    EXPECT_FALSE(b->label) << "children come with the start";
    EXPECT_EQ(b->transform()->localPosition(), Vector3(10, 20, -10));
    // One frame runs the start that builds the children and the next applies the waiting values,
    // which is why the other tests also run two frames before they look at a sprite.
    Frame(2);
    ASSERT_TRUE(b->label);
    ASSERT_TRUE(b->background);
    EXPECT_FALSE(b->dirty);
    EXPECT_EQ(b->label->GetText(), "购买");
    EXPECT_EQ(b->label->GetFontSize(), 30);
    EXPECT_EQ(b->background->GetWidth(), 125);
    EXPECT_EQ(b->background->GetHeight(), 60);
    EXPECT_EQ(b->background->GetSpriteName(), ui::skin::kButtonNormal);
    EXPECT_EQ(b->atlas.get(), atlas.get()) << "the shared atlas that holds the normal sprite";
    EXPECT_EQ(b->collider->size(), Vector3(125, 60, 0));
    // Depths stack upwards from the button's own: the caption sits at +2 and the badge, tested
    // further down, at +3.
    EXPECT_EQ(b->label->GetDepth(), b->depth + 2);
    // The caption is built at the game's label scale (20, 20, 1), which the
    // kit turns at the label's start into a label at scale 1 that fits its text.
    EXPECT_EQ(b->label->transform()->localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(b->label->GetOverflowMethod(), uikit::UILabel::Overflow::ResizeFreely);
    EXPECT_LT(b->label->GetWidth(), 125);
}

TEST_F(SpriteButtons, DisabledShowsTheDisabledSpriteInEveryStateAndDropsTheCollider) {
    auto b = Make("x");
    Frame(2);
    // The setter only records the change. The collider and the sprite names follow in the next
    // frame, so a caller that reads the collider at once still sees the old state.
    b->SetEnabled(false);
    EXPECT_TRUE(b->collider->enabled()) << "applied by the next frame";
    Frame();
    EXPECT_FALSE(b->collider->enabled());
    EXPECT_EQ(b->background->GetSpriteName(), ui::skin::kButtonDisabled);
    auto sw = b->gameObject()->GetComponent<ui::SpriteStateSwitch>();
    // Asking the switch for its pressed or selected look must not bring a disabled button back to
    // life visually. Both alternatives therefore have to resolve to the disabled sprite as well as
    // the base look.
    sw->SetFirstState(true);
    EXPECT_EQ(b->background->GetSpriteName(), ui::skin::kButtonDisabled);
    sw->SetSecondState(true);
    EXPECT_EQ(b->background->GetSpriteName(), ui::skin::kButtonDisabled);
    b->SetEnabled(true);
    Frame();
    EXPECT_TRUE(b->collider->enabled());
    EXPECT_EQ(b->background->GetSpriteName(), ui::skin::kButtonNormal);
}

TEST_F(SpriteButtons, PressNotificationsSwapTheLookThroughTheStateSwitch) {
    auto b = Make("x");
    Frame(2);
    // The message is sent to the object by name and not through the relay, and the sprite is read
    // without a frame in between: the look changes inside the call.
    b->gameObject()->SendMessage("OnPress", engine::Value(true));
    EXPECT_EQ(b->background->GetSpriteName(), ui::skin::kButtonPressed);
    b->gameObject()->SendMessage("OnPress", engine::Value(false));
    EXPECT_EQ(b->background->GetSpriteName(), ui::skin::kButtonNormal);
}

TEST_F(SpriteButtons, GroupClicksSelectOneMemberAcrossWindows) {
    // A second UI root plays the other window. Groups are looked up by name alone, so members need
    // no common parent.
    auto other = uikit::UITools::CreateUI(false);
    auto a = Make("a");
    auto c = ui::UIFactory::CreateWidget(other->gameObject(), "c", 0, 0, 100, 40, 24);
    a->SetGroupName("tabs");
    c->SetGroupName("tabs");
    // Joining the same group again must not add a second entry, hence the count of 2 after three
    // calls.
    a->SetGroupName("tabs");
    EXPECT_EQ(ui::ToggleGroup::GetOrCreate("tabs")->MemberCount(), 2u);
    Frame(2);
    Relay(a)->OnClick();
    EXPECT_TRUE(a->GetSingleSprite());
    EXPECT_EQ(a->background->GetSpriteName(), ui::skin::kButtonSelected);
    Relay(a)->OnClick();
    EXPECT_TRUE(a->GetSingleSprite()) << "clicking the selected member changes nothing";
    // Selecting c is what switches a off: the group clears the previous member, and a returns to
    // the normal sprite without being clicked itself.
    Relay(c)->OnClick();
    EXPECT_FALSE(a->GetSingleSprite());
    EXPECT_TRUE(c->GetSingleSprite());
    EXPECT_EQ(a->background->GetSpriteName(), ui::skin::kButtonNormal);

    // Destroy is deferred to the end of the frame, so the member count is read only after the next
    // Frame.
    engine::Object::Destroy(c->gameObject());
    Frame();
    EXPECT_EQ(ui::ToggleGroup::GetOrCreate("tabs")->MemberCount(), 1u) << "a destroyed button leaves its group";
    // Moving to another group also leaves the old one. With c gone, "tabs" drops from 1 to 0 while
    // "other" gets its first member.
    a->SetGroupName("other");
    EXPECT_EQ(ui::ToggleGroup::GetOrCreate("tabs")->MemberCount(), 0u);
    EXPECT_EQ(ui::ToggleGroup::GetOrCreate("other")->MemberCount(), 1u);
}

TEST_F(SpriteButtons, ToggleGroupSkipsMembersThatCannotSwitchOffOrAreGone) {
    ui::ToggleGroup* g = ui::ToggleGroup::GetOrCreate("g");
    auto plain = root->gameObject()->AddComponent<ui::SpriteStateSwitch>();
    auto b = Make("b");
    // The flag is written directly and no frame is run, so ClearAll has to cope with a button
    // whose children were never built.
    b->singleSprite = true;
    auto gone = Make("gone");
    gone->singleSprite = true;
    g->Add(plain.get());
    g->Add(b.get());
    g->Add(b.get());
    g->Add(gone.get());
    // The panel never joined, so removing it is a no-op. The three members are plain, b and gone,
    // with the repeated b ignored.
    g->Remove(root.get());
    EXPECT_EQ(g->MemberCount(), 3u);
    // Destroyed on the spot, while the group may still list it. ClearAll must step over it and
    // over the plain switch and still reach b.
    engine::Object::DestroyImmediate(gone->gameObject());
    g->ClearAll();
    EXPECT_FALSE(b->singleSprite);
}

// The click handler runs on the relay's click, which a touch that turned
// into a drag never sends: a press, a drag off and a release run only the
// press handler; a tap runs both, in a group too.
TEST_F(SpriteButtons, TheClickHandlerRunsOnATapNotOnAPressThatBecameADrag) {
    struct Case {
        const char* what;
        const char* group;
        bool click;
        int clicks;
    } cases[] = {
        {"press, drag off, release", "", false, 0},
        {"tap", "", true, 1},
        {"tap on a group member", "tabs", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto b = Make("ok");
        b->SetGroupName(c.group);
        // The handlers capture these counters by reference. The button is destroyed and a frame
        // run before the loop body ends, so no handler outlives them.
        int presses = 0, clicks = 0;
        b->onPress = uikit::UIObjectEventHandler::Callback(
            engine::Callback<void(engine::GameObject*)>([&](engine::GameObject*) { ++presses; }));
        b->onClick = uikit::UIObjectEventHandler::Callback(
            engine::Callback<void(engine::GameObject*)>([&](engine::GameObject*) { ++clicks; }));
        Frame(2);
        Relay(b)->OnPress(true);
        Relay(b)->OnPress(false);
        // A press and release on the relay do not produce a click by themselves, so the tap has to
        // send one. Leaving it out is how the drag case is played.
        if (c.click) Relay(b)->OnClick();
        EXPECT_EQ(presses, 1);
        EXPECT_EQ(clicks, c.clicks);
        engine::Object::Destroy(b->gameObject());
        Frame();
    }
}

TEST_F(SpriteButtons, HeldRepeatButtonReportsAtOnceThenEveryTenTicksAfterTheDelay) {
    struct Case {
        int heldFrames;
        int presses;
    };
    // Intervals count from the first tick a listener sees: the delay
    // listener runs for the 15th time in the 16th frame held, the repeat
    // listener it adds then is first seen in the 17th and fires in the
    // 27th, 37th, ...
    for (const Case& c : {Case{14, 1}, Case{26, 1}, Case{27, 2}, Case{36, 2}, Case{37, 3}}) {
        auto b = Make("+");
        b->repeatPress = true;
        int presses = 0;
        b->onPress = uikit::UIObjectEventHandler::Callback(
            engine::Callback<void(engine::GameObject*)>([&](engine::GameObject*) { ++presses; }));
        Frame(2);
        Relay(b)->OnPress(true);
        // The cases sit on both sides of each boundary: 26 and 27 frames around the first repeat,
        // 36 and 37 around the second. With 14 the release comes before the delay has run out,
        // leaving just the immediate press.
        Frame(c.heldFrames);
        Relay(b)->OnPress(false);
        EXPECT_EQ(b->repeatTicks, 0);
        // Thirty idle frames are longer than the delay and one interval together, so a listener
        // left behind by the release would raise the count.
        Frame(30);
        EXPECT_EQ(presses, c.presses) << "held " << c.heldFrames << " frames";
        engine::Object::Destroy(b->gameObject());
        Frame();
    }
}

TEST_F(SpriteButtons, BadgeSitsInTheTopRightCornerAboveTheCaption) {
    auto b = Make("x", 125, 60);
    // Depth 4 puts the caption at 6, so the badge has to be at 7 to be drawn over it.
    b->depth = 4;
    Frame(2);
    b->ShowBadge(true);
    ASSERT_TRUE(b->badge);
    EXPECT_EQ(b->badge->transform()->localPosition(), Vector3(57, 20, 0));
    EXPECT_EQ(b->badge->GetDepth(), 7);
    EXPECT_EQ(b->badge->GetWidth(), 15);
    EXPECT_EQ(b->badge->GetHeight(), 15);
    b->ShowBadge(false);
    // The flag drops at once, but the badge object is gone only after the following frame.
    EXPECT_FALSE(b->badgeShown);
    Frame();
    EXPECT_FALSE(b->badge);
}

// The highlight effect is the effect bundle's model, made under the button
// and stretched over it (mirrored on request); hiding keeps it for later.
TEST_F(SpriteButtons, TheHighlightEffectIsTheBundlesModelStretchedOverTheButton) {
    // The data path and the platform are set before the effect is requested, because the bundle is
    // looked up under them.
    engine::Application::SetPersistentDataPath(DEVDATA_DIR);
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    auto b = Make("x", 100, 50);
    Frame(2);
    b->ShowEffect(true, true);
    // Loading is asynchronous and needs both engine frames and loader ticks. The loop stops as
    // soon as the effect exists, and the limit of 300 keeps a missing bundle from hanging the
    // test.
    for (int i = 0; i < 300 && !b->effect; ++i) {
        Frame();
        framework::ResourceLoader::Instance().Tick();
    }
    ASSERT_TRUE(b->effect) << "no effect from " << SpriteButton::EffectBundlePath();
    engine::Transform* t = b->effect->transform();
    EXPECT_EQ(t->parent(), b->transform());
    // The width is used as it is, but the height is not: a button 50 high gives a y scale of 60.
    // The half turn about y is the requested mirroring.
    EXPECT_EQ(t->localScale(), Vector3(100, 60, 1));
    EXPECT_EQ(t->localRotation(), engine::Quaternion::Euler(0, 180, 0));
    EXPECT_GT(t->childCount(), 0);
    b->ShowEffect(false, false);
    EXPECT_FALSE(b->effect->activeSelf());
    // Hiding only deactivates the object, so the handle is still valid above. Releasing is what
    // empties it.
    b->ReleaseEffect();
    EXPECT_FALSE(b->effect);
    engine::Application::SetPersistentDataPath("");
}

TEST_F(SpriteButtons, ColliderOverrideNeedsBothSizes) {
    auto b = Make("x");
    // A width without a height is ignored completely, so the collider keeps the button's 125 by 60
    // and does not become 200 by 60.
    b->colliderWidth = 200;
    Frame(2);
    EXPECT_EQ(b->collider->size(), Vector3(125, 60, 0));
    b->colliderHeight = 90;
    // Writing the collider field schedules nothing by itself. The text change makes the button lay
    // itself out again, and the collider picks up both sizes then.
    b->SetText("y");
    Frame();
    EXPECT_EQ(b->collider->size(), Vector3(200, 90, 0));
}

TEST_F(SpriteButtons, StateSwitchPutsTheBaseBackWhicheverAlternativeWasShown) {
    auto go = uikit::UITools::AddChildComponent<uikit::UIAtlasSprite>(root->gameObject());
    auto sw = go->gameObject()->AddComponent<ui::SpriteStateSwitch>();
    EXPECT_EQ(sw->sprite.get(), go.get()) << "the sprite on its own object";
    sw->baseName = "a";
    sw->firstName = "b";
    sw->secondName = "c";
    sw->SetFirstState(true);
    EXPECT_EQ(go->GetSpriteName(), "b");
    sw->SetSecondState(true);
    EXPECT_EQ(go->GetSpriteName(), "c");
    // The second alternative is showing, yet switching the first one off still restores the base
    // name. The switch does not check which of the two it is leaving.
    sw->SetFirstState(false);
    EXPECT_EQ(go->GetSpriteName(), "a");
}

}  // namespace
