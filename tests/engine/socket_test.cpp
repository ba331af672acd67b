// The TCP stand-in against real loopback sockets (127.0.0.1 and ::1 only).
#include "engine/io/Socket.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace engine;

namespace {

// A plain listening socket on an ephemeral loopback port.
struct Listener {
    int fd = -1;
    int port = 0;
    bool v6 = false;

    // Uses EXPECT because GoogleTest's ASSERT macros return from the function, which a constructor
    // does not allow. With listenNow false the port is reserved but connects to it are refused,
    // until a test calls listen itself.
    explicit Listener(bool ipv6, bool listenNow = true, int backlog = 8) : v6(ipv6) {
        fd = ::socket(ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // Zeroed storage leaves the port at 0, which asks the kernel for a free one at bind. The
        // type is large enough for both address families.
        sockaddr_storage ss{};
        socklen_t len;
        if (ipv6) {
            auto* a = reinterpret_cast<sockaddr_in6*>(&ss);
            a->sin6_family = AF_INET6;
            a->sin6_addr = in6addr_loopback;
            len = sizeof *a;
        } else {
            auto* a = reinterpret_cast<sockaddr_in*>(&ss);
            a->sin_family = AF_INET;
            a->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            len = sizeof *a;
        }
        EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&ss), len), 0);
        if (listenNow) EXPECT_EQ(::listen(fd, backlog), 0);
        // getsockname takes the buffer's capacity in len and writes the real size back, so len is
        // reset before the call that finds out the chosen port.
        len = sizeof ss;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&ss), &len);
        port = ipv6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&ss)->sin6_port)
                    : ntohs(reinterpret_cast<sockaddr_in*>(&ss)->sin_port);
    }
    ~Listener() {
        if (fd >= 0) ::close(fd);
    }
    // Blocks until a connection is there, so the tests connect first. The caller owns the returned
    // descriptor and closes it.
    int Accept() { return ::accept(fd, nullptr, nullptr); }
    IPEndPoint Endpoint() const { return {v6 ? IPAddress::IPv6Loopback() : IPAddress::Loopback(), port}; }
};

// Pumps the network queue until the predicate holds (the bound only ends a
// run that hangs).
template <class P>
bool PumpUntil(P pred) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    // The predicate is tested before the first pump, so a condition that already holds runs no
    // queued callbacks. A false result means the time ran out, which callers turn into a failed
    // assertion.
    while (!pred()) {
        NetQueue::Pump();
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace

TEST(IPAddressTest, ParsesAndPrints) {
    // The printed column is the normal form and may differ from the input: leading zeros go (0a01
    // becomes a01), brackets are dropped and a numeric scope such as %3 stays. For rows that must
    // fail, the family is a filler that is not read.
    struct Case {
        const char* text;
        bool ok;
        AddressFamily family;
        const char* printed;
    } cases[] = {
        {"127.0.0.1", true, AddressFamily::InterNetwork, "127.0.0.1"},
        {"10.1.2.3", true, AddressFamily::InterNetwork, "10.1.2.3"},
        {"::1", true, AddressFamily::InterNetworkV6, "::1"},
        {"64:ff9b::0a01:0203", true, AddressFamily::InterNetworkV6, "64:ff9b::a01:203"},
        {"[::1]", true, AddressFamily::InterNetworkV6, "::1"},
        {"fe80::1%3", true, AddressFamily::InterNetworkV6, "fe80::1%3"},
        {"256.1.1.1", false, {}, ""},
        {"1.2.3", false, {}, ""},
        {"example.com", false, {}, ""},
        {"", false, {}, ""},
        {"::1%", false, {}, ""},
        {":::", false, {}, ""},
    };
    for (const auto& c : cases) {
        IPAddress a;
        EXPECT_EQ(IPAddress::TryParse(c.text, a), c.ok) << c.text;
        if (!c.ok) {
            // Parse and TryParse must refuse the same texts, one by throwing and the other by
            // returning false.
            EXPECT_THROW(IPAddress::Parse(c.text), std::invalid_argument) << c.text;
            continue;
        }
        EXPECT_EQ(a.family(), c.family) << c.text;
        EXPECT_EQ(a.ToString(), c.printed) << c.text;
    }
}

TEST(DnsTest, LiteralsResolveToThemselvesAndLocalhostToLoopback) {
    auto v4 = Dns::GetHostAddresses("127.0.0.1");
    ASSERT_EQ(v4.size(), 1u);
    EXPECT_EQ(v4[0], IPAddress::Loopback());
    auto v6 = Dns::GetHostAddresses("::1");
    ASSERT_EQ(v6.size(), 1u);
    EXPECT_EQ(v6[0], IPAddress::IPv6Loopback());
    auto local = Dns::GetHostAddresses("localhost");
    ASSERT_FALSE(local.empty());
    // The system decides which loopback address comes first for localhost, so either family is
    // accepted.
    EXPECT_TRUE(local[0] == IPAddress::Loopback() || local[0] == IPAddress::IPv6Loopback());
    // The blocking look-up throws for an empty host, while the asynchronous one in the next test
    // hands an error text to its callback.
    EXPECT_THROW(Dns::GetHostAddresses(""), SocketException);
}

TEST(DnsTest, LookUpsOffTheMainThreadAnswerThroughThePumpAndAreBounded) {
    // The system resolver: answers arrive only through the pump.
    std::vector<std::pair<std::string, std::string>> answers;  // host, first address or error
    for (const char* host : {"localhost", "127.0.0.1", ""}) {
        // Each callback keeps its own copy of the host, because it runs after this loop has ended.
        std::string h = host;
        Dns::BeginGetHostAddresses(h, [&answers, h](std::vector<IPAddress> a, std::string error) {
            answers.emplace_back(h, error.empty() ? a.front().ToString() : "error: " + error);
        });
    }
    // This holds even if the look-ups have already finished, since their callbacks run only inside
    // Pump and nothing has pumped yet.
    EXPECT_TRUE(answers.empty());
    for (int i = 0; i < 5000 && answers.size() < 3; ++i) {
        NetQueue::Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(answers.size(), 3u);
    std::sort(answers.begin(), answers.end());
    EXPECT_EQ(answers[0].first, "");
    // rfind with position 0 tests for a prefix: it returns 0 only if the text starts with it.
    EXPECT_EQ(answers[0].second.rfind("error: ", 0), 0u);
    EXPECT_EQ(answers[1].second, "127.0.0.1");
    EXPECT_TRUE(answers[2].second == "127.0.0.1" || answers[2].second == "::1") << answers[2].second;

    // A resolver that never answers: look-ups past the waiting room fail at
    // once, and the threads stay few.
    std::atomic<bool> release{false};
    // The resolver runs on several threads, so its counters are atomic; most records the highest
    // number of look-ups seen running together.
    std::atomic<int> running{0}, most{0};
    Dns::SetResolverForTesting([&](const std::string&) {
        int now = ++running;
        // Raises most to now unless another thread has already stored as much. A failed exchange
        // reloads seen, so the comparison is repeated with the fresh value.
        for (int seen = most; now > seen && !most.compare_exchange_weak(seen, now);) {}
        // Holds the thread until release is set, with a limit on the naps so that a failing test
        // does not leave it stuck forever.
        for (int i = 0; i < 20000 && !release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        --running;
        return std::vector<IPAddress>{IPAddress::Loopback()};
    });
    // Five more than the running and waiting places together, so some look-ups must be refused
    // while the resolver holds the threads.
    const int started = Dns::kMaxLookups + Dns::kMaxWaitingLookups + 5;
    int ok = 0, refused = 0;
    for (int i = 0; i < started; ++i)
        Dns::BeginGetHostAddresses("h" + std::to_string(i), [&](std::vector<IPAddress>, std::string error) {
            (error.find("too many look-ups waiting") != std::string::npos ? refused : ok) += 1;
        });
    // Give the threads time to pick up work, then look: the refusals are
    // already there, the rest still waits.
    for (int i = 0; i < 2000 && most < Dns::kMaxLookups; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Refusals are delivered by the pump too. The callbacks therefore run on this thread, and ok
    // and refused can be plain ints.
    NetQueue::Pump();
    EXPECT_GE(refused, 1);
    // No held look-up can have succeeded yet, because release is still false.
    EXPECT_EQ(ok, 0);
    release = true;
    // Bounded by a generous deadline, not by a count of naps: a loaded
    // machine may let the threads run late, but they must all answer.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (ok + refused < started && std::chrono::steady_clock::now() < deadline) {
        NetQueue::Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Each look-up must be answered, either by an address or by a refusal; none may be lost.
    EXPECT_EQ(ok + refused, started);
    EXPECT_LE(most, Dns::kMaxLookups);
    EXPECT_EQ(Dns::PendingLookups(), 0);
    // The resolver refers to locals of this test, so it has to be taken out before they go out of
    // scope.
    Dns::SetResolverForTesting(nullptr);
}

TEST(TcpSocketTest, AsyncConnectCompletesOnlyThroughThePump) {
    for (bool v6 : {false, true}) {
        SCOPED_TRACE(v6 ? "IPv6" : "IPv4");
        Listener server(v6);
        TcpSocket sock(v6 ? AddressFamily::InterNetworkV6 : AddressFamily::InterNetwork);
        int calls = 0, result = -1;
        std::thread::id ranOn;
        auto op = sock.BeginConnect(server.Endpoint(), [&](int err) {
            ++calls;
            result = err;
            ranOn = std::this_thread::get_id();
        });
        // Wait watches the operation itself and does not pump, so afterwards the connect is
        // finished while its callback is still queued.
        ASSERT_TRUE(op.Wait(2000));
        EXPECT_EQ(op.error(), 0);
        EXPECT_TRUE(sock.Connected());
        EXPECT_EQ(calls, 0) << "the completion waits for the main thread's pump";
        ASSERT_TRUE(PumpUntil([&] { return calls > 0; }));
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(result, 0);
        // Proves that the callback ran on the thread that pumped, so such callbacks may touch
        // main-thread state without locks.
        EXPECT_EQ(ranOn, std::this_thread::get_id());
        // A second connect on a connected socket is refused.
        EXPECT_THROW(sock.BeginConnect(server.Endpoint(), nullptr), SocketException);
    }
}

TEST(TcpSocketTest, RefusedConnectCompletesWithAnErrorAndCanBeRetried) {
    Listener closedPort(false, /*listenNow=*/false);  // bound, never listening: refuses
    TcpSocket sock(AddressFamily::InterNetwork);
    int result = 0;
    bool called = false;
    auto op = sock.BeginConnect(closedPort.Endpoint(), [&](int err) {
        called = true;
        result = err;
    });
    // A true result says that the attempt has ended, not that it succeeded; the outcome is in the
    // error code.
    ASSERT_TRUE(op.Wait(2000));
    ASSERT_TRUE(PumpUntil([&] { return called; }));
    // The variable started at 0, so another value can only have come from the callback.
    EXPECT_NE(result, 0);
    EXPECT_FALSE(sock.Connected());
    EXPECT_EQ(sock.Available(), 0);

    // The same socket object connects once the port listens.
    ASSERT_EQ(::listen(closedPort.fd, 4), 0);
    auto again = sock.BeginConnect(closedPort.Endpoint(), nullptr);
    ASSERT_TRUE(again.Wait(2000));
    EXPECT_EQ(again.error(), 0);
    EXPECT_TRUE(sock.Connected());
}

TEST(TcpSocketTest, WrongFamilyEndpointIsRefused) {
    TcpSocket sock(AddressFamily::InterNetwork);
    // A family mismatch is reported as a bad argument, unlike the SocketException for a socket in
    // the wrong state.
    EXPECT_THROW(sock.BeginConnect({IPAddress::IPv6Loopback(), 80}, nullptr), std::invalid_argument);
}

TEST(TcpSocketTest, ReadsAreBoundedNonBlockingAndSeeThePeersClose) {
    Listener server(false);
    TcpSocket sock(AddressFamily::InterNetwork);
    ASSERT_TRUE(sock.BeginConnect(server.Endpoint(), nullptr).Wait(2000));
    // The finished connect is already in the kernel's queue, so this accept does not have to wait.
    int peer = server.Accept();
    ASSERT_GE(peer, 0);

    uint8_t buf[8192];
    EXPECT_EQ(sock.Available(), 0);
    // The two empty results must stay distinct: -1 means nothing to read yet, while 0, at the end
    // of this test, means the peer has closed.
    EXPECT_EQ(sock.Receive(buf, 4096), -1) << "nothing there: the read does not block";

    std::vector<uint8_t> data(6000);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 7);
    ASSERT_EQ(::send(peer, data.data(), data.size(), 0), static_cast<ssize_t>(data.size()));
    // TCP may deliver the bytes in pieces, so the test waits for all 6000; otherwise the sizes of
    // the two reads would depend on timing.
    ASSERT_TRUE(PumpUntil([&] { return sock.Available() >= 6000; }));
    int n1 = sock.Receive(buf, 4096);
    EXPECT_EQ(n1, 4096);
    // The second read continues behind the first and gets the remaining 6000 - 4096 = 1904 bytes,
    // fewer than it asked for.
    int n2 = sock.Receive(buf + n1, 4096);
    EXPECT_EQ(n1 + n2, 6000);
    EXPECT_EQ(std::memcmp(buf, data.data(), data.size()), 0);

    // Bytes the other way.
    const uint8_t hello[] = {1, 2, 3, 4, 5};
    sock.Send(hello, sizeof hello);
    uint8_t got[5] = {};
    // MSG_WAITALL makes the peer's read wait for all five bytes, even if they come in parts.
    ASSERT_EQ(::recv(peer, got, 5, MSG_WAITALL), 5);
    EXPECT_EQ(std::memcmp(got, hello, 5), 0);

    ::close(peer);
    ASSERT_TRUE(PumpUntil([&] { return sock.Available() > 0; })) << "a peer's close reads as available";
    // The close counts as available although no bytes are left, so a reader that polls Available
    // still gets to this 0.
    EXPECT_EQ(sock.Receive(buf, 4096), 0);
}

TEST(TcpSocketTest, LargeSendArrivesWhole) {
    Listener server(true);
    TcpSocket sock(AddressFamily::InterNetworkV6);
    ASSERT_TRUE(sock.BeginConnect(server.Endpoint(), nullptr).Wait(2000));
    int peer = server.Accept();
    ASSERT_GE(peer, 0);
    // 4 MiB is meant to be far more than one write can hand over, so Send has to carry on until
    // all of it is taken.
    std::vector<uint8_t> data(4 << 20);
    // Mixing in the higher bits makes neighbouring 256-byte blocks differ (index 0 gives 0, index
    // 256 gives 1), so swapped or repeated blocks are noticed.
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i ^ (i >> 8));
    std::vector<uint8_t> got;
    // Reading has to happen alongside the send: with nobody emptying the buffers, the sender could
    // wait forever.
    std::thread reader([&] {
        uint8_t buf[65536];
        while (got.size() < data.size()) {
            ssize_t n = ::recv(peer, buf, sizeof buf, 0);
            // An early close or an error ends the loop, and the comparison below then fails on the
            // shorter data.
            if (n <= 0) break;
            got.insert(got.end(), buf, buf + n);
        }
    });
    sock.Send(data.data(), data.size());
    // The join must come before got is compared, as the reader thread writes it without a lock.
    reader.join();
    EXPECT_TRUE(got == data);
    ::close(peer);
}

TEST(TcpSocketTest, CloseIsIdempotentAndMakesTheSocketUnusable) {
    Listener server(false);
    TcpSocket sock(AddressFamily::InterNetwork);
    ASSERT_TRUE(sock.BeginConnect(server.Endpoint(), nullptr).Wait(2000));
    sock.Shutdown();
    sock.Close();
    // The second Close must do nothing, neither throw nor bring the socket back.
    sock.Close();
    EXPECT_TRUE(sock.IsClosed());
    EXPECT_FALSE(sock.Connected());
    uint8_t b[1] = {0};
    EXPECT_THROW(sock.Send(b, 1), SocketException);
    // Close is final: unlike after a refused connect, the same object cannot be connected again.
    EXPECT_THROW(sock.BeginConnect(server.Endpoint(), nullptr), SocketException);
}

TEST(NetQueueTest, PumpRunsInOrderIsolatesFailuresAndDefersNewPosts) {
    // Runs whatever earlier tests left in the queue, so that the exact counts below hold.
    NetQueue::Pump();
    std::vector<int> order;
    NetQueue::Post([&] { order.push_back(1); });
    NetQueue::Post([&] { throw std::runtime_error("boom"); });
    NetQueue::Post([&] {
        order.push_back(3);
        NetQueue::Post([&] { order.push_back(4); });
    });
    // The callback that throws counts as run and does not stop the third. The one posted during
    // the pump is left out, which keeps a callback that posts itself again from holding the pump
    // forever.
    EXPECT_EQ(NetQueue::Pump(), 3);
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
    EXPECT_EQ(NetQueue::Pending(), 1u);
    NetQueue::Pump();
    EXPECT_EQ(order, (std::vector<int>{1, 3, 4}));
}

TEST(TcpSocketTest, WaitTimesOutOnAPortThatNeverAcceptsAndCloseEndsTheAttempt) {
    Listener server(false, true, /*backlog=*/0);
    // The one slot of the backlog is taken and never accepted, so later
    // connects hang.
    TcpSocket first(AddressFamily::InterNetwork);
    ASSERT_TRUE(first.BeginConnect(server.Endpoint(), nullptr).Wait(2000));

    TcpSocket sock(AddressFamily::InterNetwork);
    int result = 0;
    bool called = false;
    auto op = sock.BeginConnect(server.Endpoint(), [&](int err) {
        called = true;
        result = err;
    });
    // Running out of time does not cancel anything: the attempt stays open, which is why a second
    // connect is refused below.
    EXPECT_FALSE(op.Wait(150));
    EXPECT_FALSE(sock.Connected());
    EXPECT_THROW(sock.BeginConnect(server.Endpoint(), nullptr), SocketException) << "one attempt at a time";
    // Close completes the pending operation at once, but its callback still goes through the pump
    // and gets a nonzero error.
    sock.Close();
    EXPECT_TRUE(op.IsCompleted());
    ASSERT_TRUE(PumpUntil([&] { return called; }));
    EXPECT_NE(result, 0);
    EXPECT_FALSE(sock.Connected());
}
