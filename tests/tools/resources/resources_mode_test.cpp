// `devserver resources` as a program: it tells where it listens, serves,
// stops cleanly on SIGTERM, and refuses bad options with exit status 2.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../../support/DevServerProcess.h"
#include "EngineTestSupport.h"
#include "engine/io/Download.h"

namespace {

struct Child {
    pid_t pid = -1;
    int out = -1;  // standard output and error
};

Child Spawn(const std::vector<std::string>& args) {
    std::vector<std::string> argv{DEVSERVER};
    argv.insert(argv.end(), args.begin(), args.end());
    Child c;
    c.pid = support::SpawnPiped(argv, {1, 2}, c.out);
    return c;
}

// Reads what the child writes until a line feed (or the time is up: by
// default a bound that only ends a run that hangs).
std::string ReadLine(int fd, int ms = 120000) {
    std::string line;
    char c;
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < until) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        if (read(fd, &c, 1) != 1) break;
        if (c == '\n') break;
        line += c;
    }
    return line;
}

// The child's exit status; -2 when it has not ended after two minutes (a
// hang guard: the sanitizer build's leak check at exit is slow on a loaded
// machine).
int Wait(pid_t pid) {
    int status = 0;
    for (int i = 0; i < 12000; ++i) {
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -2;
}

TEST(ResourcesMode, ServesUntilTerminated) {
    engine::test::TempDir root;
    root.Write("res/config/list.gz", "listed");
    Child c = Spawn({"resources", "--root", root.path().string(), "--port", "0", "--faults"});
    ASSERT_GT(c.pid, 0);
    std::string first = ReadLine(c.out);
    const std::string marker = " on http://127.0.0.1:";
    size_t at = first.find(marker);
    ASSERT_NE(at, std::string::npos) << first;
    EXPECT_EQ(first.rfind("devserver resources: serving ", 0), 0u) << first;
    std::string base = "http://127.0.0.1:" + first.substr(at + marker.size());

    auto d = engine::Download::Get(base + "/res/config/list.gz?637");
    auto fault = engine::Download::Get(base + "/__fault/404/res/config/list.gz");
    EXPECT_TRUE(engine::Downloads::WaitAll(10));
    EXPECT_EQ(d->text(), "listed");
    EXPECT_EQ(fault->error(), "404 Not Found");
    engine::Downloads::Shutdown();

    kill(c.pid, SIGTERM);
    EXPECT_EQ(Wait(c.pid), 0);
    EXPECT_EQ(ReadLine(c.out), "devserver resources: stopped after 2 requests");
    close(c.out);
}

TEST(ResourcesMode, BadOptionsExitWithTwo) {
    engine::test::TempDir root;
    const std::string dir = root.path().string();
    std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"resources"}, "--root is required"},
        {{"resources", "--root"}, "--root needs a folder"},
        {{"resources", "--root", dir, "--port", "x"}, "bad port"},
        {{"resources", "--root", dir, "--port", "70000"}, "bad port"},
        {{"resources", "--root", dir, "--bogus"}, "unknown option"},
        {{"resources", "--root", dir + "/none"}, "not a folder"},
        {{"resources", "--root", dir, "--host", "0.0.0.0"}, "loopback only"},
        // A folder of scripts without one would play an empty script.
        {{"game", "--port", "0", "--script", dir + "/empty"}, "is a folder without *.script files"},
    };
    // A folder's scripts: a bad line names its file.
    const std::string world = dir + "/world";
    std::filesystem::create_directories(dir + "/empty");
    std::filesystem::create_directories(world);
    std::ofstream(world + "/a.script") << "on message 45\n  send 48 0\n";
    std::ofstream(world + "/b.script") << "# notes\non message 46\n  sned 49 0\n";
    cases.push_back(
        {{"game", "--port", "0", "--script", world}, world + "/b.script: script line 3: unknown action 'sned'"});
    // A repeated payload needs its bytes and a count that keeps it within 64 MiB.
    int n = 0;
    for (const char* action : {"repeat 3 0 1200", "repeat 3 0 12z0 4", "repeat 3 0 1200 -1", "repeat 3 0 1200 40000000",
                               "repeat 3 0 1200 4 5"}) {
        const std::string file = dir + "/repeat" + std::to_string(++n) + ".script";
        std::ofstream(file) << "on login\n  " << action << "\n";
        cases.push_back({{"game", "--port", "0", "--script", file}, "script line 2: bad arguments for 'repeat'"});
    }
    for (const auto& [args, reason] : cases) {
        Child c = Spawn(args);
        ASSERT_GT(c.pid, 0);
        std::string line = ReadLine(c.out);
        EXPECT_EQ(Wait(c.pid), 2) << line;
        EXPECT_NE(line.find(reason), std::string::npos) << line;
        EXPECT_EQ(ReadLine(c.out, 200), "") << "more than one line";
        close(c.out);
    }
}

}  // namespace
