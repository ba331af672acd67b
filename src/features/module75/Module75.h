// Module75: the own character's lists of other players. Its command turns
// the fifteen request notifications (features/module75/Module75Data.h) into
// requests of its proxy; the proxy sends them on the main connection, turns
// the ten replies into the own lists (Module75State) and announces each
// change; the mediator of Module75Window refreshes the window's pages.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/module75/Module75Data.h"
#include "features/module75/Module75Names.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"

namespace framework {
class IConnection;
class NetPacket;
}  // namespace framework
namespace net {
class Msg0053;
class Msg0066;
class Msg0067;
class Msg0068;
class Msg0069;
class Msg0078;
class Msg0743;
class Msg0746;
class Msg0881;
class Msg1020;
}  // namespace net

namespace features {

class Module75Window;

class Module75Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule75ProxyName;

    Module75Proxy();
    // Binds the reply handlers (once), while the facade holds the proxy.
    void OnRegister() override;

    // --- requests
    void QueryList1();
    void QueryList6();
    void QueryList3();
    void QueryList5();
    void QueryStatus();
    void RemoveFromList1(const std::vector<int64_t>* ids);
    void RemoveFromList3(const std::vector<int64_t>* ids);
    // Keeps the ids as the pending ids of list 1 or 3 and asks for their
    // removal; ids of none send an empty request.
    void RemoveFromList(const std::vector<int64_t>* ids, int32_t kind);
    // The ids of the body for the list of its kind; for list 1 an id already
    // there and the own id are left out with a notice. Nothing is sent
    // without an id left, or when the body holds no int32 kind.
    void AddToList(const Module75BodyTable& body);
    void SearchByName(const std::string* name);
    // Only the first id goes out; nothing without one.
    void Send0299(const std::vector<int64_t>* ids);
    void Send0295(int64_t id);
    void QueryTargetCost(int64_t id);
    void Send0880(int64_t id);
    void Send0880Zero();
    void Send0882();
    void QueryRecord(int64_t id);
    // The player confirmed the target action: sent when the own amount
    // covers its cost, otherwise the shortfall tip asks first.
    void ConfirmTarget();
    void SendTarget();

    // A record of the server as a list record; null for none.
    static Module75Record ToData(const net::Msg1020* record);

    // --- replies
    void OnList(const net::Msg0066& m);
    void OnMoved(const net::Msg0067& m);
    void OnRemoved(const framework::NetPacket& packet);
    void OnRecordUpdate(const net::Msg0068& m);
    void OnSearchResult(const net::Msg0069& m);
    void OnNotice(const net::Msg0053& m);
    void OnRecordDetail(const net::Msg0078& m);
    void OnTargetCost(const net::Msg0743& m);
    void OnTargetPrompt(const net::Msg0746& m);
    void OnStatus(const net::Msg0881& m);

    // The pending target action.
    int64_t targetId = 0;
    int32_t targetCost = 0;

private:
    int64_t OwnId() const;
    std::shared_ptr<framework::IConnection> connection_;
    bool listening_ = false;
};

class Module75Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    // The body as a decimal number: a boxed integer, or a text of one.
    static std::optional<int64_t> DecimalOf(const engine::Value& body);
};

class Module75Mediator : public WindowMediator<Module75Window> {
public:
    static constexpr const char* NAME = names::kModule75MediatorName;
    explicit Module75Mediator(Module75Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

void RegisterModule75();
// Registers its test scenes (client --scene list names them).
void RegisterModule75Scenes();

}  // namespace features
