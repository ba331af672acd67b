// The names and numbers the scene entities choose: notification names,
// sprite and object names, sound names and the fixed values of the local
// player. One value per line, `kName = "text";` or `kName = number;`, so
// that the development server and data can read the same table.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "framework/mvc/Notifications.h"

namespace scene::entity_names {

// Notifications the actors post (bodies: the data record as an entity
// record pointer, or a boxed number). The main screen's HUD takes the first
// six under these names: a target selected, the selected target's health,
// the selected target died, the own character's health and second stat, and
// an actor's total value, on which the HUD refreshes its player frame (the
// frame reads the own character's power from its entity; its own refresh
// carries no body).
inline constexpr const char* kTargetSelected = "HudTargetSelected";
inline constexpr const char* kTargetChanged = "HudTargetHealth";
inline constexpr const char* kTargetDied = "HudTargetGone";
inline constexpr framework::NotificationDef<int32_t> kOwnHealth{"HudPlayerHealth"};
inline constexpr framework::NotificationDef<int32_t> kOwnSecondStat{"HudPlayerSecondBar"};
inline constexpr framework::NotificationDef<int64_t> kTotalValue{"HudRefreshPlayerInfo"};
// The own character's pair (body: IntPairArgs), which the HUD keeps.
inline constexpr const char* kLocalPlayerPair = "HudLocalPlayerPair";
// The display filter's modes of the own character's fights: its targets,
// and a caster whose action hits it.
inline constexpr int32_t kTargetDisplayMode = 3;
inline constexpr int32_t kCasterDisplayMode = 3;
// The animator state in which an actor with an action lock is locked.
inline constexpr const char* kLockedAnimatorState = "locked";
// The own character's death (the body tells whether the map counts it).
inline constexpr framework::NotificationDef<bool> kOwnDeath{"SceneOwnDeath"};

// The separator between a cross-server player's server name and name, and
// the text key of the suffix some players' names carry.
inline constexpr const char* kServerSeparator = "·";
inline constexpr int32_t kNameSuffixText = 107482;
// The map on which the name suffix is never shown.
inline constexpr int32_t kNoSuffixMap = 60100;

// The target health bar: sprites, object names and texts.
inline constexpr const char* kHealthPortraitSprite = "target_portrait";
inline constexpr const char* kHealthPortraitName = "portrait";
inline constexpr const char* kHealthBackSprite = "target_bar_1";
inline constexpr const char* kHealthFrontSprite = "target_bar_1";
inline constexpr const char* kHealthBarPrefix = "target_bar_";
inline constexpr const char* kHealthLayerPrefix = "target_layer_";
inline constexpr const char* kHealthEmptyLayer = "target_layer_0";
inline constexpr const char* kHealthCrossSprite = "target_cross";
inline constexpr const char* kHealthNameLabel = "targetName";
inline constexpr const char* kHealthLevelLabel = "targetLevel";
inline constexpr const char* kHealthCountLabel = "targetCount";
inline constexpr const char* kHealthCrossName = "targetCross";
inline constexpr const char* kHealthLayerName = "targetLayer";
inline constexpr const char* kHealthLevelPrefix = "Lv.";
inline constexpr const char* kHealthSeparator = "/";

// The bar pair widget: its object, background and bar names and sprites.
inline constexpr const char* kBarPairName = "barPair";
inline constexpr const char* kBarPairBackSprite = "bar_pair_back";
inline constexpr const char* kBarPairBackName = "barPairBack";
inline constexpr const char* kBarPairFirstSprite = "bar_pair_first";
inline constexpr const char* kBarPairSecondName = "bar_pair_second";

// Drops: the four currency keys (key numbers 0 to 3), the item table and
// its name and quality fields, the plate, icon and model names, the sounds.
inline constexpr const char* kCurrencyKey0 = "90000001";
inline constexpr const char* kCurrencyKey1 = "90000002";
inline constexpr const char* kCurrencyKey2 = "90000003";
inline constexpr const char* kCurrencyKey3 = "90000004";
inline constexpr const char* kItemNameField = "name";
inline constexpr const char* kItemQualityField = "quality";
inline constexpr const char* kDropPlateSprite = "drop_plate";
inline constexpr const char* kDropIconPrefix = "drop_icon_";
inline constexpr const char* kDropModel = "dropitem";
inline constexpr const char* kDropSoundCurrency = "pick_money";
inline constexpr const char* kDropSoundItem = "pick_item";
// Notices of a tap on a drop: the bag is full, the drop is still protected.
inline constexpr int32_t kBagFullText = 101818;
inline constexpr int32_t kDropProtectedText = 101819;
// How near the own character must stand for the automatic pick-up.
inline constexpr int32_t kPickupDistance = 60;
// A refused pick-up: the drop is let go (the automatic play passes it over)
// and asked for again, when the character stands near it, this many scene
// ticks later.
inline constexpr int32_t kPickupRetryTicks = 90;

// The local player: the cell size of the reach table, the point-move
// effect of a snapped move.
inline constexpr int32_t kReachCell = 30;
inline constexpr const char* kPointMoveEffect = "9103";

// The built-in models of a failed load (non-player characters, monsters)
// and their folder; the head points of the name labels (players, others);
// the health bar's sprites; the placeholder label text; the text tag
// prefix of the green names.
inline constexpr const char* kNpcFallbackModel = "npc_default";
inline constexpr const char* kMonsterFallbackModel = "monster_default";
inline constexpr const char* kFallbackFolder = "model";
inline constexpr const char* kPlayerHeadPoint = "head";
inline constexpr const char* kOtherHeadPoint = "top";
// The model child the floating numbers rise from.
inline constexpr const char* kNumberPoint = "top";
inline constexpr const char* kHealthBarBack = "hp_back";
inline constexpr const char* kHealthBarFill = "hp_fill";
inline constexpr const char* kLabelPlaceholder = " ";
// The log line of a model that came in (followed by the entity key and model).
inline constexpr const char* kModelLoadedLine = "scene entity: model in for ";
// The guild line above a tagged entity's name: the tags whose guild is
// compared with the own guild (the own one is the friendly entity), the
// tags always shown in the own colour, the two colour prefixes and the break.
inline constexpr const char* kGuildComparedTags[3] = {"guildflag", "guildgate", "guildstatue"};
inline constexpr const char* kGuildOwnColourTags[3] = {"guildnpc", "guildshop", "guildkeeper"};
inline constexpr const char* kGuildOwnColour = "[00ff00]";
inline constexpr const char* kGuildOtherColour = "[ff0000]";
inline constexpr const char* kGuildLineBreak = "[-]\n";
// The extra models hung at the model's attachment point (others go under
// the model itself) and the point; their bundles are in kExtraModelFolder.
inline constexpr const char* kExtraModelsAtPoint[2] = {"wing01", "wing02"};
inline constexpr const char* kExtraModelPoint = "attach";
inline constexpr const char* kGreenNameTag = "zzz";

// The placed kinds: the marker plane's shader; the alternate actor's extra
// models (folder, the second's name, the points they hang on).
inline constexpr const char* kMarkerShader = "Unlit/Transparent";
inline constexpr const char* kExtraModelFolder = "model";
inline constexpr const char* kSecondExtraModel = "wing";
inline constexpr const char* kFirstExtraPoint = "back";
inline constexpr const char* kSecondExtraPoint = "hand_r";

// Placed scenery: the notification of its use (body: its value), the
// occupied and reveal parts of its model.
inline constexpr framework::NotificationDef<int32_t> kSceneryUsed{"SceneSceneryUsed"};
inline constexpr const char* kSceneryOccupiedPart = "occupied";
inline constexpr const char* kSceneryRevealPart = "reveal";

// The own character's surroundings: the screen effects' folder, the map-
// point request (body: the point), the special maps' point entity ids.
inline constexpr const char* kScreenEffectFolder = "effect";
inline constexpr framework::NotificationDef<engine::Vector2> kMapPointRequest{"SceneMapPointRequest"};
inline constexpr int64_t kSpecialPointFirst = 100;
inline constexpr int64_t kSpecialPointLast = 104;
inline constexpr int64_t kSpecialPointSkipped = 103;

// Companions: the configuration tables (the shared second and fifth
// tables) and their keys, the label point and names, the six band colour
// prefixes and the label suffix, the grade icon prefix, the walk
// notification (body: a table of the path and the direction).
inline constexpr const char* kCompanionTable2 = "reward";
inline constexpr const char* kCompanionTable5 = "limit";
inline constexpr const char* kCompanionModelSuffix = ".model";
inline constexpr const char* kCompanionBandPath = "companion.bands";
inline constexpr const char* kCompanionGradePrefix = "companion.grade";
inline constexpr const char* kCompanionLabelPoint = "top";
// The settings' option that hides the own companion (its entry in the
// settings record's option list).
inline constexpr int32_t kCompanionHideOption = 11;
inline constexpr const char* kCompanionHolderName = "companionLabel";
inline constexpr const char* kCompanionLabelName = "name";
inline constexpr const char* kCompanionGradeIcon = "grade";
// A companion's attachments: the fifth table's list under the model name
// and this suffix (entries [point, bundle]), their bundle folder and the
// prefix of the model's child path of a point.
inline constexpr const char* kCompanionAttachSuffix = ".attach";
inline constexpr const char* kCompanionAttachFolder = "model";
inline constexpr const char* kCompanionAttachPointPrefix = "attach_";
// The title icon a companion's cast shows above it: its object's name, the
// icons' atlas bundle and folder, and the end of its rise.
inline constexpr const char* kCompanionTitleIcon = "titleIcon";
inline constexpr const char* kCompanionTitleIconAtlas = "companiontitle";
inline constexpr const char* kCompanionTitleIconFolder = "ui";
inline constexpr const char* kCompanionTitleIconDone = "CompanionTitleIconDone";
inline constexpr const char* kCompanionGradeSprite = "companion_grade_";
inline constexpr const char* kCompanionBand0 = "[ffffff]";
inline constexpr const char* kCompanionBand1 = "[5cff5c]";
inline constexpr const char* kCompanionBand2 = "[45b4ff]";
inline constexpr const char* kCompanionBand3 = "[d75cff]";
inline constexpr const char* kCompanionBand4 = "[ffa640]";
inline constexpr const char* kCompanionBand5 = "[ff4040]";
inline constexpr const char* kCompanionLabelSuffix = "[-]";
inline constexpr const char* kCompanionWalk = "SceneCompanionWalk";
inline constexpr const char* kCompanionWalkPathKey = "path";
inline constexpr const char* kCompanionWalkDirectionKey = "direction";
// The folder of the actor models (companions preset it).
inline constexpr const char* kActorModelFolder = "model";

// The leap's notifications: its start (a player with a mount record), its
// end (body: the target), the remount after it.
inline constexpr const char* kLeapStart = "SceneLeapStart";
// A selected entity's model is in (maps 21101-21107; body: its record).
inline constexpr const char* kEntityModelReady = "SceneEntityModelReady";
// The own character's basic-attack sounds: prefix, body class, infix, combo step.
inline constexpr const char* kActionSoundPrefix = "attack_";
inline constexpr const char* kActionSoundInfix = "_";
// The leap's camera step: its name and its speed (map units a tick).
inline constexpr const char* kLeapStepName = "leap";
inline constexpr int32_t kLeapCameraSpeed = 50;
inline constexpr framework::NotificationDef<engine::Vector3> kLeapEnd{"SceneLeapEnd"};
inline constexpr const char* kLeapRemount = "SceneLeapRemount";
// A landing handed on the id of the entity the leap remembered.
inline constexpr const char* kAfterLeapTarget = "SceneAfterLeapTarget";
// The skill whose end schedules no main panel refresh.
inline constexpr int32_t kNoRefreshSkill = 412210003;

// The display filter: the body child kept, the attached model's child
// suffix and the marker of children never hidden.
inline constexpr const char* kBodyPartName = "body";
inline constexpr const char* kAttachedPartSuffix = "_mount";
inline constexpr const char* kKeepMarker = "_keep";

// The selection marker: its two sprites, the model's anchor child (the foot
// point, held by the body part, whose turn lays the markers flat on the
// ground) and the second anchor child above the name label.
inline constexpr const char* kHostileMarker = "select_hostile";
inline constexpr const char* kNeutralMarker = "select_neutral";
inline constexpr const char* kMarkerAnchor = "body/foot";
inline constexpr const char* kMarkerAnchorAlt = "shadow";
inline constexpr const char* kFootMarkerSprite = "foot_ring";

// Hit reactions: the flash shader and its two properties, the four death
// sounds, the low-health notification, the death reaction's move text.
inline constexpr const char* kFlashShader = "Custom/HitFlash";
inline constexpr const char* kFlashColorProperty = "_FlashColor";
inline constexpr const char* kFlashStrengthProperty = "_FlashStrength";
inline constexpr const char* kDeathSound1 = "death_1";
inline constexpr const char* kDeathSound2 = "death_2";
inline constexpr const char* kDeathSound3 = "death_3";
inline constexpr const char* kDeathSound4 = "death_4";
inline constexpr const char* kLowHealth = "SceneLowHealth";
inline constexpr const char* kKnockBackMove = "knockback";
// The time of a hit's knock-back move (seconds).
inline constexpr float kHitKnockBackSeconds = 0.2f;
// The two texts every actor is made with.
inline constexpr const char* kActorTextA = "actor";
inline constexpr const char* kActorTextB = "entity";
inline constexpr const char* kDeathEffect = "9104";

// The prefix of NumberText.Concat and the scene object the own
// character's screen effects hang under.
inline constexpr const char* kNumberPrefix = "No.";
inline constexpr const char* kScreenEffectParent = "SceneScreenEffects";

}  // namespace scene::entity_names
