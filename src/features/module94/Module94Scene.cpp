// Test scenes of the quests: the main screen's quest list and tracker with
// three quests (client --scene Quests), and the same with the talk window
// typing an NPC's line over them (client --scene QuestTalk).
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "features/module94/GuideTalkWindow.h"
#include "features/module94/Module94.h"
#include "features/module94/Module94Data.h"
#include "features/module94/Module94Names.h"
#include "features/module94/QuestViews.h"
#include "features/names/FeatureNames.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "ui/UIFactory.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/RegisteredView.h"
#include "ui/window/UIRoots.h"

namespace features {
namespace {

namespace n = features::names;

constexpr const char* kQuests = R"({
  "100100004": {"kind": 1, "title": "初入江湖", "acceptNpc": 3001, "submitNpc": 3002,
                "textA": "去找{村长|10400|120|85|3001}谈谈", "textB": "击败{野狼|10400|300|200|5001}",
                "count": 5, "targetKind": "3", "level": 5},
  "100100005": {"kind": 3, "title": "寻找药草", "textA": "采集{药草|10400|90|40|6001}", "level": 3},
  "100100006": {"kind": 5, "title": "每日修炼", "textA": "完成一次{修炼|10400|10|20|3003}", "level": 1}
})";
constexpr const char* kTalk = R"({
  "100100005_1": [{"speaker": "3001", "text": "山后的药草能治好村里的病人，拜托你了。"}]
})";

// The development skin, texts and NPC table, the scene's quests and talk, the
// own character and the quest list and tracker on the design screen.
void BuildQuestParts() {
    features::scenes::Prepare({n::kQuestNpcTable});
    auto& tables = framework::ConfigTables::Instance();
    tables.SetTableForTests(n::kQuestTableA, framework::Json::Deserialize(kQuests));
    tables.SetTableForTests(n::kQuestTalkTable, framework::Json::Deserialize(kTalk));
    engine::GameObject* root = ui::UIRoots::UIRoot();
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->Level = 12;
    own->MapId = 10400;
    own->Field5 = 1;
    own->ExtraText = "云天行";
    framework::DataManager::Instance().LocalPlayer = own;
    Module94Registry::ResetForTests();
    ui::UIFactory::AddChildComponent<features::QuestListPanel>(root, -560, 200, 0);
    ui::UIFactory::AddChildComponent<features::QuestTrackerHost>(root, -470, -75, 0);
    // The server's list, as the quest proxy hands it on.
    std::vector<features::QuestRecordPtr> list{
        std::make_shared<QuestRecord>(100100006, 2), std::make_shared<QuestRecord>(100100005, 2),
        std::make_shared<QuestRecord>(100100004, 3, std::vector<features::QuestObjective>{{0, 2, 0}})};
    Module94Registry::Instance().Load(list);
}

void BuildQuestsScene() { BuildQuestParts(); }

void BuildQuestTalkScene() {
    BuildQuestParts();
    features::TalkNpc::id = 3001;
    ui::RegisteredView* view = ui::ComponentRegistry::Instance().Get(n::kGuideWindowName, true);
    auto* window = dynamic_cast<features::GuideTalkWindow*>(view);
    if (!window) {
        engine::Debug::LogWarning("quest scene: no talk window");
        return;
    }
    view->SetObjectName(n::kGuideWindowName);
    window->Open(0);
    // The NPC's offer, as the mediator hands it on.
    window->Begin(std::vector<features::QuestRecordPtr>{std::make_shared<QuestRecord>(100100005, 2)});
}

}  // namespace

void RegisterModule94Scenes() {
    engine::SceneManager::RegisterScene("Quests", BuildQuestsScene,
                                        "the main screen's quest list and tracker with three quests");
    engine::SceneManager::RegisterScene("QuestTalk", BuildQuestTalkScene,
                                        "the quest list and tracker with the talk window typing an NPC's line");
}

}  // namespace features
