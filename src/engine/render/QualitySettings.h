// The rendering quality switches the client sets (the renderers draw the
// same either way): anisotropic filtering (0 off, 1 per texture, 2 forced)
// and the bone weights per vertex of skinned meshes (1, 2 or 4).
#pragma once

namespace engine {

struct QualitySettings {
    static inline int anisotropicFiltering = 1;
    static inline int blendWeights = 2;
};

}  // namespace engine
