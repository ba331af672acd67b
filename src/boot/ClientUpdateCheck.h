// The client version check: the start scene's component that decides,
// before the resource update, whether this client may go on or the player
// needs a new one. From the local version (a, the file in the download
// root, or the shipped one when it holds less than 1), the client version
// of the remote version file (b) and the version shipped with the client
// (c): go on when a is 0, a > b or c >= b (the local file then takes
// max(a, b, c) and the resource updater starts); a == b asks for the
// client package's address (the update prompt), a < b on the store
// platforms for the store page (the store prompt); Cancel quits. A version
// text that is not a number stops the check.
//
// The client package itself (DownloadPackage) is fetched only against the
// size and content hash the remote version file gives for it (lines 3 and
// 4): a package without them, of another size or with another hash is
// never stored nor handed to the platform's installer, and the stored file
// is checked again when it is handed over. Main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {
class Download;
}
namespace uikit {
class UIProgressMeter;
}

namespace boot {

class ResourceUpdater;
void RegisterClientCheckTypes();

namespace clientcheck {
// In the download root: the local client version (a number on line 1).
inline constexpr const char* kLocalVersionFile = "client.version";
inline constexpr const char* kDefaultVersionText = "0";
// Shipped with the client: line 3 holds the separator, then the version.
inline constexpr const char* kShippedVersionFile = "client_version.txt";
inline constexpr const char* kVersionSeparator = "=";
// The package's file name: StartupState::PackageFileName, the separator,
// the package tag and the platform's ending (the first on the iPhone and
// the macOS editor).
inline constexpr const char* kPackageSeparator = "_";
inline constexpr const char* kFirstEnding = ".ipa";
inline constexpr const char* kSecondEnding = ".apk";
// The package's address on the package server: the prefix, the path of
// the package kind (the first with the package flag), the file name.
inline constexpr const char* kPackagePrefix = "/package/";
inline constexpr const char* kPackagePathA = "full/";
inline constexpr const char* kPackagePathB = "channel/";
// The update address: head, the package address with the first ending
// made the replacement ending, tail, the time in ticks; from system
// version 7.1 on (and on major version 1) the plain scheme becomes the
// secure one.
inline constexpr const char* kUrlHead = "itms-services://?action=download-manifest&url=";
inline constexpr const char* kReplacementEnding = ".plist";
inline constexpr const char* kUrlTail = "?t=";
inline constexpr const char* kPlainScheme = "http://";
inline constexpr const char* kSecureScheme = "https://";
// Built-in text keys (framework::BuiltinText).
inline constexpr const char* kLoadingKey = "start.checking";
inline constexpr const char* kFailedKey = "update.check_failed";
inline constexpr const char* kUpdateMessageKey = "update.client_new";
inline constexpr const char* kStoreMessageKey = "update.force";
inline constexpr const char* kOkKey = "update.now";
inline constexpr const char* kCancelKey = "update.quit";
inline constexpr const char* kProgressKey = "update.client_progress";
inline constexpr const char* kPackageFailedKey = "update.client_failed";
// The follow-ups invoked by name: after Continue, and after the package
// was stored.
inline constexpr const char* kContinueMethod = "StartResourceUpdate";
inline constexpr float kContinueDelay = 0.2f;
inline constexpr const char* kPackageMethod = "InstallPackage";
inline constexpr float kPackageDelay = 0.2f;
}  // namespace clientcheck

enum class ClientDecision { Stop, Continue, UpdatePrompt, StorePrompt };

// `a` <= 0 takes `clientInfoVersion` first (and is updated); a negative a or
// b stops. Continue when a is 0, a > b or c >= b; a == b shows the update
// prompt; a < b the store prompt on `storePlatform`, else the update prompt.
ClientDecision CompareClientVersions(int64_t& a, int64_t b, int64_t c, int64_t clientInfoVersion, bool storePlatform);

// The shipped version file read into `shipped` and `local`: with three
// lines or more, the text after the first separator of line 3 (unchanged
// without one), and a local version below 1 takes it; with fewer lines the
// shipped version is the local one. False when the text after the
// separator is not a number (the check stops).
bool ReadShippedClientVersion(std::string_view text, std::string_view separator, int64_t& shipped, int64_t& local);

// Rewrites the local version file with max(a, b, c), truncated first (a
// shorter number written over a longer one would keep its last digits).
// Only when the file exists.
bool SaveClientVersion(const std::string& path, int64_t a, int64_t b, int64_t c);

// System versions from 7.1 on (and the major version 1) take the secure form
// of the update address.
bool UsesSecureUpdateLink(std::string_view osVersion);
// The update address of a package address (see clientcheck::kUrlHead).
std::string UpdateLink(const std::string& packageAddress, std::string_view osVersion, int64_t ticks);

// A downloaded package matches what the version file says of it.
bool PackageMatches(std::span<const uint8_t> bytes, int64_t size, const std::string& hash);

class ClientUpdateCheck : public engine::MonoBehaviour {
public:
    engine::Handle<uikit::UIProgressMeter> meter;
    float initialMeterValue = 0;
    std::string localVersionUrl;
    std::string localVersionPath;
    std::string shippedVersionPath;
    std::string packageAddress;
    int64_t localVersion = -1;
    int64_t shippedVersion = 0;
    ResourceUpdater* updater = nullptr;
    std::shared_ptr<engine::Download> packageRequest;

    void LoadLocalVersion();
    void LoadShippedVersion();
    void CompareVersions();
    void ShowUpdatePrompt();
    void ShowStorePrompt();
    void OpenUpdateUrl();
    static void Quit();
    void SaveVersion(bool save);
    void WriteVersionFile();
    engine::IEnumerator DownloadPackage(std::string address);
    void ShowPackageProgress(float p);
    void ShowPackageFailed();
    void StartResourceUpdate();
    void ContinueStartup();
    static void InstallPackage();
    // InstallPackage as the follow-up by name.
    void InstallStoredPackage() { InstallPackage(); }
    static void EnsureParentDirectory(const std::string& path);

    // The check's outcome (Stop until it decided).
    ClientDecision decision() const { return decision_; }

protected:
    void Start() override;
    void Update() override;

private:
    void OnLocalVersionLoaded(const std::string& text);
    void OnShippedVersionLoaded(const std::string& text);
    void OnPackageLoaded(const std::vector<uint8_t>& bytes, const std::string& path);

    engine::IEnumerator LoadShippedVersionRoutine();
    void Log(const std::string& line) const;

    ClientDecision decision_ = ClientDecision::Stop;
};

// The client check's class reached by name (its follow-ups).
void RegisterClientCheckTypes();

}  // namespace boot
