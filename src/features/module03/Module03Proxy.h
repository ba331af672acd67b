// Module03's proxy: the entry and tracked lists and the enter request.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "features/module03/Module03.h"
#include "features/module03/Module03Data.h"
#include "framework/mvc/Facade.h"

namespace framework {
class IConnection;
class NetPacket;
}  // namespace framework
namespace net {
class MessageBase;
class Msg0521;
class Msg0724;
}  // namespace net

namespace features {

class Module03Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = "Module03Proxy";

    Module03Proxy();
    void RequestEntries();
    void SendAction(const Module03Enter& enter);
    // The page request that Module65 sends as well (field 1 the value).
    void SendMsg0173(int32_t value);
    void ForwardSelection(int32_t id);
    void SetOverlayMode(bool flag);
    void ShowTracker(bool flag);
    void LoadFixedEntries();
    void ApplyFixedEntries(std::vector<Module03Entry> list);
    void OnTrackList(const net::Msg0724& m);
    void OnEntryList(const net::Msg0521& m);
    // The replies as they arrive: the lists are emptied first, so a payload
    // that does not decode leaves them empty (and sends nothing).
    void OnTrackPacket(const framework::NetPacket& packet);
    void OnEntryPacket(const framework::NetPacket& packet);

private:
    void SendOn(net::MessageBase& message);
    std::shared_ptr<framework::IConnection> connection_;
};

}  // namespace features
