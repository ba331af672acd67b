// What the debug window installs: its test buttons' targets in the scene
// (a test object placed next to the own character, the unused assets
// collected, a walk and the action indicator at a point).
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/io/Resources.h"
#include "features/debug/DebugNames.h"
#include "features/debug/DebugWindow.h"
#include "features/debug/LogCatcher.h"
#include "features/debug/SceneTreeViewer.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Services.h"
#include "scene/dev/DeveloperTools.h"
#include "scene/entity/MapObjectSpawner.h"
#include "scene/main/MainScene.h"
#include "scene/services/ActionIndicator.h"
#include "scene/services/NumberSprites.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/GameObjectUtil.h"

namespace features {

namespace {

namespace n = names;
using framework::EntityKind;

const std::shared_ptr<framework::LocalPlayerData>& Own() { return framework::DataManager::Instance().LocalPlayer; }

class DebugTargets final : public IDebugCommandTargets {
public:
    bool SpawnTestObject(int64_t id) override {
        const auto& own = Own();
        if (!own) {
            engine::Debug::LogWarning("debug: no local player to place a test object by");
            return false;
        }
        auto data = std::make_shared<scene::PlacedObjectData>();
        data->EntityId = id;
        data->Kind = EntityKind::Kind2049;
        data->KindText = n::kDebugSpawnKindText;
        data->ModelName = n::kDebugSpawnModel;
        data->MapX = own->MapX;
        data->MapY = own->MapY;
        ui::EntityRegistry::CreatePlacedModel(data);
        return true;
    }
    void Collect() override { engine::Resources::UnloadUnusedAssets(); }
    void WalkTo(int32_t x, int32_t y) override {
        if (scene::MainScene* main = scene::MainScene::Current()) main->WalkLocalPlayerTo(float(x), float(y));
    }
    void ShowIndicator(float x, float y) override { scene::ActionIndicator::Instance().ShowAt(true, x, y); }
};

// The developer commands' frame-rate and memory monitor and the scene tree
// viewer.
class DeveloperCommandTargets final : public scene::IDeveloperCommandTargets {
public:
    void ShowDeviceInfo() override {
        if (auto* monitor = engine::Service<IPerformanceMonitorView>::Find())
            monitor->ShowMonitor();
        else
            engine::Debug::LogWarning("debug: no performance monitor to show");
    }
    void AddDeveloperComponent() override { SceneTreeViewer::Add(ui::GameObjectUtil::FindCached3()); }
};

// The scene's failure lines go to the catcher's list.
class CatcherLog final : public scene::ICatcherLog {
public:
    void Log(const std::string& line) override { LogCatcher::Log(line); }
};

// The framework's decoding failures go to the catcher's list.
class ScreenLog final : public framework::IScreenLog {
public:
    void Log(const std::string& line) override { LogCatcher::Log(line); }
};

}  // namespace

void InstallDebugServices() {
    static ScreenLog screenLog;
    if (!engine::Service<framework::IScreenLog>::Installed())
        engine::Service<framework::IScreenLog>::Install(&screenLog);
    static CatcherLog catcherLog;
    if (!engine::Service<scene::ICatcherLog>::Installed()) engine::Service<scene::ICatcherLog>::Install(&catcherLog);
    static DeveloperCommandTargets developerTargets;
    if (!engine::Service<scene::IDeveloperCommandTargets>::Installed())
        engine::Service<scene::IDeveloperCommandTargets>::Install(&developerTargets);
    static DebugTargets targets;
    if (!engine::Service<IDebugCommandTargets>::Installed()) engine::Service<IDebugCommandTargets>::Install(&targets);
}

}  // namespace features
