/*
 * Drives the start-up as a chain in which one step starts the next: a delayed call checks the
 * local version, coroutines load the remote and shipped texts, and control comes back to
 * InstallShipped through the update flow or directly when the update is skipped. Copying then
 * loops through CopyNext and CopyFile, with NextTask as the position and Paused holding the loop
 * while an archive is unpacked. Files that reach the disk are recorded in StartupState, and
 * FinishInstall saves that record after the last task. Start must run first, because it sets the
 * paths the later steps read.
 */
#include "StartupInstaller.h"

#include <algorithm>
#include <utility>

#include "ClientUpdateCheck.h"
#include "SafeFiles.h"
#include "StartSceneUi.h"
#include "StartupState.h"
#include "UpdateFlow.h"
#include "UpdateNames.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/input/Screen.h"
#include "engine/io/Download.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "ui/overlays/LoadingOverlay.h"
#include "uikit/interact/UIProgressMeter.h"
#include "uikit/text/UILabel.h"

namespace boot {

namespace {

// ReadVersionText and InstallShippedRoutine take front() of the result without a test, so the
// split has to yield at least one line even for an empty text.
std::vector<std::string> TextLines(std::string_view text) { return SplitFields(text, '\n'); }

// Returns a string of its own, so a call such as path = Trimmed(path) does not depend on the text
// it overwrites.
std::string Trimmed(std::string_view text) { return std::string(framework::TrimWhiteSpace(text)); }

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty: it would be found at each position and
// the loop would not end.
std::string ReplacedText(std::string text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

// ---------------------------------------------------------------- the lists

std::vector<ShippedTask> StartupInstaller::ParseShippedList(std::string_view text, int64_t shippedVersion,
                                                            int* refused) {
    std::vector<ShippedTask> out;
    int bad = 0;
    for (const auto& raw : TextLines(text)) {
        std::string line = CleanLine(raw);
        auto f = SplitFields(line);
        // A usable line has at least three fields: path, hash and size. Shorter ones, blank lines
        // among them, are dropped without being counted as refused.
        if (f.size() < 3) continue;
        std::string path = f[0];
        if (path.find(kIndexText) != std::string::npos) continue;  // an archive's index
        ShippedTask t;
        t.tail = kDefaultTail;
        // Cuts at the last "?", and the tail is taken before the path is shortened: "ui/a.png?7"
        // gives the tail "7" and the path "ui/a.png".
        if (size_t q = path.rfind('?'); q != std::string::npos) {
            t.tail = path.substr(q + 1);
            path.resize(q);
        }
        path = Trimmed(path);
        // The path is checked after the tail and the white space are gone, so the text tested is
        // exactly the one recorded and later joined to the download root.
        if (!IsSafeRelativePath(path) || !ParseInt64(f[2], t.entry.Size) || t.entry.Size < 0) {
            ++bad;
            continue;
        }
        t.entry.Path = path;
        t.entry.Hash = f[1];
        t.entry.Version = shippedVersion;
        out.push_back(std::move(t));
    }
    if (refused) *refused = bad;
    return out;
}

UnpackResult StartupInstaller::UnpackIndex(std::string_view indexText, std::span<const uint8_t> archive,
                                           const std::string& root, int64_t shippedVersion) {
    UnpackResult r;
    for (const auto& raw : TextLines(indexText)) {
        std::string line = CleanLine(raw);
        if (line.empty()) continue;
        auto f = SplitFields(line);
        // An index line needs five fields: path, hash, size, offset and length. Shorter ones are
        // dropped without a reason in the result.
        if (f.size() < 5) continue;
        ResourceListEntry e;
        e.Path = Trimmed(f[0]);
        // Negative offsets and lengths are refused here, which the range test below relies on.
        // That test subtracts instead of adding offset and length, so large values cannot
        // overflow: in an archive of 100 bytes, offset 90 with length 20 is skipped because 20 is
        // more than 100 - 90 = 10.
        if (!IsSafeRelativePath(e.Path) || !ParseInt64(f[2], e.Size) || !ParseInt64(f[3], e.Offset) ||
            !ParseInt64(f[4], e.Length) || e.Offset < 0 || e.Length < 0) {
            r.skipped.push_back("the index line '" + line + "' does not read");
            continue;
        }
        // A slice past the end would be a zero-padded file recorded with the
        // hash of the whole one: it is left to the update to fetch.
        if (e.Offset > int64_t(archive.size()) || e.Length > int64_t(archive.size()) - e.Offset) {
            r.skipped.push_back(e.Path + " reaches past the archive's end (" + std::to_string(archive.size()) +
                                " bytes)");
            continue;
        }
        e.Hash = f[1];
        e.Version = shippedVersion;
        std::string why;
        if (!StartupState::WriteFile(root + "/" + e.Path, archive.subspan(size_t(e.Offset), size_t(e.Length)), &why)) {
            r.skipped.push_back(e.Path + ": " + why);
            continue;
        }
        // Entered only after the write has succeeded, so a file that failed is not recorded as
        // downloaded by UnpackArchive. When a path occurs twice, the later line's file and entry
        // replace the earlier ones.
        r.entries[e.Path] = e;
    }
    return r;
}

// Both "key=12" and a bare "12" give 12. A negative number gives -1 just as unreadable text does,
// so callers need to test only for values below zero.
int64_t StartupInstaller::ReadVersionText(std::string_view text) {
    std::string line = CleanLine(TextLines(text).front());
    if (size_t eq = line.find('='); eq != std::string::npos) line = line.substr(eq + 1);
    int64_t v = -1;
    return ParseInt64(Trimmed(line), v) && v >= 0 ? v : -1;
}

// Stricter than ReadVersionText in that a line without "=" gives -1, but a number after the "=" is
// returned as it was parsed, without a test of its sign.
int64_t StartupInstaller::KeyedNumber(std::string_view line) {
    const std::string clean = CleanLine(line);
    const size_t eq = clean.find('=');
    int64_t v = -1;
    if (eq == std::string::npos || !ParseInt64(Trimmed(std::string_view(clean).substr(eq + 1)), v)) return -1;
    return v;
}

void StartupInstaller::ReadRemoteVersion(std::string_view text) {
    const auto lines = TextLines(text);
    // Tells two cases apart: a missing line or one without "=" keeps the earlier value, while a
    // line with "=" but no number after it overwrites that value with -1.
    auto keyed = [&](size_t i, int64_t& into) {
        if (i >= lines.size() || lines[i].find('=') == std::string::npos) return;
        // A value that is no number leaves the version unknown.
        into = KeyedNumber(lines[i]);
    };
    keyed(0, StartupState::ListVersion);
    keyed(1, StartupState::ClientVersion);
    // The package data is reset before it is read, so a shorter file loaded later does not leave
    // the size and hash of an earlier one standing.
    StartupState::PackageSize = -1;
    StartupState::PackageHash.clear();
    // Size and hash are taken together or not at all: with only one of the two lines in
    // "key=value" form, the size stays -1 and the hash empty.
    if (lines.size() > 3 && lines[2].find('=') != std::string::npos && lines[3].find('=') != std::string::npos) {
        StartupState::PackageSize = KeyedNumber(lines[2]);
        // The cleaned line is held in a local string because the view trimmed below points into
        // it.
        const std::string hash = CleanLine(lines[3]);
        StartupState::PackageHash = Trimmed(std::string_view(hash).substr(hash.find('=') + 1));
    }
}

int32_t StartupInstaller::Percent(int32_t done, int32_t count) {
    // Nothing to do counts as complete, which also keeps the division below from dividing by zero.
    if (count <= 0) return 100;
    // Adding count - 1 rounds up: 1 of 3 gives (100 + 2) / 3 = 34, and 3 of 3 gives 302 / 3 = 100.
    // The product is formed in 64 bits, since done * 100 would overflow 32 bits from about 21
    // million on.
    const int64_t percent = (int64_t(done) * 100 + count - 1) / count;
    return int32_t(std::min<int64_t>(100, percent));
}

void StartupInstaller::Log(const std::string& line) const { engine::Debug::Log("installer: " + line); }

// ---------------------------------------------------------------- start

void StartupInstaller::Start() {
    // Without the view the handles keep what they had, so later code tests the meter and the
    // labels before it uses them.
    if (auto ui = GetComponent<StartSceneUi>()) {
        ProgressMeter = ui->meter;
        ErrorLabel = ui->errorLabel;
        StatusLabel = ui->statusLabel;
    }
    engine::Screen::SetSleepTimeout(-1);
    engine::Application::SetRunInBackground(true);
    if (ProgressMeter) ProgressMeter->SetValue(Fraction);
    const std::string root = StartupState::DownloadRoot();
    // The name "x" only gives the path a last part: folders are made up to the last "/", so the
    // download root is created and no file "x".
    EnsureFolderOf(StartupState::PathInRoot("x"));
    Tasks.clear();
    InstalledVersionPath = root + "/" + kInstalledShippedVersionFile;
    InstalledVersionUrl = framework::AssetPaths::ToFileUrl(InstalledVersionPath);
    ShippedVersionPath = framework::AssetPaths::ShippedPath(names::kShippedVersionFile);
    ShippedListPath = framework::AssetPaths::ShippedPath(names::kShippedList);
    // Needs InstalledVersionPath, so it has to come after the paths are set.
    EnsureInstalledVersionFile();
    StartupState::Installer = this;
    // The call is made by name, so RegisterInstallerTypes must have registered the method under
    // the same constant.
    Invoke(installer::kCheckMethod, installer::kCheckDelay);
}

// ---------------------------------------------------------------- version check

void StartupInstaller::CheckVersion() {
    const std::string local = StartupState::PathInRoot(names::kVersionFile);
    // A missing file is no error here: the default entry version is 0 and the remote version is
    // loaded straight away.
    if (!FileExists(local)) {
        StartupState::DefaultEntryVersion = 0;
        LoadRemoteVersion();
        return;
    }
    auto text = ReadWholeFile(local);
    if (!text) {
        // Unreadable: made again with "0" when it went, then read again.
        std::string why;
        if (!FileExists(local) && !CreateDefaultFile(local, "0", &why)) Log("the local version file: " + why);
        text = ReadWholeFile(local);
    }
    // A file that still does not read counts as "0", so an unreadable local version does not stop
    // the start-up.
    OnLocalVersionLoaded(text.value_or("0"));
}

void StartupInstaller::OnLocalVersionLoaded(const std::string& text) {
    const int64_t v = ReadVersionText(text);
    // A first line that is no number gives the entries the version 0.
    StartupState::DefaultEntryVersion = v < 0 ? 0 : v;
    LoadRemoteVersion();
}

void StartupInstaller::LoadRemoteVersion() {
    // The time-out is a setting of the shared loader. It stays in force over the retries, which
    // start the routine directly, and is set back only once the remote file has loaded.
    framework::LoadRequest::Timeout = installer::kVersionTimeout;
    StartCoroutine(LoadRemoteVersionRoutine());
}

void StartupInstaller::RetryRemoteVersion() { StartCoroutine(LoadRemoteVersionRoutine()); }

engine::IEnumerator StartupInstaller::LoadRemoteVersionRoutine() {
    engine::Download::Request request;
    request.url = StartupState::VersionFileUrl() + framework::AssetPaths::CacheBuster();
    // The loader's time-out, in checks of one frame each at the start-up's rate.
    request.timeoutSeconds = double(framework::LoadRequest::Timeout) / 30.0;
    // 64 << 10 is 65536 bytes, the limit set for the answer.
    request.maxBytes = int64_t(64) << 10;
    auto dl = engine::Download::Start(std::move(request));
    co_yield dl;
    if (!dl->error().empty()) {
        OnRemoteVersionFailed(dl->error());
        co_return;
    }
    // The versions have to be stored before BeginUpdate, because the steps after it no longer have
    // this text.
    ReadRemoteVersion(dl->text());
    framework::LoadRequest::Timeout = installer::kDefaultTimeout;
    Log("the server's list version is " + std::to_string(StartupState::ListVersion) + ", its client version " +
        std::to_string(StartupState::ClientVersion));
    BeginUpdate();
}

void StartupInstaller::OnRemoteVersionFailed(const std::string& why) {
    ++VersionFailures;
    Log("the remote version file failed (" + why + "), attempt " + std::to_string(VersionFailures) + " of " +
        std::to_string(installer::kVersionAttempts));
    // Failures 1 to 5 start another attempt at once; the sixth makes the count equal
    // kVersionAttempts and brings up the box.
    if (VersionFailures < installer::kVersionAttempts)
        RetryRemoteVersion();
    else
        ShowRetryDialogWhenReady();
}

void StartupInstaller::ShowRetryDialogWhenReady() {
    // The box is drawn with the atlas the resource updater loads.
    if (UpdateFlow::Instance().boxAtlasLoading) {
        // Only remembers that the box is due. ShowPendingDialog has to be called once the atlas is
        // no longer loading, or the start-up stays here.
        DialogPending = true;
        return;
    }
    DialogPending = false;
    framework::MessageBoxRequest box;
    box.message = framework::BuiltinText::Get(installer::kRetryKey);
    box.confirm = framework::GameDelegate(this, &StartupInstaller::OnRetryConfirmed);
    box.confirmText = framework::BuiltinText::Get(installer::kRetryButtonKey);
    box.secondText = framework::kDefaultSecondButton;
    box.kind = 0;
    framework::services::ShowMessageBox(box);
}

void StartupInstaller::ShowPendingDialog() {
    if (!DialogPending) return;
    // Cleared before the new try, which sets it again if the atlas is still loading, so a call
    // that comes too early does not lose the box.
    DialogPending = false;
    ShowRetryDialogWhenReady();
}

void StartupInstaller::OnRetryConfirmed() {
    // Gives the user six new attempts. Without the reset the next failure would be the seventh and
    // show the box again at once.
    VersionFailures = 0;
    RetryRemoteVersion();
}

void StartupInstaller::BeginUpdate() {
    if (StartupState::SkipUpdate)
        InstallShipped();
    else
        UpdateFlow::Instance().Start();
}

// ---------------------------------------------------------------- deciding the installation

void StartupInstaller::InstallShipped() {
    // The update flow calls this from its fast path or its lists: once.
    if (installing_) return;
    // Not cleared anywhere in this class, so further calls do nothing even after the installation
    // has finished.
    installing_ = true;
    StartupState::SetStatus(framework::BuiltinText::Get(installer::kStatusKey));
    StartCoroutine(InstallShippedRoutine());
}

engine::IEnumerator StartupInstaller::InstallShippedRoutine() {
    // Both versions are read again until they read: a missing installed
    // version file is made with "0", the shipped one ships with the
    // application.
    for (int attempt = 0;; ++attempt) {
        EnsureInstalledVersionFile();
        if (auto text = ReadWholeFile(InstalledVersionPath)) {
            // Text that is no version reads as -1 and is raised to 0, so that any shipped version
            // above 0 counts as newer and is installed.
            InstalledVersion = std::max<int64_t>(0, ReadVersionText(*text));
            break;
        }
        if (attempt == 0) Log("the installed version file " + InstalledVersionPath + " does not read; again");
        // Hands control back between attempts; without it the loop would hold the main thread for
        // as long as the file does not read. Only the first failure is logged, so a long wait does
        // not fill the log.
        co_yield nullptr;
    }
    for (int attempt = 0;; ++attempt) {
        auto dl = engine::Download::Get(ShippedVersionPath);
        co_yield dl;
        if (dl->error().empty()) {
            const std::string line = CleanLine(TextLines(dl->text()).front());
            // The number after "=", the version unchanged without one.
            if (line.find('=') != std::string::npos) ShippedVersion = KeyedNumber(line);
            // Catches both a line without "=", which leaves the initial -1, and a value that is no
            // number. With 0 shipped and 0 installed, CompareVersions finds nothing newer to copy.
            if (ShippedVersion < 0) ShippedVersion = 0;
            break;
        }
        if (attempt == 0) Log("the shipped version file does not load (" + dl->error() + "); again");
        co_yield nullptr;
    }
    CompareVersions();
}

void StartupInstaller::CompareVersions() {
    // -1 means not read yet. InstallShippedRoutine raises both to at least 0 before it calls this.
    if (InstalledVersion < 0 || ShippedVersion < 0) return;
    // When files are copied, installed 5 against shipped 5 ends here and 4 against 5 goes on. In
    // place, the list is read whatever the versions are, because reading it is what records the
    // entries as shipped.
    if (!StartupState::UseShippedInPlace && InstalledVersion >= ShippedVersion) {
        Log("the shipped set " + std::to_string(ShippedVersion) + " is installed");
        FinishInstall(false);
        return;
    }
    // The installer is passed as a parameter and not captured: parameters are kept in the
    // coroutine's frame, while captures would go with the temporary lambda at the end of this
    // statement, before the coroutine resumes.
    StartCoroutine([](StartupInstaller* self) -> engine::IEnumerator {
        for (int attempt = 0;; ++attempt) {
            auto dl = engine::Download::Get(self->ShippedListPath);
            co_yield dl;
            if (dl->error().empty()) {
                self->OnShippedListLoaded(dl->text());
                co_return;
            }
            if (attempt == 0) self->Log("the shipped list does not load (" + dl->error() + "); again");
            co_yield nullptr;
        }
    }(this));
}

void StartupInstaller::OnShippedListLoaded(const std::string& text) {
    const auto lines = TextLines(text);
    if (lines.empty()) {
        FinishInstall(false);
        return;
    }
    ParseShippedListText(lines);
}

void StartupInstaller::ParseShippedListText(const std::vector<std::string>& lines) {
    std::string joined;
    // Joined again because ParseShippedList splits a whole text itself. An empty line at the end
    // does no harm, as it has too few fields.
    for (const auto& l : lines) joined += l + "\n";
    int refused = 0;
    const auto shipped = ParseShippedList(joined, ShippedVersion, &refused);
    if (refused) Log("the shipped list has " + std::to_string(refused) + " unreadable lines (left out)");
    Tasks.clear();
    for (const auto& t : shipped) {
        // Done before the two modes part, so the entries are recorded as shipped whether the files
        // are copied or used in place.
        StartupState::SetShipped(t.entry);
        CopyTask task;
        task.source = framework::AssetPaths::ShippedPath(std::string(names::kShippedDataPrefix) + t.entry.Path);
        task.destination = StartupState::PathInRoot(t.entry.Path);
        task.tail = t.tail;
        task.entry = t.entry;
        // Only where the files are copied: in place, nothing is written.
        if (!StartupState::UseShippedInPlace) StartupState::MakeFolderOf(task.destination);
        Tasks.push_back(std::move(task));
    }
    // CopyNext checks its position against this count and not against the list, so Tasks must not
    // shrink while copying runs.
    TaskCount = int32_t(Tasks.size());
    NextTask = 0;
    if (StartupState::UseShippedInPlace) {
        Log(std::to_string(TaskCount) + " shipped files of version " + std::to_string(ShippedVersion) +
            " are used where they lie");
        // Written here because FinishInstall(false) writes no version. The installed version file
        // is left alone: nothing was copied, so it goes on naming the set that last was.
        WriteLocalVersion(true);
        FinishInstall(false);
        return;
    }
    Log("installing " + std::to_string(TaskCount) + " shipped files of version " + std::to_string(ShippedVersion) +
        " (installed: " + std::to_string(InstalledVersion) + ")");
    CopyNext();
}

// ---------------------------------------------------------------- copying

void StartupInstaller::CopyNext() {
    // The end is tested before Paused, so this must not be called while the last task's archive is
    // still being unpacked; CopyFile therefore tests Paused itself before it calls.
    if (Tasks.empty() || NextTask >= TaskCount) {
        FinishInstall(true);
        return;
    }
    if (Paused) return;
    CopyTask task = Tasks[size_t(NextTask)];
    // Advanced before the copy starts, so once the fetch is over NextTask equals the number of
    // tasks dealt with: after the first of 4 the meter shows 0.25 and the overlay 25%.
    ++NextTask;
    StartCoroutine(CopyFile(std::move(task)));
}

engine::IEnumerator StartupInstaller::CopyFile(CopyTask task) {
    // Waits for the fetch and replaces a file that is already there. Progress moves on after a
    // failed file too, so one bad file does not keep the display from reaching 100%.
    co_yield FetchFile(task, true);
    if (StatusLabel) StatusLabel->SetText(framework::BuiltinText::Get(installer::kCopyingKey) + task.source);
    Fraction = TaskCount > 0 ? float(NextTask) / float(TaskCount) : 1.0f;
    if (ProgressMeter) ProgressMeter->SetValue(Fraction);
    const int32_t percent = Percent(NextTask, TaskCount);
    // The number goes in first: "{2} {1}%" becomes "{2} 25%", then the text takes the place of
    // "{2}". A "{1}" inside that text would stay as it is.
    std::string line = ReplacedText(installer::kOverlayFormat, "{1}", std::to_string(percent));
    line = ReplacedText(std::move(line), "{2}", framework::BuiltinText::Get(installer::kOverlayKey));
    ui::LoadingOverlay::Instance()->SetProgress(line, percent);
    // An archive being unpacked goes on by itself when its files are in.
    if (!Paused) CopyNext();
}

engine::IEnumerator StartupInstaller::FetchFile(CopyTask task, bool overwrite) {
    if (!overwrite && FileExists(task.destination)) co_return;
    auto dl = engine::Download::Get(task.source);
    dl->SetThreadPriority(1);
    co_yield dl;
    // A load without an error but with no bytes also counts as failed, so an empty shipped file is
    // skipped and not recorded.
    if (!dl->error().empty() || !dl->isDone() || dl->bytes().empty()) {
        ShowError(task.source);
        co_return;
    }
    if (task.source.find(kArchiveMarker) != std::string::npos) {
        // Set before this coroutine ends, so that CopyFile finds it when it resumes and leaves the
        // next CopyNext to UnpackArchive. Otherwise copying would go on beside the unpacking.
        Paused = true;
        std::string index = task.source;
        // Only the first marker is replaced: "data/ui.pak" becomes "data/ui.idx".
        index.replace(index.find(kArchiveMarker), std::string_view(kArchiveMarker).size(), kIndexText);
        StartCoroutine(UnpackArchive(std::move(index), dl->bytes()));
        co_return;
    }
    std::string why;
    if (!StartupState::WriteFile(task.destination, dl->bytes(), &why)) {
        // Not on the disk: not recorded, so that the update fetches it.
        Log("could not write " + task.destination + ": " + why);
        ShowError(task.source);
        co_return;
    }
    // Recorded only after the write, so the list saved at the end names no file whose write
    // failed.
    StartupState::SetDownloaded(task.entry);
    ++copiedFiles_;
}

engine::IEnumerator StartupInstaller::UnpackArchive(std::string indexPath, std::vector<uint8_t> archive) {
    archive_ = std::move(archive);
    auto dl = engine::Download::Get(indexPath);
    co_yield dl;
    if (!dl->isDone() || !dl->error().empty()) {
        // Without its index the archive's files stay for the update to fetch.
        ShowError(indexPath);
    } else {
        UnpackResult r = UnpackIndex(dl->text(), archive_, StartupState::DownloadRoot(), ShippedVersion);
        for (const auto& [path, e] : r.entries) StartupState::SetDownloaded(e);
        for (const auto& why : r.skipped) Log("an archive file was skipped: " + why);
        // Counts the files taken out of the archive; the archive itself is not counted as a copied
        // file.
        copiedFiles_ += int32_t(r.entries.size());
        skippedFiles_ += int32_t(r.skipped.size());
        Log("unpacked " + std::to_string(r.entries.size()) + " files of " + indexPath);
    }
    archive_.clear();
    // Reached with or without an index, so a failed index does not hold up the other tasks. It
    // must come before CopyNext, which returns without starting a task while Paused is set.
    Paused = false;
    CopyNext();
}

void StartupInstaller::ShowError(const std::string& source) {
    ++skippedFiles_;
    Log("skipped " + source + " (it does not load)");
    if (ErrorLabel)
        ErrorLabel->SetText(framework::BuiltinText::Get(installer::kCopyFailedKey) + source +
                            installer::kCopyFailedSuffix);
}

// ---------------------------------------------------------------- finishing

void StartupInstaller::FinishInstall(bool copied) {
    framework::ResourceLoader::Instance().SetMaxDownloads(installer::kLoaderLimit);
    if (copied) {
        // With an empty shipped list the local version keeps its old text.
        WriteLocalVersion(TaskCount > 0);
        std::string why;
        // Skipped files do not hold the version back: they are missing from the downloaded list
        // saved below and are left to the update.
        if (FileExists(InstalledVersionPath) &&
            !WriteKeptFile(InstalledVersionPath, std::to_string(ShippedVersion), &why))
            Log("the installed version file could not be written: " + why);
        if (!StartupState::SaveDownloadedList(&why)) Log("the local list could not be saved: " + why);
        ui::LoadingOverlay::Instance()->SetProgress(framework::BuiltinText::Get(installer::kDoneKey), 100);
        Log("installed " + std::to_string(copiedFiles_) + " shipped files (" + std::to_string(skippedFiles_) +
            " skipped), version " + std::to_string(ShippedVersion));
    } else {
        WriteLocalVersion(false);
    }
    // Set before the delayed call, so finished() is already true while the client check is still
    // to come.
    finished_ = true;
    Invoke(installer::kClientCheckMethod, installer::kClientCheckDelay);
}

void StartupInstaller::WriteLocalVersion(bool write) {
    if (!write) return;
    std::string why;
    if (!WriteRedoRecord(StartupState::PathInRoot(names::kVersionFile), std::to_string(ShippedVersion), &why))
        Log("the local version file could not be written: " + why);
}

void StartupInstaller::EnsureInstalledVersionFile() {
    // An existing file is left as it is, whatever it holds, because InstallShippedRoutine takes
    // text that is no version as 0.
    if (FileExists(InstalledVersionPath)) return;
    std::string why;
    if (!CreateDefaultFile(InstalledVersionPath, "0", &why)) Log("the installed version file: " + why);
}

void StartupInstaller::OpenClientUpdateCheck() {
    if (!ClientCheck) {
        engine::GameObject* object = gameObject();
        if (auto ui = GetComponent<StartSceneUi>()) object = ui->gameObject();
        // The found component is kept as a plain pointer and not looked up again; one set
        // beforehand is used instead of a search.
        if (auto check = object->GetComponent<ClientUpdateCheck>()) ClientCheck = check.get();
    }
    if (!ClientCheck) {
        // Without the component the chain ends here with only this log line, as nothing else in
        // this class continues the start-up.
        Log("no client check on the start-up object");
        return;
    }
    ClientCheck->LoadLocalVersion();
}

void RegisterInstallerTypes() {
    // Makes repeated calls harmless: the classes are registered the first time only.
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Class<StartSceneUi>("StartSceneUi").Base<engine::MonoBehaviour>();
    // The methods are registered under the constants that Start and FinishInstall give to Invoke,
    // so a name changes in both places at once.
    engine::Class<StartupInstaller>("StartupInstaller")
        .Base<engine::MonoBehaviour>()
        .Method(installer::kCheckMethod, &StartupInstaller::CheckVersion)
        .Method(installer::kClientCheckMethod, &StartupInstaller::OpenClientUpdateCheck);
    RegisterClientCheckTypes();
}

}  // namespace boot
