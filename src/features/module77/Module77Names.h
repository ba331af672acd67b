// The ids, keys and names Module77 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module100
// Module77 (the two-entry reward): proxy, mediator, window, notifications,
// the info request, its two payload-less replies, the icon sprites and the
// window the state-0 button opens.
inline constexpr const char* kModule77ProxyName = "Module77Proxy";
inline constexpr const char* kModule77MediatorName = "Module77Mediator";
inline constexpr const char* kModule77WindowName = "Module77Window";
inline constexpr const char* kModule77SendANote = "Module77Note.SendA";
inline constexpr const char* kModule77SendBNote = "Module77Note.SendB";
inline constexpr const char* kModule77InfoRequestNote = "Module77Note.RequestInfo";
inline constexpr const char* kModule77ClaimableNote = "Module77Note.Claimable";
inline constexpr const char* kModule77UpdatedNote = "Module77Note.Updated";
inline constexpr int32_t kModule77InfoCommand = 11400006;
inline constexpr int32_t kModule77ReplyAId = 10107701;
inline constexpr int32_t kModule77ReplyBId = 10107702;
// The window an entry not yet open leads to, and Module77's popup's go button:
// the shop's window (its registry name).
inline constexpr const char* kModule77OtherWindow = "Module20Window";
inline constexpr const char* kModule77InfoFormat = "module77.info_format";
// The module's atlas (a bundle of the UI folder): the header and bar pictures
// and the cells' icons (kModule77IconA, kModule77IconB); the window's frame
// sprite of the third shared atlas.
inline constexpr const char* kModule77AtlasBundle = "module77_atlas";
inline constexpr const char* kModule77AtlasFolder = "ui";
inline constexpr const char* kModule77HeaderPicture = "m77_header";
inline constexpr const char* kModule77BarPicture = "m77_bar";
inline constexpr const char* kModule77FrameSprite = "dev_dialog_frame";
// Module77's popup: its header sprite (shared atlases), its own picture
// bundle with the fixed picture and the two pictures of the entry index, and
// the colour around the own name in its greeting.
inline constexpr const char* kModule77PopupHeaderSprite = "dev_dialog_frame";
inline constexpr const char* kModule77PopupObjectName = "Module77Popup";
inline constexpr const char* kModule77PopupBundle = "module77_popup";
inline constexpr const char* kModule77PopupFolder = "ui";
inline constexpr const char* kModule77PopupFixedPicture = "module77_popup_fixed";
inline constexpr const char* kModule77PopupPictureA = "module77_popup_entry_1";
inline constexpr const char* kModule77PopupPictureB = "module77_popup_entry_2";
inline constexpr const char* kModule77PopupNamePrefix = "[ffd700]";
inline constexpr const char* kModule77PopupNameSuffix = "[-]";

}  // namespace features::names
