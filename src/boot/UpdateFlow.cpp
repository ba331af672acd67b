#include "UpdateFlow.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>

#include "FileDownload.h"
#include "LoadingModel.h"
#include "ResourceUpdater.h"
#include "SafeFiles.h"
#include "StartupInstaller.h"
#include "StartupState.h"
#include "UpdateNames.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/io/Download.h"
#include "engine/io/Files.h"
#include "engine/io/IPhone.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "platform/OperationQueue.h"

namespace boot {

namespace fs = std::filesystem;

namespace {

std::string Remote(const std::string& relative) { return framework::AssetPaths::RemoteUrl("/" + relative); }

void SetStatus(const char* key) { StartupState::SetStatus(framework::BuiltinText::Get(key)); }

std::string Kb(int64_t bytes) { return std::to_string(bytes) + " bytes"; }

bool MatchesFixedValue() { return StartupState::MatchesFixedValue(); }

// A recorded file that is not there, or a configuration table whose bytes on
// disk are no longer those its entry names (the tables are read whole at
// every start), is fetched again.
bool MissingInRoot(const ResourceListEntry& recorded) {
    const std::string path = StartupState::PathInRoot(recorded.Path);
    if (!FileExists(path)) return true;
    if (recorded.Path.rfind(names::kConfigFolder, 0) != 0) return false;
    const std::optional<std::string> bytes = ReadWholeFile(path);
    return !bytes || int64_t(bytes->size()) != recorded.Size || ContentHash(*bytes) != recorded.Hash;
}

// Whether every configuration table the local list records is there with
// the bytes its entry names.
bool InstalledConfigIntact(int64_t listVersion) {
    const std::optional<std::string> text = ReadWholeFile(StartupState::GetLocalListPath());
    if (!text) return true;
    for (const auto& [path, entry] : ReadLocalList(*text, listVersion).entries)
        if (path.rfind(names::kConfigFolder, 0) == 0 && MissingInRoot(entry)) return false;
    return true;
}

void SetLoaderLimit(int32_t n) { framework::ResourceLoader::Instance().SetMaxDownloads(n); }

}  // namespace

// The downloads of one queue: the download thread walks the queue one file
// at a time and hands each checked file to the flush pool, which puts it in
// place; every 50th file in place, and at the end, the files put in place
// since the last time are flushed to the disk together with the folders
// they were renamed into (their flushes share the disk's cache flushes, the
// new list's own among them), recorded, and the local list is saved: it
// never names a file that is not durable, under its name. The
// batches run on a thread of their own, in order, while the next files go
// in place. The main thread reads the counters and
// takes the log lines (the log is for the main thread).
struct UpdateFlow::Chain {
    std::vector<ResourceListEntry> queue;
    int64_t bytesPresent = 0, bytesBase = 0, bytesToGet = 0;  // of the progress line
    int maxAttempts = 3;
    double firstDelay = 0.2, maxDelay = 5.0;
    std::unique_ptr<platform::OperationQueue> flush;
    std::unique_ptr<platform::OperationQueue> record;  // the batches, in order

    std::atomic<bool> cancel{false};
    std::thread network;
    // The download thread's own: the targets that may have a resume file,
    // and the folders marked as left out of the device's backups.
    std::set<std::string> resumable;
    std::set<std::string> noBackup;

    std::mutex mutex;
    std::condition_variable changed;
    int32_t cursor = 0;  // the next entry of the download thread
    int32_t done = 0;    // finished or skipped
    int32_t finished = 0;
    int32_t skipped = 0;
    int32_t saves = 0;
    int64_t bytesDone = 0;
    int32_t flushing = 0;
    std::set<std::string> flushingPaths;
    std::vector<ResourceListEntry> inPlace;  // not yet flushed nor recorded
    bool networkRunning = false;
    std::map<std::string, int> failures;  // by hash text
    std::vector<std::string> log;
    std::mutex recording;  // one batch at a time

    ~Chain() {
        cancel = true;
        changed.notify_all();
        if (network.joinable()) network.join();
        flush.reset();  // waits for the flushes, which use the members below
        record.reset();
    }

    double Delay(int n) const { return std::min(maxDelay, firstDelay * std::pow(2.0, std::max(0, n - 1))); }

    void Note(std::string line) {
        std::lock_guard lock(mutex);
        log.push_back(std::move(line));
    }

    void WaitFlushes() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return flushing == 0; });
    }

    // A batch of files put in place: flushed, recorded, and the local list
    // saved, its own flush beside theirs (`alongside` runs beside them too).
    // Only the last save waits for its rename to be on the disk: an earlier
    // one lost to a power cut leaves the list before it, which names only
    // files on the disk as well.
    void RecordBatch(std::vector<ResourceListEntry> batch, bool last, const std::function<void()>& alongside = {}) {
        std::lock_guard one(recording);
        std::vector<std::string> paths;
        for (const auto& e : batch) paths.push_back(StartupState::PathInRoot(e.Path));
        std::vector<bool> flushed;
        std::string why;
        auto flushAll = [&](const std::vector<std::string>& folders) {
            std::thread beside;
            if (alongside) beside = std::thread(alongside);
            std::vector<bool> ok = SyncFiles(paths, folders);
            if (beside.joinable()) beside.join();
            return ok;
        };
        const bool saved = StartupState::RecordAndSave(batch, flushAll, &flushed, last, &why);
        std::lock_guard lock(mutex);
        for (size_t i = 0; i < batch.size(); ++i)
            if (!flushed[i]) log.push_back("file " + batch[i].Path + " could not be flushed to the disk: not recorded");
        ++saves;
        if (!saved) log.push_back("the local list could not be saved: " + why);
    }

    // The files put in place since the last batch.
    std::vector<ResourceListEntry> TakeInPlace() {
        std::lock_guard lock(mutex);
        return std::exchange(inPlace, {});
    }

    void Flush(std::shared_ptr<FileDownload> file) {
        std::string aside;
        bool ok = false;
        try {
            ok = file->Commit(&aside);
        } catch (const std::exception& ex) {
            Note(std::string("file ") + file->entry().Path + ": " + ex.what());
        }
        const ResourceListEntry& e = file->entry();
        bool batch = false;
        {
            std::lock_guard lock(mutex);
            if (!aside.empty()) log.push_back("a folder stood where " + e.Path + " belongs; set aside as " + aside);
            ++done;
            if (ok) {
                ++finished;
                bytesDone += e.Size;
                inPlace.push_back(e);
                const int64_t divisor = std::max<int64_t>(1, bytesPresent + bytesToGet);
                const int64_t percent = std::min<int64_t>(100, (bytesPresent + bytesBase + bytesDone) * 100 / divisor);
                log.push_back("file " + std::to_string(done) + " of " + std::to_string(queue.size()) + " " + e.Path +
                              ": " + Kb(bytesDone) + " fetched (" + std::to_string(percent) + "%)");
                batch = finished % kSaveEvery == 0;
            } else {
                ++skipped;
                log.push_back("file " + e.Path + " skipped: " + file->error());
            }
        }
        if (batch) {
            // Flushed and recorded on a thread of its own: the next files go
            // in place meanwhile. Counted as a flush until it is done.
            {
                std::lock_guard lock(mutex);
                ++flushing;
            }
            record->addOperation([this, files = TakeInPlace()]() mutable {
                RecordBatch(std::move(files), false);
                std::lock_guard lock(mutex);
                --flushing;
                changed.notify_all();
            });
        }
        std::lock_guard lock(mutex);
        --flushing;
        flushingPaths.erase(e.Path);
        changed.notify_all();
    }

    // After the last file: the last batch, the update stamp and, when
    // nothing was skipped, the completion marker.
    void Finish() {
        WaitFlushes();
        bool complete = false;
        {
            std::lock_guard lock(mutex);
            complete = skipped == 0;
        }
        // The update stamp and the marker are written while the last batch
        // is flushed, and replace their files once the list is saved.
        const std::string stampPath = StartupState::PathInRoot(names::kUpdateStamp);
        const std::string markerPath = StartupState::PathInRoot(names::kMarker);
        const bool stampNeeded = !FileExists(stampPath);
        std::optional<engine::StagedWrite> stamp, marker;
        std::string stampWhy, markerWhy;
        RecordBatch(TakeInPlace(), true, [&] {
            if (stampNeeded && SetAsideFolderInPlace(stampPath, nullptr, &stampWhy)) stamp.emplace(stampPath, "0");
            if (complete && SetAsideFolderInPlace(markerPath, nullptr, &markerWhy)) marker.emplace(markerPath, "1");
        });
        // One flush of the folder takes both renames to the disk.
        if (stamp && !stamp->Commit(&stampWhy, !(marker && marker->ok()))) stamp.reset();
        if (stampNeeded && !stamp) Note("the update stamp was not written: " + stampWhy);
        if (complete && !(marker && marker->Commit(&markerWhy)))
            Note("the completion marker was not written: " + markerWhy);
    }

    // The files left to get that have an earlier attempt's bytes beside
    // them, from one listing of each of their folders: the others' requests
    // are set up without looking for any.
    void FindResumable() {
        std::set<std::string> folders;
        {
            std::lock_guard lock(mutex);
            for (size_t i = size_t(cursor); i < queue.size(); ++i) {
                const std::string target = StartupState::PathInRoot(queue[i].Path);
                folders.insert(target.substr(0, target.rfind('/')));
            }
        }
        resumable.clear();
        for (const auto& folder : folders) FileDownload::FindResumable(folder, &resumable);
    }

    // SetNoBackup's mark: the folder of a file to download is left out of
    // the device's backups (once per folder and run; a folder that cannot
    // take the mark is noted, and the download goes on).
    void MarkNoBackup(const std::string& target) {
        const std::string folder = target.substr(0, target.rfind('/'));
        if (!noBackup.insert(folder).second) return;
        std::string why;
        if (!engine::iPhone::SetNoBackupFlag(folder, &why))
            Note("the folder " + folder + " is not marked as left out of backups: " + why);
    }

    // The entry at `index` made ready to go while the request before it is
    // out: its request set up, to be sent the moment that answer is in.
    // Null when it has to wait for its turn: it shares its path with the
    // file before it or with one still being put in place, or it is current
    // already (counted without a request at its turn).
    std::shared_ptr<FileDownload> Ahead(size_t index, const std::string& before) {
        ResourceListEntry e;
        {
            std::lock_guard lock(mutex);
            if (cancel || index >= queue.size()) return nullptr;
            e = queue[index];
            if (e.Path == before || flushingPaths.count(e.Path)) return nullptr;
        }
        const std::string target = StartupState::PathInRoot(e.Path);
        if (StartupState::IsDownloadedCurrent(e) && FileExists(target)) return nullptr;
        MarkNoBackup(target);
        auto file = std::make_shared<FileDownload>(target, e);
        file->SetMayResume(resumable.count(target) > 0);
        try {
            file->Prepare(Remote(e.Path), &cancel);
        } catch (const std::exception&) {
            return nullptr;  // prepared again at its turn, where a failure counts
        }
        return file;
    }

    // One file at a time, and no time lost between two: while a request is
    // out the next one is set up, it is sent as soon as the answer is in,
    // and that answer is checked and handed on while the next one travels.
    void Run() {
        std::shared_ptr<FileDownload> ahead;  // the entry after the cursor, or null
        size_t aheadIndex = 0;
        FindResumable();
        while (!cancel) {
            ResourceListEntry e;
            size_t index = 0;
            bool prepared = false;
            {
                std::unique_lock lock(mutex);
                if (size_t(cursor) >= queue.size()) break;
                index = size_t(cursor);
                e = queue[index];
                prepared = ahead && aheadIndex == index;
                // The same path queued twice waits for the first to be in place.
                if (!prepared) changed.wait(lock, [&] { return cancel || !flushingPaths.count(e.Path); });
                if (cancel) break;
            }
            std::shared_ptr<FileDownload> file;
            if (prepared) {
                file = std::exchange(ahead, nullptr);
            } else {
                ahead.reset();
                const std::string target = StartupState::PathInRoot(e.Path);
                if (StartupState::IsDownloadedCurrent(e) && FileExists(target)) {
                    // The file with this hash is there already: counted without a request.
                    std::lock_guard lock(mutex);
                    ++cursor;
                    ++done;
                    bytesDone += e.Size;
                    continue;
                }
                MarkNoBackup(target);
                file = std::make_shared<FileDownload>(target, e);
                file->SetMayResume(resumable.count(target) > 0);
            }
            try {
                if (!prepared) file->Prepare(Remote(e.Path), &cancel);
                file->Send();
                ahead = Ahead(index + 1, e.Path);
                aheadIndex = index + 1;
                file->Receive();
                if (ahead && !cancel) ahead->Send();
                file->Finish();
            } catch (const std::exception& ex) {
                // Counted as a failed attempt (FileDownload's state stays Idle).
                Note("file " + e.Path + ": " + ex.what());
            }
            if (file->cancelled()) break;
            if (file->state() == FileDownload::State::Done) {
                {
                    std::lock_guard lock(mutex);
                    ++cursor;
                    ++flushing;
                    flushingPaths.insert(e.Path);
                }
                flush->addOperation([this, file] { Flush(file); });
                continue;
            }
            // A failed file is tried again first: the request sent after it
            // is dropped (what it wrote stays for a resume) and sent again
            // later. The attempt may have kept its bytes for a resume.
            if (ahead && ahead->wroteAny()) resumable.insert(ahead->target());
            ahead.reset();
            resumable.insert(file->target());
            int n = 0;
            {
                std::lock_guard lock(mutex);
                n = ++failures[e.Hash];
                if (n >= maxAttempts) {
                    ++cursor;
                    ++done;
                    ++skipped;
                    log.push_back("file " + e.Path + " skipped after " + std::to_string(n) + " failed attempts (" +
                                  file->error() + ")");
                    continue;
                }
                log.push_back("file " + e.Path + " failed (" + file->error() + "), attempt " + std::to_string(n) +
                              " of " + std::to_string(maxAttempts));
            }
            std::unique_lock lock(mutex);
            changed.wait_for(lock, std::chrono::duration<double>(Delay(n)), [&] { return cancel.load(); });
        }
        ahead.reset();
        if (!cancel) {
            try {
                Finish();
            } catch (const std::exception& ex) {
                Note(std::string("the end of the downloads failed: ") + ex.what());
            }
        }
        std::lock_guard lock(mutex);
        networkRunning = false;
        changed.notify_all();
    }
};

const char* RemoteListName() {
    const auto platform = engine::Application::platform();
    return platform == engine::RuntimePlatform::IPhonePlayer || platform == engine::RuntimePlatform::OSXEditor
               ? names::kRemoteList
               : names::kRemoteListOther;
}

UpdateFlow& UpdateFlow::Instance() {
    static UpdateFlow flow;
    return flow;
}

UpdateFlow::~UpdateFlow() { StopChain(); }

void UpdateFlow::Configure(UpdateConfig config) {
    config_ = std::move(config);
    StartupState::SetDownloadRoot(config_.downloadRoot);
}

void UpdateFlow::StopChain() {
    if (!chain_) return;
    chain_->cancel = true;
    chain_->changed.notify_all();
    if (chain_->network.joinable()) chain_->network.join();
}

void UpdateFlow::Reset() {
    StopChain();
    if (chain_) chain_->WaitFlushes();
    chain_.reset();
    if (request_ && !request_->isDone()) request_->Abort();
    request_.reset();
    UpdateConfig keep = config_;
    const bool loading = boxAtlasLoading;
    config_ = {};
    phase_ = Phase::Idle;
    listFailures_ = 0;
    retryAt_ = -1;
    now_ = 0;
    remoteText_.reset();
    localLoaded_ = queueBuilt_ = armed_ = false;
    queue_ = {};
    releasedCount_ = -1;
    complete_ = ended_ = fastPath_ = false;
    failure_.clear();
    pendingBox_.reset();
    StartupState::Reset();
    Configure(std::move(keep));
    boxAtlasLoading = loading;
}

std::string UpdateFlow::PathInRoot(const std::string& relative) const { return config_.downloadRoot + "/" + relative; }

void UpdateFlow::Log(const std::string& line) const { engine::Debug::Log("update: " + line); }

double UpdateFlow::RetryDelay(int failures) const {
    double d = config_.firstRetryDelay * std::pow(2.0, std::max(0, failures - 1));
    return std::min(d, config_.maxRetryDelay);
}

// ---------------------------------------------------------------- start

void UpdateFlow::Start() {
    if (phase_ != Phase::Idle) return;
    if (config_.downloadRoot.empty()) return Fail("no download root");
    std::error_code ec;
    fs::create_directories(config_.downloadRoot, ec);
    Log("checking the resources in " + config_.downloadRoot);
    auto marker = ReadWholeFile(PathInRoot(names::kMarker));
    bool core = FileExists(PathInRoot(names::kCoreFile1)) && FileExists(PathInRoot(names::kCoreFile2)) &&
                FileExists(PathInRoot(names::kCoreFile3));
    if (marker && *marker == "1" && core && !InstalledConfigIntact(StartupState::ListVersion)) {
        Log("an installed configuration table is damaged; the lists are read again");
        core = false;
    }
    if (marker && *marker == "1" && core) {
        fastPath_ = true;
        Log("version " + std::to_string(StartupState::ListVersion) + " is installed and complete; no list needed");
        HandListPass();
        FinishWithoutDownloads();
        if (StartupState::Installer) StartupState::Installer->InstallShipped();
        SetStatus(updateflow::kStatusChecking);
        return;
    }
    RequestLists();
    SetStatus(updateflow::kStatusChecking);
}

// ---------------------------------------------------------------- lists

void UpdateFlow::RequestLists() {
    phase_ = Phase::LoadingLists;
    RequestRemoteList();
    // The local list: made empty when missing, read once per run.
    StartupState::EnsureLocalListFile();
    SetStatus(updateflow::kStatusLocalList);
    if (auto text = ReadWholeFile(StartupState::GetLocalListPath())) {
        int refused = StartupState::SeedDownloaded(*text);
        if (refused) Log("the local list has " + std::to_string(refused) + " unreadable lines (left out)");
    }
    localLoaded_ = true;
    // The shipped files are installed while the remote list is on its way.
    if (StartupState::Installer) StartupState::Installer->InstallShipped();
}

void UpdateFlow::RequestRemoteList() {
    engine::Download::Request r;
    r.url = Remote(RemoteListName()) + framework::AssetPaths::CacheBuster();
    r.maxBytes = int64_t(64) << 20;
    request_ = engine::Download::Start(std::move(r));
}

void UpdateFlow::RemoteListFailed(const std::string& why) {
    // Asked again without limit (the list is what the whole update needs),
    // after a growing pause so that a missing list is not asked for every frame.
    ++listFailures_;
    retryAt_ = now_ + RetryDelay(listFailures_);
    Log("the resource list failed (" + why + "), attempt " + std::to_string(listFailures_));
}

void UpdateFlow::OnRemoteList(const engine::Download& dl) {
    std::string why = dl.error();
    if (why.empty() && dl.responseCode() != 200) why = "status " + std::to_string(dl.responseCode());
    if (!why.empty()) return RemoteListFailed(why);
    SetStatus(updateflow::kStatusRemoteList);
    std::string text;
    try {
        text = framework::ConfigTables::Decompress(dl.bytes());
    } catch (const std::exception& e) {
        return RemoteListFailed(std::string("does not inflate: ") + e.what());
    }
    if (text.empty()) return RemoteListFailed("does not inflate");
    listFailures_ = 0;
    remoteText_ = std::move(text);
    if (localLoaded_) BuildQueue();
}

void UpdateFlow::BuildQueue() {
    StartupState::UpdateStampExists = FileExists(PathInRoot(names::kUpdateStamp));
    // A recorded file that is no longer there is not current.
    StartupState::ForgetDownloadedIf(&MissingInRoot);
    RemoteList remote = ParseRemoteList(*remoteText_, StartupState::ListVersion);
    remoteText_.reset();
    if (remote.refused) Log("the resource list has " + std::to_string(remote.refused) + " refused lines");
    queue_ = BuildDownloadQueue(remote, StartupState::Downloaded());
    releasedCount_ = -1;
    // The shipped files the installer has already placed (or uses where they
    // lie) are present too: whichever of the two finished first.
    DropShippedCurrent();
    std::vector<std::string> replaced;
    std::set<std::string> folders;
    for (const auto& e : queue_.entries) {
        if (!StartupState::UpdateStampExists) StartupState::ExcludedPaths[e.Path] = e;
        const std::string path = PathInRoot(e.Path);
        if (folders.insert(path.substr(0, path.rfind('/'))).second) StartupState::MakeFolderOf(path);
        if (StartupState::FindDownloaded(e.Path)) replaced.push_back(e.Path);
    }
    // A file about to change leaves the saved list first: the list never
    // names a file whose bytes differ from its entry.
    if (!replaced.empty()) {
        StartupState::ForgetDownloaded(replaced);
        std::string why;
        if (!StartupState::SaveDownloadedList(&why)) Log("the local list could not be saved: " + why);
    }
    queueBuilt_ = true;
    chain_.reset();
    Log("version " + std::to_string(StartupState::ListVersion) + ": " + std::to_string(remote.entries.size()) +
        " files listed (" + Kb(queue_.bytesListed) + "), " + std::to_string(queue_.entries.size()) + " to download (" +
        Kb(queue_.bytesToGet) + ")");
    if (queue_.entries.empty()) {
        FinishWithoutDownloads();
        WriteCompletionMarker();
        complete_ = true;
    } else {
        phase_ = Phase::Waiting;
        if (MatchesFixedValue() || (StartupState::FrontEndReady && StartupState::DownloadConfirmed)) ArmDownloads();
    }
    HandListPass();
}

void UpdateFlow::DropShippedCurrent() {
    std::vector<ResourceListEntry> left;
    std::vector<std::string> lines;
    for (size_t i = 0; i < queue_.entries.size(); ++i) {
        const auto& e = queue_.entries[i];
        if (StartupState::IsShippedCurrent(e)) {
            queue_.bytesDone = std::min(queue_.bytesListed, queue_.bytesDone + e.Size);
            continue;
        }
        left.push_back(e);
        if (i < queue_.lines.size()) lines.push_back(queue_.lines[i]);
    }
    queue_.entries = std::move(left);
    queue_.lines = std::move(lines);
}

void UpdateFlow::HandListPass() {
    if (StartupState::PackageFlag) return;
    StartupState::ListPassStarted = true;
    if (StartupState::Updater) StartupState::Updater->ResumeDeferred();
}

// ---------------------------------------------------------------- advancing

void UpdateFlow::ArmDownloads() {
    if (phase_ == Phase::Paused) phase_ = Phase::Waiting;
    armed_ = phase_ == Phase::Waiting;
    SetLoaderLimit(kLoaderLimitDownloading);
}

void UpdateFlow::TryAdvance(bool force) {
    if (StartupState::SkipUpdate) return;
    const bool fixed = MatchesFixedValue();
    if (!fixed && !force) return;
    if (fixed || Finished() || (StartupState::FrontEndReady && StartupState::DownloadConfirmed))
        SendStartupNotification();
}

void UpdateFlow::StartDownloads() { SendStartupNotification(); }

void UpdateFlow::SendStartupNotification() {
    if (phase_ != Phase::Waiting && phase_ != Phase::Paused) return;
    phase_ = Phase::Downloading;
    armed_ = false;
    // What the start-up music waited for has come: the downloads go on.
    StartupState::StartupMusic = false;
    RunDownloads();
    framework::Send(kUpdateRefresh);
}

void UpdateFlow::ResetNotified() {
    if (phase_ != Phase::Downloading) return;
    StopChain();
    TakeChainProgress();
    phase_ = Phase::Paused;
    Log("paused at file " + std::to_string(DoneCount() + 1) + " of " + std::to_string(QueueCount()));
}

void UpdateFlow::RunDownloads() {
    SetLoaderLimit(kLoaderLimitDownloading);
    if (!chain_) {
        chain_ = std::make_shared<Chain>();
        chain_->queue = queue_.entries;
        chain_->bytesPresent = queue_.bytesPresent;
        chain_->bytesBase = queue_.bytesDone;
        chain_->bytesToGet = queue_.bytesToGet;
        chain_->maxAttempts = config_.maxAttempts;
        chain_->firstDelay = config_.firstRetryDelay;
        chain_->maxDelay = config_.maxRetryDelay;
        // One thread puts the files in place: it keeps up with the downloads
        // and stays out of their way.
        chain_->flush = std::make_unique<platform::OperationQueue>(1);
        chain_->record = std::make_unique<platform::OperationQueue>(1);
    }
    chain_->cancel = false;
    {
        std::lock_guard lock(chain_->mutex);
        chain_->networkRunning = true;
    }
    Chain* chain = chain_.get();
    chain_->network = std::thread([chain] { chain->Run(); });
}

void UpdateFlow::RebuildQueue() {
    if (!queueBuilt_ || queue_.entries.empty()) return;
    const bool wasRunning = phase_ == Phase::Downloading;
    if (wasRunning) {
        StopChain();
        TakeChainProgress();
    }
    if (chain_) chain_->WaitFlushes();
    std::vector<ResourceListEntry> left;
    std::vector<std::string> lines;
    int64_t toGet = 0;
    for (size_t i = 0; i < queue_.entries.size(); ++i) {
        const auto& e = queue_.entries[i];
        if (StartupState::IsDownloadedCurrent(e) || StartupState::IsShippedCurrent(e)) continue;
        left.push_back(e);
        if (i < queue_.lines.size()) lines.push_back(queue_.lines[i]);
        toGet += e.Size;
    }
    Log("queue rebuilt: " + std::to_string(left.size()) + " of " + std::to_string(queue_.entries.size()) +
        " files still to download");
    queue_.entries = std::move(left);
    queue_.lines = std::move(lines);
    queue_.bytesToGet = toGet;
    queue_.bytesPresent = std::max<int64_t>(0, queue_.bytesListed - toGet);
    queue_.bytesDone = 0;
    ended_ = false;
    chain_.reset();
    if (phase_ == Phase::Finished) {
        complete_ = false;
        phase_ = Phase::Waiting;
    }
    if (wasRunning) {
        phase_ = Phase::Downloading;
        RunDownloads();
    }
}

// ---------------------------------------------------------------- frame

void UpdateFlow::Tick(double now) {
    now_ = now;
    if (request_ && request_->isDone()) {
        auto dl = std::move(request_);
        if (phase_ == Phase::LoadingLists) OnRemoteList(*dl);
    }
    if (retryAt_ >= 0 && now >= retryAt_) {
        retryAt_ = -1;
        if (phase_ == Phase::LoadingLists) RequestRemoteList();
    }
    if (phase_ == Phase::Downloading && chain_) {
        TakeChainProgress();
        bool over = false;
        {
            std::lock_guard lock(chain_->mutex);
            over = !chain_->networkRunning && chain_->flushing == 0;
        }
        if (over) {
            if (chain_->network.joinable()) chain_->network.join();
            FinishRun();
        }
    }
}

void UpdateFlow::TakeChainProgress() {
    if (!chain_) return;
    std::vector<std::string> lines;
    {
        std::lock_guard lock(chain_->mutex);
        lines.swap(chain_->log);
    }
    for (const auto& l : lines) Log(l);
}

template <class T>
T UpdateFlow::ChainValue(T Chain::*field) const {
    if (!chain_) return T{};
    std::lock_guard lock(chain_->mutex);
    return (*chain_).*field;
}

int32_t UpdateFlow::DoneCount() const { return ChainValue(&Chain::done); }
int32_t UpdateFlow::SkippedCount() const { return ChainValue(&Chain::skipped); }
int32_t UpdateFlow::FinishedFiles() const { return ChainValue(&Chain::finished); }
int32_t UpdateFlow::ListSaves() const { return ChainValue(&Chain::saves); }
int64_t UpdateFlow::BytesDone() const { return ended_ ? 1 : queue_.bytesDone + ChainValue(&Chain::bytesDone); }

int64_t UpdateFlow::ListVersion() const { return StartupState::ListVersion; }

// ---------------------------------------------------------------- finishing

void UpdateFlow::FinishRun() {
    const int32_t skipped = SkippedCount(), finished = FinishedFiles();
    // The download thread saved the list, wrote the update stamp and, when
    // nothing was skipped, the completion marker.
    phase_ = Phase::Finished;
    if (skipped > 0) {
        // Incomplete: no marker; the skipped files are queued again at the next start.
        failure_ = std::to_string(skipped) + " files could not be downloaded";
        Log("finished incomplete: " + failure_);
        framework::MessageBoxRequest box;
        box.message = "部分资源下载失败，请检查网络后重试";
        box.confirm = framework::GameDelegate(this, &UpdateFlow::Retry);
        box.confirmText = "重试";
        box.kind = 1;
        ShowBox(std::move(box));
        return;
    }
    complete_ = true;
    Log("finished: " + std::to_string(finished) + " files downloaded, " + Kb(ChainValue(&Chain::bytesDone)) +
        " (100%)");
    ended_ = true;
    // Every file is in place: the queue and the download thread's copy of
    // it (a path, a hash and a group a file) are done with. A later check
    // builds a queue of its own.
    releasedCount_ = int32_t(queue_.entries.size());
    std::vector<ResourceListEntry>().swap(queue_.entries);
    std::vector<std::string>().swap(queue_.lines);
    if (chain_) {
        std::lock_guard lock(chain_->mutex);
        std::vector<ResourceListEntry>().swap(chain_->queue);
    }
    RefreshMainUi();
    framework::Send(kUpdateRefresh);
    // An update that ends inside the scene: the own character's model.
    if (auto* player = engine::Service<ILocalPlayerRefresh>::Find()) player->RefreshAfterUpdate();
}

void UpdateFlow::FinishWithoutDownloads() {
    phase_ = Phase::Finished;
    complete_ = true;
    EnsureUpdateStamp();
    RefreshMainUi();
    ended_ = true;
    framework::ResourceLoader::Instance().SetTwoDownloads();
    Log("finished without downloads (100%)");
}

void UpdateFlow::RefreshMainUi() const {
    if (auto* ui = engine::Service<IMainUiRefresh>::Find()) ui->RefreshUpdateMark();
}

// Also when the game takes its files from the resource server's addresses
// (AssetPaths::UseRemote): the download root is complete all the same, and
// the next start skips the lists.
void UpdateFlow::WriteCompletionMarker() {
    std::string why;
    if (!WriteKeptFile(PathInRoot(names::kMarker), "1", &why)) Log("the completion marker was not written: " + why);
}

void UpdateFlow::EnsureUpdateStamp() const {
    const std::string stamp = PathInRoot(names::kUpdateStamp);
    if (FileExists(stamp)) return;
    std::string why;
    if (!WriteKeptFile(stamp, "0", &why)) Log("the update stamp was not written: " + why);
}

void UpdateFlow::Fail(const std::string& why) {
    phase_ = Phase::Failed;
    failure_ = why;
    Log("failed: " + why);
    framework::MessageBoxRequest box;
    box.message = "网络连接失败，请检查网络后重试";
    box.confirm = framework::GameDelegate(this, &UpdateFlow::Retry);
    box.confirmText = "重试";
    box.kind = 1;
    ShowBox(std::move(box));
}

void UpdateFlow::ShowBox(framework::MessageBoxRequest box) {
    // The box is drawn with the start-up atlas: while it loads, the box waits.
    if (boxAtlasLoading) {
        pendingBox_ = std::move(box);
        return;
    }
    framework::services::ShowMessageBox(box);
}

void UpdateFlow::ShowPendingBox() {
    boxAtlasLoading = false;
    // The installer's retry box waited for the atlas too.
    if (StartupState::Installer) StartupState::Installer->ShowPendingDialog();
    if (!pendingBox_) return;
    framework::MessageBoxRequest box = std::move(*pendingBox_);
    pendingBox_.reset();
    framework::services::ShowMessageBox(box);
}

void UpdateFlow::Retry() {
    if (phase_ != Phase::Failed && !(phase_ == Phase::Finished && !complete_)) return;
    if (phase_ == Phase::Failed) {
        failure_.clear();
        phase_ = Phase::Idle;
        Start();
        return;
    }
    // Files were skipped: the check runs again from the lists.
    StopChain();
    if (chain_) chain_->WaitFlushes();
    chain_.reset();
    failure_.clear();
    queueBuilt_ = false;
    queue_ = {};
    releasedCount_ = -1;
    ended_ = false;
    RequestLists();
}

float UpdateFlow::GetProgressPercent() const {
    const int64_t toGet = BytesToGet();
    const int64_t divisor = toGet == 0 ? 1 : BytesPresent() + toGet;
    return float(double(BytesPresent() + BytesDone()) / double(divisor) * 100.0);
}

std::string UpdateFlow::ProgressText() const {
    // Of every listed byte (present + to get until the end).
    const int64_t total = queue_.bytesListed;
    int64_t received = std::min(total, queue_.bytesPresent + queue_.bytesDone + ChainValue(&Chain::bytesDone));
    if (ended_) received = total;
    // It fits the loading bar's 500-wide line at the bar's font size with
    // every count at its longest (the files' count would not).
    return "正在更新资源 " + std::to_string(int(GetProgressPercent())) + "% (" + std::to_string(received / 1000) + "/" +
           std::to_string(total / 1000) + " KB)";
}

// ---------------------------------------------------------------- services

namespace {

// The asset paths ask with the relative path as they join it to a root
// ("/file/x"); the lists hold their paths without the leading slash.
std::string ListKey(const std::string& path) { return path.starts_with('/') ? path.substr(1) : path; }

class UpdateFlowService final : public framework::IUpdateFlow, public framework::IResourceLists {
public:
    bool StartupNotified() const override { return UpdateFlow::Instance().Downloading(); }
    void ResetNotified() override { UpdateFlow::Instance().ResetNotified(); }
    void TryAdvance(bool flag) override { UpdateFlow::Instance().TryAdvance(flag); }
    bool StartupMusic() const override { return StartupState::StartupMusic; }
    void SetStartupMusic() override { StartupState::StartupMusic = true; }
    std::optional<int64_t> DownloadedVersion(const std::string& path) const override {
        auto e = StartupState::FindDownloaded(ListKey(path));
        if (!e) return std::nullopt;
        return e->Version;
    }
    std::optional<int64_t> PackagedVersion(const std::string& path) const override {
        auto e = StartupState::FindShipped(ListKey(path));
        if (!e) return std::nullopt;
        return e->Version;
    }
};

}  // namespace

void InstallServices() {
    static auto* service = new UpdateFlowService;  // lives to the end of the program, as its slots
    engine::Service<framework::IUpdateFlow>::Install(service);
    engine::Service<framework::IResourceLists>::Install(service);
}

}  // namespace boot
