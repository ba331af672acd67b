// What the connection, the session, the loader, the sound service and the
// window command need of the layers above the framework (window framework,
// game UI widgets, scene, start-up, features), and the small class-wide
// scene values they share.
//
// Each need is a small interface below, named after what it offers, held in
// its slot of engine::Service (engine/core/Service.h). The layers above
// install their implementations when they start (each area in its
// InstallServices()). With one missing, the first call logs one line naming
// it, and the framework goes on as the fallback beside each call says, so
// the connection also works headless and in tests (which install fakes).
// IFrameworkEffects is the one interface the framework implements itself:
// tests replace it to watch the calls.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace engine {
class GameObject;
}

namespace framework {

class GeneralItemData;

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
    // The main scene's auto-target switch (MainScene::autoTargetEnabled, on
    // at the start): set whenever a model is asked for its idle or run pose
    // and by a tap on an entity; the own character's cast clears it.
    static inline bool IdleOrRunRequested = true;
};

// Class-wide scene values shared with the scene area.
struct SceneContext {
    static IMainScene* MainScene;     // the current main scene, or none
    static int32_t ServerTime;        // server seconds, advanced by the second ticker
    static int32_t ServerTimeAtSync;  // server seconds of the latest clock message
    // The HUD span between the screen anchors, measured at each main-scene
    // start (GameGlobals), and the two scales derived from it: the cell of
    // the standard window row fitted into it, and a 1136 x 640 design fitted.
    static float HudWidth;
    static float HudHeight;
    static float ContentScale;
    static float DesignScale;
    // The main scene's design scale of the screen (screen pixels per UI unit).
    static float UiScale;
    // Set while the periodic action service is on.
    static bool PeriodicActionRunning;
    // The automatic play's hold: while it is set, an arrival in the resume
    // mode leaves the periodic action service as it is.
    static inline bool AutoPlayHold = false;
    // The frames per second last measured by the frame-rate monitor (60
    // before the first measurement), and the rate below which the others'
    // casts are not shown.
    static int32_t FrameRate;
    static int32_t LowFrameRate;
    // The point a flying scene model heads for (x, y); none while nothing
    // gave one.
    static std::optional<engine::Vector2> FlightTarget;
    // Set by a scripted sequence to hold the camera rig where it is: the
    // rig neither follows its target nor jumps to a new one while it holds.
    static bool CameraHold;
};

class IRegisteredView;

// ---------------------------------------------------------------- scene services

// MessageBox.Show. Fallback: the line "message box: <message>" in the log.
class IMessageBox {
public:
    static constexpr const char* kServiceName = "framework::IMessageBox";
    virtual ~IMessageBox() = default;
    virtual void Show(const MessageBoxRequest& request) = 0;
};

// ScreenBlocker.Hide: removes the start-up's full-screen input blocker,
// which a message box hides as it opens (it would draw above the box and
// take its taps). Fallback: there is no blocker to hide.
class IScreenBlockerHide {
public:
    static constexpr const char* kServiceName = "framework::IScreenBlockerHide";
    virtual ~IScreenBlockerHide() = default;
    virtual void HideScreenBlocker() = 0;
};

// ErrorCodeTable: its silent set and its texts. Fallback: nothing is silent,
// a code's text is its number.
class IErrorCodeTable {
public:
    static constexpr const char* kServiceName = "framework::IErrorCodeTable";
    virtual ~IErrorCodeTable() = default;
    virtual bool IsSilent(int32_t code) const = 0;
    virtual std::string TextOf(int32_t code) const = 0;
};

// The session values (SessionGlobals) by field number: texts, which may be
// missing, and integers. Fallback: no text, 0, writes are dropped.
class ISessionValues {
public:
    static constexpr const char* kServiceName = "framework::ISessionValues";
    virtual ~ISessionValues() = default;
    virtual std::optional<std::string> GetText(int field) const = 0;
    virtual void SetText(int field, std::optional<std::string> value) = 0;
    virtual int32_t GetInt(int field) const = 0;
    virtual void SetInt(int field, int32_t value) = 0;
};

// SessionGlobals.ApplyDefaults: the default account profile written over
// the session values (fields 13 to 29), which the SDK interface's set-up
// selects first. Fallback: the values stay as they are.
class ISessionProfile {
public:
    static constexpr const char* kServiceName = "framework::ISessionProfile";
    virtual ~ISessionProfile() = default;
    virtual void ApplyDefaultProfile() = 0;
};

// RouteLookup.ClassTable, read at the own character's class. Fallback: zeros.
class IRouteLookup {
public:
    static constexpr const char* kServiceName = "framework::IRouteLookup";
    virtual ~IRouteLookup() = default;
    virtual std::array<int32_t, 4> ClassTable() const = 0;
};

// The fixed scene object with a camera that clip sounds play on. Fallback:
// none, and clip sounds are not played.
class ISceneObjects {
public:
    static constexpr const char* kServiceName = "framework::ISceneObjects";
    virtual ~ISceneObjects() = default;
    virtual engine::GameObject* ClipCameraObject() = 0;
};

// ---------------------------------------------------------------- window framework and game UI widgets

// NoticeManager.Instance().Show. Fallback: "notice: <text>" in the log.
class INoticeService {
public:
    static constexpr const char* kServiceName = "framework::INoticeService";
    virtual ~INoticeService() = default;
    virtual void Show(const std::string& text) = 0;
};

// ConfirmDialog.Instance().Show (with its class-wide button texts and
// second-button switch set just before). Fallback: "confirm dialog:
// <message>" in the log.
class IConfirmDialog {
public:
    static constexpr const char* kServiceName = "framework::IConfirmDialog";
    virtual ~IConfirmDialog() = default;
    virtual void Show(const ConfirmDialogRequest& request) = 0;
};

// ComponentRegistry.Instance().Get(name, create): the view, or none.
// Fallback: none.
class IViewRegistry {
public:
    static constexpr const char* kServiceName = "framework::IViewRegistry";
    virtual ~IViewRegistry() = default;
    virtual IRegisteredView* Get(const std::string& name, bool create) = 0;
};

// WindowManager.CoverShown: the window framework's screen cover is up.
// Fallback: no cover.
class IScreenCover {
public:
    static constexpr const char* kServiceName = "framework::IScreenCover";
    virtual ~IScreenCover() = default;
    virtual bool CoverShown() const = 0;
};

// The main screen's heartbeat readout (HeartbeatMonitor), told after the
// start-up behaviour's heartbeat reply handler has stored the server time. Fallback:
// nobody is told (no log line: the readout exists only on the main screen).
class IHeartbeatMonitor {
public:
    static constexpr const char* kServiceName = "framework::IHeartbeatMonitor";
    virtual ~IHeartbeatMonitor() = default;
    virtual void OnHeartbeatReply() = 0;
};

// ---------------------------------------------------------------- start-up and resource update

// The start-up's SDK interface: PlatformRules.IsListedPlatform, and the
// player-info report (SDKInterface.RoleCreatedTime, ReportPlayerInfo).
// Fallback: not listed; the report is not made.
class ISdkInterface {
public:
    static constexpr const char* kServiceName = "framework::ISdkInterface";
    virtual ~ISdkInterface() = default;
    virtual bool IsListedPlatform() const = 0;
    virtual void SetRoleCreatedTime(const std::string& epochSeconds) = 0;
    virtual void ReportPlayerInfo() = 0;
};

// The update flow's start-up state: the notification-sent flag, the
// start-up-music flag, UpdateFlow.ResetNotified and UpdateFlow.TryAdvance.
// Fallback: not notified, no start-up music; nothing is reset, set or
// advanced.
class IUpdateFlow {
public:
    static constexpr const char* kServiceName = "framework::IUpdateFlow";
    virtual ~IUpdateFlow() = default;
    virtual bool StartupNotified() const = 0;
    virtual void ResetNotified() = 0;
    virtual void TryAdvance(bool flag) = 0;
    // The start-up music was asked for while the downloads ran (they wait
    // for its clip); the update sequence clears it.
    virtual bool StartupMusic() const = 0;
    virtual void SetStartupMusic() = 0;
};

// The two resource lists of the update: version of a relative path in the
// download folder and in the application package, none when not listed.
// Fallback: no lists (nothing is preferred from the package).
class IResourceLists {
public:
    static constexpr const char* kServiceName = "framework::IResourceLists";
    virtual ~IResourceLists() = default;
    virtual std::optional<int64_t> DownloadedVersion(const std::string& path) const = 0;
    virtual std::optional<int64_t> PackagedVersion(const std::string& path) const = 0;
};

// The loading overlay of the game globals (LoadingOverlay.Instance().Show):
// shown by the start-up behaviour as it wakes. Fallback: "loading overlay:
// mode <m>, <p>%" in the log.
class ILoadingOverlay {
public:
    static constexpr const char* kServiceName = "framework::ILoadingOverlay";
    virtual ~ILoadingOverlay() = default;
    virtual void Show(int32_t mode, int32_t percent) = 0;
};

// The main scene's controller (MainScene): the game entry creates it once
// and runs its start. Fallback: none is made (one log line).
class IMainSceneStarter {
public:
    static constexpr const char* kServiceName = "framework::IMainSceneStarter";
    virtual ~IMainSceneStarter() = default;
    virtual void CreateAndStart() = 0;
};

// SceneContext.CanPlayerAct: whether the local player may act now (the
// SDK interface's joystick command asks). Fallback: no.
// The movement pad's release asks the periodic action service (running
// flag, resume) and the local player (ActorEntity.IsStateFlagA, its model
// state SceneEntity.GetModelState, its stop-moving operation). Fallback:
// nothing runs, no local player.
class IPlayerControl {
public:
    static constexpr const char* kServiceName = "framework::IPlayerControl";
    virtual ~IPlayerControl() = default;
    virtual bool CanPlayerAct() const = 0;
    virtual bool PeriodicActionRunning() const = 0;
    virtual void ResumePeriodicAction() = 0;
    // Whether there is a local player, and its state flag A and model state.
    virtual bool HasLocalPlayer() const = 0;
    virtual bool LocalPlayerStateFlagA() const = 0;
    virtual int32_t LocalPlayerModelState() const = 0;
    virtual void StopLocalPlayer() = 0;
};

// What the camera rig reads of the main scene (besides the scene context's
// camera hold flag): the current map rectangle (MapBounds; x, y, width, height, its
// y axis the world z axis), whether the local player walks a planned path
// (ActorEntity.HasPath), and the main-scene controller's object, whose
// parent is the rig. Fallback: no map, no path, no controller.
struct MapRect {
    float x = 0, y = 0, width = 0, height = 0;
};
class ICameraRigScene {
public:
    static constexpr const char* kServiceName = "framework::ICameraRigScene";
    virtual ~ICameraRigScene() = default;
    virtual std::optional<MapRect> MapBounds() const = 0;
    virtual bool LocalPlayerHasPath() const = 0;
    virtual engine::GameObject* MainSceneObject() = 0;
};

// The steps of the session reset (StartupBehaviour.ResetSession) that the
// scene and feature areas own, one operation each; a step may throw (a
// missing object), which ends only that step. Fallback: the steps are
// skipped. The steps the feature modules own are the interfaces below.
class ISessionReset {
public:
    static constexpr const char* kServiceName = "framework::ISessionReset";
    virtual ~ISessionReset() = default;
    virtual void CloseTouchMask() = 0;       // TouchMask.Close
    virtual void ClearEntityRegistry() = 0;  // EntityRegistry.ClearAll, EntityRegistry.ResetTables
    virtual void ResetSceneState() = 0;      // SceneState.Reset
    virtual void ResetGuide() = 0;           // GuideFlags.Reset, GuideRunner.Reset
    virtual void ResetGuideSession() = 0;    // GuideSession.Reset
    virtual void DestroyLocalPlayer() = 0;   // the scene context's local player, destroyed and cleared
};

// The session reset's item step: the item containers the features keep and
// FeatureListHolder.Reset. Fallback: skipped.
class IFeatureItemsReset {
public:
    static constexpr const char* kServiceName = "framework::IFeatureItemsReset";
    virtual ~IFeatureItemsReset() = default;
    virtual void ClearItemsAndFeatureLists() = 0;
};

// The session reset's scene-object step, in two parts: SceneObjects.Clear
// (the pools of scene objects) and Module94Registry.Clear. Fallback:
// skipped.
class ISceneObjectsReset {
public:
    static constexpr const char* kServiceName = "framework::ISceneObjectsReset";
    virtual ~ISceneObjectsReset() = default;
    virtual void ClearSceneObjects() = 0;
};
class IQuestRegistryReset {
public:
    static constexpr const char* kServiceName = "framework::IQuestRegistryReset";
    virtual ~IQuestRegistryReset() = default;
    virtual void ClearQuestRegistry() = 0;
};

// The game globals' part of the session reset: the feature-state table
// emptied and rebuilt from configuration (FeatureStateTable.Rebuild), and
// the open-feature set of GameGlobals replaced by an empty one. Fallback:
// nothing is reset.
class IGameGlobalsReset {
public:
    static constexpr const char* kServiceName = "framework::IGameGlobalsReset";
    virtual ~IGameGlobalsReset() = default;
    virtual void RebuildFeatureStates() = 0;
    virtual void ResetOpenFeatures() = 0;
};

// What the payment request and the role reports read of the own character
// and of the chosen server (LoginSession) beyond the data manager's record:
// gold, the raw VIP value, the faction name (none: no faction record), the
// further integer X, and the chosen server's number and name (none: no
// name). Fallback: nothing known, so the payment and the reports fail
// before anything is sent.
struct RoleReportValues {
    int64_t gold = 0;
    int32_t vip = 0;
    std::optional<std::string> faction;
    int32_t extra = 0;
    int32_t serverNumber = 0;
    std::optional<std::string> serverName;
};
class IRoleReportValues {
public:
    static constexpr const char* kServiceName = "framework::IRoleReportValues";
    virtual ~IRoleReportValues() = default;
    virtual std::optional<RoleReportValues> Values() const = 0;
};

// ---------------------------------------------------------------- features

// The class-wide switches and values of the feature code that the framework
// reads and sets: GameGlobals.DialogWindowEnabled and SetFeatureOpen,
// RequestPendingFlag, the shown flags of TouchMask and DimOverlay,
// GuideSession.LevelThreshold, and the class-wide flag and index of two
// feature modules. Fallback: switches off, threshold 0, writes dropped.
class IFeatureSwitches {
public:
    static constexpr const char* kServiceName = "framework::IFeatureSwitches";
    virtual ~IFeatureSwitches() = default;
    virtual bool DialogWindowEnabled() const = 0;
    virtual void ClearRequestPending() = 0;
    virtual bool TouchMaskShown() const = 0;
    virtual bool DimOverlayShown() const = 0;
    virtual int32_t GuideLevelThreshold() const = 0;
    virtual void SetFeatureOpen(const std::string& name, bool open) = 0;
    virtual void SetFeatureFlag(bool flag) = 0;       // FeatureFlagHolder.Flag
    virtual void SetFeatureIndex(int32_t index) = 0;  // FeatureIndexHolder.Index
};

// The item configuration's side of a general item record. Configure: the
// item, made from its id, becomes the record the configuration builds
// (name, texts, part node, level, texture). FillGeneral: what
// GeneralItemData.Fill reads of its identifier's configuration (name, part,
// description, level, required class and grade, the optional members of
// its own row, then its icon path). Fallback: the item keeps its id alone.
class IItemConfiguration {
public:
    static constexpr const char* kServiceName = "framework::IItemConfiguration";
    virtual ~IItemConfiguration() = default;
    virtual void Configure(GeneralItemData& item) const = 0;
    virtual void FillGeneral(GeneralItemData& item) const = 0;
};

// The player's game settings (GameSettingsData): whether they exist, and
// IsChannel1On / IsChannel2On. Fallback: no settings; both channels on.
class IGameSettings {
public:
    static constexpr const char* kServiceName = "framework::IGameSettings";
    virtual ~IGameSettings() = default;
    virtual bool HasGameSettings() const = 0;
    virtual bool MusicOn() const = 0;
    virtual bool EffectsOn() const = 0;
};

// The chat proxy, when it exists, is told its connection was lost.
// Fallback: nobody is told.
class IChatConnection {
public:
    static constexpr const char* kServiceName = "framework::IChatConnection";
    virtual ~IChatConnection() = default;
    virtual void ConnectionLost() = 0;
};

// Told right after the server time was set from a server reply
// (ServerTimeHooks.AfterSync), with the own character's map. Fallback:
// nobody is told.
class IServerTimeListener {
public:
    static constexpr const char* kServiceName = "framework::IServerTimeListener";
    virtual ~IServerTimeListener() = default;
    virtual void AfterServerTimeSet(int32_t mapId) = 0;
};

// ---------------------------------------------------------------- the debug screen's list

// The developer's on-screen list of failure lines (the log catcher's); the
// framework puts the text of a payload it cannot decode there. Without one
// installed the line is only in the game log.
class IScreenLog {
public:
    static constexpr const char* kServiceName = "framework::IScreenLog";
    virtual ~IScreenLog() = default;
    virtual void Log(const std::string& line) = 0;
};

// ---------------------------------------------------------------- the framework's own effects

// What the connection and start-up code do to the engine and to the
// framework's own channels, second ticker and loader. The framework's
// implementation makes the real calls; it is used whenever none is
// installed (without a log line). Tests install one that records.
class IFrameworkEffects {
public:
    static constexpr const char* kServiceName = "framework::IFrameworkEffects";
    virtual ~IFrameworkEffects() = default;
    virtual void ClearEventChannel(const std::string& name) = 0;
    virtual void ClearTimerChannel(const std::string& name) = 0;
    virtual void ClearAllChannels() = 0;   // EventChannels.ClearAll
    virtual void ResetSecondTicker() = 0;  // SecondTicker.Reset (also releases all sounds)
    // The engine's SceneManager; a scene this build lacks is logged and skipped.
    virtual void LoadScene(const std::string& sceneName) = 0;
    // ResourceLoader.LoadAtlas(address, priority), its result not awaited.
    virtual void LoadAtlas(const std::string& address, int32_t priority) = 0;
    // One line to the game log (the engine's log).
    virtual void GameLog(const std::string& line) = 0;
    // Starts the start-up's statistics request: an address to fetch and forget.
    virtual void FireAndForget(const std::string& url) = 0;
};

// The framework's own effects: the real calls.
class FrameworkEffects : public IFrameworkEffects {
public:
    void ClearEventChannel(const std::string& name) override;
    void ClearTimerChannel(const std::string& name) override;
    void ClearAllChannels() override;
    void ResetSecondTicker() override;
    void LoadScene(const std::string& sceneName) override;
    void LoadAtlas(const std::string& address, int32_t priority) override;
    void GameLog(const std::string& line) override;
    void FireAndForget(const std::string& url) override;
};

// The calls the framework makes through the services, with their fallbacks.
namespace services {
void ShowMessageBox(const MessageBoxRequest& request);
void ShowNotice(const std::string& text);
void ShowConfirmDialog(const ConfirmDialogRequest& request);
bool IsSilentCode(int32_t code);
std::string ErrorCodeText(int32_t code);
IRegisteredView* GetRegisteredView(const std::string& name, bool create);
bool ScreenCoverShown();
engine::GameObject* ClipCameraObject();
std::array<int32_t, 4> RouteClassTable();
void ClearRequestPending();
bool DialogWindowEnabled();
bool TouchMaskShown();
bool DimOverlayShown();
int32_t GuideLevelThreshold();
void SetFeatureOpen(const std::string& name, bool open);
void SetFeatureFlag(bool flag);
void SetFeatureIndex(int32_t index);
// A GeneralItemData filled from its id, with its configured row.
void ConfigureItem(GeneralItemData& item);
bool HasGameSettings();
bool MusicSwitchOn();
bool EffectsSwitchOn();
void ChatConnectionLost();
void AfterServerTimeSet(int32_t mapId);
void HeartbeatReplied();
bool IsListedPlatform();
void SetRoleCreatedTime(const std::string& epochSeconds);
void ReportPlayerInfo();
bool StartupNotified();
void ResetStartupNotified();
void TryAdvanceStartup(bool flag);
bool StartupMusic();
void SetStartupMusic();
// The resource lists' versions of a path (none without the lists).
std::optional<int64_t> DownloadedVersion(const std::string& path);
std::optional<int64_t> PackagedVersion(const std::string& path);
bool HasResourceLists();
std::optional<std::string> SessionText(int field);
void SetSessionText(int field, std::optional<std::string> value);
int32_t SessionInt(int field);
void SetSessionInt(int field, int32_t value);
// IFrameworkEffects: the installed one, else the framework's own.
IFrameworkEffects& Effects();
void ClearEventChannel(const std::string& name);
void ClearTimerChannel(const std::string& name);
void ClearAllChannels();
void ResetSecondTicker();
void LoadScene(const std::string& name);
void LoadAtlas(const std::string& address, int32_t priority);
void GameLog(const std::string& line);
void FireAndForget(const std::string& url);
// IScreenLog: the line on the debug screen's list when one is installed.
void ScreenLog(const std::string& line);
}  // namespace services

// Fixed names shared with the event channels and the start-up code.
inline constexpr const char* kMainChannelName = "Main";
inline constexpr const char* kSecondTimerName = "SecondTimer";
inline constexpr const char* kLoginSceneName = "Login";

}  // namespace framework
