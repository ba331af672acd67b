// The ids, keys and names Module08 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

#include "features/instance/InstanceNames.h"

namespace features::names {

// ---------------------------------------------------------------- Module08
// The replies without payload: the status poll stopped, the list window
// toggled, the event ended.
inline constexpr int32_t kModule08PollStoppedReplyId = 10400806;
inline constexpr int32_t kModule08ListToggleReplyId = 10400807;
inline constexpr int32_t kModule08EndedReplyId = 10400808;
// The requests without body: join, leave, status, action.
inline constexpr int32_t kModule08JoinCommand = 10400801;
inline constexpr int32_t kModule08LeaveCommand = 10400802;
inline constexpr int32_t kModule08StatusCommand = 10400804;
inline constexpr int32_t kModule08ActionCommand = 10400805;
// The map the event runs on (its result toggles the list window there).
inline constexpr int32_t kModule08EventMapId = 40003;
// The configuration table (named as Module42's window) and its paths: the
// opening notice text and the score that fills a bar.
inline constexpr const char* kModule08ConfigTable = "Module42Window";
inline constexpr const char* kModule08ConfigRow = "module08";
inline constexpr const char* kModule08NoticePath = "notice";
inline constexpr const char* kModule08MaxScorePath = "max_score";
inline constexpr const char* kModule08ProxyName = "Module08Proxy";
inline constexpr const char* kModule08PanelSwitchName = "Module08PanelSwitch";
inline constexpr const char* kModule08MediatorName = "Module08Mediator";
// The registry name of the list window, and of Module42's window it closes.
inline constexpr const char* kModule08ListWindowName = "Module08Window";
inline constexpr const char* kModule08Module42Window = "Module42Window";
// The key of the entry list in a list body (as other modules' list windows use it).
inline constexpr const char* kModule08ListKey = "list";
// The info panel's layout key: the board's rows replace those shown.
inline constexpr const char* kModule08LayoutKey = kInfoLayoutDefault;
// Texts: the join notices (kinds 1-4), the state notices (kinds 2 and 1),
// the text notice, the time-left line, the three column titles of the info
// panel and its own-row title, the two group names, the four column titles
// of the list window.
inline constexpr const char* kModule08TextJoinWait = "module08.join_wait";
inline constexpr const char* kModule08TextJoinFull = "module08.join_full";
inline constexpr const char* kModule08TextJoinClosed = "module08.join_closed";
inline constexpr const char* kModule08TextJoinLevel = "module08.join_level";
inline constexpr const char* kModule08TextStateA = "module08.state_a";
inline constexpr const char* kModule08TextStateB = "module08.state_b";
inline constexpr const char* kModule08TextNotice = "module08.notice";
inline constexpr const char* kModule08TextTimeLeft = "module08.time_left";
inline constexpr const char* kModule08TextTitleRank = "module08.title_rank";
inline constexpr const char* kModule08TextTitleName = "module08.title_name";
inline constexpr const char* kModule08TextTitleScore = "module08.title_score";
inline constexpr const char* kModule08TextOwnRow = "module08.own_row";
inline constexpr const char* kModule08TextGroupA = "module08.group_a";
inline constexpr const char* kModule08TextGroupB = "module08.group_b";
inline constexpr const char* kModule08TextListRank = "module08.list_rank";
inline constexpr const char* kModule08TextListName = "module08.list_name";
inline constexpr const char* kModule08TextListScore = "module08.list_score";
inline constexpr const char* kModule08TextListThird = "module08.list_third";
// Colour codes of the score bar's two labels and their end.
inline constexpr const char* kModule08LeftColour = "[60c0ff]";
inline constexpr const char* kModule08RightColour = "[ff6060]";
inline constexpr const char* kModule08ColourEnd = "[-]";
// Sprites of the development skin and the module's picture bundle.
inline constexpr const char* kModule08HeaderSprite = "dev_header_strip";
inline constexpr const char* kModule08PanelSprite = "dev_panel";
inline constexpr const char* kModule08RowAreaSprite = "dev_menu_bg";
inline constexpr const char* kModule08LineSprite = "dev_bar_bg";
inline constexpr const char* kModule08ToggleSprite = "dev_button_normal";
// The score bar's pictures, sprites of the module's atlas bundle ui/module08.
inline constexpr const char* kModule08BundleFolder = "module08";
inline constexpr const char* kModule08BundleName = "module08";
inline constexpr const char* kModule08UiFolder = "ui";
inline constexpr const char* kModule08BarPicture = "bar";
inline constexpr const char* kModule08GroupIconA = "module08_group_1";
inline constexpr const char* kModule08GroupIconB = "module08_group_2";
inline constexpr const char* kModule08LeftBarFramePicture = "module08_bar_frame_left";
inline constexpr const char* kModule08RightBarFramePicture = "module08_bar_frame_right";
inline constexpr const char* kModule08LeftBarPicture = "module08_bar_left";
inline constexpr const char* kModule08RightBarPicture = "module08_bar_right";
// The score board's two bar pictures (one picture twice).
inline constexpr const char* kModule08LinePicture = "module08_line";
// The announcement pictures (also the names of their sounds), by announcement number.
inline constexpr const char* kModule08Announcement1 = "announce_1";
inline constexpr const char* kModule08Announcement2 = "announce_2";
inline constexpr const char* kModule08Announcement3 = "announce_3";
inline constexpr const char* kModule08Announcement4 = "announce_4";
inline constexpr const char* kModule08Announcement5 = "announce_5";
inline constexpr const char* kModule08Announcement6 = "announce_6";
// The HUD's announcement timer channel.
inline constexpr const char* kModule08AnnouncementTimer = "Module08Announcement";
// Object names.
inline constexpr const char* kModule08InfoPanelName = "Module08InfoPanel";
inline constexpr const char* kModule08OwnTitleName = "OwnRowTitle";
inline constexpr const char* kModule08OwnFourthName = "OwnRowFourth";
inline constexpr const char* kModule08CellFourthName = "Fourth";
inline constexpr const char* kModule08HudName = "Module08ScoreHud";
inline constexpr const char* kModule08LeftBarName = "LeftBar";
inline constexpr const char* kModule08RightBarName = "RightBar";
inline constexpr const char* kModule08ListGridName = "Module08RankList";
inline constexpr const char* kModule08ListCellName = "Module08ListCell";
inline constexpr const char* kModule08ListCellRefreshMethod = "Refresh";

}  // namespace features::names
