/*
 * Sets up single feature windows and panels with fixed sample data in place of a game session. A
 * builder calls Prepare with the config tables it needs, puts sample state into shared places such
 * as DataManager or HubViewState, and then opens its window or adds its panel. Where the content
 * would come from the server, the builder leaves a callback in FeatureSceneTicker::reply, which
 * makes up the message and hands it over once the builder has done its part. RegisterFeatureScenes
 * ties the builders to scene names. Much of the state set here is static, so it outlasts the
 * builder that set it.
 */
#include "FeatureScenes.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/io/Gzip.h"
#include "engine/scene/Scene.h"
#include "features/config/ConfigCache.h"
#include "features/debug/DebugNames.h"
#include "features/externallink/ExternalLink.h"
#include "features/externallink/ExternalLinkNames.h"
#include "features/guidance/GuidePromptPopups.h"
#include "features/instance/InfoPanel.h"
#include "features/instance/InstanceData.h"
#include "features/instance/InstanceEntryCell.h"
#include "features/instance/InstanceWindow.h"
#include "features/itempanel/EntryDetailPanel.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemFeatureLinks.h"
#include "features/items/ItemNames.h"
#include "features/items/ItemTipWindow.h"
#include "features/items/StatKeys.h"
#include "features/messages/MessageCopy.h"
#include "features/models/CharacterShowcase.h"
#include "features/modelviewer/ModelViewer.h"
#include "features/modelviewer/ModelViewerNames.h"
#include "features/module01/Module01Data.h"
#include "features/module02/Module02Names.h"
#include "features/module03/Module03.h"
#include "features/module03/Module03Data.h"
#include "features/module03/Module03Names.h"
#include "features/module04/Module04.h"
#include "features/module05/Module05.h"
#include "features/module05/Module05Config.h"
#include "features/module05/Module05Names.h"
#include "features/module06/Module06.h"
#include "features/module06/Module06Data.h"
#include "features/module06/Module06Names.h"
#include "features/module08/Module08.h"
#include "features/module08/Module08Data.h"
#include "features/module08/Module08Names.h"
#include "features/module09/Module09.h"
#include "features/module09/Module09Data.h"
#include "features/module09/Module09Names.h"
#include "features/module09/Module09Window.h"
#include "features/module10/Module10Data.h"
#include "features/module100/Module100.h"
#include "features/module100/Module100Names.h"
#include "features/module12/Module12.h"
#include "features/module12/Module12Names.h"
#include "features/module12/Module12Window.h"
#include "features/module13/Module13.h"
#include "features/module13/Module13Names.h"
#include "features/module13/Module13Window.h"
#include "features/module14/Module14.h"
#include "features/module14/Module14Names.h"
#include "features/module15/Module15.h"
#include "features/module15/Module15Names.h"
#include "features/module16/Module16.h"
#include "features/module16/Module16Names.h"
#include "features/module17/Module17.h"
#include "features/module17/Module17Names.h"
#include "features/module18/Module18.h"
#include "features/module18/Module18Names.h"
#include "features/module19/Module19Command.h"
#include "features/module19/Module19Names.h"
#include "features/module19/Module19Window.h"
#include "features/module20/Module20.h"
#include "features/module20/Module20Windows.h"
#include "features/module21/Module21.h"
#include "features/module21/Module21Names.h"
#include "features/module21/Module21PayWindow.h"
#include "features/module22/Module22.h"
#include "features/module22/Module22Names.h"
#include "features/module24/Module24Data.h"
#include "features/module24/Module24Names.h"
#include "features/module24/Module24Windows.h"
#include "features/module26/Module26.h"
#include "features/module26/Module26Panel.h"
#include "features/module27/Module27.h"
#include "features/module27/Module27Names.h"
#include "features/module29/Module29.h"
#include "features/module29/Module29LevelWindow.h"
#include "features/module29/Module29Names.h"
#include "features/module29/Module29State.h"
#include "features/module30/Module30.h"
#include "features/module31/Module31.h"
#include "features/module31/Module31Names.h"
#include "features/module33/Module33.h"
#include "features/module33/Module33Names.h"
#include "features/module33/Module33State.h"
#include "features/module34/Module34.h"
#include "features/module34/Module34Data.h"
#include "features/module34/Module34Names.h"
#include "features/module35/Module35.h"
#include "features/module36/Module36.h"
#include "features/module36/Module36Data.h"
#include "features/module36/Module36Names.h"
#include "features/module36/Module36ResultPopup.h"
#include "features/module36/Module36StoreWindow.h"
#include "features/module36/Module36Window.h"
#include "features/module37/Module37.h"
#include "features/module37/Module37Names.h"
#include "features/module37/Module37Window.h"
#include "features/module38/Module38.h"
#include "features/module38/Module38State.h"
#include "features/module39/Module39.h"
#include "features/module39/Module39Names.h"
#include "features/module40/Module40.h"
#include "features/module40/Module40Names.h"
#include "features/module40/Module40SecondWindow.h"
#include "features/module41/Module41.h"
#include "features/module41/Module41Names.h"
#include "features/module42/Module42.h"
#include "features/module42/Module42Data.h"
#include "features/module43/Module43.h"
#include "features/module43/Module43Data.h"
#include "features/module43/Module43Names.h"
#include "features/module44/Module44.h"
#include "features/module46/Module46.h"
#include "features/module46/Module46Data.h"
#include "features/module46/Module46Names.h"
#include "features/module46/Module46Outcome.h"
#include "features/module47/Module47.h"
#include "features/module47/Module47Names.h"
#include "features/module48/Module48.h"
#include "features/module48/Module48Names.h"
#include "features/module48/Module48Windows.h"
#include "features/module49/Module49.h"
#include "features/module49/Module49Names.h"
#include "features/module51/Module51.h"
#include "features/module51/Module51Data.h"
#include "features/module51/Module51Names.h"
#include "features/module52/Module52.h"
#include "features/module52/Module52Names.h"
#include "features/module53/Module53.h"
#include "features/module53/Module53Names.h"
#include "features/module53/Module53PickWindow.h"
#include "features/module53/PanelSetManager.h"
#include "features/module55/Module55.h"
#include "features/module55/Module55Names.h"
#include "features/module56/Module56.h"
#include "features/module56/Module56Names.h"
#include "features/module57/Module57.h"
#include "features/module57/Module57Names.h"
#include "features/module58/Module58.h"
#include "features/module58/Module58Names.h"
#include "features/module58b/Module58B.h"
#include "features/module58b/Module58BNames.h"
#include "features/module59/Module59.h"
#include "features/module59/Module59Names.h"
#include "features/module59/Module59Window.h"
#include "features/module60/Module60Names.h"
#include "features/module60/Module60Window.h"
#include "features/module62/Module62.h"
#include "features/module62/Module62Names.h"
#include "features/module62/Module62Window.h"
#include "features/module63/Module63.h"
#include "features/module63/Module63Names.h"
#include "features/module63/Module63Window.h"
#include "features/module64/Module64.h"
#include "features/module64/Module64Names.h"
#include "features/module65/Module65Data.h"
#include "features/module65/Module65ListWindows.h"
#include "features/module65/Module65Names.h"
#include "features/module65/Module65Ranking.h"
#include "features/module65/Module65Shop.h"
#include "features/module65/Module65Upgrade.h"
#include "features/module65/Module65Window.h"
#include "features/module66/Module66.h"
#include "features/module66/Module66Data.h"
#include "features/module66/Module66Names.h"
#include "features/module67/Module67.h"
#include "features/module67/Module67Names.h"
#include "features/module68/Module68.h"
#include "features/module68/Module68Window.h"
#include "features/module69/Module69.h"
#include "features/module69/Module69Data.h"
#include "features/module69/Module69Names.h"
#include "features/module69/Module69Views.h"
#include "features/module70/Module70.h"
#include "features/module70/Module70Names.h"
#include "features/module71/Module71.h"
#include "features/module71/Module71Names.h"
#include "features/module72/Module72.h"
#include "features/module72/Module72Names.h"
#include "features/module72/Module72Window.h"
#include "features/module73/Module73.h"
#include "features/module73/Module73Names.h"
#include "features/module74/Module74.h"
#include "features/module74/Module74Names.h"
#include "features/module75/Module75Data.h"
#include "features/module75/Module75Names.h"
#include "features/module77/Module77.h"
#include "features/module77/Module77Names.h"
#include "features/module78/Module78.h"
#include "features/module78/Module78Names.h"
#include "features/module79/Module79.h"
#include "features/module81/Module81.h"
#include "features/module81/Module81Names.h"
#include "features/module82/Module82MapPanels.h"
#include "features/module83/Module83.h"
#include "features/module83/Module83Names.h"
#include "features/module83/Module83Window.h"
#include "features/module84/Module84.h"
#include "features/module84/Module84Names.h"
#include "features/module85/Module85.h"
#include "features/module85/Module85Names.h"
#include "features/module86/Module86.h"
#include "features/module86/Module86Names.h"
#include "features/module87/Module87.h"
#include "features/module87/Module87Data.h"
#include "features/module87/Module87Names.h"
#include "features/module88/Module88Names.h"
#include "features/module89/Module89.h"
#include "features/module89/Module89Names.h"
#include "features/module90/Module90.h"
#include "features/module90/Module90Names.h"
#include "features/module91/Module91.h"
#include "features/module91/Module91Names.h"
#include "features/module92/Module92.h"
#include "features/module92/Module92Names.h"
#include "features/module93/Module93Data.h"
#include "features/module93/Module93Names.h"
#include "features/module93/Module93Window.h"
#include "features/module95/Module95.h"
#include "features/module95/Module95Names.h"
#include "features/module95/Module95Window.h"
#include "features/module96/Module96InvitePopup.h"
#include "features/module96/Module96State.h"
#include "features/module96/PhraseCollectPanel.h"
#include "features/module97/Module97Panel.h"
#include "features/module98/Module98Data.h"
#include "features/module98/Module98Names.h"
#include "features/module99/Module99.h"
#include "features/module99/Module99Names.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "features/requesthub/HubActionBar.h"
#include "features/requesthub/HubChoiceDialog.h"
#include "features/requesthub/HubCountdown.h"
#include "features/requesthub/HubGoalPanel.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/HubPanels.h"
#include "features/requesthub/HubReplyNotes.h"
#include "features/requesthub/HubSlotPanel.h"
#include "features/requesthub/HubTargetListPanel.h"
#include "features/requesthub/MapRankPanel.h"
#include "features/requesthub/MapResultWindow.h"
#include "features/requesthub/RequestHub.h"
#include "features/requesthub/RequestHubController.h"
#include "features/requesthub/RequestHubNames.h"
#include "features/requesthub/StageMapWindow.h"
#include "features/requesthub/StageRewardCard.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0201.h"
#include "net/messages/Msg0228.h"
#include "net/messages/Msg0236.h"
#include "net/messages/Msg0280.h"
#include "net/messages/Msg0327.h"
#include "net/messages/Msg0383.h"
#include "net/messages/Msg0396.h"
#include "net/messages/Msg0399.h"
#include "net/messages/Msg0478.h"
#include "net/messages/Msg0551.h"
#include "net/messages/Msg0628.h"
#include "net/messages/Msg0637.h"
#include "net/messages/Msg0658.h"
#include "net/messages/Msg0686.h"
#include "net/messages/Msg0695.h"
#include "net/messages/Msg0706.h"
#include "net/messages/Msg0716.h"
#include "net/messages/Msg0749.h"
#include "net/messages/Msg0755.h"
#include "net/messages/Msg0794.h"
#include "net/messages/Msg0808.h"
#include "net/messages/Msg0838.h"
#include "net/messages/Msg0847.h"
#include "net/messages/Msg0856.h"
#include "net/messages/Msg0862.h"
#include "net/messages/Msg0895.h"
#include "net/messages/Msg0900.h"
#include "net/messages/Msg0904.h"
#include "net/messages/Msg0918.h"
#include "net/messages/Msg0922.h"
#include "net/messages/Msg0926.h"
#include "net/messages/Msg0936.h"
#include "net/messages/Msg0948.h"
#include "net/messages/Msg0950.h"
#include "net/messages/Msg0985.h"
#include "net/messages/Msg0991.h"
#include "net/messages/Msg0992.h"
#include "net/messages/Msg1013.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1026.h"
#include "net/messages/Msg1029.h"
#include "net/messages/Msg1030.h"
#include "net/messages/Msg1031.h"
#include "net/messages/Msg1038.h"
#include "net/messages/Msg1042.h"
#include "net/messages/Msg1047.h"
#include "net/messages/Msg1050.h"
#include "net/messages/Msg1059.h"
#include "net/messages/Msg1061.h"
#include "net/messages/Msg1077.h"
#include "net/messages/Msg1078.h"
#include "net/messages/Msg1083.h"
#include "net/messages/Msg1086.h"
#include "net/messages/Msg1107.h"
#include "net/messages/Msg1108.h"
#include "net/messages/Msg1109.h"
#include "net/messages/Msg1113.h"
#include "net/messages/Msg1114.h"
#include "net/messages/Msg1115.h"
#include "net/messages/Msg1120.h"
#include "net/messages/Msg1130.h"
#include "net/messages/Msg1133.h"
#include "net/messages/Msg1140.h"
#include "net/messages/Msg1143.h"
#include "net/messages/Msg1144.h"
#include "net/messages/Msg1145.h"
#include "net/messages/Msg1146.h"
#include "net/messages/Msg1148.h"
#include "net/messages/Msg1152.h"
#include "scene/dev/DeveloperTools.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/SwitchView.h"
#include "ui/widgets/TextureCells.h"
#include "ui/widgets/TextureView.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/RegisteredView.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "ui/window/WindowShortcutBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/panel/UIScreenRoot.h"

namespace app {
namespace {

namespace n = features::names;

using features::scenes::FeatureSceneTicker;
using features::scenes::ItemWindowSceneItem;
using features::scenes::Open;
using features::scenes::OwnLevel;
using features::scenes::OwnWithWallet;
using features::scenes::Prepare;
using features::scenes::UseDevBundles;

// The model viewer with seven entries (six cells), a featured item and the
// action on; the class model and its backdrop load from the development data.
void BuildModelViewerScene() {
    // The switch to the development bundles comes before the window opens, so that what the window
    // loads is looked for there from the start.
    UseDevBundles();
    auto player = std::make_shared<framework::LocalPlayerData>();
    player->Field6 = 1;
    framework::DataManager::Instance().LocalPlayer = player;
    Prepare({"item"});
    // The model and its backdrop come through the resource loader, so the ticker is asked to drive
    // it while the scene runs.
    FeatureSceneTicker::tickLoader = true;
    Open(n::kModelViewerWindowName);
    // The reply captures nothing, so it can run after the builder's local variables are gone. It
    // stands for the server's answer to the window's opening.
    FeatureSceneTicker::reply = [] {
        features::ModelViewerEntries list;
        // The entries run from {0, 200001, 1, 0} to {6, 200007, 7, 0}. Seven is one more than the
        // cells can hold, so the list goes past a single view.
        for (int32_t i = 0; i < 7; ++i) list.push_back({i, 200001 + i, i + 1, 0});
        features::BodyTable table;
        // The table holds a value of a different type under each key: a single entry, a number and
        // a list. The number is written as int32_t(1) so that its stored type is fixed and does
        // not hang on the literal.
        table[n::kModelViewerRecordKey] = features::ModelViewerEntry{9, 200001, 0, 0};
        table[n::kModelViewerFlagKey] = int32_t(1);
        table[n::kModelViewerEntriesKey] = std::move(list);
        // The table is moved into the note, so nothing may read it after this call.
        framework::Send(features::ModelViewerNote::StateReceived, std::move(table));
    };
}

}  // namespace

// The hub's stage map on its second chapter: five nodes played, the sixth
// highlighted, two chests claimable.
void BuildHubStageMapScene() {
    Prepare({"item", n::kHubStageConfigTable});
    Open(n::kHubStageMapWindowName);
    FeatureSceneTicker::reply = [] {
        // The window is looked up when the reply runs, not captured by the builder, because it may
        // have been closed in between. The cast gives null for a missing window or one of another
        // type, and the reply then does nothing.
        auto* window = dynamic_cast<features::StageMapWindow*>(
            ui::ComponentRegistry::Instance().Get(n::kHubStageMapWindowName, false));
        if (!window) return;
        net::Msg0396 chapter;
        chapter.page = 2;
        // Traced by index: nodes 0 to 4 are open and marked and have stars, node 5 is open but
        // unmarked with no stars, which makes it the next one to play, and nodes 6 and 7 are
        // closed. The three conditions have to be changed together to move the highlight.
        const int32_t stars[8] = {3, 2, 1, 3, 2, 0, 0, 0};
        for (int32_t i = 0; i < 8; ++i) {
            auto record = std::make_unique<net::Msg1077>();
            record->stars = stars[i];
            record->openFlag = i < 6 ? 1 : 0;
            record->marked = i < 5 ? 1 : 0;
            chapter.entries.push_back(std::move(record));
        }
        // Both messages live on this lambda's stack, so the window may use the pointers only
        // during the two calls and has to copy what it wants to keep.
        window->ShowPage(&chapter);
        net::Msg0551 rewards;
        // The total is set on its own and is not the sum of this page, whose nodes add up to 3 + 2
        // + 1 + 3 + 2 = 11 stars.
        rewards.starTotal = 20;
        rewards.claimed = {16};
        window->ShowRewards(&rewards);
    };
}

// The hub's target list with three targets, the first one done.
void BuildHubTargetListScene() {
    Prepare({"monster"});
    auto list = std::make_shared<net::Msg0628>();
    // Each row is record id, target id, current count and required count. The first is at 5 of 5
    // and so done, the second at 1 of 3, and the third at 0 of 10.
    const int32_t rows[3][4] = {{1, 4001, 5, 5}, {2, 4002, 1, 3}, {3, 4003, 0, 10}};
    for (const auto& r : rows) {
        auto& record = list->targets.emplace_back(std::make_unique<net::Msg1107>());
        record->recordId = r[0];
        record->targetId = r[1];
        record->current = r[2];
        record->required = r[3];
    }
    // No message is sent in this scene, so the panel's only source is this shared record. It has
    // to be stored before the panel is added.
    features::HubViewState::LastTargetList = list;
    ui::UIFactory::AddChildComponent<features::HubTargetListPanel>(ui::UIRoots::UIRoot(), 0, 0, 0);
}

// The map rank panel with three rows of its first tab, its footer value
// and a countdown.
void BuildHubMapRankScene() {
    Prepare({});
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->ExtraText = "云天行";
    framework::DataManager::Instance().LocalPlayer = own;
    // The three rows differ in their last two numbers (10 and 20, -1 and 0, 5 and 5), so the panel
    // is drawn with unequal, negative and equal values. The lists are static and have to be filled
    // before the panel is added.
    features::Module14Data::Lists[1] = {{1, "甲", "30", 10, 20}, {2, "乙", "12", -1, 0}, {3, "丙", "7", 5, 5}};
    features::Module14Data::ValueA = 42;
    // Read as seconds, 3725 is 1 hour, 2 minutes and 5 seconds, so each part of the displayed time
    // has a value other than zero.
    features::Module14Data::Countdown = 3725;
    features::AddMapRankPanel(ui::UIRoots::UIRoot())->transform()->SetLocalPosition(engine::Vector3(-120, 150, 0));
}

// Two instance entry cells: one with its action button and strip, one
// selected with its badge.
void BuildHubInstanceEntryScene() {
    Prepare({});
    // The rows differ in shape on purpose of the display: the first has no runs remaining and an
    // empty reward list, while the second leaves out the raised and rewards keys and adds title_0.
    // A cell has to cope with either.
    const char* rows[2] = {R"({"id":"20201","title":"幽谷","raised":"0","remaining":0,"rewards":[]})",
                           R"({"id":"20202","title":"寒潭","remaining":2,"title_0":"寒潭·一"})"};
    for (int32_t i = 0; i < 2; ++i) {
        // The cells are stacked downwards, 170 units apart: the first at y = 120, the second at y
        // = -50.
        auto cell =
            ui::UIFactory::AddChildComponent<features::InstanceEntryCell>(ui::UIRoots::UIRoot(), 0, 120 - 170 * i, 0);
        // The size is set before BuildObjects so that the parts are laid out to it. The row and
        // the picture come after, since they work on the parts made there.
        cell->width = features::InstanceEntryCell::kWidth;
        cell->height = features::InstanceEntryCell::kHeight;
        cell->BuildObjects();
        // The parsed row is put in a shared pointer inside the Value, so the cell can keep it
        // after this pass of the loop ends.
        cell->SetRow(engine::Value(std::make_shared<framework::JsonValue>(framework::Json::Deserialize(rows[i]))));
        // The entry pictures are not among the development files.
        cell->picture->gameObject()->SetActive(false);
        // Only the second cell is selected and badged, which leaves the first to show the plain
        // state beside it.
        if (i == 1) {
            cell->SetSelected(true, 0);
            cell->ShowBadge(true);
        }
    }
}

// The guide's item detail panel over a held piece of equipment, with its
// close button, under the panel root.
void BuildEntryDetailPanelScene() {
    Prepare({"item"});
    // The panel root is searched for first and made only when it is not found, so a second one is
    // not added. It is an empty object under the UI root that carries the expected fixed name;
    // without a UI root it is not made at all.
    if (!ui::GameObjectUtil::FindCached5())
        if (engine::GameObject* root = ui::UIRoots::UIRoot())
            ui::UIFactory::AddChildAt(root, 0, 0, 0)->SetName(ui::GameObjectUtil::kFixedNames[5]);
    // The catalog is filled before the panel is shown, and its one entry sits in the bag container
    // under the same id, 200001, that Show is given. Change both together, or the panel will
    // describe an item the player does not hold.
    features::ItemCatalog::Instance().Init(25, features::ItemGroupList{std::make_shared<features::ItemGroupEntry>(
                                                   features::ItemCatalog::kBagContainer, 4, "200001", 3, 0)});
    features::EntryDetailPanel::CreateInstance()->Show("", "200001", "使用", nullptr, true, false, false);
}

// The guide's travel prompt counting down to a walk into the town.
void BuildTravelPromptScene() {
    Prepare({});
    features::TravelPromptPopup::Instance()->Show(features::TravelDestination{120, 80, 10010, "主城"});
}

// The game server's side of a hub map run as the HubMap scene plays it: the
// player's ready request (sent when the start overlay ends) is answered with
// the run's state, which reaches the hub's reply handler like a packet from
// the connection.
class HubMapRunServer : public framework::Mediator {
public:
    HubMapRunServer() : Mediator(std::string("HubMapRunServer")) {}
    std::vector<std::string> ListNotificationInterests() override {
        // This is the only interest listed, so HandleNotification answers without checking which
        // notification came in. Adding another interest here would call for such a check there.
        return {features::HubNote::Command10400915.Name()};
    }
    void HandleNotification(framework::INotification&) override {
        engine::Debug::Log("hub map scene: the player is ready, the run's state arrives");
        net::Msg0228 state;
        // The run stands at 125 of 150 seconds, so the countdown starts from 2:05 with 25 seconds
        // already gone.
        state.remainingSeconds = 125;
        state.totalSeconds = 150;
        state.stage = 2;
        state.wave = 3;
        state.waves = 10;
        state.elapsed = 12;
        // Each triple is target id, count done and count required: 4001 stands at 2 of 5 and 4002
        // at 0 of 1, so neither goal is complete when the state arrives.
        for (auto [target, done, required] : std::vector<std::array<int32_t, 3>>{{4001, 2, 5}, {4002, 0, 1}}) {
            auto goal = std::make_unique<net::Msg1050>();
            goal->itemId = target;
            goal->count = done;
            goal->total = required;
            state.entries.push_back(std::move(goal));
        }
        auto packet = std::make_shared<framework::NetPacket>();
        framework::NetPacket::HeaderBytes header{};
        // The message id goes into the first four header bytes, lowest byte first: an id of
        // 0x01020304 would be written as 04 03 02 01. The cast to unsigned keeps the shifts free
        // of sign bits, and the rest of the header stays zero from its initialiser.
        for (int i = 0; i < 4; ++i) header[size_t(i)] = uint8_t(uint32_t(net::Msg0228::kMessageId) >> (8 * i));
        packet->SetHeader(header);
        // The state is serialised, not passed as an object, so it goes through the same decoding
        // as received data. A field the encoder does not write would therefore be lost here too.
        packet->SetPayload(framework::MessageEncoder::Serialize(state));
        // The id is given twice, in the header and as the broadcast key, and the two must agree
        // for the packet to reach the handler that can decode it.
        framework::MessageHub::Broadcast(net::Msg0228::kMessageId, engine::Value(framework::PacketPtr(packet)));
    }
};

// Notes the moments of the HubMap scene's run in the log, once each.
class HubMapSceneLog : public engine::MonoBehaviour {
protected:
    // Polls the overlay, the ring and the stage card each frame, because none of them is asked to
    // report to this class. Each condition is paired with a flag that is set as soon as it holds,
    // so its line is logged once although the condition stays true for many frames.
    void Update() override {
        features::StartCountdownOverlay* overlay = features::StartCountdownOverlay::Instance();
        // The overlay already exists while it waits out the loading, so its presence alone does
        // not mean it is counting. The digit is the sign that the count has begun.
        if (!counting_ && overlay && overlay->digit) {
            counting_ = true;
            engine::Debug::Log("hub map scene: the start overlay counts down over the stage card");
        }
        // This needs counting_ as well as a missing overlay, since the overlay is also missing
        // before it is first made. The ring is checked too, so the line appears only when the
        // handover is complete.
        if (counting_ && !ringShown_ && !overlay && features::CountdownWidget::Instance()) {
            ringShown_ = true;
            engine::Debug::Log("hub map scene: the overlay has ended, the countdown ring stands");
        }
        // This check does not depend on the other two flags. It waits for a record on the card,
        // not merely for the card, which is on screen well before the run's state arrives.
        if (!cardFilled_ && features::HubStagePanel::Instance && features::HubStagePanel::Instance->lastRecord) {
            cardFilled_ = true;
            engine::Debug::Log("hub map scene: the stage card counts down from the run's state");
        }
    }

private:
    bool counting_ = false, ringShown_ = false, cardFilled_ = false;
};

// A hub map run from its start, in the order of the game: entering map
// 20210 Module82's map tab attaches the map's stage card and the action bar;
// the start overlay waits out the loading (2 s) and counts 3-2-1 over them;
// at its end it adds the countdown ring and tells the hub the player is
// ready, and the run's state answers: the card's countdown, stage bar, wave
// and goals, and the ring's stage. The overlay shows on frame 90, the run on
// frame 240 (at 30 frames a second).
void BuildHubMapScene() {
    UseDevBundles();
    Prepare({n::kHubCountdownTable, n::kHubMapTable, n::kHubTargetTable});
    // Both ticks are asked for: the loader for the bundles the panels use, and the seconds for the
    // countdowns that run through the scene.
    FeatureSceneTicker::tickLoader = true;
    FeatureSceneTicker::tickSeconds = true;
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->MapId = 20210;
    framework::DataManager::Instance().LocalPlayer = own;
    engine::GameObject* root = ui::UIRoots::UIRoot();
    // Without a UI root there is nothing to hang the panels on, so the builder stops here. The
    // ticker settings and the player set above stay in force.
    if (!root) return;
    // The ring stands below the screen's top-right corner.
    ui::HudScreenAnchors::TopRightAnchor = ui::UIFactory::AddChildAt(root, 568, 320, 0);
    // The hub's proxy is made with the session; here the scene's server stands in.
    if (!framework::RetrieveProxy<features::RequestHubProxy>())
        framework::AppFacade::Instance().RegisterProxy(std::make_shared<features::RequestHubProxy>());
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<HubMapRunServer>());
    // The panels are static because they must live on after the builder returns. When the scene is
    // built again, the new set is constructed first and the old one is destroyed by the
    // assignment.
    static std::unique_ptr<features::Module82MapPanels> panels;
    panels = std::make_unique<features::Module82MapPanels>(root);
    panels->SetPosition(-330, 100, 0);
    // The map id is taken from the player's record, so the panels shown and the map the player is
    // on cannot drift apart.
    panels->ShowForMap(own->MapId);
    panels->SetVisible(true);
    features::AddStartCountdownOverlay();
    // The logger gets an object of its own outside the panels, so hiding or removing a panel does
    // not stop it.
    engine::GameObject::Create("HubMapSceneLog")->AddComponent<HubMapSceneLog>();
}

// The request hub's goal panel with four goals and its countdown, and the
// hub's choice dialog counting down.
void BuildHubGoalPanelScene() {
    Prepare({"map"});
    auto m = std::make_shared<net::Msg0856>();
    // The two lists are filled side by side and end with four entries each: 1 to 4 in goals and 5
    // to 8 in counts. Keep them the same length when changing the number of goals.
    for (int32_t i = 0; i < 4; ++i) {
        auto goal = std::make_unique<net::Msg1029>();
        goal->second = i + 1;
        m->goals.push_back(std::move(goal));
        auto count = std::make_unique<net::Msg1029>();
        count->second = 5 + i;
        m->counts.push_back(std::move(count));
    }
    m->countdown = 125;
    // The panel is given no message, so the record has to be in the shared state before BuildParts
    // runs. Its countdown of 125 is 2 minutes and 5 seconds.
    features::HubViewState::LastMsg0856 = m;
    auto panel = ui::UIFactory::AddChildComponent<features::HubGoalPanel>(ui::UIRoots::UIRoot(), 0, 0, 0);
    // BuildParts needs an atlas, which is found here through the name of the background sprite
    // that it holds.
    panel->BuildParts(ui::UIFactory::SharedAtlasOf(n::kHubGoalBackgroundSprite));
}

void BuildHubChoiceDialogScene() {
    Prepare({});
    // Instance may return null, in which case the scene stays empty and no dialog is shown.
    if (features::HubChoiceDialog* dialog = features::HubChoiceDialog::Instance()) dialog->Show();
}

// The hub result window on a finished map of band 20100: three stars,
// four rewards, the counters at their final values.
features::RequestHubController* HubResultWindow() {
    // Shared start of both result scenes: it loads the tables, sets the player's record, and only
    // then makes and opens the window, so that the window finds the map and level in place. It
    // returns a window with its frame built but no result yet; the caller has to supply that.
    Prepare({"item", n::kHubCountdownTable});
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->MapId = 20120;
    own->Level = 35;
    own->Field18 = 1200;
    framework::DataManager::Instance().LocalPlayer = own;
    // The second argument is true here, where the window has to be made, and false in the replies,
    // which only want one that is already open. A null result is passed on, and both callers
    // return early on it.
    auto* w = dynamic_cast<features::RequestHubController*>(
        ui::ComponentRegistry::Instance().Get(n::kHubControllerWindowName, true));
    if (!w) return nullptr;
    w->Open(0);
    w->BuildFrame(nullptr);
    return w;
}

// Makes a fresh record at each call, so the two result scenes do not share one. It is returned as
// const, which means the window can keep it but not change it. The 135 seconds are 2 minutes and
// 15 seconds.
std::shared_ptr<const net::Msg0280> HubResultRecord() {
    auto m = std::make_shared<net::Msg0280>();
    m->seconds = 135;
    m->counterA = 4500;
    m->counterB = 320;
    m->stars = 3;
    for (auto [id, amount] :
         std::vector<std::pair<int32_t, int32_t>>{{100301, 2}, {100302, 5}, {100303, 1}, {100304, 12}}) {
        auto r = std::make_unique<net::Msg1014>();
        r->itemId = id;
        r->amount = amount;
        m->rewards.push_back(std::move(r));
    }
    return m;
}

void BuildHubResultScene() {
    features::RequestHubController* w = HubResultWindow();
    if (!w) return;
    // The result is stored before the reveal starts, because the routine is given only the window
    // and has to find the stars and rewards through it.
    w->result = HubResultRecord();
    // The reveal at once: the stars and the page without the waits.
    features::StarRevealRoutine reveal;
    reveal.window = w;
    // Stepping the routine in a loop skips its waits: each MoveNext runs to the next pause, and
    // the pause itself is ignored. The loop ends when the routine reports that it has finished, so
    // the whole reveal is done within the builder.
    while (reveal.MoveNext()) {}
    // The counters are finished separately, after the reveal, so that they show 4500 and 320 at
    // once and do not count up.
    w->FinishCounters();
}

// The card page after the player picked the second card and the rewards arrived.
void BuildHubResultCardsScene() {
    features::RequestHubController* w = HubResultWindow();
    if (!w) return;
    w->result = HubResultRecord();
    // The card page is built directly, without playing the star reveal first. The result has to be
    // set before this call.
    w->BuildCardPage();
    FeatureSceneTicker::reply = [] {
        auto* view = dynamic_cast<features::RequestHubController*>(
            ui::ComponentRegistry::Instance().Get(n::kHubControllerWindowName, false));
        // The reply uses the card at index 1, so there must be at least two cards and the second
        // must not be null. Otherwise it leaves the page as it is.
        if (!view || view->cards.size() < 2 || !view->cards[1]) return;
        // Every card gets its face before the pick, since the pick and the reveal below work on
        // cards that are already built.
        for (auto& card : view->cards)
            if (card) card->BuildFace(nullptr);
        // The pick comes before the rewards, as it would in play: the window has to know which
        // card was chosen when RevealCards shares the four items out.
        view->cards[1]->OnPicked();
        auto m = std::make_shared<net::Msg0399>();
        for (auto [id, amount] :
             std::vector<std::pair<int32_t, int32_t>>{{100301, 2}, {100302, 5}, {100303, 1}, {5, 3}}) {
            auto r = std::make_unique<net::Msg1014>();
            r->itemId = id;
            r->amount = amount;
            m->items.push_back(std::move(r));
        }
        view->RevealCards(m);
    };
}

// The hub's map result window with a record of three totals and seven items
// (a map whose result is not asked for).
void BuildHubMapResultScene() {
    Prepare({"item"});
    // The map id is static, so it can be set before the window exists. It must be set ahead of
    // Open and keeps this value after the scene is left.
    features::MapResultWindow::CurrentMapId = 22000;
    Open(n::kHubMapResultWindowName);
    FeatureSceneTicker::reply = [] {
        auto m = std::make_shared<net::Msg0383>();
        m->firstTotal = 1250;
        // The second total sits in a nested message that is not there by default, so it is created
        // before amountD is set. The three totals are 1250, 360 and 75.
        m->totals = std::make_unique<net::Msg1013>();
        m->totals->amountD = 360;
        m->thirdTotal = 75;
        for (int32_t i = 0; i < 7; ++i) {
            auto item = std::make_unique<net::Msg1014>();
            // The ids repeat in a cycle of three while the amounts run from 1 to 7 and the state
            // alternates. Index 4, for example, gives id 200002, amount 5 and state 0; in all,
            // four items have state 0 and three have state 1.
            item->itemId = 200001 + i % 3;
            item->amount = i + 1;
            item->state = i % 2;
            m->items.push_back(std::move(item));
        }
        // The pointer is converted to one to const before it is sent. The note's body is
        // recognised by its type, so passing m as it stands would send a different type.
        framework::Send(framework::AppFacade::Instance(), features::HubReplyNote::MapResultMsg0383,
                        std::shared_ptr<const net::Msg0383>(m));
    };
}

// The character showcase of a kind-1 character on a stage under the UI root:
// its parts load after half a second, the skip button sits in the corner.
void BuildCharacterShowcaseScene() {
    Prepare({});
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->Field5 = 1;
    framework::DataManager::Instance().LocalPlayer = own;
    // The showcase is never handed the stage, so the stage has to exist under this fixed name
    // before the showcase is added.
    auto stage = engine::GameObject::Create(n::kShowcaseStageName);
    // With false the stage keeps its local values and not its place in the world. Its position and
    // scale are then set relative to the UI root.
    stage->transform()->SetParent(ui::UIRoots::UIRoot()->transform(), false);
    stage->transform()->SetLocalPosition(engine::Vector3(0, -120, -200));
    // The stage inherits the scale of the UI root, where lengths are in screen units, so a model
    // needs a large factor to be visible at all.
    stage->transform()->SetLocalScale(engine::Vector3(12000, 12000, 12000));
    // The stage takes the UI root's layer, so that the camera that draws the UI draws the model as
    // well.
    stage->SetLayer(ui::UIRoots::UIRoot()->layer());
    // The skip button sits below the screen's top-right corner.
    ui::HudScreenAnchors::TopRightAnchor = ui::UIFactory::AddChildAt(ui::UIRoots::UIRoot(), 568, 320, 0);
    // The static setup runs before the first showcase is made, so the component can rely on it
    // from its first call.
    features::CharacterShowcase::StaticInit();
    ui::UIFactory::AddChildComponent<features::CharacterShowcase>(ui::UIRoots::UIRoot(), 0, 0, 0);
}

// The developer's debug window on its command panel (the developer
// setting on, as with --developer).
void BuildDebugScene() {
    Prepare({});
    // The setting is switched on before the window opens. It is static and is not switched back,
    // so it stays on for whatever runs afterwards in the same process.
    scene::DeveloperSettings::Enabled = true;
    Open(n::kDebugWindowName);
}

// The instance window as its shortcut entry opens it, with the records of
// the development table's instances.
void BuildInstanceScene() {
    // The entry cells' pictures are files of the development data.
    UseDevBundles();
    Prepare({n::kInstanceConfigTable});
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->Level = 60;
    framework::DataManager::Instance().LocalPlayer = own;
    // The instance table keeps static state, which is cleared before the window opens so that
    // nothing from an earlier scene is shown. This comes after Prepare, which names the config
    // table the rows are read from.
    features::InstanceTable::ResetForTests();
    // The list's entry cells ask for their bundle.
    FeatureSceneTicker::tickLoader = true;
    Open(ui::shortcut::kHostP52);
    FeatureSceneTicker::reply = [] {
        auto m = std::make_shared<net::Msg0478>();
        // The three records differ only in map id and runs remaining (2, 1 and 0), so any
        // difference between the entries comes from those two. The last shows an instance with no
        // runs left.
        for (auto [id, remaining] : std::vector<std::pair<int32_t, int32_t>>{{20100, 2}, {20140, 1}, {20500, 0}}) {
            auto r = std::make_unique<net::Msg1086>();
            r->mapId = id;
            r->remaining = remaining;
            r->stars = 3;
            r->cleared = 1;
            r->listed = 1;
            r->purchasable = 2;
            m->records.push_back(std::move(r));
        }
        framework::Send(features::InstanceNote::Records, std::shared_ptr<const net::Msg0478>(m));
    };
}

// Each builder above is registered here with its scene name and a one-line description. Only the
// function is passed, so nothing is built until a scene is asked for by name. A new builder needs
// its own entry, and a description should be changed along with the data its builder sets up.
void RegisterFeatureScenes() {
    engine::SceneManager::RegisterScene(
        "ModelViewer", BuildModelViewerScene,
        "the model viewer with seven entries, a featured item and the class model on its backdrop");
    engine::SceneManager::RegisterScene(
        "Instance", BuildInstanceScene,
        "the instance window as its shortcut entry opens it, with the development instances' records");
    engine::SceneManager::RegisterScene(
        "EntryDetailPanel", BuildEntryDetailPanelScene,
        "the guide's item detail panel over a held piece of equipment, with its close button");
    engine::SceneManager::RegisterScene("TravelPrompt", BuildTravelPromptScene,
                                        "the guide's travel prompt counting down to a walk into the town");
    engine::SceneManager::RegisterScene(
        "HubMap", BuildHubMapScene,
        "a hub map run from its start: the stage card, the start overlay counting down, the ring and the run's state");
    engine::SceneManager::RegisterScene("HubGoalPanel", BuildHubGoalPanelScene,
                                        "the request hub's goal panel with four goals and its countdown");
    engine::SceneManager::RegisterScene("HubChoiceDialog", BuildHubChoiceDialogScene,
                                        "the request hub's choice dialog counting down");
    engine::SceneManager::RegisterScene(
        "HubStageMap", BuildHubStageMapScene,
        "the request hub's stage map on its second chapter: five nodes played, two chests claimable");
    // This scene and the next use the same window and the same record. They differ in how far the
    // window is taken: this one stops at the stars and counters, the next goes on to the cards.
    engine::SceneManager::RegisterScene(
        "HubResult", BuildHubResultScene,
        "the request hub's result window on a finished map: three stars, four rewards, the counters at their end");
    engine::SceneManager::RegisterScene(
        "HubResultCards", BuildHubResultCardsScene,
        "the request hub's result card page after the second card was picked and its rewards arrived");
    engine::SceneManager::RegisterScene("HubMapResult", BuildHubMapResultScene,
                                        "the request hub's map result window with three totals and seven items");
    engine::SceneManager::RegisterScene("HubTargetList", BuildHubTargetListScene,
                                        "the request hub's target list with three targets, the first done");
    engine::SceneManager::RegisterScene(
        "HubMapRank", BuildHubMapRankScene,
        "the request hub's map rank panel with three rows, its footer value and a countdown");
    engine::SceneManager::RegisterScene(
        "HubInstanceEntry", BuildHubInstanceEntryScene,
        "two instance entry cells: one with its action button and strip, one selected with its badge");
    engine::SceneManager::RegisterScene(
        "CharacterShowcase", BuildCharacterShowcaseScene,
        "the character showcase of a kind 1 character on a stage, its skip button in the corner");
    engine::SceneManager::RegisterScene("Debug", BuildDebugScene, "the developer's debug window on its command panel");
}
}  // namespace app
