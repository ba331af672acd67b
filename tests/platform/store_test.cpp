// The scripted store: product requests, outcomes, and unfinished
// transactions surviving a restart.
#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "PlatformTestSupport.h"

using namespace platform;

namespace {

// Batches are flattened into one list, so seen.size() counts transaction updates and not callback
// calls, and after a single payment seen[0] and seen[1] are its successive states.
struct Observer : SKPaymentTransactionObserver, SKProductsRequestDelegate {
    std::vector<SKPaymentTransaction> seen;
    std::vector<SKProductsResponse> responses;
    void paymentQueue(SKPaymentQueue&, const std::vector<SKPaymentTransaction>& t) override {
        seen.insert(seen.end(), t.begin(), t.end());
    }
    void productsRequest(SKProductsRequest&, const SKProductsResponse& r) override { responses.push_back(r); }
};

}  // namespace

TEST(Store, ProductRequestsAnswerKnownAndInvalidIdentifiers) {
    platform::test::Sandbox sandbox;
    Observer o;
    // Only com.a.60 is known to the script, so com.a.999 has to come back in the invalid list
    // instead of being dropped.
    StoreScript::SetKnownProducts(std::set<std::string>{"com.a.60"});
    auto r = SKProductsRequest::initWithProductIdentifiers({"com.a.60", "com.a.999"});
    r->delegate = &o;
    r->start();
    r.reset();  // the request keeps itself alive until answered
    // The answer arrives during the pump through the raw delegate pointer, so o must still be
    // alive here.
    MainThread::Pump();
    ASSERT_EQ(o.responses.size(), 1u);
    ASSERT_EQ(o.responses[0].products.size(), 1u);
    EXPECT_EQ(o.responses[0].products[0].productIdentifier, "com.a.60");
    EXPECT_EQ(o.responses[0].invalidProductIdentifiers, (std::vector<std::string>{"com.a.999"}));
}

TEST(Store, APaymentGoesThroughPurchasingToItsScriptedOutcome) {
    struct Case {
        StoreScript::Outcome outcome;
        SKPaymentTransactionState final;
        bool receipt;
    };
    // Each row gives the scripted outcome, the state expected last and whether a receipt comes
    // with it. The Failed row, for example, must show Purchasing, then Failed with
    // SKErrorPaymentCancelled and an empty receipt.
    const Case cases[] = {
        {{SKPaymentTransactionState::Purchased, 0}, SKPaymentTransactionState::Purchased, true},
        {{SKPaymentTransactionState::Failed, SKErrorPaymentCancelled}, SKPaymentTransactionState::Failed, false},
        {{SKPaymentTransactionState::Restored, 0}, SKPaymentTransactionState::Restored, true},
    };
    for (const auto& c : cases) {
        // No row finishes its transaction, and the check for exactly two updates holds only if
        // nothing is left over from the row before, so each row gets its own sandbox.
        platform::test::Sandbox sandbox;
        Observer o;
        SKPaymentQueue::defaultQueue().addTransactionObserver(&o);
        StoreScript::QueueOutcome(c.outcome);
        SKPaymentQueue::defaultQueue().addPayment(SKPayment{"com.a.60", 1});
        MainThread::Pump();
        ASSERT_EQ(o.seen.size(), 2u);
        EXPECT_EQ(o.seen[0].transactionState, SKPaymentTransactionState::Purchasing);
        EXPECT_EQ(o.seen[1].transactionState, c.final);
        // The shared identifier ties both updates to one payment.
        EXPECT_EQ(o.seen[1].transactionIdentifier, o.seen[0].transactionIdentifier);
        EXPECT_EQ(o.seen[1].errorCode, c.outcome.errorCode);
        EXPECT_EQ(!o.seen[1].transactionReceipt.empty(), c.receipt);
        // The queue outlives this iteration while o does not, so the pointer has to be withdrawn
        // before o goes out of scope.
        SKPaymentQueue::defaultQueue().removeTransactionObserver(&o);
    }
}

// Three launches are played through: the first buys without finishing, the second is handed the
// same transaction again and finishes it, and the third must get nothing.
TEST(Store, AnUnfinishedTransactionIsDeliveredAgainAfterARestartUntilFinished) {
    platform::test::Sandbox sandbox;
    std::string id;
    {
        Observer o;
        SKPaymentQueue::defaultQueue().addTransactionObserver(&o);
        SKPaymentQueue::defaultQueue().addPayment(SKPayment{"com.a.60", 1});
        MainThread::Pump();
        ASSERT_EQ(o.seen.size(), 2u);
        // The identifier is copied out because the first observer ends with this block.
        id = o.seen[1].transactionIdentifier;
        SKPaymentQueue::defaultQueue().removeTransactionObserver(&o);
    }
    StoreScript::SimulateRestart();
    Observer again;
    SKPaymentQueue::defaultQueue().addTransactionObserver(&again);
    MainThread::Pump();
    // One update and not two: the redelivery starts at the settled state and does not repeat
    // Purchasing.
    ASSERT_EQ(again.seen.size(), 1u);
    EXPECT_EQ(again.seen[0].transactionIdentifier, id);
    EXPECT_EQ(again.seen[0].transactionState, SKPaymentTransactionState::Purchased);
    EXPECT_FALSE(again.seen[0].transactionReceipt.empty());

    SKPaymentQueue::defaultQueue().finishTransaction(again.seen[0]);
    StoreScript::SimulateRestart();
    Observer third;
    SKPaymentQueue::defaultQueue().addTransactionObserver(&third);
    MainThread::Pump();
    EXPECT_TRUE(third.seen.empty());
    EXPECT_TRUE(SKPaymentQueue::defaultQueue().transactions().empty());
    SKPaymentQueue::defaultQueue().removeTransactionObserver(&third);
}

// The first payment is left unfinished so that a transaction file exists to be examined and then
// damaged.
TEST(Store, TransactionsAreTheUsersOnlyAndAnUnreadableFileIsKept) {
    platform::test::Sandbox sandbox;
    platform::test::LogCapture log;
    const auto file = platform::Paths::Library() / "StoreKit" / "transactions.plist";
    {
        Observer o;
        SKPaymentQueue::defaultQueue().addTransactionObserver(&o);
        SKPaymentQueue::defaultQueue().addPayment(SKPayment{"com.a.60", 1});
        MainThread::Pump();
        ASSERT_EQ(o.seen.size(), 2u);
        SKPaymentQueue::defaultQueue().removeTransactionObserver(&o);
    }
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // The mask drops the file type bits, leaving the permissions: 0600 is read and write for the
    // owner and nothing for group or others.
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "it holds a receipt";
    // Broken twice: each copy is kept (a purchase in it may still be owed).
    const std::vector<std::string> broken = {"<plist><array><dict><key>transactionIdentifier", "garbage"};
    for (const std::string& bad : broken) {
        // The temporary stream closes at the end of this statement, so the text is on file before
        // the restart that follows.
        std::ofstream(file, std::ios::trunc) << bad;
        StoreScript::SimulateRestart();
        EXPECT_TRUE(SKPaymentQueue::defaultQueue().transactions().empty());
        SKPaymentQueue::defaultQueue().addPayment(SKPayment{"com.a.60", 1});  // a save over the broken file
        MainThread::Pump();
    }
    std::vector<std::string> kept;
    for (const auto& [path, text] : platform::test::SetAsideCopies(file)) kept.push_back(text);
    // Both lists are sorted so that the order in which the copies are found does not matter.
    // Comparing whole lists also fails if the second copy replaced the first or if an extra one
    // was made.
    std::sort(kept.begin(), kept.end());
    std::vector<std::string> expected = broken;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(kept, expected);
    EXPECT_TRUE(log.Contains("SKPaymentQueue: unreadable transaction file, kept as transactions.plist.unreadable-"));
}

TEST(Store, CallbacksOfAnEarlierRunDoNotReachTheNextOne) {
    platform::test::Sandbox sandbox;
    Observer o;
    SKPaymentQueue::defaultQueue().addTransactionObserver(&o);
    SKPaymentQueue::defaultQueue().addPayment(SKPayment{"com.a.60", 1});
    // The payment's updates are still waiting at this point, and the pump after the restart must
    // not hand them to o.
    StoreScript::SimulateRestart();  // before the updates were pumped
    MainThread::Pump();
    EXPECT_TRUE(o.seen.empty());
}

TEST(Store, PaymentsCanBeForbidden) {
    platform::test::Sandbox sandbox;
    // Checking the default first shows that the later refusal comes from the setter.
    EXPECT_TRUE(SKPaymentQueue::canMakePayments());
    StoreScript::SetCanMakePayments(false);
    EXPECT_FALSE(SKPaymentQueue::canMakePayments());
}
