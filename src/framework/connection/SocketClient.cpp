/*
 * Runs one TCP connection: Connect or ConnectAgain opens the socket, Send encodes and writes
 * messages, and Update reads bytes, queues the packets cut from them and broadcasts each on
 * MessageHub before its result code is looked at. Failures to connect, send or read end in
 * OnError, which closes the socket and, outside the chat connection, shows one message box per
 * connect. attempt_ numbers the connects and Close raises it too, so the late completion of an
 * abandoned attempt is ignored. connectWaiting_ and replyWaiting_ each stand for a
 * ServerWait::Begin that still needs its End.
 */
#include "framework/connection/SocketClient.h"

#include <cstring>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/ServerWait.h"
#include "framework/connection/DeviceInfo.h"
#include "framework/connection/MessageHub.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "net/Message.h"
#include "net/messages/Msg1010.h"

namespace framework {

// Packets are logged only with this flag on and a handler set; otherwise no hex dump is built.
bool PacketLog::Enabled = false;
PacketLogHandler PacketLog::Handler;

// Upper limit in milliseconds for the blocking wait in ConnectTo; connects that finish by callback
// do not use it.
int SocketClient::ConnectWaitMs = 8000;

namespace {

// Adapts engine::TcpSocket to ISocket, the interface through which SocketClient reaches its
// socket.
class EngineSocket final : public ISocket {
public:
    explicit EngineSocket(engine::AddressFamily family) : socket_(family) {}
    engine::AddressFamily Family() const override { return socket_.family(); }
    void SetReuseAddress(bool on) override { socket_.SetReuseAddress(on); }
    void BeginConnect(const engine::IPEndPoint& endpoint, std::function<void(int)> onComplete) override {
        op_ = socket_.BeginConnect(endpoint, std::move(onComplete));
    }
    // With no connect started there is nothing to wait for, so this counts as completed; the
    // caller still has to check Connected().
    bool WaitConnect(int timeoutMs) override { return op_ ? op_->Wait(timeoutMs) : true; }
    bool Connected() const override { return socket_.Connected(); }
    int Available() const override { return socket_.Available(); }
    std::optional<std::string> Lost() const override { return socket_.Lost(); }
    int Receive(uint8_t* buffer, int maxBytes) override { return socket_.Receive(buffer, maxBytes); }
    void Send(const uint8_t* data, std::size_t size) override { socket_.Send(data, size); }
    void Shutdown() override { socket_.Shutdown(); }
    void Close() override { socket_.Close(); }

private:
    engine::TcpSocket socket_;
    std::optional<engine::ConnectOperation> op_;
};

std::string ConnectFailedText() { return BuiltinText::Get(BuiltinText::kConnectFailed); }
// A lost stream has no code to show: the text's placeholder goes.
std::string NetworkErrorText() {
    return TextTable::Format({BuiltinText::Get(BuiltinText::kNetworkError), std::nullopt});
}

// 1 to 3 decimal digits.
bool IsAddressPart(const std::string& part) {
    if (part.empty() || part.size() > 3) return false;
    for (char c : part)
        if (c < '0' || c > '9') return false;
    // At most three digits get here, so stoi cannot overflow. 256 to 999 are refused, while
    // leading zeros as in 007 pass.
    return std::stoi(part) <= 255;
}

// Takes the low four bits first and puts each digit in front: 192 gives 0, then c, so "c0", and 10
// gives "a", padded to "0a". The do loop runs once even for 0, which becomes "00". The value must
// not be negative, since shifting it right would not bring it to 0.
std::string TwoDigitHex(int v) {
    static const char* hex = "0123456789abcdef";
    std::string s;
    do {
        s.insert(s.begin(), hex[v & 15]);
        v >>= 4;
    } while (v);
    if (s.size() < 2) s.insert(s.begin(), '0');
    return s;
}

}  // namespace

std::unique_ptr<ISocket> MakeEngineSocket(engine::AddressFamily family) {
    return std::make_unique<EngineSocket>(family);
}

// Asked only while socket_ is empty, so a replaced factory takes effect at the first Connect after
// a Close.
std::function<std::unique_ptr<ISocket>(engine::AddressFamily)> SocketClient::SocketFactory = MakeEngineSocket;

// Both Send and SendFrame ask this for an outgoing message: the first replaces the log object, the
// second cuts the hex dump. Dropping either check would put the body back in the log.
bool SocketClient::IsWithheldFromLog(int32_t messageId) { return messageId == 2; }

// alive_ points back to this object, and pending callbacks hold it only weakly, so they can tell
// when the client is gone. A missing host or a port below 1 leaves the member's default.
SocketClient::SocketClient(std::optional<std::string> host, int32_t port, std::string name)
    : name_(std::move(name)), alive_(std::make_shared<SocketClient*>(this)) {
    if (host) host_ = std::move(host);
    if (port >= 1) port_ = port;
}

// The pointer in alive_ is cleared first, so a completion that fires during the rest of the
// teardown finds null and returns.
SocketClient::~SocketClient() {
    *alive_ = nullptr;
    EndWaits();
    if (socket_) socket_->Close();
}

// A missing host or a port below 1 keeps the stored value, so one of the two can be changed alone.
// ConnectAgain reads what is stored here.
void SocketClient::SetEndpoint(std::optional<std::string> host, int32_t port) {
    if (host) host_ = std::move(host);
    if (port >= 1) port_ = port;
}

std::string SocketClient::MapHostForIPv6(const std::string& host) {
    if (host.find(':') != std::string::npos) {
        engine::Debug::Log("connect: " + host + " is an IPv6 address");
        return host;
    }
    std::vector<std::string> parts;
    std::size_t pos = 0;
    for (;;) {
        std::size_t dot = host.find('.', pos);
        parts.push_back(host.substr(pos, dot == std::string::npos ? std::string::npos : dot - pos));
        if (dot == std::string::npos) break;
        pos = dot + 1;
    }
    // A doubled or trailing dot leaves an empty part, which IsAddressPart refuses, so such text
    // counts as a host name.
    bool numeric = parts.size() >= 4;
    for (const auto& p : parts) numeric = numeric && IsAddressPart(p);
    if (numeric) {
        std::vector<std::optional<std::string>> args = {kIPv6Format};
        for (int i = 0; i < 4; ++i) args.push_back(TwoDigitHex(std::stoi(parts[i])));
        std::string mapped = TextTable::Format(args);
        engine::Debug::Log("connect: " + host + " mapped to " + mapped);
        return mapped;
    }
    hostIsAddress_ = false;
    engine::Debug::Log("connect: " + host + " is a host name");
    return host;
}

// Leaves a socket that is still connected alone. Otherwise it goes to ConnectTo, directly for an
// address or after a lookup for a host name on an IPv6 network. An exception on the way is logged
// and reported through OnError.
void SocketClient::Connect(std::optional<std::string> host, int32_t port) {
    // Lets this connect show a loss of its own, even when the last one has already been reported.
    lossShown_ = false;
    SetEndpoint(host, port);
    useIPv4_ = DeviceInfo::IsIPv4();
    std::string target = host.value_or("");
    if (!useIPv4_) target = MapHostForIPv6(target);
    try {
        if (!socket_) {
            socket_ =
                SocketFactory(useIPv4_ ? engine::AddressFamily::InterNetwork : engine::AddressFamily::InterNetworkV6);
        }
        if (useIPv4_) socket_->SetReuseAddress(true);
        if (socket_->Connected()) return;
        // A new attempt: what the last connection sent and the updates have
        // not dispatched yet must not reach the next one.
        receivedPackets_.clear();
        if (!useIPv4_ && !hostIsAddress_) {
            // A host name: looked up off the main thread; the connect goes on
            // when the answer arrives (unless Close or another connect came
            // first).
            const uint64_t attempt = ++attempt_;
            std::weak_ptr<SocketClient*> alive = alive_;
            engine::Dns::BeginGetHostAddresses(
                target, [alive, attempt, target, port](std::vector<engine::IPAddress> addresses, std::string error) {
                    auto self = alive.lock();
                    // The lock fails once alive_ is freed; the inner pointer is null once the
                    // destructor has begun. Both must be tested before the client is touched.
                    if (!self || !*self) return;
                    SocketClient& client = **self;
                    if (attempt != client.attempt_ || !client.socket_) return;
                    if (!error.empty()) {
                        engine::Debug::Log("connect to " + target + ":" + std::to_string(port) + " failed: " + error);
                        client.OnError(ConnectFailedText());
                        return;
                    }
                    // Only the first address is tried; when it fails, the failure is reported
                    // without a turn for the others.
                    client.ConnectTo(engine::IPEndPoint{addresses.front(), port}, target);
                });
            return;
        }
        ConnectTo(engine::IPEndPoint{engine::IPAddress::Parse(target), port}, target);
    } catch (const std::exception& e) {
        engine::Debug::Log("connect to " + target + ":" + std::to_string(port) + " failed: " + e.what());
        OnError(ConnectFailedText());
    }
}

// Connects in one of two ways. On a listed platform it returns at once and OnConnectCompleted
// brings the result; elsewhere it blocks for up to ConnectWaitMs and the outcome is known on
// return. Both take a new attempt number first, which outdates earlier completions.
void SocketClient::ConnectTo(const engine::IPEndPoint& endpoint, const std::string& target) {
    const int32_t port = endpoint.port;
    try {
        const uint64_t attempt = ++attempt_;
        if (services::IsListedPlatform()) {
            std::weak_ptr<SocketClient*> alive = alive_;
            // The wait is opened before the connect starts, so a completion that comes during
            // BeginConnect already finds it and ends it. If BeginConnect throws, the Close inside
            // OnError ends it.
            WaitForConnect();
            socket_->BeginConnect(endpoint, [alive, attempt](int error) {
                auto self = alive.lock();
                if (self && *self) (*self)->OnConnectCompleted(attempt, error);
            });
            return;
        }
        socket_->BeginConnect(endpoint, nullptr);
        bool completed = false;
        try {
            // The scope limits this wait to the block, also when WaitConnect throws.
            engine::ServerWait::Scope waiting;
            completed = socket_->WaitConnect(ConnectWaitMs);
        } catch (const engine::SocketException&) {
            completed = false;
        }
        // Connected() decides, not the end of the wait, because a refused connect also completes.
        if (!socket_->Connected()) {
            OnError(ConnectFailedText());
            if (!completed) Close();
            return;
        }
        OnConnected();
    } catch (const std::exception& e) {
        engine::Debug::Log("connect to " + target + ":" + std::to_string(port) + " failed: " + e.what());
        OnError(ConnectFailedText());
    }
}

// A second attempt that starts while one is still waiting adds no second Begin, since only one End
// will follow.
void SocketClient::WaitForConnect() {
    if (connectWaiting_) return;
    connectWaiting_ = true;
    engine::ServerWait::Begin();
}

// Clearing both flags keeps a repeated call from ending the same wait twice.
void SocketClient::EndWaits() {
    if (connectWaiting_) engine::ServerWait::End();
    if (replyWaiting_) engine::ServerWait::End();
    connectWaiting_ = replyWaiting_ = false;
}

// A stale completion leaves before the wait is touched, because connectWaiting_ may by then belong
// to a newer attempt.
void SocketClient::OnConnectCompleted(uint64_t attempt, int error) {
    if (attempt != attempt_ || !socket_) return;  // an attempt that Close or a newer connect replaced
    if (connectWaiting_) {
        connectWaiting_ = false;
        engine::ServerWait::End();
    }
    if (error != 0 || !socket_->Connected()) {
        engine::Debug::Log("connect of " + name_ + " failed: " + std::string(std::strerror(error)));
        OnError(ConnectFailedText());
        return;
    }
    OnConnected();
}

// Connects the existing socket again to the stored endpoint; after a Close there is no socket and
// the call does nothing. Unlike Connect it neither maps the host for IPv6 nor looks it up: host_
// goes to IPAddress::Parse as it stands.
void SocketClient::ConnectAgain() {
    if (!socket_ || socket_->Connected()) return;
    lossShown_ = false;
    receivedPackets_.clear();
    try {
        engine::IPEndPoint endpoint{engine::IPAddress::Parse(host_.value_or("")), port_};
        const uint64_t attempt = ++attempt_;
        std::weak_ptr<SocketClient*> alive = alive_;
        WaitForConnect();
        socket_->BeginConnect(endpoint, [alive, attempt](int error) {
            auto self = alive.lock();
            if (self && *self) (*self)->OnConnectCompleted(attempt, error);
        });
    } catch (const std::exception& e) {
        engine::Debug::Log("reconnect of " + name_ + " failed: " + e.what());
        OnError(ConnectFailedText());
    }
}

// The numbering restarts before the broadcast, since a listener may send its first message from
// inside it and that message must carry sequence 0.
void SocketClient::OnConnected() {
    sequence_ = 0;
    MessageHub::Broadcast(name_);
}

// Returns the current number and then advances it. The addition is unsigned because signed
// overflow is undefined; after 2147483647 the sequence goes on at -2147483648.
int32_t SocketClient::NextSequence() {
    int32_t current = sequence_;
    sequence_ = static_cast<int32_t>(static_cast<uint32_t>(sequence_) + 1u);
    return current;
}

bool SocketClient::IsConnected() const { return socket_ && socket_->Connected(); }

// A message that cannot be encoded costs the connection: OnError closes it, and the empty result
// tells Send to stop before it uses the socket.
std::optional<Bytes> SocketClient::EncodePacket(net::MessageBase& message, int32_t sequence) {
    try {
        return EncodeMessageFrame(message, sequence);
    } catch (const std::exception& e) {
        engine::Debug::Log(std::string("cannot encode ") + message.Type().name + ": " + e.what());
        OnError(NetworkErrorText());
        return std::nullopt;
    }
}

std::optional<Bytes> SocketClient::EncodePacket(const ICommandRequest& request, int32_t sequence) {
    return EncodeCommandFrame(request, sequence);
}

// Logs the frame before writing it, so a frame whose send fails is in the log too. It uses socket_
// without a check; callers must have tested IsConnected().
void SocketClient::SendFrame(const Bytes& frame, const engine::Value& logObject) {
    if (PacketLog::Enabled && PacketLog::Handler) {
        // The message id lies in bytes 8 to 11, hence the check for 12. Of a withheld message only
        // the first 16 bytes are dumped.
        const bool withhold = frame.size() >= 12 && IsWithheldFromLog(ReadInt32LE(frame.data() + 8));
        PacketLog::Handler(logObject, PacketLog::kSendLabel, HexDump(frame.data(), withhold ? 16 : frame.size()));
    }
    try {
        socket_->Send(frame.data(), frame.size());
        // Several sends in a row share one wait, and the first bytes that arrive end it.
        if (!replyWaiting_) {
            replyWaiting_ = true;
            engine::ServerWait::Begin();  // until the next packet comes in
        }
    } catch (const engine::SocketException& e) {
        engine::Debug::Log("send on " + name_ + " failed: " + e.what());
        OnError(NetworkErrorText());
    }
}

// The sequence number is taken only once the connection is known to stand, so a refused send
// leaves no gap in the numbering.
void SocketClient::Send(net::MessageBase& message) {
    if (!IsConnected()) {
        OnError(ConnectFailedText());
        return;
    }
    auto frame = EncodePacket(message, NextSequence());
    if (!frame) return;
    const int32_t id = MessageIdOf(message);
    engine::Value logObject;
    if (IsWithheldFromLog(id)) {
        // The logged length leaves out the 16 bytes in front of the body: a frame of 40 bytes is
        // reported as 24.
        logObject = WithheldMessage{message.Type().name, id, frame->size() - 16};
    } else {
        logObject = static_cast<const net::MessageBase*>(&message);
    }
    SendFrame(*frame, logObject);
}

void SocketClient::Send(const ICommandRequest& request) {
    if (!IsConnected()) {
        OnError(ConnectFailedText());
        return;
    }
    auto frame = EncodePacket(request, NextSequence());
    if (!frame) return;
    // The log object is built from the command id alone, not from the request itself.
    SendFrame(*frame, engine::Value(CommandRequest(request.CommandId())));
}

// Reads once, then dispatches at most dispatchLimit_ packets in the order they came. The rest wait
// for later updates, which bounds the work of one call.
void SocketClient::Update() {
    Receive();
    for (int32_t i = 0; i < dispatchLimit_; ++i) {
        // Tested on each round, because a handler that reconnects clears the queue.
        if (receivedPackets_.empty()) break;
        // The packet leaves the queue before its handlers run, so clearing the queue cannot
        // destroy it under them and a dispatch that throws is not repeated.
        Received packet = std::move(receivedPackets_.front());
        receivedPackets_.pop_front();
        // The hub keeps a failing handler to itself; this keeps a failure of
        // the packet log or of the result-code display to its packet.
        try {
            DispatchReceived(std::move(packet));
        } catch (const std::exception& e) {
            engine::Debug::LogException(e, "dispatch on " + name_);
        }
    }
}

// Finds a broken connection without reading from it. Both kinds of loss are reported here,
// whatever peerCloseIsLoss_ says.
void SocketClient::CheckLost() {
    if (!socket_ || !socket_->Connected()) return;
    const std::optional<std::string> lost = socket_->Lost();
    if (!lost) return;
    if (lost->empty()) {
        // Ended by the peer: nothing reads or sends on it in this time.
        OnPeerClosed(true);
    } else {
        engine::Debug::Log("connection " + name_ + " failed: " + *lost);
        OnError(ConnectFailedText());
    }
}

// Takes at most kReadSize bytes per call; more than that comes in over several updates. Without a
// connected socket each update ends up in OnError, where lossShown_ keeps the message box to a
// single showing.
void SocketClient::Receive() {
    if (!socket_) {
        OnError(ConnectFailedText());
        return;
    }
    if (!socket_->Connected()) {
        OnError(NetworkErrorText());
        return;
    }
    // A backlog the dispatch cannot work off soon: leave the rest in the
    // socket until it has.
    if (receivedPackets_.size() >= BacklogLimit()) return;
    try {
        if (socket_->Available() < 1) return;
        uint8_t buffer[kReadSize];
        int n = socket_->Receive(buffer, kReadSize);
        if (n < 0) return;  // nothing after all
        if (n == 0) {
            // The peer ended the stream: the socket is closed, and the next
            // send on the connection reports it, unless the sign-in asks
            // for the report here.
            OnPeerClosed(peerCloseIsLoss_);
            return;
        }
        // Even part of a packet ends the wait, whichever request it answers.
        if (replyWaiting_) {
            replyWaiting_ = false;
            engine::ServerWait::End();
        }
        // One read may complete several packets or none, and each complete one is queued in order.
        assembler_.AppendEach(buffer, static_cast<std::size_t>(n), [this](const uint8_t* data, std::size_t size) {
            receivedPackets_.push_back(Cut(data, size));
        });
        // After a bad length the start of the next packet cannot be found, so the connection is
        // given up. Packets already queued stay there.
        if (assembler_.Broken()) {
            engine::Debug::Log("connection " + name_ + ": received a packet length of " +
                               std::to_string(assembler_.BrokenLength()) + "; the stream is unusable");
            OnError(NetworkErrorText());
        }
    } catch (const engine::SocketException& e) {
        engine::Debug::Log("read on " + name_ + " failed: " + e.what());
        OnError(ConnectFailedText());
    }
}

// The socket is closed either way. Without a report lossShown_ stays as it is, so a later OnError
// can still tell the player.
void SocketClient::OnPeerClosed(bool report) {
    engine::Debug::Log("connection " + name_ + " closed by the server");
    if (report)
        OnError(ConnectFailedText());
    else
        Close();
}

std::optional<NetPacket> SocketClient::ParsePacket(const Bytes& packet) {
    return ParsePacketBytes(packet.data(), packet.size());
}

// Splits raw bytes into an 8-byte header and the payload: 20 bytes give 12 of payload, exactly 8
// give none. A shorter piece is marked as headerless and keeps its size, so that DispatchReceived
// can log it when its turn comes.
SocketClient::Received SocketClient::Cut(const uint8_t* data, std::size_t size) {
    Received received;
    received.size = size;
    if (size < 8) {
        received.header = false;
        return received;
    }
    NetPacket::HeaderBytes header;
    std::memcpy(header.data(), data, 8);
    received.packet.SetHeader(header);
    if (size > 8) received.packet.CopyPayload(data + 8, size - 8);
    return received;
}

// Takes the same path as received bytes but skips the queue, and an exception reaches the caller
// instead of the log.
void SocketClient::Dispatch(const Bytes& bytes) { DispatchReceived(Cut(bytes.data(), bytes.size())); }

void SocketClient::DispatchReceived(Received&& received) {
    if (!received.header) {
        engine::Debug::Log("connection " + name_ + ": dropped a packet of " + std::to_string(received.size) +
                           " bytes, shorter than its header");
        return;
    }
    // The id is read before the packet is moved away. From then on argument owns the packet, and
    // the reference below stays valid through the handlers and the result-code step, even if a
    // handler closes the connection.
    const int32_t id = received.packet.MessageId();
    const engine::Value argument{SharePacket(std::move(received.packet))};
    const NetPacket& packet = *PacketOf(argument);
    if (PacketLog::Enabled && PacketLog::Handler) {
        // The packet's bytes as they came: header, then payload.
        std::string hex = HexDump(packet.Header().data(), packet.Header().size());
        // The dash is added only with a payload, so a bare header ends without one.
        if (!packet.Payload().empty()) hex += '-' + HexDump(packet.Payload());
        PacketLog::Handler(argument, PacketLog::kReceiveLabel, hex);
    }
    MessageHub::Broadcast(id, argument);
    HandleResultCode(packet);
}

// Zero and positive codes are left to the handlers. Silent codes return before
// ClearRequestPending, so they leave the pending request as it was; other negative codes clear it
// and then show something to the player.
void SocketClient::HandleResultCode(const NetPacket& packet) {
    const int32_t code = packet.ResultCode();
    if (code >= 0) return;
    if (services::IsSilentCode(code)) return;
    services::ClearRequestPending();
    // These two codes ask the player instead of showing a notice. Only the first button is given a
    // callback here.
    if (code == kDialogCodeA || code == kDialogCodeB) {
        ConfirmDialogRequest dialog;
        dialog.firstButtonText = TextTable::GetTextById(101909);
        dialog.secondButtonText = TextTable::GetTextById(101910);
        dialog.secondButton = true;
        dialog.message = TextTable::GetTextById(101908);
        dialog.first = DialogCallback(&SocketClient::OnCodeDialogConfirmed);
        dialog.countdown = 0;
        dialog.flag = false;
        dialog.option = 24;
        dialog.width = 400;
        dialog.height = 250;
        dialog.lastOption = 0;
        services::ShowConfirmDialog(dialog);
        return;
    }
    const std::string text = services::ErrorCodeText(code);
    engine::Debug::Log("connection " + name_ + ": message " + std::to_string(packet.MessageId()) +
                       " answered with code " + std::to_string(code) + ": " + text);
    services::ShowNotice(text);
}

// On the chat connection this closes and informs the services, with no message box and the hub
// left alone. On others the first error since a connect shows the box and clears the main channels
// and the hub; later ones only close.
void SocketClient::OnError(const std::string& message) {
    if (name_ == kChatConnectionName) {
        Close();
        services::ChatConnectionLost();
        return;
    }
    if (lossShown_) {
        // Already reported: a send or read on the closed connection.
        Close();
        return;
    }
    // Set before the box is shown, so an error raised meanwhile takes the short way above instead
    // of opening a second box.
    lossShown_ = true;
    MessageBoxRequest box;
    box.message = message;
    box.confirm = GameDelegate(&SocketClient::ReturnToLogin);
    box.confirmText = BuiltinText::Get(BuiltinText::kDialogButton);
    box.secondText = kDefaultSecondButton;
    box.kind = 0;
    services::ShowMessageBox(box);
    Close();
    services::ClearEventChannel(kMainChannelName);
    services::ClearTimerChannel(kMainChannelName);
    services::ClearTimerChannel(kSecondTimerName);
    MessageHub::Clear();
}

// Can be called again without a socket; then only the waits, the assembler and the attempt number
// are touched.
void SocketClient::Close() {
    EndWaits();
    // Half a packet from the old stream must not be joined to the first bytes of the next one.
    assembler_.Reset();
    // Packets received before the close stay queued: later updates still
    // dispatch them (a server's last reply before it ends the stream).
    ++attempt_;
    if (socket_) {
        if (socket_->Connected()) socket_->Shutdown();
        socket_->Close();
        // An empty socket_ makes the next Connect create a new one, whose address family may
        // differ from the last.
        socket_.reset();
    }
}

// Runs when the player confirms the loss box. It uses no member of the client, whose socket is
// closed by then, and clears again what may have been registered while the box was open. The scene
// is loaded last, so that what the login scene registers is not wiped.
void SocketClient::ReturnToLogin() {
    services::ClearEventChannel(kMainChannelName);
    services::ClearTimerChannel(kMainChannelName);
    services::ClearTimerChannel(kSecondTimerName);
    services::ClearAllChannels();
    services::ResetSecondTicker();
    MessageHub::Clear();
    if (SceneContext::MainScene) SceneContext::MainScene->ClearLocalPlayer();
    services::LoadScene(kLoginSceneName);
}

// With the dialog window turned off, confirming shows a notice instead of opening it.
void SocketClient::OnCodeDialogConfirmed() {
    if (services::DialogWindowEnabled()) {
        WindowOpenRequest request;
        request.windowName = kCodeDialogWindow;
        framework::Send(AppFacade::Instance(), kWindowOpen, request);
    } else {
        services::ShowNotice(TextTable::GetTextById(105709));
    }
}

// ---------------------------------------------------------------- GameConnection

GameConnection::GameConnection(std::optional<std::string> host, int32_t port, std::string name)
    : SocketClient(std::move(host), port, std::move(name)) {}

GameConnection::~GameConnection() = default;

// Takes ownership of the record, which must not be null. The id is read before the move empties
// the pointer. A second record with the same id replaces and frees the first, so pointers
// GetServer gave out for it become invalid.
void GameConnection::AddServer(std::unique_ptr<net::Msg1010> record) {
    const int32_t id = record->serverId;
    servers_[id] = std::move(record);
}

// Returns null for an unknown id. The record stays owned by servers_, so callers must not delete
// it or keep the pointer past the connection.
const net::Msg1010* GameConnection::GetServer(int32_t id) const {
    auto it = servers_.find(id);
    return it == servers_.end() ? nullptr : it->second.get();
}

}  // namespace framework
