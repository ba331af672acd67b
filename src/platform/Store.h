// The in-app purchase store: product requests, the payment queue and its
// transaction observers. It is scripted, not connected to any shop: every
// product identifier is known unless a test narrows the list, payments are
// allowed unless a test forbids them, and each payment ends in the outcome a
// test queued (purchased by default).
//
// As on the phone, a transaction that was not finished survives a restart:
// purchased, restored and failed transactions are kept in the sandbox
// ("Library/StoreKit/transactions.plist") until finishTransaction, and are
// delivered again to an observer added after a restart. Every callback
// arrives on the main thread.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform {

struct SKProduct {
    std::string productIdentifier;
    std::string localizedTitle;
};

struct SKProductsResponse {
    std::vector<SKProduct> products;
    std::vector<std::string> invalidProductIdentifiers;
};

class SKProductsRequest;

class SKProductsRequestDelegate {
public:
    virtual ~SKProductsRequestDelegate() = default;
    virtual void productsRequest(SKProductsRequest& request, const SKProductsResponse& response) = 0;
};

class SKProductsRequest : public std::enable_shared_from_this<SKProductsRequest> {
public:
    static std::shared_ptr<SKProductsRequest> initWithProductIdentifiers(std::set<std::string> identifiers);
    // The delegate is not owned; it must outlive the answer (or be cleared).
    SKProductsRequestDelegate* delegate = nullptr;
    // The answer comes on the main thread; the request keeps itself alive
    // until then.
    void start();
    const std::set<std::string>& productIdentifiers() const { return identifiers_; }

private:
    std::set<std::string> identifiers_;
};

struct SKPayment {
    std::string productIdentifier;
    int quantity = 1;
    static SKPayment paymentWithProduct(const SKProduct& product);
};

enum class SKPaymentTransactionState : int { Purchasing = 0, Purchased = 1, Failed = 2, Restored = 3, Deferred = 4 };

// Error codes as the store numbers them.
enum SKErrorCode : int { SKErrorUnknown = 0, SKErrorClientInvalid = 1, SKErrorPaymentCancelled = 2 };

struct SKPaymentTransaction {
    std::string transactionIdentifier;
    SKPayment payment;
    SKPaymentTransactionState transactionState = SKPaymentTransactionState::Purchasing;
    int errorCode = 0;               // failed transactions
    std::string transactionReceipt;  // raw receipt bytes of a purchased transaction
    double transactionDate = 0;      // seconds since 1970
};

class SKPaymentQueue;

class SKPaymentTransactionObserver {
public:
    virtual ~SKPaymentTransactionObserver() = default;
    virtual void paymentQueue(SKPaymentQueue& queue, const std::vector<SKPaymentTransaction>& transactions) = 0;
};

class SKPaymentQueue {
public:
    static SKPaymentQueue& defaultQueue();
    static bool canMakePayments();

    void addTransactionObserver(SKPaymentTransactionObserver* observer);
    void removeTransactionObserver(SKPaymentTransactionObserver* observer);
    void addPayment(const SKPayment& payment);
    // Removes a purchased, restored or failed transaction from the queue for
    // good. Finishing one that is still purchasing does nothing.
    void finishTransaction(const SKPaymentTransaction& transaction);
    // The transactions not yet finished.
    std::vector<SKPaymentTransaction> transactions() const;
};

// Scripting of the store for tests and development runs.
class StoreScript {
public:
    struct Outcome {
        SKPaymentTransactionState state = SKPaymentTransactionState::Purchased;
        int errorCode = 0;
    };

    // Payments allowed, every product known, outcome "purchased", no
    // observers; the kept transactions are reloaded from the sandbox.
    static void Reset();
    static void SetCanMakePayments(bool allowed);
    // Nothing: every identifier is a known product.
    static void SetKnownProducts(std::optional<std::set<std::string>> identifiers);
    // The outcome of the next payment (then of the one after, ...).
    static void QueueOutcome(Outcome outcome);
    // A new run of the application: observers and the in-memory queue are
    // dropped; what the sandbox kept is read again.
    static void SimulateRestart();
    // Payments added so far (identifiers, in order).
    static std::vector<std::string> PaymentsAdded();
};

}  // namespace platform
