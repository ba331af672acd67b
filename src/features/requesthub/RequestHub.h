// The request hub (Module76): its proxy RequestHubProxy, the only link of
// the hub to the game server (the request senders and the 68 reply
// handlers), and its command RequestHubCommand, which turns each of the 59
// hub notifications (features/requesthub/HubNotes.h) into one request of the
// proxy. The replies feed the hub's cards (HubPanels.h), the views behind
// the services of HubSceneViews.h and, by notification, the windows that
// listen (features/requesthub/HubReplyNotes.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "features/requesthub/HubNotes.h"
#include "framework/mvc/Facade.h"
#include "scene/entry/MapEntryHooks.h"

namespace engine {
class GameObject;
}
namespace framework {
class IConnection;
class NetPacket;
}  // namespace framework
namespace net {
class MessageBase;
class Msg0227;
class Msg0228;
class Msg0229;
class Msg0230;
class Msg0241;
class Msg0280;
class Msg0304;
class Msg0308;
class Msg0310;
class Msg0323;
class Msg0340;
class Msg0347;
class Msg0355;
class Msg0383;
class Msg0384;
class Msg0385;
class Msg0396;
class Msg0399;
class Msg0401;
class Msg0405;
class Msg0409;
class Msg0410;
class Msg0411;
class Msg0413;
class Msg0414;
class Msg0416;
class Msg0417;
class Msg0443;
class Msg0478;
class Msg0500;
class Msg0544;
class Msg0551;
class Msg0565;
class Msg0599;
class Msg0628;
class Msg0629;
class Msg0666;
class Msg0723;
class Msg0730;
class Msg0732;
class Msg0734;
class Msg0758;
class Msg0773;
class Msg0835;
class Msg0837;
class Msg0856;
class Msg0857;
class Msg0886;
class Msg0892;
class Msg0893;
class Msg0958;
class Msg0984;
}  // namespace net
namespace uikit {
class UILabel;
}

namespace features {

// The attempt window's values from Msg0500.
struct HubEntryInfo {
    std::string Text;
    int32_t Kind = 0;
    int32_t RequiredValue = 0;
    int32_t ExtraValue = 0;
};

// What the hub keeps for the views that are built elsewhere and read it
// when they appear (HubSceneViews.h).
struct HubViewState {
    // The last Msg0856 (the goal panel's), null included.
    static inline std::shared_ptr<const net::Msg0856> LastMsg0856;
    // The reward popup's shared value (field 1 of Msg0886).
    static inline int32_t RewardPopupValue = 0;
    // The target list panel's last list.
    static inline std::shared_ptr<const net::Msg0628> LastTargetList;
    static inline HubEntryInfo EntryInfo;
    // The enter window's highlighted entry and the id waiting for it.
    static inline int32_t EntryDigit = 0;
    static inline int32_t PendingId = 0;
    // The hub controller window's open flag (field 12 of the entry record is 0).
    static inline bool ControllerOpen = true;
    // Whether an acknowledged entry is requested again (cleared on maps
    // 22000-22099 by the entry record and on 23000-23041 by the timer's end).
    static inline bool ReenterOnAck = true;
    // The scene runner's stage (field 26 of the last Msg0228).
    static inline int32_t RunnerStage = 0;

    static void ResetForTests();
};

class RequestHubProxy : public framework::Proxy {
public:
    static constexpr const char* NAME = "RequestHubProxy";

    RequestHubProxy();
    ~RequestHubProxy() override;

    // ---- requests (each sends on the main connection)
    void SendCommand(int32_t commandId);
    void SendMsg0225(int32_t mapId, int32_t b, int32_t c);
    void SendMsg0303(int32_t mapId, int32_t mode);
    void SendMsg0499(const HubEntryTable& table);
    void SendMsg0281();
    void SendMsg0301(bool v);
    void SendMsg0302(int32_t v);
    void SendMsg0339(float x, float y);
    void SendMsg0433(float x, float y);
    void SendMsg0377(float x, float y);
    void SendMsg0356(int32_t v);
    // The senders of a message whose field 1 is the value.
    void SendMsg0293(int32_t v);
    void SendMsg0324(int32_t v);
    void SendMsg0325(int32_t v);
    void SendMsg0382(int32_t v);
    void SendMsg0395(int32_t v);
    void SendMsg0398(int32_t v);
    void SendMsg0406(int32_t v);
    void SendMsg0408(int32_t v);
    void SendMsg0415(int32_t v);
    void SendMsg0442(int32_t v);
    void SendMsg0444(int32_t v);
    void SendMsg0542(int32_t v);
    void SendMsg0550(int32_t v);
    void SendMsg0897(int32_t v);
    void SendMsg0998(int32_t v);
    void SendMsg0404(int64_t v);
    void SendMsg0501(int32_t v);
    void SendMsg0552(int32_t a, int32_t b);
    void SendMsg0857(const net::Msg0857& m);
    void ResendMsg0382();
    void NoRequest() {}

    // ---- reply handlers: relays and dialogs
    void OnMsg0396(std::shared_ptr<const net::Msg0396> m);
    void OnMsg0399(std::shared_ptr<const net::Msg0399> m);
    void OnMsg0401(const net::Msg0401& m);
    void OnMsg0383(std::shared_ptr<const net::Msg0383> m);
    void OnMsg0384(const net::Msg0384& m);
    void OnMsg0385(const net::Msg0385& m);
    void OnMsg0405(std::shared_ptr<const net::Msg0405> m);
    void OnMsg0304(std::shared_ptr<const net::Msg0304> m);
    void OnMsg0414(std::shared_ptr<const net::Msg0414> m);
    void OnMsg0416(std::shared_ptr<const net::Msg0416> m);
    void OnMsg0413(std::shared_ptr<const net::Msg0413> m);
    void OnMsg0478(std::shared_ptr<const net::Msg0478> m);
    void OnMsg0323(std::shared_ptr<const net::Msg0323> m);
    void OnMsg0551(std::shared_ptr<const net::Msg0551> m);
    void OnMsg0565(const net::Msg0565& m);
    void OnPlainAck(const framework::NetPacket& packet);
    void IgnoreReply(const framework::NetPacket& packet);
    void OnRefreshAck(const framework::NetPacket& packet);
    void OnMsg0409(const net::Msg0409& m);
    void OpenStageWindows();
    void OnMsg0410(const net::Msg0410& m);
    void OnMsg0411(const net::Msg0411& m);
    void OnMsg0443(const net::Msg0443& m);
    void OnMsg0340(const net::Msg0340& m);
    void OnMsg0308(const net::Msg0308& m);

    // ---- map entry, selection window and the drop-item wait
    void OnMsg0500(const net::Msg0500& m);
    void OnEntryAck(const framework::NetPacket& packet);
    void OnMsg0310(const net::Msg0310& m);
    void ApplySelectionWhenOpen();
    void OnOpenSelectWindow(const framework::NetPacket& packet);
    void OnCloseSelectWindow(const framework::NetPacket& packet);
    void OnForceCloseSelectWindow(const framework::NetPacket& packet);
    void OnShowOverlay(const framework::NetPacket& packet);
    void OnAttachBadge(const framework::NetPacket& packet);
    void OnActionBarMode(const framework::NetPacket& packet);
    void OnMsg0280(const net::Msg0280& m);
    void ShowEventOverlay();
    void CheckDropItems();
    void TickDropCountdown();
    void FinishDropCountdown();
    void OnTimerViewDone();
    void OnStartSceneRun(const framework::NetPacket& packet);
    void OnSceneEvent();

    // ---- the scene-instance record handlers
    void OnMsg0228(const net::Msg0228& m);
    void OnMsg0241(const net::Msg0241& m);
    void OnMsg0347(const net::Msg0347& m);
    void OnMsg0417(const net::Msg0417& m);
    void OnMsg0599(const net::Msg0599& m);
    void OnMsg0723(const net::Msg0723& m);
    void OnMsg0227(const net::Msg0227& m);
    void OnMsg0628(const net::Msg0628& m);
    void OnMsg0629(const net::Msg0629& m);
    void OnMsg0758(const net::Msg0758& m);
    void OnMsg0732(const net::Msg0732& m);
    void OnMsg0734(const net::Msg0734& m);
    void OnGuideAck(const framework::NetPacket& packet);
    void OnMsg0730(const net::Msg0730& m);
    // A guide step's drop-item watch, while the scene tag asks for it: once
    // a second for thirty seconds, then the guide's windows close.
    void WatchDropItems();
    void OnDropWatchAction();
    void CloseGuideWindows();

    // ---- the handlers that drive the hub's cards and scene views
    void HandleActionBarReset(const framework::NetPacket& packet);
    void HandleMsg0355(const net::Msg0355& m);
    void HandleMsg0892(const net::Msg0892& m);
    void HandleIgnored(const framework::NetPacket& packet);
    void HandleMsg0229(const net::Msg0229& m);
    void HandleMsg0958(const framework::NetPacket& packet);
    void HandleMsg0984(const framework::NetPacket& packet);
    void HandleMsg0230(const net::Msg0230& m);
    void HandleMsg0544(const net::Msg0544& m);
    void HandleMsg0666(const net::Msg0666& m);
    void HandleMsg0773(const net::Msg0773& m);
    void HandleMarkersCleared(const framework::NetPacket& packet);
    void HandleMsg0835(const net::Msg0835& m);
    void HandleMsg0837(const net::Msg0837& m);
    void HandleMsg0893(const net::Msg0893& m);
    void HandleMsg0856(const framework::NetPacket& packet);
    void HandleMsg0886(const net::Msg0886& m);
    void HandleRetryPrompt(const framework::NetPacket& packet);
    // Map 21201's phrase and each letter collected, to the phrase panel.
    void OnRetryConfirmed();

    // The map id of the last Msg0500 (0 before any).
    int32_t EntryMapId() const { return entryMapId_; }
    int32_t DropCountdownSeconds() const { return countdownSeconds_; }
    // The drop-item wait is registered on the timer channel.
    bool DropCheckRunning() const;

private:
    void SendOn(net::MessageBase& message);
    // The entry table of SendMsg0225 and SendMsg0303, after storing the
    // requested map id; false without the own character.
    bool EntryTable(int32_t mapId, HubEntryTable& table);
    void EndDropWait();

    std::shared_ptr<framework::IConnection> connection_;
    int32_t entryMapId_ = 0;
    std::shared_ptr<const net::Msg0280> pendingEntry_;
    int32_t selectedId_ = 0;
    bool dropItemsPresent_ = false;
    bool skipNextDropCheck_ = true;
    engine::Handle<engine::GameObject> countdownRoot_;
    engine::Handle<uikit::UILabel> countdownLabel_;
    int32_t countdownSeconds_ = 30;
};

class RequestHubCommand : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    // The case of a notification name (0-58), or -1 when it is none of the 59.
    static int32_t CaseOf(const std::string& name);
};

// The scene's hooks into the hub: the gate shown or hidden (the scenery
// switch). The overlays and scene views of the other hooks are the hub's
// scene views'; their code derives from this class.
class RequestHubSceneHooks : public scene::IRequestHubHooks {
public:
    // The placed scenery's show flag; scene entity 50 (the gate) and the
    // named gate object shown or hidden; the walk to the gate scheduled
    // while periodic play runs.
    void ShowGate(bool shown) override;
    // The start overlay and the countdown ring, made on map entry.
    bool HubOverlayExists() const override;
    void CreateHubOverlay() override;
    bool HubCornerOverlayExists() const override;
    void CreateHubCornerOverlay() override;
    // The intro scene (AnimatedModelView) started.
    void ShowAnimatedModelView() override;
    // The scene-instance view: the instance views' model show started.
    void ShowSceneInstanceView() override;
};

// The start-up entries of the command and the proxy.
void RegisterRequestHub();
// Registers its test scenes (client --scene list names them).
void RegisterRequestHubScenes();
// The scene hooks and Module01's stage panel hooks (when none is installed).
void InstallRequestHubServices();

}  // namespace features
