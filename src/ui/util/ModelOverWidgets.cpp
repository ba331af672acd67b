// A model kept drawn just over one widget of its window.
#include "ui/util/ModelOverWidgets.h"

#include "uikit/UIDrawCall.h"

namespace ui {

ModelOverWidget* ModelOverWidget::Attach(engine::GameObject* model, uikit::UIElement* widget) {
    if (model == nullptr || widget == nullptr) return nullptr;
    uikit::UITools::SetLayer(model, widget->gameObject()->layer());
    auto keeper = model->GetComponent<ModelOverWidget>();
    if (!keeper) keeper = model->AddComponent<ModelOverWidget>();
    keeper->widget = engine::Handle<uikit::UIElement>(widget);
    keeper->queue_ = INT_MIN;
    keeper->order_ = INT_MIN;
    keeper->LateUpdate();
    return keeper.get();
}

ModelOverWidget* ModelOverWidget::AttachOverWindow(engine::GameObject* model, engine::GameObject* root) {
    if (model == nullptr || root == nullptr) return nullptr;
    uikit::UIElement* top = nullptr;
    for (const auto& element : root->GetComponentsInChildren<uikit::UIElement>()) {
        if (!element || element->gameObject() == nullptr) continue;
        // The model's own widgets (none in an effect) do not count.
        if (element->transform()->IsChildOf(model->transform())) continue;
        if (top == nullptr || element->GetDepth() > top->GetDepth()) top = element.get();
    }
    return Attach(model, top);
}

// The panels give their draw calls their queues in their own late update,
// which the frame runs before this one (the panels are older than the
// model); a widget not drawn yet leaves the model as it is.
void ModelOverWidget::LateUpdate() {
    uikit::UIElement* w = widget.get();
    if (w == nullptr) return;
    uikit::UIDrawCall* drawCall = w->drawCall.get();
    if (drawCall == nullptr) return;
    const int queue = drawCall->GetFinalRenderQueue();
    const int order = drawCall->GetSortingOrder() + 1;
    if (queue == queue_ && order == order_) return;
    queue_ = queue;
    order_ = order;
    ForEachRendererUnder(gameObject(), [&](engine::Renderer& r) {
        r.SetSortingOrder(order);
        for (const auto& material : r.materials())
            if (material) material->SetRenderQueue(queue);
    });
}

}  // namespace ui
