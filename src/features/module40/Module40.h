// Module40: the state its windows read (Module40State; the entry id is
// written by Module82's handler of the entry reply), the entry on show, the
// proxy and the command. The proxy asks for an entry's detail (at the
// window's opening and on a tab's tap) and fills the rest of the state from
// the answer: the period, the tabs and their badges, the entry's kind,
// description, rows and values.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/module40/Module40Names.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"

namespace framework {
class IConnection;
class NetPacket;
class ItemData;
}  // namespace framework
namespace net {
class Msg0631;
class Msg1109;
}  // namespace net

namespace features {

struct Module40RowAction {
    int32_t tabIndex = 0;
    int32_t rowIndex = 0;
};

struct Module40Note {
    static constexpr framework::NotificationDef<int32_t> SelectEntry{"Module40Note.SelectEntry"};
    static constexpr framework::NotificationDef<Module40RowAction> RowAction{"Module40Note.RowAction"};
    static constexpr framework::NotificationDef<> Refresh{"Module40Note.Refresh"};
};

// One item row of an entry: a title, its items and its state (0 open, 1 and
// 2 closed).
struct Module40ItemRow {
    std::string title;
    std::vector<std::shared_ptr<framework::ItemData>> items;
    int32_t state = 0;
    static Module40ItemRow FromMessage(const net::Msg1109& m);
};

struct Module40Entry {
    int32_t kind = 0;
    std::string description;
    std::vector<Module40ItemRow> rows;
    int32_t progress = 1;
    int32_t target = 1;
    static std::shared_ptr<Module40Entry> Create() { return std::make_shared<Module40Entry>(); }
};

struct Module40State {
    static inline int32_t EntryId = -1;
    static inline int32_t SelectedTab = 0;
    static inline int64_t StartTime = 0;
    static inline int64_t EndTime = 0;
    static inline std::vector<std::string> Tabs;
    static inline std::shared_ptr<Module40Entry> Current;
    static inline std::vector<int32_t> Badges;
    // The title of an entry kind: 1004 and 1005 have one.
    static std::string KindTitle(int32_t kind);
};

class Module40Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule40ProxyName;
    Module40Proxy();
    // Ask the server for an entry's detail and for a row's action; the
    // detail's answer fills Module40State and refreshes the window.
    void RequestEntry(int32_t value);
    void RequestRowAction(const Module40RowAction& action);
    void OnEntryReply(const net::Msg0631& m);
    void OnRowActionReply(const framework::NetPacket& packet);
    int32_t builtRequests = 0;

private:
    std::shared_ptr<framework::IConnection> connection_;
    int32_t pending_ = 0;
};

class Module40Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module40Proxy> proxy;
};

void RegisterModule40();
// Registers its test scenes (client --scene list names them).
void RegisterModule40Scenes();

}  // namespace features
