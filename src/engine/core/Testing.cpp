/*
 * Puts the engine into a repeatable state for tests, advances it frame by frame and records its
 * log. Reset and Shutdown are counterparts: both clear engine and input, but one selects the
 * deterministic driver and the other the real clock. LogCapture works independently of them,
 * collecting lines through a log listener.
 */
#include "engine/core/Testing.h"

#include "engine/core/RegisterTypes.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/Download.h"

namespace engine::test {

FixedStepDriver& Reset(double delta, uint32_t seed) {
    RegisterTypes();
    Engine::Reset();
    Input::Reset();
    // Process-wide flag, so it stays on until Shutdown turns it off.
    Downloads::LocalFilesWithinFrame = true;
    return Engine::UseDeterministic(delta, seed);
}

void Shutdown() {
    Engine::Reset();
    Input::Reset();
    Downloads::LocalFilesWithinFrame = false;
    Engine::UseRealClock();
}

void Step(int frames) { Engine::Step(frames); }

int StepFor(double seconds, int maxFrames) {
    double end = Time::timeAsDouble() + seconds;
    int n = 0;
    // The small tolerance absorbs rounding in the summed frame times: at 1/30 s, 0.1 s takes 3
    // frames, not a fourth for a tiny remainder. If game time stands still, maxFrames ends the
    // loop.
    while (Time::timeAsDouble() < end - 1e-9 && n < maxFrames) {
        Engine::Step();
        ++n;
    }
    return n;
}

LogCapture::LogCapture(bool echo) : oldEcho_(Debug::Echo()) {
    Debug::SetEcho(echo);
    // The listener holds `this`, so the object must stay in place until the destructor removes it.
    listener_ = Debug::AddListener([this](std::string_view m, std::string_view c, LogType t) {
        std::lock_guard lock(mutex_);
        lines_.push_back({t, std::string(m), std::string(c)});
    });
}

LogCapture::~LogCapture() {
    Debug::RemoveListener(listener_);
    Debug::SetEcho(oldEcho_);
}

std::vector<LogLine> LogCapture::lines() const {
    // Returns a copy made under the lock, so the caller can walk it while new lines arrive.
    std::lock_guard lock(mutex_);
    return lines_;
}

int LogCapture::Count(LogType type) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (auto& l : lines_) n += l.type == type;
    return n;
}

int LogCapture::Count(LogType type, std::string_view text) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (auto& l : lines_) n += l.type == type && l.message.find(text) != std::string::npos;
    return n;
}

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (auto& l : lines_) {
        if (l.message.find(text) != std::string::npos || l.context.find(text) != std::string::npos) return true;
    }
    return false;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace engine::test
