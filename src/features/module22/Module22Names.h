// The ids, keys and names Module22 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module22
// Registry names: the kit's table rows Module22Window and
// Module22SecondWindow ... Module22TwelfthWindow hold the module's twelve
// windows; the main window's name is also the name of its atlas bundle.
inline constexpr const char* kModule22MainWindowName = "Module22Window";
// The letter in a constant and the ordinal in its value do not count alike: A is the fourth
// window, B the fifth, and D, as no constant uses C, the sixth. Go by the value when matching a
// window to its row in the kit's table.
inline constexpr const char* kModule22VersusWindowName = "Module22ThirdWindow";
inline constexpr const char* kModule22WindowAName = "Module22FourthWindow";
inline constexpr const char* kModule22WindowBName = "Module22FifthWindow";
inline constexpr const char* kModule22WindowDName = "Module22SixthWindow";
inline constexpr const char* kModule22WindowEName = "Module22SeventhWindow";
inline constexpr const char* kModule22WindowFName = "Module22EighthWindow";
inline constexpr const char* kModule22WindowGName = "Module22NinthWindow";
inline constexpr const char* kModule22WindowHName = "Module22TenthWindow";
inline constexpr const char* kModule22WindowIName = "Module22EleventhWindow";
inline constexpr const char* kModule22WindowJName = "Module22TwelfthWindow";
// Names of the proxy and of two mediators. They are separate from the window names above, so
// renaming a window's row leaves these as they are.
inline constexpr const char* kModule22ProxyName = "Module22Proxy";
inline constexpr const char* kModule22MainMediatorName = "Module22MainMediator";
inline constexpr const char* kModule22DetailMediatorName = "Module22DetailMediator";
// The command requests without body.
inline constexpr int32_t kModule22Command1501 = 10101501;
// The digits in the constant's name are the last four of the value: 1505 stands for 10101505. The
// numbers have gaps, 1505 being followed by 1513, so the requests cannot be run through as a
// range.
inline constexpr int32_t kModule22Command1505 = 10101505;
inline constexpr int32_t kModule22Command1513 = 10101513;
inline constexpr int32_t kModule22Command1514 = 10101514;
inline constexpr int32_t kModule22Command1515 = 10101515;
inline constexpr int32_t kModule22Command1516 = 10101516;
inline constexpr int32_t kModule22Command1518 = 10101518;
inline constexpr int32_t kModule22Command1520 = 10101520;
// The one request here that starts with 10401 instead of 10101. Adding its number to the base of
// the others would give 10101701, a different id.
inline constexpr int32_t kModule22Command1701 = 10401701;
// The replies without payload: their message ids (ours to give), in the
// proxy's order of registration.
inline constexpr int32_t kModule22Reply01 = 10101601;
// The value is 10101600 plus the number in the name: 03 gives 10101603 and 30 gives 10101630. The
// numbers skip, so a loop from 1 to 30 would produce ids that no constant here has. Each id has to
// stay different from the rest, since a reply without payload has little else to be told apart by.
inline constexpr int32_t kModule22Reply03 = 10101603;
inline constexpr int32_t kModule22Reply04 = 10101604;
inline constexpr int32_t kModule22Reply05 = 10101605;
inline constexpr int32_t kModule22Reply09 = 10101609;
inline constexpr int32_t kModule22Reply10 = 10101610;
inline constexpr int32_t kModule22Reply12 = 10101612;
inline constexpr int32_t kModule22Reply13 = 10101613;
inline constexpr int32_t kModule22Reply14 = 10101614;
inline constexpr int32_t kModule22Reply16 = 10101616;
inline constexpr int32_t kModule22Reply25 = 10101625;
inline constexpr int32_t kModule22Reply26 = 10101626;
inline constexpr int32_t kModule22Reply30 = 10101630;
// The pending-entry list's kind key.
inline constexpr const char* kModule22KindKey = "kind";
// Scheduled operations of the windows and panels (called by name).
inline constexpr const char* kModule22RefreshMethod = "RefreshTick";
// The text has to equal the name of the method it stands for. The main window declares
// SelectFirstTab and RefreshTick, and the compiler does not compare them with these strings, so a
// method renamed on one side alone still builds.
inline constexpr const char* kModule22SelectFirstTabMethod = "SelectFirstTab";
inline constexpr const char* kModule22TickMethod = "Tick";
inline constexpr const char* kModule22StateTickMethod = "StateTick";
inline constexpr const char* kModule22CountTickMethod = "CountTick";
// Here the text is not simply the constant's name without its ending: the operation is called
// SendStageValue, so search for that when looking for the method.
inline constexpr const char* kModule22SendStageMethod = "SendStageValue";
// The kind (folder) of the module's atlas bundle, which is named like the
// main window: its windows, badges and cells draw their own pictures from it.
inline constexpr const char* kModule22AtlasKind = "atlas";
// The main window's background picture (a downloaded file).
inline constexpr const char* kModule22MainBackground = "module22_background";
// Sprites: those named as the module's atlas sprites are drawn
// from the module's bundle, the others from the shared atlases.
inline constexpr const char* kModule22TabSprite = "dev_tab";
// The name window uses the same picture under kModule22SelectFrameSprite, as the frame round the
// chosen portrait. Replacing the picture changes both places; changing this text leaves the
// portrait frame alone.
inline constexpr const char* kModule22TabSpriteSelected = "dev_tab_selected";
inline constexpr const char* kModule22PanelBackSprite = "module22_panel_back";
inline constexpr const char* kModule22OpenASprite = "dev_button_normal";
// Shares its picture with kModule22OpenASprite and kModule22SharedSmallButton. With a constant for
// each use, one button can get another look without touching the other two.
inline constexpr const char* kModule22OpenBSprite = "dev_button_normal";
inline constexpr const char* kModule22HelpSprite = "dev_prompt_mark";
inline constexpr const char* kModule22PlateSprite = "dev_header_strip";
inline constexpr const char* kModule22PlateIconSprite = "dev_badge";
inline constexpr const char* kModule22BarSprite = "dev_menu_bg";
// The name window draws it 76 by 76, behind each of the five portraits and behind the preview. The
// portraits themselves are 70 by 70, so 3 of the frame show on each side when the two are centred
// on each other.
inline constexpr const char* kModule22PortraitFrameSprite = "dev_option";
// The portrait with no number chosen: the prefix and 0.
inline constexpr const char* kModule22EmptyPortraitSprite = "module22_portrait_0";
// Used in both directions by the name window: a number from 1 to 5 is added to make a sprite name,
// and the submit cuts the prefix off again to get the number. The empty portrait above has to
// begin with the same text, or its whole name would be sent in place of 0. The prefix must not be
// empty, because the cutting loop runs until it is no longer found.
inline constexpr const char* kModule22PortraitPrefix = "module22_portrait_";
inline constexpr const char* kModule22IconPrefix = "module22_icon_";
inline constexpr const char* kModule22SlotBaseSprite = "module22_slot_base";
// The same picture as kModule22HelpSprite and kModule22SideMark, so these three marks differ by
// their place and not by their look.
inline constexpr const char* kModule22MarkerSprite = "dev_prompt_mark";
// The count badge: round, wide enough for its count in the slot's font.
inline constexpr const char* kModule22SlotCountSprite = "module22_count_badge";
inline constexpr const char* kModule22SlotAddSprite = "module22_slot_add";
// The main button's three looks (skins of the button table).
inline constexpr const char* kModule22MainButtonSprite = "module22.main";
// The three looks share the start module22.main, and the first is exactly that text. Compare the
// whole name when testing for a look: a test on the beginning would take main_b and main_c for the
// first one too.
inline constexpr const char* kModule22MainButtonSpriteB = "module22.main_b";
inline constexpr const char* kModule22MainButtonSpriteC = "module22.main_c";
// The second and third buttons have the same value here, so this text cannot tell one from the
// other. Their object names, kModule22SecondButtonName and kModule22ThirdButtonName, do differ.
inline constexpr const char* kModule22SecondButtonSprite = "button";
inline constexpr const char* kModule22ThirdButtonSprite = "button";
// The name window places this plate at 245, 14 and its title picture, kModule22WindowATitleSprite,
// at 256, 16, both with depth 2. The title is thus a picture of its own, and new wording for it
// needs no change to the plate.
inline constexpr const char* kModule22TitleSprite = "module22_title_plate";
inline constexpr const char* kModule22VersusTitle = "module22_title_versus";
inline constexpr const char* kModule22VersusEmblem = "module22_versus";
inline constexpr const char* kModule22WindowHTitle = "module22_title_result";
inline constexpr const char* kModule22WindowHMarkA = "module22_result_mark_a";
inline constexpr const char* kModule22WindowHMarkB = "module22_result_mark_b";
// The family's own frame: mid-toned, for the dark captions (the list
// window's filter toggle) and the light column headings standing on it.
inline constexpr const char* kModule22SharedFrameSprite = "dev_window_frame_mid";
// A dark panel: the windows' red and green texts (the sides, the result)
// stand on it.
inline constexpr const char* kModule22SharedPanelSprite = "dev_menu_bg";
// dev_menu_bg stands behind four constants: the bar, the shared panel, this box and the inner
// panel. A new picture under that name changes them all, while a new text here changes the box
// alone.
inline constexpr const char* kModule22SharedBoxSprite = "dev_menu_bg";
// The name window stretches this picture to 439 by 2 to get a thin line, so a replacement has to
// bear being drawn only 2 high. It goes through Module22AtlasSprite like the module22_ names do,
// so that call by itself does not show which atlas holds a picture.
inline constexpr const char* kModule22SharedLineSprite = "dev_bar_bg";
inline constexpr const char* kModule22SharedSmallButton = "dev_button_normal";
inline constexpr const char* kModule22SharedCountBackground = "dev_panel";
inline constexpr const char* kModule22SharedTitleBar = "dev_title_bar";
// The same picture as the portrait frame and kModule22SelectSprite; a change to the picture itself
// reaches all three.
inline constexpr const char* kModule22SharedIconFrame = "dev_option";
inline constexpr const char* kModule22IconSprite = "dev_action_a";
inline constexpr const char* kModule22CountBIconSprite = "dev_action_b";
inline constexpr const char* kModule22IconName = "Module22Icon";
// The B stands at the end of the value though it is in the middle of the constant's name. This
// text begins with the whole of kModule22IconName, so a lookup has to match the full name: a test
// for the beginning Module22Icon would accept either object.
inline constexpr const char* kModule22CountBIconName = "Module22IconB";
inline constexpr const char* kModule22RowSprite = "dev_list_row";
inline constexpr const char* kModule22BracketTitleSprite = "module22_title_bracket";
inline constexpr const char* kModule22SidesBackground = "sides_back";
inline constexpr const char* kModule22BracketBackground = "module22_bracket_back";
// Equal to kModule22BracketLineOn, so a winner's line and a line that is switched on cannot be
// told apart by their sprite name.
inline constexpr const char* kModule22BracketWinnerLine = "dev_bar_fill";
inline constexpr const char* kModule22BracketWinnerFrame = "module22_winner_frame";
inline constexpr const char* kModule22BracketCornerSprite = "dev_cap_left";
// The plain, on and out states of a line are three different pictures, and a state can be changed
// by swapping the sprite name. Code that asks a line for its state by name relies on these three
// staying different.
inline constexpr const char* kModule22BracketLine = "dev_bar_bg";
inline constexpr const char* kModule22BracketLineOn = "dev_bar_fill";
inline constexpr const char* kModule22BracketLineOut = "dev_check_off";
// The on and off corners are two pictures. kModule22BracketCornerSprite has the same text as the
// off one, so a corner made with it already has the off look and needs a change only to turn on.
inline constexpr const char* kModule22CornerOn = "dev_cap_right";
inline constexpr const char* kModule22CornerOff = "dev_cap_left";
inline constexpr const char* kModule22ConnectorSprite = "dev_check_on";
inline constexpr const char* kModule22SlotLineSprite = "dev_bar_bg";
// The A and B lines repeat the pair used for the bracket's on and plain lines, dev_bar_fill and
// dev_bar_bg. kModule22SlotLineSprite equals B, so a line created with it has B's look until it is
// given A's.
inline constexpr const char* kModule22SlotLineA = "dev_bar_fill";
inline constexpr const char* kModule22SlotLineB = "dev_bar_bg";
inline constexpr const char* kModule22MatchButtonPrefix = "MatchButton";
// The main window's tabs (the prefix and 1 to 3), the first tab's buttons,
// the bracket tab's buttons and its winner's name.
inline constexpr const char* kModule22TabNamePrefix = "Module22Tab";
// The name of the button's object, which is not shown to the player. The caption is looked up with
// kModule22OpenAText and the picture is kModule22OpenASprite, so each of the three can change
// without the others.
inline constexpr const char* kModule22OpenAButton = "Module22OpenA";
inline constexpr const char* kModule22OpenBButton = "Module22OpenB";
inline constexpr const char* kModule22MainButtonName = "Module22MainButton";
inline constexpr const char* kModule22SecondButtonName = "Module22SecondButton";
inline constexpr const char* kModule22ThirdButtonName = "Module22ThirdButton";
// In the values, window H goes by the word result: this button, its title module22_title_result
// and its marks module22_result_mark_a and module22_result_mark_b. A search for WindowH finds the
// constants but not these texts.
inline constexpr const char* kModule22WindowHButtonName = "Module22ResultButton";
inline constexpr const char* kModule22OpenEButton = "Module22OpenE";
inline constexpr const char* kModule22OpenFButton = "Module22OpenF";
inline constexpr const char* kModule22OpenGButton = "Module22OpenG";
inline constexpr const char* kModule22WinnerName = "Module22Winner";
// The free slot's add mark (the captain's own team).
inline constexpr const char* kModule22SlotAddName = "Module22SlotAdd";
// The team list row's button.
inline constexpr const char* kModule22RowOpenButton = "Module22RowOpen";
// This prefix and kModule22MatchButtonPrefix do not contain the module's name, so a search for
// objects whose names start with Module22 passes them by.
inline constexpr const char* kModule22SlotNamePrefix = "BracketSlot";
inline constexpr const char* kModule22SlotLabelName = "SlotName";
inline constexpr const char* kModule22SidesBundle = "module22_sides";
inline constexpr const char* kModule22SidesSound = "ui_click";
// The word Slot does not show which view a sprite is for. This frame and the two bars have sides_
// names, while kModule22SlotBaseSprite and kModule22SlotLineA, also called Slot, do not.
inline constexpr const char* kModule22SlotFrame = "sides_frame";
inline constexpr const char* kModule22SlotBarA = "sides_bar_a";
inline constexpr const char* kModule22SlotBarB = "sides_bar_b";
inline constexpr const char* kModule22DigitPrefix = "sides_digit_";
// Separators and colour codes.
inline constexpr const char* kModule22IdSeparator = ",";
// A space between parts of a name. Splitting a joined text at it again works only while no part
// contains a space itself.
inline constexpr const char* kModule22SlotNameSeparator = " ";
// Opens a coloured stretch that kModule22ColorEnd has to close: in [ffe070]abc[-]de the colour
// applies to abc, and de goes back to the label's own. The six hex digits are red 255, green 224
// and blue 112, a light yellow. Leaving out the end code would let the colour run on into the text
// that follows.
inline constexpr const char* kModule22NameColorStart = "[ffe070]";
inline constexpr const char* kModule22ColorEnd = "[-]";
// Adding seven zeros to the text of a whole number multiplies it by 10,000,000, the number of
// 100-nanosecond ticks in a second: 90 becomes 900000000. This holds for whole numbers only, since
// 1.5 would become 1.50000000 and keep its value. The result for 90 already fits a 32-bit integer
// only barely in scale; 300 gives 3000000000, so parse it as 64 bits.
inline constexpr const char* kModule22TicksSuffix = "0000000";
inline constexpr const char* kModule22PercentSuffix = "%";
// The map names: the map table's rows keyed by map id.
// The contest's two side maps (the sides view shows on both; the second
// count panel is made on the second).
inline constexpr int32_t kModule22SidesMapA = 70102;
inline constexpr int32_t kModule22SidesMapB = 70202;
inline constexpr const char* kModule22MapTable = "map";
// A map's name takes two steps: find the row of kModule22MapTable by the map id, such as 70102,
// then read this path in it.
inline constexpr const char* kModule22MapNamePath = "name";
// Texts (the formats take {0}, {1} ... in order).
inline constexpr const char* kModule22TabText1 = "module22.tab1";
// The values in this group are keys, not words to show. The name window, for one, passes its keys
// through TextTable::GetText and gives the label what comes back, so wording is changed in the
// text table and not here.
inline constexpr const char* kModule22TabText2 = "module22.tab2";
inline constexpr const char* kModule22TabText3 = "module22.tab3";
inline constexpr const char* kModule22HelpText = "module22.help";
inline constexpr const char* kModule22HeaderText1 = "module22.header1";
inline constexpr const char* kModule22HeaderText2 = "module22.header2";
inline constexpr const char* kModule22PeriodFormat = "module22.period";
inline constexpr const char* kModule22DateFormat = "module22.date";
inline constexpr const char* kModule22CountdownFormat = "module22.countdown";
inline constexpr const char* kModule22LevelPrefix = "module22.level_prefix";
inline constexpr const char* kModule22NoticeA = "module22.notice_a";
inline constexpr const char* kModule22NoticeB = "module22.notice_b";
inline constexpr const char* kModule22NoticeC = "module22.notice_c";
inline constexpr const char* kModule22NoticeD = "module22.notice_d";
inline constexpr const char* kModule22NoticeE = "module22.notice_e";
inline constexpr const char* kModule22VersusSideA = "module22.side_a";
inline constexpr const char* kModule22VersusSideB = "module22.side_b";
inline constexpr const char* kModule22VersusCountdownFormat = "module22.versus_countdown";
inline constexpr const char* kModule22WindowHStateText1 = "module22.state1";
inline constexpr const char* kModule22WindowHStateText2 = "module22.state2";
inline constexpr const char* kModule22WindowHButtonFormat = "module22.h_button";
inline constexpr const char* kModule22WindowHCountFormat = "module22.h_count";
inline constexpr const char* kModule22BadgeNamePrefix = "module22.badge_name";
inline constexpr const char* kModule22BadgePrefix1 = "module22.badge1";
inline constexpr const char* kModule22BadgePrefix2 = "module22.badge2";
inline constexpr const char* kModule22BadgePrefix3 = "module22.badge3";
inline constexpr const char* kModule22BadgeLine3Prefix = "module22.badge_line3";
inline constexpr const char* kModule22BadgeLine3PrefixB = "module22.badge_line3b";
inline constexpr const char* kModule22BadgeFormat = "module22.badge_format";
inline constexpr const char* kModule22CardPrefix1 = "module22.card1";
inline constexpr const char* kModule22CardPrefix2 = "module22.card2";
inline constexpr const char* kModule22CardPrefix3 = "module22.card3";
inline constexpr const char* kModule22LevelFormatKey = "module22.level_format";
// Key at the end of this name and the one above marks nothing special: the values are text keys
// like their neighbours. The constants that start with kModule22Key further down are another
// matter.
inline constexpr const char* kModule22LevelSuffixKey = "module22.level_suffix";
inline constexpr const char* kModule22CountNotice = "module22.count_notice";
inline constexpr const char* kModule22CountNoticeAlt = "module22.count_notice_alt";
inline constexpr const char* kModule22CountFormat1 = "module22.count1";
inline constexpr const char* kModule22CountFormat2 = "module22.count2";
inline constexpr const char* kModule22CountPrefix3 = "module22.count3";
inline constexpr const char* kModule22CountPrefixTime = "module22.count_time";
inline constexpr const char* kModule22CountButtonText = "module22.count_button";
inline constexpr const char* kModule22IconText = "module22.icon";
inline constexpr const char* kModule22CountBFormat1 = "module22.countb1";
inline constexpr const char* kModule22CountBFormat2 = "module22.countb2";
inline constexpr const char* kModule22CountBText1 = "module22.countb_text1";
inline constexpr const char* kModule22CountBText2 = "module22.countb_text2";
inline constexpr const char* kModule22CountBTimePrefix1 = "module22.countb_time1";
inline constexpr const char* kModule22CountBTimePrefix2 = "module22.countb_time2";
inline constexpr const char* kModule22CountBIconText = "module22.countb_icon";
// A different key from kModule22ConfirmFormat, whose value begins with this one. The two are easy
// to mix up, and the format needs its arguments filled in before it is shown.
inline constexpr const char* kModule22ConfirmText = "module22.confirm";
inline constexpr const char* kModule22BracketButtonF = "module22.button_f";
inline constexpr const char* kModule22BracketButtonG = "module22.button_g";
inline constexpr const char* kModule22StateText1 = "module22.bracket_state1";
inline constexpr const char* kModule22StateText2 = "module22.bracket_state2";
inline constexpr const char* kModule22StateText3 = "module22.bracket_state3";
inline constexpr const char* kModule22MatchTextWait = "module22.match_wait";
inline constexpr const char* kModule22MatchTextOpen = "module22.match_open";
// The bracket's level notice is Module19's text.
inline constexpr const char* kModule22LevelNotice = "module19.level_notice";
inline constexpr const char* kModule22OpenAText = "module22.open_a";
inline constexpr const char* kModule22OpenBText = "module22.open_b";
// The portrait and name window: texts, sprites, the portrait buttons' frame.
inline constexpr const char* kModule22WindowATitleSprite = "module22_title_create";
// The name window puts this text in a label 290 wide and 30 high at size 20, so a long translation
// has to be tried out there.
inline constexpr const char* kModule22WindowAPromptText = "module22.name_prompt";
inline constexpr const char* kModule22WindowASubmitText = "module22.name_submit";
// The looked-up text serves twice: it fills the name field at first, and the submit treats an
// entry equal to it as no name. The submit removes the gap text before comparing, so the hint's
// wording must not contain that gap text, or an untouched field would no longer match.
inline constexpr const char* kModule22NameHint = "module22.name_hint";
// The name field's first text: the hint the submit takes for no name.
inline constexpr const char* kModule22WindowAInputOption = kModule22NameHint;
// Shown in two cases: nothing is left once the gap text is removed, or the entry is still the
// hint.
inline constexpr const char* kModule22NameEmptyText = "module22.name_empty";
// Drawn 82 by 82 over a 76 by 76 portrait frame, so it stands out by 3 on each side when centred.
inline constexpr const char* kModule22SelectFrameSprite = "dev_tab_selected";
// Given to the name field as its maxLength. Gap text counts towards the twelve, because the name
// is sent as typed and not in the stripped form used for the checks.
inline constexpr int32_t kModule22NameLimit = 12;
inline constexpr const char* kModule22MainButtonText = "module22.main_button";
inline constexpr const char* kModule22SecondButtonText = "module22.second_button";
inline constexpr const char* kModule22ThirdButtonText = "module22.third_button";
// A slot's model: its kind text; the action popup's watch (every 0.5 s)
// and the window that hides the models while it exists.
inline constexpr const char* kModule22WatchPopupMethod = "WatchPopup";
// The second tab's list and its texts.
inline constexpr const char* kModule22ListName = "Module22List";
// The six headings are separate constants, so a seventh column needs a new constant as well as a
// new row in the text table.
inline constexpr const char* kModule22ColumnText1 = "module22.column1";
inline constexpr const char* kModule22ColumnText2 = "module22.column2";
inline constexpr const char* kModule22ColumnText3 = "module22.column3";
inline constexpr const char* kModule22ColumnText4 = "module22.column4";
inline constexpr const char* kModule22ColumnText5 = "module22.column5";
inline constexpr const char* kModule22ColumnText6 = "module22.column6";
inline constexpr const char* kModule22RowButtonText = "module22.row_button";
// The list windows E, F and G.
inline constexpr const char* kModule22WindowEMediatorName = "Module22WindowEMediator";
// Mediators carry the window's letter while the windows carry an ordinal: Module22WindowFMediator
// belongs with Module22EighthWindow. Neither name can be made from the other by adding or cutting
// an ending.
inline constexpr const char* kModule22WindowFMediatorName = "Module22WindowFMediator";
inline constexpr const char* kModule22WindowGMediatorName = "Module22WindowGMediator";
inline constexpr const char* kModule22InnerPanelSprite = "dev_menu_bg";
// The same picture as kModule22PlateSprite under a second constant, so the header bars can be
// changed without the plate.
inline constexpr const char* kModule22HeaderBarSprite = "dev_header_strip";
inline constexpr const char* kModule22WindowETitle = "module22_title_records";
// One letter away from window H's module22_title_result. Both names are valid, so a slip would
// draw the wrong title without any error from the compiler.
inline constexpr const char* kModule22WindowFTitle = "module22_title_results";
inline constexpr const char* kModule22WindowGTitle = "module22_title_ranking";
// This first heading has no window letter. Window G has a first heading of its own, while the
// constants lettered E and F begin with their second.
inline constexpr const char* kModule22HeadText1 = "module22.head1";
inline constexpr const char* kModule22WindowFHead2 = "module22.f_head2";
inline constexpr const char* kModule22WindowGHead1 = "module22.g_head1";
inline constexpr const char* kModule22WindowGHead2 = "module22.g_head2";
inline constexpr const char* kModule22WindowGHead3 = "module22.g_head3";
inline constexpr const char* kModule22WindowGHead4 = "module22.g_head4";
inline constexpr const char* kModule22WindowEHead2 = "module22.e_head2";
inline constexpr const char* kModule22WindowEHead3 = "module22.e_head3";
inline constexpr const char* kModule22WindowEHead4 = "module22.e_head4";
// The entry columns are numbered 1, 3 and 4. With no constant for 2, keys made by counting upwards
// would ask for module22.entry2, which is not among the keys here.
inline constexpr const char* kModule22EntryColumn1 = "module22.entry1";
inline constexpr const char* kModule22EntryColumn3 = "module22.entry3";
inline constexpr const char* kModule22EntryColumn4 = "module22.entry4";
inline constexpr const char* kModule22RecordFormatHigh = "module22.record_high";
inline constexpr const char* kModule22RecordText2 = "module22.record2";
inline constexpr const char* kModule22RecordResult0 = "module22.result0";
inline constexpr const char* kModule22RecordResult1 = "module22.result1";
inline constexpr const char* kModule22RecordResultOther = "module22.result_other";
inline constexpr const char* kModule22LogFormat1 = "module22.log1";
inline constexpr const char* kModule22LogFormat2 = "module22.log2";
inline constexpr const char* kModule22LogFormat3 = "module22.log3";
inline constexpr const char* kModule22LogWord2 = "module22.log_word2";
inline constexpr const char* kModule22LogWordOther = "module22.log_word_other";
// Stands between two numbers, as in 3:1. It is a plain character and not a text key, so it is used
// without a lookup.
inline constexpr const char* kModule22ScoreSeparator = ":";
// The detail window.
inline constexpr const char* kModule22SelectSprite = "dev_option";
inline constexpr const char* kModule22DetailTitleSprite = "module22_title_detail";
inline constexpr const char* kModule22DetailAmountText = "module22.detail_amount";
inline constexpr const char* kModule22NotEnoughText = "module22.not_enough";
inline constexpr const char* kModule22ConfirmFormat = "module22.confirm_format";
inline constexpr const char* kModule22WindowBMediatorName = "Module22WindowBMediator";
inline constexpr const char* kModule22WindowBTitleSprite = "module22_title_join";
inline constexpr const char* kModule22FilterText = "module22.filter";
inline constexpr const char* kModule22RequestButtonText = "module22.request_button";
inline constexpr const char* kModule22RequestDoneText = "module22.request_done";
// The name of a method, kept as text: it changes together with the method, as the scheduled
// operations near the top do.
inline constexpr const char* kModule22ClearPendingMethod = "ClearPending";
inline constexpr const char* kModule22WindowDMediatorName = "Module22WindowDMediator";
inline constexpr const char* kModule22WindowJMediatorName = "Module22WindowJMediator";
inline constexpr const char* kModule22WindowIMediatorName = "Module22WindowIMediator";
inline constexpr const char* kModule22WindowDHeader = "module22_match_header";
inline constexpr const char* kModule22WindowDTitle = "module22_title_match";
inline constexpr const char* kModule22SideMark = "dev_prompt_mark";
// From here to kModule22KeyId the values are bare words without the module22. start of the text
// keys, so they are not to be looked up as texts. The digits 1 and 6 belong to the constants'
// names alone; the values are round and state.
inline constexpr const char* kModule22KeyField1 = "round";
inline constexpr const char* kModule22KeyField6 = "state";
inline constexpr const char* kModule22KeyNumber = "number";
inline constexpr const char* kModule22KeyFirstSide = "firstSide";
inline constexpr const char* kModule22KeyId = "id";
// A key in its own right and also the beginning of the three after it, so a search for this text
// finds four constants. Renaming it does not rename the others.
inline constexpr const char* kModule22DCellStatus = "module22.dcell_status";
inline constexpr const char* kModule22DCellStatus0 = "module22.dcell_status0";
inline constexpr const char* kModule22DCellStatus1 = "module22.dcell_status1";
inline constexpr const char* kModule22DCellStatus2 = "module22.dcell_status2";
inline constexpr const char* kModule22DCellRoundFormat = "module22.dcell_round";
inline constexpr const char* kModule22DCellNumberFormat = "module22.dcell_number";
inline constexpr const char* kModule22ListHead1 = "module22.list_head1";
inline constexpr const char* kModule22ListHead2 = "module22.list_head2";
inline constexpr const char* kModule22ListHead3 = "module22.list_head3";
inline constexpr const char* kModule22ListFixedText = "module22.list_fixed";
// Captions with a cell name and, two lines on, the cell's buttons: the text keys and button keys
// are numbered apart, so cell1 and cell_button1 are unrelated entries in the text table.
inline constexpr const char* kModule22CellText1 = "module22.cell1";
inline constexpr const char* kModule22CellText2 = "module22.cell2";
inline constexpr const char* kModule22CellText3 = "module22.cell3";
inline constexpr const char* kModule22CellButton1 = "module22.cell_button1";
inline constexpr const char* kModule22CellButton2 = "module22.cell_button2";
// The codes are strings, not numbers. Compare them as std::string, because == between two const
// char* compares addresses and may fail for equal text.
inline constexpr const char* kModule22ActionCodeA = "1";
inline constexpr const char* kModule22ActionCodeB = "2";

}  // namespace features::names
