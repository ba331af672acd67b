// The feature modules that exist today: Module101's map request, the
// Module102 request senders, the own-character record's module parts,
// Module65's window rule and its entities' refresh after a server-time
// sync on its map.
#include "features/Modules.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Service.h"
#include "features/Services.h"
#include "features/module101/Module101.h"
#include "features/module102/Module102.h"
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

// A fresh application facade on the modules' registrations, and no own
// character; both put back afterwards.
class Modules : public ::testing::Test {
protected:
    void SetUp() override {
        // DataManager is a process-wide singleton, so the record that was there is kept here and
        // TearDown hands it back. A test that dies halfway through still leaves the next one its
        // original own character.
        saved_ = DataManager::Instance().LocalPlayer;
        DataManager::Instance().LocalPlayer = nullptr;
        // The table is emptied before RegisterModules fills it, so the entries a test sees come
        // from that one call and not from an earlier test.
        AppFacade::ClearTableForTests();
        AppFacade::Reset();
        RegisterModules();
    }
    void TearDown() override {
        AppFacade::ClearTableForTests();
        AppFacade::Reset();
        DataManager::Instance().LocalPlayer = saved_;
    }
    // Puts a new record in place of the current own character, with only MapId set. The returned
    // pointer is the stored one, so callers that need just the map may drop it.
    static std::shared_ptr<framework::LocalPlayerData> OwnCharacterOn(int32_t mapId) {
        auto d = std::make_shared<framework::LocalPlayerData>();
        d->MapId = mapId;
        DataManager::Instance().LocalPlayer = d;
        return d;
    }

private:
    std::shared_ptr<framework::LocalPlayerData> saved_;
};

// Stands in for the real sender by registering under the same proxy name. The base class makes it
// registrable, and the interface is what receives the map id.
struct MapProxy : framework::Proxy, IMapRequestSender {
    MapProxy() : Proxy(std::string(kModule101ProxyName)) {}
    void SendMapRequest(int32_t mapId) override { sent.push_back(mapId); }
    std::vector<int32_t> sent;
};

}  // namespace

TEST_F(Modules, TheMapRequestRunsOnItsNotificationAndNeedsTheOwnCharacterAndTheProxy) {
    AppFacade& f = AppFacade::Instance();
    ASSERT_TRUE(f.HasCommand(kModule101RequestNotification));
    // The own character is set before the first send, so the missing proxy is the one thing left
    // that can make it throw.
    OwnCharacterOn(20010);
    EXPECT_THROW(f.SendNotification(kModule101RequestNotification), std::logic_error) << "no proxy";
    auto proxy = std::make_shared<MapProxy>();
    f.RegisterProxy(proxy);
    f.SendNotification(kModule101RequestNotification);
    // The notification carries no body: 20010 comes from the own character's MapId. One entry also
    // shows that the send which threw left nothing behind.
    EXPECT_EQ(proxy->sent, (std::vector<int32_t>{20010}));
    // The proxy stays registered here, so this throw is down to the missing character alone.
    DataManager::Instance().LocalPlayer = nullptr;
    EXPECT_THROW(f.SendNotification(kModule101RequestNotification), std::logic_error) << "no own character";
    f.RemoveProxy(kModule101ProxyName);
}

namespace {
// Logs each request as its number and arguments joined by colons, so a single comparison checks
// which requests came, with what values and in what order.
struct Requests : IModule102Requests {
    bool SendMsg0008(const std::vector<engine::Vector2>& p, int32_t v) override {
        // Only the number of points is logged: two points and the value 9 give "0008:2:9". Wrong
        // coordinates would not show in this log.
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
        // The casts cut toward zero, so 1.9 is logged as 1 and 2.1 as 2, and the expected text is
        // free of std::to_string's decimals.
        log.push_back("0653:" + std::to_string(id) + ":" + std::to_string(int(x)) + ":" + std::to_string(int(y)));
        return true;
    }
    std::vector<std::string> log;
};
}  // namespace

TEST(Module102RequestsTest, ForwardsToTheLatestProxyAndRefusesWithoutOne) {
    // The proxy is stored statically, so this holds only while every earlier test clears the one
    // it set.
    EXPECT_THROW(Module102Requests::SendRequest10400010(), std::logic_error);
    Requests first, second;
    Module102Requests::SetProxy(&first);
    Module102Requests::SetProxy(&second);
    Module102Requests::SendMsg0008({{1.5f, 2.5f}, {3, 4}}, 9);
    // 2^40 does not fit in 32 bits, so an id narrowed anywhere on the way would not come out as
    // 1099511627776.
    Module102Requests::SendMsg0863(1LL << 40);
    Module102Requests::SendMsg0407(3, -1);
    Module102Requests::SendMsg0653(5, 1.9f, 2.1f);
    Module102Requests::SendRequest10400703();
    EXPECT_TRUE(first.log.empty());
    EXPECT_EQ(second.log,
              (std::vector<std::string>{"0008:2:9", "0863:1099511627776", "0407:3:-1", "0653:5:1:2", "10400703"}));
    Module102Requests::ClearProxy(&first);  // not the stored one
    // Clearing takes effect only for the proxy that is stored, so an owner that goes away late
    // cannot remove its successor.
    EXPECT_TRUE(Module102Requests::HasProxy());
    // The store holds a plain pointer to a local of this test, so it has to be cleared before that
    // local goes out of scope.
    Module102Requests::ClearProxy(&second);
    EXPECT_FALSE(Module102Requests::HasProxy());
}

TEST(Module102RequestsTest, TheScenesRequestsReachTheStoredProxyOnce) {
    InstallModule102Services();
    // Through the scene's requests a missing proxy is answered with false, whereas calling
    // Module102Requests directly throws.
    EXPECT_FALSE(framework::SceneRequests::SendPickUp(7));  // no proxy yet: nothing goes out
    Requests proxy;
    Module102Requests::SetProxy(&proxy);
    EXPECT_TRUE(framework::SceneRequests::SendWalkPath({{1, 2}}, 4));
    EXPECT_TRUE(framework::SceneRequests::SendPickUp(7));
    EXPECT_TRUE(framework::SceneRequests::SendCommand10400011());
    framework::SceneRequests::SendMsg0311(9);
    Module102Requests::ClearProxy(&proxy);
    // The walk path arrives as 0008 with one point and the value 4, the pick-up as 0246. Only one
    // 0246 is present, so the refused pick-up was not kept for later.
    EXPECT_EQ(proxy.log, (std::vector<std::string>{"0008:1:4", "0246:7", "10400011", "0311:9"}));
}

TEST_F(Modules, TheOwnCharacterRecordFillsTheModulesParts) {
    struct Case {
        const char* name;
        int64_t module65Id;
        const char* module65Text;
        int32_t module73Item;
        int32_t module97Value;
    } cases[] = {
        {"all set", 77, "m65", 27, 1},
        {"all empty", 0, nullptr, 0, 0},
        {"negatives count as unset", -3, "", -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        net::Msg0005 m;
        m.module65StateId = c.module65Id;
        // Assigning a null char pointer to a std::string is undefined, so the null case leaves the
        // message's text at its default. The name check below therefore compares with the message,
        // not with the case.
        if (c.module65Text) m.module65StateText = c.module65Text;
        m.module73ItemId = c.module73Item;
        m.module97Value = c.module97Value;
        framework::LocalPlayerData d;
        // Fills a local record and leaves the DataManager's own character alone. The module parts
        // come from what RegisterModules set up in SetUp.
        DataManager::ReadModuleParts(m, d);

        const Module65State& m65 = Module65StateOf(d);
        // The flag needs an id of at least 1, but the id itself is kept as sent: -3 gives a false
        // flag, Id -3 and GroupId -3.
        EXPECT_EQ(m65.Flag, c.module65Id >= 1);
        EXPECT_EQ(m65.Id, c.module65Id);
        EXPECT_EQ(m65.Name, m.module65StateText);
        EXPECT_EQ(d.GroupId, c.module65Id) << "the own group id the hostility rules compare";
        const auto& items = Module73ItemsOf(d).Items;
        // Only 0 means no item. Unlike the other two parts, -1 is stored here, as an item with Id
        // -1 and as a title of -1.
        if (c.module73Item != 0) {
            // This must be an assertion, since the lines below look up the key and dereference the
            // item.
            ASSERT_EQ(items.size(), 1u);
            const Module73Data& item = *items.at(kModule73OwnItemKey);
            EXPECT_EQ(item.Id, c.module73Item);
            EXPECT_EQ(item.Owned, 1);
            EXPECT_EQ(item.FromIdList, 1);
            EXPECT_EQ(scene::LookOf(d).titles.at(kModule73OwnItemKey), c.module73Item) << "the look's title";
        } else {
            EXPECT_TRUE(items.empty());
        }
        // One value drives both the module's state and the record's own TeamActive: 1 sets the
        // two, 0 and -1 leave them false.
        EXPECT_EQ(Module97StateOf(d).InParty, c.module97Value > 0);
        EXPECT_EQ(d.TeamActive, c.module97Value > 0);
    }
}

TEST_F(Modules, RegisteringAgainSetsTheSameEntriesOnce) {
    // SetUp has registered once already, so the checks below see the result of three rounds.
    RegisterModules();
    RegisterModules();
    int count = 0;
    // The comparison adds 1 for a matching name and 0 otherwise, so a second entry for the
    // notification would give 2.
    for (const auto& [name, cls] : AppFacade::ModuleCommands()) count += name == kModule101RequestNotification;
    EXPECT_EQ(count, 1);
    net::Msg0005 m;
    m.module73ItemId = 9;
    framework::LocalPlayerData d;
    DataManager::ReadModuleParts(m, d);
    EXPECT_EQ(Module73ItemsOf(d).Items.size(), 1u);
    EXPECT_EQ(framework::WindowNames::ProviderOf(kModule65WindowName), std::string("Module65"));
}

TEST_F(Modules, TheModule65WindowRequestsItsAtlasFirst) {
    EXPECT_TRUE(framework::OpenWindowCommand::RequestsAtlasFirst(kModule65WindowName));
    // The guide window is the counter-example: without it, an answer of true for every window
    // would pass.
    EXPECT_FALSE(framework::OpenWindowCommand::RequestsAtlasFirst(framework::OpenWindowCommand::kGuideWindowName));
}

namespace {
// Keeps a reference to the test's log, which must therefore outlive every entity in the list.
struct Entity : IModule65Entity {
    explicit Entity(std::vector<std::string>& l, std::string n) : log(l), name(std::move(n)) {}
    void Refresh() override { log.push_back(name); }
    std::vector<std::string>& log;
    std::string name;
};
}  // namespace

TEST_F(Modules, AServerTimeSyncOnTheModule65MapRefreshesItsEntitiesInOrder) {
    InstallServices();
    std::vector<std::string> log;
    // The list is optional, and having no list is a different state from an empty one. The reset
    // makes sure the first sync meets no list.
    Module65Data::LabelledEntities.reset();
    OwnCharacterOn(kModule65MapId);
    framework::ServerTimeHooks::AfterSync();  // no list yet: nothing
    Module65Data::LabelledEntities.emplace();
    Module65Data::LabelledEntities->push_back(std::make_shared<Entity>(log, "a"));
    // A null between two entities has to be skipped without ending the walk, or "b" would be
    // missing from the log.
    Module65Data::LabelledEntities->push_back(nullptr);
    Module65Data::LabelledEntities->push_back(std::make_shared<Entity>(log, "b"));
    framework::ServerTimeHooks::AfterSync();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    // The list is still filled, so the map id is the only reason left for nothing to be refreshed.
    OwnCharacterOn(kModule65MapId - 1);
    framework::ServerTimeHooks::AfterSync();
    EXPECT_EQ(log.size(), 2u) << "another map: nothing";
    // The list is static and its entities refer to this function's local log, so it must not
    // survive the test.
    Module65Data::LabelledEntities.reset();
    engine::Service<framework::IServerTimeListener>::Uninstall(&Module65ServerTimeListener());
}
