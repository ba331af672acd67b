// The ids, keys and names Module03 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module03
inline constexpr int32_t kModule03EntriesCommand = 10401102;
// The map whose side panel lists the tracked places of the last tab.
inline constexpr int32_t kModule03SideMapId = 40104;
inline constexpr const char* kModule03MediatorName = "Module03Mediator";
inline constexpr const char* kModule03DetailWindowName = "DetailWindow";
// The entry configuration table: per entry id its name, value, kind, level,
// detail texts and rewards ("<id>.name", ..., "<id>.rewards": a list of
// {"id": item id}).
inline constexpr const char* kModule03EntryTable = "module03";
inline constexpr const char* kModule03NamePath = ".name";
inline constexpr const char* kModule03ValuePath = ".value";
inline constexpr const char* kModule03KindPath = ".kind";
inline constexpr const char* kModule03LevelPath = ".level";
inline constexpr const char* kModule03Line1Path = ".line1";
inline constexpr const char* kModule03Detail1Path = ".detail1";
inline constexpr const char* kModule03Detail4Path = ".detail4";
inline constexpr const char* kModule03LinkPath = ".link";
inline constexpr const char* kModule03CountPath = ".count";
inline constexpr const char* kModule03RewardPath = ".rewards";
inline constexpr const char* kModule03RewardIdKey = "id";
// The model table (a model's name by entry id) and the models' bundle folder.
inline constexpr const char* kModule03ModelTable = "module03_model";
inline constexpr const char* kModule03ModelNamePath = ".model";
// A model row's second name and the object of its bundle to show (the
// model's name without one).
inline constexpr const char* kModule03ModelSecondNamePath = ".name2";
inline constexpr const char* kModule03ModelPrefabPath = ".prefab";
// The player preference of the kind acted on last (also the argument key).
inline constexpr const char* kModule03PrefSelectedKind = "Module03.SelectedKind";
// The item whose holding decides kind 0's confirmation.
inline constexpr const char* kModule03CostItem = "300001";
// Texts.
inline constexpr const char* kModule03TextCountdown = "module03.countdown";
inline constexpr const char* kModule03TextEnded = "module03.ended";
inline constexpr const char* kModule03TextConfirmA = "module03.confirm_a";
inline constexpr const char* kModule03TextConfirmB = "module03.confirm_b";
inline constexpr const char* kModule03NoLevel = "--";
// The side list's rows: the value and the name formats, the time-out text.
inline constexpr const char* kModule03TextPlaceValue = "module03.place_value";
inline constexpr const char* kModule03TextPlaceName = "module03.place_name";
inline constexpr const char* kModule03TextTimeOut = "module03.time_out";
// Sprites and object names.
inline constexpr const char* kModule03FrameA = "dev_panel";
inline constexpr const char* kModule03FrameB = "dev_menu_bg";
// The panels' divider bundle (in the UI folder) and its four pictures; the
// decorative buttons over dividers 4 and 5 are the skin's.
inline constexpr const char* kModule03DividerFolder = "ui";
inline constexpr const char* kModule03DividerBundle = "module03divider";
inline constexpr const char* kModule03Divider1 = "divider_line";
inline constexpr const char* kModule03Divider2 = "divider_column";
inline constexpr const char* kModule03Divider3 = "badge_short";
inline constexpr const char* kModule03Divider4 = "badge_long";
inline constexpr const char* kModule03TabButtonSprite = "dev_tab";
// The module's UI bundle (in the UI folder): the tab dot.
inline constexpr const char* kModule03UiBundle = "module03ui";
inline constexpr const char* kModule03TabDotSprite = "tab_dot";
// The six panels' class (and page) names, by tab, and the dot row's name.
inline constexpr const char* kModule03PanelClassPrefix = "Module03Panel";
inline constexpr const char* kModule03DotRowName = "TabDots";
inline constexpr const char* kModule03DotSprite = "dev_badge";
// The entry cells' sprites, in the module's UI bundle: one kind icon per
// kind 0-4, the open and lock marks and the selection frame.
inline constexpr const char* kModule03KindSprite0 = "entry_kind_0";
inline constexpr const char* kModule03KindSprite1 = "entry_kind_1";
inline constexpr const char* kModule03KindSprite2 = "entry_kind_2";
inline constexpr const char* kModule03KindSprite3 = "entry_kind_3";
inline constexpr const char* kModule03KindSprite4 = "entry_kind_4";
inline constexpr const char* kModule03OpenSprite = "entry_open";
inline constexpr const char* kModule03LockSprite = "entry_lock";
inline constexpr const char* kModule03FrameSprite = "entry_frame";
// The list column's heading: its text and its object's name.
inline constexpr const char* kModule03HeaderName = "活动列表";
inline constexpr const char* kModule03ListName = "EntryList";
inline constexpr const char* kModule03CountdownName = "Countdown";
inline constexpr const char* kModule03LevelName = "LevelLine";
inline constexpr const char* kModule03CountName = "CountLine";
inline constexpr const char* kModule03Detail1Name = "DetailLine1";
inline constexpr const char* kModule03LinkName = "ItemLink";
inline constexpr const char* kModule03Detail3Name = "DetailLine3";
inline constexpr const char* kModule03Detail4Name = "DetailLine4";
inline constexpr const char* kModule03EmptyName = "EmptyTab";
inline constexpr const char* kModule03NoteName = "Note";
inline constexpr const char* kModule03Line1Name = "Line1";
inline constexpr const char* kModule03Line2Name = "Line2";
inline constexpr const char* kModule03CellNameName = "EntryName";
inline constexpr const char* kModule03SideRootName = "SideRoot";
inline constexpr const char* kModule03SideListName = "SideList";
inline constexpr const char* kModule03SideBackSprite = "dev_panel";
inline constexpr const char* kModule03SideArrowOpenSprite = "dev_arrow";
inline constexpr const char* kModule03SideArrowClosedSprite = "dev_arrow_closed";
// The four mode buttons' sprites, by mode.
inline constexpr const char* kModule03SideModeSprite0 = "dev_mode_0";
inline constexpr const char* kModule03SideModeSprite1 = "dev_mode_1";
inline constexpr const char* kModule03SideModeSprite2 = "dev_mode_2";
inline constexpr const char* kModule03SideModeSprite3 = "dev_mode_3";
inline constexpr const char* kModule03SideBadgeName = "SideBadge";
inline constexpr const char* kModule03SideGoSprite = "dev_button_normal";
inline constexpr const char* kModule03DetailTextName = "DetailText";
// The side panel's registered class (the main screen's map panels add it by
// this name).
inline constexpr const char* kModule03SidePanelClass = "Module03SidePanel";
inline constexpr const char* kModule03TextDetail = "module03.detail";

}  // namespace features::names
