// The rasteriser's affine spans that test or write depth, without a soft clip.
#include "engine/render/RasterLoops.h"

namespace engine::raster::kernels {
#if ENGINE_RASTER_SSE2
template FillFn PickSpans<false, true>(int, BlendMode, bool);
#endif
}  // namespace engine::raster::kernels
