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
    if (verts.size == 0) return;
    // Copied in one step, then moved in place (Matrix4x4::MultiplyPoint3x4's
    // sums, in its order, without a call per vertex).
    panelVerts.AddRange(verts.buffer.data(), verts.size);
    for (Vector3& p : panelVerts) {
        const float x = p.x, y = p.y, z = p.z;
        p = Vector3(m.m00 * x + m.m01 * y + m.m02 * z + m.m03, m.m10 * x + m.m11 * y + m.m12 * z + m.m13,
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
