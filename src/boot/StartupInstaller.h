// The start-up installer: the start scene's component that begins the
// resource side of the start-up and installs the resource files that ship
// with the application.
//
// It reads the local version file (the version local-list lines without one
// get) and the remote version file (the list version and the client
// version, "key=N" lines; six attempts back to back, then a box that asks
// to retry, waiting for the box atlas), and starts the update flow, which
// calls InstallShipped once the local list is in (with the update skipped,
// the installer calls it itself). InstallShipped compares the installed
// shipped version (a file in the download root) with the shipped version
// file; when the shipped set is newer, or the shipped files are used where
// they lie (StartupState::UseShippedInPlace), the shipped list is read and
// every file it names is recorded as shipped. In place, nothing is copied
// and the local version file takes the shipped version; otherwise each file
// is copied into the download root, one task at a time, with its progress
// on the start screen and the loading overlay. A packed archive (a path with
// the archive marker) is not written itself: its index (the same path with
// the index text) tells where each of its files lies in it, and those are
// written instead. A shipped file that cannot be read is skipped (the error
// label names it) and copying goes on. At the end the client update check
// takes over (ClientUpdateCheck::LoadLocalVersion).
//
// Paths from the shipped list and the indexes are checked (no absolute
// path, no "..": ResourceList.h); an index line that reaches past the
// archive's end is skipped rather than written zero-padded, so that no
// damaged file is recorded with the hash of a whole one. Files are written
// by temporary file and rename (StartupState::WriteFile). Main thread.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ResourceList.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace uikit {
class UILabel;
class UIProgressMeter;
}  // namespace uikit

namespace boot {

class ClientUpdateCheck;

// In the download root: the version of the shipped set installed last.
inline constexpr const char* kInstalledShippedVersionFile = "shipped.version";
// The text that marks packed archives in shipped paths, and what replaces
// it in the name of the archive's index.
inline constexpr const char* kArchiveMarker = ".pak";
inline constexpr const char* kIndexText = ".idx";
// The tail handed over when a shipped path has none.
inline constexpr const char* kDefaultTail = "0";

namespace installer {
// Seconds from Start to the version check, and from the end of the
// installation to the client check (delayed calls by name).
inline constexpr float kCheckDelay = 0.1f;
inline constexpr float kClientCheckDelay = 0.2f;
inline constexpr const char* kCheckMethod = "CheckVersion";
inline constexpr const char* kClientCheckMethod = "OpenClientUpdateCheck";
// Failed loads of the remote version file before the box asks to retry.
inline constexpr int32_t kVersionAttempts = 6;
// The loader's time-out (checks) while the remote version file loads, and
// after it.
inline constexpr int32_t kVersionTimeout = 120;
inline constexpr int32_t kDefaultTimeout = 300;
// The resource loader's limit of simultaneous downloads after the install.
inline constexpr int32_t kLoaderLimit = 2;
// Built-in text keys (framework::BuiltinText) and the fixed texts.
inline constexpr const char* kStatusKey = "update.checking";
inline constexpr const char* kCopyingKey = "update.unzipping";
inline constexpr const char* kCopyFailedKey = "update.unzip_failed";
inline constexpr const char* kCopyFailedSuffix = "，已跳过";
inline constexpr const char* kOverlayKey = "update.first_install";
inline constexpr const char* kDoneKey = "update.done";
inline constexpr const char* kRetryKey = "update.check_failed";
inline constexpr const char* kRetryButtonKey = "dialog.retry";
// The loading overlay's line while copying: {1} the percentage, {2} the
// built-in text.
inline constexpr const char* kOverlayFormat = "{2} {1}%";
}  // namespace installer

struct ShippedTask {
    ResourceListEntry entry;
    std::string tail;
};

// A copy task: the shipped file's address, where it goes, the tail handed
// to the writer, the entry recorded.
struct CopyTask {
    std::string source;
    std::string destination;
    std::string tail;
    ResourceListEntry entry;
};

struct UnpackResult {
    EntryMap entries;                  // what was written, by path
    std::vector<std::string> skipped;  // why each skipped line was left out
};

class StartupInstaller : public engine::MonoBehaviour {
public:
    // The shipped list's lines (archive indexes among them are left out).
    static std::vector<ShippedTask> ParseShippedList(std::string_view text, int64_t shippedVersion,
                                                     int* refused = nullptr);
    // The files of a packed archive into `root` (folders made, written by
    // temporary file and rename); a line past the archive's end, an unsafe
    // path or an unreadable line is skipped.
    static UnpackResult UnpackIndex(std::string_view indexText, std::span<const uint8_t> archive,
                                    const std::string& root, int64_t shippedVersion);
    // A number as the version files hold it: the text after the first "="
    // of the first line, or the whole first line; -1 when it is none.
    static int64_t ReadVersionText(std::string_view text);
    // The number after the first "=" of a line; none (-1) without "=" or a
    // number after it.
    static int64_t KeyedNumber(std::string_view line);
    // The remote version file: the list version (line 1), the client
    // version (line 2), each only when its line has "=" (else the value
    // stays); the package's size and hash (lines 3 and 4) when present.
    static void ReadRemoteVersion(std::string_view text);
    // The overlay's percentage after `done` of `count` tasks: rounded up,
    // at most 100.
    static int32_t Percent(int32_t done, int32_t count);

    engine::Handle<uikit::UIProgressMeter> ProgressMeter;
    engine::Handle<uikit::UILabel> ErrorLabel;
    engine::Handle<uikit::UILabel> StatusLabel;
    float Fraction = 0;
    std::vector<CopyTask> Tasks;
    int32_t TaskCount = 0;
    int32_t NextTask = 0;
    std::string InstalledVersionUrl;
    std::string ShippedVersionPath;
    std::string InstalledVersionPath;
    std::string ShippedListPath;
    int64_t InstalledVersion = -1;
    int64_t ShippedVersion = -1;
    ClientUpdateCheck* ClientCheck = nullptr;
    bool Paused = false;
    int32_t VersionFailures = 0;
    bool DialogPending = false;

    void CheckVersion();
    void LoadRemoteVersion();
    void RetryRemoteVersion();
    void ShowRetryDialogWhenReady();
    // Shows the retry box when it waited for the box atlas.
    void ShowPendingDialog();
    void OnRetryConfirmed();
    void BeginUpdate();
    // Decides the installation (called by the update flow).
    void InstallShipped();
    void CopyNext();
    void FinishInstall(bool copied);
    void WriteLocalVersion(bool write);
    void EnsureInstalledVersionFile();
    void OpenClientUpdateCheck();

    // The installation has finished (the client check follows).
    bool finished() const { return finished_; }
    int32_t copiedFiles() const { return copiedFiles_; }
    int32_t skippedFiles() const { return skippedFiles_; }

protected:
    void Start() override;

private:
    void OnLocalVersionLoaded(const std::string& text);
    engine::IEnumerator LoadRemoteVersionRoutine();
    void OnRemoteVersionFailed(const std::string& why);
    engine::IEnumerator InstallShippedRoutine();
    void CompareVersions();
    void OnShippedListLoaded(const std::string& text);
    void ParseShippedListText(const std::vector<std::string>& lines);
    engine::IEnumerator CopyFile(CopyTask task);
    engine::IEnumerator FetchFile(CopyTask task, bool overwrite);
    engine::IEnumerator UnpackArchive(std::string indexPath, std::vector<uint8_t> archive);
    void ShowError(const std::string& source);
    void Log(const std::string& line) const;

    bool installing_ = false;
    bool finished_ = false;
    int32_t copiedFiles_ = 0;
    int32_t skippedFiles_ = 0;
    std::vector<uint8_t> archive_;
};

// The installer's, the client check's and the start scene view's classes
// reached by name (their delayed calls).
void RegisterInstallerTypes();

}  // namespace boot
