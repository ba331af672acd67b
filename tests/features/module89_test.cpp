// Module89's rules: the ranking values as each list kind shows them (the
// grade names of kind 9 from the config table, the names of kind 5 from
// their own table), the config table asked for once, and the rows the
// proxy builds from a list reply (plain rows for the two plain kinds).
#include "features/module89/Module89.h"

#include <gtest/gtest.h>

#include "../support/FacadeRecorders.h"
#include "features/module89/Module89Names.h"
#include "features/module89/Module89Window.h"
#include "features/notes/RankingLists.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0296.h"
#include "net/messages/Msg1061.h"

using namespace features;
namespace n = features::names;

namespace {

// The module's state, the texts and the config tables are shared by the whole process, so they are
// cleared on both sides of each test. SetUp then loads just enough data for the cases below: two
// grade lists and one list of kind 5 names.
class Module89Rules : public ::testing::Test {
protected:
    void SetUp() override {
        Module89State::ResetForTests();
        framework::TextTable::ResetForTests();
        framework::TextTable::Load("100362={1}转{2}级\n100363=级\n");
        auto& tables = framework::ConfigTables::Instance();
        tables.SetTableForTests(n::kModule89ConfigTable, framework::Json::Deserialize(R"({
            "grade": {"thresholds": [0, 30, 60], "1": ["青铜", "白银", "黄金"], "2": ["铂金"]}})"));
        // Key and position come from one number: 2001 to 2003 stand for the three names under "2",
        // the last three digits counting from 1.
        tables.SetTableForTests(n::kModule89Kind5Table,
                                framework::Json::Deserialize(R"({"2": [{"name": "元婴"}, {"name": "化神"},
                                                                       {"name": "合体"}]})"));
    }
    void TearDown() override {
        Module89State::ResetForTests();
        framework::ConfigTables::Instance().Reset();
        framework::TextTable::ResetForTests();
    }
};

// Fills a reply row with values that can be told apart after conversion. For rank 2 and id 42 the
// second value is 20 and the extra value 84.
std::unique_ptr<net::Msg1061> Row(int32_t rank, int64_t id, int32_t value, const std::string& name) {
    auto r = std::make_unique<net::Msg1061>();
    r->rank = rank;
    r->secondValue = rank * 10;
    r->playerId = id;
    r->rankingValue = value;
    r->playerName = name;
    r->extraValue = id * 2;
    return r;
}

}  // namespace

// Covers the edges of each rule: for kind 2 the last unsplit value, 1000, and the first split one,
// 1001; for kinds 5 and 9 values that no table entry covers, which give an empty text; for kinds 3
// and 7 the number unchanged.
TEST_F(Module89Rules, ValuesAreShownByListKind) {
    struct Case {
        int32_t kind, value;
        const char* shown;
    };
    // In kind 9 the ten-thousands choose the list, so 20000 reads 铂金 from "2" and 30000 finds
    // none. The rest chooses the name: 99 gives 青铜, 350 and 523 give 白银, and 750 gives 青铜 once
    // more.
    for (const Case& c :
         {Case{2, 1000, "1000级"}, Case{2, 1001, "1转1级"}, Case{2, 12345, "12转345级"}, Case{5, 2003, "合体"},
          Case{5, 2001, "元婴"}, Case{5, 9001, ""}, Case{9, 999, ""}, Case{9, 10523, "白银"}, Case{9, 10099, "青铜"},
          Case{9, 10350, "白银"}, Case{9, 10750, "青铜"}, Case{9, 10000, "青铜"}, Case{9, 20000, "铂金"},
          Case{9, 30000, ""}, Case{7, 1001, "1001"}, Case{3, -5, "-5"}})
        EXPECT_EQ(Module89RankCell::ValueText(c.kind, c.value), c.shown) << c.kind << " " << c.value;
}

// A lookup happens once and its result is kept, null included. Only a reset of the state makes the
// module look again, so tables set later have no effect by themselves.
TEST_F(Module89Rules, TheConfigTableIsAskedForOncePerRun) {
    const framework::JsonValue* first = Module89State::Config();
    ASSERT_NE(first, nullptr);
    framework::ConfigTables::Instance().SetTableForTests(n::kModule89ConfigTable,
                                                         framework::Json::Deserialize(R"({"tabs": [1]})"));
    EXPECT_EQ(Module89State::Config(), first);
    // A table that is missing at the first call stays missing for the run.
    Module89State::ResetForTests();
    // Removes the table set above, so that the fresh lookup on the next line really fails.
    framework::ConfigTables::Instance().Reset();
    EXPECT_EQ(Module89State::Config(), nullptr);
    framework::ConfigTables::Instance().SetTableForTests(n::kModule89ConfigTable,
                                                         framework::Json::Deserialize(R"({"tabs": [1]})"));
    EXPECT_EQ(Module89State::Config(), nullptr);
}

// The list kind alone decides the form of the rows: the message is otherwise unchanged between the
// two calls, yet 10002 gives plain items and 10003 full records.
TEST_F(Module89Rules, ListRepliesBecomeRowRecordsOrPlainRows) {
    framework::AppFacade::Reset();
    support::NotificationRecorder recorder({Module89Note::ListReady.Name(), Module89Note::PlainListReady.Name()});
    Module89Proxy proxy;
    net::Msg0296 m;
    m.pageFlag = 1;
    m.entries.push_back(Row(1, 9000000001LL, 77, "云天行"));
    m.entries.push_back(Row(2, 42, 66, "雪见"));
    m.ownRow = Row(0, 5, 3, "自己");
    // The order of the kinds matters below, where entry 0 is read as the plain list and entry 1 as
    // the record list.
    for (int32_t kind : {10002, 10003}) {
        m.listKind = kind;
        proxy.OnList(m);
    }
    ASSERT_EQ(recorder.Names(),
              (std::vector<std::string>{Module89Note::PlainListReady.Name(), Module89Note::ListReady.Name()}));
    auto rowsOf = [](const engine::Value& body) {
        return body.TryAs<Module89Body>()->at(n::kModule89RowsKey).As<std::vector<engine::Value>>();
    };
    const auto plain = rowsOf(recorder.entries[0].body);
    ASSERT_EQ(plain.size(), 2u);
    // Plain items hold texts, so the ranking value 77 is expected as "77".
    EXPECT_EQ(plain[0].As<PlainListItem>(), (PlainListItem{1, "云天行", "77", "1"}));
    EXPECT_EQ(plain[1].As<PlainListItem>(), (PlainListItem{2, "雪见", "66", "2"}));
    const Module89Body& body = *recorder.entries[1].body.TryAs<Module89Body>();
    EXPECT_EQ(body.at(n::kModule89KindKey).As<int32_t>(), 10003);
    EXPECT_EQ(body.at(n::kModule89ReplyFlagKey).As<int32_t>(), 1);
    // The own row travels beside the list as a shared message object, not converted into a record
    // like the other rows.
    const auto& own = body.at(n::kModule89OwnRowKey).As<std::shared_ptr<const net::Msg1061>>();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->playerName, "自己");
    const auto rows = rowsOf(recorder.entries[1].body);
    ASSERT_EQ(rows.size(), 2u);
    // Kind 10003 comes from the message, the other fields from its first row; the extra value,
    // twice the id, needs 64 bits.
    CountdownListEntry first;
    first.rank = 1;
    first.name = "云天行";
    first.score = 77;
    first.listKind = 10003;
    first.secondValue = 10;
    first.playerId = 9000000001LL;
    first.extraValue = 18000000002LL;
    EXPECT_EQ(rows[0].As<CountdownListEntry>(), first);
    framework::AppFacade::Reset();
}
