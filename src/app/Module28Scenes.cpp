#include "Module28Scenes.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "DevData.h"
#include "app/DesignScreen.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/io/Gzip.h"
#include "engine/scene/Scene.h"
#include "features/module28/Module28.h"
#include "features/module28/Module28Names.h"
#include "features/module28/Module28State.h"
#include "features/module32/Module32.h"
#include "features/module32/Module32Names.h"
#include "features/module32/Module32Views.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0959.h"
#include "net/messages/Msg0960.h"
#include "net/messages/Msg1106.h"
#include "net/messages/Msg1149.h"
#include "ui/globals/GameGlobals.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/RegisteredView.h"
#include "ui/window/UIRoots.h"
#include "uikit/panel/UIScreenRoot.h"

namespace app {
namespace {

namespace n = features::names;

// Ticks the event channels and the loader once a frame, as the game's main
// loop does, and runs the scene's reply on frame 3.
class Module28SceneTicker : public engine::MonoBehaviour {
public:
    static inline std::function<void()> reply;

protected:
    void Update() override {
        framework::EventChannels::TickFrame();
        framework::ResourceLoader::Instance().Tick();
        if (++frames_ == 3 && reply) reply();
    }

private:
    int frames_ = 0;
};

std::string ConfigText(const std::string& file) {
    std::ifstream in(DevSampleFolder() / "res" / "config" / file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return bytes.empty() ? std::string() : engine::Gzip::DecompressText(bytes);
}

void Prepare(const std::vector<std::string>& tables) {
    engine::Application::SetPersistentDataPath(DevSampleFolder().string());
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    if (!ui::SkinAtlas::LoadDevSkin(DevSampleFolder()))
        engine::Debug::LogWarning("Module28 scene: no development skin under " + DevSampleFolder().string());
    const std::string texts = ConfigText("texts.gz");
    if (!texts.empty()) framework::TextTable::Load(texts);
    for (const std::string& table : tables) {
        const std::string text = ConfigText(table + ".json.gz");
        if (!text.empty())
            framework::ConfigTables::Instance().SetTableForTests(table, framework::Json::Deserialize(text));
    }
    framework::SceneMath::ScreenWidth = 1136;
    framework::SceneMath::ScreenHeight = 640;
    ResetDesignScreen();
    framework::DataManager::Instance().LocalPlayer = std::make_shared<framework::LocalPlayerData>();
    engine::GameObject::Create("Module28Scene")->AddComponent<Module28SceneTicker>();
}

void Open(const char* windowName) {
    if (ui::RegisteredView* view = ui::ComponentRegistry::Instance().Get(windowName, true))
        view->Open(0);
    else
        engine::Debug::LogWarning(std::string("Module28 scene: no window registered as ") + windowName);
}

void BuildModule28Scene() {
    Prepare({n::kModule28Table, "item"});
    features::Module28State::ResetForTests();
    Open(n::kModule28WindowName);
    Module28SceneTicker::reply = [] { framework::Send(features::Module28Note::FirstList, Module28SampleList()); };
}

void BuildModule28SecondScene() {
    Prepare({n::kModule28Table, "item"});
    features::Module28State::ResetForTests();
    Open(n::kModule28SecondWindowName);
    Module28SceneTicker::reply = [] {
        auto state = std::make_shared<net::Msg0959>();
        state->level = 37;
        state->progress = 300;
        state->progressMax = 1000;
        state->chosenId = 1002;
        framework::Send(features::Module28Note::SecondState, state);
    };
}

void BuildModule32Scene() {
    Prepare({});
    Open(n::kModule32WindowName);
    Module28SceneTicker::reply = [] { framework::Send(features::Module32Note::ListPage, Module32SamplePage()); };
}

}  // namespace

std::shared_ptr<net::Msg0960> Module28SampleList() {
    auto m = std::make_shared<net::Msg0960>();
    m->level = 3;
    m->progress = 150;
    m->inUseId = 2002;
    const std::vector<std::tuple<int32_t, int64_t, bool>> owned{
        {2001, 0, false}, {2002, 0, true}, {2004, 90061, false}};
    for (const auto& [id, seconds, flag] : owned) {
        auto& e = m->entries.emplace_back(std::make_unique<net::Msg1149>());
        e->entryId = id;
        e->secondsLeft = seconds;
        e->flag = flag;
    }
    return m;
}

features::Module32KeyTable Module32SamplePage() {
    features::Module32Entries entries;
    const std::vector<std::tuple<int32_t, const char*, int32_t>> rows{
        {1, "云天行", 980}, {2, "雪见", 870}, {3, "龙葵", 760}, {4, "景天", 650}};
    for (const auto& [value, name, score] : rows) {
        auto e = std::make_shared<net::Msg1106>();
        e->value = value;
        e->name = name;
        e->columnC = score;
        e->columnD = 60 - value;
        e->columnE = 5 - value;
        entries.push_back(e);
    }
    features::Module32KeyTable table;
    table[n::kModule32OwnValueKey] = engine::Value(int32_t(3));
    table[n::kModule32EntriesKey] = engine::Value(entries);
    return table;
}

void RegisterModule28Scenes() {
    engine::Class<Module28SceneTicker>("Module28SceneTicker").Base<engine::MonoBehaviour>();
    engine::SceneManager::RegisterScene("Module28", BuildModule28Scene);
    engine::SceneManager::RegisterScene("Module28Second", BuildModule28SecondScene);
    engine::SceneManager::RegisterScene("Module32", BuildModule32Scene);
}

}  // namespace app
