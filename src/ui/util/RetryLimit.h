// A bound on automatic re-requests: the name input window asks the server
// for another suggested name when the word filter refuses one, at most
// kSuggestedNameRetries times in a row; an accepted name (or the player's
// own request) starts the count again.
#pragma once

#include <cstdint>

namespace ui {

class RetryLimit {
public:
    static constexpr int32_t kSuggestedNameRetries = 5;

    explicit RetryLimit(int32_t limit = kSuggestedNameRetries) : limit_(limit) {}
    // True, and counted, while another automatic attempt is allowed.
    bool Next() {
        if (used_ >= limit_) return false;
        ++used_;
        return true;
    }
    void Reset() { used_ = 0; }
    int32_t Used() const { return used_; }

private:
    int32_t limit_;
    int32_t used_ = 0;
};

}  // namespace ui
