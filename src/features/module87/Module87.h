// Module87, the ring draw: its command turns the window's six requests into
// messages, its proxy fills Module87Data from the state and draw replies and
// passes the batch reply on, and its mediator carries the notifications to
// Module87Window.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/module87/Module87Names.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"

namespace framework {
class IConnection;
class NetPacket;
}  // namespace framework
namespace net {
class Msg0612;
class Msg0647;
}  // namespace net

namespace features {

class Module87Window;

// The request bodies: a count (or batch size, or result id) and the board.
struct Module87Request {
    int32_t value = 0;
    int32_t boardId = 0;
};

struct Module87Note {
    static constexpr framework::NotificationDef<int32_t> StateRequest{names::kModule87StateRequestNote};
    static constexpr framework::NotificationDef<Module87Request> DrawRequest{names::kModule87DrawRequestNote};
    static constexpr framework::NotificationDef<Module87Request> ResultShown{names::kModule87ResultShownNote};
    static constexpr framework::NotificationDef<> OpenRequest{names::kModule87OpenRequestNote};
    static constexpr framework::NotificationDef<> CloseRequest{names::kModule87CloseRequestNote};
    static constexpr framework::NotificationDef<Module87Request> BatchDrawRequest{names::kModule87BatchDrawRequestNote};
    static constexpr framework::NotificationDef<> StateChanged{names::kModule87StateChangedNote};
    static constexpr framework::NotificationDef<> DrawResult{names::kModule87DrawResultNote};
    static constexpr framework::NotificationDef<std::shared_ptr<net::Msg0647>> BatchResult{
        names::kModule87BatchResultNote};
    static constexpr framework::NotificationDef<> Unused{names::kModule87UnusedNote};
};

class Module87Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule87ProxyName;

    Module87Proxy();
    void OnRegister() override;

    void RequestState(int32_t boardId);
    void RequestDraw(const Module87Request& body);
    void SendResultShown(const Module87Request& body);
    void RequestBatchDraw(const Module87Request& body);
    void SendOpen();
    void SendClose();

    void OnState(const framework::NetPacket& packet);
    void OnDrawResult(const framework::NetPacket& packet);
    void OnBatchResult(const framework::NetPacket& packet);
    void OnIgnored(const framework::NetPacket&) {}

private:
    std::shared_ptr<framework::IConnection> connection_;
    bool listening_ = false;
};

class Module87Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
};

class Module87Mediator : public WindowMediator<Module87Window> {
public:
    static constexpr const char* NAME = names::kModule87MediatorName;
    explicit Module87Mediator(Module87Window* window);
    Module87Window* GetView() const;
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

// The ring runs of the draw animations: the ring indexes the highlight
// visits, from the pawn's cell on. A single draw runs two laps and stops on
// the landing cell; a batch runs one lap.
std::vector<int32_t> Module87SingleRun(int32_t currentCell, int32_t landingCell);
std::vector<int32_t> Module87BatchRun(int32_t currentCell);

void RegisterModule87();
// Registers its test scenes (client --scene list names them).
void RegisterModule87Scenes();

}  // namespace features
