// The local notification schedule, rebuilt from the bundle text "PushData"
// at every native start: every scheduled notification is cancelled, then,
// unless the "serve" gate says the server is not open yet or the push
// period is over, daily or weekly reminders at clock times ("period") and
// one-off reminders some days ahead ("once") are scheduled. Times follow
// the engine's (injectable) clock and time zone.
#pragma once

#include <string>

#include "platform/Value.h"

namespace native {

class PushService {
public:
    static PushService& GetInstance();

    void Push();
    // YES (true): schedule nothing.
    bool PushServe(const platform::Value& serve);
    void PushPeriodType(const platform::Value& entries);
    void PushOnceType(const platform::Value& entries);
    // Today's date (local) at the "HH:mm:ss" clock time, seconds since 1970.
    double GetPushTime(const std::string& clockTime);
    // "yyyy-MM-dd HH:mm:ss" in local time.
    std::string stringFromDate(double unixSeconds);
    bool IsAlreadyPush();

    // User defaults key: seconds since 1 January 2001 (UTC) of the first push
    // on or after the opening time.
    static constexpr const char* kFirstLoginTime = "firstLoginTime";
    static constexpr double kReferenceDate = 978307200.0;  // 2001-01-01 in seconds since 1970
};

}  // namespace native
