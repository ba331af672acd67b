// Module25: the server side of Module24's entry windows. Its command turns
// the windows' notifications into requests; its proxy routes the replies
// to the open window of the reply's kind (Module24KindWindows), sends the
// kind-6 detail on, keeps the kind-6 window's open-feature flag and
// Module24Detail::SetValueAllowed, and passes two replies to other modules.
// The kind-3 window is built with the other kinds in Module24's folder.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Value.h"
#include "features/module24/Module24Data.h"
#include "features/module25/Module25Names.h"
#include "framework/mvc/Facade.h"

namespace framework {
class IConnection;
class ItemData;
}  // namespace framework
namespace net {
class MessageBase;
class Msg0607;
class Msg0631;
class Msg0633;
class Msg0722;
class Msg0749;
class Msg0777;
class Msg0778;
class Msg0973;
class Msg0974;
class Msg0976;
}  // namespace net

namespace features {

class Module25Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule25ProxyName;

    Module25Proxy();

    void RequestEntry(int32_t id);
    // False (nothing sent) without an int32 under either id key.
    bool RequestClaim(const ui::KeyValueTable& table);
    void RequestKindEntries(int32_t kind);
    void RequestState();
    // False (nothing sent) for an id text that is no whole number.
    bool RequestUseItem(const framework::ItemData& item);
    void RequestOverview();
    void RequestSetValue(int32_t value);
    void RefreshOpenWindow();
    static IModule24KindWindow* GetOpenWindow(int32_t kind) { return Module24KindWindows::Find(kind); }

    void OnDetailReply(const engine::Value& packet);
    void OnBadgeRecordReply(const net::Msg0633&) {}
    void OnEntriesReply(const engine::Value& packet);
    void OnBadgeListReply(const net::Msg0778& m);
    void OnIdPairsReply(const net::Msg0777&) {}
    void OnListReply(const engine::Value& packet);
    void OnStateAck(const engine::Value& packet);
    void OnTextReply(const net::Msg0722& m);
    void OnFeatureFlagReply(const net::Msg0976& m);
    void OnFeatureStateReply(const net::Msg0973& m);
    void OnModule24FlagReply(const net::Msg0974& m);

private:
    void SendOn(net::MessageBase& message);
    void SendCommand(int32_t id);
    std::shared_ptr<framework::IConnection> connection_;
};

class Module25Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module25Proxy> proxy;
};

void RegisterModule25();

}  // namespace features
