// The send step of the chat input bar: a typed text becomes a channel or
// private line (masked by the word filter, stripped of markup, cut to the
// chat's width, at most 30 characters). A text that begins with the
// client-command prefix is handed to the developer commands and never sent.
#pragma once

#include <cstdint>
#include <string>

#include "features/chat/ChatNames.h"

namespace features {

class ChatInput {
public:
    static constexpr const char* kCommandPrefix = "//";
    static constexpr int32_t kPlaceholderText = 105127;
    static constexpr int32_t kEmptyText = 105129;
    static constexpr int32_t kTooLongText = 105128;
    static constexpr const char* kNoPrivateTarget = "ChatText.NoPrivateTarget";
    static constexpr int32_t kCutWidth = 60;
    static constexpr std::size_t kMostCharacters = chat_names::kLineCharacterLimit;
    // Control characters never leave in a chat line.
    static constexpr const char* kOutgoingPattern = "[\\x01-\\x08\\x0B\\x0C\\x0E-\\x1F]";
    static constexpr const char* kOutgoingReplacement = "";
    static constexpr int32_t kTextKind = 1;

    enum class Result { Sent, Empty, Command, TooLong, NoTarget };
    // Sends ChatNote.SendChannel (or ChatNote.SendPrivate to ChatState's
    // private target) with the prepared text.
    static Result SendText(const std::string& typed, int32_t channel, bool isPrivate);
    static std::string Prepare(const std::string& typed);
};

}  // namespace features
