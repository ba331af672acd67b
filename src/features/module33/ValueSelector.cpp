/*
 * Keeps a list of texts and an index into it, and shows the indexed text on a label between two
 * arrow buttons. Create stores the list before Build makes the widgets, because Build ends by
 * showing the current value. Clicks go through OnArrow to Step, and both Step and SetValue change
 * the index and then refresh the label.
 */
#include "features/module33/ValueSelector.h"

#include <algorithm>

#include "engine/core/Reflection.h"
#include "engine/scene/Transform.h"
#include "ui/UIFactory.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace features {

engine::Handle<ValueSelector> ValueSelector::Create(engine::GameObject* parent, std::vector<std::string> values,
                                                    float x, float y, float z) {
    auto selector = ui::UIFactory::AddChildComponent<ValueSelector>(parent, x, y, z);
    selector->values = std::move(values);
    selector->Build();
    return selector;
}

void ValueSelector::RegisterType() { engine::Class<ValueSelector>("ValueSelector").Base<engine::MonoBehaviour>(); }

void ValueSelector::Build() {
    engine::GameObject* go = gameObject();
    bar = ui::UIFactory::CreateButton(go, kBarSprite, 0, 0);
    label = ui::UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
    label->SetPivot(uikit::UIElementPivot::Center);
    // Both arrows share this handler, and OnArrow tells them apart by object name, so the previous
    // arrow has to keep kPreviousName.
    auto handler = uikit::UIObjectEventHandler::Callback(this, &ValueSelector::OnArrow);
    previous = ui::UIFactory::CreateButton(go, kArrowSprite, 0, 0, handler);
    previous->gameObject()->SetName(kPreviousName);
    previous->transform()->SetLocalEulerAngles(engine::Vector3(0, 0, -90));
    next = ui::UIFactory::CreateButton(go, kArrowSprite, 0, 0, handler);
    next->gameObject()->SetName(kNextName);
    next->transform()->SetLocalEulerAngles(engine::Vector3(0, 0, 90));
    SetSize(width_, height_);
    ShowValue();
}

std::string ValueSelector::GetValue() const {
    if (values.empty()) return "";
    // The index is a public field and may lie outside the list; with three values, an index of 7
    // reads the last one.
    return values[std::clamp(index, 0, int32_t(values.size()) - 1)];
}

void ValueSelector::SetValue(const std::string& value) {
    auto it = std::find(values.begin(), values.end(), value);
    if (it == values.end()) return;
    index = int32_t(it - values.begin());
    ShowValue();
}

void ValueSelector::Step(int32_t by) {
    if (values.empty()) return;
    const int32_t n = int32_t(values.size());
    // The added n keeps the remainder from going negative: with three values, stepping by -1 from
    // 0 gives (-1 + 3) % 3 = 2, and by 1 from 2 gives 0.
    index = ((index + by) % n + n) % n;
    ShowValue();
}

void ValueSelector::SetSize(int32_t width, int32_t height) {
    width_ = width;
    height_ = height;
    if (bar) bar->SetDimensions(width, height);
    if (previous) previous->transform()->SetLocalPosition(engine::Vector3(-float(width) / 2 - 12, 0, 0));
    if (next) next->transform()->SetLocalPosition(engine::Vector3(float(width) / 2 + 12, 0, 0));
}

void ValueSelector::SetDepth(int32_t depth) {
    if (bar) bar->SetDepth(depth);
    if (label) label->SetDepth(depth + 1);
    if (previous) previous->SetDepth(depth + 1);
    if (next) next->SetDepth(depth + 1);
}

void ValueSelector::ShowValue() {
    if (label) label->SetText(GetValue());
}

void ValueSelector::OnArrow(engine::GameObject* clicked) {
    if (!clicked) return;
    Step(clicked->name() == kPreviousName ? -1 : 1);
}

}  // namespace features
