// Shared by the start-up tests: a connection factory and a connection that
// count what the start-up does to them, the session values, and the
// services the start-up calls ahead, recording their calls.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FrameworkTestSupport.h"
#include "engine/core/Service.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/NetworkSession.h"
#include "framework/connection/Packet.h"
#include "framework/connection/SocketClient.h"
#include "framework/mvc/Services.h"
#include "net/Message.h"

namespace boot::test {

// One object fills both connection interfaces, so a test can hand it out as either and read
// afterwards what was done to it. It starts connected, and since Connect and ConnectAgain do
// nothing, it stays disconnected after Close until the test sets the flag again.
class FakeConnection final : public framework::IConnection, public framework::IGameConnection {
public:
    void Connect(std::optional<std::string>, int32_t) override {}
    void ConnectAgain() override {}
    void Close() override {
        ++closes;
        connected = false;
    }
    bool IsConnected() const override { return connected; }
    void Send(net::MessageBase&) override { ++sends; }
    // Keeps the command id alone, in sending order; these requests do not add to `sends`, which
    // counts messages.
    void Send(const framework::ICommandRequest& request) override { commands.push_back(request.CommandId()); }
    void Update() override { ++updates; }
    void AddServer(std::unique_ptr<net::Msg1010>) override {}
    const net::Msg1010* GetServer(int32_t) const override { return nullptr; }
    void SetValue1(int64_t v) override { value1 = v; }
    void SetValue2(int64_t) override {}
    void SetValue3(int64_t) override {}

    bool connected = true;
    int closes = 0, sends = 0, updates = 0;
    int64_t value1 = 0;
    std::vector<int32_t> commands;
};

// Hands out the same connection from CreateConnection on each call, so the counters add up over
// repeated creates. Setting `other` changes GetConnection only, which lets a test tell a current
// connection from a newly created one.
class FakeFactory final : public framework::IConnectionFactory {
public:
    std::shared_ptr<framework::IConnection> GetConnection() override {
        return other ? other : std::shared_ptr<framework::IConnection>(connection);
    }
    std::shared_ptr<framework::IConnection> CreateConnection() override { return connection; }
    void Connect(const std::string&, int32_t) override {}
    const std::optional<framework::Bytes>& GetSessionData() const override { return data; }
    bool IsLoginAccepted() const override { return accepted; }
    bool HasSessionData() const override { return data.has_value(); }
    void Unregister() override {}

    std::shared_ptr<FakeConnection> connection = std::make_shared<FakeConnection>();
    std::shared_ptr<framework::IConnection> other;  // set: the connection given instead
    bool accepted = false;
    // Also decides HasSessionData: an engaged but empty byte list counts as present, only nullopt
    // as absent.
    std::optional<framework::Bytes> data;
};

using framework::test::MapSessionValues;

// The message box, the scene loads and the channel clears, recorded.
class RecordingEffects final : public framework::IMessageBox, public framework::FrameworkEffects {
public:
    void Show(const framework::MessageBoxRequest& request) override { boxes.push_back(request); }
    void LoadScene(const std::string& name) override { scenes.push_back(name); }
    void ClearEventChannel(const std::string& name) override { clears.push_back("event " + name); }
    void ClearTimerChannel(const std::string& name) override { clears.push_back("timer " + name); }
    void ClearAllChannels() override { clears.push_back("all"); }

    std::vector<framework::MessageBoxRequest> boxes;
    std::vector<std::string> scenes;
    std::vector<std::string> clears;

private:
    // The slots come after the recorded lists, and members are destroyed in reverse order, so both
    // services are withdrawn while the lists still exist.
    engine::ScopedService<framework::IMessageBox> box_{this};
    engine::ScopedService<framework::IFrameworkEffects> effects_{this};
};

// A received packet as the hub hands it to its listeners.
inline engine::Value Packet(int32_t id, int32_t code, framework::Bytes payload = {}) {
    auto p = std::make_shared<framework::NetPacket>();
    // The header starts as zeros and takes two little-endian numbers, the id in bytes 0 to 3 and
    // the code in bytes 4 to 7. An id of 1010 (0x3F2) becomes F2 03 00 00. The casts to unsigned
    // keep the shifts free of sign bits, so -1 becomes four FF bytes.
    framework::NetPacket::HeaderBytes h{};
    for (int i = 0; i < 4; ++i) {
        h[size_t(i)] = uint8_t(uint32_t(id) >> (8 * i));
        h[size_t(4 + i)] = uint8_t(uint32_t(code) >> (8 * i));
    }
    p->SetHeader(h);
    p->SetPayload(std::move(payload));
    return engine::Value(framework::PacketPtr(p));
}

}  // namespace boot::test
