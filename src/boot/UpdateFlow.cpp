#include "UpdateFlow.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "LoadingModel.h"
#include "SafeFiles.h"
#include "StartupInstaller.h"
#include "UpdateNames.h"
#include "ZipExtractor.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/io/Download.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"

namespace boot {

namespace fs = std::filesystem;

namespace {

std::string Remote(const std::string& relative) { return framework::AssetPaths::RemoteUrl("/" + relative); }

std::string Kb(int64_t bytes) { return std::to_string(bytes) + " bytes"; }

// The number on the first line of a version file.
bool ParseFirstLineNumber(std::string_view text, int64_t& out) {
    return ParseInt64(CleanLine(SplitFields(text, '\n').front()), out);
}

}  // namespace

UpdateFlow& UpdateFlow::Instance() {
    static UpdateFlow flow;
    return flow;
}

void UpdateFlow::Configure(UpdateConfig config) { config_ = std::move(config); }

void UpdateFlow::Reset() {
    if (current_) current_->Cancel();
    current_.reset();
    if (request_ && !request_->isDone()) request_->Abort();
    request_.reset();
    list_.reset();
    UpdateConfig keep = config_;
    const bool loading = boxAtlasLoading;
    *this = UpdateFlow();
    config_ = std::move(keep);
    boxAtlasLoading = loading;
}

std::string UpdateFlow::PathInRoot(const std::string& relative) const { return config_.downloadRoot + "/" + relative; }

void UpdateFlow::Log(const std::string& line) const { engine::Debug::Log("update: " + line); }

double UpdateFlow::RetryDelay(int failures) const {
    double d = config_.firstRetryDelay * std::pow(2.0, std::max(0, failures - 1));
    return std::min(d, config_.maxRetryDelay);
}

void UpdateFlow::Start() {
    if (phase_ != Phase::Idle) return;
    // The first read waits for the atlas of the flow's message boxes: the
    // atlas loader starts it when it is done (or has given up).
    if (boxAtlasLoading) {
        if (!startPending_) Log("the version read waits for the message box atlas");
        startPending_ = true;
        return;
    }
    startPending_ = false;
    if (config_.downloadRoot.empty()) return Fail("no download root");
    std::error_code ec;
    fs::create_directories(config_.downloadRoot, ec);
    if (auto v = ReadWholeFile(PathInRoot(names::kVersionFile))) {
        int64_t n = -1;
        if (ParseFirstLineNumber(*v, n)) installedVersion_ = n;
    }
    if (!config_.shippedArchive.empty() && !InstallShipped()) return;
    Log("checking the resources in " + config_.downloadRoot);
    RequestVersion();
}

bool UpdateFlow::InstallShipped() {
    const std::string& root = config_.downloadRoot;
    if (StartupInstaller::InstalledShippedVersion(root) >= config_.shippedVersion) return true;
    auto names = ZipExtractor::FileNames(config_.shippedArchive);
    if (!names) {
        Fail("the start-up archive " + config_.shippedArchive + " does not open");
        return false;
    }
    // The files about to be replaced leave the local list first, so that it
    // never records a file whose bytes are changing.
    const std::string localPath = PathInRoot(names::kLocalList);
    EntryMap local = ParseLocalList(ReadWholeFile(localPath).value_or(""));
    for (const auto& name : *names) local.erase(name);
    std::string why;
    if (!WriteFileAtomic(localPath, FormatLocalList(local), &why)) {
        Fail(why);
        return false;
    }
    InstallResult r = StartupInstaller::InstallArchive(config_.shippedArchive, root, config_.shippedVersion);
    if (!r.ok) {
        Fail("the start-up archive could not be installed: " + r.error);
        return false;
    }
    shipped_ = r.entries;
    for (const auto& [path, e] : r.entries) local[path] = e;
    if (!WriteFileAtomic(localPath, FormatLocalList(local), &why)) {
        Fail(why);
        return false;
    }
    Log("installed " + std::to_string(r.entries.size()) + " files of the start-up archive (version " +
        std::to_string(config_.shippedVersion) + ")");
    return true;
}

void UpdateFlow::RequestVersion() {
    phase_ = Phase::LoadingVersion;
    request_ = engine::Download::Get(Remote(names::kVersionFile) + framework::AssetPaths::CacheBuster());
}

void UpdateFlow::RequestList() {
    phase_ = Phase::LoadingList;
    // Each attempt asks again with a fresh cache suffix, from the start.
    if (!list_) list_ = std::make_unique<MemoryDownload>();
    list_->Download(Remote(names::kRemoteList) + framework::AssetPaths::CacheBuster());
}

void UpdateFlow::ListFailed(const std::string& why, bool version) {
    ++listFailures_;
    const char* what = version ? "the version file" : "the resource list";
    if (listFailures_ >= config_.listAttempts) return Fail(std::string(what) + " could not be loaded: " + why);
    retryAt_ = now_ + RetryDelay(listFailures_);
    Log(std::string(what) + " failed (" + why + "), attempt " + std::to_string(listFailures_) + " of " +
        std::to_string(config_.listAttempts));
}

void UpdateFlow::OnVersion(const engine::Download& dl) {
    if (!dl.error().empty() || dl.responseCode() != 200) return ListFailed(dl.error(), true);
    int64_t v = -1;
    if (!ParseFirstLineNumber(dl.text(), v) || v < 0) return ListFailed("not a version number", true);
    listVersion_ = v;
    listFailures_ = 0;
    auto marker = ReadWholeFile(PathInRoot(names::kMarker));
    bool core = FileExists(PathInRoot(names::kCoreFile1)) && FileExists(PathInRoot(names::kCoreFile2)) &&
                FileExists(PathInRoot(names::kCoreFile3));
    if (marker && *marker == "1" && core && installedVersion_ == listVersion_) {
        fastPath_ = true;
        Log("version " + std::to_string(v) + " is installed and complete; no list needed");
        return FinishWithoutDownloads();
    }
    RequestList();
}

void UpdateFlow::OnList(const MemoryDownload& dl) {
    if (dl.state() != MemoryDownload::State::Done) return ListFailed(dl.error(), false);
    std::string text;
    try {
        text = framework::ConfigTables::Decompress(dl.bytes());
    } catch (const std::exception& e) {
        return ListFailed(std::string("does not inflate: ") + e.what(), false);
    }
    if (text.empty()) return ListFailed("does not inflate", false);
    listFailures_ = 0;
    BuildQueue(text);
}

void UpdateFlow::BuildQueue(const std::string& listText) {
    const std::string localPath = PathInRoot(names::kLocalList);
    if (auto local = ReadWholeFile(localPath)) {
        int refused = 0;
        downloaded_ = ParseLocalList(*local, &refused);
        if (refused) Log("the local list has " + std::to_string(refused) + " unreadable lines (left out)");
    } else {
        WriteFileAtomic(localPath, "");
    }
    // A recorded file that is no longer there is not current.
    for (auto it = downloaded_.begin(); it != downloaded_.end();)
        it = FileExists(PathInRoot(it->first)) ? std::next(it) : downloaded_.erase(it);
    RemoteList remote = ParseRemoteList(listText, listVersion_);
    if (remote.refused) Log("the resource list has " + std::to_string(remote.refused) + " refused lines");
    queue_ = BuildDownloadQueue(remote, downloaded_);
    doneCount_ = 0;
    bytesDone_ = 0;
    if (auto progress = ReadWholeFile(PathInRoot(names::kProgress))) {
        auto header = SplitFields(CleanLine(SplitFields(*progress, '\n').front()), '_');
        int64_t v = -1;
        if (header.size() == 3 && ParseInt64(header[0], v) && v == listVersion_)
            Log("resuming an interrupted update of version " + std::to_string(v));
    }
    Log("version " + std::to_string(listVersion_) + ": " + std::to_string(remote.entries.size()) + " files listed (" +
        Kb(queue_.bytesListed) + "), " + std::to_string(queue_.entries.size()) + " to download (" +
        Kb(queue_.bytesToGet) + ")");
    if (queue_.entries.empty()) {
        FinishRun();
        return;
    }
    phase_ = Phase::Waiting;
    if (config_.autoStart) return StartDownloads();
    // The player's word first: confirm downloads, cancel quits.
    framework::MessageBoxRequest box;
    box.message = "发现新资源：" + std::to_string(queue_.entries.size()) + " 个文件，共 " +
                  std::to_string(std::max<int64_t>(1, queue_.bytesToGet / 1024)) + " KB，是否下载？";
    box.confirm = framework::GameDelegate(this, &UpdateFlow::ConfirmDownloads);
    box.cancel = framework::GameDelegate(&engine::Application::Quit);
    box.confirmText = "下载";
    box.secondText = "退出";
    box.kind = 2;
    box.option1 = 2;
    box.option2 = 2;
    ShowBox(std::move(box));
}

void UpdateFlow::ConfirmDownloads() { TryAdvance(true); }

void UpdateFlow::TryAdvance(bool force) {
    if (phase_ != Phase::Waiting && phase_ != Phase::Paused) return;
    if (!config_.autoStart && !force) return;
    StartDownloads();
}

void UpdateFlow::StartDownloads() {
    if (phase_ != Phase::Waiting && phase_ != Phase::Paused) return;
    // One entry never runs twice: nothing starts while a file is in flight.
    if (current_ && current_->state() == FileDownload::State::Running) return;
    phase_ = Phase::Downloading;
    retryAt_ = -1;
    DownloadNext();
    framework::Send(kUpdateRefresh);
}

void UpdateFlow::ResetNotified() {
    if (phase_ != Phase::Downloading) return;
    if (current_) current_->Cancel();
    current_.reset();
    phase_ = Phase::Paused;
    Log("paused at file " + std::to_string(doneCount_ + 1) + " of " + std::to_string(QueueCount()));
}

void UpdateFlow::DownloadNext() {
    while (phase_ == Phase::Downloading && doneCount_ < QueueCount()) {
        const ResourceListEntry& e = queue_.entries[size_t(doneCount_)];
        auto it = downloaded_.find(e.Path);
        if (it != downloaded_.end() && it->second.Hash == e.Hash && FileExists(PathInRoot(e.Path))) {
            ++doneCount_;
            bytesDone_ += e.Size;
            continue;
        }
        current_ = std::make_unique<FileDownload>(PathInRoot(e.Path), e);
        current_->Start(Remote(e.Path));
        if (current_->state() == FileDownload::State::Running) return;
        // Done or failed without a request: handled at once.
        if (current_->state() == FileDownload::State::Done)
            OnEntryDone();
        else
            OnEntryFailed();
        return;
    }
    if (phase_ == Phase::Downloading) FinishRun();
}

void UpdateFlow::Tick(double now) {
    now_ = now;
    if (request_ && request_->isDone()) {
        auto dl = std::move(request_);
        if (phase_ == Phase::LoadingVersion) OnVersion(*dl);
    }
    if (list_ && phase_ == Phase::LoadingList && list_->state() == MemoryDownload::State::Running &&
        list_->Poll() != MemoryDownload::State::Running)
        OnList(*list_);
    if (retryAt_ >= 0 && now >= retryAt_) {
        retryAt_ = -1;
        if (phase_ == Phase::LoadingVersion)
            RequestVersion();
        else if (phase_ == Phase::LoadingList)
            RequestList();
        else if (phase_ == Phase::Downloading)
            DownloadNext();
    }
    if (phase_ == Phase::Downloading && current_) {
        auto s = current_->Poll();
        if (s == FileDownload::State::Done)
            OnEntryDone();
        else if (s == FileDownload::State::Failed)
            OnEntryFailed();
    }
}

void UpdateFlow::OnEntryDone() {
    const ResourceListEntry e = current_->entry();
    current_.reset();
    downloaded_[e.Path] = e;
    if (!SaveLocalList()) {
        // Not recorded: the file is fetched again next time.
        downloaded_.erase(e.Path);
    }
    ++doneCount_;
    ++finishedFiles_;
    bytesDone_ += e.Size;
    failures_.erase(e.Path);
    if (finishedFiles_ == 1 || finishedFiles_ % 20 == 0) SaveProgress();
    Log("file " + std::to_string(doneCount_) + " of " + std::to_string(QueueCount()) + " " + e.Path + ": " +
        Kb(bytesDone_) + " of " + Kb(queue_.bytesToGet) + " (" + std::to_string(int(GetProgressPercent())) + "%)");
    DownloadNext();
}

void UpdateFlow::OnEntryFailed() {
    const ResourceListEntry e = current_->entry();
    const std::string why = current_->error();
    current_.reset();
    int n = ++failures_[e.Path];
    if (n >= config_.maxAttempts) {
        ++skipped_;
        ++doneCount_;
        Log("file " + e.Path + " skipped after " + std::to_string(n) + " failed attempts (" + why + ")");
        DownloadNext();
        return;
    }
    Log("file " + e.Path + " failed (" + why + "), attempt " + std::to_string(n) + " of " +
        std::to_string(config_.maxAttempts));
    retryAt_ = now_ + RetryDelay(n);
}

bool UpdateFlow::SaveLocalList() {
    std::string why;
    if (WriteFileAtomic(PathInRoot(names::kLocalList), FormatLocalList(downloaded_), &why)) return true;
    Log("the local list could not be saved: " + why);
    return false;
}

void UpdateFlow::SaveProgress() {
    std::string text =
        std::to_string(listVersion_) + "_" + std::to_string(doneCount_) + "_" + std::to_string(QueueCount()) + "\n";
    for (size_t i = size_t(doneCount_); i < queue_.lines.size(); ++i) text += queue_.lines[i] + "\n";
    WriteFileAtomic(PathInRoot(names::kProgress), text);
}

void UpdateFlow::EnsureUpdateStamp() const {
    const std::string stamp = PathInRoot(names::kUpdateStamp);
    if (!FileExists(stamp)) WriteFileAtomic(stamp, "0");
}

void UpdateFlow::FinishRun() {
    std::error_code ec;
    SaveLocalList();
    EnsureUpdateStamp();
    phase_ = Phase::Finished;
    if (skipped_ > 0) {
        // Incomplete: no marker, no new version; the skipped files stay missing.
        failure_ = std::to_string(skipped_) + " files could not be downloaded";
        Log("finished incomplete: " + failure_);
        framework::MessageBoxRequest box;
        box.message = "部分资源下载失败，请检查网络后重试";
        box.confirm = framework::GameDelegate(this, &UpdateFlow::Retry);
        box.confirmText = "重试";
        box.kind = 1;
        ShowBox(std::move(box));
        return;
    }
    fs::remove(PathInRoot(names::kProgress), ec);
    WriteFileAtomic(PathInRoot(names::kVersionFile), std::to_string(listVersion_) + "\n");
    WriteFileAtomic(PathInRoot(names::kMarker), "1");
    complete_ = true;
    framework::Send(kUpdateRefresh);
    Log("finished: " + std::to_string(finishedFiles_) + " files downloaded, " + Kb(bytesDone_) + " (100%)");
}

void UpdateFlow::FinishWithoutDownloads() {
    phase_ = Phase::Finished;
    complete_ = true;
    EnsureUpdateStamp();
    Log("finished without downloads (100%)");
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
    if (pendingBox_) {
        framework::MessageBoxRequest box = std::move(*pendingBox_);
        pendingBox_.reset();
        framework::services::ShowMessageBox(box);
    }
    if (startPending_) Start();
}

void UpdateFlow::Retry() {
    if (phase_ != Phase::Failed && !(phase_ == Phase::Finished && !complete_)) return;
    Reset();
    Start();
}

float UpdateFlow::GetProgressPercent() const {
    if (phase_ == Phase::Finished && complete_) return 100.0f;
    int64_t divisor = queue_.bytesPresent + queue_.bytesToGet;
    if (divisor <= 0) divisor = 1;
    int64_t running = current_ ? std::min(current_->received(), current_->entry().Size) : 0;
    double p = double(queue_.bytesPresent + bytesDone_ + running) / double(divisor) * 100.0;
    return float(std::min(100.0, p));
}

std::string UpdateFlow::ProgressText() const {
    const int64_t total = queue_.bytesPresent + queue_.bytesToGet;
    int64_t received = queue_.bytesPresent + bytesDone_;
    if (current_) received += std::min(current_->received(), current_->entry().Size);
    if (Finished() && complete_) received = total;
    return "正在更新资源 " + std::to_string(int(GetProgressPercent())) + "% (" + std::to_string(received / 1000) + "/" +
           std::to_string(total / 1000) + " KB，文件 " + std::to_string(doneCount_) + "/" +
           std::to_string(QueueCount()) + ")";
}

// ---------------------------------------------------------------- services

namespace {

class UpdateFlowService final : public framework::IUpdateFlow, public framework::IResourceLists {
public:
    bool StartupNotified() const override { return UpdateFlow::Instance().Downloading(); }
    void ResetNotified() override { UpdateFlow::Instance().ResetNotified(); }
    void TryAdvance(bool flag) override { UpdateFlow::Instance().TryAdvance(flag); }
    std::optional<int64_t> DownloadedVersion(const std::string& path) const override {
        const auto& d = UpdateFlow::Instance().downloaded();
        auto it = d.find(path);
        if (it == d.end()) return std::nullopt;
        return it->second.Version;
    }
    std::optional<int64_t> PackagedVersion(const std::string& path) const override {
        const auto& s = UpdateFlow::Instance().shipped();
        auto it = s.find(path);
        if (it == s.end()) return std::nullopt;
        return it->second.Version;
    }
};

}  // namespace

void InstallServices() {
    static auto* service = new UpdateFlowService;  // lives to the end of the program, as its slots
    engine::Service<framework::IUpdateFlow>::Install(service);
    engine::Service<framework::IResourceLists>::Install(service);
}

}  // namespace boot
