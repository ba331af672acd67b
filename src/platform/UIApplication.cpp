/*
 * Keeps the application's badge, notification schedule and foreground state, passes due
 * notifications to the delegate, and records what the push client is told. The methods of
 * UIApplication work on one shared AppState, while PushClient has a separate record with its own
 * lock. The badge and the schedule are read from the sandbox on first use, and the whole file is
 * rewritten after a change to them. The delegate, the state, the held notifications and the timer
 * rely on the main thread instead of the mutex, and delegate callbacks run with the mutex
 * released.
 */
#include "platform/UIApplication.h"

#include <atomic>
#include <cctype>
#include <mutex>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "platform/AppController.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/Paths.h"
#include "platform/PropertyList.h"

// POSIX leaves this declaration to the program; LaunchOpener passes it on so that the opener
// inherits the environment.
extern char** environ;

namespace platform {

namespace {

struct AppState {
    // Guards the fields from loaded to opened; the two atomics after them are accessed without it.
    std::mutex mutex;
    bool loaded = false;
    int badge = 0;
    std::vector<UILocalNotification> scheduled;
    bool remoteRegistered = false;
    std::vector<std::string> opened;
    std::atomic<bool> windowShown{false};
    std::atomic<int> statusBarStyle{0};
    // Main thread only.
    UnityAppController* delegate = nullptr;
    UIApplicationState state = UIApplicationState::Active;
    std::vector<UILocalNotification> heldForForeground;
    // 0 while no repeating check is set.
    uint64_t checkTimer = 0;
    // 0 until the first non-null delegate; kept from then on, so that the listener is registered
    // once.
    int backgroundListener = 0;
};

AppState& A() {
    // Allocated once and never freed, so it still exists while static objects are destroyed at
    // exit.
    static AppState* a = new AppState();
    return *a;
}

std::filesystem::path StateFile() { return Paths::Library() / "LocalNotifications.plist"; }

Value ToValue(const UILocalNotification& n) {
    Value v = Value::Dictionary();
    v.set("fireDate", Value::Date(n.fireDate));
    v.set("timeZone", n.timeZone);
    v.set("alertBody", n.alertBody);
    v.set("soundName", n.soundName);
    v.set("applicationIconBadgeNumber", n.applicationIconBadgeNumber);
    v.set("repeatInterval", n.repeatInterval);
    // A null userInfo is left out; FromValue gets null again for the missing key, so the round
    // trip keeps it.
    if (!n.userInfo.isNull()) v.set("userInfo", n.userInfo);
    return v;
}

UILocalNotification FromValue(const Value& v) {
    UILocalNotification n;
    n.fireDate = v.get("fireDate").dateValue();
    n.timeZone = v.get("timeZone").stringValue();
    n.alertBody = v.get("alertBody").stringValue();
    n.soundName = v.get("soundName").stringValue();
    n.applicationIconBadgeNumber = v.get("applicationIconBadgeNumber").intValue();
    n.repeatInterval = v.get("repeatInterval").intValue();
    n.userInfo = v.get("userInfo");
    return n;
}

// Caller holds the mutex, as for Save.
void Load(AppState& a) {
    if (a.loaded) return;
    // Set before reading, so a missing or unreadable file is not tried again on every call.
    a.loaded = true;
    a.badge = 0;
    a.scheduled.clear();
    std::error_code ec;
    if (!std::filesystem::exists(StateFile(), ec)) return;
    auto v = PropertyList::ReadFile(StateFile());
    if (!v || !v->isDictionary()) {
        // Kept aside as the other stored files are; the schedule starts empty.
        PropertyList::SetAsideUnreadable(StateFile(), "UIApplication", "notification file");
        return;
    }
    a.badge = v->get("badge").intValue();
    for (const auto& item : v->get("scheduled").items()) a.scheduled.push_back(FromValue(item));
}

void Save(AppState& a) {
    Value v = Value::Dictionary();
    v.set("badge", a.badge);
    Value list = Value::Array();
    for (const auto& n : a.scheduled) list.push_back(ToValue(n));
    v.set("scheduled", std::move(list));
    std::string error;
    // A failed write is only logged: memory keeps the change, and the next Save writes the full
    // state again.
    if (!PropertyList::WriteFile(StateFile(), v, &error)) NSLog("UIApplication: cannot keep notifications: " + error);
}

double NowSeconds() { return double(engine::Clock::NowUnixMs()) / 1000.0; }

// The next time of a repeating notification after `now`: a day or a week
// later on the wall clock of its zone (the local one), so that a change of
// the zone's offset keeps its hour.
double NextFireDate(const UILocalNotification& n, double now) {
    const double step = n.repeatInterval == CalendarUnitWeekday ? 7 * 86400.0 : 86400.0;
    double next = n.fireDate;
    // The zone's offset from UTC in seconds at time t.
    const auto offset = [](double t) { return engine::Clock::LocalOffsetMinutes(int64_t(t * 1000)) * 60.0; };
    // Steps over missed occurrences: a daily notification that is 2.5 days late moves on 3 days.
    // One due exactly at now also moves on, so the result is always later than now.
    while (next <= now) {
        double plain = next + step;
        // If the offset grows from 60 to 120 minutes in between, this gives plain + 3600 - 7200:
        // the next time is 23 hours away, at the same wall-clock hour.
        next = n.timeZone.empty() ? plain : plain + offset(next) - offset(plain);
    }
    return next;
}

bool HttpScheme(std::string_view url) {
    auto lower = [](std::string_view s) {
        std::string out(s);
        for (auto& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
        return out;
    };
    std::string head = lower(url.substr(0, 8));
    return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

bool PlainAddress(std::string_view url) {
    // Unsigned, because as negative chars the bytes of UTF-8 text would compare below 0x20 and be
    // refused.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;  // no spaces or control characters
    return true;
}

// Hands the address to the desktop's opener as its only argument (no shell)
// and reaps the child in the background.
bool LaunchOpener(const std::string& url) {
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    pid_t pid = 0;
    // The result is an error number, so 0 means the child was started, not that the page was
    // opened.
    if (::posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) return false;
    // Without the wait the finished child would remain a zombie; waiting on a detached thread
    // keeps the caller from blocking. The pid is captured by value because this function returns
    // first.
    std::thread([pid] {
        int status = 0;
        ::waitpid(pid, &status, 0);
    }).detach();
    return true;
}

struct PushState {
    std::mutex mutex;
    PushClient::Record record;
};

PushState& Push() {
    static PushState* p = new PushState();
    return *p;
}

}  // namespace

UIApplication& UIApplication::sharedApplication() {
    static UIApplication* app = new UIApplication();
    return *app;
}

int UIApplication::applicationIconBadgeNumber() {
    std::lock_guard<std::mutex> lock(A().mutex);
    Load(A());
    return A().badge;
}

void UIApplication::setApplicationIconBadgeNumber(int n) {
    std::lock_guard<std::mutex> lock(A().mutex);
    Load(A());
    // A negative number is stored as 0.
    A().badge = n < 0 ? 0 : n;
    Save(A());
}

void UIApplication::scheduleLocalNotification(const UILocalNotification& n) {
    std::lock_guard<std::mutex> lock(A().mutex);
    Load(A());
    // Duplicates are kept, and each is delivered. A fire date already past is due at the next
    // check.
    A().scheduled.push_back(n);
    Save(A());
}

void UIApplication::cancelAllLocalNotifications() {
    std::lock_guard<std::mutex> lock(A().mutex);
    Load(A());
    A().scheduled.clear();
    Save(A());
}

std::vector<UILocalNotification> UIApplication::scheduledLocalNotifications() {
    std::lock_guard<std::mutex> lock(A().mutex);
    Load(A());
    return A().scheduled;
}

void UIApplication::registerForRemoteNotifications() {
    std::lock_guard<std::mutex> lock(A().mutex);
    // Held in memory only; Save does not write this flag.
    A().remoteRegistered = true;
}

void UIApplication::unregisterForRemoteNotifications() {
    std::lock_guard<std::mutex> lock(A().mutex);
    A().remoteRegistered = false;
}

bool UIApplication::isRegisteredForRemoteNotifications() {
    std::lock_guard<std::mutex> lock(A().mutex);
    return A().remoteRegistered;
}

bool UIApplication::openURL(std::string_view url) {
    std::string u(url);
    {
        std::lock_guard<std::mutex> lock(A().mutex);
        // Recorded before any check, so openedURLs also lists refused addresses. The lock ends
        // here, before the logging and the launch.
        A().opened.push_back(u);
    }
    NSLog("openURL: " + HttpClient::RedactUrl(u));
    if (!HttpScheme(u) || !PlainAddress(u)) {
        NSLog("openURL: not an http or https address, not opened");
        return false;
    }
    if (!WindowShown()) return false;  // headless: recorded only
    if (!LaunchOpener(u)) {
        NSLog("openURL: no desktop opener");
        return false;
    }
    return true;
}

std::vector<std::string> UIApplication::openedURLs() {
    std::lock_guard<std::mutex> lock(A().mutex);
    return A().opened;
}

int UIApplication::statusBarStyle() { return A().statusBarStyle; }
void UIApplication::setStatusBarStyle(int style) { A().statusBarStyle = style; }

void UIApplication::SetWindowShown(bool shown) { A().windowShown = shown; }
bool UIApplication::WindowShown() { return A().windowShown; }

void UIApplication::setDelegate(UnityAppController* delegate) {
    AppState& a = A();
    a.delegate = delegate;
    // The old timer goes first; otherwise replacing the delegate would leave two checks running,
    // and a null delegate would leave one.
    MainThread::Cancel(a.checkTimer);
    a.checkTimer = 0;
    if (!delegate) return;
    // The listener survives a null delegate, so the state stays current while nobody hears of it.
    if (!a.backgroundListener)
        a.backgroundListener = engine::Application::AddBackgroundListener([](bool inBackground) {
            auto& app = sharedApplication();
            if (inBackground)
                app.EnterBackground();
            else
                app.EnterForeground();
        });
    a.checkTimer = MainThread::Every(1.0, [] { sharedApplication().DeliverDueLocalNotifications(); });
}

UnityAppController* UIApplication::delegate() { return A().delegate; }
UIApplicationState UIApplication::applicationState() { return A().state; }

void UIApplication::EnterBackground() {
    AppState& a = A();
    if (a.state == UIApplicationState::Background) return;
    a.state = UIApplicationState::Background;
    NSLog("application: entered the background");
    if (a.delegate) a.delegate->applicationDidEnterBackground(*this);
}

void UIApplication::EnterForeground() {
    AppState& a = A();
    if (a.state == UIApplicationState::Active) return;
    a.state = UIApplicationState::Active;
    NSLog("application: entering the foreground");
    if (a.delegate) a.delegate->applicationWillEnterForeground(*this);
    // Taken out before the callbacks, so that a notification held again during one of them goes
    // into a fresh list and does not disturb this loop. The clear is needed because a moved-from
    // vector has unspecified contents.
    auto held = std::move(a.heldForForeground);
    a.heldForForeground.clear();
    // The delegate is tested each time because a callback may replace or clear it.
    for (const auto& n : held)
        if (a.delegate) a.delegate->didReceiveLocalNotification(*this, n);
}

// Works in two phases: the schedule is split and saved under the lock, then the due notifications
// are handed over without it. The mutex is not recursive, so a delegate that schedules another
// notification would otherwise deadlock.
void UIApplication::DeliverDueLocalNotifications() {
    // Read once, so that the split and the next repeat times use the same instant.
    const double now = NowSeconds();
    std::vector<UILocalNotification> due;
    {
        std::lock_guard<std::mutex> lock(A().mutex);
        Load(A());
        auto& scheduled = A().scheduled;
        std::vector<UILocalNotification> kept;
        for (auto& n : scheduled) {
            if (n.fireDate > now) {
                kept.push_back(n);
                continue;
            }
            due.push_back(n);
            if (n.repeatInterval == CalendarUnitDay || n.repeatInterval == CalendarUnitWeekday) {
                UILocalNotification again = n;
                // Based on the old fire date, not on now, so a late check does not shift the hour.
                again.fireDate = NextFireDate(n, now);
                kept.push_back(std::move(again));
            }
        }
        // Leaves the schedule untouched and avoids writing the file every second.
        if (due.empty()) return;
        scheduled = std::move(kept);
        // The last positive number in schedule order wins: 2, 0, 5 leaves the badge at 5. In the
        // foreground the badge is left alone.
        if (A().state == UIApplicationState::Background)
            for (const auto& n : due)
                if (n.applicationIconBadgeNumber > 0) A().badge = n.applicationIconBadgeNumber;
        Save(A());
    }
    AppState& a = A();
    for (const auto& n : due) {
        NSLog("local notification due: " + n.alertBody);
        // Tested for each notification, since an earlier callback may have changed the state.
        if (a.state == UIApplicationState::Background)
            a.heldForForeground.push_back(n);
        else if (a.delegate)
            a.delegate->didReceiveLocalNotification(*this, n);
    }
}

void UIApplication::ResetForTesting() {
    std::lock_guard<std::mutex> lock(A().mutex);
    // Makes the next Load read the file, which is not touched here. The delegate, its timer, the
    // listener, the window flag and the status bar style also stay as they are.
    A().loaded = false;
    A().badge = 0;
    A().scheduled.clear();
    A().remoteRegistered = false;
    A().opened.clear();
    A().state = UIApplicationState::Active;
    A().heldForForeground.clear();
}

void PushClient::registerForRemoteNotificationTypes(int types, const Value&) {
    std::lock_guard<std::mutex> lock(Push().mutex);
    Push().record.types = types;
}

void PushClient::setupWithOption(const Value&) {
    std::lock_guard<std::mutex> lock(Push().mutex);
    Push().record.setUp = true;
}

void PushClient::registerDeviceToken(const std::string& token) {
    std::lock_guard<std::mutex> lock(Push().mutex);
    Push().record.deviceToken = token;
}

void PushClient::handleRemoteNotification(const Value&) {
    std::lock_guard<std::mutex> lock(Push().mutex);
    ++Push().record.remoteNotifications;
}

PushClient::Record PushClient::State() {
    std::lock_guard<std::mutex> lock(Push().mutex);
    return Push().record;
}

void PushClient::ResetForTesting() {
    std::lock_guard<std::mutex> lock(Push().mutex);
    Push().record = {};
}

}  // namespace platform
