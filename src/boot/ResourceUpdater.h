// The resource updater: the start scene's component that brings the files
// the game starts with up to date before the game proper begins.
//
// It starts with the start-up's engine settings and paths, registers itself
// in StartupState and loads the atlas its boxes are drawn with; the first
// read of the local version file (Restart) and the connection-error box wait
// for that atlas. When the local version is older than the list version it
// reads the local list, then resumes an interrupted update from the progress
// file or fetches the remote list into memory (MemoryDownload; 30 attempts,
// then the connection-error box, whose button tries again). The list pass
// waits until the update flow allows it (StartupState::ListPassStarted) and
// queues every file whose hash differs from the recorded one (downloaded,
// else shipped), except the paths the update flow fetches in the background
// (StartupState::ExcludedPaths). Without the network state's fixed word the
// player confirms the download (cancel quits). One file at a time, each
// checked against the list's size and hash and written by temporary file and
// rename (ten attempts, each resuming after the bytes received; a file that
// still fails is given up). The progress file (list version, next index and
// count, then the pending lines) is written after the first file and every
// 20th and removed after the last; the local list is saved with it.
//
// At the end the list version goes into the local version file (only when
// no file was given up: otherwise the progress file stays, so that the next
// start fetches the rest), the update flow rebuilds its queue and may start,
// and the updater is complete.
//
// Local files are read directly; network answers are taken in by Update(),
// after the engine's Downloads::Pump. While it runs it also ticks the event
// channels and the resource loader each frame (nothing else does before
// the start-up behaviour starts). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MemoryDownload.h"
#include "ResourceList.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace uikit {
class UILabel;
class UIProgressMeter;
}  // namespace uikit

namespace boot {

namespace updater {
// In the download root.
inline constexpr const char* kDefaultVersionText = "0";
inline constexpr const char* kDefaultProgressText = "";
inline constexpr char kProgressSeparator = '_';
inline constexpr int32_t kRemoteRetries = 30;
inline constexpr int32_t kSaveEvery = 20;
// Attempts of one file before it is given up.
inline constexpr int32_t kEntryAttempts = 10;
inline constexpr int32_t kTargetFrameRate = 30;
// The repeating progress display.
inline constexpr const char* kProgressMethod = "ShowProgress";
// The coroutine AddCompanion stops: the box atlas's (started by this name).
inline constexpr const char* kCompanionCoroutine = "LoadUiAtlasBundle";
// Texts of the boxes and the progress line.
inline constexpr const char* kConfirmText = "发现新的资源，需要下载后才能进入游戏，是否现在下载？";
inline constexpr const char* kConfirmButton = "下载";
inline constexpr const char* kQuitButton = "退出";
inline constexpr const char* kConnectionErrorText = "网络连接失败，请检查网络后重试";
inline constexpr const char* kRetryButton = "重试";
inline constexpr const char* kProgressHead = "正在下载资源 ";
inline constexpr const char* kProgressMiddle = "% (";
inline constexpr const char* kProgressTail = " KB)";
inline constexpr const char* kStatusHead = "正在下载：";
}  // namespace updater

class ResourceUpdater : public engine::MonoBehaviour {
public:
    // The atlas bundle the boxes are drawn with; empty: none is loaded (and
    // nothing waits for it).
    std::string atlasBundle;
    int atlasAttempts = 6;
    float atlasFirstDelay = 0.25f;
    float atlasMaxDelay = 4.0f;
    // The loading overlay covers the screen while the updater runs (closed
    // when it completes) and shows its progress.
    bool showOverlay = false;
    // The start-up progress meter, the error label and the status label,
    // taken at Start from the start scene's view (StartSceneUi) on this
    // object; without one the updater runs without them.
    engine::Handle<uikit::UIProgressMeter> meter;
    engine::Handle<uikit::UILabel> errorLabel;
    engine::Handle<uikit::UILabel> statusLabel;

    ResourceUpdater();

    // Where the atlas bundle is taken from: the resource server in the
    // remote mode, the downloaded copy when there is one, else the shipped.
    static std::string AtlasAddress(const std::string& downloadRoot);
    // Started by its name, updater::kCompanionCoroutine.
    engine::IEnumerator LoadUiAtlasBundle(std::string name);

    void EnsureVersionFile();
    // Once the local list is read: the coroutine started under
    // updater::kCompanionCoroutine stops, and the companion (the shared UI
    // asset loader, which locates its bundles by that list) is added to
    // this object unless it has one.
    void AddCompanion();
    // The client check's hand-over: reads the version file (once the atlas
    // is there).
    void Restart();
    void ReadVersionFile();
    // The list pass over remote-list lines (or the pending lines of a
    // progress file); deferred until the update flow allows it.
    void ProcessList(std::vector<std::string> lines);
    void ResumeDeferred();
    // The confirmation box's two buttons.
    static void Confirm();
    static void Quit();
    void ShowConnectionError();
    void ShowPendingErrorBox();
    void RetryFromBox();
    void ShowProgress();

    bool completed() const { return completed_; }
    bool atlasLoading() const { return atlasLoading_; }
    bool versionReadPending() const { return versionReadPending_; }
    bool errorBoxPending() const { return errorBoxPending_; }
    bool deferred() const { return deferred_.has_value(); }
    int32_t queueCount() const { return queueCount_; }
    int32_t excludedCount() const { return excludedCount_; }
    int32_t givenUp() const { return givenUp_; }
    // Files downloaded, written and recorded in this run.
    int32_t filesDone() const { return filesDone_; }
    int32_t remoteRetries() const { return remoteRetries_; }
    int64_t totalBytes() const { return totalBytes_; }
    bool resumed() const { return resumed_; }
    // The queue's entries, in list order.
    std::vector<ResourceListEntry> QueuedEntries() const;
    const MemoryDownload* downloader() const { return downloader_.get(); }
    std::string VersionFilePath() const;
    std::string ProgressFilePath() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Item {
        std::string url;
        std::string localPath;
        ResourceListEntry entry;
    };
    enum class Tag { Initial, Remote, Final };

    void OnVersionFileLoaded(const std::string& text);
    void CompareVersions();
    void ReadLocalList();
    void LoadLocalList(Tag tag);
    void OnListLoaded(Tag tag, const std::string& text);
    void OnProgressFileLoaded(const std::string& text);
    void FetchRemoteList();
    // The remote list again, with a fresh cache suffix (the last answer closed).
    void BeginRemoteList();
    void OnRemoteListDownloaded(const std::vector<uint8_t>& bytes);
    void RetryRemoteList();
    void ConfirmQueue();
    void NextEntry();
    void DownloadEntry(const std::string& url);
    void OnEntryDownloaded(const std::vector<uint8_t>& bytes);
    void OnEntryFailed();
    void SaveProgress();
    void DeleteProgress();
    void Finish(bool writeVersion);
    void Complete();
    void ConnectionErrorBox();
    // The end of the atlas's wait (loaded, given up or stopped): the boxes
    // and the version read held back for it go on.
    void AtlasDone();
    void Log(const std::string& line) const;

    float fraction_ = 0;
    std::vector<Item> queue_;
    // URL -> the rewritten line, in queue order.
    std::vector<std::pair<std::string, std::string>> pendingLines_;
    int32_t queueCount_ = 0;
    int32_t nextIndex_ = 0;
    bool resumed_ = false;
    int32_t resumedIndex_ = 0;
    int32_t resumedCount_ = 0;
    int64_t totalBytes_ = 0;
    int64_t doneBytes_ = 0;
    std::string remoteListUrl_;
    bool versionReadPending_ = false;
    int32_t excludedCount_ = 0;
    std::optional<std::vector<std::string>> deferred_;
    int32_t filesSinceSave_ = 0;
    int32_t entryFailures_ = 0;
    std::optional<Item> current_;
    int32_t remoteRetries_ = updater::kRemoteRetries;
    std::shared_ptr<MemoryDownload> downloader_;
    bool errorBoxPending_ = false;
    bool atlasLoading_ = false;
    int32_t givenUp_ = 0;
    int32_t filesDone_ = 0;
    bool completed_ = false;
};

// The start-up's classes reached by name (ShowProgress).
void RegisterUpdaterTypes();

}  // namespace boot
