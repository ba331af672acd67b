// The ids, keys and names Module34 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module34
// Replies without a payload: the own offer locked, an answer with nothing to
// do, the invitation withdrawn, the exchange closed, both sides ready to
// confirm, the exchange done and the partner's offer locked.
inline constexpr int32_t kModule34OwnLockedReplyId = 11402420;
inline constexpr int32_t kModule34IgnoredReplyId = 11402421;
inline constexpr int32_t kModule34WithdrawnReplyId = 11402422;
inline constexpr int32_t kModule34CloseReplyId = 11402423;
inline constexpr int32_t kModule34ConfirmReadyReplyId = 11402424;
inline constexpr int32_t kModule34CompletedReplyId = 11402425;
inline constexpr int32_t kModule34PartnerLockedReplyId = 11402426;
inline constexpr int32_t kModule34LockCommand = 11402405;
inline constexpr int32_t kModule34ConfirmCommand = 11402406;
inline constexpr int32_t kModule34CancelCommand = 11402407;
inline constexpr const char* kModule34ProxyName = "Module34Proxy";
inline constexpr const char* kModule34MediatorName = "Module34Mediator";
inline constexpr const char* kModule34WindowName = "Module34Window";
inline constexpr const char* kModule34DialogName = "Module34InviteDialog";
// The item tip's add and remove notifications (their bodies the item table).
inline constexpr const char* kModule34AddNote = "ItemDetail.Q1";
inline constexpr const char* kModule34RemoveNote = "ItemDetail.Q3";
// Object names.
inline constexpr const char* kModule34PartnerGridName = "PartnerOffer";
inline constexpr const char* kModule34OwnGridName = "OwnOffer";
inline constexpr const char* kModule34CellPrefix = "OfferCell";
inline constexpr const char* kModule34BagViewName = "Module34BagView";
inline constexpr const char* kModule34PartnerTitleName = "PartnerTitle";
inline constexpr const char* kModule34OwnTitleName = "OwnTitle";
inline constexpr const char* kModule34HintName = "Hint";
inline constexpr const char* kModule34DialogTitleName = "DialogTitle";
inline constexpr const char* kModule34DialogTextName = "DialogText";
inline constexpr const char* kModule34AcceptName = "Accept";
inline constexpr const char* kModule34DeclineName = "Decline";
// Sprites of the development skin.
inline constexpr const char* kModule34BackgroundSprite = "dev_menu_bg";
inline constexpr const char* kModule34TitleBarSprite = "dev_title_bar";
inline constexpr const char* kModule34OverlaySprite = "dev_bar_bg";
inline constexpr const char* kModule34SlotSprite = "dev_panel";

}  // namespace features::names
