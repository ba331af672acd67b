// The ids, keys and names Module98 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

#include "features/module21/Module21Names.h"
#include "features/names/FeatureNames.h"

namespace features::names {

// ---------------------------------------------------------------- Module100
// Module98, the per-character level: the module name (window, table and
// bundle), its notifications, requests, payload-less reply ids, the
// table's keys and the window's sprites and object names.
inline constexpr const char* kModule98Name = kPrivilegesWindowName;
inline constexpr const char* kModule98ProxyName = "Module98Proxy";
inline constexpr const char* kModule98MediatorName = "Module98Mediator";
inline constexpr const char* kModule98ClaimLevelNote = "Module98Note.ClaimLevel";
inline constexpr const char* kModule98ChooseValueNote = "Module98Note.ChooseValue";
inline constexpr const char* kModule98FourthNote = "Module98Note.Fourth";
inline constexpr const char* kModule98ClaimItemsNote = "Module98Note.ClaimItems";
inline constexpr const char* kModule98SixthNote = "Module98Note.Sixth";
inline constexpr const char* kModule98LevelNote = "Module98Note.Level";
inline constexpr const char* kModule98LevelUpNote = "Module98Note.LevelUp";
inline constexpr const char* kModule98FocusLevelNote = "Module98Note.FocusLevel";
inline constexpr const char* kModule98ItemListNote = "Module98Note.ItemList";
inline constexpr const char* kModule98ItemsClaimedNote = "Module98Note.ItemsClaimed";
inline constexpr const char* kModule98RewardsClaimableNote = "Module98Note.RewardsClaimable";
inline constexpr const char* kModule98RewardsClaimedNote = "Module98Note.RewardsClaimed";
inline constexpr const char* kModule98NoOpNote = "Module98Note.NoOp";
inline constexpr const char* kModule98ExchangeRequestNote = "Module98Note.ExchangeRequest";
inline constexpr int32_t kModule98DetailCommand = 11400805;
inline constexpr int32_t kModule98AllCommand = 11400804;
inline constexpr int32_t kModule98DetailAckReplyId = 11400806;
inline constexpr int32_t kModule98ItemsClaimedReplyId = 11400807;
inline constexpr int32_t kModule98RefreshNeededReplyId = 11400808;
inline constexpr int32_t kModule98IgnoredReplyId = 11400809;
inline constexpr const char* kModule98LevelsKey = "levels";
inline constexpr const char* kModule98ValueSuffix = ".value";
inline constexpr const char* kModule98DescriptionSuffix = ".desc";
inline constexpr const char* kModule98DigitPrefix = "dev_num_";
inline constexpr const char* kModule98DigitOne = "dev_num_1";
inline constexpr const char* kModule98DigitZero = "dev_num_0";
// The sprites of the module's own bundle (the module name, folder ui); the
// level digits come from the shared digit atlas.
inline constexpr const char* kModule98PanelSprite = "m98_panel";
inline constexpr const char* kModule98RowSprite = "m98_row";
inline constexpr const char* kModule98HighlightSprite = "m98_highlight";
inline constexpr const char* kModule98BarSprite = "m98_bar";
// The level numbers' tag ("VIP" before the digits) and the current level's
// caption plate over its frame.
inline constexpr const char* kModule98IconSprite = "m98_vip_icon";
inline constexpr const char* kModule98LevelTagSprite = "m98_vip_tag";
inline constexpr const char* kModule98MarkerSprite = "dev_badge";
inline constexpr const char* kModule98MarkerPressedSprite = "m98_badge_pressed";
// The window's own close button (shared atlas sprites).
inline constexpr const char* kModule98CloseButtonName = "Module98Close";
inline constexpr const char* kModule98CloseSprite = "dev_close";
inline constexpr const char* kModule98MarkerPrefix = "Module98Marker_";
inline constexpr const char* kModule98RewardPanelName = "Module98RewardPanel";
inline constexpr const char* kModule98RewardScrollName = "Module98RewardScroll";
inline constexpr const char* kModule98DescriptionBackName = "Module98DescriptionBack";
inline constexpr const char* kModule98ClaimButtonName = "Module98ClaimButton";
inline constexpr const char* kModule98HintLabelName = "Module98Hint";
inline constexpr const char* kModule98DescriptionName = "Module98Description";
inline constexpr const char* kModule98TopUpButtonName = "Module98TopUp";
inline constexpr const char* kModule98Separator = "/";
inline constexpr const char* kModule98TextTopUpOff = "module98.topup_off";
inline constexpr const char* kModule98UiFolder = "ui";
inline constexpr const char* kModule98GridName = "Module98LevelGrid";
inline constexpr const char* kModule98DescriptionPanelName = "Module98DescriptionPanel";
inline constexpr const char* kModule98ProgressBarName = "Module98Progress";
inline constexpr const char* kModule98RewardIconName = "Module98RewardIcon";
inline constexpr const char* kModule98ItemWindow = "Module88Window";
inline constexpr const char* kModule98ExchangeSuffix = ".exchange";
inline constexpr const char* kModule98ShortJoin = "\n";
inline constexpr const char* kModule98LayoutGridMethod = "LayoutGrid";
// The shared window table: window names under "<prefix><1033..1037><suffix>"
// that Module98's window closes when it opens.
inline constexpr const char* kModule98SharedWindowTable = "sharedwindows";
inline constexpr const char* kModule98SharedWindowKeyPrefix = "window";
inline constexpr const char* kModule98SharedWindowKeySuffix = ".name";

}  // namespace features::names
