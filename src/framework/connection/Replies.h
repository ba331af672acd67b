// Reply handlers registered by message class.
//
//   OnReply(this, &Module90Proxy::OnMsg0123);        // void OnMsg0123(const net::Msg0123&)
//   OnReply(this, &Module90Proxy::OnMsg0124, ReplyCodes::Any);
//                                                    // void OnMsg0124(const net::Msg0124&, const NetPacket&)
//   OnReply(this, &Module90Proxy::OnMsg0125);        // void OnMsg0125(std::shared_ptr<const net::Msg0125>)
//
// A handler that keeps the message (to hand it on in a notification, or to
// store it) takes the decoded message itself, shared, instead of a copy.
//
// The handler goes on the message hub under the class's message id. For each
// packet of that id it checks the result code, decodes the payload into the
// class (MessageHub::Deserialize) and calls the handler with the message, only
// when the decoding gave one. With ReplyCodes::MustBeZero (the default) a
// packet whose result code is not 0 is not decoded and the handler is not
// called; the connection shows the error text of a negative code itself after
// the packet's handlers have run (SocketClient::HandleResultCode), so the
// handler has nothing to show. ReplyCodes::Any hands every packet on; such a
// handler reads the code from the packet, its second parameter.
//
// The handler falls silent once its target is gone (a target owned by a
// shared_ptr when the handler is registered, or one with a CallbackLife():
// a proxy registering in its constructor), as a MessageHandler bound to the
// target does, and the hub then drops it. Each call adds a handler: register
// once per target.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/core/Callback.h"
#include "engine/core/Value.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "net/Message.h"

namespace framework {

enum class ReplyCodes {
    MustBeZero,  // only result code 0 reaches the handler
    Any,         // every result code does; the handler reads it from the packet
};

namespace detail {
// The packet of a broadcast when it is one of the message id that the codes
// let through; null otherwise. An argument that is no packet of the id is
// written to the log.
const NetPacket* ReplyPacket(const engine::Value& argument, int32_t messageId, std::string_view className,
                             ReplyCodes codes);

template <class Msg, class Call>
void AddReplyHandler(Call call, ReplyCodes codes) {
    static_assert(std::derived_from<Msg, net::MessageBase>, "a reply is a message class");
    static_assert(Msg::kMessageId >= 0, "a nested class never arrives on its own");
    MessageHandler handler([call, codes](const engine::Value& argument) {
        if (!call.IsAlive()) return;
        const NetPacket* packet = ReplyPacket(argument, Msg::kMessageId, Msg::kName, codes);
        if (!packet) return;
        auto message = MessageHub::Deserialize<Msg>(packet->Payload());
        if (!message) return;
        if constexpr (std::is_invocable_v<const Call&, std::shared_ptr<const Msg>>) {
            call(std::shared_ptr<const Msg>(std::move(message)));
        } else if constexpr (std::is_invocable_v<const Call&, const Msg&>) {
            call(*message);
        } else {
            call(*message, *packet);
        }
    });
    handler.TrackLife(call.Life());
    MessageHub::AddListener(KeyOf(Msg::kMessageId), std::move(handler));
}
}  // namespace detail

template <class Msg, class T, class C>
requires std::is_base_of_v<C, T>
void OnReply(T* target, void (C::*handler)(const Msg&), ReplyCodes codes = ReplyCodes::MustBeZero) {
    detail::AddReplyHandler<Msg>(engine::Callback<void(const Msg&)>(target, handler), codes);
}

template <class Msg, class T, class C>
requires std::is_base_of_v<C, T>
void OnReply(T* target, void (C::*handler)(const Msg&, const NetPacket&), ReplyCodes codes = ReplyCodes::MustBeZero) {
    detail::AddReplyHandler<Msg>(engine::Callback<void(const Msg&, const NetPacket&)>(target, handler), codes);
}

template <class Msg, class T, class C>
requires std::is_base_of_v<C, T>
void OnReply(T* target, void (C::*handler)(std::shared_ptr<const Msg>), ReplyCodes codes = ReplyCodes::MustBeZero) {
    detail::AddReplyHandler<Msg>(engine::Callback<void(std::shared_ptr<const Msg>)>(target, handler), codes);
}

// A reply without a body under a message id of its own: the handler gets
// the packet (its result code) and nothing is decoded.
//
//   OnPacketReply(this, 407, &Module102Proxy::OnJumpResult, ReplyCodes::MustBeZero);
template <class T, class C>
requires std::is_base_of_v<C, T>
void OnPacketReply(T* target, int32_t messageId, void (C::*handler)(const NetPacket&),
                   ReplyCodes codes = ReplyCodes::MustBeZero) {
    engine::Callback<void(const NetPacket&)> call(target, handler);
    MessageHandler wrapper([call, codes, messageId](const engine::Value& argument) {
        if (!call.IsAlive()) return;
        const NetPacket* packet = detail::ReplyPacket(argument, messageId, "a reply without body", codes);
        if (packet) call(*packet);
    });
    wrapper.TrackLife(call.Life());
    MessageHub::AddListener(KeyOf(messageId), std::move(wrapper));
}

}  // namespace framework
