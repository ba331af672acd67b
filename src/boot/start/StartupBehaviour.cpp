#include "boot/start/StartupBehaviour.h"

#include <exception>
#include <functional>
#include <stdexcept>

#include "boot/StartupState.h"
#include "boot/start/StartNames.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/NetworkSession.h"
#include "framework/connection/Packet.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Mvc.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0440.h"
#include "ui/overlays/LoadingOverlay.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/WindowManager.h"

namespace boot {

namespace {

engine::Handle<StartupBehaviour>& InstanceSlot() {
    static engine::Handle<StartupBehaviour> instance;
    return instance;
}

using framework::MessageHandler;
using framework::MessageHub;

const std::string& SessionFailedKey() {
    static const std::string key = framework::NetworkSession::kLoginFailedKey;
    return key;
}
const std::string& TablesLoadedKey() {
    static const std::string key = framework::ConfigTables::kLoadedNotification;
    return key;
}
const std::string& HeartbeatReplyKey() {
    static const std::string key = framework::KeyOf(StartNames::kHeartbeatReplyId);
    return key;
}

void Log(const std::string& line) { engine::Debug::Log("start-up: " + line); }

// The one-button box of the built-in text `key`, whose OK runs `confirm`.
void ShowOneButtonBox(const char* key, framework::GameDelegate confirm) {
    framework::MessageBoxRequest box;
    box.message = framework::BuiltinText::Get(key);
    box.confirm = std::move(confirm);
    box.confirmText = framework::BuiltinText::Get(StartNames::kConfirmText);
    box.secondText = framework::kDefaultSecondButton;
    framework::services::ShowMessageBox(box);
}

// Runs one step of the session reset; a failure ends only that step.
void Guarded(const char* step, const std::function<void()>& run) {
    try {
        run();
    } catch (const std::exception& e) {
        Log(std::string("session reset: ") + step + " failed: " + e.what());
    } catch (...) {
        Log(std::string("session reset: ") + step + " failed");
    }
}

}  // namespace

// ---------------------------------------------------------------- GameEntry

bool GameEntry::LoadOwnCharacter() {
    auto factory = framework::ConnectionRegistry::Factory();
    if (!factory) throw std::runtime_error("no connection factory");
    const auto& data = factory->GetSessionData();
    if (!data) throw std::runtime_error("no own-character record");
    framework::DataManager& manager = framework::DataManager::Instance();
    auto before = manager.LocalPlayer;
    manager.OnOwnCharacter(*data);
    // The data manager keeps the previous record when the new one does not
    // build: only a new own character counts.
    if (!manager.LocalPlayer || manager.LocalPlayer == before)
        throw std::runtime_error("the own-character record did not build a character");
    return true;
}

void GameEntry::SetFactory(std::shared_ptr<framework::IConnectionFactory> factory) {
    framework::ConnectionRegistry::SetFactory(std::move(factory));
}

void GameEntry::Enter() {
    try {
        if (LoadOwnCharacter()) entered_ = true;
    } catch (const std::exception& e) {
        // Reported, not swallowed: without an own character the game
        // cannot be played, and the player is offered the way back.
        Log(std::string("the own character could not be built: ") + e.what());
        StartupBehaviour* behaviour = StartupBehaviour::Instance();
        ShowOneButtonBox(StartNames::kNetworkFailureText,
                         behaviour ? framework::GameDelegate(behaviour, &StartupBehaviour::ReloadStartScene)
                                   : framework::GameDelegate());
    }
    framework::AppFacade::Instance().Startup();
    if (!mainSceneCreated_) {
        mainSceneCreated_ = true;
        if (auto* starter = engine::Service<framework::IMainSceneStarter>::Get())
            starter->CreateAndStart();
        else
            Log("no main scene in this build");
    }
    if (entered_) Log("entered the game");
}

// ---------------------------------------------------------------- StartupBehaviour

StartupBehaviour::StartupBehaviour() {
    createdAt_ = touchedAt_ = std::chrono::system_clock::now();
    status_ = framework::TextTable::GetTextById(kStatusTextId);
}

StartupBehaviour* StartupBehaviour::Instance() { return InstanceSlot().get(); }

void StartupBehaviour::Awake() {
    InstanceSlot() = engine::Handle<StartupBehaviour>(this);
    engine::Time::SetTargetFrameRate(30);
    // Waking while the downloads run, or after the player confirmed them:
    // they pause, and the scene takes them up again.
    if (StartupState::DownloadConfirmed || framework::services::StartupNotified()) {
        StartupState::EntryFlag = true;
        framework::services::ResetStartupNotified();
    }
    if (auto* overlay = engine::Service<framework::ILoadingOverlay>::Get())
        overlay->Show(1, 0);
    else
        Log("loading overlay: mode 1, 0%");
}

void StartupBehaviour::Start() {
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    engine::Application::SetRunInBackground(true);
    RegisterHubListeners();
    tables_ = &framework::ConfigTables::Instance();
    // Each table that arrives shows the share loaded on the loading overlay
    // while the start-up lives and the overlay shows (a progress once it is
    // gone with the scene it stood in would build a new one that no one
    // shows or hides, drawn over every later screen).
    tables_->SetProgressHook([](const std::string& text, int32_t percent) {
        if (StartupBehaviour::Instance() && ui::LoadingOverlay::showing)
            ui::LoadingOverlay::Instance()->SetProgress(text, percent);
    });
    tables_->LoadAll();
    if (tables_->Loaded()) OnConfigTablesLoaded({});
}

void StartupBehaviour::Update() {
    framework::ResourceLoader::Instance().Tick();
    if (tables_ && !tables_->Loaded()) tables_->LoadNext();
    if (!entry_ || !entry_->entered()) {
        // The login has handed the session over and the game is not entered
        // yet (the loading screen): the packets wait for the game, but a
        // connection the server has closed or reset is reported.
        if (auto factory = framework::ConnectionRegistry::Factory())
            if (auto connection = factory->GetConnection()) connection->CheckLost();
        return;
    }
    framework::StartupDriver::PumpConnection(factory_.get());
    framework::EventChannels::TickFrame();
}

void StartupBehaviour::OnDestroy() {
    if (InstanceSlot().get() == this) InstanceSlot() = {};
}

void StartupBehaviour::RegisterHubListeners() {
    factory_ = framework::ConnectionRegistry::Factory();
    MessageHub::AddListener(SessionFailedKey(), MessageHandler(this, &StartupBehaviour::OnSessionFailed));
    MessageHub::AddListener(TablesLoadedKey(), MessageHandler(this, &StartupBehaviour::OnConfigTablesLoaded));
    MessageHub::AddListener(HeartbeatReplyKey(), MessageHandler(this, &StartupBehaviour::OnHeartbeatReply));
}

bool StartupBehaviour::IsSessionReady() const {
    // The session's two readiness tests: its login was accepted, and the
    // own-character record it keeps has arrived.
    auto factory = factory_ ? factory_ : framework::ConnectionRegistry::Factory();
    return factory && factory->IsLoginAccepted() && factory->HasSessionData();
}

void StartupBehaviour::TryEnterGame() {
    // The loading screen hands the factory over once the record is there
    // (a new one after a return to the login); the hand-over removed the
    // listeners of the clock message, so the heartbeat replies are listened
    // for again.
    if (auto factory = framework::ConnectionRegistry::Factory(); factory && factory != factory_) {
        factory_ = factory;
        MessageHub::AddListener(HeartbeatReplyKey(), MessageHandler(this, &StartupBehaviour::OnHeartbeatReply));
    }
    if (!IsSessionReady()) return;
    if (!tables_ || !tables_->Loaded()) return;
    if (!entry_) entry_ = std::make_unique<GameEntry>();
    entry_->Enter();
}

void StartupBehaviour::ResetTimestamps() { createdAt_ = touchedAt_ = std::chrono::system_clock::now(); }

// A null value adds nothing to the status line.
void StartupBehaviour::AppendStatus(const engine::Value& value) {
    status_ +=
        (value.kind() == engine::Value::Kind::Null ? std::string() : framework::ValueText(value)) + kStatusSeparator;
}

void StartupBehaviour::OnConfigTablesLoaded(const engine::Value&) {
    MessageHub::RemoveListener(TablesLoadedKey());
    TryEnterGame();
}

void StartupBehaviour::OnSessionFailed(const engine::Value&) {
    MessageHub::RemoveListener(SessionFailedKey());
    ShowOneButtonBox(StartNames::kNetworkFailureText,
                     framework::GameDelegate(this, &StartupBehaviour::ReloadStartScene));
    ResetChannels();
}

void StartupBehaviour::ReloadStartScene() { framework::services::LoadScene(StartNames::kStartScene); }

void StartupBehaviour::ResetChannels() {
    framework::services::ResetSecondTicker();
    framework::services::ClearEventChannel(framework::kMainChannelName);
    framework::services::ClearTimerChannel(framework::kMainChannelName);
    framework::services::ClearEventChannel(StartNames::kSecondChannel);
    framework::services::ClearAllChannels();
}

void StartupBehaviour::OnHeartbeatReply(const engine::Value& argument) {
    const framework::NetPacket* packet = framework::PacketOf(argument);
    if (!packet) return;
    const int32_t code = packet->ResultCode();
    if (code >= 1) {
        framework::IMainScene* scene = framework::SceneContext::MainScene;
        if (!scene || !scene->IsReady()) return;
        auto clock = MessageHub::Deserialize<net::Msg0440>(packet->Payload());
        if (!clock) return;
        framework::CheckServerClock(*scene, code, clock->milliseconds);
        framework::SceneContext::ServerTime = code;
        framework::SceneContext::ServerTimeAtSync = code;
        framework::services::HeartbeatReplied();
        auto own = framework::DataManager::Instance().LocalPlayer;
        framework::services::AfterServerTimeSet(own ? own->MapId : 0);
        return;
    }
    if (code == StartNames::kSessionEndedCode) {
        ShowOneButtonBox(StartNames::kSessionEndedText,
                         framework::GameDelegate(&framework::StartupClock::ReturnToLogin));
        framework::services::ClearEventChannel(framework::kMainChannelName);
        framework::services::ClearTimerChannel(framework::kMainChannelName);
        framework::services::ClearAllChannels();
    }
}

void StartupBehaviour::ResetSession() {
    if (InstanceSlot().get() == this) InstanceSlot() = {};
    auto* steps = engine::Service<framework::ISessionReset>::Find();
    auto* globals = engine::Service<framework::IGameGlobalsReset>::Find();
    Guarded("tables", [&] {
        if (!tables_) throw std::runtime_error("no configuration tables");
        tables_->ClearLoaded();
    });
    Guarded("hub", [] { MessageHub::Clear(); });
    Guarded("registry and facade", [] {
        ui::ComponentRegistry::ResetInstance();
        framework::AppFacade::Reset();
    });
    Guarded("touch mask", [&] {
        if (steps) steps->CloseTouchMask();
    });
    Guarded("entity registry", [&] {
        if (steps) steps->ClearEntityRegistry();
    });
    Guarded("scene state and guide", [&] {
        if (!steps) return;
        steps->ResetSceneState();
        steps->ResetGuide();
    });
    Guarded("windows and guide session", [&] {
        ui::WindowManager::Reset();
        if (steps) steps->ResetGuideSession();
    });
    Guarded("items and feature lists", [] {
        if (auto* items = engine::Service<framework::IFeatureItemsReset>::Find()) items->ClearItemsAndFeatureLists();
    });
    Guarded("local player", [&] {
        if (steps) steps->DestroyLocalPlayer();
    });
    Guarded("scene objects", [] {
        if (auto* objects = engine::Service<framework::ISceneObjectsReset>::Find()) objects->ClearSceneObjects();
        if (auto* quests = engine::Service<framework::IQuestRegistryReset>::Find()) quests->ClearQuestRegistry();
    });
    Guarded("connection", [&] {
        auto factory = factory_ ? factory_ : framework::ConnectionRegistry::Factory();
        if (!factory) throw std::runtime_error("no connection factory");
        if (auto connection = factory->GetConnection()) connection->Close();
    });
    Guarded("feature states", [&] {
        if (globals) globals->RebuildFeatureStates();
    });
    Guarded("open features", [&] {
        if (globals) globals->ResetOpenFeatures();
    });
}

}  // namespace boot
