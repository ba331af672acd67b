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
#include "ChatScene.h"
#include "DemoScene.h"
#include "DisplayOptions.h"
#include "FeatureScenes.h"
#include "GuideScene.h"
#include "InputOptions.h"
#include "LoadingScene.h"
#include "LoginScenes.h"
#include "MainJob.h"
#include "MainSceneView.h"
#include "MapScene.h"
#include "ModelScene.h"
#include "Options.h"
#include "PlayerScene.h"
#include "PopupScene.h"
#include "QuestScenes.h"
#include "ScrollScene.h"
#include "Startup.h"
#include "TextScene.h"
#include "WidgetsScene.h"
#include "WindowsScene.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "framework/mvc/WindowCommands.h"
#include "platform/Microphone.h"
#include "scene/dev/DeveloperTools.h"

namespace {

void OnSignal(int) { engine::Engine::RequestStop(); }

}  // namespace

int main(int argc, char** argv) {
    app::ClientOptions opt;
    if (int status = app::ParseOptions(argc, argv, opt); status != 0) return status;
    if (opt.help) {
        std::fputs(app::OptionsHelp().c_str(), stdout);
        return 0;
    }
    if (opt.logPackets) app::LogPackets();
    app::RegisterMainJobScenes();
    engine::SceneManager::RegisterScene(app::kDemoScene, app::BuildDemoScene);
    engine::SceneManager::RegisterScene(app::kTextInputScene, app::BuildTextInputScene);
    engine::SceneManager::RegisterScene(app::kPopupListScene, app::BuildPopupListScene);
    engine::SceneManager::RegisterScene(app::kAccountLoginScene, app::BuildAccountLoginScene);
    engine::SceneManager::RegisterScene(app::kWindowsScene, app::BuildWindowsScene);
    engine::SceneManager::RegisterScene(app::kWidgetsScene, app::BuildWidgetsScene);
    engine::SceneManager::RegisterScene(app::kScrollListScene, app::BuildScrollListScene);
    engine::SceneManager::RegisterScene(app::kModelScene, app::BuildModelScene);
    engine::SceneManager::RegisterScene(app::kLoginPanelScene, app::BuildLoginPanelScene);
    engine::SceneManager::RegisterScene(app::kServerSelectScene, app::BuildServerSelectScene);
    engine::SceneManager::RegisterScene(app::kRoleCreationScene, app::BuildRoleCreationScene);
    engine::SceneManager::RegisterScene(app::kLoadingScene, app::BuildLoadingScene);
    engine::SceneManager::RegisterScene(app::kMapScene, app::BuildMapScene);
    engine::SceneManager::RegisterScene(app::kMainSceneView, app::BuildMainSceneView);
    engine::SceneManager::RegisterScene(app::kPlayerScene, app::BuildPlayerScene);
    engine::SceneManager::RegisterScene(app::kChatScene, app::BuildChatScene);
    engine::SceneManager::RegisterScene(app::kGuideStoryScene, app::BuildGuideStoryScene);
    app::RegisterFeatureScenes();
    app::RegisterQuestScenes();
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
    if (!opt.microphone.empty())
        platform::TheMicrophone().SetSource(platform::Microphone::ReadWavFile(opt.microphone, nullptr));
    const app::DisplayOptions& display = opt.display;
    if (int status = app::StartInput(opt.inputScript); status != 0) return status;

    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);

    app::RegisterAreas();
    if (opt.listWindows) {
        for (const std::string& name : framework::WindowNames::All()) std::printf("%s\n", name.c_str());
        return 0;
    }
    scene::DeveloperSettings::Enabled = opt.developer;
    app::RegisterWindowsSceneTypes();
    app::RegisterWidgetsSceneTypes();
    app::RegisterGuideStorySceneTypes();
    if (!opt.data.empty()) engine::Application::SetPersistentDataPath(opt.data);
    engine::Time::SetTargetFrameRate(30);
    if (opt.fixedDt > 0)
        engine::Engine::UseDeterministic(opt.fixedDt);
    else
        engine::Engine::UseRealClock();

    // The game's start-up; a developer scene runs on its own.
    if (scene == app::kStartSceneName) app::StartMainJob(opt);
    engine::SceneManager::LoadScene(scene);
    if (!app::StartDisplay(display)) return 1;
    int frames = engine::Engine::Run(opt.frames);
    bool shotOk = app::FinishDisplay(display);
    app::FinishInput();

    double gameTime = engine::Time::time();
    // Quitting destroys the scene, with OnDisable / OnDestroy as usual.
    engine::Engine::Reset();
    // As the engine does on quit: preferences set during the run are kept.
    engine::PlayerPrefs::Save();
    std::printf("client: ran %d frames (%.2f s of game time)\n", frames, gameTime);
    int status = app::FinishMainJob();
    if (status == 0 && (!shotOk || app::InputFailed())) status = 1;
    return status;
}
