// The ids, keys and names Module78 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

#include "features/names/FeatureNames.h"

namespace features::names {

// ---------------------------------------------------------------- Module100
// Module78 (the character module): proxy, mediator, the notifications it
// handles and sends, its command requests, its three payload-less replies,
// the item request body keys, the level texts, the bonus percentages'
// configuration path, the experience rows, the window's and the equipment
// view's object and sprite names.
inline constexpr const char* kModule78ProxyName = "Module78Proxy";
inline constexpr const char* kModule78MediatorName = "Module78Mediator";
inline constexpr const char* kModule78OwnValuesName = "Module78OwnValues";
inline constexpr const char* kModule78WindowName = "Module78Window";
// The window's own art bundle (its registry name, in the view folder): the
// side sprite, the panel background and its header strip; the window gives
// it back on close.
inline constexpr const char* kModule78SideSprite = "m78_side";
inline constexpr const char* kModule78PanelBackSprite = "m78_panel_back";
inline constexpr const char* kModule78HeaderStripSprite = "m78_header_strip";
inline constexpr const char* kModule78Send118Note = "Module78Note.Send118";
inline constexpr const char* kModule78TextRequestNote = "RandomNameRequest";
inline constexpr const char* kModule78ScoreRequestNote = "Module78Note.RequestScore";
inline constexpr const char* kModule78EquipMergedNote = "Module78Note.EquipMerged";
inline constexpr const char* kModule78EquipMergedAllNote = "Module78Note.EquipMergedAll";
inline constexpr const char* kEquipSlotChangedNote = "EquipSlotChanged";
inline constexpr const char* kModule78ReplyANote = "Module78Note.ReplyA";
inline constexpr const char* kModule78ReplyBNote = "Module78Note.ReplyB";
inline constexpr const char* kModule78ReplyCNote = "Module78Note.ReplyC";
inline constexpr const char* kOwnPoolOneChangedNote = "OwnPoolOneChanged";
inline constexpr const char* kOwnPoolTwoChangedNote = "OwnPoolTwoChanged";
inline constexpr const char* kOwnExperienceChangedNote = "OwnExperienceChanged";
inline constexpr int32_t kModule78InfoCommand = 10400600;
inline constexpr int32_t kModule78TextCommand = 11400335;
inline constexpr int32_t kModule78ScoreCommand = 10400007;
inline constexpr int32_t kModule78ReplyAId = 10107801;
inline constexpr int32_t kModule78ReplyBId = 10107802;
inline constexpr int32_t kModule78ReplyCId = 10107803;
inline constexpr const char* kModule78LevelSuffixText = "module78.level_suffix";
inline constexpr const char* kModule78TierFormatText = "module78.tier_format";
inline constexpr const char* kModule78BonusPathPrefix = "bonus.";
inline constexpr const char* kModule78BonusSeparator = ".";
inline constexpr const char* kModule78BonusKey = "percent";
// Bar 3's maximum: the one level table's entry of the level (its decimal text).
inline constexpr const char* kModule78ExperiencePrefix = "";
// The title is the own name in this colour (the fixed colour-wrap text).
inline constexpr const char* kModule78TitleColour = "ffd27a";
inline constexpr const char* kModule78ShortcutBarName = "Module78ShortcutBar";
inline constexpr const char* kModule78BackRootName = "Module78BackRoot";
inline constexpr const char* kModule78GroupPrefixText = "module78.group_prefix";
inline constexpr const char* kModule78BarSeparator = "/";
// The three value bars' styles (their sprites in the skin table).
inline constexpr const char* kModule78BarOneStyle = "module78barOne";
inline constexpr const char* kModule78BarTwoStyle = "module78barTwo";
inline constexpr const char* kModule78BarThreeStyle = "module78barThree";
inline constexpr const char* kModule78MarkerSprite = "dev_arrow";
inline constexpr const char* kModule78ViewName = "Module78EquipView";
inline constexpr const char* kModule78ScoreName = "Module78Score";
inline constexpr const char* kModule78RatingName = "Module78Rating";
inline constexpr const char* kModule78ExperienceTable = kLevelTable;
// The set badges: a bundle each in the badge folder, its model of the
// bundle's name.
inline constexpr const char* kModule78SetBadge1 = "m78_set_1";
inline constexpr const char* kModule78SetBadge2 = "m78_set_2";
inline constexpr const char* kModule78SetBadge3 = "m78_set_3";
inline constexpr const char* kModule78SetBadge4 = "m78_set_4";
inline constexpr const char* kModule78SetBadge5 = "m78_set_5";
inline constexpr const char* kModule78SetIconName = "Module78SetIcon";
// The equipment view's own sprite bundle (the view folder) and its shades'
// bundle of the same name (the shade folder): the slot frames are the frame
// prefix followed by the slot key less one.
inline constexpr const char* kModule78ViewBundle = "module78_view";
// The window's lower panel, a row of the development skin: the panel
// under 20 clear rows its top border keeps unstretched, so that the
// vertical caption standing over its top shows whole.
inline constexpr const char* kModule78LowerPanelSprite = "m78_lower_panel";
inline constexpr const char* kModule78ViewFolder = "ui";
inline constexpr const char* kModule78ShadeFolder = "atlas";
inline constexpr const char* kModule78ViewRootName = "Module78ViewRoot";
inline constexpr const char* kModule78FrameSpritePrefix = "m78_slot_";
inline constexpr const char* kModule78ShadeSprite = "m78_shade";
inline constexpr const char* kModule78BottomSprite = "m78_bottom";
inline constexpr const char* kModule78CornerSprite = "m78_corner";
inline constexpr const char* kModule78TipSprite = "m78_tip";
inline constexpr const char* kModule78ViewBackSprite = "m78_back";
inline constexpr const char* kModule78SetNoneSprite = "m78_set_none";
inline constexpr int32_t kModule78DisplaySlotA = 2;
inline constexpr int32_t kModule78DisplaySlotB = 11;
inline constexpr int32_t kModule78DisplaySlotC = 12;
inline constexpr const char* kModule78EffectFolder = "effect";
inline constexpr const char* kModule78EquipEffectAsset = "m78_equip_effect";
inline constexpr const char* kModule78SecondEffectAsset = "m78_second_effect";
inline constexpr const char* kModule78EquipEffectName = "Module78EquipEffect";
// The level effect: this prefix and the effect level, an asset of the
// effect folder (levels 1 to kModule78LevelEffectCount in the development data).
inline constexpr const char* kModule78LevelEffectPrefix = "m78_level_";
inline constexpr int32_t kModule78LevelEffectCount = 10;
inline constexpr const char* kModule78SecondEffectName = "Module78SecondEffect";
inline constexpr const char* kModule78BadgeFolder = "badge";
inline constexpr const char* kModule78BadgeHolderName = "Module78BadgeHolder";
inline constexpr const char* kModule78BadgeAssetA = "m78_badge_a";
inline constexpr const char* kModule78BadgeAssetB = "m78_badge_b";

}  // namespace features::names
