// A model shown inside a window: moved to the window's layer, so the
// window's camera draws it, and its materials put at a render queue above
// the window's widgets.
//
// ModelOverWidget keeps a model drawn just over one widget instead: each
// frame the model takes the render queue of the widget's draw call and a
// sorting order one above it, so it is drawn right after that draw call
// and before every later one; the widgets drawn after it and every window
// opened over this one cover the model.
#pragma once

#include <climits>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "uikit/UIElement.h"
#include "uikit/UITools.h"

namespace ui {

// Calls `fn` with each renderer of `model` and of its children.
template <typename Fn>
void ForEachRendererUnder(engine::GameObject* model, Fn&& fn) {
    std::vector<engine::Transform*> open{model->transform()};
    while (!open.empty()) {
        engine::Transform* t = open.back();
        open.pop_back();
        if (auto r = t->gameObject()->GetComponent<engine::Renderer>()) fn(*r);
        for (int i = 0; i < t->childCount(); ++i) open.push_back(t->GetChild(i));
    }
}

inline void ShowModelOverWidgets(engine::GameObject* model, int layer, int32_t renderQueue) {
    uikit::UITools::SetLayer(model, layer);
    ForEachRendererUnder(model, [&](engine::Renderer& r) {
        for (const auto& material : r.materials())
            if (material) material->SetRenderQueue(renderQueue);
    });
}

class ModelOverWidget : public engine::MonoBehaviour {
public:
    // Puts `model` on `widget`'s layer and keeps it drawn over the widget
    // from now on (the component is added to the model).
    static ModelOverWidget* Attach(engine::GameObject* model, uikit::UIElement* widget);
    // Attach over the deepest widget under `root` (a window's content): the
    // model is drawn over the window's widgets and under the windows
    // opened over it. Nothing without a widget under `root`.
    static ModelOverWidget* AttachOverWindow(engine::GameObject* model, engine::GameObject* root);

    engine::Handle<uikit::UIElement> widget;

    void LateUpdate() override;

private:
    int queue_ = INT_MIN;
    int order_ = INT_MIN;
};

}  // namespace ui
