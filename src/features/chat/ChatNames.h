// The chat module's names in one table: its notification names, body keys,
// hub keys, fixed texts and the message ids of the chat protocol. The client
// and the development server (tools/devserver) both read them from here.
// Plain constants only, so that any program can include it.
#pragma once

#include <array>
#include <cstdint>

#include "features/names/FeatureNames.h"
#include "features/names/MainScreenNames.h"
#include "framework/connection/Packet.h"

namespace features::chat_names {

// ---- registry names
inline constexpr const char* kProxyName = "ChatProxy";
inline constexpr const char* kMediatorName = "ChatMediator";

// ---- notifications the command serves, in registration order
inline constexpr const char* kSendChannel = "ChatNote.SendChannel";
inline constexpr const char* kSendPrivate = "ChatNote.SendPrivate";
inline constexpr const char* kRequest0016 = "ChatNote.Request0016";
inline constexpr const char* kRequest0023 = "ChatNote.Request0023";
// The link request (features/notes/ChatLinkRequest.h).
inline constexpr const char* kRequestItemData = "ChatNote.RequestItemData";
inline constexpr const char* kSendBroadcast = "ChatNote.SendBroadcast";
inline constexpr const char* kSend0750 = "ChatNote.Send0750";
inline constexpr const char* kPlayVoice = "ChatNote.PlayVoice";
inline constexpr std::array<const char*, 9> kCommandNames{
    kSendChannel,     kSendPrivate,   kRequest0016, kRequest0023, names::kChatSendLinkNote,
    kRequestItemData, kSendBroadcast, kSend0750,    kPlayVoice};

// ---- notifications the proxy sends
inline constexpr const char* kLineList = "ChatNote.LineList";
inline constexpr const char* kPrivateLines = "ChatNote.PrivateLines";
inline constexpr const char* kVoiceReady = "ChatNote.VoiceReady";
inline constexpr const char* kItemDataReceived = "ChatNote.ItemDataReceived";
inline constexpr const char* kChannelLine = "ChatNote.ChannelLine";
inline constexpr const char* kBroadcastLine = "ChatNote.BroadcastLine";
inline constexpr const char* kPrivateLine = "ChatNote.PrivateLine";
inline constexpr const char* kSystemText = "ChatNote.SystemText";
inline constexpr const char* kBroadcastSent = "ChatNote.BroadcastSent";
// Sent without body when the game server has announced the chat endpoint.
inline constexpr const char* kEndpointReceived = "ChatNote.EndpointReceived";

// ---- body keys
inline constexpr const char* kKeyVoiceId = "ChatKey.VoiceId";
inline constexpr const char* kKeyChannel = "ChatKey.Channel";
inline constexpr const char* kKeyKind = "ChatKey.Kind";
inline constexpr const char* kKeyText = "ChatKey.Text";

// ---- hub and channels
inline constexpr const char* kConnectionName = "ChatConnection";
inline constexpr const char* kPumpChannel = "ChatPump";
// The game server's body-less answer to a broadcast comes under its request's id.
inline constexpr const char* kBroadcastReply = "18";

// ---- texts
inline constexpr const char* kTextConnected = "聊天服务器连接成功";
inline constexpr const char* kTextDisconnected = "聊天服务器连接断开";
// A text-table key.
inline constexpr const char* kTextLevelTooLow = "ChatText.LevelTooLow";

// ---- template messages
inline constexpr const char* kTemplateTable = "chat_templates";
inline constexpr const char* kNoticeTemplateTable = "chat_notice_templates";
inline constexpr const char* kNoticeTemplatePath = "ids";
// A template holding this is formatted with the message's parameters.
inline constexpr const char* kTemplateMarker = "{";
inline constexpr const char* kTextUnknownTemplate = "ChatText.UnknownTemplate";
inline constexpr const char* kTextTemplateMissingSuffix = "ChatText.TemplateMissingSuffix";
inline constexpr const char* kTextTemplateFormatSuffix = "ChatText.TemplateFormatSuffix";

// ---- link pieces (the chat line markup: [url=KIND:TARGET]SHOWN[/url])
// An item link of a server text: the number of its entry in the chat's item links.
inline constexpr const char* kLinkItemOpen = "[url=storeditem:";
inline constexpr const char* kLinkItemIndexEnd = "][";
inline constexpr const char* kLinkItemColourEnd = "]\xE3\x80\x90";        // 【
inline constexpr const char* kLinkItemNameEnd = "\xE3\x80\x91[-][/url]";  // 】
inline constexpr const char* kLinkAmountPrefix = "x";
// An item quality without a colour of its own.
inline constexpr const char* kLinkPlainColour = "ffffff";
inline constexpr const char* kLinkPlayerOpen = "[url=player:";
inline constexpr const char* kLinkPlayerIdEnd = "|";
inline constexpr const char* kLinkPlayerNameSep = "]";
inline constexpr const char* kLinkPlayerClose = "[/url]";

// ---- link words of tappable chat texts: KIND,PART,PART...
inline constexpr std::array<const char*, 8> kLinkKinds{"storeditem", "item", "itemvalue", "serveritem",
                                                       "player",     "text", "idrequest", "position"};
// After a voice sprite's name (the voice id): the separator and the channel.
inline constexpr const char* kVoiceLinkSuffix = "/5";
inline constexpr const char* kTextLinkNote = "ChatLinkNote.TextLink";
inline constexpr const char* kIdRequestNote = "ChatLinkNote.IdRequest";
inline constexpr const char* kStripAction = names::kChatSetModeNote;

// ---- the chat window and its views
// Sent to and by the chat window.
inline constexpr const char* kPrivateChatWithPlayer = "ChatNote.PrivateChatWithPlayer";
inline constexpr const char* kPrivateTargetChanged = "ChatNote.PrivateTargetChanged";
inline constexpr const char* kOpenPrivateChat = "ChatNote.OpenPrivateChat";
inline constexpr const char* kOpenChat = "ChatNote.OpenChat";
// The HUD's side panel's slide: the main bar slides with it.
inline constexpr const char* kMoveMainBar = names::kSidePanelSlideNote;
// The key under which the input bar's panel button opens Module75's player
// list; a pick under it starts a private conversation.
inline constexpr const char* kModule75Panel = "ChatFriendsPanel";
// The object of a player popup a chat line opens.
inline constexpr const char* kPlayerPopupName = "PlayerPopup";
// The main screen's mode: 2 while a full-screen panel (the chat) is open, 1 after.
inline constexpr const char* kOpenPanelEntry = "ChatWindow";
inline constexpr const char* kTextOpenLevelTooLow = "ChatText.OpenLevelTooLow";
inline constexpr const char* kTextChannelClosed = "ChatText.ChannelClosed";
inline constexpr const char* kTextConversationLimit = "ChatText.ConversationLimit";
inline constexpr const char* kTextQueuedPrefix = "ChatText.QueuedPrefix";
inline constexpr const char* kTextQueuedSuffix = "ChatText.QueuedSuffix";
inline constexpr const char* kTextForbiddenWord = "ChatText.ForbiddenWord";
inline constexpr int32_t kTextGroupTooSmall = 110739;
inline constexpr int32_t kTextShareNoTarget = 110738;
inline constexpr int32_t kTextActionBlocked = 100689;
inline constexpr const char* kTextNoPermission = "VoiceText.NoPermission";
inline constexpr const char* kTextNoDevice = "VoiceText.NoDevice";
inline constexpr const char* kTextTooShort = "VoiceText.TooShort";
inline constexpr int32_t kWindowTitleText = 110240;
inline constexpr int32_t kChannelMenuText = 110239;
inline constexpr int32_t kBroadcastLabelText = 110449;
inline constexpr int32_t kKnownTitleText = 107462;
inline constexpr int32_t kOpenLevel = 2;
// Face codes in texts: the face list's prefix; in sprites: this before the digits.
inline constexpr const char* kFaceSpritePrefix = "face_";
// A line's head: this and the line's head number minus 1 (atlases B and C).
inline constexpr const char* kHeadSpritePrefix = "head_";
inline constexpr const char* kFacePlaceholder = "      ";
inline constexpr const char* kFaceEndCode = "#39";
// A number face: its code holds the mark, and the three digits after the
// number start are the number its badge shows ("#n007" shows 7).
inline constexpr const char* kNumberFaceMark = "#n";
inline constexpr const char* kNumberStart = "n";
inline constexpr int32_t kNumberDigits = 3;
// The face list's number faces, after the picker's faces up to the end code.
inline constexpr int32_t kNumberFaceCount = 10;
// A number face's icon before it makes way for the badge.
inline constexpr const char* kFaceIconSprite = "face_00";
inline constexpr const char* kLineStrip = "\r";
inline constexpr const char* kStyleKey = "";
// The tab each entry of the channel menu opens (entry 0: broadcast).
inline constexpr std::array<int32_t, 4> kMenuTabs{1, 1, 2, 3};
// The broadcast item of the input bar.
inline constexpr int32_t kBroadcastItem = 100501;
// The page the input bar opens the item jump window on, and the bar's entry
// that does it.
inline constexpr int32_t kJumpWindowPage = 13;
inline constexpr const char* kOpenJumpWindowMethod = "OpenJumpWindow";

// ---- protocol
inline constexpr int32_t kHeartbeatCommand = framework::kHeartbeatCommand;
inline constexpr int32_t kDispatchLimit = 3;
inline constexpr int32_t kHeartbeatInterval = 8;
inline constexpr int32_t kPrivateLevel = 40;
inline constexpr int32_t kSystemChannel = 4;
inline constexpr int32_t kPrivateChannel = 5;
inline constexpr int32_t kPrivateShareChannel = 6;
// The channel a broadcast line comes on (the banner lays it out by it).
inline constexpr int32_t kBroadcastChannel = 3;
// A broadcast refused for want of a broadcast item (the error table's text).
inline constexpr int32_t kCodeNoBroadcastItem = -1302;
inline constexpr int32_t kVoiceKind = 2;
inline constexpr std::size_t kVoiceCacheLimit = 8;
// The lines of a history list (Msg0019, Msg0024) that are taken: the private
// panel keeps five conversations of 50 lines, a tab's list its latest 70.
inline constexpr std::size_t kHistoryLineLimit = 250;
// The longest text of a line a player sends (UTF-16 units): the chat
// input's limit, and the game server's for a line it passes on.
inline constexpr int32_t kLineCharacterLimit = 30;

inline constexpr int32_t kLoginId = 13;
inline constexpr int32_t kChannelMessageId = 14;
inline constexpr int32_t kPrivateMessageId = 15;
inline constexpr int32_t kBroadcastRequestId = 18;
inline constexpr int32_t kLineListId = 19;
inline constexpr int32_t kChannelLineId = 20;
inline constexpr int32_t kBroadcastLineId = 21;
inline constexpr int32_t kPrivateLineId = 22;
inline constexpr int32_t kPrivateLinesId = 24;
inline constexpr int32_t kVoiceRequestId = 25;
inline constexpr int32_t kVoiceDataId = 26;
inline constexpr int32_t kItemDataRequestId = 244;
inline constexpr int32_t kItemDataId = 245;
inline constexpr int32_t kPlayerFlagId = 269;
inline constexpr int32_t kTemplateTextId = 354;
inline constexpr int32_t kSystemNoticeId = 421;
// The game server's announcement of the chat endpoint.
inline constexpr int32_t kEndpointAnnounceId = 879;

}  // namespace features::chat_names

namespace features::names {

// The broadcast banner's effect: a bundle of the effect folder.
inline constexpr const char* kChatBannerEffectFolder = "effect";
inline constexpr const char* kChatBannerEffectName = "chat_banner_effect";

}  // namespace features::names
