/*
 * SetText chooses the target alpha, measures the label, sizes the background and works out a
 * resting position; Update then fades towards the target and may slide the box to that position.
 * The static calls go through one shared handle, which Awake sets. Start must have collected the
 * elements before SetAlpha can affect them.
 */
#include "uikit/panel/UITooltipBox.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/InputEvents.h"
#include "engine/input/Screen.h"
#include "engine/scene/Transform.h"
#include "uikit/UIElement.h"
#include "uikit/UIKitServices.h"
#include "uikit/UIRealClock.h"
#include "uikit/UITools.h"

namespace uikit {

using engine::Mathf;
using engine::Vector3;

namespace {

engine::Handle<UITooltipBox>& Current() {
    static engine::Handle<UITooltipBox> current;
    return current;
}
}  // namespace

UITooltipBox* UITooltipBox::current() { return Current().get(); }

bool UITooltipBox::IsVisible() {
    UITooltipBox* c = current();
    // Tests the target, not the current alpha: true as soon as a text is set, and false as soon as
    // hiding begins, even while the box is still fading.
    return c != nullptr && c->targetAlpha == 1.0f;
}

void UITooltipBox::ShowText(const std::string& t) {
    if (UITooltipBox* c = current()) c->SetText(t);
}

void UITooltipBox::Awake() { Current() = this; }

void UITooltipBox::OnDestroy() {
    // An older box that is destroyed must not clear the handle of a newer one.
    if (Current().get() == this) Current() = nullptr;
}

void UITooltipBox::Start() {
    elements = gameObject()->GetComponentsInChildren<UIElement>();
    position = transform()->localPosition();
    if (!uiCamera) uiCamera = UITools::FindCameraForLayer(gameObject()->layer());
    SetAlpha(0.0f);
}

void UITooltipBox::SetText(const std::string& value) {
    UIElement* label = text.get();
    if (label == nullptr || value.empty()) {
        // Only the target changes; the old text stays on the label while the box fades out.
        targetAlpha = 0.0f;
        return;
    }
    targetAlpha = 1.0f;
    IUIText* textLayer = engine::Service<IUIText>::Get();
    // The text has to be set before LabelPrintedSize is asked for its measurements.
    if (textLayer) textLayer->SetLabelText(*label, value);
    engine::Vector2 mouse = engine::InputEvents::mousePosition();
    position = Vector3(mouse.x, mouse.y, 0);
    engine::Transform* lt = label->transform();
    if (UIElement* bg = background.get(); bg != nullptr && !bg->IsAnchored()) {
        Vector3 o = lt->localPosition(), s = lt->localScale();
        engine::Vector2 printed = textLayer ? textLayer->LabelPrintedSize(*label) : engine::Vector2(0, 0);
        size = Vector3(printed.x * s.x, printed.y * s.y, 0);
        engine::Vector4 b = bg->GetBorder();
        // Gives the far side the same margin as the label's offset on the near side: 100 printed,
        // borders of 6 and an offset of 10 make 100 + 12 + 8 = 120. The y offset is negated
        // because the label sits below the top edge.
        size.x += b.x + b.z + 2.0f * (o.x - b.x);
        size.y += b.y + b.w + 2.0f * (-o.y - b.y);
        bg->SetWidth(Mathf::RoundToInt(size.x));
        bg->SetHeight(Mathf::RoundToInt(size.y));
    }
    const float W = float(engine::Screen::width()), H = float(engine::Screen::height());
    engine::Transform* t = transform();
    if (engine::Camera* cam = uiCamera.get()) {
        position.x = Mathf::Clamp01(position.x / W);
        position.y = Mathf::Clamp01(position.y / H);
        engine::Transform* parent = t->parent();
        float scaleY = parent != nullptr ? parent->lossyScale().y : 1.0f;
        // Half the view height in the parent's units, so ratio is pixels per UI unit. With an
        // orthographic size of 1, a scale of 2/720 and H = 1080, it is 540 / 360 = 1.5.
        float activeSize = cam->orthographicSize() / scaleY;
        float ratio = (H * 0.5f) / activeSize;
        float mx = ratio * size.x / W, my = ratio * size.y / H;
        // The box extends right and down from its position, so x is limited from above and y from
        // below. At ratio 1.5 a width of 120 takes 180 of 1920 pixels, so x may reach 0.90625.
        position.x = std::min(position.x, 1.0f - mx);
        position.y = std::max(position.y, my);
        t->SetPosition(cam->ViewportToWorldPoint(position));
        // Read back in local space and rounded to whole units; Update uses this value as the end
        // of the slide.
        position = t->localPosition();
        position.x = Mathf::Round(position.x);
        position.y = Mathf::Round(position.y);
        t->SetLocalPosition(position);
    } else {
        if (position.x + size.x > W) position.x = W - size.x;
        if (position.y - size.y < 0.0f) position.y = size.y;
        // Moves the origin from the screen's corner to its centre.
        position.x -= W * 0.5f;
        position.y -= H * 0.5f;
    }
}

void UITooltipBox::SetAlpha(float a) {
    for (const engine::Handle<UIElement>& e : elements)
        if (UIElement* w = e.get()) {
            engine::Color c = w->GetColor();
            c.a = a;
            w->SetColor(c);
        }
}

void UITooltipBox::Update() {
    if (currentAlpha == targetAlpha) return;
    currentAlpha = Mathf::Lerp(currentAlpha, targetAlpha, UIRealClock::GetDelta() * appearSpeed);
    // The interpolation only approaches its target, so the snap is what lets the early return
    // above take effect.
    if (std::fabs(currentAlpha - targetAlpha) < 0.001f) currentAlpha = targetAlpha;
    // Squaring eases the fade: halfway, at 0.5, the elements get an alpha of 0.25.
    SetAlpha(currentAlpha * currentAlpha);
    if (scaleWhileAppearing) {
        Vector3 k = size * 0.25f;
        // Starts a quarter of the box's size to the left and above, at 1.5 times the scale, and
        // reaches position and scale 1 at full alpha. Fading out runs the same path backwards.
        Vector3 start(position.x - k.x, position.y + k.y, position.z - k.z);
        engine::Transform* t = transform();
        t->SetLocalPosition(Vector3::Lerp(start, position, currentAlpha));
        float s = 1.5f - 0.5f * currentAlpha;
        t->SetLocalScale(Vector3(s, s, s));
    }
}

}  // namespace uikit
