// Module65 end to end against the development game server: the command's
// requests go out byte for byte (bodies of another shape send nothing), the
// replies land in the shared data and the own state, failed replies change
// nothing (the one that walks anyway walks to its fallback), and the window
// shows the own state from the server's reply and its request and record
// pages' rows.
#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "features/chat/ChatLists.h"
#include "features/instance/InfoPanel.h"
#include "features/module03/Module03Names.h"
#include "features/module65/Module65.h"
#include "features/module65/Module65Data.h"
#include "features/module65/Module65Names.h"
#include "features/module65/Module65Pages.h"
#include "features/module65/Module65Proxy.h"
#include "features/module65/Module65Records.h"
#include "features/module65/Module65Window.h"
#include "features/module69/Module69.h"
#include "features/module69/Module69Views.h"
#include "features/names/FeatureNames.h"
#include "features/windows/CountdownListEntry.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/DateTimeText.h"
#include "net/messages/Msg0157.h"
#include "net/messages/Msg0158.h"
#include "net/messages/Msg0159.h"
#include "net/messages/Msg0161.h"
#include "net/messages/Msg0164.h"
#include "net/messages/Msg0167.h"
#include "net/messages/Msg0171.h"
#include "net/messages/Msg0173.h"
#include "net/messages/Msg0174.h"
#include "net/messages/Msg0177.h"
#include "net/messages/Msg0179.h"
#include "net/messages/Msg0180.h"
#include "net/messages/Msg0204.h"
#include "net/messages/Msg0206.h"
#include "net/messages/Msg0253.h"
#include "net/messages/Msg0254.h"
#include "net/messages/Msg0260.h"
#include "net/messages/Msg0262.h"
#include "net/messages/Msg0263.h"
#include "net/messages/Msg0359.h"
#include "net/messages/Msg0453.h"
#include "net/messages/Msg0516.h"
#include "net/messages/Msg0518.h"
#include "net/messages/Msg0602.h"
#include "net/messages/Msg0619.h"
#include "net/messages/Msg0639.h"
#include "net/messages/Msg0640.h"
#include "net/messages/Msg1055.h"
#include "ui/UIFactory.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/travel/AutoTravel.h"
#include "ui/widgets/InputField.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/SpriteNumber.h"
#include "ui/widgets/TabBar.h"
#include "uikit/text/UILabel.h"
#include "uikit/text/UITextLayout.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Test double for a chat line that is alive and has a record, so the id text given to the
// constructor is the one thing a case varies. related stays empty until ShowRelation is called,
// which keeps "no answer yet" apart from an answer of false.
struct FakeChatLine : IModule65ChatLine {
    explicit FakeChatLine(std::string id) : id(std::move(id)) {}
    bool Alive() const override { return true; }
    bool HasRecord() const override { return true; }
    std::string RecordIdText() const override { return id; }
    void ShowRelation(bool r) override { related = r; }
    std::string id;
    std::optional<bool> related;
};

// Keeps what the replies hand on to the shared data. targetId starts at -1, so a test can tell a
// target that was never set from the 77 a good reply brings.
struct FamilyViews : IModule66SharedData {
    void SetModule66Page(int32_t page, int32_t count) override { pages = {page, count}; }
    void SetModule66TargetId(int64_t id) override { targetId = id; }
    std::pair<int32_t, int32_t> pages{0, 0};
    int64_t targetId = -1;
};

// Fixture for the tests below, each of which runs once per backend. It puts a local player and the
// proxy in place before a test, and Unregister takes down every piece of process-wide state that
// was touched.
class Module65OnTheServer : public features::test::ModuleWindowTest {
protected:
    // The data is reset first, so nothing from an earlier test is read while the module registers.
    // The local player has to be in place before a test calls Own() or handles a state reply,
    // because Own() dereferences it with no check.
    void Register() override {
        Module65Data::ResetForTests();
        auto own = std::make_shared<framework::LocalPlayerData>();
        own->MapId = 10001;
        own->ExtraText = std::string("青龙");
        framework::DataManager::Instance().LocalPlayer = own;
        ui::AutoTravel::pendingRequest.reset();
        RegisterModule65();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module65Proxy>()); }
    // The facade, the data manager, the travel request and the config tables are singletons that
    // outlive the fixture. Whatever stayed in them would be seen by the next test or by the same
    // test on the other backend, for example a leftover pendingRequest would end a wait for a walk
    // at once.
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module65Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module65Mediator::NAME);
        Module65Hud::Current = {};
        framework::DataManager::Instance().LocalPlayer.reset();
        ui::AutoTravel::pendingRequest.reset();
        framework::ConfigTables::Instance().Reset();
        Module65Data::ResetForTests();
    }
    // Gives the state that belongs to the current local player by reference, so a test can also
    // write to it before a reply comes in, as the failed replies' test does with the name.
    Module65State& Own() { return Module65StateOf(*framework::DataManager::Instance().LocalPlayer); }
    // The notification is handled within this call, so an exception thrown by a handler comes out
    // here. The cases that expect a body to fail to its sender depend on that.
    void Post(const char* name, engine::Value body = {}) {
        AppFacade::Instance().SendNotification(name, std::move(body));
    }

    // Declared before familySlot_, which holds its address: members are destroyed in reverse
    // order, so the slot is given up before the object it points to.
    FamilyViews family_;
    engine::ScopedService<IModule66SharedData> familySlot_{&family_};
};

// Takes an rvalue so a case can pass a freshly built message. The result has the same form as a
// received frame's payloadHex, and the two can be compared as text.
std::string Hex(net::MessageBase&& m) { return features::test::HexOf(m); }

// Module69's record list on the window's record page, as the game installs it.
struct RecordListViews : IModule69PageViews {
    // Only the three record list calls do real work here, each passed straight to the matching
    // Module69 function. The others are empty because the interface demands them and the window
    // test looks at no list but the record page's.
    void OpenPuzzle(const Module65Body&) override {}
    void SetEntryListData(engine::GameObject*, const Module65Body*) override {}
    void SetRecordListData(engine::GameObject* page, const Module65Body* body) override {
        Module69SetRecordListData(page, body);
    }
    void ShowEntryList(engine::GameObject*) override {}
    void ShowRecordList(engine::GameObject* page) override { Module69ShowRecordList(page); }
    void ReleaseList(engine::GameObject* page) override { Module69ReleaseList(page); }
    void ShowDetailEntry(engine::GameObject*, const Module69Entry*, int32_t) override {}
    void AttachShortcut(engine::GameObject*, const framework::JsonValue&) override {}
    void SetShortcutMark(engine::GameObject*, bool) override {}
    void ReleaseShortcut(engine::GameObject*) override {}
};

}  // namespace

// Posts a table of notifications one after another, noting which frames each should produce, and
// then compares everything the server received with that list. The server is asked once at the end
// and not after each case.
TEST_P(Module65OnTheServer, RequestsLeaveByteForByteAndOtherBodiesSendNothing) {
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    support::NoticeLog notices;
    // Held for the whole test because the proxy keeps just a weak pointer to the view; without
    // this owner ChatView.lock() would be null at the end.
    auto line = std::make_shared<FakeChatLine>("");
    // The fractions show how the point becomes whole numbers in Msg0263: it is cut toward zero, so
    // -2.7 gives -2 and 3.9 gives 3. Rounding would give -3 and 4, and rounding down would give -3
    // for the first.
    Module65Data::TargetPoint = {-2.7f, 3.9f};
    Module65Data::OptionFlag = false;
    Module65Data::OptionValue = 7;

    // An id of 0 covers two outcomes that fails tells apart: a body that throws back to its
    // sender, and one that is passed over silently.
    struct Case {
        const char* note;
        engine::Value body;
        int32_t id;  // 0: nothing goes out
        std::string hex;
        bool fails = false;  // the failure reaches the sender
    };
    // The case posts 7, 8 and 9, and the message holds the first two, so a surplus value is
    // dropped. Too few values, or values of type int64_t, throw instead.
    auto m157 = [] {
        net::Msg0157 m;
        m.first = 7;
        m.second = 8;
        return Hex(std::move(m));
    };
    // textB is left at its default here, because the case passes a null for TextB: a null entry is
    // accepted and leaves the field unset.
    auto m158 = [] {
        net::Msg0158 m;
        m.textA = "甲";
        m.alpha = 3;
        return Hex(std::move(m));
    };
    // PuzzleSolved is posted without a body. The 5 comes from the RequestMsg0260 case, which
    // stores it in Module65Data::SelectedId, so that case must stay ahead of this one in the
    // table.
    auto m262 = [] {
        net::Msg0262 m;
        m.selectedId = 5;
        return Hex(std::move(m));
    };
    // This request has no body either: the id is the stored selection of 5, x and y are the
    // truncated TargetPoint, and the map is 10300 although the local player stands on 10001.
    auto m263 = [] {
        net::Msg0263 m;
        m.selectedId = 5;
        m.mapId = 10300;
        m.x = -2;
        m.y = 3;
        return Hex(std::move(m));
    };
    // The value is read from Module65Data::OptionValue, set to 7 above. OptionFlag is false there,
    // so no other field differs from a default message.
    auto m453 = [] {
        net::Msg0453 m;
        m.optionValue = 7;
        return Hex(std::move(m));
    };
    auto m179 = [] {
        net::Msg0179 m;
        m.ids = {11, 12};
        return Hex(std::move(m));
    };
    // Both values arrive as strings, and the first is turned into a number: "12" becomes 12 while
    // the text goes out as it is.
    auto m619 = [] {
        net::Msg0619 m;
        m.value = 12;
        m.text = "文";
        return Hex(std::move(m));
    };
    // Builds the expected payload of a message with a single field to fill. The message is passed
    // by value as a default object, set fills it in, and the copy is then turned into hex.
    auto one = [](auto m, auto set) {
        set(m);
        return Hex(std::move(m));
    };
    // The order of the rows matters in two ways. The 260 case fills the selection that the 262 and
    // 263 cases send, and the RankAction case is the last one that produces a frame, which is the
    // frame the test waits for.
    const std::vector<Case> cases = {
        {Module65Notes::QueryState, {}, n::kModule65Command10100622, ""},
        {Module65Notes::RequestMsg0157, std::vector<int32_t>{7, 8, 9}, 157, m157()},
        {Module65Notes::RequestMsg0157, std::vector<int32_t>{7}, 0, "", true},
        {Module65Notes::RequestMsg0157, std::vector<int64_t>{7, 8}, 0, "", true},
        {Module65Notes::RequestMsg0159, std::vector<engine::Value>{}, 159, Hex(net::Msg0159())},
        {Module65Notes::RequestMsg0159, std::vector<engine::Value>{int64_t{3}, int32_t{4}}, 0, "", true},
        {Module65Notes::RequestMsg0158,
         Module65Body{{Module65Keys::TextA, "甲"}, {Module65Keys::TextB, nullptr}, {Module65Keys::Alpha, 3}}, 158,
         m158()},
        {Module65Notes::RequestMsg0181, Module65Body{{Module65Keys::Alpha, 1}, {Module65Keys::Beta, 2}}, 0, "", true},
        {Module65Notes::ShopPointsRequest, int64_t{9}, 0, "", true},
        {Module65Notes::ShopPointsRequest, int32_t{9}, 164, one(net::Msg0164(), [](auto& m) { m.value = 9; })},
        {Module65Notes::UpgradeRequest, std::string("4x"), 0, "", true},
        {Module65Notes::UpgradeRequest, std::string("42"), 171, one(net::Msg0171(), [](auto& m) { m.value = 42; })},
        {Module65Notes::RequestMsg0260, int32_t{5}, 260, one(net::Msg0260(), [](auto& m) { m.selectedId = 5; })},
        {Module65Notes::PuzzleSolved, {}, 262, m262()},
        {Module65Notes::RequestMsg0263, {}, 263, m263()},
        {Module65Notes::RequestMsg0453, {}, 453, m453()},
        {Module65Notes::ConfirmedSecond, {}, 204, Hex(net::Msg0204())},
        {Module65Notes::RowsFirstAction, std::vector<int64_t>{11, 12}, 179, m179()},
        {Module65Notes::RowsSecondAction, {}, 180, Hex(net::Msg0180())},
        {Module65Notes::RequestPage, std::string("2"), 0, "", true},
        // Module03's next entry page.
        {Module65Notes::RequestEntryPage, int32_t{3}, 173, one(net::Msg0173(), [](auto& m) { m.page = 3; })},
        {Module65Notes::RequestMsg0619, std::vector<std::string>{"12", "文"}, 619, m619()},
        {Module65Notes::RequestMsg0639, std::shared_ptr<IModule65ChatLine>(std::make_shared<FakeChatLine>("7x")), 0, "",
         true},
        // Another body is no chat line: nothing, and the view stays the last one taken.
        {Module65Notes::RequestMsg0639, int32_t{3}, 0, ""},
        {Module65Notes::RequestMsg0639, std::shared_ptr<IModule65ChatLine>(line), 639, Hex(net::Msg0639())},
        {Module65Notes::SubmitMotto, std::string("口号"), 167, one(net::Msg0167(), [](auto& m) { m.motto = "口号"; })},
        {Module65Notes::WindowBuilt, {}, n::kModule65Command10100606, ""},
        {Module65Notes::RankAction, {}, n::kModule65Command10400325, ""},
        {"Module65Notes.NotAName", int32_t{1}, 0, ""},
    };
    // expected keeps the frames in posting order, while ids is the filter for the received ones,
    // so traffic the cases don't name is ignored. An extra frame with a listed id still fails: had
    // the one-value body of 157 been sent, there would be two frames of 157 instead of one.
    std::vector<std::pair<int32_t, std::string>> expected;
    std::set<int32_t> ids;
    for (const Case& c : cases) {
        if (c.fails)
            EXPECT_ANY_THROW(Post(c.note, c.body)) << c.note << " fails to its sender";
        else
            EXPECT_NO_THROW(Post(c.note, c.body)) << c.note;
        if (c.id != 0) expected.emplace_back(c.id, c.hex);
        if (c.id != 0) ids.insert(c.id);
    }
    // Frames of one connection arrive in the order they were sent, so once the last request is
    // there, all earlier ones can be read from Frames() without another wait.
    ASSERT_TRUE(server.WaitForFrame(n::kModule65Command10400325, [&] { Pump(); })) << "the last request";
    std::vector<std::pair<int32_t, std::string>> sent;
    for (const auto& f : server.Frames())
        if (ids.count(f.id)) sent.emplace_back(f.id, f.payloadHex);
    // Comparing the whole vectors checks the ids, the payload bytes, the number of frames and
    // their order in one step.
    EXPECT_EQ(sent, expected);
    // The selection is still stored after both requests that read it, so sending does not use it
    // up.
    EXPECT_EQ(Module65Data::SelectedId, 5);
    EXPECT_EQ(notices.shown, (std::vector<std::string>{framework::TextTable::GetTextById(100696)}))
        << "the motto's notice";
    // The view of the accepted chat request answers the relation reply.
    auto proxy = framework::RetrieveProxy<Module65Proxy>();
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->ChatView.lock(), line);
}

// One request sets off a whole series of replies. The test waits for the notifications they cause,
// then checks their order and reads the shared data, the own state, the notification bodies and
// the score board.
TEST_P(Module65OnTheServer, RepliesLandInTheSharedDataAndTheOwnState) {
    support::ModuleServer server(
        DEVSERVER_PATH,
        "on message kModule65Command10100622\n"
        "  reply Msg0161 0 flag=5\n"
        "  reply Msg0163 0 id=9 name=云天行 points=40 number=3 groupName=青龙 level=2 levelProgress=5 "
        "levelProgressMax=9 motto=同心 stateId=40 mode=0 cooldown=3 secondMode=2\n"
        "  reply Msg0169 0 usedA=3 usedB=4 value3=9 totalA=10 totalB=20\n"
        "  reply Msg0178 0 rows=[{\"1\":11,\"2\":1,\"4\":\"甲\",\"5\":1234,\"7\":3,\"8\":1},{\"1\":12,\"8\":2}] "
        "page=1 pageCount=2 optionFlag=2 optionValue=5\n"
        "  reply Msg0162 0 page=1 pageCount=1 rows=[{\"1\":1,\"3\":\"甲\"},{\"1\":2},{\"1\":3}]\n"
        "  reply Msg0162 0 page=2 pageCount=2 rows=[{\"1\":4},{\"1\":5}]\n"
        "  reply Msg0587 0 page=2 pageCount=6 seconds=30 entries=[{\"1\":1,\"2\":\"乙\",\"3\":99,\"4\":8}]\n"
        "  reply Msg0517 0 entries=[{\"1\":1,\"2\":\"[ff0000]红\",\"3\":900},{\"1\":2,\"2\":\"青龙\",\"3\":800}]\n"
        "  reply Msg0254 0 step=5\n"
        "  send kModule65PlainReply1Id -5\n"
        "  send kModule65PlainReply1Id 0\n"
        "  send kModule65PlainReply2Id 0\n");
    Connect(server);
    // RankListArrived is recorded although it should not come: its absence from the expected names
    // is what shows that the ranking pages took the other way.
    support::NotificationRecorder recorder({Module65Notes::OwnStateArrived, Module65Notes::ModeChanged,
                                            Module65Notes::TotalsChanged, Module65Notes::RecordPageArrived,
                                            Module65Notes::RankListArrived, Module65Notes::RankPageArrived,
                                            Module65Notes::RequestFailed, Module65Notes::RequestAccepted});
    support::NoticeLog notices;
    // Created before the request goes out, because the ranking rows of Msg0517 are later read from
    // this very panel.
    engine::Handle<InfoPanel> board = ui::UIFactory::AddChildComponent<InfoPanel>(root_->gameObject(), 0, 0, 0);
    // Sends the same request as QueryState, and the reply to it is also what settles OpenPending,
    // checked further down.
    Module65Data::RequestOutsideMap();
    ASSERT_TRUE(server.WaitForFrame(n::kModule65Command10100622, [&] { Pump(); }));
    // Seven is the length of the expected list below. The wait is by count so that a missing or
    // misordered name shows up in the comparison with its full list.
    ASSERT_TRUE(RunUntil([&] { return recorder.Names().size() >= 7; }))
        << "not every reply arrived: " << testing::PrintToString(recorder.Names());
    EXPECT_EQ(recorder.Names(),
              (std::vector<std::string>{Module65Notes::OwnStateArrived, Module65Notes::ModeChanged,
                                        Module65Notes::TotalsChanged, Module65Notes::RecordPageArrived,
                                        Module65Notes::RankPageArrived, Module65Notes::RequestFailed,
                                        Module65Notes::RequestAccepted}))
        << "with the own flag set the ranking pages go to the list view; of the failed plain replies only the "
           "one of order 3 speaks up";
    const Module65State& own = Own();
    // The reply carried flag=5: a value other than 0 counts as set, not just 1.
    EXPECT_TRUE(own.Flag);
    EXPECT_EQ(own.Id, 9);
    EXPECT_EQ(own.Name, "云天行");
    EXPECT_EQ(own.GroupName, "青龙");
    EXPECT_EQ(own.Motto, "同心");
    EXPECT_EQ(own.StateId, 40);
    EXPECT_EQ(own.Cooldown, 3);
    EXPECT_EQ(own.LevelProgressMax, 9);
    EXPECT_FALSE(Module65Data::OpenPending) << "the state reply opened the pending window";
    // The reply's mode=0 is kept as the flag ModeIsZero, while ModeChanged carries the number
    // itself, so its listeners get 0 and not a bool.
    EXPECT_TRUE(Module65Data::ModeIsZero);
    // The reply had secondMode=2, which does not count as set, unlike the own flag where 5 does.
    EXPECT_FALSE(Module65Data::SecondMode);
    EXPECT_EQ(*recorder.Last<int32_t>(Module65Notes::ModeChanged), 0);
    // What remains is the total less the used part: 10 - 3 = 7 here and 20 - 4 = 16 for the second
    // pair.
    EXPECT_EQ(Module65Data::RemainingA, 7);
    EXPECT_EQ(Module65Data::RemainingB, 16);
    EXPECT_EQ(Module65Data::TotalA, 10);
    EXPECT_EQ(Module65Data::TotalB, 20);
    EXPECT_FALSE(Module65Data::OptionFlag) << "option flag 2 is not set";
    EXPECT_EQ(Module65Data::OptionValue, 5);
    const auto* page = recorder.Last<Module65Body>(Module65Notes::RecordPageArrived);
    ASSERT_TRUE(page);
    EXPECT_EQ(*BodyEntry<int32_t>(*page, Module65Keys::PageCount), 2);
    const auto* rows = BodyList<Module65Record>(*page, Module65Keys::Items);
    ASSERT_TRUE(rows);
    // The numbered keys of a row fill the record in order, and a missing key leaves its field at 0
    // or empty. The first row has no keys 3 and 6, hence the two zeros. Key 8 is true for 1 only
    // among the values sent: the second row's 2 gives false.
    EXPECT_EQ(*rows, (std::vector<Module65Record>{{11, 1, 0, "甲", 1234, 0, 3, true}, {12, 0, 0, "", 0, 0, 0, false}}));
    // Two replies with three and two rows were appended to one list. The rank is counted from 1
    // again in each reply, so the rows of the second page have ranks 1 and 2 and not 4 and 5.
    std::vector<int32_t> ranks;
    for (const Module65State& s : Module65Data::StateList) ranks.push_back(s.Rank);
    EXPECT_EQ(ranks, (std::vector<int32_t>{1, 2, 3, 1, 2}));
    EXPECT_EQ(Module65Data::StateList[0].Name, "甲");
    // These numbers come from Msg0587, which had page=2 and pageCount=6, and not from the pages of
    // Msg0162.
    EXPECT_EQ(family_.pages, (std::pair<int32_t, int32_t>{2, 6}));
    const auto* rank = recorder.Last<Module65Body>(Module65Notes::RankPageArrived);
    ASSERT_TRUE(rank);
    EXPECT_EQ(*BodyEntry<int32_t>(*rank, Module65Keys::RankSeconds), 30);
    // The reply filled keys 1 to 4 only, so the last two fields of the record stay 0.
    EXPECT_EQ(*BodyList<Module65RankRecord>(*rank, Module65Keys::RankRows),
              (std::vector<Module65RankRecord>{{1, "乙", 99, 8, 0, 0}}));
    // The score board: a name never reads as colour codes; the own row is green and below the list.
    ASSERT_EQ(board->rows.size(), 2u);
    EXPECT_EQ(board->rows[0].name, uikit::UITextLayout::EscapeSymbols("[ff0000]红"));
    EXPECT_EQ(board->rows[0].colours[0], engine::Color::white);
    // The row is taken as the own one by its name 青龙, which is both the player's ExtraText and the
    // group name of the state reply. Its text in ownTexts stands between the own-row opening and
    // closing marks.
    EXPECT_EQ(board->rows[1].colours[0], engine::Color(0, 1, 0, 1));
    EXPECT_EQ(board->ownTexts[1], std::string(n::kModule65OwnRowOpen) + "青龙" + n::kModule65OwnRowClose);
    // The row data is there as soon as the reply is handled, but the list builds its cells over
    // several frames, so the cells can be counted only after this many.
    Pump(features::test::ListBuildFrames(2));
    ASSERT_TRUE(board->list);
    EXPECT_EQ(board->list->GetList()->cells.size(), 2u) << "the ranking's rows show in the board's list";
    // Searched for in the whole log, because the other replies may show notices of their own
    // before or after it.
    EXPECT_NE(std::find(notices.shown.begin(), notices.shown.end(), framework::TextTable::GetTextById(104846)),
              notices.shown.end())
        << "step 5 of the swipe contest is a notice";
}

// Sends replies that carry good-looking values under negative result codes and checks that none of
// the values is taken over. The second half repeats the walk with a good reply to show the
// difference.
TEST_P(Module65OnTheServer, FailedRepliesChangeNothingButTheWalkGoesToItsFallback) {
    // Msg0759 stands last in the first block on purpose: the walk it causes is the sign that the
    // failed replies ahead of it have been handled. In the second block its keys 2, 3 and 4 give
    // the target id, x and y.
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message kModule65Command10100622\n"
                                 "  reply Msg0163 -5 id=9 name=甲 mode=0\n"
                                 "  reply Msg0169 -1 totalA=10 totalB=20\n"
                                 "  reply Msg0178 -2 optionFlag=1 optionValue=4\n"
                                 "  reply Msg0161 -4 flag=1\n"
                                 "  send kModule65PlainReply18Id -1\n"
                                 "  send kModule65PlainReply3Id -1\n"
                                 "  reply Msg0759 -3\n"
                                 "on message kModule65Command10100606\n"
                                 "  reply Msg0759 0 target={\"2\":77,\"3\":1234,\"4\":-56}\n");
    Connect(server);
    support::NotificationRecorder recorder({Module65Notes::OwnStateArrived, Module65Notes::ModeChanged,
                                            Module65Notes::TotalsChanged, Module65Notes::RecordPageArrived});
    // A name from before the request makes an overwrite visible; with an empty name, a reply that
    // cleared it would go unnoticed.
    Own().Name = "旧";
    Post(Module65Notes::QueryState);
    ASSERT_TRUE(server.WaitForFrame(n::kModule65Command10100622, [&] { Pump(); }));
    ASSERT_TRUE(RunUntil([&] { return ui::AutoTravel::pendingRequest.has_value(); })) << "no walk";
    // A few more frames give a notification that comes late the chance to show up before the
    // recorder is checked for being empty.
    Pump(4);
    EXPECT_TRUE(recorder.entries.empty());
    EXPECT_EQ(Own().Name, "旧");
    EXPECT_FALSE(Own().Flag);
    EXPECT_FALSE(Module65Data::ModeIsZero);
    EXPECT_EQ(Module65Data::TotalA, 0);
    EXPECT_FALSE(Module65Data::OptionFlag);
    EXPECT_EQ(Module65Data::OptionValue, 0);
    // Read into a copy, because pendingRequest is reset before the second half of the test.
    const framework::IndexPair fallback = *ui::AutoTravel::pendingRequest;
    EXPECT_EQ(fallback.First, 10300);
    EXPECT_EQ(fallback.Second, n::kModule65FallbackTargetId);
    EXPECT_FLOAT_EQ(fallback.X, 1100);
    EXPECT_FLOAT_EQ(fallback.Y, 2700);
    EXPECT_EQ(family_.targetId, -1) << "a failure leaves the target alone";

    // Without this reset the next wait would be met at once by the fallback walk, and the test
    // would read the old request as the new one.
    ui::AutoTravel::pendingRequest.reset();
    Post(Module65Notes::WindowBuilt);
    ASSERT_TRUE(RunUntil([&] { return ui::AutoTravel::pendingRequest.has_value(); })) << "no walk";
    const framework::IndexPair found = *ui::AutoTravel::pendingRequest;
    EXPECT_EQ(found.First, 10300);
    // A walk to a place from the reply carries -1 as its second number, and the reply's id 77 goes
    // to the shared data instead. The fallback walk is the other way round: it names its target in
    // the request and leaves the shared id alone.
    EXPECT_EQ(found.Second, -1);
    EXPECT_FLOAT_EQ(found.X, 1234);
    EXPECT_FLOAT_EQ(found.Y, -56);
    EXPECT_EQ(family_.targetId, 77);
}

// Opens the real window and goes through it in the order a player could: the own state, the
// cooldown, the detail view, the motto editor, the request page, the record page and the close.
// Later steps build on earlier ones, so they can't be reordered freely.
TEST_P(Module65OnTheServer, TheWindowShowsTheOwnStateAndItsPagesTheirRows) {
    // The table has to be in place before the window opens, since the points line and the entry
    // icons are drawn from it. It has seven entries, the last of them with the marked name.
    framework::ConfigTables::Instance().SetTableForTests(
        n::kModule65WindowName,
        framework::Json::Deserialize(
            "{\"levels\":[100,200,300],\"maxLevel\":10,\"info\":{\"text\":\"每周六晚八点开战。\"},"
            "\"entries\":[{\"name\":\"a\"},{\"name\":\"b\"},{\"name\":\"c\"},{\"name\":\"d\"},{\"name\":\"e\"},"
            "{\"name\":\"f\"},{\"name\":\"" +
            std::string(n::kModule65MarkedEntryName) + "\"}]}"));
    // The server answers the window's own requests: the first when the window is built, the others
    // when a page is selected. The expect lines record whether each page request asked for page 1,
    // and ExpectResults reads these records later.
    support::ModuleServer server(
        DEVSERVER_PATH,
        "on message kModule65Command10100606\n"
        "  reply Msg0163 0 id=9 name=云天行 points=40 number=3 groupName=青龙 level=2 levelProgress=5 "
        "levelProgressMax=9 motto=[ff0000]同心 stateId=40 mode=1 cooldown=2\n"
        "on message 177\n"
        "  expect Msg0177 page=1\n"
        "  reply Msg0178 0 rows=[{\"1\":11,\"2\":1,\"4\":\"甲\",\"5\":1234,\"7\":3,\"8\":1},"
        "{\"1\":12,\"4\":\"乙\",\"5\":999,\"7\":4}] page=1 pageCount=1 optionFlag=1\n"
        "on message 168\n"
        "  expect Msg0168 value=1\n"
        "  reply Msg0183 0 page=1 pageCount=1 "
        "entries=[{\"1\":7200,\"2\":\"甲加入了青龙\"},{\"1\":90000,\"2\":\"乙\"}]\n");
    Connect(server);
    support::NoticeLog notices;
    Module65Window* window = OpenWindow<Module65Window>(n::kModule65WindowName);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(server.WaitForFrame(n::kModule65Command10100606, [&] { Pump(); })) << "no built request";
    // The content's controls are waited for separately from the request, because they appear only
    // after the server's state reply has come back.
    ASSERT_TRUE(RunUntil([&] { return window->Content && window->Content->ActionButton; })) << "no own state";
    // Lets the layout settle, since positions are measured and a picture is compared below.
    Pump(6);
    Module65ContentView& view = *window->Content;
    EXPECT_EQ(view.NameLabel->GetText(), "名字：云天行");
    // The level counts from 1 while the table counts from 0: level 2 takes the second number of
    // 100, 200, 300.
    EXPECT_EQ(view.PointsLabel->GetText(), "积分：40/200") << "points and the configured number of the level";
    EXPECT_EQ(view.MottoLabel->GetText(), "[ff0000]同心") << "the motto's colour code colours it";
    EXPECT_FALSE(view.ActionButton->isEnabled) << "the cooldown holds the action";
    // Each title bar stands behind its title; the motto starts inside the
    // lower frame, under its title bar, and the info lines under the upper bar.
    auto inWindow = [&](engine::Component* c) {
        return window->transform()->InverseTransformPoint(c->transform()->position());
    };
    EXPECT_NEAR(inWindow(window->UpperTitleBar.get()).y, inWindow(window->UpperTitle.get()).y, 1);
    EXPECT_NEAR(inWindow(window->LowerTitleBar.get()).y, inWindow(window->LowerTitle.get()).y, 1);
    // Half of 35 below the bar's centre is its lower edge, 17.5 under the position.
    const float lowerBarBottom = inWindow(window->LowerTitleBar.get()).y - 35 / 2.0f;
    EXPECT_LT(inWindow(view.MottoLabel.get()).y, lowerBarBottom) << "the motto stands on the bar's edge";
    EXPECT_LT(inWindow(view.NameLabel.get()).y + 15, inWindow(window->UpperTitleBar.get()).y - 35 / 2.0f)
        << "the first info line runs over the upper bar";
    EXPECT_EQ(Module65Hud::EffectState, 1);
    ASSERT_TRUE(Module65Hud::Current);
    std::vector<engine::Vector3> places;
    for (const auto& item : Module65Hud::Current->Items) places.push_back(item->transform()->localPosition());
    // Four items make a row, 150 apart, and the next row lies 135 lower. The item with index 5 is
    // in column 1 of row 1: x = 60 + 150 = 210 and y = -140 - 135 = -275.
    EXPECT_EQ(places, (std::vector<engine::Vector3>{{60, -140, 0},
                                                    {210, -140, 0},
                                                    {360, -140, 0},
                                                    {510, -140, 0},
                                                    {60, -275, 0},
                                                    {210, -275, 0},
                                                    {360, -275, 0}}));
    EXPECT_EQ(Module65Hud::Current->effectRequests, 1);
    // Compared at this point because the steps that follow release the button, open the detail
    // view and start the editor, all of which would change the picture.
    support::CompareWithGolden(GoldenDir(), "module65_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // The cooldown holds the action button for its seconds.
    const int32_t left = view.ActionCooldown;
    ASSERT_GE(left, 1);
    // Stops one tick short of the end. With 2 left this is a single tick, after which the button
    // must still be held, and the next tick frees it.
    for (int32_t i = 1; i < left; ++i) view.TickCooldown();
    EXPECT_FALSE(view.ActionButton->isEnabled);
    view.TickCooldown();
    EXPECT_TRUE(view.ActionButton->isEnabled);
    // The mediator hands each notification's body on only when it has the
    // case's type; another fails to the sender.
    EXPECT_ANY_THROW(Post(Module65Notes::EntryChosen, Module65Body{})) << "a table is no entry";
    // The detail view is created by the first entry that is accepted, so its absence here shows
    // that the refused body had no effect.
    EXPECT_FALSE(view.DetailView);
    EXPECT_ANY_THROW(Post(Module65Notes::ResultShown, std::string("2")));
    Post(Module65Notes::EntryChosen, Module69Entry{});
    ASSERT_TRUE(view.DetailView) << "the holder of a state id gets the detail view";
    EXPECT_TRUE(view.DetailView->activeSelf());
    // Showing a page hides the detail view and does not destroy it: the pointer is still good and
    // only its active state changes.
    Post(Module65Notes::PageShown, std::string("any"));
    EXPECT_FALSE(view.DetailView->activeSelf());
    // A placeholder motto is refused and the editor stays open.
    view.OnMottoClicked(nullptr);
    Pump(6);
    ASSERT_TRUE(view.SaveButton->isEnabled) << "the edit has begun";
    // The prompt's own text is entered as the motto, as if the player had saved without typing
    // anything.
    view.MottoInput->SetText(framework::TextTable::GetText(n::kModule65TextMottoPrompt));
    view.OnSaveClicked(nullptr);
    EXPECT_EQ(notices.shown.back(), framework::TextTable::GetText(n::kModule65TextMottoRefused));
    EXPECT_TRUE(view.MottoInput->gameObject()->activeSelf());

    // Selecting the tab is what sends the page request.
    view.PageGrid->SelectTab(4);
    ASSERT_TRUE(server.WaitForFrame(177, [&] { Pump(); })) << "no page request";
    auto* page = view.PageAt<Module65RequestPage>(4);
    ASSERT_TRUE(page);
    ASSERT_TRUE(RunUntil([&] { return page->RowIds().size() == 2; })) << "no rows";
    EXPECT_EQ(page->RowIds(), (std::vector<int64_t>{11, 12}));
    EXPECT_TRUE(page->FirstButton->gameObject()->activeSelf()) << "the holder of the first state id acts";
    // The reply said page 1 of 1, so both directions are at their end. Each gives its own notice
    // and sends no request.
    page->NextPage();
    EXPECT_EQ(notices.shown.back(), framework::TextTable::GetTextById(104842));
    page->PreviousPage();
    EXPECT_EQ(notices.shown.back(), framework::TextTable::GetTextById(104827));
    // A row action's result (the second) asks for the page again.
    Post(Module65Notes::ResultShown, int32_t{2});
    // The 2 asks for the second frame with this id. The first, from selecting the tab, has already
    // been received and would otherwise satisfy the wait at once.
    ASSERT_TRUE(server.WaitForFrame(
        177, [&] { Pump(); }, 2))
        << "the result asks for the page again";
    // Exactly two requests for page 1 were seen, one from the tab and one from the result. Had
    // NextPage or PreviousPage asked the server, there would be more entries here.
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0177 ok", "expect Msg0177 ok"}));

    // The record page asks for page 1 and shows the records of the reply, each its text and its age.
    {
        RecordListViews lists;
        // The service must be installed before the tab is selected, because the page gets its
        // record list through it. The slot is declared after lists and so is given up first.
        engine::ScopedService<IModule69PageViews> listSlot{&lists};
        view.PageGrid->SelectTab(2);
        ASSERT_TRUE(server.WaitForFrame(168, [&] { Pump(); })) << "no record page request";
        auto* host = view.PageAt<Module65RecordListHost>(2);
        ASSERT_TRUE(host);
        // The list panel is attached to the host's own game object, which is why it is looked up
        // there and not among the children.
        engine::Handle<Module69RecordListPanel> panel = host->gameObject()->GetComponent<Module69RecordListPanel>();
        ASSERT_TRUE(panel && panel->Grid);
        // Collects the text and age of the rows that show something. Cells of another type and
        // rows whose text is still empty are passed over, so the wait below counts only filled
        // rows.
        auto shown = [&] {
            std::vector<std::pair<std::string, std::string>> out;
            for (const auto& cell : panel->Grid->GetList()->cells)
                if (auto* row = dynamic_cast<Module69RecordRow*>(cell.get());
                    row && row->TextLabel && !row->TextLabel->GetText().empty())
                    out.emplace_back(row->TextLabel->GetText(), row->TimeLabel->GetText());
            return out;
        };
        ASSERT_TRUE(RunUntil([&] { return shown().size() == 2; })) << "no records";
        // The expected ages come from the same formatter the rows use. The check is therefore that
        // each record's own value, 7200 or 90000, reaches its row, whatever the wording.
        const framework::DateTimeText& time = framework::DateTimeText::Instance();
        EXPECT_EQ(shown(), (std::vector<std::pair<std::string, std::string>>{{"甲加入了青龙", time.FormatAge(7200)},
                                                                             {"乙", time.FormatAge(90000)}}));
        EXPECT_EQ(panel->PageCount, 1);
        EXPECT_EQ(server.ExpectResults(),
                  (std::vector<std::string>{"expect Msg0177 ok", "expect Msg0177 ok", "expect Msg0168 ok"}));
    }

    // The window's close ends its cooldown and forgets its mediator.
    window->Close();
    // The mediator is looked for only after two frames, which gives the window's teardown time to
    // finish.
    Pump(2);
    EXPECT_FALSE(AppFacade::Instance().HasMediator(Module65Mediator::NAME));
}

namespace {

// The swipe window, the entry window's flag and the map overlay as the
// handlers reach them.
struct SwipeWindow : IModule65SingleWindows {
    bool SwipeIsOpen() const override { return open; }
    // Sets open as well as logging the call, because the proxy asks SwipeIsOpen before it shows
    // scores. Without it the scores would be dropped even after the contest had begun.
    void SwipeOpen() override {
        open = true;
        calls.push_back("open");
    }
    void SwipeShowScores(int32_t seconds, int32_t a, int32_t b) override {
        calls.push_back("scores " + std::to_string(seconds) + " " + std::to_string(a) + ":" + std::to_string(b));
    }
    // Puts name and extra value of each contestant into one line, such as "entries 甲/2 乙/2", so
    // that one comparison checks the content and the order. The score is left out of the line.
    void SwipeShowEntries(const std::vector<Module69Entry>& entries) override {
        std::string names;
        for (const Module69Entry& e : entries) names += " " + e.Name + "/" + std::to_string(e.ExtraValue);
        calls.push_back("entries" + names);
    }
    void SwipeStartCountdown(int32_t seconds) override { calls.push_back("countdown " + std::to_string(seconds)); }
    void SwipeStartSwiping() override { calls.push_back("swiping"); }
    void SwipeShowResult() override { calls.push_back("result"); }
    void SwipeCloseLater() override { calls.push_back("close later"); }
    void UpdateEventPanel(const net::Msg0615&) override {}
    bool open = false;
    std::vector<std::string> calls;
};
struct EntryWindowFlag : IModule65ListWindows {
    bool EntryWindowIsOpen() const override { return open; }
    void ShowListWindow() override {}
    bool open = false;
};
struct MapOverlay : IModule65MapOverlay {
    // All four arguments go into one text, so swapped arguments fail the comparison as surely as
    // wrong ones.
    void ShowMapOverlay(int32_t seconds, const std::string& first, const std::string& second, int32_t kind) override {
        shown.push_back(std::to_string(seconds) + " " + first + " " + second + " " + std::to_string(kind));
    }
    std::vector<std::string> shown;
};

// Turns each recorded open request into "name argument mode", in the order they were sent. A body
// of another type is skipped, so it shows up as a missing line.
std::vector<std::string> Opened(const support::NotificationRecorder& opens) {
    std::vector<std::string> out;
    for (const auto& e : opens.entries)
        if (const auto* r = e.body.TryAs<framework::WindowOpenRequest>())
            out.push_back(r->windowName + " " + std::to_string(r->openArgument) + " " + std::to_string(r->mode));
    return out;
}

}  // namespace

// The swipe contest's replies: the contest opens with its contestants,
// scores show only while it is open, and each step is its window call or
// its notice (others nothing).
TEST_P(Module65OnTheServer, TheSwipeContestsStepsDriveItsWindowAndNotices) {
    // The handlers are called directly on the proxy in this test, so each effect can be checked
    // right after the call without waiting for the server.
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    framework::TextTable::Load("module65.contest=赛\n");
    SwipeWindow swipe;
    engine::ScopedService<IModule65SingleWindows> swipeSlot{&swipe};
    support::NoticeLog notices;
    auto proxy = framework::RetrieveProxy<Module65Proxy>();
    ASSERT_TRUE(proxy);
    // The same message is used twice, before and after the contest opens. The differing result can
    // then come only from the window's state and not from the values.
    net::Msg0206 scores;
    scores.secondsLeft = 30;
    scores.scoreA = 4;
    scores.scoreB = 2;
    proxy->OnMsg0206(scores);
    EXPECT_TRUE(swipe.calls.empty()) << "no scores while the contest is closed";
    net::Msg0253 contest;
    for (const char* name : {"甲", "乙"}) {
        auto e = std::make_unique<net::Msg1055>();
        e->name = name;
        e->extraValue = 2;
        e->score = 7;
        contest.entries.push_back(std::move(e));
    }
    proxy->OnMsg0253(contest);
    proxy->OnMsg0206(scores);
    // The window must be opened before it is given its contestants, and the scores that were
    // ignored earlier are not made up for: there is one scores line, from the second call.
    EXPECT_EQ(swipe.calls, (std::vector<std::string>{"open", "entries 甲/2 乙/2", "scores 30 4:2"}));

    struct Step {
        int32_t step;
        const char* call;  // "": none
        int32_t notice;    // 0: none
    };
    // Steps 0 and 7 lie just outside the range that does something and must pass quietly. The 10
    // of the countdown is not in the message, which carries nothing but the step; it belongs to
    // the handler.
    const Step steps[] = {{0, "", 0},      {1, "countdown 10", 0}, {2, "swiping", 0}, {3, "result", 0},
                          {4, "", 104845}, {5, "", 104846},        {6, "", 104847},   {7, "", 0}};
    for (const Step& s : steps) {
        // Both logs are emptied for each step, so a call or notice can't be credited to the step
        // after it.
        swipe.calls.clear();
        notices.shown.clear();
        net::Msg0254 m;
        m.step = s.step;
        proxy->OnMsg0254(m);
        // s.call is never null, so its first character tells whether a call is expected: an empty
        // text stands for none.
        EXPECT_EQ(swipe.calls, *s.call ? std::vector<std::string>{s.call} : std::vector<std::string>{})
            << "step " << s.step;
        EXPECT_EQ(notices.shown, s.notice ? std::vector<std::string>{framework::TextTable::GetTextById(s.notice)}
                                          : std::vector<std::string>{})
            << "step " << s.step;
    }
}

// The replies that open, close and show: the entry outcome by the entry
// window's flag, the number overlay against the banner, the map overlay
// by its display mode, and the own flag by its value.
TEST_P(Module65OnTheServer, ActionRepliesTakeTheirBranches) {
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    EntryWindowFlag entryWindow;
    engine::ScopedService<IModule65ListWindows> entrySlot{&entryWindow};
    MapOverlay overlay;
    engine::ScopedService<IModule65MapOverlay> overlaySlot{&overlay};
    support::NoticeLog notices;
    support::NotificationRecorder opens({framework::kWindowOpen.Name()});
    auto proxy = framework::RetrieveProxy<Module65Proxy>();
    ASSERT_TRUE(proxy);
    const std::string main = n::kModule65WindowName, entry = n::kModule65EntryWindowName;

    struct Outcome {
        int32_t outcome;
        bool entryOpen;
        std::vector<std::string> windows;
        bool notice;
    };
    // Outcome 1 does something only while the entry window is open, which its two rows show.
    // Outcome 2 sends its two requests and a notice even with that window closed, and outcome 3
    // does nothing even with it open.
    const std::vector<Outcome> outcomes = {
        {1, false, {}, false},
        {1, true, {main + " 0 1", entry + " -1 2"}, false},
        {2, false, {main + " -1 2", entry + " -1 2"}, true},
        {3, true, {}, false},
    };
    for (const Outcome& o : outcomes) {
        opens.entries.clear();
        notices.shown.clear();
        entryWindow.open = o.entryOpen;
        net::Msg0359 m;
        m.outcome = o.outcome;
        proxy->OnMsg0359(m);
        EXPECT_EQ(Opened(opens), o.windows) << "outcome " << o.outcome << (o.entryOpen ? ", entry open" : "");
        EXPECT_EQ(notices.shown.size(), o.notice ? 1u : 0u) << "outcome " << o.outcome;
    }

    // A number shows the number and no banner; no number, the banner.
    net::Msg0602 number;
    number.number = 5;
    number.bannerSeconds = 30;
    proxy->OnMsg0602(number);
    ASSERT_TRUE(ui::TimedSpriteNumber::Exists());
    EXPECT_EQ(ui::TimedSpriteNumber::Instance()->value, 5);
    // The message had 30 banner seconds as well as the number 5, so the number takes precedence
    // and the seconds are not stored.
    EXPECT_EQ(Module65Data::BannerSeconds, 0) << "no banner beside the number";
    net::Msg0602 banner;
    banner.bannerSeconds = 30;
    proxy->OnMsg0602(banner);
    EXPECT_EQ(Module65Data::BannerSeconds, 30);
    // The banner leaves the number overlay as it was, with the 5 of the message before.
    EXPECT_EQ(ui::TimedSpriteNumber::Instance()->value, 5);

    net::Msg0518 timed;
    timed.seconds = 9;
    // Mode 1 sends the seconds to the number overlay, which now reads 9 in place of 5. The second
    // message leaves displayMode at its default and goes to the map overlay.
    timed.displayMode = 1;
    proxy->OnMsg0518(timed);
    EXPECT_TRUE(overlay.shown.empty()) << "display mode 1 leaves the map overlay alone";
    EXPECT_EQ(ui::TimedSpriteNumber::Instance()->value, 9);
    net::Msg0518 map;
    map.seconds = 300;
    map.valueA = 12;
    map.valueB = 8;
    map.valueC = 5;
    map.kind = 1;
    proxy->OnMsg0518(map);
    // The overlay's first text joins valueA and valueB with the separator, 12 and 8 here. valueC
    // is its second text, and the seconds and the kind are passed on unchanged.
    EXPECT_EQ(overlay.shown,
              (std::vector<std::string>{"300 12" + std::string(n::kModule65OverlaySeparator) + "8 5 1"}));

    // The own flag follows the value; with nothing pending no window opens.
    opens.entries.clear();
    // The -1 shows that the test is for a value other than 0 and not for a positive one.
    const std::pair<int32_t, bool> flags[] = {{5, true}, {0, false}, {-1, true}};
    for (const auto& [value, flag] : flags) {
        net::Msg0161 m;
        m.flag = value;
        proxy->OnMsg0161(m);
        EXPECT_EQ(Own().Flag, flag) << "flag value " << value;
    }
    EXPECT_TRUE(opens.entries.empty());
}

// A list reply without rows still announces its page, with an empty list.
TEST_P(Module65OnTheServer, AnEmptyListStillReachesItsListeners) {
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    support::NotificationRecorder recorder({Module65Notes::EntryPageArrived, Module65Notes::ChoiceRankListArrived});
    auto proxy = framework::RetrieveProxy<Module65Proxy>();
    ASSERT_TRUE(proxy);
    net::Msg0174 page;
    page.page = 1;
    page.pageCount = 1;
    proxy->OnMsg0174(page);
    // A default message has no rows at all, which is the case to be checked. The handler must cope
    // with it and not hold the notification back.
    proxy->OnMsg0516(net::Msg0516());
    ASSERT_EQ(recorder.Names(),
              (std::vector<std::string>{Module65Notes::EntryPageArrived, Module65Notes::ChoiceRankListArrived}));
    const auto* body = recorder.Last<Module65Body>(Module65Notes::EntryPageArrived);
    ASSERT_TRUE(body);
    const auto* entries = BodyList<Module69Entry>(*body, Module65Keys::Items);
    // The pointer is checked before the size: the Items entry has to be there with a list of the
    // right type, so that a listener can go through it without a case for a missing list.
    ASSERT_TRUE(entries);
    EXPECT_TRUE(entries->empty());
    const auto* ranks = recorder.Last<std::vector<CountdownListEntry>>(Module65Notes::ChoiceRankListArrived);
    ASSERT_TRUE(ranks);
    EXPECT_TRUE(ranks->empty());
}

// A private conversation with a partner who is no friend asks the server
// about the partner; the answer names the relation in its title, and an
// answer after the conversation is gone touches nothing.
TEST_P(Module65OnTheServer, AConversationsTitleShowsThePartnersRelation) {
    // Loads a template of its own, so the expected title is known: {0} takes the partner's name
    // and gives 与阿飞.
    framework::TextTable::Load("107462=与{0}\n");
    // The line id 20002 is the id text of the chat entry set below, sent as a number.
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 639\n"
                                 "  expect Msg0639 lineId=20002\n"
                                 "  reply Msg0640 0 related=1\n");
    Connect(server);
    ChatListView::RegisterType();
    engine::Handle<engine::GameObject> go = ui::UIFactory::AddChildAt(root_->gameObject(), 0, 0, 0);
    engine::Handle<uikit::UILabel> title = ui::UIFactory::CreateLabel(go.get(), "", 0, 0, 300, 30, 20);
    // The title gets its name before the view is added, because the view finds its title label by
    // that child name.
    title->gameObject()->SetName(ChatListView::kTitleChild);
    engine::Handle<ChatListView> view = go->AddComponent<ChatListView>();
    view->entry = ChatEntry{"阿飞", "20002", true};
    // Shows the title with the prefix for an unknown relation and sends the question to the server
    // in the same call, so there is something to read before the answer comes.
    view->RefreshTitle();
    EXPECT_EQ(title->GetText(), std::string(ChatListView::kUnknownPrefix) + "阿飞" + ChatListView::kTitleSuffix)
        << "until the answer";
    ASSERT_TRUE(server.WaitForFrame(639, [&] { Pump(); }));
    // rfind with position 0 matches at the very start only, so this waits for the new beginning of
    // the title. The whole text, with its suffix, is compared afterwards.
    ASSERT_TRUE(RunUntil([&] { return title->GetText().rfind("与阿飞", 0) == 0; })) << title->GetText();
    EXPECT_EQ(title->GetText(), std::string("与阿飞") + ChatListView::kTitleSuffix);
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0639 ok"}));

    auto proxy = framework::RetrieveProxy<Module65Proxy>();
    ASSERT_TRUE(proxy);
    engine::Object::Destroy(go.get());
    // The destroyed object is really gone only after the frames have run, and the late answer must
    // meet that state and not a view that is still waiting to be removed.
    Pump(2);
    net::Msg0640 late;
    late.related = 0;
    EXPECT_NO_THROW(proxy->OnMsg0640(late));
}

INSTANTIATE_TEST_SUITE_P(Backends, Module65OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
