#include "SceneTestSupport.h"

#include "engine/core/Testing.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/NavMesh.h"
#include "framework/data/SceneMath.h"
#include "framework/resources/ResourceLoader.h"
#include "scene/map/MapBounds.h"
#include "scene/map/MapData.h"
#include "ui/util/WalkGrid.h"

namespace scene::test {

void ResetSceneState() {
    framework::SceneMath::Initialise();
    framework::SceneMath::ViewWidth = 960;
    framework::SceneMath::ViewHeight = 640;
    framework::NavMeshHolder::Instance().Polygons.clear();
    framework::EventChannels::ClearAll();
    framework::ResourceLoader::Instance().Reset();
    MapBounds::Reset();
    MapDataCache::Instance().Clear();
    ui::WalkGrid::grid = nullptr;
}

void StepScene(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine::test::Step(1);
        framework::ResourceLoader::Instance().Tick();
        framework::EventChannels::TickAll();
    }
}

bool StepSceneUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        StepScene(1);
    }
    return done();
}

}  // namespace scene::test
