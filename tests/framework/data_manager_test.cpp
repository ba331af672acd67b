/*
 * Follows the own-character record from its bytes to LocalPlayer and the effects around it. A test
 * fills a Msg0005, serializes it and passes it to OnOwnCharacter, which builds a new character,
 * lets the registered module readers add their parts, informs the connection and the feature
 * switches, and requests the role information. The reply to that request reaches the SDK interface
 * only after a loader tick. The fixture implements the services the data manager calls, so their
 * effects can be read from its members.
 */
#include <array>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "FrameworkTestSupport.h"
#include "engine/core/Clock.h"
#include "engine/core/Testing.h"
#include "framework/connection/NetworkSession.h"
#include "framework/connection/SocketClient.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ResourceLoader.h"
#include "net/Registry.h"
#include "net/messages/Msg0005.h"

using framework::ConnectionRegistry;
using framework::DataManager;
using framework::EntityKind;
using framework::GameConnection;
using framework::IFeatureSwitches;
using framework::IRouteLookup;
using framework::ISdkInterface;
using framework::ResourceLoader;
using framework::test::FakeDownloads;

namespace {

// The main connection, as the network session provides it.
class FakeFactory final : public framework::IConnectionFactory {
public:
    // Both GetConnection and CreateConnection return this one object, so the test can read back
    // what the data manager stored on the connection.
    FakeFactory() : connection(std::make_shared<GameConnection>(std::nullopt, 0, ConnectionRegistry::DefaultName)) {}
    std::shared_ptr<framework::IConnection> GetConnection() override { return connection; }
    std::shared_ptr<framework::IConnection> CreateConnection() override { return connection; }
    void Connect(const std::string&, int32_t) override {}
    const std::optional<framework::Bytes>& GetSessionData() const override { return data; }
    bool IsLoginAccepted() const override { return true; }
    bool HasSessionData() const override { return data.has_value(); }
    void Unregister() override {}
    std::shared_ptr<GameConnection> connection;
    std::optional<framework::Bytes> data;
};

// The fixture stands in for the feature switches, the SDK interface and
// the route tables of the layers above.
class OwnCharacter : public ::testing::Test, public IFeatureSwitches, public ISdkInterface, public IRouteLookup {
protected:
    bool DialogWindowEnabled() const override { return false; }
    void ClearRequestPending() override {}
    bool TouchMaskShown() const override { return false; }
    bool DimOverlayShown() const override { return false; }
    int32_t GuideLevelThreshold() const override { return 20; }
    void SetFeatureOpen(const std::string& name, bool open) override { features.emplace_back(name, open); }
    void SetFeatureFlag(bool f) override { flag = f; }
    void SetFeatureIndex(int32_t i) override { index = i; }
    bool IsListedPlatform() const override { return false; }
    void SetRoleCreatedTime(const std::string& t) override { created = t; }
    void ReportPlayerInfo() override { ++reports; }
    std::array<int32_t, 4> ClassTable() const override { return classTable; }

    void SetUp() override {
        engine::test::Reset();
        ResourceLoader::Instance().Reset();
        ConnectionRegistry::ResetForTests();
        factory = std::make_shared<FakeFactory>();
        // Comes after ResetForTests, which leaves the registry without a main connection;
        // OnOwnCharacter throws in that state.
        ConnectionRegistry::SetFactory(factory);
        DataManager::Instance().LocalPlayer = nullptr;
    }
    void TearDown() override {
        DataManager::Instance().LocalPlayer = nullptr;
        ConnectionRegistry::ResetForTests();
        ResourceLoader::Instance().Reset();
        // One test fixes the clock at a set time; without this, later tests in the process would
        // go on seeing it.
        engine::Clock::UseSystemClock();
    }
    // OnOwnCharacter takes the serialized bytes, so each test also covers the decoding. Fields
    // that fill leaves alone keep the defaults of the message.
    std::vector<uint8_t> Record(const std::function<void(net::Msg0005&)>& fill) {
        net::Msg0005 m;
        fill(m);
        return net::MessageRegistry::Instance().Serialize(m);
    }
    // The role-information request the record started.
    std::string RoleRequest() const {
        // Returns the first match, or an empty string when there was no such request. A test that
        // sends several records has to clear started in between, or it gets the address of an
        // earlier one.
        for (const auto& a : downloads.started)
            if (a.find("/role/info") != std::string::npos) return a;
        return {};
    }

    FakeDownloads downloads;
    std::shared_ptr<FakeFactory> factory;
    std::vector<std::pair<std::string, bool>> features;
    bool flag = false;
    int32_t index = -99;
    std::string created;
    int reports = 0;
    std::array<int32_t, 4> classTable{};
    // Members are destroyed in reverse order, so these three slots, declared last, go before the
    // fields that the service calls write to.
    engine::ScopedService<IFeatureSwitches> switchesSlot{this};
    engine::ScopedService<ISdkInterface> sdkSlot{this};
    engine::ScopedService<IRouteLookup> routesSlot{this};
};

TEST_F(OwnCharacter, TheRecordFillsTheOwnCharacter) {
    DataManager::Instance().OnOwnCharacter(Record([](net::Msg0005& m) {
        m.endpointId = 11;
        // Larger than 32 bits can hold (4294967295 at most), so an id cut short on its way to the
        // character, the connection or the request would show. The experience of 1LL << 40 does
        // the same for its field.
        m.entityId = 9000000001LL;
        m.name = "\xE5\xBC\xA0\xE4\xB8\x89";
        m.level = 25;
        m.characterVariant = 5;
        m.modelNumber = 2;
        m.module65StateId = 77;
        m.module65StateText = "m65";
        m.mapId = 1001;
        m.mapX = 120;
        m.mapY = 96;
        m.experience = 1LL << 40;
        m.speed = 150;
        m.linkedEntryModel = 3;
        m.vipValue = 1;
        m.appearanceA11 = 1101;
        m.appearanceB2 = 2602;
        m.module73ItemId = 27;
        m.module97Value = 1;
        m.value29 = 29;
        m.groupId = 4;
        m.linkedEntryValue = 37;
        m.featureFlagValue = 5;
        m.lookStep = 25;
        m.text43 = "f43";
    }));
    auto d = DataManager::Instance().LocalPlayer;
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Kind, EntityKind::Kind262);
    EXPECT_EQ(d->KindText, std::string(DataManager::kOwnKindText));
    EXPECT_EQ(d->EntityId, 9000000001LL);
    EXPECT_EQ(d->ExtraText, std::string("\xE5\xBC\xA0\xE4\xB8\x89"));
    EXPECT_EQ(d->Level, 25);
    EXPECT_EQ(d->Field6, 2);
    EXPECT_EQ(d->ModelName, std::string(DataManager::kModelNamePrefix) + "2");
    EXPECT_EQ(d->MapId, 1001);
    EXPECT_EQ(d->MapX, 120);
    EXPECT_EQ(d->Field18, 1LL << 40);
    // The record carries the speed in hundredths: 150 becomes 1.5.
    EXPECT_DOUBLE_EQ(d->Field19Fraction, 1.5);
    // A look step of 25 becomes 3 here. The empty record sends -5 and gets 1, so a negative input
    // does not come through as a negative step.
    EXPECT_EQ(d->Field41Step, 3);
    EXPECT_FALSE(d->Flag1);
    EXPECT_TRUE(d->Flag2);
    // The number in the message field's name is the key in the table: appearanceA11 goes to ItemsA
    // under 11, appearanceB2 to ItemsB under 2. A field that was not set leaves no entry, so
    // ItemsA has no key 2.
    ASSERT_EQ(d->ItemsA.count(11), 1u);
    EXPECT_EQ(d->ItemsA.at(11)->Id, 1101);
    EXPECT_EQ(d->ItemsB.at(2)->IdText, "2602");
    EXPECT_EQ(d->ItemsA.count(2), 0u);
    ASSERT_NE(d->LinkedEntry, nullptr);
    // The linked entry's model name is the bare number, while the character's own gets
    // kModelNamePrefix in front.
    EXPECT_EQ(d->LinkedEntry->ModelName, std::string("3"));
    EXPECT_EQ(d->LinkedEntry->Kind, EntityKind::Kind260);
    EXPECT_EQ(d->LinkedEntry->Value, 37);
    EXPECT_EQ(d->Field29, 29);
    EXPECT_TRUE(flag);
    EXPECT_EQ(index, 3);
    // The entity id is also stored on the main connection, so a record cannot be processed without
    // one.
    EXPECT_EQ(factory->connection->Value1(), 9000000001LL);
    EXPECT_EQ(features, (std::vector<std::pair<std::string, bool>>{{DataManager::kFeatureName, true}}));
    EXPECT_NE(RoleRequest().find("roleid=9000000001"), std::string::npos);
}

TEST_F(OwnCharacter, AnEmptyRecordLeavesTheTablesEmpty) {
    DataManager::Instance().OnOwnCharacter(Record([](net::Msg0005& m) {
        m.vipValue = 0;
        m.level = 99;
        m.lookStep = -5;
    }));
    auto d = DataManager::Instance().LocalPlayer;
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->ItemsA.empty());
    EXPECT_TRUE(d->ItemsB.empty());
    // With the linked-entry fields left at zero there is no entry at all, so code that reads
    // LinkedEntry has to expect null.
    EXPECT_EQ(d->LinkedEntry, nullptr);
    EXPECT_EQ(d->Field41Step, 1);
    // The zero from the record is written through and does not leave the 1 that a fresh PlayerData
    // has in this field.
    EXPECT_EQ(d->Field6, 0);
    // Closed whatever the level: field 21 is 0.
    EXPECT_EQ(features, (std::vector<std::pair<std::string, bool>>{{DataManager::kFeatureName, false}}));
}

TEST_F(OwnCharacter, TheModulesReadTheirPartsInTheirOrderBeforeTheRecordIsKept) {
    // State that a module attaches to a player. Modules finds it by its type: Get creates it when
    // absent, Find returns null instead.
    struct Part {
        int64_t id = 0;
    };
    std::vector<std::string> order;
    DataManager::AddOwnCharacterReader("first", [&](const net::Msg0005& m, framework::LocalPlayerData& d) {
        order.push_back("first");
        d.Modules.Get<Part>().id = m.module65StateId;
        EXPECT_NE(DataManager::Instance().LocalPlayer.get(), &d) << "not kept yet";
    });
    DataManager::AddOwnCharacterReader(
        "second", [&](const net::Msg0005&, framework::LocalPlayerData&) { order.push_back("second"); });
    DataManager::AddOwnCharacterReader("first", [&](const net::Msg0005& m, framework::LocalPlayerData& d) {
        order.push_back("first again");  // replaces the first one, in its place
        d.Modules.Get<Part>().id = m.module65StateId + 1;
    });
    DataManager::Instance().OnOwnCharacter(Record([](net::Msg0005& m) { m.module65StateId = 41; }));
    // The readers are kept statically and their lambdas refer to the local order vector, so they
    // have to be removed before this test returns.
    DataManager::RemoveOwnCharacterReader("first");
    DataManager::RemoveOwnCharacterReader("second");
    // A name holds one reader. Registering "first" again swaps the reader but keeps its position,
    // so it still runs ahead of "second" although it was added last.
    EXPECT_EQ(order, (std::vector<std::string>{"first again", "second"}));
    const auto& d = DataManager::Instance().LocalPlayer;
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->Modules.Find<Part>(), nullptr);
    // 41 from the record, plus the 1 that the replacing reader adds.
    EXPECT_EQ(d->Modules.Find<Part>()->id, 42);
    // Another player's record has no module states until a module makes one.
    framework::PlayerData other;
    EXPECT_EQ(other.Modules.Find<Part>(), nullptr);
    other.Modules.Get<Part>().id = 5;
    framework::PlayerData copy = other;
    copy.Modules.Get<Part>().id = 6;
    EXPECT_EQ(other.Modules.Find<Part>()->id, 5) << "a copy has its own states";
}

TEST_F(OwnCharacter, EachRecordBuildsANewCharacter) {
    DataManager::Instance().OnOwnCharacter(Record([](net::Msg0005& m) { m.value29 = 7; }));
    auto first = DataManager::Instance().LocalPlayer;
    // The second value is 0 on purpose: if the old character were reused and zero fields skipped,
    // the 7 from the first record would remain.
    DataManager::Instance().OnOwnCharacter(Record([](net::Msg0005& m) { m.value29 = 0; }));
    EXPECT_NE(DataManager::Instance().LocalPlayer, first);
    EXPECT_EQ(DataManager::Instance().LocalPlayer->Field29, 0);
}

TEST_F(OwnCharacter, WithoutTheMainConnectionThePreviousRecordStays) {
    DataManager::Instance().OnOwnCharacter(Record([](net::Msg0005& m) { m.level = 1; }));
    auto first = DataManager::Instance().LocalPlayer;
    ConnectionRegistry::ResetForTests();
    EXPECT_ANY_THROW(DataManager::Instance().OnOwnCharacter(Record([](net::Msg0005& m) { m.level = 2; })));
    // LocalPlayer is replaced only after the step that needs the connection, so the exception
    // leaves the earlier character in place, not a half-filled one.
    EXPECT_EQ(DataManager::Instance().LocalPlayer, first);
}

TEST_F(OwnCharacter, RoleInformationGivesTheCreationTime) {
    // The clock counts milliseconds and the SDK gets whole seconds, so the fallback time is
    // 1500000000 and the 400 ms are dropped.
    engine::Clock::SetNow(1500000000400LL);
    struct Case {
        const char* name;
        std::string reply;
        std::string created;
    };
    // The time is accepted as a number or as digits in a string. A reply without a usable time,
    // whether the path is missing, the JSON is broken or the text is no number, gives the current
    // time instead.
    const std::vector<Case> cases = {
        {"creation time present", R"({"data": {"createtime": 1400000000}})", "1400000000"},
        {"creation time as text", R"({"data": {"createtime": "1400000001"}})", "1400000001"},
        {"path missing: now", R"({"data": {}})", "1500000000"},
        {"not an object: now", R"([1, 2])", "1500000000"},
        {"not JSON at all: now", "<html>", "1500000000"},
        {"cut off: now", R"({"data": {"createtime": 14)", "1500000000"},
        {"not a number: now", R"({"data": {"createtime": "soon"}})", "1500000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResourceLoader::Instance().Reset();
        // Each round sends the same entity id. Without clearing, RoleRequest could return the
        // address recorded in an earlier round even if this record had started no request.
        downloads.started.clear();
        created.clear();
        reports = 0;
        DataManager::Instance().OnOwnCharacter(Record([](net::Msg0005& m) { m.entityId = 42; }));
        const std::string request = RoleRequest();
        ASSERT_FALSE(request.empty());
        // Unlike the configuration tables, the reply is plain text. The blanks and the newline
        // around it must not keep it from being parsed.
        downloads[request].Finish("  " + c.reply + "\n");
        ResourceLoader::Instance().Tick();
        EXPECT_EQ(created, c.created);
        // The player is reported once per reply, also when the time is only the fallback.
        EXPECT_EQ(reports, 1);
    }
}

TEST_F(OwnCharacter, AFailedRoleRequestReportsNothing) {
    DataManager::Instance().OnOwnCharacter(Record([](net::Msg0005& m) { m.entityId = 42; }));
    downloads[RoleRequest()].failure = "404 Not Found";
    ResourceLoader::Instance().Tick();
    // A failed download differs from an unreadable reply: there is no fallback to the current
    // time, and neither the creation time nor the report reaches the SDK.
    EXPECT_EQ(reports, 0);
    EXPECT_TRUE(created.empty());
}

TEST_F(OwnCharacter, TheRouteClassIsReadWithinTheTable) {
    classTable = {10, 11, 12, 13};
    EXPECT_EQ(DataManager::Instance().GetClassEntry(), 0);  // no own character yet
    // The model number is the index into the four entries: 0 gives 10 and 3 gives 13. An index
    // outside the table, such as 4 or -1, gives 0, the same as having no character, so 0 cannot be
    // read as a valid entry.
    for (const auto& c : std::vector<std::pair<int, int>>{{0, 10}, {3, 13}, {4, 0}, {-1, 0}}) {
        const int modelNumber = c.first;
        DataManager::Instance().OnOwnCharacter(Record([modelNumber](net::Msg0005& m) { m.modelNumber = modelNumber; }));
        EXPECT_EQ(DataManager::Instance().GetClassEntry(), c.second) << modelNumber;
    }
}

TEST(EntityKinds, CombineGroupAndNumber) {
    // The kind is group * 256 + number: 1 * 256 + 6 is 262, and group 0 leaves the number as it
    // is.
    EXPECT_EQ(EntityKind::Combine(1, 6), 262);
    EXPECT_EQ(EntityKind::Combine(0, 100), 100);
    EXPECT_EQ(EntityKind::Kind2305, 9 * 256 + 1);
    framework::PlayerData p;
    // A fresh PlayerData is not all zeros: this field starts at 1 and the four flags start set.
    // Code that fills one from a message must therefore write zeros and false values too, or these
    // defaults remain.
    EXPECT_EQ(p.Field6, 1);
    EXPECT_TRUE(p.Flag1 && p.Flag2 && p.Flag3 && p.Flag4);
    EXPECT_EQ(framework::BuildInfo::VersionStamp, 201504130000LL);
}

}  // namespace
