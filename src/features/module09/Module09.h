// Module09, the item feature that shares Module08's module digits: its
// proxy (five body-less requests, four messages; the list, the two record
// replies and the counter), its command (nine request notifications), and
// the records window of Module08's feature that its proxy fills
// (Module08TabbedWindow, in Module08Records.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "features/module09/Module09Data.h"
#include "features/module09/Module09Names.h"
#include "framework/mvc/Facade.h"

namespace framework {
class IConnection;
}
namespace net {
class MessageBase;
class Msg0755;
class Msg0756;
class Msg0757;
class Msg0774;
}  // namespace net

namespace features {

// The item table's id as the general number conversion reads it: a number,
// or a decimal text; missing (or empty) is 0. Anything else throws
// std::invalid_argument.
int32_t ItemTableId(const BodyTable& table);

class Module09Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule09ProxyName;

    Module09Proxy();

    void RequestState() { SendCommand(names::kModule09StateCommand); }
    void SendChoice(int32_t value);
    void RequestAction() { SendCommand(names::kModule09ActionCommand); }
    void SendItemRequestA(const BodyTable& table);
    void SendItemRequestB(const BodyTable& table);
    void SelectRecord(int64_t recordId);
    void RequestRecords() { SendCommand(names::kModule09RecordsCommand); }
    void NotifyWindowOpened() { SendCommand(names::kModule09OpenedCommand); }
    void NotifyWindowClosed() { SendCommand(names::kModule09ClosedCommand); }

    void OnList(const engine::Value& packet);
    void OnRecordsA(const net::Msg0756& m);
    void OnCounter(const net::Msg0774& m);
    void OnRecordsB(const net::Msg0757& m);

private:
    void SendCommand(int32_t commandId);
    void Send(net::MessageBase& message);
    std::shared_ptr<framework::IConnection> connection_;
};

class Module09Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
};

// The command under its nine names and the proxy; the records window's
// class.
void RegisterModule09();
// Registers its test scenes (client --scene list names them).
void RegisterModule09Scenes();

}  // namespace features
