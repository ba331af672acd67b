// bench_hostile: the main scene under hostile lists. The client's areas are
// registered as the program registers them, the development tables and
// texts loaded, the main scene built on the development map and the
// application facade started (its proxies put their reply handlers on the
// message hub). Then, for every message id with a handler on the hub, one
// packet is delivered as the connection delivers it: the message with every
// repeated field of its top level holding --entries elements (empty
// sub-messages, zero numbers, empty texts), and the frames after it run at
// the fixed 30 a second. Each frame's busy time (the delivery, then the
// engine's frame) is measured. Each id is replayed in a child process forked
// from the scene as it was set up, so that no id's leftovers weigh on the
// next; "then quiet" is a frame with nothing delivered once the id's frames
// have run (work the handler left to every frame shows there).
//
// Each id is replayed --rounds times (a fresh child each time) and its
// result is the round with the median worst frame, so that a moment when
// another program held the processors does not stand for the handler.
//
// Prints the ten ids with the worst frames (id, worst frame, frames over
// the budget, frames measured), then a line for each of the list kinds
// that were once known to stall ("ratio hostile_list_MsgNNNN_worst_frame_vs_budget
// X": the login reply's server entries, an entity's path, the chat's two
// history lists), and ends with "ratio hostile_lists_worst_frame_vs_budget X":
// the worst frame over all ids against the 33.3 ms frame budget.
//
//   --ids A,B      replay only these message ids
//   --entries N    elements in each list (1..1000000; 20000)
//   --frames N     frames measured after each delivery (1..1000; 30)
//   --rounds N     replays of each id, the median kept (1..9; 3)
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "../../tests/support/MainSceneHarness.h"
#include "app/MainSceneView.h"
#include "app/Startup.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/render/Display.h"
#include "features/scenes/DevData.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/NetworkSession.h"
#include "framework/connection/Packet.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "net/Registry.h"
#include "ui/util/EntityRegistry.h"

namespace {

constexpr double kBudgetMs = 1000.0 / 30.0;
constexpr float kDelta = 1.0f / 30.0f;
// An id whose frames have taken this long in all stops there (a handler
// that stalls every frame shows in its first few).
constexpr double kIdCapMs = 20000.0;
// The ids of the list kinds named on lines of their own (see the top).
constexpr int32_t kNamedIds[] = {3, 9, 19, 24};

struct Options {
    std::set<int32_t> ids;  // empty: all
    long entries = 20000;
    long frames = 30;
    long rounds = 3;
};

[[noreturn]] void Fail(const char* program, const std::string& what) {
    std::fprintf(stderr, "%s: %s\n", program, what.c_str());
    // Once the scene is up its objects hold handlers the statics outlive.
    std::fflush(nullptr);
    std::_Exit(2);
}

long Number(const char* program, const char* option, const char* text, long low, long high) {
    char* end = nullptr;
    const long n = std::strtol(text, &end, 10);
    if (!*text || *end || n < low || n > high)
        Fail(program, std::string(option) + " needs a number from " + std::to_string(low) + " to " +
                          std::to_string(high) + ", not '" + text + "'");
    return n;
}

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](const char* name) -> const char* {
            const std::string prefix = std::string(name) + "=";
            if (a.rfind(prefix, 0) == 0) return argv[i] + prefix.size();
            if (a == name) {
                if (i + 1 >= argc) Fail(argv[0], std::string(name) + " needs a value");
                return argv[++i];
            }
            return nullptr;
        };
        if (const char* v = value("--ids")) {
            std::string list = v;
            size_t at = 0;
            while (at <= list.size()) {
                const size_t comma = std::min(list.find(',', at), list.size());
                const std::string one = list.substr(at, comma - at);
                o.ids.insert(int32_t(Number(argv[0], "--ids", one.c_str(), 0, 1 << 30)));
                at = comma + 1;
            }
        } else if (const char* n = value("--entries")) {
            o.entries = Number(argv[0], "--entries", n, 1, 1000000);
        } else if (const char* f = value("--frames")) {
            o.frames = Number(argv[0], "--frames", f, 1, 1000);
        } else if (const char* k = value("--rounds")) {
            o.rounds = Number(argv[0], "--rounds", k, 1, 9);
        } else {
            Fail(argv[0], "unknown option '" + a + "' (--ids A,B, --entries N, --frames N, --rounds N)");
        }
    }
    return o;
}

// The message of the id with every repeated field of its top level holding
// `entries` default elements; the number of such fields in `lists`.
std::vector<uint8_t> HostilePayload(const net::MessageType& type, long entries, int& lists) {
    std::unique_ptr<net::MessageBase> m(type.create());
    lists = 0;
    for (uint32_t i = 0; i < type.fieldCount; ++i) {
        const net::FieldSlot s = m->FieldView(i);
        void* list = s.GetObject();
        if (!list || !s.IsRepeated()) continue;
        ++lists;
        const size_t n = size_t(entries);
        switch (s.ValueType()) {
            case net::kMessage:
                for (size_t k = 0; k < n; ++k) s.GetType()->append(list);
                break;
            case net::kInt32:
                static_cast<std::vector<int32_t>*>(list)->assign(n, 0);
                break;
            case net::kInt64:
                static_cast<std::vector<int64_t>*>(list)->assign(n, 0);
                break;
            case net::kString:
                static_cast<std::vector<std::string>*>(list)->assign(n, std::string());
                break;
            default:
                std::fprintf(stderr, "bench_hostile: %s field %u has a list type this program does not fill\n",
                             type.name, i + 1);
                std::exit(1);
        }
    }
    return net::MessageRegistry::Instance().Serialize(*m);
}

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The median of a few frames with nothing delivered.
double QuietFrameMs() {
    std::vector<double> ms;
    for (int i = 0; i < 5; ++i) {
        const auto start = std::chrono::steady_clock::now();
        engine::Engine::Step();
        ms.push_back(Ms(std::chrono::steady_clock::now() - start));
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

struct Result {
    int32_t id = 0;
    const char* name = "";
    int lists = 0;
    size_t bytes = 0;
    double worstMs = 0;
    int over = 0;
    int frames = 0;
    bool capped = false;
    double afterMs = 0;  // a quiet frame once the id's frames have run
    bool crashed = false;
};

// Delivers the payload at the start of the first of `frames` frames and
// measures each frame; then one quiet frame with the entities it brought gone.
void Replay(Result& r, const std::vector<uint8_t>& payload, long frames) {
    double spent = 0;
    for (long f = 0; f < frames; ++f) {
        const auto start = std::chrono::steady_clock::now();
        if (f == 0) support::Deliver(r.id, payload);
        engine::Engine::Step();
        const double ms = Ms(std::chrono::steady_clock::now() - start);
        r.worstMs = std::max(r.worstMs, ms);
        r.over += ms > kBudgetMs ? 1 : 0;
        ++r.frames;
        spent += ms;
        if (spent > kIdCapMs) {
            r.capped = true;
            break;
        }
    }
    ui::EntityRegistry::RemoveAllExceptKept();
    engine::Engine::Step(2);
    r.afterMs = QuietFrameMs();
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = Parse(argc, argv);
    const std::filesystem::path devdata = DEVDATA_DIR;
    if (!std::filesystem::exists(devdata / "res" / "map")) {
        std::fprintf(stderr, "bench_hostile: no development sample in %s (build the devdata target)\n",
                     devdata.c_str());
        return 1;
    }
    const int tables = support::StartMainScene(devdata, kDelta);
    // The login's network session stays for the game (its handlers, the
    // login reply's among them, are on the hub).
    const std::shared_ptr<framework::NetworkSession> session = framework::NetworkSession::Create();
    // The handlers' work is measured, not the drawing of the picture.
    engine::Display::SetRasterEnabled(false);
    const double idleMs = QuietFrameMs();

    std::vector<const net::MessageType*> handled;
    for (const net::MessageType* type : support::HandledTypes())
        if (options.ids.empty() || options.ids.count(type->messageId)) handled.push_back(type);
    for (int32_t id : options.ids)
        if (std::none_of(handled.begin(), handled.end(), [id](auto* t) { return t->messageId == id; }))
            Fail(argv[0], "--ids: message " + std::to_string(id) + " has no handler on the hub");
    std::printf(
        "%d tables loaded; %zu message ids with handlers; %ld entries a list, %ld frames each; "
        "a quiet frame %.2f ms\n",
        tables, handled.size(), options.entries, options.frames, idleMs);
    std::fflush(stdout);

    std::vector<Result> results;
    for (const net::MessageType* type : handled) {
        Result r;
        r.id = type->messageId;
        r.name = type->name;
        const std::vector<uint8_t> payload = HostilePayload(*type, options.entries, r.lists);
        r.bytes = payload.size();
        int status = 0;
        // Each id is replayed in a process of its own, forked from the scene
        // as it stands now, so that what one id leaves behind (a window full
        // of cells, a crowd) does not weigh on the next one's frames.
        std::vector<Result> rounds;
        for (long round = 0; round < options.rounds && !r.crashed; ++round) {
            Result one = r;
            int channel[2];
            if (pipe(channel) != 0) {
                std::perror("bench_hostile: pipe");
                return 1;
            }
            std::fflush(stdout);
            const pid_t child = fork();
            if (child < 0) {
                std::perror("bench_hostile: fork");
                return 1;
            }
            if (child == 0) {
                close(channel[0]);
                Replay(one, payload, options.frames);
                const ssize_t written = write(channel[1], &one, sizeof one);
                std::_Exit(written == ssize_t(sizeof one) ? 0 : 1);
            }
            close(channel[1]);
            Result back;
            const bool got = read(channel[0], &back, sizeof back) == ssize_t(sizeof back);
            close(channel[0]);
            waitpid(child, &status, 0);
            if (got)
                rounds.push_back(back);
            else
                r.crashed = true;
        }
        if (!r.crashed) {
            std::sort(rounds.begin(), rounds.end(),
                      [](const Result& a, const Result& b) { return a.worstMs < b.worstMs; });
            r = rounds[rounds.size() / 2];
        }
        if (r.crashed)
            std::printf("  %5d %s lists %d bytes %zu: the replay ended without a result (status %d)\n", r.id, r.name,
                        r.lists, r.bytes, status);
        else
            std::printf("  %5d %s lists %d bytes %zu worst %.1f ms over %d of %d, then a quiet frame %.2f ms%s\n", r.id,
                        r.name, r.lists, r.bytes, r.worstMs, r.over, r.frames, r.afterMs,
                        r.capped ? " (stopped: 20 s)" : "");
        std::fflush(stdout);
        results.push_back(r);
    }

    std::sort(results.begin(), results.end(), [](const Result& a, const Result& b) { return a.worstMs > b.worstMs; });
    std::printf("worst frames by message id (budget %.1f ms):\n", kBudgetMs);
    std::printf("  %5s %-8s %6s %12s %6s %6s %12s\n", "id", "class", "lists", "worst ms", "over", "frames",
                "then quiet");
    for (size_t i = 0; i < results.size() && i < 10; ++i) {
        const Result& r = results[i];
        std::printf("  %5d %-8s %6d %12.1f %6d %6d %12.2f%s\n", r.id, r.name, r.lists, r.worstMs, r.over, r.frames,
                    r.afterMs, r.crashed ? " (no result)" : (r.capped ? " (stopped)" : ""));
    }
    for (int32_t id : kNamedIds)
        for (const Result& r : results)
            if (r.id == id && r.crashed)
                std::printf("%s: the replay ended without a result\n", r.name);
            else if (r.id == id)
                std::printf("ratio hostile_list_%s_worst_frame_vs_budget %.3f\n", r.name, r.worstMs / kBudgetMs);
    const double worst = results.empty() ? 0.0 : results.front().worstMs;
    std::printf("ratio hostile_lists_worst_frame_vs_budget %.3f\n", worst / kBudgetMs);
    std::fflush(stdout);
    // The scene's objects hold handlers and views the statics outlive.
    std::_Exit(0);
}
