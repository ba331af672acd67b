// Module84: an entry advanced level by level, ten levels to a stage, each
// stage with a model to browse and display, and a reward with a claim
// counter. The command turns four request notifications into requests, the
// proxy turns four replies into notifications, and the mediator hands them
// to Module84Window. What other subsystems read is in
// features/module84/Module84Data.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/items/ItemRecords.h"
#include "features/module84/Module84Names.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"

namespace framework {
class IConnection;
}
namespace net {
class Msg0904;
class Msg0906;
class Msg0908;
class Msg1002;
class Msg1140;
}  // namespace net

namespace features {

class Module84Window;

struct Module84Note {
    static constexpr framework::NotificationDef<> InfoRequest{"Module84.InfoRequest"};
    // {kModule84EntryIdKey int32, kModule84UseCurrencyKey bool}
    static constexpr framework::NotificationDef<BodyTable> AdvanceRequest{"Module84.AdvanceRequest"};
    // {kModule84EntryIdKey int32, kModule84ApplyFlagKey bool, kModule84StageKey int32}
    static constexpr framework::NotificationDef<BodyTable> StageChoiceRequest{"Module84.StageChoiceRequest"};
    static constexpr framework::NotificationDef<> RewardRequest{"Module84.RewardRequest"};
    static constexpr framework::NotificationDef<std::shared_ptr<net::Msg0904>> InfoReceived{"Module84.InfoReceived"};
    static constexpr framework::NotificationDef<std::shared_ptr<net::Msg1140>> EntryUpdated{"Module84.EntryUpdated"};
    static constexpr framework::NotificationDef<int32_t> StageApplied{"Module84.StageApplied"};
    static constexpr framework::NotificationDef<int32_t> RewardCountUpdated{"Module84.RewardCountUpdated"};
};

class Module84Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule84ProxyName;

    Module84Proxy();
    void OnRegister() override;

    void RequestInfo();
    // False (nothing sent) when a key is missing or holds another type.
    bool SendAdvance(const BodyTable& body);
    bool SendStageChoice(const BodyTable& body);
    void RequestReward();

    void OnInfo(const net::Msg0904& m);
    void OnEntryUpdate(const net::Msg0906& m);
    void OnStageApplied(const net::Msg0908& m);
    void OnRewardCount(const net::Msg1002& m);

private:
    std::shared_ptr<framework::IConnection> connection_;
    bool listening_ = false;
};

class Module84Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module84Proxy> proxy;
};

class Module84Mediator : public WindowMediator<Module84Window> {
public:
    static constexpr const char* NAME = names::kModule84MediatorName;
    explicit Module84Mediator(Module84Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

void RegisterModule84();
// Registers its test scenes (client --scene list names them).
void RegisterModule84Scenes();

}  // namespace features
