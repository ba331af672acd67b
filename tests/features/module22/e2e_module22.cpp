// Module22 end to end against the development game server: the command's
// requests leave byte for byte, status replies act only on code 0 and
// pushed records on any code, and Module70 asks through Module22's command.
#include "Module22ServerFixture.h"
#include "features/module22/Module22DetailWindow.h"

// Module70's bracket asks for a match's stage and its history rows for an
// entry's details through Module22's command.
TEST_P(Module22OnTheServer, Module70AsksThroughModule22sCommand) {
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    features::InstallServices();
    auto* module70 = engine::Service<IModule22Queries>::Get();
    ASSERT_NE(module70, nullptr);
    module70->QueryStage(102);
    module70->RequestEntryDetail(4000000001);
    Module22Send(Module22Request::Request1513);
    ASSERT_TRUE(server.WaitForFrame(n::kModule22Command1513, [&] { Pump(); }));
    net::Msg0883 stage;
    stage.value = 2;
    stage.high = 1;
    ASSERT_EQ(server.FramesOf(883).size(), 1u);
    EXPECT_EQ(server.FramesOf(883)[0].payloadHex, features::test::HexOf(stage));
    net::Msg0806 detail;
    detail.targetId = 4000000001;
    ASSERT_EQ(server.FramesOf(806).size(), 1u);
    EXPECT_EQ(server.FramesOf(806)[0].payloadHex, features::test::HexOf(detail));
}

TEST_P(Module22OnTheServer, RequestsLeaveByteForByte) {
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    using V = engine::Value;
    using L = std::vector<engine::Value>;
    // The value's high part: over 100 the value is taken modulo 100 with the flag.
    const std::pair<int32_t, std::pair<int32_t, int32_t>> cases883[] = {
        {100, {100, 0}}, {101, {1, 1}}, {150, {50, 1}}, {200, {0, 1}}};
    for (const auto& c : cases883) Module22Send(Module22Request::Send0883, V(c.first));
    Module22Send(Module22Request::Send0795, V(std::vector<std::string>{"1", "x"}));
    Module22Send(Module22Request::Send0829, V(L{V(), V()}));
    Module22Send(Module22Request::Send0829, V(L{V("12"), V(int32_t(3))}));
    Module22Send(Module22Request::Send0804, V(int32_t(0)));
    Module22Send(Module22Request::Send0806, V("4000000000"));
    Module22Send(Module22Request::Send0871, V(L{V(int32_t(8)), V(int64_t(77)), V(int32_t(500))}));
    Module22Send(Module22Request::Send0873, V(L{V(int32_t(16)), V("100"), V("101")}));
    // Not sent: a name outside the dictionary, a body that is no number, a
    // list shorter than the case reads.
    AppFacade::Instance().SendNotification("Module22.Send9999", V(int32_t(1)));
    EXPECT_ANY_THROW(Module22Send(Module22Request::Send0804, V("abc")));
    EXPECT_ANY_THROW(Module22Send(Module22Request::Send0871, V(L{V(int32_t(8))})));
    EXPECT_ANY_THROW(Module22Send(Module22Request::Send0798, V()));
    Module22Send(Module22Request::Request1513);

    ASSERT_TRUE(server.WaitForFrame(n::kModule22Command1513, [&] { Pump(); }));
    std::vector<std::string> want883;
    for (const auto& c : cases883) {
        net::Msg0883 m;
        m.value = c.second.first;
        m.high = c.second.second;
        want883.push_back(features::test::HexOf(m));
    }
    std::vector<std::string> got883;
    for (const auto& f : server.FramesOf(883)) got883.push_back(f.payloadHex);
    EXPECT_EQ(got883, want883);
    net::Msg0795 named;
    named.portrait = 0;
    named.name = "x";
    ASSERT_EQ(server.FramesOf(795).size(), 1u);
    EXPECT_EQ(server.FramesOf(795)[0].payloadHex, features::test::HexOf(named));
    net::Msg0829 zero, twelve;
    twelve.targetId = 12;
    twelve.value = 3;
    ASSERT_EQ(server.FramesOf(829).size(), 2u);
    EXPECT_EQ(server.FramesOf(829)[0].payloadHex, features::test::HexOf(zero));
    EXPECT_EQ(server.FramesOf(829)[1].payloadHex, features::test::HexOf(twelve));
    net::Msg0804 page;
    ASSERT_EQ(server.FramesOf(804).size(), 1u);
    EXPECT_EQ(server.FramesOf(804)[0].payloadHex, features::test::HexOf(page));
    net::Msg0806 detail;
    detail.targetId = 4000000000;
    EXPECT_EQ(server.FramesOf(806).at(0).payloadHex, features::test::HexOf(detail));
    net::Msg0871 choice;
    choice.value = 8;
    choice.sideId = 77;
    choice.amount = 500;
    ASSERT_EQ(server.FramesOf(871).size(), 1u);
    EXPECT_EQ(server.FramesOf(871)[0].payloadHex, features::test::HexOf(choice));
    net::Msg0873 stage;
    stage.stage = 16;
    stage.firstId = 100;
    stage.secondId = 101;
    EXPECT_EQ(server.FramesOf(873).at(0).payloadHex, features::test::HexOf(stage));
}

TEST_P(Module22OnTheServer, RepliesActOnlyOnSuccess) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 10101520\n"
                                 "  send kModule22Reply16 -5\n"
                                 "  send kModule22Reply25 0\n"
                                 "  send kModule22Reply26 -5\n"
                                 "  send kModule22Reply01 -3\n"
                                 "on message 10101518\n"
                                 "  send kModule22Reply16 0\n");
    Connect(server);
    support::NoticeLog notices;
    Module22Send(Module22Request::Request1520);
    // A pushed state acts whatever its code: the failed one after the good
    // one sets the state too.
    ASSERT_TRUE(RunUntil([&] { return Module22Data::State == 1; }));
    Pump(10);
    EXPECT_EQ(Module22Data::State, 1);
    // The connection shows the error texts of the negative codes; the
    // handlers add nothing.
    for (const std::string& text : notices.shown) {
        EXPECT_NE(text, "请选择支持的战队");
        EXPECT_NE(text, "战队已创建");
    }
    notices.shown.clear();
    EXPECT_EQ(Find<Module22DetailWindow>(n::kModule22DetailWindowName), nullptr);
    EXPECT_TRUE(server.FramesOf(n::kModule22Command1516).empty());
    EXPECT_TRUE(server.FramesOf(n::kModule22Command1501).empty());
    // Code 0: the detail window, the notice, then the bracket request.
    Module22Send(Module22Request::Request1518);
    ASSERT_TRUE(server.WaitForFrame(n::kModule22Command1516, [&] { Pump(); }));
    auto* detail = Find<Module22DetailWindow>(n::kModule22DetailWindowName);
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->IsOpen());
    EXPECT_EQ(notices.shown, (std::vector<std::string>{"请选择支持的战队"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, Module22OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
