// bench_net: the receive path of a game connection and one frame's pump.
//
//   receive_pipeline   a stream of framed packets of realistic sizes (clock
//                      messages, movement paths, login replies, the own
//                      character's record, a few large lists) fed in
//                      4096-byte reads through PacketAssembler, ParsePacket
//                      and MessageHub::Broadcast to a listener; reference:
//                      a plain memcpy of the same bytes in the same reads
//                      (the ceiling).
//   encode_frames      the same messages framed for sending; reference: a
//                      memcpy of the finished frames.
//   large_packet       one 1 MiB packet arriving in 4096-byte reads; the
//                      reference copies the same reads.
//   pump_frame         one SocketClient::Update at the caps (one read of
//                      4096 bytes, 30 packets dispatched) over a socket that
//                      always has data; reference: memcpy of 4096 bytes.
// Ends with "ratio WHAT X" lines, ours / reference, and the packets per
// second and the pump's share of a 30 fps frame as plain lines.
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "../common/Recorder.h"
#include "engine/core/Log.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/SocketClient.h"
#include "net/messages/Msg0003.h"
#include "net/messages/Msg0005.h"
#include "net/messages/Msg0009.h"
#include "net/messages/Msg0440.h"
#include "net/messages/Msg1010.h"
#include "net/messages/Msg1011.h"

using namespace framework;

namespace {

constexpr size_t kRead = 4096;

struct Sample {
    int32_t id;
    Bytes payload;
};

// Messages as the game receives them, in a plausible mix.
std::vector<Sample> Samples() {
    std::vector<Sample> s;
    auto& reg = net::MessageRegistry::Instance();
    net::Msg0440 clock;
    clock.milliseconds = 731;
    net::Msg0005 me;
    me.endpointId = 1;
    me.entityId = 4300001234LL;
    me.name = "测试角色名字";
    me.level = 57;
    me.mapId = 20010;
    me.mapX = 1204;
    me.mapY = 877;
    me.text35 = "称号：天下无双";
    me.text43 = "帮会名";
    net::Msg0003 login;
    for (int i = 0; i < 6; ++i) {
        auto e = std::make_unique<net::Msg1010>();
        e->serverId = i + 1;
        e->address = "10.20.30." + std::to_string(40 + i);
        e->port = 9000 + i;
        login.servers.push_back(std::move(e));
    }
    auto path = [&](int points) {
        net::Msg0009 m;
        m.entityId = 4300005678LL;
        for (int i = 0; i < points; ++i) {
            auto p = std::make_unique<net::Msg1011>();
            p->x = 1000 + i * 7;
            p->y = 800 - i * 3;
            m.points.push_back(std::move(p));
        }
        m.direction = 5;
        return reg.Serialize(m);
    };
    // Per 100 packets: 40 clocks and other small ones, 40 short paths, 10
    // long paths, 6 own-character records, 3 login replies, 1 big list.
    for (int i = 0; i < 40; ++i) s.push_back({440, reg.Serialize(clock)});
    for (int i = 0; i < 40; ++i) s.push_back({9, path(4)});
    for (int i = 0; i < 10; ++i) s.push_back({9, path(40)});
    for (int i = 0; i < 6; ++i) s.push_back({5, reg.Serialize(me)});
    for (int i = 0; i < 3; ++i) s.push_back({3, reg.Serialize(login)});
    s.push_back({9, path(600)});
    // Interleave so sizes mix in the stream.
    std::vector<Sample> mixed;
    for (size_t k = 0; k < 10; ++k)
        for (size_t i = k; i < s.size(); i += 10) mixed.push_back(s[i]);
    return mixed;
}

Bytes ReceivedFrame(const Sample& s) {
    Bytes f(12 + s.payload.size());
    WriteInt32LE(f.data(), static_cast<int32_t>(8 + s.payload.size()));
    WriteInt32LE(f.data() + 4, s.id);
    WriteInt32LE(f.data() + 8, 0);
    std::memcpy(f.data() + 12, s.payload.data(), s.payload.size());
    return f;
}

struct Stream {
    Bytes bytes;
    size_t packets = 0;
};

const Stream& TheStream() {
    static Stream st = [] {
        Stream s;
        auto samples = Samples();
        for (int rep = 0; rep < 20; ++rep) {
            for (const auto& sample : samples) {
                Bytes f = ReceivedFrame(sample);
                s.bytes.insert(s.bytes.end(), f.begin(), f.end());
                ++s.packets;
            }
        }
        return s;
    }();
    return st;
}

struct Counter : std::enable_shared_from_this<Counter> {
    void On(const engine::Value& v) {
        if (const NetPacket* p = PacketOf(v)) {
            ++count;
            bytes += p->Payload().size();
        }
    }
    size_t count = 0;
    size_t bytes = 0;
};

std::shared_ptr<Counter> ListenAll() {
    static std::shared_ptr<Counter> counter = [] {
        auto c = std::make_shared<Counter>();
        for (const char* key : {"440", "9", "5", "3"})
            MessageHub::AddListener(key, MessageHandler(c.get(), &Counter::On));
        return c;
    }();
    return counter;
}

void ReceiveOurs(benchmark::State& state) {
    const Stream& st = TheStream();
    auto counter = ListenAll();
    for (auto _ : state) {
        PacketAssembler as;
        size_t before = counter->count;
        for (size_t at = 0; at < st.bytes.size(); at += kRead) {
            // As SocketClient receives and dispatches: each packet cut
            // straight from the read's bytes (or the assembler's, for one
            // that spans reads), broadcast under its id.
            as.AppendEach(st.bytes.data() + at, std::min(kRead, st.bytes.size() - at),
                          [](const uint8_t* data, size_t size) {
                              auto parsed = ParsePacketBytes(data, size);
                              if (!parsed) return;
                              const engine::Value arg{SharePacket(std::move(*parsed))};
                              MessageHub::Broadcast(PacketOf(arg)->MessageId(), arg);
                          });
        }
        if (counter->count - before != st.packets) state.SkipWithError("packets lost");
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * st.packets));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * st.bytes.size()));
}

void ReceiveReference(benchmark::State& state) {
    const Stream& st = TheStream();
    Bytes out(st.bytes.size());
    for (auto _ : state) {
        for (size_t at = 0; at < st.bytes.size(); at += kRead) {
            size_t n = std::min(kRead, st.bytes.size() - at);
            std::memcpy(out.data() + at, st.bytes.data() + at, n);
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * st.packets));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * st.bytes.size()));
}

// The same messages as objects, framed for sending.
struct Outgoing {
    std::vector<std::unique_ptr<net::MessageBase>> messages;
    Bytes frames;
};

const Outgoing& TheOutgoing() {
    static Outgoing o = [] {
        Outgoing out;
        auto& reg = net::MessageRegistry::Instance();
        for (const auto& s : Samples()) {
            auto type = reg.FindById(s.id);
            out.messages.push_back(reg.Deserialize(s.payload, type->name));
        }
        int32_t seq = 0;
        for (auto& m : out.messages) {
            Bytes f = EncodeMessageFrame(*m, seq++);
            out.frames.insert(out.frames.end(), f.begin(), f.end());
        }
        return out;
    }();
    return o;
}

void EncodeOurs(benchmark::State& state) {
    const Outgoing& o = TheOutgoing();
    size_t total = 0;
    for (auto _ : state) {
        int32_t seq = 0;
        total = 0;
        for (auto& m : o.messages) {
            Bytes f = EncodeMessageFrame(*m, seq++);
            total += f.size();
            benchmark::DoNotOptimize(f.data());
        }
    }
    if (total != o.frames.size()) state.SkipWithError("frame sizes differ");
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * o.messages.size()));
}

void EncodeReference(benchmark::State& state) {
    const Outgoing& o = TheOutgoing();
    Bytes out(o.frames.size());
    for (auto _ : state) {
        std::memcpy(out.data(), o.frames.data(), o.frames.size());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * o.messages.size()));
}

const Bytes& LargeFrame() {
    static Bytes f = ReceivedFrame({9, Bytes(1 << 20, 0x33)});
    return f;
}

void LargeOurs(benchmark::State& state) {
    const Bytes& f = LargeFrame();
    for (auto _ : state) {
        PacketAssembler as;
        size_t got = 0;
        for (size_t at = 0; at < f.size(); at += kRead) {
            as.Append(f.data() + at, std::min(kRead, f.size() - at));
            for (const Bytes& p : as.Extract()) got += p.size();
        }
        if (got != f.size() - 4) state.SkipWithError("packet lost");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.size()));
}

void LargeReference(benchmark::State& state) {
    const Bytes& f = LargeFrame();
    Bytes out(f.size());
    for (auto _ : state) {
        for (size_t at = 0; at < f.size(); at += kRead)
            std::memcpy(out.data() + at, f.data() + at, std::min(kRead, f.size() - at));
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.size()));
}

// The pump's stream: the mix without its long messages, so that every
// 4096-byte read brings more than the 30 packets a frame dispatches.
const Stream& PumpStream() {
    static Stream st = [] {
        Stream s;
        for (int rep = 0; rep < 20; ++rep) {
            for (const auto& sample : Samples()) {
                if (sample.payload.size() > 120) continue;
                Bytes f = ReceivedFrame(sample);
                s.bytes.insert(s.bytes.end(), f.begin(), f.end());
                ++s.packets;
            }
        }
        return s;
    }();
    return st;
}

// A socket that always has the next 4096 bytes of the pump stream (which loops).
class EndlessSocket final : public ISocket {
public:
    engine::AddressFamily Family() const override { return engine::AddressFamily::InterNetwork; }
    void SetReuseAddress(bool) override {}
    void BeginConnect(const engine::IPEndPoint&, std::function<void(int)>) override { connected_ = true; }
    bool WaitConnect(int) override { return true; }
    bool Connected() const override { return connected_; }
    int Available() const override { return static_cast<int>(kRead); }
    int Receive(uint8_t* buffer, int maxBytes) override {
        const Bytes& s = PumpStream().bytes;
        int n = std::min<int>(maxBytes, static_cast<int>(kRead));
        for (int i = 0; i < n;) {
            size_t run = std::min<size_t>(static_cast<size_t>(n - i), s.size() - at_);
            std::memcpy(buffer + i, s.data() + at_, run);
            i += static_cast<int>(run);
            at_ = (at_ + run) % s.size();
        }
        return n;
    }
    void Send(const uint8_t*, std::size_t) override {}
    void Shutdown() override {}
    void Close() override { connected_ = false; }

private:
    bool connected_ = false;
    size_t at_ = 0;
};

void PumpOurs(benchmark::State& state) {
    auto counter = ListenAll();
    SocketClient::SocketFactory = [](engine::AddressFamily) { return std::make_unique<EndlessSocket>(); };
    auto client = std::make_unique<SocketClient>(std::nullopt, 0, "bench");
    client->Connect(std::string("127.0.0.1"), 1);
    int64_t frames = 0;
    size_t before = counter->count;
    for (auto _ : state) {
        client->Update();
        if (++frames % 256 == 0) {
            // Every read brings more than a frame dispatches: start afresh
            // now and then so that the backlog stays small.
            state.PauseTiming();
            client = std::make_unique<SocketClient>(std::nullopt, 0, "bench");
            client->Connect(std::string("127.0.0.1"), 1);
            state.ResumeTiming();
        }
    }
    if (counter->count - before != static_cast<size_t>(frames) * 30)
        state.SkipWithError("a frame dispatched other than 30");
    SocketClient::SocketFactory = MakeEngineSocket;
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * 30));
}

void PumpReference(benchmark::State& state) {
    const Bytes& s = PumpStream().bytes;
    Bytes out(kRead);
    size_t at = 0;
    for (auto _ : state) {
        std::memcpy(out.data(), s.data() + at, kRead);
        at = at + 2 * kRead > s.size() ? 0 : at + kRead;
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}

using benchsupport::Recorder;

}  // namespace

int main(int argc, char** argv) {
    benchsupport::FixLayout(argv);
    // Fifteen rounds: the memcpy references ran a third faster in some
    // rounds than in others (a core of a shared host slowed for seconds),
    // and five rounds' median followed where those fell.
    const int rounds = benchsupport::TakeRounds(argc, argv, 15);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    // Quiet: the failure paths are not exercised here.
    engine::Debug::SetEcho(false);
    benchmark::RegisterBenchmark("receive_pipeline/ours", ReceiveOurs);
    benchmark::RegisterBenchmark("receive_pipeline/reference", ReceiveReference);
    benchmark::RegisterBenchmark("encode_frames/ours", EncodeOurs);
    benchmark::RegisterBenchmark("encode_frames/reference", EncodeReference);
    benchmark::RegisterBenchmark("large_packet/ours", LargeOurs);
    benchmark::RegisterBenchmark("large_packet/reference", LargeReference);
    benchmark::RegisterBenchmark("pump_frame/ours", PumpOurs);
    benchmark::RegisterBenchmark("pump_frame/reference", PumpReference);
    const Stream& st = TheStream();
    std::printf("stream: %zu packets, %zu bytes (%.1f bytes a packet)\n", st.packets, st.bytes.size(),
                double(st.bytes.size()) / double(st.packets));
    const Stream& ps = PumpStream();
    std::printf("pump stream: %.1f bytes a packet, %.0f packets a read\n", double(ps.bytes.size()) / double(ps.packets),
                double(kRead) * double(ps.packets) / double(ps.bytes.size()));
    Recorder recorder;
    benchsupport::RunRounds(recorder, rounds);
    auto time = [&](const std::string& name) { return recorder.Time(name); };
    if (double ns = time("receive_pipeline/ours"); ns > 0)
        std::printf("packets per second through framing, assembly and dispatch: %.0f\n", double(st.packets) * 1e9 / ns);
    if (double ns = time("pump_frame/ours"); ns > 0)
        std::printf("one frame's pump (4096-byte read, 30 packets): %.2f us, %.4f of a 30 fps frame\n", ns / 1e3,
                    ns / (1e9 / 30.0));
    for (const char* what : {"receive_pipeline", "encode_frames", "large_packet", "pump_frame"}) {
        const double ratio = recorder.Ratio(std::string(what) + "/ours", std::string(what) + "/reference");
        if (ratio > 0) std::printf("ratio %s %.3f\n", what, ratio);
    }
    benchmark::Shutdown();
    return 0;
}
