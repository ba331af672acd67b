#include "scene/util/GameObjectUtil.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Transform.h"

namespace scene {

void GameObjectUtil::RefreshShaders(engine::Transform* root, bool log) {
    if (engine::Application::platform() != engine::RuntimePlatform::WindowsEditor) return;
    if (!root) return;
    for (int i = 0; i < root->childCount(); ++i) {
        engine::Transform* child = root->GetChild(i);
        auto renderer = child->gameObject()->GetComponent<engine::Renderer>();
        if (renderer && renderer->material()) {
            for (std::size_t j = 0; j < renderer->materials().size(); ++j) {
                engine::Handle<engine::Material> material = renderer->materials()[j];
                if (!material || !material->shader()) continue;
                const std::string name = material->shader()->name();
                engine::Handle<engine::Shader> found = engine::Shader::Find(name);
                if (log) engine::Debug::Log(name + " " + (found ? found->name() : std::string("(none)")));
                material->SetShader(found);
            }
        }
        RefreshShaders(child, false);
    }
}

}  // namespace scene
