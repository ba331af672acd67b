// Module42 without a server: its reply handling (the state list's marker,
// the activation rules, the reply codes), its list order and scroll, its
// cell texts and the entry gate, and the links it reads (the rules of
// Module38, Module40 and Module41 are in their own folders).
#include "features/module42/Module42.h"

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "features/module08/Module08Data.h"
#include "features/module23/Module23.h"
#include "features/module33/Module33State.h"
#include "features/module42/Module42Data.h"
#include "features/module42/Module42Names.h"
#include "features/module42/Module42Window.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/NetworkSession.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0235.h"
#include "net/messages/Msg0362.h"
#include "net/messages/Msg1051.h"
#include "ui/globals/GameGlobals.h"
#include "ui/util/ConfigPath.h"
#include "ui/window/UIRoots.h"

using namespace features;
namespace n = features::names;

namespace {

// Each row serves a particular check. 100000003 starts at level 40, above the fixture's level 30.
// 100000045 needs exactly the fixture's level. 100000002 has limit 0 and the weekly schedule, and
// 100000001 has a limit and the daily one. Changing a number here changes expected texts and lists
// further down.
const char* kTable = R"({
  "100000001": {"kind": 100000001, "level_min": 1, "level_max": 50, "need_level": 10, "limit": 5,
                "schedule_mode": 1, "start_times": [[12, 0, 0], [20, 30, 0]], "end_times": [[13, 0, 0], [21, 30, 0]]},
  "100000002": {"kind": 100000002, "level_min": 1, "level_max": 50, "limit": 0,
                "schedule_mode": 2, "start_times": [[0, 19, 0], [3, 19, 0]], "end_times": [[0, 21, 0], [3, 21, 0]]},
  "100000003": {"kind": 100000003, "level_min": 40, "level_max": 50},
  "100000004": {"kind": 100000004, "level_min": 1, "level_max": 50},
  "100000045": {"kind": 100000045, "need_level": 30}
})";

// Stands in for the installed links, so a test picks Module33's id by hand and reads back which id
// was handed to Module87. The interface's other calls keep their base behaviour.
struct Links : IModule42Links {
    int32_t module33Id = 0;
    int32_t module87Id = 0;
    int32_t Module33ActivityId() override { return module33Id; }
    void SetModule87Id(int32_t id) override { module87Id = id; }
};

// Gives every test a fresh engine, facade, Module42 store, config table, text table and local
// player. State held in other globals, such as the feature switches, is not reset here, so a test
// that changes it has to put it back itself.
class Module42Test : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        framework::AppFacade::Reset();
        Module42Data::ResetForTests();
        // Installed under the real table's name, so Module42Config::Get() and the code under test
        // read these rows without a resource load.
        framework::ConfigTables::Instance().SetTableForTests(n::kModule42ConfigTable,
                                                             framework::Json::Deserialize(kTable));
        framework::TextTable::ResetForTests();
        // The day names follow the day number from 101105: day 0 is 101105, day 1 is 101106, day 3
        // is 101108. Text 101119 is loaded so that a progress line using it by mistake would show
        // up as a wrong text and not as a missing one.
        framework::TextTable::Load(
            "101105=周日\n101106=周一\n101108=周三\n101119=时间\nmodule42.progress=次数：\nmodule42.no_limit=不限\n");
        own_ = std::make_shared<framework::LocalPlayerData>();
        // Level 30 meets the need_level of 100000045 exactly and falls short of the level_min of
        // 100000003.
        own_->Level = 30;
        framework::DataManager::Instance().LocalPlayer = own_;
    }
    void TearDown() override {
        // DataManager is a singleton and outlives the test, so its share of the player has to be
        // dropped here.
        framework::DataManager::Instance().LocalPlayer.reset();
        Module42Data::ResetForTests();
        framework::TextTable::ResetForTests();
        framework::AppFacade::Reset();
        engine::test::Shutdown();
    }
    // Builds one state record on the heap, because the message's entries own their records through
    // unique_ptr.
    static std::unique_ptr<net::Msg1051> Record(int32_t id, int32_t state, int32_t flag) {
        auto r = std::make_unique<net::Msg1051>();
        r->id = id;
        r->state = state;
        r->flag = flag;
        return r;
    }
    // The same object DataManager holds, so a change of own_->Level is seen at once by the code
    // under test.
    std::shared_ptr<framework::LocalPlayerData> own_;
    Links links_;
    // Declared after links_ and therefore destroyed before it: the service slot lets go of the
    // stub while the stub still exists. It is filled on construction, before SetUp runs.
    engine::ScopedService<IModule42Links> linkSlot_{&links_};
};

// Keeps order and duplicates, so a comparison checks the sorting as well as the selection.
std::vector<int32_t> Ids(const std::vector<Module42Entry>& list) {
    std::vector<int32_t> out;
    for (const auto& e : list) out.push_back(e.id);
    return out;
}

}  // namespace

TEST_F(Module42Test, TheStateListStoresAllButOneIdAndSendsTheMarkerOnlyWhenARecordCounts) {
    support::NotificationRecorder recorder(
        {Module42Note::StatesUpdated.Name(), Module42Note::MarkerChanged.Name(), framework::kWindowOpen.Name()});
    Module42Proxy proxy;
    struct Case {
        std::vector<std::array<int32_t, 3>> records;  // id, state, field 4
        std::optional<int32_t> marker;
    };
    // In the first case no record counts towards the marker, although all carry flag 1. In the
    // second 100000021 is still left out, so the 0 of 100000004 decides. In the third the 1 of
    // 100000001 wins, with a 0 both before and after it. An empty reply sends no marker.
    const std::vector<Case> cases = {
        {{{100000021, 2, 1}, {100000022, 1, 1}, {100000032, 2, 1}, {100000038, 2, 1}}, std::nullopt},
        {{{100000021, 2, 1}, {100000004, 2, 0}}, 0},
        {{{100000004, 2, 0}, {100000001, 1, 1}, {100000002, 1, 0}}, 1},
        {{}, std::nullopt},
    };
    for (const Case& c : cases) {
        // Without this, Last() could find the marker of the case before and hide that none was
        // sent.
        recorder.entries.clear();
        net::Msg0235 m;
        for (const auto& r : c.records) m.entries.push_back(Record(r[0], r[1], r[2]));
        proxy.OnStateList(m);
        ASSERT_FALSE(recorder.entries.empty());
        // The update goes out ahead of the marker and of any window request, and also for an empty
        // list.
        EXPECT_EQ(recorder.entries.front().name, Module42Note::StatesUpdated.Name());
        const auto* marker = recorder.Last<Module42MarkerBody>(Module42Note::MarkerChanged.Name());
        // No value means that no marker may be sent at all, which differs from a marker whose flag
        // is 0.
        if (c.marker) {
            ASSERT_NE(marker, nullptr);
            EXPECT_EQ(marker->flag, *c.marker);
            EXPECT_EQ(marker->name, n::kModule42WindowName);
        } else {
            EXPECT_EQ(marker, nullptr);
        }
    }
    EXPECT_EQ(Module42Data::Entries.count(100000038), 0u) << "never stored";
    // Activity 100000022: state 2 marks Module87's window open, state 3 closes it.
    net::Msg0235 open;
    open.entries.push_back(Record(100000022, 2, 0));
    proxy.OnStateList(open);
    EXPECT_TRUE(ui::GameGlobals::IsFeatureOpen(n::kModule42Module87Window, false));
    recorder.entries.clear();
    net::Msg0235 close;
    close.entries.push_back(Record(100000022, 3, 0));
    proxy.OnStateList(close);
    const auto* request = recorder.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->windowName, n::kModule42Module87Window);
    // Closing travels on the same note as opening; the mode in the request tells that a close is
    // meant.
    EXPECT_EQ(request->mode, 2);
    // This flag lives in GameGlobals, which the fixture does not reset, so it is put back by hand
    // for the tests that follow.
    ui::GameGlobals::SetFeatureOpen(n::kModule42Module87Window, false);
}

TEST_F(Module42Test, ReplyCodesRunTheirActionAndOthersNothing) {
    support::NotificationRecorder recorder({Module42Note::Module44Request.Name(), Module42Note::Module68Request.Name(),
                                            Module42Note::CodeReceived.Name(), framework::kWindowOpen.Name(),
                                            Module08Note::Join.Name()});
    // The return value tells whether the code has an action; an unknown one gives false and sends
    // none of the recorded notes.
    EXPECT_FALSE(Module42Data::DispatchCode("999"));
    EXPECT_TRUE(recorder.entries.empty());
    EXPECT_TRUE(Module42Data::DispatchCode(n::kModule42Code4));
    EXPECT_EQ(recorder.Names(), (std::vector<std::string>{Module42Note::Module44Request.Name()}));
    recorder.entries.clear();
    // The join code starts Module08's event through its command.
    EXPECT_TRUE(Module42Data::DispatchCode(n::kModule42Code5));
    EXPECT_EQ(recorder.Names(), (std::vector<std::string>{Module08Note::Join.Name()}));
    recorder.entries.clear();
    // Code 0 away from Module68's map: Module68's request, then Module65's window closes.
    EXPECT_TRUE(Module42Data::DispatchCode(n::kModule42Code0));
    EXPECT_EQ(recorder.Names(),
              (std::vector<std::string>{Module42Note::Module68Request.Name(), framework::kWindowOpen.Name()}));
    recorder.entries.clear();
    // Module87's window is not registered here: its opening fails in the
    // window command, after the id is handed over.
    try {
        Module42Data::DispatchCode(n::kModule42Code7);
    } catch (const std::exception&) {}
    EXPECT_EQ(links_.module87Id, 100000032);
    // Codes 9 and 10 set Module02's window value before they open it.
    for (auto [code, value] : {std::pair{n::kModule42Code9, 4}, std::pair{n::kModule42Code10, 1}}) {
        // Cleared before each code, so the value found afterwards must come from this dispatch and
        // not from the one before.
        Module02Start::Value = 0;
        try {
            Module42Data::DispatchCode(code);
        } catch (const std::exception&) {}
        EXPECT_EQ(Module02Start::Value, value) << code;
    }
    // The code reply announces its code text first, also for an unknown code.
    recorder.entries.clear();
    Module42Proxy proxy;
    net::Msg0362 m;
    m.code = 77;
    proxy.OnCode(m);
    EXPECT_EQ(recorder.Names(), (std::vector<std::string>{Module42Note::CodeReceived.Name()}));
}

TEST_F(Module42Test, ActivationGoesToModule33And24And32BeforeTheServer) {
    support::NotificationRecorder recorder({Module42Note::RequestShared.Name(), Module42Note::Module24Request.Name(),
                                            Module42Note::Module32Request.Name()});
    Module42Proxy proxy;
    // With this id reported as Module33's, the first call below takes Module33's branch, which
    // sends the shared request.
    links_.module33Id = 100000019;
    proxy.Activate(100000019);
    proxy.Activate(100000031);
    proxy.Activate(100000030);
    EXPECT_EQ(recorder.Names(),
              (std::vector<std::string>{Module42Note::RequestShared.Name(), Module42Note::Module24Request.Name(),
                                        Module42Note::Module32Request.Name()}));
    // The special activity's pick is the escort command's start.
    EXPECT_STREQ(Module42Note::Module24Request.Name(), features::names::kModule24StartNote);
    // Without Module33's id known (0), id 0 is not taken for it.
    links_.module33Id = 0;
    recorder.entries.clear();
    // The id equals what the link reports, 0 and 0, yet the shared request must not go out: 0
    // means unknown.
    proxy.Activate(0);
    EXPECT_TRUE(recorder.entries.empty());
}

TEST_F(Module42Test, TheListShowsStateTwoFirstAndOnlyEntriesInTheirLevelRange) {
    const framework::JsonValue* config = Module42Config::Get();
    ASSERT_NE(config, nullptr);
    // At level 30 the two state 2 entries in range lead in their input order, then come both
    // entries of 100000004 (states 0 and 1), then the state 3 entry, although it stands before one
    // of those in the input. Repeated ids are kept, since the function orders whatever entries it
    // gets.
    const std::vector<Module42Entry> entries = {{100000004, 0}, {100000001, 2}, {100000003, 2}, {100000002, 3},
                                                {100000004, 1}, {100000002, 2}, {100000001, 4}};
    // 100000003 needs level 40; state 4 is never listed.
    EXPECT_EQ(Ids(Module42Window::ListOrder(entries, config, 30)),
              (std::vector<int32_t>{100000001, 100000002, 100000004, 100000004, 100000002}));
    // Level 60 is above the level_max of 50 that each of these rows has, so the upper bound
    // filters too.
    EXPECT_TRUE(Module42Window::ListOrder(entries, config, 60).empty());
}

TEST_F(Module42Test, SelectingScrollsTheListByPagesOfFour) {
    struct Case {
        int32_t index, count;
        float y;
    };
    // The numbers fit rows 110 high with four in view. Index 5 lies on the second page, so y is 4
    // * 110 = 440. Index 8 of 9 would start at 880 but stops at the last full view, (9 - 4) * 110
    // = 550; index 9 of 11 stops at 770 in the same way.
    for (const Case& c :
         std::vector<Case>{{0, 9, 0}, {3, 9, 0}, {5, 9, 440}, {8, 9, 550}, {4, 12, 440}, {9, 12, 880}, {9, 11, 770}})
        EXPECT_EQ(Module42Window::ScrollY(c.index, c.count), c.y) << c.index << " of " << c.count;
}

TEST_F(Module42Test, CellTexts) {
    EXPECT_EQ(Module42EntryCell::FormatThousands(999), "999");
    // From 1000 up the number splits into thousands and remainder, and the remainder has no
    // leading zeros: 1000 gives 1 and 0, 12345 gives 12 and 345.
    EXPECT_EQ(Module42EntryCell::FormatThousands(1000), "1转0");
    EXPECT_EQ(Module42EntryCell::FormatThousands(12345), "12转345");
    const framework::JsonValue* config = Module42Config::Get();
    const framework::JsonValue* limited = ui::ConfigPath::GetNode(config, "100000001");
    const framework::JsonValue* unlimited = ui::ConfigPath::GetNode(config, "100000002");
    Module42Entry e{100000001, 2, 2};
    // Adds to the limit: 5 from the row plus 1 here makes the 6 after the slash.
    e.value8 = 1;
    EXPECT_EQ(Module42EntryCell::ProgressText(e, limited), "次数：2/6");
    // A negative value is not printed as it stands; with -1 the line reads 5 of 6.
    e.value3 = -1;
    EXPECT_EQ(Module42EntryCell::ProgressText(e, limited), "次数：5/6");
    // Without a positive limit the line reads the no-limit text, not the
    // schedule caption (text 101119).
    EXPECT_EQ(Module42EntryCell::ProgressText(e, unlimited), "次数：不限");
    // A daily schedule puts each range on a line of its own, a weekly one
    // its hours under its days: one line would run past the cell's edge.
    EXPECT_EQ(Module42EntryCell::ScheduleText(limited), "12:00-13:00\n20:30-21:30\n");
    // Weekly times are day, hour, minute, where daily ones start with the hour. So [0, 19, 0] and
    // [3, 19, 0] give Sunday and Wednesday, and the hours they share are written once.
    EXPECT_EQ(Module42EntryCell::ScheduleText(unlimited), "周日、周三\n19:00-21:00");
    // The schedule keeps its place unless the caption reaches under it or,
    // for one that reaches down to the level line, the level text does.
    const float gap = Module42EntryCell::kScheduleGap;
    EXPECT_EQ(Module42EntryCell::ScheduleX(187, 160, std::nullopt), 187);
    EXPECT_EQ(Module42EntryCell::ScheduleX(187, 200, std::nullopt), 200 + gap);
    // Both texts reach past 187, and the one that reaches further, 248, sets the new place.
    EXPECT_EQ(Module42EntryCell::ScheduleX(187, 200, 248), 248 + gap);
    EXPECT_EQ(Module42EntryCell::ScheduleX(300, 200, 248), 300);
    // Sunday can be given as 0 or as 7.
    EXPECT_EQ(Module42Data::DayName(7), Module42Data::DayName(0));
    EXPECT_EQ(Module42Data::DayName(1), "周一");
    const std::string level = n::kModule42BandLevel, rank = n::kModule42BandOther, other = "x";
    // Both ends of the range belong to it: 30 to 30 still holds the own level 30.
    EXPECT_TRUE(Module42Data::IsLevelInRange(&level, 30, 30));
    // The range 0 to 100 would hold the level, so the refusal comes from the band's name alone. An
    // unknown band and a null one are refused too.
    EXPECT_FALSE(Module42Data::IsLevelInRange(&rank, 0, 100));
    EXPECT_FALSE(Module42Data::IsLevelInRange(&other, 0, 100));
    EXPECT_FALSE(Module42Data::IsLevelInRange(nullptr, 0, 100));
}

TEST_F(Module42Test, EnteringNeedsTheSwitchAndTheLevel) {
    support::NoticeLog notices;
    bool* sw = ui::GameGlobals::SwitchOfField(27);
    ASSERT_NE(sw, nullptr);
    // The switch is reached through a pointer into global state, so the old value is kept and
    // written back before the level checks.
    const bool saved = *sw;
    *sw = false;
    // This id has no row in the table above, so the switch must be what refuses it, with exactly
    // one notice.
    EXPECT_FALSE(Module42Data::CanEnter(100000047));
    EXPECT_EQ(notices.shown, (std::vector<std::string>{n::kModule42SwitchOffNotice}));
    *sw = saved;
    EXPECT_TRUE(Module42Data::CanEnter(100000045)) << "level 30 = requirement";
    // One level below the requirement is refused, which together with the check above fixes the
    // bound as inclusive.
    own_->Level = 29;
    EXPECT_FALSE(Module42Data::CanEnter(100000045));
}

// Runs without the fixture, so no stub is in the slot and there may be no earlier service to
// restore.
TEST(Module42Links, TheInstalledLinksReadModule33AndTheWindow) {
    IModule42Links* before = engine::Service<IModule42Links>::Find();
    InstallModule42Services();
    IModule42Links& links = IModule42Links::Get();
    EXPECT_NE(&links, before);
    Module33Data::ResetForTests();
    EXPECT_EQ(links.Module33ActivityId(), Module33Data::KeyId);
    // The first argument lands in FlagA and the second in HasStatusTwo. Different values are used
    // so that a swap of the two would fail.
    links.SetModule33Flags(true, false);
    EXPECT_TRUE(Module33Data::FlagA);
    EXPECT_FALSE(Module33Data::HasStatusTwo);
    EXPECT_TRUE(links.Module33FlagA());
    EXPECT_FALSE(links.Module33FlagB());
    EXPECT_FALSE(links.WindowAlive()) << "no window open";
    // Module33's data is static and outlives the test, so the flag set above is cleared again.
    Module33Data::ResetForTests();
    engine::Service<IModule42Links>::Uninstall(&links);
    if (before) engine::Service<IModule42Links>::Install(before);
}

// Module23's choice window confirms without its dialog exactly while the
// last list or state reply had the special activity in state 2.
TEST_F(Module42Test, TheSpecialActivitysStateIsTheFlagModule23ConfirmsBy) {
    IModule23Hooks* before = engine::Service<IModule23Hooks>::Find();
    InstallModule42Services();
    IModule23Hooks& hooks = IModule23Hooks::Get();
    EXPECT_NE(&hooks, before);
    EXPECT_FALSE(hooks.Module42Flag()) << "no reply yet";
    Module42Proxy proxy;
    struct Case {
        int32_t id, state;
        bool flag;
    };
    // The cases run in order on one store and build on each other: the second expects true only
    // because the first set it. The later rows check that the flag drops in states 3 and 1 and can
    // be set again in between.
    const std::vector<Case> cases = {
        {Module42Data::kSpecialOpenId, 2, true},  {100000021, 1, true},  // another activity leaves the flag as it was
        {Module42Data::kSpecialOpenId, 3, false}, {Module42Data::kSpecialOpenId, 2, true},
        {Module42Data::kSpecialOpenId, 1, false},
    };
    for (const Case& c : cases) {
        net::Msg0235 m;
        m.entries.push_back(Record(c.id, c.state, 0));
        proxy.OnStateList(m);
        EXPECT_EQ(hooks.Module42Flag(), c.flag) << c.id << " in state " << c.state;
    }
    engine::Service<IModule23Hooks>::Install(before);
}
