// A slider under the event camera: a tap on its track sets the value under
// the finger and finishes the drag; dragging the thumb keeps the offset
// between the finger and the value; the controller scheme is ignored.
#include "UikitTestSupport.h"
#include "uikit/interact/UIProgressMeter.h"

using namespace uikit::test;
using engine::Vector2;
using engine::Vector3;

namespace {
class SliderInput : public EventTest {};
}  // namespace

TEST_F(SliderInput, TapsAndDragsSetTheValueUnderTheFinger) {
    auto root = Root();
    auto go = uikit::UITools::AddChild(root->gameObject());
    auto back = Button(go.get(), "Track", 0, 0, 400, 40, 1);
    auto fill = uikit::UITools::CreateWidget<uikit::UITextureQuad>(go.get());
    fill->SetDimensions(400, 40);
    fill->SetDepth(2);
    auto thumb = Button(go.get(), "Thumb", 0, 0, 30, 60, 3);
    auto slider = go->AddComponent<uikit::UISliderMeter>();
    slider->SetBackground(back->GetComponent<uikit::UIElement>().get());
    slider->SetForeground(fill.get());
    slider->thumb = thumb->transform();
    int finished = 0;
    slider->onDragFinished.Add(engine::Callback<void()>([&finished] { ++finished; }));
    engine::test::Step(2);
    const float unit = root->transform()->lossyScale().x;
    auto screenX = [&](float localX) {
        return uikit::UICamera::GetMainCamera()->WorldToScreenPoint(Vector3(localX * unit, 0, 0)).x;
    };
    // A tap on the track at three quarters (local x 100 of -200..200); the
    // thumb sits over the middle, so tap beside it.
    Tap(Vector2(screenX(100), 320));
    EXPECT_NEAR(slider->GetValue(), 0.75f, 0.01f);
    EXPECT_EQ(finished, 1);
    // The thumb now sits at 100 + 5: drag it 40 units to the left.
    const float thumbX = screenX(thumb->transform()->localPosition().x);
    Finger(engine::InputEvent::Type::TouchDown, 0, Vector2(thumbX, 320));
    engine::test::Step();
    for (int i = 1; i <= 4; ++i) {
        Finger(engine::InputEvent::Type::TouchMove, 0, Vector2(thumbX - screenX(0) + screenX(-10.0f * float(i)), 320));
        engine::test::Step();
    }
    Finger(engine::InputEvent::Type::TouchUp, 0, Vector2(thumbX - screenX(0) + screenX(-40), 320));
    engine::test::Step();
    EXPECT_NEAR(slider->GetValue(), 0.65f, 0.01f) << "40 of 400 units less, the grab offset kept";
    EXPECT_EQ(finished, 2);

    uikit::UICamera::currentScheme = uikit::UIControlScheme::Controller;
    slider->OnPressBackground(back.get(), true);
    EXPECT_NEAR(slider->GetValue(), 0.65f, 0.01f) << "the controller uses keys";
}
