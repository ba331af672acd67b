// The mailbox end to end against the development game server: opening it
// asks for the list, which fills the paged rows; a row opens its letter
// (the letter request, the letter shown, the mail marked read); deleting
// the read mails goes out at once and its reply trims the pages; a second
// delete waits for the first reply; a letter is written and sent, a failed
// send keeps the window open.
#include <algorithm>

#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "features/module81/Module81.h"
#include "features/module81/Module81Names.h"
#include "features/module81/Module81Windows.h"
#include "features/names/FeatureNames.h"
#include "framework/mvc/Retrieve.h"
#include "net/messages/Msg0082.h"
#include "net/messages/Msg0084.h"
#include "net/messages/Msg0087.h"
#include "net/messages/Msg0088.h"
#include "net/messages/Msg1026.h"
#include "ui/globals/GameGlobals.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/InputField.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Four unread mails and five read ones; mail 13 still holds attachments.
std::string Mails() {
    std::string list = "[";
    for (int i = 0; i < 9; ++i) {
        const int id = 11 + i;
        const bool read = i >= 4;
        if (i) list += ",";
        list += "{\"1\":" + std::to_string(id) + ",\"2\":" + (i == 2 ? "302" : "0") +
                ",\"3\":" + std::to_string(1767225600 - 3600 * i) + ",\"4\":" + (read ? "1" : "0") + ",\"5\":\"寄件人" +
                std::to_string(i) + "\",\"6\":\"标题" + std::to_string(i) + "\",\"7\":" + (id == 13 ? "1" : "0") +
                ",\"8\":" + std::to_string(90 * (i + 1)) + "}";
    }
    return list + "]";
}

std::string ListScript(const std::string& extra = "") {
    return "on message 82\n"
           "  reply Msg0083 0 count=9 mails=" +
           Mails() + "\n" + extra;
}

class Module81OnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {ui::ItemUtil::kItemTable}; }
    void Register() override {
        ui::GameGlobals::WritingEnabled = true;
        Module81Data::ResetForTests();
        Module81CellPool::ResetForTests();
        RegisterModule81();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module81Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module81Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module81MailboxMediator::NAME);
        AppFacade::Instance().RemoveMediator(Module81ComposeMediator::NAME);
        Module81Data::ResetForTests();
        Module81CellPool::ResetForTests();
        Module81ComposeWindow::presetRecipient.clear();
        Module81LetterWindow::instance = {};
        Module81LetterWindow::open = false;
        Module81LetterWindow::currentMailId = 0;
    }
    Module81MailboxWindow* OpenMailbox(support::ModuleServer& server) {
        auto* window = OpenWindow<Module81MailboxWindow>(n::kModule81MailboxWindowName);
        if (!window) return nullptr;
        net::Msg0082 ask;
        auto frame = server.WaitForFrame(82, [&] { Pump(); });
        EXPECT_TRUE(frame) << "no list request";
        if (frame) EXPECT_EQ(frame->payloadHex, features::test::HexOf(ask));
        EXPECT_TRUE(RunUntil([&] { return window->cells.size() == 9; })) << "no rows";
        Pump(3);
        return window;
    }
    static float RowY(engine::GameObject* cell) { return cell->transform()->localPosition().y; }
    Module81MailCell* Row(Module81MailboxWindow* window, size_t i) {
        return window->cells[i]->GetComponent<Module81MailCell>().get();
    }
    support::NoticeLog notices_;
};

}  // namespace

TEST_P(Module81OnTheServer, TheListFillsThreePagesAndARowOpensItsLetter) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 ListScript("on message 84\n"
                                            "  reply Msg0085 0 mailId=16 kind=0 sender=寄件人5 title=标题5 "
                                            "body=你好 valueA=100 valueB=2 valueC=3 valueD=4 keepValue=5 extra=107 "
                                            "items=[{\"1\":1,\"2\":200001,\"3\":3,\"4\":0}]\n"));
    Connect(server);
    Module81MailboxWindow* window = OpenMailbox(server);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->pages.size(), 3u);
    EXPECT_EQ(window->dots.size(), 3u);
    // The rows of the second page, one under the other.
    for (size_t i = 4; i < 8; ++i) EXPECT_EQ(RowY(window->cells[i].get()), 338 - 90 * float(i - 4)) << i;
    // Unread first (newest first), then read with the unclaimed one first.
    EXPECT_EQ(Row(window, 0)->mailId, 11);
    EXPECT_EQ(Row(window, 2)->senderLabel->GetText(), framework::TextTable::GetTextById(100060)) << "kind 302";
    EXPECT_EQ(Row(window, 4)->mailId, 15);
    EXPECT_TRUE(Row(window, 1)->claimButton->gameObject()->activeSelf() == false);
    EXPECT_TRUE(Row(window, 2)->claimButton->gameObject()->activeSelf()) << "mail 13 holds attachments";
    // The rows stand on half pixels at this size, which the two backends
    // round apart: a wider share of pixels may differ.
    support::CompareWithGolden(GoldenDir(), "module81_mailbox", {8, 0.02}, support::GoldenWriter::SoftwareOnly);

    // Four mails of the nine: five rows back to the pool, two pages and
    // their dots gone, the page back on the first.
    window->ShowList(std::vector<Module81Mail>(Module81Data::all.begin(), Module81Data::all.begin() + 4), 0);
    EXPECT_EQ(window->cells.size(), 4u);
    EXPECT_EQ(window->pages.size(), 1u);
    EXPECT_EQ(window->dots.size(), 1u);
    EXPECT_EQ(window->pageIndex, 0);
    EXPECT_EQ(Module81CellPool::FreeCount(), 5u);
    // All nine again: the pooled rows come back.
    window->ShowList(Module81Data::all, 0);
    EXPECT_EQ(window->cells.size(), 9u);
    EXPECT_EQ(window->pages.size(), 3u);
    EXPECT_EQ(Module81CellPool::FreeCount(), 0u);

    // A short drag keeps the page, a long one turns it.
    window->OnDrag(14);
    EXPECT_EQ(window->pageIndex, 0);
    window->OnDrag(-15);
    EXPECT_EQ(window->pageIndex, 1);
    window->OnDrag(-40);
    window->OnDrag(-40);
    EXPECT_EQ(window->pageIndex, 2) << "the last page holds";

    support::NotificationRecorder letters({Module81Note::LetterArrived.Name()});
    Row(window, 5)->OnOpen(nullptr);
    net::Msg0084 letter;
    letter.mailId = 16;
    auto asked = server.WaitForFrame(84, [&] { Pump(); });
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->payloadHex, features::test::HexOf(letter));
    Module81LetterWindow* shown = Module81LetterWindow::instance.get();
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !letters.entries.empty(); })) << "no letter";
    Pump(3);
    EXPECT_EQ(Module81LetterWindow::currentMailId, 16);
    EXPECT_EQ(letters.Last<Module81Letter>(Module81Note::LetterArrived.Name())->name, "寄件人5");
    EXPECT_EQ(shown, Module81LetterWindow::instance.get());
    EXPECT_EQ(shown->senderLabel->GetText(), "寄件人5");
    EXPECT_EQ(shown->bodyLabel->GetText(), "你好");
    EXPECT_EQ(shown->amountLabels[0]->GetText(), "100");
    EXPECT_EQ(shown->amountLabels[3]->GetText(), "4");
    EXPECT_EQ(shown->rankSprite->GetSpriteName(), std::string(n::kModule81RankPrefix) + "8") << "107 % 100 + 1";
    ASSERT_EQ(shown->itemData.size(), 1u);
    // The mail is read now and keeps 5 as its time left; the list is asked again.
    EXPECT_TRUE(server.WaitForFrame(
        82, [&] { Pump(); }, 2));
    EXPECT_EQ(server.ExpectResults(), std::vector<std::string>{});
}

TEST_P(Module81OnTheServer, DeletingTheReadMailsTrimsThePagesAndASecondDeleteGoesOutAtOnce) {
    support::ModuleServer server(DEVSERVER_PATH, ListScript("on message 87\n"
                                                            "  send kModule81ReplyDeleteId 0\n"));
    Connect(server);
    Module81MailboxWindow* window = OpenMailbox(server);
    ASSERT_NE(window, nullptr);
    // Mail 13 is unread, so no read mail holds attachments: no question.
    window->OnButtonClick(window->deleteReadButton->gameObject());
    // The second delete (confirmed: mail 13 still holds attachments) goes
    // out before the first is answered and becomes the one kept: the first
    // answer applies it.
    Module81MailboxWindow::DeleteAll();
    auto proxy = framework::RetrieveProxy<Module81Proxy>();
    ASSERT_TRUE(proxy);
    ASSERT_TRUE(proxy->PendingDelete());
    EXPECT_EQ(proxy->PendingDelete()->kind, Module81DeleteRequest::kAll);
    net::Msg0087 deleteRead;
    deleteRead.kind = Module81DeleteRequest::kRead;
    auto first = server.WaitForFrame(87, [&] { Pump(); });
    ASSERT_TRUE(first);
    EXPECT_EQ(first->payloadHex, features::test::HexOf(deleteRead));
    net::Msg0087 deleteAll;
    deleteAll.kind = Module81DeleteRequest::kAll;
    auto second = server.WaitForFrame(
        87, [&] { Pump(); }, 2);
    ASSERT_TRUE(second) << "the second delete never went out";
    EXPECT_EQ(second->payloadHex, features::test::HexOf(deleteAll));
    ASSERT_TRUE(RunUntil([&] { return window->cells.empty(); }));
    EXPECT_TRUE(window->emptyLabel->gameObject()->activeSelf());
}

TEST_P(Module81OnTheServer, ALetterIsSentAndAFailedSendKeepsTheWindow) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 88\n"
                                 "  expect Msg0088 recipient=乙 title=问候 body=晚上好\n"
                                 "  send kModule81ReplySendId -1\n");
    Connect(server);
    Module81ComposeWindow::presetRecipient = "乙";
    auto* compose = OpenWindow<Module81ComposeWindow>(n::kModule81ComposeWindowName);
    ASSERT_NE(compose, nullptr);
    Pump(3);
    EXPECT_EQ(compose->RecipientText(), "乙") << "the preset recipient";
    compose->titleInput->SetText("问候");
    compose->bodyInput->SetText("晚上好");
    compose->OnSend(nullptr);
    EXPECT_FALSE(compose->sendButton->IsEnabled()) << "a send waits for its reply";
    net::Msg0088 sent;
    sent.recipient = "乙";
    sent.title = "问候";
    sent.body = "晚上好";
    auto frame = server.WaitForFrame(88, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(sent));
    const std::string failed = framework::TextTable::GetTextById(100066);
    ASSERT_TRUE(RunUntil([&] {
        return std::find(notices_.shown.begin(), notices_.shown.end(), failed) != notices_.shown.end();
    })) << "no notice";
    EXPECT_TRUE(compose->IsOpen());
    EXPECT_TRUE(compose->sendButton->IsEnabled());
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0088 ok"}));

    // An empty recipient sends nothing.
    compose->recipientInput->SetText("");
    compose->OnSend(nullptr);
    Pump(10);
    EXPECT_EQ(server.FramesOf(88).size(), 1u);
}

TEST_P(Module81OnTheServer, AnUnansweredSendKeepsItsButtonWaiting) {
    support::ModuleServer server(DEVSERVER_PATH, "on message 88\n  expect Msg0088 recipient=丙\n");
    Connect(server);
    Module81ComposeWindow::presetRecipient = "丙";
    auto* compose = OpenWindow<Module81ComposeWindow>(n::kModule81ComposeWindowName);
    ASSERT_NE(compose, nullptr);
    Pump(3);
    compose->OnSend(nullptr);
    ASSERT_TRUE(server.WaitForFrame(88, [&] { Pump(); }));
    EXPECT_FALSE(compose->sendButton->IsEnabled());
    engine::test::StepFor(30);
    EXPECT_FALSE(compose->sendButton->IsEnabled()) << "a send waits for its reply however long";
    EXPECT_TRUE(compose->IsOpen());
}

// The compose window stands at its own place once the base has laid it out,
// and its body field draws on a panel over the window's own (fixed) panel,
// so the field is seen over the frame; the bottom line carries the postage.
TEST_P(Module81OnTheServer, TheComposeWindowStandsAtItsPlaceWithItsBodyFieldOverTheFrame) {
    auto* compose = OpenWindow<Module81ComposeWindow>(n::kModule81ComposeWindowName);
    ASSERT_NE(compose, nullptr);
    Pump(3);
    EXPECT_EQ(compose->transform()->localPosition(), engine::Vector3(-242, 220, -10));
    auto bodyPanel = compose->bodyInput->gameObject()->GetComponent<uikit::UIRenderPanel>();
    ASSERT_TRUE(bodyPanel);
    EXPECT_GT(bodyPanel->GetDepth(), compose->GetPanelDepth()) << "the body field over the window's frame";
    EXPECT_FALSE(compose->bottomLabel->GetText().empty()) << "the postage";
}

INSTANTIATE_TEST_SUITE_P(Backends, Module81OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
