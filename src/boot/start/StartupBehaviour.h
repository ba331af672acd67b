// The first scene's component that turns the engine's frame into the game's
// main loop. As it wakes it sets 30 frames a second and shows the loading
// overlay; at start it keeps the screen awake, runs in the background,
// wires its three hub listeners (session failed, tables loaded, heartbeat
// reply) and starts loading the configuration tables. Every frame it ticks
// the resource loader and the table loading; once the game is entered it
// also pumps the main connection and ticks the event channels.
//
// The game is entered once, through GameEntry, when the session is ready
// (the factory's login is accepted and its own-character record arrived)
// and the tables are loaded. A record that does not build the own character
// is reported (log line and the network-failure box) instead of leaving the
// player before an empty screen.
//
// ResetSession tears the session down step by step; each step is guarded on
// its own, so a failing step (a missing object) neither skips the others
// nor leaves the connection open.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Value.h"

namespace framework {
class ConfigTables;
class IConnectionFactory;
}  // namespace framework

namespace boot {

class GameEntry {
public:
    // Builds the own character from the factory's record (entered on
    // success), starts the facade and creates the main scene once.
    void Enter();
    // Hands a factory to the connection registry (no caller in the game).
    static void SetFactory(std::shared_ptr<framework::IConnectionFactory> factory);
    bool entered() const { return entered_; }

private:
    bool LoadOwnCharacter();

    bool entered_ = false;
    bool mainSceneCreated_ = false;
};

class StartupBehaviour : public engine::MonoBehaviour {
public:
    static constexpr int32_t kStatusTextId = 105030;
    static constexpr const char* kStatusSeparator = ";";

    StartupBehaviour();

    // The running behaviour, or none.
    static StartupBehaviour* Instance();

    void RegisterHubListeners();
    bool IsSessionReady() const;
    void TryEnterGame();
    void RetryEnter() { TryEnterGame(); }
    void ResumeEnter() { TryEnterGame(); }
    void ResetTimestamps();
    void AppendStatus(const engine::Value& value);
    void ResetChannels();
    void ResetSession();
    void ReloadStartScene();

    void OnSessionFailed(const engine::Value& body);
    void OnConfigTablesLoaded(const engine::Value& body);
    void OnHeartbeatReply(const engine::Value& argument);

    const std::string& status() const { return status_; }
    const GameEntry* entry() const { return entry_.get(); }
    const std::shared_ptr<framework::IConnectionFactory>& factory() const { return factory_; }
    std::chrono::system_clock::time_point createdAt() const { return createdAt_; }
    std::chrono::system_clock::time_point touchedAt() const { return touchedAt_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::shared_ptr<framework::IConnectionFactory> factory_;
    std::unique_ptr<GameEntry> entry_;
    framework::ConfigTables* tables_ = nullptr;
    std::chrono::system_clock::time_point createdAt_, touchedAt_;
    std::string status_;
};

// The settings component of the first scene; nothing reads its values.
class StartupSettings : public engine::MonoBehaviour {
public:
    float first = 0.003125f;
    float second = 1.0f;

protected:
    void Update() override {}
};

}  // namespace boot
