// The ids, keys and names Module81 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module81 (the mailbox)
// Registry names: the registry's two Module81 rows.
inline constexpr const char* kModule81MailboxWindowName = "Module81SecondWindow";
inline constexpr const char* kModule81ProxyName = "Module81Proxy";
inline constexpr const char* kModule81MailboxMediatorName = "Module81MailboxMediator";
inline constexpr const char* kModule81ComposeMediatorName = "Module81ComposeMediator";
inline constexpr const char* kModule81LetterWindowObject = "Module81LetterWindow";
// The chat window the compose window returns to.
inline constexpr const char* kModule81ChatWindowName = "ChatWindow";
// The tabs' view keys.
inline constexpr const char* kModule81ViewAll = "all";
inline constexpr const char* kModule81ViewRead = "read";
inline constexpr const char* kModule81ViewUnread = "unread";
// The body-less request of the mailbox's first button.
inline constexpr int32_t kModule81Command = 11400305;
// Replies that carry nothing the mailbox reads: the claim's, the delete's,
// the send's, the first button's, the new-mail push and the read-all push.
inline constexpr int32_t kModule81ReplyMailChangedId = 11400301;
inline constexpr int32_t kModule81ReplyRefreshAId = 11400305;
inline constexpr int32_t kModule81ReplyDeleteId = 11400303;
inline constexpr int32_t kModule81ReplySendId = 11400304;
inline constexpr int32_t kModule81ReplyUpdatedId = 11400306;
inline constexpr int32_t kModule81ReplyRefreshBId = 11400307;
// The mail kind shown with the system's sender text.
inline constexpr int32_t kModule81SystemKind = 302;
inline constexpr const char* kModule81FrameSprite = "dev_panel";
inline constexpr const char* kModule81LetterBackgroundSprite = "dev_dialog_frame";
// The compose window's own background, opaque: the mailbox it opens over
// stays open beneath it.
inline constexpr const char* kModule81ComposeBackgroundSprite = "module81_compose_back";
inline constexpr const char* kModule81HeaderSprite = "dev_title_bar";
inline constexpr const char* kModule81FieldSprite = "dev_bar_bg";
inline constexpr const char* kModule81RowSprite = "dev_list_row";
inline constexpr const char* kModule81ReadIcon = "dev_check_on";
inline constexpr const char* kModule81UnreadIcon = "dev_check_off";
inline constexpr const char* kModule81AmountIconA = "dev_icon_gold";
inline constexpr const char* kModule81AmountIconB = "dev_icon_gem";
inline constexpr const char* kModule81AmountIconC = "dev_icon_potion";
inline constexpr const char* kModule81AmountIconD = "dev_badge";
inline constexpr const char* kModule81PickSprite = "module81_pick";
inline constexpr const char* kModule81RankPrefix = "dev_job_";
inline constexpr const char* kModule81PagePrefix = "MailPage";
inline constexpr const char* kModule81DotPrefix = "MailDot";
inline constexpr const char* kModule81PoolRootName = "Module81CellPool";
// Button object names the mailbox dispatches on.
inline constexpr const char* kModule81CommandButton = "MailCommandButton";
inline constexpr const char* kModule81ComposeButton = "MailComposeButton";
// The compose window's button that opens the recipient picker.
inline constexpr const char* kModule81PickButton = "MailPickButton";
inline constexpr const char* kModule81DeleteReadButton = "MailDeleteReadButton";
inline constexpr const char* kModule81DeleteAllButton = "MailDeleteAllButton";
inline constexpr const char* kModule81AllTabName = "Module81AllTab";
inline constexpr const char* kModule81ReadTabName = "Module81ReadTab";
inline constexpr const char* kModule81UnreadTabName = "Module81UnreadTab";
// Caption keys of the texts table.
inline constexpr const char* kModule81TextLetterTitle = "module81.letter_title";
inline constexpr const char* kModule81TextSender = "module81.sender";
inline constexpr const char* kModule81TextTitle = "module81.title";
inline constexpr const char* kModule81TextAmounts = "module81.amounts";
inline constexpr const char* kModule81TextItems = "module81.items";
inline constexpr const char* kModule81TextComposeTitle = "module81.compose_title";
inline constexpr const char* kModule81TextRecipient = "module81.recipient";
inline constexpr const char* kModule81TextBottom = "module81.bottom";
// The postage the bottom line shows before its coin (the label's fixed text).
inline constexpr const char* kModule81TextPostage = "module81.postage";
inline constexpr const char* kModule81TextTimeLeftSuffix = "module81.time_left_suffix";
// The key of the panel prompt's dictionary that names the panel to open.
inline constexpr const char* kModule81PanelPromptKey = "panel";

}  // namespace features::names
