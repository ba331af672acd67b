// What a view asks the chat module to post into a chat channel: a link to
// an item or another linkable thing that other players can tap. The chat
// command hands the body to its proxy, which sends it as a Msg0017 (field
// 1 value A, 2 the item id, 3 value C, 4 the channel (5 goes as 6), 5 the
// link kind, 6 the target). The link kinds are the panel set's entry kinds.
//
//   ChatLinkRequest link;                      // link kind 10002
//   link.itemId = 100301;
//   link.channel = 1;
//   framework::Send(facade, ChatSendLink, link);
#pragma once

#include <cstdint>

#include "features/names/FeatureNames.h"
#include "framework/mvc/Notifications.h"

namespace features {

struct ChatLinkRequest {
    int32_t valueA = 0;
    int32_t itemId = 0;
    int32_t valueC = 0;
    int32_t channel = 0;
    int32_t linkKind = names::kPanelSetKindInfo;
    int64_t targetId = 0;
};

inline constexpr framework::NotificationDef<ChatLinkRequest> ChatSendLink{names::kChatSendLinkNote};

}  // namespace features
