/*
 * Keeps the purchase ledger entirely on disk: each operation takes the one mutex, reads the whole
 * property list and, if it changes something, writes the whole list back. Three lists follow a
 * payment: AddOrder records it, TakeOrder removes it and returns its custom info, AddCallback
 * stores the purchased transaction, and Acknowledge drops that entry and remembers its id as
 * credited. Since no ledger data is held in memory between calls, a restart continues from the
 * last write.
 */
#include "native/PayLedger.h"

#include <mutex>

#include "engine/core/Clock.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PropertyList.h"

namespace native {

namespace {

constexpr size_t kCreditedKept = 200;

std::mutex& LedgerMutex() {
    static auto* m = new std::mutex();
    return *m;
}

// Call with LedgerMutex held. Neither Load nor Save locks, and std::mutex is not recursive, so
// locking here would deadlock the callers.
platform::Value Load() {
    std::error_code ec;
    platform::Value v = platform::Value::Dictionary();
    if (std::filesystem::exists(PayLedger::FilePath(), ec)) {
        auto read = platform::PropertyList::ReadFile(PayLedger::FilePath());
        if (read && read->isDictionary()) {
            v = *read;
        } else {
            // Set aside rather than overwritten by the next write: it may
            // hold purchases that are still owed.
            platform::PropertyList::SetAsideUnreadable(PayLedger::FilePath(), "PayLedger", "ledger file");
        }
    }
    // From here on the callers can append to and loop over the three lists without checking them,
    // even on a first run or when an entry has another type.
    for (const char* key : {"orders", "callbacks", "credited"})
        if (!v.get(key).isArray()) v.set(key, platform::Value::Array());
    return v;
}

void Save(const platform::Value& v) {
    std::string error;
    // The ledger holds receipts: readable by the user only.
    if (!platform::PropertyList::WriteFile(PayLedger::FilePath(), v, &error, 0600))
        platform::NSLog("PayLedger: cannot write the ledger: " + error);
}

platform::Value Without(const platform::Value& list, size_t index) {
    platform::Value out = platform::Value::Array();
    for (size_t i = 0; i < list.size(); ++i)
        if (i != index) out.push_back(list.at(i));
    return out;
}

PayLedger::Callback ToCallback(const platform::Value& v) {
    // The keys must match those AddCallback writes; receiptBase64 is stored as "receipt".
    return PayLedger::Callback{v.get("transactionId").stringValue(), v.get("productId").stringValue(),
                               v.get("customInfo").stringValue(), v.get("receipt").stringValue()};
}

}  // namespace

std::filesystem::path PayLedger::FilePath() { return platform::Paths::Library() / "Purchases" / "pending.plist"; }

void PayLedger::AddOrder(const std::string& productId, const std::string& customInfo) {
    std::lock_guard<std::mutex> lock(LedgerMutex());
    platform::Value v = Load();
    platform::Value order = platform::Value::Dictionary();
    order.set("productId", productId);
    order.set("customInfo", customInfo);
    order.set("created", platform::Value::Date(double(engine::Clock::NowUnixMs()) / 1000.0));
    platform::Value orders = v.get("orders");
    orders.push_back(std::move(order));
    v.set("orders", std::move(orders));
    Save(v);
}

std::optional<std::string> PayLedger::TakeOrder(const std::string& productId) {
    std::lock_guard<std::mutex> lock(LedgerMutex());
    platform::Value v = Load();
    const platform::Value& orders = v.get("orders");
    for (size_t i = 0; i < orders.size(); ++i) {
        if (orders.at(i).get("productId").stringValue() != productId) continue;
        // Copied out before the list is replaced, since `orders` refers into v. Two orders for one
        // product are taken in the order they were added, one per call.
        std::string info = orders.at(i).get("customInfo").stringValue();
        v.set("orders", Without(orders, i));
        Save(v);
        return info;
    }
    return std::nullopt;
}

size_t PayLedger::OrderCount() {
    std::lock_guard<std::mutex> lock(LedgerMutex());
    return Load().get("orders").size();
}

void PayLedger::AddCallback(const Callback& c) {
    std::lock_guard<std::mutex> lock(LedgerMutex());
    platform::Value v = Load();
    platform::Value callbacks = v.get("callbacks");
    // A transaction delivered twice keeps its first entry, and the file is not rewritten.
    for (const auto& item : callbacks.items())
        if (item.get("transactionId").stringValue() == c.transactionId) return;
    platform::Value entry = platform::Value::Dictionary();
    entry.set("transactionId", c.transactionId);
    entry.set("productId", c.productId);
    entry.set("customInfo", c.customInfo);
    entry.set("receipt", c.receiptBase64);
    callbacks.push_back(std::move(entry));
    v.set("callbacks", std::move(callbacks));
    Save(v);
}

std::optional<PayLedger::Callback> PayLedger::FindCallback(const std::string& transactionId) {
    std::lock_guard<std::mutex> lock(LedgerMutex());
    platform::Value ledger = Load();
    for (const auto& item : ledger.get("callbacks").items())
        if (item.get("transactionId").stringValue() == transactionId) return ToCallback(item);
    return std::nullopt;
}

std::vector<PayLedger::Callback> PayLedger::Callbacks() {
    std::lock_guard<std::mutex> lock(LedgerMutex());
    std::vector<Callback> out;
    // Held in a local so that the ledger outlives the loop header; a temporary in the range
    // expression could be destroyed before the first pass.
    platform::Value ledger = Load();
    for (const auto& item : ledger.get("callbacks").items()) out.push_back(ToCallback(item));
    return out;
}

void PayLedger::Acknowledge(const std::string& transactionId) {
    std::lock_guard<std::mutex> lock(LedgerMutex());
    platform::Value v = Load();
    const platform::Value& callbacks = v.get("callbacks");
    platform::Value kept = platform::Value::Array();
    for (const auto& item : callbacks.items())
        if (item.get("transactionId").stringValue() != transactionId) kept.push_back(item);
    v.set("callbacks", std::move(kept));
    // Both changes go into one Save, so no written ledger shows the callback gone while the credit
    // is missing. With 200 ids kept, the 201st pushes out the one at index 0, the oldest. An id
    // with no stored callback is remembered as well.
    platform::Value credited = v.get("credited");
    credited.push_back(transactionId);
    while (credited.size() > kCreditedKept) credited = Without(credited, 0);
    v.set("credited", std::move(credited));
    Save(v);
}

// Sees just the ids still kept: one that has been pushed out of the list reads as not credited.
bool PayLedger::Credited(const std::string& transactionId) {
    std::lock_guard<std::mutex> lock(LedgerMutex());
    platform::Value ledger = Load();
    for (const auto& item : ledger.get("credited").items())
        if (item.stringValue() == transactionId) return true;
    return false;
}

}  // namespace native
