// The ids, keys and names Module29 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module29
// Body-less requests and the ids of the three replies without a payload.
inline constexpr int32_t kModule29RequestOp02 = 10101702;
// The digits after Op repeat the last two digits of the id: Op05 is 10101705. The ids from
// 10101701 to 10101707 are each taken once here, requests at 02, 05, 06 and 07 and replies at 01,
// 03 and 04, so a new id needs a number outside that run.
inline constexpr int32_t kModule29RequestOp05 = 10101705;
inline constexpr int32_t kModule29RequestOp06 = 10101706;
inline constexpr int32_t kModule29RequestOp07 = 10101707;
inline constexpr int32_t kModule29AckReplyId = 10101701;
inline constexpr int32_t kModule29IdClearedReplyId = 10101703;
inline constexpr int32_t kModule29PromptReplyId = 10101704;
// The module's shared sprite bundle (its windows' and pages' own pictures).
inline constexpr const char* kModule29Bundle = "module29";
// Goes with the bundle name into both BundlePath and BundlePathMapped. The path given out for
// release and the path the sprites are created from must use the same pair, or they would name
// different bundles.
inline constexpr const char* kModule29BundleFolder = "ui";
inline constexpr const char* kModule29InfoDecorationA = "m29_info_deco_a";
inline constexpr const char* kModule29InfoDecorationB = "m29_info_deco_b";
inline constexpr const char* kModule29HelpSprite = "m29_help";
inline constexpr const char* kModule29BadgeHolderSprite = "m29_badge_holder";
// The badges run from 1 to 8 with no 0, so a badge number has to be within that range to have a
// name here.
inline constexpr const char* kModule29Badge1 = "m29_badge_1";
inline constexpr const char* kModule29Badge2 = "m29_badge_2";
inline constexpr const char* kModule29Badge3 = "m29_badge_3";
inline constexpr const char* kModule29Badge4 = "m29_badge_4";
inline constexpr const char* kModule29Badge5 = "m29_badge_5";
inline constexpr const char* kModule29Badge6 = "m29_badge_6";
inline constexpr const char* kModule29Badge7 = "m29_badge_7";
inline constexpr const char* kModule29Badge8 = "m29_badge_8";
inline constexpr const char* kModule29ListDecoration = "m29_list_deco";
inline constexpr const char* kModule29ListMarkerSprite = "m29_list_marker";
inline constexpr const char* kModule29RowSprite = "m29_row";
inline constexpr const char* kModule29BoxSprite = "m29_box";
inline constexpr const char* kModule29OpenedBoxSprite = "m29_box_open";
inline constexpr const char* kModule29DoneSprite = "m29_done";
inline constexpr const char* kModule29CheckSprite = "m29_check";
// Registry names.
inline constexpr const char* kModule29WindowName = "Module29Window";
inline constexpr const char* kModule29MediatorName = "Module29Mediator";
inline constexpr const char* kModule29ProxyName = "Module29Proxy";
inline constexpr const char* kModule29LevelWindowName = "Module29LevelWindow";
inline constexpr const char* kModule29LevelRowSprite = "m29_level_row";
inline constexpr const char* kModule29LevelRowName = "LevelRow";
inline constexpr const char* kModule29LevelLineSprite = "dev_bar_bg";
inline constexpr const char* kModule29LevelBandSprite = "dev_header_strip";
inline constexpr const char* kModule29LevelPanelSprite = "dev_panel";
inline constexpr const char* kModule29LevelInnerSprite = "dev_menu_bg";
inline constexpr const char* kModule29LevelDecorSprite = "m29_level_deco";
inline constexpr const char* kModule29LevelCaptionPrefix = "Caption";
inline constexpr const char* kModule29LevelValuePrefix = "Value";
inline constexpr const char* kModule29LevelHeaderName = "LevelHeader";
inline constexpr const char* kModule29LevelNextHeaderName = "NextHeader";
inline constexpr const char* kModule29LevelUnitSuffix = "%";
inline constexpr const char* kModule29PromptName = "Module29Prompt";
inline constexpr const char* kModule29BoxPopupName = "Module29BoxPopup";
inline constexpr const char* kModule29InfoPageName = "Module29InfoPage";
inline constexpr const char* kModule29ListPageName = "Module29ListPage";
inline constexpr const char* kModule29GuideWindowName = "GuideWindow";
// The key texts of key tables (Module29's pair, the family's upgrade and
// show requests, the upgrade results).
inline constexpr const char* kModule29KeyValue = "value";
// Module29's configuration tables A (levels) and B (list entries and boxes).
inline constexpr const char* kModule29TableA = "module29a";
// Reached through Module29State::GetTableB, which keeps the table after the first successful load
// and treats one whose root is not an object as absent.
inline constexpr const char* kModule29TableB = "module29b";
inline constexpr const char* kModule29ThresholdKey = "thresholds";
inline constexpr const char* kModule29BoxPrefix = "box";
// The leading dot belongs to the constant, so it is appended to a path as it stands; a separator
// added before it would double the dot.
inline constexpr const char* kModule29CountKey = ".count";
inline constexpr const char* kModule29NameKey = ".name";
inline constexpr const char* kModule29PlaceKey = ".place";
inline constexpr const char* kModule29ThresholdLabelName = "Threshold";
inline constexpr const char* kModule29BoxFrameName = "BoxFrame";
inline constexpr const char* kModule29BoxLabelName = "BoxLabel";
inline constexpr const char* kModule29CloseSprite = "dev_close";
// Stands between the two names in Module29State::MemberNamesText; a single name is returned
// without it.
inline constexpr const char* kModule29MemberSeparator = "、";
inline constexpr const char* kModule29CostItem = "200004";
inline constexpr int32_t kModule29TipId = 1045;
inline constexpr const char* kModule29GuideArgument = "guide.module29.prompt";
inline constexpr const char* kModule29MarkerSprite = "dev_prompt_mark";
inline constexpr const char* kModule29MarkerName = "Module29Marker";
inline constexpr const char* kModule29HelpName = "HelpIcon";
inline constexpr const char* kModule29LevelButtonName = "LevelButton";
inline constexpr const char* kModule29TextButtonName = "TextButton";
inline constexpr const char* kModule29LeaveButtonName = "LeaveButton";
inline constexpr const char* kModule29MemberButton0 = "MemberButton0";
inline constexpr const char* kModule29MemberButton1 = "MemberButton1";
inline constexpr const char* kModule29RequestButtonName = "RequestButton";
inline constexpr const char* kModule29OwnPortrait = "OwnPortrait";
inline constexpr const char* kModule29Portrait0 = "Portrait0";
inline constexpr const char* kModule29Portrait1 = "Portrait1";
// The closing 0 is part of the text: 2 put after it gives face_02, while 12 would give face_012.
inline constexpr const char* kModule29PortraitPrefix = "face_0";
inline constexpr const char* kModule29PortraitSuffix = "";
inline constexpr const char* kModule29CloseLabelName = "CloseLabel";
inline constexpr const char* kModule29CostIconName = "CostIcon";
inline constexpr const char* kModule29ShortcutBarName = "ShortcutBar";
inline constexpr const char* kModule29ConfirmToggleKey = "module29.skip_confirm";
inline constexpr const char* kModule29YesName = "PromptYes";
inline constexpr const char* kModule29NoName = "PromptNo";
// An unmet condition's colour (a met one's label is black): light enough to
// read on the rows' dark plates.
inline constexpr const char* kModule29ConditionPrefix = "[ff7a66]";
inline constexpr const char* kModule29ConditionSuffix = "[-]";
inline constexpr const char* kModule29TitleColourA = "[00ff00]";
inline constexpr const char* kModule29TitleColourB = "[ffffff]";
inline constexpr const char* kModule29ListBarName = "ListBar";
// The list page bar's style, and where its caption sits (right of the bar).
inline constexpr const char* kModule29ListBarStyle = "module29listBar";
inline constexpr float kModule29ListBarCaptionX = 518;
// The effect that marks a list page box ready to claim (an effect bundle).
inline constexpr const char* kModule29BoxEffect = "module29_box_effect";
inline constexpr const char* kModule29RowPrefix = "Row";
inline constexpr const char* kModule29ListSeparator = "/";
inline constexpr const char* kModule29CellPrefix = "BoxItem";
// The upgrade family's tables and their path keys.
inline constexpr const char* kModule29UpgradeTable = "module29upgrade";
// The upgrade panel reads this table only when TrackA is false, as the group text is hidden on
// track A.
inline constexpr const char* kModule29GroupTable = "module29group";
// Both dots are included: entry 3 at tier 2 has its icon name at 3.icon.2 in the upgrade table.
inline constexpr const char* kModule29IconInfix = ".icon.";
// Appended to the entry id, as in 3.trackA. The node there has to be an object, which holds the
// track's stats, progress maximum, materials and money; a node of another kind counts as no track.
inline constexpr const char* kModule29TrackASuffix = ".trackA";
inline constexpr const char* kModule29TrackBSuffix = ".trackB";
// One value for the whole track, not one a level. It is the bar's maximum, and at the last level
// also the value shown.
inline constexpr const char* kModule29MaxProgressKey = "maxProgress";
// Followed by the level and one of the two suffixes below: level 12 reads material.12.item and
// material.12.count. The row is that of the level the entry has now, not of the level it is about
// to reach.
inline constexpr const char* kModule29MaterialPrefix = "material.";
inline constexpr const char* kModule29MaterialItemSuffix = ".item";
inline constexpr const char* kModule29MaterialCountSuffix = ".count";
// Also indexed by the present level: money.12 is charged for an upgrade made at level 12. A
// missing row reads as 0.
inline constexpr const char* kModule29MoneyPrefix = "money.";
// The family's sprites: the feature's sprite folder (a bundle named as the
// upgrade table) in the UI folder.
inline constexpr const char* kModule29SpriteFolder = "ui";
// Laid over a cell whose entry has State 2. State 0 is greyed in the same way but carries no lock.
inline constexpr const char* kModule29LockSprite = "m29_lock";
inline constexpr const char* kModule29SideTagSprite = "m29_side_tag";
// Shared by states 0 and 2; a deselected cell also returns to it in any state other than 1.
inline constexpr const char* kModule29GreyedBackground = "m29_bg_grey";
inline constexpr const char* kModule29SelectedBackground = "m29_bg_selected";
inline constexpr const char* kModule29NormalBackground = "m29_bg_normal";
inline constexpr const char* kModule29PanelBackground = "m29_panel";
inline constexpr const char* kModule29TitleBarSprite = "m29_title_bar";
// One arrow for each stat line, shown only while the entry's State is 1 and a further level
// exists.
inline constexpr const char* kModule29ArrowSprite = "m29_gain_arrow";
inline constexpr const char* kModule29EmptyPipSprite = "m29_pip_empty";
// The number of full pips is the last digit of the level: 23 fills three of the ten and 30 fills
// none. The last level fills the whole row.
inline constexpr const char* kModule29FullPipSprite = "m29_pip_full";
// Names both the bundle that is loaded and the asset taken out of it, so the two have to be
// renamed together.
inline constexpr const char* kModule29EffectAsset = "sparkle";
inline constexpr const char* kModule29EffectFolder = "model";
// The family's object names.
inline constexpr const char* kModule29EntryTitleName = "EntryTitle";
inline constexpr const char* kModule29ConditionName = "Condition";
inline constexpr const char* kModule29SideLabelName = "SideLabel";
// Serves twice: as the class name given to the engine's registration and as the name of the
// panel's object.
inline constexpr const char* kModule29PanelName = "Module29UpgradePanel";
inline constexpr const char* kModule29PanelContainerName = "PanelContainer";
inline constexpr const char* kModule29TitleBarName = "TitleBar";
inline constexpr const char* kModule29ProgressBarName = "ProgressBar";
// Followed by an index from 0, so the row is Pip0 to Pip9.
inline constexpr const char* kModule29PipPrefix = "Pip";
inline constexpr const char* kModule29AutoBuyName = "AutoBuy";
// The key under which KeyedTipPopup keeps the player's answer; the auto buy toggle writes to the
// same key. It is spelled like kModule29TextAutoBuy, but that one is looked up in the text table,
// so they can change separately.
inline constexpr const char* kModule29TipKey = "module29.autobuy";
// Text keys (features.txt).
inline constexpr const char* kModule29TextLevelA = "module29.level_a";
// Takes one argument, the tier's name, for track A levels below the cap that divide by ten.
// kModule29TextLevelA takes two, tier and stage.
inline constexpr const char* kModule29TextTierA = "module29.tier_a";
inline constexpr const char* kModule29TextLevelB = "module29.level_b";
inline constexpr const char* kModule29TextHint = "module29.hint";
// Only the label's first text: ShowCost replaces it with text 100505 and the item's description.
inline constexpr const char* kModule29TextMaterial = "module29.material";
inline constexpr const char* kModule29TextUpgrade = "module29.upgrade";
// Replaces kModule29TextUpgrade on the same button when the panel is built for track B.
inline constexpr const char* kModule29TextUpgradeB = "module29.upgrade_b";
inline constexpr const char* kModule29TextAutoBuy = "module29.autobuy";
inline constexpr const char* kModule29TextProgressSeparator = "module29.progress_separator";
// Put before the group text while a higher level exists, because the row shown then is one still
// to be reached.
inline constexpr const char* kModule29TextNextLevel = "module29.next_level";
// Takes two arguments in this order: the cost of what is missing, then the name of the currency.
inline constexpr const char* kModule29TextTip = "module29.tip";
inline constexpr const char* kModule29TextTipButton = "module29.tip_button";

}  // namespace features::names
