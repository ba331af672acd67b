// Local notifications and badge, the URL opener, reachability, alerts,
// overlays and device values.
#include "engine/core/Application.h"

#include <filesystem>
#include <fstream>
#include <regex>

#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "platform/AppController.h"
#include "platform/NotificationCenter.h"
#include "platform/Paths.h"
#include "platform/PropertyList.h"

using namespace platform;

// ResetForTesting drops the state in memory, so what the second half finds must have come from the
// sandbox's files. The reference app is used across the reset, which therefore has to keep the
// object itself in place.
TEST(LocalNotifications, AreKeptInTheSandboxAcrossARestart) {
    platform::test::Sandbox sandbox;
    auto& app = UIApplication::sharedApplication();
    UILocalNotification n;
    n.fireDate = 1767323045.5;
    n.alertBody = "午间体力";
    n.repeatInterval = CalendarUnitDay;
    n.timeZone = "GMT+08:00";
    Value info = Value::Dictionary();
    info.set("key", "name");
    n.userInfo = info;
    app.scheduleLocalNotification(n);
    app.setApplicationIconBadgeNumber(3);
    UIApplication::ResetForTesting();
    auto list = app.scheduledLocalNotifications();
    // The elements are indexed below, so a list of another size has to stop the test here.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].alertBody, "午间体力");
    EXPECT_EQ(list[0].repeatInterval, CalendarUnitDay);
    EXPECT_EQ(list[0].userInfo.get("key").stringValue(), "name");
    EXPECT_EQ(app.applicationIconBadgeNumber(), 3);
    app.cancelAllLocalNotifications();
    // A second reset shows that cancelling is stored too: had it changed memory alone, the
    // notification would come back.
    UIApplication::ResetForTesting();
    EXPECT_TRUE(app.scheduledLocalNotifications().empty());
}

TEST(LocalNotifications, ADamagedFileIsSetAsideAndTheScheduleStartsEmpty) {
    platform::test::Sandbox sandbox;
    platform::test::LogCapture log;
    auto& app = UIApplication::sharedApplication();
    const auto file = platform::Paths::Library() / "LocalNotifications.plist";
    // A new sandbox may not have this folder yet, and an output stream doesn't create folders.
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream is closed at the end of the statement, so the broken text is on disk
    // before the reset makes the application read again.
    std::ofstream(file, std::ios::trunc) << "<plist><dict><key>badge";
    UIApplication::ResetForTesting();
    EXPECT_TRUE(app.scheduledLocalNotifications().empty());
    EXPECT_EQ(app.applicationIconBadgeNumber(), 0);
    const auto kept = platform::test::SetAsideCopies(file);
    ASSERT_EQ(kept.size(), 1u);
    // The damaged bytes must be kept unchanged, so that setting the file aside loses nothing of
    // it.
    EXPECT_EQ(kept[0].second, "<plist><dict><key>badge");
    EXPECT_TRUE(
        log.Contains("UIApplication: unreadable notification file, kept as LocalNotifications.plist.unreadable-"));
}

namespace {

// A controller that writes down what the application tells it.
struct RecordingController : UnityAppController {
    void applicationDidEnterBackground(UIApplication&) override { heard.push_back("background"); }
    void applicationWillEnterForeground(UIApplication&) override { heard.push_back("foreground"); }
    void didReceiveLocalNotification(UIApplication&, const UILocalNotification& n) override {
        heard.push_back(n.alertBody);
    }
    // State changes and notifications go into one list, so a test can check the order between the
    // two kinds.
    std::vector<std::string> heard;
};

// The default badge is 1, so a notification given another number can be told apart by the icon's
// badge alone.
UILocalNotification Notice(std::string body, double fireDate, int repeat = CalendarUnitNone, int badge = 1) {
    UILocalNotification n;
    n.alertBody = std::move(body);
    n.fireDate = fireDate;
    n.repeatInterval = repeat;
    n.applicationIconBadgeNumber = badge;
    return n;
}

}  // namespace

// Moves a pinned clock past the fire times and calls the delivery by hand, so nothing depends on
// real waiting.
TEST(ApplicationState, TheEnginesBackgroundStateAndDueNotificationsReachTheController) {
    platform::test::Sandbox sandbox;
    auto& app = UIApplication::sharedApplication();
    RecordingController controller;
    // The application is given the address of a local, so the delegate is cleared again before the
    // controller goes out of scope.
    app.setDelegate(&controller);
    const double t0 = 1767225600;  // 2026-01-01 00:00 UTC
    // The clock counts milliseconds while fire dates are in seconds, hence the factor of 1000.
    engine::Clock::SetNow(int64_t(t0 * 1000));
    app.scheduleLocalNotification(Notice("once", t0 + 10));
    app.scheduleLocalNotification(Notice("daily", t0 + 5, CalendarUnitDay));
    app.scheduleLocalNotification(Notice("weekly", t0 + 8, CalendarUnitWeekday));
    app.scheduleLocalNotification(Notice("later", t0 + 1000, CalendarUnitNone, 3));

    // In the foreground the due ones are handed over at once; a repeating one
    // comes back for its next time, the others leave the schedule.
    app.DeliverDueLocalNotifications();
    // At t0 the earliest fire date is still five seconds away.
    EXPECT_TRUE(controller.heard.empty());
    engine::Clock::SetNow(int64_t((t0 + 20) * 1000));
    app.DeliverDueLocalNotifications();
    // The order is that of scheduling, not of the fire dates: "once" at t0 + 10 comes before
    // "daily" at t0 + 5.
    EXPECT_EQ(controller.heard, (std::vector<std::string>{"once", "daily", "weekly"}));
    auto scheduled = app.scheduledLocalNotifications();
    // Of the four, "once" has left, and the two repeating ones stay with new dates next to
    // "later".
    ASSERT_EQ(scheduled.size(), 3u);
    EXPECT_EQ(scheduled[0].alertBody, "daily");
    EXPECT_EQ(scheduled[0].fireDate, t0 + 5 + 86400);
    // The weekday interval moves the date on by a whole week: t0 + 8 becomes t0 + 604808.
    EXPECT_EQ(scheduled[1].fireDate, t0 + 8 + 7 * 86400);
    EXPECT_EQ(scheduled[2].alertBody, "later");

    // In the background a due one sets the icon's badge and reaches the
    // controller when the application comes back; the state is told once.
    controller.heard.clear();
    engine::Application::SetInBackground(true);
    // The second call changes nothing, so the controller must not hear "background" twice.
    engine::Application::SetInBackground(true);
    EXPECT_EQ(app.applicationState(), UIApplicationState::Background);
    // "later" was due at t0 + 1000. The repeating ones have moved on by a day or more and stay out
    // of this round.
    engine::Clock::SetNow(int64_t((t0 + 2000) * 1000));
    app.DeliverDueLocalNotifications();
    EXPECT_EQ(controller.heard, (std::vector<std::string>{"background"}));
    // 3 is the badge of "later", so the icon shows that it was handled although the controller
    // hasn't heard of it yet.
    EXPECT_EQ(app.applicationIconBadgeNumber(), 3);
    engine::Application::SetInBackground(false);
    // The controller hears of the return to the foreground first and gets the held-back
    // notification after it.
    EXPECT_EQ(controller.heard, (std::vector<std::string>{"background", "foreground", "later"}));
    EXPECT_EQ(app.applicationState(), UIApplicationState::Active);

    // Without a controller nothing is told.
    app.setDelegate(nullptr);
    engine::Application::SetInBackground(true);
    engine::Application::SetInBackground(false);
    // Still the three entries from before: a change of state with no delegate set must neither
    // reach the old controller nor fail.
    EXPECT_EQ(controller.heard.size(), 3u);
    UIApplication::ResetForTesting();
}

TEST(UrlOpener, RecordsEveryRequestAndOpensNothingHeadless) {
    platform::test::Sandbox sandbox;
    platform::test::LogCapture log;
    auto& app = UIApplication::sharedApplication();
    // Stops the test if a window counts as shown, because the first address is well formed and
    // might then really be opened.
    ASSERT_FALSE(UIApplication::WindowShown());
    EXPECT_FALSE(app.openURL("https://apps.example/app?id=1"));
    EXPECT_FALSE(app.openURL("itms-services://?action=download-manifest&url=x"));
    EXPECT_FALSE(app.openURL("file:///bin/sh"));
    // The list records what was asked for, so addresses with a refused scheme are in it too.
    EXPECT_EQ(app.openedURLs().size(), 3u);
    EXPECT_TRUE(log.Contains("openURL: https://apps.example/app"));
    // The log line has the address up to the query; what follows the question mark is left out.
    EXPECT_FALSE(log.Contains("id=1"));
    EXPECT_TRUE(log.Contains("not an http or https address"));
}

TEST(UrlOpener, RefusesOtherSchemesAndAddressesWithSpacesEvenWithAWindow) {
    platform::test::Sandbox sandbox;
    auto& app = UIApplication::sharedApplication();
    // With a window set, a false result can't come from running headless, so the refusals below
    // are due to the address itself.
    UIApplication::SetWindowShown(true);
    // Refused before any opener runs.
    EXPECT_FALSE(app.openURL("itms-services://?action=download-manifest"));
    EXPECT_FALSE(app.openURL("javascript:alert(1)"));
    EXPECT_FALSE(app.openURL("http://a b/"));
    EXPECT_FALSE(app.openURL("http://a\n/"));
    // The flag is shared by the process, so it's put back for the tests that expect to run
    // headless.
    UIApplication::SetWindowShown(false);
}

TEST(Reachability, PostsOnlyWhenTheStatusChanges) {
    platform::test::Sandbox sandbox;
    // Set before the monitor exists, so that status 1 is where it starts from and starting the
    // notifier isn't a change.
    Reachability::SetSimulatedStatus(1);
    auto monitor = Reachability::reachabilityWithHostName("probe.example");
    int posts = 0;
    // The callback refers to posts and monitor on this stack, so the observer has to be removed
    // before the test returns.
    auto id = NotificationCenter::defaultCenter().addObserver(Reachability::kReachabilityChangedNotification,
                                                              [&](const Notification& n) {
                                                                  EXPECT_EQ(n.object, monitor.get());
                                                                  ++posts;
                                                              });
    monitor->startNotifier();
    // Runs the main thread's work for a short while, so a wrongly sent post would have time to
    // arrive and be counted.
    MainThread::RunFor(0.05);
    EXPECT_EQ(posts, 0);
    Reachability::SetSimulatedStatus(0);
    MainThread::RunFor(0.05);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(monitor->currentReachabilityStatus(), 0);
    Reachability::SetSimulatedStatus(0);
    MainThread::RunFor(0.05);
    // Setting 0 over 0 is no change, so the count stays at 1.
    EXPECT_EQ(posts, 1);
    monitor.reset();  // a released monitor posts nothing more
    // This is a real change from 0 to 1, so a monitor still at work after its release would raise
    // the count.
    Reachability::SetSimulatedStatus(1);
    MainThread::RunFor(0.05);
    EXPECT_EQ(posts, 1);
    NotificationCenter::defaultCenter().removeObserver(id);
}

TEST(Alerts, ATappedButtonDismissesTheAlertAndTellsItsDelegate) {
    platform::test::Sandbox sandbox;
    struct Delegate : UIAlertViewDelegate {
        std::vector<int> taps;
        // The index counts over the button titles as listed below: 0 is the button passed on its
        // own, and 1 is the first of the extra ones.
        void alertView(UIAlertView&, int index) override { taps.push_back(index); }
    } delegate;
    auto alert = UIAlertView::initWithTitle("提示", "message", &delegate, "确定", {"other"});
    alert->show();
    ASSERT_EQ(UIAlertView::VisibleAlerts().size(), 1u);
    EXPECT_EQ(UIAlertView::VisibleAlerts()[0]->buttonTitles, (std::vector<std::string>{"确定", "other"}));
    alert->clickButton(5);  // no such button
    // An index without a button is ignored altogether: the delegate isn't told, and the alert
    // stays up for the real tap.
    EXPECT_TRUE(delegate.taps.empty());
    alert->clickButton(0);
    EXPECT_EQ(delegate.taps, (std::vector<int>{0}));
    EXPECT_TRUE(UIAlertView::VisibleAlerts().empty());
}

TEST(Overlay, HidesItselfAfterTheDelayAndLeavesItsView) {
    platform::test::Sandbox sandbox;
    auto root = std::make_shared<UIView>(CGRect{0, 0, 100, 100});
    auto hud = ProgressHUD::initWithView(root.get());
    root->addSubview(hud);
    hud->labelText = "注销成功";
    hud->removeFromSuperViewOnHide = true;
    hud->show(true);
    hud->hide(true, 0.05);
    // hide with a delay returns at once, so the overlay has to be visible still; it goes when the
    // main thread's work runs.
    EXPECT_TRUE(hud->isShown());
    // Returns as soon as the overlay is gone; the two seconds are an upper limit, not a wait.
    ASSERT_TRUE(MainThread::RunUntil([&] { return !hud->isShown(); }, 2));
    EXPECT_TRUE(root->subviews().empty());
    // The label stays on record after the overlay has gone, so a test can check a message that was
    // shown briefly.
    EXPECT_EQ(ProgressHUD::ShownLabels(), (std::vector<std::string>{"注销成功"}));
}

TEST(Views, RemovingAViewFromItsParentKeepsItUsable) {
    auto root = std::make_shared<UIView>();
    auto a = std::make_shared<UIView>();
    auto b = std::make_shared<UIView>();
    root->addSubview(a);
    root->addSubview(b);
    // A view has one parent at a time, so adding a to b takes it out of root, which is left with b
    // alone.
    b->addSubview(a);  // moves
    EXPECT_EQ(root->subviews().size(), 1u);
    EXPECT_EQ(a->superview(), b.get());
    std::weak_ptr<UIView> weakB = b;
    // Gives up the test's own reference, which leaves root as the owner of b. The lock below
    // succeeds just because a parent keeps its subviews alive.
    b.reset();
    b = weakB.lock();
    ASSERT_TRUE(b);
    // The pointer taken back above keeps b alive here. Without it, leaving the parent would drop
    // the last owner, and the check after this would read a destroyed view.
    b->removeFromSuperview();
    EXPECT_EQ(b->superview(), nullptr);
    EXPECT_TRUE(root->subviews().empty());
}

TEST(Device, IdentifiersAreStableAcrossCallsAndRuns) {
    platform::test::Sandbox sandbox;
    std::string ad = Device::advertisingIdentifier();
    std::string dev = Device::deviceIdentifier();
    // The fixed 4 and the set 89AB are the version and variant digits of a random UUID. Its
    // letters are upper case, while the device identifier is 40 lower-case hex digits.
    EXPECT_TRUE(std::regex_match(ad, std::regex("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}")))
        << ad;
    EXPECT_TRUE(std::regex_match(dev, std::regex("[0-9a-f]{40}"))) << dev;
    // The restart clears the memory and keeps the files, so equal values afterwards must have been
    // read from disk.
    platform::test::SimulatePlatformRestart();
    EXPECT_EQ(Device::advertisingIdentifier(), ad);
    EXPECT_EQ(Device::deviceIdentifier(), dev);
    EXPECT_NE(Device::NewUUID(), Device::NewUUID());
}

// A damaged identifiers file is set aside with a log line and the
// identifiers come from the copy beside it (and the other way round): the
// device keeps its identifiers, so quick login finds the same guest.
TEST(Device, ADamagedIdentifiersFileIsSetAsideAndTheIdentifiersKept) {
    platform::test::Sandbox sandbox;
    platform::test::LogCapture log;
    // The first calls create the identifiers and both files; the damage below needs something to
    // damage.
    const std::string ad = Device::advertisingIdentifier(), dev = Device::deviceIdentifier();
    const auto folder = Paths::Library() / "Device";
    const auto file = folder / "identifiers.plist", copy = folder / "identifiers-copy.plist";
    // The cases run in turn on the same two files. Each relies on the case before having ended
    // with both files repaired, since a file damaged earlier would leave no good source.
    const struct Case {
        const char* what;
        std::filesystem::path damaged;
        const char* bytes;  // null: the file is removed
    } cases[] = {
        {"the file cut short", file, "<plist><dict><key>deviceIdentifier"},
        {"the file not a property list", file, "not a property list"},
        {"the file a list, not a dictionary", file, "<plist><array/></plist>"},
        {"the file's identifier a number", file,
         "<plist><dict><key>deviceIdentifier</key><integer>5</integer></dict></plist>"},
        {"the file removed", file, nullptr},
        {"the copy cut short", copy, "<plist><dict>"},
        {"the copy removed", copy, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.bytes)
            std::ofstream(c.damaged, std::ios::trunc | std::ios::binary) << c.bytes;
        else
            std::filesystem::remove(c.damaged);
        // Forgets what is held in memory, so the identifiers below have to come from the undamaged
        // file.
        platform::test::SimulatePlatformRestart();
        EXPECT_EQ(Device::deviceIdentifier(), dev);
        EXPECT_EQ(Device::advertisingIdentifier(), ad);
        // Both copies are whole again.
        for (const auto& f : {file, copy}) {
            auto v = PropertyList::ReadFile(f);
            // A bare value isn't enough: the file must parse and hold a dictionary before the
            // identifier is looked up in it.
            ASSERT_TRUE(v && v->isDictionary()) << f;
            EXPECT_EQ(v->getString("deviceIdentifier"), dev);
        }
    }
    // Four cases write damaged bytes to the main file, one to the copy. Removed files leave
    // nothing to set aside, so they don't count.
    EXPECT_EQ(platform::test::SetAsideCopies(file).size(), 4u);
    EXPECT_EQ(platform::test::SetAsideCopies(copy).size(), 1u);
    EXPECT_TRUE(log.Contains("Device: unreadable identifiers file, kept as identifiers.plist.unreadable-"))
        << log.LineWith("Device:");
    EXPECT_TRUE(log.Contains("Device: unreadable identifiers file, kept as identifiers-copy.plist.unreadable-"));

    // With both copies damaged the identifiers are new, and the damaged
    // files are kept.
    std::ofstream(file, std::ios::trunc) << "x";
    std::ofstream(copy, std::ios::trunc) << "y";
    // No restart lies between the damage and this call, so the new value shows that the files are
    // read again and not answered from memory.
    const std::string fresh = Device::deviceIdentifier();
    EXPECT_NE(fresh, dev);
    // One more than before for each file: 4 + 1 and 1 + 1.
    EXPECT_EQ(platform::test::SetAsideCopies(file).size(), 5u);
    EXPECT_EQ(platform::test::SetAsideCopies(copy).size(), 2u);
    // So with both copies holding a number for the identifier.
    for (const auto& f : {file, copy})
        std::ofstream(f, std::ios::trunc)
            << "<plist><dict><key>deviceIdentifier</key><integer>7</integer></dict></plist>";
    platform::test::SimulatePlatformRestart();
    // These files are well-formed property lists, but a number isn't accepted as an identifier.
    // With no good copy left, a new one is made, and both files are set aside once more.
    EXPECT_NE(Device::deviceIdentifier(), fresh);
    EXPECT_EQ(platform::test::SetAsideCopies(file).size(), 6u);
    EXPECT_EQ(platform::test::SetAsideCopies(copy).size(), 3u);
}

TEST(Device, ReportsMachineSystemAndMemory) {
    EXPECT_FALSE(Device::machine().empty());
    EXPECT_FALSE(Device::systemVersion().empty());
    auto vm = Device::vmStatistics();
    ASSERT_TRUE(vm);
    EXPECT_GT(vm->pageSize, 0u);
    auto addresses = Device::interfaceAddresses();
    // The result is dereferenced in the loop below, so a failed query has to end the test here.
    ASSERT_TRUE(addresses);
    bool loopback = false;
    // The other addresses depend on the machine; the loopback one is what a test can expect to
    // find.
    for (const auto& a : *addresses) loopback = loopback || a.address == "127.0.0.1";
    EXPECT_TRUE(loopback);
}
