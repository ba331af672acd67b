/*
 * Gives exceptions a name, a reason and a call stack, and reports uncaught ones to a handler
 * before the process aborts. raise throws a copy that carries the stack; if nothing catches it,
 * Terminate turns whatever was thrown into an NSException and passes it to the handler set through
 * NSSetUncaughtExceptionHandler.
 */
#include "platform/Exception.h"

#include <atomic>
#include <cstdlib>
#include <typeinfo>

#include <cxxabi.h>
#include <execinfo.h>

namespace platform {

namespace {

std::atomic<NSUncaughtExceptionHandler>& Handler() {
    static auto* h = new std::atomic<NSUncaughtExceptionHandler>(nullptr);
    return *h;
}

std::string Demangle(const char* name) {
    int status = 0;
    char* out = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string s = status == 0 && out ? out : name;
    std::free(out);
    return s;
}

[[noreturn]] void Terminate() {
    NSUncaughtExceptionHandler handler = Handler().load();
    if (handler) {
        // Null when the process terminates without an active exception; the handler is then
        // skipped.
        if (std::exception_ptr e = std::current_exception()) {
            NSException ex;
            try {
                // An exception_ptr does not reveal its type, so it is rethrown and sorted by the
                // catch clauses.
                std::rethrow_exception(e);
            } catch (const NSException& n) {
                ex = n;
            } catch (const std::exception& s) {
                ex.name = Demangle(typeid(s).name());
                ex.reason = s.what();
            } catch (...) {
                ex.name = "UnknownException";
                ex.reason = "an exception of unknown type";
            }
            // A stack recorded by raise is kept, since it shows where the throw happened.
            if (ex.callStackSymbols.empty()) ex.callStackSymbols = CallStackSymbols();
            handler(ex);
        }
    }
    std::abort();
}

}  // namespace

NSException::NSException(std::string name, std::string reason, Value userInfo)
    : name(std::move(name)), reason(std::move(reason)), userInfo(std::move(userInfo)) {}

NSException NSException::exceptionWithName(std::string name, std::string reason, Value userInfo) {
    return NSException(std::move(name), std::move(reason), std::move(userInfo));
}

void NSException::raise() const {
    NSException copy = *this;
    if (copy.callStackSymbols.empty()) copy.callStackSymbols = CallStackSymbols();
    throw copy;
}

void NSSetUncaughtExceptionHandler(NSUncaughtExceptionHandler handler) {
    Handler() = handler;
    // Terminate is installed once; later calls only swap the handler it loads.
    static bool installed = false;
    if (!installed) {
        installed = true;
        std::set_terminate(&Terminate);
    }
}

NSUncaughtExceptionHandler NSGetUncaughtExceptionHandler() { return Handler().load(); }

std::vector<std::string> CallStackSymbols(int maxFrames) {
    if (maxFrames <= 0) return {};
    std::vector<void*> frames(static_cast<size_t>(maxFrames));
    int n = ::backtrace(frames.data(), maxFrames);
    std::vector<std::string> out;
    char** symbols = ::backtrace_symbols(frames.data(), n);
    // Without symbols each frame still yields a "?", so the frame count is kept.
    for (int i = 0; i < n; ++i) out.emplace_back(symbols ? symbols[i] : "?");
    std::free(symbols);
    return out;
}

}  // namespace platform
