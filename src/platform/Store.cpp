#include "platform/Store.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <random>

#include "engine/core/Clock.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/Paths.h"
#include "platform/PropertyList.h"

namespace platform {

namespace {

struct StoreState {
    std::recursive_mutex mutex;
    bool loaded = false;
    bool canPay = true;
    std::optional<std::set<std::string>> known;
    std::deque<StoreScript::Outcome> outcomes;
    std::vector<SKPaymentTransactionObserver*> observers;
    std::vector<SKPaymentTransaction> queue;  // unfinished transactions
    std::vector<std::string> paymentsAdded;
    uint64_t generation = 1;  // bumped on restart: callbacks of an earlier run are dropped
};

StoreState& St() {
    static StoreState* s = new StoreState();
    return *s;
}

std::filesystem::path QueueFile() { return Paths::Library() / "StoreKit" / "transactions.plist"; }

Value StoreToValue(const SKPaymentTransaction& t) {
    Value v = Value::Dictionary();
    v.set("transactionIdentifier", t.transactionIdentifier);
    v.set("productIdentifier", t.payment.productIdentifier);
    v.set("quantity", t.payment.quantity);
    v.set("state", int(t.transactionState));
    v.set("errorCode", t.errorCode);
    v.set("receipt", Value::Bytes(std::vector<uint8_t>(t.transactionReceipt.begin(), t.transactionReceipt.end())));
    v.set("date", t.transactionDate);
    return v;
}

SKPaymentTransaction FromValue(const Value& v) {
    SKPaymentTransaction t;
    t.transactionIdentifier = v.get("transactionIdentifier").stringValue();
    t.payment.productIdentifier = v.get("productIdentifier").stringValue();
    t.payment.quantity = v.get("quantity").intValue();
    t.transactionState = SKPaymentTransactionState(v.get("state").intValue());
    t.errorCode = v.get("errorCode").intValue();
    t.transactionReceipt = v.get("receipt").dataValue();
    t.transactionDate = v.get("date").doubleValue();
    return t;
}

// Caller holds the lock.
void Load(StoreState& s) {
    if (s.loaded) return;
    s.loaded = true;
    s.queue.clear();
    std::error_code ec;
    if (!std::filesystem::exists(QueueFile(), ec)) return;
    auto v = PropertyList::ReadFile(QueueFile());
    if (!v || !v->isArray()) {
        // Kept for recovery: it may hold a purchase that was never finished.
        PropertyList::SetAsideUnreadable(QueueFile(), "SKPaymentQueue", "transaction file");
        return;
    }
    for (const auto& item : v->items()) s.queue.push_back(FromValue(item));
}

void Save(StoreState& s) {
    Value a = Value::Array();
    for (const auto& t : s.queue)
        if (t.transactionState != SKPaymentTransactionState::Purchasing) a.push_back(StoreToValue(t));
    std::string error;
    // Transactions carry receipts: readable by the user only.
    if (!PropertyList::WriteFile(QueueFile(), a, &error, 0600))
        NSLog("SKPaymentQueue: cannot keep transactions: " + error);
}

std::string NewTransactionId() {
    std::random_device rd;
    return std::to_string(1000000000000000ULL + (uint64_t(rd()) << 20 ^ rd()) % 899999999999999ULL);
}

// Delivers to every observer registered now, on the main thread.
void Deliver(std::vector<SKPaymentTransaction> transactions, SKPaymentTransactionObserver* only = nullptr) {
    uint64_t generation;
    {
        std::lock_guard<std::recursive_mutex> lock(St().mutex);
        generation = St().generation;
    }
    MainThread::Post([transactions = std::move(transactions), only, generation] {
        std::vector<SKPaymentTransactionObserver*> observers;
        {
            std::lock_guard<std::recursive_mutex> lock(St().mutex);
            if (St().generation != generation) return;
            observers = St().observers;
        }
        for (auto* o : observers) {
            if (only && o != only) continue;
            {
                std::lock_guard<std::recursive_mutex> lock(St().mutex);
                if (std::find(St().observers.begin(), St().observers.end(), o) == St().observers.end()) continue;
            }
            o->paymentQueue(SKPaymentQueue::defaultQueue(), transactions);
        }
    });
}

}  // namespace

// ---------------------------------------------------------------- products

std::shared_ptr<SKProductsRequest> SKProductsRequest::initWithProductIdentifiers(std::set<std::string> identifiers) {
    auto r = std::make_shared<SKProductsRequest>();
    r->identifiers_ = std::move(identifiers);
    return r;
}

void SKProductsRequest::start() {
    auto self = shared_from_this();
    uint64_t generation;
    {
        std::lock_guard<std::recursive_mutex> lock(St().mutex);
        generation = St().generation;
    }
    MainThread::Post([self, generation] {
        SKProductsResponse response;
        {
            std::lock_guard<std::recursive_mutex> lock(St().mutex);
            if (St().generation != generation) return;
            for (const auto& id : self->identifiers_) {
                if (!St().known || St().known->count(id))
                    response.products.push_back(SKProduct{id, id});
                else
                    response.invalidProductIdentifiers.push_back(id);
            }
        }
        if (self->delegate) self->delegate->productsRequest(*self, response);
    });
}

SKPayment SKPayment::paymentWithProduct(const SKProduct& product) {
    SKPayment p;
    p.productIdentifier = product.productIdentifier;
    return p;
}

// ---------------------------------------------------------------- queue

SKPaymentQueue& SKPaymentQueue::defaultQueue() {
    static SKPaymentQueue* q = new SKPaymentQueue();
    return *q;
}

bool SKPaymentQueue::canMakePayments() {
    std::lock_guard<std::recursive_mutex> lock(St().mutex);
    return St().canPay;
}

void SKPaymentQueue::addTransactionObserver(SKPaymentTransactionObserver* observer) {
    std::vector<SKPaymentTransaction> pending;
    {
        std::lock_guard<std::recursive_mutex> lock(St().mutex);
        Load(St());
        auto& obs = St().observers;
        if (std::find(obs.begin(), obs.end(), observer) != obs.end()) return;
        obs.push_back(observer);
        for (const auto& t : St().queue)
            if (t.transactionState != SKPaymentTransactionState::Purchasing) pending.push_back(t);
    }
    // Transactions left unfinished by an earlier run come again.
    if (!pending.empty()) Deliver(std::move(pending), observer);
}

void SKPaymentQueue::removeTransactionObserver(SKPaymentTransactionObserver* observer) {
    std::lock_guard<std::recursive_mutex> lock(St().mutex);
    std::erase(St().observers, observer);
}

void SKPaymentQueue::addPayment(const SKPayment& payment) {
    SKPaymentTransaction t;
    StoreScript::Outcome outcome;
    {
        std::lock_guard<std::recursive_mutex> lock(St().mutex);
        Load(St());
        St().paymentsAdded.push_back(payment.productIdentifier);
        if (!St().outcomes.empty()) {
            outcome = St().outcomes.front();
            St().outcomes.pop_front();
        }
        t.transactionIdentifier = NewTransactionId();
        t.payment = payment;
        t.transactionState = SKPaymentTransactionState::Purchasing;
        t.transactionDate = double(engine::Clock::NowUnixMs()) / 1000.0;
        St().queue.push_back(t);
    }
    Deliver({t});
    // The outcome follows as a second update.
    SKPaymentTransaction done = t;
    done.transactionState = outcome.state;
    if (outcome.state == SKPaymentTransactionState::Failed) done.errorCode = outcome.errorCode;
    if (outcome.state == SKPaymentTransactionState::Purchased || outcome.state == SKPaymentTransactionState::Restored) {
        Value receipt = Value::Dictionary();
        receipt.set("transaction-id", done.transactionIdentifier);
        receipt.set("product-id", done.payment.productIdentifier);
        receipt.set("quantity", done.payment.quantity);
        receipt.set("purchase-date-ms", Value(static_cast<long long>(done.transactionDate * 1000)));
        done.transactionReceipt = JSONSerialization::Write(receipt);
    }
    {
        std::lock_guard<std::recursive_mutex> lock(St().mutex);
        for (auto& q : St().queue)
            if (q.transactionIdentifier == done.transactionIdentifier) q = done;
        Save(St());
    }
    if (done.transactionState != SKPaymentTransactionState::Purchasing) Deliver({done});
}

void SKPaymentQueue::finishTransaction(const SKPaymentTransaction& transaction) {
    std::lock_guard<std::recursive_mutex> lock(St().mutex);
    Load(St());
    auto& q = St().queue;
    auto it = std::find_if(q.begin(), q.end(), [&](const SKPaymentTransaction& t) {
        return t.transactionIdentifier == transaction.transactionIdentifier;
    });
    if (it == q.end() || it->transactionState == SKPaymentTransactionState::Purchasing) return;
    q.erase(it);
    Save(St());
}

std::vector<SKPaymentTransaction> SKPaymentQueue::transactions() const {
    std::lock_guard<std::recursive_mutex> lock(St().mutex);
    Load(St());
    return St().queue;
}

// ---------------------------------------------------------------- script

void StoreScript::Reset() {
    std::lock_guard<std::recursive_mutex> lock(St().mutex);
    St().canPay = true;
    St().known.reset();
    St().outcomes.clear();
    St().observers.clear();
    St().paymentsAdded.clear();
    St().loaded = false;
    St().queue.clear();
    ++St().generation;
}

void StoreScript::SetCanMakePayments(bool allowed) {
    std::lock_guard<std::recursive_mutex> lock(St().mutex);
    St().canPay = allowed;
}

void StoreScript::SetKnownProducts(std::optional<std::set<std::string>> identifiers) {
    std::lock_guard<std::recursive_mutex> lock(St().mutex);
    St().known = std::move(identifiers);
}

void StoreScript::QueueOutcome(Outcome outcome) {
    std::lock_guard<std::recursive_mutex> lock(St().mutex);
    St().outcomes.push_back(outcome);
}

void StoreScript::SimulateRestart() {
    std::lock_guard<std::recursive_mutex> lock(St().mutex);
    St().observers.clear();
    St().loaded = false;
    St().queue.clear();
    ++St().generation;
}

std::vector<std::string> StoreScript::PaymentsAdded() {
    std::lock_guard<std::recursive_mutex> lock(St().mutex);
    return St().paymentsAdded;
}

}  // namespace platform
