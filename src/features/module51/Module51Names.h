// The ids, keys and names Module51 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module51 (catch game)
inline constexpr const char* kModule51WindowName = "Module51Window";
// Names the window that shows the game's list rows; Module51ResultWindow and the main window have
// names of their own.
inline constexpr const char* kModule51ListWindowName = "Module51ListWindow";
inline constexpr const char* kModule51ResultWindowName = "Module51ResultWindow";
inline constexpr const char* kModule51ProxyName = "Module51Proxy";
inline constexpr const char* kModule51MediatorName = "Module51Mediator";
inline constexpr const char* kModule51ListMediatorName = "Module51ListMediator";
// Ids here are numbers, while the notes below are texts. A command id and a note name are
// therefore not interchangeable, even where their names sound alike, as with this one and
// StartRound.
inline constexpr int32_t kModule51StartCommand = 11401502;
inline constexpr int32_t kModule51InfoCommand = 11401504;
inline constexpr int32_t kModule51ListCommand = 11401506;
// Each note needs a text of its own, since the text is what tells one note from another. The
// prefix before the dot keeps these apart from notes with the same short name elsewhere.
inline constexpr const char* kModule51ChooseOptionNote = "Module51Note.ChooseOption";
inline constexpr const char* kModule51StartRoundNote = "Module51Note.StartRound";
inline constexpr const char* kModule51ReportItemNote = "Module51Note.ReportItem";
inline constexpr const char* kModule51EndGameNote = "Module51Note.EndGame";
inline constexpr const char* kModule51RequestListNote = "Module51Note.RequestList";
inline constexpr const char* kModule51ShowGameNote = "Module51Note.ShowGame";
inline constexpr const char* kModule51RefreshNote = "Module51Note.Refresh";
inline constexpr const char* kModule51RoundItemsNote = "Module51Note.RoundItems";
inline constexpr const char* kModule51ShowListNote = "Module51Note.ShowList";
inline constexpr const char* kModule51OptionSelectedNote = "Module51Note.OptionSelected";
inline constexpr const char* kModule51StunItemLandedNote = "Module51Note.StunItemLanded";
inline constexpr const char* kModule51SplashItemAtNote = "Module51Note.SplashItemAt";
inline constexpr const char* kModule51StunItemCaughtNote = "Module51Note.StunItemCaught";
inline constexpr const char* kModule51StunItemCaughtAtNote = "Module51Note.StunItemCaughtAt";
// The subsystem-52 window that the info reply closes.
inline constexpr const char* kModule51Feature52Window = "Feature52Window";
// Classes and methods called by name.
inline constexpr const char* kModule51CatcherClass = "Module51Catcher";
// The compiler does not tie these texts to the classes they name. Renaming a class means changing
// its text here by hand, or a lookup by the old name finds nothing.
inline constexpr const char* kModule51ItemClass = "Module51FallingItem";
inline constexpr const char* kModule51GamePanelClass = "Module51GamePanel";
inline constexpr const char* kModule51ScoreBarClass = "Module51ScoreBar";
inline constexpr const char* kModule51ListCellClass = "Module51ListCell";
// Module51Window hands this to Invoke when it reopens a running game, so it must stay equal to the
// name of the window's Refresh method.
inline constexpr const char* kModule51RefreshMethod = "Refresh";
inline constexpr const char* kModule51UnlockMethod = "Unlock";
inline constexpr const char* kModule51RecycleMethod = "Recycle";
inline constexpr const char* kModule51SpawnTickMethod = "SpawnTick";
inline constexpr const char* kModule51HideSplashMethod = "HideSplash";
inline constexpr const char* kModule51HideBurstMethod = "HideBurst";
inline constexpr const char* kModule51HideGlowMethod = "HideGlow";
inline constexpr const char* kModule51ShowGlowMethod = "ShowGlow";
// Holds the same text as the main window's refresh method but is meant for the list row.
// Module51ListCell invokes it on itself, so the two delayed calls do not meet.
inline constexpr const char* kModule51CellRefreshMethod = "Refresh";
// Module51ScoreBar invokes this on itself two seconds after its Build.
inline constexpr const char* kModule51SendReadyMethod = "SendReady";
// Objects.
inline constexpr const char* kModule51CatcherName = "Module51Catcher";
// Object names only label objects in the scene tree. They are separate from the class names above,
// even where the text is the same, as for the catcher and the score bar.
inline constexpr const char* kModule51ItemObjectName = "Module51Item";
inline constexpr const char* kModule51FlyIconName = "FlyIcon";
inline constexpr const char* kModule51BackgroundName = "Background";
inline constexpr const char* kModule51OptionHolderName = "OptionHolder";
inline constexpr const char* kModule51GameHolderName = "GameHolder";
inline constexpr const char* kModule51IconBarName = "IconBar";
inline constexpr const char* kModule51TotalCaptionName = "TotalCaption";
inline constexpr const char* kModule51RoundLabelName = "RoundLabel";
// Only the first part of the name: the option panel appends 1 to 3, which gives Option1, Option2
// and Option3.
inline constexpr const char* kModule51OptionCellName = "Option";
// The result window appends the row number to this and to the bonus name, so its first row holds
// Count1 and Bonus1.
inline constexpr const char* kModule51CountLabelName = "Count";
inline constexpr const char* kModule51BonusLabelName = "Bonus";
inline constexpr const char* kModule51ListGridName = "Module51List";
inline constexpr const char* kModule51ScoreBarName = "Module51ScoreBar";
inline constexpr const char* kModule51LeftButtonName = "LeftButton";
inline constexpr const char* kModule51RightButtonName = "RightButton";
inline constexpr const char* kModule51ConfirmButtonName = "ConfirmButton";
// The close button's object and its first picture (of the picture bundle).
inline constexpr const char* kModule51CloseName = "module51_close";
// An object name only. The picture on this button has its own constant,
// kModule51ResultCloseSprite, unlike the main close button, whose object and picture share one
// text.
inline constexpr const char* kModule51ResultCloseName = "ResultClose";
// The module's atlas (the icon cells' atlas key) and its sprites.
inline constexpr const char* kModule51Atlas = "module51_atlas";
inline constexpr const char* kModule51LeftSprite = "left";
inline constexpr const char* kModule51LeftPressedSprite = "left_down";
inline constexpr const char* kModule51RightSprite = "right";
inline constexpr const char* kModule51RightPressedSprite = "right_down";
// The normal and the pressed look of the confirm button. Both are looked up under the atlas key
// above, so they have to lie in the same atlas.
inline constexpr const char* kModule51ConfirmSprite = "confirm";
inline constexpr const char* kModule51ConfirmPressedSprite = "confirm_down";
// Sprites of the shared atlases.
inline constexpr const char* kModule51BackdropSprite = "dev_backdrop";
inline constexpr const char* kModule51ResultFrameSprite = "dev_dialog_frame";
inline constexpr const char* kModule51ListBackgroundSprite = "dev_window_frame";
// The module's sprite bundle and its pictures.
inline constexpr const char* kModule51SpriteBundle = "module51_art";
// Bundle and folder together make the path. The option panel loads its pictures and releases the
// bundle with this same pair, so a change to only one of the two uses would release a bundle other
// than the one loaded.
inline constexpr const char* kModule51SpriteFolder = "ui";
// The picture bundle is named like the main window and lies where the
// icon cells find their atlases: the two close buttons and the result
// window's picture come from it.
inline constexpr const char* kModule51PictureFolder = "ui/atlas";
// Shown while the main close button is held down. The result window's close button passes an empty
// text in this place instead.
inline constexpr const char* kModule51ClosePressedSprite = "module51_close_down";
inline constexpr const char* kModule51ResultCloseSprite = "result_close";
// The main window's full-window picture (a downloaded file).
inline constexpr const char* kModule51BackgroundPicture = "module51_background";
inline constexpr const char* kModule51CatcherPicture = "catcher";
inline constexpr const char* kModule51Picture1 = "item_stun";
inline constexpr const char* kModule51Picture2 = "item_splash";
inline constexpr const char* kModule51Picture3 = "item_plain";
inline constexpr const char* kModule51Picture4 = "item_slot2";
inline constexpr const char* kModule51Picture5 = "item_slot3";
inline constexpr const char* kModule51PictureDefault = "item_other";
inline constexpr const char* kModule51OptionBackground = "option_back";
// The option number picks the picture: option 1 takes the first, option 2 the second, and other
// numbers the third. The highlights below follow the same order and have to be reordered along
// with these.
inline constexpr const char* kModule51OptionPicture1 = "option_1";
inline constexpr const char* kModule51OptionPicture2 = "option_2";
inline constexpr const char* kModule51OptionPicture3 = "option_3";
inline constexpr const char* kModule51OptionHighlight1 = "option_1_lit";
inline constexpr const char* kModule51OptionHighlight2 = "option_2_lit";
inline constexpr const char* kModule51OptionHighlight3 = "option_3_lit";
// The result window's picture, from the bundle named after the window.
inline constexpr const char* kModule51ResultPicture = "result_back";
// The kind of the first of the three shared item icons (the kit's kind icons 0, 1, 2).
inline constexpr int32_t kModule51FirstIconKind = 0;
// Effects, fly icons, sounds and digit sets.
inline constexpr const char* kModule51EffectFolder = "effect";
// These effect names are texts, although they look like numbers.
inline constexpr const char* kModule51EffectA = "1001";
inline constexpr const char* kModule51EffectB = "1002";
inline constexpr const char* kModule51EffectC = "1003";
inline constexpr const char* kModule51FlyIconBundle = "item_glow";
inline constexpr const char* kModule51FlyIconFolder = "effect";
inline constexpr const char* kModule51SplashSound = "fx_alert";
inline constexpr const char* kModule51BurstSound = "fx_alert";
inline constexpr const char* kModule51SoundA = "fx_reward";
inline constexpr const char* kModule51SoundB = "fx_levelup";
// Three prefixes serve the four counters of the icon bar: the first goes to the first two
// counters, the second to the third counter and the last to the total.
inline constexpr const char* kModule51NumberPrefix1 = "num_yellow_";
inline constexpr const char* kModule51NumberPrefix2 = "num_yellow_";
inline constexpr const char* kModule51NumberPrefix3 = "num_yellow_";
inline constexpr const char* kModule51DigitSet1 = "num_yellow_";
inline constexpr const char* kModule51DigitSet2 = "num_yellow_";
inline constexpr const char* kModule51DigitSet3 = "num_yellow_";
inline constexpr const char* kModule51DigitSet4 = "num_yellow_";
inline constexpr const char* kModule51StyleA = "";
inline constexpr const char* kModule51StyleB = "";
inline constexpr const char* kModule51NumberSecondText = "";
// Fixed texts and text keys.
inline constexpr const char* kModule51InitialLabelText = "";
// Stands in the result window's count labels until its first Refresh writes the real counts.
inline constexpr const char* kModule51CountPlaceholder = "0";
// Sits between the current round and the number of rounds, so round 2 of 5 ends in "2/5".
inline constexpr const char* kModule51RoundSeparator = "/";
inline constexpr const char* kModule51TitleKey = "module51.title";
inline constexpr const char* kModule51FirstRoundKey = "module51.first_round";
inline constexpr const char* kModule51HitKey = "module51.hit";
inline constexpr const char* kModule51RoundOverKey = "module51.round_over";
// The question asked when the player closes the main window during a game. It is found by text
// key, while the title of the same dialog is found by a numeric id.
inline constexpr const char* kModule51LeaveKey = "module51.leave";
// The score bar: its bundle, pictures, badges, texts and maximum.
inline constexpr const char* kModule51BarBundle = "devskin";
// Used with the bundle name both to load the bar's pictures and to release them in DestroyBar, so
// both uses must keep the same pair.
inline constexpr const char* kModule51BarFolder = "ui";
inline constexpr const char* kModule51BarFrame = "dev_header_strip";
inline constexpr const char* kModule51BarSide1 = "dev_kind_1";
inline constexpr const char* kModule51BarSide2 = "dev_kind_2";
// Both fills may share one picture because the direction does not come from the art: the bar
// inverts the left fill and leaves the right one as it is.
inline constexpr const char* kModule51BarLeftFill = "dev_bar_fill";
inline constexpr const char* kModule51BarRightFill = "dev_bar_fill";
// Picked by a side number that starts at 0, so side 0 gives the first picture and side 2 the last.
// The two side icons above are counted from 1 instead.
inline constexpr const char* kModule51BarSidePicture0 = "dev_kind_1";
inline constexpr const char* kModule51BarSidePicture1 = "dev_kind_2";
inline constexpr const char* kModule51BarSidePicture2 = "dev_kind_3";
// ShowBadge is called with one of these keys, and a key that is not in the list is ignored. Key
// and picture are paired by their number, so a new badge needs both and a row in the bar's badge
// table.
inline constexpr const char* kModule51BadgeKey1 = "first_blood";
inline constexpr const char* kModule51BadgeKey2 = "double";
inline constexpr const char* kModule51BadgeKey3 = "triple";
inline constexpr const char* kModule51BadgeKey4 = "spree";
inline constexpr const char* kModule51BadgeKey5 = "rampage";
inline constexpr const char* kModule51BadgeKey6 = "legend";
// Each text does two jobs: it names the badge's picture and also the sound played with it. Two
// keys given the same picture would count as the same badge, and the second would not show while
// the first is up.
inline constexpr const char* kModule51BadgePicture1 = "dev_prompt_0";
inline constexpr const char* kModule51BadgePicture2 = "dev_prompt_1";
inline constexpr const char* kModule51BadgePicture3 = "dev_prompt_2";
inline constexpr const char* kModule51BadgePicture4 = "dev_prompt_mark";
inline constexpr const char* kModule51BadgePicture5 = "dev_reveal";
inline constexpr const char* kModule51BadgePicture6 = "dev_badge";
// One timer channel for the badge. Showing, hiding and destroying the bar all clear it, so it must
// not carry timers for anything else.
inline constexpr const char* kModule51BadgeChannel = "Module51Badge";
// Belongs to the first score handed to SetScores, the next key to the second score. Which of them
// stands on the left depends on the own side.
inline constexpr const char* kModule51SideNameKey1 = "module51.side_1";
inline constexpr const char* kModule51SideNameKey2 = "module51.side_2";
// Colour tag that opens the left line, green for the own side. The right line opens with the red
// one, and both close with the end text, so the colour does not run on.
inline constexpr const char* kModule51BarLeftPrefix = "[00ff00]";
inline constexpr const char* kModule51BarRightPrefix = "[ff4040]";
inline constexpr const char* kModule51BarEndText = "[-]";
// The score maximum is read from this table and not from one named after this module, so changes
// to that table reach the score bar too.
inline constexpr const char* kModule51BarTable = "module49";
// Path of the maximum inside the table, read as a whole number. A result of 0 leaves both fills
// empty.
inline constexpr const char* kModule51BarMaxPath = "score_bar.max";
inline constexpr const char* kModule51BarMaxKey = "max";

}  // namespace features::names
