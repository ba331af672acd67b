// edge_values: every message id with a handler on the hub, delivered to the
// program's main scene (tests/support/MainSceneHarness.h) with every number
// field, at the top level and in the sub-messages, at one edge value of its
// type at a time (0, -1, the minimum, the maximum; a bool 0 or 1), texts
// holding markup and format characters, repeated fields with one element,
// then two; each delivery followed by a few frames. Each id runs in a
// child process forked from the scene as it was set up, so that one id's
// fault (a sanitizer report ends the child) names that id and the run goes
// on with the next. Prints one line for each id that failed and ends with
// "edge values: N ids, D deliveries, F failed"; the status is 0 when none
// failed, 1 otherwise.
//
// With --one-process every id runs in this process, one after the other,
// as a server would send them all to one client, and the run then quits as
// the program does (the scene destroyed, then the statics at exit): the
// status is 0 only when all of that ends normally.
//
// With --each-field every field, at the top level and in the sub-messages,
// takes each edge value alone (a text alone is 64 KiB long) while the
// others hold plain values (1, a one-letter text, one element a list), so
// that a value reaches the code behind the checks the others pass: an
// entity id of 1 names a player in view (brought again whenever a delivery
// removed it), a count of 1 asks for one of something.
//
//   --from A --to B   only the ids from A to B (both included)
//   --frames N        frames after each delivery (1..100; 3)
//   --one-process     every id in this process, then the program's quit
//   --each-field      each field alone at its edges (with the children)
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "../support/MainSceneHarness.h"
#include "app/Startup.h"
#include "engine/core/Engine.h"
#include "engine/render/Display.h"
#include "net/Message.h"
#include "net/Registry.h"
#include "net/messages/Msg0006.h"
#include "ui/util/EntityRegistry.h"

namespace {

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "edge_values: %s\n", what.c_str());
    std::exit(2);
}

long Number(const char* option, const char* text, long low, long high) {
    char* end = nullptr;
    const long n = std::strtol(text, &end, 10);
    if (!*text || *end || n < low || n > high)
        Fail(std::string(option) + " needs a number from " + std::to_string(low) + " to " + std::to_string(high) +
             ", not '" + text + "'");
    return n;
}

// The texts a message's text fields hold, one for each edge value.
std::string MarkupText(int edge) {
    switch (edge) {
        case 0:
            return "[ff0000]red[-]";
        case 1:
            return "[b]{0}[/b] %s";
        case 2:
            return "{0}{1}{99} %d%n%s [url=x]";
        default: {
            std::string long_text;
            while (long_text.size() < 4000) long_text += "[ff0000]{0}%s[b]";
            return long_text;
        }
    }
}

// Every number at one edge value; texts and list lengths with it.
class EdgeValues : public support::FieldValues {
public:
    EdgeValues(int edge, size_t length) : edge_(edge), length_(length), text_(MarkupText(edge)) {}
    int Edge() override { return edge_; }
    uint64_t Raw() override { return 0; }
    size_t ListLength() override { return length_; }
    std::string Text() override { return text_; }

private:
    int edge_;
    size_t length_;
    std::string text_;
};

constexpr int kEdges = 4;

// The plain value of the other fields, and the player in view that an
// entity id of 1 names.
constexpr int64_t kPlainEntityId = 1;
constexpr size_t kLongText = 64 * 1024;

// Every field at its plain value but one, the target, at `edge` (a text at
// kLongText); Leaves() counts the number and text fields met, Texts() says
// which were texts (the run's first pass, with no target).
class OneFieldValues : public support::FieldValues {
public:
    OneFieldValues(long target, int edge) : target_(target), edge_(edge) {}
    int Edge() override {
        texts_.push_back(false);
        return at_++ == target_ ? edge_ : kOne;
    }
    uint64_t Raw() override { return 0; }
    size_t ListLength() override { return 1; }
    std::string Text() override {
        texts_.push_back(true);
        return at_++ == target_ ? std::string(kLongText, 'W') : std::string("a");
    }
    long Leaves() const { return at_; }
    bool IsText(long leaf) const { return texts_[size_t(leaf)]; }

private:
    long target_;
    int edge_;
    long at_ = 0;
    std::vector<bool> texts_;
};

void DeliverFilled(const net::MessageType& type, support::FieldValues& values) {
    std::unique_ptr<net::MessageBase> m(type.create());
    support::FillFields(*m, values);
    support::Deliver(type.messageId, net::MessageRegistry::Instance().Serialize(*m));
}

// The player of the plain entity id, in view.
void BringPlainPlayer() {
    if (ui::EntityRegistry::Get(kPlainEntityId)) return;
    static const net::MessageType* player = net::MessageRegistry::Instance().FindById(net::Msg0006::kMessageId);
    OneFieldValues plain(-1, 0);
    DeliverFilled(*player, plain);
}

// The deliveries of one id in the each-field run, or only their count.
int EachField(const net::MessageType& type, long frames, bool run) {
    OneFieldValues count(-1, 0);
    {
        std::unique_ptr<net::MessageBase> m(type.create());
        support::FillFields(*m, count);
    }
    int deliveries = 0;
    for (long leaf = 0; leaf < count.Leaves(); ++leaf)
        for (int edge = 0; edge < (count.IsText(leaf) ? 1 : kEdges); ++edge) {
            ++deliveries;
            if (!run) continue;
            BringPlainPlayer();
            OneFieldValues values(leaf, edge);
            DeliverFilled(type, values);
            engine::Engine::Step(int(frames));
        }
    if (run) {
        ui::EntityRegistry::RemoveAllExceptKept();
        engine::Engine::Step(2);
    }
    return deliveries;
}

// The deliveries of one id, each followed by `frames` frames.
void Replay(const net::MessageType& type, long frames) {
    for (int edge = 0; edge < kEdges; ++edge)
        for (size_t length = 1; length <= 2; ++length) {
            EdgeValues values(edge, length);
            DeliverFilled(type, values);
            engine::Engine::Step(int(frames));
        }
    ui::EntityRegistry::RemoveAllExceptKept();
    engine::Engine::Step(2);
}

}  // namespace

int main(int argc, char** argv) {
    long from = 0, to = 1L << 30, frames = 3;
    bool oneProcess = false, eachField = false;
    const std::string usage = "(--from A, --to B, --frames N, --one-process, --each-field)";
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--one-process" || a == "--each-field") {
            (a == "--one-process" ? oneProcess : eachField) = true;
            continue;
        }
        if (i + 1 >= argc) Fail("unknown option or one without a value: '" + a + "' " + usage);
        if (a == "--from")
            from = Number("--from", argv[++i], 0, 1L << 30);
        else if (a == "--to")
            to = Number("--to", argv[++i], 0, 1L << 30);
        else if (a == "--frames")
            frames = Number("--frames", argv[++i], 1, 100);
        else
            Fail("unknown option '" + a + "' " + usage);
    }
    if (oneProcess && eachField) Fail("--one-process and --each-field are two runs, not one");
    const std::filesystem::path devdata = DEVDATA_DIR;
    if (!std::filesystem::exists(devdata / "res" / "map")) Fail("no development sample in " + devdata.string());
    const int tables = support::StartMainScene(devdata, 1.0f / 30.0f);
    engine::Display::SetRasterEnabled(false);

    int ids = 0, failed = 0;
    long deliveries = 0;
    if (oneProcess) {
        for (const net::MessageType* type : support::HandledTypes()) {
            if (type->messageId < from || type->messageId > to) continue;
            ++ids;
            Replay(*type, frames);
        }
        std::printf("edge values: %d tables, %d ids, %d deliveries in one process; quitting\n", tables, ids,
                    ids * kEdges * 2);
        std::fflush(stdout);
        app::Quit();
        return 0;
    }
    for (const net::MessageType* type : support::HandledTypes()) {
        if (type->messageId < from || type->messageId > to) continue;
        ++ids;
        deliveries += eachField ? EachField(*type, frames, false) : kEdges * 2;
        std::fflush(stdout);
        std::fflush(stderr);
        const pid_t child = fork();
        if (child < 0) {
            std::perror("edge_values: fork");
            return 1;
        }
        if (child == 0) {
            if (eachField)
                EachField(*type, frames, true);
            else
                Replay(*type, frames);
            std::fflush(stdout);
            std::_Exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            ++failed;
            std::printf("  %5d %s: failed (%s %d)\n", type->messageId, type->name,
                        WIFSIGNALED(status) ? "signal" : "status",
                        WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status));
        }
    }
    std::printf("edge values: %d tables, %d ids, %ld deliveries%s, %d failed\n", tables, ids, deliveries,
                eachField ? " (each field alone)" : "", failed);
    std::fflush(stdout);
    // The scene's objects hold handlers and views the statics outlive.
    std::_Exit(failed == 0 ? 0 : 1);
}
