// Module70: the cross-server elimination bracket of 27 entrants in nine
// groups of three. Its command turns the windows' nine request
// notifications into server requests; its proxy handles the thirteen
// replies, passing records on as notifications, keeping the last result in
// Module70State, opening the result window and feeding the head-up view and
// the event panel. Shared state and services: features/module70/Module70Data.h.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "features/module70/Module70Names.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"

namespace framework {
class IConnection;
class NetPacket;
}  // namespace framework
namespace net {
class Msg0884;
class Msg0926;
class Msg0930;
class Msg0931;
class Msg0932;
class Msg0933;
class Msg0934;
class Msg0939;
class Msg0940;
class Msg0941;
class Msg0944;
class Msg0952;
class Msg1136;
class Msg1144;
}  // namespace net

namespace features {

// The entry table the entry window fills and the proxy reads: the five keys
// of features::names (kModule70Key...) with their numbers.
using Module70EntryTable = std::map<std::string, int64_t>;

template <class M>
using Module70Rec = std::shared_ptr<M>;

struct Module70Note {
    // Requests (the command's nine).
    static constexpr framework::NotificationDef<> RequestAction{names::kModule70NoteRequestAction};
    static constexpr framework::NotificationDef<int32_t> RequestEntrants{names::kModule70NoteRequestEntrants};
    static constexpr framework::NotificationDef<> RequestState{names::kModule70NoteRequestState};
    static constexpr framework::NotificationDef<int32_t> RequestRoster{names::kModule70NoteRequestRoster};
    static constexpr framework::NotificationDef<> RequestTable{names::kModule70NoteRequestTable};
    // [stage value as text, entrant id as text].
    static constexpr framework::NotificationDef<std::vector<std::string>> RequestEntry{
        names::kModule70NoteRequestEntry};
    static constexpr framework::NotificationDef<Module70EntryTable> SendMsg0947{names::kModule70NoteSendMsg0947};
    static constexpr framework::NotificationDef<> RequestList{names::kModule70NoteRequestList};
    static constexpr framework::NotificationDef<int64_t> SendMsg0929{names::kModule70NoteSendMsg0929};

    // Replies passed on.
    static constexpr framework::NotificationDef<Module70Rec<net::Msg0926>> StateReceived{
        names::kModule70NoteStateReceived};
    static constexpr framework::NotificationDef<Module70Rec<net::Msg0931>> Msg0931Received{
        names::kModule70NoteMsg0931Received};
    static constexpr framework::NotificationDef<Module70Rec<net::Msg0944>> Msg0944Received{
        names::kModule70NoteMsg0944Received};
    static constexpr framework::NotificationDef<Module70Rec<net::Msg0941>> Msg0941Received{
        names::kModule70NoteMsg0941Received};
    static constexpr framework::NotificationDef<Module70Rec<net::Msg0940>> Msg0940Received{
        names::kModule70NoteMsg0940Received};
    static constexpr framework::NotificationDef<std::vector<int32_t>> Msg0884Received{
        names::kModule70NoteMsg0884Received};
    static constexpr framework::NotificationDef<Module70Rec<net::Msg0952>> Msg0952Received{
        names::kModule70NoteMsg0952Received};

    // Between the module's windows (Module22's code sends the first three
    // too). The match information is a match index (an int32 or its text)
    // or the state record; the slots update a slot state (int32) or an
    // entrant.
    static constexpr framework::NotificationDef<Module70Rec<net::Msg1144>> MatchEntrant{
        names::kModule70NoteMatchEntrant};
    static constexpr const char* MatchInfo = names::kModule70NoteMatchInfo;
    static constexpr const char* SlotsUpdate = names::kModule70NoteSlotsUpdate;
    // The amount record Module22's proxy passes on for the Msg0884 reply
    // both proxies hear.
    static constexpr framework::NotificationDef<Module70Rec<net::Msg0884>> AmountOptions{
        names::kModule70NoteAmountOptions};
};

class Module70Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule70ProxyName;

    Module70Proxy();
    // The reply handlers follow the proxy's registration.
    void OnRegister() override;

    void RequestState();
    void RequestAction();
    void RequestTable();
    void RequestList();
    void RequestEntrants(int32_t value);
    void RequestRoster(int32_t value);
    void RequestEntry(int32_t value, int64_t id);
    void SendMsg0929(int64_t id);
    // Throws std::out_of_range for a table without one of the five keys.
    void SendMsg0947(const Module70EntryTable& table);

    void OnState(const net::Msg0926& m);
    void OnActionResult(const framework::NetPacket& packet);
    void OnMsg0931(const net::Msg0931& m);
    void OnMsg0944(const net::Msg0944& m);
    void OnMsg0941(const net::Msg0941& m);
    void OnMsg0940(const net::Msg0940& m);
    void OnMsg0884(const net::Msg0884& m);
    void OnMsg0952(const net::Msg0952& m);
    void OnMsg0933(std::shared_ptr<const net::Msg0933> m);
    void OnMsg0932(const net::Msg0932& m);
    void OnMsg0939(const net::Msg0939& m);
    void OnMsg0934(const net::Msg0934& m);
    void OnMsg0930(const net::Msg0930& m);

private:
    void SendCommand(int32_t id);
    std::shared_ptr<framework::IConnection> connection_;
    bool listening_ = false;
};

class Module70Command : public framework::Command {
public:
    // Throws std::invalid_argument (or std::out_of_range) for a body it
    // cannot read and std::logic_error without the module's proxy.
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module70Proxy> proxy;
};

// The decimal text as a number; throws std::invalid_argument for anything
// else (a sign, digits, nothing more).
int64_t Module70ParseInt(const std::string& text);

// Opens (1), toggles (0) or closes (2) a window by its registry name.
void Module70OpenWindow(const char* name, int32_t mode);

void RegisterModule70();
// Registers its test scenes (client --scene list names them).
void RegisterModule70Scenes();
// The head-up view's scene.
void InstallModule70Services();

}  // namespace features
