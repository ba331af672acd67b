// The ids, keys and names Module40 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module40
inline constexpr const char* kModule40ProxyName = "Module40Proxy";
inline constexpr const char* kModule40WindowName = "Module40Window";
inline constexpr const char* kModule40MediatorName = "Module40Mediator";
inline constexpr const char* kModule40FrameSprite = "dev_panel";
// The module's texture bundle: the banner, the tab cells' and the views'
// backgrounds and the single-row view's marker.
inline constexpr const char* kModule40TextureBundle = "module40_textures";
inline constexpr const char* kModule40TextureFolder = "ui";
inline constexpr const char* kModule40BannerSprite = "banner";
// The window's own close button: its object name and its two frames.
inline constexpr const char* kModule40CloseName = "CloseButton";
inline constexpr const char* kModule40CloseSprite = "dev_close";
inline constexpr const char* kModule40TabSprite = "tab";
inline constexpr const char* kModule40TabSelectedSprite = "tab_selected";
inline constexpr const char* kModule40BadgeSprite = "m40_badge";
inline constexpr const char* kModule40BackSpriteA = "back_a";
inline constexpr const char* kModule40BackSpriteB = "back_b";
inline constexpr const char* kModule40MarkerSprite = "marker";
inline constexpr const char* kModule40RowSprite = "dev_list_row";
inline constexpr const char* kModule40BarSeparator = "/";
// An entry's detail names the tabs in one text, this between two titles.
inline constexpr const char* kModule40TabSeparator = "|";
// The progress view's value bar style and its kind title's first text.
inline constexpr const char* kModule40BarStyle = "module40bar";
inline constexpr const char* kModule40KindTitleKey = "module40.kind_title";
// The second window (value bar, action button, rows of its table).
inline constexpr const char* kModule40SecondWindowName = "Module40SecondWindow";
// The entry the second window asks for at its opening: its answer gives the
// bar's value and target and one state a row.
inline constexpr int32_t kModule40SecondEntryId = 4001;
inline constexpr const char* kModule40SecondMediatorName = "Module40SecondMediator";
inline constexpr const char* kModule40SecondTable = "module40rows";
inline constexpr const char* kModule40SecondRowsKey = "rows";
inline constexpr const char* kModule40GateWindow = "Module21Window";
inline constexpr const char* kModule40SecondKeyState = "state";
inline constexpr const char* kModule40SecondKeyIndex = "index";
inline constexpr const char* kModule40SecondKeyNumber = "number";
inline constexpr const char* kModule40SecondKeyItems = "items";
inline constexpr const char* kModule40SecondKeyItemId = "id";
inline constexpr const char* kModule40SecondIdPrefix = ".";
inline constexpr const char* kModule40SecondKeyFirst = "first";
inline constexpr const char* kModule40SecondKeyFourth = "fourth";
inline constexpr const char* kModule40SecondFolder = "ui";
inline constexpr const char* kModule40SecondRowBundle = "module40rows";
inline constexpr const char* kModule40SecondButtonBundle = "module40button";
inline constexpr const char* kModule40SecondButtonBundleB = "module40button2";
inline constexpr const char* kModule40SecondButtonImage = "dev_button_normal";
inline constexpr const char* kModule40SecondButtonImageB = "dev_button_pressed";
inline constexpr const char* kModule40SecondHeaderSprite = "dev_header_strip";
inline constexpr const char* kModule40SecondPanelSprite = "dev_panel";
// The rows' background, a sliced picture of the row bundle.
inline constexpr const char* kModule40SecondRowImage = "row";
inline constexpr const char* kModule40SecondGridName = "RowsGrid";
inline constexpr const char* kModule40SecondTextTitle = "module40.second_title";
inline constexpr const char* kModule40SecondTextAction = "module40.second_action";
inline constexpr const char* kModule40SecondTextRow = "module40.second_row";
inline constexpr const char* kModule40SecondTextClaim = "module40.second_claim";
inline constexpr const char* kModule40SecondTextClaimed = "module40.second_claimed";
inline constexpr const char* kModule40SecondTextGateClosed = "module40.second_gate_closed";
inline constexpr const char* kModule40TabKey = "tab";
inline constexpr const char* kModule40RowKey = "row";

}  // namespace features::names
