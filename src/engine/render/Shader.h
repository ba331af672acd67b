// Shaders: named descriptions of how the rasteriser draws (blend mode, soft
// clip levels, culling, depth, default render queue). Shader::Find looks one
// up by name; none is made on a miss.
//
// Every shader declares the properties "_MainTex" (texture, with offset and
// scale) and "_Color" (white); the clip shaders also use the clip
// properties below. A pixel is  texture * vertex colour * _Color, then the
// soft clip factor (Raster.h), then blending.
//
// The UI kit's shaders (names fixed here, the kit builds its look-ups from
// these parts):
//   "UI/Colored"                       default UI shader, alpha blended
//   "Hidden/UI/Colored 1" .. " 4"      its soft-clip variants for 1..4 nested
//                                      clipping panels (prefix "Hidden/", then
//                                      the base name, separator " ", count)
//   "UI/Colored (SoftClip)"            the legacy single-level variant
//   "UI/Premultiplied Colored"         premultiplied alpha (marker text
//                                      "Premultiplied"), with the same
//                                      "Hidden/... 1..4" and "(SoftClip)" variants
// Others: "Unlit/Texture" (opaque, queue 2000, back faces culled, depth
// written), "Unlit/Transparent" (alpha, queue 3000), "Unlit/Additive"
// (additive, queue 3000), "Sprites/Default" (the
// sprite renderer's, alpha).
// "Hidden/Depth Mask" (kDepthMask) draws no colour at all, only its depth,
// whatever lies there (no depth test): what is drawn after it with a depth
// test and lies behind it is kept off its area, which so stays as it was.
// Greyscale ones (ShaderDesc::greyscale), for things shown as unavailable:
// "Unlit/Transparent Colored Grey" (the UI shader's look in grey) and
// "Unlit/Texture Grey" (a model's: queue 2000, back faces culled, depth
// written, alpha kept).
//
// Clip properties (vectors), for level i = 0..3:
//   ClipRangeName(i) = "_ClipRange<i>": (-cx / hw, -cy / hh, 1 / hw, 1 / hh), the
//                      clip window's centre (cx, cy) and half size (hw, hh) in
//                      the mesh's space turned into a transform to clip space
//   ClipArgsName(i)  = "_ClipArgs<i>": (hw / softness x, hh / softness y, sin a, cos a)
// The legacy variant reads its one level from the main texture's offset
// (-cx / hw, -cy / hh) and scale (1 / hw, 1 / hh), and its sharpness from
// the vector "_ClipSharpness" (x, y); its texture coordinates are used as
// they come (without offset and scale).
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/render/RenderTypes.h"

namespace engine {

struct ShaderDesc {
    BlendMode blend = BlendMode::Alpha;
    int clipLevels = 0;       // soft clip levels the shader applies (0..4)
    bool legacyClip = false;  // one level, read from the main texture's offset and scale
    int renderQueue = 3000;   // 2000 opaque geometry, 3000 transparent
    CullMode cull = CullMode::Off;
    bool depthTest = true;
    bool depthWrite = false;
    // Draws in shades of grey: the texture, the vertex colours and _Color
    // each count by their luminance (0.299 r + 0.587 g + 0.114 b).
    bool greyscale = false;
    // false: no colour is written, only depth (a mask).
    bool colorWrite = true;
};

class Shader final : public Object {
public:
    // The shader of that name, or none.
    static Handle<Shader> Find(std::string_view name);
    // Adds (or redefines) a shader; returns it.
    static Handle<Shader> Register(std::string name, const ShaderDesc& desc);

    static constexpr const char* kDefaultUI = "UI/Colored";
    static constexpr const char* kPremultipliedUI = "UI/Premultiplied Colored";
    static constexpr const char* kGreyUI = "Unlit/Transparent Colored Grey";
    static constexpr const char* kGreyModel = "Unlit/Texture Grey";
    static constexpr const char* kDepthMask = "Hidden/Depth Mask";
    static constexpr const char* kClipPrefix = "Hidden/";
    static constexpr const char* kClipSeparator = " ";
    static constexpr const char* kLegacyClipSuffix = " (SoftClip)";
    static constexpr const char* kPremultipliedMarker = "Premultiplied";
    static constexpr int kMaxClipLevels = 4;
    static const char* ClipRangeName(int level);  // "_ClipRange0".."_ClipRange3"; null out of range
    static const char* ClipArgsName(int level);   // "_ClipArgs0".."_ClipArgs3"
    static constexpr const char* kClipSharpnessName = "_ClipSharpness";

    const ShaderDesc& desc() const { return desc_; }
    BlendMode blendMode() const { return desc_.blend; }
    int clipLevels() const { return desc_.clipLevels; }
    bool legacyClip() const { return desc_.legacyClip; }
    int renderQueue() const { return desc_.renderQueue; }
    // Whether the shader declares a property (every shader has _MainTex and
    // _Color; clip shaders their clip properties).
    bool HasProperty(std::string_view name) const;

    Shader(std::string name, const ShaderDesc& desc);

private:
    friend class ShaderRegistryAccess;
    ShaderDesc desc_;
};

}  // namespace engine
