/*
 * Builds the sphere and cube meshes in code and assembles game objects from them. The mesh makers
 * fill a Builder with vertices, normals and texture coordinates, let it fix the winding of each
 * triangle, then copy the arrays into a Mesh. CreatePrimitive attaches that mesh, a material and a
 * collider to a new object. Meshes and material sit in function-level statics, so a change made
 * through one object's shared mesh or material shows on the others too.
 */
#include "engine/render/Primitives.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Physics.h"

namespace engine {

namespace {

constexpr int kSphereSegments = 24;  // around the axis
constexpr int kSphereRings = 16;     // pole to pole

struct Builder {
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;

    // A triangle whose front faces outward (away from the origin).
    void Triangle(int a, int b, int c) {
        // The cross product gives the facing and its dot with the centroid tells outward from
        // inward, so callers may pass corners in either order. This holds only for shapes that
        // enclose the origin, and the three vertices must already be in the list.
        const Vector3 n =
            Vector3::Cross(vertices[size_t(b)] - vertices[size_t(a)], vertices[size_t(c)] - vertices[size_t(a)]);
        const Vector3 centre = (vertices[size_t(a)] + vertices[size_t(b)] + vertices[size_t(c)]) * (1.0f / 3);
        if (Vector3::Dot(n, centre) < 0) std::swap(b, c);
        triangles.insert(triangles.end(), {a, b, c});
    }

    Handle<Mesh> Make(const char* name) {
        Handle<Mesh> mesh = Mesh::Create(name);
        mesh->SetVertices(vertices);
        mesh->SetNormals(normals);
        mesh->SetUV(uv);
        mesh->SetTriangles(triangles);
        return mesh;
    }
};

Handle<Mesh> MakeSphere() {
    Builder b;
    for (int ring = 0; ring <= kSphereRings; ++ring) {
        const float theta = std::numbers::pi_v<float> * float(ring) / kSphereRings;
        // The last column repeats the first one's position with u = 1 instead of 0; without it the
        // final strip would run the texture backwards across its whole width.
        for (int seg = 0; seg <= kSphereSegments; ++seg) {
            const float phi = 2 * std::numbers::pi_v<float> * float(seg) / kSphereSegments;
            const Vector3 n(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
            b.vertices.push_back(n * 0.5f);
            b.normals.push_back(n);
            b.uv.emplace_back(float(seg) / kSphereSegments, 1 - float(ring) / kSphereRings);
        }
    }
    // Vertices per ring, seam column included: 25, so vertex (ring 2, seg 3) is at 53 and the one
    // below it at 78.
    const int row = kSphereSegments + 1;
    for (int ring = 0; ring < kSphereRings; ++ring)
        for (int seg = 0; seg < kSphereSegments; ++seg) {
            const int a = ring * row + seg, c = a + row;
            // All vertices of a pole ring coincide, so this triangle would have no area there.
            if (ring > 0) b.Triangle(a, a + 1, c);                     // none at the top pole
            if (ring < kSphereRings - 1) b.Triangle(a + 1, c + 1, c);  // none at the bottom one
        }
    return b.Make("Sphere");
}

Handle<Mesh> MakeCube() {
    Builder b;
    // Each face: its normal and two edges u, v across it.
    const Vector3 faces[6][3] = {
        {Vector3(0, 0, -1), Vector3(1, 0, 0), Vector3(0, 1, 0)},
        {Vector3(0, 0, 1), Vector3(-1, 0, 0), Vector3(0, 1, 0)},
        {Vector3(1, 0, 0), Vector3(0, 0, 1), Vector3(0, 1, 0)},
        {Vector3(-1, 0, 0), Vector3(0, 0, -1), Vector3(0, 1, 0)},
        {Vector3(0, 1, 0), Vector3(1, 0, 0), Vector3(0, 0, 1)},
        {Vector3(0, -1, 0), Vector3(1, 0, 0), Vector3(0, 0, -1)},
    };
    for (const auto& f : faces) {
        // Corners are not shared between faces, since each face needs its own flat normal: 24
        // vertices in all.
        const int base = int(b.vertices.size());
        const Vector3 c = f[0] * 0.5f, u = f[1] * 0.5f, v = f[2] * 0.5f;
        const Vector3 corners[4] = {c - u - v, c + u - v, c - u + v, c + u + v};
        const Vector2 uvs[4] = {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)};
        for (int i = 0; i < 4; ++i) {
            b.vertices.push_back(corners[i]);
            b.normals.push_back(f[0]);
            b.uv.push_back(uvs[i]);
        }
        b.Triangle(base, base + 3, base + 1);
        b.Triangle(base + 3, base, base + 2);
    }
    return b.Make("Cube");
}

Handle<Material> DefaultMaterial() {
    static Handle<Material> material;
    if (!material) {
        material = Material::Create(Shader::Find("Unlit/Texture"));
        material->SetName("Default-Material");
    }
    return material;
}

}  // namespace

Handle<Mesh> PrimitiveMesh(PrimitiveType type) {
    static Handle<Mesh> sphere, cube;
    Handle<Mesh>& mesh = type == PrimitiveType::Sphere ? sphere : cube;
    // Built on first use; a type other than Sphere gets the cube.
    if (!mesh) mesh = type == PrimitiveType::Sphere ? MakeSphere() : MakeCube();
    return mesh;
}

Handle<GameObject> CreatePrimitive(PrimitiveType type) {
    const bool sphere = type == PrimitiveType::Sphere;
    Handle<GameObject> go = GameObject::Create(sphere ? "Sphere" : "Cube");
    go->AddComponent<MeshFilter>()->SetSharedMesh(PrimitiveMesh(type));
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(DefaultMaterial());
    // The collider keeps its own default size; nothing here derives it from the mesh, so resizing
    // a shape above means setting it too.
    if (sphere)
        go->AddComponent<SphereCollider>();
    else
        go->AddComponent<BoxCollider>();
    return go;
}

}  // namespace engine
