// The ids, keys and names Module42 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module42
// The window's registry name, which also names the configuration table
// (the table Module08 reads its own row from); proxy and mediator names.
inline constexpr const char* kModule42ProxyName = "Module42Proxy";
inline constexpr const char* kModule42MediatorName = "Module42Mediator";
// The body-less requests: the list, the shared state, the link text.
inline constexpr int32_t kModule42ListCommand = 10100201;
inline constexpr int32_t kModule42SharedCommand = 10401201;
inline constexpr int32_t kModule42LinkTextCommand = 10100204;
// The twelve reply codes of the code reply, in the order of their actions:
// Module68's window, Module69's prompt, Feature44's window, Module65,
// Module44, Module08, Module87 (two ids), the travel to map 10400,
// Module02's window with 4 and with 1, the code notice.
inline constexpr const char* kModule42Code0 = "1001";
inline constexpr const char* kModule42Code1 = "1002";
inline constexpr const char* kModule42Code2 = "1003";
inline constexpr const char* kModule42Code3 = "1004";
inline constexpr const char* kModule42Code4 = "1005";
inline constexpr const char* kModule42Code5 = "1006";
inline constexpr const char* kModule42Code6 = "1007";
inline constexpr const char* kModule42Code7 = "1008";
inline constexpr const char* kModule42Code8 = "1009";
inline constexpr const char* kModule42Code9 = "1010";
inline constexpr const char* kModule42Code10 = "1011";
inline constexpr const char* kModule42Code11 = "1012";
// The registry names of the windows Module42 opens or closes.
inline constexpr const char* kModule42Module65Window = "Module65Window";
inline constexpr const char* kModule42Module87Window = "Module87Window";
inline constexpr const char* kModule42Module33Window = "Module33Window";
inline constexpr const char* kModule42Module02Window = "Module02Window";
inline constexpr const char* kModule42Feature44WindowA = "Feature44WindowA";
inline constexpr const char* kModule42Feature44WindowB = "Feature44WindowB";
inline constexpr const char* kModule42Module71Window = "Module71Window";
// Module22's window A and Module14's two item windows, under the names
// those modules register them with (their names files cannot be included
// from here: they reach this module back through the main screen).
inline constexpr const char* kModule42Module22WindowA = "Module22FourthWindow";
inline constexpr const char* kModule42Module14WindowA = "Module14ThirdWindow";
inline constexpr const char* kModule42Module14WindowB = "Module14FourthWindow";
inline constexpr const char* kModule42Module70Window = "Module70Window";
// Module08's window: kModule08ListWindowName (Module08Names.h).
// The map of the travel target (code 8, activity 100000040) and the map on
// which code 0 shows Module68's window.
inline constexpr int32_t kModule42TravelMap = 10400;
inline constexpr int32_t kModule42TravelX = 2100;
inline constexpr int32_t kModule42TravelY = 5050;
inline constexpr int32_t kModule42Module68Map = 30101;
// The escort's start, which the proxy sends when activity 100000031 is
// picked and Module24's command takes.
inline constexpr const char* kModule24StartNote = "Module24Note.Start";
// The travel of activity 100000031: its map, the character it leads to and
// the place.
inline constexpr int32_t kModule42SpecialTravelMap = 10200;
inline constexpr int32_t kModule42SpecialTravelTarget = 803040101;
inline constexpr int32_t kModule42SpecialTravelX = 6450;
inline constexpr int32_t kModule42SpecialTravelY = 6926;
// The object name of the detail's action button.
inline constexpr const char* kModule42ActionButtonName = "Module42ActionButton";
// The configuration row's keys.
inline constexpr const char* kModule42KeyKind = "kind";
inline constexpr const char* kModule42KeyLevelMin = "level_min";
inline constexpr const char* kModule42KeyLevelMax = "level_max";
inline constexpr const char* kModule42KeyRequirement = ".need_level";
inline constexpr const char* kModule42KeyDetailMode = "detail_mode";
inline constexpr const char* kModule42KeyPicture = "picture";
inline constexpr const char* kModule42KeyDescription = "description";
inline constexpr const char* kModule42KeyRewards = "rewards";
inline constexpr const char* kModule42KeyRewardTitles = "reward_titles";
inline constexpr const char* kModule42KeyRewardTitle = "reward_title";
inline constexpr const char* kModule42KeyRewardTitlePrefix = "reward_title_";
inline constexpr const char* kModule42KeyNotes = "notes";
inline constexpr const char* kModule42KeyScheduleMode = "schedule_mode";
inline constexpr const char* kModule42KeyScheduleText = "schedule_text";
inline constexpr const char* kModule42KeyLimit = "limit";
inline constexpr const char* kModule42KeyBand = "band";
inline constexpr const char* kModule42KeyBandKind = "kind";
inline constexpr const char* kModule42KeyBandMin = "min";
inline constexpr const char* kModule42KeyBandMax = "max";
inline constexpr const char* kModule42KeyReplacement = "replacement";
// The two level-band kinds (by own level; the second never matches).
inline constexpr const char* kModule42BandLevel = "level";
inline constexpr const char* kModule42BandOther = "rank";
// The notice of an activity whose game-wide switch is off.
inline constexpr const char* kModule42SwitchOffNotice = "该活动暂未开放";
// Picture path of a picture detail (prefix + number + suffix) and the
// window's decoration picture (its bundle is the registry name).
inline constexpr const char* kModule42PicturePrefix = "ui/module42/picture_";
inline constexpr const char* kModule42PictureSuffix = "";
inline constexpr const char* kModule42DecorationName = "decoration";
inline constexpr const char* kModule42DecorationKind = "png";
// Sprites and object names.
inline constexpr const char* kModule42BackgroundSprite = "dev_panel";
inline constexpr const char* kModule42BarSprite = "dev_header_strip";
inline constexpr const char* kModule42CellSprite = "dev_list_row";
// The chosen row: a blue plate, on which the rows' green level and state read.
inline constexpr const char* kModule42CellSelectedSprite = "dev_option";
inline constexpr const char* kModule42IconPattern = "dev_kind_{0}";
inline constexpr const char* kModule42IconFixed = "dev_icon_gem";
inline constexpr const char* kModule42ListName = "ActivityList";
inline constexpr const char* kModule42RewardGridName = "RewardGrid";
inline constexpr const char* kModule42RewardCellName = "RewardCell";
// The detail body's two bars (over the rewards, over the notes), a reward
// row's title and the notes' title.
inline constexpr const char* kModule42BarName = "RewardBar";
inline constexpr const char* kModule42RewardTitleName = "RewardTitle";
inline constexpr const char* kModule42NotesTitleName = "NotesTitle";
// Texts: the notice of code 8, the notes title, the second button, the
// schedule captions, the level title, the progress caption, the level line's
// markup, the separators and the two-part thousands format.
inline constexpr const char* kModule42TextOnMap = "module42.on_map";
inline constexpr const char* kModule42TextNotesTitle = "module42.notes_title";
inline constexpr const char* kModule42TextSecondButton = "module42.second_button";
inline constexpr const char* kModule42TextDaily = "module42.daily";
inline constexpr const char* kModule42TextWeekly = "module42.weekly";
inline constexpr const char* kModule42TextLevelTitle = "module42.level_title";
inline constexpr const char* kModule42TextProgress = "module42.progress";
inline constexpr const char* kModule42TextNoLimit = "module42.no_limit";
inline constexpr const char* kModule42TextKindLevel = "module42.kind_level";
inline constexpr const char* kModule42TextKindRank = "module42.kind_rank";
inline constexpr const char* kModule42Separator = "：";
inline constexpr const char* kModule42TimeSeparatorA = ":";
inline constexpr const char* kModule42TimeSeparatorB = "-";
// Ends each time range of a daily schedule and parts a weekly one's days
// from its hours: the schedule label is multi-line and the list clips it
// at the cell's right edge, so each range takes a line of its own.
inline constexpr const char* kModule42TimeSeparatorC = "\n";
inline constexpr const char* kModule42DaySeparator = "、";
inline constexpr const char* kModule42TwoDigitPrefix = "0";
inline constexpr const char* kModule42ProgressSeparator = "/";
inline constexpr const char* kModule42InRangeColour = "[60ff60]";
inline constexpr const char* kModule42OutOfRangeColour = "[ff6060]";
inline constexpr const char* kModule42LevelPrefix = "";
inline constexpr const char* kModule42LevelInfix = "";
inline constexpr const char* kModule42LevelSuffix = "[-]";
inline constexpr const char* kModule42ThousandsFormat = "{0}转{1}";
// A schedule element's three values (pattern formatted with the index).
inline constexpr const char* kModule42TimeValue1 = "{0}.0";
inline constexpr const char* kModule42TimeValue2 = "{0}.1";
inline constexpr const char* kModule42TimeValue3 = "{0}.2";

// The reward cell of the reward grids: its object name and item context.
inline constexpr const char* kRewardCellObjectName = "RewardIcon";
inline constexpr int32_t kRewardCellContext = 12;

}  // namespace features::names
