// The ids, keys and names Module92 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module92, the shop
inline constexpr const char* kModule92WindowName = "Module92Window";
inline constexpr const char* kModule92ListWindowName = "Module92ListWindow";
inline constexpr const char* kModule92PurchasePopupName = "Module92PurchasePopup";
inline constexpr const char* kModule92ProxyName = "Module92Proxy";
inline constexpr const char* kModule92MediatorName = "Module92Mediator";
inline constexpr const char* kModule92ListMediatorName = "Module92ListMediator";
// The body-less replies: done and changed (the changed one asks for the
// main shop again); the main shop's body-less request.
inline constexpr int32_t kModule92DoneReplyId = 11400134;
inline constexpr int32_t kModule92ChangedReplyId = 11400135;
inline constexpr int32_t kModule92MainShopCommand = 11400133;
// The purchase's code when the wallet holds less than the price (the
// connection layer shows its text from the error table).
inline constexpr int32_t kModule92CodeShortOfMoney = -1201;
// The purchase's code when the bag holds fewer of a goods' cost items than
// the count bought needs.
inline constexpr int32_t kModule92CodeShortOfItems = -1203;
// The purchase's code when the wallet holds less than the price, by the
// price's currency kind (0 to 4), whose text names that currency.
inline constexpr int32_t kModule92CodeShortOfKind0 = -1210;
inline constexpr int32_t kModule92CodeShortOfKind1 = -1211;
inline constexpr int32_t kModule92CodeShortOfKind2 = -1212;
inline constexpr int32_t kModule92CodeShortOfKind3 = -1213;
inline constexpr int32_t kModule92CodeShortOfKind4 = -1214;
// The shop keys (decimal shop ids; keys 12 and 13 are the two shops
// Module14's windows list).
inline constexpr const char* kModule92ShopKey1 = "10";
inline constexpr const char* kModule92ShopKey2 = "11";
inline constexpr const char* kModule92ShopKey3 = "12";
inline constexpr const char* kModule92ShopKey4 = "13";
inline constexpr const char* kModule92ShopKey5 = "14";
inline constexpr const char* kModule92ShopKey6 = "15";
inline constexpr const char* kModule92ShopKey7 = "16";
inline constexpr const char* kModule92ShopKey8 = "17";
inline constexpr const char* kModule92ShopKey9 = "18";
inline constexpr const char* kModule92ShopKey10 = "19";
inline constexpr const char* kModule92ShopKey11 = "20";
inline constexpr const char* kModule92ShopKey12 = "2";
inline constexpr const char* kModule92ShopKey13 = "1";
inline constexpr int32_t kModule92OfferShopId = 100;
inline constexpr const char* kModule92ConfigTable = "module92";
// The notifications (the shop request and list-ready are Module92Note's
// entry request and entry list).
inline constexpr const char* kModule92ListRequestNote = "Module92Note.ListRequest";
inline constexpr const char* kModule92TableRequestNote = "Module92Note.TableRequest";
inline constexpr const char* kModule92MainShopRequestNote = "Module92Note.MainShopRequest";
inline constexpr const char* kModule92BuyRequestNote = "Module92Note.BuyRequest";
inline constexpr const char* kModule92TextRequestNote = "Module92Note.TextRequest";
inline constexpr const char* kModule92ExchangeRequestNote = "Module92Note.ExchangeRequest";
inline constexpr const char* kModule92GoodsListNote = "Module92Note.GoodsList";
inline constexpr const char* kModule92MainShopListNote = "Module92Note.MainShopList";
inline constexpr const char* kModule92BoughtNote = "Module92Note.Bought";
inline constexpr const char* kModule92DoneNote = "Module92Note.Done";
inline constexpr const char* kModule92ChangedNote = "Module92Note.Changed";
inline constexpr const char* kModule92EventRecordNote = "Module92Note.EventRecord";
inline constexpr const char* kModule92Module14PurchaseNote = "Module14Note.SendMsg0911";
// Request table keys, the bought body's keys and the tip key.
inline constexpr const char* kModule92TableKeyA = "a";
inline constexpr const char* kModule92TableKeyB = "b";
inline constexpr const char* kModule92TableKeyC = "c";
inline constexpr const char* kModule92ShopIdKey = "shopId";
inline constexpr const char* kModule92ItemIdKey = "itemId";
inline constexpr const char* kModule92QuantityKey = "quantity";
inline constexpr const char* kModule92PriceKindKey = "priceKind";
inline constexpr const char* kModule92BoughtShopKey = "shop";
inline constexpr const char* kModule92BoughtValueKey = "value";
inline constexpr const char* kModule92TipKey = "module92.buy";
// Sprites, separators and the fixed texts.
inline constexpr const char* kModule92PanelSprite = "dev_panel";
inline constexpr const char* kModule92CellSprite = "dev_panel_inner";
inline constexpr const char* kModule92LineSprite = "dev_line";
inline constexpr const char* kModule92HeaderSprite = "dev_title_bar";
inline constexpr const char* kModule92PriceIconPrefix = "dev_kind_";
inline constexpr const char* kModule92Price5Sprite = "dev_kind_5";
inline constexpr const char* kModule92CurrencySprite = "dev_kind_5";
inline constexpr const char* kModule92CostSeparator = "x";
inline constexpr const char* kModule92LineSeparator = "\n";
inline constexpr const char* kModule92ButtonSprite = "button";
inline constexpr const char* kModule92CompanionWindowName = "Module92Companion";
inline constexpr const char* kModule92GridName = "Module92Goods";
inline constexpr const char* kModule92AmountLabelName = "Module92Amount";
inline constexpr const char* kModule92FillJumpMethod = "FillJumpListIfOpen";
inline constexpr const char* kModule92PopupRefreshMethod = "Refresh";
// Object names of the goods cell's and the purchase popup's parts, the shop
// window's caption and jump panel.
inline constexpr const char* kModule92CellIconName = "GoodsIcon";
inline constexpr const char* kModule92CellPriceName = "GoodsPrice";
inline constexpr const char* kModule92CellCostName = "GoodsCost";
inline constexpr const char* kModule92CellNameName = "GoodsName";
inline constexpr const char* kModule92PopupIconName = "PurchaseIcon";
inline constexpr const char* kModule92PopupNameName = "PurchaseName";
inline constexpr const char* kModule92PopupCaptionName = "PurchaseCaption";
inline constexpr const char* kModule92PopupQuantityName = "PurchaseQuantity";
inline constexpr const char* kModule92PopupUnitPriceName = "PurchaseUnitPrice";
inline constexpr const char* kModule92PopupTotalName = "PurchaseTotal";
inline constexpr const char* kModule92PopupCostName = "PurchaseCost";
inline constexpr const char* kModule92PopupConfirmName = "PurchaseConfirm";
inline constexpr const char* kModule92CaptionLabelName = "Module92Caption";
inline constexpr const char* kModule92JumpPanelName = "Module92JumpPanel";
inline constexpr const char* kModule92TextAmountPrefix = "module92.amount5";
inline constexpr const char* kModule92TextCaptionA = "module92.caption_a";
inline constexpr const char* kModule92TextCaptionB = "module92.caption_b";
inline constexpr const char* kModule92TextCaptionC = "module92.caption_c";
inline constexpr const char* kModule92TextQuantity = "module92.quantity";
inline constexpr const char* kModule92TextUnitPrice = "module92.unit_price";
inline constexpr const char* kModule92TextTotal = "module92.total";
inline constexpr const char* kModule92TextCost = "module92.cost";
inline constexpr const char* kModule92TextConfirmButton = "module92.confirm_button";
inline constexpr const char* kModule92TextZero = "module92.zero";
// The goods cell's operations its input events call by name.
inline constexpr const char* kModule92OpenPurchaseMethod = "OpenPurchase";
inline constexpr const char* kModule92RequestDetailMethod = "RequestDetail";
inline constexpr const char* kModule92TextConfirm = "module92.confirm";
inline constexpr const char* kModule92TextOk = "module92.ok";
inline constexpr const char* kModule92TextKindA = "module92.kind_a";
inline constexpr const char* kModule92TextKindB = "module92.kind_b";
inline constexpr const char* kModule92TextKindC = "module92.kind_c";
inline constexpr const char* kModule92TextKindD = "积分";
inline constexpr const char* kModule92TextKindE = "贡献";

}  // namespace features::names
