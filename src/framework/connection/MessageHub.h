// The switchboard between the connections and the code that reacts to the
// server. Listeners register a handler under a text key; a connection
// broadcasts every received packet under its message id in decimal (the
// argument is the packet; the hub finds the handlers of such a key by the
// number), and its own name when a connect has completed.
// Other parts broadcast fixed names of their own. Main thread only.
//
// A failing handler ends only itself: its exception is written to the log
// with the key (and, for a packet, the message id and class), and the
// broadcast goes on with the next handler. A broadcast never throws what a
// handler threw, so one feature's fault leaves the other handlers of a packet,
// the connection's result-code handling and the later packets of the frame
// to run.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Value.h"
#include "framework/connection/Packet.h"
#include "net/Registry.h"

namespace framework {

using MessageHandler = engine::Callback<void(const engine::Value&)>;
using PacketPtr = std::shared_ptr<const NetPacket>;

class MessageHub {
public:
    // Appends the handler to the key's list, unless an equal one is there;
    // the key's handlers whose target has gone are dropped first.
    static void AddListener(const std::string& key, MessageHandler handler);
    // Removes the key with all its handlers, whoever added them.
    static void RemoveListener(const std::string& key);
    // Calls the key's handlers in the order added. The broadcast runs over
    // the list as it was when it started: handlers added meanwhile wait for
    // the next one, and removing the key or clearing the hub does not stop
    // it. A handler whose target object no longer exists is skipped; one
    // that throws is logged and the next one runs.
    static void Broadcast(const std::string& key, const engine::Value& argument = {});
    // The same for the key of a message id (KeyOf), without making its text.
    static void Broadcast(int32_t messageId, const engine::Value& argument);
    static void Clear();

    // The key's handlers whose target lives.
    static std::size_t ListenerCount(const std::string& key);
    static bool HasKey(const std::string& key);
    static std::size_t KeyCount();

    // The payload decoded as a T; an empty payload gives a T with every field
    // at its default. A failure is written to the game log and gives none.
    template <class T>
    static std::unique_ptr<T> Deserialize(const Bytes& payload) {
        try {
            return net::MessageRegistry::Instance().Deserialize<T>(payload.data(), payload.size());
        } catch (const std::exception& e) {
            LogDecodeFailure(T::kName, e.what());
            return nullptr;
        }
    }
    template <class T>
    static std::unique_ptr<T> Deserialize(const PacketBytes& payload) {
        try {
            return net::MessageRegistry::Instance().Deserialize<T>(payload.data(), payload.size());
        } catch (const std::exception& e) {
            LogDecodeFailure(T::kName, e.what());
            return nullptr;
        }
    }

    static void LogDecodeFailure(std::string_view className, std::string_view what);
    // The log line of a handler that threw: the key, and for a packet its
    // message id and class.
    static void LogHandlerFailure(const std::string& key, const engine::Value& argument, std::string_view what);
};

// A received packet as the hub's argument holds it; its storage comes from
// the message block pool (one packet is made for every one received).
PacketPtr SharePacket(NetPacket&& packet);

// The key of a message id: its decimal text.
std::string KeyOf(int32_t messageId);

// The packet a packet broadcast carries, or null for any other argument.
const NetPacket* PacketOf(const engine::Value& argument);

}  // namespace framework
