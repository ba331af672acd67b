#include "native/QelnUncaughtExceptionHandler.h"

#include <csignal>
#include <thread>

#include "native/QelnSdk.h"
#include "platform/Log.h"
#include "platform/MainThread.h"

namespace native {

std::vector<std::string> QelnUncaughtExceptionHandler::backtrace() {
    auto frames = platform::CallStackSymbols(128);
    std::vector<std::string> out;
    for (size_t i = 4; i < frames.size() && i < 9; ++i) out.push_back(frames[i]);
    return out;
}

std::string QelnUncaughtExceptionHandler::CrashText(const platform::NSException& exception) {
    return "\n" + exception.reason + "\n" + exception.userInfo.get(kAddressesKey).Description();
}

void QelnUncaughtExceptionHandler::alertView(platform::UIAlertView&, int buttonIndex) {
    if (buttonIndex == 0) dismissed = true;
}

void QelnUncaughtExceptionHandler::handleException(const platform::NSException& exception) {
    validateAndSaveCriticalApplicationData();
    QelnSdk::error(
        CrashText(exception),
        [this](const platform::Value& ok) {
            dismissed = true;
            platform::NSLog("error:" + ok.Description());
        },
        [this](int32_t code) {
            platform::NSLog("error:" + std::to_string(code));
            dismissed = true;
        });
    while (!dismissed) {
        platform::MainThread::Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    platform::NSSetUncaughtExceptionHandler(nullptr);
    for (int sig : {SIGABRT, SIGILL, SIGSEGV, SIGFPE, SIGBUS, SIGPIPE}) std::signal(sig, SIG_DFL);
    if (exception.name == kSignalExceptionName) {
        std::raise(exception.userInfo.get(kSignalKey).intValue());
        std::_Exit(128 + exception.userInfo.get(kSignalKey).intValue());  // a signal that does not end the process
    }
    throw exception;
}

}  // namespace native
