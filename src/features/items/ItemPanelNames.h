// The names the item detail window's model and preview panels chose: the
// object names of their widgets, their fixed texts, the item
// configuration's keys of the model item (its model and its extra text),
// the model folder, the three models placed their own way, the animator
// parameter and the preview's character settings. One constant a line, in
// the two forms the development server and tools/devdata read (inline
// constexpr const char* kName = "text"; and inline constexpr int32_t kName =
// 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- both panels
// The frame behind the content: a light one, under the dark text.
inline constexpr const char* kItemPanelFrameSprite = "dev_panel";
inline constexpr const char* kItemPanelTitleBarName = "TitleBar";
inline constexpr const char* kItemPanelFrameName = "Frame";
inline constexpr const char* kItemPanelTitleName = "TitleLabel";
inline constexpr const char* kItemPanelLevelName = "LevelLabel";
inline constexpr const char* kItemPanelStateName = "StateLabel";
inline constexpr const char* kItemPanelDescriptionName = "DescriptionLabel";
inline constexpr const char* kItemPanelStatsName = "StatsLabel";
inline constexpr const char* kItemPanelSourceName = "SourceLabel";
inline constexpr const char* kItemPanelIconName = "ItemIcon";
inline constexpr const char* kItemPanelPriceName = "PriceLabel";
inline constexpr const char* kItemPanelCurrencyName = "CurrencyIcon";
inline constexpr const char* kItemPanelSeparator1Name = "Separator1";
inline constexpr const char* kItemPanelSeparator2Name = "Separator2";
inline constexpr const char* kItemPanelSeparator3Name = "Separator3";
// The price label's first text: the caption and this suffix.
inline constexpr const char* kItemPanelPriceSuffix = " ";
inline constexpr const char* kItemPanelLineEnd = "\n";

// ---------------------------------------------------------------- the model item panel
// The item row's keys: the extra description text, and the model's asset
// name under the item's id followed by the suffix.
inline constexpr const char* kModelItemExtraTextKey = "extraText";
inline constexpr const char* kModelItemModelSuffix = ".modelAsset";
inline constexpr const char* kModelItemModelFolder = "model";
// The three models placed their own way: the first smaller, the second
// larger and higher, the third larger, turned to its back at a place of
// its own.
inline constexpr const char* kModelItemSmallModel = "item_pet_fox";
inline constexpr const char* kModelItemLargeModel = "item_mount_horse";
inline constexpr const char* kModelItemTurnedModel = "item_back_wings";
// A model of the usual placement (the development items).
inline constexpr const char* kModelItemPlainModel = "item_mount_pony";
inline constexpr const char* kModelItemAnimatorParameter = "State";
// Between the price's caption and its number: the room of the currency
// icon, which stands 55 units right of the label's left edge.
inline constexpr const char* kModelItemPriceArgument = "      ";

// ---------------------------------------------------------------- the preview item panel
inline constexpr const char* kPreviewItemStatSeparator = ": ";
// Between the price's caption and its number: the room of the currency
// icon, which stands 63 units right of the label's left edge.
inline constexpr const char* kPreviewItemPriceSeparator = "        ";
// The preview character: its model folder and the two display values.
inline constexpr const char* kPreviewItemModelFolder = "model";
inline constexpr int32_t kPreviewItemDisplayA = 100;
inline constexpr int32_t kPreviewItemDisplayB = 300;
// The call the held item's preview schedules once its model is ready, and
// its delay in milliseconds.
inline constexpr const char* kPreviewItemReadyMethod = "ShowHeldItem";
inline constexpr int32_t kPreviewItemReadyDelayMs = 200;

// ---------------------------------------------------------------- the stat item panel
// The stat list's first line, the separator between a stat's name and its
// value, and, between the price's caption and its number, the room of the
// currency icon.
inline constexpr const char* kStatItemStatsHeading = "属性\n";
inline constexpr const char* kStatItemStatSeparator = "：";
inline constexpr const char* kStatItemPriceArgument = "        ";
// The three lines of an extended item: each label's first text and its
// object name.
inline constexpr const char* kStatItemExtraLine1 = "ExtraLine1";
inline constexpr const char* kStatItemExtraLine2 = "ExtraLine2";
inline constexpr const char* kStatItemExtraLine3 = "ExtraLine3";

// ---------------------------------------------------------------- the pack panel
// The packs' contents: a configuration table whose rows are keyed by the
// pack's id followed by the contents suffix; a row is a list of entries
// whose item id, amount and state are read at "<i>" followed by each suffix.
inline constexpr const char* kPackContentsTable = "packcontents";
inline constexpr const char* kPackContentsSuffix = ".contents";
inline constexpr const char* kPackContentIdSuffix = ".id";
inline constexpr const char* kPackContentAmountSuffix = ".amount";
inline constexpr const char* kPackContentStateSuffix = ".state";
inline constexpr const char* kPackHeadingName = "ContentsHeading";
// Between the price's caption and its number: the room of the currency
// icon, which stands 55 units right of the label's left edge.
inline constexpr const char* kPackPriceArgument = "      ";

}  // namespace features::names
