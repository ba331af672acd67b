// Module86, the timed reward ladder: the player's tiers, the tier reached,
// the seconds until it may be claimed and its state come from the server;
// the claim moves the player on. Its command turns the window's two
// requests into body-less commands, its proxy turns the three replies into
// notifications, its mediator hands them to Module86Window, and
// Module86Table keeps the tier table.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/module86/Module86Names.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"
#include "framework/resources/Json.h"

namespace framework {
class IConnection;
class NetPacket;
}  // namespace framework
namespace net {
class Msg0248;
class Msg0249;
}  // namespace net

namespace features {

class Module86Window;

// The player's place on the ladder (the state reply).
struct Module86State {
    std::vector<int32_t> ids;  // the tier ids, in order
    int32_t seconds = 0;       // left on the current tier
    int32_t index = 0;         // of the current tier in ids
    int32_t state = 0;         // 1: waiting or claimable; other values: no claim open
    bool operator==(const Module86State&) const = default;
};

// A time update: a value the server sends along, and the new seconds left.
struct Module86Time {
    int32_t value = 0;
    int32_t seconds = 0;
};

struct Module86Note {
    static constexpr framework::NotificationDef<> StateRequest{names::kModule86StateRequestNote};
    static constexpr framework::NotificationDef<> ClaimRequest{names::kModule86ClaimRequestNote};
    static constexpr framework::NotificationDef<Module86State> State{names::kModule86StateNote};
    static constexpr framework::NotificationDef<Module86Time> Time{names::kModule86TimeNote};
    static constexpr framework::NotificationDef<> Claimed{names::kModule86ClaimedNote};
};

class Module86Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule86ProxyName;

    Module86Proxy();
    void OnRegister() override;

    void RequestState();
    void RequestClaim();

    void OnClaimReply(const framework::NetPacket& packet);
    void OnStateReply(const net::Msg0248& m);
    void OnTimeReply(const net::Msg0249& m);

private:
    std::shared_ptr<framework::IConnection> connection_;
    bool listening_ = false;
};

class Module86Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module86Proxy> proxy;
};

class Module86Mediator : public WindowMediator<Module86Window> {
public:
    static constexpr const char* NAME = names::kModule86MediatorName;
    explicit Module86Mediator(Module86Window* window);
    Module86Window* GetWindow() const;
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

// The tier table, fetched from the configuration tables on first use and
// kept once it is an object.
class Module86Table {
public:
    static const framework::JsonValue* Get();
    static void ResetForTests();
};

void RegisterModule86();
// Registers its test scenes (client --scene list names them).
void RegisterModule86Scenes();

}  // namespace features
