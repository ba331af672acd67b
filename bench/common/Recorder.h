// The console reporters of the benchmark programs. Console colours its table
// only on a terminal: piped or redirected, every line is plain text. Recorder
// also keeps each benchmark's real time per iteration, in nanoseconds
// whatever unit the benchmark displays, so that a program can print its
// "ratio WHAT VALUE" lines after the run.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

namespace benchsupport {

class Console : public benchmark::ConsoleReporter {
public:
    Console() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
};

class Recorder : public Console {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                nanos[r.benchmark_name()] = r.real_accumulated_time * 1e9 / double(r.iterations);
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> nanos;
};

}  // namespace benchsupport
