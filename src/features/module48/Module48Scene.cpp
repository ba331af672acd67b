/*
 * Registers a test scene that opens the market window on the dev bundles and supplies a ready-made
 * search reply.
 */
#include "engine/scene/Scene.h"
#include "features/module48/Module48.h"
#include "features/module48/Module48Names.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/mvc/Notifications.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;
using scenes::UseDevBundles;

void BuildModule48Scene() {
    UseDevBundles();
    Prepare({n::kModule48Table, ui::ItemUtil::kItemTable});
    Open(n::kModule48Table);
    FeatureSceneTicker::reply = [] {
        features::Module48ResultBody body;
        body.replyPage = 1;
        body.pageCount = 2;
        // The values follow Module48Record's field order: item id, count, unit price, fourthValue,
        // entry id, seconds left, price kind, detail. The first row totals 5 x 20 = 100; the third
        // has run out.
        body.entries = {{"200101", 5, 20, 3, 71, 3600, 1, {}},
                        {"200102", 2, 150, 3, 72, 3600, 3, {}},
                        {"200103", 9, 8, 3, 73, 0, 1, {}}};
        framework::Send(features::Module48Notes::SearchResult, body);
    };
}

}  // namespace

void RegisterModule48Scenes() {
    engine::SceneManager::RegisterScene("Module48", BuildModule48Scene,
                                        "Module48's window on the first of two pages of search results");
}

}  // namespace features
