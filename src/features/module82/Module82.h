// Module82, the main screen's HUD: its proxy (the seven requests the
// command sends and the replies the server pushes after login: the switch
// block, the id flags, the start state, the status list that locks the
// skill buttons, the ready reply and the flag reply), its command and the
// mediator that routes the HUD notifications to the controller
// (Module82Controller.h). Its chosen names are in features/names/FeatureNames.h.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "features/module82/Module82Names.h"
#include "features/module82/Module82Notes.h"
#include "framework/mvc/Facade.h"

namespace net {
class MessageBase;
class Msg0392;
class Msg0393;
class Msg0400;
class Msg0422;
class Msg0471;
class Msg0510;
class Msg0525;
class Msg0549;
class Msg0593;
class Msg1003;
class Msg0603;
class Msg0634;
}  // namespace net

namespace framework {
class IConnection;
class NetPacket;
}  // namespace framework

namespace features {

class IGuideWorld;
class Module82Controller;

// The proxy's shared state: the last flag reply and the statuses (the skill
// lock is the skill data's block). Kept for the run; ResetForTests clears it.
struct Module82State {
    static inline bool Flag1003 = false;
    static inline std::vector<StatusEntry> Statuses;
    static void ResetForTests();
};

class Module82Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule82ProxyName;
    // Feature ids that are never sent to the server.
    static bool IsUnsentFeatureId(int32_t id) { return id == 1038 || id == 1039 || id == 1045; }

    Module82Proxy();

    void RequestFollowUp();
    void SendFeatureId(int32_t id);
    void RequestMenuRelease();
    void RequestMenuState();
    void RequestLoadStep();
    void RequestSceneStartA();
    void RequestSceneStartB();

    void OnResultOnly(const engine::Value& packet);
    void OnFlagSet(const net::Msg0392& m);
    void OnFlagsSet(const net::Msg0393& m);
    void OnFlagCleared(const net::Msg0400& m);
    void OnStartState(const net::Msg0471& m);
    void OnStartCleared(const framework::NetPacket& packet);
    // The skill lock is lifted before the list is read: an unreadable list
    // leaves the buttons usable.
    void OnStatusList(const engine::Value& packet);
    // Module06's state into its data, then its two notifications.
    void OnModule06State(const net::Msg0525& m);
    // Module05's task states: the old ones go first (also when the list
    // does not read), the new ones follow in display order.
    void OnModule05List(const engine::Value& packet);
    void OnSwitchReply(const net::Msg0549& m);
    void OnReadyReply(const framework::NetPacket& packet);
    // The guide features open through the guide session; the first reply
    // is told once.
    void OnGuideFeatures(const net::Msg0422& m);
    void OnEntrySwitch(const net::Msg0593& m);
    void OnFlagReply(const net::Msg1003& m);
    // The settings reply: 2 marks the settings entry of the main screen.
    void OnSettingReply(const net::Msg0603& m);
    // The entry state: its first two values go out in a table; the third is
    // Module40's entry id while the second is not 0 (else none, -1).
    void OnTripleReply(const net::Msg0634& m);

private:
    void SendOn(net::MessageBase& message);
    void SendCommand(int32_t id);
    std::shared_ptr<framework::IConnection> connection_;
    bool firstGuideReply_ = true;
};

class Module82Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
};

class Module82Mediator : public framework::Mediator {
public:
    static constexpr const char* NAME = names::kModule82MediatorName;

    explicit Module82Mediator(Module82Controller* controller);
    Module82Controller* GetController() const { return controller_; }
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;

    // A text-bool body: "True" or "False" in any letter case with blanks
    // around, or a boxed bool; none otherwise.
    static std::optional<bool> TextBool(const engine::Value& body);

private:
    Module82Controller* controller_;
};

// The command under its seven names and the proxy in its start-up slot.
void RegisterModule82();
// Registers its test scenes (client --scene list names them).
void RegisterModule82Scenes();
// The main scene's hooks the HUD answers: the controller made at the
// scene's start, the map entry's hide and layout calls, the main-screen
// layout flag, the parent of the next-feature hint and the shown flag; and
// what the features around it ask of the main screen (Module82Services.cpp).
// The own character's gauges as the player frame shows them.
class IOwnGauges;
IOwnGauges& Module82OwnGauges();
void InstallModule82Services();
// The guide's world in the running game (one instance for the run).
IGuideWorld& GameGuideWorld();
// Whether the map panels exist (the request hub's stats panel waits for
// them).
bool HubMapPanelsExist();
// The name entry window for a feature jump's entry (its kind text and id),
// the entry list's window toggled away while it is open.
void OpenTextEntryWindow(const std::string& kind, int32_t id, const std::string& sourceWindow);

}  // namespace features
