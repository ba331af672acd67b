// The ids, keys and names Module37 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module37
// The board feature (window, slot views, confirm popup).
inline constexpr int32_t kModule37StateCommand = 11400154;
inline constexpr const char* kModule37WindowName = "Module37Window";
inline constexpr const char* kModule37ProxyName = "Module37Proxy";
inline constexpr const char* kModule37MediatorName = "Module37Mediator";
inline constexpr const char* kModule37BundleName = "module37";
inline constexpr const char* kModule37BundleFolder = "ui";
inline constexpr const char* kModule37PrizeCellPrefix = "PrizeCell";
inline constexpr const char* kModule37SlotPrefix = "Slot";
inline constexpr const char* kModule37ContainerName = "PrizeRow";
inline constexpr const char* kModule37BoardName = "Board";
inline constexpr const char* kModule37ActionName1 = "ActionDraw";
inline constexpr const char* kModule37ActionName2 = "ActionDrawAll";
inline constexpr const char* kModule37ActionName3 = "ActionClaim";
inline constexpr const char* kModule37CloseName = "CloseButton";
inline constexpr const char* kModule37PanelAName = "PanelA";
inline constexpr const char* kModule37PanelBName = "PanelB";
inline constexpr const char* kModule37BoardFrameName = "BoardFrame";
inline constexpr const char* kModule37AmountFrameName = "AmountFrame";
inline constexpr const char* kModule37AmountIconName = "AmountIcon";
inline constexpr const char* kModule37ActionIconName = "ActionIcon";
inline constexpr const char* kModule37EffectName = "SlotEffect";
inline constexpr const char* kModule37FirstCounterName = "FirstCounter";
inline constexpr const char* kModule37SecondCounterName = "SecondCounter";
inline constexpr const char* kModule37HighlightName = "Highlight";
inline constexpr const char* kModule37PopupName = "Module37ConfirmPopup";
inline constexpr const char* kModule37PopupBackName = "PopupBack";
inline constexpr const char* kModule37PopupDimName = "PopupDim";
inline constexpr const char* kModule37PopupCheckBoxName = "PopupCheckBox";
inline constexpr const char* kModule37ActionTipKey = "module37.action_tip";
inline constexpr const char* kModule37DrawTipKey = "module37.draw_tip";
inline constexpr const char* kModule37EffectBundle = "module37_effect";
// Sprites (the development skin's).
inline constexpr const char* kModule37PanelSprite = "dev_menu_bg";
inline constexpr const char* kModule37AmountSprite = "dev_bar_bg";
inline constexpr const char* kModule37HeaderSprite = "dev_title_bar";
inline constexpr const char* kModule37TitleSprite = "module37_title";
inline constexpr const char* kModule37OrnamentSprite = "module37_ornament";
// The captions of the two left panels: the prizes' and the log's.
inline constexpr const char* kModule37CaptionSpriteA = "module37_caption_prizes";
inline constexpr const char* kModule37CaptionSpriteB = "module37_caption_log";
// The close button's sprite (of the shared atlases).
inline constexpr const char* kModule37CloseSprite = "dev_close";
inline constexpr const char* kModule37FrameSprite = "dev_window_frame";
inline constexpr const char* kModule37ButtonSprite = "dev_button_normal";
inline constexpr const char* kModule37BadgeSprite = "module37_badge";
inline constexpr const char* kModule37HighlightSprite = "module37_highlight";
inline constexpr const char* kModule37CellFrameSprite = "dev_list_row";
inline constexpr const char* kModule37CombinedPrizeIcon = "dev_kind_1";
inline constexpr const char* kModule37DimSprite = "dev_backdrop";
// Fixed parts of the window's texts.
inline constexpr const char* kModule37ProgressPrefix = "进度：";
inline constexpr const char* kModule37ProgressMiddle = "/";
inline constexpr const char* kModule37ProgressSuffix = "";
inline constexpr const char* kModule37DateSeparator = "-";
inline constexpr const char* kModule37PeriodSeparator = " ~ ";
inline constexpr const char* kModule37PrizeSeparator = "\n";
inline constexpr const char* kModule37HelpPrefix = "【";
inline constexpr const char* kModule37HelpSuffix = "】";
inline constexpr const char* kModule37CounterPrefixA = "次数 ";
inline constexpr const char* kModule37CounterPrefixB = "数量 ";
inline constexpr const char* kModule37CounterSuffix = "";
inline constexpr const char* kModule37PrizePartSuffix = "个";
inline constexpr const char* kModule37CheckBoxTarget = "module37.check_box_target";
// Texts.
inline constexpr const char* kModule37TextPeriod = "module37.period";
inline constexpr const char* kModule37TextCountdown = "module37.countdown";
inline constexpr const char* kModule37TextHelp = "module37.help";
inline constexpr const char* kModule37TextThousands = "module37.thousands";
inline constexpr const char* kModule37TextCheckBox = "module37.check_box";

}  // namespace features::names
