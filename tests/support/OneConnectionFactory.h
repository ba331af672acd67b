// A connection factory that hands out one test connection for every
// request, accepted and without session data, for tests that record what a
// module sends.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/connection/NetworkSession.h"

namespace testsupport {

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
