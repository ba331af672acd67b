/*
 * Serves the files below one folder over HTTP/1.1 on a loopback address, with optional test paths
 * that misbehave on purpose. Start binds the socket and starts the accept thread, which gives each
 * accepted connection a thread of its own running Serve. Serve reads requests one after another
 * from the connection's buffer and answers each with an echo, generated content, a fault or a
 * file, until the connection is to close. The threads share the stop flag, which their waits look
 * at every 200 ms, and the mutex, which guards the connection list and the request log. Sockets
 * are closed by whoever joins the connection's thread, not by Serve.
 */
#include "resources_server.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace devserver {
namespace fs = std::filesystem;

namespace {

// Compared with the buffered bytes before the blank line is found, and with the header's own
// length after it.
constexpr size_t kMaxHeader = 16 * 1024;
constexpr size_t kMaxBody = 16 * 1024 * 1024;
// The limit for one wait on the socket, not for a whole request: every piece that arrives starts
// it again.
constexpr int kIdleSeconds = 60;

// The cast matters: tolower is undefined for a negative char, which a byte above 127 can be.
std::string Lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Strips blanks and tabs in front, and also CR and LF at the end; text of nothing but blanks and
// tabs gives an empty string.
std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Percent-decoding; false for a malformed escape.
bool Decode(const std::string& in, std::string& out) {
    // Works on single bytes, so a multi-byte character comes out of its escapes one byte at a
    // time. A '+' stays a '+'. On failure out holds what was decoded so far and must not be used.
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '%') {
            out += in[i];
            continue;
        }
        // Both digits must be there: "%41" passes with i = 0 and size 3 and gives 'A', while "%4"
        // at the end is refused.
        if (i + 2 >= in.size()) return false;
        int hi = Hex(in[i + 1]), lo = Hex(in[i + 2]);
        if (hi < 0 || lo < 0) return false;
        out += char(hi * 16 + lo);
        i += 2;
    }
    return true;
}

const char* Reason(int code) {
    switch (code) {
        case 200:
            return "OK";
        case 206:
            return "Partial Content";
        case 400:
            return "Bad Request";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 411:
            return "Length Required";
        case 413:
            return "Payload Too Large";
        case 416:
            return "Range Not Satisfiable";
        case 431:
            return "Request Header Fields Too Large";
        case 500:
            return "Internal Server Error";
        case 501:
            return "Not Implemented";
        case 503:
            return "Service Unavailable";
        default:
            return code < 300 ? "OK" : (code < 500 ? "Client Error" : "Server Error");
    }
}

// Goes by the last extension, in any letter case, so "a.json.gz" is sent as gzip.
const char* ContentType(const fs::path& p) {
    std::string ext = Lower(p.extension().string());
    if (ext == ".json") return "application/json";
    if (ext == ".txt") return "text/plain; charset=utf-8";
    if (ext == ".gz") return "application/gzip";
    if (ext == ".png") return "image/png";
    if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
    if (ext == ".wav") return "audio/wav";
    if (ext == ".html") return "text/html; charset=utf-8";
    return "application/octet-stream";
}

bool IsLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "::1") return true;
    in_addr a4;
    if (inet_pton(AF_INET, host.c_str(), &a4) == 1) return (ntohl(a4.s_addr) >> 24) == 127;
    return false;
}

// Compares whole path components, so /srv/data2 is not within /srv/data, as it would be by a plain
// text prefix. Both paths must already be canonical, since links and ".." are not resolved here.
bool IsWithin(const fs::path& path, const fs::path& root) {
    auto p = path.begin();
    for (auto r = root.begin(); r != root.end(); ++r, ++p) {
        if (r->empty()) continue;
        if (p == path.end() || *p != *r) return false;
    }
    return true;
}

struct Request {
    // As ReadRequest fills them, path and query are still percent-encoded; Serve decodes the path
    // into a string of its own.
    std::string method, target, path, query, version;
    std::map<std::string, std::string> headers;  // lower-case names
    std::string body;
};

// A single byte range of a file of `size` bytes; nullopt when the header
// should be ignored; first > last marks an unsatisfiable range.
struct Range {
    // Both ends are inclusive offsets into the file.
    int64_t first, last;
};
// For a file of 1000 bytes, "bytes=200-" gives 200 to 999, "bytes=-100" gives 900 to 999,
// "bytes=900-5000" is cut to 900 to 999, and "bytes=1000-" is unsatisfiable.
std::optional<Range> ParseRange(const std::string& header, int64_t size) {
    std::string h = Trim(header);
    if (h.rfind("bytes=", 0) != 0) return std::nullopt;
    std::string ranges = h.substr(6);
    if (ranges.find(',') != std::string::npos) return std::nullopt;  // several ranges: whole file
    size_t dash = ranges.find('-');
    if (dash == std::string::npos) return std::nullopt;
    std::string a = Trim(ranges.substr(0, dash)), b = Trim(ranges.substr(dash + 1));
    auto digits = [](const std::string& s) {
        // At most 18 digits, which fit an int64_t, so the stoll calls below cannot throw.
        return !s.empty() && s.size() < 19 &&
               std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    };
    if (a.empty()) {
        if (!digits(b)) return std::nullopt;
        int64_t n = std::stoll(b);
        // The last zero bytes, or the last bytes of an empty file, name nothing that could be
        // sent.
        if (n == 0 || size == 0) return Range{1, 0};
        return Range{std::max<int64_t>(0, size - n), size - 1};
    }
    if (!digits(a) || (!b.empty() && !digits(b))) return std::nullopt;
    int64_t first = std::stoll(a);
    int64_t last = b.empty() ? size - 1 : std::min<int64_t>(std::stoll(b), size - 1);
    // Compares the end as it was written, not the one cut to the file. For 1000 bytes,
    // "bytes=1200-1300" would otherwise look reversed (999 before 1200) and be ignored instead of
    // being unsatisfiable.
    if (!b.empty() && std::stoll(b) < first) return std::nullopt;  // invalid: ignored
    if (first >= size) return Range{1, 0};
    return Range{first, last};
}

}  // namespace

struct ResourcesServer::Connection {
    // Stays open after Serve ends, until AcceptLoop or Stop has joined the thread, so the number
    // cannot be reused for another socket while the thread may still use it.
    int fd = -1;
    std::thread thread;
    std::atomic<bool> finished{false};
    std::string buffer;  // read but not yet used
};

ResourcesServer::ResourcesServer(ResourcesOptions options) : options_(std::move(options)) {}

ResourcesServer::~ResourcesServer() { Stop(); }

std::string ResourcesServer::baseUrl() const {
    std::string host = options_.host == "localhost" ? "127.0.0.1" : options_.host;
    if (host.find(':') != std::string::npos) host = "[" + host + "]";
    return "http://" + host + ":" + std::to_string(port_);
}

// Once this returns true the socket is listening and port_ holds the real port, so baseUrl can be
// handed to clients at once. On failure no socket stays open and no thread has been started.
bool ResourcesServer::Start(std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        if (listenFd_ >= 0) ::close(listenFd_);
        listenFd_ = -1;
        return false;
    };
    if (!IsLoopbackHost(options_.host)) return fail("refusing to listen on " + options_.host + ": loopback only");
    std::error_code ec;
    canonicalRoot_ = fs::canonical(options_.root, ec);
    if (ec || !fs::is_directory(canonicalRoot_)) return fail("root is not a folder: " + options_.root.string());
    if (options_.port < 0 || options_.port > 65535) return fail("port out of range");

    // inet_pton reads numeric addresses and no names, so localhost has to become one first.
    std::string host = options_.host == "localhost" ? "127.0.0.1" : options_.host;
    bool v6 = host.find(':') != std::string::npos;
    listenFd_ = ::socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) return fail(std::string("socket: ") + std::strerror(errno));
    int one = 1;
    // Lets a restarted server bind a fixed port again while connections of the previous run are
    // still in TIME_WAIT.
    setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_storage ss{};
    socklen_t len;
    if (v6) {
        auto* a = reinterpret_cast<sockaddr_in6*>(&ss);
        a->sin6_family = AF_INET6;
        a->sin6_port = htons(uint16_t(options_.port));
        inet_pton(AF_INET6, host.c_str(), &a->sin6_addr);
        len = sizeof *a;
    } else {
        auto* a = reinterpret_cast<sockaddr_in*>(&ss);
        a->sin_family = AF_INET;
        a->sin_port = htons(uint16_t(options_.port));
        inet_pton(AF_INET, host.c_str(), &a->sin_addr);
        len = sizeof *a;
    }
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&ss), len) != 0)
        return fail("cannot listen on " + host + ":" + std::to_string(options_.port) + ": " + std::strerror(errno));
    if (::listen(listenFd_, 64) != 0) return fail(std::string("listen: ") + std::strerror(errno));
    // With port 0 the system picks the port during bind, so it has to be asked for afterwards.
    sockaddr_storage bound{};
    socklen_t blen = sizeof bound;
    getsockname(listenFd_, reinterpret_cast<sockaddr*>(&bound), &blen);
    port_ = v6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port)
               : ntohs(reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
    // Cleared before the thread starts, because AcceptLoop ends as soon as it sees the flag set.
    stop_ = false;
    acceptThread_ = std::thread([this] { AcceptLoop(); });
    return true;
}

void ResourcesServer::Stop() {
    // The exchange lets one caller through; a later call, such as the destructor's after an
    // explicit Stop, returns here.
    if (stop_.exchange(true)) return;
    if (listenFd_ >= 0) ::shutdown(listenFd_, SHUT_RDWR);
    // Joined before the listening socket is closed, as the loop still polls that descriptor, and
    // before the list is taken, so that no connection can be added afterwards.
    if (acceptThread_.joinable()) acceptThread_.join();
    if (listenFd_ >= 0) ::close(listenFd_);
    listenFd_ = -1;
    std::vector<std::shared_ptr<Connection>> conns;
    {
        // The list is moved out under the lock but joined without it: Serve takes the same mutex
        // to log a request, and waiting for it with the mutex held would deadlock.
        std::lock_guard lock(mutex_);
        conns.swap(connections_);
    }
    // All sockets are shut down before the first join, so threads blocked in send or recv wake
    // together instead of one after another.
    for (auto& c : conns) ::shutdown(c->fd, SHUT_RDWR);
    for (auto& c : conns) {
        if (c->thread.joinable()) c->thread.join();
        ::close(c->fd);
    }
}

namespace {
// Declared ahead of their definitions because AcceptLoop already needs them to turn a client away.
bool SendAll(int fd, const char* data, size_t size);
bool SendAll(int fd, const std::string& s);
std::string Head(int code, int64_t length, const std::string& extra, bool keepAlive);
}  // namespace

void ResourcesServer::AcceptLoop() {
    while (!stop_) {
        pollfd p{listenFd_, POLLIN, 0};
        // The time-out bounds how long a set stop flag goes unnoticed when no client comes.
        int r = ::poll(&p, 1, 200);
        if (r <= 0) continue;
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        int one = 1;
        // Head and body often go out in separate sends; without this the second could wait for the
        // acknowledgement of the first.
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        auto c = std::make_shared<Connection>();
        c->fd = fd;
        // Held to the end of the pass, so the sweep, the count and the insertion see one state of
        // the list.
        std::lock_guard lock(mutex_);
        // Tidy up connections that have ended.
        for (auto it = connections_.begin(); it != connections_.end();) {
            // Joining with the mutex held is possible here because finished is set after Serve's
            // last use of the mutex. The sweep runs when a client is accepted, so an ended
            // connection keeps its entry and descriptor until the next one arrives or Stop runs.
            if ((*it)->finished) {
                (*it)->thread.join();
                ::close((*it)->fd);
                it = connections_.erase(it);
            } else {
                ++it;
            }
        }
        // This socket is not in the list yet, so Stop would not find it and it has to be closed
        // here.
        if (stop_) {
            ::close(fd);
            break;
        }
        // Counted after the sweep, so connections found ended do not use up the cap.
        if (int(connections_.size()) >= kMaxConnections) {
            // One thread per connection: past the cap the newcomer is told to
            // come back later instead of costing another thread.
            SendAll(fd, Head(503, 0, "Retry-After: 1\r\n", false));
            ::close(fd);
            continue;
        }
        // The thread holds its own shared_ptr, which keeps the Connection alive while Serve runs
        // even after Stop has taken the list.
        c->thread = std::thread([this, c] { Serve(c); });
        connections_.push_back(c);
    }
}

namespace {

// Waits for the socket to be readable, watching the stop flag.
// 1 readable, 0 idle time-out, -1 stop or error.
int WaitReadable(int fd, const std::atomic<bool>& stop, int idleSeconds) {
    // The steady clock keeps the deadline right when the system time is changed.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(idleSeconds);
    while (!stop) {
        pollfd p{fd, POLLIN, 0};
        int r = ::poll(&p, 1, 200);
        if (r < 0 && errno != EINTR) return -1;
        // Also reached when the peer has hung up; the caller's recv then returns zero or an error
        // and tells the two cases apart.
        if (r > 0) return 1;
        if (std::chrono::steady_clock::now() >= until) return 0;
    }
    return -1;
}

bool SendAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        // send may take just part of the data, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed connection into an error return instead of a SIGPIPE, which would end the process
        // by default.
        ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}
bool SendAll(int fd, const std::string& s) { return SendAll(fd, s.data(), s.size()); }

// extra must be whole header lines, each ending in CRLF. length is what is announced, which the
// caller may deliberately not send in full: for HEAD, and for the faults that drop the connection.
std::string Head(int code, int64_t length, const std::string& extra, bool keepAlive) {
    std::string h = "HTTP/1.1 " + std::to_string(code) + " " + Reason(code) + "\r\n";
    h += "Content-Length: " + std::to_string(length) + "\r\n";
    h += extra;
    h += keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
    h += "\r\n";
    return h;
}

// Reads one request from the connection; false when it ended or was bad
// (`bad` set to the status to answer with, if any).
bool ReadRequest(int fd, std::string& buffer, const std::atomic<bool>& stop, Request& req, int& bad) {
    bad = 0;
    size_t end;
    // Looks in the buffer before reading: a client may send its next request early, and those
    // bytes then arrived with the previous one.
    while ((end = buffer.find("\r\n\r\n")) == std::string::npos) {
        if (buffer.size() > kMaxHeader) {
            bad = 431;
            return false;
        }
        if (WaitReadable(fd, stop, kIdleSeconds) != 1) return false;
        char tmp[8192];
        ssize_t n = ::recv(fd, tmp, sizeof tmp, 0);
        // The peer closed or the read failed; bad stays 0, so Serve ends the connection without an
        // answer.
        if (n <= 0) return false;
        buffer.append(tmp, size_t(n));
    }
    // Needed besides the check in the loop: a single read can carry the buffer past the limit and
    // bring the blank line too, for example from 16000 bytes to 24192 with the header ending at
    // 20000.
    if (end > kMaxHeader) {
        bad = 431;
        return false;
    }
    std::string head = buffer.substr(0, end);
    // The 4 is the blank line's CRLFCRLF; what follows is the body or the next request and stays
    // in the buffer.
    buffer.erase(0, end + 4);
    size_t lineEnd = head.find("\r\n");
    std::string line = head.substr(0, lineEnd);
    // The target is everything between the first and the last space. "GET /a HTTP/1.1" has them at
    // 3 and 6, which gives "/a"; a line with a single space has s1 equal to s2 and is refused.
    size_t s1 = line.find(' '), s2 = line.rfind(' ');
    if (s1 == std::string::npos || s2 == s1) {
        bad = 400;
        return false;
    }
    req.method = line.substr(0, s1);
    req.target = line.substr(s1 + 1, s2 - s1 - 1);
    req.version = line.substr(s2 + 1);
    if (req.version.rfind("HTTP/1.", 0) != 0 || req.target.empty()) {
        bad = 400;
        return false;
    }
    // Without a CRLF the head is the request line alone, and the loop has nothing to read.
    size_t pos = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
    while (pos < head.size()) {
        size_t e = head.find("\r\n", pos);
        if (e == std::string::npos) e = head.size();
        std::string h = head.substr(pos, e - pos);
        size_t colon = h.find(':');
        // A line without a colon is skipped, and a name that is repeated keeps its last value.
        if (colon != std::string::npos) req.headers[Lower(Trim(h.substr(0, colon)))] = Trim(h.substr(colon + 1));
        pos = e + 2;
    }
    // Chunked bodies are not decoded, so the end of such a request could not be found; the 501
    // closes the connection rather than reading body bytes as the next request.
    if (req.headers.count("transfer-encoding")) {
        bad = 501;
        return false;
    }
    if (auto it = req.headers.find("content-length"); it != req.headers.end()) {
        const std::string& v = it->second;
        // Digits alone rule out a sign, and 12 of them fit a long long, so the conversion neither
        // throws nor goes negative.
        if (v.empty() || v.size() > 12 ||
            !std::all_of(v.begin(), v.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
            bad = 400;
            return false;
        }
        size_t want = size_t(std::stoll(v));
        // Refused by the announced length, before waiting for the body or storing more of it.
        if (want > kMaxBody) {
            bad = 413;
            return false;
        }
        while (buffer.size() < want) {
            if (WaitReadable(fd, stop, kIdleSeconds) != 1) return false;
            char tmp[8192];
            ssize_t n = ::recv(fd, tmp, sizeof tmp, 0);
            if (n <= 0) return false;
            buffer.append(tmp, size_t(n));
        }
        req.body = buffer.substr(0, want);
        // Bytes past the body belong to the next request and are left for the next call.
        buffer.erase(0, want);
    }
    // "/a?x=1#y" gives the path "/a" and the query "x=1". In "/a#b?c" the '#' comes first, so the
    // query stays empty.
    size_t q = req.target.find_first_of("?#");
    req.path = q == std::string::npos ? req.target : req.target.substr(0, q);
    if (q != std::string::npos && req.target[q] == '?')
        req.query = req.target.substr(q + 1, req.target.find('#', q) - q - 1);
    return true;
}

}  // namespace

void ResourcesServer::Serve(std::shared_ptr<Connection> c) {
    const int fd = c->fd;
    for (;;) {
        Request req;
        int bad = 0;
        if (!ReadRequest(fd, c->buffer, stop_, req, bad)) {
            if (bad != 0) SendAll(fd, Head(bad, 0, "", false));
            break;
        }
        // Counts requests that could be read, including those answered with an error below, but
        // not the ones ReadRequest refused.
        ++requests_;
        // HTTP/1.1 keeps the connection unless the client says close; HTTP/1.0 ends it when there
        // is no Connection header at all.
        bool keepAlive = true;
        if (auto it = req.headers.find("connection"); it != req.headers.end()) {
            std::string v = Lower(it->second);
            if (v.find("close") != std::string::npos) keepAlive = false;
        } else if (req.version == "HTTP/1.0") {
            keepAlive = false;
        }
        const bool head = req.method == "HEAD";
        int status = 0;
        // For HEAD the length is still that of the body GET would get, but the body is left out.
        // status is kept for the verbose line at the end.
        auto answer = [&](int code, const std::string& body, const std::string& extra = "") {
            status = code;
            std::string out = Head(code, int64_t(body.size()), extra, keepAlive);
            if (!head) out += body;
            return SendAll(fd, out);
        };

        std::string path;
        bool ok = true;
        std::string text;
        // Checks the decoded text, so an escaped "%2F" or "%00" is seen as the byte it stands for.
        // A NUL would cut the name short in the system's file calls.
        if (!Decode(req.path, path) || path.empty() || path[0] != '/' || path.find('\0') != std::string::npos) {
            ok = answer(400, "bad path\n");
        } else if (options_.testPaths && path == "/__echo") {
            // Placed before the method check so that a POST with a body reaches it.
            std::string extra = "X-Echo-Method: " + req.method + "\r\n";
            if (auto it = req.headers.find("content-type"); it != req.headers.end())
                extra += "X-Echo-Content-Type: " + it->second + "\r\n";
            ok = answer(200, req.body, extra);
        } else if (req.method != "GET" && req.method != "HEAD") {
            ok = answer(405, "only GET and HEAD\n", "Allow: GET, HEAD\r\n");
        } else if (auto made = options_.made ? options_.made(path, req.query) : std::nullopt) {
            // Generated content comes before the fault paths and the files; nullopt, or no made
            // function, falls through to them.
            ok = answer(200, *made);
        } else {
            std::string fault;
            std::string rest = path;
            if (options_.testPaths && path.rfind("/__fault/", 0) == 0) {
                // 9 is the length of "/__fault/". "/__fault/dropat/1000/a/b.bin" gives the fault
                // "dropat" and the rest "/1000/a/b.bin"; the parameter step then leaves "1000" and
                // "/a/b.bin".
                std::string after = path.substr(9);
                size_t slash = after.find('/');
                fault = after.substr(0, slash);
                rest = slash == std::string::npos ? "/" : after.substr(slash);
            }
            // Faults with a parameter take the next path component.
            std::string param;
            if (fault == "dropat" || fault == "404one" || fault == "badhash") {
                size_t slash = rest.find('/', 1);
                param = rest.substr(1, slash == std::string::npos ? std::string::npos : slash - 1);
                rest = slash == std::string::npos ? "/" : rest.substr(slash);
            }
            // These faults go on to serve a file, and all but norange still honour a Range header.
            const bool rangeFault = fault == "dropat" || fault == "norange" || fault == "range416" ||
                                    fault == "badhash" || fault == "404one";
            if (auto it = req.headers.find("range"); options_.testPaths) {
                // The log is shared by all connection threads. It gets the path as the client sent
                // it, fault prefix included, with the range asked for.
                std::lock_guard<std::mutex> lock(mutex_);
                requestLog_.push_back(req.method + " " + req.path +
                                      (it != req.headers.end() ? " range=" + it->second : std::string()));
            }
            // Matches the file name alone, so other files fetched under the same prefix are served
            // normally.
            if (fault == "404one" && fs::path(rest).filename() == param) {
                ok = answer(404, "not found\n");
            } else if (fault == "404") {
                ok = answer(404, "not found\n");
            } else if (fault == "status") {
                // The 1 skips the slash: "/503" gives 503. Text that is no number gives 0 and so
                // ends up as 500.
                int code = std::atoi(rest.c_str() + 1);
                if (code < 200 || code > 599) code = 500;
                ok = answer(code, std::string(Reason(code)) + "\n");
            } else if (fault == "hang") {
                // Printed here because this branch leaves the request loop without reaching the
                // verbose line at the end.
                if (options_.verbose)
                    std::cout << "devserver resources: " << req.method << " " << path << " hang\n" << std::flush;
                // Never answer; the client gives up (or the server stops).
                while (!stop_) {
                    pollfd p{fd, POLLIN, 0};
                    // Whatever the client still sends is read and thrown away; a recv of 0 or less
                    // means it has gone.
                    if (::poll(&p, 1, 200) > 0) {
                        char tmp[512];
                        if (::recv(fd, tmp, sizeof tmp, 0) <= 0) break;
                    }
                }
                break;
            } else if (fault == "huge" || fault == "endless") {
                // A body far larger than any client should take: "huge"
                // announces it (Content-Length), "endless" sends without a
                // length until the peer closes. Zeros in 64 KiB pieces.
                int64_t announced = int64_t(2) << 30;
                // "/__fault/huge/100000" announces 100000 bytes; without a positive number it
                // stays at 2 GiB.
                if (fault == "huge" && rest.size() > 1 && std::atoll(rest.c_str() + 1) > 0)
                    announced = std::atoll(rest.c_str() + 1);
                // Written by hand because Head puts in a Content-Length, which "endless" must not
                // have.
                std::string h = "HTTP/1.1 200 OK\r\n";
                if (fault == "huge") h += "Content-Length: " + std::to_string(announced) + "\r\n";
                h += "Content-Type: application/octet-stream\r\nConnection: close\r\n\r\n";
                status = 200;
                ok = SendAll(fd, h);
                const std::string zeros(64 * 1024, '\0');
                // The last piece is cut to fit: 100000 bytes go out as 65536 and then 34464.
                for (int64_t sent = 0; ok && !head && !stop_ && (fault == "endless" || sent < announced);
                     sent += int64_t(zeros.size()))
                    ok = SendAll(
                        fd, zeros.data(),
                        size_t(std::min<int64_t>(int64_t(zeros.size()),
                                                 fault == "endless" ? int64_t(zeros.size()) : announced - sent)));
                // Ends the connection, as the head announced; without a length, the close is what
                // marks the end of the body.
                ok = false;
            } else if (!fault.empty() && fault != "drop" && fault != "slow" && !rangeFault) {
                ok = answer(404, "unknown fault\n");
            } else {
                // A file below the root.
                fs::path rel = fs::path(rest).relative_path();
                // rel has lost its leading slash, since joining an absolute path to the root would
                // replace the root.
                bool safe = rest.find('\\') == std::string::npos;
                for (const auto& part : rel)
                    if (part == "..") safe = false;
                std::error_code ec;
                // Resolves symbolic links as well, so a link inside the root that points outside
                // it fails IsWithin and is answered like a missing file.
                fs::path full = fs::weakly_canonical(canonicalRoot_ / rel, ec);
                if (!safe || ec || !IsWithin(full, canonicalRoot_) || !fs::is_regular_file(full, ec)) {
                    ok = answer(404, "not found\n");
                } else {
                    // The whole file is read first, so the length announced and the bytes sent
                    // come from the same data even if the file changes meanwhile.
                    std::ifstream in(full, std::ios::binary);
                    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                    int64_t size = int64_t(data.size());
                    std::string extra =
                        std::string("Content-Type: ") + ContentType(full) + "\r\nAccept-Ranges: bytes\r\n";
                    // An empty file has last = -1, which makes the body length below 0.
                    int64_t first = 0, last = size - 1;
                    int code = 200;
                    // "drop" and "slow" are not among the range faults, so they send the whole
                    // file whatever range is asked for.
                    if (auto it = req.headers.find("range");
                        it != req.headers.end() && (fault.empty() || (rangeFault && fault != "norange"))) {
                        if (auto r = ParseRange(it->second, size)) {
                            // "range416" refuses a range that starts past byte 0, as a resumed
                            // download asks for, and lets one from the start through.
                            if (r->first > r->last || (fault == "range416" && r->first > 0)) {
                                ok = answer(416, "", "Content-Range: bytes */" + std::to_string(size) + "\r\n");
                                goto done;
                            }
                            first = r->first;
                            last = r->last;
                            code = 206;
                            extra += "Content-Range: bytes " + std::to_string(first) + "-" + std::to_string(last) +
                                     "/" + std::to_string(size) + "\r\n";
                        }
                    }
                    {
                        std::string body = data.substr(size_t(first), size_t(last - first + 1));
                        status = code;
                        // Changes the first byte of the body, of a partial one too, and keeps the
                        // length, so the damage shows in a check of the content and not in the
                        // transfer.
                        if (fault == "badhash" && !body.empty() && full.filename() == param)
                            body[0] = char(body[0] ^ 0x5a);
                        int64_t dropAt = -1;
                        // Fewer than 18 digits cannot overflow; a parameter that is no number
                        // leaves dropAt at -1 and the file is sent normally.
                        if (fault == "dropat" && !param.empty() && param.size() < 18 &&
                            std::all_of(param.begin(), param.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
                            dropAt = std::strtoll(param.c_str(), nullptr, 10);
                        // The offset counts from the start of the file, not of the body. With 1000
                        // and a 4000-byte file, a full request gets bytes 0 to 999 and is cut,
                        // while one resumed from 1000 has first equal to dropAt and gets the rest.
                        if (dropAt >= 0 && first < dropAt && dropAt <= last) {
                            SendAll(fd, Head(code, int64_t(body.size()), extra, true));
                            if (!head) SendAll(fd, body.data(), size_t(dropAt - first));
                            ok = false;  // drop the connection at that byte of the file
                        } else if (fault == "drop") {
                            // The head announces the full length and keep-alive, so the client
                            // learns of the break from the missing bytes alone.
                            SendAll(fd, Head(code, int64_t(body.size()), extra, true));
                            if (!head) SendAll(fd, body.data(), body.size() / 2);
                            ok = false;  // drop the connection mid-body
                        } else if (fault == "slow") {
                            ok = SendAll(fd, Head(code, int64_t(body.size()), extra, keepAlive));
                            // 1024 bytes every 20 ms is at most about 50 KiB a second; the stop
                            // flag is checked between pieces so that a long file does not hold up
                            // Stop.
                            for (size_t off = 0; ok && !head && off < body.size() && !stop_; off += 1024) {
                                ok = SendAll(fd, body.data() + off, std::min<size_t>(1024, body.size() - off));
                                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                            }
                        } else {
                            // The body is sent on its own rather than appended to the head, which
                            // saves a second copy of the file in memory.
                            std::string out = Head(code, int64_t(body.size()), extra, keepAlive);
                            ok = SendAll(fd, out) && (head || SendAll(fd, body));
                        }
                    }
                }
            }
        }
    done:
        if (options_.verbose)
            std::cout << "devserver resources: " << req.method << " " << req.path << " " << status << "\n"
                      << std::flush;
        // ok is false after a failed send and after the faults that cut the connection; in both
        // cases the client can no longer tell where a next answer would begin.
        if (!ok || !keepAlive) break;
    }
    ::shutdown(fd, SHUT_RDWR);
    // Must stay the last step: from here on AcceptLoop may join this thread and close the
    // descriptor. The shutdown before it lets the peer see the end at once, although the close may
    // come much later.
    c->finished = true;
}

}  // namespace devserver
