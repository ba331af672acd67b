// The ids, keys and names Module36 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module36
// The run feature (main window, result popup, store and group windows). The
// fifty-run result arrives under a message id of its own carrying Msg0203.
inline constexpr int32_t kModule36RunFiftyReplyId = 11400915;
inline constexpr int32_t kModule36StateCommand = 11400902;
inline constexpr int32_t kModule36RunOneCommand = 11400903;
inline constexpr int32_t kModule36RunTenCommand = 11400904;
inline constexpr int32_t kModule36RunFiftyCommand = 11400905;
inline constexpr int32_t kModule36PopupClosedCommand = 11400906;
inline constexpr int32_t kModule36WindowClosedCommand = 11400907;
inline constexpr int32_t kModule36OnOpenCommand = 11400908;
inline constexpr int32_t kModule36StorageCommand = 11400909;
inline constexpr int32_t kModule36RunOneAltCommand = 11400913;
inline constexpr const char* kModule36WindowName = "Module36Window";
inline constexpr const char* kModule36StoreWindowName = "Module36SecondWindow";
inline constexpr const char* kModule36GroupWindowName = "Module36ThirdWindow";
inline constexpr const char* kModule36ProxyName = "Module36Proxy";
inline constexpr const char* kModule36MediatorName = "Module36Mediator";
inline constexpr const char* kModule36PopupObject = "Module36ResultPopup";
inline constexpr const char* kModule36PopupGridName = "Module36ResultGrid";
inline constexpr const char* kModule36ResultCellPrefix = "ResultCell";
inline constexpr const char* kModule36OfferCellPrefix = "OfferCell";
inline constexpr const char* kModule36OfferContainerA = "OfferGroupA";
inline constexpr const char* kModule36OfferContainerB = "OfferGroupB";
inline constexpr const char* kModule36RunName1 = "RunOne";
inline constexpr const char* kModule36RunName2 = "RunTen";
inline constexpr const char* kModule36RunName3 = "RunFifty";
inline constexpr const char* kModule36LogLabelName = "RecordLog";
inline constexpr const char* kModule36HintLabelName = "Hint";
inline constexpr const char* kModule36CloseName = "CloseButton";
inline constexpr const char* kModule36CostGroupName = "CostGroup";
inline constexpr const char* kModule36TitleLabelName = "ResultTitle";
// The configuration table (also the module's bundle name) and its paths.
inline constexpr const char* kModule36ConfigTable = "module36";
inline constexpr const char* kModule36BundleFolder = "ui";
// The run buttons' frame atlas (an atlas bundle of the icon cells' folder):
// the frame of the ten- and fifty-run buttons and its pressed look.
inline constexpr const char* kModule36FrameBundle = "module36frame";
inline constexpr const char* kModule36RunFrameSprite = "module36_run_frame";
inline constexpr const char* kModule36RunFramePressedSprite = "module36_run_frame_pressed";
// The one-run button's style (a skin of the development skin) and the
// close button's sprite (of the shared atlases).
inline constexpr const char* kModule36RunButtonSkin = "button";
inline constexpr const char* kModule36CloseSprite = "dev_close";
inline constexpr const char* kModule36OfferPathA = "offer.first";
inline constexpr const char* kModule36OfferPathB = "offer.second";
// The item whose count the owned-amount label shows.
inline constexpr const char* kModule36OwnedItemId = "200003";
// The main window's own art (a bundle of the folder): the main picture,
// the two picture buttons and the badge, the frames and side pieces, the
// run buttons' pictures and the offer strip's frames and pictures (the
// prefix and the list index).
inline constexpr const char* kModule36ArtBundle = "module36_art";
inline constexpr const char* kModule36ArtMain = "module36_main";
inline constexpr const char* kModule36ArtGroup = "module36_group";
inline constexpr const char* kModule36ArtStore = "module36_store";
// The object names of the two picture buttons (group window, store window).
inline constexpr const char* kModule36GroupButtonName = "Module36GroupButton";
inline constexpr const char* kModule36StoreButtonName = "Module36StoreButton";
inline constexpr const char* kModule36ArtBadge = "module36_badge";
inline constexpr const char* kModule36ArtLabelBack = "module36_label_back";
inline constexpr const char* kModule36ArtCentre = "module36_centre_picture";
inline constexpr const char* kModule36ArtCentreFrame = "module36_centre_frame";
inline constexpr const char* kModule36ArtBar = "module36_bar";
inline constexpr const char* kModule36ArtSide = "module36_side";
inline constexpr const char* kModule36ArtTitle = "module36_title";
inline constexpr const char* kModule36ArtPanel = "module36_panel";
inline constexpr const char* kModule36ArtCaption = "module36_caption";
inline constexpr const char* kModule36ArtRun = "module36_run";
inline constexpr const char* kModule36ArtCellFrame = "module36_cell_frame";
inline constexpr const char* kModule36ArtOfferFrame = "module36_offer_frame";
inline constexpr const char* kModule36ArtOfferPrefix = "module36_offer";
// Object names of the run buttons' amount labels and currency icons (a
// prefix and the button's index), of the owned amounts and of their icon.
inline constexpr const char* kModule36AmountLabelPrefix = "RunAmount";
inline constexpr const char* kModule36RunIconPrefix = "RunCurrency";
inline constexpr const char* kModule36OwnedLabelPrefix = "OwnedAmount";
inline constexpr const char* kModule36OwnedIconName = "OwnedCurrency";
// The result popup's cost bars and cost icon.
inline constexpr const char* kModule36ArtCostBar = "module36_cost_bar";
inline constexpr const char* kModule36ArtCostIcon = "module36_cost_icon";
// Sprites (the development skin's) and effects.
inline constexpr const char* kModule36ButtonSprite = "dev_button_normal";
inline constexpr const char* kModule36DimSprite = "dev_backdrop";
inline constexpr const char* kModule36EffectFolder = "effect";
inline constexpr const char* kModule36CentreEffect = "module36_centre";
inline constexpr const char* kModule36IntroEffectA = "module36_intro_a";
inline constexpr const char* kModule36IntroEffectB = "module36_intro_b";
inline constexpr const char* kModule36IntroEffectC = "module36_intro_c";
inline constexpr const char* kModule36FlightEffect = "module36_flight";
// Record lines: the item configuration's quality and name paths, the line
// format's fixed parts and the line end.
inline constexpr const char* kRecordQualityPath = ".quality";
inline constexpr const char* kRecordNamePath = ".name";
inline constexpr const char* kRecordPrefix = "[url={0}:{1}]";
inline constexpr const char* kRecordSuffixA = "[{4}]{5}[-]";
inline constexpr const char* kRecordSuffixB = "[{5}]{6}x{4}[-]";
inline constexpr const char* kRecordTextC1 = "{1}获得了";
inline constexpr const char* kRecordTextC2 = "个[{5}]{6}[-]\n";
inline constexpr const char* kRecordLineEnd = "\n";
// Texts.
inline constexpr const char* kModule36TextTitleSeparator = "module36.title_separator";
inline constexpr const char* kModule36TextAmountPlaceholder = "module36.amount_placeholder";
// The store window (grid beside the bag) and the group window.
inline constexpr const char* kModule36StoreMediatorName = "Module36SecondMediator";
inline constexpr const char* kModule36StoreGridObjectName = "StoreGrid";
inline constexpr const char* kModule36BagPanelName = "BagPanel";
inline constexpr const char* kModule36StorePanelName = "StoreBackPanel";
inline constexpr const char* kModule36StoreGridName = "StorePages";
inline constexpr const char* kModule36ArrangeButtonName = "ArrangeButton";
inline constexpr const char* kModule36StoreBackgroundSprite = "dev_window_frame";
inline constexpr const char* kModule36StoreFooterSprite = "dev_title_bar";
inline constexpr const char* kModule36TextMarkedNotice = "module36.marked";
inline constexpr const char* kModule36GroupKeyA = "group.first";
inline constexpr const char* kModule36GroupKeyB = "group.second";
inline constexpr const char* kModule36GroupKeyC = "group.third";
inline constexpr const char* kModule36GroupGridName = "GroupList";
inline constexpr const char* kModule36GroupBackground = "dev_window_frame";
inline constexpr const char* kModule36GroupHeaderSprite = "dev_title_bar";
inline constexpr const char* kModule36GroupFrameSprite = "dev_panel";
inline constexpr const char* kModule36GroupCaptionSprite = "dev_header_strip";
inline constexpr const char* kModule36GroupCaptionLine = "dev_bar_bg";
// A block's background: a plain picture without slicing borders, so that
// pivoting it to its top edge moves it by half its own small height only.
inline constexpr const char* kModule36GroupBlockSprite = "module36_group_block";
inline constexpr const char* kModule36GroupBlockName = "BlockBackground";
inline constexpr const char* kModule36GroupTitleName = "BlockTitle";
inline constexpr const char* kModule36GroupCellPrefixA = "GroupItemA";
inline constexpr const char* kModule36GroupCellPrefixB = "GroupItemB";

}  // namespace features::names
