// The platform's exception object and the process-wide handler for
// exceptions nobody caught. NSSetUncaughtExceptionHandler installs the
// terminate hook: an exception that leaves the program's code reaches the
// handler as an NSException (a standard exception gives its type as the
// name and what() as the reason), then the process aborts unless the
// handler ended it.
#pragma once

#include <exception>
#include <string>
#include <vector>

#include "platform/Value.h"

namespace platform {

class NSException : public std::exception {
public:
    NSException() = default;
    NSException(std::string name, std::string reason, Value userInfo = {});
    static NSException exceptionWithName(std::string name, std::string reason, Value userInfo = {});
    // Throws a copy carrying the current call stack.
    [[noreturn]] void raise() const;
    const char* what() const noexcept override { return reason.c_str(); }

    std::string name;
    std::string reason;
    Value userInfo;
    std::vector<std::string> callStackSymbols;
};

using NSUncaughtExceptionHandler = void (*)(const NSException&);

void NSSetUncaughtExceptionHandler(NSUncaughtExceptionHandler handler);
NSUncaughtExceptionHandler NSGetUncaughtExceptionHandler();

// The current call stack, at most `maxFrames` frames, one text per frame.
std::vector<std::string> CallStackSymbols(int maxFrames = 128);

}  // namespace platform
