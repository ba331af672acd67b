// The ids, keys and names Module86 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module86 (the timed reward ladder)
inline constexpr const char* kModule86ProxyName = "Module86Proxy";
inline constexpr const char* kModule86MediatorName = "Module86Mediator";
inline constexpr const char* kModule86WindowName = "Module86Window";
inline constexpr int32_t kModule86StateCommand = 11401302;
inline constexpr int32_t kModule86ClaimCommand = 11401301;
inline constexpr int32_t kModule86ClaimReplyId = 11401303;
inline constexpr const char* kModule86StateRequestNote = "Module86Note.StateRequest";
inline constexpr const char* kModule86ClaimRequestNote = "Module86Note.ClaimRequest";
inline constexpr const char* kModule86StateNote = "Module86Note.State";
inline constexpr const char* kModule86TimeNote = "Module86Note.Time";
inline constexpr const char* kModule86ClaimedNote = "Module86Note.Claimed";
inline constexpr const char* kModule86TableName = "module86";
inline constexpr const char* kModule86ItemsKey = "items";
inline constexpr const char* kModule86PicturesKey = "pictures";
inline constexpr const char* kModule86EntryIdSuffix = ".id";
inline constexpr const char* kModule86EntryCountSuffix = ".count";
inline constexpr const char* kModule86EntryExtraSuffix = ".extra";
inline constexpr const char* kModule86CountdownMethod = "CountdownTick";
inline constexpr const char* kModule86BackASprite = "dev_window_frame";
inline constexpr const char* kModule86BackBSprite = "dev_panel";
inline constexpr const char* kModule86BackCSprite = "dev_bar_bg";
inline constexpr const char* kModule86PrevArrowSprite = "dev_arrow_left";
inline constexpr const char* kModule86PrevArrowPressedSprite = "dev_arrow_left_in";
inline constexpr const char* kModule86NextArrowSprite = "dev_arrow_right";
inline constexpr const char* kModule86NextArrowPressedSprite = "dev_arrow_right_in";
inline constexpr const char* kModule86CellName = "Module86Arrow";
inline constexpr const char* kModule86StateLabelName = "Module86StateLabel";
inline constexpr const char* kModule86ClaimButtonName = "Module86ClaimButton";
inline constexpr const char* kModule86RewardCellName = "Module86RewardCell";
inline constexpr const char* kModule86ButtonTextKey = "module86.claim";
inline constexpr const char* kModule86ButtonWidgetText = "Module86Claim";
// A picture entry's picture: the sprite named by its id in the module's own
// picture atlas.
inline constexpr const char* kModule86PictureFolder = "module86_picture";
inline constexpr const char* kModule86PictureSuffix = "ui";

}  // namespace features::names
