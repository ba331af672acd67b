// Waiting in a test for what the client under test does: a condition
// looked at between steps (a frame, a turn of the connection). Header only;
// the test folders include it by its path relative to theirs.
#pragma once

#include <chrono>
#include <thread>

namespace support {

// A wait gives up only when both bounds have passed: the steps cover what
// the client counts in frames (its timers, a round of a game: 3000 frames
// are 100 s of game time at 30 frames a second, well past the longest any
// test waits for), the time what comes from another process (a server's
// reply, a file read on a worker thread), however loaded the machine.
// Neither bound is reached by a wait that succeeds; they only end a run
// that hangs.
inline constexpr int kWaitMinSteps = 3000;
inline constexpr std::chrono::seconds kWaitMinTime{120};

// Calls step() every 2 ms until done() holds; false once both bounds pass.
template <class Done, class Step>
bool RunUntil(Done done, Step step, int minSteps = kWaitMinSteps,
              std::chrono::steady_clock::duration minTime = kWaitMinTime) {
    const auto end = std::chrono::steady_clock::now() + minTime;
    for (int steps = 0; !done(); ++steps) {
        if (steps >= minSteps && std::chrono::steady_clock::now() > end) return false;
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace support
