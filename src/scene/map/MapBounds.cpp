/*
 * Derives the static rectangles from the parsed map's size and the scene's view size, so a changed
 * view size shows only after the setters run again.
 */
#include "scene/map/MapBounds.h"

#include "framework/data/SceneMath.h"
#include "scene/map/MapData.h"

namespace scene {

void MapBounds::SetFromMap(const SceneSetupHelper* data) {
    if (!data) return;
    const int32_t vw = framework::SceneMath::ViewWidth, vh = framework::SceneMath::ViewHeight;
    mapRect.width = float(data->mapWidth);
    mapRect.height = float(data->mapHeight);
    cameraRect.SetXMin(float((vw + 1) / 2));
    cameraRect.SetYMin(float(vh / 2 + 100));
    // Needs the minimums set above. A 1280 x 720 view on a 4000 x 3000 map gives x from 640 to
    // 3360 and y from 460 to 2740.
    cameraRect.SetXMax(mapRect.width - cameraRect.xMin());
    cameraRect.SetYMax(mapRect.height - cameraRect.yMin() + 200);
}

void MapBounds::SetView(float x, float y) {
    const int32_t vw = framework::SceneMath::ViewWidth, vh = framework::SceneMath::ViewHeight;
    const float m = float(Margin);
    paddedViewRect = engine::Rect(x - m, y - m, float(vw + 2 * Margin), float(vh + 2 * Margin));
    viewRect = engine::Rect(x, y, float(vw), float(vh));
}

void MapBounds::Reset() { mapRect = paddedViewRect = viewRect = cameraRect = engine::Rect(); }

}  // namespace scene
