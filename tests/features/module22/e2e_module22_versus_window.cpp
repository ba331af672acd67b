// Module22's versus window against the development game server: the
// pushed record replaces the shown one and counts down.
#include "Module22ServerFixture.h"
#include "features/module22/Module22SideCard.h"
#include "features/module22/Module22VersusWindow.h"

TEST_P(Module22OnTheServer, TheVersusRecordIsReplacedAndCountedDown) {
    support::ModuleServer server(
        DEVSERVER_PATH,
        "on message 10101505\n"
        "  reply Msg0876 -4 firstGroup={\"2\":\"错误\"} seconds=9\n"
        "  reply Msg0876 0 firstGroup={\"2\":\"甲队\"} firstMembers=[{\"1\":\"甲\"}] secondGroup={\"2\":\"乙队\"} "
        "seconds=9\n"
        "  wait 300\n"
        "  reply Msg0876 0 firstGroup={\"2\":\"丙队\"} firstMembers=[{\"1\":\"丙\"},{\"1\":\"丁\"}] "
        "secondGroup={\"2\":\"戊队\"} "
        "secondMembers=[{\"1\":\"a\"},{\"1\":\"b\"},{\"1\":\"c\"},{\"1\":\"d\"},{\"1\":\"e\"}] seconds=2\n");
    Connect(server);
    Module22Send(Module22Request::Request1505);
    ASSERT_TRUE(RunUntil([&] { return Module22Data::LastVersus && Module22Data::LastVersus->seconds <= 2; }));
    Pump(2);
    engine::Handle<Module22VersusWindow> versus(Find<Module22VersusWindow>(n::kModule22VersusWindowName));
    ASSERT_TRUE(versus);
    EXPECT_EQ(Module22Data::LastVersus->firstGroup->name, "丙队");
    // Members beyond the third are not shown.
    EXPECT_EQ(versus->GetComponentsInChildren<Module22SideCard>().size(), 5u);
    support::CompareWithGolden(GoldenDir(), "module22_versus", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    std::vector<std::string> shown{versus->countdownLabel->GetText()};
    StepSeconds(1);
    shown.push_back(versus->countdownLabel->GetText());
    EXPECT_EQ(shown, (std::vector<std::string>{"2秒后开始战斗", "1秒后开始战斗"}));
    // The tick that shows 0 closes the window.
    StepSeconds(1);
    EXPECT_TRUE(!versus || !versus->IsOpen());
    EXPECT_EQ(Module22Data::LastVersus, nullptr);
    // The close only forgets the callbacks still waiting for the module's
    // atlas; the loaded atlas stays for the module's next window.
    EXPECT_NE(framework::ResourceLoader::Instance().Loaded(Module22AtlasBundlePath()), nullptr);
}
