// Module32, a live status record and a server list shown page by page: its
// notifications, its proxy (three command requests, the page request and
// five replies), its command and the list window's mediator. The status
// panel, the list window and its row are Module32Views.h. The module keeps
// no data between replies: each goes at once to the live panel, to the
// list window (as a list-page key table) or to a notice.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "features/module32/Module32Names.h"
#include "features/notes/SharedNotes.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"

namespace framework {
class IConnection;
}
namespace net {
class MessageBase;
class Msg0623;
class Msg0624;
class Msg0625;
class Msg0627;
}  // namespace net

namespace features {

class Module32Window;

// The list-page key table: the own value (int32_t) under kModule32OwnValueKey,
// the page's entries (Module32Entries) under kModule32EntriesKey.
using Module32KeyTable = std::map<std::string, engine::Value>;

struct Module32Note {
    // Requests (the command's four cases, in this order).
    static constexpr framework::NotificationDef<> RequestInfo{"MODULE32_REQUEST_INFO"};
    // 1 the first page, 0 the next one.
    static constexpr framework::NotificationDef<int32_t> RequestList{"MODULE32_REQUEST_LIST"};
    // A page arrived.
    static constexpr framework::NotificationDef<Module32KeyTable> ListPage{"MODULE32_LIST_PAGE"};
};

class Module32Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule32ProxyName;

    Module32Proxy();

    void RequestEntry();
    void RequestInfo();
    void RequestListPage(int32_t firstPage);
    void RequestState();

    void OnEntryReply(const engine::Value& packet);
    void OnInfo(const net::Msg0625& m);
    void OnListPage(const net::Msg0627& m);
    void OnState(const net::Msg0623& m);
    void OnNotice(const net::Msg0624& m);

private:
    void SendOn(net::MessageBase& message);
    void SendCommand(int32_t id);
    std::shared_ptr<framework::IConnection> connection_;
};

class Module32Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;

    std::shared_ptr<Module32Proxy> proxy;
};

class Module32Mediator : public WindowMediator<Module32Window> {
public:
    static constexpr const char* NAME = names::kModule32MediatorName;

    explicit Module32Mediator(Module32Window* window);
    Module32Window* GetWindow() const;
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

void RegisterModule32();
// Registers its test scenes (client --scene list names them).
void RegisterModule32Scenes();
// Module70's table window's rows: the Msg1057 row cell.
void InstallModule32Services();

}  // namespace features
