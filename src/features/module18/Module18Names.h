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
inline constexpr const char* kModule18GapText = " ";
inline constexpr const char* kModule18BadgeSprite = "dev_badge";
// The module's own atlas (ui/module18): the skip toggle's caption, the
// pointer, the two windows' headers, the record panel's background and
// heading.
inline constexpr const char* kModule18Atlas = "module18";
inline constexpr const char* kModule18AtlasFolder = "ui";
inline constexpr const char* kModule18CaptionSprite = "skip_caption";
inline constexpr const char* kModule18PointerSprite = "pointer";
inline constexpr const char* kModule18HeaderSpriteA = "header_a";
inline constexpr const char* kModule18HeaderSpriteB = "header_b";
inline constexpr const char* kModule18RecordSprite = "record_back";
inline constexpr const char* kModule18HeadingSprite = "record_heading";
// The ring's and the time panel's pictures (loose pictures of the file folder).
inline constexpr const char* kModule18RingTexture = "module18_ring";
inline constexpr const char* kModule18TimePanelTexture = "module18_time_panel";
// The highlight over a reward cell: an effect bundle holding an object of its name.
inline constexpr const char* kModule18HighlightEffect = "module18_highlight";
inline constexpr const char* kModule18EffectFolder = "effect";

}  // namespace features::names
