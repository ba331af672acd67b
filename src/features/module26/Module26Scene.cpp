#include <memory>

#include "engine/scene/Scene.h"
#include "features/module26/Module26.h"
#include "features/module26/Module26Panel.h"
#include "features/names/FeatureNames.h"
#include "features/scenes/SceneFixtures.h"
#include "features/settings/GameSettings.h"
#include "framework/mvc/Notifications.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

// Module26's panel on its settings page with the server's settings shown.
void BuildModule26Scene() {
    Prepare({});
    Open(n::kModule26PanelName);
    // The lambda is only stored here. When run, it puts the data into GameSettings before sending
    // Loaded, so a listener that reads the settings instead of the note's body sees the same
    // values. Levels 0.4 and 0.8 are two and four of the bar's 0.2 steps.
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
    // CurrentTab is class-wide and counts from 0, so 1 is the second page. It is set before Open
    // so that the panel already finds it when it is built.
    features::Module26Panel::CurrentTab = 1;
    Open(n::kModule26PanelName);
}

// Module26's panel on its automatic-play page.
void BuildModule26AutoScene() {
    Prepare({});
    features::Module26Panel::CurrentTab = 3;
    Open(n::kModule26PanelName);
}

}  // namespace

void RegisterModule26Scenes() {
    engine::SceneManager::RegisterScene("Module26", BuildModule26Scene,
                                        "Module26's panel on its settings page with the server's settings shown");
    engine::SceneManager::RegisterScene(
        "Module26Category", BuildModule26CategoryScene,
        "Module26's panel on its category page: six categories, the first with three entries");
    engine::SceneManager::RegisterScene("Module26Auto", BuildModule26AutoScene,
                                        "Module26's panel on its automatic-play page");
}

}  // namespace features
