/*
 * Brings the files named by a remote list up to date at start-up and then starts the main level.
 * Restart() begins the version check, which either finishes at once or leads to a list pass over
 * the saved progress file or a freshly fetched list. ProcessList() turns the lines into a queue
 * that NextEntry() walks one file at a time. Each step follows from a delegate of the current
 * MemoryDownload, polled in Update(). Files count as done only through StartupState's downloaded
 * entries, and the pending lines on disk let an interrupted run resume.
 */
#include "ResourceUpdater.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "FileDownload.h"
#include "SafeFiles.h"
#include "StartSceneUi.h"
#include "StartupInstaller.h"
#include "StartupState.h"
#include "UIAssetLoader.h"
#include "UpdateFlow.h"
#include "UpdateNames.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/io/AssetBundle.h"
#include "engine/io/Download.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "ui/UIAssets.h"
#include "ui/overlays/LoadingOverlay.h"
#include "ui/popup/MessageBox.h"
#include "ui/skin/LiteralTable.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/interact/UIProgressMeter.h"
#include "uikit/text/UILabel.h"

namespace boot {

namespace fs = std::filesystem;

namespace {

// As with SplitFields(), the result has at least one element, so front() is valid even for an
// empty file.
std::vector<std::string> Lines(std::string_view text) { return SplitFields(text, '\n'); }

// A number read without failing: 0 when it does not read.
int64_t NumberOrZero(std::string_view text) {
    int64_t v = 0;
    // Cleaning first lets a number with a carriage return read: "7\r" gives 7, while "" gives 0.
    return ParseInt64(CleanLine(text), v) ? v : 0;
}

}  // namespace

// Start() loads the atlas, and holds the boxes back for it, only while this name is not empty.
ResourceUpdater::ResourceUpdater() : atlasBundle(uiassets::kBoxAtlasBundle) {}

std::string ResourceUpdater::VersionFilePath() const { return StartupState::PathInRoot(names::kVersionFile); }
std::string ResourceUpdater::ProgressFilePath() const { return StartupState::PathInRoot(names::kProgress); }

void ResourceUpdater::Log(const std::string& line) const { engine::Debug::Log("resource updater: " + line); }

// ---------------------------------------------------------------- start-up

void ResourceUpdater::Start() {
    // Comes first because the coroutine and the repeating call below are started by the names
    // registered here.
    RegisterUpdaterTypes();
    engine::Time::SetTargetFrameRate(updater::kTargetFrameRate);
    // The start scene's view: its meter and labels.
    if (auto view = GetComponent<StartSceneUi>()) {
        meter = view->meter;
        errorLabel = view->errorLabel;
        statusLabel = view->statusLabel;
    } else {
        Log("no start scene view beside the updater: it runs without its meter and labels");
    }
    StartupState::SkipUpdate = StartupState::PackageFlag;
    ui::LiteralTable::Fill();
    engine::Screen::SetSleepTimeout(-1);
    engine::Application::SetBackgroundLoadingPriority(engine::ThreadPriority::High);
    StartupState::UpdaterRunning = true;
    framework::SoundFacade::ReleaseAll(true);
    if (meter) meter->SetValue(fraction_);
    if (showOverlay) {
        ui::LoadingOverlay* overlay = ui::LoadingOverlay::Instance();
        if (ui::LoadingOverlay::attached)
            overlay->ShowAttached(2, 0);
        else
            overlay->Show(0, 100);
    }
    // Only the folder part of this path matters; "x" stands for any file directly in the root.
    EnsureFolderOf(StartupState::PathInRoot("x"));
    queue_.clear();
    pendingLines_.clear();
    // Confirm() is static and reaches the updater through this pointer.
    StartupState::Updater = this;
    if (!framework::AssetPaths::UseRemote) EnsureVersionFile();
    if (!atlasBundle.empty()) {
        // Must be set before the coroutine starts: its loop runs only while the flag holds, so it
        // would otherwise end without loading anything.
        atlasLoading_ = true;
        // The installer's retry box (the remote version file) waits too.
        UpdateFlow::Instance().boxAtlasLoading = true;
        StartCoroutine(updater::kCompanionCoroutine, engine::Value(atlasBundle));
    }
    // ShowProgress() runs after one second and then every second, until Complete() cancels it.
    InvokeRepeating(updater::kProgressMethod, 1.0f, 1.0f);
}

void ResourceUpdater::OnDestroy() {
    // Cleared only when it still points here, so that an updater registered in the meantime is not
    // lost.
    if (StartupState::Updater == this) StartupState::Updater = nullptr;
    // The delegates are bound to this object. Cancelling takes the download out of Running, and
    // Poll() then calls neither of them.
    if (downloader_) downloader_->Cancel();
    // Gone before the atlas came: what waited for it goes on without it.
    if (atlasLoading_) {
        atlasLoading_ = false;
        UpdateFlow::Instance().ShowPendingBox();
    }
}

void ResourceUpdater::AddCompanion() {
    // The stopped coroutine no longer reaches its own AtlasDone(), which is why the call below
    // makes up for it.
    StopCoroutine(updater::kCompanionCoroutine);
    // A wait cut short lets through what it held back.
    if (atlasLoading_) AtlasDone();
    // OnListLoaded() can come here twice in one run, first for the saved progress and again for a
    // fetched list; the component is added once.
    if (!GetComponent<UIAssetLoader>()) {
        Log("the local list is read: the shared UI assets load beside the update");
        gameObject()->AddComponent<UIAssetLoader>();
    }
}

// Picks the source in the order remote, downloaded copy, shipped file. The coroutine asks anew
// before each attempt, so a retry follows a change of source.
std::string ResourceUpdater::AtlasAddress(const std::string& downloadRoot) {
    const std::string file = framework::AssetPaths::WithBundleExtension(uiassets::kBoxAtlasBundle);
    if (framework::AssetPaths::UseRemote)
        return framework::AssetPaths::RemoteUrl(std::string(uiassets::kBoxAtlasFolder) + file);
    const std::string downloaded = downloadRoot + uiassets::kBoxAtlasFolder + file;
    if (!downloadRoot.empty() && FileExists(downloaded)) return framework::AssetPaths::ToFileUrl(downloaded);
    return framework::AssetPaths::ShippedPath(std::string(uiassets::kBoxAtlasShippedFolder) + file);
}

// The name is taken by value because the coroutine goes on after the caller's string may be gone.
// Success, giving up and a cleared flag all end in AtlasDone(), which releases whatever waited for
// the atlas.
engine::IEnumerator ResourceUpdater::LoadUiAtlasBundle(std::string name) {
    int32_t failures = 0;
    while (atlasLoading_) {
        auto dl = engine::Download::Get(AtlasAddress(StartupState::DownloadRoot()));
        dl->SetThreadPriority(3);
        co_yield dl;
        engine::Handle<engine::AssetBundle> bundle = dl->error().empty() ? dl->assetBundle() : nullptr;
        engine::Handle<uikit::UISpriteAtlas> atlas = bundle ? AtlasFromBundle(*bundle, name) : nullptr;
        // With false the bundle goes but the objects loaded from it stay, so the atlas can still
        // be used below.
        if (bundle) bundle->Unload(false);
        if (atlas) {
            ui::UIAssets::SetSlot7(atlas.get());
            Log("the box atlas " + name + " loaded from " + engine::Download::RedactUrl(dl->url()));
            break;
        }
        // A file that never reads would be asked for every frame: the
        // attempts are bounded and spaced, and the boxes then come without it.
        if (++failures >= atlasAttempts) {
            engine::Debug::LogError("resource updater: the box atlas did not load after " + std::to_string(failures) +
                                    " attempts (" + engine::Download::RedactUrl(dl->url()) + ")");
            break;
        }
        // The wait doubles with each failure up to the limit: a first delay of 1 and a limit of 10
        // would give 1, 2, 4, 8, 10 seconds.
        co_yield engine::WaitForSecondsRealtime(
            std::min(atlasMaxDelay, atlasFirstDelay * float(std::pow(2.0, double(failures - 1)))));
    }
    AtlasDone();
}

void ResourceUpdater::AtlasDone() {
    // Cleared before anything is released, since both the error box and AddCompanion(), which the
    // version read can reach, test this flag. Left set, the box would be put off again and this
    // method entered a second time.
    atlasLoading_ = false;
    ShowPendingErrorBox();
    if (versionReadPending_) {
        versionReadPending_ = false;
        ReadVersionFile();
    }
    // The installer's retry box (the remote version file) waited too.
    UpdateFlow::Instance().ShowPendingBox();
}

// An existing file is left as it is. A failure is only logged, because the reader takes missing
// text as version 0.
void ResourceUpdater::EnsureVersionFile() {
    const std::string path = VersionFilePath();
    if (FileExists(path)) return;
    std::string why;
    if (!CreateDefaultFile(path, updater::kDefaultVersionText, &why)) Log("the version file cannot be made: " + why);
}

void ResourceUpdater::Restart() {
    UpdateFlow::Instance().ResetNotified();
    EnsureVersionFile();
    // The check can end in a message box, so it waits for the atlas; AtlasDone() then does the
    // read.
    if (atlasLoading_)
        versionReadPending_ = true;
    else
        ReadVersionFile();
    StartupState::SetStatus(framework::BuiltinText::Get(updateflow::kStatusChecking));
}

// ---------------------------------------------------------------- version check

void ResourceUpdater::ReadVersionFile() {
    auto text = ReadWholeFile(VersionFilePath());
    if (!text) {
        // Missing (or unreadable): made again with its default, then read.
        EnsureVersionFile();
        text = ReadWholeFile(VersionFilePath());
    }
    // Text that is still missing goes on as an empty string, which the next step turns into
    // version 0.
    OnVersionFileLoaded(text.value_or(""));
}

void ResourceUpdater::OnVersionFileLoaded(const std::string& text) {
    int64_t v = 0;
    // Only the first line counts, and its line ending is dropped: "12\r\n" reads as 12.
    if (!ParseInt64(CleanLine(Lines(text).front()), v) || v < 0) {
        // A version file that does not read (cut short, say) would stop the
        // update for good: it counts as version 0, and the update runs.
        Log("the version file does not read; taken as version 0");
        v = 0;
    }
    StartupState::LocalVersion = v;
    CompareVersions();
}

void ResourceUpdater::CompareVersions() {
    const int64_t list = StartupState::ListVersion, local = StartupState::LocalVersion;
    // A negative number means that the version is not known. The chain then stops here without
    // Finish(), so ListVersion has to be set before the check runs.
    if (list < 0 || local < 0) {
        Log("no version to compare (list " + std::to_string(list) + ", local " + std::to_string(local) + ")");
        return;
    }
    if (local < list) {
        Log("local version " + std::to_string(local) + " is older than " + std::to_string(list));
        ReadLocalList();
    } else {
        // A local version equal to or above the list's needs no download; the local list is still
        // loaded before finishing.
        LoadLocalList(Tag::Final);
    }
}

void ResourceUpdater::ReadLocalList() {
    // A progress file is the mark of an interrupted update. DeleteProgress() removes it once
    // nothing is pending, so without one the list is fetched from the start.
    if (!FileExists(ProgressFilePath()))
        FetchRemoteList();
    else
        LoadLocalList(Tag::Initial);
}

// The tag tells OnListLoaded() which step follows once the downloaded entries are in place.
void ResourceUpdater::LoadLocalList(Tag tag) {
    StartupState::EnsureLocalListFile();
    OnListLoaded(tag, ReadWholeFile(StartupState::GetLocalListPath()).value_or(""));
}

void ResourceUpdater::OnListLoaded(Tag tag, const std::string& text) {
    if (!text.empty()) {
        // Comes before the steps below because ProcessList() looks up downloaded entries to decide
        // what to skip.
        int refused = StartupState::SeedDownloaded(text);
        if (refused) Log("the local list has " + std::to_string(refused) + " unreadable lines (left out)");
        AddCompanion();
    }
    switch (tag) {
        case Tag::Final:
            Finish(false);
            return;
        case Tag::Initial:
            OnProgressFileLoaded(ReadWholeFile(ProgressFilePath()).value_or(""));
            return;
        case Tag::Remote: {
            // A view into the shared text, which must stay unchanged until Lines() has copied the
            // pieces.
            std::string_view trimmed = StartupState::RemoteListText;
            // The cast is needed: std::isspace() is undefined for a negative char, which bytes
            // above 127 can be.
            while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.front())))
                trimmed.remove_prefix(1);
            while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.back())))
                trimmed.remove_suffix(1);
            if (trimmed.empty()) {
                Log("the remote list is empty");
                return;
            }
            ProcessList(Lines(trimmed));
            return;
        }
    }
}

void ResourceUpdater::OnProgressFileLoaded(const std::string& text) {
    auto lines = Lines(text);
    // The first line holds version, file index and file count, as SaveProgress() writes them. The
    // version is read even when the other two are absent, because there is always a first field.
    auto header = SplitFields(CleanLine(lines.front()), updater::kProgressSeparator);
    if (header.size() == 3) {
        resumed_ = true;
        resumedIndex_ = int32_t(NumberOrZero(header[1]));
        resumedCount_ = int32_t(NumberOrZero(header[2]));
    }
    const int64_t version = NumberOrZero(header[0]);
    // What remains after the header are plain list lines, the form that ProcessList() takes.
    lines.erase(lines.begin());
    // Pending lines of another version may carry outdated hashes, so they are dropped in favour of
    // a new list.
    if (version != StartupState::ListVersion) {
        Log("the saved progress belongs to version " + std::to_string(version) + ": the list is fetched again");
        FetchRemoteList();
        return;
    }
    Log("resuming an interrupted update of version " + std::to_string(version) + " (file " +
        std::to_string(resumedIndex_) + " of " + std::to_string(resumedCount_) + ")");
    ProcessList(std::move(lines));
}

void ResourceUpdater::FetchRemoteList() {
    // Kept without the cache buster, so that each request can append one of its own.
    remoteListUrl_ = framework::AssetPaths::RemoteUrl(std::string("/") + RemoteListName());
    downloader_ = std::make_shared<MemoryDownload>();
    downloader_->Download(remoteListUrl_ + framework::AssetPaths::CacheBuster(),
                          MemoryDownloadDone(this, &ResourceUpdater::OnRemoteListDownloaded),
                          MemoryDownloadFailed(this, &ResourceUpdater::RetryRemoteList));
}

void ResourceUpdater::BeginRemoteList() {
    // Empty after a list that did not inflate; FetchRemoteList() then makes a new object with its
    // delegates and starts at byte 0.
    if (!downloader_) return FetchRemoteList();
    // The same downloader: it resumes after the bytes it has.
    downloader_->CloseResponse();
    // Begin() leaves the stored delegates alone, so the answer still arrives at the same two
    // methods.
    downloader_->Begin(remoteListUrl_ + framework::AssetPaths::CacheBuster());
}

// The downloader is dropped inside its own delegate here. That works because Update() holds a
// second reference, which keeps both the object and bytes alive until Poll() returns. Keeping it
// instead would make the next request start after the useless bytes.
void ResourceUpdater::OnRemoteListDownloaded(const std::vector<uint8_t>& bytes) {
    try {
        StartupState::RemoteListText = framework::ConfigTables::Decompress(bytes);
    } catch (const std::exception& e) {
        Log(std::string("the remote list does not inflate: ") + e.what());
        // Its bytes are of no use to a resume: the next attempt starts empty.
        downloader_.reset();
        RetryRemoteList();
        return;
    }
    LoadLocalList(Tag::Remote);
}

void ResourceUpdater::RetryRemoteList() {
    // The value before the decrement decides: from a counter of 3, the failures see 3, 2 and 1,
    // which gives two silent retries and then the box.
    const int32_t before = remoteRetries_--;
    if (before < 2) {
        ShowConnectionError();
        return;
    }
    BeginRemoteList();
}

// ---------------------------------------------------------------- list pass

void ResourceUpdater::ResumeDeferred() {
    if (!deferred_) return;
    auto lines = std::move(*deferred_);
    // Emptied before the call, because ProcessList() may store the lines again when the pass has
    // still not started.
    deferred_.reset();
    ProcessList(std::move(lines));
}

void ResourceUpdater::ProcessList(std::vector<std::string> lines) {
    // Until the pass may start the lines are only parked; ResumeDeferred() brings them back
    // through here.
    if (!StartupState::ListPassStarted && !StartupState::PackageFlag) {
        deferred_ = std::move(lines);
        return;
    }
    deferred_.reset();
    // With this flag nothing is left to the background download, so every differing file joins the
    // queue.
    if (StartupState::PackageFlag) StartupState::ExcludedPaths.clear();
    std::vector<std::string> replaced;
    int refused = 0;
    for (const auto& raw : lines) {
        if (raw.empty()) continue;
        const std::string line = CleanLine(raw);
        auto f = SplitFields(line);
        if (f.size() < 4 || f[2].empty()) continue;  // no hash (a header line)
        ResourceListEntry e;
        if (!ParseInt64(f[2], e.Size) || !IsSafeRelativePath(f[0])) {
            ++refused;
            continue;
        }
        e.Path = f[0];
        e.Hash = f[1];
        // An entry of size 0 or without a hash is not queued and not counted as refused.
        if (e.Size <= 0 || e.Hash.empty()) continue;
        // A downloaded entry hides the shipped one: if its hash differs, the file is queued even
        // when the shipped hash matches.
        auto known = StartupState::FindDownloaded(e.Path);
        if (!known) known = StartupState::FindShipped(e.Path);
        if (known && known->Hash == e.Hash) continue;
        e.Version = StartupState::ListVersion;
        if (StartupState::ExcludedPaths.count(e.Path)) {
            ++excludedCount_;
            continue;
        }
        // Looked up again because known may be the shipped entry, which has no place in the saved
        // list to remove.
        if (StartupState::FindDownloaded(e.Path)) replaced.push_back(e.Path);
        totalBytes_ += e.Size;
        Item item;
        item.localPath = StartupState::PathInRoot(e.Path);
        item.url = framework::AssetPaths::RemoteUrl("/" + e.Path);
        item.entry = e;
        StartupState::MakeFolderOf(item.localPath);
        // The address is the key by which OnEntryDownloaded() finds the line again. The cleaned
        // line is kept, so a resumed run reads it just as this one did.
        pendingLines_.emplace_back(item.url, line);
        queue_.push_back(std::move(item));
    }
    if (refused) Log(std::to_string(refused) + " list lines do not read (left out)");
    // A file about to change leaves the saved list first: the list never
    // names a file whose bytes differ from its entry.
    if (!replaced.empty()) {
        StartupState::ForgetDownloaded(replaced);
        std::string why;
        if (!StartupState::SaveDownloadedList(&why)) Log("the local list could not be saved: " + why);
    }
    queueCount_ = int32_t(queue_.size());
    Log(std::to_string(queueCount_) + " files to download (" + std::to_string(totalBytes_) + " bytes), " +
        std::to_string(excludedCount_) + " left to the background download");
    ConfirmQueue();
}

void ResourceUpdater::ConfirmQueue() {
    // With nothing to fetch no question is asked: NextEntry() goes straight to Finish(true), which
    // records the new version.
    if (queueCount_ < 1) {
        NextEntry();
        return;
    }
    // Rewritten with real content after the first download.
    if (!FileExists(ProgressFilePath())) {
        std::string why;
        // The file must exist before the first entry, since SaveProgress() writes nothing without
        // it.
        if (!WriteKeptFile(ProgressFilePath(), updater::kDefaultProgressText, &why))
            Log("the progress file cannot be made: " + why);
    }
    if (ui::MessageBox::IsShowing() && ui::MessageBox::shownKind == 1) ui::MessageBox::Close();
    if (StartupState::MatchesFixedValue()) {
        NextEntry();
        return;
    }
    framework::MessageBoxRequest box;
    box.message = updater::kConfirmText;
    box.confirm = framework::GameDelegate(&ResourceUpdater::Confirm);
    box.cancel = framework::GameDelegate(&ResourceUpdater::Quit);
    box.confirmText = updater::kConfirmButton;
    box.secondText = updater::kQuitButton;
    box.kind = 2;
    box.option1 = 2;
    framework::services::ShowMessageBox(box);
}

void ResourceUpdater::Confirm() {
    // Does nothing when the updater was destroyed while the box was open, as OnDestroy() clears
    // the pointer.
    if (StartupState::Updater) StartupState::Updater->NextEntry();
}

void ResourceUpdater::Quit() { engine::Application::Quit(); }

// ---------------------------------------------------------------- download loop

std::vector<ResourceListEntry> ResourceUpdater::QueuedEntries() const {
    // Holds finished entries too, because the queue is walked by index and not shortened.
    std::vector<ResourceListEntry> out;
    for (const auto& item : queue_) out.push_back(item.entry);
    return out;
}

void ResourceUpdater::NextEntry() {
    if (queueCount_ >= 1 && nextIndex_ < queueCount_) {
        current_ = queue_[size_t(nextIndex_)];
        // Stands one past the current entry from here on, so it is also the file's number counted
        // from 1 in the log and the progress file.
        ++nextIndex_;
        DownloadEntry(current_->url);
        return;
    }
    Finish(true);
}

void ResourceUpdater::DownloadEntry(const std::string& url) {
    entryFailures_ = 0;
    // A new object for each file, so no bytes of the previous one shift the range. The limit
    // follows the entry: 1201 for a listed size of 1200.
    downloader_ = std::make_shared<MemoryDownload>(current_->entry.Size + 1);
    downloader_->Download(url, MemoryDownloadDone(this, &ResourceUpdater::OnEntryDownloaded),
                          MemoryDownloadFailed(this, &ResourceUpdater::OnEntryFailed));
}

void ResourceUpdater::OnEntryDownloaded(const std::vector<uint8_t>& bytes) {
    const Item item = *current_;
    // Only the listed bytes are recorded: anything else is a failed attempt
    // (from the start again), as is a file that cannot be written.
    if (int64_t(bytes.size()) != item.entry.Size || ContentHash(bytes) != item.entry.Hash) {
        Log("file " + item.entry.Path + ": size or hash differs from the list (" + std::to_string(bytes.size()) +
            " bytes)");
        OnEntryFailed();
        return;
    }
    std::string why;
    if (!StartupState::WriteFile(item.localPath, bytes, &why)) {
        Log("file " + item.entry.Path + " cannot be written: " + why);
        OnEntryFailed();
        return;
    }
    // Recorded only after the write succeeded, so a failed write leaves no entry for a file that
    // is not there.
    StartupState::SetDownloaded(item.entry);
    ++filesDone_;
    ++filesSinceSave_;
    pendingLines_.erase(
        std::remove_if(pendingLines_.begin(), pendingLines_.end(), [&](const auto& p) { return p.first == item.url; }),
        pendingLines_.end());
    // The first entry is saved at once, which replaces the default text of the progress file with
    // a real header and the pending lines.
    if (nextIndex_ == 1) SaveProgress();
    if (!pendingLines_.empty()) {
        // Saving after each file would rewrite both lists every time; a stop between saves costs
        // at most the files since the last one.
        if (filesSinceSave_ >= updater::kSaveEvery) {
            filesSinceSave_ = 0;
            SaveProgress();
        }
    } else {
        filesSinceSave_ = 0;
        // Nothing is pending, so there is nothing to resume. A file given up keeps its line and
        // prevents this branch.
        DeleteProgress();
    }
    doneBytes_ += item.entry.Size;
    Log("file " + std::to_string(nextIndex_) + " of " + std::to_string(queueCount_) + " " + item.entry.Path);
    NextEntry();
}

void ResourceUpdater::OnEntryFailed() {
    // Counts every kind of failure of one entry together: transfer, wrong content and failed
    // write. With a limit of 3, the third failure gives the file up.
    const int32_t before = entryFailures_++;
    if (before + 1 >= updater::kEntryAttempts) {
        // Given up: it stays among the pending lines.
        ++givenUp_;
        // The remaining files are still fetched; Finish() later sees the count and keeps the old
        // version.
        Log("file " + current_->entry.Path + " given up after " + std::to_string(entryFailures_) + " attempts");
        NextEntry();
        return;
    }
    // Done means that the body was complete but was turned down by OnEntryDownloaded(). Retry()
    // would ask for the bytes after its end, and a 416 answer would then hand back the same wrong
    // content.
    const bool wrongBytes = downloader_ && downloader_->state() == MemoryDownload::State::Done;
    if (wrongBytes) {
        // The whole body came and was wrong: from the start.
        const int32_t failures = entryFailures_;
        downloader_ = std::make_shared<MemoryDownload>(current_->entry.Size + 1);
        downloader_->Download(current_->url, MemoryDownloadDone(this, &ResourceUpdater::OnEntryDownloaded),
                              MemoryDownloadFailed(this, &ResourceUpdater::OnEntryFailed));
        entryFailures_ = failures;
    } else if (downloader_) {
        // The transfer itself failed, so the bytes already held are kept and the request continues
        // after them.
        downloader_->Retry();
    }
}

void ResourceUpdater::SaveProgress() {
    // Does not create the file: once DeleteProgress() has run, a late call cannot bring it back.
    if (!FileExists(ProgressFilePath())) return;
    std::string text = std::to_string(StartupState::ListVersion) + updater::kProgressSeparator +
                       std::to_string(nextIndex_) + updater::kProgressSeparator + std::to_string(queueCount_) + "\n";
    // The lines go out without their addresses, which ProcessList() builds again from the path.
    for (const auto& [url, line] : pendingLines_) text += line + "\n";
    std::string why;
    if (!WriteKeptFile(ProgressFilePath(), text, &why)) Log("the progress file could not be written: " + why);
    // Goes with the progress file because entries that left the pending lines must be found as
    // downloaded by the next run.
    if (!StartupState::SaveDownloadedList(&why)) Log("the local list could not be saved: " + why);
}

void ResourceUpdater::DeleteProgress() {
    std::error_code ec;
    // The error code form does not throw, and a file that is already gone is no error.
    fs::remove(ProgressFilePath(), ec);
}

void ResourceUpdater::ShowProgress() {
    // Shows nothing before the first file is finished; the test of the total also guards the
    // division below.
    if (doneBytes_ < 1 || !downloader_ || totalBytes_ <= 0) return;
    // The running file counts for no more than its listed size. With 500000 bytes done, 250000
    // received and 2000000 in total, the text shows 37 percent and 750/2000, and the meter gets
    // 0.375.
    const int64_t received = doneBytes_ + std::min(downloader_->received(), current_ ? current_->entry.Size : 0);
    const float percent = float(double(received) / double(totalBytes_) * 100.0);
    const std::string text = updater::kProgressHead + std::to_string(int32_t(percent)) + updater::kProgressMiddle +
                             std::to_string(received / 1000) + "/" + std::to_string(totalBytes_ / 1000) +
                             updater::kProgressTail;
    if (ui::LoadingOverlay::showing) ui::LoadingOverlay::Instance()->SetProgress(text, int32_t(percent));
    if (statusLabel && current_) statusLabel->SetText(updater::kStatusHead + current_->url);
    fraction_ = std::min(1.0f, percent / 100.0f);
    if (meter) meter->SetValue(fraction_);
}

// Called with false when the local version was current already, and with true after the queue.
// Only the second case may write the version file, and every path goes on to Complete().
void ResourceUpdater::Finish(bool writeVersion) {
    if (writeVersion && givenUp_ > 0) {
        // Not complete: the version stays, and so does the progress file
        // with the files still pending, for the next start.
        Log(std::to_string(givenUp_) + " files could not be downloaded; version " +
            std::to_string(StartupState::LocalVersion) + " stays");
        SaveProgress();
    } else if (writeVersion && FileExists(VersionFilePath())) {
        std::string why;
        // The list first: a run stopped between the two writes finds its
        // files recorded, never a new version without them.
        if (filesDone_ > 0 && !StartupState::SaveDownloadedList(&why)) Log("the local list could not be saved: " + why);
        if (!WriteRedoRecord(VersionFilePath(), std::to_string(StartupState::ListVersion) + "\n", &why))
            Log("the version file could not be written: " + why);
        // Removed after the version write, so a stop in between leaves a progress file and not a
        // lost update.
        DeleteProgress();
    }
    Complete();
}

void ResourceUpdater::Complete() {
    StartupState::ExcludedPaths.clear();
    UpdateFlow& flow = UpdateFlow::Instance();
    flow.RebuildQueue();
    flow.TryAdvance(false);
    // From here on Update() no longer ticks the event channels and the resource loader, but it
    // still polls a download.
    completed_ = true;
    CancelInvoke(updater::kProgressMethod);
    Log("complete (" + std::to_string(nextIndex_) + " of " + std::to_string(queueCount_) + " files, " +
        std::to_string(doneBytes_) + " bytes)");
    // The hand-over to the game: the overlay goes, the loader lets go of
    // the update's files and the main level starts; the flow's queued
    // downloads go on in the background.
    StartupState::LoadMainLevel();
}

// ---------------------------------------------------------------- connection-error box

void ResourceUpdater::ShowConnectionError() {
    // While the atlas loads only the wish is noted; AtlasDone() shows the box. Several failures in
    // that time still give a single one.
    if (atlasLoading_) {
        errorBoxPending_ = true;
        return;
    }
    errorBoxPending_ = false;
    ConnectionErrorBox();
}

void ResourceUpdater::ShowPendingErrorBox() {
    if (!errorBoxPending_) return;
    errorBoxPending_ = false;
    ConnectionErrorBox();
}

void ResourceUpdater::ConnectionErrorBox() {
    Log("the remote list could not be loaded");
    framework::MessageBoxRequest box;
    box.message = updater::kConnectionErrorText;
    // Bound to this object, unlike Confirm(), which finds the updater through StartupState.
    box.confirm = framework::GameDelegate(this, &ResourceUpdater::RetryFromBox);
    box.confirmText = updater::kRetryButton;
    box.secondText = framework::kDefaultSecondButton;
    box.kind = 0;
    framework::services::ShowMessageBox(box);
}

// The retry budget stays spent: every further failure brings the box back.
void ResourceUpdater::RetryFromBox() { BeginRemoteList(); }

// ---------------------------------------------------------------- frame

void ResourceUpdater::Update() {
    // Until the start-up behaviour runs, the updater drives the frame's
    // channels and the resource loader.
    if (!completed_) {
        framework::EventChannels::TickFrame();
        framework::ResourceLoader::Instance().Tick();
    }
    // The delegates may replace the downloader: the one answering stays alive.
    if (auto answering = downloader_) answering->Poll();
}

void RegisterUpdaterTypes() {
    // Start() calls this for each updater, and the flag keeps the classes from being registered
    // twice.
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterInstallerTypes();
    // The two names are the same constants that Start() and Complete() pass to the engine, so they
    // must change together.
    engine::Class<ResourceUpdater>("ResourceUpdater")
        .Base<engine::MonoBehaviour>()
        .Method(updater::kProgressMethod, &ResourceUpdater::ShowProgress)
        .Method(updater::kCompanionCoroutine, &ResourceUpdater::LoadUiAtlasBundle);
    engine::Class<UrlRequester>("UrlRequester").Base<engine::MonoBehaviour>().Method("Request", &UrlRequester::Request);
}

}  // namespace boot
