// Module93, the own character's skills: its notifications, the proxy that
// sends the skill requests and turns the three skill replies into
// Module93Data, and the command that maps the module's requests onto the
// proxy. The shared state lives in features/module93/Module93Data.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/items/ItemRecords.h"
#include "features/module93/Module93Names.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Mvc.h"
#include "framework/mvc/Notifications.h"
#include "scene/main/MainSceneNames.h"

namespace net {
class MessageBase;
class Msg0153;
class Msg0155;
class Msg0665;
}  // namespace net

namespace framework {
class IConnection;
}

namespace features {

struct Module93Note {
    // Requests, turned by the command into server requests.
    static constexpr framework::NotificationDef<> RequestSkills{scene::mainnames::kSkillListRequest};
    static constexpr framework::NotificationDef<BodyTable> SetSlot{names::kModule93SetSlotNote};
    static constexpr framework::NotificationDef<BodyTable> SwapSlots{names::kModule93SwapSlotsNote};
    static constexpr framework::NotificationDef<int32_t> Upgrade{names::kModule93UpgradeNote};
    // Reports of the replies and of the data, for the skill window.
    static constexpr framework::NotificationDef<> SkillListUpdated{names::kModule93SkillListNote};
    static constexpr framework::NotificationDef<> SlotsUpdated{names::kModule93SlotsNote};
    static constexpr framework::NotificationDef<int32_t> SkillLevelChanged{names::kModule93SkillLevelNote};
    static constexpr framework::NotificationDef<int32_t> SkillChanged{names::kModule93SkillChangedNote};
    static constexpr framework::NotificationDef<int32_t> SkillSelected{names::kModule93SkillSelectedNote};
};

class Module93Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = "Module93Proxy";

    Module93Proxy();
    // Binds the reply handlers once the facade holds the proxy.
    void OnRegister() override;

    void RequestSkills();
    // The bodies are those Module93Data::SetSlot and SwapSlots post; a body
    // without its keys throws std::invalid_argument and sends nothing.
    void SendSetSlot(const BodyTable& body);
    void SendSwapSlots(const BodyTable& body);
    void SendUpgrade(int32_t skillId);
    void SendValue(int32_t value);

    void OnSkillList(const net::Msg0153& m);
    void OnSlotList(const net::Msg0155& m);
    void OnSkillLevel(const net::Msg0665& m);

    // The id of the first entry, among the reply's skill ids, that is not
    // known, is of kind 2 and arrives while at least five skills are
    // known; 0 when there is none.
    static int32_t NewlyLearnedKind2(const std::vector<int32_t>& replyIds);

private:
    void SendOn(net::MessageBase& message);
    std::shared_ptr<framework::IConnection> connection_;
    bool listening_ = false;
};

class Module93Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;

    std::shared_ptr<Module93Proxy> proxy;
};

// The command under its four names, the proxy, the windows.
void RegisterModule93();
// Registers its test scenes (client --scene list names them).
void RegisterModule93Scenes();
// The target button's view of the scene.
void InstallModule93Services();
// The automatic play's action book (part of InstallModule93Services).
void InstallModule93ActionBook();

}  // namespace features
