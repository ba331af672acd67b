#include "FeatureScenes.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "DevData.h"
#include "Module28Scenes.h"
#include "app/DesignScreen.h"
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

// Ticks the event channels once a frame, as the game's main loop does.
// Ticks the event channels once a frame, as the game's main loop does, and
// runs the scene's reply (what the server's answer would do) on frame 3.
class FeatureSceneTicker : public engine::MonoBehaviour {
public:
    static inline std::function<void()> reply;
    // Scenes that load assets run the resource loader each frame.
    static inline bool tickLoader = false;
    // Scenes with once-a-second countdowns check the clock every 20 frames,
    // as the main scene does.
    static inline bool tickSeconds = false;

protected:
    void Update() override {
        framework::EventChannels::TickFrame();
        if (tickLoader) framework::ResourceLoader::Instance().Tick();
        if (tickSeconds && frames_ % 20 == 0) framework::SecondTicker::Check();
        if (++frames_ == 3 && reply) reply();
    }

private:
    int frames_ = 0;
};

std::string DevConfigText(const std::string& file) {
    std::ifstream in(DevSampleFolder() / "res" / "config" / file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty()) return {};
    return engine::Gzip::DecompressText(bytes);
}

// The skin, the texts and the tables named; the UI root on the design height.
void Prepare(const std::vector<std::string>& tables) {
    if (!ui::SkinAtlas::LoadDevSkin(DevSampleFolder()))
        engine::Debug::LogWarning("feature scene: no development skin under " + DevSampleFolder().string());
    const std::string texts = DevConfigText("texts.gz");
    if (!texts.empty()) framework::TextTable::Load(texts);
    for (const std::string& table : tables) {
        const std::string text = DevConfigText(table + ".json.gz");
        if (!text.empty())
            framework::ConfigTables::Instance().SetTableForTests(table, framework::Json::Deserialize(text));
    }
    framework::SceneMath::ScreenWidth = 1136;
    framework::SceneMath::ScreenHeight = 640;
    ResetDesignScreen();
    engine::GameObject::Create("FeatureScene")->AddComponent<FeatureSceneTicker>();
}

void Open(const char* windowName) {
    if (ui::RegisteredView* view = ui::ComponentRegistry::Instance().Get(windowName, true))
        view->Open(0);
    else
        engine::Debug::LogWarning(std::string("feature scene: no window registered as ") + windowName);
}

void BuildModule02Scene() {
    Prepare({n::kModule02ConfigTable});
    features::Module01Data& d = features::Module01Data::Instance();
    d.Chapter = 3;
    d.ActionAvailable = true;
    d.ProgressCount = 3;
    d.RecordAValue = 75;
    d.RecordALevel = 2;
    d.RecordAExtra = 4;
    d.Entries = std::vector<features::Module02Entry>{
        {101, "云天行", 1, 75, 3}, {102, "雪见", 2, 96, 3}, {103, "龙葵", 0, 130, 3}};
    Open(features::kModule02WindowName);
}

void BuildModule05Scene() {
    Prepare({n::kModule05FeatureName});
    features::Module05Config& config = features::Module05Config::Instance();
    config.states = {{13, 2, 2, 1, 0}, {3, 2, 5, 0, 0}, {28, 9, 4, 0, 0}, {6, 3, 3, 0, 1}, {1, 1, 1, 0, 1}};
    Open(n::kModule05WindowName);
    FeatureSceneTicker::reply = [] { framework::Send(features::Module05Note::ListChanged); };
}

void BuildExternalLinkScene() {
    Prepare({});
    Open(n::kExternalLinkWindowName);
    FeatureSceneTicker::reply = [] {
        features::ExternalLinkData data;
        data.rewards = {{200001, 2, 0}, {200002, 1, 0}, {200003, 5, 0}};
        data.address = "https://game.example.org/event";
        framework::Send(features::ExternalLinkNote::DataReady, data);
    };
}

void BuildModule06Scene() {
    Prepare({n::kModule06FeatureName});
    Open(n::kModule06WindowName);
    FeatureSceneTicker::reply = [] {
        features::Module06Data& d = features::Module06Data::Instance();
        d.count = 3;
        d.statuses = {2, 2, 1, 0, 0, 0, 0, 0};
        d.active = true;
        d.startTime = 1700000000;
        framework::Send(features::Module06Note::Changed);
    };
}

// Module04's categories in Module62's table, and the holdings the scene shows.
constexpr const char* kModule04Config = R"({"module04": {
    "kinds": [101, 102, 117], "0": {"start": 101},
    "101": {"name": "宝石", "201": {"cost": [200001, 3]}, "202": {"cost": [200002, 5]}},
    "102": {"name": "材料", "301": {"cost": [200003, 4]}}, "117": {"name": "限定"}}})";

void BuildModule04Scene() {
    Prepare({"item"});
    framework::ConfigTables::Instance().SetTableForTests(n::kModule62Table,
                                                         framework::Json::Deserialize(kModule04Config));
    features::Module04Window::HeldAmount = [](int32_t id) { return id == 200001 ? 7 : 4; };
    Open(features::Module04Start::kWindowName);
    FeatureSceneTicker::reply = [] {
        features::Module04List list;
        list.kind = 101;
        list.entries = {{200010, 0, 0, 101, {{200001, 3}}},
                        {200011, 0, 0, 101, {{200002, 5}}},
                        {200012, 0, 0, 101, {{200001, 1}, {200002, 1}, {200003, 1}, {200004, 1}}}};
        framework::Send(features::Module04Note::ListReady, list);
    };
}

constexpr const char* kModule03Table = R"({
    "10": {"name": "雪原试炼", "kind": "0", "level": "2050", "line1": "雪原", "detail1": "每日", "detail4": "三人",
           "link": "门票", "rewards": [{"id": "200001"}, {"id": "200002"}]},
    "12": {"name": "火山挑战", "kind": "2", "level": "5", "count": "1"},
    "13": {"name": "深海秘境", "kind": "1"}})";

void BuildModule03Scene() {
    Prepare({});
    framework::ConfigTables::Instance().SetTableForTests(n::kModule03EntryTable,
                                                         framework::Json::Deserialize(kModule03Table));
    Open(features::Module03Start::kWindowName);
    FeatureSceneTicker::reply = [] {
        std::vector<features::Module03Entry> list(3);
        list[0].Id = 10, list[0].EndFlag = 1, list[0].Seconds = 3725, list[0].Note = "限时开放", list[0].Count = 2;
        list[1].Id = 12, list[1].EndFlag = 1, list[1].Count = 1;
        list[2].Id = 13, list[2].EndFlag = 1, list[2].Tab = 3, list[2].Seconds = 60;
        features::Module03Data& d = features::Module03Data::Instance();
        d.ClearEntryLists();
        d.StoreEntryList(std::move(list));
        framework::Send(features::Module03Note::EntriesChanged, 0);
    };
}

// Module03's side panel on a map that shows the kind-3 tracked entries.
void BuildModule03SideScene() {
    Prepare({});
    framework::ConfigTables::Instance().SetTableForTests(n::kModule03EntryTable,
                                                         framework::Json::Deserialize(kModule03Table));
    framework::SceneMath::MapIdText = "40103";
    std::vector<features::Module03Entry> list(3);
    for (size_t i = 0; i < list.size(); ++i) {
        list[i].Id = int32_t(10 + i);
        list[i].Tab = 4;
        list[i].Seconds = int32_t(3725 - 1800 * i);
        list[i].Position = std::array<int32_t, 2>{100, 200};
    }
    features::Module03Data::Instance().StoreTrackList(std::move(list));
    // The main screen's holder of the panel sits at the bottom left corner.
    ui::UIFactory::AddChildComponent<features::Module03SidePanel>(ui::UIRoots::UIRoot(), 567 - 568, 329 - 320, 0);
}

void BuildModule15Scene() {
    Prepare({"item"});
    Open(n::kModule15WindowName);
    FeatureSceneTicker::reply = [] {
        std::vector<features::Module15Row> rows = {{30, 2, {{200001, 2, 0}}},
                                                   {40, 1, {{200001, 1, 0}, {200002, 5, 0}, {200003, 1, 0}}},
                                                   {1001, 0, {{200002, 3, 0}}}};
        framework::Send(features::Module15Notes::ListUpdated, rows);
    };
}

void BuildModule16Scene() {
    Prepare({"item"});
    features::Module16Data::Reset();
    for (int32_t day = 1; day <= 4; ++day)
        for (int32_t i = 0; i < 5; ++i)
            features::Module16Data::rewards.push_back(
                {i == 0 ? 2 : 200001 + i, day * 10 + i, 0, i == 4 ? 103 : 0, i == 1 ? 1 : 0});
    features::Module16Data::day = 3;
    features::Module16Data::claimedDays = {1, 2};
    features::Module16Data::bonusDays = {1};
    Open(n::kModule16WindowName);
}

void BuildModule17Scene() {
    Prepare({"item"});
    Open(n::kModule17WindowName);
    FeatureSceneTicker::reply = [] {
        features::Module17State state{100, 99, {{200001, 1, 0, 0, 1}, {200002, 2, 0, 0, 0}, {200003, 3, 0, 0, 0}}};
        framework::Send(features::Module17Notes::StateUpdated, state);
    };
}

void BuildModule18Scene() {
    Prepare({"item"});
    Open(n::kModule18WindowAName);
    FeatureSceneTicker::reply = [] {
        net::Msg0900 m;
        m.actionCount = 12;
        for (int32_t i = 0; i < 8; ++i) {
            auto& e = m.rewards.emplace_back(std::make_unique<net::Msg1014>());
            e->itemId = 200001 + i % 3;
            e->amount = i + 1;
        }
        m.startTime = 1700000000;
        m.endTime = 1700604800;
        m.remainingSeconds = 3725;
        m.buttonValues = {0, 5, 0};
        m.infoNumber = 66;
        if (features::Module18WindowA::Instance) features::Module18WindowA::Instance->ApplyInfo(m);
    };
}

void BuildModule19CountdownScene() {
    Prepare({});
    features::Module19CountdownView* view = features::Module19CountdownView::Instance();
    view->SetValues(95, 3, 3);
    view->Show();
}

constexpr const char* kModule21Products = R"({"1": {"pay": "6", "shown": "60", "number": "1"},
    "2": {"pay": "30", "shown": "300", "number": "2"}, "3": {"pay": "648", "shown": "6480", "number": "3"},
    "4": {"pay": "98", "shown": "980", "number": "4"}})";

void BuildModule21PayScene() {
    Prepare({});
    framework::ConfigTables::Instance().SetTableForTests(n::kModule21ProductTableB,
                                                         framework::Json::Deserialize(kModule21Products));
    framework::ConfigTables::Instance().SetTableForTests(n::kModule21ProductTableA,
                                                         framework::Json::Deserialize(kModule21Products));
    Open(n::kModule21PayWindowName);
}

void BuildModule21Scene() {
    Prepare({});
    Open(n::kModule21WindowName);
    FeatureSceneTicker::reply = [] {
        auto state = std::make_shared<net::Msg0862>();
        state->modelId = 600000001;
        state->stats = {1200, 340, 210, 95, 80, 60, 45};
        framework::Send(features::Module21Notes::Got0862, state);
    };
}

// A Module21 item in the item tip window: base stats, attributes, bonuses,
// a linked item and a price.
void BuildModule21ItemTipScene() {
    Prepare({});
    framework::ConfigTables::Instance().SetTableForTests(
        ui::ItemUtil::kItemTable,
        framework::Json::Deserialize(R"({"1000013": {"name": "玄铁戒", "quality": 4, "statA": 120, "statC": 35,
                                                     "statE": 18},
                                         "1000020": {"name": "青玉佩", "quality": 3, "statB": 40}})"));
    features::ItemTipWindow::RegisterType();
    auto* tip = dynamic_cast<features::ItemTipWindow*>(
        ui::ComponentRegistry::Instance().Get(features::ItemTipWindow::kRegistryName, true));
    if (!tip) return;
    tip->Open(0);
    auto item = std::make_shared<framework::GeneralItemData>();
    item->Fill("1000013");
    item->itemName = "玄铁戒";
    item->quality = 4;
    item->Container = 7;
    item->level = 45;
    item->price = 300;
    item->attributeList = {{0, 0, 0, 0, 28, 40, 10}, {2, 0, 0, 0, 12, 20, 5}};
    item->attributeLists.first = {{1, 0, 0, 2, 15, 0, 0}, {3, 0, 0, 3, 8, 0, 0}, {4, 0, 0, 4, 6, 0, 0}};
    item->extraListA = {{1000020, 0}};
    tip->Show(item, std::make_shared<features::PendingItemOpen>());
}

// Module65's points shop with 950 points and the stock of its first tab.
constexpr const char* kModule65ShopTable = R"({"points_items": ["200001", "200002", "200003"], "points_value": "3",
    "points": {"200001": {"kind": "4", "points": "100", "count": "1", "remaining": "5"},
               "200002": {"kind": "4", "points": "250", "count": "2", "remaining": "0"},
               "200003": {"kind": "5", "exchange": [["200004", "3"]], "count": "1", "remaining": "2"}}})";

void BuildModule65ShopScene() {
    Prepare({"item"});
    framework::ConfigTables::Instance().SetTableForTests(n::kModule65ShopWindowName,
                                                         framework::Json::Deserialize(kModule65ShopTable));
    Open(n::kModule65ShopWindowName);
    FeatureSceneTicker::reply = [] {
        // The tab first (the shop loads it half a second after its build), then its points.
        if (auto* shop = features::Module65ShopWindow::Instance()) shop->LoadTab(n::kModule65ShopDefaultTab);
        auto row = [](int32_t id, int32_t left) {
            auto m = std::make_shared<net::Msg1042>();
            m->first = id;
            m->second = left;
            return engine::Value(m);
        };
        features::Module65KeyTable body{{features::Module65Keys::Alpha, 3},
                                        {features::Module65Keys::Epsilon, 950},
                                        {features::Module65Keys::Items, std::vector<engine::Value>{row(200001, 4)}}};
        framework::AppFacade::Instance().SendNotification(features::Module65Notes::ShopPointsArrived,
                                                          engine::Value(body));
    };
}

// Module65's ranking with its first page and a running countdown.
void BuildModule65RankScene() {
    Prepare({});
    Open(n::kModule65RankWindowName);
    FeatureSceneTicker::reply = [] {
        std::vector<engine::Value> rows{features::Module65RankRecord{1, "云天行", 980},
                                        features::Module65RankRecord{2, "雪见", 870},
                                        features::Module65RankRecord{3, "龙葵", 655}};
        features::Module65KeyTable body{{features::Module65Keys::RankRows, rows},
                                        {features::Module65Keys::RankSeconds, 65}};
        framework::AppFacade::Instance().SendNotification(features::Module65Notes::RankPageArrived,
                                                          engine::Value(body));
    };
}

// Module69's ranking panel and countdown label on its map, with two rows.
void BuildModule69Scene() {
    Prepare({});
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->MapId = features::Module69Data::kMapId;
    features::Module65StateOf(*own).Id = 900;
    framework::DataManager::Instance().LocalPlayer = own;
    FeatureSceneTicker::reply = [] {
        features::Module69RankPanel* panel = features::Module69RankPanel::Instance();
        panel->SetValues(framework::TextTable::GetText(n::kModule69TextRankTitle), "3", "9");
        std::vector<features::InfoEntry> rows(2);
        rows[0].firstNumber = 1;
        rows[0].name = "云天行";
        rows[0].scoreText = "120";
        rows[1].firstNumber = 2;
        rows[1].name = "风无痕";
        rows[1].scoreText = "80";
        rows[1].colours[0] = rows[1].colours[1] = rows[1].colours[2] = engine::Color(1, 0, 0, 1);
        panel->SetEntries(std::move(rows));
        features::Module69CountdownLabel::Instance()->SetMapText(
            framework::TextTable::GetText(n::kModule69TextCountdown) + "01:15");
    };
}

// Module69's puzzle, finished: the pieces home, the point and the go button.
void BuildModule69PuzzleScene() {
    Prepare({});
    features::RegisterModule69();
    features::Module69PuzzleWindow::Open(features::Module65Body{{features::Module65Keys::Gamma, int32_t(3)},
                                                                {features::Module65Keys::Iota, int32_t(6)},
                                                                {features::Module65Keys::Eta, int32_t(2)},
                                                                {features::Module65Keys::Kappa, int32_t(120)},
                                                                {features::Module65Keys::Lambda, int32_t(88)}});
}

// Module65's choice window in the choosing state with the second option.
void BuildModule65ChoiceScene() {
    Prepare({});
    Open(n::kModule65ChoiceWindowName);
    FeatureSceneTicker::reply = [] {
        features::Module65KeyTable body{{features::Module65Keys::Eta, 0}, {features::Module65Keys::Theta, 1}};
        framework::AppFacade::Instance().SendNotification(features::Module65Notes::ChoiceStateChanged,
                                                          engine::Value(body));
    };
}

// Module65's upgrade window with two entries, the first at level 3.
constexpr const char* kModule65UpgradeTable = R"({"Module65UpgradeKeys.IdList": ["7", "8"],
    "7": {"Module65UpgradeKeys.Name": "战旗", "4": {"Module65UpgradeKeys.CostPair": [1, 500],
          "Module65UpgradeKeys.PointsCost": 20, "Module65UpgradeKeys.LevelRequired": 2,
          "Module65UpgradeKeys.LevelText": "攻击+40"}},
    "8": {"Module65UpgradeKeys.Name": "号角", "1": {"Module65UpgradeKeys.CostPair": [-1, 0],
          "Module65UpgradeKeys.PointsCost": 5, "Module65UpgradeKeys.LevelRequired": 1,
          "Module65UpgradeKeys.LevelText": "防御+5"}}})";

void BuildModule65UpgradeScene() {
    Prepare({});
    framework::ConfigTables::Instance().SetTableForTests(n::kModule65UpgradeTable,
                                                         framework::Json::Deserialize(kModule65UpgradeTable));
    framework::ConfigTables::Instance().SetTableForTests(n::kModule65WindowName,
                                                         framework::Json::Deserialize(R"({"upgrade_max_level": "5"})"));
    features::Module65UpgradeWindow::Instance()->ShowWindow();
    FeatureSceneTicker::reply = [] {
        std::vector<engine::Value> levels{std::pair<int32_t, int32_t>(7, 3)};
        features::Module65KeyTable body{{features::Module65Keys::Items, levels}};
        framework::AppFacade::Instance().SendNotification(features::Module65Notes::SharedListArrived,
                                                          engine::Value(body));
    };
}

// Module65's filtered list with three entries (the second of kind 2), its
// popup list, record list, post, exchange and settings windows.
std::vector<features::Module65State> Module65SceneRows() {
    std::vector<features::Module65State> rows;
    const char* names[] = {"云天行", "雪见", "龙葵"};
    for (int32_t i = 0; i < 3; ++i) {
        features::Module65State s;
        s.Id = 100 + i;
        s.Name = names[i];
        s.Number = 5 + i;
        s.Points = 900 - 100 * i;
        s.Rank = i + 1;
        s.RowValue2 = i == 1 ? 2 : 0;
        rows.push_back(s);
    }
    return rows;
}

void SendModule65ScenePage() {
    features::Module65Body body{{features::Module65Keys::Page, int32_t{1}},
                                {features::Module65Keys::PageCount, int32_t{1}}};
    body[features::Module65Keys::Items] = Module65SceneRows();
    framework::AppFacade::Instance().SendNotification(features::Module65Notes::RankListArrived, engine::Value(body));
}

void BuildModule65ListScene() {
    Prepare({});
    Open(n::kModule65EntryWindowName);
    FeatureSceneTicker::reply = SendModule65ScenePage;
}

void BuildModule65PopupListScene() {
    Prepare({});
    features::Module65PopupListWindow::Instance()->ShowWindow();
    FeatureSceneTicker::reply = [] {
        features::Module65Body body{{features::Module65Keys::Page, int32_t{1}},
                                    {features::Module65Keys::PageCount, int32_t{1}}};
        body[features::Module65Keys::Items] = Module65SceneRows();
        features::Module65ShowRankList(engine::Value(body));
    };
}

void BuildModule65PostScene() {
    Prepare({});
    Open(n::kModule65TextInputWindowName);
}

void BuildModule65ExchangeScene() {
    Prepare({});
    features::Module65Data::RemainingA = 900;
    features::Module65Data::TotalA = 1000;
    features::Module65Data::RemainingB = 4;
    features::Module65Data::TotalB = 5;
    Open(n::kModule65ExchangeWindowName);
}

void BuildModule65SettingsScene() {
    Prepare({});
    features::Module65Data::OptionValue = 2000;
    Open(n::kModule65OptionWindowName);
}

void BuildModule65RecordScene() {
    Prepare({});
    Open(n::kModule65PickViewName);
    FeatureSceneTicker::reply = [] {
        auto page = std::make_shared<net::Msg0637>();
        page->page = 1;
        page->pageCount = 1;
        const struct {
            int32_t number;
            int64_t id;
            const char* name;
            int32_t level, value;
        } rows[] = {{1, 42, "青龙", 3, 9}, {2, 43, "白虎", 4, 8}};
        for (const auto& r : rows) {
            auto row = std::make_unique<net::Msg1038>();
            row->number = r.number;
            row->id = r.id;
            row->name = r.name;
            row->level = r.level;
            row->rowValue = r.value;
            page->rows.push_back(std::move(row));
        }
        framework::AppFacade::Instance().SendNotification(features::Module65Notes::RowMessageArrived,
                                                          engine::Value(std::shared_ptr<const net::Msg0637>(page)));
    };
}

// Module71's window with its info and the rank board with three lines.
void BuildModule71Scene() {
    engine::Application::SetPersistentDataPath(DevSampleFolder().string());
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    Prepare({});
    FeatureSceneTicker::tickLoader = true;
    Open(n::kModule71WindowName);
    FeatureSceneTicker::reply = [] {
        auto info = std::make_shared<net::Msg0716>();
        info->infoText1 = "今日剩余3次";
        info->infoText2 = "排名：5";
        info->toggleState = 2;
        framework::Send(framework::AppFacade::Instance(), features::Module71Note::InfoReceived,
                        std::shared_ptr<const net::Msg0716>(info));
    };
}

// Module22's portrait and name window.
void BuildModule22NameScene() {
    Prepare({});
    Open(n::kModule22WindowAName);
}

// The model viewer with seven entries (six cells), a featured item and the
// action on; the class model and its backdrop load from the development data.
void BuildModelViewerScene() {
    engine::Application::SetPersistentDataPath(DevSampleFolder().string());
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    auto player = std::make_shared<framework::LocalPlayerData>();
    player->Field6 = 1;
    framework::DataManager::Instance().LocalPlayer = player;
    Prepare({"item"});
    FeatureSceneTicker::tickLoader = true;
    Open(n::kModelViewerWindowName);
    FeatureSceneTicker::reply = [] {
        features::ModelViewerEntries list;
        for (int32_t i = 0; i < 7; ++i) list.push_back({i, 200001 + i, i + 1, 0});
        features::BodyTable table;
        table[n::kModelViewerRecordKey] = features::ModelViewerEntry{9, 200001, 0, 0};
        table[n::kModelViewerFlagKey] = int32_t(1);
        table[n::kModelViewerEntriesKey] = std::move(list);
        framework::Send(features::ModelViewerNote::StateReceived, std::move(table));
    };
}

// The shop with two entries of its first kind (one limited, one unlimited).
void BuildModule20Scene() {
    Prepare({"item"});
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->Wallet->Second = 120;
    own->Wallet->Third = 3456;
    framework::DataManager::Instance().LocalPlayer = own;
    Open(n::kModule20WindowName);
    FeatureSceneTicker::reply = [] {
        auto data = std::make_shared<features::Module20ListData>();
        auto a = std::make_shared<features::Module20Record>();
        a->kind = 1, a->index = 1, a->itemId = 200001, a->currency = 3, a->price = 20;
        auto b = std::make_shared<features::Module20Record>();
        b->kind = 1, b->index = 3, b->itemId = 200002, b->currency = 3, b->value5 = 80, b->price = 50;
        b->limitKind = 1, b->remaining = 10, b->limitTotal = 10, b->values = {1002, 1009, 1007};
        data->lists[1] = {a, b};
        framework::Send(features::Module20Note::ListReceived, data);
    };
}

// The combine window with five candidates of one quality placed.
void BuildModule20CombineScene() {
    Prepare({"item"});
    Open(n::kModule20CombineWindowName);
    FeatureSceneTicker::reply = [] {
        auto* window = dynamic_cast<features::Module20CombineWindow*>(
            ui::ComponentRegistry::Instance().Get(n::kModule20CombineWindowName, false));
        if (!window) return;
        window->candidates.clear();
        const int32_t ids[7] = {200002, 200005, 200008, 200011, 200014, 200001, 200004};
        for (int32_t i = 0; i < 7; ++i) {
            auto item = ui::ItemUtil::BuildItemData(std::to_string(ids[i]));
            if (!item) continue;
            item->Index = 10 + i;
            item->quality = i < 5 ? 2 : 1;
            window->candidates[item->Index] = item;
        }
        window->AutoFill();
    };
}

// Module19's window on its third page.
void BuildModule19Scene() {
    Prepare({"item"});
    Open(n::kModule19WindowName);
    FeatureSceneTicker::reply = [] {
        if (features::Module19Window::instance)
            features::Module19Window::instance->ShowPage(features::Module19Entry{
                2, 4500, "60级", framework::Json::Deserialize(R"(["200001", "200002", "200003"])")});
    };
}

constexpr const char* kModule12SceneTable = R"({
    "groups": [[101, 102], [201, 202, 205]], "unlocked": {"0": [101]}, "maxLevel": 100, "costItem": 200003,
    "1": {"name": "青龙", "rule": 1, "levels": {"3": {"stats": {"hp": 100, "attack": 10, "defense": 20, "hit": 5,
          "dodge": 5, "crit": 3, "tough": 4}}, "4": {"stats": {"hp": 120, "attack": 12, "defense": 20, "hit": 6,
          "dodge": 5, "crit": 3, "tough": 5}}}},
    "2": {"name": "白虎", "rule": 1, "levels": {}},
    "costs": {"x1": {"3": {"item": 3, "currency": 500}}}})";
constexpr const char* kModule12SceneRules = R"({"1": {"keys": ["attack", "crit"], "template": "攻击{0} 暴击{1}",
    "0": {"attack": "+10", "crit": "1"}, "1": {"attack": "+20", "crit": "2"}}})";

// Module12's window on its entry 101 (star 1, level 3).
void BuildModule12Scene() {
    Prepare({"item"});
    framework::ConfigTables::Instance().SetTableForTests(n::kModule12Table,
                                                         framework::Json::Deserialize(kModule12SceneTable));
    framework::ConfigTables::Instance().SetTableForTests(n::kModule12RuleTable,
                                                         framework::Json::Deserialize(kModule12SceneRules));
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->ScoreCoefficientA = 1.5;
    own->ScoreCoefficientB = 2.0;
    framework::DataManager::Instance().LocalPlayer = own;
    features::Module12Window::preselectedId = 101;
    Open(n::kModule12WindowName);
    FeatureSceneTicker::reply = [] {
        auto m = std::make_shared<net::Msg0985>();
        m->ids = {205, 101};
        m->levels = {100, 3};
        m->progress = {0, 400};
        m->options = {0, 0};
        m->extras = {0, 0};
        if (features::Module12Window::instance) features::Module12Window::instance->OnListReceived(m);
    };
}
// Module08's ranking list with three rows, the own one green.
void BuildModule08Scene() {
    Prepare({n::kModule08ConfigTable});
    auto player = std::make_shared<framework::LocalPlayerData>();
    player->ExtraText = "云天行";
    framework::DataManager::Instance().LocalPlayer = player;
    Open(n::kModule08ListWindowName);
    FeatureSceneTicker::reply = [] {
        features::Module08ListTable table;
        table[n::kModule08ListKey] = {{1, "云天行", 900, 12}, {2, "雪见", 850, 9}, {3, "龙葵", 720, 4}};
        framework::Send(features::Module08Note::ListData, table);
    };
}

// Module09's window with three positions, two of them holding items.
void BuildModule09Scene() {
    Prepare({"item"});
    Open(n::kModule09WindowName);
    FeatureSceneTicker::reply = [] {
        auto list = std::make_shared<net::Msg0755>();
        list->slotCount = 3;
        list->used = 2;
        list->total = 9;
        for (auto [index, id, amount] : {std::tuple{0, 200001, 2}, std::tuple{2, 200002, 5}}) {
            auto& e = list->entries.emplace_back(std::make_unique<net::Msg1014>());
            e->index = index;
            e->itemId = id;
            e->amount = amount;
        }
        framework::Send(features::Module09Note::ListReceived, std::shared_ptr<const net::Msg0755>(list));
    };
}

// Module22's main window on its first tab with the own group's record.
void BuildModule22Scene() {
    Prepare({});
    Open(n::kModule22MainWindowName);
    FeatureSceneTicker::reply = [] {
        auto r = std::make_shared<net::Msg0794>();
        r->recordId = 5;
        r->periodStart = 1700000000;
        r->periodEnd = 1700600000;
        r->remainingSeconds = 3600;
        r->portrait = 1;
        r->name = "雷霆";
        r->number = 7;
        r->slotCount = 2;
        const char* names[] = {"云天行", "雪见"};
        for (int i = 0; i < 2; ++i) {
            auto m = std::make_unique<net::Msg1059>();
            m->entityId = 11 + i;  // player id
            m->name = names[i];
            m->level = 30 + i;
            r->members.push_back(std::move(m));
        }
        framework::Send(features::Module22Note::Got0794, r);
    };
}

// Module10's window with two candidates, the first flagged.
void BuildModule10Scene() {
    Prepare({"item"});
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->Field6 = 1;
    framework::DataManager::Instance().LocalPlayer = own;
    features::Module10Data::Instance().SlotKey = 2;
    Open(n::kModule10WindowName);
    FeatureSceneTicker::reply = [] {
        net::Msg0895 list;
        list.itemIds = {200001, 200002};
        list.flags = {1, 0};
        features::Module10Data::Instance().OnList(list);
    };
}

}  // namespace

// Module13 at step 23 with node 2 claimed.
void BuildModule13Scene() {
    Prepare({n::kModule13Table, n::kModule12RuleTable, "item"});
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->Wallet->Third = 1000;
    own->ScoreCoefficientA = 1.5;
    own->ScoreCoefficientB = 2.0;
    framework::DataManager::Instance().LocalPlayer = own;
    Open(n::kModule13WindowName);
    FeatureSceneTicker::reply = [] {
        auto m = std::make_shared<net::Msg0922>();
        m->steps = 23;
        m->progress = 400;
        m->claimedRewards = {features::kModule13FirstRewardId + 1};
        m->nodeValues = {5, 20, 5, 5};
        framework::Send(features::Module13Note::InfoReceived, std::shared_ptr<const net::Msg0922>(m));
    };
}

// Module29's window on its information page: level 5, one other member.
void BuildModule29Scene() {
    Prepare({n::kModule29TableA, n::kModule29TableB, "item"});
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->EntityId = 900;
    own->Level = 12;
    own->ExtraText = "云天行";
    framework::DataManager::Instance().LocalPlayer = own;
    features::Module29State::IdSet = true;
    Open(n::kModule29WindowName);
    FeatureSceneTicker::reply = [] {
        auto m = std::make_shared<net::Msg0808>();
        m->level = 5;
        m->progress = 40;
        m->storedText = "口号";
        auto member = std::make_unique<net::Msg1130>();
        member->memberId = 901;
        member->name = "雪见";
        member->portraitKind = 2;
        member->level = 1001;
        member->badgeNumber = 7;
        m->members.push_back(std::move(member));
        framework::Send(features::Module29Note::Info, m);
    };
}

// Module29's level window on level 5 beside level 6.
void BuildModule29LevelScene() {
    Prepare({n::kModule29TableA});
    features::Module29LevelWindow::Instance()->Open(5);
}

// The entries of Module30's and Module31's scenes: entry 1 at level 15 and
// training level 3 (owned), entry 2 not owned, entry 3 locked.
std::vector<features::Module29EntryPtr> Module29Entries(bool trackA) {
    std::vector<features::Module29EntryPtr> list;
    const int32_t rows[3][4] = {{1, 15, 3, 1}, {2, 3, 0, 0}, {3, 0, 0, 2}};
    for (const auto& r : rows) {
        auto e = std::make_shared<features::Module29UpgradeEntry>();
        e->Id = r[0];
        e->LevelA = r[1];
        e->TierA = features::Module29UpgradeEntry::TierOf(r[1]);
        e->StageA = r[1] % 10;
        e->LevelB = r[2];
        e->StageB = r[2] % 10;
        e->State = r[3];
        e->GroupRank = 1;
        e->UsesTrackA = trackA;
        list.push_back(e);
    }
    return list;
}

void BuildModule30Scene() {
    Prepare({n::kModule29UpgradeTable, n::kModule29GroupTable, "item"});
    framework::DataManager::Instance().LocalPlayer = std::make_shared<framework::LocalPlayerData>();
    Open(n::kModule30WindowName);
    FeatureSceneTicker::reply = [] { framework::Send(features::Module30Note::EntryList, Module29Entries(false)); };
}

void BuildModule31Scene() {
    Prepare({n::kModule29UpgradeTable, n::kModule29GroupTable, "item"});
    framework::DataManager::Instance().LocalPlayer = std::make_shared<framework::LocalPlayerData>();
    Open(n::kModule31WindowName);
    FeatureSceneTicker::reply = [] { framework::Send(features::Module31Note::EntryList, Module29Entries(true)); };
}

// Module14's board window with board 1's first page.
void BuildModule14Scene() {
    Prepare({"item"});
    Open(n::kModule14BoardWindowName);
    FeatureSceneTicker::reply = [] {
        auto m = std::make_shared<net::Msg0918>();
        m->boardKind = 1;
        m->pageNumber = 1;
        m->pageCount = 3;
        const char* names[] = {"云天行", "雪见", "龙葵"};
        for (int32_t i = 0; i < 3; ++i) {
            auto& row = m->rows.emplace_back(std::make_unique<net::Msg1143>());
            row->first = i + 1;
            row->name = names[i];
            row->value = 123456 / (i + 1);
            row->fourth = 60 - i;
            row->fifth = 3 - i;
        }
        framework::Send(features::Module14Note::PageData, std::shared_ptr<const net::Msg0918>(m));
    };
}

// Module24's entry window of kind 1 with three entries and the first's
// progress detail, as Module25's replies would leave it.
void BuildModule24Scene() {
    Prepare({"item"});
    framework::ConfigTables::Instance().SetTableForTests(
        n::kModule24ConfigTable,
        framework::Json::Deserialize(R"({"listed":[200003],"1014":{"caption":"前往","hint":"已充值{0}{1}{2}元宝"}})"));
    Open(n::kModule24Kind1WindowName);
    FeatureSceneTicker::reply = [] {
        features::IModule24KindWindow* window = features::Module24KindWindows::Find(1);
        if (!window) return;
        net::Msg0749 entries;
        const std::pair<int32_t, const char*> rows[] = {{11, "累计充值"}, {12, "登录有礼"}, {13, "排行活动"}};
        for (auto [id, name] : rows) {
            auto e = std::make_unique<net::Msg1120>();
            e->entryId = id;
            e->name = name;
            e->windowKind = 1;
            e->badgeCount = id == 12 ? 1 : 0;
            entries.entries.push_back(std::move(e));
        }
        window->ShowEntries(entries);
        auto detail = std::make_shared<net::Msg1108>();
        auto task = std::make_unique<net::Msg1109>();
        task->title = "充值进度";
        for (auto [index, item] : {std::pair<int32_t, int32_t>{0, 200001}, {1, 200003}}) {
            auto r = std::make_unique<net::Msg1014>();
            r->index = index;
            r->itemId = item;
            r->amount = 2;
            task->rewards.push_back(std::move(r));
        }
        task->values = {100};
        task->total = 10;
        task->done = 3;
        detail->tasks.push_back(std::move(task));
        detail->progress = 350;
        detail->hintValue = 88;
        detail->entryId = 11;
        detail->typeCode = 1014;
        detail->description = "活动期间累计充值可领取奖励";
        detail->startTime = 1700000000;
        detail->endTime = 1700090061;
        detail->serverTime = 1700000000;
        detail->windowKind = 1;
        window->ShowDetail(detail);
    };
}

// Module26's panel on its settings page with the server's settings shown.
void BuildModule26Scene() {
    Prepare({});
    Open(n::kModule26PanelName);
    FeatureSceneTicker::reply = [] {
        auto d = std::make_shared<features::GameSettingsData>();
        d->Channel1On = d->Channel2On = d->AutoLowPreset = true;
        d->Channel1Level = 0.4f;
        d->Channel2Level = 0.8f;
        d->Option0 = d->Option9 = d->Option16 = true;
        features::GameSettings::Instance().SetData(d);
        framework::Send(features::GameSettingsNote::Loaded, d);
    };
}

// Module26's panel on its category page.
void BuildModule26CategoryScene() {
    Prepare({});
    // Six categories (two pages of icons); the first lists three entries.
    framework::ConfigTables::Instance().SetTableForTests(
        n::kGameSettingsTable,
        framework::Json::Deserialize(
            R"({"1":{"icon":"c1","entries":[{"name":"每日任务","target":"Module24Window","stars":3,"level":0},)"
            R"({"name":"野外首领","target":"Module27Window","stars":5,"level":0},)"
            R"({"name":"坐骑培养","target":"Module28Window","stars":2,"level":0}]},)"
            R"("2":{"icon":"c2","entries":[]},"3":{"icon":"c3","entries":[]},"4":{"icon":"c4","entries":[]},)"
            R"("5":{"icon":"c5","entries":[]},"6":{"icon":"c6","entries":[]}})"));
    features::Module26Panel::CurrentTab = 1;
    Open(n::kModule26PanelName);
}

// Module26's panel on its automatic-play page.
void BuildModule26AutoScene() {
    Prepare({});
    features::Module26Panel::CurrentTab = 3;
    Open(n::kModule26PanelName);
}

// Module27's rank window with a page of three entries and the info.
void BuildModule27Scene() {
    Prepare({});
    Open(n::kModule27WindowName);
    FeatureSceneTicker::reply = [] {
        auto info = std::make_shared<net::Msg0950>();
        info->serverTime = 1700000000;
        info->info = std::make_unique<net::Msg1146>();
        info->info->startTime = 1699900000;
        info->info->endTime = 1700300000;
        info->info->description = "rules";
        framework::Send(features::Module27Note::Info, info);
        auto page = std::make_shared<net::Msg0936>();
        page->pageCount = 3;
        page->page = 0;
        page->own = std::make_unique<net::Msg1148>();
        page->own->rank = 12;
        page->own->value = 340;
        const char* names[3] = {"云天行", "雪见", "龙葵"};
        for (int32_t i = 0; i < 3; ++i) {
            auto& e = page->entries.emplace_back(std::make_unique<net::Msg1148>());
            e->rank = i + 1;
            e->name = names[i];
            e->value = 900 - 100 * i;
        }
        framework::Send(features::Module27Note::Page, page);
    };
}

// Module33's main window on the second of three pages.
void BuildModule33Scene() {
    Prepare({n::kModule33ConfigTable});
    Open(n::kModule33WindowName);
    FeatureSceneTicker::reply = [] {
        auto s = std::make_shared<features::Module33Summary>();
        s->Id = 301;
        s->Player = std::make_shared<framework::PlayerData>();
        s->Player->EntityId = 9001;
        s->Player->ExtraText = "云天行";
        features::Module33StateOf(*s->Player).DisplayNumber = 12;
        const char* names[] = {"雪见", "龙葵", "紫萱"};
        for (int32_t i = 0; i < 3; ++i) {
            auto p = std::make_shared<framework::PlayerData>();
            p->EntityId = 9002 + i;
            p->ExtraText = names[i];
            features::Module33StateOf(*p).DisplayNumber = 20 + i;
            s->Players.push_back(p);
        }
        s->TotalA = 1200;
        s->TotalB = 800;
        s->SupportOpen = true;
        s->JoinOpen = true;
        s->Countdown = 90;
        s->PageIds = {301, 302, 303};
        features::Module33Data::Summary = s;
        features::Module33Data::SummaryTitleId = 3;
        framework::Send(features::Module33Note::SummaryChanged);
    };
}

// Module34's exchange window with two items on each side.
void BuildModule34Scene() {
    Prepare({"item"});
    features::Module34Data::PartnerName = "玩家乙";
    Open(n::kModule34WindowName);
    FeatureSceneTicker::reply = [] {
        auto item = [](const char* id, int32_t index, int32_t count) {
            features::ItemPtr i = ui::ItemUtil::GetItemData(id);
            if (i) {
                i->Index = index;
                i->count = count;
            }
            return i;
        };
        framework::Send(features::Module34Note::PartnerOfferA,
                        features::Module34Offer{item("200001", 0, 1), item("200003", 1, 5)});
        framework::Send(features::Module34Note::OwnOfferA, features::Module34Offer{item("200002", 4, 1)});
    };
}

// Module35 with an open draw.
void BuildModule35Scene() {
    Prepare({});
    Open(n::kModule35WindowName);
    FeatureSceneTicker::reply = [] {
        auto m = std::make_shared<net::Msg0695>();
        m->tileValues = {3, 7, 12, 21, 0, 5, 16, 9, 1, 20};
        m->tileCounters = {0, 1, 0, 1, 0, 0, 1, 0, 1, 0};
        m->counterA = 125;
        m->counterB = 40;
        m->firstCost = 50;
        m->drawsUsed = 3;
        m->secondCost = 20;
        m->thirdCost = 30;
        m->fourthCost = 10;
        framework::Send(features::Module35Note::StateUpdated, std::shared_ptr<const net::Msg0695>(m));
    };
}

// Module56's board: a board of every cell kind, the token on cell 6, two
// rewards waiting, no free draws and the refill an hour away.
void BuildModule56Scene() {
    Prepare({"item"});
    using D = features::Module56Data;
    D::ResetForTests();
    D::Phase = 2;
    D::SpinResult = 1;
    D::DrawKey = 6;
    D::LapLimit = 3;
    D::RefillSeconds = 3599;
    D::RefillAmount = 5;
    D::CostStepSeconds = 600;
    D::CostPerStep = 10;
    D::RefillChanged = true;
    const int32_t kinds[] = {1, 2, 8, 1, 4, 2, 6, 1, 7, 5, 2, 1, 9, 8, 1, 2};
    for (int32_t i = 0; i < features::Module56BoardView::kCells; ++i) {
        auto r = std::make_shared<features::Module56RewardRecord>();
        r->Kind = kinds[i % 16];
        r->Value = r->Kind == 4 || r->Kind == 5 ? 2 + i % 2 : 1;
        r->Extra = r->Kind == 9 ? 6 : 0;
        if (r->Kind == 8) r->Item = std::make_shared<features::ItemGroupEntry>(12, 0, "200004", 1, 0);
        D::RecordsA.push_back(r);
    }
    D::Rewards.emplace();
    for (const char* id : {"200003", "200007"})
        if (auto item =
                features::ItemCatalog::Instance().WrapItem(std::make_shared<features::ItemGroupEntry>(12, 0, id, 2, 0)))
            D::Rewards->push_back(item);
    FeatureSceneTicker::tickLoader = true;
    Open(n::kModule56WindowName);
}

// Modules 38, 39, 41 and 42 with development data: the lists their
// replies would give arrive on frame 3.
void OwnLevel(int32_t level) {
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->Level = level;
    framework::DataManager::Instance().LocalPlayer = own;
}

// Modules 64, 66 and 67: a worn item with two rows in force and one rolled
// set, the three cards with a count, and the list of two rows, all arriving
// on frame 3 as their replies would.
void BuildModule64Scene() {
    Prepare({});
    features::Module62Data::Table = std::make_shared<framework::JsonValue>(framework::Json::Deserialize(
        R"({"module64": {"minLevel": 3, "progressMax": 100, "cost2": {"id": "200100", "count": 2}}})"));
    framework::ConfigTables::Instance().SetTableForTests("item",
                                                         framework::Json::Deserialize(R"({"300101": {"type": 3}})"));
    auto item = std::make_shared<framework::GeneralItemData>();
    item->IdText = "300101";
    item->quality = 5;
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->ItemsA[3] = item;
    framework::DataManager::Instance().LocalPlayer = own;
    Open(n::kModule64WindowName);
    FeatureSceneTicker::reply = [] {
        features::Module64ItemInfoBody info{300101, 0, 40, {{{5, 0, 120, 4, 0}, {6, 2, 30, 2, 0}}}};
        framework::Send(features::Module64Note::ItemInfo, info);
        features::Module64RerollResultBody rolled;
        rolled.itemId = 300101;
        rolled.progress = 50;
        rolled.rows = {{{0, 1, 90, 3, 0}, {0, 3, 15, 5, 0}}};
        framework::Send(features::Module64Note::RerollResult, rolled);
    };
}

// The hub's stage map on its second chapter: five nodes played, the sixth
// highlighted, two chests claimable.
void BuildHubStageMapScene() {
    Prepare({"item", n::kHubStageConfigTable});
    Open(n::kHubStageMapWindowName);
    FeatureSceneTicker::reply = [] {
        auto* window = dynamic_cast<features::StageMapWindow*>(
            ui::ComponentRegistry::Instance().Get(n::kHubStageMapWindowName, false));
        if (!window) return;
        net::Msg0396 chapter;
        chapter.page = 2;
        const int32_t stars[8] = {3, 2, 1, 3, 2, 0, 0, 0};
        for (int32_t i = 0; i < 8; ++i) {
            auto record = std::make_unique<net::Msg1077>();
            record->stars = stars[i];
            record->openFlag = i < 6 ? 1 : 0;
            record->marked = i < 5 ? 1 : 0;
            chapter.entries.push_back(std::move(record));
        }
        window->ShowPage(&chapter);
        net::Msg0551 rewards;
        rewards.starTotal = 20;
        rewards.claimed = {16};
        window->ShowRewards(&rewards);
    };
}

// The hub's target list with three targets, the first one done.
void BuildHubTargetListScene() {
    Prepare({"monster"});
    auto list = std::make_shared<net::Msg0628>();
    const int32_t rows[3][4] = {{1, 4001, 5, 5}, {2, 4002, 1, 3}, {3, 4003, 0, 10}};
    for (const auto& r : rows) {
        auto& record = list->targets.emplace_back(std::make_unique<net::Msg1107>());
        record->recordId = r[0];
        record->targetId = r[1];
        record->current = r[2];
        record->required = r[3];
    }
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
    features::Module14Data::Lists[1] = {{1, "甲", "30", 10, 20}, {2, "乙", "12", -1, 0}, {3, "丙", "7", 5, 5}};
    features::Module14Data::ValueA = 42;
    features::Module14Data::Countdown = 3725;
    features::AddMapRankPanel(ui::UIRoots::UIRoot())->transform()->SetLocalPosition(engine::Vector3(-120, 150, 0));
}

// Two instance entry cells: one with its action button and strip, one
// selected with its badge.
void BuildHubInstanceEntryScene() {
    Prepare({});
    const char* rows[2] = {R"({"id":"20201","title":"幽谷","raised":"0","remaining":0,"rewards":[]})",
                           R"({"id":"20202","title":"寒潭","remaining":2,"title_0":"寒潭·一"})"};
    for (int32_t i = 0; i < 2; ++i) {
        auto cell =
            ui::UIFactory::AddChildComponent<features::InstanceEntryCell>(ui::UIRoots::UIRoot(), 0, 120 - 170 * i, 0);
        cell->width = features::InstanceEntryCell::kWidth;
        cell->height = features::InstanceEntryCell::kHeight;
        cell->BuildObjects();
        cell->SetRow(engine::Value(std::make_shared<framework::JsonValue>(framework::Json::Deserialize(rows[i]))));
        // The entry pictures are not among the development files.
        cell->picture->gameObject()->SetActive(false);
        if (i == 1) {
            cell->SetSelected(true, 0);
            cell->ShowBadge(true);
        }
    }
}

void BuildModule66Scene() {
    Prepare({});
    Open(n::kModule66WindowName);
    FeatureSceneTicker::reply = [] { framework::Send(features::Module66Note::CountArrived, 4); };
}

// The guide's item detail panel over a held piece of equipment, with its
// close button, under the panel root.
void BuildEntryDetailPanelScene() {
    Prepare({"item"});
    if (!ui::GameObjectUtil::FindCached5())
        if (engine::GameObject* root = ui::UIRoots::UIRoot())
            ui::UIFactory::AddChildAt(root, 0, 0, 0)->SetName(ui::GameObjectUtil::kFixedNames[5]);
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
        return {features::HubNote::Command10400915.Name()};
    }
    void HandleNotification(framework::INotification&) override {
        engine::Debug::Log("hub map scene: the player is ready, the run's state arrives");
        net::Msg0228 state;
        state.remainingSeconds = 125;
        state.totalSeconds = 150;
        state.stage = 2;
        state.wave = 3;
        state.waves = 10;
        state.elapsed = 12;
        for (auto [target, done, required] : std::vector<std::array<int32_t, 3>>{{4001, 2, 5}, {4002, 0, 1}}) {
            auto goal = std::make_unique<net::Msg1050>();
            goal->itemId = target;
            goal->count = done;
            goal->total = required;
            state.entries.push_back(std::move(goal));
        }
        auto packet = std::make_shared<framework::NetPacket>();
        framework::NetPacket::HeaderBytes header{};
        for (int i = 0; i < 4; ++i) header[size_t(i)] = uint8_t(uint32_t(net::Msg0228::kMessageId) >> (8 * i));
        packet->SetHeader(header);
        packet->SetPayload(framework::MessageEncoder::Serialize(state));
        framework::MessageHub::Broadcast(net::Msg0228::kMessageId, engine::Value(framework::PacketPtr(packet)));
    }
};

// Notes the moments of the HubMap scene's run in the log, once each.
class HubMapSceneLog : public engine::MonoBehaviour {
protected:
    void Update() override {
        features::StartCountdownOverlay* overlay = features::StartCountdownOverlay::Instance();
        if (!counting_ && overlay && overlay->digit) {
            counting_ = true;
            engine::Debug::Log("hub map scene: the start overlay counts down over the stage card");
        }
        if (counting_ && !ringShown_ && !overlay && features::CountdownWidget::Instance()) {
            ringShown_ = true;
            engine::Debug::Log("hub map scene: the overlay has ended, the countdown ring stands");
        }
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
    engine::Application::SetPersistentDataPath(DevSampleFolder().string());
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    Prepare({n::kHubCountdownTable, n::kHubMapTable, n::kHubTargetTable});
    FeatureSceneTicker::tickLoader = true;
    FeatureSceneTicker::tickSeconds = true;
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->MapId = 20210;
    framework::DataManager::Instance().LocalPlayer = own;
    engine::GameObject* root = ui::UIRoots::UIRoot();
    if (!root) return;
    // The ring stands below the screen's top-right corner.
    ui::HudScreenAnchors::TopRightAnchor = ui::UIFactory::AddChildAt(root, 568, 320, 0);
    // The hub's proxy is made with the session; here the scene's server stands in.
    if (!framework::RetrieveProxy<features::RequestHubProxy>())
        framework::AppFacade::Instance().RegisterProxy(std::make_shared<features::RequestHubProxy>());
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<HubMapRunServer>());
    static std::unique_ptr<features::Module82MapPanels> panels;
    panels = std::make_unique<features::Module82MapPanels>(root);
    panels->SetPosition(-330, 100, 0);
    panels->ShowForMap(own->MapId);
    panels->SetVisible(true);
    features::AddStartCountdownOverlay();
    engine::GameObject::Create("HubMapSceneLog")->AddComponent<HubMapSceneLog>();
}

// The request hub's goal panel with four goals and its countdown, and the
// hub's choice dialog counting down.
void BuildHubGoalPanelScene() {
    Prepare({"map"});
    auto m = std::make_shared<net::Msg0856>();
    for (int32_t i = 0; i < 4; ++i) {
        auto goal = std::make_unique<net::Msg1029>();
        goal->second = i + 1;
        m->goals.push_back(std::move(goal));
        auto count = std::make_unique<net::Msg1029>();
        count->second = 5 + i;
        m->counts.push_back(std::move(count));
    }
    m->countdown = 125;
    features::HubViewState::LastMsg0856 = m;
    auto panel = ui::UIFactory::AddChildComponent<features::HubGoalPanel>(ui::UIRoots::UIRoot(), 0, 0, 0);
    panel->BuildParts(ui::UIFactory::SharedAtlasOf(n::kHubGoalBackgroundSprite));
}

void BuildHubChoiceDialogScene() {
    Prepare({});
    if (features::HubChoiceDialog* dialog = features::HubChoiceDialog::Instance()) dialog->Show();
}

// The hub result window on a finished map of band 20100: three stars,
// four rewards, the counters at their final values.
features::RequestHubController* HubResultWindow() {
    Prepare({"item", n::kHubCountdownTable});
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->MapId = 20120;
    own->Level = 35;
    own->Field18 = 1200;
    framework::DataManager::Instance().LocalPlayer = own;
    auto* w = dynamic_cast<features::RequestHubController*>(
        ui::ComponentRegistry::Instance().Get(n::kHubControllerWindowName, true));
    if (!w) return nullptr;
    w->Open(0);
    w->BuildFrame(nullptr);
    return w;
}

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
    w->result = HubResultRecord();
    // The reveal at once: the stars and the page without the waits.
    features::StarRevealRoutine reveal;
    reveal.window = w;
    while (reveal.MoveNext()) {}
    w->FinishCounters();
}

// The card page after the player picked the second card and the rewards arrived.
void BuildHubResultCardsScene() {
    features::RequestHubController* w = HubResultWindow();
    if (!w) return;
    w->result = HubResultRecord();
    w->BuildCardPage();
    FeatureSceneTicker::reply = [] {
        auto* view = dynamic_cast<features::RequestHubController*>(
            ui::ComponentRegistry::Instance().Get(n::kHubControllerWindowName, false));
        if (!view || view->cards.size() < 2 || !view->cards[1]) return;
        for (auto& card : view->cards)
            if (card) card->BuildFace(nullptr);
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
    features::MapResultWindow::CurrentMapId = 22000;
    Open(n::kHubMapResultWindowName);
    FeatureSceneTicker::reply = [] {
        auto m = std::make_shared<net::Msg0383>();
        m->firstTotal = 1250;
        m->totals = std::make_unique<net::Msg1013>();
        m->totals->amountD = 360;
        m->thirdTotal = 75;
        for (int32_t i = 0; i < 7; ++i) {
            auto item = std::make_unique<net::Msg1014>();
            item->itemId = 200001 + i % 3;
            item->amount = i + 1;
            item->state = i % 2;
            m->items.push_back(std::move(item));
        }
        framework::Send(framework::AppFacade::Instance(), features::HubReplyNote::MapResultMsg0383,
                        std::shared_ptr<const net::Msg0383>(m));
    };
}

// Module86's ladder on its second of three tiers, counting down.
void BuildModule86Scene() {
    Prepare({"item"});
    features::Module86Table::ResetForTests();
    framework::ConfigTables::Instance().SetTableForTests(
        n::kModule86TableName,
        framework::Json::Deserialize(R"({"11": {"items": [{"id": 100301, "count": 2}], "pictures": []},
            "12": {"items": [{"id": 100301, "count": 1}, {"id": 100302, "count": 1}, {"id": 100303, "count": 1},
                             {"id": 100304, "count": 1}, {"id": 100301, "count": 3}], "pictures": []},
            "13": {"items": [{"id": 100302, "count": 9}], "pictures": []}})"));
    Open(n::kModule86WindowName);
    FeatureSceneTicker::reply = [] {
        framework::Send(features::Module86Note::State, features::Module86State{{11, 12, 13}, 65, 1, 1});
    };
}

// Module87's ring with twelve prizes and its clock; the state arrives on frame 3.
void BuildModule87Scene() {
    Prepare({"item"});
    Open(n::kModule87WindowName);
    FeatureSceneTicker::reply = [] {
        features::Module87Data& d = features::Module87Data::Instance();
        d.value1 = 1700000000;
        d.value2 = 1700086400;
        d.countdown = 3725;
        d.prizes.clear();
        for (int32_t i = 0; i < 12; ++i) d.prizes.push_back({i, 100301 + i % 4, i + 1, 0});
        d.bigNumber = 305;
        d.price = 20;
        d.cooldown = 90;
        framework::Send(features::Module87Note::StateChanged);
    };
}

// The twelve-slot draw with its prizes and the ticket in the bag; the list
// arrives on frame 3.
void BuildSlotDrawScene() {
    Prepare({"item"});
    features::ItemCatalog::ResetForTests();
    features::ItemCatalog::Instance().Init(40, features::ItemGroupList{std::make_shared<features::ItemGroupEntry>(
                                                   features::ItemCatalog::kBagContainer, 7, "100301", 3, 0)});
    features::ItemCatalog::Instance().ProcessQueue();
    Open(n::kSlotDrawWindowName);
    FeatureSceneTicker::reply = [] {
        features::ItemGroupList prizes;
        for (int32_t i = 0; i < 12; ++i)
            prizes.push_back(
                std::make_shared<features::ItemGroupEntry>(0, i, std::to_string(100301 + i % 4), i + 1, 0));
        framework::Send(framework::AppFacade::Instance(), features::item_names::Msg0429Reply,
                        features::BodyTable{{features::keys::First, int32_t{7}},
                                            {features::keys::SecondLess1, int32_t{5}},
                                            {features::keys::Entries, engine::Value(prizes)}});
    };
}

// The character showcase of a kind-1 character on a stage under the UI root:
// its parts load after half a second, the skip button sits in the corner.
void BuildCharacterShowcaseScene() {
    Prepare({});
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->Field5 = 1;
    framework::DataManager::Instance().LocalPlayer = own;
    auto stage = engine::GameObject::Create(n::kShowcaseStageName);
    stage->transform()->SetParent(ui::UIRoots::UIRoot()->transform(), false);
    stage->transform()->SetLocalPosition(engine::Vector3(0, -120, -200));
    stage->transform()->SetLocalScale(engine::Vector3(12000, 12000, 12000));
    stage->SetLayer(ui::UIRoots::UIRoot()->layer());
    // The skip button sits below the screen's top-right corner.
    ui::HudScreenAnchors::TopRightAnchor = ui::UIFactory::AddChildAt(ui::UIRoots::UIRoot(), 568, 320, 0);
    features::CharacterShowcase::StaticInit();
    ui::UIFactory::AddChildComponent<features::CharacterShowcase>(ui::UIRoots::UIRoot(), 0, 0, 0);
}

// Module90's event with its dates, text and number; the details arrive on frame 3.
void BuildModule90Scene() {
    Prepare({});
    Open(n::kModule90WindowName);
    FeatureSceneTicker::reply = [] {
        auto detail = std::make_shared<net::Msg1108>();
        detail->startTime = 1700000000;
        detail->endTime = 1700086400;
        detail->progress = 10;
        detail->description = "活动说明";
        auto task = std::make_unique<net::Msg1109>();
        task->values = {1, 25, 40};
        detail->tasks.push_back(std::move(task));
        framework::Send(features::Module90Note::InfoReady, detail);
    };
}

// Module70's bracket in its second stage: 27 entrants of two servers, the
// nine group winners through, the own side in group 4; the state arrives on
// frame 3.
void BuildModule70Scene() {
    Prepare({});
    Open(n::kModule70WindowName);
    FeatureSceneTicker::reply = [] {
        const char* names[] = {"云天行", "风无痕", "白露", "赤焰", "青云", "紫电", "寒霜", "流星", "落雪",
                               "惊雷",   "孤鸿",   "飞燕", "铁衣", "墨竹", "长风", "夜雨", "晨曦", "晚霞",
                               "苍松",   "碧水",   "秋月", "春雷", "冬青", "夏荷", "银河", "金戈", "玉衡"};
        auto state = std::make_shared<net::Msg0926>();
        state->stage = 2;
        state->stageValue = 5;
        state->phase = 1;
        state->countdown = 3725;
        state->ownEntrantId = 1013;
        state->ownServerId = 7;
        for (int32_t i = 0; i < 27; ++i) {
            auto e = std::make_unique<net::Msg1144>();
            e->id = 1000 + i;
            e->name = names[i];
            e->serverName = i % 2 ? "二服" : "七服";
            e->serverId = i % 2 ? 2 : 7;
            const bool winner = i % 3 == 1;
            e->results = {winner ? 2 : 1, 0, 0};
            state->entrants.push_back(std::move(e));
        }
        framework::Send(features::Module70Note::StateReceived, state);
    };
}

// The panel set with an item's full record (kind 10001): stars, extra
// stats, record entries and a set; the entry arrives on frame 3.
void BuildPanelSetScene() {
    Prepare({"item"});
    Open(n::kPanelSetWindowName);
    FeatureSceneTicker::reply = [] {
        net::Msg0236 record;
        record.itemId = 200001;
        record.enhanceLevel = 23;
        auto pair = std::make_unique<net::Msg1029>();
        pair->first = 200002;
        record.setListA.push_back(std::move(pair));
        record.extraStats = std::make_unique<net::Msg1114>();
        for (const auto& [stat, value] : std::vector<std::pair<int32_t, int32_t>>{{0, 35}, {2, 12}}) {
            auto row = std::make_unique<net::Msg1113>();
            row->statIndex = stat;
            row->value = value;
            record.extraStats->entries.push_back(std::move(row));
        }
        record.recordLists = std::make_unique<net::Msg1115>();
        record.recordLists->firstList = std::make_unique<net::Msg1114>();
        for (const auto& [stat, value] : std::vector<std::pair<int32_t, int32_t>>{{1, 5}, {3, 0}, {4, 7}}) {
            auto row = std::make_unique<net::Msg1113>();
            row->statIndex = stat;
            row->value = value;
            row->colourIndex = 2;
            record.recordLists->firstList->entries.push_back(std::move(row));
        }
        auto entry = std::make_shared<features::PanelSetEntry>();
        entry->kind = n::kPanelSetKindDetail;
        entry->payload = features::MessageBytes(record);
        framework::Send(features::PanelSetNote::ShowPanelEntry, features::PanelSetEntryPtr(entry));
    };
}

// Module74's window with its bundle from the development data; a state in
// its second group arrives on frame 3.
void BuildModule74Scene() {
    engine::Application::SetPersistentDataPath(DevSampleFolder().string());
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    Prepare({});
    FeatureSceneTicker::tickLoader = true;
    Open(n::kModule74WindowName);
    FeatureSceneTicker::reply = [] {
        auto m = std::make_shared<net::Msg0686>();
        m->group = 2;
        m->step = 5;
        m->litCount = 2;
        m->currentA = 1200, m->currentB = 300, m->currentC = 150, m->currentD = 80;
        m->currentE = 60, m->currentF = 40, m->currentG = 20;
        m->incrementA = 100, m->incrementB = 30, m->incrementC = 15, m->incrementD = 8;
        m->incrementE = 6, m->incrementF = 4, m->incrementG = 2;
        m->countNeeded = 10, m->countOwned = 4, m->cost = 1234, m->costOwned = 2000;
        framework::Send(features::Module74Note::InfoReceived, std::shared_ptr<const net::Msg0686>(m));
    };
}

void BuildModule67Scene() {
    Prepare({});
    features::Module66Data::InfoEntries.clear();
    for (const auto& [index, name, a, b] :
         std::vector<std::tuple<int32_t, std::string, int32_t, int32_t>>{{1, "云天行", 30, 4}, {2, "风无痕", 12, 1}}) {
        features::InfoEntry e;
        e.firstNumber = index;
        e.name = name;
        e.groupValue = a;
        e.thirdNumber = b;
        features::Module66Data::InfoEntries.push_back(e);
    }
    Open(n::kModule67WindowName);
}

// Module68's window with two log records; the activity and a ranking page
// arrive on frame 3.
void BuildModule68Scene() {
    Prepare({});
    using features::Module68Body;
    namespace k = features;
    features::Module68Data::Log.clear();
    features::Module68Data::AddLogEntry(Module68Body{{k::Module68Keys::FirstName, std::string("云天行")},
                                                     {k::Module68Keys::SecondName, std::string("风无痕")},
                                                     {k::Module68Keys::Outcome, int32_t(0)}});
    features::Module68Data::AddLogEntry(Module68Body{{k::Module68Keys::FirstName, std::string("雪见")},
                                                     {k::Module68Keys::SecondName, std::string("龙葵")},
                                                     {k::Module68Keys::Outcome, int32_t(1)}});
    features::Module68Window::Instance()->Show();
    FeatureSceneTicker::reply = [] {
        framework::Send(
            features::Module68Note::ActivityStateArrived,
            Module68Body{{k::Module68Keys::Active, int32_t(1)}, {k::Module68Keys::SecondsLeft, int32_t(3661)}});
        std::vector<engine::Value> rows{features::Module68RankEntry{1, 77, "云天行", "", 30, 4},
                                        features::Module68RankEntry{2, 78, "风无痕", "", 12, 1}};
        framework::Send(
            features::Module68Note::RankPageArrived,
            Module68Body{{k::Module68Keys::Page, int32_t(1)},
                         {k::Module68Keys::PageCount, int32_t(2)},
                         {k::Module68Keys::Rows, rows},
                         {k::Module68Keys::OwnRow, features::Module68RankEntry{2, 78, "风无痕", "", 12, 1}}});
    };
}

// Module72's window; three entries of its first tab arrive on frame 3.
void BuildModule72Scene() {
    Prepare({"item"});
    Open(n::kModule72WindowName);
    FeatureSceneTicker::reply = [] {
        std::vector<features::Module92Entry> list(3);
        for (int32_t i = 0; i < 3; ++i) {
            list[size_t(i)].ItemId = std::to_string(200001 + i);
            list[size_t(i)].Kind = 2 + i % 2;
            list[size_t(i)].Price = i == 1 ? 0 : 50 * (i + 1);
            list[size_t(i)].Limit = i == 2 ? 0 : 5;
            list[size_t(i)].Used = 3;
        }
        framework::Send(features::Module72Note::ListReceived, list);
    };
}

// Module73 with two look items and a worn one; the item list and the
// summary arrive on frame 3.
constexpr const char* kModule73SceneItems = R"({
    "1300101": {"name": "青衫", "quality": 3, "type": 2, "tag": "coat", "icon": 1001},
    "1300102": {"name": "白袍", "quality": 4, "type": 2, "tag": "robe", "icon": 1002},
    "1300201": {"name": "玉佩", "quality": 5, "type": 11, "tag": "jade", "icon": 1003}})";

std::shared_ptr<features::ItemGroupEntry> Module73SceneEntry(const std::string& id, int32_t state, int32_t value) {
    auto entry = std::make_shared<features::ItemGroupEntry>();
    entry->container = 3;
    entry->id = id;
    auto record = features::Module73Item::Make();
    record->state = state;
    record->value = value;
    record->groupId = 2;
    entry->details = std::make_shared<features::ItemListPair>();
    entry->details->extraRecord = record;
    features::Module73Controller::entryTable[id] = entry;
    return entry;
}

void BuildModule73Scene() {
    Prepare({n::kModule73WindowName});
    framework::ConfigTables::Instance().SetTableForTests(ui::ItemUtil::kItemTable,
                                                         framework::Json::Deserialize(kModule73SceneItems));
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->Kind = 1;
    own->Level = 30;
    framework::DataManager::Instance().LocalPlayer = own;
    features::Module73ItemsOf(*own).Value = 1280;
    features::Module73ItemsOf(*own).Items[features::kModule73OwnItemKey].Id = 1000001;
    Open(n::kModule73WindowName);
    FeatureSceneTicker::reply = [] {
        auto summary = std::make_shared<net::Msg0948>();
        summary->level = 3;
        summary->progress = 150;
        framework::Send(features::Module73Note::SummaryChanged, features::Module73Note::Summary(summary));
        auto body = std::make_shared<features::Module73ListBody>();
        body->group = 2;
        body->items = {engine::Value(Module73SceneEntry("1300101", 4, 0)),
                       engine::Value(Module73SceneEntry("1300102", 2, 45)),
                       engine::Value(Module73SceneEntry("1300201", 5, 0))};
        framework::Send(features::Module73Note::ItemListReceived, features::Module73Note::List(body));
    };
}

// Module99's window on its board: three tabs, the piece on slot 2; the
// tabs and the board state arrive on frame 3.
void BuildModule99Scene() {
    Prepare(
        {n::kModule99BoardTable, n::kModule99TabOrderTable, n::kModule99MilestoneTable, n::kModule99EntryTab, "item"});
    Open(n::kModule99WindowName);
    FeatureSceneTicker::reply = [] {
        features::Module99Data::tabNames = {n::kModule99BoardTab, n::kModule99EntryTab, n::kModule99ActivityTab};
        features::Module99Data::boardSlot = 2;
        features::Module99Data::boardPieceShown = 1;
        framework::Send(features::Module99Note::TabListChanged);
        framework::Send(features::Module99Note::BoardState);
    };
}

// Module100's window on its second stage (level 9); the stages arrive on
// frame 3.
void BuildModule100Scene() {
    Prepare({n::kModule100Table, "item"});
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->EntityId = 500;
    framework::DataManager::Instance().LocalPlayer = own;
    Open(n::kModule100WindowName);
    FeatureSceneTicker::reply = [] {
        features::Module100Data::SelectedStage = 2;
        features::Module100Data::Entries.clear();
        for (auto [stage, level] : {std::pair{1, 0}, std::pair{2, 9}}) {
            auto entry = std::make_shared<features::Module100Entry>();
            entry->Stage = stage;
            entry->Level = level;
            entry->Progress = 40;
            features::Module100Data::Entries.push_back(entry);
        }
        framework::Send(features::Module100Note::InfoUpdated);
    };
}

// Module98's window at level 4 (103) of ten, 320 of 500 towards the next;
// level 2's rewards wait to be claimed and the item list holds items of
// level 2; the status arrives on frame 3.
void BuildModule98Scene() {
    Prepare({n::kModule98Name, "item"});
    Open(n::kModule98Name);
    FeatureSceneTicker::reply = [] {
        auto record = std::make_shared<features::Module98Record>();
        record->level = 103;
        record->required = 500;
        record->current = 320;
        for (int32_t level = 100; level < 110; ++level) {
            features::Module98LevelRewards rewards;
            rewards.LevelId = level;
            rewards.RewardState = level < 101 ? 2 : level == 101 ? 1 : 0;
            rewards.Rewards = {{0, 1300102, level - 98, 0}, {1, 1300201, 1, 0}, {2, 1300102, 5, 0}, {3, 1300201, 2, 0}};
            record->levelRewards.push_back(std::move(rewards));
        }
        features::Module98State::current = record;
        framework::Send(features::Module98Note::Status);
        framework::Send(features::Module98Note::ItemList,
                        std::vector<features::Module98Item>{{1300102, 101}, {1300201, 101}});
    };
}

// Module95's choice window with the development items on its cards.
// Module93's skill window: nine skills of the own kind (two pages), two of
// them known, one on the bar.
void BuildModule93Scene() {
    Prepare({});
    framework::ConfigTables::Instance().SetTableForTests(features::names::kModule93Table,
                                                         framework::Json::Deserialize(R"({
        "kind0": {"skills": ["1001", "1002", "1003", "1004", "1005", "1006", "1007", "1008", "1009"]},
        "1001": {"name": "烈火", "format": "造成{0}点伤害，持续{1}秒",
                 "effect": {"2": {"value": 120, "count": 3}, "3": {"value": 150, "count": 3}}},
        "1002": {"name": "寒冰"}, "1003": {"name": "疾风"}, "1005": {"name": "护盾", "need_level": 30}})"));
    for (auto [id, level] : {std::pair{1001, 3}, std::pair{1002, 1}}) {
        features::Module93Skill skill;
        skill.Id = id;
        skill.Level = level;
        features::Module93Data::PutSkill(id, skill);
    }
    features::Module93Data::SetSlots(std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{0, 1002, 0, 0, 0}));
    Open(features::Module93Window::kRegistryName);
}

// Module96's invitation popup for a named inviter.
void BuildModule96InviteScene() {
    Prepare({});
    features::Module96State::InviterName = "云天行";
    ui::UIFactory::AddChildComponent<features::Module96InvitePopup>(ui::UIRoots::UIRoot(), 0, 0, 0);
}

// The phrase panel of map 21201 with three letters collected.
void BuildPhrasePanelScene() {
    Prepare({});
    // The scene stays on the phrase's map, so the panel stays up.
    struct OnThePhraseMap : features::IPhraseScene {
        int32_t CurrentMapId() override { return features::PhraseCollectPanel::kPhraseMap; }
    };
    static OnThePhraseMap onTheMap;
    engine::Service<features::IPhraseScene>::Install(&onTheMap);
    struct HudRoot : features::IHudRootPosition {
        float HudRootY() override { return 320; }
    };
    static HudRoot hudRoot;
    engine::Service<features::IHudRootPosition>::Install(&hudRoot);
    auto panel = ui::UIFactory::AddChildComponent<features::PhraseCollectPanel>(ui::UIRoots::UIRoot(), 0, 0, 0);
    panel->SetPhrase({1, 3, 6}, "春眠不觉晓|处处闻啼鸟");
}

void BuildModule95ChoiceScene() {
    Prepare({"item"});
    Open(n::kModule95ChoiceWindowName);
}

// Module95's status window with the activity running and a record of level
// 4 (the second title, twelve beside the middle icon) on frame 3.
void BuildModule95Scene() {
    engine::Application::SetPersistentDataPath(DevSampleFolder().string());
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    auto player = std::make_shared<framework::LocalPlayerData>();
    player->Field6 = 2;
    framework::DataManager::Instance().LocalPlayer = player;
    Prepare({"item", n::kModule95LevelTable});
    FeatureSceneTicker::tickLoader = true;
    features::Module96State::Active = true;
    Open(n::kModule95WindowName);
    FeatureSceneTicker::reply = [] {
        auto r = std::make_shared<net::Msg0706>();
        r->level = 4, r->title = 2, r->middleNumber = 12, r->itemId = 200012, r->partnerIcon = 3;
        r->value = 36.5, r->jumpCount = 3, r->text = "与伙伴同行", r->time = 1700000000;
        framework::Send(features::Module95StatusNote::Record, r);
    };
}

// Module95's gift window with its three offers.
void BuildModule95GiftScene() {
    Prepare({"item"});
    Open(n::kModule95GiftWindowName);
}

// Module97's party panel with two other members (one of them away, one
// with half its progress); the list arrives on frame 3.
void BuildModule97Scene() {
    Prepare({});
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->EntityId = 7;
    framework::DataManager::Instance().LocalPlayer = own;
    static std::unique_ptr<features::Module97Manager> panel;
    panel = std::make_unique<features::Module97Manager>(ui::UIRoots::UIRoot());
    panel->SetPosition(130 - 568, -60 + 320, 0);
    FeatureSceneTicker::reply = [] {
        std::vector<features::Module97Member> members(3);
        const std::tuple<int64_t, const char*, int32_t, int32_t> rows[] = {
            {30002, "云天行", 1234, 0}, {7, "自己", 50, 0}, {30003, "风无痕", 40, 3}};
        for (size_t i = 0; i < 3; ++i) {
            auto& [id, name, level, state] = rows[i];
            members[i].Id = id, members[i].Name = name, members[i].Level = level, members[i].State = state;
            members[i].PortraitKey = 1, members[i].IsLeader = i == 0;
        }
        framework::Send(features::Module97Note::MembersChanged, members);
        features::Module97Member progress;
        progress.Id = 30002, progress.Current = 1, progress.Maximum = 2;
        framework::Send(features::Module97Note::MemberProgress, progress);
    };
}

// The developer's debug window on its command panel (the developer
// setting on, as with --developer).
void BuildDebugScene() {
    Prepare({});
    scene::DeveloperSettings::Enabled = true;
    Open(n::kDebugWindowName);
}

// Module75's window on its first page: two players of list 1 (one of them
// away); the list notification comes once the page has built its list.
void SendModule75List1Changed() { framework::Send(features::Module75Note::List1Changed); }

void BuildModule75Scene() {
    Prepare({});
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->EntityId = 500;
    framework::DataManager::Instance().LocalPlayer = own;
    ui::GameGlobals::Switch23 = true;
    features::Module75State& state = features::Module75StateOf(*own);
    const std::tuple<int64_t, const char*, int32_t, int32_t, bool> players[] = {{11, "雪见", 45, 2, true},
                                                                                {12, "云天河", 1203, 3, false}};
    for (const auto& [id, name, level, icon, active] : players) {
        auto r = std::make_shared<framework::Module75Data>();
        r->Id = id, r->Name = name, r->Level = level, r->IconIndex = icon, r->Active = active, r->Value12 = 3;
        state.list1.push_back(r);
    }
    Open(n::kModule75WindowName);
    FeatureSceneTicker::reply = [] {
        framework::EventChannels::Get("main")->AddListener(10, 1,
                                                           framework::ChannelListener(&SendModule75List1Changed));
    };
}

// Modules 52 and 53 with development data: the kept form, the rows and a
// record arrive on frame 3.
void BuildModule52Scene() {
    Prepare({});
    Open(n::kModule52WindowName);
    FeatureSceneTicker::reply = [] {
        framework::Send(
            features::Module52Notes::FormArrived,
            features::Module52FormArrival{1, 3, "充值没有到账", "昨天充值后没有收到元宝。", "请耐心等待回复"});
    };
}

// The three development members of Module53's scenes, as the server's row
// list would bring them.
void SendModule53SampleRows() {
    std::vector<features::Module53Row> rows;
    const char* names[] = {"青云", "白露", "赤焰"};
    for (int32_t i = 0; i < 3; ++i) {
        auto r = std::make_shared<net::Msg1030>();
        r->rowId = 11 + i;
        r->templateId = 501 + i;
        r->name = names[i];
        r->score = 30 + 10 * i;
        rows.push_back(r);
    }
    features::Module53Data::TakeRows(rows);
    framework::Send(features::Module53Notes::RowsReceived, features::Module53Data::rows);
}

void BuildModule53Scene() {
    engine::Application::SetPersistentDataPath(DevSampleFolder().string());
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    Prepare({features::ConfigCache::kNames[1], features::ConfigCache::kNames[4]});
    FeatureSceneTicker::tickLoader = true;
    Open(n::kModule53WindowName);
    FeatureSceneTicker::reply = [] {
        SendModule53SampleRows();
        auto detail = std::make_shared<features::Module53Detail>();
        detail->id = 11;
        detail->name = "青云";
        framework::Send(features::Module53Notes::DetailReceived, detail);
    };
}

// Module53's upgrade page with the development level and kind tables: the
// rows arrive on frame 3 and select the upgrade tab; the member's detail (level
// 20, the third stage) follows ten ticks later, as the server's answer to the
// page's request would.
void SendModule53UpgradeDetail() {
    features::Module53ReplyA detail;
    detail.value1 = 20;
    detail.value2 = 150;
    detail.rowId = 12;
    detail.name = "白露";
    detail.rowField2 = 502;
    framework::Send(features::Module53Notes::Msg0108Received, detail);
}

void BuildModule53UpgradeScene() {
    engine::Application::SetPersistentDataPath(DevSampleFolder().string());
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    Prepare({features::ConfigCache::kNames[1], features::ConfigCache::kNames[4], "item"});
    FeatureSceneTicker::tickLoader = true;
    framework::DataManager::Instance().LocalPlayer = std::make_shared<framework::LocalPlayerData>();
    Open(n::kModule53WindowName);
    FeatureSceneTicker::reply = [] {
        SendModule53SampleRows();
        features::Module53Data::currentId = 12;
        if (auto* host = features::Module53PageHost::instance.get())
            if (host->tabBar) host->tabBar->SetSelectedIndex(1);
        framework::EventChannels::Get("main")->AddListener(10, 1,
                                                           framework::ChannelListener(&SendModule53UpgradeDetail));
    };
}

void BuildMailboxScene() {
    Prepare({"item"});
    ui::GameGlobals::WritingEnabled = true;
    Open(n::kModule81MailboxWindowName);
    FeatureSceneTicker::reply = [] {
        std::vector<features::Module81Mail> mails;
        const char* senders[] = {"青云", "白露", "赤焰", "玄武", "朱雀", "白虎"};
        for (int32_t i = 0; i < 6; ++i) {
            auto m = std::make_shared<net::Msg1026>();
            m->mailId = 100 + i;
            m->kind = i == 1 ? n::kModule81SystemKind : 0;
            m->time = 1767225600 - 3600 * i;
            m->readFlag = i >= 3 ? 1 : 0;
            m->sender = senders[i];
            m->title = std::string("来信") + std::to_string(i + 1);
            m->unclaimed = i == 0 ? 1 : 0;
            m->minutesLeft = 60 * 24 * (i + 1);
            mails.push_back(m);
        }
        features::Module81Data::SetMails(mails);
        framework::Send(features::Module81Note::ListChanged, 0);
    };
}

// Module83's travel window on map 1001: the picture at the minimap's size,
// its exit, the own character and another player; Module83Travel shows the
// world map tab with the prompt of its first region.
features::Module83Window* PrepareModule83Scene() {
    Prepare({"map"});
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->MapId = 1001;
    own->MapX = 600;
    own->MapY = 900;
    framework::DataManager::Instance().LocalPlayer = own;
    framework::SceneMath::MapIdText = "1001";
    Open(n::kModule83WindowName);
    return dynamic_cast<features::Module83Window*>(
        ui::ComponentRegistry::Instance().Get(n::kModule83WindowName, false));
}

void ShowModule83Picture(features::Module83Window* window) {
    if (!window || !window->listPanel || !window->listPanel->mapImage) return;
    window->listPanel->mapImage->SetSize(620, 440);
    window->listPanel->OnMapImageLoaded(nullptr);
    auto other = std::make_shared<framework::PlayerData>();
    other->EntityId = 88;
    other->MapX = 1024;
    other->MapY = 1024;
    other->ExtraText = "雪见";
    window->listPanel->AddPlayer(*other);
}

void BuildModule83Scene() {
    PrepareModule83Scene();
    FeatureSceneTicker::reply = [] {
        ShowModule83Picture(dynamic_cast<features::Module83Window*>(
            ui::ComponentRegistry::Instance().Get(n::kModule83WindowName, false)));
    };
}

void BuildModule83TravelScene() {
    PrepareModule83Scene();
    FeatureSceneTicker::reply = [] {
        auto* window = dynamic_cast<features::Module83Window*>(
            ui::ComponentRegistry::Instance().Get(n::kModule83WindowName, false));
        if (!window || !window->tabTwo || !window->secondPanel) return;
        if (window->tabOne) window->tabOne->SetOn(false);
        window->tabTwo->SetOn(true);
        window->OnTabClick(window->tabTwo->gameObject());
        window->secondPanel->OnInit();
        if (!window->secondPanel->buttons.empty())
            window->secondPanel->OnMapButtonClick(window->secondPanel->buttons[0]->gameObject());
    };
}

// The bag of the Module53 panel scenes: the items of the ids with the counts.
void HoldModule53Items(std::initializer_list<std::pair<const char*, int32_t>> items, bool equipment) {
    features::ItemCatalog::Instance().Init(25, features::ItemGroupList{});
    int32_t slot = 0;
    for (auto [id, count] : items) {
        std::shared_ptr<framework::ItemData> item;
        if (equipment)
            item = std::make_shared<framework::EquipmentData>();
        else
            item = std::make_shared<framework::ItemData>();
        item->IdText = id;
        item->Container = features::ItemCatalog::kBagContainer;
        item->Index = slot++;
        item->count = count;
        item->quality = slot % 5;
        features::ItemCatalog::Instance().PutItem(item);
    }
}

void BuildModule53ChoiceScene() {
    Prepare({n::kModule53PanelTable, "item"});
    HoldModule53Items({{n::kModule53TicketId, 12}}, false);
    Open(n::kModule53ChoiceWindow);
    FeatureSceneTicker::reply = [] {
        net::Msg0847 m;
        m.value1 = 35;
        m.listA = {200001, 200002, 200003, 200004, 200005, 200006, 200007};
        if (auto* w = features::Module53ChoiceWindow::instance.get()) w->OnOffer(m);
    };
}

void BuildModule53CombineScene() {
    Prepare({n::kModule53PanelTable, "item"});
    HoldModule53Items({{"200002", 4}, {"200003", 3}, {"200005", 1}}, false);
    Open(n::kModule53CombineWindow);
    FeatureSceneTicker::reply = [] {
        auto& model = features::Module53CombineModel::Instance();
        model.SetTarget("200001");
        model.Choose("200002");
        model.Choose("200003");
    };
}

void BuildModule53EquipScene() {
    Prepare({n::kModule53PanelTable, "item"});
    HoldModule53Items({{"200001101", 1}, {"200001150", 1}, {"200001120", 1}}, true);
    auto detail = std::make_shared<features::Module53Detail>();
    detail->id = 11;
    detail->name = "青云";
    detail->value24 = 4;
    for (int32_t id : {418100051, 418100052}) {
        auto e = std::make_shared<net::Msg1031>();
        e->recordId = id;
        e->level = 2;
        detail->entries.push_back(e);
    }
    features::Module53Data::detail = detail;
    Open(n::kModule53WindowName);
    FeatureSceneTicker::reply = [] {
        if (auto* host = features::Module53PageHost::instance.get())
            if (host->tabBar) host->tabBar->SetSelectedIndex(5);
    };
}

void BuildModule42Scene() {
    Prepare({n::kModule42ConfigTable});
    OwnLevel(30);
    Open(n::kModule42WindowName);
    FeatureSceneTicker::reply = [] {
        features::Module42ListBody body;
        body.list = {{100000004, 0, 1}, {100000001, 2, 1}, {100000002, 3}};
        framework::Send(features::Module42Note::ListReceived, body);
    };
}

void BuildModule47Scene() {
    Prepare({n::kModule47ConfigTable, "item"});
    Open(n::kModule47WindowName);
    FeatureSceneTicker::reply = [] {
        features::Module47Data::markedIds = {200120};
        std::vector<features::Module47Entry> entries = {
            {0, 0, 0, 0, {1, 3}, 200100}, {1, 1, 150, 1, {}, 200110}, {0, 0, 0, 0, {}, 200120}};
        framework::Send(features::Module47Notes::EntryList, entries);
    };
}

void BuildModule48Scene() {
    engine::Application::SetPersistentDataPath(DevSampleFolder().string());
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    Prepare({n::kModule48Table, "item"});
    FeatureSceneTicker::tickLoader = true;
    Open(n::kModule48Table);
    FeatureSceneTicker::reply = [] {
        features::Module48ResultBody body;
        body.replyPage = 1;
        body.pageCount = 2;
        body.entries = {{"200101", 5, 20, 3, 71, 3600, 1, nullptr},
                        {"200102", 2, 150, 3, 72, 3600, 3, nullptr},
                        {"200103", 9, 8, 3, 73, 0, 1, nullptr}};
        framework::Send(features::Module48Notes::SearchResult, body);
    };
}

// Module49's window with a state as its first reply would give it.
std::shared_ptr<net::Msg0658> Module49SampleState() {
    auto m = std::make_shared<net::Msg0658>();
    m->stage = 3;
    m->progressLimit = 10;
    m->currentId = 1001;
    m->progress = 4;
    m->stageValue = 60;
    m->stageTarget = 90;
    int32_t v = 100;
    for (int32_t* f : {&m->leftArg0, &m->leftArg1, &m->leftArg2, &m->leftArg3, &m->leftArg4, &m->leftArg5, &m->leftArg6,
                       &m->leftArg7, &m->leftArg8, &m->leftArg9})
        *f = v += 25;
    for (int32_t* f : {&m->rightArg0, &m->rightArg1, &m->rightArg2, &m->rightArg3, &m->rightArg4, &m->rightArg5,
                       &m->rightArg6, &m->rightArg7, &m->rightArg8, &m->rightArg9})
        *f = v -= 20;
    m->infoCount = 2;
    return m;
}

void BuildModule49Scene() {
    Prepare({n::kModule49Table});
    Open(n::kModule49WindowName);
    FeatureSceneTicker::reply = [] { framework::Send(features::Module49Note::StateReceived, Module49SampleState()); };
}

// Module55's page with sixteen prize items, two drawn, three rewards and two
// winners (the module itself fills nothing).
void BuildModule55Scene() {
    Prepare({"item"});
    using features::Module55Data;
    Module55Data::Reset();
    auto item = [](int32_t id, int32_t index, int32_t count) {
        auto data = ui::ItemUtil::GetItemData(std::to_string(id));
        if (!data) data = std::make_shared<framework::ItemData>();
        data->Index = index;
        data->count = count;
        return data;
    };
    for (int32_t i = 0; i < 16; ++i) Module55Data::Items.push_back(item(200001 + i * 7, i, 1));
    Module55Data::Results = {item(200008, 1, 2), item(200043, 6, 1)};
    Module55Data::Rewards = {item(200008, 1, 1), item(200015, 2, 1), item(200022, 3, 1)};
    for (const char* name : {"云天行", "雪见"}) {
        auto record = std::make_shared<net::Msg1047>();
        record->playerName = name;
        record->itemId = 200008;
        record->number = 2;
        Module55Data::AddRecord(record);
    }
    Open(n::kModule55WindowName);
    FeatureSceneTicker::reply = [] {
        framework::Send(features::Module55Note::RefreshRingAndBoard);
        framework::Send(features::Module55Note::RefreshCost);
        framework::Send(features::Module55Note::RefreshRewards);
    };
}

// Module59's window with three bag items chosen in the item list panel.
void BuildModule59Scene() {
    Prepare({"item"});
    Open(n::kModule59WindowName);
    FeatureSceneTicker::reply = [] {
        int32_t key = 7;
        for (const char* id : {"200003", "200004", "200005"}) {
            auto item = std::make_shared<framework::GeneralItemData>();
            item->Fill(id);
            item->IdText = id;
            item->Index = key++;
            item->Container = 1;
            framework::Send(features::ItemListNote::ItemChosen, ui::ItemRef(item));
        }
    };
}

// Module58B's window (made by class: it has no registry entry) with four
// items of one grade and level in its slots.
void BuildModule58BScene() {
    Prepare({"item"});
    features::RegisterModule58B();
    auto window = engine::GameObject::Create(n::kModule58BWindowName)->AddComponent<features::Module58BWindow>();
    window->Open(0);
    FeatureSceneTicker::reply = [] {
        for (int32_t i = 0; i < 4; ++i) {
            auto item = std::make_shared<framework::GeneralItemData>();
            item->IdText = "200003";
            item->quality = 2;
            item->level = 30;
            item->Index = 10 + i;
            item->Container = 1;
            framework::Send(features::ItemListNote::ItemChosen, ui::ItemRef(item));
        }
    };
}

// Module51's catch game in its second round, as a running game reopens.
void BuildModule51Scene() {
    Prepare({});
    features::Module51Data::infoOpened = true;
    features::Module51Data::chosenOption = 2;
    features::Module51Data::round = 2;
    features::Module51Data::roundCount = 5;
    features::Module51Data::countA = 7;
    features::Module51Data::countB = 3;
    features::Module51Data::countC = 12;
    features::Module51Data::total = 480;
    Open(n::kModule51WindowName);
    FeatureSceneTicker::reply = [] { framework::Send(features::Module51Note::Refresh); };
}

// Module43's windows and Module44's board with development data.
void BuildModule43Scene() {
    Prepare({n::kModule43EntryTable, n::kModule43WindowName});
    OwnLevel(20);
    Open(n::kModule43WindowName);
    FeatureSceneTicker::reply = [] {
        features::Module43Record owned{1001, 501, 0, 601, "云天行", 77, 1};
        features::Module43Record growing{1002, 503, 600, std::nullopt, "", 0, 1};
        features::Module43Data::Fill({owned, growing});
        framework::Send(features::Module43Note::DetailChanged);
    };
}

void BuildModule43PlayersScene() {
    Prepare({});
    Open(n::kModule43SecondWindowName);
    FeatureSceneTicker::reply = [] {
        features::Module43PlayerLists lists;
        const char* names[] = {"甲", "乙", "丙", "丁", "戊", "己", "庚"};
        for (int32_t i = 0; i < 7; ++i)
            lists.first.push_back({11 + i, names[i], 100 - i, 30 + i, i, i % 2, 3 + i, i == 0 ? "在线" : ""});
        framework::Send(features::Module43Note::PlayerListsArrived, lists);
    };
}

void BuildModule44Scene() {
    Prepare({});
    features::InfoPanel* board = features::Module44Board::Instance();
    if (!board) return;
    board->SetTexts("排名", "名字", "伤害");
    board->SetColoredText("击败守护者获得奖励", engine::Color(1, 1, 1, 1));
    features::InfoEntry a, b;
    a.firstNumber = 1;
    a.name = "[00ff00]云天行[-]";
    a.scoreText = "9000";
    b.firstNumber = 2;
    b.name = "红";
    b.scoreText = "800";
    board->SetSubLayout({a, b});
    board->SetSecondTexts("1", "云天行", "9000");
}

void BuildModule46Scene() {
    Prepare({});
    if (features::Module46CounterBoard* board = features::Module46CounterBoard::Instance())
        board->ShowValues(30, 45, -12);
}

void BuildModule46WindowScene() {
    Prepare({});
    Open(n::kModule46WindowName);
    FeatureSceneTicker::reply = [] {
        using features::Module46Data;
        Module46Data::headerNumber = 3;
        Module46Data::remainingCount = 2;
        Module46Data::cooldownSeconds = 40;
        Module46Data::refreshSeconds = 600;
        const char* names[] = {"云天行", "龙葵"};
        Module46Data::players.clear();
        for (int32_t i = 0; i < 2; ++i) {
            features::Module46PlayerEntry entry;
            entry.value = 4 - i;
            entry.player = std::make_shared<framework::PlayerData>();
            entry.player->EntityId = 9 - i;
            entry.player->ExtraText = names[i];
            entry.name = names[i];
            entry.player->Field13 = 7 + i;
            Module46Data::players.push_back(entry);
        }
        Module46Data::entries = {{30, 0, true, "雪见", 5, false}, {90, 2, false, "紫萱", 3, true}};
        framework::Send(features::Module46Note::StateChanged);
    };
}

// Module65's window with the own state a reply would bring and a
// configuration of seven heads-up entries.
void BuildModule65Scene() {
    Prepare({});
    framework::ConfigTables::Instance().SetTableForTests(
        n::kModule65WindowName,
        framework::Json::Deserialize(
            "{\"levels\":[100,200,300],\"maxLevel\":10,\"info\":{\"text\":\"每周六晚八点开战。\"},"
            "\"entries\":[{\"name\":\"a\"},{\"name\":\"b\"},{\"name\":\"c\"}]}"));
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->ExtraText = std::string("青龙");
    framework::DataManager::Instance().LocalPlayer = own;
    Open(n::kModule65WindowName);
    FeatureSceneTicker::reply = [] {
        features::Module65State state;
        state.Name = "云天行";
        state.GroupName = "青龙";
        state.Points = 40;
        state.Number = 3;
        state.Level = 2;
        state.LevelProgress = 5;
        state.LevelProgressMax = 9;
        state.Motto = "同心";
        state.StateId = 40;
        state.Flag = true;
        features::Module65StateOf(*framework::DataManager::Instance().LocalPlayer) = state;
        framework::AppFacade::Instance().SendNotification(features::Module65Notes::OwnStateArrived);
    };
}

void BuildModule46ResultScene() {
    Prepare({});
    features::Module46ResultPanel::Instance()->Show(false, 120, 340, 7, 0, 9, 50001);
}

// The instance window as its shortcut entry opens it, with the records of
// the development table's instances.
void BuildInstanceScene() {
    // The entry cells' pictures are files of the development data.
    engine::Application::SetPersistentDataPath(DevSampleFolder().string());
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    Prepare({n::kInstanceConfigTable});
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->Level = 60;
    framework::DataManager::Instance().LocalPlayer = own;
    features::InstanceTable::ResetForTests();
    // The list's entry cells ask for their bundle.
    FeatureSceneTicker::tickLoader = true;
    Open(ui::shortcut::kHostP52);
    FeatureSceneTicker::reply = [] {
        auto m = std::make_shared<net::Msg0478>();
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

void BuildModule41Scene() {
    Prepare({n::kModule41WindowName});
    Open(n::kModule41WindowName);
    FeatureSceneTicker::reply = [] {
        features::Module41ListBody body;
        body.value = 40;
        body.entries = {{101, 101001, 3, 1, 2}, {101, 101002, 10, 1, 1}, {102, 102001, 25, 0, 0}};
        framework::Send(features::Module41Note::ListReceived, body);
    };
}

void BuildModule38Scene() {
    Prepare({});
    for (int32_t k = 0; k < 7; ++k) {
        auto item = ui::ItemUtil::GetItemData(std::to_string(200001 + k % 3));
        if (item) item->count = k + 1;
        features::Module38State::Slots[k] = item;
    }
    Open(n::kModule38WindowName);
}

void BuildModule39Scene() {
    Prepare({});
    Open(n::kModule39WindowName);
    FeatureSceneTicker::reply = [] {
        features::Module39Data::Entries = {{1, "云天行", 75, 3}, {2, "雪见", 96, 2}, {3, "龙葵", 130, 1}};
        features::Module39Data::Featured = features::Module39Featured{"本周之星", "云天行"};
        features::Module39Data::FeaturedLook = features::Module39Look{};
        framework::Send(features::Module39Note::ListChanged);
    };
}

// Module40's window on a progress entry with three rows (its state filled
// here, as nothing in the game fills it).
void BuildModule40Scene() {
    Prepare({});
    Open(n::kModule40WindowName);
    FeatureSceneTicker::reply = [] {
        using features::Module40State;
        Module40State::Tabs = {"每日", "每周", "活动"};
        Module40State::Badges = {1, 0, 3};
        Module40State::StartTime = 1767225600;
        Module40State::EndTime = 1767830400;
        auto entry = features::Module40Entry::Create();
        entry->kind = 1004;
        entry->description = "完成以下目标领取奖励";
        entry->progress = 3;
        entry->target = 5;
        for (int32_t r = 0; r < 3; ++r) {
            features::Module40ItemRow row;
            row.title = "第" + std::to_string(r + 1) + "档";
            row.state = r;
            for (int32_t k = 0; k <= r; ++k)
                if (auto item = ui::ItemUtil::GetItemData(std::to_string(200001 + k))) row.items.push_back(item);
            entry->rows.push_back(row);
        }
        Module40State::Current = entry;
        framework::Send(features::Module40Note::Refresh);
    };
}

// Module36's main window with its prices and a log of three entries.
std::shared_ptr<framework::LocalPlayerData> OwnWithWallet(int32_t first) {
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->Wallet->First = first;
    framework::DataManager::Instance().LocalPlayer = own;
    return own;
}

void BuildModule36Scene() {
    Prepare({"item", n::kModule36ConfigTable});
    OwnWithWallet(12800);
    Open(n::kModule36WindowName);
    FeatureSceneTicker::reply = [] {
        auto state = std::make_shared<net::Msg0201>();
        state->runOne = {1, 280};
        state->runTen = {10, 2600};
        state->runFifty = {50, 12000};
        framework::Send(features::Module36ReplyNote::StateUpdated, std::shared_ptr<const net::Msg0201>(state));
        auto log = std::make_shared<std::vector<std::shared_ptr<net::Msg1047>>>();
        const char* names[] = {"云天行", "雪见", "龙葵"};
        for (int32_t i = 0; i < 3; ++i) {
            auto e = std::make_shared<net::Msg1047>();
            e->playerName = names[i];
            e->itemId = 200001 + i;
            e->playerId = 1000 + i;
            log->push_back(e);
        }
        framework::Send(features::Module36ReplyNote::RecordsUpdated, log);
    };
}

// Module36's store window: nine stored items beside the (empty) bag; the
// store list reply would replace the store and send the store-replaced
// notification on frame 3.
void BuildModule36StoreScene() {
    Prepare({"item", n::kModule36ConfigTable});
    OwnWithWallet(12800);
    features::Module36Data::store.clear();
    for (int32_t k = 0; k < 9; ++k) {
        auto item = ui::ItemUtil::GetItemData(std::to_string(200001 + k % 4));
        if (!item) continue;
        item->count = k + 1;
        item->Index = k;
        features::Module36Data::store[k] = item;
    }
    Open(n::kModule36StoreWindowName);
    FeatureSceneTicker::reply = [] { framework::Send(features::Module36StoreNote::StoreReplaced); };
}

// Module36's group window from the development table.
void BuildModule36GroupScene() {
    Prepare({"item", n::kModule36ConfigTable});
    OwnWithWallet(0);
    Open(n::kModule36GroupWindowName);
}

// Module40's second window: four rows of its table in the states 0, 1, 2, 1
// and the bar at 1200 of 2000 (the record filled here, as nothing in the
// game fills it).
void BuildModule40SecondScene() {
    Prepare({"item", n::kModule40SecondTable});
    OwnWithWallet(0)->Field5 = 2;
    auto record = std::make_shared<features::Module40SecondRecord>();
    record->current = 1200;
    record->target = 2000;
    record->rowStates = {0, 1, 2, 1};
    features::Module40SecondState::Current = record;
    Open(n::kModule40SecondWindowName);
}

// Module36's result popup after a ten-run reply.
void BuildModule36PopupScene() {
    Prepare({"item", n::kModule36ConfigTable});
    OwnWithWallet(12800);
    auto state = std::make_shared<net::Msg0201>();
    state->runOne = {1, 280};
    state->runTen = {10, 2600};
    state->runFifty = {50, 12000};
    features::Module36Window::lastState = state;
    std::vector<features::Module36Result> results;
    for (int32_t i = 0; i < 10; ++i) results.push_back({200001 + i * 3, 0, {}});
    features::Module36ResultPopup::Instance()->Show(std::move(results), 2);
}

// Module37's board with its prizes, slots and log.
void BuildModule37Scene() {
    Prepare({"item"});
    OwnWithWallet(640);
    Open(n::kModule37WindowName);
    FeatureSceneTicker::reply = [] {
        auto* window = features::Module37Window::instance.get();
        if (!window) return;
        if (!window->laidOut) window->OnBundleFailed();
        auto state = std::make_shared<net::Msg0991>();
        for (int32_t i = 0; i < 9; ++i) {
            auto& slot = state->slots.emplace_back(std::make_unique<net::Msg1152>());
            slot->itemId = i == 4 ? -200005 : 200001 + i;
            slot->count = 1;
            slot->firstCounter = i + 1;
            slot->secondCounter = 2 * i;
            slot->mark = i == 2 ? 1 : 0;
        }
        for (int32_t i = 0; i < 6; ++i)
            state->prizes.emplace_back(std::make_unique<net::Msg1014>())->itemId = 200010 + i;
        state->combinedPrizes.emplace_back(std::make_unique<net::Msg1014>())->itemId = 200020;
        state->secondsLeft = 3725;
        state->periodStart = 1767225600;
        state->periodEnd = 1767830400;
        window->ShowState(state);
        auto records = std::make_shared<net::Msg0992>();
        records->progressFirst = 3;
        records->progressSecond = 9;
        records->duration = 12345;
        const char* names[] = {"云天行", "雪见", "龙葵"};
        for (int32_t i = 0; i < 3; ++i) {
            auto& e = records->entries.emplace_back(std::make_unique<net::Msg1047>());
            e->playerName = names[i];
            e->itemId = 200001 + i;
            e->number = i + 1;
            e->count = 2;
        }
        window->ShowRecords(records);
    };
}

// Module62's level bonuses and level list, and an item of part 3 at level 1
// with its state reply.
constexpr const char* kModule62SceneTable = R"({"maxLevels": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10],
    "bonus": {"valueMode": 3, "rows": [{"part": 3,
        "statB": [{"low": 10, "high": 12}, {"low": 20, "high": 24}, {"low": 30, "high": 36}],
        "statC": [{"low": 5, "high": 6}, {"low": 8, "high": 9}, {"low": 11, "high": 12}]}],
        "extra": {"1": {"item": 200008, "count": 2}}}})";

void BuildModule62Scene() {
    Prepare({"item"});
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->Wallet->First = 120;
    own->Wallet->Third = 5000;
    own->Wallet->Fourth = 800;
    framework::DataManager::Instance().LocalPlayer = own;
    framework::ConfigTables::Instance().SetTableForTests(n::kModule62Table,
                                                         framework::Json::Deserialize(kModule62SceneTable));
    Open(n::kModule62WindowName);
    FeatureSceneTicker::reply = [] {
        auto item = std::make_shared<framework::GeneralItemData>();
        item->Fill("200003");
        item->part = 3;
        item->general3 = 1;
        item->Container = 1;
        item->Index = 3;
        framework::Send(features::ItemWindowNote::ItemChosen, features::ItemDataPtr(item));
        features::Module62ItemState state;
        state.progress = 35;
        state.costA = 300;
        state.costB = 54;
        state.extraValue = 1;
        state.materials = std::vector<features::Module62Material>{{"200004", 3}, {"200012", 1}};
        state.shortfallCost = 40;
        framework::Send(features::Module62Note::ItemState, state);
    };
}

// Module63's cost rows and three tiers of one item.
constexpr const char* kModule63SceneTable = R"({"module63": {"minLevel": 20, "minGrade": 5, "rows": [
    {"level": 30, "material": [[], [[{"item": 200004, "count": 2}, {"item": 200008, "count": 1}]]],
     "money": [[], [1200]]}]}})";
constexpr const char* kModule63SceneItems = R"({
    "100101": {"name": "青锋剑", "quality": 5, "level": 30, "part": 1, "statA": 120, "statC": 15,
               "statA1": 100, "statA2": 140},
    "100102": {"name": "青锋剑+", "quality": 5, "level": 31, "part": 1, "statA": 150, "statC": 18,
               "statA1": 130, "statA2": 170},
    "200004": {"name": "玄铁", "quality": 2}, "200008": {"name": "金砂", "quality": 3}})";

void BuildModule63Scene() {
    Prepare({});
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->Wallet->First = 120;
    own->Wallet->Third = 5000;
    own->Wallet->Fourth = 800;
    framework::DataManager::Instance().LocalPlayer = own;
    framework::ConfigTables::Instance().SetTableForTests(n::kModule62Table,
                                                         framework::Json::Deserialize(kModule63SceneTable));
    framework::ConfigTables::Instance().SetTableForTests("item", framework::Json::Deserialize(kModule63SceneItems));
    Open(n::kModule63WindowName);
    FeatureSceneTicker::reply = [] {
        auto item = std::make_shared<framework::GeneralItemData>();
        item->Fill("100101");
        item->itemName = "青锋剑";
        item->quality = 5;
        item->level = 30;
        item->part = 1;
        item->Container = 1;
        item->Index = 1;
        framework::Send(features::ItemWindowNote::ItemChosen, features::ItemDataPtr(item));
    };
}

// ---------------------------------------------------------------- Module53 pick window, Module57, Module58

std::shared_ptr<framework::GeneralItemData> ItemWindowSceneItem(const std::string& id, int32_t key, int32_t part,
                                                                int32_t upgrade) {
    auto item = std::make_shared<framework::GeneralItemData>();
    item->IdText = id;
    item->Index = key;
    item->Container = 1;
    item->part = part;
    item->general3 = upgrade;
    item->level = 10;
    item->itemName = id;
    return item;
}

void BuildModule53PickScene() {
    Prepare({});
    framework::ConfigTables::Instance().SetTableForTests(
        features::ConfigCache::kNames[3],
        framework::Json::Deserialize(R"({"7":{"pickArgsA":["10","20"],"pickArgsB":["1","2"],"pickFormat":"{1}/{2}",)"
                                     R"("pickLevels":[1,2],"pickNeed1":30}})"));
    features::ConfigCache::ResetForTests();
    auto entry = [](int32_t level, int32_t amount, int32_t id, int32_t inUse, int32_t model) {
        auto e = std::make_shared<net::Msg1031>();
        e->recordId = 7;
        e->level = level;
        e->amount = amount;
        e->slot = id;
        e->value = inUse;
        e->quality = model;
        return e;
    };
    features::Module53RecordStore::Current = std::make_shared<features::Module53Selection>();
    features::Module53RecordStore::Current->record = entry(1, 12, 900, 0, 3);
    features::Module53RecordStore::records = {entry(1, 5, 11, 0, 2), entry(2, 0, 12, 0, 2), entry(1, 0, 13, 1, 5)};
    Open(n::kModule53PickWindowName);
}

void BuildModule57Scene() {
    Prepare({});
    features::Module62Data::Table = std::make_shared<framework::JsonValue>(
        framework::Json::Deserialize(R"({"module57":{"costItem":"100001","help":"help"}})"));
    Open(n::kModule57WindowName);
    FeatureSceneTicker::reply = [] {
        framework::Send(features::ItemFeatureNote::ItemChosen,
                        features::ItemFeatureItem(ItemWindowSceneItem("100301", 3, 2, 4)));
        framework::Send(features::ItemFeatureNote::ItemChosen,
                        features::ItemFeatureItem(ItemWindowSceneItem("100302", 5, 2, 0)));
    };
}

void BuildModule58Scene() {
    Prepare({});
    features::Module62Data::Table = std::make_shared<framework::JsonValue>(framework::Json::Deserialize(
        R"({"socketing":{"levels":[{},{},{},{},{"upgrade":5},{"grade":3},{"level":40},{},{},{},{},{}]}})"));
    Open(n::kModule58WindowName);
    FeatureSceneTicker::reply = [] {
        auto worn = ItemWindowSceneItem("200501", 2, 2, 0);
        worn->level = 30;
        worn->extraListA = {{260100101, 7}, {260100201, 8}};
        worn->extraListB = {{260100301, 9}};
        framework::Send(features::ItemFeatureNote::ItemChosen, features::ItemFeatureItem(worn));
    };
}

// The item features' scenes: worn and carried pieces of the own class, the
// upgrade window (Module60) and the item list window on them.
constexpr const char* kUpgradeSceneItems = R"({
    "1000501": {"name": "青锋剑", "quality": 5, "type": 1, "part": 1, "level": 40, "statA": 120, "statC": 30,
                "statA1": 100, "statA2": 140, "icon": 1001},
    "1000601": {"name": "青锋宝剑", "quality": 5, "type": 1, "part": 1, "level": 50, "statA": 160, "statC": 40,
                "statA1": 130, "statA2": 180, "icon": 1001},
    "1000502": {"name": "玄铁甲", "quality": 5, "type": 2, "part": 2, "level": 50, "statB": 80, "icon": 1002},
    "1000503": {"name": "白玉冠", "quality": 4, "type": 3, "part": 3, "level": 40, "statD": 25, "icon": 1003},
    "200004": {"name": "强化石", "quality": 2, "icon": 1004},
    "200008": {"name": "精炼石", "quality": 3, "icon": 1004}})";

std::shared_ptr<framework::GeneralItemData> SceneItem(const std::string& id, int32_t index, int32_t state) {
    auto item = std::dynamic_pointer_cast<framework::GeneralItemData>(ui::ItemUtil::GetItemData(id));
    if (!item) return nullptr;
    item->Index = index;
    item->Container = 2;
    item->State = state;
    item->partExtra = 1;
    return item;
}

void PrepareItemScene(int32_t wornState) {
    Prepare({n::kModule62Table});
    framework::ConfigTables::Instance().SetTableForTests(ui::ItemUtil::kItemTable,
                                                         framework::Json::Deserialize(kUpgradeSceneItems));
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->Kind = 1;
    own->Level = 1050;
    own->ItemsA[1] = SceneItem("1000501", 7, wornState);
    own->ItemsA[2] = SceneItem("1000502", 8, wornState);
    framework::DataManager::Instance().LocalPlayer = own;
    features::ItemCatalog& bag = features::ItemCatalog::Instance();
    bag.tabs.assign(features::ItemCatalog::kTabCount, features::ItemTable{});
    bag.tabs[0][0] = SceneItem("1000503", 10, 0);
    bag.tabs[0][1] = SceneItem("1000601", 11, 0);
}

void BuildModule60Scene() {
    PrepareItemScene(0);
    Open(n::kModule60WindowName);
}

void BuildItemListScene() {
    PrepareItemScene(2);
    Open(n::kItemListWindowName);
}

// Module89's board on kind 1: three rows (the second the own player's), the
// own row not ranked; the list arrives on frame 3.
void BuildModule89Scene() {
    Prepare({"item", n::kModule89ConfigTable, n::kModule89Kind5Table});
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->EntityId = 42;
    framework::DataManager::Instance().LocalPlayer = own;
    Open(n::kModule89WindowName);
    FeatureSceneTicker::reply = [] {
        std::vector<engine::Value> rows;
        const char* names[] = {"云天行", "雪见", "龙葵"};
        const int64_t ids[] = {9000000001LL, 42, 77};
        for (int32_t i = 0; i < 3; ++i) {
            features::CountdownListEntry e;
            e.listKind = 1;
            e.rank = i + 1;
            e.name = names[i];
            e.score = 88 - 9 * i;
            e.playerId = ids[i];
            rows.emplace_back(e);
        }
        auto ownRow = std::make_shared<net::Msg1061>();
        ownRow->rankingValue = 12;
        framework::Send(
            features::Module89Note::ListReady,
            features::Module89Body{{n::kModule89KindKey, engine::Value(int32_t{1})},
                                   {n::kModule89ReplyFlagKey, engine::Value(int32_t{0})},
                                   {n::kModule89OwnRowKey, engine::Value(std::shared_ptr<const net::Msg1061>(ownRow))},
                                   {n::kModule89RowsKey, engine::Value(std::move(rows))}});
    };
}

// Module91's window on page 0: two purchases left at the first price, none
// at the second; the offer arrives on frame 3.
void BuildModule91Scene() {
    Prepare({"item"});
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->Wallet->First = 7;
    own->Wallet->Second = 100;
    framework::DataManager::Instance().LocalPlayer = own;
    Open(n::kModule91WindowName);
    FeatureSceneTicker::reply = [] {
        features::Module91State::firstPrice = 100;
        features::Module91State::secondPrice = 20;
        features::Module91State::firstCount = 2;
        features::Module91State::secondCount = 0;
        features::Module91State::rewardItem = ui::ItemUtil::GetItemData("200001");
        framework::Send(features::Module91Note::OfferUpdated);
    };
}

std::vector<features::Module92Entry> Module92SceneGoods(int32_t shopId, bool amount5) {
    std::vector<features::Module92Entry> list(3);
    for (int32_t i = 0; i < 3; ++i) {
        features::Module92Entry& e = list[size_t(i)];
        e.shopId = shopId;
        e.ItemId = std::to_string(200001 + i);
        e.goodsId = i + 1;
        if (amount5) {
            e.price5 = 30 + 15 * i;
        } else {
            e.Kind = 3;
            e.Price = 40 * (i + 1);
        }
    }
    if (!amount5) list[2].Pairs = {{200003, 2}};
    return list;
}

// Module92's shop window on its default shop, three goods (one with a cost
// item); the list arrives on frame 3.
void BuildModule92Scene() {
    Prepare({"item", n::kModule92ConfigTable});
    framework::DataManager::Instance().LocalPlayer = std::make_shared<framework::LocalPlayerData>();
    Open(n::kModule92WindowName);
    FeatureSceneTicker::reply = [] {
        framework::Send(features::Module92Note::EntryList,
                        Module92SceneGoods(features::Module92Data::IdOf(features::Module92Data::ShopKey2), false));
    };
}

// Module92's list window of the wallet-amount-5 shop.
void BuildModule92ListScene() {
    Prepare({"item"});
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->Wallet->Fifth = 90000000000LL;
    framework::DataManager::Instance().LocalPlayer = own;
    Open(n::kModule92ListWindowName);
    FeatureSceneTicker::reply = [] {
        framework::Send(features::Module92Note::EntryList,
                        Module92SceneGoods(features::Module92Data::IdOf(features::Module92Data::ShopKey8), true));
    };
}

// The character window of a tier-1 character of class 3 without a group;
// its model loads from the development bundles.
void BuildModule78Scene() {
    engine::Application::SetPersistentDataPath(DevSampleFolder().string());
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    Prepare({});
    FeatureSceneTicker::tickLoader = true;
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->ExtraText = "云天行";
    own->Level = 1234;
    own->Kind = 3;
    features::Module78State& s = features::Module78StateOf(*own);
    s.Stat3 = 45, s.Stat4 = 120, s.Stat5 = 30, s.Stat6 = 88;
    s.PairOneCurrent = 300, s.PairOneMax = 500, s.PairTwoCurrent = 90, s.PairTwoMax = 120;
    s.PoolOneCurrent = 300, s.PoolOneMax = 500, s.PoolTwoCurrent = 80, s.PoolTwoMax = 200;
    s.Score = 8800, s.Rating = 12, s.PanelValue = 15;
    framework::DataManager::Instance().LocalPlayer = own;
    Open(n::kModule78WindowName);
}

// The player view of player 42; its detail record arrives on frame 3.
void BuildModule79Scene() {
    Prepare({});
    features::PlayerViewTarget::TargetId = 42;
    Open(n::kModule79WindowName);
    FeatureSceneTicker::reply = [] {
        auto m = std::make_shared<net::Msg0327>();
        m->playerId = 42;
        m->playerName = "风无痕";
        m->level = 3012;
        m->playerClass = 2;
        m->rating = 5;
        m->score = 8800;
        m->pairOneCurrent = 300, m->pairOneMax = 500, m->pairTwoCurrent = 90, m->pairTwoMax = 120;
        framework::Send(features::Module79Note::DetailArrived, m);
    };
}

// Module77's window; its two entries arrive on frame 3.
void BuildModule77Scene() {
    Prepare({});
    Open(n::kModule77WindowName);
    FeatureSceneTicker::reply = [] {
        features::Module77Data::entries = {{1, 5, 30, 0}, {0, 0, 30, 2}};
        framework::Send(features::Module77Note::Updated);
    };
}

// Module84's window for an entry at level 25 with two rewards claimed, its
// stage model from the development bundles; the info arrives on frame 3.
void BuildModule84Scene() {
    engine::Application::SetPersistentDataPath(DevSampleFolder().string());
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    Prepare({n::kModule84TableName});
    FeatureSceneTicker::tickLoader = true;
    Open(n::kModule84WindowName);
    FeatureSceneTicker::reply = [] {
        auto info = std::make_shared<net::Msg0904>();
        auto& entry = info->entries.emplace_back(std::make_unique<net::Msg1140>());
        entry->entryId = 1;
        entry->level = 25;
        entry->progress = 400;
        info->rewardCount = 2;
        framework::Send(features::Module84Note::InfoReceived, info);
    };
}

// Module85's track at level 5 (the first model in use), with its model and
// effects from the development bundles; the progress arrives on frame 3.
void BuildModule85Scene() {
    engine::Application::SetPersistentDataPath(DevSampleFolder().string());
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    Prepare({n::kModule85TableName});
    FeatureSceneTicker::tickLoader = true;
    Open(n::kModule85WindowName);
    FeatureSceneTicker::reply = [] {
        framework::Send(features::Module85Note::ProgressChanged, features::Module85Progress{5, 0, 600000001, 0});
    };
}

// Module85's collection of seven models, three owned, the second active;
// the list arrives on frame 3.
void BuildModule85ModelsScene() {
    engine::Application::SetPersistentDataPath(DevSampleFolder().string());
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    Prepare({n::kModule85TableName});
    FeatureSceneTicker::tickLoader = true;
    Open(n::kModule85ModelWindowName);
    FeatureSceneTicker::reply = [] {
        auto list = std::make_shared<net::Msg0838>();
        list->level = 2;
        list->progressValue = 15;
        list->activeId = 600000002;
        for (int32_t i = 0; i < 7; ++i) {
            auto& e = list->models.emplace_back(std::make_unique<net::Msg1133>());
            e->modelId = 600000001 + i;
            e->owned = i < 3;
            e->state = 1;
        }
        framework::Send(features::Module85Note::ModelList, list);
    };
}

void RegisterFeatureScenes() {
    engine::Class<FeatureSceneTicker>("FeatureSceneTicker").Base<engine::MonoBehaviour>();
    engine::SceneManager::RegisterScene("Module02", BuildModule02Scene);
    engine::SceneManager::RegisterScene("Module03", BuildModule03Scene);
    engine::SceneManager::RegisterScene("Module03Side", BuildModule03SideScene);
    engine::SceneManager::RegisterScene("Module04", BuildModule04Scene);
    engine::SceneManager::RegisterScene("Module05", BuildModule05Scene);
    engine::SceneManager::RegisterScene("ExternalLink", BuildExternalLinkScene);
    engine::SceneManager::RegisterScene("Module06", BuildModule06Scene);
    engine::SceneManager::RegisterScene("Module13", BuildModule13Scene);
    engine::SceneManager::RegisterScene("Module14", BuildModule14Scene);
    engine::SceneManager::RegisterScene("Module15", BuildModule15Scene);
    engine::SceneManager::RegisterScene("Module16", BuildModule16Scene);
    engine::SceneManager::RegisterScene("Module17", BuildModule17Scene);
    engine::SceneManager::RegisterScene("Module18", BuildModule18Scene);
    engine::SceneManager::RegisterScene("Module19Countdown", BuildModule19CountdownScene);
    engine::SceneManager::RegisterScene("Module21Pay", BuildModule21PayScene);
    engine::SceneManager::RegisterScene("Module21", BuildModule21Scene);
    engine::SceneManager::RegisterScene("Module21ItemTip", BuildModule21ItemTipScene);
    engine::SceneManager::RegisterScene("Module20", BuildModule20Scene);
    engine::SceneManager::RegisterScene("Module19", BuildModule19Scene);
    engine::SceneManager::RegisterScene("Module12", BuildModule12Scene);
    engine::SceneManager::RegisterScene("Module20Combine", BuildModule20CombineScene);
    engine::SceneManager::RegisterScene("Module08", BuildModule08Scene);
    engine::SceneManager::RegisterScene("Module09", BuildModule09Scene);
    engine::SceneManager::RegisterScene("Module22", BuildModule22Scene);
    engine::SceneManager::RegisterScene("Module10", BuildModule10Scene);
    engine::SceneManager::RegisterScene("Module36", BuildModule36Scene);
    engine::SceneManager::RegisterScene("Module36Popup", BuildModule36PopupScene);
    engine::SceneManager::RegisterScene("Module36Store", BuildModule36StoreScene);
    engine::SceneManager::RegisterScene("Module36Group", BuildModule36GroupScene);
    engine::SceneManager::RegisterScene("Module40Second", BuildModule40SecondScene);
    engine::SceneManager::RegisterScene("Module37", BuildModule37Scene);
    engine::SceneManager::RegisterScene("ModelViewer", BuildModelViewerScene);
    engine::SceneManager::RegisterScene("Module24", BuildModule24Scene);
    engine::SceneManager::RegisterScene("Module26", BuildModule26Scene);
    engine::SceneManager::RegisterScene("Module26Category", BuildModule26CategoryScene);
    engine::SceneManager::RegisterScene("Module26Auto", BuildModule26AutoScene);
    engine::SceneManager::RegisterScene("Module29Level", BuildModule29LevelScene);
    engine::SceneManager::RegisterScene("Module27", BuildModule27Scene);
    RegisterModule28Scenes();
    engine::SceneManager::RegisterScene("Module29", BuildModule29Scene);
    engine::SceneManager::RegisterScene("Module30", BuildModule30Scene);
    engine::SceneManager::RegisterScene("Module31", BuildModule31Scene);
    engine::SceneManager::RegisterScene("Module33", BuildModule33Scene);
    engine::SceneManager::RegisterScene("Module34", BuildModule34Scene);
    engine::SceneManager::RegisterScene("Module35", BuildModule35Scene);
    engine::SceneManager::RegisterScene("Module56", BuildModule56Scene);
    engine::SceneManager::RegisterScene("Module38", BuildModule38Scene);
    engine::SceneManager::RegisterScene("Module39", BuildModule39Scene);
    engine::SceneManager::RegisterScene("Module40", BuildModule40Scene);
    engine::SceneManager::RegisterScene("Module41", BuildModule41Scene);
    engine::SceneManager::RegisterScene("Instance", BuildInstanceScene);
    engine::SceneManager::RegisterScene("Module42", BuildModule42Scene);
    engine::SceneManager::RegisterScene("Module52", BuildModule52Scene);
    engine::SceneManager::RegisterScene("Module53", BuildModule53Scene);
    engine::SceneManager::RegisterScene("Module53Upgrade", BuildModule53UpgradeScene);
    engine::SceneManager::RegisterScene("Mailbox", BuildMailboxScene);
    engine::SceneManager::RegisterScene("Module53Choice", BuildModule53ChoiceScene);
    engine::SceneManager::RegisterScene("Module53Combine", BuildModule53CombineScene);
    engine::SceneManager::RegisterScene("Module53Equip", BuildModule53EquipScene);
    engine::SceneManager::RegisterScene("Module47", BuildModule47Scene);
    engine::SceneManager::RegisterScene("Module48", BuildModule48Scene);
    engine::SceneManager::RegisterScene("Module49", BuildModule49Scene);
    engine::SceneManager::RegisterScene("Module55", BuildModule55Scene);
    engine::SceneManager::RegisterScene("Module58B", BuildModule58BScene);
    engine::SceneManager::RegisterScene("Module59", BuildModule59Scene);
    engine::SceneManager::RegisterScene("Module51", BuildModule51Scene);
    engine::SceneManager::RegisterScene("Module43", BuildModule43Scene);
    engine::SceneManager::RegisterScene("Module43Players", BuildModule43PlayersScene);
    engine::SceneManager::RegisterScene("Module44", BuildModule44Scene);
    engine::SceneManager::RegisterScene("Module46", BuildModule46Scene);
    engine::SceneManager::RegisterScene("Module46Window", BuildModule46WindowScene);
    engine::SceneManager::RegisterScene("Module46Result", BuildModule46ResultScene);
    engine::SceneManager::RegisterScene("Module22Name", BuildModule22NameScene);
    engine::SceneManager::RegisterScene("Module65", BuildModule65Scene);
    engine::SceneManager::RegisterScene("Module62", BuildModule62Scene);
    engine::SceneManager::RegisterScene("Module63", BuildModule63Scene);
    engine::SceneManager::RegisterScene("Module64", BuildModule64Scene);
    engine::SceneManager::RegisterScene("Module66", BuildModule66Scene);
    engine::SceneManager::RegisterScene("EntryDetailPanel", BuildEntryDetailPanelScene);
    engine::SceneManager::RegisterScene("TravelPrompt", BuildTravelPromptScene);
    engine::SceneManager::RegisterScene("HubMap", BuildHubMapScene);
    engine::SceneManager::RegisterScene("HubGoalPanel", BuildHubGoalPanelScene);
    engine::SceneManager::RegisterScene("HubChoiceDialog", BuildHubChoiceDialogScene);
    engine::SceneManager::RegisterScene("HubStageMap", BuildHubStageMapScene);
    engine::SceneManager::RegisterScene("HubResult", BuildHubResultScene);
    engine::SceneManager::RegisterScene("HubResultCards", BuildHubResultCardsScene);
    engine::SceneManager::RegisterScene("HubMapResult", BuildHubMapResultScene);
    engine::SceneManager::RegisterScene("HubTargetList", BuildHubTargetListScene);
    engine::SceneManager::RegisterScene("HubMapRank", BuildHubMapRankScene);
    engine::SceneManager::RegisterScene("HubInstanceEntry", BuildHubInstanceEntryScene);
    engine::SceneManager::RegisterScene("Module86", BuildModule86Scene);
    engine::SceneManager::RegisterScene("Module87", BuildModule87Scene);
    engine::SceneManager::RegisterScene("SlotDraw", BuildSlotDrawScene);
    engine::SceneManager::RegisterScene("CharacterShowcase", BuildCharacterShowcaseScene);
    engine::SceneManager::RegisterScene("Module90", BuildModule90Scene);
    engine::SceneManager::RegisterScene("Module83", BuildModule83Scene);
    engine::SceneManager::RegisterScene("Module83Travel", BuildModule83TravelScene);
    engine::SceneManager::RegisterScene("Module67", BuildModule67Scene);
    engine::SceneManager::RegisterScene("Module68", BuildModule68Scene);
    engine::SceneManager::RegisterScene("Module72", BuildModule72Scene);
    engine::SceneManager::RegisterScene("Module70", BuildModule70Scene);
    engine::SceneManager::RegisterScene("Module73", BuildModule73Scene);
    engine::SceneManager::RegisterScene("PanelSet", BuildPanelSetScene);
    engine::SceneManager::RegisterScene("Module74", BuildModule74Scene);
    engine::SceneManager::RegisterScene("Module95Choice", BuildModule95ChoiceScene);
    engine::SceneManager::RegisterScene("Module95", BuildModule95Scene);
    engine::SceneManager::RegisterScene("Module95Gift", BuildModule95GiftScene);
    engine::SceneManager::RegisterScene("Module93", BuildModule93Scene);
    engine::SceneManager::RegisterScene("Module96Invite", BuildModule96InviteScene);
    engine::SceneManager::RegisterScene("PhrasePanel", BuildPhrasePanelScene);
    engine::SceneManager::RegisterScene("Module99", BuildModule99Scene);
    engine::SceneManager::RegisterScene("Module98", BuildModule98Scene);
    engine::SceneManager::RegisterScene("Module100", BuildModule100Scene);
    engine::SceneManager::RegisterScene("Module97", BuildModule97Scene);
    engine::SceneManager::RegisterScene("Debug", BuildDebugScene);
    engine::SceneManager::RegisterScene("Module75", BuildModule75Scene);
    engine::SceneManager::RegisterScene("Module53Pick", BuildModule53PickScene);
    engine::SceneManager::RegisterScene("Module57", BuildModule57Scene);
    engine::SceneManager::RegisterScene("Module58", BuildModule58Scene);
    engine::SceneManager::RegisterScene("Module60", BuildModule60Scene);
    engine::SceneManager::RegisterScene("ItemList", BuildItemListScene);
    engine::SceneManager::RegisterScene("Module65Shop", BuildModule65ShopScene);
    engine::SceneManager::RegisterScene("Module65Rank", BuildModule65RankScene);
    engine::SceneManager::RegisterScene("Module65Choice", BuildModule65ChoiceScene);
    engine::SceneManager::RegisterScene("Module65Upgrade", BuildModule65UpgradeScene);
    engine::SceneManager::RegisterScene("Module69", BuildModule69Scene);
    engine::SceneManager::RegisterScene("Module69Puzzle", BuildModule69PuzzleScene);
    engine::SceneManager::RegisterScene("Module65List", BuildModule65ListScene);
    engine::SceneManager::RegisterScene("Module65PopupList", BuildModule65PopupListScene);
    engine::SceneManager::RegisterScene("Module65Post", BuildModule65PostScene);
    engine::SceneManager::RegisterScene("Module65Exchange", BuildModule65ExchangeScene);
    engine::SceneManager::RegisterScene("Module65Settings", BuildModule65SettingsScene);
    engine::SceneManager::RegisterScene("Module65Record", BuildModule65RecordScene);
    engine::SceneManager::RegisterScene("Module71", BuildModule71Scene);
    engine::SceneManager::RegisterScene("Module89", BuildModule89Scene);
    engine::SceneManager::RegisterScene("Module91", BuildModule91Scene);
    engine::SceneManager::RegisterScene("Module92", BuildModule92Scene);
    engine::SceneManager::RegisterScene("Module92List", BuildModule92ListScene);
    engine::SceneManager::RegisterScene("Module78", BuildModule78Scene);
    engine::SceneManager::RegisterScene("Module79", BuildModule79Scene);
    engine::SceneManager::RegisterScene("Module77", BuildModule77Scene);
    engine::SceneManager::RegisterScene("Module84", BuildModule84Scene);
    engine::SceneManager::RegisterScene("Module85", BuildModule85Scene);
    engine::SceneManager::RegisterScene("Module85Models", BuildModule85ModelsScene);
}
}  // namespace app
