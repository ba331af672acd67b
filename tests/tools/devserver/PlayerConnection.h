// One connection to a development game server as a client speaks on it,
// for the devserver's tests. Header only.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "net/Registry.h"

namespace support {

using Bytes = std::vector<uint8_t>;

struct Frame {
    int32_t id = 0;
    int32_t code = 0;
    Bytes payload;
};

// One connection to the game server, as a client speaks on it: frames out
// with their sequence numbers, frames in kept until a wait takes them.
class Player {
public:
    // `receiveBuffer`: the socket's receive buffer in bytes (0: the
    // system's, which grows as the client reads).
    explicit Player(int port, int receiveBuffer = 0) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (receiveBuffer > 0) ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    }
    ~Player() { ::close(fd_); }
    bool connected() const { return connected_; }

    void SendRaw(int32_t id, const Bytes& payload) {
        Bytes f;
        auto put = [&](int32_t v) {
            for (int i = 0; i < 4; ++i) f.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        };
        put(static_cast<int32_t>(12 + payload.size()));
        put(sequence_++);
        put(id);
        put(0);
        f.insert(f.end(), payload.begin(), payload.end());
        ::send(fd_, f.data(), f.size(), MSG_NOSIGNAL);
    }
    template <class M>
    void Send(M& m) {
        SendRaw(M::kMessageId, net::MessageRegistry::Instance().Serialize(m));
    }

    // The first frame of the id that `accept` takes, removed from those kept;
    // nullopt when none came (the bound only ends a run that hangs).
    std::optional<Frame> WaitFor(int32_t id, const std::function<bool(const Frame&)>& accept = {}) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (;;) {
            for (auto it = kept_.begin(); it != kept_.end(); ++it)
                if (it->id == id && (!accept || accept(*it))) {
                    Frame f = *it;
                    kept_.erase(it);
                    return f;
                }
            if (std::chrono::steady_clock::now() > end || !Read()) return std::nullopt;
        }
    }
    template <class M>
    std::unique_ptr<M> Next(const std::function<bool(const M&)>& accept = {}) {
        std::unique_ptr<M> out;
        auto f = WaitFor(M::kMessageId, [&](const Frame& frame) {
            auto m = net::MessageRegistry::Instance().Deserialize<M>(frame.payload);
            if (!m || frame.code != 0 || (accept && !accept(*m))) return false;
            out = std::move(m);
            return true;
        });
        return f ? std::move(out) : nullptr;
    }
    // Whether a frame of the id that `accept` takes is among those kept (no
    // wait: for what must not have come with what came).
    bool Kept(int32_t id, const std::function<bool(const Frame&)>& accept = {}) const {
        return std::any_of(kept_.begin(), kept_.end(),
                           [&](const Frame& f) { return f.id == id && (!accept || accept(f)); });
    }
    // Drops what came so far.
    void Forget() { kept_.clear(); }
    // Whether the server ended the connection (its end was read).
    bool closed() const { return closed_; }
    // Whether the server closes the connection (what comes before is kept);
    // false when it stays open (the bound only ends a run that hangs).
    bool WaitClosed() {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < end)
            if (!Read()) return true;
        return false;
    }
    // The ids of every frame read so far, in the order they came.
    const std::vector<int32_t>& arrived() const { return arrived_; }

    // Where the world has this player's role (the end of its last walk,
    // the map's entry at first) and when it last cast: the world checks a
    // walk's start and a cast's reach and rate against them.
    int32_t x = 400, y = 800;
    std::chrono::steady_clock::time_point lastCast{};

private:
    bool Read() {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) return true;
        uint8_t chunk[65536];
        const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
        if (n <= 0) {
            closed_ = true;
            return false;
        }
        buffer_.insert(buffer_.end(), chunk, chunk + n);
        auto get = [&](size_t at) {
            return static_cast<int32_t>(uint32_t(buffer_[at]) | uint32_t(buffer_[at + 1]) << 8 |
                                        uint32_t(buffer_[at + 2]) << 16 | uint32_t(buffer_[at + 3]) << 24);
        };
        while (buffer_.size() >= 12 && buffer_.size() >= 4 + size_t(get(0))) {
            const size_t length = size_t(get(0));
            arrived_.push_back(get(4));
            kept_.push_back({get(4), get(8), Bytes(buffer_.begin() + 12, buffer_.begin() + 4 + long(length))});
            buffer_.erase(buffer_.begin(), buffer_.begin() + 4 + long(length));
        }
        return true;
    }

    int fd_ = -1;
    bool connected_ = false;
    bool closed_ = false;
    int32_t sequence_ = 0;
    Bytes buffer_;
    std::vector<Frame> kept_;
    std::vector<int32_t> arrived_;
};

}  // namespace support
