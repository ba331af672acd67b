/*
 * Turns a value and its maximum into a bar width, and hides a bar whose width comes out as zero.
 * Both setters store their numbers before they lay the bar out, so the values outlive a missing
 * sprite and SyncBars can replay them. Start decides where the sprites come from: it creates the
 * first bar, or looks both bars up by name among the children.
 */
#include "scene/entity/BarPairWidget.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "scene/entity/EntityNames.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "uikit/UIAtlasSprite.h"

namespace scene {

void BarPairWidget::Start() {
    engine::GameObject* root = gameObject();
    if (build) {
        root->SetName(entity_names::kBarPairName);
        if (auto back = ui::UIFactory::CreateButton(root, entity_names::kBarPairBackSprite, 0, 0))
            back->gameObject()->SetName(entity_names::kBarPairBackName);
        firstBar = ui::UIFactory::CreateButton(root, entity_names::kBarPairFirstSprite, 0, 0, nullptr,
                                               ui::UIAssets::GetAtlasB());
        if (firstBar) {
            firstBar->SetDimensions(68, 13);
            firstBar->gameObject()->SetName(entity_names::kBarPairFirstSprite);
            firstBar->SetPivot(0);
            firstBar->transform()->SetLocalPosition(engine::Vector3(-4, 7, 1));
            firstBar->SetDepth(-1);
        }
        // A value set before the bar was built shows now.
        if (hasFirst_) Apply(firstBar.get(), first_, firstMaximum_, firstFullWidth);
        return;
    }
    if (auto* t = root->transform()->Find(entity_names::kBarPairFirstSprite))
        firstBar = t->gameObject()->GetComponent<uikit::UIAtlasSprite>();
    if (auto* t = root->transform()->Find(entity_names::kBarPairSecondName))
        secondBar = t->gameObject()->GetComponent<uikit::UIAtlasSprite>();
}

// The cap works from above only: 30 of 120 at full width 68 gives 0.25 * 68 = 17, and 200 of 120
// gives 68.
float BarPairWidget::WidthFor(double current, double maximum, int32_t fullWidth) {
    double ratio;
    if (maximum == 0)
        ratio = current > 0 ? 1.0 : 0.0;  // no 0 / 0 and no -infinity for an empty maximum
    else
        ratio = std::min(current / maximum, 1.0);
    return float(ratio * fullWidth);
}

void BarPairWidget::Apply(uikit::UIAtlasSprite* bar, double current, double maximum, int32_t fullWidth) {
    if (!bar) return;
    const float width = WidthFor(current, maximum, fullWidth);
    // Shared by both bars, so it holds the width of whichever was laid out last.
    lastWidth = width;
    engine::GameObject* go = bar->gameObject();
    if (!go) return;
    if (width != 0) {
        go->SetActive(true);
        // The fraction is cut off, so 28.3 becomes 28 units; the height stays as it was.
        bar->SetDimensions(int32_t(width), bar->GetHeight());
    } else {
        go->SetActive(false);
    }
}

void BarPairWidget::SetFirst(int32_t current, int32_t maximum) {
    first_ = double(current);
    firstMaximum_ = double(maximum);
    hasFirst_ = true;
    Apply(firstBar.get(), first_, firstMaximum_, firstFullWidth);
}

void BarPairWidget::SetSecond(int64_t current, int64_t maximum) {
    second_ = double(current);
    secondMaximum_ = double(maximum);
    hasSecond_ = true;
    Apply(secondBar.get(), second_, secondMaximum_, secondFullWidth);
}

void BarPairWidget::SyncBars(bool) {
    if (hasFirst_) Apply(firstBar.get(), first_, firstMaximum_, firstFullWidth);
    if (hasSecond_) Apply(secondBar.get(), second_, secondMaximum_, secondFullWidth);
}

void BarPairWidget::SetFull() {
    if (!firstBar) return;
    // The second bar takes over the first one's height. The stored values are not touched, so the
    // next SyncBars lays the bars out by value again.
    const int32_t height = firstBar->GetHeight();
    firstBar->SetDimensions(70, height);
    if (secondBar) secondBar->SetDimensions(75, height);
}

}  // namespace scene
