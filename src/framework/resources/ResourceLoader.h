// The one place through which the client fetches a file by address and
// turns it into something usable: a texture, an asset bundle, a text, bytes,
// a sprite atlas, an audio clip or an object taken out of a bundle.
//
//   ResourceLoader::Instance().LoadData(AssetPaths::ConfigPath("list.gz"),
//                                       LoadCallback(this, &Tables::OnList));
//   ...
//   void Tables::OnList(LoadParam& result) { Use(*result.bytes); ResourceLoader::Instance().Release(result.path); }
//
// Waiting requests are served by priority (3 first, then 2, then 1; first
// come first served within one); at most MaxDownloads (3) run at once.
// Callers asking for the same address share one download and one result; a
// kept result is reference-counted and unloaded when its last holder
// releases it. The loader works only inside Tick (once a frame), which
// finishes at most one download per call; a download that has not finished
// after LoadRequest::Timeout checks fails. Failures reach only the status
// callbacks; exceptions from callbacks are caught and logged. The loader
// hands the address to the downloader as it is given. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"

namespace engine {
class AssetBundle;
class AudioClip;
class Component;
class Texture2D;
}  // namespace engine

namespace framework {

enum class LoadKind : int32_t {
    Texture = 0,          // the download decoded as an image
    Bundle = 1,           // the asset bundle, kept loaded
    Text = 2,             // the download as UTF-8 text
    TrimmedText = 3,      // the same without white space at both ends
    Atlas = 4,            // the sprite atlas of the bundle's first game object; the bundle is unloaded
    MainAsset = 5,        // the bundle's main asset; the bundle stays
    AudioClip = 6,        // the bundle's first audio clip; the bundle is unloaded
    BundleComponent = 7,  // the bundle's first behaviour; the bundle is unloaded
    Bytes = 8,            // the downloaded bytes
};

class LoadRequest;

// The result of one address, handed to every completion callback.
class LoadParam {
public:
    std::string path;
    LoadKind kind = LoadKind::Bytes;
    // This caller's user data, set just before each callback call.
    engine::Value userData;
    int32_t referenceCount = 1;

    engine::Handle<engine::Texture2D> texture;
    std::optional<std::string> text;
    engine::Handle<engine::AssetBundle> bundle;
    engine::Handle<engine::AudioClip> audioClip;
    engine::Handle<engine::Object> mainAsset;
    // The sprite atlas component (the UI kit's UISpriteAtlas).
    engine::Handle<engine::Component> atlas;
    engine::Handle<engine::Component> component;
    std::shared_ptr<const std::vector<uint8_t>> bytes;

    // Unloads a live bundle (objects taken from it stay).
    void Unload();

    // Keeps an object alive while this result exists (assets nothing else
    // refers to are freed by the engine's unused-asset sweep).
    void Hold(std::shared_ptr<engine::Object> object) { held_.push_back(std::move(object)); }

private:
    std::vector<std::shared_ptr<engine::Object>> held_;
};

using LoadCallback = engine::Callback<void(LoadParam&)>;
using LoadStatusCallback = engine::Callback<void(LoadRequest&)>;
using LoadProgressCallback = engine::Callback<void(float progress, int32_t bytesDownloaded)>;

// What the loader reads of a running download; the engine's download in
// the program, a fake in tests.
class LoadDownload {
public:
    virtual ~LoadDownload() = default;
    virtual bool isDone() const = 0;
    // Empty: no error.
    virtual std::string error() const = 0;
    virtual float progress() const = 0;
    virtual int64_t bytesDownloaded() const = 0;
    virtual std::shared_ptr<const std::vector<uint8_t>> bytes() const = 0;
    virtual std::string text() const = 0;
    virtual engine::Handle<engine::AssetBundle> assetBundle() = 0;
    // Ends the transfer; nothing reads the download afterwards.
    virtual void Abort() = 0;
};

// maxBytes: the largest response the download may take (see
// LoadRequest::DefaultMaxBytes); a larger one fails.
using DownloadFactory =
    std::function<std::shared_ptr<LoadDownload>(const std::string& address, int32_t threadPriority, int64_t maxBytes)>;

struct LoadCallbackEntry {
    LoadCallback callback;
    LoadStatusCallback statusCallback;
    LoadProgressCallback progressCallback;
    engine::Value userData;
    bool keep = false;
};

class LoadRequest {
public:
    // Checks a download may take before it fails (ticks, not seconds).
    static inline int32_t Timeout = 300;

    enum class Status { Running = 0, Finished = 1, Failed = 2 };

    // Size bounds of one download by kind: start-up files, tables, texts and
    // images in megabytes; bundles (whose real size the resource list will
    // state) with room for the largest the game ships.
    static constexpr int64_t kMaxFileBytes = int64_t(16) << 20;
    static constexpr int64_t kMaxBundleBytes = int64_t(64) << 20;
    static int64_t DefaultMaxBytes(LoadKind kind);

    LoadRequest(LoadKind kind, std::string path, int32_t priority, int64_t maxBytes = 0);

    LoadKind kind() const { return kind_; }
    const std::string& path() const { return path_; }
    int32_t priority() const { return priority_; }
    int32_t threadPriority() const { return threadPriority_; }
    int32_t checks() const { return checks_; }
    int64_t maxBytes() const { return maxBytes_; }
    const std::vector<LoadCallbackEntry>& registrations() const { return registrations_; }
    const std::shared_ptr<LoadDownload>& download() const { return download_; }
    bool timedOut() const { return timedOut_; }
    bool keep() const { return keep_; }
    int32_t keepCount() const { return keepCount_; }

    void AddCallback(LoadCallback callback, engine::Value userData, bool keep, LoadStatusCallback status,
                     LoadProgressCallback progress);
    // Removes the first registration with an equal callback; true when none is left.
    bool RemoveCallback(const LoadCallback& callback);
    void StartDownload(const DownloadFactory& factory);
    // Counts the check and logs a failure; the loader then takes a failed
    // request out of its table before it calls NotifyFailure.
    Status Check();
    void ReportProgress();
    // Status callbacks, last registered first.
    void NotifyFailure();
    void InvokeCallbacks(LoadParam& result);

private:
    friend class ResourceLoader;
    LoadKind kind_;
    std::string path_;
    int32_t priority_;
    int32_t threadPriority_ = 2;
    int32_t checks_ = 0;
    int64_t maxBytes_ = 0;
    std::vector<LoadCallbackEntry> registrations_;
    std::shared_ptr<LoadDownload> download_;
    bool timedOut_ = false;
    bool keep_ = false;
    int32_t keepCount_ = 0;
};

// Makes the sprite atlas of an atlas bundle that holds no atlas object of
// its own (the UI kit's atlas description and texture). The UI installs it.
class IAtlasDecoder {
public:
    static constexpr const char* kServiceName = "framework::IAtlasDecoder";
    virtual ~IAtlasDecoder() = default;
    // Null when the bundle holds no atlas that the decoder reads.
    virtual engine::Handle<engine::Component> Decode(engine::AssetBundle& bundle, const std::string& address) = 0;
};

class ResourceLoader {
public:
    // Kept results whose address contains this folder survive
    // UnloadAllExceptShared: the user interface's atlas bundles, which the
    // windows load from the atlas folder and the icon cells from the one
    // under the UI folder.
    static constexpr std::string_view kSharedFolder = "/atlas/";
    // Devices that reported more free memory than this (MB) skip UnloadUnused.
    static constexpr int32_t kFreeMemoryLimitMB = 199;

    static ResourceLoader& Instance();

    // None for an empty path and for a path already loaded (whose callback
    // then runs at once); otherwise the shared request of the address.
    // maxBytes bounds the download (0: the kind's default); a request that
    // joins one already made for the address shares that one's bound.
    std::shared_ptr<LoadRequest> Load(LoadKind kind, const std::string& path, LoadCallback callback,
                                      engine::Value userData = {}, bool keep = false, LoadStatusCallback status = {},
                                      LoadProgressCallback progress = {}, int32_t priority = 2, int64_t maxBytes = 0);

#define FRAMEWORK_LOAD_SHORTHAND(Name, Kind, Keep)                                                                 \
    std::shared_ptr<LoadRequest> Name(const std::string& path, LoadCallback callback, engine::Value userData = {}, \
                                      LoadStatusCallback status = {}, LoadProgressCallback progress = {},          \
                                      int32_t priority = 2, int64_t maxBytes = 0) {                                \
        return Load(LoadKind::Kind, path, std::move(callback), std::move(userData), Keep, std::move(status),       \
                    std::move(progress), priority, maxBytes);                                                      \
    }
    FRAMEWORK_LOAD_SHORTHAND(LoadTexture, Texture, false)
    FRAMEWORK_LOAD_SHORTHAND(LoadBundle, Bundle, true)
    FRAMEWORK_LOAD_SHORTHAND(LoadText, Text, true)
    FRAMEWORK_LOAD_SHORTHAND(LoadTrimmedText, TrimmedText, false)
    FRAMEWORK_LOAD_SHORTHAND(LoadAtlas, Atlas, true)
    FRAMEWORK_LOAD_SHORTHAND(LoadMainAsset, MainAsset, true)
    FRAMEWORK_LOAD_SHORTHAND(LoadAudioClip, AudioClip, true)
    FRAMEWORK_LOAD_SHORTHAND(LoadBundleComponent, BundleComponent, true)
    FRAMEWORK_LOAD_SHORTHAND(LoadData, Bytes, true)
    FRAMEWORK_LOAD_SHORTHAND(LoadBinary, Bytes, true)
#undef FRAMEWORK_LOAD_SHORTHAND

    // The per-frame step: completes or fails at most one download.
    void Tick();

    // Gives back one reference to a kept result; the last one unloads it.
    void Release(const std::string& path);
    void Unload(const std::string& path) { Release(path); }
    // Release for a kept result; for a request that has not finished,
    // cancels the registration with an equal callback (the request goes
    // when none is left).
    void ReleasePath(const std::string& path, const LoadCallback& callback);
    // Unloads and drops a kept result whatever its count.
    void ForceRelease(const std::string& path);
    // Unloads and drops every kept result outside kSharedFolder.
    void UnloadAllExceptShared();
    // Frees unused engine assets unless the device reported plenty of memory.
    void UnloadUnused();
    // Does nothing; callers hand it objects they keep after UnloadAllExceptShared.
    void ReleaseAsset(const engine::Handle<engine::Object>&) {}

    int32_t MaxDownloads() const { return maxDownloads_; }
    void SetMaxDownloads(int32_t n) { maxDownloads_ = n; }
    void SetTwoDownloads() { maxDownloads_ = 2; }

    bool busy() const { return busy_; }
    // The frames in which the loader completed or failed a download, since
    // the program started: the start-up's pace, which the loader sets.
    int32_t CompletionFrames() const { return completionFrames_; }
    const std::unordered_map<std::string, std::shared_ptr<LoadRequest>>& queued() const { return queued_; }
    const std::vector<std::shared_ptr<LoadRequest>>& loading() const { return loading_; }
    const std::unordered_map<std::string, std::shared_ptr<LoadParam>>& loaded() const { return loaded_; }
    // Queued addresses of priority 1..3 in arrival order (may name
    // cancelled requests).
    const std::deque<std::string>& PriorityList(int32_t priority) const {
        return priorityLists_[std::size_t(priority - 1)];
    }
    std::shared_ptr<LoadParam> Loaded(const std::string& path) const;

    // How downloads are started (the engine's downloader by default).
    void SetDownloadFactory(DownloadFactory factory);
    // Drops every table and the limit back to 3 (tests, restart).
    void Reset();

    std::shared_ptr<LoadParam> CompleteRequest(LoadRequest& request);

private:
    ResourceLoader();
    void StartNextQueued();
    void StartLoading(const std::shared_ptr<LoadRequest>& request);
    std::shared_ptr<LoadRequest> FindLoading(const std::string& path) const;
    void RemoveLoading(const LoadRequest* request);

    bool busy_ = false;
    int32_t maxDownloads_ = 3;
    int32_t completionFrames_ = 0;
    int32_t lastCompletionFrame_ = -1;
    std::unordered_map<std::string, std::shared_ptr<LoadRequest>> queued_;
    std::vector<std::shared_ptr<LoadRequest>> loading_;  // in the order downloads started
    std::unordered_map<std::string, std::shared_ptr<LoadParam>> loaded_;
    std::array<std::deque<std::string>, 3> priorityLists_;
    DownloadFactory factory_;
};

}  // namespace framework
