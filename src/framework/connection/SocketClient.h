// The client side of one TCP connection to a game server: connects (IPv4 or
// IPv6, by address or host name), sends framed requests, reads what has
// arrived once per frame without blocking, cuts it into packets and hands
// each to the message hub under its message id, and reacts to failures and
// negative result codes with dialogs and notices.
//
// Every failure of a connection other than the chat connection ends in one
// path (OnError): a message box whose confirmation returns to the login
// scene, the socket closed, the timed events and the message hub cleared.
// That path is also taken when the stream carries a length field no packet
// can have and when a connect fails; a failed connect never reports itself
// as connected. A stream the peer ends is closed quietly: the next send on
// the connection (the heartbeat in the game, the player's next request)
// finds it not connected and reports it. During the sign-in the client may
// send nothing more while it waits for the server: there the connection is
// set to report the peer's end at once, as that send would
// (SetPeerCloseIsLoss), and CheckLost reports it too. One loss shows one
// box: the sends and reads on the closed connection after it show none,
// until the next connect.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Value.h"
#include "engine/io/Socket.h"
#include "framework/connection/Packet.h"

namespace net {
class MessageBase;
class Msg1010;
}  // namespace net

namespace framework {

// A connection as the game holds it.
class IConnection {
public:
    virtual ~IConnection() = default;
    virtual void Connect(std::optional<std::string> host, int32_t port) = 0;
    virtual void ConnectAgain() = 0;
    virtual void Close() = 0;
    virtual bool IsConnected() const = 0;
    virtual void Send(net::MessageBase& message) = 0;
    virtual void Send(const ICommandRequest& request) = 0;
    virtual void Update() = 0;
    // Finds a connection the server has closed or reset, as Update would,
    // but without reading from it: for the time nobody may dispatch its
    // packets (between the login and the game's entry), when nothing else
    // would ever notice. Either is reported as a loss.
    virtual void CheckLost() {}
};

// The socket operations the client uses; the engine's TcpSocket by default,
// a fake in tests.
class ISocket {
public:
    virtual ~ISocket() = default;
    virtual engine::AddressFamily Family() const = 0;
    virtual void SetReuseAddress(bool on) = 0;
    // Starts a connect; the completion (errno value or 0) runs on the main
    // thread. Throws on a refused start.
    virtual void BeginConnect(const engine::IPEndPoint& endpoint, std::function<void(int error)> onComplete) = 0;
    // Waits for the latest attempt to end; false when it did not in time.
    virtual bool WaitConnect(int timeoutMs) = 0;
    virtual bool Connected() const = 0;
    virtual int Available() const = 0;
    // Without reading: none while the connection stands, "" when the peer
    // closed it, the error's text when it failed (engine::TcpSocket::Lost).
    virtual std::optional<std::string> Lost() const { return std::nullopt; }
    // Count read, 0 when the peer closed, -1 when nothing was there; throws.
    virtual int Receive(uint8_t* buffer, int maxBytes) = 0;
    virtual void Send(const uint8_t* data, std::size_t size) = 0;
    virtual void Shutdown() = 0;
    virtual void Close() = 0;
};

std::unique_ptr<ISocket> MakeEngineSocket(engine::AddressFamily family);

// The packet log: while both are set, every sent and received packet is
// passed to the handler with a direction label and its bytes in hex. The
// login request is passed without its payload (it carries credentials).
// The handler is a chain of callables, called in the order they were added;
// assigning one callable (or none) replaces the whole chain.
class PacketLogHandler {
public:
    using Callable = std::function<void(const engine::Value& packet, const std::string& label, const std::string& hex)>;
    PacketLogHandler() = default;
    PacketLogHandler(std::nullptr_t) {}
    template <class F, class = std::enable_if_t<
                           std::is_invocable_v<F&, const engine::Value&, const std::string&, const std::string&> &&
                           !std::is_same_v<std::decay_t<F>, PacketLogHandler>>>
    PacketLogHandler(F&& callable) {
        Add(Callable(std::forward<F>(callable)));
    }
    // Appends a callable to the chain (none adds nothing).
    PacketLogHandler& operator+=(Callable callable) {
        Add(std::move(callable));
        return *this;
    }
    void operator()(const engine::Value& packet, const std::string& label, const std::string& hex) const {
        // A copy: a callable that changes the chain does not disturb this call.
        const std::vector<Callable> chain = chain_;
        for (const Callable& callable : chain) callable(packet, label, hex);
    }
    explicit operator bool() const { return !chain_.empty(); }
    std::size_t Size() const { return chain_.size(); }

private:
    void Add(Callable callable) {
        if (callable) chain_.push_back(std::move(callable));
    }
    std::vector<Callable> chain_;
};
struct PacketLog {
    static bool Enabled;
    static PacketLogHandler Handler;
    static constexpr const char* kSendLabel = "send";
    static constexpr const char* kReceiveLabel = "recv";
};
// What the packet log gets in place of a message whose payload is withheld.
struct WithheldMessage {
    std::string className;
    int32_t messageId = 0;
    std::size_t payloadLength = 0;
    bool operator==(const WithheldMessage&) const = default;
};

class SocketClient : public IConnection {
public:
    static constexpr int32_t kDefaultDispatchLimit = 30;
    static constexpr int kReadSize = 4096;
    // Frames of dispatch (three seconds at 30 a second) that may wait: with
    // more packets queued than the dispatch limit serves in that time, the
    // socket is not read (the peer's sends then wait: TCP pushes back).
    static constexpr int32_t kBacklogFrames = 90;
    static constexpr const char* kChatConnectionName = "ChatConnection";
    static constexpr const char* kIPv6Format = "64:ff9b::{1}{2}:{3}{4}";
    // Result codes that open the confirm dialog instead of a notice.
    static constexpr int32_t kDialogCodeA = -1308;
    static constexpr int32_t kDialogCodeB = -1304;
    // The window that the dialog's confirmation opens: the top-up window
    // (its registry name, which Module21 provides).
    static constexpr const char* kCodeDialogWindow = "Module21PayWindow";
    // Message ids whose payload the packet log never sees.
    static bool IsWithheldFromLog(int32_t messageId);

    // How long the waiting connect waits (8000 ms).
    static int ConnectWaitMs;
    // Makes the sockets; tests install fakes.
    static std::function<std::unique_ptr<ISocket>(engine::AddressFamily)> SocketFactory;

    SocketClient(std::optional<std::string> host, int32_t port, std::string name);
    ~SocketClient() override;
    SocketClient(const SocketClient&) = delete;
    SocketClient& operator=(const SocketClient&) = delete;

    const std::string& Name() const { return name_; }
    int32_t DispatchLimit() const { return dispatchLimit_; }
    void SetDispatchLimit(int32_t limit) { dispatchLimit_ = limit; }
    const std::optional<std::string>& Host() const { return host_; }
    int32_t Port() const { return port_; }
    bool HostIsAddress() const { return hostIsAddress_; }
    bool UseIPv4() const { return useIPv4_; }
    int32_t Sequence() const { return sequence_; }
    bool HasSocket() const { return socket_ != nullptr; }
    std::size_t QueuedPackets() const { return receivedPackets_.size(); }
    std::size_t BacklogLimit() const {
        return static_cast<std::size_t>(std::max<int32_t>(dispatchLimit_, 1)) * kBacklogFrames;
    }
    const PacketAssembler& Assembler() const { return assembler_; }

    void SetEndpoint(std::optional<std::string> host, int32_t port);
    void Connect(std::optional<std::string> host, int32_t port) override;
    void ConnectAgain() override;
    // The end of a connect attempt that succeeded: sequence back to 0, and the
    // connection's name broadcast on the hub with no argument.
    virtual void OnConnected();
    void Send(net::MessageBase& message) override;
    void Send(const ICommandRequest& request) override;
    void Update() override;
    void CheckLost() override;
    // While set, a read that finds the stream ended by the peer reports the
    // loss (the connect-failed box, as the next send would) instead of only
    // closing the connection: for the sign-in, which sends nothing while it
    // waits for the server's replies. Off at construction.
    void SetPeerCloseIsLoss(bool on) { peerCloseIsLoss_ = on; }
    void Receive();
    void Dispatch(const Bytes& packet);
    void HandleResultCode(const NetPacket& packet);
    virtual void OnError(const std::string& message);
    int32_t NextSequence();
    bool IsConnected() const override;
    // Resets the receive buffer, drops packets not yet dispatched, shuts down
    // and closes a connected socket; the socket is forgotten in every case.
    void Close() override;
    std::string MapHostForIPv6(const std::string& host);

    std::optional<Bytes> EncodePacket(net::MessageBase& message, int32_t sequence);
    std::optional<Bytes> EncodePacket(const ICommandRequest& request, int32_t sequence);
    static std::optional<NetPacket> ParsePacket(const Bytes& packet);

    // The message box's confirmation: timed events and the hub cleared, the
    // local player dropped, the login scene loaded.
    static void ReturnToLogin();
    static void OnCodeDialogConfirmed();

private:
    // A packet as cut from the stream: its header and payload, or, for one
    // shorter than its header, only its size (header false).
    struct Received {
        NetPacket packet;
        std::size_t size = 0;
        bool header = true;
    };
    static Received Cut(const uint8_t* data, std::size_t size);

    void SendFrame(const Bytes& frame, const engine::Value& logObject);
    void DispatchReceived(Received&& received);
    void OnConnectCompleted(uint64_t attempt, int error);
    // The connect itself, once the address is known.
    void ConnectTo(const engine::IPEndPoint& endpoint, const std::string& target);
    // The stream ended by the peer: logged, then reported or closed (`report`).
    void OnPeerClosed(bool report);

    std::string name_;
    int32_t dispatchLimit_ = kDefaultDispatchLimit;
    std::optional<std::string> host_;
    int32_t port_ = 0;
    PacketAssembler assembler_;
    std::unique_ptr<ISocket> socket_;
    std::deque<Received> receivedPackets_;
    int32_t sequence_ = 0;
    bool hostIsAddress_ = true;
    bool useIPv4_ = true;
    uint64_t attempt_ = 0;    // completions of older attempts are ignored
    bool lossShown_ = false;  // the box of this loss is up: no second one
    bool peerCloseIsLoss_ = false;
    // The server waits this connection has open (engine/io/ServerWait.h):
    // a connect under way, and a packet sent that no received one has
    // followed yet.
    bool connectWaiting_ = false;
    bool replyWaiting_ = false;
    void WaitForConnect();
    void EndWaits();
    std::shared_ptr<SocketClient*> alive_;  // completions check this is still there
};

// The main game connection: keeps the server entries of the login reply and
// three values others store on it.
class IGameConnection {
public:
    virtual ~IGameConnection() = default;
    // Replaces an entry of the same server id.
    virtual void AddServer(std::unique_ptr<net::Msg1010> record) = 0;
    // The entry of a server id, or null.
    virtual const net::Msg1010* GetServer(int32_t id) const = 0;
    virtual void SetValue1(int64_t v) = 0;
    virtual void SetValue2(int64_t v) = 0;
    virtual void SetValue3(int64_t v) = 0;
};

class GameConnection : public SocketClient, public IGameConnection {
public:
    GameConnection(std::optional<std::string> host, int32_t port, std::string name);
    ~GameConnection() override;

    void AddServer(std::unique_ptr<net::Msg1010> record) override;
    const net::Msg1010* GetServer(int32_t id) const override;
    void SetValue1(int64_t v) override { value1_ = v; }
    void SetValue2(int64_t v) override { value2_ = v; }
    void SetValue3(int64_t v) override { value3_ = v; }
    int64_t Value1() const { return value1_; }
    int64_t Value2() const { return value2_; }
    int64_t Value3() const { return value3_; }
    const std::map<int32_t, std::unique_ptr<net::Msg1010>>& Servers() const { return servers_; }

private:
    std::map<int32_t, std::unique_ptr<net::Msg1010>> servers_;
    int64_t value1_ = 0, value2_ = 0, value3_ = 0;
};

}  // namespace framework
