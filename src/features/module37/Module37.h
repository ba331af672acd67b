// Module37, the board feature: its proxy (the state request, the draw and
// claim requests and five reply handlers), its command (the three request
// notifications, in features/module36/Module36Data.h) and its mediator (the
// replies and four shared notifications to the window). The window, its
// slot views and the confirm popup are in Module37Window.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/module36/Module36Data.h"
#include "features/module37/Module37Names.h"
#include "features/names/FeatureNames.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"

namespace net {
class Msg0991;
class Msg0992;
class Msg0994;
class Msg0996;
class Msg0997;
}  // namespace net

namespace framework {
class IConnection;
class NetPacket;
}  // namespace framework

namespace features {

class Module37Window;

struct Module37ReplyNote {
    static constexpr framework::NotificationDef<std::shared_ptr<const net::Msg0991>> StateUpdated{
        "Module37Note.StateUpdated"};
    static constexpr framework::NotificationDef<std::shared_ptr<const net::Msg0994>> DrawUpdated{
        "Module37Note.DrawUpdated"};
    static constexpr framework::NotificationDef<std::shared_ptr<const net::Msg0996>> ClaimUpdated{
        "Module37Note.ClaimUpdated"};
    static constexpr framework::NotificationDef<std::shared_ptr<const net::Msg0992>> RecordsUpdated{
        "Module37Note.RecordsUpdated"};
    // Nobody listens to it.
    static constexpr framework::NotificationDef<bool> FlagUpdated{"Module37Note.FlagUpdated"};
    // The full-screen views of other features cover and uncover the board.
    static constexpr framework::NotificationDef<> FullScreenOpened{"SharedNote.FullScreenViewOpened"};
    // The second close-windows notification (the first is SharedNote's).
    static constexpr framework::NotificationDef<> CloseWindowsB{"SharedNote.CloseWindowsB"};
};

class Module37Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule37ProxyName;

    Module37Proxy();
    void RequestState();
    void SendDraw(int32_t mode);
    // Msg0995 from the three request keys; a table without them is refused
    // with a log line and nothing is sent.
    void SendClaim(const RequestKeyTable& keys);

    void OnState(const net::Msg0991& m, const framework::NetPacket& packet);
    void OnDraw(const net::Msg0994& m, const framework::NetPacket& packet);
    void OnClaim(const net::Msg0996& m, const framework::NetPacket& packet);
    // Kept in the window's class for a window opened later.
    void OnRecords(const net::Msg0992& m, const framework::NetPacket& packet);
    void OnFlag(const net::Msg0997& m);

private:
    std::shared_ptr<framework::IConnection> connection_;
};

class Module37Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;

    std::shared_ptr<Module37Proxy> proxy;
};

class Module37Mediator : public WindowMediator<Module37Window> {
public:
    static constexpr const char* NAME = names::kModule37MediatorName;

    explicit Module37Mediator(Module37Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

void RegisterModule37();
// Registers its test scenes (client --scene list names them).
void RegisterModule37Scenes();

}  // namespace features
