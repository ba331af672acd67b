// Module28, two collections of entries with previews, models, levels and
// upgrades: its notifications, its proxy (the switch, the two choices, the
// two state requests and six replies), its command and the mediators of its
// two windows. The class-wide state is features/module28/Module28State.h; the
// windows are Module28Windows.h (first collection) and Module28Second.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "features/module28/Module28Names.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"

namespace framework {
class IConnection;
}
namespace net {
class MessageBase;
class Msg0959;
class Msg0960;
class Msg0979;
class Msg0980;
class Msg0981;
}  // namespace net

namespace features {

class Module28MainWindow;
class Module28SecondWindow;

struct Module28Note {
    // Requests (the command's five cases, in this order).
    static constexpr framework::NotificationDef<bool> SetSwitch{"MODULE28_SET_SWITCH"};
    static constexpr framework::NotificationDef<int32_t> ChooseSecond{"MODULE28_CHOOSE_SECOND"};
    static constexpr framework::NotificationDef<int32_t> ChooseFirst{"MODULE28_CHOOSE_FIRST"};
    static constexpr framework::NotificationDef<> RequestSecond{"MODULE28_REQUEST_SECOND"};
    static constexpr framework::NotificationDef<> RequestFirst{"MODULE28_REQUEST_FIRST"};
    // Replies.
    static constexpr framework::NotificationDef<int32_t> SecondChoice{"MODULE28_SECOND_CHOICE"};
    static constexpr framework::NotificationDef<int32_t> FirstChoice{"MODULE28_FIRST_CHOICE"};
    static constexpr framework::NotificationDef<std::shared_ptr<net::Msg0959>> SecondState{"MODULE28_SECOND_STATE"};
    static constexpr framework::NotificationDef<std::shared_ptr<net::Msg0960>> FirstList{"MODULE28_FIRST_LIST"};
    // A tile asks the main window to preview its entry.
    static constexpr framework::NotificationDef<int32_t> SelectEntry{"MODULE28_SELECT_ENTRY"};
    // The main window or the model viewer closed.
    static constexpr framework::NotificationDef<> ViewClosed{"MODULE28_VIEW_CLOSED"};
};

class Module28Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule28ProxyName;

    Module28Proxy();

    void SendSwitch(bool value);
    void SendSecondChoice(int32_t id);
    void SendFirstChoice(int32_t id);
    void RequestSecondState();
    void RequestFirstList();

    void OnAck(const engine::Value& packet);
    void OnSecondChoiceReply(const net::Msg0980& m);
    void OnFirstChoiceReply(const net::Msg0981& m);
    void OnSecondStateReply(const net::Msg0959& m);
    void OnFirstListReply(const net::Msg0960& m);
    void OnOpenReply(const net::Msg0979& m);

private:
    void SendOn(net::MessageBase& message);
    void SendCommand(int32_t id);
    std::shared_ptr<framework::IConnection> connection_;
};

class Module28Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;

    std::shared_ptr<Module28Proxy> proxy;
};

class Module28Mediator : public WindowMediator<Module28MainWindow> {
public:
    static constexpr const char* NAME = names::kModule28MediatorName;

    explicit Module28Mediator(Module28MainWindow* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class Module28SecondMediator : public WindowMediator<Module28SecondWindow> {
public:
    static constexpr const char* NAME = names::kModule28SecondMediatorName;

    explicit Module28SecondMediator(Module28SecondWindow* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

void RegisterModule28();
// Registers its test scenes (client --scene list names them).
void RegisterModule28Scenes();

}  // namespace features
