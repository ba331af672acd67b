// Helpers of the feature tests: a recorder of notifications sent through
// the facade, a log of notices, the item configuration of the item tests
// set as a config table, a fresh start of the item window tests, the item
// module's state cleared around a test against the game server, and the own
// character's balances sent as the server sends them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../../support/FacadeRecorders.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/core/Value.h"
#include "engine/io/Gzip.h"
#include "features/guidance/GuideRecords.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/module88/Module88.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/NetworkSession.h"
#include "framework/connection/Packet.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "net/messages/Msg0041.h"
#include "ui/RegisterTypes.h"
#include "ui/globals/GameGlobals.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/util/ItemUtil.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/UISpriteAtlas.h"

namespace features::test {

using support::NoticeLog;
using support::NotificationRecorder;

// A module's atlas bundle decoded as the client decodes it.
struct SkinAtlasDecoder : framework::IAtlasDecoder {
    engine::Handle<engine::Component> Decode(engine::AssetBundle& bundle, const std::string& address) override {
        return ui::SkinAtlas::FromAddress(bundle, address);
    }
};

// Game frames as the game's loop runs them: the engine's frame, then one
// tick of the channels.
inline void Frames(int n) {
    for (int i = 0; i < n; ++i) {
        engine::test::Step(1);
        framework::EventChannels::TickAll();
    }
}

// The frames a scroll grid made in the frame before takes to show a list of
// n elements: its list view starts and the channel first sees its build
// step, then one cell a tick, a tick that ends the build, and a frame that
// lays the cells out and draws them.
inline constexpr int ListBuildFrames(int n) { return n + 3; }

// A reply of the message's id with the result code, broadcast on the
// message hub as the connection would; DeliverEmpty sends one without a body.
inline void DeliverEmpty(int32_t id, int32_t code = 0, std::vector<uint8_t> payload = {}) {
    framework::NetPacket packet;
    framework::NetPacket::HeaderBytes header{};
    for (int i = 0; i < 4; ++i) header[size_t(i)] = uint8_t(uint32_t(id) >> (8 * i));
    for (int i = 0; i < 4; ++i) header[size_t(4 + i)] = uint8_t(uint32_t(code) >> (8 * i));
    packet.SetHeader(header);
    if (!payload.empty()) packet.SetPayload(std::move(payload));
    framework::MessageHub::Broadcast(id, engine::Value(framework::SharePacket(std::move(packet))));
}
template <class M>
void Deliver(M& m, int32_t code = 0) {
    DeliverEmpty(M::kMessageId, code, framework::MessageEncoder::Serialize(m));
}

// The own character's balances as the server sends them: the balances
// message delivered on the hub to the item module's proxy, which copies it
// into the own character's record and posts the change, as in a session.
// When nothing hears the message, the proxy is registered on the facade
// first. The own character must exist.
inline void ServerSendsBalances(net::Msg0041& balances) {
    if (framework::MessageHub::ListenerCount(framework::KeyOf(net::Msg0041::kMessageId)) == 0)
        framework::AppFacade::Instance().RegisterProxy(std::make_shared<Module88Proxy>());
    Deliver(balances);
}
// The same with value1-value4 given and the other balances 0.
inline void ServerSendsBalances(int32_t value1, int32_t value2, int32_t value3, int32_t value4) {
    net::Msg0041 balances;
    balances.value1 = value1;
    balances.value2 = value2;
    balances.value3 = value3;
    balances.value4 = value4;
    ServerSendsBalances(balances);
}

// A configuration file of the development data as tools/devdata built it
// (texts.gz, NAME.json.gz), unpacked; empty when it is not there.
inline std::string DevConfigText(const std::string& file) {
    std::ifstream in(std::filesystem::path(DEVDATA_DIR) / "res" / "config" / file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return engine::Gzip::DecompressText(bytes);
}

// The item configuration of the item tests: general items 100301 and
// 100302, equipment 21039 (jump 1004), 21088 (jump 8100), 22001 (stacks of
// 5), 23001 (asks for the amount) and 24001 (directly usable).
inline void SetItemConfig() {
    framework::ConfigTables::Instance().SetTableForTests(ui::ItemUtil::kItemTable, framework::Json::Deserialize(R"({
        "100301": {"name": "药水", "quality": 2, "type": 3, "level": 5},
        "100302": {"name": "宝箱", "quality": 1, "type": 3, "level": 1},
        "21039": {"name": "强化石", "quality": 3, "jump": 1004},
        "21088": {"name": "藏宝图", "quality": 2, "jump": 8100},
        "22001": {"name": "羽毛", "stackLimit": 5},
        "23001": {"name": "礼包", "askAmount": 1},
        "24001": {"name": "卷轴", "kindNumber": 2002}
    })"));
}

// The item configuration of the stat-record tests: item 100301 of type (the
// part) 8, which has a stat key of its own, and item 100302 without a type,
// which has the default key.
inline void SetListedStatItemConfig() {
    framework::ConfigTables::Instance().SetTableForTests(ui::ItemUtil::kItemTable, framework::Json::Deserialize(R"({
        "100301": {"name": "护符", "quality": 4, "level": 30, "type": 8},
        "100302": {"name": "宝箱", "quality": 1, "level": 1}
    })"));
}

// The engine, the kit's types, roots, windows, globals and channels back to
// a fresh start, with the item configuration set: the start of a test of the
// item windows.
inline void ResetItemWindows() {
    engine::test::Reset();
    ui::RegisterTypes();
    ui::UIRoots::Reset();
    ui::WindowManager::ResetForTests();
    ui::GameGlobals::StaticInit();
    ui::ComponentRegistry::ResetInstance();
    framework::EventChannels::ClearAll();
    SetItemConfig();
}

// The messages' handlers, the main connection, the facade with its table,
// the item catalog and the feature jumps back to empty: before a test
// against the game server and after it.
inline void ClearItemModuleConnection() {
    framework::MessageHub::Clear();
    framework::ConnectionRegistry::ResetForTests();
    framework::AppFacade::ClearTableForTests();
    framework::AppFacade::Reset();
    ItemCatalog::ResetForTests();
    FeatureJumpDispatcher::ResetForTests();
}

// The bag as the item helpers see it: the materials' names and the counts
// held (the upgrade windows' tests).
struct MaterialBag : ui::IItemCatalog {
    std::map<std::string, std::pair<std::string, int32_t>> items{
        {"200004", {"玄铁", 5}}, {"200008", {"金砂", 0}}, {"200012", {"灵石", 0}}};
    std::optional<ui::CatalogItem> CreateItem(std::string_view id) override {
        auto it = items.find(std::string(id));
        if (it == items.end()) return std::nullopt;
        return ui::CatalogItem{it->first, it->second.first, 2, it->second.second, 0};
    }
    int32_t CombinedCount(std::string_view id) override {
        auto it = items.find(std::string(id));
        return it == items.end() ? 0 : it->second.second;
    }
    void OpenForItem(int32_t, std::string_view) override {}
    bool CheckFree(std::string_view) override { return true; }
};

// A talk window's line of the speaker (an NPC id or a marker).
inline Module96Data TalkLine(const char* speaker) {
    Module96Data d;
    d.SpeakerId = std::string(speaker);
    d.LineText = std::string("……");
    return d;
}

}  // namespace features::test
