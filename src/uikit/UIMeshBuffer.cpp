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
    for (int i = 0; i < verts.size; ++i) panelVerts.Add(m.MultiplyPoint3x4(verts.buffer[size_t(i)]));
    panelNormal = m.MultiplyVector(Vector3(0, 0, -1)).normalized();
    Vector3 t = m.MultiplyVector(Vector3(1, 0, 0)).normalized();
    panelTangent = engine::Vector4(t.x, t.y, t.z, -1.0f);
}

void UIMeshBuffer::WriteToBuffers(UIFastList<Vector3>& v, UIFastList<engine::Vector2>& u,
                                  UIFastList<engine::Color32>& c, UIFastList<Vector3>* n,
                                  UIFastList<engine::Vector4>* t) const {
    for (int i = 0; i < panelVerts.size; ++i) {
        v.Add(panelVerts.buffer[size_t(i)]);
        u.Add(uvs.buffer[size_t(i)]);
        c.Add(cols.buffer[size_t(i)]);
        if (n != nullptr) {
            n->Add(panelNormal);
            if (t != nullptr) t->Add(panelTangent);
        }
    }
}

}  // namespace uikit
