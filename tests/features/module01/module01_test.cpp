// Module01's stage list and texts, its information reply and its command:
// the stage maps, level names, time and record texts, the stage map of a
// chosen level, a reply copied whole into the shared data, and the two
// requests the command turns into messages.
#include "features/module01/Module01.h"

#include <gtest/gtest.h>

#include "../support/FeaturesTestSupport.h"
#include "features/module01/Module01Data.h"
#include "features/module01/Module01Names.h"
#include "features/notes/SharedNotes.h"
#include "framework/connection/MessageHub.h"
#include "framework/mvc/AppFacade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0566.h"

using namespace features;
namespace n = features::names;

namespace {

// The stage list, the shared data and the text table are static, so they are reset both before and
// after each test; a chapter or record set in one test would otherwise change the texts in the
// next.
class Module01Texts : public ::testing::Test {
protected:
    void SetUp() override {
        framework::TextTable::ResetForTests();
        // The expected strings are joined from these entries: a record is prefix, time, separator
        // and level name, and 29 is the beginning of every built stage map. The four level texts
        // are numbered from 1 but belong to levels 0 to 3.
        framework::TextTable::Load(std::string(n::kModule01TextLevel1) + "=简单\n" + n::kModule01TextLevel2 +
                                   "=普通\n" + n::kModule01TextLevel3 + "=困难\n" + n::kModule01TextLevel4 + "=噩梦\n" +
                                   n::kModule01TextFill + "=0\n" + n::kModule01TextTimeSeparator + "=:\n" +
                                   n::kModule01TextRecordPrefix + "=记录\n" + n::kModule01TextNoRecord + "=无\n" +
                                   n::kModule01TextRecordSeparator + "=/\n" + n::kModule01TextMapPrefix + "=29\n" +
                                   n::kModule01TextCountPrefix + "=次数\n");
        Module01IdList::ResetForTests();
        Module01Data::ResetForTests();
    }
    void TearDown() override {
        Module01IdList::ResetForTests();
        Module01Data::ResetForTests();
        framework::TextTable::ResetForTests();
    }
};

}  // namespace

TEST_F(Module01Texts, TheStageListHoldsTheSixtyThreeMaps) {
    EXPECT_EQ(Module01IdList::MapIds().size(), 63u);
    for (int32_t id : {29110, 29780, 28700, 29360}) EXPECT_TRUE(Module01IdList::Contains(id)) << id;
    // Membership is exact and not a range: 29190 lies between the listed 29110 and 29780 and is
    // still refused, and 28800 differs from the listed 28700 in one digit.
    for (int32_t id : {29190, 29100, 28800, 0}) EXPECT_FALSE(Module01IdList::Contains(id)) << id;
}

TEST_F(Module01Texts, LevelNamesTimesRecordsAndCounts) {
    // A negative level means none and has an empty name, while 7, past the four names, gives the
    // last one.
    EXPECT_EQ(Module01IdList::LevelName(-1), "");
    EXPECT_EQ(Module01IdList::LevelName(0), "简单");
    EXPECT_EQ(Module01IdList::LevelName(7), "噩梦");
    // Both parts are padded to two digits, and minutes do not roll over into hours: 3725 is 62 *
    // 60 + 5 and reads 62:05.
    for (auto [seconds, text] :
         {std::pair{0, "00:00"}, {59, "00:59"}, {75, "01:15"}, {599, "09:59"}, {600, "10:00"}, {3725, "62:05"}})
        EXPECT_EQ(Module01IdList::FormatTime(seconds), text) << seconds;
    // Either sign alone means no record: a value of 0 with a valid level, or level -1 with a valid
    // value.
    EXPECT_EQ(Module01IdList::FormatRecord(0, 2), "记录无");
    EXPECT_EQ(Module01IdList::FormatRecord(30, -1), "记录无");
    EXPECT_EQ(Module01IdList::FormatRecord(75, 1), "记录01:15/普通");
    // FormatRecord reads the chapter from the shared data, so the same call changes its form: in
    // chapter 7 the value 12 stays a plain 12 instead of becoming 00:12.
    Module01Data::Instance().Chapter = 7;
    EXPECT_EQ(Module01IdList::FormatRecord(12, 0), "记录12/简单") << "chapter 7 counts, not times";
    EXPECT_EQ(Module01IdList::FormatCount(5), "次数5");
}

TEST_F(Module01Texts, TheStageMapOfAChosenLevelIsInTheList) {
    Module01Data::Instance().Chapter = 3;
    // The id is the prefix 29, the chapter, the level plus 4, and a final 0: chapter 3 with level
    // 2 gives 29, 3, 6, 0. Level -1 does not follow the sum and takes digit 4.
    EXPECT_EQ(Module01IdList::BuildStageMapId(2), "29360");
    EXPECT_EQ(Module01IdList::BuildStageMapId(1), "29350");
    EXPECT_EQ(Module01IdList::BuildStageMapId(-1), "29340") << "no level chosen: digit 4";
    // Levels 1 to 4 give 29350 to 29380; a built id that is not in the list would name a stage the
    // module does not know.
    for (int level = 1; level <= 4; ++level)
        EXPECT_TRUE(Module01IdList::Contains(std::stoi(Module01IdList::BuildStageMapId(level))));
}

TEST_F(Module01Texts, EnteringAStageNeedsADecimalStageMap) {
    // Only the request is checked here: no window command opens anything.
    framework::Facade::InstanceBase().RemoveCommand(framework::kWindowOpen.Name());
    test::NotificationRecorder recorder({framework::kWindowOpen.Name()});
    // The target is static, so it is cleared first; a value left from elsewhere would hide a
    // refused map that was written anyway.
    SceneInstanceWindow::TargetMapId = 0;
    // The whole text must be decimal digits and fit the id: the cases are empty, a letter inside,
    // a trailing space that a lenient parser would accept, and a number beyond the 32-bit range.
    for (const char* bad : {"", "29x60", "2936 ", "99999999999"}) {
        Module01Data::Instance().StageMapId = bad;
        EXPECT_FALSE(Module01IdList::EnterStage(1)) << bad;
    }
    EXPECT_EQ(SceneInstanceWindow::TargetMapId, 0);
    EXPECT_TRUE(recorder.entries.empty()) << "nothing opens";
    Module01Data::Instance().StageMapId = "29360";
    EXPECT_TRUE(Module01IdList::EnterStage(1));
    EXPECT_EQ(SceneInstanceWindow::TargetMapId, 29360);
    EXPECT_EQ(SceneInstanceWindow::TargetLevel, 1);
    // The four refused calls sent nothing, so the single entry belongs to the one valid call.
    EXPECT_EQ(recorder.entries.size(), 1u);
}

TEST_F(Module01Texts, AReplyOverwritesEveryKeptFieldAndAnnouncesItself) {
    framework::MessageHub::Clear();
    Module01Proxy proxy;
    test::NotificationRecorder recorder({Module01Note::InfoReady.Name()});
    net::Msg0566 first;
    first.recordCHolder = "云天行";
    first.actionState = 1;
    first.chapter = 4;
    first.recordBLevel = 2;
    proxy.OnInfo(first);
    EXPECT_TRUE(Module01Data::Instance().ActionAvailable);
    EXPECT_EQ(Module01Data::Instance().RecordCHolder, "云天行");
    // The second reply leaves the holder and record B's level at their defaults, so the checks
    // below show that empty and zero values are copied too and nothing of the first reply stays
    // behind.
    net::Msg0566 second;
    // Only 1 means the action is available; a plain test for non-zero would wrongly accept 2.
    second.actionState = 2;
    second.chapter = 5;
    proxy.OnInfo(second);
    const Module01Data& d = Module01Data::Instance();
    EXPECT_FALSE(d.ActionAvailable) << "2 is not 1";
    EXPECT_EQ(d.RecordCHolder, "") << "an empty holder replaces the name";
    EXPECT_EQ(d.Chapter, 5);
    EXPECT_EQ(d.RecordBLevel, 0);
    // One announcement for each reply, even when it only clears fields.
    EXPECT_EQ(recorder.entries.size(), 2u);
    framework::MessageHub::Clear();
}
