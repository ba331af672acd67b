// A model shown inside a window: moved to the window's layer, so the
// window's camera draws it, and its materials put at a render queue above
// the window's widgets.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "uikit/UITools.h"

namespace ui {

inline void ShowModelOverWidgets(engine::GameObject* model, int layer, int32_t renderQueue) {
    uikit::UITools::SetLayer(model, layer);
    std::vector<engine::Transform*> open{model->transform()};
    while (!open.empty()) {
        engine::Transform* t = open.back();
        open.pop_back();
        if (auto r = t->gameObject()->GetComponent<engine::Renderer>())
            for (const auto& material : r->materials())
                if (material) material->SetRenderQueue(renderQueue);
        for (int i = 0; i < t->childCount(); ++i) open.push_back(t->GetChild(i));
    }
}

}  // namespace ui
