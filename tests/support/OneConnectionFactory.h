// A main connection that records what a module sends on it (messages with
// their bytes, commands by id), and a connection factory that hands out one
// test connection for every request, accepted and without session data.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "framework/connection/NetworkSession.h"
#include "framework/connection/Packet.h"
#include "net/Message.h"

namespace testsupport {

struct Sent {
    int32_t id = 0;
    std::optional<framework::Bytes> payload;  // none for a command
    bool operator==(const Sent&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Sent& s) {
    os << s.id << (s.payload ? " message of " + std::to_string(s.payload->size()) + " bytes" : " command");
    return os;
}

class RecordingConnection final : public framework::IConnection {
public:
    void Connect(std::optional<std::string>, int32_t) override {}
    void ConnectAgain() override {}
    void Close() override {}
    bool IsConnected() const override { return true; }
    void Send(net::MessageBase& m) override {
        sent.push_back({m.Type().messageId, framework::MessageEncoder::Serialize(m)});
    }
    void Send(const framework::ICommandRequest& r) override { sent.push_back({r.CommandId(), std::nullopt}); }
    void Update() override {}
    std::vector<Sent> sent;
};

template <class Connection>
class OneConnectionFactory final : public framework::IConnectionFactory {
public:
    std::shared_ptr<framework::IConnection> GetConnection() override { return connection; }
    std::shared_ptr<framework::IConnection> CreateConnection() override { return connection; }
    void Connect(const std::string&, int32_t) override {}
    const std::optional<framework::Bytes>& GetSessionData() const override { return data; }
    bool IsLoginAccepted() const override { return true; }
    bool HasSessionData() const override { return false; }
    void Unregister() override {}
    std::shared_ptr<Connection> connection = std::make_shared<Connection>();
    std::optional<framework::Bytes> data;
};

}  // namespace testsupport
