// Test programs as child processes: starting one with its output on a pipe,
// and a development server that runs for the life of the object and tells
// in its first line where it listens; the scripted game server the
// end-to-end tests talk to, and logging in to it. Header only; the test
// folders include it by its path relative to theirs.
#pragma once

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "RunUntil.h"

namespace support {

// Starts the program argv[0] with argv. The descriptors named in `piped`
// (1 standard output, 2 standard error) write into one pipe whose read end
// comes back in readEnd. The child's id, or -1 (and readEnd -1) when it
// could not be started.
inline pid_t SpawnPiped(const std::vector<std::string>& argv, std::initializer_list<int> piped, int& readEnd) {
    readEnd = -1;
    std::vector<std::string> args = argv;
    std::vector<char*> cargv;
    for (auto& a : args) cargv.push_back(a.data());
    cargv.push_back(nullptr);
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        for (int fd : piped) ::dup2(fds[1], fd);
        ::close(fds[0]);
        ::close(fds[1]);
        ::execv(cargv[0], cargv.data());
        _exit(127);
    }
    ::close(fds[1]);
    if (pid < 0) {
        ::close(fds[0]);
        return -1;
    }
    readEnd = fds[0];
    return pid;
}

// A development server started with argv, its standard output read here;
// stopped with SIGTERM (and waited for) when the object goes. Its first
// line tells where it listens: port() is the number after "127.0.0.1:", or
// without that after "[::1]:"; 0 when neither is there.
class DevServerProcess {
public:
    explicit DevServerProcess(const std::vector<std::string>& argv) {
        int out = -1;
        pid_ = SpawnPiped(argv, {1}, out);
        if (out < 0) return;
        stdout_ = ::fdopen(out, "r");
        firstLine_ = NextLine();
        const auto v4 = firstLine_.find("127.0.0.1:");
        const auto v6 = firstLine_.find("[::1]:");
        if (v4 != std::string::npos)
            port_ = std::atoi(firstLine_.c_str() + v4 + 10);
        else if (v6 != std::string::npos)
            port_ = std::atoi(firstLine_.c_str() + v6 + 6);
    }
    // SIGTERM, then a wait with a bound that only ends a stop that hangs:
    // a server still running two minutes later fails the test and is
    // killed.
    ~DevServerProcess() {
        Stop();
        if (stdout_) std::fclose(stdout_);
    }
    // Stops the server now (as the destructor does); its output stays
    // readable to its end.
    void Stop() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
            for (pid_t r; (r = ::waitpid(pid_, &status, WNOHANG)) != pid_ && !(r < 0 && errno != EINTR);) {
                if (std::chrono::steady_clock::now() > end) {
                    ADD_FAILURE() << "the development server did not stop within 120 s of SIGTERM; killed";
                    ::kill(pid_, SIGKILL);
                    ::waitpid(pid_, &status, 0);
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            pid_ = -1;
        }
    }
    DevServerProcess(const DevServerProcess&) = delete;
    DevServerProcess& operator=(const DevServerProcess&) = delete;

    int port() const { return port_; }
    const std::string& firstLine() const { return firstLine_; }
    // The next line the server writes (waits for it); empty at the end.
    std::string NextLine() {
        char line[512];
        if (stdout_ && std::fgets(line, sizeof line, stdout_)) return line;
        return {};
    }

private:
    pid_t pid_ = -1;
    FILE* stdout_ = nullptr;
    int port_ = 0;
    std::string firstLine_;
};

// Bytes as the game server's script writes them: two lower-case hex digits
// a byte, no spaces.
inline std::string ScriptHex(const std::vector<uint8_t>& bytes) {
    static const char* kDigits = "0123456789abcdef";
    std::string out;
    for (uint8_t b : bytes) {
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

// `devserver game` on 127.0.0.1 with a script (kept in a temporary file),
// for the life of the object. The server dumps each frame it receives as a
// line "connection N: frame HEX".
class ScriptedGameServer {
public:
    // `extra`: more options of `devserver game` (--clock-at S).
    ScriptedGameServer(const std::string& devserver, const std::string& script,
                       const std::vector<std::string>& extra = {})
        : path_(::testing::TempDir() + "game_script_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++) +
                ".txt"),
          written_((std::ofstream(path_) << script, true)),
          process_(With({devserver, "game", "--port", "0", "--ipv4-only", "--script", path_}, extra)) {}
    ~ScriptedGameServer() { std::remove(path_.c_str()); }
    ScriptedGameServer(const ScriptedGameServer&) = delete;
    ScriptedGameServer& operator=(const ScriptedGameServer&) = delete;

    int port() const { return process_.port(); }
    // The next frame the server dumped (waits for it), as hex: length,
    // header, payload. Other lines are skipped; empty at the end.
    std::string NextFrameHex() {
        for (std::string line = process_.NextLine(); !line.empty(); line = process_.NextLine()) {
            auto at = line.find(": frame ");
            if (at == std::string::npos) continue;
            std::string hex = line.substr(at + 8);
            while (!hex.empty() && (hex.back() == '\n' || hex.back() == '\r')) hex.pop_back();
            return hex;
        }
        return {};
    }
    // The next frame as (message id, payload hex); a frame shorter than its
    // header comes back whole with id 0, the end as (0, "").
    std::pair<uint32_t, std::string> NextFrame() {
        const std::string hex = NextFrameHex();
        if (hex.size() < 32) return {0, hex};
        uint32_t id = 0;
        for (int i = 3; i >= 0; --i) id = id * 256 + std::stoul(hex.substr(16 + 2 * i, 2), nullptr, 16);
        return {id, hex.substr(32)};
    }

private:
    static std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& extra) {
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    }
    static inline int counter_ = 0;
    std::string path_;
    bool written_;
    DevServerProcess process_;
};

// Makes `session` (a shared pointer to a network session), connects it to
// the game server on 127.0.0.1 and lets runUntil(done) run until the login
// has brought the session data.
template <class SessionPtr, class RunUntilFn>
::testing::AssertionResult LogIn(SessionPtr& session, int port, RunUntilFn runUntil) {
    session = SessionPtr::element_type::Create();
    if (port <= 0) return ::testing::AssertionFailure() << "the game server tells no port";
    session->Connect("127.0.0.1", port);
    if (!session->GetConnection()->IsConnected()) return ::testing::AssertionFailure() << "not connected";
    if (!runUntil([&] { return session->HasSessionData(); })) return ::testing::AssertionFailure() << "no session data";
    return ::testing::AssertionSuccess();
}

}  // namespace support
