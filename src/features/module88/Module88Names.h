// The ids, keys and names Module88 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- the item module's replies
// The hub keys of the body-less replies: a list asked for (27), the sort
// (30), the selection handed in (369), the selection confirmed (428) and
// the delayed refresh (744).
inline constexpr int32_t kModule88EmptyReplyAId = 27;
inline constexpr int32_t kModule88EmptyReplyBId = 30;
inline constexpr int32_t kModule88SelectionSentReplyId = 369;
inline constexpr int32_t kModule88SelectionConfirmedReplyId = 428;
inline constexpr int32_t kModule88DelayedRefreshReplyId = 744;
// The codes the game server answers a refused item request with (the
// error table's texts): an item with no use of its own, an item that is not
// bought back (a full bag's is the shared kCodeBagFull).
inline constexpr int32_t kModule88CodeNoUse = -1301;
inline constexpr int32_t kModule88CodeNotSold = -1303;
// An item used with a text (Msg0618: the item's bag slot, the text): the
// item is one whose use opens the name dialog (its jump
// kModule88NameDialogJump), the text the role's new name under the role
// name's rules; a slot without such an item is refused with
// kModule88CodeNoNameItem.
inline constexpr int32_t kModule88NameDialogJump = 998;
inline constexpr int32_t kModule88CodeNoNameItem = -1304;

// ---------------------------------------------------------------- Module87 (the ring draw) and its popups
// Record list rows and the twelve-slot draw.
inline constexpr const char* kSlotDrawMediatorName = "SlotDrawMediator";
inline constexpr const char* kSlotDrawDoneNote = "SlotDraw.Done";
inline constexpr const char* kSlotDrawSeparator = " x";
inline constexpr const char* kSlotDrawWindowName = "SlotDrawWindow";
// The window's own picture: its bundle (in the UI folder), its image and
// the object that shows it.
inline constexpr const char* kSlotDrawBackgroundBundle = "SlotDrawWindow";
inline constexpr const char* kSlotDrawBackgroundImage = "slot_draw_background";
inline constexpr const char* kSlotDrawBackgroundFolder = "ui";
inline constexpr const char* kSlotDrawBackgroundName = "SlotDrawBackground";
inline constexpr const char* kSlotDrawFrameSprite = "dev_panel";
inline constexpr const char* kSlotDrawSlotPrefix = "SlotDrawSlot";
inline constexpr const char* kSlotDrawContainerName = "SlotDrawSlots";
inline constexpr const char* kSlotDrawHighlightAsset = "ui_button_highlight";
inline constexpr const char* kSlotDrawHighlightName = "SlotDrawHighlight";
inline constexpr const char* kSlotDrawEffectAsset = "item_glow";
inline constexpr const char* kSlotDrawEffectFolder = "effect";
inline constexpr const char* kSlotDrawEffectPrefix = "SlotDrawEffect";
inline constexpr const char* kSlotDrawMarkerEffectName = "SlotDrawMarkerEffect";
inline constexpr const char* kSlotDrawPrizeMarkerName = "SlotDrawPrize";

}  // namespace features::names
