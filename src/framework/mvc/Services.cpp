#include "framework/mvc/Services.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Download.h"
#include "engine/scene/Scene.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ResourceLoader.h"

namespace framework {

IMainScene* SceneContext::MainScene = nullptr;
int32_t SceneContext::ServerTime = 0;
int32_t SceneContext::ServerTimeAtSync = 0;

Hooks& GameHooks() {
    static Hooks hooks;
    return hooks;
}

namespace services {

void ShowMessageBox(const MessageBoxRequest& request) {
    if (auto& f = GameHooks().showMessageBox) return f(request);
    engine::Debug::Log("message box: " + request.message);
}

void ShowNotice(const std::string& text) {
    if (auto& f = GameHooks().showNotice) return f(text);
    engine::Debug::Log("notice: " + text);
}

void ShowConfirmDialog(const ConfirmDialogRequest& request) {
    if (auto& f = GameHooks().showConfirmDialog) return f(request);
    engine::Debug::Log("confirm dialog: " + request.message);
}

bool IsSilentCode(int32_t code) {
    auto& f = GameHooks().isSilentCode;
    return f ? f(code) : false;
}

std::string ErrorCodeText(int32_t code) {
    auto& f = GameHooks().errorCodeText;
    return f ? f(code) : std::to_string(code);
}

void ClearRequestPending() {
    if (auto& f = GameHooks().clearRequestPending) f();
}

bool DialogWindowEnabled() {
    auto& f = GameHooks().dialogWindowEnabled;
    return f ? f() : false;
}

bool TouchMaskShown() {
    auto& f = GameHooks().touchMaskShown;
    return f ? f() : false;
}

bool DimOverlayShown() {
    auto& f = GameHooks().dimOverlayShown;
    return f ? f() : false;
}

void ClearEventChannel(const std::string& name) {
    if (auto& f = GameHooks().clearEventChannel) return f(name);
    EventChannels::Get(name)->Clear();
}

void ClearTimerChannel(const std::string& name) {
    if (auto& f = GameHooks().clearTimerChannel) return f(name);
    EventChannels::GetTimer(name)->Clear();
}

void ClearAllChannels() {
    if (auto& f = GameHooks().clearAllChannels) return f();
    EventChannels::ClearAll();
}

void ResetSecondTicker() {
    if (auto& f = GameHooks().resetSecondTicker) return f();
    SecondTicker::Reset();
}

bool IsListedPlatform() {
    auto& f = GameHooks().isListedPlatform;
    return f ? f() : false;
}

void LoadScene(const std::string& name) {
    if (auto& f = GameHooks().loadScene) return f(name);
    if (engine::SceneManager::HasScene(name)) {
        engine::SceneManager::LoadScene(name);
    } else {
        engine::Debug::Log("scene " + name + " is not part of this build; staying");
    }
}

void LoadAtlas(const std::string& address, int32_t priority) {
    if (auto& f = GameHooks().loadAtlas) return f(address, priority);
    ResourceLoader::Instance().LoadAtlas(address, LoadCallback(&OpenWindowCommand::OnPreloaded), {}, {}, {}, priority);
}

std::optional<int32_t> LocalPlayerMapId() {
    if (auto& f = GameHooks().localPlayerMapId) return f();
    const auto& player = DataManager::Instance().LocalPlayer;
    if (!player) return std::nullopt;
    return player->MapId;
}

void GameLog(const std::string& line) {
    if (auto& f = GameHooks().gameLog) return f(line);
    engine::Debug::Log(line);
}

void FireAndForget(const std::string& url) {
    if (auto& f = GameHooks().fireAndForgetRequest) return f(url);
    // The request ends when its last reference goes: keep it until it is done.
    static std::vector<std::shared_ptr<engine::Download>> running;
    running.erase(std::remove_if(running.begin(), running.end(), [](const auto& d) { return d->isDone(); }),
                  running.end());
    running.push_back(engine::Download::Get(url));
}

std::optional<std::string> SessionText(int field) {
    auto* s = GameHooks().session;
    return s ? s->GetText(field) : std::nullopt;
}

void SetSessionText(int field, std::optional<std::string> value) {
    if (auto* s = GameHooks().session) s->SetText(field, std::move(value));
}

int32_t SessionInt(int field) {
    auto* s = GameHooks().session;
    return s ? s->GetInt(field) : 0;
}

void SetSessionInt(int field, int32_t value) {
    if (auto* s = GameHooks().session) s->SetInt(field, value);
}

}  // namespace services

}  // namespace framework
