/*
 * Decides which resource version the start-up uses and gets the start-up data ready, as coroutines
 * on top of a few pure parsing functions. Run reads the channel mapping once and then starts Check
 * through BeginVersionCheck; Check repeats its pass of version reads, package downloads and
 * LoadBundles until the bundles load, or hands over at once. Reads inside Check and LoadBundles go
 * through Fetch, which leaves the finished download in current_, so a caller has to use the body
 * before its next Fetch. A channel message may come before or after the mapping; whichever comes
 * second applies the folder.
 */
#include "VersionChecker.h"

#include <algorithm>
#include <climits>
#include <filesystem>

#include "ResourceList.h"
#include "SafeFiles.h"
#include "boot/start/SDKInterface.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/io/AssetBundle.h"
#include "engine/io/Download.h"
#include "engine/io/Files.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/text/Texts.h"
#include "ui/overlays/LoadingOverlay.h"

namespace boot {

std::optional<std::string> ChannelFolderFor(std::string_view mapping, std::string_view channelKey,
                                            std::string_view currentFolder, std::string_view clientVersion) {
    std::optional<std::string> result;
    for (const auto& raw : SplitFields(mapping, '\n')) {
        auto f = SplitFields(CleanLine(raw));
        if (f.size() != 2 && f.size() != 3) continue;
        if (f[0] != channelKey) continue;
        // A two-field line counts only while no folder is set and no earlier line has matched, so
        // the first of them wins; a matching three-field line replaces any earlier result. With no
        // current folder, two-field lines giving a and then b yield "/a", and a later line giving
        // c for this client version turns that into "/c".
        bool applies = f.size() == 2 ? (currentFolder.empty() && !result) : f[2] == clientVersion;
        // A "none" line is skipped rather than clearing the result, so a folder found on an
        // earlier line stays.
        if (!applies || f[1] == kNoChannelFolder) continue;
        // The result is a single component behind one slash, so a name that has a slash of its own
        // is passed over.
        if (!IsSafeRelativePath(f[1]) || f[1].find('/') != std::string::npos) continue;
        result = "/" + f[1];
    }
    return result;
}

std::optional<int64_t> RemoteVersionFromFile(std::string_view text) {
    auto lines = SplitFields(text, '\n');
    if (lines.size() < 3) return std::nullopt;
    // The number is the second part: a third line of "key=42" gives 42, and a line without "="
    // gives none.
    auto parts = SplitFields(CleanLine(lines[2]), '=');
    int64_t v = -1;
    if (parts.size() < 2 || !ParseInt64(parts[1], v)) return std::nullopt;
    return v;
}

bool PackagesNeeded(std::optional<int64_t> localVersion, int64_t shippedVersion, int64_t remoteVersion) {
    // Equal versions need no download. Without a local version, shipped 5 against remote 7 needs
    // the packages; with local 7 it does not.
    return localVersion.value_or(shippedVersion) < remoteVersion;
}

}  // namespace boot

// ------------------------------------------------------------ the component

namespace boot {

namespace {

std::string TextOf(const engine::Download& dl) { return dl.text(); }

}  // namespace

std::optional<int64_t> ShippedVersionFromFile(std::string_view text, std::string_view marker) {
    auto lines = SplitFields(text, '\n');
    if (lines.size() < 2) return std::nullopt;
    std::string line = CleanLine(lines[1]);
    // The marker may stand anywhere in the second line and the number is read from right behind
    // it, so "version:12" gives 12.
    size_t at = line.find(marker);
    int64_t v = -1;
    if (at == std::string::npos || !ParseInt64(std::string_view(line).substr(at + marker.size()), v))
        return std::nullopt;
    return v;
}

std::string VersionChecker::Remote(const std::string& name, bool cacheBust) const {
    // A given base is a plain folder: no cache-busting query.
    if (!remoteBase.empty()) return remoteBase + name;
    return framework::AssetPaths::RemoteUrl("/" + name) + (cacheBust ? framework::AssetPaths::CacheBuster() : "");
}

std::string VersionChecker::Shipped(const std::string& name) const {
    return shippedBase.empty() ? framework::AssetPaths::ShippedPath(name) : shippedBase + name;
}

void VersionChecker::Start() {
    // The types are registered before the mapping is requested, so a channel message can already
    // reach the component by name while Run waits.
    RegisterVersionCheckerTypes();
    StartCoroutine(Run());
}

void VersionChecker::OnDestroy() {
    // Only a transfer still under way is aborted; a finished one is just released.
    if (current_ && !current_->isDone()) current_->Abort();
    current_.reset();
}

void VersionChecker::Progress(int value) {
    percent = std::min(100, value);
    ui::LoadingOverlay* overlay = ui::LoadingOverlay::Instance();
    // The overlay is opened by the first call, or again if something closed it in between.
    if (!ui::LoadingOverlay::showing) overlay->Show(2, 100);
    overlay->SetProgress(framework::TextTable::Format({versioncheck::kProgressText, std::to_string(percent)}), percent);
}

void VersionChecker::WriteLocalVersion() {
    // The field changes together with the file because LoadBundles, later in the same pass,
    // compares localVersion with shippedVersion.
    localVersion = remoteVersion;
    engine::AtomicWriteFile(downloadFolder + versioncheck::kLocalVersionFile, std::to_string(remoteVersion));
}

// Looks only for the files' presence. One missing package makes LoadBundles take all four from the
// shipped data instead of mixing the two sources.
bool VersionChecker::PackagesComplete() const {
    for (const char* name : versioncheck::kBundles)
        if (!FileExists(downloadFolder + name)) return false;
    return true;
}

// The outcome goes to *ok and the body stays in current_, so ok must outlive the coroutine; the
// callers pass a local of their own waiting coroutine. Attempts follow each other without a pause,
// so 10 attempts with a stall limit of 6 seconds can take about a minute.
engine::IEnumerator VersionChecker::Fetch(std::string url, float stall, int attempts, bool* ok) {
    *ok = false;
    for (int i = 0; i < attempts; ++i) {
        current_ = engine::Download::Get(url);
        const float began = engine::Time::realtimeSinceStartup();
        while (!current_->isDone() && engine::Time::realtimeSinceStartup() - began <= stall) co_yield nullptr;
        if (!current_->isDone()) {
            // Stalled: ended and tried again.
            current_->Abort();
            continue;
        }
        // An empty body counts as a failed attempt even without an error, so after success the
        // callers can rely on having bytes.
        if (current_->error().empty() && !current_->bytes().empty()) {
            *ok = true;
            co_return;
        }
    }
}

// *ok turns true only after the fourth bundle. A bundle that does not load returns early and makes
// Check restart, while a missing text asset is only logged and does not fail the load.
engine::IEnumerator VersionChecker::LoadBundles(bool* ok) {
    *ok = false;
    // The downloaded packages only when they are newer and all there.
    const bool downloaded = localVersion > shippedVersion && PackagesComplete();
    for (size_t i = 0; i < 4; ++i) {
        const std::string name = versioncheck::kBundles[i];
        const std::string url = downloaded ? framework::AssetPaths::ToFileUrl(downloadFolder + name)
                                           : Shipped(versioncheck::kShippedBundleFolder + name);
        bool arrived = false;
        co_yield Fetch(url, bundleStall, bundleAttempts, &arrived);
        engine::Handle<engine::AssetBundle> bundle = arrived ? current_->assetBundle() : nullptr;
        if (!bundle) {
            engine::Debug::LogWarning("version check: the start-up bundle " + name + " did not load");
            co_return;
        }
        // "startup_a.assetbundle" becomes the asset name "startup_a"; its text goes to the session
        // field at the same index of kTextFields, here field 1.
        std::string asset = name;
        if (size_t at = asset.find(versioncheck::kAssetNameStrip); at != std::string::npos)
            asset.erase(at, std::string_view(versioncheck::kAssetNameStrip).size());
        if (engine::Handle<engine::TextAsset> text =
                bundle->Contains(asset) ? bundle->LoadAsset<engine::TextAsset>(asset) : nullptr)
            framework::services::SetSessionText(versioncheck::kTextFields[i], text->text());
        else
            engine::Debug::LogWarning("version check: the start-up bundle " + name + " holds no text " + asset);
        bundle->Unload(false);
    }
    *ok = true;
}

// When no line applies, the folder in use stays. A second call cannot replace a folder through a
// two-field line, since the folder is no longer empty, but a three-field line for this client
// version still can.
void VersionChecker::ApplyChannelFolder() {
    const auto& key = SDKInterface::GetChannelKey();
    if (!mappingText || !key) return;
    if (auto folder = ChannelFolderFor(*mappingText, *key, framework::AssetPaths::GetResourceFolder(),
                                       framework::BuildInfo::VersionText))
        framework::AssetPaths::SetResourceFolder(*folder);
}

void VersionChecker::OnChannelMessage(const std::string& text) {
    // "shop 1203" gives the channel "shop" and the key "1203"; further parts are ignored here.
    const auto parts = SplitFields(text, ' ');
    if (parts.size() < 2) {
        engine::Debug::LogWarning("version check: the channel message \"" + text + "\" has no channel key");
        return;
    }
    SDKInterface::SetChannelKey(parts[1]);
    framework::services::SetSessionText(SessionFields::kChannel, parts[0]);
    int64_t number = 0;
    // The key is kept as text in any case. A key such as 3000000000 parses but does not fit 32
    // bits, so the package number is left unset by this message.
    if (ParseInt64(parts[1], number) && number >= INT32_MIN && number <= INT32_MAX)
        framework::services::SetSessionInt(SessionFields::kPackageId, int32_t(number));
    else
        engine::Debug::LogWarning("version check: the channel key " + parts[1] + " is no number");
    SDKInterface::EmptyCall(text);
    engine::Debug::Log("version check: channel " + parts[0] + ", key " + parts[1]);
    // The key is already stored, so Run applies it once the mapping arrives.
    if (!mappingText) return;
    ApplyChannelFolder();
    BeginVersionCheck();
}

void VersionChecker::BeginVersionCheck() {
    // Run and OnChannelMessage both come here; the flag is never reset, so the first caller starts
    // the only Check.
    if (checkBegun_) return;
    checkBegun_ = true;
    StartCoroutine(Check());
}

engine::IEnumerator VersionChecker::Run() {
    auto dl = engine::Download::Get(Remote(versioncheck::kMappingFile, false));
    // Shared with current_ so that OnDestroy can abort the request while this coroutine waits on
    // it.
    current_ = dl;
    co_yield dl;
    if (dl->error().empty()) {
        // Must be set before ApplyChannelFolder, which does nothing without a mapping text.
        mappingText = TextOf(*dl);
        ApplyChannelFolder();
        const auto& key = SDKInterface::GetChannelKey();
        engine::Debug::Log("version check: channel mapping read (" + std::to_string(mappingText->size()) +
                           " bytes), channel key " + (key ? *key : std::string("none")) + ", resource folder \"" +
                           framework::AssetPaths::GetResourceFolder() + "\"");
    } else {
        engine::Debug::Log("version check: no channel mapping (" + dl->error() + "); the resource folder stays");
    }
    // Reached with or without a mapping, so a failed read does not hold up the start.
    BeginVersionCheck();
}

engine::IEnumerator VersionChecker::Check() {
    const auto platform = engine::Application::platform();
    // An explicit `alternative` replaces only the platform test; the remote mode turns the bundles
    // off even when it is true.
    const bool alt = alternative.value_or(platform == engine::RuntimePlatform::Android ||
                                          platform == engine::RuntimePlatform::WindowsEditor) &&
                     !framework::AssetPaths::UseRemote;
    if (!alt) {
        engine::Debug::Log("version check: no start-up bundles on this platform; handing over");
        if (ui::LoadingOverlay::showing) ui::LoadingOverlay::Instance()->Close();
        handedOver = true;
        if (next) next();
        co_return;
    }
    // The trailing slash is needed because file names are appended to this folder directly.
    if (downloadFolder.empty()) downloadFolder = framework::AssetPaths::DownloadRoot("") + "/";
    Progress(0);
    std::error_code ec;
    std::filesystem::create_directories(downloadFolder, ec);
    // The loop ends only when the bundles load. The version fields keep their values between
    // passes, so a remote read that fails on a later pass leaves the earlier number in use.
    for (;;) {
        co_yield engine::WaitForSecondsRealtime(restartDelay);
        bool ok = false;
        bool packagesWanted = false;
        co_yield Fetch(Shipped(versioncheck::kShippedVersionFile), versionStall, shippedAttempts, &ok);
        // Without a readable shipped version the bundles load at once.
        std::optional<int64_t> shipped =
            ok ? ShippedVersionFromFile(TextOf(*current_), versioncheck::kShippedMarker) : std::nullopt;
        // Without a shipped version there is nothing to compare, so no package is fetched and no
        // local version is written in this pass.
        if (shipped) {
            shippedVersion = *shipped;
            co_yield Fetch(Remote(versioncheck::kRemoteVersionFile, true), versionStall, remoteAttempts, &ok);
            if (ok)
                if (auto remote = RemoteVersionFromFile(TextOf(*current_))) remoteVersion = *remote;
            const std::string localPath = downloadFolder + versioncheck::kLocalVersionFile;
            bool decide = true;
            // Kept apart from the localVersion field so that "no local file" stays distinct from a
            // number; PackagesNeeded then falls back to the shipped version.
            std::optional<int64_t> local;
            if (FileExists(localPath)) {
                co_yield Fetch(framework::AssetPaths::ToFileUrl(localPath), versionStall, localAttempts, &ok);
                int64_t v = 0;
                if (ok && ParseInt64(CleanLine(TextOf(*current_)), v)) {
                    local = localVersion = v;
                } else {
                    decide = false;  // unreadable: the bundles as they are
                }
            }
            if (decide) {
                // With shipped 3, local 5 and remote 8 the packages are fetched. With shipped 8,
                // no local file and remote 8 the number 8 is written, and as 8 is not above 8,
                // LoadBundles uses the shipped bundles.
                if (PackagesNeeded(local, shippedVersion, remoteVersion))
                    packagesWanted = true;
                else
                    WriteLocalVersion();
            }
        }
        if (packagesWanted) {
            packageStage = 0;
            for (const char* name : versioncheck::kBundles) {
                co_yield Fetch(Remote(name, true), packageStall, packageAttempts, &ok);
                if (!ok) break;
                // A reference into the download held by current_, so it has to be written out
                // before the next Fetch replaces that download.
                const auto& bytes = current_->bytes();
                // A package name is one safe file name; it is written whole or not at all.
                if (!IsSafeRelativePath(name) ||
                    !engine::AtomicWriteFile(
                        downloadFolder + name,
                        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())))
                    break;
                ++packageStage;
                // Four packages fill the bar: the first gives 25 percent, the fourth 100.
                Progress(packageStage * 25);
            }
            // Written last and only after all four packages. An interrupted download leaves the
            // old number on disk, so the next check still finds the packages outdated.
            if (packageStage == 4) WriteLocalVersion();
        }
        // Runs whether or not the downloads succeeded; LoadBundles picks the source itself.
        co_yield LoadBundles(&ok);
        if (ok) {
            Progress(100);
            engine::Debug::Log("version check: start-up bundles loaded (local version " + std::to_string(localVersion) +
                               ", remote " + std::to_string(remoteVersion) + ")");
            co_yield engine::WaitForSecondsRealtime(0.5f);
            bundlesLoaded = true;
            if (next) next();
            co_return;
        }
        // The whole check again, with fresh attempts.
        ++restarts;
    }
}

void RegisterVersionCheckerTypes() {
    // Start calls this for every component instance, but the class is registered once per process.
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Class<VersionChecker>("VersionChecker")
        .Base<engine::MonoBehaviour>()
        .Method("OnChannelMessage", &VersionChecker::OnChannelMessage);
}

}  // namespace boot
