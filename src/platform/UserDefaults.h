// The standard user defaults: a property list of keyed values kept in
// "Library/Preferences/standard.plist" of the sandbox, written atomically on
// every change. Thread-safe.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Value.h"

namespace platform {

class UserDefaults {
public:
    static UserDefaults& standardUserDefaults();

    Value objectForKey(std::string_view key);
    std::optional<std::string> stringForKey(std::string_view key);
    double doubleForKey(std::string_view key);
    int64_t integerForKey(std::string_view key);
    void setObject(std::string_view key, Value value);
    void removeObjectForKey(std::string_view key);
    // Writes the values out; false when the file could not be written.
    bool synchronize();

    // Forgets the values in memory, so that the next use reads the file again
    // (a restart of the application, for tests).
    static void ResetForTesting();
};

}  // namespace platform
