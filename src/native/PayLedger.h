// The pay callbacks that the maker's server has not acknowledged yet, kept
// in "Library/Purchases/pending.plist" of the sandbox so that a restart
// loses none:
//   orders     a payment added to the store queue, with its custom info
//              (the store's transaction is not known yet);
//   callbacks  a purchased transaction whose callback is owed;
//   credited   the last transactions the server acknowledged (so a late
//              redelivery is only finished, never credited twice).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace native {

class PayLedger {
public:
    struct Callback {
        std::string transactionId;
        std::string productId;
        std::string customInfo;
        std::string receiptBase64;
    };

    static void AddOrder(const std::string& productId, const std::string& customInfo);
    // The oldest order for the product, removed from the ledger.
    static std::optional<std::string> TakeOrder(const std::string& productId);
    static size_t OrderCount();

    static void AddCallback(const Callback& callback);
    static std::optional<Callback> FindCallback(const std::string& transactionId);
    static std::vector<Callback> Callbacks();
    // Acknowledged: the callback goes, the transaction is remembered as credited.
    static void Acknowledge(const std::string& transactionId);
    static bool Credited(const std::string& transactionId);

    static std::filesystem::path FilePath();
};

}  // namespace native
