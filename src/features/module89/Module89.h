// Module89, the ranking board: its shared state (the config table and the
// selection of the two lists), its notifications, the command that turns
// the list and details requests into requests, the proxy that sends them
// and turns the replies into row records, and the window's mediator.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/module89/Module89Names.h"
#include "features/windows/CountdownListEntry.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"
#include "ui/popup/PopupSupport.h"

namespace framework {
class IConnection;
class JsonValue;
}  // namespace framework
namespace net {
class Msg0296;
class Msg0307;
class Msg1061;
}  // namespace net

namespace features {

class Module89RankCell;
class Module89TabCell;
class Module89Window;

using Module89Body = ui::KeyValueTable;

struct Module89Note {
    // {kind key: kind, page key: 0 first page / 1 next page}
    static constexpr framework::NotificationDef<CountdownListEntry> RequestDetails{names::kModule89RequestDetailsNote};
    // {kind, reply flag, own row (shared Msg1061 or none), rows (a list)};
    // cleared once delivered.
    static constexpr framework::NotificationDef<Module89Body> ListReady{names::kModule89ListReadyNote};
    static constexpr framework::NotificationDef<std::shared_ptr<const net::Msg0307>> DetailsReady{
        names::kModule89DetailsReadyNote};
};

// The selection the tab strip and the ranking rows share.
struct Module89State {
    static inline int32_t selectedRank = -1;
    static inline int32_t currentTabKind = -1;
    static inline engine::Handle<Module89RankCell> selectedRankCell;
    static inline engine::Handle<Module89TabCell> selectedTabCell;

    // The module's config table, asked for once per run.
    static const framework::JsonValue* Config();
    static void ClearSelection();
    static void ResetForTests();

private:
    static inline bool configAsked_ = false;
    static inline std::shared_ptr<const framework::JsonValue> config_;
};

// The list request body.
Module89Body Module89ListRequest(int32_t kind, int32_t page);

class Module89Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule89ProxyName;
    static constexpr int32_t kPlainKindA = 10001, kPlainKindB = 10002;

    Module89Proxy();
    void OnRegister() override;

    // A body without the kind and the page as 32-bit ints sends nothing.
    void RequestList(const engine::Value& body);
    void RequestDetails(const CountdownListEntry* entry);

    void OnList(const net::Msg0296& m);
    void OnDetails(const net::Msg0307& m);

private:
    std::shared_ptr<framework::IConnection> connection_;
    bool listening_ = false;
};

class Module89Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module89Proxy> proxy;
};

class Module89Mediator : public WindowMediator<Module89Window> {
public:
    static constexpr const char* NAME = names::kModule89MediatorName;
    explicit Module89Mediator(Module89Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

void RegisterModule89();
// Registers its test scenes (client --scene list names them).
void RegisterModule89Scenes();
// The model stage as Module95's gift view and as what the player view
// hides.
void InstallModule89Services();

}  // namespace features
