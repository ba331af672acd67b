/*
 * Holds what the start-up and the resource update share: flags, versions, the tables of downloaded
 * and shipped entries, and the local list file on the disk. The tables live in one struct with two
 * locks, and where both are needed `writing` is taken before `mutex`. A finished file goes through
 * a fixed path: it is written into place, flushed together with its folders, recorded in the
 * table, and only then named by the saved list. RecordAndSave runs that last part, with
 * SaveDownloadedList as its fallback.
 */
#include "StartupState.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>

#include "SafeFiles.h"
#include "UpdateNames.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "framework/connection/DeviceInfo.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "start/SDKInterface.h"
#include "ui/overlays/LoadingOverlay.h"

namespace boot {

namespace fs = std::filesystem;

namespace {

// `mutex` covers the two tables and the set of unflushed folders and is held for work in memory.
// `writing` is held across the slow disk work, so lookups in the tables need not wait for a save.
struct Tables {
    std::mutex mutex;  // the two tables
    EntryMap downloaded;
    EntryMap shipped;
    std::mutex writing;  // the local list file
    std::string root;
    // Folders whose entries the next save flushes first: the parents of
    // folders made for the update, and folders whose flush failed.
    std::set<std::string> unflushedFolders;
};

Tables& T() {
    static Tables* tables = new Tables;  // used by workers up to the end of the program
    return *tables;
}

// Swaps the set for an empty one under the lock. A folder that another worker adds after the swap
// stays for a later save.
std::set<std::string> TakeUnflushedFolders() {
    std::lock_guard lock(T().mutex);
    return std::exchange(T().unflushedFolders, {});
}

void KeepUnflushedFolders(const std::vector<std::string>& folders) {
    std::lock_guard lock(T().mutex);
    T().unflushedFolders.insert(folders.begin(), folders.end());
}

// True when `path` lies in `folder` or below it.
bool IsBelow(const std::string& path, const std::string& folder) {
    // With folder "/r/ui", the path "/r/ui/a.txt" is below it, while "/r/ui2/a.txt" is not, since
    // its character 5 is '2' and not a slash. The size test comes first and keeps that index in
    // range; the folder itself does not count as below.
    return path.size() > folder.size() && path[folder.size()] == '/' && path.compare(0, folder.size(), folder) == 0;
}

// Flushes the folders left for the next save; false (those kept for the
// save after) when one could not be flushed.
bool FlushUnflushedFolders(std::string* error) {
    const std::set<std::string> taken = TakeUnflushedFolders();
    if (taken.empty()) return true;
    const std::vector<std::string> folders(taken.begin(), taken.end());
    // No files are passed, so flag i of the result belongs to folders[i].
    const std::vector<bool> ok = SyncFiles({}, folders);
    std::vector<std::string> failed;
    for (size_t i = 0; i < folders.size(); ++i)
        if (!ok[i]) failed.push_back(folders[i]);
    if (failed.empty()) return true;
    KeepUnflushedFolders(failed);
    // The message names the first failed folder only, though all the failed ones were kept above.
    if (error) *error = "the folder " + failed.front() + " could not be flushed to the disk";
    return false;
}

}  // namespace

bool StartupState::MatchesFixedValue() { return framework::DeviceInfo::IsDefaultNetworkState(); }

std::string StartupState::VersionFileUrl() {
    return framework::AssetPaths::RemoteUrl(std::string("/") + names::kVersionFile);
}

bool StartupState::IsPlatformSetA() {
    // The search runs through the whole array, so the order of the numbers does not matter.
    static constexpr int32_t kSetA[] = {10012, 10020, 10021, 10023, 10025, 10026, 10027, 10028, 10031, 10032, 10033,
                                        10034, 10035, 10036, 10037, 10039, 10042, 10041, 10040, 10043, 10044};
    const int32_t p = SDKInterface::GetPlatformNumber();
    return std::find(std::begin(kSetA), std::end(kSetA), p) != std::end(kSetA);
}

void StartupState::LoadMainLevel() {
    UpdaterRunning = false;
    if (ui::LoadingOverlay::showing) ui::LoadingOverlay::Instance()->Close();
    // The unload comes before the start below, so it cannot take away what the main level loads.
    framework::ResourceLoader::Instance().UnloadAllExceptShared();
    engine::Debug::Log("start-up: loading the main level");
    if (MainLevel) {
        // The function is moved out and the member cleared before the call. It therefore runs
        // once, and it may set a new MainLevel without replacing the function that is still
        // running.
        auto start = std::move(MainLevel);
        MainLevel = nullptr;
        start();
    }
}

void StartupState::SetStatus(const std::string& text) {
    if (engine::Application::platform() == engine::RuntimePlatform::WindowsEditor) SDKInterface::EmptyCall(text);
}

void StartupState::SetDownloadRoot(std::string root) {
    std::lock_guard lock(T().mutex);
    T().root = std::move(root);
}

const std::string& StartupState::DownloadRoot() { return T().root; }

// The slash is added here: root "/data" and "ui/a" give "/data/ui/a".
std::string StartupState::PathInRoot(std::string_view relative) { return T().root + "/" + std::string(relative); }

std::string StartupState::GetLocalListPath() { return PathInRoot(names::kLocalList); }

void StartupState::EnsureLocalListFile() {
    const std::string path = GetLocalListPath();
    // SaveDownloadedList writes nothing while there is no list file, so the file has to exist
    // before downloads can be recorded on the disk. A failure here is only logged.
    if (FileExists(path)) return;
    std::string why;
    if (CreateDefaultFile(path, "", &why)) return;
    engine::Debug::LogWarning("update: the local list cannot be made: " + why);
}

void StartupState::SetDownloaded(const ResourceListEntry& entry) {
    std::lock_guard lock(T().mutex);
    T().downloaded[entry.Path] = entry;
}

void StartupState::SetShipped(const ResourceListEntry& entry) {
    std::lock_guard lock(T().mutex);
    T().shipped[entry.Path] = entry;
}

// Returns a copy, because a reference into the table could change or go away once the lock is
// released.
std::optional<ResourceListEntry> StartupState::FindDownloaded(const std::string& path) {
    std::lock_guard lock(T().mutex);
    auto it = T().downloaded.find(path);
    if (it == T().downloaded.end()) return std::nullopt;
    return it->second;
}

std::optional<ResourceListEntry> StartupState::FindShipped(const std::string& path) {
    std::lock_guard lock(T().mutex);
    auto it = T().shipped.find(path);
    if (it == T().shipped.end()) return std::nullopt;
    return it->second;
}

// A path with no recorded entry counts as not current.
bool StartupState::IsDownloadedCurrent(const ResourceListEntry& entry) {
    auto recorded = FindDownloaded(entry.Path);
    return recorded && recorded->Hash == entry.Hash;
}

bool StartupState::IsShippedCurrent(const ResourceListEntry& entry) {
    auto recorded = FindShipped(entry.Path);
    return recorded && recorded->Hash == entry.Hash;
}

// Copies the whole table under the lock; DownloadedCount gives the number without that cost.
EntryMap StartupState::Downloaded() {
    std::lock_guard lock(T().mutex);
    return T().downloaded;
}

EntryMap StartupState::Shipped() {
    std::lock_guard lock(T().mutex);
    return T().shipped;
}

std::size_t StartupState::DownloadedCount() {
    std::lock_guard lock(T().mutex);
    return T().downloaded.size();
}

// Changes the table only: the list file still names the paths until the next save. Paths without
// an entry are passed over.
void StartupState::ForgetDownloaded(const std::vector<std::string>& paths) {
    std::lock_guard lock(T().mutex);
    for (const auto& p : paths) T().downloaded.erase(p);
}

// `missing` runs with the tables locked, so it must not call the table functions of this class:
// std::mutex cannot be locked twice by one thread.
void StartupState::ForgetDownloadedIf(bool (*missing)(const ResourceListEntry& recorded)) {
    std::lock_guard lock(T().mutex);
    auto& d = T().downloaded;
    for (auto it = d.begin(); it != d.end();) it = missing(it->second) ? d.erase(it) : std::next(it);
}

// The test for an empty table and the filling share one lock, so two callers cannot both seed it.
// The lock ends before the save, which takes it again. The result is also 0 when the table was
// already filled and nothing was read.
int StartupState::SeedDownloaded(std::string_view text) {
    LocalList list;
    {
        std::lock_guard lock(T().mutex);
        if (!T().downloaded.empty()) return 0;
        list = ReadLocalList(text, DefaultEntryVersion);
        T().downloaded = list.entries;
    }
    if (list.needsRewrite) {
        std::string why;
        if (!SaveDownloadedList(&why)) engine::Debug::LogWarning("update: the local list was not rewritten: " + why);
    }
    return list.refused;
}

bool StartupState::SaveDownloadedList(std::string* error) {
    std::lock_guard writing(T().writing);
    const std::string path = GetLocalListPath();
    if (!FileExists(path)) {
        // A folder in its place is no list: it goes aside, and the list is written.
        std::string aside;
        if (!SetAsideFolderInPlace(path, &aside, error)) return false;
        // Nothing stood at the path, so there is no list to rewrite, and that counts as success.
        if (aside.empty()) return true;
    }
    // The entries of the folders made for the files the list names.
    if (!FlushUnflushedFolders(error)) return false;
    std::string text;
    {
        // The text is a snapshot; the lock is released before the disk write, so other workers can
        // go on recording.
        std::lock_guard lock(T().mutex);
        text = FormatLocalList(T().downloaded);
    }
    return engine::AtomicWriteFile(path, text, error);
}

// Prepares the new list on a second thread while `flush` puts the files on the disk. The prepared
// list is committed only when all the entries made it; otherwise it is dropped and
// SaveDownloadedList writes the list from the table, which by then holds just the entries that
// did.
bool StartupState::RecordAndSave(const std::vector<ResourceListEntry>& entries,
                                 const std::function<std::vector<bool>(const std::vector<std::string>& folders)>& flush,
                                 std::vector<bool>* flushed, bool durable, std::string* error) {
    // A unique_lock, because it must be released before the SaveDownloadedList call below, which
    // takes the same mutex.
    std::unique_lock writing(T().writing);
    const std::string path = GetLocalListPath();
    bool listed = FileExists(path);
    // Each folder once: those the files were renamed into, and those left
    // for this save (the parents of new folders among them).
    std::set<std::string> folderSet = TakeUnflushedFolders();
    std::vector<std::string> paths;
    for (const auto& e : entries) {
        paths.push_back(PathInRoot(e.Path));
        // The part before the last slash: "/r/ui/a.txt" gives "/r/ui". The set keeps one copy when
        // several files share a folder.
        folderSet.insert(paths.back().substr(0, paths.back().rfind('/')));
    }
    const std::vector<std::string> folders(folderSet.begin(), folderSet.end());
    std::optional<engine::StagedWrite> staged;
    std::thread stage;
    if (listed) {
        // The list as it will be once every file is on the disk, written and
        // flushed while they are.
        std::string next;
        {
            std::lock_guard lock(T().mutex);
            // Formats the table as if the entries were in it already. The table itself is
            // untouched, since the flush may still fail for some of them.
            next = FormatLocalList(T().downloaded, entries);
        }
        // The thread writes to `staged` and reads `path` by reference, so it has to be joined
        // before either goes away and before `staged` is used here.
        stage = std::thread([&staged, &path, text = std::move(next)] { staged.emplace(path, text); });
    }
    std::vector<bool> ok;
    // A joinable std::thread ends the program when it is destroyed, so the join comes before the
    // exception leaves. The folders go back into the set, as nothing is known about their flush.
    try {
        ok = flush(folders);
    } catch (...) {
        if (stage.joinable()) stage.join();
        KeepUnflushedFolders(folders);
        throw;
    }
    if (stage.joinable()) stage.join();
    // The flags are files first, then folders: 3 entries and 2 folders make 5 flags, 0 to 2 for
    // the files and 3 and 4 for the folders. A shorter answer is filled up with false, so a
    // missing flag counts as a failure.
    ok.resize(entries.size() + folders.size(), false);
    // A folder that did not reach the disk is flushed again by the next
    // save, and no file below it is recorded now.
    std::vector<std::string> failed;
    for (size_t j = 0; j < folders.size(); ++j)
        if (!ok[entries.size() + j]) failed.push_back(folders[j]);
    bool all = true;
    for (size_t i = 0; i < entries.size(); ++i) {
        // A flushed file still fails when a folder above it did: if "/r/ui" failed, "/r/ui/a.txt"
        // is not recorded, while "/r/b.txt" keeps its own flag.
        ok[i] = ok[i] &&
                std::none_of(failed.begin(), failed.end(), [&](const std::string& f) { return IsBelow(paths[i], f); });
        if (ok[i])
            SetDownloaded(entries[i]);
        else
            all = false;
    }
    // Cuts off the folder flags, so the caller gets one flag per entry.
    ok.resize(entries.size());
    if (flushed) *flushed = ok;
    // The staged text names all the entries, so a single failed one rules it out. `listed` is
    // tested first because `staged` is empty without it.
    if (listed && all && staged->Commit(error, durable)) return true;
    staged.reset();  // a staged list that names a file not on the disk goes
    writing.unlock();
    const bool saved = SaveDownloadedList(error);
    // Put back only after the save: SaveDownloadedList flushes the kept folders first and writes
    // no list when one fails, so a folder that fails again would block the list of the files that
    // did succeed.
    KeepUnflushedFolders(failed);
    return saved;
}

bool StartupState::MakeFolderOf(const std::string& path) {
    std::vector<std::string> made;
    if (!EnsureFolderOf(path, &made)) return false;
    if (made.empty()) return true;
    std::vector<std::string> parents;
    // A new folder's name is an entry in its parent, so the parent is what needs the flush: making
    // "/r/ui/new" keeps "/r/ui".
    for (const auto& folder : made) parents.push_back(fs::path(folder).parent_path().string());
    KeepUnflushedFolders(parents);
    return true;
}

bool StartupState::WriteFile(const std::string& path, std::span<const uint8_t> bytes, std::string* error) {
    // Returns before any folder is made, so empty bytes leave the disk untouched and still count
    // as success.
    if (bytes.empty()) return true;
    if (!MakeFolderOf(path)) {
        if (error) *error = "cannot create the folder of " + path;
        return false;
    }
    return WriteKeptFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
}

void StartupState::Reset() {
    StartFlag = false;
    FrontEndReady = false;
    DownloadConfirmed = false;
    QuestionSuppressed = false;
    ListPassStarted = false;
    UpdateStampExists = false;
    PackageFlag = false;
    SkipUpdate = false;
    UseShippedInPlace = true;
    // The client check extends this name, so a new run has to begin from the plain one.
    PackageFileName = kPackageFileName;
    UpdaterRunning = false;
    EntryFlag = false;
    StartupMusic = false;
    ListVersion = -1;
    ClientVersion = -1;
    PackageSize = -1;
    PackageHash.clear();
    LocalVersion = -1;
    DefaultEntryVersion = kDefaultEntryVersion;
    RemoteListText.clear();
    ExcludedPaths.clear();
    // The pointers are only cleared; the objects they point to are not deleted here.
    Updater = nullptr;
    Installer = nullptr;
    ClientCheck = nullptr;
    std::lock_guard lock(T().mutex);
    T().downloaded.clear();
    T().shipped.clear();
    T().unflushedFolders.clear();
}

}  // namespace boot
