/*
 * Registers a test scene that fills the static Module16Data by hand, with no server reply
 * involved, and then opens the window on it.
 */
#include <cstdint>

#include "engine/scene/Scene.h"
#include "features/module16/Module16.h"
#include "features/module16/Module16Names.h"
#include "features/scenes/SceneFixtures.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::Open;
using scenes::Prepare;

void BuildModule16Scene() {
    Prepare({ui::ItemUtil::kItemTable});
    features::Module16Data::Reset();
    // Twenty entries in day order, five a day. Day 3's fifth entry, for example, gets id 200005,
    // first value 34 and VIP requirement 103; each day's first entry is currency 2.
    for (int32_t day = 1; day <= 4; ++day)
        for (int32_t i = 0; i < 5; ++i)
            features::Module16Data::rewards.push_back(
                {i == 0 ? 2 : 200001 + i, day * 10 + i, 0, i == 4 ? 103 : 0, i == 1 ? 1 : 0});
    features::Module16Data::day = 3;
    features::Module16Data::claimedDays = {1, 2};
    features::Module16Data::bonusDays = {1};
    Open(n::kModule16WindowName);
}

}  // namespace

void RegisterModule16Scenes() {
    engine::SceneManager::RegisterScene("Module16", BuildModule16Scene,
                                        "Module16's window on day 3 of four days of rewards, days 1 and 2 claimed");
}

}  // namespace features
