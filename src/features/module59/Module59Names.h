// The ids, keys and names Module59 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module59 (hand in items)
inline constexpr const char* kModule59WindowName = "Module59Window";
inline constexpr const char* kModule59ProxyName = "Module59Proxy";
inline constexpr const char* kModule59MediatorName = "Module59Mediator";
inline constexpr const char* kModule59SubmitNote = "Module59Submit";
inline constexpr const char* kModule59ResultNote = "Module59Result";
// The payload-less reply to the item list window's Msg0927 request.
inline constexpr int32_t kModule59ItemReplyId = 11405902;
inline constexpr const char* kModule59GuideStepMethod = "GuideStep";
inline constexpr const char* kModule59ResultPopupName = "objModule59ResultPopup";
inline constexpr const char* kModule59ResultCellClass = "Module59ResultCell";
// Module62's table: the settings node and its keys.
inline constexpr const char* kModule59Config = "module59";
inline constexpr const char* kModule59UpgradeYields = "upgradeYields";
inline constexpr const char* kModule59BiasYields = "biasYields";
inline constexpr const char* kModule59GradeYields = "gradeYields";
inline constexpr const char* kModule59YieldItems = "yieldItems";
inline constexpr const char* kModule59Tip = "tip";
inline constexpr const char* kModule59HelpText = "help";
// The item table's value each placed item gives to the fixed reward item.
inline constexpr const char* kModule59RewardAmountKey = "reward";
inline constexpr int32_t kModule59RewardItemId = 205910001;
// Object names, sprites and the atlas of the preview icon.
inline constexpr const char* kModule59ShortcutBarName = "objShortcutBar";
inline constexpr const char* kModule59BackgroundName = "objBackground";
inline constexpr const char* kModule59SlotPrefix = "objSlot";
inline constexpr const char* kModule59AutoFillButton = "objAutoFillButton";
inline constexpr const char* kModule59SubmitButton = "objSubmitButton";
inline constexpr const char* kModule59HelpLabel = "objTipHelp";
inline constexpr const char* kModule59ListPanelName = "objItemListPanel";
inline constexpr const char* kModule59TipLabelName = "cfgTip";
inline constexpr const char* kModule59PreviewAtlas = "atlasYieldPreview";
inline constexpr const char* kModule59PreviewAsset = "atlasYieldPreviewAlt";
inline constexpr const char* kModule59PreviewFolder = "atlases";
inline constexpr const char* kModule59ResultBack = "dev_panel";
inline constexpr const char* kModule59ResultGridName = "objItemListGrid";
inline constexpr const char* kModule59PopupFrame = "dev_dialog_frame";
inline constexpr const char* kModule59CellTitle = "objTitleLabel";
// Text keys.
inline constexpr const char* kModule59TextLabel = "module59.label";
inline constexpr const char* kModule59TextYieldIcon = "module59.yield_icon";
inline constexpr const char* kModule59TextButtonInitial = "module59.button";
inline constexpr const char* kModule59TextAutoFill = "module59.auto_fill";
inline constexpr const char* kModule59TextSubmit = "module59.submit";
inline constexpr const char* kModule59TextConfirmUpgraded = "module59.confirm_upgraded";
inline constexpr const char* kModule59TextConfirmFlagged = "module59.confirm_flagged";
inline constexpr const char* kModule59TextConfirmBiased = "module59.confirm_biased";
inline constexpr const char* kModule59TextYieldHeader = "module59.yield_header";
inline constexpr const char* kModule59TextResultTitle = "module59.result_title";
inline constexpr const char* kModule59TextResultClose = "module59.result_close";
inline constexpr const char* kModule59SepNameCount = "×";
inline constexpr const char* kModule59SepYieldLine = "\n";

}  // namespace features::names
