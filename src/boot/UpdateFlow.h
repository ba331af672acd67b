// The update flow: keeps the downloadable resource files in the download
// root complete, in the background of the start-up and the game.
//
// The start-up installer calls Start() once it has the list version. A
// completion marker "1" with the three core files present ends the check
// there. Otherwise the remote list (compressed) and the local list are
// read (the installer installs the shipped files once the local list is
// in; in the fast path at once), and every file whose path the local list lacks,
// or lists with another hash, is queued in the group order of the remote
// list's first line; on a first run (no update stamp) the queued paths are
// also handed to the resource updater as paths to leave alone, and the
// updater's list pass may run from then on.
//
// The downloads start when allowed: at once when the network state is the
// fixed word (or the player confirmed on a built front end), the flow is
// armed and goes at the next TryAdvance; otherwise at TryAdvance(true) with
// those flags, or StartDownloads. One file at a time: a download thread
// fetches each file (FileDownload) and sends the next request as soon as an
// answer is in, then checks that answer while the next one travels (the
// next request is set up while the one before is out); a second thread puts each checked file in place, and every 50th
// file and at the end a third flushes the files put in place since, and the
// folders they went into, to the disk together and records them. The local list is kept in memory (StartupState)
// and saved after every 50th finished file and at the end; a file whose
// recorded entry is about to change leaves the saved list before the
// downloads begin, so the list never names a file whose bytes differ. The
// folder of each file is marked as left out of the device's backups. A
// failed attempt is tried again after a growing delay, three attempts in
// all; a file that still fails is skipped: not recorded, and the run ends
// without the completion marker, offering a retry.
//
// After the resource updater fetched files of its own, RebuildQueue drops
// the queued files that are current now. At the end: the update stamp, the
// local list, the marker (when nothing was skipped), the main screen's
// update mark and the own character's model (an update
// that ends inside the scene). Each step of the check sets the start-up
// status (StartupState::SetStatus).
//
// Tick() runs on the main thread every frame, after the engine's
// Downloads::Pump; it takes in the version and list answers and the
// download thread's progress. ResetNotified pauses: the running transfer is
// ended, and the next start fetches that file again.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ResourceList.h"
#include "framework/mvc/Services.h"

namespace engine {
class Download;
}

namespace boot {

struct UpdateConfig {
    std::string downloadRoot;  // the local folder the files go to
    int maxAttempts = 3;       // per file
    double firstRetryDelay = 0.2;
    double maxRetryDelay = 5.0;
};

// What the end of the downloads refreshes above the start-up: the own
// character's model (LocalPlayer.RefreshAfterUpdate, installed by the scene).
// Without it there is nothing to refresh.
class ILocalPlayerRefresh {
public:
    static constexpr const char* kServiceName = "boot::ILocalPlayerRefresh";
    virtual ~ILocalPlayerRefresh() = default;
    // Rebuilds the own character's model when its data shows one to rebuild.
    virtual void RefreshAfterUpdate() = 0;
};

// The main screen's update mark (Module82Ui.RefreshUpdateMark on the main
// UI controller's primary object), installed by the main screen; without a
// main screen there is no mark to refresh.
class IMainUiRefresh {
public:
    static constexpr const char* kServiceName = "boot::IMainUiRefresh";
    virtual ~IMainUiRefresh() = default;
    virtual void RefreshUpdateMark() = 0;
};

// The remote list's name on this platform: one on the iPhone and the macOS
// editor, another everywhere else.
const char* RemoteListName();

// The built-in texts of the status the flow sets (StartupState::SetStatus).
namespace updateflow {
inline constexpr const char* kStatusChecking = "update.checking";
inline constexpr const char* kStatusRemoteList = "update.remote_list";
inline constexpr const char* kStatusLocalList = "update.local_list";
}  // namespace updateflow

class UpdateFlow {
public:
    enum class Phase { Idle, LoadingLists, Waiting, Downloading, Paused, Finished, Failed };
    // Files between two saves of the local list.
    static constexpr int32_t kSaveEvery = 50;
    // The resource loader's limit of simultaneous downloads while the
    // downloads run (a finish without any lowers it to the loader's two).
    static constexpr int32_t kLoaderLimitDownloading = 3;

    static UpdateFlow& Instance();
    ~UpdateFlow();

    // The server switch: set from the server list document's update switch.
    static inline bool serverSwitch = false;

    void Configure(UpdateConfig config);
    // Forgets everything of an earlier run, the start-up state included
    // (tests, and a retry). Ends the download thread first.
    void Reset();

    void Start();
    // Main thread, every frame; `now` in seconds (any steady clock).
    void Tick(double now);
    // Starts the queued downloads when allowed (force: the player asked).
    void TryAdvance(bool force);
    // Starts them without asking (the map's download prompt said yes).
    void StartDownloads();
    // Clears the start flags so that the next start goes through, and sets
    // the loader's limit for the downloads.
    void ArmDownloads();
    // Pauses: the running transfer is ended; the next start goes on from that file.
    void ResetNotified();
    // After the resource updater's own downloads: drops the queued files
    // that are current now.
    void RebuildQueue();
    // After a failure or skipped files: starts the whole check again.
    void Retry();

    Phase phase() const { return phase_; }
    bool Finished() const { return phase_ == Phase::Finished; }
    bool Downloading() const { return phase_ == Phase::Downloading; }
    // The flow may start by itself at the next TryAdvance.
    bool Armed() const { return armed_; }
    // True when the run ended complete (the marker was written or was valid).
    bool Complete() const { return complete_; }
    const std::string& failure() const { return failure_; }
    bool usedFastPath() const { return fastPath_; }
    bool QueueBuilt() const { return queueBuilt_; }

    int32_t DoneCount() const;
    // -1 until the queue is built; the files it held once a complete run
    // has let it go.
    int32_t QueueCount() const {
        return !queueBuilt_ ? -1 : releasedCount_ >= 0 ? releasedCount_ : int32_t(queue_.entries.size());
    }
    int32_t SkippedCount() const;
    int32_t FinishedFiles() const;
    // Saves of the local list during the downloads (every 50th file, the end).
    int32_t ListSaves() const;
    // The progress counters: once the queue is built, done starts at the
    // listed bytes that need no download and to get holds every listed
    // byte; a rebuild puts the bytes present then in present, and to get
    // holds what is left; a complete end sets done and to get to 1.
    int64_t BytesPresent() const { return queue_.bytesPresent; }
    int64_t BytesDone() const;
    int64_t BytesToGet() const { return ended_ ? 1 : queue_.bytesToGet; }
    int64_t ListVersion() const;
    // The files still queued; empty once a complete run has every file in
    // place, when neither the flow nor its download thread keeps the list.
    const std::vector<ResourceListEntry>& Queue() const { return queue_.entries; }
    // (present + done) / (present + to get) x 100; a to get of 0 divides by 1.
    float GetProgressPercent() const;
    int64_t GetPresentKB() const { return BytesPresent() / 1024; }
    int64_t GetDownloadedKB() const { return BytesDone() / 1024; }
    int64_t GetRemainingKB() const { return BytesToGet() / 1024; }
    // The progress line the loading overlay shows while the files come in:
    // percent, kilobytes received of all listed, files done of queued.
    std::string ProgressText() const;

    std::string PathInRoot(const std::string& relative) const;

    // Set while the start-up atlas loads: the flow's boxes and the
    // installer's retry box (the remote version file) wait for it.
    // ShowPendingBox, which the atlas loader calls when it is done, shows
    // them.
    bool boxAtlasLoading = false;
    void ShowPendingBox();

private:
    struct Chain;

    // A counter of the download thread, read under its lock (0 before any).
    template <class T>
    T ChainValue(T Chain::*field) const;

    void RequestLists();
    void RequestRemoteList();
    void OnRemoteList(const engine::Download& dl);
    void RemoteListFailed(const std::string& why);
    void BuildQueue();
    void DropShippedCurrent();
    void HandListPass();
    void SendStartupNotification();
    void RunDownloads();
    void StopChain();
    void TakeChainProgress();
    void FinishRun();
    void FinishWithoutDownloads();
    void RefreshMainUi() const;
    void WriteCompletionMarker();
    void EnsureUpdateStamp() const;
    double RetryDelay(int failures) const;
    void Fail(const std::string& why);
    void ShowBox(framework::MessageBoxRequest box);
    void Log(const std::string& line) const;

    UpdateConfig config_;
    Phase phase_ = Phase::Idle;
    std::shared_ptr<engine::Download> request_;
    int listFailures_ = 0;
    double retryAt_ = -1;
    double now_ = 0;
    std::optional<std::string> remoteText_;
    bool localLoaded_ = false;
    bool queueBuilt_ = false;
    int32_t releasedCount_ = -1;  // the queue's files, once a complete run let it go
    bool armed_ = false;
    DownloadQueue queue_;
    std::shared_ptr<Chain> chain_;
    bool complete_ = false;
    // The counters were set to their end (1 of 1).
    bool ended_ = false;
    bool fastPath_ = false;
    std::string failure_;
    std::optional<framework::MessageBoxRequest> pendingBox_;
};

// IUpdateFlow and IResourceLists for the framework.
void InstallServices();

}  // namespace boot
