// The ids, keys and names Module56 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module62 and Module63 (item upgrades)
// Module56, the dice board: its notifications, proxy, mediator and window
// names; the claim reply (it has no payload) and the three body-less
// requests; the picture bundle (ui/module56) with its picture names; the
// view, cell and object names; the model, effect and sound names; the
// methods run by name and the popup key.
inline constexpr const char* kModule56SpinNote = "Module56Spin";
inline constexpr const char* kModule56DrawNote = "Module56Draw";
inline constexpr const char* kModule56ClaimNote = "Module56Claim";
inline constexpr const char* kModule56SkipNote = "Module56Skip";
inline constexpr const char* kModule56SpinTargetNote = "Module56SpinTarget";
inline constexpr const char* kModule56SpinStoppedNote = "Module56SpinStopped";
inline constexpr const char* kModule56DrawResultNote = "Module56DrawResult";
inline constexpr const char* kModule56DataRefreshedNote = "Module56DataRefreshed";
inline constexpr const char* kModule56SwitchPageNote = "Module56SwitchPage";
inline constexpr const char* kModule56ClaimedNote = "Module56Claimed";
inline constexpr const char* kModule56DrawNowNote = "Module56DrawNow";
inline constexpr const char* kModule56RefillChangedNote = "Module56RefillChanged";
inline constexpr const char* kModule56ProxyName = "Module56Proxy";
inline constexpr const char* kModule56MediatorName = "Module56Mediator";
inline constexpr const char* kModule56WindowName = "Module56Window";
inline constexpr int32_t kModule56ClaimReplyId = 11401514;
inline constexpr int32_t kModule56OpenCommand = 11401511;
inline constexpr int32_t kModule56ClaimCommand = 11401513;
inline constexpr int32_t kModule56SkipCommand = 11401515;
// The draw refused for want of a free draw (the draw result's code).
inline constexpr int32_t kModule56CodeNoDraws = -5601;
inline constexpr const char* kModule56Bundle = "module56";
inline constexpr const char* kModule56BundleFolder = "ui";
// The folder of the module's atlas bundle (named like the module's
// bundle): the spin button's looks.
inline constexpr const char* kModule56AtlasFolder = "ui/atlas";
inline constexpr const char* kModule56PopupKey = "module56";
inline constexpr const char* kModule56Background = "m56_background";
inline constexpr const char* kModule56SpinBackground = "m56_spin_back";
inline constexpr const char* kModule56BoardPicture = "m56_board";
inline constexpr const char* kModule56TitlePicture = "m56_title";
inline constexpr const char* kModule56TokenPicture1 = "m56_token_1";
inline constexpr const char* kModule56TokenPicture2 = "m56_token_2";
inline constexpr const char* kModule56TokenPicture3 = "m56_token_3";
inline constexpr const char* kModule56TilePicture1 = "m56_tile_1";
inline constexpr const char* kModule56TilePicture2 = "m56_tile_2";
inline constexpr const char* kModule56ForwardPrefix = "m56_forward_";
inline constexpr const char* kModule56BackPrefix = "m56_back_";
inline constexpr const char* kModule56KindPrefix = "m56_kind_";
inline constexpr const char* kModule56FootprintPicture = "m56_footprint";
inline constexpr const char* kModule56BowlPicture = "m56_bowl";
inline constexpr const char* kModule56OptionPrefix = "m56_option_";
inline constexpr const char* kModule56MarkerPicture = "m56_marker";
inline constexpr const char* kModule56FrameSprite = "dev_window_frame";
inline constexpr const char* kModule56DividerSprite = "dev_header_strip";
inline constexpr const char* kModule56CloseSprite = "dev_close";
inline constexpr const char* kModule56PopupSprite = "dev_dialog_frame";
inline constexpr const char* kModule56ButtonSprite = "dev_button_normal";
inline constexpr const char* kModule56SpinViewName = "Module56SpinView";
inline constexpr const char* kModule56BoardViewName = "Module56BoardView";
inline constexpr const char* kModule56DrawViewName = "Module56DrawView";
inline constexpr const char* kModule56ChoiceViewName = "Module56ChoiceView";
inline constexpr const char* kModule56PopupName = "Module56RewardPopup";
inline constexpr const char* kModule56CellPrefix = "Module56Cell";
inline constexpr const char* kModule56CellBasePrefix = "Module56CellBase";
inline constexpr const char* kModule56RewardCellName = "Module56RewardCell";
inline constexpr const char* kModule56FlyCellName = "Module56FlyCell";
inline constexpr const char* kModule56SpinButtonName = "Module56SpinButton";
inline constexpr const char* kModule56ModelFolder = "model";
inline constexpr const char* kModule56DiceModel = "m56_dice";
inline constexpr const char* kModule56PromptModel = "m56_prompt";
inline constexpr const char* kModule56DiceObject = "Module56Dice";
inline constexpr const char* kModule56IdleClip = "idle";
inline constexpr const char* kModule56RollClip = "ShowDice";
inline constexpr const char* kModule56ResultClipPrefix = "result";
inline constexpr const char* kModule56EffectFolder = "effect";
inline constexpr const char* kModule56EffectA = "m56_effect_stop";
inline constexpr const char* kModule56EffectB = "m56_effect_draws";
inline constexpr const char* kModule56EffectC = "m56_effect_jump";
// The texts of the effect load's kind that pick the first and the second
// effect's asset (kinds 6 and 7); any other text picks the third's.
inline constexpr const char* kModule56EffectKindTextA = "6";
inline constexpr const char* kModule56EffectKindTextB = "7";
inline constexpr const char* kModule56EffectObject = "Module56Effect";
inline constexpr const char* kModule56StepSound = "m56_step";
inline constexpr const char* kModule56RollSound = "m56_roll";
inline constexpr const char* kModule56StopSound = "m56_stop";
inline constexpr const char* kModule56RewardSound = "m56_reward";

}  // namespace features::names
