// The ids, keys and names Module38 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module38
inline constexpr const char* kModule38ProxyName = "Module38Proxy";
inline constexpr const char* kModule38MediatorName = "Module38Mediator";
inline constexpr int32_t kModule38Request01Command = 11402901;
inline constexpr int32_t kModule38Request03Command = 11402903;
// The three replies without payload (the second, third and fifth keys).
inline constexpr int32_t kModule38ReplyBId = 11402902;
inline constexpr int32_t kModule38ReplyCId = 11402904;
inline constexpr int32_t kModule38ReplyEId = 11402905;
inline constexpr const char* kModule38FramePrefix = "SlotFrame";
inline constexpr const char* kModule38IconPrefix = "SlotIcon";
inline constexpr const char* kModule38PagePrefix = "SlotPage";
inline constexpr const char* kModule38AdditionKind = "add";
inline constexpr const char* kModule38BackgroundSprite = "dev_panel";
inline constexpr const char* kModule38TitleSprite = "dev_header_strip";
inline constexpr const char* kModule38IconLook = "slot";
inline constexpr const char* kModule38GridName = "SlotGrid";
// Sent by the proxy when the slots changed; Module36's store window refills
// its shown page on the same name.
inline constexpr const char* kModule38SlotsChangedNote = "Module38Note.SlotsChanged";
// Opening the store's locked slots (Msg0680, a locked slot's number): the
// slots up to it open, each for kModule38SlotPrice of the first wallet
// amount (元宝), up to the panel's four pages of slots. The notice's value
// (Msg0681 field 2) is kModule38SlotNoticeBase + the number of the last
// slot opened, counted from 1: the proxy's notice shows it less the base.
inline constexpr int32_t kModule38MostSlots = 80;
inline constexpr int32_t kModule38SlotPrice = 10;
inline constexpr int32_t kModule38SlotNoticeBase = 99;
// The key under which the world keeps a role's open slots.
inline constexpr const char* kModule38OpenSlotsKey = "module38.slots";

}  // namespace features::names
