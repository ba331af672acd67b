// TCP sockets as the client's scripting runtime offered them: IPv4 and IPv6
// stream sockets, address literals and name look-up, an asynchronous connect
// whose completion reaches the main thread, and non-blocking reads.
//
// Threading: a socket belongs to the main thread. BeginConnect runs the
// connect on a worker thread; when it ends, the worker marks the operation
// complete (so Wait() returns) and posts the completion callback to the
// network queue, which NetQueue::Pump() drains on the main thread: the frame
// loop runs it at its input step (the first connect hooks it in); tests
// without frames call it themselves.
//
// "Available" differs on purpose from the original runtime, where it counted
// buffered bytes only and so never showed a peer's close: here a socket whose
// peer has closed reports itself readable, and the read that follows returns 0.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AddressFamily { InterNetwork, InterNetworkV6 };

// Failure of a socket call or of a name look-up. code() is the system's errno
// value (or a getaddrinfo code for look-ups, negated).
class SocketException : public std::runtime_error {
public:
    SocketException(int code, const std::string& what) : std::runtime_error(what), code_(code) {}
    int code() const noexcept { return code_; }

private:
    int code_;
};

// An IPv4 or IPv6 address (IPv6 with an optional scope id).
class IPAddress {
public:
    IPAddress() = default;
    static IPAddress V4(uint8_t a, uint8_t b, uint8_t c, uint8_t d);
    static IPAddress Loopback();      // 127.0.0.1
    static IPAddress IPv6Loopback();  // ::1

    // Accepts dotted IPv4 ("10.1.2.3") and IPv6 text ("::1", "fe80::1%2").
    static bool TryParse(std::string_view text, IPAddress& out);
    // As TryParse; a text that is no address throws std::invalid_argument.
    static IPAddress Parse(std::string_view text);

    AddressFamily family() const { return family_; }
    const std::array<uint8_t, 16>& bytes() const { return bytes_; }  // 4 used for IPv4
    uint32_t scopeId() const { return scope_; }
    std::string ToString() const;

    bool operator==(const IPAddress& o) const = default;

private:
    AddressFamily family_ = AddressFamily::InterNetwork;
    std::array<uint8_t, 16> bytes_{};
    uint32_t scope_ = 0;
};

struct IPEndPoint {
    IPAddress address;
    int port = 0;
    std::string ToString() const;  // "1.2.3.4:80", "[::1]:80"
};

class Dns {
public:
    // Every address of the host, in the resolver's order; an address literal
    // gives itself. Throws SocketException when the name does not resolve.
    // Blocks for as long as the resolver takes: not for the main thread.
    static std::vector<IPAddress> GetHostAddresses(std::string_view host);

    // The same off the calling thread: at most kMaxLookups run at once on
    // look-up threads, up to kMaxWaitingLookups more wait their turn (beyond
    // that a look-up fails at once). The completion runs on the main thread
    // through the network queue (NetQueue::Pump), with the addresses, or
    // none and the reason.
    static constexpr int kMaxLookups = 4;
    static constexpr int kMaxWaitingLookups = 64;
    using LookupDone = std::function<void(std::vector<IPAddress> addresses, std::string error)>;
    static void BeginGetHostAddresses(std::string host, LookupDone done);
    // Look-ups started and not yet answered (running or waiting).
    static int PendingLookups();
    // Tests: what the look-up threads call instead of the system resolver
    // (nothing: the system's).
    static void SetResolverForTesting(std::function<std::vector<IPAddress>(const std::string& host)> resolver);
};

// The completion handle of one connect attempt.
class ConnectOperation {
public:
    // Waits up to timeoutMs for the attempt to end; true when it has ended
    // (whether it connected or not).
    bool Wait(int timeoutMs);
    bool IsCompleted() const;
    // After completion: 0 when connected, else the errno value of the failure.
    int error() const;

    struct State;
    explicit ConnectOperation(std::shared_ptr<State> state) : state_(std::move(state)) {}

private:
    std::shared_ptr<State> state_;
};

class TcpSocket {
public:
    // Completion of a connect attempt, run on the main thread by NetQueue::Pump:
    // the errno value of the failure, or 0 when the socket connected.
    using ConnectCallback = std::function<void(int error)>;

    // Throws SocketException when the system has no socket to give.
    explicit TcpSocket(AddressFamily family);
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    AddressFamily family() const { return family_; }
    void SetReuseAddress(bool on);

    // Starts connecting. The endpoint must be of the socket's family (throws
    // std::invalid_argument otherwise); an attempt already under way or a
    // closed socket throws SocketException. An empty callback is allowed.
    ConnectOperation BeginConnect(const IPEndPoint& endpoint, ConnectCallback onComplete);

    // True after a connect succeeded, until Close or a failed send or read.
    bool Connected() const;
    // Bytes that a read would return now; at least 1 when the peer has closed
    // or the socket has an error pending (the read then tells which). 0 when
    // not connected or nothing is there. Never blocks.
    int Available() const;
    // Whether the connection is gone, found without reading from it: none
    // while it stands; an empty text when the peer has closed the stream
    // (data it sent before may still be unread), the error's text when the
    // connection failed (a reset). Never blocks.
    std::optional<std::string> Lost() const;
    // One read of at most maxBytes. Returns the count read, 0 when the peer
    // closed the stream, -1 when nothing was there. Throws SocketException.
    int Receive(uint8_t* buffer, int maxBytes);
    // Sends all bytes (waiting while the send buffer is full, at most
    // sendTimeoutMs in all). Throws SocketException; the socket then reads as
    // not connected.
    void Send(const uint8_t* data, std::size_t size);
    void SetSendTimeout(int ms) { sendTimeoutMs_ = ms; }

    // Both directions; errors are ignored (the peer may be gone already).
    void Shutdown();
    // Ends a running connect attempt (its completion still runs, with an error)
    // and releases the descriptor. Safe to call more than once.
    void Close();
    bool IsClosed() const;

    std::optional<IPEndPoint> LocalEndPoint() const;

private:
    struct Impl;
    AddressFamily family_;
    int sendTimeoutMs_ = 8000;
    std::shared_ptr<Impl> impl_;
};

// The queue through which socket completions reach the main thread.
class NetQueue {
public:
    // Runs every completion posted so far, oldest first, on the calling
    // thread. Completions posted while it runs wait for the next call. An
    // exception from a completion is logged and does not stop the others.
    static int Pump();
    static void Post(std::function<void()> fn);
    static std::size_t Pending();
};

}  // namespace engine
