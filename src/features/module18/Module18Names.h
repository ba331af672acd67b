// The ids, keys and names Module18 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module18
// The plain request (a command request), the two windows' registry names
// (kinds 0 and 1), proxy name, the action buttons' object names, format
// texts, sprites and the highlight effect.
inline constexpr int32_t kModule18PlainCommand = 10101803;
inline constexpr const char* kModule18WindowAName = "Module18Window";
inline constexpr const char* kModule18WindowBName = "Module18SecondWindow";
inline constexpr const char* kModule18ProxyName = "Module18Proxy";
inline constexpr const char* kModule18ShortcutBarName = "Module18ShortcutBar";
inline constexpr const char* kModule18TitlePicture = "module18_title";
inline constexpr const char* kModule18CloseName = "CloseButton";
inline constexpr const char* kModule18CloseSprite = "dev_close";
inline constexpr const char* kModule18ActionKey0 = "Module18Action0";
inline constexpr const char* kModule18ActionKey1 = "Module18Action1";
inline constexpr const char* kModule18ActionKey2 = "Module18Action2";
inline constexpr const char* kModule18InfoFormatA = "module18.info_a";
inline constexpr const char* kModule18InfoFormatB = "module18.info_b";
inline constexpr const char* kModule18DateFormat = "module18.date";
inline constexpr const char* kModule18CountdownFormat = "module18.countdown";
inline constexpr const char* kModule18CountFormat = "module18.count";
inline constexpr const char* kModule18ActionText0 = "module18.action0";
inline constexpr const char* kModule18ActionText1 = "module18.action1";
inline constexpr const char* kModule18ActionText2 = "module18.action2";
inline constexpr const char* kModule18OpenText = "module18.open";
inline constexpr const char* kModule18LogFormat = "module18.log";
inline constexpr const char* kModule18GapText = " ";
inline constexpr const char* kModule18RingSprite = "dev_menu_bg";
inline constexpr const char* kModule18PointerSprite = "dev_arrow";
inline constexpr const char* kModule18BadgeSprite = "dev_badge";
inline constexpr const char* kModule18PanelSprite = "dev_panel";
inline constexpr const char* kModule18HeaderSpriteA = "dev_caption_1";
inline constexpr const char* kModule18HeaderSpriteB = "dev_caption_2";
inline constexpr const char* kModule18HighlightSprite = "dev_button_selected";

}  // namespace features::names
