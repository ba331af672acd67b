// The rasteriser's affine spans under a soft clip.
#include "engine/render/RasterLoops.h"

namespace engine::raster::kernels {
#if ENGINE_RASTER_SSE2
template FillFn PickSpans<true, false>(int, BlendMode, bool);
#endif
}  // namespace engine::raster::kernels
