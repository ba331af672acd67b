// The ids, keys and names Module73 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module20
// Notifications of other modules that the shop sends or hears.
inline constexpr const char* kModule73SendMsg0145Note = "Module73Note.SendMsg0145";

// ---------------------------------------------------------------- Module73
inline constexpr const char* kModule73ProxyName = "Module73Proxy";
inline constexpr const char* kModule73MediatorName = "Module73Mediator";
// Its window's registry name, also its object name, its asset folder and the
// name of its configuration table.
inline constexpr const char* kModule73WindowName = "Module73Window";
inline constexpr const char* kModule73ItemPopupName = "Module73ItemPopup";
inline constexpr const char* kModule73DataPopupName = "Module73DataPopup";
inline constexpr const char* kModule73LevelWindowName = "Module73LevelWindow";
// The window the hint panel opens and the page key it leaves for it.
inline constexpr const char* kModule73HintTargetWindow = "Module20Window";
inline constexpr const char* kModule73HintPageKey = "Module20Page6";
// The body-less info request and the reply whose payload is not read.
inline constexpr int32_t kModule73InfoCommand = 11400701;
inline constexpr int32_t kModule73AckReplyId = 11400702;
// Notifications (the two request names above are shared with Module20).
inline constexpr const char* kModule73SendMsg0147Note = "Module73Note.SendMsg0147";
inline constexpr const char* kModule73RequestInfoNote = "Module73Note.RequestInfo";
inline constexpr const char* kModule73SendMsg0222Note = "Module73Note.SendMsg0222";
inline constexpr const char* kModule73SendMsg0210Note = "Module73Note.SendMsg0210";
inline constexpr const char* kModule73SendMsg0220Note = "Module73Note.SendMsg0220";
inline constexpr const char* kModule73SendMsg0380Note = "Module73Note.SendMsg0380";
inline constexpr const char* kModule73SendMsg0451Note = "Module73Note.SendMsg0451";
inline constexpr const char* kModule73SummaryChangedNote = "Module73Note.SummaryChanged";
inline constexpr const char* kModule73ShowItemNote = "Module73Note.ShowItem";
inline constexpr const char* kModule73ItemListReceivedNote = "Module73Note.ItemListReceived";
inline constexpr const char* kModule73ItemChangedNote = "Module73Note.ItemChanged";
inline constexpr const char* kModule73DataListReceivedNote = "Module73Note.DataListReceived";
inline constexpr const char* kModule73CurrentDataReceivedNote = "Module73Note.CurrentDataReceived";
inline constexpr const char* kModule73DataChangedNote = "Module73Note.DataChanged";
inline constexpr const char* kModule73PairTableReceivedNote = "Module73Note.PairTableReceived";
inline constexpr const char* kModule73NamedSignalNote = "Module73Note.NamedSignal";
inline constexpr const char* kModule73TryItemNote = "Module73Note.TryItem";
inline constexpr const char* kModule73ToggleViewNote = "Module73Note.ToggleView";
inline constexpr const char* kModule73Msg0148ReceivedNote = "Module73Note.Msg0148Received";
// Its configuration table (kModule73WindowName): the data rows by data id
// (three texts each), the list of all data ids, the item id groups, the
// progress maximum by level ("level.<n>") and the level window's values
// ("attr.<key>.<level>").
inline constexpr const char* kModule73DataTable = "Module73Window";
inline constexpr const char* kModule73DataTextAKey = "text";
inline constexpr const char* kModule73DataTextBKey = "desc";
inline constexpr const char* kModule73DataTextCKey = "name";
inline constexpr const char* kModule73AllIdsPath = "allIds";
inline constexpr const char* kModule73GroupListPath = "groups";
inline constexpr const char* kModule73LevelPath = "level.";
inline constexpr const char* kModule73LevelKeyPrefix = "attr.";
inline constexpr const char* kModule73LevelKeySeparator = ".";
inline constexpr const char* kModule73LevelKey1 = "attack";
inline constexpr const char* kModule73LevelKey2 = "defence";
inline constexpr const char* kModule73LevelKey3 = "life";
inline constexpr const char* kModule73LevelKey4 = "critical";
inline constexpr const char* kModule73LevelKey5 = "dodge";
inline constexpr const char* kModule73LevelKey6 = "hit";
inline constexpr const char* kModule73LevelKey7 = "resist";
// Keys of the item configuration rows ("<id><suffix>") and of Module62's
// table ("module73.<id>.costId", ".costAmount").
inline constexpr const char* kModule73PopupSuffix = ".noPopup";
inline constexpr const char* kModule73ConfigLineSuffix = ".hint";
inline constexpr const char* kModule73NameSuffix = ".name";
inline constexpr const char* kModule73PriceSuffix = ".price";
inline constexpr const char* kModule73CostPrefix = "module73.";
inline constexpr const char* kModule73CostIdSuffix = ".costId";
inline constexpr const char* kModule73CostAmountSuffix = ".costAmount";
// Text keys of the detail window's buttons.
inline constexpr const char* kModule73TextDetailConfirm = "module73.exchange";
inline constexpr const char* kModule73TextDetailClose = "module73.close";
// Texts of the program.
inline constexpr const char* kModule73CellPlaceholder = "...";
inline constexpr const char* kModule73SummaryPrefix = "Lv.";
inline constexpr const char* kModule73ProgressSeparator = "/";
inline constexpr const char* kModule73ProgressText = "0/0";
inline constexpr const char* kModule73CountdownSeparator = "\n";
inline constexpr const char* kModule73StatsSeparator = "：";
inline constexpr const char* kModule73StatsLineEnd = "\n";
inline constexpr const char* kModule73NoticeSeparator = "，";
inline constexpr const char* kModule73NoticeClosing = "提升";
inline constexpr const char* kModule73NoDataRowLog = "Module73: no data row for the id ";
inline constexpr const char* kModule73NoticeWithoutDataLog = "Module73: a data notice without its record";
// Pictures: the window's title image and the level rows' icon (bundle in
// the window's asset folder), the data images' bundle, the badge view's
// asset, and the sprites.
inline constexpr const char* kModule73TitleImage = "module73_title";
inline constexpr const char* kModule73LevelIcon = "module73_level";
inline constexpr const char* kModule73ImageBundle = "module73images";
inline constexpr const char* kModule73ImageFolder = "ui";
inline constexpr const char* kModule73BadgeAsset = "module73_badge";
inline constexpr const char* kModule73FrameSprite = "module73_frame";
inline constexpr const char* kModule73BadgeSprite = "dev_badge";
inline constexpr const char* kModule73CellFrameSprite = "dev_list_row";
inline constexpr const char* kModule73HeadBarSprite = "dev_header_strip";
inline constexpr const char* kModule73PanelFrameSprite = "dev_panel";
inline constexpr const char* kModule73FooterSprite = "dev_bar_bg";
inline constexpr const char* kModule73LineSprite = "dev_bar_fill";
inline constexpr const char* kModule73PopupBackSprite = "dev_dialog_frame";
inline constexpr const char* kModule73StatsButtonSprite = "dev_button_normal";
// Object names.
inline constexpr const char* kModule73ShortcutBarName = "Module73ShortcutBar";
inline constexpr const char* kModule73MainViewName = "Module73MainView";
inline constexpr const char* kModule73PanelName = "Module73Panel";
inline constexpr const char* kModule73SummaryLabelName = "Module73Summary";
inline constexpr const char* kModule73ProgressBarName = "Module73Progress";
inline constexpr const char* kModule73ValueLabelName = "Module73Value";
inline constexpr const char* kModule73DataIconName = "Module73DataIcon";
inline constexpr const char* kModule73StatsButtonName = "Module73StatsButton";
inline constexpr const char* kModule73StatsPanelName = "Module73StatsPanel";
inline constexpr const char* kModule73StatsFrameName = "Module73StatsFrame";
inline constexpr const char* kModule73StatsTitleBarName = "Module73StatsTitleBar";
inline constexpr const char* kModule73StatsTitleName = "Module73StatsTitle";
inline constexpr const char* kModule73StatsTextName = "Module73StatsText";
inline constexpr const char* kModule73WideFrameName = "Module73WideFrame";
inline constexpr const char* kModule73ListPageName = "Module73ListPage";
inline constexpr const char* kModule73SecondPageName = "Module73SecondPage";
inline constexpr const char* kModule73DataPageName = "Module73DataPage";
inline constexpr const char* kModule73ListGridName = "Module73ListGrid";
inline constexpr const char* kModule73DataGridName = "Module73DataGrid";
inline constexpr const char* kModule73CellIconName = "Module73Icon";
inline constexpr const char* kModule73CellNameLabel = "Module73CellName";
inline constexpr const char* kModule73CellStateLabel = "Module73CellState";
inline constexpr const char* kModule73DataCellFrameName = "Module73DataFrame";
inline constexpr const char* kModule73DataImagePrefix = "Module73Data";
inline constexpr const char* kModule73DataHeadBarName = "Module73HeadBar";
inline constexpr const char* kModule73DataHeadLabelName = "Module73HeadLabel";
inline constexpr const char* kModule73DataFrameName = "Module73PageFrame";
inline constexpr const char* kModule73DataInfoLabelName = "Module73PageLabel";
inline constexpr const char* kModule73BadgeViewName = "Module73Badge";
inline constexpr const char* kModule73PopupButtonName = "Module73Button";
inline constexpr const char* kModule73PopupMessageName = "Module73Message";
inline constexpr const char* kModule73NoticeHolderName = "Module73Notice";
inline constexpr const char* kModule73NoticeLabelName = "Module73NoticeText";
inline constexpr const char* kModule73NoticeImageName = "Module73NoticeImage";
inline constexpr const char* kModule73DetailCloseName = "Module73CloseButton";
inline constexpr const char* kModule73DetailCostName = "Module73Cost";
inline constexpr const char* kModule73DetailOwnedName = "Module73Owned";
inline constexpr const char* kModule73LevelTitleName = "Module73LevelTitle";
inline constexpr const char* kModule73LevelHeadName = "Module73LevelHead";
inline constexpr const char* kModule73LevelCaptionPrefix = "Module73LevelCaption";
inline constexpr const char* kModule73LevelNextPrefix = "Module73LevelNext";
// Joins Module65's two first values of the map event.
inline constexpr const char* kMapOverlayValueSeparator = "/";

}  // namespace features::names
