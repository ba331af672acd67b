// Module29 and the two modules of its upgrade family end to end against the
// development game server: Module29's requests leave byte for byte and its
// replies land in Module29State and the window; Module30's and Module31's
// windows ask for the entry list, show the first entry, and the upgrade
// panel's request goes to the panel's module; failed replies change nothing.
#include <map>

#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/FeaturesTestSupport.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Application.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/module29/Module29.h"
#include "features/module29/Module29LevelWindow.h"
#include "features/module29/Module29Names.h"
#include "features/module29/Module29State.h"
#include "features/module29/Module29Upgrade.h"
#include "features/module30/Module30.h"
#include "features/module31/Module31.h"
#include "features/module31/Module31Names.h"
#include "features/names/FeatureNames.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "net/messages/Msg0808.h"
#include "net/messages/Msg0811.h"
#include "net/messages/Msg0814.h"
#include "net/messages/Msg0819.h"
#include "net/messages/Msg0822.h"
#include "net/messages/Msg0826.h"
#include "ui/globals/FeatureBadgeState.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/InputField.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureView.h"
#include "ui/window/ComponentRegistry.h"
#include "uikit/text/UIInput.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Entry 1 is the row that the window tests below read back: they expect id 1, level 15 and a
// LevelB of 3 from it. Changing its numbers shifts those checks and the golden pictures of both
// windows.
constexpr const char* kEntries =
    "[{\"1\":1,\"2\":15,\"3\":4,\"4\":501,\"5\":1,\"6\":3,\"7\":2,\"8\":1},"
    "{\"1\":2,\"2\":3,\"3\":0,\"4\":502,\"5\":0,\"6\":0,\"7\":0,\"8\":0},"
    "{\"1\":3,\"2\":0,\"3\":0,\"4\":503,\"5\":0,\"6\":0,\"7\":0,\"8\":2}]";

// An empty window type. The prompt test puts it in the component registry under the guide window's
// name, so that the prompt can open something there without building the real guide window.
class StandInGuideWindow : public ui::WindowBase {};

// Shared set-up for the three modules against a scripted server. Much of what it touches is static
// (module state, upgrade config, local player, data path), so what Register sets up has to be
// cleared again in Unregister or it would reach the next test.
class Module29OnTheServer : public features::test::ModuleWindowTest {
protected:
    // The item table stands beside the family's own four tables.
    std::vector<std::string> Tables() const override {
        return {n::kModule29TableA, n::kModule29TableB, n::kModule29UpgradeTable, n::kModule29GroupTable,
                ui::ItemUtil::kItemTable};
    }
    void Register() override {
        // The module's pictures load from the development data's bundles.
        engine::Application::SetPersistentDataPath(DEVDATA_DIR);
        engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
        tickLoader_ = true;
        // The service is given the address of a fixture member, so the decoder has to stay alive
        // until Unregister uninstalls it.
        engine::Service<framework::IAtlasDecoder>::Install(&decoder_);
        Module29State::ResetForTests();
        Module29UpgradeConfig::ResetForTests();
        // A fresh player for each test: the prompt test changes its level and party, and none of
        // that may carry over.
        framework::DataManager::Instance().LocalPlayer = std::make_shared<framework::LocalPlayerData>();
        // 900 is also the id of the first member in the scripted Msg0808 replies. That match is
        // what makes the row the player's own and lets the info page drop it.
        framework::DataManager::Instance().LocalPlayer->EntityId = 900;
        RegisterModule29();
        RegisterModule31();
        RegisterModule30();
    }
    void RegisterProxies() override {
        AppFacade::Instance().RegisterProxy(std::make_shared<Module29Proxy>());
        AppFacade::Instance().RegisterProxy(std::make_shared<Module31Proxy>());
        AppFacade::Instance().RegisterProxy(std::make_shared<Module30Proxy>());
    }
    // Proxies are removed by name, then the static state is put back. The decoder is uninstalled
    // here, while the fixture that owns it still exists.
    void Unregister() override {
        for (const char* p : {Module29Proxy::NAME, Module30Proxy::NAME, Module31Proxy::NAME})
            AppFacade::Instance().RemoveProxy(p);
        framework::DataManager::Instance().LocalPlayer.reset();
        Module29State::ResetForTests();
        Module29UpgradeConfig::ResetForTests();
        engine::Application::SetPersistentDataPath("");
        engine::Service<framework::IAtlasDecoder>::Uninstall(&decoder_);
    }
    features::test::SkinAtlasDecoder decoder_;
    // Opens an entry window and returns it once it is ready to be compared with a golden picture.
    // It waits in three steps: the list request has left, the reply has made an entry current, and
    // the textures and sprites have loaded. Comparing after the second step alone could catch a
    // window with empty images.
    template <class W>
    W* OpenAndList(const char* window, support::ModuleServer& server) {
        W* w = OpenWindow<W>(window);
        EXPECT_NE(w, nullptr);
        // The callback pumps the application while the test waits. Without it the client would not
        // advance and the request would never leave.
        auto frame = server.WaitForFrame(n::kModule30ListCommand, [&] { Pump(); });
        EXPECT_TRUE(frame) << "no list request";
        EXPECT_TRUE(RunUntil([&] { return w && w->current; })) << "no entry shown";
        // Until the window's own pictures have come.
        EXPECT_TRUE(RunUntil([&] {
            return w->background->shownTexture && !w->nameImage->GetSpriteName().empty() &&
                   !w->skillFrame->GetSpriteName().empty() && w->previousArrow->GetIcon() && w->nextArrow->GetIcon();
        })) << "the window's pictures did not come";
        Pump(6);
        return w;
    }
};

}  // namespace

TEST_P(Module29OnTheServer, RequestsLeaveByteForByteAndRepliesReachTheState) {
    // The script covers three outcomes: 811 gets a good reply with an id, 826 has its fields
    // checked by the server as well, and 814 gets the failing result -3 with moduleId 0.
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 811\n  reply Msg0810 0 moduleId=77\n"
                                 "on message 826\n  expect Msg0826 memberId=42 value=1\n"
                                 "on message 814\n  reply Msg0810 -3 moduleId=0\n");
    Connect(server);
    auto& facade = AppFacade::Instance();
    // The wire value is the reverse of the flag: false, a no, travels as answer 1, and a yes
    // travels as 0, as the prompt test shows.
    framework::Send(facade, Module29Note::SendAnswer, false);
    net::Msg0811 no;
    no.answer = 1;
    auto answer = server.WaitForFrame(811, [&] { Pump(); });
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->payloadHex, features::test::HexOf(no));
    // The answer frame reaching the server says nothing about the reply, so the test goes on
    // pumping until the reply with moduleId 77 has set the flag.
    ASSERT_TRUE(RunUntil([] { return Module29State::IdSet; })) << "the id reply did not set the id";
    // A pair table converts its entries; a failed reply changes nothing.
    auto proxy = framework::RetrieveProxy<Module29Proxy>();
    // The table holds loosely typed values under named keys, the member id as a 64-bit integer.
    // SendPair has to turn them into the typed fields memberId=42 and value=1.
    Module29KeyTable pair{{n::kModule29KeyId, engine::Value(int64_t(42))}, {n::kModule29KeyValue, engine::Value(1)}};
    proxy->SendPair(pair);
    net::Msg0826 sent;
    sent.memberId = 42;
    sent.value = 1;
    auto frame = server.WaitForFrame(826, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(sent));
    proxy->SendIndex(2);
    ASSERT_TRUE(server.WaitForFrame(814, [&] { Pump(); }));
    // WaitForFrame returns once the request is seen, before its reply has been handled. These
    // pumps give the failed reply time to arrive; without them the check below could pass too
    // early.
    Pump(10);
    // The flag was set by the first reply and has to survive the failed one.
    EXPECT_TRUE(Module29State::IdSet);
}

TEST_P(Module29OnTheServer, TheWindowShowsTheInfoPage) {
    // Set by hand, as no answer and id reply are exchanged in this test.
    Module29State::IdSet = true;
    // The reply names two members, the player's own id 900 and 901. The rows are told apart by id,
    // so 900 has to match the fixture's player.
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 10101702\n"
                                 "  reply Msg0808 0 progress=40 level=5 storedText=\"口号\" "
                                 "members=[{\"1\":900,\"2\":\"我\",\"3\":1,\"4\":12,\"5\":3,\"6\":0},"
                                 "{\"1\":901,\"2\":\"云天\",\"3\":2,\"4\":1001,\"5\":7,\"6\":1}]\n");
    Connect(server);
    Module29Window* w = OpenWindow<Module29Window>(n::kModule29WindowName);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(server.WaitForFrame(n::kModule29RequestOp02, [&] { Pump(); }));
    // EntryCount takes in both records of the reply, the player's own included, while the page's
    // list checked below holds just one.
    ASSERT_TRUE(RunUntil([] { return Module29State::EntryCount == 2; }));
    Pump(6);
    Module29InfoPage* page = w->InfoPage();
    ASSERT_NE(page, nullptr);
    // The own entry leaves the list; the next threshold is level 5's.
    ASSERT_EQ(page->message->members.size(), 1u);
    // The three lines are the level 5 and the progress 40 from the reply, then the 500 needed
    // next, which the reply does not carry.
    EXPECT_EQ(page->valuesLabel->GetText(), "5\n40\n500");
    EXPECT_NE(page->i0->GetText().find("云天"), std::string::npos);
    support::CompareWithGolden(GoldenDir(), "module29_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    // The help icon of the module's bundle takes its tap area from its
    // sprite, a margin round it, once the sprite has come.
    ui::GameSprite* help = page->helpIcon.get();
    ASSERT_NE(help, nullptr);
    // The collider can be sized only after the sprite has loaded and its dimensions are known, so
    // the test waits for the page's own flag before it measures.
    ASSERT_TRUE(RunUntil([&] { return page->helpSized; }));
    EXPECT_EQ(help->GetSpriteName(), n::kModule29HelpSprite);
    const auto box = help->gameObject()->GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(box);
    // The margin is added once to the whole width and once to the whole height, not once per side.
    EXPECT_EQ(box->size().x, float(help->GetWidth() + Module29InfoPage::kHelpMargin));
    EXPECT_EQ(box->size().y, float(help->GetHeight() + Module29InfoPage::kHelpMargin));
    // The two size checks would also hold for a sprite without real dimensions, so this one makes
    // sure that a picture was measured.
    EXPECT_GT(help->GetWidth(), 1);
}

// The window's marker stands while the main screen's badge of the module's
// feature id is on, and follows it at each mark notification.
TEST_P(Module29OnTheServer, TheMarkerFollowsTheModulesBadge) {
    Module29Window* w = OpenWindow<Module29Window>(n::kModule29WindowName);
    ASSERT_NE(w, nullptr);
    Pump(3);
    // Going through on and off twice shows that the marker can be made again after it was taken
    // away, and not just the first time.
    for (int32_t state : {1, 0, 1, 0}) {
        // Feature 1046 stays on throughout. A marker that reacted to some other feature's badge
        // would therefore stay up in the rounds where the module's own state is 0.
        ui::FeatureBadgeState::States = std::map<int32_t, int32_t>{{n::kModule29TipId, state}, {1046, 1}};
        framework::Send(AppFacade::Instance(), Module29Note::Mark);
        EXPECT_EQ(bool(w->marker), state != 0) << state;
        EXPECT_EQ(w->markerShown, state != 0) << state;
    }
    // The badge map is static, so it is cleared before another test opens a window.
    ui::FeatureBadgeState::ResetForTests();
}

// The level button opens the level window on the message's level; a member
// button asks first (with the cost item and the toggle), and once confirmed
// with the toggle set the next one sends at once; the text input stops at a
// weighted length of 48.
TEST_P(Module29OnTheServer, TheInfoPageActionsOpenTheLevelWindowAndConfirmTheMembers) {
    Module29State::IdSet = true;
    // Message 826 is expected with memberId=901: the player's own row 900 is dropped from the
    // list, which makes 901 the member behind the first button.
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 10101702\n"
                                 "  reply Msg0808 0 progress=40 level=5 storedText=\"口号\" "
                                 "members=[{\"1\":900,\"2\":\"我\",\"3\":1,\"4\":12,\"5\":3,\"6\":0},"
                                 "{\"1\":901,\"2\":\"云天\",\"3\":2,\"4\":1001,\"5\":7,\"6\":1}]\n"
                                 "on message 826\n  expect Msg0826 memberId=901 value=1\n");
    Connect(server);
    Module29Window* w = OpenWindow<Module29Window>(n::kModule29WindowName);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(RunUntil([] { return Module29State::EntryCount == 2; }));
    Pump(6);
    Module29InfoPage* page = w->InfoPage();
    ASSERT_NE(page, nullptr);
    // Finds a control by its object name below the page and gives null if there is none, so a
    // renamed control shows up as a failed lookup.
    auto control = [&](const char* name) {
        engine::Transform* t = page->transform()->Find(name);
        return t ? t->gameObject() : nullptr;
    };
    ASSERT_NE(control(n::kModule29LevelButtonName), nullptr);
    page->OnClick(control(n::kModule29LevelButtonName));
    Pump(6);
    // The level window is reached through its static instance, since the click handler returns
    // nothing.
    ASSERT_TRUE(Module29LevelWindow::TheInstance);
    EXPECT_EQ(Module29LevelWindow::TheInstance->level, 5);
    EXPECT_EQ(Module29LevelWindow::TheInstance->values[0]->GetText(), "60") << "level 6's first value beside it";
    support::CompareWithGolden(GoldenDir(), "module29_level_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    Module29LevelWindow::TheInstance->Close();
    Pump(2);

    page->OnClick(control(n::kModule29MemberButton0));
    Pump(2);
    EXPECT_TRUE(ui::ConfirmDialog::isShowing);
    // The listener is rebuilt from the same object and method and looked up by equality, so the
    // test needs no access to the one the button registered.
    EXPECT_TRUE(framework::EventChannels::Get(framework::kMainChannelName)
                    ->HasListener(framework::ChannelListener(page->b0.get(), &ui::SpriteButton::OnRepeatDelayTick)))
        << "the asking button starts its hold repeat";
    ASSERT_TRUE(page->confirmToggle);
    EXPECT_TRUE(server.FramesOf(826).empty()) << "nothing goes before the confirmation";
    // The toggle is set before the confirmation, because the confirmed request and the remembered
    // choice in SkipCostConfirm are checked together afterwards.
    page->confirmToggle->SetState(true);
    // Called directly in place of a press on the dialog's own button, so the dialog may still be
    // open afterwards.
    page->ConfirmMember0();
    ASSERT_TRUE(server.WaitForFrame(826, [&] { Pump(); }));
    EXPECT_TRUE(Module29State::SkipCostConfirm);
    // The dialog has to be gone before the second click. Otherwise the later check that none is
    // showing would see this one.
    if (ui::ConfirmDialog::instance) ui::ConfirmDialog::instance->Close();
    Pump(2);
    page->OnClick(control(n::kModule29MemberButton0));
    // The last argument asks for the second 826 frame. The first is already recorded and would
    // satisfy a plain wait at once.
    ASSERT_TRUE(server.WaitForFrame(
        826, [&] { Pump(); }, 2))
        << "the second click sends at once";
    EXPECT_FALSE(ui::ConfirmDialog::isShowing);
    // B1 has no member in this list: nothing goes.
    page->OnClick(control(n::kModule29MemberButton1));
    // Time for a stray request to reach the server, so that the count of two below means that the
    // empty slot sent nothing.
    Pump(6);
    EXPECT_EQ(server.FramesOf(826).size(), 2u);

    ASSERT_TRUE(page->textInput && page->textInput->input);
    struct Case {
        std::string text;
        int32_t limit;
    };
    // A wide character weighs 2 and a narrow one 1, so 24 wide characters make 24 * 2 = 48 and
    // reach the bound, while 47 narrow ones stay one short of it.
    std::string wide, narrow47(47, 'a');
    for (int i = 0; i < 24; ++i) wide += "云";
    // The limit is given in characters, not in weight: 24 for the wide text and 48 for the narrow
    // one, although both weigh 48. Below the bound it stays 0.
    for (const Case& c : {Case{wide, 24}, Case{narrow47, 0}, Case{narrow47 + "a", 48}}) {
        page->textInput->label->SetText(c.text);
        page->OnInputChanged();
        EXPECT_EQ(page->textInput->input->characterLimit, c.limit) << c.text.size();
    }
}

// A prompt reply makes one prompt; a yes below level 30 sends nothing, at
// level 30 it answers yes (field 1 = 0); no answers 1 whatever the level.
TEST_P(Module29OnTheServer, ThePromptAnswersByLevel) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 10101702\n  send kModule29PromptReplyId 0\n"
                                 "on message 811\n  reply Msg0810 0 moduleId=0\n");
    Connect(server);
    // The guide window the prompt opens beside it: a plain window here.
    engine::Class<StandInGuideWindow>("StandInGuideWindow").Base<ui::WindowBase>();
    ui::ComponentRegistry::Instance().ReplaceEntry(n::kGuideWindowName, "StandInGuideWindow");
    framework::DataManager::Instance().LocalPlayer->Level = 29;
    // One round of the question: it sends the request that the script answers with a prompt, then
    // pumps until the prompt exists. The prompt of the round before has to be closed first, or the
    // wait would end on the old one.
    auto ask = [&] {
        framework::Send(AppFacade::Instance(), Module29Note::Request02);
        return RunUntil([] { return bool(Module29Prompt::instance); });
    };
    ASSERT_TRUE(ask()) << "no prompt";
    Pump(2);
    Module29Prompt* prompt = Module29Prompt::instance.get();
    ASSERT_TRUE(prompt->yesLabel);
    prompt->OnLabelClick(prompt->yesLabel->gameObject());
    // The prompt closes on a yes even when the level is too low for an answer to be sent.
    EXPECT_FALSE(Module29Prompt::instance);
    // A wrongly sent answer needs time to show up, so the test pumps before it looks for the
    // absence of a frame.
    Pump(10);
    EXPECT_TRUE(server.FramesOf(811).empty()) << "below level 30 the question stays unanswered";

    framework::DataManager::Instance().LocalPlayer->Level = 30;
    ASSERT_TRUE(ask());
    Pump(2);
    Module29Prompt::instance->OnLabelClick(Module29Prompt::instance->yesLabel->gameObject());
    auto yes = server.WaitForFrame(811, [&] { Pump(); });
    ASSERT_TRUE(yes);
    net::Msg0811 expected;
    expected.answer = 0;
    EXPECT_EQ(yes->payloadHex, features::test::HexOf(expected));

    // The lowest level used here, far below 30, shows that the level gate holds back a yes but not
    // a no.
    framework::DataManager::Instance().LocalPlayer->Level = 1;
    ASSERT_TRUE(ask());
    Pump(2);
    Module29Prompt::instance->OnLabelClick(Module29Prompt::instance->noLabel->gameObject());
    // The yes at level 30 was the first 811 frame, so the no has to be waited for as the second.
    auto no = server.WaitForFrame(
        811, [&] { Pump(); }, 2);
    ASSERT_TRUE(no);
    expected.answer = 1;
    EXPECT_EQ(no->payloadHex, features::test::HexOf(expected));

    // In a party the question names the other members, and a yes asks to
    // confirm before it answers.
    auto& own = *framework::DataManager::Instance().LocalPlayer;
    own.Level = 30;
    own.TeamActive = true;
    // The player's own id stands in the middle, and the names run parallel to the ids. Dropping
    // the own entry must take out index 1 of both lists and leave the names at 0 and 2 for the
    // question.
    own.TeamMembers = {own.EntityId + 1, own.EntityId, own.EntityId + 2};
    own.TeamMemberNames = {"巡山客", "测试角色", "采药人"};
    ASSERT_TRUE(ask());
    Pump(2);
    EXPECT_EQ(Module29Prompt::instance->question->GetText(),
              std::string("是否与巡山客") + n::kModule29MemberSeparator + "采药人结为同伴？");
    Module29Prompt::instance->OnLabelClick(Module29Prompt::instance->yesLabel->gameObject());
    Pump(2);
    EXPECT_TRUE(ui::ConfirmDialog::isShowing);
    // The two frames are the yes at level 30 and the no at level 1; the party question has added
    // none so far.
    EXPECT_EQ(server.FramesOf(811).size(), 2u) << "nothing goes before the confirmation";
    // Runs the yes handler itself instead of clicking the dialog; this is the step that sends the
    // third 811 frame.
    Module29Prompt::OnConfirmYes();
    auto confirmed = server.WaitForFrame(
        811, [&] { Pump(); }, 3);
    ASSERT_TRUE(confirmed);
    expected.answer = 0;
    EXPECT_EQ(confirmed->payloadHex, features::test::HexOf(expected));
    // The dialog is held statically, so one left open would still be showing when the next test
    // starts.
    if (ui::ConfirmDialog::instance) ui::ConfirmDialog::instance->Close();
}

TEST_P(Module29OnTheServer, Module31ShowsItsEntriesAndUpgradesOnTrackA) {
    support::ModuleServer server(DEVSERVER_PATH, std::string("on message 11402501\n  reply Msg0816 0 entries=") +
                                                     kEntries +
                                                     "\non message 819\n  expect Msg0819 entryId=1 autoBuy=false\n");
    Connect(server);
    Module31Window* w = OpenAndList<Module31Window>(n::kModule31WindowName, server);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->current);
    EXPECT_EQ(w->current->Id, 1);
    EXPECT_TRUE(w->current->UsesTrackA);
    // The window was never asked to open this feature: turning the server's record into an entry
    // does it, from level 10 on.
    EXPECT_TRUE(ui::GameGlobals::IsFeatureOpen(n::kModule30WindowName, false));  // entry 1 is at level 15
    support::CompareWithGolden(GoldenDir(), "module31_window", {8, 0.015}, support::GoldenWriter::SoftwareOnly);
    w->OnUpgradeClick(nullptr);
    // The upgrade panel serves both modules. Opened from Module31 it has to send message 819; from
    // Module30 the same call sends 822.
    w->upgradePanel->SendUpgrade();
    net::Msg0819 up;
    up.entryId = 1;
    up.autoBuy = false;
    auto frame = server.WaitForFrame(819, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(up));
}

TEST_P(Module29OnTheServer, Module30ShowsItsEntriesAndUpgradesOnTrackB) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 std::string("on message 11402501\n  reply Msg0816 0 entries=") + kEntries + "\n");
    Connect(server);
    Module30Window* w = OpenAndList<Module30Window>(n::kModule30WindowName, server);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->current);
    EXPECT_FALSE(w->current->UsesTrackA);
    // Module30 reads the second track of the same list, so LevelB is what counts here, not the
    // level of 15.
    EXPECT_EQ(w->current->LevelB, 3);
    EXPECT_TRUE(w->mainButton->gameObject()->activeSelf());  // level 15: past the gate
    support::CompareWithGolden(GoldenDir(), "module30_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    // The window's own pictures: its background texture, the family's name
    // image of the entry, the arrow cells of their frame bundle and the
    // skill frame of the icon bundle.
    EXPECT_EQ(w->background->GetTextureName(), framework::AssetPaths::SimplePath(n::kModule30BackgroundTexture));
    // The sprite name is the family's prefix followed by the entry id, here 1.
    EXPECT_EQ(w->nameImage->GetSpriteName(), std::string(n::kModule29NameImagePrefix) + "1");
    EXPECT_EQ(w->titleImage->GetSpriteName(), n::kModule29TitleImage);
    EXPECT_EQ(w->skillFrame->GetSpriteName(), n::kModule29SkillFrameSprite);
    EXPECT_EQ(w->previousArrow->gameObject()->name(), n::kModule29PreviousArrowSprite);
    ASSERT_TRUE(w->nextArrow->GetIcon());
    EXPECT_EQ(w->nextArrow->GetIcon()->GetSpriteName(), n::kModule29NextArrowSprite);
    w->upgradePanel->SendUpgrade();
    net::Msg0822 up;
    // The fields are the same as in Module31's Msg0819; the message number 822 is what marks the
    // upgrade as one on track B.
    up.entryId = 1;
    up.autoBuy = false;
    auto frame = server.WaitForFrame(822, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(up));
}

// The TEST_P bodies above run only through this line, once for each rendering backend that
// BothBackends yields.
INSTANTIATE_TEST_SUITE_P(Backends, Module29OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
