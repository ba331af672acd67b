#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Scene.h"
#include "features/module14/Module14Data.h"
#include "features/requesthub/HubChoiceDialog.h"
#include "features/requesthub/HubDetailPopup.h"
#include "features/requesthub/HubGoalPanel.h"
#include "features/requesthub/HubNumberBanner.h"
#include "features/requesthub/HubPanels.h"
#include "features/requesthub/HubReplyNotes.h"
#include "features/requesthub/HubTargetListPanel.h"
#include "features/requesthub/MapRankPanel.h"
#include "features/requesthub/MapResultWindow.h"
#include "features/requesthub/RequestHub.h"
#include "features/requesthub/RequestHubController.h"
#include "features/requesthub/RequestHubNames.h"
#include "features/requesthub/StageMapWindow.h"
#include "features/requesthub/StageRewardCard.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Notifications.h"
#include "net/messages/Msg0228.h"
#include "net/messages/Msg0280.h"
#include "net/messages/Msg0383.h"
#include "net/messages/Msg0396.h"
#include "net/messages/Msg0399.h"
#include "net/messages/Msg0551.h"
#include "net/messages/Msg0628.h"
#include "net/messages/Msg0629.h"
#include "net/messages/Msg0856.h"
#include "net/messages/Msg1013.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1029.h"
#include "net/messages/Msg1077.h"
#include "net/messages/Msg1107.h"
#include "ui/UIFactory.h"
#include "ui/util/ItemUtil.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/UIRoots.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;
using scenes::UseDevBundles;

// The hub's stage map on its second chapter: five nodes played, the sixth
// highlighted, two chests claimable.
void BuildHubStageMapScene() {
    Prepare({ui::ItemUtil::kItemTable, n::kHubStageConfigTable});
    // The hub's proxy is made with the session; the windows send their requests to it.
    scenes::UseProxy<features::RequestHubProxy>();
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

// The request hub's goal panel with four goals and its countdown, and the
// hub's choice dialog counting down.
// The goal panel on its map (the title is the map's name) with the goals
// the world sends there: the targets in the goal list, what is done of each
// in the count list (the text shows done/target), two goals reached.
void BuildHubGoalPanelScene() {
    Prepare({"map"});
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->MapId = n::kHubGoalMapId;
    framework::DataManager::Instance().LocalPlayer = own;
    auto m = std::make_shared<net::Msg0856>();
    constexpr int32_t kDone[] = {10, 20, 12, 3}, kTarget[] = {10, 20, 30, 5};
    for (int32_t i = 0; i < 4; ++i) {
        auto goal = std::make_unique<net::Msg1029>();
        goal->first = i + 1;
        goal->second = kTarget[i];
        m->goals.push_back(std::move(goal));
        auto count = std::make_unique<net::Msg1029>();
        count->first = i + 1;
        count->second = kDone[i];
        m->counts.push_back(std::move(count));
    }
    m->countdown = 125;
    features::HubViewState::LastMsg0856 = m;
    // Where the main screen holds it: the side panel's root 3 units past the
    // screen's left edge and 220 below its top, its map page 105 right and
    // 50 down, the panel 70 below that.
    const float x = float(-(framework::SceneMath::ScreenWidth / 2) - 3 + 105);
    const float y = float(framework::SceneMath::ScreenHeight / 2 - 220 - 50 - 70);
    auto panel = ui::UIFactory::AddChildComponent<features::HubGoalPanel>(ui::UIRoots::UIRoot(), x, y, 0);
    panel->BuildParts(ui::UIFactory::SharedAtlasOf(n::kHubGoalBackgroundSprite));
}

void BuildHubChoiceDialogScene() {
    Prepare({});
    if (features::HubChoiceDialog* dialog = features::HubChoiceDialog::Instance()) dialog->Show();
}

// The hub result window on a finished map of band 20100: three stars,
// four rewards, the counters at their final values.
features::RequestHubController* HubResultWindow() {
    Prepare({ui::ItemUtil::kItemTable, n::kHubCountdownTable});
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->MapId = 20120;
    own->Level = 35;
    own->Field18 = 1200;
    framework::DataManager::Instance().LocalPlayer = own;
    // The hub's proxy is made with the session; the windows send their requests to it.
    scenes::UseProxy<features::RequestHubProxy>();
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
    Prepare({ui::ItemUtil::kItemTable});
    features::MapResultWindow::CurrentMapId = 22000;
    // The hub's proxy is made with the session; the windows send their requests to it.
    scenes::UseProxy<features::RequestHubProxy>();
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

// The zone card on its map: three markers, the kind icon of kind 2 from
// the card's icon bundle, the short countdown and the event's countdown.
void BuildHubZoneScene() {
    UseDevBundles();
    Prepare({n::kHubMapTable});
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->MapId = n::kHubZoneMapId;
    framework::DataManager::Instance().LocalPlayer = own;
    ui::UIFactory::AddChildComponent<features::HubZonePanel>(ui::UIRoots::UIRoot(), -110, 0, 0);
    FeatureSceneTicker::reply = [] {
        if (!features::HubZonePanel::Instance) return;
        net::Msg0228 r;
        r.remainingSeconds = 25;
        r.totalSeconds = 605;
        r.markerCount = 3;
        r.zoneKind = 2;
        features::HubZonePanel::Instance->Refresh(r);
    };
}

// The reward popup of a finished target on map 50101: an item and 500 of a
// reward that is no item, with the popup's own icon.
void BuildHubTargetRewardScene() {
    UseDevBundles();
    Prepare({ui::ItemUtil::kItemTable, "monster"});
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->MapId = 50101;
    framework::DataManager::Instance().LocalPlayer = own;
    static net::Msg0629 reward;
    reward.rewards.clear();
    for (auto [id, value, count] : std::vector<std::array<int32_t, 3>>{{100301, 1, 2}, {5, 500, 1}}) {
        auto r = std::make_unique<net::Msg1014>();
        r->itemId = id;
        r->amount = value;
        r->state = count;
        reward.rewards.push_back(std::move(r));
    }
    auto popup = ui::UIFactory::AddChildComponent<features::HubTargetRewardPopup>(ui::UIRoots::UIRoot(), 0, 0, 0);
    popup->Setup("击败", "山魈", 5, 5, &reward);
}

// The number banner on a map of band 20100 with its own atlas: 12 and 80.
void BuildHubNumberBannerScene() {
    UseDevBundles();
    Prepare({});
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->MapId = 20150;
    framework::DataManager::Instance().LocalPlayer = own;
    // The scene has no main screen root: the banner stands on the UI root.
    auto banner = ui::UIFactory::AddChildComponent<features::HubNumberBanner>(ui::UIRoots::UIRoot(), -150, 0, 0);
    banner->SetValues(80, 12);
}

// The hub's picture window and its event intro window with their pictures
// from the development data.
void BuildHubPictureScene() {
    UseDevBundles();
    Prepare({});
    Open(n::kHubPictureWindowName);
}

void BuildHubEventIntroScene() {
    UseDevBundles();
    Prepare({ui::ItemUtil::kItemTable});
    Open(n::kHubEventIntroWindowName);
}

// The hub detail popup on the second slot's middle grade of the development
// detail table.
void BuildHubDetailScene() {
    UseDevBundles();
    Prepare({n::kHubDetailTable});
    features::HubDetailPopup::Instance()->Show(2, 2);
}

}  // namespace

void RegisterRequestHubScenes() {
    engine::SceneManager::RegisterScene("HubDetail", BuildHubDetailScene,
                                        "the request hub's detail popup on a slot's entry: its name and three values");
    engine::SceneManager::RegisterScene(
        "HubTargetReward", BuildHubTargetRewardScene,
        "the request hub's target reward popup with an item and a reward that is no item");
    engine::SceneManager::RegisterScene("HubNumberBanner", BuildHubNumberBannerScene,
                                        "the request hub's number banner with its own atlas: 12 and 80");
    engine::SceneManager::RegisterScene("HubPicture", BuildHubPictureScene,
                                        "the request hub's picture window over the screen with its picture");
    engine::SceneManager::RegisterScene("HubEventIntro", BuildHubEventIntroScene,
                                        "the request hub's event intro: its picture, text, seven rewards and join");
    engine::SceneManager::RegisterScene(
        "HubGoalPanel", BuildHubGoalPanelScene,
        "the request hub's goal panel at its place on the main screen with four goals and its countdown");
    engine::SceneManager::RegisterScene("HubChoiceDialog", BuildHubChoiceDialogScene,
                                        "the request hub's choice dialog counting down");
    engine::SceneManager::RegisterScene(
        "HubStageMap", BuildHubStageMapScene,
        "the request hub's stage map on its second chapter: five nodes played, two chests claimable");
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
        "HubZone", BuildHubZoneScene,
        "the request hub's zone card: three markers, the kind icon from its own bundle and the two countdowns");
    engine::SceneManager::RegisterScene(
        "HubMapRank", BuildHubMapRankScene,
        "the request hub's map rank panel with three rows, its footer value and a countdown");
}

}  // namespace features
