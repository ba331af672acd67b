// What the start-up and the resource update share: the flags of the
// sequence, the list and client versions, the entries of the files
// downloaded and of those shipped with the application, the running
// installer, updater and client check, the file operations several start-up
// parts need (the local list of downloaded files, a downloaded file written
// into place), the platform sets and the hand-over to the main level.
//
// Main thread, except the entry tables and the local list file: the update
// flow's workers record finished files and save the list, so those are
// guarded, and SaveDownloadedList writes a snapshot taken under the guard
// (two saves never overlap; the later one writes the newer state).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ResourceList.h"

namespace boot {

class ResourceUpdater;
class StartupInstaller;
class ClientUpdateCheck;

class StartupState {
public:
    // SessionGlobals.MatchesFixedValue: the session's network state is still
    // its initial word (framework::DeviceInfo::IsDefaultNetworkState).
    static bool MatchesFixedValue();
    // The default of PackageFileName.
    static constexpr const char* kPackageFileName = "vrtk_client";

    // With DownloadConfirmed, lets the update flow start its downloads.
    static inline bool FrontEndReady = false;
    // The player said yes to the download (the server window's question,
    // the map's download prompt).
    static inline bool DownloadConfirmed = false;
    // While set, the server window does not ask about the update.
    static inline bool QuestionSuppressed = false;
    // Set by the update flow before the updater's list pass may run.
    static inline bool ListPassStarted = false;
    // The update stamp file was there when the download queue was built.
    static inline bool UpdateStampExists = false;
    // The package flag of the start-up settings (the settings resource's
    // first field, which the SDK interface's set-up also keeps as session
    // flag 11): the list pass runs at once and the update is skipped.
    static inline bool PackageFlag = false;
    // Taken from the package flag when the updater starts.
    static inline bool SkipUpdate = false;
    // The shipped files are used where they lie (recorded as shipped, not
    // copied into the download root); the installer copies them otherwise.
    static inline bool UseShippedInPlace = true;
    // The client package's file name; the client check extends it with the
    // package tag and the platform's ending.
    static inline std::string PackageFileName = kPackageFileName;
    static inline bool UpdaterRunning = false;
    // The main screen's own switch: set, its update mark is not shown.
    static inline bool UpdateMarkHidden = false;
    // Set by the start-up behaviour when it wakes while the downloads run
    // or were confirmed (it pauses them); the map ground then advances the
    // update flow once its tiles are in.
    static inline bool EntryFlag = false;
    // The server's start state is 1 (the main screen's proxy sets and
    // clears it).
    static inline bool StartFlag = false;
    // Set by the sound service when the start-up music is asked for while
    // the downloads run (it pauses them, and its clip's arrival advances the
    // flow); cleared when the downloads start again.
    static inline bool StartupMusic = false;
    // Line 1 of the remote version file; -1 until it is read.
    static inline int64_t ListVersion = -1;
    // Line 2 of the remote version file: the client version the server
    // wants; -1 until it is read.
    static inline int64_t ClientVersion = -1;
    // Lines 3 and 4 of the remote version file: the size and the content
    // hash of the client package the server offers (-1 and empty until
    // read, or when the file has none). A downloaded package is handed to
    // the platform only when it matches them.
    static inline int64_t PackageSize = -1;
    static inline std::string PackageHash;
    // Line 1 of the local version file (the updater's); -1 until read.
    static inline int64_t LocalVersion = -1;
    // The version local-list lines without one get.
    static inline int64_t DefaultEntryVersion = kDefaultEntryVersion;
    // The remote list as text (after inflation), for the updater's list pass.
    static inline std::string RemoteListText;
    // Paths the updater's list pass never queues (the update flow fetches
    // them in the background): filled on a first run, emptied when the
    // updater completes.
    static inline EntryMap ExcludedPaths;
    static inline ResourceUpdater* Updater = nullptr;
    // The running installer and client check (set when they start).
    static inline StartupInstaller* Installer = nullptr;
    static inline ClientUpdateCheck* ClientCheck = nullptr;
    // What loading the main level starts: in this client the main level is
    // the start-up behaviour that begins in the running scene (the app sets
    // it); empty: nothing is started.
    static inline std::function<void()> MainLevel;

    // The remote version file's address on the resource server.
    static std::string VersionFileUrl();
    // The SDK's platform number is one of the first fixed set (the platforms
    // whose client updates come from their store).
    static bool IsPlatformSetA();
    // The hand-over to the game: the updater has stopped running, the
    // loading overlay closes, the loader lets go of everything outside the
    // shared UI folder, and the main level starts.
    static void LoadMainLevel();
    // The status line of the start-up (a call of the SDK's empty operation
    // on the Windows editor; the text is not shown).
    static void SetStatus(const std::string& text);

    // The folder the downloaded files go to (set when the update is
    // configured).
    static void SetDownloadRoot(std::string root);
    static const std::string& DownloadRoot();
    static std::string PathInRoot(std::string_view relative);
    static std::string GetLocalListPath();
    // Creates the local list, empty, when it is missing.
    static void EnsureLocalListFile();

    static void SetDownloaded(const ResourceListEntry& entry);
    static void SetShipped(const ResourceListEntry& entry);
    static std::optional<ResourceListEntry> FindDownloaded(const std::string& path);
    static std::optional<ResourceListEntry> FindShipped(const std::string& path);
    // The recorded entry of the path has the entry's hash (size and version
    // do not matter).
    static bool IsDownloadedCurrent(const ResourceListEntry& entry);
    static bool IsShippedCurrent(const ResourceListEntry& entry);
    static EntryMap Downloaded();
    static EntryMap Shipped();
    static std::size_t DownloadedCount();
    // Drops the paths from the downloaded entries (files about to change).
    static void ForgetDownloaded(const std::vector<std::string>& paths);
    static void ForgetDownloadedIf(bool (*missing)(const ResourceListEntry& recorded));

    // Reads the local list once per run: nothing when entries are already
    // there. The first line of a path wins; lines of three or four fields
    // get DefaultEntryVersion, and then the file is rewritten once in the
    // five-field form. Returns the number of lines left out (unreadable).
    static int SeedDownloaded(std::string_view text);
    // Rewrites the local list from the downloaded entries (after flushing
    // the parents of the folders made since the last save); nothing when
    // the file does not exist.
    static bool SaveDownloadedList(std::string* error = nullptr);
    // Records the entries of files that are being flushed to the disk and
    // saves the list with them, the list's own flush running beside theirs:
    // `flush` flushes the files and the folders it is given (the folders the
    // files were renamed into and the parents of folders made for the
    // update since the last save: without their entries on the disk a file
    // may lose its name in a power cut) and returns true for each file, then
    // for each folder, now on the disk; only the files on the disk with
    // every folder above them are recorded. The saved list is replaced only
    // after them, so it never names a file that is not on the disk. Without
    // `durable` the new list's rename is left to the next flush of the
    // folder (after a power cut the list may be the one before, which names
    // only files on the disk as well). The result in *flushed; false with
    // the reason when the list could not be saved.
    static bool RecordAndSave(const std::vector<ResourceListEntry>& entries,
                              const std::function<std::vector<bool>(const std::vector<std::string>& folders)>& flush,
                              std::vector<bool>* flushed, bool durable, std::string* error = nullptr);
    // Creates the folders of a path the update writes to; the parents of the
    // folders it made are flushed by the next save of the local list.
    static bool MakeFolderOf(const std::string& path);
    // A downloaded file into place: written by temporary file and rename (a
    // folder in its place is set aside first). Nothing for empty bytes.
    // False, with the reason, when it could not be written.
    static bool WriteFile(const std::string& path, std::span<const uint8_t> bytes, std::string* error = nullptr);

    // Everything back to its start (tests, and a new run).
    static void Reset();
};

}  // namespace boot
