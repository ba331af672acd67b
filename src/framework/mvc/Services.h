// What the connection, the session and the window command need of the layers
// above the framework (window framework, game UI widgets, scene, start-up,
// features), and the small class-wide scene values they share.
//
// The layers install their part when they start: GameHooks() holds one
// callable per service, each empty until its owner sets it. With a service
// missing, the framework logs what it would have shown and goes on, so the
// connection also works headless and in tests (which install fakes). The
// few hooks for the framework's own channels, loader and data manager only
// let tests watch the calls; unset, the framework's classes are called.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Callback.h"

namespace framework {

// A callable without arguments bound to a target, for the message box.
using GameDelegate = engine::Callback<void()>;
// The same for the confirm dialog's buttons.
using DialogCallback = engine::Callback<void()>;

// The modal message box of the scene services.
struct MessageBoxRequest {
    std::string message;
    GameDelegate confirm;
    GameDelegate cancel;  // empty: none
    std::string confirmText;
    std::string secondText;  // kDefaultSecondButton: the box's own default text
    int32_t kind = 0;
    int32_t option1 = 0;
    int32_t option2 = 0;
};
// The second-button text that makes the message box use its default text.
inline constexpr const char* kDefaultSecondButton = "__default__";

// The two-button confirm dialog of the game UI widgets (its class-wide button
// texts and second-button switch are set just before it is shown).
struct ConfirmDialogRequest {
    std::string firstButtonText;
    std::string secondButtonText;
    bool secondButton = false;
    std::string message;
    DialogCallback first;
    std::string secondText;
    DialogCallback second;
    int32_t countdown = 0;
    bool flag = false;
    int32_t option = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t lastOption = 0;
};

// The main scene's state that the clock check keeps.
struct ServerClockState {
    float referenceLocalTime = 0.0f;  // engine real time of the last accepted sync; 0 before the first
    int32_t referenceMs = 0;          // server milliseconds of that sync
    int32_t driftLimitMs = 500;
    int32_t driftCount = 0;
};

// The running main scene, as the connection code sees it.
class IMainScene {
public:
    virtual ~IMainScene() = default;
    // Set once the scene's loading step has finished.
    virtual bool IsReady() const = 0;
    virtual ServerClockState& ClockState() = 0;
    // Drops the scene's reference to the local player.
    virtual void ClearLocalPlayer() = 0;
};

// Class-wide scene values shared with the scene area.
struct SceneContext {
    static IMainScene* MainScene;     // the current main scene, or none
    static int32_t ServerTime;        // server seconds, advanced by the second ticker
    static int32_t ServerTimeAtSync;  // server seconds of the latest clock message
};

// The session values the scene area keeps by field number (texts, which may
// be missing, and integers).
class ISessionValues {
public:
    virtual ~ISessionValues() = default;
    virtual std::optional<std::string> GetText(int field) const = 0;
    virtual void SetText(int field, std::optional<std::string> value) = 0;
    virtual int32_t GetInt(int field) const = 0;
    virtual void SetInt(int field, int32_t value) = 0;
};

// The two resource lists of the update: version of a relative path in the
// download folder and in the application package, none when not listed.
class IResourceLists {
public:
    virtual ~IResourceLists() = default;
    virtual std::optional<int64_t> DownloadedVersion(const std::string& path) const = 0;
    virtual std::optional<int64_t> PackagedVersion(const std::string& path) const = 0;
};

class IRegisteredView;

struct Hooks {
    // -- scene services
    std::function<void(const MessageBoxRequest&)> showMessageBox;  // MessageBox.Show
    std::function<bool(int32_t code)> isSilentCode;                // ErrorCodeTable's silent set
    std::function<std::string(int32_t code)> errorCodeText;        // ErrorCodeTable.TextOf
    // -- window framework and game UI widgets
    std::function<void(const std::string&)> showNotice;                  // NoticeManager.Instance().Show
    std::function<void(const ConfirmDialogRequest&)> showConfirmDialog;  // ConfirmDialog.Instance().Show
    // ComponentRegistry.Instance().Get(name, create): the view, or none.
    std::function<IRegisteredView*(const std::string& name, bool create)> getRegisteredView;
    // -- class-wide switches of feature code
    std::function<void()> clearRequestPending;  // RequestPendingFlag = false
    std::function<bool()> dialogWindowEnabled;  // GameGlobals.DialogWindowEnabled (false when unset)
    std::function<bool()> touchMaskShown;       // TouchMask's shown flag (false when unset)
    std::function<bool()> dimOverlayShown;      // DimOverlay's shown flag (false when unset)
    // -- chat: the chat proxy, when it exists, is told its connection was lost
    std::function<void()> chatConnectionLost;
    // -- event channels, timer channels, second ticker (default: the
    //    framework's EventChannels and SecondTicker; set only by tests)
    std::function<void(const std::string& name)> clearEventChannel;
    std::function<void(const std::string& name)> clearTimerChannel;
    std::function<void()> clearAllChannels;   // EventChannels.ClearAll
    std::function<void()> resetSecondTicker;  // SecondTicker.Reset (also releases all sounds)
    // -- start-up and resource update
    std::function<bool()> isListedPlatform;                       // PlatformRules.IsListedPlatform (false when unset)
    std::function<void(const std::string& sceneName)> loadScene;  // default: engine SceneManager
    // -- resource loader: LoadAtlas(address, priority), its result not awaited
    //    (default: the framework's ResourceLoader; set only by tests)
    std::function<void(const std::string& address, int32_t priority)> loadAtlas;
    // -- log catcher: one line to the game log (default: the engine's log)
    std::function<void(const std::string&)> gameLog;
    // -- own character (default: the data manager's) and Module65
    std::function<std::optional<int32_t>()> localPlayerMapId;  // none while no own character
    std::function<void()> refreshModule65Entities;             // Module65Data.RefreshEntities
    // -- start-up's statistics request: an address to fetch and forget
    std::function<void(const std::string& url)> fireAndForgetRequest;  // default: engine Download

    ISessionValues* session = nullptr;
    IResourceLists* resourceLists = nullptr;
    // The native bridge's network kind text (BridgeValues.NetworkKind).
    std::optional<std::string> bridgeNetworkKind;
};

Hooks& GameHooks();

// The calls the framework makes through the hooks, with their fallbacks.
namespace services {
void ShowMessageBox(const MessageBoxRequest& request);
void ShowNotice(const std::string& text);
void ShowConfirmDialog(const ConfirmDialogRequest& request);
bool IsSilentCode(int32_t code);
std::string ErrorCodeText(int32_t code);
void ClearRequestPending();
bool DialogWindowEnabled();
bool TouchMaskShown();
bool DimOverlayShown();
void ClearEventChannel(const std::string& name);
void ClearTimerChannel(const std::string& name);
void ClearAllChannels();
void ResetSecondTicker();
bool IsListedPlatform();
void LoadScene(const std::string& name);
void LoadAtlas(const std::string& address, int32_t priority);
void GameLog(const std::string& line);
void FireAndForget(const std::string& url);
std::optional<int32_t> LocalPlayerMapId();
std::optional<std::string> SessionText(int field);
void SetSessionText(int field, std::optional<std::string> value);
int32_t SessionInt(int field);
void SetSessionInt(int field, int32_t value);
}  // namespace services

// Fixed names shared with the event channels and the start-up code.
inline constexpr const char* kMainChannelName = "Main";
inline constexpr const char* kSecondTimerName = "SecondTimer";
inline constexpr const char* kLoginSceneName = "Login";

}  // namespace framework
