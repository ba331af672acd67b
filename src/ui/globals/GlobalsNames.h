// The fixed names of the game globals and the feature badges: the
// configuration tables and keys they read, the notifications they send and
// the members of the window lists. One table, shared with the development
// servers and tools/devdata (which write the tables under these names).
#pragma once

#include <array>
#include <string_view>

namespace ui::globals_names {

// ---- configuration
// The feature-tip table: one entry per feature name, a list: its first item
// (the path name + kFeatureTipSuffix) is the text shown while the feature
// is closed, and the guide's tip of the feature; a third item that is not
// null marks a feature that has a guide. A feature whose text is empty is
// open from every main-scene start on.
inline constexpr const char* kTipTableName = "featuretip";
// The main screen's overlay host window (its registry name).
inline constexpr const char* kSceneOverlayHostName = "SceneOverlayHost";
inline constexpr const char* kFeatureTipSuffix = ".0";
// The feature-badge table: under kFeatureBadgeListPath one entry per
// feature id (decimal key); the window it opens at id + kBadgeWindowKeySuffix.
inline constexpr const char* kFeatureBadgeTableName = "featurebadge";
inline constexpr const char* kFeatureBadgeListPath = "badges";
inline constexpr const char* kBadgeWindowKeySuffix = ".window";

// The prefix of the looks of the code-placed widgets (before the sprite name).
inline constexpr const char* kAnchoredWidgetPrefix = "widget_";

// The model of the figures that are never an opponent, on any map.
inline constexpr const char* kNeutralModelName = "neutral";

// ---- notifications
// Whether the main screen is covered: boxed int 2 when a covering window
// opens, 1 when the last one closed.
inline constexpr const char* kHudExpanded = "HudExpanded";
// The main screen's entry bar is shown above the boxed int depth (the HUD's
// mediator shows it). Sent with 10 when the last window of the
// feature-window set closed while the overlay host exists (then SceneFocus
// with false), by a framed window of that set as it lays out, and by the
// feature intro overlay.
inline constexpr const char* kShowEntryBar = "HudShowEntryBar";
inline constexpr const char* kSceneFocus = "SceneFocus";
// A feature's badge state changed: boxed int feature id.
inline constexpr const char* kFeatureBadgeChanged = "FeatureBadgeChanged";
// The main screen's command reports a feature id to the server (boxed int):
// sent by the HUD and by the shortcut bar for the window it highlights.
inline constexpr const char* kSendFeatureIdNote = "Module82SendFeatureId";

// ---- window lists (registry names, or the object names of singleton
// popups and views)
// The main screen's feature windows: a window of the list opened over
// another of the list replaces it. The item window (ItemGridWindow) is one
// of them beside the 38 the menu's groups open, since its group's bar opens
// it in the place of that group's window.
inline constexpr std::array<std::string_view, 39> kFeatureWindows = {
    "Module78Window",       "Module73Window",           "Module93Window", "Module88Window",       "Module62Window",
    "Module63Window",       "Module58Window",           "Module64Window", "Module57Window",       "Module53Window",
    "Module81SecondWindow", "Module75Window",           "Module52Window", "Module41Window",       "Module89Window",
    "Module20Window",       "Module65RecordListWindow", "Module85Window", "RequestHubWindow",     "Module100Window",
    "Module74Window",       "Module04Window",           "Module49Window", "Module59Window",       "Module38Window",
    "LevelTwentyFeature",   "Module05Window",           "Module95Window", "Module61Window",       "Module60Window",
    "Module29Window",       "Module31Window",           "Module30Window", "Module85SecondWindow", "Module21Window",
    "Module18Window",       "Module18SecondWindow",     "Module12Window", "ItemGridWindow",
};

// Popups and overlays that leave the main screen visible. Module36's is its
// result popup, over the module's own full window, which covers the screen
// and slides the HUD out as every other full window does.
inline constexpr std::array<std::string_view, 23> kTrackedWindows = {
    "GuideWindow",      "ObjectPairPopup",      "ConfigDetailPopup",   "MainScreenView",   "Module41View",
    "TextPopup",        "Module51View",         "ConfirmDialog",       "PanelSetWindow",   "ReservedViewA",
    "ReservedViewB",    "Module92View",         "EntryDetailPanel",    "EntryDetailViewA", "EntryDetailViewB",
    "EntryDetailViewC", "Module73SecondWindow", "RequestHubView",      "Module68View",     "Module46ViewA",
    "Module46ViewB",    "Module46ViewC",        "Module36ResultPopup",
};

// Windows the window manager leaves out of its backdrop stacking.
inline constexpr std::array<std::string_view, 14> kUnstackedWindows = {
    "Module67WidgetWindow", "Module41View",     "Module81Window",      "ObjectPairPopup", "EntryDetailPanel",
    "EntryDetailViewA",     "EntryDetailViewB", "GuideWindow",         "Module46Window",  "Module46ViewA",
    "Module46ViewB",        "Module43Window",   "RequestHubSceneView", "ConfirmDialog",
};

// Closed when the Module48 feature is switched off.
inline constexpr std::array<std::string_view, 5> kModule48FeatureWindows = {
    "Module48Window", "Module48ThirdWindow", "Module48WidgetWindow", "Module48SecondWindow", "Module48FourthWindow",
};

// Closed when writing is switched off. The last is the feature-tip suffix
// itself, kept in the list although no window bears that name.
inline constexpr std::array<std::string_view, 7> kWritingWindows = {
    "Module81SecondWindow", "Module81Window", "Module75View",    "Module48ThirdWindow",
    "Module48WidgetWindow", "CodeBuiltPanel", kFeatureTipSuffix,
};

}  // namespace ui::globals_names
