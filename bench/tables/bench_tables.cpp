// Decoding a configuration table, gzip bytes to usable table: the
// framework's way (ConfigTables::Decompress, then the JSON reader) against
// zlib's inflate and nlohmann-json's parser, in the same run on the same
// bytes: the largest table file of the development sample.
//
//   bench_tables [--table FILE.json.gz] [benchmark options]
//
// Ends with "ratio decode_table X" (ours / reference).
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <zlib.h>

#include "../common/Recorder.h"
#include "engine/core/Log.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"

namespace {

std::vector<uint8_t> g_bytes;
std::string g_name;

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The largest table file (NAME.json.gz) under the sample's config folder.
std::filesystem::path LargestTable(const std::filesystem::path& dir) {
    std::filesystem::path best;
    std::uintmax_t bestSize = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() < 8 || name.compare(name.size() - 8, 8, ".json.gz") != 0) continue;
        if (entry.file_size() > bestSize) {
            bestSize = entry.file_size();
            best = entry.path();
        }
    }
    return best;
}

// zlib's gzip inflate into a growing buffer.
std::string InflateReference(const std::vector<uint8_t>& in) {
    z_stream z{};
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) return {};
    std::string out;
    out.resize(in.size() * 4 + 1024);
    z.next_in = const_cast<Bytef*>(in.data());
    z.avail_in = uInt(in.size());
    int rc = Z_OK;
    while (rc == Z_OK) {
        if (z.total_out == out.size()) out.resize(out.size() * 2);
        z.next_out = reinterpret_cast<Bytef*>(out.data() + z.total_out);
        z.avail_out = uInt(out.size() - z.total_out);
        rc = inflate(&z, Z_NO_FLUSH);
    }
    out.resize(z.total_out);
    inflateEnd(&z);
    return rc == Z_STREAM_END ? out : std::string();
}

void DecodeOurs(benchmark::State& state) {
    std::size_t members = 0;
    for (auto _ : state) {
        framework::JsonValue table = framework::Json::Deserialize(framework::ConfigTables::Decompress(g_bytes));
        members = table.IsObject() ? table.AsObject().size() : 0;
        benchmark::DoNotOptimize(table);
    }
    if (members == 0) state.SkipWithError("the table did not decode to an object");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(g_bytes.size()));
}

void DecodeReference(benchmark::State& state) {
    std::size_t members = 0;
    for (auto _ : state) {
        nlohmann::json table = nlohmann::json::parse(InflateReference(g_bytes), nullptr, false);
        members = table.is_object() ? table.size() : 0;
        benchmark::DoNotOptimize(table);
    }
    if (members == 0) state.SkipWithError("the table did not decode to an object");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(g_bytes.size()));
}

using benchsupport::Recorder;

}  // namespace

int main(int argc, char** argv) {
    benchsupport::FixLayout(argv);
    // Many short rounds, so that ours and the reference are measured a
    // moment apart and the median is taken over many pairs: a hundred, a
    // run of half a minute, so that the spells in which a core of a shared
    // host runs slower for seconds weigh alike on every run.
    const int rounds = benchsupport::TakeRounds(argc, argv, 100);
    std::filesystem::path table;
    std::vector<char*> rest = {argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--table") == 0) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "bench_tables: --table needs a file\n");
                return 2;
            }
            table = argv[++i];
        } else {
            rest.push_back(argv[i]);
        }
    }
    int restCount = int(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    if (benchmark::ReportUnrecognizedArguments(restCount, rest.data())) return 2;
    engine::Debug::SetEcho(false);

    if (table.empty()) table = LargestTable(std::filesystem::path(DEVDATA_DIR) / "res" / "config");
    g_bytes = ReadFile(table);
    if (table.empty() || g_bytes.empty()) {
        std::fprintf(stderr, "bench_tables: no table file to decode (build the devdata target)\n");
        return 2;
    }
    const std::string text = InflateReference(g_bytes);
    std::printf("table: %s, %zu bytes gzip, %zu bytes JSON\n", table.filename().string().c_str(), g_bytes.size(),
                text.size());

    benchmark::RegisterBenchmark("decode_table/ours", DecodeOurs)->MinTime(0.1);
    benchmark::RegisterBenchmark("decode_table/reference", DecodeReference)->MinTime(0.1);
    // Both sides decode on this thread alone: its CPU time leaves out the
    // waits for a core on a busy machine.
    Recorder recorder(benchsupport::Clock::Cpu);
    benchsupport::RunRounds(recorder, rounds);
    if (double r = recorder.Ratio("decode_table/ours", "decode_table/reference"); r > 0)
        std::printf("ratio decode_table %.3f\n", r);
    benchmark::Shutdown();
    return 0;
}
