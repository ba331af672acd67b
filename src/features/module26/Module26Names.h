// The ids, keys and names Module26 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module24
// The settings categories the category window lists (the game settings'
// table when they offer it), the entries key suffix and the entry keys.
inline constexpr const char* kModule24CategoryEntriesSuffix = ".entries";
inline constexpr const char* kModule24CategoryNameKey = "name";
inline constexpr const char* kModule24CategoryTargetKey = "target";
inline constexpr const char* kModule24CategoryStarsKey = "stars";
inline constexpr const char* kModule24CategoryLevelKey = "level";

// ---------------------------------------------------------------- Module26
inline constexpr const char* kModule26ProxyName = "Module26Proxy";
inline constexpr const char* kModule26MediatorName = "Module26Mediator";
// The two windows the status reply may open; the second name is also the
// feature name tested before it opens.
inline constexpr const char* kModule26FirstStatusWindow = "Module24Kind6Window";
inline constexpr const char* kModule26SecondStatusWindow = "Module24Window";
// Body-less requests.
inline constexpr int32_t kModule26SettingsRequest = 11401751;
inline constexpr int32_t kModule26AnnouncementRequest = 10100032;
inline constexpr int32_t kModule26ClaimRequest = 10100033;
inline constexpr int32_t kModule26SceneStartRequest = 11401001;
inline constexpr int32_t kModule26ServiceStartedRequest = 11401002;
inline constexpr int32_t kModule26ServiceStoppedRequest = 11401003;
// The replies without a record: the two acknowledgements (the answers to
// the service reports) and the claim acknowledgement (the answer to the claim).
inline constexpr int32_t kModule26AckAReplyId = 11401002;
inline constexpr int32_t kModule26AckBReplyId = 11401003;
inline constexpr int32_t kModule26ClaimReplyId = 10100033;
// Object names of the panel's tabs, pages and the settings page's widgets.
// The tabs take their picture from the panel's own atlas bundle (in the
// atlas folder); the settings page's three heading images are pictures of
// the module's own bundle. The panel releases both as it closes.
inline constexpr const char* kModule26PanelAtlas = "module26_panel";
inline constexpr const char* kModule26TabSprite = "tab";
inline constexpr const char* kModule26ImageBundle = "module26_art";
inline constexpr const char* kModule26ImageFolder = "ui";
inline constexpr const char* kModule26HeadingImage1 = "heading_sound";
inline constexpr const char* kModule26HeadingImage2 = "heading_display";
inline constexpr const char* kModule26HeadingImage3 = "heading_options";
inline constexpr const char* kModule26HighlightSprite = "dev_tab_selected";
inline constexpr const char* kModule26BackdropSprite = "dev_window_frame";
inline constexpr const char* kModule26SectionSprite = "dev_panel";
inline constexpr const char* kModule26LevelStepOnSprite = "dev_check_on";
inline constexpr const char* kModule26LevelStepOffSprite = "dev_check_off";
inline constexpr const char* kModule26ContentRootName = "SettingsContent";
inline constexpr const char* kModule26MarkerName = "SettingsMarker";
inline constexpr const char* kModule26OptionsAreaName = "SettingsOptions";
inline constexpr const char* kModule26Channel1SwitchName = "SwitchChannel1";
inline constexpr const char* kModule26Channel2SwitchName = "SwitchChannel2";
inline constexpr const char* kModule26LowPresetSwitchName = "SwitchLowPreset";
inline constexpr const char* kModule26SimpleModeSwitchName = "SwitchSimpleMode";
inline constexpr const char* kModule26OptionSwitchPrefix = "SwitchOption";
inline constexpr const char* kModule26ModeSwitchPrefix = "SwitchMode";
inline constexpr const char* kModule26Channel1BarName = "BarChannel1";
inline constexpr const char* kModule26Channel2BarName = "BarChannel2";
inline constexpr const char* kModule26HighlightName = "TabHighlight";
inline constexpr const char* kModule26EntryBackdropName = "EntryBackdrop";
inline constexpr const char* kModule26EntryStripName = "EntryStrip";
inline constexpr const char* kModule26EntryNameLabel = "EntryName";
inline constexpr const char* kModule26EntryGoName = "EntryGo";
inline constexpr const char* kModule26EntryStripSprite = "dev_header_strip";
// The stars' atlas bundle, in the UI folder.
inline constexpr const char* kModule26StarBundle = "stars";
inline constexpr const char* kModule26StarFolder = "ui";
inline constexpr const char* kModule26StarFilled = "star_filled";
inline constexpr const char* kModule26StarEmpty = "star_empty";
inline constexpr const char* kModule26EntryBlockedText = "当前场景无法前往";
inline constexpr const char* kModule26SpecialTargetA = "Module94A";
inline constexpr const char* kModule26SpecialTargetB = "Module94B";
// Module94's request notifications the two special targets send (its command's names).
inline constexpr const char* kModule26Module94RequestA = "Module94Note.Request343";
inline constexpr const char* kModule26Module94RequestB = "Module94Note.Request347";
// The windows a target "<window>_<value>" opens on a value: Module42's
// entry id, the instance window's map id, Module20's shop page (their
// registry names).
inline constexpr const char* kModule26ValueKeyA = "Module42Window";
inline constexpr const char* kModule26ValueKeyB = "PagedWindow52";
inline constexpr const char* kModule26ValueKeyC = "Module20Window";
inline constexpr const char* kModule26IconKeySuffix = ".icon";
// The category icons: sprites of their own bundle, named by the table.
inline constexpr const char* kModule26IconBundle = "module26icons";
inline constexpr const char* kModule26IconBundleFolder = "ui";
inline constexpr const char* kModule26EntryGridName = "CategoryEntries";
inline constexpr const char* kModule26CategoryBackdropName = "CategoryBackdrop";
inline constexpr const char* kModule26PreviousArrowName = "CategoryPrevious";
inline constexpr const char* kModule26NextArrowName = "CategoryNext";
inline constexpr const char* kModule26LeftArrowSprite = "dev_arrow";
inline constexpr const char* kModule26RightArrowSprite = "dev_arrow";
inline constexpr const char* kModule26IconFrameName = "CategoryFrame";
inline constexpr const char* kModule26FrameSprite = "dev_check_off";
inline constexpr const char* kModule26SelectedFrameSprite = "dev_button_selected";
inline constexpr const char* kModule26AutoPanelSprite = "dev_panel";
inline constexpr const char* kModule26AutoBarSprite = "dev_title_bar";
inline constexpr const char* kModule26AutoDividerSprite = "dev_bar_fill";
inline constexpr const char* kModule26SliderTrackSprite = "dev_bar_bg";
inline constexpr const char* kModule26SliderThumbSprite = "dev_page_dot_on";
inline constexpr const char* kModule26AutoSwitchAName = "AutoSwitchA";
inline constexpr const char* kModule26AutoSwitchBName = "AutoSwitchB";
inline constexpr const char* kModule26AutoSwitchCName = "AutoSwitchC";
inline constexpr const char* kModule26AutoExtraPrefix = "AutoExtra";

}  // namespace features::names
