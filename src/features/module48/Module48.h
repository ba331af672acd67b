// Module48, the market: its proxy (eight requests, three replies with a body
// and five without), its command and the two mediators. The notifications,
// the entry record and the bodies are features/module48/Module48Data.h; the
// windows, pages and cells are Module48Windows.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/module48/Module48Data.h"
#include "features/module48/Module48Names.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"

namespace framework {
class IConnection;
class NetPacket;
}  // namespace framework
namespace net {
class Msg0076;
class Msg0081;
class Msg0090;
}  // namespace net

namespace features {

class Module48Window;
class Module48SecondWindow;

class Module48Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule48ProxyName;
    Module48Proxy();

    void Search(const Module48SearchBody& body);
    void Post(const Module48PostBody& body);
    // False (nothing sent) when the item id is no decimal 32-bit number.
    bool Buy(const Module48BuyBody& body);
    void RequestPostedPage(int32_t page);
    void Withdraw(int32_t entryId);
    void Repost(const Module48RepostBody& body);
    bool QueryPrice(const Module48PriceQueryBody& body);
    void SendCommand08();

    void OnMsg0076(const net::Msg0076& m);
    void OnMsg0081(const net::Msg0081& m);
    void OnMsg0090(const net::Msg0090& m);
    void OnAckA(const framework::NetPacket&);
    void OnAckB(const framework::NetPacket& packet);
    void OnAckC(const framework::NetPacket&);
    void OnAckD(const framework::NetPacket&);
    void OnAckE(const framework::NetPacket&);
    // The confirm of the shortfall dialog: Module20's window on its fifth page.
    static void OpenShortfallWindow();

private:
    std::shared_ptr<framework::IConnection> connection_;
};

class Module48Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module48Proxy> proxy;
};

class Module48Mediator : public WindowMediator<Module48Window> {
public:
    static constexpr const char* NAME = names::kModule48MediatorName;
    explicit Module48Mediator(Module48Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class Module48SecondMediator : public WindowMediator<Module48SecondWindow> {
public:
    static constexpr const char* NAME = names::kModule48SecondMediatorName;
    explicit Module48SecondMediator(Module48SecondWindow* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

// A decimal 32-bit number of a text (leading zeros allowed), or none.
std::optional<int32_t> Module48ParseId(const std::string& text);

void RegisterModule48();
// Registers its test scenes (client --scene list names them).
void RegisterModule48Scenes();

}  // namespace features
