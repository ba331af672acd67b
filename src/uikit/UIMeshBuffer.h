// One element's quads, twice: as the element filled them in its own local
// space, and transformed into its panel's space, ready to be appended to a
// draw call. Clearing keeps the storage, so a steady element allocates
// nothing per frame.
#pragma once

#include "engine/core/Math.h"
#include "uikit/UIFastList.h"

namespace uikit {

class UIMeshBuffer {
public:
    UIFastList<engine::Vector3> verts;
    UIFastList<engine::Vector2> uvs;
    UIFastList<engine::Color32> cols;
    UIFastList<engine::Vector3> panelVerts;
    engine::Vector3 panelNormal;
    engine::Vector4 panelTangent;

    bool HasVertices() const { return verts.size > 0; }
    bool HasTransformed() const { return panelVerts.size > 0 && panelVerts.size == verts.size; }
    void Clear();
    // Fills panelVerts, panelNormal and panelTangent from verts.
    void ApplyTransform(const engine::Matrix4x4& elementToPanel);
    // Appends the transformed geometry; n and t may be null.
    void WriteToBuffers(UIFastList<engine::Vector3>& v, UIFastList<engine::Vector2>& u, UIFastList<engine::Color32>& c,
                        UIFastList<engine::Vector3>* n, UIFastList<engine::Vector4>* t) const;
};

}  // namespace uikit
