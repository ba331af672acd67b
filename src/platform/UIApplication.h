// The application object of the phone OS: icon badge, local notifications
// (kept in "Library/LocalNotifications.plist" of the sandbox), the remote
// notification registration, the URL opener and the push-notification
// client.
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
