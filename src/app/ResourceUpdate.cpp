#include "ResourceUpdate.h"

#include <string>

#include "boot/UIAssetLoader.h"
#include "boot/UpdateFlow.h"
#include "boot/VersionChecker.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/resources/AssetPaths.h"
#include "ui/overlays/LoadingOverlay.h"

namespace app {

namespace {

struct Status {
    bool started = false;
    bool done = false;
    std::string failure;
} g_update;

class UpdateDriver : public engine::MonoBehaviour {
public:
    std::function<void()> next;

private:
    float lastProgress_ = -1.0f;

protected:
    void Start() override { boot::UpdateFlow::Instance().Start(); }

    void Update() override {
        if (g_update.done) return;
        boot::UpdateFlow& flow = boot::UpdateFlow::Instance();
        const float now = engine::Time::realtimeSinceStartup();
        flow.Tick(now);
        // The overlay, when it shows, follows the download once a second.
        if (ui::LoadingOverlay::showing && now - lastProgress_ >= 1.0f) {
            lastProgress_ = now;
            ui::LoadingOverlay::Instance()->SetProgress(flow.ProgressText(), int(flow.GetProgressPercent()));
        }
        if (flow.phase() == boot::UpdateFlow::Phase::Failed ||
            (flow.phase() == boot::UpdateFlow::Phase::Finished && !flow.Complete())) {
            g_update.done = true;
            g_update.failure = flow.failure();
            engine::Debug::Log("client: resource update failed: " + g_update.failure + "; ending the run");
            engine::Engine::RequestStop();
        } else if (flow.Finished()) {
            g_update.done = true;
            engine::Debug::Log("client: resources up to date (version " + std::to_string(flow.ListVersion()) + ")");
            // The shared font and atlases come from the resources now in
            // place; the start-up goes on beside their loading.
            engine::Debug::Log("client: loading the shared UI assets");
            gameObject()->AddComponent<boot::UIAssetLoader>();
            if (next) next();
        }
    }
};

}  // namespace

void StartResourceUpdate(const ResourcesOption& resources, std::function<void()> next) {
    g_update = Status{};
    g_update.started = true;
    // The asset paths and session values of the resource root.
    PointAtResourceRoot(resources);
    boot::UpdateConfig config;
    config.downloadRoot = engine::Application::persistentDataPath() + framework::AssetPaths::ResourceSuffix;
    boot::UpdateFlow::Instance().Configure(config);
    auto go = engine::GameObject::Create("ResourceUpdate");
    engine::Object::DontDestroyOnLoad(go);
    // First the version check (the channel's resource folder, and the
    // start-up bundles where the platform has them); it hands over to the
    // update, which begins with the atlas of its message boxes.
    auto checker = go->AddComponent<boot::VersionChecker>();
    engine::Debug::Log("client: checking the resource version");
    checker->next = [object = go, downloadRoot = config.downloadRoot, next = std::move(next)]() mutable {
        if (!object) return;
        engine::Debug::Log("client: version check done; starting the resource update");
        object->AddComponent<boot::UiAtlasLoader>()->downloadRoot = downloadRoot;
        object->AddComponent<UpdateDriver>()->next = std::move(next);
    };
}

int FinishResourceUpdate() {
    if (!g_update.started || (g_update.done && g_update.failure.empty())) return 0;
    engine::Debug::Log("client: resource update failed: " +
                       (g_update.failure.empty() ? std::string("it did not finish") : g_update.failure));
    return 1;
}

}  // namespace app
