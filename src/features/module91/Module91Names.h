// The ids, keys and names Module91 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module91, the paged offer shop
inline constexpr const char* kModule91WindowName = "Module91Window";
inline constexpr const char* kModule91RulesPopupName = "Module91SecondWindow";
inline constexpr const char* kModule91ProxyName = "Module91Proxy";
inline constexpr const char* kModule91MediatorName = "Module91Mediator";
inline constexpr const char* kModule91PageIndexNote = "Module91Note.PageIndex";
inline constexpr const char* kModule91PurchaseNote = "Module91Note.Purchase";
inline constexpr const char* kModule91OfferUpdatedNote = "Module91Note.OfferUpdated";
inline constexpr const char* kModule91PurchaseDoneNote = "Module91Note.PurchaseDone";
inline constexpr const char* kModule91PageSwitchNote = "Module91Note.PageSwitch";
// The page names (page-switch bodies) and the result effects' names.
inline constexpr const char* kModule91PageName0 = "page0";
inline constexpr const char* kModule91PageName1 = "page1";
inline constexpr const char* kModule91PageName2 = "page2";
inline constexpr const char* kModule91PageName3 = "page3";
inline constexpr const char* kModule91PageName4 = "page4";
inline constexpr const char* kModule91FirstPriceEffect = "result_first";
inline constexpr const char* kModule91SecondPriceEffect = "result_second";
inline constexpr const char* kModule91ExtraEffect = "result_extra";
inline constexpr const char* kModule91ExtraCompanion = "result_companion";
// The page keys a jump may store, the slot names and the alternative
// slot names.
inline constexpr const char* kModule91PageKey0 = "m91_default";
inline constexpr const char* kModule91PageKey1 = "m91_page1";
inline constexpr const char* kModule91PageKey2 = "m91_page2";
inline constexpr const char* kModule91PageKey3 = "m91_page3";
inline constexpr const char* kModule91PageKey4 = "m91_page4";
inline constexpr const char* kModule91SlotName0 = "m91_slot0";
inline constexpr const char* kModule91SlotName1 = "m91_slot1";
inline constexpr const char* kModule91SlotName2 = "m91_slot2";
inline constexpr const char* kModule91SlotName3 = "m91_slot3";
inline constexpr const char* kModule91SlotName4 = "m91_slot4";
inline constexpr const char* kModule91AltSlotName0 = "m91_alt0";
inline constexpr const char* kModule91AltSlotName1 = "m91_alt1";
inline constexpr const char* kModule91AltSlotName2 = "m91_alt2";
inline constexpr const char* kModule91AltSlotName3 = "m91_alt3";
inline constexpr const char* kModule91AltSlotName4 = "m91_alt4";
// The effect assets of the page table, their bundle kind and the window's
// own bundle.
inline constexpr const char* kModule91EffectFirst = "m91_fx_first";
inline constexpr const char* kModule91EffectSecond = "m91_fx_second";
inline constexpr const char* kModule91EffectExtra = "m91_fx_extra";
inline constexpr const char* kModule91EffectCompanion = "m91_fx_companion";
inline constexpr const char* kModule91EffectPage0 = "m91_fx_page0";
inline constexpr const char* kModule91EffectPage1 = "m91_fx_page1";
inline constexpr const char* kModule91EffectPage2 = "m91_fx_page2";
inline constexpr const char* kModule91EffectPage3 = "m91_fx_page3";
inline constexpr const char* kModule91EffectPage4 = "m91_fx_page4";
inline constexpr const char* kModule91EffectKind = "effect";
// The page selector's own effect (a bundle of the effect folder) and the
// object it is shown as.
inline constexpr const char* kModule91SelectorEffect = "m91_fx_selector";
inline constexpr const char* kModule91SelectorEffectName = "Module91SelectorEffect";
inline constexpr const char* kModule91Bundle = "module91";
// The selector's images: the folder, per page its plate (also the page's
// key text), normal and selected icon.
inline constexpr const char* kModule91ImageFolder = "ui";
inline constexpr const char* kModule91PlatePrefix = "m91_plate";
inline constexpr const char* kModule91IconSuffix = "_icon";
inline constexpr const char* kModule91SelectedSuffix = "_on";
inline constexpr const char* kModule91AnnounceMethod = "AnnouncePage";
inline constexpr const char* kModule91RemoveEffectMethod = "RemoveOldestEffect";
inline constexpr const char* kModule91SelectorName = "Module91PageSelector";
inline constexpr const char* kModule91PanelName = "Module91OfferPanel";
// The offer panel: images, sprite, markup, placeholders, separator, tip
// key, top-up window.
inline constexpr const char* kModule91PanelImage = "m91_panel";
inline constexpr const char* kModule91SecondButtonImage = "m91_button";
inline constexpr const char* kModule91LeftImage = "m91_left";
inline constexpr const char* kModule91RightImage = "m91_right";
inline constexpr const char* kModule91RulesImage = "m91_rules";
// The rules button's object, which opens the rules popup.
inline constexpr const char* kModule91RulesButtonName = "Module91RulesButton";
// The panel's other named widgets.
inline constexpr const char* kModule91SecondButtonName = "Module91SecondButton";
inline constexpr const char* kModule91LeftOrnamentName = "Module91LeftOrnament";
inline constexpr const char* kModule91RightOrnamentName = "Module91RightOrnament";
inline constexpr const char* kModule91FirstCountName = "Module91FirstCount";
inline constexpr const char* kModule91SecondCountName = "Module91SecondCount";
inline constexpr const char* kModule91PageLabelName = "Module91PageLabel";
inline constexpr const char* kModule91RewardIconName = "Module91RewardIcon";
// The rules popup's button, which closes it.
inline constexpr const char* kModule91RulesCloseName = "Module91RulesClose";
inline constexpr const char* kModule91RulesContentName = "Module91RulesContent";
inline constexpr const char* kModule91RulesTitleName = "Module91RulesTitle";
inline constexpr const char* kModule91ButtonSprite = "button";
inline constexpr const char* kModule91CaptionOpen = "[b]";
inline constexpr const char* kModule91CaptionClose = "[/b]";
inline constexpr const char* kModule91Placeholder = "0";
inline constexpr const char* kModule91RulesSeparator = "\n";
inline constexpr const char* kModule91TipKey = "module91.cover";
inline constexpr const char* kModule91TopUpWindow = "Module21PayWindow";
inline constexpr const char* kModule91RulesFrameSprite = "dev_dialog_frame";

}  // namespace features::names
