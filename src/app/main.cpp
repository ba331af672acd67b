// The client program: builds its start scene in code and runs frames.
// Options.h lists its options (`client --help`); a bad option is a one-line
// error and exit status 2.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <malloc.h>

#include "AccountScene.h"
#include "DemoScene.h"
#include "DisplayOptions.h"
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
#include "engine/io/ServerWait.h"
#include "engine/scene/Scene.h"
#include "features/ModuleScenes.h"
#include "features/scenes/DevData.h"
#include "framework/mvc/WindowCommands.h"
#include "platform/Microphone.h"
#include "scene/dev/DeveloperTools.h"
#include "scene/state/SceneState.h"

namespace {

void OnSignal(int) { engine::Engine::RequestStop(); }

// The program's own scenes: its flow's and the lower areas' widgets'.
struct OwnScene {
    const char* name;
    void (*build)();
    const char* description;  // what the scene shows, one line
};
constexpr OwnScene kOwnScenes[] = {
    {app::kDemoScene, app::BuildDemoScene,
     "a window panel with a sliced frame, a bar and a gauge from a code-made atlas, logging taps and drags"},
    {app::kTextInputScene, app::BuildTextInputScene,
     "a window with a Chinese title and a name field that a tap selects and the keyboard fills"},
    {app::kPopupListScene, app::BuildPopupListScene,
     "a popup list of three languages and three toggles on a window, logging each pick"},
    {app::kAccountLoginScene, app::BuildAccountLoginScene,
     "the account service's login screen over an empty game frame"},
    {app::kAccountSavedListScene, app::BuildAccountSavedListScene,
     "the saved-account screen over five saved accounts, an unbound guest's in red, its list open (a drag scrolls it)"},
    {app::kAccountEmailResetScene, app::BuildAccountEmailResetScene,
     "the e-mail password reset over the recovery chooser, the development account's name typed in"},
    {app::kAccountMoreGamesScene, app::BuildAccountMoreGamesScene,
     "the other-games list with the account service's games and their icons (with --account)"},
    {app::kWindowsScene, app::BuildWindowsScene,
     "two registered windows opened by name, the backdrop behind the newer, and a notice"},
    {app::kWidgetsScene, app::BuildWidgetsScene,
     "a framed scroll grid of icon cells in their normal, selected, greyed, disabled and badged looks"},
    {app::kScrollListScene, app::BuildScrollListScene,
     "a soft-clipped scrolling list with a scroll bar and a gem to drag onto a slot, logging where they settle"},
    {app::kModelScene, app::BuildModelScene,
     "the development character from its bundle, its animator running, turning under a perspective camera"},
    {app::kLoginPanelScene, app::BuildLoginPanelScene, "the login front end's login panel on the development skin"},
    {app::kServerSelectScene, app::BuildServerSelectScene,
     "the server selection window with a sample list, its server popup open"},
    {app::kRoleCreationScene, app::BuildRoleCreationScene, "the role creation screen on the development skin"},
    {app::kLoadingScene, app::BuildLoadingScene,
     "the loading overlay as a map entry shows it, with a message at 37 percent"},
    {app::kLoadingWindowScene, app::BuildLoadingWindowScene,
     "the resource update's loading window before its downloads: picture, reward icons, bar and buttons"},
    {app::kMapScene, app::BuildMapScene, "the development map's ground streaming in under a view that pans across it"},
    {app::kMainSceneView, app::BuildMainSceneView,
     "the main scene on the development map without a server: the own character, the camera, the chat strip"},
    {app::kPlayerScene, app::BuildPlayerScene,
     "player characters from the development bundles: one mounted with an outfit and sword, two walking"},
    {app::kGuideStoryScene, app::BuildGuideStoryScene,
     "the introductory story under way on map 60100 without a server, its skip button beside the main screen"},
};

// client --scene list: every registered scene on a line of its own, its name
// and what it shows.
void PrintScenes() {
    const std::vector<std::string> names = engine::SceneManager::SceneNames();
    std::size_t width = 0;
    for (const std::string& name : names) width = std::max(width, name.size());
    for (const std::string& name : names)
        std::printf("%-*s  %s\n", int(width), name.c_str(), engine::SceneManager::Description(name).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    // The C library gives each thread that allocates an arena of its own,
    // up to eight a core, each reserving 64 MiB of address space: with the
    // download, network, sound and driver threads that is gigabytes reserved
    // for a few megabytes used. Two arenas serve this program's threads
    // (MALLOC_ARENA_MAX, when set, still decides).
    if (!std::getenv("MALLOC_ARENA_MAX")) mallopt(M_ARENA_MAX, 2);
    // Blocks from 128 KiB up (pixels, frame buffers, downloaded files) are
    // mapped on their own and go back to the system when freed. Left to
    // itself the library raises that bound to the largest block freed so
    // far, and such blocks then come from the heap, whose freed middle it
    // keeps: the peak of the loading screens stays for the whole run.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    app::ClientOptions opt;
    if (int status = app::ParseOptions(argc, argv, opt); status != 0) return status;
    if (opt.help) {
        std::fputs(app::OptionsHelp().c_str(), stdout);
        return 0;
    }
    if (opt.logPackets) app::LogPackets();
    app::RegisterMainJobScenes();
    for (const OwnScene& s : kOwnScenes) engine::SceneManager::RegisterScene(s.name, s.build, s.description);
    features::RegisterScenes();
    if (opt.scene == app::kSceneListValue) {
        PrintScenes();
        return 0;
    }
    const std::string scene = opt.scene.empty() ? app::kStartSceneName : opt.scene;
    if (!engine::SceneManager::HasScene(scene)) {
        std::fprintf(stderr, "client: --scene: no scene named '%s' (client --scene list lists them)\n", scene.c_str());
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
    // Under a file-size limit a write past it fails with its error (and the
    // line its writer logs for a full disk) instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);

    app::RegisterAreas();
    if (opt.listWindows) {
        for (const std::string& name : framework::WindowNames::All()) std::printf("%s\n", name.c_str());
        return 0;
    }
    scene::DeveloperSettings::Enabled = opt.developer;
    if (!opt.sceneView.empty()) scene::SceneState::PendingViewName = opt.sceneView;
    if (const std::string missing = app::UninstalledServicesLine(); opt.developer && !missing.empty())
        engine::Debug::LogWarning(missing);
    app::RegisterWindowsSceneTypes();
    app::RegisterWidgetsSceneTypes();
    app::RegisterGuideStorySceneTypes();
    // A test scene without --data finds its downloadable resources (bundles,
    // pictures) in the development sample, as the main job finds them in
    // its data folder once they are downloaded.
    // The data folder's files are reached through file:// addresses, which
    // need a whole path: a folder given relative to here is made whole.
    if (!opt.data.empty())
        engine::Application::SetPersistentDataPath(std::filesystem::absolute(opt.data).lexically_normal().string());
    else if (scene != app::kStartSceneName)
        engine::Application::SetPersistentDataPath(features::scenes::DevSampleFolder().string());
    engine::Time::SetTargetFrameRate(30);
    if (opt.fixedDt > 0)
        engine::Engine::UseDeterministic(opt.fixedDt);
    else
        engine::Engine::UseRealClock(opt.clockRate);

    // The game's start-up; a developer scene runs on its own (the account
    // scenes with the account service of --account).
    if (scene == app::kStartSceneName)
        app::StartMainJob(opt);
    else if (!opt.account.empty())
        app::UseAccountService(opt.account);
    engine::SceneManager::LoadScene(scene);
    if (!app::StartDisplay(display)) return 1;
    engine::Engine::AddHook(engine::FrameHook::Render, [] {
        static bool logged = false;
        if (logged) return;
        logged = true;
        char line[96];
        std::snprintf(line, sizeof line, "start-up: first frame drawn %.3f s after the program started",
                      engine::ServerWait::ProgramSeconds());
        engine::Debug::Log(line);
    });
    int frames = engine::Engine::Run(opt.frames);
    bool shotOk = app::FinishDisplay(display);
    app::FinishInput();

    double gameTime = engine::Time::time();
    app::Quit();
    std::printf("client: ran %d frames (%.2f s of game time)\n", frames, gameTime);
    int status = app::FinishMainJob();
    if (status == 0 && (!shotOk || app::InputFailed())) status = 1;
    return status;
}
