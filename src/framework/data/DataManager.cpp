#include "framework/data/DataManager.h"

#include <stdexcept>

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

void DataManager::OnOwnCharacter(const std::vector<uint8_t>& payload) {
    std::unique_ptr<net::Msg0005> m = MessageHub::Deserialize<net::Msg0005>(payload);
    if (!m) return;
    auto d = std::make_shared<LocalPlayerData>();
    d->KindText = kOwnKindText;
    d->Kind = EntityKind::Kind262;
    d->Field1 = m->field1;
    d->EntityId = m->field2;
    d->ExtraText = m->field3;
    d->Level = m->field4;
    d->Field5 = m->field5;
    d->Field6 = m->field6;
    d->ModelName = std::string(kModelNamePrefix) + std::to_string(m->field6);
    d->MapId = m->field9;
    d->Field44 = m->field44;
    d->Field43 = m->field43;
    d->MapX = m->field10;
    d->MapY = m->field11;
    d->Field12 = m->field12;
    d->Field13 = m->field13;
    d->Field14 = m->field14;
    d->Field15 = m->field15;
    d->Field16 = m->field16;
    d->Field17 = m->field17;
    d->Field18 = m->field18;
    d->Field19Fraction = m->field19 / 100.0;
    d->Field21 = m->field21;
    d->Module97.Flag = m->field28 > 0;
    d->Module65.Flag = m->field7 >= 1;
    d->Module65.Id = m->field7;
    d->Module65.Text = m->field8;
    d->Field31 = m->field31;
    d->Field32 = m->field32;
    d->Field34 = m->field34;
    d->Field40 = m->field40;
    d->Field41Step = m->field41 / 10 + 1;
    d->Field42 = m->field42;
    services::SetFeatureFlag(m->field39 != 0);
    services::SetFeatureIndex(m->field34 - 1);
    d->Field22 = m->field22;
    d->Field36 = m->field36;
    d->Flag1 = false;

    const struct {
        int32_t value;
        std::map<int32_t, std::shared_ptr<ItemData>>* table;
        int32_t key;
    } items[] = {{m->field26, &d->ItemsB, 2},
                 {m->field25, &d->ItemsB, 11},
                 {m->field24, &d->ItemsA, 2},
                 {m->field23, &d->ItemsA, 11}};
    for (const auto& item : items) {
        if (item.value == 0) continue;
        auto general = std::make_shared<GeneralItemData>();
        general->Fill(std::to_string(item.value));
        (*item.table)[item.key] = general;
    }
    if (m->field27 != 0) d->Module73Items[22] = Module73Data{m->field27, 1, 1};
    if (m->field20 >= 1) {
        auto entry = std::make_shared<PlayerEntryData>();
        entry->ModelName = std::to_string(m->field20);
        entry->Kind = EntityKind::Kind260;
        entry->Value = m->field37;
        d->LinkedEntry = entry;
    }
    if (m->field29 != 0) d->Field29 = m->field29;

    // The main connection keeps the own character's id.
    std::shared_ptr<IConnection> connection = ConnectionRegistry::Get(ConnectionRegistry::DefaultName);
    auto* game = dynamic_cast<IGameConnection*>(connection.get());
    if (!game) throw std::logic_error("the main connection is not a game connection");
    game->SetValue1(m->field2);

    LocalPlayer = d;

    const bool open = d->Field21 != 0 && d->Level >= services::GuideLevelThreshold();
    services::SetFeatureOpen(kFeatureName, open);

    RequestRoleInfo(m->field2);
}

void DataManager::RequestRoleInfo(int64_t entityId) {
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
    if (i < 0 || i >= int32_t(table.size())) {
        engine::Debug::LogWarning("DataManager: route class " + std::to_string(i) + " is not in the table");
        return 0;
    }
    return table[std::size_t(i)];
}

}  // namespace framework
