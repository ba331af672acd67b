// bench_markup: chat lines made of markup, as a hostile chat peer sends them
// to a channel. The client's areas are registered as the program registers
// them, the development tables and texts loaded, the main scene built on the
// development map and the application facade started. Then, for each kind
// of line, --lines channel lines of 64 KiB arrive as the chat connection
// delivers them, one every 15 frames (two a second at the fixed 30 frames a
// second), and every frame's busy time (the delivery, then the engine's
// frame) is measured:
//
//   colours      "[ff0000]" repeated: 8,192 colour codes;
//   open_close   4,096 colour codes, then 10,922 closes ("[-]");
//   brackets     a lone "[" repeated;
//   links        "[url=" repeated, no code ever closed;
//   faces        a face code's opening repeated.
//
// Then the same texts, not escaped, as the text of one label of the UI kit
// (400 wide, growing with its lines, as a window shows a server's text):
// the frame after the label got the text, a fresh label each time.
//
// Prints each kind's worst frame and ends with one line a kind,
// "ratio chat_markup_KIND_worst_frame_vs_budget X" and
// "ratio label_markup_KIND_frame_vs_budget X", and
// "ratio chat_markup_worst_frame_vs_budget X" over all kinds.
//
//   --lines N    lines of each kind (1..1000; 20)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../../tests/support/MainSceneHarness.h"
#include "engine/core/Engine.h"
#include "engine/render/Display.h"
#include "features/chat/ChatState.h"
#include "framework/connection/NetworkSession.h"
#include "net/Registry.h"
#include "net/messages/Msg0020.h"
#include "net/messages/Msg1016.h"
#include "ui/UIFactory.h"
#include "ui/window/UIRoots.h"
#include "uikit/text/UILabel.h"

namespace {

constexpr double kBudgetMs = 1000.0 / 30.0;
constexpr float kDelta = 1.0f / 30.0f;
constexpr size_t kLineBytes = 64 * 1024;
constexpr int kFramesBetween = 15;

std::string Repeated(const std::string& piece, size_t bytes) {
    std::string out;
    while (out.size() + piece.size() <= bytes) out += piece;
    return out;
}

struct Kind {
    const char* name;
    std::string text;
};

std::vector<Kind> Kinds() {
    std::string openClose;
    for (int i = 0; i < 4096; ++i) openClose += "[ff0000]";
    for (int i = 0; i < 10922; ++i) openClose += "[-]";
    return {{"colours", Repeated("[ff0000]", kLineBytes)},
            {"open_close", openClose},
            {"brackets", Repeated("[", kLineBytes)},
            {"links", Repeated("[url=", kLineBytes)},
            {"faces", Repeated(features::ChatState::kFacePrefix, kLineBytes)}};
}

std::vector<uint8_t> ChannelLine(const std::string& text, int n) {
    net::Msg0020 m;
    auto line = std::make_unique<net::Msg1016>();
    line->channel = 1;
    line->senderId = 7000 + n;
    line->senderName = "peer" + std::to_string(n);
    line->text = text;
    m.lines.push_back(std::move(line));
    return net::MessageRegistry::Instance().Serialize(m);
}

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

int main(int argc, char** argv) {
    long lines = 20;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        char* end = nullptr;
        if (a == "--lines" && i + 1 < argc) {
            lines = std::strtol(argv[++i], &end, 10);
            if (*end || lines < 1 || lines > 1000) {
                std::fprintf(stderr, "%s: --lines needs a number from 1 to 1000\n", argv[0]);
                return 2;
            }
        } else {
            std::fprintf(stderr, "%s: unknown option '%s' (--lines N)\n", argv[0], a.c_str());
            return 2;
        }
    }
    const std::filesystem::path devdata = DEVDATA_DIR;
    if (!std::filesystem::exists(devdata / "res" / "map")) {
        std::fprintf(stderr, "bench_markup: no development sample in %s (build the devdata target)\n", devdata.c_str());
        return 1;
    }
    support::StartMainScene(devdata, kDelta);
    const std::shared_ptr<framework::NetworkSession> session = framework::NetworkSession::Create();
    engine::Display::SetRasterEnabled(false);
    const int32_t id = net::Msg0020::kMessageId;

    double worstAll = 0;
    std::vector<std::pair<const char*, double>> worst;
    for (const Kind& kind : Kinds()) {
        double w = 0;
        int over = 0, frames = 0;
        for (long n = 0; n < lines; ++n) {
            const std::vector<uint8_t> payload = ChannelLine(kind.text, int(n));
            for (int f = 0; f < kFramesBetween; ++f) {
                const auto start = std::chrono::steady_clock::now();
                if (f == 0) support::Deliver(id, payload);
                engine::Engine::Step();
                const double ms = Ms(std::chrono::steady_clock::now() - start);
                w = std::max(w, ms);
                over += ms > kBudgetMs ? 1 : 0;
                ++frames;
            }
        }
        std::printf("%-10s %zu bytes a line: worst frame %.1f ms, %d of %d frames over the budget\n", kind.name,
                    kind.text.size(), w, over, frames);
        std::fflush(stdout);
        worst.emplace_back(kind.name, w);
        worstAll = std::max(worstAll, w);
    }
    std::vector<std::pair<const char*, double>> label;
    for (const Kind& kind : Kinds()) {
        double w = 0;
        for (long n = 0; n < lines; ++n) {
            auto l = ui::UIFactory::CreateLabel(ui::UIRoots::UIRoot(), "", 0, 0, 400, 30, 20);
            l->SetOverflowMethod(uikit::UILabel::Overflow::ResizeHeight);
            const auto start = std::chrono::steady_clock::now();
            l->SetText(kind.text);
            engine::Engine::Step();
            w = std::max(w, Ms(std::chrono::steady_clock::now() - start));
            engine::Object::Destroy(l->gameObject());
            engine::Engine::Step();
        }
        std::printf("%-10s as a label's text: worst frame %.1f ms\n", kind.name, w);
        std::fflush(stdout);
        label.emplace_back(kind.name, w);
    }
    for (const auto& [name, w] : worst)
        std::printf("ratio chat_markup_%s_worst_frame_vs_budget %.3f\n", name, w / kBudgetMs);
    for (const auto& [name, w] : label)
        std::printf("ratio label_markup_%s_frame_vs_budget %.3f\n", name, w / kBudgetMs);
    std::printf("ratio chat_markup_worst_frame_vs_budget %.3f\n", worstAll / kBudgetMs);
    std::fflush(stdout);
    // The scene's objects hold handlers and views the statics outlive.
    std::_Exit(0);
}
