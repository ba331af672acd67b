// The scripted store: product requests, outcomes, and unfinished
// transactions surviving a restart.
#include <gtest/gtest.h>

#include "PlatformTestSupport.h"

using namespace platform;

namespace {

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
    StoreScript::SetKnownProducts(std::set<std::string>{"com.a.60"});
    auto r = SKProductsRequest::initWithProductIdentifiers({"com.a.60", "com.a.999"});
    r->delegate = &o;
    r->start();
    r.reset();  // the request keeps itself alive until answered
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
    const Case cases[] = {
        {{SKPaymentTransactionState::Purchased, 0}, SKPaymentTransactionState::Purchased, true},
        {{SKPaymentTransactionState::Failed, SKErrorPaymentCancelled}, SKPaymentTransactionState::Failed, false},
        {{SKPaymentTransactionState::Restored, 0}, SKPaymentTransactionState::Restored, true},
    };
    for (const auto& c : cases) {
        platform::test::Sandbox sandbox;
        Observer o;
        SKPaymentQueue::defaultQueue().addTransactionObserver(&o);
        StoreScript::QueueOutcome(c.outcome);
        SKPaymentQueue::defaultQueue().addPayment(SKPayment{"com.a.60", 1});
        MainThread::Pump();
        ASSERT_EQ(o.seen.size(), 2u);
        EXPECT_EQ(o.seen[0].transactionState, SKPaymentTransactionState::Purchasing);
        EXPECT_EQ(o.seen[1].transactionState, c.final);
        EXPECT_EQ(o.seen[1].transactionIdentifier, o.seen[0].transactionIdentifier);
        EXPECT_EQ(o.seen[1].errorCode, c.outcome.errorCode);
        EXPECT_EQ(!o.seen[1].transactionReceipt.empty(), c.receipt);
        SKPaymentQueue::defaultQueue().removeTransactionObserver(&o);
    }
}

TEST(Store, AnUnfinishedTransactionIsDeliveredAgainAfterARestartUntilFinished) {
    platform::test::Sandbox sandbox;
    std::string id;
    {
        Observer o;
        SKPaymentQueue::defaultQueue().addTransactionObserver(&o);
        SKPaymentQueue::defaultQueue().addPayment(SKPayment{"com.a.60", 1});
        MainThread::Pump();
        ASSERT_EQ(o.seen.size(), 2u);
        id = o.seen[1].transactionIdentifier;
        SKPaymentQueue::defaultQueue().removeTransactionObserver(&o);
    }
    StoreScript::SimulateRestart();
    Observer again;
    SKPaymentQueue::defaultQueue().addTransactionObserver(&again);
    MainThread::Pump();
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

TEST(Store, CallbacksOfAnEarlierRunDoNotReachTheNextOne) {
    platform::test::Sandbox sandbox;
    Observer o;
    SKPaymentQueue::defaultQueue().addTransactionObserver(&o);
    SKPaymentQueue::defaultQueue().addPayment(SKPayment{"com.a.60", 1});
    StoreScript::SimulateRestart();  // before the updates were pumped
    MainThread::Pump();
    EXPECT_TRUE(o.seen.empty());
}

TEST(Store, PaymentsCanBeForbidden) {
    platform::test::Sandbox sandbox;
    EXPECT_TRUE(SKPaymentQueue::canMakePayments());
    StoreScript::SetCanMakePayments(false);
    EXPECT_FALSE(SKPaymentQueue::canMakePayments());
}
