// The account service's crash reporter: sends the crash text as the error
// statistic, keeps the main thread's queue turning until the report is
// answered (or fails, at the latest after the HTTP time-out), then lets the
// crash go on: a signal turned into an exception is raised again with its
// own number, any other exception is thrown again. Nothing in the client
// installs it; it is offered to the host application.
#pragma once

#include <string>
#include <vector>

#include "platform/Exception.h"
#include "platform/View.h"

namespace native {

class QelnUncaughtExceptionHandler : public platform::UIAlertViewDelegate {
public:
    static constexpr const char* kSignalExceptionName = "QelnUncaughtExceptionHandlerSignalExceptionName";
    static constexpr const char* kSignalKey = "QelnUncaughtExceptionHandlerSignalKey";
    static constexpr const char* kAddressesKey = "QelnUncaughtExceptionHandlerAddressesKey";

    // Frames 4 to 8 of the current call stack.
    static std::vector<std::string> backtrace();
    // The text the report sends: "\n<reason>\n<addresses>".
    static std::string CrashText(const platform::NSException& exception);

    [[noreturn]] void handleException(const platform::NSException& exception);
    void validateAndSaveCriticalApplicationData() {}
    void alertView(platform::UIAlertView& alert, int buttonIndex) override;

    bool dismissed = false;
};

}  // namespace native
