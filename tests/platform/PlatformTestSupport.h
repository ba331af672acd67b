// Shared helpers of the platform and native tests: a private sandbox per
// test (persistent data path and sandbox home in a fresh temporary folder,
// every stand-in singleton back to its first state) and a log capture.
// A small scripted HTTP/1.1 server on 127.0.0.1 for tests of the HTTP
// client: every request goes to a handler that returns the raw reply (or
// asks to drop the connection, or to wait first). One thread per
// connection; each reply closes its connection.
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "platform/CredentialStore.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/MainThread.h"
#include "platform/Paths.h"
#include "platform/SendMessage.h"
#include "platform/Store.h"
#include "platform/UIApplication.h"
#include "platform/UserDefaults.h"
#include "platform/View.h"

namespace platform::test {

// Every line of the engine's log while it lives.
class LogCapture {
public:
    // The listener holds this, so the object must stay where it is; the mutex member keeps it from
    // being copied or moved. A line is stored as the message, then " | " and the second text when
    // that isn't empty.
    LogCapture() {
        id_ = engine::Debug::AddListener([this](std::string_view m, std::string_view c, engine::LogType) {
            // A log call may come from a thread other than the test's, so adding a line and
            // copying the list take the same lock.
            std::lock_guard<std::mutex> lock(mutex_);
            lines_.emplace_back(std::string(m) + (c.empty() ? "" : " | " + std::string(c)));
        });
    }
    // The listener goes before the members do; a later log call would otherwise append to a
    // destroyed vector.
    ~LogCapture() { engine::Debug::RemoveListener(id_); }
    // Returns a copy, so callers can walk the lines without the lock while more are logged.
    // Contains and LineWith rely on this and must not lock the mutex themselves, as it isn't
    // recursive.
    std::vector<std::string> lines() {
        std::lock_guard<std::mutex> lock(mutex_);
        return lines_;
    }
    bool Contains(const std::string& text) {
        for (const auto& l : lines())
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    // The first line holding the text, for failure messages.
    std::string LineWith(const std::string& text) {
        for (const auto& l : lines())
            if (l.find(text) != std::string::npos) return l;
        // An empty string means that no line held the text.
        return {};
    }

private:
    int id_ = 0;
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

// Drops what the stand-in holds in memory (as a restart of the application
// does); the sandbox files stay.
inline void SimulatePlatformRestart() {
    platform::MainThread::Reset();
    platform::UserDefaults::ResetForTesting();
    platform::CredentialStore::ResetForTesting();
    platform::UIApplication::ResetForTesting();
    // A restart differs from the full Reset of the store script, which Sandbox calls as well to
    // begin and end a test.
    platform::StoreScript::SimulateRestart();
    platform::Reachability::SetSimulatedStatus(std::nullopt);
    platform::UIAlertView::DismissAll();
    platform::ProgressHUD::ClearShownLabels();
}

// The data path, the home folder and the singletons belong to the whole process, so a test makes
// one Sandbox, before it touches the platform, and keeps it to the end. The constructor sets the
// paths first and resets the singletons after, so whatever they load next comes from the new
// folder.
class Sandbox {
public:
    Sandbox() {
        // The counter separates sandboxes within one process, and the process id separates test
        // programs running at the same time.
        static std::atomic<int> counter{0};
        dir_ = std::filesystem::path(::testing::TempDir()) /
               ("native_sandbox_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        // A process id can come round again, so a folder left by an earlier run under the same
        // name is cleared first.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::Application::SetPersistentDataPath((dir_ / "persistent").string());
        platform::Paths::SetHome(dir_ / "home");
        engine::Debug::SetEcho(false);
        // The thread that builds the sandbox becomes the main thread, so tests run the queued work
        // from that same thread.
        platform::MainThread::BindToCurrentThread();
        SimulatePlatformRestart();
        platform::StoreScript::Reset();
        platform::SetSendMessageHandler(nullptr);
        platform::HttpClient::SetDefaultTimeout(0);
    }
    ~Sandbox() {
        // Replies still on their way must not reach the next test.
        platform::MainThread::RunUntil([] { return platform::HttpClient::InFlight() == 0; }, 15);
        platform::MainThread::Reset();
        platform::SetSendMessageHandler(nullptr);
        platform::StoreScript::Reset();
        // Tests pin the clock with SetNow, and it's shared by the process; without this the next
        // test would start at the pinned time.
        engine::Clock::UseSystemClock();
        engine::Clock::UseSystemTimeZone();
        platform::HttpClient::SetDefaultTimeout(0);
        // With an error code the removal doesn't throw on a file it can't delete. An exception
        // leaving a destructor would end the whole test program.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};

// Every byte of every file under a folder, for "never stored here" checks.
inline std::string AllFileBytes(const std::filesystem::path& root, const std::filesystem::path& except = {}) {
    // The chunks of a file are joined in order, so a text that straddles two 4096-byte reads is
    // still found. A root that doesn't exist gives an empty string.
    std::string all;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        // The excepted path is compared as written, not resolved, so it must be spelled the way
        // the walk from root spells it.
        if (!it->is_regular_file() || (!except.empty() && it->path() == except)) continue;
        FILE* f = std::fopen(it->path().c_str(), "rb");
        if (!f) continue;
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) all.append(buf, n);
        std::fclose(f);
    }
    return all;
}

// The files a stored file was set aside as ("NAME.unreadable-..." beside
// it): path and contents, in the order they were made.
inline std::vector<std::pair<std::filesystem::path, std::string>> SetAsideCopies(const std::filesystem::path& file) {
    std::vector<std::pair<std::filesystem::path, std::string>> out;
    std::error_code ec;
    const std::string prefix = file.filename().string() + ".unreadable-";
    for (auto it = std::filesystem::directory_iterator(file.parent_path(), ec);
         it != std::filesystem::directory_iterator(); it.increment(ec)) {
        // rfind with position 0 can match just at the start, so this tests for a prefix without
        // searching the rest of the name.
        if (it->path().filename().string().rfind(prefix, 0) != 0) continue;
        std::ifstream in(it->path(), std::ios::binary);
        out.emplace_back(it->path(),
                         std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    }
    // Same stamp: "-2" after the plain name, and so on.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        // Directory order isn't defined, so the list is sorted by length first and then by text.
        // For one stamp this gives the plain name, "-2", "-10"; by text alone "-10" would come
        // before "-2".
        const std::string x = a.first.string(), y = b.first.string();
        return x.size() != y.size() ? x.size() < y.size() : x < y;
    });
    return out;
}

struct Request {
    std::string method;
    std::string target;                          // path and query
    // Header names that differ just in case share one entry, and the last value wins.
    std::map<std::string, std::string> headers;  // lower-case names
    std::string body;
};

// drop wins over everything else, and a non-empty raw replaces status, headers and body. The delay
// comes first in either case, so a dropped connection can also be dropped late.
struct Reply {
    int status = 200;
    std::string body;
    std::vector<std::string> headers;  // "Name: value"
    bool drop = false;                 // close without answering
    int delayMs = 0;                   // wait before answering
    std::string raw;                   // sent as it is when not empty
};

inline std::string StatusLine(int status) {
    return "HTTP/1.1 " + std::to_string(status) + (status == 200 ? " OK" : " Status") + "\r\n";
}

// One thread accepts, and one more serves each connection. The handler runs on the serving
// threads, perhaps several at once and alongside the test, so data it shares with the test needs
// its own lock or atomics.
class Server {
public:
    using Handler = std::function<Reply(const Request&)>;

    explicit Server(Handler handler) : handler_(std::move(handler)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free one, so servers running side by side don't collide.
        // getsockname below then reads back which port it was.
        a.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 64);
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        // Started last, when the socket is listening and the port is known. A client may connect
        // as soon as the constructor returns.
        accept_ = std::thread([this] { AcceptLoop(); });
    }

    ~Server() {
        stop_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        // The accept thread must be finished before the list below is taken, or it could still add
        // a thread that nobody joins.
        accept_.join();
        std::vector<std::thread> threads;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // The threads are moved out under the lock and joined without it. Serve takes the same
            // mutex to record a request, so joining while holding it would deadlock.
            threads.swap(threads_);
        }
        for (auto& t : threads) t.join();
    }

    int port() const { return port_; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // Counts requests that were read in full. A connection that closes or falls silent halfway
    // isn't counted, while one whose reply is dropped is.
    int requests() const { return requests_; }
    std::vector<Request> received() {
        std::lock_guard<std::mutex> lock(mutex_);
        return received_;
    }

private:
    void AcceptLoop() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            // Waits at most 50 ms at a time, so the loop looks at stop_ again even when nobody
            // connects.
            if (::poll(&p, 1, 50) <= 0) continue;
            int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            std::lock_guard<std::mutex> lock(mutex_);
            threads_.emplace_back([this, c] { Serve(c); });
        }
    }

    // Reads the head up to the blank line, splits it, then reads the rest of the body. It returns
    // false when the client closes, fails or sends nothing for five seconds; Serve then closes the
    // connection without calling the handler.
    bool ReadRequest(int c, Request& r) {
        std::string data;
        char buf[4096];
        size_t headEnd;
        // The whole text is searched again after each read, so a blank line split across two reads
        // is found.
        while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
            pollfd p{c, POLLIN, 0};
            if (::poll(&p, 1, 5000) <= 0) return false;
            ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) return false;
            data.append(buf, size_t(n));
        }
        std::string head = data.substr(0, headEnd);
        size_t lineEnd = head.find("\r\n");
        std::string first = head.substr(0, lineEnd);
        // The target lies between the first and the last space. For "GET /a?b HTTP/1.1" these are
        // at 3 and 8, so it's four characters from position 4.
        size_t s1 = first.find(' '), s2 = first.rfind(' ');
        r.method = first.substr(0, s1);
        r.target = first.substr(s1 + 1, s2 - s1 - 1);
        size_t pos = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
        while (pos < head.size()) {
            // The last header has no line end of its own, because the head was cut before the
            // blank line. npos then means "up to the end", and the loop stops after this line.
            size_t e = head.find("\r\n", pos);
            std::string line = head.substr(pos, e == std::string::npos ? std::string::npos : e - pos);
            size_t colon = line.find(':');
            if (colon != std::string::npos) {
                std::string name = line.substr(0, colon);
                // The content-length lookup below depends on the lower-case names. The cast
                // matters because tolower isn't defined for a negative char.
                for (auto& ch : name) ch = char(std::tolower(static_cast<unsigned char>(ch)));
                std::string value = line.substr(colon + 1);
                while (!value.empty() && value.front() == ' ') value.erase(0, 1);
                r.headers[name] = value;
            }
            if (e == std::string::npos) break;
            pos = e + 2;
        }
        size_t length = r.headers.count("content-length") ? std::stoul(r.headers["content-length"]) : 0;
        // Part of the body may have arrived with the head, so it's taken from behind the four
        // bytes of the blank line, and just the missing part is read.
        r.body = data.substr(headEnd + 4);
        while (r.body.size() < length) {
            pollfd p{c, POLLIN, 0};
            if (::poll(&p, 1, 5000) <= 0) return false;
            ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) return false;
            r.body.append(buf, size_t(n));
        }
        return true;
    }

    void Serve(int c) {
        Request r;
        if (ReadRequest(c, r)) {
            ++requests_;
            {
                // The lock covers the recording alone. If the handler ran under it, a slow one
                // would hold up the other connections and received().
                std::lock_guard<std::mutex> lock(mutex_);
                received_.push_back(r);
            }
            Reply reply = handler_(r);
            if (reply.delayMs > 0) {
                auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(reply.delayMs);
                // Sleeps in slices of 10 ms, so a server being destroyed doesn't wait out a long
                // delay.
                while (!stop_ && std::chrono::steady_clock::now() < until)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            if (!reply.drop && !stop_) {
                std::string out = reply.raw;
                if (out.empty()) {
                    out = StatusLine(reply.status);
                    for (auto& h : reply.headers) out += h + "\r\n";
                    // Length and Connection are added here, so a handler that builds a normal
                    // reply leaves them out of its headers.
                    out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
                    out += reply.body;
                }
                ::send(c, out.data(), out.size(), MSG_NOSIGNAL);
            }
        }
        ::shutdown(c, SHUT_RDWR);
        ::close(c);
    }

    Handler handler_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread accept_;
    // Guards threads_ and received_; the counter and the stop flag are atomic and need no lock.
    std::mutex mutex_;
    std::vector<std::thread> threads_;
    std::vector<Request> received_;
};

}  // namespace platform::test
