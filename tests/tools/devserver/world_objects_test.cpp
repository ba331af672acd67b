// The map's objects: a herb gathered and a chest opened each give their
// item and leave the map, and the store keeps them gone over a restart.
#include "WorldFixture.h"
#include "net/messages/Msg0311.h"
#include "net/messages/Msg0412.h"
#include "net/messages/Msg0863.h"
#include "net/messages/Msg0864.h"

namespace {

using namespace support;

constexpr int64_t kHerb = 60001, kChest = 60002;

class WorldObjects : public WorldFixture {};

bool Gone(Player& p, int64_t id) {
    return bool(p.WaitFor(7, [&](const Frame& f) {
        auto m = net::MessageRegistry::Instance().Deserialize<net::Msg0007>(f.payload);
        return m && m->entityId == id;
    }));
}

TEST_F(WorldObjects, AHerbAndAChestGiveTheirItemsLeaveAndStayGoneOverARestart) {
    {
        WorldServer server(folder_);
        Player p(server.port());
        ASSERT_TRUE(Enter(p, "account-g", "采集者", 1));
        for (int64_t id : {kHerb, kChest})
            ASSERT_TRUE(p.Next<net::Msg0142>([&](const net::Msg0142& m) { return m.entityId == id; })) << id;
        // Reached for from the map's entry, far off, neither is taken.
        net::Msg0311 gather;
        gather.entityId = kHerb;
        p.Send(gather);
        net::Msg0863 open;
        open.entityId = kChest;
        p.Send(open);
        for (int64_t id : {kHerb, kChest})
            EXPECT_NE(server.LineWith("reaches for object " + std::to_string(id) + " out of reach"), "") << id;
        // Each refusal is answered with its failure, so the client lets the
        // object go: the gathering's body-less frame, the opening's bar's.
        for (int32_t reply : {311, int32_t(net::Msg0864::kMessageId)}) {
            auto refused = p.WaitFor(reply);
            ASSERT_TRUE(refused) << reply;
            EXPECT_EQ(refused->code, -1001) << reply;
            EXPECT_TRUE(refused->payload.empty()) << reply;
        }
        // The herb's gathering, from beside it, ends in the interaction
        // naming it: its potion.
        WalkTo(p, 700, 960);
        p.Send(gather);
        ASSERT_TRUE(Gone(p, kHerb));
        auto potion = p.Next<net::Msg0040>([](const net::Msg0040& m) { return SlotOf(m, 100301) >= 0; });
        EXPECT_TRUE(potion);
        auto notice = p.Next<net::Msg0412>();
        ASSERT_TRUE(notice && notice->noticeEntries.size() == 1u);
        EXPECT_EQ(notice->noticeEntries[0]->value, 100301);
        // The chest: the opening's bar, again when asked before its time has
        // run, and once it has, the chest opens.
        WalkTo(p, 850, 1000);
        for (int i = 0; i < 2; ++i) {
            p.Send(open);
            auto bar = p.Next<net::Msg0864>();
            ASSERT_TRUE(bar) << i;
            EXPECT_EQ(bar->mode, 1);
            EXPECT_EQ(bar->entityId, kChest);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2600));
        p.Send(open);
        ASSERT_TRUE(Gone(p, kChest));
        EXPECT_TRUE(p.Next<net::Msg0040>([](const net::Msg0040& m) { return SlotOf(m, 100303) >= 0; }));
    }
    WorldServer server(folder_);
    Player p(server.port());
    ASSERT_TRUE(Login(p, "account-g"));
    p.SendRaw(kRoleQuery, {});
    ASSERT_TRUE(p.Next<net::Msg0005>());
    p.SendRaw(kSceneReady, {});
    ASSERT_TRUE(p.Next<net::Msg0708>()) << "the entry's end";
    for (int64_t id : {kHerb, kChest})
        EXPECT_FALSE(p.Kept(net::Msg0142::kMessageId,
                            [&](const Frame& f) {
                                auto m = net::MessageRegistry::Instance().Deserialize<net::Msg0142>(f.payload);
                                return m && m->entityId == id;
                            }))
            << id << " came back";
}

}  // namespace
