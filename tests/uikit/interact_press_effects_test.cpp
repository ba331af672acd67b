// Press effects: the pressed and hover values relative to the rest value,
// the release under touch, and the reset when switched off.
#include "UikitTestSupport.h"
#include "uikit/interact/UIPressEffects.h"
#include "uikit/tween/UIPropertyTweens.h"

using namespace uikit::test;
using engine::Vector3;

namespace {
// Calls the hover and press handlers directly and lets frames pass so that the tweens they start
// can run. Each effect combines its values with the rest value of its object, which is why the
// objects start away from zero and one. The waits of 0.25 s are longer than the 0.2 s tween.
class PressEffects : public EventTest {};
}  // namespace

TEST_F(PressEffects, ValuesFollowHoverAndPressAndResetWhenSwitchedOff) {
    auto root = Root();
    auto go = Button(root->gameObject(), "Button", 10, 20);
    auto offset = go->AddComponent<uikit::UIPressOffset>();
    engine::test::Step();
    offset->OnHover(true);
    EXPECT_EQ(go->transform()->localPosition(), Vector3(10, 20, 0)) << "no hover offset by default";
    offset->OnPress(true);
    auto moving = go->GetComponent<uikit::UIPositionTween>();
    ASSERT_TRUE(moving);
    EXPECT_EQ(moving->method, uikit::UITweenEasing::EaseInOut);
    EXPECT_FLOAT_EQ(moving->duration, 0.2f);
    engine::test::StepFor(0.1);
    const Vector3 halfway = go->transform()->localPosition();
    EXPECT_GT(halfway.x, 10.0f);
    EXPECT_LT(halfway.x, 12.0f) << "moves there over its duration";
    engine::test::StepFor(0.15);
    // The default press offset is (2, -2) from the rest position (10, 20).
    EXPECT_EQ(go->transform()->localPosition(), Vector3(12, 18, 0));
    offset->OnPress(false);
    engine::test::StepFor(0.25);
    EXPECT_EQ(go->transform()->localPosition(), Vector3(10, 20, 0)) << "touch: never highlighted";
    offset->OnPress(true);
    engine::test::Step();
    offset->SetEnabled(false);
    // The handle taken at the first press still refers to the tween in use, so later presses reuse
    // that component.
    EXPECT_FALSE(moving->enabled());
    EXPECT_EQ(go->transform()->localPosition(), Vector3(10, 20, 0)) << "reset at once";

    auto turned = uikit::UITools::AddChild(root->gameObject());
    turned->transform()->SetLocalEulerAngles(Vector3(0, 0, 45));
    auto rotation = turned->AddComponent<uikit::UIPressRotation>();
    rotation->pressedRotation = Vector3(0, 0, 90);
    rotation->OnPress(true);
    engine::test::StepFor(0.25);
    // The pressed rotation is added to the rest angle: 45 + 90 = 135.
    EXPECT_NEAR(turned->transform()->localEulerAngles().z, 135.0f, 0.01f);

    auto scaled = uikit::UITools::AddChild(root->gameObject());
    scaled->transform()->SetLocalScale(Vector3(2, 2, 2));
    auto scale = scaled->AddComponent<uikit::UIPressScale>();
    scale->OnHover(true);
    engine::test::StepFor(0.25);
    // Scales multiply the rest value: 2 * 1.1 = 2.2 under hover and 2 * 1.05 = 2.1 when pressed.
    EXPECT_NEAR(scaled->transform()->localScale().x, 2.2f, 1e-5f);
    scale->OnPress(true);
    engine::test::StepFor(0.25);
    EXPECT_NEAR(scaled->transform()->localScale().x, 2.1f, 1e-5f);
    scale->OnPress(false);
    engine::test::StepFor(0.25);
    // Hover was switched on before the press, yet the release under touch goes back to 2, not to
    // 2.2.
    EXPECT_EQ(scaled->transform()->localScale(), Vector3(2, 2, 2));
}
