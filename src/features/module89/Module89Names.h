// The ids, keys and names Module89 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

#include "features/notes/RankingLists.h"

namespace features::names {

// ---------------------------------------------------------------- Module89, the ranking board
// Registry, proxy and mediator names; the module name names the window
// object, its image bundle and the shortcut bar's target.
inline constexpr const char* kModule89WindowName = "Module89Window";
inline constexpr const char* kModule89ProxyName = "Module89Proxy";
inline constexpr const char* kModule89MediatorName = "Module89Mediator";
inline constexpr const char* kModule89ModuleName = "Module89";
// The notifications: list and details requests, list ready, plain list
// ready (list kinds 10001 and 10002), details ready.
inline constexpr const char* kModule89RequestDetailsNote = "Module89Note.RequestDetails";
inline constexpr const char* kModule89ListReadyNote = "Module89Note.ListReady";
inline constexpr const char* kModule89DetailsReadyNote = "Module89Note.DetailsReady";
// The list request's and the list-ready bodies' keys, and the list request
// and plain list ready notes, are in features/notes/RankingLists.h (other
// features send and hear them).
// The tab item keys (kind and image name).
inline constexpr const char* kModule89TabKindKey = "tabKind";
inline constexpr const char* kModule89TabImageKey = "tabImage";
// The configuration table: the tab list, per kind its tab image, header
// text and display type, the grade names (thresholds and names per leading
// digit), the kind-5 names table and the list-kind-4 name suffix.
inline constexpr const char* kModule89ConfigTable = "module89";
inline constexpr const char* kModule89TabsKey = "tabs";
inline constexpr const char* kModule89TabImageSuffix = ".tab";
inline constexpr const char* kModule89HeaderSuffix = ".header";
inline constexpr const char* kModule89DisplaySuffix = ".display";
inline constexpr const char* kModule89DisplayPlayer = "player";
inline constexpr const char* kModule89DisplayModel = "model";
inline constexpr const char* kModule89GradeKey = "grade";
inline constexpr const char* kModule89GradeThresholdsKey = "thresholds";
inline constexpr const char* kModule89Kind5Table = "module89names";
inline constexpr const char* kModule89Kind5Suffix = ".name";
inline constexpr const char* kModule89Kind4Suffix = ".name";
// Texts: the header's first text, no data, the own row's ranked and
// not-ranked texts, the view button's caption, the highlight markup, the
// stage's failure notice.
inline constexpr const char* kModule89TextHeader = "module89.header";
inline constexpr const char* kModule89TextNoData = "module89.no_data";
inline constexpr const char* kModule89TextRanked = "module89.ranked";
inline constexpr const char* kModule89TextNotRanked = "module89.not_ranked";
inline constexpr const char* kModule89TextViewButton = "module89.view";
inline constexpr const char* kModule89TextHighlightPrefix = "module89.highlight_prefix";
inline constexpr const char* kModule89TextHighlightSuffix = "module89.highlight_suffix";
inline constexpr const char* kModule89TextModelFailed = "module89.model_failed";
// Images and sprites.
inline constexpr const char* kModule89ImageFolder = "ui";
inline constexpr const char* kModule89TabHighlightImage = "m89_tab_highlight";
inline constexpr const char* kModule89ViewImage = "m89_view";
inline constexpr const char* kModule89FriendImage = "m89_friend";
inline constexpr const char* kModule89DividerImage = "m89_divider";
inline constexpr const char* kModule89PanelSprite = "dev_panel";
inline constexpr const char* kModule89FrameSprite = "dev_window_frame";
inline constexpr const char* kModule89HeaderSprite = "dev_title_bar";
inline constexpr const char* kModule89HighlightSprite = "dev_option";
inline constexpr const char* kModule89ButtonSprite = "button";
// Object names.
inline constexpr const char* kModule89ShortcutBarName = "Module89ShortcutBar";
inline constexpr const char* kModule89ListName = "Module89RankList";
inline constexpr const char* kModule89TabListName = "Module89TabList";
inline constexpr const char* kModule89StageName = "Module89Stage";
inline constexpr const char* kModule89MarkerName = "Module89Marker";
// Delayed calls.
inline constexpr const char* kModule89BuildTabsMethod = "BuildTabs";
inline constexpr const char* kModule89RefreshMethod = "Refresh";
// The model stage: four special models (named as the details' model values
// in decimal, which is how the board asks for its models), four effects and
// their points, the title bundles, the model key's configuration prefix and
// suffix.
inline constexpr const char* kModule89Model1 = "890001";
inline constexpr const char* kModule89Model2 = "890002";
inline constexpr const char* kModule89Model3 = "890003";
inline constexpr const char* kModule89Model4 = "890004";
inline constexpr const char* kModule89Effect1 = "m89_effect_1";
inline constexpr const char* kModule89Effect2 = "m89_effect_2";
inline constexpr const char* kModule89Effect3 = "m89_effect_3";
inline constexpr const char* kModule89Effect4 = "m89_effect_4";
inline constexpr const char* kModule89Point1 = "point1";
inline constexpr const char* kModule89Point2 = "point2";
inline constexpr const char* kModule89TitlePrefix = "title_";
inline constexpr const char* kModule89TitleLookupPrefix = "Module89Title/";
inline constexpr const char* kModule89TitleFolder = "title";
inline constexpr const char* kModule89EffectFolder = "effect";
inline constexpr const char* kModule89ModelKeyPrefix = "cfg";
inline constexpr const char* kModule89ModelKeySuffix = ".model";
// Other modules' windows the board opens.
inline constexpr const char* kModule89Module95WindowName = "Module95Window";

}  // namespace features::names
