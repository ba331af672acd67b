/*
 * Registers two preview scenes for Module43's windows. Each builder calls Prepare, opens its
 * window and leaves a function in FeatureSceneTicker::reply, which supplies fixed records and
 * sends the note that announces them. The window is therefore opened before its data is there, as
 * with a delayed reply.
 */
#include <cstdint>

#include "engine/scene/Scene.h"
#include "features/module43/Module43.h"
#include "features/module43/Module43Data.h"
#include "features/module43/Module43Names.h"
#include "features/names/FeatureNames.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/mvc/Notifications.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::OwnLevel;
using scenes::Prepare;

// Module43's window with an owned and a growing record of the development
// table.
void BuildModule43Scene() {
    Prepare({n::kModule43EntryTable, n::kModule43WindowName, ui::ItemUtil::kItemTable});
    OwnLevel(20);
    Open(n::kModule43WindowName);
    FeatureSceneTicker::reply = [] {
        features::Module43Record owned{1001, 501, 0, 601, "云天行", 77, 1};
        features::Module43Record growing{1002, 503, 600, std::nullopt, "", 0, 1};
        // The note carries no records, and RefreshDetail looks them up in Module43Data, so the
        // store has to be filled before the note goes out.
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
        // Seven is one more than the six players ShowTab puts on a page, so the list splits into
        // pages of six and one.
        for (int32_t i = 0; i < 7; ++i)
            lists.first.push_back({11 + i, names[i], 100 - i, 30 + i, i, i % 2, 3 + i, i == 0 ? "在线" : ""});
        framework::Send(features::Module43Note::PlayerListsArrived, lists);
    };
}

}  // namespace

void RegisterModule43Scenes() {
    engine::SceneManager::RegisterScene("Module43", BuildModule43Scene,
                                        "Module43's window with an owned and a growing record");
    engine::SceneManager::RegisterScene("Module43Players", BuildModule43PlayersScene,
                                        "Module43's second window with a list of seven players");
}

}  // namespace features
