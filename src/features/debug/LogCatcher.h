// The client's log file and its on-screen list of recent error lines.
//
// Once started (Init), every engine log line is queued and appended once a
// frame to the log file under the persistent data path, each line opened,
// written and closed on its own. The file holds one run: it is deleted at
// the start. Values after a token, password, secret or key are written as
// "***": the file never holds a credential. Errors and exceptions, and the
// lines passed to Log, go to a short list that a button of the immediate-
// mode GUI opens.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Value.h"
#include "features/debug/DebugNames.h"

namespace features {

class LogCatcher : public engine::MonoBehaviour {
public:
    // The screen list keeps at most this many lines (the oldest goes).
    static constexpr std::size_t kMaxScreenLines = 21;

    LogCatcher();
    ~LogCatcher() override;

    // Starts the catcher: deletes the old file, sets the write switch and
    // takes the engine's log lines. Calling it again starts over. Throws
    // std::runtime_error, taking no lines, when the old file stays.
    void Init(bool writeToFile);
    // One engine log line (the listener Init installs).
    void HandleLog(std::string_view message, std::string_view stackTrace, engine::LogType type);
    // A line for the screen list: the values' texts joined by the separator.
    static void Log(const std::vector<engine::Value>& values);
    static void Log(const std::string& line) { Log(std::vector<engine::Value>{engine::Value(line)}); }
    // Writes the lines still waiting (after a failed write); throws
    // std::runtime_error when the file cannot be written, keeping the rest.
    static void FlushToFile();
    // The once-a-frame flush; throws as FlushToFile does.
    void Update() override;
    void OnGUI();
    void DrawWindow();

    // The line as the file gets it: credentials after their key made "***".
    static std::string Redacted(std::string_view line);
    static std::string LogPath();
    static bool Stopped();
    static const std::vector<std::string>& ScreenLines();
    static std::size_t QueuedLines();
    // Back to off, the lists emptied, the listener removed (tests).
    static void ResetForTests();

    std::string logPath;
    bool showWindow = false;
    engine::Rect windowRect;
    engine::Vector2 scrollPosition{0, 0};
};

}  // namespace features
