/*
 * Keeps the application's settings in one process-wide record and hands them out by value, so
 * callers never hold a reference into shared state. Most accessors take the state's mutex, copy or
 * replace a single field and let go; the quit flag is atomic and needs no lock. Code that calls
 * outward (folder warnings, background listeners, game object messages) runs after that mutex is
 * released, because it is not recursive and the code called may come back to these functions. Log
 * lines take a separate route: a hook registered with Debug passes them to a receiver list under
 * its own lock.
 */
#include "engine/core/Application.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Value.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Two locks split this record: logMutex covers logReceivers and logHooked, and mutex covers the
// other fields except quit. An empty path string means "not set", which makes the getters fall
// back to a default.
struct AppState {
    std::mutex mutex;
    RuntimePlatform platform = RuntimePlatform::IPhonePlayer;
    std::string dataPath;
    std::string streamingAssetsPath;
    std::string persistentDataPath;
    std::string temporaryCachePath;
    // The working folder's data path, found on first use (asset paths ask
    // for it for every asset).
    std::string workingDataPath;
    // The folders made or found in place last: a path asked for again is
    // only checked, not made anew.
    std::string ensuredPersistent, ensuredCache;
    std::string version = "1.0";
    bool runInBackground = false;
    ThreadPriority backgroundLoadingPriority = ThreadPriority::BelowNormal;
    bool inBackground = false;
    int nextListener = 1;
    std::vector<std::pair<int, std::function<void(bool)>>> backgroundListeners;
    bool isPlaying = true;
    std::atomic<bool> quit{false};

    // Recursive because receivers are called with it held: one that adds or removes a receiver
    // locks it again on the same thread.
    std::recursive_mutex logMutex;
    Multicast<void(const std::string&, const std::string&, LogType)> logReceivers;
    bool logHooked = false;
};

// Built on the first call, which C++ makes thread-safe, so code running during static
// initialisation can use it too.
AppState& AppData() {
    static AppState state;
    return state;
}

// An empty variable counts as unset. With XDG_DATA_HOME=/data the result is /data/vrtk_client;
// without it and with HOME=/home/u it is /home/u/.local/share/vrtk_client. With neither, the
// folder goes under the working directory.
std::string FromEnvOrHome(const char* env, const char* homeRelative) {
    if (const char* v = std::getenv(env); v && *v) return (fs::path(v) / "vrtk_client").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / homeRelative / "vrtk_client").string();
    std::error_code ec;
    return (fs::current_path(ec) / "vrtk_client").string();
}

// `ensured` (guarded by the state's mutex) remembers the last folder found
// in place; one that has gone since is made again.
std::string EnsureFolder(const std::string& path, std::string& ensured) {
    std::error_code ec;
    {
        std::lock_guard lock(AppData().mutex);
        if (!ensured.empty() && ensured == path && fs::is_directory(path, ec)) return path;
    }
    // Reports no error when the folder already exists, so two threads arriving here together both
    // succeed.
    fs::create_directories(path, ec);
    if (ec) {
        // Logged with the mutex free, since a log receiver may ask for a path or setting and would
        // otherwise deadlock. The path is still returned, so callers can get a folder that does
        // not exist.
        Debug::LogWarning("could not create folder " + path + ": " + ec.message());
        return path;
    }
    std::lock_guard lock(AppData().mutex);
    // Remembered only after success; a failed creation is tried again at the next request.
    ensured = path;
    return path;
}

// One flag per thread: a line logged by another thread during a delivery is not dropped but waits
// for logMutex and is then delivered.
thread_local bool tInsideLogReceiver = false;

void ForwardLog(std::string_view message, std::string_view context, LogType type) {
    if (tInsideLogReceiver) return;
    AppState& s = AppData();
    std::lock_guard lock(s.logMutex);
    if (s.logReceivers.empty()) return;
    tInsideLogReceiver = true;
    try {
        s.logReceivers.Invoke(std::string(message), std::string(context), type);
    } catch (...) {
        // Without this reset, a receiver that throws would leave the thread marked as inside, and
        // its later lines would never be forwarded.
        tInsideLogReceiver = false;
        throw;
    }
    tInsideLogReceiver = false;
}

}  // namespace

RuntimePlatform Application::platform() {
    AppState& s = AppData();
    std::lock_guard lock(s.mutex);
    return s.platform;
}

void Application::SetPlatform(RuntimePlatform p) {
    AppState& s = AppData();
    std::lock_guard lock(s.mutex);
    s.platform = p;
}

std::string Application::dataPath() {
    AppState& s = AppData();
    std::lock_guard lock(s.mutex);
    if (s.dataPath.empty()) {
        if (s.workingDataPath.empty()) {
            std::error_code ec;
            // Fixed at first use: if that happens in /srv/app, the answer stays /srv/app/data even
            // when the process changes directory later.
            s.workingDataPath = (fs::current_path(ec) / "data").string();
        }
        return s.workingDataPath;
    }
    return s.dataPath;
}

void Application::SetDataPath(std::string path) {
    AppState& s = AppData();
    std::lock_guard lock(s.mutex);
    s.dataPath = std::move(path);
}

std::string Application::streamingAssetsPath() {
    {
        AppState& s = AppData();
        std::lock_guard lock(s.mutex);
        if (!s.streamingAssetsPath.empty()) return s.streamingAssetsPath;
    }
    // Outside the block above because dataPath() locks the same mutex. Built on each call, so it
    // follows a later SetDataPath.
    return (fs::path(dataPath()) / "Raw").string();
}

void Application::SetStreamingAssetsPath(std::string path) {
    AppState& s = AppData();
    std::lock_guard lock(s.mutex);
    s.streamingAssetsPath = std::move(path);
}

std::string Application::persistentDataPath() {
    std::string path;
    {
        AppState& s = AppData();
        std::lock_guard lock(s.mutex);
        path = s.persistentDataPath.empty() ? FromEnvOrHome("XDG_DATA_HOME", ".local/share") : s.persistentDataPath;
    }
    // EnsureFolder locks the mutex itself, so the path is copied out first and the lock released.
    return EnsureFolder(path, AppData().ensuredPersistent);
}

void Application::SetPersistentDataPath(std::string path) {
    AppState& s = AppData();
    std::lock_guard lock(s.mutex);
    s.persistentDataPath = std::move(path);
}

std::string Application::temporaryCachePath() {
    std::string path;
    {
        AppState& s = AppData();
        std::lock_guard lock(s.mutex);
        path = s.temporaryCachePath.empty() ? FromEnvOrHome("XDG_CACHE_HOME", ".cache") : s.temporaryCachePath;
    }
    return EnsureFolder(path, AppData().ensuredCache);
}

void Application::SetTemporaryCachePath(std::string path) {
    AppState& s = AppData();
    std::lock_guard lock(s.mutex);
    s.temporaryCachePath = std::move(path);
}

bool Application::runInBackground() {
    AppState& s = AppData();
    std::lock_guard lock(s.mutex);
    return s.runInBackground;
}

void Application::SetRunInBackground(bool on) {
    AppState& s = AppData();
    std::lock_guard lock(s.mutex);
    s.runInBackground = on;
}

ThreadPriority Application::backgroundLoadingPriority() {
    AppState& s = AppData();
    std::lock_guard lock(s.mutex);
    return s.backgroundLoadingPriority;
}

void Application::SetBackgroundLoadingPriority(ThreadPriority priority) {
    AppState& s = AppData();
    std::lock_guard lock(s.mutex);
    s.backgroundLoadingPriority = priority;
}

bool Application::isInBackground() {
    AppState& s = AppData();
    std::lock_guard lock(s.mutex);
    return s.inBackground;
}

void Application::SetInBackground(bool on) {
    std::vector<std::pair<int, std::function<void(bool)>>> listeners;
    {
        AppState& s = AppData();
        std::lock_guard lock(s.mutex);
        // Setting the current value again notifies no one; listeners hear only real changes.
        if (s.inBackground == on) return;
        s.inBackground = on;
        // The copy lets listeners add or remove listeners while being called. Such changes count
        // from the next switch: one removed during this round is still called.
        listeners = s.backgroundListeners;
    }
    for (auto& [id, listener] : listeners)
        if (listener) listener(on);
    // Every behaviour hears that the application pauses or resumes, as the
    // engine message "OnApplicationPause"(paused).
    const Value paused(on);
    // The handle is tested at its turn, since an earlier receiver may have destroyed the object.
    for (const Handle<GameObject>& go : FindObjectsOfType<GameObject>())
        if (GameObject* g = go.get())
            g->SendMessage("OnApplicationPause", paused, SendMessageOptions::DontRequireReceiver);
}

int Application::AddBackgroundListener(std::function<void(bool)> listener) {
    AppState& s = AppData();
    std::lock_guard lock(s.mutex);
    // Ids start at 1 and are not reused: after adding 1 and 2 and removing 1, the next is 3. An
    // old id therefore cannot remove someone else's listener.
    const int id = s.nextListener++;
    s.backgroundListeners.emplace_back(id, std::move(listener));
    return id;
}

void Application::RemoveBackgroundListener(int id) {
    AppState& s = AppData();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.backgroundListeners, [id](const auto& entry) { return entry.first == id; });
}

bool Application::isPlaying() {
    AppState& s = AppData();
    std::lock_guard lock(s.mutex);
    return s.isPlaying;
}

void Application::SetIsPlaying(bool on) {
    AppState& s = AppData();
    std::lock_guard lock(s.mutex);
    s.isPlaying = on;
}

std::string Application::version() {
    AppState& s = AppData();
    std::lock_guard lock(s.mutex);
    return s.version;
}

void Application::SetVersion(std::string v) {
    AppState& s = AppData();
    std::lock_guard lock(s.mutex);
    s.version = std::move(v);
}

void Application::Quit() { AppData().quit = true; }
bool Application::quitRequested() { return AppData().quit; }
void Application::ClearQuitRequest() { AppData().quit = false; }

void Application::AddLogMessageReceived(LogCallback cb) {
    AppState& s = AppData();
    std::lock_guard lock(s.logMutex);
    // Hooked once and left in place even when the last receiver goes; a second registration would
    // deliver each line twice.
    if (!s.logHooked) {
        Debug::AddListener(&ForwardLog);
        s.logHooked = true;
    }
    s.logReceivers.Add(std::move(cb));
}

// Matches by callback equality, so a receiver made from a lambda can be removed only with a copy
// of the callback that was added.
bool Application::RemoveLogMessageReceived(const LogCallback& cb) {
    AppState& s = AppData();
    std::lock_guard lock(s.logMutex);
    return s.logReceivers.Remove(cb);
}

}  // namespace engine
