// Module51, the catch game played in rounds: its notifications, its proxy
// (six requests, six replies that fill Module51Data), its command and the
// mediators of its window and its list window. The game's views are
// Module51Game.h, the windows Module51Window.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "features/module51/Module51Data.h"
#include "features/module51/Module51Names.h"
#include "features/names/FeatureNames.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"

namespace framework {
class IConnection;
class NetPacket;
}  // namespace framework
namespace net {
class Msg0286;
class Msg0287;
class Msg0289;
class Msg0290;
class Msg0292;
class Msg0534;
}  // namespace net

namespace features {

class Module51Window;
class Module51ListWindow;

struct Module51Note {
    // --- requests (Module51Command)
    // The chosen option, 1-3.
    static constexpr framework::NotificationDef<int32_t> ChooseOption{names::kModule51ChooseOptionNote};
    static constexpr framework::NotificationDef<> StartRound{names::kModule51StartRoundNote};
    static constexpr framework::NotificationDef<Module51ItemPtr> ReportItem{names::kModule51ReportItemNote};
    // 0 after the last round, 1 when the player leaves a running game.
    static constexpr framework::NotificationDef<int32_t> EndGame{names::kModule51EndGameNote};
    static constexpr framework::NotificationDef<> RequestList{names::kModule51RequestListNote};
    // --- from the proxy
    static constexpr framework::NotificationDef<> ShowGame{names::kModule51ShowGameNote};
    static constexpr framework::NotificationDef<> Refresh{names::kModule51RefreshNote};
    static constexpr framework::NotificationDef<Module51Items> RoundItems{names::kModule51RoundItemsNote};
    static constexpr framework::NotificationDef<Module51List> ShowList{names::kModule51ShowListNote};
    // --- from the game's views
    static constexpr framework::NotificationDef<int32_t> OptionSelected{names::kModule51OptionSelectedNote};
    static constexpr framework::NotificationDef<engine::Vector3> StunItemLanded{names::kModule51StunItemLandedNote};
    static constexpr framework::NotificationDef<engine::Vector3> SplashItemAt{names::kModule51SplashItemAtNote};
    static constexpr framework::NotificationDef<> StunItemCaught{names::kModule51StunItemCaughtNote};
    static constexpr framework::NotificationDef<engine::Vector3> StunItemCaughtAt{names::kModule51StunItemCaughtAtNote};
};

class Module51Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule51ProxyName;

    Module51Proxy();

    void RequestChoose(int32_t option);
    void RequestStart();
    void ReportItem(const Module51ItemData& item);
    void RequestInfo();
    void RequestEnd(int32_t value);
    void RequestList();

    void OnKindTable(const net::Msg0286& m);
    void OnRoundItems(const net::Msg0287& m);
    void OnProgress(const net::Msg0289& m);
    void OnInfo(const framework::NetPacket& packet);
    void OnResult(const net::Msg0292& m);
    void OnListReply(const net::Msg0534& m);

private:
    void SendCommand(int32_t id);
    std::shared_ptr<framework::IConnection> connection_;
};

class Module51Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
};

class Module51Mediator : public WindowMediator<Module51Window> {
public:
    static constexpr const char* NAME = names::kModule51MediatorName;
    explicit Module51Mediator(Module51Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class Module51ListMediator : public WindowMediator<Module51ListWindow> {
public:
    static constexpr const char* NAME = names::kModule51ListMediatorName;
    explicit Module51ListMediator(Module51ListWindow* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

void RegisterModule51();
// Registers its test scenes (client --scene list names them).
void RegisterModule51Scenes();
// The number popups' pool (Module51Data.ReturnNumber) for the sprite numbers.
void InstallModule51Services();

}  // namespace features
