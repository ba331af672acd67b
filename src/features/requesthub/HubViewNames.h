// The fixed names of the hub's scene controller, action bar and slot card:
// sprites, object names, bundles, text keys and invoked methods.
#pragma once

#include <cstdint>

namespace features::hubview {

// The scene controller: captions, notices, the bubble and its markers.
inline constexpr const char* kSceneBubbleLines = "hub.scene.bubble_lines";
// A dotted value such as this one is a text key, not the wording a player reads. Changing the
// string points to another text entry; it doesn't reword the caption.
inline constexpr const char* kSceneCountdownCaption = "hub.scene.countdown_caption";
inline constexpr const char* kSceneGoalCaption = "hub.scene.goal_caption";
inline constexpr const char* kSceneStartNotice = "hub.scene.start_notice";
inline constexpr const char* kSceneTargetFormat = "hub.scene.target_format";
inline constexpr const char* kSceneTargetNotice = "hub.scene.target_notice";
inline constexpr const char* kSceneStageNotice = "hub.scene.stage_notice";
inline constexpr const char* kSceneBubbleFormat = "hub.scene.bubble_format";
// The slot card's frame and title further down name the same two sprites in literals of their own,
// so a new value here changes the scene controller and leaves the card as it is.
inline constexpr const char* kSceneBackgroundSprite = "dev_panel";
inline constexpr const char* kSceneTitleSprite = "dev_header_strip";
inline constexpr const char* kSceneBubbleSprite = "dev_notice_frame";
inline constexpr const char* kSceneBubbleAnchor = "head";
// A method invoked by name is looked up at run time, so these three strings have to match the
// method names letter for letter. Renaming a method without its string still compiles, but the
// call then no longer finds it.
inline constexpr const char* kSceneHideBubbleMethod = "HideBubble";
inline constexpr const char* kSceneWalkMethod = "WalkToPoint";
inline constexpr const char* kSceneRemoveMarkerMethod = "RemovePreviousMarker";
inline constexpr const char* kSceneMarkerKindText = "hub_stage_marker";
inline constexpr const char* kSceneMarkerModelKey = "model";
inline constexpr const char* kSceneMarkerXKey = "x";
inline constexpr const char* kSceneMarkerYKey = "y";
inline constexpr const char* kSceneMarkerScaleKey = "scale";
inline constexpr const char* kSceneMarkerTripleKey = "triple";

// The entity text bubble: the character ids' first two digits, its format.
inline constexpr const char* kBubbleCharacterPrefix = "10";
inline constexpr const char* kBubbleFormat = "hub.bubble.format";

// The action bar.
inline constexpr const char* kBarLeaveSprite = "dev_close";
inline constexpr const char* kBarModeOneSprite = "dev_action_a";
inline constexpr const char* kBarModeTwoSprite = "dev_action_b";
inline constexpr const char* kBarWindowSprite = "dev_action_c";
inline constexpr const char* kBarRequestSprite = "dev_action_d";
// The eight object names of the bar all differ, which lets a comparison by name tell one object
// from another. Keep them distinct when adding a button.
inline constexpr const char* kBarMaskName = "HubBarMask";
inline constexpr const char* kBarLeaveName = "HubBarLeave";
inline constexpr const char* kBarModeOneName = "HubBarModeOne";
inline constexpr const char* kBarModeTwoName = "HubBarModeTwo";
inline constexpr const char* kBarRequestTwoName = "HubBarRequestTwo";
inline constexpr const char* kBarWindowName = "HubBarWindow";
inline constexpr const char* kBarRequestName = "HubBarRequest";
inline constexpr const char* kBarEffectName = "HubBarEffect";
// The slot card's guide asset has this same value under a separate constant, so the two highlights
// can be changed independently.
inline constexpr const char* kBarEffectAsset = "ui_button_highlight";
inline constexpr const char* kBarEffectFolder = "effect";
inline constexpr const char* kBarLockedNotice = "hub.bar.locked";
inline constexpr const char* kBarModule33Notice = "hub.bar.module33_not_ready";
inline constexpr const char* kBarLeaveText = "hub.bar.leave";
inline constexpr const char* kBarLeave40005Text = "hub.bar.leave_40005";
// This is the finished sentence, asking whether to leave the current map, while its neighbours
// hold keys. It has to be shown as it stands, not looked up.
inline constexpr const char* kBarLeave40008Text = "确定离开当前地图？";
inline constexpr const char* kBarLeaveSecondText = "hub.bar.leave_second";
inline constexpr const char* kBarModule33SecondWindow = "Module33SecondWindow";

// The slot card.
inline constexpr const char* kSlotArtAtlas = "devskin";
inline constexpr const char* kSlotArtFolder = "ui";
inline constexpr const char* kSlotArtPathCut = "/ui/ui";
inline constexpr const char* kSlotEffectAsset = "item_glow";
inline constexpr const char* kSlotEffectFolder = "effect";
inline constexpr const char* kSlotGuideAsset = "ui_button_highlight";
inline constexpr const char* kSlotFrameSprite = "dev_panel";
inline constexpr const char* kSlotTitleSprite = "dev_header_strip";
// Only the front part of a sprite name: with the suffix 3 appended it gives dev_kind_3, so the
// trailing underscore has to stay.
inline constexpr const char* kSlotSpritePrefix = "dev_kind_";
inline constexpr const char* kSlotIconSprite = "dev_icon_gem";
inline constexpr const char* kSlotHintSprite = "dev_prompt_mark";
inline constexpr const char* kSlotTimerChannel = "HubSlotTimer";
inline constexpr const char* kSlotStartCaption = "hub.slot.start_caption";
inline constexpr const char* kSlotStageCaption = "hub.slot.stage_caption";
inline constexpr const char* kSlotTimeCaption = "hub.slot.time_caption";
inline constexpr const char* kSlotProgressFormat = "hub.slot.progress_format";
inline constexpr const char* kSlotInitialProgress = "hub.slot.initial_progress";
inline constexpr const char* kSlotSeparator = "/";
inline constexpr const char* kSlotWatchMethod = "WatchAtlas";
inline constexpr const char* kSlotStartedMethod = "OnStarted";
// The placeholders count from one, not zero: the values 3 and 5 give 3:5.
inline constexpr const char* kTwoNumberFormat = "{1}:{2}";
// Text, not a number, so it joins by concatenation: in front of 7 it gives 07.
inline constexpr const char* kPadText = "0";

}  // namespace features::hubview
