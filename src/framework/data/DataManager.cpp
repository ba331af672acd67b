/*
 * Turns the own-character record of the session into a fresh LocalPlayerData and publishes what
 * depends on it. The payload is decoded, copied field by field, passed through the readers that
 * modules registered, and stored in LocalPlayer only once the main connection has been found.
 * Feature switches and the connection's stored id are set along the way. A web request for the
 * role's creation time follows, and its reply ends in the player report. The readers are shared by
 * the whole class and have to be added before the record arrives to take part in it.
 */
#include "framework/data/DataManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/NetworkSession.h"
#include "framework/connection/SocketClient.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/DateTimeText.h"
#include "net/messages/Msg0005.h"

namespace framework {

DataManager& DataManager::Instance() {
    static DataManager manager;
    return manager;
}

namespace {

// A vector rather than a map, because the readers run in the order they were added.
std::vector<std::pair<std::string, OwnCharacterReader>>& Readers() {
    static std::vector<std::pair<std::string, OwnCharacterReader>> readers;
    return readers;
}

// Works byte by byte, so a multi-byte character becomes several escapes; a space (0x20) becomes
// "%20". The unsigned char keeps bytes above 127 from giving a negative index into kHex.
std::string PercentEncoded(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out.push_back(char(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

}  // namespace

void DataManager::AddOwnCharacterReader(const std::string& module, OwnCharacterReader reader) {
    for (auto& [name, read] : Readers()) {
        if (name == module) {
            // Replaced in place, so the module keeps its position in the running order.
            read = std::move(reader);
            return;
        }
    }
    Readers().emplace_back(module, std::move(reader));
}

void DataManager::RemoveOwnCharacterReader(const std::string& module) {
    auto& readers = Readers();
    readers.erase(std::remove_if(readers.begin(), readers.end(), [&](const auto& r) { return r.first == module; }),
                  readers.end());
}

void DataManager::ReadModuleParts(const net::Msg0005& record, LocalPlayerData& own) {
    // Iterates the live list: a reader must not add or remove readers while it runs, as that would
    // invalidate the loop.
    for (const auto& [module, read] : Readers()) read(record, own);
}

void DataManager::OnOwnCharacter(const std::vector<uint8_t>& payload) {
    std::unique_ptr<net::Msg0005> m = MessageHub::Deserialize<net::Msg0005>(payload);
    if (!m) return;
    // A new object each time, so whoever still holds the previous record keeps it unchanged.
    auto d = std::make_shared<LocalPlayerData>();
    d->KindText = kOwnKindText;
    d->Kind = EntityKind::Kind262;
    d->Field1 = m->endpointId;
    d->EntityId = m->entityId;
    d->ExtraText = m->name;
    d->Level = m->level;
    d->Field5 = m->characterVariant;
    d->Field6 = m->modelNumber;
    d->ModelName = std::string(kModelNamePrefix) + std::to_string(m->modelNumber);
    d->MapId = m->mapId;
    d->Field44 = m->serverValue;
    d->Field43 = m->text43;
    d->MapX = m->mapX;
    d->MapY = m->mapY;
    d->Field12 = m->stateValue;
    d->Field13 = m->displayMode;
    d->Field14 = m->value14;
    d->Field15 = m->value15;
    d->Field16 = m->value16;
    d->Field17 = m->value17;
    d->Field18 = m->experience;
    // The divisor is a double, so the fraction survives: 250 gives 2.5.
    d->Field19Fraction = m->speed / 100.0;
    d->Field21 = m->vipValue;
    // The feature modules fill their own members of the record.
    ReadModuleParts(*m, *d);
    // Assigned after the readers have run: a value a reader puts in one of the members from here
    // on is overwritten, while the members above are already filled when it runs.
    d->Field31 = m->lookValue1;
    d->Field32 = m->lookValue2;
    d->Field34 = m->groupId;
    d->Field40 = m->lookValue3;
    // Steps of ten counted from 1: 0 gives 1, 20 gives 3.
    d->Field41Step = m->lookStep / 10 + 1;
    d->Field42 = m->lookValue4;
    services::SetFeatureFlag(m->featureFlagValue != 0);
    // Turns the group id into an index one lower: group 1 gives 0.
    services::SetFeatureIndex(m->groupId - 1);
    d->Field22 = m->badgeA;
    d->Field36 = m->value36;
    d->Flag1 = false;

    const struct {
        int32_t value;
        ItemSlotTable* table;
        int32_t key;
    } items[] = {{m->appearanceB2, &d->ItemsB, 2},
                 {m->appearanceB11, &d->ItemsB, 11},
                 {m->appearanceA2, &d->ItemsA, 2},
                 {m->appearanceA11, &d->ItemsA, 11}};
    for (const auto& item : items) {
        // Zero means no item, and no entry is made under that key. Otherwise the number goes to
        // Fill as text: 501 in appearanceA2 ends up in ItemsA under key 2.
        if (item.value == 0) continue;
        auto general = std::make_shared<GeneralItemData>();
        general->Fill(std::to_string(item.value));
        services::ConfigureItem(*general);
        (*item.table)[item.key] = general;
    }
    if (m->linkedEntryModel >= 1) {
        auto entry = std::make_shared<PlayerEntryData>();
        entry->ModelName = std::to_string(m->linkedEntryModel);
        entry->Kind = EntityKind::Kind260;
        entry->Value = m->linkedEntryValue;
        d->LinkedEntry = entry;
    }
    // Zero leaves Field29 as the new record or a reader set it.
    if (m->value29 != 0) d->Field29 = m->value29;

    // The main connection keeps the own character's id.
    std::shared_ptr<IConnection> connection = ConnectionRegistry::Get(ConnectionRegistry::DefaultName);
    // The cast gives null for a missing connection as well as for one of another class. The check
    // has to come before LocalPlayer is assigned, so that a throw keeps the old record.
    auto* game = dynamic_cast<IGameConnection*>(connection.get());
    if (!game) throw std::logic_error("the main connection is not a game connection");
    game->SetValue1(m->entityId);

    LocalPlayer = d;

    // Both conditions are needed, and the threshold itself counts: with a threshold of 30, level
    // 30 opens the feature and level 29 does not.
    const bool open = d->Field21 != 0 && d->Level >= services::GuideLevelThreshold();
    services::SetFeatureOpen(kFeatureName, open);

    RequestRoleInfo(m->entityId);
}

void DataManager::RequestRoleInfo(int64_t entityId) {
    // With server text "s 1" and id 42 the address ends in "/role/info?server=s%201&roleid=42".
    // Only the server text is encoded, since it could contain characters that would split the
    // query.
    const std::string address = std::string(AssetPaths::RemoteScheme) + services::SessionText(14).value_or("") +
                                kRoleInfoPath + PercentEncoded(services::SessionText(23).value_or("")) +
                                kRoleInfoIdKey + std::to_string(entityId);
    ResourceLoader::Instance().LoadTrimmedText(address, LoadCallback(this, &DataManager::OnRoleInfo),
                                               engine::Value(entityId),
                                               LoadStatusCallback(this, &DataManager::OnRoleInfoFailed), {}, 2);
}

void DataManager::OnRoleInfo(LoadParam& result) {
    // The reply comes from outside: a text that does not parse, or a
    // creation time that is no number, counts as no creation time.
    int64_t created = 0;
    try {
        JsonValue reply = Json::Deserialize(result.text.value_or(""));
        // A reply that parses but is no object is passed over without a log line, and created
        // stays 0.
        if (reply.IsObject()) {
            std::optional<int64_t> v = JsonIntAtPath(&reply, kCreatedTimePath);
            if (v)
                created = *v;
            else
                engine::Debug::LogWarning("DataManager: the role's creation time is not a number");
        }
    } catch (const JsonError& e) {
        engine::Debug::LogWarning(std::string("DataManager: the role information does not read: ") + e.what());
    }
    // A creation time of 0 counts as none, and the current time in the same unit takes its place.
    // It is set before the report that it is meant for.
    const std::string text = created != 0 ? std::to_string(created) : DateTimeText::Instance().NowEpochSeconds();
    services::SetRoleCreatedTime(text);
    services::ReportPlayerInfo();
}

void DataManager::OnRoleInfoFailed(LoadRequest&) {}

int32_t DataManager::GetClassEntry() const {
    if (!LocalPlayer) {
        engine::Debug::LogWarning("DataManager: no own character for the route class");
        return 0;
    }
    const std::array<int32_t, 4> table = services::RouteClassTable();
    const int32_t i = LocalPlayer->Field6;
    // The negative test has to precede the cast to size_t, which would turn -1 into a huge index.
    // The table has four entries, so 0 to 3 pass and 4 is logged.
    if (i < 0 || i >= int32_t(table.size())) {
        engine::Debug::LogWarning("DataManager: route class " + std::to_string(i) + " is not in the table");
        return 0;
    }
    return table[std::size_t(i)];
}

}  // namespace framework
