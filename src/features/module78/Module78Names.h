// The ids, keys and names Module78 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module100
// Module78 (the character module): proxy, mediator, the notifications it
// handles and sends, its command requests, its three payload-less replies,
// the item request body keys, the level texts, the bonus percentages'
// configuration path, the experience rows, the window's and the equipment
// view's object and sprite names.
inline constexpr const char* kModule78ProxyName = "Module78Proxy";
inline constexpr const char* kModule78MediatorName = "Module78Mediator";
inline constexpr const char* kModule78WindowName = "Module78Window";
inline constexpr const char* kModule78InfoRequestNote = "Module78Note.RequestInfo";
inline constexpr const char* kModule78Send117Note = "Module78Note.Send117";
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
inline constexpr const char* kModule78ExperiencePrefix = "experience.";
inline constexpr const char* kModule78TitleText = "module78.title";
inline constexpr const char* kModule78GroupPrefixText = "module78.group_prefix";
inline constexpr const char* kModule78BarSeparator = "/";
inline constexpr const char* kModule78MarkerSprite = "dev_arrow";
inline constexpr const char* kModule78ViewName = "Module78EquipView";
inline constexpr const char* kModule78ScoreName = "Module78Score";
inline constexpr const char* kModule78RatingName = "Module78Rating";
inline constexpr const char* kModule78ExperienceTable = "module62";
inline constexpr const char* kModule78SetLevelKey = "setLevels";
inline constexpr const char* kModule78SetBadge1 = "dev_caption_1";
inline constexpr const char* kModule78SetBadge2 = "dev_caption_2";
inline constexpr const char* kModule78SetBadge3 = "dev_caption_3";
inline constexpr const char* kModule78SetBadge4 = "dev_reveal";
inline constexpr const char* kModule78SetBadge5 = "dev_prompt_mark";
inline constexpr int32_t kModule78DisplaySlotA = 2;
inline constexpr int32_t kModule78DisplaySlotB = 11;
inline constexpr int32_t kModule78DisplaySlotC = 12;
inline constexpr const char* kModule78EffectFolder = "effect";
inline constexpr const char* kModule78EquipEffectAsset = "m78_equip_effect";
inline constexpr const char* kModule78SecondEffectAsset = "m78_second_effect";
inline constexpr const char* kModule78EquipEffectName = "Module78EquipEffect";
inline constexpr const char* kModule78SecondEffectName = "Module78SecondEffect";
inline constexpr const char* kModule78BadgeFolder = "badge";
inline constexpr const char* kModule78BadgeHolderName = "Module78BadgeHolder";
inline constexpr const char* kModule78BadgeAssetA = "m78_badge_a";
inline constexpr const char* kModule78BadgeAssetB = "m78_badge_b";

}  // namespace features::names
