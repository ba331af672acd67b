// The development resource server: serves a folder over HTTP/1.1 on
// loopback, the way the client's resource store is reached in production.
//
// GET and HEAD, persistent connections, Content-Length on every answer,
// single byte ranges (206 with Content-Range, 416 when unsatisfiable). The
// query string is ignored (cache-busting suffixes) but by the answers a caller
// makes itself (ResourcesOptions::made); paths are decoded and
// must stay inside the root (no "..", no links leading out).
//
// With test paths on (devserver resources --faults; for the tests, never
// needed to serve data):
//   /__fault/404/...        answers 404
//   /__fault/status/NNN     answers with status NNN
//   /__fault/hang/...       reads the request and never answers
//   /__fault/drop/PATH      announces PATH's full length, sends half, closes
//   /__fault/slow/PATH      sends PATH in 1 KiB pieces, 20 ms apart
//   /__fault/dropat/N/PATH  serves PATH (ranges too) but closes the
//                           connection after byte N of the file
//   /__fault/norange/PATH   answers a ranged request with 200 and the whole file
//   /__fault/range416/PATH  answers every ranged request that resumes
//                           (from a byte after 0) with 416
//   /__fault/badhash/NAME/PATH  serves PATH, the file named NAME with its
//                           first byte changed
//   /__fault/404one/NAME/PATH  404 for the file named NAME, PATH otherwise
//   /__fault/huge/N         announces N bytes (2 GiB when the rest of the
//                           path is no number, e.g. a file's path) and sends
//                           zeros until done or the client closes
//   /__fault/endless/...    sends zeros without a length until the client closes
//   /__echo                 answers any method with the request body, and
//                           the request's method and content type in the
//                           X-Echo-Method and X-Echo-Content-Type headers
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace devserver {

struct ResourcesOptions {
    std::string host = "127.0.0.1";  // loopback only: 127.x.x.x, ::1 or localhost
    int port = 0;                    // 0: any free port
    std::filesystem::path root;
    bool testPaths = false;
    bool verbose = false;  // one line per request on standard output
    // Answers made per request in place of a file: the body for a path and
    // its query, or nullopt to serve the folder as usual.
    std::function<std::optional<std::string>(const std::string& path, const std::string& query)> made;
};

class ResourcesServer {
public:
    // Connections served at once (one thread each); more are answered 503.
    static constexpr int kMaxConnections = 64;

    explicit ResourcesServer(ResourcesOptions options);
    ~ResourcesServer();
    ResourcesServer(const ResourcesServer&) = delete;
    ResourcesServer& operator=(const ResourcesServer&) = delete;

    // Binds and starts serving; false with the reason.
    bool Start(std::string* error);
    // Stops accepting, ends every connection (also hanging ones) and joins.
    void Stop();

    int port() const { return port_; }
    // "http://127.0.0.1:PORT" (brackets for IPv6).
    std::string baseUrl() const;
    // Requests read so far (all connections).
    int requests() const { return requests_; }
    // With test paths on: "METHOD PATH[ range=VALUE]" per request so far.
    std::vector<std::string> RequestLog() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return requestLog_;
    }

private:
    struct Connection;
    void AcceptLoop();
    void Serve(std::shared_ptr<Connection> c);

    ResourcesOptions options_;
    std::filesystem::path canonicalRoot_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread acceptThread_;
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<Connection>> connections_;
    std::vector<std::string> requestLog_;
};

}  // namespace devserver

namespace devserver {
// The `resources` mode of the devserver program; `args` are the words after
// the mode name. Returns the exit status.
int RunResourcesMode(const std::vector<std::string>& args);
}  // namespace devserver
