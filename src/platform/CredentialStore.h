// The secure credential store: secrets kept by (service, account) in one
// file that only the user may read or write (mode 0600, in a 0700 folder)
// under the sandbox's Library. Secrets never go to user defaults, databases
// or the log; this class logs only service names and failures. Thread-safe.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class CredentialStore {
public:
    static std::optional<std::string> Get(std::string_view service, std::string_view account);
    static bool Set(std::string_view service, std::string_view account, std::string_view secret);
    // True when the entry is gone afterwards (also when it was never there).
    static bool Delete(std::string_view service, std::string_view account);

    static std::filesystem::path FilePath();
    // Forgets the entries in memory; the next use reads the file again.
    static void ResetForTesting();
};

}  // namespace platform
