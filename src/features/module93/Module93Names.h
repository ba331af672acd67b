// The ids, keys and names Module93 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module93 (skills)
// The module's two configuration tables are the scene's skill tables
// (scene::combat_names::kSkillTable, kMonsterSkillTable).
inline constexpr const char* kModule93CostPath = ".cost.";
inline constexpr const char* kModule93SetSlotNote = "Module93Note.SetSlot";
inline constexpr const char* kModule93SwapSlotsNote = "Module93Note.SwapSlots";
inline constexpr const char* kModule93SkillChangedNote = "Module93Note.SkillChanged";
inline constexpr const char* kModule93SlotKey = "slot";
inline constexpr const char* kModule93IdKey = "id";
inline constexpr const char* kModule93FirstKey = "first";
inline constexpr const char* kModule93SecondKey = "second";
inline constexpr const char* kModule93BadSlotText = "Module93: no such skill slot ";
// The skill slot view's sprites: the icon of skill n is the asset n of the
// icon folder's bundle; frame, overlay and cooldown mask.
inline constexpr const char* kModule93IconFolder = "skillicon";
inline constexpr const char* kModule93IconPart = "skillicon";
inline constexpr const char* kModule93FrameSprite = "dev_option";
inline constexpr const char* kModule93OverlaySprite = "dev_reveal";
inline constexpr const char* kModule93MaskSprite = "dev_backdrop";
inline constexpr const char* kModule93FrameName = "SlotFrame";
// Further sprites of the icon folder (each its own bundle): the list cell's
// frame of a kind-2 skill and the three marks of a skill's kind.
inline constexpr const char* kModule93Kind2FrameSprite = "frame_kind2";
inline constexpr const char* kModule93KindMarkA = "mark_a";
inline constexpr const char* kModule93KindMarkB = "mark_b";
inline constexpr const char* kModule93KindMarkKind2 = "mark_kind2";
inline constexpr const char* kModule93KindMarkName = "KindMark";
inline constexpr const char* kModule93OverlayName = "SlotOverlay";
inline constexpr const char* kModule93SlotViewClass = "Module93SlotView";
// The module's notifications: the upgrade, the three replies' reports and
// a cell's press (the skill-list request, which the main scene's entry and
// other modules send too, is scene::mainnames::kSkillListRequest).
inline constexpr const char* kModule93UpgradeNote = "Module93Note.Upgrade";
inline constexpr const char* kModule93SkillListNote = "Module93Note.SkillList";
inline constexpr const char* kModule93SlotsNote = "Module93Note.Slots";
inline constexpr const char* kModule93SkillLevelNote = "Module93Note.SkillLevel";
inline constexpr const char* kModule93SkillSelectedNote = "Module93Note.SkillSelected";
inline constexpr int32_t kModule93SkillsCommand = 10400701;
// Row keys of the configuration table: the level list, the range, the name
// and description, the minimum level; the list of a kind's skills at
// prefix + kind + suffix; a range is counted in grid units.
inline constexpr const char* kModule93LevelListKey = "levels";
inline constexpr const char* kModule93CostPrefix = "cost.";
inline constexpr const char* kModule93RangeKey = "range";
inline constexpr const char* kModule93NameSuffix = ".name";
inline constexpr const char* kModule93DescSuffix = ".desc";
inline constexpr const char* kModule93NeedLevelSuffix = ".need_level";
// Per-level rows (the key + the level): requirement A, upgrade points and
// the character level an upgrade needs; the character level the upgrade
// button asks; the effect node of a level index (prefix + index) with its
// float and int value, and the description format they fill.
inline constexpr const char* kModule93NeedAPrefix = "need_a.";
inline constexpr const char* kModule93NeedPointsPrefix = "need_points.";
inline constexpr const char* kModule93UpgradeLevelPrefix = "upgrade_level.";
inline constexpr const char* kModule93MinLevelKey = "min_level";
inline constexpr const char* kModule93EffectPrefix = "level_effect.";
inline constexpr const char* kModule93EffectValueSuffix = ".value";
inline constexpr const char* kModule93EffectCountSuffix = ".count";
inline constexpr const char* kModule93FormatSuffix = ".format";
inline constexpr const char* kModule93KindListPrefix = "kind";
inline constexpr const char* kModule93KindListSuffix = ".skills";
// The new-skill popup: sprites, the effect, the delayed calls.
inline constexpr const char* kModule93PopupBackSprite = "dev_backdrop";
inline constexpr const char* kModule93PopupFrameSprite = "dev_window_frame";
inline constexpr const char* kModule93PopupEffect = "skill_learned";
inline constexpr const char* kModule93PopupEffectFolder = "effect";
inline constexpr const char* kModule93WidenMethod = "WidenTouch";
inline constexpr const char* kModule93PollMethod = "PollArrival";
inline constexpr const char* kModule93RefreshBarMethod = "RefreshMainBar";
inline constexpr const char* kModule93CloseMethod = "Close";
inline constexpr const char* kModule93PopupName = "Module93NewSkillPopup";
// The target cycle button's sprite (it announces a new target as the
// scene's target-selected notification).
inline constexpr const char* kTargetCycleSprite = "dev_target_cycle";

// ---------------------------------------------------------------- Module100
// ---- Module93's skill window
inline constexpr const char* kModule93WindowMarkA = "dev_button_normal";
inline constexpr const char* kModule93WindowMarkB = "dev_button_pressed";
inline constexpr const char* kModule93WindowOnBarSprite = "dev_close";
inline constexpr const char* kModule93WindowUpgradeSprite = "dev_reveal";
inline constexpr const char* kModule93WindowBackdropA = "dev_window_frame";
inline constexpr const char* kModule93WindowBackdropB = "dev_notice_frame";
inline constexpr const char* kModule93WindowBackdropC = "dev_option";
inline constexpr const char* kModule93WindowBackdropD = "module93_detail_back";
// The window's shortcut bar (group 9), the detail panel's object; the
// selection marker, the picture of the module's bundle (its key) in the
// marker folder; the arrows' second sprite.
inline constexpr const char* kModule93WindowShortcutBarName = "Module93Shortcuts";
inline constexpr int32_t kModule93WindowShortcutGroup = 9;
inline constexpr const char* kModule93WindowDetailName = "Module93Detail";
inline constexpr const char* kModule93ModuleKey = "module93";
inline constexpr const char* kModule93MarkerFolder = "module93ui";
inline constexpr const char* kModule93MarkerPicture = "selection_marker";
// The page arrows' sprites, in the module's own atlas (named by the module key).
inline constexpr const char* kModule93WindowArrowSecondSprite = "m93_arrow_pressed";
inline constexpr const char* kModule93WindowBarFrameSprite = "dev_option";
inline constexpr const char* kModule93WindowNextArrowName = "Module93Next";
inline constexpr const char* kModule93WindowPrevArrowName = "Module93Prev";
inline constexpr const char* kModule93WindowNextArrowSprite = "m93_next_arrow";
inline constexpr const char* kModule93WindowPrevArrowSprite = "m93_prev_arrow";
inline constexpr const char* kModule93WindowWarnStart = "[ff0000]";
inline constexpr const char* kModule93WindowColourEnd = "[-]";
inline constexpr const char* kModule93WindowNameStart = "[ffd200]";
// ---- the detail panel: the colours of the two effect lines' values, the
// first value's suffix, the upgrade effect, the object names.
inline constexpr const char* kModule93LineColourA = "[00ff00]";
inline constexpr const char* kModule93LineColourB = "[66ccff]";
inline constexpr const char* kModule93ValueSuffix = "[-]";
inline constexpr const char* kModule93DetailEffectFolder = "effect";
inline constexpr const char* kModule93DetailEffect = "skill_upgrade";
inline constexpr const char* kModule93SectionLabelName = "SkillSection";
inline constexpr const char* kModule93CostLabelName = "SkillCost";

}  // namespace features::names
