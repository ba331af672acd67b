// Module26, the server side of the game settings, of the settings panel
// and of the periodic action service: its notifications, its command
// (eight notifications into requests), its proxy (seven replies) and the
// values it stores for the periodic action service. The settings holder is
// features/settings/GameSettings.h; the panel and its pages are
// Module26Panel.h.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "features/module26/Module26Names.h"
#include "features/settings/GameSettings.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"

namespace framework {
class IConnection;
class NetPacket;
}  // namespace framework
namespace net {
class MessageBase;
class Msg0387;
class Msg0403;
class Msg0468;
class Msg0469;
class Msg1073;
class Msg1078;
}  // namespace net

namespace features {

// The announcement as the proxy hands it on: title, lines, claim state (as
// decimal text) and rewards (item id, index, amount, state of each).
struct Module26Reward {
    int32_t index = 0, itemId = 0, amount = 0, state = 0;
    bool operator==(const Module26Reward&) const = default;
};
struct Module26Announcement {
    std::string title;
    std::vector<std::string> lines;
    std::string claimState;
    std::vector<Module26Reward> rewards;
};

struct Module26Note {
    static constexpr framework::NotificationDef<> FetchSettings{"GameSettingsFetch"};
    static constexpr framework::NotificationDef<> FetchAnnouncement{"Module26AnnouncementFetch"};
    static constexpr framework::NotificationDef<> Claim{"Module26Claim"};
    static constexpr framework::NotificationDef<std::shared_ptr<Module26Announcement>> Announcement{
        "Module26Announcement"};
    static constexpr framework::NotificationDef<> Claimed{"Module26Claimed"};
    static constexpr framework::NotificationDef<bool> PendingChanged{"Module26PendingChanged"};
};

class Module26Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule26ProxyName;

    Module26Proxy();

    void RequestSettings();
    void SaveSettings(const GameSettingsData& data);
    void RequestAnnouncement();
    void RequestClaim();
    void RequestSceneStart();
    // Msg0386 with the record (an empty one for none).
    void SaveAutoSettings(const net::Msg1073* record);
    void ReportServiceStarted();
    void ReportServiceStopped();

    static std::shared_ptr<GameSettingsData> SettingsFromRecord(const net::Msg1078& record);
    static std::unique_ptr<net::Msg1078> RecordFromSettings(const GameSettingsData& data);

    void OnAckA(const framework::NetPacket& packet);
    void OnAckB(const framework::NetPacket& packet);
    void OnSettingsReply(const net::Msg0403& m);
    void OnAnnouncementReply(const net::Msg0468& m);
    void OnStatusReply(const net::Msg0469& m);
    void OnClaimReply(const framework::NetPacket& packet);
    void OnAutoSettingsReply(const net::Msg0387& m);

private:
    void SendOn(net::MessageBase& message);
    void SendCommand(int32_t id);
    std::shared_ptr<framework::IConnection> connection_;
};

class Module26Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;

    std::shared_ptr<Module26Proxy> proxy;
};

void RegisterModule26();
// Registers its test scenes (client --scene list names them).
void RegisterModule26Scenes();

}  // namespace features
