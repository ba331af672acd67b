// The engine's log: every line has a level, goes to the listeners in the
// order they were added, and is echoed to standard error unless turned off.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Numbered as the original engine numbers its log types.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* LogTypeName(LogType type);

using LogHandler = std::function<void(std::string_view message, std::string_view context, LogType type)>;

class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    // Logs an exception caught at a callback boundary; context names the callback.
    static void LogException(const std::exception& e, std::string_view context);
    static void LogException(std::string_view what, std::string_view context);
    static void Write(LogType type, std::string_view message, std::string_view context = {});

    // Listeners receive every line. The id removes the listener again.
    static int AddListener(LogHandler handler);
    static void RemoveListener(int id);
    // Echo to standard error (on by default).
    static void SetEcho(bool on);
    static bool Echo();
};

}  // namespace engine
