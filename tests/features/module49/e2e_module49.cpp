// Module49 end to end against the development game server: the main window
// asks for its state and shows it (status lines, columns, icon, info data),
// the help link's popup has its title and body, the action and an entry
// choice go out byte for byte, the list window's
// rows follow the list reply, failed replies change nothing, and the count
// picker confirms its count to the chat.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/scene/Transform.h"
#include "features/module49/Module49.h"
#include "features/module49/Module49CountWindow.h"
#include "features/module49/Module49Names.h"
#include "features/module49/Module49Window.h"
#include "features/text/IndexedFormat.h"
#include "framework/mvc/WindowCommands.h"
#include "net/messages/Msg0662.h"
#include "ui/UIFactory.h"
#include "ui/popup/PositionedPopup.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/NumberEntry.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// The first reply puts the state at stage 0 with 3 of 5 reached, which decides the first status
// line. The action's success makes the window ask for the state again, so the state rule has to
// answer more than once.
constexpr const char* kStateScript =
    "on message kModule49StateCommand\n"
    "  reply Msg0658 0 stage=0 progressLimit=10 currentId=1001 progress=10 stageValue=3 stageTarget=5 "
    "rightArg1=25 leftArg0=150 leftArg1=175 infoCount=2\n"
    "on message kModule49ActionCommand\n"
    "  reply Msg0659 0 result=1\n";

// In the entries, key 2 is the entry's id and key 6 its cost. With 50 available, the costs 50 and
// 49 are within reach and 80 is not. The reply to a choice then brings the available amount to 0.
constexpr const char* kListScript =
    "on message kModule49ListCommand\n"
    "  reply Msg0661 0 value=100 amount=30 count=2 entries=[{\"2\":1001,\"6\":50},{\"2\":1002,\"6\":49},"
    "{\"2\":1003,\"6\":80}] actionValue=4 availableAmount=50 threshold=100 limit=8\n"
    "on message 662\n"
    "  expect Msg0662 entryId=1001\n"
    "  reply Msg0663 0 result=1 availableAmount=0 amount=12 noticeValue=1\n";

// Expected lines are built from the same text table as the window's, so the tests fix the text id
// and its arguments and not the wording.
std::string Text(int32_t id, std::vector<std::string> args = {}) {
    return FormatIndexedSafe(framework::TextTable::GetTextById(id), args);
}

class Module49OnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {n::kModule49Table}; }
    // The info data and the available amount are statics that outlive a window, so they are
    // cleared before the module is registered and no test starts with another's values.
    void Register() override {
        Module49InfoData::Instance() = {};
        Module49ListWindow::availableAmount = 0;
        RegisterModule49();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module49Proxy>()); }
    // The tests run once per backend in the same process, so the proxy and the mediator are taken
    // out of the shared facade by name.
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module49Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module49Mediator::NAME);
    }
};

}  // namespace

TEST_P(Module49OnTheServer, TheStateIsAskedForAndShown) {
    support::ModuleServer server(DEVSERVER_PATH, kStateScript);
    Connect(server);
    // The recorder is made before the window opens, so the state's note cannot arrive unseen.
    support::NotificationRecorder recorder({Module49Note::StateReceived.Name()});
    auto* window = OpenWindow<Module49Window>(n::kModule49WindowName);
    ASSERT_NE(window, nullptr);
    // The client only sends and receives while its frames run, so every wait on the server is
    // given a function that pumps them.
    auto frame = server.WaitForFrame(n::kModule49StateCommand, [&] { Pump(); });
    ASSERT_TRUE(frame) << "no state request";
    EXPECT_EQ(frame->payloadHex, "");
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); })) << "no state";
    Pump(10);
    // Stage 0 with 3 of 5 is below the target, which selects text 107516 with the target as its
    // argument.
    EXPECT_EQ(window->statusLine1->GetText(), Text(107516, {"5"}));
    EXPECT_EQ(window->statusLine2->GetText(), Text(107517, {"10", "10"}));  // F4 = F2
    EXPECT_EQ(window->iconCaption->GetText(), Text(107511));
    EXPECT_TRUE(window->iconSprite->gameObject()->activeSelf());
    const Module49InfoData& info = Module49InfoData::Instance();
    EXPECT_EQ(info.id, 1001);
    EXPECT_EQ(info.name, "归元心法");
    EXPECT_EQ(info.count, "2");
    EXPECT_EQ(info.description, "修炼后攻击提升5%，持续永久。");
    support::CompareWithGolden(GoldenDir(), "module49_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // The help link: text 107513 is the popup's title, text 107502 its body.
    window->OnHelpClick(nullptr);
    ASSERT_TRUE(ui::PositionedPopup::instance);
    EXPECT_EQ(ui::PositionedPopup::instance->title, "修炼说明");
    EXPECT_EQ(ui::PositionedPopup::instance->title, Text(107513));
    EXPECT_EQ(ui::PositionedPopup::instance->body, Text(107502));
    ui::PositionedPopup::instance->Close();

    // The action: its success asks for the state again.
    window->OnActionClick(nullptr);
    ASSERT_TRUE(server.WaitForFrame(n::kModule49ActionCommand, [&] { Pump(); }));
    // The 2 asks for the second frame with this command; the request made on opening was the first
    // and would satisfy a plain wait.
    ASSERT_TRUE(server.WaitForFrame(
        n::kModule49StateCommand, [&] { Pump(); }, 2))
        << "no second state request";
    EXPECT_EQ(window->effectsShown, 1);
}

// Negative codes in the reply headers must stop at the proxy: no note is sent, so the header keeps
// its placeholder and no effect is played.
TEST_P(Module49OnTheServer, AFailedActionOrStateChangesNothing) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message kModule49StateCommand\n  reply Msg0658 -2\n"
                                 "on message kModule49ActionCommand\n  reply Msg0659 -1\n");
    Connect(server);
    support::NotificationRecorder recorder({Module49Note::StateReceived.Name(), Module49Note::ActionResult.Name()});
    auto* window = OpenWindow<Module49Window>(n::kModule49WindowName);
    ASSERT_TRUE(server.WaitForFrame(n::kModule49StateCommand, [&] { Pump(); }));
    window->OnActionClick(nullptr);
    ASSERT_TRUE(server.WaitForFrame(n::kModule49ActionCommand, [&] { Pump(); }));
    // There is no event to wait for when nothing should happen, so a fixed number of frames gives
    // the replies time to arrive.
    Pump(20);
    EXPECT_TRUE(recorder.entries.empty());
    EXPECT_EQ(window->headerValue->GetText(), n::kModule49HeaderPlaceholder);
    EXPECT_EQ(window->effectsShown, 0);
}

TEST_P(Module49OnTheServer, TheListBuildsItsRowsAndChoosesWhatTheAmountAllows) {
    support::ModuleServer server(DEVSERVER_PATH, kListScript);
    Connect(server);
    support::NotificationRecorder recorder({Module49Note::ListReceived.Name(), Module49Note::EntryResult.Name()});
    // The list replies reach the list window through the main window's mediator.
    OpenWindow<Module49Window>(n::kModule49WindowName);
    Pump(3);
    Module49ListWindow* list = Module49ListWindow::Instance();
    list->Show();
    ASSERT_TRUE(server.WaitForFrame(n::kModule49ListCommand, [&] { Pump(); })) << "no list request";
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); })) << "no list";
    Pump(5);
    ASSERT_EQ(list->rows.size(), 3u);
    // The rows are 82 apart, starting at -342 and going down.
    const float ys[] = {-342, -424, -506};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(list->rows[i]->row->transform()->localPosition().x, 72);
        EXPECT_FLOAT_EQ(list->rows[i]->row->transform()->localPosition().y, ys[i]);
    }
    EXPECT_EQ(list->valueLine->GetText(), Text(107524, {"100"}));  // threshold 100 is not above 100
    EXPECT_EQ(Module49ListWindow::availableAmount, 50);
    // Cost 80 is above the amount: only the dialog; cost 50 is within it.
    list->rows[2]->OnClick(nullptr);
    list->rows[0]->OnClick(nullptr);
    net::Msg0662 sent;
    sent.entryId = 1001;
    auto frame = server.WaitForFrame(662, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(sent));
    // The two notes are the list and the entry's result; the list's note was already recorded
    // above.
    ASSERT_TRUE(RunUntil([&] { return recorder.entries.size() == 2; })) << "no entry result";
    Pump(3);
    // The amounts come from the reply and are not worked out from the cost: 0 is left available,
    // and the line shows 12.
    EXPECT_EQ(Module49ListWindow::availableAmount, 0);
    EXPECT_EQ(list->amountLine->GetText(), Text(107526, {"12"}));
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0662 ok"}));
    // Looks for a second 662 frame for 300 milliseconds. The one from the affordable row is the
    // first, so finding another would mean an extra choice went out.
    EXPECT_FALSE(server.WaitForFrame(
        662, [&] { Pump(); }, 2, std::chrono::milliseconds(300)))
        << "a row above the amount sent a choice";
}

TEST_P(Module49OnTheServer, TheCountPickerConfirmsItsCountToTheChat) {
    support::NotificationRecorder recorder({n::kModule49ChatSubmitCountNote});
    Module49CountWindow* picker = Module49CountWindow::Instance();
    picker->Show();
    Pump(3);
    ASSERT_TRUE(picker->countField);
    EXPECT_EQ(picker->Count(), 1);
    // The count starts at 1 and cannot go lower, so minus leaves it there; two steps up then give
    // 3.
    picker->OnButtonClick(picker->minusButton->gameObject());
    EXPECT_EQ(picker->Count(), 1);
    picker->OnButtonClick(picker->plusButton->gameObject());
    picker->OnButtonClick(picker->plusButton->gameObject());
    EXPECT_EQ(picker->Count(), 3);
    // The handler goes by the name of the clicked object, so a bare object with the factory's
    // widget name serves as the confirm button.
    auto confirm = engine::GameObject::Create(ui::UIFactory::kWidgetName);
    picker->OnButtonClick(confirm.get());
    ASSERT_EQ(recorder.entries.size(), 1u);
    ASSERT_NE(recorder.Last<int32_t>(n::kModule49ChatSubmitCountNote), nullptr);
    EXPECT_EQ(*recorder.Last<int32_t>(n::kModule49ChatSubmitCountNote), 3);
    EXPECT_FALSE(picker->isOpen);
}

// Every test above runs once for each backend.
INSTANTIATE_TEST_SUITE_P(Backends, Module49OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
