// The ids, keys and names Module68 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module68 and Module72
inline constexpr const char* kModule68ProxyName = "Module68Proxy";
inline constexpr const char* kModule68MediatorName = "Module68Mediator";
inline constexpr const char* kModule68WindowName = "Module68Window";
inline constexpr const char* kModule68CountdownWindowName = "Module68CountdownWindow";
inline constexpr const char* kModule68PanelName = "Module68Panel";
// Its body-less requests and its four replies without a body (joined,
// entered, state changed, extra).
inline constexpr int32_t kModule68JoinCommand = 10100629;
inline constexpr int32_t kModule68EnterCommand = 10100630;
inline constexpr int32_t kModule68StateCommand = 10400309;
inline constexpr int32_t kModule68OpenCommand = 10400308;
inline constexpr int32_t kModule68CloseCommand = 10400310;
inline constexpr int32_t kModule68InfoPageCommand = 10400311;
inline constexpr int32_t kModule68JoinedReplyId = 10106801;
inline constexpr int32_t kModule68EnteredReplyId = 10106802;
inline constexpr int32_t kModule68StateChangedReplyId = 10106803;
inline constexpr int32_t kModule68ExtraReplyId = 10106804;
// The arena map (a match switches the screen to the arena display) and
// the map whose entry opens the window.
inline constexpr int32_t kModule68ArenaMap = 30102;
inline constexpr int32_t kModule68WindowMap = 30101;
// The window's parts.
inline constexpr const char* kModule68BackgroundSprite = "dev_panel";
inline constexpr const char* kModule68FrameSprite = "dev_window_frame";
inline constexpr const char* kModule68TitleBarSprite = "dev_header_strip";
inline constexpr const char* kModule68RowSprite = "dev_bar_bg";
inline constexpr const char* kModule68BackgroundName = "Module68Background";
inline constexpr const char* kModule68LeftFrameName = "Module68LeftFrame";
inline constexpr const char* kModule68RightFrameName = "Module68RightFrame";
inline constexpr const char* kModule68TitleBarName = "Module68TitleBar";
inline constexpr const char* kModule68ColumnHeaderName = "Module68ColumnHeader";
inline constexpr const char* kModule68LogGridName = "Module68LogGrid";
inline constexpr const char* kModule68RankGridName = "Module68RankGrid";
inline constexpr const char* kModule68JoinButtonName = "Module68JoinButton";
inline constexpr const char* kModule68JoinCaption = "参加";
inline constexpr const char* kModule68TimeLabelName = "Module68TimeLabel";
inline constexpr const char* kModule68CountdownLabelName = "Module68CountdownLabel";
inline constexpr const char* kModule68CountdownSuffix = "s";
inline constexpr const char* kModule68OwnRowName = "Module68OwnRow";
inline constexpr const char* kModule68RowName = "Module68Row";
inline constexpr const char* kModule68ColumnPrefix = "Module68Column";
inline constexpr const char* kModule68LogTextName = "Module68LogText";
// The own row's and the others' colour codes of the ranking rows.
inline constexpr const char* kModule68OwnColour = "[00ff00]";
inline constexpr const char* kModule68OtherColour = "[ffffff]";
// The window's own bundle (released when it closes); the join button's
// highlight is the sprite buttons' highlight effect.
inline constexpr const char* kModule68Bundle = "module68";
inline constexpr const char* kModule68Folder = "ui";
inline constexpr const char* kModule68CountdownFrameSprite = "dev_notice_frame";
inline constexpr const char* kModule68CountdownInitial = "";
// The board of the group matches: its own bundle with its seven images
// (the two arrows, the stage image, the three group icons and the out
// icon), and the picture behind it.
inline constexpr const char* kModule68PanelBundle = "module68panel";
inline constexpr const char* kModule68PanelFolder = "ui";
inline constexpr const char* kModule68PanelBackdrop = "module68/board.png";
inline constexpr const char* kModule68PanelLeftArrow = "board_left";
inline constexpr const char* kModule68PanelRightArrow = "board_right";
inline constexpr const char* kModule68PanelStageImage = "board_stage";
inline constexpr const char* kModule68PanelGroupIcon0 = "board_group1";
inline constexpr const char* kModule68PanelGroupIcon1 = "board_group2";
inline constexpr const char* kModule68PanelGroupIcon2 = "board_group3";
inline constexpr const char* kModule68PanelOutIcon = "board_out";
inline constexpr const char* kModule68PanelPreviousName = "Module68Previous";
inline constexpr const char* kModule68PanelNextName = "Module68Next";
inline constexpr const char* kModule68PanelTimerName = "Module68Timer";
inline constexpr const char* kModule68PanelStageName = "Module68Stage";
inline constexpr const char* kModule68PanelNamePrefix = "Module68Name";
inline constexpr const char* kModule68PanelEnterName = "Module68Enter";
inline constexpr const char* kModule68PanelEnterCaption = "进入";
inline constexpr const char* kModule68PanelMarkedIconName = "Module68MarkedIcon";
// Module72: the three-tab list of priced entries. Its window is the page
// host of the shortcut bar's third group, whose pages are its tabs.
inline constexpr const char* kModule72KindKey = "Module72Keys.kind";
inline constexpr const char* kModule72RowKey = "Module72Keys.row";

}  // namespace features::names
