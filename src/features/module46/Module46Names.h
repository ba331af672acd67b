// The ids, keys and names Module46 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

#include "features/names/FeatureNames.h"

namespace features::names {

// ---------------------------------------------------------------- Module46
inline constexpr const char* kModule46ProxyName = "Module46Proxy";
// The window's registry name: features/names/FeatureNames.h (the guide closes it).
// The command requests by notification, and the replies without payload.
inline constexpr int32_t kModule46Request01 = 10101001;
inline constexpr int32_t kModule46Request02 = 10101002;
inline constexpr int32_t kModule46Request04 = 10101004;
inline constexpr int32_t kModule46Request05 = 10101005;
inline constexpr int32_t kModule46Request06 = 10101006;
inline constexpr int32_t kModule46Request07 = 10101007;
inline constexpr int32_t kModule46CloseReplyId = 10101008;
inline constexpr int32_t kModule46CooldownReplyId = 10101009;
inline constexpr int32_t kModule46ReopenReplyId = 10101010;
// The player records' model prefix and kind text.
inline constexpr const char* kModule46ModelPrefix = "role_";
inline constexpr const char* kModule46PlayerKind = "player";
// The outcome sounds.
inline constexpr const char* kModule46OutcomeSoundA = "module46_win";
inline constexpr const char* kModule46OutcomeSoundB = "module46_lose";
// The counter board: its object, sprites, label texts and text keys.
inline constexpr const char* kModule46BoardName = "Module46CounterBoard";
inline constexpr const char* kModule46BoardSprite = "dev_dialog_frame";
inline constexpr const char* kModule46BoardLeftIcon = "dev_icon_gold";
inline constexpr const char* kModule46BoardRightIcon = "dev_icon_gem";
inline constexpr const char* kModule46BoardInitialA = "0";
inline constexpr const char* kModule46BoardInitialB = "0";
inline constexpr const char* kModule46TextBoardCountdown = "module46.board_countdown";
inline constexpr const char* kModule46TextBoardThird = "module46.board_third";
// The window: its mediator, grid, pictures and sprites, popup keys and texts.
inline constexpr const char* kModule46MediatorName = "Module46Mediator";
inline constexpr const char* kModule46GridName = "Module46Players";
// The window's two action buttons.
inline constexpr const char* kModule46ActionButtonName = "Module46Action";
inline constexpr const char* kModule46RequestButtonName = "Module46Request";
// The list cell's labels and its action button.
inline constexpr const char* kModule46CellNumberName = "NumberLabel";
inline constexpr const char* kModule46CellNameName = "NameLabel";
inline constexpr const char* kModule46CellValueName = "ValueLabel";
inline constexpr const char* kModule46CellActionName = "ActionButton";
inline constexpr const char* kModule46BackgroundPicture = "module46_background";
inline constexpr const char* kModule46PortraitPattern = "module46_portrait_{0}";
inline constexpr const char* kModule46ShadeSprite = "dev_backdrop";
inline constexpr const char* kModule46BarSprite = "dev_bar_bg";
inline constexpr const char* kModule46IconSprite = "dev_icon_gold";
inline constexpr const char* kModule46BadgeSprite = "module46_badge";
inline constexpr const char* kModule46TickerMethod = "ShowNextMessage";
inline constexpr const char* kModule46ValueKey = "module46.value";
inline constexpr const char* kModule46ConfirmKey = "module46.confirm";
inline constexpr const char* kModule46LineSeparator = "\n";
inline constexpr const char* kModule46RefreshPrefix = "";
inline constexpr const char* kModule46RefreshSuffix = "";
inline constexpr const char* kModule46TextFormatA = "module46.format_a";
inline constexpr const char* kModule46TextFormatB = "module46.format_b";
inline constexpr const char* kModule46TextFormatC = "module46.format_c";
inline constexpr const char* kModule46TextFormatD = "module46.format_d";
inline constexpr const char* kModule46TextRefresh = "module46.refresh";
// The two countdowns as the per-second tick shows them.
inline constexpr const char* kModule46TextFormatF = "module46.format_f";
inline constexpr const char* kModule46TextCountdown = "module46.countdown";
inline constexpr const char* kModule46TextEventA = "module46.event_a";
inline constexpr const char* kModule46TextEventB = "module46.event_b";
inline constexpr const char* kModule46TextEntry1 = "module46.entry1";
inline constexpr const char* kModule46TextEntry2 = "module46.entry2";
inline constexpr const char* kModule46TextEntry3 = "module46.entry3";
inline constexpr const char* kModule46TextEntry4 = "module46.entry4";
inline constexpr const char* kModule46TextEntry5 = "module46.entry5";
inline constexpr const char* kModule46TextEntry6 = "module46.entry6";
inline constexpr const char* kModule46TextEntry7 = "module46.entry7";
inline constexpr const char* kModule46TextEntry8 = "module46.entry8";
inline constexpr const char* kModule46TextValue = "module46.value_text";
inline constexpr const char* kModule46TextConfirm = "module46.confirm_text";
// The popups' first and second button texts (the check box caption and the title).
inline constexpr const char* kModule46TextButton1 = "module46.button_1";
inline constexpr const char* kModule46TextButton2 = "module46.button_2";
inline constexpr const char* kModule46TextAction = "module46.action";
inline constexpr const char* kModule46TextRequest02 = "module46.request02";
inline constexpr const char* kModule46TextCellAction = "module46.cell_action";
inline constexpr const char* kModule46HelpKey = "module46";
inline constexpr const char* kModule46TextHelp = "module46.help";
inline constexpr const char* kModule46TextNotEnough = "module46.not_enough";
inline constexpr const char* kModule46ModelName = "role_1";
inline constexpr const char* kModule46ModelFolder = "model";
inline constexpr const char* kModule46FrameIcon = "dev_icon_gem";
inline constexpr const char* kModule46DefaultLabel = "";
inline constexpr const char* kModule46Placeholder = "--";
inline constexpr const char* kModule46SelectionSprite = "dev_button_selected";
inline constexpr const char* kModule46PopupCellName = "Module46Cell0";
inline constexpr const char* kModule46StartSound = "fx_alert";
inline constexpr const char* kModule46ResultSplashName = "Module46ViewA";
inline constexpr const char* kModule46StartSplashName = "Module46ViewB";
inline constexpr const char* kModule46SplashFrame = "icon_1001";
inline constexpr const char* kModule46SplashFlaggedFirst = "icon_1002";
inline constexpr const char* kModule46SplashFlaggedSecond = "icon_1003";
inline constexpr const char* kModule46SplashPlainFirst = "icon_1004";
inline constexpr const char* kModule46SplashPlainSecond = "icon_1003";
inline constexpr const char* kModule46SplashStartFirst = "icon_1002";
inline constexpr const char* kModule46SplashStartSecond = "icon_1004";
inline constexpr const char* kModule46ResultPanelName = "Module46ViewC";
// The result panel's pictures, from the module's own bundle.
inline constexpr const char* kModule46PictureBundle = "module46_art";
inline constexpr const char* kModule46PictureFolder = "ui";
inline constexpr const char* kModule46PanelFlagged = "result_won";
inline constexpr const char* kModule46PanelPlain = "result_lost";
inline constexpr const char* kModule46RowLeftIcon = "value_gold";
inline constexpr const char* kModule46RowRightIcon = "value_gem";
inline constexpr const char* kModule46ItemIcon = "item_chest";
inline constexpr const char* kModule46ItemFlaggedIcon = "item_badge";
inline constexpr const char* kModule46ItemPlainIcon = "item_chest_plain";
inline constexpr const char* kModule46ItemSecondIcon = "item_gem";
inline constexpr const char* kModule46ItemButton = "item_button";
inline constexpr const char* kModule46DigitsA = "num_yellow_";
inline constexpr const char* kModule46DigitsB = "num_yellow_";
inline constexpr const char* kModule46NumberPrefix = "x";
inline constexpr const char* kModule46NumberSuffix = "";
inline constexpr const char* kModule46TextMapWon = "module46.map_won";
inline constexpr const char* kModule46TextMapLost = "module46.map_lost";

}  // namespace features::names
