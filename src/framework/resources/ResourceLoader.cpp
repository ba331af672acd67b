/*
 * Turns addresses into textures, bundles, atlases, sounds, texts or raw bytes, and shares one
 * result among the callers that asked to keep it. Load answers from loaded_ at once, joins a
 * request already running or queued for the path, or makes a new one that starts or waits in one
 * of three priority lists. Tick has to be called repeatedly to drive the rest: it checks running
 * downloads, takes at most one to its end, has CompleteRequest build the result and
 * InvokeCallbacks hand it out, then starts a waiting request. Kept results stay in loaded_ until
 * their references are released or an unload drops them.
 */
#include "framework/resources/ResourceLoader.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/io/AssetBundle.h"
#include "engine/io/Assets.h"
#include "engine/io/Download.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture.h"
#include "framework/connection/DeviceInfo.h"
#include "framework/text/Texts.h"

namespace framework {

namespace {

// Addresses can carry tokens in their query: logs show them without it.
std::string Shown(const std::string& path) { return engine::Download::RedactUrl(path); }

std::string What(const std::exception& e) { return e.what(); }

// The engine's download behind the loader's view of one.
class EngineDownload final : public LoadDownload {
public:
    explicit EngineDownload(std::shared_ptr<engine::Download> d) : d_(std::move(d)) {}
    bool isDone() const override { return d_->isDone(); }
    std::string error() const override { return d_->error(); }
    float progress() const override { return d_->progress(); }
    int64_t bytesDownloaded() const override { return d_->bytesDownloaded(); }
    // The body moves out of the download once (no second copy of a large file).
    std::shared_ptr<const std::vector<uint8_t>> bytes() const override {
        // TakeBytes is called once; later calls return the same shared vector. Results that hold
        // this pointer keep the body alive after the download is gone.
        if (!bytes_) bytes_ = std::make_shared<const std::vector<uint8_t>>(d_->TakeBytes());
        return bytes_;
    }
    std::string text() const override { return d_->text(); }
    engine::Handle<engine::AssetBundle> assetBundle() override { return d_->assetBundle(); }
    void Abort() override { d_->Abort(); }

private:
    std::shared_ptr<engine::Download> d_;
    // Mutable because bytes() is const and fills it on first use.
    mutable std::shared_ptr<const std::vector<uint8_t>> bytes_;
};

// The default factory. The byte limit travels in the request, so it is set before the download
// starts; the thread priority is set on the running download.
std::shared_ptr<LoadDownload> StartEngineDownload(const std::string& address, int32_t threadPriority,
                                                  int64_t maxBytes) {
    engine::Download::Request r;
    r.url = address;
    r.maxBytes = maxBytes;
    auto d = engine::Download::Start(std::move(r));
    d->SetThreadPriority(threadPriority);
    return std::make_shared<EngineDownload>(std::move(d));
}

}  // namespace

// ---------------------------------------------------------------- LoadParam

void LoadParam::Unload() {
    // Only results of kind Bundle hold a bundle, so for the other kinds this does nothing.
    if (bundle) bundle->Unload(false);
}

// -------------------------------------------------------------- LoadRequest

int64_t LoadRequest::DefaultMaxBytes(LoadKind kind) {
    // The five kinds that arrive inside an asset bundle share the bundle limit; texts, textures,
    // raw bytes and unknown kinds get the file limit.
    switch (kind) {
        case LoadKind::Bundle:
        case LoadKind::Atlas:
        case LoadKind::MainAsset:
        case LoadKind::AudioClip:
        case LoadKind::BundleComponent:
            return kMaxBundleBytes;
        default:
            return kMaxFileBytes;
    }
}

// A maxBytes of zero or less means the default for the kind.
LoadRequest::LoadRequest(LoadKind kind, std::string path, int32_t priority, int64_t maxBytes)
    : kind_(kind),
      path_(std::move(path)),
      priority_(priority),
      maxBytes_(maxBytes > 0 ? maxBytes : DefaultMaxBytes(kind)) {}

// Registers one more waiting caller. Each keeping caller adds one to keepCount_, which becomes the
// result's starting reference count: three callers of which two keep give 2. A single keeping
// caller is enough to have the result stored in loaded_.
void LoadRequest::AddCallback(LoadCallback callback, engine::Value userData, bool keep, LoadStatusCallback status,
                              LoadProgressCallback progress) {
    registrations_.push_back(
        LoadCallbackEntry{std::move(callback), std::move(status), std::move(progress), std::move(userData), keep});
    if (keep) {
        keep_ = true;
        ++keepCount_;
    }
    // An atlas counts as one reference however many callers wait for it. Load follows the same
    // rule by not raising the count of an atlas that is already loaded.
    if (kind_ == LoadKind::Atlas) keepCount_ = 1;
}

// Drops the first registration with an equal callback, so a callback registered twice needs two
// calls. Returns true when nobody waits any more, which ReleasePath takes as the sign to cancel
// the request.
bool LoadRequest::RemoveCallback(const LoadCallback& callback) {
    for (std::size_t i = 0; i < registrations_.size(); ++i) {
        if (registrations_[i].callback == callback) {
            // Gives back the reference this caller would have held in the finished result.
            if (registrations_[i].keep) --keepCount_;
            registrations_.erase(registrations_.begin() + std::ptrdiff_t(i));
            break;
        }
    }
    return registrations_.empty();
}

void LoadRequest::StartDownload(const DownloadFactory& factory) {
    download_ = factory(path_, threadPriority_, maxBytes_);
}

// Called by Tick for a running request. The order of the tests matters: an error is looked at
// before isDone, so a download that ended with an error is reported as failed and never reaches
// CompleteRequest.
LoadRequest::Status LoadRequest::Check() {
    ++checks_;
    // A factory may hand back a null download; the request then fails on its first check.
    if (!download_) {
        engine::Debug::Log(Shown(path_) + " failed to load: no download was started");
        return Status::Failed;
    }
    std::string error = download_->error();
    if (!error.empty()) {
        engine::Debug::Log(Shown(path_) + " failed to load: " + error);
        return Status::Failed;
    }
    // The time limit is counted in calls, not seconds. checks_ was raised above, so the call
    // numbered Timeout may still finish or report progress, and the next one aborts the download.
    if (checks_ <= Timeout) {
        if (download_->isDone()) return Status::Finished;
        ReportProgress();
        return Status::Running;
    }
    timedOut_ = true;
    engine::Debug::Log(Shown(path_) + " timed out");
    download_->Abort();
    return Status::Failed;
}

void LoadRequest::ReportProgress() {
    const float progress = download_ ? download_->progress() : 0.0f;
    // The callback takes a 32-bit count, so larger sizes stick at the maximum: 3,000,000,000 bytes
    // are reported as 2,147,483,647.
    const int32_t bytes = download_ ? int32_t(std::min<int64_t>(download_->bytesDownloaded(), INT32_MAX)) : 0;
    // Most waiting callers take no progress: the list is copied only when
    // one does (its callbacks may cancel registrations: walk a copy).
    if (std::none_of(registrations_.begin(), registrations_.end(),
                     [](const LoadCallbackEntry& r) { return bool(r.progressCallback); }))
        return;
    const std::vector<LoadCallbackEntry> regs = registrations_;
    for (const auto& r : regs) {
        // The owner of a callback may have gone away while the download ran; such callbacks are
        // passed over.
        if (!r.progressCallback || !r.progressCallback.IsAlive()) continue;
        try {
            r.progressCallback(progress, bytes);
        } catch (const std::exception& e) {
            engine::Debug::Log(Shown(path_) + " progress callback failed: " + What(e));
        }
    }
}

void LoadRequest::NotifyFailure() {
    // Works on a copy because a status callback may add or remove registrations, which would
    // invalidate a walk over the live list.
    const std::vector<LoadCallbackEntry> regs = registrations_;
    // Runs from the last registration to the first. The index is unsigned, so it is tested before
    // it is lowered: with two entries the body sees 1, then 0, and with none it does not run.
    for (std::size_t i = regs.size(); i-- > 0;) {
        const auto& r = regs[i];
        if (!r.statusCallback || !r.statusCallback.IsAlive()) continue;
        try {
            r.statusCallback(*this);
        } catch (const std::exception& e) {
            engine::Debug::Log(Shown(path_) + " status callback failed: " + typeid(e).name() + ": " + What(e));
        }
    }
}

// Hands one result object to the waiting callers in the order they registered. Each callback is
// guarded on its own, so a standard exception from one does not keep the result from the next.
void LoadRequest::InvokeCallbacks(LoadParam& result) {
    const std::vector<LoadCallbackEntry> regs = registrations_;
    for (const auto& r : regs) {
        // A caller that keeps without a callback still holds its reference and has to release it.
        if (!r.callback) continue;
        if (!r.callback.IsAlive()) {
            // A caller that no longer exists cannot release, so its reference is given back here.
            // With two keeping callers of a texture, one of them gone, the count falls from 2 to
            // 1.
            if (r.keep) --result.referenceCount;
            engine::Debug::Log(Shown(path_) + " completion callback skipped: its object no longer exists");
            continue;
        }
        // The result is shared, so this field is overwritten before each call. A callback must
        // read its user data during the call, not from a stored result later.
        result.userData = r.userData;
        try {
            r.callback(result);
        } catch (const std::exception& e) {
            const std::string line = Shown(path_) + " completion callback failed: " + What(e);
            engine::Debug::LogError(line);
            engine::Debug::Log(line);
        }
    }
}

// ----------------------------------------------------------- ResourceLoader

ResourceLoader& ResourceLoader::Instance() {
    static ResourceLoader loader;
    return loader;
}

ResourceLoader::ResourceLoader() : factory_(&StartEngineDownload) {}

void ResourceLoader::SetDownloadFactory(DownloadFactory factory) {
    // An empty factory restores the engine's own. The factory is read when a request starts, so
    // requests still queued use the new one.
    factory_ = factory ? std::move(factory) : DownloadFactory(&StartEngineDownload);
}

// Returns to the starting state without running any callback: running downloads are aborted, and
// queued requests and loaded entries are dropped. The download factory stays as it was set.
void ResourceLoader::Reset() {
    for (auto& r : loading_)
        if (r->download_) r->download_->Abort();
    busy_ = false;
    maxDownloads_ = 3;
    completionFrames_ = 0;
    lastCompletionFrame_ = -1;
    queued_.clear();
    loading_.clear();
    loaded_.clear();
    for (auto& l : priorityLists_) l.clear();
}

// A plain look-up, null when the path is not loaded. It does not raise the reference count, so it
// must not be paired with a Release.
std::shared_ptr<LoadParam> ResourceLoader::Loaded(const std::string& path) const {
    auto it = loaded_.find(path);
    return it == loaded_.end() ? nullptr : it->second;
}

std::shared_ptr<LoadRequest> ResourceLoader::FindLoading(const std::string& path) const {
    for (const auto& r : loading_)
        if (r->path_ == path) return r;
    return nullptr;
}

// Matches by identity, not by path, so a newer request for the same address is left alone.
void ResourceLoader::RemoveLoading(const LoadRequest* request) {
    for (std::size_t i = 0; i < loading_.size(); ++i) {
        if (loading_[i].get() == request) {
            loading_.erase(loading_.begin() + std::ptrdiff_t(i));
            return;
        }
    }
}

void ResourceLoader::StartLoading(const std::shared_ptr<LoadRequest>& request) {
    // Tick returns at once while busy_ is false, so it must be set whenever a request starts.
    busy_ = true;
    loading_.push_back(request);
    request->StartDownload(factory_);
}

// Returns the request that now serves the caller, or null when the path is empty or the result is
// already loaded. In the loaded case the callback has run before this returns, so callers must be
// ready for it to be called from inside Load.
std::shared_ptr<LoadRequest> ResourceLoader::Load(LoadKind kind, const std::string& path, LoadCallback callback,
                                                  engine::Value userData, bool keep, LoadStatusCallback status,
                                                  LoadProgressCallback progress, int32_t priority, int64_t maxBytes) {
    if (path.empty()) return nullptr;
    // Priorities 1 to 3 map to lists 0 to 2, so the clamp also keeps the index in range: 7 becomes
    // 3 and uses list 2, the one served first.
    priority = std::clamp(priority, 1, 3);

    if (auto it = loaded_.find(path); it != loaded_.end()) {
        // This second owner keeps the entry alive if the callback releases the path.
        std::shared_ptr<LoadParam> entry = it->second;
        // Loading a path again takes another reference, which needs its own Release; an atlas
        // stays at its single one.
        if (entry->kind != LoadKind::Atlas) ++entry->referenceCount;
        entry->userData = std::move(userData);
        if (callback && callback.IsAlive()) {
            try {
                callback(*entry);
            } catch (const std::exception& e) {
                const std::string line = Shown(path) + " completion callback failed: " + What(e);
                engine::Debug::LogError(line);
                engine::Debug::Log(line);
            }
        }
        return nullptr;
    }
    if (auto running = FindLoading(path)) {
        // The running request keeps the kind, priority and byte limit it was made with; only the
        // caller is added.
        running->AddCallback(std::move(callback), std::move(userData), keep, std::move(status), std::move(progress));
        return running;
    }
    if (auto it = queued_.find(path); it != queued_.end()) {
        std::shared_ptr<LoadRequest> waiting = it->second;
        waiting->AddCallback(std::move(callback), std::move(userData), keep, std::move(status), std::move(progress));
        // Priority only goes up. A request waiting at 1 and asked for again at 3 moves to the back
        // of the top list; asked for at an equal or lower priority, it keeps its place.
        if (priority > waiting->priority_) {
            auto& old = priorityLists_[std::size_t(waiting->priority_ - 1)];
            auto pos = std::find(old.begin(), old.end(), path);
            if (pos != old.end()) old.erase(pos);
            waiting->priority_ = priority;
            priorityLists_[std::size_t(priority - 1)].push_back(path);
        }
        return waiting;
    }
    auto request = std::make_shared<LoadRequest>(kind, path, priority, maxBytes);
    request->AddCallback(std::move(callback), std::move(userData), keep, std::move(status), std::move(progress));
    if (int32_t(loading_.size()) < maxDownloads_) {
        StartLoading(request);
    } else {
        // The queue has two parts: queued_ owns the request by path, and the list holds the path
        // to give the order. Cancelling removes only the queued_ entry.
        queued_.emplace(path, request);
        priorityLists_[std::size_t(priority - 1)].push_back(path);
    }
    return request;
}

// Starts at most one waiting request, highest priority first and oldest first within a list. It
// loops only to get past paths whose request is no longer queued.
void ResourceLoader::StartNextQueued() {
    // A callback of the request just completed may have started a download
    // of its own: the limit still holds.
    while (!queued_.empty() && int32_t(loading_.size()) < maxDownloads_) {
        std::deque<std::string>* list = nullptr;
        for (int p = 2; p >= 0; --p) {
            if (!priorityLists_[std::size_t(p)].empty()) {
                list = &priorityLists_[std::size_t(p)];
                break;
            }
        }
        if (!list) {
            // Queued requests whose addresses left every list: serve them
            // anyway rather than strand them.
            std::shared_ptr<LoadRequest> any = queued_.begin()->second;
            queued_.erase(queued_.begin());
            StartLoading(any);
            return;
        }
        std::string path = std::move(list->front());
        list->pop_front();
        auto it = queued_.find(path);
        if (it == queued_.end()) continue;  // cancelled: try the next address
        std::shared_ptr<LoadRequest> next = it->second;
        queued_.erase(it);
        StartLoading(next);
        return;
    }
}

void ResourceLoader::Tick() {
    if (!busy_) return;
    bool started = false;
    // Walk a copy: callbacks may load and release.
    const std::vector<std::shared_ptr<LoadRequest>> walk = loading_;
    for (const auto& request : walk) {
        // Comparing the pointer also catches a request that was cancelled and replaced by a new
        // one for the same address.
        if (FindLoading(request->path_) != request) continue;  // cancelled by a callback
        LoadRequest::Status status = request->Check();
        if (status == LoadRequest::Status::Running) continue;
        // Out of the table before any callback runs, so that a callback
        // asking for the same address again makes a new request.
        RemoveLoading(request.get());
        // Counts frames in which something completed, not completions: requests ending in frames
        // 10, 10 and 11 add 2.
        if (const int32_t frame = engine::Time::frameCount(); frame != lastCompletionFrame_) {
            lastCompletionFrame_ = frame;
            ++completionFrames_;
        }
        if (status == LoadRequest::Status::Finished) {
            // A kept result is already in loaded_ when the callbacks run, so a callback that loads
            // the same path gets the entry directly, and one that releases it finds it.
            std::shared_ptr<LoadParam> result = CompleteRequest(*request);
            request->InvokeCallbacks(*result);
        } else {
            request->NotifyFailure();
        }
        const std::size_t before = loading_.size();
        StartNextQueued();
        started = loading_.size() > before;
        // One completion per tick spreads the cost of decoding and callbacks; other finished
        // requests wait for later ticks.
        break;
    }
    // Free slots with requests still waiting (after cancellations, or a
    // raised limit): one more starts per tick.
    if (!started) StartNextQueued();
    busy_ = !loading_.empty() || !queued_.empty();
}

// Builds the result for a finished download. A standard exception while decoding is logged rather
// than passed on, and the callbacks still get a result, so they must check that the field they
// want is set.
std::shared_ptr<LoadParam> ResourceLoader::CompleteRequest(LoadRequest& request) {
    auto result = std::make_shared<LoadParam>();
    result->path = request.path_;
    result->kind = request.kind_;
    result->referenceCount = request.keepCount_;
    LoadDownload* d = request.download_.get();
    try {
        auto takeBundle = [&]() -> engine::AssetBundle& {
            engine::Handle<engine::AssetBundle> b = d->assetBundle();
            // Ends the conversion through the catch below, so the branches that use this helper
            // never touch a null bundle.
            if (!b) throw std::runtime_error("the download is not an asset bundle");
            return *b;
        };
        switch (request.kind_) {
            case LoadKind::Texture: {
                auto bytes = d->bytes();
                std::string error;
                auto texture = engine::Texture2D::FromImageBytes(*bytes, request.path_, &error);
                if (!texture) throw std::runtime_error("not an image: " + error);
                // Must come before the next line, which moves the texture pointer away.
                result->Hold(texture);
                result->texture = engine::Assets::Add(std::move(texture));
                break;
            }
            case LoadKind::Bundle: {
                result->bundle = d->assetBundle();
                if (auto keep = engine::Assets::Keep(result->bundle)) result->Hold(keep);
                break;
            }
            case LoadKind::Text:
                result->text = d->text();
                break;
            case LoadKind::TrimmedText:
                result->text = std::string(TrimWhiteSpace(d->text()));
                break;
            case LoadKind::Atlas: {
                engine::AssetBundle& bundle = takeBundle();
                for (const auto& object : bundle.LoadAll()) {
                    // Only the first game object in the bundle is asked for the atlas component.
                    if (auto* go = dynamic_cast<engine::GameObject*>(object.get())) {
                        result->atlas = go->GetComponent("UISpriteAtlas");
                        break;
                    }
                }
                // Falls back to the decoder service when no component was found; without such a
                // service the atlas stays null. This reads the bundle, so it has to come before
                // the unload.
                if (!result->atlas)
                    if (IAtlasDecoder* decoder = engine::Service<IAtlasDecoder>::Find())
                        result->atlas = decoder->Decode(bundle, request.path_);
                bundle.Unload(false);
                break;
            }
            case LoadKind::MainAsset: {
                engine::AssetBundle& bundle = takeBundle();
                result->mainAsset = bundle.mainAsset();
                if (auto keep = engine::Assets::Keep(result->mainAsset)) result->Hold(keep);
                break;
            }
            case LoadKind::AudioClip: {
                engine::AssetBundle& bundle = takeBundle();
                for (const auto& object : bundle.LoadAll()) {
                    if (auto clip = object.As<engine::AudioClip>()) {
                        result->audioClip = clip;
                        if (auto keep = engine::Assets::Keep(clip)) result->Hold(keep);
                        break;
                    }
                }
                // The result does not hold the bundle, so LoadParam::Unload could not do this
                // later.
                bundle.Unload(false);
                break;
            }
            case LoadKind::BundleComponent: {
                engine::AssetBundle& bundle = takeBundle();
                for (const auto& object : bundle.LoadAll()) {
                    if (auto component = object.As<engine::Component>()) {
                        result->component = component->GetComponent<engine::MonoBehaviour>();
                        break;
                    }
                }
                bundle.Unload(false);
                break;
            }
            case LoadKind::Bytes:
                result->bytes = d->bytes();
                break;
            default:
                engine::Debug::LogError("ResourceLoader: unknown load kind " + std::to_string(int32_t(request.kind_)));
                break;
        }
    } catch (const std::exception& e) {
        engine::Debug::Log(Shown(request.path_) + " could not be made into its result: " + What(e));
    }
    if (request.keep_) loaded_[request.path_] = result;
    return result;
}

void ResourceLoader::Release(const std::string& path) {
    auto it = loaded_.find(path);
    if (it == loaded_.end()) return;
    std::shared_ptr<LoadParam> entry = it->second;
    // Compares the count before lowering it: from 2 the entry stays with 1, from 1 it is dropped.
    // A count already at 0 drops the entry as well.
    const int32_t before = entry->referenceCount--;
    if (before <= 1) {
        entry->atlas = nullptr;
        entry->Unload();
        loaded_.erase(path);
    }
}

// Gives up one caller's interest at whatever stage the path has reached. The callback matters only
// while the request waits or runs; once loaded, one reference is released instead.
void ResourceLoader::ReleasePath(const std::string& path, const LoadCallback& callback) {
    if (loaded_.count(path)) {
        Release(path);
        return;
    }
    if (auto it = queued_.find(path); it != queued_.end()) {
        // The path may stay behind in its priority list; StartNextQueued skips it when no queued
        // request matches.
        if (it->second->RemoveCallback(callback)) queued_.erase(it);
        return;
    }
    if (auto running = FindLoading(path)) {
        if (running->RemoveCallback(callback)) {
            // Other callers may still wait for this download, so it is aborted only when the last
            // one has left. No callback is run for the cancelled request.
            if (running->download_) running->download_->Abort();
            RemoveLoading(running.get());
        }
    }
}

// Drops the entry whatever its reference count. A later Release of the same path finds nothing and
// returns.
void ResourceLoader::ForceRelease(const std::string& path) {
    auto it = loaded_.find(path);
    if (it == loaded_.end()) return;
    std::shared_ptr<LoadParam> entry = it->second;
    entry->atlas = nullptr;
    entry->Unload();
    loaded_.erase(path);
}

void ResourceLoader::UnloadAllExceptShared() {
    // Paths are collected first because erasing from loaded_ during the walk would invalidate its
    // iterator. An entry is spared when the shared folder's name occurs anywhere in its path;
    // reference counts are not consulted.
    std::vector<std::string> drop;
    for (const auto& [path, entry] : loaded_)
        if (path.find(kSharedFolder) == std::string::npos) drop.push_back(path);
    for (const auto& path : drop) {
        auto it = loaded_.find(path);
        if (it == loaded_.end()) continue;
        std::shared_ptr<LoadParam> entry = it->second;
        entry->Unload();
        loaded_.erase(it);
    }
}

void ResourceLoader::UnloadUnused() {
    // The sweep runs only when free memory is at or below the limit.
    if (DeviceInfo::FreeMemoryMB() > kFreeMemoryLimitMB) return;
    engine::Resources::UnloadUnusedAssets();
}

}  // namespace framework
