#include "ResourceUpdate.h"

#include <string>

#include "boot/StartSceneUi.h"
#include "boot/StartupState.h"
#include "boot/UIAssetLoader.h"
#include "boot/UpdateDriver.h"
#include "boot/UpdateFlow.h"
#include "boot/VersionChecker.h"
#include "boot/start/SDKInterface.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "framework/resources/AssetPaths.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/skin/SkinSprites.h"
#include "ui/window/UIRoots.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/interact/UIProgressMeter.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace app {

namespace {

struct Status {
    bool started = false;
    bool done = false;
    std::string failure;
} g_update;

// The start scene's view beside the update (StartSceneUi's meter and
// labels): a bar at the foot of the screen with the status line above it
// and the error line below, over the loading overlay. Its sprites take the
// start-up boxes' atlas once the resource updater has loaded it; its labels
// draw with the engine's font until the shared one is there.
class StartSceneView : public engine::MonoBehaviour {
public:
    static constexpr int kPanelDepth = 20;
    static constexpr int kBarWidth = 600, kBarHeight = 16, kBarY = -280;

    // The view's object (gone with the update's end).
    static engine::Handle<engine::GameObject> Build(engine::GameObject* holder) {
        auto view = holder->AddComponent<boot::StartSceneUi>();
        auto object = ui::UIFactory::AddChildAt(ui::UIRoots::UIRoot(), 0, 0, -400);
        object->SetName("StartSceneView");
        auto panel = object->AddComponent<uikit::UIRenderPanel>();
        panel->SetDepth(kPanelDepth);
        auto own = object->AddComponent<StartSceneView>();
        own->back_ = own->Sprite(object.get(), ui::skin::kBarBackground, 0);
        own->fill_ = own->Sprite(object.get(), ui::skin::kBarFill, 1);
        auto meter = object->AddComponent<uikit::UIProgressMeter>();
        meter->SetBackground(own->back_.get());
        meter->SetForeground(own->fill_.get());
        meter->SetValue(0);
        view->screen = object;
        view->meter = meter;
        view->statusLabel = own->Label(object.get(), kBarY + 24);
        view->errorLabel = own->Label(object.get(), kBarY - 24);
        return object;
    }

protected:
    void Update() override {
        uikit::UISpriteAtlas* atlas = ui::UIAssets::GetSlot7();
        if (!atlas) return;
        for (auto& sprite : {back_, fill_})
            if (sprite) sprite->SetAtlas(atlas);
        LeaveSteps(engine::detail::kUpdateStep);
    }

private:
    engine::Handle<uikit::UIAtlasSprite> Sprite(engine::GameObject* parent, const char* name, int depth) {
        auto sprite = uikit::UITools::CreateWidget<uikit::UIAtlasSprite>(parent);
        sprite->SetSpriteName(name);
        sprite->SetSpriteType(uikit::UISpriteType::Sliced);
        sprite->SetPivot(uikit::UIElementPivot::Left);
        sprite->transform()->SetLocalPosition(engine::Vector3(-kBarWidth / 2.0f, float(kBarY), 0));
        sprite->SetDimensions(kBarWidth, kBarHeight);
        sprite->SetDepth(depth);
        return sprite;
    }
    engine::Handle<uikit::UILabel> Label(engine::GameObject* parent, int y) {
        auto label = ui::UIFactory::CreateLabel(parent, "", -kBarWidth / 2, y, kBarWidth, 24, 18);
        label->SetDepth(2);
        return label;
    }

    engine::Handle<uikit::UIAtlasSprite> back_, fill_;
};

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
    // The native side's channel and its market number: the channel message.
    engine::Value channel(boot::SDKInterface::GetChannel() + " " + std::to_string(boot::SDKInterface::GetMarket()));
    go->SendMessage("OnChannelMessage", channel, engine::SendMessageOptions::RequireReceiver);
    checker->next = [object = go, next = std::move(next)]() mutable {
        if (!object) return;
        engine::Debug::Log("client: version check done; starting the resource update");
        auto view = StartSceneView::Build(object.get());
        auto driver = boot::UpdateDriver::Attach(object.get(), boot::uiassets::kBoxAtlasBundle, true);
        object->AddComponent<UpdateWatch>()->driver = driver;
        boot::StartupState::MainLevel = [object, view, next = std::move(next)]() mutable {
            g_update.done = true;
            // The start scene's view goes with the updater's part.
            if (view) engine::Object::Destroy(view.get());
            engine::Debug::Log("client: resources up to date (version " +
                               std::to_string(boot::StartupState::ListVersion) + ")");
            // The shared font and atlases come from the resources now in
            // place; the start-up goes on beside their loading.
            engine::Debug::Log("client: loading the shared UI assets");
            // (Already loading when the updater read a local list.)
            if (object && !object->GetComponent<boot::UIAssetLoader>()) object->AddComponent<boot::UIAssetLoader>();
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
