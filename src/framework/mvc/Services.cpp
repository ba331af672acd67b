/*
 * Holds the shared scene values and lets framework code call game services that may not be
 * installed. Each function in services looks its service up at the time of the call; when there is
 * none it logs the text, returns a fixed fallback or does nothing, so callers need no test of
 * their own. Channel, scene, atlas, log and fire-and-forget calls go through Effects(), which
 * picks an installed IFrameworkEffects or else the FrameworkEffects defined here. Those defaults
 * act directly on the engine and the event channels.
 */
#include "framework/mvc/Services.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Download.h"
#include "engine/scene/Scene.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ResourceLoader.h"

namespace framework {

// Null until a scene is set, so readers have to test it.
IMainScene* SceneContext::MainScene = nullptr;
int32_t SceneContext::ServerTime = 0;
int32_t SceneContext::ServerTimeAtSync = 0;
// Sizes and scales start at 1, not 0: dividing by one of them before it is set still gives a
// finite result.
float SceneContext::HudWidth = 1;
float SceneContext::HudHeight = 1;
float SceneContext::ContentScale = 1;
float SceneContext::DesignScale = 1;
float SceneContext::UiScale = 1;
// Empty means no target, which a zero vector could not tell apart from a target at the origin.
std::optional<engine::Vector2> SceneContext::FlightTarget;
bool SceneContext::PeriodicActionRunning = false;
int32_t SceneContext::FrameRate = 60;
int32_t SceneContext::LowFrameRate = 10;
bool SceneContext::CameraHold = false;

namespace {

template <class I>
I* Use() {
    // The result may be null; every caller here tests it before use.
    return engine::Service<I>::Get();
}

}  // namespace

void FrameworkEffects::ClearEventChannel(const std::string& name) { EventChannels::Get(name)->Clear(); }
void FrameworkEffects::ClearTimerChannel(const std::string& name) { EventChannels::GetTimer(name)->Clear(); }
void FrameworkEffects::ClearAllChannels() { EventChannels::ClearAll(); }
void FrameworkEffects::ResetSecondTicker() { SecondTicker::Reset(); }

void FrameworkEffects::LoadScene(const std::string& name) {
    // A scene missing from the build leaves the current one in place. The caller gets no sign of
    // it except the log line.
    if (engine::SceneManager::HasScene(name)) {
        engine::SceneManager::LoadScene(name);
    } else {
        engine::Debug::Log("scene " + name + " is not part of this build; staying");
    }
}

void FrameworkEffects::LoadAtlas(const std::string& address, int32_t priority) {
    // The priority is the loader's sixth argument, so the three before it are passed as default
    // values.
    ResourceLoader::Instance().LoadAtlas(address, LoadCallback(&OpenWindowCommand::OnPreloaded), {}, {}, {}, priority);
}

void FrameworkEffects::GameLog(const std::string& line) { engine::Debug::Log(line); }

namespace {
constexpr int kFireAndForgetPriority = 2;
}  // namespace

void FrameworkEffects::FireAndForget(const std::string& url) {
    // The request ends when its last reference goes: keep it until it is done.
    static std::vector<std::shared_ptr<engine::Download>> running;
    // Finished requests are swept out only when a new one starts, so the last ones stay in the
    // list until the next call. With two in the list and one of them done, this call drops that
    // one and adds its own, leaving two again. The list has no lock, so calls must not overlap on
    // different threads.
    running.erase(std::remove_if(running.begin(), running.end(), [](const auto& d) { return d->isDone(); }),
                  running.end());
    // Nothing waits for the answer: the request runs at the low priority.
    auto download = engine::Download::Get(url);
    download->SetThreadPriority(kFireAndForgetPriority);
    // Moving the pointer into the list hands over the reference that keeps the request running
    // after this function returns.
    running.push_back(std::move(download));
}

namespace services {

void ShowMessageBox(const MessageBoxRequest& request) {
    if (auto* s = Use<IMessageBox>()) return s->Show(request);
    engine::Debug::Log("message box: " + request.message);
}

void ShowNotice(const std::string& text) {
    if (auto* s = Use<INoticeService>()) return s->Show(text);
    engine::Debug::Log("notice: " + text);
}

void ShowConfirmDialog(const ConfirmDialogRequest& request) {
    if (auto* s = Use<IConfirmDialog>()) return s->Show(request);
    // Without a dialog service the request is only logged; no answer is made up for the user.
    engine::Debug::Log("confirm dialog: " + request.message);
}

void ConfigureItem(GeneralItemData& item) {
    // Without the service the item keeps the values it came with.
    if (auto* s = Use<IItemConfiguration>()) s->Configure(item);
}

bool IsSilentCode(int32_t code) {
    auto* s = Use<IErrorCodeTable>();
    // An unknown table makes no code silent, so errors stay visible by default.
    return s ? s->IsSilent(code) : false;
}

std::string ErrorCodeText(int32_t code) {
    auto* s = Use<IErrorCodeTable>();
    // Without a table the number itself is the text: code 1203 gives "1203".
    return s ? s->TextOf(code) : std::to_string(code);
}

IRegisteredView* GetRegisteredView(const std::string& name, bool create) {
    auto* s = Use<IViewRegistry>();
    // Without a registry the result is null even when create is true, so callers test it in both
    // cases.
    return s ? s->Get(name, create) : nullptr;
}

bool ScreenCoverShown() {
    auto* s = Use<IScreenCover>();
    return s ? s->CoverShown() : false;
}

engine::GameObject* ClipCameraObject() {
    auto* s = Use<ISceneObjects>();
    return s ? s->ClipCameraObject() : nullptr;
}

std::array<int32_t, 4> RouteClassTable() {
    auto* s = Use<IRouteLookup>();
    // The empty braces set all four entries to zero.
    return s ? s->ClassTable() : std::array<int32_t, 4>{};
}

void ClearRequestPending() {
    if (auto* s = Use<IFeatureSwitches>()) s->ClearRequestPending();
}

bool DialogWindowEnabled() {
    auto* s = Use<IFeatureSwitches>();
    return s ? s->DialogWindowEnabled() : false;
}

bool TouchMaskShown() {
    auto* s = Use<IFeatureSwitches>();
    return s ? s->TouchMaskShown() : false;
}

bool DimOverlayShown() {
    auto* s = Use<IFeatureSwitches>();
    return s ? s->DimOverlayShown() : false;
}

int32_t GuideLevelThreshold() {
    auto* s = Use<IFeatureSwitches>();
    return s ? s->GuideLevelThreshold() : 0;
}

void SetFeatureOpen(const std::string& name, bool open) {
    // Without the service the value is dropped, not stored: a service installed later does not
    // learn of it. The two setters below behave the same way.
    if (auto* s = Use<IFeatureSwitches>()) s->SetFeatureOpen(name, open);
}

void SetFeatureFlag(bool flag) {
    if (auto* s = Use<IFeatureSwitches>()) s->SetFeatureFlag(flag);
}

void SetFeatureIndex(int32_t index) {
    if (auto* s = Use<IFeatureSwitches>()) s->SetFeatureIndex(index);
}

bool HasGameSettings() {
    auto* s = Use<IGameSettings>();
    return s ? s->HasGameSettings() : false;
}

bool MusicSwitchOn() {
    auto* s = Use<IGameSettings>();
    // Music and effects fall back to on, unlike the other switches here, which fall back to false.
    // So HasGameSettings can be false while both sounds count as on.
    return s ? s->MusicOn() : true;
}

bool EffectsSwitchOn() {
    auto* s = Use<IGameSettings>();
    return s ? s->EffectsOn() : true;
}

void ChatConnectionLost() {
    if (auto* s = Use<IChatConnection>()) s->ConnectionLost();
}

void AfterServerTimeSet(int32_t mapId) {
    if (auto* s = Use<IServerTimeListener>()) s->AfterServerTimeSet(mapId);
}

void HeartbeatReplied() {
    // Looked up with Find rather than through Use, as are the effects and the screen log below.
    if (auto* s = engine::Service<IHeartbeatMonitor>::Find()) s->OnHeartbeatReply();
}

bool IsListedPlatform() {
    auto* s = Use<ISdkInterface>();
    return s ? s->IsListedPlatform() : false;
}

void SetRoleCreatedTime(const std::string& epochSeconds) {
    if (auto* s = Use<ISdkInterface>()) s->SetRoleCreatedTime(epochSeconds);
}

void ReportPlayerInfo() {
    if (auto* s = Use<ISdkInterface>()) s->ReportPlayerInfo();
}

bool StartupNotified() {
    auto* s = Use<IUpdateFlow>();
    // False also stands for a missing update flow, so it does not prove that a flow is there and
    // waiting.
    return s ? s->StartupNotified() : false;
}

void ResetStartupNotified() {
    if (auto* s = Use<IUpdateFlow>()) s->ResetNotified();
}

void TryAdvanceStartup(bool flag) {
    if (auto* s = Use<IUpdateFlow>()) s->TryAdvance(flag);
}

bool StartupMusic() {
    auto* s = Use<IUpdateFlow>();
    return s ? s->StartupMusic() : false;
}

void SetStartupMusic() {
    if (auto* s = Use<IUpdateFlow>()) s->SetStartupMusic();
}

// Lets callers tell missing lists from a path without a version, since the two lookups below give
// nullopt when there are no lists.
bool HasResourceLists() { return Use<IResourceLists>() != nullptr; }

std::optional<int64_t> DownloadedVersion(const std::string& path) {
    auto* s = Use<IResourceLists>();
    return s ? s->DownloadedVersion(path) : std::nullopt;
}

std::optional<int64_t> PackagedVersion(const std::string& path) {
    auto* s = Use<IResourceLists>();
    return s ? s->PackagedVersion(path) : std::nullopt;
}

std::optional<std::string> SessionText(int field) {
    auto* s = Use<ISessionValues>();
    return s ? s->GetText(field) : std::nullopt;
}

void SetSessionText(int field, std::optional<std::string> value) {
    if (auto* s = Use<ISessionValues>()) s->SetText(field, std::move(value));
}

int32_t SessionInt(int field) {
    auto* s = Use<ISessionValues>();
    // A missing service reads as 0, the same as a stored 0; SessionText gives nullopt instead.
    return s ? s->GetInt(field) : 0;
}

void SetSessionInt(int field, int32_t value) {
    if (auto* s = Use<ISessionValues>()) s->SetInt(field, value);
}

IFrameworkEffects& Effects() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid when nothing is installed.
    static FrameworkEffects own;
    // Asked anew on every call, so effects installed or removed later count from the next call on.
    // Callers should not keep the reference.
    IFrameworkEffects* installed = engine::Service<IFrameworkEffects>::Find();
    return installed ? *installed : own;
}

// These forward to the effects object. FrameworkEffects must not call them back for the same
// operation: with no other effects installed, that would recurse without end.
void ClearEventChannel(const std::string& name) { Effects().ClearEventChannel(name); }
void ClearTimerChannel(const std::string& name) { Effects().ClearTimerChannel(name); }
void ClearAllChannels() { Effects().ClearAllChannels(); }
void ResetSecondTicker() { Effects().ResetSecondTicker(); }
void LoadScene(const std::string& name) { Effects().LoadScene(name); }
void LoadAtlas(const std::string& address, int32_t priority) { Effects().LoadAtlas(address, priority); }
void GameLog(const std::string& line) { Effects().GameLog(line); }
void FireAndForget(const std::string& url) { Effects().FireAndForget(url); }
void ScreenLog(const std::string& line) {
    // Without a screen log the line is dropped; unlike GameLog, it does not fall back to the
    // engine's log.
    if (auto* log = engine::Service<IScreenLog>::Find()) log->Log(line);
}

}  // namespace services

}  // namespace framework
