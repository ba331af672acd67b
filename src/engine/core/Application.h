// The application: platform, data folders, run-in-background, whether it is
// in the background, quit, version and the log callback.
//
// The platform reported is the phone player's (8) by default, because the
// client's main path branches on it; tests may set another. Folders default
// to: data = ./data, streaming assets = <data>/Raw, persistent =
// $XDG_DATA_HOME (or ~/.local/share)/vrtk_client, cache = $XDG_CACHE_HOME (or
// ~/.cache)/vrtk_client; each can be set. The persistent and cache folders are
// created when first asked for.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Log.h"

namespace engine {

// Numbered as the original engine numbers its platforms.
enum class RuntimePlatform : int {
    OSXEditor = 0,
    OSXPlayer = 1,
    WindowsPlayer = 2,
    OSXWebPlayer = 3,
    WindowsWebPlayer = 5,
    WindowsEditor = 7,
    IPhonePlayer = 8,
    Android = 11,
    LinuxPlayer = 13,
    LinuxEditor = 16,
};

// The priority of background work (the values of the engine's own enum).
enum class ThreadPriority : int { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

class Application {
public:
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform p);

    static std::string dataPath();
    static void SetDataPath(std::string path);
    static std::string streamingAssetsPath();
    static void SetStreamingAssetsPath(std::string path);  // empty: back to <data>/Raw
    static std::string persistentDataPath();
    static void SetPersistentDataPath(std::string path);  // empty: back to the default
    static std::string temporaryCachePath();
    static void SetTemporaryCachePath(std::string path);  // empty: back to the default

    static bool runInBackground();
    static void SetRunInBackground(bool on);

    // The priority of the engine's background loading (BelowNormal by
    // default). Recorded: the stand-in's loads and downloads run on their
    // own threads at one priority whatever it says.
    static ThreadPriority backgroundLoadingPriority();
    static void SetBackgroundLoadingPriority(ThreadPriority priority);

    // In the background: the window minimised or hidden (its events set it;
    // tests may). The listeners hear each change, in the order added, on
    // the thread that sets it (the window's: the main thread); then every
    // component of every active game object that declares it gets the
    // engine message "OnApplicationPause" with true (into the background)
    // or false (back).
    static bool isInBackground();
    static void SetInBackground(bool on);
    static int AddBackgroundListener(std::function<void(bool inBackground)> listener);
    static void RemoveBackgroundListener(int id);
    static bool isPlaying();
    static void SetIsPlaying(bool on);

    static std::string version();
    static void SetVersion(std::string v);

    // Quit records the request; the frame loop ends at the end of the frame.
    static void Quit();
    static bool quitRequested();
    static void ClearQuitRequest();

    // Receives every log line with its level (the context, where there is
    // one, comes as the stack trace). Lines logged from inside a receiver are
    // not passed to the receivers again. Called on the logging thread.
    using LogCallback = Callback<void(const std::string& condition, const std::string& stackTrace, LogType type)>;
    static void AddLogMessageReceived(LogCallback cb);
    static bool RemoveLogMessageReceived(const LogCallback& cb);
};

}  // namespace engine
