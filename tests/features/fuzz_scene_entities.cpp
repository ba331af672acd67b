// libFuzzer target: the game server's entity and move messages as the main
// scene receives them. The input is a run of records, each one byte naming
// the message (players, actors, linked actors and drops coming into view,
// their paths, moves, repositions and removals, the own character's
// position), two bytes of payload length (little-endian) and the payload;
// each record is broadcast as a received packet to the handlers the scene's
// proxies register (Module103Proxy, Module102Proxy), with the real entity
// classes of the scene around the own character on a walkable map, and a
// frame runs after it (entities walk, tick and load), then 30 more at the
// end. Besides "no crash, leak or undefined behaviour": the registry holds
// no more entities than records brought, every entity's map position is a
// finite number, and nothing outlives the input.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "../scene/SceneTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Testing.h"
#include "engine/input/Screen.h"
#include "features/module102/Module102.h"
#include "features/module103/Module103.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/data/DataManager.h"
#include "framework/data/SceneMath.h"
#include "net/messages/Msg0006.h"
#include "net/messages/Msg0007.h"
#include "net/messages/Msg0009.h"
#include "net/messages/Msg0056.h"
#include "net/messages/Msg0058.h"
#include "net/messages/Msg0142.h"
#include "net/messages/Msg0151.h"
#include "net/messages/Msg0250.h"
#include "net/messages/Msg0348.h"
#include "net/messages/Msg0655.h"
#include "scene/entity/SceneEntity.h"
#include "scene/map/MapBounds.h"
#include "ui/RegisterTypes.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/WalkGrid.h"

namespace {

// The messages a record may carry, by its first byte (modulo the count).
constexpr int32_t kMessages[] = {
    net::Msg0006::kMessageId,  // a player comes into view
    net::Msg0007::kMessageId,  // an entity leaves
    net::Msg0009::kMessageId,  // an entity's path
    net::Msg0142::kMessageId,  // an actor comes into view
    net::Msg0151::kMessageId,  // a linked actor comes into view
    net::Msg0250::kMessageId,  // a drop appears
    net::Msg0058::kMessageId,  // an actor's action record
    net::Msg0348::kMessageId,  // an actor moves to a point
    net::Msg0655::kMessageId,  // an entity is put elsewhere
    net::Msg0056::kMessageId,  // the own character's position is set
};
constexpr int kMessageCount = int(sizeof kMessages / sizeof kMessages[0]);
constexpr int kFramesAtTheEnd = 30;

void Check(bool ok) {
    if (!ok) std::abort();
}

struct Scene {
    std::shared_ptr<features::Module102Proxy> module102;
    std::shared_ptr<features::Module103Proxy> module103;

    Scene() {
        engine::test::Reset();
        engine::Debug::SetEcho(false);
        ui::RegisterTypes();
        scene::test::ResetSceneState();
        framework::MessageHub::Clear();
        ui::EntityRegistry::ResetForTests();
        engine::Screen::SetResolution(960, 640, false);
        framework::SceneContext::UiScale = 1;
        // A 100 x 100 walkable grid of 30-unit cells on a 3000 x 3000 map.
        auto grid = std::make_shared<ui::WalkData>();
        grid->columns = grid->rows = 100;
        grid->cells.assign(100, std::vector<int32_t>(100, 5));
        ui::WalkGrid::grid = grid;
        framework::SceneMath::MapWidth = framework::SceneMath::MapHeight = 3000;
        scene::MapBounds::mapRect = engine::Rect(0, 0, 3000, 3000);
        std::shared_ptr<framework::LocalPlayerData> own;
        scene::test::StartMainScene(own);
        features::InstallModule103Services();
        features::InstallModule102Services();
        module102 = std::make_shared<features::Module102Proxy>();
        module103 = std::make_shared<features::Module103Proxy>();
    }

    // Every entity the input brought goes; the own character stays.
    void Clear() {
        ui::EntityRegistry::RemoveAllExceptKept();
        scene::test::StepScene();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Scene* world = new Scene();
    const size_t before = ui::EntityRegistry::All().size();
    int records = 0;
    size_t at = 0;
    while (at + 3 <= size) {
        const int32_t id = kMessages[data[at] % kMessageCount];
        size_t length = size_t(data[at + 1]) | size_t(data[at + 2]) << 8;
        at += 3;
        if (length > size - at) length = size - at;
        framework::NetPacket packet;
        framework::NetPacket::HeaderBytes header{};
        std::memcpy(header.data(), &id, 4);  // little-endian id, result code 0
        packet.SetHeader(header);
        if (length > 0) packet.CopyPayload(data + at, length);
        at += length;
        ++records;
        framework::MessageHub::Broadcast(id, engine::Value(framework::SharePacket(std::move(packet))));
        scene::test::StepScene();
    }
    scene::test::StepScene(kFramesAtTheEnd);
    const auto& all = ui::EntityRegistry::All();
    Check(all.size() <= before + size_t(records));
    for (const auto& [key, entity] : all) {
        auto* e = dynamic_cast<scene::SceneEntity*>(entity.get());
        if (!e) continue;
        Check(std::isfinite(e->position.x) && std::isfinite(e->position.y));
    }
    world->Clear();
    return 0;
}
