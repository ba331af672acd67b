// The ids, keys and names Module69 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module69
inline constexpr const char* kModule69ProxyName = "Module69Proxy";
// The entry request (body-less) and the reply without a body that closes
// Module65's and Module42's windows.
inline constexpr int32_t kModule69EnterCommand = 10400317;
inline constexpr int32_t kModule69CloseReplyId = 10400318;
// Module69's map (its match and ranking).
inline constexpr int32_t kModule69MapId = 30201;
// The walk data file of the module's map: folder, id, separator, id again,
// (variant separator, variant,) extension.
inline constexpr const char* kModule69WalkFolder = "map/";
inline constexpr const char* kModule69WalkSeparator = "/";
inline constexpr const char* kModule69WalkVariantSeparator = "_";
inline constexpr const char* kModule69WalkExtension = ".bytes";
// The confirmation over the activity list and the result dialog.
inline constexpr const char* kModule69TextEnterAsk = "module69.enter_ask";
inline constexpr const char* kModule69TextEnterButton = "module69.enter_button";
inline constexpr const char* kModule69TextResultButton = "module69.result_button";
// The ranking: its info-panel layout (the paged one: the list's two edge
// pulls step the ranking's page), column headers, value prefixes, the
// countdown's lead text and the counting number's texture.
inline constexpr const char* kModule69InfoLayout = "info.paged";
inline constexpr const char* kModule69TextHeaderRank = "module69.header_rank";
inline constexpr const char* kModule69TextHeaderGroup = "module69.header_group";
inline constexpr const char* kModule69TextHeaderName = "module69.header_name";
inline constexpr const char* kModule69TextHeaderScore = "module69.header_score";
inline constexpr const char* kModule69TextTimeLeft = "module69.time_left";
inline constexpr const char* kModule69TextValueA = "module69.value_a";
inline constexpr const char* kModule69TextValueB = "module69.value_b";
inline constexpr const char* kModule69TextValueC = "module69.value_c";
inline constexpr const char* kModule69TextRankTitle = "module69.rank_title";
inline constexpr const char* kModule69TextCountdown = "module69.countdown";
inline constexpr const char* kModule69CountdownTexture = "module69number";
inline constexpr const char* kModule69RankPanelName = "Module69RankPanel";
inline constexpr const char* kModule69RankGridName = "Module69RankGrid";
inline constexpr const char* kModule69CountdownName = "Module69CountdownLabel";
inline constexpr const char* kModule69CountdownLabelName = "CountdownText";
inline constexpr const char* kModule69PanelSprite = "dev_menu_bg";
inline constexpr const char* kModule69LabelPlaceholder = "";
// The lists of Module65's window: sprites, grids, titles and notices.
inline constexpr const char* kModule69HeaderSprite = "dev_header_strip";
inline constexpr const char* kModule69ListSprite = "dev_panel";
inline constexpr const char* kModule69SeparatorSprite = "dev_bar_bg";
inline constexpr const char* kModule69EntryGridName = "Module69EntryGrid";
inline constexpr const char* kModule69RecordGridName = "Module69RecordGrid";
inline constexpr const char* kModule69ListTitleName = "ListTitle";
inline constexpr const char* kModule69TextEntryListTitle = "module69.entry_list_title";
inline constexpr const char* kModule69TextRecordListTitle = "module69.record_list_title";
inline constexpr const char* kModule69TextLastPage = "module69.last_page";
inline constexpr const char* kModule69EntryListName = "Module69EntryList";
inline constexpr const char* kModule69RecordListIcon = "dev_icon_gem";
// The entry row: the action button's object (the action menu's pointer test
// knows it), its caption, the pair separator, the state icons and the two
// formats.
inline constexpr const char* kModule69ActionButtonName = "EntryActionButton";
inline constexpr const char* kModule69TextActionButton = "module69.action_button";
inline constexpr const char* kModule69PairSeparator = "/";
inline constexpr const char* kModule69StateIconA = "module69_state_a";
inline constexpr const char* kModule69StateIconB = "module69_state_b";
inline constexpr const char* kModule69TextScoreFormat = "module69.score_format";
inline constexpr const char* kModule69TextIdleNow = "module69.idle_now";
inline constexpr const char* kModule69TextIdlePrefix = "module69.idle_prefix";
// The action menu: its object, button objects, the unused seventh name,
// captions, confirmation texts and the character window.
inline constexpr const char* kModule69ActionMenuName = "Module69ActionMenu";
inline constexpr const char* kModule69MenuSprite = "dev_menu_bg";
inline constexpr const char* kModule69MenuButtonPrefix = "MenuButton";
inline constexpr const char* kModule69MenuUnusedName = "MenuButtonUnused";
inline constexpr const char* kModule69TextMenu1 = "module69.menu_1";
inline constexpr const char* kModule69TextMenu2 = "module69.menu_2";
inline constexpr const char* kModule69TextMenu3 = "module69.menu_3";
inline constexpr const char* kModule69TextMenu4 = "module69.menu_4";
inline constexpr const char* kModule69TextMenu5 = "module69.menu_5";
inline constexpr const char* kModule69TextMenu6 = "module69.menu_6";
inline constexpr const char* kModule69TextMenu7 = "module69.menu_7";
inline constexpr const char* kModule69TextConfirmC = "module69.confirm_c";
inline constexpr const char* kModule69TextConfirmB = "module69.confirm_b";
// The puzzle window: its object, pictures and the piece pictures' path
// (prefix, picture id, separator, piece, suffix).
inline constexpr const char* kModule69PuzzleName = "Module69PuzzleWindow";
inline constexpr const char* kModule69PuzzleBundle = "module69_puzzle";
inline constexpr const char* kModule69PuzzleFolder = "ui";
inline constexpr const char* kModule69PuzzleBackground = "puzzle_frame";
inline constexpr const char* kModule69PuzzleBoardSix = "puzzle_board_six";
inline constexpr const char* kModule69PuzzleBoardFour = "puzzle_board_four";
inline constexpr const char* kModule69PuzzlePiecePrefixSix = "puzzle/six_";
inline constexpr const char* kModule69PuzzlePiecePrefixFour = "puzzle/four_";
inline constexpr const char* kModule69PuzzlePieceSuffix = "";
inline constexpr const char* kModule69PuzzleResultName = "PuzzleResult";
inline constexpr const char* kModule69PuzzleGoName = "PuzzleGo";
// The record row and the shortcut cells of Module65's heads-up page: the
// configuration row's keys, the ten entries, the excluded id and pictures.
inline constexpr const char* kModule69ShortcutIdKey = "id";
inline constexpr const char* kModule69ShortcutCaptionKey = "caption";
inline constexpr const char* kModule69ShortcutExcludedId = "Module65Mark";
inline constexpr const char* kModule69ShortcutMarkSprite = "module69_shortcut_mark";
inline constexpr const char* kModule69ShortcutCaptionName = "ShortcutCaption";
inline constexpr const char* kModule69Shortcut0 = "Module65RankWindow";
inline constexpr const char* kModule69Shortcut1 = "Module65ShopWindow";
inline constexpr const char* kModule69Shortcut2 = "Module69Ask";
inline constexpr const char* kModule69Shortcut3 = "Module69Third";
inline constexpr const char* kModule69Shortcut4 = "Module69None";
inline constexpr const char* kModule69Shortcut5 = "Module69Upgrade";
inline constexpr const char* kModule69Shortcut6 = "Module69Mode";
inline constexpr const char* kModule69Shortcut7 = "Module69Fourth";
inline constexpr const char* kModule69Shortcut8 = "Module69Fifth";
inline constexpr const char* kModule69Shortcut9 = "Module69Sixth";
// The windows entries 3, 7, 8 and 9 open.
inline constexpr const char* kModule69ShortcutWindow3 = "Module65ChoiceWindow";
inline constexpr const char* kModule69ShortcutWindow7 = "Module65ChoiceRankWindow";
inline constexpr const char* kModule69ShortcutWindow8 = "Module67Window";
inline constexpr const char* kModule69ShortcutWindow9 = "Module66Window";
// The state rows: button captions and the background.
inline constexpr const char* kModule69TextToggleOff = "module69.toggle_off";
inline constexpr const char* kModule69TextToggleOn = "module69.toggle_on";
inline constexpr const char* kModule69StateRowSprite = "dev_list_row";

}  // namespace features::names
