#include "features/debug/LogCatcher.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/input/Screen.h"
#include "engine/render/Gui.h"
#include "features/debug/DebugNames.h"

namespace features {

namespace {

namespace n = names;

// The class-wide state; engine log lines may come from any thread.
struct State {
    std::mutex mutex;
    bool stopped = true;
    bool writeToFile = false;
    std::vector<std::string> screenLines;
    std::deque<std::string> fileQueue;
    // The one log callback the catchers keep: the catcher whose Init ran
    // last, and its listener.
    const LogCatcher* owner = nullptr;
    int listener = -1;
};

State& S() {
    static State state;
    return state;
}

std::string TextOf(const engine::Value& v) {
    if (v.IsNull()) return "null";
    if (const auto* s = v.TryAs<std::string>()) return *s;
    if (const auto* b = v.TryAs<bool>()) return *b ? "True" : "False";
    if (const auto* i = v.TryAs<int32_t>()) return std::to_string(*i);
    if (const auto* l = v.TryAs<int64_t>()) return std::to_string(*l);
    std::ostringstream out;
    if (const auto* f = v.TryAs<float>()) {
        out << *f;
        return out.str();
    }
    if (const auto* d = v.TryAs<double>()) {
        out << *d;
        return out.str();
    }
    return v.TypeName();
}

// Appends one line to the file (with the byte-order mark when the file is
// new). Called with the state locked.
bool AppendLine(const std::string& path, const std::string& text) {
    std::error_code ec;
    const std::string line = LogCatcher::Redacted(text) + "\n";
    const bool fresh = !std::filesystem::exists(path, ec) || std::filesystem::file_size(path, ec) == 0;
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) return false;
    bool ok = true;
    if (fresh) ok = std::fwrite("\xEF\xBB\xBF", 1, 3, f) == 3;
    ok = ok && std::fwrite(line.data(), 1, line.size(), f) == line.size();
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

// Writes the waiting lines in order; stops at the first that fails.
bool Drain(State& s, const std::string& path) {
    while (!s.fileQueue.empty()) {
        if (!AppendLine(path, s.fileQueue.front())) return false;
        s.fileQueue.pop_front();
    }
    return true;
}

bool IsKeyChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

}  // namespace

LogCatcher::LogCatcher() {
    const int w = engine::Screen::width(), h = engine::Screen::height();
    windowRect = engine::Rect(float(w / 10), float(h / 10), float((w / 10) * 8), float((h / 10) * 8));
}

LogCatcher::~LogCatcher() {
    State& s = S();
    if (s.owner != this) return;
    if (s.listener >= 0) engine::Debug::RemoveListener(s.listener);
    s.listener = -1;
    s.owner = nullptr;
}

std::string LogCatcher::LogPath() { return engine::Application::persistentDataPath() + n::kLogCatcherFileName; }

void LogCatcher::Init(bool writeToFile) {
    State& s = S();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.stopped = false;
        logPath = LogPath();
        // A missing file is no error; one that cannot be deleted stops the
        // start before the log lines are taken.
        std::error_code ec;
        std::filesystem::remove(logPath, ec);
        if (ec) throw std::runtime_error("log catcher: cannot delete " + logPath + ": " + ec.message());
        s.writeToFile = writeToFile;
    }
    // This catcher's callback replaces the one registered before, whichever
    // catcher's it was.
    if (s.listener >= 0) engine::Debug::RemoveListener(s.listener);
    s.owner = this;
    s.listener = engine::Debug::AddListener([this](std::string_view message, std::string_view context,
                                                   engine::LogType type) { HandleLog(message, context, type); });
}

void LogCatcher::HandleLog(std::string_view message, std::string_view stackTrace, engine::LogType type) {
    State& s = S();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.stopped) return;
        // Written by the next frame's flush; the queue is not filled while
        // nothing drains it.
        if (s.writeToFile) s.fileQueue.emplace_back(message);
    }
    if (type == engine::LogType::Error || type == engine::LogType::Exception) {
        Log(std::string(message));
        Log(std::string(stackTrace));
    }
}

void LogCatcher::Log(const std::vector<engine::Value>& values) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.stopped) return;
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) text += (i ? n::kLogCatcherSeparator : "") + TextOf(values[i]);
    if (!engine::Application::isPlaying()) return;
    if (s.screenLines.size() >= kMaxScreenLines) s.screenLines.erase(s.screenLines.begin());
    s.screenLines.push_back(std::move(text));
}

void LogCatcher::FlushToFile() {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.stopped || !s.writeToFile || s.fileQueue.empty()) return;
    if (!Drain(s, LogPath())) throw std::runtime_error("log catcher: cannot write " + LogPath());
}

void LogCatcher::Update() {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.stopped || !s.writeToFile || s.fileQueue.empty()) return;
    // A failure keeps the lines for the next frame and is passed on.
    if (!Drain(s, logPath)) throw std::runtime_error("log catcher: cannot write " + logPath);
}

void LogCatcher::OnGUI() {
    std::vector<std::string> lines;
    {
        std::lock_guard<std::mutex> lock(S().mutex);
        if (S().stopped) return;
        lines = S().screenLines;
    }
    const int w = engine::Screen::width(), h = engine::Screen::height();
    const engine::Rect button(20, 5, float(w / 10), float(h / 20));
    bool pressed;
    if (!lines.empty()) {
        engine::GUI::SetColor(engine::Color(1, 0, 0, 1));
        pressed = engine::GUI::Button(button, n::kLogCatcherWaiting);
    } else {
        pressed = engine::GUI::Button(button, n::kLogCatcherTitle);
    }
    if (pressed) showWindow = true;
    if (showWindow) DrawWindow();
}

void LogCatcher::DrawWindow() {
    engine::GUI::Box(windowRect, n::kLogCatcherTitle);
    std::vector<std::string> lines;
    {
        std::lock_guard<std::mutex> lock(S().mutex);
        lines = S().screenLines;
    }
    // Top to bottom: the lines in a scroll view, oldest first, then the
    // clear button, then the close button under it.
    const float row = 18;
    const float clearY = windowRect.y + windowRect.height - 2 * (row + 4);
    const engine::Rect area(windowRect.x + 4, windowRect.y + row, windowRect.width - 8,
                            std::max(0.f, clearY - 4 - (windowRect.y + row)));
    const engine::Rect view(0, 0, area.width, row * float(lines.size()));
    scrollPosition = engine::GUI::BeginScrollView(area, scrollPosition, view);
    for (size_t i = 0; i < lines.size(); ++i)
        engine::GUI::Label(engine::Rect(0, row * float(i), area.width, row), lines[i]);
    engine::GUI::EndScrollView();
    if (engine::GUI::Button(engine::Rect(windowRect.x + 4, clearY, 80, row), n::kLogCatcherClear)) {
        std::lock_guard<std::mutex> lock(S().mutex);
        S().screenLines.clear();
    }
    if (engine::GUI::Button(engine::Rect(windowRect.x + 4, clearY + row + 4, 80, row), n::kLogCatcherClose))
        showWindow = false;
}

std::string LogCatcher::Redacted(std::string_view line) {
    static const char* const kKeys[] = {"token", "password", "passwd", "pwd", "secret", "key"};
    std::string out(line);
    std::string lower(out);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* key : kKeys) {
        const std::string k(key);
        for (size_t at = lower.find(k); at != std::string::npos; at = lower.find(k, at + 1)) {
            size_t i = at + k.size();
            while (i < out.size() && IsKeyChar(out[i])) ++i;  // accessToken, api_key_id
            while (i < out.size() && (out[i] == '"' || out[i] == '\'' || out[i] == ' ')) ++i;
            if (i >= out.size() || (out[i] != '=' && out[i] != ':')) continue;
            ++i;
            while (i < out.size() && (out[i] == ' ' || out[i] == '"' || out[i] == '\'')) ++i;
            size_t end = i;
            while (end < out.size() && !std::isspace(static_cast<unsigned char>(out[end])) &&
                   std::string_view("&,;\"'}").find(out[end]) == std::string_view::npos)
                ++end;
            if (end == i) continue;
            out.replace(i, end - i, "***");
            lower.replace(i, end - i, "***");
        }
    }
    return out;
}

bool LogCatcher::Stopped() {
    std::lock_guard<std::mutex> lock(S().mutex);
    return S().stopped;
}

const std::vector<std::string>& LogCatcher::ScreenLines() { return S().screenLines; }

std::size_t LogCatcher::QueuedLines() {
    std::lock_guard<std::mutex> lock(S().mutex);
    return S().fileQueue.size();
}

void LogCatcher::ResetForTests() {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().stopped = true;
    S().writeToFile = false;
    S().screenLines.clear();
    S().fileQueue.clear();
}

}  // namespace features
