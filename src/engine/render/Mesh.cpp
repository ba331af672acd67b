/*
 * Stores vertex data behind setters that check their input before copying, so a refused call
 * leaves the mesh unchanged. The vertex array sets the length and index range that the other data
 * is checked against, so vertices go in first, then attributes and triangles in either order.
 * Accepted data and Clear raise version_, by which a reader such as SkinnedMeshRenderer notices
 * that what it derived from the mesh is out of date.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Log.h"
#include "engine/io/Assets.h"

namespace engine {

Handle<Mesh> Mesh::Create(std::string name) {
    auto m = std::make_shared<Mesh>();
    m->SetName(std::move(name));
    return Assets::Add(std::move(m));
}

template <class T>
bool Mesh::SetAttribute(std::vector<T>& dst, std::span<const T> src, const char* what) {
    // An empty source passes for any vertex count and removes the attribute.
    if (!src.empty() && src.size() != vertices_.size()) {
        Debug::LogError(std::string("Mesh.") + what +
                        " is out of bounds. The supplied array needs to be the same size as the Mesh.vertices array (" +
                        std::to_string(src.size()) + " for " + std::to_string(vertices_.size()) + " vertices).");
        return false;
    }
    dst.assign(src.begin(), src.end());
    ++version_;
    return true;
}

bool Mesh::SetVertices(std::span<const Vector3> vertices) {
    if (vertices.size() > size_t(kMaxVertices)) {
        Debug::LogError("Mesh.vertices is too large. A mesh may not have more than 65000 vertices (" +
                        std::to_string(vertices.size()) + " given).");
        return false;
    }
    size_t n = vertices.size();
    if (n != vertices_.size()) {
        // Empty attributes stay empty, since absent is a legal state. Going from 4 to 6 vertices
        // keeps four normals and adds two value-initialised ones.
        auto fit = [n](auto& v) {
            if (!v.empty()) v.resize(n);
        };
        fit(uv_);
        fit(colors_);
        fit(normals_);
        fit(tangents_);
        // Compared with n because vertices_ still holds the old array here; with n = 3, an index
        // of 3 drops the whole list.
        for (uint16_t i : indices_) {
            if (i >= n) {
                Debug::LogError(
                    "Mesh.vertices is too small. An index in the triangle list references a vertex "
                    "that is gone; the triangles are dropped.");
                indices_.clear();
                break;
            }
        }
    }
    vertices_.assign(vertices.begin(), vertices.end());
    ++version_;
    RecalculateBounds();
    return true;
}

bool Mesh::SetUV(std::span<const Vector2> uv) { return SetAttribute(uv_, uv, "uv"); }
bool Mesh::SetColors32(std::span<const Color32> colors) { return SetAttribute(colors_, colors, "colors32"); }
bool Mesh::SetNormals(std::span<const Vector3> normals) { return SetAttribute(normals_, normals, "normals"); }
bool Mesh::SetTangents(std::span<const Vector4> tangents) { return SetAttribute(tangents_, tangents, "tangents"); }

std::vector<Color> Mesh::colors() const {
    std::vector<Color> out;
    out.reserve(colors_.size());
    for (const Color32& c : colors_) out.push_back(Color(c));
    return out;
}

bool Mesh::SetColors(std::span<const Color> colors) {
    std::vector<Color32> c;
    c.reserve(colors.size());
    for (const Color& col : colors) c.emplace_back(col);
    return SetAttribute(colors_, std::span<const Color32>(c), "colors");
}

std::vector<int> Mesh::triangles() const { return std::vector<int>(indices_.begin(), indices_.end()); }

bool Mesh::SetTriangles(std::span<const int> triangles) {
    if (triangles.size() % 3 != 0) {
        Debug::LogError("Failed setting triangles. The number of supplied triangle indices must be a multiple of 3.");
        return false;
    }
    // Checked in full before the assign, so one bad index leaves the old list in place. Narrowing
    // to 16 bits then loses nothing, as accepted indices lie below 65000.
    for (int i : triangles) {
        if (i < 0 || size_t(i) >= vertices_.size()) {
            Debug::LogError("Failed setting triangles. Some indices are referencing out of bounds vertices.");
            return false;
        }
    }
    indices_.assign(triangles.begin(), triangles.end());
    ++version_;
    return true;
}

void Mesh::Clear(bool) {
    vertices_.clear();
    uv_.clear();
    colors_.clear();
    normals_.clear();
    tangents_.clear();
    indices_.clear();
    bounds_ = Bounds();
    // Counts on rather than returning to zero, so a reader holding an older number still sees a
    // change.
    ++version_;
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starts from a real vertex, so the box of a mesh far from the origin doesn't reach back to
    // it.
    Vector3 mn = vertices_[0], mx = vertices_[0];
    for (const Vector3& v : vertices_) {
        mn = Vector3::Min(mn, v);
        mx = Vector3::Max(mx, v);
    }
    bounds_.SetMinMax(mn, mx);
}

}  // namespace engine
