// Module06's daily rewards: the configured days (a day value and its reward
// items each) and the server's state (progress count, one status a day,
// the event's period and whether it runs). The main screen's proxy writes
// the state from the state message; Module06's window shows it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/resources/Json.h"

namespace framework {
class ItemData;
}

namespace features {

class Module06Data {
public:
    static constexpr int32_t kNotReached = 0, kClaimable = 1, kClaimed = 2;

    static Module06Data& Instance();

    std::shared_ptr<const framework::JsonValue> table;
    std::vector<int32_t> days;
    std::vector<std::vector<std::shared_ptr<framework::ItemData>>> rewards;
    int64_t startTime = 0;
    int64_t endTime = 0;
    int32_t count = 0;
    std::vector<int32_t> statuses;
    bool active = false;

    // The first day value above the count; the last day value when none is
    // (0 without days).
    int32_t NextTarget() const;
    // The first claimable day; without one -1 when claimableOnly, else the
    // first day not reached, else -1.
    int32_t FindDayToShow(bool claimableOnly) const;
    // The icon number (1-4) of a day value against the first three days.
    int32_t DayIconNumber(int32_t dayValue) const;
    static std::string DayIconPath(int32_t dayValue);

    // The next Instance reads the configuration again (tests).
    static void ResetForTests();

private:
    Module06Data();
};

}  // namespace features
