/*
 * Builds a test scene for the list window without a server. It prepares the bundles and an own
 * character, opens the window, and then leaves the ticker a callback that sends a sample page
 * through the same notification the proxy uses, so the page takes the normal way through mediator
 * and window.
 */
#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Value.h"
#include "engine/scene/Scene.h"
#include "features/module32/Module32.h"
#include "features/module32/Module32Names.h"
#include "features/module32/Module32Views.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "net/messages/Msg1106.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;

// A page of Module32's list as its reply would bring it: four rows, the own
// value 3.
features::Module32KeyTable Module32SamplePage() {
    features::Module32Entries entries;
    // Each row gives value, name and column C.
    const std::vector<std::tuple<int32_t, const char*, int32_t>> rows{
        {1, "云天行", 980}, {2, "雪见", 870}, {3, "龙葵", 760}, {4, "景天", 650}};
    for (const auto& [value, name, score] : rows) {
        auto e = std::make_shared<net::Msg1106>();
        e->value = value;
        e->name = name;
        e->columnC = score;
        // The last two columns follow from the value so that rows differ: value 1 gives 59 and 4,
        // value 4 gives 56 and 1.
        e->columnD = 60 - value;
        e->columnE = 5 - value;
        entries.push_back(e);
    }
    features::Module32KeyTable table;
    // The own value equals the third row's value, so that row shows the highlight.
    table[n::kModule32OwnValueKey] = engine::Value(int32_t(3));
    table[n::kModule32EntriesKey] = engine::Value(entries);
    return table;
}

void BuildModule32Scene() {
    scenes::UseDevBundles();
    scenes::Prepare({});
    framework::DataManager::Instance().LocalPlayer = std::make_shared<framework::LocalPlayerData>();
    Open(n::kModule32WindowName);
    FeatureSceneTicker::reply = [] { framework::Send(features::Module32Note::ListPage, Module32SamplePage()); };
}

}  // namespace

void RegisterModule32Scenes() {
    engine::SceneManager::RegisterScene("Module32", BuildModule32Scene,
                                        "Module32's list window with a page of four rows and the own value");
}

}  // namespace features
