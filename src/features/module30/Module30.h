// Module30: an entry's training on the upgrade family's entry list (track
// B): the list, activate, upgrade and show requests (the command, which
// also carries Module31's show request), the list, update and upgrade
// replies (the proxy), the window and its mediator.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "features/module30/Module30Names.h"
#include "features/module31/Module31EntryWindow.h"
#include "features/names/FeatureNames.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"

namespace framework {
class IConnection;
}
namespace net {
class MessageBase;
class Msg0816;
class Msg0818;
class Msg0823;
class Msg1132;
}  // namespace net

namespace features {

struct Module30Note {
    static constexpr framework::NotificationDef<> RequestList{"Module30Note.RequestList"};
    static constexpr framework::NotificationDef<int32_t> Activate{"Module30Note.Activate"};
    static constexpr framework::NotificationDef<std::vector<Module29EntryPtr>> EntryList{"Module30Note.EntryList"};
    static constexpr framework::NotificationDef<Module29EntryPtr> EntryUpdated{"Module30Note.EntryUpdated"};
    static constexpr framework::NotificationDef<Module29KeyTable> UpgradeResult{"Module30Note.UpgradeResult"};
};

class Module30Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = "Module30Proxy";
    Module30Proxy();
    void RequestList();
    void SendActivate(int32_t id);
    void SendUpgrade(const Module29KeyTable& table);
    void SendShow(const Module29KeyTable& table);
    void OnEntryList(const net::Msg0816& m);
    void OnEntryUpdate(const net::Msg0818& m);
    void OnUpgradeResult(const net::Msg0823& m);
    // The entry of a server record (track B: the view flag is clear).
    static Module29EntryPtr ToEntry(const net::Msg1132& m);

private:
    void SendOn(net::MessageBase& message);
    std::shared_ptr<framework::IConnection> connection_;
};

class Module30Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module30Proxy> proxy;
};

class Module30Window : public Module31EntryWindow {
public:
    Module30Window();
    ~Module30Window() override;

protected:
    void OnBuilt() override;
    void SendActivate(int32_t id) override;
    void ApplyResult(Module29UpgradeEntry& entry, const Module29KeyTable& table) override;
    const char* WindowName() const override { return names::kModule30WindowName; }
    const char* BackgroundText() const override { return names::kModule30BackgroundName; }
    const char* BackgroundTexture() const override { return names::kModule30BackgroundTexture; }
    const char* HintText() const override { return names::kModule30TextHint; }
    const char* UpgradeText() const override { return names::kModule30TextUpgrade; }
    void ApplyGates(const Module29UpgradeEntry& entry) override;
    const char* MediatorName() const override { return names::kModule30MediatorName; }
};

class Module30Mediator : public WindowMediator<Module30Window> {
public:
    static constexpr const char* NAME = names::kModule30MediatorName;
    explicit Module30Mediator(Module30Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

void RegisterModule30();
// Registers its test scenes (client --scene list names them).
void RegisterModule30Scenes();

}  // namespace features
