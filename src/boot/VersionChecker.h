// The start-up version check.
//
// Its decisions: the channel-folder mapping that the resource server
// publishes (channel key, sub-folder, optional client version per line) and
// the comparison that tells whether the start-up packages must be
// downloaded.
//
// VersionChecker, the start scene's component, runs them on the frame loop:
// it fetches the mapping and switches the resource folder for the device's
// channel (the SDK interface's channel key, which the channel message
// sets); then, on the platforms with the alternative start-up (Android
// and the Windows editor, not in the remote mode), it reads the shipped,
// remote and local versions, downloads the four start-up packages when the
// local content is older than the remote one, writes the local version,
// and loads the four start-up data bundles whose texts become session
// texts. Elsewhere it hands over at once. Every read has its own attempts
// and a stall limit checked every frame (a stalled read is aborted and
// counts as a failed attempt); an exhausted read goes on with what it has,
// exhausted packages load the bundles from what is there, and exhausted
// bundles start the whole check again after a second.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"

namespace engine {
class Download;
}

namespace boot {

// The sub-folder text that means "no sub-folder".
inline constexpr const char* kNoChannelFolder = "none";

// The resource folder ("/NAME") the mapping gives this channel, or none when
// no line applies. A two-field line applies only while no folder is set; a
// three-field line only to the client version named in its third field;
// later lines override earlier ones. Folder names must be one safe path
// component.
std::optional<std::string> ChannelFolderFor(std::string_view mapping, std::string_view channelKey,
                                            std::string_view currentFolder, std::string_view clientVersion);

// Line 3 of the remote version file: "key=NUMBER"; none when it does not read.
std::optional<int64_t> RemoteVersionFromFile(std::string_view text);

// The packages are needed when the installed content (the local version,
// or the shipped one without a local file) is older than the remote one.
bool PackagesNeeded(std::optional<int64_t> localVersion, int64_t shippedVersion, int64_t remoteVersion);

// The shipped version file's line 2 after the marker; none without it.
std::optional<int64_t> ShippedVersionFromFile(std::string_view text, std::string_view marker);

namespace versioncheck {
inline constexpr const char* kMappingFile = "channel_folders.txt";
inline constexpr const char* kRemoteVersionFile = "startup_version.txt";
inline constexpr const char* kLocalVersionFile = "startup_version.local";
inline constexpr const char* kShippedVersionFile = "startup_version.txt";
inline constexpr const char* kShippedMarker = "version:";
inline constexpr const char* kShippedBundleFolder = "startup/";
// The four packages, which are also the data bundles, in their order; the
// text asset of a bundle is named like it without kAssetNameStrip.
inline constexpr const char* kBundles[4] = {"startup_a.assetbundle", "startup_b.assetbundle", "startup_c.assetbundle",
                                            "startup_d.assetbundle"};
inline constexpr const char* kAssetNameStrip = ".assetbundle";
// The session text fields the four texts go to.
inline constexpr int kTextFields[4] = {1, 2, 3, 0};
inline constexpr const char* kProgressText = "正在检查资源版本 {1}%";
}  // namespace versioncheck

class VersionChecker : public engine::MonoBehaviour {
public:
    // Attempts and stall limits of the reads.
    int shippedAttempts = 10, remoteAttempts = 10, localAttempts = 5, packageAttempts = 5, bundleAttempts = 5;
    float versionStall = 6, packageStall = 60, bundleStall = 5;
    float restartDelay = 1.0f;

    // Where the files are; empty: the asset paths' remote root, shipped
    // data and download root. (Tests point them at folders.)
    std::string remoteBase;   // + file name
    std::string shippedBase;  // + file name
    std::string downloadFolder;
    // The alternative start-up runs; unset: decided by the platform.
    std::optional<bool> alternative;
    // The next start-up step (after the bundles, or the hand-over).
    std::function<void()> next;

    int64_t remoteVersion = 0, localVersion = 0, shippedVersion = 0;
    int packageStage = 0;
    int percent = 0;
    int restarts = 0;
    bool handedOver = false;
    bool bundlesLoaded = false;
    std::optional<std::string> mappingText;

    // The mapping, then BeginVersionCheck.
    engine::IEnumerator Run();
    // The channel message "CHANNEL KEY", reached by name (engine messages):
    // the key goes to the SDK interface (SDKInterface::SetChannelKey), the
    // channel to the session's channel text and the key, as a number, to
    // its package number; then, once the mapping is there, the channel
    // folder is applied and the check begins (unless it began already: a
    // second check would hand over twice). A text without two parts changes
    // nothing.
    void OnChannelMessage(const std::string& text);
    // The mapping's folder for the SDK interface's channel key, when both
    // are there.
    void ApplyChannelFolder();
    // The hand-over, or the alternative start-up; once.
    void BeginVersionCheck();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::IEnumerator Check();
    // One read with its attempts and stall limit; true when it arrived.
    engine::IEnumerator Fetch(std::string url, float stall, int attempts, bool* ok);
    engine::IEnumerator LoadBundles(bool* ok);
    bool PackagesComplete() const;
    void WriteLocalVersion();
    void Progress(int value);
    std::string Remote(const std::string& name, bool cacheBust) const;
    std::string Shipped(const std::string& name) const;

    std::shared_ptr<engine::Download> current_;
    bool checkBegun_ = false;
};

// The version checker's class reached by name (OnChannelMessage).
void RegisterVersionCheckerTypes();

}  // namespace boot
