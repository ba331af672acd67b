// Encoding and decoding with our message runtime against the reference
// protocol-buffer library's generated code, on four payloads:
//   Msg0005   the own character's record, 45 fields
//   Msg1014   a structure nested five levels deep, every level filled
//   list1000  Msg0003 holding a list of 1,000 Msg1010 records
//   nested    Msg0465 holding 200 Msg1084 records, each with lists of
//             sub-messages five levels deep (tens of thousands in all)
// Our decoder keeps a list's elements encoded until they are asked for, so
// "read_" cases decode and then visit every sub-message (ours through the
// generic field view, which makes each one; the reference's are all made by parsing).
// Both sides hold the same values (the reference message is parsed from our
// bytes and must encode to the same bytes). Ends with "ratio WHAT X" lines,
// ours / reference, per operation.
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "../common/Recorder.h"
#include "bench_messages.pb.h"
#include "net/Registry.h"
#include "net/messages/Msg0003.h"
#include "net/messages/Msg0005.h"
#include "net/messages/Msg0465.h"
#include "net/messages/Msg1014.h"

namespace {

// Gives every field of the message a non-default value, lists three
// elements (repeatCount for the top level's message lists), to any depth.
void Fill(net::MessageBase& m, int& counter, size_t topListSize = 3) {
    m.Reset();
    m.StoreSlots();
    for (uint64_t i = 0; i < m.FieldCount(); ++i) {
        net::FieldSlot& s = m.Slot(i);
        void* obj = s.GetObject();
        int v = ++counter;
        switch (s.GetCode()) {
            case net::kInt32:
                s.SetInt32(v * 37);
                break;
            case net::kInt64:
                s.SetInt64(static_cast<int64_t>(v) * 1000003);
                break;
            case net::kUInt32:
                s.SetUInt32(static_cast<uint32_t>(v));
                break;
            case net::kUInt64:
                s.SetUInt64(static_cast<uint64_t>(v));
                break;
            case net::kFloat:
                s.SetFloat(static_cast<float>(v) / 4);
                break;
            case net::kDouble:
                s.SetDouble(v / 8.0);
                break;
            case net::kBool:
                s.SetInt32(1);
                break;
            case net::kString:
                *static_cast<std::string*>(obj) = "name-" + std::to_string(v);
                break;
            case net::kBytes:
                *static_cast<std::optional<std::vector<uint8_t>>*>(obj) = std::vector<uint8_t>(8, 7);
                break;
            case net::kMessage:
                Fill(*static_cast<net::MessageBase*>(obj), counter);
                break;
            case net::kRepeated + net::kInt32:
                for (int k = 0; k < 3; ++k) static_cast<std::vector<int32_t>*>(obj)->push_back(v + k);
                break;
            case net::kRepeated + net::kInt64:
                for (int k = 0; k < 3; ++k) static_cast<std::vector<int64_t>*>(obj)->push_back(v * 1000003LL + k);
                break;
            case net::kRepeated + net::kString:
                for (int k = 0; k < 3; ++k)
                    static_cast<std::vector<std::string>*>(obj)->push_back("item-" + std::to_string(k));
                break;
            case net::kRepeated + net::kMessage:
                for (size_t k = 0; k < topListSize; ++k) Fill(*s.GetType()->append(obj), counter);
                break;
            default:
                break;
        }
    }
    m.LoadSlots();
    m.DropSlots();  // the values live in the members; coding goes by them
}

struct Payload {
    std::string name;
    std::unique_ptr<net::MessageBase> ours;
    std::unique_ptr<google::protobuf::Message> reference;
    std::vector<uint8_t> bytes;
    std::string wire;
};

template <class Ours, class Ref>
Payload Make(const std::string& name, size_t listSize) {
    Payload p;
    p.name = name;
    p.ours = std::make_unique<Ours>();
    int counter = 0;
    Fill(*p.ours, counter, listSize);
    p.bytes = net::MessageRegistry::Instance().Serialize(*p.ours);
    p.wire.assign(p.bytes.begin(), p.bytes.end());
    auto ref = std::make_unique<Ref>();
    if (!ref->ParseFromString(p.wire)) {
        std::fprintf(stderr, "bench_protocol: the reference library cannot parse %s\n", name.c_str());
        std::exit(1);
    }
    std::string again;
    ref->SerializeToString(&again);
    if (again != p.wire) {
        std::fprintf(stderr, "bench_protocol: %s encodes differently in the reference library\n", name.c_str());
        std::exit(1);
    }
    p.reference = std::move(ref);
    return p;
}

std::vector<Payload>& Payloads() {
    static std::vector<Payload> all = [] {
        std::vector<Payload> v;
        v.push_back(Make<net::Msg0005, vrtk::ref::Msg0005>("Msg0005", 3));
        v.push_back(Make<net::Msg1014, vrtk::ref::Msg1014>("Msg1014", 3));
        v.push_back(Make<net::Msg0003, vrtk::ref::Msg0003>("list1000", 1000));
        v.push_back(Make<net::Msg0465, vrtk::ref::Msg0465>("nested", 200));
        return v;
    }();
    return all;
}

void EncodeOurs(benchmark::State& state, size_t i) {
    Payload& p = Payloads()[i];
    std::vector<uint8_t> out;
    for (auto _ : state) {
        out.clear();
        net::MessageRegistry::Instance().SerializeAppend(*p.ours, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * p.bytes.size()));
}

void EncodeReference(benchmark::State& state, size_t i) {
    Payload& p = Payloads()[i];
    std::string out;
    for (auto _ : state) {
        out.clear();
        p.reference->SerializeToString(&out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * p.wire.size()));
}

void DecodeOurs(benchmark::State& state, size_t i) {
    Payload& p = Payloads()[i];
    net::MessageRegistry& registry = net::MessageRegistry::Instance();
    const net::MessageType& type = p.ours->Type();
    for (auto _ : state) {
        std::unique_ptr<net::MessageBase> m = registry.Deserialize(p.bytes.data(), p.bytes.size(), type);
        benchmark::DoNotOptimize(m.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * p.bytes.size()));
}

void DecodeReference(benchmark::State& state, size_t i) {
    Payload& p = Payloads()[i];
    for (auto _ : state) {
        std::unique_ptr<google::protobuf::Message> m(p.reference->New());
        m->ParseFromString(p.wire);
        benchmark::DoNotOptimize(m.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * p.wire.size()));
}

// Visits every sub-message of m, making those kept encoded; returns their number.
size_t Visit(net::MessageBase& m) {
    size_t n = 0;
    for (uint64_t i = 0; i < m.FieldCount(); ++i) {
        const net::FieldSlot s = m.FieldView(i);
        void* obj = s.GetObject();
        if (!obj) continue;
        if (s.GetCode() == net::kMessage) {
            n += 1 + Visit(*static_cast<net::MessageBase*>(obj));
        } else if (s.GetCode() == net::kRepeated + net::kMessage) {
            const net::MessageType* t = s.GetType();
            for (size_t k = 0, c = t->count(obj); k < c; ++k) n += 1 + Visit(*t->at(obj, k));
        }
    }
    return n;
}

void ReadOurs(benchmark::State& state, size_t i) {
    Payload& p = Payloads()[i];
    net::MessageRegistry& registry = net::MessageRegistry::Instance();
    const net::MessageType& type = p.ours->Type();
    for (auto _ : state) {
        std::unique_ptr<net::MessageBase> m = registry.Deserialize(p.bytes.data(), p.bytes.size(), type);
        benchmark::DoNotOptimize(Visit(*m));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * p.bytes.size()));
}

using benchsupport::Recorder;

}  // namespace

int main(int argc, char** argv) {
    benchsupport::FixLayout(argv);
    // Many short rounds: each case takes microseconds, so a twentieth of a
    // second holds thousands of runs, and ours and the reference of a case
    // are measured a tenth of a second apart instead of a second. Forty:
    // a core of a shared host can run at two thirds of its speed for
    // seconds at a time, and twenty rounds' median of the shortest cases
    // moved by up to a third from run to run with where those spells fell.
    const int rounds = benchsupport::TakeRounds(argc, argv, 40);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    const char* names[] = {"Msg0005", "Msg1014", "list1000", "nested"};
    constexpr double kRoundSeconds = 0.05;
    for (size_t i = 0; i < 4; ++i) {
        benchmark::RegisterBenchmark(("encode_" + std::string(names[i]) + "/ours").c_str(), EncodeOurs, i)
            ->MinTime(kRoundSeconds);
        benchmark::RegisterBenchmark(("encode_" + std::string(names[i]) + "/reference").c_str(), EncodeReference, i)
            ->MinTime(kRoundSeconds);
        benchmark::RegisterBenchmark(("decode_" + std::string(names[i]) + "/ours").c_str(), DecodeOurs, i)
            ->MinTime(kRoundSeconds);
        benchmark::RegisterBenchmark(("decode_" + std::string(names[i]) + "/reference").c_str(), DecodeReference, i)
            ->MinTime(kRoundSeconds);
    }
    for (size_t i : {size_t(2), size_t(3)}) {
        benchmark::RegisterBenchmark(("read_" + std::string(names[i]) + "/ours").c_str(), ReadOurs, i)
            ->MinTime(kRoundSeconds);
        benchmark::RegisterBenchmark(("read_" + std::string(names[i]) + "/reference").c_str(), DecodeReference, i)
            ->MinTime(kRoundSeconds);
    }
    for (const Payload& p : Payloads()) std::printf("payload %s: %zu bytes\n", p.name.c_str(), p.bytes.size());
    // Both sides code on this thread alone: its CPU time leaves out the
    // waits for a core on a busy machine.
    Recorder recorder(benchsupport::Clock::Cpu);
    benchsupport::RunRounds(recorder, rounds);
    // Three significant digits: a decode that keeps its lists encoded is
    // a hundredth of the reference's, and three places would round it.
    for (const char* op : {"encode", "decode", "read"}) {
        for (const char* n : names) {
            std::string what = std::string(op) + "_" + n;
            if (double r = recorder.Ratio(what + "/ours", what + "/reference"); r > 0)
                std::printf("ratio %s %.3g\n", what.c_str(), r);
        }
    }
    benchmark::Shutdown();
    return 0;
}
