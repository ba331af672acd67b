// The ids, keys and names Module20 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module20
// The shop (its window, count window, gift window, combine window and info
// overlay). The two replies that carry only a result code: A answers the
// gift request, B the purchase.
inline constexpr int32_t kModule20ReplyAId = 11402001;
inline constexpr int32_t kModule20ReplyBId = 11402002;
inline constexpr const char* kModule20MediatorName = "Module20Mediator";
inline constexpr const char* kModule20GiftMediatorName = "Module20GiftMediator";
inline constexpr const char* kModule20CombineMediatorName = "Module20CombineMediator";
inline constexpr const char* kModule20ViewObject = "Module20View";
// The gift window's picker button; Module75's picker opened by it hands its
// pick back to the gift window.
inline constexpr const char* kModule20PickerButtonName = "Module20Picker";
inline constexpr const char* kModule20GiftObject = "Module20GiftWindow";
inline constexpr const char* kModule20OverlayObject = "Module20InfoOverlay";
inline constexpr const char* kModule20OverlayBackgroundName = "OverlayBackground";
inline constexpr const char* kModule20OverlayTitleName = "OverlayTitle";
inline constexpr const char* kModule20OverlayTextName = "OverlayText";
inline constexpr const char* kModule20CombineTitleName = "CombineTitle";
inline constexpr const char* kModule20CombineHelpName = "CombineHelp";
inline constexpr const char* kModule20GridName = "Module20Grid";
inline constexpr const char* kModule20CombineGridName = "Module20CombineGrid";
inline constexpr const char* kModule20Module21Window = "Module21Window";
// The eight kind names (the first seven have the kind numbers 1-6 and 7).
inline constexpr const char* kModule20Kind1 = "Module20Page1";
inline constexpr const char* kModule20Kind2 = "Module20Page2";
inline constexpr const char* kModule20Kind3 = "Module20Page3";
inline constexpr const char* kModule20Kind4 = "Module20Page4";
inline constexpr const char* kModule20Kind5 = "Module20Page5";
inline constexpr const char* kModule20Kind6 = "Module20Page6";
inline constexpr const char* kModule20Kind7 = "Module20Page7";
inline constexpr const char* kModule20Kind8 = "Module20Page8";
// Notifications of other modules that the shop sends or hears.
inline constexpr const char* kModule23CountChosenNote = "Module23Note.CountChosen";
inline constexpr const char* kModule75EntryChosenNote = "Module75Note.EntryChosen";
inline constexpr const char* kModule75EntryChosenBNote = "Module75Note.EntryChosenB";
// Sprites (the development skin's).
inline constexpr const char* kModule20FrameSprite = "dev_list_row";
inline constexpr const char* kModule20DividerSprite = "dev_bar_bg";
inline constexpr const char* kModule20StrikeSprite = "dev_strike";
inline constexpr const char* kModule20ButtonSprite = "dev_button_normal";
inline constexpr const char* kModule20TabBackSprite = "dev_tab";
inline constexpr const char* kModule20PanelSprite = "dev_panel";
inline constexpr const char* kModule20TitleSprite = "dev_title_bar";
// The frame of the count and gift windows.
inline constexpr const char* kModule20CountFrameSprite = "dev_dialog_frame";
// The module's own art, the atlas bundle ui/module20: the decoration behind
// the combine window's slots and the shop cells' three tag icons.
inline constexpr const char* kModule20Bundle = "module20";
inline constexpr const char* kModule20BundleFolder = "ui";
inline constexpr const char* kModule20DecorationSprite = "module20_decoration";
// The frame over each of the combine window's six cells.
inline constexpr const char* kModule20SlotFrameSprite = "module20_slot_frame";
inline constexpr const char* kModule20Tag1Sprite = "module20_tag_1";
inline constexpr const char* kModule20Tag2Sprite = "module20_tag_2";
inline constexpr const char* kModule20Tag3Sprite = "module20_tag_3";
// The count window's icon atlas (an atlas bundle of the widgets' atlas
// folder): the looks of its plus, minus and plus-ten buttons. The window
// releases it when it closes.
inline constexpr const char* kModule20CountIconAtlas = "module20_count";
inline constexpr const char* kModule20PlusSprite = "module20_count_plus";
inline constexpr const char* kModule20MinusSprite = "module20_count_minus";
inline constexpr const char* kModule20PlusTenSprite = "module20_count_plus_ten";
// A price's currency icon: the shared skin's kind icon of the currency
// number (the prefix of the widgets' kind icons).
inline constexpr const char* kModule20CurrencySpritePrefix = "dev_kind_";
inline constexpr const char* kModule20EffectAsset = "module20_effect";
inline constexpr const char* kModule20EffectFolder = "effect";
// The info overlay's configuration list (one row of seven values a quality).
inline constexpr const char* kModule20OverlayKey = "module20.quality_rows";
// Texts.
inline constexpr const char* kModule20TextModule21 = "module20.module21";
inline constexpr const char* kModule20TextModule21Closed = "module20.module21_closed";
inline constexpr const char* kModule20TextHint = "module20.hint";
inline constexpr const char* kModule20TextBuy = "module20.buy";
inline constexpr const char* kModule20TextOldPrice = "module20.old_price";
inline constexpr const char* kModule20TextPrice = "module20.price";
inline constexpr const char* kModule20TextPriceSeparator = "module20.price_separator";
inline constexpr const char* kModule20TextRankMet = "module20.rank_met";
inline constexpr const char* kModule20TextRankUnmet = "module20.rank_unmet";
inline constexpr const char* kModule20TextCountTitle = "module20.count_title";
inline constexpr const char* kModule20TextCountCaption = "module20.count_caption";
inline constexpr const char* kModule20TextTotalCaption = "module20.total_caption";
inline constexpr const char* kModule20TextConfirm = "module20.confirm";
inline constexpr const char* kModule20TextZeroCount = "module20.zero_count";
inline constexpr const char* kModule20TextConfirmFormat = "module20.confirm_format";
inline constexpr const char* kModule20TextConfirmTitle = "module20.confirm_title";
inline constexpr const char* kModule20TextShortOfAmount = "module20.short_of_amount";
inline constexpr const char* kModule20TextRecipient = "module20.recipient";
inline constexpr const char* kModule20TextGiftCount = "module20.gift_count";
inline constexpr const char* kModule20TextGiftCost = "module20.gift_cost";
inline constexpr const char* kModule20TextNotFriend = "module20.not_friend";
inline constexpr const char* kModule20TextPicker = "module20.picker";
inline constexpr const char* kModule20TextSend = "module20.send";
inline constexpr const char* kModule20TextNoRecipient = "module20.no_recipient";
inline constexpr const char* kModule20TextShortage = "module20.shortage";
inline constexpr const char* kModule20TextGiftFormat = "module20.gift_format";
inline constexpr const char* kModule20TextGiftCostFormat = "module20.gift_cost_format";
inline constexpr const char* kModule20TextCountOf8 = "module20.count_of_8";
inline constexpr const char* kModule20TextCountOther = "module20.count_other";

}  // namespace features::names
