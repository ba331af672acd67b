// The ids, keys and names Module84 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module84 (the stage advancement)
inline constexpr const char* kModule84ProxyName = "Module84Proxy";
inline constexpr const char* kModule84MediatorName = "Module84Mediator";
inline constexpr const char* kModule84WindowName = "Module84Window";
inline constexpr const char* kModule84RewardWindowName = "Module84SecondWindow";
inline constexpr const char* kModule84PreviewObjectName = "Module84PreviewWindow";
// The two body-less requests: the info and the reward claim.
inline constexpr int32_t kModule84InfoCommand = 11401707;
inline constexpr int32_t kModule84RewardCommand = 11401710;
// The keys of the advance and stage-choice request tables.
inline constexpr const char* kModule84EntryIdKey = "entryId";
inline constexpr const char* kModule84UseCurrencyKey = "useCurrency";
inline constexpr const char* kModule84ApplyFlagKey = "apply";
inline constexpr const char* kModule84StageKey = "stage";
// The configuration table and its paths.
inline constexpr const char* kModule84TableName = "module84";
inline constexpr const char* kModule84ModelKeySuffix = ".model";
inline constexpr const char* kModule84PositionKeySuffix = ".position";
inline constexpr const char* kModule84NameSuffix = ".name";
inline constexpr const char* kModule84DescriptionSuffix = ".description";
inline constexpr const char* kModule84StatPrefix = "stat.";
inline constexpr const char* kModule84DotSeparator = ".";
inline constexpr const char* kModule84LevelPrefix = "level.";
inline constexpr const char* kModule84ItemCountSuffix = ".items";
inline constexpr const char* kModule84CoinSuffix = ".coins";
inline constexpr const char* kModule84BonusNode = "bonus";
inline constexpr const char* kModule84MaxLevelKey = "maxLevel";
inline constexpr const char* kModule84MinTierKey = "minTier";
inline constexpr const char* kModule84RewardOffsetKey = "rewardOffset";
inline constexpr const char* kModule84RewardRowPrefix = "reward.";
inline constexpr const char* kModule84RewardCountSuffix = ".count";
inline constexpr const char* kModule84RewardNeedSuffix = ".need";
inline constexpr const char* kModule84OffsetPrefixA = "offsetA";
inline constexpr const char* kModule84OffsetPrefixB = "offsetB";
inline constexpr const char* kModule84OffsetSeparator = ".";
inline constexpr const char* kModule84AxisX = ".x";
inline constexpr const char* kModule84AxisY = ".y";
inline constexpr const char* kModule84AxisZ = ".z";
// The seven stat keys (configuration keys of the stats and the bonus).
inline constexpr const char* kModule84StatKeyOne = "s1";
inline constexpr const char* kModule84StatKeyTwo = "s2";
inline constexpr const char* kModule84StatKeyThree = "s3";
inline constexpr const char* kModule84StatKeyFour = "s4";
inline constexpr const char* kModule84StatKeyFive = "s5";
inline constexpr const char* kModule84StatKeySix = "s6";
inline constexpr const char* kModule84StatKeySeven = "s7";
// The advance item and the reward item.
inline constexpr const char* kModule84AdvanceItem = "200004";
inline constexpr const char* kModule84RewardItem = "200008";
// Texts by key.
inline constexpr const char* kModule84TextLevelFormat = "module84.level_format";
inline constexpr const char* kModule84TextApply = "module84.apply";
inline constexpr const char* kModule84TextApplied = "module84.applied";
inline constexpr const char* kModule84TextAdvance = "module84.advance";
inline constexpr const char* kModule84TextCheckbox = "module84.checkbox";
inline constexpr const char* kModule84TextClaim = "module84.claim";
inline constexpr const char* kModule84TextRewardTitle = "module84.reward_title";
inline constexpr const char* kModule84TextRewardProgress = "module84.reward_progress";
inline constexpr const char* kModule84TextRewardNext = "module84.reward_next";
inline constexpr const char* kModule84TextBonusHeader = "module84.bonus_header";
inline constexpr const char* kModule84TextBonusLead = "module84.bonus_lead";
inline constexpr const char* kModule84TextMinTier = "module84.min_tier";
inline constexpr const char* kModule84TextGainPrefix = "module84.gain_prefix";
inline constexpr const char* kModule84PlainName = "+";
inline constexpr const char* kModule84LineBreak = "\n";
inline constexpr const char* kModule84StatSuffix = "";
inline constexpr const char* kModule84PathSeparator = "/";
// Sprites, bundles and objects of the windows.
inline constexpr const char* kModule84LeftArrowName = "Module84LeftArrow";
inline constexpr const char* kModule84RightArrowName = "Module84RightArrow";
inline constexpr const char* kModule84ArrowSprite = "dev_arrow";
// The detail panel's background and title pictures, in the window's bundle.
inline constexpr const char* kModule84PanelFolder = "Module84Window";
inline constexpr const char* kModule84PanelBackground = "module84_detail_back";
inline constexpr const char* kModule84PanelTitle = "module84_detail_title";
inline constexpr const char* kModule84UiAssetKind = "ui";
inline constexpr const char* kModule84PipEmpty = "dev_page_dot";
inline constexpr const char* kModule84PipFilled = "dev_page_dot_on";
inline constexpr const char* kModule84PipName = "Module84Pip";
inline constexpr const char* kModule84MarkerSprite = "dev_badge";
inline constexpr const char* kModule84BarSprite = "dev_header_strip";
inline constexpr const char* kModule84PanelSprite = "dev_panel";
// The window's side panel, in its bundle.
inline constexpr const char* kModule84SidePanelSprite = "module84_side_panel";
// The window's two full-size backgrounds (loose pictures).
inline constexpr const char* kModule84BackgroundA = "module84/back_a.png";
inline constexpr const char* kModule84BackgroundB = "module84/back_b.png";
inline constexpr const char* kModule84FrameSprite = "dev_window_frame";
// The window's own pictures in its bundle: the floor strip under the stage,
// the plate behind the spelled level and the advance button.
inline constexpr const char* kModule84StageBaseSprite = "module84_stage_base";
inline constexpr const char* kModule84LevelPlateSprite = "module84_level_plate";
inline constexpr const char* kModule84AdvanceSprite = "module84_advance";
inline constexpr const char* kModule84HintSprite = "dev_badge";
inline constexpr const char* kModule84HintName = "Module84Hint";
inline constexpr const char* kModule84CloseSprite = "close";
// The stage-name pictures, one per stage (the table names them), in the
// bundle named as the table; the first one is shown until the table's.
inline constexpr const char* kModule84StageAtlas = "module84_stage_name_1";
// The model base of the stage preview.
inline constexpr const char* kModule84PreviewBase = "module84_preview_base";
inline constexpr const char* kModule84ModelFolder = "model";
inline constexpr const char* kModule84EffectFolder = "effect";
inline constexpr const char* kModule84EffectPrefix = "m84_stage_";
inline constexpr const char* kModule84EffectNumberFormat = "00";
inline constexpr const char* kModule84AnchorPrefix = "Anchor";
inline constexpr const char* kModule84AnchorSuffix = "";
inline constexpr const char* kModule84FlyerAsset = "sparkle";
inline constexpr const char* kModule84StageViewerName = "Module84StageViewer";
inline constexpr const char* kModule84DetailPanelName = "Module84DetailPanel";
inline constexpr const char* kModule84LevelLabelName = "Module84LevelLabel";
inline constexpr const char* kModule84AdvanceButtonName = "Module84AdvanceButton";
inline constexpr const char* kModule84UpgradeButtonName = "Module84UpgradeButton";
inline constexpr const char* kModule84CheckboxName = "Module84Checkbox";
inline constexpr const char* kModule84ScoreLabelName = "Module84Score";
inline constexpr const char* kModule84StatsLabelName = "Module84Stats";
inline constexpr const char* kModule84GainsLabelName = "Module84Gains";
inline constexpr const char* kModule84ProgressName = "Module84Progress";
inline constexpr const char* kModule84RewardBackgroundName = "Module84RewardBackground";
inline constexpr const char* kModule84TitleLabelName = "Module84RewardTitle";
inline constexpr const char* kModule84BonusLabelName = "Module84Bonus";
inline constexpr const char* kModule84ProgressLabelName = "Module84RewardProgress";

}  // namespace features::names
