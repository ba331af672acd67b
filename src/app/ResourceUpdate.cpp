#include "ResourceUpdate.h"

#include <string>

#include "boot/StartupState.h"
#include "boot/UIAssetLoader.h"
#include "boot/UpdateDriver.h"
#include "boot/UpdateFlow.h"
#include "boot/VersionChecker.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "framework/resources/AssetPaths.h"

namespace app {

namespace {

struct Status {
    bool started = false;
    bool done = false;
    std::string failure;
} g_update;

// Ends the run when the update failed; once it is done, the shared UI
// assets load beside the rest of the start-up.
class UpdateWatch : public engine::MonoBehaviour {
public:
    engine::Handle<boot::UpdateDriver> driver;

protected:
    void Update() override {
        if (g_update.done || !driver) return;
        if (driver->failed()) {
            g_update.done = true;
            g_update.failure = driver->failure();
            engine::Debug::Log("client: resource update failed: " + g_update.failure + "; ending the run");
            engine::Engine::RequestStop();
        }
    }
};

}  // namespace

void StartResourceUpdate(const ResourcesOption& resources, std::function<void()> next) {
    g_update = Status{};
    g_update.started = true;
    // The asset paths and session values of the resource root.
    PointAtResourceRoot(resources);
    // The application's data folder, where its shipped files are (data/Raw):
    // the one its built-in resources are in, wherever the program runs from.
    engine::Application::SetDataPath(engine::Resources::root().parent_path().string());
    boot::UpdateConfig config;
    config.downloadRoot = engine::Application::persistentDataPath() + framework::AssetPaths::ResourceSuffix;
    boot::UpdateFlow::Instance().Configure(config);
    auto go = engine::GameObject::Create("ResourceUpdate");
    engine::Object::DontDestroyOnLoad(go);
    // First the version check (the channel's resource folder, and the
    // start-up bundles where the platform has them); it hands over to the
    // start scene's update: the installer (version files, the shipped
    // files, the update flow), the resource updater, whose boxes wait for
    // their atlas, loaded as it begins, and the client check, which lets
    // the updater run. The main level of this client is the start-up
    // behaviour, begun in this scene once the update hands over.
    auto checker = go->AddComponent<boot::VersionChecker>();
    engine::Debug::Log("client: checking the resource version");
    checker->next = [object = go, next = std::move(next)]() mutable {
        if (!object) return;
        engine::Debug::Log("client: version check done; starting the resource update");
        auto driver = boot::UpdateDriver::Attach(object.get(), boot::uiassets::kBoxAtlasBundle, true);
        object->AddComponent<UpdateWatch>()->driver = driver;
        boot::StartupState::MainLevel = [object, next = std::move(next)]() mutable {
            g_update.done = true;
            engine::Debug::Log("client: resources up to date (version " +
                               std::to_string(boot::StartupState::ListVersion) + ")");
            // The shared font and atlases come from the resources now in
            // place; the start-up goes on beside their loading.
            engine::Debug::Log("client: loading the shared UI assets");
            if (object) object->AddComponent<boot::UIAssetLoader>();
            if (next) next();
        };
    };
}

int FinishResourceUpdate() {
    if (!g_update.started || (g_update.done && g_update.failure.empty())) return 0;
    engine::Debug::Log("client: resource update failed: " +
                       (g_update.failure.empty() ? std::string("it did not finish") : g_update.failure));
    return 1;
}

}  // namespace app
