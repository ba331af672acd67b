/*
 * Opens a feature window on freshly prepared data and supplies a sample message in place of a
 * server's reply. Each builder calls Prepare, opens its window by name and stores a function in
 * FeatureSceneTicker::reply; the sample is sent when that function is called, not while the scene
 * is being built. The ticker's settings are static and so shared by the scenes, which is why each
 * builder assigns its own reply.
 */
#include "Module28Scenes.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/scene/Scene.h"
#include "features/module28/Module28.h"
#include "features/module28/Module28Names.h"
#include "features/module28/Module28State.h"
#include "features/module32/Module32.h"
#include "features/module32/Module32Names.h"
#include "features/module32/Module32Views.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "net/messages/Msg0959.h"
#include "net/messages/Msg0960.h"
#include "net/messages/Msg1106.h"
#include "net/messages/Msg1149.h"

namespace app {
namespace {

namespace n = features::names;
using features::scenes::FeatureSceneTicker;
using features::scenes::Open;

// The development bundles, skin, texts and the tables named, a new own
// character and the loader ticking each frame.
void Prepare(const std::vector<std::string>& tables) {
    features::scenes::UseDevBundles();
    features::scenes::Prepare(tables);
    // A new object replaces the own character, so values that an earlier scene set on the old one
    // do not show up here.
    framework::DataManager::Instance().LocalPlayer = std::make_shared<framework::LocalPlayerData>();
    FeatureSceneTicker::tickLoader = true;
}

void BuildModule28Scene() {
    Prepare({n::kModule28Table, "item"});
    // Module28State outlives a single scene, so it is reset before the window opens and can read
    // it.
    features::Module28State::ResetForTests();
    Open(n::kModule28WindowName);
    FeatureSceneTicker::reply = [] { framework::Send(features::Module28Note::FirstList, Module28SampleList()); };
}

void BuildModule28SecondScene() {
    Prepare({n::kModule28Table, "item"});
    features::Module28State::ResetForTests();
    Open(n::kModule28SecondWindowName);
    // The message is built inside the function, so each call sends a new object; its progress of
    // 300 out of 1000 is a bar at 30 percent.
    FeatureSceneTicker::reply = [] {
        auto state = std::make_shared<net::Msg0959>();
        state->level = 37;
        state->progress = 300;
        state->progressMax = 1000;
        state->chosenId = 1002;
        framework::Send(features::Module28Note::SecondState, state);
    };
}

void BuildModule32Scene() {
    // No configuration tables are named for this window, and Module28State is not involved, so
    // there is nothing to reset.
    Prepare({});
    Open(n::kModule32WindowName);
    FeatureSceneTicker::reply = [] { framework::Send(features::Module32Note::ListPage, Module32SamplePage()); };
}

}  // namespace

std::shared_ptr<net::Msg0960> Module28SampleList() {
    auto m = std::make_shared<net::Msg0960>();
    m->level = 3;
    m->progress = 150;
    m->inUseId = 2002;
    // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second, so every unit of a countdown has
    // something to show. Entry 2002 carries the flag and is also the inUseId above; change the two
    // together.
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
        // Both columns are derived from the row's value so that the rows differ: row 1 gets 59 and
        // 4, row 4 gets 56 and 1.
        e->columnD = 60 - value;
        e->columnE = 5 - value;
        entries.push_back(e);
    }
    features::Module32KeyTable table;
    // The own value 3 is also the value of the third sample row, so the own entry is found on this
    // page.
    table[n::kModule32OwnValueKey] = engine::Value(int32_t(3));
    table[n::kModule32EntriesKey] = engine::Value(entries);
    return table;
}

void RegisterModule28Scenes() {
    // The descriptions quote the samples (three entries, level 37, four rows); keep them in step
    // when the sample data changes.
    engine::SceneManager::RegisterScene("Module28", BuildModule28Scene,
                                        "Module28's first window with three owned entries, one counting down");
    engine::SceneManager::RegisterScene("Module28Second", BuildModule28SecondScene,
                                        "Module28's second window at level 37 with an entry chosen");
    engine::SceneManager::RegisterScene("Module32", BuildModule32Scene,
                                        "Module32's list window with a page of four rows and the own value");
}

}  // namespace app
