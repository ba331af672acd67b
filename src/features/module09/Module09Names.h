// The ids, keys and names Module09 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module09
// The requests without body: the state, the action, the records, the window
// opened and closed.
inline constexpr int32_t kModule09StateCommand = 10100801;
inline constexpr int32_t kModule09ActionCommand = 10100803;
inline constexpr int32_t kModule09RecordsCommand = 10100807;
inline constexpr int32_t kModule09OpenedCommand = 10100808;
inline constexpr int32_t kModule09ClosedCommand = 10100809;
inline constexpr const char* kModule09ProxyName = "Module09Proxy";
inline constexpr const char* kModule09MediatorName = "Module09Mediator";
// The records window (Module08's two-page window that Module09 fills).
inline constexpr const char* kModule09RecordsWindowName = "Module08TabbedWindow";
inline constexpr const char* kModule09RecordPageName = "RecordPage";
inline constexpr const char* kModule09LogPageName = "LogPage";
inline constexpr const char* kModule09RecordGridName = "RecordList";
inline constexpr const char* kModule09LogLabelName = "LogText";
// The two sortable titles' object names (their sort keys).
inline constexpr const char* kModule09SortKeyA = "SortByA";
inline constexpr const char* kModule09SortKeyB = "SortByB";
// Sprites of the development skin.
inline constexpr const char* kModule09HeaderSprite = "dev_header_strip";
inline constexpr const char* kModule09RowSprite = "dev_list_row";
// The record's select button: the skin's button style (its sprite by state).
inline constexpr const char* kModule09SelectSprite = "button";
inline constexpr const char* kModule09LogBackSprite = "dev_menu_bg";
// Colour codes of the records: around a sortable title, around an age, the
// name parts (open, separator, close) and the line break.
inline constexpr const char* kModule09TitleOpen = "[ffd060]";
inline constexpr const char* kModule09TitleClose = "[-]";
inline constexpr const char* kModule09AgeOpen = "[a0a0a0]";
inline constexpr const char* kModule09AgeClose = "[-] ";
inline constexpr const char* kModule09NameOpen = "[";
inline constexpr const char* kModule09NameSeparator = "]";
inline constexpr const char* kModule09NameClose = "[-]";
inline constexpr const char* kModule09LineBreak = "\n";
inline constexpr const char* kModule09CountSeparator = " x";
// Module09's window (its registry row: Module08's second window) and its
// two grids, the item panel's pages and cells.
inline constexpr const char* kModule09WindowName = "Module08SecondWindow";
inline constexpr const char* kModule09ItemPanelName = "Module09ItemPanel";
inline constexpr const char* kModule09JumpListName = "Module09JumpList";
inline constexpr const char* kModule09PanelGridName = "Module09Grid";
inline constexpr const char* kModule09InnerPanelName = "Module09InnerPanel";
inline constexpr const char* kModule09IconPrefix = "Module09Item";
inline constexpr const char* kModule09SlotPrefix = "Module09Slot";
inline constexpr const char* kModule09SlotSprite = "dev_check_off";
inline constexpr const char* kModule09SlotOpenSprite = "dev_list_row";
inline constexpr const char* kModule09BackgroundSprite = "dev_window_frame";
inline constexpr const char* kModule09BusyText = "module09.busy";

}  // namespace features::names
