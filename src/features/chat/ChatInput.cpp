/*
 * Turns the text typed in the chat bar into a request and sends it as a notification. SendText()
 * sorts out empty texts and commands first, cleans the rest with Prepare(), and then checks the
 * length and, for a private line, the target. A failed check ends with its own result, by which
 * the caller decides what to do with the field.
 */
#include "features/chat/ChatInput.h"

#include <regex>

#include "engine/core/Text.h"
#include "engine/core/Value.h"
#include "features/chat/ChatNames.h"
#include "features/chat/ChatState.h"
#include "features/chat/WordFilter.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Services.h"
#include "framework/text/Texts.h"
#include "scene/dev/DeveloperTools.h"
#include "ui/chat/ChatViewUtil.h"

namespace features {

std::string ChatInput::Prepare(const std::string& typed) {
    std::string t = WordFilter::Instance().ApplyList(typed, 0).value_or(std::string());
    t = ui::ChatViewUtil::StripMarkup(t);
    t = ui::ChatViewUtil::TruncateToWidth(t, kCutWidth);
    // Compiled once and kept. The pattern spares tab, line feed and carriage return.
    static const std::regex outgoing(kOutgoingPattern);
    return std::regex_replace(t, outgoing, kOutgoingReplacement);
}

ChatInput::Result ChatInput::SendText(const std::string& typed, int32_t channel, bool isPrivate) {
    using framework::TextTable;
    if (typed.empty() || typed == TextTable::GetTextById(kPlaceholderText)) {
        framework::services::ShowNotice(TextTable::GetTextById(kEmptyText));
        return Result::Empty;
    }
    // Tested on the raw text, before the filter or the cut can change it: "//abc" runs the command
    // "abc".
    if (typed.starts_with(kCommandPrefix)) {
        scene::DeveloperCommands::Run(typed.substr(std::string_view(kCommandPrefix).size()));
        return Result::Command;
    }
    ChatSendRequest r;
    r.channel = channel;
    r.kind = kTextKind;
    r.text = Prepare(typed);
    // Measured after the clean-up, in UTF-16 units, so removed markup does not count against the
    // player. Exactly the limit still passes.
    if (engine::Utf8ToUtf16(r.text).size() > kMostCharacters) {
        framework::services::ShowNotice(TextTable::GetTextById(kTooLongText));
        return Result::TooLong;
    }
    if (isPrivate) {
        // -1 means that no private partner is chosen.
        if (ChatState::PrivateTargetId == -1) {
            framework::services::ShowNotice(TextTable::GetText(kNoPrivateTarget));
            return Result::NoTarget;
        }
        r.targetId = ChatState::PrivateTargetId;
        framework::Facade::InstanceBase().SendNotification(chat_names::kSendPrivate, engine::Value(r));
    } else {
        framework::Facade::InstanceBase().SendNotification(chat_names::kSendChannel, engine::Value(r));
    }
    return Result::Sent;
}

}  // namespace features
