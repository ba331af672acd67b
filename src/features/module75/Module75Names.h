// The ids, keys and names Module75 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

#include "features/names/FeatureNames.h"

namespace features::names {

// ---------------------------------------------------------------- Module75 search, management, popup, picker
// The search page (index 4) and the list-1 management page (index 5): page
// names, object names, sprites, the text keys of their buttons and notices.
inline constexpr const char* kModule75SearchPageName = "Module75SearchPage";
inline constexpr const char* kModule75SearchHintName = "SearchEmptyHint";
inline constexpr const char* kModule75SearchTitleBarSprite = "dev_title_bar";
inline constexpr const char* kModule75SearchLeftTitleBarName = "SearchLeftTitleBar";
inline constexpr const char* kModule75SearchLeftFrameName = "SearchLeftFrame";
inline constexpr const char* kModule75SearchLeftTitleName = "SearchLeftTitle";
inline constexpr const char* kModule75SearchRightFrameName = "SearchRightFrame";
inline constexpr const char* kModule75SearchRightTitleBarName = "SearchRightTitleBar";
inline constexpr const char* kModule75SearchRightTitleName = "SearchRightTitle";
inline constexpr const char* kModule75SearchDetailCardName = "SearchDetailCard";
inline constexpr const char* kModule75PortraitFrameSprite = "dev_option";
inline constexpr const char* kModule75SearchPortraitFrameName = "SearchPortraitFrame";
inline constexpr const char* kModule75SearchPortraitName = "SearchPortrait";
inline constexpr const char* kModule75SearchNameName = "SearchName";
inline constexpr const char* kModule75SearchLevelName = "SearchLevel";
inline constexpr const char* kModule75SearchText2Name = "SearchText2";
inline constexpr const char* kModule75SearchInputName = "SearchInput";
inline constexpr const char* kModule75SearchAddSelectionName = "SearchAddSelection";
inline constexpr const char* kModule75SearchRefreshName = "SearchRefresh";
inline constexpr const char* kModule75SearchButtonName = "SearchButton";
inline constexpr const char* kModule75SearchAddName = "SearchAdd";
inline constexpr const char* kModule75SearchAddSelectionText = "module75.search.add_selection";
inline constexpr const char* kModule75SearchRefreshText = "module75.search.refresh";
inline constexpr const char* kModule75SearchButtonText = "module75.search.search";
inline constexpr const char* kModule75SearchAddText = "module75.search.add";
inline constexpr const char* kModule75SearchEmptyNameText = "module75.search.empty_name";
inline constexpr const char* kModule75SearchNoRecordText = "module75.search.no_record";
inline constexpr const char* kModule75ManagePageName = "Module75ManagePage";
inline constexpr const char* kModule75ManageRemoveInvertedName = "ManageRemoveInverted";
inline constexpr const char* kModule75ManageRemoveCheckedName = "ManageRemoveChecked";
inline constexpr const char* kModule75ManageRemoveAllName = "ManageRemoveAll";
inline constexpr const char* kModule75ManageMoveName = "ManageMoveToList3";
inline constexpr const char* kModule75ManageClearName = "ManageClearChecks";
inline constexpr const char* kModule75ManageRemoveInvertedText = "module75.manage.remove_inverted";
inline constexpr const char* kModule75ManageRemoveCheckedText = "module75.manage.remove_checked";
inline constexpr const char* kModule75ManageRemoveAllText = "module75.manage.remove_all";
inline constexpr const char* kModule75ManageMoveText = "module75.manage.move";
inline constexpr const char* kModule75ManageClearText = "module75.manage.clear";
inline constexpr const char* kModule75ManageNothingText = "module75.manage.nothing";
// The record popup: its frame, its nine buttons' object names and caption
// keys, the not-available notice.
inline constexpr const char* kModule75PopupFrameSprite = "dev_menu_bg";
inline constexpr const char* kModule75PopupChatName = "PopupChat";
inline constexpr const char* kModule75PopupModule97Name = "PopupModule97";
inline constexpr const char* kModule75PopupAddToList1Name = "PopupAddToList1";
inline constexpr const char* kModule75PopupRemoveFromList1Name = "PopupRemoveFromList1";
inline constexpr const char* kModule75PopupModule81Name = "PopupModule81";
inline constexpr const char* kModule75PopupModule79Name = "PopupModule79";
inline constexpr const char* kModule75PopupAddToList3Name = "PopupAddToList3";
inline constexpr const char* kModule75PopupRemoveFromList3Name = "PopupRemoveFromList3";
inline constexpr const char* kModule75PopupGoToName = "PopupGoTo";
inline constexpr const char* kModule75PopupChatText = "module75.popup.chat";
inline constexpr const char* kModule75PopupModule97Text = "module75.popup.module97";
inline constexpr const char* kModule75PopupAddToList1Text = "module75.popup.add_list1";
inline constexpr const char* kModule75PopupRemoveFromList1Text = "module75.popup.remove_list1";
inline constexpr const char* kModule75PopupModule81Text = "module75.popup.module81";
inline constexpr const char* kModule75PopupModule79Text = "module75.popup.module79";
inline constexpr const char* kModule75PopupAddToList3Text = "module75.popup.add_list3";
inline constexpr const char* kModule75PopupRemoveFromList3Text = "module75.popup.remove_list3";
inline constexpr const char* kModule75PopupGoToText = "module75.popup.go_to";
inline constexpr const char* kModule75PopupNotAvailableText = "module75.popup.not_available";
// The record picker: its registry name (the component registry's row), the
// picked notification, the default owner key, objects, sprites, texts.
inline constexpr const char* kModule75PickerWindowName = "Module75View";
inline constexpr const char* kModule75RecordPickedNote = "Module75RecordPicked";
inline constexpr const char* kModule75PickerDefaultOwner = "none";
inline constexpr const char* kModule75PickerFrameSprite = "dev_window_frame";
inline constexpr const char* kModule75PickerPanelSprite = "dev_panel";
inline constexpr const char* kModule75PickerPanelName = "PickerPanel";
inline constexpr const char* kModule75PickerListName = "PickerList";
inline constexpr const char* kModule75PickerCellSprite = "dev_list_row";
inline constexpr const char* kModule75PickerCellBackgroundName = "PickerCellBackground";
inline constexpr const char* kModule75PickerCellIconName = "PickerCellIcon";
inline constexpr const char* kModule75PickerCellNameName = "PickerCellName";
inline constexpr const char* kModule75PickerCellLevelName = "PickerCellLevel";
inline constexpr const char* kModule75PickerInitialText = "module75.picker.initial";
// The sample window.
inline constexpr const char* kModule75SampleListName = "SampleList";
inline constexpr const char* kModule75SamplePicture = "module75sample";
inline constexpr const char* kModule75SampleButtonImage = "module75sample_button";
inline constexpr const char* kModule75SampleButtonName = "SampleButton";
inline constexpr const char* kModule75SampleCaptionName = "SampleCaption";
inline constexpr const char* kModule75SampleInitialText = "module75.sample.initial";
inline constexpr const char* kModule75SampleCaptionText = "module75.sample.caption";

// ---------------------------------------------------------------- Module75
// Registry, proxy and mediator names; the notifications of its command, of
// its proxy and lists and of its list cells; the add-to-list body's keys.
inline constexpr const char* kModule75WindowName = "Module75Window";
inline constexpr const char* kModule75ProxyName = "Module75Proxy";
inline constexpr const char* kModule75MediatorName = "Module75Mediator";
inline constexpr const char* kModule75QueryList1Note = "Module75QueryList1";
inline constexpr const char* kModule75QueryList6Note = "Module75QueryList6";
inline constexpr const char* kModule75QueryList3Note = "Module75QueryList3";
inline constexpr const char* kModule75QueryList5Note = "Module75QueryList5";
inline constexpr const char* kModule75QueryStatusNote = "Module75QueryStatus";
inline constexpr const char* kModule75RemoveFromList1Note = "Module75RemoveFromList1";
inline constexpr const char* kModule75AddToListNote = "Module75AddToList";
inline constexpr const char* kModule75SearchByNameNote = "Module75SearchByName";
inline constexpr const char* kModule75RemoveFromList3Note = "Module75RemoveFromList3";
// Send0299 and Send0295 (the team answers and invitations) are shared
// names: features/names/FeatureNames.h.
inline constexpr const char* kModule75QueryTargetCostNote = "Module75QueryTargetCost";
inline constexpr const char* kModule75Send0880Note = "Module75Send0880";
inline constexpr const char* kModule75Send0880ZeroNote = "Module75Send0880Zero";
inline constexpr const char* kModule75Send0882Note = "Module75Send0882";
inline constexpr const char* kModule75List1ChangedNote = "Module75List1Changed";
inline constexpr const char* kModule75List3ChangedNote = "Module75List3Changed";
inline constexpr const char* kModule75List5ChangedNote = "Module75List5Changed";
inline constexpr const char* kModule75List6ChangedNote = "Module75List6Changed";
inline constexpr const char* kModule75List1ShrunkNote = "Module75List1Shrunk";
inline constexpr const char* kModule75List3ShrunkNote = "Module75List3Shrunk";
inline constexpr const char* kModule75ListSpareShrunkNote = "Module75ListSpareShrunk";
inline constexpr const char* kModule75SearchRefreshNote = "Module75SearchRefresh";
inline constexpr const char* kModule75RecordDetailNote = "Module75RecordDetail";
inline constexpr const char* kModule75RecordTappedNote = "Module75RecordTapped";
inline constexpr const char* kModule75StatusChangedNote = "Module75StatusChanged";
inline constexpr const char* kPlayerRecordArrivedNote = "PlayerRecordArrived";
inline constexpr const char* kPlayerListArrivedNote = "PlayerListArrived";
inline constexpr const char* kModule75IdsKey = "ids";
inline constexpr const char* kModule75KindKey = "kind";
// The status request, and the reply without a body that acknowledges a
// remove request.
inline constexpr int32_t kModule75StatusCommand = 10100154;
inline constexpr int32_t kModule75RemoveAckReplyId = 10107501;
// Notices and questions: ids already listed and the own id, the move into
// list 1, the suffix of the server's notice, the target action's texts and
// its shortfall tip.
inline constexpr int32_t kModule75AlreadyListedText = 107499;
inline constexpr int32_t kModule75OwnIdText = 107500;
inline constexpr const char* kModule75TextMoved = "module75.moved";
inline constexpr const char* kModule75TextNoticeSuffix = "module75.notice_suffix";
inline constexpr const char* kModule75TextTargetNone = "module75.target_none";
inline constexpr const char* kModule75TextTargetConfirm = "module75.target_confirm";
inline constexpr const char* kModule75TextShortfall = "module75.shortfall";
inline constexpr const char* kModule75TextShortfallUnit = "module75.shortfall_unit";
inline constexpr const char* kModule75TipTarget = "module75.target";
// The shared selection marker's sprite.
inline constexpr const char* kModule75MarkerSprite = "dev_button_selected";
// The window's parts: object names, the badge's sprite.
inline constexpr const char* kModule75ShortcutBarName = "Module75ShortcutBar";
inline constexpr const char* kModule75PopupName = "Module75RecordPopup";
inline constexpr const char* kModule75BadgeName = "Module75Badge";
inline constexpr const char* kModule75BadgeSprite = "dev_badge";
// The pages: their object names, the list and frame, the hint, page 0's
// status lines, buttons and badge, with their texts (the formats take {0},
// {1}).
inline constexpr const char* kModule75Page0Name = "Module75Page0";
inline constexpr const char* kModule75Page1Name = "Module75Page1";
inline constexpr const char* kModule75Page2Name = "Module75Page2";
inline constexpr const char* kModule75Page3Name = "Module75Page3";
inline constexpr const char* kModule75PageSpareName = "Module75PageSpare";
inline constexpr const char* kModule75ListName = "Module75List";
inline constexpr const char* kModule75FrameName = "Module75Frame";
inline constexpr const char* kModule75FrameSprite = "dev_panel";
inline constexpr const char* kModule75HintName = "Module75Hint";
inline constexpr const char* kModule75StatusLine1Name = "Module75Status1";
inline constexpr const char* kModule75StatusLine2Name = "Module75Status2";
inline constexpr const char* kModule75StatusLine3Name = "Module75Status3";
inline constexpr const char* kModule75StatusLine4Name = "Module75Status4";
inline constexpr const char* kModule75ButtonAName = "Module75ButtonA";
inline constexpr const char* kModule75ButtonBName = "Module75ButtonB";
inline constexpr const char* kModule75BadgeLabelName = "Module75BadgeLabel";
inline constexpr const char* kModule75BadgeIconName = "Module75BadgeIcon";
inline constexpr const char* kModule75TextStatus1 = "module75.status1";
inline constexpr const char* kModule75TextStatus2 = "module75.status2";
inline constexpr const char* kModule75TextStatus3 = "module75.status3";
inline constexpr const char* kModule75TextStatus4 = "module75.status4";
inline constexpr const char* kModule75TextButtonA = "module75.button_a";
inline constexpr const char* kModule75TextButtonB = "module75.button_b";
// The list cell: sprites (background, selected, portrait and its name
// pieces), the images of its icons (bundle, folder, names), object
// names, the value's first text, the callbacks' names, the place texts
// (the map table's name under "<map id>.name"), the distance texts and
// Module95's profile window.
inline constexpr const char* kModule75CellSprite = "dev_list_row";
inline constexpr const char* kModule75CellSelectedSprite = "dev_option";
inline constexpr const char* kModule75PortraitSprite = "dev_portrait_0";
inline constexpr const char* kModule75PortraitPrefix = "dev_portrait_";
inline constexpr const char* kModule75PortraitSuffix = "";
inline constexpr const char* kModule75ImageBundle = "module75";
inline constexpr const char* kModule75ImageFolder = "ui";
inline constexpr const char* kModule75HelpImage = "help";
inline constexpr const char* kModule75ProfileImage = "profile";
inline constexpr const char* kModule75ActionImage = "action";
inline constexpr const char* kModule75CellBackgroundName = "Module75CellBackground";
inline constexpr const char* kModule75PortraitName = "Module75Portrait";
inline constexpr const char* kModule75CellNameName = "Module75CellName";
inline constexpr const char* kModule75CellLevelName = "Module75CellLevel";
inline constexpr const char* kModule75CellInfoName = "Module75CellInfo";
inline constexpr const char* kModule75CellHelpName = "Module75CellHelp";
inline constexpr const char* kModule75CellValueName = "Module75CellValue";
inline constexpr const char* kModule75CellProfileName = "Module75CellProfile";
inline constexpr const char* kModule75CellActionName = "Module75CellAction";
inline constexpr const char* kModule75CheckBoxName = "Module75CheckBox";
inline constexpr const char* kModule75ValuePlaceholder = "0";
inline constexpr const char* kModule75HelpMethod = "ShowHelp";
inline constexpr const char* kModule75ProfileMethod = "OnProfileButton";
inline constexpr const char* kModule75PlaceTable = "map";
inline constexpr const char* kModule75PlaceSuffix = ".name";
inline constexpr const char* kModule75TextPlacePrefix = "module75.place_prefix";
inline constexpr const char* kModule75TextNear = "module75.near";
inline constexpr const char* kModule75TextDistance = "module75.distance";

}  // namespace features::names
