// Small types shared by the rendering objects (shaders, materials, meshes)
// and the software rasteriser.
#pragma once

namespace engine {

// How a shader's colour meets the frame:
//   Alpha          out = src.rgb * src.a + dst.rgb * (1 - src.a)   (all four channels alike)
//   Premultiplied  out = src + dst * (1 - src.a)                   (src.rgb already carries its alpha)
//   Opaque         out = src
//   Additive       out = src.rgb * src.a + dst.rgb                 (all four channels alike, clamped)
enum class BlendMode { Alpha = 0, Premultiplied = 1, Opaque = 2, Additive = 3 };

// Which triangles a shader leaves out. Front faces wind clockwise on the
// screen (screen y up), as the engine's quads of bottom-left, top-left,
// top-right, bottom-right do.
enum class CullMode { Off = 0, Front = 1, Back = 2 };

// The engine's hide flags (bit values as the original numbers them). The
// stand-in stores them; nothing is saved, so none of them changes behaviour.
struct HideFlags {
    static constexpr int None = 0;
    static constexpr int HideInHierarchy = 1;
    static constexpr int HideInInspector = 2;
    static constexpr int DontSaveInEditor = 4;
    static constexpr int NotEditable = 8;
    static constexpr int DontSaveInBuild = 16;
    static constexpr int DontUnloadUnusedAsset = 32;
    static constexpr int DontSave = 52;
    static constexpr int HideAndDontSave = 61;
};

}  // namespace engine
