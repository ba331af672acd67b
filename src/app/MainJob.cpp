#include "MainJob.h"

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "InputOptions.h"
#include "ResourceUpdate.h"
#include "boot/login/LoginFlow.h"
#include "boot/login/LoginScene.h"
#include "boot/start/LoginBackdrop.h"
#include "boot/start/SDKInterface.h"
#include "boot/start/SplashScreen.h"
#include "boot/start/StartNames.h"
#include "boot/start/StartScreen.h"
#include "boot/start/StartupBehaviour.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Download.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "features/chat/ChatWindow.h"
#include "features/debug/LogCatcher.h"
#include "features/names/FeatureNames.h"
#include "features/scenes/DevData.h"
#include "framework/connection/MessageHub.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "native/AppDelegate.h"
#include "native/NativeSettings.h"
#include "native/SignInScreens.h"
#include "platform/Paths.h"
#include "platform/SendMessage.h"
#include "platform/ViewOverlay.h"
#include "scene/main/MainScene.h"
#include "ui/UIAssets.h"
#include "ui/overlays/LoadingOverlay.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/window/UIRoots.h"

namespace app {

namespace {

using framework::ConfigTables;
using framework::ResourceLoader;

// The text shown as the text table's sample: the confirm button's word.
constexpr const char* kSampleTextKey = "101210";

struct Status {
    bool started = false;
    ClientOptions options;
    bool tablesLoaded = false;
    std::string tablesFailure;
    int tableFrames = 0;
    bool loadingScreen = false;
    bool entered = false;
    int mapEntryFrame = -1;
    int settledFrame = -1;  // the map entered and the input script played out
    engine::Handle<engine::MonoBehaviour> runEnd;
    std::string failure;
    std::string lastStep = "the start";
} g_job;

void Line(const std::string& text) { engine::Debug::Log("client: " + text); }

void Step(const std::string& text) {
    g_job.lastStep = text;
    Line(text);
}

// The message box of the main job: its text in the log. With a window the
// game's own box shows it (a lost connection's box leads back to the
// login); headless on the sign-in path nobody can answer it, so it ends
// the run.
class HeadlessMessageBox final : public framework::IMessageBox {
public:
    explicit HeadlessMessageBox(framework::IMessageBox* shown) : shown_(shown) {}
    void Show(const framework::MessageBoxRequest& box) override {
        Line("message box: " + box.message);
        if (g_job.options.display.window) {
            if (shown_) shown_->Show(box);
            return;
        }
        if (!g_job.options.server.given) return;
        if (g_job.failure.empty()) g_job.failure = "message box: " + box.message;
        engine::Engine::RequestStop();
    }

private:
    framework::IMessageBox* shown_;  // the game's box (the UI's), when installed
};

// The loading screen over the main scene until the game is entered: the
// overlay shown at the sign-in's end goes with the login scene's UI root,
// so once the main scene is up it is shown again there, while the game
// waits for the resource update (which puts its progress on it), the
// tables and the session.
class LoadingScreen : public engine::MonoBehaviour {
protected:
    void Update() override {
        // The entry itself, not the job's note of it: that is taken by
        // another behaviour, which may run after this one in the frame the
        // loading screen closes.
        auto* behaviour = boot::StartupBehaviour::Instance();
        if (g_job.entered || (behaviour && behaviour->entry() && behaviour->entry()->entered())) {
            Destroy(gameObject());
            return;
        }
        if (engine::SceneManager::GetActiveScene().name != boot::LoginFlow::kMainSceneName) return;
        if (ui::LoadingOverlay::showing) return;
        if (auto* overlay = engine::Service<framework::ILoadingOverlay>::Find()) overlay->Show(1, 0);
    }
};

// The loading screen: the login flow hands the session over; the game is
// entered, and the main scene loads.
void OnEnterGame() {
    g_job.loadingScreen = true;
    Step("loading screen");
    if (auto* overlay = engine::Service<framework::ILoadingOverlay>::Find()) overlay->Show(1, 0);
    auto screen = engine::GameObject::Create("LoadingScreen");
    engine::Object::DontDestroyOnLoad(screen);
    screen->AddComponent<LoadingScreen>();
    if (auto* behaviour = boot::StartupBehaviour::Instance()) behaviour->ResumeEnter();
    framework::services::LoadScene(boot::LoginFlow::kMainSceneName);
}

// Ends the headless sign-in run once the loading screen is up, the game
// entered (which waits for the update and the tables when they are slower
// than the sign-in), the main scene has entered its map and the input
// script has played out, 45 frames later (the map's ground and the own
// character in view, the overlay gone, the last tap answered).
class RunEnd : public engine::MonoBehaviour {
public:
    static constexpr int kFramesAfterMapEntry = 45;

protected:
    void Update() override {
        if (!g_job.loadingScreen) return;
        if (!g_job.entered) {
            auto* behaviour = boot::StartupBehaviour::Instance();
            if (!behaviour || !behaviour->entry() || !behaviour->entry()->entered()) return;
            g_job.entered = true;
            g_job.lastStep = "the game was entered";
        }
        if (g_job.mapEntryFrame < 0) {
            if (scene::MainScene::mapEntries == 0) return;
            g_job.mapEntryFrame = engine::Time::frameCount();
            g_job.lastStep = "the main scene entered its map";
        }
        if (g_job.settledFrame < 0) {
            if (!InputPlayedOut()) return;
            g_job.settledFrame = engine::Time::frameCount();
        }
        if (engine::Time::frameCount() - g_job.settledFrame < kFramesAfterMapEntry) return;
        // A window without an input script is a person's to click through;
        // with one, the run ends as the headless run does.
        const bool scripted = !g_job.options.inputScript.empty();
        if (g_job.options.server.given && (!g_job.options.display.window || scripted)) engine::Engine::RequestStop();
    }
};

std::string FileName(const std::string& address) {
    auto slash = address.rfind('/');
    return slash == std::string::npos ? address : address.substr(slash + 1);
}

std::string Count(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// One line per start-up file and table taken in. After each frame's
// updates it notes the downloads of the table files in flight; a noted
// file that has left the loader since (and was not asked for again, nor
// given up on) was taken in by the tables.
class TableLoadLog : public engine::MonoBehaviour {
protected:
    void Start() override {
        framework::MessageHub::AddListener(ConfigTables::kFailedNotification,
                                           framework::MessageHandler(this, &TableLoadLog::OnFailed));
        configPrefix_ = framework::AssetPaths::ConfigPath("");
        Line("loading the start-up files and tables from " + engine::Download::RedactUrl(configPrefix_));
    }

    void Update() override {
        if (!announced_) ++g_job.tableFrames;
    }

    void LateUpdate() override {
        if (announced_) return;
        const ResourceLoader& loader = ResourceLoader::Instance();
        for (auto it = watched_.begin(); it != watched_.end();) {
            const std::string& address = it->first;
            if (InLoader(address)) {
                ++it;
                continue;
            }
            if (!StillWanted(address)) {
                auto bytes = it->second->bytes();
                Report(address, bytes ? bytes->size() : 0);
            }
            it = watched_.erase(it);
        }
        for (const auto& request : loader.loading())
            if (request->download() && request->path().rfind(configPrefix_, 0) == 0)
                watched_[request->path()] = request->download();
        ConfigTables& tables = ConfigTables::Instance();
        if (tables.Loaded() && watched_.empty()) {
            announced_ = true;
            g_job.tablesLoaded = true;
            Step("configuration tables loaded: " + std::to_string(tables.Arrived()) + " of " +
                 std::to_string(tables.Total()) + " after " + Count(std::size_t(g_job.tableFrames), "frame", "frames"));
        }
    }

private:
    static bool InLoader(const std::string& address) {
        const ResourceLoader& loader = ResourceLoader::Instance();
        if (loader.queued().count(address)) return true;
        for (const auto& request : loader.loading())
            if (request->path() == address) return true;
        return false;
    }
    // A file the tables asked for again (it did not inflate) or gave up on
    // has not been taken in.
    static bool StillWanted(const std::string& address) {
        if (InLoader(address)) return true;
        for (const auto& failed : ConfigTables::Instance().FailedFiles())
            if (failed == address) return true;
        return false;
    }

    void Report(const std::string& address, std::size_t size) {
        ConfigTables& tables = ConfigTables::Instance();
        const std::string file = FileName(address);
        const std::string bytes = " (" + Count(size, "byte", "bytes") + ")";
        if (file == ConfigTables::kTextTableFile) {
            Line("start-up file " + file + " loaded" + bytes + ": text table with " +
                 Count(framework::TextTable::Count(), "text", "texts") + ", text " + kSampleTextKey + " is \"" +
                 framework::TextTable::GetText(kSampleTextKey) + "\"");
        } else if (file == ConfigTables::kTableListFile) {
            // The tables asked for already (the behaviour starts the first
            // one in the frame the list arrives), then those still to come.
            std::string names;
            const std::string suffix = ConfigTables::kTableSuffix;
            auto add = [&](const std::string& address) {
                std::string table = FileName(address);
                if (address.rfind(configPrefix_, 0) != 0 || table.size() <= suffix.size() ||
                    table.compare(table.size() - suffix.size(), suffix.size(), suffix) != 0)
                    return;
                table.resize(table.size() - suffix.size());
                if (!tables.HasTable(table)) names += (names.empty() ? "" : ", ") + table;
            };
            for (const auto& request : ResourceLoader::Instance().loading()) add(request->path());
            for (const auto& entry : ResourceLoader::Instance().queued()) add(entry.first);
            for (const auto& pending : tables.PendingNames()) names += (names.empty() ? "" : ", ") + pending;
            Line("start-up file " + file + " loaded" + bytes + ": " +
                 Count(std::size_t(tables.Total()), "table", "tables") + " listed (" + names + ")");
        } else if (file == ConfigTables::kBundleIndexFile) {
            Line("start-up file " + file + " loaded" + bytes + ": bundle index");
        } else if (file == ConfigTables::kErrorCodesFile) {
            std::size_t codes = 0;
            if (const auto& text = tables.ErrorCodesText()) {
                for (std::string_view rest = *text; !rest.empty();) {
                    auto end = rest.find('\n');
                    if (rest.substr(0, end).find('=') != std::string_view::npos) ++codes;
                    if (end == std::string_view::npos) break;
                    rest.remove_prefix(end + 1);
                }
            }
            Line("start-up file " + file + " loaded" + bytes + ": " + Count(codes, "error text", "error texts"));
        } else {
            std::string name = file;
            const std::string suffix = ConfigTables::kTableSuffix;
            if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
                name.resize(name.size() - suffix.size());
            if (!tables.HasTable(name)) return;
            auto value = tables.Peek(name);
            std::string what = !value              ? "does not read"
                               : value->IsObject() ? Count(value->AsObject().size(), "entry", "entries")
                               : value->IsArray()  ? Count(value->AsArray().size(), "entry", "entries")
                                                   : "not a table of entries";
            Line("table " + name + " loaded" + bytes + ": " + what + " (" + std::to_string(tables.Arrived()) + " of " +
                 std::to_string(tables.Total()) + ")");
        }
    }

    void OnFailed(const engine::Value& arg) {
        std::string address = arg.Is<std::string>() ? arg.As<std::string>() : std::string("?");
        std::string why = FileName(engine::Download::RedactUrl(address)) + " could not be loaded";
        if (!g_job.options.resources.given) {
            Line(why);
            return;
        }
        Line(why + "; ending the run");
        if (g_job.tablesFailure.empty()) g_job.tablesFailure = why;
        engine::Engine::RequestStop();
    }

    std::string configPrefix_;
    bool announced_ = false;
    std::map<std::string, std::shared_ptr<framework::LoadDownload>> watched_;
};

// The development servers of the command line in the session values: the
// resource server and the game's web service.
void ApplyServerOptions(const ClientOptions& o) {
    if (o.resources.given) PointAtResourceRoot(o.resources);
    if (o.server.given) framework::services::SetSessionText(boot::SessionFields::kAccountServer, o.server.Address());
}

// The start-up behaviour's object (kept across scene loads): the table log
// first, so that it sees the finished downloads before the behaviour's
// loader tick takes them.
void StartStartupBehaviour() {
    auto go = engine::GameObject::Create("Startup");
    engine::Object::DontDestroyOnLoad(go);
    go->AddComponent<TableLoadLog>();
    go->AddComponent<boot::StartupSettings>();
    go->AddComponent<boot::StartupBehaviour>();
}

void BuildStartScene() {
    const ClientOptions& o = g_job.options;
    if (!g_job.runEnd) {
        auto watch = engine::GameObject::Create("RunEnd");
        engine::Object::DontDestroyOnLoad(watch);
        g_job.runEnd = watch->AddComponent<RunEnd>();
    }
    auto cameraObject = engine::GameObject::Create(boot::StartNames::kSplashCamera);
    cameraObject->AddComponent<engine::Camera>()->SetClearFlags(engine::CameraClearFlags::SolidColor);
    // The SDK interface's set-up selects the default profile; the
    // development servers of the command line then take its place.
    if (!boot::SDKInterface::setupDone) {
        boot::SDKInterface::Setup();
        ApplyServerOptions(o);
    }
    if (!boot::StartupBehaviour::Instance()) {
        if (o.update)
            StartResourceUpdate(o.resources, [] { StartStartupBehaviour(); });
        else
            StartStartupBehaviour();
    }
    engine::GameObject::Create("Splash")->AddComponent<boot::SplashScreen>();
}

void BuildLoginScene() {
    auto cameraObject = engine::GameObject::Create(boot::StartNames::kSplashCamera);
    auto camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    auto backdrop = cameraObject->AddComponent<boot::LoginBackdrop>();
    // The start-up behaviour ticks the loader; the backdrop the channels.
    auto scene = boot::BuildLoginScene(features::scenes::DevSampleFolder(), false);
    backdrop->worldRoot = scene.world;
    // The title screen: its start (pressed, or by itself once its skin is
    // in) opens the sign-in screen, or hands a pending login message on.
    boot::BuildStartScreen(scene.uiRoot.get());
    Step("login scene; showing the title screen");
}

// The native side, as the application starts it.
void StartNativeSide(const ClientOptions& o) {
    namespace fs = std::filesystem;
    // The development values beside the shipped resources (data/dev/native).
    const fs::path dev = engine::Resources::root().parent_path() / "dev" / "native";
    std::string error;
    if (!native::NativeSettings::Load(dev / "settings.plist", &error)) Line("native settings: " + error);
    if (!fs::exists(platform::Bundle::mainBundle().bundlePath() / native::kSdkBundle) &&
        fs::exists(dev / "bundle" / native::kSdkBundle))
        platform::Bundle::SetMainBundlePath(dev / "bundle");
    if (!o.account.empty()) {
        native::NativeSettings::Set("AccountServiceBaseURL", o.account + "/qeln/");
        native::NativeSettings::Set("MakerServerURL", o.account);
    }
    platform::SetSendMessageHandler(
        [](const std::string& object, const std::string& method, const std::string& message) {
            auto target = engine::GameObject::Find(object);
            if (!target) {
                Line("no object " + object + " for " + method);
                return;
            }
            target->SendMessage(method, engine::Value(message), engine::SendMessageOptions::DontRequireReceiver);
        });
    // The overlay of the platform's views also runs the platform's
    // main-thread queue once a frame.
    platform::ViewOverlay::Install();
    native::InstallSignInScreens();
    native::LaunchApplication();
    Step("native side started");
}

}  // namespace

void RegisterMainJobScenes() {
    engine::SceneManager::RegisterScene(kStartSceneName, BuildStartScene,
                                        "the game's start-up: start-up behaviour, splash, then the login scene");
    engine::SceneManager::RegisterScene(
        kLoginScene, BuildLoginScene,
        "the login scene: the account service's sign-in screens, then the login front end");
    // The main scene with the chat window (its strip on the main screen).
    engine::SceneManager::RegisterScene(
        boot::LoginFlow::kMainSceneName,
        [] {
            // The login flow enters it with the shared UI atlases loaded;
            // entered on its own, the development skin stands in for them, as
            // in the login scene.
            if (!ui::UIAssets::GetAtlasA()) ui::SkinAtlas::LoadDevSkin(features::scenes::DevSampleFolder());
            scene::BuildGameScene();
            if (engine::GameObject* root = ui::UIRoots::UIRoot()) features::ChatWindow::Create(root);
        },
        "the main scene as the login flow enters it, with the chat strip");
}

void StartMainJob(const ClientOptions& options) {
    g_job = Status{};
    g_job.started = true;
    g_job.options = options;
    // The client's log file under the persistent data path, for the whole run.
    engine::Handle<engine::GameObject> catcher = engine::GameObject::Create(features::names::kLogCatcherObjectName);
    engine::Object::DontDestroyOnLoad(catcher.get());
    try {
        catcher->AddComponent<features::LogCatcher>()->Init(true);
    } catch (const std::runtime_error& e) {
        // The last run's file stays: this run keeps no log file.
        engine::Debug::LogError(e.what());
    }
    InstallSessionValues();
    // Never destroyed: the slot keeps it to the end.
    static auto* box = new HeadlessMessageBox(engine::Service<framework::IMessageBox>::Find());
    engine::Service<framework::IMessageBox>::Install(box);
    boot::LoginFlow::onEnterGame = OnEnterGame;
    ApplyServerOptions(options);
    StartNativeSide(options);
}

int FinishMainJob() {
    if (!g_job.started) return 0;
    const ClientOptions& o = g_job.options;
    int status = FinishResourceUpdate();
    if (status != 0) return status;
    if (o.resources.given && (!g_job.tablesLoaded || !g_job.tablesFailure.empty())) {
        const ConfigTables& tables = ConfigTables::Instance();
        std::string why =
            !g_job.tablesFailure.empty()
                ? g_job.tablesFailure
                : "the tables were not loaded after " + Count(std::size_t(g_job.tableFrames), "frame", "frames") +
                      " (" + std::to_string(tables.Arrived()) + " of " + std::to_string(tables.Total()) + " arrived)";
        Line("resource start-up failed: " + why);
        return 1;
    }
    if (o.server.given && (!g_job.loadingScreen || !g_job.entered || g_job.mapEntryFrame < 0)) {
        Line("sign-in run failed: " + (g_job.failure.empty() ? "it ended after " + g_job.lastStep : g_job.failure));
        return 1;
    }
    return 0;
}

}  // namespace app
