// The entity registry fed by the development game server (build/bin/devserver
// game on 127.0.0.1): the server's script sends players coming into view,
// a path for each and a player changing (the same player sent again with an
// entry record); the test's handlers hand them to the registry as the
// feature handlers do, and the main channel runs the placement slices.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "../support/DevServerProcess.h"
#include "UiTestSupport.h"
#include "engine/core/Service.h"
#include "engine/io/Socket.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/NetworkSession.h"
#include "framework/connection/Packet.h"
#include "framework/mvc/Services.h"
#include "net/messages/Msg0006.h"
#include "net/messages/Msg0009.h"
#include "net/messages/Msg1011.h"
#include "ui/util/EntityRegistry.h"

#ifndef DEVSERVER_PATH
#error "DEVSERVER_PATH names the devserver program"
#endif

using engine::Vector2;
using ui::EntityRegistry;
using namespace ui::test;

namespace {

using support::ScriptHex;

// Builds one script line that sends message 6 with the serialized record in hex. An entryValue of
// 0 stands for no entry, and OnAppear then leaves the attachment alone.
std::string Appear(int64_t id, int32_t entryValue = 0) {
    net::Msg0006 m;
    m.entityId = id;
    m.name = "玩家" + std::to_string(id);
    m.entryValue = entryValue;
    return "  send 6 0 " + ScriptHex(framework::MessageEncoder::Serialize(m)) + "\n";
}

// Builds the line for message 9 in the same way. With no points given, the message goes out with
// an empty list, which is how the test sends a path that must be ignored.
std::string Path(int64_t id, std::vector<std::pair<int32_t, int32_t>> points, int32_t direction) {
    net::Msg0009 m;
    m.entityId = id;
    for (auto [x, y] : points) {
        // The message owns its points through unique pointers, so each one is made on the heap and
        // moved in.
        auto p = std::make_unique<net::Msg1011>();
        p->x = x;
        p->y = y;
        m.points.push_back(std::move(p));
    }
    m.direction = direction;
    return "  send 9 0 " + ScriptHex(framework::MessageEncoder::Serialize(m)) + "\n";
}

// What the feature handlers do with the three records.
struct Handlers : std::enable_shared_from_this<Handlers> {
    // A value without a packet, or a payload that does not parse, ends in a null m and returns
    // before the count. The waiting test would then run into its time limit instead of going on
    // with half the data.
    void OnAppear(const engine::Value& v) {
        const framework::NetPacket* p = framework::PacketOf(v);
        auto m = p ? framework::MessageHub::Deserialize<net::Msg0006>(p->Payload()) : nullptr;
        if (!m) return;
        auto record = PlayerRecord(m->entityId);
        record->ExtraText = m->name;
        // The player has to be in the registry before its attachment is set, since
        // SetPlayerAttachment finds it by id.
        EntityRegistry::CreatePlayer(record);
        if (m->entryValue != 0) EntityRegistry::SetPlayerAttachment(m->entityId, m->entryValue);
        // Counted last, so a test that waits for this number knows that the registry has already
        // taken the record.
        ++appeared;
    }
    void OnPath(const engine::Value& v) {
        const framework::NetPacket* p = framework::PacketOf(v);
        auto m = p ? framework::MessageHub::Deserialize<net::Msg0009>(p->Payload()) : nullptr;
        if (!m) return;
        std::vector<Vector2> points;
        for (const auto& point : m->points) points.emplace_back(float(point->x), float(point->y));
        EntityRegistry::ApplyPath(m->entityId, points, m->direction);
        // An empty path is counted too. The registry ignores it, but the test still waits for its
        // arrival.
        ++paths;
    }
    int appeared = 0, paths = 0;
};

// The message hub, the connections, the channels and the registry are static and outlive a test,
// so they are reset on both sides of it. The members below live until after TearDown, so the last
// registry reset still finds its hooks installed.
class RegistryFromServer : public ::testing::Test {
protected:
    void SetUp() override {
        framework::MessageHub::Clear();
        framework::ConnectionRegistry::ResetForTests();
        framework::EventChannels::ClearAll();
        EntityRegistry::ResetForTests();
    }
    void TearDown() override {
        framework::MessageHub::Clear();
        framework::ConnectionRegistry::ResetForTests();
        framework::EventChannels::ClearAll();
        EntityRegistry::ResetForTests();
        // The path stays empty when a test wrote no script, and then there is no file to remove.
        if (!scriptPath.empty()) std::remove(scriptPath.c_str());
    }
    std::string WriteScript(const std::string& script) {
        // The process id in the name keeps test runs that go on at the same time from writing over
        // each other's script.
        scriptPath = ::testing::TempDir() + "entity_script_" + std::to_string(::getpid()) + ".txt";
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // the server is told to read it.
        std::ofstream(scriptPath) << script;
        return scriptPath;
    }
    // Frames: the network queue, the connection, then the main channel's tick.
    template <class P>
    bool RunUntil(framework::IConnection& c, P pred, int extraFrames = 0) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        // The extra frames are counted down only once the predicate holds, because || skips its
        // right side until then. With extraFrames = 0 the loop ends at the first success, with 2
        // it makes two more passes.
        while (!pred() || extraFrames-- > 0) {
            if (std::chrono::steady_clock::now() > end) return false;
            engine::NetQueue::Pump();
            // Connecting takes some passes of the loop, and the connection is updated only once it
            // is up.
            if (c.IsConnected()) c.Update();
            framework::EventChannels::TickAll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    // Declared before the service that points to it. Members are destroyed in reverse order, so
    // the service is withdrawn first.
    FakeRegistryHooks hooks;
    engine::ScopedService<ui::IEntityRegistryHooks> installed{&hooks};
    std::shared_ptr<Handlers> handlers = std::make_shared<Handlers>();
    std::string scriptPath;
};

TEST_F(RegistryFromServer, PlayersPathsAndAPlayerChangeArriveAndTheSlicesPlaceThemAll) {
    // Ids 26 and 27 fall in slices 0 and 1, 39 in slice 0 again.
    std::string script = "on login\n  login 0\n  session\n";
    script += Appear(26) + Appear(27) + Appear(39);
    script += Path(26, {{10, 20}, {30, 40}}, 4);
    script += Path(27, {}, 2);   // an empty path: ignored
    script += Appear(39, 3001);  // the player changed: sent again with an entry record
    // Port 0 lets the server take a free port, and server.port() then tells which one it got.
    support::DevServerProcess server({DEVSERVER_PATH, "game", "--port", "0", "--script", WriteScript(script)});
    ASSERT_GT(server.port(), 0) << server.firstLine();

    // The listeners are added before the connection is opened, so no record can arrive without a
    // handler. The keys are the message numbers used in the script's send lines.
    framework::MessageHub::AddListener("6", framework::MessageHandler(handlers.get(), &Handlers::OnAppear));
    framework::MessageHub::AddListener("9", framework::MessageHandler(handlers.get(), &Handlers::OnPath));
    framework::EventChannels::Get(framework::kMainChannelName)
        ->AddListener(3, 0, framework::ChannelListener(&EntityRegistry::TickSlice));
    auto session = framework::NetworkSession::Create();
    session->Connect("127.0.0.1", server.port());
    auto& c = *session->GetConnection();
    // Four appearances, because id 39 is sent twice, and two paths, because the empty one counts.
    ASSERT_TRUE(RunUntil(c, [&] { return handlers->appeared == 4 && handlers->paths == 2; }));

    ASSERT_EQ(EntityRegistry::All().size(), 3u);
    // The hooks also keep entities that were replaced: made[2] is the first entity for 39 and
    // made[3] its successor, while the registry holds only three.
    ASSERT_EQ(hooks.made.size(), 4u);
    EXPECT_EQ(hooks.made[2]->destroyed, 1) << "the changed player replaced the old entity";
    FakeEntity* changed = Fake(EntityRegistry::Get(39));
    ASSERT_EQ(changed, hooks.made[3].get());
    ASSERT_TRUE(changed->attachment);
    EXPECT_EQ(changed->attachment->ModelName, std::optional<std::string>("3001"));
    EXPECT_EQ(changed->playerData->ExtraText, std::optional<std::string>("玩家39"));

    FakeEntity* walker = Fake(EntityRegistry::Get(26));
    EXPECT_EQ(walker->placedAt, (std::vector<Vector2>{Vector2(30, 40)})) << "a still actor goes to the path's end";
    EXPECT_EQ(walker->data->Direction, 4);
    EXPECT_TRUE(Fake(EntityRegistry::Get(27))->placedAt.empty());

    // Thirteen slice calls (39 main-channel ticks) place every entity once more.
    const int before26 = walker->placements, before27 = Fake(EntityRegistry::Get(27))->placements;
    // The slice counter runs up to 13 before it wraps, so a start at 0 ends at 13. The remainder
    // below treats both as the same place.
    const int sliceBefore = EntityRegistry::slice;
    // The listener was added with an interval of 3, so 39 ticks give 39 / 3 = 13 slice calls, one
    // full pass, whatever the interval's phase was at the start.
    for (int i = 0; i < 39; ++i) framework::EventChannels::TickAll();
    EXPECT_EQ((EntityRegistry::slice - sliceBefore + 13) % 13, 0);
    EXPECT_EQ(walker->placements - before26, 1);
    EXPECT_EQ(Fake(EntityRegistry::Get(27))->placements - before27, 1);
    c.Close();
}

}  // namespace
