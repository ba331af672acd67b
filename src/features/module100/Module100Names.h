// The ids, keys and names Module100 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module100
inline constexpr const char* kModule100WindowName = "Module100Window";
inline constexpr const char* kModule100ProxyName = "Module100Proxy";
inline constexpr const char* kModule100MediatorName = "Module100Mediator";
inline constexpr const char* kModule100ShortcutBarName = "Module100Shortcut";
inline constexpr int32_t kModule100InfoCommand = 11401901;
// The reply the proxy listens to without reading it.
inline constexpr int32_t kModule100PlainReplyId = 11401902;
inline constexpr const char* kModule100RequestInfoNote = "Module100RequestInfo";
inline constexpr const char* kModule100RequestActionNote = "Module100RequestAction";
inline constexpr const char* kModule100RequestChoiceNote = "Module100RequestChoice";
inline constexpr const char* kModule100InfoUpdatedNote = "Module100InfoUpdated";
inline constexpr const char* kModule100EntryUpdatedNote = "Module100EntryUpdated";
// Sent by Module103's paired-value reply for the own character.
inline constexpr const char* kModule100StageChangedNote = "module103.pair_changed";
inline constexpr const char* kModule100StageKey = "stage";
inline constexpr const char* kModule100FlagKey = "flag";
inline constexpr const char* kModule100LevelBeforeKey = "levelBefore";
// The configuration table, its tab paths and the row's keys.
inline constexpr const char* kModule100Table = "module100";
inline constexpr const char* kModule100TabStageFormat = "tabs.{0}";
inline constexpr const char* kModule100RequirementKey = "requirements";
inline constexpr const char* kModule100RequirementPath = "0";
inline constexpr const char* kModule100LevelMarksKey = "marks";
inline constexpr const char* kModule100NameKey = "nameKey";
inline constexpr const char* kModule100TitleKey = "title";
inline constexpr const char* kModule100StatsKey = "stats";
inline constexpr const char* kModule100SecondStatKey = "second";
inline constexpr const char* kModule100CostsKey = "costs";
inline constexpr const char* kModule100DescriptionKey = "description";
inline constexpr const char* kModule100RequirementNameKey = "requirementKey";
inline constexpr const char* kModule100RequirementValueKey = "requirementValue";
inline constexpr const char* kModule100RewardsKey = "rewards";
inline constexpr const char* kModule100ThresholdsKey = "thresholds";
inline constexpr const char* kModule100LevelsKey = "levels";
inline constexpr const char* kModule100LevelFirstKey = "a";
inline constexpr const char* kModule100LevelSecondKey = "b";
inline constexpr const char* kModule100LevelTextKey = "text";
inline constexpr const char* kModule100LevelMaxKey = "max";
inline constexpr const char* kModule100BeginItemPath = "0.item";
inline constexpr const char* kModule100BeginCountPath = "0.count";
inline constexpr const char* kModule100ItemSuffix = ".item";
inline constexpr const char* kModule100CountSuffix = ".count";
inline constexpr const char* kModule100AmountSuffix = ".amount";
inline constexpr const char* kModule100DisplayNameSuffix = ".name";
inline constexpr const char* kModule100RequiredNameSuffix = ".name";
// Bundles, folders and assets.
inline constexpr const char* kModule100PreviewAsset = "module100stage";
inline constexpr const char* kModule100PreviewFolder = "model";
inline constexpr const char* kModule100EffectFolder = "effect";
inline constexpr const char* kModule100SecondEffectFolder = "effect";
inline constexpr const char* kModule100StageEffect = "2001";
inline constexpr const char* kModule100HintEffect = "2002";
inline constexpr const char* kModule100HintObject = "Module100Hint";
inline constexpr const char* kModule100Effect1 = "9001";
inline constexpr const char* kModule100Effect2 = "301";
inline constexpr const char* kModule100Effect3 = "302";
inline constexpr const char* kModule100Effect4 = "1001";
inline constexpr const char* kModule100Effect5 = "1002";
inline constexpr const char* kModule100PictureBundle = "module100";
inline constexpr const char* kModule100SecondPictureBundle = "module100b";
inline constexpr const char* kModule100PictureFolder = "ui";
inline constexpr const char* kModule100IconsBundle = "module100icons";
inline constexpr const char* kModule100PictureName = "stage";
// The three arcs of the ring round the stage picture (right, bottom, left).
inline constexpr const char* kModule100SegmentPicture1 = "segment_right";
inline constexpr const char* kModule100SegmentPicture2 = "segment_bottom";
inline constexpr const char* kModule100SegmentPicture3 = "segment_left";
// The progress bar's style (drawn with the shared bar sprites).
inline constexpr const char* kModule100ProgressStyle = "module100progress";
inline constexpr const char* kModule100MovedSceneName = "Stage";
// Effect 1's child whose component of this type goes at once.
inline constexpr const char* kModule100Effect1Child = "Module100Effect1Glow";
inline constexpr const char* kModule100Effect1Component = "MeshRenderer";
// The buttons' object names (the click cases), the tip and its text.
inline constexpr const char* kModule100BeginButton = "Module100Begin";
inline constexpr const char* kModule100AdvanceButton = "Module100Advance";
inline constexpr const char* kModule100WearButton = "Module100Wear";
inline constexpr const char* kModule100RemoveButton = "Module100Remove";
inline constexpr const char* kModule100TipKey = "Module100Tip";
inline constexpr const char* kModule100TextTip = "module100.tip";
inline constexpr const char* kModule100TextPurchaseNote = "module100.purchase_note";
inline constexpr const char* kModule100TextTitleSeparator = "module100.title_separator";
inline constexpr const char* kModule100TextStatSeparator = "module100.stat_separator";
inline constexpr const char* kModule100TextBarSeparator = "module100.bar_separator";
inline constexpr const char* kModule100TextCostPrefix1 = "module100.cost_prefix1";
inline constexpr const char* kModule100TextCostPrefix2 = "module100.cost_prefix2";
inline constexpr const char* kModule100TextCostPrefix3 = "module100.cost_prefix3";
inline constexpr const char* kModule100TextPurchasePrefix = "module100.purchase_prefix";
inline constexpr const char* kModule100TextPurchaseSuffix = "module100.purchase_suffix";
// The six pages' object names.
inline constexpr const char* kModule100Page0Name = "Module100Page0";
inline constexpr const char* kModule100Page1Name = "Module100Page1";
inline constexpr const char* kModule100Page2Name = "Module100Page2";
inline constexpr const char* kModule100Page3Name = "Module100Page3";
inline constexpr const char* kModule100Page4Name = "Module100Page4";
inline constexpr const char* kModule100Page5Name = "Module100Page5";
inline constexpr const char* kModule100StartViewName = "Module100StartView";
inline constexpr const char* kModule100ProgressViewName = "Module100ProgressView";
inline constexpr const char* kModule100CellPrefix = "Module100Cell";
inline constexpr const char* kModule100RowPrefix = "Module100Row";
inline constexpr const char* kModule100EffectName = "Module100Effect";
inline constexpr const char* kModule100PanelSprite = "dev_panel";
inline constexpr const char* kModule100StripSprite = "dev_header_strip";
inline constexpr const char* kModule100MarkSprite = "dev_check_on";
// Module78 (the character module): proxy, mediator, the notifications it
// handles and sends, its command requests, its three payload-less replies,
// the item request body keys, the level texts, the bonus percentages'
// configuration path, the experience rows, the window's and the equipment
// view's object and sprite names.
inline constexpr const char* kModule78BarSprite = "dev_bar_fill";
inline constexpr const char* kModule78ShortcutName = "Module78Shortcuts";
// Module98, the per-character level: the module name (window, table and
// bundle), its notifications, requests, payload-less reply ids, the
// table's keys and the window's sprites and object names.
inline constexpr const char* kModule98LevelIdKey = "levelId";
inline constexpr const char* kModule98LevelValueKey = "value";
inline constexpr const char* kModule98CellName = "Module98LevelCell";

}  // namespace features::names
