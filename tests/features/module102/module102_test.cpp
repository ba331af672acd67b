// Module102 without a server: the scenes' requests through its proxy.
#include "features/module102/Module102.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Service.h"
#include "features/Modules.h"
#include "features/Services.h"
#include "features/module101/Module101.h"
#include "features/module65/Module65.h"
#include "features/module65/Module65Names.h"
#include "features/module73/Module73.h"
#include "features/module75/Module75.h"
#include "features/module97/Module97.h"
#include "features/names/FeatureNames.h"
#include "framework/connection/NetworkSession.h"
#include "framework/connection/SceneRequests.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "net/messages/Msg0005.h"
#include "scene/player/PlayerLook.h"

using namespace features;
using framework::AppFacade;
using framework::DataManager;

namespace {
// Writes one line per call: the message number, then the arguments joined by colons. A walk path
// is logged by its number of points and a value body by its number alone. Methods with a result
// answer true, so a caller can tell a forwarded request from a refused one.
struct Requests : IModule102Requests {
    bool SendMsg0008(const std::vector<engine::Vector2>& p, int32_t v) override {
        log.push_back("0008:" + std::to_string(p.size()) + ":" + std::to_string(v));
        return true;
    }
    bool SendMsg0054(const engine::Value&) override {
        log.push_back("0054");
        return true;
    }
    void SendMsg0863(int64_t id) override { log.push_back("0863:" + std::to_string(id)); }
    void SendMsg0311(int64_t id) override { log.push_back("0311:" + std::to_string(id)); }
    bool SendRequest10400010() override {
        log.push_back("10400010");
        return true;
    }
    bool SendRequest10400011() override {
        log.push_back("10400011");
        return true;
    }
    void SendRequest10400706() override { log.push_back("10400706"); }
    void SendRequest10400703() override { log.push_back("10400703"); }
    void SendMsg0504(int32_t v) override { log.push_back("0504:" + std::to_string(v)); }
    bool SendMsg0246(int64_t v) override {
        log.push_back("0246:" + std::to_string(v));
        return true;
    }
    void SendMsg0407(int32_t k, int32_t v) override {
        log.push_back("0407:" + std::to_string(k) + ":" + std::to_string(v));
    }
    bool SendMsg0055(const engine::Value&) override {
        log.push_back("0055");
        return true;
    }
    void SendMsg0477(int32_t v) override { log.push_back("0477:" + std::to_string(v)); }
    bool SendMsg0653(int64_t id, float x, float y) override {
        // The casts cut the fraction off, so 1.9 and 2.1 are logged as 1 and 2.
        log.push_back("0653:" + std::to_string(id) + ":" + std::to_string(int(x)) + ":" + std::to_string(int(y)));
        return true;
    }
    std::vector<std::string> log;
};
}  // namespace

TEST(Module102RequestsTest, ForwardsToTheLatestProxyAndRefusesWithoutOne) {
    // No proxy may be stored when this test starts, which is why both tests clear theirs at the
    // end. The proxies are also local objects, so a pointer left behind would outlive them.
    EXPECT_THROW(Module102Requests::SendRequest10400010(), std::logic_error);
    Requests first, second;
    Module102Requests::SetProxy(&first);
    // The second proxy replaces the first without a clear in between, and the requests that follow
    // reach it alone.
    Module102Requests::SetProxy(&second);
    Module102Requests::SendMsg0008({{1.5f, 2.5f}, {3, 4}}, 9);
    // 1 << 40 does not fit in 32 bits, so the logged 1099511627776 shows that the id keeps its
    // full width.
    Module102Requests::SendMsg0863(1LL << 40);
    Module102Requests::SendMsg0407(3, -1);
    Module102Requests::SendMsg0653(5, 1.9f, 2.1f);
    Module102Requests::SendRequest10400703();
    EXPECT_TRUE(first.log.empty());
    EXPECT_EQ(second.log,
              (std::vector<std::string>{"0008:2:9", "0863:1099511627776", "0407:3:-1", "0653:5:1:2", "10400703"}));
    // Clearing compares the pointer, so an older proxy that goes away late does not take down the
    // one that replaced it.
    Module102Requests::ClearProxy(&first);  // not the stored one
    EXPECT_TRUE(Module102Requests::HasProxy());
    Module102Requests::ClearProxy(&second);
    EXPECT_FALSE(Module102Requests::HasProxy());
}

TEST(Module102RequestsTest, TheScenesRequestsReachTheStoredProxyOnce) {
    InstallModule102Services();
    // Through the scene's side a missing proxy gives false, where the direct call in the test
    // above throws.
    EXPECT_FALSE(framework::SceneRequests::SendPickUp(7));  // no proxy yet: nothing goes out
    Requests proxy;
    Module102Requests::SetProxy(&proxy);
    EXPECT_TRUE(framework::SceneRequests::SendWalkPath({{1, 2}}, 4));
    EXPECT_TRUE(framework::SceneRequests::SendPickUp(7));
    EXPECT_TRUE(framework::SceneRequests::SendCommand10400011());
    framework::SceneRequests::SendMsg0311(9);
    Module102Requests::ClearProxy(&proxy);
    // One line per scene call, in call order. The pick-up refused before the proxy was stored is
    // not sent later, so 0246:7 stands here once.
    EXPECT_EQ(proxy.log, (std::vector<std::string>{"0008:1:4", "0246:7", "10400011", "0311:9"}));
}
