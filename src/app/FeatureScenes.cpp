#include "FeatureScenes.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "DevData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/io/Gzip.h"
#include "engine/scene/Scene.h"
#include "features/common/FeatureNames.h"
#include "features/common/Module01Data.h"
#include "features/common/Module03Data.h"
#include "features/common/Module05Config.h"
#include "features/common/Module06Data.h"
#include "features/common/SharedNotes.h"
#include "features/externallink/ExternalLink.h"
#include "features/module03/Module03.h"
#include "features/module04/Module04.h"
#include "features/module05/Module05.h"
#include "features/module06/Module06.h"
#include "features/module22/Module22.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/SceneMath.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0794.h"
#include "net/messages/Msg1059.h"
#include "ui/UIAssets.h"
#include "ui/globals/GameGlobals.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/RegisteredView.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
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

protected:
    void Update() override {
        framework::EventChannels::TickFrame();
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
    ui::UIRoots::Reset();
    engine::GameObject* root = ui::UIRoots::UIRoot();
    if (auto screen = root->GetComponent<uikit::UIScreenRoot>()) {
        screen->scalingStyle = uikit::ScreenScalingStyle::FixedHeight;
        screen->manualHeight = 640;
    }
    ui::GameGlobals::CoverWidth = 1136 + 100;
    ui::GameGlobals::CoverHeight = 640 + 100;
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
            m->field1 = 11 + i;  // player id
            m->field2 = names[i];
            m->field4 = 30 + i;  // level
            r->members.push_back(std::move(m));
        }
        framework::Send(features::Module22Note::Got0794, r);
    };
}

}  // namespace

void RegisterFeatureScenes() {
    engine::Class<FeatureSceneTicker>("FeatureSceneTicker").Base<engine::MonoBehaviour>();
    engine::SceneManager::RegisterScene("Module02", BuildModule02Scene);
    engine::SceneManager::RegisterScene("Module03", BuildModule03Scene);
    engine::SceneManager::RegisterScene("Module04", BuildModule04Scene);
    engine::SceneManager::RegisterScene("Module05", BuildModule05Scene);
    engine::SceneManager::RegisterScene("ExternalLink", BuildExternalLinkScene);
    engine::SceneManager::RegisterScene("Module06", BuildModule06Scene);
    engine::SceneManager::RegisterScene("Module22", BuildModule22Scene);
}

}  // namespace app
