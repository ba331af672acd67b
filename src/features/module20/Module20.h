// Module20, the shop: its proxy (the list, gift, purchase and use requests,
// the list reply, the two result-only replies and the Module73 reply), its
// command and its registration. The data other modules use are
// features/module20/Module20Data.h; the windows are Module20Windows.h.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Value.h"
#include "features/module20/Module20Data.h"
#include "framework/mvc/Facade.h"

namespace framework {
class IConnection;
}
namespace net {
class MessageBase;
class Msg0188;
}  // namespace net

namespace features {

class Module20Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = "Module20Proxy";

    Module20Proxy();

    void RequestList(int32_t kind);
    void SendMsg0189(const Module20Order& order);
    void SendMsg0191(const Module20Order& order);
    void SendMsg0455(int32_t itemId);

    // The list reply's groups as the window keeps them: each group's entries
    // sorted by index; a kind that comes twice drops the reply (none).
    static std::shared_ptr<Module20ListData> BuildListData(const net::Msg0188& m);

    void OnListReply(const engine::Value& packet);
    void OnReplyA(const engine::Value& packet);
    void OnReplyB(const engine::Value& packet);
    void OnMsg0456(const engine::Value& packet);

private:
    void SendOn(net::MessageBase& message);
    std::shared_ptr<framework::IConnection> connection_;
};

class Module20Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;

    std::shared_ptr<Module20Proxy> proxy;
};

void RegisterModule20();
// Registers its test scenes (client --scene list names them).
void RegisterModule20Scenes();

}  // namespace features
