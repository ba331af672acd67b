// Module22's result window against the development game server: it shows
// the outcome and closes itself.
#include "Module22ServerFixture.h"
#include "features/module22/Module22WindowH.h"

// Drives the result window through the server alone: request 1514 brings the record and, right
// after it, kModule22Reply25, and the window then runs on its own timer. The outcome text is
// checked 0.6 s in, the window is still open after about 5.6 s and gone after about 6.6 s. Its
// closing also clears the stored result and the state.
TEST_P(Module22OnTheServer, TheResultWindowShowsTheOutcomeAndClosesItself) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 10101514\n"
                                 "  reply Msg0867 0 firstPortrait=1 firstName=甲队 secondPortrait=2 secondName=乙队 "
                                 "secondValueA=12 firstSideLeft=0\n"
                                 "  send kModule22Reply25 0\n");
    Connect(server);
    Module22Send(Module22Request::Request1514);
    ASSERT_TRUE(RunUntil([&] { return Find<Module22WindowH>(n::kModule22WindowHName) != nullptr; }));
    // The window closes itself, so a handle is kept, which can be tested after the object is gone.
    engine::Handle<Module22WindowH> h(Find<Module22WindowH>(n::kModule22WindowHName));
    Pump(2);
    // Field 13 is not 1: the first side is on the right.
    ASSERT_TRUE(h->firstBadge && h->secondBadge);
    // With the sides swapped, the first badge carries the second group's values, so
    // secondValueA=12 appears there as its score.
    EXPECT_FALSE(h->firstBadge->firstSide);
    EXPECT_EQ(h->firstBadge->nameLabel->GetText(), "战队：乙队");
    EXPECT_EQ(h->firstBadge->secondLabel->GetText(), "积分：12");
    EXPECT_EQ(h->secondBadge->nameLabel->GetText(), "战队：甲队");
    support::CompareWithGolden(GoldenDir(), "module22_result", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    StepSeconds(0.6);
    EXPECT_EQ(h->stateLabel->GetText(), "失败");
    StepSeconds(5);
    EXPECT_TRUE(h->IsOpen());
    StepSeconds(1);
    EXPECT_TRUE(!h || !h->IsOpen());
    EXPECT_EQ(Module22Data::LastResult, nullptr);
    EXPECT_EQ(Module22Data::State, 0);
}
