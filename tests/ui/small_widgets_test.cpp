// The drop-down selector, the value bar, the text slot, the kind icon with
// its label, and the small components (long press, number reveals with
// their reset overlay, the screen-fit panel).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Testing.h"
#include "engine/input/Screen.h"
#include "engine/render/Gui.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/text/Texts.h"
#include "ui/RegisterTypes.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/skin/SkinSprites.h"
#include "ui/widgets/DropDownSelector.h"
#include "ui/widgets/RebuildWidget.h"
#include "ui/widgets/SmallComponents.h"
#include "ui/widgets/TextSlot.h"
#include "ui/widgets/ValueBar.h"
#include "ui/widgets/WidgetNames.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UISpriteFrameAnimation.h"
#include "uikit/text/UIFont.h"

using engine::Value;
using engine::Vector3;

namespace {

// Records the long-press messages its object receives.
class LongPressProbe : public engine::MonoBehaviour {
public:
    // One entry for each message in order of arrival, true for the start of a long press and false
    // for its end.
    std::vector<bool> seen;
    void OnLongPress(bool on) { seen.push_back(on); }
};

class SmallWidgets : public ui::test::SkinTest {
protected:
    void SetUp() override {
        // The base comes first: it prepares the root that the helpers below attach their widgets
        // to.
        SkinTest::SetUp();
        // Ties the detector's message name to the method, since the detector reaches its receivers
        // by name and knows nothing of this class.
        engine::Class<LongPressProbe>("LongPressProbe")
            .Base<engine::MonoBehaviour>()
            .Method(ui::LongPressDetector::kMessage, &LongPressProbe::OnLongPress);
    }
    // Size, depth, direction and handler are all set before the one step that starts the widget,
    // so the selector is built from them and its label can be read on return.
    engine::Handle<ui::DropDownSelector> Selector(std::vector<Value> entries, int direction) {
        auto s = ui::UIFactory::CreateDropDownSelector(root->gameObject(), std::move(entries), 10, 20, 5);
        s->SetSize(150, 30);
        s->SetDepth(4);
        s->direction = direction;
        // Counts the change events in the fixture, so a test can tell a real selection from a list
        // that was merely opened or closed.
        s->onChanged.Add(uikit::UIObjectEventHandler::Callback([this](engine::GameObject*) { ++changes; }));
        engine::test::Step(1);
        return s;
    }
    int changes = 0;
};

TEST_F(SmallWidgets, DropDownOpensItsEntriesAndSelects) {
    auto s = Selector({Value("甲"), Value("乙"), Value("丙")}, 1);
    EXPECT_EQ(s->selectedLabel->GetText(), "甲");
    // The closed box takes taps a little beyond its 150 x 30: 20 more in width and 5 more in
    // height.
    EXPECT_EQ(s->collider->size(), Vector3(170, 35, 0));
    s->Toggle(nullptr);
    ASSERT_EQ(s->optionLabels.size(), 3u);
    // While the list is open the collider covers the whole 1136 x 640 design screen, which is how
    // a tap beside the list reaches the selector and closes it.
    EXPECT_EQ(s->collider->size(), Vector3(1136, 640, 0));
    // The places are read after 0.3 seconds, once the entries have come to rest.
    engine::test::StepFor(0.3);
    // The first entry stands at -38 and each next one 37 lower: -38, -75, -112. The frame behind
    // them is reckoned with 38 per entry, 114 for three.
    const float ys[] = {-38, -75, -112};
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(s->optionLabels[std::size_t(i)]->transform()->localPosition().y, ys[i]);
    // Entries narrower than the box: the frame is the box's width + 15.
    EXPECT_EQ(s->listBackground->GetWidth(), 150 + 15);
    EXPECT_EQ(s->listBackground->GetHeight(), 3 * 38);
    // The choice is made from the clicked object alone: the third label gives index 2. It also
    // closes the list and raises one change event.
    s->OnOptionClick(s->optionLabels[2]->gameObject());
    EXPECT_EQ(s->GetSelectedIndex(), 2);
    EXPECT_EQ(s->GetSelectedItem(), Value("丙"));
    EXPECT_EQ(s->selectedLabel->GetText(), "丙");
    EXPECT_FALSE(s->expanded);
    EXPECT_EQ(changes, 1);
    // A tap beside the open list closes it and changes nothing; opening
    // again builds the entries anew.
    s->Toggle(nullptr);
    auto first = s->optionLabels[0];
    // The second Toggle closes the list and removes its labels, so code must not keep an option
    // label beyond that.
    s->Toggle(nullptr);
    EXPECT_TRUE(s->optionLabels.empty());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(s->GetSelectedIndex(), 2);
    s->Toggle(nullptr);
    ASSERT_EQ(s->optionLabels.size(), 3u);
    EXPECT_NE(s->optionLabels[0], first);
}

TEST_F(SmallWidgets, DropDownIndexEdges) {
    // An index outside the list is not an error: with two entries, both 2 and -1 show an empty
    // text and give a null item.
    struct Case {
        const char* what;
        std::vector<Value> items;
        int index;
        std::string shown;
        Value selected;
    } cases[] = {
        {"empty list", {}, 0, "", Value()},
        {"index past the end", {Value("a"), Value("b")}, 2, "", Value()},
        {"negative index", {Value("a"), Value("b")}, -1, "", Value()},
        {"last entry", {Value("a"), Value("b")}, 1, "b", Value("b")},
        {"numbers by their text", {Value(int32_t(7)), Value(int32_t(42))}, 1, "42", Value(int32_t(42))},
    };
    for (const Case& c : cases) {
        auto s = ui::UIFactory::CreateDropDownSelector(root->gameObject(), c.items, 0, 0, 0);
        s->SetSize(100, 30);
        // Set before the first step, so the label gets its text from this index when it is built.
        s->SetSelectedIndex(c.index);
        engine::test::Step(1);
        EXPECT_EQ(s->selectedLabel->GetText(), c.shown) << c.what;
        EXPECT_EQ(s->GetSelectedItem(), c.selected) << c.what;
        s->Toggle(nullptr);
        // The list opens with all its entries whatever the index is, and an empty list opens with
        // none.
        EXPECT_EQ(s->optionLabels.size(), c.items.size()) << c.what;
        s->Toggle(nullptr);
    }
    // An entry that is not in the list selects nothing but shows its text.
    auto s = Selector({Value("a")}, 0);
    // Unlike an index of -1 set directly, which shows nothing, this leaves the given text on the
    // label. The label can therefore show a text while the selected item is null.
    s->SelectItem(Value("z"));
    EXPECT_EQ(s->GetSelectedIndex(), -1);
    EXPECT_EQ(s->selectedLabel->GetText(), "z");
    EXPECT_TRUE(s->GetSelectedItem().IsNull());
}

TEST_F(SmallWidgets, ValueBarFill) {
    // The edge rows: 15 of 10 is held at a full meter, 3 of 0 counts as full instead of dividing
    // by zero, and 0 of 10 hides the fill altogether.
    struct Case {
        int64_t value, maximum;
        bool hideCaps;
        bool fillShown;
        float fillScaleX;
        float meter;
    } cases[] = {
        {0, 10, false, false, 1, 0},        {10, 10, false, true, 1, 1},      {15, 10, false, true, 1, 1},
        {1, 200, true, true, 0.5f, 0.005f}, {1, 200, false, true, 1, 0.005f}, {3, 0, false, true, 1, 1},
    };
    for (const Case& c : cases) {
        auto bar = ui::UIFactory::AddChildComponent<ui::ValueBar>(root->gameObject(), 0, 0, 0);
        bar->SetSize(200, 24);
        bar->SetMax(c.maximum);
        bar->SetValue(c.value);
        // Hiding the caps matters for a tiny value: 1 of 200 gives 0.005 either way, but the fill
        // is narrowed to half its scale without caps and keeps scale 1 with them.
        if (c.hideCaps) bar->HideCaps();
        engine::test::Step(1);
        EXPECT_NEAR(bar->meter->GetValue(), c.meter, 1e-6) << c.value << "/" << c.maximum;
        EXPECT_EQ(bar->foreground->gameObject()->activeSelf(), c.fillShown) << c.value << "/" << c.maximum;
        EXPECT_NEAR(bar->foreground->transform()->localScale().x, c.fillScaleX, 1e-5) << c.value;
        EXPECT_EQ(bool(bar->leftCap), !c.hideCaps);
    }
    auto bar = ui::UIFactory::AddChildComponent<ui::ValueBar>(root->gameObject(), 0, 0, 0);
    bar->SetSize(100, 20);
    // Here the value comes before the maximum, the reverse of the loop above. Both are in place
    // before the first step, so the meter still comes out as 5 / 10.
    bar->SetValue(5);
    bar->SetMax(10);
    engine::test::Step(2);
    EXPECT_FLOAT_EQ(bar->meter->GetValue(), 0.5f);
    EXPECT_EQ(bar->background->GetWidth(), 100);
    // The fill is 7 narrower than the bar's 100, and the right cap stands 7 beyond it, at 107.
    EXPECT_EQ(bar->foreground->GetWidth(), 93);
    EXPECT_EQ(bar->rightCap->transform()->localPosition(), Vector3(107, 1, 0));
    // A new maximum alone waits for the next mark.
    bar->SetMax(5);
    // The maximum is already 5, but the meter still shows the old 5 / 10.
    engine::test::Step(1);
    EXPECT_FLOAT_EQ(bar->meter->GetValue(), 0.5f);
    // Changing the text marks the bar, and the next step also takes in the waiting maximum: 5 / 5
    // fills it.
    bar->SetText("5/5");
    engine::test::Step(1);
    EXPECT_FLOAT_EQ(bar->meter->GetValue(), 1.0f);
}

// The kind icon: position first, then the kind and the depth.
TEST_F(SmallWidgets, KindIconTakesItsPositionBeforeItsKindAndDepth) {
    auto icon = ui::UIFactory::CreateAtlasSprite(root->gameObject(), 66, 2, -0.01f, 3, 2);
    // Pixel-perfect sizing snaps the position to whole units.
    EXPECT_EQ(icon->transform()->localPosition(), Vector3(66, 2, 0));
    // The kind is simply added to the sprite name's prefix, so kind 3 needs a sprite whose name
    // ends in 3.
    EXPECT_EQ(icon->GetSpriteName(), std::string(ui::widgets::kKindIconPrefix) + "3");
    EXPECT_EQ(icon->GetDepth(), 2);
    // A legacy sliced sprite: sliced from its start, at its pixel-perfect size.
    const int32_t width = icon->GetWidth(), height = icon->GetHeight();
    // The icon starts in this step and becomes sliced; the size read before it must survive that.
    engine::test::Step(1);
    EXPECT_EQ(icon->GetSpriteType(), uikit::UISpriteType::Sliced);
    EXPECT_EQ(icon->GetWidth(), width);
    EXPECT_EQ(icon->GetHeight(), height);
}

TEST_F(SmallWidgets, TextSlotLooks) {
    const std::string normal = std::string("ui/skin?") + ui::skin::kButtonNormal;
    auto slot = ui::UIFactory::CreateAt(root->gameObject(), "确定", normal, 120, 40, 5, 6);
    // The slot is placed at z -1, though the caller gives just x and y.
    EXPECT_EQ(slot->transform()->localPosition(), Vector3(5, 6, -1));
    slot->SetPressedSprite("");
    // An empty pressed sprite means the normal one, so a slot without its own pressed look still
    // has something to draw.
    EXPECT_EQ(slot->GetPressedSprite(), normal);
    slot->SetDisabledSprite("");
    engine::test::Step(1);
    ASSERT_TRUE(slot->label);
    // The shown text is the given one between two decorations, so it must not be compared with the
    // bare caption.
    EXPECT_EQ(slot->label->GetText(), std::string(ui::widgets::kDecorOpen) + "确定" + ui::widgets::kDecorClose);
    EXPECT_EQ(slot->label->GetColor(), ui::TextSlot::kYellow);
    EXPECT_EQ(slot->label->GetDepth(), 4);
    // With no disabled sprite the slot keeps its normal picture when greyed and takes a tint
    // without red, (0, 1, 1), instead.
    slot->disabledSprite.clear();
    slot->SetGreyed(true);
    EXPECT_EQ(slot->sprite->GetColor(), engine::Color(0, 1, 1, 1));
    EXPECT_EQ(slot->sprite->GetSpritePath(), normal);
    // A greyed slot takes no taps because its collider is off, not because the handler checks for
    // it.
    EXPECT_FALSE(slot->collider->enabled());
    EXPECT_EQ(slot->label->GetColor(), ui::TextSlot::kGreyText);
    // Both colours, of the sprite and of the text, have to return; the tint would otherwise stay
    // on the shared normal picture.
    slot->SetGreyed(false);
    EXPECT_EQ(slot->sprite->GetColor(), engine::Color::white);
    EXPECT_EQ(slot->label->GetColor(), ui::TextSlot::kYellow);
}

// The click runs the owner's handler as it stood when the slot was built.
TEST_F(SmallWidgets, TextSlotClickRunsTheHandlerItWasBuiltWith) {
    auto slot = ui::UIFactory::CreateAt(root->gameObject(), "确定", "", 120, 40, 0, 0);
    std::vector<std::string> ran;
    // Added before the first step, when the slot is built, and so part of what a click runs.
    slot->clickHandler += uikit::UIObjectEventHandler::Callback([&](engine::GameObject*) { ran.push_back("built"); });
    engine::test::Step(1);
    // This one comes after the slot was built and is left out. Owners have to add their handlers
    // before the first step.
    slot->clickHandler += uikit::UIObjectEventHandler::Callback([&](engine::GameObject*) { ran.push_back("late"); });
    uikit::UIEventRelay::Get(slot->gameObject())->onClick(slot->gameObject());
    EXPECT_EQ(ran, std::vector<std::string>{"built"});
}

TEST_F(SmallWidgets, KindIconWithLabel) {
    auto font = engine::GameObject::Create("font")->AddComponent<uikit::UIFont>();
    // The widget builds its label only if a font is set, which the second half of this test shows
    // by taking the font away.
    ui::UIAssets::SetFont(font.get());
    auto w = ui::UIFactory::AddChildComponent<ui::RebuildWidget>(root->gameObject(), 3, 4, 5);
    w->SetObject("12");
    w->SetKind(2);
    w->SetFloats(1, 0, 0, 1);
    engine::test::Step(2);
    ASSERT_TRUE(w->label);
    // Three setters ran before the first step, and they lead to a single rebuild between them.
    EXPECT_EQ(w->rebuilds, 1);
    EXPECT_EQ(w->label->GetText(), "12");
    EXPECT_EQ(w->icon->GetSpriteName(), std::string(ui::widgets::kKindIconPrefix) + "2");
    // The widget was placed at z 5 but ends at z 0, while x and y are kept.
    EXPECT_EQ(w->transform()->localPosition(), Vector3(3, 4, 0));
    EXPECT_EQ(w->label->transform()->localPosition(), Vector3(22, -1, 0));
    w->SetIconVisible(false);
    engine::test::Step(1);
    // Without the icon the label moves from x 22 to 0, closing the gap the icon left.
    EXPECT_EQ(w->label->transform()->localPosition(), Vector3(0, -1, 0));
    w->SetInt(1);
    EXPECT_FALSE(w->effectDirty);
    w->SetInt(2);
    EXPECT_TRUE(w->effectDirty);

    // Also puts the shared assets back to having no font once this test is over.
    ui::UIAssets::SetFont(nullptr);
    auto plain = ui::UIFactory::AddChildComponent<ui::RebuildWidget>(root->gameObject(), 0, 0, 0);
    plain->SetObject("x");
    engine::test::Step(2);
    EXPECT_FALSE(plain->label);
    // Without a font the widget waits: the text has been set, yet nothing is built in two steps.
    EXPECT_EQ(plain->rebuilds, 0);
}

TEST_F(SmallWidgets, LongPress) {
    auto go = engine::GameObject::Create("held");
    auto detector = go->AddComponent<ui::LongPressDetector>();
    auto probe = go->AddComponent<LongPressProbe>();
    detector->OnPress(true);
    // 0.3 seconds is too short for a long press. The full second after the release shows that
    // letting go stops the timing, as otherwise the message would come late.
    engine::test::StepFor(0.3);
    detector->OnPress(false);
    engine::test::StepFor(1.0);
    EXPECT_TRUE(probe->seen.empty());
    detector->OnPress(true);
    engine::test::StepFor(1.0);
    // One message for the whole hold: it is not repeated on each step while the press lasts.
    EXPECT_EQ(probe->seen, std::vector<bool>{true});
    detector->OnPress(false);
    // The end is sent once, and only after a long press had begun: the short press above sent
    // nothing on its release.
    detector->OnPress(false);
    EXPECT_EQ(probe->seen, (std::vector<bool>{true, false}));
    // A disabled detector keeps the press but times nothing.
    detector->SetEnabled(false);
    detector->OnPress(true);
    EXPECT_TRUE(detector->pressed);
    // The second of holding from the earlier press is not carried over into this one.
    EXPECT_EQ(detector->heldTime, 0.0f);
}

TEST_F(SmallWidgets, RevealsCountDownAndTheOverlayResetsThem) {
    // The counter and the flag are static and outlive a test, so both are set before use. The
    // start count is 3, one for each reveal built below.
    ui::SharedCounterState::count = ui::SharedCounterState::kStartCount;
    ui::SharedCounterState::flag = false;
    auto overlayObject = engine::GameObject::Create("overlay");
    overlayObject->SetLayer(root->gameObject()->layer());
    overlayObject->transform()->SetParent(root->transform(), false);
    auto bonus = engine::GameObject::Create("bonus");
    bonus->SetActive(false);
    std::vector<engine::Handle<ui::RandomNumberReveal>> reveals;
    for (int i = 0; i < 3; ++i) {
        auto sprite = uikit::UITools::CreateWidget<uikit::UILegacySlicedSprite>(overlayObject.get());
        sprite->SetAtlas(ui::UIAssets::GetAtlasA());
        sprite->SetSpriteName(ui::widgets::kRevealSprite);
        auto reveal = sprite->gameObject()->AddComponent<ui::RandomNumberReveal>();
        reveal->target = ui::UIFactory::CreateLabel(overlayObject.get(), "", 0, 0, 50, 20, 20)->gameObject();
        reveal->target->SetActive(false);
        // All three share the one bonus object, hidden until the counting is done.
        reveal->bonus = bonus;
        reveals.push_back(reveal);
    }
    // Added after the reveals are in place under its object, because it gathers them when it
    // starts; the count of 3 items depends on this order.
    auto overlay = overlayObject->AddComponent<ui::CounterResetOverlay>();
    engine::test::Step(1);
    ASSERT_EQ(overlay->items.size(), 3u);
    engine::GuiPass::SetEnabled(true);
    // The button is found by its text, so the click follows the text table. It is handled in the
    // step that comes after.
    engine::GuiPass::Click(framework::TextTable::GetTextById(ui::CounterResetOverlay::kResetTextId));
    engine::test::Step(1);
    EXPECT_EQ(ui::SharedCounterState::count, 3);  // the flag is clear: nothing resets
    for (auto& r : reveals) {
        r->CountDown();
        // A reveal lowers the shared count once, however often it is called: six calls take it
        // from 3 to 0, not below. The counted mark on each reveal keeps track of this.
        r->CountDown();
        r->Reveal();
    }
    EXPECT_TRUE(bonus->activeSelf());
    EXPECT_EQ(ui::SharedCounterState::count, 0);
    // The flag is set by the time the count has run out, and it is what lets the reset button
    // work.
    EXPECT_TRUE(ui::SharedCounterState::flag);
    const std::string shown = reveals[0]->target->GetComponent<uikit::UILabel>()->GetText();
    // The number itself is random, so the test looks for the fixed suffix alone.
    EXPECT_NE(shown.find(ui::RandomNumberReveal::kSuffix), std::string::npos);
    engine::GuiPass::Click(framework::TextTable::GetTextById(ui::CounterResetOverlay::kResetTextId));
    engine::test::Step(1);
    EXPECT_EQ(ui::SharedCounterState::count, 3);
    EXPECT_FALSE(ui::SharedCounterState::flag);
    // A reset covers the reveals as well as the counter: each is active, may count again and has
    // its number hidden.
    for (auto& r : reveals) {
        EXPECT_TRUE(r->gameObject()->activeSelf());
        EXPECT_FALSE(r->counted);
        EXPECT_FALSE(r->target->activeSelf());
    }
    // The pass is switched on for the whole process, so it is turned off for the tests that
    // follow.
    engine::GuiPass::SetEnabled(false);
}

TEST_F(SmallWidgets, ScreenFitPanelWidensItsClipByTheAspect) {
    // Fixes the aspect the clip is widened by: 1136 / 640 = 1.775.
    engine::Screen::SetResolution(1136, 640, false);
    auto parent = engine::GameObject::Create("parent");
    auto go = engine::GameObject::Create("fit");
    go->transform()->SetParent(parent->transform(), false);
    // Uneven on purpose: the fit takes the y scale, 0.8, for all three axes, so x has to shrink
    // from 1.2.
    go->transform()->SetLocalScale(Vector3(1.2f, 0.8f, 1));
    auto child = engine::GameObject::Create("child");
    child->transform()->SetParent(go->transform(), false);
    auto panel = go->AddComponent<uikit::UIRenderPanel>();
    panel->SetClipRange(engine::Vector4(0, 0, 100, 50));
    // Taken before the fit: the child's x scale in the world is 1.2 and has to stay so although
    // the panel's own drops to 0.8.
    const Vector3 childWorld = child->transform()->lossyScale();
    // Comes last, when the scale, the clip range and the child it works on are all in place.
    go->AddComponent<ui::PanelScreenFit>();
    engine::test::StepFor(0.3);
    EXPECT_EQ(go->transform()->localScale(), Vector3(0.8f, 0.8f, 0.8f));
    EXPECT_EQ(go->transform()->parent(), parent->transform());
    EXPECT_NEAR(child->transform()->lossyScale().x, childWorld.x, 1e-5);
    // Only the clip's width grows with the aspect, from 100 to 177.5; its height stays 50.
    EXPECT_NEAR(panel->GetClipRange().z, 100 * 1.775f, 1e-3);
    EXPECT_FLOAT_EQ(panel->GetClipRange().w, 50);
}

}  // namespace
