// The ids, keys and names Module49 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module49
inline constexpr const char* kModule49WindowName = "Module49Window";
inline constexpr const char* kModule49ListWindowName = "Module49ListWindow";
inline constexpr const char* kModule49InfoWindowName = "Module49InfoWindow";
inline constexpr const char* kModule49CountWindowName = "Module49CountWindow";
inline constexpr const char* kModule49ProxyName = "Module49Proxy";
inline constexpr const char* kModule49MediatorName = "Module49Mediator";
inline constexpr int32_t kModule49StateCommand = 11402701;
inline constexpr int32_t kModule49ActionCommand = 11402702;
inline constexpr int32_t kModule49ListActionCommand = 11402703;
inline constexpr int32_t kModule49ListCommand = 11402704;
inline constexpr const char* kModule49RequestStateNote = "Module49Note.RequestState";
inline constexpr const char* kModule49RequestActionNote = "Module49Note.RequestAction";
inline constexpr const char* kModule49RequestListNote = "Module49Note.RequestList";
inline constexpr const char* kModule49RequestListActionNote = "Module49Note.RequestListAction";
inline constexpr const char* kModule49ChooseEntryNote = "Module49Note.ChooseEntry";
inline constexpr const char* kModule49StateReceivedNote = "Module49Note.StateReceived";
inline constexpr const char* kModule49ActionResultNote = "Module49Note.ActionResult";
inline constexpr const char* kModule49ListReceivedNote = "Module49Note.ListReceived";
inline constexpr const char* kModule49ListActionResultNote = "Module49Note.ListActionResult";
inline constexpr const char* kModule49EntryResultNote = "Module49Note.EntryResult";
// Other modules' names: the chat's count notification and Module21's top-up
// window (Module93's skill-list request, sent after the action at level
// 1040, is scene::mainnames::kSkillListRequest).
inline constexpr const char* kModule49ChatSubmitCountNote = "ChatNote.Send0750";
inline constexpr const char* kModule49TopUpWindow = "Module21PayWindow";
inline constexpr const char* kModule49DelayedCheckMethod = "DelayedCheck";
// The configuration table and its paths (formatted with the state id).
inline constexpr const char* kModule49Table = "module49";
inline constexpr const char* kModule49PathName = "{0}.name";
inline constexpr const char* kModule49PathKind = "{0}.kind";
inline constexpr const char* kModule49PathValue = "{0}.value";
inline constexpr const char* kModule49PathDescFormat = "{0}.desc";
inline constexpr const char* kModule49PathDescArgA = "{0}.desc_a";
inline constexpr const char* kModule49PathDescArgB = "{0}.desc_b";
inline constexpr const char* kModule49TableName = "name";
inline constexpr const char* kModule49TableKind = "kind";
inline constexpr const char* kModule49TableValue = "value";
inline constexpr const char* kModule49TableDesc = "desc";
inline constexpr const char* kModule49TableDescA = "desc_a";
inline constexpr const char* kModule49TableDescB = "desc_b";
// Fixed texts joined to the values.
inline constexpr const char* kModule49HeaderFormat = "{0}";
inline constexpr const char* kModule49HeaderPlaceholder = "0";
inline constexpr const char* kModule49ValuePrefixA = "+";
inline constexpr const char* kModule49ValueSuffixB = "%";
inline constexpr const char* kModule49ValuePrefixC = "+";
inline constexpr const char* kModule49DescArgSuffix = "%";
inline constexpr const char* kModule49ConfirmTextKey = "module49.confirm_top_up";
// Sprites, bundles and objects.
inline constexpr const char* kModule49FrameSprite = "dev_panel";
inline constexpr const char* kModule49HeaderSprite = "dev_title_bar";
inline constexpr const char* kModule49BackgroundSprite = "dev_list_row";
inline constexpr const char* kModule49MiddleSprite = "Module49Advance";
inline constexpr const char* kModule49PlateSprite = "dev_menu_bg";
inline constexpr const char* kModule49CornerSprite = "dev_badge";
inline constexpr const char* kModule49LineSprite = "dev_bar_bg";
inline constexpr const char* kModule49RowSprite = "dev_header_strip";
inline constexpr const char* kModule49CostIconSprite = "dev_icon_gold";
inline constexpr const char* kModule49InfoBackgroundSprite = "dev_dialog_frame";
inline constexpr const char* kModule49IconBundle = "itemicons";
inline constexpr const char* kModule49IconFolder = "icon";
inline constexpr const char* kModule49DefaultIcon = "1004";
inline constexpr const char* kModule49IconFrame = "1003";
inline constexpr const char* kModule49SuccessEffect = "item_glow";
inline constexpr const char* kModule49EffectFolder = "effect";
inline constexpr const char* kModule49ShortcutBarName = "ShortcutBar";
// The count picker's buttons: object names that are also their sprites.
inline constexpr const char* kModule49CountPlusName = "dev_action_a";
inline constexpr const char* kModule49CountMinusName = "dev_action_b";
inline constexpr const char* kModule49CountPlusTenName = "dev_button_normal";
inline constexpr const char* kModule49CountButtonStyle = "shared";
inline constexpr const char* kModule49CountConfirmSpriteText = "";
inline constexpr const char* kModule49CountConfirmKey = "module49.count_confirm";
inline constexpr const char* kModule49CountBackgroundSprite = "dev_dialog_frame";

}  // namespace features::names
