// The ids, keys and names Module87 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module87 (the ring draw) and its popups
inline constexpr const char* kModule87ProxyName = "Module87Proxy";
inline constexpr const char* kModule87MediatorName = "Module87Mediator";
inline constexpr const char* kModule87WindowName = "Module87Window";
inline constexpr const char* kModule87InfoWindowName = "Module87SecondWindow";
inline constexpr int32_t kModule87OpenCommand = 10100703;
inline constexpr int32_t kModule87CloseCommand = 10100704;
// The two replies the ring draw takes and leaves without effect.
inline constexpr int32_t kModule87IgnoredReplyA = 10100705;
inline constexpr int32_t kModule87IgnoredReplyB = 10100706;
inline constexpr const char* kModule87StateRequestNote = "Module87Note.StateRequest";
inline constexpr const char* kModule87DrawRequestNote = "Module87Note.DrawRequest";
inline constexpr const char* kModule87ResultShownNote = "Module87Note.ResultShown";
inline constexpr const char* kModule87OpenRequestNote = "Module87Note.OpenRequest";
inline constexpr const char* kModule87CloseRequestNote = "Module87Note.CloseRequest";
inline constexpr const char* kModule87BatchDrawRequestNote = "Module87Note.BatchDrawRequest";
inline constexpr const char* kModule87StateChangedNote = "Module87Note.StateChanged";
inline constexpr const char* kModule87DrawResultNote = "Module87Note.DrawResult";
inline constexpr const char* kModule87BatchResultNote = "Module87Note.BatchResult";
inline constexpr const char* kModule87UnusedNote = "Module87Note.Unused";
inline constexpr const char* kModule87TextPrizeNotice = "module87.prize_notice";
inline constexpr const char* kModule87TextHeader = "module87.header";
inline constexpr const char* kModule87TextFree = "module87.free";
inline constexpr const char* kModule87TextFreePrice = "module87.free_price";
inline constexpr const char* kModule87TextWait = "module87.wait";
inline constexpr const char* kModule87TextCooldown = "module87.cooldown";
inline constexpr const char* kModule87TextPrice = "module87.price";
inline constexpr const char* kModule87TextInfo7 = "module87.info7";
inline constexpr const char* kModule87TextInfo7None = "module87.info7_none";
inline constexpr const char* kModule87TextInfo8 = "module87.info8";
inline constexpr const char* kModule87TextInfo9 = "module87.info9";
inline constexpr const char* kModule87TextInfo10 = "module87.info10";
inline constexpr const char* kModule87TextTitle = "module87.title";
inline constexpr const char* kModule87TextLabel2 = "module87.label2";
inline constexpr const char* kModule87TextHint = "module87.hint";
inline constexpr const char* kModule87TextLabel4 = "module87.label4";
inline constexpr const char* kModule87TextSingle = "module87.single";
inline constexpr const char* kModule87CostFormat = "{0}";
inline constexpr const char* kModule87CellPrefix = "Module87Cell";
inline constexpr const char* kModule87ClockDigitPrefix = "num_yellow_";
inline constexpr const char* kModule87ClockColon = "num_yellow_colon";
inline constexpr const char* kModule87BigDigitPrefix = "num_yellow_";
inline constexpr const char* kModule87FrameSprite = "dev_window_frame";
inline constexpr const char* kModule87InnerSprite = "dev_panel";
inline constexpr const char* kModule87LineSprite = "module87_line";
// The window's own atlas bundle (named after the window, in the ui folder)
// and its pictures: the rules button (its caption is in the picture), the
// title, the board's background and the badge with its text.
inline constexpr const char* kModule87AtlasBundle = "Module87Window";
inline constexpr const char* kModule87AtlasFolder = "ui";
inline constexpr const char* kModule87RulesSprite = "module87_rules";
inline constexpr const char* kModule87TitleSprite = "module87_title";
inline constexpr const char* kModule87BoardBackSprite = "module87_board_back";
inline constexpr const char* kModule87BadgeSprite = "module87_badge";
inline constexpr const char* kModule87BadgeTextSprite = "module87_badge_text";
// The title bar under the title (shared atlas A).
inline constexpr const char* kModule87TitleBarSprite = "dev_title_bar";
// The cost label's text until the state arrives.
inline constexpr const char* kModule87TextCostInitial = "module87.cost_initial";
inline constexpr const char* kModule87RulesKeyA = "module87.rules_a";
inline constexpr const char* kModule87RulesKeyB = "module87.rules_b";
inline constexpr const char* kModule87ShortfallWindow = "Module21PayWindow";
inline constexpr const char* kModule87StepMethod = "AnimationStep";
inline constexpr const char* kModule87RewardsMethod = "ShowRewards";
inline constexpr const char* kModule87ModelFolder = "model";
// The second board's model is a character.
inline constexpr const char* kModule87CharacterFolder = "model";
inline constexpr const char* kModule87BoardModelA = "module87_board";
inline constexpr const char* kModule87BoardModelB = "character";
inline constexpr const char* kModule87SceneModel = "module87_scene";
inline constexpr const char* kModule87HighlightModel = "module87_highlight";
inline constexpr const char* kModule87PawnModel = "module87_pawn";
inline constexpr const char* kModule87BoardClip = "idle";
inline constexpr const char* kModule87HighlightName = "Module87Highlight";
inline constexpr const char* kModule87PawnName = "Module87Pawn";
// The rules button, which opens the info window.
inline constexpr const char* kModule87RulesButtonName = "Module87RulesButton";
// The info window's close button.
inline constexpr const char* kModule87InfoCloseName = "Module87InfoClose";
inline constexpr const char* kModule87InfoBackgroundName = "Module87InfoBackground";
inline constexpr const char* kModule87InfoTextName = "Module87InfoText";
// The rules window's title in Module87's own atlas.
inline constexpr const char* kModule87InfoTitleSprite = "module87_rules_title";
// The light panel the rules text (dark blue) stands on.
inline constexpr const char* kModule87InfoFrameSprite = "module87_info_back";
inline constexpr const char* kModule87InfoTitleName = "Module87InfoTitle";
inline constexpr const char* kModule87RecordsName = "Module87Records";
inline constexpr const char* kModule87KindKey = "kind";
inline constexpr const char* kModule87PageKey = "page";
// Record list rows and the twelve-slot draw.
inline constexpr const char* kPlainListRowSprite = "dev_list_row";
inline constexpr const char* kPlainListSelectedSprite = "dev_option";
inline constexpr const char* kSlotDrawListNote = "SlotDraw.List";
inline constexpr const char* kSlotDrawResultNote = "SlotDraw.Result";
inline constexpr const char* kSlotDrawPrizeNote = "SlotDraw.Prize";
// The reward list popup.
inline constexpr const char* kRewardListFrameSprite = "dev_dialog_frame";
inline constexpr const char* kRewardListInnerSprite = "dev_panel";
inline constexpr const char* kRewardListDimSprite = "dev_backdrop";
inline constexpr const char* kRewardListLayoutMethod = "Layout";
// A prize whose id names no item: its picture, and the mark laid over it
// (both pictures of the window's own atlas bundle).
inline constexpr const char* kRewardListPictureBundle = "Module87Window";
inline constexpr const char* kRewardListPictureFolder = "ui";
inline constexpr const char* kRewardListPicture = "module87_prize";
inline constexpr const char* kRewardListMarkPicture = "module87_prize_mark";
inline constexpr const char* kRewardListMarkName = "RewardListMark";

}  // namespace features::names
