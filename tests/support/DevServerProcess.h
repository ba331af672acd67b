// Test programs as child processes: starting one with its output on a pipe,
// and a development server that runs for the life of the object and tells
// in its first line where it listens. Header only; the test folders include
// it by its path relative to theirs.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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
    ~DevServerProcess() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
        if (stdout_) std::fclose(stdout_);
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

}  // namespace support
