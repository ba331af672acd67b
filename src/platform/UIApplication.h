// The application object of the phone OS: icon badge, local notifications
// (kept in "Library/LocalNotifications.plist" of the sandbox), the remote
// notification registration, the URL opener, the push-notification client,
// and the application's state, which it reports to its delegate (the
// application controller).
//
// State: the engine's window minimised or hidden puts the application into
// the background (engine::Application::isInBackground), restored or shown
// brings it back; the delegate hears applicationDidEnterBackground and
// applicationWillEnterForeground. Local notifications: once a second (on
// the main-thread queue, while a delegate is set) those whose fire date has
// come (engine::Clock) are delivered: in the foreground to the delegate's
// didReceiveLocalNotification at once; in the background the icon takes the
// notification's badge number and the delegate gets it when the
// application comes back, as when the player opens it. A repeating
// notification is scheduled again for its next time (a day, or a week for
// the weekday unit, later, on the wall clock); any other leaves the schedule.
//
// The URL opener records and logs every request. It opens only http and
// https addresses, only when a window is shown (never headless, so never in
// tests), and only by handing the address to the desktop's opener as one
// argument; it never downloads or runs anything itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Value.h"

namespace platform {

class UnityAppController;

enum class UIApplicationState { Active, Background };

// Repeat units as the calendar numbers them.
enum CalendarUnit : int { CalendarUnitNone = 0, CalendarUnitDay = 16, CalendarUnitWeekday = 512 };

struct UILocalNotification {
    double fireDate = 0;   // seconds since 1970
    std::string timeZone;  // empty: absolute time; else the zone whose wall clock it follows
    std::string alertBody;
    std::string soundName;
    int applicationIconBadgeNumber = 0;
    int repeatInterval = CalendarUnitNone;
    Value userInfo;  // null when not set
};

inline constexpr const char* UILocalNotificationDefaultSoundName = "UILocalNotificationDefaultSoundName";

class UIApplication {
public:
    static UIApplication& sharedApplication();

    int applicationIconBadgeNumber();
    void setApplicationIconBadgeNumber(int n);

    void scheduleLocalNotification(const UILocalNotification& n);
    void cancelAllLocalNotifications();
    std::vector<UILocalNotification> scheduledLocalNotifications();

    void registerForRemoteNotifications();
    void unregisterForRemoteNotifications();
    bool isRegisteredForRemoteNotifications();

    // See the header comment. True when the address was handed to the
    // desktop's opener.
    bool openURL(std::string_view url);
    std::vector<std::string> openedURLs();

    // The status bar's style (0 default, 1 light content).
    int statusBarStyle();
    void setStatusBarStyle(int style);

    // Whether a window is shown (the program sets it when it opens one).
    static void SetWindowShown(bool shown);
    static bool WindowShown();

    // The controller that hears the state and the notifications (not
    // owned; the launch sets it, null stops the reports).
    void setDelegate(UnityAppController* delegate);
    UnityAppController* delegate();
    UIApplicationState applicationState();
    // The application goes into the background or comes back (the engine's
    // background state calls these; a state it is in already does nothing).
    void EnterBackground();
    void EnterForeground();
    // Delivers the local notifications due now (see the header comment);
    // the once-a-second check calls it.
    void DeliverDueLocalNotifications();

    // Forgets what is held in memory; the next use reads the sandbox again
    // (a restart, for tests). The URL record is cleared.
    static void ResetForTesting();
};

// The push-notification client: it records what it is told (registration
// types and categories, launch options, device token, remote
// notifications); the stand-in has no push service behind it.
class PushClient {
public:
    static void registerForRemoteNotificationTypes(int types, const Value& categories);
    static void setupWithOption(const Value& launchOptions);
    static void registerDeviceToken(const std::string& token);
    static void handleRemoteNotification(const Value& notification);

    struct Record {
        int types = 0;
        bool setUp = false;
        std::string deviceToken;
        int remoteNotifications = 0;
    };
    static Record State();
    static void ResetForTesting();
};

}  // namespace platform
