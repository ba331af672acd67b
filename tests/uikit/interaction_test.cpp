// Toggles, popup lists, saved choices, key navigation, triggers and event
// trigger lists, driven by calls and by input through the event camera.
#include <memory>

#include "UikitTestSupport.h"
#include "engine/core/Reflection.h"
#include "engine/text/Font.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UIProgressMeter.h"
#include "uikit/interaction/UIKeyFocusNav.h"
#include "uikit/interaction/UILanguagePopup.h"
#include "uikit/interaction/UISavedSetting.h"
#include "uikit/text/UIFont.h"
#include "uikit/tween/UIPropertyTweens.h"
#include "uikit/tween/UITriggers.h"

using engine::Handle;
using engine::Vector2;
using engine::Vector3;
using uikit::EventCallback;
using uikit::EventDelegate;
using uikit::UIPopupList;
using uikit::UIToggleSwitch;
using uikit::test::InteractionTest;

namespace {

// Receives the legacy messages.
class LegacyReceiver : public engine::MonoBehaviour {
public:
    // Holds the messages in order of arrival. The flag is stored as "on" or "off", so one list can
    // hold both toggle states and selection texts.
    std::vector<std::string> got;
    void OnActivate(bool on) { got.push_back(on ? "on" : "off"); }
    void OnSelectionChange(std::string v) { got.push_back(v); }
};
// SendMessage finds a method by the name given here. OnSubmit is bound to OnActivate, which takes
// a bool, so a submit sent without an argument cannot run it.
const engine::ClassRegistrar kLegacyReceiverClass = engine::Class<LegacyReceiver>("InteractionTestLegacyReceiver")
                                                        .Base<engine::MonoBehaviour>()
                                                        .Method("OnActivate", &LegacyReceiver::OnActivate)
                                                        .Method("OnSelectionChange", &LegacyReceiver::OnSelectionChange)
                                                        // A submit receiver that wrongly wants a value.
                                                        .Method("OnSubmit", &LegacyReceiver::OnActivate);

// Names the callback type once, so that a lambda can be passed to EventCallback without spelling
// out the conversion.
engine::Callback<void()> Fn(std::function<void()> f) { return engine::Callback<void()>(std::move(f)); }

// --- toggles ---

class ToggleTest : public InteractionTest {
protected:
    // Sets the group and the start state right after creation, before any frame has run, because
    // the toggle takes them up in its start during the first Step.
    Handle<UIToggleSwitch> Toggle(const char* name, int group, bool startsActive) {
        Handle<engine::GameObject> go = engine::GameObject::Create(name);
        Handle<UIToggleSwitch> t = go->AddComponent<UIToggleSwitch>();
        t->group = group;
        t->startsActive = startsActive;
        return t;
    }
};

TEST_F(ToggleTest, AGroupKeepsOneOnUnlessNoneIsAllowed) {
    Handle<UIToggleSwitch> a = Toggle("a", 1, false), b = Toggle("b", 1, true), c = Toggle("c", 1, false);
    std::vector<std::string> changes;
    for (auto* t : {a.get(), b.get(), c.get()})
        EventDelegate::Add(&t->onChange, EventCallback(Fn([&changes] {
                                                           // The three toggles share this callback, so it
                                                           // learns who is announcing from current(). That is
                                                           // set just for the length of an announcement;
                                                           // further down it is expected to be null again.
                                                           UIToggleSwitch* cur = UIToggleSwitch::current();
                                                           changes.push_back(cur->gameObject()->name() +
                                                                             (cur->GetValue() ? "+" : "-"));
                                                       }),
                                                       "note"));
    // The toggles start in this step and announce themselves, which is why the callbacks had to be
    // added before it.
    engine::test::Step();
    // Every toggle announced its state once at start.
    EXPECT_EQ(changes, (std::vector<std::string>{"a-", "b+", "c-"}));
    // Drops the start announcements, so the next comparison sees nothing but the effect of the
    // click.
    changes.clear();
    EXPECT_EQ(UIToggleSwitch::GetActiveToggle(1), b.get());

    // The old choice goes off before the new one comes on: b announces "b-", then a announces
    // "a+". c was off already and stays silent.
    a->OnClick();
    EXPECT_EQ(changes, (std::vector<std::string>{"b-", "a+"}));
    EXPECT_TRUE(a->GetValue());
    EXPECT_FALSE(b->GetValue());
    changes.clear();
    a->OnClick();  // stays on
    EXPECT_TRUE(a->GetValue());
    EXPECT_TRUE(changes.empty());
    a->SetChecked(false);  // the older property keeps the group's rule
    EXPECT_TRUE(a->isChecked());
    // Lifts the rule that one toggle of the group stays on. The same click that was refused above
    // now turns a off and leaves group 1 without an active toggle.
    a->optionCanBeNone = true;
    a->OnClick();
    EXPECT_FALSE(a->GetValue());
    EXPECT_EQ(UIToggleSwitch::GetActiveToggle(1), nullptr);
    EXPECT_EQ(UIToggleSwitch::current(), nullptr);

    // Disabled toggles are not in the list.
    b->SetValue(true);
    b->SetEnabled(false);
    EXPECT_EQ(UIToggleSwitch::GetActiveToggle(1), nullptr);
}

TEST_F(ToggleTest, BeforeStartAnyStateIsTakenAndTheLegacyMessageStandsIn) {
    Handle<UIToggleSwitch> t = Toggle("t", 3, true);
    // No announcement is made here: the value goes into startsActive, and the first step announces
    // it. After start, turning off the only active toggle of a group would be refused.
    t->SetValue(false);  // accepted before start
    EXPECT_FALSE(t->startsActive);
    Handle<LegacyReceiver> receiver = t->gameObject()->AddComponent<LegacyReceiver>();
    // The legacy message goes to this object, which is where the LegacyReceiver was added.
    t->eventReceiver = t->gameObject();
    // Only invalid entries: the legacy message is sent.
    EventDelegate::Add(&t->onChange, EventCallback(nullptr));
    // The start sends "off", from the state changed above. The first SetValue(true) then sends
    // "on" and the repeated one adds nothing, so two entries are expected.
    engine::test::Step();
    t->SetValue(true);
    t->SetValue(true);  // the same state announces nothing
    EXPECT_EQ(receiver->got, (std::vector<std::string>{"off", "on"}));
}

TEST_F(ToggleTest, TheIndicatorFadesAndFollowersSwitch) {
    Handle<uikit::UIRenderPanel> root = uikit::test::MakeRoot();
    Handle<uikit::UISpriteAtlas> a = Atlas();
    Handle<uikit::UIAtlasSprite> tick = uikit::UITools::AddSprite(root->gameObject(), a.get(), "tick");
    Handle<UIToggleSwitch> t = Toggle("t", 0, true);
    // Assigned before the first step, so that the start can set the sprite's alpha directly
    // instead of fading it.
    t->activeSprite = tick;
    Handle<engine::GameObject> shown = engine::GameObject::Create("shown");
    Handle<uikit::UIToggledObjects> follower = t->gameObject()->AddComponent<uikit::UIToggledObjects>();
    follower->activate.push_back(shown);
    // The follower hooks itself up in Awake, before the list was filled:
    // the toggle's start announcement still reaches it.
    engine::test::Step();
    EXPECT_EQ(tick->color.a, 1.0f);  // shown at once at start
    EXPECT_TRUE(shown->activeSelf());
    // With group 0 the one-stays-on rule does not apply, so a click can turn this single toggle
    // off without optionCanBeNone.
    t->OnClick();
    // The follower switches within the click itself and does not wait for the fade to end.
    EXPECT_FALSE(shown->activeSelf());
    // The fade is a tween component on the sprite's own object. Its 0.15 seconds fit well inside
    // the 0.5 seconds stepped below, so the alpha has reached exactly 0 by then.
    Handle<uikit::UIAlphaTween> fade = tick->gameObject()->GetComponent<uikit::UIAlphaTween>();
    ASSERT_TRUE(fade);
    EXPECT_FLOAT_EQ(fade->duration, 0.15f);
    engine::test::StepFor(0.5);
    EXPECT_EQ(tick->color.a, 0.0f);
}

TEST_F(ToggleTest, LegacyCheckboxesAnnounceBothWaysAndKeepTheirRadioGroup) {
    Handle<engine::GameObject> rootObj = engine::GameObject::Create("radio");
    std::vector<Handle<uikit::UILegacyCheckbox>> boxes;
    std::vector<std::string> handled;
    for (int i = 0; i < 2; ++i) {
        Handle<engine::GameObject> go = engine::GameObject::Create("box" + std::to_string(i));
        go->transform()->SetParent(rootObj->transform(), false);
        Handle<uikit::UILegacyCheckbox> cb = go->AddComponent<uikit::UILegacyCheckbox>();
        // Sharing one root is what ties the two boxes together: checking one unchecks the other.
        cb->radioButtonRoot = rootObj->transform();
        cb->startsChecked = i == 0;
        // The index is captured by value because the callback outlives the loop variable, while
        // the list is captured by reference so that both boxes write to the same one.
        cb->onStateChange.Add([&handled, i](bool on) { handled.push_back(std::to_string(i) + (on ? "+" : "-")); });
        // No receiver is named on the checkbox; the legacy message is still expected to reach a
        // component on the box's own object.
        go->AddComponent<LegacyReceiver>();
        boxes.push_back(cb);
    }
    engine::test::Step();
    // Forgets whatever was announced at start, so what follows is the click alone: box 0 goes off
    // first, then box 1 comes on.
    handled.clear();
    boxes[1]->OnClick();
    EXPECT_TRUE(boxes[1]->IsChecked());
    EXPECT_FALSE(boxes[0]->IsChecked());
    EXPECT_EQ(handled, (std::vector<std::string>{"0-", "1+"}));
    EXPECT_EQ(boxes[1]->gameObject()->GetComponent<LegacyReceiver>()->got.back(), "on");
}

// --- popup list ---

class PopupTest : public InteractionTest {};

TEST_F(PopupTest, ValidatingSettlesOnOneOfTheTwoFonts) {
    Handle<uikit::UIRenderPanel> root = Root();
    Handle<UIPopupList> popup = Popup(root->gameObject(), {"alpha"}, 0, 100);
    Handle<engine::Font> ttf(engine::Font::GetDefault().get());
    Handle<uikit::UIFont> plain = popup->bitmapFont;
    Handle<uikit::UIFont> dynamic = engine::GameObject::Create("dynamic")->AddComponent<uikit::UIFont>();
    // Makes this UIFont a wrapper around a TrueType font, with a style of its own. The last case
    // hands it over as a bitmap font and expects it to be unpacked: the TrueType font is taken out
    // and the bitmap slot is emptied.
    dynamic->SetDynamicFont(engine::Font::GetDefault().get());
    dynamic->SetDynamicFontStyle(1);
    // The first fields are what is put into the popup, the last three what OnValidate must leave
    // there.
    struct Case {
        const char* what;
        Handle<uikit::UIFont> bitmap;
        bool withTrueType, useDynamic;
        bool keepsBitmap, keepsTrueType, dynamicAfter;
    };
    // The order matters, because the font style and size checked after the loop are those left by
    // the last case. In the fourth case useDynamicFont starts true but must become false, as there
    // is no TrueType font to use.
    const Case cases[] = {
        {"a dynamic font alone", {}, true, false, false, true, true},
        {"both, the dynamic one in use", plain, true, true, false, true, true},
        {"both, the bitmap one in use", plain, true, false, true, false, false},
        {"a plain bitmap font alone", plain, false, true, true, false, false},
        {"a bitmap font that is dynamic", dynamic, false, false, false, true, true},
    };
    // Each round overwrites both fonts and the flag, so these do not carry over from the case
    // before.
    for (const Case& c : cases) {
        popup->bitmapFont = c.bitmap;
        popup->trueTypeFont = c.withTrueType ? ttf : Handle<engine::Font>();
        popup->useDynamicFont = c.useDynamic;
        popup->OnValidate();
        EXPECT_EQ(bool(popup->bitmapFont), c.keepsBitmap) << c.what;
        EXPECT_EQ(bool(popup->trueTypeFont), c.keepsTrueType) << c.what;
        EXPECT_EQ(popup->useDynamicFont, c.dynamicAfter) << c.what;
    }
    // Style and size come along with the font when a dynamic UIFont is unpacked, so the text keeps
    // the look that the UIFont gave it.
    EXPECT_EQ(popup->fontStyle, 1) << "the dynamic bitmap font's style";
    EXPECT_EQ(popup->fontSize, dynamic->GetDefaultSize());
}

TEST_F(PopupTest, OpensBelowWithItsItemsAndSizesTheBackground) {
    Handle<uikit::UIRenderPanel> root = Root();
    Handle<UIPopupList> popup = Popup(root->gameObject(), {"alpha", "beta", "gamma"}, 0, 100);
    // Without the animation the labels and the background have their final places and sizes as
    // soon as Show returns, so they can be measured without stepping.
    popup->isAnimated = false;
    engine::test::Step();
    EXPECT_EQ(popup->GetValue(), std::optional<std::string>("alpha"));  // the first item at start
    popup->Show();
    ASSERT_TRUE(popup->IsOpen());
    const auto& labels = popup->GetLabels();
    ASSERT_EQ(labels.size(), 3u);
    // The first label starts 4 below the top, for the padding, and each next one 20 lower. After
    // three labels the running offset is -4 - 3 * 20 = -64, the number used for the background
    // height below.
    float ys[] = {-4, -24, -44};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(labels[i]->transform()->localPosition().y, ys[i]) << i;
        EXPECT_FLOAT_EQ(labels[i]->transform()->localPosition().x, 8.0f) << i;  // border 4 + padding 4
    }
    // round(4 - (-64 - 4)) = 72 high.
    EXPECT_EQ(popup->GetBackground()->GetHeight(), 72);
    // The child hangs from the box's bottom-left corner.
    EXPECT_EQ(popup->GetChild()->transform()->localPosition(), Vector3(-60, 88, 0));
    // The highlight opens on the item that holds the current value, here "alpha", which was chosen
    // at start.
    EXPECT_EQ(popup->GetHighlightedLabel(), labels[0].get());

    // Keys: down twice, up on the first does nothing, down past the end neither.
    popup->OnKey(274);
    // A key changes the value at once, not just the highlight; no confirming key is needed.
    EXPECT_EQ(popup->GetValue(), std::optional<std::string>("beta"));
    popup->OnKey(274);
    popup->OnKey(274);
    // The first of the two presses reaches "gamma", the last item. The second finds nothing below
    // it and leaves the value alone instead of wrapping round to "alpha".
    EXPECT_EQ(popup->GetValue(), std::optional<std::string>("gamma"));
    popup->OnKey(27);
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(PopupTest, AClickOpensAndATapOnAnItemPicksItAndCloses) {
    Handle<uikit::UIRenderPanel> root = Root();
    Handle<UIPopupList> popup = Popup(root->gameObject(), {"one", "two", "three"}, 0, 150);
    std::vector<std::string> picked;
    EventDelegate::Add(
        &popup->onChange,
        EventCallback(Fn([&picked] { picked.push_back(*UIPopupList::current()->GetValue()); }), "picked"));
    engine::test::Step();
    // Choosing the first item at start is announced like any other choice, so the list already has
    // one entry before the first tap.
    EXPECT_EQ(picked, (std::vector<std::string>{"one"}));
    Tap(At(popup->gameObject()));
    ASSERT_TRUE(popup->IsOpen());
    // The highlight slides in with the items: from the top of the list to
    // its place behind the first item.
    Handle<uikit::UIPositionTween> slide = popup->GetHighlight()->gameObject()->GetComponent<uikit::UIPositionTween>();
    ASSERT_TRUE(slide);
    EXPECT_FLOAT_EQ(slide->from.y, 0.0f);
    // Copied now, so that the resting place can be compared after the animation without asking the
    // tween again.
    const Vector3 highlightTarget = slide->to;
    // The tap below aims at where the label is at that moment, so the labels must have come to
    // rest first.
    engine::test::StepFor(0.3);  // the opening animation
    EXPECT_EQ(popup->GetHighlight()->transform()->localPosition(), highlightTarget);
    uikit::UILabel* two = popup->GetLabels()[1].get();
    engine::GameObject* child = popup->GetChild();
    // The offset moves the tap from the label's origin to the right and down, into the item, since
    // the items extend downward from their positions.
    Tap(At(two->gameObject(), Vector2(10, -8)));
    EXPECT_EQ(picked, (std::vector<std::string>{"one", "two"}));
    EXPECT_FALSE(popup->IsOpen());  // the selection moved away from it
    // Made while the list object still exists. IsOpen is false straight after the tap, but the
    // object itself is removed a little later; the handle turns false once it is destroyed,
    // whereas the raw pointer would just dangle.
    Handle<engine::GameObject> gone(child);
    engine::test::StepFor(0.3);
    EXPECT_FALSE(gone);

    // A list without items never opens; a click on an open list closes it.
    popup->items.clear();
    popup->Show();
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(PopupTest, AnItemWithoutATextClearsTheValueQuietly) {
    Handle<uikit::UIRenderPanel> root = Root();
    Handle<UIPopupList> popup = Popup(root->gameObject(), {"x", "y"}, 0, 0);
    popup->isAnimated = false;
    // The start picks "x" in this step, before the callback is set, so the counter below covers
    // nothing but the Select call.
    engine::test::Step();
    int announced = 0;
    popup->SetLegacyCallback([&announced](const std::string&) { ++announced; });
    popup->Show();
    uikit::UILabel* y = popup->GetLabels()[1].get();
    // Select reads the item's value from the relay's userData. A number in place of a text stands
    // for an item without one, so the value ends up empty and no callback runs.
    uikit::UIEventRelay::Get(y->gameObject())->userData = engine::Value(3);
    popup->Select(y, true);
    EXPECT_FALSE(popup->GetValue());
    EXPECT_EQ(announced, 0);
}

TEST_F(PopupTest, LabelsFollowTheAnnouncedSelectionOrMeterValue) {
    auto table = std::make_shared<uikit::Localization::Table>();
    (*table)["greet"] = "hello";
    // Just "greet" has a translation; "part" is left out on purpose, to reach the fallback to the
    // key.
    uikit::Localization::Set("English", table);
    Handle<uikit::UIRenderPanel> root = Root();
    Handle<uikit::UILabel> label = uikit::UITools::CreateWidget<uikit::UILabel>(root->gameObject());
    label->SetText("before");
    // Outside an announcement nothing changes.
    label->SetCurrentSelection();
    label->SetCurrentProgress();
    label->SetCurrentPercent();
    EXPECT_EQ(label->GetText(), "before");

    Handle<UIPopupList> popup = Popup(root->gameObject(), {"greet", "part"}, 0, 0);
    // The method is bound by name, so it has to be known to the class's reflection under exactly
    // this spelling.
    uikit::EventDelegate::Add(&popup->onChange, uikit::EventCallback(label.get(), "SetCurrentSelection"));
    popup->SetValue("greet");
    EXPECT_EQ(label->GetText(), "greet") << "a list that does not localise shows its key";
    // The flag is looked at when the label asks for the text, so setting it after the callback was
    // added still takes effect.
    popup->isLocalized = true;
    popup->SetValue("part");
    EXPECT_EQ(label->GetText(), "part") << "no translation: the key";
    popup->SetValue("greet");
    EXPECT_EQ(label->GetText(), "hello");

    // Progress is shown with two decimals and percent as a rounded whole number: 0.256 is 25.6
    // percent and becomes "26%", not "25%".
    struct Case {
        const char* method;
        float value;
        const char* text;
    } cases[] = {
        {"SetCurrentProgress", 0.5f, "0.50"},
        {"SetCurrentProgress", 1.0f, "1.00"},
        {"SetCurrentPercent", 0.256f, "26%"},
        {"SetCurrentPercent", 0.0f, "0%"},
    };
    for (const Case& c : cases) {
        Handle<engine::GameObject> go = engine::GameObject::Create("meter");
        Handle<uikit::UIProgressMeter> meter = go->AddComponent<uikit::UIProgressMeter>();
        // Moves the meter away from the value under test before the label is hooked up, so that
        // the second SetValue is a real change and announces: 0.5, 0.256 and 0 start from 1, while
        // 1 starts from 0.
        meter->SetValue(c.value > 0.5f ? 0.0f : 1.0f);
        uikit::EventDelegate::Add(&meter->onChange, uikit::EventCallback(label.get(), c.method));
        meter->SetValue(c.value);
        EXPECT_EQ(label->GetText(), c.text) << c.method << " " << c.value;
        // Removed at once, so no meter of an earlier case is left over when the next one is made.
        engine::Object::DestroyImmediate(go.get());
    }
}

TEST_F(PopupTest, LocalizedItemsShowTranslationsButKeepTheirKeys) {
    auto table = std::make_shared<uikit::Localization::Table>();
    (*table)["greet"] = "hello";
    (*table)["part"] = "bye";
    uikit::Localization::Set("English", table);
    Handle<uikit::UIRenderPanel> root = Root();
    Handle<UIPopupList> popup = Popup(root->gameObject(), {"greet", "part"}, 0, 0);
    popup->isAnimated = false;
    popup->isLocalized = true;
    int announced = 0;
    // Set before the first step, so the start announcement may be counted too. For that reason the
    // check below compares with a count taken just before the call and not with a fixed number.
    popup->SetLegacyCallback([&announced](const std::string&) { ++announced; });
    engine::test::Step();
    popup->Show();
    EXPECT_EQ(popup->GetLabels()[1]->GetText(), "bye");
    popup->Select(popup->GetLabels()[1].get(), true);
    // The label reads "bye", but the value stays the key "part". Code that compares or saves the
    // value therefore does not depend on the language.
    EXPECT_EQ(popup->GetValue(), std::optional<std::string>("part"));
    int before = announced;
    popup->OnLocalize();  // a language change announces the value again
    EXPECT_EQ(announced, before + 1);
}

TEST_F(PopupTest, TheLanguagePopupListsLanguagesAndSwitches) {
    uikit::Localization::Set("English", std::make_shared<uikit::Localization::Table>());
    uikit::Localization::Set("中文", std::make_shared<uikit::Localization::Table>());
    Handle<uikit::UIRenderPanel> root = Root();
    // The list starts out empty on purpose: the language component is what has to fill in the
    // items.
    Handle<UIPopupList> popup = Popup(root->gameObject(), {}, 0, 0);
    popup->gameObject()->AddComponent<uikit::UILanguagePopup>();
    engine::test::Step();
    // Stops the test here if nothing was filled in, because back() on an empty vector is
    // undefined.
    ASSERT_FALSE(popup->items.empty());
    popup->SetValue(popup->items.back());
    EXPECT_EQ(uikit::Localization::language(), std::optional<std::string>(popup->items.back()));
}

// --- saved choices ---

TEST_F(InteractionTest, SavedChoicesRestoreAndSave) {
    // A toggle with nothing saved starts on; its changes are saved at once.
    Handle<engine::GameObject> go = engine::GameObject::Create("Music");
    // Kept inactive while the components are added, so that both are in place when the object
    // comes alive and the saved state is applied.
    go->SetActive(false);
    Handle<UIToggleSwitch> t = go->AddComponent<UIToggleSwitch>();
    go->AddComponent<uikit::UISavedSetting>();
    go->SetActive(true);
    engine::test::Step();
    // startsActive was never set here; the toggle is on because that is what the setting takes
    // when nothing is saved.
    EXPECT_TRUE(t->GetValue());
    t->SetValue(false);
    // The default of 7 tells a stored 0 from a missing entry: had the change not been saved, this
    // would read 7.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(std::string(uikit::UISavedSetting::kKeyPrefix) + "Music", 7), 0);

    // Group mode: the first child toggle that is on is saved by name.
    Handle<engine::GameObject> group = engine::GameObject::Create("Speed");
    // The setting may come before its child toggles, as they are looked at when the choice is
    // saved.
    Handle<uikit::UISavedSetting> saved = group->AddComponent<uikit::UISavedSetting>();
    for (const char* name : {"slow", "fast"}) {
        Handle<engine::GameObject> c = engine::GameObject::Create(name);
        c->transform()->SetParent(group->transform(), false);
        Handle<UIToggleSwitch> ct = c->AddComponent<UIToggleSwitch>();
        ct->group = 9;
        ct->startsActive = std::string(name) == "fast";
    }
    engine::test::Step();
    // In group mode the choice is written when the component is disabled, unlike the single toggle
    // above, which saves on each change.
    saved->SetEnabled(false);
    EXPECT_EQ(engine::PlayerPrefs::GetString(saved->GetKey()), "fast");

    // The volume slider without its slider says so and does nothing.
    engine::test::LogCapture log;
    // The warning is logged while the component is being added, so the capture has to exist before
    // this statement.
    Handle<uikit::UISoundVolumeSlider> vol =
        engine::GameObject::Create("volume")->AddComponent<uikit::UISoundVolumeSlider>();
    EXPECT_FALSE(vol->HasSlider());
    EXPECT_EQ(log.Count(engine::LogType::Warning, "needs a UISliderMeter"), 1);
    // This is a static function and needs no slider. The 0.25 it leaves as the volume is also the
    // starting value expected of the slider below.
    uikit::UISoundVolumeSlider::OnChange(0.25f);
    EXPECT_FLOAT_EQ(uikit::UITools::GetSoundVolume(), 0.25f);

    // With its slider: the slider starts at the saved volume and its changes
    // become the volume.
    Handle<engine::GameObject> knob = engine::GameObject::Create("knob");
    // The slider has to be added first, because the volume component looks for it on its own
    // object as it is added; no step runs between here and the checks.
    Handle<uikit::UISliderMeter> slider = knob->AddComponent<uikit::UISliderMeter>();
    Handle<uikit::UISoundVolumeSlider> withSlider = knob->AddComponent<uikit::UISoundVolumeSlider>();
    EXPECT_TRUE(withSlider->HasSlider());
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.25f);
    slider->SetValue(0.75f);
    EXPECT_FLOAT_EQ(uikit::UITools::GetSoundVolume(), 0.75f);
}

// --- key navigation ---

class KeyNavTest : public InteractionTest {
protected:
    // The search compares world positions, so these unparented objects can be laid out directly in
    // world coordinates.
    Handle<uikit::UIKeyFocusNav> Target(const char* name, float x, float y) {
        Handle<engine::GameObject> go = engine::GameObject::Create(name);
        go->transform()->SetPosition(Vector3(x, y, 0));
        return go->AddComponent<uikit::UIKeyFocusNav>();
    }
};

TEST_F(KeyNavTest, StepsByDirectionWithTheCrossOffsetCountingDouble) {
    Handle<uikit::UIKeyFocusNav> a = Target("a", 0, 0);
    // Plain distance would pick "slanted", at about 104.4 against 110. With its cross offset
    // doubled from 30 to 60 it comes to about 116.6, so "straight" wins.
    Handle<uikit::UIKeyFocusNav> straight = Target("straight", 110, 0);
    Handle<uikit::UIKeyFocusNav> slanted = Target("slanted", 100, 30);
    Handle<uikit::UIKeyFocusNav> diagonal = Target("diagonal", -50, 50);
    Handle<uikit::UIKeyFocusNav> steep = Target("steep", -50, 52);  // just over 45 degrees from left
    // "diagonal" lies at exactly 45 degrees and so counts for both up and left. "steep" is about
    // 46.1 degrees away from left and is not found there. No target lies below, so down finds
    // nothing.
    struct Case {
        int key;
        const char* expected;
    } cases[] = {{275, "straight"}, {273, "diagonal"}, {276, "diagonal"}, {274, nullptr}};
    for (const Case& c : cases) {
        engine::GameObject* found = nullptr;
        switch (c.key) {
            case 275:
                found = a->GetRight();
                break;
            case 273:
                found = a->GetUp();
                break;
            case 276:
                found = a->GetLeft();
                break;
            default:
                found = a->GetDown();
                break;
        }
        if (c.expected == nullptr)
            EXPECT_EQ(found, nullptr) << c.key;
        else
            ASSERT_NE(found, nullptr) << c.key;
        if (found != nullptr) EXPECT_EQ(found->name(), c.expected) << c.key;
    }
    // The up search: "diagonal" and "steep" are both within 45 degrees of up;
    // steep's weighted distance is larger.
    steep->gameObject()->SetActive(false);
    // Constraint Vertical: left and right only through links.
    a->constraint = uikit::UIKeyNavConstraint::Vertical;
    // "straight" is still there to the right, but the constraint switches off the sideways search,
    // leaving nothing to find until a link is set.
    EXPECT_EQ(a->GetRight(), nullptr);
    a->rightTarget = slanted->gameObject();
    EXPECT_EQ(a->GetRight(), slanted->gameObject());
    // A link to an inactive object is passed over.
    slanted->gameObject()->SetActive(false);
    // Passing over the link does not bring the search back: the constraint still forbids it, so
    // the result is null and not "straight".
    EXPECT_EQ(a->GetRight(), nullptr);

    // A key moves the selection (through the event camera, in its frame).
    Handle<uikit::UIRenderPanel> root = Root();
    // The targets were made outside the root, so they take on its layer to be handled by its event
    // camera. The two left out are inactive by now.
    for (auto* t : {a.get(), straight.get(), diagonal.get()}) t->gameObject()->SetLayer(root->gameObject()->layer());
    // The link to the inactive "slanted" is still set. With the constraint lifted, the key falls
    // through it to the search, which finds "straight".
    a->constraint = uikit::UIKeyNavConstraint::None;
    a->OnKey(275);
    engine::test::Step();
    EXPECT_EQ(uikit::UICamera::GetSelectedObject(), straight->gameObject());
    // Tab with nothing to the right of "straight" goes down, then up, then left.
    straight->OnKey(9);
    engine::test::Step();
    EXPECT_EQ(uikit::UICamera::GetSelectedObject(), a->gameObject());
}

TEST_F(KeyNavTest, LegacyLinksFillOnlyEmptyNewLinks) {
    Handle<uikit::UIKeyFocusNav> up = Target("up", 0, 100);
    Handle<uikit::UIKeyFocusNav> other = Target("other", 0, 200);
    Handle<engine::GameObject> go = engine::GameObject::Create("legacy");
    // The old links are taken over when the object becomes active, so they must be assigned before
    // that.
    go->SetActive(false);
    Handle<uikit::UILegacyButtonKeys> keys = go->AddComponent<uikit::UILegacyButtonKeys>();
    keys->legacyUp = up;
    keys->legacyDown = other;
    keys->downTarget = up->gameObject();
    go->SetActive(true);
    // The empty up link takes the object of the old one, which is then cleared. The down link was
    // already set, so it is kept, and its old link stays where it was.
    EXPECT_EQ(keys->upTarget.get(), up->gameObject());
    EXPECT_FALSE(keys->legacyUp);
    EXPECT_EQ(keys->downTarget.get(), up->gameObject());
    EXPECT_TRUE(keys->legacyDown);
}

TEST_F(KeyNavTest, ShortcutsPressAndClickOnlyWithTheirModifier) {
    Handle<uikit::UIRenderPanel> root = Root(engine::RuntimePlatform::WindowsPlayer);
    Handle<engine::GameObject> button = Button(root->gameObject(), "Save", 0, 0);
    Handle<uikit::UIKeyShortcut> shortcut = button->AddComponent<uikit::UIKeyShortcut>();
    shortcut->key = 115;  // S
    shortcut->modifier = uikit::UIKeyShortcut::Modifier::Control;
    engine::test::Step();
    // Throws away the notes collected during set-up, since the reading below expects none.
    uikit::test::TakeNotes();
    auto saveNotes = [] {
        std::vector<std::string> out;
        // TakeNotes also empties the record, so each call covers the frames since the last one.
        // rfind with position 0 tests for a prefix, which lets both press states through; notes of
        // other kinds, such as hovering, are dropped.
        for (const std::string& n : uikit::test::TakeNotes())
            if (n.rfind("Save:OnPress", 0) == 0 || n == "Save:OnClick") out.push_back(n);
        return out;
    };
    Key(engine::InputEvent::Type::KeyDown, 115);
    engine::test::Step();
    Key(engine::InputEvent::Type::KeyUp, 115);
    engine::test::Step();
    EXPECT_TRUE(saveNotes().empty()) << "S alone does nothing";

    // Control is held from here to the end of the test, including the release of S. Each key event
    // gets its own step, so that the modifier is already down in the frame where S is pressed.
    Key(engine::InputEvent::Type::KeyDown, 306);  // left control
    engine::test::Step();
    Key(engine::InputEvent::Type::KeyDown, 115);
    engine::test::Step();
    // Pressing S gives just the press; the click follows on release, as with a finger on the
    // button.
    EXPECT_EQ(saveNotes(), (std::vector<std::string>{"Save:OnPress(true)"}));
    Key(engine::InputEvent::Type::KeyUp, 115);
    engine::test::Step();
    EXPECT_EQ(saveNotes(), (std::vector<std::string>{"Save:OnPress(false)", "Save:OnClick"}));
}

// --- triggers and lists ---

TEST_F(InteractionTest, TweenTriggersPlayTheirGroupAndFinishOnce) {
    Handle<engine::GameObject> go = engine::GameObject::Create("button");
    Handle<uikit::UIScaleTween> grow = go->AddComponent<uikit::UIScaleTween>();
    grow->to = Vector3(2, 2, 1);
    grow->duration = 0.2f;
    Handle<uikit::UIScaleTween> other = go->AddComponent<uikit::UIScaleTween>();
    // The trigger's own group is left at its default, so this tween must stay untouched by the
    // click.
    other->group = 5;
    // Both tweens are switched off so that they do not play by themselves; from here on, a tween
    // that is enabled was started by the trigger.
    grow->SetEnabled(false);
    other->SetEnabled(false);
    Handle<uikit::UITweenTrigger> trigger = go->AddComponent<uikit::UITweenTrigger>();
    int finished = 0;
    EventDelegate::Add(&trigger->onFinished, EventCallback(Fn([&finished] { ++finished; }), "done"));
    engine::test::Step();
    trigger->OnClick();
    EXPECT_TRUE(grow->enabled());
    EXPECT_FALSE(other->enabled());
    // Longer than the tween's 0.2 seconds, so it ends within this step and a second, unwanted
    // finish would show up in the count.
    engine::test::StepFor(0.5);
    EXPECT_EQ(go->transform()->localScale(), Vector3(2, 2, 1));
    EXPECT_EQ(finished, 1);

    // Reverse direction: a click plays backward.
    trigger->playDirection = uikit::UIPlayDirection::Reverse;
    // The same tween runs back from its end to its start. The start scale was never set, so it
    // ends at the default of (1, 1, 1).
    trigger->OnClick();
    engine::test::StepFor(0.5);
    EXPECT_EQ(go->transform()->localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(finished, 2);
}

TEST_F(InteractionTest, EventTriggerListsRunTheMatchingListOnly) {
    Handle<engine::GameObject> go = engine::GameObject::Create("listed");
    Handle<uikit::UIEventTriggerList> list = go->AddComponent<uikit::UIEventTriggerList>();
    std::vector<std::string> ran;
    bool sawCurrent = false;
    EventDelegate::Add(&list->onHoverOver, EventCallback(Fn([&] { ran.push_back("over"); }), "a"));
    EventDelegate::Add(&list->onHoverOut, EventCallback(Fn([&] { ran.push_back("out"); }), "b"));
    EventDelegate::Add(&list->onClick, EventCallback(Fn([&] {
                                                         ran.push_back("click");
                                                         // Checked inside the callback, because current() is
                                                         // null again as soon as the list has run.
                                                         sawCurrent =
                                                             uikit::UIEventTriggerList::current() == list.get();
                                                     }),
                                                     "c"));
    // The argument picks the list: false means the pointer left, so onHoverOut runs and
    // onHoverOver does not.
    go->SendMessage("OnHover", engine::Value(false));
    go->SendMessage("OnClick");
    EXPECT_EQ(ran, (std::vector<std::string>{"out", "click"}));
    EXPECT_TRUE(sawCurrent);
    EXPECT_EQ(uikit::UIEventTriggerList::current(), nullptr);

    // A forwarder with only press on passes press and drops the rest.
    Handle<engine::GameObject> target = engine::GameObject::Create("target");
    target->AddComponent<uikit::test::NoteTaker>();
    Handle<uikit::UILegacyForwardEvents> fwd = go->AddComponent<uikit::UILegacyForwardEvents>();
    fwd->target = target;
    fwd->onPress = true;
    uikit::test::TakeNotes();
    go->SendMessage("OnPress", engine::Value(true), engine::SendMessageOptions::DontRequireReceiver);
    // The trigger list on the same object still hears this click and appends to ran, which is not
    // compared again. Just the forwarder drops it.
    go->SendMessage("OnClick", engine::SendMessageOptions::DontRequireReceiver);
    go->SendMessage("OnPress", engine::Value(false), engine::SendMessageOptions::DontRequireReceiver);
    EXPECT_EQ(uikit::test::TakeNotes(), (std::vector<std::string>{"target:OnPress(true)", "target:OnPress(false)"}));

    // Click, double-click and submit go on without an argument: a plain
    // receiver runs, one wanting a value is refused with the engine's error.
    fwd->onPress = false;
    fwd->onClick = fwd->onDoubleClick = fwd->onSubmit = true;
    // The target now has two receivers. The NoteTaker shows that click and double-click arrive,
    // while this one has an OnSubmit that asks for a bool.
    Handle<LegacyReceiver> wants = target->AddComponent<LegacyReceiver>();
    engine::test::LogCapture log;
    go->SendMessage("OnClick", engine::SendMessageOptions::DontRequireReceiver);
    go->SendMessage("OnDoubleClick", engine::SendMessageOptions::DontRequireReceiver);
    go->SendMessage("OnSubmit", engine::SendMessageOptions::DontRequireReceiver);
    EXPECT_EQ(uikit::test::TakeNotes(), (std::vector<std::string>{"target:OnClick", "target:OnDoubleClick"}));
    // The refused submit must not run the method with some default value, which would have left
    // "on" or "off" here.
    EXPECT_TRUE(wants->got.empty());
    EXPECT_EQ(log.Count(engine::LogType::Error, "with no parameters but the function requires 1"), 1);
}

}  // namespace
