/*
 * Runs the client version check as a chain of steps, each started by the one before:
 * LoadLocalVersion reads the local number, LoadShippedVersion the shipped one, and CompareVersions
 * turns both plus StartupState::ClientVersion into a decision. That decision either starts the
 * resource update after a short delay or shows a box. Start has to run first, because it fills the
 * paths and completes the package file name that the later steps use. DownloadPackage is a
 * separate path: it fetches, checks and stores a package, then invokes the install step by name.
 * Free functions hold the comparing, parsing and matching rules, so they work without the
 * component.
 */
#include "ClientUpdateCheck.h"

#include <algorithm>
#include <utility>

#include "ResourceList.h"
#include "ResourceUpdater.h"
#include "SafeFiles.h"
#include "StartSceneUi.h"
#include "StartupState.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/io/Download.h"
#include "engine/io/Files.h"
#include "framework/connection/DeviceInfo.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/text/Texts.h"
#include "platform/UIApplication.h"
#include "start/SDKInterface.h"
#include "ui/overlays/LoadingOverlay.h"
#include "uikit/interact/UIProgressMeter.h"

namespace boot {

namespace {

// An empty `from` would be found at every position, so the text is returned as it is. Each search
// resumes behind the inserted text, so a `to` that contains `from` is not replaced again and the
// loop ends.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The time in ticks (100 ns since the start of year 1, local time).
int64_t NowTicks() {
    constexpr int64_t kUnixEpochTicks = 621355968000000000LL;
    const int64_t ms = engine::Clock::NowUnixMs();
    // The offset is turned from minutes to milliseconds before the sum becomes ticks, 10000 to the
    // millisecond. An offset of 60 minutes adds 3600000 ms, which is 36000000000 ticks.
    return kUnixEpochTicks + (ms + int64_t(engine::Clock::LocalOffsetMinutes(ms)) * 60000) * 10000;
}

// Empty without a download root; OnPackageLoaded takes that as a failure to store. The name is
// complete only after Start has added the tag and ending.
std::string PackagePath() {
    if (StartupState::DownloadRoot().empty()) return {};
    return StartupState::DownloadRoot() + framework::AssetPaths::Separator + StartupState::PackageFileName;
}

}  // namespace

// Example: a = 0, b = 130, c = 110 and clientInfoVersion = 120. First a becomes 120, which is
// neither above nor equal to 130, and c is below b, so the result is StorePrompt on a store
// platform and UpdatePrompt elsewhere.
ClientDecision CompareClientVersions(int64_t& a, int64_t b, int64_t c, int64_t clientInfoVersion, bool storePlatform) {
    if (a <= 0) {
        a = clientInfoVersion;
        if (a < 0) return ClientDecision::Stop;
    }
    // Stands before the test for a == 0, so a negative b stops the check even when a would
    // otherwise go on.
    if (b < 0) return ClientDecision::Stop;
    // c is tested before a == b. With a = 130 and b = 130, a shipped 130 goes on, while a shipped
    // 120 falls through to the update prompt.
    if (a == 0 || a > b || c >= b) return ClientDecision::Continue;
    if (a == b) return ClientDecision::UpdatePrompt;
    return storePlatform ? ClientDecision::StorePrompt : ClientDecision::UpdatePrompt;
}

// Example: a third line "version=125" gives shipped 125. A local 0 then becomes 125 as well, while
// a local 90 stays 90.
bool ReadShippedClientVersion(std::string_view text, std::string_view separator, int64_t& shipped, int64_t& local) {
    auto lines = SplitFields(text, '\n');
    if (lines.size() < 3) {
        // CompareVersions then gets the same number for a and c. If it is above 0, a == b also
        // means c >= b, so only a local version below b leads to a prompt.
        shipped = local;
        return true;
    }
    const std::string line = CleanLine(lines[2]);
    const size_t i = separator.empty() ? std::string::npos : line.find(separator);
    if (i != std::string::npos) {
        int64_t v = 0;
        // Parsed into a temporary, so a failure leaves both `shipped` and `local` as the caller
        // passed them.
        if (!ParseInt64(std::string_view(line).substr(i + separator.size()), v)) return false;
        shipped = v;
    }
    if (local < 1) local = shipped;
    return true;
}

bool SaveClientVersion(const std::string& path, int64_t a, int64_t b, int64_t c) {
    if (!FileExists(path)) return false;
    // Taking the maximum keeps the stored number from going down: a = 140, b = 130, c = 120 writes
    // 140.
    return WriteRedoRecord(path, std::to_string(std::max({a, b, c})) + "\n");
}

// The parts are compared as numbers, not as text, so "10.3" counts as later than "7.1". "7.0.4"
// gives false, "8" gives true with minor left at 0, and parts after the second are ignored.
bool UsesSecureUpdateLink(std::string_view osVersion) {
    auto parts = SplitFields(osVersion, '.');
    int64_t major = 0, minor = 0;
    if (parts.empty() || !ParseInt64(parts[0], major)) return false;
    if (parts.size() > 1) ParseInt64(parts[1], minor);
    return major > 7 || major == 1 || (major == 7 && minor >= 1);
}

// A package address ending in game_x.ipa gets game_x.plist in the link; one with the second ending
// keeps its name. The scheme is replaced last, over the whole link, and the ticks make the address
// differ from one call to the next.
std::string UpdateLink(const std::string& packageAddress, std::string_view osVersion, int64_t ticks) {
    std::string url = std::string(clientcheck::kUrlHead) +
                      Replaced(packageAddress, clientcheck::kFirstEnding, clientcheck::kReplacementEnding) +
                      clientcheck::kUrlTail + std::to_string(ticks);
    if (UsesSecureUpdateLink(osVersion))
        url = Replaced(std::move(url), clientcheck::kPlainScheme, clientcheck::kSecureScheme);
    return url;
}

// A negative size or an empty hash means there is nothing to compare with and never matches. The
// length is compared before the hash, so bytes of the wrong length are not hashed.
bool PackageMatches(std::span<const uint8_t> bytes, int64_t size, const std::string& hash) {
    return size >= 0 && !hash.empty() && int64_t(bytes.size()) == size && ContentHash(bytes) == hash;
}

namespace {

// The two-button box of an update the player must take: OK goes on with
// `confirm`, the other button quits the game.
void ShowUpdateBox(const char* messageKey, framework::GameDelegate confirm) {
    framework::MessageBoxRequest box;
    box.message = framework::BuiltinText::Get(messageKey);
    box.confirm = confirm;
    box.cancel = framework::GameDelegate(&ClientUpdateCheck::Quit);
    box.confirmText = framework::BuiltinText::Get(clientcheck::kOkKey);
    box.secondText = framework::BuiltinText::Get(clientcheck::kCancelKey);
    box.kind = 2;
    box.option1 = 0;
    framework::services::ShowMessageBox(box);
}

}  // namespace

void ClientUpdateCheck::Log(const std::string& line) const { engine::Debug::Log("client check: " + line); }

// ---------------------------------------------------------------- start

void ClientUpdateCheck::Start() {
    if (auto ui = GetComponent<StartSceneUi>()) meter = ui->meter;
    if (meter) meter->SetValue(initialMeterValue);
    // "x" only stands for some file name: the call makes the folder above it, which must exist
    // before WriteVersionFile creates a file there.
    EnsureFolderOf(StartupState::PathInRoot("x"));
    localVersionPath = StartupState::PathInRoot(clientcheck::kLocalVersionFile);
    localVersionUrl = framework::AssetPaths::ToFileUrl(localVersionPath);
    const auto platform = engine::Application::platform();
    if (int(platform) != 5) shippedVersionPath = framework::AssetPaths::ShippedPath(clientcheck::kShippedVersionFile);
    const bool firstEnding =
        platform == engine::RuntimePlatform::IPhonePlayer || platform == engine::RuntimePlatform::OSXEditor;
    // Extends the shared name in place. PackagePath and OpenUpdateUrl both read it, so the stored
    // file and the requested address carry the same tag and ending.
    StartupState::PackageFileName += std::string(clientcheck::kPackageSeparator) + SDKInterface::GetPackageTag() +
                                     (firstEnding ? clientcheck::kFirstEnding : clientcheck::kSecondEnding);
    // Makes this component reachable through StartupState; ShowUpdatePrompt binds its confirm
    // button to it.
    StartupState::ClientCheck = this;
    WriteVersionFile();
    StartupState::EnsureLocalListFile();
}

// Does nothing before Start has set the path, and never overwrites an existing file. That makes it
// harmless to call again before each read attempt.
void ClientUpdateCheck::WriteVersionFile() {
    if (localVersionPath.empty() || FileExists(localVersionPath)) return;
    std::string why;
    // The default 0 is below 1, so it is replaced later: by the shipped version in
    // ReadShippedClientVersion, or by the build's version stamp in CompareClientVersions if it is
    // still 0.
    if (!CreateDefaultFile(localVersionPath, clientcheck::kDefaultVersionText, &why))
        Log("the local version file cannot be made: " + why);
}

// ---------------------------------------------------------------- the three versions

void ClientUpdateCheck::LoadLocalVersion() {
    WriteVersionFile();
    StartupState::SetStatus(framework::BuiltinText::Get(clientcheck::kLoadingKey));
    // The component is passed as a parameter instead of being captured: the coroutine keeps its
    // parameters, but the lambda object holding a capture would be gone after the first
    // suspension.
    StartCoroutine([](ClientUpdateCheck* self) -> engine::IEnumerator {
        for (int attempt = 0;; ++attempt) {
            if (auto text = ReadWholeFile(self->localVersionPath)) {
                self->OnLocalVersionLoaded(*text);
                co_return;
            }
            // Asked again until it reads (it was made when missing).
            StartupState::SetStatus(framework::BuiltinText::Get(clientcheck::kFailedKey) + self->localVersionPath);
            if (attempt == 0) self->Log("the local version file does not read; again");
            // Hands control back between attempts, so a file that stays unreadable does not block
            // the main thread.
            co_yield nullptr;
            self->WriteVersionFile();
        }
    }(this));
}

void ClientUpdateCheck::OnLocalVersionLoaded(const std::string& text) {
    const auto lines = SplitFields(text, '\n');
    int64_t v = 0;
    if (!ParseInt64(CleanLine(lines.front()), v)) {
        // A damaged file would stop the check at every start: it is set aside
        // (what it held may still be looked at) and made again with the
        // default, whose version the check goes on with.
        std::string why;
        const auto aside = engine::SetAsideFile(localVersionPath, &why);
        Log("the local version file's first line is no number; " +
            (aside.empty() ? "it could not be set aside (" + why + ")" : "kept as " + aside.filename().string()) +
            "; made again");
        // Only after the damaged file was moved away, since WriteVersionFile leaves an existing
        // file alone. Otherwise the read below meets the old text again and the check stops.
        if (!aside.empty()) WriteVersionFile();
        const auto made = ReadWholeFile(localVersionPath);
        if (!made || !ParseInt64(CleanLine(SplitFields(*made, '\n').front()), v)) {
            Log("the local version file cannot be made again; the check stops");
            return;
        }
    }
    // Set before the next step, because OnShippedVersionLoaded passes localVersion on to be read
    // and possibly replaced.
    localVersion = v;
    LoadShippedVersion();
}

void ClientUpdateCheck::LoadShippedVersion() { StartCoroutine(LoadShippedVersionRoutine()); }

// Each attempt starts a new download, with no limit on their number. Only a load error is retried;
// text that loads but does not parse ends the check in OnShippedVersionLoaded.
engine::IEnumerator ClientUpdateCheck::LoadShippedVersionRoutine() {
    for (int attempt = 0;; ++attempt) {
        auto dl = engine::Download::Get(shippedVersionPath);
        co_yield dl;
        if (dl->error().empty()) {
            OnShippedVersionLoaded(dl->text());
            co_return;
        }
        StartupState::SetStatus(framework::BuiltinText::Get(clientcheck::kFailedKey) + shippedVersionPath);
        if (attempt == 0) Log("the shipped version file does not load (" + dl->error() + "); again");
        co_yield nullptr;
    }
}

void ClientUpdateCheck::OnShippedVersionLoaded(const std::string& text) {
    // On failure decision_ keeps its starting value, Stop, and no prompt is shown.
    if (!ReadShippedClientVersion(text, clientcheck::kVersionSeparator, shippedVersion, localVersion)) {
        Log("the shipped version is no number; the check stops");
        return;
    }
    CompareVersions();
}

void ClientUpdateCheck::CompareVersions() {
    int64_t a = localVersion;
    // The server's version is read only now, so StartupState::ClientVersion must be set before the
    // shipped file has loaded.
    const int64_t b = StartupState::ClientVersion, c = shippedVersion;
    decision_ = CompareClientVersions(a, b, c, framework::BuildInfo::VersionStamp, StartupState::IsPlatformSetA());
    // The comparison may have replaced a value of 0 or less by the build's version stamp. It is
    // stored back before SaveVersion reads it.
    localVersion = a;
    const std::string versions =
        "local " + std::to_string(a) + ", server " + std::to_string(b) + ", shipped " + std::to_string(c);
    switch (decision_) {
        case ClientDecision::Stop:
            Log(versions + ": no version to compare; the check stops");
            return;
        case ClientDecision::Continue:
            Log(versions + ": this client goes on");
            SaveVersion(true);
            Invoke(clientcheck::kContinueMethod, clientcheck::kContinueDelay);
            return;
        case ClientDecision::UpdatePrompt:
            Log(versions + ": a new client is needed");
            ShowUpdatePrompt();
            return;
        case ClientDecision::StorePrompt:
            Log(versions + ": a new client is needed from the store");
            ShowStorePrompt();
            return;
    }
}

void ClientUpdateCheck::SaveVersion(bool save) {
    if (!save) return;
    // The result is not used: a version that cannot be saved does not hold up the start.
    SaveClientVersion(localVersionPath, localVersion, StartupState::ClientVersion, shippedVersion);
}

// ---------------------------------------------------------------- prompts

void ClientUpdateCheck::ShowUpdatePrompt() {
    // In this case no box is shown and the update address opens at once.
    if (StartupState::MatchesFixedValue()) {
        OpenUpdateUrl();
        return;
    }
    // The component registered in StartupState is preferred to this one, so OpenUpdateUrl sets
    // packageAddress on that object.
    ClientUpdateCheck* check = StartupState::ClientCheck ? StartupState::ClientCheck : this;
    ShowUpdateBox(clientcheck::kUpdateMessageKey, framework::GameDelegate(check, &ClientUpdateCheck::OpenUpdateUrl));
}

void ClientUpdateCheck::ShowStorePrompt() {
    ShowUpdateBox(clientcheck::kStoreMessageKey, framework::GameDelegate(&SDKInterface::OpenMarket));
}

void ClientUpdateCheck::OpenUpdateUrl() {
    packageAddress = framework::AssetPaths::BackupRemoteUrl(
        std::string(clientcheck::kPackagePrefix) +
        (StartupState::PackageFlag ? clientcheck::kPackagePathA : clientcheck::kPackagePathB) +
        StartupState::PackageFileName);
    const std::string url = UpdateLink(packageAddress, framework::DeviceInfo::SystemVersion().value_or(""), NowTicks());
    Log("opening the client's update address");
    platform::UIApplication::sharedApplication().openURL(url);
}

void ClientUpdateCheck::Quit() { engine::Application::Quit(); }

// ---------------------------------------------------------------- the client package

engine::IEnumerator ClientUpdateCheck::DownloadPackage(std::string address) {
    // Size and hash are copied before the wait, so the download is checked against the values it
    // was requested with even if StartupState changes meanwhile.
    const int64_t size = StartupState::PackageSize;
    const std::string hash = StartupState::PackageHash;
    if (size < 0 || hash.empty()) {
        // Nothing to check it against: never fetched, never opened.
        Log("the version file names no size and hash of the client package; it is not downloaded");
        ShowPackageFailed();
        co_return;
    }
    engine::Download::Request request;
    request.url = address + framework::AssetPaths::CacheBuster();
    // For a listed size of 1000 the limit is 1001: the exact package stays below it, and a longer
    // body cannot pass PackageMatches.
    request.maxBytes = size + 1;
    packageRequest = engine::Download::Start(std::move(request));
    // The local copy keeps the download alive for the checks below once the member is reset.
    auto dl = packageRequest;
    co_yield dl;
    // Ends the progress reports from Update, which would otherwise overwrite the failure text.
    packageRequest.reset();
    if (!dl->isDone() || !dl->error().empty()) {
        Log("the client package did not download: " + dl->error());
        ShowPackageFailed();
        co_return;
    }
    if (!PackageMatches(dl->bytes(), size, hash)) {
        Log("the client package does not match the version file (" + std::to_string(dl->bytes().size()) + " bytes)");
        ShowPackageFailed();
        co_return;
    }
    OnPackageLoaded(dl->bytes(), address);
}

void ClientUpdateCheck::Update() {
    if (packageRequest) ShowPackageProgress(packageRequest->progress());
}

void ClientUpdateCheck::ShowPackageProgress(float p) {
    // The cast drops the fraction: 0.256 shows as 25.
    const int32_t percent = int32_t(p * 100);
    ui::LoadingOverlay::Instance()->SetProgress(
        std::to_string(percent) + framework::BuiltinText::Get(clientcheck::kProgressKey), percent);
}

void ClientUpdateCheck::ShowPackageFailed() {
    ui::LoadingOverlay::Instance()->SetProgress(framework::BuiltinText::Get(clientcheck::kPackageFailedKey), 100);
}

void ClientUpdateCheck::OnPackageLoaded(const std::vector<uint8_t>& bytes, const std::string&) {
    const std::string target = PackagePath();
    if (bytes.empty() || target.empty()) {
        ShowPackageFailed();
        return;
    }
    std::string why;
    if (!StartupState::WriteFile(target, bytes, &why)) {
        Log("the client package could not be stored: " + why);
        ShowPackageFailed();
        return;
    }
    SaveVersion(true);
    // The step is invoked by name, which RegisterClientCheckTypes binds to InstallStoredPackage, a
    // member function that calls the static InstallPackage.
    Invoke(clientcheck::kPackageMethod, clientcheck::kPackageDelay);
}

void ClientUpdateCheck::InstallPackage() {
    const std::string path = PackagePath();
    // Checked again as it is handed over: the stored file is the one checked.
    auto stored = ReadWholeFile(path);
    // Size and hash come from StartupState again, not from the download's copies, so they must
    // still describe the stored package when the delay is over.
    if (!stored || !PackageMatches(std::span(reinterpret_cast<const uint8_t*>(stored->data()), stored->size()),
                                   StartupState::PackageSize, StartupState::PackageHash)) {
        engine::Debug::LogWarning("client check: the stored client package does not match; it is not opened");
        return;
    }
    engine::Application::Quit();
    platform::UIApplication::sharedApplication().openURL(path);
}

// With "/" as the separator, "a/b/c.txt" is cut to "a/b" and passed on as "a/b/x", which makes the
// folder a/b. A path without a separator has no parent to make.
void ClientUpdateCheck::EnsureParentDirectory(const std::string& path) {
    const size_t slash = path.rfind(framework::AssetPaths::Separator);
    if (slash == std::string::npos) return;
    EnsureFolderOf(path.substr(0, slash) + "/x");
}

// ---------------------------------------------------------------- follow-ups

void ClientUpdateCheck::StartResourceUpdate() {
    // The lookup runs only until an updater is found. The object holding StartSceneUi is searched
    // if this object has that component, otherwise this object itself; the pointer kept does not
    // own the updater.
    if (!updater) {
        engine::GameObject* object = gameObject();
        if (auto ui = GetComponent<StartSceneUi>()) object = ui->gameObject();
        if (auto found = object->GetComponent<ResourceUpdater>()) updater = found.get();
    }
    if (!updater) {
        Log("no resource updater on the start-up object");
        return;
    }
    updater->Restart();
}

void ClientUpdateCheck::ContinueStartup() { StartupState::LoadMainLevel(); }

void RegisterClientCheckTypes() {
    // Makes later calls do nothing, so the class is registered once. Registration has to come
    // before the first Invoke, which finds the follow-ups by these names.
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Class<ClientUpdateCheck>("ClientUpdateCheck")
        .Base<engine::MonoBehaviour>()
        .Method(clientcheck::kContinueMethod, &ClientUpdateCheck::StartResourceUpdate)
        .Method(clientcheck::kPackageMethod, &ClientUpdateCheck::InstallStoredPackage)
        .Method("ContinueStartup", &ClientUpdateCheck::ContinueStartup);
}

}  // namespace boot
