// The feature modules that exist today: Module101's map request, the
// own-character record's module parts (Module102's request senders are in
// module102/),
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
    // The own character is saved before it is overwritten, since TearDown needs the old pointer.
    // RegisterModules comes after the clearing, because its entries would otherwise be wiped along
    // with the old ones.
    void SetUp() override {
        saved_ = DataManager::Instance().LocalPlayer;
        DataManager::Instance().LocalPlayer = nullptr;
        AppFacade::ClearTableForTests();
        AppFacade::Reset();
        RegisterModules();
    }
    // The own character gets its earlier value back, while the command table is left cleared. A
    // test elsewhere that needs the modules' commands has to register them itself.
    void TearDown() override {
        AppFacade::ClearTableForTests();
        AppFacade::Reset();
        DataManager::Instance().LocalPlayer = saved_;
    }
    // Puts a new record in place on each call, so nothing set on an earlier record carries over;
    // apart from the map id its fields keep their defaults.
    static std::shared_ptr<framework::LocalPlayerData> OwnCharacterOn(int32_t mapId) {
        auto d = std::make_shared<framework::LocalPlayerData>();
        d->MapId = mapId;
        DataManager::Instance().LocalPlayer = d;
        return d;
    }

private:
    std::shared_ptr<framework::LocalPlayerData> saved_;
};

// Stands in for the module's request sender. It is registered under Module101's own proxy name,
// which is how the command finds it, and it notes each map id in call order instead of sending
// anything.
struct MapProxy : framework::Proxy, IMapRequestSender {
    MapProxy() : Proxy(std::string(kModule101ProxyName)) {}
    void SendMapRequest(int32_t mapId) override { sent.push_back(mapId); }
    std::vector<int32_t> sent;
};

}  // namespace

TEST_F(Modules, TheMapRequestRunsOnItsNotificationAndNeedsTheOwnCharacterAndTheProxy) {
    AppFacade& f = AppFacade::Instance();
    ASSERT_TRUE(f.HasCommand(kModule101RequestNotification));
    OwnCharacterOn(20010);
    // The own character is already in place, so this throw comes from the missing proxy. Further
    // down the proxy stays and the character goes, which tests each precondition alone.
    EXPECT_THROW(f.SendNotification(kModule101RequestNotification), std::logic_error) << "no proxy";
    auto proxy = std::make_shared<MapProxy>();
    f.RegisterProxy(proxy);
    f.SendNotification(kModule101RequestNotification);
    // The notification carries no map id: 20010 is read from the own character's record. The
    // failed send before it left no entry.
    EXPECT_EQ(proxy->sent, (std::vector<int32_t>{20010}));
    DataManager::Instance().LocalPlayer = nullptr;
    EXPECT_THROW(f.SendNotification(kModule101RequestNotification), std::logic_error) << "no own character";
    f.RemoveProxy(kModule101ProxyName);
}

TEST_F(Modules, TheOwnCharacterRecordFillsTheModulesParts) {
    // The limits differ by field, as the negatives show. Id -3 is stored as it is but leaves Flag
    // false, value -1 means no party, yet item -1 still makes an item because just 0 counts as
    // none there.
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
        // A null pointer must not be assigned to a string, so the "all empty" case leaves the
        // message's text at its default.
        if (c.module65Text) m.module65StateText = c.module65Text;
        m.module73ItemId = c.module73Item;
        m.module97Value = c.module97Value;
        // A new record for each case keeps the item of "all set" from showing up in "all empty".
        framework::LocalPlayerData d;
        DataManager::ReadModuleParts(m, d);

        const Module65State& m65 = Module65StateOf(d);
        EXPECT_EQ(m65.Flag, c.module65Id >= 1);
        EXPECT_EQ(m65.Id, c.module65Id);
        EXPECT_EQ(m65.Name, m.module65StateText);
        EXPECT_EQ(d.GroupId, c.module65Id) << "the own group id the hostility rules compare";
        const auto& items = Module73ItemsOf(d).Items;
        if (c.module73Item != 0) {
            // Stops the test before the at() below, which would throw if the item were missing.
            ASSERT_EQ(items.size(), 1u);
            const Module73Data& item = *items.at(kModule73OwnItemKey);
            EXPECT_EQ(item.Id, c.module73Item);
            EXPECT_EQ(item.Owned, 1);
            EXPECT_EQ(item.FromIdList, 1);
            EXPECT_EQ(scene::LookOf(d).titles.at(kModule73OwnItemKey), c.module73Item) << "the look's title";
        } else {
            EXPECT_TRUE(items.empty());
        }
        EXPECT_EQ(Module97StateOf(d).InParty, c.module97Value > 0);
        EXPECT_EQ(d.TeamActive, c.module97Value > 0);
    }
}

TEST_F(Modules, RegisteringAgainSetsTheSameEntriesOnce) {
    // SetUp has registered once already, so these make three registrations in all.
    RegisterModules();
    RegisterModules();
    int count = 0;
    // The comparison adds 1 for a matching name and 0 otherwise; a registration that appended
    // would give 3.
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
    // The counter-case: an answer of true for whatever name is asked would fail here.
    EXPECT_FALSE(framework::OpenWindowCommand::RequestsAtlasFirst(framework::OpenWindowCommand::kGuideWindowName));
}

namespace {
struct Entity : IModule65Entity {
    explicit Entity(std::vector<std::string>& l, std::string n) : log(l), name(std::move(n)) {}
    void Refresh() override { log.push_back(name); }
    // Held by reference, so the vector must outlive the entity. The entities sit in a static list,
    // which is why the test empties that list before its local log goes away.
    std::vector<std::string>& log;
    std::string name;
};
}  // namespace

TEST_F(Modules, AServerTimeSyncOnTheModule65MapRefreshesItsEntitiesInOrder) {
    InstallServices();
    std::vector<std::string> log;
    // Having no list at all is a different state from an empty list, and the first sync below must
    // meet the former whatever ran before.
    Module65Data::LabelledEntities.reset();
    OwnCharacterOn(kModule65MapId);
    framework::ServerTimeHooks::AfterSync();  // no list yet: nothing
    Module65Data::LabelledEntities.emplace();
    Module65Data::LabelledEntities->push_back(std::make_shared<Entity>(log, "a"));
    // The null stands between two entities to show that it is skipped and does not end the walk:
    // "b" is still refreshed.
    Module65Data::LabelledEntities->push_back(nullptr);
    Module65Data::LabelledEntities->push_back(std::make_shared<Entity>(log, "b"));
    framework::ServerTimeHooks::AfterSync();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    OwnCharacterOn(kModule65MapId - 1);
    framework::ServerTimeHooks::AfterSync();
    EXPECT_EQ(log.size(), 2u) << "another map: nothing";
    Module65Data::LabelledEntities.reset();
    // The fixture's TearDown does not touch installed services, so the listener is taken out here.
    engine::Service<framework::IServerTimeListener>::Uninstall(&Module65ServerTimeListener());
}
