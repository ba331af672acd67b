// The ids, keys and names Module96 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module95 and Module96
// Module95's status window: registry and mediator names, its requests and
// the end reply (no payload), its notifications, its panel's bundle and
// configuration tables; the gift window and the item cells' texts.
// Module96: the invitation's answer, the item gift, the open request and the
// choice; the three replies without payload; the popup's labels and the
// guide window's argument; the model prefix of the two-model scene.
inline constexpr const char* kModule96ItemNote = "Module96Note.Item";
inline constexpr const char* kModule96OpenNote = "Module96Note.Open";
inline constexpr const char* kModule96AnswerNote = "Module96Note.Answer";
// The choice notification is Module95's choice window's option taken at once.
inline constexpr const char* kModule96ChoiceNote = "Module95OptionChosen";
inline constexpr int32_t kModule96OpenCommand = 10101401;
inline constexpr int32_t kModule96NoticeReplyId = 10109601;
inline constexpr int32_t kModule96InviteClosedReplyId = 10109602;
inline constexpr int32_t kModule96SceneEndReplyId = 10109603;
inline constexpr const char* kModule96VisibilityNote = "Module96Note.Visibility";
inline constexpr const char* kModule96AcceptName = "Module96Accept";
inline constexpr const char* kModule96RefuseName = "Module96Refuse";
inline constexpr const char* kModule96PopupName = "Module96InvitePopup";
inline constexpr const char* kModule96GuideArgument = "module96_invite";
inline constexpr const char* kModule96ModelPrefix = "partner_";
// The entry bar's second kind (the pair list Module96 keeps for the HUD),
// the three screen effects and the three item-use effects.
inline constexpr const char* kModule96PairKind = "Module82EntryB";
inline constexpr const char* kModule96EffectA = "fx_module96_a";
inline constexpr const char* kModule96EffectB = "fx_module96_b";
inline constexpr const char* kModule96EffectC = "fx_module96_c";
inline constexpr const char* kModule96ItemEffect4 = "fx_gift_small";
inline constexpr const char* kModule96ItemEffect5 = "fx_gift_middle";
inline constexpr const char* kModule96ItemEffect6 = "fx_gift_large";
// The phrase panel of map 21201: separator token and text, colours, sprites.
inline constexpr int32_t kPhraseMapId = 21201;
inline constexpr const char* kPhraseToken = "|";
inline constexpr const char* kPhraseSeparator = "，";
inline constexpr const char* kPhraseColourStart = "[ffd200]";
inline constexpr const char* kPhraseColourEnd = "[-]";
inline constexpr const char* kPhraseBackSprite = "dev_backdrop";
inline constexpr const char* kPhraseTitleSprite = "dev_title_bar";
inline constexpr const char* kPhraseCheckMethod = "CheckMap";
inline constexpr const char* kPhrasePanelName = "PhraseCollectPanel";
inline constexpr const char* kPhraseBundle = "phrase";
inline constexpr const char* kPhraseBundleFolder = "ui";
inline constexpr const char* kPhraseTitleImage = "phrase_title";
inline constexpr const char* kPhraseStripImage = "phrase_strip";

}  // namespace features::names
