// The ids, keys and names Module48 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module48
inline constexpr const char* kModule48ProxyName = "Module48Proxy";
inline constexpr const char* kModule48MediatorName = "Module48Mediator";
inline constexpr const char* kModule48SecondMediatorName = "Module48SecondMediator";
// The table's name is also the main window's registry name and the bundle's.
inline constexpr const char* kModule48Table = "Module48Window";
inline constexpr const char* kModule48SecondWindowName = "Module48SecondWindow";
inline constexpr const char* kModule48BuyWindowName = "Module48BuyWindow";
inline constexpr const char* kModule48RepostWindowName = "Module48RepostWindow";
inline constexpr const char* kModule48SideWindowName = "JumpListWindow";
inline constexpr int32_t kModule48Command08 = 10100508;
// The replies without a payload.
inline constexpr int32_t kModule48AckA = 10100501;
inline constexpr int32_t kModule48AckB = 10100502;
inline constexpr int32_t kModule48AckC = 10100503;
inline constexpr int32_t kModule48AckD = 10100504;
inline constexpr int32_t kModule48AckE = 10100505;
inline constexpr int32_t kModule48ShortfallCode = -1306;
// The values the search filters send, by option index (filter 3 sends its index).
inline constexpr int32_t kModule48Filter1Value0 = 0;
inline constexpr int32_t kModule48Filter1Value1 = 10;
inline constexpr int32_t kModule48Filter1Value2 = 20;
inline constexpr int32_t kModule48Filter1Value3 = 30;
inline constexpr int32_t kModule48Filter1Value4 = 40;
inline constexpr int32_t kModule48Filter1Value5 = 50;
inline constexpr int32_t kModule48Filter1Value6 = 60;
inline constexpr int32_t kModule48Filter1Value7 = 70;
inline constexpr int32_t kModule48Filter1Value8 = 80;
inline constexpr int32_t kModule48Filter1Value9 = 90;
inline constexpr int32_t kModule48Filter2Value0 = 0;
inline constexpr int32_t kModule48Filter2Value1 = 1;
inline constexpr int32_t kModule48Filter2Value2 = 2;
inline constexpr int32_t kModule48Filter2Value3 = 3;
inline constexpr int32_t kModule48Filter2Value4 = 4;
inline constexpr int32_t kModule48Filter4Value0 = 0;
inline constexpr int32_t kModule48Filter4Value1 = 3;
inline constexpr int32_t kModule48Filter4Value2 = 1;
// Paths of the table.
inline constexpr const char* kModule48Categories = "categories";
inline constexpr const char* kModule48Children = "children";
inline constexpr const char* kModule48Icon = "icon";
inline constexpr const char* kModule48NameSuffix = ".name";
inline constexpr const char* kModule48FilterOptions1 = "filterOptions1";
inline constexpr const char* kModule48FilterOptions2 = "filterOptions2";
inline constexpr const char* kModule48FilterOptions3 = "filterOptions3";
inline constexpr const char* kModule48FilterOptions4 = "filterOptions4";
// Object names.
inline constexpr const char* kModule48SearchTabName = "Module48Search";
inline constexpr const char* kModule48PostedTabName = "Module48Posted";
inline constexpr const char* kModule48Filter1Name = "Module48Filter1";
inline constexpr const char* kModule48Filter2Name = "Module48Filter2";
inline constexpr const char* kModule48Filter3Name = "Module48Filter3";
inline constexpr const char* kModule48Filter4Name = "Module48Filter4";
inline constexpr const char* kModule48ChildRootName = "Module48Rows";
inline constexpr const char* kModule48CategoryListName = "Module48Categories";
inline constexpr const char* kModule48EntryListName = "Module48Entries";
inline constexpr const char* kModule48PostedListName = "Module48Posted";
// The module's bundle: the table's name in the UI bundle folder. It holds
// the category cells' and the sub-category rows' sprites and the categories'
// icons (the `icon` of a category's node).
inline constexpr const char* kModule48BundleFolder = "ui";
inline constexpr const char* kModule48CategorySprite = "m48_category_bg";
inline constexpr const char* kModule48RowSprite = "m48_row";
inline constexpr const char* kModule48RowSelectedSprite = "m48_row_selected";
inline constexpr const char* kModule48IconFrameSprite = "m48_icon_frame";
// Sprites of the shared atlases.
inline constexpr const char* kModule48HeaderSprite = "dev_header_strip";
inline constexpr const char* kModule48PanelSprite = "dev_panel";
inline constexpr const char* kModule48FoldedArrow = "dev_arrow_right";
inline constexpr const char* kModule48UnfoldedArrow = "dev_arrow";
inline constexpr const char* kModule48EntrySprite = "dev_list_row";
inline constexpr const char* kModule48ButtonSprite = "dev_button_normal";
inline constexpr const char* kModule48PopupFrame = "dev_dialog_frame";
inline constexpr const char* kModule48PopupBackground = "dev_panel";
inline constexpr const char* kModule48DividerSprite = "dev_bar_bg";
inline constexpr const char* kModule48CheckIconSprite = "dev_check_on";
// Texts (the text table's keys) and the fixed composing texts.
inline constexpr const char* kModule48TextSearchHeader = "module48.search_header";
inline constexpr const char* kModule48TextFilter1 = "module48.filter1";
inline constexpr const char* kModule48TextFilter2 = "module48.filter2";
inline constexpr const char* kModule48TextFilter3 = "module48.filter3";
inline constexpr const char* kModule48TextFilter4 = "module48.filter4";
inline constexpr const char* kModule48TextSideButton = "module48.side_button";
inline constexpr const char* kModule48TextNoMorePages = "module48.no_more_pages";
inline constexpr const char* kModule48TextSearchTab = "module48.search_tab";
inline constexpr const char* kModule48TextPostedTab = "module48.posted_tab";
inline constexpr const char* kModule48TextPostedHeader = "module48.posted_header";
inline constexpr const char* kModule48TextPostedEmpty = "module48.posted_empty";
inline constexpr const char* kModule48TextBuyRow = "module48.buy_row";
inline constexpr const char* kModule48TextRowPrice = "module48.row_price";
inline constexpr const char* kModule48TextRowTotal = "module48.row_total";
inline constexpr const char* kModule48TextWithdraw = "module48.withdraw";
inline constexpr const char* kModule48TextRepost = "module48.repost";
inline constexpr const char* kModule48TextCount = "module48.count";
inline constexpr const char* kModule48TextPrice = "module48.price";
inline constexpr const char* kModule48TextTotal = "module48.total";
inline constexpr const char* kModule48TextBuyButton = "module48.buy_button";
inline constexpr const char* kModule48TextBuyConfirm = "module48.buy_confirm";
inline constexpr const char* kModule48TextConfirm = "module48.confirm";
inline constexpr const char* kModule48TextCancel = "module48.cancel";
inline constexpr const char* kModule48TextOptionFormat = "module48.option_format";
inline constexpr const char* kModule48TextOptionUnit = "module48.option_unit";
inline constexpr const char* kModule48PriceKindSprite = "dev_kind_{0}";
// The search rows' captions carry no colon: the price kind's icon stands
// after the caption, and the room after it keeps the number clear of it.
inline constexpr const char* kModule48SeparatorA = "　  ";
// Room after the caption for the price kind's icon.
inline constexpr const char* kModule48SeparatorB = "：　 ";
// The captions end in their colon: room for the icon only.
inline constexpr const char* kModule48SeparatorC = "　 ";
inline constexpr const char* kModule48Between = "\n";
inline constexpr const char* kModule48OptionPrefix = "";

}  // namespace features::names
