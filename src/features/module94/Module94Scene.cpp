// Test scenes of the quests: the main screen's quest list and tracker with
// three quests (client --scene Quests), and the same with the talk window
// typing an NPC's line over them (client --scene QuestTalk); the task window
// with three tasks (Module94Tasks), the main window with a taken quest
// (Module94Main) and the guide prompt (Module94GuidePrompt); the chapter
// quest's story panel (Module94StoryPanel, Module94StoryDone), the intro
// scene's choices (Module94StoryChoices) and the prize reel (Module94StoryReel).
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "features/module94/GuideTalkWindow.h"
#include "features/module94/Module94.h"
#include "features/module94/Module94Data.h"
#include "features/module94/Module94Flow.h"
#include "features/module94/Module94GuidePrompt.h"
#include "features/module94/Module94Names.h"
#include "features/module94/Module94StoryViews.h"
#include "features/module94/Module94Windows.h"
#include "features/module94/QuestViews.h"
#include "features/names/FeatureNames.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "net/messages/Msg0657.h"
#include "net/messages/Msg0700.h"
#include "net/messages/Msg1013.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1019.h"
#include "net/messages/Msg1117.h"
#include "ui/UIFactory.h"
#include "ui/util/ItemUtil.h"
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

// The task table's rows of the two window scenes.
constexpr const char* kTasks = R"({
  "100400001": {"text": "击败{山贼|40103|3582|1630|506003505}{count}名", "grade": 1},
  "100400002": {"text": "采集{灵草|40103|3582|1630|506003505}{count}株", "grade": 2},
  "100400003": {"text": "护送{商队|40103|3582|1630|506003505}{count}次", "grade": 3},
  "100300009": {"text": "前往{试炼台|10400|2170|4890|801040012}完成掌门的试炼"}
})";

void PrepareWindows() {
    features::scenes::Prepare({n::kModule94TaskTable, ui::ItemUtil::kItemTable});
    features::scenes::UseDevBundles();
    framework::ConfigTables::Instance().SetTableForTests(n::kModule94TaskTable, framework::Json::Deserialize(kTasks));
    features::scenes::OwnLevel(40);
}

void BuildTaskScene() {
    PrepareWindows();
    features::scenes::Open(n::kModule94TaskWindowName);
    features::scenes::FeatureSceneTicker::reply = [] {
        auto m = std::make_shared<net::Msg0700>();
        m->remaining = 3;
        m->limit = 1;
        const int32_t states[3] = {2, 3, 4};
        for (int32_t i = 0; i < 3; ++i) {
            auto task = std::make_unique<net::Msg1117>();
            task->taskId = 100400001 + i;
            task->state = states[i];
            task->value = 20 + 10 * i;
            task->sum = std::make_unique<net::Msg1013>();
            task->sum->amount = 5 + i;
            task->sum->amountD = 1;
            task->count = 3 + i;
            m->tasks.push_back(std::move(task));
        }
        framework::Send(framework::AppFacade::Instance(), Module94Note::TaskList, m);
    };
}

void BuildMainScene() {
    PrepareWindows();
    features::scenes::Open(n::kModule94MainWindowName);
    features::scenes::FeatureSceneTicker::reply = [] {
        auto m = std::make_shared<net::Msg0657>();
        auto item = [](int32_t id, int32_t amount) {
            auto r = std::make_unique<net::Msg1014>();
            r->itemId = id;
            r->amount = amount;
            r->state = 1;
            return r;
        };
        m->rewardsA.push_back(item(200001, 120));
        m->rewardsA.push_back(item(200002, 2));
        for (int32_t id : {200003, 200004, 200005}) m->rewardsB.push_back(item(id, id == 200003 ? 5 : 1));
        m->amounts = std::make_unique<net::Msg1013>();
        m->amounts->amountB = 30;
        m->count = 3;
        m->countB = 10;
        m->quest = std::make_unique<net::Msg1019>();
        m->quest->questId = 100300009;
        m->quest->state = 2;
        m->quest->stars = 4;
        m->row = std::make_unique<net::Msg1013>();
        m->row->amount = 88;
        m->value = 66;
        framework::Send(framework::AppFacade::Instance(), Module94Note::MainPanel, m);
    };
}

void BuildGuidePromptScene() {
    features::scenes::Prepare({});
    features::scenes::OwnLevel(40);
    ui::UIFactory::AddChildComponent<Module94GuidePrompt>(ui::UIRoots::UIRoot(), 0, 0, 0);
}

// The chapter quest's rows of the story scenes: its description and its two
// rewards at the own level 40 (keys of level 10).
constexpr const char* kStoryTasks = R"({
  "100300009_desc": "掌门在试炼台等候多时，前往试炼台击败{target}，证明你的实力。",
  "100300009_reward": {"a10": 1200, "b10": 3500},
  "100300013_reward": {"a10": 800, "b10": 12345}
})";

// The scenes' tables and a tracker; once it is up (the first tick) it shows
// quest 100300009 (state 2, or 4 when done) and the scene's view is built.
// The guide window stays shut.
void PrepareStory(int32_t state, std::function<void()> build) {
    PrepareWindows();
    framework::ConfigTables::Instance().SetTableForTests(n::kModule94TaskTable,
                                                         framework::Json::Deserialize(kStoryTasks));
    auto tracker = ui::UIFactory::AddChildComponent<QuestTracker>(ui::UIRoots::UIRoot(), -2000, 0, 0);
    features::scenes::FeatureSceneTicker::reply = [tracker, state, build = std::move(build)] {
        if (!tracker) return;
        auto quest = std::make_shared<QuestRecord>(100300009, state);
        quest->TargetId1 = 3001;
        quest->EditTexts().Conditions = framework::Json::Deserialize(R"([{"kind": "kill"}])");
        tracker->SetData(engine::Value(quest));
        build();
    };
}

// A quest panel built at once, as when the guide window has handed back.
void BuildStoryPanel(bool completed) {
    PrepareStory(completed ? 4 : 2, [completed] {
        auto panel = ui::UIFactory::AddChildComponent<Module94QuestPanel>(ui::UIRoots::UIRoot(), 0, 0, 0);
        panel->completedMode = completed;
        panel->SetEnabled(false);
        panel->gameObject()->SetName(n::kModule94QuestPanelName);
        panel->Build();
    });
}

// The intro view of the quest panel's intro line, its choices shown.
void BuildStoryChoicesScene() {
    PrepareStory(2, [] {
        auto view = ui::UIFactory::AddChildComponent<Module94IntroView>(ui::UIRoots::UIRoot(), 0, 0, 0);
        view->returnMode = true;
        view->Invoke(n::kModule94FollowUpMethod, 0.1f);
    });
}

void BuildStoryReelScene() {
    PrepareStory(2, [] {
        auto view = ui::UIFactory::AddChildAt(ui::UIRoots::UIRoot(), 0, 0, 0);
        ui::UIFactory::AddChildComponent<Module94PrizeReel>(view.get(), 0, 0, 0);
    });
}

}  // namespace

void RegisterModule94Scenes() {
    engine::SceneManager::RegisterScene(
        "Module94StoryPanel", [] { BuildStoryPanel(false); },
        "the chapter quest's story panel: description, rewards, quick finish, accept");
    engine::SceneManager::RegisterScene(
        "Module94StoryDone", [] { BuildStoryPanel(true); },
        "the chapter quest's story panel of a completed quest with its start button");
    engine::SceneManager::RegisterScene("Module94StoryChoices", BuildStoryChoicesScene,
                                        "the intro scene's two choices with their amounts and the reel button");
    engine::SceneManager::RegisterScene("Module94StoryReel", BuildStoryReelScene,
                                        "the intro scene's prize reel scrolling its strip of prizes");
    engine::SceneManager::RegisterScene("Module94Tasks", BuildTaskScene,
                                        "the quest task window with a task to take, one under way and one done");
    engine::SceneManager::RegisterScene("Module94Main", BuildMainScene,
                                        "the quest main window with a taken quest of four stars and two reward rows");
    engine::SceneManager::RegisterScene("Module94GuidePrompt", BuildGuidePromptScene,
                                        "the quest guide prompt's question and its two answers");
    engine::SceneManager::RegisterScene("Quests", BuildQuestsScene,
                                        "the main screen's quest list and tracker with three quests");
    engine::SceneManager::RegisterScene("QuestTalk", BuildQuestTalkScene,
                                        "the quest list and tracker with the talk window typing an NPC's line");
}

}  // namespace features
