// The client program: builds its start scene in code and runs frames.
//
//   client [--frames N] [--fixed-dt S] [--data DIR]
//     --frames N    stop after N frames (default: run until SIGINT/SIGTERM)
//     --fixed-dt S  deterministic frames of S seconds each, as fast as they
//                   can run (default: the real clock at 30 frames a second)
//     --data DIR    the persistent data folder
//     --resources URL  load the start-up files and configuration tables from
//                      that resource root first (ResourceStartup.h)
//     --server HOST:PORT  also connect to a game server and log in (ServerLogin.h);
//                      with --resources, once the tables are loaded
//     --screenshot FILE, --window  the last frame as PNG, a window (DisplayOptions.h)
//     --renderer gl|software  the backend drawing the frames (DisplayOptions.h)
// A bad option is a one-line error and exit status 2.
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

#include "DisplayOptions.h"
#include "ResourceStartup.h"
#include "ServerLogin.h"
#include "StartUI.h"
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

struct Options {
    int frames = -1;
    double fixedDt = 0;
    std::string data;
};

bool ParseInt(std::string_view text, int& out) {
    std::string s(text);
    if (s.empty() || s[0] == '-' || s[0] == '+') return false;
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(s.c_str(), &end, 10);
    if (errno != 0 || end != s.c_str() + s.size() || v > 1000000000L) return false;
    out = int(v);
    return true;
}

bool ParseSeconds(std::string_view text, double& out) {
    std::string s(text);
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(s.c_str(), &end);
    if (errno != 0 || end != s.c_str() + s.size() || !std::isfinite(v) || v <= 0 || v > 3600) return false;
    out = v;
    return true;
}

int Usage(const std::string& message) {
    std::fprintf(stderr, "client: %s (usage: client [--frames N] [--fixed-dt S] [--data DIR])\n", message.c_str());
    return 2;
}

// Returns 0 on success, else the exit status.
int Parse(int argc, char** argv, Options& opt) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view value;
        bool inlineValue = false;
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string_view::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        if (arg != "--frames" && arg != "--fixed-dt" && arg != "--data") {
            return Usage("unknown option '" + std::string(argv[i]) + "'");
        }
        if (!inlineValue) {
            if (i + 1 >= argc) return Usage("option " + std::string(arg) + " needs a value");
            value = argv[++i];
        }
        if (arg == "--frames") {
            if (!ParseInt(value, opt.frames)) {
                return Usage("--frames needs a whole number of frames, not '" + std::string(value) + "'");
            }
        } else if (arg == "--fixed-dt") {
            if (!ParseSeconds(value, opt.fixedDt)) {
                return Usage("--fixed-dt needs a positive number of seconds, not '" + std::string(value) + "'");
            }
        } else {
            if (value.empty()) return Usage("--data needs a folder");
            opt.data = std::string(value);
        }
    }
    return 0;
}

void OnSignal(int) { engine::Engine::RequestStop(); }

}  // namespace

int main(int argc, char** argv) {
    // --server HOST:PORT: also log in to that game server (ServerLogin.h).
    app::ServerOption server;
    if (int status = app::TakeServerOption(argc, argv, server); status != 0) return status;

    // --resources URL: the start-up files and tables first (ResourceStartup.h).
    app::ResourcesOption resources;
    if (int status = app::TakeResourcesOption(argc, argv, resources); status != 0) return status;

    // --screenshot FILE, --window, --renderer gl|software (DisplayOptions.h).
    app::DisplayOptions display;
    if (int status = app::TakeDisplayOptions(argc, argv, display); status != 0) return status;

    Options opt;
    if (int status = Parse(argc, argv, opt); status != 0) return status;

    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);

    if (!opt.data.empty()) engine::Application::SetPersistentDataPath(opt.data);
    engine::Time::SetTargetFrameRate(30);
    if (opt.fixedDt > 0)
        engine::Engine::UseDeterministic(opt.fixedDt);
    else
        engine::Engine::UseRealClock();

    engine::SceneManager::RegisterScene("Start", BuildStartScene);
    engine::SceneManager::LoadScene("Start");
    if (resources.given) {
        std::function<void()> next;
        if (server.given) next = [server] { app::StartServerLogin(server); };
        app::StartResourceStartup(resources, std::move(next));
    } else if (server.given) {
        app::StartServerLogin(server);
    }
    if (!app::StartDisplay(display)) return 1;
    int frames = engine::Engine::Run(opt.frames);
    bool shotOk = app::FinishDisplay(display);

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
    int status = app::FinishResourceStartup();
    if (server.given) {
        int login = app::FinishServerLogin();
        if (status == 0) status = login;
    }
    if (status == 0 && !shotOk) status = 1;
    return status;
}
