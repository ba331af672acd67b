// Store purchases with the pay callback to the development server:
// success, cancel, and a purchase delivered again after a restart.
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "NativeTestSupport.h"
#include "native/PayLedger.h"

using namespace native;
using native::test::AccountDevServer;
using native::test::GameMessages;

namespace {

// Launches and signs in, so that the custom info carries a user id.
std::string SignIn(native::test::NativeSandbox& sandbox, AccountDevServer& server) {
    // The collector exists before the launch, so it cannot miss the code 2 that the wait below
    // looks for.
    GameMessages messages;
    EXPECT_TRUE(native::test::Launch(sandbox, server));
    Plugin_Login();
    EXPECT_TRUE(native::test::Pump([&] { return !messages.WithCode(2).empty(); }, 20));
    // The sign-in's remaining requests end here. A later wait for no requests in flight then
    // concerns the purchase alone.
    native::test::Pump([] { return platform::HttpClient::InFlight() == 0; });
    return Bridge().currentUserId;
}

// Keeps only the records the server credited. A refused callback is also recorded, which is why
// the test of a refusal reads Records directly.
std::vector<platform::Value> Credited(AccountDevServer& server) {
    std::vector<platform::Value> out;
    platform::Value records = server.Records();
    for (const auto& p : records.get("pay").items())
        if (p.get("credited").boolValue()) out.push_back(p);
    return out;
}

// A transaction leaves the queue when it is finished, so the tests read an empty queue as finished
// and a filled one as still owed to the player.
bool QueueEmpty() { return platform::SKPaymentQueue::defaultQueue().transactions().empty(); }

}  // namespace

TEST(Purchase, ACompletedPurchaseIsCreditedAndOnlyThenFinished) {
    native::test::NativeSandbox sandbox;
    platform::test::LogCapture log;
    AccountDevServer server;
    std::string userId = SignIn(sandbox, server);
    ASSERT_FALSE(userId.empty());
    // The 400 ms hold open the time between the purchase and the server's answer. Without them the
    // checks of the pending state could come too late.
    server.Fault("pay", "delay", "400");  // the server takes its time

    // The text has four parts, and the custom info keeps the first two and appends the user id:
    // "order-77|srv 7 & more|" and then the id. The space and the & also show that the values
    // survive form encoding on the way to the server.
    Plugin_Pay(6, 0, "", "order-77|srv 7 & more|c|d");
    ASSERT_TRUE(native::test::Pump([] { return !platform::StoreScript::PaymentsAdded().empty(); }));
    // Purchased but not acknowledged yet: still in the store's queue and on disk.
    ASSERT_TRUE(native::test::Pump([] { return !PayLedger::Callbacks().empty(); }));
    EXPECT_FALSE(QueueEmpty());
    // The queue empties only after the server's answer, so the credited record must already be
    // there when this wait ends.
    ASSERT_TRUE(native::test::Pump([] { return QueueEmpty(); }));

    auto credited = Credited(server);
    ASSERT_EQ(credited.size(), 1u);
    EXPECT_EQ(credited[0].get("customInfo").stringValue(), "order-77|srv 7 & more|" + userId);
    EXPECT_EQ(credited[0].get("money").stringValue(), "6");
    EXPECT_EQ(credited[0].get("productId").stringValue(), "com.xb.vrtk.yuanbao60");
    EXPECT_TRUE(credited[0].get("signOk").boolValue());
    EXPECT_EQ(credited[0].get("idfa").stringValue(), QelnSdkImp::getIdfa());
    // After the acknowledgement the ledger holds neither the callback nor the order, so a later
    // start has nothing to send again.
    EXPECT_TRUE(PayLedger::Callbacks().empty());
    EXPECT_EQ(PayLedger::OrderCount(), 0u);
    EXPECT_TRUE(log.Contains("支付成功：id=com.xb.vrtk.yuanbao60"));
    // The signing key is compared with the log in its real value, as the settings return it.
    EXPECT_FALSE(log.Contains(NativeSettings::Get("PaySigningKey")));
}

TEST(Purchase, ACancelledPurchaseSendsNoCallbackAndIsFinished) {
    struct Case {
        int errorCode;
        const char* logged;
    };
    // A cancel by the user has its own log text. Error code 0 stands for the other failures and
    // takes the general one.
    for (const Case c : {Case{platform::SKErrorPaymentCancelled, "用户取消交易"}, Case{0, "购买失败"}}) {
        native::test::NativeSandbox sandbox;
        platform::test::LogCapture log;
        AccountDevServer server;
        SignIn(sandbox, server);
        // The outcome is queued before the payment is made, because the store takes it for the
        // next payment.
        platform::StoreScript::QueueOutcome({platform::SKPaymentTransactionState::Failed, c.errorCode});
        Plugin_Pay(6, 0, "", "a|b");
        ASSERT_TRUE(native::test::Pump([&] { return log.Contains(c.logged); })) << c.logged;
        // Nothing can be waited for when no callback is expected. The short run gives one sent by
        // mistake time to reach the server before the records are read.
        platform::MainThread::RunFor(0.1);
        EXPECT_TRUE(QueueEmpty());
        EXPECT_TRUE(server.Records().get("pay").items().empty());
        // The failed purchase takes its stored order with it, so the order's custom info is not
        // left behind for another purchase.
        EXPECT_EQ(PayLedger::OrderCount(), 0u);
        EXPECT_TRUE(PayLedger::Callbacks().empty());
    }
}

TEST(Purchase, AnUnacknowledgedPurchaseIsCreditedAfterARestartWithItsStoredCustomInfo) {
    native::test::NativeSandbox sandbox;
    AccountDevServer server;
    std::string userId = SignIn(sandbox, server);
    // The maker's server cannot be reached for now.
    server.Fault("pay", "drop", "", 0);
    Plugin_Pay(30, 0, "", "order-9|s1");
    // First wait for a request to arrive, then for the traffic to end. With the second wait alone
    // the test could go on before anything was sent.
    ASSERT_TRUE(native::test::Pump([&] { return !server.Requests("pay").empty(); }));
    native::test::Pump([] { return platform::HttpClient::InFlight() == 0; });
    EXPECT_FALSE(QueueEmpty());
    // The dropped request leaves the transaction in the store's queue and a single callback on
    // disk. Either could bring the purchase back, and the next start must still send it only once.
    ASSERT_EQ(PayLedger::Callbacks().size(), 1u);
    EXPECT_TRUE(Credited(server).empty());

    // The next start: nothing of the first run's memory is left.
    sandbox.Restart();
    // Reset ends the dropping before the launch, so that the callback sent during the start gets
    // its answer.
    server.Reset();
    // With the value in memory empty, the custom info that is credited below can only have come
    // from the ledger on disk.
    ASSERT_TRUE(Bridge().pendingCustomInfo.empty());
    ASSERT_TRUE(native::test::Launch(sandbox, server));
    ASSERT_TRUE(native::test::Pump([] { return QueueEmpty(); }));
    native::test::Pump([] { return platform::HttpClient::InFlight() == 0; });

    auto credited = Credited(server);
    ASSERT_EQ(credited.size(), 1u);
    EXPECT_EQ(credited[0].get("customInfo").stringValue(), "order-9|s1|" + userId);
    EXPECT_EQ(credited[0].get("money").stringValue(), "30");
    EXPECT_TRUE(PayLedger::Callbacks().empty());
    // Sent once at the start although the store delivered it again too.
    EXPECT_EQ(server.Records().get("pay").size(), 1u);

    // A third start has nothing left to send.
    sandbox.Restart();
    ASSERT_TRUE(native::test::Launch(sandbox, server));
    // Again nothing is expected, so the test gives a stray callback some time before it counts.
    platform::MainThread::RunFor(0.2);
    EXPECT_EQ(server.Records().get("pay").size(), 1u);
}

// Unlike the test above, no callback exists yet when the run ends. Only the order is on disk,
// written when the payment was added, and it has to supply the custom info once the store delivers
// the purchase again.
TEST(Purchase, APurchaseTheAppDiedBeforeHearingOfKeepsTheOrdersCustomInfo) {
    native::test::NativeSandbox sandbox;
    AccountDevServer server;
    std::string userId = SignIn(sandbox, server);
    // The payment is added, then the run ends before the store's updates arrive.
    Plugin_Pay(6, 0, "", "order-5|s2");
    ASSERT_TRUE(native::test::Pump([] { return PayLedger::OrderCount() == 1; }));
    platform::StoreScript::SimulateRestart();  // drops the updates on their way
    sandbox.Restart();
    ASSERT_TRUE(native::test::Launch(sandbox, server));
    ASSERT_TRUE(native::test::Pump([] { return QueueEmpty(); }));
    native::test::Pump([] { return platform::HttpClient::InFlight() == 0; });
    auto credited = Credited(server);
    ASSERT_EQ(credited.size(), 1u);
    EXPECT_EQ(credited[0].get("customInfo").stringValue(), "order-5|s2|" + userId);
}

TEST(Purchase, ARefusedCallbackStaysPendingAndTheTransactionUnfinished) {
    native::test::NativeSandbox sandbox;
    AccountDevServer server;
    SignIn(sandbox, server);
    // The key is replaced after the sign-in and before the payment, so only the callback's
    // signature is affected.
    NativeSettings::Set("PaySigningKey", "0000000000000000000000000000000");  // the server's sign check fails
    Plugin_Pay(6, 0, "", "a|b");
    ASSERT_TRUE(native::test::Pump([&] { return !server.Records().get("pay").items().empty(); }));
    native::test::Pump([] { return platform::HttpClient::InFlight() == 0; });
    EXPECT_FALSE(server.Records().get("pay").at(0).get("signOk").boolValue());
    // An answer alone does not finish the transaction. A refusal keeps both the queue entry and
    // the stored callback, so the purchase can be sent again.
    EXPECT_FALSE(QueueEmpty());
    EXPECT_EQ(PayLedger::Callbacks().size(), 1u);
}

// These are plain static functions, tested without a server. A space must become %20 and not +,
// and the +, / and = of the certificate must be escaped too, or the server would decode another
// receipt.
TEST(Purchase, TheCallbackBodyFormEncodesEveryValue) {
    std::string body =
        AppDelegate::PayCallbackBody("a|b c&d=e", "20260102030405006", "d9d72beb", 6, "ab+/cd==", "ID-1");
    EXPECT_EQ(body,
              "&customInfo=a%7Cb%20c%26d%3De&time=20260102030405006&sign=d9d72beb&money=6&certificate=ab%2B%2Fcd%3D%3D"
              "&idfa=ID-1");
    EXPECT_EQ(AppDelegate::PaySign("a|b|42", "20260102030405006", "42d02d6867fb20bdd3a71e265d0f2c54"),
              "d9d72beb20af43a04bfbf99bc7c1a2de");
    // Acknowledged needs both things: status 200 and a JSON body that reports ok. The last three
    // lines each break one of them, and the bare text "ok" is not enough.
    EXPECT_TRUE(AppDelegate::PayCallbackAcknowledged(200, R"({"ok":1})"));
    EXPECT_FALSE(AppDelegate::PayCallbackAcknowledged(200, R"({"error":"sign_error"})"));
    EXPECT_FALSE(AppDelegate::PayCallbackAcknowledged(500, R"({"ok":1})"));
    EXPECT_FALSE(AppDelegate::PayCallbackAcknowledged(200, "ok"));
}

TEST(PayLedger, AnUnreadableLedgerIsSetAsideNotOverwritten) {
    native::test::NativeSandbox sandbox;
    // A new sandbox has no ledger folder yet, and opening the file does not create one.
    std::filesystem::create_directories(PayLedger::FilePath().parent_path());
    {
        // The inner block closes the stream, so the whole text is on disk before the ledger reads
        // it.
        std::ofstream out(PayLedger::FilePath());
        out << "<plist><dict><key>callbacks</key><array><dict>";  // cut short
    }
    // An unreadable file reads as an empty ledger and not as an error, so a purchase can still be
    // stored.
    EXPECT_TRUE(PayLedger::Callbacks().empty());
    PayLedger::AddOrder("com.xb.vrtk.yuanbao60", "a|b|1");
    EXPECT_EQ(PayLedger::OrderCount(), 1u);
    // The broken file still exists beside the new ledger, unchanged.
    int aside = 0;
    for (const auto& e : std::filesystem::directory_iterator(PayLedger::FilePath().parent_path())) {
        // The copy's name has a part after the dash that the test does not know, so it looks for
        // the beginning only.
        if (e.path().filename().string().rfind("pending.plist.unreadable-", 0) != 0) continue;
        ++aside;
        std::ifstream in(e.path());
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text, "<plist><dict><key>callbacks</key><array><dict>");
    }
    EXPECT_EQ(aside, 1);
    // It holds receipts: the user's only.
    struct stat st {};
    ASSERT_EQ(::stat(PayLedger::FilePath().c_str(), &st), 0);
    // The mask removes the file type bits and leaves the permissions: read and write for the
    // owner, nothing for others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // A second corruption keeps its own copy beside the first.
    std::ofstream(PayLedger::FilePath(), std::ios::trunc) << "second";
    // The temporary stream above is closed at the end of its statement, so the ledger already
    // reads the text "second" here.
    EXPECT_TRUE(PayLedger::Callbacks().empty());
    PayLedger::AddOrder("com.xb.vrtk.yuanbao60", "a|b|2");
    std::vector<std::string> kept;
    for (const auto& [path, text] : platform::test::SetAsideCopies(PayLedger::FilePath())) kept.push_back(text);
    // A directory has no fixed order. Sorting puts the text that begins with < before "second".
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"<plist><dict><key>callbacks</key><array><dict>", "second"}));
}
