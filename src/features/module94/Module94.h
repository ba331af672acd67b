// Module94, the quests: its notifications, its command (fifteen request
// notifications to the proxy) and its proxy (the quest requests, and the
// quest replies into Module94Registry and the views). The data are
// features/module94/Module94Data.h; the views are QuestViews.h and
// GuideTalkWindow.h.
//
//   Send(AppFacade::Instance(), Module94Note::kAccept, engine::Value(100100004));
//
// A request notification's body is the int (or its text); the completion's
// may also be a list of two ints (quest id, choice).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "features/module94/Module94Data.h"
#include "features/module94/Module94Names.h"
#include "features/names/MainScreenNames.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"

namespace framework {
class IConnection;
class NetPacket;
}  // namespace framework
namespace net {
class MessageBase;
class Msg0047;
class Msg0048;
class Msg0049;
class Msg0425;
class Msg0438;
class Msg0484;
class Msg0487;
class Msg0498;
class Msg0656;
class Msg0657;
class Msg0700;
class Msg1014;
}  // namespace net

namespace features {

struct Module94Note {
    // The command's fifteen names, by index (0 is the quest-changed note).
    static constexpr const char* kListRequest = "Module94Note.ListRequest";  // 1
    static constexpr const char* kNpcQuests = "Module94Note.NpcQuests";      // 2
    static constexpr const char* kAccept = "Module94Note.Accept";            // 3
    static constexpr const char* kRequest43 = "Module94Note.Request43";      // 4
    static constexpr const char* kComplete = "Module94Note.Complete";        // 5
    static constexpr const char* kRequest46 = "Module94Note.Request46";      // 6
    static constexpr const char* kTalkDone = "Module94Note.TalkDone";        // 7
    static constexpr const char* kRequest341 = "Module94Note.Request341";    // 8
    static constexpr const char* kRequest344 = "Module94Note.Request344";    // 9
    static constexpr const char* kRequest347 = "Module94Note.Request347";    // 10
    static constexpr const char* kRequest343 = "Module94Note.Request343";    // 11
    static constexpr const char* kRequest698 = "Module94Note.Request698";    // 12
    static constexpr const char* kRequest346 = "Module94Note.Request346";    // 13
    static constexpr const char* kRequest349 = "Module94Note.Request349";    // 14
    // The intro scene's choice (1, 2, or 3 for the prize reel's spin); the
    // scene asks for the answer with the completion of the intro quest and
    // the choice (kComplete with the list of the two).
    static constexpr const char* kChoice = "Module94Note.Choice";
    static constexpr framework::NotificationDef<Module96Node> Changed{"Module94Note.Changed"};  // 0
    // The full list arrived (the records, in the server's order).
    static constexpr framework::NotificationDef<std::vector<QuestRecordPtr>> QuestList{"Module94Note.QuestList"};
    // The quests an NPC offers (possibly none).
    static constexpr framework::NotificationDef<std::vector<QuestRecordPtr>> Offered{"Module94Note.Offered"};
    static constexpr framework::NotificationDef<int32_t> Value438{"Module94Note.Value438"};
    static constexpr framework::NotificationDef<> SignalA{"Module94Note.SignalA"};
    static constexpr framework::NotificationDef<> SignalB{"Module94Note.SignalB"};
    static constexpr framework::NotificationDef<> RewardDone{"Module94Note.RewardDone"};
    // The quest list row's automatic action (the quest's value).
    static constexpr framework::NotificationDef<int32_t> AutoAction{"Module94Note.AutoAction"};
    // The main window's data (to its mediator), and its ask to request them again.
    static constexpr framework::NotificationDef<std::shared_ptr<net::Msg0657>> MainPanel{names::kModule94MainPanelNote};
    static constexpr framework::NotificationDef<> MainRefresh{names::kModule94MainRefreshNote};
    // The task window's list (to its mediator).
    static constexpr framework::NotificationDef<std::shared_ptr<net::Msg0700>> TaskList{names::kModule94TaskListNote};

    static const std::vector<std::string>& CommandNames();
};

// The views the replies reach that live elsewhere (the effect views, the
// talk window); each may be absent.
class IQuestViews {
public:
    static constexpr const char* kServiceName = "features::IQuestViews";
    virtual ~IQuestViews() = default;
    virtual void StartCountdown(int32_t count) = 0;
    virtual void PlayItem(const net::Msg1014& item) = 0;
    virtual void CloseChoice(bool choice) = 0;
    virtual void FlyRewards(bool fly) = 0;
};

class Module94Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = "Module94Proxy";

    Module94Proxy();

    void RequestQuestList();
    void SendMsg0045(int32_t npcId);
    void SendMsg0042(int32_t questId);
    void SendMsg0043(int32_t questId);
    void SendMsg0044(int32_t questId, int32_t choice);
    void SendMsg0046(int32_t questId);
    void SendMsg0358(int32_t questId);
    void Request11400341();
    void Request11400344();
    void Request11400347();
    void Request11400343();
    void SendMsg0698(int32_t questId);
    void Request11400346();
    void Request11400349();
    void SendText(const std::string& text);
    void SendValueA(int32_t value);
    void Request11400333();
    void Request11400338();
    void SendValueB(int32_t value);
    void Request11400340();
    void Request11400342();

    void OnQuestList(const net::Msg0047& m);
    void OnSignalA(const framework::NetPacket& packet);
    void OnSignalB(const framework::NetPacket& packet);
    void OnRewardResult(const framework::NetPacket& packet);
    void OnNpcQuestList(const net::Msg0048& m);
    void OnGuideStep(const net::Msg0425& m);
    void OnCountdown(const net::Msg0484& m, const framework::NetPacket& packet);
    void OnItemResult(const net::Msg0487& m, const framework::NetPacket& packet);
    void OnQuestChangeFull(const net::Msg0049& m);
    void OnMsg0438(const net::Msg0438& m);
    void OnQuestChange(const net::Msg0498& m);
    // The module's state, the main window's data and the task list: each
    // leads first to the journey Module26's entry asked for, when it did.
    void OnStateChange(const net::Msg0656& m);
    void OnPanelData(const net::Msg0657& m);
    void OnTaskData(const net::Msg0700& m);
    void OnPanelClosed(const framework::NetPacket& packet);
    void OnFollowUpA(const framework::NetPacket& packet);
    void OnFollowUpB(const framework::NetPacket& packet);
    void OnReport(const framework::NetPacket& packet);

    // The map and the two places the pending journey leads to.
    static constexpr int32_t kTravelMap = 10400;
    static constexpr int32_t kStateTravelX = 2170, kStateTravelY = 4890;
    static constexpr int32_t kTaskTravelX = 1880, kTaskTravelY = 5222;

private:
    // Travels to (x, y) on the map unless the local player is held; true
    // when the journey started.
    static bool TravelUnlessHeld(int32_t x, int32_t y);
    void SendOn(net::MessageBase& message);
    void SendCommand(int32_t id);
    std::shared_ptr<framework::IConnection> connection_;
};

class Module94Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    // The int of a request body: a boxed int, or a text that is one.
    static std::optional<int32_t> IntOf(const engine::Value& body);
};

void RegisterModule94();
// Registers its test scenes (client --scene list names them).
void RegisterModule94Scenes();

}  // namespace features
