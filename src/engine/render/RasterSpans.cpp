// The rasteriser's affine spans without a soft clip.
#include "engine/render/RasterLoops.h"

namespace engine::raster::kernels {
#if ENGINE_RASTER_SSE2
template FillFn PickSpans<false, false>(int, BlendMode, bool);
#endif
}  // namespace engine::raster::kernels
