// The update flow: keeps the downloadable resource files in the download
// root complete and current.
//
// Start() reads the installed list version and the completion marker, and
// fetches the remote version file. When the marker says "1", the three core
// files are there and the installed version is the remote one, nothing more
// is requested. Otherwise the remote list (compressed) is fetched and
// compared with the local list: every file whose path the local list lacks,
// or lists with another hash, is queued, in the group order of the list's
// first line. The downloads start at once when the flow may start by itself
// (auto start), else at TryAdvance(true) / StartDownloads(); one file at a
// time, each through a resumable FileDownload.
//
// A file is recorded (local list rewritten, by temporary file and rename)
// only after it was checked against the list and renamed into place. A
// failed attempt is retried after a growing delay, up to `maxAttempts`; a
// file that still fails is skipped: not recorded, and the run ends without
// the completion marker and without the new version, offering a retry
// through the message box. The progress file (list version, next index and
// count, then the pending lines) is written after the first file and after
// every 20th, and removed at the end.
//
// Pausing (ResetNotified) cancels the running request; a start while a file
// is in flight does nothing, so one entry never downloads twice at once.
// Everything runs on the main thread: Tick() after the engine's
// Downloads::Pump, which delivers the transfers' completions.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FileDownload.h"
#include "MemoryDownload.h"
#include "ResourceList.h"
#include "framework/mvc/Services.h"

namespace engine {
class Download;
}

namespace boot {

struct UpdateConfig {
    std::string downloadRoot;  // the local folder the files go to
    bool autoStart = true;     // the downloads may start without the player's word
    // The start-up archive shipped with the application and its version
    // (empty: none); installed before the lists when newer than the last.
    std::string shippedArchive;
    int64_t shippedVersion = 0;
    int maxAttempts = 3;   // per file
    int listAttempts = 6;  // for the version file and the remote list
    double firstRetryDelay = 0.2;
    double maxRetryDelay = 5.0;
};

class UpdateFlow {
public:
    enum class Phase { Idle, LoadingVersion, LoadingList, Waiting, Downloading, Paused, Finished, Failed };

    static UpdateFlow& Instance();

    void Configure(UpdateConfig config);
    const UpdateConfig& config() const { return config_; }
    // Forgets everything of an earlier run (tests, and a retry).
    void Reset();

    void Start();
    // Main thread, every frame; `now` in seconds (any steady clock).
    void Tick(double now);
    // Starts the queued downloads when allowed (force: the player asked).
    void TryAdvance(bool force);
    void StartDownloads();
    // Pauses: the running request is cancelled; the next start resumes.
    void ResetNotified();
    // After a failure or skipped files: starts the whole check again.
    void Retry();
    // The confirmation box's answer (without auto start the flow asks the
    // player before it downloads; cancelling quits).
    void ConfirmDownloads();

    Phase phase() const { return phase_; }
    bool Finished() const { return phase_ == Phase::Finished; }
    bool Downloading() const { return phase_ == Phase::Downloading; }
    // True when the run ended complete (the marker was written or was valid).
    bool Complete() const { return complete_; }
    const std::string& failure() const { return failure_; }
    bool usedFastPath() const { return fastPath_; }

    int32_t DoneCount() const { return doneCount_; }
    int32_t QueueCount() const { return int32_t(queue_.entries.size()); }
    int32_t SkippedCount() const { return skipped_; }
    int32_t FinishedFiles() const { return finishedFiles_; }
    int64_t BytesPresent() const { return queue_.bytesPresent; }
    int64_t BytesDone() const { return bytesDone_; }
    int64_t BytesToGet() const { return queue_.bytesToGet; }
    int64_t ListVersion() const { return listVersion_; }
    // (present + done + running) / (present + to get) x 100; 100 once finished.
    float GetProgressPercent() const;
    int64_t GetPresentKB() const { return BytesPresent() / 1024; }
    int64_t GetDownloadedKB() const { return BytesDone() / 1024; }
    int64_t GetRemainingKB() const { return std::max<int64_t>(0, BytesToGet() - BytesDone()) / 1024; }
    // The progress line the loading overlay shows while the files come in:
    // percent, kilobytes received of all listed, files done of queued.
    std::string ProgressText() const;
    const EntryMap& downloaded() const { return downloaded_; }
    const EntryMap& shipped() const { return shipped_; }
    const FileDownload* current() const { return current_.get(); }

    std::string PathInRoot(const std::string& relative) const;

    // Set while the start-up atlas loads: the flow's message box (a failure,
    // or files that could not be fetched) waits for it, and so does the
    // first version read (a Start meanwhile is held back). ShowPendingBox,
    // which the atlas loader calls when it is done, shows the box and then
    // runs the held-back start.
    bool boxAtlasLoading = false;
    void ShowPendingBox();
    bool HasPendingBox() const { return pendingBox_.has_value(); }
    bool StartPending() const { return startPending_; }

private:
    bool InstallShipped();
    void RequestVersion();
    void RequestList();
    void OnVersion(const engine::Download& dl);
    void OnList(const MemoryDownload& dl);
    void ListFailed(const std::string& why, bool version);
    void BuildQueue(const std::string& listText);
    void DownloadNext();
    void OnEntryDone();
    void OnEntryFailed();
    void FinishRun();
    void FinishWithoutDownloads();
    bool SaveLocalList();
    void SaveProgress();
    void EnsureUpdateStamp() const;
    double RetryDelay(int failures) const;
    void Fail(const std::string& why);
    void ShowBox(framework::MessageBoxRequest box);
    void Log(const std::string& line) const;

    UpdateConfig config_;
    Phase phase_ = Phase::Idle;
    std::shared_ptr<engine::Download> request_;
    // The resource list's download (one object for the whole run of attempts).
    std::unique_ptr<MemoryDownload> list_;
    int listFailures_ = 0;
    double retryAt_ = -1;
    double now_ = 0;
    int64_t listVersion_ = -1;
    int64_t installedVersion_ = -1;
    EntryMap downloaded_;
    EntryMap shipped_;
    DownloadQueue queue_;
    int32_t doneCount_ = 0;
    int32_t skipped_ = 0;
    int32_t finishedFiles_ = 0;
    int64_t bytesDone_ = 0;
    std::map<std::string, int> failures_;
    std::unique_ptr<FileDownload> current_;
    bool complete_ = false;
    bool fastPath_ = false;
    std::string failure_;
    std::optional<framework::MessageBoxRequest> pendingBox_;
    bool startPending_ = false;
};

// IUpdateFlow and IResourceLists for the framework.
void InstallServices();

}  // namespace boot
