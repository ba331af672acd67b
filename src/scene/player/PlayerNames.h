// The names a player character's model assembly chooses and shares with the
// development data (tools/devdata/devdata/players.py reads this table to build the
// player bundles and tables): bundle folders, asset and child-point names,
// configuration tables and keys, request keys and pose texts. One value per
// line, `kName = "text";` or `kName = number;`, so that the builder can read
// them.
#pragma once

#include <cstdint>

namespace scene::player_names {

// --- body ---------------------------------------------------------------------

// The body model's name: kBodyPrefix + body class + the first match of
// kModelNamePattern in the model text; the model text without outfit is
// body class + kBodySuffix ("role1_body").
inline constexpr const char* kBodyPrefix = "role";
inline constexpr const char* kModelNamePattern = "_[a-z0-9]+$";
inline constexpr const char* kBodySuffix = "_body";

// Child points of every body model: the hand per body class on foot (the
// fourth also carries the second piece of class 3), the hand while riding
// (class 1 its own, classes 2 to 4 one shared), the table attachment (also
// the piece point), the head point (name label, title and badges), the back
// point, the ornament point, the head point's on-foot parent (empty: the
// body itself) and the foot marker. All are direct children of the body but
// the foot marker, a child of the body part (whose turn lays the marker flat).
inline constexpr const char* kHandPoint1 = "hand_blade";
inline constexpr const char* kHandPoint2 = "hand_staff";
inline constexpr const char* kHandPoint3 = "hand_right";
inline constexpr const char* kHandPoint4 = "hand_left";
inline constexpr const char* kRideHandPoint1 = "ride_hand_a";
inline constexpr const char* kRideHandPoint2 = "ride_hand_b";
inline constexpr const char* kTablePoint = "attach_table";
inline constexpr const char* kHeadPoint = "head";
inline constexpr const char* kBackPoint = "back";
inline constexpr const char* kOrnamentPoint = "ornament";
inline constexpr const char* kHeadParent = "";
inline constexpr const char* kFootMarker = "body/foot";

// --- folders --------------------------------------------------------------------

// Bodies and held items share the entity model folder; the others are their own.
inline constexpr const char* kPartFolder = "playerpart";
inline constexpr const char* kEffectFolder = "playerfx";
inline constexpr const char* kMountFolder = "mount";
inline constexpr const char* kMountPartFolder = "mountpart";
inline constexpr const char* kOrnamentFolder = "ornament";
inline constexpr const char* kBackPartFolder = "backpart";
inline constexpr const char* kTrailFolder = "trail";

// --- outfit parts and held-item effects -------------------------------------------

// The two keys of a part (and effect) request.
inline constexpr const char* kPartKey = "part";
inline constexpr const char* kPointKey = "point";
// The effects node of a held item's part node (keys: level thresholds).
inline constexpr const char* kEffectsKey = "effects";
// The variant prefix of effect, trail and sub-part bundle names.
inline constexpr const char* kVariantPrefix = "v_";
// The two-form item's paired effect model and the marker of a variant effect name.
inline constexpr const char* kPairedEffect = "twinglow";
inline constexpr const char* kPairedMarker = "_v";

// --- held item ------------------------------------------------------------------

// Pose texts A, B (the animated weapon), C, the two-form item and its
// assets S (second piece) and T (third piece); the Animator parameter of
// held items; the hidden-part marker.
inline constexpr const char* kPoseTextA = "weapon_bow";
inline constexpr const char* kPoseTextB = "weapon_fan";
inline constexpr const char* kPoseTextC = "weapon_twin";
inline constexpr const char* kTwoFormText = "weapon_form";
inline constexpr const char* kTwoFormSecond = "weapon_form_b";
inline constexpr const char* kTwoFormThird = "weapon_form_c";
inline constexpr const char* kHeldStateParameter = "State";
inline constexpr const char* kHiddenPartMarker = "_hidden";
inline constexpr const char* kNoHandMessage = "player: the body has no hand point for the held item";

// The three outfit texts that move the table attachment (and the piece); the
// second also poses pose text B.
inline constexpr const char* kShiftedOutfit1 = "cloth_robe";
inline constexpr const char* kShiftedOutfit2 = "cloth_gown";
inline constexpr const char* kShiftedOutfit3 = "cloth_cape";

// --- table attachment -------------------------------------------------------------

// The key suffixes of the attachment table (Module100's table; value + suffix).
inline constexpr const char* kAttachModelSuffix = "_model";
inline constexpr const char* kAttachStageSuffix = "_stage";
inline constexpr const char* kAttachHiddenSuffix = "_hidden";
inline constexpr const char* kAttachPartsSuffix = "_parts";
// Model texts A, B and D, child paths C and E, the path separator, the
// body-marker text of a sub-part path, the sub-part request keys, the log message.
inline constexpr const char* kAttachModelA = "wing_a";
inline constexpr const char* kAttachModelB = "wing_b";
inline constexpr const char* kAttachModelD = "wing_d";
inline constexpr const char* kAttachPathC = "tip";
inline constexpr const char* kAttachPathE = "tip";
inline constexpr const char* kPathSeparator = "/";
inline constexpr const char* kBodyMarker = "@body";
inline constexpr const char* kSubPartNameKey = "name";
inline constexpr const char* kSubPartPathKey = "path";
inline constexpr const char* kNoSubPartParent = "player: no parent for the attachment part at ";
// Failed attachment downloads fall back to the default this many times in a row at most.
inline constexpr int32_t kAttachFallbackLimit = 3;

// --- mounts ------------------------------------------------------------------------

// The nine placement model texts (mount model names), the mount request's
// model-name key, the seat points, the marker anchor, the head point's
// receiving child in a mount and its path there, the four extra texts of the
// head-point table, the two back-part mounts P and Q.
inline constexpr const char* kMountName1 = "600000001";
inline constexpr const char* kMountName2 = "600000002";
inline constexpr const char* kMountName3 = "600000003";
inline constexpr const char* kMountName4 = "600000004";
inline constexpr const char* kMountName5 = "600000005";
inline constexpr const char* kMountName6 = "600000006";
inline constexpr const char* kMountName7 = "600000007";
inline constexpr const char* kMountName8 = "600000008";
inline constexpr const char* kMountName9 = "600000009";
inline constexpr const char* kMountExtra1 = "600000011";
inline constexpr const char* kMountExtra2 = "600000012";
inline constexpr const char* kMountExtra3 = "600000013";
inline constexpr const char* kMountExtra4 = "600000014";
inline constexpr const char* kMountBackP = "600000015";
inline constexpr const char* kMountBackQ = "600000016";
inline constexpr const char* kMountDefault = "600000010";
inline constexpr const char* kMountModelKey = "model";
inline constexpr const char* kSeatPointA = "seat_a";
inline constexpr const char* kSeatPointB = "seat_b";
inline constexpr const char* kSeatPoint = "seat";
inline constexpr const char* kMarkerAnchor = "marker";
inline constexpr const char* kSeatMarkerPath = "marker/foot";
inline constexpr const char* kMountHeadChild = "crest";
inline constexpr const char* kMountHeadPath = "crest/head";
// The mount decorations' nodes in configuration table 1 (mount name +
// suffix): A, B (level bands), C (child list), D (component list); part
// names are kMountPartPrefix + parameter; the part request keys; the root
// attach text and the attach-path prefix.
inline constexpr const char* kMountBandA = "_a";
inline constexpr const char* kMountBandB = "_b";
inline constexpr const char* kMountChildren = "_children";
inline constexpr const char* kMountComponents = "_components";
inline constexpr const char* kMountPartPrefix = "deco_";
inline constexpr const char* kMountPartNameKey = "name";
inline constexpr const char* kMountPartPathKey = "path";
inline constexpr const char* kMountRootAttach = "root";
inline constexpr const char* kMountAttachPrefix = "Body";
inline constexpr const char* kNoMountPartParent = "player: no mount point ";

// --- ornaments, back part, pieces and trail -------------------------------------------

// The ornament table: model key A + kOrnamentSep1 + B, node key A +
// kOrnamentSep2 + B (entries x, y, z, r), inner model key A + kOrnamentSep1 +
// B + kOrnamentInnerModel, inner point key A + kOrnamentSep1 + B + kOrnamentInnerPoint.
inline constexpr const char* kOrnamentTable = "ornament";
inline constexpr const char* kOrnamentSep1 = "_";
inline constexpr const char* kOrnamentSep2 = "_pos_";
inline constexpr const char* kOrnamentInnerModel = "_inner";
inline constexpr const char* kOrnamentInnerPoint = "_innerpoint";
// The ornament node's entries: position x, y, z and the turn about z.
inline constexpr const char* kOrnamentX = "x";
inline constexpr const char* kOrnamentY = "y";
inline constexpr const char* kOrnamentZ = "z";
inline constexpr const char* kOrnamentTurn = "r";
inline constexpr const char* kOrnamentObject = "ornament_a";
inline constexpr const char* kOrnamentPath = "ornament/ornament_a";
inline constexpr const char* kVariantSuffix = "_v";
inline constexpr const char* kBackPartPrefix = "back_";
// Pieces: the key of the piece's model in Module84's table (the record's
// second field + kPieceSuffix), the piece model prefix and its point
// (prefix + field + suffix).
inline constexpr const char* kPieceSuffix = "_piece";
inline constexpr const char* kPieceModelPrefix = "piece_";
inline constexpr const char* kPiecePointPrefix = "slot";
inline constexpr const char* kPiecePointSuffix = "";
// Trails: the trail table (key kTrailPrefix + id + kTrailKeySuffix), the
// suffix of the main trail model, the shared holders and the tick channel.
inline constexpr const char* kTrailTable = "trail";
inline constexpr const char* kTrailPrefix = "trail";
inline constexpr const char* kTrailKeySuffix = "_name";
inline constexpr const char* kTrailModelSuffix = "_main";
inline constexpr const char* kHolderRoot = "PlayerHolders";
inline constexpr const char* kPoolHolder = "pool";
inline constexpr const char* kNoBodyMessage = "player: the trail has no body to follow";

// --- head-up labels and badges --------------------------------------------------------

// The title sprite, badge A object, the badge sprite prefixes, the group label
// and its line; the mount head point used without a body head point.
inline constexpr const char* kTitleObject = "title";
inline constexpr const char* kBadgeAObject = "badgeA";
inline constexpr const char* kBadgeAPrefix = "rank_";
inline constexpr const char* kBadgeBPrefix = "honor_";
inline constexpr const char* kGroupLabelObject = "groupLabel";
inline constexpr const char* kGroupPrefix = "[";
inline constexpr const char* kGroupSuffix = "]";
inline constexpr const char* kNamePlaceholder = " ";

// --- frozen look ----------------------------------------------------------------------

inline constexpr const char* kFrozenShader = "Unlit/Transparent";

// --- model rebuild ---------------------------------------------------------------------

// The build-mode markers (which rebuild a pending reload completes) and the
// preview's model object name.
inline constexpr const char* kSceneMarker = "scene";
inline constexpr const char* kPreviewMarker = "preview";
inline constexpr const char* kPreviewObject = "preview";

// --- status badge and root effect --------------------------------------------------------

inline constexpr const char* kStatusBadge = "statusbadge";
inline constexpr const char* kStatusBadgeChild = "icon";
inline constexpr const char* kRootEffect = "rooteffect";
inline constexpr const char* kSharedEffectFolder = "effect";

// Casts: the skill that spins while moving, the weapon trail's effect key
// and the separator between a basic attack's combo step and body class.
inline constexpr int32_t kSpinSkill = 411110001;
inline constexpr const char* kWeaponTrailEffect = "weapontrail";
inline constexpr const char* kEffectKeySeparator = "_";
// The place-at-point move: the class effect (prefix and body class) and the
// own character's completion message.
inline constexpr const char* kClassEffectPrefix = "classmove";
inline constexpr const char* kOwnTweenCompletion = "OnTweenMoveEnd";

}  // namespace scene::player_names
