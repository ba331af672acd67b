// The fixed strings of the shared popups, dialogs and check boxes: object
// names, sprite names, table keys, notification names and the names under
// which timed calls are scheduled. The sprite names are rows of the
// development skin (data/dev/src/res/ui/devskin/devskin.skin.json, which
// tools/devdata draws); a test checks each against the built skin.
#pragma once

#include <array>
#include <cstdint>

namespace ui::popup {

// --- sprites of the development skin
inline constexpr const char* kDialogFrameSprite = "dev_dialog_frame";
inline constexpr const char* kHeaderStripSprite = "dev_header_strip";
inline constexpr const char* kPanelSprite = "dev_panel";
inline constexpr const char* kPromptIconPrefix = "dev_prompt_";
inline constexpr const char* kPromptIconSuffix = "";
inline constexpr const char* kPromptIconSprite = "dev_prompt_0";
inline constexpr const char* kPromptMarkSprite = "dev_prompt_mark";
inline constexpr const char* kMenuBackgroundSprite = "dev_menu_bg";
// Each button's picture carries its words, in the order of the button
// names: 查看信息, 私聊, 邀请组队, 加为好友, 加入黑名单, and 写信 (a letter to
// the player in the mail compose window).
inline constexpr std::array<const char*, 6> kActionSprites = {"dev_player_view",  "dev_player_chat",
                                                              "dev_player_party", "dev_player_friend",
                                                              "dev_player_block", "dev_player_mail"};

inline constexpr std::array kSkinSprites = {kDialogFrameSprite, kHeaderStripSprite,   kPanelSprite,
                                            kPromptIconSprite,  "dev_prompt_1",       "dev_prompt_2",
                                            kPromptMarkSprite,  kMenuBackgroundSprite};

// --- object names
inline constexpr const char* kDialogObjectName = "ConfirmDialog";
inline constexpr const char* kMessageLabelName = "MessageLabel";
// The component that makes a label's words tappable (links to web pages,
// windows and places), added by its registered class name: the item windows
// that own it register it.
inline constexpr const char* kWordLinkComponent = "LinkLabel";
inline constexpr const char* kTitleLabelName = "DialogTitle";
inline constexpr const char* kInitialLabelText = "";
inline constexpr const char* kInitialCaption = "";
inline constexpr const char* kTipObjectName = "KeyedTipPopup";
inline constexpr const char* kTipMessageName = "TipMessage";
inline constexpr const char* kCountdownObjectName = "CountdownActionPopup";
inline constexpr const char* kPositionedObjectName = "PositionedPopup";
inline constexpr const char* kPositionedTitleName = "PopupTitle";
inline constexpr const char* kPositionedBodyName = "PopupBody";
inline constexpr const char* kReviveObjectName = "ConfigDetailPopup";
inline constexpr const char* kReviveHereName = "ReviveHere";
inline constexpr const char* kRevivePointName = "RevivePoint";
inline constexpr const char* kOptionObjectName = "ObjectPairPopup";
inline constexpr const char* kOptionRootName = "OptionButtons";
inline constexpr const char* kOptionBackgroundName = "OptionBackground";
inline constexpr const char* kMenuBackgroundName = "MenuBackground";
inline constexpr const char* kToggleBoxName = "CheckBox";
inline constexpr const char* kToggleMarkName = "CheckMark";
inline constexpr const char* kCaptionName = "Caption";
inline constexpr const char* kToggleInitialText = "";
inline constexpr const char* kCaptionCheckboxName = "CaptionCheckbox";
inline constexpr const char* kGroupedToggleName = "GroupedToggle";
inline constexpr const char* kSliderName = "Slider";

// --- method names of timed calls
inline constexpr const char* kTickMethod = "Tick";
inline constexpr const char* kCheckMethod = "Check";
inline constexpr const char* kPlaceParentMethod = "PlaceParent";
inline constexpr const char* kShowMessageMethod = "ShowMessage";
inline constexpr const char* kCheckRevivedMethod = "CheckRevived";

// --- the table requests (Msg0055): the two keys of the table
inline constexpr const char* kTableModeKey = "mode";
inline constexpr const char* kTableValueKey = "value";
inline constexpr int32_t kTableRequestId = 55;
inline constexpr int32_t kReviveItemId = 200000016;
// The paid revive costs this much a price count of the server's offer (at
// least one count); the development world takes as much.
inline constexpr int32_t kRevivePricePerCount = 10;
// The revive item's catalogue key and the tip key of the paid revive.
inline constexpr const char* kReviveItemKey = "200000016";
inline constexpr const char* kReviveTipKey = "ReviveTip";

// --- notifications
// The request hub's notifications that the revive popup sends: the revive
// offer's request (Msg0442) and the paid revive (Msg0444). The hub's command
// (features/requesthub/HubNotes.h) takes them under these names.
inline constexpr const char* kHubMsg0444Notification = "HubMsg0444Notification";
inline constexpr const char* kHubMsg0442Notification = "HubMsg0442Notification";
// The countdown action popup's paid revive in place (confirmed in the keyed
// tip popup): the same paid-revive request as the revive popup's.
inline constexpr const char* kReviveMapNotification = "ReviveMapState";
inline constexpr const char* kReviveTimeoutNotification = "ReviveTimeout";
// The revive popup's background bundle; the popup gives back one reference of
// it when it closes.
inline constexpr const char* kReviveBackgroundBundle = "revive_bg";
inline constexpr const char* kReviveBackgroundFolder = "ui";
// The request reply popup's answers: Module97's two answer requests
// (Msg0195 for a request of mode 0, Msg0196 for any other).
inline constexpr const char* kReplyNotificationA = "Module97Note.SendMsg0195";
inline constexpr const char* kReplyNotificationB = "Module97Note.SendMsg0196";
// The player option popup's team and group actions: options 7 and 8 go to
// Module97 (its two member requests), their confirmations to Module22 (its
// two member requests), option 11 is Module34's exchange invite. Each is
// the receiving module's notification name.
inline constexpr const char* kOption7Notification = "Module97Note.SendMsg0192";
inline constexpr const char* kOption8Notification = "Module97Note.SendMsg0193";
inline constexpr const char* kOption11Notification = "Module34Note.Invite";
// Option 10 (the lists that carry it are shown by no window yet).
inline constexpr const char* kOption10Notification = "PlayerOption10";
inline constexpr const char* kConfirm7Notification = "Module22.Send0802";
inline constexpr const char* kConfirm8Notification = "Module22.Send0803";

// --- the windows the player menus open and close, and the texts they use
// The player lists the popup's chat option is offered from (Module43's and
// Module46's windows, Module65's window with Module69's entry rows): the
// first two close before the popup, the third after it.
inline constexpr std::array<const char*, 3> kChatClosedWindows = {"Module43Window", "Module46Window", "Module65Window"};
// The windows the chat's action menu closes as the conversation opens: the
// friends' window and the same player lists.
inline constexpr std::array<const char*, 4> kMenuChatClosedWindows = {"Module75Window", "Module43Window",
                                                                      "Module46Window", "Module65Window"};
// Module81's mail compose window, opened for a player with the player's name.
inline constexpr const char* kNamingWindow = "Module81Window";
// Module79's player view, opened for the target the menus write.
inline constexpr const char* kPlayerViewWindow = "Module79Window";
inline constexpr const char* kNameMarkerA = "<VIP>";
inline constexpr const char* kNameMarkerB = "<GM>";
inline constexpr const char* kOption7ConfirmKey = "option7_confirm";
inline constexpr const char* kOption8ConfirmKey = "option8_confirm";
inline constexpr const char* kActionMenuName = "PlayerActionMenu";

// --- the request table of the request reply popup: a queued party request
// of Module97, under Module97's keys (kind, id, name, first and second
// value); the reply carries the pressed button under the kind key.
inline constexpr const char* kRequestModeKey = "kind";
inline constexpr const char* kRequestIdKey = "id";
inline constexpr const char* kRequestTitleKey = "name";
inline constexpr const char* kRequestAmountKey = "first";
inline constexpr const char* kRequestArgumentKey = "second";

// --- text keys and the guide key
inline constexpr const char* kGuideKey = "ConfirmDialog";
inline constexpr const char* kTipToggleTextKey = "tip_dont_show";
inline constexpr const char* kTipCancelTextKey = "tip_cancel";
inline constexpr const char* kTipConfirmTextKey = "tip_confirm";
inline constexpr const char* kReplyHintTextKey = "reply_hint";
// The revive popup's texts (keys of the text table) and its separator.
// Between the revive message's first and second lines; the number keypad
// groups its digits with the same text and removes it before reading them.
inline constexpr const char* kReviveSeparator = ",";
inline constexpr const char* kReviveTitleKey = "revive_title";
inline constexpr const char* kReviveLine2Key = "revive_line2";
inline constexpr const char* kReviveKilledByKey = "revive_killed_by";
inline constexpr const char* kReviveListedKey = "revive_listed";
inline constexpr const char* kReviveBandKey = "revive_band";
inline constexpr const char* kReviveFlagKey = "revive_flag";
inline constexpr const char* kReviveDefaultKey = "revive_default";
inline constexpr const char* kReviveMap40004Key = "revive_map40004";
inline constexpr const char* kReviveHereKey = "revive_here";
inline constexpr const char* kReviveFreeKey = "revive_free";
inline constexpr const char* kReviveItemTextKey = "revive_item";
inline constexpr const char* kRevivePayKey = "revive_pay";
inline constexpr const char* kRevivePriceKey = "revive_price";
inline constexpr const char* kReviveHintKey = "revive_hint";
inline constexpr const char* kReviveHint1Key = "revive_hint1";
inline constexpr const char* kReviveHint2Key = "revive_hint2";
inline constexpr const char* kRevivePointKey = "revive_point";
inline constexpr const char* kReviveLinkKey = "revive_link";
inline constexpr const char* kReviveCounterKey = "revive_counter";
inline constexpr const char* kReviveDroppedKey = "revive_dropped";
inline constexpr const char* kReviveAskKey = "revive_ask";
inline constexpr const char* kReviveAskToggleKey = "revive_ask_toggle";
inline constexpr const char* kReviveAskTitleKey = "revive_ask_title";
// The shop, where the revive item is sold.
inline constexpr const char* kReviveLinkedWindow = "Module92Window";
inline constexpr const char* kReviveTitleBarSprite = "dev_header_strip";
inline constexpr const char* kRevivePanelSprite = "dev_panel";

// The sound played when a countdown popup opens: the prefix and the own
// character's type index.
inline constexpr const char* kCountdownSoundPrefix = "revive_";

}  // namespace ui::popup
