// The client program: builds its start scene in code and runs frames.
// Options.h lists its options (`client --help`); a bad option is a one-line
// error and exit status 2.
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

#include "AccountScene.h"
#include "DisplayOptions.h"
#include "InputOptions.h"
#include "MapScene.h"
#include "ModelScene.h"
#include "Options.h"
#include "PopupScene.h"
#include "ResourceStartup.h"
#include "ResourceUpdate.h"
#include "ScrollScene.h"
#include "ServerLogin.h"
#include "StartUI.h"
#include "Startup.h"
#include "TextScene.h"
#include "WindowsScene.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/scene/Scene.h"

namespace {

// The start scene's only behaviour for now: it counts its frames.
class UpdateCounter : public engine::MonoBehaviour {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

engine::Handle<UpdateCounter> g_counter;

void BuildStartScene() {
    auto go = engine::GameObject::Create("Start");
    g_counter = go->AddComponent<UpdateCounter>();
    app::BuildStartUI();
}

void OnSignal(int) { engine::Engine::RequestStop(); }

}  // namespace

int main(int argc, char** argv) {
    app::ClientOptions opt;
    if (int status = app::ParseOptions(argc, argv, opt); status != 0) return status;
    if (opt.help) {
        std::fputs(app::OptionsHelp().c_str(), stdout);
        return 0;
    }
    engine::SceneManager::RegisterScene(app::kStartSceneName, BuildStartScene);
    engine::SceneManager::RegisterScene(app::kTextInputScene, app::BuildTextInputScene);
    engine::SceneManager::RegisterScene(app::kPopupListScene, app::BuildPopupListScene);
    engine::SceneManager::RegisterScene(app::kAccountLoginScene, app::BuildAccountLoginScene);
    engine::SceneManager::RegisterScene(app::kWindowsScene, app::BuildWindowsScene);
    engine::SceneManager::RegisterScene(app::kScrollListScene, app::BuildScrollListScene);
    engine::SceneManager::RegisterScene(app::kModelScene, app::BuildModelScene);
    engine::SceneManager::RegisterScene(app::kMapScene, app::BuildMapScene);
    const std::string scene = opt.scene.empty() ? app::kStartSceneName : opt.scene;
    if (!engine::SceneManager::HasScene(scene)) {
        std::string known;
        for (const auto& name : engine::SceneManager::SceneNames()) known += (known.empty() ? "" : ", ") + name;
        std::fprintf(stderr, "client: --scene: no scene named '%s' (known: %s)\n", scene.c_str(), known.c_str());
        return 2;
    }
    if (opt.update && !opt.resources.given) {
        std::fprintf(stderr, "client: --update needs --resources (client --help lists the options)\n");
        return 2;
    }
    const app::ResourcesOption& resources = opt.resources;
    const app::ServerOption& server = opt.server;
    const app::DisplayOptions& display = opt.display;
    if (int status = app::StartInput(opt.inputScript); status != 0) return status;

    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);

    app::RegisterAreas();
    app::RegisterWindowsSceneTypes();
    if (!opt.data.empty()) engine::Application::SetPersistentDataPath(opt.data);
    engine::Time::SetTargetFrameRate(30);
    if (opt.fixedDt > 0)
        engine::Engine::UseDeterministic(opt.fixedDt);
    else
        engine::Engine::UseRealClock();

    engine::SceneManager::LoadScene(scene);
    if (resources.given) {
        std::function<void()> next;
        if (server.given) next = [server] { app::StartServerLogin(server); };
        if (opt.update) {
            app::StartResourceUpdate(resources, [resources, next] { app::StartResourceStartup(resources, next); });
        } else {
            app::StartResourceStartup(resources, std::move(next));
        }
    } else if (server.given) {
        app::StartServerLogin(server);
    }
    if (!app::StartDisplay(display)) return 1;
    int frames = engine::Engine::Run(opt.frames);
    bool shotOk = app::FinishDisplay(display);
    app::FinishInput();

    double gameTime = engine::Time::time();
    int updates = g_counter ? g_counter->updates : 0;
    // Quitting destroys the scene, with OnDisable / OnDestroy as usual.
    engine::Engine::Reset();
    // As the engine does on quit: preferences set during the run are kept.
    engine::PlayerPrefs::Save();
    engine::Debug::Log("client: the start behaviour counted " + std::to_string(updates) + " updates");
    std::printf("client: ran %d frames (%.2f s of game time)\n", frames, gameTime);
    if (!resources.given) return server.given ? app::FinishServerLogin() : (shotOk ? 0 : 1);
    // The tables' failure first: without them the login never started.
    int status = app::FinishResourceUpdate();
    if (status == 0) status = app::FinishResourceStartup();
    if (server.given) {
        int login = app::FinishServerLogin();
        if (status == 0) status = login;
    }
    if (status == 0 && !shotOk) status = 1;
    return status;
}
