// The ids, keys and names Module43 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

#include "features/names/FeatureNames.h"

namespace features::names {

// ---------------------------------------------------------------- Module43
// The player lists window's, the proxy's and the mediators' names (the main
// window's registry name, also the module's key, is in
// features/names/FeatureNames.h: the guide closes it).
inline constexpr const char* kModule43SecondWindowName = "Module43SecondWindow";
inline constexpr const char* kModule43ProxyName = "Module43Proxy";
inline constexpr const char* kModule43MediatorName = "Module43Mediator";
inline constexpr const char* kModule43SecondMediatorName = "Module43SecondMediator";
inline constexpr int32_t kModule43ListCommand = 10401102;
inline constexpr int32_t kModule43PlayerListsCommand = 10401103;
inline constexpr const char* kModule43PictureSuffix = "ui";
// Paths of the window's table (prefixed with the tab number 1-3; the reward
// list is tab, separator, entry key, suffix) and of the entry table (prefixed
// with the entry key).
inline constexpr const char* kModule43LevelSuffix = ".level";
inline constexpr const char* kModule43RefusalSuffix = ".refusal";
inline constexpr const char* kModule43DescriptionSuffix = ".description";
inline constexpr const char* kModule43RewardSeparator = "_";
inline constexpr const char* kModule43RewardSuffix = ".rewards";
inline constexpr const char* kModule43RewardIdKey = "id";
inline constexpr const char* kModule43RewardAmountKey = "amount";
inline constexpr const char* kModule43RewardSecondKey = "grade";
inline constexpr const char* kModule43EntryInfoSuffix = ".info";
inline constexpr const char* kModule43ModelSuffixA = ".model";
inline constexpr const char* kModule43ModelSuffixB = ".asset";
inline constexpr const char* kModule43ModelFolder = "model";
inline constexpr const char* kModule43RewardFolder = "module43reward";
inline constexpr const char* kModule43IdleAnimation = "idle";
// Sprites and pictures.
inline constexpr const char* kModule43TabSprite = "dev_tab";
inline constexpr const char* kModule43TabSelectedSprite = "dev_tab_selected";
inline constexpr const char* kModule43SlotPicture = "slot";
inline constexpr const char* kModule43SlotSelectedPicture = "slot_selected";
inline constexpr const char* kModule43BannerPicture = "module43_banner";
inline constexpr const char* kModule43TabPicture = "module43_tab";
inline constexpr const char* kModule43SecondBannerPicture = "module43_list_banner";
inline constexpr const char* kModule43ListBackgroundSprite = "dev_panel";
inline constexpr const char* kModule43PlayerFrameSprite = "player_frame";
inline constexpr const char* kModule43TabPictureNormal = "tab";
inline constexpr const char* kModule43TabPictureSelected = "tab_selected";
inline constexpr const char* kModule43PortraitPrefix = "face_";
inline constexpr const char* kModule43ListGridName = "Module43Players";
// Fixed texts: the marker that hides an owner's name, the closing text of
// the owner and info lines and the name line of a player view.
inline constexpr const char* kModule43HiddenMarker = "#";
inline constexpr const char* kModule43Closing = "";
inline constexpr const char* kModule43NamePrefix = "[ffd700]";
inline constexpr const char* kModule43NameSuffix = "[-]";
// Texts.
inline constexpr const char* kModule43TextRequest = "module43.request";
inline constexpr const char* kModule43TextInfo = "module43.info";
inline constexpr const char* kModule43TextReady = "module43.ready";
inline constexpr const char* kModule43TextCountdown = "module43.countdown";
inline constexpr const char* kModule43TextOwner = "module43.owner";
inline constexpr const char* kModule43TextHiddenOwner = "module43.hidden_owner";
// The tracker panel of the main screen (map 40004): its object, frame,
// list, badge and list button, and its title.
inline constexpr int32_t kModule43TrackerMapId = 40004;
inline constexpr const char* kModule43TrackerName = "Module43TrackerPanel";
inline constexpr const char* kModule43TrackerFrameSprite = "dev_panel";
inline constexpr const char* kModule43TrackerGridName = "Module43Tracker";
inline constexpr const char* kModule43TrackerBadgePicture = "badge";
inline constexpr const char* kModule43TrackerButtonPicture = "list_button";
inline constexpr const char* kModule43TextTrackerTitle = "module43.tracker_title";

}  // namespace features::names
