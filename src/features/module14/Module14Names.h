// The ids, keys and names Module14 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module14
// The hub data and item list requests; the answer to Msg0911 (a frame of its
// id whose payload is not read).
inline constexpr int32_t kModule14HubCommand = 10403001;
inline constexpr int32_t kModule14ItemListCommand = 11403002;
inline constexpr int32_t kModule14SendResultReplyId = 911;
// Registry names (the board window is the module's second window, the item
// windows its third and fourth; the main window's name also names its
// bundle) and mediators.
inline constexpr const char* kModule14WindowName = "Module14Window";
inline constexpr const char* kModule14BoardWindowName = "Module14SecondWindow";
inline constexpr const char* kModule14ItemWindowAName = "Module14ThirdWindow";
inline constexpr const char* kModule14ItemWindowBName = "Module14FourthWindow";
inline constexpr const char* kModule14BoardMediatorName = "Module14BoardMediator";
inline constexpr const char* kModule14ItemMediatorAName = "Module14ItemMediatorA";
inline constexpr const char* kModule14ItemMediatorBName = "Module14ItemMediatorB";
// The main window: the bundle folder, the substring cut from the mapped
// path, the background picture and its object, the five buttons' sprites
// (also their object names), the help text's two ends.
inline constexpr const char* kModule14UiFolder = "ui";
inline constexpr const char* kModule14RemovedPathPart = "/ui/ui";
inline constexpr const char* kModule14BackgroundPicture = "module14_background";
inline constexpr const char* kModule14BackgroundName = "Module14Background";
inline constexpr const char* kModule14HelpSprite = "module14_help";
inline constexpr const char* kModule14RewardSprite = "module14_reward";
inline constexpr const char* kModule14HubSprite = "module14_hub";
inline constexpr const char* kModule14ItemSprite = "module14_item";
inline constexpr const char* kModule14BoardSprite = "module14_board";
inline constexpr const char* kModule14HelpLead = "[ffe080]";
inline constexpr const char* kModule14HelpTrail = "[-]";
// The board window: column titles, tab captions, page object names, the
// header and separator sprites, the title label prefix, the row's label
// names and the thousands format.
inline constexpr const char* kModule14TextTitleA = "module14.title_rank";
inline constexpr const char* kModule14TextTitleB = "module14.title_name";
inline constexpr const char* kModule14TextTitleC = "module14.title_value";
inline constexpr const char* kModule14TextTitleD = "module14.title_level";
inline constexpr const char* kModule14TextTitleBoard1 = "module14.title_board1";
inline constexpr const char* kModule14TextTitleBoard2 = "module14.title_board2";
inline constexpr const char* kModule14TextCaptionBoard1 = "module14.caption_board1";
inline constexpr const char* kModule14TextCaptionBoard2 = "module14.caption_board2";
inline constexpr const char* kModule14TextThousands = "module14.thousands";
inline constexpr const char* kModule14BoardPageAName = "Module14BoardA";
inline constexpr const char* kModule14BoardPageBName = "Module14BoardB";
inline constexpr const char* kModule14HeaderSprite = "dev_header_strip";
inline constexpr const char* kModule14SeparatorSprite = "dev_bar_bg";
inline constexpr const char* kModule14TitlePrefix = "Module14Title";
inline constexpr const char* kModule14BoardListName = "Module14Board";
inline constexpr const char* kModule14RowFirstName = "Module14RowFirst";
inline constexpr const char* kModule14RowNameName = "Module14RowName";
inline constexpr const char* kModule14RowValueName = "Module14RowValue";
inline constexpr const char* kModule14RowFourthName = "Module14RowFourth";
inline constexpr const char* kModule14RowFifthName = "Module14RowFifth";
// The item windows: the two currency prefixes, the cell's sprite and
// object names.
inline constexpr const char* kModule14TextPrefixA = "module14.prefix_a";
inline constexpr const char* kModule14TextPrefixB = "module14.prefix_b";
inline constexpr const char* kModule14ItemListName = "Module14Items";
inline constexpr const char* kModule14CellBackSprite = "dev_list_row";
inline constexpr const char* kModule14CellBackName = "Module14CellBack";
inline constexpr const char* kModule14CellNameName = "Module14CellName";
inline constexpr const char* kModule14CellIconName = "Module14CellIcon";
inline constexpr const char* kModule14CellPriceName = "Module14CellPrice";
inline constexpr const char* kModule14CellStockName = "Module14CellStock";

}  // namespace features::names
