/*
 * Rebuilds the device's local notifications from a JSON text in the bundle. Push cancels what is
 * scheduled, parses the text and asks PushServe whether reminders are to be held back; if not,
 * PushPeriodType and PushOnceType add theirs. Times travel as seconds since 1970 in a double,
 * while the first-start time kept in the user defaults counts from 2001 and is converted when read
 * or written.
 */
#include "native/PushService.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/core/Clock.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PropertyList.h"
#include "platform/UIApplication.h"
#include "platform/UserDefaults.h"

namespace native {

namespace {

double Now() { return double(engine::Clock::NowUnixMs()) / 1000.0; }

std::string Text(const platform::Value& v) { return v.isNull() ? std::string() : v.Description(); }

// "yyyy-MM-dd HH:mm:ss" read in the device's time zone.
std::optional<double> ParseLocal(const std::string& text) {
    engine::DateTime t;
    int consumed = 0;
    // %n stores how many characters were read, so text after the seconds is refused: "2020-01-02
    // 03:04:05" consumes all its 19 characters, but with a "Z" added the length is 20 and the
    // result is empty.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &t.year, &t.month, &t.day, &t.hour, &t.minute, &t.second,
                    &consumed) != 6 ||
        size_t(consumed) != text.size())
        return std::nullopt;
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour > 23 || t.minute > 59 || t.second > 60)
        return std::nullopt;
    return double(engine::Clock::FromLocal(t)) / 1000.0;
}

std::string ZoneName() {
    int offset = engine::Clock::LocalOffsetMinutes();
    char buf[16];
    // The sign is printed apart from the digits, hence std::abs: an offset of -210 minutes gives
    // "GMT-03:30".
    std::snprintf(buf, sizeof buf, "GMT%c%02d:%02d", offset < 0 ? '-' : '+', std::abs(offset) / 60,
                  std::abs(offset) % 60);
    return buf;
}

// A daily repeat needs exactly one letter, so "day" gives no repeat, while anything starting with
// w, such as "week" or "w1", gives the weekday unit. Empty or unknown text gives no repeat.
int RepeatUnit(const std::string& loop) {
    if (loop.size() == 1 && (loop[0] == 'd' || loop[0] == 'D')) return platform::CalendarUnitDay;
    if (!loop.empty() && (loop[0] == 'w' || loop[0] == 'W')) return platform::CalendarUnitWeekday;
    return platform::CalendarUnitNone;
}

void ReplaceAll(std::string& s, const std::string& what, const std::string& with) {
    // Goes on behind the inserted text, so a replacement that itself contains the search text is
    // not replaced again and the loop ends.
    for (size_t pos = s.find(what); pos != std::string::npos; pos = s.find(what, pos + with.size()))
        s.replace(pos, what.size(), with);
}

}  // namespace

PushService& PushService::GetInstance() {
    static auto* p = new PushService();
    return *p;
}

void PushService::Push() {
    platform::NSLog("----------------PushService.Push----------------");
    auto& app = platform::UIApplication::sharedApplication();
    // Done before the data is read, so missing or unreadable data leaves nothing scheduled, and
    // repeated calls do not pile up duplicates.
    app.cancelAllLocalNotifications();
    std::string error;
    auto text = platform::Bundle::mainBundle().textResource("PushData", "txt", &error);
    if (!text) {
        platform::NSLog("Error reading text file." + error);
        return;
    }
    auto json = platform::JSONSerialization::Parse(*text);
    if (!json || !json->isDictionary()) {
        platform::NSLog("parse json error!");
        return;
    }
    if (!PushServe(json->get("serve"))) {
        PushPeriodType(json->get("period"));
        PushOnceType(json->get("once"));
    }
}

bool PushService::PushServe(const platform::Value& serve) {
    if (!serve.isDictionary()) {
        platform::NSLog("PushServe: data is null!!!!!!!!!!!!!!!!");
        return false;
    }
    std::string openText = Text(serve.get("open"));
    auto open = ParseLocal(openText);  // unreadable: a time long past
    int64_t days = serve.get("days").integerValue();
    platform::NSLog("-----------PushServe: open,days: " + openText + "," + std::to_string(days));
    double now = Now();
    // Checked before the first-start time is stored, so a start ahead of the opening does not
    // begin the count of days.
    if (open && *open > now) {
        platform::NSLog("PushServe: 还未开服不推送!");
        return true;
    }
    auto& defaults = platform::UserDefaults::standardUserDefaults();
    double first = defaults.doubleForKey(kFirstLoginTime);
    double firstUnix;
    // Zero is taken as not stored yet. The time is written once and later starts reuse it, so the
    // period does not slide forward.
    if (first == 0) {
        defaults.setObject(kFirstLoginTime, platform::Value(now - kReferenceDate));
        defaults.synchronize();
        firstUnix = now;
    } else {
        firstUnix = first + kReferenceDate;
    }
    // The period runs from the later of the two: with an opening on the 1st, a first start on the
    // 5th and 7 days, it ends 7 times 24 hours after that start, on the 12th.
    double start = open ? std::max(firstUnix, *open) : firstUnix;
    // In floating point: any count of days, no overflow.
    double end = start + double(days) * 86400.0;
    if (end < now) {
        platform::NSLog("PushServe: 已过了推送时间!");
        return true;
    }
    return false;
}

double PushService::GetPushTime(const std::string& clockTime) {
    engine::DateTime today = engine::Clock::LocalNow();
    int parts[3] = {0, 0, 0};
    size_t start = 0;
    // Missing parts stay 0: "20:30" gives 20, 30, 0. The bound on start keeps substr in range; for
    // "20:" start becomes 3, equal to the length, which substr still accepts. Text after a third
    // colon is ignored.
    for (int i = 0; i < 3 && start <= clockTime.size(); ++i) {
        size_t colon = clockTime.find(':', start);
        std::string part = clockTime.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        parts[i] = platform::Value(part).intValue();
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    engine::DateTime t;
    t.year = today.year;
    t.month = today.month;
    t.day = today.day;
    t.hour = parts[0];
    t.minute = parts[1];
    t.second = parts[2];
    return double(engine::Clock::FromLocal(t)) / 1000.0;
}

std::string PushService::stringFromDate(double unixSeconds) {
    engine::DateTime t = engine::Clock::Local(int64_t(std::floor(unixSeconds * 1000.0)));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return buf;
}

void PushService::PushPeriodType(const platform::Value& entries) {
    auto& app = platform::UIApplication::sharedApplication();
    for (const auto& e : entries.items()) {
        std::string time = Text(e.get("time"));
        std::string loop = Text(e.get("loop"));
        std::string content = Text(e.get("content"));
        platform::NSLog(time + "," + loop + "," + content);
        platform::UILocalNotification n;
        // A clock time on today's date, so it can already be past; the number of seconds logged
        // below is then negative.
        n.fireDate = GetPushTime(time);
        n.timeZone = ZoneName();
        n.alertBody = content;
        n.soundName = platform::UILocalNotificationDefaultSoundName;
        n.applicationIconBadgeNumber = 1;
        n.repeatInterval = RepeatUnit(loop);
        platform::Value info = platform::Value::Dictionary();
        info.set("key", "name");
        n.userInfo = info;
        char seconds[64];
        std::snprintf(seconds, sizeof seconds, "%f", n.fireDate - Now());
        platform::NSLog("push time: " + stringFromDate(n.fireDate) + ", " + seconds);
        app.scheduleLocalNotification(n);
    }
}

void PushService::PushOnceType(const platform::Value& entries) {
    auto& app = platform::UIApplication::sharedApplication();
    for (const auto& e : entries.items()) {
        std::string content = Text(e.get("content"));
        // One notification per count, each with its own text: for 3, "(day)" becomes "3" and the
        // reminder fires 259200 seconds from now. No repeat unit is set here, unlike in
        // PushPeriodType.
        for (const auto& count : e.get("time").items()) {
            std::string countText = count.Description();
            platform::UILocalNotification n;
            n.alertBody = content;
            ReplaceAll(n.alertBody, "(day)", countText);
            // 64-bit product: a large count cannot wrap into the past.
            n.fireDate = Now() + double(count.integerValue()) * 86400.0;
            n.soundName = platform::UILocalNotificationDefaultSoundName;
            n.applicationIconBadgeNumber = 1;
            char seconds[64];
            std::snprintf(seconds, sizeof seconds, "%f", n.fireDate - Now());
            platform::NSLog(countText + ", " + stringFromDate(n.fireDate) + ", " + seconds + ", " + n.alertBody);
            app.scheduleLocalNotification(n);
        }
    }
}

bool PushService::IsAlreadyPush() {
    for (const auto& n : platform::UIApplication::sharedApplication().scheduledLocalNotifications())
        platform::NSLog("scheduled: " + stringFromDate(n.fireDate) + " " + n.alertBody);
    return false;
}

}  // namespace native
