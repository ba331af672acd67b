// The crash handlers: the delegate's log-and-exit handler and the account
// service's reporter.
#include <csignal>
#include <thread>

#include <gtest/gtest.h>

#include "NativeTestSupport.h"
#include "native/QelnUncaughtExceptionHandler.h"

using native::QelnUncaughtExceptionHandler;

// The exception has to leave a thread's function uncaught to reach the handler, and that ends the
// process. The check therefore runs in a child process, which is judged by its exit status and its
// error output.
TEST(CrashHandlerDeathTest, AnUncaughtExceptionIsLoggedAndEndsTheProcessWithANonZeroStatus) {
    // The threadsafe style starts the test binary afresh for the child instead of only forking.
    // That suits a body that starts threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Echo is turned on inside the child because the pattern is matched against what the child
    // writes to stderr.
    EXPECT_EXIT(
        {
            engine::Debug::SetEcho(true);
            platform::NSSetUncaughtExceptionHandler(&native::CommonAppDelegate::UncaughtExceptionHandler);
            // Nobody catches it: thrown on a thread of its own.
            std::thread([] { throw platform::NSException("NSRangeException", "index 3 beyond bounds"); }).join();
        },
        ::testing::ExitedWithCode(native::CommonAppDelegate::kCrashExitStatus),
        "exception type : NSRangeException \n crash reason : index 3 beyond bounds \n call stack info : ");
    // A zero status would make a crash look like a normal exit to whoever started the process.
    EXPECT_NE(native::CommonAppDelegate::kCrashExitStatus, 0);
}

TEST(CrashHandlerDeathTest, AStandardExceptionReachesTheHandlerWithItsTypeAsName) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A standard exception has no name field of its own, so the log must show the readable type,
    // and what() serves as the reason.
    EXPECT_EXIT(
        {
            engine::Debug::SetEcho(true);
            platform::NSSetUncaughtExceptionHandler(&native::CommonAppDelegate::UncaughtExceptionHandler);
            std::thread([] { throw std::out_of_range("vector index"); }).join();
        },
        ::testing::ExitedWithCode(native::CommonAppDelegate::kCrashExitStatus),
        "exception type : std::out_of_range \n crash reason : vector index");
}

TEST(CrashReporterDeathTest, AConvertedSignalIsRaisedAgainWithItsOwnNumberAfterTheReport) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Death by SIGPIPE is required, so an ordinary exit with any status fails the test. The empty
    // pattern accepts whatever was printed before.
    EXPECT_EXIT(
        {
            native::test::NativeSandbox sandbox;  // the report fails at once: nothing listens
            platform::Value info = platform::Value::Dictionary();
            info.set(QelnUncaughtExceptionHandler::kSignalKey, SIGPIPE);
            info.set(QelnUncaughtExceptionHandler::kAddressesKey, platform::Value::Array());
            QelnUncaughtExceptionHandler handler;
            handler.handleException(
                platform::NSException(QelnUncaughtExceptionHandler::kSignalExceptionName, "signal", info));
        },
        ::testing::KilledBySignal(SIGPIPE), "");
}

TEST(CrashReporterDeathTest, AnyOtherExceptionIsThrownAgainAfterTheReport) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            native::test::NativeSandbox sandbox;
            engine::Debug::SetEcho(true);
            QelnUncaughtExceptionHandler handler;
            try {
                // The report fails first with -30001 and the exception comes out afterwards; the
                // pattern below demands that order and allows line breaks between the two.
                handler.handleException(platform::NSException("NSGenericException", "bad state"));
            } catch (const platform::NSException& e) {
                std::fprintf(stderr, "rethrown: %s\n", e.reason.c_str());
                // Status 3 is reached only through the catch. If handleException returned
                // normally, the block would run to its end and the death test would fail.
                std::_Exit(3);
            }
        },
        ::testing::ExitedWithCode(3), "error:-30001(.|\n)*rethrown: bad state");
}

TEST(CrashReporter, TheReportTextIsTheReasonAndTheAddresses) {
    platform::Value info = platform::Value::Dictionary();
    platform::Value addresses = platform::Value::Array();
    addresses.push_back("0x1 main");
    info.set(QelnUncaughtExceptionHandler::kAddressesKey, addresses);
    // The name "n" is left out of the text: it is a line break, the reason, another line break and
    // the addresses as a JSON array.
    EXPECT_EQ(QelnUncaughtExceptionHandler::CrashText(platform::NSException("n", "why", info)),
              "\nwhy\n[\"0x1 main\"]");
    // Only an upper limit is checked, since the number of frames depends on the build and the
    // platform.
    EXPECT_LE(QelnUncaughtExceptionHandler::backtrace().size(), 5u);
}
