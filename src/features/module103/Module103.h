// Module103: the proxy that turns the game server's scene messages into the
// scene. Players, actors and linked actors come into view (their records
// built and handed to the entity registry, which makes the entity of their
// class), walk the server's paths and leave the scene; drops appear;
// actors take action records and move to points. No
// command and no mediator; the proxy is made once at start-up and registers
// its reply handlers on the message hub in its constructor. None of the
// handlers tests the result code. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/connection/Packet.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Facade.h"

namespace net {
class Msg0006;
class Msg0007;
class Msg0009;
class Msg0058;
class Msg0142;
class Msg0151;
class Msg0190;
class Msg0250;
class Msg0348;
}  // namespace net

namespace features {

// The texts the handlers give the records; the development data ships the
// actor rows under these keys.
namespace module103_names {
// The kind texts of players (as the own character's record) and linked actors.
inline constexpr const char* kPlayerKindText = framework::DataManager::kOwnKindText;
inline constexpr const char* kLinkedActorKindText = "npc";
// The prefix of a player's model name (before its model number), as the own character's.
inline constexpr const char* kPlayerModelPrefix = framework::DataManager::kModelNamePrefix;
// The actor table and the keys of an actor's row that the appear record reads.
inline constexpr const char* kActorTable = "monster";
inline constexpr const char* kActorNameKey = "name";
inline constexpr const char* kActorLevelKey = "level";
inline constexpr const char* kActorModelKey = "model";
inline constexpr const char* kActorScaleKey = "scale";
// The model name of the actors made as the alternative class.
inline constexpr const char* kAltActorModel = "npc_alt";
// The type ids of the special actors (kind 100).
inline constexpr int32_t kSpecialActorFirst = 503040101;
inline constexpr int32_t kSpecialActorLast = 503040106;
}  // namespace module103_names

class Module103Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = "Module103Proxy";

    Module103Proxy();

    // The record a player's appear message gives (also used by tests):
    // null for the own character.
    static std::shared_ptr<framework::PlayerData> PlayerRecordOf(const net::Msg0006& m);

    void OnPlayerAppear(const net::Msg0006& m, const framework::NetPacket& packet);
    void OnEntityRemove(const net::Msg0007& m, const framework::NetPacket& packet);
    void OnEntityPath(const net::Msg0009& m, const framework::NetPacket& packet);
    void OnActorAppear(const net::Msg0142& m, const framework::NetPacket& packet);
    void OnDropItemAppear(const net::Msg0250& m, const framework::NetPacket& packet);
    void OnLinkedActorAppear(const net::Msg0151& m, const framework::NetPacket& packet);
    // An action record for an actor; an actor moving to a point (a record
    // without its point does nothing).
    void OnActorAction(const net::Msg0058& m, const framework::NetPacket& packet);
    void OnActorMoveTo(const net::Msg0348& m, const framework::NetPacket& packet);
    // One attribute of a player changed: kind 4 the extra entry of slot 22,
    // kind 5 the group record (the values the hostility rule reads).
    void OnPlayerAttributeChange(const net::Msg0190& m, const framework::NetPacket& packet);
};

// The proxy in its start-up slot, and the registry's entity classes when no
// area has installed them.
void RegisterModule103();
void InstallModule103Services();

}  // namespace features
