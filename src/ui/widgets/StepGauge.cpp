/*
 * Builds the gauge's widgets under its own object and keeps step count, fill fraction and look in
 * agreement. Build creates the widgets and ends in Step, the one path that updates all three;
 * Clear takes most of the widgets away again.
 */
#include "ui/widgets/StepGauge.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/resources/AssetPaths.h"
#include "ui/UIFactory.h"
#include "ui/widgets/FillBar.h"
#include "ui/widgets/GameSprite.h"
#include "uikit/text/UILabel.h"

namespace ui {

std::string StepGauge::PathOf(const char* asset) {
    return framework::AssetPaths::BundlePathMapped(kBundle, asset, kFolder);
}

void StepGauge::Build() {
    engine::GameObject* go = gameObject();
    icon = UIFactory::CreateSprite(go, PathOf(kIconActive), -94, 5, 0, 47, 35);
    icon->SetLocalPosition(-94, 5.3f, 0);
    icon->SetDepth(depth);
    icon->gameObject()->SetName("GaugeIcon");
    label = UIFactory::CreateLabel(go, caption, -50, -3, 100, 30, 20);
    // With the pivot on the right, a longer caption grows leftwards, away from the icon.
    label->SetPivot(uikit::UIElementPivot::Right);
    label->SetDepth(depth);
    label->transform()->SetLocalPosition(engine::Vector3(-130, 5, 0));
    label->SetEffectStyle(uikit::UILabel::Effect::None);
    label->gameObject()->SetName("GaugeCaption");
    label->SetColor(engine::Color(0, 0, 0, 1));
    background = UIFactory::CreateSprite(go, PathOf(kBarBackground), 20, 4, 0, 162, 27);
    background->SetLocalPosition(20, 4.3f, 0);
    background->gameObject()->SetName("GaugeBackground");
    background->SetDepth(depth);
    bar = UIFactory::CreateFillBar(go, PathOf(kBarFill), 20, 4, 158, 23, 0);
    bar->SetPosition(20, 4.3f, 0);
    bar->gameObject()->SetName("GaugeFill");
    bar->SetFillDirection(0);
    bar->SetFillAmount(fraction);
    bar->SetDepth(depth);
    // Moves nothing, but derives steps and the look from a fraction set before the build.
    Step(0);
}

void StepGauge::Step(int32_t delta) {
    // The position is read back from fraction, not from steps. The small addend keeps the cast
    // from dropping a step when the product lands just under a whole number: 0.6 gives 3, and a
    // delta of 1 makes 4.
    int32_t n = int32_t(fraction * float(kSteps) + 1e-4f) + delta;
    // Past the last step the gauge starts again from empty; below empty it
    // stays empty rather than showing a negative fill.
    steps = n > kSteps || n < 0 ? 0 : n;
    SetActiveLook(steps != 0);
    // The factor is one over kSteps, so the two must change together.
    fraction = float(steps) * 0.2f;
    if (bar) bar->SetFillAmount(fraction);
}

void StepGauge::SetActiveLook(bool active) {
    if (!icon) return;
    if (label) {
        label->SetColor(active ? engine::Color(1, 1, 1, 1) : engine::Color(0, 0, 0, 1));
        label->SetEffectStyle(active ? uikit::UILabel::Effect::Shadow : uikit::UILabel::Effect::None);
    }
    icon->SetSpriteName(PathOf(active ? kIconActive : kIconInactive));
}

// After this, Step still counts, but with the bar and icon handles empty it draws nothing.
void StepGauge::Clear() {
    owner = nullptr;
    if (bar) bar->DestroyBar();
    bar = nullptr;
    if (icon) icon->DestroySprite();
    icon = nullptr;
    if (background) background->DestroySprite();
    background = nullptr;
}

}  // namespace ui
