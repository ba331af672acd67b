// The rasteriser's per-pixel reference path, for every texture kind, blend
// mode and clip.
#include "engine/render/RasterLoops.h"

namespace engine::raster::kernels {

// Turns run-time draw state into a pointer to one FillTriangle instantiation, so the pixel loop
// tests none of it per pixel. PickFill fixes the texture kind, PickBlend the blend mode, Pick the
// two flags.
template <int Tex, BlendMode Blend>
FillFn Pick(bool clip, bool general) {
    // With general false the loop compiles without depth, the 1/w divide and varying colour, so a
    // triangle needing one of them must pass true.
    if (clip) return general ? &FillTriangle<Tex, Blend, true, true> : &FillTriangle<Tex, Blend, true, false>;
    return general ? &FillTriangle<Tex, Blend, false, true> : &FillTriangle<Tex, Blend, false, false>;
}

template <int Tex>
FillFn PickBlend(BlendMode b, bool clip, bool general) {
    switch (b) {
        case BlendMode::Opaque:
            return Pick<Tex, BlendMode::Opaque>(clip, general);
        case BlendMode::Premultiplied:
            return Pick<Tex, BlendMode::Premultiplied>(clip, general);
        case BlendMode::Additive:
            return Pick<Tex, BlendMode::Additive>(clip, general);
        default:
            return Pick<Tex, BlendMode::Alpha>(clip, general);
    }
}

FillFn PickFill(int tex, BlendMode b, bool clip, bool general) {
    if (tex == 1) return PickBlend<1>(b, clip, general);
    if (tex == 2) return PickBlend<2>(b, clip, general);
    if (tex == (1 | kAlphaTexels)) return PickBlend<1 | kAlphaTexels>(b, clip, general);
    if (tex == (2 | kAlphaTexels)) return PickBlend<2 | kAlphaTexels>(b, clip, general);
    // Kind 0 and unlisted values, such as a bare kAlphaTexels (4), sample as white.
    return PickBlend<0>(b, clip, general);
}

}  // namespace engine::raster::kernels
