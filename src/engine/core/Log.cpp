/*
 * Sends each log line to standard error and to a list of listeners, both governed by one
 * process-wide state behind a mutex. The logging calls end in Write, which copies the handlers
 * under the lock and runs them after letting it go. AddListener hands out the id that
 * RemoveListener later matches on.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, LogHandler>> listeners;
    int nextId = 1;
    bool echo = true;
};

// Built on first use, so logging already works from the static initialisers of other translation
// units.
LogState& LogData() {
    static LogState state;
    return state;
}

}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Log";
        case LogType::Exception:
            return "Exception";
    }
    // Reached only by a value outside the enum, such as one cast from an int.
    return "Log";
}

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }

void Debug::LogException(const std::exception& e, std::string_view context) {
    Write(LogType::Exception, e.what(), context);
}

void Debug::LogException(std::string_view what, std::string_view context) { Write(LogType::Exception, what, context); }

void Debug::Write(LogType type, std::string_view message, std::string_view context) {
    // Handlers run from this copy with the mutex released, so a listener may itself log, add or
    // remove listeners without deadlocking. One removed meanwhile can still get this line.
    std::vector<LogHandler> handlers;
    bool echo;
    {
        LogState& s = LogData();
        std::lock_guard lock(s.mutex);
        echo = s.echo;
        handlers.reserve(s.listeners.size());
        for (auto& [id, h] : s.listeners) handlers.push_back(h);
    }
    if (echo) {
        if (context.empty()) {
            // The lengths are passed because a string_view need not end in a null.
            std::fprintf(stderr, "[%s] %.*s\n", LogTypeName(type), int(message.size()), message.data());
        } else {
            std::fprintf(stderr, "[%s] %.*s (in %.*s)\n", LogTypeName(type), int(message.size()), message.data(),
                         int(context.size()), context.data());
        }
    }
    // A listener that throws must not take the log down with it.
    for (auto& h : handlers) {
        try {
            h(message, context, type);
        } catch (...) {}
    }
}

int Debug::AddListener(LogHandler handler) {
    LogState& s = LogData();
    std::lock_guard lock(s.mutex);
    // Ids only count up, so an id already removed matches nothing added later.
    int id = s.nextId++;
    s.listeners.emplace_back(id, std::move(handler));
    return id;
}

void Debug::RemoveListener(int id) {
    LogState& s = LogData();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.listeners, [id](auto& p) { return p.first == id; });
}

void Debug::SetEcho(bool on) {
    LogState& s = LogData();
    std::lock_guard lock(s.mutex);
    s.echo = on;
}

bool Debug::Echo() {
    LogState& s = LogData();
    std::lock_guard lock(s.mutex);
    return s.echo;
}

}  // namespace engine
