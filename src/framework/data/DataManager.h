// The own character's data for the whole game, and the class-wide values
// beside it.
//
// When the main scene is entered, the start-up code hands the own-character
// record (the session data the network session stored) to OnOwnCharacter,
// which builds a new LocalPlayerData from it, keeps it, and asks the game's
// web service for the role's creation time for the player-info report.
// What the layers above hear of it goes through their services
// (IFeatureSwitches, ISdkInterface, IRouteLookup in mvc/Services.h).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/data/EntityData.h"

namespace net {
class Msg0005;
}

namespace framework {

// A feature module's part of the own-character record: it fills the
// module's own members of the new own character (PlayerData::Modules) from
// the record, before the record is stored.
using OwnCharacterReader = std::function<void(const net::Msg0005& record, LocalPlayerData& own)>;

class LoadParam;
class LoadRequest;

class DataManager {
public:
    // Fixed texts of the own character's record.
    static constexpr const char* kOwnKindText = "player";
    static constexpr const char* kModelNamePrefix = "role_";
    static constexpr const char* kFeatureName = "RoleFeature";
    // The role-information request: the remote scheme, the account-server
    // address (session text 14), this path, the server (session text 23,
    // percent-encoded), this key, the id.
    static constexpr const char* kRoleInfoPath = "/role/info?server=";
    static constexpr const char* kRoleInfoIdKey = "&roleid=";
    // Where the reply holds the creation time, in epoch seconds.
    static constexpr const char* kCreatedTimePath = "data.createtime";

    static DataManager& Instance();

    // Adds a module's reader under the module's name, replacing one of that
    // name; they run in the order added (the modules' registration order).
    static void AddOwnCharacterReader(const std::string& module, OwnCharacterReader reader);
    static void RemoveOwnCharacterReader(const std::string& module);
    // Runs the readers on a record (OnOwnCharacter does, on the new record).
    static void ReadModuleParts(const net::Msg0005& record, LocalPlayerData& own);

    // Builds a new own character from the record and keeps it. A payload
    // that does not decode (logged by the hub) or a missing main connection
    // leaves the previous record in place.
    void OnOwnCharacter(const std::vector<uint8_t>& payload);
    void RequestRoleInfo(int64_t entityId);
    void OnRoleInfo(LoadParam& result);
    void OnRoleInfoFailed(LoadRequest& request);
    // The route class table's entry (IRouteLookup) at the own character's
    // Field6; 0 (with a log line) when there is no own character or the
    // value lies outside.
    int32_t GetClassEntry() const;

    std::shared_ptr<LocalPlayerData> LocalPlayer;
    std::unordered_map<int32_t, int32_t> Values;

private:
    DataManager() = default;
};

}  // namespace framework
