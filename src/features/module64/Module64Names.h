// The ids, keys and names Module64 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module64
inline constexpr const char* kModule64WindowName = "Module64Window";
inline constexpr const char* kModule64SecondWindowName = "Module64SecondWindow";
inline constexpr const char* kModule64ProxyName = "Module64Proxy";
inline constexpr const char* kModule64MediatorName = "Module64Mediator";
inline constexpr const char* kModule64RerollNote = "Module64Reroll";
inline constexpr const char* kModule64ApplyNote = "Module64Apply";
inline constexpr const char* kModule64ItemInfoNote = "Module64ItemInfo";
inline constexpr const char* kModule64RerollResultNote = "Module64RerollResult";
inline constexpr const char* kModule64ApplyResultNote = "Module64ApplyResult";
inline constexpr const char* kModule64LocksChangedNote = "Module64LocksChanged";
// Its node in Module62's table and the keys under it (the cost row is the
// format with the item's grade above the minimum).
inline constexpr const char* kModule64ConfigNode = "module64";
inline constexpr const char* kModule64MinLevelKey = "minLevel";
inline constexpr const char* kModule64ProgressMaxKey = "progressMax";
inline constexpr const char* kModule64CostRowFormat = "cost{0}";
inline constexpr const char* kModule64ItemIdKey = "id";
inline constexpr const char* kModule64ItemCountKey = "count";
inline constexpr const char* kModule64LockItemIdKey = "lockItem";
inline constexpr const char* kModule64HelpTextKey = "help";
// Texts.
inline constexpr const char* kModule64TextItemTooLow = "module64.too_low";
inline constexpr const char* kModule64TextButtonInitial = "module64.button";
inline constexpr const char* kModule64TextApplyButton = "module64.apply";
inline constexpr const char* kModule64TextSecondButton = "module64.second";
inline constexpr const char* kModule64TextCloseButton = "module64.close";
inline constexpr const char* kModule64TextLockLimit = "module64.lock_limit";
inline constexpr const char* kModule64TextRerollConfirm = "module64.reroll_confirm";
inline constexpr const char* kModule64TextBuyMissingFormat = "module64.buy_missing";
inline constexpr const char* kModule64TextBuyMissingButton = "module64.buy_missing_button";
inline constexpr const char* kModule64TextSecondProgressFull = "module64.progress_full";
inline constexpr const char* kModule64TextChooseSet = "module64.choose_set";
inline constexpr const char* kModule64TextAutoBuy = "module64.auto_buy";
inline constexpr const char* kModule64SepRatio = "module64.sep_ratio";
inline constexpr const char* kModule64SepRowValue = "module64.sep_row_value";
inline constexpr const char* kModule64SepCostItem = "module64.sep_cost_item";
inline constexpr const char* kModule64SepStatName = "module64.sep_stat_name";
inline constexpr const char* kModule64SepStatLine = "module64.sep_stat_line";
inline constexpr const char* kModule64SepJoin = "module64.sep_join";
// The remembered answers of the buy-missing tips.
inline constexpr const char* kModule64TipAutoBuy = "tipModule64AutoBuy";
inline constexpr const char* kModule64TipSecondAutoBuy = "tipModule64SecondAutoBuy";
inline constexpr const char* kModule64SetsGroup = "grpModule64Sets";
// Sprites, the shared atlas released on close and the progress effect.
inline constexpr const char* kModule64WindowBackSprite = "dev_window_frame";
inline constexpr const char* kModule64MarkSprite = "dev_badge";
inline constexpr const char* kModule64LockSprite = "dev_check_off";
inline constexpr const char* kModule64LockFrameSprite = "dev_check_on";
inline constexpr const char* kModule64RowBarSprite = "dev_bar_bg";
inline constexpr const char* kModule64ResultBackSprite = "dev_panel";
inline constexpr const char* kModule64CellSelectedSprite = "dev_button_selected";
inline constexpr const char* kModule64CellMarkerSprite = "dev_menu_bg";
inline constexpr const char* kModule64Atlas = "itemfeature";
inline constexpr const char* kModule64AtlasFolder = "ui/atlas";
inline constexpr const char* kModule64ProgressEffect = "module64progress";
// The progress bars' skin style (its back and fill pictures).
inline constexpr const char* kModule64ProgressStyle = "module64progressBar";
inline constexpr const char* kModule64EffectFolder = "effect";
// Object names.
inline constexpr const char* kModule64TipMaterialsName = "objTipMaterials";
inline constexpr const char* kModule64TipHelpName = "objTipHelp";
inline constexpr const char* kModule64LockCellName = "objLockCell";
inline constexpr const char* kModule64LineBarName = "objLineBar";
inline constexpr const char* kModule64ColumnPanelName = "objColumnPanel";
inline constexpr const char* kModule64ColumnHeaderName = "objColumnHeader";
inline constexpr const char* kModule64InfoLabelName = "objInfoLabel";
inline constexpr const char* kModule64LineToggleName = "objLineToggle";
inline constexpr const char* kModule64LineValueName = "objLineValue";

}  // namespace features::names
