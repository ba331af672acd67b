// Meshes: positions, texture coordinates, 8-bit colours, normals, tangents
// and 16-bit triangle indices (one sub-mesh).
//
// Rules, as the original has them:
//   - at most kMaxVertices (65000) vertices: a larger vertex array is
//     refused with an error and the mesh is left as it was;
//   - every other attribute is either empty or exactly as long as the
//     vertex array; a wrong length is refused with an error;
//   - when the vertex count changes, attributes of the old length are
//     resized (kept as far as they go, the rest zero) and triangles that
//     would name a missing vertex are dropped with an error;
//   - triangles come three indices each and name existing vertices, or
//     they are refused with an error.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Mesh final : public Object {
public:
    static constexpr int kMaxVertices = 65000;

    // A new, empty mesh in the asset store.
    static Handle<Mesh> Create(std::string name = "");
    Mesh() : Object("") {}
    Mesh(const Mesh&) = default;

    int vertexCount() const { return int(vertices_.size()); }
    int subMeshCount() const { return 1; }

    const std::vector<Vector3>& vertices() const { return vertices_; }
    bool SetVertices(std::span<const Vector3> vertices);
    const std::vector<Vector2>& uv() const { return uv_; }
    bool SetUV(std::span<const Vector2> uv);
    const std::vector<Color32>& colors32() const { return colors_; }
    bool SetColors32(std::span<const Color32> colors);
    std::vector<Color> colors() const;
    bool SetColors(std::span<const Color> colors);
    const std::vector<Vector3>& normals() const { return normals_; }
    bool SetNormals(std::span<const Vector3> normals);
    const std::vector<Vector4>& tangents() const { return tangents_; }
    bool SetTangents(std::span<const Vector4> tangents);

    std::vector<int> triangles() const;
    bool SetTriangles(std::span<const int> triangles);
    const std::vector<uint16_t>& indices16() const { return indices_; }

    // Empties everything (the original's keepVertexLayout only matters to
    // graphics hardware).
    void Clear(bool keepVertexLayout = true);

    void MarkDynamic() { dynamic_ = true; }
    bool isDynamic() const { return dynamic_; }

    // Local-space box around the vertices; RecalculateBounds refreshes it
    // (setting vertices does too, as in the original).
    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& b) { bounds_ = b; }
    void RecalculateBounds();

    int hideFlags() const { return hideFlags_; }
    void SetHideFlags(int flags) { hideFlags_ = flags; }

    // For the renderer: a count that grows with every change of the
    // vertices, their attributes or the triangles.
    uint32_t version() const { return version_; }

private:
    template <class T>
    bool SetAttribute(std::vector<T>& dst, std::span<const T> src, const char* what);

    std::vector<Vector3> vertices_;
    std::vector<Vector2> uv_;
    std::vector<Color32> colors_;
    std::vector<Vector3> normals_;
    std::vector<Vector4> tangents_;
    std::vector<uint16_t> indices_;
    Bounds bounds_;
    bool dynamic_ = false;
    int hideFlags_ = 0;
    uint32_t version_ = 0;
};

}  // namespace engine
