/*
 * Decides whether a broadcast argument may reach a reply handler: null makes the wrapper in
 * Replies.h return before any decoding or call.
 */
#include "framework/connection/Replies.h"

#include <string>

#include "engine/core/Log.h"

namespace framework::detail {

const NetPacket* ReplyPacket(const engine::Value& argument, int32_t messageId, std::string_view className,
                             ReplyCodes codes) {
    const NetPacket* packet = PacketOf(argument);
    if (!packet || packet->MessageId() != messageId) {
        engine::Debug::LogError("reply handler of " + std::string(className) + ": the broadcast under " +
                                KeyOf(messageId) + " carries " +
                                (packet ? "a packet of message " + std::to_string(packet->MessageId())
                                        : argument.TypeName() + ", not a packet"));
        return nullptr;
    }
    // A nonzero code is an ordinary answer, not a wiring error like a wrong id, so it is dropped
    // without a log line.
    if (codes == ReplyCodes::MustBeZero && packet->ResultCode() != 0) return nullptr;
    return packet;
}

}  // namespace framework::detail
