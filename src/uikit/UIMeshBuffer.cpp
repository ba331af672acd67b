#include "uikit/UIMeshBuffer.h"

namespace uikit {

using engine::Vector3;

void UIMeshBuffer::Clear() {
    verts.Clear();
    uvs.Clear();
    cols.Clear();
    panelVerts.Clear();
}

void UIMeshBuffer::ApplyTransform(const engine::Matrix4x4& m) {
    panelVerts.Clear();
    const int n = verts.size;
    if (n == 0) return;
    // Room for the copy first (grown as AddRange grows it), then each vertex
    // moved on its way in: Matrix4x4::MultiplyPoint3x4's sums, in its order,
    // without a call per vertex. A matrix that only moves (the usual element
    // below a panel) adds its offset, which gives the same floats.
    if (panelVerts.capacity() < n) {
        panelVerts.AddRange(verts.buffer.data(), n);
        panelVerts.Clear();
    }
    const Vector3* src = verts.buffer.data();
    Vector3* dst = panelVerts.buffer.data();
    const bool moveOnly = m.m00 == 1.0f && m.m11 == 1.0f && m.m22 == 1.0f && m.m01 == 0.0f && m.m02 == 0.0f &&
                          m.m10 == 0.0f && m.m12 == 0.0f && m.m20 == 0.0f && m.m21 == 0.0f;
    panelVerts.size = n;
    if (moveOnly) {
        const float tx = m.m03, ty = m.m13, tz = m.m23;
        for (int i = 0; i < n; ++i) dst[i] = Vector3(src[i].x + tx, src[i].y + ty, src[i].z + tz);
        // The unturned axes, as the general case below works them out.
        panelNormal = Vector3(0, 0, -1);
        panelTangent = engine::Vector4(1, 0, 0, -1);
        return;
    }
    for (int i = 0; i < n; ++i) {
        const float x = src[i].x, y = src[i].y, z = src[i].z;
        dst[i] = Vector3(m.m00 * x + m.m01 * y + m.m02 * z + m.m03, m.m10 * x + m.m11 * y + m.m12 * z + m.m13,
                         m.m20 * x + m.m21 * y + m.m22 * z + m.m23);
    }
    panelNormal = m.MultiplyVector(Vector3(0, 0, -1)).normalized();
    Vector3 t = m.MultiplyVector(Vector3(1, 0, 0)).normalized();
    panelTangent = engine::Vector4(t.x, t.y, t.z, -1.0f);
}

void UIMeshBuffer::WriteToBuffers(UIFastList<Vector3>& v, UIFastList<engine::Vector2>& u,
                                  UIFastList<engine::Color32>& c, UIFastList<Vector3>* n,
                                  UIFastList<engine::Vector4>* t) const {
    const int count = panelVerts.size;
    v.AddRange(panelVerts.buffer.data(), count);
    u.AddRange(uvs.buffer.data(), count);
    c.AddRange(cols.buffer.data(), count);
    if (n != nullptr)
        for (int i = 0; i < count; ++i) {
            n->Add(panelNormal);
            if (t != nullptr) t->Add(panelTangent);
        }
}

}  // namespace uikit
