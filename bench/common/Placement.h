// Where a benchmark's threads run: the cores a program may use, one core
// for a thread while an object lives, and the core of each round when the
// rounds turn over the cores.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include <sched.h>

namespace benchsupport {

// The cores this program may run on.
inline std::vector<int> AllowedCores() {
    std::vector<int> cores;
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        for (int c = 0; c < CPU_SETSIZE; ++c)
            if (CPU_ISSET(c, &set)) cores.push_back(c);
    return cores;
}

// The core of round `round` when the rounds turn over the cores (-1: none
// known).
inline int CoreOfRound(const std::vector<int>& cores, int round) {
    return cores.empty() ? -1 : cores[size_t(round) % cores.size()];
}

// The smallest whole number of turns over `cores` cores that makes at
// least `atLeast` rounds (at most 100).
inline int RoundsOverCores(int atLeast, size_t cores) {
    const int turn = std::max(1, int(cores));
    return std::min(100, (atLeast + turn - 1) / turn * turn);
}

// The set of the one core `core`.
inline cpu_set_t CoreSet(int core) {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(core, &one);
    return one;
}

// Keeps the calling thread on one core (-1: where it is) for the life of
// the object, then lets it run where it could before.
class OnCore {
public:
    explicit OnCore(int core) {
        CPU_ZERO(&saved_);
        if (core < 0 || sched_getaffinity(0, sizeof saved_, &saved_) != 0) return;
        const cpu_set_t one = CoreSet(core);
        pinned_ = sched_setaffinity(0, sizeof one, &one) == 0;
    }
    ~OnCore() {
        if (pinned_) sched_setaffinity(0, sizeof saved_, &saved_);
    }
    OnCore(const OnCore&) = delete;
    OnCore& operator=(const OnCore&) = delete;

private:
    cpu_set_t saved_;
    bool pinned_ = false;
};

}  // namespace benchsupport
