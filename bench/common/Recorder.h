// The console reporters of the benchmark programs. Console colours its table
// only on a terminal: piped or redirected, every line is plain text. Recorder
// also keeps each benchmark's time per iteration, in nanoseconds whatever
// unit the benchmark displays, for every round of the run, so that a program
// can print its "ratio WHAT VALUE" lines after the run. The time is the real
// (wall) time by default; a program whose measured work all runs on the
// benchmark's own thread asks for that thread's CPU time instead, which
// leaves out the time the thread waited for a core while the machine was
// busy with other work.
//
// Rounds: RunRounds runs every registered benchmark several times in turn,
// so that ours and its reference take turns through the whole run instead
// of each being measured once, minutes apart, under whatever else the
// machine was doing then. Time() is a benchmark's median over the rounds;
// Ratio() the median of the rounds' own ratios, which is what a change of
// load between the rounds disturbs least. A program whose cases are short
// does better with many short rounds than with a few long ones: ours and
// its reference then run a fraction of a second apart, and the median is
// taken over more pairs.
//
// Layout: where the kernel places the stack, the heap and the libraries
// changes from run to run, and with it how a short loop's loads and stores
// fall against each other in the caches; a case of a few hundred
// nanoseconds then moved by up to a tenth between two runs, whatever the
// number of rounds. FixLayout runs the program again with the placement
// fixed, so that one build gives the same figures run after run.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <sys/personality.h>
#include <unistd.h>

namespace benchsupport {

class Console : public benchmark::ConsoleReporter {
public:
    Console() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
};

inline double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Which time of a run a Recorder keeps.
enum class Clock {
    Real,  // wall time: for work spread over threads, or waiting on other processes
    Cpu,   // CPU time of the benchmark's thread: for single-threaded work
};

class Recorder : public Console {
public:
    explicit Recorder(Clock clock = Clock::Real) : clock_(clock) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0) {
                const std::string name = Plain(r.benchmark_name());
                auto& s = series[name];
                s.resize(size_t(round_), 0.0);
                const double seconds = clock_ == Clock::Cpu ? r.cpu_accumulated_time : r.real_accumulated_time;
                s.push_back(seconds * 1e9 / double(r.iterations));
                nanos[name] = Median(Measured(s));
            }
        ConsoleReporter::ReportRuns(runs);
    }
    // The median time of a benchmark over the rounds; 0 when it did not run.
    double Time(const std::string& name) const {
        auto it = nanos.find(name);
        return it == nanos.end() ? 0.0 : it->second;
    }
    // The median over the rounds of ours / reference; 0 when either is missing.
    double Ratio(const std::string& ours, const std::string& reference) const {
        auto a = series.find(ours), b = series.find(reference);
        if (a == series.end() || b == series.end()) return 0.0;
        std::vector<double> ratios;
        for (size_t i = 0; i < a->second.size() && i < b->second.size(); ++i)
            if (a->second[i] > 0 && b->second[i] > 0) ratios.push_back(a->second[i] / b->second[i]);
        return Median(ratios);
    }
    void StartRound(int round) { round_ = round; }

    std::map<std::string, double> nanos;                // the median over the rounds
    std::map<std::string, std::vector<double>> series;  // a time per round (0: not run in that round)

private:
    // The name without the "/min_time:X" or "/iterations:N" the library
    // adds for a benchmark given its own minimum time or iteration count,
    // so that it is looked up as registered.
    static std::string Plain(std::string name) {
        for (const char* added : {"/min_time:", "/iterations:"}) {
            const size_t at = name.find(added);
            if (at == std::string::npos) continue;
            const size_t next = name.find('/', at + 1);
            name.erase(at, next == std::string::npos ? std::string::npos : next - at);
        }
        return name;
    }
    static std::vector<double> Measured(const std::vector<double>& s) {
        std::vector<double> out;
        for (double v : s)
            if (v > 0) out.push_back(v);
        return out;
    }
    Clock clock_;
    int round_ = 0;
};

// Runs this program again, with the same arguments, without address
// randomisation (a no-op once it is off). Where the kernel refuses, the run
// goes on as it is and says so.
inline void FixLayout(char** argv) {
    const int now = personality(0xffffffff);
    if (now != -1 && (now & ADDR_NO_RANDOMIZE)) return;
    if (now != -1 && personality(static_cast<unsigned long>(now) | ADDR_NO_RANDOMIZE) != -1)
        execv("/proc/self/exe", argv);
    std::printf("address layout: random (the program could not run itself again with a fixed one)\n");
    std::fflush(stdout);
}

// Takes "--rounds=N" (1..100; defaultRounds when not given) out of the
// arguments; a bad value is a one-line error and exit status 2.
inline int TakeRounds(int& argc, char** argv, int defaultRounds = 5) {
    int rounds = defaultRounds;
    int out = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--rounds=", 9) == 0) {
            char* end = nullptr;
            const long n = std::strtol(argv[i] + 9, &end, 10);
            if (!*(argv[i] + 9) || *end || n < 1 || n > 100) {
                std::fprintf(stderr, "%s: --rounds needs a number from 1 to 100, not '%s'\n", argv[0], argv[i] + 9);
                std::exit(2);
            }
            rounds = int(n);
        } else {
            argv[out++] = argv[i];
        }
    }
    argc = out;
    argv[argc] = nullptr;
    return rounds;
}

// Runs every registered benchmark `rounds` times in turn; beforeRound, when
// given, is called with the round's index before its benchmarks run.
inline void RunRounds(Recorder& recorder, int rounds, const std::function<void(int)>& beforeRound = {}) {
    for (int k = 0; k < rounds; ++k) {
        std::printf("round %d of %d\n", k + 1, rounds);
        std::fflush(stdout);
        if (beforeRound) beforeRound(k);
        recorder.StartRound(k);
        benchmark::RunSpecifiedBenchmarks(&recorder);
    }
}

}  // namespace benchsupport
