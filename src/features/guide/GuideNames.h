// The ids, keys and names the guide chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- the quest hooks
// (the guide configuration's table and keys the session reads are in
// features/guidance/GuidanceNames.h)
// A quest step's and a quest hint's keys.
inline constexpr const char* kGuideQuestIdKey = "quest";
inline constexpr const char* kGuideEventTypeKey = "event";
inline constexpr const char* kGuideHintAKey = "a";
inline constexpr const char* kGuideHintBKey = "b";
inline constexpr const char* kGuideHintCKey = "c";
// The blocker's feature name (the action text the action indicator watches
// for is in features/names/FeatureNames.h).
inline constexpr const char* kGuideBlockerFeature = "GuideBlocker";
// The window the story's quest hooks open.
inline constexpr const char* kGuideModelViewerWindow = "ModelViewerWindow";

// ---------------------------------------------------------------- guide and story sequences
// Notifications the guide sends.
inline constexpr const char* kGuideStepReachedNote = "Guide.StepReached";
inline constexpr const char* kGuideValueNote = "Guide.Value";
inline constexpr const char* kGuideSceneLoadFlagNote = "Guide.SceneLoadFlag";
inline constexpr const char* kGuideHudVisibleNote = "Guide.HudVisible";
inline constexpr const char* kGuideMainUiTextNote = "Guide.MainUiText";
inline constexpr const char* kGuideMapUiResetNote = "Guide.MapUiReset";
inline constexpr const char* kGuideMapModeValueNote = "Guide.MapModeValue";
inline constexpr const char* kGuideRouteFinishedNote = "Guide.RouteFinished";
inline constexpr const char* kGuideDropsCollectedNote = "Guide.DropsCollected";
// The step kinds (one text per kind, for every script and interpreter).
inline constexpr const char* kGuideKindCameraScene = "CameraScene";
inline constexpr const char* kGuideKindOpenGuideWindow = "OpenGuideWindow";
inline constexpr const char* kGuideKindAction = "Action";
inline constexpr const char* kGuideKindSwitchMainScreen = "SwitchMainScreen";
inline constexpr const char* kGuideKindAutoTravel = "AutoTravel";
inline constexpr const char* kGuideKindFilterActors = "FilterActors";
inline constexpr const char* kGuideKindWaitPlayerAt = "WaitPlayerAt";
inline constexpr const char* kGuideKindDropSpawn = "DropSpawn";
inline constexpr const char* kGuideKindEntityEffect = "EntityEffect";
inline constexpr const char* kGuideKindDestroyObject = "DestroyObject";
inline constexpr const char* kGuideKindTileSwapBegin = "TileSwapBegin";
inline constexpr const char* kGuideKindTileSwapNextWait = "TileSwapNextWait";
inline constexpr const char* kGuideKindTileSwapEnd = "TileSwapEnd";
inline constexpr const char* kGuideKindStoryDialog = "StoryDialog";
inline constexpr const char* kGuideKindShowModel = "ShowModel";
inline constexpr const char* kGuideKindSpawnActor = "SpawnActor";
inline constexpr const char* kGuideKindRemoveEntity = "RemoveEntity";
inline constexpr const char* kGuideKindPanCamera = "PanCamera";
inline constexpr const char* kGuideKindSetGuideReady = "SetGuideReady";
inline constexpr const char* kGuideKindStoryIntro = "StoryIntro";
inline constexpr const char* kGuideKindWaitQuestState = "WaitQuestState";
inline constexpr const char* kGuideKindProgressAction = "ProgressAction";
inline constexpr const char* kGuideKindSlideHint = "SlideHint";
inline constexpr const char* kGuideKindShowSkipButton = "ShowSkipButton";
inline constexpr const char* kGuideKindActorCard = "ActorCard";
inline constexpr const char* kGuideKindGuideReadyOn = "GuideReadyOn";
inline constexpr const char* kGuideKindGuideReadyOnValue = "GuideReadyOnValue";
inline constexpr const char* kGuideKindPlacePlayerStart = "PlacePlayerStart";
inline constexpr const char* kGuideKindShowArrow = "ShowArrow";
inline constexpr const char* kGuideKindMarkStoryActors = "MarkStoryActors";
inline constexpr const char* kGuideKindShowGuidePanel = "ShowGuidePanel";
inline constexpr const char* kGuideKindAutoRoute = "AutoRoute";
inline constexpr const char* kGuideKindShowDetailPanel = "ShowDetailPanel";
inline constexpr const char* kGuideKindHighlightSlot = "HighlightSlot";
inline constexpr const char* kGuideKindCollectDrops = "CollectDrops";
inline constexpr const char* kGuideKindWalkToActor = "WalkToActor";
inline constexpr const char* kGuideKindWaitActorPoints = "WaitActorPoints";
// The Animator integer parameter of actor actions (the text of the kind).
inline constexpr const char* kGuideActionParameter = "Action";
// Fixed names of the story script: the mode word of a delayed model set-up,
// the object the destroy kind removes, asset folders, assets, actor keys.
inline constexpr const char* kGuideDelayedSetup = "DelayedSetup";
inline constexpr const char* kGuideDefaultDestroyTarget = "GuideStoryObject";
inline constexpr const char* kGuidePrefabFolder = "guide";
inline constexpr const char* kGuideSceneModelFolder = "guidescene";
inline constexpr const char* kGuideStoryCastList = "guide_cast";
inline constexpr const char* kGuideStoryEffect01 = "guide_story_effect01";
inline constexpr const char* kGuideStoryEffect02 = "guide_story_effect02";
inline constexpr const char* kGuideStoryEffect03 = "guide_story_effect03";
inline constexpr const char* kGuideStoryModel01 = "guide_story_model01";
inline constexpr const char* kGuideStoryModel02 = "guide_story_model02";
inline constexpr const char* kGuideStoryModel03 = "guide_story_model03";
inline constexpr const char* kGuideStoryModel04 = "guide_story_model04";
inline constexpr const char* kGuideStoryModel05 = "guide_story_model05";
inline constexpr const char* kGuideStoryModel06 = "guide_story_model06";
inline constexpr const char* kGuideStoryModel07 = "guide_story_model07";
inline constexpr const char* kGuideFlippedEffect = "guide_flipped";
inline constexpr const char* kGuideQuarterTurnEffect = "guide_quarter_turn";
inline constexpr const char* kGuideTurnedEffect = "guide_turned";
inline constexpr const char* kGuideScreenEffect = "guide_screen";
inline constexpr const char* kGuideTiltedEffect = "guide_tilted";
inline constexpr const char* kGuideUprightEffect = "guide_upright";
// An entity effect's instance with a lifetime; the signal that follows the
// scene's follow object instead of loading an effect.
inline constexpr const char* kGuideTimedEffect = "GuideTimedEffect";
inline constexpr const char* kGuideTimedSignal = "guide_timed_signal";
inline constexpr const char* kGuideFollowObject = "GuideFollowObject";
// A shown model's object name is the prefix and its asset name; of the
// escort scene's model only this child shows.
inline constexpr const char* kGuideShowModelPrefix = "GuideModel_";
inline constexpr const char* kGuideEscortVisibleChild = "escort_visible";
inline constexpr const char* kGuideEscortSceneModel = "guide_escort_scene";
inline constexpr const char* kGuideStoryActorKey = "guide_story_actor";
inline constexpr const char* kGuideStoryEscortKey = "guide_story_escort";
inline constexpr const char* kGuideArrowAsset = "guide_arrow";
// Story passages (keys of the guide dialogue table).
inline constexpr const char* kGuideStoryPassage01 = "story01";
inline constexpr const char* kGuideStoryPassage02 = "story02";
inline constexpr const char* kGuideStoryPassage03 = "story03";
inline constexpr const char* kGuideStoryPassage04 = "story04";
inline constexpr const char* kGuideStoryPassage05 = "story05";
inline constexpr const char* kGuideStoryPassage06 = "story06";
inline constexpr const char* kGuideStoryPassage07 = "story07";
inline constexpr const char* kGuideStoryPassage08 = "story08";
inline constexpr const char* kGuideModelScenePassage = "story_model_scene";
inline constexpr const char* kGuideQuest49PassageD = "quest49d";
inline constexpr const char* kGuideQuest56Passage = "quest56";
inline constexpr const char* kGuideIntroPassage01 = "intro01";
inline constexpr const char* kGuideIntroPassage02 = "intro02";
inline constexpr const char* kGuideIntroPassage03 = "intro03";
inline constexpr const char* kGuideIntroPassage04 = "intro04";
inline constexpr const char* kGuideIntroPassage05 = "intro05";
inline constexpr const char* kGuideIntroPassage06 = "intro06";
inline constexpr const char* kGuideIntroPassage07 = "intro07";
inline constexpr const char* kGuideIntroPassage08 = "intro08";
inline constexpr const char* kGuideIntroPassage09 = "intro09";
inline constexpr const char* kGuideIntroPassage10 = "intro10";
inline constexpr const char* kGuideIntroPassage11 = "intro11";
inline constexpr const char* kGuideIntroPassage12 = "intro12";
inline constexpr const char* kGuideIntroPassage13 = "intro13";
inline constexpr const char* kGuideIntroPassage14 = "intro14";
inline constexpr const char* kGuideIntroPassage15 = "intro15";
inline constexpr const char* kGuideIntroPassage16 = "intro16";
inline constexpr const char* kGuideIntroTapPrompt = "intro_tap";
// The item the opening story's detail panel shows after its first fight: the
// sword the player starts with (the panel shows only an item the bag holds).
inline constexpr const char* kGuideIntroDetailKey = "200001";
// The map whose decimal text lets the position wait accept any point east
// of its target.
inline constexpr const char* kGuideWaitPlayerMapId = "60100";
// The skip button: the host path under the cached main UI object, its
// object name and skin (the skin table names its sprites).
inline constexpr const char* kGuideSkipButtonName = "GuideSkipButton";
inline constexpr const char* kGuideSkipButtonSprite = "button";
// The guide panel's dialogue box style: the panel text alone in the wide box.
inline constexpr const char* kGuidePanelStyle = "guide_panel";
// The quest guide steps: the map of quest 16's passage, the passages.
inline constexpr const char* kGuideStoryMapId = "10100";
inline constexpr const char* kGuideQuest16Passage = "quest16";
inline constexpr const char* kGuideQuest51Passage = "quest51";
// The story stages of the early game: the passages, the story map request
// and the main UI's notifications, the sound of passage B.
inline constexpr const char* kGuideStagePassageA = "stage_a";
inline constexpr const char* kGuideStagePassageB = "stage_b";
inline constexpr const char* kGuideStagePassageC = "stage_c";
inline constexpr const char* kGuideMainUiFlagNote = "Guide.MainUiFlag";
inline constexpr const char* kGuideMainUiModeNote = "Guide.MainUiMode";
inline constexpr const char* kGuideStageSound = "guide_stage";
// The character the spawn step poses: its key, the child it shows and the
// clip it plays.
inline constexpr const char* kGuidePosedActorKey = "guide_posed_actor";
inline constexpr const char* kGuidePosedActorChild = "pose";
inline constexpr const char* kGuidePosedActorClip = "pose";
// The clips the own character plays when its timed action has ended, and
// again afterwards.
inline constexpr const char* kGuideProgressDoneClip = "cheer";
inline constexpr const char* kGuideDefaultClip = "idle";
// The story's introduction: its two models (the second's folder), its
// passage, and the blocker's sprite.
inline constexpr const char* kGuideStoryIntroModelA = "guide_intro_a";
inline constexpr const char* kGuideStoryIntroModelB = "guide_intro_b";
inline constexpr const char* kGuideStoryIntroFolderB = "guidescene";
inline constexpr const char* kGuideStoryIntroPassage = "story_intro";
inline constexpr const char* kGuidePlainSprite = "dev_backdrop";
// The slide hint's picture.
inline constexpr const char* kGuideSlideHintImage = "guide_slide_hint";
// The story's drops: their display name prefix and kind text.
inline constexpr const char* kGuideDropNamePrefix = "宝物";
inline constexpr const char* kGuideDropKindText = "guide_drop";
// The guided animation: the clip its entity plays.
inline constexpr const char* kGuideAnimClip = "run";
// The quest guides: their maps, passages, effects (in the guide's effect
// folder), the marker of quest 03 (its texture and its object's name), the
// window quest 03 closes, the sprites of quest 49's panel and quest 56's
// arrow, the notification of quest 56's highlighted target.
inline constexpr const char* kGuideQuest49MapId = "10200";
inline constexpr const char* kGuideQuest56MapId = "10300";
inline constexpr const char* kGuideQuest03Passage = "quest03";
inline constexpr const char* kGuideQuest04Passage = "quest04";
inline constexpr const char* kGuideQuest10Passage = "quest10";
inline constexpr const char* kGuideQuest49PassageA = "quest49a";
inline constexpr const char* kGuideQuest49PassageB = "quest49b";
inline constexpr const char* kGuideQuest49PassageC = "quest49c";
inline constexpr const char* kGuideEffectFolder = "guidefx";
inline constexpr const char* kGuideQuest03Marker = "guide_quest03_marker";
inline constexpr const char* kGuideQuest03MarkerName = "GuideQuest03Marker";
inline constexpr const char* kGuideQuest03SceneEffect = "guide_quest03_scene";
inline constexpr const char* kGuideQuest04CharacterEffect = "guide_quest04_character";
inline constexpr const char* kGuideQuest04ScreenEffect = "guide_quest04_screen";
inline constexpr const char* kGuideQuest03ClosedWindow = "Module94Window";
inline constexpr const char* kGuideModule82IconSprite = "dev_badge";
inline constexpr const char* kGuideArrowSprite = "dev_arrow";
inline constexpr const char* kGuideTargetHighlightNote = "Guide.TargetHighlight";
// The model scenes of the introductory story: the model, the panel
// scene's passage, the notification of the scene's end.
inline constexpr const char* kGuideCutsceneModel = "guide_cutscene";
inline constexpr const char* kGuideModelSceneEndedNote = "Guide.ModelSceneEnded";
// The story's map tiles: their download folder, file names (prefix,
// separator, the two states' suffixes), the path marker before the name,
// the marker of the first state's tiles, the tiles' shader.
inline constexpr const char* kGuideTileFolder = "maptile";
inline constexpr const char* kGuideTilePrefix = "tile";
inline constexpr const char* kGuideTileSeparator = "_";
inline constexpr const char* kGuideTileSuffixA = "a.jpg";
inline constexpr const char* kGuideTileSuffixB = "b.jpg";
inline constexpr const char* kGuideTileNameMarker = "/t";
inline constexpr const char* kGuideShownTileMarker = "a.jpg";
inline constexpr const char* kGuideTileShader = "Unlit/Texture";
// The feature panel's highlight effects and the blocker's object; the
// guide overlay's prefab, anchor and image host.
inline constexpr const char* kGuidePanelEffectC = "guide_panel_fx_c";
inline constexpr const char* kGuidePanelEffectE = "guide_panel_fx_e";
inline constexpr const char* kGuideOpenFeaturePanel = "OpenFeaturePanel";
inline constexpr const char* kGuideOverlayPrefab = "guide_overlay";
inline constexpr const char* kGuideOverlayAnchor = "GuideOverlayAnchor";
inline constexpr const char* kGuideOverlayHost = "GuideOverlayHost";
// The actor card: the name-table keys of its texts by type, the player
// kind text, the items' models and texts by type, the clips, the part held
// at its offset.
inline constexpr const char* kGuideCardTextKey1 = "guide.card.1";
inline constexpr const char* kGuideCardTextKey2 = "guide.card.2";
inline constexpr const char* kGuidePlayerKindText = "player";
inline constexpr const char* kGuideCardItemModelA1 = "card_weapon_1";
inline constexpr const char* kGuideCardItemTextA1 = "card_weapon_text_1";
inline constexpr const char* kGuideCardItemModelB1 = "card_armour_1";
inline constexpr const char* kGuideCardItemTextB1 = "card_armour_text_1";
inline constexpr const char* kGuideCardItemModelA2 = "card_weapon_2";
inline constexpr const char* kGuideCardItemTextA2 = "card_weapon_text_2";
inline constexpr const char* kGuideCardItemModelB2 = "card_armour_2";
inline constexpr const char* kGuideCardItemTextB2 = "card_armour_text_2";
inline constexpr const char* kGuideCardClip1 = "card_show_1";
inline constexpr const char* kGuideCardClip2 = "card_show_2";
inline constexpr const char* kGuideCardPart = "card_part";
// The drop reward show: the seven rewards (icon sprite, count), its effect,
// the overhead anchor, the count sign, the digits, the rise's completion
// message.
inline constexpr const char* kGuideRewardEntry1 = "dev_icon_gold,200";
inline constexpr const char* kGuideRewardEntry2 = "dev_icon_gem,10";
inline constexpr const char* kGuideRewardEntry3 = "dev_icon_potion,5";
inline constexpr const char* kGuideRewardEntry4 = "dev_icon_gold,3";
inline constexpr const char* kGuideRewardEntry5 = "dev_icon_gem,1";
inline constexpr const char* kGuideRewardEntry6 = "dev_icon_potion,1";
inline constexpr const char* kGuideRewardEntry7 = "dev_icon_gold,500";
inline constexpr const char* kGuideDropRewardAsset = "guide_drop_reward";
inline constexpr const char* kGuideOverheadAnchor = "head";
inline constexpr const char* kGuideCountSignSprite = "num_yellow_x";
inline constexpr const char* kGuideDigitPrefix = "num_yellow_";
inline constexpr const char* kGuideDigitZero = "0";
inline constexpr const char* kGuideRewardRiseDone = "OnRewardRiseDone";
// The character showcase: the models and effects by character type, the
// players' model bundle prefix, the effects' folder, the passage and the
// popup at its end.
inline constexpr const char* kGuideShowcaseModel1 = "guide_showcase_1";
inline constexpr const char* kGuideShowcaseModel2 = "guide_showcase_2";
inline constexpr const char* kGuideShowcaseModel3 = "guide_showcase_3";
inline constexpr const char* kGuideShowcaseEffect1 = "guide_showcase_fx_1";
inline constexpr const char* kGuideShowcaseEffect2 = "guide_showcase_fx_2";
inline constexpr const char* kGuideShowcaseEffect3 = "guide_showcase_fx_3";
inline constexpr const char* kGuidePlayerModelPrefix = "guide_showcase_";
inline constexpr const char* kGuideShowcasePassage = "intro_showcase";
inline constexpr const char* kGuideShowcasePopup = "showcase";

// ---------------------------------------------------------------- Module87 (the ring draw) and its popups
// The guide action popup.
inline constexpr const char* kGuideActionWindowName = "ModelViewerWindow";
inline constexpr const char* kGuideActionChoiceNote = "GuideAction.Choice";
inline constexpr const char* kGuideActionBackground = "guide_action_back";
inline constexpr const char* kGuideActionPicturePrefix = "guide_action_";
inline constexpr const char* kGuideActionPictureSuffix = "_picture";
inline constexpr const char* kGuideActionSecondPicture = "guide_action_1001_extra";
inline constexpr const char* kGuideActionCloseSprite = "dev_close";
inline constexpr const char* kGuideActionIconFolder = "icon";
inline constexpr const char* kGuideActionIconSuffix = "_icon";
inline constexpr const char* kGuideActionItemKey = "100301";
inline constexpr const char* kGuideActionItemFieldA = "name";
inline constexpr const char* kGuideActionItemFieldB = "summary";
inline constexpr const char* kGuideActionItemSeparator = "：";
inline constexpr const char* kGuideActionModelKeySuffix = ".guidemodel";
inline constexpr const char* kGuideActionModelFolder = "model";

}  // namespace features::names
