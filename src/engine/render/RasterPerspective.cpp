// The rasteriser's perspective spans.
#include "engine/render/RasterLoops.h"

namespace engine::raster::kernels {
#if ENGINE_RASTER_SSE2

template <int Tex, BlendMode Blend>
FillFn PickPerspVary(bool vary) {
    return vary ? &PerspTriangle<Tex, Blend, true> : &PerspTriangle<Tex, Blend, false>;
}

template <int Tex>
FillFn PickPerspBlend(BlendMode b, bool vary) {
    if (b == BlendMode::Opaque) return PickPerspVary<Tex, BlendMode::Opaque>(vary);
    if (b == BlendMode::Additive) return PickPerspVary<Tex, BlendMode::Additive>(vary);
    return PickPerspVary<Tex, BlendMode::Alpha>(vary);
}

// Perspective triangles without a soft clip, opaque, alpha-blended or
// additive.
FillFn PickPerspFill(int tex, BlendMode b, bool vary) {
    if (tex == 1) return PickPerspBlend<1>(b, vary);
    if (tex == 2) return PickPerspBlend<2>(b, vary);
    return PickPerspBlend<0>(b, vary);
}
#endif  // ENGINE_RASTER_SSE2

}  // namespace engine::raster::kernels
