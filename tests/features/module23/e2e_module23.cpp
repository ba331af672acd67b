// Module23 end to end against the development game server: the proxy's
// replies (the outcome to the log, the records as notifications, nothing on
// a failed reply), the requests of its command when it is registered, and
// the choice window that Module24 serves: rows from the option table, the
// picked option, the count, the confirmation and the info window.
#include "../../support/DevResources.h"
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Testing.h"
#include "features/module23/Module23.h"
#include "features/module23/Module23Names.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "net/messages/Msg1006.h"
#include "net/messages/Msg1007.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Each test scripts a development server, connects, then drives the module with facade
// notifications while frames are pumped until an answer shows. The fixture supplies the option
// table below and binds two of its own members as services, an atlas decoder and a hook whose flag
// a test can change. The replies test compares sent frames and recorded notifications. The two
// window tests give the server an empty script and read the widgets directly, so their expected
// texts and rows trace back to this table.
constexpr const char* kOptions = R"({"options": {
    "0": {"name": "金币礼包", "amount": 1000, "cost": 0, "costKind": 0,
          "info": {"kindA": 0, "textA": "1000", "kindB": 1, "textB": "10"}},
    "1": {"name": "元宝礼包", "amount": 50, "cost": 20, "costKind": 1,
          "info": {"kindA": 1, "textA": "50", "kindB": 3, "textB": "5"}},
    "2": {"name": "积分礼包", "amount": 80, "cost": 30, "costKind": 3,
          "info": {"kindA": 3, "textA": "80", "kindB": 0, "textB": "100"}}}})";

class Flag42 : public IModule23Hooks {
public:
    // Starts false, so a confirmation takes the flagged path only after a test sets it.
    bool flag = false;
    bool Module42Flag() override { return flag; }
};

class Module23OnTheServer : public features::test::ModuleWindowTest {
protected:
    // The windows' bundles load as the frames pass, decoded into the
    // development skin's atlas.
    support::DevResources resources;
    struct SkinAtlasDecoder : framework::IAtlasDecoder {
        engine::Handle<engine::Component> Decode(engine::AssetBundle& bundle, const std::string& address) override {
            return ui::SkinAtlas::FromAddress(bundle, address);
        }
    } decoder;
    // Declared after decoder because members are destroyed in reverse order: the slot goes before
    // the object whose address it holds. hookSlot_ follows hooks_ for the same reason.
    engine::ScopedService<framework::IAtlasDecoder> decoderSlot{&decoder};
    void Register() override {
        tickLoader_ = true;
        // Module23Config keeps static state such as SelectedIndex, so it is reset here and again
        // in Unregister; otherwise a pick made in one test would still be set in the next.
        Module23Config::ResetForTests();
        framework::ConfigTables::Instance().SetTableForTests(n::kModule23ConfigTable,
                                                             framework::Json::Deserialize(kOptions));
        RegisterModule23();
    }
    void RegisterProxies() override {
        AppFacade::Instance().RegisterProxy(std::make_shared<Module23Proxy>());
        // Registered here as the callers outside would have it.
        AppFacade::Instance().RegisterCommands<Module23Command>(
            {Module23Note::Submit.Name(), Module23Note::Select.Name(), Module23Note::Query.Name()});
    }
    // The facade is a single instance that outlives the fixture, so the proxy and the mediator are
    // taken out by name before the next test registers its own.
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module23Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module23Mediator::NAME);
        Module23Config::ResetForTests();
    }
    Flag42 hooks_;
    engine::ScopedService<IModule23Hooks> hookSlot_{&hooks_};
};

}  // namespace

TEST_P(Module23OnTheServer, RepliesReachTheLogAndTheListenersOnlyOnSuccess) {
    // The query draws four replies in this order. The failed Msg1004 comes first, so a ListUpdated
    // wrongly sent for it would be recorded ahead of DetailUpdated and break the check on the
    // names. The later message 1006 draws the same Msg1004 with result 0, which does notify.
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 11403701\n"
                                 "  reply Msg1004 -2\n"
                                 "  reply Msg1009 0 outcome=2\n"
                                 "  reply Msg1009 0 outcome=1\n"
                                 "  reply Msg1005 0\n"
                                 "on message 1006\n"
                                 "  expect Msg1006 optionId=42\n"
                                 "  reply Msg1004 0\n");
    Connect(server);
    // The log capture and the recorder must exist before the query is sent, or early replies would
    // go unseen.
    engine::test::LogCapture log;
    support::NotificationRecorder recorder(
        {Module23Note::ListUpdated.Name(), Module23Note::DetailUpdated.Name(), Module23Note::SubmitDone.Name()});
    framework::Send(AppFacade::Instance(), Module23Note::Query);
    auto query = server.WaitForFrame(n::kModule23QueryCommand, [&] { Pump(); });
    ASSERT_TRUE(query);
    EXPECT_EQ(query->payloadHex, "");
    // Msg1005 is last in the script, so once its notification is in, the replies before it have
    // been handled and the log can be counted without further waiting.
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); }));
    EXPECT_EQ(recorder.Names(), std::vector<std::string>{Module23Note::DetailUpdated.Name()});
    // The two Msg1009 replies carry different outcomes, 2 and 1, and each text is expected exactly
    // once: a handler that logged one text for both would give counts of 2 and 0.
    EXPECT_EQ(log.Count(engine::LogType::Log, n::kModule23LogTextOther), 1);
    EXPECT_EQ(log.Count(engine::LogType::Log, n::kModule23LogTextOk), 1);

    framework::Send(AppFacade::Instance(), Module23Note::Select, int64_t(42));
    net::Msg1006 select;
    select.optionId = 42;
    auto frame = server.WaitForFrame(1006, [&] { Pump(); });
    ASSERT_TRUE(frame);
    // The payload is compared with a message encoded separately, while the script's expect line
    // checks the field as the server decodes it.
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(select));
    // The second entry comes from the successful Msg1004; the failed one left no entry, so the
    // total is 2 and not 3.
    ASSERT_TRUE(RunUntil([&] { return recorder.entries.size() == 2; }));
    EXPECT_EQ(recorder.entries[1].name, Module23Note::ListUpdated.Name());
    auto submit = std::make_shared<net::Msg1007>();
    submit->entryId = 7;
    framework::Send(AppFacade::Instance(), Module23Note::Submit, submit);
    // The script has no answer for 1007, so only the outgoing bytes are checked.
    auto sent = server.WaitForFrame(1007, [&] { Pump(); });
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->payloadHex, features::test::HexOf(*submit));
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg1006 ok"}));
}

TEST_P(Module23OnTheServer, TheChoiceWindowPicksCountsAndSubmits) {
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    support::NotificationRecorder recorder({Module24Shared::RequestCount.Name(), Module24Shared::Choose.Name()});
    support::NoticeLog notices;
    auto* window = OpenWindow<Module23ChoiceWindow>(n::kModule23ChoiceWindowName);
    ASSERT_NE(window, nullptr);
    Pump(3);
    // Opening the window asks for the count by itself and sends no choice, although the first row
    // is already selected.
    EXPECT_EQ(recorder.Names(), std::vector<std::string>{Module24Shared::RequestCount.Name()});
    ASSERT_EQ(window->rows.size(), 3u);
    // Three rows sit 312 apart and centred on 0, so row i is at (i - 1) * 312.
    const float xs[3] = {-312, 0, 312};
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(window->rows[i]->transform()->localPosition().x, xs[i]);
    EXPECT_EQ(Module23Config::SelectedIndex, 0);
    EXPECT_TRUE(window->rows[0]->toggle->GetState());
    EXPECT_FALSE(window->rows[1]->toggle->GetState());
    // A cost of 0 is shown as free, without a number; row 1 has cost 20 and costKind 1, which
    // gives 20元宝.
    EXPECT_EQ(window->rows[0]->toggle->labelText, "免费");
    EXPECT_EQ(window->rows[1]->toggle->labelText, "20元宝");
    EXPECT_EQ(window->rows[1]->nameLabel->GetText(), "[60c0ff]元宝礼包[-]");
    EXPECT_EQ(window->countLabel->GetText(), "剩余次数：3");
    framework::Send(AppFacade::Instance(), Module24Shared::CountUpdated, 2);
    // Read straight after Send with no Pump between, so the window has to update the label within
    // the call.
    EXPECT_EQ(window->countLabel->GetText(), "剩余次数：2");
    // The picture is taken while the label shows 2 and row 0 is on; moving the sends or selections
    // around this line would change what is compared.
    support::CompareWithGolden(GoldenDir(), "module23_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    framework::Send(AppFacade::Instance(), Module24Shared::CountUpdated, 0);
    EXPECT_EQ(window->countLabel->GetText(), "次数已用完");

    // Nothing on: the notice and nothing else.
    window->Select(2, false);
    // Row 0 has been on since the window opened, so each toggle is switched off directly rather
    // than relying on the Select call for row 2.
    for (auto& row : window->rows) row->toggle->SetState(false);
    window->OnButtonClick(window->confirmButton->gameObject());
    EXPECT_EQ(notices.shown, std::vector<std::string>{"请先选择一个奖励"});
    // With Module42's flag the pick goes out at once and the window closes.
    window->Select(2, true);
    hooks_.flag = true;
    window->OnButtonClick(window->confirmButton->gameObject());
    // Only RequestCount and this Choose are recorded, which also proves that the confirmation with
    // nothing on sent no choice.
    ASSERT_EQ(recorder.entries.size(), 2u);
    // The body is the zero-based row index as int32_t, here 2 for the third option.
    EXPECT_EQ(recorder.entries[1].body.As<int32_t>(), 2);
    EXPECT_FALSE(window->IsOpen());
}

TEST_P(Module23OnTheServer, TheInfoWindowListsEachOptionsContents) {
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    auto* info = OpenWindow<Module23InfoWindow>(n::kModule23InfoWindowName);
    ASSERT_NE(info, nullptr);
    Pump(3);
    ASSERT_EQ(info->lines.size(), 3u);
    EXPECT_EQ(info->separators, 2);  // none under the last row
    // One icon a row, 53 apart from (50, -45), each the option's own.
    ASSERT_EQ(info->icons.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const engine::Vector3 at = info->icons[i]->transform()->localPosition();
        EXPECT_EQ(at.x, 50);
        // Rows step downwards: y is -45, -98 and -151 for i = 0, 1 and 2.
        EXPECT_EQ(at.y, -53.0f * float(i) - 45);
    }
    // Each from the module's atlas, named by the option's number.
    EXPECT_EQ(info->icons[2]->GetSpritePath(),
              framework::AssetPaths::BundlePathMapped(n::kModule23UiFolder, "2", n::kModule23AtlasKind));
    // Built from row 1 of the table: kindA 1 with textA 50 gives 元宝50, and kindB 3 with textB 5
    // gives 积分5, after the option's name.
    EXPECT_EQ(info->lines[1]->GetText(), "[60c0ff]元宝礼包：元宝50，积分5。");
}

// Runs each test of the suite once for every backend that BothBackends lists.
INSTANTIATE_TEST_SUITE_P(Backends, Module23OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
