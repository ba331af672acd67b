#include "scene/entity/MapObjectSpawner.h"

#include <array>
#include <memory>

#include "engine/core/Math.h"
#include "scene/SceneNames.h"
#include "ui/util/EntityRegistry.h"

namespace scene {

void MapObjectSpawner::SpawnMarkers() {
    const std::array<engine::Vector2, 3> points{engine::Vector2(2295, 615), engine::Vector2(2115, 705),
                                                engine::Vector2(1925, 826)};
    for (std::size_t i = 0; i < points.size(); ++i) {
        auto data = std::make_shared<PlacedMarkerData>();
        data->EntityId = int64_t(i);
        data->ModelName = names::kMarkerModel;
        data->MapX = int32_t(points[i].x);
        data->MapY = int32_t(points[i].y);
        data->valueA = 3;
        data->valueB = 4;
        ui::EntityRegistry::CreatePlacedMarker(data);
    }
}

void MapObjectSpawner::ClearEntities() { ui::EntityRegistry::RemoveAllExceptKept(); }

}  // namespace scene
