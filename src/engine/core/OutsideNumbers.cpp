/*
 * Writes the warning for a number that did not fit its integer type, at most one for each source
 * and field. The pairs already reported sit in one set for the whole process, guarded by a mutex.
 */
#include "engine/core/OutsideNumbers.h"

#include <mutex>
#include <set>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct Logged {
    std::mutex mutex;
    std::set<std::string, std::less<>> pairs;  // "source.field"
};

Logged& LoggedPairs() {
    static Logged logged;
    return logged;
}

}  // namespace

void ForgetLoggedOutsideNumbers() {
    Logged& l = LoggedPairs();
    std::lock_guard<std::mutex> lock(l.mutex);
    l.pairs.clear();
}

namespace detail {

void LogOutsideNumber(std::string_view source, std::string_view field, const std::string& value, std::string_view type,
                      const std::string& outcome) {
    // Once for each source and field; past this many pairs one last line.
    constexpr std::size_t kMaxPairs = 256;
    Logged& l = LoggedPairs();
    std::set<std::string, std::less<>>& logged = l.pairs;
    std::string key = std::string(source) + "." + std::string(field);
    {
        // Look-up and insert happen under one lock, so two threads reporting the same pair cannot
        // both write its line.
        std::lock_guard<std::mutex> lock(l.mutex);
        if (logged.size() > kMaxPairs || logged.count(key) != 0) return;
        logged.insert(key);
        // The first 256 pairs get their own line. The 257th is still inserted, which writes this
        // notice and makes later calls return above.
        if (logged.size() > kMaxPairs) {
            Debug::LogWarning("number from outside: more values do not fit; no longer logged");
            return;
        }
    }
    Debug::LogWarning("number from outside: " + key + " " + value + " does not fit " + std::string(type) + "; " +
                      outcome);
}

}  // namespace detail

}  // namespace engine
