// Helpers for tests that drive the engine: a fresh engine on the
// deterministic driver, frame stepping, and a capture of the log.
//
//     engine::test::Reset();                 // 1/30 s frames, Random seeded with 1
//     auto go = engine::GameObject::Create("a");
//     go->AddComponent<Counter>();
//     engine::test::Step(3);                 // three frames
//     engine::test::LogCapture log;          // collects lines while it lives
//     engine::test::Shutdown();              // at the end: back to the real clocks
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine::test {

// Registers the engine's classes (RegisterTypes.h), destroys everything
// (Engine::Reset), lets go of all input (Input::Reset) and installs the
// deterministic driver.
FixedStepDriver& Reset(double delta = 1.0 / 30.0, uint32_t seed = 1);
// Destroys everything and goes back to the real clock, the system's wall
// clock and time zone (for the end of a test, so later tests see the system).
void Shutdown();
void Step(int frames = 1);
// Steps until at least `seconds` of scaled game time have passed; returns
// the frames run (at most `maxFrames`).
int StepFor(double seconds, int maxFrames = 100000);

struct LogLine {
    LogType type;
    std::string message;
    std::string context;
};

// Collects every log line while it exists; echo to standard error is off
// meanwhile unless asked for.
class LogCapture {
public:
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> lines() const;
    int Count(LogType type) const;
    // Lines of that type whose message contains `text`.
    int Count(LogType type, std::string_view text) const;
    bool Contains(std::string_view text) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
    int listener_ = 0;
    bool oldEcho_ = true;
};

}  // namespace engine::test
