// Module49: a state of 28 counters with one action, a list of entries to
// choose at a cost and an info pop-up. Its notifications, its proxy (five
// requests, five replies, each reply forwarded unchanged), its command and
// the mediator of its main window. The windows are Module49Window.h; the
// count picker that the chat opens is Module49CountWindow.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/module49/Module49Names.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"

namespace framework {
class IConnection;
class NetPacket;
}  // namespace framework
namespace net {
class MessageBase;
class Msg0658;
class Msg0659;
class Msg0660;
class Msg0661;
class Msg0663;
}  // namespace net

namespace features {

class Module49Window;

struct Module49Note {
    // --- requests (Module49Command)
    static constexpr framework::NotificationDef<> RequestState{names::kModule49RequestStateNote};
    static constexpr framework::NotificationDef<> RequestAction{names::kModule49RequestActionNote};
    static constexpr framework::NotificationDef<> RequestList{names::kModule49RequestListNote};
    static constexpr framework::NotificationDef<> RequestListAction{names::kModule49RequestListActionNote};
    // The entry id.
    static constexpr framework::NotificationDef<int32_t> ChooseEntry{names::kModule49ChooseEntryNote};
    // --- replies (Module49Mediator), the decoded messages
    static constexpr framework::NotificationDef<std::shared_ptr<net::Msg0658>> StateReceived{
        names::kModule49StateReceivedNote};
    static constexpr framework::NotificationDef<std::shared_ptr<net::Msg0659>> ActionResult{
        names::kModule49ActionResultNote};
    static constexpr framework::NotificationDef<std::shared_ptr<net::Msg0661>> ListReceived{
        names::kModule49ListReceivedNote};
    static constexpr framework::NotificationDef<std::shared_ptr<net::Msg0660>> ListActionResult{
        names::kModule49ListActionResultNote};
    static constexpr framework::NotificationDef<std::shared_ptr<net::Msg0663>> EntryResult{
        names::kModule49EntryResultNote};
};

class Module49Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule49ProxyName;

    Module49Proxy();

    void RequestState();
    void RequestAction();
    void RequestList();
    void RequestListAction();
    void RequestEntry(int32_t entryId);

    // Each reply (code 0) goes on decoded, as the body of its notification.
    void OnState(const framework::NetPacket& packet);
    void OnActionResult(const framework::NetPacket& packet);
    void OnList(const framework::NetPacket& packet);
    void OnListActionResult(const framework::NetPacket& packet);
    void OnEntryResult(const framework::NetPacket& packet);

private:
    void SendCommand(int32_t id);
    std::shared_ptr<framework::IConnection> connection_;
};

class Module49Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module49Proxy> proxy;
};

// The main window's mediator; the list replies go to the list window's
// singleton.
class Module49Mediator : public WindowMediator<Module49Window> {
public:
    static constexpr const char* NAME = names::kModule49MediatorName;
    explicit Module49Mediator(Module49Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

void RegisterModule49();
// Registers its test scenes (client --scene list names them).
void RegisterModule49Scenes();
// The count picker service (Module49's count window) for the chat.
void InstallModule49Services();

}  // namespace features
