// Progress meters, sliders and scroll bars: stepped values and their
// announcements, clamping, the drawn regions of bars and scroll bars, the
// thumb's place, the slider's arrow-key steps and the track's touch value.
#include <vector>

#include "UikitTestSupport.h"
#include "uikit/interact/UIProgressMeter.h"
#include "uikit/panel/UITextureQuad.h"

using namespace uikit::test;
using engine::Vector3;
using engine::Vector4;
using uikit::EventCallback;
using uikit::EventDelegate;
using uikit::UIProgressMeter;
using uikit::UIScrollBarMeter;
using uikit::UISliderMeter;

namespace {

// Builds a meter with a foreground quad on a child object and checks what a value change does to
// the stored value, the drawn region, the thumb and the listeners. The raw value is kept within
// 0..1, and reading it through GetValue applies the steps. The setters redraw by themselves, while
// a test that writes rawValue directly has to call ForceUpdate before it looks at the region.
// Listeners take no arguments and find the sender through the static current(), which is set only
// while an announcement runs.
class Meter : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        root = MakeRoot();
    }
    template <class T>
    Handle<T> Make(int w = 200, int h = 20) {
        auto go = uikit::UITools::AddChild(root->gameObject());
        auto fg = uikit::UITools::CreateWidget<uikit::UITextureQuad>(go.get());
        fg->SetDimensions(w, h);
        Handle<T> meter = go->AddComponent<T>();
        meter->SetForeground(fg.get());
        return meter;
    }
    // Records the stepped value at every announcement.
    void Listen(UIProgressMeter* meter) {
        // The callback holds a pointer to the fixture, whose list outlives the meter's use in the
        // test body. A missing sender is recorded as -1, a value no meter can report, so it would
        // fail the comparison.
        EventDelegate::Add(&meter->onChange, EventCallback(engine::Callback<void()>([this] {
            heard.push_back(UIProgressMeter::current() ? UIProgressMeter::current()->GetValue() : -1.0f);
        })));
    }
    Handle<uikit::UIRenderPanel> root;
    std::vector<float> heard;
};

}  // namespace

// With n steps the value read is round(raw * (n - 1)) / (n - 1). For 5 steps, 0.3 gives 1.2,
// rounds to 1 and reads as 0.25.
TEST_F(Meter, StepsRoundTheValueAndAnnounceOnlyStepChanges) {
    auto meter = Make<UIProgressMeter>();
    meter->numberOfSteps = 5;
    Listen(meter.get());
    struct Case {
        float set;
        float raw;
        float value;
        size_t announcements;
    } cases[] = {
        {0.3f, 0.3f, 0.25f, 1},     // 1.2 rounds to 1
        {0.32f, 0.32f, 0.25f, 1},   // the same step: stored, not announced
        {0.4f, 0.4f, 0.5f, 2},      // 1.6 rounds to 2
        {0.625f, 0.625f, 0.5f, 2},  // 2.5 rounds to 2 (halves to even)
        {1.7f, 1.0f, 1.0f, 3},      // clamped
        {-3.0f, 0.0f, 0.0f, 4},
    };
    for (const Case& c : cases) {
        meter->SetValue(c.set);
        EXPECT_FLOAT_EQ(meter->rawValue, c.raw) << "set " << c.set;
        EXPECT_FLOAT_EQ(meter->GetValue(), c.value) << "set " << c.set;
        EXPECT_EQ(heard.size(), c.announcements) << "set " << c.set;
    }
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.5f, 1.0f, 0.0f}));
    EXPECT_EQ(UIProgressMeter::current(), nullptr);

    // Three steps leave two intervals: 0.25 * 2 = 0.5, and the tie goes to the even number 0.
    meter->numberOfSteps = 3;
    meter->SetValue(0.25f);
    EXPECT_FLOAT_EQ(meter->GetValue(), 0.0f) << "0.5 rounds to 0";
}

TEST_F(Meter, AMeterInAnInactiveObjectRedrawsButDoesNotAnnounce) {
    auto meter = Make<UIProgressMeter>();
    Listen(meter.get());
    meter->gameObject()->SetActive(false);
    meter->SetValue(0.5f);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(meter->GetForeground()->GetDrawRegion(), Vector4(0, 0, 0.5f, 1));
}

// A region is left, bottom, right, top as fractions of the foreground. At 0.25 direction 0 keeps
// the left quarter, 1 the right, 2 the bottom and 3 the top.
TEST_F(Meter, FillDirectionsClipTheForeground) {
    auto meter = Make<UIProgressMeter>();
    meter->SetValue(0.25f);
    struct Case {
        int direction;
        Vector4 region;
    } cases[] = {{0, {0, 0, 0.25f, 1}}, {1, {0.75f, 0, 1, 1}}, {2, {0, 0, 1, 0.25f}}, {3, {0, 0.75f, 1, 1}}};
    for (const Case& c : cases) {
        meter->SetFillDirection(c.direction);
        EXPECT_EQ(meter->GetForeground()->GetDrawRegion(), c.region) << "direction " << c.direction;
    }
}

// The bar starts at value * (1 - size) along the track: 0.5 * 0.75 = 0.375, and ends one size
// further at 0.625. Directions 1 and 3 measure this from the opposite end.
TEST_F(Meter, ScrollBarDrawsItsBarAlongTheTrack) {
    auto bar = Make<UIScrollBarMeter>();
    bar->SetBarSize(0.25f);
    struct Case {
        int direction;
        float value;
        Vector4 region;
    } cases[] = {
        {0, 0.0f, {0, 0, 0.25f, 1}}, {0, 1.0f, {0.75f, 0, 1, 1}}, {0, 0.5f, {0.375f, 0, 0.625f, 1}},
        {3, 0.0f, {0, 0.75f, 1, 1}}, {2, 1.0f, {0, 0.75f, 1, 1}}, {1, 0.0f, {0.75f, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        bar->SetFillDirection(c.direction);
        // Writing the field directly does not redraw, so ForceUpdate has to follow before the
        // region is read.
        bar->rawValue = c.value;
        bar->ForceUpdate();
        EXPECT_EQ(bar->GetForeground()->GetDrawRegion(), c.region) << c.direction << " at " << c.value;
    }
    bar->SetBarSize(3.0f);
    EXPECT_EQ(bar->GetBarSize(), 1.0f);
}

// The bar is 0.5 * 200 = 100 units long, so its centre can travel 100 units and the value is (x +
// 50) / 100. Direction 1 mirrors it.
TEST_F(Meter, ScrollBarTouchValueLeavesHalfABarAtEachEnd) {
    auto bar = Make<UIScrollBarMeter>(200, 20);
    bar->SetBarSize(0.5f);
    // The foreground spans -100..100: the bar's centre moves from -50 to 50.
    EXPECT_FLOAT_EQ(bar->LocalToValue({-50, 0}), 0.0f);
    EXPECT_FLOAT_EQ(bar->LocalToValue({0, 0}), 0.5f);
    EXPECT_FLOAT_EQ(bar->LocalToValue({50, 0}), 1.0f);
    bar->SetFillDirection(1);
    EXPECT_FLOAT_EQ(bar->LocalToValue({-50, 0}), 1.0f);
    // A bar as long as the track leaves no distance from which to work out a fraction, so the
    // current value is returned.
    bar->SetBarSize(1.0f);
    bar->SetValue(0.3f);
    EXPECT_FLOAT_EQ(bar->LocalToValue({10, 0}), 0.3f) << "no travel: the value stays";
}

TEST_F(Meter, ThumbSitsFiveUnitsRightOfTheRoundedEnd) {
    auto meter = Make<UIProgressMeter>(200, 20);
    auto thumb = uikit::UITools::AddChild(meter->gameObject());
    // The thumb is attached before the value is set, as it is moved when the meter redraws.
    meter->thumb = thumb->transform();
    meter->SetValue(0.3f);
    // The fill ends at -100 + 0.3 * 200 = -40.
    EXPECT_EQ(thumb->transform()->localPosition(), Vector3(-35, 0, 0));
    // Filling from the right, the end lies at 100 - 0.3 * 200 = 40. The five units are still added
    // to the right, not along the fill.
    meter->SetFillDirection(1);
    EXPECT_EQ(thumb->transform()->localPosition(), Vector3(45, 0, 0));
}

// A key moves the value by one step, 1 / (11 - 1) = 0.1, or by 0.125 when there are no steps. Keys
// of the other axis do nothing, and 0.95 + 0.125 stops at 1.
TEST_F(Meter, SliderArrowKeysStep) {
    struct Case {
        int steps;
        int direction;
        int key;
        float start;
        float expected;
    } cases
        [] =
            {
                {11, 0, 275, 0.5f, 0.6f},  {11, 0, 276, 0.5f, 0.4f},  {0, 0, 275, 0.5f, 0.625f},
                {0, 2, 273, 0.5f, 0.625f}, {0, 2, 274, 0.5f, 0.375f}, {0, 0, 273, 0.5f, 0.5f},
                {0, 1, 275, 0.5f, 0.625f},  // inverted meters do not swap the arrows
                {0, 0, 275, 0.95f, 1.0f},
            };
    for (const Case& c : cases) {
        auto slider = Make<UISliderMeter>();
        slider->numberOfSteps = c.steps;
        slider->fillDirection = c.direction;
        slider->rawValue = c.start;
        slider->OnKey(c.key);
        EXPECT_NEAR(slider->GetValue(), c.expected, 1e-5f) << "steps " << c.steps << " key " << c.key;
    }
}

TEST_F(Meter, WithoutForegroundTheMeterSwitchesItselfOffAtStart) {
    auto go = uikit::UITools::AddChild(root->gameObject());
    auto meter = go->AddComponent<UIProgressMeter>();
    // The check for a foreground happens at start, so a frame has to pass. A meter that is
    // switched off still stores values.
    engine::test::Step();
    EXPECT_FALSE(meter->enabled());
    meter->SetValue(0.5f);
    EXPECT_FLOAT_EQ(meter->GetValue(), 0.5f);
}

TEST_F(Meter, OlderSliderDataIsConvertedOnce) {
    auto slider = Make<UISliderMeter>();
    slider->legacyDirection = 1;
    slider->legacyInverted = true;
    slider->legacyRawValue = 0.4f;
    slider->Upgrade();
    EXPECT_EQ(slider->fillDirection, 3);
    EXPECT_FLOAT_EQ(slider->rawValue, 0.4f);
    // The old direction is left at 2, which marks the data as already taken over.
    EXPECT_EQ(slider->legacyDirection, 2);
    auto bar = Make<UIScrollBarMeter>();
    bar->legacyScrollDirection = 1;
    bar->legacyInverted = true;
    bar->legacyScrollValue = 0.7f;
    bar->Upgrade();
    // The same older pair, direction 1 and inverted, becomes 2 for a scroll bar but 3 for a
    // slider, so the two conversions cannot be shared.
    EXPECT_EQ(bar->fillDirection, 2);
    EXPECT_FLOAT_EQ(bar->rawValue, 0.7f);
}
