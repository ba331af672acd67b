// The mailbox's rules: the order of the mail list after a list reply and
// after a local change, what opening a letter does to its mail, the
// unclaimed tests, a mail row's texts and the row pool.
#include "features/module81/Module81.h"

#include <gtest/gtest.h>

#include "../support/FeaturesTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "features/module81/Module81Names.h"
#include "features/module81/Module81Windows.h"
#include "framework/connection/MessageHub.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0083.h"
#include "net/messages/Msg1026.h"
#include "ui/RegisterTypes.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/UIRoots.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

using namespace features;
namespace n = features::names;

namespace {

// Tests the mailbox's data rules and its rows without a server. Mails built in memory go into
// Module81Data, which keeps an unread, a read and a combined list; the tests then compare the
// order of ids after a reply, an opened letter or a removal. Delete requests go through the proxy,
// with replies delivered through the message hub. Rows come from Module81CellPool and need the
// engine and the UI types set up first. The lists and the pool are static, so the fixtures reset
// them around each test.
Module81Mail Mail(int64_t id, int64_t time, int32_t read, int32_t unclaimed = 0) {
    auto m = std::make_shared<net::Msg1026>();
    m->mailId = id;
    m->time = time;
    m->readFlag = read;
    m->unclaimed = unclaimed;
    return m;
}

// Reduces a list to its ids, so that a failed comparison prints the order instead of pointers.
std::vector<int64_t> Ids(const std::vector<Module81Mail>& list) {
    std::vector<int64_t> ids;
    for (const auto& m : list) ids.push_back(m->mailId);
    return ids;
}

// The mail lists outlive a test, so they are emptied before and after; otherwise the checks made
// before the first list would see another test's mails.
class Module81Rules : public ::testing::Test {
protected:
    void SetUp() override { Module81Data::ResetForTests(); }
    void TearDown() override { Module81Data::ResetForTests(); }
};

}  // namespace

TEST_F(Module81Rules, AListReplyPutsUnreadFirstAndReadMailsWithAttachmentsFirst) {
    // Mails 1 and 2 share a time (the higher id first); 5 is read but still
    // holds attachments, so it stands before the newer read mail 4.
    Module81Data::SetMails(
        {Mail(1, 100, 0), Mail(2, 100, 0), Mail(3, 300, 0), Mail(4, 400, 1), Mail(5, 50, 1, 1), Mail(6, 60, 1)});
    // Newest first: mail 3 with time 300, then 2 and 1, which tie at 100.
    EXPECT_EQ(Ids(Module81Data::unread), (std::vector<int64_t>{3, 2, 1}));
    // Mail 5 leads for its attachments in spite of its time of 50; the others follow by time, 400
    // before 60.
    EXPECT_EQ(Ids(Module81Data::read), (std::vector<int64_t>{5, 4, 6}));
    EXPECT_EQ(Ids(Module81Data::all), (std::vector<int64_t>{3, 2, 1, 5, 4, 6}));
    // The lists share their mails.
    EXPECT_EQ(Module81Data::all[3].get(), Module81Data::read[0].get());

    // A local change sorts the read part by time again.
    Module81Data::Remove(99);
    // No mail has the id 99, so nothing is removed, but the read part is still sorted again. Now
    // time alone counts: 4 (400), 6 (60), 5 (50), and the attachments no longer lift mail 5.
    EXPECT_EQ(Ids(Module81Data::read), (std::vector<int64_t>{4, 6, 5}));
    EXPECT_EQ(Ids(Module81Data::all), (std::vector<int64_t>{3, 2, 1, 4, 6, 5}));
}

// The list reply is read whatever its code; a refused delete keeps its
// request, which the next successful reply applies.
TEST_F(Module81Rules, TheListIsReadWhateverItsCodeAndARefusedDeleteStaysPending) {
    framework::MessageHub::Clear();
    {
        // The proxy must exist before a reply is delivered, as it is what takes the replies. The
        // inner block ends its life before the hub is cleared.
        Module81Proxy proxy;
        net::Msg0083 list;
        for (int64_t id : {7, 8}) {
            auto mail = std::make_unique<net::Msg1026>();
            mail->mailId = id;
            mail->readFlag = 1;
            list.mails.push_back(std::move(mail));
        }
        // The code -2 would mean a failure elsewhere, yet the list is stored. Neither mail was
        // given a time, so the higher id comes first.
        features::test::Deliver(list, -2);
        EXPECT_EQ(Ids(Module81Data::all), (std::vector<int64_t>{8, 7}));
        Module81DeleteRequest read;
        read.kind = Module81DeleteRequest::kRead;
        // Asking removes nothing yet; the request is only kept until a reply with code 0 applies
        // it. Both mails are read, so a delete of the read ones empties the list.
        proxy.RequestDelete(read);
        features::test::DeliverEmpty(n::kModule81ReplyDeleteId, -1);
        ASSERT_TRUE(proxy.PendingDelete());
        EXPECT_EQ(Module81Data::all.size(), 2u);
        features::test::DeliverEmpty(n::kModule81ReplyDeleteId, 0);
        EXPECT_FALSE(proxy.PendingDelete());
        EXPECT_TRUE(Module81Data::all.empty());
    }
    framework::MessageHub::Clear();
}

TEST_F(Module81Rules, OpeningALetterMarksItsMailReadOrDropsIt) {
    Module81Data::SetMails({Mail(1, 100, 0), Mail(2, 200, 0)});
    // The second argument is the time the letter is still kept: 5 moves mail 1 to the read list
    // with 5 minutes left, whereas 0 further down drops mail 2 altogether.
    Module81Data::ApplyOpened(1, 5);
    ASSERT_EQ(Module81Data::read.size(), 1u);
    EXPECT_EQ(Module81Data::read[0]->mailId, 1);
    EXPECT_EQ(Module81Data::read[0]->minutesLeft, 5);
    Module81Data::ApplyOpened(2, 0);
    EXPECT_EQ(Ids(Module81Data::all), (std::vector<int64_t>{1})) << "a letter kept 0 minutes goes at once";
}

TEST_F(Module81Rules, UnclaimedTestsLookAtTheirScope) {
    EXPECT_FALSE(Module81Data::HasUnclaimed(1)) << "before the first list";
    EXPECT_FALSE(Module81Data::IsUnclaimed(7));
    // Mail 7 is unread with attachments and mail 8 is read without, so scope 1, the read mails,
    // finds nothing, while scope 2 also reaches mail 7.
    Module81Data::SetMails({Mail(7, 100, 0, 1), Mail(8, 100, 1)});
    EXPECT_FALSE(Module81Data::HasUnclaimed(1)) << "only the read mails";
    EXPECT_TRUE(Module81Data::HasUnclaimed(2));
    EXPECT_TRUE(Module81Data::IsUnclaimed(7));
    EXPECT_FALSE(Module81Data::IsUnclaimed(8));
    // Only mail 8 goes. Being unread is what keeps mail 7.
    Module81Data::RemoveRead();
    EXPECT_EQ(Ids(Module81Data::all), (std::vector<int64_t>{7}));
    Module81Data::Clear();
    EXPECT_TRUE(Module81Data::all.empty());
}

TEST(Module81Letter, TheRankSpriteFollowsTheExtraValue) {
    const std::string prefix = n::kModule81RankPrefix;
    EXPECT_EQ(Module81LetterWindow::RankSprite(7), prefix + "7");
    // Above 100 the hundreds are added to the remainder: 107 % 100 + 1 = 8. A plain 7 stays 7, and
    // 0 gives an empty name, not a sprite numbered 0.
    EXPECT_EQ(Module81LetterWindow::RankSprite(107), prefix + "8");
    EXPECT_EQ(Module81LetterWindow::RankSprite(0), "");
}

class Module81Row : public ::testing::Test {
protected:
    // The UI types are registered after the engine's reset and before the first row is taken,
    // because a row is made of those components.
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        ui::UIRoots::Reset();
        framework::TextTable::ResetForTests();
        Module81CellPool::ResetForTests();
    }
    // The pool holds on to engine objects, so it is emptied while the engine still runs.
    void TearDown() override {
        Module81CellPool::ResetForTests();
        ui::UIRoots::Reset();
        engine::test::Shutdown();
    }
};

TEST_F(Module81Row, ARowShowsItsMail) {
    engine::GameObject* go = Module81CellPool::Take();
    auto* cell = go->GetComponent<Module81MailCell>().get();
    ASSERT_NE(cell, nullptr);
    auto mail = Mail(41, 1767225600, 1);
    mail->kind = n::kModule81SystemKind;
    mail->sender = "someone";
    mail->minutesLeft = 90;
    // Any value but 1 has to hide the claim button; 2 guards against a test for nonzero.
    mail->unclaimed = 2;
    cell->SetMail(mail.get());
    EXPECT_EQ(cell->readIcon->GetSpriteName(), n::kModule81ReadIcon);
    EXPECT_EQ(cell->readIcon->GetHeight(), 48);
    EXPECT_EQ(cell->senderLabel->GetText(), framework::TextTable::GetTextById(100060)) << "the system's mail";
    EXPECT_FALSE(cell->claimButton->gameObject()->activeSelf()) << "only 1 means attachments";
    EXPECT_EQ(cell->mailId, 41);
    // The mail counts minutes and the formatter takes seconds, so 90 minutes become 5400.
    const std::string hours = framework::DateTimeText::Instance().FormatLargestUnit(90 * 60);
    // Finding the text at position 0 means the label starts with it; more text may follow.
    EXPECT_EQ(cell->timeLeftLabel->GetText().rfind(hours, 0), 0u) << cell->timeLeftLabel->GetText();

    // The same cell takes the changed mail, as a pooled row would: icon, height, sender and button
    // must all switch over, with nothing left from the first mail.
    mail->readFlag = 0;
    mail->kind = 0;
    mail->unclaimed = 1;
    cell->SetMail(mail.get());
    EXPECT_EQ(cell->readIcon->GetSpriteName(), n::kModule81UnreadIcon);
    EXPECT_EQ(cell->readIcon->GetHeight(), 34);
    EXPECT_EQ(cell->senderLabel->GetText(), "someone");
    EXPECT_TRUE(cell->claimButton->gameObject()->activeSelf());
}

TEST_F(Module81Row, ThePoolHandsBackTheFirstRowGiven) {
    engine::GameObject* a = Module81CellPool::Take();
    engine::GameObject* b = Module81CellPool::Take();
    engine::GameObject* c = Module81CellPool::Take();
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    // Given back in the order b, a while c stays out, so two are free. The next Take returns b,
    // the one that has waited longest; a stack would return a.
    Module81CellPool::Give(b);
    Module81CellPool::Give(a);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(Module81CellPool::FreeCount(), 2u);
    engine::GameObject* again = Module81CellPool::Take();
    EXPECT_EQ(again, b);
    EXPECT_TRUE(again->activeSelf());
    // A row comes back active but without a parent, so whoever takes it has to place it.
    EXPECT_EQ(again->transform()->parent(), nullptr);
}
