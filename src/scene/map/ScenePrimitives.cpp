/*
 * Builds textured quads that share one mesh, created on first use, while each object gets its own
 * material so that setting one quad's texture leaves the others unchanged.
 */
#include "scene/map/ScenePrimitives.h"

#include <array>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace scene {

engine::Handle<engine::GameObject> ScenePrimitives::CreateQuad(const std::string& name, const std::string& shader) {
    static engine::Handle<engine::Mesh> mesh;
    if (!mesh) {
        mesh = engine::Mesh::Create("Quad");
        const std::array<engine::Vector3, 4> v{engine::Vector3(-0.5f, -0.5f, 0), engine::Vector3(0.5f, -0.5f, 0),
                                               engine::Vector3(-0.5f, 0.5f, 0), engine::Vector3(0.5f, 0.5f, 0)};
        const std::array<engine::Vector2, 4> uv{engine::Vector2(0, 0), engine::Vector2(1, 0), engine::Vector2(0, 1),
                                                engine::Vector2(1, 1)};
        const std::array<engine::Vector3, 4> n{engine::Vector3(0, 0, -1), engine::Vector3(0, 0, -1),
                                               engine::Vector3(0, 0, -1), engine::Vector3(0, 0, -1)};
        // Both triangles share the diagonal from corner 0 to corner 3 and run clockwise when seen
        // from -z, with x right and y up, which agrees with the normals.
        const std::array<int, 6> tris{0, 3, 1, 3, 0, 2};
        mesh->SetVertices(v);
        mesh->SetUV(uv);
        mesh->SetNormals(n);
        mesh->SetTriangles(tris);
    }
    auto go = engine::GameObject::Create(name);
    // The mesh is shared, so editing its vertices would change every quad; size belongs in the
    // transform.
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    auto renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->SetMaterial(engine::Material::Create(engine::Shader::Find(shader)));
    return go;
}

}  // namespace scene
