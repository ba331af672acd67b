// The ids, keys and names Module55 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module55 (lucky draw)
inline constexpr const char* kModule55WindowName = "Module55Window";
inline constexpr const char* kModule55ConfirmWindowName = "Module55SecondWindow";
inline constexpr const char* kModule55ProxyName = "Module55Proxy";
inline constexpr const char* kModule55MediatorName = "Module55Mediator";
// The page's requests (body-less) and the replies that fill its state: the
// prizes and rewards (laid out as Msg0200), the cost pairs A to G and the
// draw counters (Msg0505), the winners records (Msg0216) and a draw's items
// (Msg0203).
inline constexpr int32_t kModule55PageCommand = 11405501;
inline constexpr int32_t kModule55DrawCommand = 11405502;
inline constexpr int32_t kModule55PrizesReplyId = 11405511;
inline constexpr int32_t kModule55CostsReplyId = 11405512;
inline constexpr int32_t kModule55RecordsReplyId = 11405513;
inline constexpr int32_t kModule55DrawReplyId = 11405514;
inline constexpr const char* kModule55OpenedNote = "Module55Note.Opened";
inline constexpr const char* kModule55StartNote = "Module55Note.Start";
inline constexpr const char* kModule55OpenedBNote = "Module55Note.OpenedB";
inline constexpr const char* kModule55OpenedCNote = "Module55Note.OpenedC";
inline constexpr const char* kModule55OpenedDNote = "Module55Note.OpenedD";
inline constexpr const char* kModule55OpenedENote = "Module55Note.OpenedE";
inline constexpr const char* kModule55CostTipANote = "Module55Note.CostTipA";
inline constexpr const char* kModule55CostTipBNote = "Module55Note.CostTipB";
inline constexpr const char* kModule55ExtraNote = "Module55Note.Extra";
inline constexpr const char* kModule55SpareANote = "Module55Note.SpareA";
inline constexpr const char* kModule55SpareBNote = "Module55Note.SpareB";
inline constexpr const char* kModule55SpareCNote = "Module55Note.SpareC";
inline constexpr const char* kModule55RefreshNote = "Module55Note.Refresh";
inline constexpr const char* kModule55RefreshRingAndBoardNote = "Module55Note.RefreshRingAndBoard";
inline constexpr const char* kModule55RefreshCostNote = "Module55Note.RefreshCost";
inline constexpr const char* kModule55RefreshGridNote = "Module55Note.RefreshGrid";
inline constexpr const char* kModule55RefreshBoardNote = "Module55Note.RefreshBoard";
inline constexpr const char* kModule55RefreshRewardsNote = "Module55Note.RefreshRewards";
inline constexpr const char* kModule55DrawNote = "Module55Note.Draw";
inline constexpr const char* kModule55TouchNote = "Module55Note.Touch";
inline constexpr const char* kModule55DeselectNote = "Module55Note.Deselect";
inline constexpr const char* kModule55SelectAllNote = "Module55Note.SelectAll";
// The window's picture and bundle, the sub-views' object names.
inline constexpr const char* kModule55Background = "module55_bg";
inline constexpr const char* kModule55BundleFolder = "module55";
// The cost panel's icons, from the window's own atlas in the UI atlas folder.
inline constexpr const char* kModule55AtlasFolder = "ui/atlas";
inline constexpr const char* kModule55RewardPanelName = "Module55RewardPanel";
inline constexpr const char* kModule55PrizeRingName = "Module55PrizeRing";
inline constexpr const char* kModule55CostPanelName = "Module55CostPanel";
inline constexpr const char* kModule55WinnersBoardName = "Module55WinnersBoard";
inline constexpr const char* kModule55ItemGridName = "Module55ItemGrid";
inline constexpr const char* kModule55IconName = "Module55Icon";
inline constexpr const char* kModule55GridCellSuffix = "_cell";
inline constexpr const char* kModule55RingCellPrefix = "ring_";
inline constexpr const char* kModule55ResultCellPrefix = "result_";
inline constexpr const char* kModule55RewardCellPrefix = "reward_";
inline constexpr const char* kModule55EffectPrefix = "effect_";
// The ring's highlight and effect bundles and prefabs, the highlight-step kind.
inline constexpr const char* kModule55HighlightBundle = "module55_highlight";
inline constexpr const char* kModule55HighlightPrefab = "Highlight";
inline constexpr const char* kModule55EffectBundle = "module55_effect";
inline constexpr const char* kModule55EffectPrefab = "Effect";
inline constexpr const char* kModule55StepKind = "step";
inline constexpr const char* kModule55MarkDrawnMethod = "MarkDrawn";
inline constexpr const char* kModule55NoticeSeparator = " x";
inline constexpr const char* kModule55BoardSeparator = "\n";
// The cost panel's icons, frame and tip keys; the item name key of the item table.
inline constexpr const char* kModule55CostIconBName = "CostIconB";
inline constexpr const char* kModule55CostIconAName = "CostIconA";
inline constexpr const char* kModule55DrawIconName = "DrawIcon";
// The three icons' pictures, of the window's own atlas, each carrying its
// word (the icons have no label).
inline constexpr const char* kModule55CostIconBSprite = "module55_draw_bound";
inline constexpr const char* kModule55CostIconASprite = "module55_draw_gold";
inline constexpr const char* kModule55DrawIconSprite = "module55_draw";
inline constexpr const char* kModule55FrameSprite = "dev_bar_bg";
inline constexpr const char* kModule55PanelSprite = "dev_panel";
inline constexpr const char* kModule55CostTipKey = "module55_cost";
inline constexpr const char* kModule55DrawTipKey = "module55_draw";
inline constexpr const char* kModule55ItemNameKey = ".name";
// The confirm window's sprite, caption and object names.
inline constexpr const char* kModule55ConfirmSprite = "dev_dialog_frame";
inline constexpr const char* kModule55ConfirmButtonName = "ConfirmButton";
inline constexpr const char* kModule55CancelButtonName = "CancelButton";
inline constexpr const char* kModule55MessageLabelName = "MessageLabel";

}  // namespace features::names
