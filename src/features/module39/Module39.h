// Module39, the entry list beside a featured player: the data the list
// reply fills (Module39Data), the proxy (three body-less requests, four
// replies) and the command (the window's open and close notifications).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/module39/Module39Names.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"

namespace framework {
class IConnection;
class NetPacket;
}  // namespace framework
namespace net {
class Msg0559;
class Msg0561;
}  // namespace net

namespace features {

struct Module39Note {
    static constexpr framework::NotificationDef<> WindowOpened{"Module39Note.WindowOpened"};
    static constexpr framework::NotificationDef<> WindowClosed{"Module39Note.WindowClosed"};
    static constexpr framework::NotificationDef<> ListChanged{"Module39Note.ListChanged"};
    static constexpr framework::NotificationDef<> ListUpdated{"Module39Note.ListUpdated"};
};

// One entry of the list (its id is shown nowhere), the featured player's
// two texts and appearance.
struct Module39Entry {
    int64_t id = 0;
    std::string name;
    int32_t numberA = 0;
    int32_t numberB = 0;
};
struct Module39Featured {
    std::string textA;
    std::string textB;
};
struct Module39Look {
    int32_t firstPartB = 0, firstPartA = 0, secondPartB = 0, secondPartA = 0, modelKind = 0, numberA = 0;
};

struct Module39Data {
    static constexpr int32_t EntriesPerPage = 8;
    static inline std::vector<Module39Entry> Entries;
    static inline std::optional<Module39Featured> Featured;
    static inline std::optional<Module39Look> FeaturedLook;
    static void ResetForTests() {
        Entries.clear();
        Featured.reset();
        FeaturedLook.reset();
    }
};

class Module39Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule39ProxyName;
    Module39Proxy();
    void SendOpenRequestA();
    void SendOpenRequestB();
    void SendCloseRequest();
    void OnListReply(const net::Msg0559& m);
    void OnStatusReply(const framework::NetPacket& packet);
    void OnListUpdateReply(const net::Msg0561& m);
    void OnIgnoredReply(const framework::NetPacket& packet);

private:
    std::shared_ptr<framework::IConnection> connection_;
};

class Module39Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module39Proxy> proxy;
};

void RegisterModule39();
// Registers its test scenes (client --scene list names them).
void RegisterModule39Scenes();

}  // namespace features
