// The ids, keys and names Module12 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module12
// The upgrade module. The reply that opens its window carries no payload.
inline constexpr int32_t kModule12ListCommand = 11403301;
inline constexpr int32_t kModule12OpenReplyId = 11403302;
inline constexpr const char* kModule12WindowName = "Module12Window";
inline constexpr const char* kModule12MediatorName = "Module12Mediator";
inline constexpr const char* kModule12PanelName = "Module12Panel";
// The button that opens the related exchange window.
inline constexpr const char* kModule12RelatedButtonName = "Module12RelatedButton";
inline constexpr const char* kModule12PopupName = "Module12ValuePopup";
inline constexpr const char* kModule12GridName = "Module12Grid";
// The panels' named parts.
inline constexpr const char* kModule12ScoreLabelName = "ScoreLabel";
inline constexpr const char* kModule12StatsLabelName = "StatsLabel";
inline constexpr const char* kModule12DetailButtonName = "DetailButton";
inline constexpr const char* kModule12IncreaseLabelName = "IncreaseLabel";
inline constexpr const char* kModule12LevelLabelName = "LevelLabel";
inline constexpr const char* kModule12UpgradeButtonName = "UpgradeButton";
inline constexpr const char* kModule12AutoBuyName = "AutoBuyToggle";
inline constexpr const char* kModule12OptionPrefix = "Module12Option";
inline constexpr const char* kModule12Module04Window = "Module04Window";
// The configuration: the main table and the bonus rule table, and their paths.
inline constexpr const char* kModule12Table = "module12";
// The bonus-rule table Module12 and Module13 share, and its paths ({0} the
// rule or reward id, {1} the step or level; the template's placeholders
// count from {0}).
inline constexpr const char* kModule12GroupsPath = "groups";
inline constexpr const char* kModule12UnlockedPrefix = "unlocked.";
inline constexpr const char* kModule12RuleSuffix = ".rule";
inline constexpr const char* kModule12ModelSuffix = ".model";
inline constexpr const char* kModule12NameKey = "name";
// A list cell's pictures: the group row's name is its icon sprite, the name
// and this suffix its title sprite.
inline constexpr const char* kModule12TitleSuffix = "_title";
inline constexpr const char* kModule12MaxLevelKey = "maxLevel";
inline constexpr const char* kModule12CostItemKey = "costItem";
inline constexpr const char* kModule12StatsPart = ".levels.";
inline constexpr const char* kModule12StatsPartB = ".stats.";
inline constexpr const char* kModule12CostPrefix = "costs.";
inline constexpr const char* kModule12CostItemPart = "item";
inline constexpr const char* kModule12CostCurrencyPart = "currency";
inline constexpr const char* kModule12UnitKeyA = "crit";
inline constexpr const char* kModule12UnitKeyB = "dodge";
inline constexpr const char* kModule12UnitSuffix = "%";
inline constexpr const char* kModule12CurrentLine = "[00ff00]{0}[-]";
inline constexpr const char* kModule12NextLine = "[a0a0a0]{0}[-]";
// The seven stats S2-S8 (texts 104902-104908).
inline constexpr const char* kModule12OptionKey1 = "x1";
inline constexpr const char* kModule12OptionKey2 = "x10";
inline constexpr const char* kModule12OptionKey3 = "x50";
// Sprites (the development skin's).
inline constexpr const char* kModule12BarSprite = "dev_bar_bg";
// The module's frame art (its second art bundle): the list rows' background
// and the selection frame over the chosen row.
inline constexpr const char* kModule12FrameArtBundle = "module12_frames";
inline constexpr const char* kModule12FrameSprite = "list_row";
inline constexpr const char* kModule12SelectSprite = "list_select";
inline constexpr const char* kModule12MarkerSprite = "dev_badge";
// The module's own art: the related button, the star frame and its digits
// (the prefix and 1 to 9), the value popup's caption and its digits (the
// numbers themselves).
inline constexpr const char* kModule12ArtBundle = "module12_art";
inline constexpr const char* kModule12ArtFolder = "ui";
inline constexpr const char* kModule12RelatedSprite = "related";
inline constexpr const char* kModule12StarFrameSprite = "star_frame";
inline constexpr const char* kModule12StarDigitPrefix = "star_";
inline constexpr const char* kModule12PopupSprite = "value_up";
// The model area: the backdrop picture, the model background's atlas and
// the folder of the entries' model bundles.
inline constexpr const char* kModule12BackdropPicture = "module12_backdrop";
inline constexpr const char* kModule12ModelBackBundle = "module12_model";
inline constexpr const char* kModule12ModelBackFolder = "ui";
inline constexpr const char* kModule12ModelBackSprite = "model_background";
inline constexpr const char* kModule12ModelFolder = "model";
// The panels' frames and backdrop: the art folder Module12's panels share
// with Module13's info panel (its sprites and suffix), and the level-up
// effect each panel keeps hidden.
inline constexpr const char* kModule12PanelArtFolder = "module12";
inline constexpr const char* kModule12PanelArtSuffix = "ui";
inline constexpr const char* kModule12HeaderFrame = "header";
inline constexpr const char* kModule12BarFrame = "bar_frame";
inline constexpr const char* kModule12PanelBackdrop = "panel_backdrop";
inline constexpr const char* kModule12EffectFolder = "effect";
inline constexpr const char* kModule12EffectName = "module12_levelup";
// Texts.
inline constexpr const char* kModule12TextOfferAction = "module12.offer_action";
inline constexpr const char* kModule12TextCaption = "module12.caption";
inline constexpr const char* kModule12TextBarCaption = "module12.bar_caption";
inline constexpr const char* kModule12TextDetail = "module12.detail";
inline constexpr const char* kModule12TextUpgrade = "module12.upgrade";
inline constexpr const char* kModule12TextAutoBuy = "module12.auto_buy";
inline constexpr const char* kModule12TextLevelPrefix = "module12.level_prefix";
inline constexpr const char* kModule12TextStatPrefix = "module12.stat_prefix";
inline constexpr const char* kModule12TextStatSign = "module12.stat_sign";
inline constexpr const char* kModule12TextStatSuffix = "module12.stat_suffix";
inline constexpr const char* kModule12TextOption1 = "module12.option1";
inline constexpr const char* kModule12TextOption2 = "module12.option2";
inline constexpr const char* kModule12TextOption3 = "module12.option3";

}  // namespace features::names
