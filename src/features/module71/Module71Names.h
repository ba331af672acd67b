// The ids, keys and names Module71 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module71
// Its window, proxy and mediator, the command ids of its five requests, the
// ids of its three replies without payload, and what its window, ranking
// list, rank board and invitation choose.
inline constexpr const char* kModule71WindowName = "Module71Window";
inline constexpr const char* kModule71ProxyName = "Module71Proxy";
inline constexpr const char* kModule71MediatorName = "Module71Mediator";
// The rank board of maps 30501 and 30502 (the HUD's map panels make it by
// this class name).
inline constexpr int32_t kModule71ToggleActionCommand = 10401602;
inline constexpr int32_t kModule71InfoCommand = 10101603;
inline constexpr int32_t kModule71ListCommand = 10101604;
inline constexpr int32_t kModule71PaidActionCommand = 10101601;
inline constexpr int32_t kModule71AcceptInviteCommand = 10101605;
inline constexpr int32_t kModule71ActionDoneReplyId = 10107101;
inline constexpr int32_t kModule71InviteClosedReplyId = 10107102;
inline constexpr int32_t kModule71PrefabReplyId = 10107103;
inline constexpr const char* kModule71PrefabName = "module71board";
inline constexpr const char* kModule71AnimatorParameter = "state";
inline constexpr const char* kModule71ObjectName = "Module71Window";
inline constexpr const char* kModule71BundleFolder = "ui";
inline constexpr const char* kModule71BundleName = "module71";
inline constexpr const char* kModule71PictureName = "module71bg";
inline constexpr const char* kModule71BackgroundName = "Background";
inline constexpr const char* kModule71InfoAName = "InfoA";
inline constexpr const char* kModule71InfoBName = "InfoB";
inline constexpr const char* kModule71HelpName = "Help";
inline constexpr const char* kModule71RankingName = "Ranking";
inline constexpr const char* kModule71OffName = "ToggleOff";
inline constexpr const char* kModule71OnName = "ToggleOn";
inline constexpr const char* kModule71ShopName = "Shop";
inline constexpr const char* kModule71HelpSprite = "m71_help";
inline constexpr const char* kModule71RankingSprite = "m71_ranking";
inline constexpr const char* kModule71OffSprite = "m71_toggle_off";
inline constexpr const char* kModule71OnSprite = "m71_toggle_on";
inline constexpr const char* kModule71ShopSprite = "m71_shop";
inline constexpr const char* kModule71CostIconName = "1";
inline constexpr const char* kModule71CostSprite = "m71_cost";
inline constexpr const char* kModule71CostIconObject = "CostIcon";
inline constexpr const char* kModule71CostSpriteObject = "CostSprite";
inline constexpr const char* kModule71CostLabelObject = "CostText";
inline constexpr const char* kModule71CostNoteObject = "CostNote";
inline constexpr const char* kModule71TextCostNote = "module71.cost_note";
inline constexpr const char* kModule71HelpPrefix = "[ffffff]";
inline constexpr const char* kModule71HelpSuffix = "[-]";
inline constexpr int32_t kModule71CostItemId = 300601;
inline constexpr int32_t kModule71MinCurrency = 10;
// The ranking list window: object names and sprites.
inline constexpr const char* kModule71ListObjectName = "Module71PopupListWindow";
inline constexpr const char* kModule71ListHeaderName = "ListHeader";
inline constexpr const char* kModule71ListPlaceholder = "Label";
inline constexpr const char* kModule71ListPanelSprite = "dev_panel";
inline constexpr const char* kModule71ListHeaderSprite = "dev_title_bar";
inline constexpr const char* kModule71ListInnerSprite = "dev_menu_bg";
// The rank board: sprites, object names, the table it names rows from (the
// item table, by the entry's key) and the line's texts.
inline constexpr const char* kModule71BoardFrameSprite = "dev_window_frame";
inline constexpr const char* kModule71BoardDividerSprite = "dev_bar_bg";
inline constexpr const char* kModule71BoardHeaderName = "BoardHeader";
inline constexpr const char* kModule71BoardLine1Name = "BoardLine1";
inline constexpr const char* kModule71BoardLine2Name = "BoardLine2";
inline constexpr const char* kModule71BoardLine3Name = "BoardLine3";
inline constexpr const char* kModule71BoardEmptyName = "BoardEmpty";
inline constexpr const char* kModule71BoardTable = "item";
inline constexpr const char* kModule71BoardNameSuffix = ".name";
inline constexpr const char* kModule71BoardSeparator = "：";
inline constexpr const char* kModule71BoardClosing = "";
inline constexpr int32_t kModule71BoardMapA = 30501;
inline constexpr int32_t kModule71BoardMapB = 30502;
inline constexpr const char* kModule71BoardPlacerName = "Module71BoardPlacer";
inline constexpr const char* kModule71BoardObjectName = "Module71RankBoard";
// The invitation: its actor's id and place, the model keys and guide texts
// by kind, the buttons and the guide window's marker child.
inline constexpr int64_t kModule71InviteActorId = 10000001;
inline constexpr const char* kModule71ModelKey1 = "module71guest1";
inline constexpr const char* kModule71ModelKey2 = "module71guest2";
inline constexpr const char* kModule71ModelKey3 = "module71guest3";
inline constexpr const char* kModule71GuideText1 = "guide.passage.module71a";
inline constexpr const char* kModule71GuideText2 = "guide.passage.module71b";
inline constexpr const char* kModule71GuideText3 = "guide.passage.module71c";
inline constexpr const char* kModule71AcceptName = "Accept";
inline constexpr const char* kModule71RefuseName = "Refuse";
inline constexpr const char* kModule71MarkerName = "Marker";
inline constexpr const char* kModule71InvitePanelName = "Module71InvitePanel";
inline constexpr int32_t kModule71InviteTargetA = 506040003;
inline constexpr int32_t kModule71InviteTargetB = 506040004;
inline constexpr int32_t kModule71InviteTargetC = 506040005;
// The model folder of the shown player.
inline constexpr const char* kModule71ModelFolder = "player";
// The notification of a change of the own character's map value (its body
// the new value), which closes Module71's window.
inline constexpr const char* kModule71OwnValueChangedNote = "MapChanged";

}  // namespace features::names
