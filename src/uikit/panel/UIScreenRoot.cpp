/*
 * Scales the UI so that a chosen number of UI units fills the screen height. Each Update derives
 * that height from the scaling style and the screen size, then sets a uniform local scale of 2
 * divided by it. The same inputs give the units-per-pixel factor that other code can ask for.
 * Enabled roots register in a shared list, through which the static Broadcast calls send a message
 * down each root's hierarchy.
 */
#include "uikit/panel/UIScreenRoot.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "uikit/UITools.h"
#include "uikit/panel/UICameraFit.h"

namespace uikit {

using engine::Handle;

namespace {

double Aspect() { return double(engine::Screen::width()) / double(engine::Screen::height()); }

}  // namespace

UIFastList<Handle<UIScreenRoot>>& UIScreenRoot::allRoots() {
    static UIFastList<Handle<UIScreenRoot>> roots;
    return roots;
}

// A fixed style ignores the screen. Otherwise an aspect below 1.5 fixes the width instead: 1024 by
// 768 gives 768 * 960 / 1024 = 720. Wider screens use the real height, clamped to the minimum and
// maximum.
int UIScreenRoot::GetActiveHeight() const {
    if (scalingStyle == ScreenScalingStyle::FixedHeight || scalingStyle == ScreenScalingStyle::FixedHeightAlt)
        return manualHeight;
    const int w = engine::Screen::width(), h = engine::Screen::height();
    if (Aspect() < 1.5) {
        // The virtual screen is 960 units wide: H * 960 / W, truncated.
        if (w == 0) return 0;
        return engine::Div32(engine::Mul32(h, 960), w);
    }
    int height = std::max(2, h);
    if (height < minimumHeight) return minimumHeight;
    if (height > maximumHeight) return maximumHeight;
    return height;
}

// Returns UI units per pixel: a fixed height of 720 on 1440 pixels gives 0.5. Only the height
// comes from the caller; aspect and width are read from the current screen.
float UIScreenRoot::PixelSizeAdjustment(int height) const {
    const float h = float(std::max(2, height));
    if (scalingStyle == ScreenScalingStyle::FixedHeight || scalingStyle == ScreenScalingStyle::FixedHeightAlt)
        return float(manualHeight) / h;
    if (Aspect() >= 1.5) {
        if (h < float(minimumHeight)) return float(minimumHeight) / h;
        if (h <= float(maximumHeight)) return 1.0f;
        return float(maximumHeight) / h;
    }
    // Narrow screens: UI units per pixel on the 960-unit-wide virtual screen.
    const float w = float(engine::Screen::width());
    if (h < float(minimumHeight)) return float(minimumHeight) / h * 960.0f / w;
    if (h > float(maximumHeight)) return float(maximumHeight) / h * 960.0f / w;
    return 960.0f / w;
}

float UIScreenRoot::GetPixelSizeAdjustment() const { return PixelSizeAdjustment(engine::Screen::height()); }

float UIScreenRoot::GetPixelSizeAdjustmentFor(engine::GameObject* go) {
    Handle<UIScreenRoot> root = UITools::FindInParents<UIScreenRoot>(go);
    return root ? root->GetPixelSizeAdjustment() : 1.0f;
}

void UIScreenRoot::Broadcast(std::string_view name) {
    auto& roots = allRoots();
    for (int i = 0; i < roots.size; ++i)
        if (UIScreenRoot* r = roots.buffer[size_t(i)].get())
            r->gameObject()->BroadcastMessage(name, engine::SendMessageOptions::DontRequireReceiver);
}

void UIScreenRoot::Broadcast(std::string_view name, const engine::Value& argument) {
    // A null argument is refused with a logged error, and no root receives the message.
    if (argument.IsNull()) {
        engine::Debug::LogError("UIScreenRoot.Broadcast: a broadcast with an argument needs one");
        return;
    }
    auto& roots = allRoots();
    for (int i = 0; i < roots.size; ++i)
        if (UIScreenRoot* r = roots.buffer[size_t(i)].get())
            r->gameObject()->BroadcastMessage(name, argument, engine::SendMessageOptions::DontRequireReceiver);
}

// Paired with OnDisable, so a disabled root gets no broadcasts.
void UIScreenRoot::OnEnable() { allRoots().Add(Handle<UIScreenRoot>(this)); }
void UIScreenRoot::OnDisable() { allRoots().Remove(Handle<UIScreenRoot>(this)); }

void UIScreenRoot::Start() {
    Handle<UIOrthoCameraFit> fit = gameObject()->GetComponentInChildren<UIOrthoCameraFit>();
    if (!fit) return;
    engine::Debug::Write(engine::LogType::Warning,
                         "UIOrthoCameraFit should not be used with a UIScreenRoot: the root scales the UI itself",
                         fit->ToString());
    fit->SetEnabled(false);
    // An orthographic size of 1 shows two world units vertically, which is the 2 in Update's
    // scale.
    if (Handle<engine::Camera> cam = fit->gameObject()->GetComponent<engine::Camera>()) cam->SetOrthographicSize(1.0f);
}

void UIScreenRoot::Update() {
    const int h = GetActiveHeight();
    // Also covers the zero returned for a screen of no width, which would otherwise divide by zero
    // below.
    if (h < 1) return;
    const float s = 2.0f / float(h);
    engine::Transform* t = transform();
    engine::Vector3 ls = t->localScale();
    const float eps = engine::Mathf::Epsilon;
    // Leaves the transform untouched while the scale already matches, instead of writing it every
    // frame.
    if (std::fabs(ls.x - s) <= eps && std::fabs(ls.y - s) <= eps && std::fabs(ls.z - s) <= eps) return;
    t->SetLocalScale(engine::Vector3(s, s, s));
}

}  // namespace uikit
