/*
 * Opens TCP connections and resolves host names without blocking the caller, then brings the
 * results back through one process-wide queue of functions. A connect starts on a non-blocking
 * descriptor; if it can't finish at once, a worker thread polls it, and a shared finish step
 * updates the socket's flags, releases waiters and posts the callback. Look-ups go through a
 * waiting list served by a few detached threads, which post their answers to the same queue.
 * Callbacks run only when the queue is pumped, with no lock of this code held, so they may start
 * new connects or look-ups. Address parsing and conversion to and from the system's structures
 * serve both halves.
 */
#include "engine/io/Socket.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

std::string SocketErrnoText(int code) { return std::strerror(code); }

int FamilyToAf(AddressFamily f) { return f == AddressFamily::InterNetwork ? AF_INET : AF_INET6; }

// Fills ss for the endpoint's family and returns the length that connect expects for it. The
// address bytes are already in network order and are copied as they are; only the port needs
// htons. The cast to 16 bits relies on the caller having checked the port range, as BeginConnect
// does.
socklen_t ToSockaddr(const IPEndPoint& ep, sockaddr_storage& ss) {
    std::memset(&ss, 0, sizeof ss);
    if (ep.address.family() == AddressFamily::InterNetwork) {
        auto* sa = reinterpret_cast<sockaddr_in*>(&ss);
        sa->sin_family = AF_INET;
        sa->sin_port = htons(static_cast<uint16_t>(ep.port));
        std::memcpy(&sa->sin_addr, ep.address.bytes().data(), 4);
        return sizeof(sockaddr_in);
    }
    auto* sa = reinterpret_cast<sockaddr_in6*>(&ss);
    sa->sin6_family = AF_INET6;
    sa->sin6_port = htons(static_cast<uint16_t>(ep.port));
    std::memcpy(&sa->sin6_addr, ep.address.bytes().data(), 16);
    sa->sin6_scope_id = ep.address.scopeId();
    return sizeof(sockaddr_in6);
}

// Goes through text: inet_ntop writes the address and TryParse reads it back, so both directions
// share one set of rules. Returns false for a family other than IPv4 or IPv6. port may be null
// when the caller wants only the address, as the name look-up does.
bool FromSockaddr(const sockaddr* sa, IPAddress& out, int* port) {
    char text[INET6_ADDRSTRLEN + 16] = {};
    if (sa->sa_family == AF_INET) {
        auto* s4 = reinterpret_cast<const sockaddr_in*>(sa);
        inet_ntop(AF_INET, &s4->sin_addr, text, sizeof text);
        if (port) *port = ntohs(s4->sin_port);
    } else if (sa->sa_family == AF_INET6) {
        auto* s6 = reinterpret_cast<const sockaddr_in6*>(sa);
        inet_ntop(AF_INET6, &s6->sin6_addr, text, sizeof text);
        if (s6->sin6_scope_id != 0) {
            // The scope id is appended as a number, for example "fe80::1%2", which TryParse splits
            // off again. Without it a link-local address would lose the interface it belongs to.
            std::string t = std::string(text) + "%" + std::to_string(s6->sin6_scope_id);
            if (port) *port = ntohs(s6->sin6_port);
            return IPAddress::TryParse(t, out);
        }
        if (port) *port = ntohs(s6->sin6_port);
    } else {
        return false;
    }
    return IPAddress::TryParse(text, out);
}

int MakeSocket(AddressFamily family, bool reuse) {
    // SOCK_NONBLOCK is what lets connect return EINPROGRESS and lets Receive and Send see EAGAIN
    // instead of blocking. SOCK_CLOEXEC keeps the descriptor out of programs started by exec.
    int fd = ::socket(FamilyToAf(family), SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        // errno is saved first, because building the message may change it.
        int e = errno;
        throw SocketException(e, "socket: " + SocketErrnoText(e));
    }
    // TCP_NODELAY turns off Nagle's algorithm, so small writes go out without waiting for earlier
    // data to be acknowledged. The result is ignored: the socket works without the option too.
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    if (reuse) ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    return fd;
}

struct NetQueueState {
    std::mutex mutex;
    std::deque<std::function<void()>> items;
};

NetQueueState& Queue() {
    static NetQueueState q;
    return q;
}

// The frame loop drains the queue at its input step; hooked on the main
// thread by the first connect. Tests without frames call Pump themselves.
void EnsurePumpHooked() {
    // A plain flag without a lock, so the calls must all come from one thread. It keeps later
    // connects and look-ups from adding a second hook; the first look-up started in the background
    // hooks the pump just as a connect does.
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    Engine::AddHook(FrameHook::Input, [] { NetQueue::Pump(); });
}

}  // namespace

// ---------------------------------------------------------------- IPAddress

IPAddress IPAddress::V4(uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
    IPAddress r;
    r.family_ = AddressFamily::InterNetwork;
    // The other twelve bytes stay zero. Equality compares all sixteen, so each way of making an
    // IPv4 address must leave them zero.
    r.bytes_ = {a, b, c, d};
    return r;
}

IPAddress IPAddress::Loopback() { return V4(127, 0, 0, 1); }

IPAddress IPAddress::IPv6Loopback() {
    IPAddress r;
    r.family_ = AddressFamily::InterNetworkV6;
    r.bytes_[15] = 1;
    return r;
}

// Writes out only on success, so a caller's value survives a failed parse. Text without a ':' is
// taken as IPv4, anything else as IPv6 with an optional "%scope" and optional square brackets.
bool IPAddress::TryParse(std::string_view text, IPAddress& out) {
    if (text.empty() || text.size() > 80) return false;
    // The view need not end in a null character, which inet_pton requires, hence the copy.
    std::string s(text);
    IPAddress r;
    if (s.find(':') == std::string::npos) {
        in_addr a4{};
        if (inet_pton(AF_INET, s.c_str(), &a4) != 1) return false;
        r.family_ = AddressFamily::InterNetwork;
        std::memcpy(r.bytes_.data(), &a4, 4);
        out = r;
        return true;
    }
    std::string scope;
    // The scope is cut off before inet_pton, which doesn't accept it: "fe80::1%2" becomes
    // "fe80::1" and "2". A '%' with nothing after it is refused.
    if (auto pct = s.find('%'); pct != std::string::npos) {
        scope = s.substr(pct + 1);
        s.resize(pct);
        if (scope.empty()) return false;
    }
    if (s.size() > 2 && s.front() == '[' && s.back() == ']') s = s.substr(1, s.size() - 2);
    in6_addr a6{};
    if (inet_pton(AF_INET6, s.c_str(), &a6) != 1) return false;
    r.family_ = AddressFamily::InterNetworkV6;
    std::memcpy(r.bytes_.data(), &a6, 16);
    if (!scope.empty()) {
        bool numeric = scope.find_first_not_of("0123456789") == std::string::npos;
        if (numeric) {
            // At most nine digits, so the largest value, 999999999, fits in 32 bits and stoul
            // can't overflow.
            if (scope.size() > 9) return false;
            r.scope_ = static_cast<uint32_t>(std::stoul(scope));
        } else {
            // A scope that isn't all digits is an interface name on this machine. Index 0 means no
            // such interface, and 0 also stands for "no scope" in this class, so it is refused.
            r.scope_ = if_nametoindex(scope.c_str());
            if (r.scope_ == 0) return false;
        }
    }
    out = r;
    return true;
}

IPAddress IPAddress::Parse(std::string_view text) {
    IPAddress r;
    if (!TryParse(text, r)) throw std::invalid_argument("not an IP address: " + std::string(text));
    return r;
}

std::string IPAddress::ToString() const {
    char text[INET6_ADDRSTRLEN] = {};
    if (family_ == AddressFamily::InterNetwork) {
        inet_ntop(AF_INET, bytes_.data(), text, sizeof text);
        return text;
    }
    inet_ntop(AF_INET6, bytes_.data(), text, sizeof text);
    std::string r = text;
    // A scope given as an interface name comes out as its index, since only the number is kept.
    if (scope_ != 0) r += "%" + std::to_string(scope_);
    return r;
}

std::string IPEndPoint::ToString() const {
    if (address.family() == AddressFamily::InterNetworkV6)
        return "[" + address.ToString() + "]:" + std::to_string(port);
    return address.ToString() + ":" + std::to_string(port);
}

// ---------------------------------------------------------------- Dns

std::vector<IPAddress> Dns::GetHostAddresses(std::string_view host) {
    if (host.empty()) throw SocketException(-EAI_NONAME, "name look-up: empty host name");
    IPAddress literal;
    // Literals are answered here without asking the resolver.
    if (IPAddress::TryParse(host, literal)) return {literal};
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Restricting the socket type stops getaddrinfo from listing each address once per type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* res = nullptr;
    std::string h(host);
    int rc = ::getaddrinfo(h.c_str(), nullptr, &hints, &res);
    // The EAI codes are negative in glibc, so the negated value carried by the exception is
    // positive.
    if (rc != 0) throw SocketException(-rc, "name look-up of " + h + ": " + gai_strerror(rc));
    std::vector<IPAddress> out;
    for (addrinfo* p = res; p; p = p->ai_next) {
        IPAddress a;
        if (!FromSockaddr(p->ai_addr, a, nullptr)) continue;
        // Repeated addresses are dropped while the resolver's order is kept. The linear search is
        // enough for the short lists a host name gives.
        bool seen = false;
        for (auto& o : out) seen = seen || o == a;
        if (!seen) out.push_back(a);
    }
    ::freeaddrinfo(res);
    if (out.empty()) throw SocketException(-EAI_NODATA, "name look-up of " + h + ": no address");
    return out;
}

namespace {

struct LookupJob {
    std::string host;
    Dns::LookupDone done;
};

// The mutex guards all the fields. Each job is counted in pending from when it is queued until its
// answer is posted; a refused look-up is never counted.
struct LookupState {
    std::mutex mutex;
    std::deque<LookupJob> waiting;
    int running = 0;  // look-up threads alive
    int pending = 0;  // started, completion not yet posted
    std::function<std::vector<IPAddress>(const std::string&)> resolver;
};

LookupState& Lookups() {
    static auto* state = new LookupState();  // outlives look-up threads still in the resolver at exit
    return *state;
}

// Body of a look-up thread: takes jobs until the list is empty, then ends. The resolver runs
// without the lock, so a slow name holds up neither new requests nor the other threads.
void RunLookups() {
    LookupState& s = Lookups();
    for (;;) {
        LookupJob job;
        std::function<std::vector<IPAddress>(const std::string&)> resolver;
        {
            std::lock_guard<std::mutex> lock(s.mutex);
            if (s.waiting.empty()) {
                // Counted down under the same lock that found the list empty. A request arriving
                // later therefore sees the lower count and starts a thread; otherwise its job
                // could be left in the list with nobody to take it.
                --s.running;
                return;
            }
            job = std::move(s.waiting.front());
            s.waiting.pop_front();
            // Copied under the lock, so replacing the resolver affects later jobs and not one
            // already taken.
            resolver = s.resolver;
        }
        std::vector<IPAddress> addresses;
        std::string error;
        try {
            addresses = resolver ? resolver(job.host) : Dns::GetHostAddresses(job.host);
            // An empty list from the resolver becomes an error, so the completion gets either
            // addresses or a reason.
            if (addresses.empty()) error = "name look-up of " + job.host + ": no address";
        } catch (const std::exception& e) {
            error = e.what();
        }
        // Posted and counted down in one step: whoever sees the answer in
        // the queue never sees the look-up still pending.
        std::lock_guard<std::mutex> lock(s.mutex);
        NetQueue::Post([done = std::move(job.done), addresses = std::move(addresses), error = std::move(error)] {
            done(addresses, error);
        });
        --s.pending;
    }
}

}  // namespace

void Dns::BeginGetHostAddresses(std::string host, LookupDone done) {
    EnsurePumpHooked();
    LookupState& s = Lookups();
    std::lock_guard<std::mutex> lock(s.mutex);
    // A full list still answers through the queue, never from inside this call, so the caller sees
    // the same order of events as for any other failure. With 64 jobs waiting, the next one is
    // refused.
    if (int(s.waiting.size()) >= kMaxWaitingLookups) {
        NetQueue::Post(
            [done = std::move(done), host] { done({}, "name look-up of " + host + ": too many look-ups waiting"); });
        return;
    }
    s.waiting.push_back({std::move(host), std::move(done)});
    ++s.pending;
    // A new thread starts only below the limit of 4; otherwise a running one reaches the job once
    // it has finished its current name.
    if (s.running < kMaxLookups) {
        ++s.running;
        std::thread(RunLookups).detach();
    }
}

int Dns::PendingLookups() {
    LookupState& s = Lookups();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.pending;
}

void Dns::SetResolverForTesting(std::function<std::vector<IPAddress>(const std::string& host)> resolver) {
    LookupState& s = Lookups();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.resolver = std::move(resolver);
}

// ---------------------------------------------------------------- ConnectOperation

struct ConnectOperation::State {
    mutable std::mutex mutex;
    std::condition_variable cv;
    bool done = false;
    int error = 0;

    // Sets error and done under one lock, so whoever sees done also sees the final error. Waiters
    // are woken after the lock is released and can take it at once.
    void Complete(int err) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            done = true;
            error = err;
        }
        cv.notify_all();
    }
};

bool ConnectOperation::Wait(int timeoutMs) {
    // A handle without state counts as an attempt that has already ended, with error 0.
    if (!state_) return true;
    std::unique_lock<std::mutex> lock(state_->mutex);
    // A negative timeout is treated as 0, which just checks the flag. The predicate covers an
    // attempt that ended before the wait began as well as spurious wake-ups.
    return state_->cv.wait_for(lock, std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs),
                               [&] { return state_->done; });
}

bool ConnectOperation::IsCompleted() const {
    if (!state_) return true;
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->done;
}

int ConnectOperation::error() const {
    if (!state_) return 0;
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->error;
}

// ---------------------------------------------------------------- TcpSocket

struct TcpSocket::Impl {
    std::mutex mutex;  // guards fd replacement, worker, flags below
    int fd = -1;
    int wake = -1;  // eventfd that ends a running connect wait
    bool reuse = false;
    bool closed = false;
    bool connecting = false;
    bool used = false;  // a connect was tried on this descriptor
    // Atomic because it is read without the mutex.
    std::atomic<bool> connected{false};
    std::thread worker;

    ~Impl() {
        if (worker.joinable()) worker.join();
        if (fd >= 0) ::close(fd);
        if (wake >= 0) ::close(wake);
    }
};

TcpSocket::TcpSocket(AddressFamily family) : family_(family), impl_(std::make_shared<Impl>()) {
    impl_->fd = MakeSocket(family, false);
    // If this fails, the constructor throws and the destructor of Impl closes the descriptor made
    // above.
    impl_->wake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (impl_->wake < 0) {
        int e = errno;
        throw SocketException(e, "eventfd: " + SocketErrnoText(e));
    }
}

TcpSocket::~TcpSocket() { Close(); }

void TcpSocket::SetReuseAddress(bool on) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    // Remembered as well as applied, because a retry after a failed connect makes a new descriptor
    // that needs the same option.
    impl_->reuse = on;
    if (impl_->fd >= 0) {
        int v = on ? 1 : 0;
        ::setsockopt(impl_->fd, SOL_SOCKET, SO_REUSEADDR, &v, sizeof v);
    }
}

// Wrong arguments and wrong states throw before anything changes. A connect that fails, even at
// once, doesn't throw: its error arrives through the returned operation and the callback.
ConnectOperation TcpSocket::BeginConnect(const IPEndPoint& endpoint, ConnectCallback onComplete) {
    if (endpoint.address.family() != family_)
        throw std::invalid_argument("endpoint " + endpoint.ToString() + " is not of the socket's address family");
    if (endpoint.port < 0 || endpoint.port > 65535)
        throw std::invalid_argument("port out of range: " + std::to_string(endpoint.port));
    EnsurePumpHooked();
    auto impl = impl_;
    std::unique_lock<std::mutex> lock(impl->mutex);
    if (impl->closed) throw SocketException(EBADF, "connect on a closed socket");
    if (impl->connecting) throw SocketException(EALREADY, "a connect is already under way");
    if (impl->connected) throw SocketException(EISCONN, "socket is already connected");
    // Joining with the lock held can't deadlock: connecting is already false, and clearing it was
    // the worker's last use of this mutex.
    if (impl->worker.joinable()) impl->worker.join();  // the earlier attempt has ended
    if (impl->used) {
        // A descriptor whose connect failed cannot be connected again.
        ::close(impl->fd);
        // Reset before MakeSocket, which may throw; otherwise the destructor would close the old
        // number a second time.
        impl->fd = -1;
        impl->fd = MakeSocket(family_, impl->reuse);
    }
    impl->used = true;
    uint64_t drain = 0;
    // Reading an eventfd sets its counter to zero. The descriptor is non-blocking, so the next
    // read fails and the loop ends.
    while (::read(impl->wake, &drain, sizeof drain) > 0) {}

    auto state = std::make_shared<ConnectOperation::State>();
    sockaddr_storage ss;
    socklen_t len = ToSockaddr(endpoint, ss);
    int rc = ::connect(impl->fd, reinterpret_cast<sockaddr*>(&ss), len);
    int err = rc == 0 ? 0 : errno;

    // The one way an attempt ends, from either path. It first updates the flags, then releases
    // waiters, then posts the callback. Wait may therefore return before the callback is in the
    // queue.
    auto finish = [impl, state, cb = std::move(onComplete)](int error) mutable {
        {
            std::lock_guard<std::mutex> l(impl->mutex);
            impl->connecting = false;
            if (error == 0 && !impl->closed)
                impl->connected = true;
            else if (error == 0)
                error = ECANCELED;
        }
        state->Complete(error);
        // Posted even when the connect ended at once, so the callback never runs inside
        // BeginConnect.
        if (cb) NetQueue::Post([cb = std::move(cb), error] { cb(error); });
    };

    if (rc == 0 || err != EINPROGRESS) {
        // Ended at once (loopback may connect or refuse synchronously).
        lock.unlock();
        // The lock had to be released first, since finish takes the same mutex and std::mutex
        // isn't recursive.
        finish(err);
        return ConnectOperation(state);
    }
    // Set while the lock is still held. The worker's finish needs that lock, so it can't clear the
    // flag before it is set or before the thread object is stored.
    impl->connecting = true;
    int fd = impl->fd;
    int wake = impl->wake;
    // The thread keeps plain copies of both descriptors. They stay valid because Close joins the
    // thread before it closes the socket, and the eventfd lives as long as Impl.
    impl->worker = std::thread([fd, wake, finish = std::move(finish)]() mutable {
        pollfd fds[2] = {{fd, POLLOUT, 0}, {wake, POLLIN, 0}};
        int error = 0;
        for (;;) {
            // No timeout here: the wait ends when the system settles the connect or Close writes
            // to the eventfd.
            int n = ::poll(fds, 2, -1);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                error = errno;
                break;
            }
            // Checked first, so a close wins when both descriptors are ready.
            if (fds[1].revents) {
                error = ECANCELED;
                break;
            }
            if (fds[0].revents) {
                socklen_t elen = sizeof error;
                // Writability only says that the attempt is over. SO_ERROR tells how: 0 for
                // connected, or an errno value such as ECONNREFUSED.
                if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &elen) != 0) error = errno;
                break;
            }
        }
        finish(error);
    });
    return ConnectOperation(state);
}

bool TcpSocket::Connected() const { return impl_->connected.load(); }

bool TcpSocket::IsClosed() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->closed;
}

std::optional<std::string> TcpSocket::Lost() const {
    if (!impl_->connected) return std::nullopt;
    pollfd p{impl_->fd, POLLRDHUP, 0};
    // The zero timeout makes this a check without waiting. Unread data alone doesn't count as a
    // loss, since POLLIN isn't asked for.
    if (::poll(&p, 1, 0) <= 0 || (p.revents & (POLLRDHUP | POLLHUP | POLLERR)) == 0) return std::nullopt;
    int error = 0;
    socklen_t length = sizeof error;
    // SO_ERROR hands over the pending error and clears it. A value of 0 here means an orderly
    // close by the peer, given as an empty text.
    if (::getsockopt(impl_->fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = errno;
    return error != 0 ? SocketErrnoText(error) : std::string();
}

int TcpSocket::Available() const {
    if (!impl_->connected) return 0;
    int fd = impl_->fd;
    pollfd p{fd, POLLIN, 0};
    int n = ::poll(&p, 1, 0);
    if (n <= 0 || (p.revents & (POLLIN | POLLHUP | POLLERR | POLLRDHUP)) == 0) return 0;
    int count = 0;
    // After the peer closes, poll reports the socket readable but FIONREAD gives 0. Raising that
    // to 1 makes a caller that reads only when something is available go on to read and find the
    // end of the stream.
    if (::ioctl(fd, FIONREAD, &count) != 0 || count < 1) count = 1;
    return count;
}

int TcpSocket::Receive(uint8_t* buffer, int maxBytes) {
    // Asking recv for zero bytes would return 0, which callers take for the peer's close.
    if (maxBytes <= 0) return -1;
    int fd = impl_->fd;
    if (fd < 0) throw SocketException(EBADF, "read on a closed socket");
    for (;;) {
        ssize_t n = ::recv(fd, buffer, static_cast<std::size_t>(maxBytes), 0);
        if (n >= 0) return static_cast<int>(n);
        int e = errno;
        if (e == EINTR) continue;
        if (e == EAGAIN || e == EWOULDBLOCK) return -1;
        impl_->connected = false;
        throw SocketException(e, "read: " + SocketErrnoText(e));
    }
}

void TcpSocket::Send(const uint8_t* data, std::size_t size) {
    int fd = impl_->fd;
    if (fd < 0) throw SocketException(EBADF, "send on a closed socket");
    // Set once for the whole call, so partial progress doesn't extend it. It is looked at only
    // when the send buffer is full.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(sendTimeoutMs_);
    std::size_t sent = 0;
    while (sent < size) {
        // MSG_NOSIGNAL turns a write to a broken connection into an EPIPE error instead of a
        // SIGPIPE, which would end the process by default.
        ssize_t n = ::send(fd, data + sent, size - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
            continue;
        }
        int e = n == 0 ? EPIPE : errno;
        if (e == EINTR) continue;
        if (e == EAGAIN || e == EWOULDBLOCK) {
            auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                // Part of the data may already be on its way, so the stream can't be resumed at a
                // known place and the socket counts as disconnected.
                impl_->connected = false;
                throw SocketException(ETIMEDOUT, "send: timed out");
            }
            // Sleeps until there is room or the time is up. The result isn't needed, because the
            // loop tries again and then checks the deadline.
            pollfd p{fd, POLLOUT, 0};
            ::poll(&p, 1, static_cast<int>(left.count()));
            continue;
        }
        impl_->connected = false;
        throw SocketException(e, "send: " + SocketErrnoText(e));
    }
}

void TcpSocket::Shutdown() {
    int fd = impl_->fd;
    // The descriptor stays open; only Close releases it.
    if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
}

// The order matters: mark the socket closed, wake the worker, join it, and only then close the
// descriptor. Closing earlier could leave the worker polling a number the system has already given
// to something else.
void TcpSocket::Close() {
    if (!impl_) return;
    std::thread worker;
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        if (impl_->closed) return;
        impl_->closed = true;
        impl_->connected = false;
        // Moved out so that the join happens without the lock, which the worker's finish step
        // needs; joining under it would deadlock.
        worker = std::move(impl_->worker);
    }
    uint64_t one = 1;
    // Makes the eventfd readable and so ends the worker's poll. With no connect running, the write
    // has no effect.
    if (impl_->wake >= 0) (void)!::write(impl_->wake, &one, sizeof one);
    if (worker.joinable()) worker.join();
    std::lock_guard<std::mutex> lock(impl_->mutex);
    if (impl_->fd >= 0) {
        ::close(impl_->fd);
        impl_->fd = -1;
    }
}

std::optional<IPEndPoint> TcpSocket::LocalEndPoint() const {
    int fd = impl_->fd;
    if (fd < 0) return std::nullopt;
    sockaddr_storage ss{};
    socklen_t len = sizeof ss;
    // A socket not yet bound or connected gives the wildcard address with port 0, not an empty
    // result.
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&ss), &len) != 0) return std::nullopt;
    IPEndPoint ep;
    if (!FromSockaddr(reinterpret_cast<sockaddr*>(&ss), ep.address, &ep.port)) return std::nullopt;
    return ep;
}

// ---------------------------------------------------------------- NetQueue

void NetQueue::Post(std::function<void()> fn) {
    auto& q = Queue();
    std::lock_guard<std::mutex> lock(q.mutex);
    q.items.push_back(std::move(fn));
}

// Completions that Pump has already taken out are not counted, even those that haven't run yet.
std::size_t NetQueue::Pending() {
    auto& q = Queue();
    std::lock_guard<std::mutex> lock(q.mutex);
    return q.items.size();
}

int NetQueue::Pump() {
    std::deque<std::function<void()>> batch;
    {
        auto& q = Queue();
        std::lock_guard<std::mutex> lock(q.mutex);
        // Takes the whole queue in one step and releases the lock before running anything. A
        // completion can then post more without deadlock, and one that keeps posting can't hold
        // the pump forever.
        batch.swap(q.items);
    }
    int ran = 0;
    for (auto& fn : batch) {
        try {
            fn();
        } catch (const std::exception& e) {
            Debug::LogException(e, "socket completion");
        } catch (...) {
            Debug::LogException("unknown exception", "socket completion");
        }
        // Counts completions that threw as well, so the result is the size of the batch.
        ++ran;
    }
    return ran;
}

}  // namespace engine
